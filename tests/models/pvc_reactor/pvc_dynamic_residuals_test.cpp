// The suspension PVC reactor on its dynamic road over VCM, water and PVC (support/pvc_dynamic.h): the
// residuals of each block at a point where every operand has a value of its own, worked by hand, and
// the published correlations at their known points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/pvc_dynamic.h"

namespace pvc_dynamic_residuals_test {

using kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The expected left side minus right side of one equation, written as arithmetic in the order of
// its operands so that a failure can be traced to a term.
struct Expect {
    const char* equation;
    double residual;
    // Picks one member where an equation is repeated under the same name: OutLz_eq with 0 is VCM,
    // with 1 it is W.
    int nth = 0;
};

// Builds a new model from the dynamic road's standard row with these settings, options and
// variable values alike. With no connections given, the feed port stays unconnected, which is
// enough for tests that read no feed terms.
std::unique_ptr<kt::Built> Reactor(const Settings& values, Connections connections = {}) {
    return kt::Build(kt::PvcDynamicRow("at a point", values, std::move(connections)));
}

// The tolerance grows with the expected value: 1e-09 near zero, but about 1e-06 for Vp_eq, whose
// residual is 8000 - 7000 = 1000. The label tells which case failed, as the same equation is
// checked under several.
void ExpectResiduals(kt::Built& b, const std::string& label, const std::vector<Expect>& expected) {
    for (const Expect& e : expected)
        EXPECT_NEAR(b.ResidualOf(e.equation, e.nth), e.residual, 1e-9 * (1.0 + std::fabs(e.residual)))
            << label << " " << e.equation << " #" << e.nth;
}

// The reactor's state: four phases of distinct holdups, compositions and enthalpies (VCM first).
const Settings kState = {{"T", "60"},
                         {"P", "9"},
                         {"HV", "-0.5"},
                         {"HL1", "-0.8"},
                         {"HL2", "-1.9"},
                         {"HLP", "-0.9"},
                         {"M", "20"},
                         {"MV", "2"},
                         {"ML1", "5"},
                         {"ML2", "8"},
                         {"MLP", "4"},
                         {"Y(VCM)", "0.7"},
                         {"X1(VCM)", "0.6"},
                         {"X2(VCM)", "0.02"},
                         {"X2(W)", "0.97"},
                         {"X2(PVC)", "0.01"},
                         {"XP(VCM)", "0.3"},
                         {"XP(W)", "0.05"},
                         {"XP(PVC)", "0.65"},
                         {"X1(W)", "0.3"},
                         {"X1(PVC)", "0.1"},
                         {"V", "30"},
                         {"VSLURRY", "25"},
                         {"VV", "4"},
                         {"VL1", "6"},
                         {"VL2", "10"},
                         {"VP", "7"},
                         {"RATES(VCM)", "-0.4"},
                         {"MWC(VCM)", "62.5"},
                         {"MWC(PVC)", "100"},
                         {"OUT_V.T", "55"},
                         {"OUT_V.Z(VCM)", "0.65"},
                         {"OUT_V.H", "-0.4"},
                         {"OUT_V.F", "1.5"},
                         {"OUT_V.P", "8"},
                         {"OUT_L.F", "2.5"},
                         {"OUT_L.Z(VCM)", "0.2"},
                         {"OUT_L.Z(W)", "0.7"},
                         {"OUT_L.Z(PVC)", "0.1"},
                         {"OUT_L.H", "-1.2"},
                         {"IN_F(S1).F", "3"},
                         {"IN_F(S1).Z(VCM)", "0.9"},
                         {"IN_F(S1).H", "-1.1"},
                         {"IN_F(S2).F", "1.2"},
                         {"IN_F(S2).Z(VCM)", "0.1"},
                         {"IN_F(S2).H", "-0.6"},
                         {"Q", "0.3"},
                         {"MMC(VCM)", "40"},
                         {"MMC(W)", "50"},
                         {"MMC(PVC)", "15"}};
// Needed wherever a checked balance sums over the feeds S1 and S2, whose flows, compositions and
// enthalpies are set in kState.
const Connections kFeeds = {{"IN_F", {"S1", "S2"}}};

// The point is deliberately inconsistent, so most residuals are far from zero and an equation that
// read a wrong operand or sign would give another number. A first list holds under each option;
// each case adds the equations its own options bring in.
TEST(PvcDynamicResiduals, ChargeBalancesVolumesAndVent) {
    // Settings given later win over earlier ones, which is how the cases below replace PDROPR.
    const Settings point =
        With(kState,
             {{"SC_MC(VCM)", "2"}, {"MC(VCM)", "7"},    {"$MC(VCM)", "0.3"},  {"LF", "0.6"},     {"LF1", "0.25"},     {"LF2", "0.3"},
              {"BETA", "0.4"},     {"RHOV", "0.6"},     {"VF", "0.11"},       {"RHOLP", "0.5"},  {"RHOL1", "0.9"},    {"RHOL2", "0.7"},
              {"LFP", "0.2"},      {"MCM(VCM)", "2.9"}, {"XMM(VCM)", "0.5"},  {"MWL1", "40"},    {"MCA(VCM)", "0.1"}, {"MCP(VCM)", "1.1"},
              {"XMP(VCM)", "0.2"}, {"MWP", "50"},       {"XMA(VCM)", "0.05"}, {"MWL2", "19"},    {"CV", "0.7"},       {"MM", "100"},
              {"ZM(VCM)", "0.5"},  {"ZM(W)", "0.3"},    {"ZM(PVC)", "0.1"},   {"PDROPR", "0.3"}, {"PDROP", "0.2"}});
    // M is 20 although the phases add up to 19, so the two can be told apart: lf1_eq and vf_eq
    // work with 20 - 4 = 16, OutLz_eq and lfp_eq with 5 + 8 + 4 = 17. The VCM balances are divided
    // by their scale 2: D_MC_eq gives 0.15 - 0.435 = -0.285.
    const std::vector<Expect> common = {{"OutVT_eq", 55 - 60.0},
                                        {"EQL_Eqn169", 0.65 - 0.7},
                                        {"EQL_Eqn170", -0.4 + 0.5},
                                        {"EQL_Eqn171", -1.0 + 0.5},
                                        {"D_MC_eq", 0.3 / 2 - ((3 * 0.9 + 1.2 * 0.1) - 1.5 * 0.7 - 2.5 * 0.2 - 0.4) / 2},
                                        {"Mc_eq", 7.0 / 2 - (2 * 0.7 + 5 * 0.6 + (8 * 0.02 + 4 * 0.3)) / 2},
                                        {"MTot_eq", 20 - 19.0},
                                        {"lf_eq", 0.6 - 0.55},
                                        {"Beta_pr[1]", 0.4 - 0.25 / 0.6},
                                        {"V_eq", 30 - 29.0},
                                        {"Vv_eq", 2 - 4 * 0.6},
                                        {"vf_eq", 2 - 16 * 0.11},
                                        {"Vslurry_eq", 25 - 23.0},
                                        {"Vp_eq", 1000.0 * 4 / 0.5 - 1000.0 * 7},
                                        {"Vl1_eq", 5 - 6 * 0.9},
                                        {"Vl2_eq", 8 - 10 * 0.7},
                                        {"lf1_eq", 5 - 16 * 0.25},
                                        {"lfp_eq", 4 - 17 * 0.2},
                                        {"Mcm_eq", 2.9 - 5 * 0.6},
                                        {"xmm_eq", 0.5 * 40 - 0.6 * 62.5},
                                        {"OutLz_eq", 0.2 * 17 - (5 * 0.6 + 8 * 0.02 + 4 * 0.3)},
                                        {"OutLz_eq", 0.7 * 17 - (5 * 0.3 + 8 * 0.97 + 4 * 0.05), 1},
                                        {"OutLh_eq", -1.2 * 17 - (5 * -0.8 + 8 * -1.9 + 4 * -0.9)},
                                        {"Mca_eq", 0.1 - 8 * 0.02},
                                        {"Mcp_eq", 1.1 - 4 * 0.3},
                                        {"xmp_eq", 0.2 * 50 - 0.3 * 62.5},
                                        {"xma_eq", 0.05 * 19 - 0.02 * 62.5}};
    // The values are laid over the common point, and the expected residuals are checked on top of
    // the common list.
    struct Case {
        const char* label;
        Settings values;
        std::vector<Expect> expected;
    };
    // By holdups the charge total 100 is compared with 40 + 50 + 15 = 105; by composition the
    // fractions 0.5 + 0.3 + 0.1 must reach 1. The two-way valve takes the pressure difference
    // directly, 1.5 - 0.7 (1) = 0.8, while the one-way valve goes through PDROPR and its limited
    // value PDROP, 1.5 - 0.7 (0.2) = 1.36.
    const Case cases[] = {
        {"charge by holdups, a valve two ways", {}, {{"EQL_Eqn166", 100 - 105.0}, {"EQL_Eqn190", 1.5 - 0.7 * (9 - 8.0)}}},
        {"charge by composition, a valve one way",
         {{"CHARGESPEC", "Composition"}, {"REVERSE_VENT", "No"}},
         {{"EQL_Eqn167", -1.0 + 0.9}, {"EQL_Eqn191", 0.3 + (8 - 9.0)}, {"EQL_Eqn192[1]", 0.2 - 0.3}, {"EQL_Eqn193", 1.5 - 0.7 * 0.2}}},
        // The drop held at 10 bar above, at 0 below.
        {"a drop above the valve's range", {{"REVERSE_VENT", "No"}, {"PDROPR", "12"}}, {{"EQL_Eqn192[1]", 0.2 - 10.0}}},
        {"a drop below the valve's range", {{"REVERSE_VENT", "No"}, {"PDROPR", "-3"}}, {{"EQL_Eqn192[1]", 0.2}}},
        {"no valve", {{"VENT_VALVE", "No"}}, {{"EQL_Eqn194", 8 - 9.0}}},
    };
    for (const Case& c : cases) {
        // Options are settings of the row, so each case needs a model of its own; the choice of
        // equations cannot be carried over from the case before.
        auto b = Reactor(With(point, c.values), kFeeds);
        ExpectResiduals(*b, c.label, common);
        ExpectResiduals(*b, c.label, c.expected);
    }
}

// The liquid molar enthalpy of the stand-in law at T of a liquid of (0.4, 0.45, 0.15): sum_k x_k
// (1e-4 (1 + 0.1 k) (T - 25) - 0.03 (1 + 0.1 k)).
double JacketWaterEnthalpy(double t) {
    // These fractions must stay equal to OUT_J.Z in kJacketPorts. The weighted factor is 0.4 +
    // 0.45 (1.1) + 0.15 (1.2) = 1.075, so the result is -0.0295 (1.075) = -0.0317 at 30 C and
    // -0.0305 (1.075) = -0.0328 at 20 C.
    const double x[] = {0.4, 0.45, 0.15};
    double h = 0.0;
    for (int k = 0; k < 3; ++k) h += x[k] * (1e-4 * (1 + 0.1 * k) * (t - 25) - 0.03 * (1 + 0.1 * k));
    return h;
}

// The jacket's water: at its outlet 30 C, 3 bar, (0.4, 0.45, 0.15), 200 kmol/hr at -2.7 GJ/kmol; at its
// inlet 190 kmol/hr at -2.8 and 3.5 bar.
const Settings kJacketPorts = {{"OUT_J.T", "30"},        {"OUT_J.P", "3"},   {"OUT_J.Z(VCM)", "0.4"}, {"OUT_J.Z(W)", "0.45"},
                               {"OUT_J.Z(PVC)", "0.15"}, {"OUT_J.F", "200"}, {"OUT_J.H", "-2.7"},     {"IN_J.F", "190"},
                               {"IN_J.H", "-2.8"},       {"IN_J.P", "3.5"},  {"T_J", "58"},           {"Q_J", "0.05"}};

// The heat transfer option swaps the equations that fix the duty and the jacket, while the
// reactor's own energy balance stays. The test therefore checks the balance next to the equations
// of each model, with T_J at 58 C and the outlet water at 30 C so that the two cannot be confused.
TEST(PvcDynamicResiduals, EnergyUnderEachHeatTransferModel) {
    const Settings point = With(With(kState, kJacketPorts), {{"$E", "0.2"},
                                                             {"E", "-30"},
                                                             {"QMAX", "-2"},
                                                             {"FMIN", "900"},
                                                             {"MW_WATER", "18"},
                                                             {"EPS", "0.5"},
                                                             {"TCOLD", "20"},
                                                             {"TAPPROACH", "5"},
                                                             {"FIMP", "0.4"},
                                                             {"AIMP", "0.6"},
                                                             {"BIMP", "0.3"},
                                                             {"DBFIMP(Paddle)", "0.36"},
                                                             {"DBAIMP(Paddle)", "0.71"},
                                                             {"DBBIMP(Paddle)", "0.29"},
                                                             {"U_J", "0.4"},
                                                             {"AMAX_J", "50"},
                                                             {"KW_TO_GJ_HR", "0.0036"},
                                                             {"Q_B", "-0.2"},
                                                             {"U_B", "0.3"},
                                                             {"A_B", "4"},
                                                             {"T_B", "40"}});
    // The feeds' enthalpy 3 (-1.1) + 1.2 (-0.6), the outlets' 2.5 (-1.2) and 1.5 (-0.5).
    const std::vector<Expect> balance = {{"D_E_eq", 0.2 + (2.5 * -1.2 + (1.5 * -0.5 - (0.3 + (3 * -1.1 + 1.2 * -0.6))))},
                                         {"E_eq", -30 + (0.0001 * (9 * 30.0) - (2 * -0.5 + 5 * -0.8 + (8 * -1.9 + 4 * -0.9)))}};
    // The heat transfer option has to come first in values, because the loop below reads the first
    // entry to decide whether the balance is checked.
    struct Case {
        const char* label;
        Settings values;
        std::vector<Expect> expected;
    };
    // For the least cooling flow the 900 kg/hr are 50 kmol/hr, and EPS keeps the divisor off zero:
    // -2 / 50.5 + 0.1, about 0.060. The outlet water is held at 20 + 5 = 25 C, and the inlet
    // enthalpy is taken at TCOLD. With a calculated coefficient the duty is 20 (0.0036) 25 / 30
    // (-30) = -1.8, so the residual is 1.85.
    const Case cases[] = {
        {"constant temperature", {{"HEATTRANSFERMODEL", "Constant T"}}, {{"EQL_Eqn199", 58 - 60.0}}},
        {"duty only", {{"HEATTRANSFERMODEL", "Duty Only"}}, {{"EQL_Eqn202", 58 - 60.0}}},
        {"least cooling flow",
         {{"HEATTRANSFERMODEL", "Calc Fmin"}},
         {{"EQL_Eqn203", -2 / (900 / 18.0 + 0.5) + (-2.7 + 2.8)},
          {"EQL_Eqn204", 30 - 25.0},
          {"EQL_Eqn205", -1.0 + 3},
          {"EQL_Eqn206", -1.0 + 0.4},
          {"EQL_Eqn206", -1.0 + 0.15, 2},
          {"EQL_Eqn207[1]", -2.7 - JacketWaterEnthalpy(30)},
          {"EQL_Eqn208[1]", -2.8 - JacketWaterEnthalpy(20)}}},
        // The jacket's duty over the wetted area 50 (25 / 30) on the outlet's 30 C against 60 C.
        {"calculated coefficient, a paddle, baffles",
         {{"HEATTRANSFERMODEL", "Calc U"}, {"IMPELLERTYPE", "Paddle"}, {"BAFFLES", "Yes"}},
         {{"EQL_Eqn209", 0.4 - 0.36},
          {"EQL_Eqn210", 0.6 - 0.71},
          {"EQL_Eqn211", 0.3 - 0.29},
          {"EQL_Eqn212", 0.05 - (0.4 * 50 * (0.0036 * 25) / 30 * (30 - 60.0))},
          {"EQL_Eqn213", -0.2 - 0.3 * 4 * (40 - 60.0)},
          {"EQL_Eqn214", 0.3 - (0.05 - 0.2)}}},
        {"calculated coefficient, no baffles", {{"HEATTRANSFERMODEL", "Calc U"}}, {{"EQL_Eqn215", 0.3 - 0.05}}},
    };
    for (const Case& c : cases) {
        auto b = Reactor(With(point, c.values), kFeeds);
        // The balance is left out for the constant temperature case. Reading the first entry
        // without a check relies on each case here having at least one setting.
        if (c.values[0].second != std::string("Constant T")) ExpectResiduals(*b, c.label, balance);
        ExpectResiduals(*b, c.label, c.expected);
    }
}

// Laid into the points of the coefficient tests, whose equations belong to this heat transfer
// option.
const Settings kCalculated = {{"HEATTRANSFERMODEL", "Calc U"}};

// The slurry: aqueous phase (0.02, 0.97, 0.01) at 60 C, polymer volume fraction VP / VSLURRY = 0.28.
TEST(PvcDynamicResiduals, ReactorSideCoefficient) {
    // Values that depend on each other in the model are set independently here: PHI is 0.3 while
    // VP / VSLURRY is 0.28, and DENS_MIX is 1100 while MSLURRY / VSLURRY is 1040. Each equation
    // must then read the variable itself and not something recomputed.
    const Settings point = With(
        With(kState, kCalculated),
        {{"U_J", "0.4"},       {"H_R", "2"},         {"H_J", "4"},         {"L_J", "0.01"},   {"K_J", "16"},     {"L_PVC", "0.001"},
         {"K_PVC", "0.2"},     {"H_FJ", "5"},        {"NU_R", "500"},      {"FIMP", "0.4"},   {"RE_R", "10000"}, {"AIMP", "0.6"},
         {"PR_R", "5"},        {"BIMP", "0.3"},      {"K_MIX", "0.5"},     {"D", "3"},        {"DIMP", "1.2"},   {"RPM", "120"},
         {"DENS_MIX", "1100"}, {"VIS_MIX", "3"},     {"MSLURRY", "26000"}, {"MWMIX", "1500"}, {"MWL1", "40"},    {"MWL2", "19"},
         {"MWP", "50"},        {"VIS_WATER", "0.4"}, {"PHI", "0.3"},       {"CP_MIX", "150"}, {"ZMOMC", "1"},    {"SFLOWC(SEGVCM)", "2"},
         {"SMOMC", "3"},       {"K_W", "0.6"}});
    // The stand-in laws at 60 C over (0.02, 0.97, 0.01): viscosity 0.5 (1 + 0.2 k) exp(-0.35) cP,
    // conductivity 0.6 (1.07) / (1 + 0.5 k) W/m/K; the slurry outlet's heat capacity
    // (0.2 100 + 0.7 110 + 0.1 120) raised by 0.001 SMOM / SFLOW.
    const double viscosity = 0.5 * std::exp(-0.35) * (0.02 + 0.97 * 1.2 + 0.01 * 1.4);
    // The temperature factor is 1 + 0.002 (60 - 25) = 1.07, and the sum over the aqueous phase
    // gives about 0.431 W/m/K.
    const double conductivity = 0.6 * 1.07 * (0.02 + 0.97 / 1.5 + 0.01 / 2);
    auto b = Reactor(point, kFeeds);
    // The resistances in EQL_Eqn216 add up to 0.5 + 0.25 + 0.625 + 5 + 0.2 = 6.575, so U is about
    // 0.152 against the 0.4 set. Several equations are scaled, and the expected values must carry
    // the same factor: EQL_Eqn219 compares Reynolds numbers in millions, 0.01 against 1.056, and
    // EQL_Eqn222 is divided by the slurry mass, 1 - 552 / 26000.
    ExpectResiduals(*b, "calculated coefficient",
                    {{"EQL_Eqn216", 0.4 - 1.0 / ((1 / 2.0 + 1 / 4.0) + ((1000.0 * 0.01 / 16 + 1000.0 * 0.001 / 0.2) + 1 / 5.0))},
                     {"EQL_Eqn217", 0.0001 * (500 - 0.4 * std::pow(10000.0, 0.6) * std::pow(5.0, 0.3))},
                     {"EQL_Eqn218", 2 - 0.001 * (500 * 0.5) / 3},
                     {"EQL_Eqn219", 1e-06 * 10000 - 1.44 * (120 / 60.0) * 1100 / 0.003 * 1e-06},
                     {"EQL_Eqn220", 1.1 - 26.0 / 25},
                     {"EQL_Eqn221", 1500 - 26000 / 17.0},
                     {"EQL_Eqn222", 1 - (5 * 40 + 8 * 19 + 4 * 50) / 26000.0},
                     {"EQL_Eqn223[1]", 0.4 - viscosity},
                     {"EQL_Eqn224", 3 - 0.4 * (1 + 2.5 * 0.3 + 7.54 * 0.09)},
                     {"EQL_Eqn225", 0.3 - 7 / 25.0},
                     {"EQL_Eqn226", 5 - 150 / 1500.0 * 3 / 0.5},
                     {"EQL_Eqn227[1]", 150 - (0.2 * 100 + 0.7 * 110 + 0.1 * 120) * (1 + 0.001 * 3 / 2)},
                     {"EQL_Eqn228", 0.5 - 0.6 * (1.2 + 0.2 - 2 * 0.3 * 0.4) / (1.2 + 0.2 + 0.3 * 0.4)},
                     {"EQL_Eqn229", -0.164 + 0.2},
                     {"EQL_Eqn230[1]", 0.6 - conductivity}});
}

// Maxwell's dispersion: no polymer leaves the water's conductivity, a slurry of polymer alone the
// polymer's; the viscosity of a slurry of polymer alone is 11.04 times the water's.
TEST(PvcDynamicResiduals, SlurryPropertiesAtTheEndsOfThePolymerFraction) {
    // Each row is the polymer fraction, the expected mixture conductivity and the expected
    // viscosity. The factor 11.04 is 1 + 2.5 + 7.54, the polynomial at fraction 1.
    const double cases[][3] = {{0.0, 0.6, 0.4}, {1.0, 0.2, 0.4 * 11.04}};
    for (const auto& [phi, conductivity, viscosity] : cases) {
        // Only the operands of the two equations are set, and no feeds are connected, as neither
        // equation reads anything else.
        auto b = Reactor(With(kCalculated, {{"PHI", kt::Num(phi)},
                                            {"K_W", "0.6"},
                                            {"K_PVC", "0.2"},
                                            {"K_MIX", kt::Num(conductivity)},
                                            {"VIS_WATER", "0.4"},
                                            {"VIS_MIX", kt::Num(viscosity)}}));
        // At fraction 1 the formula is 0.6 (1.4 - 0.8) / (1.4 + 0.4) = 0.2, the polymer's value;
        // at 0 the numerator and denominator are both 1.4 and cancel.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn228"), 0.0, 1e-12) << phi;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn224"), 0.0, 1e-12) << phi;
    }
}

// The jacket's flow, heat transfer and water properties are checked first at one point, then the
// energy equations of the dynamic and the instantaneous jacket, and last the limits of the
// Reynolds number used for the blend.
TEST(PvcDynamicResiduals, JacketSideAndHoldup) {
    // PI is set to 3, so the flow area 0.25 (3) 0.0049 in EQL_Eqn234 comes out right only if the
    // equation reads the variable. RE_ is 4000 and RE_J 5000 for the same reason: the blend must
    // use the first, the correlations the second.
    const Settings point = With(With(kJacketPorts, kCalculated),
                                {{"VIS_J", "0.8"},   {"KW_J", "0.6"},   {"DEQ_J", "0.07"}, {"DPIPE_J", "0.1"}, {"VEL_J", "3000"},
                                 {"MW_WATER", "18"}, {"DENS_J", "990"}, {"NJACKETS", "2"}, {"PI", "3"},        {"CP_J", "75"},
                                 {"RE_J", "5000"},   {"PR_J", "4"},     {"GZ_J", "20"},    {"LPIPE_J", "50"},  {"NUL_J", "5"},
                                 {"NUT_J", "40"},    {"NU_J", "20"},    {"AV", "0.3"},     {"RE_", "4000"},    {"RE_MIN", "2100"},
                                 {"RE_MAX", "9000"}, {"H_J", "0.2"},    {"$E_J", "0.5"},   {"E_J", "-1000"},   {"VOL_J", "2"}});
    // The stand-in laws at 30 C over (0.4, 0.45, 0.15): viscosity 0.5 (1 + 0.2 k) exp(-0.05), conductivity
    // 0.6 (1.01) / (1 + 0.5 k), mass density 24.75 kg/kmol / 0.0275 m3/kmol, heat capacity 100 (1 + 0.1 k).
    const double viscosity = 0.5 * std::exp(-0.05) * (0.4 + 0.45 * 1.2 + 0.15 * 1.4);
    const double conductivity = 0.6 * 1.01 * (0.4 + 0.45 / 1.5 + 0.15 / 2);
    // The blend is 0.7 (5) + 0.3 (40) = 15.5, leaving 4.5. EQL_Eqn243 compares RE_ with RE_J,
    // since 5000 lies inside 2100 to 9000 and is not cut. The heat capacity of 107.5 is 100 times
    // the same 1.075 that weights the enthalpy.
    const std::vector<Expect> sides = {{"EQL_Eqn231[1]", 0.8 - viscosity},
                                       {"EQL_Eqn232[1]", 0.6 - conductivity},
                                       {"EQL_Eqn233", 0.07 - 0.1 / std::sqrt(2.0)},
                                       {"EQL_Eqn234", 0.001 * 3000 - (0.001 * (200 * 18) / 990 / 2) / (0.25 * (3 * 0.0049))},
                                       {"EQL_Eqn235[1]", 990 - 24.75 / 0.0275},
                                       {"EQL_Eqn236[1]", 75 - 107.5},
                                       {"EQL_Eqn237", 1e-06 * 5000 - (0.07 * 3000 / 3600 * 990) / (0.001 * 0.8) * 1e-06},
                                       {"EQL_Eqn238", 4 - 75 / 18.0 * 0.8 / 0.6},
                                       {"EQL_Eqn239", 0.001 * 20 - 0.001 * (5000 * 4 * 0.07) / 50},
                                       {"EQL_Eqn240", 5 - (3.66 + 0.085 * 20 / (1 + 0.047 * std::pow(20.0, 2.0 / 3)))},
                                       {"EQL_Eqn241", 0.001 * (40 - 0.023 * std::pow(5000.0, 0.8) * std::cbrt(4.0))},
                                       {"EQL_Eqn242", 20 - (0.7 * 5 + 0.3 * 40)},
                                       {"EQL_Eqn243[1]", 4000 - 5000.0},
                                       {"EQL_Eqn244", 0.3 - 0.5 * (1 - std::cos(1900 / 2100.0))},
                                       {"EQL_Eqn245", 0.2 - 0.001 * (20 * 0.6) / 0.07},
                                       {"EQL_Eqn246", 58 - 30.0},
                                       {"EQL_Eqn250[1]", -2.7 - JacketWaterEnthalpy(30)},
                                       {"EQL_Eqn251", 200 - 190.0},
                                       {"EQL_Eqn252", -1.0 + 0.45, 1},
                                       {"EQL_Eqn253", 3 - 3.5}};
    // In the two jacket cases the water's net enthalpy flow is -540 + 532 = -8. The instantaneous
    // jacket balances it with the duty alone, leaving -7.95; the dynamic one adds $E_J and gives
    // -7.45. Its holdup is 2 (990) / 18 = 110 kmol, or -297 GJ, against the -1000 set.
    struct Case {
        const char* label;
        Settings values;
        std::vector<Expect> expected;
    };
    // The water's enthalpy flows 200 (-2.7) out and 190 (-2.8) in, and the duty 0.05.
    const Case cases[] = {
        {"dynamic jacket",
         {{"JACKETMODEL", "Dynamic"}},
         {{"EQL_Eqn247", 0.5 + (0.05 + (200 * -2.7 - 190 * -2.8))}, {"EQL_Eqn248", -1000 - 2 * 990 / 18.0 * -2.7}}},
        {"instantaneous jacket", {}, {{"EQL_Eqn249", 0.05 + (200 * -2.7 - 190 * -2.8)}}},
        // RE_ held at the range's ends.
        {"laminar", {{"RE_J", "1500"}}, {{"EQL_Eqn243[1]", 4000 - 2100.0}}},
        {"turbulent", {{"RE_J", "12000"}}, {{"EQL_Eqn243[1]", 4000 - 9000.0}}},
    };
    for (const Case& c : cases) {
        auto b = Reactor(With(point, c.values));
        // The shared list assumes RE_J = 5000, so it is skipped for the cases that change it:
        // EQL_Eqn237, EQL_Eqn239, EQL_Eqn241 and EQL_Eqn243 would then have other residuals. The
        // test for an empty list must come first, as the default case has no first entry to read.
        if (c.values.empty() || c.values[0].first == std::string("JACKETMODEL")) ExpectResiduals(*b, c.label, sides);
        ExpectResiduals(*b, c.label, c.expected);
    }
}

// The laminar Nusselt number 3.66 at Gz 0; the blend's weight 0.5 at Re_min (1 + pi/2), 0 at Re_min
// and 1 at Re_min (1 + pi), with the blend then the laminar or the turbulent number alone.
TEST(PvcDynamicResiduals, JacketNusseltNumbersAtTheirKnownPoints) {
    // The standard constant is enough here: the equations under test see pi only through the value
    // put into RE_.
    const double pi = std::numbers::pi;
    struct Case {
        double gz, nul, re, av, nu;
    };
    // The first row puts the cosine's argument at pi / 2, where the weight is 0.5 and the blend
    // 1.83 + 20 = 21.83. The other two put it at 0 and at pi, the ends of the range, where one of
    // the two Nusselt numbers drops out.
    const Case cases[] = {{0.0, 3.66, 2100 * (1 + pi / 2), 0.5, 0.5 * 3.66 + 0.5 * 40},
                          {0.0, 3.66, 2100.0, 0.0, 3.66},
                          {0.0, 3.66, 2100 * (1 + pi), 1.0, 40}};
    for (const Case& c : cases) {
        // Settings are text, so the computed doubles go through kt::Num; the 1e-12 tolerance below
        // leaves room for no more than rounding in that conversion.
        auto b = Reactor(With(kCalculated, {{"GZ_J", kt::Num(c.gz)},
                                            {"NUL_J", kt::Num(c.nul)},
                                            {"RE_", kt::Num(c.re)},
                                            {"RE_MIN", "2100"},
                                            {"AV", kt::Num(c.av)},
                                            {"NUT_J", "40"},
                                            {"NU_J", kt::Num(c.nu)}}));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn240"), 0.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn244"), 0.0, 1e-12) << c.re;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn242"), 0.0, 1e-12) << c.re;
    }
}

