#include "models/kinetics/userreaction.h"

#include "frame/model/assignment_helpers.h"
#include "models/kinetics/parts/rate_frame.h"
#include "procedures/kinetics.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;
using kestrel::Phases;
using kestrel::YesNo;

// ---- option types ----

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_MODELTYPE_USERREACTION)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_COOLTYPEOPT_USERREACTION)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_HOLDUPBASIS_USERREACTION)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_RPHASETYP_USERREACTION)

KESTREL_HOLDERS(EQL_MODELTYPE_USERREACTION)
KESTREL_HOLDERS(EQL_COOLTYPEOPT_USERREACTION)
KESTREL_HOLDERS(EQL_HOLDUPBASIS_USERREACTION)
KESTREL_HOLDERS(EQL_RPHASETYP_USERREACTION)

// ---- the model ----

namespace {

using Block = kestrel::kinetics::Block;

// "MODTYPE"; Other for a text that names no kind of block.
Block ChooseBlock(EQL_MODELTYPE_USERREACTION& option) { return kestrel::Choose(option, EQL_MODELTYPE_USERREACTION::kTexts, Block::Other); }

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
void TankArguments(B& b, EQL_USERREACTION& m, const kinetics::UserKinetics& k, bool phaseCode, kinetics::Compositions further) {
    kinetics::NameArguments(b, k, phaseCode);
    b.Argument(m.V);
    b.Argument(m.V_REAC_FR);
    b.Argument(m.T);
    b.Argument(m.P);
    kinetics::PhaseCompositions(b, k, further);
    kinetics::KineticsTail(b, k);
    kinetics::ComponentVector(b, k.components, m.RATE);
}

// The column-stage routine: stage number, names, V, T, P, "Z", the core, holdup bases, holdups and
// residence times, rates.
template <class B>
void StageArguments(B& b, EQL_USERREACTION& m, const kinetics::UserKinetics& k) {
    b.Argument(m.STAGENUMBER);
    b.Argument(m.BLOCKID);
    b.Argument(m.RXID);
    b.Argument(m.V);
    b.Argument(m.T);
    b.Argument(m.P);
    kinetics::PhaseCompositions(b, k, {});
    kinetics::KineticsCore(b, k);
    b.Argument(m.DISTI_IHLBAS);
    b.Argument(m.DISTI_IHVBAS);
    b.Argument(m.DISTR_HLDLIQ);
    b.Argument(m.DISTR_HLDVAP);
    b.Argument(m.DISTR_TIMLIQ);
    b.Argument(m.DISTR_TIMVAP);
    kinetics::ComponentVector(b, k.components, m.RATE);
}

// A stage holdup on the basis the routine is told: 1 the volume (moles over molar density), 2 the
// mass (moles times molar weight), 3 the moles; the share given to the reaction is `ratio`. Any
// other basis gives no equation.
struct StageHoldupNames {
    const char* volume;
    const char* mass;
    const char* moles;
};
template <class H, class M, class W, class D, class R>
void StageHoldup(Walk& w, int basis, const StageHoldupNames& names, H& holdup, M& moles, W& weight, D& density, R& ratio) {
    switch (basis) {
        case 1: w.Equation(names.volume, holdup, (moles / density) * ratio); break;
        case 2: w.Equation(names.mass, holdup, (moles * weight) * ratio); break;
        case 3: w.Equation(names.moles, holdup, moles * ratio); break;
        default: break;
    }
}

// The options the equations branch on, read once.
struct UserReactionOptions {
    Block block;            // "MODTYPE"
    Phases phases;          // "VALIDPHASES"
    int liquidHoldupBasis;  // "DISTI_IHLBAS"
    int vapourHoldupBasis;  // "DISTI_IHVBAS"
    YesNo exported;         // "ISEXPORTEDSSMODEL": an exported steady-state model

    static UserReactionOptions Of(EQL_USERREACTION& m) {
        return {.block = ChooseBlock(m.MODTYPE),
                .phases = kestrel::ChoosePhases(m.VALIDPHASES),
                .liquidHoldupBasis = m.DISTI_IHLBAS.Integer(),
                .vapourHoldupBasis = m.DISTI_IHVBAS.Integer(),
                .exported = kestrel::ChooseYesNo(m.ISEXPORTEDSSMODEL)};
    }
};

// The stirred-tank routine: one that flashes of its own, or one for the phases present.
void StirredTankRoutine(Walk& w, EQL_USERREACTION& m, const kinetics::UserKinetics& user, Phases phases) {
    kinetics::PhaseRoutine<EQLProc_PRKUSR, EQLProc_PRKUSR1, EQLProc_PRKUSR2, EQLProc_PRKUSR3>(
        w, user, m.DOFLASH.Logical(), phases,
        {.flash = {.name = "EQL_Eqn1", .site = kFlashTankSite},
         .vapour = {.name = "EQL_Eqn2", .site = kVapourTankSite},
         .liquid = {.name = "EQL_Eqn3", .site = kLiquidTankSite},
         .twoLiquids = {.name = "EQL_Eqn4", .site = kTwoLiquidTankSite},
         .vapourLiquid = {.name = "EQL_Eqn5", .site = kVapourLiquidTankSite},
         .threePhase = {.name = "EQL_Eqn6", .site = kThreePhaseTankSite}},
        [&](auto& b, bool phaseCode, kinetics::Compositions further) { TankArguments(b, m, user, phaseCode, further); });
}

}  // namespace

