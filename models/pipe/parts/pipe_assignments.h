// The assignments the pipes make alike: a conditional property-model set handed to the host, and
// compositions that start from an even split.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/protocol.h"
#include "models/pipe/parts/pipe_options.h"

namespace kestrel::pipe {

// The conditional set `set` of model `m` with the contents `value`, handed to the host for pass `pass`.
template <class M>
void InitialiseIndexSet(const Assignments& assign, M& m, EQL_INTEGERSET& set, const EQL_IntSetValue& value, int statement, int pass) {
    EQL_Value tagged(value, assign.Source(), assign.Level(), statement);
    m.InitialiseInternalIndexSet(set, &tagged, pass);
}

// The same for the contents 1..k.
template <class M>
void InitialiseIndexSet(const Assignments& assign, M& m, EQL_INTEGERSET& set, int k, int statement, int pass) {
    InitialiseIndexSet(assign, m, set, Range(1, k), statement, pass);
}

// 1/NC for each component of `x`; an empty list assigns nothing.
template <class Fractions>
void EqualFractions(const Assignments& assign, Fractions&& x, EQL_COMPONENTLISTNAME& comps, int statement) {
    for (const char* c : expr::Each(comps)) assign(x(c), 1.0 / Size(comps.Contents()), statement);
}

// The statements that copy a pipe's polymer sets from its component list's options "POLYMER" and
// "SEGMENTS", and give every segment its parachor.
struct PolymerSetStatements {
    int polymer;
    int segments;
    int parachor;
};

template <class M>
void PolymerSets(const Assignments& assign, M& m, const PolymerSetStatements& n) {
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.POLYMER, options("POLYMER").v(), n.polymer);
    assign(m.SEGMENTS, options("SEGMENTS").v(), n.segments);
    for (const char* s : expr::Each(m.SEGMENTS)) assign(m.PS(s), 181.8, n.parachor);
}

// The statements that switch the polymer members of one property model on: the switch, then the
// segment set.
struct PolymerModelStatements {
    int option;
    int segments;
};

// The property model `e` (a base-library property model with polymer members) carries the pipe's
// segments `segments`.
template <class Props>
void PolymerModel(const Assignments& assign, Props& e, EQL_STRINGSET& segments, const PolymerModelStatements& n) {
    assign(e.POLYMER, "yes", n.option);
    assign(e.SEGMENTS, segments.Contents(), n.segments);
}

}  // namespace kestrel::pipe
