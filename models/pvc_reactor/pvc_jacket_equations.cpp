// Positions 231 to 253 of the suspension PVC reactor, group 84 while not initialising: the
// jacket-side heat transfer and the jacket holdup.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Jacket(Walk&, EQL_PVC&, const PvcOptions&) {}
