// The list helpers of the Ziegler-Natta kinetics (zieglernatta4_lists.h): the terms, then one line per
// member.
#include "models/polymer/zieglernatta4_lists.h"

#include <cmath>
#include <cstring>

#include "frame/model/list_walk.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/zieglernatta4.h"

namespace {

using Kinetics = EQL_ZIEGLERNATTA4;

// The segments that "SEGMON" of the structure names for its monomers, in the monomers' order.
EQL_SetValue& MonomerSegments(Kinetics& m) {
    // One static object serves as the destination for every call, whichever model asks, so the
    // returned reference names the same object each time. Finish with one result before asking for
    // the next.
    static EQL_StrSetValue result(nullptr);
    EQL_ZNGLOBAL& zn = *m.ZN;
    return kestrel::polymer::TextsOver(result, zn.MONSET, zn.SEGMON);
}

namespace lists = kestrel::lists;

// ---- the reaction terms, one element of a reaction list each ----

// The concentration of x raised to the order.
double Powered(Kinetics& m, const char* x, EQL_VarParamProp& order) { return std::pow(m.CONC(x).Real(), order.Real()); }

// Site activation of catalyst c by x at site s: concentration to the order, potential sites, constant.
template <class K, class Order>
double ActivationTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* c, const char* x) {
    // The order applies to the concentration of x alone; the potential sites enter in the first
    // power. With a concentration of 4, an order of 0.5, 3 potential sites and a constant of 2,
    // the term is 2 * 3 * 2 = 12. An order of 0 makes the power 1 even at zero concentration,
    // because std::pow(0, 0) is 1.
    return Powered(m, x, order(r, s, c, x)) * m.CPS(c).Real() * k(r, s, c, x).Real();
}

// Chain transfer of the chains ending in n at site s to x (or propagation with the monomer x).
template <class K, class Order>
double TransferTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* n, const char* x) {
    // The chain end n comes before the partner x in the keys of both the order and the constant.
    // Both are plain text pointers, so swapping them still compiles but reads the entry of the
    // reverse pair.
    return Powered(m, x, order(r, s, n, x)) * m.MU0(n, s).Real() * k(r, s, n, x).Real();
}

// A reaction of x on the site quantity `on` of site s.
template <class K, class Order>
double OnSitesTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* x, EQL_VarParamProp& on) {
    // The caller decides which sites react by passing `on`, which enters in the first power. The
    // order and constant are keyed by code, site and component alone, so they are the same
    // whichever site quantity is passed.
    return Powered(m, x, order(r, s, x)) * on.Real() * k(r, s, x).Real();
}

// Reverse inhibition releasing x: the inhibited sites to the order.
template <class K, class Order>
double ReverseTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* x) {
    // The concentration of x plays no part here: x only selects the order and the constant. The
    // order is applied to the inhibited sites, so 9 inhibited sites, an order of 0.5 and a
    // constant of 2 give 3 * 2 = 6.
    return std::pow(m.SUMCIS(s).Real(), order(r, s, x).Real()) * k(r, s, x).Real();
}

// Co-catalyst poisoning, first order in the co-catalyst k and the poison p.
double PoisoningTerm(Kinetics& m, const char* r, const char* k, const char* p) {
    // There is no order to look up for this reaction, so both concentrations are multiplied in
    // directly. The four sums that use this term differ only in which of r, k and p they walk and
    // which they hold fixed.
    return m.CONC(k).Real() * m.CONC(p).Real() * m.K_CCP(r, k, p).Real();
}

// ---- sums over a reaction list, its sites and a set ----

template <class K, class Order>
double SumActivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    // The component x stays fixed while the code, the site and the catalyst are walked, which
    // gives the whole rate at which x is used up by activation. CatalystActivations adds the same
    // terms with the catalyst fixed and the component walked.
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(codes, [&](const char* r) {
        return lists::Sum(
            m.SITES, [&](int s) { return lists::Sum(zn.CATSET, [&](const char* c) { return ActivationTerm(m, k, order, r, s, c, x); }); });
    });
}

// Total rate of x reacting with live chains, over all codes, sites and chain ends. Propagation
// goes through here as well as the transfers, because its constants and orders carry the same four
// keys.
template <class K, class Order>
double SumTransfers(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(codes, [&](const char* r) {
        return lists::Sum(
            m.SITES, [&](int s) { return lists::Sum(zn.MONSET, [&](const char* n) { return TransferTerm(m, k, order, r, s, n, x); }); });
    });
}

// `on` is called with each site number and must return a reference to the property, since
// OnSitesTerm takes it as a non-const reference and reads its value inside the term.
template <class K, class Order, class On>
double SumOnSites(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x, On on) {
    return lists::Sum(codes,
                      [&](const char* r) { return lists::Sum(m.SITES, [&](int s) { return OnSitesTerm(m, k, order, r, s, x, on(s)); }); });
}

// The lambda spells out its reference return type. Without it the deduced type would drop the
// reference and yield a temporary, which cannot bind to the reference parameter of OnSitesTerm.
template <class K, class Order>
double SumDeactivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return SumOnSites(m, codes, k, order, x, [&m](int s) -> EQL_VarParamProp& { return m.CAS(s); });
}

// Uses the vacant sites summed over the catalysts, not the active sites that SumDeactivations
// takes. Inhibition and initiation are built on this sum, as both start from a vacant site.
template <class K, class Order>
double SumOnVacant(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return SumOnSites(m, codes, k, order, x, [&m](int s) -> EQL_VarParamProp& { return m.SUMCVS(s); });
}

// The rate at which x is given back by the inhibited sites, over all codes and sites. Unlike the
// other sums here, it does not depend on how much x is present.
template <class K, class Order>
double SumReverses(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return lists::Sum(codes, [&](const char* r) { return lists::Sum(m.SITES, [&](int s) { return ReverseTerm(m, k, order, r, s, x); }); });
}

// The mass rate of the components of `set`.
double SumMass(Kinetics& m, EQL_STRINGSET& set) {
    // Rates keep their sign, so a component that is consumed offsets one that is made. Rates of 2
    // and -1 with weights of 10 and 5 add up to 20 - 5 = 15.
    return lists::Sum(set, [&](const char* i) { return m.RATES(i).Real() * (*m.MWS)(i).Real(); });
}

// ---- the lists of the component rates ----

double PrecatalystActivation(Kinetics& m, EQL_StringSetIter& q) {
    // Each term is keyed by code, precatalyst and catalyst; here the precatalyst is fixed and the
    // catalysts are walked. No catalyst concentration enters, as the power is taken of the
    // precatalyst alone.
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.ACCSET, [&](const char* r) {
        return lists::Sum(zn.CATSET, [&](const char* c) {
            return Powered(m, q.String(), zn.ORD_ACC(r, q.String(), c)) * m.K_ACC(r, q.String(), c).Real();
        });
    });
}
// The mirror of PrecatalystActivation: the same terms with the catalyst fixed and the precatalysts
// walked. Added up over their own sets, the two give the same total, so a change to the term has
// to be made in both.
double CatalystActivation(Kinetics& m, EQL_StringSetIter& c) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.ACCSET, [&](const char* r) {
        return lists::Sum(zn.PRECATSET,
                          [&](const char* q) { return Powered(m, q, zn.ORD_ACC(r, q, c.String())) * m.K_ACC(r, q, c.String()).Real(); });
    });
}

