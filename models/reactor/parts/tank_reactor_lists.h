// List terms that both tank reactors (reactorbase_lists.cpp and reactorbase2_lists.cpp) have alike:
// the duty the heat streams bring, and the largest availability of the liquid and the vapour.
#pragma once

#include "frame/model/list_walk.h"

namespace kestrel::reactor {

template <class Reactor>
double HeatIn(Reactor& m) {
    return lists::Sum(
        m.IN_HS, [&](const char* h) -> auto& { return m.IN_HS(h).Q; });
}

// The phases in this order, whatever the order of "STRAVAIL".
template <class Reactor>
double LargestPhaseAvailability(Reactor& m, int n, double v) {
    return lists::Maximum(
        expr::Strings(EQL_StrSetValue("Liquid\"Vapor\"")), [&](const char* p) -> auto& { return m.AV(p); }, n, v);
}

}  // namespace kestrel::reactor
