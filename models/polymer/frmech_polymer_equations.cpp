// The free-radical mechanism's polymer blocks, groups 18 to 34: the polymer's mass rate, the radicals,
// the dead and live moments, the attribute rates, the mass rates and the distribution ratios, each
// group the call of its fragment with the group's equation names; groups 18 to 32 as the PVC
// mechanism makes them too (parts/free_radical_groups.h).
#include "models/polymer/frmech_walk.h"
#include "models/polymer/parts/free_radical_attributes.h"
#include "models/polymer/parts/free_radical_groups.h"

using kestrel::expr::Walk;
using kestrel::polymer::FreeRadicalMechanism;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::FreeRadicalPolymer;

void kestrel::polymer::PolymerRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    PolymerMassGroups(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), FreeRadicalPolymer::Of(m));
}

void kestrel::polymer::PrimaryRadicals(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    RadicalGroups(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), FreeRadicalPolymer::Of(m));
}

void kestrel::polymer::DeadMoments(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    DeadMomentGroup(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), FreeRadicalPolymer::Of(m));
}

void kestrel::polymer::LiveMoments(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    LiveMomentGroups(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), FreeRadicalPolymer::Of(m), *m.ComponentList());
}

void kestrel::polymer::AttributeRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    AttributeRateGroups(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), FreeRadicalPolymer::Of(m));
}

void kestrel::polymer::MassRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    w.Group(33);
    ComponentMassRates(w, f, *m.ComponentList(), "EQL_Eqn80");
    if (!o.distribution) return;
    w.Group(34);
    DistributionParameters(w, f, {.tau = "EQL_Eqn81", .beta = "EQL_Eqn82"});
}
