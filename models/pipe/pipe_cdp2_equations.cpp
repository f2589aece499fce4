// The lumped pipe's equations, one walk over its 209 groups in their order: the property-model ties,
// the geometry and end conditions, the plug-flow delay, flows and velocities, mixture properties,
// heat transfer, transport properties, friction and the pressure-drop elements, the pressure-drop
// totals, and the polymer group. Every site keeps its group offset whatever the options: a block the
// options leave out leaves its groups empty, and the groups of the blocks after it do not move.
//
// Each block below is the place of its equations: it writes its own groups, with w.Group(k) before
// its sites, and reads the options only through the reading `o` made once at the start of the walk,
// so that both passes decide alike.
#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/lumped_pipe_flow.h"
#include "models/pipe/parts/lumped_pipe_polymer.h"
#include "models/pipe/parts/lumped_pipe_properties.h"
#include "models/pipe/parts/lumped_pipe_ties.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/pipe_cdp2_options.h"
#include "procedures/arithmetic.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::FlowQuantities;
using kestrel::pipe::HeatDuty;
using kestrel::pipe::LumpedPipe;
using kestrel::pipe::MolarEnergyBalance;
using kestrel::pipe::OutletComposition;
using kestrel::pipe::PipeCdp2Options;

namespace {

using Pipe = EQL_PIPE_CDP2;

// Call sites of the procedure calls.
constexpr int kSolutionModeSite = 235699160;
// Each constant is used in one place below, beside the name of the equation it belongs to. A new
// procedure call needs a number of its own, since a shared one would no longer tell two calls
// apart.
constexpr int kInletLiquidShareSite = 235704088;
constexpr int kOutletLiquidShareSite = 235704216;
constexpr int kEnthalpyStepSite = 235704536;
constexpr int kDutySite = 235704728;
constexpr int kInletVapourViscositySite = 235706264;
constexpr int kOutletVapourViscositySite = 235706392;
constexpr int kInletLiquidViscositySite = 235706904;
constexpr int kOutletLiquidViscositySite = 235707032;
constexpr int kInletMixedVapourViscositySite = 235707352;
constexpr int kOutletMixedVapourViscositySite = 235707480;
constexpr int kInletMixedLiquidViscositySite = 235707672;
constexpr int kOutletMixedLiquidViscositySite = 235707800;
constexpr int kInletSurfaceTensionSite = 235708056;
constexpr int kOutletSurfaceTensionSite = 235708184;
constexpr int kInletLiquidSurfaceTensionSite = 235708376;
constexpr int kOutletLiquidSurfaceTensionSite = 235708504;
constexpr int kInletFrictionSite = 235708760;
constexpr int kOutletFrictionSite = 235708888;
constexpr int kMolarWeightsSite = 235715864;
// The polymer liquid properties of a liquid pipe, on the mixture.
constexpr int kInletPolymerViscositySite = 235717272;
constexpr int kOutletPolymerViscositySite = 235717400;
constexpr int kInletNonPolymerSurfaceTensionSite = 235717528;
constexpr int kInletPolymerDensitySite = 235717656;
constexpr int kOutletNonPolymerSurfaceTensionSite = 235718104;
constexpr int kOutletPolymerDensitySite = 235718232;
// Those of any other pipe, on the liquid phase.
constexpr int kInletPolymerLiquidViscositySite = 235718680;
// The same six calls as in the mixture set, with their own numbers, because the two forms also
// have separate equation names: 375 to 390 for the mixture and 391 to 406 for the liquid phase.
constexpr int kOutletPolymerLiquidViscositySite = 235718808;
constexpr int kInletNonPolymerLiquidSurfaceTensionSite = 235718936;
constexpr int kInletPolymerLiquidDensitySite = 235719064;
constexpr int kOutletNonPolymerLiquidSurfaceTensionSite = 235719512;
constexpr int kOutletPolymerLiquidDensitySite = 235719640;

// The pipe's shared members, with its own inlet flow.
LumpedPipe Lumped(Pipe& m) { return LumpedPipe::Of(m, m.IN_F_F); }

// Groups 1 to 148: the ties of the chosen inlet and outlet property models to the pipe's end values,
// each equation in the group of its number; the inlet model's ties first, then the outlet model's.
// Compositions are tied over the components of the model's list that the pipe's list holds too.

// Groups 1 to 20: the vapour models at both ends, the liquid model at the inlet (groups 1 to 15) and
// the liquid model at the outlet.
void SinglePhaseModels(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Both flags compare the same reading of the options, so at most one is true. For any other
    // phase set both are false and groups 1 to 15 stay empty.
    kestrel::pipe::VapourAndInletLiquidTies(w, m, o.phases == Phases::VaporOnly, o.phases == Phases::LiquidOnly);
    // The condition is passed beside the set so that the block follows the options reading, which
    // is the same in both passes, and not just the set's present content.
    kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, o.phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        // The tie object keeps the walk, the property model and the pipe. Each call then names the
        // group, the equation, the model's side and the pipe's side, and the group number equals
        // the number in the equation's name through group 148.
        Tie tie(w, p, m);
        tie(16, "EQL_Eqn16", p.T, m.T_OUT);
        tie(17, "EQL_Eqn17", p.P, m.P_OUT);
        // Writes one equation for each shared component, all in group 18. If the model's list is
        // A, B, C and the pipe's is A, C, the group holds two equations, and B has none.
        tie.Each(18, "EQL_Eqn18", p.Z, m.Z_OUT);
        // With one liquid phase its enthalpy is that of the whole fluid, so it goes straight to
        // "H_OUT". The density goes to "RHOL_OUT" instead, and the mixture density "RHO_OUT"
        // follows in group 164.
        tie(19, "EQL_Eqn19", p.HL, m.H_OUT);
        tie(20, "EQL_Eqn20", p.RHOL, m.RHOL_OUT);
    });
}

