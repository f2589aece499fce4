// The petroleum-column stage as constructed, with each valid-phases option of the stage flash and of
// the feed flashes, with each thermal efficiency, and with the flooding submodels and feeds that
// bring further sub-models into being.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(stagezuk) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows = {{"STAGEZUK", "default", ab, {}, {}}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"None", "Vapor", "Liquid"}) {
            const Values options = {{"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}};
            rows.push_back({"STAGEZUK", std::string(phases) + ", thermal efficiency " + thermal, ab, {}, options});
            // The Murphree efficiency links the entering vapour to the flash in force.
            Values murphree = options;
            murphree.push_back({"EFFTYPE", "Murphree"});
            rows.push_back({"STAGEZUK", std::string(phases) + ", thermal efficiency " + thermal + ", Murphree", ab, {}, murphree});
        }
        rows.push_back({"STAGEZUK",
                        std::string("feeds from above and flashed side feeds, feed flash ") + phases,
                        ab,
                        {{"FAB", {"S1"}}, {"FON", {"F1", "F2"}}},
                        Values{{"FEEDVALIDPHASES", phases}, {"ONS", "{F1}"}}});
    }
    rows.push_back({"STAGEZUK", "tray flooding", ab, {}, Values{{"FLOOD_CALC", "Yes"}}});
    rows.push_back({"STAGEZUK", "packing flooding", ab, {}, Values{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}}});
    return rows;
}
