// The terms of the lumped pipes' list helpers over their polymer segments: the segment flows of an
// end, plain or weighted by the segments' parachor "PS", at their current values.
#pragma once

#include "frame/model/list_walk.h"

namespace kestrel::pipe {

// The segment flows `flows` weighted by the parachor, over "SEGMENTS".
template <class M, class Flows>
double ParachorFlows(M& m, Flows& flows) {
    return lists::Sum(m.SEGMENTS, [&](const char* s) { return flows(s).v().Real() * m.PS(s).v().Real(); });
}

// The segment flows `flows`, over "SEGMENTS".
template <class M, class Flows>
double SegmentFlows(M& m, Flows& flows) {
    return lists::Sum(m.SEGMENTS, flows);
}

// The four terms, each at one end; the iterator of the enclosing loop is not read.
template <class M>
double InletParachorFlows(M& m, EQL_StringSetIter&) {
    return ParachorFlows(m, m.SFLOWC_IN);
}
template <class M>
double InletSegmentFlows(M& m, EQL_StringSetIter&) {
    return SegmentFlows(m, m.SFLOWC_IN);
}
template <class M>
double OutletParachorFlows(M& m, EQL_StringSetIter&) {
    return ParachorFlows(m, m.SFLOWC_OUT);
}
template <class M>
double OutletSegmentFlows(M& m, EQL_StringSetIter&) {
    return SegmentFlows(m, m.SFLOWC_OUT);
}

}  // namespace kestrel::pipe
