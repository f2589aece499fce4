// The first blocks of the free-radical moment mechanisms (models/polymer/frmech_equations.cpp): the
// concentrations, the zero rates of the components no reaction consumes, the rate constants of the
// reaction types and the consumption rates of the initiators, co-initiators, agents, inhibitors,
// solvents and monomers. Each takes its equation names as named fields, the residual scale of its
// rate constants and their gel-effect factor as arguments; SpeciesRateGroups writes them as groups 1
// to 17, each mechanism giving its names (SpeciesGroupNames) and its gel-effect factors.
//
// A rate constant is the Arrhenius law with the activation volume (parts/arrhenius_rate.h), or 0 for a
// reaction type the scheme marks "Hide". A consumption rate is minus the sum of the rates of the
// reactions that consume the species, from the rate constants, the concentrations and the live
// radicals MU0 by active segment; it is 0 while the reaction type is out of the scheme or hidden.
#pragma once

#include <utility>

#include "frame/expr/walk.h"
#include "models/polymer/parts/arrhenius_rate.h"
#include "models/polymer/parts/free_radical_mechanism.h"

namespace kestrel::polymer {

using ConcentrationArray = EQL_ARRAY_S<EQL_CONC_MOLE, EQL_CONC_MOLE>;
using MonomerArray = EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>;

// The views of the externals and constants that the blocks read by the names of the first version's
// (parts/free_radical_mechanism.h), by the scheme the mechanism reads: the externals of the scheme's
// mechanisms (MechanismExternals); a mechanism whose table has other blocks gives views of its own
// for its scheme (models/polymer/pvc_frmech_walk.h).
template <class Scheme>
struct FreeRadicalViews {
    using Externals = typename MechanismExternals<Scheme>::View;
    using Constants = FreeRadicalConstants;
    // The offsets that keep a denominator or a root off 0: EPS after the quantity (a share), EPS
    // before it (the denominator of the radicals' total), and EPS on the square of the root of the
    // radicals' total, (EPS + squared) + product.
    template <class F, class X>
    static auto Offset(const F& f, X&& x) {
        using expr::operator+;
        return std::forward<X>(x) + f.c.EPS;
    }
    template <class F, class X>
    static auto LeadingOffset(const F& f, X&& x) {
        using expr::operator+;
        return f.c.EPS + std::forward<X>(x);
    }
    template <class F, class S, class P>
    static auto Discriminant(const F& f, S&& squared, P&& product) {
        using expr::operator+;
        return (f.c.EPS + std::forward<S>(squared)) + std::forward<P>(product);
    }
};

// What the blocks read: the scheme `fr` (a free-radical global structure, or a view of a mechanism's
// scheme externals), the mechanism's externals, constants and rate constants, its concentrations, and
// the radicals (primary CONR, live MU0).
template <class Scheme>
struct FreeRadicalKinetics {
    using Externals = typename FreeRadicalViews<Scheme>::Externals;
    using Constants = typename FreeRadicalViews<Scheme>::Constants;
    // The views of a mechanism `m` whose members the views name.
    template <class M>
    static FreeRadicalKinetics Of(M& m, Scheme& fr) {
        return {.fr = fr,
                .x = Externals::Of(m),
                .c = Constants::Of(m),
                .k = FreeRadicalRateConstants::Of(m),
                .CONC = m.CONC,
                .MU0 = m.MU0,
                .CONR = m.CONR};
    }

