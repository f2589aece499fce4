// The petroleum-column stage's list helpers: one member per list expression of its equations, each
// the sum of a term over a set (or the minimum of the panels' downcomer backup ratios), computed
// from the current values of the stage's members. Nothing in the library calls them; a host or a
// stored model may, by name.
//
// One line per member, as for the column stage (models/column/stage_lists.h): SUM(number, term) a
// sum without arguments, SUM_AT(number, term) a sum inside a component loop whose current element
// the term may read, MIN(number, term) a minimum with the enclosing loop's iterator, a position and a
// value. Members of one term are the same list expression met in several equations.
#pragma once

#define EQL_STAGEZUK_LIST_MEMBERS(SUM, SUM_AT, MIN) \
    SUM(235279288, ComponentHoldups) \
    SUM_AT(234900840, ReliefComponent) \
    SUM_AT(234908720, ReliefComponent) \
    SUM_AT(234918160, ReliefComponent) \
    SUM_AT(234903520, FeedOnStageComponent) \
    SUM_AT(234912080, FeedOnStageComponent) \
    SUM_AT(234921480, FeedOnStageComponent) \
    SUM_AT(234904520, LiquidAboveComponent) \
    SUM_AT(234913080, LiquidAboveComponent) \
    SUM_AT(235374400, LiquidAboveComponent) \
    SUM(234905360, ReliefDraws) \
    SUM(234913920, ReliefDraws) \
    SUM(234922880, ReliefDraws) \
    SUM(234907000, FeedOnStageEnthalpy) \
    SUM(234916440, FeedOnStageEnthalpy) \
    SUM(234925360, FeedOnStageEnthalpy) \
    SUM(234907920, LiquidAboveEnthalpy) \
    SUM(234917360, LiquidAboveEnthalpy) \
    SUM(234945480, LiquidAboveEnthalpy) \
    SUM(235287416, VapourOnStageFlows) \
    SUM(235338424, VapourOnStageFlows) \
    SUM(235287576, VapourFeedFlows) \
    SUM(235338584, VapourFeedFlows) \
    SUM(235287992, LiquidOnStageFlows) \
    SUM(235288152, LiquidAboveFlows) \
    SUM(235288312, LiquidFeedFlows) \
    SUM(234927640, VapourOnStageEnthalpy) \
    SUM(235391880, VapourOnStageEnthalpy) \
    SUM(234928000, VapourFeedEnthalpy) \
    SUM(235392240, VapourFeedEnthalpy) \
    SUM_AT(234929840, VapourOnStageComponent) \
    SUM_AT(235390000, VapourOnStageComponent) \
    SUM_AT(234930280, VapourFeedComponent) \
    SUM_AT(235390440, VapourFeedComponent) \
    SUM(235293112, VapourDraws) \
    SUM(234936840, VapourDraws) \
    SUM(234939480, VapourDraws) \
    SUM(234942440, VapourDraws) \
    SUM(235299704, VapourDraws) \
    SUM(235299992, VapourDraws) \
    SUM_AT(234932480, VapourDrawsAt) \
    SUM_AT(234935520, VapourDrawsAt) \
    SUM_AT(234940880, VapourDrawsAt) \
    SUM(235293336, VapourAboveFlows) \
    SUM(235296568, VapourAboveFlows) \
    SUM(234938320, VapourAboveFlows) \
    SUM(235300216, VapourAboveFlows) \
    SUM_AT(235294360, VapourAbove) \
    SUM_AT(234934200, VapourAbove) \
    SUM_AT(234932960, VapourAboveComponent) \
    SUM_AT(234936080, VapourAboveComponent) \
    SUM_AT(234941440, VapourAboveComponent) \
    SUM_AT(234934440, VapourAboveComponentWithEps) \
    SUM(234937320, VapourAboveEnthalpy) \
    SUM(234939960, VapourAboveEnthalpy) \
    SUM(234942920, VapourAboveEnthalpy) \
    SUM(234938560, VapourAboveEnthalpyWithEps) \
    SUM(234945120, LiquidOnStageEnthalpy) \
    SUM_AT(235373960, LiquidOnStageComponent) \
    SUM(234945880, LiquidFeedEnthalpy) \
    SUM_AT(235374880, LiquidFeedComponent) \
    SUM(235306872, LiquidOverflows) \
    SUM(235307704, LiquidOverflows) \
    SUM(235307032, LiquidDraws) \
    SUM(235307864, LiquidDraws) \
    SUM(235320920, PanelLiquidVolumes) \
    SUM(235321528, PanelLiquidFlows) \
    SUM(235471704, HeatStreams) \
    SUM(235472600, HeatStreams) \
    SUM(235473400, HeatStreams) \
    SUM(235475192, HeatStreams) \
    MIN(235386160, PanelBackupRatio)

// The members' declarations, inside the class.
#define EQL_STAGEZUK_LIST_DECLARE_SUM(N, TERM) double Sigma##N();
#define EQL_STAGEZUK_LIST_DECLARE_SUM_AT(N, TERM) double Sigma##N(EQL_StringSetIter& outer);
#define EQL_STAGEZUK_LIST_DECLARE_MIN(N, TERM) double Min##N(EQL_IntegerSetIter& outer, int n, double v);
#define EQL_STAGEZUK_LIST_DECLARATIONS \
    EQL_STAGEZUK_LIST_MEMBERS(EQL_STAGEZUK_LIST_DECLARE_SUM, EQL_STAGEZUK_LIST_DECLARE_SUM_AT, EQL_STAGEZUK_LIST_DECLARE_MIN)
