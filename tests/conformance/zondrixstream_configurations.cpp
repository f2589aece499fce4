#include "conformance/configurations.h"

// The multi-stream exchanger's stream, built alone over stand-ins of its external: one zone and
// three, the feed at the low and at the high end; each phase set with the pressure drop fixed and
// calculated, below version 20 and from it (with the feed flashed and not); true components on one
// liquid and on a vapour and a liquid; reverse flow under pressure driving; the free-water draw at
// the product end; polymer attributes.
KT_CONFIGURATIONS(zondrixstream) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        kt::Configuration row{"ZONDRIXSTREAM", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        row.listOptions = std::move(listOptions);
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    add("three zones ascending", {{"N0", "1"}, {"NZ", "3"}});
    add("three zones descending", {{"N0", "3"}, {"NZ", "1"}});
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}) {
        add(std::string(phases) + ", fixed drop", {{"VALIDPHASES", phases}});
        add(std::string(phases) + ", calculated drop", {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}});
        add(std::string(phases) + ", calculated drop, version 20",
            {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}});
        add(std::string(phases) + ", calculated drop, version 20, feed flashed",
            {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}});
    }
    const Values chemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        add(std::string(phases) + ", true components", {{"VALIDPHASES", phases}}, chemistry);
        add(std::string(phases) + ", true components, calculated drop", {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}}, chemistry);
    }
    add("reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("reverse flow, three zones descending", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"N0", "3"}, {"NZ", "1"}});
    add("calculated drop, pressure driven without reverse flow", {{"PRESOPT", "Calculated"}, {"PDRIVEN", "true"}});
    add("calculated drop, version 20, reverse flow, three zones",
        {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"N0", "1"}, {"NZ", "3"}});
    add("free water drawn, three zones descending",
        {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}, {"N0", "3"}, {"NZ", "1"}});
    const Values segments = {{"SEGMENTS", "S1\"S2\"S3\""}};
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(std::string(phases) + ", polymer, calculated drop",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, segments);
    add("polymer, two zones", {{"POLYMERPROP", "true"}, {"N0", "2"}, {"NZ", "1"}}, segments);
    return rows;
}
