// The list helpers of the tank-reactor base (reactorbase_lists.h): the terms, then one line per
// member.
#include "models/reactor/reactorbase_lists.h"

#include "frame/model/list_walk.h"
#include "models/reactor/reactorbase.h"

namespace {

using Reactor = EQL_REACTORBASE;
namespace lists = kestrel::lists;

double TankFractions(Reactor& m) { return lists::Sum(*m.ComponentList(), m.ZTANK); }

double HeatIn(Reactor& m) {
    return lists::Sum(
        m.IN_HS, [&](const char* c) -> auto& { return m.IN_HS(c).Q; });
}

double LargestFeedAvailability(Reactor& m, int n, double v) {
    return lists::Maximum(
        m.IN_F, [&](const char* c) -> auto& { return m.IN_F(c).AV; }, n, v);
}

// The phases in this order, whatever the order of "STRAVAIL".
double LargestPhaseAvailability(Reactor& m, int n, double v) {
    return lists::Maximum(
        kestrel::expr::Strings(EQL_StrSetValue("Liquid\"Vapor\"")), [&](const char* p) -> auto& { return m.AV(p); }, n, v);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_REACTORBASE
EQL_REACTORBASE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
