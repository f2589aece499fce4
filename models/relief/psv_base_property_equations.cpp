// Groups 1 to 192 of the relief device: the links of its property models at the static inlet state
// (only when the inlet pressure is not the stagnation pressure), the stagnation state, the outlet and
// the purge. Each link, the model's member less the device's variable, stands in the group of its own
// number; a composition link runs over the components of the model's list that the device's (or, for
// the stagnation state's electrolyte flashes, the feed's) list holds too.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/relief/psv_base_walk.h"

using namespace kestrel::expr;
using kestrel::WithElement1;
using kestrel::relief::DeviceOptions;

namespace kestrel::relief::device {

// Ties the static inlet state, at m.T and m.P, to the property model the options choose. Each
// block takes element 1 of one model array, builds a Tie between that model and the device, and
// links temperature, pressure and composition together with results such as enthalpy and entropy.
// The entropy goes to S_IN, which the stagnation models are tied to as well, so the step from the
// static to the stagnation state is isentropic. Group numbers are fixed for each link: a model
// that is not chosen leaves its numbers empty and does not shift the later ones.
void InletStateLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    WithElement1(m.PVAPIN, m.EQL_PVAPIN_SET1, o.VapourIn(), [&](EQL_PROPS_VAP_ENTR& p) {
        Tie tie(w, p, m);
        tie(1, "EQL_Eqn1", p.T, m.T);
        tie(2, "EQL_Eqn2", p.P, m.P);
        // A component that stands in only one of the two lists gets no equation here, not even a
        // zero fraction. With A, B, C in the model's list and B, C, D in the device's, only B and
        // C are tied.
        tie.Each(3, "EQL_Eqn3", p.Z, m.Z);
        tie(4, "EQL_Eqn4", p.HV, m.H);
        // The vapour passes on no static density: its stagnation pressure comes from the
        // isentropic expansion, which uses the stagnation density m.RHO and not m.RHOS.
        tie(5, "EQL_Eqn5", p.SV, m.S_IN);
    });
    // The array, index set and option used here are the ones ModelMoments uses to hand this model
    // its polymer moments. Change them in both places, or the model may get moments without its
    // state, or its state without moments.
    WithElement1(m.PLIQIN, m.EQL_PLIQIN_SET1, o.LiquidIn(), [&](EQL_PROPS_LIQ_ENTR& p) {
        Tie tie(w, p, m);
        tie(6, "EQL_Eqn6", p.T, m.T);
        tie(7, "EQL_Eqn7", p.P, m.P);
        tie.Each(8, "EQL_Eqn8", p.Z, m.Z);
        tie(9, "EQL_Eqn9", p.HL, m.H);
        // The dynamic head needs this density: it averages m.RHO and m.RHOS, so 10.2 at stagnation
        // and 10.0 static give 10.1, which is then multiplied by MW.
        tie(10, "EQL_Eqn10", p.RHOL, m.RHOS);
        tie(11, "EQL_Eqn11", p.SL, m.S_IN);
    });
    WithElement1(m.PELIQIN, m.EQL_PELIQIN_SET1, o.ElectrolyteLiquidIn(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(12, "EQL_Eqn12", p.T, m.T);
        tie(13, "EQL_Eqn13", p.P, m.P);
        // The static electrolyte models take the device's composition m.Z, unlike their stagnation
        // counterparts, which take the feed's.
        tie.Each(14, "EQL_Eqn14", p.Z, m.Z);
        tie(15, "EQL_Eqn15", p.H, m.H);
        tie(16, "EQL_Eqn16", p.RHOL, m.RHOS);
        tie(17, "EQL_Eqn17", p.S, m.S_IN);
    });
    WithElement1(m.PFLASH2IN, m.EQL_PFLASH2IN_SET1, o.TwoPhaseIn(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        Tie tie(w, p, m);
        tie(18, "EQL_Eqn18", p.T, m.T);
        tie(19, "EQL_Eqn19", p.P, m.P);
        tie.Each(20, "EQL_Eqn20", p.Z, m.Z);
        tie(21, "EQL_Eqn21", p.H, m.H);
        // The phase fractions and densities are tied separately because the flash gives no link to
        // m.RHOS. Where the dynamic head is used, Molardensityin combines them: LFS = VFS = 0.5,
        // RHOLS = 10 and RHOVS = 0.1 give 0.05 + 5 = 5.05, so RHOS is about 0.198. The
        // homogeneous-equilibrium method does without that equation.
        tie(22, "EQL_Eqn22", p.VF, m.VFS);
        tie(23, "EQL_Eqn23", p.LF, m.LFS);
        tie(24, "EQL_Eqn24", p.RHOV, m.RHOVS);
        tie(25, "EQL_Eqn25", p.RHOL, m.RHOLS);
        tie(26, "EQL_Eqn26", p.S, m.S_IN);
    });
    WithElement1(m.PEFLASH2IN, m.EQL_PEFLASH2IN_SET1, o.ElectrolyteTwoPhaseIn(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(27, "EQL_Eqn27", p.T, m.T);
        tie(28, "EQL_Eqn28", p.P, m.P);
        tie.Each(29, "EQL_Eqn29", p.Z, m.Z);
        tie(30, "EQL_Eqn30", p.H, m.H);
        tie(31, "EQL_Eqn31", p.VF, m.VFS);
        tie(32, "EQL_Eqn32", p.LF, m.LFS);
        tie(33, "EQL_Eqn33", p.RHOV, m.RHOVS);
        tie(34, "EQL_Eqn34", p.RHOL, m.RHOLS);
        tie(35, "EQL_Eqn35", p.S, m.S_IN);
    });
    WithElement1(m.PFLASH3IN, m.EQL_PFLASH3IN_SET1, o.ThreePhaseIn(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        Tie tie(w, p, m);
        tie(36, "EQL_Eqn36", p.T, m.T);
        tie(37, "EQL_Eqn37", p.P, m.P);
        tie.Each(38, "EQL_Eqn38", p.Z, m.Z);
        tie(39, "EQL_Eqn39", p.H, m.H);
        tie(40, "EQL_Eqn40", p.VF, m.VFS);
        // With two liquids each has its own term in Molardensityin: 0.4 / 10 + 0.4 / 20 + 0.2 /
        // 0.1 = 2.06, so RHOS is about 0.485. Both liquids must therefore be tied, each fraction
        // with the density of the same liquid.
        tie(41, "EQL_Eqn41", p.LF1, m.LF1S);
        tie(42, "EQL_Eqn42", p.LF2, m.LF2S);
        tie(43, "EQL_Eqn43", p.RHOV, m.RHOVS);
        tie(44, "EQL_Eqn44", p.RHOL1, m.RHOL1S);
        tie(45, "EQL_Eqn45", p.RHOL2, m.RHOL2S);
        tie(46, "EQL_Eqn46", p.S, m.S_IN);
    });
}

