// The list-expression evaluators of the PVC free-radical mechanism (pvc_frmech_lists.h): the walks and
// reaction terms over its sets, the terms of each list, then one line per member. Each summand keeps
// the grouping of its list's item, products and sums from the left.
#include "models/polymer/pvc_frmech_lists.h"

#include <cmath>

#include "frame/model/list_walk.h"
#include "models/polymer/pvc_frmech.h"

namespace {

using M = EQL_PVC_FRMECH;
using Iter = EQL_StringSetIter;
using K3 = EQL_ARRAY_SSS<EQL_POS_LARGE, EQL_POS_LARGE>;
namespace lists = kestrel::lists;
namespace expr = kestrel::expr;

// ---- the walks of `m`: a code set, then monomers or partners ----

// Over the codes r and the elements b of `second`.
template <class Item>
double Over(M&, EQL_STRINGSET& codes, EQL_STRINGSET& second, Item item) {
    return lists::Sum(codes, [&](const char* r) { return lists::Sum(second, [&](const char* b) { return item(r, b); }); });
}

// Over the codes r, the elements b of `second` and c of `third`.
template <class Item>
double Over(M& m, EQL_STRINGSET& codes, EQL_STRINGSET& second, EQL_STRINGSET& third, Item item) {
    return Over(m, codes, second,
                [&](const char* r, const char* b) { return lists::Sum(third, [&](const char* c) { return item(r, b, c); }); });
}

// Over propagation r, the monomers b and c and the monomers d other than b.
template <class Item>
double OverCross(M& m, Item item) {
    return Over(m, *m.CPSET, *m.MONSET, *m.MONSET, [&](const char* r, const char* b, const char* c) {
        ZQValue others = (*m.MONSET).Contents();
        others -= b;
        return lists::Sum(expr::Strings(others), [&](const char* d) { return item(r, b, c, d); });
    });
}

// Special initiation of monomer n by co-initiator c under the code r, each base offset by 1e-05.
double Special(M& m, const char* r, const char* n, const char* c) {
    return (m.K_SI(r, n, c).Real() * std::pow(1e-05 + m.CONC(c).Real(), (*m.A_SI).Real())) *
           (std::pow(1e-05 + m.CONC(n).Real(), (*m.B_SI).Real()) * std::pow(1e-05 + (*m.HNU_SI).Real(), (*m.C_SI).Real()));
}

// The live radicals of every end b on the partner x, ((k(r, b, x) * CONC(x)) * MU0(b)).
double LiveWith(M& m, K3& k, EQL_STRINGSET& codes, const char* x) {
    return Over(m, codes, *m.MONSET,
                [&](const char* r, const char* b) { return (k(r, b, x).Real() * m.CONC(x).Real()) * m.MU0(b).Real(); });
}

// The same over every partner of `partners`.
double LiveWithEvery(M& m, K3& k, EQL_STRINGSET& codes, EQL_STRINGSET& partners) {
    return Over(m, codes, *m.MONSET, partners,
                [&](const char* r, const char* b, const char* c) { return (k(r, b, c).Real() * m.CONC(c).Real()) * m.MU0(b).Real(); });
}

// A reaction of the constants `k` that adds monomer i to the live radicals of every end b.
double Onto(M& m, K3& k, EQL_STRINGSET& codes, const char* i) {
    return Over(m, codes, *m.MONSET,
                [&](const char* r, const char* b) { return (k(r, b, i).Real() * m.CONC(i).Real()) * m.MU0(b).Real(); });
}

// The frequency of a reaction of end i with the partners b, (k(r, i, b) * amount(b)).
template <class Amount>
double FrequencyOf(M& m, K3& k, EQL_STRINGSET& codes, EQL_STRINGSET& partners, const char* i, Amount amount) {
    return Over(m, codes, partners, [&](const char* r, const char* b) { return k(r, i, b).Real() * amount(b); });
}

// The mass rate of the components of `set`.
double MassOf(M& m, EQL_STRINGSET& set) {
    return lists::Sum(set, [&](const char* a) { return (*m.RATES)(a).Real() * (*m.MWS)(a).Real(); });
}

// The pairs of ends of a termination weighted by their fractions, ((k(r, b, c) * FEG(c)) * FEG(b)).
double FractionPairs(M& m, K3& k, EQL_STRINGSET& codes) {
    return Over(m, codes, *m.MONSET, *m.MONSET,
                [&](const char* r, const char* b, const char* c) { return (k(r, b, c).Real() * m.FEG(c).Real()) * m.FEG(b).Real(); });
}

// The live radicals of every end b on every monomer c, ((k(r, b, c) * MU0(b)) * CONC(c)).
double LiveOnMonomers(M& m, K3& k, EQL_STRINGSET& codes) {
    return Over(m, codes, *m.MONSET, *m.MONSET,
                [&](const char* r, const char* b, const char* c) { return (k(r, b, c).Real() * m.MU0(b).Real()) * m.CONC(c).Real(); });
}

// The same with the concentration first, ((k(r, b, c) * CONC(c)) * MU0(b)).
double MonomersOnLive(M& m, K3& k, EQL_STRINGSET& codes) {
    return Over(m, codes, *m.MONSET, *m.MONSET,
                [&](const char* r, const char* b, const char* c) { return (k(r, b, c).Real() * m.CONC(c).Real()) * m.MU0(b).Real(); });
}

// The pairs of live radicals of a termination, ((k(r, c, b) * MU0(b)) * MU0(c)).
double LivePairs(M& m, K3& k, EQL_STRINGSET& codes) {
    return Over(m, codes, *m.MONSET, *m.MONSET,
                [&](const char* r, const char* b, const char* c) { return (k(r, c, b).Real() * m.MU0(b).Real()) * m.MU0(c).Real(); });
}

// End i of a termination on every other radical, ((k(r, i, b) * MU0(i)) * MU0(b)).
double EndingOf(M& m, K3& k, EQL_STRINGSET& codes, const char* i) {
    return Over(m, codes, *m.MONSET, [&](const char* r, const char* b) { return (k(r, i, b).Real() * m.MU0(i).Real()) * m.MU0(b).Real(); });
}

// The two cross products of propagation between monomers b and d on the chains of end c.
double Cross(M& m, const char* r, const char* b, const char* c, const char* d) {
    return ((m.K_CP(r, c, b).Real() * m.CONC(b).Real()) * (m.MU1(d).Real() * m.FEG(c).Real())) +
           ((m.K_CP(r, c, d).Real() * m.CONC(d).Real()) * (m.MU1(b).Real() * m.FEG(c).Real()));
}

// The sum of the constants of a termination over its codes at the ends i and j.
double ConstantsAt(M&, K3& k, EQL_STRINGSET& codes, const char* i, const char* j) {
    return lists::Sum(codes, [&](const char* r) { return k(r, i, j).Real(); });
}

// ---- the terms: consumption rates, monomers' and polymer's rates, radicals ----

double ThermalDecomposition(M& m, Iter& i) {
    return lists::Sum(*m.IDSET, [&](const char* a) { return m.K_ID(a, i.String()).Real() * m.CONC(i.String()).Real(); });
}
double CatalysedDecomposition(M& m, Iter& i) {
    const char* n = i.String();
    return Over(m, *m.IDCSET, *m.CATSET,
                [&](const char* a, const char* b) { return (m.K_IDC(a, n, b).Real() * m.CONC(n).Real()) * m.CONC(b).Real(); });
}
double SpecialInitiationBy(M& m, Iter& i) {
    return Over(m, *m.SISET, *m.MONSET, [&](const char* a, const char* b) { return Special(m, a, b, i.String()); });
}
double AgentTransfer(M& m, Iter& i) { return LiveWith(m, m.K_CTA, *m.CTASET, i.String()); }
double Inhibition(M& m, Iter& i) { return LiveWith(m, m.K_CX, *m.CXSET, i.String()); }
double SolventTransfer(M& m, Iter& i) { return LiveWith(m, m.K_CTS, *m.CTSSET, i.String()); }
double SpecialInitiationOnto(M& m, Iter& i) {
    return Over(m, *m.SISET, *m.CINISET, [&](const char* a, const char* b) { return Special(m, a, i.String(), b); });
}
double ChainInitiationOnto(M& m, Iter& i) {
    const char* n = i.String();
    return lists::Sum(*m.CISET, [&](const char* a) { return (m.K_CI(a, n).Real() * m.CONR.Real()) * m.CONC(n).Real(); });
}
double PropagationOnto(M& m, Iter& i) { return Onto(m, m.K_CP, *m.CPSET, i.String()); }
double TransferOnto(M& m, Iter& i) { return Onto(m, m.K_CTM, *m.CTMSET, i.String()); }
double SegmentFlowMass(M& m) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return (*m.MWS)(a).Real() * (*m.RSEG)((*m.SEGMON)(a).String(), "SFLOW").Real(); });
}
double InitiatorMass(M& m) { return MassOf(m, *m.INISET); }
double CoInitiatorMass(M& m) { return MassOf(m, *m.CINISET); }
double AgentMass(M& m) { return MassOf(m, *m.AGSET); }
double SolventMass(M& m) { return MassOf(m, *m.SOLSET); }
double InhibitorMass(M& m) { return MassOf(m, *m.INHSET); }
double InitiationFrequency(M& m) {
    return Over(m, *m.CISET, *m.MONSET, [&](const char* a, const char* b) { return m.K_CI(a, b).Real() * m.CONC(b).Real(); });
}
double RadicalsFormed(M& m) {
    return Over(m, *m.IDSET, *m.INISET, [&](const char* a, const char* b) {
        return ((*m.NRAD)(b).Real() * (*m.EFF)(b).Real()) * (((*m.GF)("INIT-EFF").Real() * m.K_ID(a, b).Real()) * m.CONC(b).Real());
    });
}
double AgentsTransfer(M& m) { return LiveWithEvery(m, m.K_CTA, *m.CTASET, *m.AGSET); }
double SolventsTransfer(M& m) { return LiveWithEvery(m, m.K_CTS, *m.CTSSET, *m.SOLSET); }
double Inhibitions(M& m) { return LiveWithEvery(m, m.K_CX, *m.CXSET, *m.INHSET); }
double Scission(M& m) {
    return Over(m, *m.BSSET, *m.MONSET, [&](const char* a, const char* b) { return m.K_BS(a, b).Real() * m.MU0(b).Real(); });
}

