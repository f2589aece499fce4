// What the relief flow methods repeat, written once: the flowsheet globals of the two-phase methods,
// their energy-unit parameters, the option members with their reading, the liquid compositions, the
// liquid heat capacities and the polymer attributes (registered last), as member blocks with views;
// the heat-capacity calls of the base library, the liquid heat capacity of one liquid or of two mixed
// by their molar ratio, its polymer form, the inlet's specific volumes and mass heat capacity, and the
// moments of a property model or of a method tied to the holder's.
// It serves psv_vap.cpp, psv_subcooled.h and psv_subcooled.cpp, psv_sw.h and psv_sw.cpp, psv_hemd.h
// and psv_hemd.cpp, psv_hff.h and psv_hff.cpp, psv_specvolc.h and psv_specvolc.cpp, psv_hems.h and
// psv_hems.cpp, psv_diener.h and psv_diener.cpp, and the relief device's moments
// (psv_base_polymer_equations.cpp, psv_base_flow_methods.h).
#pragma once

#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/expr/walk.h"
#include "frame/model/members.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"
#include "models/common/procedure_arguments.h"
#include "models/common/yes_no.h"

// The flowsheet globals that the two-phase methods link, with the statements of their defaults.
#define KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 8)

// The energy units of the two-phase methods: plain parameters of the model, not globals.
#define KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    ROW(MEMBER, GJ_TO_MJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_J, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, KJ_TO_J, EQL_REALPARAMETER, nullptr)

// The options that the relief device assigns: the valid phases and the polymer switch.
#define KESTREL_RELIEF_OPTION_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr)

// The inlet phases the device hands a method: their molar weights and densities, the liquid
// fraction of one liquid and of each of two, and the vapour fraction.
#define KESTREL_RELIEF_INLET_PHASE_MEMBERS(ROW) \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, LF, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF1, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF2, EQL_FRACTION, nullptr) \
    ROW(MEMBER, VF, EQL_FRACTION, nullptr)

// The inlet liquid's composition: one liquid, or the first and the second of two.
#define KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS(ROW) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, nullptr, COMPONENTS)

// The inlet liquid's heat capacities: by mass, by mole, and by mole of each of two liquids.
#define KESTREL_RELIEF_LIQUID_HEAT_CAPACITY_MEMBERS(ROW) \
    ROW(MEMBER, CP_L0, EQL_CP_MASS, "Mass liquid heat capacity") \
    ROW(MEMBER, CP_L0_MOL, EQL_CP_MOL, "Molar liquid heat capacity") \
    ROW(MEMBER, CP_L0_MOL1, EQL_CP_MOL, "Molar liquid 1 heat capacity") \
    ROW(MEMBER, CP_L0_MOL2, EQL_CP_MOL, "Molar liquid 2 heat capacity")

// The phase factors of the relief device's inlet flash: the vapour's, the liquid's, and each of two
// liquids'.
#define KESTREL_RELIEF_PHASE_FACTOR_MEMBERS(ROW) \
    ROW(MEMBER, VFACTOR, EQL_PHASEFACTOR, nullptr) \
    ROW(MEMBER, LFACTOR, EQL_PHASEFACTOR, nullptr) \
    ROW(MEMBER, L1FACTOR, EQL_PHASEFACTOR, nullptr) \
    ROW(MEMBER, L2FACTOR, EQL_PHASEFACTOR, nullptr)

// The polymer attributes of the inlet liquid, registered last; the relief device fills "SEGMENTS".
#define KESTREL_RELIEF_POLYMER_MEMBERS(ROW) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr)

