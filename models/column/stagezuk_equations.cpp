// The equation statements of the petroleum-column stage, in the order of its equation section: one
// walk for both passes (counting with incidence, and emission). Group k of a statement is the stored
// group base + k, k = 1 to 130; every block below sets the groups of its own statements, and the
// blocks run in the fixed order of the section:
//
//   1-24    links of the stage's flashes (equilibrium flash, free water, Murphree feed)
//   25-27   holdups, phase volumes, liquid mixing and mass fractions
//   28      component and energy balances (forward flow, reverse flow with or without feeds above)
//   29-42   thermal-efficiency bypass and the outlet vapour's property links
//   43-47   vapour outlet and reverse vapour flow
//   48-58   liquid outlet and the liquid thermal efficiency
//   59-79   component holdups, internal energy, pressures, tray-flooding links
//   80-96   flooding links and the stage's liquid holdup
//   97-98   tray and packing hydraulics
//   99-106  the vapour entering, for the hydraulics
//   107-108 heat transfer and heat loss to the environment
//   109-118 side draws, free-water draw and relief outlets
//   119-130 feed splitting, feed flashes and outlet mass flows
//
// The blocks hold no statements yet: the stage counts and emits no equation of its own.
#include "models/column/stagezuk.h"

using namespace kestrel::expr;

namespace {

using Stage = EQL_STAGEZUK;

// ---- groups 1 to 24: flash links ----

void FlashLinks(Walk&, Stage&) {}

// ---- groups 25 to 27: holdups, phase volumes, liquid mixing, mass fractions ----

void HoldupsAndVolumes(Walk&, Stage&) {}

// ---- group 28: component and energy balances ----

void Balances(Walk&, Stage&) {}

// ---- groups 29 to 42: thermal-efficiency bypass and outlet vapour ----

void BypassAndOutletVapour(Walk&, Stage&) {}

// ---- groups 43 to 47: vapour outlet and reverse flow ----

void VapourOutlet(Walk&, Stage&) {}

// ---- groups 48 to 58: liquid outlet and thermal efficiency ----

void LiquidOutlet(Walk&, Stage&) {}

// ---- groups 59 to 79: holdups, energy, pressures and tray-flooding links ----

void HoldupsEnergyAndPressures(Walk&, Stage&) {}

// ---- groups 80 to 96: flooding links and the stage's liquid holdup ----

void FloodingAndLiquidHoldup(Walk&, Stage&) {}

// ---- groups 97 and 98: tray and packing hydraulics ----

void Hydraulics(Walk&, Stage&) {}

// ---- groups 99 to 106: the vapour entering, for the hydraulics ----

void HydraulicsVapour(Walk&, Stage&) {}

// ---- groups 107 and 108: heat transfer and heat loss ----

void HeatTransfer(Walk&, Stage&) {}

// ---- groups 109 to 118: side draws, free-water draw and relief ----

void DrawsAndRelief(Walk&, Stage&) {}

// ---- groups 119 to 130: feeds and outlet mass flows ----

void FeedsAndMassFlows(Walk&, Stage&) {}

}  // namespace

void EQL_STAGEZUK::Equations(Walk& w) {
    FlashLinks(w, *this);
    HoldupsAndVolumes(w, *this);
    Balances(w, *this);
    BypassAndOutletVapour(w, *this);
    VapourOutlet(w, *this);
    LiquidOutlet(w, *this);
    HoldupsEnergyAndPressures(w, *this);
    FloodingAndLiquidHoldup(w, *this);
    Hydraulics(w, *this);
    HydraulicsVapour(w, *this);
    HeatTransfer(w, *this);
    DrawsAndRelief(w, *this);
    FeedsAndMassFlows(w, *this);
}
