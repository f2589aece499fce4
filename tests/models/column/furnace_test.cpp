// The feed furnace: the flash each phase set selects and the defaults with their statements, the
// statements of each configuration, the residuals of its balances, products and pressure relation
// at one hand-set point, and the furnace with its flash at a consistent point computed from the
// stand-in property laws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/column/furnace.h"
#include "support/built_model.h"

namespace furnace_test {

using Values = kt::Settings;
using kt::EquationNames;
using Numbers = kt::Values;
using kt::Property;
using kt::SetPoint;

std::unique_ptr<kt::Built> Furnace(const Values& values = {}, const std::vector<std::string>& feeds = {"F1", "F2"},
                                   const std::vector<std::string>& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("FURNACE", components);
    b->Connect("IN_F", feeds);
    b->Run(values);
    return b;
}

TEST(FurnaceAssignments, EachPhaseSetSelectsItsFlashAndTheDefaultsCarryTheirStatements) {
    struct Case {
        const char* phases;
        int flash2, flash2w;  // elements
    } cases[] = {{"Vapor-Liquid", 1, 0}, {"vapor-liquid-freewater", 0, 1}, {"VAPOR-LIQUID", 1, 0}};
    for (const auto& c : cases) {
        auto b = Furnace({{"VALIDPHASES", c.phases}});
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PFLASH2")).ElementCount(), c.flash2) << c.phases;
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PFLASH2W")).ElementCount(), c.flash2w) << c.phases;
    }
    auto b = Furnace({{"GLOBALPDRIVEN", "true"}}, {}, {"A", "B", "C"});
    const struct {
        const char* path;
        const char* value;
        int statement;
    } assigned[] = {{"PDRIVEN", "true", 12}, {"VALIDPHASES", "\"Vapor-Liquid\"", 13},
                    {"P_DROP", "0", 15},     {"EFFTYPE", "\"Vaporization\"", 16},
                    {"P_DROPR", "0", 17},    {"QR", "0", 19}};
    for (const auto& a : assigned) {
        EXPECT_EQ(Property(*b, a.path).v().ToText(), a.value) << a.path;
        EXPECT_EQ(Property(*b, a.path).Provenance().statement, a.statement) << a.path;
    }
    for (const char* fractions : {"Z", "X", "X1", "X2", "Y"})
        EXPECT_DOUBLE_EQ(Property(*b, std::string(fractions) + "(C)").Real(), 1.0 / 3.0);
    for (const auto& [path, statement] : std::vector<std::pair<const char*, int>>{{"C0", 14}, {"P_DROPR", 18}, {"QR", 20}}) {
        auto& v = dynamic_cast<EQL_Variable&>(b->fs.Resolve(b->prefix + path));
        EXPECT_EQ(v.CurrSpec(), EQL_SpecType_Fixed) << path;
        EXPECT_EQ(v.SPEC().Provenance().statement, statement) << path;
    }
    auto& t = dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.T"));
    EXPECT_EQ(t.EQL_UPPERValue(), 9726.85);
    EXPECT_EQ(t.EQL_LOWERValue(), -253.15);
}

TEST(FurnaceEquations, EachConfigurationHasItsStatements) {
    // Three components; the flash links, the liquid flow and the phase mixing follow the phase set,
    // the flow and pressure relation a pressure-driven furnace.
    const std::vector<std::string> vl = {"EQL_Eqn1",  "EQL_Eqn2",  "EQL_Eqn3",  "EQL_Eqn3",  "EQL_Eqn3",  "EQL_Eqn9",
                                         "EQL_Eqn9",  "EQL_Eqn9",  "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn12",
                                         "EQL_Eqn12", "EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn17",
                                         "EQL_Eqn18", "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn30",
                                         "EQL_Eqn30", "EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34[1]"};
    const std::vector<std::string> driven = {"EQL_Eqn35", "EQL_Eqn36", "EQL_Eqn37", "EQL_Eqn38[1]", "EQL_Eqn39"};
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> vlw = {
        "EQL_Eqn4",  "EQL_Eqn4",  "EQL_Eqn4",  "EQL_Eqn5",  "EQL_Eqn6",  "EQL_Eqn7",  "EQL_Eqn8",  "EQL_Eqn9",    "EQL_Eqn9",  "EQL_Eqn9",
        "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn12", "EQL_Eqn12", "EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15",   "EQL_Eqn16", "EQL_Eqn17",
        "EQL_Eqn19", "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn24", "EQL_Eqn25", "EQL_Eqn25", "EQL_Eqn25", "EQL_Eqn26",   "EQL_Eqn27", "EQL_Eqn28",
        "EQL_Eqn29", "EQL_Eqn30", "EQL_Eqn30", "EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34[1]"};
    const struct {
        Values values;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, vl},
        {{{"PDRIVEN", "true"}}, with(vl, driven)},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, vlw},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PDRIVEN", "true"}}, with(vlw, driven)},
    };
    for (const auto& c : cases) {
        auto b = Furnace(c.values, {"F1"}, {"A", "B", "C"});
        EXPECT_EQ(EquationNames(*b), c.expected);
        EXPECT_EQ(b->As<EQL_FURNACE>().m_localEqnCount, static_cast<int>(c.expected.size()));
    }
}

