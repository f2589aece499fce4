// Each closed-form relief flow method at a point consistent with the stand-in laws: the inputs that
// the relief device would tie are chosen, every computed variable follows from its equation and from
// the base library's heat capacities (Cp_k = 100 (1 + 0.1 k) kJ/(kmol K), Cv_k 8.31446 less), and
// then every equation in force, the heat-capacity calls among them, is zero; a step in one input
// shows in the equations that read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "support/built_model.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace relief_end_to_end_test {

using kt::Names;
using kt::Settings;

std::string Num(double x) { return kt::Num(x); }

std::unique_ptr<kt::Built> Method(const std::string& type, const Settings& values) {
    auto b = std::make_unique<kt::Built>(type, Names{"A", "B"});
    b->Run(values);
    return b;
}

constexpr double kR = 8.31446;  // kJ / (kmol K)
double Cp(double a, double b) { return 100 * a + 110 * b; }

// The positive root of x (x + eps) = c.
double Root(double c, double eps) { return (-eps + std::sqrt(eps * eps + 4 * c)) / 2; }

// The limited drop and the orifice flux, inside the band and above it.
TEST(ReliefEndToEnd, IncompressibleMethod) {
    for (const double drop : {2.5, 6000.0}) {
        SCOPED_TRACE(drop);
        const double limited = std::min(drop, 5000.0), rho = 45.0, mw = 20.0, ratio = 0.3;
        const double flux = Root(2 * (limited / 1e-5) * rho * mw / (1 - ratio * ratio), 1e-5);
        auto b = Method("PSV_SIMPLE", {{"P_DROP", Num(drop)},
                                       {"PDROPC", Num(limited)},
                                       {"RHO", Num(rho)},
                                       {"MW", Num(mw)},
                                       {"AREA_RATIO", Num(ratio)},
                                       {"FLUX", Num(flux)}});
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-9)["B1"], 2);
    }
}

// The vapour nozzle of a mixture of 0.6 A and 0.4 B at 150 C and 12 bar, critical below the critical
// ratio (about 0.587 at K = 104 / 95.68554) and sub-critical above it.
TEST(ReliefEndToEnd, CompressibleVapourMethod) {
    const double t = 150, p = 12, mw = 25.2, ratio = 0.2, cp = Cp(0.6, 0.4), cv = cp - kR, k = cp / cv;
    const double rho = p / (0.0831446 * (t + 273.15));
    const double etaCrit = std::pow(2 / (1 + k), k / (k - 1));
    ASSERT_NEAR(etaCrit, 0.587, 1e-3);
    for (const double exit : {0.4, 0.75}) {
        SCOPED_TRACE(exit);
        const bool critical = exit <= etaCrit;
        const double eta = critical ? etaCrit : exit;
        const double psi = k / (k - 1) * (std::pow(eta, 2 / k) - std::pow(eta, (1 + k) / k));
        const double flux = Root(psi * p * rho * 2 * mw / ((1 - ratio * ratio) * 1e-5), 1e-5);
        const Settings point = {{"T", Num(t)},
                                {"P", Num(p)},
                                {"Y(A)", "0.6"},
                                {"Y(B)", "0.4"},
                                {"CP_V", Num(cp)},
                                {"CV_V", Num(cv)},
                                {"K", Num(k)},
                                {"ETA_CRIT", Num(etaCrit)},
                                {"P_CRIT", Num(p * etaCrit)},
                                {"ETA_A", Num(exit)},
                                {"ETA", Num(eta)},
                                {"CRITICAL_FLOW", critical ? "1" : "0"},
                                {"PSI_SQ", Num(psi)},
                                {"RHO", Num(rho)},
                                {"MW", Num(mw)},
                                {"AREA_RATIO", Num(ratio)},
                                {"FLUX", Num(flux)}};
        EXPECT_EQ(kt::ExpectAllZero(*Method("PSV_VAP", point), 1e-9)["B1"], 9);
        // A vapour richer in B: both heat capacities' calls show the 0.1 x 10 kJ/(kmol K) it gains.
        kt::ExpectStep(*Method("PSV_VAP", kt::With(point, {{"Y(A)", "0.5"}, {"Y(B)", "0.5"}})),
                       {{"B1", "VapHeatCapConP[1]", -1.0}, {"B1", "VapHeatCapConV[1]", -1.0}}, 1e-9);
    }
}

