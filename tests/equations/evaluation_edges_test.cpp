// The host's evaluation at the edges of each operation: the values it gives at the limits of a
// domain and the reports it makes beyond them, comparisons at equality, unordered extremes, the
// history of a delayed variable, and the positions the evaluation functions take.
#include <cfloat>
#include <cmath>
#include <limits>

#include "equation_fixture.h"

namespace eqt {
namespace evaluation_edges_test {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct Edges : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
        Set(m->FLAG, ZQValue(false));
        Set(m->MODE, ZQValue("CSTR"));
        Set(m->R, ZQValue::IntegerSetOf({1, 2}));
    }

    // The residual of the one equation "E" that `describe` writes at X = x, or the message of the
    // host error its evaluation raises after "M1: equation 'E' (index 0): ".
    struct Outcome {
        double value = 0.0;
        std::string error;
    };
    Outcome Evaluate(double x, const std::function<void(Walk&)>& describe) {
        m->X.SetCurrentValue(x);
        Build(describe);
        eqx::EquationSet set(*m);
        Outcome out;
        try {
            out.value = eqx::Residual(set, 0);
        } catch (const EQL_HostError& e) {
            const std::string prefix = "M1: equation 'E' (index 0): ";
            out.error = e.what();
            if (out.error.rfind(prefix, 0) == 0) out.error = out.error.substr(prefix.size());
        }
        return out;
    }

    // Whether the condition of the one conditional "IF1" that `condition` makes holds, or the
    // message of the host error after "M1: condition 'IF1' (saved index 0): ".
    template <class C>
    Outcome Holds(const C& condition) {
        Build([&](Walk& w) {
            w.If(
                "IF1", condition, [&] { w.Equation("T", m->Y); }, [&] { w.Equation("F", m->Z); });
        });
        eqx::EquationSet set(*m);
        Outcome out;
        try {
            out.value = eqx::ConditionHolds(set, 0) ? 1.0 : 0.0;
        } catch (const EQL_HostError& e) {
            const std::string prefix = "M1: condition 'IF1' (saved index 0): ";
            out.error = e.what();
            if (out.error.rfind(prefix, 0) == 0) out.error = out.error.substr(prefix.size());
        }
        return out;
    }
};

void ExpectOutcome(const Edges::Outcome& got, double value, const char* error) {
    if (error != nullptr) {
        EXPECT_EQ(got.error, error);
        return;
    }
    EXPECT_EQ(got.error, "");
    if (std::isnan(value))
        EXPECT_TRUE(std::isnan(got.value)) << got.value;
    else
        EXPECT_EQ(got.value, value);
}

