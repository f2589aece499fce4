// Positions 199 to 215 of the suspension PVC reactor, group 84 while not initialising: the energy
// balance and the heating and cooling modes.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Energy(Walk&, EQL_PVC&, const PvcOptions&) {}
