// The free-radical mechanism's polymer blocks, groups 18 to 34: the polymer's mass rate, the radicals,
// the dead and live moments, the attribute rates, the mass rates and the distribution ratios, each
// group the call of its fragment with the group's equation names.
#include "models/polymer/frmech_walk.h"
#include "models/polymer/parts/free_radical_attributes.h"

using kestrel::expr::Walk;
using kestrel::polymer::FreeRadicalMechanism;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::FreeRadicalPolymer;

void kestrel::polymer::PolymerRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const auto p = FreeRadicalPolymer::Of(m);
    w.Group(18);
    PolymerMassRate(w, f, p, "EQL_Eqn46");
    w.Group(19);
    ConsumedMassRate(w, f, p, "EQL_Eqn47");
    w.Group(20);
    PolymerComponentRates(w, f, p, "EQL_Eqn48");
}

void kestrel::polymer::PrimaryRadicals(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const FreeRadicalExternals& x = f.x;
    w.Group(21);
    PrimaryRadicalBalance(w, f, x.GF("INIT-EFF"), "EQL_Eqn49");
    w.Group(22);
    ChainStoppingFrequency(w, f, m.ALPHA, m.LAM1, "EQL_Eqn50");
}

void kestrel::polymer::DeadMoments(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    w.Group(23);
    DeadPolymerMoments(w, f, FreeRadicalPolymer::Of(m),
                       {.lam1 = "EQL_Eqn51", .lam2 = "EQL_Eqn52", .lam3 = "EQL_Eqn53", .shares = "EQL_Eqn54", .single = "EQL_Eqn55"});
}

void kestrel::polymer::LiveMoments(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const auto p = FreeRadicalPolymer::Of(m);
    w.Group(24);
    LiveRadicals(w, f, p, *m.ComponentList(), f.x.GF("INIT-EFF"),
                 {.ends = "EQL_Eqn56",
                  .endRate = "EQL_Eqn57",
                  .fractions = "EQL_Eqn58",
                  .cross = "EQL_Eqn59",
                  .sum = "EQL_Eqn60",
                  .monomers = "EQL_Eqn61",
                  .total = "EQL_Eqn62",
                  .shares = "EQL_Eqn63"});
    w.Group(25);
    FirstLiveMoments(w, f, p,
                     {.moments = "EQL_Eqn64",
                      .rate = "EQL_Eqn65",
                      .sum = "EQL_Eqn66",
                      .total = "EQL_Eqn67",
                      .shares = "EQL_Eqn68",
                      .single = "EQL_Eqn69",
                      .fromShare = "EQL_Eqn70"});
    w.Group(26);
    SecondLiveMoment(w, f, p, {.moment = "EQL_Eqn71", .rate = "EQL_Eqn72", .total = "EQL_Eqn73"});
}

void kestrel::polymer::AttributeRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions&) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const auto p = FreeRadicalPolymer::Of(m);
    w.Group(27);
    ZerothMomentRate(w, f, p, "EQL_Eqn74");
    w.Group(28);
    SegmentFlowRates(w, f, p, "EQL_Eqn75");
    w.Group(29);
    SecondMomentRate(w, f, p, "EQL_Eqn76");
    w.Group(30);
    ThirdMomentRate(w, f, p, "EQL_Eqn77");
    w.Group(31);
    LongChainBranchRate(w, f, p, "EQL_Eqn78");
    w.Group(32);
    ShortChainBranchRate(w, f, p, "EQL_Eqn79");
}

void kestrel::polymer::MassRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    w.Group(33);
    ComponentMassRates(w, f, *m.ComponentList(), "EQL_Eqn80");
    if (!o.distribution) return;
    w.Group(34);
    DistributionParameters(w, f, {.tau = "EQL_Eqn81", .beta = "EQL_Eqn82"});
}
