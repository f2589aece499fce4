// The pre-call of the momentum-term and performance-curve bindings: a call of the routine with call
// type 1, made whether or not an input changed, once until another call intervenes; the other
// bindings keep the host's pre-call, which calls nothing.

#include <algorithm>

#include "procedures/binding_harness.h"
#include "procedures/procedures.h"

namespace pt {
namespace precall_test {

using BindingPrecall = BindingTest;

ArgList Momentum() {
    ArgList a;
    for (int k = 0; k < 15; ++k) a.Real(1.0 + k);
    a.Text("Slack").Text("Moody").Real(0.0).Real(0.0);
    return a;
}

TEST_F(BindingPrecall, TheMomentumTermsPrecallCallsTheRoutineEvenWithUnchangedInputs) {
    const ArgList args = Momentum();
    auto* b = new EQLProc_PPIPMOM(false, 0);
    SpyOn(*b);
    Bound<EQLProc_PPIPMOM> bound(b, args, 25, "EQL_Eqn122", 236810416);
    bound.Residuals();
    EXPECT_EQ(b->Precall(true), 0);
    EXPECT_EQ(Spy().types, (std::vector<int>{0, 1}));
    // While the last call is the pre-call, another pre-call calls nothing.
    EXPECT_EQ(b->Precall(true), 0);
    EXPECT_EQ(Spy().calls, 2);
    // A pre-call's outputs serve no value request: the next residuals call again.
    bound.Residuals();
    EXPECT_EQ(Spy().types, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(b->Precall(false), 0);
    EXPECT_EQ(Spy().calls, 4);
}

TEST_F(BindingPrecall, APrecallWritesNothingBackAndReportsAFailure) {
    const ArgList args = Momentum();
    auto* b = new EQLProc_PPIPMOM(false, 0);
    SpyOn(*b);
    Bound<EQLProc_PPIPMOM> bound(b, args);
    Spy().scribble = 0.5;
    EXPECT_EQ(b->Precall(true), 0);
    EXPECT_DOUBLE_EQ(args.At(0).Real(), 1.0);
    Spy().fail = true;
    args.SetReal(0, 2.0);
    bound.Residuals();  // the last call is no longer a pre-call
    EXPECT_EQ(b->Precall(true), eqx::kProcRoutineFailed);
}

TEST_F(BindingPrecall, OtherBindingsKeepTheHostsPrecall) {
    ArgList args;
    for (int k = 0; k < 13; ++k) args.Real(1.0 + k);
    args.Text("Slack").Text("Moody").Real(0.0).Real(0.0).Real(0.0);
    auto* b = new EQLProc_PPIPINT(false, 0);
    SpyOn(*b);
    Bound<EQLProc_PPIPINT> bound(b, args, 4, "EQL_Eqn8", 235646232);
    EXPECT_EQ(b->Precall(true), 0);
    EXPECT_EQ(Spy().calls, 0);
}

TEST_F(BindingPrecall, APrecallBeforeBothPassesIsAHostError) {
    const ArgList args = Momentum();
    EQLProc_PPIPMOM b(false, 0);
    EXPECT_THROW(b.Precall(true), EQL_HostError);
    args.Pass(b);
    b.LastArgument();
    EXPECT_THROW(b.Precall(true), EQL_HostError);
}

// A pump curve call with tables of one curve of two points.
ArgList PumpCurve() {
    ArgList a;
    a.Text("Tabular data").Int(1).Int(2).Ints({1}, {2}).Real(1500.0).Reals({1}, {1500.0});
    a.Reals({1, 2}, {100.0, 60.0}).Reals({1, 2}, {0.0, 10.0}).Reals({1, 4}, {0.0, 0.0, 0.0, 0.0}, true);
    a.Real(5.0).Text("Linear").Real(0.0);
    return a;
}

TEST_F(BindingPrecall, ACurvePrecallClearsTheRoutinesDerivativesButKeepsTheStoredOnes) {
    const ArgList args = PumpCurve();
    auto* b = new EQLProc_PPUMPCURVE(false, 500);
    SpyOn(*b);
    Bound<EQLProc_PPUMPCURVE> bound(b, args, 3, "EQL_Eqn13", 147378000);
    const int entries = b->InputValues() * b->OutputElements();
    bound.Residuals();
    const std::vector<double> stored(b->StoredJacobian(), b->StoredJacobian() + entries);
    EXPECT_EQ(stored[3], -SpyState::Derivative(0, 3));
    EXPECT_EQ(b->Precall(true), 0);
    EXPECT_EQ(Spy().types, (std::vector<int>{4, 1}));
    EXPECT_TRUE(std::all_of(b->RoutineDerivatives(), b->RoutineDerivatives() + entries, [](double d) { return d == 0.0; }));
    EXPECT_EQ(std::vector<double>(b->StoredJacobian(), b->StoredJacobian() + entries), stored);
    // The next Jacobian asks for the derivatives again.
    bound.Jacobian();
    EXPECT_EQ(Spy().types, (std::vector<int>{4, 1, 4}));
    EXPECT_EQ(b->RoutineDerivatives()[3], SpyState::Derivative(0, 3));
}

}  // namespace precall_test
}  // namespace pt
