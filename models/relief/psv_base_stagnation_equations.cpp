// Groups 199 to 206 of the relief device: the outlet's availability, slip and molar density, the
// static pressure drop, the stagnation state, the exit pressure ratio, and the signs of the pressure
// drop and of the flux.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/polymer_sets.h"
#include "models/relief/parts/relief_method.h"
#include "models/relief/psv_base_flow_methods.h"
#include "models/relief/psv_base_walk.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::relief::DeviceOptions;
namespace device = kestrel::relief::device;

namespace {

using Device = EQL_PSV_BASE;

// The mass flux in the inlet connection: the throat's flux through the discharge coefficient and the
// area ratio of the throat and the connection the fluid enters by.
auto InletFlux(Device& m) { return (m.FLUXABS * m.CD) * Sqr(m.D0 / m.DF); }

// The stagnation pressure above the static one by the dynamic pressure of the inlet flux, at the mean
// of the stagnation and the static molar densities.
void DynamicHead(Walk& w, Device& m) {
    w.Equation("StagPressure", m.P0, m.P + ((0.5 * Sqr(InletFlux(m))) / ((0.5 * m.MW) * (m.RHO + m.RHOS))) * *m.UCF8);
}

// A vapour's isentropic expansion from the stagnation state, its exponent K = CP / CV kept above
// 1.00001, so that GM1 = (K - 1) / K stays positive.
void IsentropicVapour(Walk& w, Device& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    constexpr int kVapourCpSite = 148472728;
    kestrel::relief::HeatCapacityCall<EQLProc_PCP_MOL_VAP>(w, "VapHeatCapConP", kVapourCpSite, 1, comps, m.T0, m.P0, m.Z, m.CP_V);
    constexpr int kVapourCvSite = 148472856;
    kestrel::relief::HeatCapacityCall<EQLProc_PCV_MOL_VAP>(w, "VapHeatCapConV", kVapourCvSite, 1, comps, m.T0, m.P0, m.Z, m.CV_V);
    w.Equation("EQL_Eqn284", m.GM1, (-1.0 + m.K) / m.K);
    w.Equation("EQL_Eqn285", m.K, Max(1.00001, m.CP_V / m.CV_V));
    w.Equation("EQL_Eqn286", m.A, (Sqr(InletFlux(m)) * (1 / (m.RHO * m.MW))) * m.GM1);
    w.Equation("EQL_Eqn287", m.B, 2 * Pow(m.P / *m.UCF8, 1 / m.K));
    w.Equation("EQL_Eqn288", m.C, Pow(m.P / *m.UCF8, (-1.0 + m.K) / m.K));
    w.Equation("StagPressure", m.P0 / *m.UCF8, Pow(m.A / m.B + m.C, 1 / m.GM1));
}

// The two-phase stagnation pressure by the homogeneous-equilibrium method: the stagnation method
// expands from P0 to P and its flux must be the inlet connection's. On true components it takes the
// true flow and generation of the stagnation state, with the apparent entropy and composition beside
// them. A link to the method stands only where the sets hold its element.
void StagnationByHem(Walk& w, Device& m, const DeviceOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    if (o.OnTrueComponents()) {
        kestrel::WithElement1(m.FHEMS_STAG, m.EQL_FHEMS_STAG_SET1, o.StagnationByHem(), [&](EQL_PSV_HEMS& h) {
            Tie(w, h, m).Each(204, "EQL_Eqn291", h.GENVC, m.GENVCS);
            w.Equation("EQL_Eqn292", h.S_IN * m.FTVCS, m.IN_F.F * m.S_IN);
        });
        w.Equation("EQL_Eqn293", m.IN_F.F, m.FTVCS * (1.0 - Sigma(comps, m.GENVCS)));
    }
    kestrel::WithElement1(m.FHEMS_STAG, m.EQL_FHEMS_STAG_SET1, o.StagnationByHem(), [&](EQL_PSV_HEMS& h) {
        const auto tie = Tie(w, h, m).Run(204);
        if (o.OnTrueComponents())
            for (const char* c : Intersect(kestrel::common::Both(*m.IN_F.ComponentList(), *h.ComponentList()), comps))
                w.Equation("EQL_Eqn294", m.IN_F.F * m.IN_F.Z(c), m.FTVCS * (h.Z(c) - m.GENVCS(c)));
        device::FitMethodInlet(tie, m, h, o,
                               {.FIN = "EQL_Eqn295", .S_INO = "EQL_Eqn296", .ZIN = "EQL_Eqn297", .S_IN = "EQL_Eqn299", .Z = "EQL_Eqn298"});
        tie("EQL_Eqn300", h.VFACTOR, m.VFACTOR);
        device::MethodLiquidFactors(tie, m, h, o, {.LFACTOR = "EQL_Eqn301", .L1FACTOR = "EQL_Eqn302", .L2FACTOR = "EQL_Eqn303"});
        tie("EQL_Eqn304", h.MW, m.MW);
        tie("EQL_Eqn305", h.P, m.P0);
        tie("EQL_Eqn306", h.POUT, m.P);
        tie("EQL_Eqn307", h.INTEGRATION_POINTS, m.INTEGRATION_POINTS);
        tie("EQL_Eqn308", h.FLUX, m.FIN);
    });
    w.Equation("EQL_Eqn309", m.FIN, InletFlux(m));
}

// Group 204: the inlet pressure is the stagnation pressure, or the stagnation state follows from the
// static one by the form of the valid phases; none for other phases.
void StagnationState(Walk& w, Device& m, const DeviceOptions& o) {
    w.Group(204);
    if (o.inletStagnation == YesNo::Yes) {
        w.Equation("InletPressure", m.P0, m.P);
        w.Equation("EQL_Eqn280", m.H, m.H0);
        w.Equation("EQL_Eqn281", m.T, m.T0);
        return;
    }
    switch (o.phases) {
        case Phases::VaporOnly: IsentropicVapour(w, m); break;
        case Phases::LiquidOnly: DynamicHead(w, m); break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            if (o.stagnation == kestrel::relief::StagnationMethod::HemSimpson) {
                StagnationByHem(w, m, o);
                break;
            }
            if (o.TwoPhase())
                w.Equation("Molardensityin", 1.0, m.RHOS * (m.LFS / m.RHOLS + m.VFS / m.RHOVS));
            else
                w.Equation("Molardensityin", 1.0, m.RHOS * (m.LF1S / m.RHOL1S + m.LF2S / m.RHOL2S + m.VFS / m.RHOVS));
            DynamicHead(w, m);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// Group 206: in reverse-flow mode the pressure drop and the flux take the sign of the pressure
// difference across the ports (a run-time IF); otherwise the drop's magnitude is the drop within the
// flowsheet's limits and the flux is positive.
void FlowSign(Walk& w, Device& m, const DeviceOptions& o) {
    w.Group(206);
    if (o.reverseFlow) {
        w.If(
            "EQL_If48", m.IN_F.P >= m.OUT_P.P,
            [&] {
                w.Equation("EQL_Eqn315", m.P_DROP, m.P_DROPABS);
                w.Equation("EQL_Eqn316", m.FLUX, m.FLUXABS);
            },
            [&] {
                w.Equation("EQL_Eqn317", m.P_DROP + m.P_DROPABS);
                w.Equation("EQL_Eqn318", m.FLUX + m.FLUXABS);
            });
        return;
    }
    constexpr int kPressureDropLimitSite = 148476120;
    w.Call<EQLProc_PLIMIT>(
        "EQL_Eqn319", kPressureDropLimitSite, 0,
        [&](auto& b) {
            b.Argument(m.P_DROP);
            b.Argument(*m.DPMIN);
            b.Argument(*m.DPMAX);
            b.Argument(m.P_DROPABS);
        },
        0);
    w.Equation("EQL_Eqn320", m.FLUX, m.FLUXABS);
}

}  // namespace

namespace kestrel::relief::device {

void StagnationAndFlowSign(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    w.Group(199);
    w.Equation("Availability", m.OUT_P.AV, m.IN_F.AV);
    w.Group(200);
    if (o.reverseFlow) w.Equation("EQL_Eqn275", m.OUT_P.AVREV, m.IN_F.AVREV);
    w.Group(201);
    w.Equation("Slip_eq", -1.0 + m.OUT_P.SLIP);
    w.Group(202);
    w.Equation("Molar_density", -1.0 + m.OUT_P.V * m.RHO_O);
    w.Group(203);
    w.Equation("PressureDrop", m.OUT_P.P + (m.P_DROP - m.IN_F.P));
    StagnationState(w, m, o);
    w.Group(205);
    if (o.reverseFlow)
        w.Equation("EQL_Eqn313", m.ETA_A, m.P_OUT / m.P0);
    else
        w.Equation("EQL_Eqn314", m.ETA_A, Min(m.OUT_P.P / m.P0, 1.0));
    FlowSign(w, m, o);
}

}  // namespace kestrel::relief::device
