// The column stream's list helpers (materialstreamqev_lists.h): the terms, then one line per member.
#include "models/column/materialstreamqev_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/materialstreamqev.h"

namespace {

using Stream = EQL_MATERIALSTREAMQEV;
using kestrel::expr::Intersect;
using kestrel::lists::Sum;

double InletMolarWeight(Stream& m) {
    return Sum(Intersect(*m.ComponentList(), *m.IN_F.ComponentList()), [&](const char* c) { return m.MWC(c).Real() * m.IN_F.Z(c).Real(); });
}
double InletFractions(Stream& m) { return Sum(*m.IN_F.ComponentList(), m.IN_F.Z); }
// Inside a component loop they do not read.
double MeanMolarWeight(Stream& m, EQL_StringSetIter&) {
    return Sum(*m.ComponentList(), [&](const char* c) { return m.MWC(c).Real() * m.ZN(c).Real(); });
}
double Fractions(Stream& m, EQL_StringSetIter&) { return Sum(*m.ComponentList(), m.ZN); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_MATERIALSTREAMQEV
EQL_MATERIALSTREAMQEV_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
