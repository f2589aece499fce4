// The mutation hook of the KESTREL_MUTANTS build (frame/expr/mutants.h): each kind of site changes
// the residual as computed here, in both passes alike, and a change that names nothing of the
// description changes nothing.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "equation_fixture.h"
#include "frame/model/protocol.h"
#include "procedures/arithmetic.h"

namespace eqt {
namespace mutants_test {

// The test under way, in the environment: the listing of a run (KESTREL_MUTANT_WALKS) tells which
// tests walk which types, the inspector's runs included, which inherit the environment.
class Context : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        setenv("KESTREL_MUTANT_CONTEXT", name.c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { unsetenv("KESTREL_MUTANT_CONTEXT"); }
};
const bool kContext = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Context);
    return true;
}();

struct Mutants : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
        m->X.SetCurrentValue(1.5);
        m->Y.SetCurrentValue(-0.25);
        m->Z.SetCurrentValue(2.0);
        Set(m->K, ZQValue(3.0));
    }
    // The residuals of the equations in force after both passes under `mutant`; the two passes
    // must agree.
    std::vector<double> Residuals(const char* mutant, const std::function<void(Walk&)>& describe) {
        const mutants::Scoped chosen(mutant);
        Build(describe);
        eqx::EquationSet set(*m);
        const auto found = Findings();
        EXPECT_TRUE(found.empty()) << Join(found) << eqx::Describe(set);
        std::vector<double> out;
        for (const auto& r : eqx::Residuals(set)) out.push_back(r.value);
        return out;
    }
};

TEST_F(Mutants, EachKindChangesItsSiteAndNothingElse) {
    TestModel& t = *m;
    const double x = 1.5, y = -0.25, z = 2.0, k = 3.0;
    // PRE streams Y then Z, so that the first operand of E has one before it.
    auto product = [&](Walk& w) {
        w.Equation("PRE", t.Y, t.Z);
        w.Equation("E", t.X * t.K - t.Y);
    };
    auto repeat = [&](Walk& w) {
        w.Equation("PRE", t.Y, t.Z);
        w.Equation("E", t.X - t.X * t.Z);
    };
    auto divide = [&](Walk& w) { w.Equation("E", t.X - t.Y / t.Z); };
    auto sides = [&](Walk& w) { w.Equation("E", t.X, t.Y / t.Z); };
    auto mixed = [&](Walk& w) { w.Equation("E", (t.X + t.Y) * t.K / (t.Z - t.X)); };
    auto power = [&](Walk& w) { w.Equation("E", Pow(t.Z, 3)); };
    auto constants = [&](Walk& w) { w.Equation("E", t.X * 2 + 0.5); };
    // X stands at the boundary 1.5: the strict test holds nowhere there, the non-strict one does.
    auto boundary = [&](Walk& w) {
        w.If(
            "EQL_If1", t.X > 1.5, [&] { w.Equation("THEN", t.Y); }, [&] { w.Equation("ELSE", t.Z); });
    };
    auto both = [&](Walk& w) {
        w.If(
            "EQL_If1", t.X < 2 && t.Y <= -0.25, [&] { w.Equation("THEN", t.Y); }, [&] { w.Equation("ELSE", t.Z); });
    };
    struct Case {
        const char* mutant;
        std::function<void(Walk&)> describe;
        std::vector<double> expected;
    } cases[] = {
        // var: the last other operand streamed before it, in this equation or an earlier one.
        {"TestModel|E|var|0", product, {y - z, z * k - y}},  // X -> Z, PRE's last
        {"TestModel|E|var|2", product, {y - z, x * k - k}},  // Y -> K, just before it
        {"TestModel|E|var|1", repeat, {y - z, x - z * z}},   // X again -> Z, the last other than X
        {"TestModel|E|var|0", divide, {x - y / z}},          // the walk's first operand stays
        {"TestModel|E|var|1", product, {y - z, x * x - y}},  // K -> X
        // swap: minus, divide and power; plus, times and the sides of `left = right` are no sites.
        {"TestModel|E|swap|0", divide, {y / z - x}},
        {"TestModel|E|swap|1", divide, {x - z / y}},
        {"TestModel|E|swap|0", sides, {x - z / y}},
        {"TestModel|E|swap|0", mixed, {(z - x) / ((x + y) * k)}},
        {"TestModel|E|swap|1", mixed, {(x + y) * k / (x - z)}},
        {"TestModel|E|swap|2", mixed, {(x + y) * k / (z - x)}},
        {"TestModel|E|swap|0", power, {std::pow(3.0, z)}},
        // const: an integer k + 1, a real r * 1.25 + 0.5.
        {"TestModel|E|const|0", constants, {x * 3 + 0.5}},
        {"TestModel|E|const|1", constants, {x * 2 + (0.5 * 1.25 + 0.5)}},
        // cmp, by the IF's name: the boundary value changes branch.
        {nullptr, boundary, {z}},
        {"TestModel|EQL_If1|cmp|0", boundary, {y}},
        {"TestModel|ELSE|var|0", boundary, {y}},  // Z -> THEN's Y: the condition's X is no equation's
        {"TestModel|THEN|cmp|0", boundary, {z}},
        {nullptr, both, {y}},
        {"TestModel|EQL_If1|cmp|0", both, {y}},  // x <= 2 holds as well
        {"TestModel|EQL_If1|cmp|1", both, {z}},  // y < -0.25 does not
        // Nothing that matches: another type, another name, a site past the last, a kind without sites.
        {"INLETMIXER|E|var|1", product, {y - z, x * k - y}},
        {"TestModel|F|var|1", product, {y - z, x * k - y}},
        {"TestModel|E|var|3", product, {y - z, x * k - y}},
        {"TestModel|E|cmp|0", product, {y - z, x * k - y}},
        {"TestModel|E|const|0", product, {y - z, x * k - y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant ? c.mutant : "no mutant");
        const auto got = Residuals(c.mutant, c.describe);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-12) << "residual " << i;
    }
    // Each choice ended with its scope: the process's own (none here) is in force again.
    {
        const mutants::Scoped chosen("TestModel|E|var|0");
        Build(product);
    }
    Build(product);
    eqx::EquationSet set(*m);
    ASSERT_EQ(eqx::Residuals(set).size(), 2u);
    EXPECT_NEAR(eqx::Residuals(set)[1].value, x * k - y, 1e-12);
}

