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
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"}) {
        add(phases, {{"VALIDPHASES", phases}});
        if (std::string(phases) != "Vapor-Only") add(std::string(phases) + ", polymer", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}});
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
    // Friction, pressure drop and the polymer group over the combinations they branch on: the mixture
    // or the phase ties of the elements, reverse-flow mode, the delay, polymer properties with B a
    // polymer of one or two segments, and true components (whose liquid and two-phase models carry no
    // polymer members).
    const Values one = {{"POLYMER", "B\""}, {"SEGMENTS", "S1\""}};
    const Values two = {{"POLYMER", "B\""}, {"SEGMENTS", "S1\"S2\""}};
    const Values reverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}) {
        add(std::string(phases) + ", reverse flow", {{"VALIDPHASES", phases}, reverse[0], reverse[1]});
        add(std::string(phases) + ", pressure driven", {{"VALIDPHASES", phases}, {"PDRIVEN", "true"}});
    }
    for (const char* phases :
         {"Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"}) {
        add(std::string(phases) + ", polymer of one segment, delay",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}, {"PFREFFECT", "Yes"}}, one);
        add(std::string(phases) + ", polymer of two segments, reverse flow",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}, reverse[0], reverse[1]}, two);
        add(std::string(phases) + ", polymer of two segments, delay, reverse flow",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}, {"PFREFFECT", "Yes"}, reverse[0], reverse[1]}, two);
    }
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        Values trueTwo = chemistry;
        trueTwo.insert(trueTwo.end(), two.begin(), two.end());
        Values trueOne = chemistry;
        trueOne.insert(trueOne.end(), one.begin(), one.end());
        add(std::string(phases) + ", true components, polymer of two segments", {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}}, trueTwo);
        add(std::string(phases) + ", true components, polymer of one segment, delay, reverse flow",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}, {"PFREFFECT", "Yes"}, reverse[0], reverse[1]}, trueOne);
        add(std::string(phases) + ", true components, reverse flow", {{"VALIDPHASES", phases}, reverse[0], reverse[1]}, chemistry);
    }
    return rows;
}
