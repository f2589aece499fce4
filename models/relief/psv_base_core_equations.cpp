// Groups 193 to 198 of the relief device: the solution mode, the port links, the mixing rules, the
// inlet volume fraction and the two-phase discharge coefficient, the viscosity and its correction,
// and the balances with or without the nitrogen purge.
#include "Lathe51/procedures.h"
#include "models/common/heater_outlets.h"
#include "models/common/polymer_sets.h"
#include "models/common/procedure_arguments.h"
#include "models/relief/psv_base_walk.h"
#include "procedures/valves.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::relief::DeviceOptions;

namespace {

using Device = EQL_PSV_BASE;

// A routine of the temperature, the pressure and a composition `z` over the device's list, into
// `out`.
template <class Binding, class Fractions>
void StateCall(Walk& w, const char* name, int site, Device& m, EQL_VarParam& t, EQL_VarParam& p, Fractions& z, EQL_VarParam& out) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Call<Binding>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            kestrel::common::VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return z(c); });
            b.Argument(out);
        },
        0, &comps);
}

// The molar weight of the inlet mixture from its composition.
void MolarWeight(Walk& w, const char* name, int site, Device& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Call<EQLProc_PMOLWEIGHT>(
        name, site, 0,
        [&](auto& b) {
            kestrel::common::VectorArgument(b, comps, [&](const char* c) -> EQL_VarParam& { return m.Z(c); });
            b.Argument(m.MW);
        },
        0, &comps);
}

// `out` a copy of `in`.
void Copy(Walk& w, const char* name, int site, EQL_VarParam& in, EQL_VarParam& out) {
    w.Call<EQLProc_PCOPY1>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(in);
            b.Argument(out);
        },
        0);
}

// Group 194, forward mode: the inlet state is the feed's stream, the outlet state the product's.
void ForwardLinks(Walk& w, Device& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Equation("EQL_Eqn216", m.DF, m.DI);
    w.Equation("EQL_Eqn217", m.IN_F.P, m.P);
    for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("EQL_Eqn218", m.IN_F.Z(c), m.Z(c));
    w.Equation("EQL_Eqn219", m.IN_F.H, m.H);
    w.Equation("EQL_Eqn220", m.OUT_P.P, m.P_OUT);
    w.Equation("EQL_Eqn221", m.OUT_P.T, m.T_OUT);
    for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn222", m.OUT_P.Z(c), m.Z_OUT(c));
    w.Equation("EQL_Eqn223", m.OUT_P.H, m.H_OUT);
}

// Group 194, reverse-flow mode: while the feed's pressure is at least the product's the fluid enters
// through the feed, and the feed's reverse-flow state is the inlet state; otherwise it enters through
// the product, and every link changes sides.
void ReversibleLinks(Walk& w, Device& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.If(
        "EQL_If9", m.IN_F.P >= m.OUT_P.P,
        [&] {
            w.Equation("EQL_Eqn194", m.DF, m.DI);
            w.Equation("EQL_Eqn195", m.IN_F.P, m.P);
            for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("EQL_Eqn196", m.IN_F.Z(c), m.Z(c));
            w.Equation("EQL_Eqn197", m.IN_F.H, m.H);
            w.Equation("EQL_Eqn198", m.OUT_P.P, m.P_OUT);
            w.Equation("EQL_Eqn199", m.OUT_P.T, m.T_OUT);
            for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn200", m.OUT_P.Z(c), m.Z_OUT(c));
            w.Equation("EQL_Eqn201", m.OUT_P.H, m.H_OUT);
            w.Equation("EQL_Eqn202", m.IN_F.TREV, m.T);
            w.Equation("EQL_Eqn203", m.IN_F.HREV, m.H);
            for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("EQL_Eqn204", m.IN_F.ZREV(c), m.Z(c));
        },
        [&] {
            w.Equation("EQL_Eqn205", m.DF, m.D_O);
            w.Equation("EQL_Eqn206", m.OUT_P.P, m.P);
            for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn207", m.OUT_P.ZREV(c), m.Z(c));
            w.Equation("EQL_Eqn208", m.OUT_P.HREV, m.H);
            w.Equation("EQL_Eqn209", m.IN_F.P, m.P_OUT);
            w.Equation("EQL_Eqn210", m.IN_F.TREV, m.T_OUT);
            for (const char* c : Intersect(*m.IN_F.ComponentList(), comps)) w.Equation("EQL_Eqn211", m.IN_F.ZREV(c), m.Z_OUT(c));
            w.Equation("EQL_Eqn212", m.IN_F.HREV, m.H_OUT);
            w.Equation("EQL_Eqn213", m.OUT_P.T, m.T);
            w.Equation("EQL_Eqn214", m.OUT_P.H, m.H);
            for (const char* c : Intersect(*m.OUT_P.ComponentList(), comps)) w.Equation("EQL_Eqn215", m.OUT_P.Z(c), m.Z(c));
        });
}

