// The thermosyphon reboiler's list helper: the generation over the components, as the true-component
// flow balance sums it, at current values. Nothing in the library calls it; a host or a stored model
// may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments. The term is a function of thermosyphon_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_THERMOSYPHON_LIST_MEMBERS(ROW) ROW(SUM, 147843328, Generation)
