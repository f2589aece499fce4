// Ports and sub-models that list other components than their model: giving one a list of its own,
// and reading back at which components an equation was built.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conformance/configurations.h"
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

// ---- a table of loops over what lists share ----
//
// A row builds one configuration of a type, gives its ports and sub-models lists of their own (and
// other sets of the model values of their own), builds the equations again and reads, for each loop
// it names, at which elements the loop's equations were built. A loop over what the lists `lists`
// share builds its equations at each element of the first list that every later list holds too, in
// the order of the first: Intersect(A, B) is {A, B}, Intersect(Intersect(A, B), C) is {A, B, C}.
//
// A list of a loop is named by
//   ""              the model's own component list;
//   a path the row gives a list ("OUT_P", "PFLASH2(1)", "IN_F(S1)"): that port's or sub-model's
//                   component list, as the row gives it;
//   a path the row gives a set ("IN_F.SEGMENTS"): that set, as the row gives it;
//   any other path  a set of the object as its assignments left it ("COMPSUB"), or a multiport's
//                   connections ("FON").
//
// The row must tell each loop's lists apart: each list of a loop left out, replaced by another list
// the row names or moved to the front must build the loop at other elements or in another order, so
// that a loop that drops one of its lists, takes another list of the model for one of them or runs
// in the other list's order fails the row.

using NameLists = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct SharedLoops {
    std::vector<std::string> lists;
    // Each equation by name and the operand whose key is the element: {"EQL_Eqn87", "OUT_P.Z"} reads
    // "OUT_P.Z(B)" as B, "LIQDRAW" reads "LIQDRAW(D1).Z(A)" as D1; a '*' stands for the element among
    // other keys ("POW(1).Z(*,1)" reads "POW(1).Z(B,1)" as B).
    std::vector<std::pair<std::string, std::string>> equations;
    // Each equation is one sum with a term per element, rather than one equation per element.
    bool terms = false;
    // Why no row can tell this loop from one over a wrong list, when none can (lists that the model or the
    // host require to hold one another): the row is not asked to.
    const char* alike = nullptr;
};

struct ListsRow {
    Configuration build;  // as the conformance table builds a type
    NameLists lists;      // the ports' and sub-models' own component lists
    NameLists sets;       // other sets below the object, given after the assignments
    std::vector<SharedLoops> loops;
};

// The conformance table's row of `type` labelled `label`, over `components` instead of the row's
// own when given, with `values` after the row's own.
inline Configuration Configured(const std::string& type, const std::string& label, const std::vector<std::string>& components = {},
                                const std::vector<std::pair<std::string, std::string>>& values = {}) {
    static const std::vector<Configuration> table = Configurations();
    for (const auto& c : table)
        if (c.type == type && c.label == label) {
            Configuration out = c;
            if (!components.empty()) out.components = components;
            out.values.insert(out.values.end(), values.begin(), values.end());
            return out;
        }
    throw EQL_HostError("the conformance table has no row " + type + " (" + label + ")");
}

// The ties of sub-model `sub` to the model: each equation over the sub-model's list within the
// model's, its member named below the sub-model ({"EQL_Eqn12", "Z"} is "PSOLI(1).Z").
inline SharedLoops TiesOf(const std::string& sub, const std::vector<std::pair<std::string, std::string>>& equations) {
    SharedLoops out{.lists = {sub, ""}, .equations = {}};
    for (const auto& [equation, member] : equations) out.equations.emplace_back(equation, sub + "." + member);
    return out;
}

namespace component_lists_detail {

inline bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

inline bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& n) { return SameName(n, name); });
}

// The elements of the first list that every other list holds, in the first's order.
inline std::vector<std::string> Shared(const std::vector<std::vector<std::string>>& lists) {
    std::vector<std::string> out;
    if (lists.empty()) return out;
    for (const auto& e : lists.front())
        if (std::all_of(lists.begin() + 1, lists.end(), [&](const std::vector<std::string>& l) { return Holds(l, e); })) out.push_back(e);
    return out;
}

inline const std::vector<std::string>* Given(const NameLists& lists, const std::string& name) {
    for (const auto& [path, list] : lists)
        if (path == name) return &list;
    return nullptr;
}

inline std::string Called(const std::string& name) { return name.empty() ? std::string("the model's list") : name; }

}  // namespace component_lists_detail

// The keys at which each equation named `equation`, in emission order, reads `member` (as
// SharedLoops names it), in the order the equation reads them, each once in a row.
inline std::vector<std::vector<std::string>> KeysReadBy(Built& b, const std::string& equation, const std::string& member) {
    const size_t star = member.find('*');
    std::string head = star == std::string::npos ? member + "(" : member.substr(0, star);
    // The object the member belongs to by its own path: a port's stand-in is an object of its own.
    const size_t dot = head.rfind('.');
    head = dot == std::string::npos ? b.prefix + head : b.fs.Resolve(b.prefix + head.substr(0, dot)).Path() + head.substr(dot);
    const std::string tail = star == std::string::npos ? ")" : member.substr(star + 1);
    const eqx::EquationSet set = b.Equations();
    std::vector<std::vector<std::string>> out;
    for (int e : set.FindAll(equation)) {
        std::vector<std::string> keys;
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens) {
            if (t.kind != eqx::Token::Var) continue;
            const std::string path = t.var->Path();
            if (path.rfind(head, 0) != 0) continue;
            const size_t end = star == std::string::npos ? path.find(')', head.size()) : path.size() - tail.size();
            if (end == std::string::npos || end < head.size() || path.compare(end, tail.size(), tail) != 0) continue;
            std::string key = path.substr(head.size(), end - head.size());
            if (keys.empty() || keys.back() != key) keys.push_back(key);
        }
        out.push_back(keys);
    }
    return out;
}

