/*
 * Gives a pipe model its default values and sizes the index sets of its property models and
 * pressure-drop elements. ExecuteAssignments0 drives the work: the base class's assignments come
 * first, then the globals, the index sets, the plain statements and the index sets again. The
 * steps share one Assignments object, built from the caller's level and source, and write straight
 * into the model's members.
 */
#include "models/pipe/pipe_cdp.h"

#include "frame/model/assignment_helpers.h"
#include "models/pipe/parts/pipe_assignments.h"

using kestrel::EqualFractions;
using kestrel::InitialiseIndexSet;
using kestrel::Phases;
using kestrel::PropertyModels;

namespace {

using Pipe = EQL_PIPE_CDP;

// The inlet and outlet property models of the phase set, and the two pressure-drop elements.
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass) {
    // Read afresh on each call, so the second pass follows the phase set as it stands then.
    const Phases now = kestrel::ChoosePhases(m.VALIDPHASES);
    // Inlet and outlet sets of a pair use the same condition and so stay the same size; a count of
    // 1 gives the range 1 to 1, one model at that end.
    InitialiseIndexSet(assign, m, m.EQL_PVAPI_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporOnly, 1)), 15, pass);
    InitialiseIndexSet(assign, m, m.EQL_PVAPO_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporOnly, 1)), 16, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQI_SET1, kestrel::Range(1, PropertyModels(now, Phases::LiquidOnly, 1)), 17, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQO_SET1, kestrel::Range(1, PropertyModels(now, Phases::LiquidOnly, 1)), 18, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2I_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquid, 1)), 19, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2O_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquid, 1)), 20, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3I_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquidLiquid, 1)), 21, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3O_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquidLiquid, 1)), 22, pass);
    // Unlike the sets above, this one does not depend on the phase set.
    InitialiseIndexSet(assign, m, m.EQL_PCALC_SET1, kestrel::Range(1, 2), 23, pass);
}

void Statements(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 24);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 25);
    assign(m.MTIME.SPEC(), EQL_SpecType_Initial, 26);
    assign(m.MTIME, 0.0, 27);
    // The phase compositions at both ends are filled whatever the phase set.
    EqualFractions(assign, m.X_IN, comps, 28);
    EqualFractions(assign, m.X1_IN, comps, 29);
    EqualFractions(assign, m.X2_IN, comps, 30);
    EqualFractions(assign, m.Y_IN, comps, 31);
    EqualFractions(assign, m.X_OUT, comps, 32);
    EqualFractions(assign, m.X1_OUT, comps, 33);
    EqualFractions(assign, m.X2_OUT, comps, 34);
    EqualFractions(assign, m.Y_OUT, comps, 35);
    assign(m.VEL_IN.LOWER(), 0, 36);
    assign(m.VEL.LOWER(), 0, 37);
    // Q gets only a value here, while QR is also given the Fixed specification.
    assign(m.Q, 0, 38);
    assign(m.QR.SPEC(), EQL_SpecType_Fixed, 39);
    assign(m.QR, 0, 40);
    assign(m.VCULM.SPEC(), EQL_SpecType_Initial, 41);
}

}  // namespace

// The conditional sets are given twice, before and after the statements.
int EQL_PIPE_CDP::ExecuteAssignments0(int level, int source, int status) {
    // The incoming status is overwritten: the base class's result is what the caller gets back.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Statements(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_CDP, EQL_GENERICMODEL, "Model PIPE_CDP\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_CDP, EQL_PIPE_CDP)
KESTREL_HOLDERS(EQL_PIPE_CDP)
