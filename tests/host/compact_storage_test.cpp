// What the host stores compactly reads back as it was given: copies of a text or a set that share
// one block keep their own contents when either is written, every scalar answers in every form, an
// object that shares an identity leaves it alone when it changes, the emission log gives back each
// term with its equation and operand, whatever the events around it, and the counting log gives
// back its events.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "eqxexp/model.h"
#include "eqxexp/varparam.h"

namespace compact_storage_test {

TEST(SharedContents, ACopyStaysAsItWasWhenEitherSideIsWritten) {
    struct Case {
        const char* label;
        ZQValue original;
        void (*write)(ZQValue&);
        std::string written;
    };
    const std::vector<Case> cases = {
        {"string set, add", ZQValue::StringSetOf({"A", "B"}), [](ZQValue& v) { v += "C"; }, "{A, B, C}"},
        {"string set, remove", ZQValue::StringSetOf({"A", "B"}), [](ZQValue& v) { v -= "A"; }, "{B}"},
        {"string set, no element removed", ZQValue::StringSetOf({"A", "B"}), [](ZQValue& v) { v -= static_cast<const char*>(nullptr); },
         "{A, B}"},
        {"integer set, a later range", EQL_IntSetValue(1, 3), [](ZQValue& v) { v += EQL_IntSetValue(4, 5); }, "{1, 2, 3, 4, 5}"},
        {"integer set, intersection", EQL_IntSetValue(1, 4), [](ZQValue& v) { v *= EQL_IntSetValue(3, 9); }, "{3, 4}"},
        {"integer set, difference", EQL_IntSetValue(1, 4), [](ZQValue& v) { v -= EQL_IntSetValue(2, 3); }, "{1, 4}"},
        {"string, assigned", ZQValue("text"), [](ZQValue& v) { v = ZQValue(2.5); }, "2.5"},
    };
    for (const Case& c : cases) {
        const std::string before = c.original.ToText();
        // The copy written: the original stays.
        ZQValue copy = c.original;
        c.write(copy);
        EXPECT_EQ(copy.ToText(), c.written) << c.label;
        EXPECT_EQ(c.original.ToText(), before) << c.label;
        // The original written: the copy stays.
        ZQValue original = c.original;
        const ZQValue kept = original;
        c.write(original);
        EXPECT_EQ(original.ToText(), c.written) << c.label;
        EXPECT_EQ(kept.ToText(), before) << c.label;
    }
}

TEST(SharedContents, ScalarsAnswerInEveryFormAndCompareByValue) {
    struct Case {
        ZQValue value;
        int integer;
        double real;
        bool logical;
    };
    const std::vector<Case> cases = {
        {ZQValue(), 0, 0.0, false},
        {ZQValue(true), 1, 1.0, true},
        {ZQValue(false), 0, 0.0, false},
        {ZQValue(-7), -7, -7.0, true},
        {ZQValue(2.75), 2, 2.75, true},
        {ZQValue(-1e300), INT_MIN, -1e300, true},
        {ZQValue("12"), 12, 12.0, false},
        {ZQValue::EmptyStringSet(), 0, 0.0, false},
        {EQL_IntSetValue(5, 6), 5, 5.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Integer(), c.integer) << c.value.ToText();
        EXPECT_EQ(c.value.Real(), c.real) << c.value.ToText();
        EXPECT_EQ(c.value.Logical(), c.logical) << c.value.ToText();
    }
    EXPECT_TRUE(ZQValue(true) == ZQValue(1));
    EXPECT_TRUE(ZQValue(3) == ZQValue(3.0));
    EXPECT_FALSE(ZQValue(3) == ZQValue(3.5));
    EXPECT_FALSE(ZQValue() == ZQValue(0));
}

TEST(SharedValues, OneCopyPerValueOfOneKind) {
    EXPECT_EQ(&eqx::SharedValue(ZQValue(0.5)), &eqx::SharedValue(ZQValue(0.5)));
    EXPECT_EQ(&eqx::SharedValue(ZQValue::StringSetOf({"A", "B"})), &eqx::SharedValue(ZQValue::StringSetOf({"A", "B"})));
    // A value of another kind, another order or another spelling is another copy.
    EXPECT_NE(&eqx::SharedValue(ZQValue(1)), &eqx::SharedValue(ZQValue(1.0)));
    EXPECT_NE(&eqx::SharedValue(ZQValue(0.0)), &eqx::SharedValue(ZQValue(-0.0)));
    EXPECT_NE(&eqx::SharedValue(ZQValue::StringSetOf({"A", "B"})), &eqx::SharedValue(ZQValue::StringSetOf({"B", "A"})));
    EXPECT_NE(&eqx::SharedValue(ZQValue("a")), &eqx::SharedValue(ZQValue("A")));
    EXPECT_EQ(eqx::SharedValue(EQL_IntSetValue(1, 3)).ToText(), "{1, 2, 3}");
}

TEST(SharedTexts, CompareAsTheTextsTheyStandFor) {
    // Against a string and a C string by their characters (case counts; a null C string is the
    // empty text), against another shared text by the copy they point at.
    const eqx::SharedText p("P"), empty;
    struct Case {
        const char* what;
        bool compared, equal;
    };
    for (const Case& c : std::vector<Case>{{"the same string", p == std::string("P"), true},
                                           {"a string that sorts before", p == std::string("A"), false},
                                           {"a string that sorts after", p == std::string("Q"), false},
                                           {"the string in other case", p == std::string("p"), false},
                                           {"a longer string", p == std::string("PP"), false},
                                           {"empty and the empty string", empty == std::string(), true},
                                           {"the string on the left", std::string("P") == p, true},
                                           {"the same C string", p == "P", true},
                                           {"another C string", p == "Q", false},
                                           {"empty and a null C string", empty == static_cast<const char*>(nullptr), true},
                                           {"a null C string", p == static_cast<const char*>(nullptr), false},
                                           {"the same text made again", p == eqx::SharedText(std::string("P")), true},
                                           {"another text", p == eqx::SharedText("Q"), false}})
        EXPECT_EQ(c.compared, c.equal) << c.what;
}

// Objects that hold one shared identity (name, description, default): when one of them changes any
// of the three, the others keep theirs.
TEST(SharedIdentities, AChangeToOneObjectLeavesTheOthersAsTheyWere) {
    EQL_REALPARAMETER a;
    EQL_REALPARAMETER b;
    for (EQL_REALPARAMETER* p : {&a, &b}) {
        p->SetName("P");
        p->SetDescription("a parameter");
        p->SetDefault(ZQValue(1.5));
    }
    b.SetDefault(ZQValue(2.5));
    a.SetName("Q");
    b.SetDescription("another");
    EXPECT_STREQ(a.Name(), "Q");
    EXPECT_STREQ(b.Name(), "P");
    EXPECT_STREQ(a.Description(), "a parameter");
    EXPECT_STREQ(b.Description(), "another");
    // A model's value taken back gives each its own default.
    for (EQL_REALPARAMETER* p : {&a, &b}) {
        EQL_Value v(9.0, 7u, 1, 1);
        ASSERT_EQ(p->Assign(&v), EQL_Assign_Ok);
        EXPECT_EQ(p->Real(), 9.0);
        p->RetractModelAssignment();
    }
    EXPECT_EQ(a.Real(), 1.5);
    EXPECT_EQ(b.Real(), 2.5);
    // An assignment of one object to another takes the value and its default, not the name.
    EQL_REALPARAMETER c;
    c.SetName("C");
    c = b;
    EXPECT_STREQ(c.Name(), "C");
    EQL_Value v(4.0, 7u, 1, 1);
    ASSERT_EQ(c.Assign(&v), EQL_Assign_Ok);
    c.RetractModelAssignment();
    EXPECT_EQ(c.Real(), 2.5);
    EXPECT_TRUE(c.IsDefaultAssignment());
}

// ---- the emission log ----

eqx::Token TermOf(eqx::Token::Kind kind, int equation) {
    eqx::Token t;
    t.kind = kind;
    t.equation = equation;
    return t;
}

TEST(EmissionLog, TermsReadBackWithTheirEquationsAndOperands) {
    EQL_REALVARIABLE x;
    EQL_REALVARIABLE y;
    eqx::EmitLog log;
    std::vector<eqx::Token> terms;
    auto term = [&](eqx::Token t) {
        terms.push_back(t);
        log.AddTerm(t);
    };
    eqx::Token t = TermOf(eqx::Token::Var, 0);
    t.var = &x;
    term(t);
    t = TermOf(eqx::Token::Real, 3);
    t.real = -2.5e-7;
    term(t);
    t = TermOf(eqx::Token::Op, 3);
    t.op = 7;
    term(t);
    // An event of another kind between two terms of one equation.
    eqx::EmitEvent equation;
    equation.kind = eqx::EmitEvent::Equation;
    equation.name = "BALANCE";
    equation.index = 4;
    equation.group = 0;
    log.push_back(equation);
    t = TermOf(eqx::Token::Integer, 3);
    t.integer = INT_MIN;
    term(t);
    t = TermOf(eqx::Token::Var, -1);
    t.var = &y;
    term(t);
    t = TermOf(eqx::Token::String, 1 << 30);
    t.text = log.KeepText("Z");
    term(t);
    t = TermOf(eqx::Token::Real, 0);
    t.real = 1e300;
    term(t);
    t = TermOf(eqx::Token::IntIter, 0);
    t.integer = -4;
    term(t);
    // Terms that carry a field their kind does not use keep it too.
    t = TermOf(eqx::Token::Var, 0);
    t.var = &x;
    t.op = 1;
    term(t);
    t.op = 0;
    t.integer = 1;
    term(t);
    t = TermOf(eqx::Token::String, 0);
    t.text = log.KeepText("Z");
    t.op = 2;
    term(t);
    t = TermOf(eqx::Token::Op, 0);
    t.op = 3;
    t.integer = 1;
    term(t);
    t.integer = 0;
    t.real = 0.5;
    term(t);
    t = TermOf(eqx::Token::Integer, 0);
    t.integer = 2;
    t.op = 1;
    term(t);
    t.op = 0;
    t.real = 0.5;
    term(t);
    t = TermOf(eqx::Token::Real, 0);
    t.real = 0.5;
    t.op = 1;
    term(t);
    t.op = 0;
    t.integer = 1;
    term(t);
    // An equation that names more than its name, index and group is kept whole.
    eqx::EmitEvent procedure;
    procedure.kind = eqx::EmitEvent::Equation;
    procedure.name = "CALL";
    procedure.index = 9;
    procedure.group = 2;
    procedure.depth = 1;
    log.push_back(procedure);
    ASSERT_EQ(log.size(), terms.size() + 2);
    size_t next = 0;
    for (const eqx::EmitEvent& e : log) {
        if (e.kind == eqx::EmitEvent::Equation && next == terms.size()) {
            EXPECT_EQ(e.name, "CALL");
            EXPECT_EQ(e.index, 9);
            EXPECT_EQ(e.group, 2);
            EXPECT_EQ(e.depth, 1);
            continue;
        }
        if (e.kind == eqx::EmitEvent::Equation) {
            EXPECT_EQ(next, 3u);
            EXPECT_EQ(e.name, "BALANCE");
            EXPECT_EQ(e.index, 4);
            EXPECT_EQ(e.group, 0);
            EXPECT_EQ(e.depth, 0);
            continue;
        }
        ASSERT_LT(next, terms.size());
        const eqx::Token& want = terms[next++];
        EXPECT_EQ(e.kind, eqx::EmitEvent::Term);
        EXPECT_EQ(e.index, want.equation) << next;
        EXPECT_EQ(e.token.equation, want.equation) << next;
        EXPECT_EQ(e.token.kind, want.kind) << next;
        EXPECT_EQ(e.token.op, want.op) << next;
        EXPECT_EQ(e.token.integer, want.integer) << next;
        switch (want.kind) {
            case eqx::Token::Op:
            case eqx::Token::Integer:
            case eqx::Token::Real: EXPECT_EQ(e.token.real, want.real) << next; break;
            case eqx::Token::Var: EXPECT_EQ(e.token.var, want.var) << next; break;
            case eqx::Token::String: EXPECT_STREQ(e.token.text, "Z"); break;
            default: break;
        }
    }
    EXPECT_EQ(next, terms.size());
    // Cleared, the log starts again from the first equation.
    log.clear();
    t = TermOf(eqx::Token::Op, 0);
    log.AddTerm(t);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.begin()->index, 0);
}

