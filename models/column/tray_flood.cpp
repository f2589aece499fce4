#include "models/column/tray_flood.h"

int EQL_TRAY_FLOOD::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    return status;
}

void EQL_TRAY_FLOOD::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_TRAY_FLOOD, EQL_GENERICMODEL, "Model TRAY_FLOOD\tV8.0")
KESTREL_EXPORT_TYPE(TRAY_FLOOD, EQL_TRAY_FLOOD)
KESTREL_HOLDERS(EQL_TRAY_FLOOD)
KESTREL_ARRAY(I, EQL_TRAY_FLOOD)
