// Array arguments of the base library's routines: a vector over one set (components, points, curves),
// a matrix over components and attribute names.
#pragma once

#include "frame/expr/sets.h"
#include "frame/frame.h"

namespace kestrel::common {

// A vector argument: its size, then `element(c)` for each member c of the set, in the set's order.
template <class Binding, class F>
void VectorArgument(Binding& b, EQL_STRINGSET& set, F&& element) {
    b.Argument();
    b.SetDimensionSize(set.Contents().SetSize());
    for (const char* c : expr::Each(set)) b.Element(element(c));
}
template <class Binding, class F>
void VectorArgument(Binding& b, EQL_INTEGERSET& set, F&& element) {
    b.Argument();
    b.SetDimensionSize(set.Contents().SetSize());
    for (int i : expr::Each(set)) b.Element(element(i));
}

// A matrix argument over components and attribute names: the two sizes, then `element(c, a)` with
// the component varying fastest.
template <class Binding, class F>
void MatrixArgument(Binding& b, EQL_STRINGSET& components, EQL_STRINGSET& attributes, F&& element) {
    b.Argument();
    b.SetDimensionSize(components.Contents().SetSize());
    b.SetDimensionSize(attributes.Contents().SetSize());
    for (const char* a : expr::Each(attributes))
        for (const char* c : expr::Each(components)) b.Element(element(c, a));
}

}  // namespace kestrel::common
