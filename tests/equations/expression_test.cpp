// Expressions: every operator and operand kind, emitted through the builder, counted, parsed by the
// host and evaluated there, against the same formula computed here.
#include <cfloat>
#include <cmath>

#include "equation_fixture.h"
#include "frame/expr/tie.h"

namespace eqt {
namespace expression_test {

// Each test lets a lambda write equations on a Walk, has Build run the passes over the fixture's
// model, and then reads an eqx::EquationSet back as residuals, tokens, infix text or counted
// incidences. SetUp gives the model's members known values, and the tests repeat them as local
// constants or literals in their expected formulas, so a value changed here must be changed there
// too. Tests that need other values, sets or connected ports set them before the step that reads
// them: sets and ports before Build, variable values before Residuals.
struct Values : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
        m->X.SetCurrentValue(1.5);
        m->Y.SetCurrentValue(-0.25);
        m->Z.SetCurrentValue(2.0);
        Set(m->K, ZQValue(3.0));
        Set(m->N, ZQValue(4));
        Set(m->FLAG, ZQValue(true));
        // Three elements make the list operators tell their index apart: over 1, 2, 3 the product
        // of j * X is 6 * X^3, not X^3.
        Set(m->R, ZQValue::IntegerSetOf({1, 2, 3}));
        m->ZC("A").SetCurrentValue(0.3);
        m->ZC("B").SetCurrentValue(0.6);
        // The time derivative of X and the partial derivative DX are members with values of their
        // own, not worked out from X. They differ in sign and size, so taking one for the other
        // shows in the residual.
        m->X.DERIVATIVE().SetCurrentValue(0.75);
        m->DX.SetCurrentValue(-1.25);
    }

    // Builds the one equation `describe` writes and returns its residual.
    double ResidualOf(const std::function<void(Walk&)>& describe) {
        // Building again on the same model is expected to replace what an earlier call built; the
        // table tests rely on this when they call ResidualOf in a loop.
        Build(describe);
        eqx::EquationSet set(*m);
        auto found = Findings();
        EXPECT_TRUE(found.empty()) << Join(found) << eqx::Describe(set);
        auto r = eqx::Residuals(set);
        // Not fatal, so the return below must cope with an empty vector. A size above 1 would also
        // reveal equations left over from an earlier Build.
        EXPECT_EQ(r.size(), 1u) << eqx::Describe(set);
        // NAN makes the caller's EXPECT_NEAR fail, since no comparison with it holds, and spares
        // reading r[0] of an empty vector.
        return r.empty() ? NAN : r[0].value;
    }
};

