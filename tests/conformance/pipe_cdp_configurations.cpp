#include "conformance/configurations.h"

// The lumped pipe, its ports connected: each phase set it tells apart (and one it does not) with
// each thermal specification, the thermal one with each pair of its two answers.
KT_CONFIGURATIONS(pipe_cdp) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        rows.push_back({"PIPE_CDP", std::move(label), {"A", "B"}, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, std::move(values)});
    };
    add("defaults", {});
    struct Heat {
        const char* label;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const Heat heats[] = {
        {"Adiabatic", {{"HTOPT", "Adiabatic"}}},
        {"Linear temperature profile", {{"HTOPT", "Linear temperature profile"}}},
        {"Constant temperature", {{"HTOPT", "Constant temperature"}}},
        {"Thermal with ambient and flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}},
        {"Thermal with ambient", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}}},
        {"Thermal with flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}}},
        {"Thermal without either", {{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "No"}}},
    };
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Liquid-FreeWater"})
        for (const Heat& heat : heats) {
            auto values = heat.values;
            values.emplace_back("VALIDPHASES", phases);
            add(std::string(phases) + ", " + heat.label, std::move(values));
        }
    return rows;
}
