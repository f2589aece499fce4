// The multi-stream exchanger's stream of three zones ("N0" 1, "NZ" 3) with a vapour and a liquid and
// a specified drop, at a steady point computed from the stand-in laws: each zone flashes its outlet
// at one temperature and at its own pressure, a tenth of a bar below its inlet's, the mixture's
// composition passing unchanged down the chain; each zone's duty takes away its enthalpy
// difference. Every residual in force, of the stream, its zones and their flashes, is zero there;
// then one value moved a step gives the residuals computed by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/steady_state.h"

namespace zondrixstream_end_to_end_test {

using kt::Values;
using kt::Vec;

constexpr double t = 100.0, tIn = 150.0, pOut = 10.0, drop = 0.1, f = 100.0, hIn = 2.0;

// The flash of two components at (t, p) splits into fixed phase compositions; the mixture keeps the
// composition z of the flash at (t, pOut), halfway between its phases.
struct State {
    Vec x, y, z;
    double vf, lf, hl, hv, h, rhol, rhov, mwl, mwv, rho;
};
State Flash(double p, const Vec* given) {
    const double ka = proplaw::KValue(0, t, p), kb = proplaw::KValue(1, t, p);
    const double xa = (1.0 - kb) / (ka - kb);
    State s;
    s.x = {xa, 1.0 - xa};
    s.y = {ka * xa, kb * (1.0 - xa)};
    s.z = given != nullptr ? *given : Vec{0.5 * (s.x[0] + s.y[0]), 0.5 * (s.x[1] + s.y[1])};
    s.vf = (s.z[0] - s.x[0]) / (s.y[0] - s.x[0]);
    s.lf = 1.0 - s.vf;
    s.hl = kt::LiquidEnthalpy(s.x, t);
    s.hv = kt::VapourEnthalpy(s.y, t);
    s.h = s.lf * s.hl + s.vf * s.hv;
    s.rhol = kt::LiquidDensity(s.x);
    s.rhov = proplaw::VapourDensity(t, p);
    s.mwl = kt::MolWeight(s.x);
    s.mwv = kt::MolWeight(s.y);
    s.rho = 1.0 / (s.lf / s.rhol + s.vf / s.rhov);
    return s;
}

// Zone i (1 to 3) leaves at pOut + (3 - i) drop; its inlet is the zone above's outlet, or the feed.
Values Point(double& total) {
    const Vec z = Flash(pOut, nullptr).z;
    Values v;
    double enthalpyIn = hIn, temperatureIn = tIn;
    total = 0;
    for (int i = 1; i <= 3; ++i) {
        const double p = pOut + (3 - i) * drop;
        const State s = Flash(p, &z);
        const std::string zone = "ZONE(" + std::to_string(i) + ").";
        const double q = f * (enthalpyIn - s.h);
        total += q;
        v.insert(v.end(), {{zone + "T", t},
                           {zone + "P", p},
                           {zone + "H", s.h},
                           {zone + "VF", s.vf},
                           {zone + "LF", s.lf},
                           {zone + "RHOL", s.rhol},
                           {zone + "RHOV", s.rhov},
                           {zone + "MWL", s.mwl},
                           {zone + "MWV", s.mwv},
                           {zone + "RHO", s.rho},
                           {zone + "MW", s.vf * s.mwv + s.lf * s.mwl},
                           {zone + "F", f},
                           {zone + "Q", q},
                           {zone + "H_IN", enthalpyIn},
                           {zone + "TIN", temperatureIn},
                           {zone + "P_IN", p + drop},
                           {zone + "PDROPR", drop},
                           {zone + "PDROP", drop},
                           {zone + "IN_F_F", f},
                           {zone + "IN_F_P", p + drop},
                           {zone + "IN_F_T", temperatureIn},
                           {zone + "IN_F_H", enthalpyIn},
                           {zone + "IN_F_AV", 0.7},
                           {zone + "OUT_P_F", f},
                           {zone + "OUT_P_P", p},
                           {zone + "OUT_P_T", t},
                           {zone + "OUT_P_H", s.h},
                           {zone + "OUT_P_AV", 0.7},
                           {zone + "OUT_P_V", 1.0 / s.rho},
                           {"Q(" + std::to_string(i) + ")", q}});
        for (const char* name : {"Z", "Z_IN", "IN_F_Z", "OUT_P_Z"}) kt::PerComponent(v, zone + name, z);
        const std::string flash = zone + "PFLASH2(1).";
        v.insert(v.end(), {{flash + "T", t},
                           {flash + "P", p},
                           {flash + "LF", s.lf},
                           {flash + "VF", s.vf},
                           {flash + "H", s.h},
                           {flash + "HL", s.hl},
                           {flash + "HV", s.hv},
                           {flash + "RHOL", s.rhol},
                           {flash + "RHOV", s.rhov},
                           {flash + "MWL", s.mwl},
                           {flash + "MWV", s.mwv},
                           {flash + "RHOML", s.rhol * s.mwl}});
        kt::PerComponent(v, flash + "Z", z);
        kt::PerComponent(v, flash + "X", s.x);
        kt::PerComponent(v, flash + "Y", s.y);
        if (i == 3) {
            v.insert(v.end(), {{"OUT_P_F", f}, {"OUT_P_P", p}, {"OUT_P_T", t}, {"OUT_P_H", s.h}, {"OUT_P_AV", 0.7}, {"OUT_P_V", 1.0 / s.rho}});
            kt::PerComponent(v, "OUT_P_Z", z);
        }
        enthalpyIn = s.h;
        temperatureIn = t;
    }
    const double pIn = pOut + 3 * drop;
    v.insert(v.end(), {{"IN_F_F", f},
                       {"IN_F_P", pIn},
                       {"IN_F_T", tIn},
                       {"IN_F_H", hIn},
                       {"IN_F_AV", 0.7},
                       {"P_IN", pIn},
                       {"H_IN", hIn},
                       {"PDROPR", 3 * drop},
                       {"PDROP", 3 * drop},
                       {"DP_RATIO(1)", 1.0 / 3},
                       {"DP_RATIO(2)", 1.0 / 3},
                       {"QTOTAL", total}});
    kt::PerComponent(v, "IN_F_Z", z);
    kt::PerComponent(v, "Z_IN", z);
    return v;
}

TEST(ZOndrixStreamEndToEnd, ThreeZonesHoldEveryEquationAtASteadyPoint) {
    auto b = std::make_unique<kt::Built>("ZONDRIXSTREAM", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run({{"N0", "1"}, {"NZ", "3"}});
    double total = 0;
    kt::SetPoint(*b, Point(total));
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    // The inlet mixture (2 + 2 components), the feed to zone 1 (5 + 2) and the product from zone 3
    // (6 + 2), the chain of two links (5 + 2 each), two ratios, three duties, their total, the
    // product pressure and the ramped drop.
    EXPECT_EQ(checked.at("B1"), 4 + 7 + 8 + 2 * 7 + 2 + 3 + 1 + 1 + 1);
    EXPECT_GT(checked.at("B1.ZONE(2)"), 0);
    EXPECT_GT(checked.at("B1.ZONE(3).PFLASH2(1)"), 0);

    // One unit more duty in zone 2 leaves the total short by one.
    kt::SetPoint(*b, {{"Q(2)", kt::Read(*b, "Q(2)") + 1.0}});
    kt::ExpectStep(*b, {{"B1", "EQL_Eqn154", 1.0, 1}, {"B1", "EQL_Eqn155", -1.0}}, 1e-9);
}

}  // namespace zondrixstream_end_to_end_test
