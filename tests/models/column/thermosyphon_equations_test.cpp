// The thermosyphon reboiler's equations: the names and groups each configuration gives in order,
// residuals at a hand-computed point (the flash links, the flow split, the outlets, the pressure
// drop, every duty law, every law of the coefficient), the log-mean temperature difference against
// its textbook value, and the whole reboiler at a consistent point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/column/thermosyphon.h"
#include "support/built_model.h"
#include "support/moves.h"
#include "support/steady_state.h"

namespace thermosyphon_equations_test {

using kt::Cat;
using kt::Names;
using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, Names>>;

constexpr double kEps = 1e-5;

std::unique_ptr<kt::Built> Reboiler(const Connections& connections, const Values& values) {
    return kt::Make("THERMOSYPHON", values, connections);
}

// ---- which equations, in which groups ----

// Each equation in force as "name +k", k its group less the reboiler's group base.
Names EquationsAndGroups(kt::Built& b) { return kt::EquationsAndGroups<EQL_THERMOSYPHON>(b, " +"); }

// Over the components A and B: each per-component statement twice.
const Names kTwoPhaseLinks = {"EQL_Eqn1 +1",   "EQL_Eqn2 +2",   "EQL_Eqn3 +3",   "EQL_Eqn3 +3",  "EQL_Eqn4 +4", "EQL_Eqn4 +4",
                              "EQL_Eqn5 +5",   "EQL_Eqn5 +5",   "EQL_Eqn6 +6",   "EQL_Eqn7 +7",  "EQL_Eqn8 +8", "EQL_Eqn9 +9",
                              "EQL_Eqn10 +10", "EQL_Eqn11 +11", "EQL_Eqn12 +12", "EQL_Eqn13 +13"};
const Names kTwoPhaseOutlets = {"EQL_Eqn64 +64", "EQL_Eqn67 +65", "EQL_Eqn68 +65", "EQL_Eqn71 +65", "EQL_Eqn71 +65",
                                "EQL_Eqn72 +65", "EQL_Eqn73 +65", "EQL_Eqn74 +65", "EQL_Eqn75 +65", "EQL_Eqn75 +65",
                                "EQL_Eqn76 +65", "EQL_Eqn77 +65", "EQL_Eqn78 +65", "EQL_Eqn79 +65"};
const Names kTwoLiquidOutlets = {"EQL_Eqn80 +65", "EQL_Eqn81 +65", "EQL_Eqn82 +65", "EQL_Eqn83[1] +65", "EQL_Eqn84 +65", "EQL_Eqn84 +65",
                                 "EQL_Eqn85 +65", "EQL_Eqn86 +65", "EQL_Eqn87 +65", "EQL_Eqn88 +65",    "EQL_Eqn88 +65", "EQL_Eqn89 +65",
                                 "EQL_Eqn90 +65", "EQL_Eqn91 +65", "EQL_Eqn92 +65", "EQL_Eqn93 +65",    "EQL_Eqn94 +65"};
const Names kConditions = {"EQL_Eqn95 +66", "EQL_Eqn96 +67", "EQL_Eqn97 +68", "EQL_Eqn98 +69", "EQL_Eqn99 +70"};
const Names kConstantDuty = {"EQL_Eqn100[1] +71", "EQL_Eqn101[1] +71", "EQL_Eqn102 +71"};
const Names kNoInletStream = {"EQL_Eqn121 +72"};
const Names kRiseAndDrop = {"EQL_Eqn122[1] +73", "EQL_Eqn123[1] +74"};

// The links of a flash with two liquids, from its first statement `first` (18 statements, four of
// them per component and the overall composition's too).
Names TwoLiquidLinks(int first) {
    Names out;
    for (int k = 0; k < 18; ++k) {
        const std::string name = "EQL_Eqn" + std::to_string(first + k) + " +" + std::to_string(first + k);
        out.push_back(name);
        if (k >= 2 && k <= 5) out.push_back(name);
    }
    return out;
}

TEST(ThermosyphonEquations, EachConfigurationGivesItsEquationsInOrderAndGroup) {
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        Names expected;
    } cases[] = {
        {"defaults", {}, {}, Cat({kTwoPhaseLinks, kTwoPhaseOutlets, kConditions, kConstantDuty, kNoInletStream, kRiseAndDrop})},
        // On true components the electrolyte flash takes the true composition and gives the
        // generation; the flow is the true flow.
        {"true components",
         {},
         {{"TRUECOMPS", "Yes"}},
         Cat({{"EQL_Eqn14 +14", "EQL_Eqn15 +15", "EQL_Eqn16 +16", "EQL_Eqn16 +16", "EQL_Eqn17 +17", "EQL_Eqn17 +17", "EQL_Eqn18 +18",
               "EQL_Eqn18 +18", "EQL_Eqn19 +19", "EQL_Eqn20 +20", "EQL_Eqn21 +21", "EQL_Eqn22 +22", "EQL_Eqn23 +23", "EQL_Eqn24 +24",
               "EQL_Eqn25 +25", "EQL_Eqn26 +26", "EQL_Eqn27 +27", "EQL_Eqn27 +27"},
              {"EQL_Eqn65 +64", "EQL_Eqn66 +64", "EQL_Eqn67 +65", "EQL_Eqn69 +65", "EQL_Eqn70 +65", "EQL_Eqn70 +65", "EQL_Eqn71 +65",
               "EQL_Eqn71 +65", "EQL_Eqn72 +65", "EQL_Eqn73 +65", "EQL_Eqn74 +65", "EQL_Eqn75 +65", "EQL_Eqn75 +65", "EQL_Eqn76 +65",
               "EQL_Eqn77 +65", "EQL_Eqn78 +65", "EQL_Eqn79 +65"},
              kConditions,
              kConstantDuty,
              kNoInletStream,
              kRiseAndDrop})},
        // Three phases; the log-mean duty with film coefficients on a molar basis; a heat stream in
        // only (the outlet then carries nothing).
        {"three phases, LMTD, film, mole, heat stream in",
         {{"IN_HS", {"H1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "lmtd"}, {"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}},
         Cat({TwoLiquidLinks(28),
              {"EQL_Eqn64 +64"},
              kTwoLiquidOutlets,
              kConditions,
              {"EQL_Eqn106 +71", "EQL_Eqn107 +71", "EQL_Eqn108 +71", "EQL_Eqn109[1] +71", "EQL_Eqn110 +71", "EQL_Eqn120 +72"},
              kRiseAndDrop,
              {"HTC_film_htcp_mole +75", "HTC_film_htcm_mass +75", "HTC_film_UA_HT +75"}})},
        // Free water on true components: the links and the outlets do not look at the flag, the
        // overall flow does. Both heat ports connected: no port statement.
        {"free water, true components, condensing, power law process, both heat streams",
         {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}, {"HEATOPT", "Condensing"}, {"HTCOPT", "Power-Law Process"}},
         Cat({TwoLiquidLinks(46),
              {"EQL_Eqn65 +64", "EQL_Eqn66 +64"},
              kTwoLiquidOutlets,
              kConditions,
              {"EQL_Eqn111 +71", "EQL_Eqn112 +71", "EQL_Eqn113 +71", "EQL_Eqn114 +71", "EQL_Eqn115 +71"},
              kRiseAndDrop,
              {"HTC_PLH_UA_mass +75"}})},
        // Only the outlet stream connected: the inlet carries nothing. A medium's law without the
        // log-mean duty has no statement.
        {"constant temperature, heat stream out, power law medium",
         {{"OUT_HS", {"H2"}}},
         {{"HEATOPT", "Constant temperature"}, {"HTCOPT", "Power-Law Medium"}},
         Cat({kTwoPhaseLinks,
              kTwoPhaseOutlets,
              kConditions,
              {"EQL_Eqn103 +71", "EQL_Eqn104 +71", "EQL_Eqn105 +71"},
              kNoInletStream,
              kRiseAndDrop})},
        {"dynamic, power law medium",
         {},
         {{"HEATOPT", "Dynamic"}, {"HTCOPT", "Power-Law Medium"}},
         Cat({kTwoPhaseLinks,
              kTwoPhaseOutlets,
              kConditions,
              {"EQL_Eqn116 +71", "EQL_Eqn117 +71", "EQL_Eqn118 +71", "EQL_Eqn119 +71"},
              kNoInletStream,
              kRiseAndDrop})},
        {"LMTD, power law medium",
         {},
         {{"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Medium"}},
         Cat({kTwoPhaseLinks,
              kTwoPhaseOutlets,
              kConditions,
              {"EQL_Eqn106 +71", "EQL_Eqn107 +71", "EQL_Eqn108 +71", "EQL_Eqn109[1] +71", "EQL_Eqn110 +71"},
              kNoInletStream,
              kRiseAndDrop,
              {"HTC_PLH_UA_mass +75"}})},
        // A duty option that is none of the reboiler's ways: no duty statement.
        {"unknown duty option, power law process on moles",
         {},
         {{"HEATOPT", "Evaporating"}, {"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "mole"}},
         Cat({kTwoPhaseLinks, kTwoPhaseOutlets, kConditions, kNoInletStream, kRiseAndDrop, {"HTC_PLH_UA_mole +75"}})},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        EXPECT_EQ(EquationsAndGroups(*b), c.expected) << c.label;
    }
}

// ---- residuals at a hand-computed point ----

// Values chosen so that every equation has a residual of its own.
const Values kPoint = {
    {"PUMPIN.F", "100"},
    {"PUMPIN.Z(A)", "0.6"},
    {"PUMPIN.Z(B)", "0.4"},
    {"PUMPIN.H", "-2"},
    {"PUMPIN.T", "150"},
    {"PUMPIN.P", "3"},
    {"LIQOUT.F", "70"},
    {"LIQOUT.Z(A)", "0.7"},
    {"LIQOUT.Z(B)", "0.3"},
    {"LIQOUT.H", "-2.5"},
    {"LIQOUT.T", "160"},
    {"LIQOUT.P", "2.9"},
    {"LIQOUT.V", "0.05"},
    {"LIQOUT.FRAC", "0.9"},
    {"VAPOUT.F", "31"},
    {"VAPOUT.Z(A)", "0.45"},
    {"VAPOUT.Z(B)", "0.55"},
    {"VAPOUT.H", "-1"},
    {"VAPOUT.T", "161"},
    {"VAPOUT.P", "2.8"},
    {"VAPOUT.V", "12"},
    {"VAPOUT.FRAC", "0.95"},
    {"T", "162"},
    {"P", "2.7"},
    {"P_DROP", "0.25"},
    {"P_DROPR", "0.2"},
    {"FT", "102"},
    {"GEN(A)", "0.01"},
    {"GEN(B)", "0.02"},
    {"ZT(A)", "0.61"},
    {"ZT(B)", "0.39"},
    {"X(A)", "0.72"},
    {"X(B)", "0.28"},
    {"Y(A)", "0.44"},
    {"Y(B)", "0.56"},
    {"HL", "-2.4"},
    {"HV", "-0.9"},
    {"LF", "0.68"},
    {"VF", "0.31"},
    {"MW", "27"},
    {"MWV", "20"},
    {"MWL", "30"},
    {"RHOL", "40"},
    {"RHOV", "0.1"},
    {"H_DIFF", "0.3"},
    {"X1(A)", "0.8"},
    {"X1(B)", "0.2"},
    {"X2(A)", "0.1"},
    {"X2(B)", "0.9"},
    {"HL1", "-2.2"},
    {"HL2", "-2.6"},
    {"LF1", "0.3"},
    {"LF2", "0.35"},
    {"BETA", "0.4"},
    {"MWL1", "25"},
    {"MWL2", "35"},
    {"RHOL1", "45"},
    {"RHOL2", "50"},
    {"QR", "40"},
    {"QRT", "38"},
    {"Q", "35"},
    {"QHT", "36"},
    {"QL", "33"},
    {"TMED", "180"},
    {"UA", "2"},
    {"TMED_IN", "200"},
    {"TMED_OUT", "190"},
    {"LMTD", "25"},
    {"HEATCP", "4.2"},
    {"FL_MED", "1000"},
    {"MASS_MED", "500"},
    {"LAMBDA_HEAT", "2000"},
    {"VL", "1"},
    {"V", "10"},
    {"IN_HS.Q", "7"},
    {"OUT_HS.Q", "3"},
    {"UA_REF", "1.5"},
    {"F_REF", "80"},
    {"FM_REF", "2000"},
    {"UEXP", "0.8"},
    {"HTC_PROC", "0.9"},
    {"HTC_PROC_REF", "1"},
    {"F_PROC_REF", "90"},
    {"FM_PROC_REF", "2500"},
    {"UEXP_PROC", "0.6"},
    {"HTC_MED", "1.2"},
    {"HTC_MED_REF", "1.1"},
    {"FM_MED_REF", "900"},
    {"UEXP_MED", "0.7"},
    {"A_EXCH", "10"},
    {"PFLASH2(1).T", "163"},
    {"PFLASH2(1).Z(A)", "0.5"},
    {"PEFLASH2(1).ZT(B)", "0.3"},
    {"PEFLASH2(1).GEN(A)", "0.05"},
    {"PFLASH3(1).HL2", "-2.9"},
    {"PFLASH3(1).Z(B)", "0.35"},
    {"PFLASH2W(1).RHOL2", "55"},
};

// The tube wall's term of the film law, with the default tube: UCF15 D_O ln(D_O / D_I) / (2 KW).
double Wall() { return 1000.0 * 0.022225 * std::log(0.022225 / 0.018823) / (2 * 45.0); }

// The log-mean temperature difference of two end differences, (a - b) / ln(a / b).
double LogMean(double a, double b) { return (a - b) / std::log(a / b); }

struct ResidualCase {
    const char* label;
    Values options;
    const char* equation;
    int nth;
    double residual;
};

const Values kTrue = {{"TRUECOMPS", "Yes"}};
const Values kThreePhase = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
const Values kFreeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
const Values kLogMean = {{"HEATOPT", "LMTD"}};
const Values kCondensing = {{"HEATOPT", "Condensing"}};
const Values kDynamic = {{"HEATOPT", "Dynamic"}};

const ResidualCase kResiduals[] = {
    // Flash links: member less the reboiler's quantity.
    {"two phases", {}, "EQL_Eqn1", 0, 163.0 - 162.0},
    {"two phases", {}, "EQL_Eqn5", 0, 0.5 - 0.6},
    {"true components", kTrue, "EQL_Eqn18", 1, 0.3 - 0.39},
    {"true components", kTrue, "EQL_Eqn27", 0, 0.05 - 0.01},
    {"three phases", kThreePhase, "EQL_Eqn33", 1, 0.35 - 0.4},
    {"three phases", kThreePhase, "EQL_Eqn35", 0, -2.9 - -2.6},
    {"free water", kFreeWater, "EQL_Eqn63", 0, 55.0 - 50.0},
    // The overall flow, on the apparent and on the true components.
    {"two phases", {}, "EQL_Eqn64", 0, 100.0 - (31.0 + 70.0)},
    {"true components", kTrue, "EQL_Eqn65", 0, 100.0 - 102.0 * (1.0 - 0.03)},
    {"true components", kTrue, "EQL_Eqn66", 0, 102.0 - (31.0 + 70.0)},
    // Vapour and liquid: the liquid takes LF of the flow.
    {"two phases", {}, "EQL_Eqn67", 0, -1.0 + 0.9},
    {"two phases", {}, "EQL_Eqn68", 0, 70.0 - 0.68 * 100.0},
    {"true components", kTrue, "EQL_Eqn69", 0, 70.0 - 0.68 * 102.0},
    {"true components", kTrue, "EQL_Eqn70", 0, 100.0 * 0.6 - 102.0 * (0.61 - 0.01)},
    {"true components", kTrue, "EQL_Eqn70", 1, 100.0 * 0.4 - 102.0 * (0.39 - 0.02)},
    {"two phases", {}, "EQL_Eqn71", 0, 0.7 - 0.72},
    {"two phases", {}, "EQL_Eqn72", 0, -2.5 - -2.4},
    {"two phases", {}, "EQL_Eqn73", 0, 1.0 - 0.05 * 40.0},
    {"two phases", {}, "EQL_Eqn74", 0, -1.0 + 0.95},
    {"two phases", {}, "EQL_Eqn75", 1, 0.55 - 0.56},
    {"two phases", {}, "EQL_Eqn76", 0, -1.0 - -0.9},
    {"two phases", {}, "EQL_Eqn77", 0, 1.0 - 12.0 * 0.1},
    {"two phases", {}, "EQL_Eqn78", 0, -2.0 - 0.68 * -2.5 - 0.31 * -1.0 + 0.3},
    {"two phases", {}, "EQL_Eqn79", 0, 27.0 - (0.31 * 20.0 + 0.68 * 30.0)},
    // Two liquids mixed by BETA, liquid 1's share of the liquid.
    {"three phases", kThreePhase, "EQL_Eqn80", 0, 0.68 - (0.3 + 0.35)},
    {"three phases", kThreePhase, "EQL_Eqn82", 0, 70.0 - 0.68 * 100.0},
    {"three phases", kThreePhase, "EQL_Eqn83[1]", 0, 0.4 - 0.3 / 0.68},
    {"three phases", kThreePhase, "EQL_Eqn84", 0, 0.7 - (0.4 * 0.8 + 0.6 * 0.1)},
    {"three phases", kThreePhase, "EQL_Eqn85", 0, -2.5 - (0.4 * -2.2 + 0.6 * -2.6)},
    {"three phases", kThreePhase, "EQL_Eqn86", 0, 1.0 - 0.05 * 40.0},
    {"free water", kFreeWater, "EQL_Eqn81", 0, -1.0 + 0.9},
    {"free water", kFreeWater, "EQL_Eqn87", 0, -1.0 + 0.95},
    {"free water", kFreeWater, "EQL_Eqn88", 0, 0.45 - 0.44},
    {"free water", kFreeWater, "EQL_Eqn89", 0, -1.0 - -0.9},
    {"free water", kFreeWater, "EQL_Eqn90", 0, 1.0 - 12.0 * 0.1},
    {"free water", kFreeWater, "EQL_Eqn91", 0, -2.0 - 0.68 * -2.5 - 0.31 * -1.0 + 0.3},
    {"three phases", kThreePhase, "EQL_Eqn92", 0, 30.0 - (0.4 * 25.0 + 0.6 * 35.0)},
    {"three phases", kThreePhase, "EQL_Eqn93", 0, 1.0 - 40.0 * (0.4 / 45.0 + 0.6 / 50.0)},
    {"three phases", kThreePhase, "EQL_Eqn94", 0, 27.0 - (0.31 * 20.0 + 0.68 * 30.0)},
    // The outlets at the heater's temperature and pressure, the inlet's less the drop.
    {"two phases", {}, "EQL_Eqn95", 0, 2.8 + (0.25 - 3.0)},
    {"two phases", {}, "EQL_Eqn96", 0, 162.0 - 161.0},
    {"two phases", {}, "EQL_Eqn97", 0, 2.7 - 2.8},
    {"two phases", {}, "EQL_Eqn98", 0, 160.0 - 161.0},
    {"two phases", {}, "EQL_Eqn99", 0, 2.9 - 2.8},
    // Constant duty: far from the temperature limits and with the liquid filling a tenth of the
    // volume the routines pass the duty whole; the ports carry the specified duty.
    {"constant duty", {}, "EQL_Eqn100[1]", 0, 38.0 - 40.0},
    {"constant duty", {}, "EQL_Eqn101[1]", 0, 35.0 - 38.0},
    // Within DELTA_T = 5 of T_MAX = 9726.85 a heating duty, of T_MIN = -253.15 a cooling one, is cut
    // back by the smooth step 3u^2 - 2u^3 of the room left: half at 2.5.
    {"constant duty near the upper limit", {{"T", "9724.35"}}, "EQL_Eqn100[1]", 0, 38.0 - 20.0},
    {"constant cooling near the lower limit", {{"QR", "-40"}, {"T", "-250.65"}}, "EQL_Eqn100[1]", 0, 38.0 - -20.0},
    {"constant duty", {}, "EQL_Eqn102", 0, 3.0 + (40.0 - 7.0)},
    {"constant duty, nearly empty", {{"VL", "0.025"}}, "EQL_Eqn101[1]", 0, 35.0 - 38.0 * (3 * 0.25 - 2 * 0.125)},
    // A medium at 180 C with UA 2: Q = UA UCF6 (TMED - T).
    {"constant temperature", {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn103", 0, 40.0 - 35.0},
    {"constant temperature", {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn104", 0, 35.0 - 2 * 0.0036 * (180.0 - 162.0)},
    {"constant temperature", {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn105", 0, 3.0 + (35.0 - 7.0)},
    // The log-mean difference: the process from PUMPIN.T 150 to T 162, the medium from 200 to 190.
    {"LMTD", kLogMean, "EQL_Eqn106", 0, 40.0 - 35.0},
    {"LMTD", kLogMean, "EQL_Eqn107", 0, 35.0 - 2 * 0.0036 * 25.0},
    {"LMTD", kLogMean, "EQL_Eqn108", 0, 35.0 - 1000.0 * 4.2 * (200.0 - 190.0) / 1e6},
    {"LMTD, no medium flow", With(kLogMean, {{"FL_MED", "0"}}), "EQL_Eqn108", 0, 35.0 - kEps * 4.2 * (200.0 - 190.0) / 1e6},
    {"LMTD, no medium flow, a large flow margin", With(kLogMean, {{"FL_MED", "0"}, {"EPS", "0.5"}}), "EQL_Eqn108", 0,
     35.0 - 0.5 * 4.2 * (200.0 - 190.0) / 1e6},
    // Countercurrent: the ends 190 - 150 and 200 - 162; cocurrent: 200 - 150 and 190 - 162.
    {"LMTD", kLogMean, "EQL_Eqn109[1]", 0, 25.0 - LogMean(190.0 - 150.0, 200.0 - 162.0)},
    {"LMTD, cocurrent", With(kLogMean, {{"LMTDFLOWDIR", "Cocurrent"}}), "EQL_Eqn109[1]", 0, 25.0 - LogMean(200.0 - 150.0, 190.0 - 162.0)},
    {"LMTD", kLogMean, "EQL_Eqn110", 0, 3.0 + (35.0 - 7.0)},
    // Condensing: the smaller of the transfer and the latent heat the medium flow releases.
    {"condensing", kCondensing, "EQL_Eqn111", 0, 40.0 - 35.0},
    {"condensing", kCondensing, "EQL_Eqn112", 0, 36.0 - 2 * 0.0036 * (180.0 - 162.0)},
    {"condensing", kCondensing, "EQL_Eqn113", 0, 33.0 - 1000.0 * 2000.0 * 0.001},
    {"condensing", kCondensing, "EQL_Eqn114", 0, 35.0 - 33.0},
    {"condensing, the transfer limits", With(kCondensing, {{"QHT", "30"}}), "EQL_Eqn114", 0, 35.0 - 30.0},
    {"condensing", kCondensing, "EQL_Eqn115", 0, 3.0 + (35.0 - 7.0)},
    // Dynamic: the duty from the medium's outlet temperature, and its holdup's heat balance (the
    // outlet temperature steady here).
    {"dynamic", kDynamic, "EQL_Eqn116", 0, 40.0 - 35.0},
    {"dynamic", kDynamic, "EQL_Eqn117", 0, 35.0 - 2 * 0.0036 * (190.0 - 162.0)},
    {"dynamic", kDynamic, "EQL_Eqn118", 0, 0.0 + (35.0 - 1000.0 * 4.2 * (200.0 - 190.0) / 1e6)},
    {"dynamic", kDynamic, "EQL_Eqn119", 0, 3.0 + (35.0 - 7.0)},
    // No heat stream at the inlet: it carries nothing.
    {"two phases", {}, "EQL_Eqn121", 0, 7.0},
    // The rise in molar enthalpy is the duty per mole pumped; the drop is the specified one far
    // above the lowest pressure.
    {"two phases", {}, "EQL_Eqn122[1]", 0, 0.3 - 35.0 / 100.0},
    {"two phases", {}, "EQL_Eqn123[1]", 0, 0.25 - 0.2},
    // The coefficient's power laws: UA = UA_REF (flow / reference)^UEXP, the process flow the
    // pumped liquid's (times MW on a mass basis).
    {"power law process, mole",
     {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}},
     "HTC_PLH_UA_mole",
     0,
     2.0 - 1.5 * std::pow(100.0 / 80.0, 0.8)},
    {"power law process, mass", {{"HTCOPT", "Power-Law Process"}}, "HTC_PLH_UA_mass", 0, 2.0 - 1.5 * std::pow(100.0 * 27.0 / 2000.0, 0.8)},
    {"power law medium", With(kLogMean, {{"HTCOPT", "Power-Law Medium"}}), "HTC_PLH_UA_mass", 0,
     2.0 - 1.5 * std::pow(1000.0 / 2000.0, 0.8)},
    // Film coefficients: the films' power laws and the resistance on the outer tube area, the
    // process in the tubes.
    {"film, mole", With(kLogMean, {{"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}}), "HTC_film_htcp_mole", 0,
     0.9 - 1.0 * std::pow(100.0 / 90.0, 0.6)},
    {"film, mass", With(kLogMean, {{"HTCOPT", "Film Coefficient"}}), "HTC_film_htcp_mass", 0, 0.9 - 1.0 * std::pow(2700.0 / 2500.0, 0.6)},
    {"film, mass", With(kLogMean, {{"HTCOPT", "Film Coefficient"}}), "HTC_film_htcm_mass", 0, 1.2 - 1.1 * std::pow(1000.0 / 900.0, 0.7)},
    {"film, mass", With(kLogMean, {{"HTCOPT", "Film Coefficient"}}), "HTC_film_UA_HT", 0,
     10.0 / (2.0 + kEps) - (1.0 / (1.2 + kEps) + 0.022225 / 0.018823 / (0.9 + kEps) + Wall())},
};

// The point's values that the built reboiler has, but for those the case gives itself.
void AtPoint(kt::Built& b, const Values& own) {
    for (const auto& [path, value] : kPoint) {
        bool given = false;
        for (const auto& o : own) given = given || o.first == path;
        if (!given && b.Exists(path)) b.Set(path, value);
    }
}

TEST(ThermosyphonEquations, EachFlashLinksItsOwnMembersToTheReboilers) {
    // The flash each option chooses, at the reboiler's defaults: moving either side of a link
    // moves its residual.
    using Row = kt::LinkedRow;
    const struct {
        const char* label;
        Values options;
        std::string flash;
        std::vector<Row> rows;
    } cases[] = {
        {"vapour and liquid",
         {},
         "PFLASH2(1)",
         {{1, "T", "T"},
          {2, "P", "P"},
          {3, "Y()", "Y()"},
          {4, "X()", "X()"},
          {5, "Z()", "PUMPIN.Z()"},
          {6, "HL", "HL"},
          {7, "HV", "HV"},
          {8, "LF", "LF"},
          {9, "VF", "VF"},
          {10, "MWV", "MWV"},
          {11, "MWL", "MWL"},
          {12, "RHOV", "RHOV"},
          {13, "RHOL", "RHOL"}}},
        {"true components",
         {{"TRUECOMPS", "Yes"}},
         "PEFLASH2(1)",
         {{14, "T", "T"},
          {15, "P", "P"},
          {16, "Y()", "Y()"},
          {17, "X()", "X()"},
          {18, "ZT()", "ZT()"},
          {19, "HL", "HL"},
          {20, "HV", "HV"},
          {21, "LF", "LF"},
          {22, "VF", "VF"},
          {23, "MWV", "MWV"},
          {24, "MWL", "MWL"},
          {25, "RHOV", "RHOV"},
          {26, "RHOL", "RHOL"},
          {27, "GEN()", "GEN()"}}},
        {"two liquids",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         "PFLASH3(1)",
         {{28, "T", "T"},
          {29, "P", "P"},
          {30, "Y()", "Y()"},
          {31, "X1()", "X1()"},
          {32, "X2()", "X2()"},
          {33, "Z()", "PUMPIN.Z()"},
          {34, "HL1", "HL1"},
          {35, "HL2", "HL2"},
          {36, "HV", "HV"},
          {37, "LF1", "LF1"},
          {38, "LF2", "LF2"},
          {39, "VF", "VF"},
          {40, "MWV", "MWV"},
          {41, "MWL1", "MWL1"},
          {42, "MWL2", "MWL2"},
          {43, "RHOV", "RHOV"},
          {44, "RHOL1", "RHOL1"},
          {45, "RHOL2", "RHOL2"}}},
        {"free water",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         "PFLASH2W(1)",
         {{46, "T", "T"},
          {47, "P", "P"},
          {48, "Y()", "Y()"},
          {49, "X1()", "X1()"},
          {50, "X2()", "X2()"},
          {51, "Z()", "PUMPIN.Z()"},
          {52, "HL1", "HL1"},
          {53, "HL2", "HL2"},
          {54, "HV", "HV"},
          {55, "LF1", "LF1"},
          {56, "LF2", "LF2"},
          {57, "VF", "VF"},
          {58, "MWV", "MWV"},
          {59, "MWL1", "MWL1"},
          {60, "MWL2", "MWL2"},
          {61, "RHOV", "RHOV"},
          {62, "RHOL1", "RHOL1"},
          {63, "RHOL2", "RHOL2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reboiler({}, c.options);
        kt::ExpectBothSidesMove(*b, kt::LinkedOf(c.flash, c.rows, {"A", "B"}));
    }
}

TEST(ThermosyphonEquations, ResidualsAtAHandComputedPoint) {
    for (const auto& c : kResiduals) {
        auto b = Reboiler({}, c.options);
        AtPoint(*b, c.options);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label << ": " << c.equation << " #" << c.nth;
    }
}

TEST(ThermosyphonEquations, TheDynamicMediumWarmsAtTheRateItsHeatBalanceGives) {
    auto b = Reboiler({}, kDynamic);
    AtPoint(*b, {});
    // 3600 / TIMESCALER is 1 with the host's hour; the medium warms by 0.002 C per hour.
    b->As<EQL_THERMOSYPHON>().TMED_OUT.DERIVATIVE().SetCurrentValue(0.002);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn118"), 500.0 * 4.2 * 0.002 / 1e6 + (35.0 - 1000.0 * 4.2 * (200.0 - 190.0) / 1e6), 1e-12);
    // With a minute as the model time unit 3600 / TIMESCALER is 60.
    auto minutes = Reboiler({}, With(kDynamic, {{"TIMESCALER", "60"}}));
    AtPoint(*minutes, {});
    minutes->As<EQL_THERMOSYPHON>().TMED_OUT.DERIVATIVE().SetCurrentValue(0.002);
    EXPECT_NEAR(minutes->ResidualOf("EQL_Eqn118"), 500.0 * 4.2 * 0.002 * 60.0 / 1e6 + (35.0 - 1000.0 * 4.2 * (200.0 - 190.0) / 1e6),
                1e-12);
}

TEST(ThermosyphonEquations, AHeatStreamThatOnlyEntersLeavesTheOutletIdle) {
    auto b = Reboiler({{"IN_HS", {"H1"}}}, {});
    b->Set("OUT_HS.Q", "2");
    b->Set("IN_HS.Q", "5");
    EXPECT_DOUBLE_EQ(b->ResidualOf("EQL_Eqn120"), 2.0);
}

TEST(ThermosyphonEquations, TheLogMeanTemperatureDifferenceIsTheTextbooks) {
    // A medium from 200 to 120 C against the process from 100 to 140 C, countercurrent: the ends 20
    // and 60, (60 - 20) / ln 3 = 36.40956907...
    const double expected = 40.0 / std::log(3.0);
    EXPECT_NEAR(expected, 36.40956907, 1e-8);
    auto b = Reboiler({}, kLogMean);
    for (const auto& [path, value] : Values{{"PUMPIN.T", "100"}, {"T", "140"}, {"TMED_IN", "200"}, {"TMED_OUT", "120"}})
        b->Set(path, value);
    b->Set("LMTD", kt::Num(expected));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn109[1]"), 0.0, 1e-9);
}

// ---- the reboiler at a consistent point ----

// Liquid pumped in at 20 C and 1.1 bar, heated to 30 C and 1 bar (the drop 0.1) and vaporised by
// 40 %: the liquid at its bubble point x_A = (1 - K_B) / (K_A - K_B), the vapour y = K x; the duty
// from the enthalpy rise; a medium from 60 to 40 C countercurrent, the log-mean difference from the
// textbook formula, UA and the medium flow from the duty.
kt::Values ConsistentPoint(kt::Built& b) {
    namespace law = proplaw;
    const double ucf6 = kt::Read(b, "UCF6"), ucf18 = kt::Read(b, "UCF18");
    const double t = 30.0, p = 1.0, drop = 0.1, tIn = 20.0, f = 100.0, vf = 0.4, lf = 1.0 - vf;
    const kt::Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    EXPECT_GT(xa, 0.0);
    EXPECT_LT(xa, 1.0);
    const kt::Vec x = {xa, 1.0 - xa}, y = {k[0] * x[0], k[1] * x[1]};
    const kt::Vec z = {lf * x[0] + vf * y[0], lf * x[1] + vf * y[1]};
    const double hl = kt::LiquidEnthalpy(x, t), hv = kt::VapourEnthalpy(y, t), h = lf * hl + vf * hv;
    const double hIn = kt::LiquidEnthalpy(z, tIn);
    const double rhol = kt::LiquidDensity(x), rhov = law::VapourDensity(t, p);
    const double mwl = kt::MolWeight(x), mwv = kt::MolWeight(y);
    const double hDiff = h - hIn, q = hDiff * f;
    EXPECT_GT(q, 0.0);
    const double tMedIn = 60.0, tMedOut = 40.0, heatCp = 4.2;
    const double lmtd = LogMean(tMedOut - tIn, tMedIn - t);
    kt::Values v;
    auto both = [&](const std::string& path, const kt::Vec& value) {
        v.emplace_back(path + "(A)", value[0]);
        v.emplace_back(path + "(B)", value[1]);
    };
    for (const std::string o : {"", "PFLASH2(1)."}) {
        v.insert(v.end(), {{o + "T", t}, {o + "P", p}, {o + "LF", lf}, {o + "VF", vf}, {o + "HL", hl}, {o + "HV", hv}});
        v.insert(v.end(), {{o + "MWL", mwl}, {o + "MWV", mwv}, {o + "RHOL", rhol}, {o + "RHOV", rhov}});
        both(o + "X", x);
        both(o + "Y", y);
    }
    both("PFLASH2(1).Z", z);
    v.insert(v.end(), {{"PFLASH2(1).H", h}, {"PFLASH2(1).RHOML", rhol * mwl}, {"MW", vf * mwv + lf * mwl}});
    v.insert(v.end(), {{"PUMPIN.F", f}, {"PUMPIN.H", hIn}, {"PUMPIN.T", tIn}, {"PUMPIN.P", p + drop}});
    both("PUMPIN.Z", z);
    v.insert(v.end(),
             {{"LIQOUT.F", lf * f}, {"LIQOUT.H", hl}, {"LIQOUT.T", t}, {"LIQOUT.P", p}, {"LIQOUT.V", 1.0 / rhol}, {"LIQOUT.FRAC", 1.0}});
    both("LIQOUT.Z", x);
    v.insert(v.end(),
             {{"VAPOUT.F", vf * f}, {"VAPOUT.H", hv}, {"VAPOUT.T", t}, {"VAPOUT.P", p}, {"VAPOUT.V", 1.0 / rhov}, {"VAPOUT.FRAC", 1.0}});
    both("VAPOUT.Z", y);
    v.insert(v.end(), {{"P_DROPR", drop}, {"P_DROP", drop}, {"H_DIFF", hDiff}, {"Q", q}, {"QR", q}, {"IN_HS.Q", 0.0}, {"OUT_HS.Q", -q}});
    v.insert(v.end(), {{"TMED_IN", tMedIn}, {"TMED_OUT", tMedOut}, {"HEATCP", heatCp}, {"LMTD", lmtd}});
    v.insert(v.end(), {{"UA", q / (ucf6 * lmtd)}, {"FL_MED", q * ucf18 / (heatCp * (tMedIn - tMedOut))}});
    return v;
}

TEST(ThermosyphonEquations, EveryEquationInForceIsZeroAtAConsistentPoint) {
    auto b = Reboiler({}, kLogMean);
    kt::SetPoint(*b, ConsistentPoint(*b));
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    // The reboiler's 16 links, 14 of the flow split and outlets, 5 outlet conditions, 5 of the
    // duty, the idle heat inlet and the two routines; the flash's 15 over two components.
    EXPECT_EQ(checked.at("B1"), 43);
    EXPECT_EQ(checked.at("B1.PFLASH2(1)"), 15);
}

TEST(ThermosyphonEquations, ADutyMovedOneStepShowsInTheEquationsThatHoldIt) {
    auto b = Reboiler({}, kLogMean);
    kt::SetPoint(*b, ConsistentPoint(*b));
    const double d = 0.01;
    b->Set("Q", kt::Num(kt::Read(*b, "Q") + d));
    // The specified duty, the transfer, the medium, the heat ports, the enthalpy rise.
    kt::ExpectStep(*b,
                   {{"B1", "EQL_Eqn106", -d},
                    {"B1", "EQL_Eqn107", d},
                    {"B1", "EQL_Eqn108", d},
                    {"B1", "EQL_Eqn110", d},
                    {"B1", "EQL_Eqn122[1]", -d / 100.0}},
                   1e-9);
}

}  // namespace thermosyphon_equations_test
