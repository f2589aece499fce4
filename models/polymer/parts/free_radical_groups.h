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

// Groups 1 to 17 over the mechanism's `components` and polymer components `polymer`, under the
// switches `s`; `aboveMin(i)` tells whether the co-initiation of co-initiator i has its rate.
template <class Scheme, class AboveMin>
void SpeciesGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, EQL_STRINGSET& polymer,
                   const FreeRadicalSwitches& s, AboveMin aboveMin) {
    Scheme& fr = f.fr;
    const auto& x = f.x;
    const FreeRadicalRateConstants& k = f.k;
    NoGelFactor none;
    w.Group(1);
    Concentrations(w, f, components, "EQL_Eqn1");
    w.Group(2);
    InertRates(w, f, components, polymer, "EQL_Eqn2");
    w.Group(3);  // initiator decomposition
    InitiatorRates(w, f, s.id, {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}}, x.GF("INITIATION"));
    w.Group(4);  // co-initiation
    CoInitiatorRates(w, f, s.si,
                     {.constant = {.zero = "EQL_Eqn6", .law = "EQL_Eqn8"},
                      .hidden = "EQL_Eqn7",
                      .rate = "EQL_Eqn9",
                      .belowMin = "EQL_Eqn10",
                      .none = "EQL_Eqn11"},
                     x.GF("INITIATION"), aboveMin);
    w.Group(5);  // chain initiation
    MonomerConstants(w, f, fr.CISET, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, s.ci, &kInitiationScale,
                     ActivationArrays{.k = k.K_CI, .k0 = fr.K0_CI, .ae = fr.AE_CI, .av = fr.AV_CI, .tr = fr.TR_CI}, none);
    w.Group(6);  // propagation
    PairConstants(w, f, fr.CPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, s.cp, &kInitiationScale,
                  ActivationArrays{.k = k.K_CP, .k0 = fr.K0_CP, .ae = fr.AE_CP, .av = fr.AV_CP, .tr = fr.TR_CP}, x.GF("PROPAGATION"));
    w.Group(7);  // chain transfer to monomer
    PairConstants(w, f, fr.CTMSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"}, s.ctm, &kTransferScale,
                  ActivationArrays{.k = k.K_CTM, .k0 = fr.K0_CTM, .ae = fr.AE_CTM, .av = fr.AV_CTM, .tr = fr.TR_CTM}, x.GF("CHAT-MON"));
    w.Group(8);  // chain transfer to agent
    PartnerRates(w, f, fr.AGSET, fr.CTASET, s.cta,
                 {.constant = {.zero = "EQL_Eqn18", .law = "EQL_Eqn20"}, .hidden = "EQL_Eqn19", .rate = "EQL_Eqn21", .none = "EQL_Eqn22"},
                 kTransferScale, ActivationArrays{.k = k.K_CTA, .k0 = fr.K0_CTA, .ae = fr.AE_CTA, .av = fr.AV_CTA, .tr = fr.TR_CTA},
                 x.GF("CHAT-AGENT"), 1.0e8);
    w.Group(9);  // inhibition, under the switch "INHIBITION"
    PartnerRates(w, f, fr.INHSET, fr.CXSET, s.cx,
                 {.constant = {.zero = "EQL_Eqn23", .law = "EQL_Eqn25"}, .hidden = "EQL_Eqn24", .rate = "EQL_Eqn26", .none = "EQL_Eqn27"},
                 kTransferScale, ActivationArrays{.k = k.K_CX, .k0 = fr.K0_CX, .ae = fr.AE_CX, .av = fr.AV_CX, .tr = fr.TR_CX}, none,
                 1.0e8);
    w.Group(10);  // termination by combination
    PairConstants(w, f, fr.TCSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, s.tc, &kTerminationScale,
                  ActivationArrays{.k = k.K_TC, .k0 = fr.K0_TC, .ae = fr.AE_TC, .av = fr.AV_TC, .tr = fr.TR_TC}, x.GF("TERMINATION"));
    w.Group(11);  // termination by disproportionation
    PairConstants(w, f, fr.TDSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, s.td, &kTerminationScale,
                  ActivationArrays{.k = k.K_TD, .k0 = fr.K0_TD, .ae = fr.AE_TD, .av = fr.AV_TD, .tr = fr.TR_TD}, x.GF("TERMINATION"));
    w.Group(12);  // catalysed initiation
    PairConstants(w, f, fr.IDCSET, fr.INISET, fr.CATSET, {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"}, s.idc, nullptr,
                  ActivationArrays{.k = k.K_IDC, .k0 = fr.K0_IDC, .ae = fr.AE_IDC, .av = fr.AV_IDC, .tr = fr.TR_IDC}, x.GF("INITIATION"));
    w.Group(13);  // chain transfer to polymer
    PairConstants(w, f, fr.CTPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"}, s.ctp, &kTransferScale,
                  ActivationArrays{.k = k.K_CTP, .k0 = fr.K0_CTP, .ae = fr.AE_CTP, .av = fr.AV_CTP, .tr = fr.TR_CTP}, x.GF("CHAT-POL"));
    w.Group(14);  // chain transfer to solvent
    PartnerRates(w, f, fr.SOLSET, fr.CTSSET, s.cts,
                 {.constant = {.zero = "EQL_Eqn36", .law = "EQL_Eqn38"}, .hidden = "EQL_Eqn37", .rate = "EQL_Eqn39", .none = "EQL_Eqn40"},
                 kTransferScale, ActivationArrays{.k = k.K_CTS, .k0 = fr.K0_CTS, .ae = fr.AE_CTS, .av = fr.AV_CTS, .tr = fr.TR_CTS},
                 x.GF("CHAT-SOL"), 1.0e8);
    w.Group(15);  // beta scission
    MonomerConstants(w, f, fr.BSSET, {.zero = "EQL_Eqn41", .law = "EQL_Eqn42"}, s.bs, &kInitiationScale,
                     ActivationArrays{.k = k.K_BS, .k0 = fr.K0_BS, .ae = fr.AE_BS, .av = fr.AV_BS, .tr = fr.TR_BS}, none);
    w.Group(16);  // short-chain branching, with the gel effect of transfer to monomer
    PairConstants(w, f, fr.SCBSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn43", .law = "EQL_Eqn44"}, s.scb, &kInitiationScale,
                  ActivationArrays{.k = k.K_SCB, .k0 = fr.K0_SCB, .ae = fr.AE_SCB, .av = fr.AV_SCB, .tr = fr.TR_SCB}, x.GF("CHAT-MON"));
    w.Group(17);
    MonomerRates(w, f, "EQL_Eqn45");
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
