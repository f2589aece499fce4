// The list helpers of the second free-radical mechanism (frmech2_lists.h): the terms, then one line
// per member.
#include "models/polymer/frmech2_lists.h"

#include "frame/model/list_walk.h"
#include "models/polymer/frmech2.h"

namespace {

// The exponents "A_SI" of the scheme summed over its monomers of special initiation; the
// co-initiator's iterator is not read.
double SpecialExponents(EQL_FRMECH2& m, EQL_StringSetIter&) {
    EQL_FRGLOBAL2& fr = *m.FR;
    return kestrel::lists::Sum(
        fr.MONSISET, [&fr](const auto& n) -> auto& { return fr.A_SI(n); });
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRMECH2
EQL_FRMECH2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
