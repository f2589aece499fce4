// A vapour-liquid pipe's state from the stand-in laws, for the lumped pipes' end-to-end tests: the
// stand-in flash at a temperature or at an enthalpy, and what one end of the pipe hands its
// pressure-drop element (velocity, liquid volume fraction, mixture values, the section's drop and the
// pipe's Reynolds number).
#pragma once

#include <cmath>

#include "support/steady_state.h"

namespace kt::pipe {

// The Kestrel stand-in's friction factor (Churchill, Fanning).
inline double Churchill(double re, double e) {
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * e)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    return 2.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

// A two-phase state of the stand-in flash at t and p with the overall composition z.
struct Phases {
    double t, p;
    Vec x, y;
    double vf, lf, hl, hv, h, rhol, rhov, rho, mwl, mwv, mw, mul, muv, sigma;
};

inline Phases Flash(double t, double p, const Vec& z) {
    Phases s{};
    s.t = t;
    s.p = p;
    const Vec k = {proplaw::KValue(0, t, p), proplaw::KValue(1, t, p)};
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    s.x = {xa, 1.0 - xa};
    s.y = {k[0] * xa, k[1] * (1.0 - xa)};
    s.vf = (z[0] - s.x[0]) / (s.y[0] - s.x[0]);
    s.lf = 1.0 - s.vf;
    s.hl = LiquidEnthalpy(s.x, t);
    s.hv = VapourEnthalpy(s.y, t);
    s.h = s.lf * s.hl + s.vf * s.hv;
    s.rhol = LiquidDensity(s.x);
    s.rhov = proplaw::VapourDensity(t, p);
    s.rho = 1.0 / (s.lf / s.rhol + s.vf / s.rhov);
    s.mwl = MolWeight(s.x);
    s.mwv = MolWeight(s.y);
    s.mw = s.lf * s.mwl + s.vf * s.mwv;
    s.mul = s.x[0] * proplaw::LiquidViscosity(0, t) + s.x[1] * proplaw::LiquidViscosity(1, t);
    s.muv = s.y[0] * proplaw::VapourViscosity(0) + s.y[1] * proplaw::VapourViscosity(1);
    s.sigma = proplaw::SurfaceTension(t);
    return s;
}

// The outlet flash at p with the inlet's composition and enthalpy h: its temperature by bisection.
inline Phases FlashAtEnthalpy(double p, const Vec& z, double h, double low, double high) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (Flash(mid, p, z).h < h ? low : high) = mid;
    }
    return Flash(0.5 * (low + high), p, z);
}

// One end of the pipe: its velocity, liquid volume fraction, section drop and Reynolds number.
struct End {
    double vel, lfvol, rhoml, rhomv, rhom, mu, drop, reynolds;
};

inline End EndOf(const Phases& s, double f, double area, double d, double length, double e, double mw) {
    End n{};
    n.vel = f / (3600 * area * s.rho);
    n.lfvol = s.lf * s.rho / s.rhol;
    n.rhoml = s.rhol * s.mwl;
    n.rhomv = s.rhov * s.mwv;
    n.rhom = n.lfvol * n.rhoml + (1 - n.lfvol) * n.rhomv;
    n.mu = n.lfvol * s.mul + (1 - n.lfvol) * s.muv;
    const double re = n.rhom * n.vel * d / (n.mu * 1e-3);
    n.drop = 4 * Churchill(re, e) * (length / d) * n.rhom * n.vel * n.vel / 2 / 1e5;
    n.reynolds = s.rho * mw * (n.vel * d) / (0.0010001100121013312 * n.mu);
    return n;
}

}  // namespace kt::pipe
