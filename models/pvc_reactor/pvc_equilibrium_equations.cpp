// Positions 160 to 165 of the suspension PVC reactor, group 84 while initialising: partition and
// Flory-Huggins.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::PhaseEquilibrium(Walk&, EQL_PVC&, const PvcOptions&) {}
