// The second free-radical mechanism's radical block, groups 18 to 22: the polymer's mass rate, the
// mass rate of the other consumed components and the polymer components' rates (groups 18 to 20), the
// primary radicals, whose efficiency takes per initiator the
// gel factor its selector "GEL_EFF" numbers and whose chain initiation holds "EPSMON" on each
// monomer concentration (group 21), and the chain-stopping frequency (group 22).
#include "models/polymer/frmech2_walk.h"
#include "models/polymer/parts/free_radical_polymer.h"
#include "models/polymer/parts/free_radical_radicals.h"

using kestrel::expr::Walk;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::FreeRadicalPolymer;
using kestrel::polymer::NumberedGelKinetics;
using kestrel::polymer::NumberedGelMechanism;

void kestrel::polymer::NumberedGelRadicals(Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions&) {
    const auto f = NumberedGelKinetics::Of(m, fr);
    const NumberedGelExternals& x = f.x;
    auto efficiency = NumberedGelFactors(x.GF, fr, fr.GEL_EFF);
    const auto p = FreeRadicalPolymer::Of(m);
    w.Group(18);
    PolymerMassRate(w, f, p, "EQL_Eqn40");
    w.Group(19);
    ConsumedMassRate(w, f, p, "EQL_Eqn41");
    w.Group(20);
    PolymerComponentRates(w, f, p, "EQL_Eqn42");
    w.Group(21);
    PrimaryRadicalBalance(w, f, efficiency, "EQL_Eqn43", &m.EPSMON);
    w.Group(22);
    ChainStoppingFrequency(w, f, m.ALPHA, m.LAM1, "EQL_Eqn44");
}
