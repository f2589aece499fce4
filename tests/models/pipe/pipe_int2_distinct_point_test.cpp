// The second distributed pipe's balances, holdups, duties, momentum, drops, totals, boundary and
// phase-flow equations at one point where every operand has its own value: each point its own flows,
// compositions, enthalpies, weights, velocities and drops, each phase its own, the pipe inclined so
// that the weight counts. Four intervals, three components; each row names the options it needs.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2_fixture.h"
#include "models/pipe/two_phase_pipe_point.h"

namespace pipe_int2_distinct_point_test {

using kt::Settings;
using namespace kt::pipe_int2;

// One value per point 0..4.
void Profile(Settings& s, const std::string& name, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) s.emplace_back(name + "(" + std::to_string(i++) + ")", kt::Num(v));
}
void Profile(Settings& s, const std::string& name, const char* c, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) s.emplace_back(name + "(" + std::to_string(i++) + "," + c + ")", kt::Num(v));
}

Settings Distinct() {
    Settings s;
    Profile(s, "F_", {10, 9, 8, 7, 6});
    Profile(s, "FL_", {4, 3.5, 3, 2.5, 2});
    Profile(s, "FV_", {5, 5.2, 5.4, 5.6, 5.8});
    Profile(s, "Z_", "A", {0.2, 0.25, 0.3, 0.35, 0.4});
    Profile(s, "Z_", "B", {0.5, 0.45, 0.4, 0.35, 0.3});
    Profile(s, "Z_", "C", {0.1, 0.15, 0.2, 0.25, 0.27});
    Profile(s, "X_", "A", {0.1, 0.12, 0.14, 0.16, 0.18});
    Profile(s, "Y_", "A", {0.6, 0.62, 0.64, 0.66, 0.68});
    Profile(s, "H_", {-1, -1.1, -1.2, -1.3, -1.4});
    Profile(s, "HL_", {-2, -2.1, -2.2, -2.3, -2.4});
    Profile(s, "HV_", {-0.5, -0.55, -0.6, -0.65, -0.7});
    Profile(s, "Q_", {0.01, 0.02, 0.03, 0.04, 0.05});
    Profile(s, "MW_", {20, 21, 22, 23, 24});
    Profile(s, "MWL_", {30, 31, 32, 33, 34});
    Profile(s, "MWV_", {15, 16, 17, 18, 19});
    Profile(s, "VEL_", {2, 2.5, 3, 3.5, 4});
    Profile(s, "VELL_", {1, 1.2, 1.4, 1.6, 1.8});
    Profile(s, "VELV_", {3, 3.3, 3.6, 3.9, 4.2});
    Profile(s, "AREA_", {0.01, 0.011, 0.012, 0.013, 0.014});
    Profile(s, "P_", {10, 9.5, 9, 8.5, 8});
    Profile(s, "P_DROP_", {0.4, 0.45, 0.5, 0.55, 0.6});
    Profile(s, "DP_FR_", {0.1, 0.12, 0.14, 0.16, 0.18});
    Profile(s, "DP_ELV_", {0.01, 0.02, 0.03, 0.04, 0.05});
    Profile(s, "DP_ACC_", {0.001, 0.002, 0.003, 0.004, 0.005});
    Profile(s, "RHOM_", {50, 51, 52, 53, 54});
    Profile(s, "DP_CONST_", {0.002, 0.0021, 0.0022, 0.0023, 0.0024});
    Profile(s, "DIAM_", {0.1, 0.12, 0.14, 0.16, 0.18});
    Profile(s, "T_", {59, 60, 61, 62, 63});
    const Settings rest = {
        {"LF_(0)", "0.37"},    {"LF_(1)", "0.38"},    {"VF_(0)", "0.6"},     {"VF_(1)", "0.61"},    {"RHO_(0)", "2.5"},
        {"RHOL_(0)", "10"},    {"RHOL_(1)", "11"},    {"RHOV_(0)", "0.8"},   {"RHOV_(1)", "0.9"},   {"LFVOL_(0)", "0.3"},
        {"LAMBDA(0)", "0.32"}, {"ML_(1)", "2.1"},     {"ML1_(1)", "0.7"},    {"ML2_(1)", "1.3"},    {"MV_(1)", "3.4"},
        {"VL_(1)", "0.21"},    {"VL1_(1)", "0.11"},   {"VL2_(1)", "0.13"},   {"VV_(1)", "0.5"},     {"V_(1)", "0.77"},
        {"DV_(1)", "0.75"},    {"RHOL1_(1)", "14"},   {"RHOL2_(1)", "42"},   {"LF1_(1)", "0.16"},   {"LF2_(1)", "0.23"},
        {"M_(1)", "5.5"},      {"E_(1)", "0.3"},      {"DX", "25"},          {"DXL", "24"},         {"ANGLE", "0.5"},
        {"DIAM", "0.1"},       {"DIAM_OUT", "0.13"},  {"IN_F_F", "10.5"},    {"IN_F_H", "-0.95"},   {"IN_F_Z(A)", "0.21"},
        {"IN_F_ZREV(A)", "0.33"}, {"IN_F_HREV", "-0.9"}, {"IN_F_TREV", "61.5"}, {"OUT_P_F", "9.7"}, {"FM_(0)", "300"},
        {"FM_(1)", "290"},     {"SLIP_(0)", "1.5"},   {"XDOT_(0)", "0.2"},   {"QR_(1)", "1"},       {"U", "2"},
        {"UWALL", "3"},        {"UENV", "4"},         {"QAD", "5"},          {"TAMB_IN", "20"},     {"TAMB_OUT", "40"},
        {"TWALL_(1)", "70"},   {"QENV_(1)", "0.4"},   {"EQUIPMASS", "300"},  {"EQUIPCP", "2"},      {"DPACC", "0.02"},
        {"DPFRC", "0.6"},      {"DPELV", "0.2"},      {"VELFRACOUT", "0.5"}, {"SONIC_VEL_OUT", "400"}, {"OUT_P_P", "7"},
        {"DPIN", "0.2"},       {"IN_F_P", "11"},      {"VELFRACIN", "0.3"},
    };
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
}

const Settings kHom = {{"MOMCALC", "Homogeneous"}};
const Settings kDyn = {{"MOMTYPE", "Dynamic"}};
const Settings kVapour = {{"VALIDPHASES", "Vapor-Only"}};
const Settings kLiquid = {{"VALIDPHASES", "Liquid-Only"}};
const Settings kFreeWater = {{"VALIDPHASES", "Liquid-FreeWater"}};
const Settings kThree = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};

