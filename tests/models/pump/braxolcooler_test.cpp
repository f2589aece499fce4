// The multistage-compressor cooler: which property sub-model the phases and the chemistry choose and
// what the electrolyte flashes are handed on the first call, the equation counts of its
// configurations, the residuals of every block at one hand-set point (the energy balance at a given
// duty, the pressure drop under each option, the split to the two outlets), the routines at their
// limits and at a zero divisor, the sub-models' links, and the whole cooler with its flash at a
// consistent point computed from the stand-in property laws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/pump/braxolcooler.h"
#include "support/built_model.h"
#include "support/links.h"
#include "support/steady_state.h"

namespace braxolcooler_test {

using Settings = kt::Settings;
using Numbers = kt::Values;
using kt::Property;
using kt::SetPoint;
using Ports = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Two feeds, so that a rule over the inlets, such as the larger fraction or the lower pressure,
// has two values to choose between. "OUT_LK" stays unconnected, which makes the cooler send vapour
// and liquid together through "OUT_P".
const Ports kOneOutlet = {{"IN_F", {"S1", "S2"}}, {"OUT_P", {"V1"}}};
// Connecting "OUT_LK" as well switches the cooler to its knock-out equations (78 to 96), in which
// vapour and liquid leave separately.
const Ports kKnockOut = {{"IN_F", {"S1", "S2"}}, {"OUT_P", {"V1"}}, {"OUT_LK", {"L1"}}};
// The two component-list options that together select electrolyte behaviour: "CHEMISTRY" turns
// "EFLASH" to "Yes" and supplies the name "Chemistry.C1", while "TRUE-COMP" decides "TRUECOMPS".
// They belong to the list, not to the block, so they go in through SetComponentListOption and not
// through the block's values.
const std::map<std::string, ZQValue> kChemistry = {{"CHEMISTRY", EQL_StrSetValue("C1\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}};

// The calculated pressure drops use it in the form v * (v + EPS), so the expected residuals of
// equations 100 and 104 must carry the same value. The mixer comparison also uses it as a value of
// "FIN".
const double kEps = 1e-5;  // the flowsheet's "EPS"

// What distinguishes one cooler under test from another. Each member has a default, so a test
// names just the members it changes, and an empty Configuration is a two-component cooler with one
// outlet and no chemistry.
struct Configuration {
    Settings values = {};
    Ports ports = kOneOutlet;
    std::map<std::string, ZQValue> listOptions = {};
    std::vector<std::string> components = {"A", "B"};
};

// Builds the cooler and runs it. The list options and the connections go in before Run, because
// the choice of sub-model and of equations depends on them. A connection or option added to the
// returned model afterwards would not have taken part in that run. The caller owns the result, and
// each call gives an independent model, so values set in one test case do not reach the next.
std::unique_ptr<kt::Built> Cooler(const Configuration& s = {}) {
    auto b = std::make_unique<kt::Built>("BRAXOLCOOLER", s.components);
    for (const auto& [option, value] : s.listOptions) b->fs.SetComponentListOption("Default", option, value);
    for (const auto& [port, streams] : s.ports) b->Connect(port, streams);
    b->Run(s.values);
    return b;
}

// ---- assignments ----

TEST(BraxolcoolerAssignments, ThePhaseOption) {
    // "Vapor-Liquid" until assigned, three valid values in this order, defaults shared.
    EQL_VALIDPHASETYPE_BRAXOLCOOLER fresh(true), other(true);
    EXPECT_STREQ(fresh.String(), "Vapor-Liquid");
    EXPECT_EQ(fresh.EQL_VALIDValue().ToText(), "{Vapor-Liquid, Vapor-Liquid-Liquid, Vapor-Only}");
    EXPECT_EQ(fresh.EQL_DefaultVALID(), other.EQL_DefaultVALID());
    EXPECT_EQ(fresh.EQL_DefaultVALUE(), other.EQL_DefaultVALUE());
}

// The full set of candidates. The test below checks each name and not just the expected one, so a
// second sub-model selected by mistake also fails.
const char* const kSubModels[] = {"PVAP", "PEVAP", "PFLASH2", "PEFLASH2", "PFLASH3"};

// Runs one cooler per row and checks the choice from three sides: the index set of each candidate,
// the number of elements its array really holds, and the last assignments of the two switches. Two
// liquid phases give "PFLASH3" whatever the chemistry, although "EFLASH" is still "Yes" there.
// "TRUECOMPS" becomes "Yes" just for "Vapor-Liquid" with chemistry and true components.
TEST(BraxolcoolerAssignments, ThePhasesAndTheChemistryChooseOneSubModel) {
    const std::map<std::string, ZQValue> none = {{"CHEMISTRY", EQL_StrSetValue("<none>\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}};
    // The lower-case "yes" must select the same as "Yes", just as the "vapor-only" row must match
    // "Vapor-Only". A comparison that minds case would fail both rows.
    const std::map<std::string, ZQValue> lower = {{"CHEMISTRY", EQL_StrSetValue("C1\"")}, {"TRUE-COMP", EQL_StrSetValue("yes\"")}};
    struct Case {
        const char* phases;
        std::map<std::string, ZQValue> listOptions;
        const char* selected;
        const char* electrolyte;  // "EFLASH" and the statement that set it last
        // The statement number tells a value assigned by a condition from one assigned by the
        // fallback. For "TRUECOMPS", "No" from 37 means that chemistry is present but the phases
        // rule true components out, and "No" from 39 means that there is no chemistry.
        int electrolyteStatement;
        const char* trueComponents;  // "TRUECOMPS"
        int trueStatement;
    } cases[] = {
        {"Vapor-Liquid", {}, "PFLASH2", "No", 38, "No", 39},
        {"Vapor-Only", {}, "PVAP", "No", 38, "No", 39},
        {"vapor-only", {}, "PVAP", "No", 38, "No", 39},
        {"Vapor-Liquid-Liquid", {}, "PFLASH3", "No", 38, "No", 39},
        {"Vapor-Liquid", kChemistry, "PEFLASH2", "Yes", 35, "Yes", 36},
        {"Vapor-Only", kChemistry, "PEVAP", "Yes", 35, "No", 37},
        {"Vapor-Liquid-Liquid", kChemistry, "PFLASH3", "Yes", 35, "No", 37},
        {"Vapor-Liquid", none, "PFLASH2", "No", 38, "No", 39},
        {"Vapor-Liquid", lower, "PEFLASH2", "Yes", 35, "Yes", 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phases) + (c.listOptions.empty() ? "" : ", chemistry"));
        auto b = Cooler({.values = {{"VALIDPHASES", c.phases}}, .listOptions = c.listOptions});
        for (const char* name : kSubModels) {
            const bool selected = std::string(name) == c.selected;
            // The set holds {1} for the chosen sub-model and is empty for the others. The next
            // check makes sure that the array was sized from that set, since a right set with a
            // stale array would still leave the wrong sub-model in the equations.
            EXPECT_EQ(Property(*b, std::string("EQL_") + name + "_SET1").v().ToText(), selected ? "{1}" : "{}") << name;
            EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve(b->prefix + name)).ElementCount(), selected ? 1 : 0) << name;
        }
        // String values are compared in their quoted form, hence the quotes added around the plain
        // "Yes" and "No" of the table.
        kt::ExpectAssigned(*b, {"EFLASH", std::string("\"") + c.electrolyte + "\"", c.electrolyteStatement});
        kt::ExpectAssigned(*b, {"TRUECOMPS", std::string("\"") + c.trueComponents + "\"", c.trueStatement});
    }
}

// The chemistry turns "EFLASH" or "TRUECOMPS" to "Yes" within the first call, after the sets were
// first filled: the electrolyte flash it chooses still gets its options in that call.
TEST(BraxolcoolerAssignments, TheElectrolyteFlashGetsItsOptionsOnTheFirstCall) {
    // Each row names the statements that must already have taken effect after one pass. 33 forms
    // the chemistry's name from the list option, and the later ones copy that name and the phases
    // into the single element of the chosen electrolyte sub-model.
    struct Case {
        const char* phases;
        std::vector<kt::Assigned> expected;
    } cases[] = {
        {"Vapor-Only",
         {{"CHEMISTRYNAME", "\"Chemistry.C1\"", 33},
          {"PEVAP(1).VALIDPHASES", "\"Vapor-Only\"", 40},
          {"PEVAP(1).CHEMISTRY", "\"Chemistry.C1\"", 41}}},
        {"Vapor-Liquid", {{"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 42}, {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.C1\"", 43}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        // Built by hand and not through Cooler, so that the assignments are executed exactly once
        // before the checks. A further pass could hand the options to a sub-model that was created
        // late in the first one and so hide the failure this test is after.
        kt::Built b("BRAXOLCOOLER", {"A", "B"});
        for (const auto& [option, value] : kChemistry) b.fs.SetComponentListOption("Default", option, value);
        b.Connect("IN_F", {"S1"});
        b.fs.SetDims();
        b.Set("VALIDPHASES", c.phases);
        b.fs.ExecuteAssignments();
        for (const auto& a : c.expected) kt::ExpectAssigned(b, a);
    }
}

// The four rows cross the two conditions. Just the knock-out in a pressure-driven flowsheet gets
// "Free" from statement 44; the other three keep "Fixed" from statement 21. Giving the statement
// as well as the specification shows that 44 did not run in those three cases, not merely that the
// result was the same.
TEST(BraxolcoolerAssignments, TheKnockOutPressureDropIsFreeOnlyWhenConnectedInAPressureDrivenFlowsheet) {
    struct Case {
        const char* label;
        Ports ports;
        const char* driven;
        EQL_SpecType spec;
        int statement;
    } cases[] = {
        {"one outlet", kOneOutlet, "false", EQL_SpecType_Fixed, 21},
        {"one outlet, pressure driven", kOneOutlet, "true", EQL_SpecType_Fixed, 21},
        {"knock-out", kKnockOut, "false", EQL_SpecType_Fixed, 21},
        {"knock-out, pressure driven", kKnockOut, "true", EQL_SpecType_Free, 44},
    };
    for (const auto& c : cases) {
        auto b = Cooler({.values = {{"GLOBALPDRIVEN", c.driven}}, .ports = c.ports});
        kt::ExpectSpec(*b, {"LK_PDROP", c.spec, c.statement}, c.label);
    }
    // A spot check of the default cooler's initial values and specifications, each with the
    // statement that last set it. A statement inserted or moved in the model shifts these numbers
    // even where the values stay the same.
    auto b = Cooler();
    for (const kt::Assigned& a : std::vector<kt::Assigned>{{"FRAC_MIN", "0.001", 13},
                                                           {"PDROPR", "0", 15},
                                                           {"AVIN", "1", 22},
                                                           {"Y(B)", "0.5", 23},
                                                           {"X2(A)", "0.5", 26},
                                                           {"GEN(A)", "0", 27}})
        kt::ExpectAssigned(*b, a);
    kt::ExpectSpec(*b, {"C0", EQL_SpecType_Fixed, 14});
    kt::ExpectSpec(*b, {"PDROPR", EQL_SpecType_Fixed, 16});
    // The temperature limits are compared exactly because the duty ramp test places its points 2.5
    // degrees inside these same two numbers. If a limit changes, those points must move with it.
    EXPECT_EQ(dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.T")).EQL_UPPERValue(), 9726.85);
    EXPECT_EQ(dynamic_cast<EQL_REALVARIABLE&>(b->fs.Resolve("B1.T")).EQL_LOWERValue(), -253.15);
}

// ---- equation counts ----

TEST(BraxolcoolerEquations, EachConfigurationCountsItsEquationsAfterTheMixers) {
    // Both outlets plus an incoming heat stream, with no outgoing one, so that the equation
    // closing the outgoing heat (115) is part of the count.
    Ports knockOutAndHeat = kKnockOut;
    knockOutAndHeat.push_back({"IN_HS", {"H1"}});
    struct Case {
        const char* label;
        Configuration setup;
        // The count is linear in the number of components, and building each row with two and with
        // three components checks both coefficients. The first row gives 23 + 4 * 2 = 31 and 23 +
        // 4 * 3 = 35; an error in one coefficient offset by the other at two components would show
        // at three.
        int constant, perComponent;  // the cooler's own count, constant + perComponent * m
    } cases[] = {
        {"Vapor-Liquid, one outlet", {}, 23, 4},
        {"Vapor-Liquid, knock-out", {.ports = kKnockOut}, 29, 5},
        {"Vapor-Only", {.values = {{"VALIDPHASES", "Vapor-Only"}}}, 17, 2},
        {"Vapor-Liquid-Liquid, calculated", {.values = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}}}, 35, 6},
        {"Vapor-Liquid, electrolyte, knock-out, heat stream in", {.ports = knockOutAndHeat, .listOptions = kChemistry}, 28, 7},
    };
    for (const auto& c : cases)
        for (const std::vector<std::string>& components : {std::vector<std::string>{"A", "B"}, {"A", "B", "C"}}) {
            SCOPED_TRACE(std::string(c.label) + ", " + std::to_string(components.size()) + " components");
            // A copy, because the component list is replaced for each size. Components given in a
            // row's own setup would therefore have no effect here.
            Configuration s = c.setup;
            s.components = components;
            auto b = Cooler(s);
            EXPECT_EQ(b->As<EQL_BRAXOLCOOLER>().m_localEqnCount, c.constant + c.perComponent * static_cast<int>(components.size()));
            EXPECT_TRUE(b->Conformance().empty());
        }
}

// The mixer's equations come first, as a mixer alone makes them over the same feeds at the same
// point (with the mixed flow well above "EPS", a little above, at it and at none), and the cooler's follow in their groups.
TEST(BraxolcoolerEquations, TheMixersEquationsComeFirstAndTheCoolersFollowInTheirGroups) {
    // The point is deliberately not a solution: the fractions of S2 and of the mixed feed add up
    // to 0.95, and the mixed values do not follow from the feeds. The mixer's residuals are
    // therefore not simply zero in both models, which would make their comparison say little.
    const Numbers feeds = {{"IN_F(S1).F", 4.0},     {"IN_F(S2).F", 6.5},
                           {"IN_F(S1).Z(A)", 0.3},  {"IN_F(S1).Z(B)", 0.7},
                           {"IN_F(S2).Z(A)", 0.55}, {"IN_F(S2).Z(B)", 0.4},
                           {"IN_F(S1).H", 0.01},    {"IN_F(S2).H", -0.02},
                           {"IN_F(S1).P", 2.5},     {"IN_F(S2).P", 2.2},
                           {"ZIN(A)", 0.45},        {"ZIN(B)", 0.5},
                           {"HIN", 0.003},          {"PIN", 2.0}};
    // The reference: a mixer on its own with the same port name, feeds and components, so that one
    // list of values can be set on both models and their equations compared name by name.
    auto mixer = std::make_unique<kt::Built>("INLETMIXERFWD", std::vector<std::string>{"A", "B"});
    mixer->Connect("IN_F", {"S1", "S2"});
    mixer->Run();
    auto cooler = Cooler();
    // Lists the name and residual of each mixing equation in force, in the order of the set. It is
    // evaluated afresh for each value of "FIN", so that an equation that switches form near "EPS"
    // is compared in the form that applies at that point.
    auto mixing = [](kt::Built& b) {
        std::vector<std::pair<std::string, double>> out;
        eqx::EquationSet set = b.Equations();
        for (int e : eqx::InForce(set)) {
            const std::string& name = set.Equations()[static_cast<size_t>(e)].name;
            // Numbers below 10 are the mixer's. The links to the sub-models take 10 to 66 and the
            // cooler's own equations start at 67.
            if (kt::NumberOf(name) < 10) out.emplace_back(name, eqx::Residual(set, e));
        }
        return out;
    };
    // The same feeds are kept while the mixed flow falls from an ordinary value to zero, so that
    // the mixer's guard against a vanishing flow is crossed from both sides and also met exactly
    // at "EPS".
    for (double fin : {10.0, 0.1, kEps, 0.0}) {
        Numbers point = feeds;
        point.emplace_back("FIN", fin);
        for (kt::Built* b : {mixer.get(), cooler.get()}) SetPoint(*b, point);
        const auto own = mixing(*mixer);
        // With two components the mixer makes five equations. Fixing the number keeps the next
        // comparison from passing on two empty lists. That comparison is exact, without tolerance,
        // because both models must carry out the same arithmetic and not merely agree closely.
        EXPECT_EQ(own.size(), 5U);
        EXPECT_EQ(mixing(*cooler), own) << "FIN = " << fin;
    }
    // The number after "@" is the group, and the order is that of emission. Equations 24, 27, 28
    // and 72 appear twice, once per component. The list has 31 entries, the 23 + 4 * 2 that the
    // count test expects for this configuration.
    EXPECT_EQ(kt::EquationsAndGroups<EQL_BRAXOLCOOLER>(*cooler, 1, 66),
              (kt::Names{"EQL_Eqn22@13",    "EQL_Eqn23@14", "EQL_Eqn24@15",    "EQL_Eqn24@15",     "EQL_Eqn25@16",  "EQL_Eqn26@17",
                         "EQL_Eqn27@18",    "EQL_Eqn27@18", "EQL_Eqn28@19",    "EQL_Eqn28@19",     "EQL_Eqn29@20",  "EQL_Eqn30@21",
                         "EQL_Eqn31@22",    "EQL_Eqn32@23", "EQL_Eqn33@24",    "EQL_Eqn34@25",     "EQL_Eqn68@58",  "EQL_Eqn71@58",
                         "EQL_Eqn72@58",    "EQL_Eqn72@58", "EQL_Eqn73@58",    "EQL_Eqn74@58",     "EQL_Eqn75@58",  "EQL_Eqn77@58",
                         "EQL_Eqn97[1]@59", "EQL_Eqn98@60", "EQL_Eqn99[1]@61", "EQL_Eqn113[1]@63", "EQL_Eqn114@64", "EQL_Eqn121@66",
                         "EQL_Eqn122@66"}));
}

// ---- equations at a hand-set point ----

// One point for every configuration, deliberately not consistent, so that each residual below is
// worked out from these numbers alone; members that one equation could read in each other's place
// hold values of their own (the outlets' states differ from the cooler's and from each other's).
const Numbers kPoint = {
    {"FIN", 10.0},
    {"ZIN(A)", 0.4},
    {"ZIN(B)", 0.6},
    {"HIN", -0.02},
    {"PIN", 2.0},
    {"OUT_P.F", 4.0},
    {"OUT_P.Z(A)", 0.7},
    {"OUT_P.Z(B)", 0.3},
    {"OUT_P.T", 31.0},
    {"OUT_P.P", 1.85},
    {"OUT_P.H", 0.005},
    {"OUT_P.V", 24.0},
    {"OUT_P.FRAC", 0.95},
    {"OUT_LK.F", 6.0},
    {"OUT_LK.Z(A)", 0.2},
    {"OUT_LK.Z(B)", 0.8},
    {"OUT_LK.T", 30.5},
    {"OUT_LK.P", 1.75},
    {"OUT_LK.H", -0.03},
    {"OUT_LK.V", 0.02},
    {"OUT_LK.FRAC", 0.9},
    {"IN_F(S1).FRAC", 0.6},
    {"IN_F(S2).FRAC", 0.8},
    {"T", 30.0},
    {"P", 1.8},
    {"HV", 0.004},
    {"HL", -0.028},
    {"RHOV", 0.05},
    {"RHOL", 40.0},
    {"LF", 0.7},
    {"VF", 0.3},
    {"HDIFF", 0.001},
    {"Q", 0.3},
    {"QR", 0.4},
    {"F", 12.0},
    {"GEN(A)", 0.01},
    {"GEN(B)", -0.02},
    {"X(A)", 0.32},
    {"X(B)", 0.68},
    {"Y(A)", 0.65},
    {"Y(B)", 0.35},
    {"X1(A)", 0.35},
    {"X1(B)", 0.65},
    {"X2(A)", 0.1},
    {"X2(B)", 0.9},
    {"HL1", -0.025},
    {"HL2", -0.04},
    {"RHOL1", 45.0},
    {"RHOL2", 55.0},
    {"BETA", 0.6},
    {"LF1", 0.5},
    {"LF2", 0.15},
    {"PDROP", 0.1},
    {"PDROPR", 0.3},
    {"LK_PDROP", 0.02},
    {"AVIN", 0.85},
    {"RHO", 2.5},
    {"MWV", 20.0},
    {"MWL", 30.0},
    {"MWL1", 25.0},
    {"MWL2", 40.0},
    {"C0", 0.003},
    {"FVOL_OUT", 7.0},
    {"FVOLV_OUT", 6.0},
    {"FVOLL_OUT", 0.4},
    {"OUT_HS.Q", 0.2},
};

// One residual to check. The values are written as expressions in the numbers of kPoint and not as
// finished results, so that a failing one can be traced to its terms. The sign matters: each
// follows the model's own left side minus right side.
struct Expected {
    const char* equation;
    int nth;  // among the equations of that name, in component order
    double residual;
};

// One configuration and the equations it adds or changes. The blocks do not repeat what an earlier
// block has covered, so an equation missing from a block is not necessarily absent from that
// configuration.
struct Block {
    const char* label;
    Configuration setup;
    std::vector<Expected> expected;
    // Set after kPoint. The blocks with three components need it for "GEN(C)", which the
    // two-component point does not hold.
    Numbers more = {};  // values beyond the point's (of a third component)
};

// The true-component blocks sum the generation rates. With A, B and C the sum is 0.01 - 0.02 +
// 0.03 = 0.02, which differs from each single rate and from each sum of two.
const std::vector<std::string> kThree = {"A", "B", "C"};

// Two examples of reading the table. Equation 77 mixes the phases' enthalpies: 0.3 * 0.004 + 0.7 *
// -0.028 = -0.0184, so with "OUT_P.H" at 0.005 the residual is 0.0234. Equation 73 compares
// "OUT_P.FRAC" with 0.8, the larger of the feeds' 0.6 and 0.8. The consistent point further down
// has the larger one on the first feed, so together they tell the maximum from simply taking the
// first or the last feed.
const Block kBlocks[] = {
    {"one outlet",
     {},
     {// The energy balance per mole of feed at the duty per mole HDIFF = Q / FIN.
      {"EQL_Eqn68", 0, -0.02 - 0.005 + 0.001},
      {"EQL_Eqn97[1]", 0, 0.001 - 0.3 / 10.0},
      {"EQL_Eqn71", 0, 4.0 - 10.0},
      {"EQL_Eqn72", 0, 0.7 - 0.4},
      {"EQL_Eqn72", 1, 0.3 - 0.6},
      {"EQL_Eqn73", 0, 0.95 - 0.8},
      {"EQL_Eqn74", 0, 31.0 - 30.0},
      {"EQL_Eqn75", 0, 1.85 - 1.8},
      {"EQL_Eqn77", 0, 0.005 - (0.3 * 0.004 + 0.7 * -0.028)},
      {"EQL_Eqn98", 0, 1.85 + (0.1 - 2.0)},
      {"EQL_Eqn99[1]", 0, 0.1 - 0.3},
      {"EQL_Eqn113[1]", 0, 0.3 - 0.4},
      {"EQL_Eqn114", 0, 0.2 + 0.4},
      {"EQL_Eqn121", 0, 1.0 - 2.5 * (0.3 / 0.05 + 0.7 / 40.0)},
      {"EQL_Eqn122", 0, 1.0 - 24.0 * 2.5}}},
    {"one outlet, calculated pressure drop",
     {.values = {{"PRESOPT", "Calculated"}}},
     {{"EQL_Eqn76", 0, 4.0 - 12.0 * 0.95},
      {"EQL_Eqn104", 0, 0.1 - 0.003 * (40.0 * 30.0 * (0.4 * (0.4 + kEps)) + 0.05 * 20.0 * (6.0 * (6.0 + kEps)))},
      {"EQL_Eqn105", 0, 0.4 * 40.0 - 0.7 * 12.0},
      {"EQL_Eqn106", 0, 6.0 * 0.05 - 0.3 * 12.0}}},
    {"vapour only, calculated pressure drop",
     {.values = {{"VALIDPHASES", "Vapor-Only"}, {"PRESOPT", "Calculated"}}},
     {{"EQL_Eqn100", 0, 0.1 - 0.003 * 0.05 * (20.0 * 7.0 * (7.0 + kEps))},
      {"EQL_Eqn101", 0, 7.0 * 0.05 - 12.0},
      {"EQL_Eqn117", 0, 2.5 - 0.05},
      {"EQL_Eqn118", 0, 1.0 - 24.0 * 2.5}}},
    // Three components, so that each generation rate of the sum is told from the others.
    {"one outlet, true components",
     {.values = {{"TRUECOMPS", "Yes"}}, .components = kThree},
     {{"EQL_Eqn67", 0, 10.0 * -0.02 - 4.0 * 0.005 + 0.3},
      {"EQL_Eqn69", 0, 10.0 - 4.0 * (1.0 - (0.01 - 0.02 + 0.03))},
      {"EQL_Eqn70", 0, 10.0 * 0.4 - 4.0 * (0.7 - 0.01)},
      {"EQL_Eqn70", 1, 10.0 * 0.6 - 4.0 * (0.3 + 0.02)}},
     {{"GEN(C)", 0.03}}},
    {"knock-out",
     {.ports = kKnockOut},
     {// The vapour and the liquid leave by their outlets, each weighted by its fraction.
      {"EQL_Eqn79", 0, -0.02 - 0.3 * 0.005 - 0.7 * -0.03 + 0.001},
      {"EQL_Eqn80", 0, 0.85 - 0.8},
      {"EQL_Eqn81[1]", 0, 0.95 - 0.85},
      {"EQL_Eqn82[1]", 0, 0.9 - 0.85},
      {"EQL_Eqn85", 0, 4.0 - 10.0 * 0.3},
      {"EQL_Eqn86", 0, 6.0 - 10.0 * 0.7},
      {"EQL_Eqn87", 0, 0.7 - 0.65},
      {"EQL_Eqn87", 1, 0.3 - 0.35},
      {"EQL_Eqn88", 0, 31.0 - 30.0},
      {"EQL_Eqn89", 0, 1.85 - 1.8},
      {"EQL_Eqn90", 0, 0.005 - 0.004},
      {"EQL_Eqn91", 0, 0.2 - 0.32},
      {"EQL_Eqn91", 1, 0.8 - 0.68},
      {"EQL_Eqn92", 0, 30.5 - 30.0},
      {"EQL_Eqn93", 0, 1.75 + (0.02 - 1.8)},
      {"EQL_Eqn94", 0, -0.03 + 0.028},
      {"EQL_Eqn119", 0, 1.0 - 24.0 * 0.05},
      {"EQL_Eqn120", 0, 1.0 - 0.02 * 40.0}}},
    {"knock-out, calculated pressure drop",
     {.values = {{"PRESOPT", "Calculated"}}, .ports = kKnockOut},
     {{"EQL_Eqn95", 0, 4.0 - 12.0 * 0.3 * 0.95}, {"EQL_Eqn96", 0, 6.0 - 12.0 * 0.7 * 0.9}}},
    {"knock-out, true components",
     {.values = {{"TRUECOMPS", "Yes"}}, .ports = kKnockOut, .components = kThree},
     {{"EQL_Eqn78", 0, 10.0 * -0.02 - 4.0 * 0.005 - 6.0 * -0.03 + 0.3},
      {"EQL_Eqn83", 0, 10.0 - (4.0 + 6.0) * (1.0 - (0.01 - 0.02 + 0.03))},
      {"EQL_Eqn84", 0, 10.0 * 0.4 + (10.0 * 0.01 - (4.0 * 0.7 + 6.0 * 0.2))},
      {"EQL_Eqn84", 1, 10.0 * 0.6 + (10.0 * -0.02 - (4.0 * 0.3 + 6.0 * 0.8))}},
     {{"GEN(C)", 0.03}}},
    {"two liquids",
     {.values = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
     {{"EQL_Eqn107", 0, 1.0 - 40.0 * (0.6 / 45.0 + 0.4 / 55.0)},
      {"EQL_Eqn108", 0, 30.0 - (0.6 * 25.0 + 0.4 * 40.0)},
      {"EQL_Eqn109", 0, -0.028 - (0.6 * -0.025 + 0.4 * -0.04)},
      {"EQL_Eqn110", 0, 0.7 - (0.5 + 0.15)},
      {"EQL_Eqn111", 0, 0.32 - (0.6 * 0.35 + 0.4 * 0.1)},
      {"EQL_Eqn111", 1, 0.68 - (0.6 * 0.65 + 0.4 * 0.9)},
      {"EQL_Eqn112[1]", 0, 0.6 - 0.5 / 0.7},
      {"EQL_Eqn125", 0, 1.0 - 2.5 * (0.3 / 0.05 + 0.5 / 45.0 + 0.15 / 55.0)},
      {"EQL_Eqn126", 0, 1.0 - 24.0 * 2.5}}},
    {"two liquids, knock-out",
     {.values = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, .ports = kKnockOut},
     {{"EQL_Eqn123", 0, 1.0 - 24.0 * 0.05}, {"EQL_Eqn124", 0, 1.0 - 0.02 * 40.0}}},
    {"heat streams in",
     {.ports = {{"IN_F", {"S1", "S2"}}, {"IN_HS", {"H1", "H2"}}}},
     {{"EQL_Eqn114", 0, 0.2 + (0.4 - (0.5 + 0.125))}, {"EQL_Eqn115", 0, 0.2}}},
};

TEST(BraxolcoolerEquations, EachBlockGivesTheHandComputedResiduals) {
    for (const Block& block : kBlocks) {
        SCOPED_TRACE(block.label);
        // A new cooler for each block, since a changed option or port needs the equations built
        // again. The point follows after the run, so that its numbers replace whatever the run's
        // assignments left in the variables.
        auto b = Cooler(block.setup);
        SetPoint(*b, kPoint);
        SetPoint(*b, block.more);
        // These variables exist just where the two heat streams are connected, so they cannot be
        // part of kPoint. The duties differ, so that counting one stream twice shows: equation 114
        // must give 0.2 + (0.4 - 0.625) = -0.025.
        if (b->Exists("IN_HS(H1).Q")) SetPoint(*b, {{"IN_HS(H1).Q", 0.5}, {"IN_HS(H2).Q", 0.125}});
        for (const Expected& e : block.expected)
            EXPECT_NEAR(b->ResidualOf(e.equation, e.nth), e.residual, 1e-12) << e.equation << " #" << e.nth;
    }
}

// Equation 115 sets the outgoing heat to zero, its residual being "OUT_HS.Q" itself. It belongs to
// the case where heat streams come in and none goes out. With no heat stream at all, or with one
// going out, "OUT_HS.Q" stays open to take up the duty through equation 114, and a closure there
// would fix one variable too many.
TEST(BraxolcoolerEquations, OutgoingHeatStreamsLeaveTheClosureOut) {
    struct Case {
        const char* label;
        Ports ports;
        bool closed;
    } cases[] = {
        {"none", kOneOutlet, false},
        {"in", {{"IN_F", {"S1"}}, {"IN_HS", {"H1"}}}, true},
        {"out", {{"IN_F", {"S1"}}, {"OUT_HS", {"H3"}}}, false},
        {"in and out", {{"IN_F", {"S1"}}, {"IN_HS", {"H1"}}, {"OUT_HS", {"H3"}}}, false},
    };
    for (const auto& c : cases) {
        auto b = Cooler({.ports = c.ports});
        const kt::Names names = kt::EquationNames(*b, [](int n) { return n == 115; });
        EXPECT_EQ(names.size(), c.closed ? 1U : 0U) << c.label;
    }
}

// The routines at their limits: the fixed pressure drop is ramped off over |P_MIN| (1e-5 bar) above
// P_MIN, the duty over DELTA_T (5) inside the temperature limits, each outlet's fraction over
// FRAC_MIN (0.001) above FRAC_MIN; S(u) = 3u^2 - 2u^3.
TEST(BraxolcoolerEquations, PressureDropDutyAndOutletFractionsFollowTheirRamps) {
    // Half-way points are used because S(0.5) = 0.75 - 0.25 = 0.5 gives a plain factor. At a
    // pressure of 1.5e-5, u = (1.5e-5 - 1e-5) / 1e-5 = 0.5 and the drop of 0.3 becomes 0.15.
    // Cooling is ramped off near the lower temperature limit and heating near the upper one, so
    // the sign of "QR" decides which limit counts. "LF" at 0.0005 lies below the start of its ramp
    // and checks that the factor stays at zero there.
    struct Case {
        const char* equation;
        Numbers values;
        double residual;
    } cases[] = {
        {"EQL_Eqn99[1]", {{"P", 1.5e-5}}, 0.1 - 0.15},
        {"EQL_Eqn99[1]", {{"P", 1e-5}}, 0.1},
        {"EQL_Eqn113[1]", {{"QR", -0.4}, {"T", 30.0}}, 0.3 + 0.4},
        {"EQL_Eqn113[1]", {{"QR", -0.4}, {"T", -253.15 + 2.5}}, 0.3 + 0.2},
        {"EQL_Eqn113[1]", {{"QR", 0.4}, {"T", 9726.85 - 2.5}}, 0.3 - 0.2},
        {"EQL_Eqn81[1]", {{"VF", 0.0015}}, 0.95 - 0.85 * 0.5},
        {"EQL_Eqn81[1]", {{"VF", 0.001}}, 0.95},
        {"EQL_Eqn82[1]", {{"LF", 0.0015}}, 0.9 - 0.85 * 0.5},
        {"EQL_Eqn82[1]", {{"LF", 0.0005}}, 0.9},
    };
    for (const auto& c : cases) {
        // The knock-out is connected in all rows because equations 81 and 82 belong to that
        // configuration; equations 99 and 113 are in force there too.
        auto b = Cooler({.ports = kKnockOut});
        SetPoint(*b, kPoint);
        // Set second, to override single values of kPoint. The failure message names the last of
        // them, so in the rows that also change "QR" the temperature stands last.
        SetPoint(*b, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9) << c.equation << " at " << c.values.back().first;
    }
}

// A quotient with a zero divisor is the routine's failure, named by the call and the routine.
TEST(BraxolcoolerEquations, AZeroDivisorIsTheDivisionRoutinesFailure) {
    // The divisor is a variable of the model that the test sets to zero: "LF" in the share of the
    // first liquid, LF1 / LF, and "FIN" in the duty per mole, Q / FIN.
    struct Case {
        const char* label;
        Settings options;
        const char* divisor;
        const char* equation;
    } cases[] = {
        {"no liquid of two", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "LF", "EQL_Eqn112[1]"},
        {"no feed flow", {}, "FIN", "EQL_Eqn97[1]"},
    };
    for (const auto& c : cases) {
        auto b = Cooler({.values = c.options});
        SetPoint(*b, kPoint);
        SetPoint(*b, {{c.divisor, 0.0}});
        // Caught by hand and not with an exception macro, because the text is part of what is
        // checked: it must name the equation that made the call, the routine, its library and the
        // code. ADD_FAILURE covers the case where the division returns normally, which would
        // otherwise pass unnoticed.
        try {
            b->ResidualOf(c.equation);
            ADD_FAILURE() << c.label << ": no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("procedure equation ") + c.equation +
                                                 ": routine ZQ55IF_spdivi of library Lathe reported a failure (code -2)")
                << c.label;
        }
    }
}

// ---- the sub-models' links ----

TEST(BraxolcoolerEquations, EachPropertyLinkTiesItsOwnTwoMembers) {
    using kt::TiesOf;
    // Each entry gives the equation's number, the sub-model's member and the cooler's member; a
    // star stands for one equation per component. The five cases use up 10 to 66 without gap or
    // overlap. The differences between them matter most. With vapour only, the enthalpy goes
    // straight to "OUT_P.H". With true components, the flash's "ZT" is tied to "OUT_P.Z" and not
    // to "ZIN", and "GEN" is passed on. With two liquids, "HL", "RHOL", "MWL" and "X" have no
    // link, because equations 107 to 111 form them from the two liquids.
    const kt::LinkCase cases[] = {
        {"vapour",
         kOneOutlet,
         {{"VALIDPHASES", "Vapor-Only"}},
         TiesOf("PVAP(1).",
                {{10, "T", "T"}, {11, "P", "P"}, {12, "Z*", "ZIN*"}, {13, "HV", "OUT_P.H"}, {14, "RHOV", "RHOV"}, {15, "MWV", "MWV"}})},
        {"electrolyte vapour",
         kOneOutlet,
         {{"VALIDPHASES", "Vapor-Only"}, {"EFLASH", "Yes"}},
         TiesOf("PEVAP(1).",
                {{16, "T", "T"}, {17, "P", "P"}, {18, "Y*", "ZIN*"}, {19, "HV", "OUT_P.H"}, {20, "RHOV", "RHOV"}, {21, "MWV", "MWV"}})},
        {"vapour and liquid",
         kOneOutlet,
         {},
         TiesOf("PFLASH2(1).", {{22, "T", "T"},
                                {23, "P", "P"},
                                {24, "Z*", "ZIN*"},
                                {25, "LF", "LF"},
                                {26, "VF", "VF"},
                                {27, "X*", "X*"},
                                {28, "Y*", "Y*"},
                                {29, "HV", "HV"},
                                {30, "HL", "HL"},
                                {31, "RHOV", "RHOV"},
                                {32, "RHOL", "RHOL"},
                                {33, "MWV", "MWV"},
                                {34, "MWL", "MWL"}})},
        {"electrolyte vapour and liquid",
         kOneOutlet,
         {{"TRUECOMPS", "Yes"}},
         TiesOf("PEFLASH2(1).", {{35, "T", "T"},
                                 {36, "P", "P"},
                                 {37, "ZT*", "OUT_P.Z*"},
                                 {38, "LF", "LF"},
                                 {39, "VF", "VF"},
                                 {40, "X*", "X*"},
                                 {41, "Y*", "Y*"},
                                 {42, "HV", "HV"},
                                 {43, "HL", "HL"},
                                 {44, "RHOV", "RHOV"},
                                 {45, "RHOL", "RHOL"},
                                 {46, "MWV", "MWV"},
                                 {47, "MWL", "MWL"},
                                 {48, "GEN*", "GEN*"}})},
        {"vapour and two liquids",
         kOneOutlet,
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         TiesOf("PFLASH3(1).", {{49, "T", "T"},
                                {50, "P", "P"},
                                {51, "Z*", "ZIN*"},
                                {52, "LF1", "LF1"},
                                {53, "LF2", "LF2"},
                                {54, "VF", "VF"},
                                {55, "Y*", "Y*"},
                                {56, "X1*", "X1*"},
                                {57, "X2*", "X2*"},
                                {58, "HV", "HV"},
                                {59, "HL1", "HL1"},
                                {60, "HL2", "HL2"},
                                {61, "RHOV", "RHOV"},
                                {62, "RHOL1", "RHOL1"},
                                {63, "RHOL2", "RHOL2"},
                                {64, "MWL1", "MWL1"},
                                {65, "MWL2", "MWL2"},
                                {66, "MWV", "MWV"}})},
    };
    for (const auto& c : cases) kt::ExpectLinks("BRAXOLCOOLER", c);
}

// ---- end to end ----

namespace law = proplaw;
using Vec3 = std::array<double, 3>;

// The mean of a component property weighted by the fractions. The two overloads are told apart by
// the function passed: one for properties of the component alone, such as the molecular weight,
// and one for those that also depend on temperature, such as the enthalpies.
double Mix(const Vec3& x, double (*property)(int)) { return x[0] * property(0) + x[1] * property(1) + x[2] * property(2); }
double Mix(const Vec3& x, double t, double (*property)(int, double)) {
    return x[0] * property(0, t) + x[1] * property(1, t) + x[2] * property(2, t);
}

// Adds the same three values under each given name. The position in the array is the component's
// index in the property laws, so A, B and C must stay in the order of indices 0, 1 and 2.
void PerComponent(Numbers& v, const std::vector<std::string>& names, const Vec3& value) {
    const char* comps[] = {"A", "B", "C"};
    for (const auto& name : names)
        for (int c = 0; c < 3; ++c) v.emplace_back(name + "(" + comps[c] + ")", value[static_cast<size_t>(c)]);
}

// Two feeds of different compositions, enthalpies and pressures mixed and cooled to 80 C at 3 bar,
// where the flash leaves 60 % liquid: the liquid's x_A is chosen, x_B follows from sum K x = 1 and
// x_C from sum x = 1, y = K x. The vapour leaves by "OUT_P", the liquid 0.05 bar lower by "OUT_LK";
// the duty is what takes the mixed feed's enthalpy to the outlets', far from the temperature limits,
// and the fixed drop is far above its ramp.
Numbers ConsistentPoint() {
    // The two phase fractions must add up to one, and the pressure must stay far above 1e-5 bar,
    // or the fixed drop would no longer equal the one asked for.
    const double t = 80.0, p = 3.0, lf = 0.6, vf = 0.4, drop = 0.1, lkDrop = 0.05;
    const Vec3 k = {law::KValue(0, t, p), law::KValue(1, t, p), law::KValue(2, t, p)};
    // From K_A x_A + K_B x_B + K_C (1 - x_A - x_B) = 1, solved for x_B. This needs K_B and K_C to
    // differ. Nothing in the formula keeps the result between 0 and 1, so a new temperature,
    // pressure or x_A can give a negative fraction.
    const double xa = 0.1, xb = (1.0 - k[2] - (k[0] - k[2]) * xa) / (k[1] - k[2]);
    const Vec3 x = {xa, xb, 1.0 - xa - xb}, y = {k[0] * x[0], k[1] * x[1], k[2] * x[2]};
    // The overall composition is put together from the two phases, not the other way round, so the
    // flash's component balance holds without iteration. It sums to one because x, y and the phase
    // fractions do.
    const Vec3 z = {lf * x[0] + vf * y[0], lf * x[1] + vf * y[1], lf * x[2] + vf * y[2]};
    const double hl = Mix(x, t, law::LiquidEnthalpy), hv = Mix(y, t, law::VapourEnthalpy);
    // Volumes add, so the reciprocal densities are averaged and not the densities. The two-phase
    // density equations of the cooler use the same rule.
    const double rhol = 1.0 / (x[0] / law::LiquidDensity(0) + x[1] / law::LiquidDensity(1) + x[2] / law::LiquidDensity(2));
    const double rhov = law::VapourDensity(t, p);
    // The feeds: 4 and 6 kmol/hr, the first richer in A, the second its complement to the mean.
    const double f1 = 4.0, f2 = 6.0, fin = f1 + f2;
    const Vec3 z1 = {z[0] + 0.06, z[1] - 0.06, z[2]};
    // The component balance solved for the second feed. With flows of 4 and 6, a shift of 0.06 in
    // the first needs 4 * 0.06 / 6 = 0.04 the other way: A is 0.04 below the mean, B 0.04 above
    // it, and C is unchanged.
    const Vec3 z2 = {(fin * z[0] - f1 * z1[0]) / f2, (fin * z[1] - f1 * z1[1]) / f2, (fin * z[2] - f1 * z1[2]) / f2};
    const double h1 = 0.01, h2 = 0.004, hin = (f1 * h1 + f2 * h2) / fin;
    // Equation 79 solved for the duty per mole of feed, and then equation 97 for the duty. The
    // mixed enthalpy comes from the feeds as (4 * 0.01 + 6 * 0.004) / 10 = 0.0064.
    const double hdiff = vf * hv + lf * hl - hin, q = hdiff * fin;
    // The cooler's own values. The second feed has the lower pressure, 3.1 against 3.3 bar, and
    // "PIN" takes it; less the drop of 0.1 this gives the 3 bar of the flash. "OUT_HS.Q" is the
    // negative of the duty, as equation 114 demands when no heat stream comes in. The outlets'
    // "FRAC" equal "AVIN" because 0.4 and 0.6 lie far above the ramps at 0.001.
    Numbers v = {{"IN_F(S1).F", f1},
                 {"IN_F(S2).F", f2},
                 {"IN_F(S1).H", h1},
                 {"IN_F(S2).H", h2},
                 {"IN_F(S1).P", p + drop + 0.2},
                 {"IN_F(S2).P", p + drop},
                 {"IN_F(S1).FRAC", 1.0},
                 {"IN_F(S2).FRAC", 0.7},
                 {"FIN", fin},
                 {"HIN", hin},
                 {"PIN", p + drop},
                 {"T", t},
                 {"P", p},
                 {"PDROPR", drop},
                 {"PDROP", drop},
                 {"LK_PDROP", lkDrop},
                 {"QR", q},
                 {"Q", q},
                 {"HDIFF", hdiff},
                 {"OUT_HS.Q", -q},
                 {"AVIN", 1.0},
                 {"LF", lf},
                 {"VF", vf},
                 {"HL", hl},
                 {"HV", hv},
                 {"RHOL", rhol},
                 {"RHOV", rhov},
                 {"MWL", Mix(x, law::MolWeight)},
                 {"MWV", Mix(y, law::MolWeight)},
                 {"OUT_P.F", vf * fin},
                 {"OUT_P.T", t},
                 {"OUT_P.P", p},
                 {"OUT_P.H", hv},
                 {"OUT_P.V", 1.0 / rhov},
                 {"OUT_P.FRAC", 1.0},
                 {"OUT_LK.F", lf * fin},
                 {"OUT_LK.T", t},
                 {"OUT_LK.P", p - lkDrop},
                 {"OUT_LK.H", hl},
                 {"OUT_LK.V", 1.0 / rhol},
                 {"OUT_LK.FRAC", 1.0}};
    const std::string fl = "PFLASH2(1).";
    // The flash keeps its own copy of the state, so each linked member repeats the cooler's value,
    // or the link's residual would not be zero. "H" and "RHOML" have no counterpart in the cooler
    // and are needed by the flash's own equations: the enthalpy of both phases together and the
    // liquid's density times its molecular weight.
    v.insert(v.end(), {{fl + "T", t},
                       {fl + "P", p},
                       {fl + "LF", lf},
                       {fl + "VF", vf},
                       {fl + "HL", hl},
                       {fl + "HV", hv},
                       {fl + "H", lf * hl + vf * hv},
                       {fl + "RHOL", rhol},
                       {fl + "RHOV", rhov},
                       {fl + "MWL", Mix(x, law::MolWeight)},
                       {fl + "MWV", Mix(y, law::MolWeight)},
                       {fl + "RHOML", rhol * Mix(x, law::MolWeight)}});
    PerComponent(v, {"IN_F(S1).Z"}, z1);
    PerComponent(v, {"IN_F(S2).Z"}, z2);
    PerComponent(v, {"ZIN", fl + "Z"}, z);
    PerComponent(v, {"X", "OUT_LK.Z", fl + "X"}, x);
    PerComponent(v, {"Y", "OUT_P.Z", fl + "Y"}, y);
    return v;
}

TEST(BraxolcoolerEndToEnd, EveryEquationInForceIsZeroAtAConsistentPoint) {
    auto b = Cooler({.ports = kKnockOut, .components = {"A", "B", "C"}});
    const Numbers point = ConsistentPoint();
    // The balances are linear in the fractions and could come out as zero with a negative one.
    // These are the fractions that follow from a subtraction or from the K-values, so they are
    // checked before the point is used.
    for (const char* feed : {"IN_F(S2).Z(A)", "IN_F(S2).Z(B)", "IN_F(S2).Z(C)", "OUT_LK.Z(B)", "OUT_LK.Z(C)"})
        ASSERT_GT(std::find_if(point.begin(), point.end(), [&](const auto& v) { return v.first == feed; })->second, 0.0) << feed;
    SetPoint(*b, point);
    // The mixer's 6 and the cooler's 29 + 5 * 3, the procedure equations among them; the flash's own.
    EXPECT_EQ(kt::ExpectAllZero(*b, 1e-12), (std::map<std::string, int>{{"B1", 50}, {"B1.PFLASH2(1)", 17}}));
}

}  // namespace braxolcooler_test
