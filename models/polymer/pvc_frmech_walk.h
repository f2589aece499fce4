// The blocks of the PVC free-radical mechanism's walk, each in a source of its own and each writing its
// own groups (w.Group(k) before its sites); every block reads the options only through the reading
// made once at the start of the walk, and the scheme through the views made there.
#pragma once

#include <utility>

#include "frame/expr/walk.h"
#include "models/polymer/parts/free_radical_polymer.h"
#include "models/polymer/pvc_frmech.h"

namespace kestrel::polymer {

// The shared fragments read this mechanism's state and constants through its own views; its offsets
// are the constant 1e-05 before the quantity, on the whole square of the root of the radicals' total.
template <>
struct FreeRadicalViews<PvcScheme> {
    using Externals = PvcState;
    using Constants = PvcConstants;
    template <class F, class X>
    static auto Offset(const F&, X&& x) {
        using expr::operator+;
        return 1.0e-5 + std::forward<X>(x);
    }
    template <class F, class X>
    static auto LeadingOffset(const F& f, X&& x) {
        return Offset(f, std::forward<X>(x));
    }
    template <class F, class S, class P>
    static auto Discriminant(const F&, S&& squared, P&& product) {
        using expr::operator+;
        return 1.0e-5 + (std::forward<S>(squared) + std::forward<P>(product));
    }
};

// Special initiation acts on every monomer, with one exponent each for the co-initiator, the monomer
// and the radiation ("A_SI", "B_SI", "C_SI"), each base offset by 1e-05; its rate constants are
// scaled by 1e6 in their residuals.
inline constexpr ArrheniusScale kPvcSpecialScale{1.0e6, 3.6e9};
template <>
struct CoInitiationLaw<PvcScheme> {
    static constexpr const ArrheniusScale* kScale = &kPvcSpecialScale;
    static EQL_STRINGSET& Monomers(PvcScheme& fr) { return fr.MONSET; }
    template <class F, class R, class N, class C>
    static auto Term(const F& f, const R& r, const N& n, const C& c) {
        using namespace expr;
        PvcScheme& fr = f.fr;
        return (f.k.K_SI(r, n, c) * Pow(1.0e-5 + f.CONC(c), fr.A_SI)) *
               (Pow(1.0e-5 + f.CONC(n), fr.B_SI) * Pow(1.0e-5 + fr.HNU_SI, fr.C_SI));
    }
};

using PvcKinetics = FreeRadicalKinetics<PvcScheme>;

// Groups 1 to 17: the concentrations, the zero rates of the components no reaction consumes, the rate
// constants of the reaction types with the consumption rates of the species, and the monomers' rates
// (pvc_frmech_equations.cpp).
void ConsumptionRates(expr::Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o);

// Groups 18 to 23: the polymer's mass rate, the mass rate of the other consumed species, the polymer
// components' rates, the primary radicals, the chain-stopping frequency and, while chains transfer to
// polymer, the dead-polymer moments and segment fractions (pvc_frmech_polymer_equations.cpp).
void PolymerRates(expr::Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o);

// Groups 24 to 33: the live moments, the attribute rates and, while "DISTRIBUTION" is "On", the
// distribution parameters (pvc_frmech_polymer_equations.cpp).
void LiveMoments(expr::Walk& w, EQL_PVC_FRMECH& m, const PvcKinetics& f, const PvcMechanismOptions& o);

}  // namespace kestrel::polymer