// Groups 21 to 47: the liquid and free-water models.
void FreeWaterLiquidModels(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The inlet block has 13 ties and the outlet block 14. The extra one is the overall enthalpy:
    // "H_IN" has no tie here because it meets the pipe's end values in group 152.
    kestrel::WithElement1(m.PLIQWI, m.EQL_PLIQWI_SET1, o.phases == Phases::LiquidFreeWater, [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(21, "EQL_Eqn21", p.T, m.T_IN);
        tie(22, "EQL_Eqn22", p.P, m.P_IN);
        tie.Each(23, "EQL_Eqn23", p.Z, m.Z_IN);
        tie.Each(24, "EQL_Eqn24", p.X1, m.X1_IN);
        tie.Each(25, "EQL_Eqn25", p.X2, m.X2_IN);
        tie(26, "EQL_Eqn26", p.LF1, m.LF1_IN);
        tie(27, "EQL_Eqn27", p.LF2, m.LF2_IN);
        tie(28, "EQL_Eqn28", p.HL1, m.HL1_IN);
        tie(29, "EQL_Eqn29", p.HL2, m.HL2_IN);
        tie(30, "EQL_Eqn30", p.RHOL1, m.RHOL1_IN);
        tie(31, "EQL_Eqn31", p.RHOL2, m.RHOL2_IN);
        tie(32, "EQL_Eqn32", p.MWL1, m.MWL1);
        // The inlet molar weights carry no suffix, so "MWL1" and "MWL2" belong to the inlet and
        // "MWL1_OUT" and "MWL2_OUT" to the outlet. The same holds for "MWL" and "MWV" in the
        // blocks below.
        tie(33, "EQL_Eqn33", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PLIQWO, m.EQL_PLIQWO_SET1, o.phases == Phases::LiquidFreeWater, [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(34, "EQL_Eqn34", p.T, m.T_OUT);
        tie(35, "EQL_Eqn35", p.P, m.P_OUT);
        tie.Each(36, "EQL_Eqn36", p.Z, m.Z_OUT);
        tie.Each(37, "EQL_Eqn37", p.X1, m.X1_OUT);
        tie.Each(38, "EQL_Eqn38", p.X2, m.X2_OUT);
        // Links the outlet temperature to the energy balance: group 165 settles the outlet
        // enthalpy, and the property model relates it to temperature, pressure and composition.
        tie(39, "EQL_Eqn39", p.LF1, m.LF1_OUT);
        tie(40, "EQL_Eqn40", p.LF2, m.LF2_OUT);
        tie(41, "EQL_Eqn41", p.H, m.H_OUT);
        tie(42, "EQL_Eqn42", p.HL1, m.HL1_OUT);
        tie(43, "EQL_Eqn43", p.HL2, m.HL2_OUT);
        tie(44, "EQL_Eqn44", p.RHOL1, m.RHOL1_OUT);
        tie(45, "EQL_Eqn45", p.RHOL2, m.RHOL2_OUT);
        tie(46, "EQL_Eqn46", p.MWL1, m.MWL1_OUT);
        tie(47, "EQL_Eqn47", p.MWL2, m.MWL2_OUT);
    });
}

// Groups 48 to 74: the two-phase flashes.
void TwoPhaseModels(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Takes groups 48 to 60. As in the free-water liquid block, the inlet has no tie for the
    // overall enthalpy, which makes it one equation shorter than the outlet block.
    kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, o.phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(48, "EQL_Eqn48", p.T, m.T_IN);
        tie(49, "EQL_Eqn49", p.P, m.P_IN);
        tie.Each(50, "EQL_Eqn50", p.Z, m.Z_IN);
        tie.Each(51, "EQL_Eqn51", p.X, m.X_IN);
        tie.Each(52, "EQL_Eqn52", p.Y, m.Y_IN);
        // The phase fractions are tied as the flash gives them; the mixture density and molar
        // weight are then formed from phase values in group 164.
        tie(53, "EQL_Eqn53", p.LF, m.LF_IN);
        tie(54, "EQL_Eqn54", p.VF, m.VF_IN);
        tie(55, "EQL_Eqn55", p.HL, m.HL_IN);
        tie(56, "EQL_Eqn56", p.HV, m.HV_IN);
        tie(57, "EQL_Eqn57", p.RHOL, m.RHOL_IN);
        tie(58, "EQL_Eqn58", p.RHOV, m.RHOV_IN);
        tie(59, "EQL_Eqn59", p.MWL, m.MWL);
        tie(60, "EQL_Eqn60", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, o.phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(61, "EQL_Eqn61", p.T, m.T_OUT);
        tie(62, "EQL_Eqn62", p.P, m.P_OUT);
        tie.Each(63, "EQL_Eqn63", p.Z, m.Z_OUT);
        tie.Each(64, "EQL_Eqn64", p.X, m.X_OUT);
        tie.Each(65, "EQL_Eqn65", p.Y, m.Y_OUT);
        tie(66, "EQL_Eqn66", p.LF, m.LF_OUT);
        tie(67, "EQL_Eqn67", p.VF, m.VF_OUT);
        // The overall enthalpy is tied as well as the two phase enthalpies, because the energy
        // balance works on "H_OUT" and not on the phases.
        tie(68, "EQL_Eqn68", p.H, m.H_OUT);
        tie(69, "EQL_Eqn69", p.HL, m.HL_OUT);
        tie(70, "EQL_Eqn70", p.HV, m.HV_OUT);
        tie(71, "EQL_Eqn71", p.RHOL, m.RHOL_OUT);
        tie(72, "EQL_Eqn72", p.RHOV, m.RHOV_OUT);
        tie(73, "EQL_Eqn73", p.MWL, m.MWL_OUT);
        tie(74, "EQL_Eqn74", p.MWV, m.MWV_OUT);
    });
}

// Groups 75 to 111: the free-water flashes.
void FreeWaterFlashModels(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The two liquids go to the numbered members "X1", "X2", "LF1", "LF2" and so on. The
    // three-phase block ties its liquids to the same pipe members. Since the phase set has a
    // single value, at most one of the two blocks writes them, and later groups can use the
    // members without asking which flash was chosen.
    kestrel::WithElement1(m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, o.phases == Phases::VaporLiquidFreeWater, [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(75, "EQL_Eqn75", p.T, m.T_IN);
        tie(76, "EQL_Eqn76", p.P, m.P_IN);
        tie.Each(77, "EQL_Eqn77", p.Z, m.Z_IN);
        tie.Each(78, "EQL_Eqn78", p.X1, m.X1_IN);
        tie.Each(79, "EQL_Eqn79", p.X2, m.X2_IN);
        tie.Each(80, "EQL_Eqn80", p.Y, m.Y_IN);
        tie(81, "EQL_Eqn81", p.LF1, m.LF1_IN);
        tie(82, "EQL_Eqn82", p.LF2, m.LF2_IN);
        tie(83, "EQL_Eqn83", p.VF, m.VF_IN);
        tie(84, "EQL_Eqn84", p.HL1, m.HL1_IN);
        tie(85, "EQL_Eqn85", p.HL2, m.HL2_IN);
        tie(86, "EQL_Eqn86", p.HV, m.HV_IN);
        tie(87, "EQL_Eqn87", p.RHOL1, m.RHOL1_IN);
        tie(88, "EQL_Eqn88", p.RHOL2, m.RHOL2_IN);
        tie(89, "EQL_Eqn89", p.RHOV, m.RHOV_IN);
        tie(90, "EQL_Eqn90", p.MWV, m.MWV);
        tie(91, "EQL_Eqn91", p.MWL1, m.MWL1);
        tie(92, "EQL_Eqn92", p.MWL2, m.MWL2);
    });
    // Takes groups 93 to 111, which are 19 ties against the inlet's 18 because of the overall
    // enthalpy in group 102.
    kestrel::WithElement1(m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, o.phases == Phases::VaporLiquidFreeWater, [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(93, "EQL_Eqn93", p.T, m.T_OUT);
        tie(94, "EQL_Eqn94", p.P, m.P_OUT);
        tie.Each(95, "EQL_Eqn95", p.Z, m.Z_OUT);
        tie.Each(96, "EQL_Eqn96", p.X1, m.X1_OUT);
        tie.Each(97, "EQL_Eqn97", p.X2, m.X2_OUT);
        tie.Each(98, "EQL_Eqn98", p.Y, m.Y_OUT);
        tie(99, "EQL_Eqn99", p.LF1, m.LF1_OUT);
        tie(100, "EQL_Eqn100", p.LF2, m.LF2_OUT);
        tie(101, "EQL_Eqn101", p.VF, m.VF_OUT);
        tie(102, "EQL_Eqn102", p.H, m.H_OUT);
        tie(103, "EQL_Eqn103", p.HL1, m.HL1_OUT);
        tie(104, "EQL_Eqn104", p.HL2, m.HL2_OUT);
        tie(105, "EQL_Eqn105", p.HV, m.HV_OUT);
        tie(106, "EQL_Eqn106", p.RHOL1, m.RHOL1_OUT);
        tie(107, "EQL_Eqn107", p.RHOL2, m.RHOL2_OUT);
        tie(108, "EQL_Eqn108", p.RHOV, m.RHOV_OUT);
        tie(109, "EQL_Eqn109", p.MWV, m.MWV_OUT);
        tie(110, "EQL_Eqn110", p.MWL1, m.MWL1_OUT);
        tie(111, "EQL_Eqn111", p.MWL2, m.MWL2_OUT);
    });
}

// Groups 112 to 148: the three-phase flashes.
void ThreePhaseModels(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Follows the free-water flashes tie for tie, with each group 37 higher: the inlet temperature
    // moves from 75 to 112 and the last outlet molar weight from 111 to 148. A tie added to one
    // block is probably needed in the other, and would shift the groups after it.
    kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, o.phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(112, "EQL_Eqn112", p.T, m.T_IN);
        tie(113, "EQL_Eqn113", p.P, m.P_IN);
        tie.Each(114, "EQL_Eqn114", p.Z, m.Z_IN);
        tie.Each(115, "EQL_Eqn115", p.X1, m.X1_IN);
        tie.Each(116, "EQL_Eqn116", p.X2, m.X2_IN);
        tie.Each(117, "EQL_Eqn117", p.Y, m.Y_IN);
        tie(118, "EQL_Eqn118", p.LF1, m.LF1_IN);
        tie(119, "EQL_Eqn119", p.LF2, m.LF2_IN);
        tie(120, "EQL_Eqn120", p.VF, m.VF_IN);
        tie(121, "EQL_Eqn121", p.HL1, m.HL1_IN);
        tie(122, "EQL_Eqn122", p.HL2, m.HL2_IN);
        tie(123, "EQL_Eqn123", p.HV, m.HV_IN);
        tie(124, "EQL_Eqn124", p.RHOL1, m.RHOL1_IN);
        tie(125, "EQL_Eqn125", p.RHOL2, m.RHOL2_IN);
        tie(126, "EQL_Eqn126", p.RHOV, m.RHOV_IN);
        tie(127, "EQL_Eqn127", p.MWV, m.MWV);
        tie(128, "EQL_Eqn128", p.MWL1, m.MWL1);
        tie(129, "EQL_Eqn129", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, o.phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(130, "EQL_Eqn130", p.T, m.T_OUT);
        tie(131, "EQL_Eqn131", p.P, m.P_OUT);
        tie.Each(132, "EQL_Eqn132", p.Z, m.Z_OUT);
        tie.Each(133, "EQL_Eqn133", p.X1, m.X1_OUT);
        tie.Each(134, "EQL_Eqn134", p.X2, m.X2_OUT);
        tie.Each(135, "EQL_Eqn135", p.Y, m.Y_OUT);
        tie(136, "EQL_Eqn136", p.LF1, m.LF1_OUT);
        tie(137, "EQL_Eqn137", p.LF2, m.LF2_OUT);
        tie(138, "EQL_Eqn138", p.VF, m.VF_OUT);
        // The counterpart of group 102, again present at the outlet and absent at the inlet.
        tie(139, "EQL_Eqn139", p.H, m.H_OUT);
        tie(140, "EQL_Eqn140", p.HL1, m.HL1_OUT);
        tie(141, "EQL_Eqn141", p.HL2, m.HL2_OUT);
        tie(142, "EQL_Eqn142", p.HV, m.HV_OUT);
        tie(143, "EQL_Eqn143", p.RHOL1, m.RHOL1_OUT);
        tie(144, "EQL_Eqn144", p.RHOL2, m.RHOL2_OUT);
        tie(145, "EQL_Eqn145", p.RHOV, m.RHOV_OUT);
        tie(146, "EQL_Eqn146", p.MWV, m.MWV_OUT);
        tie(147, "EQL_Eqn147", p.MWL1, m.MWL1_OUT);
        tie(148, "EQL_Eqn148", p.MWL2, m.MWL2_OUT);
    });
}

