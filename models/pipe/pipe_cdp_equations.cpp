// The lumped pipe's equations, one block per stretch: the single-phase and flash property-model
// links, geometry, port balances, flow and transport delay, mixture molar weight, density and liquid
// split, energy balance, heat duty and liquid volume fraction, viscosity, surface tension, Reynolds
// number and friction factor, and the pressure-drop sections, pressure drop and erosion velocity.
// Group offsets are those of the equation list, fixed whatever the options.
#include "frame/expr/tie.h"
#include "frame/model/constants.h"
#include "frame/model/submodels.h"
#include "models/common/heater_outlets.h"
#include "models/pipe/parts/pipe_calls.h"
#include "models/pipe/parts/pipe_options.h"
#include "models/pipe/pipe_cdp.h"
#include "models/pipe/pipeprescalc.h"

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::pipe::FrictionFactor;
using kestrel::pipe::PipeOptions;
using kestrel::pipe::PropertyCall;

namespace {

using Pipe = EQL_PIPE_CDP;

// Call sites of the procedure calls.
constexpr int kInletSplitSite = 235666776;
constexpr int kOutletSplitSite = 235666904;
constexpr int kEnthalpyStepSite = 235667096;
constexpr int kDutySite = 235667288;
constexpr int kInletVapourViscositySite = 235668824;
constexpr int kVapourViscositySite = 235668952;
constexpr int kInletLiquidViscositySite = 235669400;
constexpr int kLiquidViscositySite = 235669528;
constexpr int kInletMixedLiquidViscositySite = 235669848;
constexpr int kInletMixedVapourViscositySite = 235669976;
constexpr int kMixedLiquidViscositySite = 235670104;
constexpr int kMixedVapourViscositySite = 235670232;
constexpr int kInletTensionSite = 235670424;
constexpr int kTensionSite = 235670552;
constexpr int kInletLiquidTensionSite = 235670680;
constexpr int kLiquidTensionSite = 235670808;
constexpr int kInletFrictionSite = 235671064;
constexpr int kFrictionSite = 235671192;
constexpr int kDropRampSite = 235674264;

// ---- single-phase property models (groups 1 to 20) ----
// Compositions run over the components both of the property model's list and of the second list,
// in the order of the first.
// Both ends take the inlet port's composition; the outlet ties the port's enthalpy, the inlet the
// phase's molar weight.

void SinglePhaseLinks(Walk& w, Pipe& m, const PipeOptions& o) {
    kestrel::WithElement1(m.PVAPI, m.EQL_PVAPI_SET1, o.phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m.IN_F);
        tie(1, "EQL_Eqn1", p.T, m.IN_F.T);
        tie(2, "EQL_Eqn2", p.P, m.IN_F.P);
        tie.Each(3, "EQL_Eqn3", p.Z, m.IN_F.Z);
        tie(4, "EQL_Eqn4", p.RHOV, m.RHOV_IN);
        tie(5, "EQL_Eqn5", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PVAPO, m.EQL_PVAPO_SET1, o.phases == Phases::VaporOnly, [&](EQL_PROPS_VAPOR& p) {
        Tie tie(w, p, m.IN_F);
        tie(6, "EQL_Eqn6", p.T, m.OUT_P.T);
        tie(7, "EQL_Eqn7", p.P, m.OUT_P.P);
        tie.Each(8, "EQL_Eqn8", p.Z, m.IN_F.Z);
        tie(9, "EQL_Eqn9", p.HV, m.OUT_P.H);
        tie(10, "EQL_Eqn10", p.RHOV, m.RHOV_OUT);
    });
    kestrel::WithElement1(m.PLIQI, m.EQL_PLIQI_SET1, o.phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m.IN_F);
        tie(11, "EQL_Eqn11", p.T, m.IN_F.T);
        tie(12, "EQL_Eqn12", p.P, m.IN_F.P);
        tie.Each(13, "EQL_Eqn13", p.Z, m.IN_F.Z);
        tie(14, "EQL_Eqn14", p.RHOL, m.RHOL_IN);
        tie(15, "EQL_Eqn15", p.MWL, m.MWL);
    });
    kestrel::WithElement1(m.PLIQO, m.EQL_PLIQO_SET1, o.phases == Phases::LiquidOnly, [&](EQL_PROPS_LIQUID& p) {
        Tie tie(w, p, m.IN_F);
        tie(16, "EQL_Eqn16", p.T, m.OUT_P.T);
        tie(17, "EQL_Eqn17", p.P, m.OUT_P.P);
        tie.Each(18, "EQL_Eqn18", p.Z, m.IN_F.Z);
        tie(19, "EQL_Eqn19", p.HL, m.OUT_P.H);
        tie(20, "EQL_Eqn20", p.RHOL, m.RHOL_OUT);
    });
}

