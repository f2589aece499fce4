// Instances of the catalogue (catalogue.h).
#include "frame/instances/catalogue.h"

KESTREL_CATALOGUE_ARRAYS_MULTI(KESTREL_ARRAY)
