// Positions 280 to 292 of the suspension PVC reactor, group 84 while not initialising: the
// polymer's molecular-weight averages and attributes.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Averages(Walk&, EQL_PVC&, const PvcOptions&) {}