// A call's arguments: an input element replaced by the walk's last other operand, two neighbouring
// inputs passed the other way round; the routine (dividend / divisor) shows which it got.
TEST_F(Mutants, ACallsArgumentsChangeAsChosen) {
    TestModel& t = *m;
    const double x = 1.5, y = -0.25, z = 2.0;
    auto describe = [&](Walk& w) {
        w.Equation("PRE", t.Y, t.Z);
        w.Call<EQLProc_PDIVIDE>(
            "CALL", 7020, 0,
            [&](auto& b) {
                b.Argument(t.X);
                b.Argument(t.Z);
                b.Argument(t.Y);
            },
            0);
    };
    struct Case {
        const char* mutant;
        double quotient;  // what the routine was given to divide
    } cases[] = {
        {nullptr, x / z},
        {"TestModel|CALL|argswap|0", z / x},  // the output is no partner of an input
        {"TestModel|CALL|arg|0", z / z},      // X -> Z, PRE's last
        {"TestModel|CALL|arg|1", x / y},      // Z is the last: the one before it
        {"TestModel|CALL|argswap|1", x / z},  // no such site
        {"TestModel|PRE|arg|0", x / z},       // an equation has no argument sites
        {"TestModel|CALL|call|2", x / z},     // two neighbours are argswap's: no trade, no constant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant ? c.mutant : "no mutant");
        const auto got = Residuals(c.mutant, describe);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_NEAR(got[0], y - z, 1e-12);
        EXPECT_NEAR(std::fabs(got[1]), std::fabs(y - c.quotient), 1e-12);
    }
}

