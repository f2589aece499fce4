// The tank-reactor base's list helpers: the sums of "ZTANK" and of the heat streams' "Q", and the
// largest availability of the feeds and of the phases, at current values. Nothing in the library
// calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, MAX the largest value or the test of a position. The terms are the functions of
// reactorbase_lists.cpp, those both tank reactors have of parts/tank_reactor_lists.h.
#pragma once

#include "frame/model/list_members.h"

#define EQL_REACTORBASE_LIST_MEMBERS(ROW) \
    ROW(SUM, 149260312, TankFractions) \
    ROW(SUM, 149284792, HeatIn) \
    ROW(MAX, 149272024, LargestFeedAvailability) \
    ROW(MAX, 149275064, LargestPhaseAvailability)
