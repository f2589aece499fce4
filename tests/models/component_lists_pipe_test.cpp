// The pipes whose ports and property sub-models list other components than the pipe: each tie of an
// inlet or outlet sub-model runs over the sub-model's list within the pipe's (or within the port it
// ties to), each port link over the port's list within the pipe's or within the other port's, in the
// first list's order; the polymer attributes over the segments a port or a sub-model shares with the
// pipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_pipe_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// A pipe of A, B, C and D; each list lacks one of its components or two, holds one it lacks and
// orders them its own way.
const Names kPipe = {"A", "B", "C", "D"};
const Names kInlet = {"C", "A", "E", "D"};
const Names kOutlet = {"D", "F", "B", "C"};
const Names kInletModel = {"B", "E", "D", "A"};
const Names kOutletModel = {"A", "F", "C", "B"};

SharedLoops Over(const std::string& first, const std::string& second, std::vector<std::pair<std::string, std::string>> equations) {
    return {.lists = {first, second}, .equations = std::move(equations)};
}

// The lumped pipe: the inlet sub-models tie to the inlet port over their own lists within the
// port's (the vapour and liquid ones their compositions alone), the outlet flashes to the outlet
// port; the flashes' phases over their lists within the pipe's; the outlet carries the inlet over
// the outlet's list within the inlet's.
TEST(ComponentLists, LumpedPipeLoopsRunOverWhatTheirListsShare) {
    auto pipe = [](const char* label, const std::string& inlet, const std::string& outlet, std::vector<SharedLoops> loops) {
        return ListsRow{.build = Configured("PIPE_CDP", label, kPipe),
                        .lists = {{"IN_F", kInlet}, {"OUT_P", kOutlet}, {inlet, kInletModel}, {outlet, kOutletModel}},
                        .sets = {},
                        .loops = std::move(loops)};
    };
    const SharedLoops through = Over("OUT_P", "IN_F", {{"EQL_Eqn91", "OUT_P.Z"}});
    const ListsRow rows[] = {
        pipe("Vapor-Only, Adiabatic", "PVAPI(1)", "PVAPO(1)",
             {Over("PVAPI(1)", "IN_F", {{"EQL_Eqn3", "PVAPI(1).Z"}}), Over("PVAPO(1)", "IN_F", {{"EQL_Eqn8", "PVAPO(1).Z"}}), through}),
        pipe("Liquid-Only, Adiabatic", "PLIQI(1)", "PLIQO(1)",
             {Over("PLIQI(1)", "IN_F", {{"EQL_Eqn13", "PLIQI(1).Z"}}), Over("PLIQO(1)", "IN_F", {{"EQL_Eqn18", "PLIQO(1).Z"}}), through}),
        pipe(
            "Vapor-Liquid, Adiabatic", "PFLASH2I(1)", "PFLASH2O(1)",
            {Over("PFLASH2I(1)", "IN_F", {{"EQL_Eqn23", "PFLASH2I(1).Z"}}), TiesOf("PFLASH2I(1)", {{"EQL_Eqn24", "X"}, {"EQL_Eqn25", "Y"}}),
             Over("PFLASH2O(1)", "OUT_P", {{"EQL_Eqn36", "PFLASH2O(1).Z"}}),
             TiesOf("PFLASH2O(1)", {{"EQL_Eqn37", "X"}, {"EQL_Eqn38", "Y"}}), through}),
        pipe("Vapor-Liquid-Liquid, Adiabatic", "PFLASH3I(1)", "PFLASH3O(1)",
             {Over("PFLASH3I(1)", "IN_F", {{"EQL_Eqn50", "PFLASH3I(1).Z"}}),
              TiesOf("PFLASH3I(1)", {{"EQL_Eqn51", "X1"}, {"EQL_Eqn52", "X2"}, {"EQL_Eqn53", "Y"}}),
              Over("PFLASH3O(1)", "OUT_P", {{"EQL_Eqn68", "PFLASH3O(1).Z"}}),
              TiesOf("PFLASH3O(1)", {{"EQL_Eqn69", "X1"}, {"EQL_Eqn70", "X2"}, {"EQL_Eqn71", "Y"}}), through}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The distributed pipe's inlet flashes (the vapour and liquid ones are in component_lists_test.cpp)
// and its ports.
TEST(ComponentLists, DistributedPipeLoopsRunOverWhatTheirListsShare) {
    auto pipe = [](const char* label, const std::string& inlet, std::vector<SharedLoops> loops) {
        loops.push_back(Over("IN_F", "", {{"EQL_Eqn52", "IN_F.Z"}}));
        loops.push_back(Over("OUT_P", "", {{"EQL_Eqn280", "OUT_P.Z"}}));
        return ListsRow{.build = Configured("PIPE_INT", label, kPipe),
                        .lists = {{"IN_F", kInlet}, {"OUT_P", kOutlet}, {inlet, kInletModel}},
                        .sets = {},
                        .loops = std::move(loops)};
    };
    const ListsRow rows[] = {
        pipe("Vapor-Liquid, Adiabatic, 2 points", "PFLASH2I(1)",
             {TiesOf("PFLASH2I(1)", {{"EQL_Eqn14", "Z"}, {"EQL_Eqn15", "X"}, {"EQL_Eqn16", "Y"}})}),
        pipe("Vapor-Liquid-Liquid, Adiabatic, 2 points", "PFLASH3I(1)",
             {TiesOf("PFLASH3I(1)", {{"EQL_Eqn28", "Z"}, {"EQL_Eqn29", "X1"}, {"EQL_Eqn30", "X2"}, {"EQL_Eqn31", "Y"}})}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The second and third lumped pipes, built alone: each phase set's inlet and outlet property
// sub-models tied over their own lists within the pipe's; on true components the electrolyte ones.
struct LumpedModels {
    const char* label;
    std::string inlet, outlet;
    std::vector<std::pair<std::string, std::string>> inletTies, outletTies;
};

ListsRow Lumped(const char* type, const LumpedModels& m, std::vector<SharedLoops> more = {}) {
    std::vector<SharedLoops> loops = {TiesOf(m.inlet, m.inletTies), TiesOf(m.outlet, m.outletTies)};
    loops.insert(loops.end(), more.begin(), more.end());
    return {.build = Configured(type, m.label, kPipe),
            .lists = {{m.inlet, kInletModel}, {m.outlet, kOutletModel}},
            .sets = {},
            .loops = std::move(loops)};
}

TEST(ComponentLists, SecondLumpedPipeTiesRunOverWhatTheirListsShare) {
    const LumpedModels models[] = {
        {"Vapor-Only", "PVAPI(1)", "PVAPO(1)", {{"EQL_Eqn3", "Z"}}, {{"EQL_Eqn8", "Z"}}},
        {"Liquid-Only", "PLIQI(1)", "PLIQO(1)", {{"EQL_Eqn13", "Z"}}, {{"EQL_Eqn18", "Z"}}},
        {"Liquid-FreeWater",
         "PLIQWI(1)",
         "PLIQWO(1)",
         {{"EQL_Eqn23", "Z"}, {"EQL_Eqn24", "X1"}, {"EQL_Eqn25", "X2"}},
         {{"EQL_Eqn36", "Z"}, {"EQL_Eqn37", "X1"}, {"EQL_Eqn38", "X2"}}},
        {"Vapor-Liquid",
         "PFLASH2I(1)",
         "PFLASH2O(1)",
         {{"EQL_Eqn50", "Z"}, {"EQL_Eqn51", "X"}, {"EQL_Eqn52", "Y"}},
         {{"EQL_Eqn63", "Z"}, {"EQL_Eqn64", "X"}, {"EQL_Eqn65", "Y"}}},
        {"Vapor-Liquid-FreeWater",
         "PFLASH2WI(1)",
         "PFLASH2WO(1)",
         {{"EQL_Eqn77", "Z"}, {"EQL_Eqn78", "X1"}, {"EQL_Eqn79", "X2"}, {"EQL_Eqn80", "Y"}},
         {{"EQL_Eqn95", "Z"}, {"EQL_Eqn96", "X1"}, {"EQL_Eqn97", "X2"}, {"EQL_Eqn98", "Y"}}},
        {"Vapor-Liquid-Liquid",
         "PFLASH3I(1)",
         "PFLASH3O(1)",
         {{"EQL_Eqn114", "Z"}, {"EQL_Eqn115", "X1"}, {"EQL_Eqn116", "X2"}, {"EQL_Eqn117", "Y"}},
         {{"EQL_Eqn132", "Z"}, {"EQL_Eqn133", "X1"}, {"EQL_Eqn134", "X2"}, {"EQL_Eqn135", "Y"}}},
    };
    for (const auto& m : models) kt::CheckListsRow(Lumped("PIPE_CDP2", m));
}

// The third lumped pipe's ports over their lists within the pipe's: forward, and in reverse-flow
// mode both ways (where both ports must hold the same components of the pipe, in orders of their
// own).
TEST(ComponentLists, ThirdLumpedPipeLoopsRunOverWhatTheirListsShare) {
    const LumpedModels models[] = {
        {"Vapor-Only", "PVAPI(1)", "PVAPO(1)", {{"EQL_Eqn3", "Z"}}, {{"EQL_Eqn8", "Z"}}},
        {"Liquid-Only", "PLIQI(1)", "PLIQO(1)", {{"EQL_Eqn13", "Z"}}, {{"EQL_Eqn23", "Z"}}},
        {"Liquid-Only, true components", "PELIQI(1)", "PELIQO(1)", {{"EQL_Eqn18", "Z"}}, {{"EQL_Eqn28", "X"}, {"EQL_Eqn31", "GEN"}}},
        {"Liquid-FreeWater",
         "PLIQWI(1)",
         "PLIQWO(1)",
         {{"EQL_Eqn34", "Z"}, {"EQL_Eqn35", "X1"}, {"EQL_Eqn36", "X2"}},
         {{"EQL_Eqn47", "Z"}, {"EQL_Eqn48", "X1"}, {"EQL_Eqn49", "X2"}}},
        {"Vapor-Liquid",
         "PFLASH2I(1)",
         "PFLASH2O(1)",
         {{"EQL_Eqn61", "Z"}, {"EQL_Eqn62", "X"}, {"EQL_Eqn63", "Y"}},
         {{"EQL_Eqn87", "Z"}, {"EQL_Eqn88", "X"}, {"EQL_Eqn89", "Y"}}},
        {"Vapor-Liquid, true components",
         "PEFLASH2I(1)",
         "PEFLASH2O(1)",
         {{"EQL_Eqn74", "Z"}, {"EQL_Eqn75", "X"}, {"EQL_Eqn76", "Y"}},
         {{"EQL_Eqn101", "ZT"}, {"EQL_Eqn102", "X"}, {"EQL_Eqn103", "Y"}, {"EQL_Eqn113", "GEN"}}},
        {"Vapor-Liquid-FreeWater",
         "PFLASH2WI(1)",
         "PFLASH2WO(1)",
         {{"EQL_Eqn116", "Z"}, {"EQL_Eqn117", "X1"}, {"EQL_Eqn118", "X2"}, {"EQL_Eqn119", "Y"}},
         {{"EQL_Eqn134", "Z"}, {"EQL_Eqn135", "X1"}, {"EQL_Eqn136", "X2"}, {"EQL_Eqn137", "Y"}}},
        {"Vapor-Liquid-Liquid",
         "PFLASH3I(1)",
         "PFLASH3O(1)",
         {{"EQL_Eqn153", "Z"}, {"EQL_Eqn154", "X1"}, {"EQL_Eqn155", "X2"}, {"EQL_Eqn156", "Y"}},
         {{"EQL_Eqn171", "Z"}, {"EQL_Eqn172", "X1"}, {"EQL_Eqn173", "X2"}, {"EQL_Eqn174", "Y"}}},
    };
    for (const auto& m : models) {
        ListsRow row =
            Lumped("PIPE_CDP3", m, {Over("IN_F", "", {{"EQL_Eqn216", "IN_F.Z"}}), Over("OUT_P", "", {{"EQL_Eqn220", "OUT_P.Z"}})});
        row.lists.insert(row.lists.end(), {{"IN_F", kInlet}, {"OUT_P", kOutlet}});
        kt::CheckListsRow(row);
    }
    // Both ports hold A, B and D of the pipe's, each in its own order, and E, which the pipe lacks;
    // the outlet holds F besides.
    kt::CheckListsRow({.build = Configured("PIPE_CDP3", "Vapor-Liquid, reverse flow", kPipe),
                       .lists = {{"IN_F", {"D", "E", "A", "B"}}, {"OUT_P", {"B", "E", "D", "F", "A"}}},
                       .sets = {},
                       .loops = {Over("IN_F", "", {{"EQL_Eqn193", "IN_F.Z"}, {"EQL_Eqn201", "IN_F.ZREV"}, {"EQL_Eqn208", "IN_F.ZREV"}}),
                                 Over("OUT_P", "", {{"EQL_Eqn197", "OUT_P.Z"}, {"EQL_Eqn204", "OUT_P.ZREV"}, {"EQL_Eqn212", "OUT_P.Z"}})}});
}

// The polymer members of the lumped pipes' inlet and outlet property models: the segment flows over
// the segments each model lists within the pipe's.
TEST(ComponentLists, LumpedPipePolymerTiesRunOverTheSegmentsTheyShare) {
    struct Pair {
        const char* type;
        const char* label;
        std::string inlet, outlet;
        const char *inletTie, *outletTie;
    };
    const Pair pairs[] = {
        {"PIPE_CDP2", "Liquid-Only, polymer", "PLIQI(1)", "PLIQO(1)", "EQL_Eqn408", "EQL_Eqn411"},
        {"PIPE_CDP2", "Liquid-FreeWater, polymer", "PLIQWI(1)", "PLIQWO(1)", "EQL_Eqn414", "EQL_Eqn417"},
        {"PIPE_CDP2", "Vapor-Liquid, polymer", "PFLASH2I(1)", "PFLASH2O(1)", "EQL_Eqn420", "EQL_Eqn423"},
        {"PIPE_CDP2", "Vapor-Liquid-FreeWater, polymer", "PFLASH2WI(1)", "PFLASH2WO(1)", "EQL_Eqn426", "EQL_Eqn429"},
        {"PIPE_CDP2", "Vapor-Liquid-Liquid, polymer", "PFLASH3I(1)", "PFLASH3O(1)", "EQL_Eqn432", "EQL_Eqn435"},
        {"PIPE_CDP3", "Liquid-Only, polymer", "PLIQI(1)", "PLIQO(1)", "EQL_Eqn452", "EQL_Eqn455"},
        {"PIPE_CDP3", "Liquid-FreeWater, polymer", "PLIQWI(1)", "PLIQWO(1)", "EQL_Eqn458", "EQL_Eqn461"},
        {"PIPE_CDP3", "Vapor-Liquid, polymer", "PFLASH2I(1)", "PFLASH2O(1)", "EQL_Eqn464", "EQL_Eqn467"},
        {"PIPE_CDP3", "Vapor-Liquid-FreeWater, polymer", "PFLASH2WI(1)", "PFLASH2WO(1)", "EQL_Eqn470", "EQL_Eqn473"},
        {"PIPE_CDP3", "Vapor-Liquid-Liquid, polymer", "PFLASH3I(1)", "PFLASH3O(1)", "EQL_Eqn476", "EQL_Eqn479"},
    };
    for (const auto& p : pairs) {
        // B a polymer of the segments S1 to S4; the inlet model lists S3, S5 and S1, the outlet model
        // S4, S2, S6 and S1.
        kt::Configuration build = Configured(p.type, p.label, kPipe);
        build.listOptions = {{"POLYMER", "B\""}, {"SEGMENTS", "S1\"S2\"S3\"S4\""}};
        const std::string inletSegments = p.inlet + ".SEGMENTS", outletSegments = p.outlet + ".SEGMENTS";
        kt::CheckListsRow({.build = build,
                           .lists = {},
                           .sets = {{inletSegments, {"S3", "S5", "S1"}}, {outletSegments, {"S4", "S2", "S6", "S1"}}},
                           .loops = {Over(inletSegments, "SEGMENTS", {{p.inletTie, p.inlet + ".SFLOW"}}),
                                     Over(outletSegments, "SEGMENTS", {{p.outletTie, p.outlet + ".SFLOW"}})}});
    }
}

// The second distributed pipe's point property models: the segment flows of point 2's over the
// segments it lists within the pipe's.
TEST(ComponentLists, SecondDistributedPipePolymerTiesRunOverTheSegmentsTheyShare) {
    const struct {
        const char* label;
        std::string model;
        const char* tie;
    } points[] = {
        {"Liquid-Only, polymer B of two segments", "PLIQ_(2)", "EQL_Eqn382"},
        {"Liquid-FreeWater, polymers A and B of two segments", "PLIQW_(2)", "EQL_Eqn385"},
        {"Vapor-Liquid, polymers A and B of two segments, reverse flow", "PFLASH2_(2)", "EQL_Eqn388"},
        {"Vapor-Liquid-FreeWater, polymer B of two segments", "PFLASH2W_(2)", "EQL_Eqn391"},
        {"Vapor-Liquid-Liquid, polymers A and B of two segments", "PFLASH3_(2)", "EQL_Eqn394"},
    };
    for (const auto& p : points) {
        kt::Configuration build = Configured("PIPE_INT2", p.label, kPipe);
        build.listOptions.back() = {"SEGMENTS", "S1\"S2\"S3\"S4\""};
        const std::string segments = p.model + ".SEGMENTS";
        kt::CheckListsRow({.build = build,
                           .lists = {},
                           .sets = {{segments, {"S3", "S5", "S1"}}},
                           .loops = {Over(segments, "SEGMENTS", {{p.tie, p.model + ".SFLOW"}})}});
    }
}

}  // namespace component_lists_pipe_test
