// The lumped pipe's equations, one walk over its 246 groups in their order: the property-model ties
// (single-phase, free-water liquid, two-phase, free-water flash and three-phase models, inlet and
// outlet), the geometry and the port ties, the mole balance with the plug-flow delay and the flow
// direction, the mixture, energy and transport properties, friction with the pressure-drop elements
// and the pressure drop, and the polymer group. Every site keeps its group whatever the options: a
// block the options leave out leaves its groups empty, and the groups of the blocks after it do not
// move.
//
// The blocks of groups 194 to 246 live in files of their own (pipe_cdp3_walk.h). Every block reads the
// options only through the reading `o` made once at the start of the walk, so that both passes
// decide alike. A property model is tied only under the reading that its set was filled by, so no
// statement reaches a missing element.
#include <string>

#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/pipe/parts/lumped_pipe_ties.h"
#include "models/pipe/pipe_cdp3_options.h"
#include "models/pipe/pipe_cdp3_walk.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::PipeCdp3Options;
using namespace kestrel::pipe::cdp3;

namespace {

using Pipe = EQL_PIPE_CDP3;

// Groups 1 to 31: the vapour, liquid and electrolyte-liquid models at the inlet and the outlet. The
// inlet electrolyte flash is tied through its feed composition, the outlet one through its liquid's,
// and shares its generation rates with the pipe.
void SinglePhaseModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    // groups 1 to 15: the vapour models at both ends and the liquid model at the inlet
    kestrel::pipe::VapourAndInletLiquidTies(w, m, o.Serves(Phases::VaporOnly), o.Serves(Phases::LiquidOnly));
    kestrel::WithElement1(m.PELIQI, m.EQL_PELIQI_SET1, o.Serves(Phases::LiquidOnly, true), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(16, "EQL_Eqn16", p.T, m.T_IN);
        tie(17, "EQL_Eqn17", p.P, m.P_IN);
        tie.Each(18, "EQL_Eqn18", p.Z, m.Z_IN);
        tie(19, "EQL_Eqn19", p.RHOL, m.RHOL_IN);
        tie(20, "EQL_Eqn20", p.MWL, m.MWL);
    });
    kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, o.Serves(Phases::LiquidOnly), [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(21, "EQL_Eqn21", p.T, m.T_OUT);
        tie(22, "EQL_Eqn22", p.P, m.P_OUT);
        tie.Each(23, "EQL_Eqn23", p.Z, m.Z_OUT);
        tie(24, "EQL_Eqn24", p.HL, m.H_OUT);
        tie(25, "EQL_Eqn25", p.RHOL, m.RHOL_OUT);
    });
    kestrel::WithElement1(m.PELIQO, m.EQL_PELIQO_SET1, o.Serves(Phases::LiquidOnly, true), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(26, "EQL_Eqn26", p.T, m.T_OUT);
        tie(27, "EQL_Eqn27", p.P, m.P_OUT);
        tie.Each(28, "EQL_Eqn28", p.X, m.Z_OUT);
        tie(29, "EQL_Eqn29", p.HL, m.H_OUT);
        tie(30, "EQL_Eqn30", p.RHOL, m.RHOL_OUT);
        tie.Each(31, "EQL_Eqn31", p.GEN, m.GEN);
    });
}

