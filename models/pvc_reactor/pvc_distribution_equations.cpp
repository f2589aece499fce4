// Positions 270 to 279 of the suspension PVC reactor, group 84 while not initialising: the
// instantaneous composition, the distribution and the conversion.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Distribution(Walk&, EQL_PVC&, const PvcOptions&) {}
