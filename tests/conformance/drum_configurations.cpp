#include "conformance/configurations.h"

KT_CONFIGURATIONS(drum) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {{"REFLUXDRUM", "default", ab, {}, {}}};
    // The reflux drum: each phase set, at total reflux and with a distillate; each vessel and head;
    // each heat option; the heat ports.
    for (const char* p : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        rows.push_back({"REFLUXDRUM", std::string(p) + ", total reflux", ab, {}, {{"VALIDPHASES", p}}});
        rows.push_back({"REFLUXDRUM", std::string(p) + ", distillate", ab, {}, {{"VALIDPHASES", p}, {"TOTALREFLUX", "No"}}});
    }
    for (const char* o : {"Vertical", "Horizontal"})
        for (const char* h : {"Flat", "Elliptical", "Hemispherical"})
            rows.push_back({"REFLUXDRUM",
                            std::string(o) + ", " + h + ", heat loss",
                            ab,
                            {},
                            {{"ORIENTATION", o}, {"H_TYPE", h}, {"ENVHTTRANS", "Yes"}}});
    rows.push_back({"REFLUXDRUM", "equipment heat capacity", ab, {}, {{"EQHEATCAP", "Yes"}}});
    rows.push_back({"REFLUXDRUM", "liquid head", ab, {}, {{"LIQUIDHEAD", "Yes"}}});
    rows.push_back({"REFLUXDRUM", "heat inlet", ab, {{"IN_HS", {"H1"}}}, {}});
    rows.push_back({"REFLUXDRUM", "heat inlet and outlet", ab, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}});
    rows.push_back({"REFLUXDRUM",
                    "ports connected",
                    ab,
                    {{"IN_LIQ", {"S1"}}, {"OUT_REFLUX", {"S2"}}, {"OUT_LD", {"S3"}}, {"OUT_WD", {"S4"}}},
                    {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TOTALREFLUX", "No"}}});
    return rows;
}
