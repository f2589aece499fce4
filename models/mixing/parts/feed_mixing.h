// What both inlet mixers share: their members from "NC" on, and the feed balances and pressure
// statements over them.
#pragma once

#include "frame/model/protocol.h"

// The mixer's own members from "NC" on, after its global links.
#define KESTREL_FEED_MIXER_MEMBERS(ROW) \
    ROW(MEMBER, NC, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, FIN, EQL_FLOW_MOL, "Total molar flow rate of inlet streams") \
    ROW(ARRAY, ZIN, S, EQL_MOLEFRACTION, "Mean composition of inlet streams", COMPONENTS) \
    ROW(MEMBER, HIN, EQL_ENTH_MOL, "Mean molar enthalpy of inlet streams") \
    ROW(MEMBER, PIN, EQL_PRESSURE, "Inlet pressure") \
    ROW(PORT, IN_F, EQL_EQL_MIAPPORT, "Feed (Required; one or more)", Input, MaterialPolymer)

namespace kestrel::mixing {

using namespace kestrel::expr;

// What the statements read and write of a mixer.
struct Mixer {
    EQL_REALPARAMETER& EPS;
    EQL_INTEGERPARAMETER& NC;
    EQL_FLOW_MOL& FIN;
    EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& ZIN;
    EQL_ENTH_MOL& HIN;
    EQL_PRESSURE& PIN;
    EQL_EQL_MIAPPORT& IN_F;
    EQL_COMPONENTLISTNAME& components;

    // Any class whose table holds the shared run and the link "EPS".
    template <class M>
    static Mixer Of(M& m) {
        return {*m.EPS, m.NC, m.FIN, m.ZIN, m.HIN, m.PIN, m.IN_F, *m.ComponentList()};
    }
};

struct BalanceNames {
    int flowGroup, compositionGroup, enthalpyGroup;  // relative to the group base
    const char* compositionIf;                       // the run-time IF of the composition balances
    const char* enthalpyIf;                          // the run-time IF of the enthalpy balance
};

// Total flow; composition and enthalpy copied from a single feed, or flow-weighted means while the
// total flow exceeds EPS and plain means below it.
inline void FeedBalances(Walk& w, const Mixer& m, const BalanceNames& names) {
    auto& feeds = m.IN_F;
    w.Group(names.flowGroup);
    w.Equation("EQL_Eqn1", m.FIN,
               Sigma(
                   feeds, [&](const char* i) -> auto& { return feeds(i).F; }));

    const bool single = Size(feeds.ConnectionSet().Contents()) == 1;
    w.Group(names.compositionGroup);
    for (auto c : Each(m.components)) {
        if (single) {
            for (auto i : Each(feeds)) w.Equation("EQL_Eqn2", m.ZIN(c), feeds(i).Z(c));
        } else {
            w.If(
                names.compositionIf, m.FIN > m.EPS,
                [&] {
                    w.Equation("EQL_Eqn3", m.FIN * m.ZIN(c),
                               Sigma(Intersect(feeds, feeds), [&, c](const char* i) { return feeds(i).F * feeds(i).Z(c); }));
                },
                [&] {
                    w.Equation("EQL_Eqn4", m.NC * m.ZIN(c),
                               Sigma(
                                   feeds, [&, c ](const char* i) -> auto& { return feeds(i).Z(c); }));
                });
        }
    }

    w.Group(names.enthalpyGroup);
    if (single) {
        for (auto i : Each(feeds)) w.Equation("EQL_Eqn5", m.HIN, feeds(i).H);
    } else {
        w.If(
            names.enthalpyIf, m.FIN > m.EPS,
            [&] {
                w.Equation("EQL_Eqn6", m.FIN * m.HIN,
                           Sigma(Intersect(feeds, feeds), [&](const char* i) { return feeds(i).F * feeds(i).H; }));
            },
            [&] {
                w.Equation("EQL_Eqn7", m.NC * m.HIN,
                           Sigma(
                               feeds, [&](const char* i) -> auto& { return feeds(i).H; }));
            });
    }
}

// Every feed's pressure equals the inlet pressure (one equation `tied` per feed), or the inlet
// pressure is the lowest feed pressure (`lowest`).
inline void FeedPressures(Walk& w, const Mixer& m, bool tiedToInlet, const char* tied, const char* lowest) {
    auto& feeds = m.IN_F;
    if (tiedToInlet) {
        for (auto i : Each(feeds)) w.Equation(tied, feeds(i).P, m.PIN);
    } else {
        w.Equation(lowest, m.PIN,
                   MinList(
                       feeds, [&](const char* i) -> auto& { return feeds(i).P; }));
    }
}

}  // namespace kestrel::mixing
