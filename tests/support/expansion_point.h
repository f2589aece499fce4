// Points of the relief methods that integrate along the isentropic expansion, from the stand-in
// laws: the volume fit's three pressures and its ratio condition, the fitted law in closed form
// (the work, the homogeneous flux and the throat of the largest flux), and an inlet expanded
// through the laws' isentropic flash with the fit's values at its root.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/entropy_flash_point.h"
#include "support/roots.h"

namespace kt {

inline constexpr double kPascalPerBar = 1e5;

// The three pressures of the fit from its first pressure and the outlet: half of P1 while the
// outlet is below that, 0.1 below P1 (at least 0.001) while the outlet is within 0.1 of it, else the
// outlet; the second midway.
struct FitPressures {
    double p1, p2, p3;
    FitPressures(double first, double out) : p1(first) {
        p3 = out < 0.5 * p1 ? 0.5 * p1 : p1 - out < 0.1 ? std::max(p1 - 0.1, 0.001) : out;
        p2 = 0.5 * (p1 + p3);
    }
};

// The ratio condition of the fit at beta, RESID = -[(a^beta - 1) - r (b^beta - 1)], and its
// derivative in beta, for a = P1 / P2, b = P1 / P3 and the ratio r of the volume rises.
struct FitRatio {
    double a, b, r;
    double Resid(double beta) const { return -((std::pow(a, beta) - 1) - r * (std::pow(b, beta) - 1)); }
    double Deriv(double beta) const { return -(std::pow(a, beta) * std::log(a) - r * std::pow(b, beta) * std::log(b)); }
    // The root above zero.
    double Beta() const {
        return Halve([&](double beta) { return Resid(beta); }, 1e-3, 10);
    }
};

// The law v(p) = vA (1 + alpha ((p1 / p)^beta - 1)) expanded from p0, with `liquidAbove` a liquid of
// volume vA at and above p1: the work W(p) = int_p^p0 v dp in closed form (bar m3/kg), the
// homogeneous flux G = sqrt(2 W) / v (kg/(m2 s)), and the throat of the largest flux above pEnd,
// where v^2 + 2 W dv/dp turns negative.
struct ExpansionLaw {
    double vA, p1, alpha, beta, p0;
    bool liquidAbove = false;
    bool Liquid(double p) const { return liquidAbove && p >= p1; }
    double V(double p) const { return Liquid(p) ? vA : vA * (1 + alpha * (std::pow(p1 / p, beta) - 1)); }
    double Slope(double p) const { return Liquid(p) ? 0.0 : -vA * alpha * beta * std::pow(p1 / p, beta) / p; }
    // The law's work from `low` up to `high`.
    double Fitted(double low, double high) const {
        const double power =
            beta == 1 ? p1 * std::log(high / low) : std::pow(p1, beta) * (std::pow(high, 1 - beta) - std::pow(low, 1 - beta)) / (1 - beta);
        return vA * ((1 - alpha) * (high - low) + alpha * power);
    }
    double W(double p) const {
        const double top = liquidAbove && p0 > p1 ? std::max(p, p1) : p0;
        return vA * (p0 - top) + (top > p ? Fitted(p, top) : 0.0);
    }
    double G(double p) const { return std::sqrt(2 * kPascalPerBar * W(p)) / V(p); }
    double Choking(double p) const { return V(p) * V(p) + 2 * W(p) * Slope(p); }
    double Throat(double pEnd) const {
        return Choking(pEnd) < 0 ? Halve([&](double p) { return Choking(p); }, pEnd, p0) : pEnd;
    }
};

// What a routine computes for an output of its call: the output less its equation's residual.
inline double Computed(Built& b, const std::string& output, const char* equation) {
    return Property(b, output).v().Real() - b.ResidualOf(equation);
}

// An inlet of 0.2 A, 0.3 B, 0.5 C at 10 bar and 128 C (two phases), its vapour pressure from the
// phase factors, P (1 - VFACTOR) / (1 - LFACTOR), the outlet at `out`: the fit's three isentropic
// flashes of the inlet and its factors at the root.
struct FittedExpansion {
    std::vector<double> z = {0.2, 0.3, 0.5};
    double p = 10, vFactor, lFactor, out, mw = 0, s;
    FitPressures q;
    std::vector<EntropyFlashPoint> points;
    double dv1, dv2, alpha, beta, deriv;

    explicit FittedExpansion(double outlet, double vapourFactor = 0.1, double liquidFactor = 0.05)
        : vFactor(vapourFactor),
          lFactor(liquidFactor),
          out(outlet),
          s(EquilibriumFlash(p, 128, z).s),
          q(std::min(p, p * (1 - vFactor) / (1 - lFactor)), outlet) {
        for (int k = 0; k < 3; ++k) mw += z[static_cast<size_t>(k)] * proplaw::MolWeight(k);
        for (const double pk : {q.p1, q.p2, q.p3}) points.push_back(IsentropicFlash(pk, z, s));
        dv1 = V(1) - V(0);
        dv2 = V(2) - V(0);
        const FitRatio ratio{q.p1 / q.p2, q.p1 / q.p3, dv1 / dv2};
        beta = ratio.Beta();
        deriv = ratio.Deriv(beta);
        alpha = dv1 / (V(0) * (std::pow(q.p1 / q.p2, beta) - 1));
    }
    // The molar volume of point i.
    double V(int i) const {
        const EntropyFlashPoint& f = points[static_cast<size_t>(i)];
        return f.lf / f.rhol + f.vf / f.rhov;
    }
    // The fitted law from the inlet pressure, per kilogram.
    ExpansionLaw Law(bool liquidAbove = false) const { return {V(0) / mw, q.p1, alpha, beta, p, liquidAbove}; }

    // The fit's values below `prefix` ("" alone, "FIT_SPECVOL." under a method).
    Settings Fit(const std::string& prefix) const {
        Settings v = {{"P", Num(p)},
                      {"POUT", Num(out)},
                      {"S_IN", Num(s)},
                      {"MW", Num(mw)},
                      {"VFACTOR", Num(vFactor)},
                      {"LFACTOR", Num(lFactor)},
                      {"P_T0", Num(p * (1 - vFactor) / (1 - lFactor))},
                      {"DV1", Num(dv1)},
                      {"DV2", Num(dv2)},
                      {"SIM_ALPHA_X", Num(alpha)},
                      {"SIM_ALPHA", Num(alpha)},
                      {"SIM_BETA_X", Num(beta)},
                      {"SIM_BETA", Num(beta)},
                      {"RESID", "0"},
                      {"DERIV", Num(deriv)},
                      {"V_A", Num(V(0) / mw)}};
        const std::vector<std::string> components = {"A", "B", "C"};
        for (size_t k = 0; k < 3; ++k) v.push_back({"Z(" + components[k] + ")", Num(z[k])});
        const double pk[] = {q.p1, q.p2, q.p3};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            const EntropyFlashPoint& f = points[static_cast<size_t>(i)];
            v.insert(v.end(), {{"P" + n, Num(pk[i])},
                               {"T" + n, Num(f.t)},
                               {"V_E" + n, Num(V(i))},
                               {"LFE" + n, Num(f.lf)},
                               {"VFE" + n, Num(f.vf)},
                               {"RHOVE" + n, Num(f.rhov)},
                               {"RHOLE" + n, Num(f.rhol)}});
            const Settings members = f.Members("ENTR_2P" + n + "(1).", components);
            v.insert(v.end(), members.begin(), members.end());
        }
        for (auto& [path, value] : v) path = prefix + path;
        return v;
    }
};

}  // namespace kt
