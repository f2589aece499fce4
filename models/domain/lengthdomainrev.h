// The revised domain under a second type name, for domains that measure a length: the same
// properties, defaults and node layout, and accepted wherever a revised domain is wanted.
#pragma once

#include "models/domain/domainrev.h"

#define EQL_LENGTHDOMAINREV_MEMBERS(ROW)

class KESTREL_API EQL_LENGTHDOMAINREV : public EQL_DOMAINREV {
public:
    KESTREL_GENERATED(EQL_LENGTHDOMAINREV)
};

KESTREL_DECLARE_HOLDERS(EQL_LENGTHDOMAINREV)
