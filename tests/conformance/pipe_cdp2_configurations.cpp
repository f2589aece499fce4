#include "conformance/configurations.h"

// The lumped pipe, second version, built alone over stand-ins of its externals: each phase set with
// and without polymer properties, the plug-flow delay, reverse-flow mode, and a phase set it does not
// know.
KT_CONFIGURATIONS(pipe_cdp2) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"PIPE_CDP2", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"}) {
        add(phases, {{"VALIDPHASES", phases}});
        add(std::string(phases) + ", polymer", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}});
    }
    add("Vapor-Liquid, plug-flow delay", {{"PFREFFECT", "Yes"}});
    add("Vapor-Liquid, reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("Vapor-Liquid, pressure driven", {{"PDRIVEN", "true"}});
    return rows;
}
