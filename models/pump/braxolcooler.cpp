// The cooler's assignments and equations.
//
// Assignments: the mixer's first, then the defaults of the flowsheet globals (1 to 5), the five index
// sets of the property sub-models from the options as they stand on entry (6 to 10), the cooler's
// own statements (11 to 44) and the index sets again from the options as the statements leave them.
//
// Equations, after the mixer's "EQL_Eqn1" to "EQL_Eqn9", one walk for both passes; group k is the
// stored group base + k:
//   1-57  the links of the property sub-model that exists to the cooler's own variables (each in
//         the group of its own number)
//   58    the outlets: one outlet for the whole mixture, or the vapour outlet and the knock-out
//   59    the enthalpy difference, the duty per mole of feed
//   60-61 the outlet pressure and the pressure drop
//   62    two liquids merged into one
//   63    the actual duty
//   64-65 the heat streams
//   66    the densities and the outlets' molar volumes
#include "models/pump/braxolcooler.h"

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/heat_ports.h"
#include "models/common/heater_outlets.h"
#include "models/common/limited_duty.h"
#include "models/common/pressure_option.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::PressureOption;
using kestrel::YesNo;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_VALIDPHASETYPE_BRAXOLCOOLER)

namespace {

using Cooler = EQL_BRAXOLCOOLER;

// The options that decide the property sub-model and the forms of the equations, read as they stand.
struct Selection {
    Phases phases;
    YesNo electrolyte;     // "EFLASH": the vapour-only split on true components
    YesNo trueComponents;  // "TRUECOMPS": the two-phase split and the balances on true components
    PressureOption pressure;
    bool knockOut;  // "OUT_LK" connected

    static Selection Of(Cooler& m) {
        return {.phases = kestrel::ChoosePhases(m.VALIDPHASES),
                .electrolyte = kestrel::ChooseYesNo(m.EFLASH),
                .trueComponents = kestrel::ChooseYesNo(m.TRUECOMPS),
                .pressure = kestrel::ChoosePressureOption(m.PRESOPT),
                .knockOut = m.OUT_LK.ISCONNECTED.Logical()};
    }

    // One sub-model per phase set: the vapour alone chooses by "EFLASH", the two-phase split by
    // "TRUECOMPS"; the three-phase split has no electrolyte form.
    bool Vapour() const { return phases == Phases::VaporOnly && electrolyte == YesNo::No; }
    bool ElectrolyteVapour() const { return phases == Phases::VaporOnly && electrolyte == YesNo::Yes; }
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::No; }
    bool ElectrolyteTwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    // The balances take their true-component forms on "Yes" and their plain forms on any other
    // answer; the duty per mole of feed exists on "No" only.
    bool OnTrueComponents() const { return trueComponents == YesNo::Yes; }
    bool PerMoleOfFeed() const { return trueComponents == YesNo::No; }
};

// ---- assignments ----

constexpr kestrel::ConditionalSet<Cooler, Selection> kConditionalSets[] = {
    {.set = &Cooler::EQL_PVAP_SET1, .selected = &Selection::Vapour, .statement = 6},
    {.set = &Cooler::EQL_PEVAP_SET1, .selected = &Selection::ElectrolyteVapour, .statement = 7},
    {.set = &Cooler::EQL_PFLASH2_SET1, .selected = &Selection::TwoPhase, .statement = 8},
    {.set = &Cooler::EQL_PEFLASH2_SET1, .selected = &Selection::ElectrolyteTwoPhase, .statement = 9},
    {.set = &Cooler::EQL_PFLASH3_SET1, .selected = &Selection::ThreePhase, .statement = 10},
};

// The chemistry of the component list: "EFLASH" "Yes" when the list names a true-component
// chemistry, and "TRUECOMPS" "Yes" when the cooler splits a vapour and a liquid too.
void Chemistry(const Assignments& assign, Cooler& m) {
    kestrel::ReadChemistry(assign, m, {.chemistry = 28, .approach = 29, .id = 32, .structure = 33, .answer = 34}, [&] {
        assign(m.TRUECOMPS, "No", 30);
        assign(m.EFLASH, "No", 31);
    });
    if (kestrel::NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM)) {
        assign(m.EFLASH, "Yes", 35);
        if (kestrel::ChoosePhases(m.VALIDPHASES) == Phases::VaporLiquid)
            assign(m.TRUECOMPS, "Yes", 36);
        else
            assign(m.TRUECOMPS, "No", 37);
    } else {
        assign(m.EFLASH, "No", 38);
        assign(m.TRUECOMPS, "No", 39);
    }
}

