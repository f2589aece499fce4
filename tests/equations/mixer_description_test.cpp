// The forward-flow inlet mixer's equation section written with the builder, as a model writes it:
// counted and emitted from the one description, conforming, and evaluating to the mixing laws.
#include <algorithm>
#include <cfloat>
#include <map>

#include "equation_fixture.h"

namespace eqt {
namespace mixer_description_test {

// The mixer writes its equations once, in Equations, and both passes walk that method:
// SetUpEquations to count and JacPattern to emit. What the method branches on, namely the
// connected feeds, the components and PDRIVEN, must therefore stay the same between the two. The
// fixture connects feeds, sets the matching parameters, runs the passes and checks conformance.
// The tests then compare equation names, incidences and residuals with mixing laws computed by
// hand.
class Mixer : public EQL_GENERICMODEL {
public:
    Mixer() : EQL_GENERICMODEL(false), EPS(true), NC(true), PDRIVEN(true), FIN(true), HIN(true), PIN(true) { Construct(); }
    // The names registered here are the ones the tests read back from operands, such as FIN and
    // ZIN(A).
    void Construct() {
        EQL_GENERICMODEL::Construct();
        EPS.AddProperty(this, "EPS", nullptr, EQL_Direction_None, false);
        NC.AddProperty(this, "NC", nullptr, EQL_Direction_None, false);
        PDRIVEN.AddProperty(this, "PDRIVEN", "Model is pressure driven", EQL_Direction_None, false);
        FIN.AddProperty(this, "FIN", "Total molar flow rate of inlet streams", EQL_Direction_None, false);
        ZIN.AddProperty(this, "ZIN", "Mean composition of inlet streams", EQL_Direction_None, false);
        HIN.AddProperty(this, "HIN", "Mean molar enthalpy of inlet streams", EQL_Direction_None, false);
        PIN.AddProperty(this, "PIN", "Inlet pressure", EQL_Direction_None, false);
        IN_F.AddProperty(this, "IN_F", "Feed (Required; one or more)", EQL_Direction_Input, false)->HostPortType(EQL_HostPortType_MaterialPolymer);
    }
    void SetDims() override {
        ZIN.SetDim(*ComponentList());
        EQL_GENERICMODEL::SetDims();
    }
    int SetUpEquations() override {
        // The base class's SetUpEquations is an argument and so has finished before CountEquations
        // starts; its result is passed on, so the mixer's count builds on it.
        return CountEquations(*this, EQL_GENERICMODEL::SetUpEquations(), m_groupBase, m_localEqnCount, [this](Walk& w) { Equations(w); });
    }
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override {
        ResetExpressions();
        // The base class goes first and its result becomes the starting point for the mixer's own
        // equations. A change to Equations needs no matching change here.
        const int first = EQL_GENERICMODEL::JacPattern(rows, cols, types);
        return EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount, [this](Walk& w) { Equations(w); });
    }

    void Equations(Walk& w) {
        auto F = [&](const char* i) -> auto& { return IN_F(i).F; };
        auto H = [&](const char* i) -> auto& { return IN_F(i).H; };
        auto P = [&](const char* i) -> auto& { return IN_F(i).P; };
        // An ordinary C++ condition, settled when the equations are written and not when they are
        // evaluated. With no feed it is false, so an unconnected mixer takes the conditional form.
        const bool single = IN_F.ConnectionSet().Size() == 1;

        w.Group(1);
        w.Equation("EQL_Eqn1", FIN, Sigma(IN_F, F));

        w.Group(2);
        for (auto c : Each(*ComponentList())) {
            if (single) {
                for (auto i : Each(IN_F)) w.Equation("EQL_Eqn2", ZIN(c), IN_F(i).Z(c));
            } else {
                // Both branches stand for the same equation, so the pair adds one to the count for
                // each component. Above EPS the composition is weighted by flow. At or below it
                // the plain mean is used: with zero flows the weighted form would read 0 = 0 and
                // leave ZIN undetermined.
                w.If("EQL_If2", FIN > EPS,
                     [&] { w.Equation("EQL_Eqn3", FIN * ZIN(c), Sigma(Intersect(IN_F, IN_F), [&](const char* i) { return F(i) * IN_F(i).Z(c); })); },
                     [&] { w.Equation("EQL_Eqn4", NC * ZIN(c), Sigma(IN_F, [&](const char* i) -> auto& { return IN_F(i).Z(c); })); });
            }
        }

        w.Group(3);
        if (single) {
            for (auto i : Each(IN_F)) w.Equation("EQL_Eqn5", HIN, H(i));
        } else {
            // The same choice for the enthalpy, with NC as the divisor of the plain mean, moved to
            // the left side as a factor.
            w.If("EQL_If4", FIN > EPS,
                 [&] { w.Equation("EQL_Eqn6", FIN * HIN, Sigma(Intersect(IN_F, IN_F), [&](const char* i) { return F(i) * H(i); })); },
                 [&] { w.Equation("EQL_Eqn7", NC * HIN, Sigma(IN_F, H)); });
        }

        w.Group(4);
        // This decides the number of equations: one for each feed when pressure driven, otherwise
        // a single one that sets PIN to the lowest feed pressure. It is read during the walk, so
        // changing PDRIVEN calls for a new build.
        if (PDRIVEN.Logical()) {
            for (auto i : Each(IN_F)) w.Equation("EQL_Eqn8", P(i), PIN);
        } else {
            w.Equation("EQL_Eqn9", PIN, MinList(IN_F, P));
        }
    }

