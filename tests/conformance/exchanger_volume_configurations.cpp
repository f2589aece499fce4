#include "conformance/configurations.h"

// The exchanger dynamic volume, which has no ports: with its defaults; each phase set; true
// components with vapour and liquid and with liquid only; solids of both substreams; a polymer with
// its distribution on; then each phase set, component basis, flow direction, decanting and vessel heat
// together.
KT_CONFIGURATIONS(exchanger_volume) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        rows.push_back({.type = "ONDRIXDYNVOL",
                        .label = std::move(label),
                        .components = {"A", "B"},
                        .connections = {},
                        .values = std::move(values),
                        .listOptions = std::move(listOptions)});
    };
    add("defaults", {});
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(phases, {{"VALIDPHASES", phases}});
    const Values chemistry = {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}};
    add("Vapor-Liquid, true components", {{"TRUECOMPS", "Yes"}}, chemistry);
    add("Liquid-Only, true components", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, chemistry);
    add("NC and CI solids", {{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "{1}"}, {"CISOLID", "{1}"}, {"NINTERVALSNC", "3"}});
    add("Vapor-Liquid, polymer, distribution on, reverse flow",
        {{"POLYMERPROP", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "{1,2}"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
        {{"SEGMENTS", "S1\""}});
    // Every phase set on apparent and on true components, with flows of either sign (reverse flow in
    // a pressure-driven volume) or forward, decanting or not, with and without the vessel's heat.
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        for (bool onTrue : {false, true})
            for (bool reverse : {false, true})
                for (bool decant : {false, true})
                    for (const char* heat : {"No", "Yes"}) {
                        Values values = {{"VALIDPHASES", phases}, {"DECANT", decant ? "true" : "false"}, {"EQHEATCAP", heat}};
                        if (reverse) values.insert(values.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
                        add(std::string(phases) + (onTrue ? ", true components" : "") + (reverse ? ", reverse flow" : "") +
                                (decant ? ", decanting" : "") + ", vessel heat " + heat,
                            values, onTrue ? chemistry : Values{});
                    }
    return rows;
}
