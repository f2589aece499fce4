// The petroleum condenser stage's list helpers: one member per list expression of its equations,
// each the sum of a term over a set, computed from the current values of the stage's members.
// Nothing in the library calls them; a host or a stored model may, by name.
//
// One line per member, as for the petroleum-column stage (models/column/stagezuk_lists.h):
// SUM(number, term) a sum without arguments, SUM_AT(number, term) a sum inside a component loop whose
// current element the term may read. Members of one term are the same list expression met in
// several equations.
#pragma once

#define EQL_CONDENSERZUK_LIST_MEMBERS(SUM, SUM_AT) \
    SUM_AT(147149064, FeedFlowsAt) \
    SUM_AT(147149904, FeedComponent) \
    SUM(147604200, FeedFlows) \
    SUM(147604552, FeedFlows) \
    SUM(147604968, FeedFlows) \
    SUM(147605384, FeedFlows) \
    SUM(147152704, FeedEnthalpy) \
    SUM(147154504, FeedEnthalpy) \
    SUM(147606728, LiquidFeedFlows) \
    SUM(147606888, LiquidOnStageFlows) \
    SUM(147607176, VapourOnStageFlows) \
    SUM(147607336, VapourFeedFlows) \
    SUM_AT(147156624, VapourOnStageComponent) \
    SUM_AT(147157064, VapourFeedComponent) \
    SUM_AT(147157824, LiquidFeedComponent) \
    SUM_AT(147160144, VapourOnStageComponent) \
    SUM_AT(147160584, VapourFeedComponent) \
    SUM(147162504, VapourOnStageEnthalpy) \
    SUM(147162864, VapourFeedEnthalpy) \
    SUM(147163544, LiquidFeedEnthalpy) \
    SUM(147164664, LiquidOnStageEnthalpy) \
    SUM(147166344, VapourOnStageEnthalpy) \
    SUM(147166704, VapourFeedEnthalpy) \
    SUM(147614536, VapourOnStageFlows) \
    SUM(147614696, VapourFeedFlows) \
    SUM_AT(147169104, VapourOnStageComponent) \
    SUM_AT(147169544, VapourFeedComponent) \
    SUM(147624840, HeatStreams) \
    SUM(147625896, HeatStreams) \
    SUM(147628104, HeatStreams) \
    SUM(147629288, HeatStreams)

// The members' declarations, inside the class.
#define EQL_CONDENSERZUK_LIST_DECLARE_SUM(N, TERM) double Sigma##N();
#define EQL_CONDENSERZUK_LIST_DECLARE_SUM_AT(N, TERM) double Sigma##N(EQL_StringSetIter& outer);
#define EQL_CONDENSERZUK_LIST_DECLARATIONS \
    EQL_CONDENSERZUK_LIST_MEMBERS(EQL_CONDENSERZUK_LIST_DECLARE_SUM, EQL_CONDENSERZUK_LIST_DECLARE_SUM_AT)
