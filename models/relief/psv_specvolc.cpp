#include "models/relief/psv_specvolc.h"

#include "Lathe51/procedures.h"
#include "frame/expr/tie.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;
using kestrel::WithElement1;

namespace {

auto Point1Flashes(EQL_PSV_SPECVOLC& m) {
    return relief::FlashTriad{.a2 = m.ENTR_2P1,
                              .a2Set = m.EQL_ENTR_2P1_SET1,
                              .ea2 = m.ENTR_2EP1,
                              .ea2Set = m.EQL_ENTR_2EP1_SET1,
                              .a3 = m.ENTR_3P1,
                              .a3Set = m.EQL_ENTR_3P1_SET1};
}

auto Point2Flashes(EQL_PSV_SPECVOLC& m) {
    return relief::FlashTriad{.a2 = m.ENTR_2P2,
                              .a2Set = m.EQL_ENTR_2P2_SET1,
                              .ea2 = m.ENTR_2EP2,
                              .ea2Set = m.EQL_ENTR_2EP2_SET1,
                              .a3 = m.ENTR_3P2,
                              .a3Set = m.EQL_ENTR_3P2_SET1};
}

auto Point3Flashes(EQL_PSV_SPECVOLC& m) {
    return relief::FlashTriad{.a2 = m.ENTR_2P3,
                              .a2Set = m.EQL_ENTR_2P3_SET1,
                              .ea2 = m.ENTR_2EP3,
                              .ea2Set = m.EQL_ENTR_2EP3_SET1,
                              .a3 = m.ENTR_3P3,
                              .a3Set = m.EQL_ENTR_3P3_SET1};
}

// The isentropic flash of each point and, with two liquids, its liquid mixed from the two.
void PointFlashes(Walk& w, EQL_PSV_SPECVOLC& m, const relief::FlashChoice& o) {
    WithElement1(m.ENTR_2P1, m.EQL_ENTR_2P1_SET1, o.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, m);
        tie(1, "EQL_Eqn1", f.T, m.T1);
        tie(2, "EQL_Eqn2", f.P, m.P1);
        tie.Each(3, "EQL_Eqn3", f.Z, m.Z);
        tie(4, "EQL_Eqn4", f.VF, m.VFE1);
        tie(5, "EQL_Eqn5", f.LF, m.LFE1);
        tie(6, "EQL_Eqn6", f.S, m.S_IN);
        tie(7, "EQL_Eqn7", f.RHOV, m.RHOVE1);
        tie(8, "EQL_Eqn8", f.RHOL, m.RHOLE1);
    });
    WithElement1(m.ENTR_2EP1, m.EQL_ENTR_2EP1_SET1, o.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, m);
        tie(9, "EQL_Eqn9", f.T, m.T1);
        tie(10, "EQL_Eqn10", f.P, m.P1);
        tie.Each(11, "EQL_Eqn11", f.Z, m.ZP1);
        tie(12, "EQL_Eqn12", f.VF, m.VFE1);
        tie(13, "EQL_Eqn13", f.LF, m.LFE1);
        tie(14, "EQL_Eqn14", f.S, m.S_INP1);
        tie(15, "EQL_Eqn15", f.RHOV, m.RHOVE1);
        tie(16, "EQL_Eqn16", f.RHOL, m.RHOLE1);
        tie.Each(17, "EQL_Eqn17", f.GEN, m.GENP1);
    });
    WithElement1(m.ENTR_3P1, m.EQL_ENTR_3P1_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, m);
        tie(18, "EQL_Eqn18", f.T, m.T1);
        tie(19, "EQL_Eqn19", f.P, m.P1);
        tie.Each(20, "EQL_Eqn20", f.Z, m.Z);
        tie(21, "EQL_Eqn21", f.VF, m.VFE1);
        tie(22, "EQL_Eqn22", f.LF1, m.LF1E1);
        tie(23, "EQL_Eqn23", f.LF2, m.LF2E1);
        tie(24, "EQL_Eqn24", f.S, m.S_IN);
        tie(25, "EQL_Eqn25", f.RHOV, m.RHOVE1);
        tie(26, "EQL_Eqn26", f.RHOL1, m.RHOL1E1);
        tie(27, "EQL_Eqn27", f.RHOL2, m.RHOL2E1);
    });
    w.Group(28);
    constexpr int kPoint1SplitSite = 148355288;
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE1, .LF1 = m.LF1E1, .LF2 = m.LF2E1, .BETA = m.BETAE1, .RHOL = m.RHOLE1, .RHOL1 = m.RHOL1E1, .RHOL2 = m.RHOL2E1},
            {.fraction = "EQL_Eqn28", .split = "EQL_Eqn29", .splitSite = kPoint1SplitSite, .density = "EQL_Eqn30"});
    WithElement1(m.ENTR_2P2, m.EQL_ENTR_2P2_SET1, o.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, m);
        tie(29, "EQL_Eqn31", f.T, m.T2);
        tie(30, "EQL_Eqn32", f.P, m.P2);
        tie.Each(31, "EQL_Eqn33", f.Z, m.Z);
        tie(32, "EQL_Eqn34", f.VF, m.VFE2);
        tie(33, "EQL_Eqn35", f.LF, m.LFE2);
        tie(34, "EQL_Eqn36", f.S, m.S_IN);
        tie(35, "EQL_Eqn37", f.RHOV, m.RHOVE2);
        tie(36, "EQL_Eqn38", f.RHOL, m.RHOLE2);
    });
    WithElement1(m.ENTR_2EP2, m.EQL_ENTR_2EP2_SET1, o.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, m);
        tie(37, "EQL_Eqn39", f.T, m.T2);
        tie(38, "EQL_Eqn40", f.P, m.P2);
        tie.Each(39, "EQL_Eqn41", f.Z, m.ZP2);
        tie(40, "EQL_Eqn42", f.VF, m.VFE2);
        tie(41, "EQL_Eqn43", f.LF, m.LFE2);
        tie(42, "EQL_Eqn44", f.S, m.S_INP2);
        tie(43, "EQL_Eqn45", f.RHOV, m.RHOVE2);
        tie(44, "EQL_Eqn46", f.RHOL, m.RHOLE2);
        tie.Each(45, "EQL_Eqn47", f.GEN, m.GENP2);
    });
    WithElement1(m.ENTR_3P2, m.EQL_ENTR_3P2_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, m);
        tie(46, "EQL_Eqn48", f.T, m.T2);
        tie(47, "EQL_Eqn49", f.P, m.P2);
        tie.Each(48, "EQL_Eqn50", f.Z, m.Z);
        tie(49, "EQL_Eqn51", f.VF, m.VFE2);
        tie(50, "EQL_Eqn52", f.LF1, m.LF1E2);
        tie(51, "EQL_Eqn53", f.LF2, m.LF2E2);
        tie(52, "EQL_Eqn54", f.S, m.S_IN);
        tie(53, "EQL_Eqn55", f.RHOV, m.RHOVE2);
        tie(54, "EQL_Eqn56", f.RHOL1, m.RHOL1E2);
        tie(55, "EQL_Eqn57", f.RHOL2, m.RHOL2E2);
    });
    w.Group(56);
    constexpr int kPoint2SplitSite = 148357592;
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE2, .LF1 = m.LF1E2, .LF2 = m.LF2E2, .BETA = m.BETAE2, .RHOL = m.RHOLE2, .RHOL1 = m.RHOL1E2, .RHOL2 = m.RHOL2E2},
            {.fraction = "EQL_Eqn58", .split = "EQL_Eqn59", .splitSite = kPoint2SplitSite, .density = "EQL_Eqn60"});
    WithElement1(m.ENTR_2P3, m.EQL_ENTR_2P3_SET1, o.TwoPhase(), [&](EQL_PROPS_FLASH2_ENTR& f) {
        const Tie tie(w, f, m);
        tie(57, "EQL_Eqn61", f.T, m.T3);
        tie(58, "EQL_Eqn62", f.P, m.P3);
        tie.Each(59, "EQL_Eqn63", f.Z, m.Z);
        tie(60, "EQL_Eqn64", f.VF, m.VFE3);
        tie(61, "EQL_Eqn65", f.LF, m.LFE3);
        tie(62, "EQL_Eqn66", f.S, m.S_IN);
        tie(63, "EQL_Eqn67", f.RHOV, m.RHOVE3);
        tie(64, "EQL_Eqn68", f.RHOL, m.RHOLE3);
    });
    WithElement1(m.ENTR_2EP3, m.EQL_ENTR_2EP3_SET1, o.TrueComponent(), [&](EQL_PROPS_EFLASH& f) {
        const Tie tie(w, f, m);
        tie(65, "EQL_Eqn69", f.T, m.T3);
        tie(66, "EQL_Eqn70", f.P, m.P3);
        tie.Each(67, "EQL_Eqn71", f.Z, m.ZP3);
        tie(68, "EQL_Eqn72", f.VF, m.VFE3);
        tie(69, "EQL_Eqn73", f.LF, m.LFE3);
        tie(70, "EQL_Eqn74", f.S, m.S_INP3);
        tie(71, "EQL_Eqn75", f.RHOV, m.RHOVE3);
        tie(72, "EQL_Eqn76", f.RHOL, m.RHOLE3);
        tie.Each(73, "EQL_Eqn77", f.GEN, m.GENP3);
    });
    WithElement1(m.ENTR_3P3, m.EQL_ENTR_3P3_SET1, o.ThreePhase(), [&](EQL_PROPS_FLASH3_ENTR& f) {
        const Tie tie(w, f, m);
        tie(74, "EQL_Eqn78", f.T, m.T3);
        tie(75, "EQL_Eqn79", f.P, m.P3);
        tie.Each(76, "EQL_Eqn80", f.Z, m.Z);
        tie(77, "EQL_Eqn81", f.VF, m.VFE3);
        tie(78, "EQL_Eqn82", f.LF1, m.LF1E3);
        tie(79, "EQL_Eqn83", f.LF2, m.LF2E3);
        tie(80, "EQL_Eqn84", f.S, m.S_IN);
        tie(81, "EQL_Eqn85", f.RHOV, m.RHOVE3);
        tie(82, "EQL_Eqn86", f.RHOL1, m.RHOL1E3);
        tie(83, "EQL_Eqn87", f.RHOL2, m.RHOL2E3);
    });
    w.Group(84);
    constexpr int kPoint3SplitSite = 148360024;
    if (o.ThreePhase())
        relief::MixTwoLiquids(
            w, {.LF = m.LFE3, .LF1 = m.LF1E3, .LF2 = m.LF2E3, .BETA = m.BETAE3, .RHOL = m.RHOLE3, .RHOL1 = m.RHOL1E3, .RHOL2 = m.RHOL2E3},
            {.fraction = "EQL_Eqn88", .split = "EQL_Eqn89", .splitSite = kPoint3SplitSite, .density = "EQL_Eqn90"});
}

