// The blocks of the suspension PVC reactor's walk over its 292 block positions, each block in a
// source of its own (pvc_<block>_equations.cpp) and each writing its own groups (w.Group(k) before
// its sites); every block reads the options only through the reading made once at the start of the
// walk (pvc_options.h). Positions 1 to 113 (groups 1 to 83) hold in both roads; group 84 is the one
// test on "INIT_MODE": positions 114 to 165 while initialising, positions 166 to 292 otherwise.
#pragma once

#include "frame/expr/walk.h"
#include "models/pvc_reactor/pvc.h"
#include "models/pvc_reactor/pvc_options.h"

namespace kestrel::pvc {

// Positions 1 to 9, groups 1 to 3: the placeholder equation, the molar densities of the dry polymer,
// the monomer liquid and the swollen polymer phase, by correlation or by property procedure, and the
// polymer's volume fraction in its phase (pvc_densities_equations.cpp).
void Densities(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

// Positions 10 to 70, groups 4 to 64: the monomer-phase kinetics holder's data tied to the
// polymer-phase holder's, the termination constant and the polymer-phase mass fraction
// (pvc_kinetics_equations.cpp).
void KineticsLinks(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

// Positions 71 to 95, groups 65 to 81: the coolant composition, the molecular weights, the charge,
// the total holdup, the slurry's volume fraction and outlet state, the vessel, the level, the vapour
// pressures, the interaction parameter, the initiators' constants and k-values, and the critical
// volume fraction (pvc_geometry_equations.cpp).
void PropertiesAndGeometry(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

// Positions 96 to 113, groups 82 and 83: the links to each side reaction's configuration and rate
// models, and the side reactions' component rates (pvc_side_reactions_equations.cpp).
void SideReactionLinks(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

// The names of the charge-basis pair, which both roads of group 84 open with.
struct ChargeBasisNames {
    const char* holdups;      // "CHARGESPEC" "Holdups": the total charge the sum of the component charges
    const char* composition;  // otherwise: the charge's mass fractions sum to one
};
// The charge basis of either road (pvc_charge_equations.cpp).
void ChargeBasis(expr::Walk& w, EQL_PVC& m, const PvcOptions& o, const ChargeBasisNames& n);

// Group 84 while initialising.
// Positions 114 to 159: the initial charge, its three-phase flash and what follows from it
// (pvc_charge_equations.cpp).
void InitialCharge(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 160 to 165: the partition and Flory-Huggins equilibrium of the polymer phase
// (pvc_equilibrium_equations.cpp).
void PhaseEquilibrium(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

// Group 84 otherwise.
// Positions 166 to 198: the charge basis, the material balances, the volumes and the vent
// (pvc_balances_equations.cpp).
void Balances(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 199 to 215: the energy balance and the heating and cooling modes
// (pvc_energy_equations.cpp).
void Energy(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 216 to 230: the reactor-side heat-transfer coefficient (pvc_reactor_side_equations.cpp).
void ReactorSide(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 231 to 253: the jacket-side heat transfer and the jacket holdup
// (pvc_jacket_equations.cpp).
void Jacket(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 254 to 269: the polymer attribute balances and the reaction rates
// (pvc_attributes_equations.cpp).
void Attributes(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 270 to 279: the instantaneous composition, the distribution and the conversion
// (pvc_distribution_equations.cpp).
void Distribution(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);
// Positions 280 to 292: the polymer's molecular-weight averages and attributes
// (pvc_averages_equations.cpp).
void Averages(expr::Walk& w, EQL_PVC& m, const PvcOptions& o);

}  // namespace kestrel::pvc
