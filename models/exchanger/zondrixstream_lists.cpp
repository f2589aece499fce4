// The list helper of the multi-stream exchanger's stream (zondrixstream_lists.h).
#include "models/exchanger/zondrixstream_lists.h"

#include "frame/model/list_walk.h"
#include "models/exchanger/zondrixstream.h"

namespace lists = kestrel::lists;

namespace {

// The duties of the zones, 0 without zones.
double ZoneDuties(EQL_ZONDRIXSTREAM& m) {
    return lists::Sum(m.ZONES, [&](int i) { return m.Q(i).v().Real(); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ZONDRIXSTREAM
EQL_ZONDRIXSTREAM_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
