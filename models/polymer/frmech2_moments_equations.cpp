// The second free-radical mechanism's polymer blocks, groups 23 to 34, each group the call of its
// fragment with the group's equation names: the dead polymer's moments and segment fractions while
// the scheme transfers chains to polymer (group 23), the live radicals with their fractions, whose
// quasi-steady total takes the initiator efficiency's gel factor that "GEL_EFF" numbers (group 24),
// the first and second live moments (groups 25 and 26), the attribute rates (groups 27 to 32), the
// components' mass rates (group 33) and, with "DISTRIBUTION" on, the distribution ratios (group 34).
#include "models/polymer/frmech2_walk.h"
#include "models/polymer/parts/free_radical_attributes.h"

using kestrel::expr::Walk;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::FreeRadicalPolymer;
using kestrel::polymer::NumberedGelKinetics;
using kestrel::polymer::NumberedGelMechanism;

void kestrel::polymer::NumberedGelMoments(Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o) {
    const auto f = NumberedGelKinetics::Of(m, fr);
    const auto p = FreeRadicalPolymer::Of(m);
    const NumberedGelExternals& x = f.x;
    auto efficiency = NumberedGelFactors(x.GF, fr, fr.GEL_EFF);
    w.Group(23);
    DeadPolymerMoments(w, f, p,
                       {.lam1 = "EQL_Eqn45", .lam2 = "EQL_Eqn46", .lam3 = "EQL_Eqn47", .shares = "EQL_Eqn48", .single = "EQL_Eqn49"});
    w.Group(24);
    LiveRadicals(w, f, p, *m.ComponentList(), efficiency,
                 {.ends = "EQL_Eqn50",
                  .endRate = "EQL_Eqn51",
                  .fractions = "EQL_Eqn52",
                  .cross = "EQL_Eqn53",
                  .sum = "EQL_Eqn54",
                  .monomers = "EQL_Eqn55",
                  .total = "EQL_Eqn56",
                  .shares = "EQL_Eqn57"});
    w.Group(25);
    FirstLiveMoments(w, f, p,
                     {.moments = "EQL_Eqn58",
                      .rate = "EQL_Eqn59",
                      .sum = "EQL_Eqn60",
                      .total = "EQL_Eqn61",
                      .shares = "EQL_Eqn62",
                      .single = "EQL_Eqn63",
                      .fromShare = "EQL_Eqn64"});
    w.Group(26);
    SecondLiveMoment(w, f, p, {.moment = "EQL_Eqn65", .rate = "EQL_Eqn66", .total = "EQL_Eqn67"});
    w.Group(27);
    ZerothMomentRate(w, f, p, "EQL_Eqn68");
    w.Group(28);
    SegmentFlowRates(w, f, p, "EQL_Eqn69");
    w.Group(29);
    SecondMomentRate(w, f, p, "EQL_Eqn70");
    w.Group(30);
    ThirdMomentRate(w, f, p, "EQL_Eqn71");
    w.Group(31);
    LongChainBranchRate(w, f, p, "EQL_Eqn72");
    w.Group(32);
    ShortChainBranchRate(w, f, p, "EQL_Eqn73");
    w.Group(33);
    ComponentMassRates(w, f, *m.ComponentList(), "EQL_Eqn74");
    if (!o.distribution) return;
    w.Group(34);
    DistributionParameters(w, f, {.tau = "EQL_Eqn75", .beta = "EQL_Eqn76"});
}
