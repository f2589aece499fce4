// Named categories of a model (the polymer structures' component categories, the suspension PVC
// reactor's species lists): a count, the names at the positions 1 to the count, the positions' index
// set and the set of the distinct names, made by the category's list helper (NamesAt,
// set_unions.h). A model lists its categories as a table of Category rows, with the numbers of their
// statements written in its rows.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/common/set_unions.h"

namespace kestrel::common {

struct CategoryStatements {
    int positions;  // the index set, in both passes
    int count;      // the count's default
    int valid;      // the valid names of each position
    int set;        // the set of the distinct names
};

// One category of a model of type Model, its names an array of type Names over its positions.
template <class Model, class Names>
struct Category {
    EQL_INTEGERPARAMETER Model::*count;
    Names Model::*names;
    EQL_INTEGERSET Model::*positions;
    EQL_STRINGSET Model::*set;
    const EQL_SetValue& (Model::*held)();  // the category's list helper: NamesAt over its array
    int initialCount;
    const char* meaning;  // what the count counts, for the error of a count out of its range
    CategoryStatements n;
    EQL_STRINGSET Model::*valid = nullptr;  // the valid names, when not the components of the list
};

// The count of a category as it stands: 0 or more, and no more positions than a set holds (a host
// error naming the count otherwise).
template <class Model, class Group>
int PositionCount(Model& m, const Group& g) {
    return CountWithin(m.*g.count, g.meaning);
}

// The positions' index set of every category from its count as it stands, as pass `pass`.
template <class Model, class Categories>
void PositionSets(const Assignments& assign, Model& m, const Categories& groups, int pass) {
    for (const auto& g : groups) InitialiseIndexSet(assign, m, m.*g.positions, Range(1, PositionCount(m, g)), g.n.positions, pass);
}

// Each category in turn: its count's default; its positions' index set again, from the count as it
// now stands, so that the first call on a new model reaches the positions a second call reaches;
// the component names of the model's list (or the names of the category's own valid set) as the
// valid names of each position; and the set of the distinct names given.
template <class Model, class Categories>
void CategorySets(const Assignments& assign, Model& m, const Categories& groups) {
    for (const auto& g : groups) {
        const ZQValue& valid = g.valid == nullptr ? m.ComponentList()->Contents() : (m.*g.valid).Contents();
        assign(m.*g.count, g.initialCount, g.n.count);
        const int count = PositionCount(m, g);
        InitialiseIndexSet(assign, m, m.*g.positions, Range(1, count), g.n.positions, 0);
        for (const int k : expr::Integers(Range(1, count))) assign((m.*g.names)(k).VALID(), valid, g.n.valid);
        assign(m.*g.set, WithoutEmptyName((m.*g.held)()), g.n.set);
    }
}

}  // namespace kestrel::common
