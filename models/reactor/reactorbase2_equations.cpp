// The equation walk of the tank reactor with solids, after the inlet mixer's "EQL_Eqn1" to
// "EQL_Eqn9": one block per topic, in emission order, each naming the groups its equations belong
// to (a block not yet written is empty). A block that a reactor type or phase set does not concern
// emits nothing; the stirred tank's overflow control comes first among the outlet's statements.
#include "Lathe51/props.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/reactor/parts/tank_reactor_equations.h"
#include "models/reactor/reactorbase2.h"
#include "models/reactor/reactorbase2_options.h"
#include "procedures/arithmetic.h"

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
    HoldupsAndVolumes(w);
    PlugFlowResidence(w);
    OverflowControl(w);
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

namespace {

using Reactor = EQL_REACTORBASE2;
using kestrel::YesNo;
using namespace kestrel::reactor;

// Call-site ids of the procedure calls.
constexpr int kLiquidShareSite = 149198520;
constexpr int kSolutionModeSite = 149203512;
constexpr int kSolidOverflowSite = 149205624;
constexpr int kVapourOverflowSite = 149205880;
constexpr int kLiquidOverflowSite = 149206136;
constexpr int kTwoPhaseVapourOverflowSite = 149206392;
constexpr int kTwoPhaseLiquidOverflowSite = 149206520;

// ---- the mixed liquid of two liquid phases ----

// The liquid's density, composition, enthalpy and molecular weight mix the two liquids' by "BETA",
// liquid 1's share of the liquid: four statements, the composition one per component.
struct MixedLiquidNames {
    const char* density;
    const char* composition;
    const char* enthalpy;
    const char* molarWeight;
};
void MixedLiquid(Walk& w, Reactor& r, const MixedLiquidNames& names) {
    w.Equation(names.density, 1.0, r.RHOL * (r.BETA / r.RHOL1 + (1 - r.BETA) / r.RHOL2));
    for (auto c : Each(*r.ComponentList())) w.Equation(names.composition, r.X(c), r.BETA * r.X1(c) + (1 - r.BETA) * r.X2(c));
    w.Equation(names.enthalpy, r.HL, r.BETA * r.HL1 + (1 - r.BETA) * r.HL2);
    w.Equation(names.molarWeight, r.MWL, r.BETA * r.MWL1 + (1 - r.BETA) * r.MWL2);
}

// ---- the stirred tank's component balances, flows per hour ----

// The holdup's rate per hour: its derivative in model time units of "TIMESCALER" seconds.
auto PerHour(EQL_REALVARIABLE& holdup, Reactor& r) { return holdup.DERIVATIVE() * (3600 / r.TIMESCALER); }

// The component holdups of one phase of the outlet's composition, and that composition's closure.
struct OnePhaseHoldupNames {
    const char* holdup;  // per component
    const char* closure;
};
void OnePhaseHoldups(Walk& w, Reactor& r, const OnePhaseHoldupNames& names) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(names.holdup, r.MC(i), r.M * r.Z_OUT(i));
    auto outlet = [&](const char* i) -> auto& { return r.Z_OUT(i); };
    w.Equation(names.closure, -1.0 + Sigma(components, outlet));
}

// One phase leaving by the outlet and by the overflow `overflow`: per component the balance, then
// the holdups and the closure.
struct OnePhaseNames {
    const char* balance;  // per component
    const char* holdup;   // per component
    const char* closure;
};
void OnePhaseBalances(Walk& w, Reactor& r, EQL_VarParam& overflow, const OnePhaseNames& names) {
    for (auto i : Each(*r.ComponentList()))
        w.Equation(names.balance, PerHour(r.MC(i), r) + ((r.F_OUT + overflow) * r.Z_OUT(i) - r.FOUT * r.ZOUT(i)));
    OnePhaseHoldups(w, r, {.holdup = names.holdup, .closure = names.closure});
}

// The component holdup of a vapour and a liquid, and the total holdup their sum.
struct TwoPhaseHoldupNames {
    const char* holdup;  // per component
    const char* total;
};
void TwoPhaseHoldups(Walk& w, Reactor& r, const TwoPhaseHoldupNames& names) {
    EQL_STRINGSET& components = *r.ComponentList();
    for (auto i : Each(components)) w.Equation(names.holdup, r.MC(i), r.ML * r.X(i) + r.MV * r.Y(i));
    auto holdup = [&](const char* i) -> auto& { return r.MC(i); };
    w.Equation(names.total, r.M, Sigma(components, holdup));
}

