// A run of ties "sub-model member = own member" checked at values of their own: every member the
// run names gets a value no other member has, and each tie's residual must be the difference of
// the two values, in the order the model writes them. A tie that reads a neighbour's member, or one side twice,
// shows another residual, even where every tie holds at the points other tests use.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/library_fixture.h"

namespace kt {

// One tie: the sub-model's member, the model's own, and whether it runs over the components.
struct TieRow {
    std::string sub, own;
    bool perComponent = false;
};

// Which side of a tie the model writes first: the sub-model's member (`sub - own`), or its own.
enum class TieOrder { SubFirst, OwnFirst };

// The ties of the sub-model at `prefix` ("PFLASH3(1)."), "EQL_Eqn<first>" onwards in the order
// given, one equation a component for a row over the components.
inline void ExpectTies(Built& b, const std::string& prefix, int first, const std::vector<TieRow>& rows,
                       TieOrder order = TieOrder::SubFirst, const std::vector<std::string>& components = {"A", "B"}) {
    const double sign = order == TieOrder::SubFirst ? 1.0 : -1.0;
    std::map<std::string, double> value;
    auto give = [&](const std::string& path) {
        if (value.count(path) == 0) {
            value[path] = 3.1 + 0.37 * static_cast<double>(value.size());
            b.Set(path, Num(value[path]));
        }
        return value[path];
    };
    struct Check {
        std::string name;
        int nth;
        double residual;
    };
    std::vector<Check> checks;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = "EQL_Eqn" + std::to_string(first + static_cast<int>(i));
        const TieRow& r = rows[i];
        if (!r.perComponent) {
            checks.push_back({name, 0, sign * (give(prefix + r.sub) - give(r.own))});
            continue;
        }
        int nth = 0;
        for (const auto& c : components)
            checks.push_back({name, nth++, sign * (give(prefix + r.sub + "(" + c + ")") - give(r.own + "(" + c + ")"))});
    }
    for (const Check& c : checks) EXPECT_NEAR(b.ResidualOf(c.name, c.nth), c.residual, 1e-12) << prefix << " " << c.name << " #" << c.nth;
}

}  // namespace kt
