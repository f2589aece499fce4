// The groups that the first free-radical mechanism and the PVC mechanism make alike, with the same
// equation names (models/polymer/frmech_equations.cpp, models/polymer/frmech_polymer_equations.cpp;
// models/polymer/pvc_frmech_equations.cpp, models/polymer/pvc_frmech_polymer_equations.cpp), each
// mechanism over its own scheme: groups 1 to 17, the concentrations, the zero rates of the components
// no reaction consumes, per reaction type its rate constants and, for the types keyed by a species,
// that species' consumption rate, and the monomers' rates; groups 18 to 20, the polymer's and the
// consumed species' mass rates and the polymer components' rates; groups 21 and 22, the primary
// radicals and the chain-stopping frequency; group 23, the dead-polymer moments and segment shares;
// groups 24 to 26, the live moments; groups 27 to 32, the attribute rates. What differs between the
// two the scheme's laws give (the co-initiation, the offsets: parts/free_radical_rates.h), and
// the forms of the live moments' equations (LiveMomentForms).
#pragma once

#include "models/polymer/parts/free_radical_attributes.h"

namespace kestrel::polymer {

// The names of groups 1 to 17; the agents', inhibitors' and solvents' rates scaled by 1e8, each after
// its constants.
inline constexpr SpeciesGroupNames<CoInitiatorNames, PartnerNames> kSpeciesGroups = {
    .concentrations = "EQL_Eqn1",
    .inert = "EQL_Eqn2",
    .id = {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}},
    .si = {.constant = {.zero = "EQL_Eqn6", .law = "EQL_Eqn8"},
           .hidden = "EQL_Eqn7",
           .rate = "EQL_Eqn9",
           .belowMin = "EQL_Eqn10",
           .none = "EQL_Eqn11"},
    .ci = {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"},
    .cp = {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"},
    .ctm = {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"},
    .cta = {.constant = {.zero = "EQL_Eqn18", .law = "EQL_Eqn20"}, .hidden = "EQL_Eqn19", .rate = "EQL_Eqn21", .none = "EQL_Eqn22"},
    .cx = {.constant = {.zero = "EQL_Eqn23", .law = "EQL_Eqn25"}, .hidden = "EQL_Eqn24", .rate = "EQL_Eqn26", .none = "EQL_Eqn27"},
    .tc = {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"},
    .td = {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"},
    .idc = {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"},
    .ctp = {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"},
    .cts = {.constant = {.zero = "EQL_Eqn36", .law = "EQL_Eqn38"}, .hidden = "EQL_Eqn37", .rate = "EQL_Eqn39", .none = "EQL_Eqn40"},
    .bs = {.zero = "EQL_Eqn41", .law = "EQL_Eqn42"},
    .scb = {.zero = "EQL_Eqn43", .law = "EQL_Eqn44"},
    .monomers = "EQL_Eqn45",
    .partnerResidual = 1.0e8,
};

// The gel-effect factor of each reaction type, one per class of reactions: chain initiation has none,
// short-chain branching that of transfer to monomer.
struct ClassGelFactors {
    EQL_FRACTION &id, &si;
    NoGelFactor ci{};  // chain initiation without
    EQL_FRACTION &cp, &ctm, &cta, &tc, &td, &idc, &ctp, &cts, &scb;
};

// Groups 1 to 17 over the mechanism's `components` and polymer components `polymer`, under the
// switches `s`; `aboveMin(i)` tells whether the co-initiation of co-initiator i has its rate.
template <class Scheme, class AboveMin>
void SpeciesGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, EQL_STRINGSET& polymer,
                   const FreeRadicalSwitches& s, AboveMin aboveMin) {
    auto& gf = f.x.GF;
    ClassGelFactors g{.id = gf("INITIATION"),
                      .si = gf("INITIATION"),
                      .cp = gf("PROPAGATION"),
                      .ctm = gf("CHAT-MON"),
                      .cta = gf("CHAT-AGENT"),
                      .tc = gf("TERMINATION"),
                      .td = gf("TERMINATION"),
                      .idc = gf("INITIATION"),
                      .ctp = gf("CHAT-POL"),
                      .cts = gf("CHAT-SOL"),
                      .scb = gf("CHAT-MON")};
    SpeciesRateGroups(w, f, components, polymer, s, kSpeciesGroups, g, aboveMin);
}

// Groups 18 to 20.
template <class Scheme>
void PolymerMassGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    w.Group(18);
    PolymerMassRate(w, f, p, "EQL_Eqn46");
    w.Group(19);
    ConsumedMassRate(w, f, p, "EQL_Eqn47");
    w.Group(20);
    PolymerComponentRates(w, f, p, "EQL_Eqn48");
}

// Groups 21 and 22.
template <class Scheme>
void RadicalGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    w.Group(21);
    PrimaryRadicalBalance(w, f, f.x.GF("INIT-EFF"), "EQL_Eqn49");
    w.Group(22);
    ChainStoppingFrequency(w, f, p.ALPHA, p.LAM1, "EQL_Eqn50");
}

// Group 23.
template <class Scheme>
void DeadMomentGroup(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    w.Group(23);
    DeadPolymerMoments(w, f, p,
                       {.lam1 = "EQL_Eqn51", .lam2 = "EQL_Eqn52", .lam3 = "EQL_Eqn53", .shares = "EQL_Eqn54", .single = "EQL_Eqn55"});
}

// The forms of the live moments' equations where the mechanisms differ.
struct LiveMomentForms {
    LiveRadicalScales radicals{};
    FirstLiveMomentScales first{};
};

// Groups 24 to 26 over the mechanism's `components`.
template <class Scheme>
void LiveMomentGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, EQL_STRINGSET& components,
                      const LiveMomentForms& forms = {}) {
    w.Group(24);
    LiveRadicals(w, f, p, components, f.x.GF("INIT-EFF"),
                 {.ends = "EQL_Eqn56",
                  .endRate = "EQL_Eqn57",
                  .fractions = "EQL_Eqn58",
                  .cross = "EQL_Eqn59",
                  .sum = "EQL_Eqn60",
                  .monomers = "EQL_Eqn61",
                  .total = "EQL_Eqn62",
                  .shares = "EQL_Eqn63"},
                 forms.radicals);
    w.Group(25);
    FirstLiveMoments(w, f, p,
                     {.moments = "EQL_Eqn64",
                      .rate = "EQL_Eqn65",
                      .sum = "EQL_Eqn66",
                      .total = "EQL_Eqn67",
                      .shares = "EQL_Eqn68",
                      .single = "EQL_Eqn69",
                      .fromShare = "EQL_Eqn70"},
                     forms.first);
    w.Group(26);
    SecondLiveMoment(w, f, p, {.moment = "EQL_Eqn71", .rate = "EQL_Eqn72", .total = "EQL_Eqn73"});
}

// Groups 27 to 32.
template <class Scheme>
void AttributeRateGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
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

}  // namespace kestrel::polymer