constexpr double eps = 1e-5, pi = 3.141593, g = 9.80665;
const double incline = 25 * std::sin(0.5);  // DX sin(ANGLE)
// Point 1's forces: its area times (the pressure drop less the weight along the incline and the
// friction), in bar times 1e5.
const double forces1 = 0.011 * (1e5 * 0.45 - 51 * g * incline - 1e5 * 0.12);
// The momentum flows from point 0 to point 1 and from 1 to 2 (kg m/s per hour over 3600): the phases'
// (liquid, then vapour), with EPS on every flow, and the mixture's.
const double phases01 = (4 * 30 * 1 - 3.5 * 31 * 1.2) / 3600 + (5 * 15 * 3 - 5.2 * 16 * 3.3) / 3600;
const double phases01eps = ((4 + eps) * 30 * 1 - (3.5 + eps) * 31 * 1.2) / 3600 + ((5 + eps) * 15 * 3 - (5.2 + eps) * 16 * 3.3) / 3600;
const double phases12 = (3.5 * 31 * 1.2 - 3 * 32 * 1.4) / 3600 + (5.2 * 16 * 3.3 - 5.4 * 17 * 3.6) / 3600;
const double mixture01 = (10 * 20 * 2 - 9 * 21 * 2.5) / 3600;
const double mixture01eps = ((10 + eps) * 20 * 2 - (9 + eps) * 21 * 2.5) / 3600;
const double mixture12 = (9 * 21 * 2.5 - 8 * 22 * 3) / 3600;
// The rates: component A's holdup 0.07, the energy holdup 0.09, the momentum 0.11 (over 3600), at a
// time scale of one hour.
const double momentumRate = 0.11 / 3600;
const double scale0 = 0.01 * 1e5 * 3600, scale1 = 0.011 * 1e5 * 3600, scale4 = 0.014 * 1e5 * 3600;  // AREA UCF3 UCF1

