// The Ziegler-Natta kinetics' site balances (groups 46 to 50): the share of each catalyst in the
// vacant sites of a site type, the potential, vacant and inhibited sites of each catalyst from its
// attributes and the rates of those attributes and of its dead sites, the inhibited sites of each
// type, the active sites, and the zero segment-site rates of the segments no reaction makes.
//
// A catalyst attribute becomes a site concentration as attribute x CONC(c) x MWS(c) = concentration
// / POLSCALES(attribute); an attribute's rate is the net rate of its sites over the same scale, both
// sides times 0.001. The vacant sites that chain transfer frees and the active sites deactivation
// kills are reckoned per site type and shared out among the catalysts by FRACCVS.
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::Over;
using kestrel::polymer::ZieglerNatta;

namespace {

// The catalyst attributes that the site balances of every catalyst read: each selected, or one line
// naming the set and the attribute it lacks.
void CatalystAttributesSelected(ZieglerNatta& m) {
    const struct {
        EQL_STRINGSET& set;
        const char* attribute;
        const char* sites;
    } needed[] = {{m.CATATTS, "CPSFLOW", "the potential sites of each catalyst"},
                  {m.CATATTS, "CDSFLOW", "the dead sites of each catalyst"},
                  {m.CATSITEATTS, "CVSFLOW", "the vacant sites of each catalyst and site type"}};
    for (const auto& n : needed)
        if (!In(n.attribute, n.set.Contents()))
            eqx::Raise({"'", n.set.Path(), "' lacks the catalyst attribute ", n.attribute,
                        " (component list option CATA-ATT), which holds ", n.sites});
}

// Site activation of catalyst c at site type s by the component x of `partners`, on its potential
// sites: over the code and the partners.
template <class K, class Order, class Partners>
auto Activation(ZieglerNatta& m, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, StringElement c, IntegerElement s) {
    return Sigma(codes, Over(partners),
                 [&m, &k, &order, c, s](auto r, auto x) { return (k(r, s, c, x) * m.CPS(c)) * Pow(m.CONC(x), order(r, s, c, x)); });
}

// A reaction of the component x of `partners` on the vacant sites of catalyst c at site type s.
template <class K, class Order, class Partners>
auto OnVacant(ZieglerNatta& m, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, StringElement c, IntegerElement s) {
    return Sigma(codes, Over(partners),
                 [&m, &k, &order, c, s](auto r, auto x) { return (k(r, s, x) * m.CVS(c, s)) * Pow(m.CONC(x), order(r, s, x)); });
}

// Reverse inhibition at site type s: the inhibited sites of catalyst c to the order, one term per
// component of `partners`.
template <class K, class Order, class Partners>
auto Released(ZieglerNatta& m, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, StringElement c, IntegerElement s) {
    return Sigma(codes, Over(partners), [&m, &k, &order, c, s](auto r, auto x) { return k(r, s, x) * Pow(m.CIS(c, s), order(r, s, x)); });
}

// Chain transfer to the component x of `partners` of the live chains ending in any monomer at site
// type s.
template <class K, class Order, class Partners>
auto Freed(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, IntegerElement s) {
    return Sigma(codes, Over(zn.MONSET), Over(partners), [&m, &k, &order, s](auto r, auto mon, auto x) {
        return (k(r, s, mon, x) * m.MU0(mon, s)) * Pow(m.CONC(x), order(r, s, mon, x));
    });
}

// Deactivation of the active sites by the component x of `partners`, over all site types, the share
// of catalyst c booked to it.
template <class K, class Order, class Partners>
auto Killed(ZieglerNatta& m, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, StringElement c) {
    return Sigma(codes, Over(m.SITES), Over(partners), [&m, &k, &order, c](auto r, auto s, auto x) {
        return (k(r, s, x) * m.CAS(s)) * (Pow(m.CONC(x), order(r, s, x)) * m.FRACCVS(c, s));
    });
}

// Site activation of catalyst c by the component x of `partners`, over all site types.
template <class K, class Order, class Partners>
auto Activated(ZieglerNatta& m, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, StringElement c) {
    return Sigma(codes, Over(m.SITES), Over(partners),
                 [&m, &k, &order, c](auto r, auto s, auto x) { return (k(r, s, c, x) * m.CPS(c)) * Pow(m.CONC(x), order(r, s, c, x)); });
}

}  // namespace

