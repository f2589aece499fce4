// The closed-form relief flow methods, each built alone: which equations each valid-phases and polymer
// setting makes, the worked values of their equations at hand-computed points, the laws they stand
// for (the Bernoulli orifice, the ideal-gas nozzle of API 520, the omega methods) and what their
// faulty corners give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "models/relief/psv_simple.h"
#include "models/relief/psv_subcooled.h"
#include "models/relief/psv_sw.h"
#include "models/relief/psv_vap.h"
#include "support/built_model.h"

namespace relief_methods_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Method(const std::string& type, const Settings& values) {
    auto b = std::make_unique<kt::Built>(type, Names{"A", "B"});
    b->Run(values);
    return b;
}

std::string Num(double x) { return kt::Num(x); }

int LocalCount(kt::Built& b, const std::string& type) {
    if (type == "PSV_SIMPLE") return b.As<EQL_PSV_SIMPLE>().m_localEqnCount;
    if (type == "PSV_VAP") return b.As<EQL_PSV_VAP>().m_localEqnCount;
    if (type == "PSV_SUBCOOLED") return b.As<EQL_PSV_SUBCOOLED>().m_localEqnCount;
    return b.As<EQL_PSV_SW>().m_localEqnCount;
}

// The equations each option makes: the liquid heat capacity and the inlet vapour pressure follow the
// valid phases (Schmidt-Westphal gives vapour only a liquid heat capacity and a vapour pressure of its
// own), the polymer switch only moves the liquid heat capacity to the polymer routine.
TEST(ReliefMethods, TheOptionsChooseTheHeatCapacityAndVapourPressureEquations) {
    const struct {
        const char* type;
        Settings options;
        int count;
        Names calls;  // the procedure calls, in emission order
    } cases[] = {
        {"PSV_SIMPLE", {}, 2, {"DP_Limited"}},
        {"PSV_VAP", {}, 9, {"VapHeatCapConP", "VapHeatCapConV"}},
        {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid"}}, 14, {"InletLiqMolarHeatCap"}},
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "vapor-liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1\"S2\""}},
         14,
         {"InletLiqMolarHeatCap"}},
        {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 16, {"InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2"}},
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}},
         16,
         {"InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2"}},
        {"PSV_SUBCOOLED", {{"VALIDPHASES", "Vapor-Only"}}, 12, {}},
        {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}}, 28, {"VapHeatCapConP", "VapHeatCapConV"}},
        {"PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}}, 28, {"VapHeatCapConP", "VapHeatCapConV", "InletLiqMolarHeatCap"}},
        {"PSV_SW",
         {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1\"S2\""}},
         28,
         {"VapHeatCapConP", "VapHeatCapConV", "InletLiqMolarHeatCap"}},
        {"PSV_SW",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         30,
         {"VapHeatCapConP", "VapHeatCapConV", "InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2"}},
        {"PSV_SW",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}},
         30,
         {"VapHeatCapConP", "VapHeatCapConV", "InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2"}},
        {"PSV_SW", {{"VALIDPHASES", "Liquid-Only"}}, 26, {"VapHeatCapConP", "VapHeatCapConV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.options.empty() ? "" : c.options[0].second));
        auto b = Method(c.type, c.options);
        EXPECT_EQ(LocalCount(*b, c.type), c.count);
        Names calls;
        const eqx::EquationSet set = b->Equations();
        for (const auto& call : set.Calls()) {
            const std::string name = set.Equations()[static_cast<size_t>(call.equations[0])].name;
            calls.push_back(name.substr(0, name.find('[')));
        }
        EXPECT_EQ(calls, c.calls);
    }
}

