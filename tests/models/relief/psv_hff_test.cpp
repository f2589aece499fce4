// The Henry-Fauske frozen-flow method: the equations each setting makes, the relations at
// hand-computed points with their guards, the all-vapour limit against the ideal-gas nozzle, what
// the mass-based relations give at a low-quality inlet, and the method end to end at a point of the
// stand-in entropy flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/relief/psv_hff.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace psv_hff_test {

using kt::Names;
using kt::Settings;

std::string Num(double x) { return kt::Num(x); }

std::unique_ptr<kt::Built> Method(const Settings& values, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("PSV_HFF", components);
    b->Run(values);
    return b;
}

// Three components: 36 + n with the vapour-liquid flash, 36 + 2n on true components, 48 + n with two
// liquids, 24 otherwise, 2 fewer with "Stage1"; polymer attributes over two segments add their links
// and move the liquid heat capacity to the polymer routine, and add no link on true components.
TEST(PsvHff, TheSettingsChooseTheEquations) {
    const Settings polymer = {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}};
    const struct {
        const char* label;
        Settings options;
        int count;
    } cases[] = {
        {"defaults", {}, 39},
        {"true components", {{"TRUECOMPS", "Yes"}}, 42},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, 51},
        {"vapour only", {{"VALIDPHASES", "Vapor-Only"}}, 24},
        {"vapour only, Stage1", {{"VALIDPHASES", "Vapor-Only"}, {"INITIALIZE", "Stage1"}}, 22},
        {"Stage1", {{"INITIALIZE", "Stage1"}}, 37},
        {"polymer", kt::With(polymer, {{"VALIDPHASES", "vapor-liquid"}}), 43},
        {"polymer, two liquids", kt::With(polymer, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), 55},
        {"polymer, true components", kt::With(polymer, {{"TRUECOMPS", "Yes"}}), 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Method(c.options, {"A", "B", "C"});
        EXPECT_EQ(b->As<EQL_PSV_HFF>().m_localEqnCount, c.count);
    }
    auto stage1 = Method({{"INITIALIZE", "Stage1"}});
    kt::ExpectSpec(*stage1, {"G2", EQL_SpecType_Fixed, 38});
    kt::ExpectSpec(*stage1, {"GC", EQL_SpecType_Fixed, 39});
    auto free = Method({});
    kt::ExpectSpec(*free, {"G2", EQL_SpecType_Free, 40});
    kt::ExpectSpec(*free, {"GC", EQL_SpecType_Free, 41});
}