void kestrel::polymer::SiteBalances(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn) {
    auto& mws = *m.MWS;
    w.Group(46);  // each catalyst's share of the vacant sites
    if (Size(zn.CATSET.Contents()) > 1) {
        for (auto c : Each(zn.CATSET))
            for (auto s : Each(m.SITES)) w.Equation("EQL_Eqn74", 100000.0 * m.CVS(c, s), 100000.0 * (m.SUMCVS(s) * m.FRACCVS(c, s)));
    } else {
        for (auto c : Each(zn.CATSET))
            for (auto s : Each(m.SITES)) w.Equation("EQL_Eqn75", -1.0 + m.FRACCVS(c, s));
    }
    w.Group(47);  // per catalyst: potential and dead sites, per site type its vacant sites
    if (Size(zn.CATSET.Contents()) > 0) CatalystAttributesSelected(m);
    for (auto c : Each(zn.CATSET)) {
        w.Equation("EQL_Eqn76", m.CPS(c) / m.POLSCALES("CPSFLOW"), (m.CATSCALAR(c, "CPSFLOW") * m.CONC(c)) * mws(c));
        const auto made = Sigma(zn.ACCSET, Over(zn.PRECATSET),
                                [&m, &zn, c](auto r, auto q) { return m.K_ACC(r, q, c) * Pow(m.CONC(q), zn.ORD_ACC(r, q, c)); });
        const auto spontaneous =
            Sigma(zn.SSASET, Over(m.SITES), [&m, &zn, c](auto r, auto s) { return m.K_SSA(r, s, c) * Pow(m.CPS(c), zn.ORD_SSA(r, s, c)); });
        w.Equation(
            "EQL_Eqn77", 0.001 * m.RCATSCALAR(c, "CPSFLOW"),
            (0.001 / m.POLSCALES("CPSFLOW")) *
                (made * mws(c) * m.MAX_SITES - Activated(m, zn.SACSET, zn.COCATSET, m.K_SAC, zn.ORD_SAC, c) -
                 Activated(m, zn.SAESET, zn.DONSET, m.K_SAE, zn.ORD_SAE, c) - Activated(m, zn.SAHSET, zn.H2SET, m.K_SAH, zn.ORD_SAH, c) -
                 Activated(m, zn.SAMSET, zn.MONSET, m.K_SAM, zn.ORD_SAM, c) - spontaneous));
        const auto dying =
            Sigma(zn.SSDSET, Over(m.SITES), [&m, c](auto r, auto s) { return (m.K_SSD(r, s) * m.CAS(s)) * m.FRACCVS(c, s); });
        w.Equation(
            "EQL_Eqn78", 0.001 * m.RCATSCALAR(c, "CDSFLOW"),
            (0.001 / m.POLSCALES("CDSFLOW")) *
                ((Killed(m, zn.SDHSET, zn.H2SET, m.K_SDH, zn.ORD_SDH, c) + Killed(m, zn.SDPSET, zn.POISET, m.K_SDP, zn.ORD_SDP, c)) +
                 ((Killed(m, zn.SDMSET, zn.MONSET, m.K_SDM, zn.ORD_SDM, c) + Killed(m, zn.SDCSET, zn.COCATSET, m.K_SDC, zn.ORD_SDC, c)) +
                  (Killed(m, zn.SDESET, zn.DONSET, m.K_SDE, zn.ORD_SDE, c) + dying))));
        for (auto s : Each(m.SITES)) {
            w.Equation("EQL_Eqn79", m.CVS(c, s) / m.POLSCALES("CVSFLOW"), (m.CATSITE(c, s, "CVSFLOW") * m.CONC(c)) * mws(c));
            auto& f = m.FRACCVS(c, s);
            const auto spontaneousHere =
                Sigma(zn.SSASET, [&m, &zn, c, s](auto r) { return m.K_SSA(r, s, c) * Pow(m.CPS(c), zn.ORD_SSA(r, s, c)); });
            const auto initiated = Sigma(zn.CISET, Over(zn.MONSET), [&m, &zn, c, s](auto r, auto mon) {
                return (m.K_CI(r, s, mon) * m.CVS(c, s)) * Pow(m.CONC(mon), zn.ORD_CI(r, s, mon));
            });
            const auto transferred =
                Sigma(zn.SCTSET, Over(zn.MONSET), [&m, s](auto r, auto mon) { return m.K_SCT(r, s, mon) * m.MU0(mon, s); });
            const auto dead = Sigma(zn.SSDSET, [&m, c, s](auto r) { return m.K_SSD(r, s) * m.CVS(c, s); });
            w.Equation("EQL_Eqn80", 0.001 * m.RCATSITE(c, s, "CVSFLOW"),
                       (0.001 / m.POLSCALES("CVSFLOW")) * ((Activation(m, zn.SACSET, zn.COCATSET, m.K_SAC, zn.ORD_SAC, c, s) +
                                                            Activation(m, zn.SAESET, zn.DONSET, m.K_SAE, zn.ORD_SAE, c, s)) +
                                                           ((Activation(m, zn.SAHSET, zn.H2SET, m.K_SAH, zn.ORD_SAH, c, s) +
                                                             Activation(m, zn.SAMSET, zn.MONSET, m.K_SAM, zn.ORD_SAM, c, s)) +
                                                            spontaneousHere) -
                                                           initiated + Freed(m, zn, zn.CTHSET, zn.H2SET, m.K_CTH, zn.ORD_CTH, s) * f +
                                                           ((Freed(m, zn, zn.CTESET, zn.DONSET, m.K_CTE, zn.ORD_CTE, s) * f +
                                                             Freed(m, zn, zn.CTCSET, zn.COCATSET, m.K_CTC, zn.ORD_CTC, s) * f) +
                                                            ((Freed(m, zn, zn.CTASET, zn.AGSET, m.K_CTA, zn.ORD_CTA, s) * f +
                                                              Freed(m, zn, zn.CTSSET, zn.SOLSET, m.K_CTS, zn.ORD_CTS, s) * f) +
                                                             transferred * f)) -
                                                           OnVacant(m, zn.SDHSET, zn.H2SET, m.K_SDH, zn.ORD_SDH, c, s) -
                                                           OnVacant(m, zn.SIHSET, zn.H2SET, m.K_SIH, zn.ORD_SIH, c, s) +
                                                           Released(m, zn.SRHSET, zn.H2SET, m.K_SRH, zn.ORD_SRH, c, s) -
                                                           OnVacant(m, zn.SDPSET, zn.POISET, m.K_SDP, zn.ORD_SDP, c, s) -
                                                           OnVacant(m, zn.SIPSET, zn.POISET, m.K_SIP, zn.ORD_SIP, c, s) +
                                                           Released(m, zn.SRPSET, zn.POISET, m.K_SRP, zn.ORD_SRP, c, s) -
                                                           OnVacant(m, zn.SDMSET, zn.MONSET, m.K_SDM, zn.ORD_SDM, c, s) -
                                                           OnVacant(m, zn.SDCSET, zn.COCATSET, m.K_SDC, zn.ORD_SDC, c, s) -
                                                           OnVacant(m, zn.SDESET, zn.DONSET, m.K_SDE, zn.ORD_SDE, c, s) - dead));
        }
    }
    w.Group(48);  // inhibited sites, when the catalyst carries them
    if (In("CISFLOW", m.CATSITEATTS.Contents())) {
        for (auto s : Each(m.SITES)) {
            w.Equation("EQL_Eqn81", 1000000000.0 * m.SUMCIS(s),
                       1000000000.0 * Sigma(
                                          zn.CATSET, [&m, s ](auto c) -> auto& { return m.CIS(c, s); }));
            for (auto c : Each(zn.CATSET)) {
                w.Equation("EQL_Eqn82", 0.001 * m.RCATSITE(c, s, "CISFLOW"),
                           (0.001 / m.POLSCALES("CISFLOW")) * (OnVacant(m, zn.SIHSET, zn.H2SET, m.K_SIH, zn.ORD_SIH, c, s) -
                                                               Released(m, zn.SRHSET, zn.H2SET, m.K_SRH, zn.ORD_SRH, c, s) +
                                                               OnVacant(m, zn.SIPSET, zn.POISET, m.K_SIP, zn.ORD_SIP, c, s) -
                                                               Released(m, zn.SRPSET, zn.POISET, m.K_SRP, zn.ORD_SRP, c, s)));
                w.Equation("EQL_Eqn83", m.CIS(c, s) / m.POLSCALES("CISFLOW"), (m.CATSITE(c, s, "CISFLOW") * m.CONC(c)) * mws(c));
            }
        }
    }
    w.Group(49);  // active sites: live chains and vacant sites
    for (auto s : Each(m.SITES))
        w.Equation("EQL_Eqn84", 100000.0 * m.CAS(s),
                   100000.0 * (Sigma(
                                   zn.MONSET, [&m, s ](auto mon) -> auto& { return m.MU0(mon, s); }) +
                               m.SUMCVS(s)));
    w.Group(50);  // the segments no reaction makes
    for (auto g : Each(m.SEGLIST))
        for (auto s : Each(m.SITES))
            for (auto x : Each(m.SITESEGATTS)) w.Equation("EQL_Eqn85", (*m.RSITESEG)(g, s, x));
}