// A text store keeps each text whole within one block, and its blocks grow no larger than the most a
// block holds (4096 bytes) or the text that begins one, whichever is more.
TEST(TextStore, EveryTextLiesWholeInItsBlockAndNoBlockOutgrowsItsFirstTextOrTheMostABlockHolds) {
    std::vector<std::string> texts;
    texts.emplace_back(100, 'F');  // beyond the first block's room
    for (int i = 0; i < 400; ++i) texts.emplace_back(static_cast<size_t>(1 + i * 37 % 300), static_cast<char>('a' + i % 26));
    texts.insert(texts.begin() + 200, std::string(10000, 'L'));  // beyond any block's
    eqx::TextStore store;
    std::vector<const char*> kept;
    for (const std::string& t : texts) kept.push_back(store.Keep(t));
    const char* block = nullptr;
    size_t room = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        // A text that does not follow the one before begins a block.
        if (i == 0 || kept[i] != kept[i - 1] + texts[i - 1].size() + 1) {
            block = kept[i];
            room = malloc_usable_size(const_cast<char*>(block));
            EXPECT_LT(room, std::max<size_t>(4096, texts[i].size() + 1) + 64);  // what malloc adds is less
        }
        EXPECT_LE(kept[i] + texts[i].size() + 1, block + room);
        EXPECT_EQ(kept[i], texts[i]);
    }
}

TEST(CountingLog, EventsReadBackAsTheyWereGiven) {
    EQL_REALVARIABLE x;
    using K = eqx::CountEvent;
    const std::vector<K> given = {
        {K::GroupLimits, 3, nullptr},
        {K::NonZero, 0, &x},
        {K::NonZeroIter, -2, nullptr},
        {K::Conditional, 0, nullptr},
        {K::LocalCount, INT_MAX, nullptr},
        {K::Contribution, INT_MIN, nullptr},
        // Both a variable and a value: kept whole.
        {K::NonZero, 5, &x},
        {K::LocalCount, 1, &x},
    };
    eqx::CountLog log;
    for (const K& e : given) log.push_back(e);
    ASSERT_EQ(log.size(), given.size());
    size_t i = 0;
    for (const K& e : log) {
        EXPECT_EQ(e.kind, given[i].kind) << i;
        EXPECT_EQ(e.value, given[i].value) << i;
        EXPECT_EQ(e.var, given[i].var) << i;
        EXPECT_EQ(log[i].value, given[i].value) << i;
        ++i;
    }
    EXPECT_EQ(log.back().var, &x);
    log.clear();
    EXPECT_TRUE(log.empty());
}

}  // namespace compact_storage_test
