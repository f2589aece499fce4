#include "conformance/configurations.h"

// The tee splitter, its three ports connected: each phase set in forward
// and in reverse-flow mode; the feed with polymer, with catalyst and with both, each with and
// without catalyst sites; and the molecular-weight distribution on. The tee mixer, its three ports
// connected: each phase set forward, flow- and pressure-driven, and in reverse-flow mode; the polymer
// and catalyst switches of each feed, with and without sites; both feeds with polymer, both with
// catalyst, one with polymer and the other with catalyst; the distribution on by either feed or both.
KT_CONFIGURATIONS(tee) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        rows.push_back({.type = "TEESPLITTER",
                        .label = std::move(label),
                        .components = {"A", "B"},
                        .connections = {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}, {"OUT_LEG", {"S3"}}},
                        .values = std::move(values),
                        .listOptions = std::move(listOptions)});
    };
    add("defaults", {});
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
        add(std::string(phases) + ", forward", {{"VALIDPHASES", phases}});
        add(std::string(phases) + ", reverse flow", {{"VALIDPHASES", phases}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
    }
    add("Vapor-Liquid, pressure driven without reverse flow", {{"GLOBALPDRIVEN", "true"}});
    const Values polymerList = {{"POLYMER", "A\""},
                                {"SEGMENTS", "A\"B\""},
                                {"CATALYST", "B\""},
                                {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\""},
                                {"CATA-ATT", "CPSFLOW\"CVSFLOW\""}};
    struct Feed {
        const char* label;
        const char* polymer;
        const char* catalyst;
    };
    for (const Feed& feed : {Feed{"polymer", "Yes", "No"}, Feed{"catalyst", "No", "Yes"}, Feed{"polymer and catalyst", "Yes", "Yes"}})
        for (const char* sites : {"0", "2"}) {
            Values list = polymerList;
            list.emplace_back("SITES", std::string(sites) + "\"");
            const std::string where = std::string(", ") + (std::string(sites) == "0" ? "no sites" : "two sites");
            add(std::string("Liquid-Only, ") + feed.label + where,
                {{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", feed.polymer}, {"CATALYST_IN_FEED", feed.catalyst}}, list);
            add(std::string("Vapor-Liquid, reverse flow, ") + feed.label + where,
                {{"POLYMER_IN_FEED", feed.polymer},
                 {"CATALYST_IN_FEED", feed.catalyst},
                 {"GLOBALRFLOW", "true"},
                 {"GLOBALPDRIVEN", "true"}},
                list);
        }
    Values distribution = polymerList;
    distribution.emplace_back("SITES", "0\"");
    add("Vapor-Liquid, polymer, distribution on", {{"POLYMER_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "10"}}, distribution);
    auto mixer = [&rows](std::string label, Values values, Values listOptions = {}) {
        rows.push_back({.type = "TEEMIXER",
                        .label = std::move(label),
                        .components = {"A", "B"},
                        .connections = {{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}},
                        .values = std::move(values),
                        .listOptions = std::move(listOptions)});
    };
    mixer("defaults", {});
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
        mixer(std::string(phases) + ", forward", {{"VALIDPHASES", phases}});
        mixer(std::string(phases) + ", forward, pressure driven", {{"VALIDPHASES", phases}, {"GLOBALPDRIVEN", "true"}});
        mixer(std::string(phases) + ", reverse flow", {{"VALIDPHASES", phases}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
    }
    // With sites the catalyst attributes are mixed from both feeds while neither feed's catalyst switch
    // is "Yes", and a feed without catalyst holds none: a polymer switch alone has no catalyst
    // component to mix.
    Values noCatalyst;
    for (const auto& option : polymerList) noCatalyst.emplace_back(option.first, option.first == "CATALYST" ? "" : option.second);
    for (const char* option : {"POLYMER_IN_FEED", "POLYMER_IN_LEG", "CATALYST_IN_FEED", "CATALYST_IN_LEG"})
        for (const char* sites : {"0", "2"}) {
            const bool polymerAlone = std::string(option).rfind("POLYMER", 0) == 0 && std::string(sites) == "2";
            Values list = polymerAlone ? noCatalyst : polymerList;
            list.emplace_back("SITES", std::string(sites) + "\"");
            const std::string where = std::string(", ") + (std::string(sites) == "0" ? "no sites" : "two sites");
            mixer(std::string("Liquid-Only, ") + option + where, {{"VALIDPHASES", "Liquid-Only"}, {option, "Yes"}}, list);
        }
    Values twoSites = polymerList;
    twoSites.emplace_back("SITES", "2\"");
    mixer("Vapor-Liquid, reverse flow, both feeds with polymer and catalyst, two sites",
          {{"POLYMER_IN_FEED", "Yes"},
           {"POLYMER_IN_LEG", "Yes"},
           {"CATALYST_IN_FEED", "Yes"},
           {"CATALYST_IN_LEG", "Yes"},
           {"GLOBALRFLOW", "true"},
           {"GLOBALPDRIVEN", "true"}},
          twoSites);
    mixer("Vapor-Liquid, leg feed polymer, distribution on", {{"POLYMER_IN_LEG", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "10"}},
          distribution);
    Values noSites = polymerList;
    noSites.emplace_back("SITES", "0\"");
    mixer("Liquid-Only, both feeds with polymer, no sites",
          {{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}}, noSites);
    mixer("Vapor-Only, both feeds with catalyst, two sites",
          {{"VALIDPHASES", "Vapor-Only"}, {"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}}, twoSites);
    mixer("Vapor-Liquid-Liquid, feed polymer, leg catalyst, two sites",
          {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}}, twoSites);
    mixer("Vapor-Only, both feeds with polymer, distribution on, pressure driven",
          {{"VALIDPHASES", "Vapor-Only"},
           {"POLYMER_IN_FEED", "Yes"},
           {"POLYMER_IN_LEG", "Yes"},
           {"DISTRIBUTION", "On"},
           {"NPTSMWD", "10"},
           {"GLOBALPDRIVEN", "true"}},
          distribution);
    mixer("Vapor-Liquid, feed polymer, distribution on, reverse flow",
          {{"POLYMER_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "10"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
          distribution);
    return rows;
}
