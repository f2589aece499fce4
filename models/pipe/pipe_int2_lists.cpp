// The distributed pipe's (second version) list helpers (pipe_int2_lists.h): the terms, then one line
// per member.
#include "models/pipe/pipe_int2_lists.h"

#include "frame/model/list_walk.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_int2.h"

namespace {

using Pipe = EQL_PIPE_INT2;

// The iterator supplies only the point index, while the lambda runs over the whole component list
// and returns a reference to each variable, not a copy.
double PointFractions(Pipe& m, EQL_IntegerSetIter& i) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.Z_(i.Integer(), c); });
}

double PointHoldups(Pipe& m, EQL_IntegerSetIter& i) {
    return kestrel::lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.MC_(i.Integer(), c); });
}

// The increments of `drops` over the points first..last, with last counted back from "NPTS".
template <class Increments>
double Drops(Pipe& m, Increments& drops, int first, int beforeOutlet) {
    // Both ends are included: with "NPTS" at 5, first 0 and beforeOutlet 1 cover points 0..4, and
    // first 1 and beforeOutlet 0 cover 1..5.
    return kestrel::lists::Sum(kestrel::expr::Integers(kestrel::Range(first, (*m.NPTS).Integer() - beforeOutlet)), drops);
}

// This term and the next two each serve two rows of the member list, so a change to one alters
// both members.
double AccelerationToLastElement(Pipe& m) { return Drops(m, m.DP_ACC_, 0, 1); }
double FrictionToLastElement(Pipe& m) { return Drops(m, m.DP_FR_, 0, 1); }
double ElevationToLastElement(Pipe& m) { return Drops(m, m.DP_ELV_, 0, 1); }
double AccelerationToOutlet(Pipe& m) { return Drops(m, m.DP_ACC_, 0, 0); }
double FrictionToOutlet(Pipe& m) { return Drops(m, m.DP_FR_, 0, 0); }
double ElevationToOutlet(Pipe& m) { return Drops(m, m.DP_ELV_, 0, 0); }
// Leaves out both end points: with "NPTS" at 5 it adds points 1..4, and with 1 the range is empty.
double AccelerationOverElements(Pipe& m) { return Drops(m, m.DP_ACC_, 1, 1); }
double FrictionOverElements(Pipe& m) { return Drops(m, m.DP_FR_, 1, 1); }
double ElevationOverElements(Pipe& m) { return Drops(m, m.DP_ELV_, 1, 1); }
double AccelerationAfterInlet(Pipe& m) { return Drops(m, m.DP_ACC_, 1, 0); }
double FrictionAfterInlet(Pipe& m) { return Drops(m, m.DP_FR_, 1, 0); }
double ElevationAfterInlet(Pipe& m) { return Drops(m, m.DP_ELV_, 1, 0); }

// The segment flows of point i weighted by the parachor, and plain, over "SEGMENTS".
double PointParachorFlows(Pipe& m, EQL_IntegerSetIter& i, EQL_StringSetIter&) {
    // The product is a plain number, so the lambda reads both values itself and returns by value.
    // Segment flows 2 and 3 with parachors 10 and 20 give 80, where PointSegmentFlows gives 5.
    return kestrel::lists::Sum(m.SEGMENTS, [&](const char* s) { return m.SFLOWC_(i.Integer(), s).v().Real() * m.PS(s).v().Real(); });
}

double PointSegmentFlows(Pipe& m, EQL_IntegerSetIter& i, EQL_StringSetIter&) {
    return kestrel::lists::Sum(
        m.SEGMENTS, [&](const char* s) -> auto& { return m.SFLOWC_(i.Integer(), s); });
}

}  // namespace

// Must be defined before the list is expanded, and the expansion must stay in this file below the
// terms, which have internal linkage.
#define KESTREL_LIST_OWNER EQL_PIPE_INT2
EQL_PIPE_INT2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
