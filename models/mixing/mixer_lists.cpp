// The list helpers of the two inlet mixers, with the same meanings in the same order: the feed
// balances' sums and the lowest feed pressure, over the connections i of "IN_F".
#include "frame/model/list_walk.h"
#include "models/mixing/inletmixer.h"
#include "models/mixing/inletmixerfwd.h"

namespace lists = kestrel::lists;

namespace {
using kestrel::expr::Intersect;

// The terms, each over a feed i; c is the component an enclosing loop stands on.
auto Flow(EQL_EQL_MIAPPORT& feeds) {
    return [&feeds](const char* i) -> auto& { return feeds(i).F; };
}
auto ComponentFlow(EQL_EQL_MIAPPORT& feeds, const char* c) {
    return [&feeds, c](const char* i) { return feeds(i).F.Real() * feeds(i).Z(c).Real(); };
}
auto Fraction(EQL_EQL_MIAPPORT& feeds, const char* c) {
    return [&feeds, c](const char* i) -> auto& { return feeds(i).Z(c); };
}
auto EnthalpyFlow(EQL_EQL_MIAPPORT& feeds) {
    return [&feeds](const char* i) { return feeds(i).F.Real() * feeds(i).H.Real(); };
}
auto Enthalpy(EQL_EQL_MIAPPORT& feeds) {
    return [&feeds](const char* i) -> auto& { return feeds(i).H; };
}
auto Pressure(EQL_EQL_MIAPPORT& feeds) {
    return [&feeds](const char* i) -> auto& { return feeds(i).P; };
}
}  // namespace

double EQL_INLETMIXERFWD::Sigma145052120() { return lists::Sum(IN_F, Flow(IN_F)); }
double EQL_INLETMIXERFWD::Sigma144585056(EQL_StringSetIter& c) { return lists::Sum(Intersect(IN_F, IN_F), ComponentFlow(IN_F, c.String())); }
double EQL_INLETMIXERFWD::Sigma145053080(EQL_StringSetIter& c) { return lists::Sum(IN_F, Fraction(IN_F, c.String())); }
double EQL_INLETMIXERFWD::Sigma144586336() { return lists::Sum(Intersect(IN_F, IN_F), EnthalpyFlow(IN_F)); }
double EQL_INLETMIXERFWD::Sigma145053976() { return lists::Sum(IN_F, Enthalpy(IN_F)); }
double EQL_INLETMIXERFWD::Min145054328(int n, double v) { return lists::Minimum(IN_F, Pressure(IN_F), n, v); }

double EQL_INLETMIXER::Sigma145048984() { return lists::Sum(IN_F, Flow(IN_F)); }
double EQL_INLETMIXER::Sigma144581856(EQL_StringSetIter& c) { return lists::Sum(Intersect(IN_F, IN_F), ComponentFlow(IN_F, c.String())); }
double EQL_INLETMIXER::Sigma145049944(EQL_StringSetIter& c) { return lists::Sum(IN_F, Fraction(IN_F, c.String())); }
double EQL_INLETMIXER::Sigma144583176() { return lists::Sum(Intersect(IN_F, IN_F), EnthalpyFlow(IN_F)); }
double EQL_INLETMIXER::Sigma145050840() { return lists::Sum(IN_F, Enthalpy(IN_F)); }
double EQL_INLETMIXER::Min145051320(int n, double v) { return lists::Minimum(IN_F, Pressure(IN_F), n, v); }
