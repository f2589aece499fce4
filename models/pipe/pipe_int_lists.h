// The distributed pipe's list helpers: the sums of the mole fractions and of the component holdups
// of a point, at their current values, for point 1 and for the point an iterator stands on. Nothing in
// the library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_I a sum at the point of an integer-set iterator. The terms are functions of
// pipe_int_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PIPE_INT_LIST_MEMBERS(ROW) \
    ROW(SUM, 237702720, FirstPointFractions) \
    ROW(SUM_I, 237703264, PointFractions) \
    ROW(SUM, 237703872, FirstPointHoldups) \
    ROW(SUM_I, 237704480, PointHoldups)
