// The ties of the tank reactor with solids to its property sub-models, each tie in a group of its
// own: for the phase set, the inlet sub-model of a plug flow with two or more feeds (groups 1 to 76),
// then the outlet sub-model, whatever the idealisation (groups 77 to 174).
#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::reactor::Idealisation;
using kestrel::reactor::TankOptions;

// Connects the reactor's own variables to the property sub-model of the configured phase set, so
// that the balances, holdups and outlet equations can use densities, enthalpies and phase
// fractions computed there. PropertyLinks reads the options once, picks one method by phase set,
// and that method ties an optional inlet element and then an outlet element. In each tie the group
// number is the equation number less 9, so group 77 carries "EQL_Eqn86"; a tie added in the middle
// would shift both sequences. Quantities that a sub-model does not give directly, such as the
// mixed liquid or the feed density of several phases, are closed by the reactor's own equations in
// later groups.
void EQL_REACTORBASE2::PropertyLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    // A plug flow with a single feed needs no inlet sub-model, because "EQL_Eqn261" takes RHOIN
    // from that feed's own molar volume. A stirred tank gets no inlet ties however many feeds it
    // has.
    const bool inlet = o.idealisation == Idealisation::PFR && o.feeds > 1;
    switch (o.phases) {
        case Phases::SolidOnly: SolidLinks(w, inlet); break;
        case Phases::VaporOnly: VapourLinks(w, inlet); break;
        case Phases::LiquidOnly: LiquidLinks(w, o, inlet); break;
        case Phases::LiquidFreeWater: FreeWaterLiquidLinks(w, inlet); break;
        case Phases::VaporLiquid: VapourLiquidLinks(w, o, inlet); break;
        case Phases::VaporLiquidLiquid: ThreePhaseLinks(w, inlet); break;
        case Phases::VaporLiquidFreeWater: FreeWaterThreePhaseLinks(w, inlet); break;
        // These two cases emit nothing in groups 175, 176, 178 and 179 either, so a phase set
        // added here also needs its branches in those switches.
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no property sub-model
    }
}

// Solids only: the solid property sub-model.
void EQL_REACTORBASE2::SolidLinks(Walk& w, bool inlet) {
    // The flag limits this visit to the mixed feed of a plug flow; the outlet visit below has no
    // such condition.
    kestrel::WithElement1(PSOLI, EQL_PSOLI_SET1, inlet, [&](EQL_PROPS_SOLID& f) {
        Tie tie(w, f, *this);
        tie(1, "EQL_Eqn10", f.HS, HIN);
        tie(2, "EQL_Eqn11", f.P, PIN);
        tie.Each(3, "EQL_Eqn12", f.Z, ZIN);
        tie(4, "EQL_Eqn13", f.T, TIN);
        // With one phase the sub-model's density is the feed's density itself, so
        // PlugFlowResidence adds no mixing equation for RHOIN in this phase set.
        tie(5, "EQL_Eqn14", f.RHOS, RHOIN);
    });
    kestrel::WithElement1(PSOL, EQL_PSOL_SET1, [&](EQL_PROPS_SOLID& f) {
        Tie tie(w, f, *this);
        tie(77, "EQL_Eqn86", f.T, T);
        tie(78, "EQL_Eqn87", f.P, P);
        tie.Each(79, "EQL_Eqn88", f.Z, Z_OUT);
        // The solid's enthalpy goes to H, and "EQL_Eqn184" carries it on to H_OUT. Tying it to
        // H_OUT here as well would state the same relation twice.
        tie(80, "EQL_Eqn89", f.HS, H);
        tie(81, "EQL_Eqn90", f.RHOS, RHO);
    });
}

// Vapour only: the vapour property sub-model.
void EQL_REACTORBASE2::VapourLinks(Walk& w, bool inlet) {
    // Same pattern as the solid: enthalpy and density of the single phase are the feed's HIN and
    // RHOIN.
    kestrel::WithElement1(PVAPI, EQL_PVAPI_SET1, inlet, [&](EQL_PROPS_VAPOR& f) {
        Tie tie(w, f, *this);
        tie(6, "EQL_Eqn15", f.HV, HIN);
        tie(7, "EQL_Eqn16", f.P, PIN);
        tie.Each(8, "EQL_Eqn17", f.Z, ZIN);
        tie(9, "EQL_Eqn18", f.T, TIN);
        tie(10, "EQL_Eqn19", f.RHOV, RHOIN);
    });
    kestrel::WithElement1(PVAP, EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& f) {
        Tie tie(w, f, *this);
        tie(82, "EQL_Eqn91", f.T, T);
        tie(83, "EQL_Eqn92", f.P, P);
        tie.Each(84, "EQL_Eqn93", f.Z, Z_OUT);
        // HV reaches H_OUT through "EQL_Eqn185", and RHOV below gives the stirred tank's holdup as
        // RHOV * V in "EQL_Eqn227".
        tie(85, "EQL_Eqn94", f.HV, HV);
        tie(86, "EQL_Eqn95", f.RHOV, RHOV);
    });
}

