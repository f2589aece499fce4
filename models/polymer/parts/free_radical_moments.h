// The live-moment blocks of the free-radical moment mechanisms
// (models/polymer/frmech_polymer_equations.cpp): the live radicals MU0 by active segment with their
// fractions FEG, the first live moments MU1 with their sum SMU1 and fractions FPL, and the second live
// moment MU2. Each moment comes either from its attribute, which the reactor integrates and whose rate
// the block gives, or from its quasi-steady balance; the attribute sets choose, while the equations
// are built. Each block takes its equation names as named fields, its residual scales and the
// initiator efficiency's gel factor as arguments; the mechanism writes the group before each call.
#pragma once

#include <utility>

#include "models/polymer/parts/free_radical_polymer.h"
#include "models/polymer/parts/free_radical_radicals.h"

namespace kestrel::polymer {

// ---- lists that several moments share ----

// The pairs of active segments weighted by their fractions, ((k(r, m, n) * FEG(n)) * FEG(m)), of a
// termination.
template <class Scheme, class K>
auto OnFractionPairs(const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, K& k, EQL_STRINGSET& codes) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    return Sigma(codes, monomers, monomers, [&k, &p](auto r, auto m, auto n) { return (k(r, m, n) * p.FEG(n)) * p.FEG(m); });
}

// The chain-stopping frequency weighted by the fractions.
template <class Scheme>
auto StoppingOfFractions(const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    using namespace expr;
    return Sigma(Intersect(f.fr.MONSET, f.fr.MONSET), [&p](auto m) { return p.ALPHA(m) * p.FEG(m); });
}

// A reaction of the live radicals of every active segment m with every monomer n,
// ((k(r, m, n) * MU0(m)) * CONC(n)).
template <class Scheme, class K>
auto LiveOnMonomers(const FreeRadicalKinetics<Scheme>& f, K& k, EQL_STRINGSET& codes) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    return Sigma(codes, monomers, monomers, [&f, &k](auto r, auto m, auto n) { return (k(r, m, n) * f.MU0(m)) * f.CONC(n); });
}

// The two cross products of propagation between monomer m and another monomer q on the chains of
// active segment n: m added while q's first moment stands, and q added while m's stands.
template <class Scheme, class R, class Monomer>
auto CrossPropagationTerm(const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const R& r, const Monomer& m, const Monomer& n,
                          const Monomer& q) {
    using namespace expr;
    return ((f.k.K_CP(r, n, m) * f.CONC(m)) * (p.MU1(q) * p.FEG(n))) + ((f.k.K_CP(r, n, q) * f.CONC(q)) * (p.MU1(m) * p.FEG(n)));
}

// The monomers other than the second loop element m of a propagation list.
template <class Scheme>
auto OthersThanSecond(Scheme& fr) {
    return [&fr](auto, auto m, auto) {
        ZQValue others = fr.MONSET.Contents();
        others -= m;
        return expr::Strings(others);
    };
}

// Propagation over the codes, the monomers m, the active segments n and the monomers q other than m.
template <class Scheme, class Item>
auto OverCrossPropagation(const FreeRadicalKinetics<Scheme>& f, Item item) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    return Sigma(fr.CPSET, monomers, monomers, OthersThanSecond(fr), item);
}

// The cross products of propagation between distinct monomers, both of each (code, monomer m, active
// segment n, other monomer q) once: with the propagation list's 2 * (MU1(m) * FEG(n)) they make each
// step onto m count MU1 of every monomer's segments, as the second moments' rates take it.
template <class Scheme>
auto CrossPropagation(const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    return OverCrossPropagation(f, [&f, &p](auto r, auto m, auto n, auto q) { return CrossPropagationTerm(f, p, r, m, n, q); });
}

// A moment tied to its attribute per polymer component, `moment` = (`attribute` * CONC(q)) * MWS(q).
template <class Scheme, class Moment>
void PerPolymerMass(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                    const Moment& moment, EQL_VarParam& attribute) {
    using namespace expr;
    for (auto q : Each(p.POLYMER)) w.Equation(name, moment, (attribute * f.CONC(q)) * f.x.MWS(q));
}

