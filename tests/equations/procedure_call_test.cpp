// Procedure-call statements against a small binding that keeps the binding interface and logs
// every call: the protocol of both passes, the equations and incidences it creates, failures.
#include <algorithm>
#include <cmath>

#include "equation_fixture.h"
#include "procedures/specification.h"

namespace eqt {
namespace procedure_call_test {

std::vector<std::string> g_log;
int g_live = 0;
int g_failOnPass = -1;        // the argument pass (0, 1 ...) of a heap binding that fails
bool g_unreferenced = false;  // a heap binding comes without the reference its maker holds

// out_k - x * factor = 0 for every output element k.
class FakeBinding;
class FakeEquation : public EQL_EquationType {
public:
    FakeEquation(const char* name, EQL_VarParam& out, EQL_VarParam& in, double factor)
        : EQL_EquationType(name), out_(out), in_(in), factor_(factor) {}
    double Residual() override { return out_.Real() - in_.Real() * factor_; }

private:
    EQL_VarParam& out_;
    EQL_VarParam& in_;
    double factor_;
};

// Arguments: the input (a variable), the factor (a constant), the outputs (an array argument).
class FakeBinding : public EQL_ProcedureType {
public:
    FakeBinding(bool local, int mode, EQL_COMPONENTLISTNAME* list = nullptr) : local_(local) {
        ++g_live;
        g_log.push_back(std::string("new ") + (local ? "local" : "heap") + " mode " + std::to_string(mode) + (list ? " with list" : ""));
        if (!local && !g_unreferenced) AddRef();
    }
    ~FakeBinding() override {
        --g_live;
        g_log.push_back("destroyed");
    }
    unsigned long Release() override {
        g_log.push_back("Release");
        return EQL_ProcedureType::Release();
    }

    void Argument(EQL_VarParam& v) {
        g_log.push_back(std::string("Argument ") + v.Name());
        in_ = &v;
    }
    void Argument(double x) {
        g_log.push_back("Argument " + std::to_string(x));
        factor_ = x;
    }
    void Argument(int i) { g_log.push_back("Argument " + std::to_string(i)); }
    void Argument(const char* s) { g_log.push_back(std::string("Argument \"") + s + "\""); }
    void Argument(EQL_IntegerSetIter& it) { g_log.push_back("Argument @" + std::to_string(it.Integer())); }
    void Argument() {
        g_log.push_back("Argument []");
        if (!local_ && pass_ == g_failOnPass) throw EQL_HostError("argument pass failed");
        outs_.clear();
    }
    void SetDimensionSize(int n) { g_log.push_back("SetDimensionSize " + std::to_string(n)); }
    void Element(EQL_VarParam& v) {
        g_log.push_back(std::string("Element ") + v.Name() + v.KeyText());
        outs_.push_back(&v);
    }
    void LastArgument() {
        g_log.push_back("LastArgument");
        ++pass_;
    }

    int NZAndEqnContribution(EQL_ModelTypeEx* model, int group, int& count) {
        g_log.push_back("NZAndEqnContribution group " + std::to_string(group) + " count " + std::to_string(count));
        model->SetGroupLimits(group);
        const int outputs = static_cast<int>(outs_.size());
        count += outputs;
        return outputs * 1 + outputs;
    }

    // The forms for global structures.
    int NZAndEqnContribution(EQL_StructureTypeEx* structure, int group, int& count) {
        g_log.push_back("for a structure");
        return NZAndEqnContribution(static_cast<EQL_ModelTypeEx*>(structure), group, count);
    }
    void CreateEquationsAndSetGroup(int group, int site, int*& rows, int*& cols, int& eqnIndex, EQL_StructureTypeEx* structure,
                                    const char* name, int flag) {
        g_log.push_back("for a structure");
        CreateEquationsAndSetGroup(group, site, rows, cols, eqnIndex, static_cast<EQL_ModelTypeEx*>(structure), name, flag);
    }