// The code set, the constant and the order handed to a sum must belong to the same reaction type.
// The templates do not tie them together, so a mixed triple with matching keys would compile and
// give a wrong rate.
double HydrogenReleased(Kinetics& m, EQL_StringSetIter& h) { return SumReverses(m, (*m.ZN).SRHSET, m.K_SRH, (*m.ZN).ORD_SRH, h.String()); }
// Hydrogen counts here as the activating component, so its concentration is raised to the order
// and the potential sites of all catalysts are summed.
double HydrogenActivation(Kinetics& m, EQL_StringSetIter& h) {
    return SumActivations(m, (*m.ZN).SAHSET, m.K_SAH, (*m.ZN).ORD_SAH, h.String());
}
double HydrogenTransfer(Kinetics& m, EQL_StringSetIter& h) { return SumTransfers(m, (*m.ZN).CTHSET, m.K_CTH, (*m.ZN).ORD_CTH, h.String()); }
// Deactivation works on all active sites of each site type, while the inhibition below takes only
// the vacant ones.
double HydrogenDeactivation(Kinetics& m, EQL_StringSetIter& h) {
    return SumDeactivations(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, h.String());
}
// Inhibition is the opposite direction of HydrogenReleased: this one scales with vacant sites and
// the hydrogen concentration, that one with the inhibited sites.
double HydrogenInhibition(Kinetics& m, EQL_StringSetIter& h) {
    return SumOnVacant(m, (*m.ZN).SIHSET, m.K_SIH, (*m.ZN).ORD_SIH, h.String());
}

double CocatalystActivation(Kinetics& m, EQL_StringSetIter& k) {
    return SumActivations(m, (*m.ZN).SACSET, m.K_SAC, (*m.ZN).ORD_SAC, k.String());
}
double CocatalystTransfer(Kinetics& m, EQL_StringSetIter& k) {
    return SumTransfers(m, (*m.ZN).CTCSET, m.K_CTC, (*m.ZN).ORD_CTC, k.String());
}
double CocatalystDeactivation(Kinetics& m, EQL_StringSetIter& k) {
    return SumDeactivations(m, (*m.ZN).SDCSET, m.K_SDC, (*m.ZN).ORD_SDC, k.String());
}
// Poisoning is summed over the poisons for one co-catalyst. Take two co-catalysts and two poisons
// with terms 1, 2 for the first and 3, 4 for the second: the co-catalysts lose 3 and 7, which is
// the same 10 that PoisonConsumed and ByproductMade reach in total.
double CocatalystPoisoned(Kinetics& m, EQL_StringSetIter& k) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(
        zn.CCPSET, [&](const char* r) { return lists::Sum(zn.POISET, [&](const char* p) { return PoisoningTerm(m, r, k.String(), p); }); });
}

double DonorActivation(Kinetics& m, EQL_StringSetIter& e) {
    return SumActivations(m, (*m.ZN).SAESET, m.K_SAE, (*m.ZN).ORD_SAE, e.String());
}
double DonorTransfer(Kinetics& m, EQL_StringSetIter& e) { return SumTransfers(m, (*m.ZN).CTESET, m.K_CTE, (*m.ZN).ORD_CTE, e.String()); }
double DonorDeactivation(Kinetics& m, EQL_StringSetIter& e) {
    return SumDeactivations(m, (*m.ZN).SDESET, m.K_SDE, (*m.ZN).ORD_SDE, e.String());
}

double AgentTransfer(Kinetics& m, EQL_StringSetIter& a) { return SumTransfers(m, (*m.ZN).CTASET, m.K_CTA, (*m.ZN).ORD_CTA, a.String()); }
double SolventTransfer(Kinetics& m, EQL_StringSetIter& v) { return SumTransfers(m, (*m.ZN).CTSSET, m.K_CTS, (*m.ZN).ORD_CTS, v.String()); }

// The by-product iterator is not read: every by-product is made at the whole poisoning rate.
double ByproductMade(Kinetics& m, EQL_StringSetIter&) {
    // All three keys of the poisoning term are walked, so this is the grand total of the rates
    // that CocatalystPoisoned and PoisonConsumed split up by component.
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.CCPSET, [&](const char* r) {
        return lists::Sum(zn.COCATSET,
                          [&](const char* k) { return lists::Sum(zn.POISET, [&](const char* p) { return PoisoningTerm(m, r, k, p); }); });
    });
}

// Poison can leave the inhibited sites again; PoisonInhibition is the matching uptake by the
// vacant sites.
double PoisonReleased(Kinetics& m, EQL_StringSetIter& p) { return SumReverses(m, (*m.ZN).SRPSET, m.K_SRP, (*m.ZN).ORD_SRP, p.String()); }
double PoisonDeactivation(Kinetics& m, EQL_StringSetIter& p) {
    return SumDeactivations(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, p.String());
}
double PoisonInhibition(Kinetics& m, EQL_StringSetIter& p) { return SumOnVacant(m, (*m.ZN).SIPSET, m.K_SIP, (*m.ZN).ORD_SIP, p.String()); }
// The same poisoning terms as CocatalystPoisoned with the roles exchanged: the poison is fixed and
// the co-catalysts are walked.
double PoisonConsumed(Kinetics& m, EQL_StringSetIter& p) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.CCPSET, [&](const char* r) {
        return lists::Sum(zn.COCATSET, [&](const char* k) { return PoisoningTerm(m, r, k, p.String()); });
    });
}

// A monomer can also act as an activator, with its own codes and constants. This use is counted
// apart from initiation, transfer and propagation.
double MonomerActivation(Kinetics& m, EQL_StringSetIter& x) {
    return SumActivations(m, (*m.ZN).SAMSET, m.K_SAM, (*m.ZN).ORD_SAM, x.String());
}
double MonomerTransfer(Kinetics& m, EQL_StringSetIter& x) { return SumTransfers(m, (*m.ZN).CTMSET, m.K_CTM, (*m.ZN).ORD_CTM, x.String()); }
// The iterator names the monomer being added, and all chain ends are walked. A chain ending in the
// same monomer counts too, since that addition consumes the monomer just the same.
double Propagation(Kinetics& m, EQL_StringSetIter& x) { return SumTransfers(m, (*m.ZN).CPSET, m.K_CP, (*m.ZN).ORD_CP, x.String()); }
double MonomerDeactivation(Kinetics& m, EQL_StringSetIter& x) {
    return SumDeactivations(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, x.String());
}
// Initiation takes the vacant sites summed over the catalysts, so the monomer's consumption does
// not depend on which catalyst the site came from.
double Initiation(Kinetics& m, EQL_StringSetIter& x) { return SumOnVacant(m, (*m.ZN).CISET, m.K_CI, (*m.ZN).ORD_CI, x.String()); }

double VacantOverCatalysts(Kinetics& m, EQL_IntegerSetIter& s) {
    // The explicit `auto&` makes the lambda return the property itself; a plain lambda would
    // return a copy of it.
    return lists::Sum((*m.ZN).CATSET, [&](const char* c) -> auto& { return m.CVS(c, s.Integer()); });
}