int EQL_USERREACTION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto user = kinetics::UserKinetics::Of(*this);
    AssignGlobals(assign);
    // The hidden index sets, once before the body and once after.
    constexpr kinetics::WorkVectorStatements kSets{.blockReal = 6, .blockInteger = 7, .reactionInteger = 8, .reactionReal = 9};
    kinetics::WorkVectorSets(assign, user, 0, kSets);

    assign(UOM, 1, 10);
    assign(REACTIONS, kestrel::Range(1, kestrel::CountWithin(NR, "the number of reactions")), 11);
    assign(BLOCKID, "Block_ID", 12);
    for (int r : Each(REACTIONS)) assign(USERHOR(r), "No", 13);
    assign(STAGENUMBER, 1, 14);
    // The block and reaction values are the user's.
    kinetics::SpecifyWorkVectors(assign, user, EQL_SpecType_Fixed, EQL_SpecType_Fixed,
                                 {.blockReal = 15, .blockInteger = 16, .reactionInteger = 17, .reactionReal = 18});
    kestrel::TemperatureRange(assign, *this, T, {.upper = 19, .lower = 20});
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*ComponentList(), REACTIONS, COEF), 0.0, {.fix = 21, .value = 22});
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
    kinetics::FixAt(assign, kinetics::PerReaction(REACTIONS, QHR), 0, {.fix = 33, .value = 34});

    // The phase code of the stirred-tank routines that do no flash, matching the routine the
    // equations choose.
    switch (ChooseBlock(MODTYPE)) {
        case Block::StirredTank:
            if (DOFLASH.Logical()) break;
            kinetics::AssignPhaseCode(assign, user, kestrel::ChoosePhases(VALIDPHASES),
                                      {.vapour = 35, .liquid = 36, .twoLiquids = 37, .vapourLiquid = 38, .threePhase = 39});
            break;
        case Block::PlugFlow:
        case Block::ColumnStage: break;  // their routines take no phase code from here
        case Block::Other: break;        // no kind of block: no routine
    }
    // An exported steady-state model keeps every heat of reaction fixed at zero.
    switch (kestrel::ChooseYesNo(ISEXPORTEDSSMODEL)) {
        case YesNo::No:
            kinetics::AssignHeatOfReactionFinish(assign, kinetics::HeatsOfReaction::Of(*this), {.freed = 40, .kept = 41, .free = 42});
            break;
        case YesNo::Yes:
        case YesNo::Other: break;  // any answer but "No" counts as exported
    }

    kinetics::WorkVectorSets(assign, user, 1, kSets);
    return status;
}

void EQL_USERREACTION::Equations(Walk& w) {
    const auto user = kinetics::UserKinetics::Of(*this);
    const UserReactionOptions o = UserReactionOptions::Of(*this);
    // The user routine for the kind of block, with the few equations each kind adds around it.
    w.Group(1);
    switch (o.block) {
        case Block::StirredTank: StirredTankRoutine(w, *this, user, o.phases); break;
        case Block::PlugFlow:
            // The element runs over the whole length, from its start.
            w.Equation("EQL_Eqn7", EL, L);
            w.Equation("EQL_Eqn8", XCURR);
            kinetics::UserRoutine<EQLProc_PZVUSR>(w, user, "EQL_Eqn9", kPlugFlowSite,
                                                  [&](auto& b) { kinetics::PlugFlowArguments(b, user, L, false, {}, RATE); });
            break;
        case Block::ColumnStage: {
            kinetics::UserRoutine<EQLProc_PQEVKUSER>(w, user, "EQL_Eqn10", kStageSite, [&](auto& b) { StageArguments(b, *this, user); });
            StageHoldup(w, o.liquidHoldupBasis, {.volume = "EQL_Eqn11", .mass = "EQL_Eqn12", .moles = "EQL_Eqn13"}, DISTR_HLDLIQ, *ML, *MWL,
                        *RHOL, LIQHOLDRAT);
            StageHoldup(w, o.vapourHoldupBasis, {.volume = "EQL_Eqn14", .mass = "EQL_Eqn15", .moles = "EQL_Eqn16"}, DISTR_HLDVAP, *MV, *MWV,
                        *RHOV, VAPHOLDRAT);
            break;
        }
        case Block::Other: break;  // no kind of block: no routine
    }

    // Rates per reaction, heats of reaction and the duty.
    w.Group(2);
    switch (o.exported) {
        case YesNo::Yes:
        case YesNo::Other:  // any answer but "No" counts as exported
            w.Equation("EQL_Eqn26", QTOT);
            return;
        case YesNo::No: break;
    }
    // Every reaction gets the sum of all component rates.
    for (int r : Each(REACTIONS)) w.Equation("EQL_Eqn17", RATEU(r), Sigma(*ComponentList(), RATE));
    constexpr int kLiquidEnthalpiesSite = 144937432;
    constexpr int kVapourEnthalpiesSite = 144937560;
    kinetics::HeatOfReaction(w, kinetics::HeatsOfReaction::Of(*this),
                             {.liquidEnthalpies = "EQL_Eqn18",
                              .liquidSite = kLiquidEnthalpiesSite,
                              .vapourEnthalpies = "EQL_Eqn19",
                              .vapourSite = kVapourEnthalpiesSite,
                              .vapourReaction = "EQL_Eqn20",
                              .liquidReaction = "EQL_Eqn21",
                              .notByUser = "EQL_Eqn22",
                              .fromProperties = "EQL_Eqn23",
                              .byUser = "EQL_Eqn24"});
    kinetics::Duty(
        w, kinetics::RateTotals::Of(*this), "EQL_Eqn25", [&](int r) -> auto& { return RATEU(r); });
}

KESTREL_GENERATED_DEFINITIONS(EQL_USERREACTION, EQL_GENERICMODEL, "Model USERREACTION\tV8.0")
KESTREL_EXPORT_TYPE(USERREACTION, EQL_USERREACTION)
KESTREL_HOLDERS(EQL_USERREACTION)
KESTREL_ARRAY(I, EQL_USERREACTION)
