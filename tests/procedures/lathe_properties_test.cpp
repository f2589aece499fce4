// The base library's limit, factor and component-property routines of the stand-in "Lathe": their
// laws at chosen points (hand-computed from component_laws.h), their derivatives against central
// differences, and what they refuse. Arrays are mole-fraction vectors over a list of three
// components, k = 0, 1, 2.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../host/ProcLibs/component_laws.h"

#include "Lathe51/procedures.h"
#include "eqxexp/procedure.h"
#include "eqxexp/values.h"
#include "procedures/binding_harness.h"
#include "procedures/declarations_check.h"

namespace lathe_properties_test {

// One input argument: a real, a real vector, a matrix (rows x columns, the row index fastest), or a
// text (40 characters, one input value).
struct Arg {
    Arg(double v) : values{v} {}
    Arg(const char* t) : text(t), isText(true) {}
    Arg(std::vector<double> v) : values(std::move(v)), array(true), dims{static_cast<int>(values.size())} {}
    Arg(std::vector<double> v, int rows, int columns) : values(std::move(v)), array(true), dims{rows, columns} {}
    std::vector<double> values;
    bool array = false;
    std::vector<int> dims;
    std::string text;
    bool isText = false;
};

struct Result {
    std::vector<double> outputs;
    std::vector<double> derivatives;  // output element x input value
    int iFail = 1;
};

// Calls a routine with the arguments packed one word per value (five words per text), the sizes of
// the vector arguments as its dimensions, and `outputs` output elements: one output argument per
// element, or the arguments of the sizes `outputArgs`.
Result Call(const char* entry, const std::vector<Arg>& args, int outputs, int callType = 4, const std::vector<int>& outputArgs = {}) {
    int level = 0;
    EQL_ProcedureEntry routine = eqx::FindProcedure("Lathe", entry, &level);
    EXPECT_NE(routine, nullptr) << entry;
    if (routine == nullptr) return {};
    std::vector<int> offsets, dims;
    std::vector<double> block;
    int inputValues = 0;
    for (const Arg& a : args) {
        offsets.push_back(static_cast<int>(block.size()) + 1);
        if (a.array) dims.insert(dims.end(), a.dims.begin(), a.dims.end());
        for (double v : a.values) block.push_back(0.0), eqx::StoreReal(&block.back(), v);
        inputValues += static_cast<int>(a.values.size());
        if (!a.isText) continue;
        std::string padded = a.text;
        padded.resize(40, ' ');
        block.resize(block.size() + 5, 0.0);
        std::memcpy(&block[block.size() - 5], padded.data(), 40);
        inputValues += 1;
    }
    const int inputWords = static_cast<int>(block.size());
    std::vector<int> outOffsets;
    if (outputArgs.empty()) {
        for (int o = 0; o < outputs; ++o) outOffsets.push_back(inputWords + 1 + o);
        dims.push_back(outputs);
    } else {
        int at = inputWords + 1;
        for (int size : outputArgs) {
            outOffsets.push_back(at);
            at += size;
            if (size > 1) dims.push_back(size);
        }
    }
    block.resize(static_cast<size_t>(inputWords + outputs), 0.0);
    Result r;
    r.derivatives.assign(static_cast<size_t>(outputs * inputValues), 0.0);
    int arg8 = 0, nWork = 0, nOut = outputs, nIn = inputValues;
    routine(block.data(), dims.data(), block.data(), dims.data(), offsets.data(), outOffsets.data(), &r.iFail, &arg8, nullptr, &nWork,
            r.derivatives.data(), &nOut, &nIn, &callType);
    for (int o = 0; o < outputs; ++o) r.outputs.push_back(block[static_cast<size_t>(inputWords + o)]);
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
        // Molar densities: the liquid's of the volume sum, the ideal gas's; liquid enthalpies
        // hl_k(125) = 1e-4 (1 + 0.1 k) 100 - 0.03 (1 + 0.1 k) = -0.02 (1 + 0.1 k); conductivities
        // lambda_k(125) = 0.72 / (1 + 0.5 k) = 0.72, 0.48, 0.36 W/(m K).
        {"ZQ55IF_sprhol", {125.0, 2.0, kX}, {rholX}},
        {"ZQ55IF_sprhov", {125.0, 2.0, kY}, {2.0 / (0.0831446 * 398.15)}},
        {"ZQ55IF_sphl", {125.0, 2.0, kX}, {-0.02 * 1.13}},
        {"ZQ55IF_spcondl", {125.0, 2.0, kX}, {0.2 * 0.72 + 0.3 * 0.48 + 0.5 * 0.36}},
        {"ZQ55IF_spmwseg", {}, {60.0, 90.0, 120.0}},
        // At 300 K the exponents A_k - B_k / 300 are 11 - 10, 10.5 - 11 and 10 - 12.
        {"ZQ55IF_sppsat", {26.85}, {std::exp(1.0), std::exp(-0.5), std::exp(-2.0)}},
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

// Every derivative the routine gives against the central difference of its outputs; a text has none.
void ExpectDerivativesMatch(const char* entry, const std::vector<Arg>& inputs, int outputs, const std::vector<int>& outputArgs = {}) {
    const Result at = Call(entry, inputs, outputs, 4, outputArgs);
    ASSERT_EQ(at.iFail, 0) << entry;
    const size_t values = outputs > 0 ? at.derivatives.size() / static_cast<size_t>(outputs) : 0;
    size_t value = 0;
    for (size_t a = 0; a < inputs.size(); ++a) {
        if (inputs[a].isText) ++value;
        for (size_t i = 0; i < inputs[a].values.size(); ++i, ++value) {
            const double x = inputs[a].values[i];
            const double h = x != 0.0 ? 1e-6 * std::fabs(x) : 1e-6;
            std::vector<Arg> up = inputs, down = inputs;
            up[a].values[i] = x + h;
            down[a].values[i] = x - h;
            const Result u = Call(entry, up, outputs, 0, outputArgs), d = Call(entry, down, outputs, 0, outputArgs);
            ASSERT_EQ(u.iFail + d.iFail, 0) << entry << " input value " << value;
            for (int o = 0; o < outputs; ++o) {
                const double numeric = (u.outputs[static_cast<size_t>(o)] - d.outputs[static_cast<size_t>(o)]) / (2 * h);
                EXPECT_NEAR(at.derivatives[static_cast<size_t>(o) * values + value], numeric, 1e-6 * (1.0 + std::fabs(numeric)))
                    << entry << " output " << o << " input value " << value;
            }
        }
    }
}

TEST(LatheProperties, DerivativesMatchCentralDifferences) {
    for (const Case& c : Cases()) ExpectDerivativesMatch(c.entry, c.inputs, static_cast<int>(c.outputs.size()));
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
        {"ZQ55IF_sprhol", {25.0, 1.0, std::vector<double>{0.0, 0.0}}, {0.0}},                 // no liquid
        {"ZQ55IF_sprhov", {-273.15, 1.0, kY}, {0.0}},                                         // no absolute temperature
    };
    for (const Case& c : cases) EXPECT_NE(Call(c.entry, c.inputs, 1).iFail, 0) << c.entry;
}

// The three-phase flash at T and VF, (T, VF, z, rigour) -> (P, Y, X1, X2, LF2, HV, HL1, HL2).
struct Flash3 {
    double p, lf2, hv, hl1, hl2;
    std::vector<double> y, x1, x2;
    int iFail;
};
std::vector<int> Flash3Outputs(size_t n) {
    const int c = static_cast<int>(n);
    return {1, c, c, c, 1, 1, 1, 1};
}
std::vector<Arg> Flash3Inputs(double t, double vf, const std::vector<double>& z) { return {t, vf, z, "FULL"}; }
Flash3 CallFlash3(double t, double vf, const std::vector<double>& z) {
    const size_t n = z.size();
    const Result r = Call("ZQ55IF_spfl3tv", Flash3Inputs(t, vf, z), static_cast<int>(3 * n + 5), 4, Flash3Outputs(n));
    const auto slice = [&](size_t from) { return std::vector<double>(r.outputs.begin() + from, r.outputs.begin() + from + n); };
    Flash3 f{};
    f.iFail = r.iFail;
    f.p = r.outputs[0];
    f.y = slice(1);
    f.x1 = slice(1 + n);
    f.x2 = slice(1 + 2 * n);
    f.lf2 = r.outputs[3 * n + 1];
    f.hv = r.outputs[3 * n + 2];
    f.hl1 = r.outputs[3 * n + 3];
    f.hl2 = r.outputs[3 * n + 4];
    return f;
}

// At 300 K (26.85 C) Psat = e, e^-0.5, e^-2. The liquid X1 = (0.5, 0.25, 0.25) has X2 = D X1 =
// (0.125, 0.3125, 0.5625), which sums to 1 too, and the bubble pressure P = sum Psat X1 of the vapour
// Y = Psat X1 / P; the mixture of the three in the split LF1 : LF2 : VF = 0.5 : 0.3 : 0.2 flashes back
// to them.
TEST(LatheProperties, TheThreePhaseFlashFindsThePhasesOfItsMixture) {
    const std::vector<double> x1 = {0.5, 0.25, 0.25}, x2 = {0.125, 0.3125, 0.5625};
    const double psat[3] = {std::exp(1.0), std::exp(-0.5), std::exp(-2.0)};
    const double p = 0.5 * psat[0] + 0.25 * psat[1] + 0.25 * psat[2];
    std::vector<double> y, z;
    for (int k = 0; k < 3; ++k) {
        y.push_back(psat[k] * x1[k] / p);
        z.push_back(0.5 * x1[k] + 0.3 * x2[k] + 0.2 * y[k]);
    }
    const Flash3 f = CallFlash3(26.85, 0.2, z);
    ASSERT_EQ(f.iFail, 0);
    EXPECT_NEAR(f.p, p, 1e-12);
    EXPECT_NEAR(f.lf2, 0.3, 1e-12);
    double hv = 0, hl1 = 0, hl2 = 0;
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.y[k], y[k], 1e-12) << k;
        EXPECT_NEAR(f.x1[k], x1[k], 1e-12) << k;
        EXPECT_NEAR(f.x2[k], x2[k], 1e-12) << k;
        hv += y[k] * proplaw::VapourEnthalpy(k, 26.85);
        hl1 += x1[k] * proplaw::LiquidEnthalpy(k, 26.85);
        hl2 += x2[k] * proplaw::LiquidEnthalpy(k, 26.85);
    }
    EXPECT_NEAR(f.hv, hv, 1e-14);
    EXPECT_NEAR(f.hl1, hl1, 1e-14);
    EXPECT_NEAR(f.hl2, hl2, 1e-14);
    ExpectDerivativesMatch("ZQ55IF_spfl3tv", Flash3Inputs(26.85, 0.2, z), 14, Flash3Outputs(3));
}

