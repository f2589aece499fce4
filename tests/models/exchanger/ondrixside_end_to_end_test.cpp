// The exchanger side with every default at a steady point computed from the stand-in laws: the
// outlet flashes at the side's temperature and pressure, the inlet enters hotter and at a higher
// pressure, the duty takes away the enthalpy difference, and the specified drop passes through its
// ramp far above the lowest pressure. Every residual in force, of the side and of its flash, is zero
// there; then one value moved a step gives the residuals computed by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/built_model.h"
#include "support/steady_state.h"

namespace ondrixside_end_to_end_test {

using kt::Values;
using kt::Vec;

constexpr double t = 100.0, p = 10.0, f = 100.0, hIn = 2.0;

// The side's values and its outlet flash's at the point, with the pressure drop `drop`.
Values Point(double drop) {
    // The overall composition halfway between the two phases of the stand-in flash at (t, p).
    const double ka = proplaw::KValue(0, t, p), kb = proplaw::KValue(1, t, p);
    const double xa = (1.0 - kb) / (ka - kb);
    const Vec x = {xa, 1.0 - xa}, y = {ka * xa, kb * (1.0 - xa)};
    const Vec z = {0.5 * (x[0] + y[0]), 0.5 * (x[1] + y[1])};
    const double vf = (z[0] - x[0]) / (y[0] - x[0]), lf = 1.0 - vf;
    const double hl = kt::LiquidEnthalpy(x, t), hv = kt::VapourEnthalpy(y, t), h = lf * hl + vf * hv;
    const double rhol = kt::LiquidDensity(x), rhov = proplaw::VapourDensity(t, p);
    const double mwl = kt::MolWeight(x), mwv = kt::MolWeight(y);
    const double rho = 1.0 / (lf / rhol + vf / rhov), mw = vf * mwv + lf * mwl;

    Values v = {{"T", t},
                {"P", p},
                {"H", h},
                {"VF", vf},
                {"LF", lf},
                {"RHOL", rhol},
                {"RHOV", rhov},
                {"MWL", mwl},
                {"MWV", mwv},
                {"RHO", rho},
                {"MW", mw},
                {"F", f},
                {"Q", f * (hIn - h)},
                {"H_IN", hIn},
                {"TIN", 150.0},
                {"P_IN", p + drop},
                {"PDROPR", drop},
                {"PDROP", drop},
                {"IN_F_F", f},
                {"IN_F_P", p + drop},
                {"IN_F_T", 150.0},
                {"IN_F_H", hIn},
                {"IN_F_AV", 0.7},
                {"OUT_P_F", f},
                {"OUT_P_P", p},
                {"OUT_P_T", t},
                {"OUT_P_H", h},
                {"OUT_P_AV", 0.7},
                {"OUT_P_V", 1.0 / rho}};
    kt::PerComponent(v, "Z", z);
    kt::PerComponent(v, "Z_IN", z);
    kt::PerComponent(v, "IN_F_Z", z);
    kt::PerComponent(v, "OUT_P_Z", z);
    const std::string flash = "PFLASH2(1).";
    v.insert(v.end(), {{flash + "T", t},
                       {flash + "P", p},
                       {flash + "LF", lf},
                       {flash + "VF", vf},
                       {flash + "H", h},
                       {flash + "HL", hl},
                       {flash + "HV", hv},
                       {flash + "RHOL", rhol},
                       {flash + "RHOV", rhov},
                       {flash + "MWL", mwl},
                       {flash + "MWV", mwv},
                       {flash + "RHOML", rhol * mwl}});
    kt::PerComponent(v, flash + "Z", z);
    kt::PerComponent(v, flash + "X", x);
    kt::PerComponent(v, flash + "Y", y);
    return v;
}

std::unique_ptr<kt::Built> Side(const kt::Settings& options) {
    auto b =
        std::make_unique<kt::Built>("ONDRIXSIDE", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(options);
    return b;
}

TEST(OndrixSideEndToEnd, EveryDefaultHoldsEveryEquationAtASteadyPoint) {
    auto b = Side({});
    kt::SetPoint(*b, Point(0.5));
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.at("B1"), 32);  // the road of every default, one branch of its conditional
    EXPECT_EQ(checked.at("B1.PFLASH2(1)"), 15);

    // A duty one unit larger cools the outlet by 1 / F per mole in the balance.
    kt::SetPoint(*b, {{"Q", kt::Read(*b, "Q") + 1.0}});
    kt::ExpectStep(*b, {{"B1", "EQL_Eqn223", 1.0 / f}}, 1e-9);
}

// A calculated drop from version 20 on, the feed not flashed: the inlet's molar weight from its
// composition, and the quadratic flow law in the inlet's molar volume, ramped far above the lowest
// pressure.
TEST(OndrixSideEndToEnd, ACalculatedDropOfVersion20HoldsEveryEquationAtASteadyPoint) {
    const double c0 = 1e-5, volume = 0.1;
    auto b = Side({{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}});
    kt::SetPoint(*b, Point(0.0));
    const double mwIn = kt::MolWeight(Vec{kt::Read(*b, "Z(A)"), kt::Read(*b, "Z(B)")});
    const double drop = c0 * mwIn * (f * (f + 1e-5)) * volume;
    kt::SetPoint(*b, Point(drop));
    kt::SetPoint(*b, {{"C0", c0}, {"MW_IN", mwIn}, {"IN_F_V", volume}, {"PDROPC", drop}});
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.at("B1"), 34);  // the default road with 237, 238 and 239 for 233
    // Twice the coefficient, twice the drop.
    kt::SetPoint(*b, {{"C0", 2 * c0}});
    kt::ExpectStep(*b, {{"B1", "EQL_Eqn239", -drop}}, 1e-9);
}