// Groups 32 to 58: the liquid and free-water models.
void FreeWaterLiquidModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    kestrel::WithElement1(m.PLIQWI, m.EQL_PLIQWI_SET1, o.Serves(Phases::LiquidFreeWater), [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(32, "EQL_Eqn32", p.T, m.T_IN);
        tie(33, "EQL_Eqn33", p.P, m.P_IN);
        tie.Each(34, "EQL_Eqn34", p.Z, m.Z_IN);
        tie.Each(35, "EQL_Eqn35", p.X1, m.X1_IN);
        tie.Each(36, "EQL_Eqn36", p.X2, m.X2_IN);
        tie(37, "EQL_Eqn37", p.LF1, m.LF1_IN);
        tie(38, "EQL_Eqn38", p.LF2, m.LF2_IN);
        tie(39, "EQL_Eqn39", p.HL1, m.HL1_IN);
        tie(40, "EQL_Eqn40", p.HL2, m.HL2_IN);
        tie(41, "EQL_Eqn41", p.RHOL1, m.RHOL1_IN);
        tie(42, "EQL_Eqn42", p.RHOL2, m.RHOL2_IN);
        tie(43, "EQL_Eqn43", p.MWL1, m.MWL1);
        tie(44, "EQL_Eqn44", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PLIQWO, m.EQL_PLIQWO_SET1, o.Serves(Phases::LiquidFreeWater), [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(45, "EQL_Eqn45", p.T, m.T_OUT);
        tie(46, "EQL_Eqn46", p.P, m.P_OUT);
        tie.Each(47, "EQL_Eqn47", p.Z, m.Z_OUT);
        tie.Each(48, "EQL_Eqn48", p.X1, m.X1_OUT);
        tie.Each(49, "EQL_Eqn49", p.X2, m.X2_OUT);
        tie(50, "EQL_Eqn50", p.LF1, m.LF1_OUT);
        tie(51, "EQL_Eqn51", p.LF2, m.LF2_OUT);
        tie(52, "EQL_Eqn52", p.H, m.H_OUT);
        tie(53, "EQL_Eqn53", p.HL1, m.HL1_OUT);
        tie(54, "EQL_Eqn54", p.HL2, m.HL2_OUT);
        tie(55, "EQL_Eqn55", p.RHOL1, m.RHOL1_OUT);
        tie(56, "EQL_Eqn56", p.RHOL2, m.RHOL2_OUT);
        tie(57, "EQL_Eqn57", p.MWL1, m.MWL1_OUT);
        tie(58, "EQL_Eqn58", p.MWL2, m.MWL2_OUT);
    });
}

// Groups 59 to 84: the plain or electrolyte two-phase flash at the inlet, both through their feed
// composition.
void TwoPhaseInletModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, o.Serves(Phases::VaporLiquid), [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(59, "EQL_Eqn59", p.T, m.T_IN);
        tie(60, "EQL_Eqn60", p.P, m.P_IN);
        tie.Each(61, "EQL_Eqn61", p.Z, m.Z_IN);
        tie.Each(62, "EQL_Eqn62", p.X, m.X_IN);
        tie.Each(63, "EQL_Eqn63", p.Y, m.Y_IN);
        tie(64, "EQL_Eqn64", p.LF, m.LF_IN);
        tie(65, "EQL_Eqn65", p.VF, m.VF_IN);
        tie(66, "EQL_Eqn66", p.HL, m.HL_IN);
        tie(67, "EQL_Eqn67", p.HV, m.HV_IN);
        tie(68, "EQL_Eqn68", p.RHOL, m.RHOL_IN);
        tie(69, "EQL_Eqn69", p.RHOV, m.RHOV_IN);
        tie(70, "EQL_Eqn70", p.MWL, m.MWL);
        tie(71, "EQL_Eqn71", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PEFLASH2I, m.EQL_PEFLASH2I_SET1, o.Serves(Phases::VaporLiquid, true), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(72, "EQL_Eqn72", p.T, m.T_IN);
        tie(73, "EQL_Eqn73", p.P, m.P_IN);
        tie.Each(74, "EQL_Eqn74", p.Z, m.Z_IN);
        tie.Each(75, "EQL_Eqn75", p.X, m.X_IN);
        tie.Each(76, "EQL_Eqn76", p.Y, m.Y_IN);
        tie(77, "EQL_Eqn77", p.LF, m.LF_IN);
        tie(78, "EQL_Eqn78", p.VF, m.VF_IN);
        tie(79, "EQL_Eqn79", p.HL, m.HL_IN);
        tie(80, "EQL_Eqn80", p.HV, m.HV_IN);
        tie(81, "EQL_Eqn81", p.RHOL, m.RHOL_IN);
        tie(82, "EQL_Eqn82", p.RHOV, m.RHOV_IN);
        tie(83, "EQL_Eqn83", p.MWL, m.MWL);
        tie(84, "EQL_Eqn84", p.MWV, m.MWV);
    });
}

