// A table of points, each with the residual one equation shows there, computed by hand: the form of
// the checks of a flow law's sign and of a floor near its constant.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/settings.h"

namespace kt {

struct ResidualCase {
    const char* label;     // what the point shows
    Settings values;       // the point, after the settings the table shares
    const char* equation;  // the nth equation of that name in force there
    double residual;
    int nth = 0;
    double time = 0;  // the simulation time the residual is evaluated at
};

// The residual of the nth equation of that name in force at `at`, evaluated alone.
inline double InForceResidual(Built& b, const std::string& name, const eqx::EvalContext& at, int nth = 0) {
    const eqx::EquationSet set = b.Equations();
    int seen = 0;
    for (int e : eqx::InForce(set, at))
        if (set.Equations()[static_cast<size_t>(e)].name == name && seen++ == nth) return eqx::Residual(set, e, at);
    throw EQL_HostError("no equation " + name + " in force");
}

// Each case's object made by `make` from its values; the residual within `tolerance`, relative
// where it is larger than 1. A case whose equation is not in force fails, and the others still run.
template <class Make>
void ExpectResiduals(Make make, const std::vector<ResidualCase>& cases, double tolerance) {
    for (const ResidualCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.equation);
        try {
            auto b = make(c.values);
            eqx::EvalContext at;
            at.time = c.time;
            EXPECT_NEAR(InForceResidual(*b, c.equation, at, c.nth), c.residual, tolerance * std::max(1.0, std::fabs(c.residual)));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace kt
