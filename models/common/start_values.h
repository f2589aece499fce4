// Bounds and start values that the assignment passes of several families give alike. Each takes its
// statements' numbers from its caller.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/protocol.h"

namespace kestrel::common {

// The flowsheet's temperature limits as the bounds of `variable`: "T_MAX" the upper one, as statement
// `upper`, "T_MIN" the lower one, as statement `lower`.
template <class Model>
void TemperatureRange(const Assignments& assign, Model& m, EQL_REALVARIABLE& variable, int upper, int lower) {
    assign(variable.UPPER(), (*m.T_MAX).Real(), upper);
    assign(variable.LOWER(), (*m.T_MIN).Real(), lower);
}

// Every component of `components` at 1/N, N their number, as statement `statement`; an empty list
// assigns nothing (and divides by nothing).
template <class Fractions>
void EqualFractions(const Assignments& assign, Fractions& x, EQL_STRINGSET& components, int statement) {
    for (const char* c : expr::Each(components)) assign(x(c), 1.0 / Size(components.Contents()), statement);
}

}  // namespace kestrel::common