// The mass sums from here to DonorMass differ only in the component set, so a component listed in
// two of the sets is counted in both sums.
double MonomerMass(Kinetics& m) { return SumMass(m, (*m.ZN).MONSET); }
double HydrogenMass(Kinetics& m) { return SumMass(m, (*m.ZN).H2SET); }
double AgentMass(Kinetics& m) { return SumMass(m, (*m.ZN).AGSET); }
double SolventMass(Kinetics& m) { return SumMass(m, (*m.ZN).SOLSET); }
double PoisonMass(Kinetics& m) { return SumMass(m, (*m.ZN).POISET); }
double CocatalystMass(Kinetics& m) { return SumMass(m, (*m.ZN).COCATSET); }
double ByproductMass(Kinetics& m) { return SumMass(m, (*m.ZN).BYPSET); }
double DonorMass(Kinetics& m) { return SumMass(m, (*m.ZN).DONSET); }

// ---- nested loops ----

template <class A, class B, class F>
double Sum2(A& a, B& b, F f) {
    // The elements reach `f` with the type that the list walk gives them. A caller may name its
    // parameters as text or int and let them convert, or take them as auto when it needs the
    // element's iterator, as BondsTakenUp does.
    return lists::Sum(a, [&](auto x) { return lists::Sum(b, [&](auto y) { return f(x, y); }); });
}
// The first list is the outermost loop, and `f` receives its arguments in the order of the lists.
// Reordering the lists means reordering the lambda's parameters; with two text sets the compiler
// will not notice if that is missed.
template <class A, class B, class C, class F>
double Sum3(A& a, B& b, C& c, F f) {
    return lists::Sum(a, [&](auto x) { return Sum2(b, c, [&](auto y, auto z) { return f(x, y, z); }); });
}

// ---- the catalyst and site balances, at catalyst c and site s ----

// Activation of catalyst c by the components of `set`, over the code, the sites and the set.
template <class K, class Order>
double CatalystActivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, const char* c) {
    // The lambda's parameters follow the list order of code, site and component, while
    // ActivationTerm wants the catalyst before the component.
    return Sum3(codes, m.SITES, set, [&](const char* r, int s, const char* x) { return ActivationTerm(m, k, order, r, s, c, x); });
}
// The same at site s.
template <class K, class Order>
double ActivationsAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, const char* c, int s) {
    // Adding this over the sites gives CatalystActivations for the same arguments. The vacant
    // sites therefore gain exactly what the potential sites lose by activation, as long as both
    // use the same term.
    return Sum2(codes, set, [&](const char* r, const char* x) { return ActivationTerm(m, k, order, r, s, c, x); });
}
// With no activating component, the order applies to the potential sites themselves, unlike in
// ActivationTerm. For 9 potential sites, an order of 0.5 and a constant of 2 the term is 3 * 2 =
// 6. Both the potential-site and the vacant-site balance use it.
double SpontaneousActivationTerm(Kinetics& m, const char* r, int s, const char* c) {
    return std::pow(m.CPS(c).Real(), (*m.ZN).ORD_SSA(r, s, c).Real()) * m.K_SSA(r, s, c).Real();
}
// Deactivation by the components of `set` of the share of catalyst c in the active sites.
template <class K, class Order>
double CatalystDeactivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, const char* c) {
    // The constants know nothing of the catalyst, so the rate on all active sites is computed
    // first and then multiplied by the catalyst's share. A rate of 8 at a site with a share of
    // 0.25 adds 2 to the dead sites of this catalyst.
    return Sum3(codes, m.SITES, set,
                [&](const char* r, int s, const char* x) { return m.FRACCVS(c, s).Real() * OnSitesTerm(m, k, order, r, s, x, m.CAS(s)); });
}
// A reaction of the components of `set` on the site quantity `on` at site s.
template <class K, class Order>
double OnAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, int s, EQL_VarParamProp& on) {
    // Passing CVS gives the rate for one catalyst's vacant sites, and passing SUMCVS the rate for
    // all catalysts together. Because `on` enters in the first power, the rates of the parts add
    // up to the rate of their sum.
    return Sum2(codes, set, [&](const char* r, const char* x) { return OnSitesTerm(m, k, order, r, s, x, on); });
}
// Reverse inhibition of the inhibited sites of catalyst c at site s releasing the components of `set`.
template <class K, class Order>
double ReverseAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, const char* c, int s) {
    // The power is taken of this one catalyst's inhibited sites, so it cannot go through
    // ReverseTerm, which reads the sum over the catalysts.
    return Sum2(codes, set,
                [&](const char* r, const char* x) { return std::pow(m.CIS(c, s).Real(), order(r, s, x).Real()) * k(r, s, x).Real(); });
}
// Chain transfer at site s of the chains ending in m to the components of `set`, over the code, the
// chain-end monomer and the set.
template <class K, class Order>
double TransfersAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, int s) {
    // The chain end is walked before the component, the same order in which TransferTerm takes
    // them, so the lambda passes its arguments straight through.
    return Sum3(codes, (*m.ZN).MONSET, set,
                [&](const char* r, const char* n, const char* x) { return TransferTerm(m, k, order, r, s, n, x); });
}
// The same with the monomer whose concentration counts as the outer loop.
template <class K, class Order>
double TransfersByMonomerAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, int s) {
    // Both inner lists are the monomer set, and only the parameter names tell them apart: x, the
    // added monomer, is the outer one and n, the chain end, the inner. The call then puts n before
    // x, as the keys require.
    EQL_ZNGLOBAL& zn = *m.ZN;
    return Sum3(codes, zn.MONSET, zn.MONSET,
                [&](const char* r, const char* x, const char* n) { return TransferTerm(m, k, order, r, s, n, x); });
}
// Deactivation at site s by the components of `set`, on the live chains of each monomer.
template <class K, class Order>
double LiveDeactivationsAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, int s) {
    // The live chains of each chain end are passed as the site quantity, so this counts chains
    // killed and leaves out vacant sites. The deactivation constant has no chain-end key and is
    // the same for all n.
    return Sum3(codes, set, (*m.ZN).MONSET,
                [&](const char* r, const char* x, const char* n) { return OnSitesTerm(m, k, order, r, s, x, m.MU0(n, s)); });
}
// The constants of a reaction type at site s weighted by the concentrations to the orders.
template <class K, class Order>
double ConstantsAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, int s) {
    // No site quantity is multiplied in, so the result is a frequency per chain rather than a
    // rate. With a concentration of 4, an order of 0.5 and a constant of 3 a term is 6; multiplied
    // by 2 chains it would be the rate of 12 that OnSitesTerm gives.
    return Sum2(codes, set, [&](const char* r, const char* x) { return Powered(m, x, order(r, s, x)) * k(r, s, x).Real(); });
}
// The same for a transfer of the chains ending in n.
template <class K, class Order>
double TransferConstantsAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, EQL_STRINGSET& set, int s, const char* n) {
    // Transfer constants depend on the chain end, so this frequency needs n, while the one from
    // ConstantsAtSite is the same for all chain ends at the site.
    return Sum2(codes, set, [&](const char* r, const char* x) { return Powered(m, x, order(r, s, n, x)) * k(r, s, n, x).Real(); });
}
// Chain transfer or propagation at site s with the monomer x, over the code and the chain-end monomer.
template <class K, class Order>
double ToMonomerAtSite(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, int s, const char* x) {
    // The added monomer x is fixed and the chain ends are walked, so the result is the rate at
    // which chains at the site come to end in x.
    return Sum2(codes, (*m.ZN).MONSET, [&](const char* r, const char* n) { return TransferTerm(m, k, order, r, s, n, x); });
}

