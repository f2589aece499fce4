// The exchanger dynamic volume's balances, holdup relations, outflow and outlets, attribute holdups
// and moments, and solids, at points where every operand has a value of its own: phases of different
// densities and enthalpies, holdups and fractions that do not add up, flows of either sign below one
// flow unit (so that a max or a min against 0 differs from one against 1), flows on either side of
// the flowsheet's limits, a time unit of 60 s, each attribute and analysis its own values. Each
// residual is worked out by hand from the point's numbers; a term that reads a neighbour's member,
// a swapped difference or a changed constant moves it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"
#include "support/links.h"

namespace ondrixdynvol_distinct_test {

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

std::unique_ptr<kt::Built> Volume(const Settings& options, const Settings& lists) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", kt::Names{"A", "B"});
    for (const auto& [option, literal] : lists) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(options);
    return b;
}

// The residuals of `c` at the shared point (the members of it the configuration has) with the
// configuration's own values over it, one NC and one CI substream held unless the options say
// otherwise; a call's residual by its size, the routine's sign being its own.
void ExpectAt(const Settings& shared, const Configuration& c, const Settings& lists = {}) {
    auto b = Volume(kt::With({{"NCSOLID", "{1}"}, {"CISOLID", "{1}"}}, c.options), c.onTrue ? kChemistry : lists);
    for (const auto& [path, value] : shared)
        if (b->Exists(path.starts_with("$") ? path.substr(1) : path)) b->Set(path, value);
    for (const auto& [path, value] : c.point) b->Set(path, value);
    for (const Residual& r : c.residuals) {
        const double residual = b->ResidualOf(r.name, r.nth);
        const bool call = std::string(r.name).ends_with("]");
        EXPECT_NEAR(call ? std::abs(residual) : residual, r.value, 1e-9) << c.label << " " << r.name;
    }
}

