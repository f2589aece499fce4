// The list helpers of the free-radical global structure (frglobal_lists.h): the terms are the
// scheme's (parts/free_radical_lists.h), then one line per member.
#include "models/polymer/frglobal_lists.h"

#include "models/polymer/frglobal.h"
#include "models/polymer/parts/free_radical_lists.h"

namespace {

using Lists = kestrel::polymer::SchemeLists<EQL_FRGLOBAL>;

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRGLOBAL
EQL_FRGLOBAL_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