namespace kestrel::relief {

using namespace kestrel::expr;

KESTREL_MEMBER_VIEW(EnergyUnits, KESTREL_RELIEF_ENERGY_UNITS_MEMBERS);
KESTREL_MEMBER_VIEW(OptionMembers, KESTREL_RELIEF_OPTION_MEMBERS);
KESTREL_MEMBER_VIEW(LiquidCompositions, KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS);
KESTREL_MEMBER_VIEW(LiquidHeatCapacities, KESTREL_RELIEF_LIQUID_HEAT_CAPACITY_MEMBERS);
KESTREL_MEMBER_VIEW(PhaseFactors, KESTREL_RELIEF_PHASE_FACTOR_MEMBERS);
KESTREL_MEMBER_VIEW(PolymerAttributes, KESTREL_RELIEF_POLYMER_MEMBERS);

// The liquids beside the vapour of a two-phase inlet: one ("Vapor-Liquid") or two
// ("Vapor-Liquid-Liquid"); None for a single phase or a set the two-phase forms do not serve.
enum class Liquids { One, Two, None };

inline Liquids LiquidsOf(Phases phases) {
    switch (phases) {
        case Phases::VaporLiquid: return Liquids::One;
        case Phases::VaporLiquidLiquid: return Liquids::Two;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: return Liquids::None;
    }
    return Liquids::None;
}

// The options of one build, read once, for the assignments and the walk alike.
struct MethodOptions {
    Phases phases;    // "VALIDPHASES"
    Liquids liquids;  // the two-phase form of "VALIDPHASES"
    YesNo polymer;    // "POLYMERPROP"
    static MethodOptions Of(const OptionMembers& m) {
        const Phases phases = ChoosePhases(m.VALIDPHASES);
        return {.phases = phases, .liquids = LiquidsOf(phases), .polymer = ChooseYesNo(m.POLYMERPROP)};
    }
};

// The statements of the energy units' values.
struct EnergyUnitStatements {
    int GJ_TO_MJ;
    int MJ_TO_J;
    int KJ_TO_J;
};

// GJ to MJ, MJ to J and kJ to J.
inline void AssignEnergyUnits(const Assignments& assign, const EnergyUnits& u, const EnergyUnitStatements& n) {
    assign(u.GJ_TO_MJ, 1000.0, n.GJ_TO_MJ);
    assign(u.MJ_TO_J, 1000000.0, n.MJ_TO_J);
    assign(u.KJ_TO_J, 1000.0, n.KJ_TO_J);
}

// A heat capacity from a base-library routine of the inlet state: temperature, pressure and the
// composition `z` over the model's component list, into `out`.
template <class Binding, class Fractions>
void HeatCapacityCall(expr::Walk& w, const char* name, int site, int flag, EQL_COMPONENTLISTNAME& components, EQL_VarParam& t,
                      EQL_VarParam& p, Fractions& z, EQL_VarParam& out) {
    w.Call<Binding>(
        name, site, flag,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            common::VectorArgument(b, components, [&](const char* c) -> EQL_VarParam& { return z(c); });
            b.Argument(out);
        },
        0, &components);
}

// The same with the polymer attributes after the composition.
template <class Fractions>
void PolymerHeatCapacityCall(expr::Walk& w, const char* name, int site, EQL_COMPONENTLISTNAME& components, EQL_VarParam& t, EQL_VarParam& p,
                             Fractions& z, const PolymerAttributes& a, EQL_VarParam& out) {
    w.Call<EQLProc_PCP_MOL_LIQP>(
        name, site, 1,
        [&](auto& b) {
            b.Argument(t);
            b.Argument(p);
            common::VectorArgument(b, components, [&](const char* c) -> EQL_VarParam& { return z(c); });
            b.Argument(a.ZMOMC);
            common::VectorArgument(b, a.SEGMENTS, [&](const char* s) -> EQL_VarParam& { return a.SFLOWC(s); });
            b.Argument(a.SMOMC);
            b.Argument(out);
        },
        0, &components);
}

// The inlet state the liquid heat capacity is taken at, and the first liquid's molar share of the
// liquid, which weights two liquids.
struct LiquidInlet {
    EQL_COMPONENTLISTNAME& components;
    EQL_VarParam& T;
    EQL_VarParam& P;
    EQL_VarParam& BETA;
    const LiquidCompositions& x;
    const LiquidHeatCapacities& cp;
};

