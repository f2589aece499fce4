// The reboiler stage's assignment pass: which conditional property models exist for each valid-phases
// option, thermal efficiency and feed flash; the defaults, specifications and bounds with the
// statements that made them; what the efficiency type, the flashed side feeds and the heating option
// decide at the end of the pass.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/column/reboilerzuk.h"
#include "support/built_model.h"

namespace reboilerzuk_assignments_test {

using Values = kt::Settings;
using kt::Assigned;
using kt::ExpectAssigned;
using kt::ExpectSpec;
using kt::Ports;
using kt::Property;
using kt::Specified;

// Each call builds a separate model owned by its caller, so no setting or connection carries over
// from one case to the next. The two default components are part of what the tests expect: the
// Murphree case reads "{A, B}" for COMPJOLVA, so a changed default list would break it.
std::unique_ptr<kt::Built> Reboiler(const Values& values, const Ports& ports = {},
                                    const std::vector<std::string>& components = {"A", "B"}) {
    return kt::Make("REBOILERZUK", values, ports, components);
}

// ---- conditional property models ----

enum class Per { Stage, FeedAbove, FeedOn };
// The test builds two paths from each name, "B1.<name>" for the array and "B1.EQL_<name>_SET1" for
// the set that switches it on. The second entry says what the element count follows once the model
// is selected: one for the stage, one per member of ABOVES, or one per member of ONS. Only models
// listed here are examined, so a new one needs a row before naming it in a case has any effect.
const std::vector<std::pair<std::string, Per>> kPropertyModels = {
    {"PFLASH2", Per::Stage},        {"PFLASH2EQ", Per::Stage},  {"PFLASH2W", Per::Stage},    {"PFLASH2WEQ", Per::Stage},
    {"PVAPOUT", Per::Stage},        {"PVAPOUT2", Per::Stage},   {"PLIQOUT", Per::Stage},     {"PFLASH2AB", Per::FeedAbove},
    {"PFLASH2WAB", Per::FeedAbove}, {"PFLASH2ON", Per::FeedOn}, {"PFLASH2WON", Per::FeedOn},
};

// Every case goes through the whole table, so a model that should be absent is checked as strictly
// as one that should exist: its set must read "{}" and its array hold no element.
TEST(ReboilerzukAssignments, ConditionalPropertyModelsFollowTheOptions) {
    // These two are selected whenever FEEDVALIDPHASES keeps its default, even with no feed
    // connected and whatever VALIDPHASES says: the "free water" case still expects them, because
    // that option changes the stage's flash and not the feeds'.
    const std::set<std::string> feedFlashes = {"PFLASH2AB", "PFLASH2ON"};
    // The argument is taken by value, so the two names are added to a copy. The last case goes
    // without this helper, since free-water feed flashes take the place of both.
    auto with = [&](std::set<std::string> more) {
        more.insert(feedFlashes.begin(), feedFlashes.end());
        return more;
    };
    // A thermal efficiency replaces the stage's flash with its EQ counterpart and adds one outlet
    // model, PVAPOUT for vapour or PLIQOUT for liquid. PVAPOUT2 appears with feeds above.
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        std::set<std::string> selected;  // the arrays whose set is {1}
    } cases[] = {
        {"defaults", {}, {}, with({"PFLASH2"})},
        {"options in other letter case", {{"VALIDPHASES", "vapor-liquid"}, {"THERMALEFFTYPE", "NONE"}}, {}, with({"PFLASH2"})},
        {"upper-case phases", {{"VALIDPHASES", "VAPOR-LIQUID"}}, {}, with({"PFLASH2"})},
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
        {"feeds above and on", {{"ONS", "{F1,F2}"}}, {{"FAB", {"S1"}}, {"FON", {"F1", "F2"}}}, with({"PFLASH2", "PVAPOUT2"})},
        {"free-water feed flashes",
         {{"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ONS", "{F1}"}},
         {{"FAB", {"S1", "S2"}}, {"FON", {"F1", "F2"}}},
         {"PFLASH2", "PVAPOUT2", "PFLASH2WAB", "PFLASH2WON"}},
    };
    for (const auto& c : cases) {
        auto b = Reboiler(c.values, c.ports);
        auto& r = b->As<EQL_REBOILERZUK>();
        // The sizes come from the built model's sets and not from the port lists, because a
        // connected side feed need not be flashed. In the last case FON has F1 and F2 but ONS is
        // {F1}, so PFLASH2WON has one element, while PFLASH2WAB has two for S1 and S2.
        const int above = Size(r.ABOVES.Contents());
        const int on = Size(r.ONS.Contents());
        for (const auto& [name, per] : kPropertyModels) {
            const bool selected = c.selected.count(name) != 0;
            // Casting to a reference throws if the path resolves to another kind of object, so a
            // wrong name cannot pass as an empty set.
            auto& set = dynamic_cast<EQL_Set&>(b->fs.Resolve("B1.EQL_" + name + "_SET1"));
            EXPECT_EQ(set.Contents().ToText(), selected ? "{1}" : "{}") << c.label << ": " << name;
            auto& array = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1." + name));
            const int perSelection = per == Per::Stage ? 1 : per == Per::FeedAbove ? above : on;
            // The set alone does not settle the count. With the defaults PFLASH2AB is selected and
            // its set reads "{1}", yet ABOVES is empty and the array has 0 elements.
            EXPECT_EQ(array.ElementCount(), selected ? perSelection : 0) << c.label << ": " << name;
        }
    }
}

