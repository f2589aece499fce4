// The volume fit and the HEM method by Simpson integration: which flashes and equations each setting
// makes and what the method hands the fit, the fit's ties in either method that holds it (the
// Diener method's too), the fit's pressures and factors at hand-computed points, an ideal gas
// against the fit law and API 520, a two-phase flux against the DIERS omega method, and both types
// end to end at a point of the stand-in isentropic flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/relief/psv_diener.h"
#include "models/relief/psv_hems.h"
#include "models/relief/psv_specvolc.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/expansion_point.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace psv_hems_test {

using kt::Names;
using kt::Settings;

std::string Num(double x) { return kt::Num(x); }

std::unique_ptr<kt::Built> Build(const char* type, const Settings& values, const Names& components = {"A", "B", "C"}) {
    auto b = std::make_unique<kt::Built>(type, components);
    b->Run(values);
    return b;
}

const std::string kSegments = "S1\"S2\"";

// The equations each setting makes in the method and in its fit (three components, two segments),
// and the flash each holds: the fit's flashes at all three points or none, the method's vena
// contracta flash of the same kind; the integration is three equations whatever the setting.
TEST(PsvHems, TheSettingsChooseTheFlashesAndTheirEquations) {
    const struct {
        const char* label;
        Settings options;
        const char* flash;  // the method's array holding element 1, or none
        int method, fit;
    } cases[] = {
        {"defaults", {}, "ENTR_A2", 25, 46},
        {"true components", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2", 29, 70},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3", 26, 61},
        {"two liquids, true components", {{"VALIDPHASES", "vapor-liquid-liquid"}, {"TRUECOMPS", "yes"}}, "ENTR_A3", 27, 76},
        {"vapour only", {{"VALIDPHASES", "Vapor-Only"}}, nullptr, 16, 15},
        {"vapour only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}, nullptr, 17, 30},
        {"polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_A2", 33, 58},
        {"polymer, two liquids",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}},
         "ENTR_A3",
         34,
         73},
        {"polymer, vapour only", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, nullptr, 20, 15},
        // The vapour-liquid flash on true components is absent: its polymer links are left out.
        {"polymer, true components", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_EA2", 33, 70},
    };
    const char* fitArrays[][3] = {
        {"ENTR_2P1", "ENTR_2EP1", "ENTR_3P1"}, {"ENTR_2P2", "ENTR_2EP2", "ENTR_3P2"}, {"ENTR_2P3", "ENTR_2EP3", "ENTR_3P3"}};
    const char* methodArrays[] = {"ENTR_A2", "ENTR_EA2", "ENTR_A3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Build("PSV_HEMS", c.options);
        auto& m = b->As<EQL_PSV_HEMS>();
        EXPECT_EQ(m.m_localEqnCount, c.method);
        EXPECT_EQ(m.FIT_SPECVOL.m_localEqnCount, c.fit);
        for (int kind = 0; kind < 3; ++kind) {
            const bool held = c.flash != nullptr && std::string(c.flash) == methodArrays[kind];
            EXPECT_EQ(kt::ElementKeys(*b, methodArrays[kind]).size(), held ? 1u : 0u) << methodArrays[kind];
            for (const auto& point : fitArrays)
                EXPECT_EQ(kt::ElementKeys(*b, std::string("FIT_SPECVOL.") + point[kind]).size(), held ? 1u : 0u) << point[kind];
        }
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_HEMS>(*b, 30, 30),
                  (Names{"simp_int_call[1]@30", "simp_int_call[2]@30", "simp_int_call[3]@30"}));
        // The fit built alone makes the same equations.
        EXPECT_EQ(Build("PSV_SPECVOLC", c.options)->As<EQL_PSV_SPECVOLC>().m_localEqnCount, c.fit);
    }
    auto b = Build("PSV_HEMS", {});
    EXPECT_EQ(kt::CallElements(*b, "simp_int_call[1]"),
              (Names{"P", "P1", "POUT", "V_A", "SIM_ALPHA", "SIM_BETA", "INTEGRATION_POINTS", "FLUX", "PVC", "CRITICAL_FLOW"}));
    auto fit = Build("PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    EXPECT_EQ(kt::CallElements(*fit, "sim_alpha_eqn[1]"), (Names{"SIM_ALPHA_X", "SIM_ALPHA"}));
    EXPECT_EQ(kt::CallElements(*fit, "sim_beta_eqn[1]"), (Names{"SIM_BETA_X", "SIM_BETA"}));
    EXPECT_EQ(kt::CallElements(*fit, "EQL_Eqn89[1]"), (Names{"LF1E3", "LFE3", "BETAE3"}));
}

