// The two halves of the compressor curve's walk, each in a file of its own and each writing its own
// groups (w.Group(k) before its sites) and reading the options only through the reading made once at
// the start of the walk.
#pragma once

#include "frame/expr/walk.h"
#include "models/pump/comprperfcurve.h"

namespace kestrel::compressor {

// Group 4: the curve calls of the flow basis "FLOWVAR", each efficiency curve followed by its limit
// (comprperfcurve_calls_equations.cpp).
void CurveCalls(expr::Walk& w, EQL_COMPRPERFCURVE& m, const Options& o);

}  // namespace kestrel::compressor
