// Ports and sub-models that list other components than their model: giving one a list of its own,
// and reading back at which components an equation was built.
#pragma once

#include <string>
#include <vector>

#include "support/library_fixture.h"

namespace kt {

// The port or sub-model at `path` below the object lists `components`, in that order, from now on
// (the equations must be built again to see it).
inline void ListOwnComponents(Built& b, const std::string& path, const std::vector<std::string>& components) {
    b.fs.SetValueOf(b.prefix + path + ".ComponentList", ZQValue::StringSetOf(components));
}

// For each equation named `equation`, in emission order, the key of its operand `member` below the
// object ("OUT_P.Z(B)" gives "B"); "-" for an equation that does not read the member.
inline std::vector<std::string> KeysOf(Built& b, const std::string& equation, const std::string& member) {
    const eqx::EquationSet set = b.Equations();
    const std::string head = b.prefix + member + "(";
    std::vector<std::string> out;
    for (int e : set.FindAll(equation)) {
        std::string key = "-";
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens) {
            if (t.kind != eqx::Token::Var) continue;
            const std::string path = t.var->Path();
            if (path.rfind(head, 0) == 0 && path.back() == ')') {
                key = path.substr(head.size(), path.size() - head.size() - 1);
                break;
            }
        }
        out.push_back(key);
    }
    return out;
}

}  // namespace kt
