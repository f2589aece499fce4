// The base library's limit, factor and component-property routines of the stand-in "Lathe": their
// laws at chosen points (hand-computed from component_laws.h), their derivatives against central
// differences, and what they refuse. Arrays are mole-fraction vectors over a list of three
// components, k = 0, 1, 2.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Lathe51/procedures.h"
#include "eqxexp/procedure.h"
#include "eqxexp/values.h"
#include "procedures/declarations_check.h"

namespace lathe_properties_test {

// One input argument: a real, a real vector, or a matrix (rows x columns, the row index fastest).
struct Arg {
    Arg(double v) : values{v} {}
    Arg(std::vector<double> v) : values(std::move(v)), array(true), dims{static_cast<int>(values.size())} {}
    Arg(std::vector<double> v, int rows, int columns) : values(std::move(v)), array(true), dims{rows, columns} {}
    std::vector<double> values;
    bool array = false;
    std::vector<int> dims;
};

struct Result {
    std::vector<double> outputs;
    std::vector<double> derivatives;  // output element x input value
    int iFail = 1;
};

// Calls a routine with the arguments packed one word per value, the sizes of the vector arguments
// as its dimensions, and `outputs` output elements.
Result Call(const char* entry, const std::vector<Arg>& args, int outputs, int callType = 4) {
    int level = 0;
    EQL_ProcedureEntry routine = eqx::FindProcedure("Lathe", entry, &level);
    EXPECT_NE(routine, nullptr) << entry;
    if (routine == nullptr) return {};
    std::vector<int> offsets, dims;
    std::vector<double> block;
    for (const Arg& a : args) {
        offsets.push_back(static_cast<int>(block.size()) + 1);
        if (a.array) dims.insert(dims.end(), a.dims.begin(), a.dims.end());
        for (double v : a.values) block.push_back(0.0), eqx::StoreReal(&block.back(), v);
    }
    const int inputValues = static_cast<int>(block.size());
    std::vector<int> outOffsets;
    for (int o = 0; o < outputs; ++o) outOffsets.push_back(inputValues + 1 + o);
    block.resize(static_cast<size_t>(inputValues + outputs), 0.0);
    dims.push_back(outputs);
    Result r;
    r.derivatives.assign(static_cast<size_t>(outputs * inputValues), 0.0);
    int arg8 = 0, nWork = 0, nOut = outputs, nIn = inputValues;
    routine(block.data(), dims.data(), block.data(), dims.data(), offsets.data(), outOffsets.data(), &r.iFail, &arg8, nullptr, &nWork,
            r.derivatives.data(), &nOut, &nIn, &callType);
    for (int o = 0; o < outputs; ++o) r.outputs.push_back(block[static_cast<size_t>(inputValues + o)]);
    return r;
}

struct Case {
    const char* entry;
    std::vector<Arg> inputs;
    std::vector<double> outputs;
};

const std::vector<double> kX = {0.2, 0.3, 0.5}, kY = {0.6, 0.3, 0.1};

// Four analyses of differing shapes (2 x 1, 1 x 2, none, 1 x 1): the NC laws take them as given.
const std::vector<Arg> kAnalyses = {Arg({0.1, 0.2}, 2, 1), Arg({0.3, 0.4}, 1, 2), Arg({}, 0, 0), Arg({0.5}, 1, 1)};
std::vector<Arg> NcInputs(std::vector<double> w) {
    std::vector<Arg> in = {125.0, 2.0, std::move(w)};
    in.insert(in.end(), kAnalyses.begin(), kAnalyses.end());
    return in;
}

// (T, P, x, ZMOM, SFLOW over two segments, SMOM).
const std::vector<Arg> kPolymer = {125.0, 2.0, kX, 0.5, std::vector<double>{1.0, 3.0}, 200.0};

const std::vector<Case>& Cases() {
    // MW = 18, 27, 36; rhol_k = 50, 100/3, 25; liquid viscosity factors 0.5, 0.6, 0.7; vapour 0.01,
    // 0.011, 0.012.
    const double mwX = 0.2 * 18 + 0.3 * 27 + 0.5 * 36;              // 29.7
    const double rholX = 1.0 / (0.2 / 50 + 0.3 * 0.03 + 0.5 / 25);  // 1 / 0.033
    static const std::vector<Case> cases = {
        {"ZQ55IF_spmolwts", {}, {18.0, 27.0, 36.0}},
        {"ZQ55IF_spmolwt", {kX}, {mwX}},
        {"ZQ55IF_spphfac", {3.0, 2.0}, {2.25}},
        {"ZQ55IF_spphfac", {-1.0, 2.0}, {0.0}},
        {"ZQ55IF_splimit", {0.4, 0.0, 1.0}, {0.4}},
        {"ZQ55IF_splimit", {-0.4, 0.0, 1.0}, {0.0}},
        {"ZQ55IF_splimit", {1.4, 0.0, 1.0}, {1.0}},
        {"ZQ55IF_spcopy1", {0.7}, {0.7}},
        {"ZQ55IF_spviscl", {125.0, 2.0, kX}, {(0.2 * 0.5 + 0.3 * 0.6 + 0.5 * 0.7) * std::exp(-1.0)}},
        {"ZQ55IF_spviscv", {125.0, 2.0, kY}, {0.6 * 0.01 + 0.3 * 0.011 + 0.1 * 0.012}},
        {"ZQ55IF_spsigy", {125.0, 2.0, kX, kY}, {0.03 * 0.8}},
        {"ZQ55IF_spsig", {125.0, 2.0, kX}, {0.03 * 0.8}},
        {"ZQ55IF_sprhoml", {125.0, 2.0, kX}, {mwX * rholX}},
        // Solids at 125 C: hs_k = -0.03 (1 + 0.1 k); NC mass enthalpy 1000 sum w_k hs_k / MW_k =
        // -(1/3 + 11/30 + 1/2); NC mass density rhos_k MW_k / 1000 = 1.08 kg/L for every k; CI
        // densities rhos_k = 60, 40, 30.
        {"ZQ55IF_spnchm", NcInputs(kX), {-1.2}},
        {"ZQ55IF_spncrho", NcInputs(kX), {1.08}},
        {"ZQ55IF_spcihm", {125.0, 2.0, kX}, {-0.03 * 1.13}},
        {"ZQ55IF_spcirho", {125.0, 2.0, kX}, {1.0 / (0.2 / 60 + 0.3 / 40 + 0.5 / 30)}},
        // Polymer-containing liquids with ZMOM 0.5, segment flows 1 and 3 (S = 4) and SMOM 200:
        // DPw = 50 thickens the liquid 1.5 times; a mole of chains of DPn = 8 segments.
        {"ZQ55IF_spviscp", kPolymer, {(0.2 * 0.5 + 0.3 * 0.6 + 0.5 * 0.7) * std::exp(-1.0) * 1.5}},
        {"ZQ55IF_sprhop", kPolymer, {rholX * 0.5 / 4}},
        // Heat capacities Cp_k = 100, 110, 120 kJ/(kmol K), Cv_k 8.31446 less; the polymer liquid
        // raised by 0.001 DPw = 5 %.
        {"ZQ55IF_spcpv", {125.0, 2.0, kY}, {0.6 * 100 + 0.3 * 110 + 0.1 * 120}},
        {"ZQ55IF_spcvv", {125.0, 2.0, kY}, {0.6 * 100 + 0.3 * 110 + 0.1 * 120 - 8.31446}},
        {"ZQ55IF_spcvv", {125.0, 2.0, std::vector<double>{0.5}}, {0.5 * (100 - 8.31446)}},
        {"ZQ55IF_spcpl", {125.0, 2.0, kX}, {0.2 * 100 + 0.3 * 110 + 0.5 * 120}},
        {"ZQ55IF_spcplp", kPolymer, {113.0 * 1.05}},
    };
    return cases;
}

TEST(LatheProperties, RoutinesFollowTheirLaws) {
    for (const Case& c : Cases()) {
        const Result r = Call(c.entry, c.inputs, static_cast<int>(c.outputs.size()));
        ASSERT_EQ(r.iFail, 0) << c.entry;
        for (size_t o = 0; o < c.outputs.size(); ++o)
            EXPECT_NEAR(r.outputs[o], c.outputs[o], 1e-12 * (1 + std::fabs(c.outputs[o]))) << c.entry;
    }
}

TEST(LatheProperties, DerivativesMatchCentralDifferences) {
    for (const Case& c : Cases()) {
        const int outputs = static_cast<int>(c.outputs.size());
        const Result at = Call(c.entry, c.inputs, outputs);
        ASSERT_EQ(at.iFail, 0) << c.entry;
        const size_t values = outputs > 0 ? at.derivatives.size() / static_cast<size_t>(outputs) : 0;
        size_t value = 0;
        for (size_t a = 0; a < c.inputs.size(); ++a) {
            for (size_t i = 0; i < c.inputs[a].values.size(); ++i, ++value) {
                const double x = c.inputs[a].values[i];
                const double h = x != 0.0 ? 1e-6 * std::fabs(x) : 1e-6;
                std::vector<Arg> up = c.inputs, down = c.inputs;
                up[a].values[i] = x + h;
                down[a].values[i] = x - h;
                const Result u = Call(c.entry, up, outputs, 0), d = Call(c.entry, down, outputs, 0);
                for (int o = 0; o < outputs; ++o) {
                    const double numeric = (u.outputs[static_cast<size_t>(o)] - d.outputs[static_cast<size_t>(o)]) / (2 * h);
                    EXPECT_NEAR(at.derivatives[static_cast<size_t>(o) * values + value], numeric, 1e-6 * (1.0 + std::fabs(numeric)))
                        << c.entry << " output " << o << " input value " << value;
                }
            }
        }
    }
}

TEST(LatheProperties, RoutinesRefuseWhatTheyCannotCompute) {
    const std::vector<Case> cases = {
        {"ZQ55IF_spphfac", {3.0, 0.0}, {0.0}},                                                // no reference flow
        {"ZQ55IF_splimit", {0.5, 1.0, 0.0}, {0.0}},                                           // limits the wrong way round
        {"ZQ55IF_sprhoml", {25.0, 1.0, std::vector<double>{0.0, 0.0}}, {0.0}},                // no liquid
        {"ZQ55IF_spsigy", {25.0, 1.0, kX, std::vector<double>{1.0}}, {0.0}},                  // vectors of different sizes
        {"ZQ55IF_spncrho", NcInputs({0.0, 0.0}), {0.0}},                                      // no solids
        {"ZQ55IF_spcirho", {25.0, 1.0, std::vector<double>{0.0}}, {0.0}},                     // no solids
        {"ZQ55IF_spviscp", {25.0, 1.0, kX, 0.5, std::vector<double>{}, 200.0}, {0.0}},        // no segments
        {"ZQ55IF_sprhop", {25.0, 1.0, kX, 0.5, std::vector<double>{0.0, 0.0}}, {0.0}},        // too few arguments
        {"ZQ55IF_sprhop", {25.0, 1.0, kX, 0.5, std::vector<double>{1.0, -1.0}, 9.0}, {0.0}},  // no segment flow
        {"ZQ55IF_spcplp", {25.0, 1.0, kX, 0.5, std::vector<double>{}, 200.0}, {0.0}},         // no segments
        {"ZQ55IF_spcpl", {25.0, kX}, {0.0}},                                                  // too few arguments
    };
    for (const Case& c : cases) EXPECT_NE(Call(c.entry, c.inputs, 1).iFail, 0) << c.entry;
}

TEST(LatheProperties, BindingDeclarations) {
    std::set<std::string> entries;
    using pt::declarations::Check;
    const pt::declarations::Expected lathe = pt::declarations::kLathe;
    Check<EQLProc_PMOLWEIGHTS>("PMOLWEIGHTS", lathe, entries);
    Check<EQLProc_PMOLWEIGHT>("PMOLWEIGHT", lathe, entries);
    Check<EQLProc_PPHASEFAC>("PPHASEFAC", lathe, entries);
    Check<EQLProc_PLIMIT>("PLIMIT", lathe, entries);
    Check<EQLProc_PVISC_LIQ>("PVISC_LIQ", lathe, entries);
    Check<EQLProc_PVISC_VAP>("PVISC_VAP", lathe, entries);
    Check<EQLProc_PSURF_TENSY>("PSURF_TENSY", lathe, entries);
    Check<EQLProc_PSURF_TENS>("PSURF_TENS", lathe, entries);
    Check<EQLProc_PDENS_MASS_LIQ>("PDENS_MASS_LIQ", lathe, entries);
    Check<EQLProc_PENTH_MASS_NCSOLID>("PENTH_MASS_NCSOLID", lathe, entries);
    Check<EQLProc_PDENS_MASS_NCSOLID>("PDENS_MASS_NCSOLID", lathe, entries);
    Check<EQLProc_PENTH_MOL_CISOL>("PENTH_MOL_CISOL", lathe, entries);
    Check<EQLProc_PDENS_MOL_CISOL>("PDENS_MOL_CISOL", lathe, entries);
    Check<EQLProc_PVISC_MOL_LIQP>("PVISC_MOL_LIQP", lathe, entries);
    Check<EQLProc_PDENS_MOL_LIQP>("PDENS_MOL_LIQP", lathe, entries);
    Check<EQLProc_PCOPY1>("PCOPY1", lathe, entries);
    Check<EQLProc_PCP_MOL_VAP>("PCP_MOL_VAP", lathe, entries);
    Check<EQLProc_PCV_MOL_VAP>("PCV_MOL_VAP", lathe, entries);
    Check<EQLProc_PCP_MOL_LIQ>("PCP_MOL_LIQ", lathe, entries);
    Check<EQLProc_PCP_MOL_LIQP>("PCP_MOL_LIQP", lathe, entries);
    Check<EQLProc_PREACTIONP_MOL>("PREACTIONP_MOL", lathe, entries);
    Check<EQLProc_PREACTIONPZN_MOL>("PREACTIONPZN_MOL", lathe, entries);
    Check<EQLProc_PREACTIONPIO_MOL>("PREACTIONPIO_MOL", lathe, entries);
}

// Binds a list binding's arguments (scalars, then vectors, in `args` order) and its outputs, emits its
// equations and returns their residuals (output - routine value).
template <class B>
std::vector<double> ResidualsThroughBinding(const std::vector<Arg>& args, const std::vector<double>& outputs) {
    EQL_COMPONENTLISTNAME list;
    std::vector<std::unique_ptr<EQL_REALVARIABLE>> vars;
    auto* b = new B(false, 0, &list);
    for (int pass = 0; pass < 2; ++pass) {
        vars.clear();
        for (const Arg& a : args) {
            if (!a.array) {
                vars.push_back(pt::Var(a.values[0]));
                b->Argument(*vars.back());
                continue;
            }
            b->Argument();
            for (int d : a.dims) b->SetDimensionSize(d);
            for (double v : a.values) vars.push_back(pt::Var(v)), b->Element(*vars.back());
        }
        if (B::Dimensions(B::InputArgs()) == 0) {
            vars.push_back(pt::Var(outputs[0]));
            b->Argument(*vars.back());
        } else {
            b->Argument();
            b->SetDimensionSize(static_cast<int>(outputs.size()));
            for (double v : outputs) vars.push_back(pt::Var(v)), b->Element(*vars.back());
        }
        b->LastArgument();
    }
    EQL_ModelTypeEx model;
    model.BeginEmission(64);
    int* rows = model.PatternRows();
    int* cols = model.PatternCols();
    int index = 0;
    b->CreateEquationsAndSetGroup(1, 1, rows, cols, index, &model, "EQL_Eqn1", 0);
    std::vector<double> res(outputs.size());
    int n = 0;
    EXPECT_EQ(b->Residuals(res.data(), n), 0);
    b->Release();
    return res;
}

TEST(LatheProperties, BindingsPassVectorsOverTheList) {
    const std::vector<double> weights = ResidualsThroughBinding<EQLProc_PMOLWEIGHTS>({}, {18.0, 27.0, 30.0});
    EXPECT_EQ(weights, (std::vector<double>{0.0, 0.0, 30.0 - 36.0}));
    const std::vector<double> sigma = ResidualsThroughBinding<EQLProc_PSURF_TENSY>({125.0, 2.0, kX, kY}, {0.0});
    ASSERT_EQ(sigma.size(), 1u);
    EXPECT_NEAR(sigma[0], -0.03 * 0.8, 1e-15);
    // The solids bindings: the NC ones with their four matrices, at the level the routines are asked.
    const std::vector<double> nc = ResidualsThroughBinding<EQLProc_PENTH_MASS_NCSOLID>(NcInputs(kX), {-1.0});
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_NEAR(nc[0], -1.0 - -1.2, 1e-12);
    const std::vector<double> ncRho = ResidualsThroughBinding<EQLProc_PDENS_MASS_NCSOLID>(NcInputs(kY), {1.08});
    EXPECT_NEAR(ncRho[0], 0.0, 1e-12);
    const std::vector<double> ci = ResidualsThroughBinding<EQLProc_PENTH_MOL_CISOL>({125.0, 2.0, kX}, {0.0});
    EXPECT_NEAR(ci[0], 0.03 * 1.13, 1e-15);
    // The polymer bindings: the composition, then a moment, the segment vector and the other moment.
    const std::vector<double> mu = ResidualsThroughBinding<EQLProc_PVISC_MOL_LIQP>(kPolymer, {1.0});
    ASSERT_EQ(mu.size(), 1u);
    EXPECT_NEAR(mu[0], 1.0 - 0.63 * std::exp(-1.0) * 1.5, 1e-12);
    const std::vector<double> rho = ResidualsThroughBinding<EQLProc_PDENS_MOL_LIQP>(kPolymer, {1.0});
    EXPECT_NEAR(rho[0], 1.0 - 0.5 / 4 / (0.2 / 50 + 0.3 * 0.03 + 0.5 / 25), 1e-12);
    const std::vector<double> cp = ResidualsThroughBinding<EQLProc_PCP_MOL_LIQP>(kPolymer, {100.0});
    EXPECT_NEAR(cp[0], 100.0 - 113.0 * 1.05, 1e-12);
}

}  // namespace lathe_properties_test
