// The list helpers of the two inlet mixers, with the same meanings in the same order: over the feeds
// of "IN_F", the total flow, the component flow and the sum of the component's fractions (at the
// component of an enclosing loop), the enthalpy flow, the sum of the enthalpies, and the lowest feed
// pressure, at current values. Nothing in the library calls them; a host or a stored model may, by
// name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term reads, MIN the
// lowest value or the test of a position. The terms are the functions of mixer_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_INLETMIXERFWD_LIST_MEMBERS(ROW) \
    ROW(SUM, 145052120, FeedFlow) \
    ROW(SUM_S, 144585056, FeedComponentFlow) \
    ROW(SUM_S, 145053080, FeedFractions) \
    ROW(SUM, 144586336, FeedEnthalpyFlow) \
    ROW(SUM, 145053976, FeedEnthalpies) \
    ROW(MIN, 145054328, LowestFeedPressure)

#define EQL_INLETMIXER_LIST_MEMBERS(ROW) \
    ROW(SUM, 145048984, FeedFlow) \
    ROW(SUM_S, 144581856, FeedComponentFlow) \
    ROW(SUM_S, 145049944, FeedFractions) \
    ROW(SUM, 144583176, FeedEnthalpyFlow) \
    ROW(SUM, 145050840, FeedEnthalpies) \
    ROW(MIN, 145051320, LowestFeedPressure)
