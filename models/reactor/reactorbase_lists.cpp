// The list helpers of the tank-reactor base (reactorbase_lists.h): the terms, then one line per
// member.
#include "models/reactor/reactorbase_lists.h"

#include "frame/model/list_walk.h"
#include "models/reactor/parts/tank_reactor_lists.h"
#include "models/reactor/reactorbase.h"

namespace {

using Reactor = EQL_REACTORBASE;
namespace lists = kestrel::lists;
using kestrel::reactor::HeatIn;
using kestrel::reactor::LargestPhaseAvailability;

double TankFractions(Reactor& m) { return lists::Sum(*m.ComponentList(), m.ZTANK); }

double LargestFeedAvailability(Reactor& m, int n, double v) {
    return lists::Maximum(
        m.IN_F, [&](const char* c) -> auto& { return m.IN_F(c).AV; }, n, v);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_REACTORBASE
EQL_REACTORBASE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
