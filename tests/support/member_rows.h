// A model's expected registrations as a table of rows, and the check that a model registers them,
// in order, after its base's: name, description, direction, host port kind and kind of entry.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace kt {

// One registration as the host holds it.
struct Registered {
    std::string name, description;
    int direction, portKind;
    EQL_PropertyEntry::Kind kind;
    bool operator==(const Registered&) const = default;
};

inline void PrintTo(const Registered& r, std::ostream* os) {
    *os << r.name << " | \"" << r.description << "\" | direction " << r.direction << " | port kind " << r.portKind << " | kind "
        << static_cast<int>(r.kind);
}

inline Registered RegisteredAs(const EQL_PropertyEntry& e) {
    auto* t = dynamic_cast<EQL_Type*>(e.object);
    return {e.name, e.description, static_cast<int>(e.direction), t != nullptr ? t->PortKind() : -1, e.kind};
}

// Every registration of `owner`, its base's included.
inline std::vector<Registered> RegistrationsOf(const EQL_Container& owner) {
    std::vector<Registered> out;
    for (const auto& e : owner.Properties()) out.push_back(RegisteredAs(e));
    return out;
}

// An expected registration: name, description (null for none), direction (0 none, 4 input,
// 8 output), host port kind (-1 for a member that is no port, 0 material, 2 heat).
struct MemberRow {
    const char* name;
    const char* description;
    int direction;
    int portKind;
};

// The kind of most tables: the first `links` rows are flowsheet links, "CHEMISTRYNAME" is a
// global-structure reference, every other row a member.
inline auto LinksFirst(std::size_t links) {
    return [links](std::size_t i, const MemberRow& r) {
        return i < links                                ? EQL_PropertyEntry::Global
               : std::string(r.name) == "CHEMISTRYNAME" ? EQL_PropertyEntry::GlobalStructureRef
                                                        : EQL_PropertyEntry::Member;
    };
}

// Checks that `owner` registers exactly `rows` after the first `base` registrations; `kindOf(i, row)`
// gives the kind of entry row i stands for.
template <std::size_t N, class KindOf>
void ExpectRegistrations(const EQL_Container& owner, std::size_t base, const MemberRow (&rows)[N], KindOf kindOf) {
    const auto& entries = owner.Properties();
    ASSERT_EQ(entries.size(), base + N);
    for (std::size_t i = 0; i < N; ++i) {
        const MemberRow& r = rows[i];
        EXPECT_EQ(RegisteredAs(entries[base + i]),
                  (Registered{r.name, r.description != nullptr ? r.description : "", r.direction, r.portKind, kindOf(i, r)}))
            << "registration " << i + 1;
    }
}

}  // namespace kt
