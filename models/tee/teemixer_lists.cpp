// The list helpers of the tee mixer (teemixer_lists.h): the terms, then one line per member.
#include "models/tee/teemixer_lists.h"

#include "models/common/polymer_sets.h"
#include "models/tee/parts/tee_lists.h"
#include "models/tee/teemixer.h"

using kestrel::tee::MoleFractions;
using kestrel::tee::SiteSecondMoments;
using kestrel::tee::SiteSegmentFlows;
using kestrel::tee::SiteZerothMoments;
using kestrel::tee::StandardLiquidVolume;

namespace {

// The distinct sampling points while the distribution is on and either feed carries polymer; none
// otherwise. The set is the mixer's own, apart from the splitter's.
EQL_SetValue& SamplingPoints(EQL_TEEMIXER& m) {
    const int points = kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.POLYMER_IN_LEG, m.NPTSMWD);
    return kestrel::common::SamplingPoints(m, points);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_TEEMIXER
EQL_TEEMIXER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
