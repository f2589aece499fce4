// The equations of the exchanger side, in the order both passes walk them. Groups 1 to 165 tie the
// property model that exists at each end, one equation a group: the inlet models (groups 1 to 83)
// exist only under the inlet-model rule, the outlet models (84 to 165) always for the side's kind.
// Groups 166 to 177 hold the side's own runs: the outlet phases of a free-water model, the stream
// links, the balances and the duty, the outgoing fractions, the outlet pressure and the pressure
// change, the mixture properties and molar volumes, and the polymer attributes. Every site keeps
// its group whatever the options: a run the options leave out leaves its groups empty.
//
// A tie is the property model's member less the side's variable; compositions are tied over the
// components of the model's list that the side's list holds too. A polymer tie whose model the
// options do not make is neither emitted nor counted.
#include "Lathe51/procedures.h"
#include "frame/expr/sets.h"
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/common/outlet_availability.h"
#include "models/exchanger/ondrixside.h"
#include "models/exchanger/ondrixside_options.h"
#include "models/exchanger/parts/exchanger_calls.h"
#include "procedures/specification.h"

using kestrel::Phases;
using kestrel::exchanger::PropertyModel;
using kestrel::exchanger::SideOptions;
using namespace kestrel::expr;

namespace {

using Side = EQL_ONDRIXSIDE;

// Call sites of the procedure calls.
constexpr int kProductRampLiquidSite = 146408904;
constexpr int kProductRampVapourLiquidSite = 146409160;
constexpr int kDrawRampSite = 146409288;
constexpr int kSpecifiedDropRampSite = 146409800;
constexpr int kDropLimitSite = 146410248;
constexpr int kCalculatedDropRampSite = 146410376;
constexpr int kInletMolarWeightSite = 146410632;
constexpr int kOutletSplitSite = 146413256;
constexpr int kInletSplitSite = 146413768;

// ---- the inlet models (groups 1 to 83): pressure, composition and enthalpy of the inlet, and the
// inlet phase fractions, densities and molar weights that the pressure drop reads ----

// "PSOL_IN" (groups 1 to 5).
void SolidInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PSOL_IN, m.EQL_PSOL_IN_SET1, o.Inlet(PropertyModel::Solid) == 1, [&](EQL_PROPS_SOLID& p) {
        Tie tie(w, p, m);
        tie(1, "EQL_Eqn1", p.P, m.P_IN);
        tie.Each(2, "EQL_Eqn2", p.Z, m.Z_IN);
        tie(3, "EQL_Eqn3", p.HS, m.H_IN);
        tie(4, "EQL_Eqn4", p.RHOS, m.RHO_IN);
        tie(5, "EQL_Eqn5", p.MW, m.MW_IN);
    });
}
// "PVAP_IN" (groups 6 to 10).
void VapourInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PVAP_IN, m.EQL_PVAP_IN_SET1, o.Inlet(PropertyModel::Vapour) == 1, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(6, "EQL_Eqn6", p.P, m.P_IN);
        tie.Each(7, "EQL_Eqn7", p.Z, m.Z_IN);
        tie(8, "EQL_Eqn8", p.HV, m.H_IN);
        tie(9, "EQL_Eqn9", p.RHOV, m.RHOV_IN);
        tie(10, "EQL_Eqn10", p.MWV, m.MWV_IN);
    });
}
// "PLIQ_IN" (groups 11 to 15).
void LiquidInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, o.Inlet(PropertyModel::Liquid) == 1, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(11, "EQL_Eqn11", p.P, m.P_IN);
        tie.Each(12, "EQL_Eqn12", p.Z, m.Z_IN);
        tie(13, "EQL_Eqn13", p.HL, m.H_IN);
        tie(14, "EQL_Eqn14", p.RHOL, m.RHOL_IN);
        tie(15, "EQL_Eqn15", p.MWL, m.MWL_IN);
    });
}
// "PELIQ_IN" (groups 16 to 20).
void ElectrolyteLiquidInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PELIQ_IN, m.EQL_PELIQ_IN_SET1, o.Inlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(16, "EQL_Eqn16", p.P, m.P_IN);
        tie.Each(17, "EQL_Eqn17", p.Z, m.Z_IN);
        tie(18, "EQL_Eqn18", p.H, m.H_IN);
        tie(19, "EQL_Eqn19", p.RHOL, m.RHOL_IN);
        tie(20, "EQL_Eqn20", p.MWL, m.MWL_IN);
    });
}
// "PLIQW_IN" (groups 21 to 31): the two liquids and their split.
void FreeWaterLiquidInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, o.Inlet(PropertyModel::FreeWaterLiquid) == 1, [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(21, "EQL_Eqn21", p.P, m.P_IN);
        tie.Each(22, "EQL_Eqn22", p.X1, m.X1_IN);
        tie.Each(23, "EQL_Eqn23", p.X2, m.X2_IN);
        tie.Each(24, "EQL_Eqn24", p.Z, m.Z_IN);
        tie(25, "EQL_Eqn25", p.H, m.H_IN);
        tie(26, "EQL_Eqn26", p.LF1, m.LF1_IN);
        tie(27, "EQL_Eqn27", p.LF2, m.LF2_IN);
        tie(28, "EQL_Eqn28", p.RHOL1, m.RHOL1_IN);
        tie(29, "EQL_Eqn29", p.MWL1, m.MWL1_IN);
        tie(30, "EQL_Eqn30", p.RHOL2, m.RHOL2_IN);
        tie(31, "EQL_Eqn31", p.MWL2, m.MWL2_IN);
    });
}
// "PFLASH2_IN" (groups 32 to 42): the phases, their fractions and compositions.
void FlashInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, o.Inlet(PropertyModel::Flash) == 1, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(32, "EQL_Eqn32", p.P, m.P_IN);
        tie.Each(33, "EQL_Eqn33", p.Y, m.Y_IN);
        tie.Each(34, "EQL_Eqn34", p.X, m.X_IN);
        tie.Each(35, "EQL_Eqn35", p.Z, m.Z_IN);
        tie(36, "EQL_Eqn36", p.H, m.H_IN);
        tie(37, "EQL_Eqn37", p.LF, m.LF_IN);
        tie(38, "EQL_Eqn38", p.VF, m.VF_IN);
        tie(39, "EQL_Eqn39", p.RHOL, m.RHOL_IN);
        tie(40, "EQL_Eqn40", p.MWL, m.MWL_IN);
        tie(41, "EQL_Eqn41", p.RHOV, m.RHOV_IN);
        tie(42, "EQL_Eqn42", p.MWV, m.MWV_IN);
    });
}
// "PEFLASH2_IN" (groups 43 to 53).
void ElectrolyteFlashInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(43, "EQL_Eqn43", p.P, m.P_IN);
        tie.Each(44, "EQL_Eqn44", p.Y, m.Y_IN);
        tie.Each(45, "EQL_Eqn45", p.X, m.X_IN);
        tie.Each(46, "EQL_Eqn46", p.Z, m.Z_IN);
        tie(47, "EQL_Eqn47", p.H, m.H_IN);
        tie(48, "EQL_Eqn48", p.LF, m.LF_IN);
        tie(49, "EQL_Eqn49", p.VF, m.VF_IN);
        tie(50, "EQL_Eqn50", p.RHOL, m.RHOL_IN);
        tie(51, "EQL_Eqn51", p.MWL, m.MWL_IN);
        tie(52, "EQL_Eqn52", p.RHOV, m.RHOV_IN);
        tie(53, "EQL_Eqn53", p.MWV, m.MWV_IN);
    });
}

