// Run-time conditionals: the order of the protocol, depths, shared indices, nesting, and the
// branch the host's evaluation chooses.
#include "equation_fixture.h"

namespace eqt {
namespace conditional_test {

struct Conditionals : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
        m->X.SetCurrentValue(1.5);
        m->Y.SetCurrentValue(-0.25);
        m->Z.SetCurrentValue(2.0);
        Set(m->MODE, ZQValue("CSTR"));
        Set(m->S, ZQValue::StringSetOf({"PFR", "cstr"}));
    }

    // The names of the equations in force, in order.
    std::vector<std::string> Active(const eqx::EvalContext& ctx = eqx::EvalContext()) const {
        eqx::EquationSet set(*m);
        std::vector<std::string> out;
        for (const auto& r : eqx::Residuals(set, ctx)) out.push_back(set.Equations()[static_cast<size_t>(r.equation)].name);
        return out;
    }

    // The calls of the emission pass that concern conditionals and equations, as short text.
    std::vector<std::string> Protocol() const {
        std::vector<std::string> out;
        for (const auto& e : m->Record().emit) {
            switch (e.kind) {
                case eqx::EmitEvent::Equation: out.push_back(e.name + "@" + std::to_string(e.index)); break;
                case eqx::EmitEvent::Conditional: out.push_back("AC"); break;
                case eqx::EmitEvent::CondBegin: out.push_back("IF " + e.name + " d" + std::to_string(e.depth) + " s" + std::to_string(e.index)); break;
                case eqx::EmitEvent::CondEnd: out.push_back("END " + std::to_string(e.index)); break;
                default: break;
            }
        }
        return out;
    }
};

TEST_F(Conditionals, ComparisonsAndLogicChooseTheBranch) {
    TestModel& t = *m;
    struct Case {
        const char* name;
        std::function<void(Walk&)> statement;
        bool holds;
    };
    auto iff = [&](auto condition) {
        return [&t, condition](Walk& w) { w.If("EQL_If1", condition, [&] { w.Equation("THEN", t.Y); }, [&] { w.Equation("ELSE", t.Z); }); };
    };
    Case cases[] = {
        {"== numbers", iff(t.X == 1.5), true},
        {"!= numbers", iff(t.X != 1.5), false},
        {"> strict", iff(t.X > 1.5), false},
        {">= at equality", iff(t.X >= 1.5), true},
        {"<", iff(t.Y < 0), true},
        {"<=", iff(t.Z <= t.X), false},
        {"and", iff(t.X > 1 && t.Y < 0), true},
        {"or", iff(t.X > 2 || t.Z > 2), false},
        {"and over or", iff((t.X > 2 || t.Z >= 2) && t.Y != 0.0), true},
        {"string literal, case ignored", iff(t.MODE == "cstr"), true},
        {"string literal first", iff("PFR" != t.MODE), true},
        {"an option's text tested as it solves", iff(TextIs("cstr", t.MODE)), true},
        {"an option's text not", iff(TextIsNot("CSTR", t.MODE) || t.X < 0), false},
        {"arithmetic inside", iff(t.X * 2 - t.Z > 0.5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.statement);
        EXPECT_TRUE(Findings().empty()) << Join(Findings());
        EXPECT_EQ(Active(), std::vector<std::string>{c.holds ? "THEN" : "ELSE"});
    }
}

TEST_F(Conditionals, OneThenAndOneElseShareOneIndexAndTheProgramContinuesAfterIt) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        w.Group(1);
        w.Equation("A", t.X);
        w.Group(2);
        w.If("EQL_If2", t.X > t.Z, [&] { w.Equation("B", t.X, t.Y); }, [&] { w.Equation("C", t.Y, t.Z); });
        w.Group(3);
        w.Equation("D", t.Z);
    });
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"A@0", "B@1", "AC", "IF EQL_If2 d1 s1", "END 1", "C@1", "AC", "D@2"}));
    EXPECT_EQ(results.counted, 3);
    EXPECT_EQ(results.emitted, 3);
    EXPECT_EQ(m->m_localEqnCount, 3);
    // Counting: the conditional counts once and closes each branch with AddConditional.
    eqx::EquationSet set(*m);
    std::vector<std::string> counted;
    for (const auto& c : set.Counted()) counted.push_back(c.kind == eqx::CountedItem::Conditional ? "AC" : "g" + std::to_string(c.group));
    EXPECT_EQ(counted, (std::vector<std::string>{"g1", "g2", "AC", "g2", "AC", "g3"}));
    // The condition's variables are not incidences.
    EXPECT_EQ(set.Counted()[1].nonZeros.size(), 2u);
    EXPECT_EQ(m->Record().patternEntries, 1 + 2 + 2 + 1);
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    EXPECT_EQ(Active(), (std::vector<std::string>{"A", "C", "D"}));
    m->X.SetCurrentValue(3.0);
    EXPECT_EQ(Active(), (std::vector<std::string>{"A", "B", "D"}));
}

