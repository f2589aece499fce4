// The thermosyphon reboiler's equation statements, in the order of its equation section: one walk
// for both passes. Group k is the stored group base + k:
//
//   1-63   the links to the one flash the options choose (each statement its own group)
//   64     the overall flow                                 65     the outlets and the mixture
//   66-70  the outlets' pressures and temperatures          71     the duty law
//   72     a heat port without a stream                     73     the enthalpy rise from the duty
//   74     the pressure drop                                75     the law of the overall coefficient
//
// Every choice is made when the equations are built: no statement is conditional at run time.
#include "frame/expr/tie.h"
#include "frame/model/submodels.h"
#include "models/column/parts/column_coefficient.h"
#include "models/column/parts/exchanger_flash.h"
#include "models/column/thermosyphon.h"
#include "models/common/heat_duty.h"
#include "models/common/heat_ports.h"
#include "models/common/heater_outlets.h"
#include "models/common/heating.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::HeatingOption;
using kestrel::WithElement1;
using kestrel::YesNo;
using kestrel::column::FlashChoice;

namespace {

using Reboiler = EQL_THERMOSYPHON;

// ---- groups 1 to 63: the flash links ----

// The flash the options choose ties its state, phases and properties to the reboiler's; it takes
// the pumped liquid (on true components the true composition "ZT") and gives the phases'
// enthalpies.
void FlashLinks(Walk& w, Reboiler& r, const FlashChoice& now) {
    WithElement1(r.PFLASH2, r.EQL_PFLASH2_SET1, now.TwoPhase(), [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, r);
        tie(1, "EQL_Eqn1", f.T, r.T);
        tie(2, "EQL_Eqn2", f.P, r.P);
        tie.Each(3, "EQL_Eqn3", f.Y, r.Y);
        tie.Each(4, "EQL_Eqn4", f.X, r.X);
        tie.Each(5, "EQL_Eqn5", Intersect(*f.ComponentList(), *r.PUMPIN.ComponentList()), f.Z, r.PUMPIN.Z);
        tie(6, "EQL_Eqn6", f.HL, r.HL);
        tie(7, "EQL_Eqn7", f.HV, r.HV);
        tie(8, "EQL_Eqn8", f.LF, r.LF);
        tie(9, "EQL_Eqn9", f.VF, r.VF);
        tie(10, "EQL_Eqn10", f.MWV, r.MWV);
        tie(11, "EQL_Eqn11", f.MWL, r.MWL);
        tie(12, "EQL_Eqn12", f.RHOV, r.RHOV);
        tie(13, "EQL_Eqn13", f.RHOL, r.RHOL);
    });
    WithElement1(r.PEFLASH2, r.EQL_PEFLASH2_SET1, now.Electrolyte(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, r);
        tie(14, "EQL_Eqn14", f.T, r.T);
        tie(15, "EQL_Eqn15", f.P, r.P);
        tie.Each(16, "EQL_Eqn16", f.Y, r.Y);
        tie.Each(17, "EQL_Eqn17", f.X, r.X);
        tie.Each(18, "EQL_Eqn18", f.ZT, r.ZT);
        tie(19, "EQL_Eqn19", f.HL, r.HL);
        tie(20, "EQL_Eqn20", f.HV, r.HV);
        tie(21, "EQL_Eqn21", f.LF, r.LF);
        tie(22, "EQL_Eqn22", f.VF, r.VF);
        tie(23, "EQL_Eqn23", f.MWV, r.MWV);
        tie(24, "EQL_Eqn24", f.MWL, r.MWL);
        tie(25, "EQL_Eqn25", f.RHOV, r.RHOV);
        tie(26, "EQL_Eqn26", f.RHOL, r.RHOL);
        tie.Each(27, "EQL_Eqn27", f.GEN, r.GEN);
    });
    WithElement1(r.PFLASH3, r.EQL_PFLASH3_SET1, now.ThreePhase(), [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, r);
        tie(28, "EQL_Eqn28", f.T, r.T);
        tie(29, "EQL_Eqn29", f.P, r.P);
        tie.Each(30, "EQL_Eqn30", f.Y, r.Y);
        tie.Each(31, "EQL_Eqn31", f.X1, r.X1);
        tie.Each(32, "EQL_Eqn32", f.X2, r.X2);
        tie.Each(33, "EQL_Eqn33", Intersect(*f.ComponentList(), *r.PUMPIN.ComponentList()), f.Z, r.PUMPIN.Z);
        tie(34, "EQL_Eqn34", f.HL1, r.HL1);
        tie(35, "EQL_Eqn35", f.HL2, r.HL2);
        tie(36, "EQL_Eqn36", f.HV, r.HV);
        tie(37, "EQL_Eqn37", f.LF1, r.LF1);
        tie(38, "EQL_Eqn38", f.LF2, r.LF2);
        tie(39, "EQL_Eqn39", f.VF, r.VF);
        tie(40, "EQL_Eqn40", f.MWV, r.MWV);
        tie(41, "EQL_Eqn41", f.MWL1, r.MWL1);
        tie(42, "EQL_Eqn42", f.MWL2, r.MWL2);
        tie(43, "EQL_Eqn43", f.RHOV, r.RHOV);
        tie(44, "EQL_Eqn44", f.RHOL1, r.RHOL1);
        tie(45, "EQL_Eqn45", f.RHOL2, r.RHOL2);
    });
    WithElement1(r.PFLASH2W, r.EQL_PFLASH2W_SET1, now.FreeWater(), [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, r);
        tie(46, "EQL_Eqn46", f.T, r.T);
        tie(47, "EQL_Eqn47", f.P, r.P);
        tie.Each(48, "EQL_Eqn48", f.Y, r.Y);
        tie.Each(49, "EQL_Eqn49", f.X1, r.X1);
        tie.Each(50, "EQL_Eqn50", f.X2, r.X2);
        tie.Each(51, "EQL_Eqn51", Intersect(*f.ComponentList(), *r.PUMPIN.ComponentList()), f.Z, r.PUMPIN.Z);
        tie(52, "EQL_Eqn52", f.HL1, r.HL1);
        tie(53, "EQL_Eqn53", f.HL2, r.HL2);
        tie(54, "EQL_Eqn54", f.HV, r.HV);
        tie(55, "EQL_Eqn55", f.LF1, r.LF1);
        tie(56, "EQL_Eqn56", f.LF2, r.LF2);
        tie(57, "EQL_Eqn57", f.VF, r.VF);
        tie(58, "EQL_Eqn58", f.MWV, r.MWV);
        tie(59, "EQL_Eqn59", f.MWL1, r.MWL1);
        tie(60, "EQL_Eqn60", f.MWL2, r.MWL2);
        tie(61, "EQL_Eqn61", f.RHOV, r.RHOV);
        tie(62, "EQL_Eqn62", f.RHOL1, r.RHOL1);
        tie(63, "EQL_Eqn63", f.RHOL2, r.RHOL2);
    });
}

