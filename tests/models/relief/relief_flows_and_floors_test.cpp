// The relief flow methods' laws at a flux running backwards and near their floors: the nozzle's
// flux squared keeps the flux's sign.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace relief_flows_and_floors_test {

using kt::Names;
using kt::Settings;

constexpr double kEps = 1e-5;   // the flowsheet's EPS
constexpr double kUcf8 = 1e-5;  // Pa in bar

auto MethodOf(const std::string& type) {
    return [type](const Settings& values) {
        auto b = std::make_unique<kt::Built>(type, Names{"A", "B"});
        b->Run(values);
        return b;
    };
}

// The ideal-gas nozzle's flux G |G + EPS| (1 - AREA_RATIO^2) / (2 MW) UCF8 = PSI_SQ P RHO: a flux of
// -1000 through the area ratio 0.5 of a gas of 1 kg/kmol gives -1000 (1000 - EPS) 0.75 / 2 UCF8
// against 0.5 2 1.
TEST(ReliefFlowsAndFloors, VapourNozzleFluxBackwards) {
    kt::ExpectResiduals(MethodOf("PSV_VAP"),
                        {
                            {"flux backwards",
                             {{"FLUX", "-1000"}, {"AREA_RATIO", "0.5"}, {"MW", "1"}, {"PSI_SQ", "0.5"}, {"P", "2"}, {"RHO", "1"}},
                             "MassFlux",
                             -1000 * (1000 - kEps) * 0.75 / 2 * kUcf8 - 0.5 * 2 * 1},
                        },
                        1e-12);
}

}  // namespace relief_flows_and_floors_test
