#include "models/column/condenserzuk.h"

// The assignment pass is in condenserzuk_assignments.cpp, the equation statements in
// condenserzuk_equations.cpp, the list helpers in condenserzuk_lists.cpp.

KESTREL_GENERATED_DEFINITIONS(EQL_CONDENSERZUK, EQL_GENERICMODEL, "Model CONDENSERZUK\tV8.0")
KESTREL_EXPORT_TYPE(CONDENSERZUK, EQL_CONDENSERZUK)
KESTREL_HOLDERS(EQL_CONDENSERZUK)