// Groups 85 to 113: the plain or electrolyte two-phase flash at the outlet, the electrolyte one
// through its mixture composition ("ZT"), with its generation rates.
void TwoPhaseOutletModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, o.Serves(Phases::VaporLiquid), [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(85, "EQL_Eqn85", p.T, m.T_OUT);
        tie(86, "EQL_Eqn86", p.P, m.P_OUT);
        tie.Each(87, "EQL_Eqn87", p.Z, m.Z_OUT);
        tie.Each(88, "EQL_Eqn88", p.X, m.X_OUT);
        tie.Each(89, "EQL_Eqn89", p.Y, m.Y_OUT);
        tie(90, "EQL_Eqn90", p.LF, m.LF_OUT);
        tie(91, "EQL_Eqn91", p.VF, m.VF_OUT);
        tie(92, "EQL_Eqn92", p.H, m.H_OUT);
        tie(93, "EQL_Eqn93", p.HL, m.HL_OUT);
        tie(94, "EQL_Eqn94", p.HV, m.HV_OUT);
        tie(95, "EQL_Eqn95", p.RHOL, m.RHOL_OUT);
        tie(96, "EQL_Eqn96", p.RHOV, m.RHOV_OUT);
        tie(97, "EQL_Eqn97", p.MWL, m.MWL_OUT);
        tie(98, "EQL_Eqn98", p.MWV, m.MWV_OUT);
    });
    kestrel::WithElement1(m.PEFLASH2O, m.EQL_PEFLASH2O_SET1, o.Serves(Phases::VaporLiquid, true), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(99, "EQL_Eqn99", p.T, m.T_OUT);
        tie(100, "EQL_Eqn100", p.P, m.P_OUT);
        tie.Each(101, "EQL_Eqn101", p.ZT, m.Z_OUT);
        tie.Each(102, "EQL_Eqn102", p.X, m.X_OUT);
        tie.Each(103, "EQL_Eqn103", p.Y, m.Y_OUT);
        tie(104, "EQL_Eqn104", p.LF, m.LF_OUT);
        tie(105, "EQL_Eqn105", p.VF, m.VF_OUT);
        tie(106, "EQL_Eqn106", p.H, m.H_OUT);
        tie(107, "EQL_Eqn107", p.HL, m.HL_OUT);
        tie(108, "EQL_Eqn108", p.HV, m.HV_OUT);
        tie(109, "EQL_Eqn109", p.RHOL, m.RHOL_OUT);
        tie(110, "EQL_Eqn110", p.RHOV, m.RHOV_OUT);
        tie(111, "EQL_Eqn111", p.MWL, m.MWL_OUT);
        tie(112, "EQL_Eqn112", p.MWV, m.MWV_OUT);
        tie.Each(113, "EQL_Eqn113", p.GEN, m.GEN);
    });
}

