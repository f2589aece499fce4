// The compression path: the equations of each worked configuration in their groups, the residual of
// every kind of equation at a point computed by hand, the refusal of a path without intervals, and a
// vapour path at a point consistent with the stand-in laws, where every residual is zero and the sum
// of the interval heads is the textbook polytropic head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/pump/comprintegration.h"
#include "support/built_model.h"
#include "support/steady_state.h"

namespace comprintegration_test {

using kt::Settings;

std::unique_ptr<kt::Built> Path(const char* phases, const Settings& values, const kt::Names& components = {"A", "B", "C"}) {
    auto b =
        std::make_unique<kt::Built>("COMPRINTEGRATION", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Given({{"VALIDPHASES", phases}});
    b->Run(values);
    return b;
}

std::string At(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// The equations of each configuration by name and group: the suction state in groups 1 to 4, the
// points in group 6, the discharge state in groups 7 to 10, the head in 12; the phase detail of
// suction and discharge in 5 and 11 only where liquid may be present.
TEST(CompressionPath, EachConfigurationMakesItsEquationsInTheirGroups) {
    const kt::Names suction = kt::Own(1, 4, 1), discharge = kt::Own(99, 102, 7);
    // One interval of the direct method from point i.
    const kt::Names interval = {"EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn97@6", "EQL_Eqn98@6"};
    {
        SCOPED_TRACE("one interval, Equal PRatio");
        auto b = Path("Vapor-Only", {{"NINTERVALS", "1"}, {"INTEGRATIONSTEP", "Equal PRatio"}});
        kt::Names expected = suction;
        for (const char* e : {"EQL_Eqn33@6", "EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn97@6", "EQL_Eqn98@6", "EQL_Eqn32@6", "EQL_Eqn33@6"})
            expected.push_back(e);
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
        EXPECT_FALSE(b->Exists("PVAP(1,2)"));
    }
    {
        SCOPED_TRACE("two intervals, Vapor-Only, Equal DelP, N Method");
        auto b = Path("Vapor-Only", {{"NINTERVALS", "2"}, {"INTEGRATIONMETHOD", "n method"}}, {"A"});
        kt::Names expected = suction;
        for (const char* e : {"EQL_Eqn33@6", "EQL_Eqn94@6", "EQL_Eqn95@6", "EQL_Eqn96@6", "EQL_Eqn98@6", "EQL_Eqn30@6", "EQL_Eqn33@6",
                              "EQL_Eqn34@6", "EQL_Eqn35@6", "EQL_Eqn36@6", "EQL_Eqn37@6", "EQL_Eqn38@6", "EQL_Eqn94@6", "EQL_Eqn95@6",
                              "EQL_Eqn96@6", "EQL_Eqn98@6", "EQL_Eqn30@6", "EQL_Eqn33@6"})
            expected.push_back(e);
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
    }
    // The phase detail of two phases, one component: suction 5 to 14 in group 5, discharge 103 to
    // 112 in group 11; of two liquids 15 to 29 and 113 to 127.
    const struct {
        const char* phases;
        int first, last, firstOut, lastOut;
    } details[] = {
        {"Vapor-Liquid", 5, 14, 103, 112}, {"Vapor-Liquid-FreeWater", 15, 29, 113, 127}, {"Vapor-Liquid-Liquid", 15, 29, 113, 127}};
    for (const auto& d : details) {
        SCOPED_TRACE(d.phases);
        auto b = Path(d.phases, {{"NINTERVALS", "1"}}, {"A"});
        kt::Names expected = suction;
        const kt::Names in = kt::Span(d.first, d.last, 5), out = kt::Span(d.firstOut, d.lastOut, 11);
        expected.insert(expected.end(), in.begin(), in.end());
        expected.push_back("EQL_Eqn33@6");
        expected.insert(expected.end(), interval.begin(), interval.end());
        expected.insert(expected.end(), {"EQL_Eqn30@6", "EQL_Eqn33@6"});
        expected.insert(expected.end(), discharge.begin(), discharge.end());
        expected.insert(expected.end(), out.begin(), out.end());
        expected.push_back("EQL_Eqn128@12");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRINTEGRATION>(*b), expected);
    }
}

// Two intervals over the points (P bar, T C, rho kmol/m3, ZC, H GJ/kmol) = (2, 30, 0.8, 0.9, 0.001),
// (3, 80, 1.0, 0.95, 0.0035), (5, 150, 1.3, 0.97, 0.007), "MW" 20, "PEFF" 0.7, "DELP" 0.6, the ratios
// 1.25 and 1.375 the model assigns, N(1) 1.4, NR(1) 0.3, the heads 50 and 70 kJ/kg and "POLYHEAD" 110.
TEST(CompressionPath, EachEquationMissesByItsHandComputedResidual) {
    Settings point = {{"NINTERVALS", "2"}, {"MW", "20"},      {"PEFF", "0.7"},   {"DELP", "0.6"},    {"N(1)", "1.4"},
                      {"NR(1)", "0.3"},    {"HEAD(1)", "50"}, {"HEAD(2)", "70"}, {"POLYHEAD", "110"}};
    const char* pres[] = {"2", "3", "5"};
    const char* temp[] = {"30", "80", "150"};
    const char* rho[] = {"0.8", "1.0", "1.3"};
    const char* zc[] = {"0.9", "0.95", "0.97"};
    const char* h[] = {"0.001", "0.0035", "0.007"};
    for (int i = 1; i <= 3; ++i) {
        point.push_back({At("PRES", i), pres[i - 1]});
        point.push_back({At("TEMP", i), temp[i - 1]});
        point.push_back({At("RHO", i), rho[i - 1]});
        point.push_back({At("ZC", i), zc[i - 1]});
        point.push_back({At("H", i), h[i - 1]});
    }
    const struct {
        Settings options;
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        // 0.9 x 0.8 x (8.31433 x 1000 x 303.15) - 2 x 100000
        {{}, "EQL_Eqn33", 0, 1614752.18044},
        // 0.97 x 1.3 x (8.31433 x 1000 x 423.15) - 5 x 100000
        {{}, "EQL_Eqn33", 2, 3936461.2205095},
        // 3 - (2 + 0.6) and 5 - (3 + 0.6)
        {{}, "EQL_Eqn30", 0, 0.4},
        {{}, "EQL_Eqn30", 1, 1.4},
        // 3 - 2 x 1.25 and 5 - 3 x 1.375
        {{{"INTEGRATIONSTEP", "Equal PRatio"}}, "EQL_Eqn31", 0, 0.5},
        {{{"INTEGRATIONSTEP", "Equal PRatio"}}, "EQL_Eqn32", 0, 0.875},
        // 1.4 - ln(1.5 + 1e-5) / ln(1.25 + 1e-5)
        {{}, "EQL_Eqn94", 0, -0.417024226015},
        // 0.3 x 1.4 - (-1 + 1.4)
        {{}, "EQL_Eqn95", 0, 0.02},
        // 50 x 0.3 - (8.31433 / 20) x (0.9 x 303.15) x (1.5^0.3 - 1)
        {{{"INTEGRATIONMETHOD", "N Method"}}, "EQL_Eqn96", 0, 0.329210427902},
        // 50 - 0.5 x 8.31433 / 20 x (0.9 x 303.15 + 0.95 x 353.15) x ln(1.5 + 1e-5)
        {{}, "EQL_Eqn97", 0, -1.270239256908},
        // 50 - 0.7 x (0.0035 - 0.001) x 1e6 / 20 and 70 - 0.7 x (0.007 - 0.0035) x 1e6 / 20
        {{}, "EQL_Eqn98", 0, -37.5},
        {{}, "EQL_Eqn98", 1, -52.5},
        // 110 - (50 + 70)
        {{}, "EQL_Eqn128", 0, -10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " #" + std::to_string(c.nth));
        auto b = Path("none", kt::With(point, c.options));
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-6 * std::max(1.0, std::fabs(c.residual)));
    }
}

// A path needs an interval: fewer is refused in one line naming "NINTERVALS", by the assignments and
// again by the equations (a count changed after the assignments).
TEST(CompressionPath, APathWithoutIntervalsIsRefusedInOneLine) {
    for (const char* n : {"0", "-2"}) {
        SCOPED_TRACE(n);
        const std::string line = std::string("'B1.NINTERVALS' is ") + n + ", below 1: the number of intervals of the compression path";
        try {
            Path("Vapor-Only", {{"NINTERVALS", n}});
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
        auto b = Path("Vapor-Only", {});
        b->Set("NINTERVALS", n);
        try {
            b->fs.BuildEquations();
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
    }
}

// A vapour path of ten intervals from 1 to 3 bar at 25 C over three components in equal shares, at
// the efficiency 0.8: the stand-in vapour is an ideal gas of constant heat capacity, so each
// interval's enthalpy rise cp (T2 - T1) at the efficiency equals its direct-method head
// 0.5 R/M (Z1 T1 + Z2 T2) L (L the logarithm of its pressure ratio plus EPS, T absolute):
// a (T2 - T1) = b (Z1 T1 + Z2 T2) with a = PEFF cp 1e6 and b = 0.5 R L, so T2 = T1 (a + b Z1) / (a - b Z2).
struct VapourPath {
    static constexpr int kIntervals = 10;
    static constexpr double kP1 = 1.0, kP2 = 3.0, kT1 = 25.0, kEff = 0.8;
    double mw = 0.0, cp = 0.0;
    double p[kIntervals + 1], t[kIntervals + 1], rho[kIntervals + 1], z[kIntervals + 1];
    kt::Values values;

    VapourPath() {
        const char* names[] = {"A", "B", "C"};
        for (int k = 0; k < 3; ++k) mw += proplaw::MolWeight(k) / 3.0, cp += proplaw::HeatCapacity(k) / 3.0;
        const double delp = (kP2 - kP1) / kIntervals;
        for (int i = 0; i <= kIntervals; ++i) {
            p[i] = kP1 + i * delp;
            if (i == 0) t[i] = kT1;
            const double absolute = t[i] + proplaw::kKelvin;
            rho[i] = proplaw::VapourDensity(t[i], p[i]);
            // The stand-in's gas constant 0.0831446 bar m3/(kmol K) against the model's 8314.33 J/(kmol K).
            z[i] = p[i] * 1e5 / (rho[i] * 8314.33 * absolute);
            if (i == kIntervals) break;
            const double a = kEff * cp * 1e6, b = 0.5 * 8.31433 * std::log((kP1 + (i + 1) * delp) / p[i] + 1e-5);
            const double zNext = z[0];  // an ideal gas: the same factor at every point
            t[i + 1] = absolute * (a + b * z[i]) / (a - b * zNext) - proplaw::kKelvin;
        }
        values = {{"MW", mw},     {"PEFF", kEff},          {"DELP", delp}, {"P_IN", p[0]}, {"P_OUT", p[kIntervals]},
                  {"T_IN", t[0]}, {"T_OUT", t[kIntervals]}};
        values.push_back({"RHO_IN", rho[0]});
        values.push_back({"RHO_OUT", rho[kIntervals]});
        values.push_back({"H_IN", cp * (t[0] - 25.0)});
        values.push_back({"H_OUT", cp * (t[kIntervals] - 25.0)});
        for (const char* c : names) values.push_back({std::string("Z(") + c + ")", 1.0 / 3.0});
        double total = 0.0;
        for (int i = 1; i <= kIntervals + 1; ++i) {
            const int k = i - 1;
            const double h = cp * (t[k] - 25.0);
            values.push_back({At("PRES", i), p[k]});
            values.push_back({At("TEMP", i), t[k]});
            values.push_back({At("RHO", i), rho[k]});
            values.push_back({At("ZC", i), z[k]});
            values.push_back({At("H", i), h});
            if (i > 1 && i <= kIntervals) {
                const std::string m = "PVAP(1," + std::to_string(i) + ").";
                values.push_back({m + "T", t[k]});
                values.push_back({m + "P", p[k]});
                values.push_back({m + "HV", h});
                values.push_back({m + "RHOV", rho[k]});
                values.push_back({m + "MWV", mw});
                for (const char* c : names) values.push_back({m + "Z(" + c + ")", 1.0 / 3.0});
            }
            if (i > kIntervals) continue;
            const double rise = cp * (t[k + 1] - t[k]);
            const double head = kEff * rise * 1e6 / mw;
            const double n = std::log(p[k + 1] / p[k] + 1e-5) / std::log(rho[k + 1] / rho[k] + 1e-5);
            values.push_back({At("HEAD", i), head});
            values.push_back({At("N", i), n});
            values.push_back({At("NR", i), (n - 1.0) / n});
            total += head;
        }
        values.push_back({"POLYHEAD", total});
    }
};

TEST(CompressionPath, AVapourPathConsistentWithTheStandInLawsHoldsEveryEquation) {
    const VapourPath path;
    auto b = Path("Vapor-Only", {{"NINTERVALS", "10"}});
    kt::SetPoint(*b, path.values);
    const auto checked = kt::ExpectAllZero(*b, 1e-7);
    EXPECT_EQ(checked.at("B1"), 6 * 10 + 10 + 9 * (4 + 3));
    EXPECT_EQ(checked.size(), 10u);  // the path and its nine vapour models
}

// The sum of the interval heads against H = n/(n-1) Z R T1/M ((P2/P1)^((n-1)/n) - 1) with n from
// the end states, ln(P2/P1) / ln(rho2/rho1): the step rule (the mean of Z T at the ends of each
// interval) leaves a difference of the order of the square of the step.
TEST(CompressionPath, TheIntervalHeadsAddUpToTheTextbookPolytropicHead) {
    const VapourPath path;
    auto b = Path("Vapor-Only", {{"NINTERVALS", "10"}});
    kt::SetPoint(*b, path.values);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn128"), 0.0, 1e-9);
    const double sum = kt::Read(*b, "POLYHEAD");
    const int last = VapourPath::kIntervals;
    const double n = std::log(path.p[last] / path.p[0]) / std::log(path.rho[last] / path.rho[0]);
    const double textbook = n / (n - 1.0) * path.z[0] * 8.31433 * (path.t[0] + proplaw::kKelvin) / path.mw *
                            (std::pow(path.p[last] / path.p[0], (n - 1.0) / n) - 1.0);
    EXPECT_NEAR(sum / textbook, 1.0, 1e-3) << "sum " << sum << " textbook " << textbook;
    RecordProperty("relative_difference", std::to_string(sum / textbook - 1.0));
}

}  // namespace comprintegration_test
