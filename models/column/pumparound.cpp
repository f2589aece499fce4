// The pumparound's assignments and equations.
//
// Assignments: the defaults of the flowsheet globals (1 to 5), the eight index sets of the property
// sub-models initialised from the options as they stand on entry (6 to 13), the pumparound's own
// statements (14 to 41, 48 to 50), the index sets again from the options as the statements leave
// them, and then the options handed to the sub-model that exists (42 to 47).
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1-80   the links of the property sub-model that exists to the pumparound's own variables (each
//          in the group of its own number)
//   81     the mole balance over the heater
//   82     the outlets: draw fractions, flows, compositions, enthalpies, volumes, energy balance
//   83-88  pressure drop, the outlets' temperatures and pressures, the heat streams
//   89     a heat inlet that is not connected carries nothing (or, with only the inlet connected,
//          the outlet carries nothing)
//   90-92  actual duty, molar enthalpy rise and actual pressure drop through their routines
#include "models/column/pumparound.h"

#include <string>

#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/heat_ports.h"
#include "models/common/heater_outlets.h"
#include "models/common/limited_duty.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"
#include "procedures/arithmetic.h"
#include "procedures/specification.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::YesNo;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_DESTPARAMETER_PUMPAROUND)

namespace {

using Pumparound = EQL_PUMPAROUND;

// The options that decide the property sub-model and the forms of the balances, read as they stand.
struct Selection {
    Phases phases;
    YesNo trueComponents;

    static Selection Of(Pumparound& m) {
        return {.phases = kestrel::ChoosePhases(m.VALIDPHASES), .trueComponents = kestrel::ChooseYesNo(m.TRUECOMPS)};
    }

    // One sub-model per phase set; liquid-only and vapour-liquid operation take the electrolyte
    // flash on true components.
    bool Vapour() const { return phases == Phases::VaporOnly; }
    bool Liquid() const { return phases == Phases::LiquidOnly && trueComponents == YesNo::No; }
    bool ElectrolyteLiquid() const { return phases == Phases::LiquidOnly && trueComponents == YesNo::Yes; }
    bool LiquidAndWater() const { return phases == Phases::LiquidFreeWater; }
    bool TwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::No; }
    bool ElectrolyteTwoPhase() const { return phases == Phases::VaporLiquid && trueComponents == YesNo::Yes; }
    bool ThreePhase() const { return phases == Phases::VaporLiquidLiquid; }
    bool TwoPhaseAndWater() const { return phases == Phases::VaporLiquidFreeWater; }
    // The balances take their plain forms on "No" and their true-component forms on any other answer.
    bool Apparent() const { return trueComponents == YesNo::No; }
};

// ---- assignments ----

constexpr kestrel::ConditionalSet<Pumparound, Selection> kConditionalSets[] = {
    {.set = &Pumparound::EQL_PVAP_SET1, .selected = &Selection::Vapour, .statement = 6},
    {.set = &Pumparound::EQL_PLIQ_SET1, .selected = &Selection::Liquid, .statement = 7},
    {.set = &Pumparound::EQL_PELIQ_SET1, .selected = &Selection::ElectrolyteLiquid, .statement = 8},
    {.set = &Pumparound::EQL_PLIQW_SET1, .selected = &Selection::LiquidAndWater, .statement = 9},
    {.set = &Pumparound::EQL_PFLASH2_SET1, .selected = &Selection::TwoPhase, .statement = 10},
    {.set = &Pumparound::EQL_PEFLASH2_SET1, .selected = &Selection::ElectrolyteTwoPhase, .statement = 11},
    {.set = &Pumparound::EQL_PFLASH3_SET1, .selected = &Selection::ThreePhase, .statement = 12},
    {.set = &Pumparound::EQL_PFLASH2W_SET1, .selected = &Selection::TwoPhaseAndWater, .statement = 13},
};

void InitialiseIndexSets(const Assignments& assign, Pumparound& m, int pass) {
    kestrel::InitialiseConditionalSets(assign, m, pass, kConditionalSets);
}

