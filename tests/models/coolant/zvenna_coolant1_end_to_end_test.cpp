// The distributed coolant end to end: a liquid coolant of two components flowing with the process
// stream over the default domain of ten intervals, at the point that the stand-in liquid laws and the
// profiles' backward differences give for the process temperatures, the inlet stream, the
// coefficient and the total pressure drop. Every equation in force of the coolant, of its two
// profiles and of its eleven liquid submodels is zero there.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "models/coolant/zvenna_coolant1.h"
#include "support/built_model.h"

namespace zvenna_coolant1_end_to_end_test {

constexpr int kNodes = 10;
constexpr double kTolerance = 1e-9;

// The coolant enters at 20 C and 3 bar, 8 kmol/hr of 40 % A, and loses 0.3 bar along the tube of
// 6 m. The flux at node i is U (T_PROCESS(i) - T(i)); over the interval h = 0.1 of the unit domain
// the balance (H(i) - H(i - 1)) / (h L) = 0.0036 PI NTUBE DIAM Q_FLUX(i) / F with the liquid's
// enthalpy linear in temperature, cp (T - 25) - lambda, gives T(i) = (cp T(i - 1) + k T_PROCESS(i)) /
// (cp + k), k = 0.0036 PI NTUBE DIAM U h L / F. The pressure falls by h P_DROP per interval.
kt::Values ConsistentPoint() {
    const kt::Vec z = {0.4, 0.6};
    const double f = 8.0, tIn = 20.0, pIn = 3.0, drop = 0.3, u = 0.8, ntube = 50, diam = 0.04, length = 6.0, h = 0.1;
    const double pi = 3.141593;
    const double cp = kt::Mix(z, proplaw::HeatCapacity);
    const double k = 0.0036 * pi * ntube * diam * u * h * length / f;
    const double rhol = kt::LiquidDensity(z), mw = kt::MolWeight(z);
    std::array<double, kNodes + 1> t{}, tp{};
    for (int i = 0; i <= kNodes; ++i) tp[i] = 180.0 - 6.0 * i;
    t[0] = tIn;
    for (int i = 1; i <= kNodes; ++i) t[i] = (cp * t[i - 1] + k * tp[i]) / (cp + k);

    kt::Values v;
    auto add = [&](const std::string& path, double value) { v.emplace_back(path, value); };
    auto at = [](const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; };
    add("IN_C.F", f);
    kt::PerComponent(v, "IN_C.Z", z);
    add("IN_C.T", tIn);
    add("IN_C.P", pIn);
    add("IN_C.H", kt::LiquidEnthalpy(z, tIn));
    add("IN_C.FRAC", 0.5);
    add("U", u);
    add("NTUBE", ntube);
    add("L", length);
    add("P_DROP", drop);
    for (int i = 0; i <= kNodes; ++i) {
        const double p = pIn - drop * h * i;
        const double enthalpy = kt::LiquidEnthalpy(z, t[i]);
        const int back = i == 0 ? 1 : i;  // node 0 takes the first interval's difference
        add(at("T", i), t[i]);
        add(at("T_PROCESS", i), tp[i]);
        add(at("DIAM_", i), diam);
        add(at("LMTD", i), tp[i] - t[i]);
        add(at("Q_FLUX", i), u * (tp[i] - t[i]));
        add(at("RHO", i), rhol);
        add(at("VF", i), 0.0);
        add(at("H.VALUE", i), enthalpy);
        add(at("H.DDX", i), (kt::LiquidEnthalpy(z, t[back]) - kt::LiquidEnthalpy(z, t[back - 1])) / h);
        add(at("P.VALUE", i), p);
        add(at("P.DDX", i), -drop);
        const std::string props = at("PLIQ", i) + ".";
        add(props + "T", t[i]);
        add(props + "P", p);
        kt::PerComponent(v, props + "Z", z);
        add(props + "HL", enthalpy);
        add(props + "RHOL", rhol);
        add(props + "MWL", mw);
        add(props + "RHOML", rhol * mw);
    }
    add("RHO_OUT", rhol);
    add("VF_OUT", 0.0);
    add("OUT_C.F", f);
    kt::PerComponent(v, "OUT_C.Z", z);
    add("OUT_C.T", t[kNodes]);
    add("OUT_C.P", pIn - drop);
    add("OUT_C.H", kt::LiquidEnthalpy(z, t[kNodes]));
    add("OUT_C.V", 1.0 / rhol);
    add("OUT_C.FRAC", 0.5);
    return v;
}

TEST(ZvennaCoolant1EndToEnd, EveryEquationInForceIsZeroAtTheConsistentPoint) {
    auto b = kt::Make("ZVENNA_COOLANT1", {{"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Liquid-Only"}});
    kt::SetPoint(*b, ConsistentPoint());
    // The coolant: the inlet node (2), flow and composition (3), ten balances, eleven differences and
    // fluxes, eleven nodes' links of 7 with the outlet density and vapour fraction, ten pressure
    // differences, the outlet (3), its volume and fraction. Each profile: eleven differences. Each
    // liquid submodel: its enthalpy, density, molecular weight and mass density.
    std::map<std::string, int> expected = {{"B1", 2 + 3 + 10 + 22 + 79 + 10 + 3 + 2}, {"B1.H", 11}, {"B1.P", 11}};
    for (int i = 0; i <= kNodes; ++i) expected["B1.PLIQ(" + std::to_string(i) + ")"] = 4;
    EXPECT_EQ(kt::ExpectAllZero(*b, kTolerance), expected);
    // The coolant warms along the tube.
    EXPECT_GT(kt::Read(*b, "T(10)"), kt::Read(*b, "T(0)"));
}

}  // namespace zvenna_coolant1_end_to_end_test
