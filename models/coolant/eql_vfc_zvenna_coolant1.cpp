// A component's molar-flow profile of the coolant: node values of molar flow.
#include "models/coolant/parts/profile_type.h"
#include "models/coolant/zvenna_coolant1_profiles.h"

KESTREL_PROFILE_DEFINITIONS(EQL_EQL_VFC_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D, "Model EQL_VFC_ZVENNA_COOLANT1\tV8.0")

KESTREL_EXPORT_TYPE(EQL_VFC_ZVENNA_COOLANT1, EQL_EQL_VFC_ZVENNA_COOLANT1)
KESTREL_HOLDERS(EQL_EQL_VFC_ZVENNA_COOLANT1)
KESTREL_ARRAY(IS, EQL_EQL_VFC_ZVENNA_COOLANT1)
