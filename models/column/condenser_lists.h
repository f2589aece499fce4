// The external condenser's list helpers: the feeds' flow, the generation, the feeds' component and
// enthalpy flows, and the heat streams' flow as the balances, the duty laws and the heat ports sum
// them, computed from the current values of the condenser's members. Nothing in the library calls
// them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term may read. The terms
// are the functions of condenser_lists.cpp; members of one term are the same list expression met in
// several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_CONDENSER_LIST_MEMBERS(ROW) \
    ROW(SUM, 146995056, FeedFlow) \
    ROW(SUM, 146995280, FeedFlow) \
    ROW(SUM, 146995504, Generation) \
    ROW(SUM_S, 147129424, FeedComponentFlow) \
    ROW(SUM_S, 147130944, FeedComponentFlow) \
    ROW(SUM, 147133384, FeedEnthalpyFlow) \
    ROW(SUM, 147000048, HeatIn) \
    ROW(SUM, 147000784, HeatIn) \
    ROW(SUM, 147002448, HeatIn) \
    ROW(SUM, 147003632, HeatIn)
