// The feed furnace's list helpers (furnace_lists.h): the terms, each over the feeds s, then one line
// per member.
#include "models/column/furnace_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/furnace.h"

namespace {

using Furnace = EQL_FURNACE;
using kestrel::expr::Intersect;
using kestrel::lists::Sum;

double FeedFlow(Furnace& m) {
    return Sum(
        m.IN_F, [&](const char* s) -> auto& { return m.IN_F(s).F; });
}
double FeedFlowAt(Furnace& m, EQL_StringSetIter&) { return FeedFlow(m); }  // inside a component loop it does not read
double FeedComponentFlow(Furnace& m, EQL_StringSetIter& c) {
    const char* component = c.String();
    return Sum(Intersect(m.IN_F, m.IN_F), [&](const char* s) { return m.IN_F(s).F.Real() * m.IN_F(s).Z(component).Real(); });
}
double FeedEnthalpyFlow(Furnace& m) {
    const double eps = (*m.EPS).Real();
    return Sum(Intersect(m.IN_F, m.IN_F), [&](const char* s) { return (m.IN_F(s).F.Real() + eps) * m.IN_F(s).H.Real(); });
}
double HighestFeedPressure(Furnace& m, int n, double v) {
    return kestrel::lists::Maximum(
        m.IN_F, [&](const char* s) -> auto& { return m.IN_F(s).P; }, n, v);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_FURNACE
EQL_FURNACE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