// ---- flash property models (groups 21 to 84) ----
// The overall composition is each end's port's; the phase compositions run over the model's list.

void FlashLinks(Walk& w, Pipe& m, const PipeOptions& o) {
    kestrel::WithElement1(m.PFLASH2I, m.EQL_PFLASH2I_SET1, o.phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(21, "EQL_Eqn21", p.T, m.IN_F.T);
        tie(22, "EQL_Eqn22", p.P, m.IN_F.P);
        tie.Each(23, "EQL_Eqn23", Intersect(*p.ComponentList(), *m.IN_F.ComponentList()), p.Z, m.IN_F.Z);
        tie.Each(24, "EQL_Eqn24", p.X, m.X_IN);
        tie.Each(25, "EQL_Eqn25", p.Y, m.Y_IN);
        tie(26, "EQL_Eqn26", p.LF, m.LF_IN);
        tie(27, "EQL_Eqn27", p.VF, m.VF_IN);
        tie(28, "EQL_Eqn28", p.HL, m.HL_IN);
        tie(29, "EQL_Eqn29", p.HV, m.HV_IN);
        tie(30, "EQL_Eqn30", p.RHOL, m.RHOL_IN);
        tie(31, "EQL_Eqn31", p.RHOV, m.RHOV_IN);
        tie(32, "EQL_Eqn32", p.MWL, m.MWL);
        tie(33, "EQL_Eqn33", p.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PFLASH2O, m.EQL_PFLASH2O_SET1, o.phases == Phases::VaporLiquid, [&](EQL_PROPS_FLASH2& p) {
        Tie tie(w, p, m);
        tie(34, "EQL_Eqn34", p.T, m.OUT_P.T);
        tie(35, "EQL_Eqn35", p.P, m.OUT_P.P);
        tie.Each(36, "EQL_Eqn36", Intersect(*p.ComponentList(), *m.OUT_P.ComponentList()), p.Z, m.OUT_P.Z);
        tie.Each(37, "EQL_Eqn37", p.X, m.X_OUT);
        tie.Each(38, "EQL_Eqn38", p.Y, m.Y_OUT);
        tie(39, "EQL_Eqn39", p.LF, m.LF_OUT);
        tie(40, "EQL_Eqn40", p.VF, m.VF_OUT);
        tie(41, "EQL_Eqn41", p.H, m.OUT_P.H);
        tie(42, "EQL_Eqn42", p.HL, m.HL_OUT);
        tie(43, "EQL_Eqn43", p.HV, m.HV_OUT);
        tie(44, "EQL_Eqn44", p.RHOL, m.RHOL_OUT);
        tie(45, "EQL_Eqn45", p.RHOV, m.RHOV_OUT);
        tie(46, "EQL_Eqn46", p.MWL, m.MWL_OUT);
        tie(47, "EQL_Eqn47", p.MWV, m.MWV_OUT);
    });
    kestrel::WithElement1(m.PFLASH3I, m.EQL_PFLASH3I_SET1, o.phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(48, "EQL_Eqn48", p.T, m.IN_F.T);
        tie(49, "EQL_Eqn49", p.P, m.IN_F.P);
        tie.Each(50, "EQL_Eqn50", Intersect(*p.ComponentList(), *m.IN_F.ComponentList()), p.Z, m.IN_F.Z);
        tie.Each(51, "EQL_Eqn51", p.X1, m.X1_IN);
        tie.Each(52, "EQL_Eqn52", p.X2, m.X2_IN);
        tie.Each(53, "EQL_Eqn53", p.Y, m.Y_IN);
        tie(54, "EQL_Eqn54", p.LF1, m.LF1_IN);
        tie(55, "EQL_Eqn55", p.LF2, m.LF2_IN);
        tie(56, "EQL_Eqn56", p.VF, m.VF_IN);
        tie(57, "EQL_Eqn57", p.HL1, m.HL1_IN);
        tie(58, "EQL_Eqn58", p.HL2, m.HL2_IN);
        tie(59, "EQL_Eqn59", p.HV, m.HV_IN);
        tie(60, "EQL_Eqn60", p.RHOL1, m.RHOL1_IN);
        tie(61, "EQL_Eqn61", p.RHOL2, m.RHOL2_IN);
        tie(62, "EQL_Eqn62", p.RHOV, m.RHOV_IN);
        tie(63, "EQL_Eqn63", p.MWV, m.MWV);
        tie(64, "EQL_Eqn64", p.MWL1, m.MWL1);
        tie(65, "EQL_Eqn65", p.MWL2, m.MWL2);
    });
    kestrel::WithElement1(m.PFLASH3O, m.EQL_PFLASH3O_SET1, o.phases == Phases::VaporLiquidLiquid, [&](EQL_PROPS_FLASH3& p) {
        Tie tie(w, p, m);
        tie(66, "EQL_Eqn66", p.T, m.OUT_P.T);
        tie(67, "EQL_Eqn67", p.P, m.OUT_P.P);
        tie.Each(68, "EQL_Eqn68", Intersect(*p.ComponentList(), *m.OUT_P.ComponentList()), p.Z, m.OUT_P.Z);
        tie.Each(69, "EQL_Eqn69", p.X1, m.X1_OUT);
        tie.Each(70, "EQL_Eqn70", p.X2, m.X2_OUT);
        tie.Each(71, "EQL_Eqn71", p.Y, m.Y_OUT);
        tie(72, "EQL_Eqn72", p.LF1, m.LF1_OUT);
        tie(73, "EQL_Eqn73", p.LF2, m.LF2_OUT);
        tie(74, "EQL_Eqn74", p.VF, m.VF_OUT);
        tie(75, "EQL_Eqn75", p.H, m.OUT_P.H);
        tie(76, "EQL_Eqn76", p.HL1, m.HL1_OUT);
        tie(77, "EQL_Eqn77", p.HL2, m.HL2_OUT);
        tie(78, "EQL_Eqn78", p.HV, m.HV_OUT);
        tie(79, "EQL_Eqn79", p.RHOL1, m.RHOL1_OUT);
        tie(80, "EQL_Eqn80", p.RHOL2, m.RHOL2_OUT);
        tie(81, "EQL_Eqn81", p.RHOV, m.RHOV_OUT);
        tie(82, "EQL_Eqn82", p.MWV, m.MWV_OUT);
        tie(83, "EQL_Eqn83", p.MWL1, m.MWL1_OUT);
        tie(84, "EQL_Eqn84", p.MWL2, m.MWL2_OUT);
    });
}

