// Array arguments of the base library's routines: a vector over one set (components, points, curves),
// a matrix over components and attribute names.
#pragma once

#include <type_traits>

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

// The key of an element of a set: a name, or a number for an integer set.
template <class Set>
using KeyOf = std::conditional_t<std::is_base_of_v<EQL_INTEGERSET, Set>, int, const char*>;

// An array argument over one, two or three sets of names or integers, in key order: the sizes, then
// `element(k1, ...)` with the first key varying fastest.
template <class Binding, class S1, class F>
void ArrayArgument(Binding& b, S1& s1, F&& element) {
    b.Argument();
    b.SetDimensionSize(s1.Contents().SetSize());
    for (KeyOf<S1> k1 : expr::Each(s1)) b.Element(element(k1));
}
template <class Binding, class S1, class S2, class F>
void ArrayArgument(Binding& b, S1& s1, S2& s2, F&& element) {
    b.Argument();
    b.SetDimensionSize(s1.Contents().SetSize());
    b.SetDimensionSize(s2.Contents().SetSize());
    for (KeyOf<S2> k2 : expr::Each(s2))
        for (KeyOf<S1> k1 : expr::Each(s1)) b.Element(element(k1, k2));
}
template <class Binding, class S1, class S2, class S3, class F>
void ArrayArgument(Binding& b, S1& s1, S2& s2, S3& s3, F&& element) {
    b.Argument();
    b.SetDimensionSize(s1.Contents().SetSize());
    b.SetDimensionSize(s2.Contents().SetSize());
    b.SetDimensionSize(s3.Contents().SetSize());
    for (KeyOf<S3> k3 : expr::Each(s3))
        for (KeyOf<S2> k2 : expr::Each(s2))
            for (KeyOf<S1> k1 : expr::Each(s1)) b.Element(element(k1, k2, k3));
}

}  // namespace kestrel::common
