// The stand-in procedure libraries "Lathe" and "Kestrel": their laws at chosen points, their
// derivatives against central differences, and two library bindings evaluated through them.

#include <cmath>

#include "procedures/procedure_fixture.h"
#include "procedures/procedures.h"

namespace pt {
namespace proclibs_test {

using ProcLibs = ProcedureTest;

// The checks are EXPECTs, so a failed lookup is reported under the entry's name and the pointer,
// null or not, still goes back to the caller.
EQL_ProcedureEntry Entry(const char* library, const char* entry) {
    int level = 0;
    EQL_ProcedureEntry routine = eqx::FindProcedure(library, entry, &level);
    EXPECT_NE(routine, nullptr) << entry;
    EXPECT_GE(level, 2) << entry;
    return routine;
}

// The length of outputs is also the number of outputs the call is made with, so cases whose values
// are not compared still list one placeholder for each. In inputs the type of the literal picks
// the kind: 1.0 is a real, 1 an integer, a quoted word a text.
struct LawCase {
    const char* entry;
    std::vector<ScalarArg> inputs;
    std::vector<double> outputs;  // expected values; empty: not checked
};

constexpr double kPi = 3.14159265358979323846;

TEST_F(ProcLibs, LatheRoutinesFollowTheirLaws) {
    const double a = kPi * 4.0 / 4.0;  // cross-section of a 2 m shell
    // Worked points: 9724.35 lies 2.5 below the upper limit 9726.85, half of the band of 5, so 50
    // becomes 25. A band of -0.005 counts as a fraction: on the range 0 to 10 it is 0.05 wide, so
    // 10.025 is halfway and 1e3 gives 500. One hemispherical head holds pi D^3 / 12, two of them a
    // * 4/3 for D = 2; a horizontal shell filled to its diameter therefore holds the same as the
    // whole vessel in spvtvol.
    const std::vector<LawCase> cases = {
        {"ZQ55IF_spdivi", {6.0, 3.0}, {2.0}},
        {"ZQ55IF_spqspc", {50.0, 100.0, -253.15, 9726.85, 5.0}, {50.0}},    // far from the limits
        {"ZQ55IF_spqspc", {50.0, 9724.35, -253.15, 9726.85, 5.0}, {25.0}},  // halfway into the band
        {"ZQ55IF_spqspc", {-50.0, -253.15, -253.15, 9726.85, 5.0}, {0.0}},  // cooling at T_MIN
        {"ZQ55IF_spminrmp", {0.3, 1.0, 1e-5}, {0.3}},
        {"ZQ55IF_spminrmp", {0.3, 1e-5, 1e-5}, {0.0}},
        {"ZQ55IF_spminarm", {7.0, 3.0, -0.005, 10.0}, {7.0}},
        {"ZQ55IF_spminarm", {7.0, 0.0, -0.005, 10.0}, {0.0}},
        {"ZQ55IF_spchrx", {1.0, 5.0, 1e3, 0.0, 10.0, -0.005, -0.005, 1}, {1.0, 0.0}},
        {"ZQ55IF_spchrx", {1.0, 10.025, 1e3, 0.0, 10.0, -0.005, -0.005, 1}, {1.0, 500.0}},
        {"ZQ55IF_spl12x", {2.0, 4.0, 3.0, 1e3, 10.0, -0.005, -0.005}, {2.0, 0.0}},
        {"ZQ55IF_splevv", {1.5, 4.0, 2.0, "Vertical", "Flat"}, {a * 1.5}},
        {"ZQ55IF_splevv", {1.5, 4.0, 2.0, "Vertical", "Elliptical"}, {a * (1.5 + 2.0 / 6.0)}},
        {"ZQ55IF_splevv", {1.0, 4.0, 2.0, "Horizontal", "Flat"}, {4.0 * a / 2.0}},  // half full
        {"ZQ55IF_splevv", {2.0, 4.0, 2.0, "Horizontal", "Hemispherical"}, {a * (4.0 + 4.0 / 3.0)}},
        {"ZQ55IF_spvtvol", {4.0, 2.0, "Hemispherical"}, {a * (4.0 + 4.0 / 3.0)}},
        {"ZQ55IF_spvtvol", {4.0, 2.0, "Flat"}, {a * 4.0}},
        {"ZQ55IF_spwav", {1.5, 4.0, 2.0, "Vertical", "Hemispherical"}, {0.5 * kPi * 4.0 + kPi * 2.0 * 1.5}},
        {"ZQ55IF_spwav", {2.0, 4.0, 2.0, "Horizontal", "Flat"}, {kPi * 2.0 * 4.0 + 2 * 0.25 * kPi * 4.0}},
    };
    for (const LawCase& c : cases) {
        const DirectCall r = CallDirect(Entry("Lathe", c.entry), c.inputs, static_cast<int>(c.outputs.size()));
        // ASSERT leaves the test at the first refused case, before outputs of a failed call are
        // compared.
        ASSERT_EQ(r.iFail, 0) << c.entry;
        // The tolerance grows with the expected value: about 5e-7 at 500, and 1e-9 at 0, where a
        // purely relative one would allow nothing.
        for (size_t o = 0; o < c.outputs.size(); ++o)
            EXPECT_NEAR(r.outputs[o], c.outputs[o], 1e-9 * (1 + std::fabs(c.outputs[o]))) << c.entry;
        // Asked for values alone, a routine gives the same values and leaves the derivatives as they were.
        const DirectCall values = CallDirect(Entry("Lathe", c.entry), c.inputs, static_cast<int>(c.outputs.size()), 0);
        ASSERT_EQ(values.iFail, 0) << c.entry;
        // Compared exactly: the call type may decide whether derivatives are filled, but not how
        // the values come out.
        EXPECT_EQ(values.outputs, r.outputs) << c.entry;
        // The zeros are what the derivative buffer holds before the call, so a routine that writes
        // nonzero derivatives without being asked shows up here.
        EXPECT_EQ(values.derivatives, std::vector<double>(r.derivatives.size(), 0.0)) << c.entry;
    }
}

// Each case breaks one precondition: a divisor, band, scale or diameter of 0, limits that coincide
// at 2.0, a selector of 3, or a head shape the law does not know. The outputs listed give the
// output count alone; their values are not compared.
TEST_F(ProcLibs, LatheRoutinesRefuseWhatTheyCannotCompute) {
    const std::vector<LawCase> cases = {
        {"ZQ55IF_spdivi", {1.0, 0.0}, {0.0}},
        {"ZQ55IF_spqspc", {1.0, 1.0, 0.0, 2.0, 0.0}, {0.0}},
        {"ZQ55IF_spminarm", {1.0, 1.0, 0.1, 0.0}, {0.0}},
        {"ZQ55IF_spchrx", {1.0, 1.0, 1.0, 2.0, 2.0, 0.1, 0.1, 1}, {0.0, 0.0}},
        {"ZQ55IF_spchrx", {1.0, 1.0, 1.0, 0.0, 2.0, 0.1, 0.1, 3}, {0.0, 0.0}},
        {"ZQ55IF_spl12x", {1.0, 1.0, 1.0, 1.0, 0.0, 0.1, 0.1}, {0.0, 0.0}},
        {"ZQ55IF_splevv", {1.0, 4.0, 2.0, "Vertical", "Conical"}, {0.0}},
        {"ZQ55IF_spvtvol", {4.0, 0.0, "Flat"}, {0.0}},
    };
    // Any non-zero flag counts as a refusal; which one is not pinned down.
    for (const LawCase& c : cases)
        EXPECT_NE(CallDirect(Entry("Lathe", c.entry), c.inputs, static_cast<int>(c.outputs.size())).iFail, 0) << c.entry;
}

// The derivatives of one call are held against values-only calls at x + h and x - h, moving one
// real input at a time while the others stay at the point.
TEST_F(ProcLibs, LatheDerivativesMatchCentralDifferences) {
    // Points inside the smooth part of each law.
    const std::vector<LawCase> cases = {
        {"ZQ55IF_spdivi", {6.0, 3.0}, {0}},
        {"ZQ55IF_spqspc", {50.0, 9724.0, -253.15, 9726.85, 5.0}, {0}},
        {"ZQ55IF_spqspc", {-50.0, -250.0, -253.15, 9726.85, 5.0}, {0}},
        {"ZQ55IF_spminrmp", {0.3, 1.4e-5, 1e-5}, {0}},
        {"ZQ55IF_spminarm", {7.0, 0.02, -0.005, 10.0}, {0}},
        {"ZQ55IF_spchrx", {1.0, 0.02, 1e3, 0.0, 10.0, -0.005, -0.005, 1}, {0, 0}},
        {"ZQ55IF_spchrx", {1.0, 10.02, 1e3, 0.0, 10.0, 0.005, 0.005, 0}, {0, 0}},
        {"ZQ55IF_spl12x", {2.0, 0.02, 3.0, 1e3, 10.0, -0.005, -0.005}, {0, 0}},
        {"ZQ55IF_spl12x", {2.0, 7.0, 3.02, 1e3, 10.0, -0.005, -0.005}, {0, 0}},
        {"ZQ55IF_splevv", {1.5, 4.0, 2.0, "Vertical", "Elliptical"}, {0}},
        {"ZQ55IF_splevv", {0.7, 4.0, 2.0, "Horizontal", "Hemispherical"}, {0}},
        {"ZQ55IF_spvtvol", {4.0, 2.0, "Elliptical"}, {0}},
        {"ZQ55IF_spwav", {1.5, 4.0, 2.0, "Vertical", "Elliptical"}, {0}},
        {"ZQ55IF_spwav", {0.7, 4.0, 2.0, "Horizontal", "Elliptical"}, {0}},
        // End differences a hundred times apart, the smaller at either end.
        {"ZQ55IF_splmtd", {20.0, 120.0, 20.0, 21.0, "Countercurrent"}, {0}},
        {"ZQ55IF_splmtd", {20.0, 120.0, 20.0, 21.0, "Cocurrent"}, {0}},
    };
    for (const LawCase& c : cases) {
        EQL_ProcedureEntry routine = Entry("Lathe", c.entry);
        const int outputs = static_cast<int>(c.outputs.size());
        const DirectCall at = CallDirect(routine, c.inputs, outputs);
        ASSERT_EQ(at.iFail, 0) << c.entry;
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            // Kind 4 is a real. Integers and texts choose a branch and have no slope to
            // difference, but they keep their column in the derivatives.
            if (c.inputs[i].kind != 4) continue;
            const double x = c.inputs[i].real;
            // The step is relative so that it suits inputs of very different size: 1.4e-5 moves by
            // 1.4e-12, far less than its distance of 4e-6 from the limit 1e-5, and 9724.0 by about
            // 1e-3, well within a band of 5. An input of 0 has no size to scale by and moves by
            // 1e-6.
            const double h = x != 0.0 ? 1e-7 * std::fabs(x) : 1e-6;
            std::vector<ScalarArg> up = c.inputs, down = c.inputs;
            up[i].real = x + h;
            down[i].real = x - h;
            const DirectCall u = CallDirect(routine, up, outputs, 0), d = CallDirect(routine, down, outputs, 0);
            for (int o = 0; o < outputs; ++o) {
                const double numeric = (u.outputs[static_cast<size_t>(o)] - d.outputs[static_cast<size_t>(o)]) / (2 * h);
                // Derivatives lie output by output, with one column per input of any kind: in
                // spchrx with its 8 inputs, output 1 by input 2 is entry 1 * 8 + 2 = 10.
                const double given = at.derivatives[static_cast<size_t>(o) * c.inputs.size() + i];
                // The tolerance of 1e-4 is loose to leave room for the error of the difference
                // quotient, which divides a small difference of rounded values by a small step.
                EXPECT_NEAR(given, numeric, 1e-4 * (1.0 + std::fabs(numeric))) << c.entry << " output " << o << " input " << i;
            }
        }
    }
}

TEST_F(ProcLibs, KestrelEnthalpiesAreOnePerComponent) {
    EQL_ProcedureEntry routine = Entry("kestrel", "ZQ55IF_spenth_molar");
    // The integer selects the phase: 1 gives the vapour law, 0 the liquid one, which is lower by
    // 0.03 * scale. The factor 100 below is 125 less a reference of 25. Component 1 has scale 1.1,
    // so it gives 0.011 as vapour and 0.011 - 0.033 = -0.022 as liquid.
    const DirectCall vap = CallDirect(routine, {125.0, 1.0, 1}, 3, 0);
    const DirectCall liq = CallDirect(routine, {125.0, 1.0, 0}, 3, 0);
    ASSERT_EQ(vap.iFail, 0);
    for (int k = 0; k < 3; ++k) {
        const double scale = 1.0 + 0.1 * k;
        EXPECT_NEAR(vap.outputs[static_cast<size_t>(k)], 1e-4 * scale * 100.0, 1e-15);
        EXPECT_NEAR(liq.outputs[static_cast<size_t>(k)], 1e-4 * scale * 100.0 - 0.03 * scale, 1e-15);
    }
    // A phase other than 0 or 1, here 2, sets the failure flag.
    EXPECT_NE(CallDirect(routine, {125.0, 1.0, 2}, 1, 0).iFail, 0);
}

TEST_F(ProcLibs, QuotientBindingThroughTheLatheLibrary) {
    EQL_ModelTypeEx model;
    auto a = Var(6.0), b = Var(4.0), q = Var(1.0);
    auto* binding = new EQLProc_PDIVIDE(false, 20);
    // The first pass sizes the block and the second records the elements, so both must make the
    // same calls in the same order.
    for (int pass = 0; pass < 2; ++pass) {
        binding->Argument(*a);
        binding->Argument(*b);
        binding->Argument(*q);
        binding->LastArgument();
    }
    model.BeginEmission(8);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 0;
    binding->CreateEquationsAndSetGroup(7, 149243448, rows, cols, index, &model, "EQL_Eqn11", 0);
    // This gives up the test's own reference. The binding is still used below, so it has to live
    // on through what CreateEquationsAndSetGroup registered with the model.
    binding->Release();
    const EQL_EquationType* equation = nullptr;
    // The loop keeps the last procedure equation of the log; the single output of this call makes
    // a single one.
    for (const auto& e : model.Record().emit)
        if (e.kind == eqx::EmitEvent::ProcEquation) equation = e.equation;
    ASSERT_NE(equation, nullptr);
    EXPECT_STREQ(equation->Name(), "EQL_Eqn11[1]");
    // The residual is the output element less the routine's value: 1.0 - 6.0 / 4.0 = -0.5.
    EXPECT_DOUBLE_EQ(const_cast<EQL_EquationType*>(equation)->Residual(), 1.0 - 1.5);
    double jac[3];
    int n = 0;
    EXPECT_EQ(binding->Jacobian(jac, n), 0);
    EXPECT_EQ(n, 3);
    // Entries follow the order of the terms, the output first and then the inputs: q - a/b has the
    // slope 1 in q, -1/b in a, and a/b^2 = 0.375 in b.
    EXPECT_DOUBLE_EQ(jac[0], 1.0);
    EXPECT_DOUBLE_EQ(jac[1], -1.0 / 4.0);
    EXPECT_DOUBLE_EQ(jac[2], 6.0 / 16.0);
    // The residual and the Jacobian share one call, as the inputs did not change in between and
    // the derivatives came from the routine; differencing would have raised the count. This has to
    // be checked before b is moved below.
    EXPECT_EQ(binding->RoutineCalls(), 1);
    // A zero divisor fails the call, and the equation says so.
    b->SetCurrentValue(0.0);
    // The changed input makes the kept result stale, so the routine is called again, and its
    // failure flag reaches the caller as an exception.
    EXPECT_THROW(const_cast<EQL_EquationType*>(equation)->Residual(), EQL_HostError);
}

TEST_F(ProcLibs, EnthalpyBindingOverAComponentList) {
    EQL_COMPONENTLISTNAME list;
    EQL_REALPARAMETER t(true), p(true);
    EQL_Value tv(15.55561, eqx::kUserSource), pv(1.01325, eqx::kUserSource);
    t.Assign(&tv);
    p.Assign(&pv);
    std::vector<std::unique_ptr<EQL_REALVARIABLE>> hl;
    for (int k = 0; k < 3; ++k) hl.push_back(Var(0.0));
    EQL_ModelTypeEx model;
    int count = 0;
    {
        // A counting binding gets one argument pass and no LastArgument. Both inputs are
        // parameters and the phase goes by value, so each of the 3 equations has a single nonzero,
        // its own output, and count moves from 0 to 3.
        EQLProc_PENTH_MOLAR counting(true, 0, &list);
        counting.Argument(t);
        counting.Argument(p);
        counting.Argument(0);
        counting.Argument();
        counting.SetDimensionSize(3);
        for (auto& h : hl) counting.Element(*h);
        EXPECT_EQ(counting.NZAndEqnContribution(&model, 2, count), 3);
        EXPECT_EQ(count, 3);
    }
    auto* b = new EQLProc_PENTH_MOLAR(false, 0, &list);
    for (int pass = 0; pass < 2; ++pass) {
        b->Argument(t);
        b->Argument(p);
        b->Argument(0);
        b->Argument();
        b->SetDimensionSize(3);
        for (auto& h : hl) b->Element(*h);
        b->LastArgument();
    }
    model.BeginEmission(8);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 0;
    b->CreateEquationsAndSetGroup(2, 144937432, rows, cols, index, &model, "EQL_Eqn18", 0);
    b->Release();
    std::vector<double> res(3);
    int n = 0;
    EXPECT_EQ(b->Residuals(res.data(), n), 0);
    for (int k = 0; k < 3; ++k) {
        const double scale = 1.0 + 0.1 * k;
        // The outputs stand at 0, so each residual is minus the enthalpy. For k = 0 that is 1e-4 *
        // -9.44439 - 0.03 = -0.030944439, and the residual is +0.030944439.
        EXPECT_NEAR(res[static_cast<size_t>(k)], -(1e-4 * scale * (15.55561 - 25.0) - 0.03 * scale), 1e-15);
    }
    EXPECT_EQ(list.OpenPropertiesCalls(), 0);
    // Parameters only: every row is the output's 1.0, and nothing is differenced.
    double jac[3];
    // n goes in and out by reference; setting it back to 0 makes the 3 below the Jacobian's own
    // count.
    n = 0;
    EXPECT_EQ(b->Jacobian(jac, n), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(jac[0], 1.0);
    // The call made for the residuals has served the Jacobian too.
    EXPECT_EQ(b->RoutineCalls(), 1);
}

// Each law at a point that shows one of its branches: the value, and where the branch decides a
// slope, d(output 0)/d(input) at the inputs named.
TEST_F(ProcLibs, LatheRoutinesAtTheirBranches) {
    // The input number indexes the derivatives directly, since these cases are called with one
    // output and its row starts at 0.
    struct Slope {
        int input;
        double value;
    };
    // The smooth step is 0.5 high and 1.5 steep at its middle, so 0.3 halfway into a band of 1e-8
    // gives 0.15 and a slope of -0.3 * 1.5 / 1e-8 = -4.5e7 in the limit. The countercurrent log
    // mean pairs input 0 with 3 and 1 with 2: 80 - 20 = 60 and 100 - 60 = 40 give 20 / ln 1.5.
    // Cocurrent pairs 0 with 1 and 2 with 3: 80 and 20 give 60 / ln 4.
    struct Case {
        const char* what;
        const char* entry;
        std::vector<ScalarArg> inputs;
        double output;
        std::vector<Slope> slopes;
    } cases[] = {
        // A duty of none is a heating duty: its slope in QR is the step towards T_MAX, far away.
        {"no duty", "ZQ55IF_spqspc", {0.0, -250.0, -253.15, 9726.85, 5.0}, 0.0, {{0, 1.0}}},
        // A limit of 0 takes the band 1e-8 and a slope in the limit without the band's part.
        {"a minimum of 0 met", "ZQ55IF_spminrmp", {0.3, 0.0, 0.0}, 0.0, {}},
        {"halfway into the band of a minimum of 0", "ZQ55IF_spminrmp", {0.3, 0.5e-8, 0.0}, 0.15, {{2, -0.3 * 1.5 / 1e-8}}},
        {"an empty vessel with a band of 0", "ZQ55IF_spminarm", {7.0, 0.0, 0.0, 10.0}, 0.0, {}},
        // A horizontal shell below its bottom is empty, above its top full; a vertical level is held
        // within the cylinder, and only there moves the area.
        {"below a horizontal shell", "ZQ55IF_splevv", {-0.5, 4.0, 2.0, "Horizontal", "Flat"}, 0.0, {}},
        {"above a horizontal shell", "ZQ55IF_splevv", {3.0, 4.0, 2.0, "Horizontal", "Flat"}, 4.0 * kPi, {}},
        {"wetted below a horizontal shell", "ZQ55IF_spwav", {-0.5, 4.0, 2.0, "Horizontal", "Flat"}, 0.0, {{0, 0.0}}},
        {"wetted at the bottom of a horizontal shell", "ZQ55IF_spwav", {0.0, 4.0, 2.0, "Horizontal", "Flat"}, 0.0, {{0, 0.0}}},
        {"wetted above a horizontal shell", "ZQ55IF_spwav", {3.0, 4.0, 2.0, "Horizontal", "Flat"}, kPi * 2.0 * (4.0 + 2 * 0.25 * 2.0), {}},
        {"wetted below a vertical cylinder", "ZQ55IF_spwav", {-0.5, 4.0, 2.0, "Vertical", "Flat"}, 0.25 * kPi * 4.0, {{0, 0.0}, {1, 0.0}}},
        {"wetted above a vertical cylinder",
         "ZQ55IF_spwav",
         {5.0, 4.0, 2.0, "Vertical", "Flat"},
         kPi + kPi * 2.0 * 4.0,
         {{0, 0.0}, {1, 2.0 * kPi}}},
        // The log mean: counter- and cocurrent ends, equal ends, no differences, a cooled process.
        {"countercurrent", "ZQ55IF_splmtd", {20.0, 100.0, 60.0, 80.0, "Countercurrent"}, 20.0 / std::log(1.5), {}},
        {"cocurrent", "ZQ55IF_splmtd", {20.0, 100.0, 60.0, 80.0, "Cocurrent"}, 60.0 / std::log(4.0), {}},
        {"equal ends", "ZQ55IF_splmtd", {20.0, 100.0, 60.0, 60.0, "Countercurrent"}, 40.0, {{0, -0.5}, {3, 0.5}}},
        {"no differences", "ZQ55IF_splmtd", {50.0, 50.0, 50.0, 50.0, "Countercurrent"}, 0.0, {{0, -0.5}, {2, -0.5}}},
        {"a medium colder at both ends", "ZQ55IF_splmtd", {40.0, 10.0, 20.0, 20.0, "Countercurrent"}, -10.0 / std::log(2.0), {}},
        // Limits that meet, and a value at either limit: its own slope.
        {"limits that meet", "ZQ55IF_splimit", {0.4, 0.5, 0.5}, 0.5, {}},
        {"at the lower limit", "ZQ55IF_splimit", {0.0, 0.0, 1.0}, 0.0, {{0, 1.0}, {1, 0.0}}},
        {"at the upper limit", "ZQ55IF_splimit", {1.0, 0.0, 1.0}, 1.0, {{0, 1.0}, {2, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DirectCall r = CallDirect(Entry("Lathe", c.entry), c.inputs, 1);
        ASSERT_EQ(r.iFail, 0);
        EXPECT_NEAR(r.outputs[0], c.output, 1e-12 * (1.0 + std::fabs(c.output)));
        // Where both end differences are equal the log formula is 0/0; the expected slopes of 0.5
        // in size are those of the plain mean, which the log mean approaches there.
        for (const Slope& d : c.slopes)
            EXPECT_NEAR(r.derivatives[static_cast<size_t>(d.input)], d.value, 1e-9 * (1.0 + std::fabs(d.value))) << "input " << d.input;
    }
    // In the temperature cross the ends are 80 - 20 = 60 and 50 - 60 = -10, of opposite sign; in
    // the last case they are 60 and 0. Either leaves the logarithm of their ratio without a finite
    // value.
    const std::vector<LawCase> refused = {
        {"ZQ55IF_splevv", {1.0, 4.0, 0.0, "Vertical", "Flat"}, {0.0}},
        {"ZQ55IF_spwav", {1.0, 4.0, 0.0, "Vertical", "Flat"}, {0.0}},
        {"ZQ55IF_splmtd", {20.0, 100.0, 60.0, 80.0, "Crossflow"}, {0.0}},
        {"ZQ55IF_splmtd", {20.0, 50.0, 60.0, 80.0, "Countercurrent"}, {0.0}},    // a temperature cross
        {"ZQ55IF_splmtd", {20.0, 100.0, 100.0, 80.0, "Countercurrent"}, {0.0}},  // one end without difference
    };
    for (const LawCase& c : refused) EXPECT_NE(CallDirect(Entry("Lathe", c.entry), c.inputs, 1).iFail, 0) << c.entry;
}

}  // namespace proclibs_test
}  // namespace pt