// ---- geometry, port balances, flow and transport delay (groups 85 to 100) ----

void GeometryAndFlow(Walk& w, Pipe& m) {
    // 3600 / TIMESCALER host time units make one hour.
    auto hour = [&] { return 3600 / m.TIMESCALER; };
    w.Group(85);
    w.Equation("EQL_Eqn85", m.AREA_PIPE, 0.25 * (*m.PI * m.DIAM * m.DIAM));
    w.Group(86);
    w.Equation("EQL_Eqn86", m.V_PIPE, m.AREA_PIPE * m.L);
    w.Group(87);
    w.Equation("EQL_Eqn87", m.V, m.AREA_PIPE * m.L);
    // The pipe holds no material: the outlet carries the inlet's.
    w.Group(88);
    w.Equation("EQL_Eqn88", m.OUT_P.FRAC, m.IN_F.FRAC);
    w.Group(89);
    w.Equation("EQL_Eqn89", m.OUT_P.AUX, m.IN_F.AUX);
    w.Group(90);
    w.Equation("EQL_Eqn90", m.OUT_P.F, m.IN_F.F);
    w.Group(91);
    for (const char* c : Intersect(*m.OUT_P.ComponentList(), *m.IN_F.ComponentList())) w.Equation("EQL_Eqn91", m.OUT_P.Z(c), m.IN_F.Z(c));
    w.Group(92);
    w.Equation("EQL_Eqn92", 1.0, m.OUT_P.V * m.RHO_OUT);
    // The clock "MTIME" in hours, the volume "VCULM" that has flowed through, and its value "TAU"
    // hours earlier.
    w.Group(93);
    w.Equation("EQL_Eqn93", -1.0 + m.MTIME.DERIVATIVE() * hour());
    w.Group(94);
    w.Equation("EQL_Eqn94", m.VCULM.DERIVATIVE() * hour(), m.FVOL);
    w.Group(95);
    w.Equation("EQL_Eqn95", m.VCULM_OLD, Delay(m.VCULM, m.TAU * hour()));
    w.Group(96);
    w.Equation("EQL_Eqn96", m.FVOL0, Delay(m.FVOL, m.MTIME * hour()));
    // The start-up term has no switch at MTIME = TAU (kept as the model states it).
    w.Group(97);
    w.Equation("EQL_Eqn97", m.V, m.VCULM - m.VCULM_OLD + 0.5 * (m.FVOL0 * (m.TAU - m.MTIME + m.TAU - m.MTIME)));
    w.Group(98);
    w.Equation("EQL_Eqn98", m.IN_F.F, m.FVOL * m.RHO_OUT);
    w.Group(99);
    w.Equation("EQL_Eqn99", m.IN_F.F, *m.UCF1 * m.VEL_IN * (m.AREA_PIPE * m.RHO_IN));
    w.Group(100);
    w.Equation("EQL_Eqn100", m.IN_F.F, *m.UCF1 * m.VEL * (m.AREA_PIPE * m.RHO_OUT));
}

