// The list helpers of the Ziegler-Natta kinetics (zieglernatta4_lists.h): the terms, then one line per
// member.
#include "models/polymer/zieglernatta4_lists.h"

#include <cmath>

#include "frame/model/list_walk.h"
#include "models/polymer/parts/component_categories.h"
#include "models/polymer/zieglernatta4.h"

namespace {

using Kinetics = EQL_ZIEGLERNATTA4;

// The segments that "SEGMON" of the structure names for its monomers, in the monomers' order.
EQL_SetValue& MonomerSegments(Kinetics& m) {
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
    return Powered(m, x, order(r, s, c, x)) * m.CPS(c).Real() * k(r, s, c, x).Real();
}

// Chain transfer of the chains ending in n at site s to x (or propagation with the monomer x).
template <class K, class Order>
double TransferTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* n, const char* x) {
    return Powered(m, x, order(r, s, n, x)) * m.MU0(n, s).Real() * k(r, s, n, x).Real();
}

// A reaction of x on the site quantity `on` of site s.
template <class K, class Order>
double OnSitesTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* x, EQL_VarParamProp& on) {
    return Powered(m, x, order(r, s, x)) * on.Real() * k(r, s, x).Real();
}

// Reverse inhibition releasing x: the inhibited sites to the order.
template <class K, class Order>
double ReverseTerm(Kinetics& m, K& k, Order& order, const char* r, int s, const char* x) {
    return std::pow(m.SUMCIS(s).Real(), order(r, s, x).Real()) * k(r, s, x).Real();
}

// Co-catalyst poisoning, first order in the co-catalyst k and the poison p.
double PoisoningTerm(Kinetics& m, const char* r, const char* k, const char* p) {
    return m.CONC(k).Real() * m.CONC(p).Real() * m.K_CCP(r, k, p).Real();
}

// ---- sums over a reaction list, its sites and a set ----

template <class K, class Order>
double SumActivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(codes, [&](const char* r) {
        return lists::Sum(
            m.SITES, [&](int s) { return lists::Sum(zn.CATSET, [&](const char* c) { return ActivationTerm(m, k, order, r, s, c, x); }); });
    });
}

template <class K, class Order>
double SumTransfers(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(codes, [&](const char* r) {
        return lists::Sum(
            m.SITES, [&](int s) { return lists::Sum(zn.MONSET, [&](const char* n) { return TransferTerm(m, k, order, r, s, n, x); }); });
    });
}

template <class K, class Order, class On>
double SumOnSites(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x, On on) {
    return lists::Sum(codes,
                      [&](const char* r) { return lists::Sum(m.SITES, [&](int s) { return OnSitesTerm(m, k, order, r, s, x, on(s)); }); });
}

template <class K, class Order>
double SumDeactivations(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return SumOnSites(m, codes, k, order, x, [&m](int s) -> EQL_VarParamProp& { return m.CAS(s); });
}

template <class K, class Order>
double SumOnVacant(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return SumOnSites(m, codes, k, order, x, [&m](int s) -> EQL_VarParamProp& { return m.SUMCVS(s); });
}

template <class K, class Order>
double SumReverses(Kinetics& m, EQL_STRINGSET& codes, K& k, Order& order, const char* x) {
    return lists::Sum(codes, [&](const char* r) { return lists::Sum(m.SITES, [&](int s) { return ReverseTerm(m, k, order, r, s, x); }); });
}

// The mass rate of the components of `set`.
double SumMass(Kinetics& m, EQL_STRINGSET& set) {
    return lists::Sum(set, [&](const char* i) { return m.RATES(i).Real() * (*m.MWS)(i).Real(); });
}

// ---- the lists of the component rates ----

double PrecatalystActivation(Kinetics& m, EQL_StringSetIter& q) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.ACCSET, [&](const char* r) {
        return lists::Sum(zn.CATSET, [&](const char* c) {
            return Powered(m, q.String(), zn.ORD_ACC(r, q.String(), c)) * m.K_ACC(r, q.String(), c).Real();
        });
    });
}
double CatalystActivation(Kinetics& m, EQL_StringSetIter& c) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.ACCSET, [&](const char* r) {
        return lists::Sum(zn.PRECATSET,
                          [&](const char* q) { return Powered(m, q, zn.ORD_ACC(r, q, c.String())) * m.K_ACC(r, q, c.String()).Real(); });
    });
}

