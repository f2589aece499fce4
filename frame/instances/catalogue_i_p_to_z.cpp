// Instances of the catalogue (catalogue.h).
#include "frame/instances/catalogue.h"

KESTREL_CATALOGUE_ARRAYS_I_P_TO_Z(KESTREL_ARRAY)
KESTREL_CATALOGUE_REFERENCE_ARRAYS(KESTREL_ARRAY_OF)
