#include "conformance/configurations.h"

KT_CONFIGURATIONS(pumparound) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {{"PUMPAROUND", "default", ab, {}, {}}};
    // Each property sub-model with its outlet block; the true-component forms where a phase set has them.
    const char* phases[] = {"Vapor-Only",    "Liquid-Only",         "Liquid-FreeWater",      "Vapor-Liquid",
                            "Liquid-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"};
    for (const char* p : phases) rows.push_back({"PUMPAROUND", p, ab, {}, {{"VALIDPHASES", p}}});
    for (const char* p : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid"})
        rows.push_back({"PUMPAROUND", std::string(p) + ", true components", ab, {}, {{"VALIDPHASES", p}, {"TRUECOMPS", "Yes"}}});
    // The heat ports: the inlet alone frees the duty, both connected carry no zero heat flow.
    rows.push_back({"PUMPAROUND", "heat inlet", ab, {{"IN_HS", {"H1"}}}, {}});
    rows.push_back({"PUMPAROUND", "heat outlet", ab, {{"OUT_HS", {"H2"}}}, {}});
    rows.push_back({"PUMPAROUND", "heat inlet and outlet", ab, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}});
    rows.push_back({"PUMPAROUND", "ports connected", ab, {{"PUMPIN", {"S1"}}, {"LIQOUT", {"S2"}}, {"VAPOUT", {"S3"}}}, {}});

    // The furnace: each flash, pressure driven or not, with two feeds, and without feeds.
    const std::vector<std::pair<std::string, std::vector<std::string>>> feeds = {{"IN_F", {"F1", "F2"}}};
    rows.push_back({"FURNACE", "default", ab, {}, {}});
    for (const char* p : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        rows.push_back({"FURNACE", std::string(p) + ", two feeds", ab, feeds, {{"VALIDPHASES", p}}});
        rows.push_back({"FURNACE", std::string(p) + ", two feeds, pressure driven", ab, feeds, {{"VALIDPHASES", p}, {"PDRIVEN", "true"}}});
    }
    rows.push_back({"FURNACE", "no feed, pressure driven", ab, {}, {{"PDRIVEN", "true"}}});

    return rows;
}
