// The compression path's list helper (comprintegration_lists.h).
#include "models/pump/comprintegration_lists.h"

#include "frame/model/list_walk.h"
#include "models/pump/comprintegration.h"

namespace {

// The heads of the intervals 1 to "NINTERVALS", from 0.
double IntervalHeads(EQL_COMPRINTEGRATION& m) { return kestrel::lists::Sum(m.NINTVL, m.HEAD); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_COMPRINTEGRATION
EQL_COMPRINTEGRATION_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
