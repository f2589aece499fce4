#include "conformance/configurations.h"

// The relief flow methods, each built alone: the incompressible and the vapour methods have one
// structure; the subcooled-liquid and Schmidt-Westphal methods are built over each valid-phases value
// they tell apart (and one they do not), without and with polymer attributes over two segments.
KT_CONFIGURATIONS(relief) {
    std::vector<kt::Configuration> rows = {
        {"PSV_SIMPLE", "defaults", {"A", "B"}, {}, {}},
        {"PSV_VAP", "defaults", {"A", "B"}, {}, {}},
    };
    for (const char* type : {"PSV_SUBCOOLED", "PSV_SW"})
        for (const char* phases : {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Liquid-Only"})
            for (const bool polymer : {false, true}) {
                std::vector<std::pair<std::string, std::string>> values = {{"VALIDPHASES", phases}};
                if (polymer) values.insert(values.end(), {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1\"S2\""}});
                rows.push_back({type, std::string(phases) + (polymer ? ", polymer" : ""), {"A", "B", "C"}, {}, std::move(values)});
            }
    // The methods with a reference or throat flash: each flash of the triad (and none), without and with polymer
    // attributes, the polymer attributes on true components (whose flash carries none), and the start
    // that fixes the fluxes.
    for (const char* type : {"PSV_HEMD", "PSV_HFF"}) {
        const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> settings[] = {
            {"defaults", {}},
            {"Vapor-Liquid", {{"VALIDPHASES", "Vapor-Liquid"}}},
            {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
            {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
            {"Vapor-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid, true components, polymer",
             {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Stage1", {{"VALIDPHASES", "Vapor-Liquid"}, {"INITIALIZE", "Stage1"}}},
        };
        for (const auto& [label, values] : settings) rows.push_back({type, label, {"A", "B", "C"}, {}, values});
    }
    // The volume fit and the method that holds it: each flash of the triads (and none, on true
    // components too), two liquids on true components, and the polymer attributes.
    for (const char* type : {"PSV_SPECVOLC", "PSV_HEMS"}) {
        const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> settings[] = {
            {"defaults", {}},
            {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
            {"Vapor-Liquid-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
            {"Vapor-Only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid, true components, polymer", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        };
        for (const auto& [label, values] : settings) rows.push_back({type, label, {"A", "B", "C"}, {}, values});
    }
    // The Diener method: the same settings, and the integrated area ratio against the given one.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> diener[] = {
        {"defaults", {}},
        {"integrated area ratio", {{"CONSTANTSIGMA", "No"}}},
        {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"CONSTANTSIGMA", "No"}}},
        {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"Vapor-Liquid-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}},
        {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
        {"Vapor-Only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}},
        {"Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"Vapor-Liquid, true components, polymer", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
    };
    for (const auto& [label, values] : diener) rows.push_back({"PSV_DIENER", label, {"A", "B", "C"}, {}, values});
    return rows;
}
