// The relief flow methods with a reference or throat flash, built alone, whose flashes and volume fit
// list other components (and segments) than the method: each tie of a flash's table row over the
// components runs over the flash's list within the method's, the volume fit's inlet over the fit's
// list within the method's, in the flash's (the fit's) order; the flashes' and the fit's segment flows
// over the segments each shares with the method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_relief_methods_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// A method of A, B, C and D; each flash lacks one of its components, holds one it lacks and orders
// them its own way, no two alike.
const Names kMethod = {"A", "B", "C", "D"};
const Names kFlashLists[] = {{"D", "E", "B", "A"}, {"C", "F", "A", "D"}, {"B", "G", "D", "C"}};

// The flashes of one phase set, by triad (the volume fit holds three, at its points 1 to 3), with
// the names of their ties over the components.
struct Flashes {
    const char* type;
    const char* label;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> flashes;
};

ListsRow Row(const Flashes& f) {
    kt::NameLists lists;
    std::vector<SharedLoops> loops;
    for (size_t i = 0; i < f.flashes.size(); ++i) {
        lists.push_back({f.flashes[i].first, kFlashLists[i]});
        loops.push_back(TiesOf(f.flashes[i].first, f.flashes[i].second));
    }
    return {.build = Configured(f.type, f.label, kMethod), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

TEST(ComponentLists, ReliefMethodFlashTiesRunOverWhatTheirListsShare) {
    const Flashes rows[] = {
        {"PSV_HEMD", "Vapor-Liquid", {{"ENTR_A2(1)", {{"EQL_Eqn4", "Z"}}}}},
        {"PSV_HEMD", "Vapor-Liquid, true components", {{"ENTR_EA2(1)", {{"EQL_Eqn14", "Z"}, {"EQL_Eqn22", "GEN"}}}}},
        {"PSV_HEMD", "Vapor-Liquid-Liquid", {{"ENTR_A3(1)", {{"EQL_Eqn25", "Z"}}}}},
        {"PSV_HFF", "Vapor-Liquid", {{"ENTR_A2(1)", {{"EQL_Eqn3", "Z"}}}}},
        {"PSV_HFF", "Vapor-Liquid, true components", {{"ENTR_EA2(1)", {{"EQL_Eqn15", "Z"}, {"EQL_Eqn25", "GEN"}}}}},
        {"PSV_HFF", "Vapor-Liquid-Liquid", {{"ENTR_A3(1)", {{"EQL_Eqn28", "Z"}}}}},
        {"PSV_HEMS", "defaults", {{"ENTR_A2(1)", {{"EQL_Eqn3", "Z"}}}}},
        {"PSV_HEMS", "Vapor-Liquid, true components", {{"ENTR_EA2(1)", {{"EQL_Eqn9", "Z"}, {"EQL_Eqn13", "GEN"}}}}},
        {"PSV_HEMS", "Vapor-Liquid-Liquid", {{"ENTR_A3(1)", {{"EQL_Eqn16", "Z"}}}}},
        {"PSV_DIENER", "defaults", {{"ENTR_A2(1)", {{"EQL_Eqn3", "Z"}}}}},
        {"PSV_DIENER", "Vapor-Liquid, true components", {{"ENTR_EA2(1)", {{"EQL_Eqn13", "Z"}, {"EQL_Eqn21", "GEN"}}}}},
        {"PSV_DIENER", "Vapor-Liquid-Liquid", {{"ENTR_A3(1)", {{"EQL_Eqn24", "Z"}}}}},
        {"PSV_SPECVOLC",
         "defaults",
         {{"ENTR_2P1(1)", {{"EQL_Eqn3", "Z"}}}, {"ENTR_2P2(1)", {{"EQL_Eqn33", "Z"}}}, {"ENTR_2P3(1)", {{"EQL_Eqn63", "Z"}}}}},
        {"PSV_SPECVOLC",
         "Vapor-Liquid, true components",
         {{"ENTR_2EP1(1)", {{"EQL_Eqn11", "Z"}, {"EQL_Eqn17", "GEN"}}},
          {"ENTR_2EP2(1)", {{"EQL_Eqn41", "Z"}, {"EQL_Eqn47", "GEN"}}},
          {"ENTR_2EP3(1)", {{"EQL_Eqn71", "Z"}, {"EQL_Eqn77", "GEN"}}}}},
        {"PSV_SPECVOLC",
         "Vapor-Liquid-Liquid",
         {{"ENTR_3P1(1)", {{"EQL_Eqn20", "Z"}}}, {"ENTR_3P2(1)", {{"EQL_Eqn50", "Z"}}}, {"ENTR_3P3(1)", {{"EQL_Eqn80", "Z"}}}}},
        // The methods that hold the volume fit hand it their inlet composition: on true components the
        // true one.
        {"PSV_HEMS", "defaults", {{"FIT_SPECVOL", {{"EQL_Eqn28", "Z"}}}}},
        {"PSV_HEMS", "Vapor-Liquid, true components", {{"FIT_SPECVOL", {{"EQL_Eqn26", "ZIN"}}}}},
        {"PSV_DIENER", "defaults", {{"FIT_SPECVOL", {{"EQL_Eqn47", "Z"}}}}},
        {"PSV_DIENER", "Vapor-Liquid, true components", {{"FIT_SPECVOL", {{"EQL_Eqn45", "ZIN"}}}}},
    };
    for (const auto& r : rows) kt::CheckListsRow(Row(r));
}

// With polymer attributes the chosen flash (and the volume fit) ties its segment flows over its
// segments within the method's S1, S2 and S3.
TEST(ComponentLists, ReliefMethodPolymerTiesRunOverTheSegmentsTheyShare) {
    struct Segments {
        const char* type;
        const char* label;
        std::vector<std::pair<std::string, std::string>> models;  // segment flows, tie
    };
    const Segments rows[] = {
        {"PSV_HEMD", "Vapor-Liquid, polymer", {{"ENTR_A2(1).SFLOW", "EQL_Eqn59"}}},
        {"PSV_HEMD", "Vapor-Liquid-Liquid, polymer", {{"ENTR_A3(1).SFLOW", "EQL_Eqn62"}}},
        {"PSV_HFF", "Vapor-Liquid, polymer", {{"ENTR_A2(1).SFLOW", "EQL_Eqn79"}}},
        {"PSV_HFF", "Vapor-Liquid-Liquid, polymer", {{"ENTR_A3(1).SFLOW", "EQL_Eqn83"}}},
        {"PSV_HEMS", "Vapor-Liquid, polymer", {{"FIT_SPECVOL.SFLOWC", "EQL_Eqn39"}, {"ENTR_A2(1).SFLOW", "EQL_Eqn42"}}},
        {"PSV_HEMS", "Vapor-Liquid-Liquid, polymer", {{"ENTR_A3(1).SFLOW", "EQL_Eqn45"}}},
        {"PSV_DIENER", "Vapor-Liquid, polymer", {{"FIT_SPECVOL.SFLOWC", "EQL_Eqn75"}, {"ENTR_A2(1).SFLOW", "EQL_Eqn78"}}},
        {"PSV_DIENER", "Vapor-Liquid-Liquid, polymer", {{"ENTR_A3(1).SFLOW", "EQL_Eqn81"}}},
        {"PSV_SPECVOLC",
         "Vapor-Liquid, polymer",
         {{"ENTR_2P1(1).SFLOW", "EQL_Eqn120"}, {"ENTR_2P2(1).SFLOW", "EQL_Eqn123"}, {"ENTR_2P3(1).SFLOW", "EQL_Eqn126"}}},
        {"PSV_SPECVOLC",
         "Vapor-Liquid-Liquid, polymer",
         {{"ENTR_3P1(1).SFLOW", "EQL_Eqn129"}, {"ENTR_3P2(1).SFLOW", "EQL_Eqn132"}, {"ENTR_3P3(1).SFLOW", "EQL_Eqn135"}}},
    };
    const Names segmentLists[] = {{"S3", "Q", "S1"}, {"S3", "Q", "S2"}, {"S2", "Q", "S1"}};
    for (const auto& r : rows) {
        kt::Configuration build = Configured(r.type, r.label, kMethod);
        build.values.push_back({"SEGMENTS", "S1\"S2\"S3\""});
        kt::NameLists sets;
        std::vector<SharedLoops> loops;
        for (size_t i = 0; i < r.models.size(); ++i) {
            const std::string& flows = r.models[i].first;
            const std::string segments = flows.substr(0, flows.find('.')) + ".SEGMENTS";
            sets.push_back({segments, segmentLists[i]});
            loops.push_back({.lists = {segments, "SEGMENTS"}, .equations = {{r.models[i].second, flows}}});
        }
        kt::CheckListsRow({.build = build, .lists = {}, .sets = sets, .loops = std::move(loops)});
    }
}

}  // namespace component_lists_relief_methods_test
