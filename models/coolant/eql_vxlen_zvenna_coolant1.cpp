// The coolant's length domain: its sections, length, preferred spacing and node coordinates bound to members of its own.
#include "models/coolant/parts/profile_type.h"
#include "models/coolant/zvenna_coolant1_profiles.h"

KESTREL_PROFILE_DEFINITIONS(EQL_EQL_VXLEN_ZVENNA_COOLANT1, EQL_DOMAIN, "Model EQL_VXLEN_ZVENNA_COOLANT1\tV8.0")

KESTREL_EXPORT_TYPE(EQL_VXLEN_ZVENNA_COOLANT1, EQL_EQL_VXLEN_ZVENNA_COOLANT1)
KESTREL_HOLDERS(EQL_EQL_VXLEN_ZVENNA_COOLANT1)