// An equation given one expression has that expression as its residual; given two, it has left
// less right. Grouping is told apart by value: X - Y - Z is 1.5 + 0.25 - 2 = -0.25, while X - (Y -
// Z) is 1.5 + 2.25 = 3.75.
TEST_F(Values, EveryOperatorAndOperandEvaluatesToItsFormula) {
    TestModel& t = *m;
    const double x = 1.5, y = -0.25, z = 2.0, k = 3.0, dx = 0.75, pd = -1.25;
    // Some expected values need a second look. Y is negative, so the maxlist of j * Y over 1, 2, 3
    // is taken at j = 1 (-0.25) and the minlist at j = 3 (-0.75). The log10 case takes the
    // logarithm of 2 * 50 = 100, hence 2. A true logical parameter counts as 1 in a product.
    struct Case {
        const char* name;
        std::function<void(Walk&)> equation;
        double expected;
    } cases[] = {
        {"plus", [&](Walk& w) { w.Equation("E", t.X + t.Y); }, x + y},
        {"minus, left to right", [&](Walk& w) { w.Equation("E", t.X - t.Y - t.Z); }, x - y - z},
        {"minus, grouped right", [&](Walk& w) { w.Equation("E", t.X - (t.Y - t.Z)); }, x - (y - z)},
        {"L = R", [&](Walk& w) { w.Equation("E", t.X, t.Y * t.Z); }, x - y * z},
        {"times", [&](Walk& w) { w.Equation("E", t.X * t.Y * t.Z); }, x * y * z},
        {"divide", [&](Walk& w) { w.Equation("E", t.X / t.Z); }, x / z},
        {"power, integer exponent", [&](Walk& w) { w.Equation("E", Pow(t.Z, 3) - t.X); }, std::pow(z, 3) - x},
        {"power, real exponent", [&](Walk& w) { w.Equation("E", Pow(t.X, 0.5)); }, std::sqrt(x)},
        {"negate", [&](Walk& w) { w.Equation("E", -t.X + t.Y); }, -x + y},
        {"negate a group", [&](Walk& w) { w.Equation("E", -(t.X * t.Z)); }, -(x * z)},
        {"sin", [&](Walk& w) { w.Equation("E", Sin(t.X)); }, std::sin(x)},
        {"cos", [&](Walk& w) { w.Equation("E", Cos(t.X)); }, std::cos(x)},
        {"tanh", [&](Walk& w) { w.Equation("E", Tanh(t.Y)); }, std::tanh(y)},
        {"sqrt", [&](Walk& w) { w.Equation("E", Sqrt(t.Z)); }, std::sqrt(z)},
        {"exp", [&](Walk& w) { w.Equation("E", Exp(t.Y)); }, std::exp(y)},
        {"ln", [&](Walk& w) { w.Equation("E", Ln(t.Z)); }, std::log(z)},
        {"log10", [&](Walk& w) { w.Equation("E", Log10(t.Z * 50.0)); }, 2.0},
        {"abs", [&](Walk& w) { w.Equation("E", Abs(t.Y)); }, std::fabs(y)},
        {"sqr", [&](Walk& w) { w.Equation("E", Sqr(t.Y - 1)); }, (y - 1) * (y - 1)},
        {"max", [&](Walk& w) { w.Equation("E", Max(t.X, t.Y)); }, x},
        {"min", [&](Walk& w) { w.Equation("E", Min(t.X, t.Y)); }, y},
        {"sigma over the component list",
         [&](Walk& w) {
             // The explicit auto& return type hands Sigma the element itself; with a deduced type
             // the lambda would return a copy. The sum is 0.3 + 0.6.
             w.Equation("E", Sigma(
                                 *t.ComponentList(), [&](const char* c) -> auto& { return t.ZC(c); }));
         },
         0.9},
        {"sigma of an array over the component list", [&](Walk& w) { w.Equation("E", Sigma(*t.ComponentList(), t.ZC) - t.X); }, 0.9 - x},
        {"maxlist of an array", [&](Walk& w) { w.Equation("E", MaxList(*t.ComponentList(), t.ZC)); }, 0.6},
        {"product with the loop index", [&](Walk& w) { w.Equation("E", Product(t.R, [&](auto j) { return Index(j) * t.X; })); },
         6 * x * x * x},
        {"maxlist", [&](Walk& w) { w.Equation("E", MaxList(t.R, [&](auto j) { return Index(j) * t.Y; })); }, 1 * y},
        {"minlist", [&](Walk& w) { w.Equation("E", MinList(t.R, [&](auto j) { return Index(j) * t.Y; })); }, 3 * y},
        {"integer and real constants", [&](Walk& w) { w.Equation("E", t.X * 2 + 0.5); }, x * 2 + 0.5},
        {"integer parameter", [&](Walk& w) { w.Equation("E", t.N * t.X); }, 4 * x},
        {"real parameter", [&](Walk& w) { w.Equation("E", t.K * t.X); }, k * x},
        {"logical parameter", [&](Walk& w) { w.Equation("E", t.FLAG * t.X); }, x},
        {"time derivative", [&](Walk& w) { w.Equation("E", t.X.DERIVATIVE(), t.Y); }, dx - y},
        {"partial derivative", [&](Walk& w) { w.Equation("E", t.DX * t.Z); }, pd * z},
        {"array element", [&](Walk& w) { w.Equation("E", t.ZC("B") - t.ZC("A")); }, 0.3},
        {"a single operand", [&](Walk& w) { w.Equation("E", t.Y); }, y},
        {"a single constant", [&](Walk& w) { w.Equation("E", 2.5); }, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is absolute and leaves room for rounding: 0.6 - 0.3, for one, need not
        // equal the literal 0.3 bit for bit.
        EXPECT_NEAR(ResidualOf(c.equation), c.expected, 1e-12);
    }
}

// An operation without a finite value is reported by the equation's name and the operation, never
// handed back as nan or inf.
TEST_F(Values, AnOperationWithoutAFiniteValueIsReportedByEquationAndOperation) {
    TestModel& t = *m;
    // The operation text holds operands as evaluated, not as written: Z - 2.0 appears as 0, and Z
    // * 400.0 as 800, whose exponential is beyond the range of a double. A zero to the power -1
    // counts as a division by zero, and a logarithm tells zero from a negative number.
    struct Case {
        const char* equation;
        std::function<void(Walk&)> describe;
        const char* operation;
    } cases[] = {
        {"ROOT", [&](Walk& w) { w.Equation("ROOT", t.X + Sqrt(t.Y)); }, "the square root of a negative number (sqrt(-0.25))"},
        {"RATIO", [&](Walk& w) { w.Equation("RATIO", t.X / (t.Z - 2.0)); }, "a division by zero (1.5 / 0)"},
        {"LOG", [&](Walk& w) { w.Equation("LOG", Ln(t.Y)); }, "the logarithm of a negative number (ln(-0.25))"},
        {"LOG10", [&](Walk& w) { w.Equation("LOG10", Log10(t.Z - 2.0)); }, "the logarithm of a zero (log10(0))"},
        {"FRACTIONAL", [&](Walk& w) { w.Equation("FRACTIONAL", Pow(t.Y, 0.5)); },
         "a negative number raised to a fractional power (-0.25 ^ 0.5)"},
        {"POLE", [&](Walk& w) { w.Equation("POLE", Pow(t.Z - 2.0, -1)); }, "a division by zero (0 ^ -1)"},
        {"GROWTH", [&](Walk& w) { w.Equation("GROWTH", Exp(t.Z * 400.0)); }, "'exp' overflows (800)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        Build(c.describe);
        eqx::EquationSet set(*m);
        // The error is expected from the evaluation; Build and the EquationSet stand outside the
        // try, so an exception from them would end the test. ADD_FAILURE is not fatal, so the
        // remaining cases still run.
        try {
            eqx::Residuals(set);
            ADD_FAILURE() << "no report";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            // The closing quote is part of the search: without it the name LOG would also be found
            // in a message about LOG10.
            EXPECT_NE(what.find(std::string("equation '") + c.equation + "'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.operation), std::string::npos) << what;
        }
    }
    // The same operations with operands that have a value stay plain numbers.
    EXPECT_NEAR(ResidualOf([&](Walk& w) { w.Equation("E", Sqrt(t.Z) + Ln(t.X) + t.X / t.Z + Pow(t.Y, 2.0)); }),
                std::sqrt(2.0) + std::log(1.5) + 0.75 + 0.0625, 1e-12);
}

TEST_F(Values, ListsOverEmptySetsKeepTheirEquationAndHaveNoIncidence) {
    // Replaces the {1, 2, 3} of SetUp, and must come before Build because the list operators and
    // the Each loop run over R while the equations are written.
    Set(m->R, ZQValue::EmptyIntegerSet());
    TestModel& t = *m;
    auto item = [&](auto j) { return Index(j) * t.X; };
    Build([&](Walk& w) {
        w.Group(1);
        w.Equation("SUM", Sigma(t.R, item));
        w.Equation("PROD", Product(t.R, item));
        w.Equation("MAX", MaxList(t.R, item));
        w.Equation("MIN", MinList(t.R, item));
        // A loop over an empty set never enters its body, so NEVER writes no equation. The list
        // operators above differ: each stands inside an equation that is written whatever its set
        // holds, hence a count of 4 and not 5.
        for (auto j : Each(t.R)) w.Equation("NEVER", Index(j) * t.X);
    });
    EXPECT_EQ(results.counted, 4);
    EXPECT_EQ(results.emitted, 4);
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    std::vector<double> got;
    for (const auto& r : eqx::Residuals(set)) got.push_back(r.value);
    // Each list yields its neutral element, in the order written: 0 for the sum, 1 for the
    // product, the lowest double for the maximum and the highest for the minimum. These come out
    // unrounded, so exact comparison is right.
    EXPECT_EQ(got, (std::vector<double>{0.0, 1.0, -DBL_MAX, DBL_MAX}));
    // The list operator is followed at once by EOp_EndList; nothing was counted as an incidence.
    const auto& tokens = set.Equations()[0].program.tokens;
    // Fatal, because the next two lines index the tokens.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].op, EOp_Sigma);
    EXPECT_EQ(tokens[1].op, EOp_EndList);
    // The item names X, yet no incidence arises, since there is no element to apply it to.
    for (const auto& c : set.Counted()) EXPECT_TRUE(c.nonZeros.empty());
}

TEST_F(Values, TokensFollowTheWrittenGroupingAndConstantKinds) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        w.Equation("A", t.X - t.Y - t.Z);
        w.Equation("B", t.X - (t.Y - t.Z));
        w.Equation("C", t.X * 2 + 2.0);
        w.Equation("D", t.X);
        // No port is connected to IN_F in this test, so the sigma has no items and prints as
        // "sigma()" below.
        w.Equation("E", t.X,
                   Sigma(
                       t.IN_F, [&](const char* i) -> auto& { return t.IN_F(i).F; }));
        w.Equation("F", -Pow(t.X, -1) / (t.Y + t.Z));
        w.Equation("G", Pow(t.X, -0.0));  // a negative zero prints with its sign, so as a negation does
    });
    eqx::EquationSet set(*m);
    std::vector<std::string> infix;
    for (const auto& e : set.Equations()) infix.push_back(eqx::ToInfix(e.program, m));
    // Parentheses appear where the grouping needs them, in B but not in A. Integer and real
    // constants stay distinct, 2 against 2.0, and a lone variable carries a plus sign. An equation
    // with two sides prints as left minus right.
    EXPECT_EQ(infix, (std::vector<std::string>{"X - Y - Z", "X - (Y - Z)", "X * 2 + 2.0", "+X", "X - sigma()", "-X ^ (-1) / (Y + Z)",
                                               "X ^ (-0.0)"}));
    // The order of the tokens is the contract for these two.
    auto kinds = [&](int e) {
        std::vector<std::string> out;
        for (const auto& tok : set.Equations()[static_cast<size_t>(e)].program.tokens) out.push_back(eqx::OperandText(tok, m));
        return out;
    };
    // Tokens are in prefix order, an operator before its operands. (X - Y) - Z opens with both
    // minus signs, while X - (Y - Z) has X between them.
    EXPECT_EQ(kinds(0), (std::vector<std::string>{"<->", "<->", "X", "Y", "Z"}));
    EXPECT_EQ(kinds(1), (std::vector<std::string>{"<->", "X", "<->", "Y", "Z"}));
    // Every token carries its equation's index.
    for (const auto& e : set.Equations())
        for (const auto& tok : e.program.tokens) EXPECT_EQ(tok.equation, e.index);
}

TEST_F(Values, IncidencesAreTheOperandsInPrefixOrderWithRepeats) {
    TestModel& t = *m;
    // Ports are connected before Build because the sigma runs over the connected names when the
    // equation is written.
    m->IN_F.Connect("S1");
    m->IN_F.Connect("S2");
    Build([&](Walk& w) {
        w.Group(3);
        // Intersecting IN_F with itself leaves S1 and S2. The left side gives two operands and the
        // item three per port, so 2 + 2 * 3 = 8 incidences, three of them X.
        w.Equation("E", t.X * t.ZC("A"),
                   Sigma(Intersect(t.IN_F, t.IN_F), [&](const char* i) { return t.IN_F(i).F * t.IN_F(i).Z("A") + t.X; }));
    });
    eqx::EquationSet set(*m);
    ASSERT_EQ(set.Counted().size(), 1u);
    EXPECT_EQ(set.Counted()[0].group, 3);
    std::vector<EQL_VarParam*> seen;
    for (const auto& e : set.Counted()[0].nonZeros) seen.push_back(e.var);
    auto& s1 = static_cast<EQL_APPORT&>(m->IN_F.Port("S1"));
    auto& s2 = static_cast<EQL_APPORT&>(m->IN_F.Port("S2"));
    // Compares addresses, so it checks which object was counted and not just its name or value. A
    // variable that recurs keeps an entry for each place it stands.
    EXPECT_EQ(seen, (std::vector<EQL_VarParam*>{&m->X, &m->ZC("A"), &s1.F, &s1.Z("A"), &m->X, &s2.F, &s2.Z("A"), &m->X}));
    // The number recorded for the pattern and the count the model keeps must both agree with the
    // eight entries listed above.
    EXPECT_EQ(m->Record().patternEntries, 8);
    EXPECT_EQ(m->m_localNzCount, 8);
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
}

TEST_F(Values, DelaysReadTheHistoryAndTimeIsTheContextsTime) {
    TestModel& t = *m;
    // The current value counts as the sample at the context's time. With the two recorded below, X
    // has the points (0, 1), (5, 3) and (10, 5), joined by straight lines.
    m->X.SetCurrentValue(5.0);
    Build([&](Walk& w) {
        // The delay is itself an expression: K - 1.0 is 2, so X is read at time 8, giving 3 + 2 *
        // 3 / 5 = 4.2.
        w.Equation("D", t.Y, Delay(t.X, t.K - 1.0));  // X two time units ago
        w.Equation("T", t.Z, Time());
        // The delay applies to everything inside it, Time() included: at time 6 that is 6 * 3.4 =
        // 20.4.
        w.Equation("DT", t.Y, Delay(Time() * t.X, 4.0));     // time and X, both four units ago
        w.Equation("D0", t.Y, Delay(t.X, Time()));           // X at time zero
        // 1.0 and 1.5 make 2.5, so X is read at time 7.5 and is 4.
        w.Equation("DD", t.Y, Delay(Delay(t.X, 1.0), 1.5));  // shifts add up
    });
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    eqx::EvalContext ctx;
    ctx.time = 10.0;
    ctx.Record(m->X, 0.0, 1.0);
    ctx.Record(m->X, 5.0, 3.0);
    auto r = eqx::Residuals(set, ctx);
    ASSERT_EQ(r.size(), 5u);
    const double y = -0.25, z = 2.0;
    EXPECT_NEAR(r[0].value, y - (3.0 + 2.0 * 3.0 / 5.0), 1e-12);  // between (5, 3) and (10, 5)
    EXPECT_NEAR(r[1].value, z - 10.0, 1e-12);
    EXPECT_NEAR(r[2].value, y - 6.0 * (3.0 + 2.0 * 1.0 / 5.0), 1e-12);
    EXPECT_NEAR(r[3].value, y - 1.0, 1e-12);
    // Written from the first sample at (0, 1). Both stretches of the history have the slope 2 / 5,
    // so this gives the same 4 as starting from (5, 3).
    EXPECT_NEAR(r[4].value, y - (1.0 + 2.0 * 7.5 / 5.0), 1e-12);
    // Before the first sample the first sample holds; without history the value is the current one.
    EXPECT_DOUBLE_EQ(ctx.ValueAt(m->X, -3.0), 1.0);
    EXPECT_DOUBLE_EQ(ctx.ValueAt(m->Z, 1.0), 2.0);
}

TEST_F(Values, LoopsRunOverComputedSetsAndTheLoopIndexIsAnOperand) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        // Index(k) puts the loop element into the equation as an operand, while k.Integer() is an
        // ordinary number and becomes a constant. The infix text below shows the difference: "@5"
        // against "5".
        for (auto k : Integers(ZQValue::IntegerSetOf({2, 5}))) w.Equation("E", Index(k) * t.X - k.Integer());
    });
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    EXPECT_EQ(eqx::ToInfix(set.Equations()[1].program, m), "@5 * X - 5");
    auto r = eqx::Residuals(set);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].value, 2 * 1.5 - 2);
    EXPECT_DOUBLE_EQ(r[1].value, 5 * 1.5 - 5);
    // The loop index is recorded among the incidences under a kind of its own, carrying its
    // element's value in place of a variable.
    EXPECT_EQ(set.Counted()[1].nonZeros[0].kind, eqx::CountEvent::NonZeroIter);
    EXPECT_EQ(set.Counted()[1].nonZeros[0].value, 5);
    // The call itself throws, before anything is iterated. The next line shows that a single
    // string is refused just as a set of the wrong kind is.
    EXPECT_THROW(Strings(ZQValue::IntegerSetOf({1})), EQL_HostError);
    EXPECT_THROW(Integers(ZQValue("A")), EQL_HostError);
    // Returns the message of the error, or a marker if none was thrown, so that a missing refusal
    // fails the string comparison with readable text.
    auto refusal = [](auto&& loop) {
        try {
            loop();
        } catch (const EQL_HostError& e) {
            return std::string(e.what());
        }
        return std::string("(looped)");
    };
    EXPECT_EQ(refusal([] { Integers(ZQValue::StringSetOf({"A"})); }), "a loop over integers given {A}, which is not an integer set");
    EXPECT_EQ(refusal([] { Strings(ZQValue::IntegerSetOf({1})); }), "a loop over strings given {1}, which is not a string set");
}