// ---- mixture molar weight, density and liquid split (group 101) ----

void Mixture(Walk& w, Pipe& m, const PipeOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    w.Group(101);
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn101", m.RHO_IN, m.RHOV_IN);
            w.Equation("EQL_Eqn102", m.RHO_OUT, m.RHOV_OUT);
            w.Equation("EQL_Eqn103", m.MW, m.MWV);
            // The outlet keeps the inlet's molar weight.
            w.Equation("EQL_Eqn104", m.MW_OUT, m.MW);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn105", m.RHO_IN, m.RHOL_IN);
            // The outlet density is the inlet liquid's (kept as the model states it).
            w.Equation("EQL_Eqn106", m.RHO_OUT, m.RHOL_IN);
            w.Equation("EQL_Eqn107", m.MW, m.MWL);
            w.Equation("EQL_Eqn108", m.MW_OUT, m.MW);
            break;
        case Phases::VaporLiquid:
            w.Equation("EQL_Eqn109", m.MW, m.LF_IN * m.MWL + m.VF_IN * m.MWV);
            w.Equation("EQL_Eqn110", m.MW_OUT, m.LF_OUT * m.MWL_OUT + m.VF_OUT * m.MWV_OUT);
            w.Equation("EQL_Eqn111", 1.0, m.RHO_IN * (m.LF_IN / m.RHOL_IN + m.VF_IN / m.RHOV_IN));
            w.Equation("EQL_Eqn112", 1.0, m.RHO_OUT * (m.LF_OUT / m.RHOL_OUT + m.VF_OUT / m.RHOV_OUT));
            break;
        case Phases::VaporLiquidLiquid:
            // The mixed liquid from its two liquids and the split BETA = LF1 / LF.
            w.Equation("EQL_Eqn113", m.MWL, m.BETA_IN * m.MWL1 + (1 - m.BETA_IN) * m.MWL2);
            w.Equation("EQL_Eqn114", m.MWL_OUT, m.BETA_OUT * m.MWL1_OUT + (1 - m.BETA_OUT) * m.MWL2_OUT);
            w.Equation("EQL_Eqn115", m.MW, m.LF_IN * m.MWL + m.VF_IN * m.MWV);
            w.Equation("EQL_Eqn116", m.MW_OUT, m.LF_OUT * m.MWL_OUT + m.VF_OUT * m.MWV_OUT);
            // The mixed liquid is both liquids: with the split BETA = LF1 / LF, LF = BETA LF1 + (1 - BETA) LF2
            // would hold only at LF = LF1 or LF = LF2 - LF1, leaving the second liquid out.
            w.Equation("EQL_Eqn117", m.LF_IN, m.LF1_IN + m.LF2_IN);
            w.Equation("EQL_Eqn118", m.LF_OUT, m.LF1_OUT + m.LF2_OUT);
            w.Equation("EQL_Eqn119", 1.0, m.RHO_IN * (m.LF_IN / m.RHOL_IN + m.VF_IN / m.RHOV_IN));
            w.Equation("EQL_Eqn120", 1.0, m.RHO_OUT * (m.LF_OUT / m.RHOL_OUT + m.VF_OUT / m.RHOV_OUT));
            w.Equation("EQL_Eqn121", 1.0, m.RHOL_IN * (m.BETA_IN / m.RHOL1_IN + (1 - m.BETA_IN) / m.RHOL2_IN));
            w.Equation("EQL_Eqn122", 1.0, m.RHOL_OUT * (m.BETA_OUT / m.RHOL1_OUT + (1 - m.BETA_OUT) / m.RHOL2_OUT));
            for (const char* c : Each(comps)) w.Equation("EQL_Eqn123", m.X_IN(c), m.BETA_IN * m.X1_IN(c) + (1 - m.BETA_IN) * m.X2_IN(c));
            for (const char* c : Each(comps))
                w.Equation("EQL_Eqn124", m.X_OUT(c), m.BETA_OUT * m.X1_OUT(c) + (1 - m.BETA_OUT) * m.X2_OUT(c));
            kestrel::common::Divide(w, "EQL_Eqn125", kInletSplitSite, m.LF1_IN, m.LF_IN, m.BETA_IN);
            kestrel::common::Divide(w, "EQL_Eqn126", kOutletSplitSite, m.LF1_OUT, m.LF_OUT, m.BETA_OUT);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// ---- energy balance, heat duty, roughness and liquid volume fraction (groups 102 to 108) ----

void Energy(Walk& w, Pipe& m, const PipeOptions& o) {
    w.Group(102);
    w.Equation("EQL_Eqn127", m.IN_F.H - m.OUT_P.H + m.H_DIFF);
    w.Group(103);
    kestrel::common::Divide(w, "EQL_Eqn128", kEnthalpyStepSite, m.Q, m.IN_F.F, m.H_DIFF);
    w.Group(104);
    switch (o.heat) {
        case kestrel::pipe::HeatOption::LinearProfile:
        case kestrel::pipe::HeatOption::Adiabatic:
        case kestrel::pipe::HeatOption::ConstantTemperature:
            kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m, m.QR, m.OUT_P.T), "EQL_Eqn129", kDutySite, m.Q);
            break;
        case kestrel::pipe::HeatOption::Thermal:
        case kestrel::pipe::HeatOption::Other: break;
    }
    // Through the wall pi DIAM L at U from the mean ambient temperature to the outlet's, and the
    // flux QAD over the length.
    auto ambient = [&] { return *m.UCF6 * m.U * (*m.PI * m.DIAM * (m.L * (0.5 * (m.TAMB_OUT + m.TAMB_IN) - m.OUT_P.T))); };
    auto flux = [&] { return *m.UCF6 * m.QAD / *m.UCF15 * m.L; };
    w.Group(105);
    if (o.Thermal()) {
        if (o.ambient == kestrel::YesNo::Yes && o.flux == kestrel::YesNo::Yes)
            w.Equation("EQL_Eqn130", m.Q, ambient() + flux());
        else if (o.ambient == kestrel::YesNo::Yes)
            w.Equation("EQL_Eqn131", m.Q, ambient());
        else if (o.flux == kestrel::YesNo::Yes)
            w.Equation("EQL_Eqn132", m.Q, flux());
    }
    w.Group(106);
    w.Equation("EQL_Eqn133", m.RELRUF, m.RUFF / m.DIAM);
    w.Group(107);
    w.Equation("EQL_Eqn134", -1.0 + m.ZAVG);
    w.Group(108);
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn135", m.LFVOL);
            w.Equation("EQL_Eqn136", m.LFVOL_IN);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn137", -1.0 + m.LFVOL);
            w.Equation("EQL_Eqn138", -1.0 + m.LFVOL_IN);
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            w.Equation("EQL_Eqn139", m.LFVOL_IN * m.RHOL_IN, m.LF_IN * m.RHO_IN);
            w.Equation("EQL_Eqn140", m.LFVOL * m.RHOL_OUT, m.LF_OUT * m.RHO_OUT);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
}