// The pumparound works on true components when its list selects that approach and names a
// chemistry, in liquid-only or vapour-liquid operation.
bool OnTrueComponents(Pumparound& m) {
    const Phases phases = Selection::Of(m).phases;
    return kestrel::NamesTrueComponentChemistry(m.SSIMAPP, m.GLOBALCHEM) && (phases == Phases::LiquidOnly || phases == Phases::VaporLiquid);
}

// Where the pumparound draws from and returns to: stages of the column, whose numbers the column
// reads and this model does not; a number below 1, the top stage's, is refused here all the same.
void RequireStageNumbers(const Pumparound& m) {
    for (const EQL_INTEGERPARAMETER* stage : {&m.SOURCESTAGE, &m.DESTVAP, &m.DESTLIQ})
        kestrel::IntegerWithin(*stage, 1, kestrel::kNoUpperBound, "a stage of the column, numbered from 1 at the top");
}

void Statements(const Assignments& assign, Pumparound& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    EQL_ComponentListOptionArray options(comps);
    assign(m.SOURCESTAGE, 1, 14);
    assign(m.SOURCEPHASE, "V", 15);
    assign(m.DESTVAP, 1, 16);
    assign(m.DESTVAPTYPE, "STAGE", 17);
    assign(m.DESTLIQ, 1, 18);
    assign(m.DESTLIQTYPE, "STAGE", 19);
    RequireStageNumbers(m);
    assign(m.VALIDPHASES, "Vapor-Liquid", 20);
    assign(m.KEYCOMPS, EQL_SetValue(), 21);
    assign(m.P_DROPR, 0.0, 22);
    assign(m.P_DROPR.SPEC(), Fixed, 23);
    assign(m.QR, 0.0, 24);
    assign(m.QR.SPEC(), Fixed, 25);
    kestrel::EqualFractions(assign, m.X, comps, 26);
    kestrel::EqualFractions(assign, m.X1, comps, 27);
    kestrel::EqualFractions(assign, m.X2, comps, 28);
    kestrel::EqualFractions(assign, m.Y, comps, 29);
    kestrel::TemperatureRange(assign, m, m.T, {.upper = 30, .lower = 31});
    assign(m.TRUECOMPS, "No", 32);
    for (const char* c : Each(comps)) assign(m.GEN(c), 0.0, 33);
    kestrel::EqualFractions(assign, m.ZT, comps, 34);
    assign(m.GLOBALCHEM, options("CHEMISTRY").v(), 35);
    assign(m.SIMAPP, options("TRUE-COMP").v(), 36);
    for (const char* g : Each(m.GLOBALCHEM)) assign(m.CHEMID, (std::string("Chemistry.") + g).c_str(), 37);
    assign(m.CHEMISTRYNAME, m.CHEMID.String(), 38);
    for (const char* a : Each(m.SIMAPP)) assign(m.SSIMAPP, a, 39);
    if (OnTrueComponents(m))
        assign(m.TRUECOMPS, "Yes", 40);
    else
        assign(m.TRUECOMPS, "No", 41);
    // Heat that only enters sets the duty.
    if (m.IN_HS.ISCONNECTED.Logical() && Not(m.OUT_HS.ISCONNECTED.Logical())) assign(m.QR.SPEC(), Free, 48);
    // A liquid with free water is all liquid: the liquid fraction that weighs the two liquids is 1
    // (no statement of that block determines it).
    if (Selection::Of(m).phases == Phases::LiquidFreeWater) {
        assign(m.LF, 1.0, 49);
        assign(m.LF.SPEC(), Fixed, 50);
    }
}

// The options go to element 1 of the sub-model array selected as the options stand now, when the
// set's last initialisation provided it.
void SubModelOptions(const Assignments& assign, Pumparound& m) {
    const Selection now = Selection::Of(m);
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, now.ElectrolyteLiquid(), [&](EQL_PROPS_EFLASH& flash) {
        assign(flash.VALIDPHASES, m.VALIDPHASES.String(), 42);
        assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), 43);
    });
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, now.ElectrolyteTwoPhase(), [&](EQL_PROPS_EFLASH& flash) {
        assign(flash.VALIDPHASES, m.VALIDPHASES.String(), 44);
        assign(flash.CHEMISTRY, m.CHEMISTRYNAME.String(), 45);
    });
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, now.ThreePhase(), [&](EQL_PROPS_FLASH3& flash) {
        assign(flash.LIQIDMETHOD, m.LIQIDMETHOD.String(), 46);
        assign(flash.KEYCOMPS, EQL_SetValue(m.KEYCOMPS.Contents()), 47);
    });
}

