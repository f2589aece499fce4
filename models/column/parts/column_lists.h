// What the list helpers of the two column stages (models/column/stage_lists.cpp and
// stagezuk_lists.cpp) share: the sums over the ports of a multiport, over the feeds from above, over
// the vapour and the liquid of the flashed side feeds, over the side feeds that join the liquid and
// over the panels of a multi-pass tray. Each group of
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

    double Liquid() const {
        return lists::Sum(
            feeds, [&](const char* a) -> auto& { return FL(a); });
    }
    double LiquidComponent(const char* c) const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(FL(a)) * CurrentValue(X(c, a)); });
    }
    double LiquidEnthalpy() const {
        return lists::Sum(feeds, [&](const char* a) { return CurrentValue(FL(a)) * CurrentValue(HL(a)); });
    }
    double Vapour() const {
        return lists::Sum(
            feeds, [&](const char* a) -> auto& { return vapour.FV_AB(a); });
    }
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

    double Flows() const {
        return lists::Sum(
            feeds, [&](const char* o) -> auto& { return vapour.FV_ON(o); });
    }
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

    double Flows() const {
        return lists::Sum(
            feeds, [&](const char* o) -> auto& { return FL(o); });
    }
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

    double LiquidVolumes() const {
        return lists::Sum(
            panels, [&](int p) -> auto& { return VLP(p); });
    }
    double LiquidFlows() const {
        return lists::Sum(
            panels, [&](int p) -> auto& { return QL_OUTM(p); });
    }
    // The downcomer backup of each panel over the tray spacing, at position n or the least of them;
    // a zero spacing gives what the division gives.
    double BackupRatio(int n, double v) const {
        return lists::Minimum(
            panels, [&](int p) { return CurrentValue(HT_BACKUPM(p)) / CurrentValue(HT); }, n, v);
    }
};

}  // namespace kestrel::column