void Statements(const Assignments& assign, Cooler& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    assign(m.VALIDPHASES, "Vapor-Liquid", 11);
    assign(m.PRESOPT, "Fixed", 12);
    assign(m.FRAC_MIN, 0.001, 13);
    assign(m.C0.SPEC(), Fixed, 14);
    assign(m.PDROPR, 0.0, 15);
    assign(m.PDROPR.SPEC(), Fixed, 16);
    assign(m.QR, 0.0, 17);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 18, .lower = 19});
    assign(m.LK_PDROP, 0.0, 20);
    assign(m.LK_PDROP.SPEC(), Fixed, 21);
    assign(m.AVIN, 1.0, 22);
    kestrel::EqualFractions(assign, m.Y, comps, 23);
    kestrel::EqualFractions(assign, m.X, comps, 24);
    kestrel::EqualFractions(assign, m.X1, comps, 25);
    kestrel::EqualFractions(assign, m.X2, comps, 26);
    for (const char* c : Each(comps)) assign(m.GEN(c), 0.0, 27);
    Chemistry(assign, m);
    // The electrolyte flash the chemistry has just chosen exists before its options reach it.
    kestrel::ReachConditionalSets(assign, m, kConditionalSets);
    const Selection now = Selection::Of(m);
    kestrel::WithElement1(m.PEVAP, m.EQL_PEVAP_SET1, now.ElectrolyteVapour(), [&](EQL_PROPS_EFLASH& flash) {
        assign(flash.VALIDPHASES, m.VALIDPHASES.String(), 40);
        assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), 41);
    });
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, now.ElectrolyteTwoPhase(), [&](EQL_PROPS_EFLASH& flash) {
        assign(flash.VALIDPHASES, m.VALIDPHASES.String(), 42);
        assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), 43);
    });
    // A knock-out in a pressure-driven flowsheet takes its pressure from downstream.
    if (now.knockOut && m.PDRIVEN.Logical()) assign(m.LK_PDROP.SPEC(), Free, 44);
}

// ---- equations 10 to 66: the property sub-model's links ----