// ---- the chain-stopping frequency and the dead moments ----

double MonomerTransferFrequency(M& m, Iter& i) {
    return FrequencyOf(m, m.K_CTM, *m.CTMSET, *m.MONSET, i.String(), [&](const char* b) { return m.CONC(b).Real(); });
}
double AgentFrequency(M& m, Iter& i) {
    return FrequencyOf(m, m.K_CTA, *m.CTASET, *m.AGSET, i.String(), [&](const char* b) { return m.CONC(b).Real(); });
}
double InhibitorFrequency(M& m, Iter& i) {
    return FrequencyOf(m, m.K_CX, *m.CXSET, *m.INHSET, i.String(), [&](const char* b) { return m.CONC(b).Real(); });
}
double ScissionFrequency(M& m, Iter& i) {
    return lists::Sum(*m.BSSET, [&](const char* a) { return m.K_BS(a, i.String()).Real(); });
}
double SolventFrequency(M& m, Iter& i) {
    return FrequencyOf(m, m.K_CTS, *m.CTSSET, *m.SOLSET, i.String(), [&](const char* b) { return m.CONC(b).Real(); });
}
double PolymerTransferFrequency(M& m, Iter& i) {
    return FrequencyOf(m, m.K_CTP, *m.CTPSET, *m.MONSET, i.String(), [&](const char* b) { return m.LAM1(b).Real(); });
}
double DeadFirstMoments(M& m, Iter&) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.LAM1(a).Real(); });
}

