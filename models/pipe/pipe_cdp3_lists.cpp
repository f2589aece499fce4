// The lumped pipe's list helpers (pipe_cdp3_lists.h): the generation term, then one line per member.
#include "models/pipe/pipe_cdp3_lists.h"

#include "models/pipe/parts/lumped_pipe_lists.h"
#include "models/pipe/pipe_cdp3.h"

using kestrel::pipe::InletParachorFlows;
using kestrel::pipe::InletSegmentFlows;
using kestrel::pipe::OutletParachorFlows;
using kestrel::pipe::OutletSegmentFlows;

namespace {

// The electrolyte generation rates over the pipe's components.
double GenerationRates(EQL_PIPE_CDP3& m) { return kestrel::lists::Sum(*m.ComponentList(), m.GEN); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_PIPE_CDP3
EQL_PIPE_CDP3_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
