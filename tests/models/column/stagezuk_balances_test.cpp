// The petroleum-column stage's holdups, balances, outlets and pressures (groups 25 to 79): which
// equations each configuration emits there, in order and with their groups, and residuals at
// hand-computed points (balances with given derivatives, the thermal-efficiency bypass, the vapour
// outlet in its forward and reverse regimes).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stagezuk.h"
#include "support/built_model.h"
#include "support/stripper_holder.h"

namespace stagezuk_balances_test {

using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Own;
using kt::Span;
using Values = kt::Settings;
using kt::With;
using Connections = kt::Ports;

// The stage alone, or with a value for "REVERSEFLOW" inside a stand-in of the column that has it.
std::unique_ptr<kt::Built> Stage(const Connections& connections, const Values& values) {
    // Collects the settings meant for the stage itself. REVERSEFLOW is held back because it
    // belongs to the column around the stage: it makes the holder instead. Only the text "true"
    // turns reverse flow on; another value still builds the holder, but with false.
    Values own;
    std::unique_ptr<kt::Built> b;
    // The remaining settings keep their order. Where With lays one point over another, the later
    // value has to hold: kReversePoint puts GLOBALTIMESCALER 3600 over the 60 of kStreamsPoint,
    // and its residuals are worked out with 3600 / 3600 = 1.
    for (const auto& [path, value] : values)
        if (path == "REVERSEFLOW")
            b = std::make_unique<kt::Built>(new kt::StripperHolder(value == "true"), "STAGE", Names{"A", "B"});
        else
            own.emplace_back(path, value);
    // Still null when no REVERSEFLOW was among the values, and the stage is then built without a
    // column around it. Both forms use the components A and B, which is why an equation written
    // per component is expected twice in the lists below.
    if (!b) b = std::make_unique<kt::Built>("STAGEZUK", Names{"A", "B"});
    // The connections have to stand before Run, since they help choose the equations: a stream on
    // FAB, for example, brings in groups 37 to 42.
    for (const auto& [port, streams] : connections) b->Connect(port, streams);
    b->Run(own);
    return b;
}

// "EQL_Eqn45@25": the names and groups after the stage's group base, of groups 25 to 79.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_STAGEZUK>(b, 25, 79); }

// In the lists, Eq gives an equation number, its group and how often it is repeated, where 2 means
// once for A and once for B. Span keeps a run of equations in one group, while Own moves on by one
// group per equation: Own(84, 85, 30) is 84 in group 30 and 85 in 31, so that Eq(86, 32, 2)
// follows on. The lists are in order of emission, so moving a statement within the stage changes
// them even when the same equations remain.
TEST(StagezukBalances, TheOptionsChooseTheEquations) {
    // What every stage emits from group 44 to 47, and from 63 to 66.
    const Names reverseInlet = Cat({Eq(123, 44, 2), Eq(124, 45), Eq(125, 46), Eq(126, 47)});
    const Names outlets = Cat({Eq(171, 63), Eq(172, 64), Eq(173, 65), Eq(174, 66)});
    // The vapour outlet of a stage without feeds above at the stage temperature (43), and the liquid
    // outlet without free-water draw (57).
    const Names plainVapour = Cat({Eq(117, 43), Eq(118, 43), Eq(120, 43, 2), Eq(121, 43), Eq(122, 43)});
    // The row with a free-water draw has 147 to 150 in place of these. Both runs sit in group 57,
    // so it is the equation numbers that tell the two liquid outlets apart.
    const Names plainLiquid = Cat({Eq(151, 57), Eq(152, 57, 2), Eq(153, 57), Eq(154, 57)});
    // Stage 2 of 5 is neither top nor bottom. The position matters for a feed above: on the
    // default stage, a top stage, it leads to equation 119 in group 43, and on this inner one to
    // 105 followed by the mixing equations of the outlet.
    const Values inner = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        // Group 28 shows how options and connections choose the balances: 72 and 73 for forward
        // flow, 74 and 75 for reverse flow with a feed above, 76 and 77 for reverse flow without
        // one. The first of a pair is repeated per component, the second is not. In the
        // tray-flooding row the run 106 to 108 is written for A and then again for B; a repeat
        // count of 2 on each equation would give the wrong order.
        Names emitted;
    } cases[] = {
        {"defaults",
         {},
         {},
         Cat({Span(45, 49, 25), Eq(71, 27), Eq(72, 28, 2), Eq(73, 28), Span(82, 83, 29), plainVapour, reverseInlet, Eq(146, 56),
              plainLiquid, Eq(162, 59, 2), Eq(163, 60), Eq(165, 61), Eq(170, 62), outlets})},
        {"free water, liquid efficiency, mass fractions, free-water draw, bottom stage with head, equipment heat",
         {{"OUT_WD", {"W1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"THERMALEFFTYPE", "Liquid"},
          {"EVALUATEMASSFRACTIONS", "Yes"},
          {"STAGENUMBER", "3"},
          {"NSTAGE", "3"},
          {"LIQUIDHEAD", "Yes"},
          {"EQHEATCAP", "Yes"}},
         Cat({Eq(50, 25),         Eq(51, 25, 2),
              Span(52, 65, 25),   Names{"EQL_Eqn66[1_1]@26", "EQL_Eqn66[1_2]@26"},
              Eq(68, 26, 2),      Eq(69, 26, 2),
              Eq(70, 26, 2),      Eq(71, 27),
              Eq(72, 28, 2),      Eq(73, 28),
              Span(80, 81, 29),   Eq(93, 36),
              Eq(94, 36, 2),      Span(95, 98, 36),
              Eq(116, 43),        Eq(118, 43),
              Eq(120, 43, 2),     Eq(121, 43),
              Eq(122, 43),        reverseInlet,
              Own(127, 128, 48),  Eq(129, 50, 2),
              Own(130, 133, 51),  Span(134, 135, 55),
              Eq(136, 55, 2),     Eq(144, 56),
              Eq(147, 57),        Eq(148, 57, 2),
              Span(149, 150, 57), Span(159, 161, 58),
              Eq(162, 59, 2),     Eq(164, 60),
              Eq(169, 62),        outlets})},
        {"vapour efficiency, feed above, reverse flow, rated trays",
         {{"FAB", {"S1"}}},
         With(inner, {{"THERMALEFFTYPE", "Vapor"}, {"REVERSEFLOW", "true"}, {"NHYPASS", "3"}}),
         Cat({Span(45, 49, 25),   Eq(71, 27),       Eq(74, 28, 2),
              Eq(75, 28),         Span(78, 79, 29), Own(84, 85, 30),
              Eq(86, 32, 2),      Own(87, 89, 33),  Span(90, 91, 36),
              Eq(92, 36, 2),      Own(99, 100, 37), Eq(101, 39, 2),
              Own(102, 104, 40),  Eq(105, 43),      Eq(112, 43, 2),
              Span(113, 114, 43), reverseInlet,     Eq(137, 55, 2),
              Span(138, 143, 55), Eq(145, 56),      plainLiquid,
              Eq(155, 58),        Eq(157, 58),      Eq(162, 59, 2),
              Eq(163, 60),        Eq(166, 61),      Names{"EQL_Eqn167[1]@61"},
              Eq(168, 61),        Eq(170, 62),      outlets})},
        // Under reverse flow each run-time IF chain stands with all three of its branches.
        {"feed above, reverse flow, tray flooding",
         {{"FAB", {"S1"}}},
         With(inner, {{"REVERSEFLOW", "true"}, {"FLOOD_CALC", "Yes"}}),
         Cat({Span(45, 49, 25), Eq(71, 27),        Eq(74, 28, 2),    Eq(75, 28),         Span(82, 83, 29),   Own(99, 100, 37),
              Eq(101, 39, 2),   Own(102, 104, 40), Eq(105, 43),      Span(106, 108, 43), Span(106, 108, 43), Span(109, 111, 43),
              reverseInlet,     Eq(146, 56),       plainLiquid,      Eq(162, 59, 2),     Eq(163, 60),        Eq(165, 61),
              Eq(170, 62),      outlets,           Own(175, 187, 67)})},
        {"top stage with a feed above",
         {{"FAB", {"S1"}}},
         {},
         Cat({Span(45, 49, 25), Eq(71, 27), Eq(72, 28, 2), Eq(73, 28), Span(82, 83, 29), Own(99, 100, 37), Eq(101, 39, 2),
              Own(102, 104, 40), Eq(119, 43), Eq(120, 43, 2), Span(121, 122, 43), reverseInlet, Eq(146, 56), plainLiquid, Eq(162, 59, 2),
              Eq(163, 60), Eq(165, 61), Eq(170, 62), outlets})},
        {"reverse flow, no feed above, packing",
         {},
         With(inner, {{"REVERSEFLOW", "true"}, {"NHYPASS", "7"}}),
         Cat({Span(45, 49, 25), Eq(71, 27), Eq(76, 28, 2), Eq(77, 28), Span(82, 83, 29), plainVapour, reverseInlet, Eq(146, 56),
              plainLiquid, Eq(162, 59, 2), Eq(163, 60), Eq(165, 61), Eq(170, 62), outlets})},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        const Names seen = Emitted(*b);
        // A difference in length is reported without ending the case, so the comparison that
        // follows can still show where the two lists part.
        EXPECT_EQ(seen.size(), c.emitted.size()) << c.label;
        // Stops at the shorter length, so neither list is read past its end. One missing or
        // additional equation shifts what comes after it, so look at the first position reported
        // for a label; the later ones usually follow from it.
        for (size_t k = 0; k < std::min(seen.size(), c.emitted.size()); ++k) EXPECT_EQ(seen[k], c.emitted[k]) << c.label << " #" << k;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// ---- residuals ----

// Flows per hour and a model time unit of 60 s: the accumulations carry 3600 / 60.
const Values kStreamsPoint = {{"GLOBALTIMESCALER", "60"},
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
                              {"IN_VAP.F", "8"},
                              {"IN_VAP.Z(A)", "0.7"},
                              {"IN_VAP.H", "4.5"},
                              {"FON(F1).F", "2"},
                              {"FON(F1).Z(A)", "0.5"},
                              {"FON(F1).H", "3"},
                              {"Q", "3"},
                              {"QENV", "-0.5"}};
// The liquid of the feed above.
const Values kAbove = {{"FL_AB(S1)", "1.5"}, {"X_AB(A,S1)", "0.2"}, {"HL_AB(S1)", "1.8"}};
// Must stay below kStreamsPoint and kAbove, since namespace-scope objects of one source file are
// initialised in the order of their definitions. In the energy balance at this point the inner sum
// is Q = 3, less QENV = -0.5, plus liquid in 10*1.5 = 15, plus vapour in 8*4.5 = 36, less liquid
// out 9*2 = 18, less vapour out 7*5 = 35, plus the side feed 2*3 = 6. That makes 7.5, and the
// 1.5*1.8 = 2.7 from S1 brings it to 10.2.
const Values kForwardPoint = With(kStreamsPoint, kAbove);

// Reverse flow at an hour as the model time unit: vapour flows back out through the inlet and the
// stage's vapour turns.
const Values kReversePoint = With(kStreamsPoint, {{"REVERSEFLOW", "true"},
                                                  {"GLOBALTIMESCALER", "3600"},
                                                  {"$MC(A)", "0.5"},
                                                  {"IN_VAP.F", "-2"},
                                                  {"OUT_VAP.Z(A)", "0.6"},
                                                  {"OUT_VAP.H", "4"},
                                                  {"OUT_VAP.ZR(A)", "0.9"},
                                                  {"OUT_VAP.HR", "6"},
                                                  {"FV_OUT", "-3"}});

// A flashed feed F1, a vapour feed F2, a liquid feed F3 and a feed above S1.
const Values kFeedsPoint = {{"ONS", "{F1}"},           {"ONSVAP", "{F2}"}, {"EPS", "0.01"},         {"IN_VAP.F", "8"},
                            {"IN_VAP.Z(A)", "0.7"},    {"IN_LIQ.F", "10"}, {"FV_ON(F1)", "2"},      {"Y_ON(A,F1)", "0.5"},
                            {"FL_ON(F1)", "3"},        {"FON(F2).F", "1"}, {"FON(F2).Z(A)", "0.6"}, {"FON(F3).F", "4"},
                            {"FL_AB(S1)", "1.5"},      {"FV_OUT", "7"},    {"Y(A)", "0.8"},         {"FV_OUT_EQ", "5"},
                            {"Y_EQ(A)", "0.9"},        {"FV_BYPASS", "1"}, {"FL_BYPASS", "2"},      {"EFF_THERMAL_VAP", "0.75"},
                            {"EFF_THERMAL_LIQ", "0.6"}};

// The vapour outlet of an inner stage with a feed above and a vapour draw: 7 - 1 of the stage's own
// vapour and 3 of the feed's leave.
const Values kOutletPoint = {{"STAGENUMBER", "2"},     {"NSTAGE", "5"},    {"EPS", "0.01"},         {"FV_OUT", "7"},
                             {"VAPDRAW(V1).F", "1"},   {"Y(A)", "0.8"},    {"HV", "5.5"},           {"FV_AB(S1)", "3"},
                             {"Y_AB(A,S1)", "0.3"},    {"HV_AB(S1)", "2"}, {"OUT_VAP.Z(A)", "0.6"}, {"OUT_VAP.H", "4"},
                             {"OUT_VAP.ZR(A)", "0.9"}, {"OUT_VAP.HR", "6"}};
// The same stage and streams inside the holder, where the outlet is written as three branches. The
// rows then pick a regime through OUT_VAP.F, measured against the 3 that S1 brings: -2 is flow
// back into the stage, 2 is less than the feed's vapour alone, and 9 is that vapour together with
// the stage's own 7 - 1 = 6.
const Values kTurning = With(kOutletPoint, {{"REVERSEFLOW", "true"}});

// A row sets the values its equation reads and compares the residual with a sum worked out by
// hand. The points are not solutions of the stage, so most residuals differ from zero, and a term
// that is dropped or has its sign turned changes the number. For equations that exist per
// component the hand values are those of A, which is the one ResidualOf gives when it gets the
// name alone.
TEST(StagezukBalances, ResidualsAtHandComputedPoints) {
    const Connections forward = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1"}}};
    // Without S1 the reverse balances take the returning vapour from the port's reverse stream, ZR
    // = 0.9 and HR = 6, and not from Z = 0.6 and H = 4. For A that is 3*0.9 = 2.7 coming back
    // where the stage with a feed above has 3*0.6 = 1.8 and another 1.5*0.2 = 0.3 from S1.
    const Connections noneAbove = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}};
    // The three side feeds are told apart by the sets in kFeedsPoint. F1 is in ONS and counts with
    // its flashed parts FV_ON and FL_ON, F2 is in ONSVAP and counts wholly as vapour, and F3 is in
    // neither and counts wholly as liquid. The vapour bypass therefore sees 2 + 1 from the side
    // feeds and the liquid bypass 3 + 4.
    const Connections feeds = {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}};
    // The draw V1 takes 1 of the stage's 7, so 6 of its own vapour meets 3 from S1. An OUT_VAP.F
    // of 9 agrees with that sum; the 9.5 of the flow row is chosen to miss it by 0.5.
    const Connections outlet = {{"VAPDRAW", {"V1"}}, {"FAB", {"S1"}}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        // The name must belong to the configuration that the row's connections and values build.
        // The outlet mixing, for instance, is asked for as 112 and 113 at kOutletPoint but as 106
        // to 111 at kTurning, where REVERSEFLOW is on.
        const char* equation;
        double expected;
    } cases[] = {
        // 0.5*0.6 + 0.02*60 + (7*0.8 + (9*0.3 - ((10*0.4 + 8*0.7) + (2*0.5 + 1.5*0.2)))) = 1.5 + 5.6 + 2.7 - 10.9
        {"forward component balance", forward, kForwardPoint, "EQL_Eqn72", -1.1},
        // 0.1*60 + (0.5*5 - ((3 + 0.5 + 15 + 36 - 18 - 35 + 6) + 1.5*1.8)) = 6 + 2.5 - 10.2
        {"forward energy balance", forward, kForwardPoint, "EQL_Eqn73", -1.7},
        // The stage's vapour comes back at the outlet's composition: 4 + 0 - 2*0.6 - 0 + 3*0.6 + 1, and 1.5*0.2 from above:
        // 0.5 + (0.3 + (2.7 - 5.9))
        {"reverse component balance with feeds above", forward, With(kReversePoint, kAbove), "EQL_Eqn74", -2.4},
        // 0.1 + (2.5 - ((3.5 + 15 - 18 + 0 - 2*4 - 0 + 3*4 + 6) + 2.7))
        {"reverse energy balance with feeds above", forward, With(kReversePoint, kAbove), "EQL_Eqn75", -10.6},
        // Without feeds above at the port's reverse stream: + 3*0.9; 0.5 + (0.3 + (2.7 - 6.5))
        {"reverse component balance without feeds above", noneAbove, kReversePoint, "EQL_Eqn76", -3.0},
        // 0.1 + (2.5 - (3.5 + 15 - 18 - 8 + 3*6 + 6))
        {"reverse energy balance without feeds above", noneAbove, kReversePoint, "EQL_Eqn77", -13.9},
        // 1 - (1 - 0.75) (8 + 2 + 1): the inlet, the flashed feed's vapour and the vapour feed
        {"vapour bypass", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn78", -1.75},
        // 2 - (1 - 0.6) (10 + 3 + (1.5 + 4)): the inlet, the flashed feed's liquid, the feed above, the liquid feed
        {"liquid bypass", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn80", -5.4},
        // (7 + 0.01) 0.8 - ((5 + 0.01) 0.9 + 0.25 (2*0.5 + 1*0.6 + 8*0.7)) = 5.608 - (4.509 + 1.8)
        {"vapour efficiency, outlet composition", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn92", -0.701},
        // (9 + 0.01) 0.3 - ((6 + 0.01) 0.25 + (1 - 0.6) ((3*0.2 + 1.5*0.4) + (4*0.5 + 10*0.1))) = 2.703 - (1.5025 + 1.68)
        {"liquid efficiency, outlet composition", feeds,
         With(kFeedsPoint, {{"THERMALEFFTYPE", "Liquid"},
                            {"FL_OUT", "9"},
                            {"X(A)", "0.3"},
                            {"FL_OUT_EQ", "6"},
                            {"X_EQ(A)", "0.25"},
                            {"X_ON(A,F1)", "0.2"},
                            {"X_AB(A,S1)", "0.4"},
                            {"FON(F3).Z(A)", "0.5"},
                            {"IN_LIQ.Z(A)", "0.1"}}),
         "EQL_Eqn136", -0.4795},
        // No liquid: the guard gives BETA = 1, 0.7 + (-1 + 0 / 1e-10)
        {"liquid split without liquid",
         {},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"LF1", "0"}, {"LF2", "0"}, {"BETA", "0.7"}},
         "EQL_Eqn50",
         -0.3},
        // The water draw and its overflow, the outlet, the draw's overflow and the draw: 1 + 0.5 + (6 + (0.25 + (2 - 9)))
        {"liquid leaving with a free-water draw",
         {{"OUT_WD", {"W1"}}, {"LIQDRAW", {"D1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"OUT_WD.F", "1"},
          {"WD_OVER", "0.5"},
          {"OUT_LIQ.F", "6"},
          {"FL_OVER(D1)", "0.25"},
          {"LIQDRAW(D1).F", "2"},
          {"FL_OUT", "9"}},
         "EQL_Eqn150",
         0.75},
        // Rated trays: (1.2 - 1) + (0.05 - 0.1)
        {"pressure drop with the phase factor",
         {},
         {{"NHYPASS", "3"}, {"IN_VAP.P", "1.2"}, {"P", "1"}, {"F_FAC", "0.05"}, {"P_DIFF", "0.1"}},
         "EQL_Eqn166",
         0.15},
        // 9.5 + (1 - (7 + 3))
        {"outlet flow", outlet, With(kOutletPoint, {{"OUT_VAP.F", "9.5"}}), "EQL_Eqn105", 0.5},
        // 9*0.6 - ((7 - 1) 0.8 + 3*0.3)
        {"forward outlet composition", outlet, With(kOutletPoint, {{"OUT_VAP.F", "9"}}), "EQL_Eqn112", -0.3},
        // (9 + 0.01) 4 - (6*5.5 + 3*2)
        {"forward outlet enthalpy", outlet, With(kOutletPoint, {{"OUT_VAP.F", "9"}}), "EQL_Eqn113", 36.04 - 39.0},
        // Reversed: 0.6 (7 - 1) + (3*0.3 - (-2) 0.9)
        {"reversed outlet composition", outlet, With(kTurning, {{"OUT_VAP.F", "-2"}}), "EQL_Eqn106", 6.3},
        // Only the feed's vapour leaves: 0.6 (3 + 0.01) - (3 + 0.01) 0.3
        {"feed's vapour alone, composition", outlet, With(kTurning, {{"OUT_VAP.F", "2"}}), "EQL_Eqn107", 3.01 * 0.3},
        {"mixed outlet composition", outlet, With(kTurning, {{"OUT_VAP.F", "9"}}), "EQL_Eqn108", -0.3},
        // 4 (7 - 1) + (3*2 - (-2) 6)
        {"reversed outlet enthalpy", outlet, With(kTurning, {{"OUT_VAP.F", "-2"}}), "EQL_Eqn109", 42.0},
        // 4 (3 + 0.01) - (3 + 0.01) 2
        {"feed's vapour alone, enthalpy", outlet, With(kTurning, {{"OUT_VAP.F", "2"}}), "EQL_Eqn110", 3.01 * 2.0},
        // 4*9 - (6*5.5 + 3*2)
        {"mixed outlet enthalpy", outlet, With(kTurning, {{"OUT_VAP.F", "9"}}), "EQL_Eqn111", -3.0},
    };
    for (const auto& c : cases) {
        // A new stage is built for each row, so no value carries over from the row before.
        auto b = Stage(c.connections, c.values);
        // The tolerance allows for rounding and little more, so the hand values have to include
        // EPS = 0.01 wherever the equation does. The feed's vapour alone, for example, leaves
        // 3.01*0.6 - 3.01*0.3 = 0.903; leaving EPS out would give 0.9 and fail.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-12) << c.label;
    }
}

// Points where the operands that the points above share a value with differ: a model time unit of
// 60 s under reverse flow, vapour flowing forward through both ports under the reverse-flow
// balances, a second feed from above and a second draw, the efficiencies' own fractions.
TEST(StagezukBalances, ResidualsWhereTheOperandsDiffer) {
    const Connections forward = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1"}}};
    const Connections noneAbove = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}};
    const Connections twoAbove = {{"FON", {"F1"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1", "S2"}}};
    const Connections feeds = {{"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}};
    // At kReversePoint the factor on the accumulations is 1 and cannot be seen in the result. With
    // 60 here it is 3600 / 60 = 60, so $MC(A) = 0.5 counts as 30 and $E = 0.1 as 6.
    const Values reverse = With(kReversePoint, {{"GLOBALTIMESCALER", "60"}});
    // Both vapour flows are positive although the reverse-flow equations are in force. The inlet
    // then enters with its own Z = 0.7 and H = 4.5, and the outlet leaves with the stage's Y = 0.8
    // and HV = 5, so the outlet's Z, H, ZR and HR drop out. Rows with and without a feed above
    // differ by just what S1 brings: 27.2 - 26.9 = 0.3 for A and -4.0 - (-6.7) = 2.7 for the
    // energy.
    const Values forwardVapour = With(reverse, {{"IN_VAP.F", "8"}, {"FV_OUT", "6"}});
    // S2 has numbers of its own, so that a sum over the feeds above differs from counting S1
    // twice: for A it is 0.3 + 2.5*0.35 = 1.175 and not 0.6.
    const Values secondAbove = {{"FL_AB(S2)", "2.5"}, {"X_AB(A,S2)", "0.35"}, {"HL_AB(S2)", "1.6"}};
    // Adds the enthalpies to the flows of kFeedsPoint. The part that goes round the flash is 3*2.5
    // + 1.5*1.8 + 4*1.2 + 10*1.4 = 29, of which 1 - 0.6 = 0.4 counts, that is 11.6. With 6.01*1.5
    // = 9.015 from the equilibrium liquid this gives the 20.615 of the enthalpy row. The flow row
    // uses FL_BYPASS = 2 as set and does not work it out from the efficiency.
    const Values liquidMixing = With(kFeedsPoint, {{"THERMALEFFTYPE", "Liquid"},
                                                   {"FL_OUT", "9"},
                                                   {"HL", "2"},
                                                   {"FL_OUT_EQ", "6"},
                                                   {"HL_EQ", "1.5"},
                                                   {"HL_ON(F1)", "2.5"},
                                                   {"HL_AB(S1)", "1.8"},
                                                   {"FON(F3).H", "1.2"},
                                                   {"IN_LIQ.H", "1.4"}});
    // The vapour counterpart: 2*3 + 1*2.2 + 8*4.5 = 44.2 goes round the flash, and 0.25 of it is
    // 11.05. Note that the enthalpy equation 91 takes the bare flow, 7*6 = 42, while the
    // composition equation 92 has 7 + EPS and the liquid's enthalpy equation 135 has 9 + EPS. The
    // hand value must follow the equation in question.
    const Values vapourMixing =
        With(kFeedsPoint,
             {{"THERMALEFFTYPE", "Vapor"}, {"HV", "6"}, {"HV_EQ", "4"}, {"HV_ON(F1)", "3"}, {"FON(F2).H", "2.2"}, {"IN_VAP.H", "4.5"}});
    // One set of numbers for both efficiencies; THERMALEFFTYPE in the row decides which equation
    // reads them. The fractions are deliberately no valid split: VF + LF = 0.9, so the equation
    // for their sum leaves -0.1. LF1 + LF2 equals LF = 0.5, but the equilibrium pair adds up to
    // 0.65 against LF_EQ = 0.7, which keeps the results of 156 and 159 apart, -0.26 and -0.22.
    const Values fractions = {{"EFF_THERMAL_VAP", "0.75"},
                              {"EFF_THERMAL_LIQ", "0.6"},
                              {"VF", "0.4"},
                              {"VF_EQ", "0.5"},
                              {"LF", "0.5"},
                              {"LF_EQ", "0.7"},
                              {"LF1", "0.3"},
                              {"LF2", "0.2"},
                              {"LF1_EQ", "0.4"},
                              {"LF2_EQ", "0.25"}};
    // Laid over fractions, this moves the rows from 155 to 157 on to 158 to 161, where the single
    // LF gives way to the two liquids LF1 and LF2.
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    // Shared by the rows with and without the water draw. OUT_WD.F and WD_OVER add 1 + 0.5 = 1.5
    // in equation 150 and play no part in 154, which is the whole difference between the expected
    // 3.0 and 1.5. The draws D1 and D2 have unequal flows and overflows, so both have to be summed
    // to reach it.
    const Values draws = {{"OUT_WD.F", "1"},      {"WD_OVER", "0.5"},      {"OUT_LIQ.F", "6"},       {"FL_OVER(D1)", "0.25"},
                          {"LIQDRAW(D1).F", "2"}, {"FL_OVER(D2)", "0.75"}, {"LIQDRAW(D2).F", "1.5"}, {"FL_OUT", "9"}};
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        const char* equation;
        // Picks one among the equations that share a name, counted from 0. The rows here all use
        // 0, which for an equation per component is that of A.
        int nth;
        double expected;
    } cases[] = {
        // The reverse-flow balances of the point above with 3600 / 60: 0.5*60 + (0.3 + (2.7 - 5.9)).
        {"reverse component balance, feeds above, a minute", forward, With(reverse, kAbove), "EQL_Eqn74", 0, 27.1},
        {"reverse energy balance, feeds above, a minute", forward, With(reverse, kAbove), "EQL_Eqn75", 0, 6 + 2.5 - 13.2},
        {"reverse component balance, a minute", noneAbove, reverse, "EQL_Eqn76", 0, 30 + (0.3 + (2.7 - 6.5))},
        {"reverse energy balance, a minute", noneAbove, reverse, "EQL_Eqn77", 0, 6 + 2.5 - 16.5},
        // Forward through both ports: 30 + (0.3 + (2.7 - (10*0.4 + 8*0.7 - 6*0.8 + 2*0.5 + 1.5*0.2)))
        {"reverse-flow component balance, forward vapour", forward, With(forwardVapour, kAbove), "EQL_Eqn74", 0, 26.9},
        // 6 + (2.5 - ((3.5 + 15 - 18 + 8*4.5 - 6*5 + 2*3) + 1.5*1.8))
        {"reverse-flow energy balance, forward vapour", forward, With(forwardVapour, kAbove), "EQL_Eqn75", 0, -6.7},
        {"reverse-flow component balance, forward vapour, none above", noneAbove, forwardVapour, "EQL_Eqn76", 0, 27.2},
        {"reverse-flow energy balance, forward vapour, none above", noneAbove, forwardVapour, "EQL_Eqn77", 0, -4.0},
        // The forward balances of the point above less the second feed above's 2.5*0.35 and 2.5*1.6.
        {"forward component balance, two feeds above", twoAbove, With(kForwardPoint, secondAbove), "EQL_Eqn72", 0, -1.1 - 0.875},
        {"forward energy balance, two feeds above", twoAbove, With(kForwardPoint, secondAbove), "EQL_Eqn73", 0, -1.7 - 4.0},
        // With the vapour feed F2 (1 at 2.2) and the liquid feed F3 (4 at 1.2) too.
        {"forward energy balance, three side feeds, two feeds above",
         {{"FON", {"F1", "F2", "F3"}}, {"RELIEF", {"R1"}}, {"FAB", {"S1", "S2"}}},
         With(With(kForwardPoint, secondAbove), {{"FON(F2).F", "1"}, {"FON(F2).H", "2.2"}, {"FON(F3).F", "4"}, {"FON(F3).H", "1.2"}}),
         "EQL_Eqn73",
         0,
         -1.7 - 4.0 - (2.2 + 4.8)},
        {"no liquid bypass with a vapour efficiency", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn79", 0, 2.0},
        {"no vapour bypass with a liquid efficiency", feeds, With(kFeedsPoint, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn81", 0, 1.0},
        // 7 - (5 + 1)
        {"vapour efficiency, flow", feeds, vapourMixing, "EQL_Eqn90", 0, 1.0},
        // 7*6 - (5*4 + 0.25 (2*3 + 1*2.2 + 8*4.5))
        {"vapour efficiency, enthalpy", feeds, vapourMixing, "EQL_Eqn91", 0, 42 - 31.05},
        // 9 + (1 - 7), and on the top stage with two feeds above 9.5 + (1 - (7 + (3 + 1.25)))
        {"outlet flow without feeds above",
         {{"VAPDRAW", {"V1"}}},
         {{"OUT_VAP.F", "9"}, {"VAPDRAW(V1).F", "1"}, {"FV_OUT", "7"}},
         "EQL_Eqn118",
         0,
         3.0},
        {"top stage outlet flow, two feeds above",
         {{"VAPDRAW", {"V1"}}, {"FAB", {"S1", "S2"}}},
         With(kOutletPoint, {{"STAGENUMBER", "1"}, {"OUT_VAP.F", "9.5"}, {"FV_AB(S2)", "1.25"}}),
         "EQL_Eqn119",
         0,
         -0.75},
        // 9 - (6 + 2)
        {"liquid efficiency, flow", feeds, liquidMixing, "EQL_Eqn134", 0, 1.0},
        // (9 + 0.01) 2 - ((6 + 0.01) 1.5 + 0.4 (3*2.5 + 1.5*1.8 + (4*1.2 + 10*1.4)))
        {"liquid efficiency, enthalpy", feeds, liquidMixing, "EQL_Eqn135", 0, 18.02 - 20.615},
        // 1 + 0.5 + (6 + ((0.25 + 0.75) + ((2 + 1.5) - 9))), and without the water draw
        {"liquid leaving, two draws and a water draw",
         {{"OUT_WD", {"W1"}}, {"LIQDRAW", {"D1", "D2"}}},
         With(draws, freeWater),
         "EQL_Eqn150",
         0,
         3.0},
        {"liquid leaving, two draws", {{"LIQDRAW", {"D1", "D2"}}}, draws, "EQL_Eqn154", 0, 1.5},
        // 0.75*0.4 - 0.5 (1 - 0.25*0.4); 0.6*0.5 - 0.7 (1 - 0.4*0.5); 0.5 + (-1 + 0.4)
        {"vapour fraction out of equilibrium", {}, With(fractions, {{"THERMALEFFTYPE", "Vapor"}}), "EQL_Eqn155", 0, -0.15},
        {"liquid fraction out of equilibrium", {}, With(fractions, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn156", 0, -0.26},
        {"fractions' sum", {}, With(fractions, {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn157", 0, -0.1},
        {"vapour fraction out of equilibrium, free water",
         {},
         With(With(fractions, freeWater), {{"THERMALEFFTYPE", "Vapor"}}),
         "EQL_Eqn158",
         0,
         -0.15},
        // 0.6 (0.3 + 0.2) - (0.4 + 0.25) (1 - 0.4 (0.3 + 0.2))
        {"liquids' fraction out of equilibrium",
         {},
         With(With(fractions, freeWater), {{"THERMALEFFTYPE", "Liquid"}}),
         "EQL_Eqn159",
         0,
         -0.22},
        // 0.25 (1e-10 + 0.5) - 0.2 (1e-10 + 0.65)
        {"liquid 2's share", {}, With(With(fractions, freeWater), {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn160", 0, -0.005 + 0.05e-10},
        // 0.2 + 0.4 + (-1 + 0.3)
        {"fractions' sum, free water", {}, With(With(fractions, freeWater), {{"THERMALEFFTYPE", "Liquid"}}), "EQL_Eqn161", 0, -0.1},
        // 0.4 - (0.75*0.6 + 0.25*0.2)
        {"mixed liquid composition",
         {},
         With(freeWater, {{"THERMALEFFTYPE", "Liquid"}, {"X(A)", "0.4"}, {"BETA", "0.75"}, {"X1(A)", "0.6"}, {"X2(A)", "0.2"}}),
         "EQL_Eqn51",
         0,
         -0.1},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        // The tolerance is below the small guard terms as well: in the row for liquid 2's share,
        // 0.25*1e-10 - 0.2*1e-10 = 5e-12 is more than 1e-12, so the expected value has to carry
        // it.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.expected, 1e-12) << c.label;
    }
}

}  // namespace stagezuk_balances_test
