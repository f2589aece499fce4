// The list helpers of the PVC free-radical kinetics holder (pvc_freeradical_lists.h): the terms are
// the free-radical structures' (parts/free_radical_lists.h), then one line per member.
#include "models/polymer/pvc_freeradical_lists.h"

#include "models/polymer/parts/free_radical_lists.h"
#include "models/polymer/pvc_freeradical.h"

namespace {

using Lists = kestrel::polymer::SchemeLists<EQL_PVC_FREERADICAL>;

}  // namespace

#define KESTREL_LIST_OWNER EQL_PVC_FREERADICAL
EQL_PVC_FREERADICAL_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
