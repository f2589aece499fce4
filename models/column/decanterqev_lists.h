// The decanter's list helpers at current values: the component holdups' sum; per component (the
// iterator's), the overflows' and the draws' component flows of each liquid and the feeds' component
// flow; the overflows', the draws' and the feeds' enthalpy flows. Nothing in the library calls them;
// a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term reads. The terms are
// the functions of decanterqev_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_DECANTERQEV_LIST_MEMBERS(ROW) \
    ROW(SUM, 147643016, ComponentHoldups) \
    ROW(SUM_S, 147181784, Liquid1OverflowComponent) \
    ROW(SUM_S, 147182304, Liquid2OverflowComponent) \
    ROW(SUM_S, 147183264, Liquid2DrawComponent) \
    ROW(SUM_S, 147183904, Liquid1DrawComponent) \
    ROW(SUM_S, 147184904, FeedComponent) \
    ROW(SUM, 147185984, Liquid1OverflowEnthalpy) \
    ROW(SUM, 147186424, Liquid2OverflowEnthalpy) \
    ROW(SUM, 147708024, Liquid2DrawEnthalpy) \
    ROW(SUM, 147708584, Liquid1DrawEnthalpy) \
    ROW(SUM, 147709504, FeedEnthalpy)