// ---- defaults, specifications and bounds ----

TEST(ReboilerzukAssignments, DefaultsSpecificationsAndBounds) {
    // Four components make the equal fractions 1/4, the 0.25 expected below. One port of each kind
    // gives the indexed rows, such as FL_OVER(D1) and P_RATAB(S1), an element to look at. F1 is
    // connected but not named in ONS, hence ONS_TOT "{F1}" beside ONS "{}".
    auto b = Reboiler({}, {{"FAB", {"S1"}}, {"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"FON", {"F1"}}}, {"A", "B", "C", "D"});
    // Each row holds a path, its value as text and the number of the statement that assigned it,
    // so the right value from another statement does not match. The fraction rows take a different
    // component each time, from Y(A) to X2_EQ(D).
    const std::vector<Assigned> expected = {
        // flowsheet globals
        {"DEL_PL", "0.0001", 1},
        {"DEL_PU", "5", 2},
        {"EPS", "1e-05", 6},
        {"GLOBALTIMESCALER", "3600", 9},
        {"PI", "3.141593", 14},
        {"UCF13", "0.0001", 21},
        {"UEC1", "9.80665", 26},
        {"V_HEEL", "-0.001", 30},
        {"ZERO", "0", 31},
        // parameters, options and sets
        {"TIMESCALER", "3600", 43},
        {"DEL_VL1", "-0.005", 44},
        {"DEL_VL2", "-0.005", 45},
        {"MJ_TO_GJ", "0.001", 46},
        {"NSTAGE", "3", 47},
        {"VALIDPHASES", "\"Vapor-Liquid\"", 48},
        {"FEEDVALIDPHASES", "\"Vapor-Liquid\"", 49},
        {"PUMPAB", "{}", 50},
        {"HEATOPT", "\"Constant duty\"", 51},
        {"LMTDFLOWDIR", "\"Countercurrent\"", 52},
        {"ORIENTATION", "\"Vertical\"", 53},
        {"H_TYPE", "\"Flat\"", 54},
        {"LIQUIDHEAD", "\"No\"", 55},
        {"ONEDUM", "1", 56},
        {"NHYPASS", "0", 57},
        {"HYPASS", "{}", 58},
        {"THERMALEFFTYPE", "\"None\"", 60},
        {"COMPJOLVA", "{}", 61},
        {"COMPSUB", "{}", 62},
        {"EQHEATCAP", "\"No\"", 63},
        {"ENVHTTRANS", "\"No\"", 64},
        // overflows, head, duty, geometry
        {"FL_OVER(D1)", "0", 65},
        {"FV_OVER(V1)", "0", 66},
        {"WD_OVER", "0", 67},
        {"BOTTOMS_LIQ_OVER", "0", 68},
        {"PHEAD", "0", 70},
        {"PHEAD.LOWER", "0", 71},
        {"VESHEAD", "0", 73},
        {"QR", "0", 76},
        {"QHT.LOWER", "-1e+10", 78},
        {"QHT.UPPER", "1e+10", 79},
        {"EFFO", "1", 88},
        // equal fractions of the four components
        {"Y(A)", "0.25", 92},
        {"Y_EQ(B)", "0.25", 93},
        {"X(C)", "0.25", 94},
        {"X2_EQ(D)", "0.25", 99},
        // feeds
        {"ABOVES", "{S1}", 100},
        {"X_AB(B,S1)", "0.25", 101},
        {"X1_AB(C,S1)", "0.25", 102},
        {"Y_AB(D,S1)", "0.25", 104},
        {"P_RATAB(S1)", "1", 105},
        {"ONS_TOT", "{F1}", 107},
        {"ONS", "{}", 108},
        {"ONSVAP", "{}", 109},
        // draws, efficiencies, bypasses, equipment
        {"FML(D1)", "1", 115},
        {"EFF_THERMAL_VAP", "1", 117},
        {"EFF_THERMAL_LIQ", "1", 119},
        {"FV_BYPASS", "0", 121},
        {"FL_BYPASS", "0", 122},
        {"EQUIPMASS", "0", 124},
        {"EQUIPCP", "0.5", 126},
        {"QENV", "0", 127},
        {"UENV", "0.0005", 129},
        // no Murphree efficiency: the efficiency type is reassigned at the end
        {"EFFTYPE", "\"Vaporization\"", 132},
    };
    for (const auto& e : expected) ExpectAssigned(*b, e);
    // Value and specification can come from separate statements, in either order: VESHEAD is fixed
    // by 72 and valued by 73, EQUIPCP is fixed by 125 and valued by 126. QR ends at 134 because
    // the default heating option is constant duty and no heat stream is connected.
    const std::vector<Specified> specs = {
        {"TAMB", EQL_SpecType_Fixed, 18},
        {"E", EQL_SpecType_Free, 69},
        {"VESHEAD", EQL_SpecType_Fixed, 72},
        {"MC(D)", EQL_SpecType_Initial, 74},
        {"V", EQL_SpecType_Fixed, 75},
        {"TMED", EQL_SpecType_Fixed, 80},
        {"LAMBDA_HEAT", EQL_SpecType_Fixed, 85},
        {"STAGEAREA", EQL_SpecType_Fixed, 87},
        {"EFFO", EQL_SpecType_Fixed, 89},
        {"DIAM", EQL_SpecType_Fixed, 90},
        {"HT", EQL_SpecType_Fixed, 91},
        {"P_RATAB(S1)", EQL_SpecType_Fixed, 106},
        {"FML(D1)", EQL_SpecType_Fixed, 116},
        {"EFF_THERMAL_VAP", EQL_SpecType_Fixed, 118},
        {"EFF_THERMAL_LIQ", EQL_SpecType_Fixed, 120},
        {"EQUIPMASS", EQL_SpecType_Fixed, 123},
        {"EQUIPCP", EQL_SpecType_Fixed, 125},
        {"UENV", EQL_SpecType_Fixed, 128},
        {"QR", EQL_SpecType_Fixed, 134},
    };
    for (const auto& s : specs) ExpectSpec(*b, s);
    // No flashed side feed: the arrays over "ONS" have no element.
    EXPECT_FALSE(b->Exists("X_ON(A,F1)"));
}

// ---- the statements at the end of the pass ----

TEST(ReboilerzukAssignments, EfficiencyTypeFlashedFeedsAndHeatingOption) {
    // Connecting the feeds does not decide how they enter; each case's ONS or ONSVAP names the
    // flashed or the vapour one.
    const Ports sideFeeds = {{"FON", {"F1", "F2"}}};
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        // Statement 0 marks a value the case itself supplied, as with EFFTYPE "Murphree".
        // Statements 130 and 131 hand that type on to whichever equilibrium flash is in force,
        // PFLASH2EQ or PFLASH2WEQ.
        std::vector<Assigned> expected;
        // An empty list here or in the expected values means the case checks nothing of that kind,
        // not that nothing was assigned. For constant duty, entering heat streams alone free QR,
        // and adding a leaving one fixes it again.
        std::vector<Specified> specs;
    } cases[] = {
        {"Murphree on a flashed feed, vapour efficiency",
         {{"EFFTYPE", "Murphree"}, {"ONS", "{F1}"}, {"THERMALEFFTYPE", "Vapor"}},
         sideFeeds,
         {{"COMPJOLVA", "{A, B}", 114}, {"PFLASH2EQ(1).EFFTYPE", "\"Murphree\"", 130}, {"EFFTYPE", "\"Murphree\"", 0}},
         {}},
        // A vapour feed alone keeps the Murphree efficiency but not the entering-vapour components.
        {"Murphree on a vapour feed, free water, liquid efficiency",
         {{"EFFTYPE", "Murphree"}, {"ONSVAP", "{F2}"}, {"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         sideFeeds,
         {{"COMPJOLVA", "{}", 61}, {"PFLASH2WEQ(1).EFFTYPE", "\"Murphree\"", 131}, {"EFFTYPE", "\"Murphree\"", 0}},
         {}},
        {"Murphree at equilibrium", {{"EFFTYPE", "Murphree"}, {"ONS", "{F1}"}}, sideFeeds, {{"EFFTYPE", "\"Murphree\"", 0}}, {}},
        // Statement 132 reassigns "Vaporization", below the user's value in the host's ranking; the
        // equations fall back all the same (reboilerzuk_equations_test.cpp).
        {"Murphree without side feeds", {{"EFFTYPE", "Murphree"}}, {}, {{"EFFTYPE", "\"Murphree\"", 0}, {"COMPJOLVA", "{}", 61}}, {}},
        {"three passes", {{"NHYPASS", "3"}}, {}, {{"HYPASS", "{1, 2, 3}", 58}}, {}},
        {"constant duty, heat streams entering", {}, {{"IN_HS", {"H1"}}}, {}, {{"QR", EQL_SpecType_Free, 133}}},
        {"constant duty, heat streams passing on", {}, {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}, {{"QR", EQL_SpecType_Fixed, 134}}},
        {"constant temperature", {{"HEATOPT", "Constant temperature"}}, {}, {}, {{"QR", EQL_SpecType_Free, 135}}},
        {"LMTD", {{"HEATOPT", "lmtd"}}, {}, {}, {{"QR", EQL_SpecType_Free, 136}}},
        {"dynamic", {{"HEATOPT", "Dynamic"}}, {}, {}, {{"QR", EQL_SpecType_Free, 137}}},
        {"condensing", {{"HEATOPT", "CONDENSING"}}, {}, {}, {{"QR", EQL_SpecType_Free, 138}}},
    };
    // The label goes with each check, so that a failure can be traced to its case; several cases
    // look at the same path, QR above all, and differ only in the statement number or
    // specification.
    for (const auto& c : cases) {
        auto b = Reboiler(c.values, c.ports);
        for (const auto& e : c.expected) ExpectAssigned(*b, e, c.label);
        for (const auto& s : c.specs) ExpectSpec(*b, s, c.label);
    }
}

}  // namespace reboilerzuk_assignments_test
