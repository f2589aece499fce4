// The lumped pipe's equations, one walk over its 209 groups in their order: the property-model ties,
// the geometry and end conditions, the plug-flow delay, flows and velocities, mixture properties,
// heat transfer, transport properties, friction and the pressure-drop elements, the pressure-drop
// totals, and the polymer group. Every site keeps its group offset whatever the options: a block the
// options leave out leaves its groups empty, and the groups of the blocks after it do not move.
//
// Each block below is the place of its equations. The blocks marked "to come" hold no equation yet;
// each will write its own groups, with w.Group(k) before its sites, and read the options only through
// the reading `o` made once at the start of the walk, so that both passes decide alike.
#include "frame/model/submodels.h"
#include "models/pipe/pipe_cdp2_options.h"

using namespace kestrel::expr;
using kestrel::pipe::FreeWaterPhases;
using kestrel::pipe::PipeCdp2Options;

namespace {

using Pipe = EQL_PIPE_CDP2;

// Element 1 of a property-model array, described when the phase set is the one the array serves
// (as the assignments fill its set) and its set holds 1.
template <class Array, class Describe>
[[maybe_unused]] void WithPropertyModel(const PipeCdp2Options& o, FreeWaterPhases kind, Array& array, EQL_INTEGERSET& set,
                                        Describe&& describe) {
    kestrel::WithElement1(array, set, o.phases == kind, describe);
}

// Groups 1 to 148: the ties of the chosen inlet and outlet property models to the pipe's end values
// (to come).
void PropertyModelTies(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 149 to 158: area and volumes, the end conditions forward and, in reverse-flow mode, under
// the sign of the inlet flow; the outlet composition, delayed or not (to come).
void GeometryAndEndConditions(Walk&, Pipe&, const PipeCdp2Options&) {}

// Group 159: the plug-flow delay, when "PFREFFECT" is "Yes" (to come).
void PlugFlowDelay(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 160 to 163: the volumetric flow, the velocities and the absolute values (to come).
void FlowAndVelocities(Walk&, Pipe&, const PipeCdp2Options&) {}

// Group 164: the liquid ratios and the mixture properties of the phase set (to come).
void MixtureProperties(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 165 to 167: the energy balance, the enthalpy change and the duty (to come).
void HeatTransfer(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 168 to 171: the relative roughness, the liquid volume fraction, the viscosities and the
// surface tension (to come).
void TransportProperties(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 172 to 201: the Reynolds numbers, the friction factors and the ties to the two
// pressure-drop elements (to come).
void FrictionAndPressureDropElements(Walk&, Pipe&, const PipeCdp2Options&) {}

// Groups 202 to 208: the pressure-drop totals, the outlet pressure, the mixture mass density and the
// erosion velocity (to come).
void PressureDropTotals(Walk&, Pipe&, const PipeCdp2Options&) {}

// Group 209, when "POLYMERPROP" is "Yes", in this order: the component molar weights, the polymer
// attribute transport (with or without the delay), the polymer liquid properties and the ties of the
// property models' polymer members (to come).
void PolymerMolarWeights(Walk&, Pipe&, const PipeCdp2Options&) {}
void PolymerAttributeTransport(Walk&, Pipe&, const PipeCdp2Options&) {}
void PolymerLiquidProperties(Walk&, Pipe&, const PipeCdp2Options&) {}
void PolymerModelTies(Walk&, Pipe&, const PipeCdp2Options&) {}

}  // namespace

void EQL_PIPE_CDP2::Equations(Walk& w) {
    const PipeCdp2Options o = PipeCdp2Options::Of(*this);
    PropertyModelTies(w, *this, o);
    GeometryAndEndConditions(w, *this, o);
    PlugFlowDelay(w, *this, o);
    FlowAndVelocities(w, *this, o);
    MixtureProperties(w, *this, o);
    HeatTransfer(w, *this, o);
    TransportProperties(w, *this, o);
    FrictionAndPressureDropElements(w, *this, o);
    PressureDropTotals(w, *this, o);
    if (!o.Polymer()) return;
    PolymerMolarWeights(w, *this, o);
    PolymerAttributeTransport(w, *this, o);
    PolymerLiquidProperties(w, *this, o);
    PolymerModelTies(w, *this, o);
}