// Group 195: the molar weight and the molar densities of a two-phase mixture; with two liquids the
// combined liquid by their molar ratio BETA. A single phase takes them from its property model.
void MixingRules(Walk& w, Device& m, const DeviceOptions& o) {
    constexpr int kInletWeightSite = 148466328, kLiquidSplitSite = 148466712, kMixtureWeightSite = 148466904;
    w.Group(195);
    switch (o.liquids) {
        case kestrel::relief::Liquids::One:
            MolarWeight(w, "Molecular_weight_in", kInletWeightSite, m);
            w.Equation("Molar_density_in", 1.0, m.RHO * (m.LF / m.RHOL + m.VF / m.RHOV));
            w.Equation("Molar_density_out", 1.0, m.RHO_O * (m.LFO / m.RHOLO + m.VFO / m.RHOVO));
            break;
        case kestrel::relief::Liquids::Two:
            w.Equation("EQL_Eqn227", m.LF, m.LF1 + m.LF2);
            kestrel::common::Divide(w, "EQL_Eqn228", kLiquidSplitSite, m.LF1, m.LF, m.BETA);
            w.Equation("EQL_Eqn229", m.MWL, m.BETA * m.MWL1 + (1 - m.BETA) * m.MWL2);
            MolarWeight(w, "EQL_Eqn230", kMixtureWeightSite, m);
            w.Equation("EQL_Eqn231", 1.0, m.RHOL * (m.BETA / m.RHOL1 + (1 - m.BETA) / m.RHOL2));
            w.Equation("EQL_Eqn232", 1.0, m.RHO * (m.LF / m.RHOL + m.VF / m.RHOV));
            w.Equation("EQL_Eqn233", 1.0, m.RHO_O * (m.LF1O / m.RHOL1O + m.LF2O / m.RHOL2O + m.VFO / m.RHOVO));
            w.Equation("EQL_Eqn234", m.HL, m.BETA * m.HL1 + (1 - m.BETA) * m.HL2);
            break;
        case kestrel::relief::Liquids::None: break;
    }
}

// Group 196: the vapour's share of the inlet volume, and for two phases the discharge coefficient as
// the share's mean of the vapour's and the liquid's flow factors.
void VolumeFractionAndDischarge(Walk& w, Device& m, const DeviceOptions& o) {
    w.Group(196);
    if (o.Vapour()) {
        w.Equation("EQL_Eqn235", -1.0 + m.E0);
    } else if (o.Liquid()) {
        w.Equation("EQL_Eqn236", m.E0);
    } else {
        w.Equation("InletVolumeFraction", m.E0, m.VF / (m.VF + m.LF * m.RHOV / m.RHOL));
        w.Equation("DischargeCoeff2p", m.CD, m.ALPHA_V * m.E0 + m.ALPHA_L * (1 - m.E0));
    }
}

// The liquid viscosity of the user's fit over the inlet temperature.
auto FittedLiquidViscosity(Device& m) { return Exp(m.VISCA + m.VISCB / (m.T + *m.C_TO_K)); }

