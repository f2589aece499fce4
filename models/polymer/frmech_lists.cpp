// The list helpers of the free-radical mechanism (frmech_lists.h): the terms, then one line per member.
#include "models/polymer/frmech_lists.h"

#include "frame/model/list_walk.h"
#include "models/polymer/frmech.h"

namespace {

// The exponents "A_SI" of the scheme summed over its monomers of special initiation; the
// co-initiator's iterator is not read.
double SpecialExponents(EQL_FRMECH& m, EQL_StringSetIter&) {
    EQL_FRGLOBAL& fr = *m.FR;
    return kestrel::lists::Sum(
        fr.MONSISET, [&fr](const auto& n) -> auto& { return fr.A_SI(n); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRMECH
EQL_FRMECH_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
