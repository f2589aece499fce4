// The blocks of the second free-radical mechanism's walk, each in a source of its own and each writing
// its own groups (w.Group(k) before its sites); every block reads the options only through the
// reading made once at the start of the walk, and the structure through the reference dereferenced
// there.
#pragma once

#include "frame/expr/walk.h"
#include "models/polymer/frmech2.h"
#include "models/polymer/parts/free_radical_rates.h"

namespace kestrel::polymer {

using NumberedGelMechanism = EQL_FRMECH2;
using NumberedGelKinetics = FreeRadicalKinetics<EQL_FRGLOBAL2>;

// Groups 1 to 17: the concentrations, the zero rates of the components no reaction consumes, the
// rate constants of the reaction types with the consumption rates of the components, and the monomers'
// rates (frmech2_equations.cpp).
void NumberedGelRates(expr::Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o);

// Groups 18 to 22: the polymer's mass rate, the mass rate of the other consumed components, the polymer
// components' rates, the primary radicals and the chain-stopping frequency
// (frmech2_polymer_equations.cpp).
void NumberedGelRadicals(expr::Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o);

// Groups 23 to 34: the dead polymer's moments and segment fractions, the live moments, the attribute
// rates, the components' mass rates and the distribution ratios (frmech2_moments_equations.cpp).
void NumberedGelMoments(expr::Walk& w, NumberedGelMechanism& m, EQL_FRGLOBAL2& fr, const FreeRadicalOptions& o);

// The gel factor GF(g) whose number g the element `selector` of one of the scheme's "GEL_" arrays
// holds, read within the indices of GF, 0 to the scheme's "NGEL".
EQL_FRACTION& NumberedGelFactor(EQL_NUMBEREDGELFACTORS_FRMECH2& gf, EQL_FRGLOBAL2& fr, const EQL_VarParamProp& selector);

// The gel factors of the elements of a rate-parameter array, each numbered by its element of
// `selectors` (one of the scheme's "GEL_" arrays), as the fragments take a factor chosen per element.
template <class Selectors>
struct NumberedGel {
    EQL_NUMBEREDGELFACTORS_FRMECH2& gf;
    EQL_FRGLOBAL2& fr;
    Selectors& selectors;
    template <class... Keys>
    EQL_FRACTION& operator()(const Keys&... keys) const {
        return NumberedGelFactor(gf, fr, selectors(keys...));
    }
};
template <class Selectors>
NumberedGel<Selectors> NumberedGelFactors(EQL_NUMBEREDGELFACTORS_FRMECH2& gf, EQL_FRGLOBAL2& fr, Selectors& selectors) {
    return {.gf = gf, .fr = fr, .selectors = selectors};
}

}  // namespace kestrel::polymer