// A solid side: the outlet solid model at the side's temperature and pressure, the side's enthalpy,
// density and molar weight those of the solid, every other value as at the default point.
TEST(OndrixSideEndToEnd, ASolidSideHoldsEveryEquationAtASteadyPoint) {
    auto b = Side({{"VALIDPHASES", "Solid-Only"}});
    const Vec z = {0.4, 0.6};
    const double hs = z[0] * proplaw::SolidEnthalpy(0, t) + z[1] * proplaw::SolidEnthalpy(1, t);
    const double rhos = 1.0 / (z[0] / proplaw::SolidDensity(0) + z[1] / proplaw::SolidDensity(1));
    const double mw = 0.4 * 18.0 + 0.6 * 27.0;  // 23.4, the components' molar weights 18 and 27
    Values v;
    for (const auto& value : Point(0.5))
        if (value.first.rfind("PFLASH2(1).", 0) != 0) v.push_back(value);  // no flash on a solid side
    v.insert(v.end(), {{"H", hs}, {"RHO", rhos}, {"MW", mw}, {"Q", f * (hIn - hs)}, {"OUT_P_H", hs}, {"OUT_P_V", 1.0 / rhos}});
    for (const char* name : {"Z", "Z_IN", "IN_F_Z", "OUT_P_Z", "PSOL(1).Z"}) kt::PerComponent(v, name, z);
    const std::string solid = "PSOL(1).";
    v.insert(v.end(), {{solid + "T", t}, {solid + "P", p}, {solid + "HS", hs}, {solid + "RHOS", rhos}, {solid + "MW", mw}});
    kt::SetPoint(*b, v);
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    EXPECT_EQ(checked.at("B1.PSOL(1)"), 3);

    // A solid one part in a hundred richer in B weighs 27 - 18 = 9 parts in a hundred more.
    kt::SetPoint(*b, {{solid + "Z(A)", 0.39}, {solid + "Z(B)", 0.61}});
    const double dhs = 0.01 * (proplaw::SolidEnthalpy(1, t) - proplaw::SolidEnthalpy(0, t));
    const double dvolume = 0.01 * (1.0 / proplaw::SolidDensity(1) - 1.0 / proplaw::SolidDensity(0));
    kt::ExpectStep(*b,
                   {{"B1", "EQL_Eqn86", -0.01, 0},
                    {"B1", "EQL_Eqn86", 0.01, 1},
                    {"B1.PSOL(1)", "EQL_Eqn1", -dhs},
                    {"B1.PSOL(1)", "EQL_Eqn2", rhos * dvolume},
                    {"B1.PSOL(1)", "EQL_Eqn3", -0.09}},
                   1e-9);
}

}  // namespace ondrixside_end_to_end_test
