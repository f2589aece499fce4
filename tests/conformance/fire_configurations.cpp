#include "conformance/configurations.h"

// The fire case, built alone: every fire standard with either orientation, elliptical and flat
// heads and each run of credits (none, insulation, drainage, drainage with water spray, all three,
// a portable tank with all three), then option texts in another letter case, hemispherical heads
// and a refrigerated tank.
KT_CONFIGURATIONS(fire) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* label;
        Values values;
    } credits[] = {
        {"no credits", {}},
        {"insulation", {{"INSULCREDIT", "Yes"}}},
        {"drainage", {{"DRAINCREDIT", "Yes"}}},
        {"drainage and water spray", {{"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}}},
        {"all credits", {{"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}}},
        {"portable tank", {{"PORTABLETANK", "Yes"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}}},
    };
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, Values values) {
        rows.push_back({"FIRECALCS", std::move(label), {"A", "B"}, {}, std::move(values)});
    };
    for (const char* standard : {"API-521", "API-2000", "NFPA-30"})
        for (const char* orientation : {"Vertical", "Horizontal"})
            for (const char* heads : {"Elliptical", "Flat"})
                for (const auto& c : credits) {
                    Values values = {{"FIRESTANDARD", standard}, {"ORIENTATION", orientation}, {"H_TYPE", heads}};
                    values.insert(values.end(), c.values.begin(), c.values.end());
                    add(std::string(standard) + ", " + orientation + ", " + heads + ", " + c.label, values);
                }
    add("nfpa-30 horizontal in lower case, drainage", {{"FIRESTANDARD", "nfpa-30"}, {"ORIENTATION", "horizontal"}, {"DRAINCREDIT", "yes"}});
    add("API-2000, hemispherical heads, refrigerated tank",
        {{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}, {"REFRIGERATEDTANK", "Yes"}});
    return rows;
}