// Each heat-capacity call passes the temperature, the pressure and its liquid's composition over the
// list, the polymer routine then the zeroth moment, the segment flows over "SEGMENTS" and the second
// moment; with two liquids the mixing equation comes before the polymer calls that give its operands.
TEST(ReliefMethods, TheHeatCapacityCallsPassTheirArgumentsInOrder) {
    const Names x = {"X(A)", "X(B)", "X(C)"}, x1 = {"X1(A)", "X1(B)", "X1(C)"}, x2 = {"X2(A)", "X2(B)", "X2(C)"};
    const Names polymer = {"ZMOMC", "SFLOWC(S1)", "SFLOWC(S2)", "SMOMC"};
    const auto call = [](const Names& z, const Names& attributes, const char* out) { return kt::Cat({{"T", "P"}, z, attributes, {out}}); };
    const struct {
        const char* phases;
        const char* polymer;
        const char* call;
        Names elements;
    } cases[] = {
        {"Vapor-Liquid", "No", "InletLiqMolarHeatCap[1]", call(x, {}, "CP_L0_MOL")},
        {"Vapor-Liquid", "Yes", "InletLiqMolarHeatCap[1]", call(x, polymer, "CP_L0_MOL")},
        {"Vapor-Liquid-Liquid", "No", "InletLiqMolarHeatCap1[1]", call(x1, {}, "CP_L0_MOL1")},
        {"Vapor-Liquid-Liquid", "No", "InletLiqMolarHeatCap2[1]", call(x2, {}, "CP_L0_MOL2")},
        {"Vapor-Liquid-Liquid", "Yes", "InletLiqMolarHeatCap1[1]", call(x1, polymer, "CP_L0_MOL1")},
        {"Vapor-Liquid-Liquid", "Yes", "InletLiqMolarHeatCap2[1]", call(x2, polymer, "CP_L0_MOL2")},
    };
    for (const char* type : {"PSV_SUBCOOLED", "PSV_SW", "PSV_HFF"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type) + " " + c.phases + " " + c.polymer + " " + c.call);
            kt::Built b(type, Names{"A", "B", "C"});
            b.Run({{"VALIDPHASES", c.phases}, {"POLYMERPROP", c.polymer}, {"SEGMENTS", "S1\"S2\""}});
            EXPECT_EQ(kt::CallElements(b, c.call), c.elements);
            if (std::string(c.phases) == "Vapor-Liquid-Liquid" && std::string(c.polymer) == "Yes") {
                const Names all = kt::EquationNames(b);
                const auto at = [&](const std::string& n) { return std::find(all.begin(), all.end(), n) - all.begin(); };
                EXPECT_LT(at("InletLiqMolarHeatCap2p"), at(c.call));
            }
        }
    kt::Built sw("PSV_SW", Names{"A", "B", "C"});
    sw.Run({});
    EXPECT_EQ(kt::CallElements(sw, "VapHeatCapConP[1]"), (Names{"T", "P", "Y(A)", "Y(B)", "Y(C)", "CP_V"}));
    EXPECT_EQ(kt::CallElements(*Method("PSV_VAP", {}), "VapHeatCapConV[1]"), (Names{"T", "P", "Y(A)", "Y(B)", "CV_V"}));
}

