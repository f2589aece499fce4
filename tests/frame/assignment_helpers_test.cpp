// The frame's assignment helpers where they hold a rule of their own: the integer range a count
// makes, empty below its first element, and the size of a conditional sub-model set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model/assignment_helpers.h"

namespace assignment_helpers_test {

std::vector<int> Elements(const ZQValue& set) {
    std::vector<int> out;
    for (int i : kestrel::expr::Integers(set)) out.push_back(i);
    return out;
}

TEST(AssignmentHelpers, RangeRunsFromFirstToLastAndIsEmptyWhenLastIsBelowFirst) {
    struct Case {
        int first, last;
        std::vector<int> elements;
    } cases[] = {
        {1, 3, {1, 2, 3}},
        {0, 2, {0, 1, 2}},
        {2, 2, {2}},
        {1, 0, {}},   // a count of 0
        {1, -4, {}},  // a count below 0, which the host refuses as a range
        {0, -1, {}},  // no point of a model that is not chosen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        const ZQValue range = kestrel::Range(c.first, c.last);
        EXPECT_EQ(Elements(range), c.elements);
        // A loop over the range tells its size and whether it is empty before it runs.
        const auto loop = kestrel::expr::Integers(range);
        EXPECT_EQ(loop.Size(), static_cast<int>(c.elements.size()));
        EXPECT_EQ(loop.Empty(), c.elements.empty());
    }
}

TEST(AssignmentHelpers, AConditionalSetHoldsItsCountOnlyForTheKindItServes) {
    enum class Kind { A, B };
    EXPECT_EQ(kestrel::PropertyModels(Kind::A, Kind::A, 1), 1);
    EXPECT_EQ(kestrel::PropertyModels(Kind::A, Kind::A, 5), 5);
    EXPECT_EQ(kestrel::PropertyModels(Kind::B, Kind::A, 5), 0);
}

}  // namespace assignment_helpers_test
