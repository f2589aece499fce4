// The tee mixer's forward balances at a mixed flow just above EPS: the mixture is the feeds' mean
// weighted by their flows, not the plain mean that holds for no flow. The leg's correlated drop of
// either tee with the leg's fluid flowing back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace tee_floors_test {

using kt::Settings;
using kt::With;

std::unique_ptr<kt::Built> Mixer(const Settings& values) {
    return kt::Make("TEEMIXER", values, kt::Ports{{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}});
}

// Flows of 3e-05 and 2e-05, five times EPS together: F_IN Z_IN(A) = 3e-05 0.2 + 2e-05 0.9 and
// F_IN H_IN = 3e-05 1 + 2e-05 4.
TEST(TeeFloors, MixerBalancesAFlowJustAboveEps) {
    const Settings feeds = {{"F_IN", "5e-05"}, {"IN_F.F", "3e-05"}, {"IN_LEG.F", "2e-05"}};
    kt::ExpectResiduals(Mixer,
                        {
                            {"composition", With(feeds, {{"Z_IN(A)", "0.5"}, {"IN_F.Z(A)", "0.2"}, {"IN_LEG.Z(A)", "0.9"}}), "EQL_Eqn83",
                             5e-05 * 0.5 - (3e-05 * 0.2 + 2e-05 * 0.9)},
                            {"enthalpy", With(feeds, {{"H_IN", "2"}, {"IN_F.H", "1"}, {"IN_LEG.H", "4"}}), "EQL_Eqn92",
                             5e-05 * 2 - (3e-05 * 1 + 2e-05 * 4)},
                        },
                        1e-15);
}

// 2 P_DROPC = RHO_LEG MW_LEG KH VEL (|VEL| + EPS) UCF8: at VEL = -3 the drop turns round with the
// velocity, 10 20 1.2 (-3) (3 + 1e-05) 1e-05 = -0.021600072 (with VEL (VEL + EPS) it would stay
// positive).
TEST(TeeFloors, LegDropTurnsRoundWithTheVelocity) {
    const Settings back = {{"RHO_LEG", "10"}, {"MW_LEG", "20"}, {"KH", "1.2"}, {"VEL", "-3"}, {"P_DROPC", "0.01"}};
    const std::vector<kt::ResidualCase> cases = {{"leg flowing back", back, "Pdrop_corr", 0.02 + 0.021600072}};
    kt::ExpectResiduals(Mixer, cases, 1e-12);
    kt::ExpectResiduals(
        [](const Settings& values) {
            return kt::Make("TEESPLITTER", values, kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}, {"OUT_LEG", {"S3"}}});
        },
        cases, 1e-12);
}

}  // namespace tee_floors_test
