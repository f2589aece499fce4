// Ties of a sub-model's members to its model's: each equation the sub-model's member less the
// model's quantity, in the group and under the name written at the call, once or per component.
//
//     kestrel::WithElement1(m.PFLASH2, m.EQL_PFLASH2_SET1, [&](EQL_PROPS_FLASH2& p) {
//         Tie tie(w, p, m);
//         tie(34, "EQL_Eqn34", p.T, m.OUT_P.T);
//         tie.Each(36, "EQL_Eqn36", p.Z, m.OUT_P.Z);
//     });
//
// Each ties one equation per component of the sub-model's list that the model's list holds too, in
// the order of the sub-model's list, all under one name; Each with a set of its own runs over that
// set instead. Either side may be any operand or expression of the builder; Each takes each side as
// a callable of the component: an array, a lambda, or Row, the row of an array of two keys that a
// sub-model of one point ties to:
//
//     tie.Each(71, "EQL_Eqn138", p.Z, Row(m.Z_, i));
#pragma once

#include <utility>

#include "frame/expr/sets.h"
#include "frame/expr/walk.h"

namespace kestrel::expr {

// The row `row` of `array` (keys: row, component) as a callable of the component.
template <class Array, class Key>
auto Row(Array& array, Key row) {
    return [&array, row](const char* c) -> decltype(auto) { return array(row, c); };
}

class Tie {
public:
    // Compositions over the components of the sub-model's list that the model's list holds too.
    template <class SubModel, class Model>
    Tie(Walk& w, SubModel& sub, Model& model) : w_(w), components_(Intersect(*sub.ComponentList(), *model.ComponentList())) {}
    // Compositions over `components`.
    Tie(Walk& w, StringRange components) : w_(w), components_(std::move(components)) {}

    template <class Member, class Quantity>
    void operator()(int group, const char* name, Member&& member, Quantity&& quantity) const {
        w_.Group(group);
        w_.Equation(name, std::forward<Member>(member), std::forward<Quantity>(quantity));
    }
    template <class Member, class Quantity>
    void Each(int group, const char* name, Member&& member, Quantity&& quantity) const {
        Each(group, name, components_, member, quantity);
    }
    template <class Set, class Member, class Quantity>
    void Each(int group, const char* name, Set&& set, Member&& member, Quantity&& quantity) const {
        w_.Group(group);
        for (auto c : expr::Each(std::forward<Set>(set))) w_.Equation(name, member(c), quantity(c));
    }

private:
    Walk& w_;
    StringRange components_;
};

}  // namespace kestrel::expr
