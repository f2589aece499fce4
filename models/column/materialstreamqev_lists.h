// The column stream's list helpers: the mixture molar weight's weighted sum and the inlet's
// mole-fraction sum, and the mean molar weight and mole-fraction sum of the stream's own composition,
// at current values. Nothing in the library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term does not read. The
// terms are the functions of materialstreamqev_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_MATERIALSTREAMQEV_LIST_MEMBERS(ROW) \
    ROW(SUM, 240006248, InletMolarWeight) \
    ROW(SUM, 240007048, InletFractions) \
    ROW(SUM_S, 240008448, MeanMolarWeight) \
    ROW(SUM_S, 240008888, Fractions)