// The statements on a sub-model stand where the options select it, for its element 1 when the
// assignments provided it.
void PropertyLinks(Walk& w, Cooler& m, const Selection& now) {
    kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, now.Vapour(), [&](EQL_PROPS_VAPOR& f) {
        Tie tie(w, f, m);
        tie(1, "EQL_Eqn10", f.T, m.T);
        tie(2, "EQL_Eqn11", f.P, m.P);
        tie.Each(3, "EQL_Eqn12", f.Z, m.ZIN);
        tie(4, "EQL_Eqn13", f.HV, m.OUT_P.H);
        tie(5, "EQL_Eqn14", f.RHOV, m.RHOV);
        tie(6, "EQL_Eqn15", f.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PEVAP, m.EQL_PEVAP_SET1, now.ElectrolyteVapour(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, m);
        tie(7, "EQL_Eqn16", f.T, m.T);
        tie(8, "EQL_Eqn17", f.P, m.P);
        tie.Each(9, "EQL_Eqn18", f.Y, m.ZIN);
        tie(10, "EQL_Eqn19", f.HV, m.OUT_P.H);
        tie(11, "EQL_Eqn20", f.RHOV, m.RHOV);
        tie(12, "EQL_Eqn21", f.MWV, m.MWV);
    });
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, now.TwoPhase(), [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, m);
        tie(13, "EQL_Eqn22", f.T, m.T);
        tie(14, "EQL_Eqn23", f.P, m.P);
        tie.Each(15, "EQL_Eqn24", f.Z, m.ZIN);
        tie(16, "EQL_Eqn25", f.LF, m.LF);
        tie(17, "EQL_Eqn26", f.VF, m.VF);
        tie.Each(18, "EQL_Eqn27", f.X, m.X);
        tie.Each(19, "EQL_Eqn28", f.Y, m.Y);
        tie(20, "EQL_Eqn29", f.HV, m.HV);
        tie(21, "EQL_Eqn30", f.HL, m.HL);
        tie(22, "EQL_Eqn31", f.RHOV, m.RHOV);
        tie(23, "EQL_Eqn32", f.RHOL, m.RHOL);
        tie(24, "EQL_Eqn33", f.MWV, m.MWV);
        tie(25, "EQL_Eqn34", f.MWL, m.MWL);
    });
    // On true components the flash is fed the outlet's composition, which differs from the mixed
    // feed's by what the chemistry generates.
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, now.ElectrolyteTwoPhase(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, m);
        tie(26, "EQL_Eqn35", f.T, m.T);
        tie(27, "EQL_Eqn36", f.P, m.P);
        tie.Each(28, "EQL_Eqn37", Intersect(*f.ComponentList(), *m.OUT_P.ComponentList()), f.ZT, m.OUT_P.Z);
        tie(29, "EQL_Eqn38", f.LF, m.LF);
        tie(30, "EQL_Eqn39", f.VF, m.VF);
        tie.Each(31, "EQL_Eqn40", f.X, m.X);
        tie.Each(32, "EQL_Eqn41", f.Y, m.Y);
        tie(33, "EQL_Eqn42", f.HV, m.HV);
        tie(34, "EQL_Eqn43", f.HL, m.HL);
        tie(35, "EQL_Eqn44", f.RHOV, m.RHOV);
        tie(36, "EQL_Eqn45", f.RHOL, m.RHOL);
        tie(37, "EQL_Eqn46", f.MWV, m.MWV);
        tie(38, "EQL_Eqn47", f.MWL, m.MWL);
        tie.Each(39, "EQL_Eqn48", f.GEN, m.GEN);
    });
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, now.ThreePhase(), [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, m);
        tie(40, "EQL_Eqn49", f.T, m.T);
        tie(41, "EQL_Eqn50", f.P, m.P);
        tie.Each(42, "EQL_Eqn51", f.Z, m.ZIN);
        tie(43, "EQL_Eqn52", f.LF1, m.LF1);
        tie(44, "EQL_Eqn53", f.LF2, m.LF2);
        tie(45, "EQL_Eqn54", f.VF, m.VF);
        tie.Each(46, "EQL_Eqn55", f.Y, m.Y);
        tie.Each(47, "EQL_Eqn56", f.X1, m.X1);
        tie.Each(48, "EQL_Eqn57", f.X2, m.X2);
        tie(49, "EQL_Eqn58", f.HV, m.HV);
        tie(50, "EQL_Eqn59", f.HL1, m.HL1);
        tie(51, "EQL_Eqn60", f.HL2, m.HL2);
        tie(52, "EQL_Eqn61", f.RHOV, m.RHOV);
        tie(53, "EQL_Eqn62", f.RHOL1, m.RHOL1);
        tie(54, "EQL_Eqn63", f.RHOL2, m.RHOL2);
        tie(55, "EQL_Eqn64", f.MWL1, m.MWL1);
        tie(56, "EQL_Eqn65", f.MWL2, m.MWL2);
        tie(57, "EQL_Eqn66", f.MWV, m.MWV);
    });
}

// ---- equations 67 to 126: the cooler and its outlets ----

constexpr int kVapourShareSite = 146458632;
constexpr int kLiquidShareSite = 146458760;
constexpr int kEnthalpyDifferenceSite = 146460104;
constexpr int kPressureDropSite = 146460360;
constexpr int kLiquidsShareSite = 146461512;
constexpr int kDutySite = 146461640;

// The outlet's flow fraction: the largest of the feeds'.
auto LargestFeedFraction(Cooler& m) {
    return MaxList(
        m.IN_F, [&](const char* k) -> auto& { return m.IN_F(k).FRAC; });
}