// "EQL_Eqn77": the potential sites of catalyst c.
double PotentialActivatedByCocatalyst(Kinetics& m, EQL_StringSetIter& c) {
    // The five losses of potential sites from here to PotentialActivatedAlone each have a
    // counterpart at one site among the Vacant functions below, with the same codes, constants and
    // orders. Change them in pairs, or the sites no longer balance.
    return CatalystActivations(m, (*m.ZN).SACSET, m.K_SAC, (*m.ZN).ORD_SAC, (*m.ZN).COCATSET, c.String());
}
double PotentialActivatedByDonor(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystActivations(m, (*m.ZN).SAESET, m.K_SAE, (*m.ZN).ORD_SAE, (*m.ZN).DONSET, c.String());
}
double PotentialActivatedByHydrogen(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystActivations(m, (*m.ZN).SAHSET, m.K_SAH, (*m.ZN).ORD_SAH, (*m.ZN).H2SET, c.String());
}
double PotentialActivatedByMonomer(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystActivations(m, (*m.ZN).SAMSET, m.K_SAM, (*m.ZN).ORD_SAM, (*m.ZN).MONSET, c.String());
}
double PotentialActivatedAlone(Kinetics& m, EQL_StringSetIter& c) {
    // Only the code and the site are walked, because no component takes part.
    return Sum2((*m.ZN).SSASET, m.SITES, [&](const char* r, int s) { return SpontaneousActivationTerm(m, r, s, c.String()); });
}

// "EQL_Eqn78": the dead sites of catalyst c.
double DeadByHydrogen(Kinetics& m, EQL_StringSetIter& c) {
    // The death sums use the active sites and the catalyst's share of them. The vacant-site
    // balance has its own death terms, which start from CVS instead.
    return CatalystDeactivations(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, (*m.ZN).H2SET, c.String());
}
double DeadByPoison(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystDeactivations(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, (*m.ZN).POISET, c.String());
}
double DeadByMonomer(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystDeactivations(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, (*m.ZN).MONSET, c.String());
}
double DeadByCocatalyst(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystDeactivations(m, (*m.ZN).SDCSET, m.K_SDC, (*m.ZN).ORD_SDC, (*m.ZN).COCATSET, c.String());
}
double DeadByDonor(Kinetics& m, EQL_StringSetIter& c) {
    return CatalystDeactivations(m, (*m.ZN).SDESET, m.K_SDE, (*m.ZN).ORD_SDE, (*m.ZN).DONSET, c.String());
}
double DeadAlone(Kinetics& m, EQL_StringSetIter& c) {
    // Spontaneous death has no order and no component: share times active sites times constant. A
    // share of 0.25, 8 active sites and a constant of 0.5 give 1.
    return Sum2((*m.ZN).SSDSET, m.SITES,
                [&](const char* r, int s) { return m.FRACCVS(c.String(), s).Real() * m.CAS(s).Real() * m.K_SSD(r, s).Real(); });
}

