// The petroleum-column stage whose ports and sub-models list other components than the stage, and
// whose feed name sets name other feeds than are connected: each tie of a sub-model runs over the
// sub-model's list within the stage's (or within the port or the hydraulics' components it ties
// to), each outlet and draw over the port's list within the stage's, each feed flash over the
// flash's list within its feed's, and the feeds' splits over the names that are also connected, in
// the names' order (their enthalpies in the connections').
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"
#include "support/stage_lists.h"

namespace component_lists_stagezuk_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;
using namespace kt::stage_lists;  // NOLINT(google-build-using-namespace)

// The stage's lists are the family's (support/stage_lists.h); the flashes in force at equilibrium
// bind the stage's compositions over their own lists.
const char* const kHydraulicsWhole = "COMPJOLVA is the stage's list: the entering vapour reads Y_HYT over the stage's whole list";
const char* const kBoundWithinHydraulics = "the flash holds no more than the stage, COMPJOLVA all of it";

ListsRow Stage(const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops, const kt::Settings& values = {}) {
    return {.build = Configured("STAGEZUK", label, kStage, values), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

// The flashes with a thermal efficiency and the Murphree efficiency's flash fed the hydraulics
// vapour, the outlet vapour's and the liquid's property sub-models.
TEST(ComponentLists, PetroleumStageFlashLoopsRunOverWhatTheirListsShare) {
    auto murphree = [](const char* label, const std::string& flash, const char* equation, const char* member, const Names& list,
                       const char* alike) {
        return Stage(label, {{flash, list}},
                     {{.lists = {flash, "COMPJOLVA"}, .equations = {{equation, flash + "." + member}}, .alike = alike}});
    };
    const ListsRow rows[] = {
        Stage("Vapor-Liquid, thermal efficiency Vapor", {{"PFLASH2EQ(1)", kModel}, {"PVAPOUT(1)", kVapourOutModel}},
              {TiesOf("PFLASH2EQ(1)", {{"EQL_Eqn3", "Y"}, {"EQL_Eqn4", "X"}}), TiesOf("PVAPOUT(1)", {{"EQL_Eqn86", "Z"}})}),
        Stage("Vapor-Liquid-FreeWater, thermal efficiency Vapor", {{"PFLASH2WEQ(1)", kModel}},
              {TiesOf("PFLASH2WEQ(1)", {{"EQL_Eqn13", "Y"}, {"EQL_Eqn14", "X1"}, {"EQL_Eqn15", "X2"}})}),
        Stage("Vapor-Liquid, thermal efficiency Liquid", {{"PLIQOUT(1)", kModel}}, {TiesOf("PLIQOUT(1)", {{"EQL_Eqn129", "Z"}})}),
        murphree("Vapor-Liquid, thermal efficiency None, Murphree", "PFLASH2(1)", "EQL_Eqn23", "Z", kBoundFlash, kBoundWithinHydraulics),
        murphree("Vapor-Liquid, thermal efficiency Vapor, Murphree", "PFLASH2EQ(1)", "EQL_Eqn24", "YIN", kModel, kHydraulicsWhole),
        murphree("Vapor-Liquid-FreeWater, thermal efficiency None, Murphree", "PFLASH2W(1)", "EQL_Eqn25", "Z", kBoundFlash,
                 kBoundWithinHydraulics),
        murphree("Vapor-Liquid-FreeWater, thermal efficiency Vapor, Murphree", "PFLASH2WEQ(1)", "EQL_Eqn26", "YIN", kModel,
                 kHydraulicsWhole),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The outlets, the draws and the relief; the vapour outlet of a stage with a feed above through its
// own property sub-model; the feeds' splits and flashes; the hydraulics vapour's sub-model and the
// side feeds that join the vapour whole.
TEST(ComponentLists, PetroleumStagePortLoopsRunOverWhatTheirListsShare) {
    const kt::NameLists ports = {{"OUT_LIQ", kLiquidOut}, {"OUT_VAP", kVapourOut}, {"IN_VAP", kVapourIn}};
    auto with = [&](kt::NameLists more) {
        more.insert(more.begin(), ports.begin(), ports.end());
        return more;
    };
    const ListsRow rows[] = {
        Stage("forward flow, inner stage",
              with({{"LIQDRAW(D1)", kLiquidDraw}, {"VAPDRAW(V1)", kVapourDraw}, {"RELIEF(R1)", kRelief}, {"FON(F1)", kFeedOn}}),
              {Link("OUT_VAP", "EQL_Eqn120"), Link("IN_VAP", "EQL_Eqn123", "OUT_VAP", "ZR"), Link("OUT_LIQ", "EQL_Eqn152"),
               Link("LIQDRAW(D1)", "EQL_Eqn314"), Link("VAPDRAW(V1)", "EQL_Eqn327"), Link("RELIEF(R1)", "EQL_Eqn333")}),
        Stage("forward flow, inner stage, feed above",
              with({{"FAB(S1)", kFeedAbove}, {"FON(F1)", kFeedOn}, {"PVAPOUT2(1)", {"C", "K", "A", "G", "J", "D", "B"}}}),
              {{.lists = {"PVAPOUT2(1)", "OUT_VAP"}, .equations = {{"EQL_Eqn101", "PVAPOUT2(1).Z"}}}}),
        Stage("free-water draw", with({{"LIQDRAW(D1)", kLiquidDraw}, {"OUT_WD", kWaterDraw}}),
              {Link("LIQDRAW(D1)", "EQL_Eqn311"), Link("OUT_WD", "EQL_Eqn318"), Link("OUT_LIQ", "EQL_Eqn148")}),
        Stage(
            "feeds, feed flash Vapor-Liquid",
            with({{"FAB(S1)", kFeedAbove}, {"FON(F1)", kFeedOn}, {"PFLASH2AB(1,S1)", kFeedAboveFlash}, {"PFLASH2ON(1,F1)", kFeedOnFlash}}),
            {{.lists = {"PFLASH2AB(1,S1)", "FAB(S1)"}, .equations = {{"EQL_Eqn344", "PFLASH2AB(1,S1).Z"}}},
             {.lists = {"PFLASH2ON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn369", "PFLASH2ON(1,F1).Z"}}}}),
        Stage(
            "feeds, feed flash Vapor-Liquid-FreeWater",
            with(
                {{"FAB(S1)", kFeedAbove}, {"FON(F1)", kFeedOn}, {"PFLASH2WAB(1,S1)", kFeedAboveFlash}, {"PFLASH2WON(1,F1)", kFeedOnFlash}}),
            {{.lists = {"PFLASH2WAB(1,S1)", "FAB(S1)"}, .equations = {{"EQL_Eqn354", "PFLASH2WAB(1,S1).Z"}}},
             {.lists = {"PFLASH2WON(1,F1)", "FON(F1)"}, .equations = {{"EQL_Eqn379", "PFLASH2WON(1,F1).Z"}}}}),
        Stage("tray flooding", {{"PVAPHYT(1)", kModel}},
              {{.lists = {"PVAPHYT(1)", "COMPJOLVA"}, .equations = {{"EQL_Eqn276", "PVAPHYT(1).Z"}}, .alike = kHydraulicsWhole}}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// Feed name sets that name other feeds than are connected: the splits run over the names that are
// connected, in the names' order, the enthalpies over the connections that are named, in theirs;
// the hydraulics vapour takes the whole flow of the side feeds named to join it that are connected.
TEST(ComponentLists, PetroleumStageFeedsRunOverTheNamesThatAreConnected) {
    kt::Configuration feeds = Configured("STAGEZUK", "feeds, feed flash Vapor-Liquid", kStage,
                                         {{"ONS", "{F3,X,F1}"}, {"ABOVES", "{S3,X,S1}"}, {"NHYPASS", "2"}, {"ONSVAP", "{F4,Y,F2}"}});
    feeds.connections = {{"FAB", {"S1", "S2", "S3"}}, {"FON", {"F1", "F2", "F3", "F4"}}};
    auto named = [](const char* names, const char* ports, std::vector<std::pair<std::string, std::string>> equations) {
        return SharedLoops{.lists = {names, ports}, .equations = std::move(equations)};
    };
    kt::CheckListsRow({.build = feeds,
                       .lists = {},
                       .sets = {},
                       .loops = {named("ABOVES", "FAB", {{"EQL_Eqn338", "FAB"}, {"EQL_Eqn339", "FAB"}}),
                                 named("FAB", "ABOVES", {{"EQL_Eqn340", "FAB"}}),
                                 named("ONS", "FON", {{"EQL_Eqn363", "FON"}, {"EQL_Eqn364", "FON"}}),
                                 named("FON", "ONS", {{"EQL_Eqn365", "FON"}}),
                                 {.lists = {"ONSVAP", "FON"},
                                  .equations = {{"EQL_Eqn280", "FON"}, {"EQL_Eqn281", "FON"}, {"EQL_Eqn282", "FON"}},
                                  .terms = true}}});
}

}  // namespace component_lists_stagezuk_test
