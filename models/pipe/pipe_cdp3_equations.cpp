// The lumped pipe's equations, one walk over its 246 groups in their order: the property-model ties
// (single-phase, free-water liquid, two-phase, free-water flash and three-phase models, inlet and
// outlet), the geometry and the port ties, the mole balance with the plug-flow delay and the flow
// direction, the mixture, energy and transport properties, friction with the pressure-drop elements
// and the pressure drop, and the polymer group. Every site keeps its group whatever the options: a
// block the options leave out leaves its groups empty, and the groups of the blocks after it do not
// move.
//
// Each block below is the place of its equations. The blocks marked "to come" hold no equation yet;
// each will write its own groups, with w.Group(k) before its sites, and read the options only through
// the reading `o` made once at the start of the walk, so that both passes decide alike. A property
// model is tied only under the reading that its set was filled by, so no statement reaches a missing
// element.
#include "models/pipe/pipe_cdp3_options.h"

using namespace kestrel::expr;
using kestrel::pipe::PipeCdp3Options;

namespace {

using Pipe = EQL_PIPE_CDP3;

// Groups 1 to 31: the vapour, liquid and electrolyte-liquid models at the inlet and the outlet (to
// come).
void SinglePhaseModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 32 to 58: the liquid and free-water models (to come).
void FreeWaterLiquidModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 59 to 84: the plain or electrolyte two-phase flash at the inlet (to come).
void TwoPhaseInletModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 85 to 113: the plain or electrolyte two-phase flash at the outlet, with the electrolyte
// flash's generation rates (to come).
void TwoPhaseOutletModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 114 to 150: the free-water flash at the inlet and the outlet (to come).
void FreeWaterFlashModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 151 to 187: the three-phase flash at the inlet and the outlet (to come).
void ThreePhaseModels(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 188 to 193: the area and the volumes; the ties of the pipe's ends to its two ports, forward
// or, in reverse-flow mode, under the sign of the inlet flow; availability and slip ratio passed
// through (to come).
void GeometryAndPorts(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 194 to 200: the mole balance, the plug-flow delay and the flow direction (to come).
void MoleBalanceAndDelay(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 201 to 208: the mixture properties, the energy balance and the heat duty, and the transport
// properties (to come).
void MixtureEnergyAndTransport(Walk&, Pipe&, const PipeCdp3Options&) {}

// Groups 209 to 245: the Reynolds numbers, the friction factors, the ties to the two pressure-drop
// elements, the pressure drop and the erosion velocity (to come).
void FrictionAndPressureDrop(Walk&, Pipe&, const PipeCdp3Options&) {}

// Group 246, when "POLYMERPROP" is "Yes": the component molar weights, the polymer attribute
// transport, the polymer liquid properties and the ties of the property models' polymer members (to
// come).
void PolymerGroup(Walk&, Pipe&, const PipeCdp3Options&) {}

}  // namespace

void EQL_PIPE_CDP3::Equations(Walk& w) {
    const PipeCdp3Options o = PipeCdp3Options::Of(*this);
    SinglePhaseModels(w, *this, o);
    FreeWaterLiquidModels(w, *this, o);
    TwoPhaseInletModels(w, *this, o);
    TwoPhaseOutletModels(w, *this, o);
    FreeWaterFlashModels(w, *this, o);
    ThreePhaseModels(w, *this, o);
    GeometryAndPorts(w, *this, o);
    MoleBalanceAndDelay(w, *this, o);
    MixtureEnergyAndTransport(w, *this, o);
    FrictionAndPressureDrop(w, *this, o);
    if (!o.Polymer()) return;
    PolymerGroup(w, *this, o);
}
