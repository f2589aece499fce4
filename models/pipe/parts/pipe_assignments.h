// The assignments the pipes make alike: a conditional property-model set handed to the host, and
// compositions that start from an even split.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/protocol.h"
#include "models/pipe/parts/pipe_options.h"

namespace kestrel::pipe {

// The conditional set `set` of model `m`, 1..k, handed to the host for pass `pass`.
template <class M>
void InitialiseIndexSet(const Assignments& assign, M& m, EQL_INTEGERSET& set, int k, int statement, int pass) {
    EQL_Value range(Range(1, k), assign.Source(), assign.Level(), statement);
    m.InitialiseInternalIndexSet(set, &range, pass);
}

// 1/NC for each component of `x`; an empty list assigns nothing.
template <class Fractions>
void EqualFractions(const Assignments& assign, Fractions&& x, EQL_COMPONENTLISTNAME& comps, int statement) {
    for (const char* c : expr::Each(comps)) assign(x(c), 1.0 / Size(comps.Contents()), statement);
}

}  // namespace kestrel::pipe
