// What the list helpers of the two column stages (models/column/stage_lists.cpp and
// stagezuk_lists.cpp) share: the sums over the ports of a multiport, over the feeds from above, over
// the vapour and the liquid of the flashed side feeds, over the side feeds that join the liquid and
// over the panels of a multi-pass tray; and the terms the petroleum stage and its reboiler stage
// (reboilerzuk_lists.cpp) both hold. Each group of
// members a stage holds under the same names is one struct of references, made once from the stage
// by Of; a stage lacking one of the members fails to compile here. The vapour of the feeds from above
// and of the flashed side feeds is a view of the member-table block that declares it in every stage
// (models/column/parts/column_members.h); the other members do not stand together in every stage's
// table (the column stage and the petroleum-column stage order their feeds' liquid rows apart), so
// they are taken one by one.
#pragma once

#include <utility>

#include "frame/model/list_walk.h"
#include "frame/model/members.h"
#include "frame/model/protocol.h"
#include "models/column/parts/column_members.h"

namespace kestrel::column {

using lists::CurrentValue;

// ---- multiports of material and heat ports ----

// The flows of the connected ports.
template <class Multiport>
double Flows(Multiport& ports) {
    return lists::Sum(
        ports, [&](const char* j) -> auto& { return ports(j).F; });
}
// The flow of each connected port times its mole fraction of component c (the connections read
// twice per element: the set is the connections intersected with themselves).
template <class Multiport>
double ComponentFlows(Multiport& ports, const char* c) {
    return lists::Sum(expr::Intersect(ports, ports), [&](const char* j) { return CurrentValue(ports(j).F) * CurrentValue(ports(j).Z(c)); });
}
// The flow of each connected port times its molar enthalpy.
template <class Multiport>
double EnthalpyFlows(Multiport& ports) {
    return lists::Sum(expr::Intersect(ports, ports), [&](const char* j) { return CurrentValue(ports(j).F) * CurrentValue(ports(j).H); });
}
// The same three over the ports that a set names (a set member or a range of names), each of which
// is connected.
template <class Multiport, class Names>
double FlowsOf(Multiport& ports, Names&& names) {
    return lists::Sum(
        std::forward<Names>(names), [&](const char* j) -> auto& { return ports(j).F; });
}
template <class Multiport, class Names>
double ComponentFlowsOf(Multiport& ports, Names&& names, const char* c) {
    return lists::Sum(std::forward<Names>(names), [&](const char* j) { return CurrentValue(ports(j).F) * CurrentValue(ports(j).Z(c)); });
}
template <class Multiport, class Names>
double EnthalpyFlowsOf(Multiport& ports, Names&& names) {
    return lists::Sum(std::forward<Names>(names), [&](const char* j) { return CurrentValue(ports(j).F) * CurrentValue(ports(j).H); });
}
// The duties of the connected heat ports.
inline double Duties(EQL_EQL_MIHEATPORT& ports) {
    return lists::Sum(
        ports, [&](const char* j) -> auto& { return ports(j).Q; });
}

// ---- the feeds from above, flashed as they enter ----

KESTREL_MEMBER_VIEW(AboveFeedVapour, KESTREL_COLUMN_ABOVE_FEED_VAPOUR_MEMBERS);

struct FeedsAbove {
    EQL_STRINGSET& feeds;
    EQL_ARRAY_S<EQL_FLOW_MOL_LIQ, EQL_FLOW_MOL_LIQ>& FL;
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& X;
    EQL_ARRAY_S<EQL_ENTH_MOL_LIQ, EQL_ENTH_MOL_LIQ>& HL;
    AboveFeedVapour vapour;
    EQL_REALPARAMETER& EPS;

    template <class Stage>
    static FeedsAbove Of(Stage& s) {
        return {.feeds = s.ABOVES, .FL = s.FL_AB, .X = s.X_AB, .HL = s.HL_AB, .vapour = AboveFeedVapour::Of(s), .EPS = *s.EPS};
    }

