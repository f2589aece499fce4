// The celled coolant end to end: a liquid coolant of two components flowing with the process
// stream through three cells, at the point the stand-in liquid laws give for the process
// temperatures, the inlet stream, the coefficient and the total pressure drop. Every equation in
// force of the coolant and of its four liquid submodels, the procedure equations included, is zero
// there; a value moved one step shows in the equations that hold it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/coolant/zvenna_coolant.h"
#include "support/built_model.h"

namespace zvenna_coolant_end_to_end_test {

using kt::Expected;
using kt::Values;
using kt::Vec;

constexpr int kCells = 3;
constexpr double kTolerance = 1e-9;

std::unique_ptr<kt::Built> BuildCoolant() {
    return kt::Make("ZVENNA_COOLANT", {{"NPTS", "3"}, {"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Liquid-Only"}, {"TEMPDIFFMODEL", "Point"}});
}

struct Point {
    Values values;
    double f = 0.0, cp = 0.0, conductance = 0.0;  // flow, molar heat capacity, duty per kelvin of a cell
    std::array<double, kCells + 1> t{}, h{};
};

// The coolant enters at 20 C and 3 bar, 8 kmol/hr of 40 % A, and loses 0.3 bar evenly. Each cell's
// duty is c (T_CELL(i) - T(i)) with c = UCF6 U NTUBE PI DIAM DX; the liquid's enthalpy is linear in
// its temperature, cp (T - 25) - lambda, so the balance H(i) = H(i - 1) + Q(i) / F gives
// T(i) = (cp T(i - 1) + c T_CELL(i) / F) / (cp + c / F). The pressures stay far above "P_MIN", where
// the ramp passes the specified drop through.
Point ConsistentPoint() {
    Point pt;
    const Vec z = {0.4, 0.6};
    const double f = 8.0, tIn = 20.0, pIn = 3.0, drop = 0.3;
    const double u = 0.8, ntube = 50, diam = 0.04, length = 6.0, dx = length / kCells;
    const double c = 0.0036 * u * (ntube * 3.141593 * (diam * dx));
    const double cp = kt::Mix(z, proplaw::HeatCapacity);
    const std::array<double, kCells + 1> tCell = {180.0, 150.0, 125.0, 110.0};
    const double rhol = kt::LiquidDensity(z), mw = kt::MolWeight(z);

    Values& v = pt.values;
    auto add = [&](const std::string& path, double value) { v.emplace_back(path, value); };
    auto at = [](const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; };
    add("IN_C.F", f);
    kt::PerComponent(v, "IN_C.Z", z);
    add("IN_C.T", tIn);
    add("IN_C.P", pIn);
    add("IN_C.H", kt::LiquidEnthalpy(z, tIn));
    add("IN_C.V", 1.0 / rhol);
    add("U", u);
    add("NTUBE", ntube);
    add("DIAM", diam);
    add("L", length);
    add("DX", dx);
    add("PT_DROP", drop);
    pt.t[0] = tIn;
    for (int i = 1; i <= kCells; ++i) pt.t[i] = (cp * pt.t[i - 1] + c * tCell[i] / f) / (cp + c / f);
    for (int i = 0; i <= kCells; ++i) {
        const double p = pIn - drop * i / kCells;
        pt.h[i] = kt::LiquidEnthalpy(z, pt.t[i]);
        add(at("T", i), pt.t[i]);
        add(at("T_CELL", i), tCell[i]);
        add(at("T_PROF", i), pt.t[i]);
        add(at("P", i), p);
        add(at("H", i), pt.h[i]);
        const std::string props = at("PLIQ", i) + ".";
        add(props + "T", pt.t[i]);
        add(props + "P", p);
        kt::PerComponent(v, props + "Z", z);
        add(props + "HL", pt.h[i]);
        add(props + "RHOL", rhol);
        add(props + "MWL", mw);
        add(props + "RHOML", rhol * mw);
        if (i == 0) continue;
        const double q = c * (tCell[i] - pt.t[i]);
        add(at("LMTD", i), tCell[i] - pt.t[i]);
        add(at("Q", i), q);
        add(at("H_DIFF", i), q / f);
        add(at("P_DROP", i), drop / kCells);
        add(at("P_DROPR", i), drop / kCells);
    }
    add("RHO", rhol);
    add("OUT_C.F", f);
    kt::PerComponent(v, "OUT_C.Z", z);
    add("OUT_C.T", pt.t[kCells]);
    add("OUT_C.P", pIn - drop);
    add("OUT_C.H", pt.h[kCells]);
    add("OUT_C.V", 1.0 / rhol);
    pt.f = f;
    pt.cp = cp;
    pt.conductance = c;
    return pt;
}

Point PutAtPoint(kt::Built& b) {
    Point p = ConsistentPoint();
    kt::SetPoint(b, p.values);
    return p;
}

TEST(ZvennaCoolantEndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    auto b = BuildCoolant();
    const Point p = PutAtPoint(*b);
    // The coolant: the cell length; the profile (4); the inlet's temperature, pressure and flow;
    // the composition (2); three balances and their divisions; three differences and duties; four
    // points' links of 5 and the density; the pressures, drops and ramps of three cells; the outlet (4).
    // Each liquid submodel: its enthalpy, density, molecular weight and mass density.
    const std::map<std::string, int> expected = {
        {"B1", 56}, {"B1.PLIQ(0)", 4}, {"B1.PLIQ(1)", 4}, {"B1.PLIQ(2)", 4}, {"B1.PLIQ(3)", 4}};
    EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), expected);
    // The first cell warms the coolant.
    EXPECT_GT(p.t[1], p.t[0]);
}

TEST(ZvennaCoolantEndToEnd, AValueMovedOneStepShowsInTheEquationsThatHoldIt) {
    const struct {
        std::string path;
        double step;
        std::vector<Expected> (*expected)(const Point& p, double step);
    } cases[] = {
        // The second point's temperature: its place in the profile, the difference of cell 2 and the
        // submodel's temperature link.
        {"T(2)", 0.5,
         [](const Point&, double d) -> std::vector<Expected> {
             return {{"B1", "EQL_Eqn5", -d, 1}, {"B1", "EQL_Eqn17", d, 1}, {"B1", "EQL_Eqn24", -d, 2}};
         }},
        // The duty of cell 1: the division into the enthalpy it brings and the duty through the wall.
        {"Q(1)", 0.01,
         [](const Point& p, double d) -> std::vector<Expected> {
             return {{"B1", "EQL_Eqn13[1]", -d / p.f, 0}, {"B1", "EQL_Eqn18", d, 0}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto b = BuildCoolant();
        const Point p = PutAtPoint(*b);
        b->Set(c.path, kt::Num(kt::Read(*b, c.path) + c.step));
        kt::ExpectStep(*b, c.expected(p, c.step), kTolerance);
    }
}

}  // namespace zvenna_coolant_end_to_end_test
