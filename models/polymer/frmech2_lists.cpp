// The list helpers of the second free-radical mechanism (frmech2_lists.h): its own terms, the others
// being those both mechanisms share (parts/free_radical_list_terms.h), then one line per member.
#include "models/polymer/frmech2_lists.h"

#include "models/polymer/frmech2.h"
#include "models/polymer/parts/free_radical_list_terms.h"

namespace {

using Terms = kestrel::polymer::FreeRadicalListTerms<EQL_FRMECH2>;

// The radicals formed, the efficiency's gel factor the element of GF that "GEL_EFF" numbers for the
// decomposition code and the initiator.
double RadicalsFormed(EQL_FRMECH2& m) {
    EQL_FRGLOBAL2& fr = *m.FR;
    return Terms::RadicalsFormedWith(m, [&m, &fr](const char* r, const char* i) { return (*m.GF)(fr.GEL_EFF(r, i).Integer()).Real(); });
}
// The second moment ended by termination over the inner sums of the constants of combination and
// disproportionation.
double EndedSecond(EQL_FRMECH2& m) { return Terms::EndedSecondWith(m, &EQL_FRMECH2::Sigma151135432, &EQL_FRMECH2::Sigma151135872); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRMECH2
EQL_FRMECH2_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
