// A model's registrations as the host holds them, for comparing two objects' (name, description,
// direction, host port kind and kind of entry). Every exported type's registrations are checked
// against a reviewed file of its own by tests/models/registered_members_test.cpp.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace kt
