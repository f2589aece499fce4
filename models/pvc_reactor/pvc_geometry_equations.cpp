// Positions 71 to 95 of the suspension PVC reactor, groups 65 to 81: what holds in both operating
// modes and what the balances, the heat transfer and the phase equilibrium lean on. The coolant's
// composition, the components' and segments' molecular weights, the charge by mass and in parts per
// hundred of monomer, the total holdup, the slurry's volume fraction and the slurry outlet's state;
// the vessel, from its own geometry or from the table of standard sizes, and the level; the vapour
// pressures, the monomers' interaction parameter, the database initiators' decomposition constants,
// the initiators' k-values on the aqueous basis and the critical volume fraction of the polymer.
#include "Lathe51/procedures.h"
#include "frame/model/submodels.h"
#include "models/common/procedure_arguments.h"
#include "models/common/vessel_calls.h"
#include "models/pvc_reactor/pvc_walk.h"

using namespace kestrel::expr;
using kestrel::common::VectorArgument;
using kestrel::pvc::PvcOptions;

namespace {

// The reactor as the vessel routines take it: its length between the heads, its diameter, its
// orientation and its heads.
kestrel::common::Vessel VesselOf(EQL_PVC& m) { return {.HT = m.L_TANK, .DIAM = m.D, .ORIENTATION = m.ORIENTATION, .H_TYPE = m.H_TYPE}; }

// Groups 65 to 74: the coolant, the molecular weights, the charge, the total holdup, the slurry's
// volume fraction and the slurry outlet's pressure and temperature.
void ChargeAndHoldup(Walk& w, EQL_PVC& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(65);
    for (const char* i : Each(m.COOLING)) w.Equation("EQL_Eqn71", -1.0 + m.Z_B(i));
    w.Group(66);
    constexpr int kComponentWeightsSite = 262952896;
    w.Call<EQLProc_PMOLWEIGHTS>(
        "Mwc_pr", kComponentWeightsSite, 0,
        [&](auto& b) { VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return m.MWC(c); }); }, 0, &comps);
    w.Group(67);
    constexpr int kSegmentWeightsSite = 262953024;
    w.Call<EQLProc_PMOLWEIGHTS_SEG>(
        "Mwsg_pr", kSegmentWeightsSite, 0,
        [&](auto& b) { VectorArgument(b, m.SEGMENTS, [&](const char* s) -> EQL_VarParam& { return m.MWSG(s); }); }, 0, &comps);
    w.Group(68);
    for (const char* i : Each(comps)) w.Equation("EQL_Eqn74", m.MMC(i), m.ZM(i) * m.MM);
    w.Group(69);
    for (const char* i : Each(comps)) w.Equation("Mmc_eq", m.MMC(i), m.MC(i) * m.MWC(i));
    w.Group(70);
    // Each initiator's, inhibitor's and agent's charge in parts per hundred of monomer; with no
    // monomer charged the denominator is "EPS" alone.
    EQL_StrSetValue charged(m.INISET.Contents());
    charged += m.INHSET.Contents();
    charged += m.AGSET.Contents();
    for (const char* i : Intersect(charged, comps)) w.Equation("EQL_Eqn76", m.PHM(i), (100 * m.MMC(i)) / (m.EPS + Sigma(m.MONSET, m.MMC)));
    w.Group(71);
    w.Equation("M_eq", m.M, Sigma(comps, m.MC));
    w.Group(72);
    w.Equation("EQL_Eqn78", m.VLIQFRAC * m.V, m.VSLURRY);
    w.Group(73);
    w.Equation("OutLP_eq", m.OUT_L.P, m.P);
    w.Group(74);
    w.Equation("OutLT_eq", m.OUT_L.T, m.T);
}

// Groups 75 and 76: the vessel's volume from its geometry, or its size from the standard table, and
// the level of the slurry in it.
void VesselAndLevel(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    const kestrel::common::Vessel vessel = VesselOf(m);
    w.Group(75);
    if (o.customVessel) {
        constexpr int kTotalVolumeSite = 262954176;
        if (o.levelFromGeometry) kestrel::common::TotalVolume(w, vessel, "EQL_Eqn81", kTotalVolumeSite, m.V, m.ComponentList());
    } else {
        // The chosen row of the table: each equation carries its one element as a parameter.
        const char* size = o.reactorSize;
        w.Equation("EQL_Eqn82", m.V, m.DBVSTD(size));
        w.Equation("EQL_Eqn83", m.D, m.DBDSTD(size));
        w.Equation("EQL_Eqn84", m.H, m.DBHSTD(size));
        w.Equation("EQL_Eqn85", m.RPM, m.DBRPM(size));
        w.Equation("EQL_Eqn86", m.DIMP, m.DBDIMP(size));
        w.Equation("EQL_Eqn87", m.AMAX_J, m.JAREA);
    }
    w.Group(76);
    if (o.levelFromGeometry) {
        // The length between the heads is the height less half the diameter.
        w.Equation("EQL_Eqn88", m.L_TANK + ((0.5 * m.D) - m.H));
        constexpr int kLiquidVolumeSite = 262954880;
        kestrel::common::LiquidVolume(w, vessel, "EQL_Eqn89", kLiquidVolumeSite, m.LEVEL, m.VSLURRY);
    }
}

// Groups 77 to 81: the vapour pressures, the interaction parameter, the database initiators'
// constants, the initiators' k-values and the critical volume fraction.
void EquilibriumParameters(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(77);
    constexpr int kVapourPressuresSite = 262955328;
    w.Call<EQLProc_PVAP_PRESSURES>(
        "EQL_Eqn90", kVapourPressuresSite, 0,
        [&](auto& b) {
            b.Argument(m.T);
            VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return m.PSAT(c); });
        },
        0, &comps);
    w.Group(78);
    if (!o.fixedChi)
        for (const char* mon : Each(m.MONSET)) w.Equation("EQL_Eqn91", m.CHI(mon), -3.02 + (1286.4 / (273.15 + m.T)));
    w.Group(79);
    // A database initiator's decomposition constants in the polymer phase's kinetics.
    kestrel::WithElement1(m.FR_P, m.EQL_FR_P_SET1, [&](EQL_PVC_FREERADICAL& pol) {
        for (const char* i : Each(m.INISET)) {
            if (o.CustomInitiator(i)) continue;
            w.Equation("EQL_Eqn92", pol.K0_ID("ID", i), m.DBAINI(o.InitiatorType(i)));
            w.Equation("EQL_Eqn93", pol.AE_ID("ID", i), m.DBEINI(o.InitiatorType(i)));
        }
    });
    w.Group(80);
    if (o.partition == kestrel::pvc::InitiatorPartition::Correlation)
        for (const char* i : Each(m.INISET)) w.Equation("EQL_Eqn94", -73.41 + m.KP2(i));
    w.Group(81);
    // The Flory-Huggins relation of the activity "ALPHA_C" and the critical volume fraction, once per
    // monomer: ln(a / (1 - phi)) = phi + chi phi^2.
    if (!o.fixedCriticalFraction)
        for (const char* mon : Each(m.MONSET))
            w.Equation("EQL_Eqn95", Ln(m.ALPHA_C / (1 - m.PHIPC)), m.PHIPC + (m.CHI(mon) * Sqr(m.PHIPC)));
}

}  // namespace

void kestrel::pvc::PropertiesAndGeometry(Walk& w, EQL_PVC& m, const PvcOptions& o) {
    ChargeAndHoldup(w, m);
    VesselAndLevel(w, m, o);
    EquilibriumParameters(w, m, o);
}
