// The tank reactor with solids whose property sub-models, product, decant and feeds list other
// components than the reactor: each tie of a sub-model runs over the sub-model's list within the
// reactor's, in the sub-model's order; the product and the decant over the port's list within the
// reactor's; the mixed solids feed of one feed over the reactor's solids list within the feed's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_reactor_test {

using kt::ListsRow;
using kt::TiesOf;
using Names = std::vector<std::string>;

// The reactor of A, B, C and D: its inlet sub-model lists D, B, E and A, its outlet sub-model C, E,
// A and D, its product B, D, F and C.
const Names kReactor = {"A", "B", "C", "D"};
const Names kInletModel = {"D", "B", "E", "A"};
const Names kOutletModel = {"C", "E", "A", "D"};
const Names kProduct = {"B", "D", "F", "C"};
const kt::NameLists kTwoFeeds = {{"IN_F", {"S1", "S2"}}};

// The plug flow with two feeds over a phase set: its inlet sub-model `inlet` and outlet sub-model
// `outlet` with their own lists.
ListsRow PlugFlow(const std::string& label, kt::Settings values, const std::string& inlet, const std::string& outlet,
                  std::vector<kt::SharedLoops> loops) {
    values.insert(values.begin(), {"RTYPE", "PFR"});
    return {.build = {.type = "REACTORBASE2", .label = label, .components = kReactor, .connections = kTwoFeeds, .values = values},
            .lists = {{inlet, kInletModel}, {outlet, kOutletModel}, {"OUT_P", kProduct}},
            .sets = {},
            .loops = std::move(loops)};
}

kt::SharedLoops Product(const char* equation) { return {.lists = {"OUT_P", ""}, .equations = {{equation, "OUT_P.Z"}}}; }

