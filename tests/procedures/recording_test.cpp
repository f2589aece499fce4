// Argument passes, sizing, layout, equation creation and counting.

#include "procedures/procedure_fixture.h"

#include "procedures/procedures.h"

#include <cstring>
#include <optional>

namespace pt {
namespace recording_test {

using Recording = ProcedureTest;

// A copy of the event: the log makes each event it is read for in its cursor.
std::optional<eqx::EmitEvent> Nth(const EQL_ModelType& model, eqx::EmitEvent::Kind kind, int n) {
    // The short circuit makes n count down on events of the wanted kind alone, so n = 0 picks the
    // first of them. With too few such events the result is empty, and the caller has to rule that
    // out before reading it.
    for (const auto& e : model.Record().emit)
        if (e.kind == kind && n-- == 0) return e;
    return std::nullopt;
}

int Count(const EQL_ModelType& model, eqx::EmitEvent::Kind kind) {
    int n = 0;
    for (const auto& e : model.Record().emit) n += e.kind == kind;
    return n;
}

// The numbers follow MixCall::Pass: six arguments but seven elements, because v and z have two
// each and c, given by value, has none.
TEST_F(Recording, SizingPassFixesLayoutOffsetsAndCounts) {
    MixCall call;
    TMix b(false, 0);
    call.Pass(b);
    // x 1 word, v 2, c 1, s 5, y 1, z 2.
    EXPECT_TRUE(b.IsSizing());
    EXPECT_EQ(b.PackedWords(), 12);
    // Each start is the sum of the sizes before it: y begins at 1 + 2 + 1 + 5 = 9 and z at 10, and
    // the 2 words of z end the block at 12.
    const int starts[] = {0, 1, 3, 4, 9, 10};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(b.GetOffset(k), starts[k]) << k;
        // GetOffset counts from 0, the entry behind GetOffsets from the language's base, here 1,
        // so z is 10 in one and 11 in the other.
        EXPECT_EQ(*b.GetOffsets(k), starts[k] + b.LanguageBaseIndex()) << k;
    }
    EXPECT_EQ(b.LanguageBaseIndex(), 1);
    // Dimension sizes are numbered over the whole call: 0 is that of v and 1 that of z, hence the
    // first output dimension is 1.
    EXPECT_EQ(b.FirstOutputDimension(), 1);
    EXPECT_EQ(b.DimensionSize(0), 2);
    EXPECT_EQ(b.DimensionSize(1), 2);
    EXPECT_EQ(b.InputElements(), 4);  // x, v1, v2, s
    EXPECT_EQ(b.InputValues(), 5);    // and c by value
    EXPECT_EQ(b.OutputElements(), 3);
    EXPECT_EQ(b.VariableInputs(), 3);  // s is a parameter
    EXPECT_FALSE(b.ByReference(2));
    EXPECT_EQ(b.GetIntegerArg(2), 3);

