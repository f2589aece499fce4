// The list helpers of the second free-radical global structure: the union of the names at positions 1 to
// the count of each category's name array, of the codes that "RXNARRAY" holds over "ALLREACTIONS",
// and of the names that "GELARRAY" holds over "ALLGELSET". The assignments give the categories'
// sets, "RXNSET" and "GELSET" their contents from them, the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of parts/free_radical_lists.h, as frglobal2_lists.cpp names them.
#pragma once

#include "frame/model/list_members.h"

#define EQL_FRGLOBAL2_LIST_MEMBERS(ROW) \
    ROW(UNION, 108242848, Lists::Initiators) \
    ROW(UNION, 108239168, Lists::Agents) \
    ROW(UNION, 108240688, Lists::Inhibitors) \
    ROW(UNION, 108237448, Lists::CoInitiators) \
    ROW(UNION, 108234608, Lists::Monomers) \
    ROW(UNION, 108234808, Lists::Catalysts) \
    ROW(UNION, 108276848, Lists::Solvents) \
    ROW(UNION, 108274808, Lists::SwitchedOnCodes) \
    ROW(UNION, 108231768, Lists::SpecialMonomers) \
    ROW(UNION, 110774152, Lists::SwitchedOnGelCategories)
