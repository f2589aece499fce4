// The conformance table: every exported type of the library in the configurations it is built in.
// Each type's issue adds its rows to configurations.cpp.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kt {

struct Configuration {
    std::string type;   // registered name
    std::string label;  // what the row varies
    std::vector<std::string> components;
    std::vector<std::pair<std::string, std::vector<std::string>>> connections;  // multiport, streams
    std::vector<std::pair<std::string, std::string>> values;                    // path below the object, value
};

const std::vector<Configuration>& Configurations();

}  // namespace kt
