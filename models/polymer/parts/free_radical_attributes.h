// The attribute and mass-rate blocks of the free-radical moment mechanisms
// (models/polymer/frmech_polymer_equations.cpp): the rates of the polymer attributes that the kinetics
// holder integrates (the zeroth, second and third moments, the segment flows, the long- and
// short-chain branches), each the sum of the reactions that make it over the attribute's scale, the
// components' mass rates, and the chain-length distribution's parameters TAU and BETA. Each takes its
// equation names as named fields and its residual scales as arguments; the mechanism writes the group
// before each call.
#pragma once

#include "models/polymer/parts/free_radical_moments.h"

namespace kestrel::polymer {

struct AttributeRateScales {
    double rate = 0.001;
};

// The rate of a scalar attribute: RSCALAR(attribute) = `made` / POLSCALES(attribute).
template <class Scheme, class Made>
void ScalarAttributeRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* attribute,
                         const char* name, Made&& made, const AttributeRateScales& s) {
    using namespace expr;
    w.Equation(name, s.rate * f.x.RSCALAR(attribute), (s.rate / p.POLSCALES(attribute)) * std::forward<Made>(made));
}

// The chains started: by the primary radicals on every monomer, by the co-initiators and by transfer
// to monomer.
template <class Scheme>
auto ChainsStarted(const FreeRadicalKinetics<Scheme>& f) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto byRadicals = Sigma(
        fr.CISET, [&fr](auto...) { return Each(fr.MONSET); }, [&f](auto r, auto m) { return (f.k.K_CI(r, m) * f.CONR) * f.CONC(m); });
    return byRadicals + CoInitiation(f);
}

// The pairs of active segments of combination, (K_TC(r, n, m) * `of(m, n)`), over the code, m, then n.
template <class Scheme, class Of>
auto Combinations(const FreeRadicalKinetics<Scheme>& f, Of of) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    return Sigma(fr.TCSET, monomers, monomers, of);
}

// "ZMOM": the chains started and transferred to monomer, less half of the combinations.
template <class Scheme>
void ZerothMomentRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                      const AttributeRateScales& s = {}) {
    using namespace expr;
    const auto combined = Combinations(f, [&f](auto r, auto m, auto n) { return 0.5 * ((f.k.K_TC(r, n, m) * f.MU0(n)) * f.MU0(m)); });
    ScalarAttributeRate(w, f, p, "ZMOM", name, (ChainsStarted(f) + LiveOnMonomers(f, f.k.K_CTM, f.fr.CTMSET)) - combined, s);
}

// "SFLOW" of each monomer's segment: the units of m that chain initiation, co-initiation,
// transfer to monomer and propagation build in. Chain initiation is the one product of the code "CI",
// left out while the scheme has no chain initiation, as an empty list would be.
template <class Scheme>
void SegmentFlowRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                      const AttributeRateScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    const bool initiation = In("CI", fr.CISET.Contents()) != 0;
    for (auto m : Each(fr.MONSET)) {
        const auto rate = s.rate * f.x.RSEG(SegmentOf(fr, m), "SFLOW");
        const auto scale = s.rate / p.POLSCALES("SFLOW");
        const auto added = OntoMonomer(f, f.k.K_CTM, fr.CTMSET, m) + OntoMonomer(f, f.k.K_CP, fr.CPSET, m);
        if (initiation) {
            w.Equation(name, rate, scale * ((((f.k.K_CI("CI", m) * f.CONR) * f.CONC(m)) + CoInitiationOf(f, m)) + added));
        } else {
            w.Equation(name, rate, scale * (CoInitiationOf(f, m) + added));
        }
    }
}

// "SMOM", while ATTS holds it: the chains started, transfer to monomer, propagation with the first
// moments, the cross products between distinct monomers and the combinations.
template <class Scheme>
void SecondMomentRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                      const AttributeRateScales& s = {}) {
    using namespace expr;
    if (!In("SMOM", p.ATTS.Contents())) return;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    const auto propagation = Sigma(fr.CPSET, monomers, monomers, [&f, &p](auto r, auto m, auto n) {
        return (f.k.K_CP(r, n, m) * f.CONC(m)) * (f.MU0(n) + (2 * (p.MU1(m) * p.FEG(n))));
    });
    const auto combined =
        Combinations(f, [&f, &p](auto r, auto m, auto n) { return (f.k.K_TC(r, n, m) * p.FEG(m)) * ((p.FEG(n) * p.SMU1) * p.SMU1); });
    ScalarAttributeRate(w, f, p, "SMOM", name,
                        ChainsStarted(f) + ((LiveOnMonomers(f, f.k.K_CTM, fr.CTMSET) + propagation) + (CrossPropagation(f, p) + combined)),
                        s);
}