    void CreateEquationsAndSetGroup(int group, int site, int*& rows, int*& cols, int& eqnIndex, EQL_ModelTypeEx* model, const char* name,
                                    int flag) {
        g_log.push_back("CreateEquationsAndSetGroup group " + std::to_string(group) + " site " + std::to_string(site) + " index " +
                        std::to_string(eqnIndex) + " " + name + " flag " + std::to_string(flag));
        for (size_t k = 0; k < outs_.size(); ++k) {
            const std::string eq = "[1_" + std::to_string(k + 1) + "]";
            model->AddEquation(new FakeEquation(eq.c_str(), *outs_[k], *in_, factor_), eqnIndex, group);
            model->AddProcExpression(this, 1, eqnIndex - 1, name);
            model->AddTerm(*outs_[k], rows, cols, eqnIndex - 1);
            model->AddTerm(*in_, rows, cols, eqnIndex - 1);
        }
        model->AddProcCall(this, group);
    }

private:
    bool local_;
    int pass_ = 0;
    EQL_VarParam* in_ = nullptr;
    double factor_ = 0.0;
    std::vector<EQL_VarParam*> outs_;
};

struct ProcedureCalls : EquationsTest {
    void SetUp() override {
        EquationsTest::SetUp();
        fs.SetDims();
        g_log.clear();
        g_failOnPass = -1;
        m->X.SetCurrentValue(1.5);
        m->ZC("A").SetCurrentValue(4.0);
        m->ZC("B").SetCurrentValue(3.75);
    }
    void TearDown() override {
        g_failOnPass = -1;
        g_unreferenced = false;
    }

    // An equation, the call statement "EQL_Eqn2" of group 2, another equation.
    void Describe(Walk& w) {
        TestModel& t = *m;
        w.Group(1);
        w.Equation("EQL_Eqn1", t.Y, t.X);
        w.Group(2);
        w.Call<FakeBinding>(
            "EQL_Eqn2", 7001, 0,
            [&](auto& b) {
                b.Argument(t.X);
                b.Argument(2.5);
                b.Argument();
                b.SetDimensionSize(2);
                for (auto c : Each(*t.ComponentList())) b.Element(t.ZC(c));
            },
            5, t.ComponentList());
        w.Group(3);
        w.Equation("EQL_Eqn3", t.Z);
    }
};

TEST_F(ProcedureCalls, BothPassesFollowTheBindingProtocol) {
    Build([&](Walk& w) { Describe(w); });
    const std::vector<std::string> args = {"Argument X",         "Argument 2.500000", "Argument []",
                                           "SetDimensionSize 2", "Element ZC(A)",     "Element ZC(B)"};
    std::vector<std::string> expected = {"new local mode 5 with list"};
    expected.insert(expected.end(), args.begin(), args.end());
    expected.insert(expected.end(), {"NZAndEqnContribution group 2 count 1", "destroyed", "new heap mode 5 with list"});
    expected.insert(expected.end(), args.begin(), args.end());
    expected.push_back("LastArgument");
    expected.insert(expected.end(), args.begin(), args.end());
    expected.insert(expected.end(), {"LastArgument", "CreateEquationsAndSetGroup group 2 site 7001 index 1 EQL_Eqn2 flag 0", "Release"});
    EXPECT_EQ(g_log, expected);

    EXPECT_EQ(results.counted, 4);
    EXPECT_EQ(results.emitted, 4);
    EXPECT_EQ(m->m_nNonZeros, 4);
    EXPECT_EQ(g_live, 1);  // the model's reference keeps the binding until its recording is reset
    EXPECT_TRUE(Findings().empty()) << Join(Findings());

    eqx::EquationSet set(*m);
    ASSERT_EQ(set.Calls().size(), 1u);
    EXPECT_EQ(set.Calls()[0].equations, (std::vector<int>{1, 2}));
    std::vector<std::pair<int, double>> residuals;
    for (const auto& r : eqx::Residuals(set)) residuals.emplace_back(r.index, r.value);
    EXPECT_EQ(residuals,
              (std::vector<std::pair<int, double>>{{0, m->Y.Real() - 1.5}, {1, 4.0 - 1.5 * 2.5}, {2, 3.75 - 1.5 * 2.5}, {3, m->Z.Real()}}));
    EXPECT_EQ(set.Equations()[1].group, 2);
    EXPECT_EQ(eqx::Describe(set, set.Equations()[2]), "[1_2] [index 2, group 2]: procedure output 1 (ZC(B), X)");
}

TEST_F(ProcedureCalls, AFailedCallLeavesNoBindingBehind) {
    // No block for the heap binding: a host error naming the model and the statement.
    m->body = [&](Walk& w) { Describe(w); };
    m->BeginCounting();
    ASSERT_EQ(m->SetUpEquations(), 4);
    m->BeginEmission(8);
    int* rows = m->PatternRows();
    int* cols = m->PatternCols();
    eqx::FailNextAllocations(1);
    try {
        m->JacPattern(rows, cols, nullptr);
        ADD_FAILURE() << "emitted without a binding";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "'M1': the procedure binding of EQL_Eqn2 could not be made: out of memory");
    }
    eqx::FailNextAllocations(0);
    EXPECT_EQ(g_live, 0);

