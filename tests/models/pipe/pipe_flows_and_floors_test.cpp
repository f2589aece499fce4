// The pipes' laws at a flow running backwards and near their floors and switches: the second
// distributed pipe's liquid holdup and end streams from absolute flows, its sonic limit and slip at
// their floors; the two-phase holdup's inclination factors at almost no liquid; the lumped pipe's
// switches of the plug-flow delay near their constants.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "models/pipe/pipe_int2_fixture.h"
#include "support/built_model.h"
#include "support/residual_cases.h"

namespace pipe_flows_and_floors_test {

using kt::Names;
using kt::Settings;
using kt::With;

constexpr double kEps = 1e-5;  // the flowsheet's EPS

std::unique_ptr<kt::Built> PipeInt2(const Settings& values) { return kt::pipe_int2::Pipe(values); }

// Separated phases, both flowing backwards: the liquid's share of the volume flow in magnitudes,
// |FL| / RHOL / (|FL| / RHOL + |FV| / RHOV + EPS); the inlet end's reverse enthalpy, the phases'
// enthalpy flows in magnitudes over |F + EPS|.
TEST(PipeFlowsAndFloors, SecondDistributedPipeMixesBackwardPhasesByMagnitudes) {
    kt::ExpectResiduals(
        PipeInt2,
        {
            {"holdup, both phases backwards",
             {{"LAMBDA(0)", "0.5"}, {"FL_(0)", "-2"}, {"RHOL_(0)", "10"}, {"FV_(0)", "-3"}, {"RHOV_(0)", "1"}},
             "EQL_Eqn119",
             0.5 - 0.2 / (0.2 + 3 + kEps)},
            {"inlet end's enthalpy, both phases backwards",
             With(kt::pipe_int2::kReverse,
                  {{"IN_F_HREV", "0.7"}, {"FV_(0)", "-2"}, {"HV_(0)", "5"}, {"FL_(0)", "-1"}, {"HL_(0)", "-4"}, {"F_(0)", "-3"}}),
             "EQL_Eqn15", 0.7 - (2 * 5 + 1 * -4) / std::fabs(-3 + kEps)},
        },
        1e-12);
}

// Under reverse flow the inlet's pressure rises by 100 P_MAX for each unit the velocity fraction
// stands above 0.99, and by nothing below it: P_(0) + (DPIN - IN_F_P) at half the speed of sound.
// The slip is 1 + 10000 (ML_FAC1 - LFVOL), never below 0: 0.5 - 0 where the liquid's volume
// fraction stands 0.05 above the routine's factor. With no flow the momentum flows are EPS's: at the
// inlet end EPS (MW_(0) VEL_(0) - MW_(1) VEL_(1)) over the area times UCF3 1e5 and UCF1 3600 (the
// end's balance per 1000), across point 1 each phase's EPS MW VEL per UCF1, in less out.
TEST(PipeFlowsAndFloors, SecondDistributedPipeNearItsFloors) {
    kt::ExpectResiduals(PipeInt2,
                        {
                            {"inlet well below the speed of sound",
                             With(kt::pipe_int2::kReverse, {{"VELFRACIN", "0.5"}, {"P_(0)", "10"}, {"DPIN", "0.2"}, {"IN_F_P", "11"}}),
                             "EQL_Eqn165", 10 + (0.2 - 11)},
                            {"slip at its floor", {{"SLIP_(0)", "0.5"}, {"ML_FAC1_(0)", "0.2"}, {"LFVOL_(0)", "0.25"}}, "EQL_Eqn193", 0.5},
                            {"inlet end's momentum with no flow",
                             {{"F_(0)", "0"},
                              {"MW_(0)", "20"},
                              {"VEL_(0)", "2"},
                              {"MW_(1)", "20"},
                              {"VEL_(1)", "3000"},
                              {"AREA_(0)", "1e-04"},
                              {"P_DROP_(0)", "0.5"},
                              {"DP_ELV_(0)", "0.1"},
                              {"DP_FR_(0)", "0.2"}},
                             "EQL_Eqn26",
                             -(0.001 * (kEps * (40 - 60000) / (1e-04 * 1e5 * 3600) + 0.5 - 0.1 - 0.2))},
                            {"inlet's acceleration with no flow",
                             {{"DP_ACC_(0)", "0.1"},
                              {"F_(0)", "0"},
                              {"MW_(0)", "20"},
                              {"VEL_(0)", "2"},
                              {"MW_(1)", "20"},
                              {"VEL_(1)", "3000"},
                              {"AREA_(0)", "1e-04"}},
                             "EQL_Eqn142",
                             0.1 + kEps * (40 - 60000) / (1e-04 * 1e5 * 3600)},
                            {"point 1's momentum with no flow",
                             {{"FL_(0)", "0"},
                              {"FL_(1)", "0"},
                              {"FV_(0)", "0"},
                              {"FV_(1)", "0"},
                              {"MWL_(0)", "20"},
                              {"VELL_(0)", "1000"},
                              {"MWL_(1)", "30"},
                              {"VELL_(1)", "3000"},
                              {"MWV_(0)", "40"},
                              {"VELV_(0)", "5000"},
                              {"MWV_(1)", "10"},
                              {"VELV_(1)", "7000"},
                              {"P_DROP_(1)", "0"},
                              {"DP_FR_(1)", "0"},
                              {"ANGLE", "0"}},
                             "Mom_bal_sep_ss",
                             -(0.001 * (kEps * (2e4 - 9e4) / 3600 + kEps * (2e5 - 7e4) / 3600))},
                        },
                        1e-12);
}

std::unique_ptr<kt::Built> Holdup(const Settings& values) {
    auto b = std::make_unique<kt::Built>("BBH", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(With({{"LAMDA_BW", "0.001"}, {"NFR_BW", "0.01"}, {"NLV", "4"}, {"NFR", "3"}}, values));
    return b;
}

// Beggs and Brill's inclination factors take the logarithm of the input liquid fraction offset by
// 1e-10: downhill (THETA -0.1) with no liquid at all, ln 1e-10; uphill (THETA 0.2) the factor
// multiplies l (l + EPS)^-0.4649, so it shows at l = 1e-10 itself, ln 2e-10.
TEST(PipeFlowsAndFloors, BeggsBrillInclinationFactorsAtAlmostNoLiquid) {
    const double down = std::sin(1.8 * -0.1) - std::pow(std::sin(1.8 * -0.1), 3) / 3;
    const double up = std::sin(1.8 * 0.2) - std::pow(std::sin(1.8 * 0.2), 3) / 3;
    const double l = 1e-10;
    kt::ExpectResiduals(
        Holdup,
        {
            {"downhill, no liquid",
             {{"THETA", "-0.1"}, {"LAMDA", "0"}, {"PSI", "1.2"}},
             "EQL_Eqn23",
             1.2 - (1 + down * (std::log(4.7) + 0.1244 * std::log(4.0) - 0.3692 * std::log(1e-10) - 0.5056 * std::log(3.0)))},
            {"uphill, almost no liquid",
             {{"THETA", "0.2"}, {"LAMDA", "1e-10"}, {"HL2", "0"}},
             "EQL_Eqn28",
             -0.845 * (1 + up * (1 - l) * (std::log(2.96) - 0.4473 * std::log(4.0) + 0.305 * std::log(2e-10) + 0.0978 * std::log(3.0))) *
                 l * std::pow(l + kEps, -0.4649) / std::pow(3.0, 0.0173)},
        },
        1e-12);
}

// The lumped pipe with the plug-flow delay, a time unit of 60 s (an hour is 60 time units), a
// residence time of 0.8 h.
std::unique_ptr<kt::Built> LumpedPipe(const Settings& values) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP3", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(With({{"PFREFFECT", "Yes"},
                 {"GLOBALTIMESCALER", "60"},
                 {"VCUM", "20"},
                 {"VCUM_OLD", "13"},
                 {"$VCUM", "0.1"},
                 {"FVOL", "3"},
                 {"FVOL_ABS", "2.5"},
                 {"FVOL0", "2.4"},
                 {"TAU", "0.8"},
                 {"V", "2"}},
                values));
    return b;
}

