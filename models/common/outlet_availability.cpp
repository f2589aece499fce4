/*
 * Relates a holdup's outlet AV fractions to the feed's, by a plain equality or by ramps on the
 * phase fractions, depending on `decant` and `product`.
 */
#include "models/common/outlet_availability.h"

#include "models/common/heater_outlets.h"

using namespace kestrel::expr;

namespace kestrel::common {

namespace {

// The feed's fraction, ramped off as `fraction` nears the least fraction.
void Ramp(Walk& w, const char* name, int site, const OutletAvailability& a, EQL_VarParam& fraction, EQL_VarParam& out) {
    PressureDropRamp(w, name, site, a.IN_F_AV, fraction, a.FRAC_MIN, out);
}

}  // namespace

void OutletAvailabilities(Walk& w, const OutletAvailability& a, bool decant, DecantedProduct product, const OutletAvailabilityNames& n) {
    // Returning here leaves OUT_WD_AV without a relation from this function.
    if (!decant) {
        w.Equation(n.copied, a.OUT_P_AV, a.IN_F_AV);
        return;
    }
    switch (product) {
        case DecantedProduct::FirstLiquid: Ramp(w, n.firstLiquidRamp, n.firstLiquidRampSite, a, a.LF1, a.OUT_P_AV); break;
        case DecantedProduct::VapourAndFirstLiquid:
            // The ramp takes a variable, not an expression, so the sum gets its own equation: LF1
            // = 0.3 and VF = 0.5 give VL1F = 0.8.
            w.Equation(n.vapourAndFirstLiquid, a.VL1F, a.LF1 + a.VF);
            Ramp(w, n.vapourAndFirstLiquidRamp, n.vapourAndFirstLiquidRampSite, a, a.VL1F, a.OUT_P_AV);
            break;
        case DecantedProduct::Other: break;
    }
    Ramp(w, n.drawRamp, n.drawRampSite, a, a.LF2, a.OUT_WD_AV);
}

}  // namespace kestrel::common
