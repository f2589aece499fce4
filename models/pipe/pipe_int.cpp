/*
 * Gives a pipe model its default assignments and the index sets that size its arrays, and
 * registers the model type with the framework. ExecuteAssignments0 drives it: the base model's
 * assignments run first, then the globals, then the property-model sets, then the pipe's own
 * statements, and last the same sets again. All steps work in place on the members of one pipe,
 * and they are tied together by "NPTS", which the statements may change between the two rounds of
 * sets. The point sets must be assigned before the loops that walk them, so the order inside
 * Statements matters too.
 */
#include "models/pipe/pipe_int.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "models/pipe/parts/pipe_assignments.h"
#include "models/pipe/pipe_int_options.h"

using kestrel::EqualFractions;
using kestrel::InitialiseIndexSet;
using kestrel::Phases;
using kestrel::PropertyModels;
using kestrel::Range;
using kestrel::pipe::PipeIntOptions;
using namespace kestrel::expr;

namespace {

using Pipe = EQL_PIPE_INT;

// The least is 2 because point 0 is not counted in "NPTS": with 2 the pipe has point 0 as inlet,
// point 1 as its single element and point 2 as outlet. Both readers of the count pass this same
// text.
constexpr const char* kPipeIntPoints = "the pipe needs at least 2 points (NPTS): the inlet point, one element and the outlet point";

// The inlet point's property model (element 1) and the per-point ones (1..NPTS) of the phase set,
// from "NPTS" as it stands: no more than a set of the host holds beside point 0 (the least is read
// after the statements, which give it).
void InitialiseIndexSets(const kestrel::Assignments& assign, Pipe& m, int pass) {
    const Phases now = kestrel::ChoosePhases(m.VALIDPHASES);
    // No lower bound is asked for here, unlike in Points: on pass 0 the statement that gives
    // "NPTS" its 10 has not run yet, so a smaller count is no error at this stage. On pass 1
    // Points has already applied the least of 2 within Statements.
    const int n = kestrel::CountWithin(m.NPTS, kestrel::kNoLowerBound, 1, kPipeIntPoints);
    // The inlet sets take a count of 1, so they depend on "VALIDPHASES" alone and not on "NPTS".
    // The number before the pass (22 to 29) belongs to the set and is the same in both passes;
    // pass tells the two rounds apart.
    InitialiseIndexSet(assign, m, m.EQL_PVAPI_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporOnly, 1)), 22, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQI_SET1, kestrel::Range(1, PropertyModels(now, Phases::LiquidOnly, 1)), 23, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2I_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquid, 1)), 24, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3I_SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquidLiquid, 1)), 25, pass);
    // From here the count is n. With "NPTS" at 10 the set of the chosen phase case runs 1..10, a
    // model for each point after the inlet; point 0 is served by the inlet sets above, which is
    // why these ranges start at 1.
    InitialiseIndexSet(assign, m, m.EQL_PVAP__SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporOnly, n)), 26, pass);
    InitialiseIndexSet(assign, m, m.EQL_PLIQ__SET1, kestrel::Range(1, PropertyModels(now, Phases::LiquidOnly, n)), 27, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH2__SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquid, n)), 28, pass);
    InitialiseIndexSet(assign, m, m.EQL_PFLASH3__SET1, kestrel::Range(1, PropertyModels(now, Phases::VaporLiquidLiquid, n)), 29, pass);
}

