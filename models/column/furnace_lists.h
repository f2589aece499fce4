// The feed furnace's list helpers over the feeds s of "IN_F", at current values: the total flow,
// the flow of component c, the enthalpy flow with "EPS" added to every flow, and the highest
// pressure. Nothing in the library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term may read (the first
// does not), MAX the highest value or the test of a position. The terms are the functions of
// furnace_lists.cpp; members of one term are the same list expression met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FURNACE_LIST_MEMBERS(ROW) \
    ROW(SUM_S, 145481328, FeedFlowAt) \
    ROW(SUM_S, 145481768, FeedComponentFlow) \
    ROW(SUM, 146204064, FeedFlow) \
    ROW(SUM, 145483688, FeedEnthalpyFlow) \
    ROW(SUM, 146205600, FeedFlow) \
    ROW(SUM, 146205952, FeedFlow) \
    ROW(SUM, 146210048, FeedFlow) \
    ROW(MAX, 146210208, HighestFeedPressure)
