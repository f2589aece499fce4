// The first coolant's approximate log-mean driving force at node 2 with an end's difference negative
// (the coolant warmer than the process there): each end's sign from the difference over its
// magnitude, floored at 1e-15, and the cube roots of the magnitudes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace coolant_flows_and_floors_test {

using kt::Settings;
using kt::With;

std::unique_ptr<kt::Built> Coolant(const Settings& values) {
    return kt::Make("ZVENNA_COOLANT1", With({{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"L_FAC(2)", "0.25"}, {"R_FAC(2)", "0.25"}}, values),
                    kt::Ports{}, {"A", "B", "C"});
}

// A difference of -4 has the sign -1: 0.25 - (-1). One of 5e-15, above the floor, the sign 1:
// 0.25 - 1. The mean of a left end of -8 (sign -1) and a right one of 1 (sign 1):
// LMTD - (0.5 (-1 8^(1/3) + 1 1^(1/3)))^3 = 2 - (-0.5)^3.
TEST(CoolantFlowsAndFloors, ApproximateLogMeanEndsOfEitherSign) {
    const double third = 0.3333333333333333;
    kt::ExpectResiduals(Coolant,
                        {
                            {"left end negative", {{"DTL(2)", "-4"}}, "EQL_Eqn24", 0.25 + 1, 1},
                            {"right end negative", {{"DTR(2)", "-4"}}, "EQL_Eqn25", 0.25 + 1, 1},
                            {"left end just above the floor", {{"DTL(2)", "5e-15"}}, "EQL_Eqn24", 0.25 - 1, 1},
                            {"right end just above the floor", {{"DTR(2)", "5e-15"}}, "EQL_Eqn25", 0.25 - 1, 1},
                            {"left end negative in the mean",
                             {{"LMTD(2)", "2"}, {"DTL(2)", "-8"}, {"L_FAC(2)", "-1"}, {"DTR(2)", "1"}, {"R_FAC(2)", "1"}},
                             "EQL_Eqn26",
                             2 - std::pow(0.5 * (-1 * std::pow(8.0, third) + 1), 3.0),
                             1},
                        },
                        1e-12);
}

}  // namespace coolant_flows_and_floors_test
