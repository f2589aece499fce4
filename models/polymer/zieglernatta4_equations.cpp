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

// The rate constant of one element of a reaction type, with the model's gas constant and
// absolute temperature.
template <class K, class K0, class AE, class TR, class... Keys>
void Rate(Walk& w, ZieglerNatta& m, const ArrheniusNames& n, ReactionSwitch sw, double scale, const ArrheniusArrays<K, K0, AE, TR>& a,
          const Keys&... keys) {
    kestrel::polymer::ArrheniusRate(w, n, sw == ReactionSwitch::Hidden, scale, a, m.RGAS, m.TK, keys...);
}

// The components of the model's list that are in no component set of the scheme and not polymer.
ZQValue Inert(ZieglerNatta& m, EQL_ZNGLOBAL& zn) {
    ZQValue rest = m.ComponentList()->Contents();
    for (EQL_STRINGSET* set : {&zn.CATSET, &zn.COCATSET, &zn.MONSET, &zn.H2SET, &zn.POISET, &zn.PRECATSET, &zn.SOLSET, &zn.AGSET,
                               &zn.DONSET, &zn.BYPSET, &m.POLYMER})
        rest -= set->Contents();
    return rest;
}

}  // namespace

void kestrel::polymer::RateConstants(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o) {
    w.Group(1);
    w.Equation("EQL_Eqn1", m.TK, 273.15 + *m.T);
    w.Group(2);
    for (auto i : Each(*m.ComponentList())) w.Equation("EQL_Eqn2", m.CONC(i), m.X(i) * m.RHOL);
    w.Group(3);
    for (auto i : Strings(Inert(m, zn))) w.Equation("EQL_Eqn3", m.RATES(i));

    w.Group(4);  // spontaneous site activation
    for (auto r : Each(zn.SSASET))
        for (auto s : Each(m.SITES))
            for (auto c : Each(zn.CATSET))
                Rate(w, m, {.zero = "EQL_Eqn4", .law = "EQL_Eqn5"}, o.ssa, 1.0,
                     ArrheniusArrays{.k = m.K_SSA, .k0 = zn.K0_SSA, .ae = zn.AE_SSA, .tr = zn.TR_SSA}, r, s, c);
    w.Group(5);  // site activation by co-catalyst
    for (auto r : Each(zn.SACSET))
        for (auto s : Each(m.SITES))
            for (auto c : Each(zn.CATSET))
                for (auto k : Each(zn.COCATSET))
                    Rate(w, m, {.zero = "EQL_Eqn6", .law = "EQL_Eqn7"}, o.sac, 1.0,
                         ArrheniusArrays{.k = m.K_SAC, .k0 = zn.K0_SAC, .ae = zn.AE_SAC, .tr = zn.TR_SAC}, r, s, c, k);
    w.Group(6);  // site activation by electron donor
    for (auto r : Each(zn.SAESET))
        for (auto s : Each(m.SITES))
            for (auto c : Each(zn.CATSET))
                for (auto e : Each(zn.DONSET))
                    Rate(w, m, {.zero = "EQL_Eqn8", .law = "EQL_Eqn9"}, o.sae, 1.0,
                         ArrheniusArrays{.k = m.K_SAE, .k0 = zn.K0_SAE, .ae = zn.AE_SAE, .tr = zn.TR_SAE}, r, s, c, e);
    w.Group(7);  // site activation by hydrogen
    for (auto r : Each(zn.SAHSET))
        for (auto s : Each(m.SITES))
            for (auto c : Each(zn.CATSET))
                for (auto h : Each(zn.H2SET))
                    Rate(w, m, {.zero = "EQL_Eqn10", .law = "EQL_Eqn11"}, o.sah, 1.0,
                         ArrheniusArrays{.k = m.K_SAH, .k0 = zn.K0_SAH, .ae = zn.AE_SAH, .tr = zn.TR_SAH}, r, s, c, h);
    w.Group(8);  // site activation by monomer
    for (auto r : Each(zn.SAMSET))
        for (auto s : Each(m.SITES))
            for (auto c : Each(zn.CATSET))
                for (auto mon : Each(zn.MONSET))
                    Rate(w, m, {.zero = "EQL_Eqn12", .law = "EQL_Eqn13"}, o.sam, 1.0,
                         ArrheniusArrays{.k = m.K_SAM, .k0 = zn.K0_SAM, .ae = zn.AE_SAM, .tr = zn.TR_SAM}, r, s, c, mon);
    w.Group(9);  // chain initiation
    for (auto r : Each(zn.CISET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                Rate(w, m, {.zero = "EQL_Eqn14", .law = "EQL_Eqn15"}, o.ci, 1e-06,
                     ArrheniusArrays{.k = m.K_CI, .k0 = zn.K0_CI, .ae = zn.AE_CI, .tr = zn.TR_CI}, r, s, mon);
    w.Group(10);  // chain propagation
    for (auto r : Each(zn.CPSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto n : Each(zn.MONSET))
                    Rate(w, m, {.zero = "EQL_Eqn16", .law = "EQL_Eqn17"}, o.cp, 1e-06,
                         ArrheniusArrays{.k = m.K_CP, .k0 = zn.K0_CP, .ae = zn.AE_CP, .tr = zn.TR_CP}, r, s, mon, n);
    w.Group(11);  // chain transfer to monomer
    for (auto r : Each(zn.CTMSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto n : Each(zn.MONSET))
                    Rate(w, m, {.zero = "EQL_Eqn18", .law = "EQL_Eqn19"}, o.ctm, 0.01,
                         ArrheniusArrays{.k = m.K_CTM, .k0 = zn.K0_CTM, .ae = zn.AE_CTM, .tr = zn.TR_CTM}, r, s, mon, n);
    w.Group(12);  // chain transfer to agent
    for (auto r : Each(zn.CTASET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto a : Each(zn.AGSET))
                    Rate(w, m, {.zero = "EQL_Eqn20", .law = "EQL_Eqn21"}, o.cta, 0.01,
                         ArrheniusArrays{.k = m.K_CTA, .k0 = zn.K0_CTA, .ae = zn.AE_CTA, .tr = zn.TR_CTA}, r, s, mon, a);
    w.Group(13);  // chain transfer to solvent
    for (auto r : Each(zn.CTSSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto v : Each(zn.SOLSET))
                    Rate(w, m, {.zero = "EQL_Eqn22", .law = "EQL_Eqn23"}, o.cts, 0.01,
                         ArrheniusArrays{.k = m.K_CTS, .k0 = zn.K0_CTS, .ae = zn.AE_CTS, .tr = zn.TR_CTS}, r, s, mon, v);
    w.Group(14);  // chain transfer to co-catalyst
    for (auto r : Each(zn.CTCSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto k : Each(zn.COCATSET))
                    Rate(w, m, {.zero = "EQL_Eqn24", .law = "EQL_Eqn25"}, o.ctc, 0.001,
                         ArrheniusArrays{.k = m.K_CTC, .k0 = zn.K0_CTC, .ae = zn.AE_CTC, .tr = zn.TR_CTC}, r, s, mon, k);
    w.Group(15);  // chain transfer to hydrogen
    for (auto r : Each(zn.CTHSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto h : Each(zn.H2SET))
                    Rate(w, m, {.zero = "EQL_Eqn26", .law = "EQL_Eqn27"}, o.cth, 1e-05,
                         ArrheniusArrays{.k = m.K_CTH, .k0 = zn.K0_CTH, .ae = zn.AE_CTH, .tr = zn.TR_CTH}, r, s, mon, h);
    w.Group(16);  // chain transfer to electron donor
    for (auto r : Each(zn.CTESET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto e : Each(zn.DONSET))
                    Rate(w, m, {.zero = "EQL_Eqn28", .law = "EQL_Eqn29"}, o.cte, 1e-05,
                         ArrheniusArrays{.k = m.K_CTE, .k0 = zn.K0_CTE, .ae = zn.AE_CTE, .tr = zn.TR_CTE}, r, s, mon, e);
    w.Group(17);  // spontaneous chain transfer
    for (auto r : Each(zn.SCTSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                Rate(w, m, {.zero = "EQL_Eqn30", .law = "EQL_Eqn31"}, o.sct, 0.001,
                     ArrheniusArrays{.k = m.K_SCT, .k0 = zn.K0_SCT, .ae = zn.AE_SCT, .tr = zn.TR_SCT}, r, s, mon);
    w.Group(18);  // site deactivation by poison
    for (auto r : Each(zn.SDPSET))
        for (auto s : Each(m.SITES))
            for (auto p : Each(zn.POISET))
                Rate(w, m, {.zero = "EQL_Eqn32", .law = "EQL_Eqn33"}, o.sdp, 1.0,
                     ArrheniusArrays{.k = m.K_SDP, .k0 = zn.K0_SDP, .ae = zn.AE_SDP, .tr = zn.TR_SDP}, r, s, p);
    w.Group(19);  // site deactivation by co-catalyst
    for (auto r : Each(zn.SDCSET))
        for (auto s : Each(m.SITES))
            for (auto k : Each(zn.COCATSET))
                Rate(w, m, {.zero = "EQL_Eqn34", .law = "EQL_Eqn35"}, o.sdc, 1.0,
                     ArrheniusArrays{.k = m.K_SDC, .k0 = zn.K0_SDC, .ae = zn.AE_SDC, .tr = zn.TR_SDC}, r, s, k);
    w.Group(20);  // site deactivation by monomer
    for (auto r : Each(zn.SDMSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                Rate(w, m, {.zero = "EQL_Eqn36", .law = "EQL_Eqn37"}, o.sdm, 1.0,
                     ArrheniusArrays{.k = m.K_SDM, .k0 = zn.K0_SDM, .ae = zn.AE_SDM, .tr = zn.TR_SDM}, r, s, mon);
    w.Group(21);  // site deactivation by electron donor
    for (auto r : Each(zn.SDESET))
        for (auto s : Each(m.SITES))
            for (auto e : Each(zn.DONSET))
                Rate(w, m, {.zero = "EQL_Eqn38", .law = "EQL_Eqn39"}, o.sde, 1.0,
                     ArrheniusArrays{.k = m.K_SDE, .k0 = zn.K0_SDE, .ae = zn.AE_SDE, .tr = zn.TR_SDE}, r, s, e);
    w.Group(22);  // site deactivation by hydrogen
    for (auto r : Each(zn.SDHSET))
        for (auto s : Each(m.SITES))
            for (auto h : Each(zn.H2SET))
                Rate(w, m, {.zero = "EQL_Eqn40", .law = "EQL_Eqn41"}, o.sdh, 1.0,
                     ArrheniusArrays{.k = m.K_SDH, .k0 = zn.K0_SDH, .ae = zn.AE_SDH, .tr = zn.TR_SDH}, r, s, h);
    w.Group(23);  // spontaneous site deactivation
    for (auto r : Each(zn.SSDSET))
        for (auto s : Each(m.SITES))
            Rate(w, m, {.zero = "EQL_Eqn42", .law = "EQL_Eqn43"}, o.ssd, 1.0,
                 ArrheniusArrays{.k = m.K_SSD, .k0 = zn.K0_SSD, .ae = zn.AE_SSD, .tr = zn.TR_SSD}, r, s);
    w.Group(24);  // co-catalyst poisoning
    for (auto r : Each(zn.CCPSET))
        for (auto k : Each(zn.COCATSET))
            for (auto p : Each(zn.POISET))
                Rate(w, m, {.zero = "EQL_Eqn44", .law = "EQL_Eqn45"}, o.ccp, 1.0,
                     ArrheniusArrays{.k = m.K_CCP, .k0 = zn.K0_CCP, .ae = zn.AE_CCP, .tr = zn.TR_CCP}, r, k, p);
    w.Group(25);  // site inhibition by hydrogen
    for (auto r : Each(zn.SIHSET))
        for (auto s : Each(m.SITES))
            for (auto h : Each(zn.H2SET))
                Rate(w, m, {.zero = "EQL_Eqn46", .law = "EQL_Eqn47"}, o.sih, 1.0,
                     ArrheniusArrays{.k = m.K_SIH, .k0 = zn.K0_SIH, .ae = zn.AE_SIH, .tr = zn.TR_SIH}, r, s, h);
    w.Group(26);  // reverse site inhibition by hydrogen
    for (auto r : Each(zn.SRHSET))
        for (auto s : Each(m.SITES))
            for (auto h : Each(zn.H2SET))
                Rate(w, m, {.zero = "EQL_Eqn48", .law = "EQL_Eqn49"}, o.srh, 1.0,
                     ArrheniusArrays{.k = m.K_SRH, .k0 = zn.K0_SRH, .ae = zn.AE_SRH, .tr = zn.TR_SRH}, r, s, h);
    w.Group(27);  // site inhibition by poison
    for (auto r : Each(zn.SIPSET))
        for (auto s : Each(m.SITES))
            for (auto p : Each(zn.POISET))
                Rate(w, m, {.zero = "EQL_Eqn50", .law = "EQL_Eqn51"}, o.sip, 1.0,
                     ArrheniusArrays{.k = m.K_SIP, .k0 = zn.K0_SIP, .ae = zn.AE_SIP, .tr = zn.TR_SIP}, r, s, p);
    w.Group(28);  // reverse site inhibition by poison
    for (auto r : Each(zn.SRPSET))
        for (auto s : Each(m.SITES))
            for (auto p : Each(zn.POISET))
                Rate(w, m, {.zero = "EQL_Eqn52", .law = "EQL_Eqn53"}, o.srp, 1.0,
                     ArrheniusArrays{.k = m.K_SRP, .k0 = zn.K0_SRP, .ae = zn.AE_SRP, .tr = zn.TR_SRP}, r, s, p);
    w.Group(29);  // terminal double bond propagation
    for (auto r : Each(zn.TDBSET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto g : Each(zn.TDBSEG))
                    Rate(w, m, {.zero = "EQL_Eqn54", .law = "EQL_Eqn55"}, o.tdb, 1e-06,
                         ArrheniusArrays{.k = m.K_TDB, .k0 = zn.K0_TDB, .ae = zn.AE_TDB, .tr = zn.TR_TDB}, r, s, mon, g);
    w.Group(30);  // atactic propagation
    for (auto r : Each(zn.ATASET))
        for (auto s : Each(m.SITES))
            for (auto mon : Each(zn.MONSET))
                for (auto n : Each(zn.MONSET))
                    Rate(w, m, {.zero = "EQL_Eqn56", .law = "EQL_Eqn57"}, o.ata, 1e-06,
                         ArrheniusArrays{.k = m.K_ATA, .k0 = zn.K0_ATA, .ae = zn.AE_ATA, .tr = zn.TR_ATA}, r, s, mon, n);
    w.Group(31);  // catalyst activation
    for (auto r : Each(zn.ACCSET))
        for (auto q : Each(zn.PRECATSET))
            for (auto c : Each(zn.CATSET))
                Rate(w, m, {.zero = "EQL_Eqn58", .law = "EQL_Eqn59"}, o.acc, 1.0,
                     ArrheniusArrays{.k = m.K_ACC, .k0 = zn.K0_ACC, .ae = zn.AE_ACC, .tr = zn.TR_ACC}, r, q, c);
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
