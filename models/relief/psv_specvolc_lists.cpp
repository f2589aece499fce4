// The volume fit's list helpers (psv_specvolc_lists.h): the terms, then one line per member.
#include "models/relief/psv_specvolc_lists.h"

#include "frame/model/list_walk.h"
#include "models/relief/psv_specvolc.h"

namespace lists = kestrel::lists;

namespace {

using VolumeFit = EQL_PSV_SPECVOLC;

// Each point's generation rates over the component list, from 0 in the list's order.
double Point1Generation(VolumeFit& m) { return lists::Sum(*m.ComponentList(), m.GENP1); }
double Point2Generation(VolumeFit& m) { return lists::Sum(*m.ComponentList(), m.GENP2); }
double Point3Generation(VolumeFit& m) { return lists::Sum(*m.ComponentList(), m.GENP3); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_PSV_SPECVOLC
EQL_PSV_SPECVOLC_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
