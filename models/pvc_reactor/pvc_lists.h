// The list helpers of the suspension PVC reactor: the distinct names given at the positions 1 to the
// count of each species list (initiators, agents, inhibitors, monomers, the database initiators) and
// the distinct points of the distribution grid while the distribution is on. The assignments give
// "INISET", "AGSET", "INHSET", "MONSET", "INITIATORSET" (the empty name taken out) and "RSET" their
// contents from them.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are those of
// pvc_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PVC_LIST_MEMBERS(ROW) \
    ROW(UNION, 233945912, Initiators) \
    ROW(UNION, 233947232, Agents) \
    ROW(UNION, 233948552, Inhibitors) \
    ROW(UNION, 233949872, Monomers) \
    ROW(UNION, 233986952, GridPoints) \
    ROW(UNION, 234241744, DatabaseInitiators)
