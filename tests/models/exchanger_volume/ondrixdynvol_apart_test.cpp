// The exchanger dynamic volume's balances and holdup relations at points where every operand has a
// value of its own: phases of different densities and enthalpies, holdups and fractions that do not
// add up, flows of either sign below one flow unit (so that a max or a min against 0 differs from one
// against 1), a time unit of 60 s. Each residual is worked out by hand from the point's numbers; a
// term that reads a neighbour's member, a swapped difference or a changed constant moves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"

namespace ondrixdynvol_apart_test {

using kt::Settings;

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// One residual: the statement, its instance (0: component A) and the value worked out by hand.
struct Residual {
    const char* name;
    double value;
    int nth = 0;
};

// A configuration of the volume, the point's values that differ from the shared point, and the
// residuals there.
struct Configuration {
    const char* label;
    Settings options;
    Settings point;
    std::vector<Residual> residuals;
    bool onTrue = false;
};

void ExpectAt(const Settings& shared, const Configuration& c) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", kt::Names{"A", "B"});
    if (c.onTrue)
        for (const auto& [option, literal] : kChemistry) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(kt::With(c.options, {{"NCSOLID", "{1}"}, {"CISOLID", "{1}"}}));
    for (const auto& [path, value] : kt::With(shared, c.point)) b->Set(path, value);
    for (const Residual& r : c.residuals) EXPECT_NEAR(b->ResidualOf(r.name, r.nth), r.value, 1e-9) << c.label << " " << r.name;
}

// The holdup of each phase set: masses, volumes, densities, fractions and enthalpies all apart, one
// NC and one CI substream held, the vessel's heat 20 x 0.5 x 350 / 1000 = 3.5 when it counts. The
// pressure-volume work is 0.1 x 4 x 2.5 = 1; the solids' enthalpy 2 x -1.5 + 0.001 x (40 x 1.75) =
// -2.93.
const Settings kHoldup = {
    {"T", "350"},     {"P", "4"},        {"V", "2.5"},     {"M", "10"},        {"H", "-30"},      {"E", "-250"},
    {"UCF13", "0.1"}, {"UCF18", "1000"}, {"EQUIPMASS", "20"}, {"EQUIPCP", "0.5"}, {"RHO", "3"},   {"RHOV", "0.05"},
    {"RHOL", "12"},   {"RHOL1", "11"},   {"RHOL2", "50"},  {"MV", "1.5"},      {"ML", "7"},       {"ML1", "5"},
    {"ML2", "2.8"},   {"VV", "0.9"},     {"VL", "0.6"},    {"VL1", "0.45"},    {"VL2", "0.07"},   {"VSOLID", "0.25"},
    {"VF", "0.15"},   {"LF", "0.85"},    {"LF1", "0.55"},  {"LF2", "0.32"},    {"HV", "-10"},     {"HL", "-33"},
    {"HL1", "-31"},   {"HL2", "-44"},    {"OUT_P_V", "0.11"}, {"OUT_WD_V", "0.03"}, {"FL_OUT", "6"}, {"FV_OUT", "1.25"},
    {"FL1_OUT", "3.6"}, {"FL2_OUT", "2.25"}, {"OUT_P_F", "8"}, {"F_OUTR", "7.5"}, {"MCP(A)", "4.5"}, {"MCP(B)", "6"},
    {"SUM_CI", "2"},  {"OUT_P_H_CI(1)", "-1.5"}, {"SUM_NC", "40"}, {"OUT_P_HM_NC(1)", "1.75"}};