// The holdup of each phase set: masses, volumes, densities, fractions and enthalpies all apart, one
// NC and one CI substream held, the vessel's heat 20 x 0.5 x 350 / 1000 = 3.5 when it counts. The
// pressure-volume work is 0.1 x 4 x 2.5 = 1; the solids' enthalpy 2 x -1.5 + 0.001 x (40 x 1.75) =
// -2.93.
const Settings kHoldup = {{"T", "350"},        {"P", "4"},
                          {"V", "2.5"},        {"M", "10"},
                          {"H", "-30"},        {"E", "-250"},
                          {"UCF13", "0.1"},    {"UCF18", "1000"},
                          {"EQUIPMASS", "20"}, {"EQUIPCP", "0.5"},
                          {"RHO", "3"},        {"RHOV", "0.05"},
                          {"RHOL", "12"},      {"RHOL1", "11"},
                          {"RHOL2", "50"},     {"MV", "1.5"},
                          {"ML", "7"},         {"ML1", "5"},
                          {"ML2", "2.8"},      {"VV", "0.9"},
                          {"VL", "0.6"},       {"VL1", "0.45"},
                          {"VL2", "0.07"},     {"VSOLID", "0.25"},
                          {"VF", "0.15"},      {"LF", "0.85"},
                          {"LF1", "0.55"},     {"LF2", "0.32"},
                          {"HV", "-10"},       {"HL", "-33"},
                          {"HL1", "-31"},      {"HL2", "-44"},
                          {"OUT_P_V", "0.11"}, {"OUT_WD_V", "0.03"},
                          {"FL_OUT", "6"},     {"FV_OUT", "1.25"},
                          {"FL1_OUT", "3.6"},  {"FL2_OUT", "2.25"},
                          {"OUT_P_F", "8"},    {"F_OUTR", "7.5"},
                          {"MCP(A)", "4.5"},   {"MCP(B)", "6"},
                          {"SUM_CI", "2"},     {"OUT_P_H_CI(1)", "-1.5"},
                          {"SUM_NC", "40"},    {"OUT_P_HM_NC(1)", "1.75"}};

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
        {"liquid only, vessel",
         {{"VALIDPHASES", "Liquid-Only"}, {"EQHEATCAP", "Yes"}},
         {},
         {{"EQL_Eqn115", -250 - (10 * -30.0 - 1 + 3.5 - 2.93)}}},
        // On true components the holdup is MCP(A) + MCP(B) = 10.5 at the mixture's enthalpy.
        {"liquid only, true components", {{"VALIDPHASES", "Liquid-Only"}}, {}, {{"EQL_Eqn112", -250 - (10.5 * -30 - 1 - 2.93)}}, true},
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
        {"vapour and liquid, vessel",
         kt::With({{"VALIDPHASES", "Vapor-Liquid"}}, vessel),
         {},
         {{"EQL_Eqn139", -250 - (-246 - 1 + 3.5 - 2.93)}}},
        {"vapour and liquid, true components",
         {{"VALIDPHASES", "Vapor-Liquid"}},
         {},
         {{"EQL_Eqn136", -250 - (10.5 * -30 - 1 - 2.93)}},
         true},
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
const Settings kFlows = {{"TIMESCALER", "60"},
                         {"$MC(A)", "0.45"},
                         {"$MCP(A)", "0.25"},
                         {"$E", "0.12"},
                         {"M", "2.5"},
                         {"IN_F_F", "0.6"},
                         {"IN_F_Z(A)", "0.35"},
                         {"IN_F_ZREV(A)", "0.9"},
                         {"IN_F_H", "-5"},
                         {"IN_F_HREV", "-6"},
                         {"OUT_P_F", "0.7"},
                         {"OUT_P_Z(A)", "0.4"},
                         {"OUT_P_ZREV(A)", "0.65"},
                         {"OUT_P_H", "-4"},
                         {"OUT_P_HREV", "-7"},
                         {"OUT_WD_F", "1.5"},
                         {"OUT_WD_Z(A)", "0.8"},
                         {"OUT_WD_H", "-9"},
                         {"KTC", "5"},
                         {"GEN(A)", "0.1"},
                         {"TOL_MCP", "0.01"},
                         {"MC(A)", "1.2"},
                         {"MCP(A)", "1.1"},
                         {"OUT_P_FM_NC(1)", "3.5"},
                         {"OUT_P_HM_NC(1)", "2.2"},
                         {"SIGMAFH_CI(1)", "1.25"},
                         {"OUT_P_F_CI(1)", "2.4"},
                         {"OUT_P_H_CI(1)", "-1.75"},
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
        {"forward, true components", forward, {}, {{"EQL_Eqn91", 15 - (0.6 * 0.35 - 0.7 * 0.4 + 1.25)}, {"EQL_Eqn92", apparent}}, true},
    };
    for (const auto& c : cases) ExpectAt(kFlows, c);
}

// The decanted phases' compositions are the free-water model's, each phase its own.
TEST(ExchangerVolumeApart, TheDecantedCompositions) {
    auto liquids = Volume({{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}}, {});
    kt::ExpectLinks(*liquids, kt::Ties("PLIQW(1).", 79, {{"X1", "X1", true}, {"X2", "X2", true}}, kt::TieOrder::OwnFirst));
    auto withVapour = Volume({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}}, {});
    kt::ExpectLinks(*withVapour,
                    kt::Ties("PFLASH2W(1).", 81, {{"Y", "Y", true}, {"X1", "X1", true}, {"X2", "X2", true}}, kt::TieOrder::OwnFirst));
}

// The controller, the flow limits, the AV ramps and the outlets. The controller's correction with
// gain 0.8, volume 3.5 against 2: 0.8 x (3.5 - 2) / 2 = 0.6 per unit of feed, the feed counting at
// least one unit. The limits hold a flow within [0.9, 6]: a flow below gives 0.9, one above 6 (the
// outlet then at 4.5, so that a bound read from another member shows). The
// ramps pass the feed's AV 0.8 times S(u) = 3u^2 - 2u^3, u = (fraction - 0.2) / 0.2: S is 0.15625
// at 0.25, 0.5 at 0.3, 0.84375 at 0.35.
const Settings kOutflow = {
    {"T", "350"},         {"P", "4"},           {"Z(A)", "0.3"},     {"H", "-30"},       {"IN_F_TREV", "340"}, {"IN_F_ZREV(A)", "0.45"},
    {"IN_F_HREV", "-28"}, {"VF", "0.15"},       {"LF1", "0.25"},     {"LF2", "0.3"},     {"VL1F", "0.35"},     {"IN_F_AV", "0.8"},
    {"OUT_P_AV", "0.6"},  {"OUT_WD_AV", "0.1"}, {"FRAC_MIN", "0.2"}, {"OUT_P_H", "-12"}, {"HV", "-10"},        {"HL1", "-31"},
    {"V_GAIN", "0.8"},    {"V", "3.5"},         {"VOL", "2"},        {"IN_F_F", "1.5"},  {"OUT_P_F", "4"},     {"F_OUTR", "2.9"},
    {"F_MIN", "0.9"},     {"F_MAX", "6"},       {"OUT_WD_F", "2.5"}};

