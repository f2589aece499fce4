// The equations of the exchanger side, in the order both passes walk them. Groups 1 to 165 tie the
// property model that exists at each end, one equation a group: the inlet models (groups 1 to 83)
// exist only under the inlet-model rule, the outlet models (84 to 165) always for the side's kind.
// Groups 166 to 177 hold the side's own runs: the outlet phases of a free-water model, the stream
// links, the balances and the duty, the outgoing fractions, the outlet pressure and the pressure
// change, the mixture properties and molar volumes, and the polymer attributes. Each run has its
// place here; their equations are still to come, and until then the side adds no equation of its
// own.
#include "models/exchanger/ondrixside.h"
#include "models/exchanger/ondrixside_options.h"

using kestrel::exchanger::SideOptions;
using namespace kestrel::expr;

namespace {

using Side = EQL_ONDRIXSIDE;

// ---- the inlet models (groups 1 to 83): pressure, composition and enthalpy of the inlet, and the
// inlet phase densities and molar weights that the pressure drop reads ----

// "PSOL_IN" (groups 1 to 5).
void SolidInlet(Walk&, Side&, const SideOptions&) {}
// "PVAP_IN" (groups 6 to 10).
void VapourInlet(Walk&, Side&, const SideOptions&) {}
// "PLIQ_IN" (groups 11 to 15).
void LiquidInlet(Walk&, Side&, const SideOptions&) {}
// "PELIQ_IN" (groups 16 to 20).
void ElectrolyteLiquidInlet(Walk&, Side&, const SideOptions&) {}
// "PLIQW_IN" (groups 21 to 31): the two liquids and their split.
void FreeWaterLiquidInlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH2_IN" (groups 32 to 42): the phases, their fractions and compositions.
void FlashInlet(Walk&, Side&, const SideOptions&) {}
// "PEFLASH2_IN" (groups 43 to 53).
void ElectrolyteFlashInlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH2W_IN" (groups 54 to 68).
void FreeWaterFlashInlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH3_IN" (groups 69 to 83).
void ThreePhaseFlashInlet(Walk&, Side&, const SideOptions&) {}

// ---- the outlet models (groups 84 to 165): temperature, pressure, composition and enthalpy of the
// outlet, and its phases' fractions, densities and molar weights ----

// "PSOL" (groups 84 to 89).
void SolidOutlet(Walk&, Side&, const SideOptions&) {}
// "PVAP" (groups 90 to 95).
void VapourOutlet(Walk&, Side&, const SideOptions&) {}
// "PLIQ" (groups 96 to 101).
void LiquidOutlet(Walk&, Side&, const SideOptions&) {}
// "PELIQ" (groups 102 to 108).
void ElectrolyteLiquidOutlet(Walk&, Side&, const SideOptions&) {}
// "PLIQW" (groups 109 to 118).
void FreeWaterLiquidOutlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH2" (groups 119 to 128).
void FlashOutlet(Walk&, Side&, const SideOptions&) {}
// "PEFLASH2" (groups 129 to 139).
void ElectrolyteFlashOutlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH2W" (groups 140 to 152).
void FreeWaterFlashOutlet(Walk&, Side&, const SideOptions&) {}
// "PFLASH3" (groups 153 to 165).
void ThreePhaseFlashOutlet(Walk&, Side&, const SideOptions&) {}

// ---- the side's own runs (groups 166 to 177) ----

// Group 166: the outlet phase compositions and enthalpies copied from a free-water model ("PLIQW"
// or "PFLASH2W").
void FreeWaterPhases(Walk&, Side&, const SideOptions&) {}
// Group 167: the inlet, product and free-water draw variables tied to the side's state, forward
// and, under reverse flow, by the sign of the flow (a host conditional), with the draw by "DECANT".
void StreamLinks(Walk&, Side&, const SideOptions&) {}
// Group 168: the inlet flow and composition, on true components or plain.
void InletFlowAndComposition(Walk&, Side&, const SideOptions&) {}
// Group 169: the outlet flow split between the product and the free-water draw.
void OutletSplit(Walk&, Side&, const SideOptions&) {}
// Group 170: the energy balance with the duty "Q", by the size of the flow (a host conditional),
// with solids and electrolyte forms.
void EnergyBalance(Walk&, Side&, const SideOptions&) {}
// Group 171: the outgoing vapour fractions, ramped by the minimum-fraction routine, and "VL1F".
void OutgoingFractions(Walk&, Side&, const SideOptions&) {}
// Group 172: the vapour fraction of reverse flow.
void ReverseFraction(Walk&, Side&, const SideOptions&) {}
// Group 173: the outlet pressure, under every setting.
void OutletPressure(Walk&, Side&, const SideOptions&) {}
// Group 174: the pressure change "PDROP", specified ("PDROPR") or calculated from "C0" and the
// inlet phases, limited and ramped by the minimum pressure.
void PressureChange(Walk&, Side&, const SideOptions&) {}
// Group 175: the mixture molar weights and densities and the liquid split fractions.
void MixtureProperties(Walk&, Side&, const SideOptions&) {}
// Group 176: the molar volumes of the outgoing streams.
void MolarVolumes(Walk&, Side&, const SideOptions&) {}
// Group 177: the polymer attributes of the property models equated to the side's own, under
// "POLYMERPROP".
void PolymerAttributes(Walk&, Side&, const SideOptions&) {}

}  // namespace

// The options are read once; both passes take the same decisions from them.
void EQL_ONDRIXSIDE::Equations(Walk& w) {
    const SideOptions o = SideOptions::Of(*this);
    SolidInlet(w, *this, o);
    VapourInlet(w, *this, o);
    LiquidInlet(w, *this, o);
    ElectrolyteLiquidInlet(w, *this, o);
    FreeWaterLiquidInlet(w, *this, o);
    FlashInlet(w, *this, o);
    ElectrolyteFlashInlet(w, *this, o);
    FreeWaterFlashInlet(w, *this, o);
    ThreePhaseFlashInlet(w, *this, o);
    SolidOutlet(w, *this, o);
    VapourOutlet(w, *this, o);
    LiquidOutlet(w, *this, o);
    ElectrolyteLiquidOutlet(w, *this, o);
    FreeWaterLiquidOutlet(w, *this, o);
    FlashOutlet(w, *this, o);
    ElectrolyteFlashOutlet(w, *this, o);
    FreeWaterFlashOutlet(w, *this, o);
    ThreePhaseFlashOutlet(w, *this, o);
    FreeWaterPhases(w, *this, o);
    StreamLinks(w, *this, o);
    InletFlowAndComposition(w, *this, o);
    OutletSplit(w, *this, o);
    EnergyBalance(w, *this, o);
    OutgoingFractions(w, *this, o);
    ReverseFraction(w, *this, o);
    OutletPressure(w, *this, o);
    PressureChange(w, *this, o);
    MixtureProperties(w, *this, o);
    MolarVolumes(w, *this, o);
    PolymerAttributes(w, *this, o);
}
