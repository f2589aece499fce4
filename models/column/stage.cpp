#include "models/column/stage.h"

// The assignment pass is in stage_assignments.cpp, the equation statements in stage_equations.cpp.

KESTREL_GENERATED_DEFINITIONS(EQL_STAGE, EQL_GENERICMODEL, "Model STAGE\tV8.0")
KESTREL_EXPORT_TYPE(STAGE, EQL_STAGE)
KESTREL_HOLDERS(EQL_STAGE)