TEST(ExchangerVolumeApart, TheOutflowAndTheOutlets) {
    const Settings reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
    const Settings liquids = {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}};
    const Settings withVapour = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}};
    const Configuration cases[] = {
        {"either sign, feed forward",
         reverse,
         {},
         {{"EQL_Eqn163", 4 - (1.5 + 1.5 * 0.6)},
          {"EQL_Eqn166", 4 - 2.9},
          {"EQL_Eqn185", 340 - 350.0},  // the feed leaves backwards with the holdup's state
          {"EQL_Eqn186", 0.45 - 0.3},
          {"EQL_Eqn187", -28 - -30.0}}},
        // The feed flowing back, by more than a unit and by less.
        // A feed at rest still flows forward: the correction by one unit.
        {"either sign, feed at rest", reverse, {{"IN_F_F", "0"}}, {{"EQL_Eqn163", 4 - (0 + 1 * 0.6)}}},
        {"either sign, feed back", reverse, {{"IN_F_F", "-1.5"}}, {{"EQL_Eqn164", -1.5 - (4 + -1.5 * 0.6)}}},
        {"either sign, feed back slowly", reverse, {{"IN_F_F", "-0.5"}}, {{"EQL_Eqn164", -0.5 - (4 + -1 * 0.6)}}},
        {"forward", {}, {}, {{"EQL_Eqn165", 2.9 - (1.5 + 1.5 * 0.6)}, {"EQL_Eqn172[1]", 4 - 2.9}}},
        {"forward, below the least flow", {}, {{"F_OUTR", "0.4"}}, {{"EQL_Eqn172[1]", 4 - 0.9}}},
        {"forward, above the most", {}, {{"F_OUTR", "7.5"}, {"OUT_P_F", "4.5"}}, {{"EQL_Eqn172[1]", 6 - 4.5}}},
        {"two liquids decanted, below the least flows",
         liquids,
         {{"FL1_OUT", "0.7"}, {"FL2_OUT", "0.5"}},
         {{"EQL_Eqn167[1]", 4 - 0.9},
          {"EQL_Eqn168[1]", 2.5 - 0.9},
          {"EQL_Eqn97[1]", 0.6 - 0.8 * 0.15625},  // liquid 1 at 0.25
          {"EQL_Eqn100[1]", 0.8 * 0.5 - 0.1}}},   // liquid 2 at 0.3
        {"two liquids decanted, above the most",
         liquids,
         {{"FL1_OUT", "7.5"}, {"FL2_OUT", "8"}, {"OUT_P_F", "4.5"}},
         {{"EQL_Eqn167[1]", 6 - 4.5}, {"EQL_Eqn168[1]", 6 - 2.5}}},
        {"vapour and two liquids decanted, below the least flows",
         withVapour,
         {{"FVL1_OUT", "0.6"}, {"FL2_OUT", "0.5"}},
         {{"EQL_Eqn170[1]", 4 - 0.9},
          {"EQL_Eqn171[1]", 2.5 - 0.9},
          {"EQL_Eqn98", 0.35 - (0.25 + 0.15)},    // VL1F - (LF1 + VF)
          {"EQL_Eqn99[1]", 0.8 * 0.84375 - 0.6},  // vapour and liquid 1 at 0.35
          // The product's enthalpy over the vapour and liquid 1 it carries.
          {"EQL_Eqn178", -12 * (0.15 + 0.25) - (0.15 * -10 + 0.25 * -31)}}},
        {"vapour and two liquids decanted, above the most",
         withVapour,
         {{"FVL1_OUT", "7"}, {"FL2_OUT", "8"}, {"OUT_P_F", "4.5"}},
         {{"EQL_Eqn170[1]", 6 - 4.5}, {"EQL_Eqn171[1]", 6 - 2.5}}},
    };
    for (const auto& c : cases) ExpectAt(kOutflow, c);
}

