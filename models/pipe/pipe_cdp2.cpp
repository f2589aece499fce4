#include "models/pipe/pipe_cdp2.h"

int EQL_PIPE_CDP2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PIPE_CDP2, EQL_GENERICMODEL, "Model PIPE_CDP2\tV8.0")
KESTREL_EXPORT_TYPE(PIPE_CDP2, EQL_PIPE_CDP2)
KESTREL_HOLDERS(EQL_PIPE_CDP2)