// The polymer: the attributes ZMOM, SMOM and LCB, the segment attribute SFLOW of SEGVCM, the polymer
// PVC with 15 kg in the reactor. Monomer-phase liquid of 6 m3, polymer phase of 7 m3.
const Settings kPolymer = {{"$MSC(ZMOM)", "0.2"},
                           {"RSC(ZMOM)", "0.5"},
                           {"MSC(ZMOM)", "3"},
                           {"OUT_L.POLSCALAR(ZMOM)", "0.01"},
                           {"OUT_L.POLSCALAR(SMOM)", "0.02"},
                           {"OUT_L.POLSCALAR(LCB)", "0.03"},
                           {"$MSG(SEGVCM,SFLOW)", "0.1"},
                           {"RSG(SEGVCM,SFLOW)", "0.4"},
                           {"MSG(SEGVCM,SFLOW)", "2"},
                           {"OUT_L.POLSEG(SEGVCM,SFLOW)", "0.1"},
                           {"RATEQOB(VCM)", "0.1"},
                           {"$MASS_POL_MON", "0.9"},
                           {"$MASS_POL_POL", "1.3"}};

// The balances of the attributes do not depend on where the rates come from, so they are checked
// under both forms. The cases then follow the rates from their source in each phase to the totals,
// weighted by the volumes 6 and 7 of the two reacting phases.
TEST(PvcDynamicResiduals, AttributeBalancesAndRatesOfEachForm) {
    const Settings point = With(kState, kPolymer);
    // The holdup equations multiply the outlet's value by the PVC mass from kState plus a small
    // constant: 3 - 0.01 (15.00001), about 2.85. The derivative equations are scaled by 0.001 on
    // both sides.
    const std::vector<Expect> balances = {{"D_MSc_eq", 0.001 * 0.2 - 0.001 * 0.5},
                                          {"PolScalar_eq", 3 - 0.01 * (1e-05 + 15)},
                                          {"D_MSg_eq", 0.001 * 0.1 - 0.001 * 0.4},
                                          {"PolSeg_eq", 2 - 0.1 * (1e-05 + 15)}};
    // The stand-in rates at 60 C and 9 bar: r = 0.001 (1.6) (1.009); the mass rate of component k is
    // r (k + 1) x_k, the rate of the attribute element i -r (i + 1) a_i.
    const double r = 0.001 * 1.6 * 1.009;
    // Both forms share the state and the polymer values; values holds the rates of the form under
    // test, which differ between the phases so that a swap would show.
    struct Case {
        const char* label;
        Settings values;
        std::vector<Expect> expected;
    };
    // In the bracketed names the first number is the kind of output, 1 for component rates, 2 for
    // attributes and 3 for segment attributes, and the second is the element. The procedure gives
    // mass rates, so EQL_Eqn260 divides by 62.5: 33 / 62.5 + 0.1 = 0.628. The holders give molar
    // rates, so EQL_Eqn265 does not divide, and EQL_Eqn268 instead turns the PVC mass rate into
    // moles by 100.
    const Case cases[] = {
        {"by procedure",
         {{"POLMETHOD", "Procedure"},
          {"RIM(VCM)", "2"},
          {"RIP(VCM)", "3"},
          {"RIM(W)", "0.5"},
          {"RIP(W)", "0.7"},
          {"RSCM(ZMOM)", "0.02"},
          {"RSCP(ZMOM)", "0.03"},
          {"RSCM(SMOM)", "0.04"},
          {"RSGM(SEGVCM,SFLOW)", "0.01"},
          {"RSGP(SEGVCM,SFLOW)", "0.04"},
          {"RIM(PVC)", "0.2"},
          {"RIP(PVC)", "0.25"}},
         {{"EQL_Eqn258[1_1]", 2 - r * 0.6},
          {"EQL_Eqn258[1_2]", 0.5 - r * 2 * 0.3},
          {"EQL_Eqn258[2_1]", 0.02 + r * 0.01},
          {"EQL_Eqn258[2_2]", 0.04 + r * 2 * 0.02},
          {"EQL_Eqn258[3_1]", 0.01 + r * 0.1},
          {"EQL_Eqn259[1_1]", 3 - r * 0.3},
          {"EQL_Eqn259[1_2]", 0.7 - r * 2 * 0.05},
          {"EQL_Eqn259[2_1]", 0.03 + r * 0.01},
          {"EQL_Eqn259[3_1]", 0.04 + r * 0.1},
          {"EQL_Eqn260", -0.4 - ((2 * 6 + 3 * 7) / 62.5 + 0.1)},
          {"EQL_Eqn261", 0.5 - (0.02 * 6 + 0.03 * 7)},
          {"EQL_Eqn262", 0.4 - (0.01 * 6 + 0.04 * 7)},
          {"EQL_Eqn263", 0.9 - 0.2 * 6},
          {"EQL_Eqn264", 1.3 - 0.25 * 7}}},
        {"by the kinetics holders",
         {{"FR_M(1).RATES(VCM)", "0.05"},
          {"FR_P(1).RATES(VCM)", "0.02"},
          {"FR_M(1).RSCALAR(ZMOM)", "0.01"},
          {"FR_P(1).RSCALAR(ZMOM)", "0.02"},
          {"FR_M(1).RSEG(SEGVCM,SFLOW)", "0.03"},
          {"FR_P(1).RSEG(SEGVCM,SFLOW)", "0.05"},
          {"FR_M(1).RATES(PVC)", "0.001"},
          {"FR_P(1).RATES(PVC)", "0.0015"}},
         {{"EQL_Eqn265", -0.4 - (0.05 * 6 + 0.02 * 7 + 0.1)},
          {"EQL_Eqn266", 0.5 - (0.01 * 6 + 0.02 * 7)},
          {"EQL_Eqn267", 0.4 - (0.03 * 6 + 0.05 * 7)},
          {"EQL_Eqn268", 0.9 / 100 - 0.001 * 6},
          {"EQL_Eqn269", 1.3 / 100 - 0.0015 * 7}}},
    };
    for (const Case& c : cases) {
        auto b = Reactor(With(point, c.values), kFeeds);
        ExpectResiduals(*b, c.label, balances);
        ExpectResiduals(*b, c.label, c.expected);
    }
}

