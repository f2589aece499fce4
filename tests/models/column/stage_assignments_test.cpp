// The column stage's assignment pass: which conditional sub-models exist for each combination of
// options and what the stage hands them, the defaults, specifications and bounds with their
// statement numbers, the feeds, subcooling, electrolytes, external condenser, reverse flow and
// heating option in one configuration each, and the refusal of an option value that is not valid.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_assignments_test {

using kt::Assigned;
using kt::ExpectAssigned;
using kt::ExpectSpec;
using kt::Property;
using Values = kt::Settings;
using kt::With;
using Streams = std::vector<std::string>;

// The tests fill this with designated initializers, which have to follow the order of declaration.
// Each field has a default, so a case names just what it changes; a new field is best placed with
// that order in mind.
struct StageSetup {
    Values values = {};
    Streams above = {};  // streams connected to "FAB"
    std::vector<std::string> components = {"A", "B"};
    std::map<std::string, Streams> more = {};  // further ports or multiports and their streams
    std::map<std::string, ZQValue> listOptions = {};
};

// The component list's options and the streams are put in place before Run, because the
// assignments depend on them: ABOVES is read from the streams at FAB, and TRUECOMPS can follow
// from the list's chemistry. Connecting an empty list of streams is the normal case here.
std::unique_ptr<kt::Built> Stage(const StageSetup& s) {
    auto b = std::make_unique<kt::Built>("STAGE", s.components);
    for (const auto& [option, value] : s.listOptions) b->fs.SetComponentListOption("Default", option, value);
    b->Connect("FAB", s.above);
    for (const auto& [port, streams] : s.more) b->Connect(port, streams);
    b->Run(s.values);
    return b;
}

// ---- conditional sub-models ----

// The 24 conditional sub-model arrays; the feed flashes have one element per feed of their side.
enum class Per { Stage, FeedAbove, FeedOn };
// The second member says what a selected array must contain: one element for the stage, or one per
// stream at FAB, or one per member of ONS.
const std::vector<std::pair<std::string, Per>> kSubModels = {
    {"PFLASH2", Per::Stage},
    {"PEFLASH2", Per::Stage},
    {"PFLASH3", Per::Stage},
    {"PFLASH2W", Per::Stage},
    {"PLIQSUB", Per::Stage},
    {"PELIQSUB", Per::Stage},
    {"PLLESUB", Per::Stage},
    {"PLWESUB", Per::Stage},
    {"PLLEDEC", Per::Stage},
    {"PLWEDEC", Per::Stage},
    {"TRAY_FLOOD", Per::Stage},
    {"PACK_FLOOD", Per::Stage},
    {"PVAPHYT", Per::Stage},
    {"POW", Per::Stage},
    {"USR", Per::Stage},
    {"PFLASH2AB", Per::FeedAbove},
    {"PEFLASH2AB", Per::FeedAbove},
    {"PFLASH3AB", Per::FeedAbove},
    {"PFLASH2WAB", Per::FeedAbove},
    {"PVAPOUT", Per::Stage},
    {"PFLASH2ON", Per::FeedOn},
    {"PEFLASH2ON", Per::FeedOn},
    {"PFLASH3ON", Per::FeedOn},
    {"PFLASH2WON", Per::FeedOn},
};

// Feeds on the stage are named through the set option ONS, not by connecting a port, so this one
// setting is enough to create them.
const Values kOneFeedOn = {{"ONS", "{F1}"}};

