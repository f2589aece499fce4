// The free-radical mechanism's equations: the walk over its blocks (frmech_walk.h), and the first
// block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no reaction
// consumes (group 2), then per reaction type its rate constants and, for the types keyed by a species,
// that species' consumption rate (groups 3 to 16), and the monomers' rates (group 17), as the PVC
// mechanism makes them too (parts/free_radical_groups.h).
#include "models/polymer/frmech_walk.h"
#include "models/polymer/parts/free_radical_groups.h"

using namespace kestrel::expr;
using kestrel::polymer::FreeRadicalMechanism;
using kestrel::polymer::FreeRadicalOptions;

void kestrel::polymer::ConsumptionRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o) {
    // The co-initiator's rate while the co-initiation exponents of its concentration sum above
    // the threshold.
    SpeciesGroups(w, FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr), *m.ComponentList(), m.POLYMER, o.reactions,
                  [&m](const StringElement& i) { return m.RMIN.Real() < m.Sigma175567000(i.Iter()); });
}

void EQL_FRMECH::Equations(Walk& w) {
    const FreeRadicalOptions o = FreeRadicalOptions::Of(*this);
    EQL_FRGLOBAL& fr = *FR;
    kestrel::polymer::ConsumptionRates(w, *this, fr, o);
    kestrel::polymer::PolymerRates(w, *this, fr, o);
    kestrel::polymer::PrimaryRadicals(w, *this, fr, o);
    kestrel::polymer::DeadMoments(w, *this, fr, o);
    kestrel::polymer::LiveMoments(w, *this, fr, o);
    kestrel::polymer::AttributeRates(w, *this, fr, o);
    kestrel::polymer::MassRates(w, *this, fr, o);
}
