// The revised distribution's assignments: the node ranges of its arrays, read from its domain, the
// derivative orders it serves and its fixed flow directions.
#include "models/domain/distribution1drev.h"

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"

namespace {

using kestrel::Assignments;
using namespace kestrel::spec;

// The nodes first .. last, none when last is below first (the integrals' range runs down to
// -ENDNODE when they are not wanted; the host refuses a range that ends more than one below its start).
EQL_IntSetValue Nodes(int first, int last) { return EQL_IntSetValue(first, last < first ? first - 1 : last); }

// The five internal index sets from the values that stand now. "VALUE" and "DIRECTION" have a node
// each; "DDX" has one when first derivatives are served (the single node 0 otherwise), "D2DX2" one at
// each interior node of the domain when second derivatives are, and "IDX" one when "idx" is wanted.
void InitialiseIndexSets(EQL_DISTRIBUTION1DREV& d, const Assignments& assign, int pass) {
    EQL_DOMAINREV& domain = *d.XDOMAIN;
    const int end = domain.ENDNODE.Integer();
    const int used = d.HIGHESTORDERXDERIVATIVEUSED.Integer();
    const int integrals = In("idx", d.INTEGRALS.Contents()) ? 1 : 0;
    kestrel::InitialiseIndexSet(assign, d, d.EQL_VALUE_SET1, Nodes(0, end), 1, pass);
    kestrel::InitialiseIndexSet(assign, d, d.EQL_DIRECTION_SET1, Nodes(0, end), 2, pass);
    kestrel::InitialiseIndexSet(assign, d, d.EQL_DDX_SET1, Nodes(0, (used > 0 ? 1 : 0) * end), 3, pass);
    ZQValue interior = Nodes(1, (used > 1 ? 1 : 0) * end);
    interior *= domain.INTERIOR.Contents();
    kestrel::InitialiseIndexSet(assign, d, d.EQL_D2DX2_SET1, interior, 4, pass);
    kestrel::InitialiseIndexSet(assign, d, d.EQL_IDX_SET1, Nodes(0, (2 * integrals - 1) * end), 5, pass);
}

}  // namespace

int EQL_DISTRIBUTION1DREV::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    // The index sets are made twice: from the values on entry, then from those just assigned.
    InitialiseIndexSets(*this, assign, 0);
    EQL_DOMAINREV& domain = *XDOMAIN;
    assign(HIGHESTORDERXDERIVATIVE, domain.HIGHESTORDERDERIVATIVE.Integer(), 6);
    assign(HIGHESTORDERXDERIVATIVEUSED, HIGHESTORDERXDERIVATIVE.Integer(), 7);
    for (int i : kestrel::expr::Integers(Nodes(0, domain.ENDNODE.Integer()))) {
        assign(DIRECTION(i).SPEC(), Fixed, 8);
        assign(DIRECTION(i), 1.0, 9);
    }
    // A domain that takes second derivatives has them served even where this variable's own
    // highest order stands at 1.
    if (domain.HIGHESTORDERDERIVATIVE.Integer() == 2 && HIGHESTORDERXDERIVATIVE.Integer() == 1) assign(HIGHESTORDERXDERIVATIVEUSED, 2, 10);
    // No integral by default. A string given to a set is read as a literal whose every element
    // ends in a double quote: this is the one-element set {None}.
    assign(INTEGRALS, "None\"", 11);
    InitialiseIndexSets(*this, assign, 1);
    return status;
}

// The equations are in distribution1drev_equations.cpp.

KESTREL_GENERATED_DEFINITIONS(EQL_DISTRIBUTION1DREV, EQL_GENERICMODEL, "Model DISTRIBUTION1DREV\tV8.0")
KESTREL_EXPORT_TYPE(DISTRIBUTION1DREV, EQL_DISTRIBUTION1DREV)
KESTREL_HOLDERS(EQL_DISTRIBUTION1DREV)
