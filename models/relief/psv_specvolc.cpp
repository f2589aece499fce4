#include "models/relief/psv_specvolc.h"

#include "Lathe51/procedures.h"
#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
namespace relief = kestrel::relief;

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

// A point's variables by the flash's roles: the inlet's composition and entropy, on true
// components the point's own.
struct PointVariables {
    EQL_PRESSURE& P;
    EQL_TEMPERATURE& T;
    EQL_FRACTION& LFE;
    EQL_FRACTION& LF1E;
    EQL_FRACTION& LF2E;
    EQL_FRACTION& VFE;
    EQL_DENS_MOL_VAP& RHOVE;
    EQL_DENS_MOL_LIQ& RHOLE;
    EQL_DENS_MOL_LIQ& RHOL1E;
    EQL_DENS_MOL_LIQ& RHOL2E;
    EQL_FRACTION& BETAE;
    kestrel::relief::RateArray& GENP;
    kestrel::relief::CompositionArray& ZP;
    EQL_ENTR_MOL& S_INP;
};

relief::FlashState State(EQL_PSV_SPECVOLC& m, const PointVariables& k) {
    return {.T = &k.T,
            .P = &k.P,
            .Z = &m.Z,
            .VF = &k.VFE,
            .LF = &k.LFE,
            .LF1 = &k.LF1E,
            .LF2 = &k.LF2E,
            .S = &m.S_IN,
            .RHOV = &k.RHOVE,
            .RHOL = &k.RHOLE,
            .RHOL1 = &k.RHOL1E,
            .RHOL2 = &k.RHOL2E,
            .GEN = &k.GENP,
            .trueZ = &k.ZP,
            .trueS = &k.S_INP};
}

relief::TwoLiquids Liquids(const PointVariables& k) {
    return {.LF = k.LFE, .LF1 = k.LF1E, .LF2 = k.LF2E, .BETA = k.BETAE, .RHOL = k.RHOLE, .RHOL1 = k.RHOL1E, .RHOL2 = k.RHOL2E};
}

PointVariables Point1(EQL_PSV_SPECVOLC& m) {
    return {m.P1, m.T1, m.LFE1, m.LF1E1, m.LF2E1, m.VFE1, m.RHOVE1, m.RHOLE1, m.RHOL1E1, m.RHOL2E1, m.BETAE1, m.GENP1, m.ZP1, m.S_INP1};
}
PointVariables Point2(EQL_PSV_SPECVOLC& m) {
    return {m.P2, m.T2, m.LFE2, m.LF1E2, m.LF2E2, m.VFE2, m.RHOVE2, m.RHOLE2, m.RHOL1E2, m.RHOL2E2, m.BETAE2, m.GENP2, m.ZP2, m.S_INP2};
}
PointVariables Point3(EQL_PSV_SPECVOLC& m) {
    return {m.P3, m.T3, m.LFE3, m.LF1E3, m.LF2E3, m.VFE3, m.RHOVE3, m.RHOLE3, m.RHOL1E3, m.RHOL2E3, m.BETAE3, m.GENP3, m.ZP3, m.S_INP3};
}

