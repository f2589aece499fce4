// The conformance check: a described model conforms by construction; passes broken on purpose,
// malformed programs and broken logs are caught with readable findings.
#include "equation_fixture.h"

namespace eqt {
namespace conformance_test {

// Looks for `fragment` anywhere inside a single finding, so a test may leave out the "M1: " prefix
// or the end of a message. An empty list of findings gives false.
bool Mentions(const std::vector<std::string>& findings, const std::string& fragment) {
    for (const auto& f : findings)
        if (f.find(fragment) != std::string::npos) return true;
    return false;
}

// Sets the dimensions after the base fixture has prepared the model. Malformed builds on this, so
// its tests start from the same state.
struct Conformance : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
    }
};

// Each description is walked in both passes and uses w.Counting() to behave differently in one of
// them. Where no group is set the equations are in group 0, which is why the expected texts say
// so.
TEST_F(Conformance, PassesThatDisagreeAreReported) {
    TestModel& t = *m;
    struct Case {
        const char* name;
        std::function<void(Walk&)> statements;
        std::vector<std::string> fragments;
    } cases[] = {
        {"wrong group",
         [&](Walk& w) {
             // Group 1 while counting and 2 while emitting, with the same incidences, so the group
             // is what differs.
             w.Group(w.Counting() ? 1 : 2);
             w.Equation("EQL_Eqn1", t.X, t.Y);
         },
         {"M1: equation 'EQL_Eqn1' (index 0, group 2) was counted in group 1"}},
        {"missing incidence",
         [&](Walk& w) {
             // Both passes have the equation, but Z appears only in the emitted form. The counting
             // made room for X and Y, so one entry is left without a place.
             if (w.Counting()) {
                 w.Equation("EQL_Eqn1", t.X - t.Y);
             } else {
                 w.Equation("EQL_Eqn1", t.X - t.Y - t.Z);
             }
         },
         {"equation 'EQL_Eqn1' (index 0, group 0): the residual's incidences [X, Y, Z] differ from the counting pass's AddNonZero [X, Y]",
          "1 pattern entries did not fit"}},
        {"extra equation at the end",
         [&](Walk& w) {
             w.Equation("EQL_Eqn1", t.X);
             if (!w.Counting()) w.Equation("EXTRA", t.Z);
         },
         {"equation 'EXTRA' (index 1, group 0) was emitted but not counted", "SetUpEquations counted 1 equations but JacPattern returned index 2"}},
        {"extra equation in the middle",
         [&](Walk& w) {
             // The surplus equation stands between two that agree. The check has to recognise it
             // as extra rather than pair it with the counted EQL_Eqn2; the statement after the
             // loop relies on this.
             w.Equation("EQL_Eqn1", t.X);
             if (!w.Counting()) w.Equation("EXTRA", t.Z);
             w.Equation("EQL_Eqn2", t.Y);
         },
         {"equation 'EXTRA' (index 1, group 0) was emitted but not counted"}},
        {"counted, never emitted",
         [&](Walk& w) {
             // GHOST is counted first and missing from the emission, so the finding can name it
             // only by its position, group and incidences: counted equation 1.
             if (w.Counting()) w.Equation("GHOST", t.Z);
             w.Equation("EQL_Eqn1", t.X);
         },
         {"counted equation 1 (group 0, AddNonZero [Z]) was counted but not emitted"}},
        {"branches of different length",
         [&](Walk& w) {
             // Both passes agree here. The fault lies in the conditional itself, whose branches
             // must use the same indices: THEN takes 0 and 1, ELSE just 0.
             w.If("EQL_If1", t.X > 0, [&] {
                 w.Equation("T1", t.X);
                 w.Equation("T2", t.Y);
             }, [&] { w.Equation("E1", t.Z); });
         },
         {"condition 'EQL_If1' (saved index 0): the THEN branch uses indices 0 to 1, the ELSE branch index 0"}},
        {"counted in the THEN branch, never emitted",
         [&](Walk& w) {
             w.If("EQL_If1", t.X > 0, [&] {
                 // Counted but not emitted just before a branch closes. The finding has no
                 // following equation to refer to, so it gives the AddConditional that ends the
                 // THEN branch as the place.
                 if (w.Counting()) w.Equation("T1", t.X);
             }, [&] { w.Equation("E1", t.Z); });
         },
         {"counted equation 1 (group 0, AddNonZero [X]) was counted but not emitted (before the AddConditional closing the THEN branch of 'EQL_If1')"}},
        {"counted in the ELSE branch, never emitted",
         [&](Walk& w) {
             w.If("EQL_If1", t.X > 0, [&] { w.Equation("T1", t.X); }, [&] {
                 // The same at the end of the ELSE branch. The missing equation is number 2
                 // because T1 was counted before it.
                 if (w.Counting()) w.Equation("E1", t.Z);
             });
         },
         {"counted equation 2 (group 0, AddNonZero [Z]) was counted but not emitted (before the AddConditional closing the ELSE branch of 'EQL_If1')"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.statements);
        auto found = Findings();
        // Asks only that the listed fragments are present; other findings caused by the same fault
        // may stand beside them.
        for (const auto& f : c.fragments) EXPECT_TRUE(Mentions(found, f)) << "missing: " << f << "\nfound:\n" << Join(found);
    }
    // The middle equation is reported alone: the passes line up again after it.
    Build(cases[3].statements);
    // Refers to "extra equation in the middle" by its position in the array, so a case inserted
    // before it changes what is tested here.
    EXPECT_FALSE(Mentions(Findings(), "EQL_Eqn2")) << Join(Findings());
}

TEST_F(Conformance, StoredCountsAreComparedWithTheResults) {
    TestModel& t = *m;
    // A starting value other than zero makes the offset visible: the groups 2 and 4 set below
    // become 12 and 14.
    EQL_ModelType::m_stLastGroup = 10;
    // Runs a counting before the model has a body. It finds no equations and must leave the last
    // group at 10, or the base read by the second counting would be wrong.
    m->BeginCounting();
    const int counted = m->SetUpEquations();
    EXPECT_EQ(counted, 0);  // nothing described yet
    m->body = [&](Walk& w) {
        w.Group(2);
        w.Equation("EQL_Eqn1", t.X, t.Y);
        w.Group(4);
        w.Equation("EQL_Eqn2", t.Z);
    };
    m->BeginCounting();
    results.counted = m->SetUpEquations();
    // The group base is read once, before this class's own equations.
    EXPECT_EQ(m->m_groupBase, 10);
    // The base 10 plus the highest group used, 4. The next class in line would start its own
    // groups from there.
    EXPECT_EQ(EQL_ModelType::m_stLastGroup, 14);
    // Room for three entries: X and Y of the first equation and Z of the second.
    m->BeginEmission(3);
    // Local variables are needed because JacPattern takes both pointers by reference.
    int* rows = m->PatternRows();
    int* cols = m->PatternCols();
    results.emitted = m->JacPattern(rows, cols, nullptr);
    eqx::EquationSet set(*m);
    EXPECT_EQ(set.Equations()[0].group, 12);
    EXPECT_EQ(set.Equations()[1].group, 14);
    // Once these are filled in, the check compares them with the record: 0 of the base plus 2
    // local equations is the returned 2, and 3 entries were written.
    results.baseResult = 0;
    results.localEqnCount = m->m_localEqnCount;
    results.localNzCount = m->m_localNzCount;
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    EXPECT_EQ(m->m_localNzCount, 3);
    // Each stored count is now one too low while the record stays as it was, so the two findings
    // come from the stored values alone.
    results.localEqnCount = 1;
    results.localNzCount = 2;
    auto found = Findings();
    EXPECT_TRUE(Mentions(found, "JacPattern returned 2, not the base's 0 plus the local equation count 1")) << Join(found);
    EXPECT_TRUE(Mentions(found, "the pattern entry count 2 (with 0 of the bases) differs from the 3 entries written")) << Join(found);
}

TEST_F(Conformance, ANegativeBaseCountEndsTheCountingUntouched) {
    // Arbitrary values that the call must leave alone. If either were reset before the base count
    // is tested, the checks below would see it.
    int groupBase = 77, local = 5;
    bool walked = false;
    // A base count of -1 is handed back as the result, and the statements are not walked at all.
    EXPECT_EQ(CountEquations(*m, -1, groupBase, local, [&](Walk&) { walked = true; }), -1);
    EXPECT_FALSE(walked);
    EXPECT_EQ(groupBase, 77);
    EXPECT_EQ(local, 5);
}

// Programs handed to the host directly, one equation "BAD" each.
struct Malformed : Conformance {
    // The index of the next equation. AddEquation advances it, so the tokens of the equation just
    // begun carry `index - 1`, as Op and Var do.
    int index = 0;
    int* rows = nullptr;
    int* cols = nullptr;

    // Counts one equation of group 1 without incidences and makes room for 8 entries, more than
    // the programs below write. The counting does not match their incidences, so the tests look
    // for their own finding with Mentions instead of comparing the whole list. AddEquation has to
    // follow before Op or Var is used, or they would tag their tokens -1.
    void Begin() {
        m->BeginCounting();
        m->SetGroupLimits(1);
        m->BeginEmission(8);
        rows = m->PatternRows();
        cols = m->PatternCols();
        index = 0;
        m->ResetExpressions();
    }
    void Op(EOp op) { m->AddOp(op, index - 1); }
    void Var(EQL_VarParam& v) { m->AddTerm(v, rows, cols, index - 1); }
};

// One parse error has to surface in three places: in the program held by the set, in the findings,
// and in the exception thrown when the residual is evaluated. The comma operator in the cases
// keeps the tokens in the order written, which fixes the token numbers in the messages. In "left
// over", '+', X and Y are tokens 0 to 2 and form a complete expression, so Z is the one too many.
TEST_F(Malformed, ProgramsThatDoNotParseAreFindingsAndHostErrors) {
    struct Case {
        const char* name;
        std::function<void()> tokens;
        const char* error;
    } cases[] = {
        {"list without its end", [&] { Op(EOp_Sigma), Var(m->X), Var(m->Y); }, "the program ends inside the operands of 'sigma' at token 0 (a list needs EOp_EndList)"},
        {"left over", [&] { Op(EOp_Plus), Var(m->X), Var(m->Y), Var(m->Z); }, "1 token(s) left over after the complete expression that ends at token 2"},
        {"end of list outside a list", [&] { Op(EOp_Minus), Var(m->X), Op(EOp_EndList); }, "EOp_EndList at token 2 where an expression is expected"},
        {"unknown operator", [&] { Op(static_cast<EOp>(7)), Var(m->X); }, "unknown operator code 7 at token 0 is not in the vocabulary"},
        {"comparison in a residual", [&] { Op(EOp_Greater), Var(m->X), Var(m->Y); }, "operator '>' at token 0: comparisons and logical operators belong in conditions, not in a residual"},
        {"unary plus inside", [&] { Op(EOp_Minus), Var(m->X), Op(EOp_UnaryPlus), Var(m->Y); }, "operator '+' at token 2: unary plus only stands at the root of a residual"},
        {"unary plus over an expression", [&] { Op(EOp_UnaryPlus), Op(EOp_Negate), Var(m->Y); }, "operator '+' at token 0: unary plus takes a single operand"},
        {"string in a residual", [&] { Op(EOp_Minus), Var(m->X), m->AddTerm("abc", index - 1); }, "string literal \"abc\" at token 2 in a residual: only conditions compare such operands"},
        {"missing operand", [&] { Op(EOp_Minus), Var(m->X); }, "the program ends inside the operands of '-' at token 0"},
        {"nothing", [] {}, "the program is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        m->AddEquation("BAD", index, 1);
        c.tokens();
        eqx::EquationSet set(*m);
        // Stops the test here if the equation is missing, since the next line reads element 0.
        ASSERT_EQ(set.Equations().size(), 1u);
        EXPECT_EQ(set.Equations()[0].program.error, c.error);
        eqx::PassResults r;
        r.counted = r.emitted = 1;
        EXPECT_TRUE(Mentions(eqx::CheckConformance(set, r), std::string("M1: equation 'BAD' (index 0): the residual does not parse: ") + c.error));
        try {
            // Evaluation must throw. Reaching the line after it is the failure, and the message
            // caught says "the program" where the finding says "the residual".
            eqx::Residuals(set);
            ADD_FAILURE() << "evaluated";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("M1: equation 'BAD' (index 0): the program does not parse: ") + c.error);
        }
    }
}

// A text, a specification or a set stands in a condition only as an operand of a comparison: at the
// condition's root, under 'and' and 'or' and inside arithmetic it is refused where it stands.
TEST_F(Malformed, NonNumericOperandsOutsideAComparisonAreRefusedInConditions) {
    EQL_StrSetValue names("PFR\"CSTR\"");
    auto text = [&] { m->AddTerm("abc", index - 1); };
    auto spec = [&] { m->AddTerm(EQL_SpecType_Fixed, index - 1); };
    // A valid comparison of three tokens. Under 'and' at token 0 it fills tokens 1 to 3, so an
    // operand after it is token 4, and one placed before it is token 1.
    auto test = [&] { Op(EOp_Greater), Var(m->X), Var(m->Y); };
    struct Case {
        const char* name;
        std::function<void()> tokens;
        const char* error;
    } cases[] = {
        {"a text as the condition", [&] { text(); }, "string literal \"abc\" at token 0 is not an operand of a comparison"},
        {"a specification as the condition", [&] { spec(); }, "specification code 4 at token 0 is not an operand of a comparison"},
        {"a text under 'and'", [&] { Op(EOp_And), test(), text(); }, "string literal \"abc\" at token 4 is not an operand of a comparison"},
        {"a specification under 'and'", [&] { Op(EOp_And), spec(), test(); },
         "specification code 4 at token 1 is not an operand of a comparison"},
        {"a text under 'or'", [&] { Op(EOp_Or), text(), test(); }, "string literal \"abc\" at token 1 is not an operand of a comparison"},
        {"a specification under 'or'", [&] { Op(EOp_Or), test(), spec(); },
         "specification code 4 at token 4 is not an operand of a comparison"},
        {"a set under 'or'", [&] { Op(EOp_Or), test(), m->AddTerm(names, index - 1); },
         "set value {PFR, CSTR} at token 4 is not an operand of a comparison"},
        {"a text in a sum compared", [&] { Op(EOp_Greater), Op(EOp_Plus), Var(m->X), text(), Var(m->Y); },
         "string literal \"abc\" at token 3 is not an operand of a comparison"},
        {"a specification in a product compared", [&] { Op(EOp_Equal), Var(m->X), Op(EOp_Times), spec(), Var(m->Y); },
         "specification code 4 at token 3 is not an operand of a comparison"},
        {"a text negated", [&] { Op(EOp_Less), Op(EOp_Negate), text(), Var(m->Y); },
         "string literal \"abc\" at token 2 is not an operand of a comparison"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        // The conditional around each condition is otherwise complete, one equation a branch at
        // index 0, so the error found is the condition's own.
        m->AddEquation("T", index, 1);
        Var(m->X);
        m->AddConditional();
        m->AddCondExpress(0, "EQL_If9", 1);
        c.tokens();
        m->EndCondExpress(0);
        // The ELSE branch starts again at the saved index 0, so E uses the same index as T.
        index = 0;
        m->AddEquation("E", index, 1);
        Var(m->Y);
        m->AddConditional();
        eqx::EquationSet set(*m);
        ASSERT_EQ(set.Conditionals().size(), 1u);
        EXPECT_EQ(set.Conditionals()[0].condition.error, c.error);
        eqx::PassResults r;
        r.counted = r.emitted = 1;
        EXPECT_TRUE(Mentions(eqx::CheckConformance(set, r),
                             std::string("M1: condition 'EQL_If9' (saved index 0): the condition does not parse: ") + c.error));
        try {
            // The second argument picks the conditional, the first and only one in the set.
            eqx::ConditionHolds(set, 0);
            ADD_FAILURE() << "evaluated";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("M1: condition 'EQL_If9' (saved index 0): the program does not parse: ") + c.error);
        }
    }
}

TEST_F(Malformed, ConditionsNeedATestAtTheirRootAndBrokenLogsAreProblems) {
    Begin();
    m->AddEquation("T", index, 1);
    Var(m->X);
    m->AddConditional();
    m->AddCondExpress(0, "EQL_If9", 1);
    // Both sides of 'and' must be tests. The comparison fills tokens 1 to 3 and is accepted; the
    // sum that starts at token 4 yields a number and is refused there.
    Op(EOp_And);
    Op(EOp_Greater), Var(m->X), Var(m->Y);
    Op(EOp_Plus), Var(m->X), Var(m->Y);
    m->EndCondExpress(0);
    index = 0;
    m->AddEquation("E", index, 1);
    Var(m->Y);
    // ... and the ELSE branch is never closed; a stray AddConditional later would have no IF.
    eqx::EquationSet set(*m);
    // The conditional is still listed although its ELSE branch is left open, so its parse error
    // and the unclosed branch are both reported.
    ASSERT_EQ(set.Conditionals().size(), 1u);
    EXPECT_EQ(set.Conditionals()[0].condition.error, "operator '+' at token 4: the operands of 'and' and 'or' are conditions");
    EXPECT_TRUE(Mentions(set.Problems(), "condition 'EQL_If9' (saved index 0): its ELSE branch is not closed by AddConditional"));
    EXPECT_THROW(eqx::ConditionHolds(set, 0), EQL_HostError);

    Begin();
    // With no equation or condition written before it, this has nothing to close. The constant
    // after it belongs to nothing either, and each of the two is recorded as a problem without
    // stopping the reading of the log.
    m->AddConditional();
    m->AddTerm(2.0, 0);
    eqx::EquationSet broken(*m);
    EXPECT_TRUE(Mentions(broken.Problems(), "M1: AddConditional without an open conditional (after the start)"));
    EXPECT_TRUE(Mentions(broken.Problems(), "M1: a token for index 0 outside any equation or condition"));
}

}  // namespace conformance_test
}  // namespace eqt
