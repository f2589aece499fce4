// The list helpers of the Ziegler-Natta global structure: the union of the names at positions 1 to
// the count of each category's name array, and the union of the codes that "RXNARRAY" holds
// over "ALLZNREACTIONS". The assignments give the categories' sets and "RXNSET" their contents from them,
// the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of znglobal_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_ZNGLOBAL_LIST_MEMBERS(ROW) \
    ROW(UNION, 110767472, Catalysts) \
    ROW(UNION, 110766032, CoCatalysts) \
    ROW(UNION, 110764352, Monomers) \
    ROW(UNION, 110762512, Hydrogens) \
    ROW(UNION, 110760312, Poisons) \
    ROW(UNION, 110803992, PreCatalysts) \
    ROW(UNION, 110797352, Solvents) \
    ROW(UNION, 110791832, Agents) \
    ROW(UNION, 110787672, Donors) \
    ROW(UNION, 110784352, Byproducts) \
    ROW(UNION, 110666488, SwitchedOnCodes)