// The call sites of one liquid's heat capacity and of the first and second of two.
struct LiquidHeatCapacitySites {
    int liquid;
    int first;
    int second;
};

// The molar heat capacity of the inlet liquid, in the caller's group: with one liquid the routine's
// (not with polymer: the polymer block gives it); with two the molar-ratio mean of the two liquids',
// the routines' without polymer. No equation with any other phases.
inline void LiquidHeatCapacity(expr::Walk& w, const MethodOptions& o, const LiquidInlet& in, const LiquidHeatCapacitySites& sites) {
    const bool plain = o.polymer == YesNo::No;
    switch (o.liquids) {
        case Liquids::One:
            if (plain)
                HeatCapacityCall<EQLProc_PCP_MOL_LIQ>(w, "InletLiqMolarHeatCap", sites.liquid, 1, in.components, in.T, in.P, in.x.X,
                                                      in.cp.CP_L0_MOL);
            break;
        case Liquids::Two:
            if (plain) {
                HeatCapacityCall<EQLProc_PCP_MOL_LIQ>(w, "InletLiqMolarHeatCap1", sites.first, 1, in.components, in.T, in.P, in.x.X1,
                                                      in.cp.CP_L0_MOL1);
                HeatCapacityCall<EQLProc_PCP_MOL_LIQ>(w, "InletLiqMolarHeatCap2", sites.second, 1, in.components, in.T, in.P, in.x.X2,
                                                      in.cp.CP_L0_MOL2);
            }
            w.Equation("InletLiqMolarHeatCap2p", in.cp.CP_L0_MOL, in.BETA * in.cp.CP_L0_MOL1 + (1 - in.BETA) * in.cp.CP_L0_MOL2);
            break;
        case Liquids::None: break;
    }
}

// The polymer form of the routine's calls, in the caller's group: one liquid, or each of two.
inline void PolymerLiquidHeatCapacity(expr::Walk& w, const MethodOptions& o, const LiquidInlet& in, const PolymerAttributes& a,
                                      const LiquidHeatCapacitySites& sites) {
    if (o.polymer != YesNo::Yes) return;
    switch (o.liquids) {
        case Liquids::One:
            PolymerHeatCapacityCall(w, "InletLiqMolarHeatCap", sites.liquid, in.components, in.T, in.P, in.x.X, a, in.cp.CP_L0_MOL);
            break;
        case Liquids::Two:
            PolymerHeatCapacityCall(w, "InletLiqMolarHeatCap1", sites.first, in.components, in.T, in.P, in.x.X1, a, in.cp.CP_L0_MOL1);
            PolymerHeatCapacityCall(w, "InletLiqMolarHeatCap2", sites.second, in.components, in.T, in.P, in.x.X2, a, in.cp.CP_L0_MOL2);
            break;
        case Liquids::None: break;
    }
}

// The inlet phases' molar densities and weights and their mass-specific volumes.
struct InletPhases {
    EQL_VarParam& V_L0;
    EQL_VarParam& V_V0;
    EQL_VarParam& RHOL;
    EQL_VarParam& RHOV;
    EQL_VarParam& MWL;
    EQL_VarParam& MWV;
};

// The groups of the liquid's mass heat capacity and of the two specific volumes.
struct InletVolumeGroups {
    int massHeatCapacity;
    int liquidVolume;
    int vapourVolume;
};

// The liquid's heat capacity by mass, and each phase's volume as the inverse of its mass density.
inline void InletVolumes(expr::Walk& w, const LiquidHeatCapacities& cp, const InletPhases& s, const InletVolumeGroups& g) {
    w.Group(g.massHeatCapacity);
    w.Equation("InletLiqMassHeatCap", cp.CP_L0, cp.CP_L0_MOL / s.MWL);
    w.Group(g.liquidVolume);
    w.Equation("SpecificVolume_liq", -1.0 + s.V_L0 * s.RHOL * s.MWL);
    w.Group(g.vapourVolume);
    w.Equation("SpecificVolume_vap", -1.0 + s.V_V0 * s.RHOV * s.MWV);
}