// A charge of four components, the last absent (as a polymer is from the flash of a reactor's charge),
// at 50 C: the phases are in the equilibrium of the laws and hold the charge.
TEST(LatheProperties, TheThreePhaseFlashKeepsEquilibriumAndBalances) {
    const std::vector<double> z = {0.25, 0.72, 0.03, 0.0};
    const double vf = 0.05;
    const Flash3 f = CallFlash3(50.0, vf, z);
    ASSERT_EQ(f.iFail, 0);
    EXPECT_GT(f.lf2, 0.0);
    EXPECT_LT(f.lf2, 1.0 - vf);
    double sy = 0, sx1 = 0, sx2 = 0;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(f.y[k], proplaw::KValue(k, 50.0, f.p) * f.x1[k], 1e-13) << k;
        EXPECT_NEAR(f.x2[k], (0.25 + k) * f.x1[k], 1e-13) << k;
        EXPECT_NEAR((1.0 - vf - f.lf2) * f.x1[k] + f.lf2 * f.x2[k] + vf * f.y[k], z[k], 1e-13) << k;
        sy += f.y[k], sx1 += f.x1[k], sx2 += f.x2[k];
    }
    EXPECT_EQ(f.x1[3], 0.0);
    EXPECT_NEAR(sy, 1.0, 1e-13);
    EXPECT_NEAR(sx1, 1.0, 1e-13);
    EXPECT_NEAR(sx2, 1.0, 1e-13);
}

