// The list helpers of the relief device (psv_base_lists.h): the terms, then one line per member.
#include "models/relief/psv_base_lists.h"

#include "models/common/polymer_sets.h"
#include "models/relief/psv_base.h"

namespace lists = kestrel::lists;

namespace {

using Device = EQL_PSV_BASE;

double PurgeFractions(Device& m) { return lists::Sum(*m.ComponentList(), m.Z_PURGE); }
double Generation(Device& m) { return lists::Sum(*m.ComponentList(), m.GEN); }
double TrueGeneration(Device& m) { return lists::Sum(*m.ComponentList(), m.GENVCS); }
double MethodGeneration(Device& m) { return lists::Sum(*m.ComponentList(), m.GENVC); }

// The product port's polymer attributes of each site.
double SiteZerothMoments(Device& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P.POLSITE(s, "SZMOM"); });
}
double SiteSegmentFlows(Device& m, EQL_StringSetIter& seg) {
    const char* segment = seg.String();
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P.POLSITESEG(segment, s, "SSFLOW"); });
}
double SiteSecondMoments(Device& m) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return m.OUT_P.POLSITE(s, "SSMOM"); });
}

// The distinct sampling points while the distribution is on and the feed carries polymer; none
// otherwise. As specified, the result is one function-local set shared by every relief device:
// each call clears and refills it, and the assignments copy it into "RSET" before the next call.
EQL_SetValue& SamplingPoints(Device& m) {
    return kestrel::common::SamplingPoints(m, kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD));
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_PSV_BASE
EQL_PSV_BASE_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