TEST_F(Conditionals, AnElseIfChainNestsInTheElseBranchesWithGrowingDepth) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        w.If("EQL_If1", t.X < 1, [&] { w.Equation("E1", t.Y); },
             [&] {
                 w.If("EQL_If2", t.X < 2, [&] { w.Equation("E2", t.Y); },
                      [&] {
                          w.If("EQL_If3", t.X < 3, [&] { w.Equation("E3", t.Y); },
                               [&] { w.If("EQL_If4", t.X < 4, [&] { w.Equation("E4", t.Y); }, [&] { w.Equation("E5", t.Z); }); });
                      });
             });
        w.Equation("AFTER", t.Z);
    });
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"E1@0", "AC", "IF EQL_If1 d1 s0", "END 0", "E2@0", "AC", "IF EQL_If2 d2 s0", "END 0",
                                                    "E3@0", "AC", "IF EQL_If3 d3 s0", "END 0", "E4@0", "AC", "IF EQL_If4 d4 s0", "END 0",
                                                    "E5@0", "AC", "AC", "AC", "AC", "AFTER@1"}));
    EXPECT_EQ(results.counted, 2);
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    for (auto [x, name] : std::vector<std::pair<double, std::string>>{{0.5, "E1"}, {1.5, "E2"}, {2.5, "E3"}, {3.5, "E4"}, {9.0, "E5"}}) {
        m->X.SetCurrentValue(x);
        EXPECT_EQ(Active(), (std::vector<std::string>{name, "AFTER"})) << "X = " << x;
    }
    eqx::EquationSet set(*m);
    EXPECT_EQ(set.Conditionals().size(), 4u);
    EXPECT_EQ(set.Conditionals()[3].parent, 2);
    EXPECT_EQ(set.Conditionals()[3].parentBranch, 1);
    // Each equation's innermost conditional and branch (0 THEN, 1 ELSE); AFTER stands in none.
    const std::map<std::string, std::pair<std::string, int>> where = {
        {"E1", {"EQL_If1", 0}}, {"E2", {"EQL_If2", 0}}, {"E3", {"EQL_If3", 0}},
        {"E4", {"EQL_If4", 0}}, {"E5", {"EQL_If4", 1}}, {"AFTER", {"", -1}},
    };
    ASSERT_EQ(set.Equations().size(), where.size());
    for (const auto& e : set.Equations()) {
        SCOPED_TRACE(e.name);
        const auto& [conditional, branch] = where.at(e.name);
        EXPECT_EQ(e.conditional < 0 ? "" : set.Conditionals()[static_cast<size_t>(e.conditional)].name, conditional);
        EXPECT_EQ(e.branch, branch);
    }
}

