// The relief device whose ports, property sub-models and flow methods list other components than
// the device: each tie of a sub-model or a method runs over its list within the device's, each port
// link over the port's list within the device's (the purge's balance within both ports' too), in
// the first list's order; the polymer and catalyst attributes the product takes from the feed over
// the segments, sites and attributes both ports hold, each key within the one around it, and the
// moments of the sub-models and methods over the segments each shares with the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_relief_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// The device of A, B, C and D; each list lacks one of its components (the methods none), holds one
// it lacks and orders them its own way; the outlet model shares F with the product and the inlet
// model.
const Names kDevice = {"A", "B", "C", "D"};
const Names kFeed = {"D", "E", "B", "A"};
const Names kProduct = {"C", "A", "F", "D"};
const Names kInletModel = {"B", "F", "D", "C"};
const Names kModel = {"C", "E", "A", "B"};
const Names kOutletModel = {"D", "B", "F", "C"};
const Names kMethod = {"A", "H", "C", "D", "B"};

SharedLoops Link(const std::string& port, const char* equation, const char* member = "Z") {
    return {.lists = {port, ""}, .equations = {{equation, port + "." + member}}};
}

ListsRow Device(const char* label, const kt::NameLists& models, std::vector<SharedLoops> loops, const Names& components = kDevice) {
    kt::NameLists lists = {{"IN_F", kFeed}, {"OUT_P", kProduct}};
    lists.insert(lists.end(), models.begin(), models.end());
    return {.build = Configured("PSV_BASE", label, components), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

// The property sub-models of the static inlet state, the stagnation state and the outlet, by phase
// set, on apparent and on true components; the ports forward and in reverse-flow mode; the purge.
TEST(ComponentLists, ReliefDevicePortAndPropertyLoopsRunOverWhatTheirListsShare) {
    struct Models {
        const char* label;
        std::string inlet, model, outlet;
        std::vector<std::pair<std::string, std::string>> inletTies, modelTies, outletTies;
        std::vector<SharedLoops> more;
    };
    const Models models[] = {
        {"Vapor-Only, static inlet",
         "PVAPIN(1)",
         "PVAP(1)",
         "PVAPO(1)",
         {{"EQL_Eqn3", "Z"}},
         {{"EQL_Eqn49", "Z"}},
         {{"EQL_Eqn134", "Z"}},
         {}},
        {"Liquid-Only, static inlet",
         "PLIQIN(1)",
         "PLIQ(1)",
         "PLIQO(1)",
         {{"EQL_Eqn8", "Z"}},
         {{"EQL_Eqn56", "Z"}},
         {{"EQL_Eqn140", "Z"}},
         {}},
        {"Vapor-Liquid, static inlet",
         "PFLASH2IN(1)",
         "PFLASH2(1)",
         "PFLASH2O(1)",
         {{"EQL_Eqn20", "Z"}},
         {{"EQL_Eqn70", "Z"}, {"EQL_Eqn71", "X"}, {"EQL_Eqn72", "Y"}},
         {{"EQL_Eqn153", "Z"}},
         {}},
        {"Vapor-Liquid-Liquid, static inlet",
         "PFLASH3IN(1)",
         "PFLASH3(1)",
         "PFLASH3O(1)",
         {{"EQL_Eqn38", "Z"}},
         {{"EQL_Eqn108", "Z"}, {"EQL_Eqn109", "X1"}, {"EQL_Eqn110", "X2"}, {"EQL_Eqn111", "Y"}},
         {{"EQL_Eqn176", "Z"}},
         {}},
        {"Liquid-Only, static inlet, true components",
         "PELIQIN(1)",
         "PELIQ(1)",
         "PELIQO(1)",
         {{"EQL_Eqn14", "Z"}},
         {},
         {{"EQL_Eqn146", "X"}, {"EQL_Eqn150", "GEN"}},
         {{.lists = {"PELIQ(1)", "IN_F"}, .equations = {{"EQL_Eqn63", "PELIQ(1).Z"}}}}},
        {"Vapor-Liquid, static inlet, true components",
         "PEFLASH2IN(1)",
         "PEFLASH2(1)",
         "PEFLASH2O(1)",
         {{"EQL_Eqn29", "Z"}},
         {{"EQL_Eqn90", "X"}, {"EQL_Eqn91", "Y"}},
         {{"EQL_Eqn164", "ZT"}, {"EQL_Eqn173", "GEN"}},
         {{.lists = {"PEFLASH2(1)", "IN_F"}, .equations = {{"EQL_Eqn89", "PEFLASH2(1).Z"}}},
          {.lists = {"IN_F", ""}, .equations = {{"Component_balance", "IN_F.Z"}}}}},
    };
    for (const auto& m : models) {
        std::vector<SharedLoops> loops = {TiesOf(m.inlet, m.inletTies), TiesOf(m.outlet, m.outletTies), Link("IN_F", "EQL_Eqn218"),
                                          Link("OUT_P", "EQL_Eqn222")};
        if (!m.modelTies.empty()) loops.push_back(TiesOf(m.model, m.modelTies));
        loops.insert(loops.end(), m.more.begin(), m.more.end());
        kt::CheckListsRow(Device(m.label, {{m.inlet, kInletModel}, {m.model, kModel}, {m.outlet, kOutletModel}}, std::move(loops)));
    }
    kt::CheckListsRow(Device("reverse flow", {},
                             {Link("IN_F", "EQL_Eqn196"), Link("OUT_P", "EQL_Eqn200"), Link("IN_F", "EQL_Eqn204", "ZREV"),
                              Link("OUT_P", "EQL_Eqn207", "ZREV"), Link("IN_F", "EQL_Eqn211", "ZREV"), Link("OUT_P", "EQL_Eqn215")}));
    // The purge (nitrogen) joins the product; forward, the balance runs over the product's list
    // within the feed's and the device's.
    const Names purged = {"A", "B", "C", "N2"};
    kt::CheckListsRow(
        {.build = Configured("PSV_BASE", "Vapor-Only, purge", purged),
         .lists = {{"IN_F", {"N2", "E", "B", "A"}}, {"OUT_P", {"C", "A", "E", "N2", "F", "B"}}, {"PPURGE(1)", {"B", "F", "N2", "C"}}},
         .sets = {},
         .loops = {TiesOf("PPURGE(1)", {{"EQL_Eqn190", "Z"}}),
                   {.lists = {"OUT_P", "IN_F", ""}, .equations = {{"EQL_Eqn258", "OUT_P.Z"}}}}});
}

// The flow method the device hands its state to, over the method's list within the device's.
TEST(ComponentLists, ReliefDeviceFlowMethodTiesRunOverWhatTheirListsShare) {
    struct Method {
        const char* label;
        std::string method;
        std::vector<std::pair<std::string, std::string>> ties;
    };
    const Method methods[] = {
        {"Compressible Fluid", "FVAP(1)", {{"EQL_Eqn330", "Y"}}},
        {"Schmidt-Westphal, Vapor-Only", "FSW(1)", {{"EQL_Eqn335", "Y"}, {"EQL_Eqn336", "X"}}},
        {"Schmidt-Westphal", "FSW(1)", {{"EQL_Eqn345", "Y"}, {"EQL_Eqn355", "X"}}},
        {"Schmidt-Westphal, Vapor-Liquid-Liquid", "FSW(1)", {{"EQL_Eqn345", "Y"}, {"EQL_Eqn359", "X1"}, {"EQL_Eqn360", "X2"}}},
        {"Ideal HEM (DIERS)", "FHEMD(1)", {{"EQL_Eqn376", "Z"}, {"EQL_Eqn377", "Y"}, {"EQL_Eqn379", "X"}}},
        {"Ideal HEM (DIERS), Vapor-Liquid-Liquid", "FHEMD(1)", {{"EQL_Eqn381", "X1"}, {"EQL_Eqn382", "X2"}}},
        {"Henry-Fauske Frozen", "FHFF(1)", {{"EQL_Eqn401", "Z"}, {"EQL_Eqn403", "Y"}, {"EQL_Eqn406", "X"}}},
        {"Henry-Fauske Frozen, Vapor-Liquid-Liquid", "FHFF(1)", {{"EQL_Eqn409", "X1"}, {"EQL_Eqn410", "X2"}}},
        {"Ideal HEM (Simpson)", "FHEMS(1)", {{"EQL_Eqn434", "Z"}}},
        {"Diener", "FDIENER(1)", {{"EQL_Eqn452", "Z"}}},
        {"Leung-Grolmes", "FSC(1)", {{"EQL_Eqn491", "X"}}},
        {"Leung-Grolmes, Vapor-Liquid-Liquid", "FSC(1)", {{"EQL_Eqn493", "X1"}, {"EQL_Eqn494", "X2"}}},
    };
    for (const auto& m : methods) kt::CheckListsRow(Device(m.label, {{m.method, kMethod}}, {TiesOf(m.method, m.ties)}));
    // The stagnation method, apparent components.
    kt::CheckListsRow(Device("Vapor-Liquid-Liquid, static inlet, stagnation by HEM", {{"FHEMS_STAG(1)", kMethod}},
                             {TiesOf("FHEMS_STAG(1)", {{"EQL_Eqn298", "Z"}})}));
}

// ---- polymer and catalyst attributes ----
//
// The selection gives the device three segments, three sites and three attributes of every kind;
// the product, whose attributes the device's moments read at the device's, lists them all, the
// feed two of them; both list one more that the device lacks ("R", 8), in orders of their own, and
// one that the other lacks.
const kt::Settings kSelection = {{"POLYMER", "A\""},
                                 {"SEGMENTS", "S1\"S2\"S3\""},
                                 {"CATALYST", "B\""},
                                 {"SITES", "3\""},
                                 {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"LSFLOW\"TMOM\"XFLOW\"SZMOM\"SSFLOW\"SSMOM\"LSSFLOW\"STMOM\"ASEFLOW\""},
                                 {"CATA-ATT", "CPSFLOW\"CVSFLOW\"CDSFLOW\"CISFLOW\"P0FLOW\"CQSFLOW\""}};
const struct {
    const char* set;
    const char *first, *second, *third;  // the device's
} kPortSets[] = {
    {"SEGMENTS", "S1", "S3", "S2"},
    {"SEGATTS", "SFLOW", "XFLOW", "LSFLOW"},
    {"ATTS", "ZMOM", "TMOM", "SMOM"},
    {"SITEATTS", "SZMOM", "STMOM", "SSMOM"},
    {"SITESEGATTS", "SSFLOW", "ASEFLOW", "LSSFLOW"},
    {"CATSITEATTS", "CVSFLOW", "P0FLOW", "CISFLOW"},
    {"CATATTS", "CPSFLOW", "CDSFLOW", "CQSFLOW"},
};

kt::NameLists PortSets() {
    kt::NameLists out;
    for (const auto& p : kPortSets) {
        out.push_back({std::string("OUT_P.") + p.set, {p.first, "Q", p.second, "R", p.third}});
        out.push_back({std::string("IN_F.") + p.set, {"R", p.second, "S", p.first}});
    }
    out.push_back({"OUT_P.SITES", {"1", "7", "3", "8", "2"}});
    out.push_back({"IN_F.SITES", {"8", "3", "9", "1"}});
    out.push_back({"OUT_P.RSET", {"2", "6", "4", "9", "1", "3"}});
    out.push_back({"IN_F.RSET", {"9", "4", "5", "2"}});
    return out;
}

SharedLoops Shared(const char* set, std::vector<std::pair<std::string, std::string>> equations) {
    return {.lists = {std::string("OUT_P.") + set, std::string("IN_F.") + set}, .equations = std::move(equations)};
}

// The moments of the sub-models and the method named (at most four), each listing segments of its
// own: two or three of the device's, in an order of their own, and one it lacks.
std::vector<SharedLoops> Moments(const std::vector<std::pair<std::string, std::string>>& models, kt::NameLists& sets) {
    const Names segmentLists[] = {{"S3", "Q", "S2"}, {"S2", "Q", "S1"}, {"S3", "S2", "Q", "S1"}, {"S2", "S3", "Q", "S1"}};
    std::vector<SharedLoops> out;
    for (size_t i = 0; i < models.size(); ++i) {
        const auto& [model, flows] = models[i];
        const std::string segments = model.substr(0, model.find('.')) + ".SEGMENTS";
        sets.push_back({segments, segmentLists[i]});
        out.push_back({.lists = {segments, "SEGMENTS"}, .equations = {{flows, model}}});
    }
    return out;
}

// A row of the conformance table's `label` (with `values` after its own) with the selection, three
// sites or none, the ports' sets, and the moments of the models named (each a segment-flow array and
// its tie's name).
ListsRow Attributed(const char* label, const char* sites, std::vector<SharedLoops> loops,
                    const std::vector<std::pair<std::string, std::string>>& moments = {}, const kt::Settings& values = {}) {
    kt::Configuration build = Configured("PSV_BASE", label, kDevice, kt::With({{"CATATTSET", "{CDSFLOW,CPSFLOW,CQSFLOW}"}}, values));
    build.listOptions = kSelection;
    build.listOptions[3] = {"SITES", std::string(sites) + "\""};
    kt::NameLists sets = PortSets();
    const std::vector<SharedLoops> more = Moments(moments, sets);
    loops.insert(loops.end(), more.begin(), more.end());
    return {.build = build, .lists = {}, .sets = sets, .loops = std::move(loops)};
}

TEST(ComponentLists, ReliefDeviceAttributesRunOverWhatTheirSetsShare) {
    // With sites: per site and segment, per site, the catalyst's per site and scalar; the sampled
    // distribution over the points both ports hold; the moments of the property models and the
    // method.
    const std::vector<SharedLoops> withSites = {
        Shared("SEGMENTS", {{"EQL_Eqn558", "OUT_P.POLSITESEG(*,1,SSFLOW)"}}),
        Shared("SITES", {{"EQL_Eqn558", "OUT_P.POLSITESEG(S1,*,SSFLOW)"},
                         {"EQL_Eqn559", "OUT_P.POLSITE(*,SZMOM)"},
                         {"EQL_Eqn560", "OUT_P.CATSITE(*,CVSFLOW)"}}),
        Shared("SITESEGATTS", {{"EQL_Eqn558", "OUT_P.POLSITESEG(S1,1,*)"}}),
        Shared("SITEATTS", {{"EQL_Eqn559", "OUT_P.POLSITE(1,*)"}}),
        Shared("CATSITEATTS", {{"EQL_Eqn560", "OUT_P.CATSITE(1,*)"}}),
        Shared("CATATTS", {{"EQL_Eqn561", "OUT_P.CATSCALAR"}}),
        Shared("RSET", {{"EQL_Eqn551", "OUT_P.W"}}),
    };
    const ListsRow rows[] = {
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "3", withSites,
                   {{"PFLASH2IN(1).SFLOW", "EQL_Eqn505"},
                    {"PFLASH2(1).SFLOW", "EQL_Eqn517"},
                    {"PFLASH2O(1).SFLOW", "EQL_Eqn520"},
                    {"FSW(1).SFLOWC", "EQL_Eqn532"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0",
                   {Shared("SEGMENTS", {{"EQL_Eqn552", "OUT_P.POLSEG(*,SFLOW)"}}),
                    Shared("SEGATTS", {{"EQL_Eqn552", "OUT_P.POLSEG(S1,*)"}}), Shared("ATTS", {{"EQL_Eqn553", "OUT_P.POLSCALAR"}})}),
        // The moments of the other phase sets' models, of the other methods and of the stagnation
        // method.
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {},
                   {{"PLIQIN(1).SFLOW", "EQL_Eqn502"}, {"PLIQ(1).SFLOW", "EQL_Eqn511"}, {"PLIQO(1).SFLOW", "EQL_Eqn514"}},
                   {{"VALIDPHASES", "Liquid-Only"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {},
                   {{"PFLASH3IN(1).SFLOW", "EQL_Eqn508"}, {"PFLASH3(1).SFLOW", "EQL_Eqn523"}, {"PFLASH3O(1).SFLOW", "EQL_Eqn526"}},
                   {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FHFF(1).SFLOWC", "EQL_Eqn535"}},
                   {{"FLOW_CALC", "Henry-Fauske Frozen"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FHEMD(1).SFLOWC", "EQL_Eqn529"}},
                   {{"FLOW_CALC", "Ideal HEM (DIERS)"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FHEMS(1).SFLOWC", "EQL_Eqn538"}},
                   {{"FLOW_CALC", "Ideal HEM (Simpson)"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FDIENER(1).SFLOWC", "EQL_Eqn541"}},
                   {{"FLOW_CALC", "Diener"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FSC(1).SFLOWC", "EQL_Eqn544"}},
                   {{"FLOW_CALC", "Leung-Grolmes"}}),
        Attributed("Vapor-Liquid, static inlet, polymer and catalyst", "0", {}, {{"FHEMS_STAG(1).SFLOWC", "EQL_Eqn547"}},
                   {{"STAGCALC", "Ideal HEM (Simpson)"}}),
        Attributed("catalyst only", "3",
                   {Shared("SITES", {{"EQL_Eqn499", "OUT_P.CATSITE(*,CVSFLOW)"}}),
                    Shared("CATSITEATTS", {{"EQL_Eqn499", "OUT_P.CATSITE(1,*)"}}), Shared("CATATTS", {{"EQL_Eqn500", "OUT_P.CATSCALAR"}})}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

}  // namespace component_lists_relief_test
