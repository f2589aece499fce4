// The Ziegler-Natta kinetics' component rates (groups 32 to 45): the molar reaction rate of every
// component of the scheme from the sums of its reaction types, the vacant sites of each site type, and
// the polymer's mass rate from the mass rates of the monomers and the other reacting components.
//
// The rate term of a reaction type is its rate constant times the site quantity it acts on (the
// potential sites of a catalyst for site activation, the live chains for chain transfer and
// propagation, the active sites for deactivation, the vacant sites for inhibition and initiation)
// times the concentration of the reacting components to the type's order; reverse inhibition raises the
// inhibited sites to its order instead, co-catalyst poisoning is first order in both components, and
// catalyst activation raises the pre-catalyst's concentration to its order. Each sum runs over the
// reaction's list (its code or nothing), then its sites and components.
#include "models/polymer/zieglernatta4_walk.h"

using namespace kestrel::expr;
using kestrel::polymer::Over;
using kestrel::polymer::ZieglerNatta;

namespace {

// Site activation by the component x: over the code, the sites and the catalysts.
template <class K, class Order>
auto Activation(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, K& k, Order& order, StringElement x) {
    return Sigma(codes, Over(m.SITES), Over(zn.CATSET),
                 [&m, &k, &order, x](auto r, auto s, auto c) { return (k(r, s, c, x) * m.CPS(c)) * Pow(m.CONC(x), order(r, s, c, x)); });
}

// Chain transfer to the component x, or propagation of the monomer x: over the code, the sites and the
// monomer n at the chain end.
template <class K, class Order>
auto Transfer(ZieglerNatta& m, EQL_ZNGLOBAL& zn, EQL_STRINGSET& codes, K& k, Order& order, StringElement x) {
    return Sigma(codes, Over(m.SITES), Over(zn.MONSET),
                 [&m, &k, &order, x](auto r, auto s, auto n) { return (k(r, s, n, x) * m.MU0(n, s)) * Pow(m.CONC(x), order(r, s, n, x)); });
}

// A reaction of the component x on the sites of type s, the quantity `on(s)`: over the code and the
// sites.
template <class K, class Order, class On>
auto OnSites(ZieglerNatta& m, EQL_STRINGSET& codes, K& k, Order& order, StringElement x, On on) {
    return Sigma(
        codes, Over(m.SITES),
        [&m, &k, &order, x, on ](auto r, auto s) -> auto{ return (k(r, s, x) * on(s)) * Pow(m.CONC(x), order(r, s, x)); });
}

// Site deactivation by x, on the active sites.
template <class K, class Order>
auto Deactivation(ZieglerNatta& m, EQL_STRINGSET& codes, K& k, Order& order, StringElement x) {
    return OnSites(
        m, codes, k, order, x, [&m](int s) -> auto& { return m.CAS(s); });
}

// Site inhibition by x or chain initiation of x, on the vacant sites.
template <class K, class Order>
auto OnVacant(ZieglerNatta& m, EQL_STRINGSET& codes, K& k, Order& order, StringElement x) {
    return OnSites(
        m, codes, k, order, x, [&m](int s) -> auto& { return m.SUMCVS(s); });
}

// Reverse inhibition releasing x: the inhibited sites to the order.
template <class K, class Order>
auto Reverse(ZieglerNatta& m, EQL_STRINGSET& codes, K& k, Order& order, StringElement x) {
    return Sigma(codes, Over(m.SITES), [&m, &k, &order, x](auto r, auto s) { return k(r, s, x) * Pow(m.SUMCIS(s), order(r, s, x)); });
}

// Co-catalyst poisoning, first order in the poison p and the co-catalyst k.
auto Poisoning(ZieglerNatta& m, const char* r, const char* k, const char* p) { return (m.K_CCP(r, k, p) * m.CONC(p)) * m.CONC(k); }

// The mass rate of the components of `set`.
auto Mass(ZieglerNatta& m, EQL_STRINGSET& set) {
    return Sigma(set, [&m](auto i) { return m.RATES(i) * (*m.MWS)(i); });
}

}  // namespace

