// The list helpers of the tee splitter (teesplitter_lists.h): the terms, then one line per member.
#include "models/tee/teesplitter_lists.h"

#include "models/common/polymer_sets.h"
#include "models/tee/parts/tee_lists.h"
#include "models/tee/teesplitter.h"

namespace lists = kestrel::lists;
using kestrel::expr::Strings;
using kestrel::tee::MoleFractions;
using kestrel::tee::SiteSecondMoments;
using kestrel::tee::SiteSegmentFlows;
using kestrel::tee::SiteZerothMoments;
using kestrel::tee::StandardLiquidVolume;

namespace {

using Splitter = EQL_TEESPLITTER;

double SplitFractions(Splitter& m) { return lists::Sum(Strings(kestrel::tee::Products()), m.SF); }

// The distinct sampling points while the distribution is on and the feed carries polymer; none
// otherwise.
EQL_SetValue& SamplingPoints(Splitter& m) {
    return kestrel::common::SamplingPoints(m, kestrel::common::DistributionPoints(m.DISTRIBUTION, m.POLYMER_IN_FEED, m.NPTSMWD));
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_TEESPLITTER
EQL_TEESPLITTER_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