// What the live ends on segment m gain: chain initiation and co-initiation onto m, transfer to
// m and propagation onto m.
template <class Scheme, class Monomer>
auto UnitsAdded(const FreeRadicalKinetics<Scheme>& f, const Monomer& m) {
    Scheme& fr = f.fr;
    return (ChainInitiationOf(f, m) + CoInitiationOf(f, m)) +
           (OntoMonomer(f, f.k.K_CTM, fr.CTMSET, m) + OntoMonomer(f, f.k.K_CP, fr.CPSET, m));
}

// ---- group 24: the live radicals ----

struct LiveRadicalNames {
    const char* ends;       // MU0 from "LEFLOW", per monomer and polymer component
    const char* endRate;    // the rate of "LEFLOW", per monomer
    const char* fractions;  // FEG, the share of each segment in the radicals
    const char* cross;      // the cross-propagation balance, per monomer but "AMON" and code
    const char* sum;        // the fractions summing to 1
    const char* monomers;   // F, the monomer fractions among the monomers
    const char* total;      // SMU0 from initiation, inhibition and termination
    const char* shares;     // MU0, each segment's share of SMU0
};

struct LiveRadicalScales {
    double endRate = 0.001;
    double cross = 0.000001;
    double total = 100000000.0;
    double shares = 100000000.0;
    bool endsToPolymer = true;  // the rate of "LEFLOW" gains the live ends that transfer to polymer makes
};

