// Positions 254 to 269 of the suspension PVC reactor, group 84 while not initialising: the
// polymer attribute balances and the reaction rates.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Attributes(Walk&, EQL_PVC&, const PvcOptions&) {}
