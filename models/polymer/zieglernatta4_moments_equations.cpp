// The Ziegler-Natta kinetics' live-chain moments and site attribute rates (group 51), terminal double
// bonds (group 52) and mass rates (group 53).
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::ZieglerNatta;
using kestrel::polymer::ZieglerNattaOptions;

void kestrel::polymer::SiteMoments(Walk& w, ZieglerNatta&, EQL_ZNGLOBAL&, const ZieglerNattaOptions&) { w.Group(51); }

void kestrel::polymer::TerminalBondsAndMassRates(Walk& w, ZieglerNatta&, EQL_ZNGLOBAL&) {
    w.Group(52);
    w.Group(53);
}
