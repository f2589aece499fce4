// The pumparound: which property sub-model each phase set selects and what it is handed, the duty's
// specification by the heat ports, the residuals of the mole balance and of every outlet block at
// one hand-set point, the duty, enthalpy-rise and pressure-drop routines at their limits, and the
// whole model with its flash at a consistent point computed from the stand-in property laws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/column/pumparound.h"
#include "support/built_model.h"

namespace pumparound_test {

using Values = kt::Settings;
using Numbers = kt::Values;
using kt::Property;
using kt::SetPoint;

// What a test varies about a built model. Each member has a default, so a designated initialiser
// names only what differs: Pumparound({.ports = ...}) leaves the values and list options empty.
struct Options {
    Values values = {};
    // Port name to the names of the streams connected to it, such as IN_HS to H1; a port left out
    // stays unconnected.
    std::map<std::string, std::vector<std::string>> ports = {};
    std::map<std::string, ZQValue> listOptions = {};
};

// The list options and the connections go in before Run, because what the run assigns depends on
// them: a chemistry on the list changes the flash selected, a connected heat inlet frees the duty.
// The component list is fixed at A and B, so a test that needs other components builds its model
// itself.
std::unique_ptr<kt::Built> Pumparound(const Options& s = {}) {
    auto b = std::make_unique<kt::Built>("PUMPAROUND", std::vector<std::string>{"A", "B"});
    for (const auto& [option, value] : s.listOptions) b->fs.SetComponentListOption("Default", option, value);
    for (const auto& [port, streams] : s.ports) b->Connect(port, streams);
    b->Run(s.values);
    return b;
}

// ---- assignments ----

const char* const kSubModels[] = {"PVAP", "PLIQ", "PELIQ", "PLIQW", "PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"};

// Looks at all eight sub-models in each case, not just the expected one: the selected one must
// have the index set {1} and one element, the others an empty set and no elements. A second
// sub-model selected by mistake therefore fails the case too.
TEST(PumparoundAssignments, EachPhaseSetSelectsItsOneSubModel) {
    // A list on true components with a chemistry: liquid-only and vapour-liquid operation take the
    // electrolyte flash, the other phase sets ignore the chemistry.
    const std::map<std::string, ZQValue> chemistry = {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}};
    struct Case {
        const char* phases;
        std::map<std::string, ZQValue> listOptions;
        const char* selected;  // nullptr: none
        const char* trueComponents;
        int statement;  // that set "TRUECOMPS"
    } cases[] = {
        {"Vapor-Liquid", {}, "PFLASH2", "No", 41},
        {"vapor-liquid", {}, "PFLASH2", "No", 41},
        {"Vapor-Only", {}, "PVAP", "No", 41},
        {"Liquid-Only", {}, "PLIQ", "No", 41},
        {"Liquid-FreeWater", {}, "PLIQW", "No", 41},
        {"Vapor-Liquid-Liquid", {}, "PFLASH3", "No", 41},
        {"Vapor-Liquid-FreeWater", {}, "PFLASH2W", "No", 41},
        {"Liquid-Liquid", {}, nullptr, "No", 41},
        {"Liquid-Only", chemistry, "PELIQ", "Yes", 40},
        {"Vapor-Liquid", chemistry, "PEFLASH2", "Yes", 40},
        {"Vapor-Liquid-Liquid", chemistry, "PFLASH3", "No", 41},
        {"Vapor-Liquid", {{"CHEMISTRY", EQL_StrSetValue("<none>\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}}, "PFLASH2", "No", 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Pumparound({.values = {{"VALIDPHASES", c.phases}}, .listOptions = c.listOptions});
        for (const char* name : kSubModels) {
            // The null test has to come first: a case that selects nothing has a null pointer
            // here, and comparing a std::string with it would be undefined behaviour.
            const bool selected = c.selected != nullptr && std::string(name) == c.selected;
            // The cast is to a reference, so an object of another type throws and fails the test
            // instead of yielding a null pointer.
            auto& set = dynamic_cast<EQL_Set&>(b->fs.Resolve(b->prefix + "EQL_" + name + "_SET1"));
            EXPECT_EQ(set.Contents().ToText(), selected ? "{1}" : "{}") << name;
            EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve(b->prefix + name)).ElementCount(), selected ? 1 : 0) << name;
        }
        // ToText gives a string value with its quotation marks, so the expected text is wrapped in
        // them.
        EXPECT_EQ(Property(*b, "TRUECOMPS").v().ToText(), std::string("\"") + c.trueComponents + "\"");
        // The statement number tells which assignment gave the value, which the value alone
        // doesn't: 40 goes with "Yes" on the electrolyte cases, 41 with "No", even for three
        // phases on a list that has a chemistry.
        EXPECT_EQ(Property(*b, "TRUECOMPS").Provenance().statement, c.statement);
    }
}

// Checks both the values handed down and the statements that hand them down. The list's option
// GLCHEM arrives as the path "Chemistry.GLCHEM", first in the pumparound's own CHEMISTRYNAME and
// then in the electrolyte sub-model. The three-phase case keeps the chemistry on the list, yet its
// sub-model is PFLASH3 and takes the liquid method and key components.
TEST(PumparoundAssignments, TheElectrolyteAndThreePhaseFlashesTakeThePumparoundsOptions) {
    const std::map<std::string, ZQValue> chemistry = {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}};
    struct Case {
        Values values;
        std::vector<std::tuple<std::string, std::string, int>> expected;  // path, value, statement
    } cases[] = {
        {{{"VALIDPHASES", "Liquid-Only"}},
         {{"CHEMISTRYNAME", "\"Chemistry.GLCHEM\"", 38},
          {"PELIQ(1).VALIDPHASES", "\"Liquid-Only\"", 42},
          {"PELIQ(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 43}}},
        {{{"VALIDPHASES", "Vapor-Liquid"}},
         {{"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 44}, {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.GLCHEM\"", 45}}},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"LIQIDMETHOD", "Density"}, {"KEYCOMPS", "{B}"}},
         {{"PFLASH3(1).LIQIDMETHOD", "\"Density\"", 46}, {"PFLASH3(1).KEYCOMPS", "{B}", 47}}},
    };
    for (const auto& c : cases) {
        auto b = Pumparound({.values = c.values, .listOptions = chemistry});
        for (const auto& [path, value, statement] : c.expected) {
            EXPECT_EQ(Property(*b, path).v().ToText(), value) << path;
            EXPECT_EQ(Property(*b, path).Provenance().statement, statement) << path;
        }
    }
}

// The duty is free in one case only, a heat inlet without a heat outlet, where statement 48
// replaces the specification made by statement 25. With both ports connected it stays fixed, as it
// does with neither. The liquid fraction is fixed only for liquid with free water.
TEST(PumparoundAssignments, TheDutyIsFreeWhenHeatOnlyEntersAndTheFreeWaterLiquidIsWhole) {
    struct Case {
        const char* label;
        Options setup;
        EQL_SpecType duty;
        int dutyStatement;
        EQL_SpecType liquidFraction;
    } cases[] = {
        {"no heat port", {}, EQL_SpecType_Fixed, 25, EQL_SpecType_Free},
        {"heat inlet", {.ports = {{"IN_HS", {"H1"}}}}, EQL_SpecType_Free, 48, EQL_SpecType_Free},
        {"heat outlet", {.ports = {{"OUT_HS", {"H2"}}}}, EQL_SpecType_Fixed, 25, EQL_SpecType_Free},
        {"both", {.ports = {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}}, EQL_SpecType_Fixed, 25, EQL_SpecType_Free},
        {"free water", {.values = {{"VALIDPHASES", "Liquid-FreeWater"}}}, EQL_SpecType_Fixed, 25, EQL_SpecType_Fixed},
    };
    for (const auto& c : cases) {
        auto b = Pumparound(c.setup);
        auto& qr = dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1.QR"));
        EXPECT_EQ(qr.CurrSpec(), c.duty) << c.label;
        // Asks for the origin of the specification, not of the duty's value, so a case that ends
        // up Fixed through some other statement than 25 would still fail.
        EXPECT_EQ(qr.SPEC().Provenance().statement, c.dutyStatement) << c.label;
        EXPECT_EQ(dynamic_cast<EQL_Variable&>(b->fs.Resolve("B1.LF")).CurrSpec(), c.liquidFraction) << c.label;
    }
    // A fresh free-water model for the values behind the specifications: the liquid fraction is 1
    // and the compositions start at an even split, 0.5 each for two components. The temperature
    // bounds are the same two limits that cut back the duty in the test of the limits further
    // down.
    auto b = Pumparound({.values = {{"VALIDPHASES", "Liquid-FreeWater"}}});
    EXPECT_EQ(Property(*b, "LF").Real(), 1.0);
    EXPECT_EQ(dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.T")).EQL_UPPERValue(), 9726.85);
    EXPECT_EQ(dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.T")).EQL_LOWERValue(), -253.15);
    EXPECT_EQ(Property(*b, "X(A)").Real(), 0.5);
    EXPECT_EQ(Property(*b, "ZT(B)").Real(), 0.5);
}

// ---- equations at a hand-set point ----

// One point for every configuration: the inlet, both outlets and the heater's phases, deliberately
// not consistent, so that each residual below is worked out from these numbers alone; members that one
// equation could read in each other's place hold values of their own (the product of a port's
// molar volume and its phase's density is not 1, the heater's and the outlets' states differ).
const Numbers kPoint = {
    {"PUMPIN.F", 10.0},    {"PUMPIN.Z(A)", 0.4}, {"PUMPIN.Z(B)", 0.6}, {"PUMPIN.H", -0.02},  {"PUMPIN.P", 2.0},
    {"VAPOUT.F", 3.0},     {"VAPOUT.Z(A)", 0.7}, {"VAPOUT.Z(B)", 0.3}, {"VAPOUT.H", 0.005},  {"VAPOUT.V", 24.0},
    {"VAPOUT.FRAC", 0.95}, {"VAPOUT.T", 61.0},   {"VAPOUT.P", 1.85},   {"LIQOUT.F", 7.0},    {"LIQOUT.Z(A)", 0.3},
    {"LIQOUT.Z(B)", 0.7},  {"LIQOUT.H", -0.03},  {"LIQOUT.V", 0.02},   {"LIQOUT.FRAC", 0.9}, {"LIQOUT.T", 60.5},
    {"LIQOUT.P", 1.75},    {"T", 60.0},          {"P", 1.8},           {"HV", 0.004},        {"HL", -0.028},
    {"RHOV", 0.05},        {"RHOL", 40.0},       {"LF", 0.7},          {"VF", 0.3},          {"H_DIFF", 0.001},
    {"FT", 12.0},          {"GEN(A)", 0.01},     {"GEN(B)", -0.02},    {"ZT(A)", 0.42},      {"ZT(B)", 0.58},
    {"X(A)", 0.32},        {"X(B)", 0.68},       {"Y(A)", 0.65},       {"Y(B)", 0.35},       {"X1(A)", 0.35},
    {"X1(B)", 0.65},       {"X2(A)", 0.1},       {"X2(B)", 0.9},       {"HL1", -0.025},      {"HL2", -0.04},
    {"RHOL1", 45.0},       {"RHOL2", 55.0},      {"BETA", 0.6},        {"LF1", 0.5},         {"LF2", 0.15},
    {"P_DROP", 0.1},       {"QR", 0.4},          {"Q", 0.3},           {"IN_HS.Q", 0.5},     {"OUT_HS.Q", 0.2},
};

// One equation and its residual at kPoint, written as the arithmetic on the point's numbers so
// that each term can be matched to a member. For vapour only, EQL_Eqn90 with nth 1 is the second
// component's: LIQOUT.Z(B) - PUMPIN.Z(B) = 0.7 - 0.6.
struct Expected {
    const char* equation;
    int nth;  // among the equations of that name, in component order
    double residual;
};

// The equations to check under one set of options. The list may be partial: for a composition
// equation it can name one component only, as EQL_Eqn90 does.
struct Block {
    const char* label;
    Values options;
    std::vector<Expected> expected;
};

const Block kBlocks[] = {
    {"plain mole balance", {}, {{"EQL_Eqn81", 0, 10.0 - (3.0 + 7.0)}}},
    {"true-component mole balance",
     {{"TRUECOMPS", "Yes"}},
     {{"EQL_Eqn82", 0, 10.0 - 12.0 * (1.0 - (0.01 - 0.02))}, {"EQL_Eqn83", 0, 12.0 - (3.0 + 7.0)}}},
    {"vapour only",
     {{"VALIDPHASES", "Vapor-Only"}},
     {{"EQL_Eqn84", 0, -1.0 + 0.95},
      {"EQL_Eqn85", 0, 3.0 - 10.0},
      {"EQL_Eqn86", 0, 0.7 - 0.4},
      {"EQL_Eqn86", 1, 0.3 - 0.6},
      {"EQL_Eqn87", 0, 0.005 - 0.004},
      {"EQL_Eqn88", 0, 1.0 - 24.0 * 0.05},
      {"EQL_Eqn89", 0, -1.0 + 0.9},
      {"EQL_Eqn90", 1, 0.7 - 0.6},
      {"EQL_Eqn91", 0, -0.03 - 0.004},
      {"EQL_Eqn92", 0, 1.0 - 0.02 * 0.05},
      {"EQL_Eqn93", 0, -0.02 - 0.005 + 0.001}}},
    {"liquid only",
     {{"VALIDPHASES", "Liquid-Only"}},
     {{"EQL_Eqn94", 0, -0.1},
      {"EQL_Eqn95", 0, 7.0 - 10.0},
      {"EQL_Eqn96", 0, 0.3 - 0.4},
      {"EQL_Eqn99", 0, -0.03 + 0.028},
      {"EQL_Eqn100", 0, 1.0 - 0.02 * 40.0},
      {"EQL_Eqn101", 0, -1.0 + 0.95},
      {"EQL_Eqn102", 0, 0.7 - 0.4},
      {"EQL_Eqn103", 0, 0.005 + 0.028},
      {"EQL_Eqn104", 0, 1.0 - 24.0 * 40.0},
      {"EQL_Eqn105", 0, -0.02 + 0.03 + 0.001}}},
    {"liquid only, true components",
     {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}},
     {{"EQL_Eqn97", 0, 7.0 - 12.0},
      {"EQL_Eqn98", 0, 10.0 * 0.4 - 12.0 * (0.3 - 0.01)},
      {"EQL_Eqn98", 1, 10.0 * 0.6 - 12.0 * (0.7 + 0.02)}}},
    {"liquid with free water",
     {{"VALIDPHASES", "Liquid-FreeWater"}},
     {{"EQL_Eqn106", 0, -0.1},
      {"EQL_Eqn107", 0, 7.0 - 10.0},
      {"EQL_Eqn108[1]", 0, 0.6 - 0.5 / 0.7},
      {"EQL_Eqn109", 0, 0.3 - (0.6 * 0.35 + 0.4 * 0.1)},
      {"EQL_Eqn109", 1, 0.7 - (0.6 * 0.65 + 0.4 * 0.9)},
      {"EQL_Eqn110", 0, -0.03 - (0.6 * -0.025 + 0.4 * -0.04)},
      {"EQL_Eqn111", 0, 1.0 - 40.0 * (0.6 / 45.0 + 0.4 / 55.0)},
      {"EQL_Eqn112", 0, 1.0 - 0.02 * 40.0},
      {"EQL_Eqn113", 0, -1.0 + 0.95},
      {"EQL_Eqn114", 0, 0.7 - 0.4},
      {"EQL_Eqn115", 0, 0.005 - (0.6 * -0.025 + 0.4 * -0.04)},
      {"EQL_Eqn116", 0, 1.0 - 24.0 * 40.0},
      {"EQL_Eqn117", 0, -0.02 + 0.03 + 0.001}}},
    {"vapour and liquid",
     {{"VALIDPHASES", "Vapor-Liquid"}},
     {{"EQL_Eqn118", 0, -0.1},
      {"EQL_Eqn119", 0, 7.0 - 0.7 * 10.0},
      {"EQL_Eqn122", 0, 0.3 - 0.32},
      {"EQL_Eqn122", 1, 0.7 - 0.68},
      {"EQL_Eqn125", 0, -1.0 + 0.95},
      {"EQL_Eqn123", 0, -0.03 + 0.028},
      {"EQL_Eqn124", 0, 1.0 - 0.02 * 40.0},
      {"EQL_Eqn126", 0, 0.7 - 0.65},
      {"EQL_Eqn127", 0, 0.005 - 0.004},
      {"EQL_Eqn128", 0, 1.0 - 24.0 * 0.05},
      {"EQL_Eqn129", 0, -0.02 - 0.7 * -0.03 - 0.3 * 0.005 + 0.001}}},
    {"vapour and liquid, true components",
     {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}},
     {{"EQL_Eqn120", 0, 7.0 - 0.7 * 12.0},
      {"EQL_Eqn121", 0, 10.0 * 0.4 - 12.0 * (0.42 - 0.01)},
      {"EQL_Eqn121", 1, 10.0 * 0.6 - 12.0 * (0.58 + 0.02)}}},
    {"vapour and two liquids",
     {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
     {{"EQL_Eqn130", 0, 0.7 - (0.5 + 0.15)},
      {"EQL_Eqn131", 0, -1.0 + 0.9},
      {"EQL_Eqn132", 0, 7.0 - 0.7 * 10.0},
      {"EQL_Eqn133[1]", 0, 0.6 - 0.5 / 0.7},
      {"EQL_Eqn134", 1, 0.7 - (0.6 * 0.65 + 0.4 * 0.9)},
      {"EQL_Eqn135", 0, -0.03 - (0.6 * -0.025 + 0.4 * -0.04)},
      {"EQL_Eqn136", 0, 1.0 - 40.0 * (0.6 / 45.0 + 0.4 / 55.0)},
      {"EQL_Eqn137", 0, 1.0 - 0.02 * 40.0},
      {"EQL_Eqn138", 0, -1.0 + 0.95},
      {"EQL_Eqn139", 1, 0.3 - 0.35},
      {"EQL_Eqn141", 0, 1.0 - 24.0 * 0.05},
      {"EQL_Eqn142", 0, -0.02 - 0.7 * -0.03 - 0.3 * 0.005 + 0.001}}},
    {"vapour, liquid and free water",
     {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
     {{"EQL_Eqn130", 0, 0.7 - (0.5 + 0.15)}, {"EQL_Eqn140", 0, 0.001}}},
    {"pressures and heat streams",
     {},
     {{"EQL_Eqn143", 0, 1.85 + (0.1 - 2.0)},
      {"EQL_Eqn144", 0, 60.0 - 61.0},
      {"EQL_Eqn145", 0, 1.8 - 1.85},
      {"EQL_Eqn146", 0, 60.5 - 61.0},
      {"EQL_Eqn147", 0, 1.75 - 1.85},
      {"EQL_Eqn148", 0, 0.2 + (0.4 - 0.5)},
      {"EQL_Eqn150", 0, 0.5},
      {"EQL_Eqn152[1]", 0, 0.001 - 0.3 / 10.0}}},
};

TEST(PumparoundEquations, EachBlockGivesTheHandComputedResiduals) {
    for (const Block& block : kBlocks) {
        SCOPED_TRACE(block.label);
        // Each block needs a model of its own, because the options decide which outlet equations
        // exist.
        auto b = Pumparound({.values = block.options});
        // The whole point is set in every configuration, including the members that its equations
        // don't read, so that one point serves all the blocks.
        SetPoint(*b, kPoint);
        for (const Expected& e : block.expected)
            EXPECT_NEAR(b->ResidualOf(e.equation, e.nth), e.residual, 1e-12) << e.equation << " #" << e.nth;
    }
}

// The property sub-model's links: the pumparound at the hand-set point, the sub-model's members at
// the pumparound's values each moved by a step of its own, the k-th link's (k + 1) / 64; each link
// is then its step, and a link that read another member of either side would show that member's
// value instead.
struct Links {
    const char* label;
    Values options;
    const char* subModel;
    // The sub-model's member and the pumparound's it is linked to, in order of emission; a
    // composition names the members of both components.
    std::vector<std::pair<std::string, std::string>> links;
};

// Expands the member pairs into pairs of scalar paths and keeps their order, which the test relies
// on when it compares by position. The sub-model's name decides whether a pair is a composition;
// both sides then get the same component, so {"X", "LIQOUT.Z"} becomes X(A) with LIQOUT.Z(A) and
// X(B) with LIQOUT.Z(B).
std::vector<std::pair<std::string, std::string>> Linked(std::initializer_list<std::pair<std::string, std::string>> members) {
    const std::set<std::string> compositions = {"Z", "X", "Y", "X1", "X2", "ZT", "GEN", "PUMPIN.Z", "LIQOUT.Z"};
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [own, theirs] : members) {
        if (compositions.count(own) == 0) {
            out.emplace_back(own, theirs);
            continue;
        }
        for (const char* c : {"A", "B"}) out.emplace_back(own + "(" + c + ")", theirs + "(" + c + ")");
    }
    return out;
}

// The order of the members is part of the expectation, so a new link has to be entered at the
// place where the model emits it. Most links join members of the same name; the exceptions matter
// most: the feed composition comes from PUMPIN.Z, while the electrolyte liquid links its X to
// LIQOUT.Z and its H to HL.
const Links kLinks[] = {
    {"vapour only",
     {{"VALIDPHASES", "Vapor-Only"}},
     "PVAP(1)",
     Linked({{"T", "T"}, {"P", "P"}, {"Z", "PUMPIN.Z"}, {"HV", "HV"}, {"RHOV", "RHOV"}})},
    {"liquid only",
     {{"VALIDPHASES", "Liquid-Only"}},
     "PLIQ(1)",
     Linked({{"T", "T"}, {"P", "P"}, {"Z", "PUMPIN.Z"}, {"HL", "HL"}, {"RHOL", "RHOL"}})},
    {"liquid only, true components",
     {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}},
     "PELIQ(1)",
     Linked({{"T", "T"}, {"P", "P"}, {"X", "LIQOUT.Z"}, {"H", "HL"}, {"RHOL", "RHOL"}, {"GEN", "GEN"}})},
    {"liquid with free water",
     {{"VALIDPHASES", "Liquid-FreeWater"}},
     "PLIQW(1)",
     Linked({{"T", "T"},
             {"P", "P"},
             {"X1", "X1"},
             {"X2", "X2"},
             {"Z", "PUMPIN.Z"},
             {"HL1", "HL1"},
             {"HL2", "HL2"},
             {"LF1", "LF1"},
             {"LF2", "LF2"},
             {"RHOL1", "RHOL1"},
             {"RHOL2", "RHOL2"}})},
    {"vapour and liquid",
     {{"VALIDPHASES", "Vapor-Liquid"}},
     "PFLASH2(1)",
     Linked({{"T", "T"},
             {"P", "P"},
             {"Y", "Y"},
             {"X", "X"},
             {"Z", "PUMPIN.Z"},
             {"HL", "HL"},
             {"HV", "HV"},
             {"LF", "LF"},
             {"VF", "VF"},
             {"RHOV", "RHOV"},
             {"RHOL", "RHOL"}})},
    {"vapour and liquid, true components",
     {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}},
     "PEFLASH2(1)",
     Linked({{"T", "T"},
             {"P", "P"},
             {"Y", "Y"},
             {"X", "X"},
             {"ZT", "ZT"},
             {"HL", "HL"},
             {"HV", "HV"},
             {"LF", "LF"},
             {"VF", "VF"},
             {"RHOV", "RHOV"},
             {"RHOL", "RHOL"},
             {"GEN", "GEN"}})},
    {"vapour and two liquids",
     {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
     "PFLASH3(1)",
     Linked({{"T", "T"},
             {"P", "P"},
             {"Y", "Y"},
             {"X1", "X1"},
             {"X2", "X2"},
             {"Z", "PUMPIN.Z"},
             {"HL1", "HL1"},
             {"HL2", "HL2"},
             {"HV", "HV"},
             {"LF1", "LF1"},
             {"LF2", "LF2"},
             {"VF", "VF"},
             {"RHOV", "RHOV"},
             {"RHOL1", "RHOL1"},
             {"RHOL2", "RHOL2"}})},
    {"vapour, liquid and free water",
     {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
     "PFLASH2W(1)",
     Linked({{"T", "T"},
             {"P", "P"},
             {"Y", "Y"},
             {"X1", "X1"},
             {"X2", "X2"},
             {"Z", "PUMPIN.Z"},
             {"HL1", "HL1"},
             {"HL2", "HL2"},
             {"HV", "HV"},
             {"LF1", "LF1"},
             {"LF2", "LF2"},
             {"VF", "VF"},
             {"RHOV", "RHOV"},
             {"RHOL1", "RHOL1"},
             {"RHOL2", "RHOL2"}})},
};

TEST(PumparoundEquations, EachPropertyLinkIsTheSubModelsStepAwayFromThePumparound) {
    // A map for finding the pumparound's value by name; at() throws for a name that the point
    // doesn't hold, so a misspelt link can't pass as a zero.
    const std::map<std::string, double> point(kPoint.begin(), kPoint.end());
    for (const Links& c : kLinks) {
        SCOPED_TRACE(c.label);
        auto b = Pumparound({.values = c.options});
        SetPoint(*b, kPoint);
        const std::string sub = std::string(c.subModel) + ".";
        // The steps are all different and, being multiples of 1/64, exact in binary. For vapour
        // only the first link puts PVAP(1).T at 60 + 1/64 = 60.015625 against the heater's 60, so
        // its residual must be 0.015625; the second link must show 0.03125, and so on. Two links
        // emitted in each other's place would thus show up.
        for (size_t k = 0; k < c.links.size(); ++k) b->Set(sub + c.links[k].first, kt::Num(point.at(c.links[k].second) + (k + 1) / 64.0));
        // The links in the sub-model's groups, in order of emission.
        eqx::EquationSet set = b->Equations();
        std::vector<double> seen;
        // Groups are counted from the model's base, and only those up to 80 are kept. This leaves
        // out the pumparound's own balance and outlet equations, whose numbers begin at EQL_Eqn81
        // in the table of blocks.
        for (int e : eqx::InForce(set))
            if (set.Equations()[static_cast<size_t>(e)].group - b->As<EQL_PUMPAROUND>().m_groupBase <= 80)
                seen.push_back(eqx::Residual(set, e));
        // Has to be an ASSERT: the loop below uses the position in seen as an index into the
        // expected links, so with more equations than links it would read past the end. A failure
        // here ends the whole test, later configurations included.
        ASSERT_EQ(seen.size(), c.links.size());
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], (k + 1) / 64.0, 1e-12) << c.links[k].first;
    }
}