// The isentropic flash of each point and, with two liquids, its liquid mixed from the two.
void PointFlashes(Walk& w, EQL_PSV_SPECVOLC& m, const relief::FlashChoice& o) {
    const PointVariables k1 = Point1(m), k2 = Point2(m), k3 = Point3(m);
    relief::TieChosenFlash(w, m, State(m, k1), Point1Flashes(m),
                           {.a2 = {.group = 1,
                                   .T = "EQL_Eqn1",
                                   .P = "EQL_Eqn2",
                                   .Z = "EQL_Eqn3",
                                   .VF = "EQL_Eqn4",
                                   .LF = "EQL_Eqn5",
                                   .S = "EQL_Eqn6",
                                   .SL = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn7",
                                   .RHOL = "EQL_Eqn8",
                                   .MWV = nullptr,
                                   .MWL = nullptr},
                            .ea2 = {.group = 9,
                                    .T = "EQL_Eqn9",
                                    .P = "EQL_Eqn10",
                                    .Z = "EQL_Eqn11",
                                    .VF = "EQL_Eqn12",
                                    .LF = "EQL_Eqn13",
                                    .S = "EQL_Eqn14",
                                    .SL = nullptr,
                                    .SV = nullptr,
                                    .RHOV = "EQL_Eqn15",
                                    .RHOL = "EQL_Eqn16",
                                    .MWV = nullptr,
                                    .MWL = nullptr,
                                    .GEN = "EQL_Eqn17"},
                            .a3 = {.group = 18,
                                   .T = "EQL_Eqn18",
                                   .P = "EQL_Eqn19",
                                   .Z = "EQL_Eqn20",
                                   .VF = "EQL_Eqn21",
                                   .LF1 = "EQL_Eqn22",
                                   .LF2 = "EQL_Eqn23",
                                   .S = "EQL_Eqn24",
                                   .SL1 = nullptr,
                                   .SL2 = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn25",
                                   .RHOL1 = "EQL_Eqn26",
                                   .RHOL2 = "EQL_Eqn27",
                                   .MWV = nullptr,
                                   .MWL1 = nullptr,
                                   .MWL2 = nullptr}});
    w.Group(28);
    if (o.ThreePhase())
        relief::MixTwoLiquids(w, Liquids(k1),
                              {.fraction = "EQL_Eqn28",
                               .split = "EQL_Eqn29",
                               .splitSite = 148355288,
                               .density = "EQL_Eqn30",
                               .weight = nullptr,
                               .entropy = nullptr});
    relief::TieChosenFlash(w, m, State(m, k2), Point2Flashes(m),
                           {.a2 = {.group = 29,
                                   .T = "EQL_Eqn31",
                                   .P = "EQL_Eqn32",
                                   .Z = "EQL_Eqn33",
                                   .VF = "EQL_Eqn34",
                                   .LF = "EQL_Eqn35",
                                   .S = "EQL_Eqn36",
                                   .SL = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn37",
                                   .RHOL = "EQL_Eqn38",
                                   .MWV = nullptr,
                                   .MWL = nullptr},
                            .ea2 = {.group = 37,
                                    .T = "EQL_Eqn39",
                                    .P = "EQL_Eqn40",
                                    .Z = "EQL_Eqn41",
                                    .VF = "EQL_Eqn42",
                                    .LF = "EQL_Eqn43",
                                    .S = "EQL_Eqn44",
                                    .SL = nullptr,
                                    .SV = nullptr,
                                    .RHOV = "EQL_Eqn45",
                                    .RHOL = "EQL_Eqn46",
                                    .MWV = nullptr,
                                    .MWL = nullptr,
                                    .GEN = "EQL_Eqn47"},
                            .a3 = {.group = 46,
                                   .T = "EQL_Eqn48",
                                   .P = "EQL_Eqn49",
                                   .Z = "EQL_Eqn50",
                                   .VF = "EQL_Eqn51",
                                   .LF1 = "EQL_Eqn52",
                                   .LF2 = "EQL_Eqn53",
                                   .S = "EQL_Eqn54",
                                   .SL1 = nullptr,
                                   .SL2 = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn55",
                                   .RHOL1 = "EQL_Eqn56",
                                   .RHOL2 = "EQL_Eqn57",
                                   .MWV = nullptr,
                                   .MWL1 = nullptr,
                                   .MWL2 = nullptr}});
    w.Group(56);
    if (o.ThreePhase())
        relief::MixTwoLiquids(w, Liquids(k2),
                              {.fraction = "EQL_Eqn58",
                               .split = "EQL_Eqn59",
                               .splitSite = 148357592,
                               .density = "EQL_Eqn60",
                               .weight = nullptr,
                               .entropy = nullptr});
    relief::TieChosenFlash(w, m, State(m, k3), Point3Flashes(m),
                           {.a2 = {.group = 57,
                                   .T = "EQL_Eqn61",
                                   .P = "EQL_Eqn62",
                                   .Z = "EQL_Eqn63",
                                   .VF = "EQL_Eqn64",
                                   .LF = "EQL_Eqn65",
                                   .S = "EQL_Eqn66",
                                   .SL = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn67",
                                   .RHOL = "EQL_Eqn68",
                                   .MWV = nullptr,
                                   .MWL = nullptr},
                            .ea2 = {.group = 65,
                                    .T = "EQL_Eqn69",
                                    .P = "EQL_Eqn70",
                                    .Z = "EQL_Eqn71",
                                    .VF = "EQL_Eqn72",
                                    .LF = "EQL_Eqn73",
                                    .S = "EQL_Eqn74",
                                    .SL = nullptr,
                                    .SV = nullptr,
                                    .RHOV = "EQL_Eqn75",
                                    .RHOL = "EQL_Eqn76",
                                    .MWV = nullptr,
                                    .MWL = nullptr,
                                    .GEN = "EQL_Eqn77"},
                            .a3 = {.group = 74,
                                   .T = "EQL_Eqn78",
                                   .P = "EQL_Eqn79",
                                   .Z = "EQL_Eqn80",
                                   .VF = "EQL_Eqn81",
                                   .LF1 = "EQL_Eqn82",
                                   .LF2 = "EQL_Eqn83",
                                   .S = "EQL_Eqn84",
                                   .SL1 = nullptr,
                                   .SL2 = nullptr,
                                   .SV = nullptr,
                                   .RHOV = "EQL_Eqn85",
                                   .RHOL1 = "EQL_Eqn86",
                                   .RHOL2 = "EQL_Eqn87",
                                   .MWV = nullptr,
                                   .MWL1 = nullptr,
                                   .MWL2 = nullptr}});
    w.Group(84);
    if (o.ThreePhase())
        relief::MixTwoLiquids(w, Liquids(k3),
                              {.fraction = "EQL_Eqn88",
                               .split = "EQL_Eqn89",
                               .splitSite = 148360024,
                               .density = "EQL_Eqn90",
                               .weight = nullptr,
                               .entropy = nullptr});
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
    w.Call<EQLProc_PCOPY1>(
        "sim_alpha_eqn", 148362200, 1,
        [&](auto& b) {
            b.Argument(m.SIM_ALPHA_X);
            b.Argument(m.SIM_ALPHA);
        },
        0);
    w.Group(101);
    w.Call<EQLProc_PCOPY1>(
        "sim_beta_eqn", 148362328, 1,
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
    w.Group(102);
    relief::FlashPolymerLinks(w, *this, Point1Flashes(*this), {.ZMOM = "EQL_Eqn119", .SFLOW = "EQL_Eqn120", .SMOM = "EQL_Eqn121"},
                              {.ZMOM = "EQL_Eqn128", .SFLOW = "EQL_Eqn129", .SMOM = "EQL_Eqn130"});
    relief::FlashPolymerLinks(w, *this, Point2Flashes(*this), {.ZMOM = "EQL_Eqn122", .SFLOW = "EQL_Eqn123", .SMOM = "EQL_Eqn124"},
                              {.ZMOM = "EQL_Eqn131", .SFLOW = "EQL_Eqn132", .SMOM = "EQL_Eqn133"});
    relief::FlashPolymerLinks(w, *this, Point3Flashes(*this), {.ZMOM = "EQL_Eqn125", .SFLOW = "EQL_Eqn126", .SMOM = "EQL_Eqn127"},
                              {.ZMOM = "EQL_Eqn134", .SFLOW = "EQL_Eqn135", .SMOM = "EQL_Eqn136"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_PSV_SPECVOLC, EQL_GENERICMODEL, "Model PSV_SPECVOLC\tV8.0")
KESTREL_EXPORT_TYPE(PSV_SPECVOLC, EQL_PSV_SPECVOLC)
KESTREL_HOLDERS(EQL_PSV_SPECVOLC)
