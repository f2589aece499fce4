// The component categories of the polymer global structures (znglobal.cpp): a count, the component
// names at positions 1 to the count, the positions' index set and the set of the distinct names; and
// the set unions their list helpers make. A structure lists its categories as a table of
// Category rows, with the numbers of their statements written in its rows.
#pragma once

#include <cstddef>

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"

namespace kestrel::polymer {

using ComponentNames = EQL_ARRAY_I<EQL_COMPONENTS, EQL_COMPONENTS>;

// The texts of the name array `Names` of `m` at the positions 1 to the current value of its count
// `Count` (none when it is 0 or less), each once, the empty text included when a position holds no
// name. The result is one function-local set per category and structure type, shared by every
// structure of that type and overwritten by each call: the assignments copy it at once, and they run
// one structure at a time.
template <auto Count, auto Names, class Model>
EQL_SetValue& NamesAt(Model& m) {
    static EQL_StrSetValue result(nullptr);
    result -= ZQValue(result);
    for (const int k : expr::Integers(Range(1, (m.*Count).Integer()))) result += (m.*Names)(k).String();
    return result;
}

// The texts of the string array `texts` over the elements of `set`, in the set's order, each once,
// made in `result` (a helper's function-local set).
template <class Array>
EQL_SetValue& TextsOver(EQL_SetValue& result, EQL_STRINGSET& set, Array& texts) {
    result -= ZQValue(result);
    for (const char* r : expr::Each(set)) result += texts(r).String();
    return result;
}

// A set of names with the empty name taken out.
inline EQL_SetValue WithoutEmptyName(const EQL_SetValue& names) {
    EQL_SetValue out(names);
    out -= "";
    return out;
}

struct CategoryStatements {
    int positions;  // the index set, in both passes
    int count;      // the count's default
    int valid;      // the valid names of each position
    int set;        // the set of the distinct names
};

// One component category of a structure of type Model.
template <class Model>
struct Category {
    EQL_INTEGERPARAMETER Model::*count;
    ComponentNames Model::*names;
    EQL_INTEGERSET Model::*positions;
    EQL_STRINGSET Model::*set;
    const EQL_SetValue& (Model::*held)();  // the category's list helper: NamesAt over its array
    int initialCount;
    const char* meaning;  // what the count counts, for the error of a count below 0
    CategoryStatements n;
};

// The positions' index set of every category from its count as it stands, as pass `pass`.
template <class Model, std::size_t N>
void PositionSets(const Assignments& assign, Model& m, const Category<Model> (&groups)[N], int pass) {
    for (const auto& g : groups) InitialiseIndexSet(assign, m, m.*g.positions, Range(1, (m.*g.count).Integer()), g.n.positions, pass);
}

// Each category in turn: its count's default; its positions' index set again, from the count as it
// now stands, so that the first call on a new structure reaches the positions a second call reaches;
// the component names of the structure's list as the valid names of each position; and the set of the
// distinct names given.
template <class Model, std::size_t N>
void CategorySets(const Assignments& assign, Model& m, const Category<Model> (&groups)[N]) {
    const ZQValue& components = m.ComponentList()->Contents();
    for (const auto& g : groups) {
        assign(m.*g.count, g.initialCount, g.n.count);
        const int count = IntegerWithin(m.*g.count, 0, kNoUpperBound, g.meaning);
        InitialiseIndexSet(assign, m, m.*g.positions, Range(1, count), g.n.positions, 0);
        for (const int k : expr::Integers(Range(1, count))) assign((m.*g.names)(k).VALID(), components, g.n.valid);
        assign(m.*g.set, WithoutEmptyName((m.*g.held)()), g.n.set);
    }
}

}  // namespace kestrel::polymer
