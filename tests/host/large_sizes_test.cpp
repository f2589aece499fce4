// Large sizes: sets and arrays are made, compared and followed in time that grows with their
// elements, and a size the host cannot hold is refused at once with a clear error.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "support/host_fixture.h"

namespace large_sizes_test {

// Seconds that `work` takes. The bounds below leave a linear algorithm (well under a second for a
// million elements, also under the sanitizers) ample room and are out of reach of a quadratic one
// (about 10^12 steps for a million elements).
template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
constexpr double kLinearBound = 20.0;

std::string Message(void (*make)()) {
    try {
        make();
    } catch (const EQL_HostError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(LargeSizes, IntegerSetsOfAMillionElementsAreMadeAndCombinedInLinearTime) {
    const int n = 1000000;
    const double seconds = Seconds([&] {
        EQL_IntSetValue range(1, n);
        ASSERT_EQ(range.SetSize(), n);
        EXPECT_EQ(range.Integer(0), 1);
        EXPECT_EQ(range.Integer(n - 1), n);
        EXPECT_EQ(EQL_IntSetValue("1\":1000000\"").SetSize(), n);

        // The same elements in reverse order are the same set.
        std::vector<int> reversed(range.Integers().rbegin(), range.Integers().rend());
        EXPECT_EQ(ZQValue::IntegerSetOf(reversed), range);

        ZQValue lower = EQL_IntSetValue(1, n / 2 + 10);  // overlaps the upper half by ten
        const EQL_IntSetValue upper(n / 2 + 1, n);
        ZQValue both = lower;
        both += upper;
        EXPECT_EQ(both.SetSize(), n);
        ZQValue common = lower;
        common *= upper;
        EXPECT_EQ(common.SetSize(), 10);
        lower -= upper;
        EXPECT_EQ(lower.SetSize(), n / 2);
        EXPECT_TRUE(both >= n);
    });
    EXPECT_LT(seconds, kLinearBound);
}

TEST(LargeSizes, StringSetsKeepTheFirstOfNamesThatDifferOnlyByCaseInLinearTime) {
    std::vector<std::string> names;
    for (int i = 0; i < 200000; ++i) names.push_back("Component" + std::to_string(i));
    for (int i = 0; i < 200000; i += 2) names.push_back("COMPONENT" + std::to_string(i));
    const double seconds = Seconds([&] {
        const ZQValue set = ZQValue::StringSetOf(names);
        ASSERT_EQ(set.SetSize(), 200000);
        EXPECT_STREQ(set.String(0), "Component0");
        std::vector<std::string> shuffled(names.begin(), names.begin() + 200000);
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(ZQValue::StringSetOf(shuffled), set);
        ZQValue half = ZQValue::StringSetOf(std::vector<std::string>(names.begin() + 200000, names.end()));
        ZQValue rest = set;
        rest -= half;
        EXPECT_EQ(rest.SetSize(), 100000);
        half *= set;
        EXPECT_EQ(half.SetSize(), 100000);
    });
    EXPECT_LT(seconds, kLinearBound);
}

TEST(LargeSizes, ARangeTheHostCannotHoldOrOfNegativeSizeIsRefused) {
    struct Case {
        void (*make)();
        const char* message;
    } cases[] = {
        {[] { EQL_IntSetValue(1, INT_MAX); },
         "the integer range 1 to 2147483647 has more elements than the 16777216 a set of the host holds"},
        {[] { EQL_IntSetValue(INT_MIN, INT_MAX); }, "has more elements than"},
        {[] { EQL_IntSetValue(1, -1); }, "the integer range 1 to -1 has a negative number (-1) of elements"},
        {[] { EQL_IntSetValue("1\":2147483647\""); }, "has more elements than"},
        {[] { EQL_IntSetValue("4294967297\""); }, "4294967297 is beyond the integers the host holds"},
    };
    for (const auto& c : cases) EXPECT_NE(Message(c.make).find(c.message), std::string::npos) << Message(c.make);
    // An empty range is a size of nothing.
    EXPECT_EQ(EQL_IntSetValue(1, 0).SetSize(), 0);
}

TEST(LargeSizes, UnionsOfManySmallSetsCostTimeInProportionToTheirElements) {
    // A union that grows by a few integers at a time, as a domain's interior grows section by section:
    // 200000 unions, each of a later range, then of ranges that overlap the last one.
    const double seconds = Seconds([] {
        ZQValue all = ZQValue::EmptyIntegerSet();
        for (int k = 0; k < 200000; ++k) all += EQL_IntSetValue(2 * k + 1, 2 * k + 2);
        ASSERT_EQ(all.SetSize(), 400000);
        for (int k = 0; k < 100000; ++k) all += EQL_IntSetValue(399999 + k, 400001 + k);
        EXPECT_EQ(all.SetSize(), 500000);
        EXPECT_EQ(all.Integer(0), 1);
        EXPECT_EQ(all.Integer(499999), 500000);
    });
    EXPECT_LT(seconds, kLinearBound);
}

TEST(LargeSizes, AnIntegerBeyondTheLastIsAddedOnlyWhenNoEarlierOneEqualsIt) {
    // Integers added in any order, and sets made, reduced or joined: each holds every integer once,
    // in the order it first came.
    struct Case {
        const char* label;
        ZQValue (*make)();
        std::vector<int> expected;
    } cases[] = {
        {"ascending, then the same again",
         [] {
             ZQValue s = EQL_IntSetValue(1, 3);
             s += 4;
             s += 4;
             return s;
         },
         {1, 2, 3, 4}},
        {"a smaller one, then one beyond the last that is already in",
         [] {
             ZQValue s = EQL_IntSetValue(1, 3);
             s += 10;
             s += 5;
             s += 10;
             s += 6;
             return s;
         },
         {1, 2, 3, 10, 5, 6}},
        {"a descending literal, then its first",
         [] {
             ZQValue s = EQL_IntSetValue("9\"3\"");
             s += 9;
             s += 10;
             return s;
         },
         {9, 3, 10}},
        {"a union with a set out of order, then a later range",
         [] {
             ZQValue s = EQL_IntSetValue(1, 2);
             s += ZQValue::IntegerSetOf({7, 5});
             s += EQL_IntSetValue(6, 8);
             return s;
         },
         {1, 2, 7, 5, 6, 8}},
        {"a difference that leaves them out of order",
         [] {
             ZQValue s = ZQValue::IntegerSetOf({4, 1, 2});
             s -= EQL_IntSetValue(1, 1);
             s += 4;
             s += 5;
             return s;
         },
         {4, 2, 5}},
        {"an intersection, then one beyond it already in",
         [] {
             ZQValue s = ZQValue::IntegerSetOf({8, 2, 3});
             s *= ZQValue::IntegerSetOf({8, 2});
             s += 8;
             return s;
         },
         {8, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make().Integers(), c.expected) << c.label;
}

// An array of real parameters over one integer set.
class RealArray : public EQL_BASE_I {
public:
    EQL_Type* NewElement() override { return new EQL_REALPARAMETER(true); }
};

TEST(LargeSizes, AnArrayFollowsALargeSetInLinearTimeAndRefusesOneBeyondWhatItHolds) {
    kt::ProbeModel owner;
    EQL_INTEGERSET set(true);
    set.AddProperty(&owner, "REACTIONS", nullptr, EQL_Direction_None, false);
    RealArray array;
    array.AddProperty(&owner, "K", nullptr, EQL_Direction_None, false);
    array.SetDim(set);
    auto fill = [&](int last) {
        EQL_Value v(EQL_IntSetValue(1, last), eqx::kUserSource);
        set.Assign(&v);
    };
    const double seconds = Seconds([&] {
        fill(200000);
        ASSERT_EQ(array.ElementCount(), 200000);
        // Growing keeps the elements that stay.
        EQL_Type* kept = array.Find(123456);
        fill(250000);
        EXPECT_EQ(array.ElementCount(), 250000);
        EXPECT_EQ(array.Find(123456), kept);
    });
    EXPECT_LT(seconds, kLinearBound);

    // As many elements as an array of the host holds, and one more.
    fill(static_cast<int>(eqx::kMaxArrayElements));
    EXPECT_EQ(array.ElementCount(), eqx::kMaxArrayElements);
    fill(static_cast<int>(eqx::kMaxArrayElements) + 1);
    try {
        array.ElementCount();
        ADD_FAILURE() << "an array beyond what the host holds was made";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      ".K' over sets of 524289 elements would hold more than the 524288 elements an array of the host holds"),
                  std::string::npos)
            << e.what();
    }
    // The array keeps what it held and follows a set it can hold again.
    fill(3);
    EXPECT_EQ(array.ElementCount(), 3);
}

TEST(LargeSizes, AnArrayOverALargeSetCostsNothingWhenAnotherSetChanges) {
    // Every change of a set of the flowsheet may be one of any array's: an array that compared its
    // own set of 400000 names at each of 40000 changes elsewhere would compare 1.6 * 10^10 names.
    kt::ProbeModel owner;
    EQL_STRINGSET large(true);
    EQL_INTEGERSET other(true);
    large.AddProperty(&owner, "NODES", nullptr, EQL_Direction_None, false);
    other.AddProperty(&owner, "SECTION", nullptr, EQL_Direction_None, false);
    RealArray array;
    array.AddProperty(&owner, "X", nullptr, EQL_Direction_None, false);
    array.SetDim(large);
    std::vector<std::string> names;
    for (int k = 1; k <= 400000; ++k) names.push_back("N" + std::to_string(k));
    EQL_Value nodes(ZQValue::StringSetOf(names), eqx::kUserSource);
    large.Assign(&nodes);
    ASSERT_EQ(array.ElementCount(), 400000);
    const double seconds = Seconds([&] {
        for (int k = 1; k <= 40000; ++k) {
            EQL_Value v(EQL_IntSetValue(1, k % 7), eqx::kUserSource);
            other.Assign(&v);
            ASSERT_EQ(array.ElementCount(), 400000);
        }
    });
    EXPECT_LT(seconds, kLinearBound);
    // Its own set's change it still follows.
    EQL_Value fewer(ZQValue::StringSetOf({"N2", "N1"}), eqx::kUserSource);
    large.Assign(&fewer);
    EXPECT_EQ(array.ElementCount(), 2);
}

TEST(LargeSizes, ElementsOfAnyIntegerKeyAreNamedAndFoundByIt) {
    // Integers below 0, small ones, and ones beyond the range whose key texts the host keeps in a
    // table by the integer, in two arrays over the same set.
    kt::ProbeModel owner;
    EQL_INTEGERSET set(true);
    set.AddProperty(&owner, "POINTS", nullptr, EQL_Direction_None, false);
    RealArray first, second;
    first.AddProperty(&owner, "K", nullptr, EQL_Direction_None, false);
    second.AddProperty(&owner, "L", nullptr, EQL_Direction_None, false);
    first.SetDim(set);
    second.SetDim(set);
    const std::vector<int> keys = {-3,     0, 7, static_cast<int>(eqx::kMaxArrayElements) - 1, static_cast<int>(eqx::kMaxArrayElements),
                                   INT_MAX};
    EQL_Value v(ZQValue::IntegerSetOf(keys), eqx::kUserSource);
    set.Assign(&v);
    for (int k : keys) {
        EQL_Type* a = first.Find(k);
        EQL_Type* b = second.Find(k);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a, b);
        EXPECT_EQ(a->KeyText(), "(" + std::to_string(k) + ")");
        EXPECT_EQ(b->Path().substr(b->Path().find('L')), "L(" + std::to_string(k) + ")");
    }
    EXPECT_THROW(first.Find(8), EQL_HostError);
}

}  // namespace large_sizes_test
