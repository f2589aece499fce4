// The feed balances and pressure statements both inlet mixers share. M is a mixer class with the
// members EPS, NC, FIN, ZIN, HIN, PIN and the feed multiport IN_F.
#pragma once

#include "frame/model/protocol.h"

namespace kestrel::mixing {

using namespace kestrel::expr;

// Registers the mixer's own properties from "NC" on, in declaration order, after its global links.
template <class M>
void RegisterMixerProperties(M& m) {
    const kestrel::Registrar add(&m);
    add(m.NC, "NC");
    add(m.PDRIVEN, "PDRIVEN", "Model is pressure driven");
    add(m.FIN, "FIN", "Total molar flow rate of inlet streams");
    add(m.ZIN, "ZIN", "Mean composition of inlet streams");
    add(m.HIN, "HIN", "Mean molar enthalpy of inlet streams");
    add(m.PIN, "PIN", "Inlet pressure");
    add(m.IN_F, "IN_F", "Feed (Required; one or more)", EQL_Direction_Input)->HostPortType(EQL_HostPortType_MaterialPolymer);
}

struct BalanceNames {
    int flowGroup, compositionGroup, enthalpyGroup;  // relative to the group base
    const char* compositionIf;                        // the run-time IF of the composition balances
    const char* enthalpyIf;                           // the run-time IF of the enthalpy balance
};

// Total flow; composition and enthalpy copied from a single feed, or flow-weighted means while the
// total flow exceeds EPS and plain means below it.
template <class M>
void FeedBalances(Walk& w, M& m, const BalanceNames& names) {
    auto& feeds = m.IN_F;
    w.Group(names.flowGroup);
    w.Equation("EQL_Eqn1", m.FIN, Sigma(feeds, [&](const char* i) -> auto& { return feeds(i).F; }));

    const bool single = Size(feeds.ConnectionSet().Contents()) == 1;
    w.Group(names.compositionGroup);
    for (auto c : Each(*m.ComponentList())) {
        if (single) {
            for (auto i : Each(feeds)) w.Equation("EQL_Eqn2", m.ZIN(c), feeds(i).Z(c));
        } else {
            w.If(
                names.compositionIf, m.FIN > *m.EPS,
                [&] {
                    w.Equation("EQL_Eqn3", m.FIN * m.ZIN(c),
                               Sigma(Intersect(feeds, feeds), [&, c](const char* i) { return feeds(i).F * feeds(i).Z(c); }));
                },
                [&] {
                    w.Equation("EQL_Eqn4", m.NC * m.ZIN(c), Sigma(feeds, [&, c](const char* i) -> auto& { return feeds(i).Z(c); }));
                });
        }
    }

    w.Group(names.enthalpyGroup);
    if (single) {
        for (auto i : Each(feeds)) w.Equation("EQL_Eqn5", m.HIN, feeds(i).H);
    } else {
        w.If(
            names.enthalpyIf, m.FIN > *m.EPS,
            [&] { w.Equation("EQL_Eqn6", m.FIN * m.HIN, Sigma(Intersect(feeds, feeds), [&](const char* i) { return feeds(i).F * feeds(i).H; })); },
            [&] { w.Equation("EQL_Eqn7", m.NC * m.HIN, Sigma(feeds, [&](const char* i) -> auto& { return feeds(i).H; })); });
    }
}

// Every feed's pressure equals the inlet pressure (one equation `tied` per feed), or the inlet
// pressure is the lowest feed pressure (`lowest`).
template <class M>
void FeedPressures(Walk& w, M& m, bool tiedToInlet, const char* tied, const char* lowest) {
    auto& feeds = m.IN_F;
    if (tiedToInlet) {
        for (auto i : Each(feeds)) w.Equation(tied, feeds(i).P, m.PIN);
    } else {
        w.Equation(lowest, m.PIN, MinList(feeds, [&](const char* i) -> auto& { return feeds(i).P; }));
    }
}

}  // namespace kestrel::mixing
