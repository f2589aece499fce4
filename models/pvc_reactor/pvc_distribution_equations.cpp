// Positions 270 to 279 of the suspension PVC reactor, group 84 while not initialising: the
// instantaneous composition, the chain-length distribution and the conversion.
//
// With the kinetics as equations and the flowsheet's distribution on, each phase's instantaneous
// weight distribution at the chain lengths r of RSET is the free-radical one,
//     w(r) = (tau + beta) (tau + (beta / 2) (tau + beta) (r - 1)) r exp(-(tau + beta) r),
// with one more factor r as the GPC mode reports it, weighted by the phase's share of the polymer
// made now; their sum accumulates into WM, whose normalised form W the slurry outlet carries. The
// share's denominator is the bare sum of the two phases' rates, without the guard the averages add:
// where no polymer forms, the host's evaluation reports the division by zero.
#include "frame/model/submodels.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

// 10000 WEIGHT(r) = 10000 share (tau + beta) w(r), tau and beta of the phase's kinetics holder `f`.
template <class Share>
void InstantaneousWeight(Walk& w, const char* name, EQL_VarParam& weight, Share&& share, EQL_PVC_FREERADICAL& f, const IntegerElement& r,
                         bool gpc) {
    auto sum = [&] { return f.TAU + f.BETA; };
    auto front = [&] { return (f.TAU + 0.5 * (f.BETA * sum() * (-1 + Index(r)))) * Index(r); };
    if (gpc) {
        w.Equation(name, 10000.0 * weight, 10000.0 * (share() * sum() * (front() * (Index(r) * Exp(-(sum() * Index(r)))))));
    } else {
        w.Equation(name, 10000.0 * weight, 10000.0 * (share() * sum() * (front() * Exp(-(sum() * Index(r))))));
    }
}

void WeightDistribution(Walk& w, EQL_PVC& m, const PvcOptions& o, EQL_PVC_FREERADICAL& mon, EQL_PVC_FREERADICAL& pol) {
    auto made = [&] { return m.MASS_POL_MON.DERIVATIVE() + m.MASS_POL_POL.DERIVATIVE(); };
    w.Equation("EQL_Eqn270", m.INSTMONFRAC, m.MASS_POL_MON.DERIVATIVE() / made());
    ZQValue carried = m.OUT_L.RSET.Contents();
    carried *= m.RSET.Contents();
    for (auto r : Integers(carried)) w.Equation("EQL_Eqn271", m.OUT_L.W(r), m.W(r));
    auto monomerShare = [&]() -> auto& { return m.INSTMONFRAC; };
    auto polymerShare = [&] { return 1 - m.INSTMONFRAC; };
    for (auto r : Each(m.RSET)) {
        if (o.gpc) {
            InstantaneousWeight(w, "EQL_Eqn272", m.WINST_M(r), monomerShare, mon, r, true);
            InstantaneousWeight(w, "EQL_Eqn273", m.WINST_P(r), polymerShare, pol, r, true);
        } else {
            InstantaneousWeight(w, "EQL_Eqn274", m.WINST_M(r), monomerShare, mon, r, false);
            InstantaneousWeight(w, "EQL_Eqn275", m.WINST_P(r), polymerShare, pol, r, false);
        }
        w.Equation("EQL_Eqn276", 1000.0 * m.WC_INST(r), 1000.0 * (m.WINST_M(r) + m.WINST_P(r)));
        for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn277", 1000.0 * m.WM(r).DERIVATIVE(), 1000.0 * (m.WC_INST(r) * m.RATES(p)));
        for (auto p : Each(m.POLYMER)) w.Equation("EQL_Eqn278", 1000.0 * m.WM(r), 1000.0 * (m.W(r) * m.MC(p)));
    }
}

}  // namespace

void kestrel::pvc::Distribution(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    w.Group(84);
    if (o.kinetics != KineticsMethod::Procedure && o.distribution) {
        kestrel::WithElement1(m.FR_M, m.EQL_FR_M_SET1, [&](EQL_PVC_FREERADICAL& mon) {
            kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& pol) { WeightDistribution(w, m, o, mon, pol); });
        });
    }
    // The conversion: the polymer's share of the polymer and the monomer "VCM" by mass, in percent.
    for (auto p : Each(m.POLYMER)) w.Equation("cnvrsn_eq", m.CONVERSION * (m.MMC(p) + m.MMC("VCM")), 100 * m.MMC(p));
}