TEST(PipeInt2DistinctPoint, ResidualsComputedByHand) {
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // Geometry and the inlet's links.
        {{}, "EQL_Eqn2", 0, 24 - 25},
        {{}, "EQL_Eqn5", 0, 0.01 - 0.25 * (pi * 0.1 * 0.1)},
        {{}, "EQL_Eqn6", 0, 0.014 - 0.25 * (pi * 0.13 * 0.13)},
        {kReverse, "EQL_Eqn11", 0, 10.5 - 10},
        {With(kReverse, kHom), "EQL_Eqn12", 0, 0.33 - 0.2},
        {With(kReverse, kHom), "EQL_Eqn13", 0, -0.9 - -1},
        {kReverse, "EQL_Eqn15", 0, -0.9 - (5 * -0.5 + 4 * -2) / (10 + eps)},
        {kReverse, "EQL_Eqn16", 0, 61.5 - 59},
        {kReverse, "EQL_Eqn17", 0, 0.2 - 0.21},
        {kReverse, "EQL_Eqn18", 0, -1 - -0.95},
        {kReverse, "EQL_Eqn19", 0, -(0.001 * ((10 * 20 * 2 - 9 * 21 * 2.5) / scale0 + 0.4 - 0.01 - 0.1))},
        {kReverse, "EQL_Eqn20", 0, 0.2 - 0.25},
        {kReverse, "EQL_Eqn22", 0, 300 - 290},
        {{}, "EQL_Eqn24", 0, 0.2 - 0.21},
        // The end flows limited to [0, 1e30]: point 0's 10 as it is, -2 to 0; the outlet point's -3 to 0.
        {{}, "EQL_Eqn23[1]", 0, 10.5 - 10},
        {{{"F_(0)", "-2"}}, "EQL_Eqn23[1]", 0, 10.5 - 0},
        {{{"F_(4)", "-3"}}, "EQL_Eqn347[1]", 0, 9.7 - 0},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn28", 0, 9.7 - 10.5},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn30", 0, -1.1 - -0.95},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn31", 0, 0.25 - 0.21},
        // Component A's balance at point 1: forward from point 0, reversed from point 2.
        {{}, "Com_bal_2p", 0, 0.07 + ((3.5 + eps) * 0.12 - ((5 + eps) * 0.6 - (5.2 + eps) * 0.62 + (4 + eps) * 0.1))},
        {kReverse, "Com_bal_2p_fwd", 0, 0.07 + (3.5 * 0.12 - (5 * 0.6 - 5.2 * 0.62 + 4 * 0.1))},
        {kReverse, "Com_bal_2p_rev", 0, 0.07 + (3 * 0.14 - (5.2 * 0.62 - 5.4 * 0.64 + 3.5 * 0.12))},
        {kHom, "Comp_bal_hom", 0, 0.07 + ((9 + eps) * 0.25 - (10 + eps) * 0.2)},
        {With(kReverse, kHom), "Comp_bal_hom_fwd", 0, 0.07 + (9 * 0.25 - 10 * 0.2)},
        {With(kReverse, kHom), "Comp_bal_hom_rev", 0, 0.07 + (8 * 0.3 - 9 * 0.25)},
        // Point 1's phase holdups and volumes by phase set; the liquid's outflow from its excess volume.
        {kVapour, "EQL_Eqn43", 0, 0.77 - 0.75},
        {kLiquid, "EQL_Eqn44", 0, 5.5 - 11 * 0.77},
        {With(kLiquid, kReverse), "EQL_Eqn45", 0, 9 - 10 * (1 + 1000 * (0.77 - 0.75) / 0.75)},
        {With(kLiquid, kReverse), "EQL_Eqn46", 0, 9 - 8 * (1 + 1000 * (0.77 - 0.75) / 0.75)},
        {kFreeWater, "EQL_Eqn48", 0, 0.7 - 14 * 0.11},
        {kFreeWater, "EQL_Eqn49", 0, 1.3 - 42 * 0.13},
        {kFreeWater, "EQL_Eqn50", 0, 0.7 - 0.16 * 5.5},
        {kFreeWater, "EQL_Eqn51", 0, 1.3 - 0.23 * 5.5},
        {With(kFreeWater, kReverse), "EQL_Eqn52", 0, 9 - 10 * (1 + 1000 * (0.77 - 0.75) / 0.75)},
        {With(kFreeWater, kReverse), "EQL_Eqn53", 0, 9 - 8 * (1 + 1000 * (0.77 - 0.75) / 0.75)},
        {kFreeWater, "EQL_Eqn54", 0, 9 - 10 * (1 + 1000 * (0.77 - 0.75) / 0.75)},
        {kFreeWater, "EQL_Eqn55", 0, 0.77 - (0.11 + 0.13)},
        {{}, "EQL_Eqn56", 0, 2.1 - 11 * 0.21},
        {{}, "EQL_Eqn57", 0, 3.4 - 0.9 * 0.5},
        {{}, "EQL_Eqn58", 0, 2.1 - 0.38 * 5.5},
        {{}, "EQL_Eqn59", 0, 3.4 - 0.61 * 5.5},
        {{}, "EQL_Eqn60", 0, 0.77 - 0.75},
        {kReverse, "EQL_Eqn61", 0, 9.5 - 9 * (1 + 100 * (0.77 - 0.75) / 0.75)},
        {kReverse, "EQL_Eqn62", 0, 9.5 - 10 * (1 + 100 * (0.77 - 0.75) / 0.75)},
        {{}, "EQL_Eqn64", 0, 0.77 - (0.21 + 0.5)},
        {kThree, "EQL_Eqn65", 0, 2.1 - 11 * 0.21},
        {kThree, "EQL_Eqn66", 0, 0.7 - 14 * 0.11},
        {kThree, "EQL_Eqn67", 0, 1.3 - 42 * 0.13},
        {kThree, "EQL_Eqn68", 0, 3.4 - 0.9 * 0.5},
        {kThree, "EQL_Eqn69", 0, 2.1 - 0.38 * 5.5},
        {kThree, "EQL_Eqn70", 0, 0.7 - 0.16 * 5.5},
        {kThree, "EQL_Eqn71", 0, 1.3 - 0.23 * 5.5},
        {kThree, "EQL_Eqn72", 0, 3.4 - 0.61 * 5.5},
        {kThree, "EQL_Eqn73", 0, 0.77 - 0.75},
        {kThree, "EQL_Eqn74", 0, 0.77 - (0.21 + 0.5)},
        // Point 1's energy balance: vapour and liquid or the mixture, forward and reversed.
        {{}, "Energy_bal_2p", 0, 0.09 - ((5 + eps) * -0.5 - (5.2 + eps) * -0.55 + (4 + eps) * -2 - (3.5 + eps) * -2.1 + 0.02)},
        {kReverse, "Energy_bal_2p_fwd", 0, 0.09 - (5 * -0.5 - 5.2 * -0.55 + 4 * -2 - 3.5 * -2.1 + 0.02)},
        {kReverse, "Energy_bal_2p_rev", 0, 0.09 - (5.2 * -0.55 - 5.4 * -0.6 + 3.5 * -2.1 - 3 * -2.2 + 0.02)},
        {kHom, "Energy_bal_hom", 0, 0.09 - ((10 + eps) * -1 - (9 + eps) * -1.1 + 0.02)},
        {With(kReverse, kHom), "Energy_bal_hom_fwd", 0, 0.09 - (10 * -1 - 9 * -1.1 + 0.02)},
        {With(kReverse, kHom), "Energy_bal_hom_rev", 0, 0.09 - (9 * -1.1 - 8 * -1.2 + 0.02)},
        // The energy holdup with the equipment's heat in the wall; the wall's balances (ambient 25 at
        // point 1 of 4, between 20 and 40); the duties.
        {{{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, "EQL_Eqn83", 0, 0.3 + (1e-4 * 9.5 * 0.77 - 5.5 * -1.1)},
        {{{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}},
         "EQL_Eqn85",
         1,
         0.0036 * 3 * (pi * 0.12 * (25 * (70 - 60))) - 0.4},
        {{{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}},
         "EQL_Eqn86",
         1,
         0.4 - 0.0036 * 4 * (pi * 0.12 * (25 * (25 - 70)))},
        {{}, "EQL_Eqn87", 1, 0.4},
        {{{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}},
         "EQL_Eqn90",
         1,
         1 - (0.0036 * 3 * (pi * 0.12 * (25 * (70 - 60))) + 0.0036 * 5 / 1000 * 25)},
        {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, "EQL_Eqn91", 1, 1 - 0.0036 * 2 * (pi * 0.12 * (25 * (25 - 60)))},
        {{{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}},
         "EQL_Eqn92",
         1,
         1 - 0.0036 * 3 * (pi * 0.12 * (25 * (70 - 60)))},
        {{{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}}, "EQL_Eqn93", 1, 1 - 0.0036 * 5 / 1000 * 25},
        // Point 1's duty 1 within DELTA_T 5 of T_MAX 62.5 at 60: u = 0.5, S = u^2 (3 - 2u) = 0.5.
        {{{"T_MAX", "62.5"}}, "EQL_Eqn94[1]", 1, 0.02 - 1 * 0.5},
        // Point 1's momentum balance: separated or homogeneous, steady or dynamic, forward or reversed,
        // and in the second stage of a staged start.
        {{}, "Mom_bal_sep_ss", 0, -(0.001 * (phases01eps + forces1))},
        {kReverse, "Mom_bal_sep_ss_fwd", 0, -(0.001 * (phases01 + forces1))},
        {kReverse, "Mom_bal_sep_ss_rev", 0, -(0.001 * (phases12 + forces1))},
        {kDyn, "Mom_bal_sep_dyn", 0, momentumRate - 0.001 * (phases01eps + forces1)},
        {With(kDyn, kReverse), "Mom_bal_sep_dyn_fwd", 0, momentumRate - 0.001 * (phases01 + forces1)},
        {With(kDyn, kReverse), "Mom_bal_sep_dyn_rev", 0, momentumRate - 0.001 * (phases12 + forces1)},
        {kHom, "Mom_bal_hom_ss", 0, -(0.001 * (mixture01eps + forces1))},
        {With(kHom, kReverse), "Mom_bal_hom_ss_fwd", 0, -(0.001 * (mixture01 + forces1))},
        {With(kHom, kReverse), "Mom_bal_hom_ss_rev", 0, -(0.001 * (mixture12 + forces1))},
        {With(kHom, kDyn), "Mom_bal_hom_dyn", 0, momentumRate - 0.001 * (mixture01eps + forces1)},
        {With(With(kHom, kDyn), kReverse), "Mom_bal_hom_dyn_fwd", 0, momentumRate - 0.001 * (mixture01 + forces1)},
        {With(With(kHom, kDyn), kReverse), "Mom_bal_hom_dyn_rev", 0, momentumRate - 0.001 * (mixture12 + forces1)},
        {With(kHom, {{"INITIALIZE", "Stage2"}}), "Mom_balance_stage2_1", 0, -(0.001 * (mixture01eps + forces1))},
        {{{"INITIALIZE", "Stage2"}}, "Mom_balance_stage2_2", 0, -(0.001 * (phases01eps + forces1))},
        // Point 1's drop, forward and reversed; the liquid's share of the flow.
        {kReverse, "EQL_Eqn109", 0, 0.45 + (9 - 9.5)},
        {kReverse, "EQL_Eqn110", 0, 0.45 + (9.5 - 10)},
        {kVapour, "EQL_Eqn115", 0, 0.32},
        {kHom, "EQL_Eqn117", 0, 0.32 - 0.37 * 2.5 / 10},
        // Point 0's friction and elevation drops, each form.
        {With(kHom, kReverse), "EQL_Eqn124", 0, 0.1 - 0.002 * 2 * (2 + eps)},
        {With(kHom, kReverse), "EQL_Eqn125", 0, 0.01 - 50 * g * incline / 1e5},
        {kHom, "EQL_Eqn126", 0, 0.1 - 0.002 * 2 * (2 + eps)},
        {kHom, "EQL_Eqn127", 0, 0.01 - 50 * g * incline / 1e5},
        {kReverse, "EQL_Eqn134", 1, 0.12 - 0.0021 * 2.5 * (2.5 + eps)},
        {kReverse, "EQL_Eqn135", 1, 0.02 - 51 * g * incline / 1e5},
        {{}, "EQL_Eqn136", 1, 0.12 - 0.0021 * 2.5 * (2.5 + eps)},
        {{}, "EQL_Eqn137", 1, 0.02 - 51 * g * incline / 1e5},
        // Acceleration drops: the inlet's, the outlet's reversed, point 1's.
        {With(kHom, kReverse), "EQL_Eqn128", 0, 0.001 + (10 + eps) * (20 * 2 - 21 * 2.5) / scale0},
        {With(kHom, kReverse), "EQL_Eqn129", 0, 0.005 - (6 * 24 * 4 - 7 * 23 * 3.5) / scale4},
        {With(kHom, kReverse), "EQL_Eqn130", 0, 0.002 - (9 * 21 * 2.5 - 10 * 20 * 2) / scale1},
        {With(kHom, kReverse), "EQL_Eqn131", 0, 0.002 - (8 * 22 * 3 - 9 * 21 * 2.5) / scale1},
        {kHom, "EQL_Eqn132", 0, 0.001 + (10 + eps) * (20 * 2 - 21 * 2.5) / scale0},
        {kHom, "EQL_Eqn133", 0, 0.002 - (9 * 21 * 2.5 - 10 * 20 * 2) / scale1},
        {kReverse, "EQL_Eqn138", 0, 0.001 + (10 + eps) * (20 * 2 - 21 * 2.5) / scale0},
        {kReverse, "EQL_Eqn140", 0, 0.002 - (5.2 * 16 * 3.3 - (4 * 30 * 1 - 3.5 * 31 * 1.2 + 5 * 15 * 3)) / scale1},
        {kReverse, "EQL_Eqn141", 0, 0.002 - (5.4 * 17 * 3.6 - (3.5 * 31 * 1.2 - 3 * 32 * 1.4 + 5.2 * 16 * 3.3)) / scale1},
        // The totals over the elements that count: 0..3 forward at both ends, 0..4 with the outlet
        // flow reversed, 1..3 and 1..4 with the inlet flow reversed.
        {kReverse, "EQL_Eqn144", 0, 0.02 - (0.001 + 0.002 + 0.003 + 0.004)},
        {kReverse, "EQL_Eqn145", 0, 0.6 - (0.1 + 0.12 + 0.14 + 0.16)},
        {kReverse, "EQL_Eqn146", 0, 0.2 - (0.01 + 0.02 + 0.03 + 0.04)},
        {kReverse, "EQL_Eqn147", 0, 0.02 - (0.001 + 0.002 + 0.003 + 0.004 + 0.005)},
        {kReverse, "EQL_Eqn148", 0, 0.6 - (0.1 + 0.12 + 0.14 + 0.16 + 0.18)},
        {kReverse, "EQL_Eqn149", 0, 0.2 - (0.01 + 0.02 + 0.03 + 0.04 + 0.05)},
        {kReverse, "EQL_Eqn150", 0, 0.02 - (0.002 + 0.003 + 0.004)},
        {kReverse, "EQL_Eqn151", 0, 0.6 - (0.12 + 0.14 + 0.16)},
        {kReverse, "EQL_Eqn152", 0, 0.2 - (0.02 + 0.03 + 0.04)},
        {kReverse, "EQL_Eqn153", 0, 0.02 - (0.002 + 0.003 + 0.004 + 0.005)},
        {kReverse, "EQL_Eqn154", 0, 0.6 - (0.12 + 0.14 + 0.16 + 0.18)},
        {kReverse, "EQL_Eqn155", 0, 0.2 - (0.02 + 0.03 + 0.04 + 0.05)},
        {{}, "EQL_Eqn156", 0, 0.02 - (0.001 + 0.002 + 0.003 + 0.004)},
        {{}, "EQL_Eqn158", 0, 0.2 - (0.01 + 0.02 + 0.03 + 0.04)},
        // The boundaries: the outlet's velocity fraction, the pressures past 0.99 of the sonic
        // velocity (100 times the excess times P_MAX 500), and without the sonic limits.
        {kReverse, "EQL_Eqn163", 0, 0.5 - 4 / 400.0},
        {With(kReverse, {{"VELFRACOUT", "0.995"}}), "EQL_Eqn164", 0, 8 - (7 + 100 * ((0.995 - 0.99) * 500))},
        {With(kReverse, {{"VELFRACIN", "0.992"}}), "EQL_Eqn165", 0, 10 + (0.2 - (11 + 100 * ((0.992 - 0.99) * 500)))},
        {With(kReverse, {{"INITIALIZE", "Stage1"}}), "EQL_Eqn166", 0, 8 - 7},
        {With(kReverse, {{"INITIALIZE", "Stage1"}}), "EQL_Eqn167", 0, 10 + (0.2 - 11)},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn171", 0, 8 - 7},
        // Phase fractions and flows of point 0.
        {kVapour, "EQL_Eqn174", 0, -1 + 0.6},
        {kLiquid, "EQL_Eqn175", 0, -1 + 0.3},
        {kLiquid, "EQL_Eqn176", 0, 0.6},
        {kLiquid, "EQL_Eqn178", 0, 0.2},
        {kHom, "EQL_Eqn181", 0, 4 - 0.37 * 10},
        {kHom, "EQL_Eqn182", 0, 5 - 0.6 * 10},
        {kHom, "EQL_Eqn183", 0, 1 - 2},
        {kHom, "EQL_Eqn184", 0, 3 - 2},
        {{}, "EQL_Eqn186", 0, 3 - 1.5 * 1},
        {{}, "EQL_Eqn188", 0, 10 - (5 + 4)},
        {{},
         "EQL_Eqn189",
         0,
         4 - (99999.99999999999 * ((1e-5 - 0.3) * 10 * 0.37) + 99999.99999999999 * (0.3 * 3600 * (1 * 0.01 * (10 * 0.3))))},
        {{},
         "EQL_Eqn191",
         0,
         5 - (99999.99999999999 * ((-0.99999 + 0.3) * 10 * 0.6) + 99999.99999999999 * ((1 - 0.3) * 3600 * (3 * 0.01 * (0.8 * (1 - 0.3)))))},
        {{}, "EQL_Eqn192", 0, 5 - 3600 * 3 * (0.01 * 0.8 * (1 - 0.3))},
        // Point 0's surface tension, sum x_k 0.03 (1 - 0.002 (T - 25)) at 59: of the mixture in a liquid
        // pipe, of the liquid in any other; its liquid viscosity held at 0.3.
        {With(kLiquid, {{"SIGMA1_(0)", "0.035"}}), "EQL_Eqn337[1]", 0, 0.035 - (0.2 + 0.5 + 0.1) * 0.03 * (1 - 0.002 * (59 - 25))},
        {{{"SIGMA1_(0)", "0.035"}, {"X_(0,B)", "0.3"}, {"X_(0,C)", "0.5"}},
         "EQL_Eqn338[1]",
         0,
         0.035 - (0.1 + 0.3 + 0.5) * 0.03 * (1 - 0.002 * (59 - 25))},
        {{{"VISL_(0)", "0.85"}}, "EQL_Eqn310", 0, -0.3 + 0.85},
        {With(kThree, {{"VISL_(0)", "0.85"}}), "EQL_Eqn332", 0, -0.3 + 0.85},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VISL_(0)", "0.85"}}, "EQL_Eqn334", 0, -0.3 + 0.85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.nth));
        auto b = Pipe(With(Distinct(), c.options));
        auto& pipe = b->As<EQL_PIPE_INT2>();
        pipe.MC_(1, "A").DERIVATIVE().SetCurrentValue(0.07);
        pipe.E_(1).DERIVATIVE().SetCurrentValue(0.09);
        pipe.MOM_(1).DERIVATIVE().SetCurrentValue(0.11);
        EXPECT_NEAR(Residual(*b, c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
    }
}

// Polymers A and B (molar weights 100 and 200, C's 18) of segments S1 and S2 (parachors 50 and 80):
// each point's attributes its own, the inlet's and the outlet port's apart from the points'.
Settings Polymer() {
    Settings s = Distinct();
    Profile(s, "ZMOMC_", {0.5, 0.6, 0.7, 0.8, 0.9});
    Profile(s, "SMOMC_", {2, 2.2, 2.4, 2.6, 2.8});
    Profile(s, "SFLOWC_", "S1", {1, 1.1, 1.2, 1.3, 1.4});
    Profile(s, "SFLOWC_", "S2", {3, 3.1, 3.2, 3.3, 3.4});
    const Settings rest = {
        {"POLYMERPROP", "Yes"},       {"IN_F_ZMOMC", "0.45"},     {"IN_F_SMOMC", "1.9"},      {"IN_F_SFLOWC(S1)", "0.95"},
        {"IN_F_SFLOWC(S2)", "2.9"},   {"OUT_P_ZMOMC", "0.95"},    {"OUT_P_SMOMC", "2.95"},    {"OUT_P_SFLOWC(S1)", "1.45"},
        {"MWC(A)", "100"},            {"MWC(B)", "200"},          {"MWC(C)", "18"},           {"MC_(1,A)", "1.5"},
        {"MC_(1,B)", "2.5"},          {"MZMOM_(1)", "3"},         {"MSMOM_(1)", "4"},         {"MSEG_(1,S1)", "5"},
        {"X_P_(A)", "0.9"},           {"X_P_(B)", "0.8"},         {"X_P_(C)", "0.1"},         {"X_NP_(0,A)", "0.05"},
        {"X_NP_(0,B)", "0.06"},       {"X_NP_(0,C)", "0.3"},      {"SIGMA_NP_(0)", "0.02"},   {"RHOPOL_(0)", "5"},
        {"SIGMA_P_(0)", "0.04"},      {"WP(0)", "0.3"},           {"SIGMA1_(0)", "0.035"},    {"PS(S1)", "50"},
        {"PS(S2)", "80"},             {"X_(0,B)", "0.3"},         {"X_(0,C)", "0.6"},         {"VISL_(0)", "0.85"},
    };
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
}

// The polymer attributes, their balances and holdups, the pure polymer, and the polymer liquid's
// properties at point 0, by hand; the routines' laws: the liquid viscosity sum x_k 0.5 (1 + 0.2 k)
// e^(-0.01 (T - 25)) thickened by 1 + 0.01 SMOM / S, the chains' molar density ZMOM / S over
// sum x_k (1 + 0.5 k) / 50, S the segment flows' sum (here 1 + 3 at point 0).
TEST(PipeInt2DistinctPoint, PolymerResidualsComputedByHand) {
    const double thick = (1 + 0.01 * 2 / 4.0) * std::exp(-0.01 * (59 - 25));  // at point 0
    const double sigma = (0.05 + 0.06 + 0.3) * 0.03 * (1 - 0.002 * (59 - 25));  // the non-polymer liquid's at 59
    const double parachor = (50 * 1 + 80 * 3) / 4.0;
    const double polymerSigma = 0.001 * std::pow(0.001 * (parachor * 5 * (100 * 0.5)), 4);
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{}, "EQL_Eqn365", 0, 0.5 - 0.45},
        {{}, "EQL_Eqn366", 1, 3 - 2.9},
        {{}, "EQL_Eqn367", 0, 2 - 1.9},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn368", 0, 0.6 - 0.45},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn369", 0, 2.2 - 1.9},
        {{{"INITIALIZE", "Stage1"}}, "EQL_Eqn370", 1, 3.1 - 2.9},
        // Point 1's balances: the rate over the polymer's molar weight, what polymer A (B) carries on
        // less what it brings.
        {kHom, "EQL_Eqn371", 0, 0.3 / 100 + ((9 + eps) * 0.25 * 0.6 - (10 + eps) * 0.2 * 0.5)},
        {kHom, "EQL_Eqn371", 1, 0.3 / 200 + ((9 + eps) * 0.45 * 0.6 - (10 + eps) * 0.5 * 0.5)},
        {kHom, "EQL_Eqn372", 0, 0.4 / 100 + ((9 + eps) * 0.25 * 2.2 - (10 + eps) * 0.2 * 2)},
        {kHom, "EQL_Eqn373", 0, (9 + eps) * 0.25 * 1.1 - (10 + eps) * 0.2 * 1},
        {{}, "EQL_Eqn374", 0, 0.3 / 100 + ((3.5 + eps) * 0.12 * 0.6 - (4 + eps) * 0.1 * 0.5)},
        {{}, "EQL_Eqn375", 0, 0.4 / 100 + ((3.5 + eps) * 0.12 * 2.2 - (4 + eps) * 0.1 * 2)},
        {{}, "EQL_Eqn376", 0, (3.5 + eps) * 0.12 * 1.1 - (4 + eps) * 0.1 * 1},
        {{}, "EQL_Eqn377", 0, 3 - 0.6 * (0.001 + 1.5 * 100)},
        {{}, "EQL_Eqn377", 1, 3 - 0.6 * (0.001 + 2.5 * 200)},
        {{}, "EQL_Eqn378", 0, 4 - 2.2 * (0.001 + 1.5 * 100)},
        {{}, "EQL_Eqn379", 0, 5 - 1.1 * (0.001 + 1.5 * 100)},
        {{}, "EQL_Eqn396", 0, 0.1},
        {{}, "EQL_Eqn397", 1, -1 + 0.8},
        // A liquid pipe's polymer liquid is the mixture (Z_, MW_).
        {kLiquid, "EQL_Eqn398[1]", 0, 0.85 - (0.2 * 0.5 + 0.5 * 0.6 + 0.1 * 0.7) * thick},
        {kLiquid, "EQL_Eqn399[1]", 0, 0.02 - sigma},
        {kLiquid, "EQL_Eqn400[1]", 0, 5 - 0.5 / 4 / (0.9 * 0.02 + 0.8 * 0.03 + 0.1 * 0.04)},
        {kLiquid, "EQL_Eqn401", 0, 0.3 - 0.1},
        {kLiquid, "EQL_Eqn402", 0, 0.05},
        {kLiquid, "EQL_Eqn403", 0, 0.04 - polymerSigma},
        {kLiquid, "EQL_Eqn404", 0, 0.3 - 0.2 * 100 / 20},
        {kLiquid, "EQL_Eqn405", 0, 0.035 - (0.3 * 0.04 + 0.7 * 0.02)},
        // Any other pipe's is the liquid phase (X_, MWL_).
        {kThree, "EQL_Eqn406[1]", 0, 0.85 - (0.1 * 0.5 + 0.3 * 0.6 + 0.6 * 0.7) * thick},
        {{}, "EQL_Eqn408[1]", 0, 0.85 - (0.1 * 0.5 + 0.3 * 0.6 + 0.6 * 0.7) * thick},
        {kThree, "EQL_Eqn407", 0, -0.3 + 0.85},
        {{}, "EQL_Eqn409", 0, -0.3 + 0.85},
        {{}, "EQL_Eqn410[1]", 0, 0.02 - sigma},
        {{}, "EQL_Eqn411[1]", 0, 5 - 0.5 / 4 / (0.9 * 0.02 + 0.8 * 0.03 + 0.1 * 0.04)},
        {{}, "EQL_Eqn412", 0, 0.3 - 0.6},
        {{}, "EQL_Eqn413", 1, 0.06},
        {{}, "EQL_Eqn414", 0, 0.04 - polymerSigma},
        {{}, "EQL_Eqn415", 0, 0.3 - 0.1 * 100 / 30},
        {{}, "EQL_Eqn416", 0, 0.035 - (0.3 * 0.04 + 0.7 * 0.02)},
        // The outlet point follows point 3; the outlet port, the outlet point.
        {{}, "EQL_Eqn417", 0, 0.8 - 0.9},
        {{}, "EQL_Eqn418", 0, 2.6 - 2.8},
        {{}, "EQL_Eqn419", 1, 3.3 - 3.4},
        {{}, "EQL_Eqn420", 0, 0.95 - 0.9},
        {{}, "EQL_Eqn421", 0, 2.95 - 2.8},
        {{}, "EQL_Eqn422", 0, 1.45 - 1.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.nth));
        auto b = Pipe(With(Polymer(), c.options), 4, {"A", "B", "C"}, {"A", "B"}, {"S1", "S2"});
        auto& pipe = b->As<EQL_PIPE_INT2>();
        pipe.MZMOM_(1).DERIVATIVE().SetCurrentValue(0.3);
        pipe.MSMOM_(1).DERIVATIVE().SetCurrentValue(0.4);
        EXPECT_NEAR(Residual(*b, c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
    }
}

