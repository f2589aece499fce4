// The free-radical mechanism's polymer blocks, groups 18 to 34: the polymer's mass rate, the radicals,
// the dead and live moments, the attribute rates, the mass rates and the distribution ratios. Each
// block has its groups' place in the walk; of them the radicals (groups 21 and 22) emit their
// equations, the other blocks none yet, so their groups stay empty.
#include "models/polymer/frmech_walk.h"
#include "models/polymer/parts/free_radical_radicals.h"

using kestrel::expr::Walk;
using kestrel::polymer::FreeRadicalMechanism;
using kestrel::polymer::FreeRadicalOptions;

void kestrel::polymer::PolymerRates(Walk&, FreeRadicalMechanism&, EQL_FRGLOBAL&, const FreeRadicalOptions&) {}
void kestrel::polymer::PrimaryRadicals(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const FreeRadicalExternals& x = f.x;
    w.Group(21);
    PrimaryRadicalBalance(w, f, x.GF("INIT-EFF"), "EQL_Eqn49");
    w.Group(22);
    ChainStoppingFrequency(w, f, m.ALPHA, m.LAM1, "EQL_Eqn50");
}
void kestrel::polymer::DeadMoments(Walk&, FreeRadicalMechanism&, EQL_FRGLOBAL&, const FreeRadicalOptions&) {}
void kestrel::polymer::LiveMoments(Walk&, FreeRadicalMechanism&, EQL_FRGLOBAL&, const FreeRadicalOptions&) {}
void kestrel::polymer::AttributeRates(Walk&, FreeRadicalMechanism&, EQL_FRGLOBAL&, const FreeRadicalOptions&) {}
void kestrel::polymer::MassRates(Walk&, FreeRadicalMechanism&, EQL_FRGLOBAL&, const FreeRadicalOptions&) {}
