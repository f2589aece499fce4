// The structure of a built model's equations: which unknowns each equation in force holds, and
// whether every equation can be given an unknown of its own.
#pragma once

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

// The equations in force of every object of `b` with the unknowns each holds, and a maximum
// matching between them. The unknowns are the variables neither fixed nor `given` (named as Local
// names them), the states' time derivatives in place of the states.
inline Structure Analyse(Built& b, const std::set<std::string>& given) {
    std::vector<std::vector<const EQL_VarParam*>> incidence;
    std::set<const EQL_VarParam*> unknowns;
    for (EQL_ModelType* object : b.fs.ModelObjects()) {
        eqx::EquationSet set(*object);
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
    for (int e = 0; e < s.equations; ++e) {
        std::set<const EQL_VarParam*> seen;
        if (augment(e, seen)) ++s.matched;
    }
    return s;
}

}  // namespace kt
