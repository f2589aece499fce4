#include "models/kinetics/zvenna_userreaction.h"

#include <type_traits>

#include "models/kinetics/rate_frame.h"
#include "procedures/kinetics.h"

using namespace kestrel::expr;
namespace kinetics = kestrel::kinetics;
using kinetics::Is;
using kinetics::IsIn;

EQL_RPHASETYP_ZVENNA_USERREACTION::EQL_RPHASETYP_ZVENNA_USERREACTION(bool init) : IntegerOptionType(init) {}
EQL_RPHASETYP_ZVENNA_USERREACTION::~EQL_RPHASETYP_ZVENNA_USERREACTION() = default;
KESTREL_HOLDERS(EQL_RPHASETYP_ZVENNA_USERREACTION)


int EQL_ZVENNA_USERREACTION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign.Global(PI, 1);
    assign.Global(T_MAX, 2);
    assign.Global(T_MIN, 3);
    assign.Global(UCF1, 4);
    kinetics::WorkVectorSets(assign, *this, 0, 5);

    assign(UOM, 1, 9);
    assign(REACTIONS, EQL_IntSetValue(1, NR.Integer()), 10);
    assign(VALIDPHASES, "Vapor-Only", 11);
    // The block values are unknowns of the reactor; the reaction values are the user's.
    kinetics::SpecifyWorkVectors(assign, *this, EQL_SpecType_Free, EQL_SpecType_Fixed, 12);
    assign(T.UPPER(), (*T_MAX).Real(), 16);
    assign(T.LOWER(), (*T_MIN).Real(), 17);
    kinetics::FixAt(assign, kinetics::PerComponentAndReaction(*this, COEF), 0.0, 18);
    assign(PROPCALC, 1, 20);
    assign(XCURR, 0, 21);

    // The codes the routines read for the cooling type and the phases.
    if (Is("T-Spec", CTYPE)) {
        assign(NCTYPE, 1, 22);
    } else if (Is("Adiabatic", CTYPE)) {
        assign(NCTYPE, 2, 23);
    } else if (Is("Co-Cool", CTYPE)) {
        assign(NCTYPE, 3, 24);
    } else if (Is("Counter-Cool", CTYPE)) {
        assign(NCTYPE, 4, 25);
    } else if (Is("TCool-Spec", CTYPE)) {
        assign(NCTYPE, 8, 26);
    }
    if (!DOFLASH.Logical()) {
        if (Is("Vapor-Only", VALIDPHASES)) {
            assign(IVALIDPHASES, 1, 27);
        } else if (Is("Liquid-Only", VALIDPHASES)) {
            assign(IVALIDPHASES, 2, 28);
        } else if (IsIn(kinetics::kTwoLiquids, VALIDPHASES)) {
            assign(IVALIDPHASES, 3, 29);
        } else if (Is("Vapor-Liquid", VALIDPHASES)) {
            assign(IVALIDPHASES, 4, 30);
        } else if (IsIn(kinetics::kThreePhases, VALIDPHASES)) {
            assign(IVALIDPHASES, 5, 31);
        }
    }

    kinetics::WorkVectorSets(assign, *this, 1, 5);
    return status;
}

void EQL_ZVENNA_USERREACTION::Equations(Walk& w) {
    // The routine gives the rates per unit length.
    w.Group(1);
    auto routine = [&](auto binding, const char* name, int site, bool phaseCode, kinetics::Compositions further) {
        using Binding = typename decltype(binding)::type;
        kinetics::UserRoutine<Binding>(w, *this, name, site,
                                       [&](auto& b) { kinetics::PlugFlowArguments(b, *this, TL, phaseCode, further, RATE_L); });
    };
    // "Liquid-Liquid" is served like "Liquid-FreeWater", with two liquid compositions.
    if (DOFLASH.Logical()) {
        routine(std::type_identity<EQLProc_PZVUSR>{}, "EQL_Eqn1", 144943576, false, {});
    } else if (Is("Vapor-Only", VALIDPHASES)) {
        routine(std::type_identity<EQLProc_PZVUSR1>{}, "EQL_Eqn2", 144943832, true, {});
    } else if (Is("Liquid-Only", VALIDPHASES)) {
        routine(std::type_identity<EQLProc_PZVUSR1>{}, "EQL_Eqn3", 144944088, true, {});
    } else if (IsIn(kinetics::kTwoLiquids, VALIDPHASES)) {
        routine(std::type_identity<EQLProc_PZVUSR2>{}, "EQL_Eqn4", 144944344, true, {&X1, &X2});
    } else if (Is("Vapor-Liquid", VALIDPHASES)) {
        routine(std::type_identity<EQLProc_PZVUSR2>{}, "EQL_Eqn5", 144944600, true, {&Y, &X});
    } else if (IsIn(kinetics::kThreePhases, VALIDPHASES)) {
        routine(std::type_identity<EQLProc_PZVUSR3>{}, "EQL_Eqn6", 144944856, true, {&Y, &X1, &X2});
    }

    // Per unit reaction volume: over the cross-section of all tubes, NTUBE * PI * DIAM^2 / 4.
    w.Group(2);
    for (const char* c : Each(*ComponentList()))
        w.Equation("EQL_Eqn7", RATE(c), (4.0 * RATE_L(c)) / ((*PI * DIAM) * (DIAM * NTUBE)));
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_USERREACTION, EQL_GENERICMODEL, "Model ZVENNA_USERREACTION\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_USERREACTION, EQL_ZVENNA_USERREACTION)
KESTREL_HOLDERS(EQL_ZVENNA_USERREACTION)
