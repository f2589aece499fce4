// The two halves of the exchanger dynamic volume's walk, each in a file of its own and each writing
// its own groups (w.Group(k) before its sites) and reading the options only through the reading made
// once at the start of the walk.
#pragma once

#include "frame/expr/walk.h"
#include "models/exchanger_volume/ondrixdynvol.h"
#include "models/exchanger_volume/ondrixdynvol_options.h"

namespace kestrel::exchanger_volume {

// Groups 1 to 85: the ties to the property sub-model, the outlet compositions, the balances, the
// availability and the holdup and volume relations (ondrixdynvol_equations.cpp).
void PropertyLinksBalancesAndHoldup(expr::Walk& w, EQL_ONDRIXDYNVOL& m, const VolumeOptions& o);

// Groups 86 to 97: the outflow and the outlet and reverse-flow streams, the molecular weights, the
// catalyst and polymer attributes and the solids (ondrixdynvol_outflow_equations.cpp).
void OutflowOutletsAndSolids(expr::Walk& w, EQL_ONDRIXDYNVOL& m, const VolumeOptions& o);

}  // namespace kestrel::exchanger_volume
