// The reboiler stage's list helpers at chosen current values: every member against its sum computed
// by hand, the members that take the enclosing component without reading it, the side feeds that
// join the liquid whole, and empty sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/reboilerzuk.h"
#include "support/built_model.h"

namespace reboilerzuk_lists_test {

// Gives the tests direct access to a built stage, so that its list helpers can be called one by
// one instead of through the equations that use them. GoogleTest makes a new fixture for each
// test, so no test sees another's connections or values.
struct ReboilerzukLists : kt::ObjectTest<EQL_REBOILERZUK> {
    // Only names the model. The connections and values differ from test to test, so each body
    // calls Build before it touches the stage.
    ReboilerzukLists() : ObjectTest("REBOILERZUK") {}
};

TEST_F(ReboilerzukLists, EveryMemberAtHandComputedValues) {
    // Side feeds: F1 flashed, F2 joins the vapour, F3 the liquid. Feeds from above S1 and S2.
    Build({{"RELIEF", {"R1", "R2"}},
           {"FON", {"F1", "F2", "F3"}},
           {"FAB", {"S1", "S2"}},
           {"LIQDRAW", {"D1", "D2"}},
           {"VAPDRAW", {"V1"}},
           {"IN_HS", {"H1", "H2"}}},
          {{"MC(A)", "2"},           {"MC(B)", "3"},
           {"RELIEF(R1).F", "1"},    {"RELIEF(R1).Z(A)", "0.2"},
           {"RELIEF(R2).F", "3"},    {"RELIEF(R2).Z(A)", "0.5"},
           {"ONS", "{F1}"},          {"ONSVAP", "{F2}"},
           {"FON(F1).F", "1"},       {"FON(F1).H", "10"},
           {"FON(F1).Z(A)", "0.1"},  {"FON(F2).F", "2"},
           {"FON(F2).H", "20"},      {"FON(F2).Z(A)", "0.3"},
           {"FON(F3).F", "4"},       {"FON(F3).H", "40"},
           {"FON(F3).Z(A)", "0.6"},  {"FL_ON(F1)", "0.25"},
           {"HL_ON(F1)", "8"},       {"X_ON(A,F1)", "0.4"},
           {"FV_ON(F1)", "0.75"},    {"HV_ON(F1)", "12"},
           {"Y_ON(A,F1)", "0.2"},    {"FL_AB(S1)", "1"},
           {"FL_AB(S2)", "2"},       {"X_AB(A,S1)", "0.5"},
           {"X_AB(A,S2)", "0.25"},   {"HL_AB(S1)", "3"},
           {"HL_AB(S2)", "4"},       {"FV_AB(S1)", "5"},
           {"FV_AB(S2)", "6"},       {"Y_AB(A,S1)", "0.1"},
           {"Y_AB(A,S2)", "0.2"},    {"HV_AB(S1)", "7"},
           {"HV_AB(S2)", "8"},       {"LIQDRAW(D1).F", "1.5"},
           {"LIQDRAW(D2).F", "2.5"}, {"FL_OVER(D1)", "0.5"},
           {"FL_OVER(D2)", "0.25"},  {"VAPDRAW(V1).F", "0.125"},
           {"IN_HS(H1).Q", "1.5"},   {"IN_HS(H2).Q", "-0.5"}});
    // The lambdas below capture this reference and the iterator by reference, so they are valid
    // only inside this test body.
    EQL_REBOILERZUK& s = *stage;
    // Stands for the loop over components that surrounds these sums in an equation. Members that
    // take it work out their sum for the component it points at, or leave it unread.
    EQL_StringSetIter a = At(0);  // component A
    // Each helper has its own row even where several give the same sum, because they are separate
    // functions and one can break without the others. The heat streams use 1.5 and -0.5, so a
    // member that dropped the sign would return 2 and not 1.
    const struct {
        const char* member;
        std::function<double()> value;
        double expected;
    } cases[] = {
        // the flashed side feed's vapour
        {"Sigma153715520", [&] { return s.Sigma153715520(a); }, 0.75},
        {"Sigma153717320", [&] { return s.Sigma153717320(a); }, 0.75},
        {"Sigma153719120", [&] { return s.Sigma153719120(a); }, 0.75},
        {"Sigma153721000", [&] { return s.Sigma153721000(a); }, 0.75},
        {"Sigma153837520", [&] { return s.Sigma153837520(); }, 0.75},
        {"Sigma153715760", [&] { return s.Sigma153715760(a); }, 0.75 * 0.2},
        {"Sigma153717560", [&] { return s.Sigma153717560(a); }, 0.75 * 0.2},
        {"Sigma153719440", [&] { return s.Sigma153719440(a); }, 0.75 * 0.2},
        {"Sigma153721320", [&] { return s.Sigma153721320(a); }, 0.75 * 0.2},
        {"Sigma153735680", [&] { return s.Sigma153735680(a); }, 0.75 * 0.2},
        {"Sigma153733800", [&] { return s.Sigma153733800(); }, 0.75 * 12},
        // its liquid
        {"Sigma153838096", [&] { return s.Sigma153838096(); }, 0.25},
        {"Sigma153742120", [&] { return s.Sigma153742120(); }, 0.25 * 8},
        {"Sigma153745120", [&] { return s.Sigma153745120(a); }, 0.25 * 0.4},
        // the vapour feed
        {"Sigma153837680", [&] { return s.Sigma153837680(); }, 2.0},
        {"Sigma153716200", [&] { return s.Sigma153716200(a); }, 2 * 0.3},
        {"Sigma153718000", [&] { return s.Sigma153718000(a); }, 2 * 0.3},
        {"Sigma153719880", [&] { return s.Sigma153719880(a); }, 2 * 0.3},
        {"Sigma153721760", [&] { return s.Sigma153721760(a); }, 2 * 0.3},
        {"Sigma153736120", [&] { return s.Sigma153736120(a); }, 2 * 0.3},
        {"Sigma153734160", [&] { return s.Sigma153734160(); }, 2 * 20},
        // every side feed whole
        {"Sigma153728080", [&] { return s.Sigma153728080(a); }, 1 * 0.1 + 2 * 0.3 + 4 * 0.6},
        {"Sigma153731240", [&] { return s.Sigma153731240(); }, 1 * 10 + 2 * 20 + 4 * 40},
        // the side feed that joins the liquid: F3 alone
        {"Sigma153838416", [&] { return s.Sigma153838416(); }, 4.0},
        {"Sigma153742880", [&] { return s.Sigma153742880(); }, 4 * 40},
        {"Sigma153746040", [&] { return s.Sigma153746040(a); }, 4 * 0.6},
        // the feeds from above
        {"Sigma153838256", [&] { return s.Sigma153838256(); }, 1.0 + 2.0},
        {"Sigma153729080", [&] { return s.Sigma153729080(a); }, 1 * 0.5 + 2 * 0.25},
        {"Sigma153745560", [&] { return s.Sigma153745560(a); }, 1 * 0.5 + 2 * 0.25},
        {"Sigma153732160", [&] { return s.Sigma153732160(); }, 1 * 3 + 2 * 4},
        {"Sigma153742480", [&] { return s.Sigma153742480(); }, 1 * 3 + 2 * 4},
        {"Sigma153843280", [&] { return s.Sigma153843280(); }, 5.0 + 6.0},
        {"Sigma153738680", [&] { return s.Sigma153738680(a); }, 5 * 0.1 + 6 * 0.2},
        {"Sigma153740160", [&] { return s.Sigma153740160(); }, 5 * 7 + 6 * 8},
        // relief, draws and their overflows, heat streams, holdups
        {"Sigma153729920", [&] { return s.Sigma153729920(); }, 1.0 + 3.0},
        {"Sigma153725800", [&] { return s.Sigma153725800(a); }, 1 * 0.2 + 3 * 0.5},
        {"Sigma153738120", [&] { return s.Sigma153738120(a); }, 0.125},
        {"Sigma153843056", [&] { return s.Sigma153843056(); }, 0.125},
        {"Sigma153739680", [&] { return s.Sigma153739680(); }, 0.125},
        {"Sigma153845296", [&] { return s.Sigma153845296(); }, 0.125},
        {"Sigma154318832", [&] { return s.Sigma154318832(); }, 0.5 + 0.25},
        {"Sigma154319664", [&] { return s.Sigma154319664(); }, 0.5 + 0.25},
        {"Sigma154318992", [&] { return s.Sigma154318992(); }, 1.5 + 2.5},
        {"Sigma154319824", [&] { return s.Sigma154319824(); }, 1.5 + 2.5},
        {"Sigma154328400", [&] { return s.Sigma154328400(); }, 1.5 - 0.5},
        {"Sigma154329296", [&] { return s.Sigma154329296(); }, 1.5 - 0.5},
        {"Sigma154330096", [&] { return s.Sigma154330096(); }, 1.5 - 0.5},
        {"Sigma154331760", [&] { return s.Sigma154331760(); }, 1.5 - 0.5},
        {"Sigma154333232", [&] { return s.Sigma154333232(); }, 1.5 - 0.5},
        {"Sigma154334416", [&] { return s.Sigma154334416(); }, 1.5 - 0.5},
        {"Sigma153834832", [&] { return s.Sigma153834832(); }, 2.0 + 3.0},
    };
    // Allows a few units in the last place, enough for a different order of summing. The member's
    // name is printed on failure, since many rows expect equal values.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.member;
    // All the rows share this one iterator, so a member that advanced it would also make later
    // rows read component B.
    EXPECT_STREQ(a.String(), "A");  // the enclosing iterator is read, not moved
}

// Some members receive the component but sum something that has none, such as a draw's total flow.
// They must return the same value whichever component is passed, because the equations for A and B
// both call them.
TEST_F(ReboilerzukLists, MembersThatDoNotReadTheComponentGiveOneValueForAll) {
    // Y_ON is set for A only. B keeps its default, which the last check of this test relies on.
    Build({{"VAPDRAW", {"V1", "V2"}}, {"FON", {"F1"}}},
          {{"VAPDRAW(V1).F", "1"}, {"VAPDRAW(V2).F", "2"}, {"ONS", "{F1}"}, {"FV_ON(F1)", "4"}, {"Y_ON(A,F1)", "0.25"}});
    // Two separate iterators, one on each component, so that neither has to be moved between
    // calls.
    EQL_StringSetIter a = At(0), bIter = At(1);
    // Here the lambdas take the iterator as an argument instead of capturing it, so each row can
    // be run for both components. The draws give 1 + 2 = 3 and the flashed vapour of F1 gives 4.
    const struct {
        const char* member;
        std::function<double(EQL_StringSetIter&)> value;
        double expected;
    } cases[] = {
        {"Sigma153738120", [&](EQL_StringSetIter& c) { return stage->Sigma153738120(c); }, 3.0},
        {"Sigma153715520", [&](EQL_StringSetIter& c) { return stage->Sigma153715520(c); }, 4.0},
        {"Sigma153717320", [&](EQL_StringSetIter& c) { return stage->Sigma153717320(c); }, 4.0},
        {"Sigma153719120", [&](EQL_StringSetIter& c) { return stage->Sigma153719120(c); }, 4.0},
        {"Sigma153721000", [&](EQL_StringSetIter& c) { return stage->Sigma153721000(c); }, 4.0},
    };
    // Both calls are held to the same expected number, which is stricter than comparing them with
    // each other: two equal but wrong sums would fail too.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.value(a), c.expected) << c.member;
        EXPECT_DOUBLE_EQ(c.value(bIter), c.expected) << c.member;
    }
    // A member that reads the component does see it: 4 * 0.25 for A, 4 * 0.5 for B at its default.
    EXPECT_DOUBLE_EQ(stage->Sigma153715760(a), 1.0);
    // This also proves that the two iterators point at different components; otherwise the equal
    // results above would say nothing. The 2.0 follows from the default of 0.5 for Y_ON and has to
    // change if that default does.
    EXPECT_DOUBLE_EQ(stage->Sigma153715760(bIter), 2.0);
}

