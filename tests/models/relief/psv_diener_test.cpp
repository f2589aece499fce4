// The Diener method: which flash and equations each setting makes, the area ratio of each
// "CONSTANTSIGMA", the worked values of the void fractions, the form resistance, the momentum balance
// and the choice of the flux, the unguarded divisions as the evaluator's errors, the flux against the
// homogeneous flux of the Simpson method, and the method end to end at a point of the stand-in
// isentropic flash, critical and not. Its ties to the volume fit stand with the Simpson method's
// (psv_hems_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "models/relief/psv_diener.h"
#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/expansion_point.h"
#include "support/roots.h"
#include "support/steady_state.h"

namespace psv_diener_test {

using kt::Names;
using kt::Settings;

std::string Num(double x) { return kt::Num(x); }

std::unique_ptr<kt::Built> Method(const Settings& values, const Names& components = {"A", "B", "C"}) {
    auto b = std::make_unique<kt::Built>("PSV_DIENER", components);
    b->Run(values);
    return b;
}

const std::string kSegments = "S1\"S2\"";

// The equations of each setting (three components in the model's, the flash's and the fit's lists,
// two segments) and the flash it holds; either "CONSTANTSIGMA" makes two equations in group 55.
TEST(PsvDiener, TheSettingsChooseTheFlashAndItsEquations) {
    const struct {
        const char* label;
        Settings options;
        const char* flash;
        int count;
    } cases[] = {
        {"defaults", {}, "ENTR_A2", 44},
        {"integrated area ratio", {{"CONSTANTSIGMA", "No"}}, "ENTR_A2", 44},
        {"true components", {{"TRUECOMPS", "Yes"}}, "ENTR_EA2", 48},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "ENTR_A3", 52},
        {"two liquids, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, "ENTR_A3", 53},
        {"vapour only", {{"VALIDPHASES", "Vapor-Only"}}, nullptr, 31},
        {"vapour only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}, nullptr, 32},
        {"polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_A2", 52},
        {"polymer, two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_A3", 60},
        {"polymer, vapour only", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, nullptr, 35},
        // The vapour-liquid flash on true components is absent: its polymer links are left out.
        {"polymer, true components", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}}, "ENTR_EA2", 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Method(c.options);
        for (const char* array : {"ENTR_A2", "ENTR_EA2", "ENTR_A3"})
            EXPECT_EQ(kt::ElementKeys(*b, array).size(), c.flash != nullptr && std::string(c.flash) == array ? 1u : 0u) << array;
        EXPECT_EQ(b->As<EQL_PSV_DIENER>().m_localEqnCount, c.count);
    }
    const struct {
        const char* constantSigma;
        Names group55;
    } sigmas[] = {
        {"No", {"EQL_Eqn64@55", "EQL_Eqn65@55"}},
        {"no", {"EQL_Eqn64@55", "EQL_Eqn65@55"}},
        {"Yes", {"EQL_Eqn66@55", "EQL_Eqn67@55"}},
        {"yes", {"EQL_Eqn66@55", "EQL_Eqn67@55"}},
    };
    for (const auto& s : sigmas) {
        SCOPED_TRACE(s.constantSigma);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_DIENER>(*Method({{"CONSTANTSIGMA", s.constantSigma}}), 55, 55), s.group55);
    }
    // Two liquids: the mixed weight first, then the fraction, the share and the density.
    auto two = Method({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_DIENER>(*two, 35, 35),
              (Names{"EQL_Eqn35@35", "EQL_Eqn36@35", "EQL_Eqn37[1]@35", "EQL_Eqn38@35"}));
    auto b = Method({});
    EXPECT_EQ(kt::CallElements(*b, "Critical_Flux_calc[1]"), (Names{"P", "PSAT", "POUT", "V_A", "SIM_ALPHA", "SIM_BETA", "A0", "C_DIENER",
                                                                    "KV", "INTEGRATION_POINTS", "GC", "PVC_CRIT", "SIGMA_STAR_CRIT"}));
    EXPECT_EQ(kt::CallElements(*b, "Flux_calc[1]"), (Names{"P", "PSAT", "PA", "V_A", "SIM_ALPHA", "SIM_BETA", "A0", "C_DIENER", "KV",
                                                           "INTEGRATION_POINTS", "G2", "PVC", "SIGMA_STAR2"}));
    // The assignments: the area ratios' bounds and what the fit is handed.
    auto handed = Method({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", kSegments}});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.TRUECOMPS", "\"Yes\"", 28});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.VALIDPHASES", "\"Vapor-Liquid-Liquid\"", 30});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.POLYMERPROP", "\"yes\"", 32});
    kt::ExpectAssigned(*handed, {"FIT_SPECVOL.SEGMENTS", "{S1, S2}", 33});
    kt::ExpectAssigned(*handed, {"ENTR_A3(1).SEGMENTS", "{S1, S2}", 37});
    kt::ExpectAssigned(*b, {"SIGMA_STAR.LOWER", "1e-06", 16});
    kt::ExpectAssigned(*b, {"SIGMA_STAR2.LOWER", "1e-06", 17});
}

