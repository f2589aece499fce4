// The petroleum-column stage's list helpers: one member per list expression of its equations, each
// the sum of a term over a set (or the minimum of the panels' downcomer backup ratios), computed
// from the current values of the stage's members. Nothing in the library calls them; a host or a
// stored model may, by name.
//
// One line per member, ROW(kind, number, term) (frame/model/list_members.h): SUM a sum without
// arguments, SUM_S a sum inside a component loop whose current element the term may read, MIN_I a
// minimum with the enclosing loop's iterator, a position and a value. Members of one term are the
// same list expression met in several equations.
#pragma once

#include "frame/model/list_members.h"

#define EQL_STAGEZUK_LIST_MEMBERS(ROW) \
    ROW(SUM, 235279288, ComponentHoldups) \
    ROW(SUM_S, 234900840, ReliefComponent) \
    ROW(SUM_S, 234908720, ReliefComponent) \
    ROW(SUM_S, 234918160, ReliefComponent) \
    ROW(SUM_S, 234903520, FeedOnStageComponent) \
    ROW(SUM_S, 234912080, FeedOnStageComponent) \
    ROW(SUM_S, 234921480, FeedOnStageComponent) \
    ROW(SUM_S, 234904520, LiquidAboveComponent) \
    ROW(SUM_S, 234913080, LiquidAboveComponent) \
    ROW(SUM_S, 235374400, LiquidAboveComponent) \
    ROW(SUM, 234905360, ReliefDraws) \
    ROW(SUM, 234913920, ReliefDraws) \
    ROW(SUM, 234922880, ReliefDraws) \
    ROW(SUM, 234907000, FeedOnStageEnthalpy) \
    ROW(SUM, 234916440, FeedOnStageEnthalpy) \
    ROW(SUM, 234925360, FeedOnStageEnthalpy) \
    ROW(SUM, 234907920, LiquidAboveEnthalpy) \
    ROW(SUM, 234917360, LiquidAboveEnthalpy) \
    ROW(SUM, 234945480, LiquidAboveEnthalpy) \
    ROW(SUM, 235287416, VapourOnStageFlows) \
    ROW(SUM, 235338424, VapourOnStageFlows) \
    ROW(SUM, 235287576, VapourFeedFlows) \
    ROW(SUM, 235338584, VapourFeedFlows) \
    ROW(SUM, 235287992, LiquidOnStageFlows) \
    ROW(SUM, 235288152, LiquidAboveFlows) \
    ROW(SUM, 235288312, LiquidFeedFlows) \
    ROW(SUM, 234927640, VapourOnStageEnthalpy) \
    ROW(SUM, 235391880, VapourOnStageEnthalpy) \
    ROW(SUM, 234928000, VapourFeedEnthalpy) \
    ROW(SUM, 235392240, VapourFeedEnthalpy) \
    ROW(SUM_S, 234929840, VapourOnStageComponent) \
    ROW(SUM_S, 235390000, VapourOnStageComponent) \
    ROW(SUM_S, 234930280, VapourFeedComponent) \
    ROW(SUM_S, 235390440, VapourFeedComponent) \
    ROW(SUM, 235293112, VapourDraws) \
    ROW(SUM, 234936840, VapourDraws) \
    ROW(SUM, 234939480, VapourDraws) \
    ROW(SUM, 234942440, VapourDraws) \
    ROW(SUM, 235299704, VapourDraws) \
    ROW(SUM, 235299992, VapourDraws) \
    ROW(SUM_S, 234932480, VapourDrawsAt) \
    ROW(SUM_S, 234935520, VapourDrawsAt) \
    ROW(SUM_S, 234940880, VapourDrawsAt) \
    ROW(SUM, 235293336, VapourAboveFlows) \
    ROW(SUM, 235296568, VapourAboveFlows) \
    ROW(SUM, 234938320, VapourAboveFlows) \
    ROW(SUM, 235300216, VapourAboveFlows) \
    ROW(SUM_S, 235294360, VapourAbove) \
    ROW(SUM_S, 234934200, VapourAbove) \
    ROW(SUM_S, 234932960, VapourAboveComponent) \
    ROW(SUM_S, 234936080, VapourAboveComponent) \
    ROW(SUM_S, 234941440, VapourAboveComponent) \
    ROW(SUM_S, 234934440, VapourAboveComponentWithEps) \
    ROW(SUM, 234937320, VapourAboveEnthalpy) \
    ROW(SUM, 234939960, VapourAboveEnthalpy) \
    ROW(SUM, 234942920, VapourAboveEnthalpy) \
    ROW(SUM, 234938560, VapourAboveEnthalpyWithEps) \
    ROW(SUM, 234945120, LiquidOnStageEnthalpy) \
    ROW(SUM_S, 235373960, LiquidOnStageComponent) \
    ROW(SUM, 234945880, LiquidFeedEnthalpy) \
    ROW(SUM_S, 235374880, LiquidFeedComponent) \
    ROW(SUM, 235306872, LiquidOverflows) \
    ROW(SUM, 235307704, LiquidOverflows) \
    ROW(SUM, 235307032, LiquidDraws) \
    ROW(SUM, 235307864, LiquidDraws) \
    ROW(SUM, 235320920, PanelLiquidVolumes) \
    ROW(SUM, 235321528, PanelLiquidFlows) \
    ROW(SUM, 235471704, HeatStreams) \
    ROW(SUM, 235472600, HeatStreams) \
    ROW(SUM, 235473400, HeatStreams) \
    ROW(SUM, 235475192, HeatStreams) \
    ROW(MIN_I, 235386160, PanelBackupRatio)