// ---- the live radicals ----

double PropagationAway(M& m, Iter& i) {
    const char* n = i.String();
    return Over(m, *m.CPSET, *m.MONSET,
                [&](const char* a, const char* b) { return (m.K_CP(a, n, b).Real() * m.CONC(b).Real()) * m.MU0(n).Real(); });
}
double CombinationOf(M& m, Iter& i) { return EndingOf(m, m.K_TC, *m.TCSET, i.String()); }
double DisproportionationOf(M& m, Iter& i) { return EndingOf(m, m.K_TD, *m.TDSET, i.String()); }
double BranchingInto(M& m, Iter& i) {
    return Over(m, *m.SCBSET, *m.MONSET, [&](const char* a, const char* b) { return m.K_SCB(a, b, i.String()).Real() * m.MU0(b).Real(); });
}
double BranchingOut(M& m, Iter& i) {
    const char* n = i.String();
    return Over(m, *m.SCBSET, *m.MONSET, [&](const char* a, const char* b) { return m.K_SCB(a, n, b).Real() * m.MU0(n).Real(); });
}
double LiveRadicals(M& m, Iter&) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.MU0(a).Real(); });
}
double Leaving(M& m, Iter& i, Iter& j) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.K_CP(j.String(), i.String(), a).Real() * m.F(a).Real(); });
}
double Arriving(M& m, Iter& i, Iter& j) {
    const char* n = i.String();
    ZQValue others = (*m.MONSET).Contents();
    others -= n;
    return lists::Sum(expr::Strings(others),
                      [&](const char* a) { return (m.K_CP(j.String(), a, n).Real() * m.F(n).Real()) * m.FEG(a).Real(); });
}
double EndFractions(M& m) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.FEG(a).Real(); });
}
double MonomerConcentrations(M& m, Iter&) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.CONC(a).Real(); });
}
double InhibitionOfFractions(M& m) {
    return Over(m, *m.CXSET, *m.MONSET, *m.INHSET,
                [&](const char* a, const char* b, const char* c) { return (m.K_CX(a, b, c).Real() * m.FEG(b).Real()) * m.CONC(c).Real(); });
}
double CombinationOfFractions(M& m) { return FractionPairs(m, m.K_TC, *m.TCSET); }
double DisproportionationOfFractions(M& m) { return FractionPairs(m, m.K_TD, *m.TDSET); }
double SpecialInitiation(M& m) {
    return Over(m, *m.SISET, *m.MONSET, *m.CINISET, [&](const char* a, const char* b, const char* c) { return Special(m, a, b, c); });
}

