// The exchanger dynamic volume's outflow, outlet and reverse-flow streams, molecular weights, catalyst
// and polymer attributes and solids, groups 86 to 97 of its walk (still to come: until then they stay
// empty).
#include "models/exchanger_volume/ondrixdynvol_walk.h"

namespace kestrel::exchanger_volume {

void OutflowOutletsAndSolids(expr::Walk&, EQL_ONDRIXDYNVOL&) {}

}  // namespace kestrel::exchanger_volume
