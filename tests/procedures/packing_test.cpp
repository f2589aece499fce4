// Argument packing of long calls: what the routine receives at every position (strings, integers,
// column-major matrices, empty vectors, by-value constants), and which inputs are written back.

#include <cmath>
#include <limits>

#include "procedures/binding_harness.h"
#include "procedures/procedures.h"

namespace pt {
namespace packing_test {

using LongCallPacking = BindingTest;

// The three-phase tank call: 3 components, 2 reactions, no block integer values and no reaction
// real values. Argument k of the list is position k + 1 of the routine.
ArgList ThreePhaseTank() {
    ArgList a;
    a.Text("Block_ID").Text("RX-7").Int(5).Real(1.0);  // name, reaction id, phase code, PROPCALC
    a.Real(2.5).Real(1.0).Real(80.0).Real(3.0);        // V, V_REAC_FR, T, P
    a.Reals({3}, {0.2, 0.3, 0.5}).Reals({3}, {0.6, 0.3, 0.1}).Reals({3}, {0.1, 0.1, 0.8}).Reals({3}, {0.0, 0.5, 0.5});
    a.Real(10.0);                                             // F
    a.Reals({3, 2}, {-1.0, 1.0, 0.0, 0.0, -2.0, 1.0}, true);  // COEF(A,1) COEF(B,1) COEF(C,1) COEF(A,2) ...
    a.Reals({0}, {}, true).Reals({2}, {7.0, 8.0}, true);      // DBLKINT (empty), DBLKREAL
    a.Int(4).Int(5).Int(6);                                   // INTWORK, RELWORK, USERV
    a.Reals({1}, {9.0}, true).Reals({0}, {}, true);           // DRINT, DRREAL (empty)
    a.Int(11).Int(12).Int(3);                                 // INTWRK, RELWRK, NRTY
    a.Real(1.0).Real(0.4).Real(0.6).Real(0.5).Real(2.0);      // BETA, VF, LF, VV, VL
    a.Int(1);                                                 // UOM
    a.Reals({3}, {0.0, 0.0, 0.0});                            // RATE
    return a;
}

TEST_F(LongCallPacking, ATankCallReachesTheRoutineArgumentByArgument) {
    EQL_COMPONENTLISTNAME list;
    const ArgList args = ThreePhaseTank();
    ASSERT_EQ(args.Size(), EQLProc_PRKUSR3::TotalArgs());
    {
        EQLProc_PRKUSR3 counting(true, 50, &list);
        args.Pass(counting);
        EQL_ModelTypeEx model;
        int count = 0;
        // 23 free real input elements: PROPCALC, V, V_REAC_FR, T, P, 12 fractions, F, BETA, VF, LF, VV, VL.
        EXPECT_EQ(counting.NZAndEqnContribution(&model, 1, count), 3 * 24);
        EXPECT_EQ(count, 3);
    }
    auto* b = new EQLProc_PRKUSR3(false, 50, &list);
    SpyOn(*b);
    Bound<EQLProc_PRKUSR3> bound(b, args, 1, "EQL_Eqn6", 144935832);
    EXPECT_EQ(bound.EquationNames(), (std::vector<std::string>{"EQL_Eqn6[1_1]", "EQL_Eqn6[1_2]", "EQL_Eqn6[1_3]"}));
    const std::vector<double> res = bound.Residuals();

    const std::vector<SeenArg>& in = Spy().inputs;
    ASSERT_EQ(in.size(), 30u);
    EXPECT_EQ(in[0].texts, std::vector<std::string>{"Block_ID"});
    EXPECT_EQ(in[1].texts, std::vector<std::string>{"RX-7"});
    EXPECT_EQ(in[2].integers, std::vector<int>{5});
    EXPECT_EQ(in[6].reals, std::vector<double>{80.0});
    EXPECT_EQ(in[11].reals, (std::vector<double>{0.0, 0.5, 0.5}));
    // The coefficients reaction by reaction, the component index fastest.
    EXPECT_EQ(in[13].dims, (std::vector<int>{3, 2}));
    EXPECT_EQ(in[13].reals, (std::vector<double>{-1.0, 1.0, 0.0, 0.0, -2.0, 1.0}));
    // Empty vectors keep their positions and those of every later argument.
    EXPECT_EQ(in[14].dims, std::vector<int>{0});
    EXPECT_TRUE(in[14].reals.empty());
    EXPECT_EQ(in[15].reals, (std::vector<double>{7.0, 8.0}));
    EXPECT_EQ(in[16].integers, std::vector<int>{4});
    EXPECT_EQ(in[18].integers, std::vector<int>{6});
    EXPECT_EQ(in[19].reals, std::vector<double>{9.0});
    EXPECT_EQ(in[20].dims, std::vector<int>{0});
    EXPECT_EQ(in[23].integers, std::vector<int>{3});
    EXPECT_EQ(in[28].reals, std::vector<double>{2.0});
    EXPECT_EQ(in[29].integers, std::vector<int>{1});
    EXPECT_EQ(Spy().outputDims, std::vector<int>{3});
    // 4 scalars before the compositions and 12 fractions, then everything else element by element.
    EXPECT_EQ(Spy().inputValues, 4 + 4 + 12 + 1 + 6 + 0 + 2 + 3 + 1 + 0 + 3 + 5 + 1);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(res[static_cast<size_t>(c)], -SpyState::Value(c));
}

// The eleven inputs of the relief-flow integration with the critical-flow request by value.
ArgList Diener(double request) {
    ArgList a;
    a.Real(10.0).Real(9.0).Real(1.0).Real(0.002);  // P, PSAT, end pressure, V_A
    a.Real(0.5).Real(0.8).Real(1e-3).Real(0.9).Real(1.0);
    a.Value(request);
    a.Real(40.0);
    a.Real(0.0).Real(0.0).Real(0.0);
    return a;
}

TEST_F(LongCallPacking, AByValueConstantIsPackedButNeverDifferencedNorWrittenBack) {
    const ArgList critical = Diener(1.0), throat = Diener(0.0);
    auto* b1 = new EQLProc_PDIENER_INTEGRATION(false, 0);
    SpyOn(*b1);
    Bound<EQLProc_PDIENER_INTEGRATION> site1(b1, critical, 46, "Critical_Flux_calc", 148396696);
    Bound<EQLProc_PDIENER_INTEGRATION> site2(new EQLProc_PDIENER_INTEGRATION(false, 0), throat, 47, "Flux_calc", 148396824);
    EXPECT_EQ(site1->InputValues(), 11);
    EXPECT_EQ(site1->VariableInputs(), 10);
    EXPECT_FALSE(site1->ByReference(9));

    site1.Residuals();
    EXPECT_EQ(Spy().inputs[9].reals, std::vector<double>{1.0});
    site1.Residuals();
    EXPECT_EQ(Spy().calls, 1);  // nothing changed
    site2.Residuals();          // its sibling keeps its own last call
    EXPECT_EQ(Spy().calls, 2);
    EXPECT_EQ(Spy().inputs[9].reals, std::vector<double>{0.0});

    // Ten columns per output, none for the constant.
    const std::vector<double> jac = site1.Jacobian();
    EXPECT_EQ(jac.size(), 3u * 11u);

    // The routine moves every input slot: only the first four inputs take the new values.
    Spy().scribble = 0.5;
    critical.SetReal(0, 11.0);
    site1.Residuals();
    const double want[] = {11.5, 9.5, 1.5, 0.502, 0.5, 0.8, 1e-3, 0.9, 1.0};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(critical.At(k).Real(), want[k]) << k;
    EXPECT_DOUBLE_EQ(critical.At(10).Real(), 40.0);
}

// A by-value constant given as a real and packed at an integer position: its whole part while that is
// an integer the routine can take, 0 beyond (and for no number).
TEST(ByValueConstant, ARealReadAsAnIntegerIsItsWholePartWithinTheIntegersAndZeroBeyond) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double real;
        int integer;
    } cases[] = {
        {3.7, 3}, {-3.7, -3}, {2147483646.0, 2147483646}, {-2147483646.0, -2147483646}, {1e10, 0}, {-1e10, 0},
        {inf, 0}, {-inf, 0},  {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        ConstProcValue v;
        v = c.real;
        EXPECT_EQ(v.Integer(), c.integer) << c.real;
    }
}

TEST_F(LongCallPacking, TheViscosityCorrectionNeverWritesItsReynoldsNumberBack) {
    // The routine moves its input slots by 0.5.
    Spy().scribble = 0.5;
    {
        SCOPED_TRACE("PVISCCORR");
        ArgList args;
        args.Real(5000.0).Real(0.0);
        auto* b = new EQLProc_PVISCCORR(false, 0);
        SpyOn(*b);
        Bound<EQLProc_PVISCCORR> bound(b, args, 197, "EQL_Eqn252", 148469784, 1);
        bound.Residuals();
        EXPECT_EQ(Spy().inputs[0].reals, std::vector<double>{5000.0});
        EXPECT_DOUBLE_EQ(args.At(0).Real(), 5000.0);
    }
    {
        SCOPED_TRACE("PPIPCBR, whose inputs are variable inputs");
        ArgList args;
        args.Real(5000.0).Real(1e-4).Real(0.0);
        auto* b = new EQLProc_PPIPCBR(false, 0);
        SpyOn(*b);
        Bound<EQLProc_PPIPCBR> bound(b, args);
        bound.Residuals();
        EXPECT_DOUBLE_EQ(args.At(0).Real(), 5000.5);
    }
}

TEST_F(LongCallPacking, StringInputsArriveBlankPaddedAndTheirChangeCallsAgain) {
    ArgList args;
    for (int k = 0; k < 15; ++k) args.Real(1.0 + k);
    args.Text("Lockhart-Martinelli").Text("Moody").Real(0.0).Real(0.0);
    auto* b = new EQLProc_PPIPMOM(false, 0);
    SpyOn(*b);
    Bound<EQLProc_PPIPMOM> bound(b, args, 25, "EQL_Eqn121", 236810288, 1);
    EXPECT_EQ(bound.EquationNames(), (std::vector<std::string>{"EQL_Eqn121[1]", "EQL_Eqn121[2]"}));
    bound.Residuals();
    EXPECT_EQ(Spy().inputs[15].texts, std::vector<std::string>{"Lockhart-Martinelli"});
    EXPECT_EQ(Spy().inputs[16].texts, std::vector<std::string>{"Moody"});
    EXPECT_EQ(Spy().inputs[14].reals, std::vector<double>{15.0});
    bound.Residuals();
    EXPECT_EQ(Spy().calls, 1);
    args.SetText(16, "Slack");
    bound.Residuals();
    EXPECT_EQ(Spy().calls, 2);
    EXPECT_EQ(Spy().inputs[16].texts, std::vector<std::string>{"Slack"});
}

// The coolant's heat-flux call at one point: the process mole fractions over the model's list of
// `n` components, the inlet's over its port's `m`; `intq` and `realq` user constants, `nuvar` user
// variables.
ArgList HeatFlux(int n, int m, int intq, int realq, int nuvar) {
    auto fractions = [](int count) { return std::vector<double>(static_cast<size_t>(count), 1.0 / count); };
    ArgList a;
    a.Text("COOLER").Int(0);
    for (int k = 0; k < 11; ++k) a.Real(1.0 + k);  // geometry and bed, positions 3 to 13
    for (int point = 0; point < 2; ++point) {      // process at point 0, then at the point
        a.Real(300.0).Real(5.0).Reals({n}, fractions(n));
        for (int k = 0; k < 5; ++k) a.Real(0.5);
    }
    a.Real(20.0).Real(2.0).Reals({m}, fractions(m));  // coolant inlet
    for (int k = 0; k < 5; ++k) a.Real(0.25);
    for (int k = 0; k < 5; ++k) a.Real(30.0 + k);  // coolant at the point
    a.Reals({intq}, std::vector<double>(static_cast<size_t>(intq), 1.0), true);
    a.Reals({realq}, std::vector<double>(static_cast<size_t>(realq), 2.0), true);
    a.Int(1).Int(1);
    a.Real(0.0).Reals({nuvar}, std::vector<double>(static_cast<size_t>(nuvar), 0.0));
    return a;
}

TEST_F(LongCallPacking, TheHeatFluxCallTakesTwoComponentListsAndAnyNumberOfUserVariables) {
    struct Case {
        int nuvar;
        std::vector<std::string> equations;
    };
    const Case cases[] = {
        {0, {"EQL_Eqn37[1]"}},
        {3, {"EQL_Eqn37[1]", "EQL_Eqn37[2_1]", "EQL_Eqn37[2_2]", "EQL_Eqn37[2_3]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nuvar);
        Spy() = SpyState{};
        EQL_COMPONENTLISTNAME list;
        const ArgList args = HeatFlux(2, 3, 1, 2, c.nuvar);
        ASSERT_EQ(args.Size(), 48);
        auto* b = new EQLProc_PZVQFLUX_USER(false, 50, &list);
        SpyOn(*b);
        Bound<EQLProc_PZVQFLUX_USER> bound(b, args, 4, "EQL_Eqn37", 150178960);
        EXPECT_EQ(bound.EquationNames(), c.equations);
        bound.Residuals();
        const std::vector<SeenArg>& in = Spy().inputs;
        EXPECT_EQ(in[15].dims, std::vector<int>{2});
        EXPECT_EQ(in[23].dims, std::vector<int>{2});
        EXPECT_EQ(in[31].dims, std::vector<int>{3});
        EXPECT_EQ(in[31].reals, std::vector<double>(3, 1.0 / 3));
        EXPECT_EQ(in[42].reals, std::vector<double>{1.0});
        EXPECT_EQ(in[43].reals, (std::vector<double>{2.0, 2.0}));
        EXPECT_EQ(in[41].reals, std::vector<double>{34.0});
        EXPECT_EQ(Spy().outputDims, std::vector<int>{c.nuvar});
        EXPECT_EQ(Spy().outputElements, 1 + c.nuvar);
    }
}

}  // namespace packing_test
}  // namespace pt
