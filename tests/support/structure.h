// The structure of a built model's equations: which unknowns each equation in force holds, and
// whether every equation can be given an unknown of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/library_fixture.h"

namespace kt {

// A variable's name below the model, without the component index.
inline std::string Local(const std::string& path) {
    std::string name = path.substr(path.find('.') + 1);
    return name.substr(0, name.find('('));
}

struct Structure {
    int equations = 0;
    int unknowns = 0;
    int matched = 0;  // equations matched to an unknown of their own
};

// What a maximum matching leaves over: the equations without an unknown of their own (as "object
// path: equation name #n", n counting the equations of that name in the object from 0), and the
// unknowns no equation takes (by path). The counts are those of any maximum matching; which ones
// are named depends on the order of the equations.
struct Leftover {
    std::vector<std::string> equations;
    std::vector<std::string> unknowns;
};

namespace detail {

// The equations in force of every object of `b` with the unknowns each holds, and a maximum
// matching between them. The unknowns are the variables neither fixed nor `given` (named as Local
// names them), the states' time derivatives in place of the states.
inline Structure Match(Built& b, const std::set<std::string>& given, Leftover* leftover) {
    std::vector<std::vector<const EQL_VarParam*>> incidence;
    std::vector<std::string> labels;
    std::set<const EQL_VarParam*> unknowns;
    for (EQL_ModelType* object : b.fs.ModelObjects()) {
        eqx::EquationSet set(*object);
        std::map<std::string, int> seenNames;
        for (int e : eqx::InForce(set)) {
            const auto& view = set.Equations()[static_cast<size_t>(e)];
            std::vector<const EQL_VarParam*> holds;
            auto add = [&](const eqx::Token& t) {
                if (t.kind != eqx::Token::Var) return;
                if (dynamic_cast<EQL_Derivative*>(t.var) == nullptr) {
                    auto* v = dynamic_cast<EQL_Variable*>(t.var);
                    if (v == nullptr || v->CurrSpec() == EQL_SpecType_Fixed || given.count(Local(v->Path())) != 0) return;
                }
                holds.push_back(t.var);
                unknowns.insert(t.var);
            };
            for (const auto& t : view.program.tokens) add(t);
            for (const auto& t : view.procTerms) add(t);
            incidence.push_back(holds);
            labels.push_back(set.ObjectPath() + ": " + view.name + " #" + std::to_string(seenNames[view.name]++));
        }
    }
    // A state is known once its derivative is an operand.
    for (const auto& holds : incidence)
        for (const EQL_VarParam* v : holds)
            if (auto* d = dynamic_cast<const EQL_Derivative*>(v)) unknowns.erase(d->Of());
    std::map<const EQL_VarParam*, int> owner;
    std::function<bool(int, std::set<const EQL_VarParam*>&)> augment = [&](int e, std::set<const EQL_VarParam*>& seen) {
        for (const EQL_VarParam* v : incidence[static_cast<size_t>(e)]) {
            if (unknowns.count(v) == 0 || !seen.insert(v).second) continue;
            auto it = owner.find(v);
            if (it == owner.end() || augment(it->second, seen)) {
                owner[v] = e;
                return true;
            }
        }
        return false;
    };
    Structure s;
    s.equations = static_cast<int>(incidence.size());
    s.unknowns = static_cast<int>(unknowns.size());
    std::vector<int> unmatched;
    for (int e = 0; e < s.equations; ++e) {
        std::set<const EQL_VarParam*> seen;
        if (augment(e, seen))
            ++s.matched;
        else
            unmatched.push_back(e);
    }
    if (leftover != nullptr) {
        for (int e : unmatched) leftover->equations.push_back(labels[static_cast<size_t>(e)]);
        for (const EQL_VarParam* v : unknowns)
            if (owner.count(v) == 0) leftover->unknowns.push_back(v->Path());
        std::sort(leftover->unknowns.begin(), leftover->unknowns.end());
    }
    return s;
}

}  // namespace detail

// The equations in force of every object of `b` with the unknowns each holds, and a maximum
// matching between them. The unknowns are the variables neither fixed nor `given` (named as Local
// names them), the states' time derivatives in place of the states.
inline Structure Analyse(Built& b, const std::set<std::string>& given) { return detail::Match(b, given, nullptr); }

// What the maximum matching of Analyse leaves over.
inline Leftover LeftOver(Built& b, const std::set<std::string>& given) {
    Leftover l;
    detail::Match(b, given, &l);
    return l;
}

}  // namespace kt
