#include "models/kinetics/userreaction.h"

#include <type_traits>

#include "models/kinetics/rate_frame.h"
#include "procedures/kinetics.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;
using kinetics::Is;
using kinetics::IsIn;

// ---- option types ----

EQL_MODELTYPE_USERREACTION::EQL_MODELTYPE_USERREACTION(bool init) : OptionType(init) {}
EQL_MODELTYPE_USERREACTION::~EQL_MODELTYPE_USERREACTION() = default;
EQL_COOLTYPEOPT_USERREACTION::EQL_COOLTYPEOPT_USERREACTION(bool init) : OptionType(init) {}
EQL_COOLTYPEOPT_USERREACTION::~EQL_COOLTYPEOPT_USERREACTION() = default;
EQL_HOLDUPBASIS_USERREACTION::EQL_HOLDUPBASIS_USERREACTION(bool init) : IntegerOptionType(init) {}
EQL_HOLDUPBASIS_USERREACTION::~EQL_HOLDUPBASIS_USERREACTION() = default;
EQL_RPHASETYP_USERREACTION::EQL_RPHASETYP_USERREACTION(bool init) : IntegerOptionType(init) {}
EQL_RPHASETYP_USERREACTION::~EQL_RPHASETYP_USERREACTION() = default;

KESTREL_HOLDERS(EQL_MODELTYPE_USERREACTION)
KESTREL_HOLDERS(EQL_COOLTYPEOPT_USERREACTION)
KESTREL_HOLDERS(EQL_HOLDUPBASIS_USERREACTION)
KESTREL_HOLDERS(EQL_RPHASETYP_USERREACTION)

// ---- the model ----

namespace {

// Call sites of the user routines.
constexpr int kFlashTankSite = 144934552;
constexpr int kVapourTankSite = 144934808;
constexpr int kLiquidTankSite = 144935064;
constexpr int kTwoLiquidTankSite = 144935320;
constexpr int kVapourLiquidTankSite = 144935576;
constexpr int kThreePhaseTankSite = 144935832;
constexpr int kPlugFlowSite = 144936152;
constexpr int kStageSite = 144936344;

// The stirred-tank routines: names, [phase code and PROPCALC,] volume, reacting fraction, T, P,
// compositions, tail, rates.
template <class B>
void TankArguments(B& b, EQL_USERREACTION& m, bool phaseCode, kinetics::Compositions further) {
    kinetics::Names(b, m, phaseCode);
    b.Argument(m.V);
    b.Argument(m.V_REAC_FR);
    b.Argument(m.T);
    b.Argument(m.P);
    kinetics::PhaseCompositions(b, m, further);
    kinetics::KineticsTail(b, m);
    kinetics::ComponentVector(b, *m.ComponentList(), m.RATE);
}

// The column-stage routine: stage number, names, V, T, P, "Z", the core, holdup bases, holdups and
// residence times, rates.
template <class B>
void StageArguments(B& b, EQL_USERREACTION& m) {
    b.Argument(m.STAGENUMBER);
    b.Argument(m.BLOCKID);
    b.Argument(m.RXID);
    b.Argument(m.V);
    b.Argument(m.T);
    b.Argument(m.P);
    kinetics::PhaseCompositions(b, m, {});
    kinetics::KineticsCore(b, m);
    b.Argument(m.DISTI_IHLBAS);
    b.Argument(m.DISTI_IHVBAS);
    b.Argument(m.DISTR_HLDLIQ);
    b.Argument(m.DISTR_HLDVAP);
    b.Argument(m.DISTR_TIMLIQ);
    b.Argument(m.DISTR_TIMVAP);
    kinetics::ComponentVector(b, *m.ComponentList(), m.RATE);
}

// A stage holdup on the basis the routine is told: 1 the volume (moles over molar density), 2 the
// mass (moles times molar weight), 3 the moles; the share given to the reaction is `ratio`. Any
// other basis gives no equation.
template <class H, class M, class W, class D, class R>
void StageHoldup(Walk& w, int basis, const char* const names[3], H& holdup, M& moles, W& weight, D& density, R& ratio) {
    switch (basis) {
        case 1: w.Equation(names[0], holdup, (moles / density) * ratio); break;
        case 2: w.Equation(names[1], holdup, (moles * weight) * ratio); break;
        case 3: w.Equation(names[2], holdup, moles * ratio); break;
        default: break;
    }
}

}  // namespace