// EQL_Eqn149 sets the outlet's heat to zero and EQL_Eqn150 the inlet's. The first is present only
// when the inlet alone is connected, the second whenever the inlet isn't, and neither when both
// are. The names are compared as a whole list, so an extra or repeated equation fails as well.
TEST(PumparoundEquations, TheHeatPortsConnectedDecideWhichPortCarriesNothing) {
    struct Case {
        const char* label;
        std::map<std::string, std::vector<std::string>> ports;
        std::vector<std::string> expected;
    } cases[] = {
        {"none", {}, {"EQL_Eqn150"}},
        {"inlet", {{"IN_HS", {"H1"}}}, {"EQL_Eqn149"}},
        {"outlet", {{"OUT_HS", {"H2"}}}, {"EQL_Eqn150"}},
        {"both", {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}},
    };
    for (const auto& c : cases) {
        auto b = Pumparound({.ports = c.ports});
        std::vector<std::string> found;
        eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations())
            if (e.name == "EQL_Eqn149" || e.name == "EQL_Eqn150") found.push_back(e.name);
        EXPECT_EQ(found, c.expected) << c.label;
    }
    // Only the inlet connected: the outlet carries nothing, and the free duty takes the inlet's heat.
    auto b = Pumparound({.ports = {{"IN_HS", {"H1"}}}});
    // At this point OUT_HS.Q is 0.2, and as the equation asks for zero its residual is that value
    // itself.
    SetPoint(*b, kPoint);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn149"), 0.2, 1e-12);
}

