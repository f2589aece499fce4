// Loops over the pairs of two sets and copies of a set less one element, for the assignment passes
// that give the attributes of solids components their specifications.
#pragma once

#include "frame/expr/sets.h"

namespace kestrel::common {

// Every (c, a) of `components` × `attributes`, components outer.
template <class F>
void EachPair(const ZQValue& components, const ZQValue& attributes, F&& f) {
    for (const char* c : expr::Strings(components))
        for (const char* a : expr::Strings(attributes)) f(c, a);
}

// A copy of the set's contents without `element`.
inline EQL_StrSetValue Without(EQL_STRINGSET& set, const char* element) {
    EQL_StrSetValue copy(set.Contents());
    copy -= element;
    return copy;
}

}  // namespace kestrel::common