// Electrolytes on true components: the state is "MCP", which a fictitious controller of gain "KTC"
// drives through the generation rates "GEN" to the apparent holdup "MC" ("TOL_MCP" keeps the
// relation regular at "MCP" = 0).
void ApparentHoldup(Walk& w, Reactor& r, const char* name) {
    for (auto i : Each(*r.ComponentList())) w.Equation(name, r.MC(i), r.MCP(i) * (1.0 + r.GEN(i)) + *r.TOL_MCP * r.GEN(i));
}

}  // namespace

// The inlet property sub-models of a plug flow with two or more feeds (groups 1 to 76).
void EQL_REACTORBASE2::InletLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::PFR || o.feeds <= 1) return;
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    switch (o.phases) {
        case Phases::SolidOnly:
            kestrel::WithElement1(PSOLI, EQL_PSOLI_SET1, [&](EQL_PROPS_SOLID& f) {
                Tie tie(w, f, *this);
                tie(1, "EQL_Eqn10", f.HS, HIN);
                tie(2, "EQL_Eqn11", f.P, PIN);
                tie.Each(3, "EQL_Eqn12", f.Z, ZIN);
                tie(4, "EQL_Eqn13", f.T, TIN);
                tie(5, "EQL_Eqn14", f.RHOS, RHOIN);
            });
            break;
        case Phases::VaporOnly:
            kestrel::WithElement1(PVAPI, EQL_PVAPI_SET1, [&](EQL_PROPS_VAPOR& f) {
                Tie tie(w, f, *this);
                tie(6, "EQL_Eqn15", f.HV, HIN);
                tie(7, "EQL_Eqn16", f.P, PIN);
                tie.Each(8, "EQL_Eqn17", f.Z, ZIN);
                tie(9, "EQL_Eqn18", f.T, TIN);
                tie(10, "EQL_Eqn19", f.RHOV, RHOIN);
            });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(PLIQI, EQL_PLIQI_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                Tie tie(w, f, *this);
                tie(11, "EQL_Eqn20", f.HL, HIN);
                tie(12, "EQL_Eqn21", f.P, PIN);
                tie.Each(13, "EQL_Eqn22", f.Z, ZIN);
                tie(14, "EQL_Eqn23", f.T, TIN);
                tie(15, "EQL_Eqn24", f.RHOL, RHOIN);
            });
            kestrel::WithElement1(PELIQI, EQL_PELIQI_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                Tie tie(w, f, *this);
                tie(16, "EQL_Eqn25", f.H, HIN);
                tie(17, "EQL_Eqn26", f.P, PIN);
                tie.Each(18, "EQL_Eqn27", f.Z, ZIN);
                tie(19, "EQL_Eqn28", f.T, TIN);
                tie(20, "EQL_Eqn29", f.RHOL, RHOIN);
            });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(PLIQWI, EQL_PLIQWI_SET1, [&](EQL_PROPS_LWE& f) {
                Tie tie(w, f, *this);
                tie(21, "EQL_Eqn30", f.H, HIN);
                tie(22, "EQL_Eqn31", f.P, PIN);
                tie.Each(23, "EQL_Eqn32", f.Z, ZIN);
                tie(24, "EQL_Eqn33", f.T, TIN);
                tie.Each(25, "EQL_Eqn34", f.X1, X1IN);
                tie.Each(26, "EQL_Eqn35", f.X2, X2IN);
                tie(27, "EQL_Eqn36", f.LF1, LF1IN);
                tie(28, "EQL_Eqn37", f.LF2, LF2IN);
                tie(29, "EQL_Eqn38", f.RHOL1, RHOL1IN);
                tie(30, "EQL_Eqn39", f.RHOL2, RHOL2IN);
            });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(PFLASH2I, EQL_PFLASH2I_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                Tie tie(w, f, *this);
                tie(31, "EQL_Eqn40", f.H, HIN);
                tie(32, "EQL_Eqn41", f.P, PIN);
                tie.Each(33, "EQL_Eqn42", f.Z, ZIN);
                tie(34, "EQL_Eqn43", f.T, TIN);
                tie.Each(35, "EQL_Eqn44", f.X, XIN);
                tie.Each(36, "EQL_Eqn45", f.Y, YIN);
                tie(37, "EQL_Eqn46", f.VF, VFIN);
                tie(38, "EQL_Eqn47", f.LF, LFIN);
                tie(39, "EQL_Eqn48", f.RHOV, RHOVIN);
                tie(40, "EQL_Eqn49", f.RHOL, RHOLIN);
            });
            kestrel::WithElement1(PEFLASH2I, EQL_PEFLASH2I_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                Tie tie(w, f, *this);
                tie(41, "EQL_Eqn50", f.H, HIN);
                tie(42, "EQL_Eqn51", f.P, PIN);
                tie.Each(43, "EQL_Eqn52", f.Z, ZIN);
                tie(44, "EQL_Eqn53", f.T, TIN);
                tie.Each(45, "EQL_Eqn54", f.X, XIN);
                tie.Each(46, "EQL_Eqn55", f.Y, YIN);
                tie(47, "EQL_Eqn56", f.VF, VFIN);
                tie(48, "EQL_Eqn57", f.LF, LFIN);
                tie(49, "EQL_Eqn58", f.RHOV, RHOVIN);
                tie(50, "EQL_Eqn59", f.RHOL, RHOLIN);
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(PFLASH3I, EQL_PFLASH3I_SET1, [&](EQL_PROPS_FLASH3& f) {
                Tie tie(w, f, *this);
                tie(51, "EQL_Eqn60", f.H, HIN);
                tie(52, "EQL_Eqn61", f.P, PIN);
                tie.Each(53, "EQL_Eqn62", f.Z, ZIN);
                tie(54, "EQL_Eqn63", f.T, TIN);
                tie.Each(55, "EQL_Eqn64", f.X1, X1IN);
                tie.Each(56, "EQL_Eqn65", f.X2, X2IN);
                tie.Each(57, "EQL_Eqn66", f.Y, YIN);
                tie(58, "EQL_Eqn67", f.VF, VFIN);
                tie(59, "EQL_Eqn68", f.LF1, LF1IN);
                tie(60, "EQL_Eqn69", f.LF2, LF2IN);
                tie(61, "EQL_Eqn70", f.RHOV, RHOVIN);
                tie(62, "EQL_Eqn71", f.RHOL1, RHOL1IN);
                tie(63, "EQL_Eqn72", f.RHOL2, RHOL2IN);
            });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(PFLASH2WI, EQL_PFLASH2WI_SET1, [&](EQL_PROPS_FLASH2W& f) {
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
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no inlet sub-model
    }
}

// The outlet property sub-model of the chosen phases (groups 77 to 174), whatever the idealisation.
void EQL_REACTORBASE2::OutletLinks(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    const bool apparent = o.trueComponents == YesNo::No;
    const bool onTrue = o.trueComponents == YesNo::Yes;
    switch (o.phases) {
        case Phases::SolidOnly:
            kestrel::WithElement1(PSOL, EQL_PSOL_SET1, [&](EQL_PROPS_SOLID& f) {
                Tie tie(w, f, *this);
                tie(77, "EQL_Eqn86", f.T, T);
                tie(78, "EQL_Eqn87", f.P, P);
                tie.Each(79, "EQL_Eqn88", f.Z, Z_OUT);
                tie(80, "EQL_Eqn89", f.HS, H);
                tie(81, "EQL_Eqn90", f.RHOS, RHO);
            });
            break;
        case Phases::VaporOnly:
            kestrel::WithElement1(PVAP, EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& f) {
                Tie tie(w, f, *this);
                tie(82, "EQL_Eqn91", f.T, T);
                tie(83, "EQL_Eqn92", f.P, P);
                tie.Each(84, "EQL_Eqn93", f.Z, Z_OUT);
                tie(85, "EQL_Eqn94", f.HV, HV);
                tie(86, "EQL_Eqn95", f.RHOV, RHOV);
            });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(PLIQ, EQL_PLIQ_SET1, apparent, [&](EQL_PROPS_LIQUID& f) {
                Tie tie(w, f, *this);
                tie(87, "EQL_Eqn96", f.T, T);
                tie(88, "EQL_Eqn97", f.P, P);
                tie.Each(89, "EQL_Eqn98", f.Z, Z_OUT);
                tie(90, "EQL_Eqn99", f.HL, HL);
                tie(91, "EQL_Eqn100", f.RHOL, RHOL);
            });
            // The electrolyte flash's liquid is the outlet.
            kestrel::WithElement1(PELIQ, EQL_PELIQ_SET1, onTrue, [&](EQL_PROPS_EFLASH& f) {
                Tie tie(w, f, *this);
                tie(92, "EQL_Eqn101", f.T, T);
                tie(93, "EQL_Eqn102", f.P, P);
                tie.Each(94, "EQL_Eqn103", f.X, Z_OUT);
                tie(95, "EQL_Eqn104", f.HL, HL);
                tie(96, "EQL_Eqn105", f.RHOL, RHOL);
                tie.Each(97, "EQL_Eqn106", f.GEN, GEN);
            });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(PLIQW, EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& f) {
                Tie tie(w, f, *this);
                tie(98, "EQL_Eqn107", f.T, T);
                tie(99, "EQL_Eqn108", f.P, P);
                tie.Each(100, "EQL_Eqn109", f.Z, Z_OUT);
                tie.Each(101, "EQL_Eqn110", f.X1, X1);
                tie.Each(102, "EQL_Eqn111", f.X2, X2);
                tie(103, "EQL_Eqn112", f.LF1, LF1);
                tie(104, "EQL_Eqn113", f.LF2, LF2);
                tie(105, "EQL_Eqn114", f.HL1, HL1);
                tie(106, "EQL_Eqn115", f.HL2, HL2);
                tie(107, "EQL_Eqn116", f.H, H_OUT);
                tie(108, "EQL_Eqn117", f.RHOL1, RHOL1);
                tie(109, "EQL_Eqn118", f.RHOL2, RHOL2);
                tie(110, "EQL_Eqn119", f.MWL1, MWL1);
                tie(111, "EQL_Eqn120", f.MWL2, MWL2);
            });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(PFLASH2, EQL_PFLASH2_SET1, apparent, [&](EQL_PROPS_FLASH2& f) {
                Tie tie(w, f, *this);
                tie(112, "EQL_Eqn121", f.T, T);
                tie(113, "EQL_Eqn122", f.P, P);
                tie.Each(114, "EQL_Eqn123", f.Z, Z_OUT);
                tie.Each(115, "EQL_Eqn124", f.X, X);
                tie.Each(116, "EQL_Eqn125", f.Y, Y);
                tie(117, "EQL_Eqn126", f.VF, VF);
                tie(118, "EQL_Eqn127", f.LF, LF);
                tie(119, "EQL_Eqn128", f.HL, HL);
                tie(120, "EQL_Eqn129", f.HV, HV);
                tie(121, "EQL_Eqn130", f.H, H_OUT);
                tie(122, "EQL_Eqn131", f.RHOV, RHOV);
                tie(123, "EQL_Eqn132", f.RHOL, RHOL);
                tie(124, "EQL_Eqn133", f.MWL, MWL);
            });
            // The electrolyte flash's overall composition on true components is the outlet.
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
                tie.Each(138, "EQL_Eqn147", f.GEN, GEN);
            });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(PFLASH3, EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& f) {
                Tie tie(w, f, *this);
                tie(139, "EQL_Eqn148", f.T, T);
                tie(140, "EQL_Eqn149", f.P, P);
                tie.Each(141, "EQL_Eqn150", f.Z, Z_OUT);
                tie.Each(142, "EQL_Eqn151", f.X1, X1);
                tie.Each(143, "EQL_Eqn152", f.X2, X2);
                tie.Each(144, "EQL_Eqn153", f.Y, Y);
                tie(145, "EQL_Eqn154", f.VF, VF);
                tie(146, "EQL_Eqn155", f.LF1, LF1);
                tie(147, "EQL_Eqn156", f.LF2, LF2);
                tie(148, "EQL_Eqn157", f.HL1, HL1);
                tie(149, "EQL_Eqn158", f.HL2, HL2);
                tie(150, "EQL_Eqn159", f.HV, HV);
                tie(151, "EQL_Eqn160", f.H, H_OUT);
                tie(152, "EQL_Eqn161", f.RHOV, RHOV);
                tie(153, "EQL_Eqn162", f.RHOL1, RHOL1);
                tie(154, "EQL_Eqn163", f.RHOL2, RHOL2);
                tie(155, "EQL_Eqn164", f.MWL1, MWL1);
                tie(156, "EQL_Eqn165", f.MWL2, MWL2);
            });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(PFLASH2W, EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& f) {
                Tie tie(w, f, *this);
                tie(157, "EQL_Eqn166", f.T, T);
                tie(158, "EQL_Eqn167", f.P, P);
                tie.Each(159, "EQL_Eqn168", f.Z, Z_OUT);
                tie.Each(160, "EQL_Eqn169", f.X1, X1);
                tie.Each(161, "EQL_Eqn170", f.X2, X2);
                tie.Each(162, "EQL_Eqn171", f.Y, Y);
                tie(163, "EQL_Eqn172", f.VF, VF);
                tie(164, "EQL_Eqn173", f.LF1, LF1);
                tie(165, "EQL_Eqn174", f.LF2, LF2);
                tie(166, "EQL_Eqn175", f.HL1, HL1);
                tie(167, "EQL_Eqn176", f.HL2, HL2);
                tie(168, "EQL_Eqn177", f.HV, HV);
                tie(169, "EQL_Eqn178", f.H, H_OUT);
                tie(170, "EQL_Eqn179", f.RHOV, RHOV);
                tie(171, "EQL_Eqn180", f.RHOL1, RHOL1);
                tie(172, "EQL_Eqn181", f.RHOL2, RHOL2);
                tie(173, "EQL_Eqn182", f.MWL1, MWL1);
                tie(174, "EQL_Eqn183", f.MWL2, MWL2);
            });
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no outlet sub-model
    }
}

