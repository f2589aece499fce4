// The Ziegler-Natta kinetics' live chains and site attributes (group 51, per site type), terminal
// double bonds (group 52) and mass rates (group 53).
//
// Per site type s and monomer m: the chain-stopping frequency ALPHA of a live chain ending in m (site
// deactivation and chain transfer), the live chains MU0 and their segments MU1 from the reactor's
// segment attributes "LSEFLOW" and "LSSFLOW", the rates of those attributes and of "SSFLOW", and the
// share FEG of the chain ends. Then the rates of the site attributes "LSSMOM", "SZMOM", "SSMOM",
// "STMOM" and "SATFLOW", the ratio TAU of chain stopping to propagation, and the rate of "SLCB".
// A reactor attribute becomes a concentration as POLSCALES(attribute) x attribute x CONC(y) x MWS(y),
// y a polymer component; a rate is the net rate over the attribute's scale, both sides times 0.001.
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::Over;
using kestrel::polymer::ZieglerNatta;
using kestrel::polymer::ZieglerNattaOptions;

namespace {

// The live chains ending in any monomer at site s that a component of `partners` stops, at the
// order of its concentration: the deactivation lists of the transfer ratio, partner loop outer.
template <class K, class Order, class Partners>
auto Deactivated(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, IntegerElement s) {
    return Sigma(codes, Over(partners), Over(zn.MONSET),
                 [&m, &k, &order, s](auto r, auto x, auto mon) { return (k(r, s, x) * m.MU0(mon, s)) * Pow(m.CONC(x), order(r, s, x)); });
}

// The live chains ending in any monomer at site s that transfer to a component of `partners`.
template <class K, class Order, class Partners>
auto Transferred(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, IntegerElement s) {
    return Sigma(codes, Over(zn.MONSET), Over(partners), [&m, &k, &order, s](auto r, auto mon, auto x) {
        return (k(r, s, mon, x) * m.MU0(mon, s)) * Pow(m.CONC(x), order(r, s, mon, x));
    });
}

// The share of those transfers that leave a terminal double bond, at the fractions `tdb`.
template <class K, class Order, class Fraction, class Partners>
auto Bonded(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, Fraction& tdb,
            IntegerElement s) {
    return Sigma(codes, Over(zn.MONSET), Over(partners), [&m, &k, &order, &tdb, s](auto r, auto mon, auto x) {
        return (tdb(r, s, mon, x) * k(r, s, mon, x)) * (m.MU0(mon, s) * Pow(m.CONC(x), order(r, s, mon, x)));
    });
}

// The frequency at which a component of `partners` stops a live chain at site s: by deactivation
// (keys r, s, x) or, with the chain's end monomer, by transfer (keys r, s, m, x).
template <class K, class Order, class Partners>
auto Stopping(EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, ZieglerNatta& m, IntegerElement s) {
    return Sigma(codes, Over(partners), [&m, &k, &order, s](auto r, auto x) { return k(r, s, x) * Pow(m.CONC(x), order(r, s, x)); });
}
template <class K, class Order, class Partners>
auto StoppingEnd(EQL_STRINGSET& codes, Partners& partners, K& k, Order& order, ZieglerNatta& m, IntegerElement s, StringElement end) {
    return Sigma(codes, Over(partners),
                 [&m, &k, &order, s, end](auto r, auto x) { return k(r, s, end, x) * Pow(m.CONC(x), order(r, s, end, x)); });
}

// Terminal-double-bond propagation at site s with the polymer component y: the site's "SSFLOW" of
// the segment as its concentration, to the order.
auto BondsAdded(ZieglerNatta& m, EQL_ZNGLOBAL& zn, IntegerElement s) {
    return Sigma(zn.TDBSET, Over(zn.MONSET), Over(zn.TDBSEG), Over(m.POLYMER), [&m, &zn, s](auto r, auto mon, auto g, auto y) {
        return (m.K_TDB(r, s, mon, g) * m.MU0(mon, s)) *
               Pow((*m.POLSITESEG)(g, s, "SSFLOW") * m.POLSCALES("SSFLOW") * (m.CONC(y) * (*m.MWS)(y)), zn.ORD_TDB(r, s, mon, g));
    });
}

// Per monomer at site s: the chain-stopping frequency, the live chains and their segments with the
// rates of "LSEFLOW", "LSSFLOW" and "SSFLOW"; then the shares of the chain ends.
void LiveChains(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, IntegerElement s) {
    auto& mws = *m.MWS;
    auto& seg = *m.POLSITESEG;
    auto& rate = *m.RSITESEG;
    auto& scale = m.POLSCALES;
    for (auto mon : Each(zn.MONSET)) {
        const char* segment = kestrel::polymer::MonomerSegment(zn, mon);
        w.Equation(
            "EQL_Eqn86", 0.001 * m.ALPHA(mon, s),
            0.001 *
                ((Stopping(zn.SDCSET, zn.COCATSET, m.K_SDC, zn.ORD_SDC, m, s) + Stopping(zn.SDESET, zn.DONSET, m.K_SDE, zn.ORD_SDE, m, s)) +
                 ((Stopping(zn.SDHSET, zn.H2SET, m.K_SDH, zn.ORD_SDH, m, s) + Stopping(zn.SDPSET, zn.POISET, m.K_SDP, zn.ORD_SDP, m, s)) +
                  ((Stopping(zn.SDMSET, zn.MONSET, m.K_SDM, zn.ORD_SDM, m, s) +
                    Sigma(
                        zn.SSDSET, [&m, s ](auto r) -> auto& { return m.K_SSD(r, s); })) +
                   ((StoppingEnd(zn.CTHSET, zn.H2SET, m.K_CTH, zn.ORD_CTH, m, s, mon) +
                     StoppingEnd(zn.CTCSET, zn.COCATSET, m.K_CTC, zn.ORD_CTC, m, s, mon)) +
                    ((StoppingEnd(zn.CTSSET, zn.SOLSET, m.K_CTS, zn.ORD_CTS, m, s, mon) +
                      StoppingEnd(zn.CTASET, zn.AGSET, m.K_CTA, zn.ORD_CTA, m, s, mon)) +
                     ((StoppingEnd(zn.CTESET, zn.DONSET, m.K_CTE, zn.ORD_CTE, m, s, mon) +
                       StoppingEnd(zn.CTMSET, zn.MONSET, m.K_CTM, zn.ORD_CTM, m, s, mon)) +
                      Sigma(
                          zn.SCTSET, [&m, s, mon ](auto r) -> auto& { return m.K_SCT(r, s, mon); }))))))));
        for (auto y : Each(m.POLYMER))
            w.Equation("EQL_Eqn87", m.MU0(mon, s) / scale("LSEFLOW"), (seg(segment, s, "LSEFLOW") * m.CONC(y)) * mws(y));
        // Growth: initiation with m, transfer to m and propagation with m of the chains ending in n;
        // propagation with n of the chains ending in m.
        const auto initiated = Sigma(
            zn.CISET, [&m, &zn, s, mon](auto r) { return (m.K_CI(r, s, mon) * m.SUMCVS(s)) * Pow(m.CONC(mon), zn.ORD_CI(r, s, mon)); });
        const auto transferred = Sigma(zn.CTMSET, Over(zn.MONSET), [&m, &zn, s, mon](auto r, auto n) {
            return (m.K_CTM(r, s, n, mon) * m.MU0(n, s)) * Pow(m.CONC(mon), zn.ORD_CTM(r, s, n, mon));
        });
        const auto grown = Sigma(zn.CPSET, Over(zn.MONSET), [&m, &zn, s, mon](auto r, auto n) {
            return (m.K_CP(r, s, n, mon) * m.MU0(n, s)) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon));
        });
        const auto left = Sigma(zn.CPSET, Over(zn.MONSET), [&m, &zn, s, mon](auto r, auto n) {
            return (m.K_CP(r, s, mon, n) * m.MU0(mon, s)) * Pow(m.CONC(n), zn.ORD_CP(r, s, mon, n));
        });
        w.Equation("EQL_Eqn88", 0.001 * rate(segment, s, "LSEFLOW"),
                   (0.001 / scale("LSEFLOW")) * (initiated + transferred + grown - left - m.ALPHA(mon, s) * m.MU0(mon, s)));
        for (auto y : Each(m.POLYMER))
            w.Equation("EQL_Eqn89", m.MU1(mon, s) / scale("LSSFLOW"), (seg(segment, s, "LSSFLOW") * m.CONC(y)) * mws(y));
        for (auto y : Each(m.POLYMER)) {
            const auto stopped = Sigma(zn.MONSET, [&m, s, mon](auto n) { return (m.ALPHA(n, s) * m.FEG(n, s)) * m.MU1(mon, s); });
            const auto bonds = Sigma(zn.TDBSET, Over(zn.MONSET), Over(zn.TDBSEG),
                                     [&m, s](auto r, auto n, auto g) { return m.K_TDB(r, s, n, g) * m.MU0(n, s); });
            const auto segments = Sigma(
                m.SITES, [&seg, segment ](auto t) -> auto& { return seg(segment, t, "SSFLOW"); });
            w.Equation("EQL_Eqn90", 0.001 * rate(segment, s, "LSSFLOW"),
                       (0.001 / scale("LSSFLOW")) * (initiated + transferred + grown - stopped +
                                                     bonds * m.FTDBS * ((segments * scale("SSFLOW")) * (m.CONC(y) * mws(y)))));
        }
        w.Equation("EQL_Eqn91", 0.001 * rate(segment, s, "SSFLOW"), (0.001 / scale("SSFLOW")) * (initiated + transferred + grown));
    }
    for (auto mon : Intersect(zn.MONSET, zn.MONSET))
        w.Equation("EQL_Eqn92", m.FEG(mon, s),
                   m.MU0(mon, s) / (1e-12 + Sigma(
                                                zn.MONSET, [&m, s ](auto n) -> auto& { return m.MU0(n, s); })));
}

