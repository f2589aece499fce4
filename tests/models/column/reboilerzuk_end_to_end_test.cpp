// The reboiler stage end to end: the bottom stage of a column (liquid from the stage above coming
// in, the bottoms and the vapour going out, two components, no thermal efficiency, a constant given
// duty, no side draws, feeds, relief or heat streams) put at a steady state computed by hand from
// the stand-in property laws and the stand-in routines' laws, with vapour and liquid or with vapour,
// liquid and free water (B being the water); and as second rows, the duty from a medium at a
// constant temperature, and the free water drawn apart. Every equation in force of every object the
// host built for it, the procedure equations and the stage's own flash included, is then zero to
// rounding; a value moved one step away gives, in the equations that hold it, the residuals the step
// accounts for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "support/steady_state.h"
#include "support/structure.h"

namespace reboilerzuk_end_to_end_test {

namespace law = proplaw;
using kt::Expected;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::MolWeight;
using kt::PerComponent;
using kt::Read;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

enum class Phases { VapourLiquid, FreeWater };
// The duty given, or transferred by UA from a medium at a constant temperature.
enum class Heating { GivenDuty, ConstantTemperature };
struct Configuration {
    Phases phases;
    Heating heating = Heating::GivenDuty;
    bool waterDrawn = false;  // the free water leaves through a draw of its own
};

std::unique_ptr<kt::Built> BuildReboiler(Configuration config) {
    auto b = std::make_unique<kt::Built>("REBOILERZUK", std::vector<std::string>{"A", "B"});
    b->Connect("IN_LIQ", {"L1"}).Connect("OUT_B", {"B"}).Connect("OUT_VAP", {"V1"});
    if (config.waterDrawn) b->Connect("OUT_WD", {"W"});
    b->Run({{"VALIDPHASES", config.phases == Phases::FreeWater ? "Vapor-Liquid-FreeWater" : "Vapor-Liquid"},
            {"HEATOPT", config.heating == Heating::ConstantTemperature ? "Constant temperature" : "Constant duty"}});
    return b;
}

// The vessel: vertical with flat heads, so that the liquid below a level h holds A h (A the
// cross-section) and the vessel A HT.
constexpr double kDiameter = 1.5, kHeight = 3.0;  // m
constexpr double kCrossSection = std::numbers::pi * kDiameter * kDiameter / 4.0;

// The consistent point. The stage is at T, P with its liquid at the bubble point: for two
// components x_A = (1 - K_B) / (K_A - K_B), y = K x. With free water, liquid 1 is A alone and
// liquid 2 the water B, each at its vapour pressure, P = Psat_A + Psat_B; the liquids share the
// liquid volume 0.6 to 0.4, and the stage's liquid mixes them by liquid 1's share BETA. The liquid
// fills 0.4 of the vessel, well inside the draw routine's range: the bottoms take all they are
// given (draw fraction 1) and nothing overflows. The bottoms and vapour flows are chosen; the
// liquid from above brings what they carry away, 5 C cooler than the stage, and the duty is what
// the energy balance then asks for: given, far below the upper temperature limit where the limiting
// routine would cut it back, or transferred by UA = 50 from a medium as much warmer as it takes.
struct Point {
    Values values;
    // Values read back by the stepped cases.
    Vec k{};
    double t = 0.0, ml = 0.0, lOut = 0.0, rhol = 0.0, beta = 0.0, rhol2 = 0.0;
    double transfer = 0.0;  // UA UCF6, GJ/h per degree
};

Point ConsistentPoint(kt::Built& b, Configuration config) {
    const double ucf13 = Read(b, "UCF13"), ucf6 = Read(b, "UCF6");
    const double volume = kCrossSection * kHeight;

    const bool water = config.phases == Phases::FreeWater;
    const double t = 26.85;  // C
    const double pA = law::VapourPressure(0, t), pB = law::VapourPressure(1, t);
    const double p = water ? pA + pB : 1.5;  // bar
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x1 = water ? Vec{1.0, 0.0} : Vec{xa, 1.0 - xa}, x2 = {0.0, 1.0};
    const Vec y = {k[0] * x1[0], water ? k[1] : k[1] * x1[1]};
    const double hv = VapourEnthalpy(y, t), rhov = law::VapourDensity(t, p), mwv = MolWeight(y);

    const double vl = 0.4 * volume, vv = volume - vl;
    const double vl1 = water ? 0.6 * vl : vl, vl2 = vl - vl1;
    const double rhol1 = LiquidDensity(x1), rhol2 = LiquidDensity(x2), ml1 = vl1 * rhol1, ml2 = water ? vl2 * rhol2 : 0.0;
    const double mv = vv * rhov, ml = ml1 + ml2, m = ml + mv;
    // Liquid 1's share, BETA = 1 - LF2 / (1e-10 + LF1 + LF2) as the stage keeps it finite.
    const double beta = 1.0 - (ml2 / m) / (1e-10 + (ml1 / m + ml2 / m));
    auto mixed = [&](double a, double b) { return water ? beta * a + (1.0 - beta) * b : a; };
    const Vec x = {mixed(x1[0], x2[0]), mixed(x1[1], x2[1])};
    const double hl = mixed(LiquidEnthalpy(x1, t), LiquidEnthalpy(x2, t));
    const double rhol = water ? 1.0 / mixed(1.0 / rhol1, 1.0 / rhol2) : rhol1;
    const double mwl = mixed(MolWeight(x1), MolWeight(x2)), rhoml = rhol * mwl;

    const Vec mc = {mv * y[0] + ml * x[0], mv * y[1] + ml * x[1]};
    const double e = mv * hv + ml * hl - ucf13 * p * volume;

    // Steady state: L0 = B + V, L0 x0 = B x + V y, and Q = B HL + V HV - L0 h0.
    const double lOut = 60.0, vOut = 40.0;  // kmol/h
    const double lIn = lOut + vOut;
    const Vec x0 = {(lOut * x[0] + vOut * y[0]) / lIn, (lOut * x[1] + vOut * y[1]) / lIn};
    const double t0 = t - 5.0, h0 = LiquidEnthalpy(x0, t0);
    const double duty = lOut * hl + vOut * hv - lIn * h0;  // GJ/h

    Point pt;
    pt.k = k;
    pt.t = t;
    pt.ml = ml;
    pt.lOut = lOut;
    pt.rhol = rhol;
    pt.beta = beta;
    pt.rhol2 = rhol2;
    Values& v = pt.values;
    // The vessel.
    v.insert(v.end(), {{"DIAM", kDiameter}, {"HT", kHeight}, {"V", volume}, {"VL", vl}, {"VV", vv}});
    // The stage's state and its phases.
    v.insert(v.end(), {{"T", t}, {"P", p}, {"HL", hl}, {"HV", hv}, {"RHOL", rhol}, {"MWL", mwl}, {"RHOML", rhoml}});
    v.insert(v.end(), {{"RHOV", rhov}, {"MWV", mwv}});
    PerComponent(v, "X", x);
    PerComponent(v, "Y", y);
    if (water) {
        const double rhoml1 = rhol1 * MolWeight(x1), rhoml2 = rhol2 * MolWeight(x2);
        PerComponent(v, "X1", x1);
        PerComponent(v, "X2", x2);
        v.insert(v.end(), {{"BETA", beta}, {"ML1", ml1}, {"ML2", ml2}, {"LF1", ml1 / m}, {"LF2", ml2 / m}});
        v.insert(v.end(), {{"VL1", vl1}, {"VL2", vl2}, {"LEVELL1", vl1 / kCrossSection}, {"LEVELL2", vl2 / kCrossSection}});
        v.insert(v.end(), {{"HL1", LiquidEnthalpy(x1, t)}, {"HL2", LiquidEnthalpy(x2, t)}});
        v.insert(v.end(), {{"RHOL1", rhol1}, {"RHOL2", rhol2}, {"MWL1", MolWeight(x1)}, {"MWL2", MolWeight(x2)}});
        const std::string flash = "PFLASH2W(1).";
        v.insert(v.end(), {{flash + "RHOL1", rhol1}, {flash + "RHOL2", rhol2}, {flash + "MWL1", MolWeight(x1)}});
        v.insert(v.end(), {{flash + "MWL2", MolWeight(x2)}, {flash + "RHOML1", rhoml1}, {flash + "RHOML2", rhoml2}});
    } else {
        v.insert(v.end(), {{"PFLASH2(1).RHOL", rhol}, {"PFLASH2(1).MWL", mwl}, {"PFLASH2(1).RHOML", rhoml}});
    }
    v.insert(v.end(), {{"LEVEL", vl / kCrossSection}});
    // Holdups at steady state.
    v.insert(v.end(), {{"M", m}, {"ML", ml}, {"MV", mv}, {"LF", ml / m}, {"VF", mv / m}, {"E", e}, {"$E", 0.0}});
    PerComponent(v, "MC", mc);
    PerComponent(v, "$MC", {0.0, 0.0});
    // Outlets: the bottoms at the stage's pressure (no liquid head), all of the vapour up. With the
    // free water drawn apart the bottoms carry liquid 1 and the water draw liquid 2, each in the
    // share the stage holds it.
    const bool drawn = config.waterDrawn;
    const double bottoms = drawn ? beta * lOut : lOut;
    v.insert(v.end(), {{"FL_OUT", lOut},
                       {"OUT_B.F", bottoms},
                       {"OUT_B.H", drawn ? LiquidEnthalpy(x1, t) : hl},
                       {"OUT_B.T", t},
                       {"OUT_B.P", p},
                       {"OUT_B.V", 1.0 / (drawn ? rhol1 : rhol)},
                       {"OUT_B.FRAC", 1.0},
                       {"BOTTOMS_LIQ_OVER", 0.0},
                       {"PHEAD", 0.0}});
    PerComponent(v, "OUT_B.Z", drawn ? x1 : x);
    if (drawn) {
        v.insert(v.end(), {{"OUT_WD.F", lOut - bottoms},
                           {"OUT_WD.H", LiquidEnthalpy(x2, t)},
                           {"OUT_WD.T", t},
                           {"OUT_WD.P", p},
                           {"OUT_WD.V", 1.0 / rhol2},
                           {"OUT_WD.FRAC", 1.0},
                           {"WD_OVER", 0.0}});
        PerComponent(v, "OUT_WD.Z", x2);
    }
    v.insert(v.end(), {{"FV_OUT", vOut},
                       {"OUT_VAP.F", vOut},
                       {"OUT_VAP.H", hv},
                       {"OUT_VAP.T", t},
                       {"OUT_VAP.P", p},
                       {"OUT_VAP.V", 1.0 / rhov},
                       {"OUT_VAP.FRAC", 1.0}});
    PerComponent(v, "OUT_VAP.Z", y);
    // The liquid from above.
    v.insert(v.end(), {{"IN_LIQ.F", lIn}, {"IN_LIQ.H", h0}, {"IN_LIQ.T", t0}, {"IN_LIQ.P", p}});
    PerComponent(v, "IN_LIQ.Z", x0);
    // The duty, no bypass, no heat loss.
    v.insert(v.end(), {{"QR", duty}, {"Q", duty}, {"QENV", 0.0}, {"FV_BYPASS", 0.0}, {"FL_BYPASS", 0.0}});
    if (config.heating == Heating::ConstantTemperature) {
        const double ua = 50.0;
        pt.transfer = ua * ucf6;
        v.insert(v.end(), {{"UA", ua}, {"TMED", t + duty / pt.transfer}});
    }
    return pt;
}

constexpr double kTolerance = 1e-9;

const std::string kStage = "B1", kFlash = "B1.PFLASH2(1)", kFreeWaterFlash = "B1.PFLASH2W(1)";

TEST(ReboilerzukEndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    const struct {
        Configuration config;
        const char* flash;
        int stageEquations, flashEquations;
    } cases[] = {
        // The stage: 38 equations, 4 per component (balance, holdup, both outlets' compositions)
        // and the outputs of its level, draw and duty routines among them; with free water the two
        // liquids' split, mixing and levels, 53. Its own flash: y = K x per component and nine
        // more; with free water the water's and liquid 1's statements per component and fourteen
        // more. A medium at a constant temperature adds its transfer law to the duty's.
        {{Phases::VapourLiquid}, "B1.PFLASH2(1)", 38, 2 + 9},
        {{Phases::FreeWater}, "B1.PFLASH2W(1)", 53, 2 + 2 + 14},
        {{Phases::VapourLiquid, Heating::ConstantTemperature}, "B1.PFLASH2(1)", 39, 2 + 9},
        // The water draw adds its split routine's two outputs and its port's six statements.
        {{Phases::FreeWater, Heating::GivenDuty, true}, "B1.PFLASH2W(1)", 53 + 8, 2 + 2 + 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flash) + ", " + std::to_string(c.stageEquations) + " stage equations");
        auto b = BuildReboiler(c.config);
        kt::SetPoint(*b, ConsistentPoint(*b, c.config).values);
        EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), (std::map<std::string, int>{{kStage, c.stageEquations}, {c.flash, c.flashEquations}}));
    }
}