    EQL_REALPARAMETER EPS;
    EQL_INTEGERPARAMETER NC;
    EQL_LOGICALPARAMETER PDRIVEN;
    EQL_FLOW_MOL FIN;
    LatheArrayS<EQL_MOLEFRACTION> ZIN;
    EQL_ENTH_MOL HIN;
    EQL_PRESSURE PIN;
    EQL_EQL_MIAPPORT IN_F;
    int m_groupBase = 0;
    int m_localEqnCount = 0;
    int m_localNzCount = 0;
};

struct MixerEquations : ::testing::Test {
    eqx::Flowsheet fs;
    Mixer* m = nullptr;
    eqx::PassResults results;

    void SetUp() override {
        fs.SetComponents({"A", "B"});
        m = new Mixer;
        m->AddRef();
        fs.Adopt(m, "M1");
        Set(m->EPS, ZQValue(1e-5));
    }

    EQL_APPORT& Feed(const char* s) { return static_cast<EQL_APPORT&>(m->IN_F.Port(s)); }

    void Build(std::vector<const char*> feeds, bool pdriven) {
        for (const char* s : feeds) m->IN_F.Connect(s);
        // NC must equal the number of connected feeds, or the plain-mean equations would not give
        // a mean.
        Set(m->NC, ZQValue(static_cast<int>(feeds.size())));
        Set(m->PDRIVEN, ZQValue(pdriven));
        fs.SetDims();
        // This static outlives a single test, and the expected names count groups from 1, so it is
        // set back before the passes.
        EQL_ModelType::m_stLastGroup = 0;
        results = eqx::RunPasses(*m);
        results.baseResult = 0;
        // The model's own counters are copied into the results, so that the conformance check can
        // hold them against what the passes recorded.
        results.localEqnCount = m->m_localEqnCount;
        results.localNzCount = m->m_localNzCount;
        auto found = eqx::CheckConformance(*m, results);
        std::string all;
        for (const auto& f : found) all += f + "\n";
        EXPECT_TRUE(found.empty()) << all;
    }

    std::vector<std::string> Names() const {
        eqx::EquationSet set(*m);
        std::vector<std::string> out;
        for (const auto& e : set.Equations()) out.push_back(e.name + "@" + std::to_string(e.index) + "g" + std::to_string(e.group));
        return out;
    }