    Scheme& fr;
    Externals x;
    Constants c;
    FreeRadicalRateConstants k;
    ConcentrationArray& CONC;
    MonomerArray& MU0;
    EQL_POS_LARGE& CONR;
};

// The residual scales of the rate constants by class of reaction type; the initiations have none.
inline constexpr ArrheniusScale kInitiationScale{1.0e-6, 0.0036};    // chain initiation, propagation, scission, branching
inline constexpr ArrheniusScale kTransferScale{0.001, 3.6};          // the chain transfers and inhibition
inline constexpr ArrheniusScale kTerminationScale{1.0e-12, 3.6e-9};  // both terminations

// A rate constant of a reaction type at `keys` under the switch `sw`.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel, class... Keys>
void RateConstant(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const ArrheniusNames& n, ReactionSwitch sw,
                  const ArrheniusScale* scale, const ActivationArrays<K, K0, AE, AV, TR>& a, Gel& gel, const Keys&... keys) {
    ActivationRate(w, n, sw == ReactionSwitch::Hidden, scale, a, f.c.RGAS, f.x.TK, f.x.P, gel, keys...);
}

// The co-initiation of a scheme: the monomers it acts on, the residual scale of its rate constants
// (none: K on the left, 3600 on the right) and its rate term. The first version's acts on the
// scheme's monomers of co-initiation ("MONSISET") with exponents of each monomer and EPS on each
// base; a mechanism whose co-initiation differs gives its own for its scheme
// (models/polymer/pvc_frmech_walk.h).
template <class Scheme>
struct CoInitiationLaw {
    static constexpr const ArrheniusScale* kScale = nullptr;
    static EQL_STRINGSET& Monomers(Scheme& fr) { return fr.MONSISET; }
    // Co-initiation of monomer n by co-initiator c under the code r: the rate constant, the
    // co-initiator's and the monomer's concentrations and the radiation, each raised to its exponent
    // with EPS on the base.
    template <class F, class R, class N, class C>
    static auto Term(const F& f, const R& r, const N& n, const C& c) {
        using namespace expr;
        Scheme& fr = f.fr;
        return (f.k.K_SI(r, n, c) * Pow(f.CONC(c) + f.c.EPS, fr.A_SI(n))) *
               (Pow(f.CONC(n) + f.c.EPS, fr.B_SI(n)) * Pow(fr.HNU_SI + f.c.EPS, fr.C_SI(n)));
    }
};

// The term of co-initiation of monomer n by co-initiator c under the code r, by the scheme's law.
template <class Scheme, class R, class N, class C>
auto CoInitiationTerm(const FreeRadicalKinetics<Scheme>& f, const R& r, const N& n, const C& c) {
    return CoInitiationLaw<Scheme>::Term(f, r, n, c);
}

// Co-initiation onto monomer m, over the codes, the co-initiators and m when it is a monomer of
// co-initiation (the set {m} with the monomers of co-initiation, made for each pair).
template <class Scheme, class Monomer>
auto CoInitiationOf(const FreeRadicalKinetics<Scheme>& f, const Monomer& m) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.SISET, [&fr](auto...) { return Each(fr.CINISET); },
        [&fr, m](auto...) {
            EQL_StrSetValue one(nullptr);
            one += m;
            one *= CoInitiationLaw<Scheme>::Monomers(fr).Contents();
            return Strings(one);
        },
        [&f](auto r, auto c, auto n) { return CoInitiationTerm(f, r, n, c); });
}

// Every co-initiation, over the codes, the monomers of co-initiation and the co-initiators.
template <class Scheme>
auto CoInitiation(const FreeRadicalKinetics<Scheme>& f) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.SISET, [&fr](auto...) { return Each(CoInitiationLaw<Scheme>::Monomers(fr)); }, [&fr](auto...) { return Each(fr.CINISET); },
        [&f](auto r, auto n, auto c) { return CoInitiationTerm(f, r, n, c); });
}

// Chain initiation of monomer m by the primary radicals.
template <class Scheme, class Monomer>
auto ChainInitiationOf(const FreeRadicalKinetics<Scheme>& f, const Monomer& m) {
    using namespace expr;
    return Sigma(f.fr.CISET, [&f, m](auto r) { return (f.k.K_CI(r, m) * f.CONR) * f.CONC(m); });
}

// A reaction of the constants `k` over `codes` that adds monomer m to the live radicals of every
// active segment n (propagation, transfer to monomer).
template <class Scheme, class K, class Monomer>
auto OntoMonomer(const FreeRadicalKinetics<Scheme>& f, K& k, EQL_STRINGSET& codes, const Monomer& m) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        codes, [&fr](auto...) { return Each(fr.MONSET); }, [&f, &k, m](auto r, auto n) { return (k(r, n, m) * f.CONC(m)) * f.MU0(n); });
}

// The concentration of each component from its mole fraction and the liquid's molar density.
template <class Scheme>
void Concentrations(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, const char* name) {
    using expr::operator*;
    for (auto i : expr::Each(components)) w.Equation(name, f.CONC(i), f.x.X(i) * f.x.RHOL);
}

