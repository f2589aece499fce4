// The lumped pipe's mole balance with the plug-flow delay and the flow direction, and its mixture,
// energy and transport properties (still to come: until then these groups stay empty).
#include "models/pipe/pipe_cdp3_walk.h"

namespace kestrel::pipe::cdp3 {

void MoleBalanceAndDelay(expr::Walk&, EQL_PIPE_CDP3&, const PipeCdp3Options&) {}

void MixtureEnergyAndTransport(expr::Walk&, EQL_PIPE_CDP3&, const PipeCdp3Options&) {}

}  // namespace kestrel::pipe::cdp3
