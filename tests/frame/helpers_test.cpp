// Helpers of generated code: their rules for ties, values that are not a number, signed zero,
// rounding and integer conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/helpers/helpers.h"

namespace helpers_test {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Identity of doubles, telling -0.0 from 0.0 and matching a value that is not a number.
bool Same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(Helpers, MaxAndMinKeepTheFirstOperandOnATieAndTakeANaNInSecondPlace) {
    struct Case {
        double a, b, max, min;
    } cases[] = {
        {2.0, 2.0, 2.0, 2.0},  {-0.0, 0.0, -0.0, -0.0},  // a tie: the first operand, each time
        {0.0, -0.0, 0.0, 0.0}, {1.0, kNaN, kNaN, kNaN},  // unordered: the second operand
        {kNaN, 1.0, 1.0, 1.0},                           // a running value that is not a number is replaced
        {1.0, 3.0, 3.0, 1.0},  {3.0, 1.0, 3.0, 1.0},    {-5.0, -7.5, -5.0, -7.5},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Same(Max(c.a, c.b), c.max)) << c.a << " " << c.b;
        EXPECT_TRUE(Same(Min(c.a, c.b), c.min)) << c.a << " " << c.b;
    }
    EXPECT_EQ(Max(3, 3), 3);
    EXPECT_EQ(Max(-1, 4), 4);
    EXPECT_EQ(Max(4, -1), 4);
}

TEST(Helpers, AListFoldStartsFromTheExtremeAndAnElementThatIsNotANumberWins) {
    double running = -std::numeric_limits<double>::max();
    for (double x : {1.0, kNaN, 0.5}) running = Max(running, x);
    EXPECT_DOUBLE_EQ(running, 0.5);  // the NaN replaced 1.0, then 0.5 replaced the NaN
    running = std::numeric_limits<double>::max();
    for (double x : {4.0, 2.0, 2.0}) running = Min(running, x);
    EXPECT_DOUBLE_EQ(running, 2.0);
}

TEST(Helpers, RoundGoesHalfAwayFromZeroAndIntegerOfTruncates) {
    struct Case {
        double x;
        int round, integer;
    } cases[] = {
        {2.5, 3, 2},   {-2.5, -3, -2}, {2.4, 2, 2},  {-2.4, -2, -2}, {-0.4, 0, 0},   {0.5, 1, 0},
        {-0.5, -1, 0}, {0.49, 0, 0},   {-0.0, 0, 0}, {2.9, 3, 2},    {-2.9, -3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.x;
        EXPECT_EQ(IntegerOf(c.x), c.integer) << c.x;
    }
    // Outside the range of int: the nearest bound; not a number: 0.
    EXPECT_EQ(IntegerOf(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(IntegerOf(2147483648.0), std::numeric_limits<int>::max());  // the first beyond
    EXPECT_EQ(IntegerOf(2147483647.9), std::numeric_limits<int>::max() - 0);
    EXPECT_EQ(IntegerOf(-2147483648.9), std::numeric_limits<int>::min());
    EXPECT_EQ(Round(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(IntegerOf(kNaN), 0);
    EXPECT_EQ(Round(kNaN), 0);
}

TEST(Helpers, IntegerOfATextReadsItAsTheCLibraryDoes) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"13.2", 13},
        {"  42x", 42},
        {"abc", 0},
        {"", 0},
        {"-7", -7},
        {"+8", 8},
        {"\t 20", 20},
        {"- 3", 0},
        {"99999999999", std::numeric_limits<int>::max()},
        {"\n\v\f\r 7", 7},  // every white space the C library skips
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::numeric_limits<int>::max()},
        {"-99999999999999999999999", std::numeric_limits<int>::min()},  // beyond a long long too
        {"99999999999999999999999", std::numeric_limits<int>::max()},
        {"18446744073709551617", std::numeric_limits<int>::max()},  // 2^64 + 1
        {"-18446744073709551617", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerOf(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(IntegerOf(static_cast<const char*>(nullptr)), 0);
}

TEST(Helpers, IntegerOfAValueFollowsItsKind) {
    struct Case {
        const char* what;
        ZQValue value;
        int expected;
    } cases[] = {
        {"empty set", ZQValue::EmptyStringSet(), 0},
        {"set of strings", ZQValue::StringSetOf({"12", "7"}), 12},
        {"set of integers", ZQValue::IntegerSetOf({4, 9}), 4},
        {"one integer", ZQValue(5), 5},
        {"one string", ZQValue("3"), 3},
        {"a real", ZQValue(2.75), 0},
        {"a logical", ZQValue(true), 0},
        {"nothing", ZQValue(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerOf(c.value), c.expected) << c.what;
}

TEST(Helpers, MembershipSizeSquareAndNegation) {
    ZQValue phases = ZQValue::StringSetOf({"Liquid", "Vapor"});
    EXPECT_NE(In("VAPOR", phases), 0);  // the host compares without regard to case
    EXPECT_EQ(In("Solid", phases), 0);
    ZQValue numbers = ZQValue::IntegerSetOf({1, 3});
    EXPECT_NE(In(3, numbers), 0);
    EXPECT_EQ(In(2, numbers), 0);
    EXPECT_EQ(Size(phases), 2);
    EXPECT_EQ(Size(ZQValue::EmptyIntegerSet()), 0);
    EXPECT_DOUBLE_EQ(Sqr(-3.0), 9.0);
    EXPECT_EQ(Not(true), 0);
    EXPECT_EQ(Not(false), 1);
    EXPECT_EQ(Not(7), 0);
    EXPECT_EQ(Not(0), 1);
}

}  // namespace helpers_test
