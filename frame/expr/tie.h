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
//
// Ties that all stand in one group are a run: the group is given once, and each tie of the run names
// only its equation.
//
//     const auto tie = Tie(w, f, m).Run(207);
//     tie("EQL_Eqn321", f.P_DROP, m.P_DROPABS);
//     tie.Each("EQL_Eqn330", f.Y, m.Z);
//
// A tie over two or three keys takes the sets of each key, the sub-model's and the model's, as a
// Key: each key runs over the elements of the first set that the second holds too, in the first's
// order, formed anew within the loops around it; the sides are callables of the keys.
//
//     tie.Each(7, "EQL_Eqn13", Key(mon.IDSET, pol.IDSET), Key(*mon.INISET, *pol.INISET), mon.K0_ID, pol.K0_ID);
#pragma once

#include <utility>

#include "frame/expr/sets.h"
#include "frame/expr/walk.h"

namespace kestrel::expr {

// The row `row` of `array` (keys: row, component) as a callable of the component.
template <class Array, class RowKey>
auto Row(Array& array, RowKey row) {
    return [&array, row](const char* c) -> decltype(auto) { return array(row, c); };
}

// One key of a tie: the sub-model's set and the model's (sets, a multiport's connections or set
// values); the key runs over the elements of the first that the second holds too.
template <class SubSet, class ModelSet>
struct KeySets {
    SubSet& sub;
    ModelSet& model;
};
template <class SubSet, class ModelSet>
KeySets<SubSet, ModelSet> Key(SubSet& sub, ModelSet& model) {
    return {.sub = sub, .model = model};
}
template <class SubSet, class ModelSet>
StringRange Each(const KeySets<SubSet, ModelSet>& key) {
    return Intersect(key.sub, key.model);
}

class TieRun;

class Tie {
public:
    // Compositions over the components of the sub-model's list that the model's list holds too.
    template <class SubModel, class Model>
    Tie(Walk& w, SubModel& sub, Model& model) : w_(w), components_(Intersect(*sub.ComponentList(), *model.ComponentList())) {}
    // Compositions over `components`.
    Tie(Walk& w, StringRange components) : w_(w), components_(std::move(components)) {}

    // The ties of a run in group `group`.
    TieRun Run(int group) const;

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
    template <class First, class Second, class Member, class Quantity>
    void Each(int group, const char* name, First&& first, Second&& second, Member&& member, Quantity&& quantity) const {
        w_.Group(group);
        for (auto i : expr::Each(first))
            for (auto j : expr::Each(second)) w_.Equation(name, member(i, j), quantity(i, j));
    }
    template <class First, class Second, class Third, class Member, class Quantity>
    void Each(int group, const char* name, First&& first, Second&& second, Third&& third, Member&& member, Quantity&& quantity) const {
        w_.Group(group);
        for (auto i : expr::Each(first))
            for (auto j : expr::Each(second))
                for (auto k : expr::Each(third)) w_.Equation(name, member(i, j, k), quantity(i, j, k));
    }

private:
    Walk& w_;
    StringRange components_;
};

// Ties in one group, each naming only its equation; what follows the name is as for a Tie.
class TieRun {
public:
    TieRun(Tie tie, int group) : tie_(std::move(tie)), group_(group) {}

    template <class... Sides>
    void operator()(const char* name, Sides&&... sides) const {
        tie_(group_, name, std::forward<Sides>(sides)...);
    }
    template <class... Sides>
    void Each(const char* name, Sides&&... sides) const {
        tie_.Each(group_, name, std::forward<Sides>(sides)...);
    }

private:
    Tie tie_;
    int group_;
};

inline TieRun Tie::Run(int group) const { return TieRun(*this, group); }

}  // namespace kestrel::expr
