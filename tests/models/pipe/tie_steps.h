// Moving one member of a sub-model a step and reading which of the model's own residuals move: a
// tie of the member to the model's quantity moves by the step (its residual is the sub-model's value
// less the model's), every other equation of the model stays where it was.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/library_fixture.h"
#include "support/steady_state.h"

namespace kt::pipe {

// The model's own residuals in force, by name and place among the equations of that name
// ("EQL_Eqn3#1"); NaN where a routine refuses the values.
inline std::map<std::string, double> OwnResiduals(Built& b) {
    std::map<std::string, double> out;
    std::map<std::string, int> seen;
    const eqx::EquationSet set = b.Equations();
    for (int e : eqx::InForce(set)) {
        const std::string& name = set.Equations()[static_cast<size_t>(e)].name;
        double r = std::nan("");
        try {
            r = eqx::Residual(set, e);
        } catch (const EQL_HostError&) {
        }
        out[name + "#" + std::to_string(seen[name]++)] = r;
    }
    return out;
}

// The residuals that moved, and by how much, once `path` has moved by `step` (put back after).
inline std::map<std::string, double> Moved(Built& b, const std::string& path, double step, double tolerance = 1e-12) {
    const std::map<std::string, double> before = OwnResiduals(b);
    const double value = Read(b, path);
    b.Set(path, Num(value + step));
    const std::map<std::string, double> after = OwnResiduals(b);
    b.Set(path, Num(value));
    std::map<std::string, double> moved;
    for (const auto& [name, r] : after) {
        const auto was = before.find(name);
        const double from = was == before.end() ? std::nan("") : was->second;
        if (std::isnan(r) && std::isnan(from)) continue;
        if (std::isnan(r) || std::isnan(from) || std::fabs(r - from) > tolerance) moved[name] = r - from;
    }
    return moved;
}

// A sub-model's member and the tie that binds it ("EQL_Eqn3#1": the second equation of that name).
struct Tied {
    std::string member;
    std::string tie;
};

// The ties of a model's members, numbered as written ({member, number}), the model being that of the
// point `at`: a scalar member's tie is the point's own among the ties of its name (the points from
// `first`), a member over the components ("Z", "X", "X1", "X2", "Y") is tied once per component.
inline std::vector<Tied> Ties(const std::string& model, const std::vector<std::pair<std::string, int>>& members, int at = 0,
                              const std::vector<std::string>& components = {"A", "B"}) {
    std::vector<Tied> out;
    const int nc = static_cast<int>(components.size());
    for (const auto& [member, number] : members) {
        const std::string name = "EQL_Eqn" + std::to_string(number) + "#";
        if (member == "Z" || member == "X" || member == "X1" || member == "X2" || member == "Y") {
            for (int k = 0; k < nc; ++k) out.push_back({model + "." + member + "(" + components[k] + ")", name + std::to_string(at * nc + k)});
        } else {
            out.push_back({model + "." + member, name + std::to_string(at)});
        }
    }
    return out;
}

// Each member moved by `step` moves its own tie by the step and no other equation of the model.
inline void ExpectEachTieMovesAlone(Built& b, const std::vector<Tied>& ties, double step = 0.125) {
    for (const Tied& t : ties) {
        SCOPED_TRACE(t.member);
        const std::map<std::string, double> moved = Moved(b, t.member, step);
        EXPECT_EQ(moved.size(), 1u);
        for (const auto& [name, by] : moved) {
            EXPECT_EQ(name, t.tie);
            EXPECT_NEAR(by, step, 1e-9);
        }
    }
}

}  // namespace kt::pipe