// ---- group 64: the overall flow; 65: the outlets; 66 to 70: their conditions ----

constexpr int kLiquidSplitSite = 147355984;
constexpr int kEnthalpyRiseSite = 147359632;
constexpr int kPressureDropSite = 147359760;

void Outlets(Walk& w, Reboiler& r, const FlashChoice& now) {
    const common::HeaterStreams h = common::HeaterStreams::Of(r);
    const bool apparent = now.trueComponents == YesNo::No;
    w.Group(64);
    common::OverallFlow(w, h, apparent, {.apparent = "EQL_Eqn64", .generation = "EQL_Eqn65", .trueFlow = "EQL_Eqn66"});
    w.Group(65);
    switch (now.Flash()) {
        case kestrel::column::StageFlash::TwoPhase:
            common::LiquidOutlet(w, h, apparent,
                                 {.drawFraction = "EQL_Eqn67",
                                  .apparentFlow = "EQL_Eqn68",
                                  .trueFlow = "EQL_Eqn69",
                                  .trueComposition = "EQL_Eqn70",
                                  .composition = "EQL_Eqn71",
                                  .enthalpy = "EQL_Eqn72",
                                  .volume = "EQL_Eqn73"});
            common::VapourOutlet(w, h,
                                 {.drawFraction = "EQL_Eqn74",
                                  .composition = "EQL_Eqn75",
                                  .enthalpy = "EQL_Eqn76",
                                  .volume = "EQL_Eqn77",
                                  .enthalpyRise = "EQL_Eqn78"});
            w.Equation("EQL_Eqn79", r.MW, r.VF * r.MWV + r.LF * r.MWL);
            break;
        case kestrel::column::StageFlash::ThreePhase:
        case kestrel::column::StageFlash::FreeWater:
            common::MixedLiquidOutlet(w, h,
                                      {.liquidFraction = "EQL_Eqn80",
                                       .drawFraction = "EQL_Eqn81",
                                       .flow = "EQL_Eqn82",
                                       .split = "EQL_Eqn83",
                                       .splitSite = kLiquidSplitSite,
                                       .composition = "EQL_Eqn84",
                                       .enthalpy = "EQL_Eqn85"});
            common::OutletVolume(w, "EQL_Eqn86", r.LIQOUT, r.RHOL);
            common::VapourOutlet(w, h,
                                 {.drawFraction = "EQL_Eqn87",
                                  .composition = "EQL_Eqn88",
                                  .enthalpy = "EQL_Eqn89",
                                  .volume = "EQL_Eqn90",
                                  .enthalpyRise = "EQL_Eqn91"});
            w.Equation("EQL_Eqn92", r.MWL, r.BETA * r.MWL1 + (1.0 - r.BETA) * r.MWL2);
            common::MixedLiquidDensity(w, h, "EQL_Eqn93");
            w.Equation("EQL_Eqn94", r.MW, r.VF * r.MWV + r.LF * r.MWL);
            break;
        case kestrel::column::StageFlash::None: break;  // no outlet statements
    }
    common::OutletConditions(w, h, 66,
                             {.vapourPressure = "EQL_Eqn95",
                              .temperature = "EQL_Eqn96",
                              .pressure = "EQL_Eqn97",
                              .liquidTemperature = "EQL_Eqn98",
                              .liquidPressure = "EQL_Eqn99"});
}

