// The blocks of the relief device's walk, one per block of its groups, each writing its own groups
// (w.Group(k) before its sites) and reading the options only through the reading made once at the
// start of the walk (psv_base_options.h).
#pragma once

#include "frame/expr/walk.h"
#include "models/relief/psv_base.h"
#include "models/relief/psv_base_options.h"

namespace kestrel::relief::device {

// Groups 1 to 46: the property models of the static inlet state, only when the inlet pressure is not
// the stagnation pressure (psv_base_property_equations.cpp).
void InletStateLinks(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Groups 47 to 131: the property models of the stagnation state (psv_base_property_equations.cpp).
void StagnationStateLinks(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Groups 132 to 192: the property models of the outlet and the purge
// (psv_base_property_equations.cpp).
void OutletAndPurgeLinks(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Groups 193 to 198: the solution mode, the port links (a run-time IF on the port pressures in
// reverse-flow mode), the mixing rules, the inlet volume fraction and the two-phase discharge
// coefficient, the viscosity and its correction, and the balances with or without the nitrogen purge
// (psv_base_core_equations.cpp).
void PortsAndBalances(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Groups 199 to 206: the outlet's availability, slip and molar density, the static pressure drop, the
// stagnation pressure in its four forms, the exit pressure ratio, and the signs of the pressure drop
// and of the flux (psv_base_stagnation_equations.cpp).
void StagnationAndFlowSign(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Group 207: the links of the chosen flow method (psv_base_methods_equations.cpp).
void FlowMethodLinks(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

// Groups 208 and 209: the inlet flow and the polymer and catalyst attributes
// (psv_base_polymer_equations.cpp).
void InletFlowAndPolymer(expr::Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o);

}  // namespace kestrel::relief::device
