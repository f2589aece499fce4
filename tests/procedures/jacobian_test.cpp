// Jacobian entries: numerical differencing within bounds, reuse of stored columns, and the routines
// that return their own derivatives.

#include <cmath>
#include <limits>

#include "procedures/procedure_fixture.h"

namespace pt {
namespace jacobian_test {

using JacobianTest = ProcedureTest;

constexpr double kSentinel = -777.0;
constexpr int kRowWidth = 4;  // the output, then x, v1, v2 (c goes by value, s is a parameter)

std::vector<double> Jacobian(EQL_ProcedureType& b, int* result = nullptr) {
    std::vector<double> values(static_cast<size_t>(b.OutputValues() * kRowWidth), kSentinel);
    int n = 0;
    const int r = b.Jacobian(values.data(), n);
    EXPECT_EQ(n, b.OutputValues() * kRowWidth);
    if (result) *result = r;
    return values;
}

// The residual derivatives of a TMix call: 1 for the output, minus the routine's derivative per input.
std::vector<double> Exact(const MixCall& c) {
    const double x = c.x->Real(), v1 = c.v1->Real(), v2 = c.v2->Real();
    return {1.0, -2 * x, -1.0, -1.0,  //
            1.0, -v1,    -x,   0.0,   //
            1.0, -v2,    0.0,  -x};
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, double tol) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

TEST_F(JacobianTest, DifferencesMatchTheExactDerivatives) {
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    int r = -1;
    ExpectNear(Jacobian(*b, &r), Exact(call), 1e-5);
    EXPECT_EQ(r, 0);
    // One call at the point, one per solver-variable input element.
    EXPECT_EQ(Routine().calls, 4);
    // The variables are back and the next requests reuse what was computed.
    EXPECT_DOUBLE_EQ(call.x->Real(), 2.0);
    EXPECT_DOUBLE_EQ(call.v1->Real(), 0.5);
    ExpectNear(Jacobian(*b), Exact(call), 1e-5);
    std::vector<double> res(3);
    int n = 0;
    b->Residuals(res.data(), n);
    EXPECT_DOUBLE_EQ(res[0], call.y->Real() - call.Y());
    EXPECT_EQ(Routine().calls, 4);
    EXPECT_FALSE(b->DerivativesStale());
    // A new point differentiates again.
    call.x->SetCurrentValue(-1.5);
    ExpectNear(Jacobian(*b), Exact(call), 1e-5);
    EXPECT_EQ(Routine().calls, 8);
}

TEST_F(JacobianTest, StepsFollowTheValueAndTheBounds) {
    struct Case {
        double x, lower, upper, step;
    };
    const Case cases[] = {
        {5.0, -1e35, 1e35, 5e-6},
        {0.5, -1e35, 1e35, 1e-6},
        {-3.0, -1e35, 1e35, 3e-6},
        {0.5, 0.4, 0.5000005, -1e-6},                // no room above: step down
        {1.0, 0.9999995, 1.0000002, -0.0000005},     // no room either way: to the farther bound
        {1.0, 0.9999998, 1.0000005, 0.0000005},
        {1.0, 1.0 - 0x1p-22, 1.0 + 0x1p-22, 0x1p-22},  // equal room: to the upper bound
    };
    for (const Case& c : cases) {
        Routine() = Knobs{};
        MixCall call;
        call.x->SetCurrentValue(c.x);
        Bounds(*call.x, c.lower, c.upper);
        TMix* b = call.Bind(new TMix(false, 0));
        const std::vector<double> jac = Jacobian(*b);
        ASSERT_GE(Routine().xSeen.size(), 2u);
        const double h = Routine().xSeen[1] - Routine().xSeen[0];
        EXPECT_NEAR(h, c.step, std::fabs(c.step) * 1e-6) << c.x << " in [" << c.lower << ", " << c.upper << "]";
        // The forward difference of x^2 is 2x + h.
        EXPECT_NEAR(jac[1], -(2 * c.x + h), 1e-6);
        EXPECT_DOUBLE_EQ(call.x->Real(), c.x);
    }
}

TEST_F(JacobianTest, HugeDifferencesAreBounded) {
    struct Case {
        double x, jump, upper, entry;
    };
    const double big = eqx::kDerivativeBound;
    const double most = std::numeric_limits<double>::max();
    // At 1e6, its upper bound, x steps down by exactly 1, and the largest difference of two outputs
    // is held at the bound; just above 1e6 the step is a little more than 1 and the quotient, beyond
    // the bound, is left as it is: only a step of at most 1 can make a quotient overflow.
    const double far = 1e6 * (1.0 + 2e-15);
    const Case cases[] = {{0.5, 1e303, 1e35, -big},
                          {0.5, 1e303, 0.5000005, big},
                          {0.5, 1e300, 1e35, -1e306},
                          {1e6, -most, 1e6, -big},
                          {far, -most, far, -most / (1e-6 * far)}};
    for (const Case& c : cases) {
        Routine() = Knobs{};
        MixCall call;
        call.x->SetCurrentValue(c.x);
        Bounds(*call.x, -1e35, c.upper);
        Routine().jumpBase = c.x;
        Routine().yJump = c.jump;
        TMix* b = call.Bind(new TMix(false, 0));
        const std::vector<double> jac = Jacobian(*b);
        EXPECT_EQ(std::fabs(jac[1]) > big, std::fabs(c.entry) > big) << c.x << " " << c.jump;
        EXPECT_NEAR(jac[1], c.entry, std::fabs(c.entry) * 1e-6) << c.x << " " << c.jump;
    }
}

class Veto : public EQL_IncrementalUpdate {
public:
    bool AllowsChange(EQL_VarParam* element) override { return element != vetoed; }
    void NotifyValueChanged(EQL_VarParam*, int) override {}
    EQL_VarParam* vetoed = nullptr;
};

TEST_F(JacobianTest, VetoedAndFailedColumns) {
    {
        MixCall call;
        Veto veto;
        veto.vetoed = call.v1.get();
        EQL_ProcedureType::SetUpdateController(&veto);
        TMix* b = call.Bind(new TMix(false, 0));
        std::vector<double> want = Exact(call);
        for (int row = 0; row < 3; ++row) want[static_cast<size_t>(row * kRowWidth + 2)] = 0.0;
        ExpectNear(Jacobian(*b), want, 1e-5);
        EXPECT_EQ(Routine().calls, 3);
        EQL_ProcedureType::SetUpdateController(nullptr);
    }
    {
        Routine() = Knobs{};
        MixCall call;
        Routine().failAtX = 2.0 + 2e-6;  // the perturbed call of x fails
        TMix* b = call.Bind(new TMix(false, 0));
        int r = 0;
        const std::vector<double> jac = Jacobian(*b, &r);
        EXPECT_EQ(r, eqx::kProcRoutineFailed);
        const std::vector<double> want = Exact(call);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < kRowWidth; ++col) {
                const size_t i = static_cast<size_t>(row * kRowWidth + col);
                if (col == 1)
                    EXPECT_EQ(jac[i], kSentinel) << i;  // left unwritten
                else
                    EXPECT_NEAR(jac[i], want[i], 1e-5) << i;
            }
        EXPECT_DOUBLE_EQ(call.x->Real(), 2.0);
    }
}

TEST_F(JacobianTest, ParametersAndByValueInputsGetNoColumn) {
    MixCall call;
    Fix(*call.v2);
    TMix* b = call.Bind(new TMix(false, 0));
    std::vector<double> values(9, kSentinel);
    int n = 0;
    b->Jacobian(values.data(), n);
    EXPECT_EQ(n, 9);
    const std::vector<double> want = {1.0, -4.0, -1.0, 1.0, -0.5, -2.0, 1.0, 3.0, 0.0};
    ExpectNear(values, want, 1e-5);
    EXPECT_EQ(Routine().calls, 3);
}

TEST_F(JacobianTest, DerivativesFromTheRoutineAreNegatedAndNeverDifferenced) {
    MixCall call;
    TMixD* b = call.Bind(new TMixD(false, 0));
    ExpectNear(Jacobian(*b), Exact(call), 1e-12);
    EXPECT_EQ(Routine().calls, 1);
    EXPECT_EQ(Routine().typeSeen, std::vector<int>{4});
    ExpectNear(Jacobian(*b), Exact(call), 1e-12);
    EXPECT_EQ(Routine().calls, 1);
}

TEST_F(JacobianTest, AResidualRequestProvidesTheDerivativesOfALaterJacobian) {
    MixCall call;
    TMixD* b = call.Bind(new TMixD(false, 0));
    std::vector<double> res(3);
    int n = 0;
    b->Residuals(res.data(), n);
    ASSERT_NE(b->StoredJacobian(), nullptr);
    ExpectNear(Jacobian(*b), Exact(call), 1e-12);
    EXPECT_EQ(Routine().calls, 1);
    EXPECT_EQ(Routine().typeSeen, std::vector<int>{4});
}

}  // namespace jacobian_test
}  // namespace pt
