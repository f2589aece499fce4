#include "conformance/configurations.h"

// The pipe pressure-drop element, built alone over stand-ins of its settings: each phase group with
// each routine version and each holdup literal the element tests.
KT_CONFIGURATIONS(pipe) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"PIPEPRESCALC", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Solid-Only"})
        for (const char* version : {"13.2", "20"})
            for (const char* holdup : {"Lockhart-Martinelli", "Slack", "No-Slip"})
                add(std::string(phases) + ", version " + (version[0] == '1' ? "13" : "20") + ", " + holdup,
                    {{"VALIDPHASES", phases}, {"BLOCKVERSION", version}, {"HLDTYP", holdup}});
    return rows;
}