// Two feeds and both products at one hand-set point, not consistent, so that each residual below is
// worked out from these numbers alone; EPS is 1e-5. Each product's state and each mixed property
// differs from the furnace's, so that a product or flash link reads both its sides.
const Numbers kPoint = {
    {"IN_F(F1).F", 4.0},
    {"IN_F(F1).Z(A)", 0.5},
    {"IN_F(F1).Z(B)", 0.5},
    {"IN_F(F1).H", -0.01},
    {"IN_F(F1).P", 3.0},
    {"IN_F(F2).F", 6.0},
    {"IN_F(F2).Z(A)", 0.2},
    {"IN_F(F2).Z(B)", 0.8},
    {"IN_F(F2).H", -0.02},
    {"IN_F(F2).P", 3.5},
    {"OUT_VAP.F", 3.0},
    {"OUT_VAP.H", 0.004},
    {"OUT_VAP.V", 21.0},
    {"OUT_VAP.FRAC", 1.0},
    {"OUT_VAP.T", 104.0},
    {"OUT_VAP.P", 3.05},
    {"OUT_VAP.Z(A)", 0.45},
    {"OUT_VAP.Z(B)", 0.55},
    {"OUT_LIQ.F", 7.0},
    {"OUT_LIQ.H", -0.032},
    {"OUT_LIQ.V", 0.03},
    {"OUT_LIQ.FRAC", 0.5},
    {"OUT_LIQ.T", 97.0},
    {"OUT_LIQ.P", 3.15},
    {"OUT_LIQ.Z(A)", 0.22},
    {"OUT_LIQ.Z(B)", 0.78},
    {"Z(A)", 0.3},
    {"Z(B)", 0.7},
    {"X(A)", 0.25},
    {"X(B)", 0.75},
    {"Y(A)", 0.4},
    {"Y(B)", 0.6},
    {"X1(A)", 0.3},
    {"X1(B)", 0.7},
    {"X2(A)", 0.1},
    {"X2(B)", 0.9},
    {"LF", 0.6},
    {"VF", 0.4},
    {"LF1", 0.5},
    {"LF2", 0.1},
    {"BETA", 0.8},
    {"HL", -0.03},
    {"HV", 0.006},
    {"HL1", -0.025},
    {"HL2", -0.04},
    {"RHOL", 40.0},
    {"RHOL1", 45.0},
    {"RHOL2", 55.0},
    {"RHOV", 0.05},
    {"RHO", 0.1},
    {"MW", 20.0},
    {"MWV", 18.5},
    {"MWL", 22.0},
    {"MWL1", 21.0},
    {"MWL2", 18.0},
    {"Q", 0.3},
    {"QR", 0.4},
    {"T", 100.0},
    {"P", 3.2},
    {"PIN", 3.4},
    {"P_DROP", 0.25},
    {"P_DROPC", 0.2},
    {"F", 9.0},
    {"C0", 0.001},
};

