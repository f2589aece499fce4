// The equations of the exchanger dynamic volume, in the order both passes walk them: the ties to the
// property sub-model, the balances, the availability and holdup relations (this file), then the
// outflow and outlet streams, the molecular weights, the polymer attributes and the solids
// (ondrixdynvol_outflow_equations.cpp). Groups 1 to 85 are still to come: until then they stay empty.
#include "models/exchanger_volume/ondrixdynvol_walk.h"

namespace kestrel::exchanger_volume {

void PropertyLinksBalancesAndHoldup(expr::Walk&, EQL_ONDRIXDYNVOL&) {}

}  // namespace kestrel::exchanger_volume

void EQL_ONDRIXDYNVOL::Equations(kestrel::expr::Walk& w) {
    kestrel::exchanger_volume::PropertyLinksBalancesAndHoldup(w, *this);
    kestrel::exchanger_volume::OutflowOutletsAndSolids(w, *this);
}