// The stage with its own flash is square in its unknowns: every equation in force gets an unknown of
// its own and none is left over, given what its surroundings give it: the liquid from above, the
// vapour flow leaving upwards, which the stage above takes by its own pressure drop, and the bottoms
// flow and the water draw's, which whatever takes them sets (the stage has no hydraulics of its own).
TEST(ReboilerzukEndToEnd, TheStageWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const std::set<std::string> given = {"IN_LIQ.F", "IN_LIQ.H", "IN_LIQ.Z", "OUT_VAP.F", "OUT_B.F", "OUT_WD.F"};
    const Configuration configurations[] = {{Phases::VapourLiquid},
                                            {Phases::FreeWater},
                                            {Phases::VapourLiquid, Heating::ConstantTemperature},
                                            {Phases::FreeWater, Heating::GivenDuty, true}};
    for (const Configuration& config : configurations) {
        SCOPED_TRACE(static_cast<int>(&config - configurations));
        auto b = BuildReboiler(config);
        const kt::Structure s = kt::Analyse(*b, given);
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations);
    }
}

// One value moved a step away from the point: the equations that hold it show the step, every
// other equation stays zero.
struct Stepped {
    Configuration config;
    std::string path;
    double step;
    // The residuals expected of the equations that hold the value, in order of emission.
    std::vector<Expected> (*expected)(const Point& p, double step);
};

