// The terms of the list helpers that both free-radical moment mechanisms (frmech_lists.cpp,
// frmech2_lists.cpp) make alike: each list of their equations evaluated as a sum from current values,
// at the loop elements the iterators stand on, for a mechanism `M` (EQL_FRMECH or EQL_FRMECH2). A
// type's own table names them as FreeRadicalListTerms<M>::<term>; the few lists the two write
// differently (the gel factor of the initiator efficiency, the inner sums of the second moment's
// termination list) take the type's own term as an argument.
#pragma once

#include <cmath>

#include "frame/expr/sets.h"
#include "frame/model/list_walk.h"

namespace kestrel::polymer {

template <class M>
struct FreeRadicalListTerms {
    using Iter = EQL_StringSetIter;
    using K3 = EQL_ARRAY_SSS<EQL_POS_LARGE, EQL_POS_LARGE>;

    // ---- the walks: a code set, then monomers or co-reactants ----

    // Over the codes and the monomers n.
    template <class Item>
    static double OverMonomers(M& m, EQL_STRINGSET& codes, Item item) {
        auto& fr = *m.FR;
        return lists::Sum(codes, [&](const char* r) { return lists::Sum(fr.MONSET, [&](const char* n) { return item(r, n); }); });
    }

    // Over the codes, the monomers a and the monomers b.
    template <class Item>
    static double OverPairs(M& m, EQL_STRINGSET& codes, Item item) {
        auto& fr = *m.FR;
        return OverMonomers(
            m, codes, [&](const char* r, const char* a) { return lists::Sum(fr.MONSET, [&](const char* b) { return item(r, a, b); }); });
    }

    // Over propagation, the monomers a, the active segments n and the monomers q other than a.
    template <class Item>
    static double OverCrossPairs(M& m, Item item) {
        auto& fr = *m.FR;
        return OverPairs(m, fr.CPSET, [&](const char* r, const char* a, const char* n) {
            ZQValue others = fr.MONSET.Contents();
            others -= a;
            return lists::Sum(expr::Strings(others), [&](const char* q) { return item(r, a, n, q); });
        });
    }

    // The monomer `name` when it is a monomer of co-initiation.
    static ZQValue CoInitiatedMonomer(M& m, const char* name) {
        EQL_StrSetValue one(nullptr);
        one += name;
        one *= (*m.FR).MONSISET.Contents();
        return one;
    }

    // ---- the reaction terms ----

    static double CoInitiated(M& m, const char* r, const char* n, const char* c) {
        auto& fr = *m.FR;
        const double eps = m.EPS.Real();
        return (m.K_SI(r, n, c).Real() * std::pow(m.CONC(c).Real() + eps, fr.A_SI(n).Real())) *
               (std::pow(m.CONC(n).Real() + eps, fr.B_SI(n).Real()) * std::pow(fr.HNU_SI.Real() + eps, fr.C_SI(n).Real()));
    }

    // The reaction of the live radicals of every active segment n with x, ((k(r, n, x) * CONC(x)) * MU0(n)).
    static double LiveWith(M& m, K3& k, EQL_STRINGSET& codes, const char* x) {
        return OverMonomers(m, codes,
                            [&](const char* r, const char* n) { return (k(r, n, x).Real() * m.CONC(x).Real()) * m.MU0(n).Real(); });
    }

    // The same over every co-reactant of `reactants`.
    static double LiveWithEvery(M& m, K3& k, EQL_STRINGSET& codes, EQL_STRINGSET& reactants) {
        return OverMonomers(m, codes, [&](const char* r, const char* n) {
            return lists::Sum(reactants, [&](const char* x) { return (k(r, n, x).Real() * m.CONC(x).Real()) * m.MU0(n).Real(); });
        });
    }

    // The frequency of a reaction of active segment a with the co-reactants p, (k(r, a, p) * amount(p)).
    template <class Amount>
    static double FrequencyOf(K3& k, EQL_STRINGSET& codes, EQL_STRINGSET& reactants, const char* a, Amount amount) {
        return lists::Sum(
            codes, [&](const char* r) { return lists::Sum(reactants, [&](const char* p) { return k(r, a, p).Real() * amount(p); }); });
    }

    // The mass rate of the components of `set`, the set intersected with itself.
    static double MassOf(M& m, EQL_STRINGSET& set) {
        return lists::Sum(expr::Intersect(set, set), [&](const char* i) { return (*m.RATES)(i).Real() * (*m.MWS)(i).Real(); });
    }

