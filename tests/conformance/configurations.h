// The conformance table: every exported type of the library in the configurations it is built in.
// Each family adds its rows in a file of its own under tests/conformance/:
//
//     KT_CONFIGURATIONS(mixing) {
//         return {{"INLETMIXER", "two feeds", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {}}, ...};
//     }
#pragma once

#include <functional>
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
    bool inStage = false;  // built as the submodel "USR" of a column-stage stand-in (kt::StageHolder)
};

// Every row of every family.
std::vector<Configuration> Configurations();

struct ConfigurationRows {
    explicit ConfigurationRows(std::function<std::vector<Configuration>()> rows);
};

}  // namespace kt

#define KT_CONFIGURATIONS(family)                                                              \
    static std::vector<kt::Configuration> kt_configurations_##family();                       \
    static const kt::ConfigurationRows kt_rows_##family(&kt_configurations_##family);          \
    static std::vector<kt::Configuration> kt_configurations_##family()
