// The suspension PVC reactor's walk: the options read once, then every block in order
// (pvc_walk.h), with the one test on "INIT_MODE" that chooses the road of group 84.
#include "models/pvc_reactor/pvc_walk.h"

using kestrel::pvc::PvcOptions;

void EQL_PVC::Equations(kestrel::expr::Walk& w) {
    namespace pvc = kestrel::pvc;
    const PvcOptions o = PvcOptions::Of(*this);
    pvc::Densities(w, *this, o);
    pvc::KineticsLinks(w, *this, o);
    pvc::PropertiesAndGeometry(w, *this, o);
    pvc::SideReactionLinks(w, *this, o);
    if (o.initialising) {
        pvc::InitialCharge(w, *this, o);
        pvc::PhaseEquilibrium(w, *this, o);
        return;
    }
    // Positions 166 to 292.
    pvc::Balances(w, *this, o);
    pvc::Energy(w, *this, o);
    pvc::ReactorSide(w, *this, o);
    pvc::Jacket(w, *this, o);
    pvc::Attributes(w, *this, o);
    pvc::Distribution(w, *this, o);
    pvc::Averages(w, *this, o);
    // End of positions 166 to 292.
}