    // A failure while the arguments are passed gives the binding back.
    for (int pass : {0, 1}) {
        g_failOnPass = pass;
        m->BeginEmission(8);
        rows = m->PatternRows();
        cols = m->PatternCols();
        g_log.clear();
        EXPECT_THROW(m->JacPattern(rows, cols, nullptr), EQL_HostError);
        EXPECT_EQ(g_live, 0);
        // The maker's reference is released: that is what destroys it.
        ASSERT_GE(g_log.size(), 2u);
        EXPECT_EQ((std::vector<std::string>(g_log.end() - 2, g_log.end())), (std::vector<std::string>{"Release", "destroyed"}));
    }
    // A binding that holds no reference yet is deleted, not released.
    g_unreferenced = true;
    g_failOnPass = 0;
    m->BeginEmission(8);
    rows = m->PatternRows();
    cols = m->PatternCols();
    g_log.clear();
    EXPECT_THROW(m->JacPattern(rows, cols, nullptr), EQL_HostError);
    EXPECT_EQ(g_live, 0);
    EXPECT_EQ(g_log.back(), "destroyed");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Release"), 0);
}

TEST_F(ProcedureCalls, ALibraryBindingConformsAndEvaluates) {
    // The value ramp near a minimum: the output is the input once the ramped variable is at twice its
    // minimum or above.
    TestModel& t = *m;
    Set(m->K, ZQValue(0.5));
    m->Z.SetCurrentValue(2.0);
    m->Y.SetCurrentValue(1.5);
    Build([&](Walk& w) {
        w.Group(1);
        w.Equation("EQL_Eqn11", t.X - 1.5);
        w.Group(2);
        w.Call<EQLProc_PMINRAMP>(
            "EQL_Eqn12", 7010, 0,
            [&](auto& b) {
                b.Argument(t.X);
                b.Argument(t.Z);
                b.Argument(t.K);
                b.Argument(t.Y);
            },
            0);
    });
    EXPECT_EQ(results.counted, 2);
    EXPECT_EQ(results.emitted, 2);
    EXPECT_TRUE(Findings().empty()) << Join(Findings());
    eqx::EquationSet set(*m);
    ASSERT_EQ(set.Equations().size(), 2u);
    EXPECT_EQ(set.Equations()[1].group, 2);
    EXPECT_NEAR(eqx::Residual(set, 1), 0.0, 1e-12);
    m->Y.SetCurrentValue(1.0);
    EXPECT_NEAR(std::fabs(eqx::Residual(set, 1)), 0.5, 1e-12);
}

// A global structure with one call: the binding gets the structure forms of its operations.
class Structure : public EQL_GENERICSTRUCTURE {
public:
    Structure() : EQL_GENERICSTRUCTURE(false), X(true), Y(true) {
        Construct();
        X.AddProperty(this, "X", nullptr, EQL_Direction_None, false);
        Y.AddProperty(this, "Y", nullptr, EQL_Direction_None, false);
    }
    int SetUpEquations() override {
        return CountEquations(*this, EQL_GENERICSTRUCTURE::SetUpEquations(), m_groupBase, m_localEqnCount,
                              [this](Walk& w) { Equations(w); });
    }
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override {
        ResetExpressions();
        const int first = EQL_GENERICSTRUCTURE::JacPattern(rows, cols, types);
        return EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount, [this](Walk& w) { Equations(w); });
    }
    void Equations(Walk& w) {
        w.Group(1);
        w.Call<FakeBinding>(
            "EQL_Eqn1", 7002, 1,
            [&](auto& b) {
                b.Argument(X);
                b.Argument(3.0);
                b.Argument();
                b.SetDimensionSize(1);
                b.Element(Y);
            },
            0);
    }
    EQL_REALVARIABLE X, Y;
    int m_groupBase = 0;
    int m_localEqnCount = 0;
    int m_localNzCount = 0;
};

TEST(ProcedureCallsInStructures, TheBindingIsGivenTheStructure) {
    g_log.clear();
    {
        Structure s;
        s.SetName("GS");
        EQL_ModelType::m_stLastGroup = 0;
        eqx::PassResults r = eqx::RunPasses(s);
        EXPECT_EQ(r.counted, 1);
        EXPECT_EQ(r.emitted, 1);
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "for a structure"), 2);
        auto found = eqx::CheckConformance(s, r);
        EXPECT_TRUE(found.empty()) << EquationsTest::Join(found);
        s.X.SetCurrentValue(2.0);
        s.Y.SetCurrentValue(6.0);
        eqx::EquationSet set(s);
        EXPECT_DOUBLE_EQ(eqx::Residual(set, 0), 0.0);
    }
    EXPECT_EQ(g_live, 0);
}

}  // namespace procedure_call_test
}  // namespace eqt