    // Between the passes no element is recorded, whatever the host allocator's block for them held
    // (here one just given back, of the size of the seven elements' pointers, filled with ones).
    void* used = MyAllocate(7 * sizeof(EQL_VarParam*));
    // All ones read as a non-null pointer, so a slot left uncleared in a reused block would fail
    // the nullptr checks below.
    std::memset(used, 0xFF, 7 * sizeof(EQL_VarParam*));
    MyFree(used);
    b.LastArgument();
    EXPECT_FALSE(b.IsSizing());
    EXPECT_EQ(b.OutputValues(), 3);
    // The element count starts again from 0 for the recording pass, while the number of output
    // values, 1 for y and 2 for z, stays known.
    EXPECT_EQ(b.InputElements(), 0);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(b.RecordedElement(k), nullptr) << k;
    call.Pass(b);
    b.LastArgument();
    // Elements are numbered without c: x, v1, v2 and s are 0 to 3, y is 4, and z1 and z2 are 5 and
    // 6.
    EXPECT_EQ(b.RecordedElement(0), call.x.get());
    EXPECT_EQ(b.RecordedElement(3), &call.s);
    EXPECT_EQ(b.RecordedElement(4), call.y.get());
    EXPECT_EQ(b.RecordedElement(6), call.z2.get());
    // The output elements as variables, by their number among the outputs.
    EXPECT_EQ(b.OutputVar(0), call.y.get());
    // Outputs start at element 4, so output 2 is element 6.
    EXPECT_EQ(b.OutputVar(2), call.z2.get());
    for (int k : {-1, 3}) EXPECT_EQ(b.OutputVar(k), nullptr) << k;
    // What the passes recorded of each argument, and an empty record for one the binding has not.
    ASSERT_EQ(b.RecordedArguments(), 6);
    const auto c = b.RecordedArgument(2);
    EXPECT_TRUE(c.input);
    EXPECT_FALSE(c.byReference);
    EXPECT_EQ(c.typeCode, 2);
    EXPECT_EQ(c.value.Integer(), 3);
    const auto z = b.RecordedArgument(5);
    EXPECT_FALSE(z.input);
    EXPECT_TRUE(z.byReference);
    EXPECT_EQ(z.elements, 2);
    // Numbers just outside the range 0 to 5 give a default record instead of an error.
    for (int k : {-1, 6}) {
        const auto none = b.RecordedArgument(k);
        EXPECT_TRUE(none.input) << k;
        EXPECT_TRUE(none.byReference) << k;
        EXPECT_EQ(none.elements, 0) << k;
        EXPECT_EQ(none.typeCode, 0) << k;
    }
}

TEST_F(Recording, RecordingPassKeepsTheSizesOfTheSizingPass) {
    MixCall call;
    TMix b(false, 0);
    call.Pass(b);
    b.LastArgument();
    // Same calls, another size given: ignored.
    b.Argument(*call.x);
    b.Argument();
    // Were 7 taken, v would grow by 5 words and the block to 17. The two elements that follow fill
    // v as the first pass sized it.
    b.SetDimensionSize(7);
    b.Element(*call.v1);
    b.Element(*call.v2);
    EXPECT_EQ(b.DimensionSize(0), 2);
    EXPECT_EQ(b.PackedWords(), 12);
}

TEST_F(Recording, EquationsAreNamedIndexedAndCarryTheirTerms) {
    MixCall call;
    // A start other than 0 shows that equations are numbered on from the caller's index and not
    // from their place in the call.
    call.eqnIndex = 11;
    call.Bind(new TMix(false, 0));
    const EQL_ModelType& m = call.model;
    ASSERT_EQ(Count(m, eqx::EmitEvent::ProcEquation), 3);
    // A scalar output carries its argument number alone; an array element adds its place after an
    // underscore. Both count from 1.
    const char* names[] = {"EQL_Eqn5[1]", "EQL_Eqn5[2_1]", "EQL_Eqn5[2_2]"};
    EQL_VarParam* outputs[] = {call.y.get(), call.z1.get(), call.z2.get()};
    for (int i = 0; i < 3; ++i) {
        const auto e = Nth(m, eqx::EmitEvent::ProcEquation, i);
        EXPECT_EQ(e->name, names[i]);
        EXPECT_EQ(e->index, 11 + i);
        EXPECT_EQ(e->group, 7);
        auto* eq = dynamic_cast<EQL_ProcedureEquationType*>(e->equation);
        ASSERT_NE(eq, nullptr);
        EXPECT_EQ(eq->Seq(), i + 1);
        EXPECT_EQ(eq->CallSiteId(), 4242);
        EXPECT_STREQ(eq->CallName(), "EQL_Eqn5");
        EXPECT_EQ(eq->EquationIndex(), 11 + i);
        EXPECT_EQ(eq->CallFlag(), 0);
        const auto p = Nth(m, eqx::EmitEvent::ProcExpression, i);
        EXPECT_EQ(p->output, i);
        EXPECT_EQ(p->index, 11 + i);
        // Terms: the output element first, then every solver-variable input element in order.
        std::vector<EQL_VarParam*> terms;
        for (const auto& t : m.Record().emit)
            if (t.kind == eqx::EmitEvent::Term && t.index == 11 + i) terms.push_back(t.token.var);
        // s is a parameter and c a plain value, so neither appears among the terms.
        std::vector<EQL_VarParam*> expected = {outputs[i], call.x.get(), call.v1.get(), call.v2.get()};
        EXPECT_EQ(terms, expected);
    }
    // The index comes back moved past the three equations, 11 + 3, ready for the next call.
    EXPECT_EQ(call.eqnIndex, 14);
    const auto pc = Nth(m, eqx::EmitEvent::ProcCall, 0);
    ASSERT_TRUE(pc.has_value());
    EXPECT_EQ(pc->group, 7);
    EXPECT_NE(pc->procedure, nullptr);
}

TEST_F(Recording, CountingBindingAgreesWithTheRecordedTerms) {
    struct Case {
        bool fixX, cByRef;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        MixCall call;
        if (c.fixX) Fix(*call.x);
        int eqnCount = 5;
        int nonzeros;
        {
            // One pass is enough to count. The scope ends this binding before the equation binding
            // is made, so the two share nothing but the elements and the model.
            TMix counting(true, 0);
            call.Pass(counting, c.cByRef);
            nonzeros = counting.NZAndEqnContribution(&call.model, 9, eqnCount);
        }
        EXPECT_EQ(eqnCount, 8);
        // Each of the 3 equations has its output and its variable inputs: 3 * (3 + 1) = 12, or 3 *
        // (2 + 1) = 9 with x fixed. c by reference is a parameter and adds nothing.
        EXPECT_EQ(nonzeros, 3 * ((c.fixX ? 2 : 3) + 1));
        // The group limits, then the note of the equations the call stands for.
        const auto& count = call.model.Record().count;
        // The size is asserted first, since size() - 2 would wrap around on a shorter log.
        ASSERT_GE(count.size(), 2u);
        EXPECT_EQ(count[count.size() - 2].kind, eqx::CountEvent::GroupLimits);
        EXPECT_EQ(count[count.size() - 2].value, 9);
        EXPECT_EQ(count.back().kind, eqx::CountEvent::Contribution);
        EXPECT_EQ(count.back().value, 3);
        call.Bind(new TMix(false, 0), c.cByRef);
        // What the counting binding predicted must be what the equation binding writes, so a
        // change to how terms are chosen has to show in both.
        EXPECT_EQ(call.model.Record().patternEntries, nonzeros);
    }
}

TEST_F(Recording, MatrixOutputElementsAreNumberedStraightThrough) {
    // EQLProc_PZOLBIN: output 2 is a matrix; output 3 keeps its number when output 2 is empty.
    for (int rowsOf2 : {2, 0}) {
        EQL_ModelTypeEx model;
        std::vector<std::unique_ptr<EQL_REALVARIABLE>> vars;
        // The variables live behind unique_ptr, so references handed out earlier stay good when
        // the vector grows.
        auto v = [&]() -> EQL_REALVARIABLE& {
            vars.push_back(Var(1.0));
            return *vars.back();
        };
        EQL_STRINGPARAMETER text(true);
        EQL_INTEGERPARAMETER flag(true);
        // v() makes a new variable on each call, so the recording pass sees other elements than
        // the sizing pass. That works because the passes have to agree in their calls and sizes,
        // not in the elements themselves.
        auto pass = [&](EQLProc_PZOLBIN& b) {
            b.Argument(text);
            b.Argument(flag);
            for (int i = 0; i < 3; ++i) b.Argument(v());
            b.Argument();
            b.SetDimensionSize(1);
            b.Element(v());
            for (int i = 0; i < 3; ++i) b.Argument(v());
            b.Argument(text);
            b.Argument();
            b.SetDimensionSize(1);
            b.Element(v());
            b.Argument();
            // The element count is the product of the sizes: 2 * 3 = 6, or 0 * 3 = 0, when no
            // Element call follows.
            b.SetDimensionSize(rowsOf2);
            b.SetDimensionSize(3);
            for (int i = 0; i < rowsOf2 * 3; ++i) b.Element(v());
            for (int o = 0; o < 2; ++o) {
                b.Argument();
                b.SetDimensionSize(1);
                b.Element(v());
            }
        };
        auto* b = new EQLProc_PZOLBIN(false, 0, nullptr);
        pass(*b);
        b->LastArgument();
        pass(*b);
        b->LastArgument();
        model.BeginEmission(200);
        int* rows = model.PatternRows();
        int* cols = model.PatternCols();
        int index = 0;
        b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &model, "Z", 0);
        b->Release();
        std::vector<std::string> names;
        for (const auto& e : model.Record().emit)
            if (e.kind == eqx::EmitEvent::ProcEquation) names.push_back(e.name);
        // Output 1 is a vector of one, and its name still has the element part. The matrix runs
        // from Z[2_1] to Z[2_6] without separate row and column numbers; with no rows the names go
        // from Z[1_1] straight to Z[3_1].
        std::vector<std::string> expected = {"Z[1_1]"};
        for (int j = 1; j <= rowsOf2 * 3; ++j) expected.push_back("Z[2_" + std::to_string(j) + "]");
        expected.push_back("Z[3_1]");
        expected.push_back("Z[4_1]");
        EXPECT_EQ(names, expected);
    }
}

