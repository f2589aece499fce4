// A section of the coolant's length domain: its start, preferred spacing and spacing bound to real parameters of its own.
#include "models/coolant/parts/profile_type.h"
#include "models/coolant/zvenna_coolant1_profiles.h"

KESTREL_PROFILE_DEFINITIONS(EQL_EQL_VSECTION, EQL_SECTIONDATAMODEL, "Model EQL_VSECTION\tV8.0")

KESTREL_EXPORT_TYPE(EQL_VSECTION, EQL_EQL_VSECTION)
KESTREL_HOLDERS(EQL_EQL_VSECTION)
KESTREL_ARRAY(I, EQL_EQL_VSECTION)
