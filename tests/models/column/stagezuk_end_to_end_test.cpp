// The petroleum-column stage end to end: a plain tray in the middle of a column (liquid from the
// stage above, vapour from the stage below, both outlets connected, two components, the default
// simple weir and weeping, no thermal efficiency, constant duty, no draws, feeds or hydraulics
// option) put at a steady state computed by hand from the stand-in property laws, with vapour and
// liquid or with vapour, liquid and free water (B being the water). Every equation in force of
// every object the host built for it, the procedure equations and the stage's own flash included,
// is then zero to rounding; a value moved one step away gives, in the equations that hold it, the
// residuals the step accounts for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/steady_state.h"
#include "support/structure.h"

namespace stagezuk_end_to_end_test {

namespace law = proplaw;
using kt::Expected;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::Mix;
using kt::MolWeight;
using kt::PerComponent;
using kt::Read;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

const std::vector<std::string> kComponents = {"A", "B"};

enum class Phases { VapourLiquid, FreeWater };

std::unique_ptr<kt::Built> BuildStage(Phases phases) {
    auto b = std::make_unique<kt::Built>("STAGEZUK", kComponents);
    b->Connect("IN_LIQ", {"L1"}).Connect("IN_VAP", {"V1"}).Connect("OUT_LIQ", {"L2"}).Connect("OUT_VAP", {"V2"});
    // A middle stage of three: no liquid head, a vapour inlet with its pressure drop.
    b->Run(
        {{"STAGENUMBER", "2"}, {"NSTAGE", "3"}, {"VALIDPHASES", phases == Phases::FreeWater ? "Vapor-Liquid-FreeWater" : "Vapor-Liquid"}});
    return b;
}

// The consistent point. The stage is at T, P with its liquid at the bubble point: for two
// components x_A = (1 - K_B) / (K_A - K_B), y = K x. With free water, liquid 1 is A alone and
// liquid 2 the water B, each at its vapour pressure, P = Psat_A + Psat_B; the liquids share the
// liquid volume 0.6 to 0.4, and the stage's liquid mixes them by liquid 1's share BETA. The liquid
// stands 1 cm above the weir on the active area; the Francis weir gives the liquid outflow, the
// vapour outflow is chosen. The liquid from above is richer and cooler, the vapour from below
// hotter, and the balances at steady state give the inlet flows and the inlet vapour's composition.
struct Point {
    Values values;
    // Values read back by the stepped cases.
    Vec x{}, y{}, k{};
    double t = 0.0, ml = 0.0, mv = 0.0, lOut = 0.0, vOut = 0.0, rhol = 0.0, beta = 0.0, rhol2 = 0.0;
};

Point ConsistentPoint(kt::Built& b, Phases phases) {
    // The stage's constants as its assignments gave them.
    const double ucf13 = Read(b, "UCF13"), uec7 = Read(b, "UEC7"), ucf2 = Read(b, "UCF2"), eps = Read(b, "EPS");
    const double gravity = Read(b, "UEC1"), lengthFactor = Read(b, "UCF8"), headSwitch = Read(b, "C1");
    const double area = Read(b, "STAGEAREA"), weirLength = Read(b, "L_WEIR"), weirHeight = Read(b, "HT_WEIR");
    const double volume = Read(b, "V"), weepOnset = Read(b, "COF_WEEP_PT");

    const bool water = phases == Phases::FreeWater;
    const double t = 26.85;  // C
    const double pA = law::VapourPressure(0, t), pB = law::VapourPressure(1, t);
    const double p = water ? pA + pB : 1.5;  // bar
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x1 = water ? Vec{1.0, 0.0} : Vec{xa, 1.0 - xa}, x2 = {0.0, 1.0};
    const Vec y = {k[0] * x1[0], water ? k[1] : k[1] * x1[1]};
    const double hv = VapourEnthalpy(y, t), rhov = law::VapourDensity(t, p), mwv = MolWeight(y);

    const double level = weirHeight + 0.01;  // m
    const double vl = level * area, vv = volume - vl;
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

    // Francis weir: QL = UEC7 L_WEIR ((LEVEL - HT_WEIR) UCF2)^1.5 (m3/h); no weeping (the vapour
    // inflow is its normal flow, above the onset), so the liquid outflow is QL RHOL.
    const double ql = uec7 * weirLength * std::pow((level - weirHeight) * ucf2, 1.5);
    const double lOut = ql * rhol, vOut = 200.0;  // kmol/h

    const Vec mc = {mv * y[0] + ml * x[0], mv * y[1] + ml * x[1]};
    const double e = mv * hv + ml * hl - ucf13 * p * volume;

    // Inlets: liquid from above at x0, t0; vapour from below at tIn. With no duty and no heat loss
    // the energy balance is linear in the liquid inflow once the vapour inflow's components are
    // written from the component balances, V0 y0_k = L x_k + V y_k - L0 x0_k:
    //   L0 (h0 - sum x0_k hv_k(tIn)) = L HL + V HV - sum (L x_k + V y_k) hv_k(tIn).
    const Vec x0 = {x[0] + 0.05, x[1] - 0.05};
    const double t0 = t - 2.0, tIn = t + 2.0;
    const double h0 = LiquidEnthalpy(x0, t0);
    const Vec lv = {lOut * x[0] + vOut * y[0], lOut * x[1] + vOut * y[1]};
    const double lIn =
        (lOut * hl + vOut * hv - Mix(lv, [tIn](int c) { return law::VapourEnthalpy(c, tIn); })) / (h0 - VapourEnthalpy(x0, tIn));
    const double vIn = lOut + vOut - lIn;
    const Vec yIn = {(lv[0] - lIn * x0[0]) / vIn, (lv[1] - lIn * x0[1]) / vIn};
    const double hIn = VapourEnthalpy(yIn, tIn);

    // The vapour's drop is the stage's less the liquid head (switched by C1); its orifice law
    // P_DIFFVP RHOVIN = FV_IN (FV_IN + EPS) C0, with the coefficient of a 0.01 bar drop at this
    // inflow.
    const double dropV = 0.01, pDiff = dropV + headSwitch * rhoml * gravity * level * lengthFactor, pIn = p + pDiff;
    const double rhovIn = law::VapourDensity(tIn, pIn);
    const double c0 = dropV * rhovIn / (vIn * (vIn + eps));
    // Weeping: the onset ratio against the normal inflow, limited to [0, 1]; 1 drains nothing.
    const double ratioX = vIn / ((vIn + eps) * weepOnset);

    Point pt;
    pt.x = x;
    pt.y = y;
    pt.k = k;
    pt.t = t;
    pt.ml = ml;
    pt.mv = mv;
    pt.lOut = lOut;
    pt.vOut = vOut;
    pt.rhol = rhol;
    pt.beta = beta;
    pt.rhol2 = rhol2;
    Values& v = pt.values;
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
        v.insert(v.end(), {{"VL1", vl1}, {"VL2", vl2}, {"LEVELL1", vl1 / area}, {"LEVELL2", vl2 / area}});
        v.insert(v.end(), {{"HL1", LiquidEnthalpy(x1, t)}, {"HL2", LiquidEnthalpy(x2, t)}});
        v.insert(v.end(), {{"RHOL1", rhol1}, {"RHOL2", rhol2}, {"MWL1", MolWeight(x1)}, {"MWL2", MolWeight(x2)}});
        v.insert(v.end(), {{"RHOML1", rhoml1}, {"RHOML2", rhoml2}});
        const std::string flash = "PFLASH2W(1).";
        v.insert(v.end(), {{flash + "RHOL1", rhol1}, {flash + "RHOL2", rhol2}, {flash + "MWL1", MolWeight(x1)}});
        v.insert(v.end(), {{flash + "MWL2", MolWeight(x2)}, {flash + "RHOML1", rhoml1}, {flash + "RHOML2", rhoml2}});
    } else {
        v.insert(v.end(), {{"PFLASH2(1).RHOL", rhol}, {"PFLASH2(1).MWL", mwl}, {"PFLASH2(1).RHOML", rhoml}});
    }
    // Volumes, level and weir.
    v.insert(v.end(), {{"VL", vl}, {"VV", vv}, {"LEVEL", level}, {"QL_OUT", ql}, {"FL_WEEP", 0.0}});
    v.insert(v.end(), {{"FV_IN_NORM", vIn}, {"RATIO_FV_INX", ratioX}, {"RATIO_FV_IN", 1.0}});
    // Holdups at steady state.
    v.insert(v.end(), {{"M", m}, {"ML", ml}, {"MV", mv}, {"LF", ml / m}, {"VF", mv / m}, {"E", e}, {"$E", 0.0}});
    PerComponent(v, "MC", mc);
    PerComponent(v, "$MC", {0.0, 0.0});
    // Outlets.
    v.insert(v.end(), {{"FL_OUT", lOut},
                       {"OUT_LIQ.F", lOut},
                       {"OUT_LIQ.H", hl},
                       {"OUT_LIQ.T", t},
                       {"OUT_LIQ.P", p},
                       {"OUT_LIQ.V", 1.0 / rhol},
                       {"OUT_LIQ.FRAC", 1.0},
                       {"FML_OUT", lOut * mwl},
                       {"PHEAD", 0.0}});
    PerComponent(v, "OUT_LIQ.Z", x);
    v.insert(v.end(), {{"FV_OUT", vOut},
                       {"OUT_VAP.F", vOut},
                       {"OUT_VAP.H", hv},
                       {"OUT_VAP.T", t},
                       {"OUT_VAP.P", p},
                       {"OUT_VAP.V", 1.0 / rhov},
                       {"OUT_VAP.FRAC", 1.0},
                       {"FMV_OUT", vOut * mwv}});
    PerComponent(v, "OUT_VAP.Z", y);
    // Inlets; vapour turning back down through the inlet would leave with the outlet's state.
    v.insert(v.end(), {{"IN_LIQ.F", lIn}, {"IN_LIQ.H", h0}, {"IN_LIQ.T", t0}, {"IN_LIQ.P", p}});
    PerComponent(v, "IN_LIQ.Z", x0);
    v.insert(v.end(), {{"IN_VAP.F", vIn},
                       {"IN_VAP.H", hIn},
                       {"IN_VAP.T", tIn},
                       {"IN_VAP.P", pIn},
                       {"IN_VAP.HR", hv},
                       {"IN_VAP.TR", t},
                       {"IN_VAP.FR", 1.0}});
    PerComponent(v, "IN_VAP.Z", yIn);
    PerComponent(v, "IN_VAP.ZR", y);
    // The vapour pressure drop.
    v.insert(v.end(), {{"P_DIFF", pDiff}, {"P_DIFFV", dropV}, {"P_DIFFVP", dropV}, {"RHOVIN", rhovIn}, {"C0", c0}});
    // No bypass, no duty, no heat loss.
    v.insert(v.end(), {{"FV_BYPASS", 0.0}, {"FL_BYPASS", 0.0}, {"QR", 0.0}, {"Q", 0.0}, {"QENV", 0.0}});
    return pt;
}

