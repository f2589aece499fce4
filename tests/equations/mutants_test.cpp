// The mutation hook of the KESTREL_MUTANTS build (frame/expr/mutants.h): each kind of site changes
// the residual as computed here, in both passes alike, and a change that names nothing of the
// description changes nothing.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "equation_fixture.h"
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mutant ? c.mutant : "no mutant");
        const auto got = Residuals(c.mutant, describe);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_NEAR(got[0], y - z, 1e-12);
        EXPECT_NEAR(std::fabs(got[1]), std::fabs(y - c.quotient), 1e-12);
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
    EXPECT_EQ(lines, (std::multiset<std::string>{"TestModel|PRE|var|1", "TestModel|E|swap|0", "TestModel|E|var|0", "TestModel|E|const|0",
                                                 "TestModel|E|var|1", "TestModel|THEN|var|0", "TestModel|ELSE|var|0",
                                                 "TestModel|EQL_If1|cmp|0", "TestModel|EQL_If1|var|0", "TestModel|EQL_If1|const|0"}));
    std::remove(file.c_str());
    // Which test walked which type: this one, the test model, once however many walks.
    std::ifstream walked(walks);
    std::vector<std::string> pairs;
    for (std::string line; std::getline(walked, line);) pairs.push_back(line);
    EXPECT_EQ(pairs, (std::vector<std::string>{"TestModel\tMutants.TheListNamesEverySiteOnce"}));
    std::remove(walks.c_str());
    for (const char* malformed : {"TestModel|E|flip|0", "TestModel|E|var", "TestModel|E|var|-1", "TestModel||var|0", "list"}) {
        SCOPED_TRACE(malformed);
        EXPECT_THROW(mutants::Scoped{malformed}, EQL_HostError);
    }
}

}  // namespace mutants_test
}  // namespace eqt
