// Positions 71 to 95 of the suspension PVC reactor, groups 65 to 81: molecular weights, charge,
// vessel, level and the equilibrium parameters.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::PropertiesAndGeometry(Walk&, EQL_PVC&, const PvcOptions&) {}
