// Putting a built model at a point computed by hand from the stand-in property laws, and reading
// back the residual of every equation in force of every object the host built for it: the mixing
// rules of two-component phases, the values to set, and the check of one value moved one step away.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "support/library_fixture.h"

namespace kt {

using Values = std::vector<std::pair<std::string, double>>;
using Vec = std::array<double, 2>;  // one value per component, A (k = 0) then B (k = 1)

// Mole-fraction sum of a per-component law: the mixture value of a phase of composition x.
template <class Law>
double Mix(const Vec& x, Law law) {
    double sum = 0.0;
    for (int k = 0; k < 2; ++k) sum += x[k] * law(k);
    return sum;
}
// Molar enthalpies of a liquid and of a vapour of composition x at t (GJ/kmol).
inline double LiquidEnthalpy(const Vec& x, double t) {
    return Mix(x, [t](int k) { return proplaw::LiquidEnthalpy(k, t); });
}
inline double VapourEnthalpy(const Vec& x, double t) {
    return Mix(x, [t](int k) { return proplaw::VapourEnthalpy(k, t); });
}
// Liquid molar density: 1 / sum x_k / rhol_k (kmol/m3).
inline double LiquidDensity(const Vec& x) {
    return 1.0 / Mix(x, [](int k) { return 1.0 / proplaw::LiquidDensity(k); });
}
inline double MolWeight(const Vec& x) { return Mix(x, proplaw::MolWeight); }

// The values of a per-component member, "NAME(A)" and "NAME(B)".
inline void PerComponent(Values& values, const std::string& name, const Vec& value) {
    values.emplace_back(name + "(A)", value[0]);
    values.emplace_back(name + "(B)", value[1]);
}

inline double Read(Built& b, const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path)).Real(); }

inline void SetPoint(Built& b, const Values& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
    // A flash's wide vapour fraction is its vapour fraction by the stand-in's law, unless given.
    std::map<std::string, double> given(values.begin(), values.end());
    for (const auto& [path, value] : values) {
        if (path.size() < 3 || path.compare(path.size() - 3, 3, ".VF") != 0) continue;
        const std::string wide = path + "_WIDE";
        if (given.count(wide) == 0 && b.Exists(wide)) b.Set(wide, Num(value));
    }
}

// The residual of every equation in force of every object, by object path and equation name.
struct Found {
    std::string object, name;
    double residual;
};
inline std::vector<Found> AllResiduals(Built& b) {
    std::vector<Found> out;
    for (EQL_ModelType* object : b.fs.ModelObjects()) {
        eqx::EquationSet set(*object);
        for (int e : eqx::InForce(set))
            out.push_back({set.ObjectPath(), set.Equations()[static_cast<size_t>(e)].name, eqx::Residual(set, e)});
    }
    return out;
}

// Every residual in force is zero to `tolerance`; returns the number of equations checked, by object.
inline std::map<std::string, int> ExpectAllZero(Built& b, double tolerance) {
    std::map<std::string, int> checked;
    for (const Found& f : AllResiduals(b)) {
        ++checked[f.object];
        EXPECT_LE(std::fabs(f.residual), tolerance) << f.object << " " << f.name << " residual " << f.residual;
    }
    return checked;
}

// A residual expected of one equation once a value has moved.
struct Expected {
    std::string object;  // the path of the object that holds the equation
    std::string name;
    double residual;
    int nth = 0;  // which of the equations of that name, for a statement per component
};

// The expected residuals, in order of emission, show in the equations named; every other equation
// in force stays zero to `tolerance`.
inline void ExpectStep(Built& b, const std::vector<Expected>& expected, double tolerance) {
    size_t next = 0;
    std::map<std::string, int> seen;  // equations met so far, by object and name
    for (const Found& f : AllResiduals(b)) {
        const int nth = seen[f.object + " " + f.name]++;
        const Expected* e = next < expected.size() ? &expected[next] : nullptr;
        if (e != nullptr && f.object == e->object && f.name == e->name && nth == e->nth) {
            EXPECT_NEAR(f.residual, e->residual, tolerance) << f.object << " " << f.name;
            ++next;
        } else {
            EXPECT_LE(std::fabs(f.residual), tolerance) << f.object << " " << f.name << " residual " << f.residual;
        }
    }
    EXPECT_EQ(next, expected.size());
}

}  // namespace kt
