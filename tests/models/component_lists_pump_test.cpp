// The multistage-compressor cooler and the compression path whose property sub-models and outlets
// list other components than the model: each tie of a sub-model runs over the sub-model's list
// within the model's, in the sub-model's order; the cooler's outlet links over the outlet's list
// within the cooler's, its balances on true components over the cooler's list within the outlets'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_pump_test {

using kt::Configured;
using kt::ListsRow;
using kt::TiesOf;
using Names = std::vector<std::string>;

// The cooler of A, B, C and D: its vapour outlet lists D, A, E and B, its knock-out C, D, E and A,
// its property sub-model B, E, D and C.
const Names kCooler = {"A", "B", "C", "D"};
const Names kVapour = {"D", "A", "E", "B"};
const Names kLiquid = {"C", "D", "E", "A"};
const Names kProperties = {"B", "E", "D", "C"};

const kt::SharedLoops kVapourLinks = {.lists = {"OUT_P", ""}, .equations = {{"EQL_Eqn87", "OUT_P.Z"}}};
const kt::SharedLoops kLiquidLinks = {.lists = {"OUT_LK", ""}, .equations = {{"EQL_Eqn91", "OUT_LK.Z"}}};

ListsRow Cooler(const char* label, const std::string& flash, std::vector<kt::SharedLoops> loops, bool knockOut = false) {
    kt::NameLists lists = {{"OUT_P", kVapour}, {flash, kProperties}};
    if (knockOut) lists.push_back({"OUT_LK", kLiquid});
    return {.build = Configured("BRAXOLCOOLER", label, kCooler), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

TEST(ComponentLists, CoolerLoopsRunOverWhatTheirListsShare) {
    const ListsRow rows[] = {
        Cooler("Vapor-Only, Fixed, one outlet", "PVAP(1)",
               {TiesOf("PVAP(1)", {{"EQL_Eqn12", "Z"}}), {.lists = {"OUT_P", ""}, .equations = {{"EQL_Eqn72", "OUT_P.Z"}}}}),
        Cooler("Vapor-Only, electrolyte, heat stream in", "PEVAP(1)",
               {TiesOf("PEVAP(1)", {{"EQL_Eqn18", "Y"}}), {.lists = {"OUT_P", ""}, .equations = {{"EQL_Eqn72", "OUT_P.Z"}}}}),
        Cooler("Vapor-Liquid, Fixed, knock-out", "PFLASH2(1)",
               {TiesOf("PFLASH2(1)", {{"EQL_Eqn24", "Z"}, {"EQL_Eqn27", "X"}, {"EQL_Eqn28", "Y"}}), kVapourLinks, kLiquidLinks}, true),
        Cooler("Vapor-Liquid-Liquid, Calculated, knock-out", "PFLASH3(1)",
               {TiesOf("PFLASH3(1)", {{"EQL_Eqn51", "Z"}, {"EQL_Eqn55", "Y"}, {"EQL_Eqn56", "X1"}, {"EQL_Eqn57", "X2"}}), kVapourLinks,
                kLiquidLinks},
               true),
        Cooler("Vapor-Liquid, electrolyte, heat stream in, knock-out", "PEFLASH2(1)",
               {TiesOf("PEFLASH2(1)", {{"EQL_Eqn40", "X"}, {"EQL_Eqn41", "Y"}, {"EQL_Eqn48", "GEN"}}),
                {.lists = {"PEFLASH2(1)", "OUT_P"}, .equations = {{"EQL_Eqn37", "PEFLASH2(1).ZT"}}},
                {.lists = {"", "OUT_P", "OUT_LK"}, .equations = {{"EQL_Eqn84", "OUT_LK.Z"}}},
                kVapourLinks,
                kLiquidLinks},
               true),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The compression path of A, B, C and D with five intervals: the property sub-model of interior
// point 3 lists B, E, D and C; each of its ties runs over that list within the path's.
TEST(ComponentLists, CompressionPathTiesRunOverWhatTheirListsShare) {
    auto path = [](const char* label, const std::string& flash, std::vector<std::pair<std::string, std::string>> ties) {
        return ListsRow{.build = Configured("COMPRINTEGRATION", label, kCooler),
                        .lists = {{flash, kProperties}},
                        .sets = {},
                        .loops = {TiesOf(flash, ties)}};
    };
    const ListsRow rows[] = {
        path("Vapor-Only, Equal DelP, Direct Method", "PVAP(1,3)", {{"EQL_Eqn38", "Z"}}),
        path("Vapor-Liquid, Equal DelP, Direct Method", "PFLASH2(1,3)", {{"EQL_Eqn49", "X"}, {"EQL_Eqn50", "Y"}, {"EQL_Eqn51", "Z"}}),
        path("Vapor-Liquid-FreeWater, Equal DelP, Direct Method", "PFLASH2W(1,3)",
             {{"EQL_Eqn68", "X1"}, {"EQL_Eqn69", "X2"}, {"EQL_Eqn70", "Y"}, {"EQL_Eqn71", "Z"}}),
        path("Vapor-Liquid-Liquid, Equal DelP, Direct Method", "PFLASH3(1,3)",
             {{"EQL_Eqn88", "X1"}, {"EQL_Eqn89", "X2"}, {"EQL_Eqn90", "Y"}, {"EQL_Eqn91", "Z"}}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

}  // namespace component_lists_pump_test