// Half-way into the last 5 degrees, u = 2.5 / 5 = 0.5 and S = 3 * 0.25 - 2 * 0.125 = 0.5, so a
// duty of 1 is cut to 0.5 and the residual is Q less that, 0.3 - 0.5. At a limit the duty is zero,
// and at 9800, beyond it, it stays zero instead of changing sign. The drop halves in the same way
// at P = 1.5e-5 bar, half a ramp above P_MIN.
TEST(PumparoundEquations, DutyAndPressureDropFollowTheirSpecificationsUpToTheLimits) {
    // The duty is cut back over DELTA_T (5) below T_MAX (9726.85) when heating, above T_MIN (-253.15)
    // when cooling: S(u) = 3u^2 - 2u^3 of the room left over DELTA_T. The pressure drop is ramped off
    // over |P_MIN| (1e-5 bar) above P_MIN.
    struct Case {
        const char* equation;
        // Two entries in each case: the specified duty or drop first, then the temperature or
        // pressure that limits it. The failure message reads the second by its index, so the order
        // matters.
        Numbers values;
        double residual;
    } cases[] = {
        {"EQL_Eqn151[1]", {{"QR", 1.0}, {"T", 100.0}}, 0.3 - 1.0},       {"EQL_Eqn151[1]", {{"QR", 1.0}, {"T", 9726.85 - 2.5}}, 0.3 - 0.5},
        {"EQL_Eqn151[1]", {{"QR", 1.0}, {"T", 9726.85}}, 0.3},           {"EQL_Eqn151[1]", {{"QR", 1.0}, {"T", 9800.0}}, 0.3},
        {"EQL_Eqn151[1]", {{"QR", -1.0}, {"T", 100.0}}, 0.3 + 1.0},      {"EQL_Eqn151[1]", {{"QR", -1.0}, {"T", -253.15 + 2.5}}, 0.3 + 0.5},
        {"EQL_Eqn151[1]", {{"QR", -1.0}, {"T", -253.15}}, 0.3},          {"EQL_Eqn153[1]", {{"P_DROPR", 0.2}, {"P", 1.5}}, 0.1 - 0.2},
        {"EQL_Eqn153[1]", {{"P_DROPR", 0.2}, {"P", 1.5e-5}}, 0.1 - 0.1}, {"EQL_Eqn153[1]", {{"P_DROPR", 0.2}, {"P", 1e-5}}, 0.1},
        {"EQL_Eqn153[1]", {{"P_DROPR", 0.2}, {"P", 0.0}}, 0.1},
    };
    // One model serves all the cases. Q = 0.3 and P_DROP = 0.1 stay as the point set them, while
    // each case sets again both the members that its own equation depends on, so nothing left by
    // an earlier case affects it.
    auto b = Pumparound();
    SetPoint(*b, kPoint);
    for (const auto& c : cases) {
        SetPoint(*b, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9)
            << c.equation << " at " << c.values[1].first << " = " << c.values[1].second;
    }
}