// Group 197: with the correction the phases' viscosities at the inlet temperature and the stagnation
// pressure (the routines', or the user's fit and value), their mean by volume, the throat's Reynolds
// number and the correction factor; without it the factor is 1. With polymer and no user fit the
// liquid viscosity is the polymer block's.
void Viscosity(Walk& w, Device& m, const DeviceOptions& o) {
    constexpr int kVapourViscositySite = 148468120, kVapourViscosityCopySite = 148468248, kLiquidViscositySite = 148468632,
                  kMixtureVapourViscositySite = 148469464, kMixtureVapourViscosityCopySite = 148469592;
    w.Group(197);
    if (o.viscosityCorrection != YesNo::Yes) {
        w.Equation("EQL_Eqn253", -1.0 + m.KV);
        return;
    }
    const bool liquidRoutine = o.userLiquidViscosity == YesNo::No && o.polymer == YesNo::No;
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn239", m.VISMX, m.VISG);
            if (o.userVapourViscosity == YesNo::No)
                StateCall<EQLProc_PVISC_VAP>(w, "EQL_Eqn240", kVapourViscositySite, m, m.T, m.P0, m.Z, m.VISG);
            else
                Copy(w, "EQL_Eqn241", kVapourViscosityCopySite, m.VAPVISC, m.VISG);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn242", m.VISMX, m.VISL);
            if (liquidRoutine)
                StateCall<EQLProc_PVISC_LIQ>(w, "EQL_Eqn243", kLiquidViscositySite, m, m.T, m.P0, m.Z, m.VISL);
            else if (o.userLiquidViscosity != YesNo::No)
                w.Equation("EQL_Eqn244", m.VISL, FittedLiquidViscosity(m));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            w.Equation("EQL_Eqn245", m.VISMX, m.LF * m.RHO / m.RHOL * m.VISL + (1.0 - m.LF * m.RHO / m.RHOL) * m.VISG);
            if (o.userLiquidViscosity == YesNo::No) {
                if (o.ThreePhase())
                    for (const char* c : Each(*m.ComponentList()))
                        w.Equation("EQL_Eqn246", m.X(c), m.BETA * m.X1(c) + (1 - m.BETA) * m.X2(c));
                constexpr int kMixtureLiquidViscositySite = 148469208;
                if (o.polymer == YesNo::No)
                    StateCall<EQLProc_PVISC_LIQ>(w, "EQL_Eqn247", kMixtureLiquidViscositySite, m, m.T, m.P0, m.X, m.VISL);
            } else {
                w.Equation("EQL_Eqn248", m.VISL, FittedLiquidViscosity(m));
            }
            if (o.userVapourViscosity == YesNo::No)
                StateCall<EQLProc_PVISC_VAP>(w, "EQL_Eqn249", kMixtureVapourViscositySite, m, m.T, m.P0, m.Y, m.VISG);
            else
                Copy(w, "EQL_Eqn250", kMixtureVapourViscosityCopySite, m.VAPVISC, m.VISG);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    // RE = 1273.1 FM / (HR_TO_S D0 VISMX); the constant is 1 / 1273.1.
    w.Equation("EQL_Eqn251", 0.0007854842510407667 * (m.RE * m.VISMX), m.FM / (m.D0 * *m.HR_TO_S));
    constexpr int kViscosityCorrectionSite = 148469784;
    w.Call<EQLProc_PVISCCORR>(
        "EQL_Eqn252", kViscosityCorrectionSite, 1,
        [&](auto& b) {
            b.Argument(m.RE);
            b.Argument(m.KV);
        },
        0);
}

