// The petroleum-column stage's assignment pass: which conditional sub-models exist for each
// valid-phases option, thermal efficiency, feed flash and hydraulics case; what the stage hands them;
// the defaults, specifications and bounds with their statement numbers; the inlets of the top and
// bottom stage; the panels' start levels; and the specification of the specified duty.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/column/stagezuk.h"
#include "support/built_model.h"

namespace stagezuk_assignments_test {

using Values = kt::Settings;
using kt::Assigned;
using kt::ExpectAssigned;
using kt::ExpectSpec;
using kt::Ports;
using kt::Property;
using kt::Specified;

std::unique_ptr<kt::Built> Stage(const Values& values, const Ports& ports = {}, const std::vector<std::string>& components = {"A", "B"}) {
    return kt::Make("STAGEZUK", values, ports, components);
}

// ---- conditional sub-models ----

// The 14 conditional sub-model arrays; the feed flashes have one element per feed of their side.
enum class Per { Stage, FeedAbove, FeedOn };
// A name serves twice in the selection test, as the path of the array and, between EQL_ and _SET1,
// as the path of its selection set. The second half of a pair says how many elements the array has
// once selected. A sub-model that is missing from this table is not checked, even if a case lists
// it as selected, so a new one has to be entered here too.
const std::vector<std::pair<std::string, Per>> kSubModels = {
    {"PFLASH2", Per::Stage},    {"PFLASH2EQ", Per::Stage},   {"PFLASH2W", Per::Stage},      {"PFLASH2WEQ", Per::Stage},
    {"PVAPOUT", Per::Stage},    {"PVAPOUT2", Per::Stage},    {"PLIQOUT", Per::Stage},       {"TRAY_FLOOD", Per::Stage},
    {"PACK_FLOOD", Per::Stage}, {"PVAPHYT", Per::Stage},     {"PFLASH2AB", Per::FeedAbove}, {"PFLASH2WAB", Per::FeedAbove},
    {"PFLASH2ON", Per::FeedOn}, {"PFLASH2WON", Per::FeedOn},
};

// A case checks the whole table, so an option that switches one flash on must also leave the
// others off. THERMALEFFTYPE, for instance, replaces PFLASH2 by PFLASH2EQ and adds PVAPOUT or
// PLIQOUT.
TEST(StagezukAssignments, ConditionalSubModelsFollowTheOptions) {
    // With the default FEEDVALIDPHASES the sets of these two are {1} even when no feed is
    // connected. Their arrays are still empty then, because they have one element per feed of
    // their side.
    const std::set<std::string> feedFlashes = {"PFLASH2AB", "PFLASH2ON"};
    // Takes its argument by value, so a case's own names can be extended and returned. The
    // free-water feed case spells its set out instead, since PFLASH2WAB and PFLASH2WON take the
    // place of the two names added here.
    auto with = [&](std::set<std::string> more) {
        more.insert(feedFlashes.begin(), feedFlashes.end());
        return more;
    };
    // The free-water feed case gives its two sides different counts: S1 and S2 above mean two
    // elements of PFLASH2WAB, while ONS names F1 alone of the two connected side feeds, so
    // PFLASH2WON has one. The rows with vapor-liquid, NONE and YES hold the options to a
    // comparison that ignores letter case.
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        std::set<std::string> selected;  // the arrays whose set is {1}
    } cases[] = {
        {"defaults", {}, {}, with({"PFLASH2"})},
        {"options in other letter case", {{"VALIDPHASES", "vapor-liquid"}, {"THERMALEFFTYPE", "NONE"}}, {}, with({"PFLASH2"})},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {}, with({"PFLASH2W"})},
        {"vapour thermal efficiency", {{"THERMALEFFTYPE", "Vapor"}}, {}, with({"PFLASH2EQ", "PVAPOUT"})},
        {"liquid thermal efficiency", {{"THERMALEFFTYPE", "Liquid"}}, {}, with({"PFLASH2EQ", "PLIQOUT"})},
        {"free water, vapour thermal efficiency",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}},
         {},
         with({"PFLASH2WEQ", "PVAPOUT"})},
        {"free water, liquid thermal efficiency",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"}},
         {},
         with({"PFLASH2WEQ", "PLIQOUT"})},
        {"free-water feed flashes, feeds above and on",
         {{"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ONS", "{F1}"}},
         {{"FAB", {"S1", "S2"}}, {"FON", {"F1", "F2"}}},
         {"PFLASH2", "PVAPOUT2", "PFLASH2WAB", "PFLASH2WON"}},
        {"feeds above and on", {{"ONS", "{F1,F2}"}}, {{"FAB", {"S1"}}, {"FON", {"F1", "F2"}}}, with({"PFLASH2", "PVAPOUT2"})},
        {"tray flooding", {{"FLOOD_CALC", "Yes"}}, {}, with({"PFLASH2", "TRAY_FLOOD", "PVAPHYT"})},
        {"packing flooding", {{"FLOOD_CALC", "YES"}, {"NHYPASS", "7"}}, {}, with({"PFLASH2", "PACK_FLOOD", "PVAPHYT"})},
        {"flooding on the last stage", {{"FLOOD_CALC", "Yes"}, {"STAGENUMBER", "3"}}, {}, with({"PFLASH2", "PVAPHYT"})},
        {"packing without flooding", {{"NHYPASS", "7"}}, {}, with({"PFLASH2"})},
        {"rating routine", {{"NHYPASS", "3"}}, {}, with({"PFLASH2", "PVAPHYT"})},
        {"Murphree efficiency", {{"EFFTYPE", "Murphree"}}, {}, with({"PFLASH2", "PVAPHYT"})},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.ports);
        auto& st = b->As<EQL_STAGEZUK>();
        // Both sizes are read from the stage's sets after the run, not from the ports of the case:
        // a connected side feed has a flash only once ONS names it.
        const int above = Size(st.ABOVES.Contents());
        const int on = Size(st.ONS.Contents());
        for (const auto& [name, per] : kSubModels) {
            const bool selected = c.selected.count(name) != 0;
            // The cast is to a reference, so a path that resolves to something other than a set
            // throws std::bad_cast instead of yielding a null pointer. Paths resolved from the
            // flowsheet need the block name B1 in front, which Exists on the built model does
            // without.
            auto& set = dynamic_cast<EQL_Set&>(b->fs.Resolve("B1.EQL_" + name + "_SET1"));
            EXPECT_EQ(set.Contents().ToText(), selected ? "{1}" : "{}") << c.label << ": " << name;
            auto& array = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1." + name));
            const int perSelection = per == Per::Stage ? 1 : per == Per::FeedAbove ? above : on;
            // A selected feed flash without feeds has 0 elements, just like an unselected one. The
            // text of the set is what tells the two apart, hence both checks.
            EXPECT_EQ(array.ElementCount(), selected ? perSelection : 0) << c.label << ": " << name;
        }
    }
}