// ---- the live first and second moments ----

double FirstMoments(M& m) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.MU1(a).Real(); });
}
double StoppingOfFractions(M& m) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return m.ALPHA(a).Real() * m.FEG(a).Real(); });
}
double TransferOfLive(M& m) { return LiveOnMonomers(m, m.K_CTM, *m.CTMSET); }
double PropagationOfLive(M& m) { return LiveOnMonomers(m, m.K_CP, *m.CPSET); }
double PolymerTransferOfLive(M& m) {
    return Over(m, *m.CTPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_CTP(a, b, c).Real() * m.MU0(b).Real()) * (m.LAM2.Real() * m.SFRAC(c).Real());
    });
}
double PropagationOfFractions(M& m, Iter&) {
    return Over(m, *m.CPSET, *m.MONSET, *m.MONSET,
                [&](const char* a, const char* b, const char* c) { return (m.K_CP(a, b, c).Real() * m.FEG(b).Real()) * m.CONC(c).Real(); });
}
double PropagationOfFractionsOnto(M& m, Iter& i) {
    const char* n = i.String();
    return Over(m, *m.CPSET, *m.MONSET,
                [&](const char* a, const char* b) { return (m.K_CP(a, b, n).Real() * m.FEG(b).Real()) * m.CONC(n).Real(); });
}
double ChainsByMonomer(M& m) {
    return Over(m, *m.MONSET, *m.CISET,
                [&](const char* a, const char* b) { return (m.K_CI(b, a).Real() * m.CONR.Real()) * m.CONC(a).Real(); });
}
double SecondMomentPropagation(M& m) {
    return Over(m, *m.CPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_CP(a, c, b).Real() * m.CONC(b).Real()) * (m.MU0(c).Real() + (2.0 * (m.MU1(b).Real() * m.FEG(c).Real())));
    });
}
double SecondMomentStopping(M& m) {
    return lists::Sum(*m.MONSET, [&](const char* a) { return (m.FEG(a).Real() * m.ALPHA(a).Real()) * m.MU2.Real(); });
}
double CombinationConstants(M& m, Iter& i, Iter& j) { return ConstantsAt(m, m.K_TC, *m.TCSET, i.String(), j.String()); }
double DisproportionationConstants(M& m, Iter& i, Iter& j) { return ConstantsAt(m, m.K_TD, *m.TDSET, i.String(), j.String()); }
// The inner sums through their own members, at the elements a and b.
double SecondMomentTermination(M& m) {
    return lists::Sum(*m.MONSET, [&](const auto& a) {
        return lists::Sum(*m.MONSET, [&](const auto& b) {
            return (m.FEG(a).Real() * m.MU2.Real()) *
                   (m.MU0(b).Real() * (m.Sigma235913896(a.Iter(), b.Iter()) + m.Sigma235914256(a.Iter(), b.Iter())));
        });
    });
}
double SecondMomentPolymerTransfer(M& m) {
    return Over(m, *m.CTPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_CTP(a, b, c).Real() * m.SFRAC(b).Real()) * (m.LAM3.Real() * m.MU0(c).Real());
    });
}
double FirstMomentPropagation(M& m) {
    return Over(m, *m.CPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return 2.0 * ((m.K_CP(a, b, c).Real() * m.MU1(b).Real()) * m.CONC(c).Real());
    });
}