TEST(ExchangerVolumeApart, TheHoldupRelationsOfEveryPhaseSet) {
    const Settings vessel = {{"EQHEATCAP", "Yes"}};
    const Configuration cases[] = {
        {"vapour only",
         {{"VALIDPHASES", "Vapor-Only"}},
         {},
         {{"EQL_Eqn103", 10 - 2.5 * 0.05},  // M - V RHOV
          {"EQL_Eqn104", -250 + (1 - 10 * -30.0)},
          {"EQL_Eqn106", 1 - 0.11 * 0.05}}},
        {"vapour only, vessel", {{"VALIDPHASES", "Vapor-Only"}, {"EQHEATCAP", "Yes"}}, {}, {{"EQL_Eqn105", -250 - (10 * -30.0 - 1 + 3.5)}}},
        {"solids only",
         {{"VALIDPHASES", "Solid-Only"}},
         {},
         {{"EQL_Eqn107", 10 - 2.5 * 3}, {"EQL_Eqn108", -250 + (1 - 10 * -30.0)}, {"EQL_Eqn110", 1 - 0.11 * 3}}},
        {"solids only, vessel", {{"VALIDPHASES", "Solid-Only"}, {"EQHEATCAP", "Yes"}}, {}, {{"EQL_Eqn109", -250 - (10 * -30.0 - 1 + 3.5)}}},
        {"liquid only",
         {{"VALIDPHASES", "Liquid-Only"}},
         {},
         {{"EQL_Eqn111", 10 - 2.5 * 12}, {"EQL_Eqn113", -250 - (10 * -30.0 - 1 - 2.93)}, {"EQL_Eqn116", 1 - 0.11 * 12}}},
        {"liquid only, vessel", {{"VALIDPHASES", "Liquid-Only"}, {"EQHEATCAP", "Yes"}}, {}, {{"EQL_Eqn115", -250 - (10 * -30.0 - 1 + 3.5 - 2.93)}}},
        // On true components the holdup is MCP(A) + MCP(B) = 10.5 at the mixture's enthalpy.
        {"liquid only, true components",
         {{"VALIDPHASES", "Liquid-Only"}},
         {},
         {{"EQL_Eqn112", -250 - (10.5 * -30 - 1 - 2.93)}},
         true},
        {"liquid only, true components, vessel",
         {{"VALIDPHASES", "Liquid-Only"}, {"EQHEATCAP", "Yes"}},
         {},
         {{"EQL_Eqn114", -250 - (10.5 * -30 - 1 + 3.5 - 2.93)}},
         true},
        // Two liquids: 5 x -31 + 2.8 x -44 = -278.2 held.
        {"liquid and free water",
         {{"VALIDPHASES", "Liquid-FreeWater"}},
         {},
         {{"EQL_Eqn117", 5 - 0.45 * 11},
          {"EQL_Eqn118", 2.8 - 0.07 * 50},
          {"EQL_Eqn119", 2.5 - (0.45 + 0.07 + 0.25)},
          {"EQL_Eqn120", 5 - 10 * 0.55},
          {"EQL_Eqn121", 2.8 - 10 * 0.32},
          {"EQL_Eqn122", -250 - (-278.2 - 1 - 2.93)},
          {"EQL_Eqn126", 3.6 * 10 - 8 * 5},  // FL1_OUT M - OUT_P_F ML1
          {"EQL_Eqn127", 2.25 * 10 - 8 * 2.8},
          {"EQL_Eqn130", 0.11 - (0.55 / 11 + 0.32 / 50)}}},
        {"liquid and free water, decanting, vessel",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}, {"EQHEATCAP", "Yes"}},
         {},
         {{"EQL_Eqn123", -250 - (-278.2 - 1 + 3.5 - 2.93)},
          {"EQL_Eqn124", 3.6 - 0.55 * 7.5},  // FL1_OUT - LF1 F_OUTR
          {"EQL_Eqn125", 2.25 - 0.32 * 7.5},
          {"EQL_Eqn128", 1 - 0.03 * 50},
          {"EQL_Eqn129", 1 - 0.11 * 11}}},
        // A vapour and a liquid: 7 x -33 + 1.5 x -10 = -246 held.
        {"vapour and liquid",
         {{"VALIDPHASES", "Vapor-Liquid"}},
         {},
         {{"EQL_Eqn131", 7 - 0.6 * 12},
          {"EQL_Eqn132", 1.5 - 0.9 * 0.05},
          {"EQL_Eqn133", 2.5 - (0.6 + 0.9 + 0.25)},
          {"EQL_Eqn134", 10 - (1.5 + 7)},
          {"EQL_Eqn135", 7 - 10 * 0.85},
          {"EQL_Eqn137", -250 - (-246 - 1 - 2.93)},
          {"EQL_Eqn140", 6 * 10 - 8 * 7},
          {"EQL_Eqn141", 1.25 * 10 - 8 * 1.5},
          {"EQL_Eqn142", 0.11 - (0.15 / 0.05 + 0.85 / 12)}}},
        {"vapour and liquid, vessel", kt::With({{"VALIDPHASES", "Vapor-Liquid"}}, vessel), {}, {{"EQL_Eqn139", -250 - (-246 - 1 + 3.5 - 2.93)}}},
        {"vapour and liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}}, {}, {{"EQL_Eqn136", -250 - (10.5 * -30 - 1 - 2.93)}}, true},
        {"vapour and liquid, true components, vessel",
         kt::With({{"VALIDPHASES", "Vapor-Liquid"}}, vessel),
         {},
         {{"EQL_Eqn138", -250 - (10.5 * -30 - 1 + 3.5 - 2.93)}},
         true},
        // A vapour and two liquids: -278.2 + 1.5 x -10 = -293.2 held.
        {"vapour, liquid and free water",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         {{"EQL_Eqn143", 5 - 0.45 * 11},
          {"EQL_Eqn144", 2.8 - 0.07 * 50},
          {"EQL_Eqn145", 1.5 - 0.9 * 0.05},
          {"EQL_Eqn146", 2.5 - (0.45 + 0.07 + (0.9 + 0.25))},
          {"EQL_Eqn147", 10 - (1.5 + 5 + 2.8)},
          {"EQL_Eqn148", 5 - 10 * 0.55},
          {"EQL_Eqn149", 2.8 - 10 * 0.32},
          {"EQL_Eqn150", -250 - (-293.2 - 1 - 2.93)},
          {"EQL_Eqn155", 3.6 * 10 - 8 * 5},
          {"EQL_Eqn156", 2.25 * 10 - 8 * 2.8},
          {"EQL_Eqn157", 1.25 * 10 - 8 * 1.5},
          {"EQL_Eqn160", 0.11 - (0.15 / 0.05 + 0.55 / 11 + 0.32 / 50)}}},
        {"vapour, liquid and free water, decanting, vessel",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}, {"EQHEATCAP", "Yes"}},
         {},
         {{"EQL_Eqn151", -250 - (-293.2 - 1 + 3.5 - 2.93)},
          {"EQL_Eqn152", 1.25 - 0.15 * 7.5},
          {"EQL_Eqn153", 3.6 - 0.55 * 7.5},
          {"EQL_Eqn154", 2.25 - 0.32 * 7.5},
          {"EQL_Eqn158", 1 - 0.03 * 50},
          {"EQL_Eqn159", 0.11 * (0.15 + 0.55) - (0.15 / 0.05 + 0.55 / 11)}}},
    };
    for (const auto& c : cases) ExpectAt(kHoldup, c);
}

