// The equations of the tee mixer, in the order both passes walk them (groups 1 to 99): the property
// models' ties, the balances and the mixing, the mixture properties, the flows, pressures and leg
// hydraulics, and the polymer attributes. Each block has its place here; the blocks' equations are
// still to come, and until then the mixer adds no equation of its own.
#include "models/tee/parts/tee_options.h"
#include "models/tee/teemixer.h"

using kestrel::tee::ChooseFlowMode;
using kestrel::tee::ChooseTeePhases;
using kestrel::tee::FlowMode;
using kestrel::tee::TeePhases;
using namespace kestrel::expr;

namespace {

using Mixer = EQL_TEEMIXER;

// ---- the property models of the product and the leg feed (groups 1 to 76) ----
void PhaseProperties(Walk&, Mixer&, TeePhases) {}

// ---- balances, mixing and energy (groups 77 to 80), by the flow mode ----
void Balances(Walk&, Mixer&, FlowMode) {}

// ---- mixture properties of the product and the leg feed (groups 81 and 82) ----
void MixtureProperties(Walk&, Mixer&, TeePhases) {}

// ---- flows, pressures and leg hydraulics (groups 83 to 98), by the flow mode ----
void Hydraulics(Walk&, Mixer&, FlowMode) {}

// ---- polymer and catalyst attributes (group 99) ----
void PolymerAttributes(Walk&, Mixer&, TeePhases) {}

}  // namespace

// The flow mode is decided again before each block that depends on it.
void EQL_TEEMIXER::Equations(Walk& w) {
    const TeePhases phases = ChooseTeePhases(VALIDPHASES);
    PhaseProperties(w, *this, phases);
    Balances(w, *this, ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    MixtureProperties(w, *this, phases);
    Hydraulics(w, *this, ChooseFlowMode(*GLOBALRFLOW, PDRIVEN));
    PolymerAttributes(w, *this, phases);
}