// Liquid only: the liquid property sub-model on apparent components, or the electrolyte flash on
// true ones, whose liquid is the outlet.
void EQL_REACTORBASE2::LiquidLinks(Walk& w, const TankOptions& o, bool inlet) {
    // Two separate tests rather than one and its negation: a setting that is neither Yes nor No
    // ties no liquid sub-model at all.
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    kestrel::WithElement1(PLIQI, EQL_PLIQI_SET1, inlet && apparent, [&](EQL_PROPS_LIQUID& f) {
        Tie tie(w, f, *this);
        tie(11, "EQL_Eqn20", f.HL, HIN);
        tie(12, "EQL_Eqn21", f.P, PIN);
        tie.Each(13, "EQL_Eqn22", f.Z, ZIN);
        tie(14, "EQL_Eqn23", f.T, TIN);
        tie(15, "EQL_Eqn24", f.RHOL, RHOIN);
    });
    kestrel::WithElement1(PELIQI, EQL_PELIQI_SET1, inlet && onTrue, [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, *this);
        // The electrolyte flash is tied by its overall enthalpy H at the inlet, but by its liquid
        // enthalpy HL at the outlet.
        tie(16, "EQL_Eqn25", f.H, HIN);
        tie(17, "EQL_Eqn26", f.P, PIN);
        tie.Each(18, "EQL_Eqn27", f.Z, ZIN);
        tie(19, "EQL_Eqn28", f.T, TIN);
        tie(20, "EQL_Eqn29", f.RHOL, RHOIN);
    });
    kestrel::WithElement1(PLIQ, EQL_PLIQ_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
        Tie tie(w, f, *this);
        tie(87, "EQL_Eqn96", f.T, T);
        tie(88, "EQL_Eqn97", f.P, P);
        tie.Each(89, "EQL_Eqn98", f.Z, Z_OUT);
        tie(90, "EQL_Eqn99", f.HL, HL);
        tie(91, "EQL_Eqn100", f.RHOL, RHOL);
    });
    kestrel::WithElement1(PELIQ, EQL_PELIQ_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, *this);
        tie(92, "EQL_Eqn101", f.T, T);
        tie(93, "EQL_Eqn102", f.P, P);
        // Z_OUT is tied to the liquid composition X, not to the flash's Z as in the apparent case.
        // The balances on true components multiply the outlet flow by Z_OUT, so it has to be on
        // the same basis as MCP and GEN.
        tie.Each(94, "EQL_Eqn103", f.X, Z_OUT);
        tie(95, "EQL_Eqn104", f.HL, HL);
        tie(96, "EQL_Eqn105", f.RHOL, RHOL);
        // In a stirred tank GEN enters both the balance "EQL_Eqn206", scaled by KTC * M, and the
        // holdup relation "EQL_Eqn207". The apparent branch has no such tie because its balances
        // do not use GEN.
        tie.Each(97, "EQL_Eqn106", f.GEN, GEN);
    });
}

