// The component categories of the polymer global structures (znglobal.cpp, and frglobal.cpp and
// frglobal2.cpp through free_radical_assignments.h): a count, the component names at positions 1 to
// the count, the positions' index set and the set of the distinct names; and the set unions their
// list helpers make. A structure lists its categories as a table of Category rows, with the numbers
// of their statements written in its rows.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/protocol.h"
#include "frame/model/ranges.h"
#include "models/common/name_categories.h"
#include "models/common/set_unions.h"

namespace kestrel::polymer {

using ComponentNames = EQL_ARRAY_I<EQL_COMPONENTS, EQL_COMPONENTS>;

// The names at the positions of a category (models/common/set_unions.h).
using common::NamesAt;

// The texts of the string array `texts` over the elements of `set`, in the set's order, each once,
// made in `result` (a helper's function-local set).
template <class Array>
EQL_SetValue& TextsOver(EQL_SetValue& result, EQL_STRINGSET& set, Array& texts) {
    result -= ZQValue(result);
    for (const char* r : expr::Each(set)) result += texts(r).String();
    return result;
}

// A set of names with the empty name taken out (models/common/set_unions.h).
using common::WithoutEmptyName;

// The categories and their passes (models/common/name_categories.h), over component-name arrays.
template <class Model>
using Category = common::Category<Model, ComponentNames>;
using common::CategorySets;
using common::CategoryStatements;
using common::PositionSets;

}  // namespace kestrel::polymer
