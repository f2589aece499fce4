// The lumped pipe's list helpers (pipe_cdp2_lists.h): the terms, then one line per member.
#include "models/pipe/pipe_cdp2_lists.h"

#include "frame/model/list_walk.h"
#include "models/pipe/pipe_cdp2.h"

namespace {

// The segment flows weighted by the parachor, over "SEGMENTS".
template <class Flows>
double ParachorFlows(EQL_PIPE_CDP2& m, Flows& flows) {
    return kestrel::lists::Sum(m.SEGMENTS, [&](const char* s) { return flows(s).v().Real() * m.PS(s).v().Real(); });
}

template <class Flows>
double SegmentFlows(EQL_PIPE_CDP2& m, Flows& flows) {
    return kestrel::lists::Sum(
        m.SEGMENTS, [&](const char* s) -> auto& { return flows(s); });
}

double InletParachorFlows(EQL_PIPE_CDP2& m, EQL_StringSetIter&) { return ParachorFlows(m, m.SFLOWC_IN); }
double InletSegmentFlows(EQL_PIPE_CDP2& m, EQL_StringSetIter&) { return SegmentFlows(m, m.SFLOWC_IN); }
double OutletParachorFlows(EQL_PIPE_CDP2& m, EQL_StringSetIter&) { return ParachorFlows(m, m.SFLOWC_OUT); }
double OutletSegmentFlows(EQL_PIPE_CDP2& m, EQL_StringSetIter&) { return SegmentFlows(m, m.SFLOWC_OUT); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_PIPE_CDP2
EQL_PIPE_CDP2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
