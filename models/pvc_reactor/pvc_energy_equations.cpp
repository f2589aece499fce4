// Positions 199 to 215 of the suspension PVC reactor, group 84 while not initialising: the energy
// balance and the heating and cooling modes.
//
// Energies in GJ, duties in GJ/hr, molar enthalpies in GJ/kmol; P V in bar m3 is 0.0001 GJ. The
// heat-transfer model holds the temperature, takes the duty as a variable of its own (and sizes the
// least cooling-water flow that takes the largest duty away), or makes the duty the jacket's through
// its overall coefficient, with the baffles' beside it.
#include "Lathe51/procedures.h"
#include "models/pvc_reactor/pvc_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::pvc::PvcOptions;

namespace {

// The jacket's cooling water left at TCOLD + TAPPROACH and 1 bar, pure; the least water flow FMIN
// (kg/hr) that takes QMAX away on the water's enthalpy rise, the inlet valued at TCOLD with the
// outlet's pressure and composition.
void LeastCoolingFlow(Walk& w, EQL_PVC& m) {
    EQL_MAINPORT& out = m.OUT_J;
    w.Equation("EQL_Eqn203", m.QMAX / (m.FMIN / m.MW_WATER + m.EPS) + (out.H - m.IN_J.H));
    w.Equation("EQL_Eqn204", out.T, m.TCOLD + m.TAPPROACH);
    w.Equation("EQL_Eqn205", -1.0 + out.P);
    for (auto i : Each(*out.ComponentList())) w.Equation("EQL_Eqn206", -1.0 + out.Z(i));
    EQL_COMPONENTLISTNAME& water = *out.ComponentList();
    constexpr int kCoolingOutletEnthalpySite = 262968000;
    kestrel::pvc::MixtureProperty<EQLProc_PENTH_MOL_LIQ>(w, "EQL_Eqn207", kCoolingOutletEnthalpySite, m.COOLING, water, out.T, out.P, out.Z,
                                                         out.H);
    constexpr int kCoolingInletEnthalpySite = 262968128;
    kestrel::pvc::MixtureProperty<EQLProc_PENTH_MOL_LIQ>(w, "EQL_Eqn208", kCoolingInletEnthalpySite, m.COOLING, water, m.TCOLD, out.P,
                                                         out.Z, m.IN_J.H);
}

// The duty through the jacket's overall coefficient over the area the slurry wets, with the
// baffles' duty beside it when there are baffles; the Nusselt coefficients of the impeller from its
// tables unless it is the user's own.
void JacketDuty(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    if (!o.customImpeller) {
        w.Equation("EQL_Eqn209", m.FIMP, m.DBFIMP(o.impeller));
        w.Equation("EQL_Eqn210", m.AIMP, m.DBAIMP(o.impeller));
        w.Equation("EQL_Eqn211", m.BIMP, m.DBBIMP(o.impeller));
    }
    w.Equation("EQL_Eqn212", m.Q_J, m.U_J * m.AMAX_J * (*m.KW_TO_GJ_HR * m.VSLURRY) / m.V * (m.OUT_J.T - m.T));
    if (o.baffles) {
        w.Equation("EQL_Eqn213", m.Q_B, m.U_B * m.A_B * (m.T_B - m.T));
        w.Equation("EQL_Eqn214", m.Q, m.Q_J + m.Q_B);
    } else {
        w.Equation("EQL_Eqn215", m.Q, m.Q_J);
    }
}

}  // namespace

void kestrel::pvc::Energy(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    w.Group(84);
    if (o.heatTransfer == HeatTransfer::ConstantT) {
        w.Equation("EQL_Eqn199", m.T_J, m.T);
        return;
    }
    // The contents' energy changes by the duty and the feeds' enthalpy, less the slurry's at its port
    // enthalpy and the vapour's at HV.
    auto feeds = Sigma(Intersect(m.IN_F, m.IN_F), [&](const char* j) { return m.IN_F(j).F * m.IN_F(j).H; });
    w.Equation("D_E_eq", m.E.DERIVATIVE() + (m.OUT_L.F * m.OUT_L.H + (m.OUT_V.F * m.HV - (m.Q + feeds))));
    w.Equation("E_eq", m.E + (0.0001 * (m.P * m.V) - (m.MV * m.HV + m.ML1 * m.HL1 + (m.ML2 * m.HL2 + m.MLP * m.HLP))));
    if (CoefficientCalculated(o)) {
        JacketDuty(w, m, o);
        return;
    }
    // Without a jacket model the jacket follows the reactor.
    w.Equation("EQL_Eqn202", m.T_J, m.T);
    if (o.heatTransfer == HeatTransfer::CalcFmin) LeastCoolingFlow(w, m);
}
