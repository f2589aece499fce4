// The petroleum-column stage's list helpers at chosen current values: every sum against its value
// computed by hand, the members that take the enclosing component without reading it, the side
// feeds that join the liquid whole (neither flashed nor joining the vapour), empty sets, and the
// minimum of the panels' backup ratios with its positions.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "models/column/stagezuk.h"
#include "support/built_model.h"

namespace stagezuk_lists_test {

// Largest finite double. The minimum below is expected to return it for a position outside the
// panels and for an empty panel set, so a caller taking a further minimum is not affected by it.
constexpr double kLargest = std::numeric_limits<double>::max();

// The tests share one pattern. Build takes the set members first and the current values as text
// second, then the sums are called through stage. At(i) gives an iterator on the component at
// position i, counted from zero, so At(0) stands on A.
struct StagezukLists : kt::ObjectTest<EQL_STAGEZUK> {
    StagezukLists() : ObjectTest("STAGEZUK") {}
};

// The side feed flows are 1, 2 and 4, so any subset of them has its own total and a sum over the
// wrong feeds cannot match by chance. ONS holds F1 and ONSVAP holds F2; F3 is in neither, which is
// what makes it a liquid feed. The flashed feed contributes through its split values, for example
// vapour 0.75 and liquid 0.25, instead of its whole flow.
TEST_F(StagezukLists, EverySumAtHandComputedValues) {
    // Side feeds: F1 flashed, F2 joins the vapour, F3 the liquid. Feeds from above S1 and S2.
    Build({{"RELIEF", {"R1", "R2"}},
           {"FON", {"F1", "F2", "F3"}},
           {"FAB", {"S1", "S2"}},
           {"LIQDRAW", {"D1", "D2"}},
           {"VAPDRAW", {"V1"}},
           {"IN_HS", {"H1", "H2"}}},
          {{"MC(A)", "2"},
           {"MC(B)", "3"},
           {"RELIEF(R1).F", "1"},
           {"RELIEF(R1).Z(A)", "0.2"},
           {"RELIEF(R2).F", "3"},
           {"RELIEF(R2).Z(A)", "0.5"},
           {"ONS", "{F1}"},
           {"ONSVAP", "{F2}"},
           {"FON(F1).F", "1"},
           {"FON(F1).H", "10"},
           {"FON(F1).Z(A)", "0.1"},
           {"FON(F2).F", "2"},
           {"FON(F2).H", "20"},
           {"FON(F2).Z(A)", "0.3"},
           {"FON(F3).F", "4"},
           {"FON(F3).H", "40"},
           {"FON(F3).Z(A)", "0.6"},
           {"FL_ON(F1)", "0.25"},
           {"HL_ON(F1)", "8"},
           {"X_ON(A,F1)", "0.4"},
           {"FV_ON(F1)", "0.75"},
           {"HV_ON(F1)", "12"},
           {"Y_ON(A,F1)", "0.2"},
           {"FL_AB(S1)", "1"},
           {"FL_AB(S2)", "2"},
           {"X_AB(A,S1)", "0.5"},
           {"X_AB(A,S2)", "0.25"},
           {"HL_AB(S1)", "3"},
           {"HL_AB(S2)", "4"},
           {"FV_AB(S1)", "5"},
           {"FV_AB(S2)", "6"},
           {"Y_AB(A,S1)", "0.1"},
           {"Y_AB(A,S2)", "0.2"},
           {"HV_AB(S1)", "7"},
           {"HV_AB(S2)", "8"},
           {"EPS", "0.01"},
           {"LIQDRAW(D1).F", "1.5"},
           {"LIQDRAW(D2).F", "2.5"},
           {"FL_OVER(D1)", "0.5"},
           {"FL_OVER(D2)", "0.25"},
           {"VAPDRAW(V1).F", "0.125"},
           {"IN_HS(H1).Q", "1.5"},
           {"IN_HS(H2).Q", "-0.5"},
           {"HYPASS", "{1,2}"},
           {"VLP(1)", "0.1"},
           {"VLP(2)", "0.2"},
           {"QL_OUTM(1)", "1"},
           {"QL_OUTM(2)", "2"}});
    // The lambdas below capture this reference and the iterator by reference, so both must be
    // declared before the table and outlive the loop that runs it.
    EQL_STAGEZUK& s = *stage;
    // One iterator serves each row that needs a component. A member that moved it would therefore
    // also upset the rows after it.
    EQL_StringSetIter a = At(0);  // component A
    // Each row holds a call that is not made until the loop, and the expected value written out as
    // its terms, so a mismatch can be traced to a feed or draw. Members with the same formula keep
    // separate rows because each is a separate function. Where EPS enters, it is added to each
    // flow before weighting: 5.01 * 0.1 + 6.01 * 0.2 gives 1.703, against 1.7 for the plain sum.
    const struct {
        const char* member;
        std::function<double()> value;
        double expected;
    } cases[] = {
        {"Sigma235279288", [&] { return s.Sigma235279288(); }, 2.0 + 3.0},
        {"Sigma234900840", [&] { return s.Sigma234900840(a); }, 1 * 0.2 + 3 * 0.5},
        {"Sigma234908720", [&] { return s.Sigma234908720(a); }, 1 * 0.2 + 3 * 0.5},
        {"Sigma234918160", [&] { return s.Sigma234918160(a); }, 1 * 0.2 + 3 * 0.5},
        {"Sigma234903520", [&] { return s.Sigma234903520(a); }, 1 * 0.1 + 2 * 0.3 + 4 * 0.6},
        {"Sigma234912080", [&] { return s.Sigma234912080(a); }, 1 * 0.1 + 2 * 0.3 + 4 * 0.6},
        {"Sigma234921480", [&] { return s.Sigma234921480(a); }, 1 * 0.1 + 2 * 0.3 + 4 * 0.6},
        {"Sigma234904520", [&] { return s.Sigma234904520(a); }, 1 * 0.5 + 2 * 0.25},
        {"Sigma234913080", [&] { return s.Sigma234913080(a); }, 1 * 0.5 + 2 * 0.25},
        {"Sigma235374400", [&] { return s.Sigma235374400(a); }, 1 * 0.5 + 2 * 0.25},
        {"Sigma234905360", [&] { return s.Sigma234905360(); }, 1.0 + 3.0},
        {"Sigma234913920", [&] { return s.Sigma234913920(); }, 1.0 + 3.0},
        {"Sigma234922880", [&] { return s.Sigma234922880(); }, 1.0 + 3.0},
        {"Sigma234907000", [&] { return s.Sigma234907000(); }, 1 * 10 + 2 * 20 + 4 * 40},
        {"Sigma234916440", [&] { return s.Sigma234916440(); }, 1 * 10 + 2 * 20 + 4 * 40},
        {"Sigma234925360", [&] { return s.Sigma234925360(); }, 1 * 10 + 2 * 20 + 4 * 40},
        {"Sigma234907920", [&] { return s.Sigma234907920(); }, 1 * 3 + 2 * 4},
        {"Sigma234917360", [&] { return s.Sigma234917360(); }, 1 * 3 + 2 * 4},
        {"Sigma234945480", [&] { return s.Sigma234945480(); }, 1 * 3 + 2 * 4},
        {"Sigma235287416", [&] { return s.Sigma235287416(); }, 0.75},
        {"Sigma235338424", [&] { return s.Sigma235338424(); }, 0.75},
        {"Sigma235287576", [&] { return s.Sigma235287576(); }, 2.0},
        {"Sigma235338584", [&] { return s.Sigma235338584(); }, 2.0},
        {"Sigma235287992", [&] { return s.Sigma235287992(); }, 0.25},
        {"Sigma235288152", [&] { return s.Sigma235288152(); }, 1.0 + 2.0},
        {"Sigma235288312", [&] { return s.Sigma235288312(); }, 4.0},
        {"Sigma234927640", [&] { return s.Sigma234927640(); }, 0.75 * 12},
        {"Sigma235391880", [&] { return s.Sigma235391880(); }, 0.75 * 12},
        {"Sigma234928000", [&] { return s.Sigma234928000(); }, 2 * 20},
        {"Sigma235392240", [&] { return s.Sigma235392240(); }, 2 * 20},
        {"Sigma234929840", [&] { return s.Sigma234929840(a); }, 0.75 * 0.2},
        {"Sigma235390000", [&] { return s.Sigma235390000(a); }, 0.75 * 0.2},
        {"Sigma234930280", [&] { return s.Sigma234930280(a); }, 2 * 0.3},
        {"Sigma235390440", [&] { return s.Sigma235390440(a); }, 2 * 0.3},
        {"Sigma235293112", [&] { return s.Sigma235293112(); }, 0.125},
        {"Sigma234936840", [&] { return s.Sigma234936840(); }, 0.125},
        {"Sigma234939480", [&] { return s.Sigma234939480(); }, 0.125},
        {"Sigma234942440", [&] { return s.Sigma234942440(); }, 0.125},
        {"Sigma235299704", [&] { return s.Sigma235299704(); }, 0.125},
        {"Sigma235299992", [&] { return s.Sigma235299992(); }, 0.125},
        {"Sigma234932480", [&] { return s.Sigma234932480(a); }, 0.125},
        {"Sigma234935520", [&] { return s.Sigma234935520(a); }, 0.125},
        {"Sigma234940880", [&] { return s.Sigma234940880(a); }, 0.125},
        {"Sigma235293336", [&] { return s.Sigma235293336(); }, 5.0 + 6.0},
        {"Sigma235296568", [&] { return s.Sigma235296568(); }, 5.0 + 6.0},
        {"Sigma234938320", [&] { return s.Sigma234938320(); }, 5.0 + 6.0},
        {"Sigma235300216", [&] { return s.Sigma235300216(); }, 5.0 + 6.0},
        {"Sigma235294360", [&] { return s.Sigma235294360(a); }, 5.0 + 6.0},
        {"Sigma234934200", [&] { return s.Sigma234934200(a); }, 5.0 + 6.0},
        {"Sigma234932960", [&] { return s.Sigma234932960(a); }, 5 * 0.1 + 6 * 0.2},
        {"Sigma234936080", [&] { return s.Sigma234936080(a); }, 5 * 0.1 + 6 * 0.2},
        {"Sigma234941440", [&] { return s.Sigma234941440(a); }, 5 * 0.1 + 6 * 0.2},
        {"Sigma234934440", [&] { return s.Sigma234934440(a); }, 5.01 * 0.1 + 6.01 * 0.2},
        {"Sigma234937320", [&] { return s.Sigma234937320(); }, 5 * 7 + 6 * 8},
        {"Sigma234939960", [&] { return s.Sigma234939960(); }, 5 * 7 + 6 * 8},
        {"Sigma234942920", [&] { return s.Sigma234942920(); }, 5 * 7 + 6 * 8},
        {"Sigma234938560", [&] { return s.Sigma234938560(); }, 5.01 * 7 + 6.01 * 8},
        {"Sigma234945120", [&] { return s.Sigma234945120(); }, 0.25 * 8},
        {"Sigma235373960", [&] { return s.Sigma235373960(a); }, 0.25 * 0.4},
        {"Sigma234945880", [&] { return s.Sigma234945880(); }, 4 * 40},
        {"Sigma235374880", [&] { return s.Sigma235374880(a); }, 4 * 0.6},
        {"Sigma235306872", [&] { return s.Sigma235306872(); }, 0.5 + 0.25},
        {"Sigma235307704", [&] { return s.Sigma235307704(); }, 0.5 + 0.25},
        {"Sigma235307032", [&] { return s.Sigma235307032(); }, 1.5 + 2.5},
        {"Sigma235307864", [&] { return s.Sigma235307864(); }, 1.5 + 2.5},
        {"Sigma235320920", [&] { return s.Sigma235320920(); }, 0.1 + 0.2},
        {"Sigma235321528", [&] { return s.Sigma235321528(); }, 1.0 + 2.0},
        {"Sigma235471704", [&] { return s.Sigma235471704(); }, 1.5 - 0.5},
        {"Sigma235472600", [&] { return s.Sigma235472600(); }, 1.5 - 0.5},
        {"Sigma235473400", [&] { return s.Sigma235473400(); }, 1.5 - 0.5},
        {"Sigma235475192", [&] { return s.Sigma235475192(); }, 1.5 - 0.5},
    };
    // The comparison allows a few units in the last place, since products such as 2 * 0.3 are not
    // exact in binary. EXPECT lets the loop go on after a mismatch, and the member name tells
    // which row failed.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.member;
    EXPECT_STREQ(a.String(), "A");  // the enclosing iterator is read, not moved
}

// Two draws of 1 and 2 must give 3 for either component, and the single feed from above must give
// its flow of 4. No composition is set, so a member that weighted by one could not be relied on to
// reach these totals.
TEST_F(StagezukLists, MembersThatDoNotReadTheComponentGiveOneValueForAll) {
    Build({{"VAPDRAW", {"V1", "V2"}}, {"FAB", {"S1"}}}, {{"VAPDRAW(V1).F", "1"}, {"VAPDRAW(V2).F", "2"}, {"FV_AB(S1)", "4"}});
    // The iterators stand on different components; with the same position twice, the equalities
    // below would prove nothing.
    EQL_StringSetIter a = At(0), bIter = At(1);
    EXPECT_DOUBLE_EQ(stage->Sigma234932480(a), 3.0);
    // Exact equality is right here, because both calls add the same numbers in the same order.
    EXPECT_EQ(stage->Sigma234932480(a), stage->Sigma234932480(bIter));
    EXPECT_DOUBLE_EQ(stage->Sigma235294360(bIter), 4.0);
    EXPECT_EQ(stage->Sigma235294360(a), stage->Sigma235294360(bIter));
}

// A sum with no terms must be exactly zero, so these checks use EXPECT_EQ without a tolerance. The
// cases cover plain flow sums, a component-weighted sum and one whose terms contain EPS.
TEST_F(StagezukLists, EmptySetsSumToZero) {
    // Nothing is connected and no value is given, so the sets behind these sums have no members to
    // visit.
    Build({}, {});
    EQL_StringSetIter a = At(0);
    EXPECT_EQ(stage->Sigma234905360(), 0.0);   // no relief
    EXPECT_EQ(stage->Sigma234903520(a), 0.0);  // no side feed
    EXPECT_EQ(stage->Sigma235288312(), 0.0);   // no side feed joins the liquid
    // EPS belongs to each feed's term, not to the total, so without feeds it must leave no
    // remainder.
    EXPECT_EQ(stage->Sigma234938560(), 0.0);   // no feed from above
    EXPECT_EQ(stage->Sigma235471704(), 0.0);   // no heat stream
}

// With HT at 2 the ratios are 1.0 / 2 = 0.5, 0.4 / 2 = 0.2 and 1.4 / 2 = 0.7. The second argument
// selects the answer: -1 asks for the minimum itself, and a position from 0 to 2 asks whether that
// panel is the one at the minimum passed as the third argument.
TEST_F(StagezukLists, PanelBackupRatioMinimumAndPositions) {
    Build({}, {{"HYPASS", "{1,2,3}"}, {"HT", "2"}, {"HT_BACKUPM(1)", "1.0"}, {"HT_BACKUPM(2)", "0.4"}, {"HT_BACKUPM(3)", "1.4"}});
    // Made after Build, once the set holds its three panels. The same iterator goes into each call
    // below, so the cases also show that one call does not spoil the next.
    EQL_IntegerSetIter panel(stage->HYPASS);
    // Position 1 is panel 2, whose ratio 0.2 matches the value passed, so the answer is 1.0;
    // position 0 has 0.5 and gives 0.0. Position 3 is one past the last panel and -2 is below the
    // range, so both give kLargest.
    const struct {
        int n;
        double v, expected;
    } cases[] = {{-1, 0.0, 0.2}, {1, 0.2, 1.0}, {0, 0.2, 0.0}, {3, 0.2, kLargest}, {-2, 0.2, kLargest}};
    // The position is printed on a mismatch because it identifies the case.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(stage->Min235386160(panel, c.n, c.v), c.expected) << c.n;

    // The second Build empties the panel set, so a new iterator is made from it for the call that
    // follows.
    Build({}, {{"HYPASS", "{}"}});
    EQL_IntegerSetIter none(stage->HYPASS);
    // A minimum over nothing is the largest double, not zero as for the sums; zero would look like
    // a real ratio and win any later minimum.
    EXPECT_EQ(stage->Min235386160(none, -1, 0.0), kLargest);
}

}  // namespace stagezuk_lists_test
