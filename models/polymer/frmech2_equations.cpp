// The second free-radical mechanism's equations: the walk over its blocks (frmech2_walk.h), and the
// first block, groups 1 to 17: the concentrations (group 1), the zero rates of the components no
// reaction consumes (group 2), then per reaction type its rate constants, each with the gel factor
// its element's selector numbers, and, for the types keyed by a component, that component's consumption
// rate (groups 3 to 16), and the monomers' rates (group 17).
#include "frame/model/ranges.h"
#include "models/polymer/frmech2_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::ActivationArrays;
using kestrel::polymer::FreeRadicalOptions;
using kestrel::polymer::kInitiationScale;
using kestrel::polymer::kTerminationScale;
using kestrel::polymer::kTransferScale;
using kestrel::polymer::NoGelFactor;
using kestrel::polymer::NumberedGelKinetics;
using kestrel::polymer::NumberedGelMechanism;

EQL_FRACTION& kestrel::polymer::NumberedGelFactor(EQL_NUMBEREDGELFACTORS_FRMECH2& gf, EQL_FRGLOBAL2& fr, const EQL_VarParamProp& selector) {
    return gf(IntegerWithin(selector, 0, fr.NGEL.Integer(), "the number of a gel-effect correlation, an index of GF from 0 to NGEL"));
}