// The zero rate of each component outside the consumed components of the scheme and the polymer
// (catalysts included).
template <class Scheme>
void InertRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, EQL_STRINGSET& polymer, const char* name) {
    ZQValue rest = components.Contents();
    for (EQL_STRINGSET* set : {&f.fr.INISET, &f.fr.CINISET, &f.fr.MONSET, &f.fr.AGSET, &f.fr.INHSET, &f.fr.SOLSET, &polymer})
        rest -= set->Contents();
    for (auto i : expr::Strings(rest)) w.Equation(name, f.x.RATES(i));
}

struct InitiatorNames {
    const char* rate;         // the initiator's rate
    ArrheniusNames constant;  // its decomposition constants
};

// Per initiator its rate, minus the thermal and the catalysed decompositions, then its decomposition
// constants while the scheme holds the decomposition.
template <class Scheme, class Gel>
void InitiatorRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, ReactionSwitch sw, const InitiatorNames& n, Gel& gel) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto i : Each(fr.INISET)) {
        const auto thermal = Sigma(fr.IDSET, [&f, i](auto r) { return f.k.K_ID(r, i) * f.CONC(i); });
        const auto catalysed = Sigma(
            fr.IDCSET, [&fr](auto...) { return Each(fr.CATSET); },
            [&f, i](auto r, auto c) { return (f.k.K_IDC(r, i, c) * f.CONC(i)) * f.CONC(c); });
        w.Equation(n.rate, 10000.0 * f.x.RATES(i), -10000.0 * (thermal + catalysed));
        if (Size(fr.IDSET.Contents()) == 0) continue;
        for (auto r : Each(fr.IDSET))
            RateConstant(w, f, n.constant, sw, nullptr,
                         ActivationArrays{.k = f.k.K_ID, .k0 = fr.K0_ID, .ae = fr.AE_ID, .av = fr.AV_ID, .tr = fr.TR_ID}, gel, r, i);
    }
}

// The co-initiation that consumes the co-initiator `i`, over the code set and the monomers of
// co-initiation.
template <class Scheme, class Element>
auto CoInitiatorConsumption(const FreeRadicalKinetics<Scheme>& f, const Element& i) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        fr.SISET, [&fr](auto...) { return Each(CoInitiationLaw<Scheme>::Monomers(fr)); },
        [&f, i](auto r, auto m) { return CoInitiationTerm(f, r, m, i); });
}

struct CoInitiatorNames {
    ArrheniusNames constant;  // the co-initiation constants
    const char* hidden;       // the zero rate of a hidden co-initiation
    const char* rate;         // the rate while the exponents sum above the threshold
    const char* belowMin;     // the zero rate otherwise
    const char* none;         // the zero rate without co-initiation
};

// Per co-initiator its co-initiation constants and its rate. `aboveMin(i)` tells whether the
// exponents of the co-initiator's concentration sum above the threshold.
template <class Scheme, class Gel, class AboveMin>
void CoInitiatorRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, ReactionSwitch sw, const CoInitiatorNames& n, Gel& gel,
                      AboveMin aboveMin) {
    using namespace expr;
    using law = CoInitiationLaw<Scheme>;
    Scheme& fr = f.fr;
    EQL_STRINGSET& monomers = law::Monomers(fr);
    for (auto i : Each(fr.CINISET)) {
        if (Size(fr.SISET.Contents()) == 0) {
            w.Equation(n.none, f.x.RATES(i));
            continue;
        }
        const ActivationArrays arrays{.k = f.k.K_SI, .k0 = fr.K0_SI, .ae = fr.AE_SI, .av = fr.AV_SI, .tr = fr.TR_SI};
        if (sw == ReactionSwitch::Hidden) {
            for (auto r : Each(fr.SISET))
                for (auto m : Each(monomers)) RateConstant(w, f, n.constant, sw, law::kScale, arrays, gel, r, m, i);
            w.Equation(n.hidden, f.x.RATES(i));
            continue;
        }
        for (auto m : Each(monomers))
            for (auto r : Each(fr.SISET)) RateConstant(w, f, n.constant, sw, law::kScale, arrays, gel, r, m, i);
        if (!aboveMin(i)) {
            w.Equation(n.belowMin, f.x.RATES(i));
            continue;
        }
        w.Equation(n.rate, 10000.0 * f.x.RATES(i), -10000.0 * CoInitiatorConsumption(f, i));
    }
}

struct CoInitiatorFirstNames {
    const char* rate;         // the rate while the exponents sum above the threshold
    const char* belowMin;     // the zero rate otherwise
    ArrheniusNames constant;  // then the co-initiation constants
};