// The changes of another member, another key and another group: X, Y, Z and DX are the model's
// real variables in that order, ZC its mole fractions over A and B; an equation's members are held,
// a loop supplies its element's key.
TEST_F(Mutants, MembersKeysAndGroupsChangeAsChosen) {
    TestModel& t = *m;
    const double x = 1.5, y = -0.25, z = 2.0, k = 3.0, a = 0.3, b = 0.7, dx = 0.5;
    t.ZC("A").SetCurrentValue(a);
    t.ZC("B").SetCurrentValue(b);
    t.DX.SetCurrentValue(dx);
    auto product = [&](Walk& w) {
        w.Equation("PRE", t.Y, t.Z);
        w.Group(3);
        w.Equation("E", t.X * t.K - t.Y);
    };
    auto literal = [&](Walk& w) { w.Equation("E", t.ZC("A") - t.X); };
    auto looped = [&](Walk& w) {
        for (auto c : Each(*t.ComponentList())) w.Equation("E", t.ZC(c) - t.X);
    };
    struct Case {
        const char* mutant;
        std::function<void(Walk&)> describe;
        std::vector<double> expected;
    } cases[] = {
        // member: the real variables E does not hold, Z then DX; K, the one real parameter, has none.
        {"TestModel|E|member|0", product, {y - z, z * k - y}},
        {"TestModel|E|member|0|1", product, {y - z, dx * k - y}},
        {"TestModel|E|member|0|2", product, {y - z, z * k - y}},  // R taken round them
        {"TestModel|E|member|1", product, {y - z, x * k - z}},
        {"TestModel|E|member|2", product, {y - z, x * k - y}},  // no third site
        {"TestModel|PRE|member|0", product, {x - z, x * k - y}},
        // key: the literal A becomes B; in the loop no key is literal.
        {"TestModel|E|key|0", literal, {b - x}},
        {"TestModel|E|member|0", literal, {a - y}},
        {"TestModel|E|key|0", looped, {a - x, b - x}},
        // group moves, the residuals stay.
        {"TestModel|E|group|0", product, {y - z, x * k - y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant);
        const auto got = Residuals(c.mutant, c.describe);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-12) << "residual " << i;
    }
    // The group of E, statement 3, down by one or (R odd) up by one.
    for (auto [mutant, offset] :
         {std::pair{"", 3}, {"TestModel|E|group|0", 2}, {"TestModel|E|group|0|1", 4}, {"TestModel|PRE|group|0", 3}}) {
        SCOPED_TRACE(mutant);
        Residuals(mutant, product);
        eqx::EquationSet set(*m);
        EXPECT_EQ(set.Find("E")->group - t.m_groupBase, offset);
    }
}

// A call's mode, flag and constants, and two arguments of one kind trading places: what the binding
// records, with the routine (dividend / divisor) showing which inputs it got.
TEST_F(Mutants, ACallsModeFlagAndConstantsChangeAsChosen) {
    TestModel& t = *m;
    auto describe = [&](Walk& w) {
        w.Equation("PRE", t.Y, t.Z);
        w.Call<EQLProc_PLIMIT_ABS>(
            "LIMIT", 7030, 0,
            [&](auto& b) {
                b.Argument(t.X);
                b.Argument(0.25);
                b.Argument(4.0);
                b.Argument(t.Y);
            },
            3);
    };
    struct Case {
        const char* mutant;
        int mode, flag;
        double low, high;
    } cases[] = {
        {nullptr, 3, 0, 0.25, 4.0},
        {"TestModel|LIMIT|call|0", 0, 0, 0.25, 4.0},
        {"TestModel|LIMIT|call|1", 3, 1, 0.25, 4.0},
        {"TestModel|LIMIT|call|2", 3, 0, 0.25 * 1.25 + 0.5, 4.0},
        {"TestModel|LIMIT|call|3", 3, 0, 0.25, 4.0 * 1.25 + 0.5},
        {"TestModel|LIMIT|call|4", 3, 0, 4.0, 0.25},  // the two reals trade places
        {"TestModel|LIMIT|call|5", 3, 0, 0.25, 4.0},  // no more sites
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant ? c.mutant : "no mutant");
        const mutants::Scoped chosen(c.mutant);
        Build(describe);
        EXPECT_TRUE(Findings().empty()) << Join(Findings());
        eqx::EquationSet set(*m);
        const auto* call = dynamic_cast<const EQL_ProcedureEquationType*>(set.Find("LIMIT[1]") ? set.Find("LIMIT[1]")->object : nullptr);
        ASSERT_NE(call, nullptr) << eqx::Describe(set);
        EXPECT_EQ(call->Binding()->Mode(), c.mode);
        EXPECT_EQ(call->CallFlag(), c.flag);
        EXPECT_EQ(call->Binding()->RecordedArgument(1).value.Real(), c.low);
        EXPECT_EQ(call->Binding()->RecordedArgument(2).value.Real(), c.high);
    }
}

