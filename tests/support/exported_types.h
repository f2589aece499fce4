// The types a library exports, as the list a suite is made over. Suites are made before the first
// test runs, where an exception ends the whole program: a reading that throws leaves one entry in
// the list instead, whose test fails with the reader's message.
#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "exports.h"

namespace kt {

struct TypesRead {
    std::vector<std::string> types;  // sorted; kUnreadTypes alone when the reading failed
    std::string error;               // what the reader said; empty when it read
};

// The name of the one entry made in place of the types that could not be read.
inline constexpr const char* kUnreadTypes = "LibraryUnread";

inline TypesRead ReadTypes(const std::string& library) {
    TypesRead read;
    try {
        read.types = inspect::FactoryTypes(library);
        std::sort(read.types.begin(), read.types.end());
    } catch (const std::exception& e) {
        read.types = {kUnreadTypes};
        read.error = "the types of " + library + " could not be read: " + e.what();
    }
    return read;
}

// The library's own, read once.
inline const TypesRead& LibraryTypes() {
    static const TypesRead read = ReadTypes(KESTREL_LIBRARY_PATH);
    return read;
}

}  // namespace kt