// All of the cooled mixture leaves through "OUT_P".
void OneOutlet(Walk& w, Cooler& m, const Selection& now) {
    EQL_STRINGSET& comps = *m.ComponentList();
    EQL_STRINGSET& outlet = *m.OUT_P.ComponentList();
    // Without true components the balance is written per mole of feed, with them in enthalpy flows.
    if (now.OnTrueComponents())
        w.Equation("EQL_Eqn67", m.FIN * m.HIN - m.OUT_P.F * m.OUT_P.H + m.Q);
    else
        w.Equation("EQL_Eqn68", m.HIN - m.OUT_P.H + m.HDIFF);
    if (now.OnTrueComponents()) {
        w.Equation("EQL_Eqn69", m.FIN, m.OUT_P.F * (1.0 - Sigma(comps, m.GEN)));
        for (auto c : Intersect(comps, outlet)) w.Equation("EQL_Eqn70", m.FIN * m.ZIN(c), m.OUT_P.F * (m.OUT_P.Z(c) - m.GEN(c)));
    } else {
        w.Equation("EQL_Eqn71", m.OUT_P.F, m.FIN);
        for (auto c : Intersect(outlet, comps)) w.Equation("EQL_Eqn72", m.OUT_P.Z(c), m.ZIN(c));
    }
    w.Equation("EQL_Eqn73", m.OUT_P.FRAC, LargestFeedFraction(m));
    w.Equation("EQL_Eqn74", m.OUT_P.T, m.T);
    w.Equation("EQL_Eqn75", m.OUT_P.P, m.P);
    if (now.pressure == PressureOption::Calculated) w.Equation("EQL_Eqn76", m.OUT_P.F, m.F * m.OUT_P.FRAC);
    // With a liquid the outlet's enthalpy is also the flash's, which ties T to the energy balance.
    if (now.phases == Phases::VaporLiquid || now.phases == Phases::VaporLiquidLiquid)
        w.Equation("EQL_Eqn77", m.OUT_P.H, m.VF * m.HV + m.LF * m.HL);
}

// The vapour leaves through "OUT_P", the liquid through "OUT_LK" at the cooler's temperature and
// "LK_PDROP" below its pressure; each outlet's flow fraction is the largest feed fraction ramped off
// as its phase fraction falls to "FRAC_MIN".
void KnockOut(Walk& w, Cooler& m, const Selection& now) {
    EQL_STRINGSET& comps = *m.ComponentList();
    EQL_STRINGSET& vapour = *m.OUT_P.ComponentList();
    EQL_STRINGSET& liquid = *m.OUT_LK.ComponentList();
    if (now.OnTrueComponents())
        w.Equation("EQL_Eqn78", m.FIN * m.HIN - m.OUT_P.F * m.OUT_P.H - m.OUT_LK.F * m.OUT_LK.H + m.Q);
    else
        w.Equation("EQL_Eqn79", m.HIN - m.VF * m.OUT_P.H - m.LF * m.OUT_LK.H + m.HDIFF);
    w.Equation("EQL_Eqn80", m.AVIN, LargestFeedFraction(m));
    kestrel::common::PressureDropRamp(w, "EQL_Eqn81", kVapourShareSite, m.AVIN, m.VF, m.FRAC_MIN, m.OUT_P.FRAC);
    kestrel::common::PressureDropRamp(w, "EQL_Eqn82", kLiquidShareSite, m.AVIN, m.LF, m.FRAC_MIN, m.OUT_LK.FRAC);
    if (now.OnTrueComponents()) {
        w.Equation("EQL_Eqn83", m.FIN, (m.OUT_P.F + m.OUT_LK.F) * (1.0 - Sigma(comps, m.GEN)));
        for (auto c : Intersect(Intersect(Intersect(comps, comps).Value(), vapour).Value(), liquid))
            w.Equation("EQL_Eqn84",
                       m.FIN * m.ZIN(c) + ((m.OUT_P.F + m.OUT_LK.F) * m.GEN(c) - (m.OUT_P.F * m.OUT_P.Z(c) + m.OUT_LK.F * m.OUT_LK.Z(c))));
    } else {
        w.Equation("EQL_Eqn85", m.OUT_P.F, m.FIN * m.VF);
        w.Equation("EQL_Eqn86", m.OUT_LK.F, m.FIN * m.LF);
    }
    for (auto c : Intersect(vapour, comps)) w.Equation("EQL_Eqn87", m.OUT_P.Z(c), m.Y(c));
    w.Equation("EQL_Eqn88", m.OUT_P.T, m.T);
    w.Equation("EQL_Eqn89", m.OUT_P.P, m.P);
    w.Equation("EQL_Eqn90", m.OUT_P.H, m.HV);
    for (auto c : Intersect(liquid, comps)) w.Equation("EQL_Eqn91", m.OUT_LK.Z(c), m.X(c));
    w.Equation("EQL_Eqn92", m.OUT_LK.T, m.T);
    w.Equation("EQL_Eqn93", m.OUT_LK.P + (m.LK_PDROP - m.P));
    w.Equation("EQL_Eqn94", m.OUT_LK.H, m.HL);
    if (now.pressure == PressureOption::Calculated) {
        w.Equation("EQL_Eqn95", m.OUT_P.F, m.F * m.VF * m.OUT_P.FRAC);
        w.Equation("EQL_Eqn96", m.OUT_LK.F, m.F * m.LF * m.OUT_LK.FRAC);
    }
}