TEST_F(Edges, EachOperationAtTheEdgesOfItsDomain) {
    TestModel& t = *m;
    struct Case {
        const char* name;
        double x;
        std::function<void(Walk&)> describe;
        double value;
        const char* error = nullptr;  // the report instead of a value
    } cases[] = {
        {"0 ^ 0 is 1", 0.0, [&](Walk& w) { w.Equation("E", Pow(t.X, 0.0)); }, 1.0},
        {"0 ^ -1 is a division by zero", 0.0, [&](Walk& w) { w.Equation("E", Pow(t.X, -1.0)); }, 0.0,
         "token 0: a division by zero (0 ^ -1)"},
        {"0 ^ 0.5 is 0", 0.0, [&](Walk& w) { w.Equation("E", Pow(t.X, 0.5)); }, 0.0},
        {"a negative base to an odd power", -2.0, [&](Walk& w) { w.Equation("E", Pow(t.X, 3.0)); }, -8.0},
        {"a negative base to a negative even power", -2.0, [&](Walk& w) { w.Equation("E", Pow(t.X, -2.0)); }, 0.25},
        {"a negative base to a fractional power", -2.0, [&](Walk& w) { w.Equation("E", Pow(t.X, 0.5)); }, 0.0,
         "token 0: a negative number raised to a fractional power (-2 ^ 0.5)"},
        {"a power too large", 10.0, [&](Walk& w) { w.Equation("E", Pow(t.X, 400.0)); }, 0.0, "token 0: '^' overflows (10, 400)"},
        {"a division by zero", 1.5, [&](Walk& w) { w.Equation("E", t.X / (t.X - 1.5)); }, 0.0, "token 0: a division by zero (1.5 / 0)"},
        {"a division by negative zero", 1.5, [&](Walk& w) { w.Equation("E", t.X / -0.0); }, 0.0, "token 0: a division by zero (1.5 / 0)"},
        {"a quotient too large", 1e300, [&](Walk& w) { w.Equation("E", t.X / 1e-300); }, 0.0, "token 0: '/' overflows (1e+300, 1e-300)"},
        {"a sum too large", 1e308, [&](Walk& w) { w.Equation("E", t.X + t.X); }, 0.0, "token 0: '+' overflows (1e+308, 1e+308)"},
        {"a difference too large", 1e308, [&](Walk& w) { w.Equation("E", t.X - -t.X); }, 0.0, "token 0: '-' overflows (1e+308, -1e+308)"},
        {"a product too large", 1e200, [&](Walk& w) { w.Equation("E", t.X * t.X); }, 0.0, "token 0: '*' overflows (1e+200, 1e+200)"},
        {"a square too large", 1e200, [&](Walk& w) { w.Equation("E", Sqr(t.X)); }, 0.0, "token 0: 'sqr' overflows (1e+200)"},
        {"a square", -3.0, [&](Walk& w) { w.Equation("E", Sqr(t.X)); }, 9.0},
        {"an exponential too large", 800.0, [&](Walk& w) { w.Equation("E", Exp(t.X)); }, 0.0, "token 0: 'exp' overflows (800)"},
        {"an exponential too small is 0", -800.0, [&](Walk& w) { w.Equation("E", Exp(t.X)); }, 0.0},
        {"the square root of 0", 0.0, [&](Walk& w) { w.Equation("E", Sqrt(t.X)); }, 0.0},
        {"the square root of a negative number", -1e-300, [&](Walk& w) { w.Equation("E", Sqrt(t.X)); }, 0.0,
         "token 0: the square root of a negative number (sqrt(-1e-300))"},
        {"ln of 1", 1.0, [&](Walk& w) { w.Equation("E", Ln(t.X)); }, 0.0},
        {"ln of 0", 0.0, [&](Walk& w) { w.Equation("E", Ln(t.X)); }, 0.0, "token 0: the logarithm of a zero (ln(0))"},
        {"ln of a negative number", -1.0, [&](Walk& w) { w.Equation("E", Ln(t.X)); }, 0.0,
         "token 0: the logarithm of a negative number (ln(-1))"},
        {"log10 of 1000", 1000.0, [&](Walk& w) { w.Equation("E", Log10(t.X)); }, 3.0},
        {"log10 of 0", 0.0, [&](Walk& w) { w.Equation("E", Log10(t.X)); }, 0.0, "token 0: the logarithm of a zero (log10(0))"},
        {"log10 of a negative number", -1.0, [&](Walk& w) { w.Equation("E", Log10(t.X)); }, 0.0,
         "token 0: the logarithm of a negative number (log10(-1))"},
        // An operand that is already not finite is passed on: the operation did not make it.
        {"an infinite right operand", 1.0, [&](Walk& w) { w.Equation("E", t.X + kInf); }, kInf},
        {"an infinite left operand", kInf, [&](Walk& w) { w.Equation("E", t.X * 2.0); }, kInf},
        {"an infinite operand of exp", kInf, [&](Walk& w) { w.Equation("E", Exp(t.X)); }, kInf},
        {"a NaN operand", kNaN, [&](Walk& w) { w.Equation("E", t.X - 1.0); }, kNaN},
        // max and min take the second value when the two are unordered, and so do the list extremes
        // at each item.
        {"max of NaN and 2", kNaN, [&](Walk& w) { w.Equation("E", Max(t.X, 2.0)); }, 2.0},
        {"max of 2 and NaN", kNaN, [&](Walk& w) { w.Equation("E", Max(2.0, t.X)); }, kNaN},
        {"min of NaN and 2", kNaN, [&](Walk& w) { w.Equation("E", Min(t.X, 2.0)); }, 2.0},
        {"min of 2 and NaN", kNaN, [&](Walk& w) { w.Equation("E", Min(2.0, t.X)); }, kNaN},
        {"maxlist ending on NaN", kNaN,
         [&](Walk& w) {
             w.Equation("E", MaxList(Integers(ZQValue::IntegerSetOf({1, 2})), [&](auto k) { return Index(k) * t.X; }));
         },
         kNaN},
        {"a logical parameter that is false", 2.0, [&](Walk& w) { w.Equation("E", t.FLAG * t.X + 1.0); }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOutcome(Evaluate(c.x, c.describe), c.value, c.error);
    }
}

// Each comparison at X = 1, 2 and 3 against 2, and the logical operators around them; texts compare
// without regard to case and only for equality, numbers with numbers.
TEST_F(Edges, ComparisonsAtEqualityAndOperandsOfOtherKinds) {
    TestModel& t = *m;
    struct Case {
        const char* name;
        std::function<Outcome()> holds;
        const char* truths;  // at X = 1, 2, 3
    } cases[] = {
        {"==", [&] { return Holds(t.X == 2.0); }, "010"},
        {"!=", [&] { return Holds(t.X != 2.0); }, "101"},
        {">", [&] { return Holds(t.X > 2.0); }, "001"},
        {">=", [&] { return Holds(t.X >= 2.0); }, "011"},
        {"<", [&] { return Holds(t.X < 2.0); }, "100"},
        {"<=", [&] { return Holds(t.X <= 2.0); }, "110"},
        {"and", [&] { return Holds(t.X > 1.5 && t.X < 2.5); }, "010"},
        {"or", [&] { return Holds(t.X < 1.5 || t.X > 2.5); }, "101"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(i + 1));
            m->X.SetCurrentValue(i + 1.0);
            ExpectOutcome(c.holds(), c.truths[i] == '1' ? 1.0 : 0.0, nullptr);
        }
    }
    struct Other {
        const char* name;
        std::function<Outcome()> holds;
        double value;
        const char* error = nullptr;
    } others[] = {
        {"a text equal but for case", [&] { return Holds(TextIs("cstr", t.MODE)); }, 1.0},
        {"a text not equal but for case", [&] { return Holds(TextIsNot("cstr", t.MODE)); }, 0.0},
        {"another text not equal", [&] { return Holds(TextIsNot("PFR", t.MODE)); }, 1.0},
        {"texts ordered", [&] { return Holds(t.MODE > "A"); }, 0.0, "token 0: '>' between strings: only equality compares them"},
        {"a number against a text", [&] { return Holds(t.X == "A"); }, 0.0, "token 0: a comparison between a number and a string"},
        {"a set against a text", [&] { return Holds(t.R == "A"); }, 0.0, "token 0: a comparison between a set and a string"},
    };
    for (const Other& c : others) {
        SCOPED_TRACE(c.name);
        ExpectOutcome(c.holds(), c.value, c.error);
    }
    // A set where a number is needed.
    EXPECT_EQ(Evaluate(1.0, [&](Walk& w) { w.Equation("E", t.X - t.R); }).error, "token 2: the set {1, 2} where a number is needed");
}

