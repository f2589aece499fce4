// The reboiler stage's liquid side (groups 44 to 62): the liquid thermal efficiency, the liquid
// leaving at equilibrium under a vapour efficiency, the bottoms outlet, the phase fractions out of
// equilibrium, the component holdups, the internal energy, the liquid head, the outlet pressures, the
// liquid volume and the bottoms' draw fraction and overflow. Which equations each configuration emits
// there, in order and with their groups, and residuals at hand-computed points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "models/column/reboilerzuk.h"
#include "support/built_model.h"

namespace reboilerzuk_liquid_test {

using kt::Call;
using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Span;
using Values = kt::Settings;
using kt::With;
using Connections = kt::Ports;

// Builds one stage for one configuration and hands its ownership to the caller. Each test case
// builds its own, so options and values set for one case can't leak into the next.
std::unique_ptr<kt::Built> Reboiler(const Connections& connections, const Values& values) {
    // Make takes the values before the connections, the reverse of this helper's own order, so the
    // two arguments swap places here.
    return kt::Make("REBOILERZUK", values, connections);
}

// "EQL_Eqn120@52": the names and groups after the stage's group base, of groups 44 to 62.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_REBOILERZUK>(b, 44, 62); }

// Each case builds a stage from connections and options and compares the emitted names, group
// included, with a list put together from the blocks below. Blocks with the same group numbers are
// alternatives: a configuration has one or the other, and the order inside a block counts as much
// as its members.
TEST(ReboilerzukLiquid, TheOptionsChooseTheEquations) {
    // The bottoms carrying the whole liquid, or liquid 1 with the free water drawn apart.
    const Names wholeLiquid = Cat({Span(127, 128, 53), Eq(129, 53, 2), Eq(130, 53)});
    // Same shape as the whole-liquid block, five entries in group 53, but numbered 123 to 126.
    // What selects it is the OUT_WD connection, not the phases: the free water case without that
    // connection still expects 127 to 130, and the residual test reaches 123 with OUT_WD connected
    // and no phase option set.
    const Names liquid1 = Cat({Span(123, 124, 53), Eq(125, 53, 2), Eq(126, 53)});
    // Expected in all five cases, whatever the options. The first ties the bottoms' pressure to P
    // plus PHEAD, the second the vapour outlet's pressure to P, and the third holds the vapour
    // outlet's fraction at 1.
    const Names pressures = {"EQL_Eqn143@58", "EQL_Eqn144@59", "EQL_Eqn145@60"};
    // The 2 stands for one equation per component, here A and B. The same count appears for 112,
    // 113, 125 and 129, and as the repeated Eqn105 written out below.
    const Names holdups = Eq(138, 55, 2);
    // One liquid: the volume, and the draw fraction and overflow of the bottoms; two: a volume each.
    const Names oneVessel = Cat({Call(146, 61, 1), Call(147, 61, 2)});
    // Chosen by the free water phase option, with or without a water draw connected. Both 147 and
    // 151 return two residuals from one call, [1] the draw fraction and [2] the overflow, which is
    // why they carry a 2 where the volume calls carry a 1. Equation 150 makes LEVEL the sum of the
    // two liquids' levels.
    const Names twoVessel = Cat({Call(148, 61, 1), Call(149, 61, 1), Eq(150, 61), Call(151, 61, 2)});
    // Groups 44 to 50 appear under the liquid efficiency alone and tie the stage's liquid
    // properties to the PLIQOUT sub-model. Eqn105 stands twice because composition is linked once
    // per component, while the other links are single.
    const Names liquidLinks = {"EQL_Eqn103@44", "EQL_Eqn104@45", "EQL_Eqn105@46", "EQL_Eqn105@46",
                               "EQL_Eqn106@47", "EQL_Eqn107@48", "EQL_Eqn108@49", "EQL_Eqn109@50"};
    // The liquid efficiency's use of group 51: flow, enthalpy and then composition of the liquid
    // leaving, as a mix of equilibrium liquid and bypass. The last of the three comes once per
    // component.
    const Names mixing = Cat({Span(110, 111, 51), Eq(112, 51, 2)});
    // The vapour efficiency's use of the same group 51. No liquid bypasses the equilibrium here,
    // so the liquid leaving is set equal to the equilibrium one; Eqn115, for instance, equates
    // TL_OUT with T_EQ.
    const Names atEquilibrium = Cat({Eq(113, 51, 2), Span(114, 119, 51)});
    // Used by the third case alone, which makes it the one case expecting the liquid 1 block.
    const Connections water = {{"OUT_WD", {"W1"}}};
    // Between them the cases show what each option moves. Without an efficiency, groups 54 and 62
    // are empty and 122 sets the bottoms' temperature; an efficiency brings both groups in and
    // replaces 122 by 120 or 121. EQHEATCAP exchanges 139 for 140, and LIQUIDHEAD exchanges 142
    // for 141. Connecting liquid draws adds no equation in these groups, since the draws enter the
    // existing balances as sums.
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        Names emitted;
    } cases[] = {
        {"defaults", {}, {}, Cat({Eq(122, 52), wholeLiquid, holdups, Eq(139, 56), Eq(142, 57), pressures, oneVessel})},
        {"liquid efficiency",
         {},
         {{"THERMALEFFTYPE", "Liquid"}},
         Cat({liquidLinks, mixing, Eq(120, 52), wholeLiquid, Span(132, 133, 54), holdups, Eq(139, 56), Eq(142, 57), pressures, oneVessel,
              Eq(152, 62)})},
        {"vapour efficiency in other letters, free water drawn, heat capacity, head",
         water,
         {{"THERMALEFFTYPE", "vapor"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "YES"}},
         Cat({atEquilibrium, Eq(121, 52), liquid1, Eq(134, 54), Span(136, 137, 54), holdups, Eq(140, 56), Eq(141, 57), pressures, twoVessel,
              Eq(152, 62)})},
        {"liquid efficiency, free water",
         {},
         {{"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         Cat({liquidLinks, mixing, Eq(120, 52), wholeLiquid, Span(135, 137, 54), holdups, Eq(139, 56), Eq(142, 57), pressures, twoVessel,
              Eq(152, 62)})},
        {"vapour efficiency, one liquid, draws",
         {{"LIQDRAW", {"D1", "D2"}}},
         {{"THERMALEFFTYPE", "Vapor"}},
         Cat({atEquilibrium, Eq(121, 52), wholeLiquid, Eq(131, 54), Eq(133, 54), holdups, Eq(139, 56), Eq(142, 57), pressures, oneVessel,
              Eq(152, 62)})},
    };
    // The expectations don't stop the test, so one run reports the mismatches of every
    // configuration.
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        const Names seen = Emitted(*b);
        // Compared first and separately, because the loop below stops at the shorter list and
        // would pass over missing or surplus entries at the end.
        EXPECT_EQ(seen.size(), c.emitted.size()) << c.label;
        // Comparing by position checks the order too. After one missing equation the later
        // positions shift and fail as well, so the first number reported is the one to look at.
        for (size_t k = 0; k < std::min(seen.size(), c.emitted.size()); ++k) EXPECT_EQ(seen[k], c.emitted[k]) << c.label << " #" << k;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// ---- residuals ----

// A flashed feed F1, a vapour feed F2, a liquid feed F3, a feed above S1, and the liquid inlet.
const Values kLiquidEfficiency = {{"THERMALEFFTYPE", "Liquid"},
                                  {"ONS", "{F1}"},
                                  {"ONSVAP", "{F2}"},
                                  {"EPS", "0.01"},
                                  {"FL_OUT", "9"},
                                  {"FL_OUT_EQ", "6"},
                                  {"FL_BYPASS", "2"},
                                  {"HL", "2"},
                                  {"HL_EQ", "1.5"},
                                  {"X(A)", "0.3"},
                                  {"X_EQ(A)", "0.2"},
                                  {"EFF_THERMAL_LIQ", "0.6"},
                                  {"FL_ON(F1)", "3"},
                                  {"HL_ON(F1)", "2.5"},
                                  {"X_ON(A,F1)", "0.5"},
                                  {"FL_AB(S1)", "1.5"},
                                  {"HL_AB(S1)", "1.8"},
                                  {"X_AB(A,S1)", "0.4"},
                                  {"FON(F2).F", "7"},
                                  {"FON(F2).H", "9"},
                                  {"FON(F2).Z(A)", "0.9"},
                                  {"FON(F3).F", "4"},
                                  {"FON(F3).H", "3"},
                                  {"FON(F3).Z(A)", "0.1"},
                                  {"IN_LIQ.F", "10"},
                                  {"IN_LIQ.H", "1.2"},
                                  {"IN_LIQ.Z(A)", "0.25"},
                                  {"PLIQOUT(1).Z(A)", "0.35"}};

// The bottoms and two liquid draws: 9 leave the stage as liquid.
const Values kOutflow = {{"FL_OUT", "9"},        {"OUT_B.F", "6"},       {"FL_OVER(D1)", "0.2"},
                         {"FL_OVER(D2)", "0.3"}, {"LIQDRAW(D1).F", "1"}, {"LIQDRAW(D2).F", "1.5"},
                         {"OUT_WD.F", "0.5"},    {"WD_OVER", "0.1"},     {"OUT_B.H", "-50"},
                         {"HL1", "-52"},         {"HL", "-49"},          {"OUT_B.V", "0.02"},
                         {"RHOL1", "40"},        {"RHOL", "45"}};

// One set serves both the one-liquid and the two-liquid equations. LF1_EQ and LF2_EQ add up to
// LF_EQ, 0.75, but LF1 and LF2 give 0.6 against an LF of 0.7, so an equation reading the wrong
// pair shows. VF and LF add up to 1.1, which leaves 0.1 in Eqn133.
const Values kFractions = {{"EFF_THERMAL_VAP", "0.8"}, {"VF", "0.4"},  {"VF_EQ", "0.5"}, {"EFF_THERMAL_LIQ", "0.6"}, {"LF", "0.7"},
                           {"LF_EQ", "0.75"},          {"LF1", "0.4"}, {"LF2", "0.2"},   {"LF1_EQ", "0.5"},          {"LF2_EQ", "0.25"}};
// Laid over another set to turn on the second liquid, which moves the phase fractions to 134 to
// 137 and the vessel to 148 to 151.
const Values kFreeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};

