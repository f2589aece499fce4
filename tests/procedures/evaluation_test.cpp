// Routine calls, call skipping, residuals, write-back of inputs and the component-list bracket.

#include <cmath>

#include "procedures/procedure_fixture.h"

namespace pt {
namespace evaluation_test {

using Evaluation = ProcedureTest;

std::vector<double> Residuals(EQL_ProcedureType& b, int* result = nullptr) {
    std::vector<double> values(static_cast<size_t>(b.OutputValues()), -123.0);
    int n = 0;
    const int r = b.Residuals(values.data(), n);
    EXPECT_EQ(n, b.OutputValues());
    if (result) *result = r;
    return values;
}

TEST_F(Evaluation, ResidualIsTheOutputMinusTheRoutineValue) {
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    int r = -1;
    const std::vector<double> res = Residuals(*b, &r);
    EXPECT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(res[0], call.y->Real() - call.Y());
    EXPECT_DOUBLE_EQ(res[1], call.z1->Real() - call.Z(0));
    EXPECT_DOUBLE_EQ(res[2], call.z2->Real() - call.Z(1));
    EXPECT_EQ(Routine().lastText, "abc");
    EXPECT_EQ(Routine().typeSeen.back(), 0);
    // The equation objects evaluate through their binding.
    int seen = 0;
    for (const auto& e : call.model.Record().emit)
        if (e.kind == eqx::EmitEvent::ProcEquation) {
            EXPECT_DOUBLE_EQ(e.equation->Residual(), res[static_cast<size_t>(seen++)]);
        }
    EXPECT_EQ(seen, 3);
}

TEST_F(Evaluation, UnchangedInputsSkipTheRoutine) {
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    Residuals(*b);
    EXPECT_EQ(Routine().calls, 1);
    const double before = Residuals(*b)[0];
    EXPECT_EQ(Routine().calls, 1);
    // The output changed, not an input: still no call, the residual follows the output.
    call.y->SetCurrentValue(call.y->Real() + 1.0);
    EXPECT_DOUBLE_EQ(Residuals(*b)[0], before + 1.0);
    EXPECT_EQ(Routine().calls, 1);

    struct Step {
        double x;
        int callsAfter;
    };
    // 2.0 -> 2.0 + 1e-12 calls; -> 0.0 calls; -> -0.0 equals 0.0 and does not; NaN calls every time.
    for (Step s : {Step{2.0 + 1e-12, 2}, Step{0.0, 3}, Step{-0.0, 3}, Step{std::nan(""), 4}, Step{std::nan(""), 5}}) {
        call.x->SetCurrentValue(s.x);
        Residuals(*b);
        EXPECT_EQ(Routine().calls, s.callsAfter) << s.x;
    }
    // A string input change triggers a call too.
    EQL_Value text("abd", eqx::kUserSource);
    call.s.Assign(&text);
    Residuals(*b);
    EXPECT_EQ(Routine().lastText, "abd");
}

TEST_F(Evaluation, ForcedCallsAndBindingsWithoutInputs) {
    {
        MixCall call;
        TMix* b = call.Bind(new TMix(false, 0));
        EQL_ProcedureType::SetAlwaysCall(true);
        Residuals(*b);
        Residuals(*b);
        EXPECT_EQ(Routine().calls, 2);
        EQL_ProcedureType::SetAlwaysCall(false);
    }
    {
        // A declaration's own AlwaysCall is honoured.
        Routine() = Knobs{};
        MixCall call;
        TMixAlways* b = call.Bind(new TMixAlways(false, 0));
        Residuals(*b);
        Residuals(*b);
        EXPECT_EQ(Routine().calls, 2);
    }
    {
        Routine() = Knobs{};
        EQL_ModelTypeEx model;
        auto out = Var(0.0);
        auto* b = new TNoInputs(false, 0);
        b->Argument(*out);
        b->LastArgument();
        b->Argument(*out);
        b->LastArgument();
        Residuals(*b);
        const std::vector<double> second = Residuals(*b);
        EXPECT_EQ(Routine().calls, 2);
        EXPECT_DOUBLE_EQ(second[0], -2.0);
        b->Release();
    }
}

TEST_F(Evaluation, FailedCallLeavesResidualsUnwrittenAndWritesNothingBack) {
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    Routine().fail = true;
    Routine().scribble = 100.0;
    int r = 0;
    std::vector<double> res = Residuals(*b, &r);
    EXPECT_EQ(r, eqx::kProcRoutineFailed);
    EXPECT_EQ(res, std::vector<double>(3, -123.0));
    EXPECT_DOUBLE_EQ(call.v1->Real(), 0.5);
    Routine().fail = false;
    Routine().nanOutput = true;
    res = Residuals(*b, &r);
    EXPECT_EQ(r, eqx::kProcBadOutputs);
    // The host judged the equation failed: the equation object says so.
    for (const auto& e : call.model.Record().emit)
        if (e.kind == eqx::EmitEvent::ProcEquation) {
            EXPECT_THROW(e.equation->Residual(), EQL_HostError);
        }
}

// An equation object asked for a residual it cannot have: without its binding, or for an output the
// binding does not have.
TEST_F(Evaluation, AProcedureEquationWithoutItsBindingOrItsOutputIsTheHostsError) {
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    const struct {
        EQL_ProcedureType* binding;
        int seq;
        const char* message;
    } cases[] = {
        {nullptr, 1, "procedure equation EQL_Eqn9[1] has no binding"},
        {b, 0, "procedure equation EQL_Eqn9[1] has no output 0"},
        {b, 4, "procedure equation EQL_Eqn9[1] has no output 4"},
    };
    for (const auto& c : cases) {
        EQL_ProcedureEquationType equation(c.binding, c.seq, 0, &call.model, "EQL_Eqn9", 0, 0, "[1]");
        try {
            equation.Residual();
            ADD_FAILURE() << c.message;
        } catch (const EQL_HostError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EQL_ProcedureEquationType last(b, 3, 0, &call.model, "EQL_Eqn9", 0, 0, "[2_2]");
    EXPECT_NO_THROW(last.Residual());
}

// A binding of one output whose call gives the code it was made with.
class CodeBinding : public EQL_ProcedureType {
public:
    explicit CodeBinding(int code) : code_(code) { nOutputValues = 1; }
    int Residuals(double*, int&) override { return code_; }
    const char* ProcedureName() const override { return "ZQ55IF_code"; }
    const char* DLLName() const override { return "CodeLib"; }

private:
    int code_;
};

TEST_F(Evaluation, AProcedureEquationWhoseCallFailsSaysHowByItsCode) {
    const struct {
        int code;
        const char* how;
    } cases[] = {
        {eqx::kProcNotAvailable, "is not available (no such library or entry, or one too old)"},
        {eqx::kProcRoutineFailed, "reported a failure"},
        {eqx::kProcBadOutputs, "returned an output or a derivative that is not a finite number"},
        {eqx::kProcNoMemory, "could not be called: out of memory for its arrays"},
        {-9, "failed"},
    };
    EQL_ModelTypeEx model;
    for (const auto& c : cases) {
        EQL_ProcedureEquationType equation(new CodeBinding(c.code), 1, 0, &model, "EQL_Eqn9", 0, 0, "[1]");
        try {
            equation.Residual();
            ADD_FAILURE() << c.code;
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("procedure equation EQL_Eqn9[1]: routine ZQ55IF_code of library CodeLib ") +
                                                 c.how + " (code " + std::to_string(c.code) + ")");
        }
    }
}

TEST_F(Evaluation, ChangedInputsAreWrittenBackOnlyWhereAllowed) {
    struct Case {
        bool postset;
        bool fixV1;
        double expectV1;
    };
    // The routine leaves x + 100 in v(1)'s slot.
    for (Case c : {Case{true, false, 102.0}, Case{false, false, 0.5}, Case{true, true, 0.5}}) {
        Routine() = Knobs{};
        Routine().scribble = 100.0;
        EQL_ProcedureType::SetPostsetInputs(c.postset);
        MixCall call;
        if (c.fixV1) Fix(*call.v1);
        TMix* b = call.Bind(new TMix(false, 0), true);
        Residuals(*b);
        EXPECT_DOUBLE_EQ(call.v1->Real(), c.expectV1);
        EXPECT_DOUBLE_EQ(call.v2->Real(), -3.0);
        EXPECT_DOUBLE_EQ(call.x->Real(), 2.0);
        EXPECT_EQ(call.cRef.Integer(), 3);
    }
}

TEST_F(Evaluation, WriteBackOfAnInputThatIsNotVariableNeverHappens) {
    // PLIMIT_ABS-like: a declaration marks v as not variable.
    class TFixedV : public EQL_ProcedureTemplate<TFixedV, 4, 2, 2, EQL_ProcedureType_F, 1> {
    public:
        TFixedV() { SetMode(false, 0); }
        static bool IsVariableInput(int k) { return k == 0; }
        static int Dimensions(int k) { return k == 1 || k == 5 ? 1 : 0; }
        static int Type(int k) { return k == 2 ? 2 : k == 3 ? 5 : 4; }
        const char* ProcedureName() const override { return "ZQ55IF_tmix"; }
        const char* DLLName() const override { return "TestLib"; }
    };
    Routine().scribble = 100.0;
    MixCall call;
    auto* b = call.Bind(new TFixedV());
    Residuals(*b);
    EXPECT_EQ(Routine().calls, 1);
    EXPECT_DOUBLE_EQ(call.v1->Real(), 0.5);
}

class RecordingController : public EQL_IncrementalUpdate {
public:
    bool AllowsChange(EQL_VarParam* element) override { return element != vetoed; }
    void NotifyValueChanged(EQL_VarParam* element, int flag) override {
        notified.push_back(element);
        flags.push_back(flag);
    }
    EQL_VarParam* vetoed = nullptr;
    std::vector<EQL_VarParam*> notified;
    std::vector<int> flags;
};

TEST_F(Evaluation, WriteBackTellsTheUpdateControllerAndKeepsProvenance) {
    RecordingController controller;
    EQL_ProcedureType::SetUpdateController(&controller);
    Routine().scribble = 100.0;
    MixCall call;
    // v1 still holds its type default: the write-back assigns it.
    call.v1 = std::make_unique<EQL_REALVARIABLE>(true);
    ASSERT_TRUE(call.v1->IsDefaultAssignment());
    TMix* b = call.Bind(new TMix(false, 0));
    Residuals(*b);
    EXPECT_DOUBLE_EQ(call.v1->Real(), 102.0);
    EXPECT_EQ(call.v1->Provenance().source, eqx::kProcedureValueSource);
    ASSERT_EQ(controller.notified.size(), 1u);
    EXPECT_EQ(controller.notified[0], call.v1.get());
    EXPECT_EQ(controller.flags[0], 0);
}

TEST_F(Evaluation, ComponentListBracketsEveryCallAlsoAFailedOne) {
    EQL_COMPONENTLISTNAME list;
    Routine().list = &list;
    MixCall call;
    auto* b = new TMixList(false, 0, &list);
    EXPECT_EQ(b->ComponentListName(), &list);
    call.Bind(b);
    Residuals(*b);
    EXPECT_EQ(Routine().openPropertiesCalls, 1);
    EXPECT_EQ(list.OpenPropertiesCalls(), 0);
    Routine().fail = true;
    call.x->SetCurrentValue(3.0);
    Routine().openPropertiesCalls = -1;
    int r = 0;
    Residuals(*b, &r);
    EXPECT_LT(r, 0);
    EXPECT_EQ(Routine().openPropertiesCalls, 1);
    EXPECT_EQ(list.OpenPropertiesCalls(), 0);
}

TEST_F(Evaluation, PresetOutputsHandsTheOutputValuesToTheRoutine) {
    // With presetting, a routine that fails after writing nothing leaves the outputs' own values.
    EQL_ProcedureType::SetPresetOutputs(true);
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    Routine().fail = true;
    Residuals(*b);
    const double* block = b->PackedBlock();
    EXPECT_DOUBLE_EQ(eqx::LoadReal(block + b->GetOffset(4)), call.y->Real());
    EXPECT_DOUBLE_EQ(eqx::LoadReal(block + b->GetOffset(5) + 1), call.z2->Real());
}

TEST_F(Evaluation, PrecallZeroesTheRoutineDerivativesAndIsSkippedWhenServed) {
    MixCall call;
    TMixD* b = call.Bind(new TMixD(false, 0));
    EXPECT_EQ(b->CallFn(EQL_ProcedureType::CallPrecall, true), 0);
    EXPECT_EQ(Routine().calls, 1);
    EXPECT_EQ(Routine().typeSeen.back(), 1);
    for (int i = 0; i < b->OutputElements() * b->InputValues(); ++i) EXPECT_EQ(b->RoutineDerivatives()[i], 0.0);
    EXPECT_EQ(b->CallFn(EQL_ProcedureType::CallPrecall, true), 0);
    EXPECT_EQ(Routine().calls, 1);
}

}  // namespace evaluation_test
}  // namespace pt
