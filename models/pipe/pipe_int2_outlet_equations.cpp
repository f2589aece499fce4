// The distributed pipe's surface tension and Reynolds numbers, its outlet closure and its polymer
// attributes (still to come: until then these groups stay empty).
#include "models/pipe/pipe_int2_walk.h"

namespace kestrel::pipe::int2 {

void SurfaceTensionAndReynolds(expr::Walk&, EQL_PIPE_INT2&, const PipeInt2Options&) {}

void OutletClosure(expr::Walk&, EQL_PIPE_INT2&, const PipeInt2Options&) {}

void PolymerAttributes(expr::Walk&, EQL_PIPE_INT2&, const PipeInt2Options&) {}

}  // namespace kestrel::pipe::int2
