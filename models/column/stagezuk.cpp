#include "models/column/stagezuk.h"

// The assignment pass is in stagezuk_assignments.cpp, the equation statements in
// stagezuk_equations.cpp, the list helpers in stagezuk_lists.cpp.

KESTREL_GENERATED_DEFINITIONS(EQL_STAGEZUK, EQL_GENERICMODEL, "Model STAGEZUK\tV8.0")
KESTREL_EXPORT_TYPE(STAGEZUK, EQL_STAGEZUK)
KESTREL_HOLDERS(EQL_STAGEZUK)
KESTREL_ARRAY(I, EQL_STAGEZUK)
