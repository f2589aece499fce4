// The distributed pipe's property-model ties, mixture properties and phase viscosities at every point
// (still to come: until then these groups stay empty).
#include "models/pipe/pipe_int2_walk.h"

namespace kestrel::pipe::int2 {

void PropertyTiesAndMixture(expr::Walk&, EQL_PIPE_INT2&, const PipeInt2Options&) {}

}  // namespace kestrel::pipe::int2
