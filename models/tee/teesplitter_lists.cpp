// The list helpers of the tee splitter (teesplitter_lists.h): the terms, then one line per member.
#include "models/tee/teesplitter_lists.h"

#include "frame/model/list_walk.h"
#include "models/tee/parts/tee_options.h"
#include "models/tee/teesplitter.h"

namespace lists = kestrel::lists;
using kestrel::expr::Integers;
using kestrel::expr::Strings;

namespace {

using Splitter = EQL_TEESPLITTER;

double SplitFractions(Splitter& m) {
    return lists::Sum(
        Strings(kestrel::tee::Products()), [&](const char* k) -> auto& { return m.SF(k); });
}
double StandardLiquidVolume(Splitter& m) {
    return lists::Sum(*m.ComponentList(), [&](const char* c) { return m.Z(c).v().Real() * m.VLSTDC(c).v().Real(); });
}
double MoleFractions(Splitter& m) {
    return lists::Sum(
        *m.ComponentList(), [&](const char* c) -> auto& { return m.Z(c); });
}
double SiteZerothMoments(Splitter& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SZMOM"); });
}
double SiteSegmentFlows(Splitter& m, EQL_StringSetIter& seg) {
    const char* segment = seg.String();
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITESEG_IN(segment, s, "SSFLOW"); });
}
double SiteSecondMoments(Splitter& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.POLSITE_IN(s, "SSMOM"); });
}

// The distinct sampling points "RARRAY"(1 .. NPTSMWD) while the distribution is on and the feed
// carries polymer; none otherwise. The result is one function-local set shared by every splitter,
// overwritten by each call: the assignments copy it into "RSET" at once, and they run one model at
// a time.
EQL_SetValue& SamplingPoints(Splitter& m) {
    static EQL_IntSetValue result(1, 0);
    const int n = kestrel::tee::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD);
    return lists::Union(result, Integers(EQL_IntSetValue(1, n)), [&](int i) {
        const int point = m.RARRAY(i).Integer();
        return EQL_IntSetValue(point, point);
    });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_TEESPLITTER
EQL_TEESPLITTER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