// The attribute holdups, each its own values. Per unit of attribute, the polymer A's product
// carries 0.7 x 0.4 x 120 = 33.6, its feed brings 0.6 x 0.35 x 120 = 25.2 and its holdup is 1.2 x
// 120 = 144; the catalyst B's 0.7 x 0.55 x 80 = 30.8, 0.6 x 0.3 x 80 = 14.4 and 0.9 x 80 = 72. A
// holdup's accumulation per hour is its derivative times 60.
const Settings kAttributes = {{"TIMESCALER", "60"},
                              {"OUT_P_F", "0.7"},
                              {"IN_F_F", "0.6"},
                              {"OUT_P_Z(A)", "0.4"},
                              {"IN_F_Z(A)", "0.35"},
                              {"MWS(A)", "120"},
                              {"MC(A)", "1.2"},
                              {"OUT_P_Z(B)", "0.55"},
                              {"IN_F_Z(B)", "0.3"},
                              {"MWS(B)", "80"},
                              {"MC(B)", "0.9"},
                              // derivative, inflow, outlet and holdup of each attribute
                              {"$MSCALAR(ZMOM)", "0.02"},
                              {"IN_F_POLSCALAR(ZMOM)", "1.5"},
                              {"OUT_P_POLSCALAR(ZMOM)", "3"},
                              {"MSCALAR(ZMOM)", "70"},
                              {"$MSEG(S1,SFLOW)", "0.03"},
                              {"IN_F_POLSEG(S1,SFLOW)", "2.5"},
                              {"OUT_P_POLSEG(S1,SFLOW)", "4"},
                              {"MSEG(S1,SFLOW)", "90"},
                              {"$MSITE(1,SZMOM)", "0.04"},
                              {"IN_F_POLSITE(1,SZMOM)", "0.5"},
                              {"OUT_P_POLSITE(1,SZMOM)", "2"},
                              {"MSITE(1,SZMOM)", "50"},
                              {"$MSITESEG(S1,1,SSFLOW)", "0.05"},
                              {"IN_F_POLSITESEG(S1,1,SSFLOW)", "3.5"},
                              {"OUT_P_POLSITESEG(S1,1,SSFLOW)", "1.5"},
                              {"MSITESEG(S1,1,SSFLOW)", "30"},
                              {"$MCATSITE(1,CPSFLOW)", "0.06"},
                              {"IN_F_CATSITE(1,CPSFLOW)", "1.25"},
                              {"OUT_P_CATSITE(1,CPSFLOW)", "2.5"},
                              {"MCATSITE(1,CPSFLOW)", "40"},
                              {"$MCATSCALAR(CVSFLOW)", "0.07"},
                              {"IN_F_CATSCALAR(CVSFLOW)", "0.75"},
                              {"OUT_P_CATSCALAR(CVSFLOW)", "3.5"},
                              {"MCATSCALAR(CVSFLOW)", "60"},
                              // the moments, their scales and the other attributes they are summed with
                              {"ZMOMC", "2000"},
                              {"POLSCALES(ZMOM)", "4"},
                              {"SFLOWC(S1)", "1500"},
                              {"POLSCALES(SFLOW)", "0.6"},
                              {"SMOMC", "900"},
                              {"POLSCALES(SMOM)", "150"},
                              {"OUT_P_POLSCALAR(SMOM)", "5.5"},
                              {"POLSCALES(SZMOM)", "8"},
                              {"OUT_P_POLSITE(2,SZMOM)", "0.35"},
                              {"POLSCALES(SSFLOW)", "2.5"},
                              {"OUT_P_POLSITESEG(S1,2,SSFLOW)", "0.45"},
                              {"POLSCALES(SSMOM)", "300"},
                              {"OUT_P_POLSITE(1,SSMOM)", "1.1"},
                              {"OUT_P_POLSITE(2,SSMOM)", "0.65"}};