// The method hands the fit its valid phases, on true components its choice and chemistry, with
// polymer attributes the switch and the segments; otherwise the fit keeps its own defaults.
TEST(PsvHems, TheMethodHandsTheFitItsOptions) {
    auto handed = Build("PSV_HEMS", {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                     {"TRUECOMPS", "Yes"},
                                     {"CHEMISTRYNAME", "ELEC"},
                                     {"POLYMERPROP", "Yes"},
                                     {"SEGMENTS", kSegments}});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.TRUECOMPS", "\"Yes\"", 26});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.CHEMISTRYNAME", "\"ELEC\"", 27});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.VALIDPHASES", "\"Vapor-Liquid-Liquid\"", 28});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.POLYMERPROP", "\"yes\"", 30});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.SEGMENTS", "{S1, S2}", 31});
    kt::ExpectAssigned(*handed, {"ENTR_A3(1).POLYMER", "\"yes\"", 34});
    auto plain = Build("PSV_HEMS", {});
    kt::ExpectAssigned(*plain, {"FIT_SPECVOL.TRUECOMPS", "\"No\"", 35});
    kt::ExpectAssigned(*plain, {"FIT_SPECVOL.POLYMERPROP", "\"No\"", 52});
    kt::ExpectAssigned(*plain, {"FIT_SPECVOL.VALIDPHASES", "\"Vapor-Liquid\"", 28});
    // The electrolyte flash of each point works with the fit's phases and chemistry.
    auto electrolyte = Build("PSV_SPECVOLC", {{"TRUECOMPS", "Yes"}, {"CHEMISTRYNAME", "ELEC"}});
    kt::ExpectAssigned(*electrolyte, {"ENTR_2EP1(1).VALIDPHASES", "\"Vapor-Liquid\"", 43});
    kt::ExpectAssigned(*electrolyte, {"ENTR_2EP2(1).CHEMISTRY", "\"ELEC\"", 47});
    kt::ExpectAssigned(*electrolyte, {"ENTR_2EP3(1).APPARENTIN", "\"Yes\"", 51});
}

