// The pumparound's list helper (pumparound_lists.h): the term, then one line per member.
#include "models/column/pumparound_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/pumparound.h"

namespace {

double Generation(EQL_PUMPAROUND& m) { return kestrel::lists::Sum(*m.ComponentList(), m.GEN); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_PUMPAROUND
EQL_PUMPAROUND_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
