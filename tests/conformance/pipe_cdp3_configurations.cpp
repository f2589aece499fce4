#include "conformance/configurations.h"

// The lumped pipe, third version, built alone over stand-ins of its externals (its two ports among
// them): each phase set with and without polymer properties (but the vapour-only one), the plug-flow
// delay, reverse-flow mode, a phase set it does not know, the duties of the "Thermal" option, and a
// liquid and a vapour-liquid pipe on the true components of an electrolyte chemistry.
KT_CONFIGURATIONS(pipe_cdp3) {
    std::vector<kt::Configuration> rows;
    using Values = std::vector<std::pair<std::string, std::string>>;
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        kt::Configuration row{"PIPE_CDP3", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        row.listOptions = std::move(listOptions);
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
                               "Vapor-Liquid-Liquid", "Solid-Only"}) {
        add(phases, {{"VALIDPHASES", phases}});
        if (std::string(phases) != "Vapor-Only")
            add(std::string(phases) + ", polymer", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}});
    }
    const Values chemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
    add("Liquid-Only, true components", {{"VALIDPHASES", "Liquid-Only"}}, chemistry);
    add("Vapor-Liquid, true components", {}, chemistry);
    add("Vapor-Liquid, plug-flow delay", {{"PFREFFECT", "Yes"}});
    add("Vapor-Liquid, reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("Vapor-Liquid, pressure driven", {{"PDRIVEN", "true"}});
    add("Thermal, wall and flux", {{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "Yes"}});
    add("Thermal, neither", {{"HEATOPT", "Thermal"}});
    // The balances, the delay and the duty over the options that choose them.
    add("Vapor-Liquid, true components, plug-flow delay", {{"PFREFFECT", "Yes"}}, chemistry);
    add("Liquid-Only, true components, polymer", {{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}}, chemistry);
    add("Vapor-Liquid, plug-flow delay, reverse flow", {{"PFREFFECT", "Yes"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("Vapor-Liquid-Liquid, plug-flow delay, polymer",
        {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFREFFECT", "Yes"}, {"POLYMERPROP", "Yes"}});
    add("Liquid-FreeWater, true components, reverse flow",
        {{"VALIDPHASES", "Liquid-FreeWater"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, chemistry);
    add("Adiabatic", {{"HEATOPT", "Adiabatic"}});
    add("Thermal, wall", {{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}});
    add("Thermal, flux", {{"HEATOPT", "Thermal"}, {"QFLUXSPEC", "Yes"}});
    return rows;
}