// The outlet enthalpy of one phase (group 175); the liquid mixed from two liquids (176); the tank's
// volume, with room above the reactor volume under the pressure setting (177).
void EQL_REACTORBASE2::MixedLiquidAndOutletEnthalpy(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    w.Group(175);
    switch (o.phases) {
        case Phases::SolidOnly: w.Equation("EQL_Eqn184", H_OUT, H); break;
        case Phases::VaporOnly: w.Equation("EQL_Eqn185", H_OUT, HV); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn186", H_OUT, HL); break;
        case Phases::LiquidFreeWater:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // the sub-model's mixture enthalpy, or none
    }

    w.Group(176);
    switch (o.phases) {
        case Phases::LiquidFreeWater:
            // All liquid: liquid 1's share of the liquid is its fraction.
            w.Equation("EQL_Eqn187", BETA, LF1);
            MixedLiquid(w, *this,
                        {.density = "EQL_Eqn188", .composition = "EQL_Eqn189", .enthalpy = "EQL_Eqn190", .molarWeight = "EQL_Eqn191"});
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            // Liquid 1's share of the liquid, LF1 / LF.
            w.Call<EQLProc_PDIVIDE>(
                "EQL_Eqn192", kLiquidShareSite, 0,
                [&](auto& b) {
                    b.Argument(LF1);
                    b.Argument(LF);
                    b.Argument(BETA);
                },
                20);
            MixedLiquid(w, *this,
                        {.density = "EQL_Eqn193", .composition = "EQL_Eqn194", .enthalpy = "EQL_Eqn195", .molarWeight = "EQL_Eqn196"});
            // Without a holdup nothing else sums the phases.
            if (o.idealisation != Idealisation::CSTR) w.Equation("EQL_Eqn197", LF + (-1.0 + VF));
            break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::VaporLiquid:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // one liquid or none
    }

    w.Group(177);
    if (o.idealisation != Idealisation::CSTR) return;
    if (PFLAG.Logical())
        w.Equation("EQL_Eqn198", V_TANK, 1.05 * V);
    else
        w.Equation("EQL_Eqn199", V_TANK, V);
}

