#include "conformance/configurations.h"

// The tank reactor's solids: each kind (NC, CI, both with size distributions) under each reactor
// type. The solids lists are the model's own list, named in place of the stream class's ("NC1",
// "CI1"), which a flowsheet of one list does not hold; feed S1 carries both kinds, S2 NC solids, and
// every analysis and one user-attribute class have a component.
KT_CONFIGURATIONS(reactorbase2_solids) {
    const std::vector<std::string> ab = {"A", "B"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> twoFeeds = {{"IN_F", {"S1", "S2"}}};
    const std::vector<std::pair<std::string, std::string>> attributed = {{"SOLIDSPRESENT", "Yes"},
                                                                         {"NCSOLIDS", "Default"},
                                                                         {"CISOLIDS", "Default"},
                                                                         {"NINTERVALSNC", "3"},
                                                                         {"NINTERVALSCI", "2"},
                                                                         {"NC_IN_FEED(S1)", "Yes"},
                                                                         {"NC_IN_FEED(S2)", "Yes"},
                                                                         {"CI_IN_FEED(S1)", "Yes"},
                                                                         {"PROXANALCOMPS", "{A}"},
                                                                         {"ULTANALCOMPS", "{A}"},
                                                                         {"SULFANALCOMPS", "{A}"},
                                                                         {"GENANALCOMPS", "{B}"},
                                                                         {"GENANALATTS", "{ELEM1, ELEM2}"},
                                                                         {"CAUSR3COMPS", "{A, B}"},
                                                                         {"CAUSRATTS", "{ELEM1, ELEM2}"}};
    const struct {
        const char* label;
        const char* streamClass;
    } kinds[] = {{"NC solids", "MIXNC"}, {"CI solids", "MIXCISLD"}, {"NC and CI solids with size distributions", "MCINCPSD"}};
    std::vector<kt::Configuration> rows;
    for (const auto& kind : kinds)
        for (const char* type : {"CSTR", "Instantaneous", "PFR"}) {
            auto values = attributed;
            values.push_back({"GLOBALSTREAMCLASS", kind.streamClass});
            values.push_back({"RTYPE", type});
            values.push_back({"VALIDPHASES", "Liquid-Only"});
            rows.push_back({"REACTORBASE2", std::string(kind.label) + ", " + type, ab, twoFeeds, values});
        }
    rows.push_back({"REACTORBASE2", "solids without substreams, CSTR", ab, twoFeeds, {{"SOLIDSPRESENT", "Yes"}, {"RTYPE", "CSTR"}}});
    // One kind alone, the other kind's list left as the stream class leaves it (naming no list, it
    // follows the model's): the ports take the list it stands for.
    const struct {
        const char* label;
        const char* streamClass;
        const char* named;
    } alone[] = {{"NC solids alone, the CI list unnamed, CSTR", "MIXNC", "NCSOLIDS"},
                 {"CI solids alone, the NC list unnamed, CSTR", "MIXCISLD", "CISOLIDS"}};
    for (const auto& kind : alone) {
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& v : attributed)
            if (v.first != "NCSOLIDS" && v.first != "CISOLIDS") values.push_back(v);
        values.push_back({kind.named, "Default"});
        values.push_back({"GLOBALSTREAMCLASS", kind.streamClass});
        values.push_back({"RTYPE", "CSTR"});
        values.push_back({"VALIDPHASES", "Liquid-Only"});
        rows.push_back({"REACTORBASE2", kind.label, ab, twoFeeds, values});
    }
    return rows;
}