// The subcooled liquid of 0.3 A and 0.7 B at 80 C and 10 bar, its saturation pressure 5 bar from the
// phase factors 0.6 and 0.2: omega about 4.2, so high subcooling, choked at the saturation
// pressure; the exit ratio 0.7 is above it and the flow sub-critical. The exit pressure lies above
// the saturation pressure, where the liquid does not flash: the all-liquid flux 24,149.5 kg/m2/s
// (the flashing form would give -154,544 there).
TEST(ReliefEndToEnd, SubcooledLiquidMethod) {
    const double t = 80, p = 10, mwl = 24.3, mwv = 20, rhol = 40, rhov = 0.5, hl = -0.03, hv = 0.002;
    const double cpMol = Cp(0.3, 0.7), cpl = cpMol / mwl, vl = 1 / (rhol * mwl), vv = 1 / (rhov * mwv);
    const double pSat = p * (1 - 0.6) / (1 - 0.2), etaSat = pSat / p;
    const double omega = 0.001 * cpl * (t + 273.15) * pSat * 1e5 * std::pow((vv - vl) / (1e6 * (hv / mwv - hl / mwl)), 2) / vl;
    const double test = (2 * omega - 1) / (2 * omega);
    ASSERT_LT(etaSat, test);
    const double gc = std::sqrt(2 * rhol * mwl * 1e5 * (p - pSat)), etaCrit = etaSat, eta = 0.7;
    const double g2 = std::sqrt(2 * rhol * mwl * 1e5 * (p - eta * p));
    ASSERT_NEAR(g2, 24149.534, 1e-3);
    const Settings point = {{"VALIDPHASES", "Vapor-Liquid"},
                            {"T", Num(t)},
                            {"P", Num(p)},
                            {"X(A)", "0.3"},
                            {"X(B)", "0.7"},
                            {"CP_L0_MOL", Num(cpMol)},
                            {"CP_L0", Num(cpl)},
                            {"MWL", Num(mwl)},
                            {"MWV", Num(mwv)},
                            {"RHOL", Num(rhol)},
                            {"RHOV", Num(rhov)},
                            {"V_L0", Num(vl)},
                            {"V_V0", Num(vv)},
                            {"HL", Num(hl)},
                            {"HV", Num(hv)},
                            {"OMEGA", Num(omega)},
                            {"VFACTOR", "0.6"},
                            {"LFACTOR", "0.2"},
                            {"P_SAT", Num(pSat)},
                            {"ETA_SAT", Num(etaSat)},
                            {"ETA_CRIT", Num(etaCrit)},
                            {"P_CRIT", Num(p * etaCrit)},
                            {"TEST_CONDITION", Num(test)},
                            {"GC", Num(gc)},
                            {"ETA", Num(eta)},
                            {"G2", Num(g2)},
                            {"FLUX", Num(g2)},
                            {"CRITICAL_FLOW", "0"}};
    auto b = Method("PSV_SUBCOOLED", point);
    EXPECT_EQ(kt::ExpectAllZero(*b, 1e-6)["B1"], 14);
    // A liquid richer in B: its heat capacity's call shows the 0.1 x 10 kJ/(kmol K) it gains.
    kt::ExpectStep(*Method("PSV_SUBCOOLED", kt::With(point, {{"X(A)", "0.2"}, {"X(B)", "0.8"}})), {{"B1", "InletLiqMolarHeatCap[1]", -1.0}},
                   1e-6);
}