TEST(FurnaceEquations, EachStatementGivesTheHandComputedResidual) {
    const double eps = 1e-5;
    struct Expected {
        const char* equation;
        int nth;
        double residual;
    };
    const struct {
        Values options;
        Numbers flash;  // the flash's own values, each off the furnace's
        std::vector<Expected> expected;
    } cases[] = {
        {{{"PDRIVEN", "true"}},
         {{"PFLASH2(1).MWL", 23.5}, {"PFLASH2(1).RHOL", 41.5}, {"PFLASH2(1).Z(A)", 0.36}, {"PFLASH2(1).Z(B)", 0.61}},
         {{"EQL_Eqn1", 0, 23.5 - 22.0},
          {"EQL_Eqn2", 0, 41.5 - 40.0},
          {"EQL_Eqn3", 0, 0.36 - 0.3},
          {"EQL_Eqn3", 1, 0.61 - 0.7},
          {"EQL_Eqn9", 0, 0.3 * (4.0 + 6.0) - (4.0 * 0.5 + 6.0 * 0.2)},
          {"EQL_Eqn9", 1, 0.7 * (4.0 + 6.0) - (4.0 * 0.5 + 6.0 * 0.8)},
          {"EQL_Eqn10", 0, 3.0 - 0.4 * 10.0},
          {"EQL_Eqn11", 0, (3.0 + eps) * 0.004 + (7.0 + eps) * -0.032 - ((4.0 + eps) * -0.01 + (6.0 + eps) * -0.02 + 0.3)},
          {"EQL_Eqn12", 0, 0.45 - 0.4},
          {"EQL_Eqn12", 1, 0.55 - 0.6},
          {"EQL_Eqn13", 0, 104.0 - 100.0},
          {"EQL_Eqn14", 0, 3.05 - 3.2},
          {"EQL_Eqn15", 0, 0.004 - 0.006},
          {"EQL_Eqn16", 0, 0.0},
          {"EQL_Eqn17", 0, 21.0 - 1.0 / 0.05},
          {"EQL_Eqn18", 0, 7.0 - 0.6 * 10.0},
          {"EQL_Eqn20", 0, 97.0 - 100.0},
          {"EQL_Eqn21", 0, 3.15 - 3.2},
          {"EQL_Eqn22", 0, 20.0 - (0.4 * 18.5 + 0.6 * 22.0)},
          {"EQL_Eqn23", 0, 1.0 - 0.1 * (0.6 / 40.0 + 0.4 / 0.05)},
          {"EQL_Eqn30", 0, 0.22 - 0.25},
          {"EQL_Eqn30", 1, 0.78 - 0.75},
          {"EQL_Eqn31", 0, -0.032 - -0.03},
          {"EQL_Eqn32", 0, -0.5},
          {"EQL_Eqn33", 0, 0.03 - 1.0 / 40.0},
          {"EQL_Eqn34[1]", 0, 0.3 - 0.4},
          {"EQL_Eqn35", 0, 9.0 - 10.0},
          {"EQL_Eqn36", 0, 3.5 - 3.4},
          {"EQL_Eqn37", 0, 0.25 + (3.2 - 3.4)},
          {"EQL_Eqn38[1]", 0, 0.2 - 0.25},
          {"EQL_Eqn39", 0, 0.2 * 0.1 - 0.001 * 20.0 * ((9.0 + eps) * 9.0)}}},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {{"PFLASH2W(1).Z(A)", 0.33},
          {"PFLASH2W(1).Z(B)", 0.64},
          {"PFLASH2W(1).MWL1", 21.5},
          {"PFLASH2W(1).MWL2", 18.25},
          {"PFLASH2W(1).RHOL1", 46.0},
          {"PFLASH2W(1).RHOL2", 53.5}},
         {{"EQL_Eqn4", 0, 0.33 - 0.3},
          {"EQL_Eqn4", 1, 0.64 - 0.7},
          {"EQL_Eqn5", 0, 21.5 - 21.0},
          {"EQL_Eqn6", 0, 18.25 - 18.0},
          {"EQL_Eqn7", 0, 46.0 - 45.0},
          {"EQL_Eqn8", 0, 53.5 - 55.0},
          {"EQL_Eqn19", 0, 7.0 - (0.5 + 0.1) * 10.0},
          {"EQL_Eqn24", 0, 0.8 + (-1.0 + 0.1 / (1e-10 + (0.5 + 0.1)))},
          {"EQL_Eqn25", 1, 0.75 - (0.8 * 0.7 + 0.2 * 0.9)},
          {"EQL_Eqn26", 0, -0.03 - (0.8 * -0.025 + 0.2 * -0.04)},
          {"EQL_Eqn27", 0, 1.0 - 40.0 * (0.8 / 45.0 + 0.2 / 55.0)},
          {"EQL_Eqn28", 0, 22.0 - (0.8 * 21.0 + 0.2 * 18.0)},
          {"EQL_Eqn29", 0, 20.0 - (0.4 * 18.5 + 0.5 * 21.0 + 0.1 * 18.0)}}},
    };
    for (const auto& c : cases) {
        auto b = Furnace(c.options);
        SetPoint(*b, kPoint);
        SetPoint(*b, c.flash);
        for (const Expected& e : c.expected)
            EXPECT_NEAR(b->ResidualOf(e.equation, e.nth), e.residual, 1e-12) << e.equation << " #" << e.nth;
    }
}

