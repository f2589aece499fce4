// The first blocks of the free-radical moment mechanisms (models/polymer/frmech_equations.cpp): the
// concentrations, the zero rates of the components no reaction consumes, the rate constants of the
// reaction types and the consumption rates of the initiators, co-initiators, agents, inhibitors,
// solvents and monomers. Each takes its equation names as named fields, the residual scale of its
// rate constants and their gel-effect factor as arguments; the mechanism writes the group before
// each call.
//
// A rate constant is the Arrhenius law with the activation volume (parts/arrhenius_rate.h), or 0 for a
// reaction type the scheme marks "Hide". A consumption rate is minus the sum of the rates of the
// reactions that consume the species, from the rate constants, the concentrations and the live
// radicals MU0 by active segment; it is 0 while the reaction type is out of the scheme or hidden.
#pragma once

#include "frame/expr/walk.h"
#include "models/polymer/parts/arrhenius_rate.h"
#include "models/polymer/parts/free_radical_mechanism.h"

namespace kestrel::polymer {

using ConcentrationArray = EQL_ARRAY_S<EQL_CONC_MOLE, EQL_CONC_MOLE>;
using MonomerArray = EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>;

// The views of the externals and constants that the blocks read by the names of the first version's
// (parts/free_radical_mechanism.h), by the scheme the mechanism reads: a mechanism whose table has
// other blocks gives views of its own for its scheme (models/polymer/pvc_frmech_walk.h).
template <class Scheme>
struct FreeRadicalViews {
    using Externals = FreeRadicalExternals;
    using Constants = FreeRadicalConstants;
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
        return {fr, Externals::Of(m), Constants::Of(m), FreeRadicalRateConstants::Of(m), m.CONC, m.MU0, m.CONR};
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

// The concentration of each component from its mole fraction and the liquid's molar density.
template <class Scheme>
void Concentrations(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& components, const char* name) {
    using expr::operator*;
    for (auto i : expr::Each(components)) w.Equation(name, f.CONC(i), f.x.X(i) * f.x.RHOL);
}

// The zero rate of each component outside the consumed species of the scheme and the polymer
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
            RateConstant(w, f, n.constant, sw, nullptr, ActivationArrays{f.k.K_ID, fr.K0_ID, fr.AE_ID, fr.AV_ID, fr.TR_ID}, gel, r, i);
    }
}

struct CoInitiatorNames {
    ArrheniusNames constant;  // the special-initiation constants
    const char* hidden;       // the zero rate of a hidden special initiation
    const char* rate;         // the rate while the exponents sum above the threshold
    const char* belowMin;     // the zero rate otherwise
    const char* none;         // the zero rate without special initiation
};

// The special initiation of a mechanism: the monomers it acts on, the residual scale of its rate
// constants (none: K on the left, 3600 on the right), and its rate item(r, m, i) of reaction r on the
// monomer m with the co-initiator i, which both the co-initiator's and the monomer's rates sum.
template <class Item>
struct SpecialInitiation {
    EQL_STRINGSET& monomers;
    const ArrheniusScale* scale;
    Item item;
};

// The first version's: over the scheme's monomers of special initiation, without a scale, each
// concentration and the radiation offset by EPS and raised to the exponent of the monomer.
template <class Scheme>
auto SchemeSpecialInitiation(const FreeRadicalKinetics<Scheme>& f) {
    using namespace expr;
    const auto item = [&f](auto r, auto m, auto i) {
        return (f.k.K_SI(r, m, i) * Pow(f.CONC(i) + f.c.EPS, f.fr.A_SI(m))) *
               (Pow(f.CONC(m) + f.c.EPS, f.fr.B_SI(m)) * Pow(f.fr.HNU_SI + f.c.EPS, f.fr.C_SI(m)));
    };
    return SpecialInitiation<decltype(item)>{f.fr.MONSISET, nullptr, item};
}