// "EQL_Eqn80": the vacant sites of catalyst c at site s.
double VacantByCocatalyst(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    // From here to VacantAlone the terms bring new vacant sites of catalyst c at this one site,
    // out of its potential sites.
    return ActivationsAtSite(m, (*m.ZN).SACSET, m.K_SAC, (*m.ZN).ORD_SAC, (*m.ZN).COCATSET, c.String(), s.Integer());
}
double VacantByDonor(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return ActivationsAtSite(m, (*m.ZN).SAESET, m.K_SAE, (*m.ZN).ORD_SAE, (*m.ZN).DONSET, c.String(), s.Integer());
}
double VacantByHydrogen(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return ActivationsAtSite(m, (*m.ZN).SAHSET, m.K_SAH, (*m.ZN).ORD_SAH, (*m.ZN).H2SET, c.String(), s.Integer());
}
double VacantByMonomer(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return ActivationsAtSite(m, (*m.ZN).SAMSET, m.K_SAM, (*m.ZN).ORD_SAM, (*m.ZN).MONSET, c.String(), s.Integer());
}
double VacantAlone(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    // The site is fixed here, so only the codes are walked; PotentialActivatedAlone adds the same
    // term over the sites as well.
    return lists::Sum((*m.ZN).SSASET, [&](const char* r) { return SpontaneousActivationTerm(m, r, s.Integer(), c.String()); });
}
double VacantInitiated(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    // Uses the vacant sites of this catalyst alone. InitiatedAtSite takes the sum over the
    // catalysts with the same constants.
    return OnAtSite(m, (*m.ZN).CISET, m.K_CI, (*m.ZN).ORD_CI, (*m.ZN).MONSET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
// A transfer ends a chain and frees its site. The catalyst iterator is not read, so the value is
// that of the whole site and the same for each catalyst; no split by catalyst happens in this
// function. The same holds for the other transfer terms down to VacantFromSpontaneousTransfer.
double VacantFromHydrogenTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTHSET, m.K_CTH, (*m.ZN).ORD_CTH, (*m.ZN).H2SET, s.Integer());
}
double VacantFromDonorTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTESET, m.K_CTE, (*m.ZN).ORD_CTE, (*m.ZN).DONSET, s.Integer());
}
double VacantFromCocatalystTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTCSET, m.K_CTC, (*m.ZN).ORD_CTC, (*m.ZN).COCATSET, s.Integer());
}
double VacantFromAgentTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTASET, m.K_CTA, (*m.ZN).ORD_CTA, (*m.ZN).AGSET, s.Integer());
}
double VacantFromSolventTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTSSET, m.K_CTS, (*m.ZN).ORD_CTS, (*m.ZN).SOLSET, s.Integer());
}
double VacantFromSpontaneousTransfer(Kinetics& m, EQL_StringSetIter&, EQL_IntegerSetIter& s) {
    // Spontaneous transfer is first order in the live chains and has no partner, so there is no
    // concentration and no order to read.
    return Sum2((*m.ZN).SCTSET, (*m.ZN).MONSET,
                [&](const char* r, const char* n) { return m.MU0(n, s.Integer()).Real() * m.K_SCT(r, s.Integer(), n).Real(); });
}
// Vacant sites die with the same constants as the active sites in DeadByHydrogen, but in
// proportion to this catalyst's vacant sites.
double VacantDeadByHydrogen(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, (*m.ZN).H2SET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
// This loss is the gain that InhibitedByHydrogen reports for the same catalyst and site. The two
// expressions have to stay equal, or sites would appear or vanish between the vacant and the
// inhibited state.
double VacantInhibitedByHydrogen(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SIHSET, m.K_SIH, (*m.ZN).ORD_SIH, (*m.ZN).H2SET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
// Release goes the other way: sites leave the inhibited state and become vacant, at the rate that
// ReleasedOfHydrogen takes from the inhibited sites.
double VacantReleasedOfHydrogen(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return ReverseAtSite(m, (*m.ZN).SRHSET, m.K_SRH, (*m.ZN).ORD_SRH, (*m.ZN).H2SET, c.String(), s.Integer());
}
double VacantDeadByPoison(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, (*m.ZN).POISET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double VacantInhibitedByPoison(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SIPSET, m.K_SIP, (*m.ZN).ORD_SIP, (*m.ZN).POISET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double VacantReleasedOfPoison(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return ReverseAtSite(m, (*m.ZN).SRPSET, m.K_SRP, (*m.ZN).ORD_SRP, (*m.ZN).POISET, c.String(), s.Integer());
}
double VacantDeadByMonomer(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, (*m.ZN).MONSET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double VacantDeadByCocatalyst(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SDCSET, m.K_SDC, (*m.ZN).ORD_SDC, (*m.ZN).COCATSET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double VacantDeadByDonor(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return OnAtSite(m, (*m.ZN).SDESET, m.K_SDE, (*m.ZN).ORD_SDE, (*m.ZN).DONSET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
// Vacant sites die without a partner at the same constant K_SSD that the live chains use in
// SpontaneousDeathAtSite.
double VacantDeadAlone(Kinetics& m, EQL_StringSetIter& c, EQL_IntegerSetIter& s) {
    return lists::Sum((*m.ZN).SSDSET,
                      [&](const char* r) { return m.CVS(c.String(), s.Integer()).Real() * m.K_SSD(r, s.Integer()).Real(); });
}

// "EQL_Eqn81", "EQL_Eqn84", "EQL_Eqn92": sums over the catalysts and the monomers at site s.
double InhibitedOverCatalysts(Kinetics& m, EQL_IntegerSetIter& s) {
    return lists::Sum((*m.ZN).CATSET, [&](const char* c) -> auto& { return m.CIS(c, s.Integer()); });
}
double LiveChains(Kinetics& m, EQL_IntegerSetIter& s) {
    return lists::Sum((*m.ZN).MONSET, [&](const char* n) -> auto& { return m.MU0(n, s.Integer()); });
}
// The monomer iterator is accepted but not read: the sum covers all chain ends, so each monomer at
// a site gets the same value. It lets LiveChains serve where both loop elements are handed in.
double LiveChainsAtMonomer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) { return LiveChains(m, s); }

// "EQL_Eqn82": the inhibited sites of catalyst c at site s.
double InhibitedByHydrogen(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& c) {
    return OnAtSite(m, (*m.ZN).SIHSET, m.K_SIH, (*m.ZN).ORD_SIH, (*m.ZN).H2SET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double ReleasedOfHydrogen(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& c) {
    return ReverseAtSite(m, (*m.ZN).SRHSET, m.K_SRH, (*m.ZN).ORD_SRH, (*m.ZN).H2SET, c.String(), s.Integer());
}
double InhibitedByPoison(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& c) {
    return OnAtSite(m, (*m.ZN).SIPSET, m.K_SIP, (*m.ZN).ORD_SIP, (*m.ZN).POISET, s.Integer(), m.CVS(c.String(), s.Integer()));
}
double ReleasedOfPoison(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& c) {
    return ReverseAtSite(m, (*m.ZN).SRPSET, m.K_SRP, (*m.ZN).ORD_SRP, (*m.ZN).POISET, c.String(), s.Integer());
}

// "EQL_Eqn86": the chain-stopping frequency of the chains ending in m at site s.
double StopByCocatalyst(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    // The deactivation frequencies, from here to StopAlone, leave the chain-end iterator unread,
    // because their constants have no chain-end key.
    return ConstantsAtSite(m, (*m.ZN).SDCSET, m.K_SDC, (*m.ZN).ORD_SDC, (*m.ZN).COCATSET, s.Integer());
}
double StopByDonor(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    return ConstantsAtSite(m, (*m.ZN).SDESET, m.K_SDE, (*m.ZN).ORD_SDE, (*m.ZN).DONSET, s.Integer());
}
double StopByHydrogen(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    return ConstantsAtSite(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, (*m.ZN).H2SET, s.Integer());
}
double StopByPoison(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    return ConstantsAtSite(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, (*m.ZN).POISET, s.Integer());
}
double StopByMonomer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    return ConstantsAtSite(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, (*m.ZN).MONSET, s.Integer());
}
double StopAlone(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    // With no partner the frequency is the constant itself, summed over the codes, so the lambda
    // returns the constant by reference.
    return lists::Sum((*m.ZN).SSDSET, [&](const char* r) -> auto& { return m.K_SSD(r, s.Integer()); });
}
// The transfer frequencies from here on read the chain end n, since chains with different ends
// transfer at different constants.
double StopByHydrogenTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    return TransferConstantsAtSite(m, (*m.ZN).CTHSET, m.K_CTH, (*m.ZN).ORD_CTH, (*m.ZN).H2SET, s.Integer(), n.String());
}
double StopByCocatalystTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    return TransferConstantsAtSite(m, (*m.ZN).CTCSET, m.K_CTC, (*m.ZN).ORD_CTC, (*m.ZN).COCATSET, s.Integer(), n.String());
}
double StopBySolventTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    return TransferConstantsAtSite(m, (*m.ZN).CTSSET, m.K_CTS, (*m.ZN).ORD_CTS, (*m.ZN).SOLSET, s.Integer(), n.String());
}
double StopByAgentTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    return TransferConstantsAtSite(m, (*m.ZN).CTASET, m.K_CTA, (*m.ZN).ORD_CTA, (*m.ZN).AGSET, s.Integer(), n.String());
}
double StopByDonorTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    return TransferConstantsAtSite(m, (*m.ZN).CTESET, m.K_CTE, (*m.ZN).ORD_CTE, (*m.ZN).DONSET, s.Integer(), n.String());
}
double StopByMonomerTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    // The chain end n is fixed and the monomer set is walked as the transfer partner, which
    // includes transfer to the same monomer as the chain end.
    return TransferConstantsAtSite(m, (*m.ZN).CTMSET, m.K_CTM, (*m.ZN).ORD_CTM, (*m.ZN).MONSET, s.Integer(), n.String());
}
double StopBySpontaneousTransfer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& n) {
    // The constant depends on the chain end but not on any concentration, so it is summed as it
    // stands.
    return lists::Sum((*m.ZN).SCTSET, [&](const char* r) -> auto& { return m.K_SCT(r, s.Integer(), n.String()); });
}

// "EQL_Eqn88", "EQL_Eqn91": the live chains that monomer m starts, takes over and adds to at site s.
double InitiatedWith(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x) {
    // One site's part of Initiation: the same term and the same summed vacant sites, with the site
    // fixed rather than walked.
    return lists::Sum((*m.ZN).CISET, [&](const char* r) {
        return OnSitesTerm(m, m.K_CI, (*m.ZN).ORD_CI, r, s.Integer(), x.String(), m.SUMCVS(s.Integer()));
    });
}
double TransferredTo(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x) {
    return ToMonomerAtSite(m, (*m.ZN).CTMSET, m.K_CTM, (*m.ZN).ORD_CTM, s.Integer(), x.String());
}
// Gives the chains that come to end in x, whatever they ended in before; PropagatedFrom gives
// those that stop ending in x.
double PropagatedWith(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x) {
    return ToMonomerAtSite(m, (*m.ZN).CPSET, m.K_CP, (*m.ZN).ORD_CP, s.Integer(), x.String());
}
double PropagatedFrom(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x) {
    // The roles are exchanged against PropagatedWith: x is passed as the chain end and n is the
    // monomer added. Suppose A adding A runs at 5, A adding B at 2 and B adding A at 3.
    // PropagatedWith then gives 8 for A and this gives 7; the shared 5 cancels in the difference,
    // leaving the net gain of 1.
    return Sum2((*m.ZN).CPSET, (*m.ZN).MONSET,
                [&](const char* r, const char* n) { return TransferTerm(m, m.K_CP, (*m.ZN).ORD_CP, r, s.Integer(), x.String(), n); });
}

// "EQL_Eqn97", "EQL_Eqn98": atactic propagation, and the propagation and stopping of the live chains at
// site s.
double AtacticPropagation(Kinetics& m, EQL_IntegerSetIter& s) {
    // Atactic propagation has its own codes, constants and orders, but runs over the same pairs of
    // added monomer and chain end as the full propagation below.
    return TransfersByMonomerAtSite(m, (*m.ZN).ATASET, m.K_ATA, (*m.ZN).ORD_ATA, s.Integer());
}
double PropagationAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersByMonomerAtSite(m, (*m.ZN).CPSET, m.K_CP, (*m.ZN).ORD_CP, s.Integer());
}
// The same sum as VacantFromHydrogenTransfer, taken here without a catalyst. The transfer terms
// below it correspond to their Vacant counterparts in the same way.
double HydrogenTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTHSET, m.K_CTH, (*m.ZN).ORD_CTH, (*m.ZN).H2SET, s.Integer());
}
double CocatalystTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTCSET, m.K_CTC, (*m.ZN).ORD_CTC, (*m.ZN).COCATSET, s.Integer());
}
double SolventTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTSSET, m.K_CTS, (*m.ZN).ORD_CTS, (*m.ZN).SOLSET, s.Integer());
}
double AgentTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTASET, m.K_CTA, (*m.ZN).ORD_CTA, (*m.ZN).AGSET, s.Integer());
}
double DonorTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersAtSite(m, (*m.ZN).CTESET, m.K_CTE, (*m.ZN).ORD_CTE, (*m.ZN).DONSET, s.Integer());
}
double SpontaneousTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    // The iterator is there only to fill the catalyst parameter, which
    // VacantFromSpontaneousTransfer does not read, so its set and position have no effect on the
    // result.
    EQL_StringSetIter any((*m.ZN).CATSET);
    return VacantFromSpontaneousTransfer(m, any, s);
}
double MonomerTransferAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return TransfersByMonomerAtSite(m, (*m.ZN).CTMSET, m.K_CTM, (*m.ZN).ORD_CTM, s.Integer());
}
// The death terms count live chains by chain end, so vacant sites that die are not part of them.
double CocatalystDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return LiveDeactivationsAtSite(m, (*m.ZN).SDCSET, m.K_SDC, (*m.ZN).ORD_SDC, (*m.ZN).COCATSET, s.Integer());
}
double DonorDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return LiveDeactivationsAtSite(m, (*m.ZN).SDESET, m.K_SDE, (*m.ZN).ORD_SDE, (*m.ZN).DONSET, s.Integer());
}
double HydrogenDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return LiveDeactivationsAtSite(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, (*m.ZN).H2SET, s.Integer());
}
double PoisonDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return LiveDeactivationsAtSite(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, (*m.ZN).POISET, s.Integer());
}
double SpontaneousDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    // The constant does not depend on the chain end, so the sum equals the live chains of the site
    // times the summed constants.
    return Sum2((*m.ZN).SSDSET, (*m.ZN).MONSET,
                [&](const char* r, const char* n) { return m.MU0(n, s.Integer()).Real() * m.K_SSD(r, s.Integer()).Real(); });
}
double MonomerDeathAtSite(Kinetics& m, EQL_IntegerSetIter& s) {
    return LiveDeactivationsAtSite(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, (*m.ZN).MONSET, s.Integer());
}