// The three pressures: P1 the lower of the inlet pressure and its vapour pressure, P3 half of P1
// while the outlet is below that, else 0.1 below P1 (at least 0.001) while the outlet is within 0.1
// of P1, else the outlet; P2 midway.
void Pressures(Walk& w, EQL_PSV_SPECVOLC& m, const relief::MethodOptions& o) {
    w.Group(85);
    relief::VapourPressure(w, o, m.P_T0, m.P, relief::PhaseFactors::Of(m), {.oneLiquid = "EQL_Eqn91", .twoLiquids = "EQL_Eqn92"});
    w.Group(86);
    w.Equation("EQL_Eqn93", m.P1, Min(m.P, m.P_T0));
    w.Group(87);
    w.Equation("EQL_Eqn94", m.P2, 0.5 * (m.P1 + m.P3));
    w.Group(88);
    w.If(
        "EQL_If6", m.POUT < 0.5 * m.P1, [&] { w.Equation("EQL_Eqn95", m.P3, 0.5 * m.P1); },
        [&] {
            w.If(
                "EQL_If7", m.P1 - m.POUT < 0.1, [&] { w.Equation("EQL_Eqn96", m.P3, Max(-0.1 + m.P1, 0.001)); },
                [&] { w.Equation("EQL_Eqn97", m.P3, m.POUT); });
        });
}

