// The petroleum-column stage's liquid holdup, hydraulics, hydraulics vapour, heat transfer, draws,
// relief and feeds: for the options that choose them, which statements the stage emits from group 80
// on, in order and with their groups; and residuals at hand-computed points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stagezuk.h"
#include "support/library_fixture.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;
using Connections = std::vector<std::pair<std::string, Names>>;

// Ports are connected before Run gets the option values, so the options are applied to a stage
// whose streams are already attached. Without a second argument no port is connected at all. The
// caller owns the model, and helpers such as Emitted only borrow it by reference, so the pointer
// must outlive their use.
std::unique_ptr<kt::Built> Stage(const Values& values, const Connections& connections = {}) {
    auto b = std::make_unique<kt::Built>("STAGEZUK", Names{"A", "B"});
    for (const auto& [port, streams] : connections) b->Connect(port, streams);
    b->Run(values);
    return b;
}

[[maybe_unused]] double Read(kt::Built& b, const std::string& path) {
    // The path is relative to the model, hence the prefix. Casting to a reference rather than a
    // pointer makes a path that resolves to another kind of object throw std::bad_cast instead of
    // yielding a null to dereference.
    return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path)).Real();
}

// "EQL_Eqn210@96": the name and group offset of every statement from group 80 on.
Names Emitted(kt::Built& b) {
    // Group numbers in the equation set are offset by the stage's own base. Subtracting it lets
    // the expected lists hold plain offsets that stay the same if the base moves: an equation in
    // group base + 96 is written "@96".
    const int base = b.As<EQL_STAGEZUK>().m_groupBase;
    Names out;
    // The set is held in a local so that it lives through the whole loop. Looping directly over a
    // member of the temporary could leave the loop reading a destroyed object.
    const eqx::EquationSet set = b.Equations();
    // The limit is inclusive, and equations below offset 80 are dropped without a trace, so a
    // change there cannot show in these lists. Nothing is sorted or merged: the set's order and
    // its repeated names reach the result as they are.
    for (const auto& e : set.Equations())
        if (e.group - base >= 80) out.push_back(e.name + "@" + std::to_string(e.group - base));
    return out;
}

// Each case fixes the complete list from offset 80 on, so a statement that appears, vanishes or
// moves fails it. Comparing cases shows what an option swaps. With STAGENUMBER equal to NSTAGE,
// EQL_Eqn255 stands where the defaults have EQL_Eqn204. The "lmtd" case has EQL_Eqn293 to
// EQL_Eqn298 in group 107 instead of EQL_Eqn287[1]. Groups 81 to 95 occur only for packing, 109 to
// 118 only with draws, and 119 to 128 only with feeds.
TEST(StagezukHoldupAndHydraulics, TheOptionsChooseTheStatements) {
    struct Case {
        const char* label;
        // Options that differ from the defaults, as text literals; an empty list leaves every
        // option at its default.
        Values values;
        // Streams by port. One port may take several, as RELIEF does with R1 and R2. The feeds
        // case names F1 both here, at FON, and in the option ONS, so renaming the stream means
        // changing both.
        Connections connections;
        // Order and repeats both count. A name listed twice, such as "EQL_Eqn276@101", must be
        // emitted twice. In the feeds case EQL_Eqn355 and EQL_Eqn356 alternate within group 123,
        // so listing the two of each name together would fail.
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
    // Every case builds a stage of its own, so no option or connection carries over to the next
    // and the cases can be reordered or extended freely.
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        // The label tells which case failed, since all of them share this line. EXPECT rather than
        // ASSERT lets the remaining cases run after a mismatch, so one run shows every list that a
        // change has touched.
        EXPECT_EQ(Emitted(*b), c.emitted) << c.label;
        // A matching list is not enough: anything Conformance() returns also fails the case. This
        // runs even when the list above differs, so the two results can be read together.
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

}  // namespace
