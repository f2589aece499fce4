// One value of a point moved at a time, and the residuals that move then: a link between two
// members that agree at a consistent point reads both of them only once one has moved. A move
// can be checked against the one equation it should show in (ExpectMoves, ExpectBothSidesMove), or
// against every equation of the model, of which only its own tie may move (ExpectEachTieMovesAlone).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/library_fixture.h"
#include "support/steady_state.h"

namespace kt {

struct Moved {
    std::string path;  // the value moved, by `step`
    double step;
    std::string name;  // the equation, the nth of that name in force
    int nth;
    double residual;  // what it shows then
};

// Each move alone from the point the object stands at, the value put back after it.
inline void ExpectMoves(Built& b, const std::vector<Moved>& moves, double tolerance) {
    for (const Moved& m : moves) {
        const double was = Read(b, m.path);
        b.Set(m.path, Num(was + m.step));
        EXPECT_NEAR(b.ResidualOf(m.name, m.nth), m.residual, tolerance) << m.path << " moved: " << m.name << " #" << m.nth;
        b.Set(m.path, Num(was));
    }
}

// A sub-model's member moved by `step` off the model's quantity it is tied to: the tie (the
// member less the quantity) shows the step. `first` is the step of the first, each next one a
// hundredth more, so that no two ties read the same.
struct TiedStep {
    std::string path;  // the sub-model's member
    std::string name;
    int nth = 0;
};
inline std::vector<Moved> TieMoves(const std::vector<TiedStep>& ties, double first = 0.01) {
    std::vector<Moved> out;
    double step = first;
    for (const TiedStep& t : ties) {
        out.push_back({t.path, step, t.name, t.nth, step});
        step += 0.01;
    }
    return out;
}

// A link `name` (the nth of that name in force) between `member` and `quantity`, the residual the
// member less the quantity: at whatever point the object stands, moving the member by a step moves
// the residual by the step, moving the quantity moves it back by the step. Both values are put back.
struct Linked {
    std::string name;
    int nth;
    std::string member, quantity;
};
inline void ExpectBothSidesMove(Built& b, const std::vector<Linked>& links, double step = 0.125) {
    for (const Linked& l : links) {
        const double before = b.ResidualOf(l.name, l.nth);
        const double tolerance = 1e-9 * (1.0 + std::fabs(before));
        for (const auto& [path, sign] : {std::pair{l.member, 1.0}, std::pair{l.quantity, -1.0}}) {
            const double was = Read(b, path);
            b.Set(path, Num(was + step));
            EXPECT_NEAR(b.ResidualOf(l.name, l.nth), before + sign * step, tolerance) << path << " moved: " << l.name << " #" << l.nth;
            b.Set(path, Num(was));
        }
    }
}

// One configuration of a type and the links it makes, each moved on both sides there.
struct LinkedCase {
    const char* label;
    Settings values;
    Ports connections;
    std::vector<Linked> links;
};
inline void ExpectBothSidesMove(const std::string& type, const LinkedCase& c) {
    SCOPED_TRACE(c.label);
    auto b = Make(type, c.values, c.connections);
    ExpectBothSidesMove(*b, c.links);
}

// Rows of links of the sub-model `sub` to its model: statement `number`, the sub-model's member
// and the model's quantity; a row whose member ends in "()" is one link per component, in the
// order of `components`, both paths taking the component between the brackets.
struct LinkedRow {
    int number;
    std::string member, quantity;
};
inline std::vector<Linked> LinkedOf(const std::string& sub, const std::vector<LinkedRow>& rows,
                                    const std::vector<std::string>& components) {
    std::vector<Linked> out;
    auto per = [](const std::string& path, const std::string& c) { return path.substr(0, path.size() - 1) + c + ")"; };
    for (const LinkedRow& r : rows) {
        const std::string name = "EQL_Eqn" + std::to_string(r.number);
        const bool each = r.member.size() > 2 && r.member.compare(r.member.size() - 2, 2, "()") == 0;
        if (!each) {
            out.push_back({name, 0, sub + "." + r.member, r.quantity});
            continue;
        }
        for (size_t k = 0; k < components.size(); ++k)
            out.push_back({name, static_cast<int>(k), sub + "." + per(r.member, components[k]), per(r.quantity, components[k])});
    }
    return out;
}

// ---- moves read against every residual of the model ----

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
        } catch (const EQL_HostError&) {}
        out[name + "#" + std::to_string(seen[name]++)] = r;
    }
    return out;
}

// The residuals that moved, and by how much, once `path` has moved by `step` (put back after).
inline std::map<std::string, double> MovedResiduals(Built& b, const std::string& path, double step, double tolerance = 1e-12) {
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
struct MemberTie {
    std::string member;
    std::string tie;
};

// The ties of a model's members, numbered as written ({member, number}), the model being that of the
// point `at`: a scalar member's tie is the point's own among the ties of its name (the points from
// `first`), a member over the components ("Z", "X", "X1", "X2", "Y") is tied once per component.
inline std::vector<MemberTie> MemberTies(const std::string& model, const std::vector<std::pair<std::string, int>>& members, int at = 0,
                                         const std::vector<std::string>& components = {"A", "B"}) {
    std::vector<MemberTie> out;
    const int nc = static_cast<int>(components.size());
    for (const auto& [member, number] : members) {
        const std::string name = "EQL_Eqn" + std::to_string(number) + "#";
        if (member == "Z" || member == "X" || member == "X1" || member == "X2" || member == "Y") {
            for (int k = 0; k < nc; ++k)
                out.push_back({model + "." + member + "(" + components[k] + ")", name + std::to_string(at * nc + k)});
        } else {
            out.push_back({model + "." + member, name + std::to_string(at)});
        }
    }
    return out;
}

// Each member moved by `step` moves its own tie by the step and no other equation of the model.
inline void ExpectEachTieMovesAlone(Built& b, const std::vector<MemberTie>& ties, double step = 0.125) {
    for (const MemberTie& t : ties) {
        SCOPED_TRACE(t.member);
        const std::map<std::string, double> moved = MovedResiduals(b, t.member, step);
        EXPECT_EQ(moved.size(), 1u);
        for (const auto& [name, by] : moved) {
            EXPECT_EQ(name, t.tie);
            EXPECT_NEAR(by, step, 1e-9);
        }
    }
}

}  // namespace kt