// The pressure drop: the specified one ramped off near the flowsheet's lowest pressure, or the
// coefficient times the mass density times the volumetric flow times the flow plus "EPS", over the
// phases present.
void PressureDrop(Walk& w, Cooler& m, const Selection& now) {
    w.Group(61);
    switch (now.pressure) {
        case PressureOption::Fixed:
            kestrel::common::PressureDropRamp(w, "EQL_Eqn99", kPressureDropSite, m.PDROPR, m.P, *m.P_MIN, m.PDROP);
            return;
        case PressureOption::Calculated: break;
        case PressureOption::Other: return;
    }
    auto& eps = *m.EPS;
    switch (now.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn100", m.PDROP, m.C0 * m.RHOV * (m.MWV * m.FVOL_OUT * (m.FVOL_OUT + eps)));
            w.Equation("EQL_Eqn101", m.FVOL_OUT * m.RHOV, m.F);
            break;
        // Outside the cooler's valid phases, as a holder may still set it.
        case Phases::LiquidOnly:
            w.Equation("EQL_Eqn102", m.PDROP, m.C0 * m.RHOL * (m.MWL * m.FVOL_OUT * (m.FVOL_OUT + eps)));
            w.Equation("EQL_Eqn103", m.FVOL_OUT * m.RHOL, m.F);
            break;
        case Phases::SolidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other:
            w.Equation(
                "EQL_Eqn104", m.PDROP,
                m.C0 * (m.RHOL * m.MWL * (m.FVOLL_OUT * (m.FVOLL_OUT + eps)) + m.RHOV * m.MWV * (m.FVOLV_OUT * (m.FVOLV_OUT + eps))));
            w.Equation("EQL_Eqn105", m.FVOLL_OUT * m.RHOL, m.LF * m.F);
            w.Equation("EQL_Eqn106", m.FVOLV_OUT * m.RHOV, m.VF * m.F);
            break;
    }
}

// Two liquids merged into the one liquid of the outlets, the balances and the pressure drop, BETA
// the share of liquid 1: molar volumes add, the rest is BETA-weighted.
void MergedLiquids(Walk& w, Cooler& m) {
    w.Group(62);
    w.Equation("EQL_Eqn107", 1.0, m.RHOL * (m.BETA / m.RHOL1 + (1.0 - m.BETA) / m.RHOL2));
    w.Equation("EQL_Eqn108", m.MWL, m.BETA * m.MWL1 + (1.0 - m.BETA) * m.MWL2);
    w.Equation("EQL_Eqn109", m.HL, m.BETA * m.HL1 + (1.0 - m.BETA) * m.HL2);
    w.Equation("EQL_Eqn110", m.LF, m.LF1 + m.LF2);
    for (auto c : Each(*m.ComponentList())) w.Equation("EQL_Eqn111", m.X(c), m.BETA * m.X1(c) + (1.0 - m.BETA) * m.X2(c));
    kestrel::common::Divide(w, "EQL_Eqn112", kLiquidsShareSite, m.LF1, m.LF, m.BETA);
}