TEST_F(Recording, CallWithoutOutputElementsRegistersANullCall) {
    EQL_COMPONENTLISTNAME list;
    EQL_REALPARAMETER t(true), p(true);
    EQL_ModelTypeEx model;
    auto* b = new EQLProc_PENTH_MOLAR(false, 0, &list);
    for (int pass = 0; pass < 2; ++pass) {
        b->Argument(t);
        b->Argument(p);
        b->Argument(0);
        b->Argument();
        // A size of 0 makes the argument complete without an Element call, so LastArgument accepts
        // it.
        b->SetDimensionSize(0);
        b->LastArgument();
    }
    model.BeginEmission(4);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 3;
    b->CreateEquationsAndSetGroup(2, 1, rows, cols, index, &model, "EQL_Eqn18", 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Count(model, eqx::EmitEvent::ProcEquation), 0);
    const auto pc = Nth(model, eqx::EmitEvent::ProcCall, 0);
    ASSERT_TRUE(pc.has_value());
    // The call event is logged all the same, with null in place of the binding.
    EXPECT_EQ(pc->procedure, nullptr);
    // The count drops to 0 here: the test held the last reference, as a null call keeps none.
    EXPECT_EQ(b->Release(), 0u);
}

TEST_F(Recording, CLayoutPutsItemTablesInFrontOfStringArrays) {
    EQL_STRINGPARAMETER a(true), bb(true), cc(true);
    std::vector<std::unique_ptr<EQL_REALVARIABLE>> out;
    for (int i = 0; i < 4; ++i) out.push_back(Var(0.0));
    auto pass = [&](TCStrings& b) {
        b.Argument();
        b.SetDimensionSize(3);
        b.Element(a);
        b.Element(bb);
        b.Element(cc);
        b.Argument();
        b.SetDimensionSize(2);
        b.SetDimensionSize(2);
        for (auto& v : out) b.Element(*v);
    };
    TCStrings b(false, 0);
    pass(b);
    EXPECT_EQ(b.LanguageBaseIndex(), 0);
    // Table of 3 four-byte entries: 2 words; 3 items of 40 bytes: 15 words; then 4 reals.
    EXPECT_EQ(b.GetOffset(1), 17);
    // The 17 words up to the output plus 2 * 2 reals. The table's 12 bytes are rounded up to 16 so
    // that what follows starts on a word.
    EXPECT_EQ(b.PackedWords(), 21);
    b.LastArgument();
    pass(b);
    b.LastArgument();
    b.InitializeCStrings();
    const auto* block = reinterpret_cast<const unsigned char*>(b.PackedBlock());
    // Entries are byte offsets from the start of the block, counted past the 16-byte table: 16, 56
    // and 96.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(eqx::LoadInteger(block + 4 * j), 16 + 40 * j);
}

