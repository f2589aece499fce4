#include "models/column/stage.h"

int EQL_STAGE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}

void EQL_STAGE::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_STAGE, EQL_GENERICMODEL, "Model STAGE\tV8.0")
KESTREL_EXPORT_TYPE(STAGE, EQL_STAGE)
KESTREL_HOLDERS(EQL_STAGE)
