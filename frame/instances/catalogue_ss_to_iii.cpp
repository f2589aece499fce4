// Instances of the catalogue (catalogue.h).
#include "frame/instances/catalogue.h"

KESTREL_CATALOGUE_ARRAYS_SS_TO_III(KESTREL_ARRAY)