// ---- viscosity, surface tension, Reynolds number and friction factor (groups 109 to 114) ----
// With one phase both ends take the inlet port's composition, the outlet at its own temperature
// and pressure.

void Transport(Walk& w, Pipe& m, const PipeOptions& o) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    EQL_COMPONENTLISTNAME& feed = *m.IN_F.ComponentList();
    auto& z = m.IN_F.Z;  // both ends take the feed's composition
    w.Group(109);
    switch (o.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn141", m.VISMX_IN, m.VISG_IN);
            w.Equation("EQL_Eqn142", m.VISL_IN, m.VISG_IN);
            w.Equation("EQL_Eqn143", m.VISMX, m.VISG);
            w.Equation("EQL_Eqn144", m.VISL, m.VISG);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, feed, "EQL_Eqn145", kInletVapourViscositySite, m.IN_F.T, m.IN_F.P, z, m.VISG_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, feed, "EQL_Eqn146", kVapourViscositySite, m.OUT_P.T, m.OUT_P.P, z, m.VISG);
            break;
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn147", m.VISMX_IN, m.VISL_IN);
            w.Equation("EQL_Eqn148", m.VISG_IN, m.VISL_IN);
            w.Equation("EQL_Eqn149", m.VISMX, m.VISL);
            w.Equation("EQL_Eqn150", m.VISG, m.VISL);
            PropertyCall<EQLProc_PVISC_LIQ>(w, comps, feed, "EQL_Eqn151", kInletLiquidViscositySite, m.IN_F.T, m.IN_F.P, z, m.VISL_IN);
            PropertyCall<EQLProc_PVISC_LIQ>(w, comps, feed, "EQL_Eqn152", kLiquidViscositySite, m.OUT_P.T, m.OUT_P.P, z, m.VISL);
            break;
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
            w.Equation("EQL_Eqn153", m.VISMX_IN, m.LFVOL_IN * m.VISL_IN + (1.0 - m.LFVOL_IN) * m.VISG_IN);
            w.Equation("EQL_Eqn154", m.VISMX, m.LFVOL * m.VISL + (1.0 - m.LFVOL) * m.VISG);
            PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn155", kInletMixedLiquidViscositySite, m.IN_F.T, m.IN_F.P, m.X_IN, m.VISL_IN);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn156", kInletMixedVapourViscositySite, m.IN_F.T, m.IN_F.P, m.Y_IN, m.VISG_IN);
            PropertyCall<EQLProc_PVISC_LIQ>(w, comps, "EQL_Eqn157", kMixedLiquidViscositySite, m.OUT_P.T, m.OUT_P.P, m.X_OUT, m.VISL);
            PropertyCall<EQLProc_PVISC_VAP>(w, comps, "EQL_Eqn158", kMixedVapourViscositySite, m.OUT_P.T, m.OUT_P.P, m.Y_OUT, m.VISG);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;
    }
    // The surface tension of the feed's composition with one phase, of the liquid's otherwise (also
    // for a phase set the pipe does not know).
    w.Group(110);
    if (o.SinglePhase()) {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, feed, "EQL_Eqn159", kInletTensionSite, m.IN_F.T, m.IN_F.P, z, m.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, feed, "EQL_Eqn160", kTensionSite, m.OUT_P.T, m.OUT_P.P, z, m.SIGMA1);
    } else {
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn161", kInletLiquidTensionSite, m.IN_F.T, m.IN_F.P, m.X_IN, m.SIGMA1_IN);
        PropertyCall<EQLProc_PSURF_TENS>(w, comps, "EQL_Eqn162", kLiquidTensionSite, m.OUT_P.T, m.OUT_P.P, m.X_OUT, m.SIGMA1);
    }
    // Re mu 0.001 / 0.99989 = rho MW v D: the molar density and weight make the mass density.
    w.Group(111);
    w.Equation("EQL_Eqn163", kestrel::kReynoldsFactor * (m.REYNO_IN * m.VISMX_IN), m.RHO_IN * m.MW * (m.VEL_IN * m.DIAM));
    w.Group(112);
    w.Equation("EQL_Eqn164", kestrel::kReynoldsFactor * (m.REYNO * m.VISMX), m.RHO_OUT * m.MW_OUT * (m.VEL * m.DIAM));
    w.Group(113);
    FrictionFactor(w, "EQL_Eqn165", kInletFrictionSite, m.REYNO_IN, m.RELRUF, m.FTP_IN);
    w.Group(114);
    FrictionFactor(w, "EQL_Eqn166", kFrictionSite, m.REYNO, m.RELRUF, m.FTP);
}