// The free-radical weight distribution w(r) = (t + b) (t + (b / 2) (t + b) (r - 1)) r exp(-(t + b) r),
// with one more factor r under GPC, of the monomer phase (t 0.02, b 0.01, share 0.4) and of the
// polymer phase (t 0.03, b 0.005, share 0.6).
double Weight(double t, double b, double r, bool gpc) {
    // At r = 46 with t 0.02 and b 0.01 the bracket is 0.02 + 0.00015 (45) = 0.02675 and the result
    // about 0.00929; with the extra factor r it is 46 times that, about 0.427. The expected
    // residuals multiply it by the phase's share.
    return (t + b) * (t + 0.5 * b * (t + b) * (r - 1)) * r * (gpc ? r : 1.0) * std::exp(-(t + b) * r);
}

// The chain from the phases' instantaneous distributions to the accumulated one is checked at a
// single chain length, together with the share that weights the two phases and the conversion.
TEST(PvcDynamicResiduals, DistributionAndConversion) {
    const Settings point =
        With(kState, {{"DISTRIBUTION", "On"},   {"NPOINTS", "3"},          {"OUT_L.RSET", "{7,46}"}, {"$MASS_POL_MON", "0.9"},
                      {"$MASS_POL_POL", "1.3"}, {"INSTMONFRAC", "0.4"},    {"OUT_L.W(46)", "0.3"},   {"W(46)", "0.2"},
                      {"FR_M(1).TAU", "0.02"},  {"FR_M(1).BETA", "0.01"},  {"FR_P(1).TAU", "0.03"},  {"FR_P(1).BETA", "0.005"},
                      {"WINST_M(46)", "0.001"}, {"WINST_P(46)", "0.0005"}, {"WC_INST(46)", "0.002"}, {"$WM(46)", "0.01"},
                      {"RATES(PVC)", "0.3"},    {"WM(46)", "0.5"},         {"MC(PVC)", "4"},         {"CONVERSION", "30"}});
    // RSET is {46, 2154, 100000}: the equations of 46 come first.
    const std::vector<Expect> common = {{"EQL_Eqn270", 0.4 - 0.9 / 2.2},           {"EQL_Eqn271", 0.3 - 0.2},
                                        {"EQL_Eqn276", 1000.0 * (0.002 - 0.0015)}, {"EQL_Eqn277", 1000.0 * (0.01 - 0.002 * 0.3)},
                                        {"EQL_Eqn278", 1000.0 * (0.5 - 0.2 * 4)},  {"cnvrsn_eq", 30 * (15 + 40.0) - 100 * 15}};
    // The option changes both the formula and the equation names: 272 and 273 with GPC, 274 and
    // 275 without. The common equations do not depend on it and are checked both times.
    for (const bool gpc : {true, false}) {
        auto b = Reactor(With(point, {{"GPC", gpc ? "On" : "Off"}}), kFeeds);
        ExpectResiduals(*b, gpc ? "GPC" : "no GPC", common);
        // The polymer phase's share is 1 - INSTMONFRAC = 0.6. The factor 10000 is the equations'
        // own scale and must stay in the expected values.
        ExpectResiduals(*b, gpc ? "GPC" : "no GPC",
                        {{gpc ? "EQL_Eqn272" : "EQL_Eqn274", 10000.0 * (0.001 - 0.4 * Weight(0.02, 0.01, 46, gpc))},
                         {gpc ? "EQL_Eqn273" : "EQL_Eqn275", 10000.0 * (0.0005 - 0.6 * Weight(0.03, 0.005, 46, gpc))}});
    }
}