// Each tie of the fit, in either method that holds it, is the fit's member less the method's value,
// at a point where every operand has a value of its own; the Diener method's fit starts at its
// saturation pressure.
TEST(VolumeFitHolders, EachFitTieIsTheFitsMemberLessTheMethodsValue) {
    struct Tie {
        const char* name;
        int nth;
        std::string fit, method;
    };
    const Settings polymerLiquids = {
        {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}};
    const struct {
        const char* type;
        Settings options;
        std::vector<Tie> ties;
    } cases[] = {
        {"PSV_HEMS",
         {},
         {{"EQL_Eqn20", 0, "SIM_ALPHA", "SIM_ALPHA"},
          {"EQL_Eqn21", 0, "SIM_BETA", "SIM_BETA"},
          {"EQL_Eqn22", 0, "V_A", "V_A"},
          {"EQL_Eqn23", 0, "P1", "P1"},
          {"EQL_Eqn27", 0, "S_IN", "S_IN"},
          {"EQL_Eqn28", 0, "Z(A)", "Z(A)"},
          {"EQL_Eqn28", 2, "Z(C)", "Z(C)"},
          {"EQL_Eqn29", 0, "VFACTOR", "VFACTOR"},
          {"EQL_Eqn30", 0, "MW", "MW"},
          {"EQL_Eqn31", 0, "P", "P"},
          {"EQL_Eqn32", 0, "POUT", "POUT"},
          {"EQL_Eqn33", 0, "LFACTOR", "LFACTOR"}}},
        {"PSV_HEMS",
         polymerLiquids,
         {{"EQL_Eqn24", 0, "FIN", "FIN"},
          {"EQL_Eqn25", 0, "S_INO", "S_INO"},
          {"EQL_Eqn26", 1, "ZIN(B)", "ZIN(B)"},
          {"EQL_Eqn34", 0, "L1FACTOR", "L1FACTOR"},
          {"EQL_Eqn35", 0, "L2FACTOR", "L2FACTOR"},
          {"EQL_Eqn38", 0, "ZMOMC", "ZMOMC"},
          {"EQL_Eqn39", 1, "SFLOWC(S2)", "SFLOWC(S2)"},
          {"EQL_Eqn40", 0, "SMOMC", "SMOMC"}}},
        {"PSV_DIENER",
         {},
         {{"EQL_Eqn39", 0, "SIM_ALPHA", "SIM_ALPHA"},
          {"EQL_Eqn40", 0, "SIM_BETA", "SIM_BETA"},
          {"EQL_Eqn41", 0, "V_A", "V_A"},
          {"EQL_Eqn42", 0, "P1", "PSAT"},
          {"EQL_Eqn46", 0, "S_IN", "S_IN"},
          {"EQL_Eqn47", 1, "Z(B)", "Z(B)"},
          {"EQL_Eqn48", 0, "VFACTOR", "VFACTOR"},
          {"EQL_Eqn49", 0, "LFACTOR", "LFACTOR"},
          {"EQL_Eqn52", 0, "MW", "MW"},
          {"EQL_Eqn53", 0, "P", "P"},
          {"EQL_Eqn54", 0, "POUT", "POUT"}}},
        {"PSV_DIENER",
         polymerLiquids,
         {{"EQL_Eqn43", 0, "FIN", "FIN"},
          {"EQL_Eqn44", 0, "S_INO", "S_INO"},
          {"EQL_Eqn45", 2, "ZIN(C)", "ZIN(C)"},
          {"EQL_Eqn50", 0, "L1FACTOR", "L1FACTOR"},
          {"EQL_Eqn51", 0, "L2FACTOR", "L2FACTOR"},
          {"EQL_Eqn74", 0, "ZMOMC", "ZMOMC"},
          {"EQL_Eqn75", 0, "SFLOWC(S1)", "SFLOWC(S1)"},
          {"EQL_Eqn76", 0, "SMOMC", "SMOMC"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Settings point = c.options;
        for (size_t i = 0; i < c.ties.size(); ++i) {
            point.push_back({"FIT_SPECVOL." + c.ties[i].fit, Num(0.3 + 0.007 * static_cast<double>(i))});
            point.push_back({c.ties[i].method, Num(0.2 + 0.0003 * static_cast<double>(i * i))});
        }
        auto b = Build(c.type, point);
        for (size_t i = 0; i < c.ties.size(); ++i)
            EXPECT_NEAR(b->ResidualOf(c.ties[i].name, c.ties[i].nth),
                        0.1 + 0.007 * static_cast<double>(i) - 0.0003 * static_cast<double>(i * i), 1e-12)
                << c.ties[i].name;
    }
}

// The three pressures and the conditional's branch in force, as the worked values give them: P1
// the lower of P and P_T0; P3 half of P1, 0.1 below it (floored at 0.001) or POUT; P2 midway.
TEST(PsvSpecvolc, ThePressuresFollowTheInletAndTheOutlet) {
    const struct {
        const char* label;
        Settings point;
        const char* inForce;
        double residual;  // of the equation in force
    } cases[] = {
        {"P1 the inlet pressure", {{"P", "10"}, {"P_T0", "12"}, {"P1", "10"}}, "EQL_Eqn93", 0.0},
        {"P1 the vapour pressure", {{"P", "10"}, {"P_T0", "8"}, {"P1", "10"}}, "EQL_Eqn93", 2.0},
        {"P1 off", {{"P", "10"}, {"P_T0", "12"}, {"P1", "11"}}, "EQL_Eqn93", 1.0},
        {"P2 midway", {{"P1", "10"}, {"P3", "5"}, {"P2", "7.5"}}, "EQL_Eqn94", 0.0},
        {"P2 midway, 9.9", {{"P1", "10"}, {"P3", "9.9"}, {"P2", "7.5"}}, "EQL_Eqn94", 7.5 - 9.95},
        {"POUT 4: half of P1", {{"P1", "10"}, {"POUT", "4"}, {"P3", "5"}}, "EQL_Eqn95", 0.0},
        {"POUT 4, P3 off", {{"P1", "10"}, {"POUT", "4"}, {"P3", "6"}}, "EQL_Eqn95", 1.0},
        {"POUT 5: the outlet", {{"P1", "10"}, {"POUT", "5"}, {"P3", "5"}}, "EQL_Eqn97", 0.0},
        {"POUT 9.95: 0.1 below P1", {{"P1", "10"}, {"POUT", "9.95"}, {"P3", "9.9"}}, "EQL_Eqn96", 0.0},
        {"POUT 9.95, P3 off", {{"P1", "10"}, {"POUT", "9.95"}, {"P3", "9.95"}}, "EQL_Eqn96", 0.05},
        {"POUT 7: the outlet", {{"P1", "10"}, {"POUT", "7"}, {"P3", "7"}}, "EQL_Eqn97", 0.0},
        {"POUT half of P1 and 0.1 below it: the outlet", {{"P1", "0.2"}, {"POUT", "0.1"}, {"P3", "0.1"}}, "EQL_Eqn97", 0.0},
        {"POUT 7, P3 off", {{"P1", "10"}, {"POUT", "7"}, {"P3", "6.5"}}, "EQL_Eqn97", -0.5},
        {"the floor below POUT", {{"P1", "0.08"}, {"POUT", "0.05"}, {"P3", "0.001"}}, "EQL_Eqn96", 0.0},
        {"the floor, P3 off", {{"P1", "0.08"}, {"POUT", "0.05"}, {"P3", "0.002"}}, "EQL_Eqn96", 0.001},
        // The inlet's vapour pressure from the phase factors, one liquid and two.
        {"vapour pressure", {{"P", "10"}, {"VFACTOR", "0.1"}, {"LFACTOR", "0.25"}, {"P_T0", "12"}}, "EQL_Eqn91", 12 * 0.75 - 9.0},
        {"vapour pressure, two liquids",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"P", "10"},
          {"VFACTOR", "0.1"},
          {"L1FACTOR", "0.2"},
          {"L2FACTOR", "0.5"},
          {"P_T0", "20"}},
         "EQL_Eqn92",
         20 * 0.8 * 0.5 - 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Build("PSV_SPECVOLC", c.point);
        EXPECT_NEAR(b->ResidualOf(c.inForce), c.residual, 1e-12);
        // The branches of the conditional: only the one in force is there.
        const std::vector<std::string> branches = {"EQL_Eqn95", "EQL_Eqn96", "EQL_Eqn97"};
        if (std::find(branches.begin(), branches.end(), c.inForce) != branches.end())
            for (const std::string& other : branches)
                if (other != c.inForce) {
                    EXPECT_THROW(b->ResidualOf(other), EQL_HostError) << other;
                }
    }
}

// The fit through (10, 1), (7.5, 1.5), (5, 3): beta about 2.1354 and alpha about 0.58936 with DERIV
// about 0.2296 at the root; at beta 0 RESID is zero as for any data, but DERIV about -0.1144 leaves
// "resid_zero" unsatisfied. The volumes per point, the floors of the rises and the copies of the
// factors at hand-computed values.
TEST(PsvSpecvolc, TheFitPassesThroughTheThreePoints) {
    const kt::FitRatio ratio{10 / 7.5, 2.0, 0.25};
    const double beta = ratio.Beta(), alpha = 0.5 / (std::pow(4.0 / 3, beta) - 1);
    EXPECT_NEAR(beta, 2.1354, 1e-4);
    EXPECT_NEAR(alpha, 0.58936, 1e-5);
    EXPECT_NEAR(ratio.Deriv(beta), 0.2296, 1e-4);
    EXPECT_NEAR(ratio.Deriv(0), -0.1144, 1e-4);
    const Settings data = {{"P1", "10"},    {"P2", "7.5"}, {"P3", "5"},    {"V_E1", "1"},
                           {"V_E2", "1.5"}, {"V_E3", "3"}, {"DV1", "0.5"}, {"DV2", "2"}};
    const Settings root =
        kt::With(data, {{"SIM_BETA_X", Num(beta)}, {"SIM_ALPHA_X", Num(alpha)}, {"RESID", "0"}, {"DERIV", Num(ratio.Deriv(beta))}});
    const Settings zero = kt::With(data, {{"SIM_BETA_X", "0"}, {"RESID", "0"}, {"DERIV", Num(ratio.Deriv(0))}});
    const struct {
        const char* label;
        Settings point;
        const char* equation;
        double residual;
    } cases[] = {
        {"first rise", root, "EQL_Eqn111", 0.0},
        {"second rise", root, "EQL_Eqn112", 0.0},
        {"alpha", root, "sim_alpha_x_fit", 0.0},
        {"alpha 10 % high", kt::With(root, {{"SIM_ALPHA_X", Num(1.1 * alpha)}}), "sim_alpha_x_fit", 0.5 - 0.55},
        {"ratio at the root", root, "sim_beta_x_fit_resid", 0.0},
        {"ratio's derivative at the root", root, "sim_beta_x_fit_deriv", 0.0},
        {"the root", root, "resid_zero", 0.0},
        {"ratio at beta 1", kt::With(data, {{"SIM_BETA_X", "1"}, {"RESID", "0"}}), "sim_beta_x_fit_resid", -ratio.Resid(1)},
        {"derivative at beta 1", kt::With(data, {{"SIM_BETA_X", "1"}, {"DERIV", "0"}}), "sim_beta_x_fit_deriv", -ratio.Deriv(1)},
        {"beta 0", zero, "sim_beta_x_fit_resid", 0.0},
        {"beta 0 falls", zero, "resid_zero", 0.1144},
        {"a residual counts by its size", {{"RESID", "-0.3"}, {"DERIV", "0.5"}}, "resid_zero", 0.3},
        // The rises and their floors.
        {"no first rise", {{"V_E1", "2"}, {"V_E2", "1.5"}, {"DV1", "0.5"}}, "EQL_Eqn111", 0.5 - 1e-5},
        {"second rise below the first", {{"V_E1", "1"}, {"V_E3", "1.2"}, {"DV1", "0.5"}, {"DV2", "0.3"}}, "EQL_Eqn112", 0.3 - 0.50001},
        {"second rise", {{"V_E1", "1"}, {"V_E3", "1.9"}, {"DV1", "0.5"}, {"DV2", "0.3"}}, "EQL_Eqn112", 0.3 - 0.9},
        // Each point's molar volume from its own phases; the volume per kilogram at point 1.
        {"point 1", {{"LFE1", "0.6"}, {"RHOLE1", "20"}, {"VFE1", "0.4"}, {"RHOVE1", "0.5"}, {"V_E1", "1"}}, "SpecificVolume1", 1 - 0.83},
        {"point 2", {{"LFE2", "0.5"}, {"RHOLE2", "25"}, {"VFE2", "0.5"}, {"RHOVE2", "0.25"}, {"V_E2", "1"}}, "SpecificVolume2", 1 - 2.02},
        {"point 3", {{"LFE3", "0.2"}, {"RHOLE3", "40"}, {"VFE3", "0.8"}, {"RHOVE3", "0.1"}, {"V_E3", "1"}}, "SpecificVolume3", 1 - 8.005},
        {"per kilogram",
         {{"LFE1", "0.6"}, {"RHOLE1", "20"}, {"VFE1", "0.4"}, {"RHOVE1", "0.5"}, {"MW", "40"}, {"V_A", "0.02"}},
         "SpecificVolumeMass",
         0.02 - 0.83 / 40},
        // The holder reads copies of the factors.
        {"alpha's copy", {{"SIM_ALPHA_X", "0.6"}, {"SIM_ALPHA", "0.5"}}, "sim_alpha_eqn[1]", -0.1},
        {"beta's copy", {{"SIM_BETA_X", "2.5"}, {"SIM_BETA", "2"}}, "sim_beta_eqn[1]", -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(Build("PSV_SPECVOLC", c.point)->ResidualOf(c.equation), c.residual, 1e-4 * std::fabs(c.residual) + 1e-12);
    }
}

// On true components each point's true flow, entropy and composition follow from the inlet's
// through its generation rates; with two liquids each point mixes its own liquids.
TEST(PsvSpecvolc, TrueFlowsAndTwoLiquidsAtEachPoint) {
    const Settings trueFlows = {{"TRUECOMPS", "Yes"}, {"FIN", "2"}, {"S_INO", "30"}, {"ZIN(B)", "0.4"}};
    // Each point's three equations, named from 98 + 3 (k - 1).
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k), first = std::to_string(98 + 3 * (k - 1)), second = std::to_string(99 + 3 * (k - 1)),
                          third = std::to_string(100 + 3 * (k - 1));
        auto t = Build("PSV_SPECVOLC", kt::With(trueFlows, {{"FP" + n, "2.5"},
                                                            {"S_INP" + n, "20"},
                                                            {"GENP" + n + "(A)", "0.1"},
                                                            {"GENP" + n + "(B)", "-0.3"},
                                                            {"GENP" + n + "(C)", "0.05"},
                                                            {"ZP" + n + "(B)", "0.2"}}));
        EXPECT_NEAR(t->ResidualOf("EQL_Eqn" + first), 60 - 50.0, 1e-12);
        EXPECT_NEAR(t->ResidualOf("EQL_Eqn" + second), 2 - 2.5 * (1 - (-0.15)), 1e-12);
        EXPECT_NEAR(t->ResidualOf("EQL_Eqn" + third, 1), 0.8 - 2.5 * (0.2 + 0.3), 1e-12);
    }
    const struct {
        const char *fraction, *split, *density;
        std::string k;
    } points[] = {{"EQL_Eqn28", "EQL_Eqn29[1]", "EQL_Eqn30", "1"},
                  {"EQL_Eqn58", "EQL_Eqn59[1]", "EQL_Eqn60", "2"},
                  {"EQL_Eqn88", "EQL_Eqn89[1]", "EQL_Eqn90", "3"}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.k);
        auto b = Build("PSV_SPECVOLC", {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                        {"LFE" + p.k, "0.5"},
                                        {"LF1E" + p.k, "0.1"},
                                        {"LF2E" + p.k, "0.3"},
                                        {"BETAE" + p.k, "0.25"},
                                        {"RHOLE" + p.k, "20"},
                                        {"RHOL1E" + p.k, "10"},
                                        {"RHOL2E" + p.k, "40"}});
        EXPECT_NEAR(b->ResidualOf(p.fraction), 0.1, 1e-12);
        EXPECT_NEAR(b->ResidualOf(p.split), 0.25 - 0.2, 1e-12);
        EXPECT_NEAR(b->ResidualOf(p.density), 1 - 20 * (0.025 + 0.75 / 40), 1e-12);
    }
}