// Groups 149 to 158: area and volumes; the end conditions (forward, or in reverse-flow mode under the
// sign of the inlet flow: flowing backwards, the fluid enters at the outlet end and the outlet
// conditions leave at the inlet end as its reverse values); the values passed through, equal end
// flows, the outlet composition (delayed or not) and the outlet molar volume.
void GeometryAndEndConditions(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The loops below run over the pipe's own component list. Both sides of those equations are
    // pipe members, so no intersection with a model's list is needed.
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(149);
    // A quarter of pi times the diameter squared. A diameter of 0.2 gives 0.25 * 3.1416 * 0.04 =
    // 0.0314, and a length of 100 then gives a volume of 3.14 in group 150.
    w.Equation("EQL_Eqn149", m.AREA_PIPE, 0.25 * (*m.PI * *m.DIAM * *m.DIAM));
    w.Group(150);
    w.Equation("EQL_Eqn150", m.V_PIPE, m.AREA_PIPE * *m.L);
    w.Group(151);
    w.Equation("EQL_Eqn151", m.V, m.AREA_PIPE * *m.L);
    w.Group(152);
    if (o.reverseFlow) {
        // Both branches hold the same number of equations, eight single ones and three for each
        // component, so with three components either branch has 17. Keep them equal when editing,
        // or the size of the system would change with the flow direction. A flow of exactly zero
        // takes the forward branch.
        w.If(
            "EQL_If3", m.IN_F_F >= 0,
            [&] {
                w.Equation("EQL_Eqn152", m.IN_F_P, m.P_IN);
                w.Equation("EQL_Eqn153", m.IN_F_T, m.T_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn154", m.IN_F_Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn155", m.IN_F_H, m.H_IN);
                w.Equation("EQL_Eqn156", m.OUT_P_P, m.P_OUT);
                w.Equation("EQL_Eqn157", m.OUT_P_T, m.T_OUT);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn158", m.OUT_P_Z(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn159", m.OUT_P_H, m.H_OUT);
                // Nothing leaves backwards at this end while the flow is forward, so the reverse
                // copies simply repeat the pipe's inlet state. They still need equations here to
                // match the count of the other branch.
                w.Equation("EQL_Eqn160", m.IN_F_TREV, m.T_IN);
                w.Equation("EQL_Eqn161", m.IN_F_HREV, m.H_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn162", m.IN_F_ZREV(c), m.Z_IN(c));
            },
            [&] {
                // From here on the pipe's "_IN" state belongs to the end where the fluid really
                // enters, which is now "OUT_P". The rest of the equations can therefore keep
                // reading "_IN" as upstream and "_OUT" as downstream.
                w.Equation("EQL_Eqn163", m.OUT_P_P, m.P_IN);
                w.Equation("EQL_Eqn164", m.OUT_P_TREV, m.T_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn165", m.OUT_P_ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn166", m.OUT_P_HREV, m.H_IN);
                // The downstream state appears at the "IN_F" end. Its pressure goes to the
                // ordinary end variable, as there is no reverse copy of pressure, while
                // temperature, composition and enthalpy go to the reverse copies.
                w.Equation("EQL_Eqn167", m.IN_F_P, m.P_OUT);
                w.Equation("EQL_Eqn168", m.IN_F_TREV, m.T_OUT);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn169", m.IN_F_ZREV(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn170", m.IN_F_HREV, m.H_OUT);
                // The ordinary values at the "OUT_P" end take the same upstream state as its
                // reverse copies, which brings this branch to the forward branch's count.
                w.Equation("EQL_Eqn171", m.OUT_P_T, m.T_IN);
                w.Equation("EQL_Eqn172", m.OUT_P_H, m.H_IN);
                for (auto c : Each(comps)) w.Equation("EQL_Eqn173", m.OUT_P_Z(c), m.Z_IN(c));
            });
    } else {
        // Without reverse flow the same eight statements as at the start of the forward branch are
        // written under their own names, 174 to 181. The reverse copies get no equations in this
        // group.
        w.Equation("EQL_Eqn174", m.IN_F_P, m.P_IN);
        w.Equation("EQL_Eqn175", m.IN_F_T, m.T_IN);
        for (auto c : Each(comps)) w.Equation("EQL_Eqn176", m.IN_F_Z(c), m.Z_IN(c));
        w.Equation("EQL_Eqn177", m.IN_F_H, m.H_IN);
        w.Equation("EQL_Eqn178", m.OUT_P_P, m.P_OUT);
        w.Equation("EQL_Eqn179", m.OUT_P_T, m.T_OUT);
        for (auto c : Each(comps)) w.Equation("EQL_Eqn180", m.OUT_P_Z(c), m.Z_OUT(c));
        w.Equation("EQL_Eqn181", m.OUT_P_H, m.H_OUT);
    }
    w.Group(153);
    // Passed unchanged from the inlet end to the outlet end.
    w.Equation("EQL_Eqn182", m.OUT_P_AV, m.IN_F_AV);
    if (o.reverseFlow) {
        // The reverse copy travels the other way, from the outlet end to the inlet end. When
        // reverse flow is off the group stays empty and 155 keeps its place.
        w.Group(154);
        w.Equation("EQL_Eqn183", m.IN_F_AVREV, m.OUT_P_AVREV);
    }
    w.Group(155);
    w.Equation("EQL_Eqn184", m.OUT_P_SLIP, m.IN_F_SLIP);
    w.Group(156);
    // The molar flow is the same at both ends, so the pipe accumulates no material: whatever
    // enters in a time step leaves in it.
    w.Equation("EQL_Eqn185", m.IN_F_F, m.OUT_P_F);
    w.Group(157);
    // Both names are passed, and the delay option picks the form. The plug-flow block in group 159
    // and the energy balance in group 165 depend on the same option, so the three agree.
    OutletComposition(w, Lumped(m), o.Delay(), {.delayed = "EQL_Eqn186", .plain = "EQL_Eqn187"});
    w.Group(158);
    // Written as a product equal to one, which defines the molar volume without dividing by the
    // density. A density of 40 gives a volume of 0.025.
    w.Equation("EQL_Eqn188", 1.0, m.OUT_P_V * m.RHO_OUT);
}

