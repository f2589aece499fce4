// A point of the stand-in vapour-liquid flash at given entropy: a liquid of composition x at its
// bubble pressure at t, the vapour in equilibrium with it, the phases in the molar split lf : vf, and
// every member of the flash element at `prefix` ("ENTR_A2(1).") from the component laws; and the
// states the laws' flash reaches from a composition at a pressure and a given entropy or enthalpy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "support/built_model.h"

namespace kt {

struct EntropyFlashPoint {
    double t, p, lf, vf;
    std::vector<double> x, y, z;
    double hl, hv, h, sl, sv, s, rhol, rhov, mwl, mwv;

    EntropyFlashPoint(double temperature, const std::vector<double>& liquid, double liquidFraction)
        : t(temperature), p(0), lf(liquidFraction), vf(1 - liquidFraction), x(liquid) {
        const int n = static_cast<int>(x.size());
        for (int k = 0; k < n; ++k) p += x[k] * proplaw::VapourPressure(k, t);
        for (int k = 0; k < n; ++k) {
            y.push_back(x[k] * proplaw::KValue(k, t, p));
            z.push_back(lf * x[k] + vf * y.back());
        }
        const auto mix = [&](const std::vector<double>& f, const std::function<double(int)>& g) {
            double sum = 0;
            for (int k = 0; k < n; ++k) sum += f[k] * g(k);
            return sum;
        };
        hl = mix(x, [&](int k) { return proplaw::LiquidEnthalpy(k, t); });
        hv = mix(y, [&](int k) { return proplaw::VapourEnthalpy(k, t); });
        sl = mix(x, [&](int k) { return proplaw::LiquidEntropy(k, t); });
        h = lf * hl + vf * hv;
        sv = mix(y, [&](int k) { return proplaw::VapourEntropy(k, t, p); });
        s = lf * sl + vf * sv;
        rhol = 1 / mix(x, [](int k) { return 1 / proplaw::LiquidDensity(k); });
        rhov = proplaw::VapourDensity(t, p);
        mwl = mix(x, proplaw::MolWeight);
        mwv = mix(y, proplaw::MolWeight);
    }

    // The element's members, and the holder's composition "Z", over `components` (in the laws' order).
    Settings Members(const std::string& prefix, const std::vector<std::string>& components) const {
        Settings v = {{prefix + "T", Num(t)},       {prefix + "P", Num(p)},     {prefix + "LF", Num(lf)},   {prefix + "VF", Num(vf)},
                      {prefix + "HL", Num(hl)},     {prefix + "HV", Num(hv)},   {prefix + "H", Num(h)},     {prefix + "RHOL", Num(rhol)},
                      {prefix + "RHOV", Num(rhov)}, {prefix + "MWL", Num(mwl)}, {prefix + "MWV", Num(mwv)}, {prefix + "SL", Num(sl)},
                      {prefix + "SV", Num(sv)},     {prefix + "S", Num(s)},     {prefix + "VFACTOR", "0"},  {prefix + "LFACTOR", "0"}};
        for (size_t k = 0; k < components.size(); ++k) {
            const std::string c = "(" + components[k] + ")";
            v.insert(v.end(),
                     {{"Z" + c, Num(z[k])}, {prefix + "Z" + c, Num(z[k])}, {prefix + "X" + c, Num(x[k])}, {prefix + "Y" + c, Num(y[k])}});
        }
        return v;
    }
};

// The equilibrium flash of the laws at pressure p and temperature t of the overall composition z: the
// split where sum z (K - 1) / (1 + vf (K - 1)) = 0, within the two-phase region.
inline EntropyFlashPoint EquilibriumFlash(double p, double t, const std::vector<double>& z) {
    const int n = static_cast<int>(z.size());
    const auto split = [&](double vf) {
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            const double kv = proplaw::KValue(k, t, p);
            sum += z[k] * (kv - 1) / (1 + vf * (kv - 1));
        }
        return -sum;  // rises with vf
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 200; ++i) ((split((lo + hi) / 2) < 0) ? lo : hi) = (lo + hi) / 2;
    const double vf = (lo + hi) / 2;
    std::vector<double> x;
    for (int k = 0; k < n; ++k) x.push_back(z[k] / (1 + vf * (proplaw::KValue(k, t, p) - 1)));
    return EntropyFlashPoint(t, x, 1 - vf);
}

// The equilibrium flash at pressure p of the composition z at the temperature (between tLow and
// tHigh) where `property` of the flash, which rises with the temperature, is `value`.
template <class Property>
EntropyFlashPoint FlashWhere(double p, const std::vector<double>& z, Property property, double value, double tLow, double tHigh) {
    for (int i = 0; i < 200; ++i) {
        const double t = (tLow + tHigh) / 2;
        (property(EquilibriumFlash(p, t, z)) < value ? tLow : tHigh) = t;
    }
    return EquilibriumFlash(p, (tLow + tHigh) / 2, z);
}

// The state the laws' flash reaches at pressure p from the composition z at the molar entropy s.
inline EntropyFlashPoint IsentropicFlash(double p, const std::vector<double>& z, double s, double tLow = -50, double tHigh = 400) {
    return FlashWhere(
        p, z, [](const EntropyFlashPoint& f) { return f.s; }, s, tLow, tHigh);
}

// The state a throttle brings the composition z to at pressure p from the molar enthalpy h.
inline EntropyFlashPoint IsenthalpicFlash(double p, const std::vector<double>& z, double h, double tLow = -50, double tHigh = 400) {
    return FlashWhere(
        p, z, [](const EntropyFlashPoint& f) { return f.h; }, h, tLow, tHigh);
}

}  // namespace kt
