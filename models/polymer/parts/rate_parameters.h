// The rate parameters of the polymer global structures (znglobal.cpp): arrays of real variables over
// a reaction type's code set, its sites and its components, which the structure gives their defaults
// and fixes, so that the solver reads them as data. Each statement covers every element of the array,
// that is the index space the array is sized over; an array over an empty set has none.
#pragma once

#include <cstdio>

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

// Every element of `parameters` at 0.
template <class Array>
void Zero(const Assignments& assign, Array& parameters, int statement) {
    for (int i = 0; i < parameters.ElementCount(); ++i) assign(static_cast<EQL_VarParam&>(*parameters.ElementAt(i)), 0, statement);
}

// Every element of `parameters` at 0, then every element fixed.
template <class Array>
void ZeroAndFix(const Assignments& assign, Array& parameters, const ValueAndFixing& n) {
    Zero(assign, parameters, n.value);
    Fix(assign, parameters, n.fixed);
}

// The value of a reference temperature ("TR_" element, kelvin) as a rate law divides by it: a value
// not above 0 is a host error of one line, "'<path>' is <value>, not above 0 K: the reference
// temperature of a rate law, which it divides by". The kinetics models read every "TR_" element
// through it where they build their rate constants.
inline double ReferenceTemperature(const EQL_VarParamProp& tr) {
    const double value = tr.Real();
    if (value > 0.0) return value;
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    eqx::Raise({"'", tr.Path(), "' is ", text, ", not above 0 K: the reference temperature of a rate law, which it divides by"});
}

}  // namespace kestrel::polymer
