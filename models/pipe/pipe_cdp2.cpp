// The lumped pipe, second version: its assignments. The equations are in pipe_cdp2_equations.cpp.
#include "models/pipe/pipe_cdp2.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/pipe/parts/pipe_assignments.h"
#include "models/pipe/parts/pipe_ends.h"
#include "models/pipe/pipe_cdp2_options.h"

using kestrel::Phases;
using namespace kestrel::expr;

namespace {

using Pipe = EQL_PIPE_CDP2;

// The inlet and outlet property models of the phase set, {1} or {}; both pressure-drop elements.
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass) {
    // Fills one set according to whether its phase set is the chosen one. With VaporLiquid chosen,
    // "EQL_PFLASH2I_SET1" and "EQL_PFLASH2O_SET1" become {1} and the other ten sets {}, so one
    // inlet and one outlet model exist.
    auto models = [&](EQL_INTEGERSET& set, Phases kind, int statement) {
        // The option is read again for each set and in each pass, so the second pass follows the
        // value left by the statements between them.
        const Phases now = kestrel::ChoosePhases(*m.VALIDPHASES);
        kestrel::InitialiseIndexSet(assign, m, set, EQL_IntSetValue(1, kestrel::PropertyModels(now, kind, 1)), statement, pass);
    };
    models(m.EQL_PVAPI_SET1, Phases::VaporOnly, 15);
    models(m.EQL_PVAPO_SET1, Phases::VaporOnly, 16);
    models(m.EQL_PLIQI_SET1, Phases::LiquidOnly, 17);
    models(m.EQL_PLIQO_SET1, Phases::LiquidOnly, 18);
    models(m.EQL_PLIQWI_SET1, Phases::LiquidFreeWater, 19);
    models(m.EQL_PLIQWO_SET1, Phases::LiquidFreeWater, 20);
    models(m.EQL_PFLASH2I_SET1, Phases::VaporLiquid, 21);
    models(m.EQL_PFLASH2O_SET1, Phases::VaporLiquid, 22);
    models(m.EQL_PFLASH2WI_SET1, Phases::VaporLiquidFreeWater, 23);
    models(m.EQL_PFLASH2WO_SET1, Phases::VaporLiquidFreeWater, 24);
    models(m.EQL_PFLASH3I_SET1, Phases::VaporLiquidLiquid, 25);
    models(m.EQL_PFLASH3O_SET1, Phases::VaporLiquidLiquid, 26);
    // This set does not depend on "VALIDPHASES": both pressure-drop elements exist for each phase
    // set.
    kestrel::InitialiseIndexSet(assign, m, m.EQL_PCALC_SET1, EQL_IntSetValue("1\":2\""), 27, pass);
}

// The last argument is the statement's number. Numbers run on from the index sets' 15 to 27 and
// continue at 62 in ExecuteAssignments0, so a new statement must not reuse one.
void Statements(const kestrel::Assignments& assign, Pipe& m) {
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 28);
    assign(m.POLYMERPROP, "No", 29);
    assign(m.PFREFFECT, "No", 30);
    assign(m.Q, 0, 31);
    // "QR" is given as a fixed specification with value 0, while "Q" above gets a value and no
    // specification here.
    assign(m.QR.SPEC(), EQL_SpecType_Fixed, 32);
    assign(m.QR, 0, 33);
    // Magnitudes cannot go below zero in either flow direction; the bounds of the signed
    // quantities are left to ForwardFlowBounds.
    assign(m.REYNO_ABS.LOWER(), 0.0, 34);
    assign(m.REYNO_IN_ABS.LOWER(), 0.0, 35);
    assign(m.TAU.UPPER(), 1e20, 36);
    // Initial with the value 0 makes the cumulative volume start the run from zero.
    assign(m.VCUM.SPEC(), EQL_SpecType_Initial, 37);
    assign(m.VCUM, 0.0, 38);
    assign(m.VEL_ABS.LOWER(), 0.0, 39);
    assign(m.VEL_IN_ABS.LOWER(), 0.0, 40);
    // Starting compositions share unity equally: with four components, 0.25 each.
    kestrel::EqualFractions(assign, m.X_IN, *m.ComponentList(), 41);
    kestrel::EqualFractions(assign, m.X1_IN, *m.ComponentList(), 42);
    kestrel::EqualFractions(assign, m.X2_IN, *m.ComponentList(), 43);
    kestrel::EqualFractions(assign, m.Y_IN, *m.ComponentList(), 44);
    kestrel::EqualFractions(assign, m.X_OUT, *m.ComponentList(), 45);
    kestrel::EqualFractions(assign, m.X1_OUT, *m.ComponentList(), 46);
    kestrel::EqualFractions(assign, m.X2_OUT, *m.ComponentList(), 47);
    kestrel::EqualFractions(assign, m.Y_OUT, *m.ComponentList(), 48);
    kestrel::EqualFractions(assign, m.ZDELAY, *m.ComponentList(), 49);
    kestrel::EqualFractions(assign, m.Z_IN, *m.ComponentList(), 50);
    kestrel::EqualFractions(assign, m.Z_OUT, *m.ComponentList(), 51);
    // Designated initialisers must follow the field order of the struct, so these numbers cannot
    // be regrouped freely.
    kestrel::pipe::EndDefaults(assign, kestrel::pipe::PipeEnds::Of(m), *m.ComponentList(),
                               {.inZ = 52,
                                .inAV = 53,
                                .inSLIP = 54,
                                .inZREV = 55,
                                .inAVREV = 56,
                                .outZ = 57,
                                .outAV = 58,
                                .outSLIP = 59,
                                .outZREV = 60,
                                .outAVREV = 61});
}

}  // namespace

// The index sets are given twice: before the statements, from the options as they stand, and after
// them.
int EQL_PIPE_CDP2::ExecuteAssignments0(int level, int source, int status) {
    // The base class runs first, one level lower, and its result replaces the incoming status and
    // is what this method returns.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    // The globals come first because "TIMESCALER" is set from "GLOBALTIMESCALER" in Statements.
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Statements(assign, *this);
    kestrel::pipe::ForwardFlowBounds(assign, *this, OUT_P_F, IN_F_F,
                                     {.outletFlow = 62, .inletFlow = 63, .FVOL = 64, .REYNO = 65, .REYNO_IN = 66, .VEL = 67, .VEL_IN = 68});
    kestrel::pipe::PolymerSets(assign, *this, {.polymer = 69, .segments = 70, .parachor = 71});
    kestrel::pipe::PolymerPropertyModels(
        assign, *this,
        {.liquid = {.inletOption = 72, .inletSegments = 73, .outletOption = 74, .outletSegments = 75},
         .liquidFreeWater = {.inletOption = 76, .inletSegments = 77, .outletOption = 78, .outletSegments = 79},
         .vapourLiquid = {.inletOption = 80, .inletSegments = 81, .outletOption = 82, .outletSegments = 83},
         .vapourLiquidFreeWater = {.inletOption = 84, .inletSegments = 85, .outletOption = 86, .outletSegments = 87},
         .vapourLiquidLiquid = {.inletOption = 88, .inletSegments = 89, .outletOption = 90, .outletSegments = 91}});
    // The second pass repeats statements 15 to 27 under the same numbers, now that the other
    // assignments have run.
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_CDP2, EQL_GENERICMODEL, "Model PIPE_CDP2\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_CDP2, EQL_PIPE_CDP2)
KESTREL_HOLDERS(EQL_PIPE_CDP2)