// The rate of the site attribute "LSSMOM", while the site attributes hold it, with the site's
// initiation and transfer to monomer.
template <class Sum, class Transfer>
void LiveSegmentMomentRate(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, IntegerElement s, const Sum& initiated,
                           const Transfer& transferred) {
    auto& mws = *m.MWS;
    auto& seg = *m.POLSITESEG;
    auto& site = *m.POLSITE;
    auto& siteRate = *m.RSITE;
    auto& scale = m.POLSCALES;
    if (In("LSSMOM", m.SITEATTS.Contents())) {
        for (auto y : Each(m.POLYMER)) {
            const auto propagated = Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n) {
                return (m.K_CP(r, s, n, mon) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon))) *
                       (m.MU0(n, s) + 2 * (m.MU1(mon, s) * m.FEG(n, s)));
            });
            const auto others = [&zn](auto, auto mon, auto) {
                ZQValue rest = zn.MONSET.Contents();
                rest -= static_cast<const char*>(mon);
                return Strings(rest);
            };
            const auto crossed = Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), others, [&m, &zn, s](auto r, auto mon, auto n, auto j) {
                return (m.K_CP(r, s, n, mon) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon))) * (m.MU1(j, s) * m.FEG(n, s)) +
                       (m.K_CP(r, s, n, j) * Pow(m.CONC(j), zn.ORD_CP(r, s, n, j))) * (m.MU1(mon, s) * m.FEG(n, s));
            });
            const auto stopping = Sigma(zn.MONSET, [&m, s](auto mon) { return m.ALPHA(mon, s) * m.FEG(mon, s); });
            const auto added = Sigma(zn.TDBSET, Over(zn.MONSET), Over(zn.TDBSEG), Over(m.POLYMER),
                                     [&m, &zn, &seg, &site, &scale, &mws, s](auto r, auto mon, auto g, auto y2) {
                                         return (m.K_TDB(r, s, mon, g) * m.FTDBS) *
                                                ((m.CONC(y2) * mws(y2)) *
                                                 ((m.MU0(mon, s) * Sigma(
                                                                       m.SITES, [&site](auto t) -> auto& { return site(t, "SSMOM"); })) *
                                                      scale("SSMOM") +
                                                  2 * ((Sigma(
                                                            zn.MONSET, [&m, s ](auto n) -> auto& { return m.MU1(n, s); }) *
                                                        m.FEG(mon, s)) *
                                                       (Sigma(
                                                            zn.MONSET, Over(m.SITES), [&zn, &seg ](auto n, auto t) -> auto& {
                                                                return seg(kestrel::polymer::MonomerSegment(zn, n), t, "SSFLOW");
                                                            }) *
                                                        scale("SSFLOW")))));
                                     });
            w.Equation("EQL_Eqn93", 0.001 * siteRate(s, "LSSMOM"),
                       (0.001 / scale("LSSMOM")) * ((initiated + transferred) + (propagated + crossed) -
                                                    (stopping * site(s, "LSSMOM")) * ((scale("LSSMOM") * m.CONC(y)) * mws(y)) + added));
        }
    }
}

