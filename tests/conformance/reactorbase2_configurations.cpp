/*
 * Builds ten REACTORBASE2 rows over the same two components and two feeds: one with no settings,
 * three that set only the reactor type, and six that pair the PFR with a phase set.
 */
#include "conformance/configurations.h"

// The tank reactor with solids: its defaults, each reactor type and each phase set.
KT_CONFIGURATIONS(reactorbase2) {
    const std::vector<std::string> ab = {"A", "B"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> twoFeeds = {{"IN_F", {"S1", "S2"}}};
    std::vector<kt::Configuration> rows = {{"REACTORBASE2", "defaults", ab, twoFeeds, {}}};
    // The reactor type serves as the row's label too.
    for (const char* type : {"CSTR", "Instantaneous", "PFR"}) rows.push_back({"REACTORBASE2", type, ab, twoFeeds, {{"RTYPE", type}}});
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"})
        rows.push_back({"REACTORBASE2", std::string("PFR, ") + phases, ab, twoFeeds, {{"RTYPE", "PFR"}, {"VALIDPHASES", phases}}});
    return rows;
}
