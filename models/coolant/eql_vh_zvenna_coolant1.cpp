// The coolant's molar-enthalpy profile: node values of molar enthalpy.
#include "models/coolant/parts/profile_type.h"
#include "models/coolant/zvenna_coolant1_profiles.h"

KESTREL_PROFILE_DEFINITIONS(EQL_EQL_VH_ZVENNA_COOLANT1, EQL_DISTRIBUTION1D, "Model EQL_VH_ZVENNA_COOLANT1\tV8.0")

KESTREL_EXPORT_TYPE(EQL_VH_ZVENNA_COOLANT1, EQL_EQL_VH_ZVENNA_COOLANT1)
KESTREL_HOLDERS(EQL_EQL_VH_ZVENNA_COOLANT1)
