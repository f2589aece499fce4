// The Ziegler-Natta kinetics' equations: the walk over its blocks (zieglernatta4_walk.h), and the first
// block, the absolute temperature (group 1), the concentrations (group 2), the zero rates of the
// components outside every component set (group 3) and the rate constants of the 28 reaction types
// (groups 4 to 31), each an Arrhenius law or, for a type hidden in the scheme, zero.
#include "models/polymer/parts/arrhenius_rate.h"
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::ArrheniusArrays;
using kestrel::polymer::ArrheniusNames;
using kestrel::polymer::ReactionSwitch;
using kestrel::polymer::ZieglerNatta;
using kestrel::polymer::ZieglerNattaOptions;

namespace {

// `rate(keys...)` at every element of each of `sets`, each set a loop inside the one before.
template <class Rate>
void AtEvery(const Rate& rate) {
    rate();
}
template <class Rate, class Set, class... Sets>
void AtEvery(const Rate& rate, Set& set, Sets&... sets) {
    for (auto e : Each(set)) AtEvery([&rate, e](const auto&... inner) { rate(e, inner...); }, sets...);
}

// The rate constants of a reaction type over its code set and its other keys, `sets` in the order
// of the keys, with the model's gas constant and absolute temperature.
template <class K, class K0, class AE, class TR, class... Sets>
void Constants(Walk& w, ZieglerNatta& m, const ArrheniusNames& n, ReactionSwitch sw, double scale, const ArrheniusArrays<K, K0, AE, TR>& a,
               Sets&... sets) {
    AtEvery(
        [&](const auto&... keys) { kestrel::polymer::ArrheniusRate(w, n, sw == ReactionSwitch::Hidden, scale, a, m.RGAS, m.TK, keys...); },
        sets...);
}

// The components of the model's list that are in no component set of the scheme and not polymer.
ZQValue Inert(ZieglerNatta& m, EQL_ZNGLOBAL& zn) {
    ZQValue rest = m.ComponentList()->Contents();
    for (EQL_STRINGSET* set : {&zn.CATSET, &zn.COCATSET, &zn.MONSET, &zn.H2SET, &zn.POISET, &zn.PRECATSET, &zn.SOLSET, &zn.AGSET,
                               &zn.DONSET, &zn.BYPSET, &m.POLYMER})
        rest -= set->Contents();
    return rest;
}

// Groups 4 to 17: the site activations, chain initiation, propagation and the chain transfers.
void ActivationAndChainConstants(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o) {
    w.Group(4);  // spontaneous site activation
    Constants(w, m, {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}, o.ssa, 1.0,
              ArrheniusArrays{.k = m.K_SSA, .k0 = zn.K0_SSA, .ae = zn.AE_SSA, .tr = zn.TR_SSA}, zn.SSASET, m.SITES, zn.CATSET);
    w.Group(5);  // site activation by co-catalyst
    Constants(w, m, {.zero = "EQL_Eqn6", .law = "EQL_Eqn7"}, o.sac, 1.0,
              ArrheniusArrays{.k = m.K_SAC, .k0 = zn.K0_SAC, .ae = zn.AE_SAC, .tr = zn.TR_SAC}, zn.SACSET, m.SITES, zn.CATSET, zn.COCATSET);
    w.Group(6);  // site activation by electron donor
    Constants(w, m, {.zero = "EQL_Eqn8", .law = "EQL_Eqn9"}, o.sae, 1.0,
              ArrheniusArrays{.k = m.K_SAE, .k0 = zn.K0_SAE, .ae = zn.AE_SAE, .tr = zn.TR_SAE}, zn.SAESET, m.SITES, zn.CATSET, zn.DONSET);
    w.Group(7);  // site activation by hydrogen
    Constants(w, m, {.zero = "EQL_Eqn10", .law = "EQL_Eqn11"}, o.sah, 1.0,
              ArrheniusArrays{.k = m.K_SAH, .k0 = zn.K0_SAH, .ae = zn.AE_SAH, .tr = zn.TR_SAH}, zn.SAHSET, m.SITES, zn.CATSET, zn.H2SET);
    w.Group(8);  // site activation by monomer
    Constants(w, m, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, o.sam, 1.0,
              ArrheniusArrays{.k = m.K_SAM, .k0 = zn.K0_SAM, .ae = zn.AE_SAM, .tr = zn.TR_SAM}, zn.SAMSET, m.SITES, zn.CATSET, zn.MONSET);
    w.Group(9);  // chain initiation
    Constants(w, m, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, o.ci, 1e-06,
              ArrheniusArrays{.k = m.K_CI, .k0 = zn.K0_CI, .ae = zn.AE_CI, .tr = zn.TR_CI}, zn.CISET, m.SITES, zn.MONSET);
    w.Group(10);  // chain propagation
    Constants(w, m, {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"}, o.cp, 1e-06,
              ArrheniusArrays{.k = m.K_CP, .k0 = zn.K0_CP, .ae = zn.AE_CP, .tr = zn.TR_CP}, zn.CPSET, m.SITES, zn.MONSET, zn.MONSET);
    w.Group(11);  // chain transfer to monomer
    Constants(w, m, {.zero = "EQL_Eqn18", .law = "EQL_Eqn19"}, o.ctm, 0.01,
              ArrheniusArrays{.k = m.K_CTM, .k0 = zn.K0_CTM, .ae = zn.AE_CTM, .tr = zn.TR_CTM}, zn.CTMSET, m.SITES, zn.MONSET, zn.MONSET);
    w.Group(12);  // chain transfer to agent
    Constants(w, m, {.zero = "EQL_Eqn20", .law = "EQL_Eqn21"}, o.cta, 0.01,
              ArrheniusArrays{.k = m.K_CTA, .k0 = zn.K0_CTA, .ae = zn.AE_CTA, .tr = zn.TR_CTA}, zn.CTASET, m.SITES, zn.MONSET, zn.AGSET);
    w.Group(13);  // chain transfer to solvent
    Constants(w, m, {.zero = "EQL_Eqn22", .law = "EQL_Eqn23"}, o.cts, 0.01,
              ArrheniusArrays{.k = m.K_CTS, .k0 = zn.K0_CTS, .ae = zn.AE_CTS, .tr = zn.TR_CTS}, zn.CTSSET, m.SITES, zn.MONSET, zn.SOLSET);
    w.Group(14);  // chain transfer to co-catalyst
    Constants(w, m, {.zero = "EQL_Eqn24", .law = "EQL_Eqn25"}, o.ctc, 0.001,
              ArrheniusArrays{.k = m.K_CTC, .k0 = zn.K0_CTC, .ae = zn.AE_CTC, .tr = zn.TR_CTC}, zn.CTCSET, m.SITES, zn.MONSET, zn.COCATSET);
    w.Group(15);  // chain transfer to hydrogen
    Constants(w, m, {.zero = "EQL_Eqn26", .law = "EQL_Eqn27"}, o.cth, 1e-05,
              ArrheniusArrays{.k = m.K_CTH, .k0 = zn.K0_CTH, .ae = zn.AE_CTH, .tr = zn.TR_CTH}, zn.CTHSET, m.SITES, zn.MONSET, zn.H2SET);
    w.Group(16);  // chain transfer to electron donor
    Constants(w, m, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, o.cte, 1e-05,
              ArrheniusArrays{.k = m.K_CTE, .k0 = zn.K0_CTE, .ae = zn.AE_CTE, .tr = zn.TR_CTE}, zn.CTESET, m.SITES, zn.MONSET, zn.DONSET);
    w.Group(17);  // spontaneous chain transfer
    Constants(w, m, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, o.sct, 0.001,
              ArrheniusArrays{.k = m.K_SCT, .k0 = zn.K0_SCT, .ae = zn.AE_SCT, .tr = zn.TR_SCT}, zn.SCTSET, m.SITES, zn.MONSET);
}

// Groups 18 to 31: the site deactivations, co-catalyst poisoning, the site inhibitions and their
// reverses, terminal double bond and atactic propagation, and catalyst activation.
void DeactivationAndInhibitionConstants(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o) {
    w.Group(18);  // site deactivation by poison
    Constants(w, m, {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"}, o.sdp, 1.0,
              ArrheniusArrays{.k = m.K_SDP, .k0 = zn.K0_SDP, .ae = zn.AE_SDP, .tr = zn.TR_SDP}, zn.SDPSET, m.SITES, zn.POISET);
    w.Group(19);  // site deactivation by co-catalyst
    Constants(w, m, {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"}, o.sdc, 1.0,
              ArrheniusArrays{.k = m.K_SDC, .k0 = zn.K0_SDC, .ae = zn.AE_SDC, .tr = zn.TR_SDC}, zn.SDCSET, m.SITES, zn.COCATSET);
    w.Group(20);  // site deactivation by monomer
    Constants(w, m, {.zero = "EQL_Eqn36", .law = "EQL_Eqn37"}, o.sdm, 1.0,
              ArrheniusArrays{.k = m.K_SDM, .k0 = zn.K0_SDM, .ae = zn.AE_SDM, .tr = zn.TR_SDM}, zn.SDMSET, m.SITES, zn.MONSET);
    w.Group(21);  // site deactivation by electron donor
    Constants(w, m, {.zero = "EQL_Eqn38", .law = "EQL_Eqn39"}, o.sde, 1.0,
              ArrheniusArrays{.k = m.K_SDE, .k0 = zn.K0_SDE, .ae = zn.AE_SDE, .tr = zn.TR_SDE}, zn.SDESET, m.SITES, zn.DONSET);
    w.Group(22);  // site deactivation by hydrogen
    Constants(w, m, {.zero = "EQL_Eqn40", .law = "EQL_Eqn41"}, o.sdh, 1.0,
              ArrheniusArrays{.k = m.K_SDH, .k0 = zn.K0_SDH, .ae = zn.AE_SDH, .tr = zn.TR_SDH}, zn.SDHSET, m.SITES, zn.H2SET);
    w.Group(23);  // spontaneous site deactivation
    Constants(w, m, {.zero = "EQL_Eqn42", .law = "EQL_Eqn43"}, o.ssd, 1.0,
              ArrheniusArrays{.k = m.K_SSD, .k0 = zn.K0_SSD, .ae = zn.AE_SSD, .tr = zn.TR_SSD}, zn.SSDSET, m.SITES);
    w.Group(24);  // co-catalyst poisoning
    Constants(w, m, {.zero = "EQL_Eqn44", .law = "EQL_Eqn45"}, o.ccp, 1.0,
              ArrheniusArrays{.k = m.K_CCP, .k0 = zn.K0_CCP, .ae = zn.AE_CCP, .tr = zn.TR_CCP}, zn.CCPSET, zn.COCATSET, zn.POISET);
    w.Group(25);  // site inhibition by hydrogen
    Constants(w, m, {.zero = "EQL_Eqn46", .law = "EQL_Eqn47"}, o.sih, 1.0,
              ArrheniusArrays{.k = m.K_SIH, .k0 = zn.K0_SIH, .ae = zn.AE_SIH, .tr = zn.TR_SIH}, zn.SIHSET, m.SITES, zn.H2SET);
    w.Group(26);  // reverse site inhibition by hydrogen
    Constants(w, m, {.zero = "EQL_Eqn48", .law = "EQL_Eqn49"}, o.srh, 1.0,
              ArrheniusArrays{.k = m.K_SRH, .k0 = zn.K0_SRH, .ae = zn.AE_SRH, .tr = zn.TR_SRH}, zn.SRHSET, m.SITES, zn.H2SET);
    w.Group(27);  // site inhibition by poison
    Constants(w, m, {.zero = "EQL_Eqn50", .law = "EQL_Eqn51"}, o.sip, 1.0,
              ArrheniusArrays{.k = m.K_SIP, .k0 = zn.K0_SIP, .ae = zn.AE_SIP, .tr = zn.TR_SIP}, zn.SIPSET, m.SITES, zn.POISET);
    w.Group(28);  // reverse site inhibition by poison
    Constants(w, m, {.zero = "EQL_Eqn52", .law = "EQL_Eqn53"}, o.srp, 1.0,
              ArrheniusArrays{.k = m.K_SRP, .k0 = zn.K0_SRP, .ae = zn.AE_SRP, .tr = zn.TR_SRP}, zn.SRPSET, m.SITES, zn.POISET);
    w.Group(29);  // terminal double bond propagation
    Constants(w, m, {.zero = "EQL_Eqn54", .law = "EQL_Eqn55"}, o.tdb, 1e-06,
              ArrheniusArrays{.k = m.K_TDB, .k0 = zn.K0_TDB, .ae = zn.AE_TDB, .tr = zn.TR_TDB}, zn.TDBSET, m.SITES, zn.MONSET, zn.TDBSEG);
    w.Group(30);  // atactic propagation
    Constants(w, m, {.zero = "EQL_Eqn56", .law = "EQL_Eqn57"}, o.ata, 1e-06,
              ArrheniusArrays{.k = m.K_ATA, .k0 = zn.K0_ATA, .ae = zn.AE_ATA, .tr = zn.TR_ATA}, zn.ATASET, m.SITES, zn.MONSET, zn.MONSET);
    w.Group(31);  // catalyst activation
    Constants(w, m, {.zero = "EQL_Eqn58", .law = "EQL_Eqn59"}, o.acc, 1.0,
              ArrheniusArrays{.k = m.K_ACC, .k0 = zn.K0_ACC, .ae = zn.AE_ACC, .tr = zn.TR_ACC}, zn.ACCSET, zn.PRECATSET, zn.CATSET);
}

}  // namespace

void kestrel::polymer::RateConstants(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o) {
    w.Group(1);
    w.Equation("EQL_Eqn1", m.TK, 273.15 + *m.T);
    w.Group(2);
    for (auto i : Each(*m.ComponentList())) w.Equation("EQL_Eqn2", m.CONC(i), m.X(i) * m.RHOL);
    w.Group(3);
    for (auto i : Strings(Inert(m, zn))) w.Equation("EQL_Eqn3", m.RATES(i));
    ActivationAndChainConstants(w, m, zn, o);
    DeactivationAndInhibitionConstants(w, m, zn, o);
}

void EQL_ZIEGLERNATTA4::Equations(Walk& w) {
    const ZieglerNattaOptions o = ZieglerNattaOptions::Of(*this);
    EQL_ZNGLOBAL& zn = *ZN;
    kestrel::polymer::RateConstants(w, *this, zn, o);
    kestrel::polymer::ComponentRates(w, *this, zn);
    kestrel::polymer::SiteBalances(w, *this, zn);
    kestrel::polymer::SiteMoments(w, *this, zn, o);
    kestrel::polymer::TerminalBondsAndMassRates(w, *this, zn);
}