// The rates of the site attributes "SZMOM" and "SSMOM", and of "STMOM" and "SATFLOW" while the site
// attributes hold them, with the site's initiation and transfer to monomer.
template <class Sum, class Transfer>
void SiteMomentRates(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, IntegerElement s, const Sum& initiated, const Transfer& transferred) {
    auto& mws = *m.MWS;
    auto& seg = *m.POLSITESEG;
    auto& site = *m.POLSITE;
    auto& siteRate = *m.RSITE;
    auto& scale = m.POLSCALES;
    const auto lflow = Sigma(
        m.SEGMENTS, [&seg, s ](auto g) -> auto& { return seg(g, s, "LSSFLOW"); });
    const auto dflow = Sigma(
        m.SEGMENTS, Over(m.SITES), [&seg](auto g, auto t) -> auto& { return seg(g, t, "SSFLOW"); });
    const auto bondEnds = Sigma(zn.TDBSET, Over(zn.MONSET), Over(zn.TDBSEG),
                                [&m, s](auto r, auto mon, auto g) { return m.K_TDB(r, s, mon, g) * m.FEG(mon, s); });
    for (auto y : Each(m.POLYMER)) {
        const auto bonds = Sigma(zn.TDBSET, Over(zn.MONSET), Over(zn.TDBSEG),
                                 [&m, s](auto r, auto mon, auto g) { return m.K_TDB(r, s, mon, g) * m.MU0(mon, s); });
        w.Equation("EQL_Eqn94", 0.001 * siteRate(s, "SZMOM"),
                   (0.001 / scale("SZMOM")) * ((initiated + transferred) +
                                               (bonds * m.FTDBS) * ((Sigma(
                                                                         m.SITES, [&site](auto t) -> auto& { return site(t, "SZMOM"); }) *
                                                                     scale("SZMOM")) *
                                                                    (m.CONC(y) * mws(y)))));
    }
    const auto grown = Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n) {
        return (m.K_CP(r, s, n, mon) * m.MU0(n, s)) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon));
    });
    for (auto y : Each(m.POLYMER)) {
        const auto spread =
            Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n, auto j) {
                return 2 * ((m.K_CP(r, s, n, mon) * m.MU1(j, s)) * (m.FEG(n, s) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon))));
            });
        w.Equation(
            "EQL_Eqn95", 0.001 * siteRate(s, "SSMOM"),
            (0.001 / scale("SSMOM")) *
                ((initiated + transferred) +
                 ((grown + spread) + 2 * ((bondEnds * m.FTDBS) * ((lflow * dflow) * ((scale("LSSFLOW") * scale("SSFLOW")) *
                                                                                     ((m.CONC(y) * mws(y)) * (m.CONC(y) * mws(y)))))))));
    }
    if (In("STMOM", m.SITEATTS.Contents())) {
        for (auto y : Each(m.POLYMER)) {
            const auto propagated =
                Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), Over(m.POLYMER),
                      [&m, &zn, &site, &scale, &mws, s](auto r, auto mon, auto n, auto y2) {
                          return (m.K_CP(r, s, n, mon) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon))) *
                                 (m.MU0(n, s) + 3 * ((site(s, "LSSMOM") * scale("LSSMOM")) * ((m.CONC(y2) * mws(y2)) * m.FEG(n, s))));
                      });
            const auto spread =
                Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n, auto j) {
                    return 3 * ((m.K_CP(r, s, n, mon) * m.MU1(j, s)) * (m.FEG(n, s) * Pow(m.CONC(mon), zn.ORD_CP(r, s, n, mon))));
                });
            const auto moments = Sigma(
                m.SITES, [&site](auto t) -> auto& { return site(t, "SSMOM"); });
            w.Equation(
                "EQL_Eqn96", 0.001 * siteRate(s, "STMOM"),
                (0.001 / scale("STMOM")) *
                    ((initiated + transferred) +
                     ((propagated + spread) +
                      3 * ((bondEnds * m.FTDBS) *
                           ((lflow * moments) * ((scale("LSSFLOW") * scale("SSMOM")) * ((m.CONC(y) * mws(y)) * (m.CONC(y) * mws(y)))) +
                            (site(s, "LSSMOM") * scale("LSSMOM")) *
                                ((m.CONC(y) * mws(y)) * ((dflow * scale("SSFLOW")) * (m.CONC(y) * mws(y)))))))));
        }
    }
    if (In("SATFLOW", m.SITEATTS.Contents()))
        w.Equation("EQL_Eqn97", 0.001 * siteRate(s, "SATFLOW"),
                   (0.001 / scale("SATFLOW")) * Sigma(zn.ATASET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n) {
                       return (m.K_ATA(r, s, mon, n) * m.MU0(mon, s)) * Pow(m.CONC(n), zn.ORD_ATA(r, s, mon, n));
                   }));
}