TEST_F(Conditionals, AnIfInsideThenReachesTheHostBeforeTheEnclosingCondition) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        w.If("OUTER", t.X > 0,
             [&] {
                 w.Equation("T1", t.X);
                 w.If("INNER", t.Y > 0, [&] { w.Equation("T2", t.Y); }, [&] { w.Equation("T3", t.Z); });
             },
             [&] {
                 w.Equation("F1", t.Z);
                 w.Equation("F2", t.Z, t.X);
             });
    });
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"T1@0", "T2@1", "AC", "IF INNER d2 s1", "END 1", "T3@1", "AC", "AC", "IF OUTER d1 s0",
                                                    "END 1", "F1@0", "F2@1", "AC"}));
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    EXPECT_EQ(Active(), (std::vector<std::string>{"T1", "T3"}));
    eqx::EquationSet set(*m);
    const auto& outer = set.Conditionals()[1];
    EXPECT_EQ(outer.name, "OUTER");
    ASSERT_EQ(outer.branches[0].size(), 2u);
    EXPECT_EQ(outer.branches[0][1].kind, eqx::Item::Conditional);
    EXPECT_EQ(set.Conditionals()[0].parent, 1);
    EXPECT_EQ(set.Conditionals()[0].parentBranch, 0);
    // Each equation's innermost conditional and branch (0 THEN, 1 ELSE), the ELSE ones after a
    // nested conditional's close included.
    const std::map<std::string, std::pair<std::string, int>> where = {
        {"T1", {"OUTER", 0}}, {"T2", {"INNER", 0}}, {"T3", {"INNER", 1}}, {"F1", {"OUTER", 1}}, {"F2", {"OUTER", 1}},
    };
    ASSERT_EQ(set.Equations().size(), where.size());
    for (const auto& e : set.Equations()) {
        SCOPED_TRACE(e.name);
        ASSERT_GE(e.conditional, 0);
        EXPECT_EQ(set.Conditionals()[static_cast<size_t>(e.conditional)].name, where.at(e.name).first);
        EXPECT_EQ(e.branch, where.at(e.name).second);
    }
    EXPECT_EQ(eqx::Describe(set),
              "IF OUTER [depth 1, saved index 0]: X > 0\nTHEN\n  T1 [index 0, group 0]: +X\n  IF INNER [depth 2, saved index 1]: Y > 0\n"
              "  THEN\n    T2 [index 1, group 0]: +Y\n  ELSE\n    T3 [index 1, group 0]: +Z\n  END INNER\nELSE\n"
              "  F1 [index 0, group 0]: +Z\n  F2 [index 1, group 0]: Z - X\nEND OUTER\n");
}

TEST_F(Conditionals, ALoopElementComparesWithAStringParameter) {
    TestModel& t = *m;
    Build([&](Walk& w) {
        for (auto c : Each(t.S)) w.If("EQL_If5", Index(c) == t.MODE, [&] { w.Equation("MATCH", t.X); }, [&] { w.Equation("OTHER", t.Y); });
    });
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    EXPECT_EQ(Active(), (std::vector<std::string>{"OTHER", "MATCH"}));
    eqx::EquationSet set(*m);
    EXPECT_EQ(eqx::ToInfix(set.Conditionals()[1].condition, m), "@\"cstr\" == MODE");
}

TEST_F(Conditionals, SetAndSpecificationOperandsCompareInConditions) {
    // Operand kinds the builder leaves to hand-written code: a string-set value, an integer-set
    // value and a specification code, given straight to the expression interface.
    m->BeginEmission(4);
    int* rows = m->PatternRows();
    int* cols = m->PatternCols();
    int index = 0;
    m->ResetExpressions();
    auto conditional = [&](const char* name, auto&& operands) {
        m->AddEquation("T", index, 1);
        m->AddTerm(m->X, rows, cols, index - 1);
        m->AddConditional();
        m->AddCondExpress(index - 1, name, 1);
        operands();
        m->EndCondExpress(index - 1);
        index -= 1;
        m->AddEquation("F", index, 1);
        m->AddTerm(m->Y, rows, cols, index - 1);
        m->AddConditional();
    };
    EQL_StrSetValue strings("PFR\"CSTR\"");
    EQL_IntSetValue ints(1, 2);
    EQL_SetValue other(ZQValue::IntegerSetOf({3}));
    conditional("SETS", [&] {
        m->AddOp(EOp_And, index - 1);
        m->AddOp(EOp_Equal, index - 1);
        m->AddTerm(strings, index - 1);
        m->AddTerm(m->S, rows, cols, index - 1);
        m->AddOp(EOp_NotEqual, index - 1);
        m->AddTerm(ints, index - 1);
        m->AddTerm(other, index - 1);
    });
    conditional("SPEC", [&] {
        m->AddOp(EOp_Equal, index - 1);
        m->AddTerm(EQL_SpecType_Fixed, index - 1);
        m->AddTerm(4, index - 1);
    });
    eqx::EquationSet set(*m);
    EXPECT_TRUE(set.Problems().empty()) << Join(set.Problems());
    EXPECT_TRUE(eqx::ConditionHolds(set, 0));
    EXPECT_TRUE(eqx::ConditionHolds(set, 1));
    EXPECT_EQ(eqx::ToInfix(set.Conditionals()[0].condition, m), "{PFR, CSTR} == S and {1, 2} != {3}");
    EXPECT_EQ(eqx::ToInfix(set.Conditionals()[1].condition, m), "Fixed == 4");
}

}  // namespace conditional_test
}  // namespace eqt