// The balances of component A and of energy. Accumulation per hour with a time unit of 60 s:
// $MC(A) 0.45 is 27, $MCP(A) 0.25 is 15, $E 0.12 is 7.2. The controller's generation on true
// components 5 x 2.5 x 0.1 = 1.25. The solids' enthalpy flows: the NC product 0.001 x 3.5 x 2.2 =
// 0.0077 out, the CI inflow 1.25 and the NC one 0.15 in, the CI product 2.4 x -1.75 = -4.2 out; so
// the energy residual is 7.2 + 0.0077 - (fluid + 1.25 + 4.2 + 0.15) = 1.6077 - fluid.
const Settings kFlows = {{"TIMESCALER", "60"},    {"$MC(A)", "0.45"},       {"$MCP(A)", "0.25"},     {"$E", "0.12"},
                         {"M", "2.5"},            {"IN_F_F", "0.6"},        {"IN_F_Z(A)", "0.35"},   {"IN_F_ZREV(A)", "0.9"},
                         {"IN_F_H", "-5"},        {"IN_F_HREV", "-6"},      {"OUT_P_F", "0.7"},      {"OUT_P_Z(A)", "0.4"},
                         {"OUT_P_ZREV(A)", "0.65"}, {"OUT_P_H", "-4"},      {"OUT_P_HREV", "-7"},    {"OUT_WD_F", "1.5"},
                         {"OUT_WD_Z(A)", "0.8"},  {"OUT_WD_H", "-9"},       {"KTC", "5"},            {"GEN(A)", "0.1"},
                         {"TOL_MCP", "0.01"},     {"MC(A)", "1.2"},         {"MCP(A)", "1.1"},       {"OUT_P_FM_NC(1)", "3.5"},
                         {"OUT_P_HM_NC(1)", "2.2"}, {"SIGMAFH_CI(1)", "1.25"}, {"OUT_P_F_CI(1)", "2.4"}, {"OUT_P_H_CI(1)", "-1.75"},
                         {"SIGMAFMHM_NC(1)", "0.15"}};