// ---- the terminal double bonds at site s ----

// Terminal-double-bond propagation at site s: the site's "SSFLOW" of the segment g with the polymer
// component y as its concentration, to the order.
double BondsAdded(Kinetics& m, EQL_IntegerSetIter& s) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    return lists::Sum(zn.TDBSET, [&](const char* r) {
        return Sum3(zn.MONSET, zn.TDBSEG, m.POLYMER, [&](const char* n, const char* g, const char* y) {
            // The weight, concentration, scale and segment flow are multiplied before the power is
            // taken, so the order acts on all of them. The power is taken for each polymer
            // component y on its own and then summed.
            const double held =
                (*m.MWS)(y).Real() * m.CONC(y).Real() * m.POLSCALES("SSFLOW").Real() * (*m.POLSITESEG)(g, site, "SSFLOW").Real();
            // Values of 100, 0.02, 1 and 2 make `held` 4; with an order of 0.5 the power is 2, and
            // 3 live chains with a constant of 0.5 bring the term to 3.
            return std::pow(held, zn.ORD_TDB(r, site, n, g).Real()) * m.MU0(n, site).Real() * m.K_TDB(r, site, n, g).Real();
        });
    });
}
double BondsAddedAtSegment(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) { return BondsAdded(m, s); }

// The terminal double bonds that chain transfer to the components of `set` leaves at site s.
template <class K, class Order, class Share>
double BondsLeft(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, Share& share, EQL_STRINGSET& set, int s) {
    // `share` is looked up with the same four keys as the constant and scales the transfer rate
    // down to the part that leaves a double bond. A transfer rate of 10 with a share of 0.3 adds
    // 3.
    return Sum3(codes, (*m.ZN).MONSET, set, [&](const char* r, const char* n, const char* x) {
        return TransferTerm(m, k, order, r, s, n, x) * share(r, s, n, x).Real();
    });
}
double BondsLeftByHydrogen(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // The share table has to match the reaction type like the codes, the constants and the orders;
    // it is a separate argument that nothing checks against them.
    return BondsLeft(m, zn.CTHSET, m.K_CTH, zn.ORD_CTH, zn.TDBF_CTH, zn.H2SET, s.Integer());
}
double BondsLeftByCocatalyst(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return BondsLeft(m, zn.CTCSET, m.K_CTC, zn.ORD_CTC, zn.TDBF_CTC, zn.COCATSET, s.Integer());
}
double BondsLeftBySolvent(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return BondsLeft(m, zn.CTSSET, m.K_CTS, zn.ORD_CTS, zn.TDBF_CTS, zn.SOLSET, s.Integer());
}
double BondsLeftByAgent(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return BondsLeft(m, zn.CTASET, m.K_CTA, zn.ORD_CTA, zn.TDBF_CTA, zn.AGSET, s.Integer());
}
double BondsLeftByDonor(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return BondsLeft(m, zn.CTESET, m.K_CTE, zn.ORD_CTE, zn.TDBF_CTE, zn.DONSET, s.Integer());
}
double BondsLeftAlone(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    // Spontaneous transfer has no partner key, so BondsLeft does not fit and the share is applied
    // to the first-order term directly.
    return Sum2(zn.SCTSET, zn.MONSET, [&](const char* r, const char* n) {
        return m.MU0(n, site).Real() * m.K_SCT(r, site, n).Real() * zn.TDBF_SCT(r, site, n).Real();
    });
}
double BondsLeftByMonomer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // The monomer set serves as the transfer partners while BondsLeft walks it as the chain ends
    // too, so all pairs are covered.
    return BondsLeft(m, zn.CTMSET, m.K_CTM, zn.ORD_CTM, zn.TDBF_CTM, zn.MONSET, s.Integer());
}