// On true components, each point's true flow, entropy and composition from the inlet's through
// the point's generation rates.
void TrueFlows(Walk& w, EQL_PSV_SPECVOLC& m) {
    EQL_COMPONENTLISTNAME& components = *m.ComponentList();
    w.Group(89);
    w.Equation("EQL_Eqn98", m.FIN * m.S_INO, m.FP1 * m.S_INP1);
    w.Equation("EQL_Eqn99", m.FIN, m.FP1 * (1.0 - Sigma(components, m.GENP1)));
    for (const char* c : Each(components)) w.Equation("EQL_Eqn100", m.FIN * m.ZIN(c), m.FP1 * (m.ZP1(c) - m.GENP1(c)));
    w.Equation("EQL_Eqn101", m.FIN * m.S_INO, m.FP2 * m.S_INP2);
    w.Equation("EQL_Eqn102", m.FIN, m.FP2 * (1.0 - Sigma(components, m.GENP2)));
    for (const char* c : Each(components)) w.Equation("EQL_Eqn103", m.FIN * m.ZIN(c), m.FP2 * (m.ZP2(c) - m.GENP2(c)));
    w.Equation("EQL_Eqn104", m.FIN * m.S_INO, m.FP3 * m.S_INP3);
    w.Equation("EQL_Eqn105", m.FIN, m.FP3 * (1.0 - Sigma(components, m.GENP3)));
    for (const char* c : Each(components)) w.Equation("EQL_Eqn106", m.FIN * m.ZIN(c), m.FP3 * (m.ZP3(c) - m.GENP3(c)));
}

