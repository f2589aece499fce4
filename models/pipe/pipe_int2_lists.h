// The distributed pipe's (second version) list helpers, at the current values of their members: the
// sums of the mole fractions and of the component holdups of the point an iterator stands on; the
// sums of the acceleration, friction and elevation drop increments over points first..last, each
// range built from "NPTS" on every call (an empty range sums to 0); and the parachor-weighted and
// plain sums of the segment flows of a point, whatever segment iterator is passed. Nothing in the
// library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h). The terms are functions
// of pipe_int2_lists.cpp.
#pragma once

#include "frame/model/list_members.h"

#define EQL_PIPE_INT2_LIST_MEMBERS(ROW) \
    ROW(SUM_I, 236995000, PointFractions) \
    ROW(SUM_I, 236995224, PointHoldups) \
    ROW(SUM, 237589568, AccelerationToLastElement) \
    ROW(SUM, 237589792, FrictionToLastElement) \
    ROW(SUM, 237590016, ElevationToLastElement) \
    ROW(SUM, 237590240, AccelerationToOutlet) \
    ROW(SUM, 237590464, FrictionToOutlet) \
    ROW(SUM, 237590688, ElevationToOutlet) \
    ROW(SUM, 237591264, AccelerationOverElements) \
    ROW(SUM, 237591488, FrictionOverElements) \
    ROW(SUM, 237591712, ElevationOverElements) \
    ROW(SUM, 237591936, AccelerationAfterInlet) \
    ROW(SUM, 237592160, FrictionAfterInlet) \
    ROW(SUM, 237592384, ElevationAfterInlet) \
    ROW(SUM, 237592608, AccelerationToLastElement) \
    ROW(SUM, 237592832, FrictionToLastElement) \
    ROW(SUM, 237593056, ElevationToLastElement) \
    ROW(SUM_IS, 237503688, PointParachorFlows) \
    ROW(SUM_IS, 237504128, PointSegmentFlows) \
    ROW(SUM_IS, 237505888, PointParachorFlows) \
    ROW(SUM_IS, 237506328, PointSegmentFlows)
