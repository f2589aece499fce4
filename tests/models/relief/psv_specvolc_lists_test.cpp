// The volume fit's sums of the points' generation rates: each over its own point's rates at values
// of their own per element, equal to the list of its point's true-flow balance, and 0 over an empty
// component list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/relief/psv_specvolc.h"
#include "support/built_model.h"

namespace psv_specvolc_lists_test {

using kt::Num;

TEST(PsvSpecvolcLists, EachSumAddsItsPointsGenerationRates) {
    auto b = std::make_unique<kt::Built>("PSV_SPECVOLC", kt::Names{"A", "B", "C"});
    b->Run({{"TRUECOMPS", "Yes"}, {"FIN", "3"}, {"FP1", "5"}, {"FP2", "7"}, {"FP3", "11"}});
    const char* components[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const std::string c = std::string("(") + components[i] + ")";
        b->Set("GENP1" + c, Num(1 << i));
        b->Set("GENP2" + c, Num(8 << i));
        b->Set("GENP3" + c, Num(64 << i));
    }
    auto& m = b->As<EQL_PSV_SPECVOLC>();
    const struct {
        const char* point;
        double sum, expected;
        const char* balance;
        double flow;
    } rows[] = {
        {"point 1", m.Sigma148280824(), 7, "EQL_Eqn99", 5},
        {"point 2", m.Sigma148281688(), 56, "EQL_Eqn102", 7},
        {"point 3", m.Sigma148282552(), 448, "EQL_Eqn105", 11},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.sum, r.expected) << r.point;
        // The balance FIN = FPk (1 - SIGMA(GENPk)) at these values.
        EXPECT_NEAR(b->ResidualOf(r.balance), 3 - r.flow * (1 - r.sum), 1e-9) << r.point;
    }
}

TEST(PsvSpecvolcLists, OverAnEmptyComponentListEachSumIsZero) {
    auto b = std::make_unique<kt::Built>("PSV_SPECVOLC", kt::Names{});
    b->Run({});
    auto& m = b->As<EQL_PSV_SPECVOLC>();
    EXPECT_EQ(m.Sigma148280824(), 0.0);
    EXPECT_EQ(m.Sigma148281688(), 0.0);
    EXPECT_EQ(m.Sigma148282552(), 0.0);
}

}  // namespace psv_specvolc_lists_test