// Schmidt-Westphal with two liquids (0.9 A and 0.2 A, the first 0.4 of the liquid) and a vapour of
// 0.7 A at 60 C and 8 bar, 90 % of the inlet volume vapour: subcooled (ETA_S 0.694) below the minimum
// subcooling, the liquid regime, and sub-critical at the exit ratio 0.9.
TEST(ReliefEndToEnd, SchmidtWestphalMethod) {
    const double t = 60, p = 8, mwl = 22, mwv = 25, rhol = 45, rhov = 0.3, hl = -0.03, hv = 0.001, e0 = 0.9, beta = 0.4;
    const double cpV = Cp(0.7, 0.3), cvV = cpV - kR, k = cpV / cvV;
    const double cp1 = Cp(0.9, 0.1), cp2 = Cp(0.2, 0.8), cpMol = beta * cp1 + (1 - beta) * cp2, cpl = cpMol / mwl;
    const double vl = 1 / (rhol * mwl), vv = 1 / (rhov * mwv);
    const double x0 = e0 * vl / ((1 - e0) * vv + e0 * vl), v0 = x0 * vv + (1 - x0) * vl;
    const double pT0 = p * (1 - 0.5) / ((1 - 0.1) * (1 - 0.2)), etaS = pT0 / p;
    const double dh = 1000 * (hv / mwv - hl / mwl), t0 = t + 273.15;
    const double omigaGas = x0 * (vv - vl) / v0;
    const double omiga = omigaGas + etaS * cpl * (1000 * p * (1e5 * t0)) / v0 * std::pow((vv - vl) / (dh * 1e6), 2);
    const double etaSmin = 2 * omiga / (1 + 2 * omiga);
    ASSERT_LT(etaS, etaSmin);
    // The two-phase ratio, a root of its implicit equation above ETA_S.
    const auto twoPhase = [&](double e) {
        return 1.0 - ((1 + omiga * omiga - 2 * omiga) * e * e / (2 * etaS * (1e-8 + omiga)) - 2 * (omiga - 1) * e +
                      omiga * etaS * std::log(std::max(e / etaS, 1e-10)) + 1.5 * omiga * etaS);
    };
    const double eta2p = kt::Halve(twoPhase, etaS, 10.0);
    ASSERT_NEAR(twoPhase(eta2p), 0.0, 1e-9);
    const double etaVap = std::pow(2 / (1 + k), k / (k - 1)), etaCrit = etaS, etaA = 0.9, eta = etaA;
    const double psiLiq = 1 - eta;
    const double psi2p = (2 * (1 - etaS) + 2 * (omiga * etaS * std::log(etaS / eta) - (omiga - 1) * (etaS - eta))) /
                         (2 * std::pow(1 + omiga * (etaS / eta - 1), 2));
    const double psiVap = k / (k - 1) * (std::pow(eta, 2 / k) - std::pow(eta, (1 + k) / k));
    const double flux = std::sqrt(2 * psiLiq * p * 1e5 / v0);
    const Settings point = {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                            {"T", Num(t)},
                            {"P", Num(p)},
                            {"Y(A)", "0.7"},
                            {"Y(B)", "0.3"},
                            {"X1(A)", "0.9"},
                            {"X1(B)", "0.1"},
                            {"X2(A)", "0.2"},
                            {"X2(B)", "0.8"},
                            {"BETA", Num(beta)},
                            {"CP_V", Num(cpV)},
                            {"CV_V", Num(cvV)},
                            {"K", Num(k)},
                            {"CP_L0_MOL1", Num(cp1)},
                            {"CP_L0_MOL2", Num(cp2)},
                            {"CP_L0_MOL", Num(cpMol)},
                            {"CP_L0", Num(cpl)},
                            {"MWL", Num(mwl)},
                            {"MWV", Num(mwv)},
                            {"RHOL", Num(rhol)},
                            {"RHOV", Num(rhov)},
                            {"V_L0", Num(vl)},
                            {"V_V0", Num(vv)},
                            {"E0", Num(e0)},
                            {"X0", Num(x0)},
                            {"V_0", Num(v0)},
                            {"VFACTOR", "0.5"},
                            {"L1FACTOR", "0.1"},
                            {"L2FACTOR", "0.2"},
                            {"P_T0", Num(pT0)},
                            {"ETA_S", Num(etaS)},
                            {"HL", Num(hl)},
                            {"HV", Num(hv)},
                            {"DH_V0", Num(dh)},
                            {"T0", Num(t0)},
                            {"OMIGA_GAS", Num(omigaGas)},
                            {"OMIGA", Num(omiga)},
                            {"ETA_SMIN", Num(etaSmin)},
                            {"ETA_CRIT_LIQ", Num(etaS)},
                            {"ETA_CRIT_2P", Num(eta2p)},
                            {"ETA_CRIT_VAP", Num(etaVap)},
                            {"ETA_CRIT", Num(etaCrit)},
                            {"P_CRIT", Num(p * etaCrit)},
                            {"ETA_A", Num(etaA)},
                            {"ETA", Num(eta)},
                            {"CRITICAL_FLOW", "0"},
                            {"PSI_SQ_LIQ", Num(psiLiq)},
                            {"PSI_SQ_2P", Num(psi2p)},
                            {"PSI_SQ_VAP", Num(psiVap)},
                            {"PSI_SQ", Num(psiLiq)},
                            {"FLUX", Num(flux)}};
    auto b = Method("PSV_SW", point);
    EXPECT_EQ(kt::ExpectAllZero(*b, 1e-7)["B1"], 30);
    // The first liquid's share 0.5 in place of 0.4: the mixing equation moves by 0.1 (cp2 - cp1).
    kt::ExpectStep(*Method("PSV_SW", kt::With(point, {{"BETA", "0.5"}})), {{"B1", "InletLiqMolarHeatCap2p", 0.1 * (cp2 - cp1)}}, 1e-9);
}

}  // namespace relief_end_to_end_test