TEST(ExchangerVolumeApart, TheAttributeHoldupsAndMoments) {
    const Settings lists = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"CATALYST", "B\""}};
    const Settings scales = {{"POLSCALESET", "{ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM}"}};
    const Configuration cases[] = {
        {"polymer and catalyst without sites",
         kt::With({{"POLYMERPROP", "true"},
                   {"CATALYSTPROP", "true"},
                   {"VALIDPHASES", "Liquid-Only"},
                   {"ATTS", "{ZMOM,SMOM}"},
                   {"SEGATTS", "{SFLOW}"},
                   {"CATATTS", "{CVSFLOW}"}},
                  scales),
         {},
         {{"EQL_Eqn212", 0.02 * 60 + (33.6 * 3 - 25.2 * 1.5)},
          {"EQL_Eqn213", 70 - 3 * 144.0},
          {"EQL_Eqn214", 0.03 * 60 + (33.6 * 4 - 25.2 * 2.5)},
          {"EQL_Eqn215", 90 - 4 * 144.0},
          {"EQL_Eqn191", 0.07 * 60 + (30.8 * 3.5 - 14.4 * 0.75)},
          {"EQL_Eqn192", 60 - 3.5 * 72},
          {"EQL_Eqn216", 0.001 * 2000 / 4 - 3},  // the moments over their scales against the attributes
          {"EQL_Eqn217", 0.001 * 1500 / 0.6 - 4},
          {"EQL_Eqn218", 900 / 150.0 - 5.5}}},
        {"polymer and catalyst on sites",
         kt::With({{"POLYMERPROP", "true"},
                   {"CATALYSTPROP", "true"},
                   {"SITES", "{1,2}"},
                   {"SITEATTS", "{SZMOM,SSMOM}"},
                   {"SITESEGATTS", "{SSFLOW}"},
                   {"CATSITEATTS", "{CPSFLOW}"}},
                  scales),
         {},
         {{"EQL_Eqn220", 0.04 * 60 + (33.6 * 2 - 25.2 * 0.5)},
          {"EQL_Eqn221", 50 - 2 * 144.0},
          {"EQL_Eqn222", 0.05 * 60 + (33.6 * 1.5 - 25.2 * 3.5)},
          {"EQL_Eqn223", 30 - 1.5 * 144.0},
          {"EQL_Eqn189", 0.06 * 60 + (30.8 * 2.5 - 14.4 * 1.25)},
          {"EQL_Eqn190", 40 - 2.5 * 72},
          {"EQL_Eqn224", 0.001 * 2000 / 8 - (2 + 0.35)},  // against the sums over the sites
          {"EQL_Eqn225", 0.001 * 1500 / 2.5 - (1.5 + 0.45)},
          {"EQL_Eqn226", 900 / 300.0 - (1.1 + 0.65)}}},
        {"polymer without its second moment", kt::With({{"POLYMERPROP", "true"}, {"ATTS", "{ZMOM}"}}, scales), {}, {{"EQL_Eqn219", 900}}},
    };
    for (const auto& c : cases) ExpectAt(kAttributes, c, lists);
}

// The polymer's moments handed to the property model of each phase set, each segment's flow its own.
TEST(ExchangerVolumeApart, TheMomentsHandedToThePropertyModel) {
    const struct {
        const char* phases;
        const char* model;
        int first;
    } cases[] = {{"Vapor-Liquid", "PFLASH2(1).", 193},
                 {"Vapor-Liquid-FreeWater", "PFLASH2W(1).", 196},
                 {"Vapor-Liquid-Liquid", "PFLASH3(1).", 199},
                 {"Vapor-Only", "PVAP(1).", 202},
                 {"Liquid-Only", "PLIQ(1).", 205},
                 {"Liquid-FreeWater", "PLIQW(1).", 208}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Volume({{"POLYMERPROP", "true"}, {"VALIDPHASES", c.phases}}, {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}});
        kt::ExpectLinks(*b, kt::Ties(c.model, c.first, {{"ZMOM", "ZMOMC"}, {"SFLOW", "SFLOWC", true}, {"SMOM", "SMOMC"}},
                                     kt::TieOrder::SubFirst, {"S1", "S2"}));
    }
}