// The elements of the list named `name` (see above).
inline std::vector<std::string> ListNamed(Built& b, const ListsRow& row, const std::string& name) {
    using component_lists_detail::Given;
    if (const auto* given = Given(row.lists, name)) return *given;
    if (const auto* given = Given(row.sets, name)) return *given;
    const std::string path = name.empty() ? std::string("ComponentList") : name;
    EQL_Containable& named = b.fs.Resolve(b.Full(path));
    if (auto* multiport = dynamic_cast<EQL_MULTIPORT_BaseType*>(&named)) return multiport->ConnectionSet().Contents().Strings();
    auto& set = dynamic_cast<EQL_Set&>(named);
    if (set.IsStringSet()) return set.Contents().Strings();
    std::vector<std::string> out;
    for (int i : set.Contents().Integers()) out.push_back(std::to_string(i));
    return out;
}

// Builds the row and checks every loop it names.
inline void CheckListsRow(const ListsRow& row) {
    using component_lists_detail::Called;
    using component_lists_detail::Shared;
    SCOPED_TRACE(row.build.type + " (" + row.build.label + ")");
    std::unique_ptr<Built> built;
    try {
        built = Build(row.build);
        for (const auto& [path, list] : row.lists) ListOwnComponents(*built, path, list);
        for (const auto& [path, set] : row.sets) {
            // A set of integers (catalyst sites) takes its elements as numbers.
            const std::string full = built->Full(path);
            if (dynamic_cast<EQL_Set&>(built->fs.Resolve(full)).IsStringSet()) {
                built->fs.SetValueOf(full, ZQValue::StringSetOf(set));
            } else {
                std::vector<int> integers;
                for (const auto& e : set) integers.push_back(std::stoi(e));
                built->fs.SetValueOf(full, ZQValue::IntegerSetOf(integers));
            }
        }
        built->fs.BuildEquations();
    } catch (const EQL_HostError& e) {
        ADD_FAILURE() << "the equations do not build: " << e.what();
        return;
    }
    Built& b = *built;
    EXPECT_EQ(b.Conformance(), std::vector<std::string>{});
    // Every list the row names: those it gives, the model's and the sets its loops read.
    std::vector<std::string> names = {""};
    for (const auto& [path, list] : row.lists) names.push_back(path);
    for (const auto& [path, set] : row.sets) names.push_back(path);
    for (const auto& loop : row.loops)
        for (const auto& l : loop.lists)
            if (std::find(names.begin(), names.end(), l) == names.end()) names.push_back(l);
    auto over = [&](const std::vector<std::string>& lists) {
        std::vector<std::vector<std::string>> out;
        for (const auto& l : lists) out.push_back(ListNamed(b, row, l));
        return Shared(out);
    };
    for (const auto& loop : row.loops) {
        const std::vector<std::string> expected = over(loop.lists);
        std::string shown;
        for (const auto& l : loop.lists) shown += (shown.empty() ? "" : " within ") + Called(l);
        // The wrong lists the row must tell apart: one list left out, or one put in place of another.
        for (size_t i = 0; loop.alike == nullptr && i < loop.lists.size(); ++i) {
            auto less = loop.lists;
            less.erase(less.begin() + static_cast<std::ptrdiff_t>(i));
            if (loop.lists.size() > 1 && over(less) == expected)
                ADD_FAILURE() << shown << ": the row does not tell the loop from one without " << Called(loop.lists[i]);
            for (const auto& other : names) {
                if (other == loop.lists[i]) continue;
                auto replaced = loop.lists;
                replaced[i] = other;
                if (over(replaced) == expected)
                    ADD_FAILURE() << shown << ": the row does not tell " << Called(loop.lists[i]) << " apart from " << Called(other);
            }
            if (i > 0) {
                auto swapped = loop.lists;
                std::swap(swapped[0], swapped[i]);
                if (over(swapped) == expected)
                    ADD_FAILURE() << shown << ": the row does not tell the order of " << Called(loop.lists[0]) << " from that of "
                                  << Called(loop.lists[i]);
            }
        }
        // The equations of that name that read the member (those of other points or sub-models left out).
        for (const auto& [equation, member] : loop.equations) {
            const auto read = KeysReadBy(b, equation, member);
            if (loop.terms) {
                EXPECT_FALSE(read.empty()) << "no equation " << equation;
                for (const auto& keys : read) EXPECT_EQ(keys, expected) << equation << " sums " << member << " over " << shown;
                continue;
            }
            std::vector<std::string> keys;
            for (const auto& k : read)
                if (!k.empty()) keys.push_back(k.front());
            EXPECT_EQ(keys, expected) << equation << " over " << member << ", " << shown;
        }
    }
}

}  // namespace kt