// The names of the inlet vapour pressure's equations: with one liquid and with two.
struct VapourPressureNames {
    const char* oneLiquid;
    const char* twoLiquids;
};

// The inlet's vapour pressure `pSat` from its pressure `p` and the phase factors of the device's
// flash, in the caller's group: Psat (1 - LFACTOR) = P (1 - VFACTOR) with one liquid,
// Psat (1 - L1FACTOR) (1 - L2FACTOR) = P (1 - VFACTOR) with two; no equation with other phases.
inline void VapourPressure(expr::Walk& w, const MethodOptions& o, EQL_VarParam& pSat, EQL_VarParam& p, const PhaseFactors& f,
                           const VapourPressureNames& n) {
    switch (o.liquids) {
        case Liquids::One: w.Equation(n.oneLiquid, pSat * (1 - f.LFACTOR), p * (1 - f.VFACTOR)); break;
        case Liquids::Two: w.Equation(n.twoLiquids, pSat * (1 - f.L1FACTOR) * (1 - f.L2FACTOR), p * (1 - f.VFACTOR)); break;
        case Liquids::None: break;
    }
}

// The names of one sub-model's polymer links; a sub-model without them leaves them out.
struct PolymerLinkNames {
    const char* ZMOM = nullptr;
    const char* SFLOW = nullptr;
    const char* SMOM = nullptr;
};

// In group `group`: a property model's zeroth moment "ZMOM", segment flows "SFLOW" (over its segments
// that the holder's "SEGMENTS" holds too) and second moment "SMOM" tied to the holder's "ZMOMC",
// "SFLOWC" and "SMOMC".
template <class Model, class Holder>
void PropertyModelMoments(expr::Walk& w, int group, Model& p, Holder& m, const PolymerLinkNames& n) {
    const auto tie = expr::Tie(w, p, m).Run(group);
    tie(n.ZMOM, p.ZMOM, m.ZMOMC);
    tie.Each(n.SFLOW, expr::Key(p.SEGMENTS, m.SEGMENTS), p.SFLOW, m.SFLOWC);
    tie(n.SMOM, p.SMOM, m.SMOMC);
}

// The same for a flow method or the volume fit, which keep the holder's names "ZMOMC", "SFLOWC" and
// "SMOMC".
template <class Method, class Holder>
void MethodMoments(expr::Walk& w, int group, Method& f, Holder& m, const PolymerLinkNames& n) {
    const auto tie = expr::Tie(w, f, m).Run(group);
    tie(n.ZMOM, f.ZMOMC, m.ZMOMC);
    tie.Each(n.SFLOW, expr::Key(f.SEGMENTS, m.SEGMENTS), f.SFLOWC, m.SFLOWC);
    tie(n.SMOM, f.SMOMC, m.SMOMC);
}

// The pressure ratio of the flow functions and the critical-flow flag.
struct CriticalFlow {
    EQL_VarParam& ETA;
    EQL_VarParam& ETA_A;
    EQL_VarParam& ETA_CRIT;
    EQL_VarParam& CRITICAL_FLOW;
};

// In the caller's group: while the exit pressure ratio is at most the critical one the flow is
// critical, at the critical ratio with the flag 1; otherwise at the exit ratio with the flag 0.
// `test` names the conditional.
inline void CriticalFlowTest(expr::Walk& w, const CriticalFlow& c, const char* test) {
    w.If(
        test, c.ETA_A <= c.ETA_CRIT,
        [&] {
            w.Equation("Pressurefactor", c.ETA, c.ETA_CRIT);
            w.Equation("CriticalFlag", -1.0 + c.CRITICAL_FLOW);
        },
        [&] {
            w.Equation("Pressurefactor", c.ETA, c.ETA_A);
            w.Equation("CriticalFlag", c.CRITICAL_FLOW);
        });
}

}  // namespace kestrel::relief