// The solids, NC and CI substream 1 in a vapour and a liquid, every member its own value. The
// slurry: 6 x 20 + 5 + 0.5 x 40 = 145 leaving with the liquid, 7 x 20 + 2 x 40 + 30 = 250 held.
// Component A's NC product flow is 5 x 0.54 = 2.7; its moisture 20 %, so the dry share 0.8. The
// stand-in densities: NC 1 / (0.54 / 1.08 + 0.27 / 1.08) = 4/3 kg/L against 1.5; CI 1 / (0.6 / 60 +
// 0.8 / 40) = 100/3 against 30.
const Settings kSolids = {{"VSOLID", "0.9"},
                          {"VCI", "0.35"},
                          {"VNC", "0.4"},
                          {"FL_OUT", "6"},
                          {"MWL", "20"},
                          {"ML", "7"},
                          {"OUT_P_FM_NC(1)", "5"},
                          {"OUT_P_F_CI(1)", "0.5"},
                          {"MW_CI(1)", "40"},
                          {"SUM_NC", "30"},
                          {"SUM_CI", "2"},
                          {"TIMESCALER", "60"},
                          {"RHOM_NC", "1.5"},
                          {"RHO_CI", "30"},
                          {"OUT_P_ZM_NC(A)", "0.54"},
                          {"OUT_P_ZM_NC(B)", "0.27"},
                          {"M_NC(A)", "16"},
                          {"M_NC(B)", "11"},
                          {"$M_NC(A)", "0.05"},
                          {"SIGMAFMZM_NC(A)", "1.1"},
                          {"$WM_NC(1)", "0.03"},
                          {"OUT_P_PSD_NC(1)", "0.35"},
                          {"SIGMAFMPSD_NC(1)", "0.8"},
                          {"WM_NC(1)", "10"},
                          // the analyses: outlet, summed inflow, holdup and its derivative
                          {"OUT_P_PROXANAL(A,MOISTURE)", "20"},
                          {"SIGMAFMZM_NC_PROX(A,MOISTURE)", "50"},
                          {"MPROX(A,MOISTURE)", "3.5"},
                          {"$MPROX(A,MOISTURE)", "0.02"},
                          {"OUT_P_PROXANAL(A,FC)", "45"},
                          {"SIGMAFMZM_NC_PROX(A,FC)", "30"},
                          {"MPROX(A,FC)", "5"},
                          {"$MPROX(A,FC)", "0.04"},
                          {"OUT_P_PROXANAL(A,ASH)", "12"},
                          {"OUT_P_ULTANAL(A,ASH)", "9"},
                          {"SIGMAFMZM_NC_ULT(A,ASH)", "7"},
                          {"MULT(A,ASH)", "1"},
                          {"$MULT(A,ASH)", "0.06"},
                          {"OUT_P_ULTANAL(A,SULFUR)", "4"},
                          {"OUT_P_SULFANAL(A,PYRITIC)", "1.5"},
                          {"OUT_P_SULFANAL(A,ORGANIC)", "2.25"},
                          {"SIGMAFMZM_NC_SULF(A,PYRITIC)", "2.5"},
                          {"MSULF(A,PYRITIC)", "0.2"},
                          {"$MSULF(A,PYRITIC)", "0.08"},
                          {"OUT_P_GENANAL(B,ELEM1)", "14"},
                          {"SIGMAFMZM_NC_GEN(B,ELEM1)", "6"},
                          {"MGEN(B,ELEM1)", "1.7"},
                          {"$MGEN(B,ELEM1)", "0.09"},
                          // CI: composition, size interval 1, user attributes 1 and E of component A
                          {"OUT_P_Z_CI(A)", "0.6"},
                          {"OUT_P_Z_CI(B)", "0.8"},
                          {"M_CI(A)", "1.3"},
                          {"M_CI(B)", "0.9"},
                          {"$M_CI(A)", "0.015"},
                          {"SIGMAFZ_CI(A)", "0.12"},
                          {"$WM_CI(1)", "0.025"},
                          {"OUT_P_PSD_CI(1)", "0.25"},
                          {"SIGMAFPSD_CI(1)", "3"},
                          {"WM_CI(1)", "19"},
                          {"MWS_CI(A)", "50"},
                          {"$MCAUSR1(A,U1)", "0.035"},
                          {"OUT_P_CAUSR1(A,U1)", "2.2"},
                          {"SIGMAFZ_CI_CAUSR1(A,U1)", "10"},
                          {"MCAUSR1(A,U1)", "150"},
                          {"$MCAUSRE(A,U1)", "0.045"},
                          {"OUT_P_CAUSRE(A,U1)", "1.8"},
                          {"SIGMAFZ_CI_CAUSRE(A,U1)", "7"},
                          {"MCAUSRE(A,U1)", "110"},
                          // the first liquid that carries the solids out of two liquids
                          {"OUT_P_F", "8"},
                          {"MWL1", "15"},
                          {"ML1", "6"}};