// The ratio TAU of chain stopping to propagation at site s.
void StoppingRatio(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, IntegerElement s) {
    const auto propagation = Sigma(zn.CPSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto n, auto mon) {
        return (m.K_CP(r, s, mon, n) * m.MU0(mon, s)) * Pow(m.CONC(n), zn.ORD_CP(r, s, mon, n));
    });
    const auto toMonomer = Sigma(zn.CTMSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto n, auto mon) {
        return (m.K_CTM(r, s, mon, n) * m.MU0(mon, s)) * Pow(m.CONC(n), zn.ORD_CTM(r, s, mon, n));
    });
    const auto byMonomer = Sigma(zn.SDMSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto n, auto mon) {
        return (m.K_SDM(r, s, n) * m.MU0(mon, s)) * Pow(m.CONC(n), zn.ORD_SDM(r, s, n));
    });
    w.Equation("EQL_Eqn98", 10000.0 * m.TAU(s),
               (10000.0 / (1e-10 + propagation)) *
                   ((Transferred(m, zn, zn.CTHSET, zn.H2SET, m.K_CTH, zn.ORD_CTH, s) +
                     Transferred(m, zn, zn.CTCSET, zn.COCATSET, m.K_CTC, zn.ORD_CTC, s)) +
                    ((Transferred(m, zn, zn.CTSSET, zn.SOLSET, m.K_CTS, zn.ORD_CTS, s) +
                      Transferred(m, zn, zn.CTASET, zn.AGSET, m.K_CTA, zn.ORD_CTA, s)) +
                     ((Transferred(m, zn, zn.CTESET, zn.DONSET, m.K_CTE, zn.ORD_CTE, s) +
                       Sigma(zn.SCTSET, Over(zn.MONSET), [&m, s](auto r, auto mon) { return m.K_SCT(r, s, mon) * m.MU0(mon, s); })) +
                      ((toMonomer + Deactivated(m, zn, zn.SDCSET, zn.COCATSET, m.K_SDC, zn.ORD_SDC, s)) +
                       ((Deactivated(m, zn, zn.SDESET, zn.DONSET, m.K_SDE, zn.ORD_SDE, s) +
                         Deactivated(m, zn, zn.SDHSET, zn.H2SET, m.K_SDH, zn.ORD_SDH, s)) +
                        ((Deactivated(m, zn, zn.SDPSET, zn.POISET, m.K_SDP, zn.ORD_SDP, s) +
                          Sigma(zn.SSDSET, Over(zn.MONSET), [&m, s](auto r, auto mon) { return m.K_SSD(r, s) * m.MU0(mon, s); })) +
                         byMonomer)))))));
}