TEST(FurnaceEquations, ThePressureDropIsHeldWithinItsLimits) {
    // DPMIN 0 and DPMAX 5000: the drop passes unchanged inside, the limit outside.
    auto b = Furnace({{"PDRIVEN", "true"}});
    SetPoint(*b, kPoint);
    for (const auto& [drop, limited] : std::vector<std::pair<double, double>>{{0.25, 0.25}, {-0.5, 0.0}, {6000.0, 5000.0}}) {
        b->Set("P_DROP", kt::Num(drop));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn38[1]"), 0.2 - limited, 1e-12) << drop;
    }
}

TEST(FurnaceEquations, TheDutyIsCutBackNearTheTemperatureLimits) {
    // The flowsheet's limits T_MIN = -253.15 and T_MAX = 9726.85 with the band DELTA_T = 5: a heating
    // duty is cut back below T_MAX, a cooling one above T_MIN, by the smooth step 3u^2 - 2u^3 of the
    // room left over the band: u = 0.5 gives half, u = 0.25 gives 0.15625.
    const struct {
        double t, qr, duty;
    } cases[] = {{100.0, 0.4, 0.4},
                 {9726.85 - 2.5, 0.4, 0.2},
                 {9726.85 - 1.25, 0.4, 0.4 * 0.15625},
                 {-253.15 + 1.25, -0.4, -0.4 * 0.15625},
                 {-253.15 + 2.5, -0.4, -0.2},
                 {100.0, -0.4, -0.4}};
    for (const auto& c : cases) {
        auto b = Furnace();
        SetPoint(*b, kPoint);
        SetPoint(*b, {{"T", c.t}, {"QR", c.qr}, {"Q", 0.0}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn34[1]"), 0.0 - c.duty, 1e-12) << c.t << " " << c.qr;
    }
}

// ---- end to end ----

namespace law = proplaw;
using Vec = std::array<double, 2>;

double Mix(const Vec& x, double (*property)(int)) { return x[0] * property(0) + x[1] * property(1); }
double Mix(const Vec& x, double t, double (*property)(int, double)) { return x[0] * property(0, t) + x[1] * property(1, t); }
double LiquidDensity(const Vec& x) { return 1.0 / (x[0] / law::LiquidDensity(0) + x[1] / law::LiquidDensity(1)); }

const double kT = 80.0, kP = 6.0, kDuty = 0.05, kDrop = 0.2, kEps = 1e-5, kF1 = 4.0, kF2 = 6.0, kF = kF1 + kF2, kH1 = -0.01;

void PerComponent(Numbers& v, const std::vector<std::string>& names, const Vec& value) {
    const char* comps[] = {"A", "B"};
    for (const auto& name : names)
        for (int c = 0; c < 2; ++c) v.emplace_back(name + "(" + comps[c] + ")", value[c]);
}

// The feeds and products around a flash of composition z into a vapour (y, vf, hv) and a liquid
// (x, lf, hl): the first feed richer in A, the second's composition and enthalpy close the
// component and enthalpy balances with the duty QR; both feeds above the heater, the higher by the
// drop; the heater at pressure p.
Numbers Around(const Vec& z, const Vec& x, const Vec& y, double lf, double vf, double hl, double hv, double rhol, double rhov,
               double p = kP) {
    const Vec z1 = {z[0] + 0.06, z[1] - 0.06}, z2 = {(kF * z[0] - kF1 * z1[0]) / kF2, (kF * z[1] - kF1 * z1[1]) / kF2};
    const double h2 = ((vf * kF + kEps) * hv + (lf * kF + kEps) * hl - kDuty - (kF1 + kEps) * kH1) / (kF2 + kEps);
    Numbers v = {{"T", kT},
                 {"P", p},
                 {"VF", vf},
                 {"HL", hl},
                 {"HV", hv},
                 {"RHOL", rhol},
                 {"RHOV", rhov},
                 {"MWV", Mix(y, law::MolWeight)},
                 {"QR", kDuty},
                 {"Q", kDuty},
                 {"IN_F(F1).F", kF1},
                 {"IN_F(F1).H", kH1},
                 {"IN_F(F1).P", p + kDrop},
                 {"IN_F(F2).F", kF2},
                 {"IN_F(F2).H", h2},
                 {"IN_F(F2).P", p + kDrop / 2},
                 {"OUT_VAP.F", vf * kF},
                 {"OUT_VAP.H", hv},
                 {"OUT_VAP.V", 1.0 / rhov},
                 {"OUT_VAP.FRAC", 1.0},
                 {"OUT_VAP.T", kT},
                 {"OUT_VAP.P", p},
                 {"OUT_LIQ.F", lf * kF},
                 {"OUT_LIQ.H", hl},
                 {"OUT_LIQ.V", 1.0 / rhol},
                 {"OUT_LIQ.FRAC", 1.0},
                 {"OUT_LIQ.T", kT},
                 {"OUT_LIQ.P", p}};
    PerComponent(v, {"Z"}, z);
    PerComponent(v, {"X", "OUT_LIQ.Z"}, x);
    PerComponent(v, {"Y", "OUT_VAP.Z"}, y);
    PerComponent(v, {"IN_F(F1).Z"}, z1);
    PerComponent(v, {"IN_F(F2).Z"}, z2);
    return v;
}

// Vapour and liquid, pressure driven: a liquid at its bubble point and a vapour in equilibrium with
// it (x_A = (1 - K_B) / (K_A - K_B), y = K x), 60 % liquid; the heater stands the drop below the
// higher feed, the coefficient C0 giving that drop at the total flow.
Numbers TwoPhasePoint() {
    const double lf = 0.6, vf = 0.4;
    const Vec k = {law::KValue(0, kT, kP), law::KValue(1, kT, kP)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x = {xa, 1.0 - xa}, y = {k[0] * x[0], k[1] * x[1]};
    const Vec z = {lf * x[0] + vf * y[0], lf * x[1] + vf * y[1]};
    const double rhol = LiquidDensity(x), rhov = law::VapourDensity(kT, kP), mwl = Mix(x, law::MolWeight);
    const double mw = vf * Mix(y, law::MolWeight) + lf * mwl, rho = 1.0 / (lf / rhol + vf / rhov);
    Numbers v = Around(z, x, y, lf, vf, Mix(x, kT, law::LiquidEnthalpy), Mix(y, kT, law::VapourEnthalpy), rhol, rhov);
    v.insert(v.end(), {{"LF", lf},
                       {"MWL", mwl},
                       {"MW", mw},
                       {"RHO", rho},
                       {"F", kF},
                       {"PIN", kP + kDrop},
                       {"P_DROP", kDrop},
                       {"P_DROPC", kDrop},
                       {"C0", kDrop * rho / (mw * (kF + kEps) * kF)},
                       {"PFLASH2(1).RHOL", rhol},
                       {"PFLASH2(1).MWL", mwl},
                       {"PFLASH2(1).RHOML", rhol * mwl}});
    PerComponent(v, {"PFLASH2(1).Z"}, z);
    return v;
}

// Vapour, liquid and free water: B is the water. Liquid 1 is A alone and liquid 2 the water, each
// at its vapour pressure, P = Psat_A + Psat_B; the two liquids are mixed by the first's share
// BETA = 1 - LF2 / (1e-10 + LF1 + LF2) into the liquid product.
Numbers FreeWaterPoint() {
    const double lf1 = 0.4, lf2 = 0.3, vf = 0.3, lf = lf1 + lf2;
    const double beta = 1.0 - lf2 / (1e-10 + lf);
    const double pA = law::VapourPressure(0, kT), pB = law::VapourPressure(1, kT), p = pA + pB;
    const Vec x1 = {1.0, 0.0}, x2 = {0.0, 1.0}, y = {pA / p, pB / p};
    const Vec x = {beta * x1[0] + (1 - beta) * x2[0], beta * x1[1] + (1 - beta) * x2[1]};
    const Vec z = {lf1 * x1[0] + lf2 * x2[0] + vf * y[0], lf1 * x1[1] + lf2 * x2[1] + vf * y[1]};
    const double hl1 = Mix(x1, kT, law::LiquidEnthalpy), hl2 = Mix(x2, kT, law::LiquidEnthalpy);
    const double rhol1 = LiquidDensity(x1), rhol2 = LiquidDensity(x2), mwl1 = Mix(x1, law::MolWeight), mwl2 = Mix(x2, law::MolWeight);
    const double hl = beta * hl1 + (1 - beta) * hl2, rhol = 1.0 / (beta / rhol1 + (1 - beta) / rhol2);
    Numbers v = Around(z, x, y, lf, vf, hl, Mix(y, kT, law::VapourEnthalpy), rhol, law::VapourDensity(kT, p), p);
    v.insert(v.end(), {{"LF1", lf1},
                       {"LF2", lf2},
                       {"BETA", beta},
                       {"HL1", hl1},
                       {"HL2", hl2},
                       {"RHOL1", rhol1},
                       {"RHOL2", rhol2},
                       {"MWL1", mwl1},
                       {"MWL2", mwl2},
                       {"MWL", beta * mwl1 + (1 - beta) * mwl2},
                       {"MW", vf * Mix(y, law::MolWeight) + lf1 * mwl1 + lf2 * mwl2},
                       {"PFLASH2W(1).RHOL1", rhol1},
                       {"PFLASH2W(1).RHOL2", rhol2},
                       {"PFLASH2W(1).MWL1", mwl1},
                       {"PFLASH2W(1).MWL2", mwl2},
                       {"PFLASH2W(1).RHOML1", rhol1 * mwl1},
                       {"PFLASH2W(1).RHOML2", rhol2 * mwl2}});
    PerComponent(v, {"X1"}, x1);
    PerComponent(v, {"X2"}, x2);
    PerComponent(v, {"PFLASH2W(1).Z"}, z);
    return v;
}

TEST(FurnaceEndToEnd, EveryEquationInForceIsZeroAtAConsistentPoint) {
    const struct {
        const char* label;
        Values options;
        Numbers point;
        std::map<std::string, int> equations;  // in force, per object
    } cases[] = {
        // Two components: 26 statements and the pressure-driven 5; the flash ties the phase state
        // and splits the feeds (two per component and nine others; with free water three per
        // component and fourteen others).
        {"vapour and liquid, pressure driven", {{"PDRIVEN", "true"}}, TwoPhasePoint(), {{"B1", 31}, {"B1.PFLASH2(1)", 13}}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, FreeWaterPoint(), {{"B1", 33}, {"B1.PFLASH2W(1)", 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Furnace(c.options);
        SetPoint(*b, c.point);
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-12), c.equations);
    }
}

}  // namespace furnace_test