// An assignment's value, specification or target element, by statement number, in the pass of the
// object's class.
TEST_F(Mutants, AnAssignmentChangesAsChosen) {
    TestModel& t = *m;
    fs.SetDims();
    struct Case {
        const char* mutant;
        double x, a, b;
        EQL_SpecType spec;
    } cases[] = {
        {nullptr, 2.0, 0.25, 0.0, EQL_SpecType_Fixed},
        {"TestModel|7|assign|0", 3.0, 0.25, 0.0, EQL_SpecType_Fixed},
        {"TestModel|8|assign|0", 2.0, 0.25, 0.0, EQL_SpecType_Free},
        {"TestModel|8|assign|0|1", 2.0, 0.25, 0.0, EQL_SpecType_Initial},
        {"TestModel|9|assign|0", 2.0, 0.8125, 0.0, EQL_SpecType_Fixed},
        {"TestModel|9|assign|1", 2.0, 0.0, 0.25, EQL_SpecType_Fixed},  // ZC(B) takes A's value
        {"TestModel|7|assign|1", 2.0, 0.25, 0.0, EQL_SpecType_Fixed},  // X is no element: one site
        {"INLETMIXER|7|assign|0", 2.0, 0.25, 0.0, EQL_SpecType_Fixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant ? c.mutant : "no mutant");
        for (EQL_VarParamProp* p : {static_cast<EQL_VarParamProp*>(&t.X), static_cast<EQL_VarParamProp*>(&t.X.SPEC()),
                                    static_cast<EQL_VarParamProp*>(&t.ZC("A")), static_cast<EQL_VarParamProp*>(&t.ZC("B"))})
            p->RetractModelAssignment();
        t.ZC("A").SetCurrentValue(0.0);
        t.ZC("B").SetCurrentValue(0.0);
        const mutants::Scoped chosen(c.mutant);
        {
            const mutants::Assigning pass(t);
            const kestrel::Assignments assign(1, static_cast<int>(t.Serial()));
            assign(t.X, 2.0, 7);
            assign(t.X.SPEC(), EQL_SpecType_Fixed, 8);
            assign(t.ZC("A"), 0.25, 9);
        }
        EXPECT_EQ(t.X.Real(), c.x);
        EXPECT_EQ(t.X.SPEC().v().Integer(), c.spec);
        EXPECT_EQ(t.ZC("A").Real(), c.a);
        EXPECT_EQ(t.ZC("B").Real(), c.b);
    }
}

// The listing mode names every site once with a replacement, changes nothing, and a malformed
// choice is an error.
TEST_F(Mutants, TheListNamesEverySiteOnce) {
    TestModel& t = *m;
    const std::string file = ::testing::TempDir() + "kestrel-mutant-sites.txt";
    const std::string walks = ::testing::TempDir() + "kestrel-mutant-walks.txt";
    std::remove(file.c_str());
    std::remove(walks.c_str());
    {
        const mutants::Scoped listing("list", file.c_str(), walks.c_str());
        Build([&](Walk& w) {
            w.Equation("PRE", t.Y, t.Z);
            w.Equation("E", t.X * 2 - t.Y);
            w.If(
                "EQL_If1", t.X > 1.5, [&] { w.Equation("THEN", t.Y); }, [&] { w.Equation("ELSE", t.Z); });
        });
    }
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    std::vector<double> residuals;
    for (const auto& r : eqx::Residuals(set)) residuals.push_back(r.value);
    EXPECT_EQ(residuals, (std::vector<double>{-0.25 - 2.0, 1.5 * 2 + 0.25, 2.0}));
    std::multiset<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    // PRE's Y is the walk's first operand: no site to list.
    // Each equation has its group; every operand another real variable its equation does not hold.
    EXPECT_EQ(lines, (std::multiset<std::string>{"TestModel|PRE|var|1",       "TestModel|E|swap|0",      "TestModel|E|var|0",
                                                 "TestModel|E|const|0",       "TestModel|E|var|1",       "TestModel|THEN|var|0",
                                                 "TestModel|ELSE|var|0",      "TestModel|EQL_If1|cmp|0", "TestModel|EQL_If1|var|0",
                                                 "TestModel|EQL_If1|const|0", "TestModel|PRE|group|0",   "TestModel|E|group|0",
                                                 "TestModel|THEN|group|0",    "TestModel|ELSE|group|0",  "TestModel|PRE|member|0",
                                                 "TestModel|PRE|member|1",    "TestModel|E|member|0",    "TestModel|E|member|1",
                                                 "TestModel|THEN|member|0",   "TestModel|ELSE|member|0", "TestModel|EQL_If1|member|0"}));
    std::remove(file.c_str());
    // Which test walked which type: this one, the test model, once however many walks.
    std::ifstream walked(walks);
    std::vector<std::string> pairs;
    for (std::string line; std::getline(walked, line);) pairs.push_back(line);
    EXPECT_EQ(pairs, (std::vector<std::string>{"TestModel\tMutants.TheListNamesEverySiteOnce"}));
    std::remove(walks.c_str());
    for (const char* malformed : {"TestModel|E|flip|0", "TestModel|E|var", "TestModel|E|var|-1", "TestModel||var|0", "list",
                                  "TestModel|E|member|0|x", "TestModel|E|member|0|1|2"}) {
        SCOPED_TRACE(malformed);
        EXPECT_THROW(mutants::Scoped{malformed}, EQL_HostError);
    }
}

}  // namespace mutants_test
}  // namespace eqt
