// The reflux drum: its assignments with their statement numbers, the equations of each
// configuration, residuals at a hand-set point (the balances with given derivatives, the holdup,
// every heat option, the liquid head), the liquid volume below a level against the textbook
// geometry of vertical and horizontal vessels, and the whole drum at a consistent point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/column/refluxdrum.h"
#include "support/built_model.h"
#include "support/moves.h"

namespace refluxdrum_test {

using Values = kt::Settings;
using Numbers = kt::Values;
using kt::Property;
using kt::SetPoint;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Builds a reflux drum with two components, default options and no streams unless a test says
// otherwise. Make takes the connections before the components, the reverse of this helper's own
// order, so keep the two apart when adding an argument.
std::unique_ptr<kt::Built> Drum(const Values& values = {}, const std::vector<std::string>& components = {"A", "B"},
                                const Connections& connections = {}) {
    return kt::Make("REFLUXDRUM", values, connections, components);
}

// The expected areas use this rounded value because the model multiplies by the flowsheet's PI.
// M_PI differs from it by about 3.5e-7, which on a shell of 1.2 by 3 moves the area by some
// 1.2e-6, far beyond the 1e-12 to which the residuals are held.
const double kPi = 3.141593;  // the flowsheet's PI

TEST(RefluxDrumAssignments, DefaultsCarryTheirStatementsAndThePhasesChooseTheSubModel) {
    // The option is given once in lower and once in upper case, so the rows also check that its
    // value is matched without regard to case. The empty row shows that the default is a single
    // liquid.
    const struct {
        Values values;
        int liquid, water;  // elements of PLIQ and PLW
    } phases[] = {{{}, 1, 0}, {{{"VALIDPHASES", "vapor-liquid-freewater"}}, 0, 1}, {{{"VALIDPHASES", "VAPOR-LIQUID"}}, 1, 0}};
    for (const auto& p : phases) {
        auto b = Drum(p.values);
        // Both arrays are counted for each row, because a drum that created the two sub-models
        // together would otherwise pass on the one it should have.
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PLIQ")).ElementCount(), p.liquid);
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PLW")).ElementCount(), p.water);
    }
    // Four components make the starting fraction 1/4, which prints exactly as 0.25.
    auto b = Drum({}, {"A", "B", "C", "D"});
    // Values are compared as the text the property shows, so string values carry their own
    // quotation marks. The statement number identifies the assignment that wrote the value, which
    // the value alone cannot do when two statements could give the same one.
    const struct {
        const char* path;
        const char* value;
        int statement;
    } assigned[] = {{"TAMB", "10", 15},
                    {"PI", "3.141593", 12},
                    {"DEL_VL1", "-0.005", 33},
                    {"DEL_VL2", "-0.005", 34},
                    {"ORIENTATION", "\"Vertical\"", 35},
                    {"H_TYPE", "\"Flat\"", 36},
                    {"ONEDUM", "1", 38},
                    {"TOTALREFLUX", "\"Yes\"", 42},
                    {"X(C)", "0.25", 62},
                    {"X2(D)", "0.25", 64},
                    {"EQUIPCP", "0.5", 68},
                    {"UENV", "0.0005", 71}};
    for (const auto& a : assigned) {
        EXPECT_EQ(Property(*b, a.path).v().ToText(), a.value) << a.path;
        EXPECT_EQ(Property(*b, a.path).Provenance().statement, a.statement) << a.path;
    }
    // Heat that only comes in frees the specified duty; an outlet fixes it again.
    const struct {
        Connections connections;
        EQL_SpecType spec;
        int statement;
    } duty[] = {{{}, EQL_SpecType_Fixed, 55},
                {{{"IN_HS", {"H1"}}}, EQL_SpecType_Free, 72},
                {{{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, EQL_SpecType_Fixed, 55}};
    for (const auto& d : duty) {
        auto h = Drum({}, {"A", "B"}, d.connections);
        auto& qr = dynamic_cast<EQL_Variable&>(h->fs.Resolve("B1.QR"));
        EXPECT_EQ(qr.CurrSpec(), d.spec);
        // The first and third rows end at the same statement: an inlet joined by an outlet is
        // treated like a drum without heat streams, and 72 takes effect for the inlet alone.
        EXPECT_EQ(qr.SPEC().Provenance().statement, d.statement);
    }
}

TEST(RefluxDrumEquations, EachConfigurationHasItsCount) {
    // N components: one liquid at total reflux 4N + 20; a distillate adds its outlet (N + 3), its
    // draw (2), its balance terms and its pressure (1); free water takes the two-liquid forms.
    const struct {
        Values values;
        Connections connections;
        // With N = 3 the plain drum has 32 equations and the distillate brings 6 + 2 + 1 more, 41.
        // Equipment heat and liquid head leave 32, since each swaps one equation for another
        // (Eqn11 for Eqn12, Eqn74 for Eqn73). Heat loss adds one, because an area equation joins
        // the one that gives QENV.
        int count;  // with N = 3
    } cases[] = {
        {{}, {}, 4 * 3 + 20},
        {{{"TOTALREFLUX", "no"}}, {}, 4 * 3 + 20 + 3 + 3 + 2 + 1},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TOTALREFLUX", "No"}}, {}, 8 * 3 + 46},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {}, 8 * 3 + 46 - (3 + 3) - 2 - 1},
        {{{"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}}, {}, 4 * 3 + 20},
        {{{"ENVHTTRANS", "Yes"}}, {}, 4 * 3 + 20 + 1},
        {{}, {{"IN_HS", {"H1"}}}, 4 * 3 + 20 + 1},
        {{}, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, 4 * 3 + 20},
    };
    for (const auto& c : cases) {
        auto b = Drum(c.values, {"A", "B", "C"}, c.connections);
        // The model's own tally and the length of the built equation list are checked separately,
        // so a tally that moves without its equation, or the reverse, is caught.
        EXPECT_EQ(b->As<EQL_REFLUXDRUM>().m_localEqnCount, c.count) << b->As<EQL_REFLUXDRUM>().m_localEqnCount;
        EXPECT_EQ(static_cast<int>(b->Equations().Equations().size()), c.count);
        EXPECT_TRUE(b->Conformance().empty());
    }
}

// A point that is not consistent, so that each residual below is worked out from these numbers.
const Numbers kPoint = {
    {"IN_LIQ.F", 10.0},
    {"IN_LIQ.Z(A)", 0.3},
    {"IN_LIQ.Z(B)", 0.7},
    {"IN_LIQ.H", -0.02},
    {"IN_LIQ.P", 1.4},
    {"OUT_REFLUX.F", 6.0},
    {"OUT_REFLUX.H", -0.03},
    {"OUT_REFLUX.P", 1.6},
    {"OUT_LD.F", 3.0},
    {"OUT_LD.H", -0.035},
    {"OUT_LD.P", 1.7},
    {"OUT_WD.F", 0.5},
    {"OUT_WD.H", -0.04},
    {"OUT_WD.P", 1.8},
    {"REFLUX_OVER", 0.2},
    {"LD_OVER", 0.1},
    {"WD_OVER", 0.05},
    {"X(A)", 0.35},
    {"X(B)", 0.65},
    {"X1(A)", 0.45},
    {"X1(B)", 0.55},
    {"X2(A)", 0.01},
    {"X2(B)", 0.99},
    {"$MC(A)", 0.4},
    {"$MC(B)", -0.3},
    {"$E", 0.02},
    {"TIMESCALER", 1800.0},
    {"MC(A)", 7.0},
    {"MC(B)", 12.0},
    {"ML", 20.0},
    {"E", -0.5},
    {"P", 1.5},
    {"VL", 0.4},
    {"HL", -0.025},
    {"T", 60.0},
    {"EQUIPMASS", 1000.0},
    {"EQUIPCP", 0.5},
    {"QENV", 0.01},
    {"UENV", 0.002},
    {"AENV", 30.0},
    {"DIAM", 1.2},
    {"HT", 3.0},
    {"RHOML", 800.0},
    {"VESHEAD", 0.5},
    {"LEVEL", 0.8},
    {"PHEAD", 0.1},
    {"ML1", 15.0},
    {"ML2", 4.0},
    {"LF1", 0.7},
    {"LF2", 0.3},
    {"VL1", 0.3},
    {"VL2", 0.08},
    {"RHOL1", 50.0},
    {"RHOL2", 55.0},
    {"RHOL", 45.0},
    {"MWL", 30.0},
    {"MWL1", 35.0},
    {"MWL2", 18.0},
    {"HL1", -0.02},
    {"HL2", -0.04},
    {"LEVELL1", 0.5},
    {"LEVELL2", 0.2},
};

TEST(RefluxDrumEquations, EachStatementGivesTheHandComputedResidual) {
    // Accumulation terms are multiplied by 3600 / TIMESCALER, here 2, so $MC(A) = 0.4 enters the
    // balance as 0.8. A TIMESCALER of 3600 would make the factor 1 and hide an equation that
    // forgot it.
    const double scale = 3600.0 / 1800.0;
    // The shell's wall is pi D HT and the heads are fractions of pi D^2: two flat discs give 2 *
    // pi D^2 / 4, hence 0.5, two hemispheres make a sphere with the factor 1, and the elliptical
    // pair lies between at 0.69008649.
    const double area = kPi * 1.2 * 3.0, ends = kPi * 1.2 * 1.2;
    struct Expected {
        const char* equation;
        // Selects one instance of an equation written per component, counted from 0 in list order:
        // 0 is A and 1 is B. Scalar equations use 0.
        int nth;
        // The sign counts: in the balances accumulation and outflow are positive and the inlet is
        // negative. Eqn5 for A gives 0.4 * 2 + 0.2 * 0.35 + 6 * 0.35 - 10 * 0.3 = 0.8 + 0.07 + 2.1
        // - 3 = -0.03.
        double residual;
    };
    // The balances come in four variants: Eqn5 and 6 for one liquid at total reflux, 1 and 2 with
    // a distillate, 3 and 4 with a distillate and free water, 7 and 8 with free water alone. A
    // term they share, such as the reflux overflow, therefore has to be checked in four places.
    const struct {
        Values options;
        std::vector<Expected> expected;
    } cases[] = {
        // Total reflux, one liquid, no heat options.
        {{},
         {{"EQL_Eqn5", 0, 0.4 * scale + (0.2 * 0.35 + (6.0 * 0.35 - 10.0 * 0.3))},
          {"EQL_Eqn5", 1, -0.3 * scale + (0.2 * 0.65 + (6.0 * 0.65 - 10.0 * 0.7))},
          {"EQL_Eqn6", 0, 0.2 * -0.03 + 0.02 * scale + (6.0 * -0.03 + (0.01 - 10.0 * -0.02))},
          {"EQL_Eqn9", 0, 20.0 - (7.0 + 12.0)},
          {"EQL_Eqn10", 1, 12.0 - 0.65 * 20.0},
          {"EQL_Eqn11", 0, -0.5 + (1e-4 * 1.5 * 0.4 - 20.0 * -0.025)},
          {"EQL_Eqn13", 0, 1.5 - 1.4},
          {"EQL_Eqn54", 0, 20.0 - 0.4 * 45.0},
          {"EQL_Eqn74", 0, 0.1},
          {"EQL_Eqn75", 0, 1.6 - (1.5 + 0.1)},
          {"EQL_Eqn84", 0, 0.01}}},
        // A distillate, one liquid; the equipment's heat, the liquid head, a flat-headed wall.
        {{{"TOTALREFLUX", "No"}, {"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}, {"ENVHTTRANS", "Yes"}},
         {{"EQL_Eqn1", 0, 0.2 * 0.35 + 0.1 * 0.35 + (0.4 * scale + (6.0 * 0.35 + (3.0 * 0.35 - 10.0 * 0.3)))},
          {"EQL_Eqn2", 0, 6.0 * -0.03 + 0.2 * -0.03 + (0.1 * -0.035 + 0.02 * scale + (3.0 * -0.035 + (0.01 - 10.0 * -0.02)))},
          {"EQL_Eqn12", 0, -0.5 - (20.0 * -0.025 - 1e-4 * 1.5 * 0.4 + 1000.0 * 0.5 * 60.0 / 1e6)},
          {"EQL_Eqn73", 0, 0.1 - 800.0 * 9.80665 * ((0.5 + 0.8) * 1e-5)},
          {"EQL_Eqn76", 0, 1.7 - (1.5 + 0.1)},
          {"EQL_Eqn80", 0, 30.0 - (area + 0.5 * ends)},
          {"EQL_Eqn83", 0, 0.01 - 0.002 * 30.0 * (0.0036 * (60.0 - 10.0))}}},
        {{{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}}, {{"EQL_Eqn81", 0, 30.0 - (area + 0.69008649 * ends)}}},
        {{{"ENVHTTRANS", "Yes"}, {"H_TYPE", "hemispherical"}}, {{"EQL_Eqn82", 0, 30.0 - (area + ends)}}},
        // A distillate with free water: the two liquids.
        {{{"TOTALREFLUX", "No"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {{"EQL_Eqn3", 0, 6.0 * 0.45 + 0.2 * 0.45 + (0.1 * 0.45 + 0.05 * 0.01 + (0.4 * scale + (0.5 * 0.01 + (3.0 * 0.45 - 10.0 * 0.3))))},
          {"EQL_Eqn4", 0,
           0.5 * -0.04 + 6.0 * -0.03 +
               (0.2 * -0.03 + 0.1 * -0.035 + (0.05 * -0.04 + 0.02 * scale + (3.0 * -0.035 + (0.01 - 10.0 * -0.02))))},
          {"EQL_Eqn55", 0, 15.0 - 0.7 * 20.0},
          {"EQL_Eqn56", 0, 4.0 - 0.3 * 20.0},
          {"EQL_Eqn57", 0, 15.0 - 0.3 * 50.0},
          {"EQL_Eqn58", 0, 4.0 - 0.08 * 55.0},
          {"EQL_Eqn59", 0, 30.0 - (0.7 * 35.0 + 0.3 * 18.0)},
          {"EQL_Eqn60", 0, 1.0 - 45.0 * (0.7 / 50.0 + 0.3 / 55.0)},
          {"EQL_Eqn61", 0, 800.0 - 45.0 * 30.0},
          {"EQL_Eqn62", 0, -0.025 - (0.7 * -0.02 + 0.3 * -0.04)},
          {"EQL_Eqn63", 0, 0.4 - (0.3 + 0.08)},
          {"EQL_Eqn69", 0, 0.8 - (0.5 + 0.2)},
          {"EQL_Eqn77", 0, 1.8 - (1.5 + 0.1)}}},
        // Total reflux with free water: no distillate terms.
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {{"EQL_Eqn7", 1, 0.2 * 0.55 + 0.05 * 0.99 + (-0.3 * scale + (6.0 * 0.55 + (0.5 * 0.99 - 10.0 * 0.7)))},
          {"EQL_Eqn8", 0, 6.0 * -0.03 + 0.2 * -0.03 + (0.05 * -0.04 + 0.02 * scale + (0.5 * -0.04 + (0.01 - 10.0 * -0.02)))}}},
    };
    for (const auto& c : cases) {
        auto b = Drum(c.options);
        // One point serves all the rows, so it also holds values for a water draw and a second
        // liquid that some configurations do not use. TAMB is not in it: the 10 subtracted from T
        // = 60 in the heat loss is the default.
        SetPoint(*b, kPoint);
        for (const Expected& e : c.expected)
            EXPECT_NEAR(b->ResidualOf(e.equation, e.nth), e.residual, 1e-12) << e.equation << " #" << e.nth;
    }
}

TEST(RefluxDrumEquations, EachOutletIsDrawnByItsLiquidsFillAndOverflowsWithTheWhole) {
    // S(u) = 3u^2 - 2u^3 on [0, 1]; a vessel of V = 10 with the flowsheet's bands DEL_VL 0.2 and
    // DEL_VU 0.1 and F_MAX = 50. Every draw fraction and overflow is set to 0, so that each
    // residual is minus what the routine gives.
    const double fmax = 50.0;
    // The bands go in as negative numbers: DEL_VL = -0.2 acts as a width of 0.2. V_HEEL enters the
    // fill of the single liquid but not the shares of the two liquids, where 1.25 of 10 is simply
    // 0.125.
    const Values bands = {{"F_MAX", "50"}, {"DEL_VL", "-0.2"}, {"DEL_VU", "-0.1"}, {"V_HEEL", "1"},
                          {"DEL_VL1", "-0.25"}, {"DEL_VL2", "-0.4"}};
    const char* outputs[] = {"OUT_REFLUX.FRAC", "REFLUX_OVER", "OUT_LD.FRAC", "LD_OVER", "OUT_WD.FRAC", "WD_OVER"};
    // One liquid drawn by S(phi / 0.2), phi = (VL - V_HEEL) / (V - V_HEEL), overflowing by
    // F_MAX S((phi - 1) / 0.1).
    const struct {
        // For the first row phi = (1.9 - 1) / (10 - 1) = 0.1, so u = 0.1 / 0.2 = 0.5 and S = 0.75
        // - 0.25 = 0.5. In the second phi is past the draw band, so S stays at 1, while the
        // overflow is 50 * 0.15625 = 7.8125.
        double vl, draw, overflow;
    } one[] = {
        {1.9, 0.5, 0.0},                 // phi = 0.1: u = 0.5
        {10.225, 1.0, fmax * 0.15625},  // phi = 1.025: u = 0.25, S = 0.1875 - 0.03125
    };
    for (const auto& c : one) {
        auto b = Drum({{"TOTALREFLUX", "No"}});
        // The order matters: kPoint already sets VL and the overflows, so the case's volumes and
        // the zeros have to come after it or its 0.4 and 0.2 would remain.
        SetPoint(*b, kPoint);
        for (const auto& [path, value] : bands) b->Set(path, value);
        SetPoint(*b, {{"V", 10.0}, {"VL", c.vl}});
        for (const char* path : {"OUT_REFLUX.FRAC", "REFLUX_OVER", "OUT_LD.FRAC", "LD_OVER"}) b->Set(path, "0");
        // Each call returns two results, the draw fraction as [1] and the overflow as [2]. Reflux
        // and distillate draw from the same single liquid, so both calls expect the same pair.
        for (const char* call : {"EQL_Eqn65", "EQL_Eqn70"}) {
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[1]"), -c.draw, 1e-12) << call << " " << c.vl;
            // The overflow is a fraction multiplied by F_MAX, so it is allowed a wider tolerance
            // than the fraction itself.
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[2]"), -c.overflow, 1e-9) << call << " " << c.vl;
        }
    }
    // Two liquids: liquid 1 drawn by S(phi1 / 0.25), the water by S(phi2 / 0.4), phi the liquid's
    // share of V; both overflow by F_MAX S((psi - 1) / 0.1), psi = (VL1 + VL2) / V.
    const struct {
        // The second row swaps the roles: phi1 = 0.03125 over 0.25 gives u = 0.125, and phi2 = 0.2
        // over 0.4 gives u = 0.5. In the third both shares, 0.6 and 0.425, exceed their bands, so
        // both draws are 1.
        double vl1, vl2, draw1, draw2, overflow;
    } two[] = {
        {1.25, 0.5, 0.5, 0.04296875, 0.0},  // phi1 = 0.125: u = 0.5; phi2 = 0.05: u = 0.125, S = 0.046875 - 0.00390625
        {0.3125, 2.0, 0.04296875, 0.5, 0.0},
        {6.0, 4.25, 1.0, 1.0, fmax * 0.15625},  // psi = 1.025
    };
    for (const auto& c : two) {
        auto b = Drum({{"TOTALREFLUX", "No"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
        SetPoint(*b, kPoint);
        for (const auto& [path, value] : bands) b->Set(path, value);
        // VL keeps kPoint's 0.4 here. The overflow expected at psi = 1.025 therefore also shows
        // that the routine adds VL1 and VL2 instead of reading VL.
        SetPoint(*b, {{"V", 10.0}, {"VL1", c.vl1}, {"VL2", c.vl2}});
        for (const char* path : outputs) b->Set(path, "0");
        for (const char* call : {"EQL_Eqn68", "EQL_Eqn71"}) {
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[1]"), -c.draw1, 1e-12) << call << " " << c.vl1;
            EXPECT_NEAR(b->ResidualOf(std::string(call) + "[2]"), -c.overflow, 1e-9) << call << " " << c.vl1;
        }
        // The water has a band of its own, DEL_VL2, so its draw can differ from that of liquid 1,
        // but it overflows with the total fill just as the other two outlets do.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn72[1]"), -c.draw2, 1e-12) << c.vl2;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn72[2]"), -c.overflow, 1e-9) << c.vl2;
    }
}

TEST(RefluxDrumEquations, AHeatInletAloneLeavesTheHeatOutletIdle) {
    auto b = Drum({}, {"A", "B"}, {{"IN_HS", {"H1"}}});
    SetPoint(*b, kPoint);
    SetPoint(*b, {{"OUT_HS.Q", 0.3}});
    // The residual equals the outlet's duty itself, so the equation demands a duty of zero. It
    // accounts for the extra equation that the count test expects with a heat inlet and no outlet.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn78"), 0.3, 1e-12);
}

// The cross-section of a horizontal cylinder of radius r filled to h.
double Segment(double r, double h) { return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h); }

TEST(RefluxDrumEquations, TheLiquidVolumeFollowsTheVesselsGeometry) {
    // These volumes need pi in full precision, unlike the heat transfer areas: the rounded value
    // would put the flat vertical case at level 1.5 off by about 5e-7, against an allowance of
    // 1e-9.
    const double d = 2.0, r = 1.0, ht = 5.0, a = M_PI * r * r;
    const struct {
        const char* orientation;
        const char* heads;
        // In a vertical vessel the level counts from the bottom of the cylinder, with the head
        // below it already full: the elliptical case is 8 pi / 24 + 1.5 pi = 1.047 + 4.712 =
        // 5.760. In a horizontal one it counts from the lowest point of the shell, so level 2 with
        // D = 2 is full.
        double level, volume;
    } cases[] = {
        // Vertical: the bottom head (a 2:1 ellipsoid's half pi D^3 / 24, a hemisphere's pi D^3 / 12)
        // and the cylinder up to the level.
        {"Vertical", "Flat", 1.5, a * 1.5},
        {"Vertical", "Elliptical", 1.5, M_PI * d * d * d / 24.0 + a * 1.5},
        {"Vertical", "Hemispherical", 0.7, M_PI * d * d * d / 12.0 + a * 0.7},
        // Horizontal: the segment along the shell; full, a hemispherical pair is a sphere.
        {"Horizontal", "Flat", 0.4, ht * Segment(r, 0.4)},
        {"Horizontal", "Flat", 1.3, ht * Segment(r, 1.3)},
        {"Horizontal", "Hemispherical", 2.0, a * ht + M_PI * d * d * d / 6.0},
    };
    for (const auto& c : cases) {
        auto b = Drum({{"ORIENTATION", c.orientation}, {"H_TYPE", c.heads}});
        // VL is set to the expected volume, so a zero residual means that the geometry routine
        // returned exactly that number.
        SetPoint(*b, {{"DIAM", d}, {"HT", ht}, {"LEVEL", c.level}, {"VL", c.volume}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn64[1]"), 0.0, 1e-9) << c.orientation << " " << c.heads << " " << c.level;
        // With free water the whole liquid stands at the level and the water at its own level.
        auto w = Drum({{"ORIENTATION", c.orientation}, {"H_TYPE", c.heads}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
        // The water gets the same level and volume as the whole liquid, which lets one expected
        // number check both calls.
        SetPoint(*w, {{"DIAM", d}, {"HT", ht}, {"LEVEL", c.level}, {"VL", c.volume}, {"LEVELL2", c.level}, {"VL2", c.volume}});
        EXPECT_NEAR(w->ResidualOf("EQL_Eqn66[1]"), 0.0, 1e-9) << c.orientation << " " << c.heads;
        EXPECT_NEAR(w->ResidualOf("EQL_Eqn67[1]"), 0.0, 1e-9) << c.orientation << " " << c.heads;
    }
}

// ---- end to end ----

namespace law = proplaw;

// Molar enthalpy, molar density and molecular weight; the density is molar, since the points below
// multiply it by the molecular weight to get RHOML.
struct Liquid {
    double h, rho, mw;
};
// The stand-in liquid of composition x at temperature t.
Liquid Of(const std::vector<double>& x, double t) {
    // Enthalpy and weight are averages by mole fraction, but density has to go through the molar
    // volumes: equal parts of densities 10 and 20 give 1 / (0.05 + 0.025) = 13.3, not 15. The
    // fractions must sum to 1, and a component's law is chosen by its position in x.
    Liquid l{0.0, 0.0, 0.0};
    double inverse = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
        l.h += x[k] * law::LiquidEnthalpy(static_cast<int>(k), t);
        inverse += x[k] / law::LiquidDensity(static_cast<int>(k));
        l.mw += x[k] * law::MolWeight(static_cast<int>(k));
    }
    l.rho = 1.0 / inverse;
    return l;
}

// Both consistent points share these figures; kWater is drawn in the free-water point alone. The
// inlet of 10 exceeds the draws of 9 or 9.4.
const double kT = 45.0, kP = 1.3, kIn = 10.0, kReflux = 6.0, kDistillate = 3.0, kWater = 0.4, kDiam = 1.6, kHt = 4.0;

// Appends one entry per name and component, such as "PLIQ(1).Z(A)". The value list is indexed by
// the component's position without a check, so it needs at least as many entries as comps.
void PerComponent(Numbers& v, const std::vector<std::string>& names, const std::vector<std::string>& comps,
                  const std::vector<double>& value) {
    for (const auto& name : names)
        for (size_t c = 0; c < comps.size(); ++c) v.emplace_back(name + "(" + comps[c] + ")", value[c]);
}

// One liquid in a vertical drum with elliptical heads, a distillate, the equipment's heat, the
// liquid head and the heat loss; the inlet's composition and enthalpy close the balances with
// the given accumulations.
Numbers OneLiquidPoint() {
    const std::vector<std::string> comps = {"A", "B"};
    const std::vector<double> x = {0.4, 0.6}, dmc = {0.25, 0.35};
    const Liquid l = Of(x, kT);
    const double a = M_PI * kDiam * kDiam / 4.0, level = 1.2;
    // The elliptical bottom head holds pi D^3 / 24, which is the cross-section times D / 6. With a
    // = 2.0106 the volume is 2.0106 * (1.2 + 0.2667) = 2.949.
    const double vl = a * (level + kDiam / 6.0), ml = vl * l.rho, rhoml = l.rho * l.mw;
    // Only the level makes up the head here. VESHEAD is left out of the point, so its default must
    // add nothing for the head equation to close.
    const double phead = rhoml * 9.80665 * (level * 1e-5);
    const double area = kPi * kDiam * kHt + 0.69008649 * (kPi * kDiam * kDiam);
    // UENV = 0.0005 and TAMB = 10 are the model's defaults written out; the point does not set
    // them, so a changed default would break the energy balance here.
    const double qenv = 0.0005 * area * (0.0036 * (kT - 10.0)), de = 0.01;
    const double out = kReflux + kDistillate;
    // Solves the energy balance for the inlet: what leaves at the liquid's enthalpy, plus the
    // accumulation and the heat loss, divided by the inlet flow. The accumulation goes in
    // unscaled, so the default TIMESCALER has to give a factor of 1.
    const double hin = (out * l.h + de + qenv) / kIn;
    // The drum is about a third full, 2.949 of 9.115, so the draws are complete (FRAC = 1) and the
    // overflows can stay unset. The equipment term in E is written with a mass of zero, matching
    // an EQUIPMASS that the point does not set.
    Numbers v = {{"T", kT},
                 {"P", kP},
                 {"IN_LIQ.P", kP},
                 {"IN_LIQ.F", kIn},
                 {"IN_LIQ.H", hin},
                 {"OUT_REFLUX.F", kReflux},
                 {"OUT_LD.F", kDistillate},
                 {"DIAM", kDiam},
                 {"HT", kHt},
                 {"V", a * (kHt + kDiam / 3.0)},  // the vessel with its heads
                 {"LEVEL", level},
                 {"VL", vl},
                 {"ML", ml},
                 {"HL", l.h},
                 {"RHOL", l.rho},
                 {"MWL", l.mw},
                 {"RHOML", rhoml},
                 {"E", ml * l.h - 1e-4 * kP * vl + 0.0 * 0.5 * kT / 1e6},
                 {"$E", de},
                 {"PHEAD", phead},
                 {"AENV", area},
                 {"QENV", qenv},
                 {"PLIQ(1).T", kT},
                 {"PLIQ(1).P", kP},
                 {"PLIQ(1).HL", l.h},
                 {"PLIQ(1).RHOL", l.rho},
                 {"PLIQ(1).MWL", l.mw},
                 {"PLIQ(1).RHOML", rhoml}};
    // With the liquid head on, the outlets leave at the drum's pressure plus PHEAD, not at P.
    for (const char* port : {"OUT_REFLUX", "OUT_LD"}) {
        const std::string p = port;
        v.insert(v.end(), {{p + ".H", l.h}, {p + ".T", kT}, {p + ".P", kP + phead}, {p + ".V", 1.0 / l.rho}, {p + ".FRAC", 1.0}});
        PerComponent(v, {p + ".Z"}, comps, x);
    }
    std::vector<double> mc(2), zin(2);
    // The inlet fractions close each component's balance: for A, (9 * 0.4 + 0.25) / 10 = 0.385.
    for (int c = 0; c < 2; ++c) {
        mc[static_cast<size_t>(c)] = x[static_cast<size_t>(c)] * ml;
        zin[static_cast<size_t>(c)] = (out * x[static_cast<size_t>(c)] + dmc[static_cast<size_t>(c)]) / kIn;
    }
    PerComponent(v, {"X", "PLIQ(1).Z"}, comps, x);
    PerComponent(v, {"MC"}, comps, mc);
    PerComponent(v, {"$MC"}, comps, dmc);
    PerComponent(v, {"IN_LIQ.Z"}, comps, zin);
    return v;
}

// Free water (the last component) in a horizontal drum with hemispherical heads: the liquids' levels
// give the volumes, the volumes the holdups and shares; the reflux and the distillate draw liquid 1,
// the water draw liquid 2.
Numbers FreeWaterPoint() {
    const std::vector<std::string> comps = {"A", "B", "W"};
    const std::vector<double> x1 = {0.3, 0.7, 0.0}, x2 = {0.0, 0.0, 1.0}, dmc = {0.1, 0.15, 0.05};
    const Liquid l1 = Of(x1, kT), l2 = Of(x2, kT);
    // The two hemispheres hold pi D^3 / 6, equal to the full cross-section times 2 D / 3, so they
    // count as extra shell length: 4 + 1.067 = 5.067. The same length is used at partial levels,
    // and the volume residuals vanish only if the model's routine does likewise.
    const double r = kDiam / 2.0, length = kHt + 2.0 * kDiam / 3.0, level = 1.0, level2 = 0.3;
    // The water lies at the bottom up to level2, and liquid 1 fills the rest up to level. Its
    // volume has to be taken as a difference, because a segment is not proportional to its height.
    const double vl = length * Segment(r, level), vl2 = length * Segment(r, level2), vl1 = vl - vl2;
    const double ml1 = vl1 * l1.rho, ml2 = vl2 * l2.rho, ml = ml1 + ml2, lf1 = ml1 / ml, lf2 = ml2 / ml;
    // The shares are molar, so enthalpy and weight average directly, whereas the density again
    // comes from the summed molar volumes.
    const double hl = lf1 * l1.h + lf2 * l2.h, mwl = lf1 * l1.mw + lf2 * l2.mw, rhol = 1.0 / (lf1 / l1.rho + lf2 / l2.rho);
    const double de = -0.02, out1 = kReflux + kDistillate;
    // No heat loss appears, unlike in the one-liquid point, because the case that uses this point
    // leaves ENVHTTRANS at its default.
    const double hin = (out1 * l1.h + kWater * l2.h + de) / kIn;
    std::vector<double> x(3), mc(3), zin(3);
    // X is the overall composition of both liquids, so MC = X * ML includes the water. The inlet
    // is closed from the separate draws instead: for A, (9 * 0.3 + 0.1) / 10 = 0.28.
    for (size_t c = 0; c < 3; ++c) {
        x[c] = lf1 * x1[c] + lf2 * x2[c];
        mc[c] = x[c] * ml;
        zin[c] = (out1 * x1[c] + kWater * x2[c] + dmc[c]) / kIn;
    }
    Numbers v = {{"T", kT},
                 {"P", kP},
                 {"IN_LIQ.P", kP},
                 {"IN_LIQ.F", kIn},
                 {"IN_LIQ.H", hin},
                 {"OUT_REFLUX.F", kReflux},
                 {"OUT_LD.F", kDistillate},
                 {"OUT_WD.F", kWater},
                 {"DIAM", kDiam},
                 {"HT", kHt},
                 {"V", M_PI * r * r * length},
                 {"LEVEL", level},
                 {"LEVELL1", level - level2},
                 {"LEVELL2", level2},
                 {"VL", vl},
                 {"VL1", vl1},
                 {"VL2", vl2},
                 {"ML", ml},
                 {"ML1", ml1},
                 {"ML2", ml2},
                 {"LF1", lf1},
                 {"LF2", lf2},
                 {"HL", hl},
                 {"HL1", l1.h},
                 {"HL2", l2.h},
                 {"RHOL", rhol},
                 {"RHOL1", l1.rho},
                 {"RHOL2", l2.rho},
                 {"MWL", mwl},
                 {"MWL1", l1.mw},
                 {"MWL2", l2.mw},
                 {"RHOML", rhol * mwl},
                 {"E", ml * hl - 1e-4 * kP * vl},
                 {"$E", de},
                 {"PLW(1).T", kT},
                 {"PLW(1).P", kP},
                 {"PLW(1).LF1", lf1},
                 {"PLW(1).LF2", lf2},
                 {"PLW(1).HL1", l1.h},
                 {"PLW(1).HL2", l2.h},
                 {"PLW(1).H", hl},
                 {"PLW(1).RHOL1", l1.rho},
                 {"PLW(1).RHOL2", l2.rho},
                 {"PLW(1).MWL1", l1.mw},
                 {"PLW(1).MWL2", l2.mw}};
    // The rows refer to the local vectors and liquids without copying them, so this table must not
    // outlive the function.
    const struct {
        const char* port;
        const std::vector<double>& x;
        const Liquid& l;
    } outlets[] = {{"OUT_REFLUX", x1, l1}, {"OUT_LD", x1, l1}, {"OUT_WD", x2, l2}};
    for (const auto& o : outlets) {
        const std::string p = o.port;
        // The outlets take the drum's own pressure, since the liquid head is off in this
        // configuration.
        v.insert(v.end(), {{p + ".H", o.l.h}, {p + ".T", kT}, {p + ".P", kP}, {p + ".V", 1.0 / o.l.rho}, {p + ".FRAC", 1.0}});
        PerComponent(v, {p + ".Z"}, comps, o.x);
    }
    PerComponent(v, {"X", "PLW(1).Z"}, comps, x);
    PerComponent(v, {"X1", "PLW(1).X1"}, comps, x1);
    PerComponent(v, {"X2", "PLW(1).X2"}, comps, x2);
    PerComponent(v, {"MC"}, comps, mc);
    PerComponent(v, {"$MC"}, comps, dmc);
    PerComponent(v, {"IN_LIQ.Z"}, comps, zin);
    return v;
}

TEST(RefluxDrumEndToEnd, EveryEquationInForceIsZeroAtAConsistentPoint) {
    const struct {
        const char* label;
        std::vector<std::string> components;
        Values options;
        Numbers point;
        // For the drum with a distillate and heat loss the earlier count gives 4N + 20 + (N + 3) +
        // 2 + 1 + 1 = 5N + 27, which is 37 with two components. The sub-model's equations are
        // counted under its own name.
        std::map<std::string, int> equations;  // in force, per object
    } cases[] = {
        {"one liquid, distillate, every heat option",
         {"A", "B"},
         {{"TOTALREFLUX", "No"}, {"H_TYPE", "Elliptical"}, {"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}, {"ENVHTTRANS", "Yes"}},
         OneLiquidPoint(),
         {{"B1", 5 * 2 + 27}, {"B1.PLIQ(1)", 4}}},
        {"free water, distillate, horizontal",
         {"A", "B", "W"},
         {{"TOTALREFLUX", "No"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ORIENTATION", "Horizontal"}, {"H_TYPE", "Hemispherical"}},
         FreeWaterPoint(),
         {{"B1", 8 * 3 + 46}, {"B1.PLW(1)", 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Drum(c.options, c.components);
        SetPoint(*b, c.point);
        // Comparing the counts per object matters as much as the zeros: an equation that was never
        // created could not show a residual.
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-12), c.equations);
    }
}

TEST(RefluxDrumEndToEnd, EachLinkReadsBothOfItsSides) {
    // From the consistent point, a member of the property sub-model or of an outlet moved off the
    // drum's value it is linked to: the link shows the step.
    auto eqn = [](int n) { return "EQL_Eqn" + std::to_string(n); };
    // The numbers are the equations that tie the port's composition, enthalpy and temperature to
    // the drum. Pressure is left out, as its equations are covered by the hand-computed residuals.
    struct Outlet {
        const char* port;
        int z, h, t;
    };
    const struct {
        const char* label;
        std::vector<std::string> components;
        Values options;
        Numbers point;
        std::string sub;
        std::vector<std::pair<std::string, int>> scalars;     // the sub-model's members and their statements
        std::vector<std::pair<std::string, int>> fractions;  // per component
        std::vector<Outlet> outlets;
    } cases[] = {
        {"one liquid",
         {"A", "B"},
         {{"TOTALREFLUX", "No"}, {"H_TYPE", "Elliptical"}, {"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}, {"ENVHTTRANS", "Yes"}},
         OneLiquidPoint(),
         "PLIQ(1)",
         {{"T", 14}, {"P", 15}, {"HL", 17}, {"RHOL", 18}, {"MWL", 19}, {"RHOML", 20}},
         {{"Z", 16}},
         {{"OUT_LD", 34, 35, 36}, {"OUT_REFLUX", 42, 43, 44}}},
        {"free water",
         {"A", "B", "W"},
         {{"TOTALREFLUX", "No"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ORIENTATION", "Horizontal"}, {"H_TYPE", "Hemispherical"}},
         FreeWaterPoint(),
         "PLW(1)",
         {{"T", 21},
          {"P", 22},
          {"MWL1", 26},
          {"MWL2", 27},
          {"LF1", 28},
          {"LF2", 29},
          {"HL1", 30},
          {"HL2", 31},
          {"RHOL1", 32},
          {"RHOL2", 33}},
         {{"Z", 23}, {"X1", 24}, {"X2", 25}},
         {{"OUT_LD", 38, 39, 40}, {"OUT_REFLUX", 46, 47, 48}, {"OUT_WD", 50, 51, 52}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Drum(c.options, c.components);
        SetPoint(*b, c.point);
        // At the consistent point both sides of a link are equal, so a link that compared a value
        // with itself would also give zero. Moving one side alone tells the two apart.
        std::vector<kt::TiedStep> ties;
        for (const auto& [member, n] : c.scalars) ties.push_back({c.sub + "." + member, eqn(n)});
        // A link per component is one equation with several instances, so the component's position
        // is passed along to pick the instance that must respond.
        for (const auto& [member, n] : c.fractions)
            for (size_t k = 0; k < c.components.size(); ++k)
                ties.push_back({c.sub + "." + member + "(" + c.components[k] + ")", eqn(n), static_cast<int>(k)});
        for (const Outlet& o : c.outlets) {
            const std::string p = o.port;
            for (size_t k = 0; k < c.components.size(); ++k)
                ties.push_back({p + ".Z(" + c.components[k] + ")", eqn(o.z), static_cast<int>(k)});
            ties.push_back({p + ".H", eqn(o.h)});
            ties.push_back({p + ".T", eqn(o.t)});
        }
        kt::ExpectMoves(*b, kt::TieMoves(ties), 1e-12);
    }
}

}  // namespace refluxdrum_test
