// The blocks of the PVC free-radical mechanism's walk, each in a source of its own and each writing its
// own groups (w.Group(k) before its sites); every block reads the options only through the reading
// made once at the start of the walk, and the scheme through the views made there.
#pragma once

#include "frame/expr/walk.h"
#include "models/polymer/parts/free_radical_rates.h"
#include "models/polymer/pvc_frmech.h"

namespace kestrel::polymer {

// The shared fragments read this mechanism's state and constants through its own views.
template <>
struct FreeRadicalViews<PvcScheme> {
    using Externals = PvcState;
    using Constants = PvcConstants;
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

}  // namespace kestrel::polymer
