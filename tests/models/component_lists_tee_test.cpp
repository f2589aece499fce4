// The pipe tees whose ports and property sub-models list other components than the tee: each tie of
// a sub-model runs over the sub-model's list within the tee's, each port link over the port's list
// within the tee's, the leg's fluid over the tee's list within the leg port's, in the first list's
// order; the polymer and catalyst attributes copied between a port and the tee over the segments,
// sites and attributes both hold, each key within the one around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_tee_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// The tee of A, B, C and D. Its balances read its feeds (and in reverse-flow mode every port) over
// its whole list, so those hold all of it, in an order of their own, and G, which the tee lacks;
// the others, and the sub-models, lack a component or two and hold G and one more the tee lacks.
const Names kTee = {"A", "B", "C", "D"};
const Names kFeed = {"D", "B", "G", "A", "C"};
const Names kLegFeed = {"C", "G", "A", "D", "B"};
const Names kProduct = {"B", "G", "D", "C", "A"};
const Names kPartProduct = {"D", "E", "G", "B", "C"};
const Names kPartLeg = {"C", "G", "F", "A", "D"};
const Names kModel = {"B", "G", "E", "D", "A"};
const Names kLegModel = {"A", "F", "C", "G", "B"};

SharedLoops Link(const std::string& port, const char* equation, const char* member = "Z") {
    return {.lists = {port, ""}, .equations = {{equation, port + "." + member}}};
}
// The leg's fluid over the tee's list within the leg port's.
SharedLoops Leg(const std::string& port, std::vector<std::pair<std::string, std::string>> equations) {
    return {.lists = {"", port}, .equations = std::move(equations)};
}

