/*
 * Builds 27 REACTORBASE2 rows over components A and B through the helper add, which takes a label,
 * the feeds and the settings. The stirred tank and the instantaneous reactor meet all 7 phase sets
 * with two feeds (14 rows), and the PFR meets them with one feed (7 rows). The other 6 are the
 * two-feed PFR on solids, four true-component rows and the row with PFLAG set.
 */
#include "conformance/configurations.h"

// The tank reactor with solids, its fluid statements: every reactor type with every phase set, the
// true-component forms, one feed and the pressure setting.
KT_CONFIGURATIONS(reactorbase2_fluid) {
    using Streams = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using Values = std::vector<std::pair<std::string, std::string>>;
    const Streams twoFeeds = {{"IN_F", {"S1", "S2"}}};
    const Streams oneFeed = {{"IN_F", {"S1"}}};
    std::vector<kt::Configuration> rows;
    auto add = [&](const std::string& label, const Streams& feeds, const Values& values) {
        rows.push_back({"REACTORBASE2", label, {"A", "B"}, feeds, values});
    };
    const char* const phaseSets[] = {"Solid-Only",   "Vapor-Only",          "Liquid-Only",           "Liquid-FreeWater",
                                     "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
    for (const char* type : {"CSTR", "Instantaneous"})
        for (const char* phases : phaseSets) add(std::string(type) + ", " + phases, twoFeeds, {{"RTYPE", type}, {"VALIDPHASES", phases}});
    add("PFR, Solid-Only", twoFeeds, {{"RTYPE", "PFR"}, {"VALIDPHASES", "Solid-Only"}});
    // Solid-Only comes up for the PFR a second time here; the words "one feed" keep its label
    // apart from the row above.
    for (const char* phases : phaseSets) add(std::string("PFR, one feed, ") + phases, oneFeed, {{"RTYPE", "PFR"}, {"VALIDPHASES", phases}});
    for (const char* type : {"CSTR", "PFR"})
        for (const char* phases : {"Liquid-Only", "Vapor-Liquid"})
            add(std::string(type) + ", " + phases + ", true components", twoFeeds,
                {{"RTYPE", type}, {"VALIDPHASES", phases}, {"TRUECOMPS", "Yes"}});
    add("CSTR, Vapor-Liquid-Liquid, pressure setting", twoFeeds,
        {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLAG", "true"}});
    return rows;
}
