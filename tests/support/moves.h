// One value of a point moved at a time, and the residual one equation shows then: a link between
// two members that agree at a consistent point reads both of them only once one has moved.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// Rows of links of the sub-model `sub` to its model: statement `number`, the sub-model's member
// and the model's quantity; a row whose member ends in "()" is one link per component, in the
// order of `components`, both paths taking the component between the brackets.
struct LinkedRow {
    int number;
    std::string member, quantity;
};
inline std::vector<Linked> LinkedOf(const std::string& sub, const std::vector<LinkedRow>& rows, const std::vector<std::string>& components) {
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

}  // namespace kt