// The same with the rate first: per co-initiator its rate, whatever the switch, then its co-initiation
// constants over the code set and the monomers of co-initiation.
template <class Scheme, class Gel, class AboveMin>
void CoInitiatorRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, ReactionSwitch sw, const CoInitiatorFirstNames& n, Gel& gel,
                      AboveMin aboveMin) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto i : Each(fr.CINISET)) {
        if (aboveMin(i))
            w.Equation(n.rate, 10000.0 * f.x.RATES(i), -10000.0 * CoInitiatorConsumption(f, i));
        else
            w.Equation(n.belowMin, f.x.RATES(i));
        for (auto r : Each(fr.SISET))
            for (auto m : Each(CoInitiationLaw<Scheme>::Monomers(fr)))
                RateConstant(w, f, n.constant, sw, CoInitiationLaw<Scheme>::kScale,
                             ActivationArrays{.k = f.k.K_SI, .k0 = fr.K0_SI, .ae = fr.AE_SI, .av = fr.AV_SI, .tr = fr.TR_SI}, gel, r, m, i);
    }
}

// The constants of a reaction type over its code set and two further keys, the outer loop over
// `second` and the inner over `third`.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel>
void PairConstants(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& codes, EQL_STRINGSET& second, EQL_STRINGSET& third,
                   const ArrheniusNames& n, ReactionSwitch sw, const ArrheniusScale* scale, const ActivationArrays<K, K0, AE, AV, TR>& a,
                   Gel& gel) {
    for (auto r : expr::Each(codes))
        for (auto m : expr::Each(second))
            for (auto p : expr::Each(third)) RateConstant(w, f, n, sw, scale, a, gel, r, m, p);
}

// The constants of a reaction type over its code set and the monomers.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel>
void MonomerConstants(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& codes, const ArrheniusNames& n, ReactionSwitch sw,
                      const ArrheniusScale* scale, const ActivationArrays<K, K0, AE, AV, TR>& a, Gel& gel) {
    for (auto r : expr::Each(codes))
        for (auto m : expr::Each(f.fr.MONSET)) RateConstant(w, f, n, sw, scale, a, gel, r, m);
}

struct PartnerNames {
    ArrheniusNames constant;  // the constants of the reaction with the partner
    const char* hidden;       // the zero rate of a hidden reaction
    const char* rate;         // the co-reactant's rate
    const char* none;         // the zero rate while the scheme lacks the reaction
};

// The consumption of the co-reactant `x` (an agent, inhibitor or solvent) by the live radicals of every
// active segment, over the code set `codes` with the rate constants `k`.
template <class Scheme, class K, class Element>
auto ReactantConsumption(const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& codes, K& k, const Element& x) {
    using namespace expr;
    Scheme& fr = f.fr;
    return Sigma(
        codes, [&fr](auto...) { return Each(fr.MONSET); }, [&f, &k, x](auto r, auto m) { return (k(r, m, x) * f.CONC(x)) * f.MU0(m); });
}

// Per partner (an agent, inhibitor or solvent of `partners`) the constants of its reaction with the
// radicals over `codes` and the monomers, then its rate, minus the reaction with the live radicals of
// every active segment, the residual scaled by `residual`.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel>
void PartnerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& reactants, EQL_STRINGSET& codes, ReactionSwitch sw,
                  const PartnerNames& n, const ArrheniusScale& scale, const ActivationArrays<K, K0, AE, AV, TR>& a, Gel& gel,
                  double residual) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto x : Each(reactants)) {
        if (Size(codes.Contents()) == 0) {
            w.Equation(n.none, f.x.RATES(x));
            continue;
        }
        if (sw == ReactionSwitch::Hidden) {
            for (auto r : Each(codes))
                for (auto m : Each(fr.MONSET)) RateConstant(w, f, n.constant, sw, &scale, a, gel, r, m, x);
            w.Equation(n.hidden, f.x.RATES(x));
            continue;
        }
        for (auto m : Each(fr.MONSET))
            for (auto r : Each(codes)) RateConstant(w, f, n.constant, sw, &scale, a, gel, r, m, x);
        w.Equation(n.rate, residual * f.x.RATES(x), -residual * ReactantConsumption(f, codes, a.k, x));
    }
}

struct PartnerFirstNames {
    const char* rate;         // the co-reactant's rate
    ArrheniusNames constant;  // then the constants of its reaction
};

