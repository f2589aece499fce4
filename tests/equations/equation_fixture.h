// A small model whose equation section is whatever the test describes, in a flowsheet with two
// components, and the helpers to run both passes and read the residuals.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Lathe51/Lathe51.h"
#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/printing.h"
#include "frame/expr/walk.h"

namespace eqt {

using namespace kestrel::expr;

// Runs an equation section supplied by a test through both the counting pass and the pattern pass,
// so that their results can be compared. The test's function is stored in body, and SetUpEquations
// and JacPattern each replay it through Equations, so one description drives both. EquationsTest
// puts the model into a flowsheet, sizes it, runs the passes and keeps their results for the
// conformance check, so Build has to come before Findings.
class TestModel : public EQL_GENERICMODEL {
public:
    TestModel() : EQL_GENERICMODEL(false), X(true), Y(true), Z(true), K(true), N(true), FLAG(true), MODE(true), R(true), S(true), DX(true) {
        Construct();
    }
    void Construct() {
        EQL_GENERICMODEL::Construct();
        X.AddProperty(this, "X", nullptr, EQL_Direction_None, false);
        Y.AddProperty(this, "Y", nullptr, EQL_Direction_None, false);
        Z.AddProperty(this, "Z", nullptr, EQL_Direction_None, false);
        K.AddProperty(this, "K", nullptr, EQL_Direction_None, false);
        N.AddProperty(this, "N", nullptr, EQL_Direction_None, false);
        FLAG.AddProperty(this, "FLAG", nullptr, EQL_Direction_None, false);
        MODE.AddProperty(this, "MODE", nullptr, EQL_Direction_None, false);
        R.AddProperty(this, "R", nullptr, EQL_Direction_None, false);
        S.AddProperty(this, "S", nullptr, EQL_Direction_None, false);
        DX.AddProperty(this, "DX", nullptr, EQL_Direction_None, false);
        ZC.AddProperty(this, "ZC", nullptr, EQL_Direction_None, false);
        IN_F.AddProperty(this, "IN_F", "Feed", EQL_Direction_Input, false)->HostPortType(EQL_HostPortType_MaterialPolymer);
    }
    void SetDims() override {
        // ZC gets one element per component here, so a test that sets ZC("A") before its first
        // Build must call SetDims itself.
        ZC.SetDim(*ComponentList());
        EQL_GENERICMODEL::SetDims();
    }
    int SetUpEquations() override {
        // The base class's count is passed on, so the test's equations are counted on top of it.
        return CountEquations(*this, EQL_GENERICMODEL::SetUpEquations(), m_groupBase, m_localEqnCount, [this](Walk& w) { Equations(w); });
    }
    int JacPattern(int*& rows, int*& cols, EQL_EquationType** types) override {
        ResetExpressions();
        // The base pattern has to run first, because EmitEquations continues from the position it
        // returns.
        const int first = EQL_GENERICMODEL::JacPattern(rows, cols, types);
        return EmitEquations(*this, first, rows, cols, m_groupBase, m_localNzCount, [this](Walk& w) { Equations(w); });
    }
    void Equations(Walk& w) {
        // Calling an empty std::function would throw, so a model without a body simply describes
        // no equations.
        if (body) body(w);
    }

    // Both passes call this, so it must describe the same equations each time. It stays stored
    // after Build returns, so anything it captures by reference must outlive any later pass.
    std::function<void(Walk&)> body;
    EQL_REALVARIABLE X, Y, Z;
    EQL_REALPARAMETER K;
    EQL_INTEGERPARAMETER N;
    EQL_LOGICALPARAMETER FLAG;
    EQL_STRINGPARAMETER MODE;
    EQL_INTEGERSET R;
    EQL_STRINGSET S;
    EQL_PARTIALDERIVATIVE DX;
    LatheArrayS<EQL_MOLEFRACTION> ZC;
    EQL_EQL_MIAPPORT IN_F;
    int m_groupBase = 0;
    int m_localEqnCount = 0;
    int m_localNzCount = 0;
};

inline void Set(EQL_VarParamProp& p, const ZQValue& v) {
    EQL_Value value(v, eqx::kUserSource, 0, 0);
    // Throwing on a refused value stops the test from going on with the old one.
    if (p.Assign(&value) != EQL_Assign_Ok) throw EQL_HostError("test value " + v.ToText() + " not taken");
}

// A flowsheet with components A and B and one test model M1.
struct EquationsTest : ::testing::Test {
    eqx::Flowsheet fs;
    TestModel* m = nullptr;
    eqx::PassResults results;

    void SetUp() override {
        fs.SetComponents({"A", "B"});
        m = new TestModel;
        m->AddRef();
        fs.Adopt(m, "M1");
    }

    // Sizes the model and runs both passes over the description.
    eqx::PassResults Build(std::function<void(Walk&)> body) {
        m->body = std::move(body);
        // Sizing comes before the passes because the body may index ZC while they run.
        fs.SetDims();
        // The counter is static and outlives each model, so it is set back to keep group numbers
        // from depending on earlier builds.
        EQL_ModelType::m_stLastGroup = 0;
        results = eqx::RunPasses(*m);
        return results;
    }

    // The findings of the conformance check on the last build.
    std::vector<std::string> Findings() const { return eqx::CheckConformance(*m, results); }

    static std::string Join(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
};

}  // namespace eqt
