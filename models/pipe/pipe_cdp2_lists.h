// The lumped pipe's list helpers: the parachor-weighted and plain sums of the polymer segment flows
// at the inlet and the outlet, at their current values. Each takes the iterator of the loop that
// encloses its list and reads only "SEGMENTS" and its own members. Nothing in the library calls
// them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The terms are functions
// of pipe_cdp2_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PIPE_CDP2_LIST_MEMBERS(ROW) \
    ROW(SUM_S, 236489160, InletParachorFlows) \
    ROW(SUM_S, 236489520, InletSegmentFlows) \
    ROW(SUM_S, 236490720, OutletParachorFlows) \
    ROW(SUM_S, 236491080, OutletSegmentFlows) \
    ROW(SUM_S, 236492360, InletParachorFlows) \
    ROW(SUM_S, 236492720, InletSegmentFlows) \
    ROW(SUM_S, 236493920, OutletParachorFlows) \
    ROW(SUM_S, 236494280, OutletSegmentFlows)