// ---- end to end ----

namespace law = proplaw;
using Vec = std::array<double, 2>;

// Mole-fraction average of a pure-component property; the second overload serves the properties
// that depend on temperature, and the type of the function passed picks between them.
double Mix(const Vec& x, double (*property)(int)) { return x[0] * property(0) + x[1] * property(1); }
double Mix(const Vec& x, double t, double (*property)(int, double)) { return x[0] * property(0, t) + x[1] * property(1, t); }
// Volumes add, not densities, so the average is taken over the reciprocals: an even mixture of
// densities 40 and 50 has 1 / (0.0125 + 0.01) = 44.4 and not 45.
double LiquidDensity(const Vec& x) { return 1.0 / (x[0] / law::LiquidDensity(0) + x[1] / law::LiquidDensity(1)); }

// With these the duty adds 0.05 / 10 = 0.005 to the enthalpy per mole, and the stream is drawn at
// 6.0 + 0.1 = 6.1 to reach the heater at 6.
const double kT = 80.0, kP = 6.0, kF = 10.0, kDuty = 0.05, kDrop = 0.1;

// What every configuration shares: the heater at kT, kP, the duty raising the drawn stream's
// enthalpy by QR / F (the temperature is far from its limits), the specified drop far above its
// ramp, the heat ports unconnected.
Numbers Heater() {
    // The outlet heat is -kDuty because the heat balance is OUT_HS.Q + (QR - IN_HS.Q) = 0 and the
    // unconnected inlet carries nothing. Both outlets leave at the heater's temperature and
    // pressure, as the equations tying the ports together demand.
    return {{"T", kT},         {"P", kP},        {"QR", kDuty},        {"Q", kDuty},     {"H_DIFF", kDuty / kF},   {"P_DROPR", kDrop},
            {"P_DROP", kDrop}, {"IN_HS.Q", 0.0}, {"OUT_HS.Q", -kDuty}, {"PUMPIN.F", kF}, {"PUMPIN.P", kP + kDrop}, {"LIQOUT.FRAC", 1.0},
            {"LIQOUT.T", kT},  {"LIQOUT.P", kP}, {"VAPOUT.FRAC", 1.0}, {"VAPOUT.T", kT}, {"VAPOUT.P", kP}};
}