// One site type's chains and attributes.
void Site(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o, IntegerElement s) {
    LiveChains(w, m, zn, s);
    // The site attributes: shared sums of initiation and of transfer to monomer.
    const auto initiated = Sigma(zn.CISET, Over(zn.MONSET), [&m, &zn, s](auto r, auto mon) {
        return (m.K_CI(r, s, mon) * m.SUMCVS(s)) * Pow(m.CONC(mon), zn.ORD_CI(r, s, mon));
    });
    const auto transferred = Sigma(zn.CTMSET, Over(zn.MONSET), Over(zn.MONSET), [&m, &zn, s](auto r, auto mon, auto n) {
        return (m.K_CTM(r, s, n, mon) * m.MU0(n, s)) * Pow(m.CONC(mon), zn.ORD_CTM(r, s, n, mon));
    });
    LiveSegmentMomentRate(w, m, zn, s, initiated, transferred);
    SiteMomentRates(w, m, zn, s, initiated, transferred);
    if (o.distribution) StoppingRatio(w, m, zn, s);
    // The rate of "SLCB", while the site attributes hold it.
    auto& siteRate = *m.RSITE;
    auto& scale = m.POLSCALES;
    if (In("SLCB", m.SITEATTS.Contents())) {
        if (Size(zn.TDBSEG.Contents()) > 0 && Size(zn.TDBSET.Contents()) > 0)
            w.Equation("EQL_Eqn99", 0.001 * siteRate(s, "SLCB"), (0.001 / scale("SLCB")) * BondsAdded(m, zn, s));
        else
            w.Equation("EQL_Eqn100", siteRate(s, "SLCB"));
    }
}

}  // namespace