TEST(ExchangerVolumeApart, TheSolids) {
    const Settings both = {{"SOLIDSPRESENT", "Yes"},
                           {"NCSOLID", "{1}"},
                           {"NCSOLIDS", "Default"},
                           {"PSDNC", "1"},
                           {"NINTERVALSNC", "2"},
                           {"PROXANALCOMPS", "{A}"},
                           {"PROXANALATTS", "{MOISTURE,FC,VM,ASH}"},
                           {"ULTANALCOMPS", "{A}"},
                           {"ULTANALATTS", "{ASH,CARBON,SULFUR}"},
                           {"SULFANALCOMPS", "{A}"},
                           {"SULFANALATTS", "{PYRITIC,ORGANIC}"},
                           {"GENANALCOMPS", "{B}"},
                           {"GENANALATTS", "{ELEM1}"},
                           {"CISOLID", "{1}"},
                           {"CISOLIDS", "Default"},
                           {"PSDCI", "1"},
                           {"NINTERVALSCI", "2"},
                           {"CAUSRATTS", "{U1,U2}"},
                           {"CAUSR1COMPS", "{A}"},
                           {"CAUSRECOMPS", "{A, B}"}};
    const Configuration cases[] = {
        {"NC and CI, vapour and liquid",
         both,
         {},
         {{"EQL_Eqn231", 0.9 - (0.35 + 0.4)},
          {"EQL_Eqn234[1]", 1.5 - 4 / 3.0},
          {"EQL_Eqn237", 5 - 145 * 30 / 250.0},  // each substream's share of the slurry
          {"EQL_Eqn261", 0.5 - 145 * 2 / 250.0},
          {"EQL_Eqn238", 12 - 9.0},  // proximate ash, ultimate ash
          {"EQL_Eqn239", 4 - (1.5 + 2.25)},
          {"EQL_Eqn240", 0.05 * 60 + (2.7 - 1.1)},
          {"EQL_Eqn241", 0.03 * 60 + (5 * 0.35 - 0.8)},
          {"EQL_Eqn242", 0.02 * 60 - 0.01 * (50 - 2.7 * 20)},  // the moisture on the wet basis
          {"EQL_Eqn243", 0.04 * 60 - 0.01 * (30 - 2.7 * 45 * 0.8)},
          {"EQL_Eqn244", 0.06 * 60 - 0.01 * (7 - 2.7 * 9 * 0.8)},
          {"EQL_Eqn245", 0.08 * 60 - 0.01 * (2.5 - 2.7 * 1.5 * 0.8)},
          {"EQL_Eqn246", 0.09 * 60 - 0.01 * (6 - 5 * 0.27 * 14)},  // B's general analysis
          {"EQL_Eqn247", 30 - (16 + 11.0)},
          {"EQL_Eqn248", 16 - 0.54 * 30},
          {"EQL_Eqn249", 10 - 0.35 * 30},
          {"EQL_Eqn250", 3.5 - 0.01 * (20 * 16)},
          {"EQL_Eqn251", 5 - 0.01 * (45 * 16 * 0.8)},
          {"EQL_Eqn252", 1 - 0.01 * (9 * 16 * 0.8)},
          {"EQL_Eqn253", 0.2 - 0.01 * (1.5 * 16 * 0.8)},
          {"EQL_Eqn254", 1.7 - 0.01 * (14 * 11)},
          {"EQL_Eqn255", 0.4 - 0.001 * 30 / 1.5},
          {"EQL_Eqn258[1]", 100 / 3.0 - 30},
          {"EQL_Eqn262", 0.015 * 60 + (0.5 * 0.6 - 0.12)},
          {"EQL_Eqn263", 0.025 * 60 + (0.5 * 40 * 0.25 - 3)},
          {"EQL_Eqn264", 0.035 * 60 + (0.5 * 0.6 * (50 * 2.2) - 10)},
          {"EQL_Eqn273", 0.045 * 60 + (0.5 * 0.6 * (50 * 1.8) - 7)},
          {"EQL_Eqn274", 2 - (1.3 + 0.9)},
          {"EQL_Eqn275", 1.3 - 0.6 * 2},
          {"EQL_Eqn276", 19 - 0.25 * 2 * 40},
          {"EQL_Eqn277", 150 - 2.2 * 1.3 * 50},
          {"EQL_Eqn286", 110 - 1.8 * 1.3 * 50},
          {"EQL_Eqn287", 0.35 - 2 / 30.0}}},
        // Two liquids: the first carries the slurry, 8 x 15 + 5 + 0.5 x 40 = 145 leaving, 6 x 15 +
        // 80 + 30 = 200 held.
        {"NC and CI, two liquids",
         kt::With(both, {{"VALIDPHASES", "Liquid-FreeWater"}}),
         {},
         {{"EQL_Eqn236", 5 - 145 * 30 / 200.0}, {"EQL_Eqn260", 0.5 - 145 * 2 / 200.0}}},
        {"no solids", {{"SOLIDSPRESENT", "No"}}, {}, {{"EQL_Eqn228", 0.9}, {"EQL_Eqn229", 30}, {"EQL_Eqn230", 2}}},
        {"solids of neither substream",
         {{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "{}"}, {"CISOLID", "{}"}},
         {},
         {{"EQL_Eqn232", 30}, {"EQL_Eqn233", 0.4}, {"EQL_Eqn256", 2}, {"EQL_Eqn257", 0.35}}},
    };
    for (const auto& c : cases) ExpectAt(kSolids, c);
}

