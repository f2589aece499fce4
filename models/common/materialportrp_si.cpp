/*
 * Fixes the port's stream variables and its polymer and catalyst attributes at assignment time,
 * after the base port's own assignments have run. The loops go over the component list and the
 * name sets as they stand at that moment, so a set must be filled beforehand for its elements to
 * be fixed. The macros and the explicit instantiation at the end define what the header declares.
 */
#include "models/common/materialportrp_si.h"

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"

using namespace kestrel::spec;
using kestrel::expr::Each;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_DYNEXPORTPARAM)

// The port's variables are all fixed; the sets are the user's.
int EQL_MATERIALPORTRP_SI::ExecuteAssignments0(int level, int source, int status) {
    // The base runs with `level - 1`, and its result replaces the `status` passed in; nothing
    // below changes it.
    status = EQL_GENERICPORT::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    assign(EXPORTAS, "MoleFractionPort", 1);
    assign(F.SPEC(), Fixed, 2);
    assign(T.SPEC(), Fixed, 3);
    assign(P.SPEC(), Fixed, 4);
    assign(H.SPEC(), Fixed, 5);
    assign(V.SPEC(), Fixed, 6);
    for (const char* c : Each(*ComponentList())) assign(Z(c).SPEC(), Fixed, 7);
    for (const char* a : Each(ATTS)) assign(POLSCALAR(a).SPEC(), Fixed, 8);
    // All elements of one array share a statement number; an empty set in either loop leaves
    // nothing to fix.
    for (const char* s : Each(SEGMENTS))
        for (const char* a : Each(SEGATTS)) assign(POLSEG(s, a).SPEC(), Fixed, 9);
    for (int i : Each(SITES))
        for (const char* a : Each(SITEATTS)) assign(POLSITE(i, a).SPEC(), Fixed, 10);
    // With 2 segments, 3 sites and 1 attribute this fixes 6 elements, each as statement 11.
    for (const char* s : Each(SEGMENTS))
        for (int i : Each(SITES))
            for (const char* a : Each(SITESEGATTS)) assign(POLSITESEG(s, i, a).SPEC(), Fixed, 11);
    for (const char* a : Each(CATATTS)) assign(CATSCALAR(a).SPEC(), Fixed, 12);
    for (int i : Each(SITES))
        for (const char* a : Each(CATSITEATTS)) assign(CATSITE(i, a).SPEC(), Fixed, 13);
    return status;
}

// The port has no equations.
void EQL_MATERIALPORTRP_SI::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_MATERIALPORTRP_SI, EQL_GENERICPORT, "Port MATERIALPORTRP_SI\tV8.0")
KESTREL_HOLDERS(EQL_MATERIALPORTRP_SI)
KESTREL_HOLDERS(EQL_DYNEXPORTPARAM)
KESTREL_ARRAY(S, EQL_MATERIALPORTRP_SI)

template class EQL_MULTIPORT<EQL_MATERIALPORTRP_SI>;
KESTREL_MULTIPORT_CLASS_DEFINITIONS(EQL_EQL_MIMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
KESTREL_MULTIPORT_CLASS_DEFINITIONS(EQL_EQL_MOMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
KESTREL_MULTIPORT_CLASS_DEFINITIONS(EQL_EQL_MIOMATERIALPORTRP_SI, EQL_MATERIALPORTRP_SI)