// The same with the rate first: per co-reactant its rate, whatever the switch, then the constants of
// its reaction over `codes` and the monomers.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel>
void PartnerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& reactants, EQL_STRINGSET& codes, ReactionSwitch sw,
                  const PartnerFirstNames& n, const ArrheniusScale& scale, const ActivationArrays<K, K0, AE, AV, TR>& a, Gel& gel,
                  double residual) {
    using namespace expr;
    for (auto x : Each(reactants)) {
        w.Equation(n.rate, residual * f.x.RATES(x), -residual * ReactantConsumption(f, codes, a.k, x));
        for (auto r : Each(codes))
            for (auto m : Each(f.fr.MONSET)) RateConstant(w, f, n.constant, sw, &scale, a, gel, r, m, x);
    }
}

// Per monomer its rate: minus the co-initiation it takes part in, the chain initiation by the
// primary radicals, and its propagation and transfer on the live radicals of every active segment.
template <class Scheme>
void MonomerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const char* name) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto m : Each(fr.MONSET))
        w.Equation(name, (CoInitiationOf(f, m) + ChainInitiationOf(f, m)) +
                             (f.x.RATES(m) + (OntoMonomer(f, f.k.K_CP, fr.CPSET, m) + OntoMonomer(f, f.k.K_CTM, fr.CTMSET, m))));
}

// The names of groups 1 to 17 of a mechanism, by the quantity or the reaction type each group gives,
// and the residual scale of the agents', inhibitors' and solvents' rates. The co-initiators' and the
// agents' and solvents' rates come before their constants or after them, by the names' type
// (CoInitiatorNames or CoInitiatorFirstNames, PartnerNames or PartnerFirstNames).
template <class CoInitiator, class Partner>
struct SpeciesGroupNames {
    const char* concentrations;       // group 1
    const char* inert;                // group 2, the zero rates of the components no reaction consumes
    InitiatorNames id;                // group 3, initiator decomposition
    CoInitiator si;                   // group 4, co-initiation
    ArrheniusNames ci, cp, ctm;       // groups 5 to 7, chain initiation, propagation, transfer to monomer
    Partner cta;                      // group 8, chain transfer to agent
    PartnerNames cx;                  // group 9, inhibition
    ArrheniusNames tc, td, idc, ctp;  // groups 10 to 13, the terminations, catalysed initiation, transfer to polymer
    Partner cts;                      // group 14, chain transfer to solvent
    ArrheniusNames bs, scb;           // groups 15 and 16, beta scission, short-chain branching
    const char* monomers;             // group 17, the monomers' rates
    double partnerResidual;           // the scale of the agents', inhibitors' and solvents' rate residuals
};