// The mass-based relations and the guards at hand-computed points.
TEST(PsvHff, WorkedValues) {
    const struct {
        const char* label;
        Settings point;
        const char* equation;
        double residual;
    } cases[] = {
        // N ((1 - XA) CP_L0 / cp + XA / K) = (1 - XA) CP_L0 / cp + XA with cp = 36 / 18 = 2 kJ/(kg K):
        // 0.5 x 4 / 2 = 1, N (1 + 0.5 / 1.25) = 1.5.
        {"polytropic exponent",
         {{"XA", "0.5"}, {"CP_L0", "4"}, {"CP_V", "36"}, {"MWV", "18"}, {"K", "1.25"}, {"N", "1"}},
         "n_calc",
         1.4 - 1.5},
        // DS0 = SV0 / MWV - SL0 / MWL = 180 / 18 - 80 / 40.
        {"entropy difference", {{"SV0", "180"}, {"MWV", "18"}, {"SL0", "80"}, {"MWL", "40"}, {"DS0", "7"}}, "EQL_Eqn64", 7 - 8.0},
        // PSI = 1 / N - cp (1 / N - 1 / K) (1e-5 + DS0) / (1e-5 + DS0^2): 0.8 - 2 x 0.1 x (2 + 1e-5) / (4 + 1e-5).
        {"flow function",
         {{"N", "1.25"}, {"K", "1.5"}, {"CP_V", "36"}, {"MWV", "18"}, {"DS0", "2"}, {"PSI", "0.7"}},
         "psi_calc",
         0.7 - 0.8 + 2 * (0.8 - 2.0 / 3) * (2 + 1e-5) / (4 + 1e-5)},
        {"flow function, no entropy difference",
         {{"N", "1.25"}, {"K", "1.5"}, {"CP_V", "36"}, {"MWV", "18"}, {"DS0", "0"}, {"PSI", "0.7"}},
         "psi_calc",
         0.7 - 0.8 + 2 * (0.8 - 2.0 / 3)},
        {"inlet mass fraction", {{"VF", "0.5"}, {"MWV", "18"}, {"MW", "30"}, {"X0", "0.2"}}, "MassGasFraction", 0.2 - 0.3},
        {"throat mass fraction", {{"VFA", "0.5"}, {"MWVA", "18"}, {"MW", "30"}, {"XA", "0.2"}}, "MassFraction_a", 0.2 - 0.3},
        // E0 (X0 V_V0 + (1 - X0) V_L0) = X0 V_V0.
        {"inlet volume fraction",
         {{"E0", "0.5"}, {"X0", "0.2"}, {"V_V0", "0.5"}, {"V_L0", "0.001"}},
         "InletVolumeFraction",
         0.5 * (0.1 + 0.0008) - 0.1},
        {"throat volume fraction",
         {{"EA", "0.5"}, {"X0", "0.2"}, {"V_A", "0.5"}, {"V_LA", "0.001"}},
         "VolumeFraction_a",
         0.5 * (0.1 + 0.0008) - 0.1},
        {"throat vapour volume", {{"V_A", "1"}, {"V_V0", "0.5"}, {"ETA_CRIT", "0.25"}, {"K", "2"}}, "SpecificVolume_a", 0.0},
        {"throat pressure", {{"ETA_CRIT", "0.5"}, {"PA", "3"}, {"P", "10"}}, "eta_crit_calc2", 0.2},
        {"critical pressure", {{"P_CRIT", "4"}, {"PA", "3"}}, "EQL_Eqn70", 1.0},
        {"mean exit volume",
         {{"V2_BAR", "1"}, {"X0", "0.2"}, {"V_L0", "0.001"}, {"V_V0", "0.5"}, {"ETA_A", "0.25"}, {"K", "2"}},
         "v2_bar_calc",
         1 - (0.0008 + 0.2)},
        {"isentropic exponent", {{"K", "1.2"}, {"CP_V", "36"}, {"CV_V", "30"}}, "EQL_Eqn50", 0.0},
        {"two inlet liquids' entropy",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SL0", "5"}, {"BETA", "0.25"}, {"SL10", "2"}, {"SL20", "6"}},
         "EQL_Eqn42",
         0.0},
        // The throat's two liquids mixed by the first one's share, and the inlet's two heat capacities.
        {"two throat liquids' fraction",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LFA", "0.5"}, {"LF1A", "0.1"}, {"LF2A", "0.3"}},
         "EQL_Eqn43",
         0.1},
        {"two throat liquids' share",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LFA", "0.5"}, {"LF1A", "0.1"}, {"LF2A", "0.4"}, {"BETAA", "0.3"}},
         "EQL_Eqn44[1]",
         0.3 - 0.2},
        {"two throat liquids' density",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETAA", "0.25"}, {"RHOL1A", "10"}, {"RHOL2A", "30"}, {"RHOLA", "20"}},
         "EQL_Eqn45",
         1 - 20 * (0.025 + 0.025)},
        {"two throat liquids' weight",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETAA", "0.25"}, {"MWL1A", "20"}, {"MWL2A", "40"}, {"MWLA", "30"}},
         "EQL_Eqn46",
         30 - 35.0},
        {"two inlet liquids' heat capacity",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETA", "0.3"}, {"CP_L0_MOL", "100"}, {"CP_L0_MOL1", "90"}, {"CP_L0_MOL2", "120"}},
         "InletLiqMolarHeatCap2p",
         100 - (0.3 * 90 + 0.7 * 120)},
        {"two throat liquids' entropy",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SLA", "4"}, {"BETAA", "0.25"}, {"SL1A", "2"}, {"SL2A", "6"}},
         "EQL_Eqn47",
         -1.0},
        // The guards: K at or below 1.00001 divides by 1e-05, X0 below 0.0001 counts as 0.0001, E0 = 0
        // gives 1 / EPS, EA = 0 gives 1e7.
        {"K just above 1",
         {{"K", "1.000001"}, {"G2", "0"}, {"P", "1"}, {"V2_BAR", "1"}, {"X0", "1"}, {"V_V0", "1"}, {"ETA_A", "0.5"}},
         "Flux_calc",
         -2 * (1.000001 / 1e-5) * (1 - std::pow(0.5, 1e-6 / 1.000001))},
        {"K at 1.2",
         {{"K", "1.2"}, {"G2", "0"}, {"P", "1"}, {"V2_BAR", "1"}, {"X0", "1"}, {"V_V0", "1"}, {"ETA_A", "0.5"}},
         "Flux_calc",
         -2 * 6 * (1 - std::pow(0.5, 0.2 / 1.2))},
        {"X0 below its floor",
         {{"X0", "0"}, {"GC", "1"}, {"P_CRIT", "1"}, {"V_VA", "2"}, {"V_LA", "0"}, {"N", "1"}, {"PSI", "0.5"}},
         "Critical_Flux_calc",
         1e-5 - 1 / (0.0001 * (2 - 2 * 0.5))},
        {"E0 and EA zero", {{"E0", "0"}, {"EA", "0"}, {"ETA_CRIT", "1"}, {"K", "2"}, {"PSI", "0.5"}}, "eta_crit_calc1", 1e7 + 2 - 2},
        {"E0 zero below the throat",
         {{"E0", "0"}, {"EA", "1"}, {"ETA_CRIT", "0.25"}, {"K", "2"}, {"PSI", "0.5"}},
         "eta_crit_calc1",
         0.5 * (1 + 2) - (0.75 / 1e-5 + 2)},
        // The flux and the flag: sub-critical while the critical ratio is below the exit ratio.
        {"sub-critical flux", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.6"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}}, "EQL_Eqn74", 5.0},
        {"sub-critical flag", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.6"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn75", 0.3},
        {"critical flux", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.5"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}}, "EQL_Eqn76", 4.0},
        {"critical flag", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.5"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn77", -0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(Method(c.point)->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
}

// All vapour (X0 = XA = 1, E0 = EA = 1): N = K, PSI = 1 / K, the critical ratio (2 / (K + 1))^(K / (K - 1))
// and the fluxes of the ideal-gas nozzle, critical k P / v0 eta_c^((k + 1) / k) and at 0.8
// 2 P / v0 k / (k - 1) (r^(2/k) - r^((k + 1)/k)), at 10 bar, v0 0.5 m3/kg and K 1.3.
TEST(PsvHff, AnAllVapourInletIsTheIdealGasNozzle) {
    const double k = 1.3, p = 10, v0 = 0.5, r = 0.8;
    const double etaC = std::pow(2 / (k + 1), k / (k - 1));
    const double gc = std::sqrt(k * p * 1e5 / v0 * std::pow(etaC, (k + 1) / k));
    const double g2 = std::sqrt(2 * p * 1e5 / v0 * k / (k - 1) * (std::pow(r, 2 / k) - std::pow(r, (k + 1) / k)));
    const Settings point = {{"X0", "1"},
                            {"XA", "1"},
                            {"E0", "1"},
                            {"EA", "1"},
                            {"K", Num(k)},
                            {"N", Num(k)},
                            {"PSI", Num(1 / k)},
                            {"ETA_CRIT", Num(etaC)},
                            {"P", Num(p)},
                            {"V_V0", Num(v0)},
                            {"V_L0", "0.001"},
                            {"V_LA", "0.001"},
                            {"V_VA", Num(v0 * std::pow(etaC, -1 / k))},
                            {"P_CRIT", Num(p * etaC)},
                            {"ETA_A", Num(r)},
                            {"V2_BAR", Num(v0 * std::pow(r, -1 / k))},
                            {"G2", Num(g2)},
                            {"GC", Num(gc)},
                            {"CP_V", "36"},
                            {"MWV", "18"},
                            {"CP_L0", "4"},
                            {"DS0", "3"}};
    auto b = Method(point);
    for (const char* e : {"n_calc", "psi_calc", "eta_crit_calc1", "v2_bar_calc", "Flux_calc", "Critical_Flux_calc"})
        EXPECT_NEAR(b->ResidualOf(e), 0.0, 1e-9) << e;
}

// A low-quality inlet, 1 % vapour by mass at the throat of a water-like mixture (liquid 4.2 kJ/(kg K),
// vapour 34 kJ/(kmol K) over 18 kg/kmol, K 1.3, entropy rise on evaporation 6 kJ/(kg K)): the
// exponent is just above 1 and the flow function positive, so the critical-ratio equation changes
// sign between its bounds and has a root. (Multiplying by MWV instead would make cp 612, N about
// 1.0000, PSI = 1/N - 102 (1/N - 1/K) well below zero.)
TEST(PsvHff, ALowQualityInletHasACriticalRatio) {
    const double xa = 0.01, cpl = 4.2, cpv = 34, mwv = 18, k = 1.3, ds = 6, cp = cpv / mwv;
    const double a = (1 - xa) * cpl / cp;
    const double n = (a + xa) / (a + xa / k);
    const double psi = 1 / n - cp * (1 / n - 1 / k) * (1e-5 + ds) / (1e-5 + ds * ds);
    EXPECT_GT(n, 1.0);
    EXPECT_LT(n, 1.002);
    EXPECT_GT(psi, 0.0);
    const Settings point = {{"XA", Num(xa)}, {"CP_L0", Num(cpl)}, {"CP_V", Num(cpv)}, {"MWV", Num(mwv)}, {"K", Num(k)},
                            {"N", Num(n)},   {"DS0", Num(ds)},    {"PSI", Num(psi)},  {"E0", "0.9"},     {"EA", "0.95"}};
    auto b = Method(point);
    EXPECT_NEAR(b->ResidualOf("n_calc"), 0.0, 1e-12);
    EXPECT_NEAR(b->ResidualOf("psi_calc"), 0.0, 1e-12);
    const double low = Method(kt::With(point, {{"ETA_CRIT", "1e-6"}}))->ResidualOf("eta_crit_calc1");
    const double high = Method(kt::With(point, {{"ETA_CRIT", "0.999"}}))->ResidualOf("eta_crit_calc1");
    EXPECT_LT(low * high, 0.0) << low << " " << high;
}

// Three components, 20 % vapour by mole at the inlet; the throat flash at 70 C holds a liquid at its
// bubble pressure and 20 % vapour in equilibrium, at the inlet entropy. The heat capacities are the
// stand-in routines' (Cp_k = 100 (1 + 0.1 k) kJ/(kmol K), Cv_k 8.31446 less), the entropy rise on
// evaporation 5 kJ/(kg K); the critical ratio is the root of its equation with the throat's volume
// fraction following it, and the inlet pressure PA / ETA_CRIT. The exit ratio 0.95 is sub-critical,
// 0.1 critical.
TEST(PsvHff, EndToEndAtAPointOfTheEntropyFlash) {
    const kt::EntropyFlashPoint throat(70, {0.3, 0.3, 0.4}, 0.8);
    const std::vector<double> y = {0.5, 0.3, 0.2}, x = {0.2, 0.3, 0.5};
    const auto cp = [](const std::vector<double>& f) { return 100 * f[0] + 110 * f[1] + 120 * f[2]; };
    const double t = 90, mw = 30, vf = 0.2, mwv = 25, mwl = 35, rhov = 0.5, rhol = 20, sl0 = -40, ds = 5;
    const double cpv = cp(y), cvv = cpv - 8.31446, k = cpv / cvv, cplMol = cp(x), cpl = cplMol / mwl;
    const double x0 = vf * mwv / mw, vv0 = 1 / (rhov * mwv), vl0 = 1 / (rhol * mwl);
    const double e0 = x0 * vv0 / (x0 * vv0 + (1 - x0) * vl0);
    const double xa = throat.vf * throat.mwv / mw, vva = 1 / (throat.rhov * throat.mwv), vla = 1 / (throat.rhol * throat.mwl);
    const double a = (1 - xa) * cpl / (cpv / mwv);
    const double n = (a + 1 * xa) / (a + xa / k);
    const double psi = 1 / n - cpv / mwv * (1 / n - 1 / k) * (1e-5 + ds) / (1e-5 + ds * ds);
    const double sv0 = mwv * (ds + sl0 / mwl);
    const auto ea = [&](double eta) {
        const double va = vv0 * std::pow(eta, -1 / k);
        return x0 * va / (x0 * va + (1 - x0) * vla);
    };
    const auto ratio = [&](double eta) {
        return std::pow(eta, (k - 1) / k) * (1 / std::max(2 * psi * ea(eta) * ea(eta), 1e-7) + k / (k - 1)) -
               ((1 - e0) / (e0 + 1e-5) * (1 - eta) + k / (k - 1));
    };
    const double etaCrit = kt::Halve(ratio, 1e-6, 0.999), p = throat.p / etaCrit;
    ASSERT_GT(etaCrit, 0.1);
    ASSERT_LT(etaCrit, 0.95);
    const double denominator = std::max(x0, 0.0001) * (vva / n - (vva - vla) * (1 / n - psi));
    ASSERT_GT(denominator, 0.0);
    const double gc = std::sqrt(1e5 * throat.p / denominator);
    for (const double exit : {0.95, 0.1}) {
        SCOPED_TRACE(exit);
        const bool critical = exit <= etaCrit;
        const double v2 = (1 - x0) * vl0 + x0 * vv0 * std::pow(exit, -1 / k);
        const double g2 = std::sqrt(1e5 * 2 * p / (v2 * v2) *
                                    ((1 - x0) * vl0 * (1 - exit) + x0 * vv0 * (k / (k - 1) * (1 - std::pow(exit, (k - 1) / k)))));
        Settings point = {{"T", Num(t)},
                          {"P", Num(p)},
                          {"MW", Num(mw)},
                          {"VF", Num(vf)},
                          {"MWV", Num(mwv)},
                          {"MWL", Num(mwl)},
                          {"RHOV", Num(rhov)},
                          {"RHOL", Num(rhol)},
                          {"S_IN", Num(throat.s)},
                          {"SL0", Num(sl0)},
                          {"SV0", Num(sv0)},
                          {"DS0", Num(ds)},
                          {"CP_V", Num(cpv)},
                          {"CV_V", Num(cvv)},
                          {"K", Num(k)},
                          {"CP_L0_MOL", Num(cplMol)},
                          {"CP_L0", Num(cpl)},
                          {"X0", Num(x0)},
                          {"V_V0", Num(vv0)},
                          {"V_L0", Num(vl0)},
                          {"E0", Num(e0)},
                          {"TA", Num(throat.t)},
                          {"PA", Num(throat.p)},
                          {"VFA", Num(throat.vf)},
                          {"LFA", Num(throat.lf)},
                          {"SLA", Num(throat.sl)},
                          {"SVA", Num(throat.sv)},
                          {"RHOVA", Num(throat.rhov)},
                          {"RHOLA", Num(throat.rhol)},
                          {"MWVA", Num(throat.mwv)},
                          {"MWLA", Num(throat.mwl)},
                          {"XA", Num(xa)},
                          {"V_VA", Num(vva)},
                          {"V_LA", Num(vla)},
                          {"N", Num(n)},
                          {"PSI", Num(psi)},
                          {"ETA_CRIT", Num(etaCrit)},
                          {"V_A", Num(vv0 * std::pow(etaCrit, -1 / k))},
                          {"EA", Num(ea(etaCrit))},
                          {"P_CRIT", Num(throat.p)},
                          {"ETA_A", Num(exit)},
                          {"V2_BAR", Num(v2)},
                          {"G2", Num(g2)},
                          {"GC", Num(gc)},
                          {"FLUX", Num(critical ? gc : g2)},
                          {"CRITICAL_FLOW", critical ? "1" : "0"}};
        const char* names[] = {"A", "B", "C"};
        for (int c = 0; c < 3; ++c) {
            const std::string key = std::string("(") + names[c] + ")";
            point.insert(point.end(), {{"X" + key, Num(x[static_cast<size_t>(c)])}, {"Y" + key, Num(y[static_cast<size_t>(c)])}});
        }
        const Settings flash = throat.Members("ENTR_A2(1).", {"A", "B", "C"});
        point.insert(point.end(), flash.begin(), flash.end());
        auto b = Method(point, {"A", "B", "C"});
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-8), (std::map<std::string, int>{{"B1", 39}, {"B1.ENTR_A2(1)", 20}}));
    }
}

}  // namespace psv_hff_test
