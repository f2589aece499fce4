/*
 * Builds the REACTORBASE rows in three groups: six written out by hand, then each phase set
 * crossed with three reactor forms, then each heat-transfer law on a stirred tank. That makes 6 +
 * 6 x 3 + 6 = 30 rows. Their connections come from two shared constants or are left empty.
 */
#include "conformance/configurations.h"
#include "support/settings.h"

namespace reactor_configurations {

using Values = kt::Settings;
using kt::With;

KT_CONFIGURATIONS(reactor) {
    const std::vector<std::string> ab = {"A", "B"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> twoFeeds = {{"IN_F", {"S1", "S2"}}};
    const std::vector<std::pair<std::string, std::vector<std::string>>> feedAndHeat = {{"IN_F", {"S1"}}, {"IN_HS", {"H1", "H2"}}};
    // These rows leave VALIDPHASES unset, and those labelled instantaneous leave RTYPE unset too,
    // so they rest on the model's defaults.
    std::vector<kt::Configuration> rows = {
        {"REACTORBASE", "instantaneous, constant duty", ab, twoFeeds, {}},
        {"REACTORBASE", "instantaneous, constant duty, heat streams in", ab, feedAndHeat, {}},
        {"REACTORBASE", "instantaneous, constant temperature", ab, twoFeeds, {{"HEATOPT", "Constant temperature"}}},
        {"REACTORBASE", "instantaneous, no feed, no components", {}, {}, {}},
        {"REACTORBASE", "CSTR, no components", {}, twoFeeds, {{"RTYPE", "CSTR"}}},
        {"REACTORBASE", "PFR, no feed", ab, {}, {{"RTYPE", "PFR"}}},
    };
    // Every reactor form with every phase set; the stirred tank also pressure driven.
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}) {
        // Shared by the three rows below, which add their own reactor type to it through With.
        const Values v = {{"VALIDPHASES", phases}};
        rows.push_back({"REACTORBASE", std::string("CSTR, ") + phases, ab, twoFeeds, With(v, {{"RTYPE", "CSTR"}})});
        rows.push_back({"REACTORBASE", std::string("CSTR, ") + phases + ", pressure driven", ab, twoFeeds,
                        With(v, {{"RTYPE", "CSTR"}, {"GLOBALPDRIVEN", "true"}})});
        // The PFR rows of this loop take a third component, C, where the stirred tank rows take
        // two.
        rows.push_back({"REACTORBASE", std::string("PFR, ") + phases, {"A", "B", "C"}, twoFeeds, With(v, {{"RTYPE", "PFR"}})});
    }
    // Every heat-transfer law.
    for (const char* heat : {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"})
        rows.push_back({"REACTORBASE", std::string("CSTR, ") + heat, ab, feedAndHeat, {{"RTYPE", "CSTR"}, {"HEATOPT", heat}}});
    return rows;
}

}  // namespace reactor_configurations
