// Failure paths: failed and early-failed calls, missing memory and routines, routines that scribble
// on what they are handed, status changes after recording, variables without room, and how a
// perturbed variable is set and put back.

#include <cmath>
#include <functional>
#include <string>

#include "procedures/procedure_fixture.h"

namespace pt {
namespace faults_test {

using Faults = ProcedureTest;

// The buffer is sized from the binding's own output count, and values[0] needs at least one
// output. When the request fails, the value returned may be just the -123.0 filler, so a test that
// provokes a failure reads the status through result instead.
double Residual0(EQL_ProcedureType& b, int* result = nullptr) {
    std::vector<double> values(static_cast<size_t>(b.OutputValues()), -123.0);
    int n = 0;
    const int r = b.Residuals(values.data(), n);
    if (result) *result = r;
    return values[0];
}

// The binding is given no buffer size, so room must cover what it writes: 12 for a TMix with three
// outputs and four columns (the output, x, v1, v2). Entries it leaves alone keep -777.0, which
// lets a test tell an unwritten entry from a computed zero.
std::vector<double> Jacobian(EQL_ProcedureType& b, size_t room, int& n, int* result = nullptr) {
    std::vector<double> values(room, -777.0);
    n = 0;
    const int r = b.Jacobian(values.data(), n);
    if (result) *result = r;
    return values;
}

// Each misuse of the argument passes is refused by a message that names it, whatever comes after.
TEST_F(Faults, EachMisuseOfTheArgumentPassesIsRefusedByName) {
    struct Case {
        const char* label;
        std::function<void(TMix&, MixCall&)> misuse;
        const char* message;  // what the refusal holds
    };
    // Leaves the binding with two complete arguments, so a case can go on with the third or stop
    // short. The cases that use it capture it by reference, which holds because it outlives the
    // table.
    const auto head = [](TMix& b, MixCall& call) {  // x, then v of two elements
        b.Argument(*call.x);
        b.Argument();
        b.SetDimensionSize(2);
        b.Element(*call.v1);
        b.Element(*call.v2);
    };
    const Case cases[] = {
        {"an element before any argument", [](TMix& b, MixCall& call) { b.Element(*call.v1); },
         ": an element given outside a by-reference argument"},
        {"an element of a by-value argument",
         [&](TMix& b, MixCall& call) {
             head(b, call);
             // The by-value argument closes the array before it, so the element that follows has
             // no by-reference argument to belong to.
             b.Argument(3);
             b.Element(*call.v1);
         },
         ": an element given outside a by-reference argument"},
        {"an element before its array's sizes",
         [](TMix& b, MixCall& call) {
             b.Argument(*call.x);
             b.Argument();
             b.Element(*call.v1);
         },
         ": an element given before the dimension sizes of its argument"},
        {"a size for a scalar",
         [](TMix& b, MixCall& call) {
             b.Argument(*call.x);
             b.SetDimensionSize(2);
         },
         ": a dimension size given to argument 1, which takes none"},
        {"a negative size",
         [](TMix& b, MixCall& call) {
             b.Argument(*call.x);
             b.Argument();
             b.SetDimensionSize(-1);
         },
         ": negative dimension size -1"},
        {"an array without its sizes",
         [](TMix& b, MixCall& call) {
             b.Argument(*call.x);
             b.Argument();
             b.Argument(3);
         },
         ": argument 2 lacks dimension sizes"},
        {"an array short of an element",
         [](TMix& b, MixCall& call) {
             b.Argument(*call.x);
             b.Argument();
             b.SetDimensionSize(2);
             b.Element(*call.v1);
             // An array's shortfall can't be known while more elements may still come; starting
             // the next argument is what settles the count at 1 of 2.
             b.Argument(3);
         },
         ": argument 2 takes 2 elements, 1 were given"},
        {"an argument too many",
         [](TMix& b, MixCall& call) {
             // Pass gives the six arguments without closing the pass, so the next one is a seventh
             // of the same pass, not the first of another.
             call.Pass(b);
             b.Argument(*call.x);
         },
         " takes 6 arguments"},
        {"an argument too few",
         [&](TMix& b, MixCall& call) {
             head(b, call);
             b.LastArgument();
         },
         " takes 6 arguments, 2 were given"},
        {"a third pass",
         [](TMix& b, MixCall& call) {
             for (int pass = 0; pass < 2; ++pass) {
                 call.Pass(b);
                 b.LastArgument();
             }
             b.Argument(*call.x);
         },
         ": a binding takes exactly two argument passes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MixCall call;
        // A refused binding is left in the middle of a pass, so each case starts with a new one.
        // It is released after the catch, which covers both the refusal and a misuse that was
        // taken.
        auto* b = new TMix(false, 0);
        try {
            c.misuse(*b, call);
            ADD_FAILURE() << "taken";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            // With a start position of 0, rfind can match just at the beginning, so this is a test
            // for the prefix.
            EXPECT_EQ(what.rfind("procedure ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
        b->Release();
    }
}

TEST_F(Faults, AFailedColumnIsDifferencedAgainNotReused) {
    MixCall call;
    // x is 2.0 and its step is 1e-6 of its value, 2e-6, so the call at the point succeeds and the
    // one with x perturbed fails.
    Routine().failAtX = 2.0 + 2e-6;
    TMix* b = call.Bind(new TMix(false, 0));
    int n = 0, r = 0;
    Jacobian(*b, 12, n, &r);
    EXPECT_LT(r, 0);
    EXPECT_TRUE(b->DerivativesStale());
    // Same point, the routine works now: the columns are computed again, all of them right.
    Routine().failAtX = std::nan("");
    const int before = Routine().calls;
    const std::vector<double> jac = Jacobian(*b, 12, n, &r);
    EXPECT_EQ(r, 0);
    // One call each for x, v1 and v2; the outputs at the point are still good and are not computed
    // again.
    EXPECT_EQ(Routine().calls, before + 3);
    EXPECT_NEAR(jac[1], -4.0, 1e-5);
    // Row 1, column 1 in rows of four: the second output's derivative by x, which is -v1 = -0.5.
    EXPECT_NEAR(jac[5], -0.5, 1e-5);
    EXPECT_FALSE(b->DerivativesStale());
}

TEST_F(Faults, AFreshDerivativeStoreHoldsZeros) {
    MixCall call;
    Routine().fail = true;
    TMix* b = call.Bind(new TMix(false, 0));
    int n = 0, r = 0;
    const std::vector<double> jac = Jacobian(*b, 12, n, &r);
    EXPECT_EQ(r, eqx::kProcRoutineFailed);
    EXPECT_EQ(n, 12);
    // The 1 that opens each row is the residual's derivative by its own output. The zeros come
    // from the store, since the routine failed before any column was computed; neither filler nor
    // stray memory may show.
    const std::vector<double> want = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(jac, want);
}

TEST_F(Faults, AfterAnEarlyFailureTheNextRequestCallsAgain) {
    enum Failure { Unavailable, TooOld, RoutineFlag };
    for (Failure f : {Unavailable, TooOld, RoutineFlag}) {
        Routine() = Knobs{};
        MixCall call;
        TMix* b = call.Bind(new TMix(false, 0));
        Residual0(*b);
        ASSERT_EQ(Routine().calls, 1);
        // Moving x makes the stored outputs outdated, so the next request has to reach for the
        // routine and meet the failure.
        call.x->SetCurrentValue(4.0);
        if (f == Unavailable) eqx::UnregisterProcedure("TestLib", "ZQ55IF_tmix");
        if (f == TooOld) eqx::SetProcedureLibraryCompatibility("TestLib", 0);
        if (f == RoutineFlag) Routine().fail = true;
        int r = 0;
        Residual0(*b, &r);
        EXPECT_EQ(r, f == RoutineFlag ? eqx::kProcRoutineFailed : eqx::kProcNotAvailable);
        SetUp();  // the routine is back and works
        const double res = Residual0(*b, &r);
        EXPECT_EQ(r, 0);
        // The count restarted with SetUp. Had the failed request marked its results as current for
        // x = 4, no call would be made and the count would stay at 0.
        EXPECT_EQ(Routine().calls, 1) << "the request after the failure called the routine";
        EXPECT_DOUBLE_EQ(res, call.y->Real() - call.Y());
    }
}

TEST_F(Faults, MissingMemoryAndMissingRoutinesAreClearFailures) {
    MixCall call;
    eqx::FailNextAllocations(1);
    // The new expression yields null when the class's allocation fails, and the constructor is
    // then not run.
    EXPECT_EQ(new TMix(false, 0), nullptr);

    {
        // The host's argument arrays.
        auto* b = new TMix(false, 0);
        call.Pass(*b);
        // Armed after the pass, so that the allocation that fails is one made by LastArgument.
        eqx::FailNextAllocations(1);
        EXPECT_THROW(b->LastArgument(), EQL_HostError);
        b->Release();
    }
    {
        // An equation object.
        auto* b = new TMix(false, 0);
        for (int pass = 0; pass < 2; ++pass) {
            call.Pass(*b);
            b->LastArgument();
        }
        call.model.BeginEmission(64);
        int* rows = call.model.PatternRows();
        int* cols = call.model.PatternCols();
        int index = 0;
        eqx::FailNextAllocations(1);
        EXPECT_THROW(b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &call.model, "E", 0), EQL_HostError);
        // A count of zero shows that the failed creation left no reference to the binding behind.
        EXPECT_EQ(b->Release(), 0u);
    }
    {
        // The derivative store.
        MixCall other;
        TMix* b = other.Bind(new TMix(false, 0));
        eqx::FailNextAllocations(1);
        int n = 0, r = 0;
        Jacobian(*b, 12, n, &r);
        EXPECT_EQ(r, eqx::kProcNoMemory);
        EXPECT_EQ(n, 12);
    }
    {
        // A routine no library holds.
        EQL_ModelTypeEx model;
        auto in = Var(1.0), out = Var(2.0);
        auto* b = new TMissing(false, 0);
        for (int pass = 0; pass < 2; ++pass) {
            b->Argument(*in);
            b->Argument(*out);
            b->LastArgument();
        }
        model.BeginEmission(4);
        int* rows = model.PatternRows();
        int* cols = model.PatternCols();
        int index = 0;
        b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &model, "E", 0);
        // This gives up the test's own reference, yet b is used below: the equations recorded in
        // the model have to keep it alive.
        b->Release();
        int r = 0;
        Residual0(*b, &r);
        EXPECT_EQ(r, eqx::kProcNotAvailable);
        for (const auto& e : model.Record().emit)
            if (e.kind == eqx::EmitEvent::ProcEquation) {
                // The same failure that Residuals reports as a status reaches the caller of a
                // single equation as an exception.
                EXPECT_THROW(e.equation->Residual(), EQL_HostError);
            }
    }
    int level = 0;
    // TestLib does hold this routine, but a library name with a path in it must not lead there.
    EXPECT_EQ(eqx::FindProcedure("../TestLib", "ZQ55IF_tmix", &level), nullptr);
    EXPECT_EQ(eqx::FindProcedure("NoSuchLibrary", "ZQ55IF_tmix", &level), nullptr);
}

TEST_F(Faults, ARoutineCannotChangeTheLayoutOrTheCounts) {
    MixCall call;
    Routine().corrupt = true;
    TMix* b = call.Bind(new TMix(false, 0));
    Residual0(*b);
    EXPECT_EQ(b->OutputElements(), 3);
    EXPECT_EQ(b->InputValues(), 5);
    EXPECT_EQ(b->GetOffset(0), 0);
    EXPECT_EQ(b->GetOffset(4), 9);
    EXPECT_EQ(b->DimensionSize(0), 2);
    // A second call at a new point shows that the damage done by the first did not carry over into
    // its arguments.
    call.x->SetCurrentValue(3.0);
    EXPECT_DOUBLE_EQ(Residual0(*b), call.y->Real() - call.Y());
}

TEST_F(Faults, SolverVariablesAreThoseOfTheRecording) {
    // Frozen as recorded: a status change afterwards changes neither the terms nor the row width.
    for (bool fixLater : {true, false}) {
        Routine() = Knobs{};
        MixCall call;
        if (!fixLater) Fix(*call.v2);
        TMix* b = call.Bind(new TMix(false, 0));
        // The columns are the output, x, v1 and v2; v2 drops out if it was fixed before the
        // recording, giving 3 * 3 = 9 entries instead of 12.
        const int width = fixLater ? 4 : 3;
        EXPECT_EQ(call.model.Record().patternEntries, 3 * width);
        if (fixLater)
            Fix(*call.v2);
        else
            Free(*call.v2);
        int n = 0;
        // Room for 16 exceeds both widths, so a write past the reported count would destroy
        // filler.
        const std::vector<double> jac = Jacobian(*b, 16, n);
        EXPECT_EQ(n, 3 * width);
        for (size_t i = static_cast<size_t>(3 * width); i < jac.size(); ++i) EXPECT_EQ(jac[i], -777.0);
    }
    // A change between the two passes: the recording decides.
    MixCall call;
    auto* b = new TMix(false, 0);
    call.Pass(*b);
    b->LastArgument();
    EXPECT_EQ(b->VariableInputs(), 3);
    Fix(*call.v1);
    call.Pass(*b);
    b->LastArgument();
    // The second pass counts afresh: v1 is now fixed, which leaves x and v2.
    EXPECT_EQ(b->VariableInputs(), 2);
    b->Release();
}

TEST_F(Faults, AVariableWithoutRoomGetsAZeroColumn) {
    MixCall call;
    // Both bounds equal x's value, so no step is possible in either direction and a difference
    // quotient would divide by zero.
    Bounds(*call.x, 2.0, 2.0);
    TMix* b = call.Bind(new TMix(false, 0));
    int n = 0, r = -1;
    const std::vector<double> jac = Jacobian(*b, 12, n, &r);
    EXPECT_EQ(r, 0);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(jac[static_cast<size_t>(row * 4 + 1)], 0.0);
    for (double v : jac) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(Routine().calls, 3);  // the point, v1 and v2
    EXPECT_NEAR(jac[2], -1.0, 1e-5);
}

// Counts assignments and passes them on to the base class, so the variable behaves as usual.
class CountingVariable : public EQL_REALVARIABLE {
public:
    EQL_AssignStatus Assign(EQL_Value* value) override {
        ++assigns;
        return EQL_REALVARIABLE::Assign(value);
    }
    int assigns = 0;
};

TEST_F(Faults, APerturbedVariableIsPutBackTheWayItWasSet) {
    for (bool assigned : {false, true}) {
        Routine() = Knobs{};
        MixCall call;
        auto x = std::make_unique<CountingVariable>();
        if (assigned) {
            EQL_Value user(2.0, eqx::kUserSource);
            x->Assign(&user);
        }
        ASSERT_EQ(x->IsDefaultAssignment(), !assigned);
        const double value = x->Real();
        // Taken after the set-up's own Assign, so that one is not counted against the binding.
        const int before = x->assigns;
        CountingVariable* raw = x.get();
        // The variable must be in place before Bind, which hands it to the binding. The raw
        // pointer stays valid as long as call owns the object.
        call.x = std::move(x);
        TMix* b = call.Bind(new TMix(false, 0));
        int n = 0;
        Jacobian(*b, 12, n);
        EXPECT_EQ(raw->assigns - before, assigned ? 0 : 2);  // set and put back through Assign, or neither
        EXPECT_DOUBLE_EQ(raw->Real(), value);
        // The point and three columns: x was differenced in both rounds, so a count of 0
        // assignments does not mean that its column was skipped.
        EXPECT_EQ(Routine().xSeen.size(), 4u);
    }
}

TEST_F(Faults, PerturbedCallsWriteNothingBack) {
    MixCall call;
    Routine().scribble = 100.0;  // the routine leaves x + 100 in v(1)'s slot
    Fix(*call.v2);               // v(1) is the last column: what x's column wrote would stay
    TMix* b = call.Bind(new TMix(false, 0));
    int n = 0;
    // The call at the point leaves 2 + 100 = 102 in v(1)'s slot, the one with x perturbed
    // 102.000002; the comparison below is fine enough to tell them apart.
    Jacobian(*b, 12, n);
    // Written back once, by the call at the point; never with a perturbed x.
    EXPECT_DOUBLE_EQ(call.v1->Real(), 102.0);
    EXPECT_DOUBLE_EQ(call.x->Real(), 2.0);
    EXPECT_DOUBLE_EQ(call.v2->Real(), -3.0);
}

}  // namespace faults_test
}  // namespace pt