// At r = 1 the distribution is share (t + b) t exp(-(t + b)), with or without GPC: with UPPER 1 every
// point is 1.
TEST(PvcDynamicResiduals, DistributionAtChainLengthOne) {
    // Written out without calling Weight, so the limit is checked independently of that helper: r
    // - 1 removes the long-chain term, and the extra factor r is 1.
    const double monomer = 0.4 * 0.03 * 0.02 * std::exp(-0.03), polymer = 0.6 * 0.035 * 0.03 * std::exp(-0.035);
    for (const char* gpc : {"On", "Off"}) {
        // The variables are indexed by chain length, so with the upper end at 1 the entries are
        // named WINST_M(1) and WINST_P(1). Both are given the exact expected value, which makes
        // the residuals zero.
        auto b = Reactor({{"DISTRIBUTION", "On"},
                          {"GPC", gpc},
                          {"NPOINTS", "2"},
                          {"UPPER", "1"},
                          {"INSTMONFRAC", "0.4"},
                          {"FR_M(1).TAU", "0.02"},
                          {"FR_M(1).BETA", "0.01"},
                          {"FR_P(1).TAU", "0.03"},
                          {"FR_P(1).BETA", "0.005"},
                          {"WINST_M(1)", kt::Num(monomer)},
                          {"WINST_P(1)", kt::Num(polymer)}});
        const bool on = std::string(gpc) == "On";
        EXPECT_NEAR(b->ResidualOf(on ? "EQL_Eqn272" : "EQL_Eqn274"), 0.0, 1e-12) << gpc;
        EXPECT_NEAR(b->ResidualOf(on ? "EQL_Eqn273" : "EQL_Eqn275"), 0.0, 1e-12) << gpc;
    }
}

