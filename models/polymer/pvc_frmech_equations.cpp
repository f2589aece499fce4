// The PVC free-radical mechanism's equations: the walk over its blocks (pvc_frmech_walk.h), and the
// first block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no
// reaction consumes (group 2), then per reaction type its rate constants and, for the types keyed by a
// species, that species' consumption rate (groups 3 to 16), and the monomers' rates (group 17).
//
// Special initiation acts on every monomer of "MONSET", with one exponent each for the co-initiator,
// the monomer and the radiation ("A_SI", "B_SI", "C_SI"), each base offset by 1e-05, and its rate
// constants scaled by 1e6 in the residual.
#include "models/polymer/pvc_frmech_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::ActivationArrays;
using kestrel::polymer::ArrheniusScale;
using kestrel::polymer::kInitiationScale;
using kestrel::polymer::kTerminationScale;
using kestrel::polymer::kTransferScale;
using kestrel::polymer::NoGelFactor;
using kestrel::polymer::PvcKinetics;
using kestrel::polymer::PvcMechanismOptions;
using kestrel::polymer::SpecialInitiation;

namespace {

constexpr ArrheniusScale kSpecialScale{1.0e6, 3.6e9};

// The special initiation of `m`: over "MONSET", the rate item of reaction r on monomer n with
// co-initiator i.
auto SpecialInitiationOf(EQL_PVC_FRMECH& m, const PvcKinetics& f) {
    const auto item = [&m, &f](auto r, auto n, auto i) {
        return (f.k.K_SI(r, n, i) * Pow(1.0e-5 + f.CONC(i), *m.A_SI)) *
               (Pow(1.0e-5 + f.CONC(n), *m.B_SI) * Pow(1.0e-5 + *m.HNU_SI, *m.C_SI));
    };
    return SpecialInitiation<decltype(item)>{*m.MONSET, &kSpecialScale, item};
}

}  // namespace

