// The petroleum-column stage's liquid holdup, hydraulics, hydraulics vapour, heat transfer, draws,
// relief and feeds: for the options that choose them, which statements the stage emits from group 80
// on, in order and with their groups; residuals at hand-computed points; and what the side draws'
// splits hand their routine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stagezuk.h"
#include "support/built_model.h"
#include "support/stripper_holder.h"

namespace stagezuk_hydraulics_test {

using Values = kt::Settings;
using kt::Names;
using kt::Read;
using kt::With;
using Connections = std::vector<std::pair<std::string, Names>>;

// Connections pair a port with the names of the streams attached to it, for example LIQDRAW with
// D1. Left out, the optional ports stay unconnected and the stage is built without draws, reliefs,
// side feeds or heat streams.
std::unique_ptr<kt::Built> Stage(const Values& values, const Connections& connections = {}) {
    return kt::Make("STAGEZUK", values, connections);
}

// "EQL_Eqn210@96": the name and group offset of every statement from group 80 on.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_STAGEZUK>(b, 80, std::numeric_limits<int>::max()); }

// Three kinds of choice shape the lists. The pass count picks the tray or packing statements: 7
// brings in groups 81 to 95, which the tray cases lack. The stage's position matters next: when
// STAGENUMBER equals NSTAGE, the list starts at Eqn255 and the pressure-drop statements Eqn261 to
// Eqn263 disappear. Connected ports then add their own groups, 109 to 118 for draws and reliefs
// and 119 to 128 for feeds. Eqn388 and Eqn389 close the list in each case.
TEST(StagezukHoldupAndHydraulics, TheOptionsChooseTheStatements) {
    struct Case {
        const char* label;
        Values values;
        // Set apart from the values because a connection changes which statements exist, not just
        // their numbers. Two reliefs, for instance, give Eqn331 twice, and Eqn333 four times, once
        // for each relief and component.
        Connections connections;
        // The order counts as well as the content. A bracketed number marks one output of a
        // routine call, so a call with several outputs fills several entries: the tray rating
        // takes Eqn267[1] to Eqn267[10], and a draw's split takes two.
        Names emitted;
    } cases[] = {
        {"defaults",
         {},
         {},
         {"EQL_Eqn204@96", "EQL_Eqn208@96", "EQL_Eqn210@96", "EQL_Eqn252@96", "EQL_Eqn253@96", "EQL_Eqn254[1]@96", "EQL_Eqn261@98",
          "EQL_Eqn262[1]@98", "EQL_Eqn263@98", "EQL_Eqn287[1]@107", "EQL_Eqn304@108", "EQL_Eqn388@129", "EQL_Eqn389@130"}},
        {"two-pass tray, flooding",
         {{"NHYPASS", "2"}, {"FLOOD_CALC", "Yes"}},
         {},
         {"EQL_Eqn204@96",    "EQL_Eqn208@96",    "EQL_Eqn215@96",     "EQL_Eqn215@96",    "EQL_Eqn216@96",    "EQL_Eqn217@96",
          "EQL_Eqn217@96",    "EQL_Eqn218@96",    "EQL_Eqn219@96",     "EQL_Eqn220@96",    "EQL_Eqn220@96",    "EQL_Eqn225@96",
          "EQL_Eqn226@96",    "EQL_Eqn227@96",    "EQL_Eqn228@96",     "EQL_Eqn229@96",    "EQL_Eqn230@96",    "EQL_Eqn249@96",
          "EQL_Eqn249@96",    "EQL_Eqn252@96",    "EQL_Eqn253@96",     "EQL_Eqn254[1]@96", "EQL_Eqn260[1]@97", "EQL_Eqn267[1]@98",
          "EQL_Eqn267[2]@98", "EQL_Eqn267[3]@98", "EQL_Eqn267[4]@98",  "EQL_Eqn267[5]@98", "EQL_Eqn267[6]@98", "EQL_Eqn267[7]@98",
          "EQL_Eqn267[8]@98", "EQL_Eqn267[9]@98", "EQL_Eqn267[10]@98", "EQL_Eqn268[1]@98", "EQL_Eqn269[1]@98", "EQL_Eqn270@98",
          "EQL_Eqn271@98",    "EQL_Eqn272@98",    "EQL_Eqn274@99",     "EQL_Eqn275@100",   "EQL_Eqn276@101",   "EQL_Eqn276@101",
          "EQL_Eqn277@102",   "EQL_Eqn278@103",   "EQL_Eqn279@104",    "EQL_Eqn280@105",   "EQL_Eqn281@105",   "EQL_Eqn281@105",
          "EQL_Eqn282@105",   "EQL_Eqn283@105",   "EQL_Eqn287[1]@107", "EQL_Eqn304@108",   "EQL_Eqn388@129",   "EQL_Eqn389@130"}},
        {"packing, flooding",
         {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}},
         {},
         {"EQL_Eqn189@81",  "EQL_Eqn190@82",    "EQL_Eqn191@83",  "EQL_Eqn192@84",    "EQL_Eqn193@85",     "EQL_Eqn194@86",
          "EQL_Eqn195@87",  "EQL_Eqn196@88",    "EQL_Eqn197@89",  "EQL_Eqn198@90",    "EQL_Eqn199@91",     "EQL_Eqn200@92",
          "EQL_Eqn201@93",  "EQL_Eqn202@94",    "EQL_Eqn203@95",  "EQL_Eqn204@96",    "EQL_Eqn209@96",     "EQL_Eqn214@96",
          "EQL_Eqn261@98",  "EQL_Eqn262[1]@98", "EQL_Eqn263@98",  "EQL_Eqn266[1]@98", "EQL_Eqn274@99",     "EQL_Eqn275@100",
          "EQL_Eqn276@101", "EQL_Eqn276@101",   "EQL_Eqn277@102", "EQL_Eqn278@103",   "EQL_Eqn279@104",    "EQL_Eqn280@105",
          "EQL_Eqn281@105", "EQL_Eqn281@105",   "EQL_Eqn282@105", "EQL_Eqn283@105",   "EQL_Eqn287[1]@107", "EQL_Eqn304@108",
          "EQL_Eqn388@129", "EQL_Eqn389@130"}},
        {"last stage, free water, rated tray",
         {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"NHYPASS", "5"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         {"EQL_Eqn255@96",  "EQL_Eqn257[1]@96", "EQL_Eqn258[1]@96", "EQL_Eqn259@96",  "EQL_Eqn260[1]@97", "EQL_Eqn274@99",
          "EQL_Eqn275@100", "EQL_Eqn276@101",   "EQL_Eqn276@101",   "EQL_Eqn277@102", "EQL_Eqn278@103",   "EQL_Eqn279@104",
          "EQL_Eqn280@105", "EQL_Eqn281@105",   "EQL_Eqn281@105",   "EQL_Eqn282@105", "EQL_Eqn283@105",   "EQL_Eqn287[1]@107",
          "EQL_Eqn304@108", "EQL_Eqn388@129",   "EQL_Eqn389@130"}},
        {"draws, free water drawn, liquid thermal efficiency",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"}},
         {{"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1", "R2"}}, {"OUT_WD", {"W1"}}},
         {"EQL_Eqn205@96",     "EQL_Eqn206@96",     "EQL_Eqn207@96",  "EQL_Eqn208@96",     "EQL_Eqn210@96",     "EQL_Eqn252@96",
          "EQL_Eqn253@96",     "EQL_Eqn254[1]@96",  "EQL_Eqn261@98",  "EQL_Eqn262[1]@98",  "EQL_Eqn263@98",     "EQL_Eqn284@106",
          "EQL_Eqn287[1]@107", "EQL_Eqn304@108",    "EQL_Eqn305@109", "EQL_Eqn307[1]@109", "EQL_Eqn307[2]@109", "EQL_Eqn309@109",
          "EQL_Eqn311@109",    "EQL_Eqn311@109",    "EQL_Eqn312@109", "EQL_Eqn313@109",    "EQL_Eqn317[1]@110", "EQL_Eqn317[2]@110",
          "EQL_Eqn318@110",    "EQL_Eqn318@110",    "EQL_Eqn319@110", "EQL_Eqn320@110",    "EQL_Eqn321@110",    "EQL_Eqn322@110",
          "EQL_Eqn323[1]@111", "EQL_Eqn323[2]@111", "EQL_Eqn325@111", "EQL_Eqn327@111",    "EQL_Eqn327@111",    "EQL_Eqn328@111",
          "EQL_Eqn329@111",    "EQL_Eqn330@111",    "EQL_Eqn331@112", "EQL_Eqn331@112",    "EQL_Eqn332@113",    "EQL_Eqn332@113",
          "EQL_Eqn333@114",    "EQL_Eqn333@114",    "EQL_Eqn333@114", "EQL_Eqn333@114",    "EQL_Eqn334@115",    "EQL_Eqn334@115",
          "EQL_Eqn335@116",    "EQL_Eqn335@116",    "EQL_Eqn336@117", "EQL_Eqn336@117",    "EQL_Eqn337@118",    "EQL_Eqn337@118",
          "EQL_Eqn388@129",    "EQL_Eqn389@130"}},
        {"LMTD, heat in and out, heat loss on the last stage",
         {{"HEATOPT", "lmtd"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}, {"STAGENUMBER", "3"}, {"NSTAGE", "3"}},
         {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         {"EQL_Eqn255@96", "EQL_Eqn256[1]@96", "EQL_Eqn293@107", "EQL_Eqn294@107", "EQL_Eqn295@107", "EQL_Eqn296@107", "EQL_Eqn297[1]@107",
          "EQL_Eqn298@107", "EQL_Eqn300@108", "EQL_Eqn303@108", "EQL_Eqn388@129", "EQL_Eqn389@130"}},
        {"feeds, free-water feed flash",
         {{"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ONS", "{F1}"}},
         {{"FAB", {"S1"}}, {"FON", {"F1"}}},
         {"EQL_Eqn204@96",     "EQL_Eqn208@96",    "EQL_Eqn210@96",  "EQL_Eqn252@96",     "EQL_Eqn253@96",  "EQL_Eqn254[1]@96",
          "EQL_Eqn261@98",     "EQL_Eqn262[1]@98", "EQL_Eqn263@98",  "EQL_Eqn287[1]@107", "EQL_Eqn304@108", "EQL_Eqn338@119",
          "EQL_Eqn339@120",    "EQL_Eqn340@121",   "EQL_Eqn341@122", "EQL_Eqn352@123",    "EQL_Eqn353@123", "EQL_Eqn354@123",
          "EQL_Eqn354@123",    "EQL_Eqn355@123",   "EQL_Eqn356@123", "EQL_Eqn355@123",    "EQL_Eqn356@123", "EQL_Eqn357@123",
          "EQL_Eqn358[1]@123", "EQL_Eqn359@123",   "EQL_Eqn360@123", "EQL_Eqn361@123",    "EQL_Eqn362@123", "EQL_Eqn363@124",
          "EQL_Eqn364@125",    "EQL_Eqn365@126",   "EQL_Eqn366@127", "EQL_Eqn377@128",    "EQL_Eqn378@128", "EQL_Eqn379@128",
          "EQL_Eqn379@128",    "EQL_Eqn380@128",   "EQL_Eqn381@128", "EQL_Eqn380@128",    "EQL_Eqn381@128", "EQL_Eqn382@128",
          "EQL_Eqn383@128",    "EQL_Eqn384@128",   "EQL_Eqn385@128", "EQL_Eqn386@128",    "EQL_Eqn387@128", "EQL_Eqn388@129",
          "EQL_Eqn389@130"}},
    };
    // A new stage is built for each row, since the options and connections decide the set of
    // statements and must be in place before it is listed.
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        EXPECT_EQ(Emitted(*b), c.emitted) << c.label;
        // A matching list is not enough: the stage's conformance report must be empty as well. The
        // label is repeated here because this check can fail while the list agrees.
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// Each statement's residual at a point, against the value worked out by hand from the point and the
// flowsheet constants the stage reads.
TEST(StagezukHoldupAndHydraulics, ResidualsAtHandComputedPoints) {
    // The level stands 0.03 above the weir, so the weir law gives a flow; a row that lowers the
    // level to 0.03, below the weir's 0.05, must get none. The backup of 0.9 over a height of 0.6
    // gives 1.5, which is held to 1 and leaves a residual of 0.95 - 1 = -0.05. Another row lowers
    // the backup to 0.45, where the plain ratio of 0.75 applies.
    const Values tray = {{"FLOOD_CALC", "Yes"}, {"LEVEL", "0.08"},    {"HT_WEIR", "0.05"}, {"L_WEIR", "1.2"},
                         {"QL_OUT", "0.01"},    {"HT_BACKUP", "0.9"}, {"HT", "0.6"},       {"HT_BACKUP_FRAC", "0.95"}};
    // Both passes are measured against the smaller backup, 0.3 / 0.6 = 0.5, and not against their
    // own. The residuals are thus 0.7 - 0.5 = 0.2 for the first pass and 0.4 - 0.5 = -0.1 for the
    // second. Had the second used its own backup, its ratio would be 0.45 / 0.6 = 0.75 and its
    // residual -0.35.
    const Values twoPasses = {{"NHYPASS", "2"},
                              {"HT", "0.6"},
                              {"HT_BACKUPM(1)", "0.3"},
                              {"HT_BACKUPM(2)", "0.45"},
                              {"HT_BACKUP_FRACM(1)", "0.7"},
                              {"HT_BACKUP_FRACM(2)", "0.4"}};
    // The temperatures give end differences of 90 and 20, so the log mean is 70 / ln 4.5, about
    // 46.54, and the residual against 50 is about 3.46. The ends must stay unequal in this point:
    // equal ones would make both the difference and the logarithm 0. The medium cools by 30, so
    // its duty is 1000 * 4 * 30 = 120000 before the division by UCF18.
    const Values lmtd = {{"HEATOPT", "LMTD"}, {"T", "100"},       {"TMED_IN", "150"}, {"T_STAGE", "60"}, {"TMED_OUT", "120"},
                         {"LMTD", "50"},      {"FL_MED", "1000"}, {"HEATCP", "4"},    {"Q", "1.5"}};
    // The stage number equals the stage count, so the heads add to the shell's area. With a
    // diameter of 2 and a height of 3 the shell is 6 PI; flat heads add 2 PI, hemispherical ones 4
    // PI and elliptical ones 0.69008649 * 4 PI. The row for an inner stage changes the number to 2
    // and expects the shell alone, though H_TYPE is still set.
    const Values heatLoss = {{"ENVHTTRANS", "Yes"}, {"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"H_TYPE", "Elliptical"},
                             {"AENV", "40"},        {"DIAM", "2"},        {"HT", "3"},     {"UENV", "0.5"},
                             {"T", "80"},           {"QENV", "7"}};
    // S1 enters from above and F1 on the stage, with different flows and fractions so that one
    // cannot pass for the other. S1's liquid is 0.4 * 10 = 4 against 3, a residual of -1, and its
    // flash pressure is 1.1 * 1.5 = 1.65 against 2, a residual of 0.35. F1's vapour is 0.3 * 4 =
    // 1.2 against 1, a residual of -0.2. These names need the ports of feedPorts to be connected.
    const Values feeds = {{"FAB(S1).F", "10"},    {"FL_AB(S1)", "3"}, {"LFAB(S1)", "0.4"}, {"P", "1.5"},        {"P_ABC(S1)", "2"},
                          {"P_RATAB(S1)", "1.1"}, {"FON(F1).F", "4"}, {"FV_ON(F1)", "1"},  {"VFON(F1)", "0.3"}, {"ONS", "{F1}"}};
    // F1's liquids of 0.3 and 0.1 make the second a quarter of the total, so a share of 0.9 leaves
    // 0.9 - 1 + 0.25 = 0.15. The 1e-10 in the divisor keeps the statement defined without liquid:
    // both flows at 0 give a quotient of 0, and a share of 1 then satisfies it. S1's mixture is
    // 0.8 * 0.6 + 0.2 * 0.1 = 0.5, which equals X_AB, so its expected residual is 0.
    const Values freeWaterFeeds = {{"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
                                   {"ONS", "{F1}"},
                                   {"BETAON(F1)", "0.9"},
                                   {"PFLASH2WON(1,F1).LF1", "0.3"},
                                   {"PFLASH2WON(1,F1).LF2", "0.1"},
                                   {"BETAAB(S1)", "0.8"},
                                   {"PFLASH2WAB(1,S1).X1(A)", "0.6"},
                                   {"PFLASH2WAB(1,S1).X2(A)", "0.1"},
                                   {"X_AB(A,S1)", "0.5"}};
    // Volume residuals are written as 1 minus volume times density, so they come out relative:
    // 0.02 * 40 = 0.8 leaves 0.2. The two densities differ on purpose of the point: beside a
    // free-water draw the liquid draw must use RHOL1, and 0.02 * 45 = 0.9 leaves 0.1 instead. The
    // draw pressure of 3 against the stage's 2.5 leaves 0.5.
    const Values drawn = {{"LIQDRAW(D1).V", "0.02"}, {"RHOL", "40"},         {"RHOL1", "45"},
                          {"RELIEF(R1).AUX", "1.5"}, {"LIQDRAW(D1).P", "3"}, {"P", "2.5"}};
    // One feed from above and one on the stage, so that the statements of both groups exist in the
    // same build and a row can pick from either.
    const Connections feedPorts = {{"FAB", {"S1"}}, {"FON", {"F1"}}};
    const Connections drawPorts = {{"LIQDRAW", {"D1"}}, {"RELIEF", {"R1"}}};
    // The water outlet changes the liquid draw as well as adding its own statements: the draw's
    // volume is then found in Eqn313, written for liquid 1, and no longer in Eqn316.
    const Connections drawPortsAndWater = {{"LIQDRAW", {"D1"}}, {"RELIEF", {"R1"}}, {"OUT_WD", {"W1"}}};
    // Kept as a small overlay for With, which lays it over a point that is otherwise the same. The
    // valid phases have to be set before the build, since they choose the statements.
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    // A stage that is neither first nor last. The weeping, pressure-drop and orifice statements
    // Eqn253, Eqn261 and Eqn263 are absent from the last stage's lists above, so rows that ask for
    // them set a position where they exist.
    const Values inner = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
    // One pass, four passes of backups 0.5, 0.45, 0.42, 0.36 over HT 0.6 (one of them set lower in turn).
    const Values onePass = {{"NHYPASS", "1"},
                            {"VLP(1)", "0.3"},
                            {"EFFO", "0.8"},
                            {"A_ACTFRACM(1)", "0.7"},
                            {"STAGEAREA", "2"},
                            {"LEVELPM(1)", "0.08"},
                            {"DCE_AREAM(1)", "0.15"},
                            {"HT_BACKUPM(1)", "0.4"},
                            {"QL_OUTM(1)", "0.01"},
                            {"L_WEIRM(1)", "1.2"},
                            {"HT_WEIRM(1)", "0.05"},
                            {"QL_OUT", "0.01"},
                            {"HT_DOWNCOMERM(1)", "0.02"},
                            {"HT", "0.6"},
                            {"HT_BACKUP_FRACM(1)", "0.7"}};
    // The ratios to the height are about 0.833, 0.75, 0.7 and 0.6, all above the 0.5 that a
    // lowered backup of 0.3 gives. Whichever pass is lowered is therefore the one smallest, and
    // the first pass's residual is 0.7 - 0.5 = 0.2. If the minimum left out that pass, the next
    // ratio would count: 0.6 for passes 1 to 3, a residual of 0.1, or 0.7 for pass 4, a residual
    // of 0.
    const Values fourPasses = {{"NHYPASS", "4"},
                               {"HT", "0.6"},
                               {"HT_BACKUPM(1)", "0.5"},
                               {"HT_BACKUPM(2)", "0.45"},
                               {"HT_BACKUPM(3)", "0.42"},
                               {"HT_BACKUPM(4)", "0.36"},
                               {"HT_BACKUP_FRACM(1)", "0.7"}};
    // The vapour entering from below, the vapour of the split feed F1 and the vapour feed F2.
    const Values enteringVapour = {{"NHYPASS", "2"},       {"ONS", "{F1}"},      {"ONSVAP", "{F2}"},      {"EPS", "0.01"},
                                   {"FV_HYT", "10"},       {"Y_HYT(A)", "0.4"},  {"HV_HYT", "3"},         {"IN_VAP.F", "5"},
                                   {"IN_VAP.Z(A)", "0.3"}, {"IN_VAP.H", "2.5"},  {"FV_ON(F1)", "2"},      {"Y_ON(A,F1)", "0.55"},
                                   {"HV_ON(F1)", "3.5"},   {"FON(F2).F", "1.5"}, {"FON(F2).Z(A)", "0.7"}, {"FON(F2).H", "4.2"}};
    // The heating medium and the heat streams.
    const Values heat = {
        {"T", "100"},       {"QR", "2"}, {"Q", "1.5"}, {"UA", "3"}, {"TMED", "150"}, {"IN_HS(H1).Q", "1"}, {"IN_HS(H2).Q", "1.25"},
        {"OUT_HS.Q", "0.3"}};
    // Two streams, so that the sum shows: they bring 1 + 1.25 = 2.25. With no heat outlet the
    // constant duty has to equal that sum, and 2 - 2.25 leaves -0.25. The outlet's own duty must
    // be 0, so its setting of 0.3 remains as the whole residual of Eqn286.
    const Connections heatIn = {{"IN_HS", {"H1", "H2"}}};
    // With an outlet connected, the difference between supply and use is passed on and no longer
    // has to vanish. For a constant duty the use is QR: 0.3 + (2 - 2.25) = 0.05. For a constant
    // temperature or a log-mean difference it is the transferred Q: 0.3 + (1.5 - 2.25) = -0.45.
    // Keeping QR and Q different tells the two balances apart.
    const Connections heatInAndOut = {{"IN_HS", {"H1", "H2"}}, {"OUT_HS", {"H3"}}};
    // The two liquid fractions add up to 0.5 while LFAB is 0.4, so the sum statement leaves 0.1.
    // It also shows the divisor of the liquid-1 share: 0.3 / 0.4 = 0.75 leaves 0.05, where the sum
    // as divisor would leave 0.2. The enthalpies are weighted by the share, 0.8 * -2 + 0.2 * -3 =
    // -2.2, which leaves 0.3 against -2.5.
    const Values freeWaterFeedsAbove = With(With(feeds, freeWaterFeeds), {{"PFLASH2WAB(1,S1).LF1", "0.3"},
                                                                          {"PFLASH2WAB(1,S1).LF2", "0.2"},
                                                                          {"PFLASH2WAB(1,S1).HL1", "-2"},
                                                                          {"PFLASH2WAB(1,S1).HL2", "-3"},
                                                                          {"HL_AB(S1)", "-2.5"}});
    // The same checks for the feed on the stage, where the share of 0.9 gives other results than
    // S1's 0.8. The mixture is 0.54 + 0.01 = 0.55 against 0.5, the enthalpy -1.8 - 0.3 = -2.1
    // against -2.5, and the fractions 0.3 + 0.1 = 0.4 against 0.5. The residuals are 0.05, 0.4 and
    // -0.1.
    const Values freeWaterFeedsOn = With(With(feeds, freeWaterFeeds), {{"PFLASH2WON(1,F1).X1(A)", "0.6"},
                                                                       {"PFLASH2WON(1,F1).X2(A)", "0.1"},
                                                                       {"X_ON(A,F1)", "0.5"},
                                                                       {"PFLASH2WON(1,F1).HL1", "-2"},
                                                                       {"PFLASH2WON(1,F1).HL2", "-3"},
                                                                       {"HL_ON(F1)", "-2.5"},
                                                                       {"LFON(F1)", "0.5"},
                                                                       {"H_ONC(F1)", "1.7"}});

    // One row asks for one residual of one statement. Points start from the shared sets above and
    // are altered through With, whose later values take the place of earlier ones, so a row shows
    // just what differs from its base.
    struct Case {
        const char* label;
        Values values;
        Connections connections;
        // The name includes the bracketed output number for a routine's statement, as in
        // EQL_Eqn297[1]. It must be one the row's options and connections cause the stage to emit,
        // which is why many rows set a pass count or a stage position that does not enter their
        // arithmetic.
        const char* equation;
        // Counts from 0 among statements of the same name. They may repeat by pass, as Eqn249
        // does, where 1 is the second pass, or by component, as Eqn281 does, where 0 is A.
        int nth;
        // The expected residual from the stage's flowsheet constants.
        double (*expected)(kt::Built&);
    } cases[] = {
        {"weir flow over a crest of 0.03",
         tray,
         {},
         "EQL_Eqn210",
         0,
         [](kt::Built& b) { return 0.01 - Read(b, "UEC7") * 1.2 * std::pow(0.03 * Read(b, "UCF2"), 1.5); }},
        {"no weir flow below the weir", With(tray, {{"LEVEL", "0.03"}}), {}, "EQL_Eqn210", 0, [](kt::Built&) { return 0.01; }},
        {"backup fraction at most 1", tray, {}, "EQL_Eqn213", 0, [](kt::Built&) { return 0.95 - 1.0; }},
        {"every pass the smallest backup fraction", twoPasses, {}, "EQL_Eqn249", 0, [](kt::Built&) { return 0.7 - 0.3 / 0.6; }},
        {"the same for the second pass", twoPasses, {}, "EQL_Eqn249", 1, [](kt::Built&) { return 0.4 - 0.3 / 0.6; }},
        {"vapour entering: from below, the vapour part of a split feed and a whole-vapour feed",
         {{"NHYPASS", "2"},
          {"ONS", "{F1}"},
          {"ONSVAP", "{F2}"},
          {"FV_HYT", "10"},
          {"IN_VAP.F", "5"},
          {"FV_ON(F1)", "2"},
          {"FON(F2).F", "1.5"}},
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn280",
         0,
         [](kt::Built&) { return 10 - (5 + 2 + 1.5); }},
        {"log-mean temperature difference",
         lmtd,
         {},
         "EQL_Eqn297[1]",
         0,
         // Countercurrent, the process side from T to T_STAGE: the ends are the medium inlet against
         // the process outlet, 150 - 60, and the medium outlet against the process inlet, 120 - 100.
         [](kt::Built&) { return 50 - (90.0 - 20.0) / std::log(90.0 / 20.0); }},
        {"medium duty", lmtd, {}, "EQL_Eqn295", 0, [](kt::Built& b) { return 1.5 - 1000 * 4.0 * (150.0 - 120.0) / Read(b, "UCF18"); }},
        {"shell and elliptical heads",
         heatLoss,
         {},
         "EQL_Eqn300",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + 0.69008649 * Read(b, "PI") * 2 * 2); }},
        {"heat loss to the surroundings",
         heatLoss,
         {},
         "EQL_Eqn303",
         0,
         [](kt::Built& b) { return 7 - 0.5 * 40 * (Read(b, "UCF6") * (80 - Read(b, "TAMB"))); }},
        {"liquid of a feed from above", feeds, feedPorts, "EQL_Eqn338", 0, [](kt::Built&) { return 3 - 0.4 * 10; }},
        {"flash pressure of a feed from above", feeds, feedPorts, "EQL_Eqn341", 0, [](kt::Built&) { return 2 - 1.1 * 1.5; }},
        {"vapour of a feed on the stage", feeds, feedPorts, "EQL_Eqn364", 0, [](kt::Built&) { return 1 - 0.3 * 4; }},
        {"liquid split of a free-water feed on the stage", freeWaterFeeds, feedPorts, "EQL_Eqn382", 0,
         [](kt::Built&) { return 0.9 + (-1.0 + 0.1 / (1e-10 + 0.4)); }},
        {"a free-water feed without liquid: all liquid 1",
         With(freeWaterFeeds, {{"BETAON(F1)", "1"}, {"PFLASH2WON(1,F1).LF1", "0"}, {"PFLASH2WON(1,F1).LF2", "0"}}), feedPorts, "EQL_Eqn382",
         0, [](kt::Built&) { return 0.0; }},
        {"mixed liquid of a free-water feed from above", freeWaterFeeds, feedPorts, "EQL_Eqn356", 0,
         [](kt::Built&) { return 0.8 * 0.6 + (1 - 0.8) * 0.1 - 0.5; }},
        {"liquid draw pressure", drawn, drawPorts, "EQL_Eqn305", 0, [](kt::Built&) { return 3 - 2.5; }},
        {"liquid draw volume", drawn, drawPorts, "EQL_Eqn316", 0, [](kt::Built&) { return 1.0 - 0.02 * 40; }},
        {"liquid-1 draw volume beside a free-water draw", With(drawn, freeWater), drawPortsAndWater, "EQL_Eqn313", 0,
         [](kt::Built&) { return 1.0 - 0.02 * 45; }},
        {"relief factor", drawn, drawPorts, "EQL_Eqn331", 0, [](kt::Built&) { return -1.0 + 1.5; }},
        {"relief fraction", With(drawn, {{"RELIEF(R1).FRAC", "0.8"}}), drawPorts, "EQL_Eqn332", 0, [](kt::Built&) { return -1.0 + 0.8; }},
        {"backup fraction below 1", With(tray, {{"HT_BACKUP", "0.45"}}), {}, "EQL_Eqn213", 0, [](kt::Built&) { return 0.95 - 0.45 / 0.6; }},
        // The second pass keeps the ratio of its level to the first's at time 0: 0.06 * 0.05 - 0.04 * 0.03.
        {"pass levels in their starting ratio",
         With(twoPasses, {{"LEVELPM(1)", "0.04"}, {"LEVELPM(2)", "0.06"}, {"LEVELPM0(1)", "0.05"}, {"LEVELPM0(2)", "0.03"}}),
         {},
         "EQL_Eqn219",
         0,
         [](kt::Built&) { return 0.0018; }},
        {"flooding factor the largest of four passes",
         {{"NHYPASS", "4"},
          {"FLOOD_FAC", "0.9"},
          {"FLOOD_FACM(1)", "0.5"},
          {"FLOOD_FACM(2)", "0.8"},
          {"FLOOD_FACM(3)", "0.6"},
          {"FLOOD_FACM(4)", "0.7"}},
         {},
         "EQL_Eqn247",
         0,
         [](kt::Built&) { return 0.9 - 0.8; }},
        // The stand-in phase factor (F / F_FAC)^2 = (6 / 4)^2.
        {"phase factor of the vapour from below",
         {{"NHYPASS", "1"}, {"IN_VAP.F", "6"}, {"F_FAC", "4"}, {"ZFACTOR", "2"}, {"P_DIFF", "0.5"}},
         {},
         "EQL_Eqn167[1]",
         0,
         [](kt::Built&) { return 2.0 - 2.25; }},
        // 0.002 sqrt(4) UCF1 - 3 sqrt(25)
        {"F-factor of the vapour entering",
         {{"NHYPASS", "1"}, {"FFACTOR", "0.002"}, {"RHOVHYT", "4"}, {"FV_HYT", "3"}, {"MWVHYT", "25"}},
         {},
         "EQL_Eqn270",
         0,
         [](kt::Built& b) { return 0.002 * 2.0 * Read(b, "UCF1") - 3.0 * 5.0; }},
        // 0.1 (3 + EPS) sqrt(16 * 25) - 2 sqrt(4 * 100)
        {"flow parameter",
         {{"NHYPASS", "1"},
          {"FLOWPARAM", "0.1"},
          {"FV_HYT", "3"},
          {"RHOL", "16"},
          {"MWVHYT", "25"},
          {"FL_HYT", "2"},
          {"RHOVHYT", "4"},
          {"MWL", "100"}},
         {},
         "EQL_Eqn271",
         0,
         [](kt::Built& b) { return 0.1 * (3.0 + Read(b, "EPS")) * 20.0 - 2.0 * 20.0; }},
        {"no liquid outlet below the bottom stage",
         {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"OUT_LIQ.F", "2.5"}},
         {},
         "EQL_Eqn255",
         0,
         [](kt::Built&) { return 2.5; }},
        // The stand-in vessel: a vertical flat-headed one of 2 m holds pi 2^2 / 4 * 0.5 below a 0.5 m level.
        {"bottom stage's liquid volume through the vessel routine",
         {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"LEVEL", "0.5"}, {"HT", "3"}, {"DIAM", "2"}, {"VL", "1.2"}, {"OUT_LIQ.F", "2.5"}},
         {},
         "EQL_Eqn256[1]",
         0,
         [](kt::Built&) { return 1.2 - std::acos(-1.0) / 2.0; }},
        // 0.5 - (2 * 0.03 + 10 * -0.02 - UCF13 * 1.5 * 3 + 1000 * 0.5 * 80 / UCF18)
        {"internal energy with the equipment's heat",
         {{"EQHEATCAP", "Yes"},
          {"E", "0.65"},
          {"MV", "2"},
          {"HV", "0.03"},
          {"ML", "10"},
          {"HL", "-0.02"},
          {"P", "1.5"},
          {"V", "3"},
          {"EQUIPMASS", "1000"},
          {"EQUIPCP", "0.5"},
          {"T", "80"}},
         {},
         "EQL_Eqn164",
         0,
         [](kt::Built& b) { return 0.65 - (0.06 - 0.2 - Read(b, "UCF13") * 4.5 + 40000.0 / Read(b, "UCF18")); }},
        {"liquid mass fraction",
         {{"EVALUATEMASSFRACTIONS", "Yes"}, {"XM(A)", "0.5"}, {"X(A)", "0.4"}, {"MWC(A)", "20"}, {"MWL", "25"}},
         {},
         "EQL_Eqn67",
         0,
         [](kt::Built&) { return 0.5 - 0.4 * 20.0 / 25.0; }},
        {"outlet vapour's volume with a feed above",
         {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}, {"ABOVES", "{S1}"}, {"OUT_VAP.V", "20"}, {"RHO_OUT_VAP", "0.04"}},
         {{"FAB", {"S1"}}},
         "EQL_Eqn114",
         0,
         [](kt::Built&) { return 1.0 - 20.0 * 0.04; }},
        // (10 + EPS) 0.03 - (8 + EPS) 0.025
        {"enthalpy of the vapour entering",
         {{"EFFTYPE", "Murphree"}, {"FV_HYT", "10"}, {"HV_HYT", "0.03"}, {"IN_VAP.F", "8"}, {"IN_VAP.H", "0.025"}},
         {},
         "EQL_Eqn282",
         0,
         [](kt::Built& b) { return (10.0 + Read(b, "EPS")) * 0.03 - (8.0 + Read(b, "EPS")) * 0.025; }},
        // The heat streams H1 and H2 bring 1 and 1.25, H3 takes 0.3.
        {"constant duty from the heat streams", heat, heatIn, "EQL_Eqn285", 0, [](kt::Built&) { return 2 - (1 + 1.25); }},
        {"no heat leaves", heat, heatIn, "EQL_Eqn286", 0, [](kt::Built&) { return 0.3; }},
        {"constant duty, heat passing on", heat, heatInAndOut, "EQL_Eqn288", 0, [](kt::Built&) { return 0.3 + (2 - 2.25); }},
        // Half the band DELTA_T = 5 from a limit (T_MAX = 9726.85, T_MIN = -253.15) the duty is halved; a
        // liquid efficiency's T_EQ stands beside T.
        {"heating duty near the upper limit", With(heat, {{"THERMALEFFTYPE", "Liquid"}, {"T", kt::Num(9726.85 - 2.5)}, {"T_EQ", "100"}}),
         heatInAndOut, "EQL_Eqn287[1]", 0, [](kt::Built&) { return 1.5 - 2 * 0.5; }},
        {"cooling duty near the lower limit",
         With(heat, {{"THERMALEFFTYPE", "Liquid"}, {"QR", "-2"}, {"T", kt::Num(-253.15 + 2.5)}, {"T_EQ", "100"}}), heatInAndOut,
         "EQL_Eqn287[1]", 0, [](kt::Built&) { return 1.5 + 2 * 0.5; }},
        {"constant temperature, transfer", With(heat, {{"HEATOPT", "Constant temperature"}}), heatIn, "EQL_Eqn291", 0,
         [](kt::Built& b) { return 1.5 - 3 * Read(b, "UCF6") * (150 - 100); }},
        {"constant temperature, heat passing on", With(heat, {{"HEATOPT", "Constant temperature"}}), heatInAndOut, "EQL_Eqn292", 0,
         [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        {"LMTD, transfer",
         With(lmtd, {{"UA", "3"}, {"QR", "2"}}),
         {},
         "EQL_Eqn294",
         0,
         [](kt::Built& b) { return 1.5 - 3 * Read(b, "UCF6") * 50; }},
        {"LMTD, no medium flow",
         With(lmtd, {{"FL_MED", "0"}, {"EPS", "0.01"}}),
         {},
         "EQL_Eqn295",
         0,
         [](kt::Built& b) { return 1.5 - 0.01 * 4.0 * (150.0 - 120.0) / Read(b, "UCF18"); }},
        {"LMTD, heat passing on", With(heat, {{"HEATOPT", "LMTD"}}), heatInAndOut, "EQL_Eqn298", 0,
         [](kt::Built&) { return 0.3 + (1.5 - 2.25); }},
        {"shell and flat heads",
         With(heatLoss, {{"H_TYPE", "Flat"}}),
         {},
         "EQL_Eqn299",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + 0.5 * (Read(b, "PI") * 2 * 2)); }},
        {"shell and hemispherical heads",
         With(heatLoss, {{"H_TYPE", "Hemispherical"}}),
         {},
         "EQL_Eqn301",
         0,
         [](kt::Built& b) { return 40 - (Read(b, "PI") * 2 * 3 + Read(b, "PI") * 2 * 2); }},
        {"shell of an inner stage",
         With(heatLoss, {{"STAGENUMBER", "2"}}),
         {},
         "EQL_Eqn302",
         0,
         [](kt::Built& b) { return 40 - Read(b, "PI") * 2 * 3; }},
        // rho g (elevation + level): 0.5 - 800 UEC1 ((1.5 + 0.5) UCF8)
        {"liquid head of the bottom stage",
         {{"STAGENUMBER", "3"},
          {"NSTAGE", "3"},
          {"LIQUIDHEAD", "Yes"},
          {"PHEAD", "0.5"},
          {"HL", "2"},
          {"RHOML", "800"},
          {"VESHEAD", "1.5"},
          {"LEVEL", "0.5"}},
         {},
         "EQL_Eqn169",
         0,
         [](kt::Built& b) { return 0.5 - 800 * Read(b, "UEC1") * (2.0 * Read(b, "UCF8")); }},
        // An inner stage's trays: weeping 1 - 50*800 (0.05 (1 - 0.6)); the vapour's drop 0.2 + (1*800 UEC1 0.05 UCF8 - 0.5);
        // the orifice 1000*0.25 - 2 (2 + 0.01) (0.5 * 1000 / 0.5).
        {"weeping",
         With(inner, {{"FL_WEEP", "1"}, {"COF_WEEP_RATE", "50"}, {"RHOML", "800"}, {"LEVEL", "0.05"}, {"RATIO_FV_IN", "0.6"}}),
         {},
         "EQL_Eqn253",
         0,
         [](kt::Built&) { return 1 - 50 * 800 * (0.05 * 0.4); }},
        {"the vapour's pressure drop",
         With(inner, {{"P_DIFFV", "0.2"}, {"C1", "1"}, {"RHOML", "800"}, {"LEVEL", "0.05"}, {"P_DIFF", "0.5"}}),
         {},
         "EQL_Eqn261",
         0,
         [](kt::Built& b) { return 0.2 + (800 * (Read(b, "UEC1") * 0.05 * Read(b, "UCF8")) - 0.5); }},
        {"forward orifice flow",
         With(inner, {{"P_DIFFVP", "0.25"}, {"P_DIFF", "0.5"}, {"IN_VAP.F", "2"}, {"EPS", "0.01"}, {"C0", "0.5"}, {"RHOVIN", "0.5"}}),
         {},
         "EQL_Eqn263",
         0,
         [](kt::Built&) { return 250 - 2 * 2.01 * 1000; }},
        {"phase factor at one",
         {{"NHYPASS", "1"}, {"ZFACTOR", "2"}, {"P_DIFF", "0.5"}},
         {},
         "EQL_Eqn168",
         0,
         [](kt::Built&) { return -1.0 + 2; }},
        // What weeps through the deck does not cross the tray: 2 - max(5 - 1.5, 1e-7), and 2 - 1e-7 when all weeps.
        {"liquid crossing the tray",
         {{"NHYPASS", "1"}, {"FL_HYT", "2"}, {"FL_OUT", "5"}, {"FL_WEEP", "1.5"}, {"MWL", "30"}},
         {},
         "EQL_Eqn272",
         0,
         [](kt::Built&) { return 2 - 3.5; }},
        {"no liquid crossing the tray",
         {{"NHYPASS", "1"}, {"FL_HYT", "2"}, {"FL_OUT", "1"}, {"FL_WEEP", "1.5"}, {"MWL", "30"}},
         {},
         "EQL_Eqn272",
         0,
         [](kt::Built&) { return 2 - 1e-07; }},
        {"the bottom stage's level of two liquids",
         With(freeWater,
              {{"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"LEVEL", "1.5"}, {"LEVELL1", "1.1"}, {"LEVELL2", "0.3"}, {"OUT_LIQ.F", "2"}}),
         {},
         "EQL_Eqn259",
         0,
         [](kt::Built&) { return 1.5 - (1.1 + 0.3); }},
        {"liquid outlet pressure",
         {{"OUT_LIQ.P", "3"}, {"P", "2.5"}, {"PHEAD", "0.25"}},
         {},
         "EQL_Eqn171",
         0,
         [](kt::Built&) { return 3 - (2.5 + 0.25); }},
        // Mass fractions of liquid 1, liquid 2 and the vapour.
        {"liquid-1 mass fraction",
         With(freeWater, {{"EVALUATEMASSFRACTIONS", "Yes"}, {"XM1(A)", "0.6"}, {"X1(A)", "0.3"}, {"MWC(A)", "20"}, {"MWL1", "24"}}),
         {},
         "EQL_Eqn68",
         0,
         [](kt::Built&) { return 0.6 - 0.3 * 20.0 / 24.0; }},
        {"liquid-2 mass fraction",
         With(freeWater, {{"EVALUATEMASSFRACTIONS", "Yes"}, {"XM2(A)", "0.7"}, {"X2(A)", "0.45"}, {"MWC(A)", "20"}, {"MWL2", "18"}}),
         {},
         "EQL_Eqn69",
         0,
         [](kt::Built&) { return 0.7 - 0.45 * 20.0 / 18.0; }},
        {"vapour mass fraction",
         {{"EVALUATEMASSFRACTIONS", "Yes"}, {"YM(A)", "0.6"}, {"Y(A)", "0.3"}, {"MWC(A)", "20"}, {"MWV", "24"}, {"MWL", "30"}},
         {},
         "EQL_Eqn70",
         0,
         [](kt::Built&) { return 0.6 - 0.3 * 20.0 / 24.0; }},
        // The draws' and the relief's molar volumes.
        {"free-water draw volume", With(With(drawn, freeWater), {{"OUT_WD.V", "0.018"}, {"RHOL2", "55"}, {"HL2", "3"}}), drawPortsAndWater,
         "EQL_Eqn322", 0, [](kt::Built&) { return 1.0 - 0.018 * 55; }},
        {"vapour draw volume",
         {{"VAPDRAW(V1).V", "20"}, {"RHOV", "0.03"}, {"HV", "5"}},
         {{"VAPDRAW", {"V1"}}},
         "EQL_Eqn330",
         0,
         [](kt::Built&) { return 1.0 - 20 * 0.03; }},
        {"relief volume", With(drawn, {{"RELIEF(R1).V", "10"}, {"RHOV", "0.03"}, {"HV", "5"}}), drawPorts, "EQL_Eqn337", 0,
         [](kt::Built&) { return 1.0 - 10 * 0.03; }},
        // The feeds' splits and flashes.
        {"vapour of a feed from above", With(feeds, {{"FV_AB(S1)", "2"}, {"VFAB(S1)", "0.3"}}), feedPorts, "EQL_Eqn339", 0,
         [](kt::Built&) { return 2 - 0.3 * 10; }},
        {"liquid of a feed on the stage", With(feeds, {{"FL_ON(F1)", "1.5"}, {"LFON(F1)", "0.5"}}), feedPorts, "EQL_Eqn363", 0,
         [](kt::Built&) { return 1.5 - 0.5 * 4; }},
        {"flash pressure of a feed on the stage", With(feeds, {{"P_ONC(F1)", "2"}, {"P_RATON(F1)", "1.1"}, {"H_ONC(F1)", "3"}}), feedPorts,
         "EQL_Eqn366", 0, [](kt::Built&) { return 2 - 1.1 * 1.5; }},
        {"liquid fractions of a free-water feed from above", With(freeWaterFeedsAbove, {{"X_AB(B,S1)", "0.5"}}), feedPorts, "EQL_Eqn357", 0,
         [](kt::Built&) { return 0.3 + 0.2 - 0.4; }},
        {"liquid-1 share of a free-water feed from above by division", freeWaterFeedsAbove, feedPorts, "EQL_Eqn358[1]", 0,
         [](kt::Built&) { return 0.8 - 0.3 / 0.4; }},
        {"liquid enthalpy of a free-water feed from above", freeWaterFeedsAbove, feedPorts, "EQL_Eqn359", 0,
         [](kt::Built&) { return 0.8 * -2 + (1 - 0.8) * -3 - -2.5; }},
        {"mixed liquid of a free-water feed on the stage", freeWaterFeedsOn, feedPorts, "EQL_Eqn381", 0,
         [](kt::Built&) { return 0.9 * 0.6 + (1 - 0.9) * 0.1 - 0.5; }},
        {"liquid enthalpy of a free-water feed on the stage", freeWaterFeedsOn, feedPorts, "EQL_Eqn384", 0,
         [](kt::Built&) { return 0.9 * -2 + (1 - 0.9) * -3 - -2.5; }},
        {"liquid fractions of a free-water feed on the stage", freeWaterFeedsOn, feedPorts, "EQL_Eqn387", 0,
         [](kt::Built&) { return 0.3 + 0.1 - 0.5; }},
        {"liquid-1 volume at the outlet beside a free-water draw",
         With(freeWater, {{"OUT_LIQ.V", "0.02"}, {"RHOL1", "45"}, {"HL1", "2"}}),
         {{"OUT_WD", {"W1"}}},
         "EQL_Eqn149",
         0,
         [](kt::Built&) { return 1.0 - 0.02 * 45; }},
        // The rating procedure's trays: the outflow from the liquid's volume flow alone.
        {"rated outflow",
         {{"NHYPASS", "5"}, {"FL_OUT", "3"}, {"QL_OUT", "0.05"}, {"RHOL", "40"}, {"STAGEAREA", "2"}},
         {},
         "EQL_Eqn209",
         0,
         [](kt::Built&) { return 3 - 0.05 * 40; }},
        // A flow of 1000 per unit of downcomer area, so that the small constant UEC6 shows: 0.02 - UEC6 1000^2.
        {"downcomer loss",
         With(tray, {{"HT_DOWNCOMER", "0.02"}, {"QL_OUT", "10"}, {"DCE_AREA", "0.01"}}),
         {},
         "EQL_Eqn211",
         0,
         [](kt::Built& b) { return 0.02 - Read(b, "UEC6") * 1e6; }},
        // 0.9 - (0.5 / (800 UEC1 UCF8) + 0.08 + 0.02); a pressure drop below 0 counts as none.
        {"downcomer backup",
         With(tray, {{"P_DIFF", "0.5"}, {"RHOML", "800"}, {"HT_DOWNCOMER", "0.02"}, {"DCE_AREA", "0.1"}}),
         {},
         "EQL_Eqn212",
         0,
         [](kt::Built& b) { return 0.9 - (0.5 / (800 * Read(b, "UEC1") * Read(b, "UCF8")) + 0.08 + 0.02); }},
        {"downcomer backup without pressure drop",
         With(tray, {{"P_DIFF", "-0.5"}, {"RHOML", "800"}, {"HT_DOWNCOMER", "0.02"}}),
         {},
         "EQL_Eqn212",
         0,
         [](kt::Built&) { return 0.9 - (0.08 + 0.02); }},
        // 40*0.5*2 - 3*5*1.5
        {"packing holdup",
         {{"NHYPASS", "7"}, {"RHOL", "40"}, {"VL", "0.5"}, {"STAGEAREA", "2"}, {"K_PACK", "3"}, {"FL_OUT", "5"}, {"V", "1.5"}},
         {},
         "EQL_Eqn214",
         0,
         [](kt::Built&) { return 17.5; }},
        // 0.3*0.8 - (0.7*2*0.08 + 0.15*0.4)
        {"pass volume", onePass, {}, "EQL_Eqn215", 0, [](kt::Built&) { return 0.24 - (0.112 + 0.06); }},
        {"pass weir flow",
         onePass,
         {},
         "EQL_Eqn217",
         0,
         [](kt::Built& b) { return 0.01 - Read(b, "UEC7") * 1.2 * std::pow(0.03 * Read(b, "UCF2"), 1.5); }},
        {"no pass weir flow below the weir", With(onePass, {{"LEVELPM(1)", "0.03"}}), {}, "EQL_Eqn217", 0, [](kt::Built&) { return 0.01; }},
        // 0.02 - UEC6 (0.7*10 / 0.007)^2
        {"pass downcomer loss",
         With(onePass, {{"QL_OUT", "10"}, {"DCE_AREAM(1)", "0.007"}}),
         {},
         "EQL_Eqn220",
         0,
         [](kt::Built& b) { return 0.02 - Read(b, "UEC6") * 1e6; }},
        {"backup fraction at most 1 for one pass",
         With(onePass, {{"HT_BACKUPM(1)", "0.9"}}),
         {},
         "EQL_Eqn249",
         0,
         [](kt::Built&) { return 0.7 - 1.0; }},
        // Four passes, the smallest backup (0.3 of HT 0.6) at each pass in turn.
        {"smallest backup at pass 1", With(fourPasses, {{"HT_BACKUPM(1)", "0.3"}}), {}, "EQL_Eqn249", 0, [](kt::Built&) { return 0.2; }},
        {"smallest backup at pass 2", With(fourPasses, {{"HT_BACKUPM(2)", "0.3"}}), {}, "EQL_Eqn249", 0, [](kt::Built&) { return 0.2; }},
        {"smallest backup at pass 3", With(fourPasses, {{"HT_BACKUPM(3)", "0.3"}}), {}, "EQL_Eqn249", 0, [](kt::Built&) { return 0.2; }},
        {"smallest backup at pass 4", With(fourPasses, {{"HT_BACKUPM(4)", "0.3"}}), {}, "EQL_Eqn249", 0, [](kt::Built&) { return 0.2; }},
        // (10 + 0.01) 0.4 - ((5 + 0.01) 0.3 + 2*0.55 + 1.5*0.7)
        {"composition of the vapour entering",
         enteringVapour,
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn281",
         0,
         [](kt::Built&) { return 4.004 - 3.653; }},
        // (10 + 0.01) 3 - ((5 + 0.01) 2.5 + 2*3.5 + 1.5*4.2)
        {"enthalpy of the vapour entering with feeds",
         enteringVapour,
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn282",
         0,
         [](kt::Built&) { return 30.03 - 25.825; }},
    };
    // The expected value is worked out after the build, because the functions read constants such
    // as UCF18 from the very stage under test. They capture nothing, which lets the lambdas in the
    // table convert to plain function pointers.
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        // The tolerance is absolute and has to serve residuals of very different size, from 0 up
        // to the orifice row's 250 - 2 * 2.01 * 1000 = -3770. Rows with powers, logarithms and
        // divisions also round more than a plain difference does.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.expected(*b), 1e-9) << c.label;
    }
}

// Each side draw's split: the call site and mode, and the properties handed to the routine, inputs
// then outputs, by path below the stage (the flowsheet's limits by their own names). The constants
// (1.0 and the form's integer) are not properties.
TEST(StagezukHoldupAndHydraulics, TheDrawSplitsHandTheirArgumentsInOrder) {
    // Expected and observed calls share this shape and are compared field by field. Draws of one
    // kind have the same site number, as D1 and D2 do, and so can be told apart by their elements
    // alone.
    struct CallRow {
        std::string name;  // the call's first equation
        int site;
        Names elements;
    };
    // Six inputs and two outputs. The draw's name appears in the two outputs and nowhere else, so
    // two liquid draws are handed the same holdup, limits and bands and differ in where the
    // fraction and the overflow are written.
    auto volume = [](const std::string& d) {
        return Names{"VL", "F_MAX", "V_HEEL", "V", "DEL_VL", "DEL_VU", "LIQDRAW(" + d + ").FRAC", "FL_OVER(" + d + ")"};
    };
    // With water drawn apart, the split works on liquid 1 and is handed the other liquid second.
    // There is no heel volume in this form, and the lower band is DEL_VL1 in place of DEL_VL, yet
    // the count stays at eight.
    auto liquid1 = [](const std::string& d) {
        return Names{"VL1", "VL2", "F_MAX", "V", "DEL_VL1", "DEL_VU", "LIQDRAW(" + d + ").FRAC", "FL_OVER(" + d + ")"};
    };
    // The vapour split is driven by pressure: P comes first in place of a volume, and P_MIN and
    // P_MAX take the part of the limits. Swapping those two would leave the count and the types
    // the same, so the order of names is what catches it.
    auto pressure = [](const std::string& d) {
        return Names{"P", "F_MAX", "P_MIN", "P_MAX", "DEL_PL", "DEL_PU", "VAPDRAW(" + d + ").FRAC", "FV_OVER(" + d + ")"};
    };
    // Mirrors the liquid-1 form with the two liquids exchanged: VL2 leads and VL1 follows. It is a
    // plain list and not a function of a name, since the outlet's members carry no index.
    const Names water = {"VL2", "VL1", "F_MAX", "V", "DEL_VL2", "DEL_VU", "OUT_WD.FRAC", "WD_OVER"};
    struct Case {
        const char* label;
        Values values;
        Connections connections;
        // The order is liquid draws, then free water, then vapour draws, following groups 109, 110
        // and 111, and within a kind the order in which the draws were connected.
        std::vector<CallRow> calls;  // in emission order
    } cases[] = {
        {"two liquid draws and two vapour draws",
         {},
         {{"LIQDRAW", {"D1", "D2"}}, {"VAPDRAW", {"V1", "V2"}}},
         {{"EQL_Eqn306[1]", 154997344, volume("D1")},
          {"EQL_Eqn306[1]", 154997344, volume("D2")},
          {"EQL_Eqn323[1]", 154998944, pressure("V1")},
          {"EQL_Eqn323[1]", 154998944, pressure("V2")}}},
        {"free water drawn apart",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {{"LIQDRAW", {"D1", "D2"}}, {"OUT_WD", {"W1"}}},
         {{"EQL_Eqn307[1]", 154997472, liquid1("D1")}, {"EQL_Eqn307[1]", 154997472, liquid1("D2")}, {"EQL_Eqn317[1]", 154998496, water}}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        // The set is given a name so that it lasts as long as the loop and the pointers taken from
        // its entries. A temporary inside the loop's range would not be kept alive by a reference
        // that one of its members returns.
        eqx::EquationSet set = b->Equations();
        std::vector<CallRow> seen;
        for (const auto& e : set.Equations()) {
            // A split appears once for each of its two outputs, so the first output stands for the
            // whole call and the call is counted once. The length is tested before the
            // subtraction, because size() is unsigned and would wrap for a name shorter than three
            // characters.
            const bool first = e.name.size() > 3 && e.name.compare(e.name.size() - 3, 3, "[1]") == 0;
            // The group is taken relative to the stage's base, and 109 is where the draws begin.
            // This drops the earlier routine calls, such as Eqn254[1] at 96, Eqn262[1] at 98 and
            // Eqn287[1] at 107. There is no upper bound; these cases connect no feeds, whose flash
            // can add a call of its own at 123.
            if (!e.IsProcedure() || !first || e.group - b->As<EQL_STAGEZUK>().m_groupBase < 109) continue;
            const auto* equation = dynamic_cast<const EQL_ProcedureEquationType*>(e.object);
            // The cast gives null for an object of another type, so this check has to stop the
            // test before the pointer is used in the lines that follow.
            ASSERT_NE(equation, nullptr) << c.label << " " << e.name;
            EXPECT_EQ(equation->CallFlag(), 0) << c.label << " " << e.name;
            // The mode belongs to the binding while the flag and the site belong to the equation,
            // so both objects are consulted. Flag 0 and mode 5 are expected of the liquid, water
            // and vapour splits alike, which is why the table has no column for them.
            EXPECT_EQ(e.binding->Mode(), 5) << c.label << " " << e.name;
            // The stage's prefix is passed along so that the elements come back as paths below the
            // stage, and the table can say VL without knowing where the stage was built.
            seen.push_back({e.name, equation->CallSiteId(), kt::BindingElements(*e.binding, b->prefix)});
        }
        // This has to be fatal: the loop below indexes the expected calls by the observed count
        // and would run past their end if more calls were seen than expected.
        ASSERT_EQ(seen.size(), c.calls.size()) << c.label;
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].name, c.calls[k].name) << c.label << " #" << k;
            EXPECT_EQ(seen[k].site, c.calls[k].site) << c.label << " " << seen[k].name;
            EXPECT_EQ(seen[k].elements, c.calls[k].elements) << c.label << " " << seen[k].name;
        }
    }
}