TEST(ComponentLists, TankReactorLoopsRunOverWhatTheirListsShare) {
    const ListsRow rows[] = {
        PlugFlow("PFR, Solid-Only", {{"VALIDPHASES", "Solid-Only"}}, "PSOLI(1)", "PSOL(1)",
                 {TiesOf("PSOLI(1)", {{"EQL_Eqn12", "Z"}}), TiesOf("PSOL(1)", {{"EQL_Eqn88", "Z"}}), Product("EQL_Eqn337")}),
        PlugFlow("PFR, Vapor-Only", {{"VALIDPHASES", "Vapor-Only"}}, "PVAPI(1)", "PVAP(1)",
                 {TiesOf("PVAPI(1)", {{"EQL_Eqn17", "Z"}}), TiesOf("PVAP(1)", {{"EQL_Eqn93", "Z"}}), Product("EQL_Eqn340")}),
        PlugFlow("PFR, Liquid-Only", {{"VALIDPHASES", "Liquid-Only"}}, "PLIQI(1)", "PLIQ(1)",
                 {TiesOf("PLIQI(1)", {{"EQL_Eqn22", "Z"}}), TiesOf("PLIQ(1)", {{"EQL_Eqn98", "Z"}}), Product("EQL_Eqn343")}),
        PlugFlow("PFR, Liquid-Only, true components", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, "PELIQI(1)", "PELIQ(1)",
                 {TiesOf("PELIQI(1)", {{"EQL_Eqn27", "Z"}}), TiesOf("PELIQ(1)", {{"EQL_Eqn103", "X"}, {"EQL_Eqn106", "GEN"}}),
                  Product("EQL_Eqn343")}),
        PlugFlow("PFR, Liquid-FreeWater", {{"VALIDPHASES", "Liquid-FreeWater"}}, "PLIQWI(1)", "PLIQW(1)",
                 {TiesOf("PLIQWI(1)", {{"EQL_Eqn32", "Z"}, {"EQL_Eqn34", "X1"}, {"EQL_Eqn35", "X2"}}),
                  TiesOf("PLIQW(1)", {{"EQL_Eqn109", "Z"}, {"EQL_Eqn110", "X1"}, {"EQL_Eqn111", "X2"}}), Product("EQL_Eqn343")}),
        PlugFlow("PFR, Vapor-Liquid", {{"VALIDPHASES", "Vapor-Liquid"}}, "PFLASH2I(1)", "PFLASH2(1)",
                 {TiesOf("PFLASH2I(1)", {{"EQL_Eqn42", "Z"}, {"EQL_Eqn44", "X"}, {"EQL_Eqn45", "Y"}}),
                  TiesOf("PFLASH2(1)", {{"EQL_Eqn123", "Z"}, {"EQL_Eqn124", "X"}, {"EQL_Eqn125", "Y"}}), Product("EQL_Eqn349")}),
        PlugFlow("PFR, Vapor-Liquid, true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}, "PEFLASH2I(1)",
                 "PEFLASH2(1)",
                 {TiesOf("PEFLASH2I(1)", {{"EQL_Eqn52", "Z"}, {"EQL_Eqn54", "X"}, {"EQL_Eqn55", "Y"}}),
                  TiesOf("PEFLASH2(1)", {{"EQL_Eqn136", "ZT"}, {"EQL_Eqn137", "X"}, {"EQL_Eqn138", "Y"}, {"EQL_Eqn147", "GEN"}}),
                  Product("EQL_Eqn349")}),
        PlugFlow("PFR, Vapor-Liquid-Liquid", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "PFLASH3I(1)", "PFLASH3(1)",
                 {TiesOf("PFLASH3I(1)", {{"EQL_Eqn62", "Z"}, {"EQL_Eqn64", "X1"}, {"EQL_Eqn65", "X2"}, {"EQL_Eqn66", "Y"}}),
                  TiesOf("PFLASH3(1)", {{"EQL_Eqn150", "Z"}, {"EQL_Eqn151", "X1"}, {"EQL_Eqn152", "X2"}, {"EQL_Eqn153", "Y"}}),
                  Product("EQL_Eqn349")}),
        PlugFlow("PFR, Vapor-Liquid-FreeWater", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "PFLASH2WI(1)", "PFLASH2W(1)",
                 {TiesOf("PFLASH2WI(1)", {{"EQL_Eqn75", "Z"}, {"EQL_Eqn77", "X1"}, {"EQL_Eqn78", "X2"}, {"EQL_Eqn79", "Y"}}),
                  TiesOf("PFLASH2W(1)", {{"EQL_Eqn168", "Z"}, {"EQL_Eqn169", "X1"}, {"EQL_Eqn170", "X2"}, {"EQL_Eqn171", "Y"}}),
                  Product("EQL_Eqn349")}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The stirred tank: the product of its liquid and vapour draws, and with a decant the product and the
// decanted water over their ports' lists within the reactor's.
TEST(ComponentLists, TankReactorProductAndDecantRunOverWhatTheirListsShare) {
    const Names decant = {"A", "F", "C", "B"};
    auto row = [&](const char* label, const kt::NameLists& lists, std::vector<kt::SharedLoops> loops) {
        return ListsRow{.build = kt::Configured("REACTORBASE2", label, kReactor), .lists = lists, .sets = {}, .loops = std::move(loops)};
    };
    const kt::SharedLoops water = {.lists = {"OUT_WD", ""}, .equations = {{"EQL_Eqn329", "OUT_WD.Z"}}};
    const ListsRow rows[] = {
        row("outlet, CSTR, Vapor-Liquid", {{"OUT_P", kProduct}, {"PFLASH2(1)", kOutletModel}},
            {Product("EQL_Eqn346"), TiesOf("PFLASH2(1)", {{"EQL_Eqn123", "Z"}, {"EQL_Eqn124", "X"}, {"EQL_Eqn125", "Y"}})}),
        row("outlet, decant, CSTR, Liquid-FreeWater", {{"OUT_P", kProduct}, {"OUT_WD", decant}, {"PLIQW(1)", kOutletModel}},
            {Product("EQL_Eqn321"), water, TiesOf("PLIQW(1)", {{"EQL_Eqn109", "Z"}, {"EQL_Eqn110", "X1"}, {"EQL_Eqn111", "X2"}})}),
        row("outlet, decant, CSTR, Vapor-Liquid-FreeWater", {{"OUT_P", kProduct}, {"OUT_WD", decant}, {"PFLASH2W(1)", kOutletModel}},
            {Product("EQL_Eqn325"), water}),
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

// A kind of solids that one feed alone carries: the mixed feed's composition is that feed's over the
// reactor's solids list within the feed's, in the reactor's order. The solids' attributes are read
// at A and B of both lists: the reactor's solids list names them and D in an order of its own, the
// feed's them in the other order, C and one more.
TEST(ComponentLists, TankReactorSolidsOfOneFeedRunOverWhatTheirListsShare) {
    const struct {
        const char* label;
        const char *solids, *feedList, *oneFeed;
        kt::Settings values;
    } kinds[] = {
        {"CI solids, CSTR", "CISOLIDS", "IN_F(S1).CICOMPONENTLIST", "EQL_Eqn423", {}},
        {"NC solids, CSTR", "NCSOLIDS", "IN_F(S1).NCCOMPONENTLIST", "EQL_Eqn367", {{"NC_IN_FEED(S2)", "No"}}},
    };
    for (const auto& k : kinds)
        kt::CheckListsRow(
            {.build = kt::Configured("REACTORBASE2", k.label, kReactor, k.values),
             .lists = {},
             .sets = {{k.solids, {"D", "B", "A"}}, {k.feedList, {"A", "E", "C", "B"}}},
             .loops = {{.lists = {k.solids, k.feedList}, .equations = {{k.oneFeed, k.solids[0] == 'C' ? "Z_CIIN" : "ZM_NCIN"}}}}});
}

}  // namespace component_lists_reactor_test
