/*
 * Supplies the conformance table's rows for REFLUXDRUM and DECANTERQEV. The macro passes the
 * function to a static kt::ConfigurationRows object, and each row it returns becomes one test that
 * builds the object and compares it with its record. A row fills type, label, components,
 * connections and values by position, so their order matters. The test name comes from type and
 * label, so a label may not repeat within a type.
 */
#include "conformance/configurations.h"

KT_CONFIGURATIONS(drum) {
    const std::vector<std::string> ab = {"A", "B"};
    std::vector<kt::Configuration> rows = {{"REFLUXDRUM", "default", ab, {}, {}}};
    // The reflux drum: each phase set, at total reflux and with a distillate; each vessel and head;
    // each heat option; the heat ports.
    for (const char* p : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        // Gives no TOTALREFLUX, so the type's own default applies; the next row differs only by
        // setting it to "No".
        rows.push_back({"REFLUXDRUM", std::string(p) + ", total reflux", ab, {}, {{"VALIDPHASES", p}}});
        rows.push_back({"REFLUXDRUM", std::string(p) + ", distillate", ab, {}, {{"VALIDPHASES", p}, {"TOTALREFLUX", "No"}}});
    }
    // Two orientations by three heads give six rows, each with ENVHTTRANS on.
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
    // Same values as the Vapor-Liquid-FreeWater distillate row above, so only the connections
    // differ.
    rows.push_back({"REFLUXDRUM",
                    "ports connected",
                    ab,
                    {{"IN_LIQ", {"S1"}}, {"OUT_REFLUX", {"S2"}}, {"OUT_LD", {"S3"}}, {"OUT_WD", {"S4"}}},
                    {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TOTALREFLUX", "No"}}});

    // The decanter: each split, the liquid head, the combined draw pressure driven or not, the
    // feeds, and the numbers of return streams.
    rows.push_back({"DECANTERQEV", "default", ab, {}, {}});
    for (const char* p : {"Liquid-Liquid", "Liquid-FreeWater"})
        rows.push_back({"DECANTERQEV", std::string(p) + ", liquid head", ab, {}, {{"VALIDPHASES", p}, {"LIQUIDHEAD", "Yes"}}});
    // Two streams share the multiport FON; the next two rows differ only in PDRIVEN.
    const std::vector<std::pair<std::string, std::vector<std::string>>> drawn = {{"FON", {"F1", "F2"}}, {"LIQDRAW", {"S1"}}};
    rows.push_back({"DECANTERQEV", "combined draw, two feeds", ab, drawn, {}});
    rows.push_back({"DECANTERQEV", "combined draw, two feeds, pressure driven", ab, drawn, {{"PDRIVEN", "true"}}});
    // The zero count is the lower edge, the next row's 3 a larger one.
    rows.push_back({"DECANTERQEV", "no return stream", ab, {}, {{"MAXRET", "0"}}});
    rows.push_back({"DECANTERQEV", "three return streams, horizontal", ab, {}, {{"MAXRET", "3"}, {"ORIENTATION", "Horizontal"}}});
    return rows;
}