// MU0 and FEG by active segment: from the live-end attribute "LEFLOW" with its rate, the full
// balance of the live ends on the segment, while SEGATTS holds "LEFLOW"; otherwise from the balance
// of cross-propagation, the monomer fractions among `components` and the quasi-steady total SMU0 of
// the radicals, the positive root of (TC + TD) SMU0^2 + CX SMU0 - (ID + SI) = 0 with the guard EPS on
// the root and on the denominator; the initiator efficiency's gel factor `efficiency` as RadicalsFormed
// takes it.
template <class Scheme, class Efficiency>
void LiveRadicals(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, EQL_STRINGSET& components,
                  Efficiency& efficiency, const LiveRadicalNames& names, const LiveRadicalScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    const FreeRadicalRateConstants& k = f.k;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    if (In("LEFLOW", p.SEGATTS.Contents())) {
        for (auto m : Each(fr.MONSET)) {
            const char* segment = SegmentOf(fr, m);
            PerPolymerMass(w, f, p, names.ends, f.MU0(m) / p.POLSCALES("LEFLOW"), f.x.POLSEG(segment, "LEFLOW"));
            const auto away = Sigma(fr.CPSET, monomers, [&f, &k, m](auto r, auto n) { return (k.K_CP(r, m, n) * f.CONC(n)) * f.MU0(m); });
            const auto ending = [&f, m, monomers](auto& kt, EQL_STRINGSET& codes) {
                return Sigma(codes, monomers, [&f, &kt, m](auto r, auto n) { return (kt(r, m, n) * f.MU0(m)) * f.MU0(n); });
            };
            const auto toPolymer =
                Sigma(fr.CTPSET, monomers, [&f, &k, &p, m](auto r, auto n) { return (k.K_CTP(r, n, m) * f.MU0(n)) * p.LAM1(m); });
            const auto branchIn = Sigma(fr.SCBSET, monomers, [&f, &k, m](auto r, auto n) { return k.K_SCB(r, n, m) * f.MU0(n); });
            const auto branchOut = Sigma(fr.SCBSET, monomers, [&f, &k, m](auto r, auto n) { return k.K_SCB(r, m, n) * f.MU0(m); });
            const auto gained = UnitsAdded(f, m);
            const auto lost = ((((gained - away) - (p.ALPHA(m) * f.MU0(m))) - ending(k.K_TC, fr.TCSET)) - ending(k.K_TD, fr.TDSET));
            if (s.endsToPolymer)
                w.Equation(names.endRate, s.endRate * f.x.RSEG(segment, "LEFLOW"),
                           (s.endRate / p.POLSCALES("LEFLOW")) * ((((lost + toPolymer) + branchIn) - branchOut)));
            else
                w.Equation(names.endRate, s.endRate * f.x.RSEG(segment, "LEFLOW"),
                           (s.endRate / p.POLSCALES("LEFLOW")) * ((lost + branchIn) - branchOut));
        }
        for (auto m : Intersect(fr.MONSET, fr.MONSET)) w.Equation(names.fractions, p.FEG(m) * Sigma(fr.MONSET, f.MU0), f.MU0(m));
        return;
    }
    ZQValue notNamed = fr.MONSET.Contents();
    notNamed -= fr.AMON.String();
    for (auto m : Strings(notNamed))
        for (auto r : Each(fr.CPSET)) {
            ZQValue others = fr.MONSET.Contents();
            others -= m;
            const auto leaving = Sigma(fr.MONSET, [&k, &p, r, m](auto n) { return k.K_CP(r, m, n) * p.F(n); });
            const auto arriving = Sigma(Strings(others), [&k, &p, r, m](auto n) { return (k.K_CP(r, n, m) * p.F(m)) * p.FEG(n); });
            w.Equation(names.cross, s.cross * ((((k.K_CP(r, m, m) * p.F(m)) - leaving) * p.FEG(m)) + arriving));
        }
    w.Equation(names.sum, -1.0 + Sigma(fr.MONSET, p.FEG));
    for (auto m : Intersect(fr.MONSET, components))
        w.Equation(names.monomers, p.F(m),
                   FreeRadicalViews<Scheme>::Offset(f, f.CONC(m)) / FreeRadicalViews<Scheme>::Offset(f, Sigma(fr.MONSET, f.CONC)));
    const auto inhibition = [&f, &k, &p, &fr, monomers] {
        return Sigma(
            fr.CXSET, monomers, [&fr](auto...) { return Each(fr.INHSET); },
            [&f, &k, &p](auto r, auto n, auto x) { return (k.K_CX(r, n, x) * p.FEG(n)) * f.CONC(x); });
    };
    const auto termination = [&f, &k, &p, &fr] {
        return OnFractionPairs(f, p, k.K_TC, fr.TCSET) + OnFractionPairs(f, p, k.K_TD, fr.TDSET);
    };
    using views = FreeRadicalViews<Scheme>;
    const auto root =
        Sqrt(views::Discriminant(f, inhibition() * inhibition(), 4 * (termination() * (RadicalsFormed(f, efficiency) + CoInitiation(f)))));
    w.Equation(names.total, s.total * p.SMU0, s.total * ((root - inhibition()) / views::LeadingOffset(f, 2 * termination())));
    for (auto m : Intersect(fr.MONSET, fr.MONSET)) w.Equation(names.shares, s.shares * f.MU0(m), s.shares * (p.FEG(m) * p.SMU0));
}

// ---- group 25: the first live moments ----

struct FirstLiveMomentNames {
    const char* moments;    // MU1 from "LSFLOW", per monomer and polymer component
    const char* rate;       // the rate of "LSFLOW", per monomer
    const char* sum;        // SMU1, the sum of MU1
    const char* total;      // SMU1 from its quasi-steady balance
    const char* shares;     // FPL of two or more monomers
    const char* single;     // the fraction 1 of a single monomer
    const char* fromShare;  // MU1, each segment's share of SMU1
};

struct FirstLiveMomentScales {
    double rate = 0.001;
    double shares = 1.0e-7;
    double fromShare = 100000.0;
    bool rateLosses = true;  // the rate of "LSFLOW" loses the segments that stop, terminate and gains those transfer to polymer makes
};