// The stand-in pipe-flow routine of point 0 at a liquid share 0.4 of the volume: its holdup is that
// share, its coefficient K = 4 f (L / D) rho / 2 / 1e5 with the no-slip density rho = 0.4 800 + 0.6
// 20 = 332 and viscosity 1e-3 (0.4 0.9 + 0.6 0.015) Pa s, Churchill's f at Re = rho |v| D / mu.
TEST(PipeInt2DistinctPoint, ThePipeFlowRoutineMixesThePhasesByTheirShare) {
    const Settings point = {{"LAMBDA(0)", "0.4"},  {"RHOML_(0)", "800"},  {"RHOMV_(0)", "20"}, {"VISL_(0)", "0.9"},
                            {"VISG_(0)", "0.015"}, {"DIAM_(0)", "0.1"},   {"DXL", "10"},       {"RELRUF_(0)", "2e-4"},
                            {"VEL_(0)", "3"},      {"ML_FAC1_(0)", "0"},  {"DP_CONST_(0)", "0"}};
    const double rho = 0.4 * 800 + 0.6 * 20, mu = 1e-3 * (0.4 * 0.9 + 0.6 * 0.015);
    const double k = 4 * kt::pipe::Churchill(rho * 3 * 0.1 / mu, 2e-4) * (10 / 0.1) * rho / 2 / 1e5;
    for (const auto& [options, name] : {std::pair{kHom, std::string("EQL_Eqn121")}, std::pair{Settings{}, std::string("EQL_Eqn122")}}) {
        SCOPED_TRACE(name);
        auto b = Pipe(With(options, point));
        EXPECT_NEAR(-Residual(*b, name + "[1]"), 0.4, 1e-12);
        EXPECT_NEAR(-Residual(*b, name + "[2]"), k, 1e-9 * k);
    }
}

