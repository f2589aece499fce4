// The user-routine kinetics' list helpers: the sum of "RATE", the heats of reaction j from "HV" and
// "HL", and the duty over the reactions, at current values. Nothing in the library calls them; a
// host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_I a sum inside a loop over the reactions whose current reaction j the term may read
// (the first does not). The terms are the functions of userreaction_lists.cpp and
// parts/rate_lists.h.
#pragma once

#include "frame/model/list_members.h"

#define EQL_USERREACTION_LIST_MEMBERS(ROW) \
    ROW(SUM_I, 145550296, Rates) \
    ROW(SUM_I, 145458608, VapourHeatOfReaction) \
    ROW(SUM_I, 145459208, LiquidHeatOfReaction) \
    ROW(SUM, 145459848, Duty)