// Plug flow (group 178): the residence time, the feed delayed by it, and the volumetric flow from
// the feed's density.
void EQL_REACTORBASE2::PlugFlowResidence(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::PFR) return;
    w.Group(178);
    const PlugFlow p = PlugFlow::Of(*this);
    ResidenceTime(w, p,
                  {.volume = "EQL_Eqn249",
                   .solutionMode = "EQL_Eqn250",
                   .solutionModeSite = kSolutionModeSite,
                   .modeIf = "EQL_If39",
                   .relaxing = "EQL_Eqn251",
                   .integrating = "EQL_Eqn252",
                   .lagged = "EQL_Eqn253",
                   .initialFlow = "EQL_Eqn254",
                   .elapsedIf = "EQL_If40",
                   .full = "EQL_Eqn255",
                   .fillingIf = "EQL_If41",
                   .filling = "EQL_Eqn256",
                   .noFlow = "EQL_Eqn257"});
    DelayedFeed(w, p, {.composition = "EQL_Eqn258", .enthalpy = "EQL_Eqn259"});
    w.Equation("EQL_Eqn260", FIN, FVOL * RHOIN);

    // The feed's molar density: that of the one feed, or of the phases the inlet sub-model gives
    // (whose own density it is for one phase).
    if (NS.Integer() == 1) {
        for (auto c : Each(IN_F)) w.Equation("EQL_Eqn261", 1.0, IN_F(c).V * RHOIN);
        return;
    }
    switch (o.phases) {
        case Phases::LiquidFreeWater: w.Equation("EQL_Eqn262", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN)); break;
        case Phases::VaporLiquid: w.Equation("EQL_Eqn263", 1.0, RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN)); break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn264", 1.0, RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
            break;
        case Phases::SolidOnly:
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // the inlet sub-model's density, or none
    }
}