// "TMOM", while ATTS holds it: as "SMOM" with the terms of the third moment.
template <class Scheme>
void ThirdMomentRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                     const AttributeRateScales& s = {}) {
    using namespace expr;
    if (!In("TMOM", p.ATTS.Contents())) return;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    const auto propagation = Sigma(fr.CPSET, monomers, monomers, [&f, &p](auto r, auto m, auto n) {
        return (f.k.K_CP(r, n, m) * f.CONC(m)) * ((f.MU0(n) + (3 * (p.MU2 * p.FEG(n)))) + (3 * (p.MU1(m) * p.FEG(n))));
    });
    const auto cross = OverCrossPropagation(
        f, [&f, &p](auto r, auto m, auto n, auto q) { return 3 * ((f.k.K_CP(r, n, m) * f.CONC(m)) * (p.MU1(q) * p.FEG(n))); });
    const auto combined =
        Combinations(f, [&f, &p](auto r, auto m, auto n) { return 3 * ((f.k.K_TC(r, n, m) * p.FEG(m)) * ((p.FEG(n) * p.SMU1) * p.MU2)); });
    ScalarAttributeRate(w, f, p, "TMOM", name,
                        ChainsStarted(f) + ((LiveOnMonomers(f, f.k.K_CTM, fr.CTMSET) + propagation) + (cross + combined)), s);
}

// "LCB", while ATTS holds it: transfer to polymer on the dead polymer's first moments.
template <class Scheme>
void LongChainBranchRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                         const AttributeRateScales& s = {}) {
    using namespace expr;
    if (!In("LCB", p.ATTS.Contents())) return;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    ScalarAttributeRate(
        w, f, p, "LCB", name,
        Sigma(fr.CTPSET, monomers, monomers, [&f, &p](auto r, auto m, auto n) { return (f.k.K_CTP(r, m, n) * f.MU0(m)) * p.LAM1(n); }), s);
}

// "SCB", while ATTS holds it: short-chain branching of the live radicals.
template <class Scheme>
void ShortChainBranchRate(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const FreeRadicalPolymer& p, const char* name,
                          const AttributeRateScales& s = {}) {
    using namespace expr;
    if (!In("SCB", p.ATTS.Contents())) return;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    ScalarAttributeRate(w, f, p, "SCB", name,
                        Sigma(fr.SCBSET, monomers, monomers, [&f](auto r, auto m, auto n) { return f.k.K_SCB(r, m, n) * f.MU0(m); }), s);
}

// The mass rate of each component of `components`.
template <class Scheme>
void ComponentMassRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, const char* name) {
    using namespace expr;
    for (auto i : Each(components)) w.Equation(name, f.x.RI(i), f.x.RATES(i) * f.x.MWS(i));
}

struct DistributionNames {
    const char* tau;   // the events that end a chain alone over propagation
    const char* beta;  // combination over propagation
};

struct DistributionScales {
    double ratio = 10000.0;
};

// TAU and BETA of the chain-length distribution. The propagation rate divides unguarded: a scheme
// without propagation makes the host report a division by zero naming the equation.
template <class Scheme>
void DistributionParameters(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const DistributionNames& n,
                            const DistributionScales& s = {}) {
    using namespace expr;
    Scheme& fr = f.fr;
    const auto monomers = [&fr](auto...) { return Each(fr.MONSET); };
    const auto propagation = [&f, &fr, monomers] {
        return Sigma(fr.CPSET, monomers, monomers, [&f](auto r, auto m, auto q) { return (f.k.K_CP(r, m, q) * f.CONC(q)) * f.MU0(m); });
    };
    const auto pairs = [&f, &fr, monomers](auto& k, EQL_STRINGSET& codes) {
        return Sigma(codes, monomers, monomers, [&f, &k](auto r, auto m, auto q) { return (k(r, q, m) * f.MU0(m)) * f.MU0(q); });
    };
    const auto transfer =
        Sigma(fr.CTMSET, monomers, monomers, [&f](auto r, auto m, auto q) { return (f.k.K_CTM(r, m, q) * f.CONC(q)) * f.MU0(m); });
    const auto alone = (pairs(f.k.K_TD, fr.TDSET) + transfer) +
                       ((LiveOnReactants(f, f.k.K_CTA, fr.CTASET, fr.AGSET) + LiveOnReactants(f, f.k.K_CTS, fr.CTSSET, fr.SOLSET)) +
                        (LiveOnReactants(f, f.k.K_CX, fr.CXSET, fr.INHSET) + Scission(f)));
    w.Equation(n.tau, s.ratio * f.x.TAU, (s.ratio / propagation()) * alone);
    w.Equation(n.beta, s.ratio * f.x.BETA, (s.ratio / propagation()) * pairs(f.k.K_TC, fr.TCSET));
}

}  // namespace kestrel::polymer
