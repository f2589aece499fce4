// The equations of the exchanger dynamic volume, in the order both passes walk them: the ties to the
// property sub-model, the balances, the availability and holdup relations, the outflow and outlet
// streams, the molecular weights, the polymer attributes and the solids. They are still to come;
// until then the volume adds no equation of its own.
#include "models/exchanger_volume/ondrixdynvol.h"

void EQL_ONDRIXDYNVOL::Equations(kestrel::expr::Walk&) {}
