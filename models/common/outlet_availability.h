// The AV fractions of the outlets of a holdup that can decant its second liquid (the exchanger side,
// the exchanger volume): without decanting the product carries the feed's; with it the product's
// follows the feed's, ramped off as the phases that leave by the product (the first liquid, or the
// vapour with it) run out, and the water draw's follows the feed's, ramped off as the second liquid
// runs out. Each model names its statements and call sites.
#pragma once

#include "frame/expr/walk.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"

namespace kestrel::common {

// What the statements read and write.
struct OutletAvailability {
    EQL_VarParam& IN_F_AV;
    EQL_VarParam& LF1;
    EQL_VarParam& LF2;
    EQL_VarParam& VF;
    EQL_VarParam& VL1F;  // the vapour and first-liquid fraction together
    EQL_VarParam& FRAC_MIN;
    EQL_VarParam& OUT_P_AV;
    EQL_VarParam& OUT_WD_AV;

    template <class Holdup>
    static OutletAvailability Of(Holdup& m) {
        return {.IN_F_AV = m.IN_F_AV,
                .LF1 = m.LF1,
                .LF2 = m.LF2,
                .VF = m.VF,
                .VL1F = m.VL1F,
                .FRAC_MIN = m.FRAC_MIN,
                .OUT_P_AV = m.OUT_P_AV,
                .OUT_WD_AV = m.OUT_WD_AV};
    }
};

// Which phases leave by the product when the second liquid is decanted.
enum class DecantedProduct { FirstLiquid, VapourAndFirstLiquid, Other };

// The product of the phase set `phases` when its free water is decanted: the first liquid of
// "Liquid-FreeWater", the vapour with it of "Vapor-Liquid-FreeWater"; Other for a set without free
// water. A holdup that decants switches on this reading, not on the phase set.
inline DecantedProduct DecantedProductOf(Phases phases) {
    switch (phases) {
        case Phases::LiquidFreeWater: return DecantedProduct::FirstLiquid;
        case Phases::VaporLiquidFreeWater: return DecantedProduct::VapourAndFirstLiquid;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::Other: return DecantedProduct::Other;
    }
    return DecantedProduct::Other;
}

struct OutletAvailabilityNames {
    const char* firstLiquidRamp;  // the product's, ramped on the first liquid
    int firstLiquidRampSite;
    const char* vapourAndFirstLiquid;  // VL1F the sum of both fractions
    const char* vapourAndFirstLiquidRamp;
    int vapourAndFirstLiquidRampSite;
    const char* drawRamp;  // the water draw's, ramped on the second liquid
    int drawRampSite;
    const char* copied;  // without decanting, the product's the feed's
};

// The statements, in the current group; with decanting and a product of `product` Other only the
// water draw's ramp.
void OutletAvailabilities(expr::Walk& w, const OutletAvailability& a, bool decant, DecantedProduct product,
                          const OutletAvailabilityNames& n);

}  // namespace kestrel::common
