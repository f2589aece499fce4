// The external condenser's list helpers (condenser_lists.h): the terms, then one line per member.
#include "models/column/condenser_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/condenser.h"

namespace {

using Condenser = EQL_CONDENSER;
using kestrel::lists::Sum;

double FeedFlow(Condenser& c) {
    return Sum(
        c.FON, [&](const char* j) -> auto& { return c.FON(j).F; });
}
double Generation(Condenser& c) { return Sum(*c.ComponentList(), c.GEN); }
// The component is read only for a feed's term: over no feed the iterator may stand on nothing.
double FeedComponentFlow(Condenser& c, EQL_StringSetIter& i) {
    return Sum(c.FON, [&](const char* j) { return c.FON(j).F.Real() * c.FON(j).Z(i.String()).Real(); });
}
double FeedEnthalpyFlow(Condenser& c) {
    return Sum(c.FON, [&](const char* j) { return c.FON(j).F.Real() * c.FON(j).H.Real(); });
}
double HeatIn(Condenser& c) {
    return Sum(
        c.IN_HS, [&](const char* j) -> auto& { return c.IN_HS(j).Q; });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_CONDENSER
EQL_CONDENSER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
