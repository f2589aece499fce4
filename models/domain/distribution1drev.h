// Revised one-dimensional distribution: one variable given at every node of a revised domain, with
// its first and second partial derivatives along the domain's coordinate and, on request, its
// integral over every node interval. It owns no discretisation setting: the method, the smoothing
// switch, the sections and the node numbering are those of the domain bound to "XDOMAIN".
#pragma once

#include "models/domain/domainrev.h"

// Every index set is a set of node numbers of "XDOMAIN" (0 .. its "ENDNODE"). The enclosing model
// names the concrete variable type of "VALUE".
#define EQL_DISTRIBUTION1DREV_MEMBERS(ROW) \
    ROW(EXTERNAL, XDOMAIN, EQL_DOMAINREV) \
    ROW(VIRTUAL_RANGED, VALUE, I, EQL_REALVARIABLE, "Variable value at a node point", 1, EQL_VALUE_SET1) \
    ROW(MEMBER, HIGHESTORDERXDERIVATIVE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, HIGHESTORDERXDERIVATIVEUSED, EQL_INTEGERPARAMETER, nullptr) \
    ROW(RANGED, DIRECTION, I, EQL_REALVARIABLE, nullptr, 1, EQL_DIRECTION_SET1) \
    ROW(MEMBER, INTEGRALS, EQL_STRINGSET, "Integrals to be calculated. Valid value: idx") \
    ROW(RANGED, DDX, I, EQL_PARTIALDERIVATIVE, "1st-order partial deriv wrt x", 1, EQL_DDX_SET1) \
    ROW(RANGED, D2DX2, I, EQL_PARTIALDERIVATIVE, "2nd-order partial deriv wrt x", 1, EQL_D2DX2_SET1) \
    ROW(RANGED, IDX, I, EQL_REALVARIABLE, "integral of distributed variable over X domain", 1, EQL_IDX_SET1)

class KESTREL_API EQL_DISTRIBUTION1DREV : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_DISTRIBUTION1DREV)
};

KESTREL_DECLARE_HOLDERS(EQL_DISTRIBUTION1DREV)
