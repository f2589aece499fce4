// The list helpers of the tee mixer: the standard liquid volume and the mole fractions of the
// mixture, the per-site moments of the polymer, and the union of the distribution's sampling points.
// Nothing in the library calls the sums; a host or a stored model may, by name. The union gives
// "RSET" its points in the assignments.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of teemixer_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_TEEMIXER_LIST_MEMBERS(ROW) \
    ROW(SUM, 261496936, StandardLiquidVolume) \
    ROW(SUM, 261497296, MoleFractions) \
    ROW(SUM, 261460312, SiteZerothMoments) \
    ROW(SUM_S, 261460632, SiteSegmentFlows) \
    ROW(SUM, 261460952, SiteSecondMoments) \
    ROW(UNION, 231894976, SamplingPoints)
