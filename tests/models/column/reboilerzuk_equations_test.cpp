// The reboiler stage's flash links, holdups, balances, bypass flows, vapour leaving and vapour
// outlet (groups 1 to 43): which equations each configuration emits there, in order and with their
// groups, and residuals at hand-computed points (the Murphree vapour entering each flash, the
// equilibrium flashes' liquid links, the balances with given derivatives, the bypass flows, the
// vapour thermal efficiency, the mixed outlet and its property links).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/reboilerzuk.h"
#include "support/built_model.h"

namespace reboilerzuk_equations_test {

using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Own;
using kt::Span;
using Values = kt::Settings;
using kt::With;
using Connections = kt::Ports;

std::unique_ptr<kt::Built> Reboiler(const Connections& connections, const Values& values) {
    return kt::Make("REBOILERZUK", values, connections);
}

// "EQL_Eqn41@25": the names and groups after the stage's group base, of groups 1 to 43.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_REBOILERZUK>(b, 1, 43); }

TEST(ReboilerzukEquations, TheOptionsChooseTheEquations) {
    // What every configuration emits from group 26 to 28, and the outlet of a stage without feeds
    // above but for its temperature.
    const Names balances = Cat({Eq(62, 26), Eq(63, 27, 2), Eq(64, 28)});
    const Names plainOutlet = Cat({Eq(99, 43), Eq(100, 43, 2), Span(101, 102, 43)});
    const Names oneLiquid = Span(41, 45, 25);
    const Names twoLiquids = Cat({Eq(46, 25), Eq(47, 25, 2), Span(48, 61, 25)});
    const Values murphree = {{"EFFTYPE", "Murphree"}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}};
    const Connections sideFeeds = {{"FON", {"F1", "F2"}}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        Names emitted;
    } cases[] = {
        {"defaults", {}, {}, Cat({Span(27, 29, 24), oneLiquid, balances, Span(69, 70, 29), Eq(98, 43), plainOutlet})},
        // Without side feeds the Murphree efficiency falls back to vaporization: no entering vapour.
        {"Murphree without side feeds",
         {},
         {{"EFFTYPE", "Murphree"}},
         Cat({Span(27, 29, 24), oneLiquid, balances, Span(69, 70, 29), Eq(98, 43), plainOutlet})},
        {"Murphree at equilibrium, free water", sideFeeds, With(murphree, {{"VALIDPHASES", "vapor-liquid-freewater"}}),
         Cat({Eq(24, 23, 2), Span(30, 33, 24), twoLiquids, balances, Span(69, 70, 29), Eq(98, 43), plainOutlet})},
        {"vapour efficiency, Murphree", sideFeeds, With(murphree, {{"THERMALEFFTYPE", "Vapor"}}),
         Cat({Own(1, 2, 1), Eq(3, 3, 2), Eq(4, 4, 2), Own(5, 10, 5), Eq(25, 23, 2), Span(34, 36, 24), oneLiquid, balances, Span(65, 66, 29),
              Own(71, 72, 30), Eq(73, 32, 2), Own(74, 76, 33), Span(77, 78, 36), Eq(79, 36, 2), Eq(96, 43), plainOutlet})},
        {"liquid efficiency, free water, Murphree", sideFeeds,
         With(murphree, {{"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
         Cat({Own(11, 12, 11), Eq(13, 13, 2), Eq(14, 14, 2), Eq(15, 15, 2), Own(16, 22, 16), Eq(26, 23, 2), Span(37, 40, 24), twoLiquids,
              balances, Span(67, 68, 29), Eq(80, 36), Eq(81, 36, 2), Span(82, 85, 36), Eq(97, 43), plainOutlet})},
        {"feed above",
         {{"FAB", {"S1"}}},
         {},
         Cat({Span(27, 29, 24), oneLiquid, balances, Span(69, 70, 29), Own(86, 87, 37), Eq(88, 39, 2), Own(89, 91, 40), Eq(92, 43),
              Eq(93, 43, 2), Span(94, 95, 43)})},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        const Names seen = Emitted(*b);
        EXPECT_EQ(seen.size(), c.emitted.size()) << c.label;
        for (size_t k = 0; k < std::min(seen.size(), c.emitted.size()); ++k) EXPECT_EQ(seen[k], c.emitted[k]) << c.label << " #" << k;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// ---- residuals ----

// Flows per hour and a model time unit of 60 s: the accumulations carry 3600 / 60.
const Values kBalancePoint = {{"GLOBALTIMESCALER", "60"},
                              {"$MC(A)", "0.02"},
                              {"$E", "0.1"},
                              {"RELIEF(R1).F", "0.5"},
                              {"RELIEF(R1).Z(A)", "0.6"},
                              {"FV_OUT", "7"},
                              {"Y(A)", "0.8"},
                              {"HV", "5"},
                              {"FL_OUT", "9"},
                              {"X(A)", "0.3"},
                              {"HL", "2"},
                              {"IN_LIQ.F", "10"},
                              {"IN_LIQ.Z(A)", "0.4"},
                              {"IN_LIQ.H", "1.5"},
                              {"FON(F1).F", "2"},
                              {"FON(F1).Z(A)", "0.5"},
                              {"FON(F1).H", "3"},
                              {"FL_AB(S1)", "1.5"},
                              {"X_AB(A,S1)", "0.2"},
                              {"HL_AB(S1)", "1.8"},
                              {"Q", "3"},
                              {"QENV", "-0.5"}};

// A flashed feed F1, a vapour feed F2, a liquid feed F3 and a feed above S1.
const Values kFeedsPoint = {
    {"ONS", "{F1}"},       {"ONSVAP", "{F2}"},          {"EPS", "0.01"},           {"IN_LIQ.F", "10"}, {"FV_ON(F1)", "2"},
    {"Y_ON(A,F1)", "0.5"}, {"HV_ON(F1)", "3"},          {"FL_ON(F1)", "3"},        {"FON(F2).F", "1"}, {"FON(F2).Z(A)", "0.6"},
    {"FON(F2).H", "2"},    {"FON(F3).F", "4"},          {"FL_AB(S1)", "1.5"},      {"FV_OUT", "7"},    {"Y(A)", "0.8"},
    {"HV", "5"},           {"FV_OUT_EQ", "5"},          {"Y_EQ(A)", "0.9"},        {"HV_EQ", "4"},     {"FV_BYPASS", "1"},
    {"FL_BYPASS", "2"},    {"EFF_THERMAL_VAP", "0.75"}, {"EFF_THERMAL_LIQ", "0.6"}};
const Values kVapourEfficiency = With(kFeedsPoint, {{"THERMALEFFTYPE", "Vapor"}});

// The vapour outlet with a feed above and a vapour draw: 7 - 1 of the stage's own vapour and 3 of
// the feed's leave.
const Values kOutletPoint = {{"EPS", "0.01"},    {"FV_OUT", "7"},         {"VAPDRAW(V1).F", "1"}, {"Y(A)", "0.8"},
                             {"HV", "5.5"},      {"FV_AB(S1)", "3"},      {"Y_AB(A,S1)", "0.3"},  {"HV_AB(S1)", "2"},
                             {"OUT_VAP.F", "9"}, {"OUT_VAP.Z(A)", "0.6"}, {"OUT_VAP.H", "4"}};

// The vapour entering, for the Murphree efficiency: the flashed feed F1 gives vapour 2 at A 0.2 (its
// liquid, 3 at A 0.35, stays out), the vapour feed F2 is 1 at A 0.6; the flash in force is handed
// A 0.7.
const Values kMurphreePoint = {{"EFFTYPE", "Murphree"}, {"ONS", "{F1}"},    {"ONSVAP", "{F2}"},     {"FV_ON(F1)", "2"},
                               {"Y_ON(A,F1)", "0.2"},   {"FL_ON(F1)", "3"}, {"X_ON(A,F1)", "0.35"}, {"FON(F1).F", "6"},
                               {"FON(F1).Z(A)", "0.3"}, {"FON(F2).F", "1"}, {"FON(F2).Z(A)", "0.6"}};
const Values kFreeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};

// The liquid properties of the equilibrium flashes against the stage's equilibrium liquid.
const Values kEquilibriumLiquid = {{"PFLASH2EQ(1).RHOML", "800"}, {"RHOML_EQ", "780"}, {"PFLASH2EQ(1).RHOL", "14"}, {"RHOL_EQ", "13"},
                                   {"PFLASH2EQ(1).MWL", "57"},    {"MWL_EQ", "55"}};
const Values kEquilibriumLiquids = {{"PFLASH2WEQ(1).RHOL1", "12"}, {"RHOL1_EQ", "11"}, {"PFLASH2WEQ(1).RHOL2", "55"}, {"RHOL2_EQ", "53"},
                                    {"PFLASH2WEQ(1).MWL1", "90"},  {"MWL1_EQ", "87"},  {"PFLASH2WEQ(1).MWL2", "18"},  {"MWL2_EQ", "14"}};

// The mixed vapour outlet's property sub-model against the outlet, the stage vapour's values apart.
const Values kOutletProperties = {{"PVAPOUT2(1).T", "350"},
                                  {"OUT_VAP.T", "345"},
                                  {"T", "340"},
                                  {"PVAPOUT2(1).P", "2"},
                                  {"P", "1.5"},
                                  {"OUT_VAP.P", "1.8"},
                                  {"PVAPOUT2(1).Z(A)", "0.7"},
                                  {"OUT_VAP.Z(A)", "0.55"},
                                  {"Y(A)", "0.8"},
                                  {"PVAPOUT2(1).HV", "4.5"},
                                  {"OUT_VAP.H", "4"},
                                  {"HV", "5"},
                                  {"PVAPOUT2(1).RHOV", "0.05"},
                                  {"RHO_OUT_VAP", "0.04"},
                                  {"RHOV", "0.03"},
                                  {"PVAPOUT2(1).MWV", "30"},
                                  {"MW_OUT_VAP", "28"},
                                  {"MWV", "25"},
                                  {"OUT_VAP.V", "20"}};

TEST(ReboilerzukEquations, ResidualsAtHandComputedPoints) {
    const Connections balance = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1"}}};
    const Connections feeds = {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}};
    const Connections outlet = {{"VAPDRAW", {"V1"}}, {"FAB", {"S1"}}};
    const Connections sideFeeds = {{"FON", {"F1", "F2"}}};
    const Values liquidEfficiency = {{"THERMALEFFTYPE", "Liquid"}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        const char* equation;
        double expected;
    } cases[] = {
        // (0.5*0.6 + 0.02*60) + (7*0.8 + (9*0.3 - ((10*0.4 + 2*0.5) + 1.5*0.2))) = 1.5 + (5.6 + (2.7 - 5.3))
        {"component balance", balance, kBalancePoint, "EQL_Eqn63", 4.5},
        // 0.1*60 + (0.5*5 - (3 + 0.5 + 15 - 18 - 35 + 6 + 2.7)) = 6 + (2.5 + 25.8)
        {"energy balance", balance, kBalancePoint, "EQL_Eqn64", 34.3},
        // 1 - (1 - 0.75) (2 + 1): the flashed feed's vapour and the vapour feed
        {"vapour bypass", feeds, kVapourEfficiency, "EQL_Eqn65", 0.25},
        {"no liquid bypass with a vapour efficiency", feeds, kVapourEfficiency, "EQL_Eqn66", 2.0},
        // 2 - (1 - 0.6) ((10 + 3) + (1.5 + 4)): the inlet, the flashed feed's liquid, the feed above, the liquid feed
        {"liquid bypass", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn67", -5.4},
        {"no vapour bypass at equilibrium", feeds, kFeedsPoint, "EQL_Eqn69", 1.0},
        {"no vapour bypass with a liquid efficiency", feeds, With(kFeedsPoint, liquidEfficiency), "EQL_Eqn68", 1.0},
        // The flashed feed F1 of 6 split by its fractions: 3 - 0.4*6, 2 - 0.25*6; its pressure
        // 2 - 1.1*1.5 against the stage's.
        {"flashed feed's liquid", sideFeeds, With(kMurphreePoint, {{"LFON(F1)", "0.4"}}), "EQL_Eqn233", 0.6},
        {"flashed feed's vapour", sideFeeds, With(kMurphreePoint, {{"VFON(F1)", "0.25"}}), "EQL_Eqn234", 0.5},
        {"flashed feed's pressure", sideFeeds, With(kMurphreePoint, {{"P_ONC(F1)", "2"}, {"P_RATON(F1)", "1.1"}, {"P", "1.5"}}),
         "EQL_Eqn236", 2.0 - 1.65},
        // 7 - (5 + 1)
        {"vapour efficiency, flow", feeds, kVapourEfficiency, "EQL_Eqn77", 1.0},
        // 7*5 - (5*4 + 0.25 (2*3 + 1*2))
        {"vapour efficiency, enthalpy", feeds, kVapourEfficiency, "EQL_Eqn78", 13.0},
        // (7 + 0.01) 0.8 - ((5 + 0.01) 0.9 + 0.25 (2*0.5 + 1*0.6)) = 5.608 - (4.509 + 0.4)
        {"vapour efficiency, composition", feeds, kVapourEfficiency, "EQL_Eqn79", 0.699},
        // Free water: 2 - 10 (0.5/5 + 0.2/4 + 0.3/0.1)
        {"vessel volume with free water",
         {},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"V", "2"},
          {"M", "10"},
          {"LF1", "0.5"},
          {"RHOL1", "5"},
          {"LF2", "0.2"},
          {"RHOL2", "4"},
          {"VF", "0.3"},
          {"RHOV", "0.1"}},
         "EQL_Eqn61",
         -29.5},
        // 9.5 + (1 - (7 + 3))
        {"outlet flow", outlet, With(kOutletPoint, {{"OUT_VAP.F", "9.5"}}), "EQL_Eqn92", 0.5},
        // 9*0.6 - ((7 - 1) 0.8 + 3*0.3)
        {"outlet composition", outlet, kOutletPoint, "EQL_Eqn93", -0.3},
        // (9 + 0.01) 4 - ((7 - 1) 5.5 + 3*2)
        {"outlet enthalpy", outlet, kOutletPoint, "EQL_Eqn94", 36.04 - 39.0},
        // Without a feed above: 9 + (1 - 7)
        {"outlet flow without feeds above",
         {{"VAPDRAW", {"V1"}}},
         {{"FV_OUT", "7"}, {"VAPDRAW(V1).F", "1"}, {"OUT_VAP.F", "9"}},
         "EQL_Eqn99",
         3.0},
        // The vapour entering, to each flash: 0.7 (2 + 1) - (2*0.2 + 1*0.6)
        {"entering vapour, flash", sideFeeds, With(kMurphreePoint, {{"PFLASH2(1).Z(A)", "0.7"}}), "EQL_Eqn23", 1.1},
        {"entering vapour, free-water flash", sideFeeds, With(With(kMurphreePoint, kFreeWater), {{"PFLASH2W(1).Z(A)", "0.7"}}), "EQL_Eqn24",
         1.1},
        {"entering vapour, equilibrium flash", sideFeeds,
         With(kMurphreePoint, {{"THERMALEFFTYPE", "Vapor"}, {"PFLASH2EQ(1).YIN(A)", "0.7"}}), "EQL_Eqn25", 1.1},
        {"entering vapour, free-water equilibrium flash", sideFeeds,
         With(With(kMurphreePoint, kFreeWater), {{"THERMALEFFTYPE", "Liquid"}, {"PFLASH2WEQ(1).YIN(A)", "0.7"}}), "EQL_Eqn26", 1.1},
        // The equilibrium flashes' liquid less the stage's equilibrium liquid.
        {"equilibrium liquid mass density", {}, With(kEquilibriumLiquid, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn34", 20.0},
        {"equilibrium liquid molar density", {}, With(kEquilibriumLiquid, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn35", 1.0},
        {"equilibrium liquid molecular weight", {}, With(kEquilibriumLiquid, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn36", 2.0},
        {"equilibrium liquid 1 molar density", {}, With(With(kEquilibriumLiquids, kFreeWater), liquidEfficiency), "EQL_Eqn37", 1.0},
        {"equilibrium liquid 2 molar density", {}, With(With(kEquilibriumLiquids, kFreeWater), liquidEfficiency), "EQL_Eqn38", 2.0},
        {"equilibrium liquid 1 molecular weight", {}, With(With(kEquilibriumLiquids, kFreeWater), liquidEfficiency), "EQL_Eqn39", 3.0},
        {"equilibrium liquid 2 molecular weight", {}, With(With(kEquilibriumLiquids, kFreeWater), liquidEfficiency), "EQL_Eqn40", 4.0},
        // The mixed outlet's property sub-model less the outlet, and the outlet's molar volume.
        {"outlet temperature to its sub-model", outlet, kOutletProperties, "EQL_Eqn86", 5.0},
        {"stage pressure to the outlet's sub-model", outlet, kOutletProperties, "EQL_Eqn87", 0.5},
        {"outlet composition to its sub-model", outlet, kOutletProperties, "EQL_Eqn88", 0.7 - 0.55},
        {"outlet enthalpy to its sub-model", outlet, kOutletProperties, "EQL_Eqn89", 0.5},
        {"outlet density from its sub-model", outlet, kOutletProperties, "EQL_Eqn90", 0.01},
        {"outlet molecular weight from its sub-model", outlet, kOutletProperties, "EQL_Eqn91", 2.0},
        {"mixed outlet molar volume", outlet, kOutletProperties, "EQL_Eqn95", 1.0 - 20 * 0.04},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-12) << c.label;
    }
}

// Points where the operands that the points above share a value with differ: the second component,
// the second feed from above, a liquid feed on the stage beside the flashed and the vapour ones.
TEST(ReboilerzukEquations, ResidualsWhereTheOperandsDiffer) {
    const Connections sideFeeds = {{"FON", {"F1", "F2"}}};
    const Connections allFeeds = {{"FON", {"F1", "F2", "F3"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1"}}};
    const Connections twoAbove = {{"VAPDRAW", {"V1"}}, {"FAB", {"S1", "S2"}}};
    const Values murphreeB = With(kMurphreePoint, {{"Y_ON(B,F1)", "0.8"}, {"FON(F2).Z(B)", "0.4"}});
    // The balance point above with the vapour feed F2 (1 at A 0.6, enthalpy 2) and the liquid feed F3
    // (4 at A 0.25, enthalpy 1.2) beside F1.
    const Values balance = With(kBalancePoint, {{"FON(F2).F", "1"},
                                                {"FON(F2).Z(A)", "0.6"},
                                                {"FON(F2).H", "2"},
                                                {"FON(F3).F", "4"},
                                                {"FON(F3).Z(A)", "0.25"},
                                                {"FON(F3).H", "1.2"}});
    const Values twoAboveOutlet = With(kOutletPoint, {{"FV_AB(S2)", "1.5"}, {"Y_AB(A,S2)", "0.45"}, {"HV_AB(S2)", "2.5"}});
    const Values freeWaterLiquid = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        const char* equation;
        int nth;
        double expected;
    } cases[] = {
        // 0.2 (2 + 1) - (2*0.8 + 1*0.4)
        {"entering vapour of B, flash", sideFeeds, With(murphreeB, {{"PFLASH2(1).Z(B)", "0.2"}}), "EQL_Eqn23", 1, -1.4},
        {"entering vapour of B, free-water flash", sideFeeds, With(With(murphreeB, kFreeWater), {{"PFLASH2W(1).Z(B)", "0.2"}}), "EQL_Eqn24",
         1, -1.4},
        {"flash liquid mass density with side feeds", sideFeeds, With(kMurphreePoint, {{"PFLASH2(1).RHOML", "800"}, {"RHOML", "750"}}),
         "EQL_Eqn27", 0, 50.0},
        {"free-water flash liquid-1 density with side feeds", sideFeeds,
         With(With(kMurphreePoint, kFreeWater), {{"PFLASH2W(1).RHOL1", "12"}, {"RHOL1", "11"}}), "EQL_Eqn30", 0, 1.0},
        // 0.4 - (0.75*0.6 + 0.25*0.2)
        {"mixed liquid composition",
         {},
         With(freeWaterLiquid, {{"X(A)", "0.4"}, {"BETA", "0.75"}, {"X1(A)", "0.6"}, {"X2(A)", "0.2"}}),
         "EQL_Eqn47",
         0,
         -0.1},
        // 0.3 + 1.2 + (5.6 + (2.7 - (4 + (1 + 0.6 + 1) + 0.3)))
        {"component balance with a liquid feed", allFeeds, balance, "EQL_Eqn63", 0, 2.9},
        // 6 + (0.5*5 - (3 + 0.5 + 15 - 18 - 35 + (6 + 2 + 4.8) + 2.7))
        {"energy balance with a liquid feed", allFeeds, balance, "EQL_Eqn64", 0, 27.5},
        // 7*6 - (5*4 + 0.25 (2*3 + 1*2))
        {"vapour efficiency, enthalpy",
         {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}},
         With(kVapourEfficiency, {{"HV", "6"}}),
         "EQL_Eqn78",
         0,
         20.0},
        // 9*0.6 - ((7 - 1) 0.8 + 3*0.3 + 1.5*0.45)
        {"outlet composition, two feeds above", twoAbove, twoAboveOutlet, "EQL_Eqn93", 0, 5.4 - 6.375},
        // (9 + 0.01) 4 - ((7 - 1) 5.5 + 3*2 + 1.5*2.5)
        {"outlet enthalpy, two feeds above", twoAbove, twoAboveOutlet, "EQL_Eqn94", 0, 36.04 - 42.75},
        // 0.2 + 0.1 + (-1 + 0.5)
        {"phase fractions out of equilibrium",
         {},
         With(freeWaterLiquid, {{"LF1", "0.5"}, {"LF2", "0.2"}, {"VF", "0.1"}}),
         "EQL_Eqn137",
         0,
         -0.2},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.expected, 1e-12) << c.label;
    }
}

}  // namespace reboilerzuk_equations_test
