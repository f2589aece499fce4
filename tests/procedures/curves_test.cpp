// The performance-curve bindings through the curve routines of the stand-in "Kestrel": their values,
// their own derivatives against a numerical Jacobian, the skipped second call, failed calls, and the
// counts the routines check against the dimension sizes.

#include <cmath>

#include "procedures/binding_harness.h"
#include "procedures/procedures.h"

namespace pt {
namespace curves_test {

using CurveBindings = BindingTest;

// Argument positions of the compressor call (the pump's lack 4, 10 and 11 and the last two outputs).
enum Compressor {
    kFormat, kCurves, kMaxPoints, kPoints, kExtrapolate, kSpeed, kSpeeds, kQuantity, kFlows, kCoef, kSurge, kStonewall, kFlow, kMethod
};

struct Family {
    const char* format;
    const char* method;
    const char* extrapolate;
    double speed, flow;
};

// Two curves: 1000 rpm through (10, 100) (20, 95) (30, 85) (40, 70) (50, 50), and 2000 rpm through
// four points (20, 400) (40, 380) (60, 340) (80, 280) (its fifth column unused); as polynomials, the
// rows of COEF, with surge and stonewall flows (10, 50) and (20, 80). Every real is a free variable.
ArgList CompressorCall(const Family& f) {
    ArgList a;
    a.Text(f.format).Int(2).Int(5).Ints({2}, {5, 4}).Text(f.extrapolate).Real(f.speed).Reals({2}, {1000.0, 2000.0});
    a.Reals({2, 5}, {100.0, 400.0, 95.0, 380.0, 85.0, 340.0, 70.0, 280.0, 50.0, 0.0});
    a.Reals({2, 5}, {10.0, 20.0, 20.0, 40.0, 30.0, 60.0, 40.0, 80.0, 50.0, 99.0});
    a.Reals({2, 4}, {100.0, 400.0, 0.5, 0.2, -0.02, -0.01, -1e-4, -5e-5});
    a.Reals({2}, {10.0, 20.0}).Reals({2}, {50.0, 80.0}).Real(f.flow).Text(f.method);
    a.Real(0.0).Real(0.0).Real(0.0);
    return a;
}

ArgList PumpCall(const Family& f) {
    ArgList a;
    a.Text(f.format).Int(2).Int(5).Ints({2}, {5, 4}).Real(f.speed).Reals({2}, {1000.0, 2000.0});
    a.Reals({2, 5}, {100.0, 400.0, 95.0, 380.0, 85.0, 340.0, 70.0, 280.0, 50.0, 0.0});
    a.Reals({2, 5}, {10.0, 20.0, 20.0, 40.0, 30.0, 60.0, 40.0, 80.0, 50.0, 99.0});
    a.Reals({2, 4}, {100.0, 400.0, 0.5, 0.2, -0.02, -0.01, -1e-4, -5e-5});
    a.Real(f.flow).Text(f.method).Real(0.0);
    return a;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, double tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance * (1.0 + std::fabs(want[i]))) << "entry " << i;
}

TEST_F(CurveBindings, TabulatedValuesAreLinearInFlowAndSpeed) {
    const ArgList args = CompressorCall({"Tabular data", "Linear", "Yes", 1500.0, 25.0});
    Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args, 4, "EQL_Eqn11", 144965656);
    int status = -1;
    const std::vector<double> res = bound.Residuals(&status);
    ASSERT_EQ(status, 0);
    // 90 on the slow curve and 395 on the fast one at this flow; surge 15, stonewall 65 at this speed.
    ExpectNear(res, {-242.5, -20.0, -80.0}, 1e-12);

    const ArgList pump = PumpCall({"Polynomials", "Linear", "", 2000.0, 10.0});
    Bound<EQLProc_PPUMPCURVE> pumpBound(new EQLProc_PPUMPCURVE(false, 500), pump, 3, "EQL_Eqn8", 147377360);
    ExpectNear(pumpBound.Residuals(&status), {-(400.0 + 0.2 * 10 - 0.01 * 100 - 5e-5 * 1000)}, 1e-12);
    EXPECT_EQ(status, 0);
}

TEST_F(CurveBindings, OwnDerivativesMatchANumericalJacobian) {
    const Family families[] = {
        {"Tabular data", "Linear", "Yes", 1500.0, 25.0},
        {"Tabular data", "Hermite", "Yes", 1200.0, 33.0},
        {"Tabular data", "Harwell", "Yes", 2500.0, 85.0},  // beyond the fastest curve and its last point
        {"Tabular data", "Linear", "No", 1700.0, 62.0},    // the slow curve held at its stonewall
        {"Polynomials", "Linear", "Yes", 1300.0, 35.0},
        {"Extended Polynomials", "Hermite", "No", 1800.0, 5.0},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(std::string(f.format) + " " + f.method + " " + f.extrapolate);
        {
            const ArgList args = CompressorCall(f);
            Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args);
            int status = -1;
            bound.Residuals(&status);
            ASSERT_EQ(status, 0);
            ExpectNear(bound.Jacobian(&status), bound.NumericalJacobian(), 1e-6);
            EXPECT_EQ(status, 0);
        }
        if (std::string(f.format) != "Extended Polynomials") {
            const ArgList args = PumpCall(f);
            Bound<EQLProc_PPUMPCURVE> bound(new EQLProc_PPUMPCURVE(false, 500), args);
            int status = -1;
            ExpectNear(bound.Jacobian(&status), bound.NumericalJacobian(), 1e-6);
            EXPECT_EQ(status, 0);
        }
    }
}

