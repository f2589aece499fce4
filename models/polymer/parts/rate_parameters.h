// The rate parameters of the polymer global structures (znglobal.cpp): arrays of real variables over
// a reaction type's code set, its sites and its components, which the structure gives their defaults
// and fixes, so that the solver reads them as data. Each statement covers every element of the array,
// that is the index space the array is sized over; an array over an empty set has none.
#pragma once

#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"

namespace kestrel::polymer {

struct ValueAndFixing {
    int value;  // the value 0 of every element
    int fixed;  // every element fixed
};

// Every element of `parameters` fixed, keeping the default value of its type.
template <class Array>
void Fix(const Assignments& assign, Array& parameters, int statement) {
    for (int i = 0; i < parameters.ElementCount(); ++i)
        assign(static_cast<EQL_Variable&>(*parameters.ElementAt(i)).SPEC(), Fixed, statement);
}

// Every element of `parameters` at 0, then every element fixed.
template <class Array>
void ZeroAndFix(const Assignments& assign, Array& parameters, const ValueAndFixing& n) {
    for (int i = 0; i < parameters.ElementCount(); ++i) assign(static_cast<EQL_Variable&>(*parameters.ElementAt(i)), 0, n.value);
    Fix(assign, parameters, n.fixed);
}

}  // namespace kestrel::polymer
