// The column stage's list helpers (stage_lists.h): the terms, then one line per member.
#include "models/column/stage_lists.h"

#include "models/column/parts/column_lists.h"
#include "models/column/stage.h"

// The sums the column stage shares with the petroleum-column stage are those of
// models/column/column_lists.h.

namespace {

using kestrel::column::FeedsAbove;
using kestrel::column::Flows;
using kestrel::column::Panels;
using kestrel::column::VapourOfFeedsOn;
using kestrel::expr::Intersect;
using kestrel::lists::Sum;

using kestrel::lists::CurrentValue;

// The flow of each connection of a multiport of material ports times its mole fraction of the
// component the outer loop stands on.
template <class Multiport>
double ComponentFlow(Multiport& ports, EQL_StringSetIter& outer) {
    return kestrel::column::ComponentFlows(ports, outer.String());
}

// An overflow of each draw named in `draws` that is connected, times the draw's mole fraction of the
// component the outer loop stands on.
template <class Multiport, class Overflows>
double OverflowComponentFlow(EQL_STRINGSET& draws, Multiport& ports, Overflows& overflow, EQL_StringSetIter& outer) {
    const char* i = outer.String();
    return Sum(Intersect(draws, ports), [&](const char* j) { return CurrentValue(overflow(j)) * CurrentValue(ports(j).Z(i)); });
}

template <class Overflows>
double Overflows_(EQL_STRINGSET& draws, Overflows& overflow) {
    return Sum(draws, overflow);
}

// ---- the terms, by member ----

double ComponentHoldups(EQL_STAGE& s) { return Sum(*s.ComponentList(), s.MC); }
double ComponentEnergyHoldups(EQL_STAGE& s) { return Sum(*s.ComponentList(), s.MCP); }

double FeedOnStageComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.FON, i); }
double LiquidDrawComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.LIQDRAW, i); }
double VapourDrawComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.VAPDRAW, i); }
double Liquid1DrawComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.LIQ1DRAW, i); }
double Liquid2DrawComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.LIQ2DRAW, i); }
double ReliefComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return ComponentFlow(s.RELIEF, i); }

double LiquidAboveComponent(EQL_STAGE& s, EQL_StringSetIter& outer) { return FeedsAbove::Of(s).LiquidComponent(outer.String()); }

double LiquidOverflowComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return OverflowComponentFlow(s.LIQDRAWS, s.LIQDRAW, s.FL_OVER, i); }
double VapourOverflowComponent(EQL_STAGE& s, EQL_StringSetIter& i) { return OverflowComponentFlow(s.VAPDRAWS, s.VAPDRAW, s.FV_OVER, i); }
double Liquid1OverflowComponent(EQL_STAGE& s, EQL_StringSetIter& i) {
    return OverflowComponentFlow(s.LIQ1DRAWS, s.LIQ1DRAW, s.FL1_OVER, i);
}
double Liquid2OverflowComponent(EQL_STAGE& s, EQL_StringSetIter& i) {
    return OverflowComponentFlow(s.LIQ2DRAWS, s.LIQ2DRAW, s.FL2_OVER, i);
}

double LiquidOverflows(EQL_STAGE& s) { return Overflows_(s.LIQDRAWS, s.FL_OVER); }
double VapourOverflows(EQL_STAGE& s) { return Overflows_(s.VAPDRAWS, s.FV_OVER); }
double Liquid1Overflows(EQL_STAGE& s) { return Overflows_(s.LIQ1DRAWS, s.FL1_OVER); }
double Liquid2Overflows(EQL_STAGE& s) { return Overflows_(s.LIQ2DRAWS, s.FL2_OVER); }

double LiquidDraws(EQL_STAGE& s) { return Flows(s.LIQDRAW); }
double VapourDraws(EQL_STAGE& s) { return Flows(s.VAPDRAW); }
double Liquid1Draws(EQL_STAGE& s) { return Flows(s.LIQ1DRAW); }
double Liquid2Draws(EQL_STAGE& s) { return Flows(s.LIQ2DRAW); }
double ReliefDraws(EQL_STAGE& s) { return Flows(s.RELIEF); }