// Group 159, when "PFREFFECT" is "Yes": the plug-flow delay.
void PlugFlowDelay(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Returning before the group is opened leaves 159 empty. The next block starts at 160 by its
    // own number, so nothing after it moves.
    if (!o.Delay()) return;
    w.Group(159);
    // Needed by the delayed forms of the outlet composition and the energy balance, which are
    // chosen by the same option. Removing this block alone would leave them relying on delayed
    // values that have no equations.
    kestrel::pipe::PlugFlowDelay(w, Lumped(m),
                                 {.solutionMode = {.name = "EQL_Eqn189", .site = kSolutionModeSite},
                                  .flowIf = "EQL_If7",
                                  .flowMagnitude = "EQL_Eqn190",
                                  .flowFloor = "EQL_Eqn191",
                                  .modeIf = "EQL_If8",
                                  .relaxed = "EQL_Eqn192",
                                  .cumulative = "EQL_Eqn193",
                                  .previous = "EQL_Eqn194",
                                  .startIf = "EQL_If9",
                                  .startFlow = "EQL_Eqn195",
                                  .heldStartFlow = "EQL_Eqn196",
                                  .windowIf = "EQL_If10",
                                  .window = "EQL_Eqn197",
                                  .startFlowIf = "EQL_If11",
                                  .earlyWindow = "EQL_Eqn198",
                                  .noFlow = "EQL_Eqn199",
                                  .composition = "EQL_Eqn200",
                                  .enthalpy = "EQL_Eqn201"});
}

