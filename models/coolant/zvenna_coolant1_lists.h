// The distributed coolant's list helper: the sum of the mole fractions "Z"(c, i) over the components
// at the node i the iterator stands on, walked in the list's order from 0.0. No code of the library
// calls it (the equations hand the sum to the host as a list).
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The term is the function
// of zvenna_coolant1_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ZVENNA_COOLANT1_LIST_MEMBERS(ROW) ROW(SUM_I, 149912904, MoleFractionsAt)
