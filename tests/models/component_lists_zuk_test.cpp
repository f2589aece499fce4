// The petroleum column's condenser and reboiler stages whose ports and sub-models list other
// components than the stage, and whose feed name sets name other feeds than are connected: each tie
// of a sub-model runs over the sub-model's list within the stage's (or within the port it ties to),
// each product, draw and relief over the port's list within the stage's, each feed flash over the
// flash's list within its feed's, and the feeds' splits over the names that are also connected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"
#include "support/stage_lists.h"

namespace component_lists_zuk_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;
using namespace kt::stage_lists;  // NOLINT(google-build-using-namespace)

// The stage's lists are the family's (support/stage_lists.h); the flashes of the mixed inflow bind
// the stage's compositions over their own lists.
const char* const kBound = "the flash holds no more than the stage";

SharedLoops Bound(const std::string& flash, std::vector<std::pair<std::string, std::string>> ties) {
    SharedLoops out = TiesOf(flash, ties);
    out.alike = kBound;
    return out;
}

ListsRow Row(const char* type, const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops) {
    return {.build = Configured(type, label, kStage), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

TEST(ComponentLists, PetroleumCondenserLoopsRunOverWhatTheirListsShare) {
    auto row = [](const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops) {
        kt::NameLists all = {{"OUT_LIQ", kLiquidOut}};
        all.insert(all.end(), lists.begin(), lists.end());
        return Row("CONDENSERZUK", label, all, std::move(loops));
    };
    const ListsRow rows[] = {
        row("Vapor-Liquid, thermal efficiency None", {{"PFLASH2(1)", kBoundFlash}},
            {Bound("PFLASH2(1)", {{"EQL_Eqn3", "Z"}}), Link("OUT_LIQ", "EQL_Eqn73")}),
        row("Vapor-Liquid, thermal efficiency Vapor", {{"PFLASH2EQ(1)", kModel}, {"PVAPOUT(1)", kVapourOutModel}},
            {TiesOf("PFLASH2EQ(1)", {{"EQL_Eqn4", "Z"}, {"EQL_Eqn7", "Y"}, {"EQL_Eqn8", "X"}}), TiesOf("PVAPOUT(1)", {{"EQL_Eqn59", "Z"}}),
             Link("OUT_LIQ", "EQL_Eqn73")}),
        row("Vapor-Liquid-FreeWater, thermal efficiency None", {{"PFLASH2W(1)", kBoundFlash}},
            {Bound("PFLASH2W(1)", {{"EQL_Eqn17", "Z"}}), Link("OUT_LIQ", "EQL_Eqn85")}),
        row("Vapor-Liquid-FreeWater, thermal efficiency Vapor", {{"PFLASH2WEQ(1)", kModel}},
            {TiesOf("PFLASH2WEQ(1)", {{"EQL_Eqn22", "Z"}, {"EQL_Eqn25", "Y"}, {"EQL_Eqn26", "X1"}, {"EQL_Eqn27", "X2"}}),
             Link("OUT_LIQ", "EQL_Eqn85")}),
        row("Vapor-Liquid, thermal efficiency None, subcooled", {{"PLIQSUB(1)", kModel}}, {TiesOf("PLIQSUB(1)", {{"EQL_Eqn41", "Z"}})}),
        row("Vapor-Liquid-FreeWater, thermal efficiency None, subcooled", {{"PLWSUB(1)", kModel}},
            {TiesOf("PLWSUB(1)", {{"EQL_Eqn46", "Z"}, {"EQL_Eqn47", "X1"}, {"EQL_Eqn48", "X2"}}), Link("OUT_LIQ", "EQL_Eqn79")}),
        row("vapour product, subcooled", {{"OUT_VAP", kVapourOut}}, {Link("OUT_VAP", "EQL_Eqn66")}),
        // The Murphree efficiency hands the flash in force the entering vapour.
        row("Murphree, flashed and vapour feeds, Vapor-Liquid, thermal efficiency None", {{"PFLASH2(1)", kBoundFlash}},
            {Bound("PFLASH2(1)", {{"EQL_Eqn115", "YIN"}})}),
        row("Murphree, flashed and vapour feeds, Vapor-Liquid-FreeWater, thermal efficiency None", {{"PFLASH2W(1)", kBoundFlash}},
            {Bound("PFLASH2W(1)", {{"EQL_Eqn116", "YIN"}})}),
        row("Murphree, flashed and vapour feeds, Vapor-Liquid, thermal efficiency Vapor", {{"PFLASH2EQ(1)", kModel}},
            {TiesOf("PFLASH2EQ(1)", {{"EQL_Eqn117", "YIN"}})}),
        row("Murphree, flashed and vapour feeds, Vapor-Liquid-FreeWater, thermal efficiency Vapor", {{"PFLASH2WEQ(1)", kModel}},
            {TiesOf("PFLASH2WEQ(1)", {{"EQL_Eqn118", "YIN"}})}),
        // The feeds flashed on the stage.
        row("flashed and vapour feeds, Vapor-Liquid", {{"FON(F1)", kFeedOn}, {"PFLASH2ON(1,F1)", kFeedOnFlash}},
            {{.lists = {"PFLASH2ON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn138", "PFLASH2ON(1,F1).Z"}}}}),
        row("flashed and vapour feeds, Vapor-Liquid-FreeWater", {{"FON(F1)", kFeedOn}, {"PFLASH2WON(1,F1)", kFeedOnFlash}},
            {{.lists = {"PFLASH2WON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn148", "PFLASH2WON(1,F1).Z"}}}}),
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

TEST(ComponentLists, PetroleumReboilerLoopsRunOverWhatTheirListsShare) {
    auto row = [](const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops) {
        kt::NameLists all = {{"OUT_B", kLiquidOut}, {"OUT_VAP", kVapourOut}};
        all.insert(all.end(), lists.begin(), lists.end());
        return Row("REBOILERZUK", label, all, std::move(loops));
    };
    const ListsRow rows[] = {
        row("Vapor-Liquid, thermal efficiency Vapor", {{"PFLASH2EQ(1)", kModel}, {"PVAPOUT(1)", kVapourOutModel}},
            {TiesOf("PFLASH2EQ(1)", {{"EQL_Eqn3", "Y"}, {"EQL_Eqn4", "X"}}), TiesOf("PVAPOUT(1)", {{"EQL_Eqn73", "Z"}}),
             Link("OUT_VAP", "EQL_Eqn100"), Link("OUT_B", "EQL_Eqn129")}),
        row("Vapor-Liquid-FreeWater, thermal efficiency Vapor", {{"PFLASH2WEQ(1)", kModel}},
            {TiesOf("PFLASH2WEQ(1)", {{"EQL_Eqn13", "Y"}, {"EQL_Eqn14", "X1"}, {"EQL_Eqn15", "X2"}})}),
        row("Vapor-Liquid, thermal efficiency Liquid", {{"PLIQOUT(1)", kModel}}, {TiesOf("PLIQOUT(1)", {{"EQL_Eqn105", "Z"}})}),
        row("feeds from above, feed flash Vapor-Liquid",
            {{"FAB(S1)", kFeedAbove},
             {"PFLASH2AB(1,S1)", kFeedAboveFlash},
             {"PVAPOUT2(1)", {"A", "K", "C", "G", "J", "D", "B"}},
             {"VAPDRAW(V1)", kVapourDraw},
             {"RELIEF(R1)", kRelief}},
            {{.lists = {"PFLASH2AB(1,S1)", "FAB(S1)"}, .equations = {{"EQL_Eqn214", "PFLASH2AB(1,S1).Z"}}},
             {.lists = {"PVAPOUT2(1)", "OUT_VAP"}, .equations = {{"EQL_Eqn88", "PVAPOUT2(1).Z"}}},
             Link("VAPDRAW(V1)", "EQL_Eqn197"),
             Link("RELIEF(R1)", "EQL_Eqn204")}),
        row("feeds above and on the stage, feed flash Vapor-Liquid-FreeWater",
            {{"FAB(S1)", kFeedAbove}, {"FON(F1)", kFeedOn}, {"PFLASH2WAB(1,S1)", kFeedAboveFlash}, {"PFLASH2WON(1,F1)", kFeedOnFlash}},
            {{.lists = {"PFLASH2WAB(1,S1)", "FAB(S1)"}, .equations = {{"EQL_Eqn224", "PFLASH2WAB(1,S1).Z"}}},
             {.lists = {"PFLASH2WON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn249", "PFLASH2WON(1,F1).Z"}}}}),
        row("feeds above and on the stage, feed flash Vapor-Liquid", {{"FON(F1)", kFeedOn}, {"PFLASH2ON(1,F1)", kFeedOnFlash}},
            {{.lists = {"PFLASH2ON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn239", "PFLASH2ON(1,F1).Z"}}}}),
        row("liquid and vapour draws, relief", {{"LIQDRAW(D1)", kLiquidDraw}, {"VAPDRAW(V1)", kVapourDraw}, {"RELIEF(R1)", kRelief}},
            {Link("LIQDRAW(D1)", "EQL_Eqn186"), Link("VAPDRAW(V1)", "EQL_Eqn197"), Link("RELIEF(R1)", "EQL_Eqn204")}),
        row("free water drawn, liquid draw", {{"LIQDRAW(D1)", kLiquidDraw}, {"OUT_WD", kWaterDraw}},
            {Link("LIQDRAW(D1)", "EQL_Eqn183"), Link("OUT_WD", "EQL_Eqn191"), Link("OUT_B", "EQL_Eqn125")}),
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

// Feed name sets that name other feeds than are connected: the splits run over the names that are
// connected, in the names' order, the enthalpies over the connections that are named, in theirs;
// the condenser's entering vapour takes the whole flow of the vapour feeds named that are
// connected.
TEST(ComponentLists, PetroleumCondenserAndReboilerFeedsRunOverTheNamesThatAreConnected) {
    auto named = [](const char* names, const char* ports, std::vector<std::pair<std::string, std::string>> equations) {
        return SharedLoops{.lists = {names, ports}, .equations = std::move(equations)};
    };
    kt::Configuration condenser = Configured("CONDENSERZUK", "Murphree, flashed and vapour feeds, Vapor-Liquid, thermal efficiency None",
                                             kStage, {{"ONS", "{F3,X,F1}"}, {"ONSVAP", "{F4,Y,F2}"}});
    condenser.connections = {{"FON", {"F1", "F2", "F3", "F4"}}};
    kt::Configuration reboiler = Configured("REBOILERZUK", "feeds above and on the stage, feed flash Vapor-Liquid", kStage,
                                            {{"ONS", "{F3,X,F1}"}, {"ABOVES", "{S3,X,S1}"}});
    reboiler.connections = {{"FAB", {"S1", "S2", "S3"}}, {"FON", {"F1", "F2", "F3"}}};
    const ListsRow rows[] = {
        {.build = condenser,
         .lists = {},
         .sets = {},
         .loops = {named("ONS", "FON", {{"EQL_Eqn132", "FON"}, {"EQL_Eqn133", "FON"}}),
                   named("FON", "ONS", {{"EQL_Eqn134", "FON"}}),
                   {.lists = {"ONSVAP", "FON"}, .equations = {{"EQL_Eqn113", "FON"}, {"EQL_Eqn114", "FON"}}, .terms = true}}},
        {.build = reboiler,
         .lists = {},
         .sets = {},
         .loops = {named("ABOVES", "FAB", {{"EQL_Eqn208", "FAB"}, {"EQL_Eqn209", "FAB"}}), named("FAB", "ABOVES", {{"EQL_Eqn210", "FAB"}}),
                   named("ONS", "FON", {{"EQL_Eqn233", "FON"}, {"EQL_Eqn234", "FON"}}), named("FON", "ONS", {{"EQL_Eqn235", "FON"}})}},
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

}  // namespace component_lists_zuk_test
