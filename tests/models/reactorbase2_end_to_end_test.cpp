// The tank reactor with solids end to end: an instantaneous reactor, vapour and liquid, no solids,
// one feed, the product connected, the constant duty, two components, put at a steady state
// computed by hand from the stand-in property laws. The reactor built on this base would turn the
// mixed feed into "FOUT" and "ZOUT"; without a reaction they are the feed's flow and composition.
// Every equation in force of every object the host built for it, the mixer's, the procedure
// equations and the outlet flash's included, is then zero to rounding; a value moved one step away
// gives, in the equations that hold it, the residuals the step accounts for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/steady_state.h"
#include "support/structure.h"

namespace {

namespace law = proplaw;
using kt::Expected;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::MolWeight;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

const std::vector<std::string> kComponents = {"A", "B"};
const std::string kReactor = "B1";
const std::string kFlash = "B1.PFLASH2(1)";

std::unique_ptr<kt::Built> BuildReactor(const char* type = "Instantaneous") {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", kComponents);
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"P1"});
    b->Run({{"RTYPE", type}, {"VALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "Constant duty"}});
    return b;
}

// The consistent point. The reactor at 40 C and 2 bar, its pressure fixed, 0.3 bar below the feed;
// the outlet at its bubble point, x_A = (1 - K_B) / (K_A - K_B), y = K x, 0.35 of it vapour. The
// feed of 10, a liquid at 20 C of the outlet's overall composition, is available in full; the duty
// heats it to the outlet's enthalpy and the routine passes the specified duty through unchanged,
// far from the temperature limits.
struct Point {
    Values values;
    double f = 0.0, rho = 0.0, t = 0.0;
    Vec x{}, y{};
};

Point ConsistentPoint() {
    const double t = 40.0, p = 2.0, pDrop = 0.3, vf = 0.35, f = 10.0, tFeed = 20.0;
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x = {xa, 1.0 - xa}, y = {k[0] * xa, k[1] * (1.0 - xa)};
    const Vec z = {(1.0 - vf) * x[0] + vf * y[0], (1.0 - vf) * x[1] + vf * y[1]};
    const double hl = LiquidEnthalpy(x, t), hv = VapourEnthalpy(y, t), h = (1.0 - vf) * hl + vf * hv;
    const double rhol = LiquidDensity(x), rhov = law::VapourDensity(t, p);
    const double rho = 1.0 / (vf / rhov + (1.0 - vf) / rhol);
    const double hFeed = LiquidEnthalpy(z, tFeed), q = f * (h - hFeed);

    Values v;
    auto add = [&](const std::string& path, double value) { v.emplace_back(path, value); };
    auto each = [&](const std::string& path, const Vec& value) {
        for (int c = 0; c < 2; ++c) add(path + "(" + kComponents[c] + ")", value[c]);
    };
    // The feed and the mixed inlet.
    add("IN_F(S1).F", f);
    each("IN_F(S1).Z", z);
    add("IN_F(S1).H", hFeed);
    add("IN_F(S1).T", tFeed);
    add("IN_F(S1).P", p + pDrop);
    add("IN_F(S1).V", 1.0 / LiquidDensity(z));
    add("IN_F(S1).FRAC", 1.0);
    add("FIN", f);
    each("ZIN", z);
    add("HIN", hFeed);
    add("PIN", p + pDrop);
    // What leaves the reaction: the feed unchanged.
    add("FOUT", f);
    each("ZOUT", z);
    // The outlet and its phases.
    add("F_OUT", f);
    each("Z_OUT", z);
    add("AV_OUT", 1.0);
    add("T", t);
    add("P", p);
    each("X", x);
    each("Y", y);
    add("VF", vf);
    add("LF", 1.0 - vf);
    add("HL", hl);
    add("HV", hv);
    add("H_OUT", h);
    add("RHOL", rhol);
    add("RHOV", rhov);
    add("RHO", rho);
    add("MWL", MolWeight(x));
    // The duty and the pressure drop.
    add("QR", q);
    add("Q", q);
    add("OUT_HS.Q", -q);
    add("P_DROP", pDrop);
    add("P_DROPR", pDrop);
    // The outlet flash.
    const std::string o = "PFLASH2(1).";
    add(o + "T", t);
    add(o + "P", p);
    each(o + "Z", z);
    each(o + "X", x);
    each(o + "Y", y);
    add(o + "VF", vf);
    add(o + "LF", 1.0 - vf);
    add(o + "HL", hl);
    add(o + "HV", hv);
    add(o + "H", h);
    add(o + "RHOL", rhol);
    add(o + "RHOV", rhov);
    add(o + "MWL", MolWeight(x));
    add(o + "MWV", MolWeight(y));
    add(o + "RHOML", rhol * MolWeight(x));
    // The product.
    add("OUT_P.F", f);
    each("OUT_P.Z", z);
    add("OUT_P.H", h);
    add("OUT_P.T", t);
    add("OUT_P.P", p);
    add("OUT_P.V", 1.0 / rho);
    add("OUT_P.FRAC", 1.0);
    add("OUT_P.UNITY", 1.0);

    Point pt;
    pt.values = v;
    pt.f = f;
    pt.rho = rho;
    pt.t = t;
    pt.x = x;
    pt.y = y;
    return pt;
}

constexpr double kTolerance = 1e-9;

TEST(ReactorBase2EndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    auto b = BuildReactor();
    kt::SetPoint(*b, ConsistentPoint().values);
    // The reactor: the mixer's flow, composition, enthalpy and pressure; the outlet flash's links,
    // the outlet flows, the energy balance, the duty and the heat port, the pressure and its drop,
    // the product. The flash: y = K x and the overall composition per component and ten more.
    const std::map<std::string, int> checked = {{kReactor, 40}, {kFlash, 14}};
    EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), checked);
}

