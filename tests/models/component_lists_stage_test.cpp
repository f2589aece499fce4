// The column stage whose outlets, draws, feeds, inlet and sub-models list other components than the
// stage, and whose draw and feed name sets name other draws and feeds than are connected: each link
// of a port runs over the port's list within the stage's (or within the set of components the link
// is for), each tie of a sub-model over the sub-model's list within the stage's, each feed flash
// over the flash's list within its feed's, and the statements of each draw or feed over the names
// that are also connected, in the names' order (the feeds' enthalpies in the connections').
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"
#include "support/stage_lists.h"

namespace component_lists_stage_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;
using namespace kt::stage_lists;  // NOLINT(google-build-using-namespace)

// The stage's lists are the family's (support/stage_lists.h); the liquid 1 and 2 draws its own.
const Names kLiquid1Draw = {"A", "G", "D", "C", "B"};
const Names kLiquid2Draw = {"C", "D", "G", "A", "B"};
// Within the three-phase components the family's relief would order them as the liquid 1 draw does.
const Names kRelief = {"B", "A", "G", "C", "D"};
// The components of the subcooled liquids' and of the three-phase calculation, less than the stage's;
// the liquid 1 and 2 draws alone order A, B and D as A, D, B and D, A, B.
const Names kSubcooled = {"C", "A", "D"};
const Names kThreePhase = {"D", "B", "A"};
// The stage's own flash with two liquids reads the stage's liquids over its own list, which the
// three-phase calculation's components must hold (here two of them).
const Names kThreePhaseFlash = {"B", "D"};