// Runs the pipe's own statements in a fixed order. Later ones read what earlier ones left: n comes
// from "NPTS", the loops walk "NPOINTS", and the last test reads "PDRIVEN". The closing number of
// each call follows on from the sets' 22 to 29, and a loop uses one number for all its elements.
void Statements(const kestrel::Assignments& assign, Pipe& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.TIMESCALER, (*m.GLOBALTIMESCALER).Real(), 30);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 31);
    assign(m.UOM, 1, 32);
    assign(m.NPTS.VALUE(), 10, 33);
    // Read back from the member instead of taken as 10, so the sets below follow whatever value
    // "NPTS" holds after its statement. It has to stay after that statement and before the two
    // ranges.
    const int n = kestrel::pipe::Points(m);
    // With n = 10 this gives 1..10, and "NRANGE" gives 0..10, 11 points. The loops below iterate
    // over this set, so they must come after it.
    assign(m.NPOINTS, Range(1, n), 34);
    assign(m.NRANGE, Range(0, n), 35);
    EqualFractions(assign, m.Z_IN, comps, 36);
    EqualFractions(assign, m.X_IN, comps, 37);
    EqualFractions(assign, m.X1_IN, comps, 38);
    EqualFractions(assign, m.X2_IN, comps, 39);
    EqualFractions(assign, m.Y_IN, comps, 40);
    // The lambda returns a reference, so the fractions are written to the pipe's own element and
    // not to a copy. It fixes the point i and leaves the component name as the only key, which
    // lets a two-key array pass where the inlet arrays above are passed directly.
    for (int i : Each(m.NPOINTS))
        EqualFractions(
            assign, [&](const char* c) -> auto& { return m.Z_(i, c); }, comps, 41);
    // Spec type and value are separate statements (42 and 43), each with its own walk over points
    // and components, so all spec types are dealt with before the first value. With 10 points and
    // 3 components, each walk makes 30 assignments.
    for (int i : Each(m.NPOINTS))
        for (const char* c : Each(comps)) assign(m.MC_(i, c).SPEC(), EQL_SpecType_RateInitial, 42);
    for (int i : Each(m.NPOINTS))
        for (const char* c : Each(comps)) assign(m.MC_(i, c), 0, 43);
    for (int i : Each(m.NPOINTS)) assign(m.E_(i).SPEC(), EQL_SpecType_RateInitial, 44);
    for (int i : Each(m.NPOINTS)) assign(m.E_(i), 0, 45);
    for (int i : Each(m.NPOINTS))
        EqualFractions(
            assign, [&](const char* c) -> auto& { return m.X_(i, c); }, comps, 46);
    for (int i : Each(m.NPOINTS))
        EqualFractions(
            assign, [&](const char* c) -> auto& { return m.X1_(i, c); }, comps, 47);
    for (int i : Each(m.NPOINTS))
        EqualFractions(
            assign, [&](const char* c) -> auto& { return m.X2_(i, c); }, comps, 48);
    for (int i : Each(m.NPOINTS))
        EqualFractions(
            assign, [&](const char* c) -> auto& { return m.Y_(i, c); }, comps, 49);
    for (int i : Each(m.NPOINTS)) assign(m.QR_(i).SPEC(), EQL_SpecType_Fixed, 50);
    // "QR_" runs over "NPOINTS", which has no point 0, so the inlet duty is a scalar of its own
    // and needs its own statement. Unlike "QR_", it is also given a value here.
    assign(m.QINR.SPEC(), EQL_SpecType_Fixed, 51);
    assign(m.QINR.VALUE(), 0.0, 52);
    // Tests the pipe's own "PDRIVEN", as statement 31 left it, and not the global it was taken
    // from. When it is false, the spec type of "P_DROPIN" is not touched here.
    if (m.PDRIVEN.Logical()) assign(m.P_DROPIN.SPEC(), EQL_SpecType_Fixed, 53);
}

}  // namespace

// The checked count for code that needs a complete pipe: at least 2, and 1 place kept free because
// "NRANGE" holds n + 1 members. Call it once "NPTS" has its value; it reads the member afresh each
// time and stores nothing.
int kestrel::pipe::Points(EQL_PIPE_INT& m) { return CountWithin(m.NPTS, 2, 1, kPipeIntPoints); }

// The conditional sets are given twice: before the statements, from the options as they stand, and
// after them, from the "NPTS" they leave.
int EQL_PIPE_INT::ExecuteAssignments0(int level, int source, int status) {
    // The incoming status is overwritten, and the base model's result is what the caller gets
    // back; nothing below changes it. The base runs one level lower than this class's own
    // assignments.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Statements(assign, *this);
    // Needed because Statements may have moved "NPTS". If it stood at 4 before and is 10 now, the
    // per-point ranges of pass 0 were built from 4 and these are built from 10. "VALIDPHASES" is
    // not assigned in Statements.
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

// The class and base named here must match the class declaration in the header, and the base is
// also the one whose ExecuteAssignments is called above. The tab in the text parts the model name
// from its version.
KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_INT, EQL_GENERICMODEL, "Model PIPE_INT\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_INT, EQL_PIPE_INT)
KESTREL_HOLDERS(EQL_PIPE_INT)