// The worked values of the equations, each at a point where the other operands are given.
TEST(ReliefMethods, WorkedValues) {
    const double etaCrit14 = 0.5282817877171742;  // (2 / 2.4)^3.5
    const struct {
        const char* type;
        Settings point;
        const char* equation;
        double residual;
    } cases[] = {
        // K 1.4: the critical pressure ratio (2 / 2.4)^3.5.
        {"PSV_VAP", {{"K", "1.4"}, {"ETA_CRIT", "0.5"}}, "CriticalPresFactor", 0.5 - etaCrit14},
        {"PSV_VAP", {{"K", "1.4"}, {"ETA_CRIT", Num(etaCrit14)}}, "CriticalPresFactor", 0.0},
        // A heat-capacity ratio at or below 1.00001 gives K 1.00001.
        {"PSV_VAP", {{"CP_V", "1"}, {"CV_V", "1"}, {"K", "1.2"}}, "EQL_Eqn3", 1.2 - 1.00001},
        {"PSV_VAP", {{"CP_V", "0.9"}, {"CV_V", "1"}, {"K", "1.2"}}, "EQL_Eqn3", 1.2 - 1.00001},
        {"PSV_VAP", {{"CP_V", "1.3"}, {"CV_V", "1"}, {"K", "1.2"}}, "EQL_Eqn3", 1.2 - 1.3},
        // An exit ratio equal to the critical one is critical flow.
        {"PSV_VAP", {{"ETA_A", "0.5"}, {"ETA_CRIT", "0.5"}, {"ETA", "0.7"}, {"CRITICAL_FLOW", "0.3"}}, "CriticalFlag", 0.3 - 1.0},
        {"PSV_VAP", {{"ETA_A", "0.5"}, {"ETA_CRIT", "0.5"}, {"ETA", "0.7"}}, "Pressurefactor", 0.7 - 0.5},
        {"PSV_VAP", {{"ETA_A", "0.6"}, {"ETA_CRIT", "0.5"}, {"ETA", "0.7"}, {"CRITICAL_FLOW", "0.3"}}, "CriticalFlag", 0.3},
        {"PSV_VAP", {{"ETA_A", "0.6"}, {"ETA_CRIT", "0.5"}, {"ETA", "0.7"}}, "Pressurefactor", 0.7 - 0.6},
        {"PSV_SW", {{"ETA_A", "0.5"}, {"ETA_CRIT", "0.5"}, {"ETA", "0.7"}, {"CRITICAL_FLOW", "0.3"}}, "CriticalFlag", 0.3 - 1.0},
        // The isentropic flow function: ETA 1 gives none; at K 1.4 and ETA 0.8, 3.5 (0.8^(10/7) - 0.8^(12/7)).
        {"PSV_VAP", {{"K", "1.4"}, {"ETA", "1"}, {"PSI_SQ", "0"}}, "FlowFunction", 0.0},
        {"PSV_VAP",
         {{"K", "1.4"}, {"ETA", "0.8"}, {"PSI_SQ", "0.1"}},
         "FlowFunction",
         0.1 - 3.5 * (std::pow(0.8, 10.0 / 7) - std::pow(0.8, 12.0 / 7))},
        // OMEGA 2: the transition ratio 0.75 (the published 0.8 is off by 2 x 0.05 x 2).
        {"PSV_SUBCOOLED", {{"OMEGA", "2"}, {"TEST_CONDITION", "0.75"}}, "TestCondition", 0.0},
        {"PSV_SUBCOOLED", {{"OMEGA", "2"}, {"TEST_CONDITION", "0.8"}}, "TestCondition", 0.2},
        // ETA_SAT 0.5 below it: the flow chokes at the saturation pressure, GC^2 = 2 rho_l (P - P_SAT)
        // with rho_l = 40 x 20 kg/m3 and 5 bar.
        {"PSV_SUBCOOLED", {{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.5"}, {"ETA_CRIT", "0.6"}}, "EQL_Eqn15", 0.6 - 0.5},
        {"PSV_SUBCOOLED",
         {{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.5"}, {"P", "10"}, {"P_SAT", "5"}, {"RHOL", "40"}, {"MWL", "20"}, {"GC", "20000"}},
         "EQL_Eqn14",
         4e8 - 2 * 800 * 1e5 * 5},
        // ETA = ETA_SAT: the liquid-only Bernoulli flux of the drop from P to P_SAT, (P rho_l)^0.5 (2 (1 - ETA_SAT))^0.5.
        {"PSV_SUBCOOLED",
         {{"ETA", "0.5"}, {"ETA_SAT", "0.5"}, {"OMEGA", "2"}, {"P", "10"}, {"RHOL", "40"}, {"MWL", "20"}, {"G2", "20000"}},
         "SubCriticalFluxCalculation",
         20000 - std::sqrt(1e6 * 800)},
        // Both phase factors of the flash zero: the saturation pressure is the inlet pressure.
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "Vapor-Liquid"}, {"VFACTOR", "0"}, {"LFACTOR", "0"}, {"P", "7"}, {"P_SAT", "7"}},
         "EQL_Eqn9",
         0.0},
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"VFACTOR", "0.5"},
          {"L1FACTOR", "0.2"},
          {"L2FACTOR", "0.5"},
          {"P", "8"},
          {"P_SAT", "12"}},
         "EQL_Eqn10",
         12 * 0.8 * 0.5 - 8 * 0.5},
        // One liquid, the vapour pressure of Schmidt-Westphal: P_T0 (1 - LFACTOR) = P (1 - VFACTOR).
        {"PSV_SW",
         {{"VALIDPHASES", "Vapor-Liquid"}, {"VFACTOR", "0.6"}, {"LFACTOR", "0.2"}, {"P", "8"}, {"P_T0", "5"}},
         "EQL_Eqn14",
         4.0 - 3.2},
        // The liquid's heat capacity by mass, and two liquids mixed by the first one's share 0.3.
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"CP_L0", "4"}, {"CP_L0_MOL", "100"}, {"MWL", "20"}, {"CP_L0_MOL2", "7"}},
         "InletLiqMassHeatCap",
         -1.0},
        {"PSV_SW", {{"CP_L0", "4"}, {"CP_L0_MOL", "100"}, {"MWL", "20"}, {"CP_L0_MOL2", "7"}}, "InletLiqMassHeatCap", -1.0},
        {"PSV_SUBCOOLED",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETA", "0.3"}, {"CP_L0_MOL", "100"}, {"CP_L0_MOL1", "90"}, {"CP_L0_MOL2", "120"}},
         "InletLiqMolarHeatCap2p",
         100 - (0.3 * 90 + 0.7 * 120)},
        // The flux and the flag of the subcooled method: sub-critical while the critical ratio is below
        // the exit ratio, critical at equal ratios.
        {"PSV_SUBCOOLED",
         {{"ETA_CRIT", "0.5"}, {"ETA", "0.6"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}, {"CRITICAL_FLOW", "0.3"}},
         "EQL_Eqn19",
         5.0},
        {"PSV_SUBCOOLED",
         {{"ETA_CRIT", "0.5"}, {"ETA", "0.6"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}, {"CRITICAL_FLOW", "0.3"}},
         "EQL_Eqn20",
         0.3},
        {"PSV_SUBCOOLED",
         {{"ETA_CRIT", "0.5"}, {"ETA", "0.5"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}, {"CRITICAL_FLOW", "0.3"}},
         "EQL_Eqn21",
         4.0},
        {"PSV_SUBCOOLED",
         {{"ETA_CRIT", "0.5"}, {"ETA", "0.5"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}, {"CRITICAL_FLOW", "0.3"}},
         "EQL_Eqn22",
         -0.7},
        // The two-phase ratio of Schmidt-Westphal far below the subcooling: the logarithm of 0.3, not of its floor.
        {"PSV_SW",
         {{"OMIGA", "2"}, {"ETA_S", "1"}, {"ETA_CRIT_2P", "0.3"}},
         "CriticalPresFactor_2p",
         1 - (0.09 / 4 - 0.6 + 2 * std::log(0.3) + 3)},
        // Vapour only: the inlet vapour pressure is the inlet pressure and the subcooling 1.
        {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}, {"P", "7"}, {"P_T0", "3"}}, "EQL_Eqn13", 3.0 - 7.0},
        {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}, {"P", "7"}, {"P_T0", "7"}, {"ETA_S", "0.9"}}, "DegreeOfSubCooling", 0.9 - 1.0},
        {"PSV_SW", {{"VALIDPHASES", "Vapor-Only"}, {"CP_V", "104"}, {"CP_L0_MOL", "100"}}, "InletLiqMolarHeatCap", -4.0},
        // The incompressible drop held within [0, 5000] bar, and no flux without one.
        {"PSV_SIMPLE", {{"P_DROP", "-3"}, {"PDROPC", "0"}}, "DP_Limited[1]", 0.0},
        {"PSV_SIMPLE", {{"P_DROP", "6000"}, {"PDROPC", "5000"}}, "DP_Limited[1]", 0.0},
        {"PSV_SIMPLE", {{"P_DROP", "6000"}, {"PDROPC", "4000"}}, "DP_Limited[1]", -1000.0},
        {"PSV_SIMPLE", {{"P_DROP", "2"}, {"PDROPC", "1.5"}}, "DP_Limited[1]", -0.5},
        {"PSV_SIMPLE", {{"PDROPC", "0"}, {"FLUX", "0"}, {"RHO", "50"}, {"MW", "18"}}, "MassFlux", 0.0},
        // 1 bar over 50 kmol/m3 of 18 kg/kmol at a flux of 100: 100 (1 - 0.0625) / 36 - 1e5 50 / (100 + 1e-5).
        {"PSV_SIMPLE",
         {{"PDROPC", "1"}, {"FLUX", "100"}, {"RHO", "50"}, {"MW", "18"}, {"AREA_RATIO", "0.25"}},
         "MassFlux",
         100 * 0.9375 / 36 - 5e6 / (100 + 1e-5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.equation + " " + (c.point.empty() ? "" : c.point[0].first));
        EXPECT_NEAR(Method(c.type, c.point)->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
}

// The Bernoulli orifice G^2 (1 - beta^4) = 2 rho dP with the area ratio as beta^2: the published flux
// of 2 bar over 900 kg/m3 through beta 0.5 leaves a residual of about EPS / G^2 x 1e7, a flux within
// EPS of the method's root.
TEST(ReliefMethods, TheIncompressibleFluxIsTheOrificeLaw) {
    const double g = std::sqrt(2 * 900 * 2e5 / (1 - std::pow(0.5, 4)));
    auto b = Method("PSV_SIMPLE", {{"PDROPC", "2"}, {"RHO", "50"}, {"MW", "18"}, {"AREA_RATIO", "0.25"}, {"FLUX", Num(g)}});
    const double residual = b->ResidualOf("MassFlux");
    EXPECT_NEAR(residual, 1e7 * 1e-5 / (g * g), 1e-9);
    const double slope = 0.9375 / 36 + 1e7 / (g * g);  // d residual / d FLUX
    EXPECT_LT(std::fabs(residual / slope), 1e-5);
}

// The ideal-gas nozzle of API 520 Part I: the critical flux P sqrt(k M / (R T) (2 / (k + 1))^((k + 1) / (k - 1)))
// and the sub-critical one P sqrt(2 M / (R T) k / (k - 1) (r^(2/k) - r^((k + 1)/k))), at 10 bar, 100 C,
// M 20 and k 1.3: the method's flow function at the published flux is the one it computes, and its
// mass flux holds there to EPS.
TEST(ReliefMethods, TheVapourFluxIsTheIdealGasNozzle) {
    const double k = 1.3, m = 20, t = 373.15, p = 1e6, r = 8314.46;
    const double rho = p / (r * t);  // kmol/m3
    const double etaCrit = std::pow(2 / (k + 1), k / (k - 1));
    const double critical = p * std::sqrt(k * m / (r * t) * std::pow(2 / (k + 1), (k + 1) / (k - 1)));
    const double ratio = 0.8;
    const double subcritical = p * std::sqrt(2 * m / (r * t) * k / (k - 1) * (std::pow(ratio, 2 / k) - std::pow(ratio, (k + 1) / k)));
    for (const auto& [eta, g] : {std::pair{etaCrit, critical}, std::pair{ratio, subcritical}}) {
        SCOPED_TRACE(eta);
        const double psi = g * g / (2 * p * rho * m);
        auto b = Method("PSV_VAP", {{"K", Num(k)},
                                    {"ETA", Num(eta)},
                                    {"ETA_CRIT", Num(etaCrit)},
                                    {"PSI_SQ", Num(psi)},
                                    {"P", "10"},
                                    {"RHO", Num(rho)},
                                    {"MW", Num(m)},
                                    {"AREA_RATIO", "0"},
                                    {"FLUX", Num(g)}});
        EXPECT_NEAR(b->ResidualOf("CriticalPresFactor"), 0.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf("FlowFunction"), 0.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf("MassFlux") / (psi * 10 * rho), 0.0, 1e-8);
    }
}

// The omega method for subcooled liquid (API 520 Part I, Annex C), omega 5 and 10 bar over
// 800 kg/m3: high subcooling (ETA_SAT 0.5) chokes at the saturation pressure with
// G^2 = 2 rho (P0 - Ps), as published. Low subcooling (ETA_SAT 0.95) has the published closed-form
// critical ratio 0.81339; the method's GC^2 = P ETA_CRIT^2 rho / (OMEGA ETA_SAT) is 0.13929 P rho
// where the published flux at that ratio is 0.14241 P rho: GC 1.1 % below it.
TEST(ReliefMethods, TheSubcooledFluxIsTheOmegaMethodForSubcooledLiquid) {
    const Settings liquid = {{"OMEGA", "5"}, {"TEST_CONDITION", "0.9"}, {"P", "10"}, {"RHOL", "40"}, {"MWL", "20"}};
    const double pRho = 1e6 * 800;
    auto high = Method("PSV_SUBCOOLED",
                       kt::With(liquid, {{"ETA_SAT", "0.5"}, {"P_SAT", "5"}, {"ETA_CRIT", "0.5"}, {"GC", Num(std::sqrt(2 * 800 * 5e5))}}));
    EXPECT_NEAR(high->ResidualOf("EQL_Eqn14"), 0.0, 1e-6);
    EXPECT_NEAR(high->ResidualOf("EQL_Eqn15"), 0.0, 1e-12);

    const double etaS = 0.95, omega = 5, etaC = 0.8133945031366294;
    const double published = (2 * (1 - etaS) + 2 * (omega * etaS * std::log(etaS / etaC) - (omega - 1) * (etaS - etaC))) /
                             std::pow(omega * (etaS / etaC - 1) + 1, 2);
    EXPECT_NEAR(published, 0.1424075156236599, 1e-12);
    auto low =
        Method("PSV_SUBCOOLED",
               kt::With(liquid, {{"ETA_SAT", Num(etaS)}, {"ETA_CRIT", Num(etaC)}, {"GC", Num(std::sqrt(0.13928644583850194 * pRho))}}));
    EXPECT_NEAR(low->ResidualOf("EQL_Eqn17"), 0.0, 1e-12);
    EXPECT_NEAR(low->ResidualOf("EQL_Eqn16") / pRho, 0.0, 1e-12);
    EXPECT_NEAR(std::sqrt(0.13928644583850194 / published), 0.98898, 1e-5);
}

// The transition test: at OMEGA 2 the method puts ETA_SAT 0.78 in the low-subcooling form, which the
// published transition 2 OMEGA / (1 + 2 OMEGA) = 0.8 puts in the high one. At the transition itself
// the critical ratio jumps from ETA_SAT (just below) to 1 (the square root vanishes); OMEGA below 0.5
// makes the transition negative and the low-subcooling form holds for every saturation ratio.
TEST(ReliefMethods, TheSubcooledTransitionJumpsAndDiffersFromThePublishedOne) {
    const auto critical = [](const Settings& point) { return Method("PSV_SUBCOOLED", point)->ResidualOf("EQL_Eqn15"); };
    EXPECT_THROW(critical({{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.78"}}), EQL_HostError);  // not in force
    EXPECT_NEAR(Method("PSV_SUBCOOLED", {{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.78"}, {"ETA_CRIT", "0.7"}})->ResidualOf("EQL_Eqn17"),
                0.7 - 0.78 / 0.75 * (1 - std::sqrt(1 - 0.75 / 0.78)), 1e-12);
    EXPECT_NEAR(critical({{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.7499"}, {"ETA_CRIT", "0.7499"}}), 0.0, 1e-12);
    EXPECT_NEAR(Method("PSV_SUBCOOLED", {{"TEST_CONDITION", "0.75"}, {"ETA_SAT", "0.75"}, {"ETA_CRIT", "1"}})->ResidualOf("EQL_Eqn17"), 0.0,
                1e-12);
    auto small = Method("PSV_SUBCOOLED", {{"OMEGA", "0.4"}, {"TEST_CONDITION", "-0.25"}, {"ETA_SAT", "0.01"}, {"ETA_CRIT", "0.5"}});
    EXPECT_NEAR(small->ResidualOf("TestCondition"), 2 * -0.25 * 0.4 - (-1.0 + 0.8), 1e-12);
    EXPECT_NO_THROW(small->ResidualOf("EQL_Eqn17"));
}

// The sub-critical flux of the subcooled method: the all-liquid one G2^2 = 2 rho_l (P - ETA P) while
// the exit pressure lies above the saturation pressure, the flashing omega form at or below it.
// Water from 10 bar (steam-table liquid volumes, kg/kmol 18.015): at 25 C (saturation 0.031699 bar,
// omega 1240.5) to the atmosphere, 42,331.7 kg/m2/s; at 150 C (4.7617 bar, omega 27.3) to 6 bar,
// 27,085.2, the liquid fluxes of Schmidt-Westphal and of the textbook. At both the flashing form's
// factor 1 + OMEGA (ETA_SAT / ETA - 1) is negative and the form has no root at or above 0. Each
// region of each subcooling: every equation from the transition to the flag holds at the point,
// the other form of G2 is not in force.
TEST(ReliefMethods, TheSubcooledFluxAboveTheSaturationPressureIsTheLiquidOne) {
    const auto flashing = [](double p, double rho, double omega, double etaS, double eta) {
        return std::sqrt(p * 1e5 * rho) *
               std::sqrt(2 * (1 - etaS) + 2 * (omega * etaS * std::log(etaS / eta) - (omega - 1) * (etaS - eta))) /
               (1 + omega * (etaS / eta - 1));
    };
    const auto liquid = [](double p, double rho, double eta) { return std::sqrt(2 * rho * 1e5 * (p - eta * p)); };
    const auto lowCritical = [](double etaS, double test) { return etaS / test * (1 - std::sqrt(1 - test / etaS)); };
    const double cold = 1 / 0.001003, hot = 1 / 0.0010905, oil = 40.0 * 20.0;  // kg/m3
    const struct {
        const char* label;
        double p, rho, mw, omega, etaS, eta;
        bool high;        // subcooling: the flow chokes at the saturation pressure
        bool liquidForm;  // "SubCriticalLiquidFlux" in force
        double g2;        // the root of the form in force
    } cases[] = {
        {"water at 25 C to the atmosphere", 10, cold, 18.015, 1240.5, 0.0031699, 0.101325, true, true, 42331.7},
        {"water at 150 C to 6 bar", 10, hot, 18.015, 27.3, 0.47617, 0.6, true, true, 27085.2},
        {"high subcooling, below the saturation pressure", 10, oil, 20, 5, 0.5, 0.3, true, false, flashing(10, oil, 5, 0.5, 0.3)},
        {"low subcooling, below the saturation pressure", 10, oil, 20, 5, 0.95, 0.9, false, false, flashing(10, oil, 5, 0.95, 0.9)},
        {"low subcooling, above the saturation pressure", 10, oil, 20, 5, 0.95, 0.97, false, true, liquid(10, oil, 0.97)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const double test = (2 * c.omega - 1) / (2 * c.omega), critical = c.high ? c.etaS : lowCritical(c.etaS, test);
        const double gc = c.high ? std::sqrt(2 * c.rho * 1e5 * (c.p - c.etaS * c.p))
                                 : std::sqrt(c.p * 1e5 * critical * critical * c.rho / (c.omega * c.etaS));
        const bool subcritical = critical < c.eta;
        auto b = Method("PSV_SUBCOOLED", {{"P", Num(c.p)},
                                          {"P_SAT", Num(c.etaS * c.p)},
                                          {"P_CRIT", Num(critical * c.p)},
                                          {"ETA_SAT", Num(c.etaS)},
                                          {"ETA", Num(c.eta)},
                                          {"ETA_CRIT", Num(critical)},
                                          {"OMEGA", Num(c.omega)},
                                          {"TEST_CONDITION", Num(test)},
                                          {"RHOL", Num(c.rho / c.mw)},
                                          {"MWL", Num(c.mw)},
                                          {"GC", Num(gc)},
                                          {"G2", Num(c.g2)},
                                          {"FLUX", Num(subcritical ? c.g2 : gc)},
                                          {"CRITICAL_FLOW", subcritical ? "0" : "1"}});
        const char* inForce = c.liquidForm ? "SubCriticalLiquidFlux" : "SubCriticalFluxCalculation";
        const char* other = c.liquidForm ? "SubCriticalFluxCalculation" : "SubCriticalLiquidFlux";
        // The residual of the form in force over its slope in G2: the root within 0.05 kg/m2/s.
        const double slope = c.liquidForm ? 2 * c.g2 : 1 + c.omega * (c.etaS / c.eta - 1);
        EXPECT_NEAR(b->ResidualOf(inForce) / slope, 0.0, 0.05);
        EXPECT_THROW(b->ResidualOf(other), EQL_HostError);
        for (const char* e : {"SaturationPressureRatio", "CriticalPressureRatio", "TestCondition"})
            EXPECT_NEAR(b->ResidualOf(e), 0.0, 1e-9) << e;
        EXPECT_NEAR(b->ResidualOf(c.high ? "EQL_Eqn14" : "EQL_Eqn16") / (gc * gc), 0.0, 1e-9);
        EXPECT_NEAR(b->ResidualOf(c.high ? "EQL_Eqn15" : "EQL_Eqn17"), 0.0, 1e-9);
        for (const char* e :
             subcritical ? std::vector<const char*>{"EQL_Eqn19", "EQL_Eqn20"} : std::vector<const char*>{"EQL_Eqn21", "EQL_Eqn22"})
            EXPECT_NEAR(b->ResidualOf(e), 0.0, 1e-9) << e;
    }
    // The water fluxes are Schmidt-Westphal's in its liquid regime, (2 (1 - ETA) P / V_0)^0.5.
    for (const auto& [v, eta, g] : {std::tuple{0.001003, 0.101325, 42331.7}, std::tuple{0.0010905, 0.6, 27085.2}}) {
        auto sw = Method(
            "PSV_SW",
            {{"ETA", Num(eta)}, {"PSI_SQ_LIQ", Num(1 - eta)}, {"PSI_SQ", Num(1 - eta)}, {"P", "10"}, {"V_0", Num(v)}, {"FLUX", Num(g)}});
        EXPECT_NEAR(sw->ResidualOf("FlowFunction_liq"), 0.0, 1e-12) << g;
        EXPECT_NEAR(sw->ResidualOf("SpecificMassFlow"), 0.0, 0.05) << g;
    }
    // The liquid form alone: 4e8 - 2 x 800 x 1e5 x (10 - 0.6 x 10).
    auto b = Method("PSV_SUBCOOLED", {{"ETA", "0.6"}, {"ETA_SAT", "0.5"}, {"P", "10"}, {"RHOL", "40"}, {"MWL", "20"}, {"G2", "20000"}});
    EXPECT_NEAR(b->ResidualOf("SubCriticalLiquidFlux"), 4e8 - 2 * 800 * 1e5 * 4, 1e-3);
    // The two forms meet where the exit pressure is the saturation pressure: just above it the liquid
    // form, at it the flashing one, with the same root.
    const double meet = liquid(10, oil, 0.5);
    for (const double eta : {0.5, 0.5 + 1e-12}) {
        auto at =
            Method("PSV_SUBCOOLED",
                   {{"ETA", Num(eta)}, {"ETA_SAT", "0.5"}, {"OMEGA", "5"}, {"P", "10"}, {"RHOL", "40"}, {"MWL", "20"}, {"G2", Num(meet)}});
        const bool above = eta > 0.5;
        EXPECT_NEAR(at->ResidualOf(above ? "SubCriticalLiquidFlux" : "SubCriticalFluxCalculation") / ((above ? 2 * meet : 1.0) * meet), 0.0,
                    1e-9)
            << eta;
    }
}

// Schmidt-Westphal at a saturated two-phase inlet (ETA_S 1, OMIGA 2): the published omega equation
// eta^2 + (w^2 - 2w)(1 - eta)^2 + 2w^2 ln eta + 2w^2 (1 - eta) = 0 has its root at 0.692504, where the
// method's two-phase ratio holds to its guard 1e-8; its flow function there is eta_c^2 / (2 w), so
// that its flux is the published G_c = eta_c (P0 / (v0 w))^0.5, here 5 bar over 0.01 m3/kg.
TEST(ReliefMethods, TheSchmidtWestphalTwoPhaseFluxIsTheOmegaMethod) {
    const double omega = 2, etaC = 0.6925040664527499, v0 = 0.01;
    const double psi = etaC * etaC / (2 * omega), g = etaC * std::sqrt(5e5 / (v0 * omega));
    auto b = Method("PSV_SW", {{"VALIDPHASES", "Vapor-Only"},
                               {"OMIGA", Num(omega)},
                               {"ETA_S", "1"},
                               {"ETA_SMIN", "0.8"},
                               {"ETA_CRIT_2P", Num(etaC)},
                               {"ETA_CRIT", Num(etaC)},
                               {"ETA_A", "0.5"},
                               {"ETA", Num(etaC)},
                               {"PSI_SQ_2P", Num(psi)},
                               {"PSI_SQ", Num(psi)},
                               {"P", "5"},
                               {"V_0", Num(v0)},
                               {"FLUX", Num(g)}});
    EXPECT_NEAR(b->ResidualOf("CriticalPresFactor_2p"), 0.0, 1e-7);
    EXPECT_NEAR(b->ResidualOf("PressureFactor_in"), 0.8 - 0.8, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn33"), 0.0, 1e-12);  // the two-phase regime holds
    EXPECT_NEAR(b->ResidualOf("FlowFunction_2p"), 0.0, 1e-12);
    EXPECT_NEAR(b->ResidualOf("SpecificMassFlow"), 0.0, 1e-9);
}

// The regimes of Schmidt-Westphal: liquid below the minimum subcooling, vapour above 1.001, two-phase
// from the minimum to 1.001 inclusive.
TEST(ReliefMethods, TheSchmidtWestphalRegimeFollowsTheSubcooling) {
    const struct {
        const char* etaS;
        const char* ratio;  // the equation that gives the critical ratio
        const char* flow;   // and the flow function
    } cases[] = {
        {"0.79", "EQL_Eqn29", "EQL_Eqn30"},
        {"0.8", "EQL_Eqn33", "EQL_Eqn34"},
        {"1.001", "EQL_Eqn33", "EQL_Eqn34"},
        {"1.002", "EQL_Eqn31", "EQL_Eqn32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.etaS);
        auto b = Method("PSV_SW", {{"ETA_S", c.etaS},
                                   {"ETA_SMIN", "0.8"},
                                   {"ETA_CRIT", "0.5"},
                                   {"ETA_CRIT_LIQ", "0.6"},
                                   {"ETA_CRIT_2P", "0.7"},
                                   {"ETA_CRIT_VAP", "0.8"},
                                   {"PSI_SQ", "0.1"},
                                   {"PSI_SQ_LIQ", "0.2"},
                                   {"PSI_SQ_2P", "0.3"},
                                   {"PSI_SQ_VAP", "0.4"}});
        const double ratio = std::string(c.ratio) == "EQL_Eqn29" ? 0.6 : std::string(c.ratio) == "EQL_Eqn33" ? 0.7 : 0.8;
        EXPECT_NEAR(b->ResidualOf(c.ratio), 0.5 - ratio, 1e-12);
        EXPECT_NEAR(b->ResidualOf(c.flow), 0.1 - (ratio - 0.4), 1e-12);
    }
}

// Faults the equations keep: an area ratio of 1 leaves the orifice flux without a finite root (only
// the pressure term is left); the two-phase flow function of Schmidt-Westphal has no guard, and an
// exit ratio of 0 below the bound of "ETA" divides by zero.
TEST(ReliefMethods, TheFaultsThatTheEquationsKeep) {
    for (const char* flux : {"10", "1000"}) {
        auto b = Method("PSV_SIMPLE", {{"PDROPC", "1"}, {"RHO", "50"}, {"MW", "18"}, {"AREA_RATIO", "1"}, {"FLUX", flux}});
        EXPECT_NEAR(b->ResidualOf("MassFlux"), -5e6 / (std::stod(flux) + 1e-5), 1e-9) << flux;
    }
    EXPECT_NO_THROW(Method("PSV_SW", {{"ETA", "0.0001"}, {"ETA_S", "0.9"}})->ResidualOf("FlowFunction_2p"));
    EXPECT_THROW(Method("PSV_SW", {{"ETA", "0"}, {"ETA_S", "0.9"}})->ResidualOf("FlowFunction_2p"), EQL_HostError);
}

// The starting values and bounds of the assignments, and the flowsheet constants of each method.
TEST(ReliefMethods, AssignmentsGiveTheStartingValuesAndBounds) {
    const struct {
        const char* type;
        kt::Assigned assigned;
    } cases[] = {
        {"PSV_SIMPLE", {"DPMAX", "5000", 1}},
        {"PSV_SIMPLE", {"DPMIN", "0", 2}},
        {"PSV_SIMPLE", {"EPS", "1e-05", 3}},
        {"PSV_SIMPLE", {"UCF8", "1e-05", 4}},
        {"PSV_VAP", {"UCF8", "1e-05", 4}},
        {"PSV_VAP", {"K.LOWER", "1.00001", 5}},
        {"PSV_VAP", {"T.UPPER", "9726.85", 6}},
        {"PSV_VAP", {"T.LOWER", "-253.15", 7}},
        {"PSV_VAP", {"Y(B)", "0.5", 8}},
        {"PSV_VAP", {"CP_V", "1", 9}},
        {"PSV_VAP", {"CV_V", "1", 10}},
        {"PSV_VAP", {"ETA.LOWER", "0.0001", 11}},
        {"PSV_VAP", {"ETA_CRIT", "1", 12}},
        {"PSV_VAP", {"ETA_CRIT.LOWER", "0.0001", 13}},
        {"PSV_SUBCOOLED", {"BAR_TO_N_M2", "100000", 1}},
        {"PSV_SUBCOOLED", {"GJ_TO_KJ", "1000000", 2}},
        {"PSV_SUBCOOLED", {"UCF12", "273.15", 5}},
        {"PSV_SUBCOOLED", {"POLYMERPROP", "\"No\"", 6}},
        {"PSV_SUBCOOLED", {"GC.LOWER", "0", 7}},
        {"PSV_SUBCOOLED", {"G2.LOWER", "0", 8}},
        {"PSV_SUBCOOLED", {"T.UPPER", "9726.85", 9}},
        {"PSV_SUBCOOLED", {"T.LOWER", "-253.15", 10}},
        {"PSV_SUBCOOLED", {"X(A)", "0.5", 11}},
        {"PSV_SUBCOOLED", {"X1(A)", "0.5", 12}},
        {"PSV_SUBCOOLED", {"X2(B)", "0.5", 13}},
        {"PSV_SW", {"LARGE", "1e+30", 2}},
        {"PSV_SW", {"UCF3", "100000", 7}},
        {"PSV_SW", {"ZERO", "0", 8}},
        {"PSV_SW", {"GJ_TO_MJ", "1000", 9}},
        {"PSV_SW", {"MJ_TO_J", "1000000", 10}},
        {"PSV_SW", {"KJ_TO_J", "1000", 11}},
        {"PSV_SW", {"POLYMERPROP", "\"No\"", 12}},
        {"PSV_SW", {"T.UPPER", "9726.85", 13}},
        {"PSV_SW", {"T.LOWER", "-253.15", 14}},
        {"PSV_SW", {"T0.UPPER", "10000", 15}},
        {"PSV_SW", {"T0.LOWER", "20", 16}},
        {"PSV_SW", {"ETA.LOWER", "0.0001", 17}},
        {"PSV_SW", {"ETA_CRIT", "1", 18}},
        {"PSV_SW", {"ETA_CRIT.LOWER", "0.0001", 19}},
        {"PSV_SW", {"ETA_CRIT_LIQ", "1", 20}},
        {"PSV_SW", {"ETA_CRIT_2P", "1", 21}},
        {"PSV_SW", {"ETA_CRIT_VAP", "1", 22}},
        {"PSV_SW", {"CP_V", "1", 23}},
        {"PSV_SW", {"CV_V", "1", 24}},
        {"PSV_SW", {"X(B)", "0.5", 25}},
        {"PSV_SW", {"X1(B)", "0.5", 26}},
        {"PSV_SW", {"X2(B)", "0.5", 27}},
        {"PSV_SW", {"Y(B)", "0.5", 28}},
    };
    for (const auto& c : cases) kt::ExpectAssigned(*Method(c.type, {}), c.assigned, c.type);
    // The bounds of the absolute inlet temperature follow the flowsheet's limits, not "UCF12".
    auto moved = Method("PSV_SW", {{"T_MAX", "100"}, {"UCF12", "300"}});
    kt::ExpectAssigned(*moved, {"T0.UPPER", "373.15", 15});
}

}  // namespace relief_methods_test