// The share of the polymer made in the monomer phase divides by the bare sum of the two phases'
// rates: where no polymer forms, the evaluation names the equation and the division.
TEST(PvcDynamicResiduals, MonomerPhaseShareWithoutPolymerFormingIsADivisionByZero) {
    // The two rates are the whole divisor, with no small constant added to it as in the averages.
    // Building lies outside the try block, so an error raised already there would fail the test
    // instead of satisfying it.
    auto b = Reactor({{"DISTRIBUTION", "On"}, {"NPOINTS", "2"}, {"$MASS_POL_MON", "0"}, {"$MASS_POL_POL", "0"}});
    try {
        b->ResidualOf("EQL_Eqn270");
        // Reached only if the evaluation returns a number, which would let the zero divisor go
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EQL_HostError& e) {
        // Both parts of the message are checked, so that a user can find the equation as well as
        // the cause.
        const std::string what = e.what();
        EXPECT_NE(what.find("EQL_Eqn270"), std::string::npos) << what;
        EXPECT_NE(what.find("division by zero"), std::string::npos) << what;
    }
}

// The slurry outlet's moments: ZMOM 0.9, SFLOW 100 of SEGVCM, SMOM 7, scaled by 0.002, 0.004 and 0.5.
TEST(PvcDynamicResiduals, MomentsAveragesAndAttributes) {
    // Each average is set away from what its moments would give, so the equations of the chain are
    // tested one by one and not through each other's results.
    const Settings point = {{"ZMOMC", "2"},
                            {"POLSCALES(ZMOM)", "0.002"},
                            {"OUT_L.POLSCALAR(ZMOM)", "0.9"},
                            {"SFLOWC(SEGVCM)", "500"},
                            {"POLSCALES(SFLOW)", "0.004"},
                            {"OUT_L.POLSEG(SEGVCM,SFLOW)", "100"},
                            {"SFRAC(SEGVCM)", "0.9"},
                            {"DPN", "300"},
                            {"MWSEG", "60"},
                            {"MWSG(SEGVCM)", "62.5"},
                            {"MWN", "12000"},
                            {"FLCB", "3"},
                            {"MSC(LCB)", "0.002"},
                            {"MSG(SEGVCM,SFLOW)", "2"},
                            {"SMOMC", "4"},
                            {"POLSCALES(SMOM)", "0.5"},
                            {"OUT_L.POLSCALAR(SMOM)", "7"},
                            {"DPW", "600"},
                            {"MWW", "30000"},
                            {"PDI", "2.5"},
                            {"IV", "2"},
                            {"APRIME", "0.01"},
                            {"KPRIME", "0.5"}};
    auto b = Reactor(point);
    // The first and second moment equations differ in scale: EQL_Eqn280 gives 0.001 (2) / 0.002 -
    // 0.9 = 0.1, while EQL_Eqn287 has no 0.001 and gives 4 / 0.5 - 7 = 1. The 1e-10 in the
    // divisors is part of the model's equations. With KPRIME 0.5 the viscosity law becomes a
    // square root, 2 - 1.732, about 0.268.
    ExpectResiduals(*b, "averages",
                    {{"EQL_Eqn280", 0.001 * 2 / 0.002 - 0.9},
                     {"EQL_Eqn281", 0.001 * 500 / 0.004 - 100},
                     {"sfrac_eq", 0.9 - 500 / (1e-10 + 500)},
                     {"EQL_Eqn283", 0.001 * 300 - 0.001 * 500 / (1e-10 + 2)},
                     {"EQL_Eqn284", 60 - 62.5 * 0.9},
                     {"EQL_Eqn285", 0.001 * 300 - 0.001 * 12000 / 60},
                     {"EQL_Eqn286", 3 - 1000.0 * 0.002 / (1e-10 + 2)},
                     {"EQL_Eqn287", 4 / 0.5 - 7},
                     {"EQL_Eqn288", 0.001 * 600 - 4 / (1e-10 + 500)},
                     {"EQL_Eqn289", 0.001 * 600 - 0.001 * 30000 / 60},
                     {"EQL_Eqn290", 0.001 * (2.5 * 300) - 0.001 * 600},
                     {"EQL_Eqn292", 2 - 0.01 * std::sqrt(30000.0)}});
}