// A liquid with free water: the liquid-free-water sub-model.
void EQL_REACTORBASE2::FreeWaterLiquidLinks(Walk& w, bool inlet) {
    kestrel::WithElement1(PLIQWI, EQL_PLIQWI_SET1, inlet, [&](EQL_PROPS_LWE& f) {
        Tie tie(w, f, *this);
        tie(21, "EQL_Eqn30", f.H, HIN);
        tie(22, "EQL_Eqn31", f.P, PIN);
        tie.Each(23, "EQL_Eqn32", f.Z, ZIN);
        tie(24, "EQL_Eqn33", f.T, TIN);
        tie.Each(25, "EQL_Eqn34", f.X1, X1IN);
        tie.Each(26, "EQL_Eqn35", f.X2, X2IN);
        // Shares and densities of the two liquids go in separately because "EQL_Eqn262" combines
        // them into RHOIN. With LF1IN = 0.6, RHOL1IN = 12, LF2IN = 0.4 and RHOL2IN = 8, the volume
        // per mole is 0.05 + 0.05 = 0.1, so RHOIN is 10.
        tie(27, "EQL_Eqn36", f.LF1, LF1IN);
        tie(28, "EQL_Eqn37", f.LF2, LF2IN);
        tie(29, "EQL_Eqn38", f.RHOL1, RHOL1IN);
        tie(30, "EQL_Eqn39", f.RHOL2, RHOL2IN);
    });
    kestrel::WithElement1(PLIQW, EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& f) {
        Tie tie(w, f, *this);
        tie(98, "EQL_Eqn107", f.T, T);
        tie(99, "EQL_Eqn108", f.P, P);
        tie.Each(100, "EQL_Eqn109", f.Z, Z_OUT);
        tie.Each(101, "EQL_Eqn110", f.X1, X1);
        tie.Each(102, "EQL_Eqn111", f.X2, X2);
        // LF1 becomes BETA directly in "EQL_Eqn187", as there is no vapour to divide out.
        tie(103, "EQL_Eqn112", f.LF1, LF1);
        tie(104, "EQL_Eqn113", f.LF2, LF2);
        // Only the values of each liquid are tied; HL, RHOL, X and MWL are left to MixedLiquid.
        // With BETA = 0.7, HL1 = -100 and HL2 = -50, HL is -70 - 15 = -85.
        tie(105, "EQL_Eqn114", f.HL1, HL1);
        tie(106, "EQL_Eqn115", f.HL2, HL2);
        // The mixture enthalpy goes straight to H_OUT, which is why group 175 emits nothing for
        // this phase set.
        tie(107, "EQL_Eqn116", f.H, H_OUT);
        tie(108, "EQL_Eqn117", f.RHOL1, RHOL1);
        tie(109, "EQL_Eqn118", f.RHOL2, RHOL2);
        tie(110, "EQL_Eqn119", f.MWL1, MWL1);
        tie(111, "EQL_Eqn120", f.MWL2, MWL2);
    });
}

