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
#include "models/column/parts/reboiler_heating.h"
#include "models/column/thermosyphon.h"
#include "models/common/heat_duty.h"
#include "models/common/heat_ports.h"
#include "models/common/heater_outlets.h"

namespace common = kestrel::common;

using namespace kestrel::expr;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::column::FlashChoice;
using kestrel::column::ReboilerHeating;

namespace {

using Reboiler = EQL_THERMOSYPHON;

// ---- groups 1 to 63: the flash links ----

constexpr const char* kTwoPhaseLinks[] = {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3",  "EQL_Eqn4",  "EQL_Eqn5",  "EQL_Eqn6", "EQL_Eqn7",
                                          "EQL_Eqn8", "EQL_Eqn9", "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn13"};
constexpr const char* kElectrolyteLinks[] = {"EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn17", "EQL_Eqn18", "EQL_Eqn19", "EQL_Eqn20",
                                             "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn24", "EQL_Eqn25", "EQL_Eqn26", "EQL_Eqn27"};
constexpr const char* kThreePhaseLinks[] = {"EQL_Eqn28", "EQL_Eqn29", "EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33",
                                            "EQL_Eqn34", "EQL_Eqn35", "EQL_Eqn36", "EQL_Eqn37", "EQL_Eqn38", "EQL_Eqn39",
                                            "EQL_Eqn40", "EQL_Eqn41", "EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44", "EQL_Eqn45"};
constexpr const char* kFreeWaterLinks[] = {"EQL_Eqn46", "EQL_Eqn47", "EQL_Eqn48", "EQL_Eqn49", "EQL_Eqn50", "EQL_Eqn51",
                                           "EQL_Eqn52", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57",
                                           "EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn60", "EQL_Eqn61", "EQL_Eqn62", "EQL_Eqn63"};

// The flash takes the pumped liquid (on true components the true composition "ZT"), and gives the
// phases' enthalpies.
void FlashLinks(Walk& w, Reboiler& r) {
    kestrel::column::ExchangerFlashLinks(
        w, r, {{1, kTwoPhaseLinks}, {14, kElectrolyteLinks}, {28, kThreePhaseLinks}, {46, kFreeWaterLinks}},
        [&](kestrel::column::FlashLinks& l, auto& f) {
            if constexpr (requires { f.ZT; })
                l.Components(
                    *f.ComponentList(), f.ZT, *r.ComponentList(), [&](const char* i) -> auto& { return r.ZT(i); });
            else
                l.Components(
                    *f.ComponentList(), f.Z, *r.PUMPIN.ComponentList(), [&](const char* i) -> auto& { return r.PUMPIN.Z(i); });
            if constexpr (requires { f.HL1; }) {
                l.Scalar(f.HL1, r.HL1);
                l.Scalar(f.HL2, r.HL2);
            } else {
                l.Scalar(f.HL, r.HL);
            }
            l.Scalar(f.HV, r.HV);
        });
}

// ---- group 64: the overall flow; 65: the outlets; 66 to 70: their conditions ----

constexpr int kLiquidSplitSite = 147355984;
constexpr int kEnthalpyRiseSite = 147359632;
constexpr int kPressureDropSite = 147359760;

void Outlets(Walk& w, Reboiler& r, const FlashChoice& now) {
    using namespace kestrel::column;
    const common::HeaterStreams h = common::HeaterStreams::Of(r);
    const bool apparent = now.trueComponents == YesNo::No;
    w.Group(64);
    common::OverallFlow(w, h, apparent, {"EQL_Eqn64", "EQL_Eqn65", "EQL_Eqn66"});
    w.Group(65);
    switch (now.phases) {
        case Phases::VaporLiquid:
            common::LiquidOutlet(w, h, apparent,
                                 {"EQL_Eqn67", "EQL_Eqn68", "EQL_Eqn69", "EQL_Eqn70", "EQL_Eqn71", "EQL_Eqn72", "EQL_Eqn73"});
            common::VapourOutlet(w, h, {"EQL_Eqn74", "EQL_Eqn75", "EQL_Eqn76", "EQL_Eqn77", "EQL_Eqn78"});
            w.Equation("EQL_Eqn79", r.MW, r.VF * r.MWV + r.LF * r.MWL);
            break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
            common::MixedLiquidOutlet(w, h, {"EQL_Eqn80", "EQL_Eqn81", "EQL_Eqn82", "EQL_Eqn83", "EQL_Eqn84", "EQL_Eqn85"},
                                      kLiquidSplitSite);
            common::OutletVolume(w, "EQL_Eqn86", r.LIQOUT, r.RHOL);
            VapourOutlet(w, h, {"EQL_Eqn87", "EQL_Eqn88", "EQL_Eqn89", "EQL_Eqn90", "EQL_Eqn91"});
            w.Equation("EQL_Eqn92", r.MWL, r.BETA * r.MWL1 + (1.0 - r.BETA) * r.MWL2);
            common::MixedLiquidDensity(w, h, "EQL_Eqn93");
            w.Equation("EQL_Eqn94", r.MW, r.VF * r.MWV + r.LF * r.MWL);
            break;
        case Phases::VaporOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::Other: break;  // no outlet statements
    }
    common::OutletConditions(w, h, 66, {"EQL_Eqn95", "EQL_Eqn96", "EQL_Eqn97", "EQL_Eqn98", "EQL_Eqn99"});
}

// ---- group 71: the duty; 72: a heat port without a stream ----

constexpr int kDutyLimitSite = 147357264;
constexpr int kLowVolumeSite = 147357392;
constexpr int kLogMeanSite = 147358224;

void Duty(Walk& w, Reboiler& r) {
    using namespace kestrel::column;
    const common::HeatExchange h = common::HeatExchange::Of(r);
    w.Group(71);
    switch (ChooseReboilerHeating(r.HEATOPT)) {
        case ReboilerHeating::ConstantDuty:
            // The specified duty within the temperature limits, cut back on low liquid volume; the
            // heat ports carry the specified duty.
            common::LimitedDuty(w, h, "EQL_Eqn100", kDutyLimitSite, r.QRT);
            common::LowVolumeDuty(w, "EQL_Eqn101", kLowVolumeSite, r.QRT, r.VL, *r.DEL_VL, r.V, r.Q);
            common::HeatPortBalance(w, h, "EQL_Eqn102", r.QR);
            break;
        case ReboilerHeating::ConstantTemperature: common::ConstantTemperatureDuty(w, h, {"EQL_Eqn103", "EQL_Eqn104", "EQL_Eqn105"}); break;
        case ReboilerHeating::LMTD:
            // The process from the pumped liquid to the heater's temperature.
            common::LogMeanDuty(w, h, {"EQL_Eqn106", "EQL_Eqn107", "EQL_Eqn108", "EQL_Eqn109", "EQL_Eqn110"}, kLogMeanSite, r.PUMPIN.T,
                                r.T);
            break;
        case ReboilerHeating::Condensing:
            // The smaller of what the surface transfers and what the medium gives up condensing.
            common::CondensingDuty(w, h, {"EQL_Eqn111", "EQL_Eqn112", "EQL_Eqn113", "EQL_Eqn114", "EQL_Eqn115"});
            break;
        case ReboilerHeating::Dynamic:
            // The medium's own heat balance, its outlet temperature a state.
            common::DynamicMediumDuty(w, h, common::MediumHoldup::Of(r), {"EQL_Eqn116", "EQL_Eqn117", "EQL_Eqn118", "EQL_Eqn119"});
            break;
        case ReboilerHeating::Other: break;  // no duty statement
    }
    w.Group(72);
    common::HeatPortClosure(w, r.IN_HS, r.OUT_HS, {"EQL_Eqn120", "EQL_Eqn121"});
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
    const FlashChoice now = FlashChoice::Of(*this);
    FlashLinks(w, *this);
    Outlets(w, *this, now);
    Duty(w, *this);
    RiseAndDrop(w, *this);
    // The process flow of the power laws is the pumped liquid.
    w.Group(75);
    const bool logMean = kestrel::column::ChooseReboilerHeating(HEATOPT) == ReboilerHeating::LMTD;
    kestrel::common::OverallCoefficient(w,
                                        kestrel::common::CoefficientLaw::Of(*this, PUMPIN.F, logMean, kestrel::common::ProcessSide::Tubes));
}