TEST(LatheProperties, TheThreePhaseFlashRefusesWhatDoesNotSplitIntoThreePhases) {
    struct Refusal {
        double t, vf;
        std::vector<double> z;
    };
    const std::vector<Refusal> refusals = {
        {50.0, 1.0, {0.25, 0.72, 0.03}},   // all vapour
        {50.0, -0.1, {0.25, 0.72, 0.03}},  // a negative vapour fraction
        {50.0, 0.05, {0.3, 0.8, -0.1}},    // a negative fraction
        {50.0, 0.05, {0.0, 0.0, 0.0}},     // nothing to flash
        {50.0, 0.05, {1.0}},               // one component, one liquid
        {50.0, 0.05, {0.9, 0.1, 0.0}},     // a liquid that does not split
    };
    for (const Refusal& r : refusals) EXPECT_NE(CallFlash3(r.t, r.vf, r.z).iFail, 0) << r.vf << " " << r.z[0];
    // Outputs other than those of the list.
    EXPECT_NE(Call("ZQ55IF_spfl3tv", Flash3Inputs(50.0, 0.05, {0.25, 0.72, 0.03}), 3 * 3 + 4).iFail, 0);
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
    Check<EQLProc_PDENS_MOL_LIQ>("PDENS_MOL_LIQ", lathe, entries);
    Check<EQLProc_PDENS_MOL_VAP>("PDENS_MOL_VAP", lathe, entries);
    Check<EQLProc_PENTH_MOL_LIQ>("PENTH_MOL_LIQ", lathe, entries);
    Check<EQLProc_PCOND_LIQ>("PCOND_LIQ", lathe, entries);
    Check<EQLProc_PMOLWEIGHTS_SEG>("PMOLWEIGHTS_SEG", lathe, entries);
    Check<EQLProc_PVAP_PRESSURES>("PVAP_PRESSURES", lathe, entries);
    Check<EQLProc_PFLASH3TV>("PFLASH3TV", lathe, entries);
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
    // Over an empty list the binding packs nothing and its call gives nothing.
    EXPECT_TRUE(ResidualsThroughBinding<EQLProc_PMOLWEIGHTS>({}, {}).empty());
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

// The flash through its binding, the rigour a string parameter among the inputs: at the phases of
// its mixture every residual is zero, and the derivatives are those of the residuals.
TEST(LatheProperties, TheThreePhaseFlashBindingTakesItsTablesArguments) {
    const std::vector<double> z = {0.4, 0.35, 0.25};
    const Flash3 f = CallFlash3(60.0, 0.1, z);
    ASSERT_EQ(f.iFail, 0);
    EQL_COMPONENTLISTNAME list;
    pt::ArgList args;
    args.Real(60.0).Real(0.1).Reals({3}, z).Text("FULL");
    args.Real(f.p).Reals({3}, f.y).Reals({3}, f.x1).Reals({3}, f.x2).Real(f.lf2).Real(f.hv).Real(f.hl1).Real(f.hl2);
    pt::Bound<EQLProc_PFLASH3TV> bound(new EQLProc_PFLASH3TV(false, 100, &list), args, 84, "EQL_Eqn117");
    EXPECT_EQ(bound.Equations(), 14);
    int status = -1;
    for (double r : bound.Residuals(&status)) EXPECT_NEAR(r, 0.0, 1e-15);
    EXPECT_EQ(status, 0);
    const std::vector<double> jac = bound.Jacobian(&status), numeric = bound.NumericalJacobian();
    EXPECT_EQ(status, 0);
    ASSERT_EQ(jac.size(), numeric.size());
    for (size_t i = 0; i < jac.size(); ++i) EXPECT_NEAR(jac[i], numeric[i], 1e-6 * (1 + std::fabs(numeric[i]))) << i;
}

// The three-phase flash without vapour (the two liquids of the first test in their own split at
// their bubble pressure), and a temperature at or below absolute zero; the vapour pressures at such
// a temperature; the liquid density of a polymer-containing liquid without liquid; the signs of the
// polymer reaction rates.
TEST(LatheProperties, EdgesOfTheFlashTheVapourPressuresAndThePolymerRoutines) {
    const std::vector<double> x1 = {0.5, 0.25, 0.25}, x2 = {0.125, 0.3125, 0.5625};
    const double p = 0.5 * std::exp(1.0) + 0.25 * std::exp(-0.5) + 0.25 * std::exp(-2.0);
    std::vector<double> z;
    for (int k = 0; k < 3; ++k) z.push_back(0.625 * x1[k] + 0.375 * x2[k]);
    const Flash3 f = CallFlash3(26.85, 0.0, z);
    ASSERT_EQ(f.iFail, 0);
    EXPECT_NEAR(f.p, p, 1e-12);
    EXPECT_NEAR(f.lf2, 0.375, 1e-12);
    EXPECT_NE(CallFlash3(-273.15, 0.0, z).iFail, 0);
    EXPECT_NE(Call("ZQ55IF_sppsat", {-273.15}, 3).iFail, 0);
    EXPECT_NE(Call("ZQ55IF_sprhop", {25.0, 1.0, std::vector<double>{0.0, 0.0, 0.0}, 0.5, std::vector<double>{1.0, 3.0}, 9.0}, 1).iFail, 0);
    // r = 0.001 (1 + 0.01 T) (1 + 0.001 P): a mass rate r (k + 1) z_k, an attribute's rate -r (i + 1) a_i.
    const double r = 0.001 * 1.5 * 1.002;
    const Result rates =
        Call("ZQ55IF_spreacp", {50.0, 2.0, kX, std::vector<double>{1.0, 2.0}, Arg({1.0, 2.0, 3.0, 4.0}, 2, 2), std::vector<double>{0.0}}, 9,
             0, {3, 2, 4});
    ASSERT_EQ(rates.iFail, 0);
    const std::vector<double> expected = {r * 0.2,  r * 2 * 0.3,  r * 3 * 0.5,  -r * 1.0,    -r * 2 * 2.0,
                                          -r * 1.0, -r * 2 * 2.0, -r * 3 * 3.0, -r * 4 * 4.0};
    for (size_t e = 0; e < expected.size(); ++e) EXPECT_NEAR(rates.outputs[e], expected[e], 1e-15) << e;
}

}  // namespace lathe_properties_test