// Groups 114 to 150: the free-water flash at the inlet and the outlet.
void FreeWaterFlashModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    kestrel::WithElement1(m.PFLASH2WI, m.EQL_PFLASH2WI_SET1, o.Serves(Phases::VaporLiquidFreeWater), [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(114, "EQL_Eqn114", p.T, m.T_IN);
        tie(115, "EQL_Eqn115", p.P, m.P_IN);
        tie.Each(116, "EQL_Eqn116", p.Z, m.Z_IN);
        tie.Each(117, "EQL_Eqn117", p.X1, m.X1_IN);
        tie.Each(118, "EQL_Eqn118", p.X2, m.X2_IN);
        tie.Each(119, "EQL_Eqn119", p.Y, m.Y_IN);
        tie(120, "EQL_Eqn120", p.LF1, m.LF1_IN);
        tie(121, "EQL_Eqn121", p.LF2, m.LF2_IN);
        tie(122, "EQL_Eqn122", p.VF, m.VF_IN);
        tie(123, "EQL_Eqn123", p.HL1, m.HL1_IN);
        tie(124, "EQL_Eqn124", p.HL2, m.HL2_IN);
        tie(125, "EQL_Eqn125", p.HV, m.HV_IN);
        tie(126, "EQL_Eqn126", p.RHOL1, m.RHOL1_IN);
        tie(127, "EQL_Eqn127", p.RHOL2, m.RHOL2_IN);
        tie(128, "EQL_Eqn128", p.RHOV, m.RHOV_IN);
        tie(129, "EQL_Eqn129", p.MWV, m.MWV);
        tie(130, "EQL_Eqn130", p.MWL1, m.MWL1);
        tie(131, "EQL_Eqn131", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PFLASH2WO, m.EQL_PFLASH2WO_SET1, o.Serves(Phases::VaporLiquidFreeWater), [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(132, "EQL_Eqn132", p.T, m.T_OUT);
        tie(133, "EQL_Eqn133", p.P, m.P_OUT);
        tie.Each(134, "EQL_Eqn134", p.Z, m.Z_OUT);
        tie.Each(135, "EQL_Eqn135", p.X1, m.X1_OUT);
        tie.Each(136, "EQL_Eqn136", p.X2, m.X2_OUT);
        tie.Each(137, "EQL_Eqn137", p.Y, m.Y_OUT);
        tie(138, "EQL_Eqn138", p.LF1, m.LF1_OUT);
        tie(139, "EQL_Eqn139", p.LF2, m.LF2_OUT);
        tie(140, "EQL_Eqn140", p.VF, m.VF_OUT);
        tie(141, "EQL_Eqn141", p.H, m.H_OUT);
        tie(142, "EQL_Eqn142", p.HL1, m.HL1_OUT);
        tie(143, "EQL_Eqn143", p.HL2, m.HL2_OUT);
        tie(144, "EQL_Eqn144", p.HV, m.HV_OUT);
        tie(145, "EQL_Eqn145", p.RHOL1, m.RHOL1_OUT);
        tie(146, "EQL_Eqn146", p.RHOL2, m.RHOL2_OUT);
        tie(147, "EQL_Eqn147", p.RHOV, m.RHOV_OUT);
        tie(148, "EQL_Eqn148", p.MWV, m.MWV_OUT);
        tie(149, "EQL_Eqn149", p.MWL1, m.MWL1_OUT);
        tie(150, "EQL_Eqn150", p.MWL2, m.MWL2_OUT);
    });
}

// Groups 151 to 187: the three-phase flash at the inlet and the outlet.
void ThreePhaseModels(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, o.Serves(Phases::VaporLiquidLiquid), [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(151, "EQL_Eqn151", p.T, m.T_IN);
        tie(152, "EQL_Eqn152", p.P, m.P_IN);
        tie.Each(153, "EQL_Eqn153", p.Z, m.Z_IN);
        tie.Each(154, "EQL_Eqn154", p.X1, m.X1_IN);
        tie.Each(155, "EQL_Eqn155", p.X2, m.X2_IN);
        tie.Each(156, "EQL_Eqn156", p.Y, m.Y_IN);
        tie(157, "EQL_Eqn157", p.LF1, m.LF1_IN);
        tie(158, "EQL_Eqn158", p.LF2, m.LF2_IN);
        tie(159, "EQL_Eqn159", p.VF, m.VF_IN);
        tie(160, "EQL_Eqn160", p.HL1, m.HL1_IN);
        tie(161, "EQL_Eqn161", p.HL2, m.HL2_IN);
        tie(162, "EQL_Eqn162", p.HV, m.HV_IN);
        tie(163, "EQL_Eqn163", p.RHOL1, m.RHOL1_IN);
        tie(164, "EQL_Eqn164", p.RHOL2, m.RHOL2_IN);
        tie(165, "EQL_Eqn165", p.RHOV, m.RHOV_IN);
        tie(166, "EQL_Eqn166", p.MWV, m.MWV);
        tie(167, "EQL_Eqn167", p.MWL1, m.MWL1);
        tie(168, "EQL_Eqn168", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, o.Serves(Phases::VaporLiquidLiquid), [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(169, "EQL_Eqn169", p.T, m.T_OUT);
        tie(170, "EQL_Eqn170", p.P, m.P_OUT);
        tie.Each(171, "EQL_Eqn171", p.Z, m.Z_OUT);
        tie.Each(172, "EQL_Eqn172", p.X1, m.X1_OUT);
        tie.Each(173, "EQL_Eqn173", p.X2, m.X2_OUT);
        tie.Each(174, "EQL_Eqn174", p.Y, m.Y_OUT);
        tie(175, "EQL_Eqn175", p.LF1, m.LF1_OUT);
        tie(176, "EQL_Eqn176", p.LF2, m.LF2_OUT);
        tie(177, "EQL_Eqn177", p.VF, m.VF_OUT);
        tie(178, "EQL_Eqn178", p.H, m.H_OUT);
        tie(179, "EQL_Eqn179", p.HL1, m.HL1_OUT);
        tie(180, "EQL_Eqn180", p.HL2, m.HL2_OUT);
        tie(181, "EQL_Eqn181", p.HV, m.HV_OUT);
        tie(182, "EQL_Eqn182", p.RHOL1, m.RHOL1_OUT);
        tie(183, "EQL_Eqn183", p.RHOL2, m.RHOL2_OUT);
        tie(184, "EQL_Eqn184", p.RHOV, m.RHOV_OUT);
        tie(185, "EQL_Eqn185", p.MWV, m.MWV_OUT);
        tie(186, "EQL_Eqn186", p.MWL1, m.MWL1_OUT);
        tie(187, "EQL_Eqn187", p.MWL2, m.MWL2_OUT);
    });
}

// In reverse-flow mode the two branches of the port ties pair the components of the two ports the
// other way round (the forward branch ties the inlet port's twice and the outlet port's once, the
// reverse branch the opposite); both branches of a run-time IF must take the same equations, so the
// two ports must tie the same components of the pipe. Otherwise the build ends here, naming both.
void RequireAlikePorts(Pipe& m) {
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    const ZQValue& pipe = m.ComponentList()->Contents();
    ZQValue in = inlet.ComponentList()->Contents();
    in *= pipe;
    ZQValue out = outlet.ComponentList()->Contents();
    out *= pipe;
    if (in == out) return;
    eqx::Raise({"'", m.Path(), "' in reverse-flow mode: its ports '", inlet.Path(), "' (components ",
                inlet.ComponentList()->Contents().ToText(), ") and '", outlet.Path(), "' (components ",
                outlet.ComponentList()->Contents().ToText(), ") carry different components of its own ", pipe.ToText(),
                "; both directions of flow must tie the same ones"});
}

// Groups 188 to 193: the area and the volumes (the equivalent volume is the void volume); the ties of
// the pipe's ends to its two ports, forward or, in reverse-flow mode, under the sign of the inlet
// port's flow (flowing backwards, the fluid enters through the outlet port's reverse values and leaves
// through the inlet port's); availability and slip ratio passed through.
void GeometryAndPorts(Walk& w, Pipe& m, const PipeCdp3Options& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    EQL_MATERIALPORTRPREV& inlet = *m.IN_F;
    EQL_MATERIALPORTRPREV& outlet = *m.OUT_P;
    w.Group(188);
    w.Equation("EQL_Eqn188", m.AREA_PIPE, 0.25 * (*m.PI * *m.DIAM * *m.DIAM));
    w.Group(189);
    w.Equation("EQL_Eqn189", m.V_PIPE, m.AREA_PIPE * *m.L);
    w.Group(190);
    w.Equation("EQL_Eqn190", m.V, m.AREA_PIPE * *m.L * *m.VOIDAGE);
    w.Group(191);
    auto ofInlet = [&] { return Intersect(*inlet.ComponentList(), comps); };
    auto ofOutlet = [&] { return Intersect(*outlet.ComponentList(), comps); };
    if (o.reverseFlow) {
        RequireAlikePorts(m);
        w.If(
            "EQL_If5", inlet.F >= 0,
            [&] {
                w.Equation("EQL_Eqn191", inlet.P, m.P_IN);
                w.Equation("EQL_Eqn192", inlet.T, m.T_IN);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn193", inlet.Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn194", inlet.H, m.H_IN);
                w.Equation("EQL_Eqn195", outlet.P, m.P_OUT);
                w.Equation("EQL_Eqn196", outlet.T, m.T_OUT);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn197", outlet.Z(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn198", outlet.H, m.H_OUT);
                w.Equation("EQL_Eqn199", inlet.TREV, m.T_IN);
                w.Equation("EQL_Eqn200", inlet.HREV, m.H_IN);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn201", inlet.ZREV(c), m.Z_IN(c));
            },
            [&] {
                w.Equation("EQL_Eqn202", outlet.P, m.P_IN);
                w.Equation("EQL_Eqn203", outlet.TREV, m.T_IN);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn204", outlet.ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn205", outlet.HREV, m.H_IN);
                w.Equation("EQL_Eqn206", inlet.P, m.P_OUT);
                w.Equation("EQL_Eqn207", inlet.TREV, m.T_OUT);
                for (const char* c : ofInlet()) w.Equation("EQL_Eqn208", inlet.ZREV(c), m.Z_OUT(c));
                w.Equation("EQL_Eqn209", inlet.HREV, m.H_OUT);
                w.Equation("EQL_Eqn210", outlet.T, m.T_IN);
                w.Equation("EQL_Eqn211", outlet.H, m.H_IN);
                for (const char* c : ofOutlet()) w.Equation("EQL_Eqn212", outlet.Z(c), m.Z_IN(c));
            });
        w.Equation("EQL_Eqn213", inlet.AVREV, outlet.AVREV);
    } else {
        w.Equation("EQL_Eqn214", inlet.P, m.P_IN);
        w.Equation("EQL_Eqn215", inlet.T, m.T_IN);
        for (const char* c : ofInlet()) w.Equation("EQL_Eqn216", inlet.Z(c), m.Z_IN(c));
        w.Equation("EQL_Eqn217", inlet.H, m.H_IN);
        w.Equation("EQL_Eqn218", outlet.P, m.P_OUT);
        w.Equation("EQL_Eqn219", outlet.T, m.T_OUT);
        for (const char* c : ofOutlet()) w.Equation("EQL_Eqn220", outlet.Z(c), m.Z_OUT(c));
        w.Equation("EQL_Eqn221", outlet.H, m.H_OUT);
    }
    w.Group(192);
    w.Equation("EQL_Eqn222", outlet.AV, inlet.AV);
    w.Group(193);
    w.Equation("EQL_Eqn223", outlet.SLIP, inlet.SLIP);
}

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
