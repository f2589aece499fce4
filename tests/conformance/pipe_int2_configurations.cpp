#include "conformance/configurations.h"

// The distributed pipe, second version, built alone over stand-ins of its externals with four
// intervals: each phase set (and one it does not know), polymer properties, reverse-flow mode, the
// stages of a staged start, a steady separated momentum balance, and the wall and duty options.
KT_CONFIGURATIONS(pipe_int2) {
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, std::vector<std::pair<std::string, std::string>> values) {
        kt::Configuration row{"PIPE_INT2", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        row.given = {{"NPTS", "4"}};
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"})
        add(phases, {{"VALIDPHASES", phases}});
    add("Liquid-Only, polymer", {{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}});
    add("Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}});
    add("Vapor-Liquid, reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("Vapor-Liquid, pressure driven", {{"PDRIVEN", "true"}});
    for (const char* stage : {"No", "Stage1", "Stage2", "Stage3"}) add(std::string("Initialize ") + stage, {{"INITIALIZE", stage}});
    add("Homogeneous, dynamic", {{"MOMCALC", "Homogeneous"}, {"MOMTYPE", "Dynamic"}});
    add("Thermal, wall heat capacity", {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"EQHEATCAP", "Yes"}});
    add("Thermal, flux", {{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}});
    return rows;
}
