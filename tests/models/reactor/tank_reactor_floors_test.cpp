// The plug-flow tank reactor's residence time near its switches: the solution mode within 1e-05 of 1
// or beyond it, and a start flow just above EPS, each at the law its branch holds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace tank_reactor_floors_test {

using kt::Settings;
using kt::With;

// A vapour plug-flow reactor of 2 m3 with one feed, a time unit of 60 s, at time 0: no hour has
// passed, so the window law of the start holds.
const Settings kPlugFlow = {{"RTYPE", "PFR"},
                            {"VALIDPHASES", "Vapor-Only"},
                            {"GLOBALTIMESCALER", "60"},
                            {"HEATOPT", "Constant temperature"},
                            {"TAU", "0.05"},
                            {"V", "2"},
                            {"VCUM", "20"},
                            {"VCUM_OLD", "13"},
                            {"FVOL", "3"},
                            {"FVOL0", "2.5"},
                            {"$VCUM", "0.1"}};

std::unique_ptr<kt::Built> Reactor(const Settings& values) {
    auto b = std::make_unique<kt::Built>("REACTORBASE", std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", {"S1"});
    b->Run(With(kPlugFlow, values));
    return b;
}

// Solution mode 1 (within 1e-05 of it) relaxes VCUM: VCUM' + VCUM = 0.1 + 20; any other mode, 5e-05
// off 1 on either side as well, integrates the volume flow: VCUM' 3600 / 60 - FVOL = 6 - 3. A
// start flow of 5e-05, five times EPS, fills the window: V - (VCUM - VCUM_OLD + FVOL0 TAU).
TEST(TankReactorFloors, SolutionModeAndStartFlowNearTheirSwitches) {
    kt::ExpectResiduals(
        Reactor,
        {
            {"mode 1", {{"SOLMODE", "1"}}, "EQL_Eqn39", 0.1 + 20},
            {"mode 5e-06 above 1", {{"SOLMODE", "1.000005"}}, "EQL_Eqn39", 0.1 + 20},
            {"mode 5e-06 below 1", {{"SOLMODE", "0.999995"}}, "EQL_Eqn39", 0.1 + 20},
            {"mode 5e-05 above 1", {{"SOLMODE", "1.00005"}}, "EQL_Eqn40", 0.1 * 60 - 3},
            {"mode 5e-05 below 1", {{"SOLMODE", "0.99995"}}, "EQL_Eqn40", 0.1 * 60 - 3},
            {"mode 0", {{"SOLMODE", "0"}}, "EQL_Eqn40", 0.1 * 60 - 3},
            {"start flow five times EPS", {{"SOLMODE", "0"}, {"FVOL0", "5e-05"}}, "EQL_Eqn44", 2 - (20 - 13 + 5e-05 * 0.05)},
        },
        1e-12);
}

}  // namespace tank_reactor_floors_test
