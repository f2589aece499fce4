// The list helpers of the Ziegler-Natta kinetics (zieglernatta4_lists.h): the terms, then one line per
// member.
#include "models/polymer/zieglernatta4_lists.h"

#include "models/polymer/parts/component_categories.h"
#include "models/polymer/zieglernatta4.h"

namespace {

using Kinetics = EQL_ZIEGLERNATTA4;

// The segments that "SEGMON" of the structure names for its monomers, in the monomers' order.
EQL_SetValue& MonomerSegments(Kinetics& m) {
    static EQL_StrSetValue result(nullptr);
    EQL_ZNGLOBAL& zn = *m.ZN;
    return kestrel::polymer::TextsOver(result, zn.MONSET, zn.SEGMON);
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_ZIEGLERNATTA4
EQL_ZIEGLERNATTA4_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