// Appends one entry for each name and component. Passing the pumparound's and the sub-model's
// names together gives them identical numbers, which is what brings the links between them to
// zero. The order of comps must be that of the values, and at least two are needed.
void PerComponent(Numbers& v, const std::vector<std::string>& names, const Vec& value, const std::vector<std::string>& comps) {
    for (const auto& name : names)
        for (int c = 0; c < 2; ++c) v.emplace_back(name + "(" + comps[static_cast<size_t>(c)] + ")", value[c]);
}

// Vapour and liquid: the heater flashes the drawn stream into a liquid at its bubble point and a
// vapour in equilibrium with it (for two components x_A = (1 - K_B) / (K_A - K_B), y = K x), 60 %
// liquid; on true components the same through the electrolyte flash, which generates nothing.
Numbers TwoPhasePoint(bool trueComponents) {
    const double lf = 0.6, vf = 0.4;
    const std::vector<std::string> comps = {"A", "B"};
    const Vec k = {law::KValue(0, kT, kP), law::KValue(1, kT, kP)};
    // From K_A x_A + K_B (1 - x_A) = 1, the vapour fractions adding up to one. For K values of 2
    // and 0.5 it gives x_A = 0.5 / 1.5 = 1/3 and y_A = 2/3. The K values must lie on either side
    // of 1, or the result is no composition.
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x = {xa, 1.0 - xa}, y = {k[0] * x[0], k[1] * x[1]};
    // The drawn composition is worked back from the two phases instead of flashing a given feed,
    // so the component balances close by construction and no iteration is needed.
    const Vec z = {lf * x[0] + vf * y[0], lf * x[1] + vf * y[1]};
    const double hl = Mix(x, kT, law::LiquidEnthalpy), hv = Mix(y, kT, law::VapourEnthalpy);
    const double rhol = LiquidDensity(x), rhov = law::VapourDensity(kT, kP);
    Numbers v = Heater();
    // The inlet enthalpy is what the two phases carry together less the duty per mole, which
    // closes the enthalpy balance. The flows are 6 of liquid and 4 of vapour, adding up to the
    // drawn 10.
    v.insert(v.end(), {{"LF", lf},
                       {"VF", vf},
                       {"HL", hl},
                       {"HV", hv},
                       {"RHOL", rhol},
                       {"RHOV", rhov},
                       {"PUMPIN.H", lf * hl + vf * hv - kDuty / kF},
                       {"LIQOUT.F", lf * kF},
                       {"LIQOUT.H", hl},
                       {"LIQOUT.V", 1.0 / rhol},
                       {"VAPOUT.F", vf * kF},
                       {"VAPOUT.H", hv},
                       {"VAPOUT.V", 1.0 / rhov}});
    // The rest of the point is the same for both flashes; only the path of the selected sub-model
    // changes.
    const std::string fl = trueComponents ? "PEFLASH2(1)." : "PFLASH2(1).";
    v.insert(v.end(), {{fl + "T", kT},
                       {fl + "P", kP},
                       {fl + "LF", lf},
                       {fl + "VF", vf},
                       {fl + "HL", hl},
                       {fl + "HV", hv},
                       {fl + "H", lf * hl + vf * hv},
                       {fl + "RHOL", rhol},
                       {fl + "RHOV", rhov},
                       {fl + "MWL", Mix(x, law::MolWeight)},
                       {fl + "MWV", Mix(y, law::MolWeight)}});
    PerComponent(v, {"X", "LIQOUT.Z", fl + "X"}, x, comps);
    PerComponent(v, {"Y", "VAPOUT.Z", fl + "Y"}, y, comps);
    PerComponent(v, {"PUMPIN.Z", fl + "Z"}, z, comps);
    if (trueComponents) {
        // The true flow equals the drawn flow because nothing is generated: PUMPIN.F = FT * (1 -
        // sum of GEN) with the sum zero. For the same reason ZT below equals the drawn
        // composition.
        v.emplace_back("FT", kF);
        v.emplace_back(fl + "HM", lf * hl + vf * hv);
        // The flash's entropies at the point; at its bubble point the phase factor of the vapour
        // is 1 - sum x Psat / P = 0.
        const double sl = Mix(x, kT, law::LiquidEntropy), sv = y[0] * law::VapourEntropy(0, kT, kP) + y[1] * law::VapourEntropy(1, kT, kP);
        v.insert(v.end(), {{fl + "SL", sl}, {fl + "SV", sv}, {fl + "S", lf * sl + vf * sv}, {fl + "VFACTOR", 0.0}, {fl + "LFACTOR", 0.0}});
        PerComponent(v, {"ZT", fl + "ZT"}, z, comps);
        PerComponent(v, {"GEN", fl + "GEN"}, {0.0, 0.0}, comps);
    } else {
        // The molar density times the mean molecular weight, a mass density. It is set on the
        // ordinary flash only.
        v.emplace_back(fl + "RHOML", rhol * Mix(x, law::MolWeight));
    }
    return v;
}

