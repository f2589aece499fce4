// The compression path's list helper: the sum of the interval heads at their current values, the
// value of the total head's list. Nothing in the library calls it; a host or a stored model may, by
// name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The term is a function
// of comprintegration_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_COMPRINTEGRATION_LIST_MEMBERS(ROW) ROW(SUM, 146200320, IntervalHeads)
