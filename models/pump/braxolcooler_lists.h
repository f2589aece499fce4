// The cooler's list helpers: the sum of the generation rates "GEN" (in both true-component
// balances), the largest flow fraction of the feeds (the outlet's and the knock-out's "AVIN") and
// the sum of the incoming heat streams' duties, at current values. Nothing in the library calls them;
// a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, MAX the largest value or the test of a position. The terms are the functions of
// braxolcooler_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_BRAXOLCOOLER_LIST_MEMBERS(ROW) \
    ROW(SUM, 146969360, Generation) \
    ROW(MAX, 146970160, LargestFeedFraction) \
    ROW(SUM, 146973040, Generation) \
    ROW(MAX, 146971920, LargestFeedFraction) \
    ROW(SUM, 146981680, HeatIn)
