// The exchanger side's energy balance and flow laws at a flow running backwards: what depends on the
// flow's magnitude (the enthalpy it carries, the per-mole balance) reads |F|, what is a quadratic drop
// keeps the flow's sign; and the small constants under the laws' densities and flows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace exchanger_flows_and_floors_test {

using kt::Settings;
using kt::With;

constexpr double kEps = 1e-5;  // the flowsheet's EPS

const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

std::unique_ptr<kt::Built> Side(const Settings& values) {
    auto b = std::make_unique<kt::Built>("ONDRIXSIDE", std::vector<std::string>{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

// With solids the balance is in flows: the solids' enthalpy flows out (0.001 2 500 + 0.5 3) less in
// (0.001 2 300 + 0.5 1), Q 10, the feed's H_IN IN_F_F, and H |F| leaving. Without, the two-stream
// side balances per mole of |F| and the zone divides by the larger of |F| and EPS: (10 / 4 - 2) + 1
// whichever way the flow runs.
TEST(ExchangerFlowsAndFloors, SideEnergyBalanceReadsTheFlowsMagnitude) {
    const Settings solids = {{"SOLIDSPRESENT", "Yes"},
                             {"NCSOLID", "{1}"},
                             {"CISOLID", "{1}"},
                             {"OUT_F_FM_NC(1)", "2"},
                             {"OUT_F_HM_NC(1)", "500"},
                             {"OUT_F_F_CI(1)", "0.5"},
                             {"OUT_F_H_CI(1)", "3"},
                             {"IN_F_FM_NC(1)", "2"},
                             {"IN_F_HM_NC(1)", "300"},
                             {"IN_F_F_CI(1)", "0.5"},
                             {"IN_F_H_CI(1)", "1"},
                             {"Q", "10"},
                             {"H_IN", "2"},
                             {"H", "1"}};
    const Settings perMole = {{"Q", "10"}, {"H_IN", "2"}, {"H", "1"}};
    kt::ExpectResiduals(
        Side,
        {
            {"solids, forward", With(solids, {{"IN_F_F", "4"}, {"F", "4"}}), "EQL_Eqn222", 1 + 1.5 + 10 - 2 * 4 - 0.6 - 0.5 + 1 * 4},
            {"solids, backwards", With(With(solids, kReverse), {{"IN_F_F", "-4"}, {"F", "-4"}}), "EQL_Eqn222",
             1 + 1.5 + 10 - 2 * -4 - 0.6 - 0.5 + 1 * 4},
            {"per mole, backwards", With(With(perMole, kReverse), {{"F", "-4"}}), "EQL_Eqn223", (10.0 / 4 - 2) + 1},
            {"zone, backwards", With(With(perMole, kReverse), {{"MAINMODEL", "ZOndrix"}, {"F", "-4"}}), "EQL_Eqn225", 10.0 / 4 + (1 - 2)},
        },
        1e-12);
}

// The calculated drop's laws, the drop keeping the flow's sign: from version 20 a flashed solid
// C0 MW_IN F_IN (|F_IN| + EPS) / (RHO_IN + EPS) and two phases
// C0 F_IN (|F_IN| + EPS) (MWL_IN LF_IN + MWV_IN VF_IN) (LF_IN / (RHOL_IN + EPS) + VF_IN / (RHOV_IN + EPS));
// below it the vapour's (|F| + EPS) divides PDROPC, C0 MWV_IN F over the mean density 0.5 RHOV_IN
// (1 + P / P_IN) = 9.5, the liquid's PDROPC RHOL_IN, and two phases each phase's share at its own
// density. Densities of 0.01 show the EPS beside them.
TEST(ExchangerFlowsAndFloors, SideDropLawsKeepTheFlowsSign) {
    const Settings version20 = With(kReverse, {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}, {"C0", "0.5"}});
    const Settings twoPhases = With(version20, {{"MWL_IN", "18"}, {"LF_IN", "0.75"}, {"MWV_IN", "30"}, {"VF_IN", "0.25"}});
    const Settings older = With(kReverse, {{"PRESOPT", "Calculated"}, {"C0", "0.5"}, {"F", "-4"}, {"PDROPC", "-2"}});
    const double mix = 18 * 0.75 + 30 * 0.25;
    kt::ExpectResiduals(
        Side,
        {
            {"solid from version 20",
             With(version20, {{"VALIDPHASES", "Solid-Only"}, {"MW_IN", "20"}, {"IN_F_F", "-3"}, {"RHO_IN", "0.01"}, {"PDROPC", "-1"}}),
             "EQL_Eqn240", -1 + 0.5 * 20 * 3 * (3 + kEps) / (0.01 + kEps)},
            {"two phases from version 20, forward",
             With(twoPhases, {{"IN_F_F", "3"}, {"RHOL_IN", "10"}, {"RHOV_IN", "0.01"}, {"PDROPC", "1"}}), "EQL_Eqn243",
             1 - 0.5 * 3 * ((3 + kEps) * mix) * (0.75 / (10 + kEps) + 0.25 / (0.01 + kEps))},
            {"two phases from version 20, backwards",
             With(twoPhases, {{"IN_F_F", "-3"}, {"RHOL_IN", "0.01"}, {"RHOV_IN", "2"}, {"PDROPC", "-1"}}), "EQL_Eqn243",
             -1 + 0.5 * 3 * ((3 + kEps) * mix) * (0.75 / (0.01 + kEps) + 0.25 / (2 + kEps))},
            {"vapour below version 20",
             With(older, {{"VALIDPHASES", "Vapor-Only"}, {"MWV_IN", "30"}, {"RHOV_IN", "10"}, {"P_IN", "10"}, {"P", "9"}}), "EQL_Eqn244",
             -2 / (4 + kEps) + 0.5 * 30 * 4 / 9.5},
            {"liquid below version 20", With(older, {{"VALIDPHASES", "Liquid-Only"}, {"MWL_IN", "18"}, {"RHOL_IN", "10"}}), "EQL_Eqn245",
             -2.0 * 10 / (4 + kEps) + 0.5 * 18 * 4},
            {"two phases below version 20",
             With(older, {{"MWL_IN", "18"},
                          {"LF_IN", "0.75"},
                          {"RHOL_IN", "10"},
                          {"MWV_IN", "30"},
                          {"VF_IN", "0.25"},
                          {"RHOV_IN", "10"},
                          {"P_IN", "10"},
                          {"P", "9"}}),
             "EQL_Eqn246", -2 / (4 + kEps) + 0.5 * (18 * 0.75 * (4 * 0.75) / 10 + 30 * 0.25 * (4 * 0.25) / 9.5)},
        },
        1e-12);
}

std::unique_ptr<kt::Built> Stream(const Settings& values) {
    auto b = std::make_unique<kt::Built>("ZONDRIXSTREAM", std::vector<std::string>{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

// The multi-stream exchanger stream's drop in its flow F (|F| + EPS), backwards: a vapour's
// C0 MWV_IN F (|F| + EPS) / (RHOV_IN + EPS), and two phases' at the phases' mean molar weight and
// volume.
TEST(ExchangerFlowsAndFloors, StreamDropLawsKeepTheFlowsSign) {
    const Settings reverse = With(kReverse, {{"PRESOPT", "Calculated"}, {"C0", "0.5"}, {"F", "-2"}, {"PDROPC", "-1"}});
    kt::ExpectResiduals(
        Stream,
        {
            {"vapour", With(reverse, {{"VALIDPHASES", "Vapor-Only"}, {"MWV_IN", "30"}, {"RHOV_IN", "2"}}), "EQL_Eqn170",
             -1 + 0.5 * 30 * (2 * (2 + kEps)) / (2 + kEps)},
            {"two phases",
             With(reverse,
                  {{"MWL_IN", "18"}, {"LF_IN", "0.75"}, {"MWV_IN", "30"}, {"VF_IN", "0.25"}, {"RHOL_IN", "10"}, {"RHOV_IN", "0.5"}}),
             "EQL_Eqn172", -1 + (0.5 * 2) * ((2 + kEps) * (18 * 0.75 + 30 * 0.25) * (0.75 / (10 + kEps) + 0.25 / (0.5 + kEps)))},
        },
        1e-12);
}

}  // namespace exchanger_flows_and_floors_test
