// The reboiler stage's list helpers: one member per list expression of its equations, each the sum
// of a term over a set, computed from the current values of the stage's members. Nothing in the
// library calls them; a host or a stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term may read. Members
// of one term are the same list expression met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_REBOILERZUK_LIST_MEMBERS(ROW) \
    ROW(SUM_S, 153715520, VapourOnStageAt) \
    ROW(SUM_S, 153717320, VapourOnStageAt) \
    ROW(SUM_S, 153719120, VapourOnStageAt) \
    ROW(SUM_S, 153721000, VapourOnStageAt) \
    ROW(SUM, 153837520, VapourOnStageFlows) \
    ROW(SUM_S, 153715760, VapourOnStageComponent) \
    ROW(SUM_S, 153717560, VapourOnStageComponent) \
    ROW(SUM_S, 153719440, VapourOnStageComponent) \
    ROW(SUM_S, 153721320, VapourOnStageComponent) \
    ROW(SUM_S, 153735680, VapourOnStageComponent) \
    ROW(SUM, 153733800, VapourOnStageEnthalpy) \
    ROW(SUM, 153838096, LiquidOnStageFlows) \
    ROW(SUM, 153742120, LiquidOnStageEnthalpy) \
    ROW(SUM_S, 153745120, LiquidOnStageComponent) \
    ROW(SUM, 153837680, VapourFeedFlows) \
    ROW(SUM_S, 153716200, VapourFeedComponent) \
    ROW(SUM_S, 153718000, VapourFeedComponent) \
    ROW(SUM_S, 153719880, VapourFeedComponent) \
    ROW(SUM_S, 153721760, VapourFeedComponent) \
    ROW(SUM_S, 153736120, VapourFeedComponent) \
    ROW(SUM, 153734160, VapourFeedEnthalpy) \
    ROW(SUM_S, 153728080, FeedOnStageComponent) \
    ROW(SUM, 153731240, FeedOnStageEnthalpy) \
    ROW(SUM, 153838416, LiquidFeedFlows) \
    ROW(SUM, 153742880, LiquidFeedEnthalpy) \
    ROW(SUM_S, 153746040, LiquidFeedComponent) \
    ROW(SUM, 153838256, LiquidAboveFlows) \
    ROW(SUM_S, 153729080, LiquidAboveComponent) \
    ROW(SUM_S, 153745560, LiquidAboveComponent) \
    ROW(SUM, 153732160, LiquidAboveEnthalpy) \
    ROW(SUM, 153742480, LiquidAboveEnthalpy) \
    ROW(SUM, 153843280, VapourAboveFlows) \
    ROW(SUM_S, 153738680, VapourAboveComponent) \
    ROW(SUM, 153740160, VapourAboveEnthalpy) \
    ROW(SUM, 153729920, ReliefDraws) \
    ROW(SUM_S, 153725800, ReliefComponent) \
    ROW(SUM_S, 153738120, VapourDrawsAt) \
    ROW(SUM, 153843056, VapourDraws) \
    ROW(SUM, 153739680, VapourDraws) \
    ROW(SUM, 153845296, VapourDraws) \
    ROW(SUM, 154318832, LiquidOverflows) \
    ROW(SUM, 154319664, LiquidOverflows) \
    ROW(SUM, 154318992, LiquidDraws) \
    ROW(SUM, 154319824, LiquidDraws) \
    ROW(SUM, 154328400, HeatStreams) \
    ROW(SUM, 154329296, HeatStreams) \
    ROW(SUM, 154330096, HeatStreams) \
    ROW(SUM, 154331760, HeatStreams) \
    ROW(SUM, 154333232, HeatStreams) \
    ROW(SUM, 154334416, HeatStreams) \
    ROW(SUM, 153834832, ComponentHoldups)