// The vena contracta's quality from its vapour fraction and weight.
TEST(PsvHems, TheVenaContractaQuality) {
    auto b = Build("PSV_HEMS", {{"VFA", "0.25"}, {"MWVA", "30"}, {"MW", "40"}, {"X0A", "0.5"}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn37"), 0.5 - 7.5 / 40, 1e-12);
}

// ---- the textbook and the stand-in laws ----

constexpr double kR = proplaw::kGasConstant;             // bar m3 / (kmol K)
constexpr double kRk = proplaw::kGasConstantKilojoules;  // kJ / (kmol K)
using kt::Computed;
using kt::kPascalPerBar;

// An ideal gas of the laws' heat capacities (0.5 A, 0.3 B, 0.2 C) expanding at constant entropy
// from 10 bar and 150 C: T / T0 = (p / P)^(R / Cp) and v = R T / p, so v / v1 = (P1 / p)^(1 / k)
// and the fit law holds with alpha = 1, beta = 1 / k at any three points; every equation of the fit
// (no flash with "Vapor-Only") is zero there. Down that law the integration gives the critical
// flux of API 520, G = sqrt(k P rho (2 / (k + 1))^((k + 1) / (k - 1))), at the critical pressure
// P (2 / (k + 1))^(k / (k - 1)), and flags it critical.
TEST(PsvHems, AnIdealGasFitsItsIsentropeAndFlowsAsApi520) {
    const std::vector<double> z = {0.5, 0.3, 0.2};
    double cp = 0, mw = 0;
    for (int k = 0; k < 3; ++k) {
        cp += z[k] * proplaw::MolarHeatCapacity(k);
        mw += z[k] * proplaw::MolWeight(k);
    }
    const double k = cp / (cp - kRk), p = 10, t0 = 150 + proplaw::kKelvin, out = 1;
    const kt::FitPressures q(p, out);
    const auto volume = [&](double pk) { return kR * t0 * std::pow(pk / p, kRk / cp) / pk; };
    const double v1 = volume(q.p1), v2 = volume(q.p2), v3 = volume(q.p3), beta = 1 / k;
    const kt::FitRatio ratio{q.p1 / q.p2, q.p1 / q.p3, (v2 - v1) / (v3 - v1)};
    Settings fit = {{"VALIDPHASES", "Vapor-Only"},
                    {"P", Num(p)},
                    {"P_T0", "20"},
                    {"POUT", Num(out)},
                    {"MW", Num(mw)},
                    {"P1", Num(q.p1)},
                    {"P2", Num(q.p2)},
                    {"P3", Num(q.p3)},
                    {"DV1", Num(v2 - v1)},
                    {"DV2", Num(v3 - v1)},
                    {"SIM_ALPHA_X", "1"},
                    {"SIM_ALPHA", "1"},
                    {"SIM_BETA_X", Num(beta)},
                    {"SIM_BETA", Num(beta)},
                    {"RESID", "0"},
                    {"DERIV", Num(ratio.Deriv(beta))},
                    {"V_A", Num(v1 / mw)}};
    const double pk[] = {q.p1, q.p2, q.p3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        fit.insert(fit.end(), {{"V_E" + n, Num(volume(pk[i]))}, {"VFE" + n, "1"}, {"LFE" + n, "0"}, {"RHOVE" + n, Num(1 / volume(pk[i]))}});
    }
    auto f = Build("PSV_SPECVOLC", fit);
    EXPECT_EQ(kt::ExpectAllZero(*f, 1e-12), (std::map<std::string, int>{{"B1", 15}}));
    EXPECT_GT(ratio.Deriv(beta), 0.0);  // the root "resid_zero" keeps

    const double rho = mw / (kR * t0 / p);  // kg/m3
    const double api = std::sqrt(k * p * kPascalPerBar * rho * std::pow(2 / (k + 1), (k + 1) / (k - 1)));
    const double critical = p * std::pow(2 / (k + 1), k / (k - 1));
    auto m = Build("PSV_HEMS", {{"VALIDPHASES", "Vapor-Only"},
                                {"P", Num(p)},
                                {"P1", Num(p)},
                                {"POUT", Num(out)},
                                {"V_A", Num(1 / rho)},
                                {"SIM_ALPHA", "1"},
                                {"SIM_BETA", Num(beta)},
                                {"INTEGRATION_POINTS", "40"}});
    RecordProperty("FluxOverApi520", Num(Computed(*m, "FLUX", "simp_int_call[1]") / api));
    RecordProperty("ThroatOverCritical", Num(Computed(*m, "PVC", "simp_int_call[2]") / critical));
    EXPECT_NEAR(Computed(*m, "FLUX", "simp_int_call[1]") / api, 1.0, 1e-6);
    EXPECT_NEAR(Computed(*m, "PVC", "simp_int_call[2]") / critical, 1.0, 1e-6);
    EXPECT_EQ(Computed(*m, "CRITICAL_FLOW", "simp_int_call[3]"), 1.0);
}

TEST(PsvSpecvolc, EndToEndAtThreePointsOfTheEntropyFlash) {
    const kt::FittedExpansion e(2.0);
    ASSERT_GT(e.beta, 0.1);
    ASSERT_GT(e.deriv, 0.0);
    auto b = Build("PSV_SPECVOLC", e.Fit(""));
    EXPECT_EQ(kt::ExpectAllZero(*b, 1e-9),
              (std::map<std::string, int>{{"B1", 46}, {"B1.ENTR_2P1(1)", 20}, {"B1.ENTR_2P2(1)", 20}, {"B1.ENTR_2P3(1)", 20}}));
    // A step in the inlet entropy shows in each point's entropy tie and nowhere else.
    kt::ExpectStep(*Build("PSV_SPECVOLC", kt::With(e.Fit(""), {{"S_IN", Num(e.s + 1)}})),
                   {{"B1", "EQL_Eqn6", -1.0}, {"B1", "EQL_Eqn36", -1.0}, {"B1", "EQL_Eqn66", -1.0}}, 1e-9);
}

// The method at the same kind of point, critical (outlet 2 bar) and not (9.3 bar): the routine's
// flux, throat and flag are those of the fitted law's closed-form work, and every equation of the
// method, its fit and their flashes is zero, the integration's included.
TEST(PsvHems, EndToEndAtAPointOfTheEntropyFlash) {
    for (const double out : {2.0, 9.3}) {
        SCOPED_TRACE(out);
        const kt::FittedExpansion e(out);
        const kt::ExpansionLaw law = e.Law();
        const double throat = law.Throat(out);
        const bool critical = throat > out;
        EXPECT_EQ(critical, out < 5);
        const kt::EntropyFlashPoint vc = kt::IsentropicFlash(throat, e.z, e.s);
        Settings point = {{"P", Num(e.p)},
                          {"POUT", Num(out)},
                          {"S_IN", Num(e.s)},
                          {"MW", Num(e.mw)},
                          {"VFACTOR", Num(e.vFactor)},
                          {"LFACTOR", Num(e.lFactor)},
                          {"P1", Num(e.q.p1)},
                          {"V_A", Num(law.vA)},
                          {"SIM_ALPHA", Num(e.alpha)},
                          {"SIM_BETA", Num(e.beta)},
                          {"INTEGRATION_POINTS", "2000"},
                          {"FLUX", Num(law.G(throat))},
                          {"PVC", Num(throat)},
                          {"CRITICAL_FLOW", critical ? "1" : "0"},
                          {"TA", Num(vc.t)},
                          {"VFA", Num(vc.vf)},
                          {"MWVA", Num(vc.mwv)},
                          {"X0A", Num(vc.vf * vc.mwv / e.mw)}};
        const Settings flash = vc.Members("ENTR_A2(1).", {"A", "B", "C"});
        const Settings fit = e.Fit("FIT_SPECVOL.");
        point.insert(point.end(), flash.begin(), flash.end());
        point.insert(point.end(), fit.begin(), fit.end());
        auto b = Build("PSV_HEMS", point);
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-6), (std::map<std::string, int>{{"B1", 25},
                                                                           {"B1.ENTR_A2(1)", 20},
                                                                           {"B1.FIT_SPECVOL", 46},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P1(1)", 20},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P2(1)", 20},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P3(1)", 20}}));
    }
}

// A saturated inlet (both phase factors 0, so P1 = P) of the same mixture: the Simpson flux down the
// fitted isentrope against the DIERS omega method with omega from the volume at 0.9 P, omega =
// 9 (v(0.9 P) / v0 - 1), its critical ratio the root of eta^2 + (w^2 - 2w)(1 - eta)^2 + 2 w^2 ln eta +
// 2 w^2 (1 - eta) = 0 and G = eta sqrt(P / (w v0)).
TEST(PsvHems, ATwoPhaseFluxAgreesWithTheOmegaMethod) {
    const kt::FittedExpansion e(1.0, 0.0, 0.0);
    const kt::ExpansionLaw law = e.Law();
    ASSERT_EQ(e.q.p1, e.p);
    const double v0 = law.vA;
    const kt::EntropyFlashPoint at09 = kt::IsentropicFlash(0.9 * e.p, e.z, e.s);
    const double v09 = (at09.lf / at09.rhol + at09.vf / at09.rhov) / e.mw;
    const double w = 9 * (v09 / v0 - 1);
    const auto omega = [&](double eta) {
        return eta * eta + (w * w - 2 * w) * std::pow(1 - eta, 2) + 2 * w * w * std::log(eta) + 2 * w * w * (1 - eta);
    };
    const double eta = kt::Halve(omega, 0.05, 0.999);
    const double diers = eta * std::sqrt(e.p * kPascalPerBar / (w * v0));
    auto b = Build("PSV_HEMS", {{"P", Num(e.p)},
                                {"P1", Num(e.p)},
                                {"POUT", "1"},
                                {"V_A", Num(v0)},
                                {"SIM_ALPHA", Num(e.alpha)},
                                {"SIM_BETA", Num(e.beta)},
                                {"INTEGRATION_POINTS", "40"}});
    const double simpson = Computed(*b, "FLUX", "simp_int_call[1]");
    RecordProperty("SimpsonFlux", Num(simpson));
    RecordProperty("OmegaFlux", Num(diers));
    RecordProperty("ThroatOverOmegaThroat", Num(Computed(*b, "PVC", "simp_int_call[2]") / (eta * e.p)));
    EXPECT_NEAR(simpson / diers, 1.0, 0.03);
    EXPECT_NEAR(Computed(*b, "PVC", "simp_int_call[2]") / (eta * e.p), 1.0, 0.03);
}

}  // namespace psv_hems_test