// Groups 160 to 163: the volumetric flow and the velocities, and the signs of the velocities and
// Reynolds numbers.
void FlowAndVelocities(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The helper receives its first group, 160, and opens the four groups itself, unlike the
    // blocks that call w.Group here. It must not grow beyond 163, because the mixture properties
    // begin at 164.
    FlowQuantities(w, Lumped(m), o.reverseFlow, 160,
                   {.volumetric = "EQL_Eqn202",
                    .inletVelocity = "EQL_Eqn203",
                    .outletVelocity = "EQL_Eqn204",
                    .signIf = "EQL_If13",
                    .forward = {.VEL = "EQL_Eqn205", .VEL_IN = "EQL_Eqn206", .REYNO = "EQL_Eqn207", .REYNO_IN = "EQL_Eqn208"},
                    .backward = {.VEL = "EQL_Eqn209", .VEL_IN = "EQL_Eqn210", .REYNO = "EQL_Eqn211", .REYNO_IN = "EQL_Eqn212"},
                    .fixed = {.VEL = "EQL_Eqn213", .VEL_IN = "EQL_Eqn214", .REYNO = "EQL_Eqn215", .REYNO_IN = "EQL_Eqn216"}});
}

// Group 164: the mixture molar densities and molar weights of the phase set.
void MixtureProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // One group serves whichever phase set is chosen. Names for all five forms are passed each
    // time, so an equation keeps its name when another phase set is selected, and the phase set
    // decides which of them are used.
    w.Group(164);
    kestrel::pipe::MixtureDensityAndWeight(
        w, Lumped(m), o.phases,
        {.vapour = {.RHO_IN = "EQL_Eqn217", .RHO_OUT = "EQL_Eqn218", .MW = "EQL_Eqn219", .MW_OUT = "EQL_Eqn220"},
         .liquid = {.RHO_IN = "EQL_Eqn221", .RHO_OUT = "EQL_Eqn222", .MW = "EQL_Eqn223", .MW_OUT = "EQL_Eqn224"},
         .freeWaterLiquid = {.liquid = {.MWL = "EQL_Eqn225",
                                        .MWL_OUT = "EQL_Eqn226",
                                        .RHOL_IN = "EQL_Eqn231",
                                        .RHOL_OUT = "EQL_Eqn232",
                                        .X_IN = "EQL_Eqn233",
                                        .X_OUT = "EQL_Eqn234"},
                             .MW = "EQL_Eqn227",
                             .MW_OUT = "EQL_Eqn228",
                             .RHO_IN = "EQL_Eqn229",
                             .RHO_OUT = "EQL_Eqn230",
                             .BETA_IN = "EQL_Eqn235",
                             .BETA_OUT = "EQL_Eqn236"},
         .vapourLiquid = {.MW = "EQL_Eqn237", .MW_OUT = "EQL_Eqn238", .RHO_IN = "EQL_Eqn239", .RHO_OUT = "EQL_Eqn240"},
         .threePhase = {.liquid = {.MWL = "EQL_Eqn241",
                                   .MWL_OUT = "EQL_Eqn242",
                                   .RHOL_IN = "EQL_Eqn249",
                                   .RHOL_OUT = "EQL_Eqn250",
                                   .X_IN = "EQL_Eqn251",
                                   .X_OUT = "EQL_Eqn252"},
                        .mixture = {.MW = "EQL_Eqn243", .MW_OUT = "EQL_Eqn244", .RHO_IN = "EQL_Eqn247", .RHO_OUT = "EQL_Eqn248"},
                        .LF_IN = "EQL_Eqn245",
                        .LF_OUT = "EQL_Eqn246",
                        .BETA_IN = {.name = "EQL_Eqn253", .site = kInletLiquidShareSite},
                        .BETA_OUT = {.name = "EQL_Eqn254", .site = kOutletLiquidShareSite}}});
}

// Groups 165 to 167: the energy balance per mole, the enthalpy change per mole of inlet flow, and the
// duty.
void HeatTransfer(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // One view of the pipe's members serves the balance and the duty, so both work on the same
    // inlet flow.
    const LumpedPipe p = Lumped(m);
    w.Group(165);
    // Closes the enthalpy side of the pipe: the outlet enthalpy follows from the inlet's, or from
    // the delayed one when the delay is on, and the enthalpy change per mole set in the next
    // group.
    MolarEnergyBalance(w, p, o.Delay(), {.delayed = "EQL_Eqn255", .plain = "EQL_Eqn256"});
    w.Group(166);
    // The arguments are numerator, denominator and result. A duty of 500 with a flow of 10 gives
    // an enthalpy change of 50 per mole. It is a procedure call and not a plain equation, hence
    // the call site.
    kestrel::common::Divide(w, "EQL_Eqn257", kEnthalpyStepSite, m.Q, m.IN_F_F, m.H_DIFF);
    w.Group(167);
    // Ambient exchange and heat flux are separate switches, so there are names for both together,
    // for either one and for neither. The length handed over is the pipe's "L" and not the "L_EQV"
    // that the pressure-drop elements use.
    HeatDuty(w, p, {.U = *m.U, .DIAM = *m.DIAM, .L = *m.L, .T_AMB_IN = *m.TAMB_IN, .T_AMB_OUT = *m.TAMB_OUT, .Q_FLUX_L = *m.QAD},
             {.heat = o.heat, .ambient = o.ambient, .flux = o.flux},
             {.limited = {.name = "EQL_Eqn258", .site = kDutySite},
              .wallAndFlux = "EQL_Eqn259",
              .wall = "EQL_Eqn260",
              .flux = "EQL_Eqn261",
              .none = "EQL_Eqn262"});
}

// Groups 168 to 171: the relative roughness, the liquid volume fraction, the viscosities and the
// surface tension of the phase set.
void TransportProperties(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The helper opens groups 168 to 171 itself. It needs the polymer option as well as the phase
    // set, because group 209 has viscosity and surface-tension calls of its own for a polymer
    // pipe. A change to who writes a property has to be made in both places.
    kestrel::pipe::TransportProperties(
        w, Lumped(m), *m.RUFF, *m.DIAM, o.phases, o.polymer, 168,
        {.RELRUF = "EQL_Eqn263",
         .vapourFraction = {.LFVOL = "EQL_Eqn264", .LFVOL_IN = "EQL_Eqn265"},
         .liquidFraction = {.LFVOL = "EQL_Eqn266", .LFVOL_IN = "EQL_Eqn267"},
         .mixedFraction = {.LFVOL = "EQL_Eqn269", .LFVOL_IN = "EQL_Eqn268"},
         .vapourViscosity = {.VISMX_IN = "EQL_Eqn270",
                             .absentIn = "EQL_Eqn271",
                             .VISMX = "EQL_Eqn272",
                             .absent = "EQL_Eqn273",
                             .inlet = {.name = "EQL_Eqn274", .site = kInletVapourViscositySite},
                             .outlet = {.name = "EQL_Eqn275", .site = kOutletVapourViscositySite}},
         .liquidViscosity = {.VISMX_IN = "EQL_Eqn276",
                             .absentIn = "EQL_Eqn277",
                             .VISMX = "EQL_Eqn278",
                             .absent = "EQL_Eqn279",
                             .inlet = {.name = "EQL_Eqn280", .site = kInletLiquidViscositySite},
                             .outlet = {.name = "EQL_Eqn281", .site = kOutletLiquidViscositySite}},
         .mixedViscosity = {.VISMX_IN = "EQL_Eqn282",
                            .VISMX = "EQL_Eqn283",
                            .vapourIn = {.name = "EQL_Eqn284", .site = kInletMixedVapourViscositySite},
                            .vapourOut = {.name = "EQL_Eqn285", .site = kOutletMixedVapourViscositySite},
                            .liquidIn = {.name = "EQL_Eqn286", .site = kInletMixedLiquidViscositySite},
                            .liquidOut = {.name = "EQL_Eqn287", .site = kOutletMixedLiquidViscositySite}},
         .overallSurfaceTension = {.inlet = {.name = "EQL_Eqn288", .site = kInletSurfaceTensionSite},
                                   .outlet = {.name = "EQL_Eqn289", .site = kOutletSurfaceTensionSite}},
         .liquidSurfaceTension = {.inlet = {.name = "EQL_Eqn290", .site = kInletLiquidSurfaceTensionSite},
                                  .outlet = {.name = "EQL_Eqn291", .site = kOutletLiquidSurfaceTensionSite}}});
}