// The lists of the quasi-steady balances of SMU1 and MU2 but their last: the loss by chain stopping
// and termination, and the gain by initiation, transfer to monomer and propagation.
template <class Scheme>
auto QuasiSteadyLoss(const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p) {
    Scheme& fr = f.fr;
    return StoppingOfFractions(f, p) + (p.SMU0 * (OnFractionPairs(f, p, f.k.K_TC, fr.TCSET) + OnFractionPairs(f, p, f.k.K_TD, fr.TDSET)));
}
template <class Scheme, class Last>
auto QuasiSteadyGain(const FreeRadicalKinetics<Scheme>& f, Last&& last) {
    Scheme& fr = f.fr;
    return ((InitiationFrequency(f) * f.CONR) + CoInitiation(f)) +
           ((LiveOnMonomers(f, f.k.K_CTM, fr.CTMSET) + LiveOnMonomers(f, f.k.K_CP, fr.CPSET)) + std::forward<Last>(last));
}

// MU1 by active segment and SMU1: from the live-segment attribute "LSFLOW" with its rate while
// SEGATTS holds it; otherwise SMU1 from its quasi-steady balance, the fractions FPL from propagation
// (1 for a single monomer) and MU1 their shares of SMU1.
template <class Scheme>
void FirstLiveMoments(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const FirstLiveMomentNames& names,
                      const FirstLiveMomentScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    const FreeRadicalRateConstants& k = f.k;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    if (In("LSFLOW", p.SEGATTS.Contents())) {
        for (auto m : Each(fr.MONSET)) {
            const char* segment = SegmentOf(fr, m);
            PerPolymerMass(w, f, p, names.moments, p.MU1(m) / p.POLSCALES("LSFLOW"), f.x.POLSEG(segment, "LSFLOW"));
            const auto stopped = Sigma(fr.MONSET, [&p, m](auto n) { return (p.FEG(n) * p.MU1(m)) * p.ALPHA(n); });
            const auto toPolymer = Sigma(fr.CTPSET, monomers,
                                         [&f, &k, &p, m](auto r, auto n) { return (k.K_CTP(r, n, m) * p.LAM2) * (p.SFRAC(m) * f.MU0(n)); });
            const auto ending = [&f, &p, m, monomers](auto& kt, EQL_STRINGSET& codes) {
                return Sigma(codes, monomers, monomers,
                             [&f, &p, &kt, m](auto r, auto n, auto q) { return (p.FEG(n) * p.MU1(m)) * (f.MU0(q) * kt(r, n, q)); });
            };
            const auto gained = UnitsAdded(f, m);
            if (s.rateLosses)
                w.Equation(names.rate, s.rate * f.x.RSEG(segment, "LSFLOW"),
                           (s.rate / p.POLSCALES("LSFLOW")) *
                               ((((gained - stopped) + toPolymer) - ending(k.K_TC, fr.TCSET)) - ending(k.K_TD, fr.TDSET)));
            else
                w.Equation(names.rate, s.rate * f.x.RSEG(segment, "LSFLOW"), (s.rate / p.POLSCALES("LSFLOW")) * gained);
        }
        w.Equation(names.sum, p.SMU1, Sigma(fr.MONSET, p.MU1));
        return;
    }
    const auto toPolymer = Sigma(fr.CTPSET, monomers, monomers,
                                 [&f, &k, &p](auto r, auto m, auto n) { return (k.K_CTP(r, m, n) * f.MU0(m)) * (p.LAM2 * p.SFRAC(n)); });
    w.Equation(names.total, p.SMU1 * QuasiSteadyLoss(f, p), QuasiSteadyGain(f, toPolymer));
    if (Size(fr.MONSET.Contents()) > 1) {
        for (auto m : Each(fr.MONSET)) {
            const auto all = Sigma(fr.CPSET, monomers, monomers,
                                   [&f, &k, &p](auto r, auto n, auto q) { return (k.K_CP(r, n, q) * p.FEG(n)) * f.CONC(q); });
            const auto onto =
                Sigma(fr.CPSET, monomers, [&f, &k, &p, m](auto r, auto n) { return (k.K_CP(r, n, m) * p.FEG(n)) * f.CONC(m); });
            w.Equation(names.shares, s.shares * (p.FPL(m) * all), s.shares * onto);
        }
    } else {
        for (auto m : Each(fr.MONSET)) w.Equation(names.single, -1.0 + p.FPL(m));
    }
    for (auto m : Intersect(fr.MONSET, fr.MONSET)) w.Equation(names.fromShare, s.fromShare * p.MU1(m), s.fromShare * (p.FPL(m) * p.SMU1));
}