// Mn and Mw from the moments: 2 chains of 500 segments of 62.5 kg/kmol with the model-side second
// moment 250 give DPN 250, DPW 1000 (250) / 500 = 500, Mn 15625, Mw 31250 and PDI 2; one segment
// of amount 1e-10 has SFRAC 1e-10 / (1e-10 + 1e-10) = 0.5; no chains make DPN 1e10 times the
// segment sum.
TEST(PvcDynamicResiduals, AveragesFromTheMoments) {
    // Unlike the test before, this point is consistent, so the equations are expected to hold
    // together from the moments to the polydispersity.
    auto b = Reactor({{"ZMOMC", "2"},
                      {"SFLOWC(SEGVCM)", "500"},
                      {"SMOMC", "250"},
                      {"SFRAC(SEGVCM)", "1"},
                      {"MWSG(SEGVCM)", "62.5"},
                      {"MWSEG", "62.5"},
                      {"DPN", "250"},
                      {"DPW", "500"},
                      {"MWN", "15625"},
                      {"MWW", "31250"},
                      {"PDI", "2"}});
    for (const char* name : {"EQL_Eqn283", "EQL_Eqn284", "EQL_Eqn285", "EQL_Eqn288", "EQL_Eqn289", "EQL_Eqn290"})
        EXPECT_NEAR(b->ResidualOf(name), 0.0, 1e-9) << name;
    // The same model is used again from here on, one variable at a time. The amount is as small as
    // the constant in the divisor, which is what brings the fraction down to one half.
    b->Set("SFLOWC(SEGVCM)", "1e-10");
    b->Set("SFRAC(SEGVCM)", "0.5");
    EXPECT_NEAR(b->ResidualOf("sfrac_eq"), 0.0, 1e-15);
    // The segment amount has to go back to 500 as well; with the 1e-10 left from the previous step
    // the quotient would be 1 and would not show the large value expected here.
    b->Set("ZMOMC", "0");
    b->Set("SFLOWC(SEGVCM)", "500");
    // The residual is about -5e9, where neighbouring doubles lie about 1e-06 apart, so the 1e-09
    // used above could not be met and the tolerance is 1e-3.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn283"), 0.001 * 250 - 0.001 * 500 * 1e10, 1e-3);
}

