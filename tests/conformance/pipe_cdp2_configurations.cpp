#include "conformance/configurations.h"

// The lumped pipe, second version, built alone over stand-ins of its externals: each phase set with
// and without polymer properties (but the vapour-only one), the plug-flow delay, reverse-flow mode, a
// phase set it does not know, and the duties of the "Thermal" option; polymer properties with a
// polymer of two segments.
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
        // A vapour-only pipe carries no polymer liquid: that pair is refused.
        if (std::string(phases) != "Vapor-Only") add(std::string(phases) + ", polymer", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}});
    }
    add("Vapor-Liquid, plug-flow delay", {{"PFREFFECT", "Yes"}});
    add("Vapor-Liquid, reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("Vapor-Liquid, pressure driven", {{"PDRIVEN", "true"}});
    add("Thermal, wall and flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}});
    add("Thermal, wall", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}});
    add("Thermal, flux", {{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}});
    add("Thermal, neither", {{"HTOPT", "Thermal"}});
    // Polymer properties with B a polymer of the segments S1 and S2, on the mixture and on the liquid.
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        add(std::string(phases) + ", polymer B of two segments", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}});
        rows.back().listOptions = {{"POLYMER", "B\""}, {"SEGMENTS", "S1\"S2\""}};
    }
    return rows;
}
