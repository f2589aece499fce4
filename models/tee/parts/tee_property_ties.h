// The ties of both pipe tees' property models (teemixer_equations.cpp and
// teesplitter_equations.cpp), groups 1 to 76: element 1 of the main stream's model ("PVAP" ...
// "PFLASH3") and of the leg's ("PVAPLEG" ... "PFLASH3LEG"), the one the phase set chooses, tied to
// the tee's own variables. Only the pressures differ between the tees: each passes the ones its
// main stream's model and its leg's are evaluated at.
#pragma once

#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/frame.h"
#include "frame/model/submodels.h"
#include "models/tee/parts/tee_options.h"

namespace kestrel::tee {

// The property models of the main stream at `pressure` and of the leg at `legPressure`.
template <class Tee>
void PropertyModelTies(expr::Walk& w, Tee& m, Phases phases, EQL_VarParam& pressure, EQL_VarParam& legPressure) {
    using expr::Tie;
    // Each of the eight blocks tests its own phase set, so at most one main-stream block and one
    // leg block apply. Vapor-liquid, for example, gives groups 13 to 26 and 56 to 64, 23 in all; a
    // phase set outside the four gives none. The number and the name's suffix agree in every tie,
    // so keep them in step when adding or moving one.
    WithElement1(m.PVAP, m.EQL_PVAP_SET1, phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        // With a single phase the stream's enthalpy is that phase's, so HV is tied to the tee's H,
        // and the tee's own HV gets no tie in this block.
        tie(1, "EQL_Eqn1", p.HV, m.H);
        tie(2, "EQL_Eqn2", p.P, pressure);
        tie.Each(3, "EQL_Eqn3", p.Z, m.Z);
        tie(4, "EQL_Eqn4", p.T, m.T);
        tie(5, "EQL_Eqn5", p.RHOV, m.RHOV);
        tie(6, "EQL_Eqn6", p.MWV, m.MWV);
    });
    // No phase fractions are tied for a single phase; StreamMixtureProperties does not read LF or
    // VF in this case either.
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(7, "EQL_Eqn7", p.HL, m.H);
        tie(8, "EQL_Eqn8", p.P, pressure);
        tie.Each(9, "EQL_Eqn9", p.Z, m.Z);
        tie(10, "EQL_Eqn10", p.T, m.T);
        // Density and molar weight are both needed downstream: StreamMixtureProperties multiplies
        // them to get the liquid's mass density, which has no tie of its own.
        tie(11, "EQL_Eqn11", p.RHOL, m.RHOL);
        tie(12, "EQL_Eqn12", p.MWL, m.MWL);
    });
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        // The flash model has a stream enthalpy beside its phase enthalpies, so H meets H here,
        // and HL and HV get their own ties below.
        tie(13, "EQL_Eqn13", p.H, m.H);
        tie(14, "EQL_Eqn14", p.P, pressure);
        tie.Each(15, "EQL_Eqn15", p.Z, m.Z);
        tie.Each(16, "EQL_Eqn16", p.X, m.X);
        tie.Each(17, "EQL_Eqn17", p.Y, m.Y);
        // The fractions weight the two phases in the mixture equations; without these ties MW and
        // RHO would lose their link to the flash result.
        tie(18, "EQL_Eqn18", p.LF, m.LF);
        tie(19, "EQL_Eqn19", p.VF, m.VF);
        tie(20, "EQL_Eqn20", p.T, m.T);
        tie(21, "EQL_Eqn21", p.HL, m.HL);
        tie(22, "EQL_Eqn22", p.RHOL, m.RHOL);
        tie(23, "EQL_Eqn23", p.MWL, m.MWL);
        tie(24, "EQL_Eqn24", p.HV, m.HV);
        tie(25, "EQL_Eqn25", p.RHOV, m.RHOV);
        tie(26, "EQL_Eqn26", p.MWV, m.MWV);
    });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(27, "EQL_Eqn27", p.H, m.H);
        tie(28, "EQL_Eqn28", p.P, pressure);
        tie.Each(29, "EQL_Eqn29", p.Z, m.Z);
        tie.Each(30, "EQL_Eqn30", p.X1, m.X1);
        tie.Each(31, "EQL_Eqn31", p.X2, m.X2);
        tie.Each(32, "EQL_Eqn32", p.Y, m.Y);
        // Each liquid keeps its own fraction, enthalpy, density and molar weight. The tee's LF,
        // HL, RHOL and MWL are not tied in this block, and the three-phase mixture equations use
        // the numbered variables instead.
        tie(33, "EQL_Eqn33", p.LF1, m.LF1);
        tie(34, "EQL_Eqn34", p.LF2, m.LF2);
        tie(35, "EQL_Eqn35", p.VF, m.VF);
        tie(36, "EQL_Eqn36", p.T, m.T);
        tie(37, "EQL_Eqn37", p.HL1, m.HL1);
        tie(38, "EQL_Eqn38", p.HL2, m.HL2);
        tie(39, "EQL_Eqn39", p.RHOL1, m.RHOL1);
        tie(40, "EQL_Eqn40", p.RHOL2, m.RHOL2);
        tie(41, "EQL_Eqn41", p.MWL1, m.MWL1);
        tie(42, "EQL_Eqn42", p.MWL2, m.MWL2);
        tie(43, "EQL_Eqn43", p.HV, m.HV);
        tie(44, "EQL_Eqn44", p.RHOV, m.RHOV);
        tie(45, "EQL_Eqn45", p.MWV, m.MWV);
    });
    // The leg's blocks tie fewer variables than the main stream's: its model's temperature is not
    // tied to a tee variable, nor are phase compositions or separate phase enthalpies in the flash
    // blocks below. What remains is enthalpy, pressure, overall composition and the values
    // LegStream hands to the mixture equations.
    WithElement1(m.PVAPLEG, m.EQL_PVAPLEG_SET1, phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(46, "EQL_Eqn46", p.HV, m.HLEG);
        tie(47, "EQL_Eqn47", p.P, legPressure);
        tie.Each(48, "EQL_Eqn48", p.Z, m.ZLEG);
        tie(49, "EQL_Eqn49", p.RHOV, m.RHOV_LEG);
        tie(50, "EQL_Eqn50", p.MWV, m.MWV_LEG);
    });
    WithElement1(m.PLIQLEG, m.EQL_PLIQLEG_SET1, phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        // As in the main stream's liquid block, the phase enthalpy HL stands for the whole
        // stream's, here HLEG.
        tie(51, "EQL_Eqn51", p.HL, m.HLEG);
        tie(52, "EQL_Eqn52", p.P, legPressure);
        tie.Each(53, "EQL_Eqn53", p.Z, m.ZLEG);
        tie(54, "EQL_Eqn54", p.RHOL, m.RHOL_LEG);
        tie(55, "EQL_Eqn55", p.MWL, m.MWL_LEG);
    });
    WithElement1(m.PFLASH2LEG, m.EQL_PFLASH2LEG_SET1, phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(56, "EQL_Eqn56", p.H, m.HLEG);
        // The leg's models take the second pressure argument; swapping the two would evaluate both
        // streams at the wrong pressure.
        tie(57, "EQL_Eqn57", p.P, legPressure);
        tie.Each(58, "EQL_Eqn58", p.Z, m.ZLEG);
        tie(59, "EQL_Eqn59", p.LF, m.LF_LEG);
        tie(60, "EQL_Eqn60", p.VF, m.VF_LEG);
        tie(61, "EQL_Eqn61", p.RHOL, m.RHOL_LEG);
        tie(62, "EQL_Eqn62", p.RHOV, m.RHOV_LEG);
        tie(63, "EQL_Eqn63", p.MWL, m.MWL_LEG);
        tie(64, "EQL_Eqn64", p.MWV, m.MWV_LEG);
    });
    WithElement1(m.PFLASH3LEG, m.EQL_PFLASH3LEG_SET1, phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(65, "EQL_Eqn65", p.H, m.HLEG);
        tie(66, "EQL_Eqn66", p.P, legPressure);
        tie.Each(67, "EQL_Eqn67", p.Z, m.ZLEG);
        tie(68, "EQL_Eqn68", p.LF1, m.LF1_LEG);
        tie(69, "EQL_Eqn69", p.LF2, m.LF2_LEG);
        tie(70, "EQL_Eqn70", p.VF, m.VF_LEG);
        // Each liquid's density here pairs with its molar weight in groups 74 and 75: RHOL1 with
        // MWL1 gives RHOML1, RHOL2 with MWL2 gives RHOML2.
        tie(71, "EQL_Eqn71", p.RHOL1, m.RHOL1_LEG);
        tie(72, "EQL_Eqn72", p.RHOL2, m.RHOL2_LEG);
        tie(73, "EQL_Eqn73", p.RHOV, m.RHOV_LEG);
        tie(74, "EQL_Eqn74", p.MWL1, m.MWL1_LEG);
        tie(75, "EQL_Eqn75", p.MWL2, m.MWL2_LEG);
        tie(76, "EQL_Eqn76", p.MWV, m.MWV_LEG);
    });
}

}  // namespace kestrel::tee
