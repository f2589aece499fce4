// The exchanger side, the multi-stream exchanger's stream and the exchanger's dynamic volume, whose
// property sub-models and zones list other components (and other segments) than the model: each tie
// of a sub-model runs over the sub-model's list within the model's, each free-water copy over the
// model's list within the sub-model's, the stream's feed and product over its list within its end
// zones', each zone joined to the next over the upstream zone's list within the downstream one's;
// the segment flows over the segments a sub-model or a zone shares with the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_exchanger_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// A model of A, B, C and D; each list lacks one of its components or two, holds one it lacks and
// orders them its own way.
const Names kModel = {"A", "B", "C", "D"};
const Names kInletModel = {"B", "E", "D", "A"};
const Names kOutletModel = {"C", "F", "A", "B"};

// The inlet and outlet property sub-models of one phase set.
struct Models {
    const char* label;
    std::string inlet, outlet;
    std::vector<std::pair<std::string, std::string>> inletTies, outletTies;
};

ListsRow Tied(const char* type, const Models& m) {
    std::vector<SharedLoops> loops;
    kt::NameLists lists;
    if (!m.inlet.empty()) {
        loops.push_back(TiesOf(m.inlet, m.inletTies));
        lists.push_back({m.inlet, kInletModel});
    }
    if (!m.outlet.empty()) {
        loops.push_back(TiesOf(m.outlet, m.outletTies));
        lists.push_back({m.outlet, kOutletModel});
    }
    return {.build = Configured(type, m.label, kModel), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

// A model's free-water copy: its list within the free-water sub-model's.
ListsRow Decanted(const char* type, const char* label, const std::string& model, std::vector<std::pair<std::string, std::string>> copies) {
    return {.build = Configured(type, label, kModel),
            .lists = {{model, kOutletModel}},
            .sets = {},
            .loops = {{.lists = {"", model}, .equations = std::move(copies)}}};
}

// The segment flows (`flows`) of the sub-models or zones named, each listing its own segments, with
// the model's S1, S2 and S3.
ListsRow Segments(const char* type, const char* label, const std::vector<std::pair<std::string, std::string>>& models,
                  const char* flows = "SFLOW") {
    kt::Configuration build = Configured(type, label, kModel);
    build.listOptions = {{"SEGMENTS", "S1\"S2\"S3\""}};
    kt::NameLists sets;
    std::vector<SharedLoops> loops;
    const Names lists[] = {{"S3", "S5", "S1"}, {"S2", "S6", "S1"}};
    for (size_t i = 0; i < models.size(); ++i) {
        const std::string segments = models[i].first + ".SEGMENTS";
        sets.push_back({segments, lists[i % 2]});
        loops.push_back({.lists = {segments, "SEGMENTS"}, .equations = {{models[i].second, models[i].first + "." + flows}}});
    }
    return {.build = build, .lists = {}, .sets = sets, .loops = std::move(loops)};
}

TEST(ComponentLists, ExchangerSideLoopsRunOverWhatTheirListsShare) {
    const Models models[] = {
        {"Solid-Only, calculated drop", "PSOL_IN(1)", "PSOL(1)", {{"EQL_Eqn2", "Z"}}, {{"EQL_Eqn86", "Z"}}},
        {"Vapor-Only, calculated drop", "PVAP_IN(1)", "PVAP(1)", {{"EQL_Eqn7", "Z"}}, {{"EQL_Eqn92", "Z"}}},
        {"Liquid-Only, calculated drop", "PLIQ_IN(1)", "PLIQ(1)", {{"EQL_Eqn12", "Z"}}, {{"EQL_Eqn98", "Z"}}},
        {"Liquid-Only, true components, calculated drop",
         "PELIQ_IN(1)",
         "PELIQ(1)",
         {{"EQL_Eqn17", "Z"}},
         {{"EQL_Eqn104", "X"}, {"EQL_Eqn108", "GEN"}}},
        {"Liquid-FreeWater, calculated drop",
         "PLIQW_IN(1)",
         "PLIQW(1)",
         {{"EQL_Eqn22", "X1"}, {"EQL_Eqn23", "X2"}, {"EQL_Eqn24", "Z"}},
         {{"EQL_Eqn111", "Z"}}},
        {"Vapor-Liquid, calculated drop",
         "PFLASH2_IN(1)",
         "PFLASH2(1)",
         {{"EQL_Eqn33", "Y"}, {"EQL_Eqn34", "X"}, {"EQL_Eqn35", "Z"}},
         {{"EQL_Eqn121", "Z"}}},
        {"Vapor-Liquid, true components, calculated drop",
         "PEFLASH2_IN(1)",
         "PEFLASH2(1)",
         {{"EQL_Eqn44", "Y"}, {"EQL_Eqn45", "X"}, {"EQL_Eqn46", "Z"}},
         {{"EQL_Eqn131", "ZT"}, {"EQL_Eqn139", "GEN"}}},
        {"Vapor-Liquid-FreeWater, calculated drop",
         "PFLASH2W_IN(1)",
         "PFLASH2W(1)",
         {{"EQL_Eqn55", "Y"}, {"EQL_Eqn56", "X1"}, {"EQL_Eqn57", "X2"}, {"EQL_Eqn58", "Z"}},
         {{"EQL_Eqn142", "Z"}}},
        {"Vapor-Liquid-Liquid, calculated drop",
         "PFLASH3_IN(1)",
         "PFLASH3(1)",
         {{"EQL_Eqn70", "Y"}, {"EQL_Eqn71", "X1"}, {"EQL_Eqn72", "X2"}, {"EQL_Eqn73", "Z"}},
         {{"EQL_Eqn155", "Z"}}},
    };
    for (const auto& m : models) kt::CheckListsRow(Tied("ONDRIXSIDE", m));
    kt::CheckListsRow(Decanted("ONDRIXSIDE", "Liquid-FreeWater, free water drawn", "PLIQW(1)",
                               {{"EQL_Eqn166", "PLIQW(1).X1"}, {"EQL_Eqn167", "PLIQW(1).X2"}}));
    kt::CheckListsRow(Decanted("ONDRIXSIDE", "Vapor-Liquid-FreeWater, free water drawn", "PFLASH2W(1)",
                               {{"EQL_Eqn170", "PFLASH2W(1).Y"}, {"EQL_Eqn171", "PFLASH2W(1).X1"}, {"EQL_Eqn172", "PFLASH2W(1).X2"}}));
    const ListsRow segments[] = {
        // A side of one phase ties its inlet model's polymer attributes where the inlet relations hold
        // (here under reverse flow).
        Segments("ONDRIXSIDE", "all options: Vapor-Only, Calculated drop, version 20, reverse flow, Ondrix, polymer",
                 {{"PVAP(1)", "EQL_Eqn276"}, {"PVAP_IN(1)", "EQL_Eqn279"}}),
        Segments("ONDRIXSIDE", "all options: Liquid-Only, Calculated drop, version 20, reverse flow, Ondrix, polymer",
                 {{"PLIQ(1)", "EQL_Eqn282"}, {"PLIQ_IN(1)", "EQL_Eqn285"}}),
        Segments("ONDRIXSIDE", "all options: Liquid-FreeWater, Calculated drop, version 20, reverse flow, Ondrix, polymer",
                 {{"PLIQW(1)", "EQL_Eqn288"}, {"PLIQW_IN(1)", "EQL_Eqn291"}}),
        Segments("ONDRIXSIDE", "Vapor-Liquid, polymer, calculated drop", {{"PFLASH2(1)", "EQL_Eqn294"}, {"PFLASH2_IN(1)", "EQL_Eqn297"}}),
        Segments("ONDRIXSIDE", "Vapor-Liquid-FreeWater, polymer, calculated drop",
                 {{"PFLASH2W(1)", "EQL_Eqn300"}, {"PFLASH2W_IN(1)", "EQL_Eqn303"}}),
        Segments("ONDRIXSIDE", "Vapor-Liquid-Liquid, polymer, calculated drop",
                 {{"PFLASH3(1)", "EQL_Eqn306"}, {"PFLASH3_IN(1)", "EQL_Eqn309"}}),
    };
    for (const auto& row : segments) kt::CheckListsRow(row);
}

// The stream's inlet sub-models; its feed handed to its first zone and its product taken from its
// last, over the stream's list within the zone's; each zone joined to the next, over the upstream
// zone's list within the downstream zone's, ascending and descending, forward and in reverse-flow
// mode; the zones' segment flows.
TEST(ComponentLists, ExchangerStreamLoopsRunOverWhatTheirListsShare) {
    const Models models[] = {
        {"Solid-Only, calculated drop", "PSOL_IN(1)", "", {{"EQL_Eqn3", "Z"}}, {}},
        {"Vapor-Only, calculated drop", "PVAP_IN(1)", "", {{"EQL_Eqn9", "Z"}}, {}},
        {"Liquid-Only, calculated drop", "PLIQ_IN(1)", "", {{"EQL_Eqn15", "Z"}}, {}},
        {"Liquid-Only, true components, calculated drop", "PELIQ_IN(1)", "", {{"EQL_Eqn21", "X"}, {"EQL_Eqn25", "GEN"}}, {}},
        {"Liquid-FreeWater, calculated drop", "PLIQW_IN(1)", "", {{"EQL_Eqn28", "X1"}, {"EQL_Eqn29", "X2"}, {"EQL_Eqn30", "Z"}}, {}},
        {"Vapor-Liquid, calculated drop", "PFLASH2_IN(1)", "", {{"EQL_Eqn40", "Y"}, {"EQL_Eqn41", "X"}, {"EQL_Eqn42", "Z"}}, {}},
        {"Vapor-Liquid, true components, calculated drop",
         "PEFLASH2_IN(1)",
         "",
         {{"EQL_Eqn52", "Y"}, {"EQL_Eqn53", "X"}, {"EQL_Eqn54", "Z"}, {"EQL_Eqn62", "GEN"}},
         {}},
        {"Vapor-Liquid-FreeWater, calculated drop",
         "PFLASH2W_IN(1)",
         "",
         {{"EQL_Eqn65", "Y"}, {"EQL_Eqn66", "X1"}, {"EQL_Eqn67", "X2"}, {"EQL_Eqn68", "Z"}},
         {}},
        {"Vapor-Liquid-Liquid, calculated drop",
         "PFLASH3_IN(1)",
         "",
         {{"EQL_Eqn81", "Y"}, {"EQL_Eqn82", "X1"}, {"EQL_Eqn83", "X2"}, {"EQL_Eqn84", "Z"}},
         {}},
    };
    for (const auto& m : models) kt::CheckListsRow(Tied("ZONDRIXSTREAM", m));
    // Three zones, each listing fewer, more and other-ordered components than the stream and than
    // its neighbours.
    const kt::NameLists zones = {{"ZONE(1)", {"D", "E", "B", "A"}}, {"ZONE(2)", {"B", "F", "D", "C"}}, {"ZONE(3)", {"C", "E", "A", "D"}}};
    auto over = [](const std::string& first, const std::string& second, std::vector<std::pair<std::string, std::string>> equations) {
        return SharedLoops{.lists = {first, second}, .equations = std::move(equations)};
    };
    auto chain = [&](const char* label, std::vector<SharedLoops> loops) {
        return ListsRow{.build = Configured("ZONDRIXSTREAM", label, kModel), .lists = zones, .sets = {}, .loops = std::move(loops)};
    };
    const ListsRow rows[] = {
        chain("three zones ascending", {over("", "ZONE(1)", {{"EQL_Eqn108", "IN_F_Z"}}), over("", "ZONE(3)", {{"EQL_Eqn118", "OUT_P_Z"}}),
                                        over("ZONE(1)", "ZONE(2)", {{"EQL_Eqn136", "ZONE(1).OUT_P_Z"}}),
                                        over("ZONE(2)", "ZONE(3)", {{"EQL_Eqn136", "ZONE(2).OUT_P_Z"}})}),
        chain("three zones descending", {over("", "ZONE(3)", {{"EQL_Eqn108", "IN_F_Z"}}), over("", "ZONE(1)", {{"EQL_Eqn118", "OUT_P_Z"}}),
                                         over("ZONE(3)", "ZONE(2)", {{"EQL_Eqn146", "ZONE(3).OUT_P_Z"}}),
                                         over("ZONE(2)", "ZONE(1)", {{"EQL_Eqn146", "ZONE(2).OUT_P_Z"}})}),
        chain("calculated drop, version 20, reverse flow, three zones",
              {over("", "ZONE(1)", {{"EQL_Eqn112", "IN_F_ZREV"}}), over("", "ZONE(3)", {{"EQL_Eqn123", "OUT_P_ZREV"}}),
               over("ZONE(1)", "ZONE(2)", {{"EQL_Eqn140", "ZONE(1).OUT_P_ZREV"}})}),
        chain("reverse flow, three zones descending", {over("ZONE(3)", "ZONE(2)", {{"EQL_Eqn150", "ZONE(3).OUT_P_ZREV"}})}),
        chain("free water drawn, three zones descending", {over("", "ZONE(1)", {{"EQL_Eqn129", "OUT_WD_Z"}})}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
    const ListsRow segments[] = {
        Segments("ZONDRIXSTREAM", "Vapor-Only, polymer, calculated drop", {{"PVAP_IN(1)", "EQL_Eqn179"}}),
        Segments("ZONDRIXSTREAM", "Liquid-Only, polymer, calculated drop", {{"PLIQ_IN(1)", "EQL_Eqn182"}}),
        Segments("ZONDRIXSTREAM", "Liquid-FreeWater, polymer, calculated drop", {{"PLIQW_IN(1)", "EQL_Eqn185"}}),
        Segments("ZONDRIXSTREAM", "Vapor-Liquid, polymer, calculated drop", {{"PFLASH2_IN(1)", "EQL_Eqn188"}}),
        Segments("ZONDRIXSTREAM", "Vapor-Liquid-FreeWater, polymer, calculated drop", {{"PFLASH2W_IN(1)", "EQL_Eqn191"}}),
        Segments("ZONDRIXSTREAM", "Vapor-Liquid-Liquid, polymer, calculated drop", {{"PFLASH3_IN(1)", "EQL_Eqn194"}}),
        Segments("ZONDRIXSTREAM", "polymer, two zones", {{"ZONE(1)", "EQL_Eqn197"}, {"ZONE(2)", "EQL_Eqn197"}}, "SFLOWC"),
    };
    for (const auto& row : segments) kt::CheckListsRow(row);
}

// The exchanger's dynamic volume: its property sub-models by phase set, the free-water copies when
// it decants, and the segment flows.
TEST(ComponentLists, ExchangerVolumeLoopsRunOverWhatTheirListsShare) {
    const Models models[] = {
        {"Solid-Only", "", "PSOL(1)", {}, {{"EQL_Eqn3", "Z"}}},
        {"Vapor-Only", "", "PVAP(1)", {}, {{"EQL_Eqn8", "Z"}}},
        {"Liquid-Only", "", "PLIQ(1)", {}, {{"EQL_Eqn13", "Z"}}},
        {"Liquid-Only, true components", "", "PELIQ(1)", {}, {{"EQL_Eqn18", "X"}, {"EQL_Eqn21", "GEN"}}},
        {"Liquid-FreeWater", "", "PLIQW(1)", {}, {{"EQL_Eqn24", "Z"}}},
        {"defaults", "", "PFLASH2(1)", {}, {{"EQL_Eqn34", "Z"}}},
        {"Vapor-Liquid, true components", "", "PEFLASH2(1)", {}, {{"EQL_Eqn44", "Z"}, {"EQL_Eqn52", "GEN"}}},
        {"Vapor-Liquid-FreeWater", "", "PFLASH2W(1)", {}, {{"EQL_Eqn55", "Z"}}},
        {"Vapor-Liquid-Liquid", "", "PFLASH3(1)", {}, {{"EQL_Eqn68", "Z"}}},
    };
    for (const auto& m : models) kt::CheckListsRow(Tied("ONDRIXDYNVOL", m));
    kt::CheckListsRow(
        Decanted("ONDRIXDYNVOL", "Liquid-FreeWater, decant", "PLIQW(1)", {{"EQL_Eqn79", "PLIQW(1).X1"}, {"EQL_Eqn80", "PLIQW(1).X2"}}));
    kt::CheckListsRow(Decanted("ONDRIXDYNVOL", "Vapor-Liquid-FreeWater, decant", "PFLASH2W(1)",
                               {{"EQL_Eqn81", "PFLASH2W(1).Y"}, {"EQL_Eqn82", "PFLASH2W(1).X1"}, {"EQL_Eqn83", "PFLASH2W(1).X2"}}));
    const ListsRow segments[] = {
        Segments("ONDRIXDYNVOL", "polymer, sites, no site second moment", {{"PFLASH2(1)", "EQL_Eqn194"}}),
        Segments("ONDRIXDYNVOL", "polymer, no sites, Vapor-Liquid-FreeWater", {{"PFLASH2W(1)", "EQL_Eqn197"}}),
        Segments("ONDRIXDYNVOL", "polymer, no sites, Vapor-Liquid-Liquid", {{"PFLASH3(1)", "EQL_Eqn200"}}),
        Segments("ONDRIXDYNVOL", "polymer, no sites, Vapor-Only", {{"PVAP(1)", "EQL_Eqn203"}}),
        Segments("ONDRIXDYNVOL", "polymer, no sites", {{"PLIQ(1)", "EQL_Eqn206"}}),
        Segments("ONDRIXDYNVOL", "polymer, no sites, Liquid-FreeWater", {{"PLIQW(1)", "EQL_Eqn209"}}),
    };
    for (const auto& row : segments) kt::CheckListsRow(row);
}

}  // namespace component_lists_exchanger_test