// The points' molar volumes, the volume per kilogram at point 1, and the fit of the two factors.
void Fit(Walk& w, EQL_PSV_SPECVOLC& m) {
    w.Group(90);
    w.Equation("SpecificVolumeMass", m.V_A, (m.LFE1 / m.RHOLE1 + m.VFE1 / m.RHOVE1) / m.MW);
    w.Group(91);
    w.Equation("SpecificVolume1", m.V_E1, m.LFE1 / m.RHOLE1 + m.VFE1 / m.RHOVE1);
    w.Group(92);
    w.Equation("SpecificVolume2", m.V_E2, m.LFE2 / m.RHOLE2 + m.VFE2 / m.RHOVE2);
    w.Group(93);
    w.Equation("SpecificVolume3", m.V_E3, m.LFE3 / m.RHOLE3 + m.VFE3 / m.RHOVE3);
    w.Group(94);
    w.Equation("EQL_Eqn111", m.DV1, Max(m.V_E2 - m.V_E1, *m.EPS));
    w.Group(95);
    w.Equation("EQL_Eqn112", m.DV2, Max(m.V_E3 - m.V_E1, m.DV1 + *m.EPS));
    w.Group(96);
    w.Equation("sim_alpha_x_fit", m.DV1, m.V_E1 * m.SIM_ALPHA_X * (-1.0 + Pow(m.P1 / m.P2, m.SIM_BETA_X)));
    w.Group(97);
    w.Equation("sim_beta_x_fit_resid",
               m.RESID + ((-1.0 + Pow(m.P1 / m.P2, m.SIM_BETA_X)) - m.DV1 / m.DV2 * (-1.0 + Pow(m.P1 / m.P3, m.SIM_BETA_X))));
    w.Group(98);
    w.Equation("sim_beta_x_fit_deriv", m.DERIV + (Pow(m.P1 / m.P2, m.SIM_BETA_X) * Ln(m.P1 / m.P2) -
                                                  m.DV1 / m.DV2 * Pow(m.P1 / m.P3, m.SIM_BETA_X) * Ln(m.P1 / m.P3)));
    w.Group(99);
    w.Equation("resid_zero", Abs(m.RESID) + Max(-m.DERIV, 0));
    w.Group(100);
    constexpr int kAlphaCopySite = 148362200;
    w.Call<EQLProc_PCOPY1>(
        "sim_alpha_eqn", kAlphaCopySite, 1,
        [&](auto& b) {
            b.Argument(m.SIM_ALPHA_X);
            b.Argument(m.SIM_ALPHA);
        },
        0);
    w.Group(101);
    constexpr int kBetaCopySite = 148362328;
    w.Call<EQLProc_PCOPY1>(
        "sim_beta_eqn", kBetaCopySite, 1,
        [&](auto& b) {
            b.Argument(m.SIM_BETA_X);
            b.Argument(m.SIM_BETA);
        },
        0);
}

}  // namespace

