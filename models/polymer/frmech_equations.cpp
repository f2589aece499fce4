// The free-radical mechanism's equations: the walk over its blocks (frmech_walk.h), and the first
// block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no reaction
// consumes (group 2), then per reaction type its rate constants and, for the types keyed by a species,
// that species' consumption rate (groups 3 to 16), and the monomers' rates (group 17).
#include "models/polymer/frmech_walk.h"
#include "models/polymer/parts/free_radical_rates.h"

using namespace kestrel::expr;
using kestrel::polymer::ActivationArrays;
using kestrel::polymer::FreeRadicalMechanism;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::kInitiationScale;
using kestrel::polymer::kTerminationScale;
using kestrel::polymer::kTransferScale;
using kestrel::polymer::NoGelFactor;

void kestrel::polymer::ConsumptionRates(Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o) {
    const auto f = FreeRadicalKinetics<EQL_FRGLOBAL>::Of(m, fr);
    const FreeRadicalExternals& x = f.x;
    const FreeRadicalRateConstants& k = f.k;
    const FreeRadicalSwitches& s = o.reactions;
    NoGelFactor none;
    w.Group(1);
    Concentrations(w, f, *m.ComponentList(), "EQL_Eqn1");
    w.Group(2);
    InertRates(w, f, *m.ComponentList(), m.POLYMER, "EQL_Eqn2");
    w.Group(3);  // initiator decomposition
    InitiatorRates(w, f, s.id, {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}}, x.GF("INITIATION"));
    w.Group(4);  // special initiation
    CoInitiatorRates(w, f, s.si,
                     {.constant = {.zero = "EQL_Eqn6", .law = "EQL_Eqn8"},
                      .hidden = "EQL_Eqn7",
                      .rate = "EQL_Eqn9",
                      .belowMin = "EQL_Eqn10",
                      .none = "EQL_Eqn11"},
                     x.GF("INITIATION"), [&m](const StringElement& i) { return m.RMIN.Real() < m.Sigma175567000(i.Iter()); });
    w.Group(5);  // chain initiation
    MonomerConstants(w, f, fr.CISET, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, s.ci, &kInitiationScale,
                     ActivationArrays{k.K_CI, fr.K0_CI, fr.AE_CI, fr.AV_CI, fr.TR_CI}, none);
    w.Group(6);  // propagation
    PairConstants(w, f, fr.CPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, s.cp, &kInitiationScale,
                  ActivationArrays{k.K_CP, fr.K0_CP, fr.AE_CP, fr.AV_CP, fr.TR_CP}, x.GF("PROPAGATION"));
    w.Group(7);  // chain transfer to monomer
    PairConstants(w, f, fr.CTMSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"}, s.ctm, &kTransferScale,
                  ActivationArrays{k.K_CTM, fr.K0_CTM, fr.AE_CTM, fr.AV_CTM, fr.TR_CTM}, x.GF("CHAT-MON"));
    w.Group(8);  // chain transfer to agent
    PartnerRates(w, f, fr.AGSET, fr.CTASET, s.cta,
                 {.constant = {.zero = "EQL_Eqn18", .law = "EQL_Eqn20"}, .hidden = "EQL_Eqn19", .rate = "EQL_Eqn21", .none = "EQL_Eqn22"},
                 kTransferScale, ActivationArrays{k.K_CTA, fr.K0_CTA, fr.AE_CTA, fr.AV_CTA, fr.TR_CTA}, x.GF("CHAT-AGENT"), 1.0e8);
    w.Group(9);  // inhibition, under the switch "INHIBITION"
    PartnerRates(w, f, fr.INHSET, fr.CXSET, s.cx,
                 {.constant = {.zero = "EQL_Eqn23", .law = "EQL_Eqn25"}, .hidden = "EQL_Eqn24", .rate = "EQL_Eqn26", .none = "EQL_Eqn27"},
                 kTransferScale, ActivationArrays{k.K_CX, fr.K0_CX, fr.AE_CX, fr.AV_CX, fr.TR_CX}, none, 1.0e8);
    w.Group(10);  // termination by combination
    PairConstants(w, f, fr.TCSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, s.tc, &kTerminationScale,
                  ActivationArrays{k.K_TC, fr.K0_TC, fr.AE_TC, fr.AV_TC, fr.TR_TC}, x.GF("TERMINATION"));
    w.Group(11);  // termination by disproportionation
    PairConstants(w, f, fr.TDSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, s.td, &kTerminationScale,
                  ActivationArrays{k.K_TD, fr.K0_TD, fr.AE_TD, fr.AV_TD, fr.TR_TD}, x.GF("TERMINATION"));
    w.Group(12);  // catalysed initiation
    PairConstants(w, f, fr.IDCSET, fr.INISET, fr.CATSET, {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"}, s.idc, nullptr,
                  ActivationArrays{k.K_IDC, fr.K0_IDC, fr.AE_IDC, fr.AV_IDC, fr.TR_IDC}, x.GF("INITIATION"));
    w.Group(13);  // chain transfer to polymer
    PairConstants(w, f, fr.CTPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"}, s.ctp, &kTransferScale,
                  ActivationArrays{k.K_CTP, fr.K0_CTP, fr.AE_CTP, fr.AV_CTP, fr.TR_CTP}, x.GF("CHAT-POL"));
    w.Group(14);  // chain transfer to solvent
    PartnerRates(w, f, fr.SOLSET, fr.CTSSET, s.cts,
                 {.constant = {.zero = "EQL_Eqn36", .law = "EQL_Eqn38"}, .hidden = "EQL_Eqn37", .rate = "EQL_Eqn39", .none = "EQL_Eqn40"},
                 kTransferScale, ActivationArrays{k.K_CTS, fr.K0_CTS, fr.AE_CTS, fr.AV_CTS, fr.TR_CTS}, x.GF("CHAT-SOL"), 1.0e8);
    w.Group(15);  // beta scission
    MonomerConstants(w, f, fr.BSSET, {.zero = "EQL_Eqn41", .law = "EQL_Eqn42"}, s.bs, &kInitiationScale,
                     ActivationArrays{k.K_BS, fr.K0_BS, fr.AE_BS, fr.AV_BS, fr.TR_BS}, none);
    w.Group(16);  // short-chain branching, with the gel effect of transfer to monomer
    PairConstants(w, f, fr.SCBSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn43", .law = "EQL_Eqn44"}, s.scb, &kInitiationScale,
                  ActivationArrays{k.K_SCB, fr.K0_SCB, fr.AE_SCB, fr.AV_SCB, fr.TR_SCB}, x.GF("CHAT-MON"));
    w.Group(17);
    MonomerRates(w, f, "EQL_Eqn45");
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