void kestrel::polymer::SiteMoments(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o) {
    w.Group(51);
    for (auto s : Each(m.SITES)) Site(w, m, zn, o, s);
}

void kestrel::polymer::TerminalBondsAndMassRates(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn) {
    auto& seg = *m.POLSITESEG;
    auto& rate = *m.RSITESEG;
    w.Group(52);  // the terminal double bonds, when the scheme makes them
    if (Size(zn.TDBSEG.Contents()) > 0 && Size(zn.TDBSET.Contents()) > 0) {
        auto& site = *m.POLSITE;
        w.Equation("EQL_Eqn101", m.FTDBS,
                   (Sigma(
                        zn.TDBSEG, Over(m.SITES), [&seg](auto g, auto s) -> auto& { return seg(g, s, "SSFLOW"); }) *
                    m.POLSCALES("SSFLOW")) /
                       (Sigma(
                            m.SITES, [&site](auto s) -> auto& { return site(s, "SZMOM"); }) *
                        m.POLSCALES("SZMOM")));
        for (auto g : Each(zn.TDBSEG))
            for (auto s : Each(m.SITES))
                for (auto x : Strings(Less(m.SITESEGATTS, "SSFLOW\""))) w.Equation("EQL_Eqn102", rate(g, s, x));
        for (auto s : Each(m.SITES))
            for (auto g : Each(zn.TDBSEG))
                w.Equation(
                    "EQL_Eqn103", 0.001 * rate(g, s, "SSFLOW"),
                    (0.001 / m.POLSCALES("SSFLOW")) * (((Bonded(m, zn, zn.CTHSET, zn.H2SET, m.K_CTH, zn.ORD_CTH, zn.TDBF_CTH, s) +
                                                         Bonded(m, zn, zn.CTCSET, zn.COCATSET, m.K_CTC, zn.ORD_CTC, zn.TDBF_CTC, s)) +
                                                        ((Bonded(m, zn, zn.CTSSET, zn.SOLSET, m.K_CTS, zn.ORD_CTS, zn.TDBF_CTS, s) +
                                                          Bonded(m, zn, zn.CTASET, zn.AGSET, m.K_CTA, zn.ORD_CTA, zn.TDBF_CTA, s)) +
                                                         ((Bonded(m, zn, zn.CTESET, zn.DONSET, m.K_CTE, zn.ORD_CTE, zn.TDBF_CTE, s) +
                                                           Sigma(zn.SCTSET, Over(zn.MONSET),
                                                                 [&m, &zn, s](auto r, auto mon) {
                                                                     return (zn.TDBF_SCT(r, s, mon) * m.K_SCT(r, s, mon)) * m.MU0(mon, s);
                                                                 })) +
                                                          Bonded(m, zn, zn.CTMSET, zn.MONSET, m.K_CTM, zn.ORD_CTM, zn.TDBF_CTM, s)))) -
                                                       BondsAdded(m, zn, s)));
    }
    w.Group(53);  // the mass rates
    for (auto i : Each(*m.ComponentList())) w.Equation("EQL_Eqn104", (*m.RI)(i), m.RATES(i) * (*m.MWS)(i));
}
