// The reflux drum's list helper (refluxdrum_lists.h): the term, then one line per member.
#include "models/column/refluxdrum_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/refluxdrum.h"

namespace {

double ComponentHoldups(EQL_REFLUXDRUM& m) { return kestrel::lists::Sum(*m.ComponentList(), m.MC); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_REFLUXDRUM
EQL_REFLUXDRUM_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
