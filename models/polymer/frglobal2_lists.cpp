// The list helpers of the second free-radical global structure (frglobal2_lists.h): the terms are the
// scheme's (parts/free_radical_lists.h), then one line per member.
#include "models/polymer/frglobal2_lists.h"

#include "models/polymer/frglobal2.h"
#include "models/polymer/parts/free_radical_lists.h"

namespace {

using Lists = kestrel::polymer::SchemeLists<EQL_FRGLOBAL2>;

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRGLOBAL2
EQL_FRGLOBAL2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
