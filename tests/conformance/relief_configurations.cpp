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
    return rows;
}
