// What the pump curve (models/pump/pumpperfcurve_equations.cpp) and the compressor curve
// (models/pump/comprperfcurve_equations.cpp, comprperfcurve_calls_equations.cpp) do alike in their
// curve calls: a table of curves by points handed over with the curve index fastest, a vector over
// the curves 1 to a count, a value held within two bounds by the base library's limit routine, and
// the choice between the reference and the operating shaft speed. Each curve writes its call names
// and call-site ids at its calls.
#pragma once

#include <algorithm>

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "models/common/yes_no.h"

namespace kestrel::pump {

// The number of values in 1 to `count`.
inline int ValuesUpTo(int count) { return std::max(0, count); }

// A table of `rows` curves by `columns` points (or coefficients): both sizes, then the elements
// with the curve index fastest, one point of every curve before the next point.
template <class B, class Table>
void Matrix(B& b, Table& table, int rows, int columns) {
    b.Argument();
    b.SetDimensionSize(ValuesUpTo(rows));
    b.SetDimensionSize(ValuesUpTo(columns));
    for (int j = 1; j <= columns; ++j)
        for (int i = 1; i <= rows; ++i) b.Element(table(i, j));
}

// A vector over the curves 1 to `count`: its size, then its elements in order.
template <class B, class Values>
void CurveVector(B& b, Values& vector, int count) {
    b.Argument();
    b.SetDimensionSize(ValuesUpTo(count));
    for (int i = 1; i <= count; ++i) b.Element(vector(i));
}

// value held within lower and upper, as `bounded`.
inline void Limit(expr::Walk& w, const char* name, int site, EQL_VarParam& value, EQL_REALPARAMETER& lower, EQL_REALPARAMETER& upper,
                  EQL_VarParam& bounded) {
    w.Call<EQLProc_PLIMIT>(
        name, site, 0,
        [&](auto& b) {
            b.Argument(value);
            b.Argument(lower);
            b.Argument(upper);
            b.Argument(bounded);
        },
        0);
}

// The block of a pair that a curve's extrapolation option chooses: at the reference shaft speed
// for "Yes", at the operating one for "No", none otherwise.
template <class AtReference, class AtOperating>
void SpeedPair(YesNo extrapolate, AtReference&& atReference, AtOperating&& atOperating) {
    switch (extrapolate) {
        case YesNo::Yes: atReference(); break;
        case YesNo::No: atOperating(); break;
        case YesNo::Other: break;
    }
}

}  // namespace kestrel::pump