// Groups 1 to 17 over the mechanism's `components` and polymer components `polymer`, under the
// switches `s`, with the names `n`. `g` holds the gel-effect factor of each reaction type but
// inhibition and beta scission, which have none (g.id, g.si, g.ci, g.cp, g.ctm, g.cta, g.tc, g.td,
// g.idc, g.ctp, g.cts, g.scb); `aboveMin(i)` tells whether the co-initiation of co-initiator i has
// its rate.
template <class Scheme, class CoInitiator, class Partner, class Gels, class AboveMin>
void SpeciesRateGroups(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, EQL_STRINGSET& polymer,
                       const FreeRadicalSwitches& s, const SpeciesGroupNames<CoInitiator, Partner>& n, Gels& g, AboveMin aboveMin) {
    Scheme& fr = f.fr;
    const FreeRadicalRateConstants& k = f.k;
    NoGelFactor none;
    w.Group(1);
    Concentrations(w, f, components, n.concentrations);
    w.Group(2);
    InertRates(w, f, components, polymer, n.inert);
    w.Group(3);  // initiator decomposition
    InitiatorRates(w, f, s.id, n.id, g.id);
    w.Group(4);  // co-initiation
    CoInitiatorRates(w, f, s.si, n.si, g.si, aboveMin);
    w.Group(5);  // chain initiation
    MonomerConstants(w, f, fr.CISET, n.ci, s.ci, &kInitiationScale,
                     ActivationArrays{.k = k.K_CI, .k0 = fr.K0_CI, .ae = fr.AE_CI, .av = fr.AV_CI, .tr = fr.TR_CI}, g.ci);
    w.Group(6);  // propagation
    PairConstants(w, f, fr.CPSET, fr.MONSET, fr.MONSET, n.cp, s.cp, &kInitiationScale,
                  ActivationArrays{.k = k.K_CP, .k0 = fr.K0_CP, .ae = fr.AE_CP, .av = fr.AV_CP, .tr = fr.TR_CP}, g.cp);
    w.Group(7);  // chain transfer to monomer
    PairConstants(w, f, fr.CTMSET, fr.MONSET, fr.MONSET, n.ctm, s.ctm, &kTransferScale,
                  ActivationArrays{.k = k.K_CTM, .k0 = fr.K0_CTM, .ae = fr.AE_CTM, .av = fr.AV_CTM, .tr = fr.TR_CTM}, g.ctm);
    w.Group(8);  // chain transfer to agent
    PartnerRates(w, f, fr.AGSET, fr.CTASET, s.cta, n.cta, kTransferScale,
                 ActivationArrays{.k = k.K_CTA, .k0 = fr.K0_CTA, .ae = fr.AE_CTA, .av = fr.AV_CTA, .tr = fr.TR_CTA}, g.cta,
                 n.partnerResidual);
    w.Group(9);  // inhibition, under the switch "INHIBITION"
    PartnerRates(w, f, fr.INHSET, fr.CXSET, s.cx, n.cx, kTransferScale,
                 ActivationArrays{.k = k.K_CX, .k0 = fr.K0_CX, .ae = fr.AE_CX, .av = fr.AV_CX, .tr = fr.TR_CX}, none, n.partnerResidual);
    w.Group(10);  // termination by combination
    PairConstants(w, f, fr.TCSET, fr.MONSET, fr.MONSET, n.tc, s.tc, &kTerminationScale,
                  ActivationArrays{.k = k.K_TC, .k0 = fr.K0_TC, .ae = fr.AE_TC, .av = fr.AV_TC, .tr = fr.TR_TC}, g.tc);
    w.Group(11);  // termination by disproportionation
    PairConstants(w, f, fr.TDSET, fr.MONSET, fr.MONSET, n.td, s.td, &kTerminationScale,
                  ActivationArrays{.k = k.K_TD, .k0 = fr.K0_TD, .ae = fr.AE_TD, .av = fr.AV_TD, .tr = fr.TR_TD}, g.td);
    w.Group(12);  // catalysed initiation
    PairConstants(w, f, fr.IDCSET, fr.INISET, fr.CATSET, n.idc, s.idc, nullptr,
                  ActivationArrays{.k = k.K_IDC, .k0 = fr.K0_IDC, .ae = fr.AE_IDC, .av = fr.AV_IDC, .tr = fr.TR_IDC}, g.idc);
    w.Group(13);  // chain transfer to polymer
    PairConstants(w, f, fr.CTPSET, fr.MONSET, fr.MONSET, n.ctp, s.ctp, &kTransferScale,
                  ActivationArrays{.k = k.K_CTP, .k0 = fr.K0_CTP, .ae = fr.AE_CTP, .av = fr.AV_CTP, .tr = fr.TR_CTP}, g.ctp);
    w.Group(14);  // chain transfer to solvent
    PartnerRates(w, f, fr.SOLSET, fr.CTSSET, s.cts, n.cts, kTransferScale,
                 ActivationArrays{.k = k.K_CTS, .k0 = fr.K0_CTS, .ae = fr.AE_CTS, .av = fr.AV_CTS, .tr = fr.TR_CTS}, g.cts,
                 n.partnerResidual);
    w.Group(15);  // beta scission
    MonomerConstants(w, f, fr.BSSET, n.bs, s.bs, &kInitiationScale,
                     ActivationArrays{.k = k.K_BS, .k0 = fr.K0_BS, .ae = fr.AE_BS, .av = fr.AV_BS, .tr = fr.TR_BS}, none);
    w.Group(16);  // short-chain branching
    PairConstants(w, f, fr.SCBSET, fr.MONSET, fr.MONSET, n.scb, s.scb, &kInitiationScale,
                  ActivationArrays{.k = k.K_SCB, .k0 = fr.K0_SCB, .ae = fr.AE_SCB, .av = fr.AV_SCB, .tr = fr.TR_SCB}, g.scb);
    w.Group(17);
    MonomerRates(w, f, n.monomers);
}

}  // namespace kestrel::polymer