const Stepped kSteps[] = {
    // The liquid's B: the stage's balance of B, the bottoms' B and the holdup of B; the flash's
    // equilibrium of B (through K_B), the sums, the liquid's enthalpy, density and molecular weight.
    {{Phases::VapourLiquid},
     "X(B)",
     1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn63", p.lOut * d, 1},
                 {kStage, "EQL_Eqn129", -d, 1},
                 {kStage, "EQL_Eqn138", -p.ml * d, 1},
                 {kFlash, "EQL_Eqn1", -p.k[1] * d, 1},
                 {kFlash, "EQL_Eqn2", -d},
                 {kFlash, "EQL_Eqn4", -law::LiquidEnthalpy(1, p.t) * d},
                 {kFlash, "EQL_Eqn6", p.rhol * d / law::LiquidDensity(1)},
                 {kFlash, "EQL_Eqn8", -law::MolWeight(1) * d}};
     }},
    // The actual duty: the energy balance, and the limiting routine, which gives the specified duty.
    {{Phases::VapourLiquid},
     "Q",
     1e-3,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn64", -d}, {kStage, "EQL_Eqn155[1]", d}};
     }},
    // The level: the vessel routine's liquid volume, A h.
    {{Phases::VapourLiquid},
     "LEVEL",
     1e-3,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn146[1]", -kCrossSection * d}};
     }},
    // The free water's B: the stage's liquid mixes it in at 1 - BETA; the flash's pure water, its
    // enthalpy, density and molecular weight.
    {{Phases::FreeWater},
     "X2(B)",
     1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn47", -(1.0 - p.beta) * d, 1},
                 {kFreeWaterFlash, "EQL_Eqn1", d, 1},
                 {kFreeWaterFlash, "EQL_Eqn7", -law::LiquidEnthalpy(1, p.t) * d},
                 {kFreeWaterFlash, "EQL_Eqn10", p.rhol2 * d / law::LiquidDensity(1)},
                 {kFreeWaterFlash, "EQL_Eqn13", -law::MolWeight(1) * d}};
     }},
    // Liquid 1's level: its volume from the vessel routine and the total level.
    {{Phases::FreeWater},
     "LEVELL1",
     1e-3,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn148[1]", -kCrossSection * d}, {kStage, "EQL_Eqn150", -d}};
     }},
    // With a medium at a constant temperature the actual duty is reported as the specified one and
    // is what UA transfers: the energy balance, the report and the transfer law.
    {{Phases::VapourLiquid, Heating::ConstantTemperature},
     "Q",
     1e-3,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn64", -d}, {kStage, "EQL_Eqn158", -d}, {kStage, "EQL_Eqn159", d}};
     }},
    // The water drawn: the split of the liquid leaving among the bottoms and the water draw.
    {{Phases::FreeWater, Heating::GivenDuty, true},
     "OUT_WD.F",
     1e-3,
     [](const Point&, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn123", d}};
     }},
    // The medium's temperature: the transfer law, UA UCF6 per degree.
    {{Phases::VapourLiquid, Heating::ConstantTemperature},
     "TMED",
     1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn159", -p.transfer * d}};
     }},
};

TEST(ReboilerzukEndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    for (const Stepped& c : kSteps) {
        SCOPED_TRACE(c.path);
        auto b = BuildReboiler(c.config);
        const Point p = ConsistentPoint(*b, c.config);
        kt::SetPoint(*b, p.values);
        b->Set(c.path, kt::Num(Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), kTolerance);
    }
}

}  // namespace reboilerzuk_end_to_end_test
