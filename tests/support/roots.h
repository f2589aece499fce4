// A root of a function of one value that changes sign on an interval, for tests that put a model at
// the root of an implicit equation.
#pragma once

#include <functional>

namespace kt {

// A root of f on [lo, hi] where f changes sign, by halving.
inline double Halve(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace kt
