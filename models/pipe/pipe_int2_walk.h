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

// The flow through point j runs forward: by its own sign under the basis "Local-Flow", by the larger
// end flow under "InletOutlet-Flow"; under any other basis the flow counts as reversed.
inline auto Forward(EQL_PIPE_INT2& m, EQL_VarParam& flow) {
    using namespace expr;
    return ("Local-Flow" == *m.FLOWREVBASIS && flow >= 0) || ("InletOutlet-Flow" == *m.FLOWREVBASIS && m.F_MAX >= -*m.EPS);
}

// The momentum relation of an end element at point `at`: the change of the momentum flow from point
// a to point b over the element's area, with the point's drop less its elevation and friction drops,
// per 1000 (pipe_int2_equations.cpp).
void EndMomentum(expr::Walk& w, EQL_PIPE_INT2& m, const char* name, int a, int b, int at);

// Point p's stream handed to an end's composition `z` and enthalpy `h`: copied where the mixture moves
// as one, otherwise the vapour's and the liquid's mixed by their absolute flows over the absolute
// flow (pipe_int2_equations.cpp).
struct EndStreamNames {
    const char* z;
    const char* h;
};
void EndStream(expr::Walk& w, EQL_PIPE_INT2& m, const PipeInt2Options& o, int p, decltype(EQL_PIPE_INT2::OUT_P_Z)& z, EQL_VarParam& h,
               const EndStreamNames& homogeneous, const EndStreamNames& separated);

}  // namespace kestrel::pipe::int2
