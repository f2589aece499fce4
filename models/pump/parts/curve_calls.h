// What the pump curve (models/pump/pumpperfcurve_equations.cpp) and the compressor curve
// (models/pump/comprperfcurve_equations.cpp, comprperfcurve_calls_equations.cpp) do alike in their
// curve calls: a table of curves by points handed over with the curve index fastest, a vector over
// the curves 1 to a count, a value held within two bounds by the base library's limit routine, the
// shaft speed a block is read at, and the walk over a table of blocks. Each curve writes its call
// names and call-site ids in its own table of blocks.
#pragma once

#include <algorithm>
#include <cstddef>

#include "Lathe51/procedures.h"
#include "frame/expr/walk.h"
#include "models/common/yes_no.h"
#include "models/pump/pumpperfcurve_options.h"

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

// The shaft speed a block of curve calls is read at: the reference speed, read when the
// extrapolation option is "Yes"; the operating speed in its stead, read on "No"; or the operating
// speed alone, read whatever the option (the pressures, which have no reference form).
enum class Speed { Reference, Operating, OperatingAlone };

// Whether the extrapolation option reads a block at `speed`: none on an answer other than "Yes" or
// "No" but those at the operating speed alone.
constexpr bool ReadAt(Speed speed, YesNo extrapolate) {
    switch (speed) {
        case Speed::Reference: return extrapolate == YesNo::Yes;
        case Speed::Operating: return extrapolate == YesNo::No;
        case Speed::OperatingAlone: return true;
    }
    return false;
}

// "REFSHAFTSPEED" or "ACTSHAFTSPEED", the shaft speed a block is read at.
template <class Curve>
EQL_VarParam& ShaftSpeed(Curve& m, Speed speed) {
    return speed == Speed::Reference ? m.REFSHAFTSPEED : m.ACTSHAFTSPEED;
}

// A variable of a block at the reference and at the operating shaft speed: one variable for both
// where the quantity has no reference form.
struct AtSpeeds {
    EQL_VarParam& reference;
    EQL_VarParam& operating;

    EQL_VarParam& At(Speed speed) const { return speed == Speed::Reference ? reference : operating; }
};

// Which block of curve calls a row of a curve's table is: its flow basis ("FLOWVAR"), its quantity
// (of the curve's own enumeration) and the shaft speed it is read at.
template <class Quantity>
struct Block {
    Flow flow;
    Quantity quantity;
    Speed speed;
};

// A procedure call of a block: its name and its call-site id.
struct Call {
    const char* name;
    int site;
};

// An efficiency block: the efficiency curve's call and the limit call that holds its value within
// "EFFMIN" and "EFFMAX".
template <class Quantity>
struct EfficiencyBlock {
    Block<Quantity> block;
    Call curve;
    Call limit;
};

// The sequence of a curve's calls over a table of blocks, one row per block (`block`, with its names
// and call-site ids): each row of the flow basis and quantity that the options choose, at a speed
// that the extrapolation option reads, handed to `visit` in the table's order.
template <class Row, std::size_t N, class Quantity, class Visit>
void EachChosenBlock(const Row (&rows)[N], Flow flow, Quantity quantity, YesNo extrapolate, Visit&& visit) {
    for (const Row& row : rows)
        if (row.block.flow == flow && row.block.quantity == quantity && ReadAt(row.block.speed, extrapolate)) visit(row);
}

}  // namespace kestrel::pump
