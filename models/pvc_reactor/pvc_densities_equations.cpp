// Positions 1 to 9 of the suspension PVC reactor, groups 1 to 3: the placeholder equation, the phase
// densities and the polymer's volume fraction in its phase.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::Densities(Walk&, EQL_PVC&, const PvcOptions&) {}