// "EQL_Eqn101": the share of the terminal double bonds, before the scales.
double BondedSegments(Kinetics& m) {
    // The segment flows are added as they are stored. BondsAdded multiplies the same entries by
    // the "SSFLOW" scale, so the two are not on the same footing until that scale is applied.
    return Sum2((*m.ZN).TDBSEG, m.SITES, [&](const char* g, int s) -> auto& { return (*m.POLSITESEG)(g, s, "SSFLOW"); });
}
// The attribute name selects which site quantity is added over all sites; the helpers use it with
// "SZMOM" and "SSMOM". The values are unscaled.
double SiteAttributeOverSites(Kinetics& m, const char* attribute) {
    return lists::Sum(
        m.SITES, [&](int s) -> auto& { return (*m.POLSITE)(s, attribute); });
}
double ZerothMomentOverSites(Kinetics& m) { return SiteAttributeOverSites(m, "SZMOM"); }

// "EQL_Eqn94": the zeroth moment of the polymer chains of site s.
double InitiatedAtSite(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // Each initiation starts one chain, so the vacant sites of all catalysts count together and
    // the monomer is walked, not fixed.
    return OnAtSite(m, zn.CISET, m.K_CI, zn.ORD_CI, zn.MONSET, s.Integer(), m.SUMCVS(s.Integer()));
}
double TransferredAtSite(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // The list order puts the added monomer outside and the chain end inside, so the lambda swaps
    // them back for TransferTerm. The value is that of MonomerTransferAtSite.
    return Sum3(zn.CTMSET, zn.MONSET, zn.MONSET,
                [&](const char* r, const char* x, const char* n) { return TransferTerm(m, m.K_CTM, zn.ORD_CTM, r, s.Integer(), n, x); });
}
double BondedLiveChains(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    // Live chains times the bond-propagation constants only. No concentration or order enters, in
    // contrast to BondsAdded, so this is not a complete rate by itself.
    return Sum3(zn.TDBSET, zn.MONSET, zn.TDBSEG,
                [&](const char* r, const char* n, const char* g) { return m.MU0(n, site).Real() * m.K_TDB(r, site, n, g).Real(); });
}
double ZerothMomentAtPolymer(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter&) { return ZerothMomentOverSites(m); }

// ---- the first and second moments of the polymer chains of site s ----

double GrownAtSite(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // The same sum as PropagationAtSite, offered with the extra iterator of the moment balances.
    return TransfersByMonomerAtSite(m, zn.CPSET, m.K_CP, zn.ORD_CP, s.Integer());
}
// Propagation of the chains ending in n with m weighted by the first moments of every monomer j.
double SpreadAtSite(Kinetics& m, int s, double factor) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // The monomer j touches only its first moment, so the result is the propagation sum times the
    // sum of the first moments times the factor. If the former is 0.5 * 2 * 3 = 3 and the moments
    // are 1 and 4, a factor of 2 gives 3 * 5 * 2 = 30.
    return Sum2(zn.CPSET, zn.MONSET, [&](const char* r, const char* x) {
        return Sum2(zn.MONSET, zn.MONSET, [&](const char* n, const char* j) {
            return Powered(m, x, zn.ORD_CP(r, s, n, x)) * m.FEG(n, s).Real() * m.MU1(j, s).Real() * m.K_CP(r, s, n, x).Real() * factor;
        });
    });
}
double SpreadTwice(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) { return SpreadAtSite(m, s.Integer(), 2.0); }
double SpreadThrice(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) { return SpreadAtSite(m, s.Integer(), 3.0); }
// Like BondedLiveChains, but weighted by FEG instead of the live chains of each chain end.
double BondEnds(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    return Sum3(zn.TDBSET, zn.MONSET, zn.TDBSEG,
                [&](const char* r, const char* n, const char* g) { return m.FEG(n, site).Real() * m.K_TDB(r, site, n, g).Real(); });
}
double LiveSegmentsAtSite(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    // Reads the live-segment entries "LSSFLOW" of this site, while SegmentsOverSites below reads
    // "SSFLOW" at all sites.
    return lists::Sum(
        m.SEGMENTS, [&](const char* g) -> auto& { return (*m.POLSITESEG)(g, s.Integer(), "LSSFLOW"); });
}
double SegmentsOverSites(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter&) {
    // Neither iterator is read. The loop variable t walks all sites, so the value is the same at
    // whichever site it is asked for.
    return Sum2(
        m.SEGMENTS, m.SITES, [&](const char* g, int t) -> auto& { return (*m.POLSITESEG)(g, t, "SSFLOW"); });
}
double FirstMomentOverSites(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter&) { return SiteAttributeOverSites(m, "SSMOM"); }
// Propagation with the live chains and the site's "LSSMOM" held by each polymer component y2.
double GrownWithLiveMoment(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    // The scaled site moment does not change inside the loops, so it is read once before them.
    const double moment = m.POLSCALES("LSSMOM").Real() * (*m.POLSITE)(site, "LSSMOM").Real();
    return Sum2(zn.CPSET, zn.MONSET, [&](const char* r, const char* x) {
        return Sum2(zn.MONSET, m.POLYMER, [&](const char* n, const char* y2) {
            const double held = m.FEG(n, site).Real() * ((*m.MWS)(y2).Real() * m.CONC(y2).Real());
            // With FEG at 0.5 and weight times concentration at 4, `held` is 2. A moment of 1 then
            // gives 2 * 1 * 3 = 6, 2 live chains raise it to 8, and a propagation factor of 3
            // makes the term 24.
            return (held * moment * 3.0 + m.MU0(n, site).Real()) * (Powered(m, x, zn.ORD_CP(r, site, n, x)) * m.K_CP(r, site, n, x).Real());
        });
    });
}

// ---- "EQL_Eqn90": the live segments of monomer m at site s, for the polymer component y ----