// An expected entry gives the path, the value as text (a string keeps its quotes) and the number
// of the statement that assigned it. EFFTYPE reaches PFLASH2EQ(1) by statement 212 but, with free
// water, PFLASH2WEQ(1) by 213. The target must exist first, so the rows also set the option that
// selects it, THERMALEFFTYPE or FLOOD_CALC.
TEST(StagezukAssignments, TheStageHandsItsOptionsToTheSubModels) {
    struct Case {
        const char* label;
        Values values;
        std::vector<Assigned> expected;
    } cases[] = {
        {"Murphree, two phases, vapour thermal efficiency",
         {{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}},
         {{"PFLASH2EQ(1).EFFTYPE", "\"Murphree\"", 212}}},
        {"Murphree, free water, liquid thermal efficiency",
         {{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {{"PFLASH2WEQ(1).EFFTYPE", "\"Murphree\"", 213}}},
        {"tray flooding method",
         {{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Clear-Liquid-Height"}},
         {{"TRAY_FLOOD(1).FLOOD_CALC_METH", "\"Clear-Liquid-Height\"", 214}}},
        {"packing flooding method",
         {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}},
         {{"PACK_FLOOD(1).FLOOD_CALC_METH", "\"Kister-Gill\"", 215}}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        for (const auto& e : c.expected) ExpectAssigned(*b, e, c.label);
    }
    // Without a thermal efficiency the equilibrium flashes do not exist, and nothing is handed down.
    auto b = Stage({{"EFFTYPE", "Murphree"}});
    EXPECT_FALSE(b->Exists("PFLASH2EQ(1)"));
}

// ---- defaults, specifications and bounds ----

TEST(StagezukAssignments, DefaultsSpecificationsAndBounds) {
    // One stream on each of four ports gives the arrays over feeds and draws an element to look
    // at, such as FML(D1) or P_RATAB(S1). Four components make the equal fractions 1/4 = 0.25. F1
    // is connected but not named in ONS, so ONS_TOT holds it while ONS stays empty.
    auto b = Stage({}, {{"FAB", {"S1"}}, {"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"FON", {"F1"}}}, {"A", "B", "C", "D"});
    // The rows run in ascending statement number; keep that order when adding one. The suffixes
    // .LOWER and .UPPER address a bound instead of the value: PHEAD gets its value 0 by statement
    // 73 and its lower bound 0 by 74.
    const std::vector<Assigned> expected = {
        // flowsheet globals
        {"DEL_PL", "0.0001", 1},
        {"DEL_VU", "-0.005", 4},
        {"GLOBALTIMESCALER", "3600", 9},
        {"PI", "3.141593", 14},
        {"TAMB", "10", 17},
        {"UEC6", "1.2747e-08", 28},
        {"ZERO", "0", 31},
        // parameters, options and sets
        {"TIMESCALER", "3600", 50},
        {"DEL_VL2", "-0.005", 52},
        {"NSTAGE", "3", 55},
        {"FEEDVALIDPHASES", "\"Vapor-Liquid\"", 57},
        {"LMTDFLOWDIR", "\"Countercurrent\"", 59},
        {"LIQUIDHEAD", "\"No\"", 62},
        {"ONEDUM", "1", 63},
        {"HYPASS", "{}", 65},
        {"EFFTYPE", "\"Vaporization\"", 66},
        {"THERMALEFFTYPE", "\"None\"", 67},
        {"COMPJOLVA", "{}", 68},
        {"EVALUATEMASSFRACTIONS", "\"No\"", 72},
        // head, draws, temperatures
        {"PHEAD", "0", 73},
        {"PHEAD.LOWER", "0", 74},
        {"TOTALLIQDRAW", "\"No\"", 77},
        {"FL_OVER(D1)", "0", 78},
        {"FV_OVER(V1)", "0", 79},
        {"T.UPPER", "9726.85", 81},
        {"T_EQ.LOWER", "-253.15", 86},
        {"TL_OUT.LOWER", "-253.15", 90},
        {"TMED_OUT.UPPER", "9726.85", 102},
        // hydraulics, in the order the column stage makes them too
        {"RATIO_FV_INX", "100000", 109},
        {"COF_WEEP_PT", "0.1", 111},
        {"HT_WEIR", "0.05", 116},
        {"FLOOD_CALC", "\"No\"", 119},
        {"SYS_FOAM_FAC", "1", 123},
        {"EFFO", "1", 130},
        {"REV_COF", "1", 137},
        {"C1", "0", 139},
        // equal fractions of the four components
        {"Y(A)", "0.25", 141},
        {"X2_EQ(D)", "0.25", 148},
        {"XM2(C)", "0.25", 152},
        // feeds
        {"ABOVES", "{S1}", 157},
        {"X_AB(B,S1)", "0.25", 158},
        {"Y_AB(D,S1)", "0.25", 161},
        {"T_ABC(S1).UPPER", "9726.85", 162},
        {"P_RATAB(S1)", "1", 164},
        {"ONS_TOT", "{F1}", 166},
        // draws, efficiencies, equipment
        {"FML(D1)", "1", 179},
        {"EFF_THERMAL_LIQ", "1", 183},
        {"FL_BYPASS", "0", 186},
        {"EQUIPCP", "0.5", 190},
        {"UENV", "0.0005", 193},
    };
    for (const auto& e : expected) ExpectAssigned(*b, e);
    // A value and its specification come from separate statements: TAMB becomes 10 by statement 17
    // and Fixed by 18. For UENV the order is reversed, Fixed by 192 and 0.0005 by 193.
    const std::vector<Specified> specs = {
        {"TAMB", EQL_SpecType_Fixed, 18},      {"VESHEAD", EQL_SpecType_Fixed, 75},    {"MC(C)", EQL_SpecType_Initial, 91},
        {"V", EQL_SpecType_Fixed, 92},         {"UA", EQL_SpecType_Fixed, 98},         {"FL_MED", EQL_SpecType_Fixed, 105},
        {"HOLE_DIA", EQL_SpecType_Fixed, 108}, {"C0", EQL_SpecType_Fixed, 136},        {"P_RATAB(S1)", EQL_SpecType_Fixed, 165},
        {"FML(D1)", EQL_SpecType_Fixed, 180},  {"EQUIPMASS", EQL_SpecType_Fixed, 187}, {"UENV", EQL_SpecType_Fixed, 192},
        {"QR", EQL_SpecType_Fixed, 218},
    };
    for (const auto& s : specs) ExpectSpec(*b, s);
    // The flashed side feeds are the flowsheet's choice: none here, so none of their arrays has an element.
    EXPECT_EQ(Property(*b, "ONS").v().ToText(), "{}");
    EXPECT_FALSE(b->Exists("X_ON(A,F1)"));
}

// The panel rows give LEVELPM a value other than 1 and look at LEVELPM0. With three passes
// statement 216 copies it, 0.2 for panel 1 and 0.4 for panel 3. With five passes, on the last
// stage or with a total liquid draw, the input 0.3 must leave the 1 of statement 132 in place.
// COMPJOLVA likewise stays empty by 68 unless the rating routine or flooding fills it by 175.
TEST(StagezukAssignments, TheHydraulicsComponentsAndPanelsFollowTheHydraulicsCase) {
    struct Case {
        const char* label;
        Values values;
        std::vector<Assigned> expected;
    } cases[] = {
        {"rating routine with three passes",
         {{"NHYPASS", "3"}, {"LEVELPM(1)", "0.2"}, {"LEVELPM(2)", "0.3"}, {"LEVELPM(3)", "0.4"}},
         {{"HYPASS", "{1, 2, 3}", 65},
          {"COMPJOLVA", "{A, B}", 175},
          {"Y_HYT(B)", "0.5", 176},
          {"HT_WEIRM(3)", "0.05", 125},
          {"LEVELPM0(1)", "0.2", 216},
          {"LEVELPM0(3)", "0.4", 216}}},
        // Five passes and more keep their start levels at 1; so does the last stage.
        {"rating routine with five passes", {{"NHYPASS", "5"}, {"LEVELPM(2)", "0.3"}}, {{"LEVELPM0(2)", "1", 132}}},
        {"three passes, last stage", {{"NHYPASS", "3"}, {"STAGENUMBER", "3"}, {"LEVELPM(2)", "0.3"}}, {{"LEVELPM0(2)", "1", 132}}},
        {"three passes, total liquid draw",
         {{"NHYPASS", "3"}, {"TOTALLIQDRAW", "Yes"}, {"LEVELPM(2)", "0.3"}},
         {{"LEVELPM0(2)", "1", 132}}},
        {"simple trays", {}, {{"COMPJOLVA", "{}", 68}}},
        {"simple trays with flooding", {{"FLOOD_CALC", "Yes"}}, {{"COMPJOLVA", "{A, B}", 175}}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        for (const auto& e : c.expected) ExpectAssigned(*b, e, c.label);
    }
}

// A top stage has nothing above it, so its liquid inlet is fixed at zero flow; a bottom stage gets
// the same for its vapour inlet. With NSTAGE 1 the stage is both ends at once and must show both
// groups of statements, 196 and 202 as well as 210.
TEST(StagezukAssignments, TheTopAndBottomStageFixTheirInlets) {
    struct Case {
        const char* label;
        Values values;
        std::vector<Assigned> expected;
        // Free with the number 0 stands for an inlet that the end-stage statements must leave
        // alone, as both inlets of the middle stage.
        std::vector<Specified> specs;
    } cases[] = {
        {"top stage",
         {},
         {{"IN_LIQ.FRAC", "1", 194}, {"IN_LIQ.F", "0", 196}, {"OUT_VAP.F", "0", 202}},
         {{"IN_LIQ.F", EQL_SpecType_Fixed, 197},
          {"IN_LIQ.Z(B)", EQL_SpecType_Fixed, 198},
          {"IN_LIQ.H", EQL_SpecType_Fixed, 201},
          {"OUT_VAP.F", EQL_SpecType_Fixed, 203},
          {"IN_VAP.F", EQL_SpecType_Free, 0}}},
        {"bottom stage",
         {{"STAGENUMBER", "3"}},
         {{"IN_VAP.FRAC", "1", 204}, {"IN_VAP.F", "0", 210}},
         {{"IN_VAP.Z(A)", EQL_SpecType_Fixed, 206},
          {"IN_VAP.T", EQL_SpecType_Fixed, 208},
          {"IN_VAP.F", EQL_SpecType_Fixed, 211},
          {"IN_LIQ.F", EQL_SpecType_Free, 0}}},
        {"the only stage",
         {{"NSTAGE", "1"}},
         {{"IN_LIQ.F", "0", 196}, {"OUT_VAP.F", "0", 202}, {"IN_VAP.F", "0", 210}},
         {{"IN_LIQ.P", EQL_SpecType_Fixed, 199}, {"IN_VAP.H", EQL_SpecType_Fixed, 209}}},
        {"a middle stage", {{"STAGENUMBER", "2"}}, {}, {{"IN_LIQ.F", EQL_SpecType_Free, 0}, {"IN_VAP.F", EQL_SpecType_Free, 0}}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        for (const auto& e : c.expected) ExpectAssigned(*b, e, c.label);
        for (const auto& s : c.specs) ExpectSpec(*b, s, c.label);
    }
}

// QR is an input with a constant duty, unless heat streams enter and none passes on, which frees
// it by statement 217. The other heating options free it too, by 219 or 220, so the statement
// number is what shows which branch was taken.
TEST(StagezukAssignments, TheHeatingOptionSpecifiesTheSpecifiedDuty) {
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        Specified spec;
    } cases[] = {
        {"constant duty", {}, {}, {"QR", EQL_SpecType_Fixed, 218}},
        {"constant duty, heat streams entering", {}, {{"IN_HS", {"H1"}}}, {"QR", EQL_SpecType_Free, 217}},
        {"constant duty, heat streams passing on", {}, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {"QR", EQL_SpecType_Fixed, 218}},
        {"constant temperature", {{"HEATOPT", "Constant temperature"}}, {}, {"QR", EQL_SpecType_Free, 219}},
        {"LMTD", {{"HEATOPT", "lmtd"}}, {}, {"QR", EQL_SpecType_Free, 220}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.ports);
        ExpectSpec(*b, c.spec, c.label);
    }
}

}  // namespace stagezuk_assignments_test
