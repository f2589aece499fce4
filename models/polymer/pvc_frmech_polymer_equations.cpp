// The PVC free-radical mechanism's polymer blocks, groups 18 to 33: the polymer's mass rate, the mass
// rate of the other consumed species and the polymer components' rates (groups 18 to 20), the primary
// radicals (group 21), the chain-stopping frequency (group 22), while chains transfer to polymer the
// dead-polymer moments and segment fractions (group 23), the live moments (groups 24 to 26) and the
// attribute rates (groups 27 to 32), as the first free-radical mechanism makes them too
// (parts/free_radical_groups.h) but for the forms of two live-moment equations; and the
// distribution parameters TAU and BETA (group 33).
#include "models/polymer/parts/free_radical_groups.h"
#include "models/polymer/pvc_frmech_walk.h"

using kestrel::expr::Walk;
using kestrel::polymer::PvcKinetics;
using kestrel::polymer::PvcMechanismOptions;

void kestrel::polymer::PolymerRates(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions&) {
    const auto p = kestrel::polymer::FreeRadicalPolymer::Of(m);
    PolymerMassGroups(w, f, p);
    RadicalGroups(w, f, p);
    DeadMomentGroup(w, f, p);
}

void kestrel::polymer::LiveMoments(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o) {
    const auto p = kestrel::polymer::FreeRadicalPolymer::Of(m);
    // The rate of the live ends gains nothing from transfer to polymer, that of the live segments
    // counts only what makes them.
    LiveMomentGroups(w, f, p, *m.ComponentList(), {.radicals = {.endsToPolymer = false}, .first = {.rateLosses = false}});
    AttributeRateGroups(w, f, p);
    if (!o.distribution) return;
    w.Group(33);
    DistributionParameters(w, f, {.tau = "EQL_Eqn80", .beta = "EQL_Eqn81"});
}