namespace {

// The stagnation state's models of one phase: the vapour, the liquid and the electrolyte liquid.
void StagnationPhaseLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    WithElement1(m.PVAP, m.EQL_PVAP_SET1, o.Vapour(), [&](EQL_PROPS_VAP_ENTR& p) {
        Tie tie(w, p, m);
        // T0 is closed in one of two ways. When the inlet pressure is the stagnation pressure,
        // group 204 sets T0 = T and P0 = P, and the entropy link below yields S_IN. Otherwise the
        // static model supplies S_IN, the stagnation equations supply P0, and the entropy link
        // fixes T0.
        tie(47, "EQL_Eqn47", p.T, m.T0);
        tie(48, "EQL_Eqn48", p.P, m.P0);
        tie.Each(49, "EQL_Eqn49", p.Z, m.Z);
        tie(50, "EQL_Eqn50", p.HV, m.H0);
        tie(51, "EQL_Eqn51", p.RHOV, m.RHO);
        // This molar weight also turns the mass flow into the feed's molar flow, F = FM / MW, so
        // it matters beyond the stagnation state.
        tie(52, "EQL_Eqn52", p.MWV, m.MW);
        tie(53, "EQL_Eqn53", p.SV, m.S_IN);
    });
    WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, o.LiquidModel(), [&](EQL_PROPS_LIQ_ENTR& p) {
        Tie tie(w, p, m);
        tie(54, "EQL_Eqn54", p.T, m.T0);
        tie(55, "EQL_Eqn55", p.P, m.P0);
        tie.Each(56, "EQL_Eqn56", p.Z, m.Z);
        tie(57, "EQL_Eqn57", p.HL, m.H0);
        tie(58, "EQL_Eqn58", p.RHOL, m.RHO);
        tie(59, "EQL_Eqn59", p.MWL, m.MW);
        tie(60, "EQL_Eqn60", p.SL, m.S_IN);
    });
    WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, o.ElectrolyteLiquidModel(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(61, "EQL_Eqn61", p.T, m.T0);
        tie(62, "EQL_Eqn62", p.P, m.P0);
        // The component list is passed explicitly because the composition comes from the inlet
        // port and not from the device: the names must be in both the model's and the feed's list
        // before either is indexed.
        tie.Each(63, "EQL_Eqn63", Intersect(*p.ComponentList(), *m.IN_F.ComponentList()), p.Z, m.IN_F.Z);
        tie(64, "EQL_Eqn64", p.H, m.H0);
        tie(65, "EQL_Eqn65", p.RHOL, m.RHO);
        tie(66, "EQL_Eqn66", p.MWL, m.MW);
        tie(67, "EQL_Eqn67", p.SL, m.S_IN);
    });
}

