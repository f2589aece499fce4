// The decanter's list helpers (decanterqev_lists.h): the terms, then one line per member.
#include "models/column/decanterqev_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/decanterqev.h"

namespace {

using Decanter = EQL_DECANTERQEV;
using kestrel::expr::Intersect;
using kestrel::lists::Sum;

// The sum over the return streams k of a port member's value times another's.
template <class Term>
double OverReturns(Decanter& m, Term&& term) {
    // SMAXRET also indexes the draw ports and the overflow arrays, so every k it yields is valid
    // in whichever of them the term reads.
    return Sum(m.SMAXRET, [&](int k) { return term(k); });
}

double ComponentHoldups(Decanter& m) { return Sum(*m.ComponentList(), m.MC); }

double Liquid1OverflowComponent(Decanter& m, EQL_StringSetIter& c) {
    const char* i = c.String();
    // An overflow has a flow but no composition of its own, so it takes that of the draw with the
    // same k: overflows of 2 and 3 at fractions 0.5 and 0.2 give 2 * 0.5 + 3 * 0.2 = 1.6.
    return OverReturns(m, [&](int k) { return m.FL1_OVER(k).Real() * m.LIQ1DRAW(k).Z(i).Real(); });
}
double Liquid2OverflowComponent(Decanter& m, EQL_StringSetIter& c) {
    const char* i = c.String();
    return OverReturns(m, [&](int k) { return m.FL2_OVER(k).Real() * m.LIQ2DRAW(k).Z(i).Real(); });
}
double Liquid2DrawComponent(Decanter& m, EQL_StringSetIter& c) {
    const char* i = c.String();
    return OverReturns(m, [&](int k) { return m.LIQ2DRAW(k).F.Real() * m.LIQ2DRAW(k).Z(i).Real(); });
}
double Liquid1DrawComponent(Decanter& m, EQL_StringSetIter& c) {
    const char* i = c.String();
    return OverReturns(m, [&](int k) { return m.LIQ1DRAW(k).F.Real() * m.LIQ1DRAW(k).Z(i).Real(); });
}
double FeedComponent(Decanter& m, EQL_StringSetIter& c) {
    const char* i = c.String();
    // Feeds are keyed by name, not by number; intersecting FON with itself leaves its own feeds,
    // one index for both factors.
    return Sum(Intersect(m.FON, m.FON), [&](const char* f) { return m.FON(f).F.Real() * m.FON(f).Z(i).Real(); });
}

double Liquid1OverflowEnthalpy(Decanter& m) {
    return OverReturns(m, [&](int k) { return m.FL1_OVER(k).Real() * m.LIQ1DRAW(k).H.Real(); });
}
double Liquid2OverflowEnthalpy(Decanter& m) {
    return OverReturns(m, [&](int k) { return m.FL2_OVER(k).Real() * m.LIQ2DRAW(k).H.Real(); });
}
double Liquid2DrawEnthalpy(Decanter& m) {
    return OverReturns(m, [&](int k) { return m.LIQ2DRAW(k).F.Real() * m.LIQ2DRAW(k).H.Real(); });
}
double Liquid1DrawEnthalpy(Decanter& m) {
    return OverReturns(m, [&](int k) { return m.LIQ1DRAW(k).F.Real() * m.LIQ1DRAW(k).H.Real(); });
}
double FeedEnthalpy(Decanter& m) {
    // No EPS is added to the flow here, unlike in the furnace's feed enthalpy, so a feed without
    // flow adds nothing.
    return Sum(Intersect(m.FON, m.FON), [&](const char* f) { return m.FON(f).F.Real() * m.FON(f).H.Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_DECANTERQEV
// The same rows declare the members in the class, so a row's kind must fit its term's signature:
// SUM_S terms take the component iterator, SUM terms only the model.
EQL_DECANTERQEV_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
