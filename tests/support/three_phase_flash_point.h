// A point of the stand-in flash of a vapour and two liquids over three components: a first liquid x1
// whose second liquid x2_k = (0.25 + k) x1_k sums to one as well, at its bubble pressure at t, the
// vapour in equilibrium with it, and the phases in the molar split lf1 : lf2 : vf. The first liquid is
// fixed by its last fraction c: x1 = (0.25 + c, 0.75 - 2c, c).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "../host/ProcLibs/component_laws.h"

namespace kt {

// The mole-fraction sum of a per-component law over a composition of any length.
inline double Mix(const std::vector<double>& f, const std::function<double(int)>& law) {
    double sum = 0;
    for (size_t k = 0; k < f.size(); ++k) sum += f[k] * law(static_cast<int>(k));
    return sum;
}

struct ThreePhaseFlashPoint {
    double t = 0, p = 0, lf1 = 0, lf2 = 0, vf = 0;
    std::vector<double> x1, x2, y, z;
    double hl1 = 0, hl2 = 0, hv = 0, h = 0, sl1 = 0, sl2 = 0, sv = 0, s = 0;
    double rhol1 = 0, rhol2 = 0, rhov = 0, mwl1 = 0, mwl2 = 0, mwv = 0;

    // The split given.
    ThreePhaseFlashPoint(double temperature, double c, double firstLiquid, double secondLiquid) : t(temperature) {
        Phases(c);
        Split(firstLiquid, secondLiquid);
    }

    // The split that makes the overall composition `overall`: the solution of
    // lf1 x1 + lf2 x2 + vf y = overall (the three sum to one with it).
    ThreePhaseFlashPoint(double temperature, double c, const std::vector<double>& overall) : t(temperature) {
        Phases(c);
        const auto det = [](const std::array<std::array<double, 3>, 3>& a) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                   a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        std::array<std::array<double, 3>, 3> a{};
        for (int k = 0; k < 3; ++k) a[k] = {x1[k], x2[k], y[k]};
        const double d = det(a);
        std::array<double, 3> split{};
        for (int j = 0; j < 3; ++j) {
            auto aj = a;
            for (int k = 0; k < 3; ++k) aj[k][j] = overall[k];
            split[j] = det(aj) / d;
        }
        Split(split[0], split[1]);
    }

private:
    void Phases(double c) {
        x1 = {0.25 + c, 0.75 - 2 * c, c};
        for (int k = 0; k < 3; ++k) {
            x2.push_back((0.25 + k) * x1[k]);
            p += x1[k] * proplaw::VapourPressure(k, t);
        }
        for (int k = 0; k < 3; ++k) y.push_back(x1[k] * proplaw::KValue(k, t, p));
        hl1 = Mix(x1, [&](int k) { return proplaw::LiquidEnthalpy(k, t); });
        hl2 = Mix(x2, [&](int k) { return proplaw::LiquidEnthalpy(k, t); });
        hv = Mix(y, [&](int k) { return proplaw::VapourEnthalpy(k, t); });
        sl1 = Mix(x1, [&](int k) { return proplaw::LiquidEntropy(k, t); });
        sl2 = Mix(x2, [&](int k) { return proplaw::LiquidEntropy(k, t); });
        sv = Mix(y, [&](int k) { return proplaw::VapourEntropy(k, t, p); });
        rhol1 = 1 / Mix(x1, [](int k) { return 1 / proplaw::LiquidDensity(k); });
        rhol2 = 1 / Mix(x2, [](int k) { return 1 / proplaw::LiquidDensity(k); });
        rhov = proplaw::VapourDensity(t, p);
        mwl1 = Mix(x1, proplaw::MolWeight);
        mwl2 = Mix(x2, proplaw::MolWeight);
        mwv = Mix(y, proplaw::MolWeight);
    }

    void Split(double firstLiquid, double secondLiquid) {
        lf1 = firstLiquid;
        lf2 = secondLiquid;
        vf = 1 - lf1 - lf2;
        z.clear();
        for (int k = 0; k < 3; ++k) z.push_back(lf1 * x1[k] + lf2 * x2[k] + vf * y[k]);
        h = lf1 * hl1 + lf2 * hl2 + vf * hv;
        s = lf1 * sl1 + lf2 * sl2 + vf * sv;
    }
};

// The state of the overall composition z at the molar entropy s whose first liquid has the last
// fraction c: the temperature between tLow and tHigh where the split that makes z has the entropy s.
inline ThreePhaseFlashPoint IsentropicThreePhaseFlash(const std::vector<double>& z, double s, double c, double tLow = -50,
                                                      double tHigh = 400) {
    for (int i = 0; i < 200; ++i) {
        const double t = (tLow + tHigh) / 2;
        (ThreePhaseFlashPoint(t, c, z).s < s ? tLow : tHigh) = t;
    }
    return ThreePhaseFlashPoint((tLow + tHigh) / 2, c, z);
}

}  // namespace kt
