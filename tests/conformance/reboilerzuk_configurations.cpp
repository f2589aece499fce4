// The reboiler stage as constructed, with each valid-phases option and each thermal efficiency, with
// the Murphree efficiency on flashed and on vapour side feeds, and with feeds from above.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(reboilerzuk) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows = {{"REBOILERZUK", "default", ab, {}, {}}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"None", "Vapor", "Liquid"}) {
            const Values options = {{"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}};
            rows.push_back({"REBOILERZUK", std::string(phases) + ", thermal efficiency " + thermal, ab, {}, options});
            // The Murphree efficiency hands the flash in force the entering vapour's composition.
            Values murphree = options;
            murphree.push_back({"EFFTYPE", "Murphree"});
            murphree.push_back({"ONS", "{F1}"});
            murphree.push_back({"ONSVAP", "{F2}"});
            rows.push_back({"REBOILERZUK",
                            std::string(phases) + ", thermal efficiency " + thermal + ", Murphree",
                            ab,
                            {{"FON", {"F1", "F2", "F3"}}},
                            murphree});
        }
        rows.push_back({"REBOILERZUK",
                        std::string("feeds from above, feed flash ") + phases,
                        ab,
                        {{"FAB", {"S1"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1"}}},
                        Values{{"FEEDVALIDPHASES", phases}}});
    }
    return rows;
}
