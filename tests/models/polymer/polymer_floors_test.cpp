// The free-radical mechanism's monomer fractions and polymer shares at quantities of the size of its
// EPS, 1e-30, where the offset that keeps their divisors off 0 is as large as what it divides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/residual_cases.h"

namespace polymer_floors_test {

using kt::Settings;

std::unique_ptr<kt::Built> Mechanism(const Settings& values) {
    return kt::Build(kt::FreeRadical("floors", kt::With({{"FR1.REACTION(PROPAGATION)", "Yes"}, {"FR1.REACTION(CHAT-POL)", "Yes"}}, values),
                                     {.twoMonomers = true}));
}

// Two monomers with propagation and transfer to polymer. No MON and 1e-30 of MON2: MON's fraction
// (0 + EPS) / (1e-30 + EPS) = 1 / 2. A dead first moment of 1e-30 on MON and none on MON2: MON's
// share 1e-30 / (1e-30 + EPS) = 1 / 2.
TEST(PolymerFloors, MonomerFractionsAndSharesAtTheSizeOfEps) {
    kt::ExpectResiduals(
        Mechanism,
        {
            {"monomer fraction", {{"F(MON)", "0.25"}, {"CONC(MON)", "0"}, {"CONC(MON2)", "1e-30"}}, "EQL_Eqn61", 0.25 - 0.5},
            {"polymer share", {{"SFRAC(MON)", "0.25"}, {"LAM1(MON)", "1e-30"}, {"LAM1(MON2)", "0"}}, "EQL_Eqn54", 0.25 - 0.5},
        },
        1e-12);
}

}  // namespace polymer_floors_test