// Each case has its own binding, as an exception can leave the argument pass cut off in the
// middle.
TEST_F(Recording, ContractViolationsAreHostErrors) {
    MixCall call;
    {
        TMix b(false, 0);
        call.Pass(b);
        EXPECT_THROW(b.Argument(1.0), EQL_HostError);  // one argument too many
    }
    {
        TMix b(false, 0);
        b.Argument(*call.x);
        b.Argument();
        b.SetDimensionSize(2);
        b.Element(*call.v1);
        // The shortfall is found when the next argument begins, because until then another Element
        // could still come.
        EXPECT_THROW(b.Argument(3), EQL_HostError);  // v has one element of two
    }
    {
        TMix b(false, 0);
        b.Argument(*call.x);
        EXPECT_THROW(b.LastArgument(), EQL_HostError);  // five arguments missing
    }
    {
        TMix b(false, 0);
        b.Argument(*call.x);
        b.Argument();
        b.SetDimensionSize(2);
        b.Element(*call.v1);
        b.Element(*call.v2);
        b.Argument(3);
        b.Argument(call.s);
        // TMix takes 4 inputs, so the fifth argument is y; a result needs an element to go to,
        // which a plain value does not give.
        EXPECT_THROW(b.Argument(1.0), EQL_HostError);  // an output by value
    }
    {
        TMix b(false, 0);
        call.Pass(b);
        b.LastArgument();
        int n = 0;
        double values[3];
        // After the sizing pass alone no elements are recorded, so there is nothing to take values
        // from.
        EXPECT_THROW(b.Residuals(values, n), EQL_HostError);  // the recording pass is missing
        // The refused Residuals call leaves the binding ready for its second pass, which goes
        // through on the same object.
        call.Pass(b);
        b.LastArgument();
        EXPECT_THROW(b.Argument(*call.x), EQL_HostError);  // a third pass
    }
}

}  // namespace recording_test
}  // namespace pt
