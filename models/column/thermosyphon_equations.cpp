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
#include "models/column/parts/exchanger_flash.h"
#include "models/column/thermosyphon.h"
#include "models/common/heat_duty.h"
#include "models/common/heat_ports.h"
#include "models/common/heater_outlets.h"
#include "models/common/heating.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::HeatingOption;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::column::FlashChoice;

namespace {

using Reboiler = EQL_THERMOSYPHON;

// ---- groups 1 to 63: the flash links ----

// The reboiler's own links: the flash takes the pumped liquid (on true components the true
// composition "ZT") and gives the phases' enthalpies.
struct OneLiquidMixture {
    const char* Z;
    const char* HL;
    const char* HV;
};
struct TwoLiquidMixture {
    const char* Z;
    const char* HL1;
    const char* HL2;
    const char* HV;
};

constexpr kestrel::column::ExchangerLinkNames<OneLiquidMixture, TwoLiquidMixture> kFlashLinks = {
    .twoPhase = {.group = 1,
                 .T = "EQL_Eqn1",
                 .P = "EQL_Eqn2",
                 .Y = "EQL_Eqn3",
                 .X = "EQL_Eqn4",
                 .mixture = {.Z = "EQL_Eqn5", .HL = "EQL_Eqn6", .HV = "EQL_Eqn7"},
                 .LF = "EQL_Eqn8",
                 .VF = "EQL_Eqn9",
                 .MWV = "EQL_Eqn10",
                 .MWL = "EQL_Eqn11",
                 .RHOV = "EQL_Eqn12",
                 .RHOL = "EQL_Eqn13"},
    .electrolyte = {.group = 14,
                    .T = "EQL_Eqn14",
                    .P = "EQL_Eqn15",
                    .Y = "EQL_Eqn16",
                    .X = "EQL_Eqn17",
                    .mixture = {.Z = "EQL_Eqn18", .HL = "EQL_Eqn19", .HV = "EQL_Eqn20"},
                    .LF = "EQL_Eqn21",
                    .VF = "EQL_Eqn22",
                    .MWV = "EQL_Eqn23",
                    .MWL = "EQL_Eqn24",
                    .RHOV = "EQL_Eqn25",
                    .RHOL = "EQL_Eqn26",
                    .GEN = "EQL_Eqn27"},
    .threePhase = {.group = 28,
                   .T = "EQL_Eqn28",
                   .P = "EQL_Eqn29",
                   .Y = "EQL_Eqn30",
                   .X1 = "EQL_Eqn31",
                   .X2 = "EQL_Eqn32",
                   .mixture = {.Z = "EQL_Eqn33", .HL1 = "EQL_Eqn34", .HL2 = "EQL_Eqn35", .HV = "EQL_Eqn36"},
                   .LF1 = "EQL_Eqn37",
                   .LF2 = "EQL_Eqn38",
                   .VF = "EQL_Eqn39",
                   .MWV = "EQL_Eqn40",
                   .MWL1 = "EQL_Eqn41",
                   .MWL2 = "EQL_Eqn42",
                   .RHOV = "EQL_Eqn43",
                   .RHOL1 = "EQL_Eqn44",
                   .RHOL2 = "EQL_Eqn45"},
    .freeWater = {.group = 46,
                  .T = "EQL_Eqn46",
                  .P = "EQL_Eqn47",
                  .Y = "EQL_Eqn48",
                  .X1 = "EQL_Eqn49",
                  .X2 = "EQL_Eqn50",
                  .mixture = {.Z = "EQL_Eqn51", .HL1 = "EQL_Eqn52", .HL2 = "EQL_Eqn53", .HV = "EQL_Eqn54"},
                  .LF1 = "EQL_Eqn55",
                  .LF2 = "EQL_Eqn56",
                  .VF = "EQL_Eqn57",
                  .MWV = "EQL_Eqn58",
                  .MWL1 = "EQL_Eqn59",
                  .MWL2 = "EQL_Eqn60",
                  .RHOV = "EQL_Eqn61",
                  .RHOL1 = "EQL_Eqn62",
                  .RHOL2 = "EQL_Eqn63"},
};

void FlashLinks(Walk& w, Reboiler& r, const FlashChoice& now) {
    kestrel::column::ExchangerFlashLinks(w, r, now, kFlashLinks, [&](kestrel::column::FlashLinks& l, auto& f, const auto& n) {
        if constexpr (requires { f.ZT; })
            l.Components(
                n.Z, *f.ComponentList(), f.ZT, *r.ComponentList(), [&](const char* i) -> auto& { return r.ZT(i); });
        else
            l.Components(
                n.Z, *f.ComponentList(), f.Z, *r.PUMPIN.ComponentList(), [&](const char* i) -> auto& { return r.PUMPIN.Z(i); });
        if constexpr (requires { f.HL1; }) {
            l.Scalar(n.HL1, f.HL1, r.HL1);
            l.Scalar(n.HL2, f.HL2, r.HL2);
        } else {
            l.Scalar(n.HL, f.HL, r.HL);
        }
        l.Scalar(n.HV, f.HV, r.HV);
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
    switch (now.phases) {
        case Phases::VaporLiquid:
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
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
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
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no outlet statements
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
            common::LimitedDuty(w, h, "EQL_Eqn100", kDutyLimitSite, r.QRT);
            common::LowVolumeDuty(w, "EQL_Eqn101", kLowVolumeSite, r.QRT, r.VL, *r.DEL_VL, r.V, r.Q);
            common::HeatPortBalance(w, h, "EQL_Eqn102", r.QR);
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
    const FlashChoice now{options.phases, options.trueComponents};
    FlashLinks(w, *this, now);
    Outlets(w, *this, now);
    Duty(w, *this, options.heating);
    RiseAndDrop(w, *this);
    // The process flow of the power laws is the pumped liquid.
    w.Group(75);
    common::OverallCoefficient(w, common::CoefficientLaw::Of(*this, PUMPIN.F, options.coefficient),
                               {.processMole = "HTC_PLH_UA_mole",
                                .processMass = "HTC_PLH_UA_mass",
                                .medium = "HTC_PLH_UA_mass",
                                .processFilmMole = "HTC_film_htcp_mole",
                                .processFilmMass = "HTC_film_htcp_mass",
                                .mediumFilm = "HTC_film_htcm_mass",
                                .tubeSide = "HTC_film_UA_HT",
                                .shellSide = "HTC_film_UA_HS"});
}
