// Instances of the catalogue (catalogue.h).
#include "frame/instances/catalogue.h"

KESTREL_CATALOGUE_ARRAYS_I_A_TO_N(KESTREL_ARRAY)
