// The tank reactor with solids end to end: an instantaneous reactor or a plug flow at time zero,
// vapour and liquid, no solids or NC solids alone, one feed, the product connected, the constant duty, two
// components, put at a steady state computed by hand from the stand-in property laws. The reactor built on this base would turn the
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

#include "models/reactor/reactorbase2.h"
#include "support/steady_state.h"
#include "support/structure.h"

namespace reactorbase2_end_to_end_test {

namespace law = proplaw;
using kt::Expected;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::Mix;
using kt::MolWeight;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

const std::vector<std::string> kComponents = {"A", "B"};
const std::string kReactor = "B1";
const std::string kFlash = "B1.PFLASH2(1)";

// The idealisations put end to end: without a holdup, the outlet at once, or a plug flow.
enum class Type { Instantaneous, PlugFlow };
// Whether the feed carries NC solids: of the stream class with NC solids only, whose CI list the
// reactor leaves as it stands.
enum class Solids { None, NcOnly };

const std::vector<std::string> kNcComponents = {"C1", "C2"};

std::unique_ptr<kt::Built> BuildReactor(Type type, Solids solids = Solids::None) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", kComponents);
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"P1"});
    std::vector<std::pair<std::string, std::string>> values = {
        {"RTYPE", type == Type::PlugFlow ? "PFR" : "Instantaneous"}, {"VALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "Constant duty"}};
    if (solids == Solids::NcOnly) {
        b->fs.SetComponents(kNcComponents, "NC1");
        values.insert(values.end(), {{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXNC"}, {"NC_IN_FEED(S1)", "Yes"}});
    }
    b->Run(values);
    return b;
}

// The mass enthalpy of NC solids of mass fractions w at t by the stand-in law (MJ/kg): 1000 times
// the solid enthalpy per kg of each component.
double NcEnthalpy(const Vec& w, double t) {
    return Mix(w, [t](int k) { return 1000.0 * law::SolidEnthalpy(k, t) / law::MolWeight(k); });
}

// The consistent point. The reactor at 40 C and 2 bar, 0.3 bar below the feed (the instantaneous
// reactor's pressure is specified, the plug flow's drop);
// the outlet at its bubble point, x_A = (1 - K_B) / (K_A - K_B), y = K x, 0.35 of it vapour. The
// feed of 10, a liquid at 20 C of the outlet's overall composition, is available in full; the duty
// heats it to the outlet's enthalpy and the routine passes the specified duty through unchanged,
// far from the temperature limits.
struct Point {
    Values values;
    double f = 0.0, rho = 0.0, t = 0.0, rhoIn = 0.0;
    Vec x{}, y{};
    double fmNc = 0.0, hmNc = 0.0, hmNcFeed = 0.0;  // the NC solids' mass flow, the product's and the feed's mass enthalpy
};

// With NC solids, 2 kg/hr of them in the feed, 30 % C1, leave unchanged at the outlet's temperature;
// the duty heats them too. Every NC component of the stand-in law has 1.08 kg/L.
Point ConsistentPoint(kt::Built& b, Type type, Solids solids) {
    const double t = 40.0, p = 2.0, pDrop = 0.3, vf = 0.35, f = 10.0, tFeed = 20.0;
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x = {xa, 1.0 - xa}, y = {k[0] * xa, k[1] * (1.0 - xa)};
    const Vec z = {(1.0 - vf) * x[0] + vf * y[0], (1.0 - vf) * x[1] + vf * y[1]};
    const double hl = LiquidEnthalpy(x, t), hv = VapourEnthalpy(y, t), h = (1.0 - vf) * hl + vf * hv;
    const double rhol = LiquidDensity(x), rhov = law::VapourDensity(t, p);
    const double rho = 1.0 / (vf / rhov + (1.0 - vf) / rhol);
    const double hFeed = LiquidEnthalpy(z, tFeed);
    const double fmNc = solids == Solids::NcOnly ? 2.0 : 0.0;
    const Vec w = {0.3, 0.7};
    const double hmNcFeed = NcEnthalpy(w, tFeed), hmNc = NcEnthalpy(w, t);
    const double q = f * (h - hFeed) + 0.001 * fmNc * (hmNc - hmNcFeed);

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
    if (type == Type::PlugFlow) {
        // The tube, of 0.5 m across and 4 m long, full of the feed at time zero: the volume passed
        // through it so far is none, and the feed of one residence time ago is the feed now.
        const double diam = 0.5, length = 4.0, rhoIn = LiquidDensity(z);
        const double volume = kt::Read(b, "PI") * diam * diam * length / 4.0, fvol = f / rhoIn;
        add("DIAM", diam);
        add("L", length);
        add("V", volume);
        add("SOLMODE", 0.0);
        add("VCUM", 0.0);
        add("VCUM_OLD", 0.0);
        add("FVOL", fvol);
        add("FVOL0", fvol);
        add("TAU", volume / fvol);
        add("RHOIN", rhoIn);
        each("ZDELAY", z);
        add("HDELAY", hFeed);
    }
    if (solids == Solids::NcOnly) {
        auto eachNc = [&](const std::string& path, const Vec& value) {
            for (int c = 0; c < 2; ++c) add(path + kNcComponents[c] + ")", value[c]);
        };
        // The feed's, mixed and after the reaction.
        add("IN_F(S1).FM_NC(1)", fmNc);
        eachNc("IN_F(S1).ZM_NC(1,", w);
        add("IN_F(S1).HM_NC(1)", hmNcFeed);
        add("FM_NCIN(1)", fmNc);
        eachNc("ZM_NCIN(", w);
        add("HM_NCIN", hmNcFeed);
        add("FM_NCOUT", fmNc);
        eachNc("ZM_NCOUT(", w);
        // The product's and its properties.
        add("OUT_P.FM_NC(1)", fmNc);
        eachNc("OUT_P.ZM_NC(1,", w);
        add("OUT_P.HM_NC(1)", hmNc);
        add("OUT_P.T_NC(1)", t);
        add("RHOM_NC", 1.08);
        add("OUT_P.VM_NC(1)", 0.001 / 1.08);
        if (type == Type::PlugFlow) {
            eachNc("ZM_NCDELAY(", w);
            add("HM_NCDELAY(1)", hmNcFeed);
        }
    }

    Point pt;
    pt.values = v;
    pt.f = f;
    pt.rho = rho;
    pt.t = t;
    pt.rhoIn = LiquidDensity(z);
    pt.x = x;
    pt.y = y;
    pt.fmNc = fmNc;
    pt.hmNc = hmNc;
    pt.hmNcFeed = hmNcFeed;
    return pt;
}

constexpr double kTolerance = 1e-9;

// The point set on the reactor; the plug flow's volume passed grows at the feed's volumetric flow,
// in model time units.
Point PutAtPoint(kt::Built& b, Type type, Solids solids = Solids::None) {
    Point p = ConsistentPoint(b, type, solids);
    kt::SetPoint(b, p.values);
    if (type == Type::PlugFlow) {
        auto& r = b.As<EQL_REACTORBASE2>();
        r.VCUM.DERIVATIVE().SetCurrentValue(kt::Read(b, "FVOL") * kt::Read(b, "TIMESCALER") / 3600.0);
    }
    return p;
}

TEST(ReactorBase2EndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    const struct {
        Type type;
        Solids solids;
        const char* label;
        std::map<std::string, int> checked;
    } cases[] = {
        // The reactor: the mixer's flow, composition, enthalpy and pressure; the outlet flash's
        // links, the outlet flows, the energy balance, the duty and the heat port, the pressure and
        // its drop, the product. The flash: y = K x and the overall composition per component and
        // eleven more.
        {Type::Instantaneous, Solids::None, "instantaneous", {{kReactor, 40}, {kFlash, 15}}},
        // The plug flow adds its volume, the solution mode, the volume passed and its value one
        // residence time ago, the flow of time zero, the residence time, the delayed feed per
        // component and its enthalpy, the volumetric flow and the feed's density; its pressure
        // drop is the specified one, ramped near the lowest pressure.
        {Type::PlugFlow, Solids::None, "plug flow", {{kReactor, 51}, {kFlash, 15}}},
        // NC solids add the product's enthalpy and density by the routines, its specific volume
        // and temperature, the mixed feed's flow, enthalpy and composition per component, the
        // product's composition per component and flow, and no CI holdup or volume; the plug flow
        // also the delayed composition per component and enthalpy.
        {Type::Instantaneous, Solids::NcOnly, "instantaneous, NC solids", {{kReactor, 53}, {kFlash, 15}}},
        {Type::PlugFlow, Solids::NcOnly, "plug flow, NC solids", {{kReactor, 67}, {kFlash, 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = BuildReactor(c.type, c.solids);
        PutAtPoint(*b, c.type, c.solids);
        EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), c.checked);
        if (c.solids == Solids::NcOnly) {
            // The product's NC list is the named one; its CI list, as the reactor's, the model's.
            auto& r = b->As<EQL_REACTORBASE2>();
            EXPECT_EQ(r.OUT_P.NCCOMPONENTLIST.Contents().Strings(), kNcComponents);
            EXPECT_EQ(r.OUT_P.CICOMPONENTLIST.Contents().Strings(), kComponents);
        }
    }
}

// The reactor with its outlet flash is square in its unknowns, given its feed, what the reactor
// built on it makes of the feed and, for the plug flow, the tube's diameter and length, which the
// user specifies.
TEST(ReactorBase2EndToEnd, TheReactorWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    for (Type type : {Type::Instantaneous, Type::PlugFlow}) {
        auto b = BuildReactor(type);
        const kt::Structure s = kt::Analyse(*b, {"IN_F", "FOUT", "ZOUT", "DIAM", "L"});
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations);
    }
}

// One value moved a step away from the point: the equations that hold it show the step, every
// other equation stays zero.
struct Stepped {
    Type type;
    std::string path;
    double step;
    std::vector<Expected> (*expected)(const Point& p, double step);
    Solids solids = Solids::None;
};

const Stepped kSteps[] = {
    // The outlet's enthalpy: its tie to the flash's, the energy balance and the product's enthalpy.
    {Type::Instantaneous, "H_OUT", 1e-4,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn130", -d}, {kReactor, "EQL_Eqn286", -p.f * d}, {kReactor, "EQL_Eqn350", -d}};
     }},
    // The outlet's density: the product's molar volume and the density's mixing rule.
    {Type::Instantaneous, "RHO", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn336", -d / p.rho}, {kReactor, "EQL_Eqn348", -d / p.rho}};
     }},
    // The flash's temperature: its tie to the reactor's; in the flash the equilibrium of each
    // component, the phase enthalpies and the vapour's density, at the laws' values one step on.
    {Type::Instantaneous, "PFLASH2(1).T", 0.5,
     [](const Point& p, double d) -> std::vector<Expected> {
         const double t = p.t + d, pr = 2.0;
         std::vector<Expected> e = {{kReactor, "EQL_Eqn121", d}};
         for (int c = 0; c < 2; ++c) e.push_back({kFlash, "EQL_Eqn1", p.y[c] - law::KValue(c, t, pr) * p.x[c], c});
         e.push_back({kFlash, "EQL_Eqn5", LiquidEnthalpy(p.x, p.t) - LiquidEnthalpy(p.x, t)});
         e.push_back({kFlash, "EQL_Eqn6", VapourEnthalpy(p.y, p.t) - VapourEnthalpy(p.y, t)});
         e.push_back({kFlash, "EQL_Eqn9", law::VapourDensity(p.t, pr) - law::VapourDensity(t, pr)});
         return e;
     }},
    // The plug flow's volumetric flow: the volume passed grows by it, the flow of time zero is it
    // (no history yet), and the feed's molar flow is it at the feed's density.
    {Type::PlugFlow, "FVOL", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn252", -d}, {kReactor, "EQL_Eqn254", -d}, {kReactor, "EQL_Eqn260", -p.rhoIn * d}};
     }},
    // The product's NC mass flow: the enthalpy it carries out (MJ to GJ) and its tie to the flow
    // after the reaction.
    {Type::Instantaneous, "OUT_P.FM_NC(1)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn286", -0.001 * d * p.hmNc}, {kReactor, "EQL_Eqn388", d}};
     },
     Solids::NcOnly},
    // The plug flow's mixed NC feed: the delayed enthalpy it brings, its sum over the feeds and its
    // enthalpy flow.
    {Type::PlugFlow, "FM_NCIN(1)", 1e-3,
     [](const Point& p, double d) -> std::vector<Expected> {
         return {{kReactor, "EQL_Eqn287", 0.001 * d * p.hmNcFeed},
                 {kReactor, "EQL_Eqn365", d},
                 {kReactor, "EQL_Eqn366", d * p.hmNcFeed}};
     },
     Solids::NcOnly},
};

TEST(ReactorBase2EndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    for (const Stepped& c : kSteps) {
        SCOPED_TRACE(c.path);
        auto b = BuildReactor(c.type, c.solids);
        const Point p = PutAtPoint(*b, c.type, c.solids);
        b->Set(c.path, kt::Num(kt::Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), kTolerance);
    }
}

}  // namespace reactorbase2_end_to_end_test
