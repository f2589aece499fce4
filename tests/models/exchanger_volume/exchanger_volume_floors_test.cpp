// The exchanger volume's outflow controller near its floor: the correction scaled by the feed flow,
// never by less than one flow unit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace exchanger_volume_floors_test {

using kt::Settings;

std::unique_ptr<kt::Built> Volume(const Settings& values) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", std::vector<std::string>{"A", "B", "C"});
    b->Run(values);
    return b;
}

// Without reverse flow, a feed of 0.5 with the volume half its set point above: the outflow
// IN_F_F + 1 V_GAIN (V - VOL) / VOL = 0.5 + 0.5 (3 - 2) / 2, the feed's 0.5 below the floor 1.
TEST(ExchangerVolumeFloors, OutflowCorrectionOfASmallFeed) {
    kt::ExpectResiduals(Volume,
                        {
                            {"feed below one flow unit",
                             {{"V_GAIN", "0.5"}, {"V", "3"}, {"VOL", "2"}, {"IN_F_F", "0.5"}, {"F_OUTR", "1"}},
                             "EQL_Eqn165",
                             1 - (0.5 + 1 * 0.5 * (3.0 - 2) / 2)},
                        },
                        1e-12);
}

}  // namespace exchanger_volume_floors_test
