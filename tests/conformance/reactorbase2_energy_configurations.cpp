/*
 * Builds 27 REACTORBASE2 rows through one local helper, in three groups told apart by their
 * connections. With feeds alone come 7 phase sets x 2 reactor types, one PFR and one
 * pressure-driven row, 16 in all. Heat streams add 7 laws and one row with a stream in and a
 * stream out, and the decant outlet W1 adds the last 3.
 */
#include "conformance/configurations.h"

// The tank reactor with solids from its outlet on: each phase set of the stirred tank and of the
// flow-through forms, the pressure-driven split, each heat-transfer law with and without heat
// streams, and the free-water decant.
KT_CONFIGURATIONS(reactorbase2_energy) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const std::vector<std::string> ab = {"A", "B"};
    const Connections feeds = {{"IN_F", {"S1", "S2"}}};
    std::vector<kt::Configuration> rows;
    auto row = [&](const std::string& label, const Connections& connections, const Values& values) {
        rows.push_back({"REACTORBASE2", "outlet, " + label, ab, connections, values});
    };
    const char* allPhases[] = {"Solid-Only",   "Vapor-Only",          "Liquid-Only",           "Liquid-FreeWater",
                               "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
    for (const char* phases : allPhases) {
        row(std::string("CSTR, ") + phases, feeds, {{"RTYPE", "CSTR"}, {"VALIDPHASES", phases}});
        // RTYPE is left unset here, so the label holds only while the model's default is the
        // instantaneous reactor.
        row(std::string("Instantaneous, ") + phases, feeds, {{"VALIDPHASES", phases}});
    }
    row("PFR, Solid-Only", feeds, {{"RTYPE", "PFR"}, {"VALIDPHASES", "Solid-Only"}});
    row("CSTR, Vapor-Liquid, pressure driven", feeds, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALPDRIVEN", "true"}});

    const Connections feedsAndHeat = {{"IN_F", {"S1", "S2"}}, {"IN_HS", {"H1", "H2"}}};
    for (const char* heat : {"Adiabatic", "Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"})
        row(std::string("CSTR, heat streams in, ") + heat, feedsAndHeat, {{"RTYPE", "CSTR"}, {"HEATOPT", heat}});
    // With no settings, both the constant duty and the reactor type come from the defaults.
    row("constant duty, heat streams in and out", {{"IN_F", {"S1"}}, {"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {});

    const Connections feedsAndDecant = {{"IN_F", {"S1", "S2"}}, {"OUT_WD", {"W1"}}};
    // Vapor-Liquid names no free water, so its row connects the decant outlet without that phase.
    for (const char* phases : {"Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid"})
        row(std::string("decant, CSTR, ") + phases, feedsAndDecant, {{"RTYPE", "CSTR"}, {"VALIDPHASES", phases}});
    return rows;
}
