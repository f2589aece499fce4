// What both inlet mixers share: their members from "NC" on, and the feed balances and pressure
// statements over them.
#pragma once

#include "frame/model/protocol.h"
#include "frame/model/ranges.h"

// The mixer's own members from "NC" on, after its global links.
#define KESTREL_FEED_MIXER_MEMBERS(ROW) \
    ROW(MEMBER, NC, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, FIN, EQL_FLOW_MOL, "Total molar flow rate of inlet streams") \
    ROW(ARRAY, ZIN, S, EQL_MOLEFRACTION, "Mean composition of inlet streams", COMPONENTS) \
    ROW(MEMBER, HIN, EQL_ENTH_MOL, "Mean molar enthalpy of inlet streams") \
    ROW(MEMBER, PIN, EQL_PRESSURE, "Inlet pressure") \
    ROW(PORT, IN_F, EQL_EQL_MIAPPORT, "Feed (Required; one or more)", Input, MaterialPolymer)

// The flow below which the means are plain rather than flow-weighted: the mixer's first link, which
// each mixer's table writes with the statement that assigns it.
#define KESTREL_FEED_MIXER_TOLERANCE(ROW) ROW(GLOBAL, EPS, EQL_REALPARAMETER)

// What the statements read and write of a mixer.
#define KESTREL_FEED_MIXER_VIEW(ROW) KESTREL_FEED_MIXER_TOLERANCE(ROW) KESTREL_FEED_MIXER_MEMBERS(ROW)

namespace kestrel::mixing {

using namespace kestrel::expr;

KESTREL_MEMBER_VIEW(Mixer, KESTREL_FEED_MIXER_VIEW);

// "NC", the number of feeds the plain means are taken over, as it stands after the mixer assigned it:
// a value given in its place must be the number of feeds connected to "IN_F" as well.
inline void RequireFeedCount(const Mixer& m) {
    IntegerEquals(m.NC, Size(m.IN_F.ConnectionSet().Contents()),
                  "the number of feeds connected to IN_F, by which the plain means of the feeds are taken");
}

// The groups (relative to the group base) and statements of the feed balances, in emission order.
struct BalanceNames {
    int flowGroup;
    const char* flow;
    int compositionGroup;
    const char* singleComposition;  // one feed: its composition
    const char* compositionIf;      // the run-time IF of the composition balances
    const char* meanComposition;    // flow-weighted
    const char* plainComposition;   // plain mean
    int enthalpyGroup;
    const char* singleEnthalpy;
    const char* enthalpyIf;
    const char* meanEnthalpy;
    const char* plainEnthalpy;
};

// Total flow; composition and enthalpy copied from a single feed, or flow-weighted means while the
// total flow exceeds EPS and plain means below it.
inline void FeedBalances(Walk& w, const Mixer& m, EQL_COMPONENTLISTNAME& components, const BalanceNames& names) {
    auto& feeds = m.IN_F;
    w.Group(names.flowGroup);
    w.Equation(names.flow, m.FIN,
               Sigma(
                   feeds, [&](const char* i) -> auto& { return feeds(i).F; }));

    const bool single = Size(feeds.ConnectionSet().Contents()) == 1;
    w.Group(names.compositionGroup);
    for (auto c : Each(components)) {
        if (single) {
            for (auto i : Each(feeds)) w.Equation(names.singleComposition, m.ZIN(c), feeds(i).Z(c));
        } else {
            w.If(
                names.compositionIf, m.FIN > m.EPS,
                [&] {
                    w.Equation(names.meanComposition, m.FIN * m.ZIN(c),
                               Sigma(Intersect(feeds, feeds), [&, c](const char* i) { return feeds(i).F * feeds(i).Z(c); }));
                },
                [&] {
                    w.Equation(names.plainComposition, m.NC * m.ZIN(c),
                               Sigma(
                                   feeds, [&, c ](const char* i) -> auto& { return feeds(i).Z(c); }));
                });
        }
    }

    w.Group(names.enthalpyGroup);
    if (single) {
        for (auto i : Each(feeds)) w.Equation(names.singleEnthalpy, m.HIN, feeds(i).H);
    } else {
        w.If(
            names.enthalpyIf, m.FIN > m.EPS,
            [&] {
                w.Equation(names.meanEnthalpy, m.FIN * m.HIN,
                           Sigma(Intersect(feeds, feeds), [&](const char* i) { return feeds(i).F * feeds(i).H; }));
            },
            [&] {
                w.Equation(names.plainEnthalpy, m.NC * m.HIN,
                           Sigma(
                               feeds, [&](const char* i) -> auto& { return feeds(i).H; }));
            });
    }
}

struct PressureNames {
    const char* tied;    // per feed
    const char* lowest;  // the inlet pressure
};

// Every feed's pressure equals the inlet pressure (one equation `tied` per feed), or the inlet
// pressure is the lowest feed pressure (`lowest`).
inline void FeedPressures(Walk& w, const Mixer& m, bool tiedToInlet, const PressureNames& names) {
    auto& feeds = m.IN_F;
    if (tiedToInlet) {
        for (auto i : Each(feeds)) w.Equation(names.tied, feeds(i).P, m.PIN);
    } else {
        w.Equation(names.lowest, m.PIN,
                   MinList(
                       feeds, [&](const char* i) -> auto& { return feeds(i).P; }));
    }
}

}  // namespace kestrel::mixing
