// The power-law rate near its floor: a concentration of zero under a negative order enters as the
// floor 1e-35.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace kinetics_floors_test {

using kt::Settings;

std::unique_ptr<kt::Built> PowerLaw(const Settings& values) {
    auto b = std::make_unique<kt::Built>("POWERLAW", std::vector<std::string>{"A", "B"});
    b->Run(kt::With({{"NR", "1"}}, values));
    return b;
}

// No activation energy and no temperature power: RATEP = 3600 V PRE_EXP CONCA(A) CONCA(B)^-0.5, B at
// zero concentration held at 1e-35: 3600 1e-20 (1e-35)^-0.5.
TEST(KineticsFloors, PowerLawZeroConcentrationUnderANegativeOrder) {
    kt::ExpectResiduals(PowerLaw,
                        {
                            {"zero concentration, order -0.5",
                             {{"RATEP(1)", "0"},
                              {"V(1)", "1"},
                              {"PRE_EXP(1)", "1e-20"},
                              {"ACT_ENERGY(1)", "0"},
                              {"TEMP_EXP(1)", "0"},
                              {"CONCA(A,1)", "1"},
                              {"EXPONENT(A,1)", "1"},
                              {"CONCA(B,1)", "0"},
                              {"EXPONENT(B,1)", "-0.5"}},
                             "EQL_Eqn10",
                             -3600 * 1e-20 * std::pow(1e-35, -0.5)},
                        },
                        1e-12);
}

}  // namespace kinetics_floors_test