    std::map<std::string, double> Residuals() const {
        eqx::EquationSet set(*m);
        std::map<std::string, double> out;
        for (const auto& r : eqx::Residuals(set)) {
            // The index is part of the key because a name recurs for each component: EQL_Eqn3@1
            // belongs to A and EQL_Eqn3@2 to B.
            std::string key = set.Equations()[static_cast<size_t>(r.equation)].name + "@" + std::to_string(r.index);
            out[key] = r.value;
        }
        return out;
    }
};

TEST_F(MixerEquations, TwoFeedsMixByFlowAboveTheToleranceAndPlainlyAtIt) {
    Build({"S1", "S2"}, false);
    // Two composition equations, plus one each for flow, enthalpy and pressure. The names below
    // number eight because both branches of a conditional are listed, under a shared index.
    EXPECT_EQ(results.counted, 2 + 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EQL_Eqn1@0g1", "EQL_Eqn3@1g2", "EQL_Eqn4@1g2", "EQL_Eqn3@2g2", "EQL_Eqn4@2g2",
                                                 "EQL_Eqn6@3g3", "EQL_Eqn7@3g3", "EQL_Eqn9@4g4"}));
    // The incidences of groups 1 and 2 in the order of the worked example.
    eqx::EquationSet set(*m);
    // The argument is a position among the counted items, not an equation index: EQL_Eqn4 for A is
    // item 3, although its equation index is 1.
    auto names = [&](int item) {
        std::vector<std::string> out;
        for (const auto& e : set.Counted()[static_cast<size_t>(item)].nonZeros) {
            // A bare variable token is enough for OperandText to give the variable's printed name.
            eqx::Token t;
            t.kind = eqx::Token::Var;
            t.var = e.var;
            out.push_back(eqx::OperandText(t, m));
        }
        return out;
    };
    EXPECT_EQ(names(0), (std::vector<std::string>{"FIN", "IN_F(S1).F", "IN_F(S2).F"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"FIN", "ZIN(A)", "IN_F(S1).F", "IN_F(S1).Z(A)", "IN_F(S2).F", "IN_F(S2).Z(A)"}));
    EXPECT_EQ(names(3), (std::vector<std::string>{"NC", "ZIN(A)", "IN_F(S1).Z(A)", "IN_F(S2).Z(A)"}));

    const double f1 = 2.0, f2 = 1.0, h1 = -0.5, h2 = 0.25, p1 = 3.0, p2 = 2.5;
    // ZIN is deliberately not the true mixture, so that the residuals differ from zero. For A the
    // weighted form gives 3 * 0.4 - (2 * 0.25 + 1 * 0.5) = 0.2, and the plain one 2 * 0.4 - 0.75 =
    // 0.05.
    const double z1[] = {0.25, 0.75}, z2[] = {0.5, 0.5}, zin[] = {0.4, 0.6};
    Feed("S1").F.SetCurrentValue(f1);
    Feed("S2").F.SetCurrentValue(f2);
    Feed("S1").H.SetCurrentValue(h1);
    Feed("S2").H.SetCurrentValue(h2);
    Feed("S1").P.SetCurrentValue(p1);
    Feed("S2").P.SetCurrentValue(p2);
    const char* comps[] = {"A", "B"};
    for (int c = 0; c < 2; ++c) {
        Feed("S1").Z(comps[c]).SetCurrentValue(z1[c]);
        Feed("S2").Z(comps[c]).SetCurrentValue(z2[c]);
        m->ZIN(comps[c]).SetCurrentValue(zin[c]);
    }
    const double hin = 0.1, pin = 2.0;
    m->HIN.SetCurrentValue(hin);
    m->PIN.SetCurrentValue(pin);

    // The second value equals EPS, where the strict FIN > EPS is false and the plain branch
    // applies. Nothing is rebuilt in between: the branch is chosen on evaluation.
    for (double fin : {3.0, 1e-5}) {
        SCOPED_TRACE(fin);
        m->FIN.SetCurrentValue(fin);
        const bool weighted = fin > 1e-5;
        std::map<std::string, double> expected = {{"EQL_Eqn1@0", fin - (f1 + f2)}, {"EQL_Eqn9@4", pin - std::min(p1, p2)}};
        for (int c = 0; c < 2; ++c) {
            const std::string key = std::string(weighted ? "EQL_Eqn3@" : "EQL_Eqn4@") + std::to_string(1 + c);
            expected[key] = weighted ? fin * zin[c] - (f1 * z1[c] + f2 * z2[c]) : 2 * zin[c] - (z1[c] + z2[c]);
        }
        expected[weighted ? "EQL_Eqn6@3" : "EQL_Eqn7@3"] = weighted ? fin * hin - (f1 * h1 + f2 * h2) : 2 * hin - (h1 + h2);
        auto got = Residuals();
        // Five entries, not eight: a branch that is not in force gives no residual.
        ASSERT_EQ(got.size(), expected.size());
        for (const auto& [key, value] : expected) EXPECT_NEAR(got[key], value, 1e-12) << key;
    }
}

TEST_F(MixerEquations, TheFlowsheetNotesTheResultsForTheCheck) {
    m->IN_F.Connect("S1");
    m->IN_F.Connect("S2");
    Set(m->NC, ZQValue(2));
    // Here the flowsheet runs the build, not the fixture, and the check further down uses the
    // results it noted. PDRIVEN is left as constructed; 5 is the count with a single pressure
    // equation, and being pressure driven would make it 6.
    EXPECT_EQ(fs.Build(), 5);
    EXPECT_EQ(eqx::RecordedResults(*m).emitted, 5);
    auto found = eqx::CheckConformance(*m);
    EXPECT_TRUE(found.empty()) << EquationsTest::Join(found);
}

TEST_F(MixerEquations, OneFeedIsCopiedWithoutConditionals) {
    Build({"S1"}, false);
    // One feed is copied straight through, so each index has one name, where two feeds give a
    // pair.
    EXPECT_EQ(Names(), (std::vector<std::string>{"EQL_Eqn1@0g1", "EQL_Eqn2@1g2", "EQL_Eqn2@2g2", "EQL_Eqn5@3g3", "EQL_Eqn9@4g4"}));
    EXPECT_TRUE(eqx::EquationSet(*m).Conditionals().empty());
}

TEST_F(MixerEquations, PressureDrivenTiesEveryFeed) {
    Build({"S1", "S2"}, true);
    EXPECT_EQ(results.counted, 2 + 2 + 2);
    auto names = Names();
    // The pressure equations come last, one for each feed, with consecutive indices in the same
    // group.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"EQL_Eqn8@4g4", "EQL_Eqn8@5g4"}));
}

TEST_F(MixerEquations, NoFeedGivesEmptyListsAndThePlainBranch) {
    // With no feeds NC is set to 0, and FIN = 0 below keeps the plain branch in force.
    Build({}, false);
    EXPECT_EQ(results.counted, 2 + 3);
    m->FIN.SetCurrentValue(0.0);
    m->PIN.SetCurrentValue(1.0);
    auto got = Residuals();
    EXPECT_DOUBLE_EQ(got["EQL_Eqn1@0"], 0.0);
    EXPECT_DOUBLE_EQ(got["EQL_Eqn4@1"], 0.0);  // NC is 0 and the sum is empty
    // The minimum over no feeds is DBL_MAX, so the residual is PIN less that.
    EXPECT_DOUBLE_EQ(got["EQL_Eqn9@4"], 1.0 - DBL_MAX);
}

}  // namespace mixer_description_test
}  // namespace eqt
