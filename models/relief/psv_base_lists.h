// The list helpers of the relief device: sums of the purge composition and of the generation rates
// over the component list, the product port's per-site moments of the polymer, and the union of the
// distribution's sampling points. Nothing in the library calls the sums; a host or a stored model
// may, by name. The union gives "RSET" its points in the assignments.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of psv_base_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PSV_BASE_LIST_MEMBERS(ROW) \
    ROW(SUM, 149075544, PurgeFractions) \
    ROW(SUM, 149075832, Generation) \
    ROW(SUM, 149082328, TrueGeneration) \
    ROW(SUM, 149094808, MethodGeneration) \
    ROW(SUM, 149098616, MethodGeneration) \
    ROW(SUM, 149102936, MethodGeneration) \
    ROW(SUM, 149105752, MethodGeneration) \
    ROW(SUM, 149256120, SiteZerothMoments) \
    ROW(SUM_S, 149256440, SiteSegmentFlows) \
    ROW(SUM, 149256760, SiteSecondMoments) \
    ROW(UNION, 171979992, SamplingPoints)
