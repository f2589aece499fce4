// The petroleum condenser stage end to end: the vapour from the stage below, a liquid and a vapour
// product, a feed flashed on the stage (F1), a vapour feed (F2) and a liquid feed (F3), two
// components, the constant duty, the Murphree efficiency's entering vapour, put at a steady state
// computed by hand from the stand-in property laws: at equilibrium, and with the vapour thermal
// efficiency 0.8. Every equation in force of every object the host built for it, the procedure
// equations, the stage's flashes and the feed's flash included, is then zero to rounding; a value
// moved one step away gives, in the equations that hold it, the residuals the step accounts for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/steady_state.h"

namespace condenserzuk_end_to_end_test {

namespace law = proplaw;
using kt::Expected;
using kt::LiquidDensity;
using kt::LiquidEnthalpy;
using kt::MolWeight;
using kt::Read;
using kt::Values;
using kt::VapourEnthalpy;
using kt::Vec;

const std::vector<std::string> kComponents = {"A", "B"};

enum class Form { Equilibrium, Subcooled, VapourEfficiency };

std::unique_ptr<kt::Built> BuildCondenser(Form form) {
    auto b = std::make_unique<kt::Built>("CONDENSERZUK", kComponents);
    b->Connect("IN_VAP", {"V1"}).Connect("OUT_LIQ", {"L1"}).Connect("OUT_VAP", {"V2"}).Connect("FON", {"F1", "F2", "F3"});
    std::vector<std::pair<std::string, std::string>> options = {{"ONS", "{F1}"}, {"ONSVAP", "{F2}"}, {"EFFTYPE", "Murphree"}};
    if (form == Form::VapourEfficiency) options.emplace_back("THERMALEFFTYPE", "Vapor");
    if (form == Form::Subcooled) options.emplace_back("SUBCOOLED", "Yes");
    b->Run(options);
    return b;
}

// A two-component phase pair at its bubble point at t and p: x_A = (1 - K_B) / (K_A - K_B), y = K x.
struct Equilibrium {
    Vec x{}, y{};
    double hl = 0.0, hv = 0.0, rhol = 0.0, rhov = 0.0, mwl = 0.0, mwv = 0.0;
};
Equilibrium BubblePoint(double t, double p) {
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    Equilibrium e;
    e.x = {xa, 1.0 - xa};
    e.y = {k[0] * xa, k[1] * (1.0 - xa)};
    e.hl = LiquidEnthalpy(e.x, t);
    e.hv = VapourEnthalpy(e.y, t);
    e.rhol = LiquidDensity(e.x);
    e.rhov = law::VapourDensity(t, p);
    e.mwl = MolWeight(e.x);
    e.mwv = MolWeight(e.y);
    return e;
}

Vec Blend(double a, const Vec& u, double b, const Vec& v) { return {a * u[0] + b * v[0], a * u[1] + b * v[1]}; }

// The consistent point. The stage at 30 C and 1 bar, 0.1 bar below the vapour inlet at 45 C. The
// feed F1 of 2 enters at 35 C half vapour and is flashed at the stage's pressure with its own
// enthalpy; F2, 1.5 of vapour at 50 C, joins the vapour; F3, 1 of liquid at 25 C, the liquid. At
// equilibrium the whole inflow splits 0.3 vapour to 0.7 liquid. With the efficiency E = 0.8 the
// share E of the vapour entering and all the liquid reach equilibrium, 0.3 of it vapour, and the
// rest of the vapour joins the vapour product; that product's temperature follows from its
// enthalpy. Subcooled, the liquid product leaves 5 C below the stage. The composition of the vapour
// from below closes the component balances; the duty closes the energy balance and the routine
// passes it through unchanged, far from the limits.
struct Point {
    Values values;
    double liquidOut = 0.0, vapourOut = 0.0, hl = 0.0;
};

Point ConsistentPoint(kt::Built& b, Form form) {
    const double eps = Read(b, "EPS");
    const double t = 30.0, p = 1.0, pDiff = 0.1, tIn = 45.0, e = 0.8, vf = 0.3;
    const Equilibrium stage = BubblePoint(t, p);

    // The feeds.
    const double f1 = 2.0, t1 = 35.0, vf1 = 0.5, f2 = 1.5, t2 = 50.0, f3 = 1.0, t3 = 25.0;
    const Equilibrium feed = BubblePoint(t1, p);
    const Vec z1 = Blend(1.0 - vf1, feed.x, vf1, feed.y);
    const double h1 = (1.0 - vf1) * feed.hl + vf1 * feed.hv;
    const Vec z2 = {0.5, 0.5}, z3 = {0.2, 0.8};
    const double h2 = VapourEnthalpy(z2, t2), h3 = LiquidEnthalpy(z3, t3);
    const double fl1 = (1.0 - vf1) * f1, fv1 = vf1 * f1;

    const double fIn = 10.0;
    Values v;
    auto add = [&](const std::string& path, double value) { v.emplace_back(path, value); };
    auto both = [&](const std::string& path, const Vec& value) {
        for (int c = 0; c < 2; ++c) add(path + "(" + kComponents[c] + ")", value[c]);
    };
    Vec zIn{}, y{};
    double hv = 0.0, tv = t, rhov = stage.rhov, mwv = stage.mwv, stageVf = vf, q = 0.0, liquidOut = 0.0, vapourOut = 0.0;
    // The liquid product, subcooled or at the stage's temperature.
    const double tOut = form == Form::Subcooled ? t - 5.0 : t, hlOut = LiquidEnthalpy(stage.x, tOut);
    if (form != Form::VapourEfficiency) {
        const double total = fIn + f1 + f2 + f3;
        const Vec z = Blend(1.0 - vf, stage.x, vf, stage.y);
        for (int c = 0; c < 2; ++c) zIn[c] = (z[c] * total - f1 * z1[c] - f2 * z2[c] - f3 * z3[c]) / fIn;
        y = stage.y;
        hv = stage.hv;
        liquidOut = (1.0 - vf) * total;
        vapourOut = vf * total;
        const double hIn = VapourEnthalpy(zIn, tIn);
        q = (liquidOut + eps) * hlOut + (vapourOut + eps) * hv - ((fIn + eps) * hIn + (f1 * h1 + f2 * h2 + f3 * h3));
        both("Z", z);
        both("PFLASH2(1).Z", z);
        add("PFLASH2(1).MWL", stage.mwl);
        add("PFLASH2(1).RHOL", stage.rhol);
        add("PFLASH2(1).RHOML", stage.rhol * stage.mwl);
        if (form == Form::Subcooled) {
            add("DELTA_T_SUB", t - tOut);
            add("TL_SUB", tOut);
            add("HL_SUB", hlOut);
            add("RHOL_SUB", stage.rhol);
            add("MWL_SUB", stage.mwl);
            const std::string sub = "PLIQSUB(1).";
            add(sub + "T", tOut);
            add(sub + "P", p);
            both(sub + "Z", stage.x);
            add(sub + "HL", hlOut);
            add(sub + "RHOL", stage.rhol);
            add(sub + "MWL", stage.mwl);
            add(sub + "RHOML", stage.rhol * stage.mwl);
        }
    } else {
        // Vapour and liquid entering; the equilibrium part E FV_IN + FL_IN at Z_EQ.
        const double fvIn = fIn + fv1 + f2, flIn = f3 + fl1, fEq = e * fvIn + flIn;
        const Vec zEq = Blend(1.0 - vf, stage.x, vf, stage.y);
        Vec vapourIn{};
        for (int c = 0; c < 2; ++c) {
            const double liquid = f3 * z3[c] + fl1 * feed.x[c];
            vapourIn[c] = (fEq * zEq[c] - liquid) / e;
            zIn[c] = (vapourIn[c] - fv1 * feed.y[c] - f2 * z2[c]) / fIn;
        }
        const double hIn = VapourEnthalpy(zIn, tIn);
        const double vapourH = fIn * hIn + fv1 * feed.hv + f2 * h2;
        const double fvEq = vf * fEq;
        liquidOut = (1.0 - vf) * fEq;
        vapourOut = fvEq + (1.0 - e) * fvIn;
        for (int c = 0; c < 2; ++c) y[c] = (fvEq * stage.y[c] + (1.0 - e) * vapourIn[c]) / vapourOut;
        hv = (fvEq * stage.hv + (1.0 - e) * vapourH) / vapourOut;
        // HV = sum y_k cp_k (TV_OUT - 25).
        tv = 25.0 + hv / kt::Mix(y, law::HeatCapacity);
        rhov = law::VapourDensity(tv, p);
        mwv = MolWeight(y);
        q = (liquidOut + eps) * stage.hl + (fvEq + eps) * stage.hv -
            (e * ((fIn + eps) * hIn + fv1 * feed.hv + f2 * h2) + f3 * h3 + (fl1 * feed.hl));
        stageVf = vf / (e + vf * (1.0 - e));
        add("FV_IN", fvIn);
        add("FL_IN", flIn);
        add("FV_OUT_EQ", fvEq);
        add("EFF_THERMAL_VAP", e);
        add("TV_OUT", tv);
        // The equilibrium state, the stage's and its flash's.
        for (const std::string o : {"", "PFLASH2EQ(1)."}) {
            const bool own = o.empty();
            add(o + (own ? "T_EQ" : "T"), t);
            add(o + "P", p);
            both(o + (own ? "Z_EQ" : "Z"), zEq);
            both(o + (own ? "X_EQ" : "X"), stage.x);
            both(o + (own ? "Y_EQ" : "Y"), stage.y);
            add(o + (own ? "HL_EQ" : "HL"), stage.hl);
            add(o + (own ? "HV_EQ" : "HV"), stage.hv);
            add(o + (own ? "LF_EQ" : "LF"), 1.0 - vf);
            add(o + (own ? "VF_EQ" : "VF"), vf);
            add(o + (own ? "MWL_EQ" : "MWL"), stage.mwl);
            add(o + (own ? "MWV_EQ" : "MWV"), stage.mwv);
            add(o + (own ? "RHOL_EQ" : "RHOL"), stage.rhol);
            add(o + (own ? "RHOV_EQ" : "RHOV"), stage.rhov);
        }
        add("PFLASH2EQ(1).H", (1.0 - vf) * stage.hl + vf * stage.hv);
        add("PFLASH2EQ(1).RHOML", stage.rhol * stage.mwl);
        // The vapour product at its own temperature.
        add("PVAPOUT(1).T", tv);
        add("PVAPOUT(1).P", p);
        both("PVAPOUT(1).Z", y);
        add("PVAPOUT(1).HV", hv);
        add("PVAPOUT(1).RHOV", rhov);
        add("PVAPOUT(1).MWV", mwv);
    }
    // The Murphree efficiency's entering vapour, handed to the flash in force.
    Vec yHyt{};
    const double fvIn = fIn + fv1 + f2;
    for (int c = 0; c < 2; ++c) yHyt[c] = ((fIn + eps) * zIn[c] + fv1 * feed.y[c] + f2 * z2[c]) / (fvIn + eps);
    add("FV_HYT", fvIn);
    both("Y_HYT", yHyt);
    both(form == Form::VapourEfficiency ? "PFLASH2EQ(1).YIN" : "PFLASH2(1).YIN", yHyt);
    // The stage's state and products.
    add("T", t);
    add("P", p);
    both("X", stage.x);
    both("Y", y);
    add("HL", stage.hl);
    add("HV", hv);
    add("RHOL", stage.rhol);
    add("RHOV", rhov);
    add("MWL", stage.mwl);
    add("MWV", mwv);
    add("LF", 1.0 - stageVf);
    add("VF", stageVf);
    add("MW", stageVf * mwv + (1.0 - stageVf) * stage.mwl);
    add("FML_OUT", liquidOut * stage.mwl);
    add("FMV_OUT", vapourOut * mwv);
    add("Q", q);
    add("QR", q);
    // The ports.
    add("OUT_LIQ.F", liquidOut);
    both("OUT_LIQ.Z", stage.x);
    add("OUT_LIQ.H", hlOut);
    add("OUT_LIQ.T", tOut);
    add("OUT_LIQ.P", p);
    add("OUT_LIQ.V", 1.0 / stage.rhol);
    add("OUT_LIQ.FRAC", 1.0);
    add("OUT_VAP.F", vapourOut);
    both("OUT_VAP.Z", y);
    add("OUT_VAP.H", hv);
    add("OUT_VAP.T", tv);
    add("OUT_VAP.P", p);
    add("OUT_VAP.V", 1.0 / rhov);
    add("OUT_VAP.FRAC", 1.0);
    add("IN_VAP.F", fIn);
    both("IN_VAP.Z", zIn);
    add("IN_VAP.H", VapourEnthalpy(zIn, tIn));
    add("IN_VAP.T", tIn);
    add("IN_VAP.P", p + pDiff);
    // The orifice: the coefficient of a 0.1 bar drop at this inflow.
    const double rhovIn = law::VapourDensity(tIn, p + pDiff);
    add("P_DIFF", pDiff);
    add("P_DIFFV", pDiff);
    add("P_DIFFVP", pDiff);
    add("RHOVIN", rhovIn);
    add("C0", pDiff * rhovIn / (fIn * (fIn + eps)));
    // The feeds, and F1's flash at the stage's pressure.
    add("FON(F1).F", f1);
    both("FON(F1).Z", z1);
    add("FON(F1).H", h1);
    add("FON(F2).F", f2);
    both("FON(F2).Z", z2);
    add("FON(F2).H", h2);
    add("FON(F3).F", f3);
    both("FON(F3).Z", z3);
    add("FON(F3).H", h3);
    add("FL_ON(F1)", fl1);
    add("FV_ON(F1)", fv1);
    add("LFON(F1)", 1.0 - vf1);
    add("VFON(F1)", vf1);
    add("H_ONC(F1)", h1);
    add("T_ONC(F1)", t1);
    add("P_ONC(F1)", p);
    for (int c = 0; c < 2; ++c) {
        add("X_ON(" + kComponents[c] + ",F1)", feed.x[c]);
        add("Y_ON(" + kComponents[c] + ",F1)", feed.y[c]);
    }
    add("HL_ON(F1)", feed.hl);
    add("HV_ON(F1)", feed.hv);
    const std::string flash = "PFLASH2ON(1,F1).";
    add(flash + "T", t1);
    add(flash + "P", p);
    both(flash + "Z", z1);
    both(flash + "X", feed.x);
    both(flash + "Y", feed.y);
    add(flash + "LF", 1.0 - vf1);
    add(flash + "VF", vf1);
    add(flash + "HL", feed.hl);
    add(flash + "HV", feed.hv);
    add(flash + "H", h1);
    add(flash + "RHOL", feed.rhol);
    add(flash + "RHOV", feed.rhov);
    add(flash + "MWL", feed.mwl);
    add(flash + "MWV", feed.mwv);
    add(flash + "RHOML", feed.rhol * feed.mwl);

    Point pt;
    pt.values = v;
    pt.liquidOut = liquidOut;
    pt.vapourOut = vapourOut;
    pt.hl = stage.hl;
    return pt;
}

constexpr double kTolerance = 1e-9;

const std::string kStage = "B1";

TEST(CondenserzukEndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    const struct {
        Form form;
        const char* label;
        std::map<std::string, int> checked;
    } cases[] = {
        // The stage: its flash links, the product ports, the balances, the entering vapour, the
        // pressure drop, the feed's split and flash links, the mass flows, the duty and the
        // mixture's weight. Its flash of the mixed inflow: y = K x and the split of the inflow per
        // component and nine more; the feed's flash, a whole two-phase flash: two statements per
        // component and eleven more.
        {Form::Equilibrium, "equilibrium", {{kStage, 53}, {"B1.PFLASH2(1)", 13}, {"B1.PFLASH2ON(1,F1)", 15}}},
        // Subcooled: the subcooled liquid's links and temperature, its duty and molar weight in
        // place of the stage liquid's; its property model four statements.
        {Form::Subcooled, "subcooled", {{kStage, 61}, {"B1.PFLASH2(1)", 13}, {"B1.PLIQSUB(1)", 4}, {"B1.PFLASH2ON(1,F1)", 15}}},
        // With the efficiency the equilibrium flash's links, the vapour product's properties, the
        // efficiency's balances, the entering vapour and the fractions; the equilibrium flash is a
        // whole two-phase flash, the vapour product's property model three statements.
        {Form::VapourEfficiency,
         "vapour thermal efficiency",
         {{kStage, 86}, {"B1.PFLASH2EQ(1)", 15}, {"B1.PVAPOUT(1)", 3}, {"B1.PFLASH2ON(1,F1)", 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = BuildCondenser(c.form);
        kt::SetPoint(*b, ConsistentPoint(*b, c.form).values);
        EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), c.checked);
    }
}

// The liquid's enthalpy moved one step: the liquid port's enthalpy shows it and, at equilibrium,
// the flash whose liquid enthalpy it is; with the efficiency, the energy balance of the
// equilibrium part and the tie to the equilibrium liquid.
TEST(CondenserzukEndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    const double d = 1e-4;
    for (Form form : {Form::Equilibrium, Form::VapourEfficiency}) {
        auto b = BuildCondenser(form);
        const Point p = ConsistentPoint(*b, form);
        kt::SetPoint(*b, p.values);
        b->Set("HL", kt::Num(p.hl + d));
        const double eps = Read(*b, "EPS");
        const std::vector<Expected> expected =
            form == Form::Equilibrium
                ? std::vector<Expected>{{kStage, "EQL_Eqn75", -d}, {"B1.PFLASH2(1)", "EQL_Eqn4", d}}
                : std::vector<Expected>{
                      {kStage, "EQL_Eqn75", -d}, {kStage, "EQL_Eqn98", (p.liquidOut + eps) * d}, {kStage, "EQL_Eqn104", d}};
        kt::ExpectStep(*b, expected, kTolerance);
    }
}

}  // namespace condenserzuk_end_to_end_test
