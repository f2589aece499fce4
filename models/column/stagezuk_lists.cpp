// The petroleum-column stage's list helpers (stagezuk_lists.h): the terms, then one line per member.
// The sums it shares with the column stage are those of models/column/column_lists.h.
#include "models/column/stagezuk_lists.h"

#include "models/column/parts/column_lists.h"
#include "models/column/stagezuk.h"

namespace {

using kestrel::column::ComponentFlowsOf;
using kestrel::column::EnthalpyFlowsOf;
using kestrel::column::FeedsAbove;
using kestrel::column::FlowsOf;
using kestrel::column::LiquidFeeds;
using kestrel::column::LiquidOfFeedsOn;
using kestrel::column::Panels;
using kestrel::column::VapourOfFeedsOn;
using kestrel::lists::Sum;
using Stage = EQL_STAGEZUK;

// ---- the terms, by member ----

double ComponentHoldups(Stage& s) {
    return Sum(
        *s.ComponentList(), [&](const char* k) -> auto& { return s.MC(k); });
}

double ReliefComponent(Stage& s, EQL_StringSetIter& c) { return kestrel::column::ComponentFlows(s.RELIEF, c.String()); }
double ReliefDraws(Stage& s) { return kestrel::column::Flows(s.RELIEF); }
double FeedOnStageComponent(Stage& s, EQL_StringSetIter& c) { return kestrel::column::ComponentFlows(s.FON, c.String()); }
double FeedOnStageEnthalpy(Stage& s) { return kestrel::column::EnthalpyFlows(s.FON); }
double HeatStreams(Stage& s) { return kestrel::column::Duties(s.IN_HS); }

double LiquidAboveFlows(Stage& s) { return FeedsAbove::Of(s).Liquid(); }
double LiquidAboveComponent(Stage& s, EQL_StringSetIter& c) { return FeedsAbove::Of(s).LiquidComponent(c.String()); }
double LiquidAboveEnthalpy(Stage& s) { return FeedsAbove::Of(s).LiquidEnthalpy(); }
double VapourAboveFlows(Stage& s) { return FeedsAbove::Of(s).Vapour(); }
double VapourAbove(Stage& s, EQL_StringSetIter&) { return VapourAboveFlows(s); }  // inside a component loop it does not read
double VapourAboveComponent(Stage& s, EQL_StringSetIter& c) { return FeedsAbove::Of(s).VapourComponent(c.String()); }
double VapourAboveComponentWithEps(Stage& s, EQL_StringSetIter& c) { return FeedsAbove::Of(s).VapourComponentWithEps(c.String()); }
double VapourAboveEnthalpy(Stage& s) { return FeedsAbove::Of(s).VapourEnthalpy(); }
double VapourAboveEnthalpyWithEps(Stage& s) { return FeedsAbove::Of(s).VapourEnthalpyWithEps(); }

double VapourOnStageFlows(Stage& s) { return VapourOfFeedsOn::Of(s).Flows(); }
double VapourOnStageComponent(Stage& s, EQL_StringSetIter& c) { return VapourOfFeedsOn::Of(s).Component(c.String()); }
double VapourOnStageEnthalpy(Stage& s) { return VapourOfFeedsOn::Of(s).Enthalpy(); }

// The liquid of the flashed side feeds.
double LiquidOnStageFlows(Stage& s) { return LiquidOfFeedsOn::Of(s).Flows(); }
double LiquidOnStageComponent(Stage& s, EQL_StringSetIter& c) { return LiquidOfFeedsOn::Of(s).Component(c.String()); }
double LiquidOnStageEnthalpy(Stage& s) { return LiquidOfFeedsOn::Of(s).Enthalpy(); }

// The side feeds that join the entering vapour whole.
double VapourFeedFlows(Stage& s) { return FlowsOf(s.FON, s.ONSVAP); }
double VapourFeedComponent(Stage& s, EQL_StringSetIter& c) { return ComponentFlowsOf(s.FON, s.ONSVAP, c.String()); }
double VapourFeedEnthalpy(Stage& s) { return EnthalpyFlowsOf(s.FON, s.ONSVAP); }

// The side feeds that join the entering liquid whole.
double LiquidFeedFlows(Stage& s) { return FlowsOf(s.FON, LiquidFeeds(s)); }
double LiquidFeedComponent(Stage& s, EQL_StringSetIter& c) { return ComponentFlowsOf(s.FON, LiquidFeeds(s), c.String()); }
double LiquidFeedEnthalpy(Stage& s) { return EnthalpyFlowsOf(s.FON, LiquidFeeds(s)); }

// The draws, and the liquid draws' overflows.
double VapourDraws(Stage& s) { return kestrel::column::Flows(s.VAPDRAW); }
double VapourDrawsAt(Stage& s, EQL_StringSetIter&) { return VapourDraws(s); }  // inside a component loop it does not read
double LiquidDraws(Stage& s) { return kestrel::column::Flows(s.LIQDRAW); }
double LiquidOverflows(Stage& s) {
    return Sum(
        s.LIQDRAW, [&](const char* d) -> auto& { return s.FL_OVER(d); });
}

double PanelLiquidVolumes(Stage& s) { return Panels::Of(s).LiquidVolumes(); }
double PanelLiquidFlows(Stage& s) { return Panels::Of(s).LiquidFlows(); }
double PanelBackupRatio(Stage& s, EQL_IntegerSetIter&, int n, double v) { return Panels::Of(s).BackupRatio(n, v); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_STAGEZUK
EQL_STAGEZUK_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