// Without the attribute "SMOM" the second moment is held at zero.
TEST(PvcDynamicResiduals, SecondMomentHeldAtZeroWithoutItsAttribute) {
    auto row = kt::PvcDynamicRow("no second moment", {{"SMOMC", "4"}});
    // The assignment replaces the row's lists as a whole, so the segment and the polymer are named
    // again although only the attributes change. Each name in a list is closed by a double quote.
    row.listOptions = {{"POLY-ATT", "ZMOM\"SFLOW\""}, {"SEGMENTS", "SEGVCM\""}, {"POLYMER", "PVC\""}};
    auto b = kt::Build(row);
    // With the right side zero the residual is the variable itself, so the comparison can be
    // exact.
    EXPECT_EQ(b->ResidualOf("smomc0_eq"), 4.0);
}

// Four segments of distinct amounts (the outlet's, scaled by 0.005), fractions, weights and holdups:
// each sum over the segments reads every one of them in its place.
TEST(PvcDynamicResiduals, AveragesOverFourSegments) {
    // The order must match the SEGMENTS list given to the row below, because the index s also
    // selects the nth equation of a repeated name.
    const char* const segments[] = {"SEGVCM", "SEGX", "SEGY", "SEGZ"};
    // The fractions add up to 0.99 and do not equal amount over 700 (the first is 0.5 against
    // 0.429), so the mean weight must come from SFRAC itself. The carried values are likewise off
    // the scaled amounts.
    const double amount[] = {300, 200, 120, 80}, carried[] = {50, 45, 30, 10}, fraction[] = {0.5, 0.3, 0.15, 0.04};
    const double weight[] = {62.5, 80, 45, 110}, held[] = {2, 3, 0.5, 1.5};
    Settings values = {{"ZMOMC", "2"}, {"POLSCALES(SFLOW)", "0.005"}, {"MWSEG", "60"}, {"DPN", "300"}, {"DPW", "600"}, {"SMOMC", "4"},
                       {"FLCB", "3"},  {"MSC(LCB)", "0.002"}};
    // The five variables of a segment are set together; as the numbers differ from segment to
    // segment, a sum that skipped one or read one twice would miss its expected value.
    for (int s = 0; s < 4; ++s) {
        const std::string seg = segments[s];
        values.insert(values.end(), {{"SFLOWC(" + seg + ")", kt::Num(amount[s])},
                                     {"OUT_L.POLSEG(" + seg + ",SFLOW)", kt::Num(carried[s])},
                                     {"SFRAC(" + seg + ")", kt::Num(fraction[s])},
                                     {"MWSG(" + seg + ")", kt::Num(weight[s])},
                                     {"MSG(" + seg + ",SFLOW)", kt::Num(held[s])}});
    }
    auto row = kt::PvcDynamicRow("four segments", values);
    row.listOptions = {{"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"LCB\""}, {"SEGMENTS", "SEGVCM\"SEGX\"SEGY\"SEGZ\""}, {"POLYMER", "PVC\""}};
    auto b = kt::Build(row);
    // The segments' amount 700, their holdup 7, their mean weight 0.5 (62.5) + 0.3 (80) + 0.15 (45) + 0.04 (110).
    std::vector<Expect> expected = {{"EQL_Eqn283", 0.001 * 300 - 0.001 * 700 / (1e-10 + 2)},
                                    {"EQL_Eqn284", 60 - (62.5 * 0.5 + 80 * 0.3 + 45 * 0.15 + 110 * 0.04)},
                                    {"EQL_Eqn286", 3 - 1000.0 * 0.002 / (1e-10 + 7)},
                                    {"EQL_Eqn288", 0.001 * 600 - 4 / (1e-10 + 700)}};
    for (int s = 0; s < 4; ++s) {
        // The scaled amounts are 60, 40, 24 and 16 against 50, 45, 30 and 10 carried, so the
        // residuals 10, -5, -6 and 6 differ for each segment and show which one was read.
        expected.push_back({"EQL_Eqn281", 0.001 * amount[s] / 0.005 - carried[s], s});
        // The divisor is the sum over the four segments, so each fraction equation depends on the
        // others' amounts: the first gives 0.5 - 300 / 700, about 0.071.
        expected.push_back({"sfrac_eq", fraction[s] - amount[s] / (1e-10 + 700), s});
    }
    ExpectResiduals(*b, "four segments", expected);
}

}  // namespace pvc_dynamic_residuals_test