// The density of what leaves, and each outlet's molar volume its reciprocal.
void Densities(Walk& w, Cooler& m, const Selection& now) {
    w.Group(66);
    using kestrel::common::OutletVolume;
    switch (now.phases) {
        case Phases::VaporOnly:
            w.Equation("EQL_Eqn117", m.RHO, m.RHOV);
            OutletVolume(w, "EQL_Eqn118", m.OUT_P, m.RHO);
            break;
        case Phases::VaporLiquid:
            if (now.knockOut) {
                OutletVolume(w, "EQL_Eqn119", m.OUT_P, m.RHOV);
                OutletVolume(w, "EQL_Eqn120", m.OUT_LK, m.RHOL);
            } else {
                w.Equation("EQL_Eqn121", 1.0, m.RHO * (m.VF / m.RHOV + m.LF / m.RHOL));
                OutletVolume(w, "EQL_Eqn122", m.OUT_P, m.RHO);
            }
            break;
        case Phases::VaporLiquidLiquid:
            if (now.knockOut) {
                OutletVolume(w, "EQL_Eqn123", m.OUT_P, m.RHOV);
                OutletVolume(w, "EQL_Eqn124", m.OUT_LK, m.RHOL);
            } else {
                w.Equation("EQL_Eqn125", 1.0, m.RHO * (m.VF / m.RHOV + m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
                OutletVolume(w, "EQL_Eqn126", m.OUT_P, m.RHO);
            }
            break;
        case Phases::SolidOnly:
        case Phases::LiquidOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::Other: break;  // no density statements
    }
}

void CoolerEquations(Walk& w, Cooler& m, const Selection& now) {
    w.Group(58);
    if (now.knockOut)
        KnockOut(w, m, now);
    else
        OneOutlet(w, m, now);
    // The duty per mole of feed: the outlet's molar enthalpy less the feed's.
    w.Group(59);
    if (now.PerMoleOfFeed()) kestrel::common::Divide(w, "EQL_Eqn97", kEnthalpyDifferenceSite, m.Q, m.FIN, m.HDIFF);
    w.Group(60);
    w.Equation("EQL_Eqn98", m.OUT_P.P + (m.PDROP - m.PIN));
    PressureDrop(w, m, now);
    if (now.ThreePhase()) MergedLiquids(w, m);
    w.Group(63);
    kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m), "EQL_Eqn113", kDutySite, m.Q);
    w.Group(64);
    kestrel::common::HeatPortBalance(w, "EQL_Eqn114", m.OUT_HS, m.IN_HS, m.QR);
    // Heat that comes in with no outgoing stream connected: the outlet carries nothing, and the
    // specified duty is what comes in.
    w.Group(65);
    kestrel::common::HeatPortClosure(w, m.IN_HS, m.OUT_HS, "EQL_Eqn115");
    Densities(w, m, now);
}

}  // namespace

int EQL_BRAXOLCOOLER::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_INLETMIXERFWD::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::InitialiseConditionalSets(assign, *this, 0, kConditionalSets);
    Statements(assign, *this);
    kestrel::InitialiseConditionalSets(assign, *this, 1, kConditionalSets);
    return status;
}

void EQL_BRAXOLCOOLER::Equations(Walk& w) {
    const Selection now = Selection::Of(*this);
    PropertyLinks(w, *this, now);
    CoolerEquations(w, *this, now);
}

KESTREL_GENERATED_DEFINITIONS(EQL_BRAXOLCOOLER, EQL_INLETMIXERFWD, "Model BRAXOLCOOLER\tV8.0")
KESTREL_EXPORT_TYPE(BRAXOLCOOLER, EQL_BRAXOLCOOLER)
KESTREL_HOLDERS(EQL_BRAXOLCOOLER)
KESTREL_HOLDERS(EQL_VALIDPHASETYPE_BRAXOLCOOLER)
