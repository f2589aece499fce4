// The distributed pipe, second version: its equations of groups 1 to 31 (geometry, inlet links,
// balances, momentum, friction, element drops, totals, sonic limits, phase velocities): how many each
// group holds per option, the incidence of two of them as counted, and residuals at hand-computed
// points, with the stand-in pipe-flow and sonic routines against textbook laws.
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

namespace pipe_int2_equations_test {

using kt::Names;
using kt::Settings;
using namespace kt::pipe_int2;

// With NC = 3: each group's equations per option, at 2 and at 10 intervals; counting and emission
// agree in every row.
TEST(PipeInt2Equations, GroupsHoldTheirEquationsPerOption) {
    constexpr int nc = 3;
    const struct {
        const char* label;
        Settings values;
        int group;
        int (*expected)(int npts);
    } cases[] = {
        {"diameters", {}, 3, [](int n) { return n + 1; }},
        {"areas and volumes", {}, 6, [](int n) { return 2 * (n - 1); }},
        {"inlet, forward", {}, 9, [](int) { return nc + 3; }},
        {"inlet, forward, stage 1", {{"INITIALIZE", "Stage1"}}, 9, [](int) { return nc + 2; }},
        {"inlet, reverse", kReverse, 9, [](int) { return 2 * nc + 5; }},
        {"staged start, stage 1", {{"INITIALIZE", "Stage1"}}, 11, [](int n) { return 1 + (n - 1) * (nc + 3); }},
        {"staged start, stage 2", {{"INITIALIZE", "Stage2"}}, 11, [](int n) { return 1 + (n - 1) * (nc + 1); }},
        {"balances, No", {}, 12, [](int n) { return (n - 1) * nc; }},
        {"balances, Stage3, reverse", With(kReverse, {{"INITIALIZE", "Stage3"}}), 12, [](int n) { return (n - 1) * nc; }},
        {"balances, Stage2", {{"INITIALIZE", "Stage2"}}, 12, [](int) { return 0; }},
        {"component holdups", {{"INITIALIZE", "Stage1"}}, 14, [](int n) { return (n - 1) * nc; }},
        {"phase volumes, Vapor-Liquid", kReverse, 15, [](int n) { return (n - 1) * 6; }},
        {"phase volumes, three phases", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 15, [](int n) { return (n - 1) * 10; }},
        {"wall", {{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, 18, [](int n) { return 2 * (n + 1); }},
        {"no wall", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, 18, [](int n) { return n + 1; }},
        {"routine, separated", {}, 25, [](int n) { return 3 * (n + 1); }},
        {"routine, homogeneous", {{"MOMCALC", "Homogeneous"}}, 25, [](int n) { return 2 * (n + 1); }},
        {"drops, forward", {}, 26, [](int n) { return 2 * n + 1 + (n - 1); }},
        {"drops, reverse", kReverse, 26, [](int n) { return 2 * (n + 1) + 2 + (n - 1); }},
        {"sonic, forward", {}, 29, [](int) { return 4; }},
        {"sonic, reverse", kReverse, 29, [](int) { return 6; }},
        {"velocities, separated", {}, 31, [](int n) { return 7 * (n + 1); }},
    };
    for (int npts : {2, 10})
        for (const auto& c : cases) {
            auto b = Pipe(c.values, npts);
            auto groups = PerGroup(*b);
            EXPECT_EQ(groups[c.group], c.expected(npts)) << c.label << ", NPTS " << npts;
            EXPECT_EQ(b->Conformance(), std::vector<std::string>{}) << c.label;
        }
}

// The counted incidence of an equation, as paths below the pipe (a stand-in's as its own name, the
// loop index as "#i").
std::vector<Names> Incidences(kt::Built& b, const std::string& name) {
    std::vector<Names> out;
    const eqx::EquationSet set = b.Equations();
    std::vector<const eqx::CountedItem*> counted;
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation) counted.push_back(&item);
    // A procedure call is counted once for all its outputs; a THEN and its ELSE each once.
    size_t k = 0;
    for (const auto& e : set.Equations()) {
        const std::string element = e.name.substr(e.name.find('[') + 1);
        const bool laterOutput = e.IsProcedure() && element != "1]" && element != "1_1]";
        const eqx::CountedItem& item = *counted[laterOutput ? k - 1 : k++];
        if (e.name != name) continue;
        Names row;
        for (const auto& nz : item.nonZeros) {
            if (nz.kind == eqx::CountEvent::NonZeroIter) row.push_back("#" + std::to_string(nz.value));
            if (nz.kind != eqx::CountEvent::NonZero) continue;
            std::string path = nz.var->Path();
            if (path.rfind(b.prefix, 0) == 0) path.erase(0, b.prefix.size());
            row.push_back(path);
        }
        out.push_back(row);
    }
    return out;
}

// "EQL_Eqn4" names the point's diameter, the inlet one, the loop index, the outlet one, the inlet
// one again and NPTS; "EQL_Eqn45" the point's flow, the previous point's, the volume and the cell
// volume twice.
TEST(PipeInt2Equations, IncidenceFollowsTheResidualsOperands) {
    auto b = Pipe(With(kReverse, {{"VALIDPHASES", "Liquid-Only"}}), 3);
    const auto diameters = Incidences(*b, "EQL_Eqn4");
    ASSERT_EQ(diameters.size(), 4u);
    EXPECT_EQ(diameters[2], (Names{"DIAM_(2)", "DIAM", "#2", "DIAM_OUT", "DIAM", "NPTS"}));
    const auto outflows = Incidences(*b, "EQL_Eqn45");
    ASSERT_EQ(outflows.size(), 2u);
    EXPECT_EQ(outflows[1], (Names{"F_(2)", "F_(1)", "V_(2)", "DV_(2)", "DV_(2)"}));
}

// Component A at point 1 of four intervals: its holdup rising by 2 per hour; forward it gains what
// point 0 sends and loses what it sends on, reversed one point towards the outlet.
TEST(PipeInt2Equations, ComponentBalancesForwardAndReverse) {
    auto b = Pipe(With(kReverse, {{"MOMCALC", "Homogeneous"},
                                  {"F_(0)", "10"},
                                  {"Z_(0,A)", "0.5"},
                                  {"F_(1)", "8"},
                                  {"Z_(1,A)", "0.25"},
                                  {"F_(2)", "6"},
                                  {"Z_(2,A)", "0.2"}}));
    b->As<EQL_PIPE_INT2>().MC_(1, "A").DERIVATIVE().SetCurrentValue(2.0);
    EXPECT_NEAR(Residual(*b, "Comp_bal_hom_fwd"), 2 + (8 * 0.25 - 10 * 0.5), 1e-12);
    EXPECT_NEAR(Residual(*b, "Comp_bal_hom_rev"), 2 + (6 * 0.2 - 8 * 0.25), 1e-12);
}

// The wall of point 1 (of four intervals) stores its share of the equipment's heat, gains from the
// ambient (25 C there, between 20 and 40) and gives to the fluid through UWALL.
TEST(PipeInt2Equations, WallEnergyBalance) {
    auto b = Pipe({{"EQHEATCAP", "Yes"},
                   {"HTOPT", "Thermal"},
                   {"HTSPEC", "Yes"},
                   {"EQUIPMASS", "300"},
                   {"EQUIPCP", "2"},
                   {"UWALL", "1.5"},
                   {"UENV", "0.5"},
                   {"DIAM_(1)", "0.2"},
                   {"DX", "10"},
                   {"TWALL_(1)", "80"},
                   {"T_(1)", "60"},
                   {"QENV_(1)", "0.3"},
                   {"TAMB_IN", "20"},
                   {"TAMB_OUT", "40"}});
    b->As<EQL_PIPE_INT2>().TWALL_(1).DERIVATIVE().SetCurrentValue(0.5);
    const double area = 3.141593 * 0.2 * 10;
    EXPECT_NEAR(Residual(*b, "EQL_Eqn85", 1), 0.5 * 100 * 2 / 1e6 + (0.0036 * 1.5 * area * (80 - 60) - 0.3), 1e-12);
    EXPECT_NEAR(Residual(*b, "EQL_Eqn86", 1), 0.3 - 0.0036 * 0.5 * area * (25 - 80), 1e-12);
}

// The homogeneous momentum balance of point 1 without reverse flow: momentum flow in less out, the
// pressure force, the weight along a 0.1 rad slope and the friction, per 1000; dynamic against the
// momentum's rate, steady against zero.
TEST(PipeInt2Equations, DynamicAndSteadyMomentumBalances) {
    const Settings point = {{"MOMCALC", "Homogeneous"}, {"F_(0)", "100"},    {"F_(1)", "100"},   {"MW_(0)", "20"},
                            {"MW_(1)", "20"},           {"VEL_(0)", "2"},    {"VEL_(1)", "2.5"}, {"AREA_(1)", "0.03"},
                            {"P_DROP_(1)", "0.05"},     {"RHOM_(1)", "800"}, {"DX", "10"},       {"ANGLE", "0.1"},
                            {"DP_FR_(1)", "0.02"}};
    const double eps = 1e-5;
    const double sum = 0.001 * (((100 + eps) * 20 * 2 - (100 + eps) * 20 * 2.5) / 3600 +
                                0.03 * (1e5 * 0.05 - 800 * 9.80665 * (10 * std::sin(0.1)) - 1e5 * 0.02));
    auto dynamic = Pipe(With(point, {{"MOMTYPE", "Dynamic"}}));
    dynamic->As<EQL_PIPE_INT2>().MOM_(1).DERIVATIVE().SetCurrentValue(0.2);
    EXPECT_NEAR(Residual(*dynamic, "Mom_bal_hom_dyn"), 0.2 / 3600 - sum, 1e-12);
    auto steady = Pipe(point);
    EXPECT_NEAR(Residual(*steady, "Mom_bal_hom_ss"), -sum, 1e-12);
}

// The friction increment follows the velocity's sign; the elevation increment is rho g dx sin(theta)
// in bar.
TEST(PipeInt2Equations, FrictionAndElevationIncrements) {
    const double elevation = 800 * 9.80665 * 10 * std::sin(0.1) / 1e5;
    auto b = Pipe({{"DP_FR_(0)", "0.3"},
                   {"DP_CONST_(0)", "0.01"},
                   {"VEL_(0)", "-3"},
                   {"RHOM_(0)", "800"},
                   {"DX", "10"},
                   {"ANGLE", "0.1"},
                   {"DP_ELV_(0)", std::to_string(elevation)}});
    EXPECT_NEAR(Residual(*b, "EQL_Eqn136"), 0.3 - 0.01 * -3 * (3 + 1e-5), 1e-12);
    EXPECT_NEAR(Residual(*b, "EQL_Eqn137"), 0.0, 1e-6);
}

// The outlet pressure is the port's while the outlet runs at or below 0.99 of its sonic velocity; at
// the sonic velocity it stands P_MAX above.
TEST(PipeInt2Equations, OutletPressureNearTheSonicVelocity) {
    for (const char* fraction : {"0.5", "0.99"}) {
        auto below = Pipe({{"VELFRACOUT", fraction}, {"P_(4)", "3"}, {"OUT_P_P", "2"}});
        EXPECT_NEAR(Residual(*below, "EQL_Eqn170"), 3 - 2, 1e-12) << fraction;
    }
    auto sonic = Pipe({{"VELFRACOUT", "1"}, {"P_(4)", "502"}, {"OUT_P_P", "2"}});
    EXPECT_NEAR(Residual(*sonic, "EQL_Eqn170"), 0.0, 1e-9);
}

// One equation of each block at a point computed by hand: four intervals, three components,
// separated phases flowing forward unless a row says otherwise.
TEST(PipeInt2Equations, ResidualsOfEachBlockAtAPointComputedByHand) {
    const double eps = 1e-5, pi = 3.141593, scale = 0.01 * 1e5 * 3600;
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}};
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
    const Settings stage1 = {{"INITIALIZE", "Stage1"}};
    const Settings stage2 = {{"INITIALIZE", "Stage2"}};
    const struct {
        Settings values;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // Geometry, the total drop, the inlet links and the inlet end's drop.
        {{{"DX", "3"}, {"L", "100"}}, "EQL_Eqn1", 0, 3 - 25},
        {{{"FITCALC", "Yes"}, {"DXL", "2"}, {"L_EQV", "40"}}, "EQL_Eqn3", 0, 2 - 10},
        {{{"DIAM_(2)", "0.5"}, {"DIAM", "0.2"}, {"DIAM_OUT", "0.4"}}, "EQL_Eqn4", 2, 0.5 - (0.2 + 2 * 0.2 / 4)},
        {{{"AREA_(1)", "0.1"}, {"DIAM", "0.2"}, {"DIAM_OUT", "0.4"}}, "EQL_Eqn7", 0, 0.1 - 0.25 * (pi * std::pow(0.2 + 0.2 / 3, 2))},
        {{{"DV_(1)", "1"}, {"AREA_(1)", "0.1"}, {"L", "100"}}, "EQL_Eqn8", 0, 1 - 0.1 * 100 / 3},
        {{{"DPTOT", "1"}, {"DPIN", "0.2"}, {"OUT_P_P", "3"}, {"IN_F_P", "5"}}, "EQL_Eqn10", 0, 1 + (0.2 + (3 - 5))},
        {With(kReverse, {{"F_MAX", "5"}, {"F_(0)", "3"}, {"F_(4)", "4"}}), "EQL_Eqn9", 0, 5 - 4},
        {With(kReverse,
              {{"IN_F_ZREV(A)", "0.3"}, {"FV_(0)", "-2"}, {"Y_(0,A)", "0.5"}, {"FL_(0)", "-1"}, {"X_(0,A)", "0.2"}, {"F_(0)", "-3"}}),
         "EQL_Eqn14", 0, 0.3 - (2 * 0.5 + 1 * 0.2) / std::fabs(-3 + eps)},
        {With(kReverse, {{"H_(1)", "2"}, {"H_(0)", "1"}, {"Q_(0)", "0.5"}, {"F_(0)", "-2"}}), "EQL_Eqn21", 0, (2 - 1) - 0.5 / (-2 - eps)},
        {{{"H_(0)", "1"}, {"IN_F_H", "0.5"}}, "EQL_Eqn25", 0, 0.5},
        {{{"F_(0)", "3600"},
          {"MW_(0)", "20"},
          {"MW_(1)", "20"},
          {"VEL_(0)", "2"},
          {"VEL_(1)", "3"},
          {"AREA_(0)", "0.01"},
          {"P_DROP_(0)", "0.5"},
          {"DP_ELV_(0)", "0.1"},
          {"DP_FR_(0)", "0.2"}},
         "EQL_Eqn26",
         0,
         -(0.001 * ((3600 + eps) * (40 - 60) / scale + 0.5 - 0.1 - 0.2))},
        {{{"P_DROP_(0)", "0.5"}, {"P_(1)", "4"}, {"P_(0)", "5"}}, "EQL_Eqn27", 0, 0.5 + (4 - 5)},
        {With(stage1, {{"P_(1)", "5"}, {"IN_F_P", "6"}}), "EQL_Eqn29", 0, -1},
        {With(stage1, {{"F_(1)", "2"}, {"IN_F_F", "3"}}), "EQL_Eqn32", 0, -1},
        // Holdups and phase volumes.
        {With(vapour, {{"Z_(1,A)", "0.2"}, {"Z_(1,B)", "0.3"}, {"Z_(1,C)", "0.4"}}), "EQL_Eqn39", 0, -1.0 + 0.9},
        {{{"M_(1)", "10"}, {"MC_(1,A)", "2"}, {"MC_(1,B)", "3"}, {"MC_(1,C)", "4"}}, "EQL_Eqn40", 0, 10 - 9},
        {{{"MC_(1,A)", "2"}, {"M_(1)", "10"}, {"Z_(1,A)", "0.3"}}, "EQL_Eqn41", 0, 2 - 3},
        {With(vapour, {{"M_(1)", "5"}, {"RHOV_(1)", "2"}, {"V_(1)", "2"}}), "EQL_Eqn42", 0, 5 - 4},
        {With(liquid, {{"F_(1)", "5"}, {"F_(0)", "4"}, {"V_(1)", "1.01"}, {"DV_(1)", "1"}}), "EQL_Eqn47", 0, 5 - 4 * (1.0 + 1000 * 0.01)},
        {{{"ML_(1)", "5"}, {"RHOL_(1)", "10"}, {"VL_(1)", "0.4"}}, "EQL_Eqn56", 0, 5 - 4},
        {{{"LF_(1)", "1"}, {"P_(1)", "5"}, {"P_(2)", "4"}, {"V_(1)", "1.1"}, {"DV_(1)", "1"}}, "EQL_Eqn63", 0, 5 - 4 * (1.0 + 100 * 0.1)},
        // Energy.
        {With(stage2, {{"H_(0)", "1"}, {"H_(1)", "2"}, {"Q_(1)", "1"}, {"F_(1)", "2"}}), "EQL_Eqn81", 0, -(1 - 2 + 1 / (2 + eps))},
        {{{"E_(1)", "10"}, {"P_(1)", "5"}, {"V_(1)", "2"}, {"M_(1)", "3"}, {"H_(1)", "4"}}, "EQL_Eqn82", 0, 10 + (1e-4 * 5 * 2 - 12)},
        {{{"EQHEATCAP", "Yes"},
          {"E_(1)", "10"},
          {"P_(1)", "5"},
          {"V_(1)", "2"},
          {"M_(1)", "3"},
          {"H_(1)", "4"},
          {"EQUIPMASS", "300"},
          {"EQUIPCP", "2"},
          {"T_(1)", "50"}},
         "EQL_Eqn84",
         0,
         10 - (12 - 1e-4 * 5 * 2 + 300 / 3.0 * 2 * 50 / 1e6)},
        {{{"QR_(1)", "2"}}, "EQL_Eqn88", 1, 2},
        {{{"HTOPT", "Thermal"},
          {"HTSPEC", "Yes"},
          {"HFLUX", "Yes"},
          {"QR_(1)", "1"},
          {"U", "2"},
          {"DIAM_(1)", "0.2"},
          {"DX", "10"},
          {"TAMB_IN", "20"},
          {"TAMB_OUT", "40"},
          {"T_(1)", "60"},
          {"QAD", "5"}},
         "EQL_Eqn89",
         1,
         1 - (0.0036 * 2 * (pi * 0.2 * (10 * (25 - 60.0))) + 0.0036 * 5 / 1000 * 10)},
        // Point drops, momentum holdups, mass flows, roughness, the coefficient's copy.
        {{{"P_DROP_(1)", "0.2"}, {"P_(2)", "4"}, {"P_(1)", "5"}}, "EQL_Eqn111", 0, 0.2 + (4 - 5)},
        {With(vapour, {{"MOM_(1)", "1"}, {"M_(1)", "2"}, {"MW_(1)", "3"}, {"VEL_(1)", "4"}}), "EQL_Eqn112", 0, 1 - 0.024},
        {{{"MOM_(1)", "1"}, {"ML_(1)", "2"}, {"MWL_(1)", "3"}, {"VELL_(1)", "4"}, {"MV_(1)", "5"}, {"MWV_(1)", "6"}, {"VELV_(1)", "7"}},
         "EQL_Eqn113",
         0,
         1 - 0.001 * (24 + 210)},
        {With(vapour, {{"FM_(0)", "10"}, {"F_(0)", "2"}, {"MW_(0)", "3"}}), "EQL_Eqn114", 0, 4},
        {With(liquid, {{"LAMBDA(0)", "0.5"}}), "EQL_Eqn116", 0, -0.5},
        {{{"FM_(0)", "100"}, {"FL_(0)", "2"}, {"MWL_(0)", "20"}, {"FV_(0)", "3"}, {"MWV_(0)", "10"}}, "EQL_Eqn118", 0, 30},
        {{{"LAMBDA(0)", "0.5"}, {"FL_(0)", "2"}, {"RHOL_(0)", "10"}, {"FV_(0)", "-3"}, {"RHOV_(0)", "1"}},
         "EQL_Eqn119",
         0,
         0.5 - 0.2 / (0.2 + 3 + eps)},
        {{{"RELRUF_(0)", "0.001"}, {"RUFF", "0.0002"}, {"DIAM_(0)", "0.1"}}, "EQL_Eqn120", 0, 0.001 - 0.002},
        {{{"DP_CONST_TORN_(0)", "1"}, {"DP_CONST_(0)", "3"}}, "EQL_Eqn123[1]", 0, 1 - 3},
        // Acceleration increments: the inlet's, the outlet's with reverse flow, an interior point's.
        {{{"DP_ACC_(0)", "0.1"},
          {"F_(0)", "3600"},
          {"MW_(0)", "20"},
          {"VEL_(0)", "2"},
          {"MW_(1)", "20"},
          {"VEL_(1)", "3"},
          {"AREA_(0)", "0.01"}},
         "EQL_Eqn142",
         0,
         0.1 + (3600 + eps) * (40 - 60) / scale},
        {With(kReverse, {{"DP_ACC_(4)", "0.1"},
                         {"F_(4)", "1"},
                         {"MW_(4)", "2"},
                         {"VEL_(4)", "3"},
                         {"F_(3)", "4"},
                         {"MW_(3)", "5"},
                         {"VEL_(3)", "6"},
                         {"AREA_(4)", "0.01"}}),
         "EQL_Eqn139", 0, 0.1 - (6 - 120) / scale},
        {{{"DP_ACC_(1)", "0.1"},
          {"FV_(1)", "1"},
          {"MWV_(1)", "2"},
          {"VELV_(1)", "3"},
          {"FL_(0)", "4"},
          {"MWL_(0)", "5"},
          {"VELL_(0)", "6"},
          {"FL_(1)", "7"},
          {"MWL_(1)", "8"},
          {"VELL_(1)", "9"},
          {"FV_(0)", "10"},
          {"MWV_(0)", "11"},
          {"VELV_(0)", "12"},
          {"AREA_(1)", "0.01"}},
         "EQL_Eqn143",
         0,
         0.1 - (6 - (120 - 504 + 1320)) / scale},
        // Totals over points 0..NPTS-1, erosion, the sonic limits and boundary pressures.
        {{{"DPFRC", "2"}, {"DP_FR_(0)", "0.1"}, {"DP_FR_(1)", "0.2"}, {"DP_FR_(2)", "0.3"}, {"DP_FR_(3)", "0.4"}, {"DP_FR_(4)", "5"}},
         "EQL_Eqn157",
         0,
         2 - 1.0},
        {{{"ERO_VEL_(1)", "3"}, {"RHOM_(1)", "4"}, {"CERO_VEL", "5"}}, "EQL_Eqn159", 0, 3 * 2 - 5},
        {With(kReverse, {{"VELFRACIN", "0.2"}, {"VEL_(0)", "-100"}, {"SONIC_VEL_IN", "400"}}), "EQL_Eqn162", 0, 0.2 - 0.25},
        {{{"VELFRACOUT", "0.5"}, {"VEL_(4)", "100"}, {"SONIC_VEL_OUT", "400"}}, "EQL_Eqn169", 0, 0.5 - 0.25},
        {{{"P_(0)", "5"}, {"DPIN", "0.2"}, {"IN_F_P", "6"}}, "EQL_Eqn172", 0, 5 + (0.2 - 6)},
        // Phase fractions and velocities.
        {With(vapour, {{"LFVOL_(0)", "0.1"}}), "EQL_Eqn173", 0, 0.1},
        {{{"LFVOL_(0)", "0.2"}, {"RHOL_(0)", "10"}, {"LF_(0)", "0.5"}, {"RHO_(0)", "2"}}, "EQL_Eqn177", 0, 2 - 1},
        {With(vapour, {{"XDOT_(0)", "0.5"}, {"VF_(0)", "0.8"}, {"MWV_(0)", "20"}, {"MW_(0)", "40"}}), "EQL_Eqn179", 0, 0.5 - 0.4},
        {With(vapour, {{"F_(0)", "3600"}, {"VEL_(0)", "2"}, {"AREA_(0)", "0.1"}, {"RHO_(0)", "3"}}), "EQL_Eqn180", 0, 1 - 0.6},
        {{{"XDOT_(0)", "0.5"}, {"FV_(0)", "-2"}, {"MWV_(0)", "10"}, {"FM_(0)", "-50"}}, "EQL_Eqn185", 0, 0.5 - 20 / (50 + eps)},
        {{{"VEL_(0)", "3"}, {"VELL_(0)", "2"}, {"LFVOL_(0)", "0.25"}, {"VELV_(0)", "4"}}, "EQL_Eqn187", 0, 3 - (0.5 + 3)},
        {{{"FL_(0)", "10"}, {"VELL_(0)", "2"}, {"AREA_(0)", "0.01"}, {"RHOL_(0)", "10"}, {"LFVOL_(0)", "0.25"}},
         "EQL_Eqn190",
         0,
         10 - 3600 * 2 * (0.01 * 10 * 0.25)},
        {{{"SLIP_(0)", "2"}, {"ML_FAC1_(0)", "0.3"}, {"LFVOL_(0)", "0.25"}}, "EQL_Eqn193", 0, 2 - (1 + 10000 * (0.3 - 0.25))},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.values);
        EXPECT_NEAR(Residual(*b, c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// The stand-in pipe-flow routine for one liquid: the holdup is lambda, and K v |v| is Darcy-Weisbach's
// drop, 4 f (L/D) rho v^2 / 2, with Colebrook's Fanning f 0.00463 at Re 1e5 and e/D 1e-4 (Churchill's
// form lies within 0.5 %) and 16/Re in laminar flow.
TEST(PipeInt2Equations, PipeFlowRoutineAgainstDarcyWeisbach) {
    const Settings liquid = {{"LAMBDA(0)", "1"},   {"RHOML_(0)", "1000"}, {"RHOMV_(0)", "1"}, {"VISL_(0)", "1"},
                             {"VISG_(0)", "0.01"}, {"DIAM_(0)", "0.1"},   {"DXL", "10"},      {"RELRUF_(0)", "1e-4"},
                             {"ML_FAC1_(0)", "0"}, {"DP_CONST_(0)", "0"}};
    auto drop = [](double f, double v) { return 4 * f * (10 / 0.1) * 1000 * v * v / 2 / 1e5; };
    auto turbulent = Pipe(With(liquid, {{"VEL_(0)", "1"}}));
    EXPECT_NEAR(-Residual(*turbulent, "EQL_Eqn122[1]"), 1.0, 1e-12);
    EXPECT_NEAR(-Residual(*turbulent, "EQL_Eqn122[2]") * 1 * 1, drop(0.00463, 1), 0.005 * drop(0.00463, 1));
    auto laminar = Pipe(With(liquid, {{"VEL_(0)", "0.01"}}));
    EXPECT_NEAR(-Residual(*laminar, "EQL_Eqn122[2]") * 0.01 * 0.01, drop(16 / 1000.0, 0.01), 0.01 * drop(16 / 1000.0, 0.01));
}

// The stand-in sonic velocity of an ideal gas (one component: gamma 1.4) at 100 C is sqrt(gamma R T / M).
TEST(PipeInt2Equations, SonicVelocityOfAnIdealGas) {
    auto b = Pipe({{"Z_(4,A)", "1"}, {"Z_(4,B)", "0"}, {"Z_(4,C)", "0"}, {"H_(4)", "0.0075"}, {"MW_(4)", "28.97"}, {"SONIC_VEL_OUT", "0"}});
    EXPECT_NEAR(-Residual(*b, "EQL_Eqn168[1]"), std::sqrt(1.4 * 8314.462618 * 373.15 / 28.97), 1e-9);
}

}  // namespace pipe_int2_equations_test
