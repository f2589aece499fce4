// The two blocks of the fire case's walk, each in a file of its own and each writing its own group
// (w.Group(k) before its sites) and reading the options only through the reading made once at the
// start of the walk (firecalcs_equations.cpp).
#pragma once

#include "frame/expr/walk.h"
#include "models/relief/firecalcs.h"

namespace kestrel::fire {

// Group 2: the credit factor and the heat load of the fire standard, the heat-load ladder of
// "API-2000" and "NFPA-30" among them (firecalcs_heatload_equations.cpp).
void HeatLoad(expr::Walk& w, EQL_FIRECALCS& m, const Options& o);

}  // namespace kestrel::fire