// ---- group 71: the duty; 72: a heat port without a stream ----

constexpr int kDutyLimitSite = 147357264;
constexpr int kLowVolumeSite = 147357392;
constexpr int kLogMeanSite = 147358224;

void Duty(Walk& w, Reboiler& r, HeatingOption heating) {
    const common::HeatExchange h = common::HeatExchange::Of(r);
    w.Group(71);
    switch (heating) {
        case HeatingOption::ConstantDuty:
            // The specified duty within the temperature limits, cut back on low liquid volume; the
            // heat ports carry the specified duty.
            common::LimitedDuty(w, h.Limits(), "EQL_Eqn100", kDutyLimitSite, r.QRT);
            common::LowVolumeDuty(w, "EQL_Eqn101", kLowVolumeSite, r.QRT, r.VL, *r.DEL_VL, r.V, r.Q);
            common::HeatPortBalance(w, "EQL_Eqn102", r.OUT_HS, r.IN_HS, r.QR);
            break;
        case HeatingOption::ConstantTemperature:
            common::ConstantTemperatureDuty(w, h, {.specified = "EQL_Eqn103", .transfer = "EQL_Eqn104", .ports = "EQL_Eqn105"});
            break;
        case HeatingOption::LMTD:
            // The process from the pumped liquid to the heater's temperature.
            common::LogMeanDuty(w, h,
                                {.specified = "EQL_Eqn106",
                                 .transfer = "EQL_Eqn107",
                                 .medium = "EQL_Eqn108",
                                 .logMean = "EQL_Eqn109",
                                 .site = kLogMeanSite,
                                 .ports = "EQL_Eqn110"},
                                r.PUMPIN.T, r.T);
            break;
        case HeatingOption::Condensing:
            // The smaller of what the surface transfers and what the medium gives up condensing.
            common::CondensingDuty(
                w, h,
                {.specified = "EQL_Eqn111", .transfer = "EQL_Eqn112", .latent = "EQL_Eqn113", .duty = "EQL_Eqn114", .ports = "EQL_Eqn115"});
            break;
        case HeatingOption::Dynamic:
            // The medium's own heat balance, its outlet temperature a state.
            common::DynamicMediumDuty(
                w, h, common::MediumHoldup::Of(r),
                {.specified = "EQL_Eqn116", .transfer = "EQL_Eqn117", .balance = "EQL_Eqn118", .ports = "EQL_Eqn119"});
            break;
        case HeatingOption::Adiabatic:
        case HeatingOption::Evaporating:
        case HeatingOption::Other: break;  // no duty statement
    }
    w.Group(72);
    common::HeatPortClosure(w, r.IN_HS, r.OUT_HS, {.outletIdle = "EQL_Eqn120", .inletIdle = "EQL_Eqn121"});
}

// ---- groups 73 and 74: the enthalpy rise and the pressure drop ----

void RiseAndDrop(Walk& w, Reboiler& r) {
    // The duty per mole pumped raises the molar enthalpy.
    w.Group(73);
    kestrel::common::Divide(w, "EQL_Eqn122", kEnthalpyRiseSite, r.Q, r.PUMPIN.F, r.H_DIFF);
    // The specified drop, ramped off as the heater's pressure falls to the flowsheet's minimum.
    w.Group(74);
    kestrel::common::PressureDropRamp(w, "EQL_Eqn123", kPressureDropSite, r.P_DROPR, r.P, *r.P_MIN, r.P_DROP);
}

}  // namespace

void EQL_THERMOSYPHON::Equations(Walk& w) {
    const ThermosyphonOptions options = ThermosyphonOptions::Of(*this);
    const FlashChoice now{.phases = options.phases, .trueComponents = options.trueComponents};
    FlashLinks(w, *this, now);
    Outlets(w, *this, now);
    Duty(w, *this, options.heating);
    RiseAndDrop(w, *this);
    // The process flow of the power laws is the pumped liquid.
    w.Group(75);
    kestrel::column::UaLaw(w, common::CoefficientLaw::Of(*this, PUMPIN.F, options.coefficient));
}
