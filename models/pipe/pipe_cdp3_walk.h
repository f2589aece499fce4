// The blocks of the lumped pipe's walk that live in files of their own, each writing its own groups
// (w.Group(k) before its sites) and reading the options only through the reading made once at the
// start of the walk.
#pragma once

#include "frame/expr/walk.h"
#include "models/pipe/pipe_cdp3.h"
#include "models/pipe/pipe_cdp3_options.h"

namespace kestrel::pipe::cdp3 {

// Groups 194 to 200: the mole balance, the plug-flow delay and the flow direction
// (pipe_cdp3_balance_equations.cpp).
void MoleBalanceAndDelay(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o);

// Groups 201 to 208: the mixture properties, the energy balance and the heat duty, and the transport
// properties (pipe_cdp3_balance_equations.cpp).
void MixtureEnergyAndTransport(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o);

// Groups 209 to 245: the Reynolds numbers, the friction factors, the ties to the two pressure-drop
// elements, the pressure drop and the erosion velocity (pipe_cdp3_friction_equations.cpp).
void FrictionAndPressureDrop(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o);

// Group 246, when "POLYMERPROP" is "Yes": the component molar weights, the polymer attribute
// transport, the polymer liquid properties and the ties of the property models' polymer members
// (pipe_cdp3_friction_equations.cpp).
void PolymerGroup(expr::Walk& w, EQL_PIPE_CDP3& m, const PipeCdp3Options& o);

}  // namespace kestrel::pipe::cdp3
