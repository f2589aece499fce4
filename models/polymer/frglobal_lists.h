// The list helpers of the free-radical global structure: the union of the names at positions 1 to
// the count of each category's name array, of the codes that "RXNARRAY" holds over "ALLREACTIONS",
// and of the names that "GELARRAY" holds over "ALLGELSET". The assignments give the categories'
// sets, "RXNSET" and "GELSET" their contents from them, the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of frglobal_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRGLOBAL_LIST_MEMBERS(ROW) \
    ROW(UNION, 105947992, Initiators) \
    ROW(UNION, 105948272, Agents) \
    ROW(UNION, 105939672, Inhibitors) \
    ROW(UNION, 105942192, CoInitiators) \
    ROW(UNION, 105934232, Monomers) \
    ROW(UNION, 105949632, Catalysts) \
    ROW(UNION, 105933192, Solvents) \
    ROW(UNION, 105909272, SwitchedOnCodes) \
    ROW(UNION, 105925712, SpecialMonomers) \
    ROW(UNION, 108245648, SwitchedOnGelCategories)