// ---- pressure-drop sections, pressure drop and erosion velocity (groups 115 to 147) ----

// The sections' elements, "PCALC"(1) at the inlet and "PCALC"(2) at the outlet, tied to their end:
// with one phase both phases take the mixture's density and the inlet's molar weight "MW" at both
// ends, otherwise each phase its own.
void PressureDrop(Walk& w, Pipe& m, const PipeOptions& o) {
    const bool single = o.SinglePhase();
    EQL_PIPEPRESCALC& in = m.PCALC(1);
    EQL_PIPEPRESCALC& out = m.PCALC(2);
    Tie tie(w, in, m);
    tie(115, "EQL_Eqn167", in.P_OUT, m.IN_F.P);
    tie(116, "EQL_Eqn168", in.VEL, m.VEL_IN);
    if (single) {
        tie(117, "EQL_Eqn169", in.MWL, m.MW);
        tie(117, "EQL_Eqn170", in.RHOL, m.RHO_IN);
    } else {
        tie(117, "EQL_Eqn171", in.MWL, m.MWL);
        tie(117, "EQL_Eqn172", in.RHOL, m.RHOL_IN);
    }
    tie(118, "EQL_Eqn173", in.VISL, m.VISL_IN);
    if (single) {
        tie(119, "EQL_Eqn174", in.MWV, m.MW);
        tie(119, "EQL_Eqn175", in.RHOV, m.RHO_IN);
    } else {
        tie(119, "EQL_Eqn176", in.MWV, m.MWV);
        tie(119, "EQL_Eqn177", in.RHOV, m.RHOV_IN);
    }
    tie(120, "EQL_Eqn178", in.VISG, m.VISG_IN);
    tie(121, "EQL_Eqn179", in.SIGMA1, m.SIGMA1_IN);
    tie(122, "EQL_Eqn180", in.REYNO, m.REYNO_IN);
    tie(123, "EQL_Eqn181", in.FTP, m.FTP_IN);
    tie(124, "EQL_Eqn182", in.LFVOL, m.LFVOL_IN);
    tie(125, "EQL_Eqn183", in.DP_FRIC_C, m.DP_FR_IN);
    tie(126, "EQL_Eqn184", in.DP_ELV, m.DP_ELV_IN);
    tie(127, "EQL_Eqn185", in.DP_ACC, m.DP_ACC_IN);
    tie(128, "EQL_Eqn186", out.P_OUT, m.OUT_P.P);
    tie(129, "EQL_Eqn187", out.VEL, m.VEL);
    if (single) {
        tie(130, "EQL_Eqn188", out.MWL, m.MW);
        tie(130, "EQL_Eqn189", out.RHOL, m.RHO_OUT);
    } else {
        tie(130, "EQL_Eqn190", out.MWL, m.MWL_OUT);
        tie(130, "EQL_Eqn191", out.RHOL, m.RHOL_OUT);
    }
    tie(131, "EQL_Eqn192", out.VISL, m.VISL);
    if (single) {
        tie(132, "EQL_Eqn193", out.MWV, m.MW);
        tie(132, "EQL_Eqn194", out.RHOV, m.RHO_OUT);
    } else {
        tie(132, "EQL_Eqn195", out.MWV, m.MWV_OUT);
        tie(132, "EQL_Eqn196", out.RHOV, m.RHOV_OUT);
    }
    tie(133, "EQL_Eqn197", out.VISG, m.VISG);
    tie(134, "EQL_Eqn198", out.SIGMA1, m.SIGMA1);
    tie(135, "EQL_Eqn199", out.REYNO, m.REYNO);
    tie(136, "EQL_Eqn200", out.FTP, m.FTP);
    tie(137, "EQL_Eqn201", out.LFVOL, m.LFVOL);
    tie(138, "EQL_Eqn202", out.DP_FRIC_C, m.DP_FR);
    tie(139, "EQL_Eqn203", out.DP_ELV, m.DP_ELV);
    tie(140, "EQL_Eqn204", out.DP_ACC, m.DP_ACC);
    // The outlet pressure is the inlet's less the mean of the two sections' drops.
    w.Group(141);
    w.Equation("EQL_Eqn205", m.OUT_P.P + (m.P_DROP - m.IN_F.P));
    w.Group(142);
    w.Equation("EQL_Eqn206", m.PDROP1, m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN);
    w.Group(143);
    w.Equation("EQL_Eqn207", m.PDROP2, m.DP_FR + m.DP_ELV + m.DP_ACC);
    w.Group(144);
    w.Equation("EQL_Eqn208", m.P_DROP, 0.5 * (m.PDROP1 + m.PDROP2));
    w.Group(145);
    kestrel::common::PressureDropRamp(w, "EQL_Eqn209", kDropRampSite, m.P_DROPR, m.OUT_P.P, *m.P_MIN, m.P_DROP);
    // The outlet mass density with the inlet's molar weight; the erosion velocity is "CERO_VEL" over
    // its root.
    w.Group(146);
    w.Equation("EQL_Eqn210", m.RHOM_OUT, m.RHO_OUT * m.MW);
    w.Group(147);
    w.Equation("EQL_Eqn211", m.ERO_VEL * Sqrt(m.RHOM_OUT), m.CERO_VEL);
}

}  // namespace

void EQL_PIPE_CDP::Equations(Walk& w) {
    const PipeOptions o = PipeOptions::Of(*this);
    SinglePhaseLinks(w, *this, o);
    FlashLinks(w, *this, o);
    GeometryAndFlow(w, *this);
    Mixture(w, *this, o);
    Energy(w, *this, o);
    Transport(w, *this, o);
    PressureDrop(w, *this, o);
}