ListsRow Row(const char* type, const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops) {
    return {.build = Configured(type, label, kTee), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

// The property sub-models of the mixture and of the leg by phase set, and the ports forward and in
// reverse-flow mode.
TEST(ComponentLists, TeeLoopsRunOverWhatTheirListsShare) {
    struct Models {
        const char* phases;
        std::string mixture, leg;
        std::vector<std::pair<std::string, std::string>> mixtureTies, legTies;
    };
    const Models models[] = {
        {"Vapor-Only", "PVAP(1)", "PVAPLEG(1)", {{"EQL_Eqn3", "Z"}}, {{"EQL_Eqn48", "Z"}}},
        {"Liquid-Only", "PLIQ(1)", "PLIQLEG(1)", {{"EQL_Eqn9", "Z"}}, {{"EQL_Eqn53", "Z"}}},
        {"Vapor-Liquid", "PFLASH2(1)", "PFLASH2LEG(1)", {{"EQL_Eqn15", "Z"}, {"EQL_Eqn16", "X"}, {"EQL_Eqn17", "Y"}}, {{"EQL_Eqn58", "Z"}}},
        {"Vapor-Liquid-Liquid",
         "PFLASH3(1)",
         "PFLASH3LEG(1)",
         {{"EQL_Eqn29", "Z"}, {"EQL_Eqn30", "X1"}, {"EQL_Eqn31", "X2"}, {"EQL_Eqn32", "Y"}},
         {{"EQL_Eqn67", "Z"}}},
    };
    for (const auto& m : models) {
        const std::string forward = std::string(m.phases) + ", forward";
        const kt::NameLists lists = {{m.mixture, kModel}, {m.leg, kLegModel}};
        kt::NameLists splitter = lists, mixer = lists;
        splitter.insert(splitter.end(), {{"IN_F", kFeed}, {"OUT_P", kPartProduct}, {"OUT_LEG", kPartLeg}});
        mixer.insert(mixer.end(), {{"IN_F", kFeed}, {"IN_LEG", kLegFeed}, {"OUT_P", kPartProduct}});
        kt::CheckListsRow(Row("TEESPLITTER", forward.c_str(), splitter,
                              {TiesOf(m.mixture, m.mixtureTies), TiesOf(m.leg, m.legTies), Link("OUT_P", "outPzin"),
                               Link("OUT_LEG", "outlegzin"), Leg("OUT_LEG", {{"EQL_Eqn156", "ZLEG"}})}));
        SharedLoops legFeed = Leg("IN_LEG", {{"EQL_Eqn148", "ZLEG"}});
        legFeed.alike = "the mixer's balances read the leg feed over the tee's whole list";
        kt::CheckListsRow(Row("TEEMIXER", forward.c_str(), mixer,
                              {TiesOf(m.mixture, m.mixtureTies), TiesOf(m.leg, m.legTies), Link("OUT_P", "EQL_Eqn87"), legFeed}));
    }
    // In reverse-flow mode the leg's fluid follows the direction of the leg port's flow, both ways
    // over the tee's list within the port's, which the balances read over the tee's whole list.
    const char* const wholeLeg = "the balances read the leg port over the tee's whole list in reverse-flow mode";
    SharedLoops splitterLeg = Leg("OUT_LEG", {{"EQL_Eqn150", "ZLEG"}, {"EQL_Eqn153", "ZLEG"}});
    splitterLeg.alike = wholeLeg;
    SharedLoops mixerLeg = Leg("IN_LEG", {{"zlegforw", "ZLEG"}, {"zlegrev", "ZLEG"}});
    mixerLeg.alike = wholeLeg;
    kt::CheckListsRow(Row("TEESPLITTER", "Vapor-Liquid, reverse flow", {{"IN_F", kFeed}, {"OUT_P", kProduct}, {"OUT_LEG", kLegFeed}},
                          {Link("OUT_P", "outPz"), Link("IN_F", "inFzrev", "ZREV"), Link("OUT_LEG", "OutLegz"), splitterLeg}));
    kt::CheckListsRow(Row("TEEMIXER", "Vapor-Liquid, reverse flow", {{"IN_F", kFeed}, {"IN_LEG", kLegFeed}, {"OUT_P", kProduct}},
                          {Link("OUT_P", "EQL_Eqn79"), Link("IN_F", "EQL_Eqn80", "ZREV"), Link("IN_LEG", "EQL_Eqn81", "ZREV"), mixerLeg}));
}

// ---- polymer and catalyst attributes ----
//
// The tee's selection gives it three segments, three catalyst sites and three attributes of every
// kind (a third scalar catalyst attribute joins the flowsheet's two, "CQSFLOW"); each port lists two
// of the tee's, in the other order, and one the tee lacks, which two by the port's variant (0, 1 or
// 2), so that no two ports of a row share the same two.
const kt::Settings kSelection = {{"POLYMER", "A\""},
                                 {"SEGMENTS", "S1\"S2\"S3\""},
                                 {"CATALYST", "B\""},
                                 {"SITES", "3\""},
                                 {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"LSFLOW\"TMOM\"XFLOW\"SZMOM\"SSFLOW\"SSMOM\"LSSFLOW\"STMOM\"ASEFLOW\""},
                                 {"CATA-ATT", "CPSFLOW\"CVSFLOW\"CDSFLOW\"CISFLOW\"P0FLOW\"CQSFLOW\""}};
const kt::Settings kScalarCatalystAttributes = {{"CATATTSET", "{CDSFLOW,CPSFLOW,CQSFLOW}"}};

struct AttributeSet {
    const char* set;
    Names tee;  // as the selection gives them
};
const AttributeSet kAttributeSets[] = {
    {"SEGMENTS", {"S1", "S2", "S3"}},
    {"SITES", {"1", "2", "3"}},
    {"ATTS", {"ZMOM", "SMOM", "TMOM"}},
    {"SEGATTS", {"SFLOW", "LSFLOW", "XFLOW"}},
    {"SITEATTS", {"SZMOM", "SSMOM", "STMOM"}},
    {"SITESEGATTS", {"SSFLOW", "LSSFLOW", "ASEFLOW"}},
    {"CATSITEATTS", {"CVSFLOW", "CISFLOW", "P0FLOW"}},
    {"CATATTS", {"CPSFLOW", "CDSFLOW", "CQSFLOW"}},
};

// The two of the tee's elements a port of variant `k` lists, in the port's order.
Names Picked(const Names& tee, int k) {
    switch (k) {
        case 0: return {tee[2], tee[0]};
        case 1: return {tee[2], tee[1]};
        default: return {tee[1], tee[0]};
    }
}

// The port's sets: the two picked around one the tee lacks ("9" for sites).
kt::NameLists PortSets(const std::string& port, int k) {
    kt::NameLists out;
    for (const auto& a : kAttributeSets) {
        const Names two = Picked(a.tee, k);
        out.push_back({port + "." + a.set, {two[0], std::string(a.set) == "SITES" ? "9" : "QQ" + std::to_string(k), two[1]}});
    }
    return out;
}

// An element of set `set` that both the tee and a port of variant `k` hold.
std::string Common(const char* set, int k) {
    for (const auto& a : kAttributeSets)
        if (std::string(a.set) == set) return Picked(a.tee, k)[0];
    return "";
}

std::string Set(const std::string& port, const char* set) { return port.empty() ? std::string(set) : port + "." + set; }

// The loops of a copy between a port (variant k) and the tee: `into` is the member written to, over
// the port's sets within the tee's for a product, over the tee's within the port's for a feed. Each
// key is read with the others held at elements both hold.
struct Copy {
    std::string port;
    int k;
    bool feed;
    // The lists of a key: the port's set within the tee's, or the other way round for a feed.
    std::vector<std::string> Of(const char* set) const {
        return feed ? std::vector<std::string>{set, Set(port, set)} : std::vector<std::string>{Set(port, set), set};
    }
    std::string Member(const char* productArray, const char* teeArray) const {
        return feed ? std::string(teeArray) : port + "." + productArray;
    }
};

// Scalars ("ATTS") and per-segment attributes ("SEGMENTS", "SEGATTS").
std::vector<SharedLoops> PolymerCopy(const Copy& c, const char* scalars, const char* segments) {
    const std::string seg = c.Member("POLSEG", "POLSEG_IN");
    return {{.lists = c.Of("ATTS"), .equations = {{scalars, c.Member("POLSCALAR", "POLSCALAR_IN")}}},
            {.lists = c.Of("SEGMENTS"), .equations = {{segments, seg + "(*," + Common("SEGATTS", c.k) + ")"}}},
            {.lists = c.Of("SEGATTS"), .equations = {{segments, seg + "(" + Common("SEGMENTS", c.k) + ",*)"}}}};
}

// Per-site ("SITES", "CATSITEATTS") and scalar ("CATATTS") catalyst attributes.
std::vector<SharedLoops> CatalystCopy(const Copy& c, const char* sites, const char* scalars) {
    const std::string site = c.Member("CATSITE", "CATSITE_IN");
    return {{.lists = c.Of("SITES"), .equations = {{sites, site + "(*," + Common("CATSITEATTS", c.k) + ")"}}},
            {.lists = c.Of("CATSITEATTS"), .equations = {{sites, site + "(" + Common("SITES", c.k) + ",*)"}}},
            {.lists = c.Of("CATATTS"), .equations = {{scalars, c.Member("CATSCALAR", "CATSCALAR_IN")}}}};
}

// Per-site ("SITES", "SITEATTS") and per-site-and-segment ("SEGMENTS", "SITES", "SITESEGATTS")
// polymer attributes.
std::vector<SharedLoops> SitePolymerCopy(const Copy& c, const char* sites, const char* siteSegments) {
    const std::string site = c.Member("POLSITE", "POLSITE_IN");
    const std::string both = c.Member("POLSITESEG", "POLSITESEG_IN");
    const std::string g = Common("SEGMENTS", c.k), s = Common("SITES", c.k), a = Common("SITESEGATTS", c.k);
    return {{.lists = c.Of("SITES"), .equations = {{sites, site + "(*," + Common("SITEATTS", c.k) + ")"}}},
            {.lists = c.Of("SITEATTS"), .equations = {{sites, site + "(" + s + ",*)"}}},
            {.lists = c.Of("SEGMENTS"), .equations = {{siteSegments, both + "(*," + s + "," + a + ")"}}},
            {.lists = c.Of("SITES"), .equations = {{siteSegments, both + "(" + g + ",*," + a + ")"}}},
            {.lists = c.Of("SITESEGATTS"), .equations = {{siteSegments, both + "(" + g + "," + s + ",*)"}}}};
}

std::vector<SharedLoops> Joined(std::initializer_list<std::vector<SharedLoops>> parts) {
    std::vector<SharedLoops> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A row of the conformance table's `label` with the tee's selection (with three sites, or none when
// the label says so) and three ports' sets.
ListsRow Attributed(const char* type, const char* label, const std::vector<std::pair<std::string, int>>& ports,
                    std::vector<SharedLoops> loops, const kt::Settings& values = {}, bool catalyst = true) {
    kt::Configuration build = Configured(type, label, kTee, kt::With(kScalarCatalystAttributes, values));
    build.listOptions = kSelection;
    if (!catalyst) build.listOptions[2] = {"CATALYST", ""};
    if (std::string(label).find("no sites") != std::string::npos) build.listOptions[3] = {"SITES", "0\""};
    kt::NameLists sets;
    for (const auto& [port, k] : ports) {
        const kt::NameLists more = PortSets(port, k);
        sets.insert(sets.end(), more.begin(), more.end());
    }
    return {.build = build, .lists = {}, .sets = sets, .loops = std::move(loops)};
}

TEST(ComponentLists, TeeSplitterAttributesRunOverWhatTheirSetsShare) {
    const std::vector<std::pair<std::string, int>> ports = {{"IN_F", 0}, {"OUT_P", 1}, {"OUT_LEG", 2}};
    const Copy feed{.port = "IN_F", .k = 0, .feed = true}, product{.port = "OUT_P", .k = 1, .feed = false},
        leg{.port = "OUT_LEG", .k = 2, .feed = false};
    const ListsRow rows[] = {
        Attributed("TEESPLITTER", "Liquid-Only, polymer, no sites", ports,
                   Joined({PolymerCopy(feed, "EQL_Eqn189", "EQL_Eqn190"), PolymerCopy(product, "EQL_Eqn192", "EQL_Eqn191"),
                           PolymerCopy(leg, "EQL_Eqn194", "EQL_Eqn193")}),
                   {}),
        Attributed("TEESPLITTER", "Liquid-Only, catalyst, two sites", ports,
                   Joined({CatalystCopy(product, "EQL_Eqn168", "EQL_Eqn169"), CatalystCopy(leg, "EQL_Eqn170", "EQL_Eqn171"),
                           CatalystCopy(feed, "EQL_Eqn172", "EQL_Eqn173")})),
        Attributed("TEESPLITTER", "Liquid-Only, polymer and catalyst, two sites", ports,
                   Joined({SitePolymerCopy(feed, "EQL_Eqn199", "EQL_Eqn200"), CatalystCopy(feed, "EQL_Eqn201", "EQL_Eqn202"),
                           SitePolymerCopy(product, "EQL_Eqn203", "EQL_Eqn204"), CatalystCopy(product, "EQL_Eqn205", "EQL_Eqn206"),
                           SitePolymerCopy(leg, "EQL_Eqn207", "EQL_Eqn208"), CatalystCopy(leg, "EQL_Eqn209", "EQL_Eqn210")})),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

TEST(ComponentLists, TeeMixerAttributesRunOverWhatTheirSetsShare) {
    const std::vector<std::pair<std::string, int>> ports = {{"IN_F", 0}, {"IN_LEG", 1}, {"OUT_P", 2}};
    const std::vector<std::pair<std::string, int>> legFirst = {{"IN_F", 1}, {"IN_LEG", 0}, {"OUT_P", 2}};
    const Copy feed{.port = "IN_F", .k = 0, .feed = true}, legFeed{.port = "IN_LEG", .k = 1, .feed = true},
        product{.port = "OUT_P", .k = 2, .feed = false};
    const Copy legZero{.port = "IN_LEG", .k = 0, .feed = true};
    const kt::Settings feedCatalyst = {{"CATALYST_IN_LEG", "No"}, {"CATALYST_IN_FEED", "Yes"}};
    const ListsRow rows[] = {
        Attributed("TEEMIXER", "Liquid-Only, POLYMER_IN_FEED, no sites", ports,
                   Joined({PolymerCopy(feed, "EQL_Eqn183", "EQL_Eqn184"), PolymerCopy(product, "EQL_Eqn190", "EQL_Eqn189")})),
        Attributed("TEEMIXER", "Liquid-Only, POLYMER_IN_LEG, no sites", ports, PolymerCopy(legFeed, "EQL_Eqn185", "EQL_Eqn186")),
        Attributed("TEEMIXER", "Liquid-Only, CATALYST_IN_FEED, two sites", ports,
                   Joined({CatalystCopy(product, "EQL_Eqn159", "EQL_Eqn160"), CatalystCopy(feed, "EQL_Eqn161", "EQL_Eqn162")})),
        Attributed("TEEMIXER", "Liquid-Only, CATALYST_IN_LEG, two sites", legFirst, CatalystCopy(legZero, "EQL_Eqn163", "EQL_Eqn164")),
        Attributed("TEEMIXER", "Vapor-Liquid-Liquid, feed polymer, leg catalyst, two sites", legFirst,
                   Joined({SitePolymerCopy({.port = "IN_F", .k = 1, .feed = true}, "EQL_Eqn195", "EQL_Eqn196"),
                           CatalystCopy(legZero, "EQL_Eqn203", "EQL_Eqn204"),
                           SitePolymerCopy({.port = "OUT_P", .k = 2, .feed = false}, "EQL_Eqn207", "EQL_Eqn208"),
                           CatalystCopy({.port = "OUT_P", .k = 2, .feed = false}, "EQL_Eqn209", "EQL_Eqn210")})),
        Attributed("TEEMIXER", "Vapor-Liquid-Liquid, feed polymer, leg catalyst, two sites", ports,
                   CatalystCopy(feed, "EQL_Eqn201", "EQL_Eqn202"), feedCatalyst),
        Attributed("TEEMIXER", "Liquid-Only, POLYMER_IN_LEG, two sites", ports, SitePolymerCopy(legFeed, "EQL_Eqn197", "EQL_Eqn198"), {},
                   false),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The property sub-model of the tee's mixture ties its segment flows over the segments it lists
// within the tee's.
TEST(ComponentLists, TeeModelSegmentTiesRunOverTheSegmentsTheyShare) {
    const struct {
        const char* type;
        const char* label;
        std::string model;
        const char* tie;
    } ties[] = {
        {"TEESPLITTER", "Vapor-Only, polymer, no sites", "PVAP(1)", "EQL_Eqn175"},
        {"TEESPLITTER", "Vapor-Liquid, polymer, distribution on", "PFLASH2(1)", "EQL_Eqn178"},
        {"TEESPLITTER", "Vapor-Liquid-Liquid, polymer, no sites", "PFLASH3(1)", "EQL_Eqn181"},
        {"TEESPLITTER", "Liquid-Only, polymer, no sites", "PLIQ(1)", "EQL_Eqn184"},
        {"TEEMIXER", "Vapor-Only, both feeds with polymer, distribution on, pressure driven", "PVAP(1)", "EQL_Eqn168"},
        {"TEEMIXER", "Vapor-Liquid, leg feed polymer, distribution on", "PFLASH2(1)", "EQL_Eqn171"},
        {"TEEMIXER", "Vapor-Liquid-Liquid, feed polymer, leg catalyst, two sites", "PFLASH3(1)", "EQL_Eqn174"},
        {"TEEMIXER", "Liquid-Only, POLYMER_IN_FEED, no sites", "PLIQ(1)", "EQL_Eqn177"},
    };
    for (const auto& t : ties) {
        kt::Configuration build = Configured(t.type, t.label, kTee);
        build.listOptions = kSelection;
        build.listOptions[3] = {"SITES", "0\""};
        if (std::string(t.label).find("two sites") != std::string::npos) build.listOptions[3] = {"SITES", "3\""};
        const std::string segments = t.model + ".SEGMENTS";
        kt::CheckListsRow({.build = build,
                           .lists = {},
                           .sets = {{segments, {"S3", "S5", "S1"}}},
                           .loops = {{.lists = {segments, "SEGMENTS"}, .equations = {{t.tie, t.model + ".SFLOW"}}}}});
    }
}

}  // namespace component_lists_tee_test
