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

#include "frame/expr/walk.h"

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

}  // namespace kestrel::polymer
