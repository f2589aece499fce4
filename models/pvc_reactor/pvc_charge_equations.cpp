// Positions 114 to 159 of the suspension PVC reactor, group 84 while initialising: the initial
// charge and its three-phase flash.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::InitialCharge(Walk&, EQL_PVC&, const PvcOptions&) {}
