// The list helpers of the free-radical global structure: the union of the names at positions 1 to
// the count of each category's name array, of the codes that "RXNARRAY" holds over "ALLREACTIONS",
// and of the names that "GELARRAY" holds over "ALLGELSET". The assignments give the categories'
// sets, "RXNSET" and "GELSET" their contents from them, the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of parts/free_radical_lists.h, as frglobal_lists.cpp names them.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRGLOBAL_LIST_MEMBERS(ROW) \
    ROW(UNION, 105947992, Lists::Initiators) \
    ROW(UNION, 105948272, Lists::Agents) \
    ROW(UNION, 105939672, Lists::Inhibitors) \
    ROW(UNION, 105942192, Lists::CoInitiators) \
    ROW(UNION, 105934232, Lists::Monomers) \
    ROW(UNION, 105949632, Lists::Catalysts) \
    ROW(UNION, 105933192, Lists::Solvents) \
    ROW(UNION, 105909272, Lists::SwitchedOnCodes) \
    ROW(UNION, 105925712, Lists::SpecialMonomers) \
    ROW(UNION, 108245648, Lists::SwitchedOnGelCategories)