void kestrel::polymer::NumberedGelRates(Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o) {
    const auto f = NumberedGelKinetics::Of(m, fr);
    const NumberedGelExternals& x = f.x;
    const FreeRadicalRateConstants& k = f.k;
    const FreeRadicalSwitches& s = o.reactions;
    // Per reaction type the gel factor of each element, numbered by the element's selector.
    const auto numbered = [&x, &fr](auto& selectors) { return NumberedGelFactors(x.GF, fr, selectors); };
    auto id = numbered(fr.GEL_ID);
    auto si = numbered(fr.GEL_SI);
    auto ci = numbered(fr.GEL_CI);
    auto cp = numbered(fr.GEL_CP);
    auto ctm = numbered(fr.GEL_CTM);
    auto cta = numbered(fr.GEL_CTA);
    auto tc = numbered(fr.GEL_TC);
    auto td = numbered(fr.GEL_TD);
    auto idc = numbered(fr.GEL_IDC);
    auto ctp = numbered(fr.GEL_CTP);
    auto cts = numbered(fr.GEL_CTS);
    auto scb = numbered(fr.GEL_SCB);
    NoGelFactor none;
    w.Group(1);
    Concentrations(w, f, *m.ComponentList(), "EQL_Eqn1");
    w.Group(2);
    InertRates(w, f, *m.ComponentList(), m.POLYMER, "EQL_Eqn2");
    w.Group(3);  // initiator decomposition
    InitiatorRates(w, f, s.id, {.rate = "EQL_Eqn3", .constant = {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}}, id);
    w.Group(4);  // co-initiation
    CoInitiatorRatesFirst(w, f, s.si, {.rate = "EQL_Eqn6", .belowMin = "EQL_Eqn7", .constant = {.zero = "EQL_Eqn8", .law = "EQL_Eqn9"}}, si,
                          [&m](const StringElement& i) { return m.RMIN.Real() < m.Sigma176251592(i.Iter()); });
    w.Group(5);  // chain initiation
    MonomerConstants(w, f, fr.CISET, {.zero = "EQL_Eqn10", .law = "EQL_Eqn11"}, s.ci, &kInitiationScale,
                     ActivationArrays{.k = k.K_CI, .k0 = fr.K0_CI, .ae = fr.AE_CI, .av = fr.AV_CI, .tr = fr.TR_CI}, ci);
    w.Group(6);  // propagation
    PairConstants(w, f, fr.CPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, s.cp, &kInitiationScale,
                  ActivationArrays{.k = k.K_CP, .k0 = fr.K0_CP, .ae = fr.AE_CP, .av = fr.AV_CP, .tr = fr.TR_CP}, cp);
    w.Group(7);  // chain transfer to monomer
    PairConstants(w, f, fr.CTMSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, s.ctm, &kTransferScale,
                  ActivationArrays{.k = k.K_CTM, .k0 = fr.K0_CTM, .ae = fr.AE_CTM, .av = fr.AV_CTM, .tr = fr.TR_CTM}, ctm);
    w.Group(8);  // chain transfer to agent
    ReactantRatesFirst(w, f, fr.AGSET, fr.CTASET, s.cta, {.rate = "EQL_Eqn16", .constant = {.zero = "EQL_Eqn17", .law = "EQL_Eqn18"}},
                       kTransferScale, ActivationArrays{.k = k.K_CTA, .k0 = fr.K0_CTA, .ae = fr.AE_CTA, .av = fr.AV_CTA, .tr = fr.TR_CTA},
                       cta);
    w.Group(9);  // inhibition, under the switch "INHIBITION", without gel effect
    PartnerRates(w, f, fr.INHSET, fr.CXSET, s.cx,
                 {.constant = {.zero = "EQL_Eqn19", .law = "EQL_Eqn21"}, .hidden = "EQL_Eqn20", .rate = "EQL_Eqn22", .none = "EQL_Eqn23"},
                 kTransferScale, ActivationArrays{.k = k.K_CX, .k0 = fr.K0_CX, .ae = fr.AE_CX, .av = fr.AV_CX, .tr = fr.TR_CX}, none,
                 10000.0);
    w.Group(10);  // termination by combination
    PairConstants(w, f, fr.TCSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn24", .law = "EQL_Eqn25"}, s.tc, &kTerminationScale,
                  ActivationArrays{.k = k.K_TC, .k0 = fr.K0_TC, .ae = fr.AE_TC, .av = fr.AV_TC, .tr = fr.TR_TC}, tc);
    w.Group(11);  // termination by disproportionation
    PairConstants(w, f, fr.TDSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn26", .law = "EQL_Eqn27"}, s.td, &kTerminationScale,
                  ActivationArrays{.k = k.K_TD, .k0 = fr.K0_TD, .ae = fr.AE_TD, .av = fr.AV_TD, .tr = fr.TR_TD}, td);
    w.Group(12);  // catalysed initiation
    PairConstants(w, f, fr.IDCSET, fr.INISET, fr.CATSET, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, s.idc, nullptr,
                  ActivationArrays{.k = k.K_IDC, .k0 = fr.K0_IDC, .ae = fr.AE_IDC, .av = fr.AV_IDC, .tr = fr.TR_IDC}, idc);
    w.Group(13);  // chain transfer to polymer
    PairConstants(w, f, fr.CTPSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, s.ctp, &kTransferScale,
                  ActivationArrays{.k = k.K_CTP, .k0 = fr.K0_CTP, .ae = fr.AE_CTP, .av = fr.AV_CTP, .tr = fr.TR_CTP}, ctp);
    w.Group(14);  // chain transfer to solvent
    ReactantRatesFirst(w, f, fr.SOLSET, fr.CTSSET, s.cts, {.rate = "EQL_Eqn32", .constant = {.zero = "EQL_Eqn33", .law = "EQL_Eqn34"}},
                       kTransferScale, ActivationArrays{.k = k.K_CTS, .k0 = fr.K0_CTS, .ae = fr.AE_CTS, .av = fr.AV_CTS, .tr = fr.TR_CTS},
                       cts);
    w.Group(15);  // beta scission, without gel effect
    MonomerConstants(w, f, fr.BSSET, {.zero = "EQL_Eqn35", .law = "EQL_Eqn36"}, s.bs, &kInitiationScale,
                     ActivationArrays{.k = k.K_BS, .k0 = fr.K0_BS, .ae = fr.AE_BS, .av = fr.AV_BS, .tr = fr.TR_BS}, none);
    w.Group(16);  // short-chain branching
    PairConstants(w, f, fr.SCBSET, fr.MONSET, fr.MONSET, {.zero = "EQL_Eqn37", .law = "EQL_Eqn38"}, s.scb, &kInitiationScale,
                  ActivationArrays{.k = k.K_SCB, .k0 = fr.K0_SCB, .ae = fr.AE_SCB, .av = fr.AV_SCB, .tr = fr.TR_SCB}, scb);
    w.Group(17);
    MonomerRates(w, f, "EQL_Eqn39");
}

void EQL_FRMECH2::Equations(Walk& w) {
    const FreeRadicalOptions o = FreeRadicalOptions::Of(*this);
    EQL_FRGLOBAL2& fr = *FR;
    kestrel::polymer::NumberedGelRates(w, *this, fr, o);
    kestrel::polymer::NumberedGelRadicals(w, *this, fr, o);
    kestrel::polymer::NumberedGelMoments(w, *this, fr, o);
}