// Stirred tank (group 178): the component balances. The holdup takes in "FOUT" of composition
// "ZOUT" and gives out the outlet and overflow flows.
void EQL_REACTORBASE2::MaterialBalances(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(178);
    EQL_STRINGSET& components = *ComponentList();
    const bool onTrue = o.trueComponents == YesNo::Yes;
    switch (o.phases) {
        case Phases::SolidOnly:
            OnePhaseBalances(w, *this, FS_OVERFLOW, {.balance = "EQL_Eqn200", .holdup = "EQL_Eqn201", .closure = "EQL_Eqn202"});
            break;
        case Phases::VaporOnly:
            OnePhaseBalances(w, *this, FV_OVERFLOW, {.balance = "EQL_Eqn203", .holdup = "EQL_Eqn204", .closure = "EQL_Eqn205"});
            break;
        case Phases::LiquidOnly:
            if (!onTrue) {
                OnePhaseBalances(w, *this, FL_OVERFLOW, {.balance = "EQL_Eqn210", .holdup = "EQL_Eqn211", .closure = "EQL_Eqn212"});
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn206", PerHour(MCP(i), *this), FOUT * ZOUT(i) - (F_OUT + FL_OVERFLOW) * Z_OUT(i) + *KTC * M * GEN(i));
            ApparentHoldup(w, *this, "EQL_Eqn207");
            OnePhaseHoldups(w, *this, {.holdup = "EQL_Eqn208", .closure = "EQL_Eqn209"});
            break;
        case Phases::LiquidFreeWater:
            OnePhaseBalances(w, *this, FL_OVERFLOW, {.balance = "EQL_Eqn213", .holdup = "EQL_Eqn214", .closure = "EQL_Eqn215"});
            break;
        case Phases::VaporLiquid:
            if (onTrue) {
                for (auto i : Each(components))
                    w.Equation("EQL_Eqn216", PerHour(MCP(i), *this),
                               FOUT * ZOUT(i) - (FV_OUT + FV_OVERFLOW) * Y(i) - (FL_OUT + FL_OVERFLOW) * X(i) + *KTC * M * GEN(i));
                ApparentHoldup(w, *this, "EQL_Eqn217");
                TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn218", .total = "EQL_Eqn219"});
                break;
            }
            for (auto i : Each(components))
                w.Equation("EQL_Eqn220",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn221", .total = "EQL_Eqn222"});
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            // The liquids balanced as one mixed liquid.
            for (auto i : Each(components))
                w.Equation("EQL_Eqn223",
                           PerHour(MC(i), *this) + ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
            TwoPhaseHoldups(w, *this, {.holdup = "EQL_Eqn224", .total = "EQL_Eqn225"});
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no balance
    }
}

// Stirred tank (group 178): the phase holdups from the phase fractions, and the phase volumes from
// the densities, filling the reactor volume with the solids' volume.
void EQL_REACTORBASE2::HoldupsAndVolumes(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(178);
    switch (o.phases) {
        case Phases::SolidOnly: w.Equation("EQL_Eqn226", M, RHO * VS); break;
        case Phases::VaporOnly: w.Equation("EQL_Eqn227", M, RHOV * V); break;
        case Phases::LiquidOnly: w.Equation("EQL_Eqn228", M, RHOL * VL); break;
        case Phases::LiquidFreeWater:
            EachLiquidHoldup(w, TwoLiquids::Of(*this),
                             {.liquid1Volume = "EQL_Eqn229",
                              .liquid2Volume = "EQL_Eqn230",
                              .liquid1Share = "EQL_Eqn231",
                              .liquid2Share = "EQL_Eqn232",
                              .volume = "EQL_Eqn233"});
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn234", ML, RHOL * VL);
            w.Equation("EQL_Eqn235", MV, RHOV * VV);
            w.Equation("EQL_Eqn236", V, VL + VV + VSOLID);
            w.Equation("EQL_Eqn237", ML, LF * M);
            w.Equation("EQL_Eqn238", MV, VF * M);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn239", ML, RHOL * VL);
            w.Equation("EQL_Eqn240", MV, RHOV * VV);
            w.Equation("EQL_Eqn241", ML1, RHOL1 * VL1);
            w.Equation("EQL_Eqn242", ML2, RHOL2 * VL2);
            w.Equation("EQL_Eqn243", V, VL + VV + VSOLID);
            w.Equation("EQL_Eqn244", ML, ML1 + ML2);
            w.Equation("EQL_Eqn245", ML1, LF1 * M);
            w.Equation("EQL_Eqn246", ML2, LF2 * M);
            w.Equation("EQL_Eqn247", MV, VF * M);
            w.Equation("EQL_Eqn248", ML, LF * M);
            break;
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no holdups
    }
}

// Stirred tank (group 179): the availability of the phase that can overflow and its overflow flow,
// from the solids' or liquid's volume or the pressure against their limits; the outlet's
// availability that of its one phase, or the larger of the liquid's and the vapour's.
void EQL_REACTORBASE2::OverflowControl(Walk& w) {
    const TankOptions o = TankOptions::Of(*this);
    if (o.idealisation != Idealisation::CSTR) return;
    w.Group(179);
    const HoldupLimits pressure{.measure = P, .lower = *P_MIN, .upper = *P_MAX, .lowerBand = *DEL_PL, .upperBand = *DEL_PU, .form = 0};
    switch (o.phases) {
        case Phases::SolidOnly:
            OverflowCall(w, "EQL_Eqn271", kSolidOverflowSite, *F_MAX,
                         {.measure = VS, .lower = *V_HEEL, .upper = V, .lowerBand = DEL_VL, .upperBand = DEL_VU, .form = 1}, AV_OUT,
                         FS_OVERFLOW);
            w.Equation("EQL_Eqn272", AV_OUT, AV("SOLID"));
            break;
        case Phases::VaporOnly:
            OverflowCall(w, "EQL_Eqn273", kVapourOverflowSite, *F_MAX, pressure, AV_OUT, FV_OVERFLOW);
            w.Equation("EQL_Eqn274", AV_OUT, AV("VAPOR"));
            break;
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
            OverflowCall(w, "EQL_Eqn275", kLiquidOverflowSite, *F_MAX,
                         {.measure = VL, .lower = *V_HEEL, .upper = V, .lowerBand = DEL_VL, .upperBand = DEL_VU, .form = 1}, AV_OUT,
                         FL_OVERFLOW);
            w.Equation("EQL_Eqn276", AV_OUT, AV("LIQUID"));
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: {
            // The liquid against the tank's volume, which the pressure setting enlarges.
            OverflowCall(w, "EQL_Eqn277", kTwoPhaseVapourOverflowSite, *F_MAX, pressure, AV("VAPOR"), FV_OVERFLOW);
            OverflowCall(w, "EQL_Eqn278", kTwoPhaseLiquidOverflowSite, *F_MAX,
                         {.measure = VL, .lower = *V_HEEL, .upper = V_TANK, .lowerBand = DEL_VL, .upperBand = DEL_VU, .form = 1},
                         AV("LIQUID"), FL_OVERFLOW);
            auto availability = [&](const char* p) -> auto& { return AV(p); };
            w.Equation("EQL_Eqn279", AV_OUT, MaxList(Strings(EQL_StrSetValue("Liquid\"Vapor\"")), availability));
            break;
        }
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no phase set: no overflow
    }
}

// The outlet flows of the phases.
// They, the energy balance, the heat transfer, pressure and vessel and the product ports: in
// reactorbase2_outlet_equations.cpp.
// NC solids: totals, density and inlet sums.
// Then the NC outlet attributes and holdups, and the same three blocks of the CI solids: all six
// are in reactorbase2_solids.cpp.