double InitiatedForPolymer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x, EQL_StringSetIter&) { return InitiatedWith(m, s, x); }
double TransferredForPolymer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x, EQL_StringSetIter&) {
    return TransferredTo(m, s, x);
}
double PropagatedForPolymer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x, EQL_StringSetIter&) {
    return PropagatedWith(m, s, x);
}
double StoppedSegments(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x, EQL_StringSetIter&) {
    const int site = s.Integer();
    // The first moment of x is constant in the loop, so the result is that moment times
    // StoppingShares. A moment of 10 with products of FEG and ALPHA of 0.8 and 0.6 gives 14.
    return lists::Sum((*m.ZN).MONSET,
                      [&](const char* n) { return m.MU1(x.String(), site).Real() * (m.FEG(n, site).Real() * m.ALPHA(n, site).Real()); });
}
double BondedLiveChainsForPolymer(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& x, EQL_StringSetIter&) {
    // The monomer is passed only to fill the parameter; BondedLiveChains does not read it, so the
    // value is the same for each monomer.
    return BondedLiveChains(m, s, x);
}
// The text of "SEGMON" of the monomer is read at the call.
double MonomerSegmentOverSites(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter& x, EQL_StringSetIter&) {
    // The segment is looked up once and used for all sites. The site iterator is not read: t walks
    // the whole site list.
    const char* segment = kestrel::polymer::MonomerSegment(*m.ZN, x.String());
    return lists::Sum(
        m.SITES, [&](int t) -> auto& { return (*m.POLSITESEG)(segment, t, "SSFLOW"); });
}

// ---- "EQL_Eqn93": the live-segment moment of the chains of site s, for the polymer component y ----

double GrownWithFirstMoments(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    return Sum3(zn.CPSET, zn.MONSET, zn.MONSET, [&](const char* r, const char* x, const char* n) {
        // The bracket has the form 2a + 1, the growth of a squared when a rises by one: from 3 to
        // 4 it grows by 16 - 9 = 7 = 2 * 3 + 1. The moment read is that of x, the monomer being
        // added, so this covers the part where a monomer meets itself; GrownAcross covers the
        // mixed pairs.
        return (m.FEG(n, site).Real() * m.MU1(x, site).Real() * 2.0 + m.MU0(n, site).Real()) *
               (Powered(m, x, zn.ORD_CP(r, site, n, x)) * m.K_CP(r, site, n, x).Real());
    });
}
// Propagation across two different monomers m and j of the chains ending in n.
double GrownAcross(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    // The propagation factor for one chain end and one added monomer, kept as a lambda because
    // each mixed pair needs it once for j and once for x.
    auto grown = [&](const char* r, const char* n, const char* x) {
        return Powered(m, x, zn.ORD_CP(r, site, n, x)) * m.K_CP(r, site, n, x).Real();
    };
    // The list order gives x before n, while `grown` takes the chain end first.
    return Sum3(zn.CPSET, zn.MONSET, zn.MONSET, [&](const char* r, const char* x, const char* n) {
        return lists::Sum(zn.MONSET, [&](const char* j) {
            // Equal names are skipped because GrownWithFirstMoments already counts them. The texts
            // are compared, as pointers from two separate walks need not be equal for the same
            // name. The 0.0 has to be a double so that both returns deduce one type.
            if (std::strcmp(j, x) == 0) return 0.0;
            // A product of two amounts grows by the one when the other gains a unit, so the moment
            // of x goes with adding j and that of j with adding x. Both orders of each pair are
            // visited, so each mixed pair counts twice, like the 2ab in (a + b) squared.
            return m.FEG(n, site).Real() * m.MU1(x, site).Real() * grown(r, n, j) +
                   m.FEG(n, site).Real() * m.MU1(j, site).Real() * grown(r, n, x);
        });
    });
}
double StoppingShares(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&) {
    const int site = s.Integer();
    // The stopping frequencies ALPHA are weighted by FEG for each chain end. StoppedSegments
    // contains the same sum, multiplied by a first moment.
    return lists::Sum((*m.ZN).MONSET, [&](const char* x) { return m.FEG(x, site).Real() * m.ALPHA(x, site).Real(); });
}
// The three sums inside the terminal-double-bond term, at its six loop elements.
double MonomerSegmentsOverSites(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter&, EQL_StringSetIter&, EQL_StringSetIter&,
                                EQL_StringSetIter&, EQL_StringSetIter&) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    // Goes from monomer to segment name to the flow at each site, so a segment that two monomers
    // name is added twice. None of the seven iterators is read.
    return Sum2(
        zn.MONSET,
        m.SITES, [&](const char* n, int t) -> auto& { return (*m.POLSITESEG)(kestrel::polymer::MonomerSegment(zn, n), t, "SSFLOW"); });
}
double FirstMomentsAtSite(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter&, EQL_StringSetIter&, EQL_StringSetIter&,
                          EQL_StringSetIter&, EQL_StringSetIter&) {
    // Of the loop elements only the site is read; the monomers are walked afresh here and are
    // independent of the monomer in the enclosing term.
    return lists::Sum((*m.ZN).MONSET, [&](const char* n) -> auto& { return m.MU1(n, s.Integer()); });
}
double FirstMomentOverSitesInTerm(Kinetics& m, EQL_IntegerSetIter&, EQL_StringSetIter&, EQL_StringSetIter&, EQL_StringSetIter&,
                                  EQL_StringSetIter&, EQL_StringSetIter&) {
    return SiteAttributeOverSites(m, "SSMOM");
}
// The terminal double bonds that the live segments take up, with the three sums above.
double BondsTakenUp(Kinetics& m, EQL_IntegerSetIter& s, EQL_StringSetIter& y) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    const int site = s.Integer();
    // The lambdas take their elements as auto because the three sums need the iterators behind
    // them. Declaring them as text would lose `Iter()`.
    return lists::Sum(zn.TDBSET, [&](auto r) {
        return Sum3(zn.MONSET, zn.TDBSEG, m.POLYMER, [&](auto x, auto g, auto y2) {
            // None of the three sums depends on r, x, g or y2, so they come out the same at each
            // pass of the loops; they are evaluated again for each element.
            const double a = MonomerSegmentsOverSites(m, s, y, r.Iter(), x.Iter(), g.Iter(), y2.Iter());
            const double b = FirstMomentsAtSite(m, s, y, r.Iter(), x.Iter(), g.Iter(), y2.Iter());
            const double c = FirstMomentOverSitesInTerm(m, s, y, r.Iter(), x.Iter(), g.Iter(), y2.Iter());
            // The elements are converted to text here, since the property lookups below are made
            // by name.
            const char* xn = x;
            const char* yn = y2;
            // With a scaled flow of 3 and FEG times b of 2, the first part is 6 * 2 = 12; a second
            // part of 4 makes 16. A weight times concentration of 0.5 and FTDBS times the constant
            // of 0.25 bring the term to 2. The polymer is the loop's y2, not the parameter y,
            // which is only passed on to the sums.
            return (((m.POLSCALES("SSFLOW").Real() * a) * (m.FEG(xn, site).Real() * b)) * 2.0 +
                    m.POLSCALES("SSMOM").Real() * (c * m.MU0(xn, site).Real())) *
                   ((*m.MWS)(yn).Real() * m.CONC(yn).Real()) *
                   (m.FTDBS.Real() * m.K_TDB(static_cast<const char*>(r), site, xn, static_cast<const char*>(g)).Real());
        });
    });
}

}  // namespace

// The owner name is in force just for the expansion on the next line and is dropped after it. The
// expansion has to stay in this source and below the helpers, which have internal linkage and must
// be declared before use.
#define KESTREL_LIST_OWNER EQL_ZIEGLERNATTA4
EQL_ZIEGLERNATTA4_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
