// Assignment helpers both pipe tees use: handing an internal index set its contents for a pass, equal
// initial mole fractions, and the intersection of two sets' contents.
#pragma once

#include "frame/frame.h"
#include "frame/model/protocol.h"

namespace kestrel::tee {

// Hands `value` to the host as the contents of the internal index set `set` for pass `pass`.
template <class Tee>
void InitialiseIndexSet(const Assignments& assign, Tee& m, EQL_Set& set, const ZQValue& value, int statement, int pass) {
    EQL_Value tagged(EQL_SetValue(value), assign.Source(), assign.Level(), statement);
    m.InitialiseInternalIndexSet(set, &tagged, pass);
}

// 1/N for each of the N components.
template <class Fractions>
void EqualFractions(const Assignments& assign, Fractions&& x, EQL_COMPONENTLISTNAME& comps, int statement) {
    for (const char* c : expr::Each(comps)) assign(x(c), 1.0 / Size(comps.Contents()), statement);
}

// The left set's contents intersected with the right's.
inline ZQValue Both(EQL_Set& left, EQL_Set& right) {
    ZQValue both = EQL_StrSetValue(EQL_SetValue(left.Contents()));
    both *= right.Contents();
    return both;
}

}  // namespace kestrel::tee