// The worked values. A throat of quality 0.2 with mass densities 800 and 15 kg/m3 (molar 20 and
// 0.5 at 40 and 30 kg/kmol) has the void fraction 0.8022580441 and the separated volume 0.0073693819
// m3/kg. At s = 0.5, D = 1 - (1 - 0.5^0.25) 0.5 = 0.9204482076; with C_DIENER 0.8, A0 2 and KV 0.4
// the form resistance is 1.25 (2 s / 0.4)^2 + s^2 - 1 + 2 s (1 - s) / D = 7.6057136169, and at s = 1
// it is 1.25 (2 / 0.4)^2 = 31.25. The momentum balance carries the square of the flux, G2^2 v in Pa
// brought to bar: with PVC 3, G2 1000, V_VC 0.05, V_OUT 0.02, ZETA_FORM 4 and VHOM_VC 0.01 it gives
// POUT = 3 + 10 (0.02 / D - 0.02) = 3.0172854467.
TEST(PsvDiener, WorkedValues) {
    const double eps = 1e-5;
    const Settings throat = {{"X0A", "0.2"}, {"RHOLA", "20"}, {"MWLA", "40"}, {"RHOVA", "0.5"}, {"MWVA", "30"}};
    const Settings outlet = {{"X0O", "0.2"}, {"RHOLO", "20"}, {"MWLO", "40"}, {"RHOVO", "0.5"}, {"MWVO", "30"}};
    const Settings form = {{"CONSTANTSIGMA", "No"}, {"C_DIENER", "0.8"}, {"A0", "2"}, {"KV", "0.4"}};
    const Settings liquids = {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                              {"LF1A", "0.1"},
                              {"LF2A", "0.3"},
                              {"BETAA", "0.25"},
                              {"MWL1A", "20"},
                              {"MWL2A", "40"},
                              {"RHOL1A", "10"},
                              {"RHOL2A", "40"}};
    const Settings balance = {{"PVC", "3"}, {"G2", "1000"}, {"V_VC", "0.05"}, {"V_OUT", "0.02"}, {"VHOM_VC", "0.01"}, {"POUT", "4"}};
    const struct {
        const char* label;
        Settings point;
        const char* equation;
        double residual;
    } cases[] = {
        // The void fractions: a quality of 0 gives -EPS / (1 - EPS), of 1 gives 1.
        {"outlet void fraction, quality 0", {{"X0O", "0"}, {"ETA_OUT", Num(-eps / (1 - eps))}}, "EQL_Eqn59", 0.0},
        {"outlet void fraction, quality 0, at 0", {{"X0O", "0"}, {"ETA_OUT", "0"}}, "EQL_Eqn59", 1.00001e-05},
        {"outlet void fraction, quality 1", {{"X0O", "1"}, {"ETA_OUT", "0.5"}}, "EQL_Eqn59", -0.5},
        {"outlet void fraction", kt::With(outlet, {{"ETA_OUT", "0.8"}}), "EQL_Eqn59", 0.8 - 0.802258044142625},
        {"throat void fraction", kt::With(throat, {{"ETA_VC", "0.8"}}), "EQL_Eqn60", 0.8 - 0.802258044142625},
        {"throat void fraction, quality 0", {{"X0A", "0"}, {"ETA_VC", "0"}}, "EQL_Eqn60", 1.00001e-05},
        // The separated volumes and the homogeneous one, per kilogram.
        {"throat volume", kt::With(throat, {{"ETA_VC", "0.802258044142625"}, {"V_VC", "0.007"}}), "EQL_Eqn63",
         0.007 - 0.007369381863605081},
        {"outlet volume", kt::With(outlet, {{"ETA_OUT", "0.802258044142625"}, {"V_OUT", "0.007"}}), "EQL_Eqn61",
         0.007 - 0.007369381863605081},
        {"homogeneous throat volume",
         {{"LFA", "0.6"}, {"RHOLA", "20"}, {"VFA", "0.4"}, {"RHOVA", "0.5"}, {"MW", "40"}, {"VHOM_VC", "0.02"}},
         "EQL_Eqn62",
         0.02 - 0.83 / 40},
        // The qualities.
        {"outlet quality", {{"VFO", "0.25"}, {"MWVO", "30"}, {"MW", "40"}, {"X0O", "0.5"}}, "EQL_Eqn57", 0.5 - 7.5 / 40},
        {"throat quality", {{"VFA", "0.2"}, {"MWVA", "36"}, {"MW", "40"}, {"X0A", "0.5"}}, "EQL_Eqn58", 0.5 - 7.2 / 40},
        // The form resistance: at s = 1 only (A0 / KV)^2 / C_DIENER stays.
        {"form resistance at s 1", kt::With(form, {{"SIGMA_STAR", "1"}, {"ZETA_FORM", "31.25"}}), "EQL_Eqn64", 0.0},
        {"form resistance", kt::With(form, {{"SIGMA_STAR", "0.5"}, {"ZETA_FORM", "4"}}), "EQL_Eqn64", 4 - 7.6057136168629444},
        {"integrated area ratio", kt::With(form, {{"SIGMA_STAR", "0.5"}, {"SIGMA_STAR2", "0.4"}}), "EQL_Eqn65", 0.1},
        {"no form resistance", {{"CONSTANTSIGMA", "Yes"}, {"ZETA_FORM", "0.3"}}, "EQL_Eqn66", 0.3},
        {"given area ratio", {{"CONSTANTSIGMA", "Yes"}, {"SIGMA_STAR", "0.5"}, {"AREA_RATIO", "0.7"}}, "EQL_Eqn67", -0.2},
        // The momentum balance; at s = 1 without form resistance POUT = PVC + G2^2 (V_VC - V_OUT) / UCF3.
        {"momentum balance", kt::With(balance, {{"SIGMA_STAR", "0.5"}, {"ZETA_FORM", "4"}}), "EQL_Eqn68", -0.982714553254822},
        {"momentum balance at s 1", kt::With(balance, {{"SIGMA_STAR", "1"}, {"ZETA_FORM", "0"}}), "EQL_Eqn68", 3 + 0.3 - 4},
        {"critical outlet pressure", {{"PVC_CRIT", "6"}, {"P_CRIT", "3"}}, "EQL_Eqn69", -1.0},
        // Two liquids at the throat: the weight and the volume by the first liquid's share.
        {"two liquids' weight", kt::With(liquids, {{"MWLA", "30"}}), "EQL_Eqn35", 30 - 35.0},
        {"two liquids' fraction", kt::With(liquids, {{"LFA", "0.5"}}), "EQL_Eqn36", 0.1},
        {"two liquids' share", kt::With(liquids, {{"LFA", "0.5"}}), "EQL_Eqn37[1]", 0.25 - 0.2},
        {"two liquids' density", kt::With(liquids, {{"RHOLA", "20"}}), "EQL_Eqn38", 1 - 20 * (0.025 + 0.75 / 40)},
        // Critical while POUT is below P_CRIT; at equal pressures the flux at the throat pressure.
        {"critical flux", {{"POUT", "3.9"}, {"P_CRIT", "4"}, {"FLUX", "7"}, {"GC", "3"}, {"G2", "2"}}, "EQL_Eqn70", 4.0},
        {"critical flag", {{"POUT", "3.9"}, {"P_CRIT", "4"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn71", -0.7},
        {"flux at equal pressures", {{"POUT", "4"}, {"P_CRIT", "4"}, {"FLUX", "7"}, {"GC", "3"}, {"G2", "2"}}, "EQL_Eqn72", 5.0},
        {"flag at equal pressures", {{"POUT", "4"}, {"P_CRIT", "4"}, {"CRITICAL_FLOW", "0.3"}}, "EQL_Eqn73", 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(Method(c.point)->ResidualOf(c.equation), c.residual, 1e-10 * (1 + std::fabs(c.residual)));
    }
    // At equal pressures the critical branch is not in force.
    auto equal = Method({{"POUT", "4"}, {"P_CRIT", "4"}});
    EXPECT_THROW(equal->ResidualOf("EQL_Eqn70"), EQL_HostError);
}

// The divisions the programs leave unguarded end in the evaluator's error naming the equation: an
// area ratio of 0 in the form resistance and the momentum balance, a molar weight of 0 in the
// qualities, a form coefficient of 0.
TEST(PsvDiener, AZeroDivisorIsTheEvaluatorsError) {
    const struct {
        Settings point;
        const char* equation;
    } cases[] = {
        {{{"CONSTANTSIGMA", "No"}, {"SIGMA_STAR", "0"}}, "EQL_Eqn64"},
        {{{"SIGMA_STAR", "0"}}, "EQL_Eqn68"},
        {{{"MW", "0"}}, "EQL_Eqn57"},
        {{{"MW", "0"}}, "EQL_Eqn62"},
        {{{"CONSTANTSIGMA", "No"}, {"C_DIENER", "0"}}, "EQL_Eqn64"},
        {{{"CONSTANTSIGMA", "No"}, {"KV", "0"}}, "EQL_Eqn64"},
        {{{"RHOVA", "0"}}, "EQL_Eqn62"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        auto b = Method(c.point);
        try {
            b->ResidualOf(c.equation);
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("division by zero"), std::string::npos) << what;
            EXPECT_NE(what.find(c.equation), std::string::npos) << what;
        }
    }
}

// With slip 1 the method is homogeneous: its critical flux is the Simpson method's at the same
// saturated state (both integrate the fitted law), and its separated throat volume at the
// homogeneous void fraction x rhoL / (x rhoL + (1 - x) rhoV) is the homogeneous volume, but for the
// EPS beside the liquid's share of the section (about 2e-4 of it here).
TEST(PsvDiener, WithSlipOneTheFluxIsTheHomogeneousOne) {
    const kt::FittedExpansion e(1.0, 0.0, 0.0);
    const kt::ExpansionLaw law = e.Law();
    const Settings common = {{"P", Num(e.p)},           {"POUT", "1"},
                             {"V_A", Num(law.vA)},      {"SIM_ALPHA", Num(e.alpha)},
                             {"SIM_BETA", Num(e.beta)}, {"INTEGRATION_POINTS", "40"}};
    auto diener = Method(kt::With(common, {{"PSAT", Num(e.p)}}));
    auto hems = std::make_unique<kt::Built>("PSV_HEMS", Names{"A", "B", "C"});
    hems->Run(kt::With(common, {{"P1", Num(e.p)}}));
    const double gc = kt::Computed(*diener, "GC", "Critical_Flux_calc[1]"), g = kt::Computed(*hems, "FLUX", "simp_int_call[1]");
    RecordProperty("DienerOverHomogeneous", Num(gc / g));
    EXPECT_NEAR(gc / g, 1.0, 1e-12);
    EXPECT_NEAR(kt::Computed(*diener, "PVC_CRIT", "Critical_Flux_calc[2]"), kt::Computed(*hems, "PVC", "simp_int_call[2]"), 1e-12);

    const kt::EntropyFlashPoint t = kt::IsentropicFlash(kt::Computed(*hems, "PVC", "simp_int_call[2]"), e.z, e.s);
    const double x = t.vf * t.mwv / e.mw, rhoL = t.rhol * t.mwl, rhoV = t.rhov * t.mwv;
    const double homogeneous = (t.lf / t.rhol + t.vf / t.rhov) / e.mw;
    auto slip1 = Method({{"X0A", Num(x)},
                         {"RHOLA", Num(t.rhol)},
                         {"MWLA", Num(t.mwl)},
                         {"RHOVA", Num(t.rhov)},
                         {"MWVA", Num(t.mwv)},
                         {"ETA_VC", Num(x * rhoL / (x * rhoL + (1 - x) * rhoV))},
                         {"V_VC", Num(homogeneous)}});
    RecordProperty("SeparatedOverHomogeneous", Num(1 - slip1->ResidualOf("EQL_Eqn63") / homogeneous));
    EXPECT_NEAR(slip1->ResidualOf("EQL_Eqn63") / homogeneous, 0.0, 1e-3);
}

// The inlet of the fit's test point (10 bar, its saturation pressure 9.47 bar) discharging to 2 bar
// (critical) and to 7 bar (not): the fit at its three isentropic flashes, the two integrations of
// the fitted law with its liquid above the saturation pressure, the outlet state the laws' flash at
// POUT, the throat pressure PA where the momentum balance holds with the integrated area ratio, and
// the throat flash there: every equation of the method, its fit and the flashes is zero.
TEST(PsvDiener, EndToEndAtAPointOfTheEntropyFlash) {
    const double a0 = 1, c = 1, kv = 0.5, eps = 1e-5;
    for (const double out : {2.0, 7.0}) {
        SCOPED_TRACE(out);
        const kt::FittedExpansion e(out);
        const kt::ExpansionLaw law = e.Law(true);
        const double pc = law.Throat(out), gc = law.G(pc);
        const kt::EntropyFlashPoint o = kt::IsentropicFlash(out, e.z, e.s);
        const auto voids = [&](double x, double rl, double ml, double rv, double mv) {
            return 1 - 2 * std::pow(1 - x, 2) / ((1 - 2 * (x + eps)) + std::sqrt(1 + 4 * x * (1 - x) * (rl * ml / (rv * mv) - 1)));
        };
        const auto separated = [&](double x, double eta, double rl, double ml, double rv, double mv) {
            return x * x / (rv * mv * (eta + eps)) + std::pow(1 - x, 2) / (rl * ml * ((1 - eta) + eps));
        };
        const double x0o = o.vf * o.mwv / e.mw, etaOut = voids(x0o, o.rhol, o.mwl, o.rhov, o.mwv);
        const double vOut = separated(x0o, etaOut, o.rhol, o.mwl, o.rhov, o.mwv);
        struct Throat {
            kt::EntropyFlashPoint f;
            double g2, sigma, x, eta, v, vHom, zeta, d;
        };
        const auto throatAt = [&](double pa) {
            Throat t{kt::IsentropicFlash(pa, e.z, e.s), law.G(pa), 0, 0, 0, 0, 0, 0, 0};
            t.sigma = t.g2 / law.G(law.Throat(pa));
            t.x = t.f.vf * t.f.mwv / e.mw;
            t.eta = voids(t.x, t.f.rhol, t.f.mwl, t.f.rhov, t.f.mwv);
            t.v = separated(t.x, t.eta, t.f.rhol, t.f.mwl, t.f.rhov, t.f.mwv);
            t.vHom = (t.f.lf / t.f.rhol + t.f.vf / t.f.rhov) / e.mw;
            t.d = 1 - (1 - std::pow(t.sigma, 0.25)) * (1 - t.sigma);
            t.zeta = std::pow(a0 * t.sigma / kv, 2) / c + t.sigma * t.sigma - 1 + 2 * t.sigma * (1 - t.sigma) / t.d;
            return t;
        };
        const auto balance = [&](double pa) {
            const Throat t = throatAt(pa);
            return pa + t.g2 * t.g2 * (t.sigma * (t.v - t.sigma * vOut) / t.d - 0.5 * t.zeta * t.vHom) / kt::kPascalPerBar - out;
        };
        ASSERT_LT(balance(out + 1e-6), 0.0);
        const double pa = kt::Halve(balance, out + 1e-6, e.p - 1e-6);
        const Throat t = throatAt(pa);
        const bool critical = out < 2.0 / 3 * pc;
        EXPECT_EQ(critical, out < 5);
        Settings point = {{"CONSTANTSIGMA", "No"},
                          {"P", Num(e.p)},
                          {"POUT", Num(out)},
                          {"S_IN", Num(e.s)},
                          {"MW", Num(e.mw)},
                          {"VFACTOR", Num(e.vFactor)},
                          {"LFACTOR", Num(e.lFactor)},
                          {"PSAT", Num(e.q.p1)},
                          {"V_A", Num(law.vA)},
                          {"SIM_ALPHA", Num(e.alpha)},
                          {"SIM_BETA", Num(e.beta)},
                          {"A0", Num(a0)},
                          {"C_DIENER", Num(c)},
                          {"KV", Num(kv)},
                          {"INTEGRATION_POINTS", "2000"},
                          {"GC", Num(gc)},
                          {"PVC_CRIT", Num(pc)},
                          {"SIGMA_STAR_CRIT", "1"},
                          {"P_CRIT", Num(2.0 / 3 * pc)},
                          {"G2", Num(t.g2)},
                          {"PVC", Num(pa)},
                          {"SIGMA_STAR2", Num(t.sigma)},
                          {"SIGMA_STAR", Num(t.sigma)},
                          {"ZETA_FORM", Num(t.zeta)},
                          {"PA", Num(pa)},
                          {"TA", Num(t.f.t)},
                          {"VFA", Num(t.f.vf)},
                          {"LFA", Num(t.f.lf)},
                          {"RHOVA", Num(t.f.rhov)},
                          {"RHOLA", Num(t.f.rhol)},
                          {"MWVA", Num(t.f.mwv)},
                          {"MWLA", Num(t.f.mwl)},
                          {"X0A", Num(t.x)},
                          {"ETA_VC", Num(t.eta)},
                          {"V_VC", Num(t.v)},
                          {"VHOM_VC", Num(t.vHom)},
                          {"VFO", Num(o.vf)},
                          {"RHOVO", Num(o.rhov)},
                          {"RHOLO", Num(o.rhol)},
                          {"MWVO", Num(o.mwv)},
                          {"MWLO", Num(o.mwl)},
                          {"X0O", Num(x0o)},
                          {"ETA_OUT", Num(etaOut)},
                          {"V_OUT", Num(vOut)},
                          {"FLUX", Num(critical ? gc : t.g2)},
                          {"CRITICAL_FLOW", critical ? "1" : "0"}};
        const Settings flash = t.f.Members("ENTR_A2(1).", {"A", "B", "C"});
        const Settings fit = e.Fit("FIT_SPECVOL.");
        point.insert(point.end(), flash.begin(), flash.end());
        point.insert(point.end(), fit.begin(), fit.end());
        auto b = Method(point);
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-6), (std::map<std::string, int>{{"B1", 44},
                                                                           {"B1.ENTR_A2(1)", 20},
                                                                           {"B1.FIT_SPECVOL", 46},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P1(1)", 20},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P2(1)", 20},
                                                                           {"B1.FIT_SPECVOL.ENTR_2P3(1)", 20}}));
    }
}

}  // namespace psv_diener_test
