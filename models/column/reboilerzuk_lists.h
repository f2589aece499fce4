// The reboiler stage's list helpers: one member per list expression of its equations, each the sum
// of a term over a set, computed from the current values of the stage's members. Nothing in the
// library calls them; a host or a stored model may, by name.
//
// One line per member, as for the petroleum-column stage (models/column/stagezuk_lists.h): SUM(number,
// term) a sum without arguments, SUM_AT(number, term) a sum inside a component loop whose current
// element the term may read. Members of one term are the same list expression met in several
// equations.
#pragma once

#define EQL_REBOILERZUK_LIST_MEMBERS(SUM, SUM_AT) \
    SUM_AT(153715520, VapourOnStageAt) \
    SUM_AT(153717320, VapourOnStageAt) \
    SUM_AT(153719120, VapourOnStageAt) \
    SUM_AT(153721000, VapourOnStageAt) \
    SUM(153837520, VapourOnStageFlows) \
    SUM_AT(153715760, VapourOnStageComponent) \
    SUM_AT(153717560, VapourOnStageComponent) \
    SUM_AT(153719440, VapourOnStageComponent) \
    SUM_AT(153721320, VapourOnStageComponent) \
    SUM_AT(153735680, VapourOnStageComponent) \
    SUM(153733800, VapourOnStageEnthalpy) \
    SUM(153838096, LiquidOnStageFlows) \
    SUM(153742120, LiquidOnStageEnthalpy) \
    SUM_AT(153745120, LiquidOnStageComponent) \
    SUM(153837680, VapourFeedFlows) \
    SUM_AT(153716200, VapourFeedComponent) \
    SUM_AT(153718000, VapourFeedComponent) \
    SUM_AT(153719880, VapourFeedComponent) \
    SUM_AT(153721760, VapourFeedComponent) \
    SUM_AT(153736120, VapourFeedComponent) \
    SUM(153734160, VapourFeedEnthalpy) \
    SUM_AT(153728080, FeedOnStageComponent) \
    SUM(153731240, FeedOnStageEnthalpy) \
    SUM(153838416, LiquidFeedFlows) \
    SUM(153742880, LiquidFeedEnthalpy) \
    SUM_AT(153746040, LiquidFeedComponent) \
    SUM(153838256, LiquidAboveFlows) \
    SUM_AT(153729080, LiquidAboveComponent) \
    SUM_AT(153745560, LiquidAboveComponent) \
    SUM(153732160, LiquidAboveEnthalpy) \
    SUM(153742480, LiquidAboveEnthalpy) \
    SUM(153843280, VapourAboveFlows) \
    SUM_AT(153738680, VapourAboveComponent) \
    SUM(153740160, VapourAboveEnthalpy) \
    SUM(153729920, ReliefDraws) \
    SUM_AT(153725800, ReliefComponent) \
    SUM_AT(153738120, VapourDrawsAt) \
    SUM(153843056, VapourDraws) \
    SUM(153739680, VapourDraws) \
    SUM(153845296, VapourDraws) \
    SUM(154318832, LiquidOverflows) \
    SUM(154319664, LiquidOverflows) \
    SUM(154318992, LiquidDraws) \
    SUM(154319824, LiquidDraws) \
    SUM(154328400, HeatStreams) \
    SUM(154329296, HeatStreams) \
    SUM(154330096, HeatStreams) \
    SUM(154331760, HeatStreams) \
    SUM(154333232, HeatStreams) \
    SUM(154334416, HeatStreams) \
    SUM(153834832, ComponentHoldups)

// The members' declarations, inside the class.
#define EQL_REBOILERZUK_LIST_DECLARE_SUM(N, TERM) double Sigma##N();
#define EQL_REBOILERZUK_LIST_DECLARE_SUM_AT(N, TERM) double Sigma##N(EQL_StringSetIter& outer);
#define EQL_REBOILERZUK_LIST_DECLARATIONS \
    EQL_REBOILERZUK_LIST_MEMBERS(EQL_REBOILERZUK_LIST_DECLARE_SUM, EQL_REBOILERZUK_LIST_DECLARE_SUM_AT)
