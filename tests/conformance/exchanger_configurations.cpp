#include "conformance/configurations.h"

// The exchanger side, built alone over stand-ins of its external: each phase set with the pressure
// drop fixed and calculated; the inlet-model rule from version 20 on (neither, reverse flow, the
// feed flashed); a true-component chemistry on one liquid and on a vapour and a liquid; polymer
// attributes on each phase set that carries them; the side as a zone of the multi-stream
// exchanger; the free-water draw forward and under reverse flow; the pressure-driven drop; the flow
// laws of version 20 with a flashed feed and the inlet liquids' mixing; the solids' balance.
KT_CONFIGURATIONS(exchanger) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        kt::Configuration row{"ONDRIXSIDE", std::move(label), {"A", "B"}, {}, std::move(values)};
        row.standIns = true;
        row.listOptions = std::move(listOptions);
        rows.push_back(std::move(row));
    };
    add("defaults", {});
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"}) {
        add(std::string(phases) + ", fixed drop", {{"VALIDPHASES", phases}});
        add(std::string(phases) + ", calculated drop", {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}});
    }
    const Values version20 = {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}};
    add("calculated drop, version 20", version20);
    Values reverse = version20;
    reverse.insert(reverse.end(), {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("calculated drop, version 20, reverse flow", reverse);
    Values flashed = version20;
    flashed.emplace_back("FEEDFLASH", "Yes");
    add("calculated drop, version 20, feed flashed", flashed);
    const Values chemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        add(std::string(phases) + ", true components", {{"VALIDPHASES", phases}}, chemistry);
        add(std::string(phases) + ", true components, calculated drop", {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}}, chemistry);
    }
    const Values segments = {{"SEGMENTS", "S1\"S2\"S3\""}};
    for (const char* phases :
         {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(std::string(phases) + ", polymer, calculated drop",
            {{"VALIDPHASES", phases}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, segments);
    add("Vapor-Liquid, polymer, true components", {{"POLYMERPROP", "true"}},
        {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}, {"SEGMENTS", "S1\""}});
    add("zone of the multi-stream exchanger", {{"MAINMODEL", "ZOndrix"}});
    for (const char* phases : {"Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid"}) {
        add(std::string(phases) + ", free water drawn", {{"VALIDPHASES", phases}, {"DECANT", "true"}});
        add(std::string(phases) + ", reverse flow, free water drawn",
            {{"VALIDPHASES", phases}, {"DECANT", "true"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    }
    add("fixed drop, reverse flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
    add("calculated drop, pressure driven", {{"PRESOPT", "Calculated"}, {"PDRIVEN", "true"}});
    for (const char* phases : {"Solid-Only", "Vapor-Only", "Liquid-Only", "Vapor-Liquid-Liquid"})
        add(std::string(phases) + ", calculated drop, version 20, feed flashed",
            {{"VALIDPHASES", phases}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}});
    add("Liquid-FreeWater, calculated drop, feed flashed",
        {{"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}});
    add("Vapor-Liquid-Liquid, calculated drop, feed flashed",
        {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}});
    add("solids present", {{"SOLIDSPRESENT", "Yes"}, {"MAINMODEL", "ZOndrix"}});
    // Every phase set with and without true components, each drop option, below and from version
    // 20, forward and reverse flow, with and without the free-water draw, as a side and as a zone,
    // with and without polymer attributes.
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        for (bool trueComponents : {false, true})
            for (const char* drop : {"Fixed", "Calculated"})
                for (const char* version : {"13.2", "20"})
                    for (bool reverseFlow : {false, true})
                        for (bool decant : {false, true})
                            for (const char* mainModel : {"Ondrix", "ZOndrix"})
                                for (bool polymer : {false, true}) {
                                    Values values = {{"VALIDPHASES", phases},   {"PRESOPT", drop},
                                                     {"BLOCKVERSION", version}, {"DECANT", decant ? "true" : "false"},
                                                     {"MAINMODEL", mainModel},  {"POLYMERPROP", polymer ? "true" : "false"}};
                                    if (reverseFlow) values.insert(values.end(), {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
                                    Values list;
                                    if (trueComponents) list = chemistry;
                                    if (polymer) list.emplace_back("SEGMENTS", "S1\"S2\"");
                                    add(std::string("all options: ") + phases + (trueComponents ? ", true components" : "") + ", " + drop +
                                            " drop, version " + version + (reverseFlow ? ", reverse flow" : "") +
                                            (decant ? ", free water drawn" : "") + ", " + mainModel + (polymer ? ", polymer" : ""),
                                        std::move(values), std::move(list));
                                }
    return rows;
}
