// The petroleum condenser stage with each flash (valid phases by vapour thermal efficiency), with
// subcooling, with feeds flashed on the stage or joining its vapour, and with heat streams; the
// Murphree efficiency's entering vapour with each flash; each duty law with and without subcooling
// and with its heat ports; each law of the heat-transfer coefficient.
#include "conformance/configurations.h"

// Gives 32 rows: the default, ten from the flash loop, two for single ports, four Murphree, eight
// duty laws, six from the basis loop and the medium power law. A value added to one of the loop
// lists multiplies through the loops inside it, and its text also becomes part of the label.
KT_CONFIGURATIONS(condenserzuk) {
    const std::vector<std::string> ab = {"A", "B"};
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows = {{"CONDENSERZUK", "default", ab, {}, {}}};
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"None", "Vapor"}) {
            const Values options = {{"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}};
            rows.push_back({"CONDENSERZUK", std::string(phases) + ", thermal efficiency " + thermal, ab, {}, options});
            // A copy, so that the two rows of a pair differ in SUBCOOLED alone and the plain row
            // leaves that option at its default.
            Values subcooled = options;
            subcooled.push_back({"SUBCOOLED", "Yes"});
            rows.push_back({"CONDENSERZUK", std::string(phases) + ", thermal efficiency " + thermal + ", subcooled", ab, {}, subcooled});
        }
        // Three feeds are connected but only two are assigned: F1 in ONS and F2 in ONSVAP, while
        // F3 stands in neither set. The row therefore also covers a connected feed that no set
        // names. Thermal efficiency stays at its default, which is why this sits outside the inner
        // loop.
        rows.push_back({"CONDENSERZUK",
                        std::string("flashed and vapour feeds, ") + phases,
                        ab,
                        {{"FON", {"F1", "F2", "F3"}}},
                        Values{{"VALIDPHASES", phases}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}}});
    }
    rows.push_back({"CONDENSERZUK", "vapour product, subcooled", ab, {{"OUT_VAP", {"V1"}}}, Values{{"SUBCOOLED", "Yes"}}});
    rows.push_back({"CONDENSERZUK", "heat streams in and out", ab, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}});
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
        for (const char* thermal : {"None", "Vapor"}) {
            // Here each connected feed is in exactly one of the two sets, so these four rows
            // differ only in valid phases and thermal efficiency.
            rows.push_back(
                {"CONDENSERZUK",
                 std::string("Murphree, flashed and vapour feeds, ") + phases + ", thermal efficiency " + thermal,
                 ab,
                 {{"FON", {"F1", "F2"}}},
                 Values{
                     {"EFFTYPE", "Murphree"}, {"VALIDPHASES", phases}, {"THERMALEFFTYPE", thermal}, {"ONS", "{F1}"}, {"ONSVAP", "{F2}"}}});
        }
    }
    // Both options are written out even where they may equal the default, so the labels do not
    // depend on the model's defaults. Both heat ports are connected in all eight rows.
    for (const char* duty : {"Constant duty", "Constant temperature", "LMTD", "Evaporating"}) {
        for (const char* subcooled : {"No", "Yes"}) {
            rows.push_back({"CONDENSERZUK",
                            std::string(duty) + ", subcooled " + subcooled + ", heat ports",
                            ab,
                            {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
                            Values{{"HEATOPT", duty}, {"SUBCOOLED", subcooled}}});
        }
    }
    // Three rows for each basis: one process power law, which has no CALCTYPE and leaves the duty
    // law at its default, and two film rows under LMTD, one for each side.
    for (const char* basis : {"Mass", "Mole"}) {
        rows.push_back({"CONDENSERZUK",
                        std::string("process power law, ") + basis,
                        ab,
                        {},
                        Values{{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", basis}}});
        for (const char* side : {"Process on shell-side", "Process on tube-side"}) {
            rows.push_back({"CONDENSERZUK",
                            std::string("films, ") + basis + ", " + side,
                            ab,
                            {},
                            Values{{"HEATOPT", "LMTD"}, {"HTCOPT", "Film Coefficient"}, {"HTCBASIS", basis}, {"CALCTYPE", side}}});
        }
    }
    rows.push_back({"CONDENSERZUK", "medium power law, LMTD", ab, {}, Values{{"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Medium"}}});
    return rows;
}
