/*
 * Supplies the assignments and equations of plug-flow kinetics whose component rates come from a
 * user routine. ExecuteAssignments0 sets the index sets, specifications and codes first; Equations
 * then has one routine give RATE_L and converts that into RATE. Both methods choose by DOFLASH and
 * VALIDPHASES, so the phase code set in the first must stay in step with the routine picked in the
 * second.
 */
#include "models/kinetics/zvenna_userreaction.h"

#include "frame/model/assignment_helpers.h"
#include "models/common/cooling.h"
#include "models/kinetics/parts/rate_frame.h"
#include "procedures/kinetics.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;
using kestrel::ChooseCooling;
using kestrel::Cooling;
using kestrel::Phases;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_RPHASETYP_ZVENNA_USERREACTION)
KESTREL_HOLDERS(EQL_RPHASETYP_ZVENNA_USERREACTION)

namespace {

// The phase set the equations choose the routine by, read once.
struct ZvennaOptions {
    Phases phases;  // "VALIDPHASES"

    // Reads VALIDPHASES at the moment of the call, so within the assignments it has to come after
    // the default for that parameter.
    static ZvennaOptions Of(EQL_ZVENNA_USERREACTION& m) { return {.phases = kestrel::ChoosePhases(m.VALIDPHASES)}; }
};

}  // namespace

// The base model's assignments run first, one level down; their result replaces the incoming
// status and is what the method returns.
int EQL_ZVENNA_USERREACTION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto user = kinetics::UserKinetics::Of(*this);
    AssignGlobals(assign);
    // The hidden index sets, once before the body and once after.
    constexpr kinetics::WorkVectorStatements kSets{.blockReal = 5, .blockInteger = 6, .reactionInteger = 7, .reactionReal = 8};
    kinetics::WorkVectorSets(assign, user, 0, kSets);

    assign(UOM, 1, 9);
    // COEF is indexed by this set, so it is filled before the coefficients are fixed below; NR = 3
    // gives the reactions 1, 2 and 3.
    assign(REACTIONS, kestrel::Range(1, kestrel::CountWithin(NR, "the number of reactions")), 10);
    assign(VALIDPHASES, "Vapor-Only", 11);
    // The block values are unknowns of the reactor; the reaction values are the user's.
    kinetics::SpecifyWorkVectors(assign, user, EQL_SpecType_Free, EQL_SpecType_Fixed,
                                 {.blockReal = 12, .blockInteger = 13, .reactionInteger = 14, .reactionReal = 15});
    kestrel::TemperatureRange(assign, *this, T, {.upper = 16, .lower = 17});
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*ComponentList(), REACTIONS, COEF), 0.0, {.fix = 18, .value = 19});
    assign(PROPCALC, 1, 20);
    assign(XCURR, 0, 21);

    // The codes the routines read for the cooling type and the phases.
    switch (ChooseCooling(CTYPE)) {
        case Cooling::TSpec: assign(NCTYPE, 1, 22); break;
        case Cooling::Adiabatic: assign(NCTYPE, 2, 23); break;
        case Cooling::CoCool: assign(NCTYPE, 3, 24); break;
        case Cooling::CounterCool: assign(NCTYPE, 4, 25); break;
        // The codes are not consecutive, so they cannot be derived from the order of the cases.
        // For the cooling types below nothing is assigned here and NCTYPE keeps the value it had.
        case Cooling::TCoolSpec: assign(NCTYPE, 8, 26); break;
        case Cooling::ConstantTemperature:
        case Cooling::ConstantDuty:
        case Cooling::TCoolProf:
        case Cooling::Other: break;  // the routines know no code for these
    }
    // With DOFLASH on, the flash routine is used instead of one picked by phases, so no phase code
    // is assigned.
    if (!DOFLASH.Logical()) {
        kinetics::AssignPhaseCode(assign, user, ZvennaOptions::Of(*this).phases,
                                  {.vapour = 27, .liquid = 28, .twoLiquids = 29, .vapourLiquid = 30, .threePhase = 31});
    }

    kinetics::WorkVectorSets(assign, user, 1, kSets);
    return status;
}

void EQL_ZVENNA_USERREACTION::Equations(Walk& w) {
    // The routine gives the rates per unit length.
    w.Group(1);
    const auto user = kinetics::UserKinetics::Of(*this);
    constexpr int kFlashSite = 144943576;
    constexpr int kVapourSite = 144943832;
    constexpr int kLiquidSite = 144944088;
    constexpr int kTwoLiquidsSite = 144944344;
    constexpr int kVapourLiquidSite = 144944600;
    constexpr int kVapourTwoLiquidsSite = 144944856;
    kinetics::PhaseRoutine<EQLProc_PZVUSR, EQLProc_PZVUSR1, EQLProc_PZVUSR2, EQLProc_PZVUSR3>(
        w, user, DOFLASH.Logical(), ZvennaOptions::Of(*this).phases,
        {.flash = {.name = "EQL_Eqn1", .site = kFlashSite},
         .vapour = {.name = "EQL_Eqn2", .site = kVapourSite},
         .liquid = {.name = "EQL_Eqn3", .site = kLiquidSite},
         .twoLiquids = {.name = "EQL_Eqn4", .site = kTwoLiquidsSite},
         .vapourLiquid = {.name = "EQL_Eqn5", .site = kVapourLiquidSite},
         .threePhase = {.name = "EQL_Eqn6", .site = kVapourTwoLiquidsSite}},
        [&](auto& b, bool phaseCode, kinetics::Compositions further) {
            // TL is passed as the length and RATE_L as the rates; the phase code and the further
            // compositions depend on the case chosen, so they arrive as parameters.
            kinetics::PlugFlowArguments(b, user, TL, phaseCode, further, RATE_L);
        });

    // Per unit reaction volume: over the cross-section of all tubes, NTUBE * PI * DIAM^2 / 4.
    w.Group(2);
    // With DIAM = 0.1, NTUBE = 100 and RATE_L = 10 the divisor is PI * 0.1 * 0.1 * 100, about
    // 3.14, and RATE is about 12.7. DIAM and NTUBE must both be non-zero.
    for (const char* c : Each(*ComponentList())) w.Equation("EQL_Eqn7", RATE(c), (4.0 * RATE_L(c)) / ((*PI * DIAM) * (DIAM * NTUBE)));
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_USERREACTION, EQL_GENERICMODEL, "Model ZVENNA_USERREACTION\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_USERREACTION, EQL_ZVENNA_USERREACTION)
KESTREL_HOLDERS(EQL_ZVENNA_USERREACTION)
