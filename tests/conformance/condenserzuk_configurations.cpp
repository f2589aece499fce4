// The petroleum condenser stage with each flash (valid phases by vapour thermal efficiency), with
// subcooling, with feeds flashed on the stage or joining its vapour, and with heat streams.
#include "conformance/configurations.h"

KT_CONFIGURATIONS(condenserzuk) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows = {{"CONDENSERZUK", "default", ab, {}, {}}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"None", "Vapor"}) {
            const Values options = {{"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}};
            rows.push_back({"CONDENSERZUK", std::string(phases) + ", thermal efficiency " + thermal, ab, {}, options});
            Values subcooled = options;
            subcooled.push_back({"SUBCOOLED", "Yes"});
            rows.push_back({"CONDENSERZUK", std::string(phases) + ", thermal efficiency " + thermal + ", subcooled", ab, {}, subcooled});
        }
        rows.push_back({"CONDENSERZUK",
                        std::string("flashed and vapour feeds, ") + phases,
                        ab,
                        {{"FON", {"F1", "F2", "F3"}}},
                        Values{{"VALIDPHASES", phases}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}}});
    }
    rows.push_back({"CONDENSERZUK", "vapour product, subcooled", ab, {{"OUT_VAP", {"V1"}}}, Values{{"SUBCOOLED", "Yes"}}});
    rows.push_back({"CONDENSERZUK", "heat streams in and out", ab, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}});
    return rows;
}