// The hydraulics' view of the pipe: its own end variables stand for the streams'.
kestrel::pipe::LumpedPipeHydraulics Hydraulics(Pipe& m, const kestrel::pipe::LumpedPipeStates& s,
                                               const kestrel::pipe::LumpedPipeCompositions& c) {
    // The end flow and the two end pressures are handed over by name because this pipe has no
    // ports to read them from. Both callers keep the states and compositions as named locals, so
    // these outlive the view for as long as it is used.
    return kestrel::pipe::LumpedPipeHydraulics::Of(m, s, c, {.IN_F_F = m.IN_F_F, .IN_F_P = m.IN_F_P, .OUT_P_P = m.OUT_P_P});
}

// Groups 172 to 201: the Reynolds numbers, the friction factors and the ties to the two
// pressure-drop elements.
void FrictionAndPressureDropElements(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    const auto s = kestrel::pipe::LumpedPipeStates::Of(m);
    const auto c = kestrel::pipe::LumpedPipeCompositions::Of(m);
    // A liquid with free water counts as single-phase here although it has two liquids, so the
    // elements see it as one mixture. The two-phase flash, the free-water flash and the
    // three-phase flash take the other path and hand over liquid and vapour separately.
    const bool singlePhase = o.phases == Phases::LiquidOnly || o.phases == Phases::VaporOnly || o.phases == Phases::LiquidFreeWater;
    // Fills groups 172 to 175 with the two Reynolds numbers and two friction factors. They come
    // before the ties because the elements are given the Reynolds numbers below.
    kestrel::pipe::Friction(w, Hydraulics(m, s, c), 172,
                            {.reynoldsIn = "EQL_Eqn292",
                             .reynoldsOut = "EQL_Eqn293",
                             .frictionIn = {.name = "EQL_Eqn294", .site = kInletFrictionSite},
                             .frictionOut = {.name = "EQL_Eqn295", .site = kOutletFrictionSite}});
    // Element 1 as if the inlet state held over the whole pipe, element 2 the outlet state; a
    // single-phase pipe hands both its mixture as both phases, with the inlet's molar weight.
    EQL_PIPEPRESCALC& in = m.PCALC(1);
    // The second element is reached by a plain reference. The tie object below is built on the
    // first one but serves both, since each of these calls names its two sides in full.
    EQL_PIPEPRESCALC& out = m.PCALC(2);
    Tie tie(w, in, m);
    // The element's outlet pressure stands for the pressure at which it is evaluated, so the first
    // element is tied to the pipe's inlet pressure and the second, in group 189, to the outlet
    // pressure.
    tie(176, "EQL_Eqn296", in.P_OUT, m.P_IN);
    // The elements get magnitudes for velocity and Reynolds number, whatever the flow direction.
    // Direction is brought in later, where the totals have separate forward and reverse forms.
    // Passing the signed "VEL_IN" here would bring the sign into the element's own correlation.
    tie(177, "EQL_Eqn297", in.VEL, m.VEL_IN_ABS);
    if (singlePhase) {
        // Two equations share group 178, and both paths write two, so the group's size does not
        // depend on the phase set. In a single-phase pipe with molar weight 18 and inlet density
        // 55, the element receives 18 and 55 here for the liquid and again in group 180 for the
        // vapour.
        tie(178, "EQL_Eqn298", in.MWL, m.MW);
        tie(178, "EQL_Eqn299", in.RHOL, m.RHO_IN);
    } else {
        tie(178, "EQL_Eqn300", in.MWL, m.MWL);
        tie(178, "EQL_Eqn301", in.RHOL, m.RHOL_IN);
    }
    tie(179, "EQL_Eqn302", in.VISL, m.VISL_IN);
    // The same choice is made again for the vapour side. It is not merged with the test above
    // because group 179 lies between the two, and the walk goes through the groups in order.
    if (singlePhase) {
        tie(180, "EQL_Eqn303", in.MWV, m.MW);
        tie(180, "EQL_Eqn304", in.RHOV, m.RHO_IN);
    } else {
        tie(180, "EQL_Eqn305", in.MWV, m.MWV);
        tie(180, "EQL_Eqn306", in.RHOV, m.RHOV_IN);
    }
    tie(181, "EQL_Eqn307", in.VISG, m.VISG_IN);
    tie(182, "EQL_Eqn308", in.SIGMA1, m.SIGMA1_IN);
    tie(183, "EQL_Eqn309", in.REYNO, m.REYNO_IN_ABS);
    tie(184, "EQL_Eqn310", in.FTP, m.FTP_IN);
    tie(185, "EQL_Eqn311", in.LFVOL, m.LFVOL_IN);
    // The last three ties of each element bring its results back: the frictional, elevation and
    // acceleration drops, which the totals from group 202 onwards are made from.
    tie(186, "EQL_Eqn312", in.DP_FR, m.DP_FR_IN);
    tie(187, "EQL_Eqn313", in.DP_ELV, m.DP_ELV_IN);
    tie(188, "EQL_Eqn314", in.DP_ACC, m.DP_ACC_IN);
    tie(189, "EQL_Eqn315", out.P_OUT, m.P_OUT);
    tie(190, "EQL_Eqn316", out.VEL, m.VEL_ABS);
    if (singlePhase) {
        tie(191, "EQL_Eqn317", out.MWL, m.MW);
        tie(191, "EQL_Eqn318", out.RHOL, m.RHO_OUT);
    } else {
        tie(191, "EQL_Eqn319", out.MWL, m.MWL_OUT);
        tie(191, "EQL_Eqn320", out.RHOL, m.RHOL_OUT);
    }
    // At the outlet it is the viscosities, surface tension, two-phase factor and liquid volume
    // fraction that carry no suffix, while their inlet values end in "_IN". This is the reverse of
    // the molar weights, where the plain name is the inlet's. Check which rule applies before
    // copying a tie from one element to the other.
    tie(192, "EQL_Eqn321", out.VISL, m.VISL);
    if (singlePhase) {
        tie(193, "EQL_Eqn322", out.MWV, m.MW);
        tie(193, "EQL_Eqn323", out.RHOV, m.RHO_OUT);
    } else {
        tie(193, "EQL_Eqn324", out.MWV, m.MWV_OUT);
        tie(193, "EQL_Eqn325", out.RHOV, m.RHOV_OUT);
    }
    tie(194, "EQL_Eqn326", out.VISG, m.VISG);
    tie(195, "EQL_Eqn327", out.SIGMA1, m.SIGMA1);
    tie(196, "EQL_Eqn328", out.REYNO, m.REYNO_ABS);
    tie(197, "EQL_Eqn329", out.FTP, m.FTP);
    tie(198, "EQL_Eqn330", out.LFVOL, m.LFVOL);
    // These three carry "_OUT", unlike the plain outlet names in the ties just above.
    tie(199, "EQL_Eqn331", out.DP_FR, m.DP_FR_OUT);
    tie(200, "EQL_Eqn332", out.DP_ELV, m.DP_ELV_OUT);
    tie(201, "EQL_Eqn333", out.DP_ACC, m.DP_ACC_OUT);
}

