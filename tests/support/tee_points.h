// Points of the pipe tees: the two-component flashes of the stand-in laws that their consistent
// points are made of (a flash at a temperature and pressure, the temperature that gives a flash an
// enthalpy, the mixture density and molar weight of a flash, and the values of a flash property
// model), and the leg's hydraulics at a velocity computed by hand.
#pragma once

#include <cmath>
#include <string>

#include "support/built_model.h"
#include "support/steady_state.h"

namespace kt::tee {

// A two-component flash at t and p of the overall composition z, by the stand-in's K-values.
struct Flash {
    Vec x, y;
    double lf, vf, hl, hv, h, rhol, rhov, mwl, mwv;
};

inline Flash FlashAt(double t, double p, const Vec& z) {
    const double ka = proplaw::KValue(0, t, p), kb = proplaw::KValue(1, t, p);
    Flash f{};
    f.x = {(1.0 - kb) / (ka - kb), 1.0 - (1.0 - kb) / (ka - kb)};
    f.y = {ka * f.x[0], kb * f.x[1]};
    f.vf = (z[0] - f.x[0]) / (f.y[0] - f.x[0]);
    f.lf = 1.0 - f.vf;
    f.hl = kt::LiquidEnthalpy(f.x, t);
    f.hv = kt::VapourEnthalpy(f.y, t);
    f.h = f.lf * f.hl + f.vf * f.hv;
    f.rhol = kt::LiquidDensity(f.x);
    f.rhov = proplaw::VapourDensity(t, p);
    f.mwl = kt::MolWeight(f.x);
    f.mwv = kt::MolWeight(f.y);
    return f;
}

// The temperature at which the flash at p of z has the enthalpy h (the enthalpy grows with t).
inline double TemperatureOf(double h, double p, const Vec& z, double low, double high) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (FlashAt(mid, p, z).h < h ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

inline double Density(const Flash& f) { return 1.0 / (f.lf / f.rhol + f.vf / f.rhov); }
inline double MolWeight(const Flash& f) { return f.lf * f.mwl + f.vf * f.mwv; }

inline void FlashValues(Values& v, const std::string& at, double t, double p, const Vec& z, const Flash& f) {
    v.insert(v.end(), {{at + "T", t},
                       {at + "P", p},
                       {at + "LF", f.lf},
                       {at + "VF", f.vf},
                       {at + "VF_WIDE", f.vf},  // the flash's wide vapour fraction follows VF
                       {at + "H", f.h},
                       {at + "HL", f.hl},
                       {at + "HV", f.hv},
                       {at + "RHOL", f.rhol},
                       {at + "RHOV", f.rhov},
                       {at + "MWL", f.mwl},
                       {at + "MWV", f.mwv},
                       {at + "RHOML", f.rhol * f.mwl}});
    kt::PerComponent(v, at + "Z", z);
    kt::PerComponent(v, at + "X", f.x);
    kt::PerComponent(v, at + "Y", f.y);
}

// The leg at 3 m/s either way: with "PI" 3.141593 and "DIAM" 0.1 the area is 0.0078539825; 10 kmol/m3
// of 20 kg/kmol give 200 kg/m3 and 848.23011 kmol/h, and `heads` velocity heads of 200 * 9 / 2 Pa the
// correlated `drop` in bar, with the velocity's sign.
struct LegPoint {
    const char* flow;  // the leg port's flow, kmol/h
    const char* velocity;
    const char* heads;
    const char* drop;
};
inline void ExpectLegAt(Built& b, const std::string& legFlow, const LegPoint& at) {
    b.Set("RHO_LEG", "10").Set("MW_LEG", "20").Set(legFlow, at.flow).Set("VEL", at.velocity).Set("A", "0.0078539825");
    b.Set("KH", at.heads).Set("P_DROPC", at.drop);
    EXPECT_NEAR(b.ResidualOf("Area"), 0.0, 1e-10);
    EXPECT_NEAR(b.ResidualOf("Vel_eq"), 0.0, 1e-5);
    EXPECT_NEAR(b.ResidualOf("Pdrop_corr"), 0.0, 1e-9);
    b.Set("P_DROPC", "0.02");
    EXPECT_NEAR(b.ResidualOf("Pdrop_corr"), 2 * 0.02 - 2 * std::stod(at.drop), 1e-8);
}

}  // namespace kt::tee
