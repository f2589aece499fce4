// The list helpers of the revised domain (domainrev_lists.h): the terms, at the section k that the
// iterator stands on, then one line per member.
#include "models/domain/domainrev_lists.h"

#include "models/domain/domainrev.h"

namespace {

EQL_SECTIONDATAMODEL& Section(EQL_DOMAINREV& m, int k) { return (*m.SECTION)(k); }

// The node intervals of sections 1 .. k - 1 (0.0 for the first section).
double IntervalsBefore(EQL_DOMAINREV& m, EQL_IntegerSetIter& k) {
    double sum = 0.0;
    for (int j = 1; j <= k.Integer() - 1; ++j) sum += Section(m, j).NODECOUNT.Integer();
    return sum;
}

// The node intervals of every section.
double AllIntervals(EQL_DOMAINREV& m) {
    double sum = 0.0;
    for (int k = 1; k <= m.NUMSECTIONS.Integer(); ++k) sum += Section(m, k).NODECOUNT.Integer();
    return sum;
}

// The inner points of every element of section k, the element ends left out: {b + 1 .. b + P} for
// each element j, with b = FIRSTNODE + (j - 1) * (P + 1).
const EQL_SetValue& InnerPointsOf(EQL_DOMAINREV& m, EQL_IntegerSetIter& k) {
    static EQL_SetValue result(ZQValue::EmptyIntegerSet());
    result = ZQValue::EmptyIntegerSet();
    EQL_SECTIONDATAMODEL& s = Section(m, k.Integer());
    const int points = m.NUMPOLYPOINTS.Integer();
    for (int j = 1; j <= s.ELEMENTCOUNT.Integer(); ++j) {
        const int b = s.FIRSTNODE.Integer() + (j - 1) * (points + 1);
        result += EQL_IntSetValue(b + 1, b + points);
    }
    return result;
}

// The union of the interiors of every section.
const EQL_SetValue& SectionInteriors(EQL_DOMAINREV& m) {
    static EQL_SetValue result(ZQValue::EmptyIntegerSet());
    result = ZQValue::EmptyIntegerSet();
    for (int k = 1; k <= m.NUMSECTIONS.Integer(); ++k) result += Section(m, k).SECTIONINTERIOR.v();
    return result;
}

}  // namespace

#define KESTREL_LIST_OWNER EQL_DOMAINREV
EQL_DOMAINREV_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