// With the column's reverse vapour flow, the signed orifice law replaces the forward one; at zero
// vapour flow it holds with a zero drop.
TEST(StagezukHoldupAndHydraulics, ReverseVapourFlowInAColumn) {
    // The stage is reached as STAGE inside a holder and not built alone as in the other tests,
    // because the choice of reverse flow comes from the column around it. Two components are
    // given, as the other cases have.
    kt::Built b(new kt::StripperHolder(true), "STAGE", Names{"A", "B"});
    // One point serves two statements. The flow and DP_RHO are both 0, which the signed flow law
    // must accept as a solution. P_DIFFV is positive and P_DIFF negative at the same time, so both
    // the forward and the reverse term of DP_RHO are active and an error in either one shows.
    b.Run({{"DP_RHO", "0"},
           {"IN_VAP.F", "0"},
           {"P_DIFFV", "0.2"},
           {"RHOVIN", "0.05"},
           {"C0", "0.8"},
           {"P_DIFF", "-0.1"},
           {"C1", "0"},
           {"RHOV", "0.04"},
           {"REV_COF", "2"}});
    // Compared with the default list, Eqn261 and Eqn262[1] stay, while Eqn263 gives way to the
    // pair Eqn264 and Eqn265.
    const Names pressureDrop = {"EQL_Eqn261@98", "EQL_Eqn262[1]@98", "EQL_Eqn264@98", "EQL_Eqn265@98"};
    Names emitted;
    // Narrows the list to the pressure-drop group. The @ belongs to the pattern, so a group that
    // merely ends in the same digits, such as 198, would not match.
    for (const auto& n : Emitted(b))
        if (n.size() > 3 && n.substr(n.size() - 3) == "@98") emitted.push_back(n);
    EXPECT_EQ(emitted, pressureDrop);
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn265"), 0.0, 1e-12);
    // DP_RHO = max(0, 0.2) 0.05 / 0.8 + min(0, -0.1) 0.04 / (0.8 * 2)
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn264"), 0.0 - (0.2 * 0.05 / 0.8 - 0.1 * 0.04 / 1.6), 1e-12);
    EXPECT_TRUE(b.Conformance().empty());
}