TEST_F(CurveBindings, OneRoutineCallServesTheResidualsAndTheJacobianAtAPoint) {
    const ArgList args = CompressorCall({"Tabular data", "Linear", "Yes", 1500.0, 25.0});
    Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args);
    // Seven scalars, two curve vectors of two, two 2 x 5 tables, two polynomial rows of four
    // coefficients with their surge and stonewall values: one derivative per output and input value.
    EXPECT_EQ(bound->InputValues(), 7 + 2 * 2 + 2 * 2 * 5 + 2 * (4 + 2));
    EXPECT_EQ(bound->OutputElements(), 3);
    bound.Residuals();
    const std::vector<double> first = bound.Jacobian();
    EXPECT_EQ(bound->RoutineCalls(), 1);
    bound.Residuals();
    EXPECT_EQ(bound->RoutineCalls(), 1);
    // A new point: one call again, and new derivatives.
    args.SetReal(kFlow, 45.0);
    const std::vector<double> second = bound.Jacobian();
    EXPECT_EQ(bound->RoutineCalls(), 2);
    EXPECT_NE(first, second);
}

TEST_F(CurveBindings, AFailedCallLeavesTheLastDerivativesInTheJacobian) {
    const ArgList args = CompressorCall({"Tabular data", "Hermite", "Yes", 1500.0, 25.0});
    Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args);
    const std::vector<double> good = bound.Jacobian();
    args.SetReal(kFlow, 45.0);
    args.SetInt(kCurves, 3);  // more curves than the curve vectors hold
    int status = 0;
    bound.Residuals(&status);
    EXPECT_EQ(status, eqx::kProcRoutineFailed);
    EXPECT_EQ(bound.Jacobian(&status), good);
    EXPECT_EQ(status, eqx::kProcRoutineFailed);
}

TEST_F(CurveBindings, CountsAndOptionsAreCheckedAgainstTheSizesGiven) {
    struct Case {
        const char* what;
        void (*change)(const ArgList&);
    };
    const Case cases[] = {
        {"more curves than the curve vectors", [](const ArgList& a) { a.SetInt(kCurves, 3); }},
        {"no curve", [](const ArgList& a) { a.SetInt(kCurves, 0); }},
        {"more points than the table columns", [](const ArgList& a) { a.SetInt(kMaxPoints, 6); }},
        {"a curve with more points than the maximum", [](const ArgList& a) { a.SetInt(kMaxPoints, 4); }},
        {"a curve of one point", [](const ArgList& a) {
             EQL_Value one(1, eqx::kUserSource);
             a.At(kPoints, 1).Assign(&one);
         }},
        {"flows that do not increase", [](const ArgList& a) { a.SetReal(kFlows, 35.0, 2); }},
        {"speeds that do not increase", [](const ArgList& a) { a.SetReal(kSpeeds, 1000.0, 1); }},
        {"an unknown format", [](const ArgList& a) { a.SetText(kFormat, "Splines"); }},
        {"an unknown method", [](const ArgList& a) { a.SetText(kMethod, "Akima"); }},
        {"an unknown extrapolation", [](const ArgList& a) { a.SetText(kExtrapolate, "Maybe"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArgList args = CompressorCall({"Tabular data", "Linear", "Yes", 1500.0, 25.0});
        Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args);
        int status = -1;
        bound.Residuals(&status);
        ASSERT_EQ(status, 0);
        c.change(args);
        bound.Residuals(&status);
        EXPECT_EQ(status, eqx::kProcRoutineFailed);
    }
    // The pump's coefficient matrix has four columns.
    ArgList pump;
    pump.Text("Polynomials").Int(1).Int(2).Ints({1}, {2}).Real(1000.0).Reals({1}, {1000.0});
    pump.Reals({1, 2}, {1.0, 2.0}).Reals({1, 2}, {1.0, 2.0}).Reals({1, 3}, {1.0, 2.0, 3.0}).Real(1.0).Text("Linear").Real(0.0);
    Bound<EQLProc_PPUMPCURVE> bound(new EQLProc_PPUMPCURVE(false, 500), pump);
    int status = 0;
    bound.Residuals(&status);
    EXPECT_EQ(status, eqx::kProcRoutineFailed);
}

}  // namespace curves_test
}  // namespace pt