TEST(ExchangerVolumeApart, TheBalancesOfEveryFlowStructure) {
    const Settings reverse = {{"VALIDPHASES", "Liquid-Only"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
    const Settings decant = {{"VALIDPHASES", "Liquid-Only"}, {"DECANT", "true"}};
    const Settings forward = {{"VALIDPHASES", "Liquid-Only"}};
    // The product flowing back (feed 0.6 in, product -0.7 bringing OUT_P_ZREV), or the feed (-0.6
    // taking IN_F_ZREV out, product 0.7).
    const Settings productBack = {{"OUT_P_F", "-0.7"}}, feedBack = {{"IN_F_F", "-0.6"}};
    // The apparent holdup from the true one: 1.2 - (1.1 x 1.1 + 0.01 x 0.1).
    const double apparent = 1.2 - (1.1 * 1.1 + 0.01 * 0.1);
    const Configuration cases[] = {
        {"either sign, product back",
         reverse,
         productBack,
         {{"EQL_Eqn87", 27 + (-0.7 * 0.65 + (0 - (0.6 * 0.35 + 0)))},  // min(0, OUT_P_F) OUT_P_ZREV(A) + ...
          {"EQL_Eqn94", 1.6077 - (0.6 * -5 + 0 - 0 - -0.7 * -7)}}},
        {"either sign, feed back",
         reverse,
         feedBack,
         {{"EQL_Eqn87", 27 + (0 + (0.7 * 0.4 - (0 + -0.6 * 0.9)))}, {"EQL_Eqn94", 1.6077 - (0 + -0.6 * -6 - 0.7 * -4 - 0)}}},
        {"either sign, true components, product back",
         reverse,
         productBack,
         {{"EQL_Eqn85", 15 - (0.6 * 0.35 + 0 - 0 - -0.7 * 0.65 + 1.25)}, {"EQL_Eqn86", apparent}},
         true},
        {"either sign, true components, feed back", reverse, feedBack, {{"EQL_Eqn85", 15 - (0 + -0.6 * 0.9 - 0.7 * 0.4 - 0 + 1.25)}}, true},
        {"with the water draw",
         decant,
         {},
         {{"EQL_Eqn90", 27 + (1.5 * 0.8 + (0.7 * 0.4 - 0.6 * 0.35))}, {"EQL_Eqn95", 1.6077 - (0.6 * -5 - 0.7 * -4 - 1.5 * -9)}}},
        {"with the water draw, true components",
         decant,
         {},
         {{"EQL_Eqn88", 15 - (0.6 * 0.35 - 0.7 * 0.4 - 1.5 * 0.8 + 1.25)}, {"EQL_Eqn89", apparent}},
         true},
        {"forward", forward, {}, {{"EQL_Eqn93", 27 + (0.7 * 0.4 - 0.6 * 0.35)}, {"EQL_Eqn96", 1.6077 - (0.6 * -5 - 0.7 * -4)}}},
        {"forward, true components",
         forward,
         {},
         {{"EQL_Eqn91", 15 - (0.6 * 0.35 - 0.7 * 0.4 + 1.25)}, {"EQL_Eqn92", apparent}},
         true},
    };
    for (const auto& c : cases) ExpectAt(kFlows, c);
}

}  // namespace ondrixdynvol_apart_test
