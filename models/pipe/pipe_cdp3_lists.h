// The lumped pipe's list helpers: the sum of the electrolyte generation rates over the components,
// and the parachor-weighted and plain sums of the polymer segment flows at the inlet and the outlet,
// at their current values. The segment sums take the iterator of the loop that encloses their list
// and read only "SEGMENTS" and their own members. Nothing in the library calls them; a host or a
// stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The terms are functions
// of pipe_cdp3_lists.cpp and of parts/lumped_pipe_lists.h.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PIPE_CDP3_LIST_MEMBERS(ROW) \
    ROW(SUM, 236714256, GenerationRates) \
    ROW(SUM_S, 236525960, InletParachorFlows) \
    ROW(SUM_S, 236526320, InletSegmentFlows) \
    ROW(SUM_S, 236527520, OutletParachorFlows) \
    ROW(SUM_S, 236527880, OutletSegmentFlows) \
    ROW(SUM_S, 236529160, InletParachorFlows) \
    ROW(SUM_S, 236529520, InletSegmentFlows) \
    ROW(SUM_S, 236530720, OutletParachorFlows) \
    ROW(SUM_S, 236531080, OutletSegmentFlows)
