// The lumped pipe's list helpers (pipe_cdp2_lists.h): the terms, shared with the third version,
// then one line per member.
#include "models/pipe/pipe_cdp2_lists.h"

#include "models/pipe/parts/lumped_pipe_lists.h"
#include "models/pipe/pipe_cdp2.h"

using kestrel::pipe::InletParachorFlows;
using kestrel::pipe::InletSegmentFlows;
using kestrel::pipe::OutletParachorFlows;
using kestrel::pipe::OutletSegmentFlows;

#define KESTREL_LIST_OWNER EQL_PIPE_CDP2
EQL_PIPE_CDP2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