constexpr double kTolerance = 1e-9;

const std::string kStage = "B1", kFlash = "B1.PFLASH2(1)", kFreeWaterFlash = "B1.PFLASH2W(1)";

TEST(StagezukEndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    const struct {
        Phases phases;
        const char* flash;
        int stageEquations, flashEquations;
    } cases[] = {
        // The stage: 53 statements, of which 5 per component; with free water the two liquids' split
        // and mixing, 70. Its own flash: y = K x per component and nine more; with free water the
        // water's and liquid 1's statements per component and fourteen more.
        {Phases::VapourLiquid, "B1.PFLASH2(1)", 53, 2 + 9},
        {Phases::FreeWater, "B1.PFLASH2W(1)", 70, 2 + 2 + 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flash);
        auto b = BuildStage(c.phases);
        kt::SetPoint(*b, ConsistentPoint(*b, c.phases).values);
        EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), (std::map<std::string, int>{{kStage, c.stageEquations}, {c.flash, c.flashEquations}}));
    }
}

// The stage with its own flash is square in its unknowns: every equation in force gets an unknown of
// its own and none is left over, given what its surroundings give it: the liquid from above, the
// state and density of the vapour from below (whose flow the stage's own pressure drop gives, its
// orifice coefficient being fixed), and the vapour flow leaving upwards, which the stage above
// takes by its own pressure drop.
TEST(StagezukEndToEnd, TheStageWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const std::set<std::string> given = {"IN_LIQ.F", "IN_LIQ.H", "IN_LIQ.Z", "IN_VAP.H", "IN_VAP.P", "IN_VAP.Z", "RHOVIN", "OUT_VAP.F"};
    for (Phases phases : {Phases::VapourLiquid, Phases::FreeWater}) {
        auto b = BuildStage(phases);
        const kt::Structure s = kt::Analyse(*b, given);
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations);
    }
}