    // The pairs of active segments of a termination weighted by their fractions.
    static double FractionPairs(M& m, K3& k, EQL_STRINGSET& codes) {
        return OverPairs(
            m, codes, [&](const char* r, const char* a, const char* b) { return (k(r, a, b).Real() * m.FEG(b).Real()) * m.FEG(a).Real(); });
    }

    // The live radicals of every active segment a on every monomer b, ((k(r, a, b) * MU0(a)) * CONC(b)).
    static double LiveOnMonomers(M& m, K3& k, EQL_STRINGSET& codes) {
        return OverPairs(m, codes, [&](const char* r, const char* a, const char* b) {
            return (k(r, a, b).Real() * m.MU0(a).Real()) * m.CONC(b).Real();
        });
    }

    // The same with the concentration first, ((k(r, a, b) * CONC(b)) * MU0(a)).
    static double MonomersOnLive(M& m, K3& k, EQL_STRINGSET& codes) {
        return OverPairs(m, codes, [&](const char* r, const char* a, const char* b) {
            return (k(r, a, b).Real() * m.CONC(b).Real()) * m.MU0(a).Real();
        });
    }

    // The pairs of live radicals of a termination, ((k(r, b, a) * MU0(a)) * MU0(b)).
    static double LivePairs(M& m, K3& k, EQL_STRINGSET& codes) {
        return OverPairs(
            m, codes, [&](const char* r, const char* a, const char* b) { return (k(r, b, a).Real() * m.MU0(a).Real()) * m.MU0(b).Real(); });
    }

    // The active segment a of a termination on every other radical, ((k(r, a, n) * MU0(a)) * MU0(n)).
    static double EndingOf(M& m, K3& k, EQL_STRINGSET& codes, const char* a) {
        return OverMonomers(m, codes,
                            [&](const char* r, const char* n) { return (k(r, a, n).Real() * m.MU0(a).Real()) * m.MU0(n).Real(); });
    }

    // The first moment of segment a ended by a termination, ((FEG(n) * MU1(a)) * (MU0(p) * k(r, n, p))).
    static double FirstEndedOf(M& m, K3& k, EQL_STRINGSET& codes, const char* a) {
        return OverPairs(m, codes, [&](const char* r, const char* n, const char* p) {
            return (m.FEG(n).Real() * m.MU1(a).Real()) * (m.MU0(p).Real() * k(r, n, p).Real());
        });
    }

    // The two cross products of propagation between monomers a and q on the chains of segment n.
    static double Cross(M& m, const char* r, const char* a, const char* n, const char* q) {
        return ((m.K_CP(r, n, a).Real() * m.CONC(a).Real()) * (m.MU1(q).Real() * m.FEG(n).Real())) +
               ((m.K_CP(r, n, q).Real() * m.CONC(q).Real()) * (m.MU1(a).Real() * m.FEG(n).Real()));
    }

    // The sum of the constants of a termination over its codes at a pair of segments.
    static double ConstantsAt(K3& k, EQL_STRINGSET& codes, const char* a, const char* b) {
        return lists::Sum(codes, [&](const char* r) { return k(r, a, b).Real(); });
    }

    // ---- the lists of the consumption rates ----