// Per co-initiator its special-initiation constants and its rate. `aboveMin(i)` tells whether the
// exponents of the co-initiator's concentration sum above the threshold.
template <class Scheme, class Gel, class AboveMin, class Item>
void CoInitiatorRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, ReactionSwitch sw, const CoInitiatorNames& n, Gel& gel,
                      AboveMin aboveMin, const SpecialInitiation<Item>& si) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto i : Each(fr.CINISET)) {
        if (Size(fr.SISET.Contents()) == 0) {
            w.Equation(n.none, f.x.RATES(i));
            continue;
        }
        const ActivationArrays arrays{f.k.K_SI, fr.K0_SI, fr.AE_SI, fr.AV_SI, fr.TR_SI};
        if (sw == ReactionSwitch::Hidden) {
            for (auto r : Each(fr.SISET))
                for (auto m : Each(si.monomers)) RateConstant(w, f, n.constant, sw, si.scale, arrays, gel, r, m, i);
            w.Equation(n.hidden, f.x.RATES(i));
            continue;
        }
        for (auto m : Each(si.monomers))
            for (auto r : Each(fr.SISET)) RateConstant(w, f, n.constant, sw, si.scale, arrays, gel, r, m, i);
        if (!aboveMin(i)) {
            w.Equation(n.belowMin, f.x.RATES(i));
            continue;
        }
        w.Equation(
            n.rate, 10000.0 * f.x.RATES(i),
            -10000.0 * Sigma(
                           fr.SISET, [&si](auto...) { return Each(si.monomers); }, [&si, i](auto r, auto m) { return si.item(r, m, i); }));
    }
}

// The same with the first version's special initiation.
template <class Scheme, class Gel, class AboveMin>
void CoInitiatorRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, ReactionSwitch sw, const CoInitiatorNames& n, Gel& gel,
                      AboveMin aboveMin) {
    CoInitiatorRates(w, f, sw, n, gel, aboveMin, SchemeSpecialInitiation(f));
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
    const char* rate;         // the partner's rate
    const char* none;         // the zero rate while the scheme lacks the reaction
};

// Per partner (an agent, inhibitor or solvent of `partners`) the constants of its reaction with the
// radicals over `codes` and the monomers, then its rate, minus the reaction with the live radicals of
// every active segment.
template <class Scheme, class K, class K0, class AE, class AV, class TR, class Gel>
void PartnerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, EQL_STRINGSET& partners, EQL_STRINGSET& codes, ReactionSwitch sw,
                  const PartnerNames& n, const ArrheniusScale& scale, const ActivationArrays<K, K0, AE, AV, TR>& a, Gel& gel) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto x : Each(partners)) {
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
        w.Equation(n.rate, 1.0e8 * f.x.RATES(x),
                   -1.0e8 * Sigma(
                                codes, [&fr](auto...) { return Each(fr.MONSET); },
                                [&f, &a, x](auto r, auto m) { return (a.k(r, m, x) * f.CONC(x)) * f.MU0(m); }));
    }
}

// Per monomer its rate: minus the special initiation it takes part in, the chain initiation by the
// primary radicals, and its propagation and transfer on the live radicals of every active segment.
template <class Scheme, class Item>
void MonomerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const char* name, const SpecialInitiation<Item>& si) {
    using namespace expr;
    Scheme& fr = f.fr;
    for (auto m : Each(fr.MONSET)) {
        EQL_StrSetValue special(nullptr);
        special += m;
        special *= si.monomers.Contents();
        const auto initiation = Sigma(
            fr.SISET, [&fr](auto...) { return Each(fr.CINISET); }, [&special](auto...) { return Strings(special); },
            [&si](auto r, auto c, auto n) { return si.item(r, n, c); });
        const auto ci = Sigma(fr.CISET, [&f, m](auto r) { return (f.k.K_CI(r, m) * f.CONR) * f.CONC(m); });
        const auto onRadicals = [&f, &fr, m](auto& k, EQL_STRINGSET& codes) {
            return Sigma(
                codes, [&fr](auto...) { return Each(fr.MONSET); },
                [&f, &k, m](auto r, auto n) { return (k(r, n, m) * f.CONC(m)) * f.MU0(n); });
        };
        w.Equation(name, (initiation + ci) + (f.x.RATES(m) + (onRadicals(f.k.K_CP, fr.CPSET) + onRadicals(f.k.K_CTM, fr.CTMSET))));
    }
}

// The same with the first version's special initiation.
template <class Scheme>
void MonomerRates(expr::Walk& w, const FreeRadicalKinetics<Scheme>& f, const char* name) {
    MonomerRates(w, f, name, SchemeSpecialInitiation(f));
}

}  // namespace kestrel::polymer
