// The column stage's list helpers at chosen current values: sums over sets, over intersections with
// a multiport's connections and at an enclosing component, and the minimum of the panels' backup
// ratios with its positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_lists_test {

constexpr double kLargest = std::numeric_limits<double>::max();

struct StageLists : kt::ObjectTest<EQL_STAGE> {
    StageLists() : ObjectTest("STAGE") {}
    void Build(const std::vector<std::pair<std::string, std::string>>& values, const std::vector<std::string>& liquidDraws = {}) {
        ObjectTest::Build(liquidDraws.empty() ? kt::Ports{} : kt::Ports{{"LIQDRAW", liquidDraws}}, values);
    }
};

TEST_F(StageLists, OverflowsAndDrawsSumOverTheirSetsOrTheirConnections) {
    Build({{"LIQDRAWS", "{}"}});
    EXPECT_EQ(stage->Sigma154432832(), 0.0);  // no liquid draw named

    // D9 is named but not connected: the overflows count it, the overflows through connections do not.
    Build({{"LIQDRAWS", "{D1,D9}"},
           {"FL_OVER(D1)", "2"},
           {"FL_OVER(D9)", "3"},
           {"LIQDRAW(D1).F", "4"},
           {"LIQDRAW(D1).Z(A)", "0.25"},
           {"LIQDRAW(D1).Z(B)", "0.75"}},
          {"D1"});
    EXPECT_DOUBLE_EQ(stage->Sigma154432832(), 5.0);
    auto a = At(0), bIter = At(1);
    EXPECT_DOUBLE_EQ(stage->Sigma154416152(a), 2.0 * 0.25);
    EXPECT_DOUBLE_EQ(stage->Sigma154416152(bIter), 2.0 * 0.75);
    EXPECT_DOUBLE_EQ(stage->Sigma154436472(), 4.0);              // the connected draws' flows
    EXPECT_DOUBLE_EQ(stage->Sigma154412152(bIter), 4.0 * 0.75);  // their component flows
    EXPECT_STREQ(bIter.String(), "B");                           // the outer iterator is not moved
}

TEST_F(StageLists, AboveStageVapourWithEpsAddsItOncePerFeed) {
    Build({{"ABOVES", "{F1,F2}"},
           {"FV_AB(F1)", "1"},
           {"FV_AB(F2)", "2"},
           {"HV_AB(F1)", "3"},
           {"HV_AB(F2)", "4"},
           {"EPS", "0.01"},
           {"Y_AB(A,F1)", "0.5"},
           {"Y_AB(A,F2)", "0.25"}});
    EXPECT_DOUBLE_EQ(stage->Sigma234883360(), 1.01 * 3 + 2.01 * 4);
    EXPECT_DOUBLE_EQ(stage->Sigma234882120(), 1.0 * 3 + 2.0 * 4);
    auto a = At(0);
    EXPECT_DOUBLE_EQ(stage->Sigma155179640(a), 1.01 * 0.5 + 2.01 * 0.25);
    // A member that takes the enclosing component without reading it.
    auto b2 = At(1);
    EXPECT_EQ(stage->Sigma155354920(a), stage->Sigma155354920(b2));
    EXPECT_DOUBLE_EQ(stage->Sigma155354920(a), 3.0);
}

TEST_F(StageLists, PanelBackupRatioMinimumAndPositions) {
    Build({{"HYPASS", "{1,2,3}"}, {"HT", "2"}, {"HT_BACKUPM(1)", "1.0"}, {"HT_BACKUPM(2)", "0.4"}, {"HT_BACKUPM(3)", "1.4"}});
    EQL_IntegerSetIter panel(stage->HYPASS);
    struct Case {
        int n;
        double v, expected;
    } cases[] = {{-1, 0.0, 0.2}, {1, 0.2, 1.0}, {0, 0.2, 0.0}, {3, 0.2, kLargest}, {-2, 0.2, kLargest}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(stage->Min155150440(panel, c.n, c.v), c.expected) << c.n;
    EXPECT_EQ(stage->Min155153080(panel, -1, 0.0), stage->Min155150440(panel, -1, 0.0));  // the four are one

    Build({{"HYPASS", "{}"}});
    EQL_IntegerSetIter none(stage->HYPASS);
    EXPECT_EQ(stage->Min155150440(none, -1, 0.0), kLargest);
}

}  // namespace stage_lists_test