// "PFLASH2W_IN" (groups 54 to 68).
void FreeWaterFlashInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, o.Inlet(PropertyModel::FreeWaterFlash) == 1, [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(54, "EQL_Eqn54", p.P, m.P_IN);
        tie.Each(55, "EQL_Eqn55", p.Y, m.Y_IN);
        tie.Each(56, "EQL_Eqn56", p.X1, m.X1_IN);
        tie.Each(57, "EQL_Eqn57", p.X2, m.X2_IN);
        tie.Each(58, "EQL_Eqn58", p.Z, m.Z_IN);
        tie(59, "EQL_Eqn59", p.H, m.H_IN);
        tie(60, "EQL_Eqn60", p.LF1, m.LF1_IN);
        tie(61, "EQL_Eqn61", p.LF2, m.LF2_IN);
        tie(62, "EQL_Eqn62", p.VF, m.VF_IN);
        tie(63, "EQL_Eqn63", p.RHOL1, m.RHOL1_IN);
        tie(64, "EQL_Eqn64", p.MWL1, m.MWL1_IN);
        tie(65, "EQL_Eqn65", p.RHOL2, m.RHOL2_IN);
        tie(66, "EQL_Eqn66", p.MWL2, m.MWL2_IN);
        tie(67, "EQL_Eqn67", p.RHOV, m.RHOV_IN);
        tie(68, "EQL_Eqn68", p.MWV, m.MWV_IN);
    });
}
// "PFLASH3_IN" (groups 69 to 83).
void ThreePhaseFlashInlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, o.Inlet(PropertyModel::ThreePhaseFlash) == 1, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(69, "EQL_Eqn69", p.P, m.P_IN);
        tie.Each(70, "EQL_Eqn70", p.Y, m.Y_IN);
        tie.Each(71, "EQL_Eqn71", p.X1, m.X1_IN);
        tie.Each(72, "EQL_Eqn72", p.X2, m.X2_IN);
        tie.Each(73, "EQL_Eqn73", p.Z, m.Z_IN);
        tie(74, "EQL_Eqn74", p.H, m.H_IN);
        tie(75, "EQL_Eqn75", p.LF1, m.LF1_IN);
        tie(76, "EQL_Eqn76", p.LF2, m.LF2_IN);
        tie(77, "EQL_Eqn77", p.VF, m.VF_IN);
        tie(78, "EQL_Eqn78", p.RHOL1, m.RHOL1_IN);
        tie(79, "EQL_Eqn79", p.MWL1, m.MWL1_IN);
        tie(80, "EQL_Eqn80", p.RHOL2, m.RHOL2_IN);
        tie(81, "EQL_Eqn81", p.MWL2, m.MWL2_IN);
        tie(82, "EQL_Eqn82", p.RHOV, m.RHOV_IN);
        tie(83, "EQL_Eqn83", p.MWV, m.MWV_IN);
    });
}

// ---- the outlet models (groups 84 to 165): temperature, pressure, composition and enthalpy of the
// outlet, and its phases' fractions, densities and molar weights ----

