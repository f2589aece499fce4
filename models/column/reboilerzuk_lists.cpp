// The reboiler stage's list helpers (reboilerzuk_lists.h): the terms, then one line per member. The
// terms it shares with the petroleum stage, and the sums under them, are those of
// models/column/parts/column_lists.h.
#include "models/column/reboilerzuk_lists.h"

#include "models/column/parts/column_lists.h"
#include "models/column/reboilerzuk.h"

namespace {

using Stage = EQL_REBOILERZUK;

// ---- the terms: those of both petroleum stages, then the reboiler's own ----

using namespace kestrel::column::petroleum_stage_terms;

double VapourOnStageAt(Stage& s, EQL_StringSetIter&) { return VapourOnStageFlows(s); }  // inside a component loop it does not read

}  // namespace

#define KESTREL_LIST_OWNER EQL_REBOILERZUK
EQL_REBOILERZUK_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
