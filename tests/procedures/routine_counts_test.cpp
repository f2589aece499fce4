// The counts every routine of the stand-in libraries checks: a call whose number of input values or
// of output elements is not the one its arguments' sizes give fails, and so does a call with a
// negative size, even where the counts agree with it; the same call with the counts it asks for
// succeeds.

#include <vector>

#include "procedures/procedure_fixture.h"

namespace pt {
namespace routine_counts_test {

using A = RoutineArg;

const std::vector<double> kX = {0.2, 0.3, 0.5};

// Four analyses of an NC solid, of the shapes 2 x 1, 1 x 2, none and 1 x 1.
std::vector<A> NcInputs(std::vector<int> fractionDims, std::vector<double> w, std::vector<int> firstAnalysis = {2, 1}) {
    return {125.0,
            2.0,
            A::Reals(std::move(fractionDims), std::move(w)),
            A::Reals(std::move(firstAnalysis), {0.1, 0.2}),
            A::Reals({1, 2}, {0.3, 0.4}),
            A::Reals({0, 0}, {}),
            A::Reals({1, 1}, {0.5})};
}

// (T, P, x, ZMOM, SFLOW, SMOM) of a polymer-containing liquid.
std::vector<A> PolymerInputs(std::vector<int> xDims, std::vector<int> segmentDims) {
    return {125.0, 2.0, A::Reals(std::move(xDims), kX), 0.5, A::Reals(std::move(segmentDims), {1.0, 3.0}), 200.0};
}

// (T, P, z, scalar attributes, segment attributes, reaction texts) of the polymer reaction rates;
// the texts do not enter, so reals stand for them.
std::vector<A> RateInputs(int attributes, int reactions) {
    return {50.0,
            2.0,
            A::Reals({3}, kX),
            A::Reals({attributes}, {1.0, 2.0}),
            A::Reals({2, 2}, {1.0, 2.0, 3.0, 4.0}),
            A::Reals({reactions}, {0.0})};
}

// One polynomial curve of the compressor (with surge and stonewall flows) or of the pump.
RoutineCall PerformanceCurves(bool compressor) {
    RoutineCall c;
    c.inputs = {"Polynomials", 1, 2, A::Ints({1}, {2})};
    if (compressor) c.inputs.push_back("Yes");
    c.inputs.insert(c.inputs.end(), {1000.0, A::Reals({1}, {1000.0}), A::Reals({1, 2}, {1.0, 2.0}), A::Reals({1, 2}, {1.0, 2.0}),
                                     A::Reals({1, 4}, {100.0, 0.5, -0.02, -1e-4})});
    if (compressor) c.inputs.insert(c.inputs.end(), {A::Reals({1}, {10.0}), A::Reals({1}, {50.0})});
    c.inputs.insert(c.inputs.end(), {25.0, "Linear"});
    c.outputs = compressor ? 3 : 1;
    return c;
}

struct Counted {
    const char* library;
    const char* entry;
    RoutineCall call;
    bool outputsOfTheCall;  // the routine takes its number of outputs from the call (a list's size)
};

TEST(RoutineCounts, ACountOtherThanTheSizesGiveFails) {
    const std::vector<double> x = {0.0, 50.0, 100.0}, y = {0.0, 40.0, 100.0};
    const std::vector<Counted> routines = {
        {"Kestrel", "ZQ55IF_spvalve", {{3, A::Reals({3}, x), A::Reals({3}, y), 75.0, 0.0, 1000.0, 0}}, false},
        {"Kestrel", "ZQ55IF_SPPCBR", {{1e5, 1e-4}}, false},
        {"Kestrel", "ZQ55IF_SPPSON", {{25.0, 1.0, A::Reals({2}, {0.5, 0.5}), 28.97, 1}}, false},
        {"Kestrel", "ZQ55IF_SPPSONHP", {{0.0, 1.0, A::Reals({2}, {0.5, 0.5}), 28.97, 1, 0.3, A::Reals({2}, {1.0, 2.0}), 0.1}}, false},
        {"Kestrel",
         "ZQ55IF_SPPINT",
         {{0.1, 10.0, 0.5, 0.3, 1e-4, 1.0, 5.0, 0.5, 1000.0, 10.0, 0.02, 1.0, 0.01, "Slack", "Churchill"}, 3},
         false},
        {"Kestrel",
         "ZQ55IF_SPPMOM",
         {{0.1, 10.0, 0.5, 0.3, 1e-4, 1.0, 100.0, 0.2, 5.0, 0.5, 1000.0, 10.0, 0.02, 1.0, 0.01, "Slack", "Churchill"}, 2},
         false},
        {"Kestrel", "ZQ55IF_spvisccorr", {{1e4}}, false},
        {"Kestrel", "ZQ55IF_psimpint", {{10.0, 10.0, 8.0, 0.001, 1.0, 0.7, 40.0}, 3}, false},
        {"Kestrel", "ZQ55IF_pdienerint", {{10.0, 10.0, 8.0, 0.001, 1.0, 0.7, 1e-3, 0.9, 1.0, 0.0, 40.0}, 3}, false},
        {"Kestrel", "ZQ55IF_sppcurve", PerformanceCurves(true), false},
        {"Kestrel", "ZQ55IF_sppumpcurve", PerformanceCurves(false), false},
        {"Lathe", "ZQ55IF_spphfac", {{3.0, 2.0}}, false},
        {"Lathe", "ZQ55IF_splimit", {{0.4, 0.0, 1.0}}, false},
        {"Lathe", "ZQ55IF_spcopy1", {{0.7}}, false},
        {"Lathe", "ZQ55IF_spmolwts", {{}, 3}, true},
        {"Lathe", "ZQ55IF_spmwseg", {{}, 3}, true},
        {"Lathe", "ZQ55IF_sppsat", {{26.85}, 3}, true},
        {"Lathe", "ZQ55IF_spmolwt", {{A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spviscl", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spviscv", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spsig", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spsigy", {{125.0, 2.0, A::Reals({3}, kX), A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_sprhoml", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_sphl", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spcihm", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_sprhol", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spcirho", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_sprhov", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spcondl", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spcpv", {{125.0, 2.0, A::Reals({3}, kX)}}, false},
        {"Lathe", "ZQ55IF_spnchm", {NcInputs({2}, {0.5, 0.5})}, false},
        {"Lathe", "ZQ55IF_spncrho", {NcInputs({2}, {0.5, 0.5})}, false},
        {"Lathe", "ZQ55IF_spviscp", {PolymerInputs({3}, {2})}, false},
        {"Lathe", "ZQ55IF_sprhop", {PolymerInputs({3}, {2})}, false},
        {"Lathe", "ZQ55IF_spcplp", {PolymerInputs({3}, {2})}, false},
        {"Lathe", "ZQ55IF_spreacp", {RateInputs(2, 1), 3 + 2 + 4}, false},
    };
    for (const Counted& r : routines) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(CallRoutine(r.library, r.entry, r.call).iFail, 0);
        for (int shift : {-1, 1}) {
            RoutineCall inputs = r.call, outputs = r.call;
            inputs.inputShift = shift;
            outputs.outputShift = shift;
            EXPECT_NE(CallRoutine(r.library, r.entry, inputs).iFail, 0) << "input values moved by " << shift;
            if (!r.outputsOfTheCall) {
                EXPECT_NE(CallRoutine(r.library, r.entry, outputs).iFail, 0) << "output elements moved by " << shift;
            }
        }
    }
}

// A size of -1 makes counts of its own that agree with it: the routine refuses the size itself.
TEST(RoutineCounts, ANegativeSizeFailsWhereTheCountsAgreeWithIt) {
    const std::vector<Counted> calls = {
        {"Kestrel", "ZQ55IF_spvalve", {{3, A::Reals({-1}, {}), A::Reals({-1}, {}), 75.0, 0.0, 1000.0, 0}}, false},
        {"Kestrel", "ZQ55IF_SPPSON", {{25.0, 1.0, A::Reals({-1}, {}), 28.97, 1}}, false},
        {"Kestrel", "ZQ55IF_SPPSONHP", {{0.0, 1.0, A::Reals({2}, {0.5, 0.5}), 28.97, 1, 0.3, A::Reals({-1}, {}), 0.1}}, false},
        {"Lathe", "ZQ55IF_spmolwt", {{A::Reals({-1}, {})}}, false},
        {"Lathe", "ZQ55IF_sphl", {{125.0, 2.0, A::Reals({-1}, {})}}, false},
        {"Lathe", "ZQ55IF_spnchm", {NcInputs({-1}, {})}, false},
        {"Lathe", "ZQ55IF_spnchm", {NcInputs({2}, {0.5, 0.5}, {-1, 1})}, false},
        {"Lathe", "ZQ55IF_spviscp", {PolymerInputs({-1}, {2})}, false},
        {"Lathe", "ZQ55IF_spviscp", {PolymerInputs({3}, {-1})}, false},
        {"Lathe", "ZQ55IF_spreacp", {RateInputs(-1, 1), 3 - 1 + 4}, false},
        {"Lathe", "ZQ55IF_spreacp", {RateInputs(2, -1), 3 + 2 + 4}, false},
    };
    for (const Counted& c : calls) EXPECT_NE(CallRoutine(c.library, c.entry, c.call).iFail, 0) << c.entry;
}

// Two vectors that must be of one size are refused when they are not, even where the count of input
// values is the one the first vector's size gives.
TEST(RoutineCounts, VectorsOfOneSizeThatDifferFail) {
    RoutineCall valve{{3, A::Reals({3}, {0.0, 50.0, 100.0}), A::Reals({2}, {0.0, 40.0}), 75.0, 0.0, 1000.0, 0}};
    valve.inputShift = 1;
    EXPECT_NE(CallRoutine("Kestrel", "ZQ55IF_spvalve", valve).iFail, 0);
    RoutineCall tension{{125.0, 2.0, A::Reals({3}, kX), A::Reals({2}, {0.6, 0.4})}};
    tension.inputShift = 1;
    EXPECT_NE(CallRoutine("Lathe", "ZQ55IF_spsigy", tension).iFail, 0);
}

}  // namespace routine_counts_test
}  // namespace pt
