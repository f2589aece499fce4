// The blocks of the distributed pipe's walk that live in files of their own, each writing its own
// groups (w.Group(k) before its sites) and reading the options only through the reading made once at
// the start of the walk.
#pragma once

#include "frame/expr/walk.h"
#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipe_int2_options.h"

namespace kestrel::pipe::int2 {

// Groups 32 and 33: each point's property model tied to the point (temperature, pressure,
// compositions, phase fractions, enthalpies, densities, molar weights), and the mixture properties
// and phase viscosities of each point (pipe_int2_property_equations.cpp).
void PropertyTiesAndMixture(expr::Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o);

// Groups 34 and 35: the liquid surface tension and the Reynolds number of each point
// (pipe_int2_outlet_equations.cpp).
void SurfaceTensionAndReynolds(expr::Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o);

// Groups 36 to 45: the outlet point's closure (following point NPTS - 1 forward, the stream entering
// through the outlet port reversed), the outlet port's values and ties, and the length profile
// (pipe_int2_outlet_equations.cpp).
void OutletClosure(expr::Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o);

// Group 46, with "POLYMERPROP": the component molar weights, the polymer attributes at the inlet, their
// balances and holdups at the interior points, the outlet's sonic velocity of the polymer mixture and
// the polymer properties of each point (pipe_int2_outlet_equations.cpp).
void PolymerAttributes(expr::Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o);

}  // namespace kestrel::pipe::int2