// The names of the equations in force.
std::set<std::string> InForce(kt::Built& b) {
    std::set<std::string> out;
    const eqx::EquationSet set = b.Equations();
    for (int e : eqx::InForce(set)) out.insert(set.Equations()[static_cast<size_t>(e)].name);
    return out;
}

// The polymer liquid's viscosity comes from the routine up to a wide vapour fraction of 1 and is held
// at 0.3 above it, at every point.
TEST(PipeInt2DistinctPoint, PolymerViscosityHeldAboveAVapourFractionOfOne) {
    const struct {
        const char* phases;
        const char* model;
        const char* routine;
        const char* held;
    } cases[] = {{"Vapor-Liquid", "PFLASH2_", "EQL_Eqn408[1]", "EQL_Eqn409"},
                 {"Vapor-Liquid-FreeWater", "PFLASH2W_", "EQL_Eqn408[1]", "EQL_Eqn409"},
                 {"Vapor-Liquid-Liquid", "PFLASH3_", "EQL_Eqn406[1]", "EQL_Eqn407"}};
    for (const auto& c : cases)
        for (const char* wide : {"1", "1.5"}) {
            SCOPED_TRACE(std::string(c.phases) + " " + wide);
            Settings values = With(Polymer(), {{"VALIDPHASES", c.phases}});
            for (int i = 0; i <= 4; ++i) values.emplace_back(std::string(c.model) + "(" + std::to_string(i) + ").VF_WIDE", wide);
            auto b = Pipe(values, 4, {"A", "B", "C"}, {"A", "B"}, {"S1", "S2"});
            const std::set<std::string> names = InForce(*b);
            const bool routine = std::string(wide) == "1";
            EXPECT_EQ(names.count(c.routine), routine ? 1u : 0u);
            EXPECT_EQ(names.count(c.held), routine ? 0u : 1u);
        }
}