double HydrogenReleased(Kinetics& m, EQL_StringSetIter& h) { return SumReverses(m, (*m.ZN).SRHSET, m.K_SRH, (*m.ZN).ORD_SRH, h.String()); }
double HydrogenActivation(Kinetics& m, EQL_StringSetIter& h) {
    return SumActivations(m, (*m.ZN).SAHSET, m.K_SAH, (*m.ZN).ORD_SAH, h.String());
}
double HydrogenTransfer(Kinetics& m, EQL_StringSetIter& h) { return SumTransfers(m, (*m.ZN).CTHSET, m.K_CTH, (*m.ZN).ORD_CTH, h.String()); }
double HydrogenDeactivation(Kinetics& m, EQL_StringSetIter& h) {
    return SumDeactivations(m, (*m.ZN).SDHSET, m.K_SDH, (*m.ZN).ORD_SDH, h.String());
}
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
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.CCPSET, [&](const char* r) {
        return lists::Sum(zn.COCATSET,
                          [&](const char* k) { return lists::Sum(zn.POISET, [&](const char* p) { return PoisoningTerm(m, r, k, p); }); });
    });
}

double PoisonReleased(Kinetics& m, EQL_StringSetIter& p) { return SumReverses(m, (*m.ZN).SRPSET, m.K_SRP, (*m.ZN).ORD_SRP, p.String()); }
double PoisonDeactivation(Kinetics& m, EQL_StringSetIter& p) {
    return SumDeactivations(m, (*m.ZN).SDPSET, m.K_SDP, (*m.ZN).ORD_SDP, p.String());
}
double PoisonInhibition(Kinetics& m, EQL_StringSetIter& p) { return SumOnVacant(m, (*m.ZN).SIPSET, m.K_SIP, (*m.ZN).ORD_SIP, p.String()); }
double PoisonConsumed(Kinetics& m, EQL_StringSetIter& p) {
    EQL_ZNGLOBAL& zn = *m.ZN;
    return lists::Sum(zn.CCPSET, [&](const char* r) {
        return lists::Sum(zn.COCATSET, [&](const char* k) { return PoisoningTerm(m, r, k, p.String()); });
    });
}

double MonomerActivation(Kinetics& m, EQL_StringSetIter& x) {
    return SumActivations(m, (*m.ZN).SAMSET, m.K_SAM, (*m.ZN).ORD_SAM, x.String());
}
double MonomerTransfer(Kinetics& m, EQL_StringSetIter& x) { return SumTransfers(m, (*m.ZN).CTMSET, m.K_CTM, (*m.ZN).ORD_CTM, x.String()); }
double Propagation(Kinetics& m, EQL_StringSetIter& x) { return SumTransfers(m, (*m.ZN).CPSET, m.K_CP, (*m.ZN).ORD_CP, x.String()); }
double MonomerDeactivation(Kinetics& m, EQL_StringSetIter& x) {
    return SumDeactivations(m, (*m.ZN).SDMSET, m.K_SDM, (*m.ZN).ORD_SDM, x.String());
}
double Initiation(Kinetics& m, EQL_StringSetIter& x) { return SumOnVacant(m, (*m.ZN).CISET, m.K_CI, (*m.ZN).ORD_CI, x.String()); }

double VacantOverCatalysts(Kinetics& m, EQL_IntegerSetIter& s) {
    return lists::Sum((*m.ZN).CATSET, [&](const char* c) -> auto& { return m.CVS(c, s.Integer()); });
}

double MonomerMass(Kinetics& m) { return SumMass(m, (*m.ZN).MONSET); }
double HydrogenMass(Kinetics& m) { return SumMass(m, (*m.ZN).H2SET); }
double AgentMass(Kinetics& m) { return SumMass(m, (*m.ZN).AGSET); }
double SolventMass(Kinetics& m) { return SumMass(m, (*m.ZN).SOLSET); }
double PoisonMass(Kinetics& m) { return SumMass(m, (*m.ZN).POISET); }
double CocatalystMass(Kinetics& m) { return SumMass(m, (*m.ZN).COCATSET); }
double ByproductMass(Kinetics& m) { return SumMass(m, (*m.ZN).BYPSET); }
double DonorMass(Kinetics& m) { return SumMass(m, (*m.ZN).DONSET); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_ZIEGLERNATTA4
EQL_ZIEGLERNATTA4_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
