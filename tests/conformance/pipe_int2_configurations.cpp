#include "conformance/configurations.h"

// The distributed pipe, second version, built alone over stand-ins of its externals with four
// intervals, with no staged start unless a row names a stage: each phase set (and one it does not
// know) with separated and homogeneous momentum, forward only and with reverse flow; the stages of a
// staged start; dynamic momentum; the friction length of the fittings; the heat options with and
// without the equipment's heat capacity; polymer properties; the user's viscosities.
KT_CONFIGURATIONS(pipe_int2) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        values.insert(values.begin(), {{"INITIALIZE", "No"}, {"FLOWREVBASIS", "Local-Flow"}});
        kt::Configuration row{"PIPE_INT2", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        row.given = {{"NPTS", "4"}};
        rows.push_back(std::move(row));
    };
    const std::pair<std::string, std::string> homogeneous = {"MOMCALC", "Homogeneous"};
    const std::vector<std::pair<std::string, std::string>> reverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    auto with = [](std::vector<std::pair<std::string, std::string>> values, std::vector<std::pair<std::string, std::string>> more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    add("defaults", {});
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"}) {
        const std::string p = phases;
        add(p, {{"VALIDPHASES", phases}});
        add(p + ", homogeneous", {{"VALIDPHASES", phases}, homogeneous});
        add(p + ", reverse flow", with({{"VALIDPHASES", phases}}, reverse));
        add(p + ", homogeneous, reverse flow", with({{"VALIDPHASES", phases}, homogeneous}, reverse));
    }
    for (const char* stage : {"Stage1", "Stage2", "Stage3"}) {
        add(std::string("Initialize ") + stage, {{"INITIALIZE", stage}});
        add(std::string("Initialize ") + stage + ", reverse flow", with({{"INITIALIZE", stage}}, reverse));
    }
    add("Stage2, homogeneous", {{"INITIALIZE", "Stage2"}, homogeneous});
    add("Dynamic", {{"MOMTYPE", "Dynamic"}});
    add("Dynamic, homogeneous", {{"MOMTYPE", "Dynamic"}, homogeneous});
    add("Dynamic, reverse flow", with({{"MOMTYPE", "Dynamic"}}, reverse));
    add("Dynamic, homogeneous, reverse flow", with({{"MOMTYPE", "Dynamic"}, homogeneous}, reverse));
    add("Pressure driven", {{"PDRIVEN", "true"}});
    add("Fittings length", {{"FITCALC", "Yes"}});
    add("Thermal, wall heat capacity", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"EQHEATCAP", "Yes"}});
    add("Thermal, wall heat capacity and flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}, {"EQHEATCAP", "Yes"}});
    add("Thermal, ambient and flux", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}, {"EQHEATCAP", "No"}});
    add("Thermal, ambient", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"EQHEATCAP", "No"}});
    add("Thermal, flux", {{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}});
    add("Thermal, neither", {{"HTOPT", "Thermal"}});
    add("Adiabatic, equipment heat capacity", {{"HTOPT", "Adiabatic"}, {"EQHEATCAP", "Yes"}});
    add("Constant temperature", {{"HTOPT", "Constant temperature"}});
    add("Liquid-Only, polymer", {{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}});
    add("Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}});
    add("Vapor-Liquid, polymer, reverse flow", with({{"POLYMERPROP", "Yes"}}, reverse));
    // Polymer properties with one polymer component (B) or two (A and B), with the segments S1 and S2
    // or none, on the mixture and on the liquid, forward and reversed, in a staged start, with the
    // user's liquid viscosity and with a phase set the pipe does not know.
    const std::pair<std::string, std::string> polymer = {"POLYMERPROP", "Yes"};
    const std::pair<std::string, std::string> one = {"POLYMER", "B\""};
    const std::pair<std::string, std::string> two = {"POLYMER", "A\"B\""};
    const std::pair<std::string, std::string> segments = {"SEGMENTS", "S1\"S2\""};
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::string>> values;
        std::vector<std::pair<std::string, std::string>> listOptions;
    } polymers[] = {
        {"Liquid-Only, polymer B of two segments", {{"VALIDPHASES", "Liquid-Only"}, polymer}, {one, segments}},
        {"Liquid-FreeWater, polymers A and B of two segments", {{"VALIDPHASES", "Liquid-FreeWater"}, polymer}, {two, segments}},
        {"Vapor-Liquid, polymer B without segments", {polymer}, {one}},
        {"Vapor-Liquid, polymers A and B without segments, homogeneous", {polymer, homogeneous}, {two}},
        {"Vapor-Liquid, polymers A and B of two segments, reverse flow", with({polymer}, reverse), {two, segments}},
        {"Vapor-Liquid-FreeWater, polymer B of two segments", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, polymer}, {one, segments}},
        {"Vapor-Liquid-Liquid, polymers A and B of two segments", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, polymer}, {two, segments}},
        {"Vapor-Only, polymer B of two segments", {{"VALIDPHASES", "Vapor-Only"}, polymer}, {one, segments}},
        {"Solid-Only, polymer B of two segments", {{"VALIDPHASES", "Solid-Only"}, polymer}, {one, segments}},
        {"Initialize Stage1, polymer B of two segments", {{"INITIALIZE", "Stage1"}, polymer}, {one, segments}},
        {"Initialize Stage2, polymers A and B of two segments", {{"INITIALIZE", "Stage2"}, polymer}, {two, segments}},
        {"User liquid viscosity, polymer B of two segments", {{"PROPUSER_LIQVISC", "Yes"}, polymer}, {one, segments}},
    };
    for (const auto& p : polymers) {
        add(p.label, p.values);
        rows.back().listOptions = p.listOptions;
    }
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(std::string(phases) + ", user viscosities",
            {{"VALIDPHASES", phases}, {"PROPUSER_LIQVISC", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}});
    add("Vapor-Liquid-Liquid, polymer, user liquid viscosity",
        {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}});
    return rows;
}
