// One value of a point moved at a time, and the residual one equation shows then: a link between
// two members that agree at a consistent point reads both of them only once one has moved.
#pragma once

#include <gtest/gtest.h>

#include <string>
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
struct Tied {
    std::string path;  // the sub-model's member
    std::string name;
    int nth = 0;
};
inline std::vector<Moved> TieMoves(const std::vector<Tied>& ties, double first = 0.01) {
    std::vector<Moved> out;
    double step = first;
    for (const Tied& t : ties) {
        out.push_back({t.path, step, t.name, t.nth, step});
        step += 0.01;
    }
    return out;
}

}  // namespace kt