const kt::NameLists kPorts = {{"LIQOUT", kLiquidOut}, {"VAPOUT", kVapourOut}, {"VAPIN", kVapourIn}};
const kt::NameLists kConnections = {{"FON", {"F1"}},      {"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"LIQ1DRAW", {"L1"}},
                                    {"LIQ2DRAW", {"L2"}}, {"RELIEF", {"R1"}},  {"FAB", {"S1"}}};
const kt::NameLists kDrawLists = {{"LIQDRAW(D1)", kLiquidDraw},
                                  {"VAPDRAW(V1)", kVapourDraw},
                                  {"LIQ1DRAW(L1)", kLiquid1Draw},
                                  {"LIQ2DRAW(L2)", kLiquid2Draw},
                                  {"RELIEF(R1)", kRelief},
                                  {"FAB(S1)", kFeedAbove},
                                  {"FON(F1)", kFeedOn}};

kt::NameLists Joined(kt::NameLists a, const kt::NameLists& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A middle stage (2 of 3) of the conformance table's row `label`, connected as `connections` (the
// row's own when none), its ports and sub-models listing `lists`.
ListsRow Stage(const char* label, const kt::Settings& values, const kt::NameLists& connections, const kt::NameLists& lists,
               const kt::NameLists& sets, std::vector<SharedLoops> loops) {
    kt::Configuration build = Configured("STAGE", label, kStage, kt::With({{"STAGENUMBER", "2"}}, values));
    if (!connections.empty()) build.connections = connections;
    return {.build = build, .lists = lists, .sets = sets, .loops = std::move(loops)};
}

// The stage with every draw and both feeds connected, the feeds with their flashes.
ListsRow EveryDraw(const char* label, const char* aboveFlash, const char* onFlash, const kt::NameLists& sets,
                   std::vector<SharedLoops> loops, const kt::NameLists& more = {}) {
    loops.push_back(Link("LIQDRAW(D1)", "EQL_Eqn407"));
    loops.push_back(Link("VAPDRAW(V1)", "EQL_Eqn412"));
    loops.push_back(Link("RELIEF(R1)", "EQL_Eqn449"));
    loops.push_back(Link("VAPIN", "EQL_Eqn528", "VAPOUT", "ZR"));
    loops.push_back(TiesOf("PVAPOUT(1)", {{"EQL_Eqn508", "Z"}}));
    loops.back().lists = {"PVAPOUT(1)", "VAPOUT"};
    return Stage(label, {}, {},
                 Joined(Joined(Joined(kPorts, kDrawLists), {{std::string(aboveFlash) + "(1,S1)", kFeedAboveFlash},
                                                            {std::string(onFlash) + "(1,F1)", kFeedOnFlash},
                                                            {"PVAPOUT(1)", kVapourOutModel}}),
                        more),
                 sets, std::move(loops));
}

// The flash of feed `feed` fed over the flash's list within the feed's.
SharedLoops FeedFlash(const std::string& flash, const std::string& feed, const char* equation) {
    return {.lists = {flash, feed}, .equations = {{equation, flash + ".Z"}}};
}

TEST(ComponentLists, StageLoopsRunOverWhatTheirListsShare) {
    const kt::NameLists threePhase = {{"COMP3PHASE", kThreePhase}};
    const kt::NameLists threePhaseFlash = {{"PFLASH3(1)", kThreePhaseFlash}};
    const kt::NameLists freeWaterFlash = {{"PFLASH2W(1)", kThreePhaseFlash}};
    const ListsRow rows[] = {
        EveryDraw("forward flow, Vapor-Liquid", "PFLASH2AB", "PFLASH2ON", {},
                  {Link("LIQOUT", "EQL_Eqn115"), FeedFlash("PFLASH2AB(1,S1)", "FAB(S1)", "EQL_Eqn465"),
                   FeedFlash("PFLASH2ON(1,F1)", "FON(F1)", "EQL_Eqn545")}),
        EveryDraw("forward flow, Vapor-Liquid-Liquid", "PFLASH3AB", "PFLASH3ON", threePhase,
                  {Link("LIQOUT", "EQL_Eqn125"), Link("LIQ1DRAW(L1)", "EQL_Eqn428", "COMP3PHASE"),
                   Link("LIQ2DRAW(L2)", "EQL_Eqn443", "COMP3PHASE"), FeedFlash("PFLASH3AB(1,S1)", "FAB(S1)", "EQL_Eqn486"),
                   FeedFlash("PFLASH3ON(1,F1)", "FON(F1)", "EQL_Eqn566")},
                  threePhaseFlash),
        // The mixed liquid and the liquids' mass fractions over the three-phase calculation's
        // components.
        Stage("forward flow, Vapor-Liquid-Liquid", {{"EVALUATEMASSFRACTIONS", "Yes"}}, {}, threePhaseFlash, threePhase,
              {{.lists = {"", "COMP3PHASE"}, .equations = {{"EQL_Eqn123", "X"}}},
               {.lists = {"COMP3PHASE", ""},
                .equations = {{"EQL_Eqn144", "XM1"}, {"EQL_Eqn145", "XM2"}},
                .alike = "the three-phase calculation's components are some of the stage's"}}),
        EveryDraw("forward flow, Vapor-Liquid-FreeWater", "PFLASH2WAB", "PFLASH2WON", threePhase,
                  {Link("LIQOUT", "EQL_Eqn125"), Link("LIQ1DRAW(L1)", "EQL_Eqn428", "COMP3PHASE"),
                   Link("LIQ2DRAW(L2)", "EQL_Eqn443", "COMP3PHASE"), FeedFlash("PFLASH2WAB(1,S1)", "FAB(S1)", "EQL_Eqn497"),
                   FeedFlash("PFLASH2WON(1,F1)", "FON(F1)", "EQL_Eqn577")},
                  freeWaterFlash),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The subcooled liquids and the decanter: their sub-models' ties, the reflux and the distillate
// drawn through "LIQDRAW", the liquid 1 and 2 draws.
TEST(ComponentLists, StageSubcoolingAndDecanterLoopsRunOverWhatTheirListsShare) {
    const kt::NameLists reflux = {{"LIQDRAW", {"reflux"}}};
    const kt::NameLists distillate = {{"LIQDRAW", {"distl"}}, {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}};
    const kt::NameLists refluxList = {{"LIQDRAW(reflux)", kLiquidDraw}};
    // Each draw and sub-model orders A, C and D, the subcooled liquids' components, its own way.
    const kt::NameLists distillateLists = {
        {"LIQDRAW(distl)", {"D", "G", "B", "A", "C"}}, {"LIQ1DRAW(L1)", kLiquid1Draw}, {"LIQ2DRAW(L2)", kLiquid2Draw}};
    const Names subModel = {"D", "J", "C", "G", "B", "A"};
    const kt::NameLists subcooled = {{"COMPSUB", kSubcooled}};
    // Each draw and sub-model orders A, B and D, the three-phase calculation's components, its own way.
    const kt::NameLists decanterLists = {
        {"LIQDRAW(distl)", {"B", "G", "D", "C", "A"}}, {"LIQ1DRAW(L1)", kLiquid1Draw}, {"LIQ2DRAW(L2)", kLiquid2Draw}};
    const kt::NameLists threePhase = {{"COMP3PHASE", kThreePhase}};
    const ListsRow rows[] = {
        Stage("subcooled reflux", {}, reflux, Joined(refluxList, {{"PLIQSUB(1)", kModel}}), {},
              {TiesOf("PLIQSUB(1)", {{"EQL_Eqn46", "Z"}}), Link("LIQDRAW(reflux)", "EQL_Eqn399")}),
        Stage("true components, subcooled reflux, feeds above and on", {}, reflux, Joined(refluxList, {{"PELIQSUB(1)", kModel}}), {},
              {TiesOf("PELIQSUB(1)", {{"EQL_Eqn51", "Z"}, {"EQL_Eqn54", "GEN"}}), Link("LIQDRAW(reflux)", "EQL_Eqn402")}),
        Stage("two liquids, subcooled reflux", {}, reflux, Joined(refluxList, {{"PLLESUB(1)", subModel}}), subcooled,
              {TiesOf("PLLESUB(1)", {{"EQL_Eqn61", "Z"}}),
               {.lists = {"PLLESUB(1)", "COMPSUB"}, .equations = {{"EQL_Eqn57", "PLLESUB(1).X1"}, {"EQL_Eqn58", "PLLESUB(1).X2"}}},
               Link("LIQDRAW(reflux)", "EQL_Eqn399")}),
        Stage("free water, subcooled reflux and distillate", {}, distillate, Joined(distillateLists, {{"PLWESUB(1)", subModel}}), subcooled,
              {TiesOf("PLWESUB(1)", {{"EQL_Eqn72", "Z"}}),
               {.lists = {"PLWESUB(1)", "COMPSUB"}, .equations = {{"EQL_Eqn68", "PLWESUB(1).X1"}, {"EQL_Eqn69", "PLWESUB(1).X2"}}},
               Link("LIQDRAW(distl)", "EQL_Eqn399"),
               Link("LIQ1DRAW(L1)", "EQL_Eqn420", "COMPSUB"),
               Link("LIQ2DRAW(L2)", "EQL_Eqn435", "COMPSUB")}),
        Stage("forward flow, subcooled distillate", {}, distillate, Joined(distillateLists, {{"PLIQSUB(1)", subModel}}), subcooled,
              {TiesOf("PLIQSUB(1)", {{"EQL_Eqn46", "Z"}}), Link("LIQDRAW(distl)", "EQL_Eqn390", "COMPSUB"),
               Link("LIQ1DRAW(L1)", "EQL_Eqn420", "COMPSUB"), Link("LIQ2DRAW(L2)", "EQL_Eqn435", "COMPSUB")}),
        Stage("two liquids, decanter", {}, distillate,
              Joined(decanterLists, {{"PLLEDEC(1)", kModel}, {"PFLASH3(1)", kThreePhaseFlash}}), threePhase,
              {TiesOf("PLLEDEC(1)", {{"EQL_Eqn79", "X1"}, {"EQL_Eqn80", "X2"}, {"EQL_Eqn81", "Z"}}),
               Link("LIQDRAW(distl)", "EQL_Eqn394", "COMP3PHASE"), Link("LIQ1DRAW(L1)", "EQL_Eqn424"), Link("LIQ2DRAW(L2)", "EQL_Eqn439")}),
        Stage("free water, decanter", {}, distillate,
              Joined(decanterLists, {{"PLWEDEC(1)", kModel}, {"PFLASH2W(1)", kThreePhaseFlash}}), threePhase,
              {TiesOf("PLWEDEC(1)", {{"EQL_Eqn88", "X1"}, {"EQL_Eqn89", "X2"}, {"EQL_Eqn90", "Z"}}),
               Link("LIQDRAW(distl)", "EQL_Eqn394", "COMP3PHASE"), Link("LIQ1DRAW(L1)", "EQL_Eqn424"), Link("LIQ2DRAW(L2)", "EQL_Eqn439")}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The Murphree efficiency's flash fed from the vapour inlet or from the hydraulics vapour (over the
// components of the hydraulics, fewer than the stage's), the hydraulics vapour's property sub-model,
// the pumparound returns that count wholly as vapour, and the vapour outlet without feeds above.
//
// The stage's own flash binds the stage's compositions over the flash's list, which therefore holds
// no more than the stage's, and the balances read the vapour inlet over the stage's whole list: the
// flash's list within the inlet's is the flash's. The hydraulics' entering vapour reads "Y_HYT" over
// the stage's whole list, so the hydraulics' components "COMPJOLVA" are the stage's.
const char* const kWithinInlet = "the flash holds no more than the stage, the vapour inlet all of it";
const char* const kWithinHydraulics = "the flash holds no more than the stage, COMPJOLVA all of it";
const char* const kHydraulicsWhole = "COMPJOLVA is the stage's list";

TEST(ComponentLists, StageMurphreeAndHydraulicsLoopsRunOverWhatTheirListsShare) {
    const kt::NameLists vapourIn = {{"VAPIN", kVapourIn}, {"VAPOUT", kVapourOut}};
    auto inlet = [&](const char* phases, const kt::Settings& values, const std::string& flash, const char* equation,
                     const kt::NameLists& more = {}) {
        return Stage(
            phases, values, {}, Joined(Joined(vapourIn, {{flash, kBoundFlash}}), more), {},
            {{.lists = {flash, "VAPIN"}, .equations = {{equation, flash + ".Z"}}, .alike = kWithinInlet}, Link("VAPOUT", "EQL_Eqn523")});
    };
    const kt::Settings trueComponents = {{"TRUECOMPS", "Yes"}};
    // The hydraulics vapour's flash of the Murphree efficiency, over three feeds on the stage, two of
    // them (and a name that is no feed) pumparound returns.
    const kt::NameLists threeFeeds = {{"FON", {"F1", "F2", "F3"}}};
    const kt::Settings returns = {{"ONS", "{F1,F2,F3}"}, {"PUMPAB", "{F3,Q,F1}"}};
    auto hydraulic = [&](const char* label, const kt::Settings& values, const std::string& flash, const char* equation,
                         const kt::NameLists& more = {}) {
        return Stage(label, kt::With(returns, values), threeFeeds, Joined({{flash, kBoundFlash}}, more), {},
                     {{.lists = {flash, "COMPJOLVA"}, .equations = {{equation, flash + ".Z"}}, .alike = kWithinHydraulics},
                      {.lists = {"PUMPAB", "FON"},
                       .equations = {{"EQL_Eqn273", "FON"}, {"EQL_Eqn274", "FON"}, {"EQL_Eqn275", "FON"}},
                       .terms = true}});
    };
    const kt::NameLists threePhaseFlash = {{"PFLASH3(1)", kThreePhaseFlash}};
    const ListsRow rows[] = {
        inlet("Murphree, vapour inlet, Vapor-Liquid", {}, "PFLASH2(1)", "EQL_Eqn36"),
        inlet("Murphree, vapour inlet, Vapor-Liquid", trueComponents, "PEFLASH2(1)", "EQL_Eqn37"),
        inlet("Murphree, vapour inlet, Vapor-Liquid-Liquid", {}, "PFLASH3(1)", "EQL_Eqn38"),
        inlet("Murphree, vapour inlet, Vapor-Liquid-FreeWater", {}, "PFLASH2W(1)", "EQL_Eqn39"),
        hydraulic("Murphree, hydraulics vapour, Vapor-Liquid", {}, "PFLASH2(1)", "EQL_Eqn40"),
        hydraulic("Murphree, hydraulics vapour, true components", {}, "PEFLASH2(1)", "EQL_Eqn41"),
        hydraulic("Murphree, hydraulics vapour, Vapor-Liquid-Liquid", {}, "PFLASH3(1)", "EQL_Eqn42"),
        hydraulic("Murphree, hydraulics vapour, Vapor-Liquid-FreeWater", {}, "PFLASH2W(1)", "EQL_Eqn43"),
        // The flooding of a simple tray takes the hydraulics vapour from its property sub-model.
        Stage("tray flooding, feed on", {}, {}, {{"PVAPHYT(1)", {"A", "H", "D", "G", "B"}}}, {},
              {{.lists = {"PVAPHYT(1)", "COMPJOLVA"}, .equations = {{"EQL_Eqn269", "PVAPHYT(1).Z"}}, .alike = kHydraulicsWhole}}),
        // The first stage: the vapour turning back through the inlet leaves with the stage's vapour.
        ListsRow{.build = Configured("STAGE", "two phases, feeds above and on", kStage),
                 .lists = {{"VAPIN", kVapourIn}},
                 .sets = {},
                 .loops = {Link("VAPIN", "EQL_Eqn530", "", "ZR")}},
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The reaction sub-models: the power-law reactions' data per reaction phase (the liquids' over the
// three-phase calculation's components within the stage's and the sub-model's), their rates, and
// the user reaction's composition and rates; on true components the stage's rates over its own list
// within the sub-model's.
TEST(ComponentLists, StageReactionLoopsRunOverWhatTheirListsShare) {
    const kt::Settings twoReactions = {{"POW(1).NR", "2"}, {"RPHASE(1)", "V"}, {"RPHASE(2)", "L"}};
    const kt::Settings twoLiquidReactions = {
        {"POW(1).NR", "2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"RPHASE(1)", "L1"}, {"RPHASE(2)", "L2"}};
    auto row = [](const char* label, const kt::Settings& values, const kt::NameLists& lists, const kt::NameLists& sets,
                  std::vector<SharedLoops> loops) { return Stage(label, values, {}, lists, sets, std::move(loops)); };
    // The sub-models lack C and hold J.
    const Names reactionModel = {"B", "A", "J", "D"};
    const kt::NameLists powerLaw = {{"POW(1)", reactionModel}};
    const kt::NameLists user = {{"USR(1)", reactionModel}};
    const ListsRow rows[] = {
        row("power law, two reactions", twoReactions, powerLaw, {},
            {TiesOf("POW(1)", {{"EQL_Eqn279", "MWS"}, {"EQL_Eqn283", "RATE"}}),
             {.lists = {"", "POW(1)"}, .equations = {{"EQL_Eqn291", "POW(1).Z(*,1)"}, {"EQL_Eqn297", "POW(1).Z(*,2)"}}}}),
        row("power law, two reactions", kt::With(twoReactions, {{"TRUECOMPS", "Yes"}}), powerLaw, {},
            {{.lists = {"", "POW(1)"}, .equations = {{"EQL_Eqn284", "POW(1).RATE"}}}}),
        // Here the sub-model lacks A, which the three-phase calculation's components hold.
        row("power law, two reactions", twoLiquidReactions, {{"POW(1)", {"D", "J", "B", "C"}}, {"PFLASH3(1)", {"A", "D"}}},
            {{"COMP3PHASE", kThreePhase}},
            {{.lists = {"", "COMP3PHASE", "POW(1)"}, .equations = {{"EQL_Eqn303", "POW(1).Z(*,1)"}, {"EQL_Eqn309", "POW(1).Z(*,2)"}}}}),
        row("user reaction, two liquids", {}, user, {}, {TiesOf("USR(1)", {{"EQL_Eqn282", "Z"}, {"EQL_Eqn322", "RATE"}})}),
        row("user reaction, two liquids", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}, user, {},
            {{.lists = {"", "USR(1)"}, .equations = {{"EQL_Eqn323", "USR(1).RATE"}}}}),
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

// Draw and feed name sets that name other draws and feeds than are connected: the statements of
// each draw and feed run over the names that are connected, in the names' order, the feeds'
// enthalpies over the connections that are named, in the connections' order; the balances take
// the overflow of the named draws that are connected.
TEST(ComponentLists, StageDrawsAndFeedsRunOverTheNamesThatAreConnected) {
    const kt::NameLists connections = {{"FON", {"F1", "F2", "F3"}},      {"LIQDRAW", {"D1", "D2", "D3"}},  {"VAPDRAW", {"V1", "V2", "V3"}},
                                       {"LIQ1DRAW", {"L1", "L2", "L3"}}, {"LIQ2DRAW", {"M1", "M2", "M3"}}, {"FAB", {"S1", "S2", "S3"}}};
    const kt::Settings names = {{"ONS", "{F3,X,F1}"},      {"ABOVES", "{S3,X,S1}"},    {"LIQDRAWS", "{D3,X,D1}"},
                                {"VAPDRAWS", "{V3,X,V1}"}, {"LIQ1DRAWS", "{L3,X,L1}"}, {"LIQ2DRAWS", "{M3,X,M1}"}};
    auto named = [](const char* names, const char* ports, std::vector<std::pair<std::string, std::string>> equations) {
        return SharedLoops{.lists = {names, ports}, .equations = std::move(equations)};
    };
    auto row = [&](const kt::Settings& values, std::vector<SharedLoops> loops) {
        return Stage("forward flow, Vapor-Liquid", kt::With(names, values), connections, {}, {}, std::move(loops));
    };
    const ListsRow rows[] = {
        row({}, {named("LIQDRAWS", "LIQDRAW", {{"EQL_Eqn408", "LIQDRAW"}}),
                 named("VAPDRAWS", "VAPDRAW", {{"EQL_Eqn413", "VAPDRAW"}}),
                 named("LIQ1DRAWS", "LIQ1DRAW", {{"EQL_Eqn419", "LIQ1DRAW"}}),
                 named("LIQ2DRAWS", "LIQ2DRAW", {{"EQL_Eqn434", "LIQ2DRAW"}}),
                 named("ABOVES", "FAB", {{"EQL_Eqn454", "FAB"}, {"EQL_Eqn455", "FAB"}}),
                 named("FAB", "ABOVES", {{"EQL_Eqn460", "FAB"}}),
                 named("ONS", "FON", {{"EQL_Eqn534", "FON"}, {"EQL_Eqn535", "FON"}}),
                 named("FON", "ONS", {{"EQL_Eqn540", "FON"}}),
                 {.lists = {"LIQDRAWS", "LIQDRAW"}, .equations = {{"EQL_Eqn4", "FL_OVER"}}, .terms = true},
                 {.lists = {"VAPDRAWS", "VAPDRAW"}, .equations = {{"EQL_Eqn4", "FV_OVER"}}, .terms = true},
                 {.lists = {"LIQ1DRAWS", "LIQ1DRAW"}, .equations = {{"EQL_Eqn4", "FL1_OVER"}}, .terms = true},
                 {.lists = {"LIQ2DRAWS", "LIQ2DRAW"}, .equations = {{"EQL_Eqn4", "FL2_OVER"}}, .terms = true}}),
        row({{"TRUECOMPS", "Yes"}}, {named("ABOVES", "FAB", {{"EQL_Eqn456", "FAB"}, {"EQL_Eqn461", "FAB"}}),
                                     named("ONS", "FON", {{"EQL_Eqn536", "FON"}, {"EQL_Eqn541", "FON"}})}),
    };
    for (const auto& r : rows) kt::CheckListsRow(r);
}

}  // namespace component_lists_stage_test