    double Liquid() const { return lists::Sum(feeds, FL); }
    double LiquidComponent(const char* c) const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(FL(a)) * CurrentValue(X(c, a)); });
    }
    double LiquidEnthalpy() const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(FL(a)) * CurrentValue(HL(a)); });
    }
    double Vapour() const { return lists::Sum(feeds, vapour.FV_AB); }
    double VapourComponent(const char* c) const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(vapour.FV_AB(a)) * CurrentValue(vapour.Y_AB(c, a)); });
    }
    // The same with "EPS" added to each feed's flow, read again for every feed.
    double VapourComponentWithEps(const char* c) const {
        return lists::Sum(
            feeds, [&](const char* a) { return (CurrentValue(vapour.FV_AB(a)) + CurrentValue(EPS)) * CurrentValue(vapour.Y_AB(c, a)); });
    }
    double VapourEnthalpy() const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(vapour.FV_AB(a)) * CurrentValue(vapour.HV_AB(a)); });
    }
    double VapourEnthalpyWithEps() const {
        return lists::Sum(
            feeds, [&](const char* a) { return (CurrentValue(vapour.FV_AB(a)) + CurrentValue(EPS)) * CurrentValue(vapour.HV_AB(a)); });
    }
};

// ---- the vapour of the side feeds flashed on the stage ----

KESTREL_MEMBER_VIEW(OnFeedVapour, KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS);

struct VapourOfFeedsOn {
    EQL_STRINGSET& feeds;  // "ONS"
    OnFeedVapour vapour;

    template <class Stage>
    static VapourOfFeedsOn Of(Stage& s) {
        return {.feeds = s.ONS, .vapour = OnFeedVapour::Of(s)};
    }

    double Flows() const { return lists::Sum(feeds, vapour.FV_ON); }
    double Component(const char* c) const {
        return lists::Sum(feeds, [&](const char* o) { return CurrentValue(vapour.FV_ON(o)) * CurrentValue(vapour.Y_ON(c, o)); });
    }
    double Enthalpy() const {
        return lists::Sum(feeds, [&](const char* o) { return CurrentValue(vapour.FV_ON(o)) * CurrentValue(vapour.HV_ON(o)); });
    }
};

// ---- the liquid of the flashed side feeds, and the side feeds that join the liquid whole ----

struct LiquidOfFeedsOn {
    EQL_STRINGSET& feeds;
    EQL_ARRAY_S<EQL_FLOW_MOL_LIQ, EQL_FLOW_MOL_LIQ>& FL;
    EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& X;
    EQL_ARRAY_S<EQL_ENTH_MOL_LIQ, EQL_ENTH_MOL_LIQ>& HL;

    template <class Stage>
    static LiquidOfFeedsOn Of(Stage& s) {
        return {.feeds = s.ONS, .FL = s.FL_ON, .X = s.X_ON, .HL = s.HL_ON};
    }

    double Flows() const { return lists::Sum(feeds, FL); }
    double Component(const char* c) const {
        return lists::Sum(feeds, [&](const char* o) { return CurrentValue(FL(o)) * CurrentValue(X(c, o)); });
    }
    double Enthalpy() const {
        return lists::Sum(feeds, [&](const char* o) { return CurrentValue(FL(o)) * CurrentValue(HL(o)); });
    }
};

// The side feeds of "ONS_TOT" neither flashed ("ONS") nor joining the vapour ("ONSVAP").
template <class Stage>
expr::StringRange LiquidFeeds(Stage& s) {
    ZQValue feeds = s.ONS_TOT.Contents();
    feeds -= s.ONS.Contents();
    feeds -= s.ONSVAP.Contents();
    return expr::Strings(feeds);
}

// ---- the panels (passes) of a tray ----

struct Panels {
    EQL_INTEGERSET& panels;
    EQL_ARRAY_I<EQL_VOLUME, EQL_VOLUME>& VLP;
    EQL_ARRAY_I<EQL_FLOW_VOL, EQL_FLOW_VOL>& QL_OUTM;
    EQL_ARRAY_I<EQL_LENGTH, EQL_LENGTH>& HT_BACKUPM;
    EQL_LENGTH& HT;

    template <class Stage>
    static Panels Of(Stage& s) {
        return {.panels = s.HYPASS, .VLP = s.VLP, .QL_OUTM = s.QL_OUTM, .HT_BACKUPM = s.HT_BACKUPM, .HT = s.HT};
    }

    double LiquidVolumes() const { return lists::Sum(panels, VLP); }
    double LiquidFlows() const { return lists::Sum(panels, QL_OUTM); }
    // The downcomer backup of each panel over the tray spacing, at position n or the least of them;
    // a zero spacing gives what the division gives.
    double BackupRatio(int n, double v) const {
        return lists::Minimum(
            panels, [&](int p) { return CurrentValue(HT_BACKUPM(p)) / CurrentValue(HT); }, n, v);
    }
};

// ---- the terms the petroleum-column stage and its reboiler stage define alike ----

