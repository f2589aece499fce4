// The pump curve end to end: two tabulated head and efficiency curves at 3000 and 4000 rpm,
// interpolated linearly, read at the reference speed 3600 rpm and carried to the operating speed
// 4500 rpm by the affinity laws. The curve values are computed by hand from the tables under the
// stand-in routine's law (linear along each curve, then linear in the shaft speed between the two
// curves); every residual in force, the curve and limit calls included, is zero there.
#include <gtest/gtest.h>

#include <string>

#include "support/built_model.h"
#include "support/steady_state.h"

namespace pumpperfcurve_end_to_end_test {

using kt::Values;

// Flow 15 m3/hr lies between the first two points of both curves. Head: curve 1 (flows 10, 20, 30;
// heads 50, 45, 35) gives 50 - 0.5 x 5 = 47.5, curve 2 (flows 12, 24, 36; heads 90, 80, 65) gives
// 90 - 10/12 x 3 = 87.5, and 3600 rpm lies 0.6 of the way from 3000 to 4000: 47.5 + 0.6 x 40 = 71.5.
// Efficiency, over flows of its own: curve 1 (flows 8, 18, 28; 0.5, 0.7, 0.6) gives 0.5 + 0.2 x 0.7
// = 0.64, curve 2 (flows 12, 24, 36; 0.6, 0.8, 0.7) gives 0.65, so 0.64 + 0.6 x 0.01 = 0.646.
constexpr double kFlowRef = 15, kHeadRef = 71.5, kEffRef = 0.646;
// N / N_ref = 4500 / 3600 = 1.25: flow x 1.25, head x 1.25^2, efficiency x 1.25^1.
constexpr double kFlow = 18.75, kHead = 111.71875, kEff = 0.8075;

Values Curves() {
    Values v;
    const double flows[2][3] = {{10, 20, 30}, {12, 24, 36}}, heads[2][3] = {{50, 45, 35}, {90, 80, 65}},
                 effFlows[2][3] = {{8, 18, 28}, {12, 24, 36}}, effs[2][3] = {{0.5, 0.7, 0.6}, {0.6, 0.8, 0.7}};
    for (int c = 0; c < 2; ++c)
        for (int j = 0; j < 3; ++j) {
            const std::string at = "(" + std::to_string(c + 1) + "," + std::to_string(j + 1) + ")";
            v.insert(v.end(), {{"VOLFLOWTAB" + at, flows[c][j]},
                               {"VOLFLOWTABE" + at, effFlows[c][j]},
                               {"HEADTAB" + at, heads[c][j]},
                               {"EFFTAB" + at, effs[c][j]}});
        }
    v.insert(v.end(), {{"CSPEED(1)", 3000}, {"CSPEED(2)", 4000}});
    return v;
}

Values Point() {
    return {{"REFSHAFTSPEED", 3600}, {"ACTSHAFTSPEED", 4500}, {"FV_INU", kFlowRef}, {"FV_INREF", kFlowRef}, {"FV_IN", kFlow},
            {"HEADU", kHeadRef},     {"HEADREF", kHeadRef},   {"HEAD", kHead},       {"EFFU", kEffRef},       {"EFFREF", kEffRef},
            {"EFF", kEff}};
}

std::unique_ptr<kt::Built> Pump(bool pressureDriven) {
    auto b = std::make_unique<kt::Built>("PUMPPERFCURVE", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run({{"NCURVE", "2"},
            {"NPOINT", "3"},
            {"NPOINTE", "3"},
            {"INTERPOLATIONMETH", "Linear"},
            {"EXTRAPOLATEAFFL", "Yes"},
            {"PDRIVEN", pressureDriven ? "true" : "false"}});
    kt::SetPoint(*b, Curves());
    kt::SetPoint(*b, Point());
    return b;
}

TEST(PumpPerfCurveEndToEnd, TwoTabulatedCurvesHoldEveryEquationAtTheOperatingPoint) {
    const struct {
        bool pressureDriven;
        kt::Names equations;
    } cases[] = {
        {false, {"EQL_Eqn8[1]", "EQL_Eqn11[1]", "EQL_Eqn12", "EQL_Eqn43[1]", "EQL_Eqn44[1]", "EQL_Eqn114", "EQL_Eqn116", "EQL_Eqn121"}},
        {true, {"EQL_Eqn8[1]", "EQL_Eqn9[1]", "EQL_Eqn10", "EQL_Eqn43[1]", "EQL_Eqn44[1]", "EQL_Eqn114", "EQL_Eqn116", "EQL_Eqn121"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressureDriven);
        auto b = Pump(c.pressureDriven);
        EXPECT_EQ(kt::EquationNames(*b), c.equations);
        const auto checked = kt::ExpectAllZero(*b, 1e-9);
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(checked.begin()->second, 8);
    }
}

// One value moved at a time, with the residuals it makes, computed by hand.
TEST(PumpPerfCurveEndToEnd, AStepOffThePointShowsInTheEquationsThatHoldIt) {
    const struct {
        const char* path;
        double value;
        std::vector<kt::Expected> expected;
    } steps[] = {
        // At 16 m3/hr the curves give 47 and 90 - 10/12 x 4, so 47 + 0.6 x (43 - 10/3) = 70.8.
        {"FV_INU", 16, {{"B1", "EQL_Eqn8[1]", kHeadRef - 70.8}, {"B1", "EQL_Eqn12", kFlowRef - 16}}},
        // The efficiency curves read at 21: 0.7 - 0.1 x 0.3 = 0.67 and 0.6 + 0.2 x 9/12 = 0.75, so 0.718.
        {"FV_INREF", 21, {{"B1", "EQL_Eqn12", 21 - kFlowRef}, {"B1", "EQL_Eqn43[1]", kEffRef - 0.718}, {"B1", "EQL_Eqn114", 21 - kFlowRef}}},
        // Beyond the efficiency's upper bound 1 the limit holds it there.
        {"EFFU", 1.2, {{"B1", "EQL_Eqn43[1]", 1.2 - kEffRef}, {"B1", "EQL_Eqn44[1]", kEffRef - 1.0}}},
        {"HEAD", kHead + 1, {{"B1", "EQL_Eqn116", 1.0}}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.path);
        auto b = Pump(false);
        b->Set(s.path, kt::Num(s.value));
        kt::ExpectStep(*b, s.expected, 1e-9);
    }
}

}  // namespace pumpperfcurve_end_to_end_test
