// Instances of the catalogue (catalogue.h).
#include "frame/instances/catalogue.h"

KESTREL_CATALOGUE_ARRAYS_II_TO_SI(KESTREL_ARRAY)