    static double ThermalDecomposition(M& m, Iter& i) {
        return lists::Sum((*m.FR).IDSET, [&](const char* r) { return m.K_ID(r, i.String()).Real() * m.CONC(i.String()).Real(); });
    }
    static double CatalysedDecomposition(M& m, Iter& i) {
        auto& fr = *m.FR;
        return lists::Sum(fr.IDCSET, [&](const char* r) {
            return lists::Sum(fr.CATSET, [&](const char* k) {
                return (m.K_IDC(r, i.String(), k).Real() * m.CONC(i.String()).Real()) * m.CONC(k).Real();
            });
        });
    }
    static double CoInitiationBy(M& m, Iter& c) {
        auto& fr = *m.FR;
        return lists::Sum(fr.SISET, [&](const char* r) {
            return lists::Sum(fr.MONSISET, [&](const char* n) { return CoInitiated(m, r, n, c.String()); });
        });
    }
    static double AgentTransfer(M& m, Iter& a) { return LiveWith(m, m.K_CTA, (*m.FR).CTASET, a.String()); }
    static double Inhibition(M& m, Iter& x) { return LiveWith(m, m.K_CX, (*m.FR).CXSET, x.String()); }
    static double SolventTransfer(M& m, Iter& s) { return LiveWith(m, m.K_CTS, (*m.FR).CTSSET, s.String()); }
    static double CoInitiationOnto(M& m, Iter& a) {
        auto& fr = *m.FR;
        return lists::Sum(fr.SISET, [&](const char* r) {
            return lists::Sum(fr.CINISET, [&](const char* c) {
                return lists::Sum(expr::Strings(CoInitiatedMonomer(m, a.String())), [&](const char* n) { return CoInitiated(m, r, n, c); });
            });
        });
    }
    static double ChainInitiationOnto(M& m, Iter& a) {
        return lists::Sum((*m.FR).CISET,
                          [&](const char* r) { return (m.K_CI(r, a.String()).Real() * m.CONR.Real()) * m.CONC(a.String()).Real(); });
    }
    static double PropagationOnto(M& m, Iter& a) { return LiveWith(m, m.K_CP, (*m.FR).CPSET, a.String()); }
    static double TransferOnto(M& m, Iter& a) { return LiveWith(m, m.K_CTM, (*m.FR).CTMSET, a.String()); }

    // ---- the polymer's mass rates ----

    static double SegmentFlowMass(M& m) {
        auto& fr = *m.FR;
        return lists::Sum(fr.MONSET, [&](const char* n) { return (*m.MWS)(n).Real() * (*m.RSEG)(fr.SEGMON(n).String(), "SFLOW").Real(); });
    }
    static double InitiatorMass(M& m) { return MassOf(m, (*m.FR).INISET); }
    static double CoInitiatorMass(M& m) { return MassOf(m, (*m.FR).CINISET); }
    static double AgentMass(M& m) { return MassOf(m, (*m.FR).AGSET); }
    static double SolventMass(M& m) { return MassOf(m, (*m.FR).SOLSET); }
    static double InhibitorMass(M& m) { return MassOf(m, (*m.FR).INHSET); }

    // ---- the primary radicals and the chain-stopping frequency ----

    static double InitiationFrequency(M& m) {
        return OverMonomers(m, (*m.FR).CISET, [&](const char* r, const char* n) { return m.K_CI(r, n).Real() * m.CONC(n).Real(); });
    }
    static double AgentsTransfer(M& m) { return LiveWithEvery(m, m.K_CTA, (*m.FR).CTASET, (*m.FR).AGSET); }
    static double SolventsTransfer(M& m) { return LiveWithEvery(m, m.K_CTS, (*m.FR).CTSSET, (*m.FR).SOLSET); }
    static double Inhibitions(M& m) { return LiveWithEvery(m, m.K_CX, (*m.FR).CXSET, (*m.FR).INHSET); }
    static double Scission(M& m) {
        return OverMonomers(m, (*m.FR).BSSET, [&](const char* r, const char* n) { return m.K_BS(r, n).Real() * m.MU0(n).Real(); });
    }
    static double MonomerTransferFrequency(M& m, Iter& a) {
        return FrequencyOf(m.K_CTM, (*m.FR).CTMSET, (*m.FR).MONSET, a.String(), [&](const char* n) { return m.CONC(n).Real(); });
    }
    static double AgentFrequency(M& m, Iter& a) {
        return FrequencyOf(m.K_CTA, (*m.FR).CTASET, (*m.FR).AGSET, a.String(), [&](const char* x) { return m.CONC(x).Real(); });
    }
    static double InhibitorFrequency(M& m, Iter& a) {
        return FrequencyOf(m.K_CX, (*m.FR).CXSET, (*m.FR).INHSET, a.String(), [&](const char* x) { return m.CONC(x).Real(); });
    }
    static double ScissionFrequency(M& m, Iter& a) {
        return lists::Sum((*m.FR).BSSET, [&](const char* r) { return m.K_BS(r, a.String()).Real(); });
    }
    static double SolventFrequency(M& m, Iter& a) {
        return FrequencyOf(m.K_CTS, (*m.FR).CTSSET, (*m.FR).SOLSET, a.String(), [&](const char* x) { return m.CONC(x).Real(); });
    }
    static double PolymerTransferFrequency(M& m, Iter& a) {
        return FrequencyOf(m.K_CTP, (*m.FR).CTPSET, (*m.FR).MONSET, a.String(), [&](const char* n) { return m.LAM1(n).Real(); });
    }

