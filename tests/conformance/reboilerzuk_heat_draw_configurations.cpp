// The reboiler stage under each heating option with and without heat streams, with heat loss through
// each kind of vessel head, with liquid and vapour draws, free water and relief, and with feeds from
// above and flashed feeds on the stage under each feed flash.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(reboilerzuk_heat_draw) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    std::vector<kt::Configuration> rows;
    const Connections heatIn = {{"IN_HS", {"H1", "H2"}}};
    const Connections heatInAndOut = {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}};
    for (const char* heating : {"Constant duty", "Constant temperature", "LMTD", "Dynamic", "Condensing"}) {
        const Values option = {{"HEATOPT", heating}};
        rows.push_back({"REBOILERZUK", std::string(heating) + ", heat streams in", ab, heatIn, option});
        rows.push_back({"REBOILERZUK", std::string(heating) + ", heat streams in and out", ab, heatInAndOut, option});
    }
    rows.push_back({"REBOILERZUK", "constant duty, heat stream out only", ab, {{"OUT_HS", {"H1"}}}, {}});
    for (const char* head : {"Flat", "Elliptical", "Hemispherical"})
        rows.push_back(
            {"REBOILERZUK", std::string("heat loss, ") + head + " heads", ab, {}, Values{{"ENVHTTRANS", "Yes"}, {"H_TYPE", head}}});
    rows.push_back({"REBOILERZUK",
                    "liquid and vapour draws, relief",
                    ab,
                    {{"LIQDRAW", {"D1", "D2"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1", "R2"}}},
                    {}});
    rows.push_back({"REBOILERZUK",
                    "free water drawn, liquid draw",
                    ab,
                    {{"LIQDRAW", {"D1"}}, {"OUT_WD", {"W1"}}},
                    Values{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}});
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"})
        rows.push_back({"REBOILERZUK",
                        std::string("feeds above and on the stage, feed flash ") + phases,
                        ab,
                        {{"FAB", {"S1", "S2"}}, {"FON", {"F1", "F2"}}},
                        Values{{"FEEDVALIDPHASES", phases}, {"ONS", "{F1,F2}"}}});
    return rows;
}