double FeedOnStageEnthalpy(EQL_STAGE& s) { return kestrel::column::EnthalpyFlows(s.FON); }
double Liquid1DrawEnthalpy(EQL_STAGE& s) {
    return Sum(s.LIQ1DRAW, [&](const char* j) { return CurrentValue(s.HL1) * CurrentValue(s.LIQ1DRAW(j).F); });
}
double Liquid2DrawEnthalpy(EQL_STAGE& s) {
    return Sum(s.LIQ2DRAW, [&](const char* j) { return CurrentValue(s.HL2) * CurrentValue(s.LIQ2DRAW(j).F); });
}
double Liquid1OverflowEnthalpy(EQL_STAGE& s) {
    return Sum(s.LIQ1DRAWS, [&](const char* j) { return CurrentValue(s.HL1) * CurrentValue(s.FL1_OVER(j)); });
}
double Liquid2OverflowEnthalpy(EQL_STAGE& s) {
    return Sum(s.LIQ2DRAWS, [&](const char* j) { return CurrentValue(s.HL2) * CurrentValue(s.FL2_OVER(j)); });
}
double LiquidAboveEnthalpy(EQL_STAGE& s) { return FeedsAbove::Of(s).LiquidEnthalpy(); }

// The on-stage feeds' vapour; members inside a component loop that they do not read.
double VapourOnStageFlows(EQL_STAGE& s) { return VapourOfFeedsOn::Of(s).Flows(); }
double VapourOnStage(EQL_STAGE& s, EQL_StringSetIter&) { return VapourOnStageFlows(s); }
double VapourOnStageComponent(EQL_STAGE& s, EQL_StringSetIter& outer) { return VapourOfFeedsOn::Of(s).Component(outer.String()); }
double VapourOnStageFractions(EQL_STAGE& s, EQL_StringSetIter& outer) {
    const char* i = outer.String();
    return Sum(
        s.ONS, [&](const char* j) -> auto& { return s.Y_ON(i, j); });
}
double VapourOnStageEnthalpy(EQL_STAGE& s) { return VapourOfFeedsOn::Of(s).Enthalpy(); }

double PanelLiquidVolumes(EQL_STAGE& s) { return Panels::Of(s).LiquidVolumes(); }
double PanelLiquidFlows(EQL_STAGE& s) { return Panels::Of(s).LiquidFlows(); }
double PanelBackupRatio(EQL_STAGE& s, EQL_IntegerSetIter&, int n, double v) { return Panels::Of(s).BackupRatio(n, v); }

// The pumparound feeds among the on-stage feed connections.
double PumparoundFeeds(EQL_STAGE& s) { return kestrel::column::FlowsOf(s.FON, s.PUMPAB); }
double PumparoundFeedComponent(EQL_STAGE& s, EQL_StringSetIter& outer) {
    return kestrel::column::ComponentFlowsOf(s.FON, s.PUMPAB, outer.String());
}
double PumparoundFeedEnthalpy(EQL_STAGE& s) { return kestrel::column::EnthalpyFlowsOf(s.FON, s.PUMPAB); }

double HeatStreams(EQL_STAGE& s) { return kestrel::column::Duties(s.IN_HS); }

// Generation over the components: of the subcooled liquid (inside a loop over the liquid draws that
// it does not read), of the above-stage or on-stage feed the outer loop stands on.
double SubcoolingGeneration(EQL_STAGE& s, EQL_StringSetIter&) { return Sum(*s.ComponentList(), s.GEN_SUB); }
double AboveFeedGeneration(EQL_STAGE& s, EQL_StringSetIter& outer) {
    const char* i = outer.String();
    return Sum(
        *s.ComponentList(), [&](const char* j) -> auto& { return s.GEN_AB(j, i); });
}
double OnStageFeedGeneration(EQL_STAGE& s, EQL_StringSetIter& outer) {
    const char* i = outer.String();
    return Sum(
        *s.ComponentList(), [&](const char* j) -> auto& { return s.GEN_ON(j, i); });
}

// The above-stage feeds' vapour; "EPS" is read again for every feed.
double VapourAboveFlows(EQL_STAGE& s) { return FeedsAbove::Of(s).Vapour(); }
double VapourAbove(EQL_STAGE& s, EQL_StringSetIter&) { return VapourAboveFlows(s); }
double VapourAboveComponent(EQL_STAGE& s, EQL_StringSetIter& outer) { return FeedsAbove::Of(s).VapourComponent(outer.String()); }
double VapourAboveComponentWithEps(EQL_STAGE& s, EQL_StringSetIter& outer) {
    return FeedsAbove::Of(s).VapourComponentWithEps(outer.String());
}
double VapourAboveEnthalpy(EQL_STAGE& s) { return FeedsAbove::Of(s).VapourEnthalpy(); }
double VapourAboveEnthalpyWithEps(EQL_STAGE& s) { return FeedsAbove::Of(s).VapourEnthalpyWithEps(); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_STAGE
EQL_STAGE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