// The rating of an inner stage's trays: what the external rating and the viscosity routines are
// handed, inputs then outputs, by path below the stage.
TEST(StagezukHoldupAndHydraulics, TheRatingHandsItsArgumentsInOrder) {
    // Stage 2 of 5 gives an inner stage, where the rating calls exist. Three passes are chosen,
    // yet the rating is still handed four flooding and four backup outputs, A to D, so the
    // argument list does not shrink with the pass count.
    auto b = Stage({{"STAGENUMBER", "2"}, {"NSTAGE", "5"}, {"NHYPASS", "3"}}, {});
    // Keyed by the first output's name, which stands for the whole call. The rating has sixteen
    // inputs up to SURFL and ten outputs after it, matching the ten entries of Eqn267 in the
    // two-pass list. The two viscosity calls differ in their conditions: the liquid's uses the
    // stage's T, P and X, the vapour's those of the vapour entering, with the TV_HYT set.
    const std::map<std::string, Names> expected = {
        {"EQL_Eqn267[1]",
         {"BLOCKID",    "ICOL",       "STAGENUMBER", "SECT",       "TPTYPE",     "DIAM",       "P",          "FL_HYT",    "FV_HYT",
          "RHOL",       "RHOVHYT",    "MWL",         "MWVHYT",     "VISCL",      "VISCVHYT",   "SURFL",      "P_DIFF",    "VL_HYD",
          "FLOOD_FACA", "FLOOD_FACB", "FLOOD_FACC",  "FLOOD_FACD", "HT_BACKUPA", "HT_BACKUPB", "HT_BACKUPC", "HT_BACKUPD"}},
        {"EQL_Eqn268[1]", {"T", "P", "X(A)", "X(B)", "VISCL"}},
        {"EQL_Eqn269[1]", {"TV_HYT", "PV_HYT", "Y_HYT(A)", "Y_HYT(B)", "VISCVHYT"}}};
    // A call that is not emitted leaves its key out of this map, so comparing the maps whole finds
    // missing calls as well as wrong arguments.
    std::map<std::string, Names> seen;
    const eqx::EquationSet set = b->Equations();
    for (const auto& e : set.Equations())
        if (e.IsProcedure() && expected.count(e.name) != 0) seen[e.name] = kt::BindingElements(*e.binding, b->prefix);
    EXPECT_EQ(seen, expected);
    // The bottom stage's vessel, one liquid and two: level, height, diameter, orientation, heads, volume.
    for (const bool freeWater : {false, true}) {
        // Both variants set the stage number equal to the count, since the vessel routine serves
        // the bottom stage. The type is written out on both sides because a bare braced list
        // cannot be an operand of the conditional operator.
        auto vessel = Stage(freeWater ? Values{{"STAGENUMBER", "3"}, {"NSTAGE", "3"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}
                                      : Values{{"STAGENUMBER", "3"}, {"NSTAGE", "3"}},
                            {});
        // With two liquids there are two calls, each with its own level and volume but the same
        // vessel dimensions, orientation and heads. One liquid needs a single call on the total
        // level, under a different equation name.
        const std::map<std::string, Names> calls =
            freeWater ? std::map<std::string, Names>{{"EQL_Eqn257[1]", {"LEVELL1", "HT", "DIAM", "ORIENTATION", "H_TYPE", "VL1"}},
                                                     {"EQL_Eqn258[1]", {"LEVELL2", "HT", "DIAM", "ORIENTATION", "H_TYPE", "VL2"}}}
                      : std::map<std::string, Names>{{"EQL_Eqn256[1]", {"LEVEL", "HT", "DIAM", "ORIENTATION", "H_TYPE", "VL"}}};
        const eqx::EquationSet vesselSet = vessel->Equations();
        std::map<std::string, Names> handed;
        // Looks up just the names expected for this variant, so other routine calls of the stage
        // do not enter the comparison.
        for (const auto& e : vesselSet.Equations())
            if (e.IsProcedure() && calls.count(e.name) != 0) handed[e.name] = kt::BindingElements(*e.binding, vessel->prefix);
        EXPECT_EQ(handed, calls) << (freeWater ? "two liquids" : "one liquid");
    }
}

// The passes of a tray of 1 to 4 passes: the stage's flooding factor and backup fraction the largest
// of its passes' with each pass the largest in turn, and the passes' volumes and outflows adding up.
TEST(StagezukHoldupAndHydraulics, ThePassesOfEachCount) {
    // The two maximum statements have a separate name for each pass count, hence this table. The
    // sums checked further down are Eqn216 and Eqn218 whatever the count, and need no column.
    const struct {
        int passes;
        const char* flooding;
        const char* backupFraction;
    } counts[] = {
        {1, "EQL_Eqn223", "EQL_Eqn224"}, {2, "EQL_Eqn229", "EQL_Eqn230"}, {3, "EQL_Eqn237", "EQL_Eqn238"}, {4, "EQL_Eqn247", "EQL_Eqn248"}};
    // The values are unordered and stay below 0.8, so the raised pass is the one maximum and
    // cannot be found by its position. A maximum that overlooked it would fall back to one of
    // these numbers, at most 0.5.
    const double low[] = {0.3, 0.5, 0.4, 0.2};            // the passes' own fractions, 0.8 at the largest; their factors half
    // The running sums are 0.1, 0.3, 0.6 and 1.05, so a total that dropped a pass or took in one
    // too many would differ from the expected one. The residuals against 2 are 1.9, 1.7, 1.4 and
    // 0.95.
    const double volume[] = {0.1, 0.2, 0.3, 0.45};        // VLP, of VL = 2
    // Halving from pass to pass makes the sum of any selection of passes unique, so a wrong total
    // also tells which pass is at fault. The residuals against 3 run 2.5, 2.25, 2.125 and 2.0625.
    const double outflow[] = {0.5, 0.25, 0.125, 0.0625};  // QL_OUTM, of QL_OUT = 3
    // Builds an indexed setting name, for example VLP(2) from VLP and 2. The index counts from 1,
    // while the C++ arrays above count from 0, hence the k - 1 in their lookups.
    auto key = [](const char* array, int k) { return std::string(array) + "(" + std::to_string(k) + ")"; };
    for (const auto& c : counts) {
        // Lets each pass have the maximum in turn, which takes 1 + 2 + 3 + 4 = 10 builds over the
        // four counts. Checking one position alone would not show that the others are compared.
        for (int q = 1; q <= c.passes; ++q) {
            Values v = {{"NHYPASS", std::to_string(c.passes)}, {"HT_BACKUP_FRAC", "0.9"}, {"FLOOD_FAC", "0.9"}};
            for (int k = 1; k <= c.passes; ++k) {
                const double value = k == q ? 0.8 : low[k - 1];
                v.emplace_back(key("HT_BACKUP_FRACM", k), kt::Num(value));
                // Half the backup fraction, so that the two maxima differ: 0.9 - 0.4 = 0.5 for
                // flooding and 0.9 - 0.8 = 0.1 for backup. A statement reading the other array
                // would yield the other's residual.
                v.emplace_back(key("FLOOD_FACM", k), kt::Num(value / 2));
            }
            auto b = Stage(v, {});
            EXPECT_NEAR(b->ResidualOf(c.flooding), 0.5, 1e-12) << c.passes << " passes, largest at " << q;
            EXPECT_NEAR(b->ResidualOf(c.backupFraction), 0.1, 1e-12) << c.passes << " passes, largest at " << q;
        }
        // A second build for the additive statements, done once for each count because a sum does
        // not depend on which pass is largest.
        Values sums = {{"NHYPASS", std::to_string(c.passes)}, {"VL", "2"}, {"QL_OUT", "3"}, {"HT_BACKUPM(1)", "0.7"}};
        double volumes = 0, outflows = 0;
        for (int k = 1; k <= c.passes; ++k) {
            sums.emplace_back(key("VLP", k), kt::Num(volume[k - 1]));
            sums.emplace_back(key("QL_OUTM", k), kt::Num(outflow[k - 1]));
            // The expected totals grow in the same loop that sets the inputs, so they cover
            // exactly the passes this count has.
            volumes += volume[k - 1];
            outflows += outflow[k - 1];
        }
        auto b = Stage(sums, {});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn216"), 2 - volumes, 1e-12) << c.passes;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn218"), 3 - outflows, 1e-12) << c.passes;
    }
}

}  // namespace stagezuk_hydraulics_test