// "PSOL" (groups 84 to 89).
void SolidOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PSOL, m.EQL_PSOL_SET1, o.Outlet(PropertyModel::Solid) == 1, [&](EQL_PROPS_SOLID& p) {
        Tie tie(w, p, m);
        tie(84, "EQL_Eqn84", p.T, m.T);
        tie(85, "EQL_Eqn85", p.P, m.P);
        tie.Each(86, "EQL_Eqn86", p.Z, m.Z);
        tie(87, "EQL_Eqn87", p.HS, m.H);
        tie(88, "EQL_Eqn88", p.RHOS, m.RHO);
        tie(89, "EQL_Eqn89", p.MW, m.MW);
    });
}
// "PVAP" (groups 90 to 95).
void VapourOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, o.Outlet(PropertyModel::Vapour) == 1, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m);
        tie(90, "EQL_Eqn90", p.T, m.T);
        tie(91, "EQL_Eqn91", p.P, m.P);
        tie.Each(92, "EQL_Eqn92", p.Z, m.Z);
        tie(93, "EQL_Eqn93", p.HV, m.H);
        tie(94, "EQL_Eqn94", p.RHOV, m.RHOV);
        tie(95, "EQL_Eqn95", p.MWV, m.MWV);
    });
}
// "PLIQ" (groups 96 to 101).
void LiquidOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, o.Outlet(PropertyModel::Liquid) == 1, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m);
        tie(96, "EQL_Eqn96", p.T, m.T);
        tie(97, "EQL_Eqn97", p.P, m.P);
        tie.Each(98, "EQL_Eqn98", p.Z, m.Z);
        tie(99, "EQL_Eqn99", p.HL, m.H);
        tie(100, "EQL_Eqn100", p.RHOL, m.RHOL);
        tie(101, "EQL_Eqn101", p.MWL, m.MWL);
    });
}
// "PELIQ" (groups 102 to 108): the liquid is the whole outlet, and the chemistry's generation.
void ElectrolyteLiquidOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, o.Outlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(102, "EQL_Eqn102", p.T, m.T);
        tie(103, "EQL_Eqn103", p.P, m.P);
        tie.Each(104, "EQL_Eqn104", p.X, m.Z);
        tie(105, "EQL_Eqn105", p.HL, m.H);
        tie(106, "EQL_Eqn106", p.RHOL, m.RHOL);
        tie(107, "EQL_Eqn107", p.MWL, m.MWL);
        tie.Each(108, "EQL_Eqn108", p.GEN, m.GEN);
    });
}
// "PLIQW" (groups 109 to 118).
void FreeWaterLiquidOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, o.Outlet(PropertyModel::FreeWaterLiquid) == 1, [&](EQL_PROPS_LWE& p) {
        Tie tie(w, p, m);
        tie(109, "EQL_Eqn109", p.T, m.T);
        tie(110, "EQL_Eqn110", p.P, m.P);
        tie.Each(111, "EQL_Eqn111", p.Z, m.Z);
        tie(112, "EQL_Eqn112", p.H, m.H);
        tie(113, "EQL_Eqn113", p.LF1, m.LF1);
        tie(114, "EQL_Eqn114", p.LF2, m.LF2);
        tie(115, "EQL_Eqn115", p.RHOL1, m.RHOL1);
        tie(116, "EQL_Eqn116", p.RHOL2, m.RHOL2);
        tie(117, "EQL_Eqn117", p.MWL1, m.MWL1);
        tie(118, "EQL_Eqn118", p.MWL2, m.MWL2);
    });
}
// "PFLASH2" (groups 119 to 128).
void FlashOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, o.Outlet(PropertyModel::Flash) == 1, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(119, "EQL_Eqn119", p.T, m.T);
        tie(120, "EQL_Eqn120", p.P, m.P);
        tie.Each(121, "EQL_Eqn121", p.Z, m.Z);
        tie(122, "EQL_Eqn122", p.H, m.H);
        tie(123, "EQL_Eqn123", p.VF, m.VF);
        tie(124, "EQL_Eqn124", p.LF, m.LF);
        tie(125, "EQL_Eqn125", p.RHOV, m.RHOV);
        tie(126, "EQL_Eqn126", p.RHOL, m.RHOL);
        tie(127, "EQL_Eqn127", p.MWV, m.MWV);
        tie(128, "EQL_Eqn128", p.MWL, m.MWL);
    });
}
// "PEFLASH2" (groups 129 to 139): the true-component composition and its enthalpy, and the
// chemistry's generation.
void ElectrolyteFlashOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, o.Outlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& p) {
        Tie tie(w, p, m);
        tie(129, "EQL_Eqn129", p.T, m.T);
        tie(130, "EQL_Eqn130", p.P, m.P);
        tie.Each(131, "EQL_Eqn131", p.ZT, m.Z);
        tie(132, "EQL_Eqn132", p.HM, m.H);
        tie(133, "EQL_Eqn133", p.VF, m.VF);
        tie(134, "EQL_Eqn134", p.LF, m.LF);
        tie(135, "EQL_Eqn135", p.RHOV, m.RHOV);
        tie(136, "EQL_Eqn136", p.RHOL, m.RHOL);
        tie(137, "EQL_Eqn137", p.MWV, m.MWV);
        tie(138, "EQL_Eqn138", p.MWL, m.MWL);
        tie.Each(139, "EQL_Eqn139", p.GEN, m.GEN);
    });
}

