// The revised domain's list helpers, called by its assignment pass only: the node intervals of the
// sections before section k, the inner points of the elements of section k, the union of the section
// interiors, and the node intervals of all sections (two members, one for "INTERIOR" and one for
// "ENDNODE"). A sum walks its range in ascending order from 0.0. A union builds its result in one
// set per member, shared by every domain: each call clears and refills it, and the caller copies it
// into an assignment value at once.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The terms are the
// functions of domainrev_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_DOMAINREV_LIST_MEMBERS(ROW) \
    ROW(SUM_I, 104901992, IntervalsBefore) \
    ROW(UNION_I, 104926672, InnerPointsOf) \
    ROW(UNION, 104911632, SectionInteriors) \
    ROW(SUM, 104912512, AllIntervals) \
    ROW(SUM, 104914232, AllIntervals)
