// Positions 96 to 113 of the suspension PVC reactor, groups 82 and 83: the side reactions' links.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::expr::Walk;
using kestrel::pvc::PvcOptions;

void kestrel::pvc::SideReactionLinks(Walk&, EQL_PVC&, const PvcOptions&) {}