// "PFLASH2W" (groups 140 to 152).
void FreeWaterFlashOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, o.Outlet(PropertyModel::FreeWaterFlash) == 1, [&](EQL_PROPS_FLASH2W& p) {
        Tie tie(w, p, m);
        tie(140, "EQL_Eqn140", p.T, m.T);
        tie(141, "EQL_Eqn141", p.P, m.P);
        tie.Each(142, "EQL_Eqn142", p.Z, m.Z);
        tie(143, "EQL_Eqn143", p.H, m.H);
        tie(144, "EQL_Eqn144", p.VF, m.VF);
        tie(145, "EQL_Eqn145", p.LF1, m.LF1);
        tie(146, "EQL_Eqn146", p.LF2, m.LF2);
        tie(147, "EQL_Eqn147", p.RHOV, m.RHOV);
        tie(148, "EQL_Eqn148", p.RHOL1, m.RHOL1);
        tie(149, "EQL_Eqn149", p.RHOL2, m.RHOL2);
        tie(150, "EQL_Eqn150", p.MWV, m.MWV);
        tie(151, "EQL_Eqn151", p.MWL1, m.MWL1);
        tie(152, "EQL_Eqn152", p.MWL2, m.MWL2);
    });
}
// "PFLASH3" (groups 153 to 165).
void ThreePhaseFlashOutlet(Walk& w, Side& m, const SideOptions& o) {
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, o.Outlet(PropertyModel::ThreePhaseFlash) == 1, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(153, "EQL_Eqn153", p.T, m.T);
        tie(154, "EQL_Eqn154", p.P, m.P);
        tie.Each(155, "EQL_Eqn155", p.Z, m.Z);
        tie(156, "EQL_Eqn156", p.H, m.H);
        tie(157, "EQL_Eqn157", p.VF, m.VF);
        tie(158, "EQL_Eqn158", p.LF1, m.LF1);
        tie(159, "EQL_Eqn159", p.LF2, m.LF2);
        tie(160, "EQL_Eqn160", p.RHOV, m.RHOV);
        tie(161, "EQL_Eqn161", p.RHOL1, m.RHOL1);
        tie(162, "EQL_Eqn162", p.RHOL2, m.RHOL2);
        tie(163, "EQL_Eqn163", p.MWV, m.MWV);
        tie(164, "EQL_Eqn164", p.MWL1, m.MWL1);
        tie(165, "EQL_Eqn165", p.MWL2, m.MWL2);
    });
}

// ---- the side's own runs (groups 166 to 177) ----

// Group 166: with the draw, the outlet phase compositions and enthalpies copied from a free-water
// model ("PLIQW" or "PFLASH2W"), over the components the side's list and the model's share.
void FreeWaterPhases(Walk& w, Side& m, const SideOptions& o) {
    if (!m.DECANT.Logical()) return;
    switch (o.decanted) {
        case kestrel::common::DecantedProduct::FirstLiquid:
            kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, 1 == 1, [&](EQL_PROPS_LWE& p) {
                Tie tie(w, m, p);
                tie.Each(166, "EQL_Eqn166", m.X1, p.X1);
                tie.Each(166, "EQL_Eqn167", m.X2, p.X2);
                tie(166, "EQL_Eqn168", m.HL1, p.HL1);
                tie(166, "EQL_Eqn169", m.HL2, p.HL2);
            });
            break;
        case kestrel::common::DecantedProduct::VapourAndFirstLiquid:
            kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, 1 == 1, [&](EQL_PROPS_FLASH2W& p) {
                Tie tie(w, m, p);
                tie.Each(166, "EQL_Eqn170", m.Y, p.Y);
                tie.Each(166, "EQL_Eqn171", m.X1, p.X1);
                tie.Each(166, "EQL_Eqn172", m.X2, p.X2);
                tie(166, "EQL_Eqn173", m.HV, p.HV);
                tie(166, "EQL_Eqn174", m.HL1, p.HL1);
                tie(166, "EQL_Eqn175", m.HL2, p.HL2);
            });
            break;
        case kestrel::common::DecantedProduct::Other: break;
    }
}