// The stages of a staged start: the first holds the interior points at the inlet's state without
// energy or momentum balances, the second adds the steady enthalpy rise and momentum relation, the
// third and a plain start balance the holdups; the interior points take the inlet's polymer
// attributes in the first two.
TEST(PipeInt2DistinctPoint, EachStageHasItsOwnBalances) {
    const char* names[] = {"EQL_Eqn81", "Mom_balance_stage2_1", "Mom_balance_stage2_2", "Energy_bal_2p", "Mom_bal_sep_ss", "EQL_Eqn368"};
    const struct {
        Settings options;
        std::vector<bool> has;  // each of `names`
    } cases[] = {
        {{{"INITIALIZE", "Stage1"}}, {false, false, false, false, false, true}},
        {{{"INITIALIZE", "Stage1"}, {"MOMCALC", "Homogeneous"}}, {false, false, false, false, false, true}},
        {{{"INITIALIZE", "Stage2"}}, {true, false, true, false, false, true}},
        {{{"INITIALIZE", "Stage2"}, {"MOMCALC", "Homogeneous"}}, {true, true, false, false, false, true}},
        {{{"INITIALIZE", "Stage3"}}, {false, false, false, true, true, false}},
        {{{"INITIALIZE", "No"}}, {false, false, false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options[0].second + (c.options.size() > 1 ? " homogeneous" : ""));
        auto b = Pipe(With(c.options, {{"POLYMERPROP", "Yes"}}), 4, {"A", "B", "C"}, {"A", "B"}, {"S1", "S2"});
        std::set<std::string> made;
        const eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations()) made.insert(e.name);
        for (size_t k = 0; k < std::size(names); ++k) EXPECT_EQ(made.count(names[k]) == 1, c.has[k]) << names[k];
    }
}

