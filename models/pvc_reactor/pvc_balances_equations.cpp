// Positions 166 to 198 of the suspension PVC reactor, group 84 while not initialising: the charge
// basis, the material balances, the volumes and the vent.
//
// Liquid 1 is the monomer-rich phase, liquid 2 the aqueous one and the polymer phase the swollen
// polymer; the component holdups MC are the states, each split over the four phases. The vapour
// leaves through "OUT_V" at the reactor's state, the slurry through "OUT_L" as the holdup-weighted
// mixture of the three condensed phases.
#include "Lathe51/procedures.h"
#include "models/pvc_reactor/pvc_walk.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

// The vent of the vapour outlet: at the reactor pressure without a valve; through the valve of
// coefficient CV, on the raw pressure difference when the flow may turn, or on the difference held
// within 0 to 10 bar.
void Vent(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    if (!o.ventValve) {
        w.Equation("EQL_Eqn194", m.OUT_V.P, m.P);
        return;
    }
    if (o.reverseVent) {
        w.Equation("EQL_Eqn190", m.OUT_V.F, m.CV * (m.P - m.OUT_V.P));
        return;
    }
    w.Equation("EQL_Eqn191", m.PDROPR + (m.OUT_V.P - m.P));
    constexpr int kPressureDropLimitSite = 262966464;
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn192", kPressureDropLimitSite, 0,
        [&](auto& b) {
            b.Argument(m.PDROPR);
            b.Argument(0.0);
            b.Argument(10.0);
            b.Argument(m.PDROP);
        },
        0);
    w.Equation("EQL_Eqn193", m.OUT_V.F, m.CV * m.PDROP);
}

}  // namespace

void kestrel::pvc::Balances(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    w.Group(84);
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    // The charge basis of the dynamic model: the total charge, or mass fractions summing to one.
    switch (o.charge) {
        case Charge::Holdups: w.Equation("EQL_Eqn166", m.MM, Sigma(comps, m.MMC)); break;
        case Charge::Composition:
        case Charge::Other: w.Equation("EQL_Eqn167", -1.0 + Sigma(comps, m.ZM)); break;
    }

    // The vapour outlet at the reactor's temperature, composition and vapour enthalpy.
    w.Equation("OutVT_eq", m.OUT_V.T, m.T);
    for (auto c : Intersect(*m.OUT_V.ComponentList(), comps)) w.Equation("EQL_Eqn169", m.OUT_V.Z(c), m.Y(c));
    w.Equation("EQL_Eqn170", m.OUT_V.H, m.HV);
    w.Equation("EQL_Eqn171", -1.0 + m.OUT_V.FRAC);

    // Each component's holdup changes by the feeds, less the vapour and slurry outflows, plus the
    // reactions; both sides scaled by SC_MC.
    for (auto c : Each(comps)) {
        auto feeds = Sigma(Intersect(m.IN_F, m.IN_F), [&](const char* j) { return m.IN_F(j).F * m.IN_F(j).Z(c); });
        w.Equation("D_MC_eq", m.MC(c).DERIVATIVE() / m.SC_MC(c),
                   (feeds - m.OUT_V.F * m.Y(c) - m.OUT_L.F * m.OUT_L.Z(c) + m.RATES(c)) / m.SC_MC(c));
    }
    // The holdup split over the four phases.
    for (auto c : Each(comps))
        w.Equation("Mc_eq", m.MC(c) / m.SC_MC(c), (m.MV * m.Y(c) + m.ML1 * m.X1(c) + (m.ML2 * m.X2(c) + m.MLP * m.XP(c))) / m.SC_MC(c));
    w.Equation("MTot_eq", m.M, (m.ML1 + m.ML2) + (m.MLP + m.MV));

    // The flash fractions: of the non-polymer holdup, and of the liquids.
    w.Equation("lf_eq", m.LF, m.LF1 + m.LF2);
    constexpr int kLiquidSplitSite = 262964928;
    w.Call<EQLProc_PDIVIDE>(
        "Beta_pr", kLiquidSplitSite, 0,
        [&](auto& b) {
            b.Argument(m.LF1);
            b.Argument(m.LF);
            b.Argument(m.BETA);
        },
        20);

    // The volumes: the reactor's, the slurry's and each phase's from its holdup and molar density.
    w.Equation("V_eq", m.V, m.VSLURRY + m.VV);
    w.Equation("Vv_eq", m.MV, m.VV * m.RHOV);
    w.Equation("vf_eq", m.MV, (m.M - m.MLP) * m.VF);
    w.Equation("Vslurry_eq", m.VSLURRY, m.VL1 + m.VL2 + m.VP);
    w.Equation("Vp_eq", 1000.0 * m.MLP / m.RHOLP, 1000.0 * m.VP);
    w.Equation("Vl1_eq", m.ML1, m.VL1 * m.RHOL1);
    w.Equation("Vl2_eq", m.ML2, m.VL2 * m.RHOL2);
    w.Equation("lf1_eq", m.ML1, (m.M - m.MLP) * m.LF1);
    w.Equation("lfp_eq", m.MLP, (m.ML1 + m.ML2 + m.MLP) * m.LFP);

    // The monomer phase's component holdups and mass fractions.
    for (auto c : Each(comps)) w.Equation("Mcm_eq", m.MCM(c), m.ML1 * m.X1(c));
    for (auto c : Each(comps)) w.Equation("xmm_eq", m.XMM(c) * m.MWL1, m.X1(c) * m.MWC(c));

    // The slurry outlet: the condensed phases mixed by their holdups. The outlet's list meets the
    // reactor's, once and again.
    auto condensed = [&] { return m.ML1 + m.ML2 + m.MLP; };
    for (auto c : Intersect(*m.OUT_L.ComponentList(), comps))
        w.Equation("OutLz_eq", m.OUT_L.Z(c) * condensed(), m.ML1 * m.X1(c) + m.ML2 * m.X2(c) + m.MLP * m.XP(c));
    w.Equation("OutLh_eq", m.OUT_L.H * condensed(), m.ML1 * m.HL1 + m.ML2 * m.HL2 + m.MLP * m.HLP);

    Vent(w, m, o);

    // The aqueous and polymer phases' component holdups and mass fractions.
    for (auto c : Each(comps)) w.Equation("Mca_eq", m.MCA(c), m.ML2 * m.X2(c));
    for (auto c : Each(comps)) w.Equation("Mcp_eq", m.MCP(c), m.MLP * m.XP(c));
    for (auto c : Each(comps)) w.Equation("xmp_eq", m.XMP(c) * m.MWP, m.XP(c) * m.MWC(c));
    for (auto c : Each(comps)) w.Equation("xma_eq", m.XMA(c) * m.MWL2, m.X2(c) * m.MWC(c));
}
