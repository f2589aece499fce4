#include "conformance/configurations.h"

// The exchanger dynamic volume, which has no ports: with its defaults.
KT_CONFIGURATIONS(exchanger_volume) { return {{"ONDRIXDYNVOL", "defaults", {"A", "B"}, {}, {}}}; }