void kestrel::polymer::ComponentRates(Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn) {
    w.Group(32);  // pre-catalysts
    for (auto q : Each(zn.PRECATSET))
        w.Equation("EQL_Eqn60", m.RATES(q) + Sigma(zn.ACCSET, Over(zn.CATSET), [&m, &zn, q](auto r, auto c) {
                                    return m.K_ACC(r, q, c) * Pow(m.CONC(q), zn.ORD_ACC(r, q, c));
                                }));
    w.Group(33);  // catalysts
    for (auto c : Each(zn.CATSET))
        w.Equation("EQL_Eqn61", m.RATES(c), Sigma(zn.ACCSET, Over(zn.PRECATSET), [&m, &zn, c](auto r, auto q) {
                       return m.K_ACC(r, q, c) * Pow(m.CONC(q), zn.ORD_ACC(r, q, c));
                   }));
    w.Group(34);  // hydrogens
    for (auto h : Each(zn.H2SET))
        w.Equation("EQL_Eqn62", 100.0 * m.RATES(h),
                   100.0 * (Reverse(m, zn.SRHSET, m.K_SRH, zn.ORD_SRH, h) -
                            ((Activation(m, zn, zn.SAHSET, m.K_SAH, zn.ORD_SAH, h) + Transfer(m, zn, zn.CTHSET, m.K_CTH, zn.ORD_CTH, h)) +
                             (Deactivation(m, zn.SDHSET, m.K_SDH, zn.ORD_SDH, h) + OnVacant(m, zn.SIHSET, m.K_SIH, zn.ORD_SIH, h)))));
    w.Group(35);  // co-catalysts
    for (auto k : Each(zn.COCATSET))
        w.Equation("EQL_Eqn63",
                   (Activation(m, zn, zn.SACSET, m.K_SAC, zn.ORD_SAC, k) + Transfer(m, zn, zn.CTCSET, m.K_CTC, zn.ORD_CTC, k)) +
                       (m.RATES(k) + (Deactivation(m, zn.SDCSET, m.K_SDC, zn.ORD_SDC, k) +
                                      Sigma(zn.CCPSET, Over(zn.POISET), [&m, k](auto r, auto p) { return Poisoning(m, r, k, p); }))));
    w.Group(36);  // electron donors
    for (auto e : Each(zn.DONSET))
        w.Equation("EQL_Eqn64", m.RATES(e) + ((Activation(m, zn, zn.SAESET, m.K_SAE, zn.ORD_SAE, e) +
                                               Transfer(m, zn, zn.CTESET, m.K_CTE, zn.ORD_CTE, e)) +
                                              Deactivation(m, zn.SDESET, m.K_SDE, zn.ORD_SDE, e)));
    w.Group(37);  // agents
    for (auto a : Each(zn.AGSET)) w.Equation("EQL_Eqn65", 100.0 * m.RATES(a) + 100.0 * Transfer(m, zn, zn.CTASET, m.K_CTA, zn.ORD_CTA, a));
    w.Group(38);  // solvents
    for (auto v : Each(zn.SOLSET)) w.Equation("EQL_Eqn66", 100.0 * m.RATES(v) + 100.0 * Transfer(m, zn, zn.CTSSET, m.K_CTS, zn.ORD_CTS, v));
    w.Group(39);  // by-products, each formed at the whole poisoning rate
    for (auto b : Each(zn.BYPSET))
        w.Equation(
            "EQL_Eqn67", 100.0 * m.RATES(b),
            100.0 * Sigma(zn.CCPSET, Over(zn.COCATSET), Over(zn.POISET), [&m](auto r, auto k, auto p) { return Poisoning(m, r, k, p); }));
    w.Group(40);  // poisons
    for (auto p : Each(zn.POISET))
        w.Equation("EQL_Eqn68", 100000.0 * m.RATES(p),
                   100000.0 * ((Reverse(m, zn.SRPSET, m.K_SRP, zn.ORD_SRP, p) -
                                (Deactivation(m, zn.SDPSET, m.K_SDP, zn.ORD_SDP, p) + OnVacant(m, zn.SIPSET, m.K_SIP, zn.ORD_SIP, p))) -
                               Sigma(zn.CCPSET, Over(zn.COCATSET), [&m, p](auto r, auto k) { return Poisoning(m, r, k, p); })));
    w.Group(41);  // monomers
    for (auto mon : Each(zn.MONSET))
        w.Equation("EQL_Eqn69",
                   (Activation(m, zn, zn.SAMSET, m.K_SAM, zn.ORD_SAM, mon) + Transfer(m, zn, zn.CTMSET, m.K_CTM, zn.ORD_CTM, mon)) +
                       (m.RATES(mon) +
                        ((Transfer(m, zn, zn.CPSET, m.K_CP, zn.ORD_CP, mon) + Deactivation(m, zn.SDMSET, m.K_SDM, zn.ORD_SDM, mon)) +
                         OnVacant(m, zn.CISET, m.K_CI, zn.ORD_CI, mon))));
    w.Group(42);  // vacant sites of each type over the catalysts
    for (auto s : Each(m.SITES))
        w.Equation("EQL_Eqn70", 100000.0 * m.SUMCVS(s),
                   100000.0 * Sigma(
                                  zn.CATSET, [&m, s ](auto c) -> auto& { return m.CVS(c, s); }));
    w.Group(43);  // the monomers' mass rate
    w.Equation("EQL_Eqn71", m.RPOLY, Sigma(zn.MONSET, [&m](auto i) { return (*m.MWS)(i)*m.RATES(i); }));
    w.Group(44);  // the other reacting components' mass rate, the by-products' taken off
    w.Equation("EQL_Eqn72", m.CORR,
               ((Mass(m, zn.H2SET) + Mass(m, zn.AGSET)) + ((Mass(m, zn.SOLSET) + Mass(m, zn.POISET)) + Mass(m, zn.COCATSET))) -
                   Mass(m, zn.BYPSET) + Mass(m, zn.DONSET));
    w.Group(45);  // each polymer formed at the mass rate the others are consumed at
    for (auto i : Each(m.POLYMER)) w.Equation("EQL_Eqn73", m.RATES(i) * (*m.MWS)(i) + (m.RPOLY + m.CORR));
}