    // ---- the dead and live moments ----

    static double DeadFirstMoments(M& m, Iter&) {
        return lists::Sum((*m.FR).MONSET, [&m](const char* n) -> auto& { return m.LAM1(n); });
    }
    static double PropagationAway(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).CPSET, [&](const char* r, const char* n) {
            return (m.K_CP(r, a.String(), n).Real() * m.CONC(n).Real()) * m.MU0(a.String()).Real();
        });
    }
    static double CombinationOf(M& m, Iter& a) { return EndingOf(m, m.K_TC, (*m.FR).TCSET, a.String()); }
    static double DisproportionationOf(M& m, Iter& a) { return EndingOf(m, m.K_TD, (*m.FR).TDSET, a.String()); }
    static double PolymerTransferOnto(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).CTPSET, [&](const char* r, const char* n) {
            return (m.K_CTP(r, n, a.String()).Real() * m.MU0(n).Real()) * m.LAM1(a.String()).Real();
        });
    }
    static double BranchingOnto(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).SCBSET,
                            [&](const char* r, const char* n) { return m.K_SCB(r, n, a.String()).Real() * m.MU0(n).Real(); });
    }
    static double BranchingAway(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).SCBSET,
                            [&](const char* r, const char* n) { return m.K_SCB(r, a.String(), n).Real() * m.MU0(a.String()).Real(); });
    }
    static double LiveRadicals(M& m, Iter&) {
        return lists::Sum((*m.FR).MONSET, [&m](const char* n) -> auto& { return m.MU0(n); });
    }
    static double PropagationLeaving(M& m, Iter& a, Iter& r) {
        return lists::Sum((*m.FR).MONSET, [&](const char* n) { return m.K_CP(r.String(), a.String(), n).Real() * m.F(n).Real(); });
    }
    static double PropagationArriving(M& m, Iter& a, Iter& r) {
        ZQValue others = (*m.FR).MONSET.Contents();
        others -= a.String();
        return lists::Sum(expr::Strings(others), [&](const char* n) {
            return (m.K_CP(r.String(), n, a.String()).Real() * m.F(a.String()).Real()) * m.FEG(n).Real();
        });
    }
    static double Fractions(M& m) {
        return lists::Sum((*m.FR).MONSET, [&m](const char* n) -> auto& { return m.FEG(n); });
    }
    static double MonomerConcentrations(M& m, Iter&) {
        return lists::Sum((*m.FR).MONSET, [&m](const char* n) -> auto& { return m.CONC(n); });
    }
    static double InhibitionOfFractions(M& m) {
        auto& fr = *m.FR;
        return OverMonomers(m, fr.CXSET, [&](const char* r, const char* n) {
            return lists::Sum(fr.INHSET, [&](const char* x) { return (m.K_CX(r, n, x).Real() * m.FEG(n).Real()) * m.CONC(x).Real(); });
        });
    }
    static double CombinationOfFractions(M& m) { return FractionPairs(m, m.K_TC, (*m.FR).TCSET); }
    static double DisproportionationOfFractions(M& m) { return FractionPairs(m, m.K_TD, (*m.FR).TDSET); }
    static double CoInitiation(M& m) {
        auto& fr = *m.FR;
        return lists::Sum(fr.SISET, [&](const char* r) {
            return lists::Sum(
                fr.MONSISET, [&](const char* n) { return lists::Sum(fr.CINISET, [&](const char* c) { return CoInitiated(m, r, n, c); }); });
        });
    }
    static double StoppedFirstMoment(M& m, Iter& a) {
        return lists::Sum((*m.FR).MONSET, [&](const char* n) { return (m.FEG(n).Real() * m.MU1(a.String()).Real()) * m.ALPHA(n).Real(); });
    }
    static double PolymerTransferFirst(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).CTPSET, [&](const char* r, const char* n) {
            return (m.K_CTP(r, n, a.String()).Real() * m.LAM2.Real()) * (m.SFRAC(a.String()).Real() * m.MU0(n).Real());
        });
    }
    static double CombinedFirst(M& m, Iter& a) { return FirstEndedOf(m, m.K_TC, (*m.FR).TCSET, a.String()); }
    static double DisproportionatedFirst(M& m, Iter& a) { return FirstEndedOf(m, m.K_TD, (*m.FR).TDSET, a.String()); }
    static double FirstMoments(M& m) {
        return lists::Sum((*m.FR).MONSET, [&m](const char* n) -> auto& { return m.MU1(n); });
    }
    static double StoppingOfFractions(M& m) {
        auto& fr = *m.FR;
        return lists::Sum(expr::Intersect(fr.MONSET, fr.MONSET), [&](const char* n) { return m.ALPHA(n).Real() * m.FEG(n).Real(); });
    }
    static double LiveTransfer(M& m) { return LiveOnMonomers(m, m.K_CTM, (*m.FR).CTMSET); }
    static double LivePropagation(M& m) { return LiveOnMonomers(m, m.K_CP, (*m.FR).CPSET); }
    static double PolymerTransferQuasiSteady(M& m) {
        return OverPairs(m, (*m.FR).CTPSET, [&](const char* r, const char* a, const char* b) {
            return (m.K_CTP(r, a, b).Real() * m.MU0(a).Real()) * (m.LAM2.Real() * m.SFRAC(b).Real());
        });
    }
    static double PropagationOfFractions(M& m, Iter&) {
        return OverPairs(m, (*m.FR).CPSET, [&](const char* r, const char* n, const char* p) {
            return (m.K_CP(r, n, p).Real() * m.FEG(n).Real()) * m.CONC(p).Real();
        });
    }
    static double PropagationOfFractionsOnto(M& m, Iter& a) {
        return OverMonomers(m, (*m.FR).CPSET, [&](const char* r, const char* n) {
            return (m.K_CP(r, n, a.String()).Real() * m.FEG(n).Real()) * m.CONC(a.String()).Real();
        });
    }
    static double ChainsInitiatedByMonomer(M& m) {
        auto& fr = *m.FR;
        return lists::Sum(fr.MONSET, [&](const char* n) {
            return lists::Sum(fr.CISET, [&](const char* r) { return (m.K_CI(r, n).Real() * m.CONR.Real()) * m.CONC(n).Real(); });
        });
    }
    static double PropagationSecond(M& m) {
        return OverPairs(m, (*m.FR).CPSET, [&](const char* r, const char* a, const char* n) {
            return (m.K_CP(r, n, a).Real() * m.CONC(a).Real()) * (m.MU0(n).Real() + (2.0 * (m.MU1(a).Real() * m.FEG(n).Real())));
        });
    }
    static double StoppedSecond(M& m) {
        return lists::Sum((*m.FR).MONSET, [&](const char* n) { return (m.FEG(n).Real() * m.ALPHA(n).Real()) * m.MU2.Real(); });
    }
    static double CombinationConstants(M& m, Iter& a, Iter& b) { return ConstantsAt(m.K_TC, (*m.FR).TCSET, a.String(), b.String()); }
    static double DisproportionationConstants(M& m, Iter& a, Iter& b) { return ConstantsAt(m.K_TD, (*m.FR).TDSET, a.String(), b.String()); }
    static double PolymerTransferThird(M& m) {
        return OverPairs(m, (*m.FR).CTPSET, [&](const char* r, const char* a, const char* b) {
            return (m.K_CTP(r, a, b).Real() * m.SFRAC(a).Real()) * (m.LAM3.Real() * m.MU0(b).Real());
        });
    }
    static double PropagationFirst(M& m) {
        return OverPairs(m, (*m.FR).CPSET, [&](const char* r, const char* a, const char* b) {
            return 2.0 * ((m.K_CP(r, a, b).Real() * m.MU1(a).Real()) * m.CONC(b).Real());
        });
    }

    // ---- the attribute rates ----

    static double ChainsInitiated(M& m) {
        return OverMonomers(m, (*m.FR).CISET,
                            [&](const char* r, const char* n) { return (m.K_CI(r, n).Real() * m.CONR.Real()) * m.CONC(n).Real(); });
    }
    static double HalfCombinations(M& m) {
        return OverPairs(m, (*m.FR).TCSET, [&](const char* r, const char* a, const char* b) {
            return 0.5 * ((m.K_TC(r, b, a).Real() * m.MU0(b).Real()) * m.MU0(a).Real());
        });
    }
    static double CrossPropagation(M& m) {
        return OverCrossPairs(m, [&](const char* r, const char* a, const char* n, const char* q) { return Cross(m, r, a, n, q); });
    }
    static double CombinedSecond(M& m) {
        return OverPairs(m, (*m.FR).TCSET, [&](const char* r, const char* a, const char* b) {
            return (m.K_TC(r, b, a).Real() * m.FEG(a).Real()) * ((m.FEG(b).Real() * m.SMU1.Real()) * m.SMU1.Real());
        });
    }
    static double PropagationThird(M& m) {
        return OverPairs(m, (*m.FR).CPSET, [&](const char* r, const char* a, const char* n) {
            return (m.K_CP(r, n, a).Real() * m.CONC(a).Real()) *
                   ((m.MU0(n).Real() + (3.0 * (m.MU2.Real() * m.FEG(n).Real()))) + (3.0 * (m.MU1(a).Real() * m.FEG(n).Real())));
        });
    }
    static double CrossPropagationThird(M& m) {
        return OverCrossPairs(m, [&](const char* r, const char* a, const char* n, const char* q) {
            return 3.0 * ((m.K_CP(r, n, a).Real() * m.CONC(a).Real()) * (m.MU1(q).Real() * m.FEG(n).Real()));
        });
    }
    static double CombinedThird(M& m) {
        return OverPairs(m, (*m.FR).TCSET, [&](const char* r, const char* a, const char* b) {
            return 3.0 * ((m.K_TC(r, b, a).Real() * m.FEG(a).Real()) * ((m.FEG(b).Real() * m.SMU1.Real()) * m.MU2.Real()));
        });
    }
    static double LongBranches(M& m) {
        return OverPairs(m, (*m.FR).CTPSET, [&](const char* r, const char* a, const char* b) {
            return (m.K_CTP(r, a, b).Real() * m.MU0(a).Real()) * m.LAM1(b).Real();
        });
    }
    static double ShortBranches(M& m) {
        return OverPairs(m, (*m.FR).SCBSET,
                         [&](const char* r, const char* a, const char* b) { return m.K_SCB(r, a, b).Real() * m.MU0(a).Real(); });
    }

    // ---- the distribution parameters ----

    static double Propagation(M& m) { return MonomersOnLive(m, m.K_CP, (*m.FR).CPSET); }
    static double Disproportionations(M& m) { return LivePairs(m, m.K_TD, (*m.FR).TDSET); }
    static double TransferToMonomer(M& m) { return MonomersOnLive(m, m.K_CTM, (*m.FR).CTMSET); }
    static double Combinations(M& m) { return LivePairs(m, m.K_TC, (*m.FR).TCSET); }

    // ---- the lists the types complete ----

    // The exponents "A_SI" of the scheme summed over its monomers of co-initiation; the
    // co-initiator's iterator is not read.
    static double CoInitiationExponents(M& m, Iter&) {
        auto& fr = *m.FR;
        return lists::Sum(
            fr.MONSISET, [&fr](const auto& n) -> auto& { return fr.A_SI(n); });
    }
    // The radicals the initiators form, the efficiency's gel factor `gel(r, i)` of the decomposition
    // code r and the initiator i.
    template <class Gel>
    static double RadicalsFormedWith(M& m, Gel gel) {
        auto& fr = *m.FR;
        return lists::Sum(fr.IDSET, [&](const char* r) {
            return lists::Sum(fr.INISET, [&](const char* i) {
                return (fr.NRAD(i).Real() * fr.EFF(i).Real()) * ((gel(r, i) * m.K_ID(r, i).Real()) * m.CONC(i).Real());
            });
        });
    }
    // The chain initiation of the primary radicals' balance with "EPSMON" on each monomer concentration.
    static double OffsetInitiationFrequency(M& m) {
        return OverMonomers(m, (*m.FR).CISET,
                            [&](const char* r, const char* n) { return m.K_CI(r, n).Real() * (m.CONC(n).Real() + m.EPSMON.Real()); });
    }
    // The second moment ended by termination, each pair's constants the type's two inner members
    // `combination` and `disproportionation` at the pair's iterators.
    static double EndedSecondWith(M& m, double (M::*combination)(Iter&, Iter&), double (M::*disproportionation)(Iter&, Iter&)) {
        auto& fr = *m.FR;
        return lists::Sum(fr.MONSET, [&](const auto& a) {
            return lists::Sum(fr.MONSET, [&](const auto& b) {
                return (m.FEG(a).Real() * m.MU2.Real()) *
                       (m.MU0(b).Real() * ((m.*combination)(a.Iter(), b.Iter()) + (m.*disproportionation)(a.Iter(), b.Iter())));
            });
        });
    }
};

}  // namespace kestrel::polymer
