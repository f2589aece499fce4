// The list helpers of the two inlet mixers (mixer_lists.h): the terms, each over the feeds i of
// "IN_F", then one line per member.
#include "models/mixing/mixer_lists.h"

#include "frame/model/list_walk.h"
#include "models/mixing/inletmixer.h"
#include "models/mixing/inletmixerfwd.h"

namespace {

using kestrel::expr::Intersect;
using kestrel::lists::Sum;

template <class Mixer>
double FeedFlow(Mixer& m) {
    return Sum(
        m.IN_F, [&](const char* i) -> auto& { return m.IN_F(i).F; });
}
// c is the component an enclosing loop stands on.
template <class Mixer>
double FeedComponentFlow(Mixer& m, EQL_StringSetIter& c) {
    const char* component = c.String();
    return Sum(Intersect(m.IN_F, m.IN_F), [&](const char* i) { return m.IN_F(i).F.Real() * m.IN_F(i).Z(component).Real(); });
}
template <class Mixer>
double FeedFractions(Mixer& m, EQL_StringSetIter& c) {
    const char* component = c.String();
    return Sum(
        m.IN_F, [&](const char* i) -> auto& { return m.IN_F(i).Z(component); });
}
template <class Mixer>
double FeedEnthalpyFlow(Mixer& m) {
    return Sum(Intersect(m.IN_F, m.IN_F), [&](const char* i) { return m.IN_F(i).F.Real() * m.IN_F(i).H.Real(); });
}
template <class Mixer>
double FeedEnthalpies(Mixer& m) {
    return Sum(
        m.IN_F, [&](const char* i) -> auto& { return m.IN_F(i).H; });
}
template <class Mixer>
double LowestFeedPressure(Mixer& m, int n, double v) {
    return kestrel::lists::Minimum(
        m.IN_F, [&](const char* i) -> auto& { return m.IN_F(i).P; }, n, v);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_INLETMIXERFWD
EQL_INLETMIXERFWD_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER

#define KESTREL_LIST_OWNER EQL_INLETMIXER
EQL_INLETMIXER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
