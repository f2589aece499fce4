// Positions 231 to 253 of the suspension PVC reactor, group 84 while not initialising and the
// jacket's coefficient is calculated: the cooling water's film coefficient in the jacket channel and
// the water's own balances between "IN_J" and "OUT_J".
//
// The water's properties are those at the jacket outlet. The Nusselt number blends the laminar
// 3.66 + 0.085 Gz / (1 + 0.047 Gz^(2/3)) into the turbulent 0.023 Re^0.8 Pr^(1/3) with the weight
// 0.5 (1 - cos((Re - Re_min) / Re_min)), Re held within [RE_MIN, RE_MAX]. Velocity in m/hr, flows in
// kmol/hr, H_J in kW/m2/K.
#include "Lathe51/procedures.h"
#include "models/pvc_reactor/pvc_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

// A property of the water at the jacket outlet's state, over the cooling list.
template <class Binding>
void WaterProperty(Walk& w, EQL_PVC& m, const char* name, int site, EQL_VarParam& property) {
    EQL_MAINPORT& out = m.OUT_J;
    kestrel::pvc::MixtureProperty<Binding>(w, name, site, m.COOLING, *out.ComponentList(), out.T, out.P, out.Z, property);
}

}  // namespace

void kestrel::pvc::Jacket(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    if (!CoefficientCalculated(o)) return;
    w.Group(84);
    EQL_MAINPORT& in = m.IN_J;
    EQL_MAINPORT& out = m.OUT_J;
    constexpr int kViscositySite = 262970304;
    WaterProperty<EQLProc_PVISC_LIQ>(w, m, "EQL_Eqn231", kViscositySite, m.VIS_J);
    constexpr int kConductivitySite = 262970432;
    WaterProperty<EQLProc_PCOND_LIQ>(w, m, "EQL_Eqn232", kConductivitySite, m.KW_J);
    // The channel's equivalent diameter, and the water's velocity through its NJACKETS sections.
    w.Equation("EQL_Eqn233", m.DEQ_J, m.DPIPE_J / Sqrt(2.0));
    w.Equation("EQL_Eqn234", 0.001 * m.VEL_J, 0.001 * (out.F * m.MW_WATER) / m.DENS_J / m.NJACKETS / (0.25 * (m.PI * Sqr(m.DEQ_J))));
    constexpr int kDensitySite = 262970688;
    WaterProperty<EQLProc_PDENS_MASS_LIQ>(w, m, "EQL_Eqn235", kDensitySite, m.DENS_J);
    constexpr int kHeatCapacitySite = 262970816;
    WaterProperty<EQLProc_PCP_MOL_LIQ>(w, m, "EQL_Eqn236", kHeatCapacitySite, m.CP_J);
    // Reynolds (the velocity in m/s), Prandtl and Graetz numbers.
    w.Equation("EQL_Eqn237", 1e-06 * m.RE_J, 2.7777777777777777e-10 * (m.DEQ_J * m.VEL_J * m.DENS_J) / (0.001 * m.VIS_J));
    w.Equation("EQL_Eqn238", m.PR_J, m.CP_J / m.MW_WATER * m.VIS_J / m.KW_J);
    w.Equation("EQL_Eqn239", 0.001 * m.GZ_J, 0.001 * (m.RE_J * m.PR_J * m.DEQ_J) / m.LPIPE_J);
    // The laminar and turbulent Nusselt numbers and their blend.
    w.Equation("EQL_Eqn240", m.NUL_J, 3.66 + 0.085 * m.GZ_J / (1 + 0.047 * Pow(m.GZ_J, 0.6666666666666666)));
    w.Equation("EQL_Eqn241", 0.001 * m.NUT_J, 2.3e-05 * (Pow(m.RE_J, 0.8) * Pow(m.PR_J, 0.3333333333333333)));
    w.Equation("EQL_Eqn242", m.NU_J, (1 - m.AV) * m.NUL_J + m.AV * m.NUT_J);
    constexpr int kReynoldsLimitSite = 262971392;
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn243", kReynoldsLimitSite, 0,
        [&](auto& b) {
            b.Argument(m.RE_J);
            b.Argument(m.RE_MIN);
            b.Argument(m.RE_MAX);
            b.Argument(m.RE_);
        },
        0);
    w.Equation("EQL_Eqn244", m.AV, 0.5 * (1 - Cos((m.RE_ - m.RE_MIN) / m.RE_MIN)));
    w.Equation("EQL_Eqn245", m.H_J, 0.001 * (m.NU_J * m.KW_J) / m.DEQ_J);
    w.Equation("EQL_Eqn246", m.T_J, out.T);
    // The water's energy: held in the jacket at the outlet's state, or passed straight through.
    auto through = [&] { return m.Q_J + (out.F * out.H - in.F * in.H); };
    if (o.dynamicJacket) {
        w.Equation("EQL_Eqn247", m.E_J.DERIVATIVE() + through());
        w.Equation("EQL_Eqn248", m.E_J, m.VOL_J * m.DENS_J / m.MW_WATER * out.H);
    } else {
        w.Equation("EQL_Eqn249", through());
    }
    constexpr int kOutletEnthalpySite = 262972032;
    WaterProperty<EQLProc_PENTH_MOL_LIQ>(w, m, "EQL_Eqn250", kOutletEnthalpySite, out.H);
    // Flow, composition and pressure pass through the jacket.
    w.Equation("EQL_Eqn251", out.F, in.F);
    for (auto i : Each(*out.ComponentList())) w.Equation("EQL_Eqn252", -1.0 + out.Z(i));
    w.Equation("EQL_Eqn253", out.P, in.P);
}
