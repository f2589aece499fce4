// The inspector's own kinds of failure, each ending in one line on the error stream: a value the user
// gave that the host refuses, and memory running out.
#pragma once

#include <stdexcept>
#include <string>

namespace inspect {

// An error of a value the user gave: its message names the value's path.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Memory ran out: what could not be done, then "out of memory" (as the host words its own). It is
// final: building again would run out again.
class OutOfMemory : public std::runtime_error {
public:
    explicit OutOfMemory(const std::string& what) : std::runtime_error(what + ": out of memory") {}
};

}  // namespace inspect
