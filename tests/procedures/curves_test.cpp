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
    kFormat,
    kCurves,
    kMaxPoints,
    kPoints,
    kExtrapolate,
    kSpeed,
    kSpeeds,
    kQuantity,
    kFlows,
    kCoef,
    kSurge,
    kStonewall,
    kFlow,
    kMethod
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
        {"Tabular data", "Linear", "Yes", 1500.0, 25.0},  {"Tabular data", "Hermite", "Yes", 1200.0, 33.0},
        {"Tabular data", "Harwell", "Yes", 2500.0, 85.0},  // beyond the fastest curve and its last point
        {"Tabular data", "Linear", "No", 1700.0, 62.0},    // the slow curve held at its stonewall
        {"Polynomials", "Linear", "Yes", 1300.0, 35.0},   {"Extended Polynomials", "Hermite", "No", 1800.0, 5.0},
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
        {"a curve of one point",
         [](const ArgList& a) {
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

// The slow curve of CompressorCall alone at 1000 rpm, where the fast one takes no part: its secants
// are -0.5, -1, -1.5, -2, its Hermite slopes at the points -0.5, -0.75, -1.25, -1.75, -2 (an end
// point's the secant beside it), and beyond its ends it continues with the end point's slope.
TEST_F(CurveBindings, TheHermitePiecesAndTheEndsOfATabulatedCurve) {
    struct Case {
        const char* method;
        double flow, quantity;
    } cases[] = {
        // u = 1/2 on a piece: y = (y0 + y1) / 2 + h (m0 - m1) / 8.
        {"Hermite", 15.0, 97.5 + 10.0 * (-0.5 + 0.75) / 8.0},
        {"Hermite", 25.0, 90.0 + 10.0 * (-0.75 + 1.25) / 8.0},
        {"Hermite", 45.0, 60.0 + 10.0 * (-1.75 + 2.0) / 8.0},
        {"Hermite", 5.0, 100.0 + 0.5 * 5.0},
        {"Hermite", 55.0, 50.0 - 2.0 * 5.0},
        {"Hermite", 30.0, 85.0},
        {"Linear", 5.0, 100.0 + 0.5 * 5.0},
        {"Linear", 55.0, 50.0 - 2.0 * 5.0},
        {"Linear", 35.0, 77.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " at " + std::to_string(c.flow));
        const ArgList args = CompressorCall({"Tabular data", c.method, "Yes", 1000.0, c.flow});
        Bound<EQLProc_PPCURVE> bound(new EQLProc_PPCURVE(false, 500), args);
        int status = -1;
        const std::vector<double> res = bound.Residuals(&status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(res[0], -c.quantity, 1e-12);
        // Surge and stonewall at this speed are the slow curve's first and last flows, 10 and 50.
        EXPECT_NEAR(res[1], -100.0 * (c.flow - 10.0) / 40.0, 1e-12);
        EXPECT_NEAR(res[2], -100.0 * (50.0 - c.flow) / 40.0, 1e-12);
    }
}

// The compressor call of CompressorCall made directly, its arguments in order.
RoutineCall DirectCompressor(const char* format, const char* method, const char* extrapolate, double speed, double flow) {
    RoutineCall c;
    c.inputs = {format,
                2,
                5,
                RoutineArg::Ints({2}, {5, 4}),
                extrapolate,
                speed,
                RoutineArg::Reals({2}, {1000.0, 2000.0}),
                RoutineArg::Reals({2, 5}, {100.0, 400.0, 95.0, 380.0, 85.0, 340.0, 70.0, 280.0, 50.0, 0.0}),
                RoutineArg::Reals({2, 5}, {10.0, 20.0, 20.0, 40.0, 30.0, 60.0, 40.0, 80.0, 50.0, 99.0}),
                RoutineArg::Reals({2, 4}, {100.0, 400.0, 0.5, 0.2, -0.02, -0.01, -1e-4, -5e-5}),
                RoutineArg::Reals({2}, {10.0, 20.0}),
                RoutineArg::Reals({2}, {50.0, 80.0}),
                flow,
                method};
    c.outputs = 3;
    return c;
}

// With "No" each curve is evaluated at the flow held within its own surge and stonewall flows; the
// places in the range, its ends too, take the flow as it is (and the slope of their piece).
TEST_F(CurveBindings, WithoutExtrapolationEachCurveHoldsTheFlowWithinItsRange) {
    struct Case {
        double flow, quantity, slope;
    } cases[] = {{62.0, 50.0, 0.0}, {5.0, 100.0, 0.0}, {35.0, 77.5, -1.5}, {10.0, 100.0, -0.5}, {50.0, 50.0, -2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        const RoutineCall call = DirectCompressor("Tabular data", "Linear", "No", 1000.0, c.flow);
        const DirectCall r = CallRoutine("Kestrel", "ZQ55IF_sppcurve", call);
        ASSERT_EQ(r.iFail, 0);
        EXPECT_NEAR(r.outputs[0], c.quantity, 1e-12);
        EXPECT_NEAR(r.outputs[1], 100.0 * (c.flow - 10.0) / 40.0, 1e-12);
        EXPECT_NEAR(r.derivatives[static_cast<size_t>(ValueIndex(call, kFlow))], c.slope, 1e-12);
    }
    // A flow on a tabulated point takes the piece that starts there: at 30 the slope is that of
    // (30, 85) to (40, 70).
    RoutineCall knot = DirectCompressor("Tabular data", "Linear", "Yes", 1000.0, 30.0);
    const DirectCall r = CallRoutine("Kestrel", "ZQ55IF_sppcurve", knot);
    ASSERT_EQ(r.iFail, 0);
    const int values = static_cast<int>(r.derivatives.size()) / 3;
    EXPECT_NEAR(r.derivatives[static_cast<size_t>(ValueIndex(knot, kFlow))], -1.5, 1e-12);
    EXPECT_EQ(values, ValueIndex(knot, kMethod) + 1);
}

// Pump curves as polynomials of one coefficient each: the quantity is linear in the speed between
// neighbouring curves, continues the nearest two beyond the slowest and the fastest, and at a
// curve's own speed takes the slope towards the next faster curve; one curve serves every speed.
TEST_F(CurveBindings, AcrossTheSpeedsOfThreeCurvesAndOfOne) {
    // (format, NCURVE, NPOINT, NPOINTS, speed, CSPEED, quantity table, flow table, COEF, flow, method)
    auto pump = [](std::vector<double> speeds, std::vector<double> constants, double speed) {
        const int n = static_cast<int>(speeds.size());
        std::vector<double> coef(static_cast<size_t>(4 * n), 0.0), table(static_cast<size_t>(2 * n), 1.0);
        for (int c = 0; c < n; ++c) coef[static_cast<size_t>(c)] = constants[static_cast<size_t>(c)];
        RoutineCall call;
        call.inputs = {"Polynomials",
                       n,
                       2,
                       RoutineArg::Ints({n}, std::vector<int>(static_cast<size_t>(n), 2)),
                       speed,
                       RoutineArg::Reals({n}, std::move(speeds)),
                       RoutineArg::Reals({n, 2}, table),
                       RoutineArg::Reals({n, 2}, table),
                       RoutineArg::Reals({n, 4}, coef),
                       25.0,
                       "Linear"};
        return call;
    };
    constexpr int kPumpSpeed = 4;
    struct Case {
        double speed, quantity, slope;
    } cases[] = {
        {2000.0, 400.0, 0.05}, {3000.0, 450.0, 0.05}, {5000.0, 550.0, 0.05}, {500.0, -50.0, 0.3}, {1500.0, 250.0, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        const RoutineCall call = pump({1000.0, 2000.0, 4000.0}, {100.0, 400.0, 500.0}, c.speed);
        const DirectCall r = CallRoutine("Kestrel", "ZQ55IF_sppumpcurve", call);
        ASSERT_EQ(r.iFail, 0);
        EXPECT_NEAR(r.outputs[0], c.quantity, 1e-9);
        EXPECT_NEAR(r.derivatives[static_cast<size_t>(ValueIndex(call, kPumpSpeed))], c.slope, 1e-12);
    }
    const DirectCall one = CallRoutine("Kestrel", "ZQ55IF_sppumpcurve", pump({1000.0}, {300.0}, 3000.0));
    ASSERT_EQ(one.iFail, 0);
    EXPECT_EQ(one.outputs[0], 300.0);
}

// What the compressor routine refuses of a call its binding would not make: sizes that do not agree,
// counts beyond them, a range of no flows. Each change of DirectCompressor("Tabular data", ...) or of
// its polynomial form.
TEST_F(CurveBindings, TheRoutineRefusesSizesThatDisagreeAndRangesOfNoFlow) {
    using A = RoutineArg;
    auto set = [](RoutineCall c, int k, A a) {
        c.inputs[static_cast<size_t>(k)] = std::move(a);
        return c;
    };
    const RoutineCall table = DirectCompressor("Tabular data", "Linear", "Yes", 1500.0, 25.0);
    const RoutineCall poly = DirectCompressor("Polynomials", "Linear", "Yes", 1500.0, 25.0);
    // Three rows of tables and coefficients, and third values beyond the curve vectors' two.
    RoutineCall third = table;
    third.inputs[kCurves] = 3;
    third.inputs[kPoints] = A::Ints({2}, {5, 4, 5});
    third.inputs[kSpeeds] = A::Reals({2}, {1000.0, 2000.0, 3000.0});
    std::vector<double> q3, f3;
    for (int j = 0; j < 5; ++j)
        for (int c = 0; c < 3; ++c) q3.push_back(100.0 - 10.0 * j), f3.push_back(10.0 * (j + 1));
    third.inputs[kQuantity] = A::Reals({3, 5}, q3);
    third.inputs[kFlows] = A::Reals({3, 5}, f3);
    third.inputs[kCoef] = A::Reals({3, 4}, std::vector<double>(12, 1.0));
    third.inputs[kSurge] = A::Reals({3}, {10.0, 20.0, 30.0});
    third.inputs[kStonewall] = A::Reals({3}, {50.0, 80.0, 90.0});
    // The flow table read with the quantity table's two rows is the usual one.
    const std::vector<double> flows = {10.0, 20.0, 20.0, 40.0, 30.0, 60.0, 40.0, 80.0, 50.0, 99.0};
    std::vector<double> flows15 = flows;
    flows15.resize(15, 0.0);
    std::vector<double> flows12 = flows;
    flows12.resize(12, 0.0);
    struct Case {
        const char* what;
        RoutineCall call;
    } cases[] = {
        {"a negative number of polynomial rows",
         set(set(set(table, kCoef, A::Reals({-1, 1}, {})), kSurge, A::Reals({-1}, {})), kStonewall, A::Reals({-1}, {}))},
        {"speeds of another size than the points", set(table, kSpeeds, A::Reals({3}, {1000.0, 2000.0, 3000.0}))},
        {"a flow table of other rows", set(table, kFlows, A::Reals({3, 5}, flows15))},
        {"a flow table of other columns", set(table, kFlows, A::Reals({2, 6}, flows12))},
        {"surge flows of another size than the coefficients' rows", set(table, kSurge, A::Reals({3}, {10.0, 20.0, 30.0}))},
        {"stonewall flows of another size than the coefficients' rows", set(table, kStonewall, A::Reals({3}, {50.0, 80.0, 90.0}))},
        {"more curves than the curve vectors", third},
        {"tables of fewer rows than curves", set(set(table, kQuantity, A::Reals({1, 5}, {100.0, 95.0, 85.0, 70.0, 50.0})), kFlows,
                                                 A::Reals({1, 5}, {10.0, 20.0, 30.0, 40.0, 50.0}))},
        {"coefficients of fewer rows than curves",
         set(set(set(poly, kCoef, A::Reals({1, 4}, {100.0, 0.5, -0.02, -1e-4})), kSurge, A::Reals({1}, {10.0})), kStonewall,
             A::Reals({1}, {50.0}))},
        {"no coefficient", set(poly, kCoef, A::Reals({2, 0}, {}))},
        {"equal speeds", set(table, kSpeeds, A::Reals({2}, {1000.0, 1000.0}))},
        {"equal flows", set(table, kFlows, A::Reals({2, 5}, {10.0, 20.0, 10.0, 40.0, 30.0, 60.0, 40.0, 80.0, 50.0, 99.0}))},
        {"a curve of no range held within it",
         set(set(DirectCompressor("Polynomials", "Linear", "No", 1500.0, 25.0), kSurge, A::Reals({2}, {50.0, 20.0})), kStonewall,
             A::Reals({2}, {50.0, 80.0}))},
        {"no range at the speed", set(set(poly, kSurge, A::Reals({2}, {50.0, 20.0})), kStonewall, A::Reals({2}, {50.0, 20.0}))},
    };
    EXPECT_EQ(CallRoutine("Kestrel", "ZQ55IF_sppcurve", table).iFail, 0);
    EXPECT_EQ(CallRoutine("Kestrel", "ZQ55IF_sppcurve", poly).iFail, 0);
    for (const Case& c : cases) EXPECT_NE(CallRoutine("Kestrel", "ZQ55IF_sppcurve", c.call).iFail, 0) << c.what;
    // The pump knows no extended polynomials.
    RoutineCall pump;
    pump.inputs = {"Extended Polynomials",
                   1,
                   2,
                   RoutineArg::Ints({1}, {2}),
                   1000.0,
                   RoutineArg::Reals({1}, {1000.0}),
                   A::Reals({1, 2}, {1.0, 2.0}),
                   A::Reals({1, 2}, {1.0, 2.0}),
                   A::Reals({1, 4}, {1.0, 2.0, 3.0, 4.0}),
                   1.0,
                   "Linear"};
    EXPECT_NE(CallRoutine("Kestrel", "ZQ55IF_sppumpcurve", pump).iFail, 0);
    pump.inputs[0] = "Polynomials";
    EXPECT_EQ(CallRoutine("Kestrel", "ZQ55IF_sppumpcurve", pump).iFail, 0);
    // Nor two curves at one speed.
    pump.inputs = {"Polynomials",
                   2,
                   2,
                   RoutineArg::Ints({2}, {2, 2}),
                   1500.0,
                   RoutineArg::Reals({2}, {1000.0, 1000.0}),
                   A::Reals({2, 2}, {1.0, 1.0, 2.0, 2.0}),
                   A::Reals({2, 2}, {1.0, 1.0, 2.0, 2.0}),
                   A::Reals({2, 4}, {100.0, 200.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}),
                   1.0,
                   "Linear"};
    EXPECT_NE(CallRoutine("Kestrel", "ZQ55IF_sppumpcurve", pump).iFail, 0);
}

}  // namespace curves_test
}  // namespace pt
