// The reflux drum's list helper: the sum of the component holdups at their current values. Nothing in
// the library calls it; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments. The term is a function of refluxdrum_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_REFLUXDRUM_LIST_MEMBERS(ROW) ROW(SUM, 154359056, ComponentHoldups)
