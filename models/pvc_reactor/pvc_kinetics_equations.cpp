// Positions 10 to 70 of the suspension PVC reactor, groups 4 to 64: the monomer-phase kinetics
// holder's data tied to the polymer-phase holder's.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::KineticsLinks(Walk&, EQL_PVC&, const PvcOptions&) {}