void kestrel::polymer::ConsumptionRates(Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o) {
    const PvcState& x = f.x;
    const FreeRadicalRateConstants& k = f.k;
    const FreeRadicalSwitches& s = o.reactions;
    const auto si = SpecialInitiationOf(m, f);
    NoGelFactor none;
    w.Group(1);
    Concentrations(w, f, *m.ComponentList(), "EQL_Eqn1");
    w.Group(2);
    InertRates(w, f, *m.ComponentList(), *m.POLYMER, "EQL_Eqn2");
    w.Group(3);  // initiator decomposition
    InitiatorRates(w, f, s.id, {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}}, x.GF("INITIATION"));
    w.Group(4);  // special initiation, its rate while the co-initiator's exponent is above the threshold
    CoInitiatorRates(
        w, f, s.si,
        {.constant = {.zero = "EQL_Eqn6", .law = "EQL_Eqn8"},
         .hidden = "EQL_Eqn7",
         .rate = "EQL_Eqn9",
         .belowMin = "EQL_Eqn10",
         .none = "EQL_Eqn11"},
        x.GF("INITIATION"), [&m](const StringElement&) { return (*m.A_SI).Real() > m.RMIN.Real(); }, si);
    w.Group(5);  // chain initiation
    MonomerConstants(w, f, *m.CISET, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, s.ci, &kInitiationScale,
                     ActivationArrays{k.K_CI, *m.K0_CI, *m.AE_CI, *m.AV_CI, *m.TR_CI}, none);
    w.Group(6);  // propagation
    PairConstants(w, f, *m.CPSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, s.cp, &kInitiationScale,
                  ActivationArrays{k.K_CP, *m.K0_CP, *m.AE_CP, *m.AV_CP, *m.TR_CP}, x.GF("PROPAGATION"));
    w.Group(7);  // chain transfer to monomer
    PairConstants(w, f, *m.CTMSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"}, s.ctm, &kTransferScale,
                  ActivationArrays{k.K_CTM, *m.K0_CTM, *m.AE_CTM, *m.AV_CTM, *m.TR_CTM}, x.GF("CHAT-MON"));
    w.Group(8);  // chain transfer to agent
    PartnerRates(w, f, *m.AGSET, *m.CTASET, s.cta,
                 {.constant = {.zero = "EQL_Eqn18", .law = "EQL_Eqn20"}, .hidden = "EQL_Eqn19", .rate = "EQL_Eqn21", .none = "EQL_Eqn22"},
                 kTransferScale, ActivationArrays{k.K_CTA, *m.K0_CTA, *m.AE_CTA, *m.AV_CTA, *m.TR_CTA}, x.GF("CHAT-AGENT"));
    w.Group(9);  // inhibition, under the switch "INHIBITION"
    PartnerRates(w, f, *m.INHSET, *m.CXSET, s.cx,
                 {.constant = {.zero = "EQL_Eqn23", .law = "EQL_Eqn25"}, .hidden = "EQL_Eqn24", .rate = "EQL_Eqn26", .none = "EQL_Eqn27"},
                 kTransferScale, ActivationArrays{k.K_CX, *m.K0_CX, *m.AE_CX, *m.AV_CX, *m.TR_CX}, none);
    w.Group(10);  // termination by combination
    PairConstants(w, f, *m.TCSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, s.tc, &kTerminationScale,
                  ActivationArrays{k.K_TC, *m.K0_TC, *m.AE_TC, *m.AV_TC, *m.TR_TC}, x.GF("TERMINATION"));
    w.Group(11);  // termination by disproportionation
    PairConstants(w, f, *m.TDSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, s.td, &kTerminationScale,
                  ActivationArrays{k.K_TD, *m.K0_TD, *m.AE_TD, *m.AV_TD, *m.TR_TD}, x.GF("TERMINATION"));
    w.Group(12);  // catalysed initiation
    PairConstants(w, f, *m.IDCSET, *m.INISET, *m.CATSET, {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"}, s.idc, nullptr,
                  ActivationArrays{k.K_IDC, *m.K0_IDC, *m.AE_IDC, *m.AV_IDC, *m.TR_IDC}, x.GF("INITIATION"));
    w.Group(13);  // chain transfer to polymer
    PairConstants(w, f, *m.CTPSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"}, s.ctp, &kTransferScale,
                  ActivationArrays{k.K_CTP, *m.K0_CTP, *m.AE_CTP, *m.AV_CTP, *m.TR_CTP}, x.GF("CHAT-POL"));
    w.Group(14);  // chain transfer to solvent
    PartnerRates(w, f, *m.SOLSET, *m.CTSSET, s.cts,
                 {.constant = {.zero = "EQL_Eqn36", .law = "EQL_Eqn38"}, .hidden = "EQL_Eqn37", .rate = "EQL_Eqn39", .none = "EQL_Eqn40"},
                 kTransferScale, ActivationArrays{k.K_CTS, *m.K0_CTS, *m.AE_CTS, *m.AV_CTS, *m.TR_CTS}, x.GF("CHAT-SOL"));
    w.Group(15);  // beta scission
    MonomerConstants(w, f, *m.BSSET, {.zero = "EQL_Eqn41", .law = "EQL_Eqn42"}, s.bs, &kInitiationScale,
                     ActivationArrays{k.K_BS, *m.K0_BS, *m.AE_BS, *m.AV_BS, *m.TR_BS}, none);
    w.Group(16);  // short-chain branching, with the gel effect of transfer to monomer
    PairConstants(w, f, *m.SCBSET, *m.MONSET, *m.MONSET, {.zero = "EQL_Eqn43", .law = "EQL_Eqn44"}, s.scb, &kInitiationScale,
                  ActivationArrays{k.K_SCB, *m.K0_SCB, *m.AE_SCB, *m.AV_SCB, *m.TR_SCB}, x.GF("CHAT-MON"));
    w.Group(17);
    MonomerRates(w, f, "EQL_Eqn45", si);
}

void EQL_PVC_FRMECH::Equations(Walk& w) {
    const PvcMechanismOptions o = PvcMechanismOptions::Of(*this);
    kestrel::polymer::PvcScheme scheme = kestrel::polymer::PvcScheme::Of(*this);
    const PvcKinetics f = PvcKinetics::Of(*this, scheme);
    kestrel::polymer::ConsumptionRates(w, *this, f, o);
    kestrel::polymer::PolymerRates(w, *this, f, o);
}
