// The volume fit's list helpers: the sums of the three points' generation rates over the component
// list at their current values, the values of the lists in the true-flow balances of the points.
// Nothing in the library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of psv_specvolc_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PSV_SPECVOLC_LIST_MEMBERS(ROW) \
    ROW(SUM, 148280824, Point1Generation) \
    ROW(SUM, 148281688, Point2Generation) \
    ROW(SUM, 148282552, Point3Generation)
