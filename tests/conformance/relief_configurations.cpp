#include "conformance/configurations.h"

// The relief flow methods, each built alone: the incompressible and the vapour methods have one
// structure; the subcooled-liquid and Schmidt-Westphal methods are built over each valid-phases value
// they tell apart (and one they do not), without and with polymer attributes over two segments.
KT_CONFIGURATIONS(relief) {
    std::vector<kt::Configuration> rows = {
        {"PSV_SIMPLE", "defaults", {"A", "B"}, {}, {}},
        {"PSV_VAP", "defaults", {"A", "B"}, {}, {}},
    };
    for (const char* type : {"PSV_SUBCOOLED", "PSV_SW"})
        for (const char* phases : {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Liquid-Only"})
            for (const bool polymer : {false, true}) {
                std::vector<std::pair<std::string, std::string>> values = {{"VALIDPHASES", phases}};
                if (polymer) values.insert(values.end(), {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1\"S2\""}});
                rows.push_back({type, std::string(phases) + (polymer ? ", polymer" : ""), {"A", "B", "C"}, {}, std::move(values)});
            }
    // The methods with a reference or throat flash: each flash of the triad (and none), without and with polymer
    // attributes, the polymer attributes on true components (whose flash carries none), and the start
    // that fixes the fluxes.
    for (const char* type : {"PSV_HEMD", "PSV_HFF"}) {
        const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> settings[] = {
            {"defaults", {}},
            {"Vapor-Liquid", {{"VALIDPHASES", "Vapor-Liquid"}}},
            {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
            {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
            {"Vapor-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid, true components, polymer",
             {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Stage1", {{"VALIDPHASES", "Vapor-Liquid"}, {"INITIALIZE", "Stage1"}}},
        };
        for (const auto& [label, values] : settings) rows.push_back({type, label, {"A", "B", "C"}, {}, values});
    }
    // The relief device with both ports connected: the defaults; each flow method; each valid-phases
    // value with the static inlet state; the two-phase stagnation by the homogeneous method; the
    // nitrogen purge; true components; the polymer and catalyst feed; reverse flow; a disconnected feed.
    using Values = std::vector<std::pair<std::string, std::string>>;
    const auto device = [&rows](std::string label, Values values, std::vector<std::string> components = {"A", "B", "C"},
                                Values listOptions = {}) {
        kt::Configuration row{
            "PSV_BASE", std::move(label), std::move(components), {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, std::move(values)};
        row.listOptions = std::move(listOptions);
        rows.push_back(std::move(row));
    };
    device("defaults", {});
    for (const char* method : {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)", "Ideal HEM (Simpson)",
                               "Leung-Grolmes", "Schmidt-Westphal"})
        device(method, {{"FLOW_CALC", method}});
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
        device(std::string(phases) + ", static inlet", {{"VALIDPHASES", phases}, {"INLETSTAGPRESSURE", "No"}});
    device("Vapor-Liquid-Liquid, static inlet, stagnation by HEM",
           {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}});
    device("Vapor-Only, purge", {{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "N2"});
    const Values chemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"})
        device(std::string(phases) + ", static inlet, true components",
               {{"VALIDPHASES", phases}, {"INLETSTAGPRESSURE", "No"}, {"FLOW_CALC", "Ideal HEM (DIERS)"}}, {"A", "B", "C"}, chemistry);
    const Values polymer = {{"POLYMER", "A\""},
                            {"SEGMENTS", "S1\"S2\""},
                            {"SITES", "2\""},
                            {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\""},
                            {"CATA-ATT", "CPSFLOW\"CVSFLOW\""}};
    device("Vapor-Liquid, static inlet, polymer and catalyst",
           {{"INLETSTAGPRESSURE", "No"},
            {"FLOW_CALC", "Schmidt-Westphal"},
            {"POLYMER_IN_FEED", "Yes"},
            {"CATALYST_IN_FEED", "Yes"},
            {"DISTRIBUTION", "On"},
            {"NPTSMWD", "4"}},
           {"A", "B", "C"}, polymer);
    device("catalyst only", {{"CATALYST_IN_FEED", "Yes"}}, {"A", "B", "C"}, polymer);
    device("reverse flow", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
    device("disconnected", {{"FLOW_CONNECTED", "Disconnected"}});
    // The viscosity correction over each phase set, with the routines' viscosities and with the
    // user's; the balances at constant entropy, with the purge in either flow mode and on true
    // components; the stagnation method on true components.
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"}) {
        device(std::string(phases) + ", viscosity correction", {{"VALIDPHASES", phases}, {"VISCCORR", "Yes"}});
        device(std::string(phases) + ", viscosity correction, user viscosities",
               {{"VALIDPHASES", phases}, {"VISCCORR", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}});
    }
    // A phase set outside the four (its valid list widened): the correction's two closing equations
    // alone, and no stagnation form.
    device("other phases, static inlet, viscosity correction", {{"VALIDPHASES.VALID", "{Vapor-Only,Liquid-Liquid}"},
                                                                {"VALIDPHASES", "Liquid-Liquid"},
                                                                {"INLETSTAGPRESSURE", "No"},
                                                                {"VISCCORR", "Yes"}});
    device("Vapor-Liquid, viscosity correction, polymer", {{"VISCCORR", "Yes"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B", "C"}, polymer);
    device("constant entropy", {{"FLASH_CALC", "Constant Entropy"}});
    device("constant entropy, purge", {{"FLASH_CALC", "Constant Entropy"}}, {"A", "B", "N2"});
    device("constant entropy, purge, reverse flow",
           {{"FLASH_CALC", "Constant Entropy"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B", "N2"});
    device("purge, reverse flow", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B", "N2"});
    device("true components", {}, {"A", "B", "C"}, chemistry);
    device("true components, constant entropy", {{"FLASH_CALC", "Constant Entropy"}}, {"A", "B", "C"}, chemistry);
    device("Vapor-Liquid, static inlet, stagnation by HEM, true components",
           {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}}, {"A", "B", "C"}, chemistry);
    // Each flow method that links two liquids of its own (the Diener method with the outlet liquid
    // made of the two), the Schmidt-Westphal method with a vapour standing for both phases, and each
    // method that the device hands its choice of true components and chemistry.
    for (const char* method :
         {"Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)", "Ideal HEM (Simpson)", "Leung-Grolmes", "Schmidt-Westphal"})
        device(std::string(method) + ", Vapor-Liquid-Liquid", {{"FLOW_CALC", method}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    device("Schmidt-Westphal, Vapor-Only", {{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Vapor-Only"}});
    for (const char* method : {"Diener", "Henry-Fauske Frozen", "Ideal HEM (Simpson)"})
        device(std::string(method) + ", true components", {{"FLOW_CALC", method}}, {"A", "B", "C"}, chemistry);
    // The volume fit and the method that holds it: each flash of the triads (and none, on true
    // components too), two liquids on true components, and the polymer attributes.
    for (const char* type : {"PSV_SPECVOLC", "PSV_HEMS"}) {
        const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> settings[] = {
            {"defaults", {}},
            {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
            {"Vapor-Liquid-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
            {"Vapor-Only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}},
            {"Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
            {"Vapor-Liquid, true components, polymer", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        };
        for (const auto& [label, values] : settings) rows.push_back({type, label, {"A", "B", "C"}, {}, values});
    }
    // The Diener method: the same settings, and the integrated area ratio against the given one.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> diener[] = {
        {"defaults", {}},
        {"integrated area ratio", {{"CONSTANTSIGMA", "No"}}},
        {"Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"CONSTANTSIGMA", "No"}}},
        {"Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"Vapor-Liquid-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}},
        {"Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}},
        {"Vapor-Only, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}},
        {"Vapor-Liquid, polymer", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"Vapor-Liquid-Liquid, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"Vapor-Liquid, true components, polymer", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
    };
    for (const auto& [label, values] : diener) rows.push_back({"PSV_DIENER", label, {"A", "B", "C"}, {}, values});
    return rows;
}