// The history a delay reads: a sample given again at the same time replaces the first, a time at a
// sample reads that sample exactly, and at the present time the current value holds, whatever sample
// stands there.
TEST_F(Edges, TheHistoryOfAVariable) {
    m->X.SetCurrentValue(5.0);
    eqx::EvalContext ctx;
    ctx.time = 10.0;
    ctx.Record(m->X, 0.0, 1e16);
    ctx.Record(m->X, 4.0, 1.0);
    ctx.Record(m->X, 6.0, 2.0);
    ctx.Record(m->X, 6.0, 3.0);
    ctx.Record(m->X, 10.0, 9.0);
    EXPECT_EQ(ctx.ValueAt(m->X, -1.0), 1e16);
    EXPECT_EQ(ctx.ValueAt(m->X, 0.0), 1e16);
    EXPECT_EQ(ctx.ValueAt(m->X, 4.0), 1.0);
    EXPECT_EQ(ctx.ValueAt(m->X, 5.0), 2.0);  // halfway between (4, 1) and (6, 3)
    EXPECT_EQ(ctx.ValueAt(m->X, 6.0), 3.0);
    EXPECT_EQ(ctx.ValueAt(m->X, 8.0), 6.0);  // halfway between (6, 3) and (10, 9)
    EXPECT_EQ(ctx.ValueAt(m->X, 10.0), 5.0);
    EXPECT_EQ(ctx.ValueAt(m->X, 12.0), 5.0);
    EXPECT_EQ(ctx.ValueAt(m->Y, 1.0), m->Y.Real());
}