// Vapour and liquid: the flash on apparent components, or the electrolyte flash on true ones, whose
// overall composition on true components is the outlet.
void EQL_REACTORBASE2::VapourLiquidLinks(Walk& w, const TankOptions& o, bool inlet) {
    // As in LiquidLinks, the two flags select between two sub-models that tie the same reactor
    // variables, so both being true would tie each of them twice.
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    kestrel::WithElement1(PFLASH2I, EQL_PFLASH2I_SET1, inlet && apparent, [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, *this);
        tie(31, "EQL_Eqn40", f.H, HIN);
        tie(32, "EQL_Eqn41", f.P, PIN);
        tie.Each(33, "EQL_Eqn42", f.Z, ZIN);
        tie(34, "EQL_Eqn43", f.T, TIN);
        tie.Each(35, "EQL_Eqn44", f.X, XIN);
        tie.Each(36, "EQL_Eqn45", f.Y, YIN);
        // Fractions and densities of the phases feed "EQL_Eqn263". With LFIN = 0.4, RHOLIN = 8,
        // VFIN = 0.6 and RHOVIN = 4, the volume per mole is 0.05 + 0.15 = 0.2, so RHOIN is 5.
        tie(37, "EQL_Eqn46", f.VF, VFIN);
        tie(38, "EQL_Eqn47", f.LF, LFIN);
        tie(39, "EQL_Eqn48", f.RHOV, RHOVIN);
        tie(40, "EQL_Eqn49", f.RHOL, RHOLIN);
    });
    kestrel::WithElement1(PEFLASH2I, EQL_PEFLASH2I_SET1, inlet && onTrue, [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, *this);
        tie(41, "EQL_Eqn50", f.H, HIN);
        tie(42, "EQL_Eqn51", f.P, PIN);
        // The inlet ties the flash's Z, while the outlet below ties ZT; the two members are not
        // interchangeable.
        tie.Each(43, "EQL_Eqn52", f.Z, ZIN);
        tie(44, "EQL_Eqn53", f.T, TIN);
        tie.Each(45, "EQL_Eqn54", f.X, XIN);
        tie.Each(46, "EQL_Eqn55", f.Y, YIN);
        tie(47, "EQL_Eqn56", f.VF, VFIN);
        tie(48, "EQL_Eqn57", f.LF, LFIN);
        tie(49, "EQL_Eqn58", f.RHOV, RHOVIN);
        tie(50, "EQL_Eqn59", f.RHOL, RHOLIN);
    });
    kestrel::WithElement1(PFLASH2, EQL_PFLASH2_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, *this);
        tie(112, "EQL_Eqn121", f.T, T);
        tie(113, "EQL_Eqn122", f.P, P);
        tie.Each(114, "EQL_Eqn123", f.Z, Z_OUT);
        tie.Each(115, "EQL_Eqn124", f.X, X);
        tie.Each(116, "EQL_Eqn125", f.Y, Y);
        tie(117, "EQL_Eqn126", f.VF, VF);
        // LF and VF both come from the flash, and the stirred tank turns them into holdups with ML
        // = LF * M and MV = VF * M.
        tie(118, "EQL_Eqn127", f.LF, LF);
        tie(119, "EQL_Eqn128", f.HL, HL);
        tie(120, "EQL_Eqn129", f.HV, HV);
        tie(121, "EQL_Eqn130", f.H, H_OUT);
        tie(122, "EQL_Eqn131", f.RHOV, RHOV);
        tie(123, "EQL_Eqn132", f.RHOL, RHOL);
        // With a single liquid, X, HL, RHOL and MWL are tied directly, so group 176 adds no mixing
        // equations.
        tie(124, "EQL_Eqn133", f.MWL, MWL);
    });
    kestrel::WithElement1(PEFLASH2, EQL_PEFLASH2_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, *this);
        tie(125, "EQL_Eqn134", f.T, T);
        tie(126, "EQL_Eqn135", f.P, P);
        tie.Each(127, "EQL_Eqn136", f.ZT, Z_OUT);
        tie.Each(128, "EQL_Eqn137", f.X, X);
        tie.Each(129, "EQL_Eqn138", f.Y, Y);
        tie(130, "EQL_Eqn139", f.VF, VF);
        tie(131, "EQL_Eqn140", f.LF, LF);
        tie(132, "EQL_Eqn141", f.HL, HL);
        tie(133, "EQL_Eqn142", f.HV, HV);
        tie(134, "EQL_Eqn143", f.H, H_OUT);
        tie(135, "EQL_Eqn144", f.RHOV, RHOV);
        tie(136, "EQL_Eqn145", f.RHOL, RHOL);
        tie(137, "EQL_Eqn146", f.MWL, MWL);
        // GEN drives the true-component balance "EQL_Eqn216" and the apparent holdup "EQL_Eqn217"
        // in a stirred tank.
        tie.Each(138, "EQL_Eqn147", f.GEN, GEN);
    });
}

// Vapour and two liquids: the three-phase flash.
void EQL_REACTORBASE2::ThreePhaseLinks(Walk& w, bool inlet) {
    kestrel::WithElement1(PFLASH3I, EQL_PFLASH3I_SET1, inlet, [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, *this);
        tie(51, "EQL_Eqn60", f.H, HIN);
        tie(52, "EQL_Eqn61", f.P, PIN);
        tie.Each(53, "EQL_Eqn62", f.Z, ZIN);
        tie(54, "EQL_Eqn63", f.T, TIN);
        tie.Each(55, "EQL_Eqn64", f.X1, X1IN);
        tie.Each(56, "EQL_Eqn65", f.X2, X2IN);
        tie.Each(57, "EQL_Eqn66", f.Y, YIN);
        tie(58, "EQL_Eqn67", f.VF, VFIN);
        // RHOIN is not tied: "EQL_Eqn264" sums the volumes of both liquids and the vapour from
        // these fractions and densities.
        tie(59, "EQL_Eqn68", f.LF1, LF1IN);
        tie(60, "EQL_Eqn69", f.LF2, LF2IN);
        tie(61, "EQL_Eqn70", f.RHOV, RHOVIN);
        tie(62, "EQL_Eqn71", f.RHOL1, RHOL1IN);
        tie(63, "EQL_Eqn72", f.RHOL2, RHOL2IN);
    });
    kestrel::WithElement1(PFLASH3, EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, *this);
        tie(139, "EQL_Eqn148", f.T, T);
        tie(140, "EQL_Eqn149", f.P, P);
        tie.Each(141, "EQL_Eqn150", f.Z, Z_OUT);
        tie.Each(142, "EQL_Eqn151", f.X1, X1);
        tie.Each(143, "EQL_Eqn152", f.X2, X2);
        tie.Each(144, "EQL_Eqn153", f.Y, Y);
        tie(145, "EQL_Eqn154", f.VF, VF);
        // LF itself is not tied here. A stirred tank gets it from the holdups, ML = ML1 + ML2 = LF
        // * M; otherwise "EQL_Eqn197" sets LF = 1 - VF. With LF1 = 0.3 and LF2 = 0.2, LF is 0.5
        // and BETA is LF1 / LF = 0.6.
        tie(146, "EQL_Eqn155", f.LF1, LF1);
        tie(147, "EQL_Eqn156", f.LF2, LF2);
        tie(148, "EQL_Eqn157", f.HL1, HL1);
        tie(149, "EQL_Eqn158", f.HL2, HL2);
        tie(150, "EQL_Eqn159", f.HV, HV);
        tie(151, "EQL_Eqn160", f.H, H_OUT);
        tie(152, "EQL_Eqn161", f.RHOV, RHOV);
        // The two densities are mixed by volume, not averaged: with BETA = 0.6, RHOL1 = 12 and
        // RHOL2 = 8, "EQL_Eqn193" gives 1 / (0.05 + 0.05) = 10 for RHOL, not 10.4.
        tie(153, "EQL_Eqn162", f.RHOL1, RHOL1);
        tie(154, "EQL_Eqn163", f.RHOL2, RHOL2);
        tie(155, "EQL_Eqn164", f.MWL1, MWL1);
        tie(156, "EQL_Eqn165", f.MWL2, MWL2);
    });
}

