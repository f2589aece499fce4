// An adiabatic vapour pipe of five points at a steady point computed from the stand-in laws: the
// property models', the viscosity, surface-tension, friction-factor, sonic-velocity and section
// pressure-drop routines'. Every residual in force, of the pipe, its property models and its
// pressure-drop elements, is zero there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/built_model.h"
#include "support/steady_state.h"

namespace pipe_int_end_to_end_test {

using kt::Values;
using kt::Vec;

// The Kestrel stand-in's friction factor (Churchill, Fanning).
double Churchill(double re, double e) {
    // The factor blends three regimes in one formula: a is the rough-turbulent term, b dominates
    // through the transition, and the power 12 lets the larger contribution win. At re 1000, b is
    // so large that (a + b)^-1.5 vanishes, leaving 2 * 8 / 1000 = 0.016, which is the laminar 16 /
    // re.
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * e)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

std::string At(const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; }

// The test builds the steady state in closed form and marches pressure from the inlet to point n.
// It then loads every value into a built pipe and asks for zero residuals, so a value that
// disagrees with its equation shows up as a nonzero residual.
TEST(PipeIntEndToEnd, AnAdiabaticVapourPipeHoldsEveryEquationAtASteadyPoint) {
    const int n = 5;
    // The fractions must sum to one, or the composition sums and component holdups below would not
    // close.
    const Vec z = {0.6, 0.4};
    const double t = 100.0, f = 100.0, pIn = 10.0, pDropIn = 0.1, d = 0.1, length = 100.0, ruff = 4.6e-5, cero = 100.0;
    // pi carries the flowsheet's own digits so that the area equation cancels. The length is cut
    // into n sections, dx = 100 / 5 = 20, but the volume into n - 1 holdups, so dv is a quarter of
    // the pipe's volume.
    const double pi = 3.141593, area = 0.25 * (pi * d * d), dx = length / n, dv = area * length / (n - 1), e = ruff / d;
    const double mw = kt::MolWeight(z), h = kt::VapourEnthalpy(z, t);
    const double mu = z[0] * proplaw::VapourViscosity(0) + z[1] * proplaw::VapourViscosity(1);  // cP
    const double sigma = proplaw::SurfaceTension(t);
    const double gamma = z[0] * 1.4 + z[1] * 1.4 / 1.05;
    // The gas constant is per kmol and mw is in kg/kmol, so the root comes out in m/s; t is in
    // Celsius and needs the 273.15. For this mixture gamma is 0.6 * 1.4 + 0.4 * 1.3333 = 1.3733.
    const double sonic = std::sqrt(gamma * 8314.462618 * (t + 273.15) / mw);

    // With no heat input and H_DIFF zero, temperature and enthalpy stay at t and h from port to
    // port. PVAPI(1) sits at the port's pressure, before P_DROPIN is taken off.
    Values v = {{"T_(0)", t},   {"H_(0)", h},       {"F_IN", f},         {"P_DROPIN", pDropIn}, {"H_DIFF", 0.0},
                {"QIN", 0.0},   {"DIAM", d},        {"L", length},       {"RUFF", ruff},        {"RELRUF", e},
                {"ZAVG", 1.0},  {"ANGLE", 0.0},     {"CERO_VEL", cero},  {"AREA_PIPE", area},   {"V_PIPE", area * length},
                {"DV", dv},     {"DX", dx},         {"IN_F.F", f},       {"IN_F.P", pIn},       {"IN_F.T", t},
                {"IN_F.H", h},  {"IN_F.FRAC", 1.0}, {"OUT_P.FRAC", 1.0}, {"OUT_P.F", f},        {"OUT_P.T", t},
                {"OUT_P.H", h}, {"PVAPI(1).T", t},  {"PVAPI(1).P", pIn}, {"PVAPI(1).HV", h},    {"PVAPI(1).MWV", mw}};
    kt::PerComponent(v, "Z_IN", z);
    kt::PerComponent(v, "IN_F.Z", z);
    kt::PerComponent(v, "OUT_P.Z", z);
    kt::PerComponent(v, "PVAPI(1).Z", z);
    // The inlet point's density is at the port's pressure; point i's at its own. Each point's drop is
    // Darcy-Weisbach of its gas; the next point lies that drop lower.
    double p = pIn - pDropIn;
    for (int i = 0; i <= n; ++i) {
        const double rho = proplaw::VapourDensity(t, i == 0 ? pIn : p);
        // The 3600 turns an hourly molar flow into a per-second one; rho is molar and rhom is the
        // mass density.
        const double vel = f / (3600 * area * rho), rhom = rho * mw;
        const double re = rhom * vel * d / (mu * 1e-3);
        // Churchill returns a Fanning factor, hence the 4 that makes it Darcy's; 1e5 turns Pa into
        // bar.
        const double drop = 4 * Churchill(re, e) * (dx / d) * rhom * vel * vel / 2 / 1e5;
        // This differs from re by about 1.1e-4 because the pipe's Reynolds equation carries this
        // constant in place of 1e-3. REYNO and FTP must use this value while the drop uses re;
        // merging the two would leave residuals.
        const double reynolds = rho * mw * (vel * d) / (0.0010001100121013312 * mu);
        const double next = p - drop;
        // With vapour alone, the mixture density, weight and viscosity equal the gas's. The pipe
        // is level, so friction makes up the whole drop.
        v.insert(v.end(), {{At("P_", i), p},
                           {At("RHOV_", i), rho},
                           {At("RHO_", i), rho},
                           {At("MWV_", i), mw},
                           {At("MW_", i), mw},
                           {At("VEL_", i), vel},
                           {At("LFVOL_", i), 0.0},
                           {At("VISG_", i), mu},
                           {At("VISMX_", i), mu},
                           {At("SIGMA1_", i), sigma},
                           {At("REYNO_", i), reynolds},
                           {At("FTP_", i), Churchill(reynolds, e)},
                           {At("DP_FR_", i), drop},
                           {At("DP_ELV_", i), 0.0},
                           {At("DP_ACC_", i), 0.0},
                           {At("P_DROP_", i), drop},
                           {At("L_PROF", i), dx * i}});
        const std::string pc = At("PCALC_", i) + ".";
        // Element i's outlet is point i + 1's pressure, but the last element has no next point and
        // its P_OUT is tied to P_(n) itself. The liquid members repeat the vapour's values, as a
        // vapour pipe passes its gas for both.
        v.insert(v.end(), {{pc + "P_OUT", i < n ? next : p},
                           {pc + "VEL", vel},
                           {pc + "VEL_GAS", vel},
                           {pc + "MWV", mw},
                           {pc + "MWL", mw},
                           {pc + "RHOV", rho},
                           {pc + "RHOL", rho},
                           {pc + "RHOMV", rhom},
                           {pc + "RHOML", rhom},
                           {pc + "RHOM", rhom},
                           {pc + "VISG", mu},
                           {pc + "VISL", mu},
                           {pc + "VISMX", mu},
                           {pc + "SIGMA1", sigma},
                           {pc + "REYNO", reynolds},
                           {pc + "FTP", Churchill(reynolds, e)},
                           {pc + "LFVOL", 0.0},
                           {pc + "ML_FAC", 0.0},
                           {pc + "DP_FRIC_C", drop},
                           {pc + "DP_FR", drop},
                           {pc + "DP_ELV", 0.0},
                           {pc + "DP_ACC", 0.0}});
        // Holdups, flows and the PVAP_ models exist for points 1 to n; point 0 is the inlet, whose
        // temperature and enthalpy are already set above.
        if (i >= 1) {
            const double m = rho * dv;
            // E_ is the holdup's internal energy, enthalpy less pressure times volume, with 1e-4
            // bringing that product to the enthalpy's units. ERO_VEL_ falls with the root of the
            // mass density.
            v.insert(v.end(), {{At("T_", i), t},
                               {At("H_", i), h},
                               {At("F_", i), f},
                               {At("FM_", i), f * mw},
                               {At("RHOM_", i), rhom},
                               {At("ERO_VEL_", i), cero / std::sqrt(rhom)},
                               {At("SONIC_VEL_", i), sonic},
                               {At("Q_", i), 0.0},
                               {At("V_", i), dv},
                               {At("M_", i), m},
                               {At("E_", i), m * h - 1e-4 * p * dv},
                               {At("PVAP_", i) + ".T", t},
                               {At("PVAP_", i) + ".P", p},
                               {At("PVAP_", i) + ".HV", h},
                               {At("PVAP_", i) + ".RHOV", rho},
                               {At("PVAP_", i) + ".MWV", mw}});
            for (int k = 0; k < 2; ++k) {
                const std::string c = k == 0 ? "A" : "B";
                v.emplace_back("Z_(" + std::to_string(i) + "," + c + ")", z[k]);
                v.emplace_back("MC_(" + std::to_string(i) + "," + c + ")", m * z[k]);
                v.emplace_back(At("PVAP_", i) + ".Z(" + c + ")", z[k]);
            }
        }
        // Only at i = 0 is rho taken at pIn, the pressure given to PVAPI(1) above.
        if (i == 0) v.emplace_back("PVAPI(1).RHOV", rho);
        if (i == n) v.insert(v.end(), {{"OUT_P.P", p}, {"OUT_P.V", 1.0 / rho}});
        if (i < n) p = next;
    }
    // NPTS must match n, since the values above are named and sized for five points.
    auto b = kt::Make("PIPE_INT", {{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Adiabatic"}, {"NPTS", "5"}},
                      kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}});
    kt::SetPoint(*b, v);
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    // The exact count keeps the check from passing when some block has not been examined.
    EXPECT_EQ(checked.size(), 13u);  // the pipe, PVAPI(1), PVAP_(1..5), PCALC_(0..5)
    // The bounds confirm that friction lowered the pressure below the inlet point's 9.9, yet by
    // less than 0.9 over the pipe.
    EXPECT_GT(kt::Read(*b, "P_(5)"), 9.0);
    EXPECT_LT(kt::Read(*b, "P_(5)"), pIn - pDropIn);
}

}  // namespace pipe_int_end_to_end_test
