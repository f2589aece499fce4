// The rate constant of a polymerisation reaction per hour from its Arrhenius parameters, as the
// polymer kinetics write it (models/polymer/zieglernatta4_equations.cpp):
//
//   S K = 3600 S K0 exp(-(AE / RGAS) (1 / TK - 1 / TR))
//
// with the activation energy AE over the gas constant RGAS (8.31439e-06 in the kinetics' units), the
// absolute temperature TK and the absolute reference temperature TR; 3600 turns the per-second
// factor K0 into a rate per hour, and S scales the residual without moving its solution (S = 1 is
// written without a factor, 3600 as an integer; any other S with the product 3600 S as one real). A
// reaction type hidden in the scheme keeps its rate constant at zero instead, one equation per
// element of the same loops.
#pragma once

#include <type_traits>

#include "frame/expr/walk.h"
#include "models/polymer/parts/rate_parameters.h"

namespace kestrel::polymer {

struct ArrheniusNames {
    const char* zero;  // the hidden form, K = 0
    const char* law;   // the Arrhenius law
};

// The arrays of one reaction type, all over the same keys: the model's rate constants and the
// scheme's pre-exponential factors, activation energies and reference temperatures.
template <class K, class K0, class AE, class TR>
struct ArrheniusArrays {
    K& k;
    K0& k0;
    AE& ae;
    TR& tr;
};

// The equation of the rate constant at `keys`: zero when `hidden`, the law scaled by `scale`
// otherwise, with the gas constant `rgas` and the absolute temperature `tk`.
template <class K, class K0, class AE, class TR, class... Keys>
void ArrheniusRate(expr::Walk& w, const ArrheniusNames& n, bool hidden, double scale, const ArrheniusArrays<K, K0, AE, TR>& a,
                   EQL_VarParam& rgas, EQL_VarParam& tk, const Keys&... keys) {
    auto& k = a.k(keys...);
    if (hidden) {
        w.Equation(n.zero, k);
        return;
    }
    using expr::operator-;
    using expr::operator*;
    using expr::operator/;
    const auto law = a.k0(keys...) * expr::Exp(-((a.ae(keys...) / rgas) * (1 / tk - 1 / a.tr(keys...))));
    if (scale == 1.0)
        w.Equation(n.law, k, 3600 * law);
    else
        w.Equation(n.law, scale * k, (3600.0 * scale) * law);
}

// The free-radical mechanisms (models/polymer/frmech_equations.cpp, through parts/free_radical_rates.h)
// write the law with an activation volume AV at the pressure P and, for most reaction types, times
// the type's gel-effect factor GF:
//
//   S K = C (K0 exp(-((AE + 0.0001 P AV) / RGAS) (1 / TK - 1 / TR)) GF)
//
// with the pair of reals S and C = 3600 S of the type's class, or, without a scale, K on the left and
// the integer 3600 as C. GF is one factor per reaction type, or one chosen per element (GelFactorAt). The reference temperature is read through ReferenceTemperature.
struct ArrheniusScale {
    double residual;  // S
    double law;       // C, 3600 S
};

template <class K, class K0, class AE, class AV, class TR>
struct ActivationArrays {
    K& k;
    K0& k0;
    AE& ae;
    AV& av;
    TR& tr;
};

// The law without a gel-effect factor.
struct NoGelFactor {};

// The gel-effect factor of the element at `keys`: `gel` itself, one factor for every element of a
// reaction type, or `gel(keys...)` where the factor is chosen per element.
template <class Gel, class... Keys>
auto& GelFactorAt(Gel& gel, const Keys&... keys) {
    if constexpr (std::is_invocable_v<Gel&, const Keys&...>)
        return gel(keys...);
    else
        return gel;
}

template <class K, class K0, class AE, class AV, class TR, class Gel, class... Keys>
void ActivationRate(expr::Walk& w, const ArrheniusNames& n, bool hidden, const ArrheniusScale* scale,
                    const ActivationArrays<K, K0, AE, AV, TR>& a, EQL_VarParam& rgas, EQL_VarParam& tk, EQL_VarParam& p, Gel& gel,
                    const Keys&... keys) {
    auto& k = a.k(keys...);
    if (hidden) {
        w.Equation(n.zero, k);
        return;
    }
    using expr::operator+;
    using expr::operator-;
    using expr::operator*;
    using expr::operator/;
    auto& tr = a.tr(keys...);
    ReferenceTemperature(tr);
    const auto law = a.k0(keys...) * expr::Exp(-(((a.ae(keys...) + 0.0001 * (p * a.av(keys...))) / rgas) * (1 / tk - 1 / tr)));
    const auto emit = [&](const auto& rate) {
        if (scale)
            w.Equation(n.law, scale->residual * k, scale->law * rate);
        else
            w.Equation(n.law, k, 3600 * rate);
    };
    if constexpr (std::is_same_v<Gel, NoGelFactor>)
        emit(law);
    else
        emit(law * GelFactorAt(gel, keys...));
}

}  // namespace kestrel::polymer
