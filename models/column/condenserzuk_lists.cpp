// The petroleum condenser stage's list helpers (condenserzuk_lists.h): the terms, then one line per
// member. The sums are those the column stages share (models/column/column_lists.h).
#include "models/column/condenserzuk_lists.h"

#include "models/column/condenserzuk.h"
#include "models/column/parts/column_lists.h"

namespace {

using kestrel::column::ComponentFlowsOf;
using kestrel::column::EnthalpyFlowsOf;
using kestrel::column::FlowsOf;
using kestrel::column::LiquidFeeds;
using kestrel::column::LiquidOfFeedsOn;
using kestrel::column::VapourOfFeedsOn;
using Condenser = EQL_CONDENSERZUK;

// Every feed on the stage, as the equilibrium balances sum them.
double FeedFlows(Condenser& s) { return kestrel::column::Flows(s.FON); }
double FeedFlowsAt(Condenser& s, EQL_StringSetIter&) { return FeedFlows(s); }  // inside a component loop it does not read
double FeedComponent(Condenser& s, EQL_StringSetIter& c) { return kestrel::column::ComponentFlows(s.FON, c.String()); }
double FeedEnthalpy(Condenser& s) { return kestrel::column::EnthalpyFlows(s.FON); }
double HeatStreams(Condenser& s) { return kestrel::column::Duties(s.IN_HS); }

// The vapour and the liquid of the feeds flashed on the stage.
double VapourOnStageFlows(Condenser& s) { return VapourOfFeedsOn::Of(s).Flows(); }
double VapourOnStageComponent(Condenser& s, EQL_StringSetIter& c) { return VapourOfFeedsOn::Of(s).Component(c.String()); }
double VapourOnStageEnthalpy(Condenser& s) { return VapourOfFeedsOn::Of(s).Enthalpy(); }
double LiquidOnStageFlows(Condenser& s) { return LiquidOfFeedsOn::Of(s).Flows(); }
double LiquidOnStageEnthalpy(Condenser& s) { return LiquidOfFeedsOn::Of(s).Enthalpy(); }

// The feeds that join the entering vapour whole.
double VapourFeedFlows(Condenser& s) { return FlowsOf(s.FON, s.ONSVAP); }
double VapourFeedComponent(Condenser& s, EQL_StringSetIter& c) { return ComponentFlowsOf(s.FON, s.ONSVAP, c.String()); }
double VapourFeedEnthalpy(Condenser& s) { return EnthalpyFlowsOf(s.FON, s.ONSVAP); }

// The feeds that join the entering liquid whole.
double LiquidFeedFlows(Condenser& s) { return FlowsOf(s.FON, LiquidFeeds(s)); }
double LiquidFeedComponent(Condenser& s, EQL_StringSetIter& c) { return ComponentFlowsOf(s.FON, LiquidFeeds(s), c.String()); }
double LiquidFeedEnthalpy(Condenser& s) { return EnthalpyFlowsOf(s.FON, LiquidFeeds(s)); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_CONDENSERZUK
EQL_CONDENSERZUK_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
