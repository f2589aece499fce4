// The lumped pipe's friction, pressure drop and erosion velocity, and its polymer group (still to
// come: until then these groups stay empty).
#include "models/pipe/pipe_cdp3_walk.h"

namespace kestrel::pipe::cdp3 {

void FrictionAndPressureDrop(expr::Walk&, EQL_PIPE_CDP3&, const PipeCdp3Options&) {}

void PolymerGroup(expr::Walk&, EQL_PIPE_CDP3&, const PipeCdp3Options&) {}

}  // namespace kestrel::pipe::cdp3
