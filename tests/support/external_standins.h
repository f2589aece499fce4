// Stand-ins for every external of an object built alone, as the inspector makes them: an object of
// the declared type with that type's defaults beside it in the flowsheet, bound to the external.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "standins.h"

namespace kt {

// For Built's `prepare`: `made` is to join the flowsheet as "B1".
inline void StandInsForEveryExternal(eqx::Flowsheet& fs, EQL_Type& made) {
    auto& container = dynamic_cast<EQL_Container&>(made);
    std::vector<std::string> all;
    for (const auto& e : inspect::Externals(container)) all.push_back(e.name);
    try {
        inspect::MakeStandIns(
            fs, container, "B1", [](const std::string&) -> EQL_Type* { return nullptr; }, {}, all);
    } catch (const std::bad_alloc&) {
        throw EQL_HostError("'B1': out of memory for the stand-ins of its externals");
    }
}

}  // namespace kt
