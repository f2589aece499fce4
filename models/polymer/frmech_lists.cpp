// The list helpers of the free-radical mechanism (frmech_lists.h): its own terms, the others being
// those both mechanisms share (parts/free_radical_list_terms.h), then one line per member.
#include "models/polymer/frmech_lists.h"

#include "models/polymer/frmech.h"
#include "models/polymer/parts/free_radical_list_terms.h"

namespace {

using Terms = kestrel::polymer::FreeRadicalListTerms<EQL_FRMECH>;

// The radicals formed, the efficiency's gel factor that of the category "INIT-EFF".
double RadicalsFormed(EQL_FRMECH& m) {
    return Terms::RadicalsFormedWith(m, [&m](const char*, const char*) { return (*m.GF)("INIT-EFF").Real(); });
}
// The second moment ended by termination over the inner sums of the constants of combination and
// disproportionation.
double EndedSecond(EQL_FRMECH& m) { return Terms::EndedSecondWith(m, &EQL_FRMECH::Sigma150573064, &EQL_FRMECH::Sigma150573504); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_FRMECH
EQL_FRMECH_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