// Vapour, liquid and free water: the flash with free water.
void EQL_REACTORBASE2::FreeWaterThreePhaseLinks(Walk& w, bool inlet) {
    // The inlet and outlet ties cover the same reactor variables as those of ThreePhaseLinks,
    // because the later equations treat both phase sets in shared cases. A variable dropped from
    // one of the two methods would leave those cases without its value.
    kestrel::WithElement1(PFLASH2WI, EQL_PFLASH2WI_SET1, inlet, [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, *this);
        tie(64, "EQL_Eqn73", f.H, HIN);
        tie(65, "EQL_Eqn74", f.P, PIN);
        tie.Each(66, "EQL_Eqn75", f.Z, ZIN);
        tie(67, "EQL_Eqn76", f.T, TIN);
        tie.Each(68, "EQL_Eqn77", f.X1, X1IN);
        tie.Each(69, "EQL_Eqn78", f.X2, X2IN);
        tie.Each(70, "EQL_Eqn79", f.Y, YIN);
        tie(71, "EQL_Eqn80", f.VF, VFIN);
        tie(72, "EQL_Eqn81", f.LF1, LF1IN);
        tie(73, "EQL_Eqn82", f.LF2, LF2IN);
        tie(74, "EQL_Eqn83", f.RHOV, RHOVIN);
        tie(75, "EQL_Eqn84", f.RHOL1, RHOL1IN);
        tie(76, "EQL_Eqn85", f.RHOL2, RHOL2IN);
    });
    kestrel::WithElement1(PFLASH2W, EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, *this);
        tie(157, "EQL_Eqn166", f.T, T);
        tie(158, "EQL_Eqn167", f.P, P);
        tie.Each(159, "EQL_Eqn168", f.Z, Z_OUT);
        tie.Each(160, "EQL_Eqn169", f.X1, X1);
        tie.Each(161, "EQL_Eqn170", f.X2, X2);
        tie.Each(162, "EQL_Eqn171", f.Y, Y);
        tie(163, "EQL_Eqn172", f.VF, VF);
        // As with the three-phase flash, LF is left to the reactor's equations, and BETA follows
        // from LF1 and LF.
        tie(164, "EQL_Eqn173", f.LF1, LF1);
        tie(165, "EQL_Eqn174", f.LF2, LF2);
        tie(166, "EQL_Eqn175", f.HL1, HL1);
        tie(167, "EQL_Eqn176", f.HL2, HL2);
        tie(168, "EQL_Eqn177", f.HV, HV);
        // H_OUT is the enthalpy of all phases together, whereas HL1, HL2 and HV above serve the
        // separate phases and the mixed liquid's HL.
        tie(169, "EQL_Eqn178", f.H, H_OUT);
        tie(170, "EQL_Eqn179", f.RHOV, RHOV);
        tie(171, "EQL_Eqn180", f.RHOL1, RHOL1);
        tie(172, "EQL_Eqn181", f.RHOL2, RHOL2);
        tie(173, "EQL_Eqn182", f.MWL1, MWL1);
        tie(174, "EQL_Eqn183", f.MWL2, MWL2);
    });
}