// Groups 202 to 208: the pressure-drop totals, the outlet pressure, the mixture mass density and the
// erosion velocity.
void PressureDropTotals(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    const auto s = kestrel::pipe::LumpedPipeStates::Of(m);
    const auto c = kestrel::pipe::LumpedPipeCompositions::Of(m);
    // The helper opens groups 202 to 208 itself. Each end's total is formed first, then their mean
    // is the pipe's drop: ends of 2 and 4 give 3. Reverse flow chooses between the forms with
    // forward and reverse branches and the plain ones, and the pressure-driven option bears on how
    // the drop is tied to the end pressures.
    kestrel::pipe::PressureDropAndErosion(w, Hydraulics(m, s, c), o.reverseFlow, o.pressureDriven, 202,
                                          {.ports = "EQL_Eqn334",
                                           .totalsIf = "EQL_If40",
                                           .forwardTotals = {.in = "EQL_Eqn335", .out = "EQL_Eqn336"},
                                           .reverseTotals = {.in = "EQL_Eqn337", .out = "EQL_Eqn338"},
                                           .totals = {.in = "EQL_Eqn339", .out = "EQL_Eqn340"},
                                           .mean = "EQL_Eqn341",
                                           .partsIf = "EQL_If42",
                                           .forwardParts = {.FR = "EQL_Eqn342", .ACC = "EQL_Eqn343", .ELV = "EQL_Eqn344"},
                                           .reverseParts = {.FR = "EQL_Eqn345", .ACC = "EQL_Eqn346", .ELV = "EQL_Eqn347"},
                                           .parts = {.FR = "EQL_Eqn348", .ACC = "EQL_Eqn349", .ELV = "EQL_Eqn350"},
                                           .reverseTie = "EQL_Eqn351",
                                           .elevationIf = "EQL_If45",
                                           .drivenTie = "EQL_Eqn352",
                                           .elevationTie = "EQL_Eqn353",
                                           .tie = "EQL_Eqn354",
                                           .density = "EQL_Eqn355",
                                           .erosion = "EQL_Eqn356"});
}

// Group 209's names and call sites before the property models' polymer ties: the component molar
// weights, the polymer attribute transport (with or without the delay) and the polymer liquid
// properties.
constexpr kestrel::pipe::PolymerGroupNames kPolymerGroup = {
    .molarWeights = {.name = "EQL_Eqn357", .site = kMolarWeightsSite},
    .transport = {.inlet = {.zero = "EQL_Eqn358", .flows = "EQL_Eqn359", .second = "EQL_Eqn360"},
                  .outlet = {.zero = "EQL_Eqn361", .flows = "EQL_Eqn362", .second = "EQL_Eqn363"},
                  .delay = {.zero = "EQL_Eqn364", .flows = "EQL_Eqn365", .second = "EQL_Eqn366"},
                  .delayed = {.zero = "EQL_Eqn367", .flows = "EQL_Eqn368", .second = "EQL_Eqn369"},
                  .plain = {.zero = "EQL_Eqn370", .flows = "EQL_Eqn371", .second = "EQL_Eqn372"},
                  .nonPolymer = "EQL_Eqn373",
                  .polymer = "EQL_Eqn374"},
    .liquid = {.mixture = {.viscosityIn = {.name = "EQL_Eqn375", .site = kInletPolymerViscositySite},
                           .viscosityOut = {.name = "EQL_Eqn376", .site = kOutletPolymerViscositySite},
                           .in = {.surface = {.name = "EQL_Eqn377", .site = kInletNonPolymerSurfaceTensionSite},
                                  .density = {.name = "EQL_Eqn378", .site = kInletPolymerDensitySite},
                                  .copy = "EQL_Eqn379",
                                  .zero = "EQL_Eqn380",
                                  .polymer = "EQL_Eqn381",
                                  .weight = "EQL_Eqn382",
                                  .mixing = "EQL_Eqn383"},
                           .out = {.surface = {.name = "EQL_Eqn384", .site = kOutletNonPolymerSurfaceTensionSite},
                                   .density = {.name = "EQL_Eqn385", .site = kOutletPolymerDensitySite},
                                   .copy = "EQL_Eqn386",
                                   .zero = "EQL_Eqn387",
                                   .polymer = "EQL_Eqn388",
                                   .weight = "EQL_Eqn389",
                                   .mixing = "EQL_Eqn390"}},
               .liquid = {.viscosityIn = {.name = "EQL_Eqn391", .site = kInletPolymerLiquidViscositySite},
                          .viscosityOut = {.name = "EQL_Eqn392", .site = kOutletPolymerLiquidViscositySite},
                          .in = {.surface = {.name = "EQL_Eqn393", .site = kInletNonPolymerLiquidSurfaceTensionSite},
                                 .density = {.name = "EQL_Eqn394", .site = kInletPolymerLiquidDensitySite},
                                 .copy = "EQL_Eqn395",
                                 .zero = "EQL_Eqn396",
                                 .polymer = "EQL_Eqn397",
                                 .weight = "EQL_Eqn398",
                                 .mixing = "EQL_Eqn399"},
                          .out = {.surface = {.name = "EQL_Eqn400", .site = kOutletNonPolymerLiquidSurfaceTensionSite},
                                  .density = {.name = "EQL_Eqn401", .site = kOutletPolymerLiquidDensitySite},
                                  .copy = "EQL_Eqn402",
                                  .zero = "EQL_Eqn403",
                                  .polymer = "EQL_Eqn404",
                                  .weight = "EQL_Eqn405",
                                  .mixing = "EQL_Eqn406"}}},
};

