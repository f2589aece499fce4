// The multi-stream exchanger's stream built alone over a stand-in of its external "FEEDFLASH": its
// zones between "N0" and "NZ", the inlet model that exists for each phase set and option, what its
// assignments hand to its zones and models; then its equations: the sizes of the inlet ties, the
// chain in both directions, and residuals at hand-computed points of the flow law, the split of the
// drop and the total duty.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/exchanger/zondrixstream.h"
#include "support/built_model.h"
#include "support/links.h"

namespace zondrixstream_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Stream(const Settings& values, const Settings& listOptions = {}, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("ZONDRIXSTREAM", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(values);
    return b;
}

std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

const char* const kArrays[] = {"PSOL_IN",    "PVAP_IN",     "PLIQ_IN",     "PELIQ_IN",  "PLIQW_IN",
                               "PFLASH2_IN", "PEFLASH2_IN", "PFLASH2W_IN", "PFLASH3_IN"};

// 119 properties after the generic model's, the index sets registered before their arrays.
TEST(ZOndrixStream, RegistersItsProperties) {
    EQL_ZONDRIXSTREAM stream(true);
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    const auto& all = stream.Properties();
    ASSERT_EQ(all.size() - host, 119u);
    EXPECT_EQ(all[host + 10].name, "FEEDFLASH");
    EXPECT_EQ(all[host + 95].name, "ZONE");
    EXPECT_EQ(all[host + 96].name, "EQL_PSOL_IN_SET1");
    EXPECT_EQ(all[host + 97].name, "PSOL_IN");
    EXPECT_EQ(all[host + 118].name, "SMOMC");
}

// The zones run from the smaller to the larger end; "INDEX" leaves out the lowest. Each zone works
// over the stream's phases with a fixed drop as a zone of the multi-stream exchanger; only zone
// "NZ" draws free water.
TEST(ZOndrixStream, ZonesFollowTheirEnds) {
    const struct {
        const char* n0;
        const char* nz;
        const char* zones;
        const char* index;
    } cases[] = {{"1", "1", "{1}", "{}"}, {"5", "2", "{2, 3, 4, 5}", "{3, 4, 5}"}, {"2", "5", "{2, 3, 4, 5}", "{3, 4, 5}"}};
    for (const auto& c : cases) {
        auto b = Stream({{"N0", c.n0}, {"NZ", c.nz}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
        EXPECT_EQ(SetOf(*b, "ZONES"), c.zones) << c.n0 << " " << c.nz;
        EXPECT_EQ(SetOf(*b, "INDEX"), c.index) << c.n0 << " " << c.nz;
        const std::string zone = std::string("ZONE(") + c.nz + ").";
        kt::ExpectAssigned(*b, {zone + "PRESOPT", "\"Fixed\"", 72});
        kt::ExpectAssigned(*b, {zone + "MAINMODEL", "\"ZOndrix\"", 73});
        kt::ExpectAssigned(*b, {zone + "VALIDPHASES", "\"Vapor-Liquid-FreeWater\"", 71});
    }
    auto decant = Stream({{"N0", "3"}, {"NZ", "1"}, {"DECANT", "true"}});
    kt::ExpectAssigned(*decant, {"ZONE(1).DECANT", "true", 78});
    EXPECT_EQ(SetOf(*decant, "ZONE(2).DECANT"), "false");
    EXPECT_EQ(SetOf(*decant, "ZONE(3).DECANT"), "false");
}

// The inlet model of the phases' kind exists with a calculated drop, below version 20 always, from
// it under reverse flow or with a flashed feed; true components choose the electrolyte kind.
TEST(ZOndrixStream, EachOptionChoosesItsInletModel) {
    const struct {
        Settings values;
        bool chemistry;
        const char* model;  // nullptr: none
    } cases[] = {
        {{}, false, nullptr},
        {{{"PRESOPT", "Calculated"}}, false, "PFLASH2_IN"},
        {{{"PRESOPT", "calculated"}, {"VALIDPHASES", "vapor-only"}}, false, "PVAP_IN"},
        {{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Solid-Only"}}, false, "PSOL_IN"},
        {{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-Only"}}, true, "PELIQ_IN"},
        {{{"PRESOPT", "Calculated"}}, true, "PEFLASH2_IN"},
        {{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, true, "PFLASH3_IN"},
        {{{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.0"}}, false, nullptr},
        {{{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.0"}, {"FEEDFLASH", "Yes"}}, false, "PFLASH2_IN"},
        {{{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "21"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, false, "PFLASH2_IN"},
    };
    int row = 0;
    for (const auto& c : cases) {
        auto b = Stream(c.values, c.chemistry ? kChemistry : Settings{});
        for (const char* array : kArrays) {
            const bool exists = c.model != nullptr && std::string(array) == c.model;
            EXPECT_EQ(SetOf(*b, std::string("EQL_") + array + "_SET1"), exists ? "{1}" : "{}") << row << " " << array;
        }
        ++row;
    }
    auto liquid = Stream({{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-Only"}}, kChemistry);
    kt::ExpectAssigned(*liquid, {"TRUECOMPS", "\"Yes\"", 68});
    kt::ExpectAssigned(*liquid, {"PELIQ_IN(1).VALIDPHASES", "\"Liquid-Only\"", 74});
    kt::ExpectAssigned(*liquid, {"PELIQ_IN(1).CHEMISTRY", "\"Chemistry.C1\"", 75});
}

// Defaults with their statements; polymer attributes reach the inlet model and every zone.
TEST(ZOndrixStream, AssignmentsGiveTheirValuesWithTheirStatementNumbers) {
    auto b = Stream({{"T_MAX", "600"}, {"N0", "2"}, {"NZ", "1"}}, {}, {"A", "B", "C", "D"});
    kt::ExpectAssigned(*b, {"Z_IN(D)", "0.25", 40});
    kt::ExpectAssigned(*b, {"OUT_WD_Z(A)", "0.25", 59});
    kt::ExpectAssigned(*b, {"OUT_P_TREV.UPPER", "600", 53});
    kt::ExpectSpec(*b, {"C0", EQL_SpecType_Fixed, 29});
    kt::ExpectAssigned(*b, {"C0", "1e-10", 30});
    kt::ExpectSpec(*b, {"DP_RATIO(2)", EQL_SpecType_Fixed, 31});
    kt::ExpectSpec(*b, {"PDROPR", EQL_SpecType_Fixed, 33});
    kt::ExpectAssigned(*b, {"INDEX", "{2}", 80});
    auto polymer = Stream({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"N0", "1"}, {"NZ", "2"}}, {{"SEGMENTS", "S1\"S2\""}});
    kt::ExpectAssigned(*polymer, {"PFLASH2_IN(1).POLYMER", "\"yes\"", 89});
    kt::ExpectAssigned(*polymer, {"PFLASH2_IN(1).SEGMENTS", "{S1, S2}", 90});
    kt::ExpectAssigned(*polymer, {"ZONE(2).POLYMERPROP", "true", 95});
    kt::ExpectAssigned(*polymer, {"ZONE(2).SEGMENTS", "{S1, S2}", 96});
    kt::ExpectAssigned(*polymer, {"INDEX", "{2}", 79});
}

// ---- the equations ----

std::size_t Named(kt::Built& b, int first, int last) {
    return kt::EquationNames(b, [&](int n) { return n >= first && n <= last; }).size();
}

// With "PRESOPT" "Fixed" no inlet model is tied; each inlet block has its size in n = 3 components.
TEST(ZOndrixStreamEquations, InletTiesGrowWithTheComponents) {
    const Names three = {"A", "B", "C"};
    EXPECT_EQ(Named(*Stream({}, {}, three), 1, 94), 0u);
    const struct {
        const char* phases;
        bool chemistry;
        int first, last;
        std::size_t size;
    } cases[] = {{"Vapor-Only", false, 7, 12, 5 + 3},
                 {"Liquid-Only", true, 19, 25, 5 + 2 * 3},
                 {"Liquid-FreeWater", false, 26, 37, 9 + 3 * 3},
                 {"Vapor-Liquid", false, 38, 49, 9 + 3 * 3},
                 {"Vapor-Liquid", true, 50, 62, 9 + 4 * 3},
                 {"Vapor-Liquid-Liquid", false, 79, 94, 12 + 4 * 3}};
    for (const auto& c : cases) {
        auto b = Stream({{"PRESOPT", "Calculated"}, {"VALIDPHASES", c.phases}}, c.chemistry ? kChemistry : Settings{}, three);
        EXPECT_EQ(Named(*b, c.first, c.last), c.size) << c.phases;
        EXPECT_EQ(Named(*b, 1, 94), c.size) << c.phases;
    }
}

// Two zones: zone "N0" feeds zone "NZ" by the ascending or the descending ties, and the zone that is
// not "NZ" takes its ratio of the drop.
TEST(ZOndrixStreamEquations, TheChainRunsFromN0ToNZ) {
    auto up = Stream({{"N0", "1"}, {"NZ", "2"}, {"ZONE(1).OUT_P_F", "3"}, {"ZONE(2).IN_F_F", "2"}});
    EXPECT_EQ(Named(*up, 132, 137), 5u + 2);
    EXPECT_EQ(Named(*up, 142, 151), 0u);
    EXPECT_NEAR(kt::ResidualAt(*up, "EQL_Eqn132", eqx::EvalContext()), 3 - 2, 1e-12);
    auto down = Stream({{"N0", "2"}, {"NZ", "1"}, {"ZONE(2).OUT_P_P", "3"}, {"ZONE(1).IN_F_P", "2.5"}});
    EXPECT_EQ(Named(*down, 142, 147), 5u + 2);
    EXPECT_EQ(Named(*down, 132, 141), 0u);
    EXPECT_NEAR(kt::ResidualAt(*down, "EQL_Eqn144", eqx::EvalContext()), 3 - 2.5, 1e-12);
    EXPECT_EQ(Named(*up, 152, 152), 1u);
    EXPECT_EQ(Named(*down, 152, 152), 1u);
}

constexpr double kEps = 1e-5;

// Residuals at hand-computed points.
TEST(ZOndrixStreamEquations, ResidualsAtPointsComputedByHand) {
    const Settings vapour = {{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Only"}, {"C0", "0.5"}, {"MWV_IN", "30"}, {"RHOV_IN", "2"}};
    auto law = [](double f) { return 0.5 * 30 * (f * (std::abs(f) + kEps)) / (2 + kEps); };
    const struct {
        Settings values;
        const char* name;
        double residual;
    } cases[] = {
        // The quadratic law: nothing at zero flow, about four times the drop at twice the flow.
        {kt::With(vapour, {{"F", "0"}, {"PDROPC", "0"}}), "EQL_Eqn170", 0},
        {kt::With(vapour, {{"F", "2"}, {"PDROPC", "1"}}), "EQL_Eqn170", 1 - law(2)},
        {kt::With(vapour, {{"F", "4"}, {"PDROPC", "1"}}), "EQL_Eqn170", 1 - law(4)},
        // The share of the specified drop of zone 1, not "NZ".
        {{{"N0", "1"}, {"NZ", "2"}, {"PDROPR", "0.8"}, {"DP_RATIO(1)", "0.25"}, {"ZONE(1).PDROPR", "0.1"}}, "EQL_Eqn152", 0.8 * 0.25 - 0.1},
        // The same with a calculated drop.
        {{{"N0", "1"}, {"NZ", "2"}, {"PRESOPT", "Calculated"}, {"PDROP", "0.8"}, {"DP_RATIO(1)", "0.5"}, {"ZONE(1).PDROP", "0.3"}},
         "EQL_Eqn153",
         0.8 * 0.5 - 0.3},
        // The product's pressure is the feed's less the drop.
        {{{"OUT_P_P", "4"}, {"PDROP", "0.5"}, {"IN_F_P", "5"}}, "EQL_Eqn156", 4 + (0.5 - 5)},
        // A zone's duty.
        {{{"Q(1)", "3"}, {"ZONE(1).Q", "2"}}, "EQL_Eqn154", 3 - 2},
    };
    for (const auto& c : cases) {
        auto b = Stream(c.values);
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), c.residual, 1e-9) << c.name;
    }
    EXPECT_NEAR(law(4) / law(2), 4.0, 1e-4);
    // The total duty over three zones.
    auto three = Stream({{"N0", "1"}, {"NZ", "3"}, {"QTOTAL", "10"}, {"Q(1)", "1"}, {"Q(2)", "2"}, {"Q(3)", "4"}});
    EXPECT_NEAR(kt::ResidualAt(*three, "EQL_Eqn155", eqx::EvalContext()), 10 - (1 + 2 + 4), 1e-12);
}

// One residual per block of ties and laws the other tests leave out, at hand-computed points: the
// inlet model of each kind, the ends and the chain under reverse flow and with free water drawn,
// the flow and drop laws of each form, the inlet liquids' mixing and the polymer attributes.
TEST(ZOndrixStreamEquations, EveryBlockAtAPointComputedByHand) {
    const Settings calc = {{"PRESOPT", "Calculated"}};
    const Settings reverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    const Settings reverseCalc = kt::With(calc, reverse);
    const Settings segments = {{"SEGMENTS", "S1\"S2\""}};
    auto phases = [&](const char* p, const Settings& more) { return kt::With(kt::With(calc, {{"VALIDPHASES", p}}), more); };
    const struct {
        Settings values;
        Settings listOptions;
        const char* name;
        double residual;
    } cases[] = {
        {phases("Solid-Only", {{"PSOL_IN(1).T", "50"}, {"TIN", "40"}}), {}, "EQL_Eqn1", 10},
        {phases("Solid-Only", {{"PSOL_IN(1).MW", "30"}, {"MW_IN", "20"}}), {}, "EQL_Eqn6", 10},
        {phases("Vapor-Only", {{"PVAP_IN(1).MWV", "30"}, {"MWV_IN", "28"}}), {}, "EQL_Eqn12", 2},
        {phases("Liquid-Only", {{"PLIQ_IN(1).RHOL", "12"}, {"RHOL_IN", "10"}}), {}, "EQL_Eqn17", 2},
        {phases("Liquid-Only", {{"PELIQ_IN(1).GEN(A)", "0.3"}, {"GEN(A)", "0.1"}}), kChemistry, "EQL_Eqn25", 0.2},
        {phases("Liquid-FreeWater", {{"PLIQW_IN(1).RHOL2", "55"}, {"RHOL2_IN", "50"}}), {}, "EQL_Eqn36", 5},
        {phases("Vapor-Liquid", {{"PFLASH2_IN(1).VF", "0.4"}, {"VF_IN", "0.1"}}), {}, "EQL_Eqn45", 0.3},
        {phases("Vapor-Liquid", {{"PEFLASH2_IN(1).MWV", "40"}, {"MWV_IN", "30"}}), kChemistry, "EQL_Eqn61", 10},
        {phases("Vapor-Liquid-FreeWater", {{"PFLASH2W_IN(1).LF2", "0.3"}, {"LF2_IN", "0.1"}}), {}, "EQL_Eqn71", 0.2},
        {phases("Vapor-Liquid-Liquid", {{"PFLASH3_IN(1).RHOL2", "9"}, {"RHOL2_IN", "8"}}), {}, "EQL_Eqn91", 1},
        // The inlet mixture by the sign of the feed's flow.
        {kt::With(reverse, {{"IN_F_F", "1"}, {"IN_F_H", "3"}, {"H_IN", "1"}}), {}, "EQL_Eqn97", 2},
        {kt::With(reverse, {{"IN_F_F", "-1"}, {"OUT_P_HREV", "4"}, {"H_IN", "1"}}), {}, "EQL_Eqn100", 3},
        {{{"IN_F_H", "3"}, {"H_IN", "1"}}, {}, "EQL_Eqn103", 2},
        // The reverse-flow twins and the draw at the ends, and along the chain both ways.
        {kt::With(reverse, {{"IN_F_HREV", "2"}, {"ZONE(1).IN_F_HREV", "1.5"}}), {}, "EQL_Eqn111", 0.5},
        {kt::With(reverse, {{"OUT_P_HREV", "2"}, {"ZONE(1).OUT_P_HREV", "1"}}), {}, "EQL_Eqn122", 1},
        {{{"DECANT", "true"}, {"OUT_WD_V", "0.3"}, {"ZONE(1).OUT_WD_V", "0.1"}}, {}, "EQL_Eqn131", 0.2},
        {kt::With(reverse, {{"N0", "1"}, {"NZ", "2"}, {"ZONE(1).OUT_P_HREV", "2"}, {"ZONE(2).IN_F_HREV", "1.5"}}), {}, "EQL_Eqn139", 0.5},
        {kt::With(reverse, {{"N0", "2"}, {"NZ", "1"}, {"ZONE(2).OUT_P_HREV", "2"}, {"ZONE(1).IN_F_HREV", "1"}}), {}, "EQL_Eqn149", 1},
        // The drop specified under reverse flow.
        {kt::With(reverse, {{"PDROP", "0.5"}, {"PDROPR", "0.2"}}), {}, "EQL_Eqn157", 0.3},
        // The drop ramped off near the lowest pressure, 1e-05: the specified or clipped drop in whole far
        // above it, none at it.
        {{{"OUT_P_P", "5"}, {"PDROPR", "0.3"}, {"PDROP", "0.1"}}, {}, "EQL_Eqn158[1]", 0.1 - 0.3},
        {{{"OUT_P_P", "1e-05"}, {"PDROPR", "0.3"}, {"PDROP", "0.1"}}, {}, "EQL_Eqn158[1]", 0.1},
        {kt::With(calc, {{"OUT_P_P", "5"}, {"PDROPC", "0.3"}, {"PDROP", "0.1"}}), {}, "EQL_Eqn166[1]", 0.1 - 0.3},
        {kt::With(calc, {{"OUT_P_P", "1e-05"}, {"PDROPC", "0.3"}, {"PDROP", "0.1"}}), {}, "EQL_Eqn166[1]", 0.1},
        // The product's flow: by the sign of the clipped drop, with the draw's share, or plain.
        {kt::With(reverseCalc, {{"PDROPC", "1"}, {"OUT_P_F", "5"}, {"F", "4"}, {"IN_F_AV", "0.5"}}), {}, "EQL_Eqn159", 3},
        {kt::With(reverseCalc, {{"PDROPC", "0"}, {"OUT_P_F", "5"}, {"F", "4"}, {"IN_F_AV", "0.5"}}), {}, "EQL_Eqn159", 3},  // at no drop
        {kt::With(reverseCalc, {{"PDROPC", "-1"}, {"IN_F_F", "5"}, {"F", "4"}, {"OUT_P_AVREV", "0.25"}}), {}, "EQL_Eqn160", 4},
        {phases("Liquid-FreeWater",
                {{"DECANT", "true"}, {"OUT_P_F", "5"}, {"F", "4"}, {"ZONE(1).LF1", "0.6"}, {"ZONE(1).VF", "0.1"}, {"IN_F_AV", "0.5"}}),
         {},
         "EQL_Eqn161",
         5 - 4 * 0.6 * 0.5},
        {phases("Vapor-Liquid-FreeWater",
                {{"DECANT", "true"}, {"OUT_P_F", "5"}, {"F", "4"}, {"ZONE(1).VF", "0.25"}, {"ZONE(1).LF1", "0.5"}, {"IN_F_AV", "0.5"}}),
         {},
         "EQL_Eqn162",
         5 - 4 * 0.75 * 0.5},
        {kt::With(calc, {{"OUT_P_F", "5"}, {"F", "4"}, {"IN_F_AV", "0.5"}}), {}, "EQL_Eqn163", 3},
        {kt::With(reverseCalc, {{"PDROPC", "2"}, {"PDROP", "1.5"}}), {}, "EQL_Eqn164", 0.5},
        // The drop laws of each form.
        {kt::With(
             calc,
             {{"BLOCKVERSION", "20"}, {"PDROPC", "1"}, {"IN_F_AV", "0.7"}, {"C0", "0.5"}, {"MW_IN", "20"}, {"F", "3"}, {"IN_F_V", "0.2"}}),
         {},
         "EQL_Eqn168",
         1 - 0.5 * 20 * (3 * (3 + kEps) * 0.2)},
        {phases("Solid-Only", {{"PDROPC", "1"}, {"IN_F_AV", "0.7"}, {"C0", "0.5"}, {"MW_IN", "20"}, {"F", "2"}, {"RHO_IN", "4"}}),
         {},
         "EQL_Eqn169",
         1 - 0.5 * 20 * (2 * (2 + kEps)) / (4 + kEps)},
        {phases("Liquid-Only", {{"PDROPC", "1"}, {"IN_F_AV", "0.7"}, {"C0", "0.5"}, {"MWL_IN", "18"}, {"F", "2"}, {"RHOL_IN", "10"}}),
         {},
         "EQL_Eqn171",
         1 - 0.5 * 18 * (2 * (2 + kEps)) / (10 + kEps)},
        {kt::With(calc, {{"PDROPC", "1"},
                         {"IN_F_AV", "0.7"},
                         {"C0", "0.5"},
                         {"F", "2"},
                         {"MWL_IN", "18"},
                         {"LF_IN", "0.75"},
                         {"MWV_IN", "30"},
                         {"VF_IN", "0.25"},
                         {"RHOL_IN", "10"},
                         {"RHOV_IN", "0.5"}}),
         {},
         "EQL_Eqn172",
         1 - (0.5 * 2) * ((2 + kEps) * (18 * 0.75 + 30 * 0.25) * (0.75 / (10 + kEps) + 0.25 / (0.5 + kEps)))},
        // The inlet's molar weight from its composition, through the routine: A of 18, B of 27 kg/kmol.
        {kt::With(calc, {{"BLOCKVERSION", "20"}, {"Z_IN(A)", "0.25"}, {"Z_IN(B)", "0.75"}, {"MW_IN", "20"}}),
         {},
         "EQL_Eqn167[1]",
         20 - (0.25 * 18 + 0.75 * 27)},
        // The inlet liquids' mixing.
        {phases("Vapor-Liquid-Liquid", {{"RHOL_IN", "10"}, {"BETA_IN", "0.5"}, {"RHOL1_IN", "8"}, {"RHOL2_IN", "12"}}),
         {},
         "EQL_Eqn173",
         1 - 10 * (0.5 / 8 + 0.5 / 12)},
        {phases("Vapor-Liquid-Liquid", {{"MWL_IN", "20"}, {"BETA_IN", "0.5"}, {"MWL1_IN", "18"}, {"MWL2_IN", "30"}}),
         {},
         "EQL_Eqn174",
         20 - (0.5 * 18 + 0.5 * 30)},
        {phases("Vapor-Liquid-Liquid", {{"RHOL_IN", "10"}, {"BETA_IN", "0.25"}, {"RHOL1_IN", "8"}, {"RHOL2_IN", "12"}}),
         {},
         "EQL_Eqn173",
         1 - 10 * (0.25 / 8 + 0.75 / 12)},
        {phases("Vapor-Liquid-Liquid", {{"MWL_IN", "20"}, {"BETA_IN", "0.25"}, {"MWL1_IN", "18"}, {"MWL2_IN", "30"}}),
         {},
         "EQL_Eqn174",
         20 - (0.25 * 18 + 0.75 * 30)},
        {phases("Liquid-FreeWater", {{"BETA_IN", "0.4"}, {"LF1_IN", "0.3"}}), {}, "EQL_Eqn175", 0.1},
        // The first liquid's share of the liquid, through the division routine: 0.3 of 0.8.
        {phases("Vapor-Liquid-FreeWater", {{"LF1_IN", "0.3"}, {"LF_IN", "0.8"}, {"BETA_IN", "0.25"}}),
         {},
         "EQL_Eqn177[1]",
         0.25 - 0.3 / 0.8},
        {phases("Vapor-Liquid-Liquid", {{"LF_IN", "0.9"}, {"LF1_IN", "0.5"}, {"LF2_IN", "0.3"}}), {}, "EQL_Eqn176", 0.1},
        // The polymer attributes of the inlet model and of a zone.
        {phases("Vapor-Liquid", {{"POLYMERPROP", "true"}, {"PFLASH2_IN(1).SMOM", "3"}, {"SMOMC", "1"}}), segments, "EQL_Eqn189", 2},
        {phases("Vapor-Liquid-Liquid", {{"POLYMERPROP", "true"}, {"PFLASH3_IN(1).SFLOW(S1)", "3"}, {"SFLOWC(S1)", "1"}}), segments,
         "EQL_Eqn194", 2},
        {{{"POLYMERPROP", "true"}, {"ZONE(1).SFLOWC(S1)", "2"}, {"SFLOWC(S1)", "0.5"}}, segments, "EQL_Eqn197", 1.5},
    };
    for (const auto& c : cases) {
        auto b = Stream(c.values, c.listOptions);
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), c.residual, 1e-9) << c.name;
    }
}

using kt::Tied;
using kt::TiesOf;

// The ties of each inlet model to the stream's inlet, of the phase set that makes it (with true
// components: the electrolyte ones), at points where every value differs.
// The drops ramped off near the lowest pressure, here "P_MIN" 2: none at it, in whole from twice it.
TEST(ZOndrixStreamEquations, TheDropsRampOffAtTheLowestPressure) {
    const struct {
        Settings values;
        const char* specified;
        const char* name;
    } cases[] = {{{}, "PDROPR", "EQL_Eqn158[1]"}, {{{"PRESOPT", "Calculated"}}, "PDROPC", "EQL_Eqn166[1]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Stream(c.values);
        b->fs.SetValue("P_MIN", "2");
        b->Set(c.specified, "0.3").Set("PDROP", "0.1").Set("OUT_P_P", "2");
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), 0.1, 1e-12);
        b->Set("OUT_P_P", "4");
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), 0.1 - 0.3, 1e-12);
    }
}

TEST(ZOndrixStreamEquations, EveryInletTieOfEachModel) {
    const struct {
        const char* phases;
        bool chemistry;
        const char* model;
        std::vector<Tied> ties;
    } cases[] = {
        {"Solid-Only",
         false,
         "PSOL_IN(1).",
         {{1, "T", "TIN"}, {2, "P", "P_IN"}, {3, "Z*", "Z_IN*"}, {4, "HS", "H_IN"}, {5, "RHOS", "RHO_IN"}, {6, "MW", "MW_IN"}}},
        {"Vapor-Only",
         false,
         "PVAP_IN(1).",
         {{7, "T", "TIN"}, {8, "P", "P_IN"}, {9, "Z*", "Z_IN*"}, {10, "HV", "H_IN"}, {11, "RHOV", "RHOV_IN"}, {12, "MWV", "MWV_IN"}}},
        {"Liquid-Only",
         false,
         "PLIQ_IN(1).",
         {{13, "T", "TIN"}, {14, "P", "P_IN"}, {15, "Z*", "Z_IN*"}, {16, "HL", "H_IN"}, {17, "RHOL", "RHOL_IN"}, {18, "MWL", "MWL_IN"}}},
        {"Liquid-Only",
         true,
         "PELIQ_IN(1).",
         {{19, "T", "TIN"},
          {20, "P", "P_IN"},
          {21, "X*", "Z_IN*"},
          {22, "HL", "H_IN"},
          {23, "RHOL", "RHOL_IN"},
          {24, "MWL", "MWL_IN"},
          {25, "GEN*", "GEN*"}}},
        {"Liquid-FreeWater",
         false,
         "PLIQW_IN(1).",
         {{26, "T", "TIN"},
          {27, "P", "P_IN"},
          {28, "X1*", "X1_IN*"},
          {29, "X2*", "X2_IN*"},
          {30, "Z*", "Z_IN*"},
          {31, "H", "H_IN"},
          {32, "LF1", "LF1_IN"},
          {33, "LF2", "LF2_IN"},
          {34, "RHOL1", "RHOL1_IN"},
          {35, "MWL1", "MWL1_IN"},
          {36, "RHOL2", "RHOL2_IN"},
          {37, "MWL2", "MWL2_IN"}}},
        {"Vapor-Liquid",
         false,
         "PFLASH2_IN(1).",
         {{38, "T", "TIN"},
          {39, "P", "P_IN"},
          {40, "Y*", "Y_IN*"},
          {41, "X*", "X_IN*"},
          {42, "Z*", "Z_IN*"},
          {43, "H", "H_IN"},
          {44, "LF", "LF_IN"},
          {45, "VF", "VF_IN"},
          {46, "RHOL", "RHOL_IN"},
          {47, "MWL", "MWL_IN"},
          {48, "RHOV", "RHOV_IN"},
          {49, "MWV", "MWV_IN"}}},
        {"Vapor-Liquid",
         true,
         "PEFLASH2_IN(1).",
         {{50, "T", "TIN"},
          {51, "P", "P_IN"},
          {52, "Y*", "Y_IN*"},
          {53, "X*", "X_IN*"},
          {54, "Z*", "Z_IN*"},
          {55, "H", "H_IN"},
          {56, "LF", "LF_IN"},
          {57, "VF", "VF_IN"},
          {58, "RHOL", "RHOL_IN"},
          {59, "MWL", "MWL_IN"},
          {60, "RHOV", "RHOV_IN"},
          {61, "MWV", "MWV_IN"},
          {62, "GEN*", "GEN*"}}},
        {"Vapor-Liquid-FreeWater",
         false,
         "PFLASH2W_IN(1).",
         {{63, "T", "TIN"},
          {64, "P", "P_IN"},
          {65, "Y*", "Y_IN*"},
          {66, "X1*", "X1_IN*"},
          {67, "X2*", "X2_IN*"},
          {68, "Z*", "Z_IN*"},
          {69, "H", "H_IN"},
          {70, "LF1", "LF1_IN"},
          {71, "LF2", "LF2_IN"},
          {72, "VF", "VF_IN"},
          {73, "RHOL1", "RHOL1_IN"},
          {74, "MWL1", "MWL1_IN"},
          {75, "RHOL2", "RHOL2_IN"},
          {76, "MWL2", "MWL2_IN"},
          {77, "RHOV", "RHOV_IN"},
          {78, "MWV", "MWV_IN"}}},
        {"Vapor-Liquid-Liquid",
         false,
         "PFLASH3_IN(1).",
         {{79, "T", "TIN"},
          {80, "P", "P_IN"},
          {81, "Y*", "Y_IN*"},
          {82, "X1*", "X1_IN*"},
          {83, "X2*", "X2_IN*"},
          {84, "Z*", "Z_IN*"},
          {85, "H", "H_IN"},
          {86, "LF1", "LF1_IN"},
          {87, "LF2", "LF2_IN"},
          {88, "VF", "VF_IN"},
          {89, "RHOL1", "RHOL1_IN"},
          {90, "MWL1", "MWL1_IN"},
          {91, "RHOL2", "RHOL2_IN"},
          {92, "MWL2", "MWL2_IN"},
          {93, "RHOV", "RHOV_IN"},
          {94, "MWV", "MWV_IN"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        auto b = Stream({{"PRESOPT", "Calculated"}, {"VALIDPHASES", c.phases}}, c.chemistry ? kChemistry : Settings{});
        kt::ExpectLinks(*b, TiesOf(c.model, c.ties));
    }
}

// The ties of the stream's ends, of its zones' chain and of its zones' duties, at points where every
// value differs: forward over three zones ascending and descending (the latter drawing free water),
// and under reverse flow with the feed entering at either end.
TEST(ZOndrixStreamEquations, EveryTieOfTheEndsAndTheChain) {
    // Zone k's feed from zone k + 1's product ("ZONE(k+1).", "ZONE(k).") as the nth link.
    auto link = [](int first, const std::string& up, const std::string& down, int nth, bool reverse) {
        std::vector<kt::Link> rows;
        int n = first;
        for (const char* member : {"F", "T", "P", "H", "Z", "AV"}) {
            const std::string name = "EQL_Eqn" + std::to_string(n++);
            if (std::string(member) == "Z")
                for (int c = 0; c < 2; ++c)
                    rows.push_back({name, 2 * nth + c, up + "OUT_P_Z(" + "AB"[c] + ")", down + "IN_F_Z(" + "AB"[c] + ")"});
            else
                rows.push_back({name, nth, up + "OUT_P_" + member, down + "IN_F_" + member});
        }
        if (!reverse) return rows;
        for (const char* member : {"TREV", "HREV", "ZREV", "AVREV"}) {
            const std::string name = "EQL_Eqn" + std::to_string(n++);
            if (std::string(member) == "ZREV")
                for (int c = 0; c < 2; ++c)
                    rows.push_back({name, 2 * nth + c, up + "OUT_P_ZREV(" + "AB"[c] + ")", down + "IN_F_ZREV(" + "AB"[c] + ")"});
            else
                rows.push_back({name, nth, up + "OUT_P_" + member, down + "IN_F_" + member});
        }
        return rows;
    };
    auto feed = [](const std::string& zone, bool reverse) {
        std::vector<Tied> ties = {{104, "IN_F_F", "IN_F_F"}, {105, "IN_F_T", "IN_F_T"},   {106, "IN_F_P", "IN_F_P"},
                                    {107, "IN_F_H", "IN_F_H"}, {108, "IN_F_Z*", "IN_F_Z*"}, {109, "IN_F_AV", "IN_F_AV"}};
        if (reverse)
            ties.insert(ties.end(), {{110, "IN_F_TREV", "IN_F_TREV"},
                                     {111, "IN_F_HREV", "IN_F_HREV"},
                                     {112, "IN_F_ZREV*", "IN_F_ZREV*"},
                                     {113, "IN_F_AVREV", "IN_F_AVREV"}});
        return TiesOf("", ties, {"A", "B"}, zone);
    };
    auto product = [](const std::string& zone, bool reverse, bool decant) {
        std::vector<Tied> ties = {{114, "OUT_P_F", "OUT_P_F"}, {115, "OUT_P_T", "OUT_P_T"},   {116, "OUT_P_P", "OUT_P_P"},
                                    {117, "OUT_P_H", "OUT_P_H"}, {118, "OUT_P_Z*", "OUT_P_Z*"}, {119, "OUT_P_AV", "OUT_P_AV"},
                                    {120, "OUT_P_V", "OUT_P_V"}};
        if (reverse)
            ties.insert(ties.end(), {{121, "OUT_P_TREV", "OUT_P_TREV"},
                                     {122, "OUT_P_HREV", "OUT_P_HREV"},
                                     {123, "OUT_P_ZREV*", "OUT_P_ZREV*"},
                                     {124, "OUT_P_AVREV", "OUT_P_AVREV"}});
        if (decant)
            ties.insert(ties.end(), {{125, "OUT_WD_F", "OUT_WD_F"},
                                     {126, "OUT_WD_T", "OUT_WD_T"},
                                     {127, "OUT_WD_P", "OUT_WD_P"},
                                     {128, "OUT_WD_H", "OUT_WD_H"},
                                     {129, "OUT_WD_Z*", "OUT_WD_Z*"},
                                     {130, "OUT_WD_AV", "OUT_WD_AV"},
                                     {131, "OUT_WD_V", "OUT_WD_V"}});
        return TiesOf("", ties, {"A", "B"}, zone);
    };
    const std::vector<kt::Link> forwardInlet =
        TiesOf("", {{101, "IN_F_P", "P_IN"}, {102, "IN_F_Z*", "Z_IN*"}, {103, "IN_F_H", "H_IN"}});
    std::vector<kt::Link> zoneDuties;
    for (int z = 1; z <= 3; ++z)
        zoneDuties.push_back({"EQL_Eqn154", z - 1, "Q(" + std::to_string(z) + ")", "ZONE(" + std::to_string(z) + ").Q"});
    {
        SCOPED_TRACE("ascending");
        auto b = Stream({{"N0", "1"}, {"NZ", "3"}, {"PRESOPT", "Calculated"}});
        kt::ExpectLinks(
            *b, kt::JoinLinks({forwardInlet, feed("ZONE(1).", false), product("ZONE(3).", false, false),
                                link(132, "ZONE(1).", "ZONE(2).", 0, false), link(132, "ZONE(2).", "ZONE(3).", 1, false), zoneDuties}));
    }
    {
        SCOPED_TRACE("descending, drawing free water");
        auto b = Stream({{"N0", "3"}, {"NZ", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}});
        kt::ExpectLinks(
            *b, kt::JoinLinks({forwardInlet, feed("ZONE(3).", false), product("ZONE(1).", false, true),
                                link(142, "ZONE(2).", "ZONE(1).", 0, false), link(142, "ZONE(3).", "ZONE(2).", 1, false), zoneDuties}));
    }
    // Under reverse flow the inlet is the feed's while it enters at the feed end, the product's
    // reverse state while the feed flow is negative.
    const Settings reverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"N0", "1"}, {"NZ", "3"}, {"PRESOPT", "Calculated"}};
    for (const char* flow : {"0", "-1"}) {
        SCOPED_TRACE(flow);
        auto b = Stream(kt::With(reverse, {{"IN_F_F", flow}}));
        const bool entering = std::string(flow) == "0";
        std::vector<kt::Link> zoneFeed = feed("ZONE(1).", true);
        zoneFeed.erase(zoneFeed.begin());  // the feed flow keeps its sign
        kt::ExpectLinks(
            *b,
            kt::JoinLinks({entering ? TiesOf("", {{95, "IN_F_P", "P_IN"}, {96, "IN_F_Z*", "Z_IN*"}, {97, "IN_F_H", "H_IN"}})
                                     : TiesOf("", {{98, "OUT_P_P", "P_IN"}, {99, "OUT_P_ZREV*", "Z_IN*"}, {100, "OUT_P_HREV", "H_IN"}}),
                            zoneFeed, product("ZONE(3).", true, false), link(132, "ZONE(1).", "ZONE(2).", 0, true),
                            link(132, "ZONE(2).", "ZONE(3).", 1, true)}));
    }
    auto descending = Stream({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"N0", "3"}, {"NZ", "1"}});
    kt::ExpectLinks(*descending, kt::JoinLinks({link(142, "ZONE(2).", "ZONE(1).", 0, true), link(142, "ZONE(3).", "ZONE(2).", 1, true)}));
}

// With polymer attributes the inlet model of each phase set and every zone carry the stream's
// moments, at points where every value differs.
TEST(ZOndrixStreamEquations, EveryPolymerTie) {
    const Settings segments = {{"SEGMENTS", "S1\"S2\"S3\""}};
    const struct {
        const char* phases;
        const char* model;
        int first;
    } cases[] = {{"Vapor-Only", "PVAP_IN(1).", 178},
                 {"Liquid-Only", "PLIQ_IN(1).", 181},
                 {"Liquid-FreeWater", "PLIQW_IN(1).", 184},
                 {"Vapor-Liquid", "PFLASH2_IN(1).", 187},
                 {"Vapor-Liquid-FreeWater", "PFLASH2W_IN(1).", 190},
                 {"Vapor-Liquid-Liquid", "PFLASH3_IN(1).", 193}};
    const std::vector<std::string> s = {"S1", "S2", "S3"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b =
            Stream({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"N0", "2"}, {"NZ", "1"}}, segments);
        std::vector<kt::Link> rows =
            TiesOf(c.model, {{c.first, "ZMOM", "ZMOMC"}, {c.first + 1, "SFLOW*", "SFLOWC*"}, {c.first + 2, "SMOM", "SMOMC"}}, s);
        for (int z = 1; z <= 2; ++z) {
            const std::string zone = "ZONE(" + std::to_string(z) + ").";
            rows.push_back({"EQL_Eqn196", z - 1, zone + "ZMOMC", "ZMOMC"});
            for (int g = 0; g < 3; ++g)
                rows.push_back({"EQL_Eqn197", 3 * (z - 1) + g, zone + "SFLOWC(" + s[g] + ")", "SFLOWC(" + s[g] + ")"});
            rows.push_back({"EQL_Eqn198", z - 1, zone + "SMOMC", "SMOMC"});
        }
        kt::ExpectLinks(*b, rows);
    }
}

}  // namespace zondrixstream_test
