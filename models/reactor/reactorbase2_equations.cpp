// The equation walk of the tank reactor with solids, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9": one block per topic, in emission order. The blocks are empty for now; each names the
// groups its equations belong to.
#include "models/reactor/reactorbase2.h"

using namespace kestrel::expr;

// Groups, as offsets from the class's group base: "EQL_Eqn10" to "EQL_Eqn183" one group each (1 to
// 174, inlet then outlet links); 175 and 176 the mixed liquid and outlet enthalpy; 177 the vessel
// volume of the pressure setting; 178 the holdups, balances and plug flow; 179 the outlet flows and
// overflow control; 180 the energy balance; 181 and 182 heat transfer; 183 to 185 pressure and
// vessel; 186 to 190 product port and decant; 191 the NC and CI solids.
void EQL_REACTORBASE2::Equations(Walk& w) {
    InletLinks(w);
    OutletLinks(w);
    MixedLiquidAndOutletEnthalpy(w);
    MaterialBalances(w);
    HoldupsAndOverflow(w);
    PlugFlowResidence(w);
    OutletFlows(w);
    EnergyBalance(w);
    HeatTransfer(w);
    PressureAndVessel(w);
    ProductAndDecant(w);
    NcTotalsAndInletSums(w);
    NcOutletAttributes(w);
    NcHoldupsAndDelays(w);
    CiTotalsAndInletSums(w);
    CiOutletAttributes(w);
    CiHoldupsAndDelays(w);
}

// The inlet property sub-models of a plug flow with two or more feeds.
void EQL_REACTORBASE2::InletLinks(Walk&) {}
// The outlet property sub-model of the chosen phases.
void EQL_REACTORBASE2::OutletLinks(Walk&) {}
// The mixed liquid's properties and the outlet enthalpy.
void EQL_REACTORBASE2::MixedLiquidAndOutletEnthalpy(Walk&) {}
// Plug flow: residence time, delayed inlet state and inlet density.
void EQL_REACTORBASE2::PlugFlowResidence(Walk&) {}
// Stirred tank: the component balances.
void EQL_REACTORBASE2::MaterialBalances(Walk&) {}
// Stirred tank: holdups, phase volumes and overflow control.
void EQL_REACTORBASE2::HoldupsAndOverflow(Walk&) {}
// The outlet flows of the phases.
void EQL_REACTORBASE2::OutletFlows(Walk&) {}
// The energy balance.
void EQL_REACTORBASE2::EnergyBalance(Walk&) {}
// The heat-transfer option and the heat streams.
void EQL_REACTORBASE2::HeatTransfer(Walk&) {}
// Pressure, vessel volume and levels.
void EQL_REACTORBASE2::PressureAndVessel(Walk&) {}
// The product port and the free-water decant.
void EQL_REACTORBASE2::ProductAndDecant(Walk&) {}
// NC solids: totals, density and inlet sums.
// Then the NC outlet attributes and holdups, and the same three blocks of the CI solids: all six
// are in reactorbase2_solids.cpp.
