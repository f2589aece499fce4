// The reboiler stage's heating duty and heat loss, its side draws, free water and relief, and its
// flashed feeds (groups 63 to 83): which equations each configuration emits there, in order and with
// their groups, and residuals at hand-computed points under each heating option, for the heat loss
// through each kind of head, and for the draw splits and the feed flashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/reboilerzuk.h"
#include "support/built_model.h"

namespace reboilerzuk_heat_test {

using kt::Call;
using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Read;
using kt::Span;
using Values = kt::Settings;
using kt::With;
using Connections = kt::Ports;

std::unique_ptr<kt::Built> Reboiler(const Connections& connections, const Values& values) {
    return kt::Make("REBOILERZUK", values, connections);
}

// The stand-in routines' smooth step, 3u^2 - 2u^3 on [0, 1].
double Step(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

// "EQL_Eqn155[1]@63": the names and groups after the stage's group base, of groups 63 to 83.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_REBOILERZUK>(b, 63, 83); }

TEST(ReboilerzukHeatDrawsFeeds, TheOptionsChooseTheEquations) {
    const Names noLoss = Eq("179", 64);
    const Connections heatIn = {{"IN_HS", {"H1", "H2"}}};
    const Connections heatInAndOut = {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}};
    // Per component A, B: the vapour and then the liquid composition of a feed flash.
    auto phaseCompositions = [](const char* y, const char* x, int group) {
        return Cat({Eq(y, group), Eq(x, group), Eq(y, group), Eq(x, group)});
    };
    const Connections feeds = {{"FAB", {"S1"}}, {"FON", {"F1", "F2"}}};
    const Names feedSplit = Cat({Eq("208", 74), Eq("209", 75), Eq("210", 76), Eq("211", 77)});
    const Names onSplit = Cat({Eq("233", 79), Eq("234", 80), Eq("235", 81), Eq("236", 82)});
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        Names emitted;
    } cases[] = {
        {"defaults: a constant duty, no heat stream", {}, {}, Cat({Call(155, 63, 1), noLoss})},
        {"constant duty, heat streams only entering", heatIn, {}, Cat({Span(153, 154, 63), Call(155, 63, 1), noLoss})},
        {"constant duty, heat streams passing on", heatInAndOut, {}, Cat({Call(155, 63, 1), Eq("156", 63), noLoss})},
        {"constant duty, heat outlet alone", {{"OUT_HS", {"H1"}}}, {}, Cat({Call(155, 63, 1), Eq("156", 63), noLoss})},
        {"constant temperature", heatIn, {{"HEATOPT", "Constant temperature"}}, Cat({Span(158, 159, 63), noLoss})},
        {"constant temperature, heat outlet", heatInAndOut, {{"HEATOPT", "constant temperature"}}, Cat({Span(158, 160, 63), noLoss})},
        {"LMTD", {}, {{"HEATOPT", "LMTD"}}, Cat({Span(161, 163, 63), Call(164, 63, 1), noLoss})},
        {"LMTD, heat outlet", heatInAndOut, {{"HEATOPT", "LMTD"}}, Cat({Span(161, 163, 63), Call(164, 63, 1), Eq("165", 63), noLoss})},
        {"dynamic, heat outlet", heatInAndOut, {{"HEATOPT", "Dynamic"}}, Cat({Span(166, 169, 63), noLoss})},
        {"condensing", heatIn, {{"HEATOPT", "Condensing"}}, Cat({Span(170, 173, 63), noLoss})},
        {"heat loss, flat heads (any case)",
         {},
         {{"ENVHTTRANS", "Yes"}, {"H_TYPE", "flat"}},
         Cat({Call(155, 63, 1), Eq("175", 64), Eq("178", 64)})},
        {"heat loss, elliptical heads",
         {},
         {{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}},
         Cat({Call(155, 63, 1), Eq("176", 64), Eq("178", 64)})},
        {"heat loss, hemispherical heads",
         {},
         {{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Hemispherical"}},
         Cat({Call(155, 63, 1), Eq("177", 64), Eq("178", 64)})},
        // Each liquid draw: its pressure, its split on the liquid volume, then the bulk liquid's
        // state; each vapour draw its split on the pressure and the vapour's state; the relief
        // statements each over both connections before the next.
        {"liquid and vapour draws, relief",
         {{"LIQDRAW", {"D1", "D2"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1", "R2"}}},
         {},
         Cat({Call(155, 63, 1), noLoss, Eq("180", 65), Call(181, 65, 2), Eq("186", 65, 2), Span(187, 189, 65), Eq("180", 65),
              Call(181, 65, 2), Eq("186", 65, 2), Span(187, 189, 65), Call(196, 67, 2), Eq("197", 67, 2), Span(198, 201, 67),
              Eq("202", 68, 2), Eq("203", 69, 2), Eq("204", 70, 4), Eq("205", 71, 2), Eq("206", 72, 2), Eq("207", 73, 2)})},
        // With free water drawn apart the liquid draw carries liquid 1 and splits on two volumes.
        {"free water drawn",
         {{"LIQDRAW", {"D1"}}, {"OUT_WD", {"W1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         Cat({Call(155, 63, 1), noLoss, Eq("180", 65), Call(182, 65, 2), Eq("183", 65, 2), Eq("187", 65), Eq("184", 65), Eq("185", 65),
              Call(190, 66, 2), Eq("191", 66, 2), Span(192, 195, 66)})},
        // Only the feeds named in "ONS" are flashed on the stage.
        {"two-phase feed flashes",
         feeds,
         {{"ONS", "{F1}"}},
         Cat({Call(155, 63, 1), noLoss, feedSplit, Span(212, 213, 78), Eq("214", 78, 2), phaseCompositions("215", "216", 78),
              Span(217, 221, 78), onSplit, Span(237, 238, 83), Eq("239", 83, 2), phaseCompositions("240", "241", 83), Span(242, 246, 83)})},
        {"free-water feed flashes",
         feeds,
         {{"ONS", "{F1}"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}},
         Cat({Call(155, 63, 1), noLoss, feedSplit, Span(222, 223, 78), Eq("224", 78, 2), phaseCompositions("225", "226", 78), Eq("227", 78),
              Call(228, 78, 1), Span(229, 232, 78), onSplit, Span(247, 248, 83), Eq("249", 83, 2), phaseCompositions("250", "251", 83),
              Span(252, 257, 83)})},
        // A name of "ONS" that names no connection has no port: its flows, enthalpy link and feed
        // composition are left out, its flash pressure and flash ties are not.
        {"a flashed name without a connection",
         {{"FON", {"F1"}}},
         {{"ONS", "{F1,X9}"}},
         Cat({Call(155, 63, 1), noLoss, Eq("233", 79), Eq("234", 80), Eq("235", 81), Eq("236", 82, 2), Span(237, 238, 83), Eq("239", 83, 2),
              phaseCompositions("240", "241", 83), Span(242, 246, 83), Span(237, 238, 83), phaseCompositions("240", "241", 83),
              Span(242, 246, 83)})},
        {"feeds, none flashed on the stage",
         feeds,
         {},
         Cat({Call(155, 63, 1), noLoss, feedSplit, Span(212, 213, 78), Eq("214", 78, 2), phaseCompositions("215", "216", 78),
              Span(217, 221, 78)})},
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

struct ResidualCase {
    const char* label;
    Connections connections;
    Values values;
    const char* equation;
    int nth;
    double (*expected)(kt::Built&);  // from the point and the flowsheet constants the stage reads
};

void CheckAll(const std::vector<ResidualCase>& cases) {
    for (const auto& c : cases) {
        auto b = Reboiler(c.connections, c.values);
        const double expected = c.expected(*b);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), expected, 1e-9 * std::max(1.0, std::abs(expected))) << c.label;
    }
}

// The heating medium and the heat streams (every case connects H1 and H2 to the heat inlet): 1 and
// 1.25 come in, 0.3 leaves.
const Values kHeat = {{"T", "100"},          {"QR", "2"},
                      {"Q", "1.5"},          {"UA", "3"},
                      {"TMED", "150"},       {"TMED_IN", "160"},
                      {"TMED_OUT", "130"},   {"FL_MED", "1000"},
                      {"HEATCP", "4"},       {"LAMBDA_HEAT", "2000"},
                      {"MJ_TO_GJ", "0.001"}, {"QHT", "0.5"},
                      {"QL", "0.7"},         {"LMTD", "40"},
                      {"IN_LIQ.T", "90"},    {"MASS_MED", "50"},
                      {"$TMED_OUT", "0.2"},  {"GLOBALTIMESCALER", "60"},
                      {"IN_HS(H1).Q", "1"},  {"IN_HS(H2).Q", "1.25"},
                      {"OUT_HS.Q", "0.3"}};
const Values kHeatLoss = {{"ENVHTTRANS", "Yes"}, {"AENV", "40"}, {"DIAM", "2"}, {"HT", "3"}, {"UENV", "0.5"}, {"T", "80"}, {"QENV", "7"}};

TEST(ReboilerzukHeatDrawsFeeds, HeatingAndHeatLossAtHandComputedPoints) {
    const Connections heatIn = {{"IN_HS", {"H1", "H2"}}};
    const Connections heatInAndOut = {{"IN_HS", {"H1", "H2"}}, {"OUT_HS", {"H3"}}};
    auto option = [](const char* heating) { return With(kHeat, {{"HEATOPT", heating}}); };
    CheckAll({
        // Heat streams that only enter give the specified duty, and the outlet carries nothing.
        {"constant duty from the heat streams", heatIn, kHeat, "EQL_Eqn153", 0, [](kt::Built&) { return 2 - (1 + 1.25); }},
        {"no heat leaves", heatIn, kHeat, "EQL_Eqn154", 0, [](kt::Built&) { return 0.3; }},
        // Half the band below the upper temperature limit the routine passes half the duty.
        {"constant duty cut back near the upper limit", heatInAndOut, With(kHeat, {{"T", kt::Num(9726.85 - 2.5)}}), "EQL_Eqn155[1]", 0,
         [](kt::Built& b) { return 1.5 - 2 * Step((Read(b, "T_MAX") - Read(b, "T")) / Read(b, "DELTA_T")); }},
        // The heat outlet carries the incoming heat less the specified duty.
        {"constant duty, heat passing on", heatInAndOut, kHeat, "EQL_Eqn156", 0, [](kt::Built&) { return 0.3 + (2 - 2.25); }},
        {"constant temperature, duty reported", heatIn, option("Constant temperature"), "EQL_Eqn158", 0,
         [](kt::Built&) { return 2 - 1.5; }},
        {"constant temperature, transfer", heatIn, option("Constant temperature"), "EQL_Eqn159", 0,
         [](kt::Built& b) { return 1.5 - 3 * Read(b, "UCF6") * (150 - 100); }},
        // The actual duty, not the specified one, with every option but a constant duty.
        {"constant temperature, heat passing on", heatInAndOut, option("Constant temperature"), "EQL_Eqn160", 0,
         [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        {"LMTD, transfer", heatIn, option("LMTD"), "EQL_Eqn162", 0, [](kt::Built& b) { return 1.5 - 3 * Read(b, "UCF6") * 40; }},
        {"LMTD, the medium's sensible heat", heatIn, option("LMTD"), "EQL_Eqn163", 0,
         [](kt::Built& b) { return 1.5 - 1000 * 4.0 * (160 - 130) / Read(b, "UCF18"); }},
        {"LMTD, no medium flow", heatIn, With(option("LMTD"), {{"FL_MED", "0"}, {"EPS", "0.01"}}), "EQL_Eqn163", 0,
         [](kt::Built& b) { return 1.5 - Read(b, "EPS") * 4.0 * (160 - 130) / Read(b, "UCF18"); }},
        // Countercurrent from the entering liquid (90) to the stage (100): the ends are the medium
        // inlet against the stage, 160 - 100, and the medium outlet against the entering liquid, 130 - 90.
        {"LMTD, log-mean difference", heatIn, option("LMTD"), "EQL_Eqn164[1]", 0,
         [](kt::Built&) { return 40 - (60.0 - 40.0) / std::log(60.0 / 40.0); }},
        {"LMTD, heat passing on", heatInAndOut, option("LMTD"), "EQL_Eqn165", 0, [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        {"dynamic, transfer from the medium's outlet temperature", heatIn, option("Dynamic"), "EQL_Eqn167", 0,
         [](kt::Built& b) { return 1.5 - 3 * Read(b, "UCF6") * (130 - 100); }},
        // The medium warms at 0.2 per minute, 12 per hour.
        {"dynamic, the medium's balance", heatIn, option("Dynamic"), "EQL_Eqn168", 0,
         [](kt::Built& b) { return 50 * 4.0 * (0.2 * 60) / Read(b, "UCF18") + (1.5 - 1000 * 4.0 * (160 - 130) / Read(b, "UCF18")); }},
        {"condensing, transfer", heatIn, option("Condensing"), "EQL_Eqn171", 0,
         [](kt::Built& b) { return 0.5 - 3 * Read(b, "UCF6") * (150 - 100); }},
        {"condensing, latent heat", heatIn, option("Condensing"), "EQL_Eqn172", 0, [](kt::Built&) { return 0.7 - 1000 * 2000 * 0.001; }},
        {"condensing, the smaller of the two", heatIn, option("Condensing"), "EQL_Eqn173", 0, [](kt::Built&) { return 1.5 - 0.5; }},
        {"condensing, the latent heat the smaller", heatIn, With(option("Condensing"), {{"QL", "0.4"}}), "EQL_Eqn173", 0,
         [](kt::Built&) { return 1.5 - 0.4; }},
        {"condensing, heat passing on", heatInAndOut, option("Condensing"), "EQL_Eqn174", 0, [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        // A cooling duty half the band above the lower temperature limit: half of it.
        {"constant duty cut back near the lower limit", heatInAndOut, With(kHeat, {{"QR", "-2"}, {"T", kt::Num(-253.15 + 2.5)}}),
         "EQL_Eqn155[1]", 0, [](kt::Built& b) { return 1.5 + 2 * Step((Read(b, "T") - Read(b, "T_MIN")) / Read(b, "DELTA_T")); }},
        {"dynamic, heat passing on", heatInAndOut, option("Dynamic"), "EQL_Eqn169", 0, [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        // Shell pi D HT and both heads.
        {"flat heads",
         {},
         With(kHeatLoss, {{"H_TYPE", "Flat"}}),
         "EQL_Eqn175",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + 0.5 * (Read(b, "PI") * 2 * 2)); }},
        {"elliptical heads",
         {},
         With(kHeatLoss, {{"H_TYPE", "Elliptical"}}),
         "EQL_Eqn176",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + 0.69008649 * (Read(b, "PI") * 2 * 2)); }},
        {"hemispherical heads",
         {},
         With(kHeatLoss, {{"H_TYPE", "Hemispherical"}}),
         "EQL_Eqn177",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + Read(b, "PI") * 2 * 2); }},
        {"heat lost to the surroundings",
         {},
         kHeatLoss,
         "EQL_Eqn178",
         0,
         [](kt::Built& b) { return 7 - 0.5 * 40 * (Read(b, "UCF6") * (80 - Read(b, "TAMB"))); }},
        {"no heat loss", {}, {{"QENV", "7"}}, "EQL_Eqn179", 0, [](kt::Built&) { return 7.0; }},
    });
}

// Free water: liquid 2 fills 5 % of the vessel and the two liquids 100.25 %.
const Values kWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                       {"V", "10"},
                       {"VL2", "0.5"},
                       {"VL1", "9.525"},
                       {"DEL_VL2", "0.1"},
                       {"OUT_WD.FRAC", "0.4"},
                       {"WD_OVER", "400000"},
                       {"P", "2.5"},
                       {"PHEAD", "0.25"},
                       {"LIQDRAW(D1).P", "3"},
                       {"LIQDRAW(D1).V", "0.02"},
                       {"RHOL1", "45"},
                       {"OUT_WD.V", "0.018"},
                       {"RHOL2", "55"}};
// The feeds from above and on the stage and their free-water flashes; the feeds' liquid compositions
// other than 0.5, where the stage's other mole fractions of the feeds start.
const Values kFeeds = {{"ONS", "{F1}"},    {"FAB(S1).F", "10"},    {"FL_AB(S1)", "3"}, {"LFAB(S1)", "0.4"}, {"P", "1.5"},
                       {"P_ABC(S1)", "2"}, {"P_RATAB(S1)", "1.1"}, {"FON(F1).F", "4"}, {"FV_ON(F1)", "1"},  {"VFON(F1)", "0.3"}};
const Values kFreeWaterFeeds = With(kFeeds, {{"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
                                             {"BETAAB(S1)", "0.8"},
                                             {"PFLASH2WAB(1,S1).LF1", "0.3"},
                                             {"PFLASH2WAB(1,S1).LF2", "0.2"},
                                             {"PFLASH2WAB(1,S1).X1(A)", "0.6"},
                                             {"PFLASH2WAB(1,S1).X2(A)", "0.1"},
                                             {"X_AB(A,S1)", "0.45"},
                                             {"PFLASH2WAB(1,S1).HL1", "-2"},
                                             {"PFLASH2WAB(1,S1).HL2", "-3"},
                                             {"HL_AB(S1)", "-2.5"},
                                             {"BETAON(F1)", "0.9"},
                                             {"PFLASH2WON(1,F1).LF1", "0.3"},
                                             {"PFLASH2WON(1,F1).LF2", "0.1"},
                                             {"LFON(F1)", "0.5"}});

TEST(ReboilerzukHeatDrawsFeeds, DrawsAndFeedsAtHandComputedPoints) {
    const Connections water = {{"LIQDRAW", {"D1"}}, {"OUT_WD", {"W1"}}};
    const Connections feeds = {{"FAB", {"S1"}}, {"FON", {"F1"}}};
    CheckAll({
        // The liquid draws leave below the liquid head, the free water at the stage pressure.
        {"liquid draw pressure", water, kWater, "EQL_Eqn180", 0, [](kt::Built&) { return 3 - (2.5 + 0.25); }},
        {"liquid-1 draw volume", water, kWater, "EQL_Eqn185", 0, [](kt::Built&) { return 1.0 - 0.02 * 45; }},
        // The free water draws half its share at 5 % of the vessel against a lower limit of 10 %,
        // and overflows half the flow limit at 0.25 % over full against an upper band of 0.5 %.
        {"free-water draw fraction", water, kWater, "EQL_Eqn190[1]", 0, [](kt::Built&) { return 0.4 - Step(0.05 / 0.1); }},
        {"free-water overflow", water, kWater, "EQL_Eqn190[2]", 0,
         [](kt::Built& b) { return 400000 - Read(b, "F_MAX") * Step((10.025 / 10 - 1) / std::abs(Read(b, "DEL_VU"))); }},
        {"free-water volume", water, kWater, "EQL_Eqn195", 0, [](kt::Built&) { return 1.0 - 0.018 * 55; }},
        // A vapour draw's fraction follows the stage pressure through its range above P_MIN.
        {"vapour draw fraction near the lowest pressure",
         {{"VAPDRAW", {"V1"}}},
         {{"P", kt::Num(1e-5 + 0.5 * 1e-4 * (500 - 1e-5))}, {"VAPDRAW(V1).FRAC", "0.25"}},
         "EQL_Eqn196[1]",
         0,
         [](kt::Built& b) {
             const double phi = (Read(b, "P") - Read(b, "P_MIN")) / (Read(b, "P_MAX") - Read(b, "P_MIN"));
             return 0.25 - Step(phi / std::abs(Read(b, "DEL_PL")));
         }},
        {"liquid draw volume",
         {{"LIQDRAW", {"D1"}}},
         {{"LIQDRAW(D1).V", "0.02"}, {"RHOL", "45"}, {"HL", "2"}},
         "EQL_Eqn189",
         0,
         [](kt::Built&) { return 1.0 - 0.02 * 45; }},
        {"vapour draw volume",
         {{"VAPDRAW", {"V1"}}},
         {{"VAPDRAW(V1).V", "20"}, {"RHOV", "0.03"}, {"HV", "5"}},
         "EQL_Eqn201",
         0,
         [](kt::Built&) { return 1.0 - 20 * 0.03; }},
        // Above the highest pressure the draw overflows: phi = (6 - 1) / (5 - 1), F_MAX S((phi - 1) / 0.5).
        {"vapour draw overflow above the highest pressure",
         {{"VAPDRAW", {"V1"}}},
         {{"P_MIN", "1"}, {"P_MAX", "5"}, {"DEL_PU", "-0.5"}, {"F_MAX", "40"}, {"P", "6"}, {"FV_OVER(V1)", "3"}},
         "EQL_Eqn196[2]",
         0,
         [](kt::Built&) { return 3 - 40 * Step(0.25 / 0.5); }},
        {"relief factor",
         {{"RELIEF", {"R1"}}},
         {{"RELIEF(R1).AUX", "0.6"}, {"RHOV", "0.03"}},
         "EQL_Eqn202",
         0,
         [](kt::Built&) { return -1.0 + 0.6; }},
        {"relief fraction", {{"RELIEF", {"R1"}}}, {{"RELIEF(R1).FRAC", "0.75"}}, "EQL_Eqn203", 0, [](kt::Built&) { return -1.0 + 0.75; }},
        // The feed's parts and its flash pressure.
        {"liquid of a feed from above", feeds, kFeeds, "EQL_Eqn208", 0, [](kt::Built&) { return 3 - 0.4 * 10; }},
        {"vapour of a feed from above", feeds, With(kFeeds, {{"FV_AB(S1)", "2"}, {"VFAB(S1)", "0.3"}}), "EQL_Eqn209", 0,
         [](kt::Built&) { return 2 - 0.3 * 10; }},
        {"flash pressure of a feed from above", feeds, kFeeds, "EQL_Eqn211", 0, [](kt::Built&) { return 2 - 1.1 * 1.5; }},
        {"vapour of a feed on the stage", feeds, kFeeds, "EQL_Eqn234", 0, [](kt::Built&) { return 1 - 0.3 * 4; }},
        // A feed from above: liquid 1 in the share 0.8 of its liquid.
        {"mixed liquid of a feed from above", feeds, kFreeWaterFeeds, "EQL_Eqn226", 0,
         [](kt::Built&) { return 0.8 * 0.6 + (1 - 0.8) * 0.1 - 0.45; }},
        {"liquid fractions of a feed from above", feeds, kFreeWaterFeeds, "EQL_Eqn227", 0, [](kt::Built&) { return 0.3 + 0.2 - 0.4; }},
        {"liquid-1 share by division", feeds, kFreeWaterFeeds, "EQL_Eqn228[1]", 0, [](kt::Built&) { return 0.8 - 0.3 / 0.4; }},
        {"liquid enthalpy of a feed from above", feeds, kFreeWaterFeeds, "EQL_Eqn229", 0,
         [](kt::Built&) { return 0.8 * -2 + (1 - 0.8) * -3 - -2.5; }},
        // A feed on the stage: liquid 1's share is 1 less liquid 2's share of the liquid.
        {"liquid split of a feed on the stage", feeds, kFreeWaterFeeds, "EQL_Eqn252", 0,
         [](kt::Built&) { return 0.9 + (-1.0 + 0.1 / (1e-10 + 0.4)); }},
        {"a feed on the stage without liquid", feeds,
         With(kFreeWaterFeeds, {{"BETAON(F1)", "0.25"}, {"PFLASH2WON(1,F1).LF1", "0"}, {"PFLASH2WON(1,F1).LF2", "0"}}), "EQL_Eqn252", 0,
         [](kt::Built&) { return 0.25 - 1.0; }},
        {"liquid fractions of a feed on the stage", feeds, kFreeWaterFeeds, "EQL_Eqn257", 0, [](kt::Built&) { return 0.3 + 0.1 - 0.5; }},
        // A feed on the stage: liquid 1 in the share 0.9 of its liquid.
        {"mixed liquid of a feed on the stage", feeds,
         With(kFreeWaterFeeds, {{"PFLASH2WON(1,F1).X1(A)", "0.6"}, {"PFLASH2WON(1,F1).X2(A)", "0.1"}, {"X_ON(A,F1)", "0.45"}}),
         "EQL_Eqn251", 0, [](kt::Built&) { return 0.9 * 0.6 + (1 - 0.9) * 0.1 - 0.45; }},
        {"liquid enthalpy of a feed on the stage", feeds,
         With(kFreeWaterFeeds, {{"PFLASH2WON(1,F1).HL1", "-2"}, {"PFLASH2WON(1,F1).HL2", "-3"}, {"HL_ON(F1)", "-2.5"}}), "EQL_Eqn254", 0,
         [](kt::Built&) { return 0.9 * -2 + (1 - 0.9) * -3 - -2.5; }},
    });
}

TEST(ReboilerzukHeatDrawsFeeds, EachLiquidDrawTakesItsLiquidsFillAndOverflowsWithTheWhole) {
    // S(u) = 3u^2 - 2u^3 on [0, 1]; a vessel of V = 10 with the heel 1, the flowsheet's bands
    // DEL_VL 0.2 and DEL_VU 0.1, F_MAX = 50, and liquid 1's own band 0.25. The draw fraction and the
    // overflow of the draw and of the bottoms are 0.125 and 3, so that each residual is that less what
    // the routine gives.
    const Values bands = {{"V", "10"},
                          {"V_HEEL", "1"},
                          {"DEL_VL", "-0.2"},
                          {"DEL_VU", "-0.1"},
                          {"F_MAX", "50"},
                          {"DEL_VL1", "-0.25"},
                          {"LIQDRAW(D1).FRAC", "0.125"},
                          {"FL_OVER(D1)", "3"},
                          {"OUT_B.FRAC", "0.125"},
                          {"BOTTOMS_LIQ_OVER", "3"}};
    const struct {
        const char* label;
        Values values;
        const char* call;
        const char* bottoms;  // the bottoms' own split, on the same volumes
        double draw, overflow;
    } cases[] = {
        // One liquid: phi = (VL - V_HEEL) / (V - V_HEEL), drawn by S(phi / 0.2), overflowing by
        // F_MAX S((phi - 1) / 0.1).
        {"one liquid, a tenth full", {{"VL", "1.9"}}, "EQL_Eqn181", "EQL_Eqn147", 0.5, 0.0},
        {"one liquid, over full", {{"VL", "10.225"}}, "EQL_Eqn181", "EQL_Eqn147", 1.0, 50.0 * 0.15625},
        // Liquid 1 of two: drawn by S(VL1 / V / 0.25), both overflowing by F_MAX S(((VL1 + VL2) / V - 1) / 0.1).
        {"liquid 1, an eighth full",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VL1", "1.25"}, {"VL2", "0.5"}},
         "EQL_Eqn182",
         "EQL_Eqn151",
         0.5,
         0.0},
        {"liquid 1, a little",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VL1", "0.3125"}, {"VL2", "2"}},
         "EQL_Eqn182",
         "EQL_Eqn151",
         0.04296875,
         0.0},
        {"both liquids, over full",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VL1", "6"}, {"VL2", "4.25"}},
         "EQL_Eqn182",
         "EQL_Eqn151",
         1.0,
         50.0 * 0.15625},
    };
    for (const auto& c : cases) {
        auto b = Reboiler({{"LIQDRAW", {"D1"}}}, c.values);
        for (const auto& [path, value] : bands) b->Set(path, value);
        for (const auto& [path, value] : c.values)
            if (path != "VALIDPHASES") b->Set(path, value);
        for (const char* call : {c.call, c.bottoms}) {
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[1]"), 0.125 - c.draw, 1e-12) << c.label << " " << call;
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[2]"), 3 - c.overflow, 1e-9) << c.label << " " << call;
        }
    }
}

}  // namespace reboilerzuk_heat_test