// The stagnation state's flashes: the vapour-liquid flash, its electrolyte form and the flash of a
// vapour and two liquids, with the phases' compositions, enthalpies, entropies and factors.
void StagnationFlashLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    // Unlike the one-phase models, this flash is tied phase by phase: the mixture's m.RHO and m.MW
    // get no link here, though the dynamic head reads both.
    WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, o.TwoPhaseModel(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        Tie tie(w, p, m);
        tie(68, "EQL_Eqn68", p.T, m.T0);
        tie(69, "EQL_Eqn69", p.P, m.P0);
        tie.Each(70, "EQL_Eqn70", p.Z, m.Z);
        // For a two-phase polymer feed with the viscosity correction, this liquid composition, not
        // m.Z, is what the liquid viscosity call reads, unless the user supplies the viscosity.
        tie.Each(71, "EQL_Eqn71", p.X, m.X);
        tie.Each(72, "EQL_Eqn72", p.Y, m.Y);
        tie(73, "EQL_Eqn73", p.VF, m.VF);
        tie(74, "EQL_Eqn74", p.LF, m.LF);
        tie(75, "EQL_Eqn75", p.H, m.H0);
        tie(76, "EQL_Eqn76", p.RHOV, m.RHOV);
        tie(77, "EQL_Eqn77", p.RHOL, m.RHOL);
        tie(78, "EQL_Eqn78", p.MWV, m.MWV);
        tie(79, "EQL_Eqn79", p.MWL, m.MWL);
        tie(80, "EQL_Eqn80", p.HV, m.HV);
        tie(81, "EQL_Eqn81", p.HL, m.HL);
        tie(82, "EQL_Eqn82", p.S, m.S_IN);
        tie(83, "EQL_Eqn83", p.SL, m.SL_IN);
        tie(84, "EQL_Eqn84", p.SV, m.SV_IN);
        // The homogeneous-equilibrium stagnation method takes its vapour and liquid factors from
        // these device variables, so both links must stand whenever that method is used.
        tie(85, "EQL_Eqn85", p.VFACTOR, m.VFACTOR);
        tie(86, "EQL_Eqn86", p.LFACTOR, m.LFACTOR);
    });
    // The links match those of the ordinary two-phase flash one for one, except that the overall
    // composition comes from the feed. The phase compositions still go to the device's X and Y, so
    // later equations read the same variables for either flash.
    WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, o.ElectrolyteTwoPhaseModel(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(87, "EQL_Eqn87", p.T, m.T0);
        tie(88, "EQL_Eqn88", p.P, m.P0);
        tie.Each(89, "EQL_Eqn89", Intersect(*p.ComponentList(), *m.IN_F.ComponentList()), p.Z, m.IN_F.Z);
        tie.Each(90, "EQL_Eqn90", p.X, m.X);
        tie.Each(91, "EQL_Eqn91", p.Y, m.Y);
        tie(92, "EQL_Eqn92", p.VF, m.VF);
        tie(93, "EQL_Eqn93", p.LF, m.LF);
        tie(94, "EQL_Eqn94", p.H, m.H0);
        tie(95, "EQL_Eqn95", p.RHOV, m.RHOV);
        tie(96, "EQL_Eqn96", p.RHOL, m.RHOL);
        tie(97, "EQL_Eqn97", p.MWV, m.MWV);
        tie(98, "EQL_Eqn98", p.MWL, m.MWL);
        tie(99, "EQL_Eqn99", p.HV, m.HV);
        tie(100, "EQL_Eqn100", p.HL, m.HL);
        tie(101, "EQL_Eqn101", p.S, m.S_IN);
        tie(102, "EQL_Eqn102", p.SL, m.SL_IN);
        tie(103, "EQL_Eqn103", p.SV, m.SV_IN);
        tie(104, "EQL_Eqn104", p.VFACTOR, m.VFACTOR);
        tie(105, "EQL_Eqn105", p.LFACTOR, m.LFACTOR);
    });
    WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        Tie tie(w, p, m);
        tie(106, "EQL_Eqn106", p.T, m.T0);
        tie(107, "EQL_Eqn107", p.P, m.P0);
        tie.Each(108, "EQL_Eqn108", p.Z, m.Z);
        // The liquids keep their order throughout: X1, LF1, RHOL1, MWL1, HL1, SL1 and L1FACTOR
        // describe one liquid and the names with 2 the other. Crossing a single pair would mix
        // properties of different liquids without changing the number of equations.
        tie.Each(109, "EQL_Eqn109", p.X1, m.X1);
        tie.Each(110, "EQL_Eqn110", p.X2, m.X2);
        tie.Each(111, "EQL_Eqn111", p.Y, m.Y);
        tie(112, "EQL_Eqn112", p.VF, m.VF);
        tie(113, "EQL_Eqn113", p.LF1, m.LF1);
        tie(114, "EQL_Eqn114", p.LF2, m.LF2);
        tie(115, "EQL_Eqn115", p.H, m.H0);
        tie(116, "EQL_Eqn116", p.RHOV, m.RHOV);
        tie(117, "EQL_Eqn117", p.RHOL1, m.RHOL1);
        tie(118, "EQL_Eqn118", p.RHOL2, m.RHOL2);
        tie(119, "EQL_Eqn119", p.MWV, m.MWV);
        tie(120, "EQL_Eqn120", p.MWL1, m.MWL1);
        tie(121, "EQL_Eqn121", p.MWL2, m.MWL2);
        tie(122, "EQL_Eqn122", p.HV, m.HV);
        tie(123, "EQL_Eqn123", p.HL1, m.HL1);
        tie(124, "EQL_Eqn124", p.HL2, m.HL2);
        tie(125, "EQL_Eqn125", p.S, m.S_IN);
        tie(126, "EQL_Eqn126", p.SL1, m.SL1_IN);
        tie(127, "EQL_Eqn127", p.SL2, m.SL2_IN);
        tie(128, "EQL_Eqn128", p.SV, m.SV_IN);
        tie(129, "EQL_Eqn129", p.VFACTOR, m.VFACTOR);
        tie(130, "EQL_Eqn130", p.L1FACTOR, m.L1FACTOR);
        tie(131, "EQL_Eqn131", p.L2FACTOR, m.L2FACTOR);
    });
}

}  // namespace