// The positions Residual, ListValues and ConditionHolds take, and the lists ListValues gives: those
// that stand inside no other list, none for a procedure equation.
TEST_F(Edges, PositionsOutsideTheViewAreHostErrorsAndListsAreTheOutermost) {
    TestModel& t = *m;
    m->X.SetCurrentValue(2.0);
    m->Y.SetCurrentValue(3.0);
    m->ZC("A").SetCurrentValue(0.25);
    m->ZC("B").SetCurrentValue(0.75);
    const ZQValue two = ZQValue::IntegerSetOf({1, 2});
    Build([&](Walk& w) {
        w.If(
            "IF1", t.X > 0.0, [&] { w.Equation("T", t.Y); }, [&] { w.Equation("F", t.Z); });
        w.Equation("L", Sigma(Integers(two), [&](auto k) { return Index(k) * t.X + MaxList(*t.ComponentList(), t.ZC); }),
                   Product(Integers(two), [&](auto k) { return Index(k) + t.Y; }));
    });
    eqx::EquationSet set(*m);
    ASSERT_EQ(set.Equations().size(), 3u);
    EXPECT_EQ(eqx::ListValues(set, 2), (std::vector<double>{3 * 2.0 + 2 * 0.75, (1 + 3.0) * (2 + 3.0)}));
    EXPECT_EQ(eqx::ListValues(set, 0), std::vector<double>{});
    auto message = [&](auto&& f) {
        try {
            f();
        } catch (const EQL_HostError& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(message([&] { eqx::Residual(set, -1); }), "M1: no equation at position -1");
    EXPECT_EQ(message([&] { eqx::Residual(set, 3); }), "M1: no equation at position 3");
    EXPECT_EQ(message([&] { eqx::ListValues(set, -1); }), "M1: no equation at position -1");
    EXPECT_EQ(message([&] { eqx::ListValues(set, 3); }), "M1: no equation at position 3");
    EXPECT_EQ(message([&] { eqx::ConditionHolds(set, -1); }), "M1: no conditional at position -1");
    EXPECT_EQ(message([&] { eqx::ConditionHolds(set, 1); }), "M1: no conditional at position 1");
    EXPECT_EQ(eqx::Residual(set, 2), 7.5 - 20.0);
    EXPECT_TRUE(eqx::ConditionHolds(set, 0));

    // A procedure equation has a residual of its own and no lists.
    m->BeginEmission(1);
    int* rows = m->PatternRows();
    int* cols = m->PatternCols();
    m->ResetExpressions();
    int at = 0;
    m->AddEquation(new EQL_EquationType("P"), at, 1);
    m->AddTerm(m->X, rows, cols, 0);
    m->AddProcCall(nullptr, 1);
    const eqx::EquationSet procedure(*m);
    EXPECT_EQ(eqx::ListValues(procedure, 0), std::vector<double>{});
    // No procedure expression followed it: no binding, output 0.
    ASSERT_EQ(procedure.Equations().size(), 1u);
    EXPECT_EQ(procedure.Equations()[0].binding, nullptr);
    EXPECT_EQ(procedure.Equations()[0].output, 0);
    EXPECT_EQ(eqx::Describe(procedure, procedure.Equations()[0]), "P [index 0, group 1]: procedure output 0 (X)");
}

}  // namespace evaluation_edges_test
}  // namespace eqt
