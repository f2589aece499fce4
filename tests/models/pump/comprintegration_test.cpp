// The compression path: the equations of each worked configuration in their groups, the residual of
// every kind of equation at a point computed by hand, the refusal of a path without intervals, and a
// vapour path at a point consistent with the stand-in laws, where every residual is zero and the sum
// of the interval heads is the textbook polytropic head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/pump/comprintegration.h"
#include "support/built_model.h"
#include "support/steady_state.h"
#include "support/tool_run.h"

namespace comprintegration_test {

using kt::Settings;

std::unique_ptr<kt::Built> Path(const char* phases, const Settings& values, const kt::Names& components = {"A", "B", "C"}) {
    auto b =
        std::make_unique<kt::Built>("COMPRINTEGRATION", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Given({{"VALIDPHASES", phases}});
    b->Run(values);
    return b;
}

std::string At(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// The equations of each configuration by name and group: the suction state in groups 1 to 4, the
// points in group 6, the discharge state in groups 7 to 10, the head in 12; the phase detail of
// suction and discharge in 5 and 11 only where liquid may be present.
TEST(CompressionPath, EachConfigurationMakesItsEquationsInTheirGroups) {
    const kt::Names suction = kt::Own(1, 4, 1), discharge = kt::Own(99, 102, 7);
    // One interval of the direct method from point i.
    const kt::Names interval = {"EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn97@6", "EQL_Eqn98@6"};
    {
        SCOPED_TRACE("one interval, Equal PRatio");
        auto b = Path("Vapor-Only", {{"NINTERVALS", "1"}, {"INTEGRATIONSTEP", "Equal PRatio"}});
        kt::Names expected = suction;
        for (const char* e : {"EQL_Eqn33@6", "EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn97@6", "EQL_Eqn98@6", "EQL_Eqn32@6", "EQL_Eqn33@6"})
            expected.push_back(e);
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
        EXPECT_FALSE(b->Exists("PVAP(1,2)"));
    }
    {
        SCOPED_TRACE("two intervals, Vapor-Only, Equal DelP, N Method");
        auto b = Path("Vapor-Only", {{"NINTERVALS", "2"}, {"INTEGRATIONMETHOD", "n method"}}, {"A"});
        kt::Names expected = suction;
        for (const char* e : {"EQL_Eqn33@6", "EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn96@6", "EQL_Eqn98@6", "EQL_Eqn30@6", "EQL_Eqn33@6",
                              "EQL_Eqn34@6", "EQL_Eqn35@6", "EQL_Eqn36@6", "EQL_Eqn37@6", "EQL_Eqn38@6", "EQL_Eqn94@6", "EQL_Eqn95@6",
                              "EQL_Eqn96@6", "EQL_Eqn98@6", "EQL_Eqn30@6", "EQL_Eqn33@6"})
            expected.push_back(e);
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
    }
    // The phase detail of two phases, one component: suction 5 to 14 in group 5, discharge 103 to
    // 112 in group 11; of two liquids 15 to 29 and 113 to 127.
    const struct {
        const char* phases;
        int first, last, firstOut, lastOut;
    } details[] = {
        {"Vapor-Liquid", 5, 14, 103, 112}, {"Vapor-Liquid-FreeWater", 15, 29, 113, 127}, {"Vapor-Liquid-Liquid", 15, 29, 113, 127}};
    for (const auto& d : details) {
        SCOPED_TRACE(d.phases);
        auto b = Path(d.phases, {{"NINTERVALS", "1"}}, {"A"});
        kt::Names expected = suction;
        const kt::Names in = kt::Span(d.first, d.last, 5), out = kt::Span(d.firstOut, d.lastOut, 11);
        expected.insert(expected.end(), in.begin(), in.end());
        expected.push_back("EQL_Eqn33@6");
        expected.insert(expected.end(), interval.begin(), interval.end());
        expected.insert(expected.end(), {"EQL_Eqn30@6", "EQL_Eqn33@6"});
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.insert(expected.end(), out.begin(), out.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
    }
}

// Two intervals over the points (P bar, T C, rho kmol/m3, ZC, H GJ/kmol) = (2, 30, 0.8, 0.9, 0.001),
// (3, 80, 1.0, 0.95, 0.0035), (5, 150, 1.3, 0.97, 0.007), "MW" 20, "PEFF" 0.7, "DELP" 0.6, the ratios
// 1.25 and 1.375 the model assigns, N(1) 1.4, NR(1) 0.3, the heads 50 and 70 kJ/kg and "POLYHEAD" 110.
TEST(CompressionPath, EachEquationMissesByItsHandComputedResidual) {
    Settings point = {{"NINTERVALS", "2"}, {"MW", "20"},      {"PEFF", "0.7"},   {"DELP", "0.6"},    {"N(1)", "1.4"},
                      {"NR(1)", "0.3"},    {"HEAD(1)", "50"}, {"HEAD(2)", "70"}, {"POLYHEAD", "110"}};
    const char* pres[] = {"2", "3", "5"};
    const char* temp[] = {"30", "80", "150"};
    const char* rho[] = {"0.8", "1.0", "1.3"};
    const char* zc[] = {"0.9", "0.95", "0.97"};
    const char* h[] = {"0.001", "0.0035", "0.007"};
    for (int i = 1; i <= 3; ++i) {
        point.push_back({At("PRES", i), pres[i - 1]});
        point.push_back({At("TEMP", i), temp[i - 1]});
        point.push_back({At("RHO", i), rho[i - 1]});
        point.push_back({At("ZC", i), zc[i - 1]});
        point.push_back({At("H", i), h[i - 1]});
    }
    const struct {
        Settings options;
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        // 0.9 x 0.8 x (8.31433 x 1000 x 303.15) - 2 x 100000
        {{}, "EQL_Eqn33", 0, 1614752.18044},
        // 0.97 x 1.3 x (8.31433 x 1000 x 423.15) - 5 x 100000
        {{}, "EQL_Eqn33", 2, 3936461.2205095},
        // 3 - (2 + 0.6) and 5 - (3 + 0.6)
        {{}, "EQL_Eqn30", 0, 0.4},
        {{}, "EQL_Eqn30", 1, 1.4},
        // 3 - 2 x 1.25 and 5 - 3 x 1.375
        {{{"INTEGRATIONSTEP", "Equal PRatio"}}, "EQL_Eqn31", 0, 0.5},
        {{{"INTEGRATIONSTEP", "Equal PRatio"}}, "EQL_Eqn32", 0, 0.875},
        // 1.4 - ln(1.5 + 1e-5) / ln(1.25 + 1e-5)
        {{}, "EQL_Eqn94", 0, -0.417024226015},
        // 0.3 x 1.4 - (-1 + 1.4)
        {{}, "EQL_Eqn95", 0, 0.02},
        // 50 x 0.3 - (8.31433 / 20) x (0.9 x 303.15) x (1.5^0.3 - 1)
        {{{"INTEGRATIONMETHOD", "N Method"}}, "EQL_Eqn96", 0, 0.329210427902},
        // 50 - 0.5 x 8.31433 / 20 x (0.9 x 303.15 + 0.95 x 353.15) x ln(1.5 + 1e-5)
        {{}, "EQL_Eqn97", 0, -1.270239256908},
        // 50 - 0.7 x (0.0035 - 0.001) x 1e6 / 20 and 70 - 0.7 x (0.007 - 0.0035) x 1e6 / 20
        {{}, "EQL_Eqn98", 0, -37.5},
        {{}, "EQL_Eqn98", 1, -52.5},
        // 110 - (50 + 70)
        {{}, "EQL_Eqn128", 0, -10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " #" + std::to_string(c.nth));
        auto b = Path("none", kt::With(point, c.options));
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-6 * std::max(1.0, std::fabs(c.residual)));
    }
}

// Every tie of the phase detail and of the property model of a path of two intervals over two
// components, with a value of its own on every variable tied: each tie misses by its member's value
// less its point's. '@' stands for each component in turn. The mixtures of the interior point at
// values of their own: with two phases (RHOV, RHOL, RHO, VF, HV, LF, HL, H) = (0.9, 40, 2.5, 0.7,
// 0.004, 0.25, -0.02, 0.001), 0.9 x 40 - 2.5 x (40 x 0.7 + 0.9 x 0.3) = -34.675 and
// 0.001 - (0.7 x 0.004 + 0.25 x -0.02) = 0.0032; with two liquids (RHOV, RHOL1, RHOL2, RHO, VF, LF1,
// LF2, HV, HL1, HL2, H) = (0.9, 40, 55, 2.5, 0.6, 0.3, 0.15, 0.004, -0.02, -0.03, 0.001),
// 0.9 x 40 x 55 - 2.5 x (40 x 55 x 0.6 + 0.9 x 55 x 0.3 + 0.9 x 40 x 0.15) = -1370.625 and
// 0.001 - (0.6 x 0.004 + 0.3 x -0.02 + 0.15 x -0.03) = 0.0091.
TEST(CompressionPath, EachTieMissesByItsMemberLessItsPointsValue) {
    struct Tie {
        const char* equation;
        const char* member;  // the sub-model's member, or the point's variable of the phase detail
        const char* point;   // the point's variable, or the suction or discharge variable
    };
    const std::vector<Tie> twoPhases = {
        {"EQL_Eqn5", "RHOL(1)", "RHOL_IN"},
        {"EQL_Eqn6", "RHOV(1)", "RHOV_IN"},
        {"EQL_Eqn7", "HL(1)", "HL_IN"},
        {"EQL_Eqn8", "HV(1)", "HV_IN"},
        {"EQL_Eqn9", "MWL(1)", "MWL_IN"},
        {"EQL_Eqn10", "MWV(1)", "MWV_IN"},
        {"EQL_Eqn11", "VF(1)", "VF_IN"},
        {"EQL_Eqn12", "LF(1)", "LF_IN"},
        {"EQL_Eqn13", "X(1,@)", "X_IN(@)"},
        {"EQL_Eqn14", "Y(1,@)", "Y_IN(@)"},
        {"EQL_Eqn39", "PFLASH2(1,2).T", "TEMP(2)"},
        {"EQL_Eqn40", "PFLASH2(1,2).P", "PRES(2)"},
        {"EQL_Eqn41", "PFLASH2(1,2).VF", "VF(2)"},
        {"EQL_Eqn42", "PFLASH2(1,2).LF", "LF(2)"},
        {"EQL_Eqn43", "PFLASH2(1,2).HL", "HL(2)"},
        {"EQL_Eqn44", "PFLASH2(1,2).HV", "HV(2)"},
        {"EQL_Eqn45", "PFLASH2(1,2).RHOL", "RHOL(2)"},
        {"EQL_Eqn46", "PFLASH2(1,2).RHOV", "RHOV(2)"},
        {"EQL_Eqn47", "PFLASH2(1,2).MWL", "MWL(2)"},
        {"EQL_Eqn48", "PFLASH2(1,2).MWV", "MWV(2)"},
        {"EQL_Eqn49", "PFLASH2(1,2).X(@)", "X(2,@)"},
        {"EQL_Eqn50", "PFLASH2(1,2).Y(@)", "Y(2,@)"},
        {"EQL_Eqn51", "PFLASH2(1,2).Z(@)", "Z(@)"},
        {"EQL_Eqn103", "RHOL(3)", "RHOL_OUT"},
        {"EQL_Eqn104", "RHOV(3)", "RHOV_OUT"},
        {"EQL_Eqn105", "HL(3)", "HL_OUT"},
        {"EQL_Eqn106", "HV(3)", "HV_OUT"},
        {"EQL_Eqn107", "MWL(3)", "MWL_OUT"},
        {"EQL_Eqn108", "MWV(3)", "MWV_OUT"},
        {"EQL_Eqn109", "VF(3)", "VF_OUT"},
        {"EQL_Eqn110", "LF(3)", "LF_OUT"},
        {"EQL_Eqn111", "X(3,@)", "X_OUT(@)"},
        {"EQL_Eqn112", "Y(3,@)", "Y_OUT(@)"},
    };
    // The suction and discharge detail of two liquids, then the flash's ties under the names of the
    // free-water flash (first) and of the two-liquid flash (second).
    const std::vector<Tie> twoLiquidDetail = {
        {"EQL_Eqn15", "RHOL1(1)", "RHOL1_IN"},   {"EQL_Eqn16", "RHOL2(1)", "RHOL2_IN"},   {"EQL_Eqn17", "RHOV(1)", "RHOV_IN"},
        {"EQL_Eqn18", "HL1(1)", "HL1_IN"},       {"EQL_Eqn19", "HL2(1)", "HL2_IN"},       {"EQL_Eqn20", "HV(1)", "HV_IN"},
        {"EQL_Eqn21", "MWL1(1)", "MWL1_IN"},     {"EQL_Eqn22", "MWL2(1)", "MWL2_IN"},     {"EQL_Eqn23", "MWV(1)", "MWV_IN"},
        {"EQL_Eqn24", "VF(1)", "VF_IN"},         {"EQL_Eqn25", "LF1(1)", "LF1_IN"},       {"EQL_Eqn26", "LF2(1)", "LF2_IN"},
        {"EQL_Eqn27", "X1(1,@)", "X1_IN(@)"},    {"EQL_Eqn28", "X2(1,@)", "X2_IN(@)"},    {"EQL_Eqn29", "Y(1,@)", "Y_IN(@)"},
        {"EQL_Eqn113", "RHOL1(3)", "RHOL1_OUT"}, {"EQL_Eqn114", "RHOL2(3)", "RHOL2_OUT"}, {"EQL_Eqn115", "RHOV(3)", "RHOV_OUT"},
        {"EQL_Eqn116", "HL1(3)", "HL1_OUT"},     {"EQL_Eqn117", "HL2(3)", "HL2_OUT"},     {"EQL_Eqn118", "HV(3)", "HV_OUT"},
        {"EQL_Eqn119", "MWL1(3)", "MWL1_OUT"},   {"EQL_Eqn120", "MWL2(3)", "MWL2_OUT"},   {"EQL_Eqn121", "MWV(3)", "MWV_OUT"},
        {"EQL_Eqn122", "VF(3)", "VF_OUT"},       {"EQL_Eqn123", "LF1(3)", "LF1_OUT"},     {"EQL_Eqn124", "LF2(3)", "LF2_OUT"},
        {"EQL_Eqn125", "X1(3,@)", "X1_OUT(@)"},  {"EQL_Eqn126", "X2(3,@)", "X2_OUT(@)"},  {"EQL_Eqn127", "Y(3,@)", "Y_OUT(@)"},
    };
    const struct {
        const char* member;
        const char* point;
        const char* freeWater;
        const char* liquids;
    } flash[] = {
        {"T", "TEMP(2)", "EQL_Eqn54", "EQL_Eqn74"},      {"P", "PRES(2)", "EQL_Eqn55", "EQL_Eqn75"},
        {"VF", "VF(2)", "EQL_Eqn56", "EQL_Eqn76"},       {"LF1", "LF1(2)", "EQL_Eqn57", "EQL_Eqn77"},
        {"LF2", "LF2(2)", "EQL_Eqn58", "EQL_Eqn78"},     {"HL1", "HL1(2)", "EQL_Eqn59", "EQL_Eqn79"},
        {"HL2", "HL2(2)", "EQL_Eqn60", "EQL_Eqn80"},     {"HV", "HV(2)", "EQL_Eqn61", "EQL_Eqn81"},
        {"RHOL1", "RHOL1(2)", "EQL_Eqn62", "EQL_Eqn82"}, {"RHOL2", "RHOL2(2)", "EQL_Eqn63", "EQL_Eqn83"},
        {"RHOV", "RHOV(2)", "EQL_Eqn64", "EQL_Eqn84"},   {"MWL1", "MWL1(2)", "EQL_Eqn65", "EQL_Eqn85"},
        {"MWL2", "MWL2(2)", "EQL_Eqn66", "EQL_Eqn86"},   {"MWV", "MWV(2)", "EQL_Eqn67", "EQL_Eqn87"},
        {"X1(@)", "X1(2,@)", "EQL_Eqn68", "EQL_Eqn88"},  {"X2(@)", "X2(2,@)", "EQL_Eqn69", "EQL_Eqn89"},
        {"Y(@)", "Y(2,@)", "EQL_Eqn70", "EQL_Eqn90"},    {"Z(@)", "Z(@)", "EQL_Eqn71", "EQL_Eqn91"},
    };
    std::vector<std::string> kept;  // the texts the ties of the two-liquid flashes point into
    kept.reserve(2 * std::size(flash) * 2);
    auto flashTies = [&](const char* model, bool freeWater) {
        std::vector<Tie> ties = twoLiquidDetail;
        for (const auto& f : flash) {
            kept.push_back(std::string(model) + "(1,2)." + f.member);
            ties.push_back({freeWater ? f.freeWater : f.liquids, kept.back().c_str(), f.point});
        }
        return ties;
    };
    const Settings twoPhaseMixture = {{"RHOV(2)", "0.9"}, {"RHOL(2)", "40"}, {"RHO(2)", "2.5"},  {"VF(2)", "0.7"},
                                      {"HV(2)", "0.004"}, {"LF(2)", "0.25"}, {"HL(2)", "-0.02"}, {"H(2)", "0.001"}};
    const Settings twoLiquidMixture = {{"RHOV(2)", "0.9"},  {"RHOL1(2)", "40"},  {"RHOL2(2)", "55"}, {"RHO(2)", "2.5"},
                                       {"VF(2)", "0.6"},    {"LF1(2)", "0.3"},   {"LF2(2)", "0.15"}, {"HV(2)", "0.004"},
                                       {"HL1(2)", "-0.02"}, {"HL2(2)", "-0.03"}, {"H(2)", "0.001"}};
    const std::vector<Tie> freeWaterTies = flashTies("PFLASH2W", true), liquidTies = flashTies("PFLASH3", false);
    const struct {
        const char* phases;
        const std::vector<Tie>& ties;
        const Settings& mixture;
        const char* density;
        double densityResidual;
        const char* enthalpy;
        double enthalpyResidual;
    } cases[] = {
        {"Vapor-Liquid", twoPhases, twoPhaseMixture, "EQL_Eqn52", -34.675, "EQL_Eqn53", 0.0032},
        {"Vapor-Liquid-FreeWater", freeWaterTies, twoLiquidMixture, "EQL_Eqn72", -1370.625, "EQL_Eqn73", 0.0091},
        {"Vapor-Liquid-Liquid", liquidTies, twoLiquidMixture, "EQL_Eqn92", -1370.625, "EQL_Eqn93", 0.0091},
    };
    auto with = [](std::string path, const char* component) {
        if (const auto at = path.find('@'); at != std::string::npos) path.replace(at, 1, component);
        return path;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Path(c.phases, {{"NINTERVALS", "2"}}, {"A", "B"});
        double next = 0.3;
        for (const auto& t : c.ties)
            for (const char* component : {"A", "B"})
                for (const char* side : {t.member, t.point}) b->Set(with(side, component), kt::Num(next += 0.071));
        for (const auto& [path, value] : c.mixture) b->Set(path, value);
        for (const auto& t : c.ties) {
            const bool perComponent = std::string(t.member).find('@') != std::string::npos;
            for (int k = 0; k < (perComponent ? 2 : 1); ++k) {
                const char* component = k == 0 ? "A" : "B";
                SCOPED_TRACE(std::string(t.equation) + " " + component);
                EXPECT_NEAR(b->ResidualOf(t.equation, k), kt::Read(*b, with(t.member, component)) - kt::Read(*b, with(t.point, component)),
                            1e-12);
            }
        }
        EXPECT_NEAR(b->ResidualOf(c.density), c.densityResidual, 1e-9);
        EXPECT_NEAR(b->ResidualOf(c.enthalpy), c.enthalpyResidual, 1e-12);
    }
}

// In the inspector, the valid phases going to the stand-in of the compressor's "VALIDPHASES": with
// three components and five intervals 4 + 4 + 1 + 6 x 5 = 40 common equations, and per interior point
// 4 + 3 for the vapour, 12 + 9 for two phases (with 2 x (8 + 6) of detail), 16 + 12 for two liquids
// (with 2 x (12 + 9)); a path without intervals ends in one line naming "NINTERVALS".
TEST(CompressionPath, TheInspectorCountsEachValidPhaseSetAndRefusesAPathWithoutIntervals) {
    const struct {
        const char* phases;
        int equations;
    } cases[] = {{"Vapor-Only", 40 + 4 * 7},
                 {"Vapor-Liquid", 40 + 28 + 4 * 21},
                 {"Vapor-Liquid-FreeWater", 40 + 42 + 4 * 28},
                 {"Vapor-Liquid-Liquid", 40 + 42 + 4 * 28},
                 {"Solid-Only", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        const kt::Inspected shown = kt::RunInspector(std::string("COMPRINTEGRATION --components A,B,C --set VALIDPHASES=") + c.phases);
        EXPECT_EQ(shown.status, 0) << shown.out;
        const std::size_t summary = shown.out.find("\nSummary\n  equations: " + std::to_string(c.equations) + "\n");
        ASSERT_NE(summary, std::string::npos) << shown.out.substr(shown.out.find("\nSummary\n"), 200);
        EXPECT_NE(shown.out.find("\n  conformance: counting and emission agree\n", summary), std::string::npos);
    }
    const kt::Inspected refused = kt::RunInspector("COMPRINTEGRATION --components A,B,C --set VALIDPHASES=Vapor-Only --set NINTERVALS=0");
    EXPECT_NE(refused.status, 0);
    EXPECT_EQ(refused.out,
              "kestrel-inspect: NINTERVALS=0: 'B1.NINTERVALS' is 0, below 1: the number of intervals of the compression path\n");
}

// What the assignments give, each with its statement: the flowsheet's limits and unit factors, the
// options, the intervals and their points, the fixed pressure ratio of a step, and the flowsheet's
// temperature limits as the bounds of every point's temperature, the last point's included.
TEST(CompressionPath, TheAssignmentsGiveTheDefaultsAndBoundEveryPointsTemperature) {
    const kt::Assigned defaults[] = {{"EPS", "1e-05", 1},
                                     {"T_MAX", "9726.85", 2},
                                     {"T_MIN", "-253.15", 3},
                                     {"UCF12", "273.15", 4},
                                     {"UCF15", "1000", 5},
                                     {"UCF18", "1000000", 6},
                                     {"UCF3", "100000", 7},
                                     {"UEC4", "8.31433", 8},
                                     {"NINTERVALS", "5", 19},
                                     {"NPOINTS", "{1, 2, 3, 4, 5, 6}", 20},
                                     {"NINTVL", "{1, 2, 3, 4, 5}", 21},
                                     {"PRATIOSTEP", "1.25", 23},
                                     {"PRATIOLASTSTEP", "1.375", 24},
                                     {"INTEGRATIONSTEP", "\"Equal Delp\"", 17},
                                     {"INTEGRATIONMETHOD", "\"Direct Method\"", 18}};
    auto b = Path("Vapor-Only", {});
    for (const auto& a : defaults) kt::ExpectAssigned(*b, a);
    kt::ExpectSpec(*b, {"PRATIOSTEP", EQL_SpecType_Fixed, 22});
    kt::ExpectSpec(*b, {"PRATIOLASTSTEP", EQL_SpecType_Free, 0});

    auto two = Path("Vapor-Only", {{"NINTERVALS", "2"}});
    kt::ExpectAssigned(*two, {"NPOINTS", "{1, 2, 3}", 20});
    for (int i = 1; i <= 3; ++i) {
        kt::ExpectAssigned(*two, {At("TEMP", i) + ".UPPER", "9726.85", 25});
        kt::ExpectAssigned(*two, {At("TEMP", i) + ".LOWER", "-253.15", 26});
    }
    EXPECT_FALSE(two->Exists(At("TEMP", 4)));
}

// A path needs an interval: fewer is refused in one line naming "NINTERVALS", by the assignments and
// again by the equations (a count changed after the assignments).
TEST(CompressionPath, APathWithoutIntervalsIsRefusedInOneLine) {
    for (const char* n : {"0", "-2"}) {
        SCOPED_TRACE(n);
        const std::string line = std::string("'B1.NINTERVALS' is ") + n + ", below 1: the number of intervals of the compression path";
        try {
            Path("Vapor-Only", {{"NINTERVALS", n}});
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
        auto b = Path("Vapor-Only", {});
        b->Set("NINTERVALS", n);
        try {
            b->fs.BuildEquations();
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
    }
}

// A vapour path of ten intervals from 1 to 3 bar at 25 C over three components in equal shares, at
// the efficiency 0.8: the stand-in vapour is an ideal gas of constant heat capacity, so each
// interval's enthalpy rise cp (T2 - T1) at the efficiency equals its direct-method head
// 0.5 R/M (Z1 T1 + Z2 T2) L (L the logarithm of its pressure ratio plus EPS, T absolute):
// a (T2 - T1) = b (Z1 T1 + Z2 T2) with a = PEFF cp 1e6 and b = 0.5 R L, so T2 = T1 (a + b Z1) / (a - b Z2).
struct VapourPath {
    static constexpr int kIntervals = 10;
    static constexpr double kP1 = 1.0, kP2 = 3.0, kT1 = 25.0, kEff = 0.8;
    double mw = 0.0, cp = 0.0;
    double p[kIntervals + 1], t[kIntervals + 1], rho[kIntervals + 1], z[kIntervals + 1];
    kt::Values values;

    VapourPath() {
        const char* names[] = {"A", "B", "C"};
        for (int k = 0; k < 3; ++k) mw += proplaw::MolWeight(k) / 3.0, cp += proplaw::HeatCapacity(k) / 3.0;
        const double delp = (kP2 - kP1) / kIntervals;
        for (int i = 0; i <= kIntervals; ++i) {
            p[i] = kP1 + i * delp;
            if (i == 0) t[i] = kT1;
            const double absolute = t[i] + proplaw::kKelvin;
            rho[i] = proplaw::VapourDensity(t[i], p[i]);
            // The stand-in's gas constant 0.0831446 bar m3/(kmol K) against the model's 8314.33 J/(kmol K).
            z[i] = p[i] * 1e5 / (rho[i] * 8314.33 * absolute);
            if (i == kIntervals) break;
            const double a = kEff * cp * 1e6, b = 0.5 * 8.31433 * std::log((kP1 + (i + 1) * delp) / p[i] + 1e-5);
            const double zNext = z[0];  // an ideal gas: the same factor at every point
            t[i + 1] = absolute * (a + b * z[i]) / (a - b * zNext) - proplaw::kKelvin;
        }
        values = {{"MW", mw},     {"PEFF", kEff},          {"DELP", delp}, {"P_IN", p[0]}, {"P_OUT", p[kIntervals]},
                  {"T_IN", t[0]}, {"T_OUT", t[kIntervals]}};
        values.push_back({"RHO_IN", rho[0]});
        values.push_back({"RHO_OUT", rho[kIntervals]});
        values.push_back({"H_IN", cp * (t[0] - 25.0)});
        values.push_back({"H_OUT", cp * (t[kIntervals] - 25.0)});
        for (const char* c : names) values.push_back({std::string("Z(") + c + ")", 1.0 / 3.0});
        double total = 0.0;
        for (int i = 1; i <= kIntervals + 1; ++i) {
            const int k = i - 1;
            const double h = cp * (t[k] - 25.0);
            values.push_back({At("PRES", i), p[k]});
            values.push_back({At("TEMP", i), t[k]});
            values.push_back({At("RHO", i), rho[k]});
            values.push_back({At("ZC", i), z[k]});
            values.push_back({At("H", i), h});
            if (i > 1 && i <= kIntervals) {
                const std::string m = "PVAP(1," + std::to_string(i) + ").";
                values.push_back({m + "T", t[k]});
                values.push_back({m + "P", p[k]});
                values.push_back({m + "HV", h});
                values.push_back({m + "RHOV", rho[k]});
                values.push_back({m + "MWV", mw});
                for (const char* c : names) values.push_back({m + "Z(" + c + ")", 1.0 / 3.0});
            }
            if (i > kIntervals) continue;
            const double rise = cp * (t[k + 1] - t[k]);
            const double head = kEff * rise * 1e6 / mw;
            const double n = std::log(p[k + 1] / p[k] + 1e-5) / std::log(rho[k + 1] / rho[k] + 1e-5);
            values.push_back({At("HEAD", i), head});
            values.push_back({At("N", i), n});
            values.push_back({At("NR", i), (n - 1.0) / n});
            total += head;
        }
        values.push_back({"POLYHEAD", total});
    }
};

TEST(CompressionPath, AVapourPathConsistentWithTheStandInLawsHoldsEveryEquation) {
    const VapourPath path;
    auto b = Path("Vapor-Only", {{"NINTERVALS", "10"}});
    kt::SetPoint(*b, path.values);
    const auto checked = kt::ExpectAllZero(*b, 1e-7);
    EXPECT_EQ(checked.at("B1"), 6 * 10 + 10 + 9 * (4 + 3));
    EXPECT_EQ(checked.size(), 10u);  // the path and its nine vapour models
}

// The sum of the interval heads against H = n/(n-1) Z R T1/M ((P2/P1)^((n-1)/n) - 1) with n from
// the end states, ln(P2/P1) / ln(rho2/rho1): the step rule (the mean of Z T at the ends of each
// interval) leaves a difference of the order of the square of the step.
TEST(CompressionPath, TheIntervalHeadsAddUpToTheTextbookPolytropicHead) {
    const VapourPath path;
    auto b = Path("Vapor-Only", {{"NINTERVALS", "10"}});
    kt::SetPoint(*b, path.values);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn128"), 0.0, 1e-9);
    const double sum = kt::Read(*b, "POLYHEAD");
    EXPECT_NEAR(b->As<EQL_COMPRINTEGRATION>().Sigma146200320(), sum, 1e-9);  // the list helper of the total head
    const int last = VapourPath::kIntervals;
    const double n = std::log(path.p[last] / path.p[0]) / std::log(path.rho[last] / path.rho[0]);
    const double textbook = n / (n - 1.0) * path.z[0] * 8.31433 * (path.t[0] + proplaw::kKelvin) / path.mw *
                            (std::pow(path.p[last] / path.p[0], (n - 1.0) / n) - 1.0);
    EXPECT_NEAR(sum / textbook, 1.0, 1e-3) << "sum " << sum << " textbook " << textbook;
    RecordProperty("relative_difference", std::to_string(sum / textbook - 1.0));
}

}  // namespace comprintegration_test
