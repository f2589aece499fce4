// Positions 166 to 198 of the suspension PVC reactor, group 84 while not initialising: the charge
// basis, the material balances, the volumes and the vent.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Balances(Walk&, EQL_PVC&, const PvcOptions&) {}