// Shared by equations 138 to 145, so changing a value here moves several expected results. PHEAD,
// for example, enters the head equation and the bottoms' pressure, and the options that differ
// between the cases are added with With.
const Values kHoldup = {{"MC(A)", "5"},        {"MV", "2"},        {"Y(A)", "0.8"},    {"ML", "10"},         {"X(A)", "0.3"},
                        {"E", "100"},          {"P", "2"},         {"V", "3"},         {"HV", "40"},         {"HL", "5"},
                        {"EQUIPMASS", "1000"}, {"EQUIPCP", "0.5"}, {"T", "400"},       {"PHEAD", "0.5"},     {"RHOML", "800"},
                        {"VESHEAD", "1"},      {"LEVEL", "2"},     {"OUT_B.P", "2.5"}, {"OUT_VAP.P", "2.1"}, {"OUT_VAP.FRAC", "0.9"}};

// A vertical vessel with flat heads, 2 m across: pi m3 per metre of level. The bottoms' flow limit 10.
const Values kVessel = {{"DIAM", "2"}, {"HT", "5"}, {"V", "2"}, {"F_MAX", "10"}, {"OUT_B.FRAC", "0.75"}, {"BOTTOMS_LIQ_OVER", "4"}};
// V stays at 2 although the diameter and HT would give 5 pi. The liquid volume comes from the
// geometry, while the draw fraction and overflow are judged against V, so the two can be tested
// apart. HT serves as the length once the vessel lies down.
const Values kHorizontal = With(kVessel, {{"ORIENTATION", "Horizontal"}, {"H_TYPE", "Flat"}});