// One value moved a step away from the point: the equations that hold it show the step, every
// other equation stays zero.
struct Stepped {
    Phases phases;
    std::string path;
    double step;
    // The residuals expected of the equations that hold the value, in order of emission.
    std::vector<Expected> (*expected)(const Point& p, double step);
};

const Stepped kSteps[] = {
    // The vapour's A: the stage's balance and holdup of A and the outlet port's A; the flash's
    // equilibrium of A, the fractions' sums, the vapour's enthalpy and molecular weight.
    {Phases::VapourLiquid, "Y(A)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn72", p.vOut * d},
                 {kStage, "EQL_Eqn120", -d},
                 {kStage, "EQL_Eqn162", -p.mv * d},
                 {kFlash, "EQL_Eqn1", d},
                 {kFlash, "EQL_Eqn2", d},
                 {kFlash, "EQL_Eqn5", -law::VapourEnthalpy(0, p.t) * d},
                 {kFlash, "EQL_Eqn9", -law::MolWeight(0) * d}};
     }},
    // The liquid's B: the stage's balance and holdup of B and the liquid outlet's B; the flash's
    // equilibrium of B (through K_B), the sums, the liquid's enthalpy, density and molecular weight.
    {Phases::VapourLiquid, "X(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn72", p.lOut * d, 1},
                 {kStage, "EQL_Eqn152", -d, 1},
                 {kStage, "EQL_Eqn162", -p.ml * d, 1},
                 {kFlash, "EQL_Eqn1", -p.k[1] * d, 1},
                 {kFlash, "EQL_Eqn2", -d},
                 {kFlash, "EQL_Eqn4", -law::LiquidEnthalpy(1, p.t) * d},
                 {kFlash, "EQL_Eqn6", p.rhol * d / law::LiquidDensity(1)},
                 {kFlash, "EQL_Eqn8", -law::MolWeight(1) * d}};
     }},
    // The vapour's enthalpy: the energy balance (the vapour outflow), the outlet port's enthalpy,
    // the internal energy and the flash's vapour enthalpy.
    {Phases::VapourLiquid, "HV", 1e-4,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn73", p.vOut * d}, {kStage, "EQL_Eqn121", -d}, {kStage, "EQL_Eqn163", -p.mv * d}, {kFlash, "EQL_Eqn5", d}};
     }},
    // The vapour's water over free water: the stage's balance and holdup of B and the outlet's B;
    // the flash's vapour pressure of the water, the sums, the vapour's enthalpy and molecular weight.
    {Phases::FreeWater, "Y(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn72", p.vOut * d, 1},
                 {kStage, "EQL_Eqn120", -d, 1},
                 {kStage, "EQL_Eqn162", -p.mv * d, 1},
                 {kFreeWaterFlash, "EQL_Eqn2", d, 1},
                 {kFreeWaterFlash, "EQL_Eqn4", d},
                 {kFreeWaterFlash, "EQL_Eqn8", -law::VapourEnthalpy(1, p.t) * d},
                 {kFreeWaterFlash, "EQL_Eqn14", -law::MolWeight(1) * d}};
     }},
    // The free water's B: the stage's liquid mixes it in at 1 - BETA; the flash's pure water, its
    // enthalpy, density and molecular weight.
    {Phases::FreeWater, "X2(B)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kStage, "EQL_Eqn51", -(1.0 - p.beta) * d, 1},
                 {kFreeWaterFlash, "EQL_Eqn1", d, 1},
                 {kFreeWaterFlash, "EQL_Eqn7", -law::LiquidEnthalpy(1, p.t) * d},
                 {kFreeWaterFlash, "EQL_Eqn10", p.rhol2 * d / law::LiquidDensity(1)},
                 {kFreeWaterFlash, "EQL_Eqn13", -law::MolWeight(1) * d}};
     }},
};

TEST(StagezukEndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    for (const Stepped& c : kSteps) {
        SCOPED_TRACE(c.path);
        auto b = BuildStage(c.phases);
        const Point p = ConsistentPoint(*b, c.phases);
        kt::SetPoint(*b, p.values);
        b->Set(c.path, kt::Num(Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), kTolerance);
    }
}

}  // namespace stagezuk_end_to_end_test