int EQL_USERREACTION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign.Global(P_STD, 1);
    assign.Global(T_MAX, 2);
    assign.Global(T_MIN, 3);
    assign.Global(T_STD, 4);
    assign.Global(UCF1, 5);
    kinetics::WorkVectorSets(assign, *this, 0, 6);

    assign(UOM, 1, 10);
    assign(REACTIONS, EQL_IntSetValue(1, NR.Integer()), 11);
    assign(BLOCKID, "Block_ID", 12);
    for (int r : Each(REACTIONS)) assign(USERHOR(r), "No", 13);
    assign(STAGENUMBER, 1, 14);
    // The block and reaction values are the user's.
    kinetics::SpecifyWorkVectors(assign, *this, EQL_SpecType_Fixed, EQL_SpecType_Fixed, 15);
    assign(T.UPPER(), (*T_MAX).Real(), 19);
    assign(T.LOWER(), (*T_MIN).Real(), 20);
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*this, COEF), 0.0, 21);
    assign(PROPCALC, 1, 23);
    assign(V_REAC_FR, 1, 24);
    assign(DISTR_TIMLIQ.SPEC(), EQL_SpecType_Fixed, 25);
    assign(DISTR_TIMVAP.SPEC(), EQL_SpecType_Fixed, 26);
    assign(VAPHOLDRAT.SPEC(), EQL_SpecType_Fixed, 27);
    assign(VAPHOLDRAT, 1.0, 28);
    assign(LIQHOLDRAT.SPEC(), EQL_SpecType_Fixed, 29);
    assign(LIQHOLDRAT, 1.0, 30);
    assign(ISEXPORTEDSSMODEL, "No", 31);
    assign(KBASE, kinetics::EnthalpyBasis(*ComponentList()), 32);
    kinetics::FixAt(assign, kinetics::PerReaction(*this, QHR), 0, 33);

    // The phase code of the stirred-tank routines, matching the routine the equations choose.
    if (Is("VAKTO", MODTYPE) && !DOFLASH.Logical()) {
        if (Is("Vapor-Only", VALIDPHASES)) {
            assign(IVALIDPHASES, 1, 35);
        } else if (Is("Liquid-Only", VALIDPHASES)) {
            assign(IVALIDPHASES, 2, 36);
        } else if (IsIn(kinetics::kTwoLiquids, VALIDPHASES)) {
            assign(IVALIDPHASES, 3, 37);
        } else if (Is("Vapor-Liquid", VALIDPHASES)) {
            assign(IVALIDPHASES, 4, 38);
        } else if (IsIn(kinetics::kThreePhases, VALIDPHASES)) {
            assign(IVALIDPHASES, 5, 39);
        }
    }
    // An exported steady-state model keeps every heat of reaction fixed at zero.
    if (Is("No", ISEXPORTEDSSMODEL)) kinetics::AssignHeatOfReactionFinish(assign, *this, 40);

    kinetics::WorkVectorSets(assign, *this, 1, 6);
    return status;
}

void EQL_USERREACTION::Equations(Walk& w) {
    // The user routine for the kind of block, with the few equations each kind adds around it.
    w.Group(1);
    auto tank = [&](auto binding, const char* name, int site, bool phaseCode, kinetics::Compositions further) {
        using Binding = typename decltype(binding)::type;
        kinetics::UserRoutine<Binding>(w, *this, name, site, [&](auto& b) { TankArguments(b, *this, phaseCode, further); });
    };
    if (Is("VAKTO", MODTYPE) && DOFLASH.Logical()) {
        tank(std::type_identity<EQLProc_PRKUSR>{}, "EQL_Eqn1", kFlashTankSite, false, {});
    } else if (Is("VAKTO", MODTYPE)) {
        if (Is("Vapor-Only", VALIDPHASES)) {
            tank(std::type_identity<EQLProc_PRKUSR1>{}, "EQL_Eqn2", kVapourTankSite, true, {});
        } else if (Is("Liquid-Only", VALIDPHASES)) {
            tank(std::type_identity<EQLProc_PRKUSR1>{}, "EQL_Eqn3", kLiquidTankSite, true, {});
        } else if (IsIn(kinetics::kTwoLiquids, VALIDPHASES)) {
            tank(std::type_identity<EQLProc_PRKUSR2>{}, "EQL_Eqn4", kTwoLiquidTankSite, true, {&X1, &X2});
        } else if (Is("Vapor-Liquid", VALIDPHASES)) {
            tank(std::type_identity<EQLProc_PRKUSR2>{}, "EQL_Eqn5", kVapourLiquidTankSite, true, {&Y, &X});
        } else if (IsIn(kinetics::kThreePhases, VALIDPHASES)) {
            tank(std::type_identity<EQLProc_PRKUSR3>{}, "EQL_Eqn6", kThreePhaseTankSite, true, {&Y, &X1, &X2});
        }
    } else if (Is("ZVENNA", MODTYPE)) {
        // The element runs over the whole length, from its start.
        w.Equation("EQL_Eqn7", EL, L);
        w.Equation("EQL_Eqn8", XCURR);
        kinetics::UserRoutine<EQLProc_PZVUSR>(w, *this, "EQL_Eqn9", kPlugFlowSite,
                                               [&](auto& b) { kinetics::PlugFlowArguments(b, *this, L, false, {}, RATE); });
    } else if (Is("QEVTORN", MODTYPE)) {
        kinetics::UserRoutine<EQLProc_PQEVKUSER>(w, *this, "EQL_Eqn10", kStageSite, [&](auto& b) { StageArguments(b, *this); });
        static const char* const liquid[3] = {"EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn13"};
        static const char* const vapour[3] = {"EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16"};
        StageHoldup(w, DISTI_IHLBAS.Integer(), liquid, DISTR_HLDLIQ, *ML, *MWL, *RHOL, LIQHOLDRAT);
        StageHoldup(w, DISTI_IHVBAS.Integer(), vapour, DISTR_HLDVAP, *MV, *MWV, *RHOV, VAPHOLDRAT);
    }

    // Rates per reaction, heats of reaction and the duty.
    w.Group(2);
    if (!Is("No", ISEXPORTEDSSMODEL)) {
        w.Equation("EQL_Eqn26", QTOT);
        return;
    }
    // Every reaction gets the sum of all component rates.
    for (int r : Each(REACTIONS)) w.Equation("EQL_Eqn17", RATEU(r), Sigma(*ComponentList(), [&](const char* c) -> auto& { return RATE(c); }));
    kinetics::HeatOfReaction(w, *this,
                             {"EQL_Eqn18", 144937432, "EQL_Eqn19", 144937560, "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn24"});
    kinetics::Duty(w, *this, "EQL_Eqn25", [&](int r) -> auto& { return RATEU(r); });
}

KESTREL_GENERATED_DEFINITIONS(EQL_USERREACTION, EQL_GENERICMODEL, "Model USERREACTION\tV8.0")
KESTREL_EXPORT_TYPE(USERREACTION, EQL_USERREACTION)
KESTREL_HOLDERS(EQL_USERREACTION)
KESTREL_ARRAY(I, EQL_USERREACTION)
