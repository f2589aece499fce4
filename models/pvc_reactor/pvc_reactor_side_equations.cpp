// Positions 216 to 230 of the suspension PVC reactor, group 84 while not initialising: the
// reactor-side heat-transfer coefficient.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::ReactorSide(Walk&, EQL_PVC&, const PvcOptions&) {}
