// The reboiler stage's liquid side: each thermal efficiency with one liquid and with free water, the
// bottoms beside liquid draws and the free-water draw, the equipment's heat capacity and the liquid
// head.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(reboilerzuk_liquid) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"Vapor", "Liquid"}) {
            // Draws, free water drawn apart, and side feeds of every kind for the liquid mixing.
            rows.push_back({"REBOILERZUK",
                            std::string(phases) + ", thermal efficiency " + thermal + ", liquid draws and free water",
                            ab,
                            {{"LIQDRAW", {"D1", "D2"}}, {"OUT_WD", {"W1"}}, {"FON", {"F1", "F2", "F3"}}, {"FAB", {"S1"}}},
                            Values{{"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}}});
        }
    }
    rows.push_back({"REBOILERZUK",
                    "equipment heat capacity and liquid head",
                    ab,
                    {{"LIQDRAW", {"D1"}}},
                    Values{{"EQHEATCAP", "Yes"}, {"LIQUIDHEAD", "Yes"}}});
    return rows;
}