// ---- group 26: the second live moment ----

struct SecondLiveMomentNames {
    const char* moment;  // MU2 from "LSMOM", per polymer component
    const char* rate;    // the rate of "LSMOM"
    const char* total;   // MU2 from its quasi-steady balance
};

struct SecondLiveMomentScales {
    double rate = 0.001;
};

// MU2, while ATTS holds "TMOM": from the attribute "LSMOM" with its rate while ATTS holds it, otherwise
// from its quasi-steady balance. The rate's cross-propagation list is the one of "SMOM"'s rate.
template <class Scheme>
void SecondLiveMoment(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const SecondLiveMomentNames& names,
                      const SecondLiveMomentScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    const FreeRadicalRateConstants& k = f.k;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    if (!In("TMOM", p.ATTS.Contents())) return;
    if (!In("LSMOM", p.ATTS.Contents())) {
        const auto firstMoments = Sigma(fr.CPSET, monomers, monomers,
                                        [&f, &k, &p](auto r, auto m, auto n) { return 2 * ((k.K_CP(r, m, n) * p.MU1(m)) * f.CONC(n)); });
        w.Equation(names.total, p.MU2 * QuasiSteadyLoss(f, p), QuasiSteadyGain(f, firstMoments));
        return;
    }
    PerPolymerMass(w, f, p, names.moment, p.MU2 / p.POLSCALES("LSMOM"), f.x.POLSCALAR("LSMOM"));
    const auto initiation = Sigma(
        fr.MONSET, [&fr](auto...) { return Each(fr.CISET); }, [&f, &k](auto m, auto r) { return (k.K_CI(r, m) * f.CONR) * f.CONC(m); });
    const auto propagation = Sigma(fr.CPSET, monomers, monomers, [&f, &k, &p](auto r, auto m, auto n) {
        return (k.K_CP(r, n, m) * f.CONC(m)) * (f.MU0(n) + (2 * (p.MU1(m) * p.FEG(n))));
    });
    const auto stopped = Sigma(fr.MONSET, [&p](auto m) { return (p.FEG(m) * p.ALPHA(m)) * p.MU2; });
    const auto ended = Sigma(fr.MONSET, monomers, [&f, &k, &p, &fr](auto m, auto n) {
        return (p.FEG(m) * p.MU2) * (f.MU0(n) * (Sigma(
                                                     fr.TCSET, [&k, m, n ](auto r) -> auto& { return k.K_TC(r, m, n); }) +
                                                 Sigma(
                                                     fr.TDSET, [&k, m, n ](auto r) -> auto& { return k.K_TD(r, m, n); })));
    });
    const auto toPolymer = Sigma(fr.CTPSET, monomers, monomers,
                                 [&f, &k, &p](auto r, auto m, auto n) { return (k.K_CTP(r, m, n) * p.SFRAC(m)) * (p.LAM3 * f.MU0(n)); });
    w.Equation(names.rate, s.rate * f.x.RSCALAR("LSMOM"),
               (s.rate / p.POLSCALES("LSMOM")) *
                   (((((initiation + CoInitiation(f)) + ((LiveOnMonomers(f, k.K_CTM, fr.CTMSET) + propagation) + CrossPropagation(f, p))) -
                      stopped) -
                     ended) +
                    toPolymer));
}

}  // namespace kestrel::polymer
