// The list helpers of the PVC free-radical kinetics holder: the union of the codes that "RXNARRAY"
// holds over "ALLREACTIONS", and of the names that "GELARRAY" holds over "ALLGELSET". The assignments
// give "RXNSET" and "GELSET" their contents from them, the empty name taken out.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are those of
// the free-radical structures (parts/free_radical_lists.h), as pvc_freeradical_lists.cpp names them.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PVC_FREERADICAL_LIST_MEMBERS(ROW) \
    ROW(UNION, 186558000, Lists::SwitchedOnCodes) \
    ROW(UNION, 187380104, Lists::SwitchedOnGelCategories)