// Each case sets the variables an equation reads and compares its residual, left side minus right
// side, with the same difference worked out by hand. Most points are chosen off balance, so that a
// dropped term or a wrong sign changes the result.
TEST(ReboilerzukLiquid, ResidualsAtHandComputedPoints) {
    // Which phase a side feed joins follows from the values, not from here: F1 is named in ONS, F2
    // in ONSVAP, and F3 in neither, so it goes to the liquid. In the enthalpy case F2 would add 7
    // * 9 = 63 to the bracket of 34.2 if it were counted.
    const Connections feeds = {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}};
    // With these draws the outflow values balance exactly, 6 + 0.5 + 2.5 = 9. The liquid balance
    // case therefore raises OUT_B.F to 6.5, to leave a residual of 0.5.
    const Connections draws = {{"LIQDRAW", {"D1", "D2"}}};
    // The same draws plus the water draw, so the residual of Eqn123 is just the water's part, 0.5
    // drawn and 0.1 overflowing.
    const Connections drawsAndWater = {{"LIQDRAW", {"D1", "D2"}}, {"OUT_WD", {"W1"}}};
    // Density times gravity times the summed heights VESHEAD and LEVEL gives 23535.96, and 1e-5
    // scales that to 0.2353596. With PHEAD at 0.5 the head equation is left with about 0.26464.
    const double head = 800 * 9.80665 * ((1.0 + 2.0) * 1e-5);
    // The equation name may end in [1] or [2] to pick one residual of a call that returns several.
    // Equations written once per component are named without an index, and their expected value is
    // the one for component A, whose values are set.
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        const char* equation;
        double expected;
    } cases[] = {
        // the liquid thermal efficiency
        {"liquid property link", feeds, kLiquidEfficiency, "EQL_Eqn105", 0.35 - 0.3},
        {"liquid molar density from the sub-model", feeds,
         With(kLiquidEfficiency, {{"PLIQOUT(1).RHOL", "14"}, {"PLIQOUT(1).RHOML", "700"}, {"RHOL", "12"}, {"RHOML", "650"}}), "EQL_Eqn107",
         2.0},
        {"liquid leaving, flow", feeds, kLiquidEfficiency, "EQL_Eqn110", 9.0 - (6.0 + 2.0)},
        // (9 + 0.01) 2 - ((6 + 0.01) 1.5 + (1 - 0.6) ((3*2.5 + 1.5*1.8) + (4*3 + 10*1.2))): F2 joins the vapour
        {"liquid leaving, enthalpy", feeds, kLiquidEfficiency, "EQL_Eqn111", 18.02 - (9.015 + 0.4 * 34.2)},
        // (9 + 0.01) 0.3 - ((6 + 0.01) 0.2 + 0.4 ((3*0.5 + 1.5*0.4) + (4*0.1 + 10*0.25)))
        {"liquid leaving, composition", feeds, kLiquidEfficiency, "EQL_Eqn112", 2.703 - (1.202 + 0.4 * 5.0)},
        {"equilibrium liquid under a vapour efficiency",
         {},
         {{"THERMALEFFTYPE", "Vapor"}, {"TL_OUT", "350"}, {"T_EQ", "345"}},
         "EQL_Eqn115",
         5.0},
        // the bottoms' temperature, as the efficiency has it
        {"bottoms temperature, liquid efficiency",
         {},
         {{"THERMALEFFTYPE", "Liquid"}, {"OUT_B.T", "340"}, {"TL_OUT", "338"}},
         "EQL_Eqn120",
         2.0},
        {"bottoms temperature, vapour efficiency",
         {},
         {{"THERMALEFFTYPE", "Vapor"}, {"OUT_B.T", "340"}, {"T_EQ", "336"}},
         "EQL_Eqn121",
         4.0},
        {"bottoms temperature at equilibrium", {}, {{"OUT_B.T", "340"}, {"T", "335"}}, "EQL_Eqn122", 5.0},
        // (0.5 + 0.1) + (6 + ((0.2 + 0.3) + ((1 + 1.5) - 9)))
        {"liquid balance with the water draw", drawsAndWater, kOutflow, "EQL_Eqn123", 0.6},
        {"bottoms carry liquid 1", drawsAndWater, kOutflow, "EQL_Eqn124", 2.0},
        {"liquid 1 density", drawsAndWater, kOutflow, "EQL_Eqn126", 1.0 - 0.02 * 40},
        // 6.5 + ((0.2 + 0.3) + ((1 + 1.5) - 9))
        {"liquid balance", draws, With(kOutflow, {{"OUT_B.F", "6.5"}}), "EQL_Eqn127", 0.5},
        {"bottoms carry the liquid", draws, kOutflow, "EQL_Eqn128", -1.0},
        {"liquid density", draws, kOutflow, "EQL_Eqn130", 1.0 - 0.02 * 45},
        // the phase fractions: 0.8*0.4 - 0.5 (1.0 - 0.2*0.4)
        {"vapour fraction", {}, With(kFractions, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn131", 0.32 - 0.46},
        // 0.6*0.7 - 0.75 (1.0 - 0.4*0.7)
        {"liquid fraction", {}, With(kFractions, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn132", 0.42 - 0.54},
        {"fractions add up, one liquid", {}, With(kFractions, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn133", 0.7 - 1.0 + 0.4},
        {"vapour fraction, two liquids", {}, With(With(kFractions, kFreeWater), {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn134", 0.32 - 0.46},
        // 0.6 (0.4 + 0.2) - (0.5 + 0.25) (1.0 - 0.4 (0.4 + 0.2))
        {"liquid fractions, two liquids",
         {},
         With(With(kFractions, kFreeWater), {{"THERMALEFFTYPE", "Liquid"}}),
         "EQL_Eqn135",
         0.36 - 0.75 * 0.76},
        {"liquid 2 share",
         {},
         With(With(kFractions, kFreeWater), {{"THERMALEFFTYPE", "Liquid"}}),
         "EQL_Eqn136",
         0.25 * (1e-10 + 0.6) - 0.2 * (1e-10 + 0.75)},
        {"fractions add up, two liquids",
         {},
         With(With(kFractions, kFreeWater), {{"THERMALEFFTYPE", "Liquid"}}),
         "EQL_Eqn137",
         0.2 + 0.4 - 1.0 + 0.4},
        // holdups, internal energy: 5 - (2*0.8 + 10*0.3); 100 + (1e-4*2*3 - (2*40 + 10*5))
        {"component holdup", {}, kHoldup, "EQL_Eqn138", 0.4},
        {"internal energy", {}, kHoldup, "EQL_Eqn139", 100 + 6e-4 - 130},
        // 100 - (130 - 6e-4 + 1000*0.5*400 / 1e6)
        {"internal energy with the equipment", {}, With(kHoldup, {{"EQHEATCAP", "Yes"}}), "EQL_Eqn140", 100 - (130 - 6e-4 + 0.2)},
        // 0.5 - 800 * 9.80665 * ((1 + 2) * 1e-5)
        {"liquid head", {}, With(kHoldup, {{"LIQUIDHEAD", "Yes"}}), "EQL_Eqn141", 0.5 - head},
        {"no liquid head", {}, kHoldup, "EQL_Eqn142", 0.5},
        {"bottoms pressure", {}, kHoldup, "EQL_Eqn143", 2.5 - (2 + 0.5)},
        {"vapour outlet pressure", {}, kHoldup, "EQL_Eqn144", 0.1},
        {"vapour outlet takes all", {}, kHoldup, "EQL_Eqn145", -0.1},
        // the vessel: the volume below 1.5 m is 1.5 pi; the bottoms, half full, deliver all they are
        // asked (draw fraction 1) and do not overflow
        {"liquid volume", {}, With(kVessel, {{"LEVEL", "1.5"}, {"VL", "4"}}), "EQL_Eqn146[1]", 4 - 1.5 * std::numbers::pi},
        {"bottoms draw fraction", {}, With(kVessel, {{"VL", "1"}}), "EQL_Eqn147[1]", 0.75 - 1.0},
        {"bottoms without overflow", {}, With(kVessel, {{"VL", "1"}}), "EQL_Eqn147[2]", 4.0},
        // (2.02 + 0.001) / (2 + 0.001), 1 % above the top of the range between the heel and the
        // vessel's volume, twice the upper band: the whole flow limit overflows
        {"bottoms overflow", {}, With(kVessel, {{"VL", "2.02"}}), "EQL_Eqn147[2]", 4.0 - 10.0},
        {"level of two liquids", {}, With(kFreeWater, {{"LEVEL", "3"}, {"LEVELL1", "1"}, {"LEVELL2", "1.5"}}), "EQL_Eqn150", 0.5},
        {"liquid 1 volume",
         {},
         With(With(kVessel, kFreeWater), {{"LEVELL1", "0.5"}, {"VL1", "2"}}),
         "EQL_Eqn148[1]",
         2 - 0.5 * std::numbers::pi},
        {"liquid 2 volume",
         {},
         With(With(kVessel, kFreeWater), {{"LEVELL2", "0.25"}, {"VL2", "1"}}),
         "EQL_Eqn149[1]",
         1 - 0.25 * std::numbers::pi},
        {"bottoms draw fraction, two liquids",
         {},
         With(With(kVessel, kFreeWater), {{"VL1", "1"}, {"VL2", "0.5"}}),
         "EQL_Eqn151[1]",
         0.75 - 1.0},
        // (1 + 1.02) / 2 is 1 % above the top of the range
        {"bottoms overflow, two liquids",
         {},
         With(With(kVessel, kFreeWater), {{"VL1", "1"}, {"VL2", "1.02"}}),
         "EQL_Eqn151[2]",
         4.0 - 10.0},
        {"stage at the equilibrium temperature", {}, {{"THERMALEFFTYPE", "Vapor"}, {"T", "350"}, {"T_EQ", "345"}}, "EQL_Eqn152", 5.0},
        // A horizontal vessel with flat heads, half full: the half circle pi / 2 over the length 5.
        {"liquid volume, horizontal", {}, With(kHorizontal, {{"LEVEL", "1"}, {"VL", "4"}}), "EQL_Eqn146[1]", 4 - 2.5 * std::numbers::pi},
        {"liquid 1 volume, horizontal",
         {},
         With(With(kHorizontal, kFreeWater), {{"LEVELL1", "1"}, {"VL1", "2"}}),
         "EQL_Eqn148[1]",
         2 - 2.5 * std::numbers::pi},
        {"liquid 2 volume, horizontal",
         {},
         With(With(kHorizontal, kFreeWater), {{"LEVELL2", "1"}, {"VL2", "1"}}),
         "EQL_Eqn149[1]",
         1 - 2.5 * std::numbers::pi},
    };
    // No case depends on another, so they can be reordered or extended freely.
    for (const auto& c : cases) {
        // The connections must fit the values: names such as FL_AB(S1) or FL_OVER(D2) refer to
        // members that exist through the connected streams.
        auto b = Reboiler(c.connections, c.values);
        // An absolute tolerance, since the hand sums may round differently from the stage's own
        // order of operations. It is still fine enough to notice the 6e-4 that pressure times
        // volume adds to the internal energy.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
}

}  // namespace reboilerzuk_liquid_test
