// The blocks of the free-radical mechanism's walk, each in a source of its own and each writing its own
// groups (w.Group(k) before its sites); every block reads the options only through the reading made
// once at the start of the walk, and the structure through the reference dereferenced there.
#pragma once

#include "frame/expr/walk.h"
#include "models/polymer/frmech.h"

namespace kestrel::polymer {

using FreeRadicalMechanism = EQL_FRMECH;

// Groups 1 to 17: the concentrations, the zero rates of the components no reaction consumes, the
// rate constants of the reaction types and the consumption rates of the species
// (frmech_equations.cpp).
void ConsumptionRates(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Groups 18 to 20: the polymer's mass rate, the mass rate of the other consumed species and the
// polymer components' rates.
void PolymerRates(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Groups 21 and 22: the primary radicals and the chain-stopping frequency.
void PrimaryRadicals(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Group 23: the dead-polymer moments and the segment fractions.
void DeadMoments(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Groups 24 to 26: the zeroth, first and second live moments.
void LiveMoments(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Groups 27 to 32: the rates of the polymer attributes.
void AttributeRates(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

// Groups 33 and 34: the components' mass rates and the distribution ratios.
void MassRates(expr::Walk& w, FreeRadicalMechanism& m, EQL_FRGLOBAL& fr, const FreeRadicalOptions& o);

}  // namespace kestrel::polymer
