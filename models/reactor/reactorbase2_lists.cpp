// The list helpers of the tank reactor with solids (reactorbase2_lists.h): the unions of the feeds
// that carry solids, then the terms and one line per member.
#include "models/reactor/reactorbase2_lists.h"

#include "frame/model/list_walk.h"
#include "models/reactor/parts/tank_reactor_lists.h"
#include "models/reactor/reactorbase2.h"

namespace lists = kestrel::lists;
using kestrel::expr::Integers;

namespace {
// The set of the one name a string parameter holds (the empty name when it holds none).
EQL_SetValue OneElement(EQL_STRINGPARAMETER& name) {
    EQL_SetValue one;
    one += name.String();
    return one;
}
}  // namespace

// ---- the feeds that carry solids ----

EQL_SetValue& EQL_REACTORBASE2::UnionFn172550944() {
    static EQL_StrSetValue result(nullptr);
    return lists::Union(result, IN_F, [&](const char* f) { return OneElement(NCARRAY(f)); });
}

EQL_SetValue& EQL_REACTORBASE2::UnionFn172551384() {
    static EQL_StrSetValue result(nullptr);
    return lists::Union(result, IN_F, [&](const char* f) { return OneElement(CIARRAY(f)); });
}

namespace {

using Reactor = EQL_REACTORBASE2;

using kestrel::lists::CurrentValue;
using kestrel::reactor::HeatIn;
using kestrel::reactor::LargestPhaseAvailability;

// ---- maxima ----

double LargestFeedFraction(Reactor& r, int n, double v) {
    return lists::Maximum(
        r.IN_F, [&](const char* f) -> auto& { return r.IN_F(f).FRAC; }, n, v);
}

// ---- sums over the components ----

double OutletFractions(Reactor& r) { return lists::Sum(*r.ComponentList(), r.Z_OUT); }
double ComponentHoldups(Reactor& r) { return lists::Sum(*r.ComponentList(), r.MC); }
double Generation(Reactor& r) { return lists::Sum(*r.ComponentList(), r.GEN); }
double NcHoldups(Reactor& r) { return lists::Sum(r.NCSOLIDS, r.M_NC); }
double CiHoldups(Reactor& r) { return lists::Sum(r.CISOLIDS, r.M_CI); }

// ---- sums over the heat streams and the feeds with solids ----

double NcFeedFlows(Reactor& r) {
    return lists::Sum(
        r.NCCONS, [&](const char* f) -> auto& { return r.IN_F(f).FM_NC(1); });
}
double CiFeedFlows(Reactor& r) {
    return lists::Sum(
        r.CICONS, [&](const char* f) -> auto& { return r.IN_F(f).F_CI(1); });
}

// ---- sums over the solids substreams of the product ----

double ProductNcEnthalpies(Reactor& r) { return lists::Sum(r.NCSOLID, r.OUT_P.HM_NC); }
double ProductCiEnthalpies(Reactor& r) { return lists::Sum(r.CISOLID, r.OUT_P.H_CI); }
double ProductNcFlows(Reactor& r) { return lists::Sum(r.NCSOLID, r.OUT_P.FM_NC); }
double CiMolarWeights(Reactor& r) { return lists::Sum(r.CISOLID, r.MW_CI); }

// Solids enthalpy flows: NC mass flow times mass enthalpy in GJ (the 0.001 of MJ), CI molar flow
// times molar enthalpy.
double DelayedNcEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.NCSOLID, [&](int m) { return r.FM_NCIN(m).v().Real() * r.HM_NCDELAY(m).v().Real() * 0.001; });
}
double DelayedCiEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.CISOLID, [&](int m) { return r.F_CIIN(m).v().Real() * r.H_CIDELAY(m).v().Real(); });
}
double ProductNcEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.NCSOLID, [&](int m) { return r.OUT_P.FM_NC(m).v().Real() * r.OUT_P.HM_NC(m).v().Real() * 0.001; });
}
double ProductCiEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.CISOLID, [&](int m) { return r.OUT_P.F_CI(m).v().Real() * r.OUT_P.H_CI(m).v().Real(); });
}

// ---- sums over the feeds with solids and their substreams ----

double FeedNcEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return lists::Sum(feed.NCSUBSTREAMS, [&](int m) { return feed.FM_NC(m).v().Real() * feed.HM_NC(m).v().Real(); });
    });
}
// The same in GJ (the 0.001 of MJ).
double FeedNcEnthalpyFlowGJ(Reactor& r) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return lists::Sum(feed.NCSUBSTREAMS, [&](int m) { return feed.FM_NC(m).v().Real() * feed.HM_NC(m).v().Real() * 0.001; });
    });
}
double FeedCiEnthalpyFlow(Reactor& r) {
    return lists::Sum(r.CICONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return lists::Sum(feed.CISUBSTREAMS, [&](int m) { return feed.F_CI(m).v().Real() * feed.H_CI(m).v().Real(); });
    });
}

// The CI mass flow of the product: over the CI substreams that both the reactor and its product have.
double ProductCiMassFlow(Reactor& r) {
    EQL_SetValue both(r.CISOLID.Contents());
    both *= r.OUT_P.CISUBSTREAMS.Contents();
    return lists::Sum(Integers(both), [&](int m) { return r.OUT_P.F_CI(m).v().Real() * r.MW_CI(m).v().Real(); });
}

// ---- sums over the feeds with solids at a component i, attribute element j or size interval k ----

using Analysis = LatheArray<EQL_COMPONENTATTRIBUTE, 3> EQL_APPORT::*;

// The NC mass flow of component i in a feed's first substream.
double NcComponentFlow(EQL_APPORT& feed, const char* i) { return CurrentValue(feed.FM_NC(1)) * CurrentValue(feed.ZM_NC(1, i)); }

// The dry NC mass flow of component i carrying attribute element j of an analysis, over the NC feeds.
// The moisture that makes the flow dry is the proximate analysis's, whatever the analysis.
template <Analysis analysis>
double DryAnalysisFlow(Reactor& r, EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        const double dry = 1 - CurrentValue(feed.PROXANAL(1, i.String(), "MOISTURE")) * 0.01;
        return NcComponentFlow(feed, i.String()) * CurrentValue((feed.*analysis)(1, i.String(), j.String())) * dry;
    });
}

// The CI mass flow of component i carrying user-attribute element j, over the CI feeds.
template <Analysis attribute>
double UserAttributeFlow(Reactor& r, EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return lists::Sum(r.CICONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return CurrentValue(feed.F_CI(1)) * CurrentValue(feed.Z_CI(1, i.String())) * CurrentValue(r.MWS_CI(i.String())) *
               CurrentValue((feed.*attribute)(1, i.String(), j.String()));
    });
}

double NcComponentFeedFlow(Reactor& r, EQL_StringSetIter& i) {
    return lists::Sum(r.NCCONS, [&](const char* f) { return NcComponentFlow(r.IN_F(f), i.String()); });
}
double NcSizeFeedFlow(Reactor& r, EQL_IntegerSetIter& k) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return CurrentValue(feed.FM_NC(1)) * CurrentValue(feed.PSD_NC(1, k.Integer()));
    });
}
double NcMoistureFeedFlow(Reactor& r, EQL_StringSetIter& i) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return NcComponentFlow(feed, i.String()) * CurrentValue(feed.PROXANAL(1, i.String(), "MOISTURE"));
    });
}
// The general analysis is on the wet flow.
double NcGeneralFeedFlow(Reactor& r, EQL_StringSetIter& i, EQL_StringSetIter& j) {
    return lists::Sum(r.NCCONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return NcComponentFlow(feed, i.String()) * CurrentValue(feed.GENANAL(1, i.String(), j.String()));
    });
}
double OutletSulfurAnalysis(Reactor& r, EQL_StringSetIter& i) {
    return lists::Sum(
        *r.SULFANALATTS, [&](const char* a) -> auto& { return r.SULFANAL_OUT(i.String(), a); });
}
double ProductSulfurAnalysis(Reactor& r, EQL_StringSetIter& i) {
    return lists::Sum(
        *r.SULFANALATTS, [&](const char* a) -> auto& { return r.OUT_P.SULFANAL(1, i.String(), a); });
}
double CiComponentFeedFlow(Reactor& r, EQL_StringSetIter& i) {
    return lists::Sum(r.CICONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return CurrentValue(feed.F_CI(1)) * CurrentValue(feed.Z_CI(1, i.String()));
    });
}
double CiSizeFeedFlow(Reactor& r, EQL_IntegerSetIter& k) {
    return lists::Sum(r.CICONS, [&](const char* f) {
        EQL_APPORT& feed = r.IN_F(f);
        return CurrentValue(feed.F_CI(1)) * CurrentValue(r.MWIN_CI(f)) * CurrentValue(feed.PSD_CI(1, k.Integer()));
    });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_REACTORBASE2
EQL_REACTORBASE2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
