/*
 * Gives the total volume its own default of 1.0 and lower bound of 1e-06, then defines and exports
 * the model that goes with it.
 */
#include "models/exchanger_volume/ondrixdynvol.h"

// ---- the type of the total volume ----

EQL_VOLUME_HX_ONDRIXDYNVOL::EQL_VOLUME_HX_ONDRIXDYNVOL(bool init) : EQL_VOLUME(false) {
    // Runs here, not in the base (passed false), since virtual calls during base construction
    // would miss this class's overrides.
    if (init) InitializeSystemAttributes();
}
const EQL_Value* EQL_VOLUME_HX_ONDRIXDYNVOL::EQL_DefaultVALUE() const {
    // Static, so the returned pointer outlives the call; all instances share it and callers must
    // not delete it.
    static const EQL_Value value(1.0, 0);
    return &value;
}
double EQL_VOLUME_HX_ONDRIXDYNVOL::DefaultLower() const { return 1e-06; }

KESTREL_GENERATED_DEFINITIONS(EQL_ONDRIXDYNVOL, EQL_GENERICMODEL, "Model ONDRIXDYNVOL\tV8.0")
KESTREL_EXPORT_TYPE(ONDRIXDYNVOL, EQL_ONDRIXDYNVOL)
KESTREL_HOLDERS(EQL_ONDRIXDYNVOL)
KESTREL_HOLDERS(EQL_VOLUME_HX_ONDRIXDYNVOL)