// A liquid with free water: the water (the second component) forms the second liquid and the
// other liquid holds none of it, so the liquid split follows the drawn composition; the liquid
// fraction is 1 and BETA the first liquid's share. Nothing leaves as vapour.
Numbers LiquidAndWaterPoint() {
    const std::vector<std::string> comps = {"A", "WATER"};
    // With pure liquids the component balance fixes the split: z_A = BETA * 1 + (1 - BETA) * 0, so
    // BETA is 0.3 and the water's share 0.7. Any other BETA would leave the balance of the mixed
    // liquid open.
    const Vec z = {0.3, 0.7}, x1 = {1.0, 0.0}, x2 = {0.0, 1.0};
    const double beta = z[0];
    const double hl1 = Mix(x1, kT, law::LiquidEnthalpy), hl2 = Mix(x2, kT, law::LiquidEnthalpy);
    const double rhol1 = LiquidDensity(x1), rhol2 = LiquidDensity(x2);
    const double hl = beta * hl1 + (1 - beta) * hl2, rhol = 1.0 / (beta / rhol1 + (1.0 - beta) / rhol2);
    Numbers v = Heater();
    // LF1 equals BETA because LF is 1. The vapour outlet has no flow but still gets the mixed
    // liquid's enthalpy and volume: its equations stay in force at zero flow and tie it to the
    // liquid, so zeros there would leave residuals.
    v.insert(v.end(), {{"LF", 1.0},
                       {"LF1", beta},
                       {"LF2", 1.0 - beta},
                       {"BETA", beta},
                       {"HL1", hl1},
                       {"HL2", hl2},
                       {"RHOL1", rhol1},
                       {"RHOL2", rhol2},
                       {"RHOL", rhol},
                       {"PUMPIN.H", hl - kDuty / kF},
                       {"LIQOUT.F", kF},
                       {"LIQOUT.H", hl},
                       {"LIQOUT.V", 1.0 / rhol},
                       {"VAPOUT.F", 0.0},
                       {"VAPOUT.H", hl},
                       {"VAPOUT.V", 1.0 / rhol}});
    const std::string fl = "PLIQW(1).";
    v.insert(v.end(), {{fl + "T", kT},
                       {fl + "P", kP},
                       {fl + "LF1", beta},
                       {fl + "LF2", 1.0 - beta},
                       {fl + "HL1", hl1},
                       {fl + "HL2", hl2},
                       {fl + "H", beta * hl1 + (1.0 - beta) * hl2},
                       {fl + "RHOL1", rhol1},
                       {fl + "RHOL2", rhol2},
                       {fl + "MWL1", Mix(x1, law::MolWeight)},
                       {fl + "MWL2", Mix(x2, law::MolWeight)}});
    PerComponent(v, {"X1", fl + "X1"}, x1, comps);
    PerComponent(v, {"X2", fl + "X2"}, x2, comps);
    // The vapour outlet takes the drawn composition too, for the same reason as its enthalpy and
    // volume.
    PerComponent(v, {"PUMPIN.Z", "LIQOUT.Z", "VAPOUT.Z", fl + "Z"}, z, comps);
    return v;
}