// The polymer liquid's routines over two components, both polymer, at point 0: the viscosity sum x_k
// 0.5 (1 + 0.2 k) e^(-0.01 (59 - 25)) thickened by 1 + 0.01 SMOM / S = 1 + 0.01 2 / 4, the chains'
// molar density ZMOM / S = 0.5 / 4 over the pure polymer's sum x_k (1 + 0.5 k) / 50.
TEST(PipeInt2DistinctPoint, PolymerRoutinesOfTwoComponents) {
    const Settings point = {{"POLYMERPROP", "Yes"}, {"T_(0)", "59"},          {"P_(0)", "10"},        {"X_(0,A)", "0.1"},
                            {"X_(0,B)", "0.3"},     {"Z_(0,A)", "0.2"},       {"Z_(0,B)", "0.5"},     {"ZMOMC_(0)", "0.5"},
                            {"SFLOWC_(0,S1)", "1"}, {"SFLOWC_(0,S2)", "3"},   {"SMOMC_(0)", "2"},     {"VISL_(0)", "0.85"},
                            {"X_P_(A)", "0.9"},     {"X_P_(B)", "0.8"},       {"RHOPOL_(0)", "5"}};
    const double thick = (1 + 0.01 * 2 / 4.0) * std::exp(-0.01 * (59 - 25));
    const double density = 0.5 / 4 / (0.9 * 0.02 + 0.8 * 0.03);
    const struct {
        Settings options;
        const char* name;
        double residual;
    } cases[] = {
        {kLiquid, "EQL_Eqn398[1]", 0.85 - (0.2 * 0.5 + 0.5 * 0.6) * thick},
        {kLiquid, "EQL_Eqn400[1]", 5 - density},
        {kThree, "EQL_Eqn406[1]", 0.85 - (0.1 * 0.5 + 0.3 * 0.6) * thick},
        {{}, "EQL_Eqn408[1]", 0.85 - (0.1 * 0.5 + 0.3 * 0.6) * thick},
        {{}, "EQL_Eqn411[1]", 5 - density},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Pipe(With(point, c.options), 4, {"A", "B"}, {"A", "B"}, {"S1", "S2"});
        EXPECT_NEAR(Residual(*b, c.name), c.residual, 1e-9);
    }
}