// The terms of the list helpers that both petroleum stages (stagezuk_lists.cpp and
// reboilerzuk_lists.cpp) hold under the same names, over the members they both declare; each
// stage's source makes them its own with a using-directive and adds those it alone holds.
namespace petroleum_stage_terms {

template <class Stage>
double ComponentHoldups(Stage& s) {
    return lists::Sum(*s.ComponentList(), s.MC);
}

template <class Stage>
double ReliefComponent(Stage& s, EQL_StringSetIter& c) {
    return ComponentFlows(s.RELIEF, c.String());
}
template <class Stage>
double ReliefDraws(Stage& s) {
    return Flows(s.RELIEF);
}
template <class Stage>
double FeedOnStageComponent(Stage& s, EQL_StringSetIter& c) {
    return ComponentFlows(s.FON, c.String());
}
template <class Stage>
double FeedOnStageEnthalpy(Stage& s) {
    return EnthalpyFlows(s.FON);
}
template <class Stage>
double HeatStreams(Stage& s) {
    return Duties(s.IN_HS);
}

template <class Stage>
double LiquidAboveFlows(Stage& s) {
    return FeedsAbove::Of(s).Liquid();
}
template <class Stage>
double LiquidAboveComponent(Stage& s, EQL_StringSetIter& c) {
    return FeedsAbove::Of(s).LiquidComponent(c.String());
}
template <class Stage>
double LiquidAboveEnthalpy(Stage& s) {
    return FeedsAbove::Of(s).LiquidEnthalpy();
}
template <class Stage>
double VapourAboveFlows(Stage& s) {
    return FeedsAbove::Of(s).Vapour();
}
template <class Stage>
double VapourAboveComponent(Stage& s, EQL_StringSetIter& c) {
    return FeedsAbove::Of(s).VapourComponent(c.String());
}
template <class Stage>
double VapourAboveEnthalpy(Stage& s) {
    return FeedsAbove::Of(s).VapourEnthalpy();
}

template <class Stage>
double VapourOnStageFlows(Stage& s) {
    return VapourOfFeedsOn::Of(s).Flows();
}
template <class Stage>
double VapourOnStageComponent(Stage& s, EQL_StringSetIter& c) {
    return VapourOfFeedsOn::Of(s).Component(c.String());
}
template <class Stage>
double VapourOnStageEnthalpy(Stage& s) {
    return VapourOfFeedsOn::Of(s).Enthalpy();
}

// The liquid of the flashed side feeds.
template <class Stage>
double LiquidOnStageFlows(Stage& s) {
    return LiquidOfFeedsOn::Of(s).Flows();
}
template <class Stage>
double LiquidOnStageComponent(Stage& s, EQL_StringSetIter& c) {
    return LiquidOfFeedsOn::Of(s).Component(c.String());
}
template <class Stage>
double LiquidOnStageEnthalpy(Stage& s) {
    return LiquidOfFeedsOn::Of(s).Enthalpy();
}

// The side feeds that join the entering vapour whole.
template <class Stage>
double VapourFeedFlows(Stage& s) {
    return FlowsOf(s.FON, s.ONSVAP);
}
template <class Stage>
double VapourFeedComponent(Stage& s, EQL_StringSetIter& c) {
    return ComponentFlowsOf(s.FON, s.ONSVAP, c.String());
}
template <class Stage>
double VapourFeedEnthalpy(Stage& s) {
    return EnthalpyFlowsOf(s.FON, s.ONSVAP);
}

// The side feeds that join the entering liquid whole.
template <class Stage>
double LiquidFeedFlows(Stage& s) {
    return FlowsOf(s.FON, LiquidFeeds(s));
}
template <class Stage>
double LiquidFeedComponent(Stage& s, EQL_StringSetIter& c) {
    return ComponentFlowsOf(s.FON, LiquidFeeds(s), c.String());
}
template <class Stage>
double LiquidFeedEnthalpy(Stage& s) {
    return EnthalpyFlowsOf(s.FON, LiquidFeeds(s));
}

// The draws, and the liquid draws' overflows.
template <class Stage>
double VapourDraws(Stage& s) {
    return Flows(s.VAPDRAW);
}
template <class Stage>
double VapourDrawsAt(Stage& s, EQL_StringSetIter&) {
    return VapourDraws(s);
}  // inside a component loop it does not read
template <class Stage>
double LiquidDraws(Stage& s) {
    return Flows(s.LIQDRAW);
}
template <class Stage>
double LiquidOverflows(Stage& s) {
    return lists::Sum(s.LIQDRAW, s.FL_OVER);
}

}  // namespace petroleum_stage_terms

}  // namespace kestrel::column