// The stagnation state shares the inlet's composition and entropy; its electrolyte flashes take the
// feed's composition over the components of the feed's list, their phase compositions the device's.
void StagnationStateLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    // The two calls write groups 47 to 67 and then 68 to 131, in rising order.
    StagnationPhaseLinks(w, m, o);
    StagnationFlashLinks(w, m, o);
}

// At the outlet the entropy comes before the enthalpy. The electrolyte liquid ties its liquid's
// composition, entropy and enthalpy to the outlet mixture's; the electrolyte vapour-liquid its second
// overall composition and enthalpy; both their generation rates last.
void OutletAndPurgeLinks(Walk& w, EQL_PSV_BASE& m, const DeviceOptions& o) {
    WithElement1(m.PVAPO, m.EQL_PVAPO_SET1, o.Vapour(), [&](EQL_PROPS_VAP_ENTR& p) {
        Tie tie(w, p, m);
        tie(132, "EQL_Eqn132", p.T, m.T_OUT);
        // P_OUT is a variable apart from the product port's pressure: the exit pressure ratio is
        // P_OUT / P0 in reverse-flow mode, and otherwise the port's pressure over P0, held to at
        // most 1.
        tie(133, "EQL_Eqn133", p.P, m.P_OUT);
        tie.Each(134, "EQL_Eqn134", p.Z, m.Z_OUT);
        // The outlet has its own entropy variable, and no link in this function equates it with
        // S_IN.
        tie(135, "EQL_Eqn135", p.SV, m.S_OUT);
        tie(136, "EQL_Eqn136", p.HV, m.H_OUT);
        // The product's molar volume follows from this density, as V times RHO_O must be 1: RHO_O
        // = 0.05 gives V = 20.
        tie(137, "EQL_Eqn137", p.RHOV, m.RHO_O);
    });
    WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, o.LiquidModel(), [&](EQL_PROPS_LIQ_ENTR& p) {
        Tie tie(w, p, m);
        tie(138, "EQL_Eqn138", p.T, m.T_OUT);
        tie(139, "EQL_Eqn139", p.P, m.P_OUT);
        tie.Each(140, "EQL_Eqn140", p.Z, m.Z_OUT);
        tie(141, "EQL_Eqn141", p.SL, m.S_OUT);
        tie(142, "EQL_Eqn142", p.HL, m.H_OUT);
        tie(143, "EQL_Eqn143", p.RHOL, m.RHO_O);
    });
    WithElement1(m.PELIQO, m.EQL_PELIQO_SET1, o.ElectrolyteLiquidModel(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(144, "EQL_Eqn144", p.T, m.T_OUT);
        tie(145, "EQL_Eqn145", p.P, m.P_OUT);
        // The liquid's composition X is tied here, and the model's overall composition Z gets no
        // link. Putting Z in its place would tie the outlet to a different composition of the
        // flash.
        tie.Each(146, "EQL_Eqn146", p.X, m.Z_OUT);
        tie(147, "EQL_Eqn147", p.SL, m.S_OUT);
        tie(148, "EQL_Eqn148", p.HL, m.H_OUT);
        tie(149, "EQL_Eqn149", p.RHOL, m.RHO_O);
        tie.Each(150, "EQL_Eqn150", p.GEN, m.GEN);
    });
    // As at stagnation, the flash gives fractions, densities and molar weights by phase. RHO_O,
    // which the product's molar volume needs, is not tied here.
    WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, o.TwoPhaseModel(), [&](EQL_PROPS_FLASH2_ENTR& p) {
        Tie tie(w, p, m);
        tie(151, "EQL_Eqn151", p.T, m.T_OUT);
        tie(152, "EQL_Eqn152", p.P, m.P_OUT);
        tie.Each(153, "EQL_Eqn153", p.Z, m.Z_OUT);
        tie(154, "EQL_Eqn154", p.S, m.S_OUT);
        tie(155, "EQL_Eqn155", p.H, m.H_OUT);
        tie(156, "EQL_Eqn156", p.VF, m.VFO);
        tie(157, "EQL_Eqn157", p.LF, m.LFO);
        tie(158, "EQL_Eqn158", p.RHOV, m.RHOVO);
        tie(159, "EQL_Eqn159", p.RHOL, m.RHOLO);
        tie(160, "EQL_Eqn160", p.MWV, m.MWVO);
        tie(161, "EQL_Eqn161", p.MWL, m.MWLO);
    });
    WithElement1(m.PEFLASH2O, m.EQL_PEFLASH2O_SET1, o.ElectrolyteTwoPhaseModel(), [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(162, "EQL_Eqn162", p.T, m.T_OUT);
        tie(163, "EQL_Eqn163", p.P, m.P_OUT);
        // ZT and HM replace Z and H in this model only, while the entropy is still the plain S;
        // copying the links of the ordinary flash would tie the wrong members.
        tie.Each(164, "EQL_Eqn164", p.ZT, m.Z_OUT);
        tie(165, "EQL_Eqn165", p.S, m.S_OUT);
        tie(166, "EQL_Eqn166", p.HM, m.H_OUT);
        tie(167, "EQL_Eqn167", p.VF, m.VFO);
        tie(168, "EQL_Eqn168", p.LF, m.LFO);
        tie(169, "EQL_Eqn169", p.RHOV, m.RHOVO);
        tie(170, "EQL_Eqn170", p.RHOL, m.RHOLO);
        tie(171, "EQL_Eqn171", p.MWV, m.MWVO);
        tie(172, "EQL_Eqn172", p.MWL, m.MWLO);
        // The generation rates run over components, as the compositions do, so this one group can
        // hold several equations.
        tie.Each(173, "EQL_Eqn173", p.GEN, m.GEN);
    });
    WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& p) {
        Tie tie(w, p, m);
        tie(174, "EQL_Eqn174", p.T, m.T_OUT);
        tie(175, "EQL_Eqn175", p.P, m.P_OUT);
        tie.Each(176, "EQL_Eqn176", p.Z, m.Z_OUT);
        tie(177, "EQL_Eqn177", p.S, m.S_OUT);
        tie(178, "EQL_Eqn178", p.H, m.H_OUT);
        tie(179, "EQL_Eqn179", p.VF, m.VFO);
        tie(180, "EQL_Eqn180", p.LF1, m.LF1O);
        tie(181, "EQL_Eqn181", p.LF2, m.LF2O);
        tie(182, "EQL_Eqn182", p.RHOV, m.RHOVO);
        tie(183, "EQL_Eqn183", p.RHOL1, m.RHOL1O);
        tie(184, "EQL_Eqn184", p.RHOL2, m.RHOL2O);
        tie(185, "EQL_Eqn185", p.MWV, m.MWVO);
        tie(186, "EQL_Eqn186", p.MWL1, m.MWL1O);
        tie(187, "EQL_Eqn187", p.MWL2, m.MWL2O);
    });
    // The purge has its own option, and its temperature, pressure and composition are separate
    // from the inlet's and the outlet's. Only entropy and enthalpy are tied as results; density
    // and molar weight get no link.
    WithElement1(m.PPURGE, m.EQL_PPURGE_SET1, o.Purge(), [&](EQL_PROPS_VAP_ENTR& p) {
        Tie tie(w, p, m);
        tie(188, "EQL_Eqn188", p.T, m.T_PURGE);
        tie(189, "EQL_Eqn189", p.P, m.P_PURGE);
        tie.Each(190, "EQL_Eqn190", p.Z, m.Z_PURGE);
        tie(191, "EQL_Eqn191", p.SV, m.S_PURGE);
        tie(192, "EQL_Eqn192", p.HV, m.H_PURGE);
    });
}

}  // namespace kestrel::relief::device