// A flow at rest runs forward: under the local basis by its own sign (0 counts as forward), under the
// inlet-outlet basis when the larger end flow is no less than -EPS (-1e-5 counts as forward).
TEST(PipeInt2DistinctPoint, AFlowAtTheEdgeRunsForward) {
    const char* separated[] = {"EQL_Eqn17", "Com_bal_2p_fwd", "Energy_bal_2p_fwd", "Mom_bal_sep_ss_fwd", "EQL_Eqn109",
                               "EQL_Eqn140", "EQL_Eqn144",     "EQL_Eqn341"};
    const char* homogeneous[] = {"Comp_bal_hom_fwd", "Energy_bal_hom_fwd", "Mom_bal_hom_ss_fwd", "EQL_Eqn130"};
    const struct {
        Settings options;
        std::vector<const char*> forward;
    } cases[] = {
        {{}, {std::begin(separated), std::end(separated)}},
        {kHom, {std::begin(homogeneous), std::end(homogeneous)}},
        {kDyn, {"Mom_bal_sep_dyn_fwd"}},
        {With(kHom, kDyn), {"Mom_bal_hom_dyn_fwd"}},
        {kLiquid, {"EQL_Eqn45"}},
        {kFreeWater, {"EQL_Eqn52"}},
        {{{"LF_(1)", "1"}, {"LF_(2)", "1"}, {"LF_(3)", "1"}}, {"EQL_Eqn61"}},
    };
    for (const char* basis : {"Local-Flow", "InletOutlet-Flow"})
        for (const auto& c : cases) {
            SCOPED_TRACE(basis);
            Settings values = With(kReverse, c.options);
            values.emplace_back("FLOWREVBASIS", basis);
            // At rest under the local basis; all reversed, the larger end at -EPS, under the other.
            const bool local = std::string(basis) == "Local-Flow";
            for (int i = 0; i <= 4; ++i) values.emplace_back("F_(" + std::to_string(i) + ")", local ? "0" : "-1");
            values.emplace_back("F_MAX", "-1e-05");
            auto b = Pipe(values);
            const std::set<std::string> names = InForce(*b);
            for (const char* name : c.forward) EXPECT_EQ(names.count(name), 1u) << name;
        }
    // The inlet flow reversed and the outlet's at rest: the totals over points 1..3.
    auto b = Pipe(With(kReverse, {{"F_(0)", "-1"}, {"F_(1)", "0"}, {"F_(2)", "0"}, {"F_(3)", "0"}, {"F_(4)", "0"}}));
    EXPECT_EQ(InForce(*b).count("EQL_Eqn150"), 1u);
}

// Every flow -1 runs back: under the local basis by its sign, under the inlet-outlet basis as the
// larger end flow (-1) lies below -EPS; the point's other values all positive.
TEST(PipeInt2DistinctPoint, AFlowBelowZeroRunsBack) {
    const struct {
        Settings options;
        std::vector<const char*> reverse;
    } cases[] = {
        {{}, {"EQL_Eqn20", "Com_bal_2p_rev", "Energy_bal_2p_rev", "Mom_bal_sep_ss_rev", "EQL_Eqn110", "EQL_Eqn141", "EQL_Eqn344"}},
        {kHom, {"Comp_bal_hom_rev", "Energy_bal_hom_rev", "Mom_bal_hom_ss_rev", "EQL_Eqn131"}},
        {kDyn, {"Mom_bal_sep_dyn_rev"}},
        {With(kHom, kDyn), {"Mom_bal_hom_dyn_rev"}},
        {kLiquid, {"EQL_Eqn46"}},
        {kFreeWater, {"EQL_Eqn53"}},
    };
    for (const char* basis : {"Local-Flow", "InletOutlet-Flow"})
        for (const auto& c : cases) {
            SCOPED_TRACE(basis);
            Settings values = With(With(Distinct(), kReverse), c.options);
            values.emplace_back("FLOWREVBASIS", basis);
            for (int i = 0; i <= 4; ++i) values.emplace_back("F_(" + std::to_string(i) + ")", "-1");
            values.emplace_back("F_MAX", "-1");
            auto b = Pipe(values);
            const std::set<std::string> names = InForce(*b);
            for (const char* name : c.reverse) EXPECT_EQ(names.count(name), 1u) << name;
        }
}

// The sides of the phase conditions: points full of liquid (LF 1) follow their neighbours' pressures,
// a liquid volume fraction of 1e-5 is no longer blended with the molar split nor is one of 0.99999
// for the vapour, and a wide vapour fraction of 1 still takes the liquid viscosity routine.
TEST(PipeInt2DistinctPoint, PhaseConditionsAtTheirEdges) {
    const struct {
        Settings options;
        const char* in;   // in force
        const char* out;  // not in force
    } cases[] = {
        {{{"LF_(1)", "1"}, {"LF_(2)", "1"}, {"LF_(3)", "1"}}, "EQL_Eqn63", "EQL_Eqn60"},
        {{{"LFVOL_(0)", "1e-05"}}, "EQL_Eqn190", "EQL_Eqn189"},
        {{{"LFVOL_(0)", "0.99999"}}, "EQL_Eqn192", "EQL_Eqn191"},
        {{{"PFLASH2_(0).VF_WIDE", "1"}}, "EQL_Eqn309[1]", "EQL_Eqn310"},
        {With(kThree, {{"PFLASH3_(0).VF_WIDE", "1"}}), "EQL_Eqn331[1]", "EQL_Eqn332"},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2W_(0).VF_WIDE", "1"}}, "EQL_Eqn333[1]", "EQL_Eqn334"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        auto b = Pipe(With(Distinct(), c.options));
        const std::set<std::string> names = InForce(*b);
        EXPECT_EQ(names.count(c.in), 1u);
        EXPECT_EQ(names.count(c.out), 0u);
    }
}

// The inlet end follows the flow through point 1 alone: point 1's flow against every other's, either
// way, decides whether point 0 takes the inlet stream or point 1's composition.
TEST(PipeInt2DistinctPoint, TheInletEndFollowsPointOnesFlow) {
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        Settings values = With(Distinct(), kReverse);
        for (int i = 0; i <= 4; ++i) values.emplace_back("F_(" + std::to_string(i) + ")", kt::Num(i == 1 ? sign : -sign));
        auto b = Pipe(values);
        const std::set<std::string> names = InForce(*b);
        EXPECT_EQ(names.count("EQL_Eqn17"), sign > 0 ? 1u : 0u);
        EXPECT_EQ(names.count("EQL_Eqn20"), sign > 0 ? 0u : 1u);
    }
}

}  // namespace pipe_int2_distinct_point_test