int EQL_PSV_SPECVOLC::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    const auto point1 = Point1Flashes(*this), point2 = Point2Flashes(*this), point3 = Point3Flashes(*this);
    AssignGlobals(assign);
    relief::InitialiseFlashSets(assign, *this, point1, 0, {.a2 = 9, .ea2 = 10, .a3 = 11});
    relief::InitialiseFlashSets(assign, *this, point2, 0, {.a2 = 12, .ea2 = 13, .a3 = 14});
    relief::InitialiseFlashSets(assign, *this, point3, 0, {.a2 = 15, .ea2 = 16, .a3 = 17});
    relief::AssignEnergyUnits(assign, relief::EnergyUnits::Of(*this), {.GJ_TO_MJ = 18, .MJ_TO_J = 19, .KJ_TO_J = 20});
    EQL_COMPONENTLISTNAME& components = *ComponentList();
    kestrel::EqualFractions(assign, Z, components, 21);
    assign(SIM_BETA.LOWER(), 1e-05, 22);
    assign(SIM_ALPHA_X.LOWER(), 1e-05, 23);
    assign(SIM_BETA_X.LOWER(), 1e-05, 24);
    assign(SIM_BETA_X.UPPER(), 10, 25);
    assign(SIM_BETA_X.VALUE(), 1.0, 26);
    assign(DV1.LOWER(), 0, 27);
    assign(DV2.LOWER(), 0, 28);
    kestrel::TemperatureRange(assign, *this, T1, {.upper = 29, .lower = 30});
    kestrel::TemperatureRange(assign, *this, T2, {.upper = 31, .lower = 32});
    kestrel::TemperatureRange(assign, *this, T3, {.upper = 33, .lower = 34});
    assign(TRUECOMPS, "No", 35);
    for (const char* c : Each(components)) assign(GENP1(c), 0.0, 36);
    for (const char* c : Each(components)) assign(GENP2(c), 0.0, 37);
    for (const char* c : Each(components)) assign(GENP3(c), 0.0, 38);
    kestrel::EqualFractions(assign, ZIN, components, 39);
    kestrel::EqualFractions(assign, ZP1, components, 40);
    kestrel::EqualFractions(assign, ZP2, components, 41);
    kestrel::EqualFractions(assign, ZP3, components, 42);
    relief::SetUpTrueComponentFlash(assign, *this, point1, {.VALIDPHASES = 43, .CHEMISTRY = 44, .APPARENTIN = 45});
    relief::SetUpTrueComponentFlash(assign, *this, point2, {.VALIDPHASES = 46, .CHEMISTRY = 47, .APPARENTIN = 48});
    relief::SetUpTrueComponentFlash(assign, *this, point3, {.VALIDPHASES = 49, .CHEMISTRY = 50, .APPARENTIN = 51});
    assign(POLYMERPROP, "No", 52);
    relief::SwitchFlashOnPolymer(assign, *this, point1, {.a2 = {.POLYMER = 53, .SEGMENTS = 54}, .a3 = {.POLYMER = 59, .SEGMENTS = 60}});
    relief::SwitchFlashOnPolymer(assign, *this, point2, {.a2 = {.POLYMER = 55, .SEGMENTS = 56}, .a3 = {.POLYMER = 61, .SEGMENTS = 62}});
    relief::SwitchFlashOnPolymer(assign, *this, point3, {.a2 = {.POLYMER = 57, .SEGMENTS = 58}, .a3 = {.POLYMER = 63, .SEGMENTS = 64}});
    relief::InitialiseFlashSets(assign, *this, point1, 1, {.a2 = 9, .ea2 = 10, .a3 = 11});
    relief::InitialiseFlashSets(assign, *this, point2, 1, {.a2 = 12, .ea2 = 13, .a3 = 14});
    relief::InitialiseFlashSets(assign, *this, point3, 1, {.a2 = 15, .ea2 = 16, .a3 = 17});
    return status;
}

void EQL_PSV_SPECVOLC::Equations(Walk& w) {
    const relief::FlashChoice o = relief::FlashChoice::Of(*this);
    PointFlashes(w, *this, o);
    Pressures(w, *this, relief::MethodOptions::Of(relief::OptionMembers::Of(*this)));
    if (o.trueComps == kestrel::YesNo::Yes) TrueFlows(w, *this);
    Fit(w, *this);
    relief::FlashPolymerLinks(w, 102, *this, Point1Flashes(*this), {.ZMOM = "EQL_Eqn119", .SFLOW = "EQL_Eqn120", .SMOM = "EQL_Eqn121"},
                              {.ZMOM = "EQL_Eqn128", .SFLOW = "EQL_Eqn129", .SMOM = "EQL_Eqn130"});
    relief::FlashPolymerLinks(w, 102, *this, Point2Flashes(*this), {.ZMOM = "EQL_Eqn122", .SFLOW = "EQL_Eqn123", .SMOM = "EQL_Eqn124"},
                              {.ZMOM = "EQL_Eqn131", .SFLOW = "EQL_Eqn132", .SMOM = "EQL_Eqn133"});
    relief::FlashPolymerLinks(w, 102, *this, Point3Flashes(*this), {.ZMOM = "EQL_Eqn125", .SFLOW = "EQL_Eqn126", .SMOM = "EQL_Eqn127"},
                              {.ZMOM = "EQL_Eqn134", .SFLOW = "EQL_Eqn135", .SMOM = "EQL_Eqn136"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SPECVOLC, EQL_GENERICMODEL, "Model PSV_SPECVOLC\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SPECVOLC, EQL_PSV_SPECVOLC)
KESTREL_HOLDERS(EQL_PSV_SPECVOLC)