// Each user attribute of the CI solids over component A at values of its own: its balance, the
// holdup's accumulation per hour (3600 / TIMESCALER 60) against the outflow 0.5 x 0.6 of A by its
// molar weight 50 and its outlet value less the summed inflow; its holdup, the outlet value of A's
// 1.3 held by its molar weight.
TEST(ExchangerVolumeApart, EveryUserAttributeOfTheCiSolids) {
    const struct {
        const char* key;
        const char *balance, *relation;
        double rate, outlet, inflow, holdup;
    } attributes[] = {
        {"1", "EQL_Eqn264", "EQL_Eqn277", 0.035, 2.2, 10, 150}, {"2", "EQL_Eqn265", "EQL_Eqn278", 0.031, 2.6, 12, 160},
        {"3", "EQL_Eqn266", "EQL_Eqn279", 0.027, 3.1, 13, 170}, {"4", "EQL_Eqn267", "EQL_Eqn280", 0.023, 3.4, 14, 180},
        {"5", "EQL_Eqn268", "EQL_Eqn281", 0.019, 3.9, 15, 190}, {"A", "EQL_Eqn269", "EQL_Eqn282", 0.015, 4.3, 16, 200},
        {"B", "EQL_Eqn270", "EQL_Eqn283", 0.011, 4.7, 17, 210}, {"C", "EQL_Eqn271", "EQL_Eqn284", 0.007, 5.2, 18, 220},
        {"D", "EQL_Eqn272", "EQL_Eqn285", 0.003, 5.8, 19, 230}, {"E", "EQL_Eqn273", "EQL_Eqn286", 0.045, 1.8, 7, 110},
    };
    Configuration c{"every user attribute", {{"SOLIDSPRESENT", "Yes"}, {"CISOLIDS", "Default"}, {"CAUSRATTS", "{U1,U2}"}}, {}, {}};
    for (const auto& a : attributes) {
        const std::string k = a.key, at = "(A,U1)";
        c.options.emplace_back("CAUSR" + k + "COMPS", "{A}");
        c.point.insert(c.point.end(), {{"$MCAUSR" + k + at, kt::Num(a.rate)},
                                       {"OUT_P_CAUSR" + k + at, kt::Num(a.outlet)},
                                       {"SIGMAFZ_CI_CAUSR" + k + at, kt::Num(a.inflow)},
                                       {"MCAUSR" + k + at, kt::Num(a.holdup)}});
        c.residuals.push_back({a.balance, a.rate * 60 + (0.5 * 0.6 * (50 * a.outlet) - a.inflow)});
        c.residuals.push_back({a.relation, a.holdup - a.outlet * 1.3 * 50});
    }
    ExpectAt(kSolids, c);
}

}  // namespace ondrixdynvol_distinct_test
