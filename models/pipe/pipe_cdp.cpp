#include "models/pipe/pipe_cdp.h"

#include "models/pipe/parts/pipe_assignments.h"

using kestrel::Phases;
using kestrel::pipe::EqualFractions;
using kestrel::pipe::InitialiseIndexSet;
using kestrel::pipe::PropertyModels;

namespace {

using Pipe = EQL_PIPE_CDP;

void GlobalDefaults(const kestrel::Assignments& assign, Pipe& m) {
    assign.Global(m.DELTA_T, 1);
    assign.Global(m.EPS, 2);
    assign.Global(m.GLOBALPDRIVEN, 3);
    assign.Global(m.GLOBALTIMESCALER, 4);
    assign.Global(m.P_MIN, 5);
    assign.Global(m.PI, 6);
    assign.Global(m.T_MAX, 7);
    assign.Global(m.T_MIN, 8);
    assign.Global(m.UCF1, 9);
    assign.Global(m.UCF12, 10);
    assign.Global(m.UCF13, 11);
    assign.Global(m.UCF15, 12);
    assign.Global(m.UCF3, 13);
    assign.Global(m.UCF6, 14);
}

// The inlet and outlet property models of the phase set, and the two pressure-drop elements.
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass) {
    const Phases now = kestrel::ChoosePhases(m.VALIDPHASES);
    InitialiseIndexSet(assign, m, m.EQL_PVAPI_SET1, PropertyModels(now, Phases::VaporOnly, 1), 15, pass);
    InitialiseIndexSet(assign, m, m.EQL_PVAPO_SET1, PropertyModels(now, Phases::VaporOnly, 1), 16, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQI_SET1, PropertyModels(now, Phases::LiquidOnly, 1), 17, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQO_SET1, PropertyModels(now, Phases::LiquidOnly, 1), 18, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2I_SET1, PropertyModels(now, Phases::VaporLiquid, 1), 19, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2O_SET1, PropertyModels(now, Phases::VaporLiquid, 1), 20, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3I_SET1, PropertyModels(now, Phases::VaporLiquidLiquid, 1), 21, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3O_SET1, PropertyModels(now, Phases::VaporLiquidLiquid, 1), 22, pass);
    InitialiseIndexSet(assign, m, m.EQL_PCALC_SET1, 2, 23, pass);
}

void Statements(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 24);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 25);
    assign(m.MTIME.SPEC(), EQL_SpecType_Initial, 26);
    assign(m.MTIME, 0.0, 27);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X_IN(c); }, comps, 28);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X1_IN(c); }, comps, 29);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X2_IN(c); }, comps, 30);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.Y_IN(c); }, comps, 31);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X_OUT(c); }, comps, 32);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X1_OUT(c); }, comps, 33);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.X2_OUT(c); }, comps, 34);
    EqualFractions(
        assign, [&](const char* c) -> auto& { return m.Y_OUT(c); }, comps, 35);
    assign(m.VEL_IN.LOWER(), 0, 36);
    assign(m.VEL.LOWER(), 0, 37);
    assign(m.Q, 0, 38);
    assign(m.QR.SPEC(), EQL_SpecType_Fixed, 39);
    assign(m.QR, 0, 40);
    assign(m.VCULM.SPEC(), EQL_SpecType_Initial, 41);
}

}  // namespace

// The conditional sets are given twice, before and after the statements.
int EQL_PIPE_CDP::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    GlobalDefaults(assign, *this);
    InitialiseIndexSets(assign, *this, 0);
    Statements(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_CDP, EQL_GENERICMODEL, "Model PIPE_CDP\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_CDP, EQL_PIPE_CDP)
KESTREL_HOLDERS(EQL_PIPE_CDP)
