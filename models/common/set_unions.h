// The unions that list helpers of several families make over the positions 1 to a count: the names a
// name array holds there (the polymer structures' component categories, the suspension PVC
// reactor's species lists); the points of a distribution grid are models/common/polymer_sets.h. Each
// result is one function-local set per helper and model type, shared by every model of that type and
// overwritten by each call: the assignments copy it at once, and they run one model at a time.
#pragma once

#include "frame/expr/sets.h"
#include "frame/model/ranges.h"

namespace kestrel::common {

// The texts of the name array `Names` of `m` at the positions 1 to the current value of its count
// `Count` (none when it is 0 or less), each once, the empty text included when a position holds no
// name.
template <auto Count, auto Names, class Model>
EQL_SetValue& NamesAt(Model& m) {
    static EQL_StrSetValue result(nullptr);
    result -= ZQValue(result);
    for (const int k : expr::Integers(Range(1, (m.*Count).Integer()))) result += (m.*Names)(k).String();
    return result;
}

// A set of names with the empty name taken out.
inline EQL_SetValue WithoutEmptyName(const EQL_SetValue& names) {
    EQL_SetValue out(names);
    out -= "";
    return out;
}

}  // namespace kestrel::common
