// The distributed pipe, second version: its equations of groups 34 to 46 (surface tension, Reynolds
// numbers, the outlet closure, the outlet port's values, the length profile, and the polymer
// attributes and polymer liquid properties): how many each group holds per option, and residuals at
// hand-computed points, with the Reynolds number against its textbook form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipe_int2_fixture.h"
#include "support/built_model.h"

namespace pipe_int2_outlet_equations_test {

using kt::Names;
using kt::Settings;
using namespace kt::pipe_int2;

// A polymer pipe over A and the polymers P1 and P2 (or the one of `polymers`), with the segments S1
// and S2 (or those of `segments`).
std::unique_ptr<kt::Built> PolymerPipe(const Settings& values, int npts = 4, const Names& polymers = {"P1", "P2"},
                                       const Names& segments = {"S1", "S2"}) {
    return Pipe(With({{"POLYMERPROP", "Yes"}}, values), npts, {"A", "P1", "P2"}, polymers, segments);
}

// With NC = 3: each group's equations per option, at 2 and at 4 intervals (n); group 46 over A, P1
// and P2 with np polymers and ns segments. Counting and emission agree in every row.
TEST(PipeInt2OutletEquations, GroupsHoldTheirEquationsPerOption) {
    constexpr int nc = 3;
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
    const struct {
        const char* label;
        Settings values;
        bool polymer;
        Names polymers;
        Names segments;
        int group;
        int (*expected)(int n);
    } cases[] = {
        {"surface tension, Vapor-Liquid", {}, false, {}, {}, 34, [](int n) { return n + 1; }},
        {"surface tension, polymer", {}, true, {"P1"}, {"S1"}, 34, [](int) { return 0; }},
        {"surface tension, Vapor-Only polymer", {{"VALIDPHASES", "Vapor-Only"}}, true, {"P1"}, {"S1"}, 34, [](int n) { return n + 1; }},
        {"Reynolds numbers", {}, false, {}, {}, 35, [](int n) { return n + 1; }},
        {"closure, forward", {}, false, {}, {}, 36, [](int) { return nc + 3; }},
        {"closure, forward, stage 1", {{"INITIALIZE", "Stage1"}}, false, {}, {}, 36, [](int) { return nc + 2; }},
        {"closure, reverse", kReverse, false, {}, {}, 36, [](int) { return 1 + nc + 2; }},
        {"outlet stream", {}, false, {}, {}, 37, [](int) { return nc + 1; }},
        {"length profile", {}, false, {}, {}, 45, [](int n) { return n + 1; }},
        // MWC, inlet, balances and holdups 8 per interior point, sonic velocity, ties 4 per point, X_P_,
        // 11 properties per point, outlet attributes.
        {"polymers, liquid",
         liquid,
         true,
         {"P1", "P2"},
         {"S1", "S2"},
         46,
         [](int n) { return 3 + 4 + 16 * (n - 1) + 1 + 4 * (n + 1) + 3 + 11 * (n + 1) + 8; }},
        // Balances and holdups 2 per interior point, ties 2 per point, 9 properties per point.
        {"polymer, separated, no segments",
         {},
         true,
         {"P1"},
         {},
         46,
         [](int n) { return 3 + 2 + 4 * (n - 1) + 1 + 2 * (n + 1) + 3 + 9 * (n + 1) + 4; }},
        // No balances, no sonic velocity, no ties of the outlet point to point NPTS - 1.
        {"polymers, reverse",
         kReverse,
         true,
         {"P1", "P2"},
         {"S1", "S2"},
         46,
         [](int n) { return 3 + 4 + 8 * (n - 1) + 4 * (n + 1) + 3 + 11 * (n + 1) + 4; }},
        // The interior points take the inlet attributes; no balances.
        {"polymer, stage 1, liquid",
         With(liquid, {{"INITIALIZE", "Stage1"}}),
         true,
         {"P1"},
         {"S1", "S2"},
         46,
         [](int n) { return 3 + 4 + 4 * (n - 1) + 4 * (n - 1) + 4 * (n + 1) + 3 + 9 * (n + 1) + 8; }},
        // No viscosity and no surface tension of the liquid with polymer.
        {"polymer, Vapor-Only",
         {{"VALIDPHASES", "Vapor-Only"}},
         true,
         {"P1"},
         {"S1", "S2"},
         46,
         [](int n) { return 3 + 4 + 8 * (n - 1) + 1 + 3 + 7 * (n + 1) + 8; }},
    };
    for (int npts : {2, 4})
        for (const auto& c : cases) {
            auto b = c.polymer ? PolymerPipe(c.values, npts, c.polymers, c.segments) : Pipe(c.values, npts);
            EXPECT_EQ(PerGroup(*b)[c.group], c.expected(npts)) << c.label << ", NPTS " << npts;
            EXPECT_EQ(b->Conformance(), std::vector<std::string>{}) << c.label;
        }
}

// One equation of each block at a point computed by hand: four intervals, three components,
// separated phases flowing forward unless a row says otherwise.
TEST(PipeInt2OutletEquations, ResidualsOfEachBlockAtAPointComputedByHand) {
    const double eps = 1e-5, scale = 0.01 * 1e5 * 3600;
    const Settings homogeneous = {{"MOMCALC", "Homogeneous"}};
    const Settings closure = {{"H_(4)", "5"},     {"H_(3)", "3"},     {"Q_(4)", "4"},   {"F_(4)", "2"},
                              {"Z_(3,A)", "0.3"}, {"Z_(4,A)", "0.2"}, {"FM_(3)", "10"}, {"FM_(4)", "7"}};
    const struct {
        Settings values;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{{"VALIDPHASES", "Vapor-Only"}, {"SIGMA1_(1)", "0.07"}}, "EQL_Eqn336", 1, -0.05 + 0.07},
        // The outlet closure, forward in both forms and reversed.
        {With(kReverse, closure), "EQL_Eqn341", 0, 0.3 - 0.2},
        {With(kReverse, closure), "EQL_Eqn342", 0, (5 - 3) - 4 / (2 + eps)},
        {With(kReverse, closure), "EQL_Eqn343", 0, 10 - 7},
        {With(kReverse, {{"Z_(4,B)", "0.2"}, {"OUT_P_ZREV(B)", "0.6"}}), "EQL_Eqn344", 1, 0.2 - 0.6},
        {With(kReverse, {{"H_(4)", "5"}, {"OUT_P_HREV", "2"}}), "EQL_Eqn345", 0, 5 - 2},
        {With(kReverse, {{"F_(3)", "3600"},
                         {"MW_(3)", "20"},
                         {"VEL_(3)", "2"},
                         {"F_(4)", "3600"},
                         {"MW_(4)", "20"},
                         {"VEL_(4)", "3"},
                         {"AREA_(4)", "0.01"},
                         {"P_DROP_(4)", "0.5"},
                         {"DP_ELV_(4)", "0.1"},
                         {"DP_FR_(4)", "0.2"}}),
         "EQL_Eqn346", 0, -(0.001 * ((3600 * 20 * 2 - 3600 * 20 * 3) / scale + 0.5 - 0.1 - 0.2))},
        {With(kReverse, {{"OUT_P_F", "3"}, {"F_(4)", "2"}}), "EQL_Eqn340", 0, 3 - 2},
        {closure, "EQL_Eqn348", 0, 10 - 7},
        {closure, "EQL_Eqn349", 0, 0.3 - 0.2},
        {closure, "EQL_Eqn350", 0, (5 - 3) - 4 / (2 + eps)},
        {{{"OUT_P_F", "2"}, {"F_(4)", "2"}}, "EQL_Eqn347[1]", 0, 0},
        // The outlet stream: a homogeneous pipe's copies, separated phases mixed by their flows.
        {With(homogeneous, {{"OUT_P_Z(C)", "0.5"}, {"Z_(4,C)", "0.25"}}), "EQL_Eqn351", 2, 0.25},
        {With(homogeneous, {{"OUT_P_H", "1"}, {"H_(4)", "3"}}), "EQL_Eqn352", 0, -2},
        {{{"OUT_P_Z(B)", "0.3"}, {"FV_(4)", "2"}, {"Y_(4,B)", "0.5"}, {"FL_(4)", "-1"}, {"X_(4,B)", "0.2"}, {"F_(4)", "3"}},
         "EQL_Eqn353",
         1,
         0.3 - (2 * 0.5 + 1 * 0.2) / (3 + eps)},
        {{{"OUT_P_H", "1"}, {"FV_(4)", "2"}, {"HV_(4)", "3"}, {"FL_(4)", "1"}, {"HL_(4)", "-1"}, {"F_(4)", "-3"}},
         "EQL_Eqn354",
         0,
         1 - (2 * 3 - 1) / (3 - eps)},
        {{{"OUT_P_T", "50"}, {"T_(4)", "40"}}, "EQL_Eqn355", 0, 10},
        {{{"INITIALIZE", "Stage1"}, {"P_(4)", "5"}, {"IN_F_P", "6"}}, "EQL_Eqn356", 0, -1},
        {With(kReverse, {{"P_DROP_(4)", "0.2"}, {"P_(4)", "4"}, {"P_(3)", "5"}}), "EQL_Eqn357", 0, 0.2 + (4 - 5)},
        {{{"IN_F_AV", "0.5"}, {"OUT_P_AV", "0.25"}}, "EQL_Eqn358", 0, 0.25},
        {With(kReverse, {{"IN_F_AVREV", "0.5"}, {"OUT_P_AVREV", "0.75"}}), "EQL_Eqn359", 0, -0.25},
        {{{"OUT_P_V", "0.5"}, {"RHO_(4)", "4"}}, "EQL_Eqn360", 0, 1.0 - 2},
        {With(homogeneous, {{"OUT_P_SLIP", "2"}}), "EQL_Eqn361", 0, 1},
        {{{"OUT_P_SLIP", "2"}, {"SLIP_(4)", "1.5"}}, "EQL_Eqn362", 0, 0.5},
        {{{"L_PROF(2)", "7"}, {"DX", "3"}}, "EQL_Eqn363", 2, 7 - 6},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.values);
        EXPECT_NEAR(Residual(*b, c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// With reverse flow the host chooses the outlet closure by the flow from point NPTS - 1: at or above 0
// point NPTS follows it, below 0 it takes the stream entering through the outlet port.
TEST(PipeInt2OutletEquations, OutletClosureFollowsTheFlowDirection) {
    const double eps = 1e-5;
    const Settings point = With(kReverse, {{"H_(4)", "5"}, {"H_(3)", "3"}, {"Q_(4)", "4"}, {"F_(4)", "2"}, {"OUT_P_HREV", "2"}});
    for (const char* flow : {"0", "1"}) {
        auto forward = Pipe(With(point, {{"F_(3)", flow}}));
        EXPECT_NEAR(forward->ResidualOf("EQL_Eqn342"), (5 - 3) - 4 / (2 + eps), 1e-12) << flow;
        EXPECT_THROW(forward->ResidualOf("EQL_Eqn345"), EQL_HostError) << flow;
    }
    auto reverse = Pipe(With(point, {{"F_(3)", "-1"}}));
    EXPECT_NEAR(reverse->ResidualOf("EQL_Eqn345"), 5 - 2, 1e-12);
    EXPECT_THROW(reverse->ResidualOf("EQL_Eqn342"), EQL_HostError);
}

// The polymer blocks over A and the polymers P1 and P2 of the segments S1 and S2, four intervals: the
// attribute balance of point 1 once per polymer, its holdups, the inlet and outlet attributes, the ties
// to the point's flash, the pure polymer, and the polymer liquid's properties.
TEST(PipeInt2OutletEquations, PolymerResidualsAtAPointComputedByHand) {
    const double eps = 1e-5;
    const Settings homogeneous = {{"MOMCALC", "Homogeneous"}};
    const Settings balance = {{"TIMESCALER", "3600"}, {"MWC(P1)", "100"},    {"MWC(P2)", "50"},   {"F_(0)", "10"},     {"F_(1)", "8"},
                              {"Z_(0,P1)", "0.2"},    {"Z_(1,P1)", "0.25"},  {"Z_(0,P2)", "0.1"}, {"Z_(1,P2)", "0.3"}, {"ZMOMC_(0)", "4"},
                              {"ZMOMC_(1)", "5"},     {"FL_(0)", "6"},       {"FL_(1)", "5"},     {"X_(0,P2)", "0.4"}, {"X_(1,P2)", "0.5"},
                              {"SFLOWC_(0,S2)", "2"}, {"SFLOWC_(1,S2)", "3"}};
    // The rate 2 of MZMOM_(1) and 1.5 of MSEG_(1,S2), per hour with TIMESCALER 3600.
    auto rates = [](kt::Built& b) {
        b.As<EQL_PIPE_INT2>().MZMOM_(1).DERIVATIVE().SetCurrentValue(2.0);
        b.As<EQL_PIPE_INT2>().MSEG_(1, "S2").DERIVATIVE().SetCurrentValue(1.5);
    };
    const double parachor = (100 * 1 + 200 * 3) / 4.0;
    const struct {
        Settings values;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{{"ZMOMC_(0)", "3"}, {"IN_F_ZMOMC", "2"}}, "EQL_Eqn365", 0, 1},
        {{{"SFLOWC_(0,S2)", "3"}, {"IN_F_SFLOWC(S2)", "1"}}, "EQL_Eqn366", 1, 2},
        {With(homogeneous, balance), "EQL_Eqn371", 0, 2.0 / 100 + ((8 + eps) * 0.25 * 5 - (10 + eps) * 0.2 * 4)},
        {With(homogeneous, balance), "EQL_Eqn371", 1, 2.0 / 50 + ((8 + eps) * 0.3 * 5 - (10 + eps) * 0.1 * 4)},
        // (S2, P2) at point 1: the fourth of s outer, c inner.
        {balance, "EQL_Eqn376", 3, 1.5 / 50 + ((5 + eps) * 0.5 * 3 - (6 + eps) * 0.4 * 2)},
        {{{"MZMOM_(1)", "9"}, {"ZMOMC_(1)", "2"}, {"MC_(1,P2)", "3"}, {"MWC(P2)", "50"}}, "EQL_Eqn377", 1, 9 - 2 * (0.001 + 150)},
        {{{"MSEG_(2,S1)", "9"}, {"SFLOWC_(2,S1)", "2"}, {"MC_(2,P1)", "3"}, {"MWC(P1)", "50"}}, "EQL_Eqn379", 4, 9 - 2 * (0.001 + 150)},
        {{{"PFLASH2_(1).ZMOM", "3"}, {"ZMOMC_(1)", "2"}}, "EQL_Eqn387", 1, 1},
        {{{"PFLASH2_(1).SFLOW(S2)", "3"}, {"SFLOWC_(1,S2)", "2"}}, "EQL_Eqn388", 3, 1},
        {{{"X_P_(A)", "0.25"}}, "EQL_Eqn396", 0, 0.25},
        {{{"X_P_(P2)", "0.25"}}, "EQL_Eqn397", 1, -0.75},
        {{{"PROPUSER_LIQVISC", "No"}, {"VISL_(1)", "0.5"}}, "EQL_Eqn409", 1, 0.2},
        {{{"X_NP_(0,A)", "0.3"}, {"X_(0,A)", "0.5"}}, "EQL_Eqn412", 0, -0.2},
        {{{"X_NP_(0,P2)", "0.1"}}, "EQL_Eqn413", 1, 0.1},
        {{{"PS(S1)", "100"},
          {"PS(S2)", "200"},
          {"SFLOWC_(0,S1)", "1"},
          {"SFLOWC_(0,S2)", "3"},
          {"RHOPOL_(0)", "0.01"},
          {"MWC(P2)", "100"},
          {"ZMOMC_(0)", "0.5"},
          {"SIGMA_P_(0)", "1e-7"}},
         "EQL_Eqn414",
         1,
         1e-7 - 0.001 * std::pow(0.001 * (parachor * 0.01 * (100 * 0.5)), 4)},
        {{{"WP(0)", "0.5"}, {"X_(0,P1)", "0.2"}, {"MWC(P1)", "100"}, {"MWL_(0)", "50"}}, "EQL_Eqn415", 0, 0.5 - 0.4},
        {{{"SIGMA1_(0)", "0.03"}, {"WP(0)", "0.25"}, {"SIGMA_P_(0)", "0.04"}, {"SIGMA_NP_(0)", "0.02"}},
         "EQL_Eqn416",
         0,
         0.03 - (0.01 + 0.75 * 0.02)},
        {{{"VALIDPHASES", "Liquid-Only"}, {"WP(0)", "0.5"}, {"Z_(0,P1)", "0.2"}, {"MWC(P1)", "100"}, {"MW_(0)", "50"}},
         "EQL_Eqn404",
         0,
         0.5 - 0.4},
        {{{"ZMOMC_(3)", "3"}, {"ZMOMC_(4)", "2"}}, "EQL_Eqn417", 0, 1},
        {{{"OUT_P_SFLOWC(S2)", "3"}, {"SFLOWC_(4,S2)", "2"}}, "EQL_Eqn422", 1, 1},
    };
    for (const auto& c : cases) {
        auto b = PolymerPipe(c.values);
        rates(*b);
        EXPECT_NEAR(Residual(*b, c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name << " " << c.nth;
    }
}

// Re mu 0.001 / 0.99989 = rho v D with mu in cP: at rho 1000 kg/m3, v 2 m/s, D 0.1 m and mu 1 cP the
// textbook rho v D / mu is 2e5; the equation holds at 0.99989 of it, 0.011 % low.
TEST(PipeInt2OutletEquations, ReynoldsNumberAgainstTheTextbookForm) {
    const double textbook = 1000 * 2 * 0.1 / 0.001;
    auto b =
        Pipe({{"RHOM_(2)", "1000"}, {"VEL_(2)", "2"}, {"DIAM_(2)", "0.1"}, {"VISMX_(2)", "1"}, {"REYNO_(2)", std::to_string(textbook)}});
    // The residual is linear in Re with slope 0.001 / 0.99989 mu: the root lies that far below.
    const double slope = 0.001 / 0.99989;
    const double root = textbook - Residual(*b, "EQL_Eqn339", 2) / slope;
    EXPECT_NEAR(root / textbook - 1, -1.1e-4, 1e-7);
    EXPECT_NEAR(Residual(*b, "EQL_Eqn339", 2), slope * textbook - 200, 1e-9);
}

}  // namespace pipe_int2_outlet_equations_test