// ---- the attribute rates and the distribution parameters ----

double ChainsStarted(M& m) {
    return Over(m, *m.CISET, *m.MONSET,
                [&](const char* a, const char* b) { return (m.K_CI(a, b).Real() * m.CONR.Real()) * m.CONC(b).Real(); });
}
double HalfCombinations(M& m) {
    return Over(m, *m.TCSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return 0.5 * ((m.K_TC(a, c, b).Real() * m.MU0(c).Real()) * m.MU0(b).Real());
    });
}
double CrossPropagation(M& m) {
    return OverCross(m, [&](const char* a, const char* b, const char* c, const char* d) { return Cross(m, a, b, c, d); });
}
double SecondMomentCombinations(M& m) {
    return Over(m, *m.TCSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_TC(a, c, b).Real() * m.FEG(b).Real()) * ((m.FEG(c).Real() * m.SMU1.Real()) * m.SMU1.Real());
    });
}
double ThirdMomentPropagation(M& m) {
    return Over(m, *m.CPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_CP(a, c, b).Real() * m.CONC(b).Real()) *
               ((m.MU0(c).Real() + (3.0 * (m.MU2.Real() * m.FEG(c).Real()))) + (3.0 * (m.MU1(b).Real() * m.FEG(c).Real())));
    });
}
double ThirdMomentCross(M& m) {
    return OverCross(m, [&](const char* a, const char* b, const char* c, const char* d) {
        return 3.0 * ((m.K_CP(a, c, b).Real() * m.CONC(b).Real()) * (m.MU1(d).Real() * m.FEG(c).Real()));
    });
}
double ThirdMomentCombinations(M& m) {
    return Over(m, *m.TCSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return 3.0 * ((m.K_TC(a, c, b).Real() * m.FEG(b).Real()) * ((m.FEG(c).Real() * m.SMU1.Real()) * m.MU2.Real()));
    });
}
double LongBranches(M& m) {
    return Over(m, *m.CTPSET, *m.MONSET, *m.MONSET, [&](const char* a, const char* b, const char* c) {
        return (m.K_CTP(a, b, c).Real() * m.MU0(b).Real()) * m.LAM1(c).Real();
    });
}
double ShortBranches(M& m) {
    return Over(m, *m.SCBSET, *m.MONSET, *m.MONSET,
                [&](const char* a, const char* b, const char* c) { return m.K_SCB(a, b, c).Real() * m.MU0(b).Real(); });
}
double Propagation(M& m) { return MonomersOnLive(m, m.K_CP, *m.CPSET); }
double Disproportionations(M& m) { return LivePairs(m, m.K_TD, *m.TDSET); }
double MonomerTransfers(M& m) { return MonomersOnLive(m, m.K_CTM, *m.CTMSET); }
double Combinations(M& m) { return LivePairs(m, m.K_TC, *m.TCSET); }

}  // namespace

#define KESTREL_LIST_OWNER EQL_PVC_FRMECH
EQL_PVC_FRMECH_LIST_MEMBERS(KESTREL_LIST_DEFINITION)
#undef KESTREL_LIST_OWNER