// Solution mode 1, within 1e-05 of it, relaxes VCUM: VCUM' + VCUM = 0.1 + 20; 5e-05 off it the
// cumulative volume grows by FVOL_ABS per hour, VCUM' 3600 / 60 - FVOL_ABS = 6 - 2.5. The start
// lasts EPS hours: at 5e-06 h (time 0.0003) the start flow is the flow, FVOL0 - FVOL_ABS; at 5e-05 h
// (time 0.003) it is the flow of time zero, here the present one. A start flow of 5e-05, five times
// EPS, counts the time before the start, V - (VCUM - VCUM_OLD + FVOL0 (TAU - 0)); one of 5e-06 is
// none, TAU - V / EPS.
TEST(PipeFlowsAndFloors, LumpedPipeSwitchesNearTheirConstants) {
    kt::ExpectResiduals(LumpedPipe,
                        {
                            {"mode 5e-06 above 1", {{"SOLMODE", "1.000005"}}, "EQL_Eqn234", 0.1 + 20},
                            {"mode 5e-06 below 1", {{"SOLMODE", "0.999995"}}, "EQL_Eqn234", 0.1 + 20},
                            {"mode 5e-05 above 1", {{"SOLMODE", "1.00005"}}, "EQL_Eqn235", 0.1 * 60 - 2.5},
                            {"mode 5e-05 below 1", {{"SOLMODE", "0.99995"}}, "EQL_Eqn235", 0.1 * 60 - 2.5},
                            {"within the start", {}, "EQL_Eqn237", 2.4 - 2.5, 0, 0.0003},
                            {"after the start", {}, "EQL_Eqn238", 2.4 - 2.5, 0, 0.003},
                            {"start flow five times EPS", {{"FVOL0", "5e-05"}}, "EQL_Eqn240", 2 - (20 - 13 + 5e-05 * 0.8)},
                            {"start flow half EPS", {{"FVOL0", "5e-06"}}, "EQL_Eqn241", 0.8 - 2 / kEps},
                        },
                        1e-12);
}

}  // namespace pipe_flows_and_floors_test
