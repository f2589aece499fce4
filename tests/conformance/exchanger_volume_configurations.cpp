/*
 * Builds the list of option sets under which the exchanger's dynamic volume is to be tried, each a
 * labelled row over components A and B with no connections. Rows are appended in order through one
 * local helper, so a case is only its label, its scalar values and its list options. Hand-picked
 * cases come first, then a full cross of five choices, then polymer, catalyst and solids cases
 * assembled from shared option groups. Those groups are const and are copied into each row, so a
 * change to one group reaches every row that uses it.
 */
#include "conformance/configurations.h"

// The exchanger dynamic volume, which has no ports: with its defaults; each phase set; true
// components with vapour and liquid and with liquid only; solids of both substreams; a polymer with
// its distribution on; then each phase set, component basis, flow direction, decanting and vessel heat
// together.
KT_CONFIGURATIONS(exchanger_volume) {
    using Values = std::vector<std::pair<std::string, std::string>>;
    std::vector<kt::Configuration> rows;
    // Fixes the type, components and empty connections for every row. The designated initializers
    // name the fields, so any field left out keeps its own default. Captures rows by reference, so
    // it must not outlive this function.
    auto add = [&rows](std::string label, Values values, Values listOptions = {}) {
        rows.push_back({.type = "ONDRIXDYNVOL",
                        .label = std::move(label),
                        .components = {"A", "B"},
                        .connections = {},
                        .values = std::move(values),
                        .listOptions = std::move(listOptions)});
    };
    add("defaults", {});
    // Vapor-Liquid is left out here; it has its own rows below and takes part in the full cross.
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(phases, {{"VALIDPHASES", phases}});
    // List options end each entry with a double quote, so one entry is GLCHEM" and two would be
    // S1"S2".
    const Values chemistry = {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}};
    // No VALIDPHASES is given, so this row relies on the type's default phase set, unlike the next
    // one, which names Liquid-Only.
    add("Vapor-Liquid, true components", {{"TRUECOMPS", "Yes"}}, chemistry);
    add("Liquid-Only, true components", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, chemistry);
    add("NC and CI solids", {{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "{1}"}, {"CISOLID", "{1}"}, {"NINTERVALSNC", "3"}});
    add("Vapor-Liquid, polymer, distribution on, reverse flow",
        {{"POLYMERPROP", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "{1,2}"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
        {{"SEGMENTS", "S1\""}});
    // Every phase set on apparent and on true components, with flows of either sign (reverse flow in
    // a pressure-driven volume) or forward, decanting or not, with and without the vessel's heat.
    for (const char* phases :
         {"Solid-Only", "Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        for (bool onTrue : {false, true})
            for (bool reverse : {false, true})
                for (bool decant : {false, true})
                    for (const char* heat : {"No", "Yes"}) {
                        // Reached 7 x 2 x 2 x 2 x 2 = 112 times, once per combination; another
                        // two-way choice would double that.
                        Values values = {{"VALIDPHASES", phases}, {"DECANT", decant ? "true" : "false"}, {"EQHEATCAP", heat}};
                        // Forward rows leave both flags unset rather than writing false, so they
                        // run on the type's defaults.
                        if (reverse) values.insert(values.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
                        // The label must tell each combination apart, so a suffix appears only
                        // when its choice is on, while the heat setting is always written:
                        // "Vapor-Liquid, reverse flow, vessel heat No".
                        add(std::string(phases) + (onTrue ? ", true components" : "") + (reverse ? ", reverse flow" : "") +
                                (decant ? ", decanting" : "") + ", vessel heat " + heat,
                            values, onTrue ? chemistry : Values{});
                    }
    // The outflow, the polymer and catalyst attributes and the solids.
    const Values attributes = {{"ATTS", "{ZMOM,SMOM}"}, {"SEGATTS", "{SFLOW}"}, {"POLSCALESET", "{ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM}"}};
    // Entry order matters: SITEATTS has to stay at index 1, because a later row replaces that
    // entry by position.
    const Values siteAttributes = {{"SITES", "{1,2}"},          {"SITEATTS", "{SZMOM,SSMOM}"},
                                   {"SITESEGATTS", "{SSFLOW}"}, {"CATSITEATTS", "{CPSFLOW}"},
                                   {"CATATTS", "{CVSFLOW}"},    {"POLSCALESET", "{ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM}"}};
    const Values polymerList = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"CATALYST", "B\""}};
    // Takes the first list by value and appends the second, leaving the shared groups untouched.
    // Nothing is merged: a key found in both lists appears twice, the first list's entry ahead.
    auto with = [](Values a, const Values& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    add("polymer, no sites", with({{"POLYMERPROP", "true"}, {"VALIDPHASES", "Liquid-Only"}}, attributes), polymerList);
    for (const char* phases : {"Vapor-Only", "Liquid-FreeWater", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
        add(std::string("polymer, no sites, ") + phases, with({{"POLYMERPROP", "true"}, {"VALIDPHASES", phases}}, attributes), polymerList);
    add("polymer and catalyst, sites, distribution on",
        with({{"POLYMERPROP", "true"}, {"CATALYSTPROP", "true"}, {"DISTRIBUTION", "On"}, {"RSET", "{1,2,3}"}}, siteAttributes),
        polymerList);
    // A copy is needed because siteAttributes is const and the catalyst row further down still
    // uses it whole.
    Values siteAttributesWithoutSecondMoment = siteAttributes;
    siteAttributesWithoutSecondMoment[1].second = "{SZMOM}";
    add("polymer, sites, no site second moment", with({{"POLYMERPROP", "true"}}, siteAttributesWithoutSecondMoment), polymerList);
    add("catalyst, sites", with({{"CATALYSTPROP", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, siteAttributes), polymerList);
    // Leaves out the site group entirely and gives only CATATTS, so no site option is set.
    add("catalyst, no sites", {{"CATALYSTPROP", "true"}, {"CATATTS", "{CVSFLOW}"}}, polymerList);
    add("Liquid-FreeWater, decant", {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}});
    add("Vapor-Liquid-FreeWater, decant", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}});
    const Values nc = {{"SOLIDSPRESENT", "Yes"},
                       {"NCSOLID", "{1}"},
                       {"NCSOLIDS", "Default"},
                       {"PSDNC", "1"},
                       {"NINTERVALSNC", "2"},
                       {"PROXANALCOMPS", "{A}"},
                       {"PROXANALATTS", "{MOISTURE,FC,VM,ASH}"},
                       {"ULTANALCOMPS", "{A}"},
                       {"ULTANALATTS", "{ASH,CARBON,SULFUR}"},
                       {"SULFANALCOMPS", "{A}"},
                       {"SULFANALATTS", "{PYRITIC,ORGANIC}"},
                       {"GENANALCOMPS", "{B}"},
                       {"GENANALATTS", "{ELEM1}"}};
    const Values ci = {{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "{1}"},       {"CISOLIDS", "Default"}, {"PSDCI", "1"},
                       {"NINTERVALSCI", "2"},    {"CAUSRATTS", "{U1,U2}"}, {"CAUSR1COMPS", "{A}"},  {"CAUSRECOMPS", "{A, B}"}};
    add("NC solids, size distribution, Liquid-Only", with({{"VALIDPHASES", "Liquid-Only"}}, nc));
    add("CI solids, size distribution, Liquid-FreeWater", with({{"VALIDPHASES", "Liquid-FreeWater"}}, ci));
    // SOLIDSPRESENT comes twice here, once from each group, with the same value Yes; keep the two
    // equal if either group changes.
    add("NC and CI solids, size distributions", with(nc, ci));
    // ci already carries CAUSR1COMPS and CAUSRECOMPS, so the eight names added below complete 1 to
    // 5 and A to E.
    Values everyUserAttribute = ci;
    for (const char* attribute :
         {"CAUSR2COMPS", "CAUSR3COMPS", "CAUSR4COMPS", "CAUSR5COMPS", "CAUSRACOMPS", "CAUSRBCOMPS", "CAUSRCCOMPS", "CAUSRDCOMPS"})
        everyUserAttribute.emplace_back(attribute, "{B}");
    add("CI solids, every user attribute", everyUserAttribute);
    return rows;
}
