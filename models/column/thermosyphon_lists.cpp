// The thermosyphon reboiler's list helper (thermosyphon_lists.h): the term, then one line per member.
#include "models/column/thermosyphon_lists.h"

#include "frame/model/list_walk.h"
#include "models/column/thermosyphon.h"

namespace {

double Generation(EQL_THERMOSYPHON& m) { return kestrel::lists::Sum(*m.ComponentList(), m.GEN); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_THERMOSYPHON
EQL_THERMOSYPHON_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