// ---- equations 1 to 80: the property sub-model's links ----
//
// The statements on a sub-model stand where the options select it, for its element 1 when the
// assignments provided it: an option changed since then emits nothing that would reach a
// sub-model the configuration lacks.

// Equations 1 to 27: the sub-models of one phase (vapour, liquid, electrolyte liquid) and of the
// liquid with free water.
void SinglePhaseLinks(Walk& w, Pumparound& m, const Selection& now) {
    EQL_STRINGSET& inlet = *m.PUMPIN.ComponentList();
    kestrel::WithElement1(m.PVAP, m.EQL_PVAP_SET1, now.Vapour(), [&](EQL_PROPS_VAPOR& f) {
        Tie tie(w, f, m);
        tie(1, "EQL_Eqn1", f.T, m.T);
        tie(2, "EQL_Eqn2", f.P, m.P);
        tie.Each(3, "EQL_Eqn3", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(4, "EQL_Eqn4", f.HV, m.HV);
        tie(5, "EQL_Eqn5", f.RHOV, m.RHOV);
    });
    kestrel::WithElement1(m.PLIQ, m.EQL_PLIQ_SET1, now.Liquid(), [&](EQL_PROPS_LIQUID& f) {
        Tie tie(w, f, m);
        tie(6, "EQL_Eqn6", f.T, m.T);
        tie(7, "EQL_Eqn7", f.P, m.P);
        tie.Each(8, "EQL_Eqn8", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(9, "EQL_Eqn9", f.HL, m.HL);
        tie(10, "EQL_Eqn10", f.RHOL, m.RHOL);
    });
    // On true components the liquid is the returned liquid; its enthalpy is the flash's overall one.
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, now.ElectrolyteLiquid(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, m);
        tie(11, "EQL_Eqn11", f.T, m.T);
        tie(12, "EQL_Eqn12", f.P, m.P);
        tie.Each(13, "EQL_Eqn13", Intersect(*f.ComponentList(), *m.LIQOUT.ComponentList()), f.X, m.LIQOUT.Z);
        tie(14, "EQL_Eqn14", f.H, m.HL);
        tie(15, "EQL_Eqn15", f.RHOL, m.RHOL);
        tie.Each(16, "EQL_Eqn16", f.GEN, m.GEN);
    });
    kestrel::WithElement1(m.PLIQW, m.EQL_PLIQW_SET1, now.LiquidAndWater(), [&](EQL_PROPS_LWE& f) {
        Tie tie(w, f, m);
        tie(17, "EQL_Eqn17", f.T, m.T);
        tie(18, "EQL_Eqn18", f.P, m.P);
        tie.Each(19, "EQL_Eqn19", f.X1, m.X1);
        tie.Each(20, "EQL_Eqn20", f.X2, m.X2);
        tie.Each(21, "EQL_Eqn21", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(22, "EQL_Eqn22", f.HL1, m.HL1);
        tie(23, "EQL_Eqn23", f.HL2, m.HL2);
        tie(24, "EQL_Eqn24", f.LF1, m.LF1);
        tie(25, "EQL_Eqn25", f.LF2, m.LF2);
        tie(26, "EQL_Eqn26", f.RHOL1, m.RHOL1);
        tie(27, "EQL_Eqn27", f.RHOL2, m.RHOL2);
    });
}

// Equations 28 to 80: the flashes, of vapour and liquid (on true components the electrolyte flash),
// of vapour and two liquids, and of vapour, liquid and free water.
void FlashLinks(Walk& w, Pumparound& m, const Selection& now) {
    EQL_STRINGSET& inlet = *m.PUMPIN.ComponentList();
    kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, now.TwoPhase(), [&](EQL_PROPS_FLASH2& f) {
        Tie tie(w, f, m);
        tie(28, "EQL_Eqn28", f.T, m.T);
        tie(29, "EQL_Eqn29", f.P, m.P);
        tie.Each(30, "EQL_Eqn30", f.Y, m.Y);
        tie.Each(31, "EQL_Eqn31", f.X, m.X);
        tie.Each(32, "EQL_Eqn32", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(33, "EQL_Eqn33", f.HL, m.HL);
        tie(34, "EQL_Eqn34", f.HV, m.HV);
        tie(35, "EQL_Eqn35", f.LF, m.LF);
        tie(36, "EQL_Eqn36", f.VF, m.VF);
        tie(37, "EQL_Eqn37", f.RHOV, m.RHOV);
        tie(38, "EQL_Eqn38", f.RHOL, m.RHOL);
    });
    // On true components the flash takes the true overall composition, and its generation.
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, now.ElectrolyteTwoPhase(), [&](EQL_PROPS_EFLASH& f) {
        Tie tie(w, f, m);
        tie(39, "EQL_Eqn39", f.T, m.T);
        tie(40, "EQL_Eqn40", f.P, m.P);
        tie.Each(41, "EQL_Eqn41", f.Y, m.Y);
        tie.Each(42, "EQL_Eqn42", f.X, m.X);
        tie.Each(43, "EQL_Eqn43", f.ZT, m.ZT);
        tie(44, "EQL_Eqn44", f.HL, m.HL);
        tie(45, "EQL_Eqn45", f.HV, m.HV);
        tie(46, "EQL_Eqn46", f.LF, m.LF);
        tie(47, "EQL_Eqn47", f.VF, m.VF);
        tie(48, "EQL_Eqn48", f.RHOV, m.RHOV);
        tie(49, "EQL_Eqn49", f.RHOL, m.RHOL);
        tie.Each(50, "EQL_Eqn50", f.GEN, m.GEN);
    });
    kestrel::WithElement1(m.PFLASH3, m.EQL_PFLASH3_SET1, now.ThreePhase(), [&](EQL_PROPS_FLASH3& f) {
        Tie tie(w, f, m);
        tie(51, "EQL_Eqn51", f.T, m.T);
        tie(52, "EQL_Eqn52", f.P, m.P);
        tie.Each(53, "EQL_Eqn53", f.Y, m.Y);
        tie.Each(54, "EQL_Eqn54", f.X1, m.X1);
        tie.Each(55, "EQL_Eqn55", f.X2, m.X2);
        tie.Each(56, "EQL_Eqn56", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(57, "EQL_Eqn57", f.HL1, m.HL1);
        tie(58, "EQL_Eqn58", f.HL2, m.HL2);
        tie(59, "EQL_Eqn59", f.HV, m.HV);
        tie(60, "EQL_Eqn60", f.LF1, m.LF1);
        tie(61, "EQL_Eqn61", f.LF2, m.LF2);
        tie(62, "EQL_Eqn62", f.VF, m.VF);
        tie(63, "EQL_Eqn63", f.RHOV, m.RHOV);
        tie(64, "EQL_Eqn64", f.RHOL1, m.RHOL1);
        tie(65, "EQL_Eqn65", f.RHOL2, m.RHOL2);
    });
    kestrel::WithElement1(m.PFLASH2W, m.EQL_PFLASH2W_SET1, now.TwoPhaseAndWater(), [&](EQL_PROPS_FLASH2W& f) {
        Tie tie(w, f, m);
        tie(66, "EQL_Eqn66", f.T, m.T);
        tie(67, "EQL_Eqn67", f.P, m.P);
        tie.Each(68, "EQL_Eqn68", f.Y, m.Y);
        tie.Each(69, "EQL_Eqn69", f.X1, m.X1);
        tie.Each(70, "EQL_Eqn70", f.X2, m.X2);
        tie.Each(71, "EQL_Eqn71", Intersect(*f.ComponentList(), inlet), f.Z, m.PUMPIN.Z);
        tie(72, "EQL_Eqn72", f.HL1, m.HL1);
        tie(73, "EQL_Eqn73", f.HL2, m.HL2);
        tie(74, "EQL_Eqn74", f.HV, m.HV);
        tie(75, "EQL_Eqn75", f.LF1, m.LF1);
        tie(76, "EQL_Eqn76", f.LF2, m.LF2);
        tie(77, "EQL_Eqn77", f.VF, m.VF);
        tie(78, "EQL_Eqn78", f.RHOV, m.RHOV);
        tie(79, "EQL_Eqn79", f.RHOL1, m.RHOL1);
        tie(80, "EQL_Eqn80", f.RHOL2, m.RHOL2);
    });
}

// ---- equations 81 to 153: the heater and the return streams ----

constexpr int kLiquidShareSite = 147336528;
constexpr int kLiquidsShareSite = 147338384;
constexpr int kDutySite = 147339792;
constexpr int kEnthalpyRiseSite = 147339920;
constexpr int kPressureDropSite = 147340048;

void MoleBalance(Walk& w, Pumparound& m, const Selection& now) {
    w.Group(81);
    // On true components the drawn flow is the true flow less what the chemistry generates.
    kestrel::common::OverallFlow(w, kestrel::common::HeaterStreams::Of(m), now.Apparent(),
                                 {.apparent = "EQL_Eqn81", .generation = "EQL_Eqn82", .trueFlow = "EQL_Eqn83"});
}

// Vapour only: the vapour outlet takes the flow; both outlets carry the inlet's composition at the
// vapour's enthalpy and density.
void VapourOutlets(Walk& w, Pumparound& m) {
    EQL_STRINGSET& inlet = *m.PUMPIN.ComponentList();
    w.Equation("EQL_Eqn84", -1.0 + m.VAPOUT.FRAC);
    w.Equation("EQL_Eqn85", m.VAPOUT.F, m.PUMPIN.F);
    for (auto c : Intersect(*m.VAPOUT.ComponentList(), inlet)) w.Equation("EQL_Eqn86", m.VAPOUT.Z(c), m.PUMPIN.Z(c));
    w.Equation("EQL_Eqn87", m.VAPOUT.H, m.HV);
    w.Equation("EQL_Eqn88", 1.0, m.VAPOUT.V * m.RHOV);
    w.Equation("EQL_Eqn89", -1.0 + m.LIQOUT.FRAC);
    for (auto c : Intersect(*m.LIQOUT.ComponentList(), inlet)) w.Equation("EQL_Eqn90", m.LIQOUT.Z(c), m.PUMPIN.Z(c));
    w.Equation("EQL_Eqn91", m.LIQOUT.H, m.HV);
    w.Equation("EQL_Eqn92", 1.0, m.LIQOUT.V * m.RHOV);
    w.Equation("EQL_Eqn93", m.PUMPIN.H - m.VAPOUT.H + m.H_DIFF);
}

// Liquid only: the liquid outlet takes the flow (on true components the true flow, its composition
// from the inlet's and the generation); both outlets carry the liquid's enthalpy and density.
void LiquidOutlets(Walk& w, Pumparound& m, const Selection& now) {
    EQL_STRINGSET& inlet = *m.PUMPIN.ComponentList();
    w.Equation("EQL_Eqn94", -1.0 + m.LIQOUT.FRAC);
    if (now.Apparent()) {
        w.Equation("EQL_Eqn95", m.LIQOUT.F, m.PUMPIN.F);
        for (auto c : Intersect(*m.LIQOUT.ComponentList(), inlet)) w.Equation("EQL_Eqn96", m.LIQOUT.Z(c), m.PUMPIN.Z(c));
    } else {
        w.Equation("EQL_Eqn97", m.LIQOUT.F, m.FT);
        for (auto c : Intersect(Intersect(inlet, *m.LIQOUT.ComponentList()).Value(), *m.ComponentList()))
            w.Equation("EQL_Eqn98", m.PUMPIN.F * m.PUMPIN.Z(c), m.FT * (m.LIQOUT.Z(c) - m.GEN(c)));
    }
    w.Equation("EQL_Eqn99", m.LIQOUT.H, m.HL);
    w.Equation("EQL_Eqn100", 1.0, m.LIQOUT.V * m.RHOL);
    w.Equation("EQL_Eqn101", -1.0 + m.VAPOUT.FRAC);
    for (auto c : Intersect(*m.VAPOUT.ComponentList(), inlet)) w.Equation("EQL_Eqn102", m.VAPOUT.Z(c), m.PUMPIN.Z(c));
    w.Equation("EQL_Eqn103", m.VAPOUT.H, m.HL);
    w.Equation("EQL_Eqn104", 1.0, m.VAPOUT.V * m.RHOL);
    w.Equation("EQL_Eqn105", m.PUMPIN.H - m.LIQOUT.H + m.H_DIFF);
}

// Liquid with free water: the liquid outlet takes the flow, the two liquids mixed by the first
// liquid's share BETA; the vapour outlet carries the inlet's composition at the mixed liquid's
// enthalpy and density.
void LiquidAndWaterOutlets(Walk& w, Pumparound& m) {
    EQL_STRINGSET& comps = *m.ComponentList();
    w.Equation("EQL_Eqn106", -1.0 + m.LIQOUT.FRAC);
    w.Equation("EQL_Eqn107", m.LIQOUT.F, m.PUMPIN.F);
    kestrel::common::Divide(w, "EQL_Eqn108", kLiquidShareSite, m.LF1, m.LF, m.BETA);
    for (auto c : Intersect(*m.LIQOUT.ComponentList(), comps))
        w.Equation("EQL_Eqn109", m.LIQOUT.Z(c), m.BETA * m.X1(c) + (1 - m.BETA) * m.X2(c));
    w.Equation("EQL_Eqn110", m.LIQOUT.H, m.BETA * m.HL1 + (1 - m.BETA) * m.HL2);
    w.Equation("EQL_Eqn111", 1.0, m.RHOL * (m.BETA / m.RHOL1 + (1.0 - m.BETA) / m.RHOL2));
    w.Equation("EQL_Eqn112", 1.0, m.LIQOUT.V * m.RHOL);
    w.Equation("EQL_Eqn113", -1.0 + m.VAPOUT.FRAC);
    for (auto c : Intersect(*m.VAPOUT.ComponentList(), *m.PUMPIN.ComponentList())) w.Equation("EQL_Eqn114", m.VAPOUT.Z(c), m.PUMPIN.Z(c));
    w.Equation("EQL_Eqn115", m.VAPOUT.H, m.BETA * m.HL1 + (1 - m.BETA) * m.HL2);
    w.Equation("EQL_Eqn116", 1.0, m.VAPOUT.V * m.RHOL);
    w.Equation("EQL_Eqn117", m.PUMPIN.H - m.LIQOUT.H + m.H_DIFF);
}

// Vapour and liquid: the liquid outlet takes the liquid fraction of the flow (on true components of
// the true flow) with the liquid's composition, the vapour outlet the vapour's.
void TwoPhaseOutlets(Walk& w, Pumparound& m, const Selection& now) {
    const kestrel::common::HeaterStreams h = kestrel::common::HeaterStreams::Of(m);
    kestrel::common::LiquidOutlet(w, h, now.Apparent(),
                                  {.drawFraction = "EQL_Eqn118",
                                   .apparentFlow = "EQL_Eqn119",
                                   .trueFlow = "EQL_Eqn120",
                                   .trueComposition = "EQL_Eqn121",
                                   .composition = "EQL_Eqn122",
                                   .enthalpy = "EQL_Eqn123",
                                   .volume = "EQL_Eqn124"});
    kestrel::common::VapourOutlet(w, h,
                                  {.drawFraction = "EQL_Eqn125",
                                   .composition = "EQL_Eqn126",
                                   .enthalpy = "EQL_Eqn127",
                                   .volume = "EQL_Eqn128",
                                   .enthalpyRise = "EQL_Eqn129"});
}

// Vapour and two liquids (or a liquid and free water): the liquid outlet takes both liquids'
// fractions of the flow, mixed by the first liquid's share BETA; the vapour outlet the vapour.
void TwoLiquidOutlets(Walk& w, Pumparound& m) {
    const kestrel::common::HeaterStreams h = kestrel::common::HeaterStreams::Of(m);
    kestrel::common::MixedLiquidOutlet(w, h,
                                       {.liquidFraction = "EQL_Eqn130",
                                        .drawFraction = "EQL_Eqn131",
                                        .flow = "EQL_Eqn132",
                                        .split = "EQL_Eqn133",
                                        .splitSite = kLiquidsShareSite,
                                        .composition = "EQL_Eqn134",
                                        .enthalpy = "EQL_Eqn135"});
    kestrel::common::MixedLiquidDensity(w, h, "EQL_Eqn136");
    kestrel::common::OutletVolume(w, "EQL_Eqn137", m.LIQOUT, m.RHOL);
    kestrel::common::VapourOutlet(w, h,
                                  {.drawFraction = "EQL_Eqn138",
                                   .composition = "EQL_Eqn139",
                                   .enthalpy = "EQL_Eqn140",
                                   .volume = "EQL_Eqn141",
                                   .enthalpyRise = "EQL_Eqn142"});
}

void Outlets(Walk& w, Pumparound& m, const Selection& now) {
    w.Group(82);
    switch (now.phases) {
        case Phases::VaporOnly: VapourOutlets(w, m); break;
        case Phases::LiquidOnly: LiquidOutlets(w, m, now); break;
        case Phases::LiquidFreeWater: LiquidAndWaterOutlets(w, m); break;
        case Phases::VaporLiquid: TwoPhaseOutlets(w, m, now); break;
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater: TwoLiquidOutlets(w, m); break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // no outlet statements
    }
}

// The pressure drop, the outlets at the heater's state, and the heat streams, which carry the
// specified duty.
void PressuresAndHeat(Walk& w, Pumparound& m) {
    kestrel::common::OutletConditions(w, kestrel::common::HeaterStreams::Of(m), 83,
                                      {.vapourPressure = "EQL_Eqn143",
                                       .temperature = "EQL_Eqn144",
                                       .pressure = "EQL_Eqn145",
                                       .liquidTemperature = "EQL_Eqn146",
                                       .liquidPressure = "EQL_Eqn147"});
    w.Group(88);
    kestrel::common::HeatPortBalance(w, "EQL_Eqn148", m.OUT_HS, m.IN_HS, m.QR);
    // A heat port that is not connected carries nothing: the inlet, or with only the inlet
    // connected the outlet (the duty is then free and takes the inlet's heat).
    w.Group(89);
    kestrel::common::HeatPortClosure(w, m.IN_HS, m.OUT_HS, {.outletIdle = "EQL_Eqn149", .inletIdle = "EQL_Eqn150"});
}

void Routines(Walk& w, Pumparound& m) {
    w.Group(90);
    kestrel::common::LimitedDuty(w, kestrel::common::DutyLimits::Of(m), "EQL_Eqn151", kDutySite, m.Q);
    // The duty per mole drawn raises the molar enthalpy.
    w.Group(91);
    kestrel::common::Divide(w, "EQL_Eqn152", kEnthalpyRiseSite, m.Q, m.PUMPIN.F, m.H_DIFF);
    // The specified drop, ramped off as the heater's pressure falls to the flowsheet's minimum.
    w.Group(92);
    kestrel::common::PressureDropRamp(w, "EQL_Eqn153", kPressureDropSite, m.P_DROPR, m.P, *m.P_MIN, m.P_DROP);
}

}  // namespace

int EQL_PUMPAROUND::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::StatementsBetweenSets(assign, *this, InitialiseIndexSets, Statements);
    // The options handed to the sub-model go to the element of the sets as the statements leave
    // them: on the first initialisation the sets follow options ("TRUECOMPS" above all) that the
    // statements may still change, and the element addressed then could be missing.
    SubModelOptions(assign, *this);
    return status;
}

void EQL_PUMPAROUND::Equations(Walk& w) {
    RequireStageNumbers(*this);
    const Selection now = Selection::Of(*this);
    SinglePhaseLinks(w, *this, now);
    FlashLinks(w, *this, now);
    MoleBalance(w, *this, now);
    Outlets(w, *this, now);
    PressuresAndHeat(w, *this);
    Routines(w, *this);
}

KESTREL_GENERATED_DEFINITIONS(EQL_PUMPAROUND, EQL_GENERICMODEL, "Model PUMPAROUND\tV8.0")
KESTREL_EXPORT_TYPE(PUMPAROUND, EQL_PUMPAROUND)
KESTREL_HOLDERS(EQL_PUMPAROUND)
KESTREL_HOLDERS(EQL_DESTPARAMETER_PUMPAROUND)