// An unconnected port or an empty name list is an ordinary configuration, so a sum over it has to
// come out as zero and leave its equation without that term.
TEST_F(ReboilerzukLists, EmptySetsSumToZero) {
    // No connections and no values, so every set summed below is empty.
    Build({}, {});
    // The components exist without any stream, so the members that take one still get a valid
    // iterator, and only the set of streams is empty.
    EQL_StringSetIter a = At(0);
    // One member for each kind of set, with and without a component argument.
    const std::function<double()> sums[] = {
        [&] { return stage->Sigma153837520(); },   // no flashed side feed ("ONS" defaults to empty)
        [&] { return stage->Sigma153715760(a); },  // nor its component flows
        [&] { return stage->Sigma153837680(); },   // no vapour feed
        [&] { return stage->Sigma153838416(); },   // no side feed joins the liquid
        [&] { return stage->Sigma153728080(a); },  // no side feed at all
        [&] { return stage->Sigma153740160(); },   // no feed from above
        [&] { return stage->Sigma153729920(); },   // no relief
        [&] { return stage->Sigma154318832(); },   // no liquid draw
        [&] { return stage->Sigma154334416(); },   // no heat stream
    };
    // Exact comparison is right here: nothing is added, so there is no rounding to allow for. The
    // rows carry no label, so a failure shows the value but not which member returned it.
    for (const auto& sum : sums) EXPECT_EQ(sum(), 0.0);
}

}  // namespace reboilerzuk_lists_test
