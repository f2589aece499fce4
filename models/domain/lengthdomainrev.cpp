// The length domain adds nothing to the revised domain: its pass is the domain's, one level down.
#include "models/domain/lengthdomainrev.h"

int EQL_LENGTHDOMAINREV::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_DOMAINREV::ExecuteAssignments(level - 1, source);
    return status;
}

void EQL_LENGTHDOMAINREV::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_LENGTHDOMAINREV, EQL_DOMAINREV, "Model LENGTHDOMAINREV\tV8.0")
KESTREL_EXPORT_TYPE(LENGTHDOMAINREV, EQL_LENGTHDOMAINREV)
KESTREL_HOLDERS(EQL_LENGTHDOMAINREV)
