// The blocks of the Ziegler-Natta kinetics' walk, each in a source of its own and each writing its own
// groups (w.Group(k) before its sites); every block reads the options only through the reading made
// once at the start of the walk, and the structure through the reference dereferenced there.
#pragma once

#include "frame/expr/walk.h"
#include "models/polymer/zieglernatta4.h"

namespace kestrel::polymer {

using ZieglerNatta = EQL_ZIEGLERNATTA4;

// A loop of a list over `set`, whatever the elements of the loops around it.
template <class Set>
auto Over(Set& set) {
    return [&set](const auto&...) { return expr::Each(set); };
}

// Groups 1 to 31: the absolute temperature, the concentrations, the zero rates of the components
// that are in no reaction, and the rate constant of every reaction type
// (zieglernatta4_equations.cpp).
void RateConstants(expr::Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o);

// Groups 32 to 45: the reaction rates of the components of the scheme, the vacant sites of each site
// type and the polymer's mass rate (zieglernatta4_rates_equations.cpp).
void ComponentRates(expr::Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn);

// Groups 46 to 50: the shares of the vacant sites, the potential, vacant, dead and inhibited sites of
// each catalyst, the active sites and the segment-site rates of the segments no monomer forms
// (zieglernatta4_sites_equations.cpp).
void SiteBalances(expr::Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn);

// Group 51: per site type, the chain-stopping frequencies, the live-chain moments, the monomer
// shares of the chain ends and the site attribute rates (zieglernatta4_moments_equations.cpp).
void SiteMoments(expr::Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn, const ZieglerNattaOptions& o);

// Groups 52 and 53: the terminal double bonds and the components' mass rates
// (zieglernatta4_moments_equations.cpp).
void TerminalBondsAndMassRates(expr::Walk& w, ZieglerNatta& m, EQL_ZNGLOBAL& zn);

}  // namespace kestrel::polymer