TEST(StageAssignments, ConditionalSubModelsFollowTheOptions) {
    // The phase set picks the flash family, and TRUECOMPS switches to the electrolyte flashes for
    // two phases only: with two liquids the row still expects PFLASH3. Subcooling goes before the
    // decanter: with DECONE = 1 and SCOPT set, PLWESUB is selected and PLWEDEC is not.
    struct Case {
        const char* label;
        // PVAPHYT needs a feed on the stage plus a reason: a rating from 1 to 6 on stage type 0 or
        // 1, or flooding on stage type 0. The rows near these limits (NHYPASS 7, stage type 2, no
        // feed on) pin the condition down from both sides.
        Values values;
        // In these cases PVAPOUT appears exactly where streams are connected above the stage.
        Streams above;
        // A selected array may still be empty. By default PFLASH2AB has the set {1} but no
        // elements, since its second index runs over feeds that are not there.
        std::set<std::string> selected;  // the arrays whose set is {1}
    } cases[] = {
        {"defaults", {}, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"defaults, feeds above and on", kOneFeedOn, {"S1", "S2"}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON", "PVAPOUT"}},
        {"two liquids", {{"VALIDPHASES", "vapor-liquid-liquid"}}, {"S1"}, {"PFLASH3", "PFLASH3AB", "PFLASH3ON", "PVAPOUT"}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {}, {"PFLASH2W", "PFLASH2WAB", "PFLASH2WON"}},
        {"subcooled reflux", {{"SCOPT", "Reflux"}}, {}, {"PFLASH2", "PLIQSUB", "PFLASH2AB", "PFLASH2ON"}},
        {"subcooled, two liquids",
         {{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         {"PFLASH3", "PLLESUB", "PFLASH3AB", "PFLASH3ON"}},
        {"subcooled distillate, free water",
         {{"SCOPT", "Reflux-and-Distillate"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECONE", "1"}},
         {},
         {"PFLASH2W", "PLWESUB", "PFLASH2WAB", "PFLASH2WON"}},
        {"decanter, two liquids",
         {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         {"PFLASH3", "PLLEDEC", "PFLASH3AB", "PFLASH3ON"}},
        {"decanter, free water",
         {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         {"PFLASH2W", "PLWEDEC", "PFLASH2WAB", "PFLASH2WON"}},
        {"decanter, two phases", {{"DECONE", "1"}}, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"true components", {{"TRUECOMPS", "Yes"}}, {"S1"}, {"PEFLASH2", "PEFLASH2AB", "PEFLASH2ON", "PVAPOUT"}},
        {"true components, subcooled",
         With(kOneFeedOn, {{"TRUECOMPS", "yes"}, {"SCOPT", "Reflux"}}),
         {},
         {"PEFLASH2", "PELIQSUB", "PEFLASH2AB", "PEFLASH2ON"}},
        {"true components, two liquids",
         {{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         {"PFLASH3", "PFLASH3AB", "PFLASH3ON"}},
        {"tray flooding", {{"FLOOD_CALC", "Yes"}}, {}, {"PFLASH2", "TRAY_FLOOD", "PFLASH2AB", "PFLASH2ON"}},
        {"tray flooding, feed on",
         With(kOneFeedOn, {{"FLOOD_CALC", "Yes"}}),
         {},
         {"PFLASH2", "TRAY_FLOOD", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
        {"packing flooding",
         With(kOneFeedOn, {{"FLOOD_CALC", "YES"}, {"NHYPASS", "7"}}),
         {},
         {"PFLASH2", "PACK_FLOOD", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
        {"flooding, stage type 1",
         With(kOneFeedOn, {{"FLOOD_CALC", "Yes"}, {"STAGETYPE", "1"}}),
         {},
         {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"no flooding, feed on", kOneFeedOn, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"rating, stage type 0", With(kOneFeedOn, {{"NHYPASS", "3"}}), {}, {"PFLASH2", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
        {"rating, stage type 1",
         With(kOneFeedOn, {{"NHYPASS", "3"}, {"STAGETYPE", "1"}}),
         {},
         {"PFLASH2", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
        {"rating, stage type 2", With(kOneFeedOn, {{"NHYPASS", "3"}, {"STAGETYPE", "2"}}), {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"rating, no feed on", {{"NHYPASS", "6"}}, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        // 6 is the last rating option; 7 (packing) mixes the hydraulics vapour only with flooding.
        {"rating 6, feed on", With(kOneFeedOn, {{"NHYPASS", "6"}}), {}, {"PFLASH2", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
        {"packing without flooding, feed on", With(kOneFeedOn, {{"NHYPASS", "7"}}), {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"power law", {{"NR", "2"}}, {}, {"PFLASH2", "POW", "PFLASH2AB", "PFLASH2ON"}},
        {"user reaction", {{"NR", "1"}, {"RTYPE", "USERREACTION"}}, {}, {"PFLASH2", "USR", "PFLASH2AB", "PFLASH2ON"}},
        {"user routines", {{"NR", "2"}, {"RTYPE", "USER"}}, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
        {"no reactions", {{"RTYPE", "USERREACTION"}}, {}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
    };
    for (const auto& c : cases) {
        auto b = Stage({.values = c.values, .above = c.above});
        auto& st = b->As<EQL_STAGE>();
        const int above = static_cast<int>(c.above.size());
        // The count comes from the built model's ONS, so it also covers rows that reach the set
        // through kOneFeedOn.
        const int on = Size(st.ONS.Contents());
        // All the arrays are checked for each case, not just the selected ones, so a sub-model
        // created by mistake fails too.
        for (const auto& [name, per] : kSubModels) {
            const bool selected = c.selected.count(name) != 0;
            auto& set = dynamic_cast<EQL_Set&>(b->fs.Resolve("B1.EQL_" + name + "_SET1"));
            // The set and the element count are separate checks: the set shows the decision, the
            // count shows that the array was built from it.
            EXPECT_EQ(set.Contents().ToText(), selected ? "{1}" : "{}") << c.label << ": " << name;
            auto& array = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1." + name));
            const int perSelection = per == Per::Stage ? 1 : per == Per::FeedAbove ? above : on;
            EXPECT_EQ(array.ElementCount(), selected ? perSelection : 0) << c.label << ": " << name;
        }
    }
}

TEST(StageAssignments, TheStageHandsItsOptionsToTheSubModels) {
    // With two phases on true components (given, or following from the component list) the
    // electrolyte flashes take the stage's phase set and the name of its chemistry; a subcooled
    // liquid's flash takes "Liquid-Only".
    const std::map<std::string, ZQValue> chemistry = {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}};
    // The list option's text ends with a quotation mark, which the derived name must not keep: the
    // expected value is "Chemistry.GLCHEM" with only the quotes of its own text form.
    struct Case {
        const char* label;
        StageSetup setup;
        // Sub-model members are addressed through the parent with their full index, as in
        // PEFLASH2AB(1,S1). NRTY is 3 with two liquids or free water, through statement 285, and 2
        // with vapour and one liquid, through 284.
        std::vector<Assigned> expected;
    } cases[] = {
        {"electrolyte flashes",
         {.values = With(kOneFeedOn, {{"TRUECOMPS", "Yes"}, {"SCOPT", "Reflux"}}), .above = {"S1"}, .listOptions = chemistry},
         {{"CHEMISTRYNAME", "\"Chemistry.GLCHEM\"", 239},
          {"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 274},
          {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 275},
          {"PELIQSUB(1).VALIDPHASES", "\"Liquid-Only\"", 276},
          {"PELIQSUB(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 277},
          {"PEFLASH2AB(1,S1).VALIDPHASES", "\"Vapor-Liquid\"", 294},
          {"PEFLASH2AB(1,S1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 295},
          {"PEFLASH2ON(1,F1).VALIDPHASES", "\"Vapor-Liquid\"", 296},
          {"PEFLASH2ON(1,F1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 297}}},
        {"true components from the list's chemistry",
         {.above = {"S1"}, .listOptions = {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}}},
         {{"TRUECOMPS", "\"Yes\"", 241},
          {"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 274},
          {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 275},
          {"PEFLASH2AB(1,S1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 295}}},
        {"tray flooding method",
         {.values = {{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Clear-Liquid-Height"}}},
         {{"TRAY_FLOOD(1).FLOOD_CALC_METH", "\"Clear-Liquid-Height\"", 278}}},
        {"tray flooding by default", {.values = {{"FLOOD_CALC", "Yes"}}}, {{"TRAY_FLOOD(1).FLOOD_CALC_METH", "\"Fair\"", 278}}},
        {"packing flooding method",
         {.values = {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}}},
         {{"PACK_FLOOD(1).FLOOD_CALC_METH", "\"Kister-Gill\"", 279}}},
        {"user reaction, two liquids",
         {.values = {{"NR", "2"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"BLOCKID", "C1"},
                     {"STAGENUMBER", "4"}, {"NSTAGE", "5"}}},
         {{"USR(1).MODTYPE", "\"QEVTORN\"", 281},
          {"USR(1).BLOCKID", "\"C1\"", 282},
          {"USR(1).STAGENUMBER", "4", 283},
          {"USR(1).NRTY", "3", 285}}},
        {"user reaction, free water",
         {.values = {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
         {{"USR(1).STAGENUMBER", "1", 283}, {"USR(1).NRTY", "3", 285}}},
        {"user reaction, two phases",
         {.values = {{"NR", "1"}, {"RTYPE", "userreaction"}}},
         {{"USR(1).MODTYPE", "\"QEVTORN\"", 281}, {"USR(1).STAGENUMBER", "1", 283}, {"USR(1).NRTY", "2", 284}}},
    };
    for (const auto& c : cases) {
        // The number and text are compared after a complete Run, so each row sees what the
        // sub-model finally holds, not a value that a later statement replaces.
        auto b = Stage(c.setup);
        for (const auto& e : c.expected) ExpectAssigned(*b, e, c.label);
    }
}

// ---- defaults, specifications and bounds ----

TEST(StageAssignments, DefaultsSpecificationsAndBounds) {
    // Four components give starting fractions of exactly 0.25. LATESTVERSION is 11 although
    // KSVERSION is "10.2", because the block's own version "11.1" is the later one.
    auto b = Stage({.components = {"A", "B", "C", "D"}});
    const std::vector<Assigned> expected = {
        // flowsheet globals
        {"KSVERSION", "\"10.2\"", 1},
        {"DEL_VU", "-0.005", 5},
        {"GLOBALLIQHEAD", "\"No\"", 10},
        {"PI", "3.141593", 17},
        {"TAMB", "10", 20},
        {"V_HEEL", "-0.001", 34},
        {"ZERO", "0", 35},
        // parameters, options and sets
        {"TIMESCALER", "3600", 64},
        {"BLOCKVERSION", "\"11.1\"", 65},
        {"LATESTVERSION", "11", 66},
        {"STAGENUMBER", "1", 68},
        {"NSTAGE", "3", 69},
        {"VALIDPHASES", "\"Vapor-Liquid\"", 70},
        {"PUMPAB", "{}", 72},
        {"SCOPT", "\"None\"", 73},
        {"RTYPE", "\"POWERLAW\"", 75},
        {"HEATOPT", "\"Constant duty\"", 76},
        {"H_TYPE", "\"Flat\"", 79},
        {"LIQUIDHEAD", "\"No\"", 80},
        {"REACTIONS", "{}", 82},
        {"MODTYPE", "\"QEVTORN\"", 83},
        {"HYPASS", "{}", 85},
        {"EFFTYPE", "\"Vaporization\"", 86},
        {"DEL_VL1", "-0.005", 87},
        {"DEL_VL2", "-0.005", 88},
        {"COMP3PHASE", "{}", 89},
        {"COMPSUB", "{}", 91},
        {"REVERSEFLOW", "false", 94},
        {"LIQDRAWS", "{}", 98},
        {"EQL_INTV_SET1", "{}", 36},
        // state, duty, hydraulics
        {"T.UPPER", "9726.85", 106},
        {"T.LOWER", "-253.15", 107},
        {"PHEAD.LOWER", "0", 109},
        {"QR", "0", 113},
        {"QHT.LOWER", "-1e+10", 115},
        {"TMED_OUT.UPPER", "9726.85", 124},
        {"RATIO_FV_INX", "100000", 133},
        {"COF_WEEP_PT", "0.1", 135},
        {"HT_WEIR", "0.05", 140},
        {"FLOOD_CALC", "\"No\"", 143},
        {"EFFO", "1", 154},
        {"REV_COF", "1", 161},
        {"Y(A)", "0.25", 165},
        {"Z(D)", "0.25", 169},
        // distillate, equipment, electrolytes, names
        {"X_SUB(B)", "0.25", 215},
        {"X2D(C)", "0.25", 225},
        {"EQUIPCP", "0.5", 229},
        {"UENV", "0.0005", 232},
        {"TRUECOMPS", "\"No\"", 242},
        {"RATEELEC(A)", "0", 234},
        {"DISTL_NAME", "\"distl\"", 247},
        {"REFLUX_NAME", "\"reflux\"", 248},
        {"ISEXTERNAL", "false", 246},
        {"STAGETYPE", "0", 71},
        {"VAPIN.F.LOWER", "0", 271},
        {"FV_OUT.LOWER", "0", 272},
        {"FV_INP.LOWER", "0", 273},
    };
    for (const auto& e : expected) ExpectAssigned(*b, e);
    // A variable's value and its specification carry separate statement numbers, so both are
    // listed where both are assigned: QR gets its value 0 from statement 113 and is fixed by 286,
    // and UENV has 232 for the value and 231 for the specification.
    const struct {
        const char* path;
        EQL_SpecType spec;
        int statement;
    } specs[] = {
        {"TAMB", EQL_SpecType_Fixed, 21},       {"VESHEAD", EQL_SpecType_Fixed, 110},     {"QR", EQL_SpecType_Fixed, 286},
        {"TMED", EQL_SpecType_Fixed, 117},      {"UA", EQL_SpecType_Fixed, 120},          {"LAMBDA_HEAT", EQL_SpecType_Fixed, 129},
        {"STAGEAREA", EQL_SpecType_Fixed, 130}, {"HT_WEIR", EQL_SpecType_Fixed, 141},     {"SYS_FOAM_FAC", EQL_SpecType_Fixed, 148},
        {"C1", EQL_SpecType_Fixed, 164},        {"RESTIMEV", EQL_SpecType_Fixed, 177},    {"LHOLD_RAT", EQL_SpecType_Fixed, 183},
        {"VHOLD_RAT", EQL_SpecType_Fixed, 185}, {"DELTA_T_SUB", EQL_SpecType_Fixed, 210}, {"FML2DIST_DRWR", EQL_SpecType_Fixed, 221},
        {"EQUIPMASS", EQL_SpecType_Fixed, 226}, {"UENV", EQL_SpecType_Fixed, 231},        {"MCP(B)", EQL_SpecType_Initial, 236},
        {"MC(D)", EQL_SpecType_Initial, 243},
    };
    for (const auto& s : specs) ExpectSpec(*b, {s.path, s.spec, s.statement});
    // Nothing of the rarer branches: no free holdups, no temperature start, no second liquids.
    auto& st = b->As<EQL_STAGE>();
    // The temperature becomes an initial condition on true components, and that must not leak into
    // the default configuration.
    EXPECT_EQ(st.T.CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(st.X1.ElementCount(), 0);
    EXPECT_EQ(st.Y_HYT.ElementCount(), 0);
    // TypeDefault means that no statement has touched the specification. Checking the kind is
    // stricter than checking for Free, which a statement could also have assigned.
    EXPECT_EQ(st.TMED_OUT.SPEC().Provenance().kind, eqx::Provenance::TypeDefault);
}

TEST(StageAssignments, TheInspectorNamesTheStatements) {
    // The path of the inspector program is supplied by the build as a macro, so this test runs the
    // real executable and reads what a user would see.
    std::string command = KESTREL_INSPECT_PATH;
    // Error output is merged into the pipe, so that if the program fails its message appears in
    // the test's failure text.
    command.append(" STAGE --components A,B 2>&1");
    FILE* pipe = popen(command.c_str(), "r");
    // This has to be an assertion that ends the test, since reading from a null pipe below would
    // crash.
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
    // The three statements belong to defaults checked above: 143 to FLOOD_CALC, 247 to DISTL_NAME
    // and 66 to LATESTVERSION. Renumbering the model's statements means changing them in both
    // places.
    for (const char* shown : {"[assigned by B1, statement 143]", "[assigned by B1, statement 247]", "[assigned by B1, statement 66]"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
}

TEST(StageAssignments, VersionsAreReadAsTheirLeadingIntegers) {
    // The block's version "11.1" sets the floor: "12.5" reads as 12 and wins, "11.9" reads as 11
    // and ties, and "abc" has no leading integer and leaves 11.
    const struct {
        const char* ksversion;
        const char* latest;
    } cases[] = {{"12.5", "12"}, {"abc", "11"}, {"11.9", "11"}};
    for (const auto& c : cases) {
        // KSVERSION is text, so the value is wrapped in quotation marks to keep 12.5 from being
        // given as a number.
        auto b = Stage({.values = {{"KSVERSION", std::string("\"") + c.ksversion + "\""}}});
        ExpectAssigned(*b, {"LATESTVERSION", c.latest, 66}, c.ksversion);
    }
}

TEST(StageAssignments, PhasesAndSubcoolingChooseTheComponentSets) {
    // COMPSUB needs both conditions, a second liquid and subcooling. The row with SCOPT alone
    // keeps it empty, because the X1S and X2S compositions describe two subcooled liquids.
    const struct {
        Values values;
        bool threePhase, subcooled;
    } cases[] = {
        {{}, false, false},
        {{{"SCOPT", "Reflux"}}, false, false},
        {{{"VALIDPHASES", "vapor-liquid-liquid"}}, true, false},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SCOPT", "Reflux"}}, true, true},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SCOPT", "Reflux-and-Distillate"}}, true, true},
    };
    for (const auto& c : cases) {
        auto b = Stage({.values = c.values, .components = {"A", "B", "C", "D"}});
        // The label is the value of the first option in the row, so put the option that tells the
        // rows apart first.
        const std::string label = c.values.empty() ? "defaults" : c.values.front().second;
        // The default statements 89 and 91 write an empty set; 96 and 97 replace it with the
        // component list when their condition holds. The number therefore shows which branch was
        // taken.
        ExpectAssigned(*b, {"COMP3PHASE", c.threePhase ? "{A, B, C, D}" : "{}", c.threePhase ? 96 : 89}, label);
        ExpectAssigned(*b, {"COMPSUB", c.subcooled ? "{A, B, C, D}" : "{}", c.subcooled ? 97 : 91}, label);
        auto& st = b->As<EQL_STAGE>();
        // X1 and X2S are dimensioned by these sets, so an empty set must leave them without
        // elements, not with unused ones.
        EXPECT_EQ(st.X1.ElementCount(), c.threePhase ? 4 : 0) << label;
        EXPECT_EQ(st.X2S.ElementCount(), c.subcooled ? 4 : 0) << label;
        // The starting values can be asked for only when the arrays have elements; otherwise the
        // paths would name members that do not exist.
        if (c.threePhase)
            for (const auto& e :
                 std::vector<Assigned>{{"X1(A)", "0.25", 170}, {"XM1(B)", "0.25", 171}, {"X2(C)", "0.25", 172}, {"XM2(D)", "0.25", 173}})
                ExpectAssigned(*b, e, label);
        if (c.subcooled) {
            ExpectAssigned(*b, {"X1S(A)", "0.25", 213}, label);
            ExpectAssigned(*b, {"X2S(D)", "0.25", 214}, label);
        }
    }
}

// ---- feeds, hydraulics vapour, panels, holdups ----

TEST(StageAssignments, FeedsAboveAndOnTheStage) {
    // Two feeds on each side and three components make a swapped index visible, which a square or
    // single-feed arrangement could hide.
    auto b = Stage({.values = {{"ONS", "{F1, F2}"}}, .above = {"S1", "S2"}, .components = {"A", "B", "C"}});
    ExpectAssigned(*b, {"ABOVES", "{S1, S2}", 186});
    ExpectAssigned(*b, {"NONS", "2", 196});
    const double third = 1.0 / 3.0;
    const char* const kThird = "0.3333333333";  // as the host shows a third
    auto& st = b->As<EQL_STAGE>();
    // The text form shows ten digits of a third, so the full value is compared here as a number
    // for each component and feed, while the list below samples elements for text and statement.
    for (const char* i : {"A", "B", "C"}) {
        for (const char* j : {"S1", "S2"})
            for (auto* a : {&st.X_AB, &st.Y_AB, &st.X1_AB, &st.X2_AB, &st.ZT_AB}) EXPECT_DOUBLE_EQ((*a)(i, j).Real(), third) << a->Name();
        for (const char* j : {"F1", "F2"})
            for (auto* a : {&st.X_ON, &st.Y_ON, &st.X1_ON, &st.X2_ON, &st.ZT_ON}) EXPECT_DOUBLE_EQ((*a)(i, j).Real(), third) << a->Name();
    }
    const std::vector<Assigned> expected = {
        {"X_AB(A,S1)", kThird, 187}, {"Y_AB(C,S2)", kThird, 188},  {"T_ABC(S2).UPPER", "9726.85", 189}, {"T_ABC(S1).LOWER", "-253.15", 190},
        {"P_RATAB(S2)", "1", 191},   {"X1_AB(B,S1)", kThird, 193}, {"X2_AB(B,S2)", kThird, 194},        {"ZT_AB(C,S1)", kThird, 195},
        {"X_ON(A,F2)", kThird, 197}, {"Y_ON(B,F1)", kThird, 198},  {"T_ONC(F1).UPPER", "9726.85", 199}, {"T_ONC(F2).LOWER", "-253.15", 200},
        {"P_RATON(F1)", "1", 201},   {"X1_ON(C,F2)", kThird, 203}, {"X2_ON(A,F1)", kThird, 204},        {"ZT_ON(B,F2)", kThird, 205},
    };
    for (const auto& e : expected) ExpectAssigned(*b, e);
    // The pressure ratios start at 1 and are fixed for each feed, so a feed's flash has its
    // pressure tied down without any input.
    for (const char* j : {"S1", "S2"}) ExpectSpec(*b, {std::string("P_RATAB(") + j + ")", EQL_SpecType_Fixed, 192});
    for (const char* j : {"F1", "F2"}) ExpectSpec(*b, {std::string("P_RATON(") + j + ")", EQL_SpecType_Fixed, 202});
}

TEST(StageAssignments, TheHydraulicsVapourComponents) {
    // The hydraulics vapour runs over the list when a rating, the Murphree efficiency or flooding of a
    // plain stage asks for it and feeds enter on the stage.
    const struct {
        Values values;
        bool overList;
    } cases[] = {
        {With(kOneFeedOn, {{"EFFTYPE", "Murphree"}}), true},
        {With(kOneFeedOn, {{"NHYPASS", "2"}, {"STAGETYPE", "2"}}), true},
        {With(kOneFeedOn, {{"FLOOD_CALC", "Yes"}}), true},
        {With(kOneFeedOn, {{"FLOOD_CALC", "Yes"}, {"STAGETYPE", "1"}}), false},
        {{{"NHYPASS", "2"}}, false},
        {kOneFeedOn, false},
    };
    for (const auto& c : cases) {
        auto b = Stage({.values = c.values, .components = {"A", "B", "C", "D"}});
        // The label is taken from the last option, the one added to the common feed setting.
        const std::string label = c.values.back().first + "=" + c.values.back().second;
        ExpectAssigned(*b, {"COMPJOLVA", c.overList ? "{A, B, C, D}" : "{}", c.overList ? 206 : 90}, label);
        // With an empty set Y_HYT has no elements, so its starting fraction is checked only when
        // the list is used.
        if (c.overList) ExpectAssigned(*b, {"Y_HYT(C)", "0.25", 207}, label);
    }
}

TEST(StageAssignments, PanelLevelsStartFromTheLevelsForRatingsOneToFour) {
    // LEVELPM0 copies the panel levels when NHYPASS is at most 4 and the stage type is 0 or 2. The
    // last row has a rating within the range but stage type 1, so it keeps the default.
    const struct {
        int passes;
        int stageType;
        bool fromLevels;
    } cases[] = {{3, 0, true}, {4, 2, true}, {5, 0, false}, {6, 2, false}, {2, 1, false}};
    for (const auto& c : cases) {
        const std::string passes = std::to_string(c.passes);
        // LEVELPM(2) is set to 0.3 so that a copied level cannot be mistaken for the default start
        // of 1. Panel 2 must exist for this, so each case needs at least two passes.
        auto b = Stage({.values = {{"NHYPASS", passes}, {"STAGETYPE", std::to_string(c.stageType)}, {"LEVELPM(2)", "0.3"}}});
        const std::string label = "NHYPASS " + passes + ", STAGETYPE " + std::to_string(c.stageType);
        // HYPASS counts from 1 to NHYPASS, so 3 passes must print as {1, 2, 3}.
        std::string panels = "{1";
        for (int i = 2; i <= c.passes; ++i) panels += ", " + std::to_string(i);
        ExpectAssigned(*b, {"HYPASS", panels + "}", 85}, label);
        ExpectAssigned(*b, {"HT_WEIRM(2)", "0.05", 149}, label);
        ExpectSpec(*b, {"DCE_AREAM(2)", EQL_SpecType_Fixed, 153}, label);
        ExpectAssigned(*b, {"LEVELPM0(2)", c.fromLevels ? "0.3" : "1", c.fromLevels ? 280 : 156}, label);
        // The start levels stay fixed whichever statement gave their value.
        ExpectSpec(*b, {"LEVELPM0(1)", EQL_SpecType_Fixed, 157}, label);
    }
}

TEST(StageAssignments, ExactlyOneOfAReactiveHoldupAndItsRatioIsFixed) {
    // By default both ratios are fixed. Fixing the liquid holdup releases its own ratio, since
    // keeping both would specify the same quantity twice, and leaves the vapour side alone.
    auto b = Stage({.values = {{"MLR.SPEC", "Fixed"}}});
    ExpectSpec(*b, {"LHOLD_RAT", EQL_SpecType_Free, 182});
    ExpectSpec(*b, {"VHOLD_RAT", EQL_SpecType_Fixed, 185});
    // The same rule seen from the vapour side: statement 184 frees its ratio, and the liquid ratio
    // remains fixed by 183.
    auto v = Stage({.values = {{"MVR.SPEC", "Fixed"}}});
    ExpectSpec(*v, {"LHOLD_RAT", EQL_SpecType_Fixed, 183});
    ExpectSpec(*v, {"VHOLD_RAT", EQL_SpecType_Free, 184});
}

TEST(StageAssignments, ReactionsAndWorkVectors) {
    // Three separate sizes are given so that a vector dimensioned by the wrong count would show:
    // NINT = 3 and NREALB = 1.
    auto b = Stage({.values = {{"NR", "2"}, {"NINT", "3"}, {"NREALB", "1"}}});
    ExpectAssigned(*b, {"REACTIONS", "{1, 2}", 82});
    ExpectAssigned(*b, {"RPHASE(2)", "\"L\"", 174});
    for (const char* path : {"COEF(A,1)", "COEF(B,2)"}) ExpectSpec(*b, {path, EQL_SpecType_Fixed, 175});
    ExpectAssigned(*b, {"EQL_INTV_SET1", "{1, 2, 3}", 36});
    ExpectAssigned(*b, {"EQL_REALBV_SET1", "{1}", 39});
    // No count is given for REALV, so its set is empty and, as the last check confirms, the vector
    // has no elements.
    ExpectAssigned(*b, {"EQL_REALV_SET1", "{}", 37});
    ExpectSpec(*b, {"INTV(3)", EQL_SpecType_Fixed, 178});
    ExpectSpec(*b, {"REALBV(1)", EQL_SpecType_Fixed, 181});
    EXPECT_EQ(b->As<EQL_STAGE>().REALV.ElementCount(), 0);
}

// ---- electrolytes ----

TEST(StageAssignments, TrueComponentsFollowTheListsChemistry) {
    // The list options are passed with a trailing quotation mark, while the sets read from them,
    // {GLCHEM} and {Yes}, no longer show it.
    const ZQValue glchem = EQL_StrSetValue("GLCHEM\"");
    const ZQValue none = EQL_StrSetValue("<none>\"");
    const ZQValue yes = EQL_StrSetValue("Yes\"");
    const struct {
        const char* label;
        std::map<std::string, ZQValue> options;
        Values values;
        bool trueComponents;
    } cases[] = {
        {"chemistry, true components", {{"CHEMISTRY", glchem}, {"TRUE-COMP", yes}}, {}, true},
        {"no chemistry named", {{"CHEMISTRY", none}, {"TRUE-COMP", yes}}, {}, false},
        {"apparent components", {{"CHEMISTRY", glchem}, {"TRUE-COMP", EQL_StrSetValue("No\"")}}, {}, false},
        {"two liquids", {{"CHEMISTRY", glchem}, {"TRUE-COMP", yes}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, false},
        {"no chemistry at all", {{"TRUE-COMP", yes}}, {}, false},
    };
    for (const auto& c : cases) {
        auto b = Stage({.values = c.values, .listOptions = c.options});
        ExpectAssigned(*b, {"TRUECOMPS", c.trueComponents ? "\"Yes\"" : "\"No\"", c.trueComponents ? 241 : 242}, c.label);
        // On true components the holdups MC stop being initial conditions and the temperature
        // becomes one instead, while MCP remains initial in both situations.
        ExpectSpec(*b, {"MC(A)", c.trueComponents ? EQL_SpecType_Free : EQL_SpecType_Initial, c.trueComponents ? 244 : 243}, c.label);
        ExpectSpec(*b, {"MCP(B)", EQL_SpecType_Initial, 236}, c.label);
        auto& st = b->As<EQL_STAGE>();
        EXPECT_EQ(st.T.CurrSpec(), c.trueComponents ? EQL_SpecType_Initial : EQL_SpecType_Free) << c.label;
        // The statement number is read only in this branch, because otherwise the temperature's
        // specification is left as it is by default.
        if (c.trueComponents) {
            EXPECT_EQ(st.T.SPEC().Provenance().statement, 245) << c.label;
        }
    }
    // The intermediate values are checked in their own right, so that a failure of TRUECOMPS can
    // be traced. The chemistry passes from the set GLOBALCHEM through CHEMID to CHEMISTRYNAME, and
    // the other option passes from SIMAPP to SSIMAPP.
    auto b = Stage({.listOptions = {{"CHEMISTRY", glchem}, {"TRUE-COMP", yes}}});
    ExpectAssigned(*b, {"GLOBALCHEM", "{GLCHEM}", 235});
    ExpectAssigned(*b, {"SIMAPP", "{Yes}", 237});
    ExpectAssigned(*b, {"SSIMAPP", "\"Yes\"", 240});
    ExpectAssigned(*b, {"CHEMID", "\"Chemistry.GLCHEM\"", 238});
    ExpectAssigned(*b, {"CHEMISTRYNAME", "\"Chemistry.GLCHEM\"", 239});
}

// ---- external condenser, reverse flow, heating ----

TEST(StageAssignments, AnExternalCondenserJoinsItsDrawsToTheConnectedDistillatePorts) {
    // The number of joins must equal the number of connected distillate ports, so the rows give
    // one, two and none.
    const struct { bool vapourDistillate, liquidDistillate; } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        // Ports without a stream are left out of the map altogether, so the model sees them as
        // never connected.
        std::map<std::string, Streams> ports;
        if (c.vapourDistillate) ports["OUT_VD"] = {"VD"};
        if (c.liquidDistillate) ports["OUT_LD"] = {"LD"};
        auto b = Stage({.values = {{"ISEXTERNAL", "true"}}, .more = ports});
        const std::string label = std::string(c.vapourDistillate ? "vapour" : "") + (c.liquidDistillate ? " liquid" : "") + " distillate";
        auto& st = b->As<EQL_STAGE>();
        EXPECT_EQ(st.JoinCount(), int(c.vapourDistillate) + int(c.liquidDistillate)) << label;
        // Comparing a set with a name by >= asks whether the set contains it and yields 1 or 0.
        // JoinCount alone would not show which draw was joined to which port.
        EXPECT_EQ(st.VAPDRAW.ConnectionSet().Contents() >= "OUT_VD", c.vapourDistillate ? 1 : 0) << label;
        EXPECT_EQ(st.LIQDRAW.ConnectionSet().Contents() >= "OUT_LD", c.liquidDistillate ? 1 : 0) << label;
        // The name is replaced only when the liquid distillate is connected; otherwise statement
        // 247 still stands behind it.
        ExpectAssigned(*b, {"DISTL_NAME", c.liquidDistillate ? "\"Out_LD\"" : "\"distl\"", c.liquidDistillate ? 270 : 247}, label);
        ExpectAssigned(*b, {"STAGETYPE", "1", 265}, label);
        ExpectAssigned(*b, {"BLOCKID", "\"\"", 249}, label);
        ExpectAssigned(*b, {"BLOCKVERSION", "\"\"", 250}, label);
        ExpectAssigned(*b, {"LATESTVERSION", "11", 66}, label);  // read before the version is cleared
        ExpectAssigned(*b, {"LIQUIDHEAD", "\"No\"", 251}, label);
        ExpectAssigned(*b, {"LIQIN.FRAC", "1", 252}, label);
        // The ports that the external condenser does not use are closed off with zero flow, and
        // their remaining variables are fixed below so that they do not add unknowns.
        ExpectAssigned(*b, {"LIQIN.F", "0", 254}, label);
        ExpectAssigned(*b, {"VAPOUT.F", "0", 266}, label);
        const struct {
            const char* path;
            int statement;
        } fixed[] = {{"LIQIN.FRAC", 253}, {"LIQIN.F", 255},  {"LIQIN.Z(B)", 256},  {"LIQIN.P", 257},
                     {"LIQIN.T", 258},    {"LIQIN.H", 259},  {"VAPOUT.Z(A)", 260}, {"VAPOUT.ZR(B)", 261},
                     {"VAPOUT.T", 262},   {"VAPOUT.H", 263}, {"VAPOUT.HR", 264},   {"VAPOUT.F", 267}};
        // LIQIN.FRAC, LIQIN.F and VAPOUT.F carry one statement for the value and the next for the
        // specification, so 252 above and 253 here do not contradict each other.
        for (const auto& f : fixed) ExpectSpec(*b, {f.path, EQL_SpecType_Fixed, f.statement}, label);
    }
    // Not an external condenser: no join, whatever is connected.
    auto b = Stage({.more = {{"OUT_VD", {"VD"}}, {"OUT_LD", {"LD"}}}});
    EXPECT_EQ(b->As<EQL_STAGE>().JoinCount(), 0);
    ExpectAssigned(*b, {"STAGETYPE", "0", 71});
    // Any provenance other than Model will do: the point is that the closing statements for the
    // unused ports did not run.
    EXPECT_NE(Property(*b, "LIQIN.F").Provenance().kind, eqx::Provenance::Model);
}

TEST(StageAssignments, ReverseFlowLeavesTheVapourFlowsUnbounded) {
    auto b = Stage({.values = {{"REVERSEFLOW", "true"}}});
    // By default statements 271 to 273 set these lower bounds to zero. With reverse flow the
    // statements are skipped, so the bound comes from elsewhere and must admit negative flows.
    for (const char* path : {"VAPIN.F.LOWER", "FV_OUT.LOWER", "FV_INP.LOWER"}) {
        EXPECT_NE(Property(*b, path).Provenance().kind, eqx::Provenance::Model) << path;
        EXPECT_LT(Property(*b, path).v().Real(), 0.0) << path;
    }
}

TEST(StageAssignments, TheHeatingOptionFixesOrFreesTheDuty) {
    // Each heating option has its own statement, so the number separates rows that end with the
    // same specification: LMTD and Condensing both free the duty, but through 288 and 289.
    // Adiabatic stays with the earlier statement 114.
    const struct {
        const char* option;
        Streams heatIn;
        // The last two rows differ in this alone. A heat inlet without an outlet frees the duty
        // through 293, even though the option asks for a constant duty; with an outlet the duty is
        // fixed again through 286.
        bool heatOut;
        EQL_SpecType duty;
        int statement;
        bool mediumOutletInitial;
    } cases[] = {
        {"Constant duty", {}, false, EQL_SpecType_Fixed, 286, false},
        {"constant temperature", {}, false, EQL_SpecType_Free, 287, false},
        {"LMTD", {}, false, EQL_SpecType_Free, 288, false},
        {"Condensing", {}, false, EQL_SpecType_Free, 289, false},
        {"Evaporating", {}, false, EQL_SpecType_Free, 290, false},
        {"Dynamic", {}, false, EQL_SpecType_Free, 291, true},
        {"Adiabatic", {}, false, EQL_SpecType_Fixed, 114, false},
        {"Constant duty", {"H1"}, false, EQL_SpecType_Free, 293, false},
        {"Constant duty", {"H1"}, true, EQL_SpecType_Fixed, 286, false},
    };
    for (const auto& c : cases) {
        // IN_HS is passed to Connect even when its stream list is empty, which has to count as not
        // connected for the rows without heat input.
        std::map<std::string, Streams> ports = {{"IN_HS", c.heatIn}};
        if (c.heatOut) ports["OUT_HS"] = {"HO"};
        auto b = Stage({.values = {{"HEATOPT", c.option}}, .more = ports});
        const std::string label = std::string(c.option) + (c.heatIn.empty() ? "" : ", heat in") + (c.heatOut ? ", heat out" : "");
        ExpectSpec(*b, {"QR", c.duty, c.statement}, label);
        auto& st = b->As<EQL_STAGE>();
        // Only the dynamic option makes the medium's outlet temperature an initial condition; the
        // other rows make sure that it stays free.
        EXPECT_EQ(st.TMED_OUT.CurrSpec(), c.mediumOutletInitial ? EQL_SpecType_Initial : EQL_SpecType_Free) << label;
        if (c.mediumOutletInitial) {
            EXPECT_EQ(st.TMED_OUT.SPEC().Provenance().statement, 292) << label;
        }
    }
}

// ---- refusals ----

TEST(StageAssignments, AnOptionValueOutsideItsListIsRefused) {
    // "Distillate" is a fragment of the valid "Reflux-and-Distillate", so a match on part of a
    // name would be noticed. LHOLDBASIS extends the check to an option whose value is a number.
    const struct {
        const char* option;
        const char* value;
    } cases[] = {
        {"SCOPT", "Distillate"}, {"RTYPE", "KINETIC"}, {"VALIDPHASES", "Vapor-Only"}, {"LHOLDBASIS", "4"}, {"FLOOD_CALC", "Maybe"}};
    for (const auto& c : cases) {
        // The stage is built step by step instead of through the Stage helper, so that the
        // defaults are in place and Set is the only call inside the try block.
        kt::Built b("STAGE", {"A", "B"});
        b.fs.SetDims();
        b.fs.ExecuteAssignments();
        try {
            b.Set(c.option, c.value);
            // Reached only if Set returns normally. Without this line an accepted value would let
            // the case pass without a check on the refusal.
            ADD_FAILURE() << c.option << " accepted " << c.value;
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            // The message must name the option by its full path, block included, so that a user
            // with several stages can tell which one was refused.
            EXPECT_NE(what.find("is not one of the valid values of \"B1." + std::string(c.option) + "\""), std::string::npos) << what;
        }
        // The option keeps its value.
        EXPECT_EQ(Property(b, c.option).v().ToText().find(c.value), std::string::npos) << c.option;
    }
}

}  // namespace stage_assignments_test