// The reactor with its outlet flash is square in its unknowns, given its feed and what the reactor
// built on it makes of the feed.
TEST(ReactorBase2EndToEnd, TheReactorWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    auto b = BuildReactor();
    const kt::Structure s = kt::Analyse(*b, {"IN_F", "FOUT", "ZOUT"});
    EXPECT_EQ(s.matched, s.equations);
    EXPECT_EQ(s.unknowns, s.equations);
}

// One value moved a step away from the point: the equations that hold it show the step, every
// other equation stays zero.
struct Stepped {
    std::string path;
    double step;
    std::vector<Expected> (*expected)(const Point& p, double step);
};

const Stepped kSteps[] = {
    // The outlet's enthalpy: its tie to the flash's, the energy balance and the product's enthalpy.
    {"H_OUT", 1e-4,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn130", -d}, {kReactor, "EQL_Eqn286", -p.f * d}, {kReactor, "EQL_Eqn350", -d}};
     }},
    // The outlet's density: the product's molar volume and the density's mixing rule.
    {"RHO", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn336", -d / p.rho}, {kReactor, "EQL_Eqn348", -d / p.rho}};
     }},
    // The flash's temperature: its tie to the reactor's; in the flash the equilibrium of each
    // component, the phase enthalpies and the vapour's density, at the laws' values one step on.
    {"PFLASH2(1).T", 0.5,
     [](const Point& p, double d) -> std::vector<Expected> {
         const double t = p.t + d, pr = 2.0;
         std::vector<Expected> e = {{kReactor, "EQL_Eqn121", d}};
         for (int c = 0; c < 2; ++c) e.push_back({kFlash, "EQL_Eqn1", p.y[c] - law::KValue(c, t, pr) * p.x[c], c});
         e.push_back({kFlash, "EQL_Eqn5", LiquidEnthalpy(p.x, p.t) - LiquidEnthalpy(p.x, t)});
         e.push_back({kFlash, "EQL_Eqn6", VapourEnthalpy(p.y, p.t) - VapourEnthalpy(p.y, t)});
         e.push_back({kFlash, "EQL_Eqn9", law::VapourDensity(p.t, pr) - law::VapourDensity(t, pr)});
         return e;
     }},
};

TEST(ReactorBase2EndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    for (const Stepped& c : kSteps) {
        SCOPED_TRACE(c.path);
        auto b = BuildReactor();
        const Point p = ConsistentPoint();
        kt::SetPoint(*b, p.values);
        b->Set(c.path, kt::Num(kt::Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), kTolerance);
    }
}

}  // namespace