// Solves nothing: each point is computed from the property laws, and the assembled equations of
// the pumparound and its flash must all vanish there. Comparing the counts per object as well
// catches an equation that has gone missing, which residuals alone would not show.
TEST(PumparoundEndToEnd, EveryEquationInForceIsZeroAtAConsistentPoint) {
    const struct {
        const char* label;
        Values options;
        std::vector<std::string> components;
        Numbers point;
        std::map<std::string, int> equations;  // in force, per object
    } cases[] = {
        // 27 + 5N for N = 2 components with the heat ports unconnected (36 + 3N on true components,
        // 33 + 3N with free water); each property model has its own.
        {"vapour and liquid", {}, {"A", "B"}, TwoPhasePoint(false), {{"B1", 37}, {"B1.PFLASH2(1)", 15}}},
        {"vapour and liquid, true components",
         {{"TRUECOMPS", "Yes"}},
         {"A", "B"},
         TwoPhasePoint(true),
         {{"B1", 42}, {"B1.PEFLASH2(1)", 23}}},
        {"liquid with free water",
         {{"VALIDPHASES", "Liquid-FreeWater"}},
         {"A", "WATER"},
         LiquidAndWaterPoint(),
         {{"B1", 39}, {"B1.PLIQW(1)", 13}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Built here and not through Pumparound because the free-water case needs a component
        // named WATER.
        auto b = std::make_unique<kt::Built>("PUMPAROUND", c.components);
        b->Run(c.options);
        SetPoint(*b, c.point);
        // Gives the number of equations in force for each object as well as checking their
        // residuals. For two components the pumparound's are 27 + 10 = 37, 36 + 6 = 42 on true
        // components and 33 + 6 = 39 with free water.
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-12), c.equations);
    }
}

}  // namespace pumparound_test