// Group 198 with the nitrogen purge: the purge at the outlet pressure joins the outlet; in reverse-flow
// mode the balances are on the device's own inlet and outlet state, otherwise on the ports' with EPS
// added to the feed. The purge is nitrogen with a trace of every other component.
void PurgeBalances(Walk& w, Device& m, const DeviceOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    constexpr int kPurgePressureSite = 148470040;
    Copy(w, "EQL_Eqn254", kPurgePressureSite, m.P_OUT, m.P_PURGE);
    if (o.reverseFlow) {
        w.Equation("EQL_Eqn255", m.OUT_P.F, m.IN_F.F + m.F_PURGE);
        for (const char* c : Intersect(comps, comps))
            w.Equation("EQL_Eqn257", m.OUT_P.F * m.Z_OUT(c), m.IN_F.F * m.Z(c) + m.F_PURGE * m.Z_PURGE(c));
    } else {
        w.Equation("EQL_Eqn256", m.OUT_P.F, m.IN_F.F + *m.EPS + m.F_PURGE);
        for (const char* c : Intersect(kestrel::common::Both(*m.OUT_P.ComponentList(), *m.IN_F.ComponentList()), comps))
            w.Equation("EQL_Eqn258", m.OUT_P.F * m.OUT_P.Z(c), (m.IN_F.F + *m.EPS) * m.IN_F.Z(c) + m.F_PURGE * m.Z_PURGE(c));
    }
    if (o.flash == kestrel::relief::FlashMethod::ConstantEntropy) {
        if (o.reverseFlow)
            w.Equation("EQL_Eqn259", m.OUT_P.F * m.S_OUT, m.IN_F.F * m.S_IN + m.F_PURGE * m.S_PURGE);
        else
            w.Equation("EQL_Eqn260", m.OUT_P.F * m.S_OUT, (m.IN_F.F + *m.EPS) * m.S_IN + m.F_PURGE * m.S_PURGE);
    } else {
        if (o.reverseFlow)
            w.Equation("EQL_Eqn261", m.OUT_P.F * m.H_OUT, m.IN_F.F * m.H + m.F_PURGE * m.H_PURGE);
        else
            w.Equation("EQL_Eqn262", m.OUT_P.F * m.OUT_P.H, (m.IN_F.F + *m.EPS) * m.IN_F.H + m.F_PURGE * m.H_PURGE);
    }
    for (const char* c : Each(comps)) {
        w.Equation("EQL_Eqn263", m.Z_TRACE(c), 0.0001 * m.Z(c));
        constexpr int kTraceSite = 148471128;
        if (ZQValue::CompareCI("N2", c) != 0) Copy(w, "EQL_Eqn264", kTraceSite, m.Z_TRACE(c), m.Z_PURGE(c));
    }
    w.Equation("EQL_Eqn265", -1.0 + Sigma(comps, m.Z_PURGE));
}

// Group 198 without a purge: on true components the outlet carries the chemistry's generation;
// otherwise flow, composition and enthalpy (or entropy) pass through.
void Balances(Walk& w, Device& m, const DeviceOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    const bool entropy = o.flash == kestrel::relief::FlashMethod::ConstantEntropy;
    if (o.OnTrueComponents()) {
        w.Equation("Flow_balance", m.IN_F.F, m.OUT_P.F * (1.0 - Sigma(comps, m.GEN)));
        for (const char* c : Intersect(*m.IN_F.ComponentList(), comps))
            w.Equation("Component_balance", m.IN_F.F * m.IN_F.Z(c), m.OUT_P.F * (m.Z_OUT(c) - m.GEN(c)));
        if (entropy)
            w.Equation("Entropy_balance", m.OUT_P.F * m.S_OUT, m.IN_F.F * m.S_IN);
        else
            w.Equation("Enthapy_balance", m.IN_F.F * m.IN_F.H, m.OUT_P.F * m.H_OUT);
    } else {
        w.Equation("Flow_balance", m.OUT_P.F, m.IN_F.F);
        for (const char* c : Each(comps)) w.Equation("Component_balance", m.Z(c), m.Z_OUT(c));
        if (entropy)
            w.Equation("Entropy_balance", m.S_OUT, m.S_IN);
        else
            w.Equation("Enthapy_balance", m.H, m.H_OUT);
    }
}

}  // namespace

namespace kestrel::relief::device {

void PortsAndBalances(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    w.Group(193);
    constexpr int kSolidsModeSite = 148464088;
    w.Call<EQLProc_PSOLMODE>(
        "EQL_Eqn193", kSolidsModeSite, 0, [&](auto& b) { b.Argument(m.SOLMODE); }, 0);
    w.Group(194);
    if (o.reverseFlow)
        ReversibleLinks(w, m);
    else
        ForwardLinks(w, m);
    MixingRules(w, m, o);
    VolumeFractionAndDischarge(w, m, o);
    Viscosity(w, m, o);
    w.Group(198);
    if (o.Purge())
        PurgeBalances(w, m, o);
    else
        Balances(w, m, o);
}

}  // namespace kestrel::relief::device
