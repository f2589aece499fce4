// The petroleum condenser stage's list helpers: one member per list expression of its equations,
// each the sum of a term over a set, computed from the current values of the stage's members.
// Nothing in the library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term may read. Members
// of one term are the same list expression met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_CONDENSERZUK_LIST_MEMBERS(ROW) \
    ROW(SUM_S, 147149064, FeedFlowsAt) \
    ROW(SUM_S, 147149904, FeedComponent) \
    ROW(SUM, 147604200, FeedFlows) \
    ROW(SUM, 147604552, FeedFlows) \
    ROW(SUM, 147604968, FeedFlows) \
    ROW(SUM, 147605384, FeedFlows) \
    ROW(SUM, 147152704, FeedEnthalpy) \
    ROW(SUM, 147154504, FeedEnthalpy) \
    ROW(SUM, 147606728, LiquidFeedFlows) \
    ROW(SUM, 147606888, LiquidOnStageFlows) \
    ROW(SUM, 147607176, VapourOnStageFlows) \
    ROW(SUM, 147607336, VapourFeedFlows) \
    ROW(SUM_S, 147156624, VapourOnStageComponent) \
    ROW(SUM_S, 147157064, VapourFeedComponent) \
    ROW(SUM_S, 147157824, LiquidFeedComponent) \
    ROW(SUM_S, 147160144, VapourOnStageComponent) \
    ROW(SUM_S, 147160584, VapourFeedComponent) \
    ROW(SUM, 147162504, VapourOnStageEnthalpy) \
    ROW(SUM, 147162864, VapourFeedEnthalpy) \
    ROW(SUM, 147163544, LiquidFeedEnthalpy) \
    ROW(SUM, 147164664, LiquidOnStageEnthalpy) \
    ROW(SUM, 147166344, VapourOnStageEnthalpy) \
    ROW(SUM, 147166704, VapourFeedEnthalpy) \
    ROW(SUM, 147614536, VapourOnStageFlows) \
    ROW(SUM, 147614696, VapourFeedFlows) \
    ROW(SUM_S, 147169104, VapourOnStageComponent) \
    ROW(SUM_S, 147169544, VapourFeedComponent) \
    ROW(SUM, 147624840, HeatStreams) \
    ROW(SUM, 147625896, HeatStreams) \
    ROW(SUM, 147628104, HeatStreams) \
    ROW(SUM, 147629288, HeatStreams)
