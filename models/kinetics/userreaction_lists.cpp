// The list helpers of the user-routine kinetics (userreaction_lists.h): the terms, at the reaction j
// that the iterator stands on, then one line per member.
#include "models/kinetics/userreaction_lists.h"

#include "frame/model/list_walk.h"
#include "models/kinetics/parts/rate_lists.h"
#include "models/kinetics/userreaction.h"

namespace {

using Kinetics = EQL_USERREACTION;
namespace lists = kestrel::lists;
using kestrel::kinetics::LiquidHeatOfReaction;
using kestrel::kinetics::VapourHeatOfReaction;

double Rates(Kinetics& m, EQL_IntegerSetIter&) { return lists::Sum(*m.ComponentList(), m.RATE); }

double Duty(Kinetics& m) {
    return lists::Sum(m.REACTIONS, [&](int j) { return m.QH(j).Real() * m.RATEU(j).Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_USERREACTION
EQL_USERREACTION_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
