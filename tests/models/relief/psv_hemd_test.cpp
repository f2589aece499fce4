// The ideal HEM method (DIERS): which flash of the triad each setting holds and which equations it
// makes, its critical-ratio equation against the published omega equation, the fluxes at
// hand-computed points, its guards, and the method end to end at a point of the stand-in entropy
// flash.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/relief/psv_hemd.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace psv_hemd_test {

using kt::Names;
using kt::Settings;

std::string Num(double x) { return kt::Num(x); }

std::unique_ptr<kt::Built> Method(const Settings& values, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("PSV_HEMD", components);
    b->Run(values);
    return b;
}

const std::string kSegments = "S1\"S2\"";

// The flash each setting holds, the equations the method adds (three components, two segments)
// and its polymer links: the links go with the flash that carries polymer attributes and are left
// out, with its switch, on true components, where the vapour-liquid flash is absent.
TEST(PsvHemd, TheSettingsChooseTheFlashAndItsEquations) {
    const struct {
        const char* label;
        Settings options;
        const char* flash;  // the array holding element 1, or none
        int count;
        Names polymerLinks;
    } cases[] = {
        {"defaults", {}, "ENTR_A2", 29, {}},
        {"true components", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2", 32, {}},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, "ENTR_A3", 36, {}},
        {"vapour only", {{"VALIDPHASES", "Vapor-Only"}}, nullptr, 17, {}},
        {"another valid-phases value", {{"VALIDPHASES", "Liquid-Only"}}, nullptr, 17, {}},
        {"Stage1", {{"INITIALIZE", "Stage1"}}, "ENTR_A2", 27, {}},
        {"polymer",
         {{"POLYMERPROP", "yes"}, {"SEGMENTS", kSegments}},
         "ENTR_A2",
         33,
         {"EQL_Eqn58@51", "EQL_Eqn59@51", "EQL_Eqn59@51", "EQL_Eqn60@51"}},
        {"polymer, two liquids",
         {{"VALIDPHASES", "vapor-liquid-liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}},
         "ENTR_A3",
         40,
         {"EQL_Eqn61@51", "EQL_Eqn62@51", "EQL_Eqn62@51", "EQL_Eqn63@51"}},
        {"polymer, true components", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_EA2", 32, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Method(c.options, {"A", "B", "C"});
        for (const char* array : {"ENTR_A2", "ENTR_EA2", "ENTR_A3"})
            EXPECT_EQ(kt::ElementKeys(*b, array).size(), c.flash != nullptr && std::string(c.flash) == array ? 1u : 0u) << array;
        EXPECT_EQ(b->As<EQL_PSV_HEMD>().m_localEqnCount, c.count);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_HEMD>(*b, 51, 51), c.polymerLinks);
    }
    // The polymer switch reaches the flash that carries the attributes.
    auto polymer = Method({{"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}});
    kt::ExpectAssigned(*polymer, {"ENTR_A2(1).POLYMER", "\"yes\"", 34});
    kt::ExpectAssigned(*polymer, {"ENTR_A2(1).SEGMENTS", "{S1, S2}", 35});
}

// The ties of each flash, in their groups: the composition over the components, the generation
// rates on true components; the two liquids' totals after the flash of two liquids.
TEST(PsvHemd, EachFlashIsTiedToTheReferenceState) {
    using kt::Cat;
    using kt::Eq;
    using kt::Own;
    const struct {
        Settings options;
        Names ties;
    } cases[] = {
        {{}, Cat({Own(2, 3, 2), Eq(4, 4, 2), Own(5, 11, 5)})},
        {{{"TRUECOMPS", "Yes"}}, Cat({Own(12, 13, 12), Eq(14, 14, 2), Own(15, 21, 15), Eq(22, 22, 2)})},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         Cat({Own(23, 24, 23), Eq(25, 25, 2), Own(26, 35, 26), Eq(36, 36), kt::Call(37, 36, 1), Eq(38, 36), Eq(39, 36)})},
    };
    for (const auto& c : cases) {
        auto b = Method(c.options);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_HEMD>(*b, 2, 36), c.ties);
    }
    auto three = Method({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    EXPECT_EQ(kt::CallElements(*three, "EQL_Eqn37[1]"), (Names{"LF1A", "LFA", "BETAA"}));
    // The electrolyte flash works with the method's phases and chemistry, its inlet in apparent
    // components.
    auto electrolyte = Method({{"TRUECOMPS", "Yes"}});
    kt::ExpectAssigned(*electrolyte, {"ENTR_EA2(1).VALIDPHASES", "\"Vapor-Liquid\"", 26});
    kt::ExpectAssigned(*electrolyte, {"ENTR_EA2(1).APPARENTIN", "\"Yes\"", 28});
}

// The residual of the critical-ratio equation is the published omega equation
// eta^2 + (w^2 - 2w)(1 - eta)^2 + 2 w^2 ln eta + 2 w^2 (1 - eta) with w = HEM_A.
double Omega(double w, double eta) {
    return eta * eta + (w * w - 2 * w) * std::pow(1 - eta, 2) + 2 * w * w * std::log(eta) + 2 * w * w * (1 - eta);
}

TEST(PsvHemd, TheCriticalRatioIsTheRootOfTheOmegaEquation) {
    const struct { double a, eta; } points[] = {{1, std::exp(-0.5)}, {1, 0.5}, {2, 0.3}, {0.5, 0.8}, {4, 0.9}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.a) + " " + std::to_string(p.eta));
        auto b = Method({{"HEM_A", Num(p.a)}, {"ETA_CRIT", Num(p.eta)}});
        EXPECT_NEAR(b->ResidualOf("eta_crit_calc"), Omega(p.a, p.eta), 1e-12);
    }
    EXPECT_NEAR(Omega(1, std::exp(-0.5)), 0.0, 1e-15);  // 1 + 2 ln eta = 0 at omega 1
}

// The fluxes, the coefficient, the guards and the run-time choice at hand-computed points (P 10 bar,
// V_0 0.05 m3/kg, omega 1 and its critical ratio e^-1/2 unless written).
TEST(PsvHemd, WorkedValues) {
    const double eta = std::exp(-0.5), p = 10, v0 = 0.05, eps = 1e-5;
    const double gc = eta * std::sqrt(p * 1e5 / v0);  // eta_c sqrt(P0 / (v0 omega))
    // The sub-critical flux at 0.8 with the method's EPS in the denominator, and the published one
    // without it.
    const double ln08 = std::log(0.8);
    const double g2 = std::sqrt(-2 * p * 1e5 * ln08 / v0) / (1 + (0.2 + eps) / 0.8);
    const double published = std::sqrt(-2 * p * 1e5 * ln08 / v0) / (1 + 0.2 / 0.8);
    const Settings omega1 = {{"HEM_A", "1"}, {"P", Num(p)}, {"V_0", Num(v0)}};
    const struct {
        const char* label;
        Settings point;
        const char* equation;
        double residual;
    } cases[] = {
        {"critical flux", kt::With(omega1, {{"ETA_CRIT", Num(eta)}, {"GC", Num(gc)}}), "Critical_Flux_calc", 0.0},
        {"critical flux, 1 % low", kt::With(omega1, {{"ETA_CRIT", Num(eta)}, {"GC", Num(0.99 * gc)}}), "Critical_Flux_calc",
         (0.9801 - 1) * p * eta * eta},
        {"sub-critical flux", kt::With(omega1, {{"ETA_A", "0.8"}, {"G2", Num(g2)}}), "Flux_calc", 0.0},
        {"published sub-critical flux", kt::With(omega1, {{"ETA_A", "0.8"}, {"G2", Num(published)}}), "Flux_calc",
         published * published * v0 / 1e5 * (std::pow(1 + (0.2 + eps) / 0.8, 2) - std::pow(1.25, 2))},
        {"no pressure drop", kt::With(omega1, {{"ETA_A", "1"}, {"G2", "3"}}), "Flux_calc", 9 * v0 * std::pow(1 + eps, 2) / 1e5},
        {"reference pressure", {{"P", "10"}, {"HEM_ETA", "0.7"}, {"PA", "6"}}, "ReferencePressure", 6.0 - 7.0},
        // HEM_A1 = (V_A / V_0 - 1) HEM_ETA / (1 - HEM_ETA): 0.2 x 0.5 / 0.5 = 0.2.
        {"coefficient", {{"V_0", "0.05"}, {"V_A", "0.06"}, {"HEM_ETA", "0.5"}, {"HEM_A1", "0.2"}}, "HEM_a_calc", 0.0},
        {"coefficient, reference at the inlet pressure",
         {{"V_0", "0.05"}, {"V_A", "0.06"}, {"HEM_ETA", "1"}, {"HEM_A1", "2"}},
         "HEM_a_calc",
         2 * 0.05 * eps - 0.01},
        {"coefficient floor", {{"HEM_A1", "-0.3"}, {"HEM_A", "0.2"}}, "EQL_Eqn49", 0.2 - 1e-05},
        {"coefficient above its floor", {{"HEM_A1", "0.3"}, {"HEM_A", "0.2"}}, "EQL_Eqn49", -0.1},
        {"critical pressure", {{"P", "10"}, {"ETA_CRIT", "0.6"}, {"P_CRIT", "5"}}, "EQL_Eqn51", -1.0},
        {"critical pressure floor", {{"P", "0"}, {"ETA_CRIT", "0.6"}, {"P_CRIT", "5"}}, "EQL_Eqn51", 5 - 1e-05},
        // Mass fraction MWV VF / (MWV VF + MWL LF) = 20 x 0.25 / (5 + 40 x 0.75), volumes 1 / (rho MW).
        {"inlet vapour mass fraction",
         {{"MWV", "20"}, {"VF", "0.25"}, {"MWL", "40"}, {"LF", "0.75"}, {"X0", "0.5"}},
         "MassFraction",
         0.5 - 5.0 / 35},
        {"reference vapour mass fraction",
         {{"MWVA", "20"}, {"VFA", "0.25"}, {"MWLA", "40"}, {"LFA", "0.75"}, {"XA", "0.5"}},
         "MassFraction_a",
         0.5 - 5.0 / 35},
        {"inlet liquid volume", {{"V_L0", "0.001"}, {"RHOL", "40"}, {"MWL", "20"}}, "SpecificVolume_liq", -0.2},
        {"inlet vapour volume", {{"V_V0", "0.5"}, {"RHOV", "0.1"}, {"MWV", "30"}}, "SpecificVolume_vap", 0.5},
        {"reference liquid volume", {{"V_LA", "0.001"}, {"RHOLA", "40"}, {"MWLA", "20"}}, "SpecificVolume_liq_a", -0.2},
        {"reference vapour volume", {{"V_VA", "0.5"}, {"RHOVA", "0.1"}, {"MWVA", "30"}}, "SpecificVolume_vap_a", 0.5},
        {"inlet volume", {{"X0", "0.2"}, {"V_V0", "0.5"}, {"V_L0", "0.001"}, {"V_0", "0.1"}}, "SpecificVolume", 0.1 - (0.1 + 0.0008)},
        {"reference volume", {{"XA", "0.2"}, {"V_VA", "0.5"}, {"V_LA", "0.001"}, {"V_A", "0.1"}}, "SpecificVolume_a", -0.0008},
        // Sub-critical while the critical ratio is below the exit ratio, critical at equal ratios.
        {"sub-critical flux", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.6"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}}, "EQL_Eqn54", 5.0},
        {"sub-critical flag", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.6"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn55", 0.3},
        {"critical flux", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.5"}, {"FLUX", "7"}, {"G2", "2"}, {"GC", "3"}}, "EQL_Eqn56", 4.0},
        {"critical flag", {{"ETA_CRIT", "0.5"}, {"ETA_A", "0.5"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn57", -0.7},
        // Two liquids: LFA = LF1A + LF2A, the mixed density and weight by the first liquid's share.
        {"two liquids' fraction",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LFA", "0.5"}, {"LF1A", "0.1"}, {"LF2A", "0.3"}},
         "EQL_Eqn36",
         0.1},
        {"two liquids' share",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LFA", "0.5"}, {"LF1A", "0.1"}, {"BETAA", "0.3"}},
         "EQL_Eqn37[1]",
         0.3 - 0.2},
        {"two liquids' density",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETAA", "0.25"}, {"RHOL1A", "10"}, {"RHOL2A", "30"}, {"RHOLA", "20"}},
         "EQL_Eqn38",
         1 - 20 * (0.025 + 0.025)},
        {"two liquids' weight",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BETAA", "0.25"}, {"MWL1A", "20"}, {"MWL2A", "40"}, {"MWLA", "30"}},
         "EQL_Eqn39",
         30 - 35.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(Method(c.point)->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
}

// "Stage1" fixes both fluxes and leaves out their equations; any other start frees them.
TEST(PsvHemd, Stage1FixesTheFluxes) {
    auto stage1 = Method({{"INITIALIZE", "Stage1"}});
    kt::ExpectSpec(*stage1, {"G2", EQL_SpecType_Fixed, 29});
    kt::ExpectSpec(*stage1, {"GC", EQL_SpecType_Fixed, 30});
    EXPECT_TRUE(kt::EquationsAndGroups<EQL_PSV_HEMD>(*stage1, 49, 49).empty());
    auto free = Method({});
    kt::ExpectSpec(*free, {"G2", EQL_SpecType_Free, 31});
    kt::ExpectSpec(*free, {"GC", EQL_SpecType_Free, 32});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_HEMD>(*free, 49, 49), (Names{"Flux_calc@49", "Critical_Flux_calc@49"}));
}

// Three components expanding from 10 bar of 10 % vapour to the reference state at 0.6 of it: the
// reference flash at 60 C holds a liquid at its bubble pressure and 30 % vapour in equilibrium,
// the inlet entropy is the flash's; the coefficient follows from the two volumes and the critical
// ratio from the omega equation, below the exit ratio 0.9 (sub-critical) and above 0.3 (critical).
TEST(PsvHemd, EndToEndAtAPointOfTheEntropyFlash) {
    const kt::EntropyFlashPoint reference(60, {0.3, 0.3, 0.4}, 0.7);
    const double ta = reference.t, pa = reference.p, lfa = reference.lf, vfa = reference.vf, rhola = reference.rhol, rhova = reference.rhov,
                 mwla = reference.mwl, mwva = reference.mwv, s = reference.s;
    const double hemEta = 0.6, p = pa / hemEta;
    // The inlet's phases as the device would give them.
    const double vf = 0.1, lf = 0.9, mwv = 30, mwl = 40, rhov = 0.4, rhol = 20;
    const double vv0 = 1 / (rhov * mwv), vl0 = 1 / (rhol * mwl), x0 = mwv * vf / (mwv * vf + mwl * lf), v0 = x0 * vv0 + (1 - x0) * vl0;
    const double vva = 1 / (rhova * mwva), vla = 1 / (rhola * mwla), xa = mwva * vfa / (mwva * vfa + mwla * lfa);
    const double va = xa * vva + (1 - xa) * vla;
    const double a = (va / v0 - 1) * hemEta / (1 - hemEta);
    ASSERT_GT(a, 1e-5);
    const double etaCrit = kt::Halve([&](double e) { return Omega(a, e); }, 1e-4, 0.999);
    const double gc = etaCrit * std::sqrt(p * 1e5 / (a * v0));
    ASSERT_GT(etaCrit, 0.3);
    ASSERT_LT(etaCrit, 0.9);
    for (const double exit : {0.9, 0.3}) {
        SCOPED_TRACE(exit);
        const bool critical = exit <= etaCrit;
        const double f = a * std::log(exit) + (a - 1) * (1 - exit);
        const double g2 = std::sqrt(-2 * p * 1e5 * f / v0) / (1 + a * ((1 - exit) + 1e-5) / exit);
        Settings point = {{"P", Num(p)},
                          {"HEM_ETA", Num(hemEta)},
                          {"PA", Num(pa)},
                          {"TA", Num(ta)},
                          {"S_IN", Num(s)},
                          {"VFA", Num(vfa)},
                          {"LFA", Num(lfa)},
                          {"RHOVA", Num(rhova)},
                          {"RHOLA", Num(rhola)},
                          {"MWVA", Num(mwva)},
                          {"MWLA", Num(mwla)},
                          {"VF", Num(vf)},
                          {"LF", Num(lf)},
                          {"MWV", Num(mwv)},
                          {"MWL", Num(mwl)},
                          {"RHOV", Num(rhov)},
                          {"RHOL", Num(rhol)},
                          {"V_V0", Num(vv0)},
                          {"V_L0", Num(vl0)},
                          {"X0", Num(x0)},
                          {"V_0", Num(v0)},
                          {"V_VA", Num(vva)},
                          {"V_LA", Num(vla)},
                          {"XA", Num(xa)},
                          {"V_A", Num(va)},
                          {"HEM_A1", Num(a)},
                          {"HEM_A", Num(a)},
                          {"ETA_CRIT", Num(etaCrit)},
                          {"P_CRIT", Num(p * etaCrit)},
                          {"ETA_A", Num(exit)},
                          {"G2", Num(g2)},
                          {"GC", Num(gc)},
                          {"FLUX", Num(critical ? gc : g2)},
                          {"CRITICAL_FLOW", critical ? "1" : "0"}};
        const Settings flash = reference.Members("ENTR_A2(1).", {"A", "B", "C"});
        point.insert(point.end(), flash.begin(), flash.end());
        auto b = Method(point, {"A", "B", "C"});
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-8), (std::map<std::string, int>{{"B1", 29}, {"B1.ENTR_A2(1)", 20}}));
        // A step in the inlet entropy shows in its tie and nowhere else.
        kt::ExpectStep(*Method(kt::With(point, {{"S_IN", Num(s + 1)}}), {"A", "B", "C"}), {{"B1", "EQL_Eqn7", -1.0}}, 1e-8);
    }
}

}  // namespace psv_hemd_test
