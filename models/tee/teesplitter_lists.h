// The list helpers of the tee splitter: the split fractions over the two products, the standard
// liquid volume and the mole fractions of the mixture, the per-site moments of the polymer, and the
// union of the distribution's sampling points. Nothing in the library calls the sums; a host or a
// stored model may, by name. The union gives "RSET" its points in the assignments.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h); the terms are the
// functions of teesplitter_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_TEESPLITTER_LIST_MEMBERS(ROW) \
    ROW(SUM, 261477720, SplitFractions) \
    ROW(SUM, 261478072, SplitFractions) \
    ROW(SUM, 261478744, SplitFractions) \
    ROW(SUM, 261517576, StandardLiquidVolume) \
    ROW(SUM, 261517936, MoleFractions) \
    ROW(SUM, 261518496, StandardLiquidVolume) \
    ROW(SUM, 261518856, MoleFractions) \
    ROW(SUM, 261806104, SiteZerothMoments) \
    ROW(SUM_S, 261806424, SiteSegmentFlows) \
    ROW(SUM, 261806744, SiteSecondMoments) \
    ROW(UNION, 232477768, SamplingPoints)