TEST_F(Values, OperandsOfTheWrongKindAreHostErrorsNamingObjectAndEquation) {
    TestModel& t = *m;
    Set(m->MODE, ZQValue("CSTR"));
    // Writing a string parameter into an equation is accepted; the error comes when Residuals
    // needs a number from it.
    Build([&](Walk& w) { w.Equation("EQL_Eqn7", t.X - t.MODE); });
    eqx::EquationSet set(*m);
    try {
        eqx::Residuals(set);
        FAIL() << "a string in a residual was evaluated";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("M1: equation 'EQL_Eqn7' (index 0)"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"CSTR\" where a number is needed"), std::string::npos) << e.what();
    }
}

// A tie is the sub-model's member less the model's quantity, in the group and under the name of the
// call; per component, one equation each under one name, in the order of the set.
TEST_F(Values, TiesTakeTheirGroupAndNameAtTheCallAndRunOverTheComponents) {
    TestModel& t = *m;
    // Ignores the component it is handed, so every component is tied to the one variable Y.
    auto y = [&](const char*) -> auto& { return t.Y; };
    auto scaled = [&](double k, const char* c) { return k * t.ZC(c); };
    Build([&](Walk& w) {
        // Both sides of the tie are the same model here, so a residual is simply one of its
        // members less another.
        Tie tie(w, t, t);
        tie(5, "EQL_Eqn5", t.X, t.Z);
        tie.Each(7, "EQL_Eqn7", t.ZC, y);
        // The set given in the call takes the place of the components, so B alone gets an
        // equation.
        tie.Each(9, "EQL_Eqn9", Strings(ZQValue::StringSetOf({"B"})), t.ZC, y);
        // Row fixes the leading argument of scaled at 3.0 and leaves the component open, giving
        // ZC(c) - 3.0 * ZC(c).
        tie.Each(11, "EQL_Eqn11", t.ZC, Row(scaled, 3.0));
    });
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    std::vector<std::pair<std::string, int>> groups;
    for (const auto& e : set.Equations()) groups.emplace_back(e.name, e.group);
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, int>>{
                          {"EQL_Eqn5", 5}, {"EQL_Eqn7", 7}, {"EQL_Eqn7", 7}, {"EQL_Eqn9", 9}, {"EQL_Eqn11", 11}, {"EQL_Eqn11", 11}}));
    std::vector<double> residuals;
    for (const auto& r : eqx::Residuals(set)) residuals.push_back(r.value);
    // Compared exactly, so the expected values are written with the same operations in the same
    // order as the equations; a rearranged formula could differ in the last bit.
    EXPECT_EQ(residuals, (std::vector<double>{1.5 - 2.0, 0.3 + 0.25, 0.6 + 0.25, 0.6 + 0.25, 0.3 - 3.0 * 0.3, 0.6 - 3.0 * 0.6}));
}