// Group 167: the inlet, product and free-water draw variables tied to the side's state. Under
// reverse flow the ends swap with the sign of "F" (a host conditional; the draw gets nothing);
// forward only, the product carries the first liquid (with the vapour) when free water is drawn.
void StreamLinks(Walk& w, Side& m, const SideOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(167);
    if (o.reverseFlow) {
        w.If(
            "EQL_If7", m.F >= 0,
            [&] {
                w.Equation("EQL_Eqn176", m.IN_F_P, m.P_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn177", m.IN_F_Z(c), m.Z_IN(c));
                w.Equation("EQL_Eqn178", m.IN_F_H, m.H_IN);
                w.Equation("EQL_Eqn179", m.IN_F_T, m.TIN);
                w.Equation("EQL_Eqn180", m.OUT_P_P, m.P);
                w.Equation("EQL_Eqn181", m.OUT_P_T, m.T);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn182", m.OUT_P_Z(c), m.Z(c));
                w.Equation("EQL_Eqn183", m.OUT_P_H, m.H);
                w.Equation("EQL_Eqn184", m.IN_F_TREV, m.TIN);
                w.Equation("EQL_Eqn185", m.IN_F_HREV, m.H_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn186", m.IN_F_ZREV(c), m.Z_IN(c));
            },
            [&] {
                w.Equation("EQL_Eqn187", m.OUT_P_P, m.P_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn188", m.OUT_P_ZREV(c), m.Z_IN(c));
                w.Equation("EQL_Eqn189", m.OUT_P_HREV, m.H_IN);
                w.Equation("EQL_Eqn190", m.OUT_P_TREV, m.TIN);
                w.Equation("EQL_Eqn191", m.IN_F_P, m.P);
                w.Equation("EQL_Eqn192", m.IN_F_TREV, m.T);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn193", m.IN_F_ZREV(c), m.Z(c));
                w.Equation("EQL_Eqn194", m.IN_F_HREV, m.H);
                w.Equation("EQL_Eqn195", m.OUT_P_T, m.TIN);
                w.Equation("EQL_Eqn196", m.OUT_P_H, m.H_IN);
                for (const char* c : Each(comps)) w.Equation("EQL_Eqn197", m.OUT_P_Z(c), m.Z_IN(c));
            });
        return;
    }
    w.Equation("EQL_Eqn198", m.IN_F_P, m.P_IN);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn199", m.IN_F_Z(c), m.Z_IN(c));
    w.Equation("EQL_Eqn200", m.IN_F_H, m.H_IN);
    w.Equation("EQL_Eqn201", m.IN_F_T, m.TIN);
    w.Equation("EQL_Eqn202", m.OUT_P_P, m.P);
    w.Equation("EQL_Eqn203", m.OUT_P_T, m.T);
    if (!m.DECANT.Logical()) {
        for (const char* c : Each(comps)) w.Equation("EQL_Eqn212", m.OUT_P_Z(c), m.Z(c));
        w.Equation("EQL_Eqn213", m.OUT_P_H, m.H);
        return;
    }
    switch (o.decanted) {
        case kestrel::common::DecantedProduct::FirstLiquid:
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn204", m.OUT_P_Z(c), m.X1(c));
            w.Equation("EQL_Eqn205", m.OUT_P_H, m.HL1);
            break;
        case kestrel::common::DecantedProduct::VapourAndFirstLiquid:
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn206", m.OUT_P_Z(c) * (m.VF + m.LF1), m.VF * m.Y(c) + m.LF1 * m.X1(c));
            w.Equation("EQL_Eqn207", m.OUT_P_H * (m.VF + m.LF1), m.VF * m.HV + m.LF1 * m.HL1);
            break;
        case kestrel::common::DecantedProduct::Other: break;
    }
    w.Equation("EQL_Eqn208", m.OUT_WD_P, m.P);
    w.Equation("EQL_Eqn209", m.OUT_WD_T, m.T);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn210", m.OUT_WD_Z(c), m.X2(c));
    w.Equation("EQL_Eqn211", m.OUT_WD_H, m.HL2);
}

// Group 168: the inlet flow and composition; on true components through the true flow and the
// chemistry's generation.
void InletFlowAndComposition(Walk& w, Side& m, const SideOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(168);
    if (o.trueComponents == kestrel::YesNo::Yes) {
        w.Equation("EQL_Eqn214", m.IN_F_F, m.F_T * (1.0 - Sigma(comps, m.GEN)));
        for (const char* c : Each(comps)) w.Equation("EQL_Eqn215", m.IN_F_F * m.Z_IN(c), m.F_T * (m.Z(c) - m.GEN(c)));
        w.Equation("EQL_Eqn216", m.F, m.F_T);
        return;
    }
    w.Equation("EQL_Eqn217", m.IN_F_F, m.F);
    for (const char* c : Each(comps)) w.Equation("EQL_Eqn218", m.Z_IN(c), m.Z(c));
}

// Group 169: the outlet flow split between the product and the free-water draw, which takes the
// second liquid's share.
void OutletSplit(Walk& w, Side& m, const SideOptions&) {
    w.Group(169);
    if (m.DECANT.Logical()) {
        w.Equation("EQL_Eqn219", m.F, m.OUT_P_F + m.OUT_WD_F);
        w.Equation("EQL_Eqn220", m.OUT_WD_F, m.F * m.LF2);
    } else {
        w.Equation("EQL_Eqn221", m.F, m.OUT_P_F);
    }
}

// What the energy balance reads besides the side's options: the solids switch and the model that
// holds the side.
struct BalanceOptions {
    kestrel::YesNo solids;                    // "SOLIDSPRESENT"
    kestrel::exchanger::MainModel mainModel;  // "MAINMODEL"

    static BalanceOptions Of(Side& m) {
        return {.solids = kestrel::ChooseYesNo(m.SOLIDSPRESENT),
                .mainModel = kestrel::Choose(m.MAINMODEL, EQL_MAINMODELTYPE_ONDRIXSIDE::kTexts, kestrel::exchanger::MainModel::Other)};
    }
};

// Group 170: the energy balance; "Q" leaves the side. With true components or solids the solids'
// enthalpy flows join the fluid's; otherwise the two-stream exchanger's side balances per mole while
// the flow exceeds "EPS" and takes the other side's outlet temperature below it, and a zone of the
// multi-stream exchanger balances per mole with "EPS" as the least divisor.
void EnergyBalance(Walk& w, Side& m, const SideOptions& o, const BalanceOptions& b) {
    w.Group(170);
    if (o.trueComponents == kestrel::YesNo::Yes || b.solids == kestrel::YesNo::Yes) {
        auto nc = [&](auto& flow, auto& enthalpy) { return Sigma(m.NCSOLID, [&](int k) { return 0.001 * (flow(k) * enthalpy(k)); }); };
        auto ci = [&](auto& flow, auto& enthalpy) { return Sigma(m.CISOLID, [&](int k) { return flow(k) * enthalpy(k); }); };
        w.Equation("EQL_Eqn222", nc(m.OUT_F_FM_NC, m.OUT_F_HM_NC) + ci(m.OUT_F_F_CI, m.OUT_F_H_CI) + m.Q - m.H_IN * m.IN_F_F -
                                     nc(m.IN_F_FM_NC, m.IN_F_HM_NC) - ci(m.IN_F_F_CI, m.IN_F_H_CI) + m.H * Abs(m.F));
        return;
    }
    switch (b.mainModel) {
        case kestrel::exchanger::MainModel::Ondrix:
            w.If(
                "EQL_If15", Abs(m.F) > *m.EPS, [&] { w.Equation("EQL_Eqn223", m.Q / Abs(m.F) - m.H_IN + m.H); },
                [&] { w.Equation("EQL_Eqn224", m.OTHERSIDEOUTT, m.T); });
            break;
        case kestrel::exchanger::MainModel::ZOndrix: w.Equation("EQL_Eqn225", m.Q / Max(Abs(m.F), *m.EPS) + (m.H - m.H_IN)); break;
        case kestrel::exchanger::MainModel::Other: break;
    }
}

// Group 171: with the draw, the product's fraction follows the first liquid (with the vapour) and
// the draw's the second liquid, ramped; without it the product copies the inlet's.
void OutgoingFractions(Walk& w, Side& m, const SideOptions& o) {
    w.Group(171);
    kestrel::common::OutletAvailabilities(w, kestrel::common::OutletAvailability::Of(m), m.DECANT.Logical(), o.decanted,
                                          {.firstLiquidRamp = "EQL_Eqn226",
                                           .firstLiquidRampSite = kProductRampLiquidSite,
                                           .vapourAndFirstLiquid = "EQL_Eqn227",
                                           .vapourAndFirstLiquidRamp = "EQL_Eqn228",
                                           .vapourAndFirstLiquidRampSite = kProductRampVapourLiquidSite,
                                           .drawRamp = "EQL_Eqn229",
                                           .drawRampSite = kDrawRampSite,
                                           .copied = "EQL_Eqn230"});
}

// Group 172: the fraction of reverse flow.
void ReverseFraction(Walk& w, Side& m, const SideOptions& o) {
    if (!o.reverseFlow) return;
    w.Group(172);
    w.Equation("EQL_Eqn231", m.OUT_P_AVREV, m.IN_F_AVREV);
}

// Group 173: the product's pressure is the inlet's less the drop, under every setting.
void OutletPressure(Walk& w, Side& m, const SideOptions&) {
    w.Group(173);
    w.Equation("EQL_Eqn232", m.OUT_P_P + (m.PDROP - m.IN_F_P));
}

// Group 174: the pressure change "PDROP": the specified one ramped by the minimum pressure (as
// given under reverse flow), or the calculated one from a flow law in "C0". The forms below
// version 20 divide by "P_IN", "RHOL_IN" and the mean vapour density without a guard.
void PressureChange(Walk& w, Side& m, const SideOptions& o) {
    w.Group(174);
    switch (o.pressureDrop) {
        case kestrel::exchanger::PressureDrop::Fixed:
            if (!o.reverseFlow)
                kestrel::common::PressureDropRamp(w, "EQL_Eqn233", kSpecifiedDropRampSite, m.PDROPR, m.P, *m.P_MIN, m.PDROP);
            else
                w.Equation("EQL_Eqn234", m.PDROP, m.PDROPR);
            return;
        case kestrel::exchanger::PressureDrop::Calculated: break;
        case kestrel::exchanger::PressureDrop::Other: return;
    }
    if (m.PDRIVEN.Logical()) {
        if ((*m.GLOBALRFLOW).Logical())
            w.Equation("EQL_Eqn235", m.PDROP, m.PDROPC);
        else
            kestrel::exchanger::DropWithinLimits(w, m, "EQL_Eqn236", kDropLimitSite);
    } else {
        kestrel::common::PressureDropRamp(w, "EQL_Eqn237", kCalculatedDropRampSite, m.PDROPC, m.P, *m.P_MIN, m.PDROP);
    }
    auto& eps = *m.EPS;
    const bool solid = o.phases == Phases::SolidOnly;
    const bool liquid = o.phases == Phases::LiquidOnly || o.phases == Phases::LiquidFreeWater;
    if (o.blockVersion >= 20) {
        auto flow = m.IN_F_F * (Abs(m.IN_F_F) + eps);
        if (!o.reverseFlow && o.FeedNotFlashed()) {
            // The feed is not flashed: its molar weight from its composition.
            kestrel::exchanger::InletMolarWeight(w, m, "EQL_Eqn238", kInletMolarWeightSite);
            w.Equation("EQL_Eqn239", m.PDROPC, (m.C0 * m.MW_IN) * (flow * m.IN_F_V));
            return;
        }
        if (solid)
            w.Equation("EQL_Eqn240", m.PDROPC, ((m.C0 * m.MW_IN) * flow) / (m.RHO_IN + eps));
        else if (o.phases == Phases::VaporOnly)
            w.Equation("EQL_Eqn241", m.PDROPC, ((m.C0 * m.MWV_IN) * (m.F * (Abs(m.F) + eps))) / (m.RHOV_IN + eps));
        else if (liquid)
            w.Equation("EQL_Eqn242", m.PDROPC, ((m.C0 * m.MWL_IN) * flow) / (m.RHOL_IN + eps));
        else
            w.Equation("EQL_Eqn243", m.PDROPC,
                       (m.C0 * m.IN_F_F) * (((Abs(m.IN_F_F) + eps) * ((m.MWL_IN * m.LF_IN) + (m.MWV_IN * m.VF_IN))) *
                                            ((m.LF_IN / (m.RHOL_IN + eps)) + (m.VF_IN / (m.RHOV_IN + eps)))));
        return;
    }
    // The mean of the inlet and outlet vapour densities of an ideal gas, whose density goes with the
    // pressure: 0.5 RHOV_IN (1 + P / P_IN).
    auto meanVapour = 0.5 * (m.RHOV_IN * (1.0 + (m.P / m.P_IN)));
    if (o.phases == Phases::VaporOnly)
        w.Equation("EQL_Eqn244", m.PDROPC / (Abs(m.F) + eps), ((m.C0 * m.MWV_IN) * m.F) / meanVapour);
    else if (liquid)
        w.Equation("EQL_Eqn245", (m.PDROPC * m.RHOL_IN) / (Abs(m.F) + eps), (m.C0 * m.MWL_IN) * m.F);
    else
        w.Equation(
            "EQL_Eqn246", m.PDROPC / (Abs(m.F) + eps),
            m.C0 * ((((m.MWL_IN * m.LF_IN) * (m.F * m.LF_IN)) / m.RHOL_IN) + (((m.MWV_IN * m.VF_IN) * (m.F * m.VF_IN)) / meanVapour)));
}

// The liquid of two liquid phases: its density and molar weight from the share "BETA" of the first.
struct TwoLiquids {
    EQL_VarParam& RHOL;
    EQL_VarParam& BETA;
    EQL_VarParam& RHOL1;
    EQL_VarParam& RHOL2;
    EQL_VarParam& MWL;
    EQL_VarParam& MWL1;
    EQL_VarParam& MWL2;
};
struct TwoLiquidNames {
    const char* density;
    const char* weight;
};
void LiquidMixing(Walk& w, const TwoLiquids& l, const TwoLiquidNames& n) {
    w.Equation(n.density, 1.0, l.RHOL * ((l.BETA / l.RHOL1) + ((1.0 - l.BETA) / l.RHOL2)));
    w.Equation(n.weight, l.MWL, (l.BETA * l.MWL1) + ((1.0 - l.BETA) * l.MWL2));
}

// Group 175: the outlet mixture's molar weight and density by the phases; with two liquids their
// mixing, and the same at the inlet when the inlet models give it (a calculated drop under reverse
// flow or with a flashed feed).
void MixtureProperties(Walk& w, Side& m, const SideOptions& o) {
    w.Group(175);
    const TwoLiquids outlet{
        .RHOL = m.RHOL, .BETA = m.BETA, .RHOL1 = m.RHOL1, .RHOL2 = m.RHOL2, .MWL = m.MWL, .MWL1 = m.MWL1, .MWL2 = m.MWL2};
    const TwoLiquids inlet{.RHOL = m.RHOL_IN,
                           .BETA = m.BETA_IN,
                           .RHOL1 = m.RHOL1_IN,
                           .RHOL2 = m.RHOL2_IN,
                           .MWL = m.MWL_IN,
                           .MWL1 = m.MWL1_IN,
                           .MWL2 = m.MWL2_IN};
    const bool inletRelations = o.InletRelations();
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn247", m.MW, m.MWV);
            w.Equation("EQL_Eqn248", m.RHO, m.RHOV);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn249", m.MW, m.MWL);
            w.Equation("EQL_Eqn250", m.RHO, m.RHOL);
            break;
        case Phases::LiquidFreeWater:
            w.Equation("EQL_Eqn251", 1.0, m.RHOL * ((m.BETA / m.RHOL1) + ((1.0 - m.BETA) / m.RHOL2)));
            w.Equation("EQL_Eqn252", m.RHO, m.RHOL);
            w.Equation("EQL_Eqn253", m.MWL, (m.BETA * m.MWL1) + ((1.0 - m.BETA) * m.MWL2));
            w.Equation("EQL_Eqn254", m.BETA, m.LF1);
            w.Equation("EQL_Eqn255", m.MW, m.MWL);
            if (!inletRelations) break;
            LiquidMixing(w, inlet, {.density = "EQL_Eqn256", .weight = "EQL_Eqn257"});
            w.Equation("EQL_Eqn258", m.BETA_IN, m.LF1_IN);
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn259", m.MW, (m.VF * m.MWV) + (m.LF * m.MWL));
            w.Equation("EQL_Eqn260", 1.0, m.RHO * ((m.LF / m.RHOL) + (m.VF / m.RHOV)));
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            w.Equation("EQL_Eqn261", 1.0, m.RHO * (((m.VF / m.RHOV) + (m.LF1 / m.RHOL1)) + (m.LF2 / m.RHOL2)));
            LiquidMixing(w, outlet, {.density = "EQL_Eqn262", .weight = "EQL_Eqn263"});
            w.Equation("EQL_Eqn264", m.LF, m.LF1 + m.LF2);
            kestrel::common::Divide(w, "EQL_Eqn265", kOutletSplitSite, m.LF1, m.LF, m.BETA);
            w.Equation("EQL_Eqn266", m.MW, (m.VF * m.MWV) + (m.LF * m.MWL));
            if (!inletRelations) break;
            LiquidMixing(w, inlet, {.density = "EQL_Eqn267", .weight = "EQL_Eqn268"});
            w.Equation("EQL_Eqn269", m.LF_IN, m.LF1_IN + m.LF2_IN);
            kestrel::common::Divide(w, "EQL_Eqn270", kInletSplitSite, m.LF1_IN, m.LF_IN, m.BETA_IN);
            break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // "Solid-Only" among them
    }
}

// Group 176: the molar volumes of the outgoing streams: the draw is the second liquid, the product
// the first (with the vapour), or without the draw the mixture.
void MolarVolumes(Walk& w, Side& m, const SideOptions& o) {
    w.Group(176);
    if (!m.DECANT.Logical()) {
        w.Equation("EQL_Eqn274", 1.0, m.OUT_P_V * m.RHO);
        return;
    }
    w.Equation("EQL_Eqn271", 1.0, m.OUT_WD_V * m.RHOL2);
    if (o.phases == Phases::LiquidFreeWater)
        w.Equation("EQL_Eqn272", 1.0, m.OUT_P_V * m.RHOL1);
    else if (o.phases == Phases::VaporLiquidFreeWater)
        w.Equation("EQL_Eqn273", m.OUT_P_V * (m.VF + m.LF1), (m.VF / m.RHOV) + (m.LF1 / m.RHOL1));
}

// Group 177: under "POLYMERPROP", the polymer attributes of the outlet model of the phases equated to
// the side's own, then those of the inlet model where the polymer's own condition holds (as the
// assignments switch the models on). The phases alone choose the pair, so the pair named may lack
// its element (an electrolyte side, an inlet model the inlet-model rule denies): such a model gets
// no tie, in either pass.
void PolymerAttributes(Walk& w, Side& m, const SideOptions& o) {
    if (!m.POLYMERPROP.Logical()) return;
    switch (o.phases) {
        case Phases::VaporOnly:
            kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, [&](EQL_PROPS_VAPOR& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn275", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn276", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn277", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(true))
                kestrel::WithElement1(m.PVAP_IN, m.EQL_PVAP_IN_SET1, [&](EQL_PROPS_VAPOR& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn278", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn279", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn280", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::LiquidOnly:
            kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, [&](EQL_PROPS_LIQUID& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn281", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn282", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn283", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(true))
                kestrel::WithElement1(m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, [&](EQL_PROPS_LIQUID& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn284", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn285", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn286", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::LiquidFreeWater:
            kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, [&](EQL_PROPS_LWE& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn287", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn288", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn289", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(true))
                kestrel::WithElement1(m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, [&](EQL_PROPS_LWE& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn290", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn291", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn292", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::VaporLiquid:
            kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn293", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn294", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn295", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(false))
                kestrel::WithElement1(m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, [&](EQL_PROPS_FLASH2& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn296", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn297", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn298", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::VaporLiquidFreeWater:
            kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, [&](EQL_PROPS_FLASH2W& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn299", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn300", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn301", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(false))
                kestrel::WithElement1(m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, [&](EQL_PROPS_FLASH2W& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn302", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn303", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn304", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::VaporLiquidLiquid:
            kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, [&](EQL_PROPS_FLASH3& p) {
                Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                tie(177, "EQL_Eqn305", p.ZMOM, m.ZMOMC);
                tie.Each(177, "EQL_Eqn306", p.SFLOW, m.SFLOWC);
                tie(177, "EQL_Eqn307", p.SMOM, m.SMOMC);
            });
            if (o.PolymerInlet(false))
                kestrel::WithElement1(m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, [&](EQL_PROPS_FLASH3& p) {
                    Tie tie(w, Intersect(p.SEGMENTS, m.SEGMENTS));
                    tie(177, "EQL_Eqn308", p.ZMOM, m.ZMOMC);
                    tie.Each(177, "EQL_Eqn309", p.SFLOW, m.SFLOWC);
                    tie(177, "EQL_Eqn310", p.SMOM, m.SMOMC);
                });
            break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // "Solid-Only" among them
    }
}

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
    EnergyBalance(w, *this, o, BalanceOptions::Of(*this));
    OutgoingFractions(w, *this, o);
    ReverseFraction(w, *this, o);
    OutletPressure(w, *this, o);
    PressureChange(w, *this, o);
    MixtureProperties(w, *this, o);
    MolarVolumes(w, *this, o);
    PolymerAttributes(w, *this, o);
}