// The polymer members of the chosen inlet and outlet property models tied to the pipe's end
// attributes, in group 209.
void PolymerModelTies(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // The switch lists its cases without a default, so a compiler can warn when a phase set is
    // added and not handled here. The five cases with ties share one pattern of six equations, and
    // their names start at 407, 413, 419, 425 and 431.
    switch (o.phases) {
        case Phases::LiquidOnly:
            // No condition is passed this time, because the switch has already settled the phase
            // set. The two calls are nested so that the inlet and outlet models are both at hand
            // for one run of ties.
            kestrel::WithElement1(m.PLIQI, m.EQL_PLIQI_SET1, [&](EQL_PROPS_LIQUID& in) {
                kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, [&](EQL_PROPS_LIQUID& out) {
                    // Run keeps every tie in group 209, so the calls below give names and no group
                    // numbers. The number must match the group opened in PolymerGroup.
                    const auto tie = Tie(w, in, m).Run(209);
                    tie("EQL_Eqn407", in.ZMOM, m.ZMOMC_IN);
                    // Segment flows are tied over an explicit intersection of the model's segments
                    // and the pipe's. With B, C in the model and C, D in the pipe, there is one
                    // equation, for C. A segment on one side alone gets none.
                    tie.Each("EQL_Eqn408", Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn409", in.SMOM, m.SMOMC_IN);
                    // The outlet ties reuse the object built on the inlet model. That works
                    // because each call spells out the outlet member, and the segment flows bring
                    // their own intersection with the outlet model's list.
                    tie("EQL_Eqn410", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn411", Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn412", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        // Same six ties on the free-water liquid pair. The blocks are written out for each phase
        // set because the models are different types held in different arrays.
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(m.PLIQWI, m.EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& in) {
                kestrel::WithElement1(m.PLIQWO, m.EQL_PLIQWO_SET1, [&](EQL_PROPS_LWE& out) {
                    const auto tie = Tie(w, in, m).Run(209);
                    tie("EQL_Eqn413", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn414", Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn415", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn416", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn417", Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn418", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        // The moments and segment flows belong to the model as a whole, so the two-phase flash has
        // one set of ties for each end and none for each phase.
        case Phases::VaporLiquid:
            kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, [&](EQL_PROPS_FLASH2& in) {
                kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, [&](EQL_PROPS_FLASH2& out) {
                    const auto tie = Tie(w, in, m).Run(209);
                    tie("EQL_Eqn419", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn420", Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn421", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn422", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn423", Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn424", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        // Uses the pair of models that groups 75 to 111 tie, under names 425 to 430.
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& in) {
                kestrel::WithElement1(m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, [&](EQL_PROPS_FLASH2W& out) {
                    const auto tie = Tie(w, in, m).Run(209);
                    tie("EQL_Eqn425", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn426", Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn427", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn428", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn429", Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn430", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        // Uses the three-phase pair, under names 431 to 436, the last equations of the pipe.
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& in) {
                kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, [&](EQL_PROPS_FLASH3& out) {
                    const auto tie = Tie(w, in, m).Run(209);
                    tie("EQL_Eqn431", in.ZMOM, m.ZMOMC_IN);
                    tie.Each("EQL_Eqn432", Intersect(in.SEGMENTS, m.SEGMENTS), in.SFLOW, m.SFLOWC_IN);
                    tie("EQL_Eqn433", in.SMOM, m.SMOMC_IN);
                    tie("EQL_Eqn434", out.ZMOM, m.ZMOMC_OUT);
                    tie.Each("EQL_Eqn435", Intersect(out.SEGMENTS, m.SEGMENTS), out.SFLOW, m.SFLOWC_OUT);
                    tie("EQL_Eqn436", out.SMOM, m.SMOMC_OUT);
                });
            });
            break;
        // These phase sets add no polymer ties. A vapour-only pipe with polymer is dealt with at
        // the start of Equations; the others have no property models among this pipe's arrays.
        case Phases::VaporOnly:
        case Phases::SolidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;
    }
}

// Group 209, when "POLYMERPROP" is "Yes", in this order: the component molar weights, the polymer
// attribute transport (with or without the delay), the polymer liquid properties and the ties of the
// property models' polymer members.
void PolymerGroup(Walk& w, Pipe& m, const PipeCdp2Options& o) {
    // Everything for polymer shares this one group, so its size varies with the options. Being the
    // last group, it can do so without moving any other.
    w.Group(209);
    // These blocks use names 357 to 406 and the model ties continue from 407, so the calls are
    // made in the order of the names.
    kestrel::pipe::LumpedPolymerBlocks(w, m, o.reverseFlow, o.Delay(), o.phases, kPolymerGroup);
    PolymerModelTies(w, m, o);
}

}  // namespace

// Calls the blocks in ascending order of their groups. Apart from the polymer group, each block is
// called whatever the options are and decides for itself what to write, so a new condition belongs
// inside its block. Keep this order when adding a call, and give the new block groups that no
// other block uses.
void EQL_PIPE_CDP2::Equations(Walk& w) {
    // A single reading, passed by const reference to every block. A block that looked at the
    // option members directly could disagree with the others.
    const PipeCdp2Options o = PipeCdp2Options::Of(*this);
    // Checked before the first equation is written, because polymer properties need a liquid: the
    // polymer group has names for a mixture form and a liquid form, and none for vapour.
    kestrel::pipe::RefuseVapourOnlyPolymer(o.polymer == kestrel::YesNo::Yes, o.phases, *this);
    SinglePhaseModels(w, *this, o);
    FreeWaterLiquidModels(w, *this, o);
    TwoPhaseModels(w, *this, o);
    FreeWaterFlashModels(w, *this, o);
    ThreePhaseModels(w, *this, o);
    // The order among blocks is one of group numbers and not of calculation. This block already
    // uses the outlet density "RHO_OUT" in group 158, though its equation is in group 164; the
    // equations form one simultaneous system.
    GeometryAndEndConditions(w, *this, o);
    PlugFlowDelay(w, *this, o);
    FlowAndVelocities(w, *this, o);
    MixtureProperties(w, *this, o);
    HeatTransfer(w, *this, o);
    TransportProperties(w, *this, o);
    FrictionAndPressureDropElements(w, *this, o);
    PressureDropTotals(w, *this, o);
    // Skipping the call leaves group 209 empty, and as the last group it has nothing after it that
    // could be affected.
    if (!o.Polymer()) return;
    PolymerGroup(w, *this, o);
}
