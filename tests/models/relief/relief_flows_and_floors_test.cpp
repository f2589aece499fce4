// The relief flow methods' laws at a flux running backwards and near their floors: the nozzle's
// flux squared keeps the flux's sign; the heat-capacity ratio's excess over 1 is held at 1e-05 where
// it divides, and the logarithm of the two-phase critical ratio at 1e-10.
#include <gtest/gtest.h>

#include <cmath>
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

// A gas whose heat capacities stand 5e-06 apart in ratio, below the floor 1e-05 of K - 1: K / 1e-05
// stands where K / (K - 1) would. Schmidt-Westphal's vapour critical ratio (2 / (1 + K))^(K / 1e-05)
// and flow function K / 1e-05 (ETA^(2 / K) - ETA^((1 + K) / K)); the homogeneous-frozen critical ratio
// ETA_CRIT^((K - 1) / K) (1 / (2 PSI EA^2) + K / 1e-05) = (1 - E0) / (E0 + EPS) (1 - ETA_CRIT) + K / 1e-05.
// Schmidt-Westphal's two-phase critical ratio of 0 reads ln 1e-10: 1 = OMIGA ETA_S ln 1e-10 + 1.5 OMIGA ETA_S.
TEST(ReliefFlowsAndFloors, HeatCapacityRatioAndCriticalRatioAtTheirFloors) {
    const double k = 1.000005, flooredRatio = k / 1e-05;
    kt::ExpectResiduals(MethodOf("PSV_SW"),
                        {
                            {"vapour critical ratio",
                             {{"K", "1.000005"}, {"ETA_CRIT_VAP", "0.5"}},
                             "CriticalPresFactor_vap",
                             0.5 - std::pow(2 / (1 + k), flooredRatio)},
                            {"vapour flow function",
                             {{"K", "1.000005"}, {"ETA", "0.5"}, {"PSI_SQ_VAP", "0.1"}},
                             "FlowFunction_vap",
                             0.1 - flooredRatio * (std::pow(0.5, 2 / k) - std::pow(0.5, (1 + k) / k))},
                            {"two-phase critical ratio of 0",
                             {{"OMIGA", "2"}, {"ETA_S", "1"}, {"ETA_CRIT_2P", "0"}},
                             "CriticalPresFactor_2p",
                             1 - (2 * std::log(1e-10) + 3)},
                        },
                        1e-10);
    kt::ExpectResiduals(MethodOf("PSV_HFF"),
                        {
                            {"frozen critical ratio",
                             {{"K", "1.000005"}, {"ETA_CRIT", "0.5"}, {"PSI", "1"}, {"EA", "0.5"}, {"E0", "0.5"}},
                             "eta_crit_calc1",
                             std::pow(0.5, (k - 1) / k) * (1 / 0.5 + flooredRatio) - (0.5 / (0.5 + kEps) * 0.5 + flooredRatio)},
                        },
                        1e-9);
}

// The specific-volume fit's second rise is at least EPS above the first: V_E3 - V_E1 = 0.2 under the
// first rise 0.5 gives DV2 = 0.5 + EPS.
TEST(ReliefFlowsAndFloors, SpecificVolumeFitsSecondRiseAboveTheFirst) {
    kt::ExpectResiduals(MethodOf("PSV_SPECVOLC"),
                        {
                            {"second rise below the first",
                             {{"V_E1", "1"}, {"V_E3", "1.2"}, {"DV1", "0.5"}, {"DV2", "0.6"}},
                             "EQL_Eqn112",
                             0.6 - (0.5 + kEps)},
                        },
                        1e-12);
}

}  // namespace relief_flows_and_floors_test