// A run gives its group once and each of its ties names only its equation. A tie over two or three
// keys runs over each key's first set as far as its second holds it, in the first's order, a later
// key within the earlier ones: one key given twice runs in full within itself.
TEST_F(Values, ARunGivesItsGroupOnceAndATieOverKeysRunsOverWhatEachKeysSetsShare) {
    TestModel& t = *m;
    // The order of the elements matters as much as the elements: cba and abc hold the same three,
    // but a key follows the order of its first set.
    ZQValue cba = ZQValue::StringSetOf({"C", "B", "A"}), ab = ZQValue::StringSetOf({"A", "B"});
    ZQValue abc = ZQValue::StringSetOf({"A", "B", "C"}), cb = ZQValue::StringSetOf({"C", "B"});
    // The weights give each choice of keys its own sum, so an equation in the wrong place shows.
    // For j = B and k = C, triple adds 10 + 1000 * 100 = 100010.
    const auto weight = [](const char* k) { return k[0] == 'A' ? 1.0 : k[0] == 'B' ? 10.0 : 100.0; };
    // Takes any number of arguments, so it serves the ties over one, two and three keys alike.
    const auto y = [&](auto&&...) -> auto& { return t.Y; };
    const auto pair = [&](const char* i, const char* j) { return t.ZC(i) + weight(j); };
    const auto triple = [&](const char* i, const char* j, const char* k) { return t.ZC(i) + (weight(j) + 1000.0 * weight(k)); };
    Build([&](Walk& w) {
        const auto run = Tie(w, t, t).Run(4);
        run("EQL_Eqn4", t.X, t.Z);
        run.Each("EQL_Eqn5", t.ZC, y);
        const Tie tie(w, t, t);
        const auto ba = Key(cba, ab);                              // B, A
        tie.Each(6, "EQL_Eqn6", ba, Key(abc, cb), pair, y);        // (B, A) x (B, C)
        tie.Each(8, "EQL_Eqn8", ba, ba, Key(cb, abc), triple, y);  // (B, A) x (B, A) x (C, B)
    });
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    std::vector<std::pair<std::string, int>> groups;
    for (const auto& e : set.Equations()) groups.emplace_back(e.name, e.group);
    std::vector<std::pair<std::string, int>> expected = {{"EQL_Eqn4", 4}, {"EQL_Eqn5", 4}, {"EQL_Eqn5", 4}};
    // Two elements in each key make 2 * 2 = 4 equations for two keys and 2 * 2 * 2 = 8 for three.
    expected.insert(expected.end(), 4, {"EQL_Eqn6", 6});
    expected.insert(expected.end(), 8, {"EQL_Eqn8", 8});
    EXPECT_EQ(groups, expected);
    const double zb = 0.6, za = 0.3, yv = -0.25;
    std::vector<double> want = {1.5 - 2.0, za - yv, zb - yv};
    // The loops are nested as the keys are, the first outermost, and their values stand in key
    // order: B before A, then B before C. The first value is 0.6 + 10 + 0.25 = 10.85.
    for (double zi : {zb, za})
        for (double wj : {10.0, 100.0}) want.push_back(zi + wj - yv);
    for (double zi : {zb, za})
        for (double wj : {10.0, 1.0})
            for (double wk : {100.0, 10.0}) want.push_back(zi + (wj + 1000.0 * wk) - yv);
    std::vector<double> residuals;
    for (const auto& r : eqx::Residuals(set)) residuals.push_back(r.value);
    // Fatal, because the loop below indexes residuals by the length of want.
    ASSERT_EQ(residuals.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(residuals[i], want[i]) << i;
}

}  // namespace expression_test
}  // namespace eqt
