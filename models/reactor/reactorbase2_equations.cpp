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
// They, the energy balance, the heat transfer, pressure and vessel and the product ports: in
// reactorbase2_outlet_equations.cpp.
// NC solids: totals, density and inlet sums.
void EQL_REACTORBASE2::NcTotalsAndInletSums(Walk&) {}
// NC solids: outlet attributes, size distribution and product links.
void EQL_REACTORBASE2::NcOutletAttributes(Walk&) {}
// NC solids: holdups, outflow and plug-flow delays.
void EQL_REACTORBASE2::NcHoldupsAndDelays(Walk&) {}
// CI solids: totals, density, molar weights and inlet sums.
void EQL_REACTORBASE2::CiTotalsAndInletSums(Walk&) {}
// CI solids: size distribution, user attributes and product links.
void EQL_REACTORBASE2::CiOutletAttributes(Walk&) {}
// CI solids: holdups, outflow and plug-flow delays.
void EQL_REACTORBASE2::CiHoldupsAndDelays(Walk&) {}
