// The list helpers of the second free-radical global structure: the union of the names at positions 1 to
// the count of each category's name array, of the codes that "RXNARRAY" holds over "ALLREACTIONS",
// and of the names that "GELARRAY" holds over "ALLGELSET". The assignments give the categories'
// sets, "RXNSET" and "GELSET" their contents from them, the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of frglobal2_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRGLOBAL2_LIST_MEMBERS(ROW) \
    ROW(UNION, 108242848, Initiators) \
    ROW(UNION, 108239168, Agents) \
    ROW(UNION, 108240688, Inhibitors) \
    ROW(UNION, 108237448, CoInitiators) \
    ROW(UNION, 108234608, Monomers) \
    ROW(UNION, 108234808, Catalysts) \
    ROW(UNION, 108276848, Solvents) \
    ROW(UNION, 108274808, SwitchedOnCodes) \
    ROW(UNION, 108231768, SpecialMonomers) \
    ROW(UNION, 110774152, SwitchedOnGelCategories)
