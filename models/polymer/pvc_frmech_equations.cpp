// The PVC free-radical mechanism's equations: the walk over its blocks (pvc_frmech_walk.h), and the
// first block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no
// reaction consumes (group 2), then per reaction type its rate constants and, for the types keyed by a
// species, that species' consumption rate (groups 3 to 16), and the monomers' rates (group 17), as the
// first free-radical mechanism makes them too (parts/free_radical_groups.h).
#include "models/polymer/parts/free_radical_groups.h"
#include "models/polymer/pvc_frmech_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::PvcKinetics;
using kestrel::polymer::PvcMechanismOptions;

void kestrel::polymer::ConsumptionRates(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o) {
    // The co-initiator's rate while the exponent "A_SI" of its concentration is above the threshold.
    SpeciesGroups(w, f, *m.ComponentList(), *m.POLYMER, o.reactions,
                  [&m](const StringElement&) { return (*m.A_SI).Real() > m.RMIN.Real(); });
}

void EQL_PVC_FRMECH::Equations(Walk& w) {
    const PvcMechanismOptions o = PvcMechanismOptions::Of(*this);
    kestrel::polymer::PvcScheme scheme = kestrel::polymer::PvcScheme::Of(*this);
    const PvcKinetics f = PvcKinetics::Of(*this, scheme);
    kestrel::polymer::ConsumptionRates(w, *this, f, o);
    kestrel::polymer::PolymerRates(w, *this, f, o);
    kestrel::polymer::LiveMoments(w, *this, f, o);
}
