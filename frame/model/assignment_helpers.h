// What the assignment passes of every family do alike: size a conditional sub-model set and hand an
// internal index set its contents, start a composition at equal fractions, bound a temperature by the
// flowsheet's limits, fix a table of variables at their values, and name the fixed, free and initial
// kinds of a variable. Each helper takes the numbers of its statements from its caller, where they
// stand written out:
//
//   kestrel::InitialiseIndexSet(assign, m, m.EQL_PLIQ_SET1, kestrel::Range(1, 1), 30, pass);
//   kestrel::EqualFractions(assign, m.Z, *m.ComponentList(), 41);
//   kestrel::TemperatureRange(assign, m, m.T, {.upper = 106, .lower = 107});
#pragma once

#include <cstddef>

#include "frame/expr/sets.h"
#include "frame/helpers/helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"

namespace kestrel {

// The values a model gives a variable's SPEC: fixed, free, initial (`using namespace kestrel::spec;`
// brings the three into a source).
inline namespace spec {
inline constexpr EQL_SpecType Fixed = EQL_SpecType_Fixed;
inline constexpr EQL_SpecType Free = EQL_SpecType_Free;
inline constexpr EQL_SpecType Initial = EQL_SpecType_Initial;
}  // namespace spec

// The size of a conditional sub-model set: `count` elements when the option as it stands, `now`,
// is the `kind` the sub-model serves; none otherwise.
template <class Kind>
int PropertyModels(Kind now, Kind kind, int count) {
    return now == kind ? count : 0;
}

// The internal index set `set` of `model` holds `contents`, as statement `statement` of pass `pass`
// (0 before the body, 1 after).
inline void InitialiseIndexSet(const Assignments& assign, EQL_Container& model, EQL_Set& set, const EQL_SetValue& contents, int statement,
                               int pass) {
    EQL_Value tagged(contents, assign.Source(), assign.Level(), statement);
    model.InitialiseInternalIndexSet(set, &tagged, pass);
}

// A conditional sub-model's index set, {1} when the reading of the options `Selection` selects the
// sub-model and {} otherwise, and the statement that initialises it: a row of a model's table.
template <class Model, class Selection>
struct ConditionalSet {
    EQL_INTEGERSET Model::*set;
    bool (Selection::*selected)() const;
    int statement;
};

// The set of one row `c` from the reading of the options `now`, as pass `pass`.
template <class Model, class Selection>
void InitialiseConditionalSet(const Assignments& assign, Model& m, int pass, const Selection& now,
                              const ConditionalSet<Model, Selection>& c) {
    InitialiseIndexSet(assign, m, m.*c.set, EQL_IntSetValue(1, (now.*c.selected)() ? 1 : 0), c.statement, pass);
}

// The sets of the table `sets` from the options as they stand (Selection::Of reads them), as pass
// `pass`.
template <class Model, class Selection, std::size_t N>
void InitialiseConditionalSets(const Assignments& assign, Model& m, int pass, const ConditionalSet<Model, Selection> (&sets)[N]) {
    const Selection now = Selection::Of(m);
    for (const auto& c : sets) InitialiseConditionalSet(assign, m, pass, now, c);
}

// The statements of a model whose index sets follow its options, between the sets' two
// initialisations: `sets(assign, m, 0)` from the options as they stand on entry, then
// `statements(assign, m)`, then `sets(assign, m, 1)` from the options as the statements leave them.
template <class Model, class Sets, class Statements>
void StatementsBetweenSets(const Assignments& assign, Model& m, Sets&& sets, Statements&& statements) {
    sets(assign, m, 0);
    statements(assign, m);
    sets(assign, m, 1);
}

// After statements that changed the options the set of the row `c` follows the reading `now`: a set
// whose contents the options now decide otherwise is brought up to them (as pass 0; the second pass
// leaves it so), so that a statement that addresses its element reaches one that is there and the
// first call ends as a second would.
template <class Model, class Selection>
void ReachConditionalSet(const Assignments& assign, Model& m, const Selection& now, const ConditionalSet<Model, Selection>& c) {
    const bool holds = (now.*c.selected)();
    if ((In(1, (m.*c.set).Contents()) != 0) != holds)
        InitialiseIndexSet(assign, m, m.*c.set, EQL_IntSetValue(1, holds ? 1 : 0), c.statement, 0);
}

// The same for every set of the table `sets`.
template <class Model, class Selection, std::size_t N>
void ReachConditionalSets(const Assignments& assign, Model& m, const ConditionalSet<Model, Selection> (&sets)[N]) {
    const Selection now = Selection::Of(m);
    for (const auto& c : sets) ReachConditionalSet(assign, m, now, c);
}

// A variable fixed at a value: its specification fixed as statement `spec`, then its value as
// statement `statement`; a row of a model's table, the rows made in their order.
struct FixedValue {
    EQL_REALVARIABLE& variable;
    double value;
    int spec;
    int statement;
};
template <std::size_t N>
void FixValues(const Assignments& assign, const FixedValue (&values)[N]) {
    for (const FixedValue& f : values) {
        assign(f.variable.SPEC(), EQL_SpecType_Fixed, f.spec);
        assign(f.variable, f.value, f.statement);
    }
}

// Every component of `components` starts at 1/N in `x`, N their number, as statement `statement`; an
// empty list assigns nothing and divides by nothing. `x` is an array over the components or a function
// that gives the element of a component.
template <class Fractions>
void EqualFractions(const Assignments& assign, Fractions&& x, EQL_STRINGSET& components, int statement) {
    for (const char* c : expr::Each(components)) assign(x(c), 1.0 / Size(components.Contents()), statement);
}

// The same for an array over (component, feed): every pair at 1/N.
template <class Fractions>
void EqualFeedFractions(const Assignments& assign, Fractions& x, EQL_STRINGSET& components, EQL_STRINGSET& feeds, int statement) {
    for (const char* c : expr::Each(components))
        for (const char* j : expr::Each(feeds)) assign(x(c, j), 1.0 / Size(components.Contents()), statement);
}

// The statements of a variable's bounds.
struct RangeStatements {
    int upper;
    int lower;
};

// The flowsheet's temperature limits as the bounds of `variable`: "T_MAX" of the model `m` the upper
// one, "T_MIN" the lower one.
template <class Model>
void TemperatureRange(const Assignments& assign, Model& m, EQL_REALVARIABLE& variable, RangeStatements statements) {
    assign(variable.UPPER(), (*m.T_MAX).Real(), statements.upper);
    assign(variable.LOWER(), (*m.T_MIN).Real(), statements.lower);
}

}  // namespace kestrel
