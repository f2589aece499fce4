// The petroleum condenser stage: which property sub-models exist for each valid-phases option,
// vapour thermal efficiency and subcooling; its defaults, specifications and bounds with their
// statement numbers; the specification of the duty and the coefficient law by the options; and
// the links to its flashes, which ones are emitted and their residuals at hand-computed values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/column/condenserzuk.h"
#include "support/built_model.h"

namespace condenserzuk_test {

using Values = kt::Settings;
using kt::Assigned;
using kt::ExpectAssigned;
using kt::ExpectSpec;
using kt::Names;
using kt::Ports;
using kt::Property;
using kt::Specified;
using kt::With;

// Builds one condenser stage by itself with the given option and variable settings. Components
// default to A and B, and the expected equation lists below depend on that: an equation written
// per component occurs twice, A first, so a case's index 1 means B. Ports default to none
// connected, which leaves the stage without side feeds and without a vapour product.
std::unique_ptr<kt::Built> Condenser(const Values& values, const Ports& ports = {}, const Names& components = {"A", "B"}) {
    return kt::Make("CONDENSERZUK", values, ports, components);
}

// Reads which property sub-models exist from the index set of each one, named
// EQL_<sub-model>_SET1: {1} where the options select it and {} where they don't. Free water swaps
// PFLASH2 for PFLASH2W, vapour thermal efficiency swaps either for its EQ form and adds PVAPOUT,
// and subcooling adds PLIQSUB or, with free water, PLWSUB.
TEST(CondenserzukAssignments, TheOptionsChooseTheSubModels) {
    // The inner loop runs over this list and not over a case's selection, so a sub-model must be
    // named here to be checked at all. A name that stands only in a selection would never be
    // looked up.
    const Names all = {"PFLASH2", "PFLASH2EQ", "PFLASH2W", "PFLASH2WEQ", "PLIQSUB", "PLWSUB", "PVAPOUT", "PFLASH2ON", "PFLASH2WON"};
    struct Case {
        const char* label;
        Values values;
        // The sub-models expected to exist. Those in the full list but not here are expected to
        // have an empty set, so a row states both what the options switch on and what they leave
        // off.
        std::set<std::string> selected;
    } cases[] = {
        {"defaults", {}, {"PFLASH2", "PFLASH2ON"}},
        {"vapour thermal efficiency", {{"THERMALEFFTYPE", "Vapor"}}, {"PFLASH2EQ", "PVAPOUT", "PFLASH2ON"}},
        {"subcooled", {{"SUBCOOLED", "Yes"}}, {"PFLASH2", "PLIQSUB", "PFLASH2ON"}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"PFLASH2W", "PFLASH2WON"}},
        {"free water, vapour thermal efficiency, subcooled, in other letter case",
         {{"VALIDPHASES", "vapor-liquid-freewater"}, {"THERMALEFFTYPE", "VAPOR"}, {"SUBCOOLED", "yes"}},
         {"PFLASH2WEQ", "PLWSUB", "PVAPOUT", "PFLASH2WON"}},
    };
    for (const auto& c : cases) {
        // Two feeds are connected in each case, yet the expected set of the feed flashes PFLASH2ON
        // and PFLASH2WON is still {1}: it tells that the sub-model exists and does not grow with
        // the number of feeds.
        auto b = Condenser(c.values, {{"FON", {"F1", "F2"}}});
        for (const auto& name : all) {
            // The cast is to a reference, so a name that resolves to something other than a set
            // throws std::bad_cast and fails the test there, instead of handing a null pointer to
            // the comparison below.
            auto& set = dynamic_cast<EQL_Set&>(b->fs.Resolve(b->prefix + "EQL_" + name + "_SET1"));
            EXPECT_EQ(set.Contents().ToText(), c.selected.count(name) != 0 ? "{1}" : "{}") << c.label << ": " << name;
        }
    }
}

// Checks one stage that keeps its default options. The number in a row is the statement expected
// to have made the assignment or the specification, so inserting or removing a statement in the
// model shifts the numbers after it even when no value changes.
TEST(CondenserzukAssignments, DefaultsSpecificationsAndBounds) {
    // Three components make the equal-share defaults come out as 1/3, as for Z_EQ(C), X2_SUB(A)
    // and Y_ON(B,F1). F1 is put into ONS because rows below index Y_ON and P_RATON by it, while
    // ONS_TOT is expected to hold both connected feeds.
    auto b = Condenser({{"ONS", "{F1}"}}, {{"FON", {"F1", "F2"}}}, {"A", "B", "C"});
    // Rows follow the statement numbers upwards. Values are given as text: 1/3 is written to ten
    // digits, and a string option carries its own quotation marks inside the literal, as in
    // "\"None\"".
    const std::vector<Assigned> expected = {
        {"DELTA_T", "5", 1},
        {"UCF15", "1000", 8},
        {"ZERO", "0", 11},
        {"TIMESCALER", "3600", 21},
        {"MJ_TO_GJ", "0.001", 22},
        {"HEATOPT", "\"Constant duty\"", 24},
        {"THERMALEFFTYPE", "\"None\"", 27},
        {"QHT.LOWER", "-1e+10", 31},
        {"TMED.UPPER", "9726.85", 33},
        {"TMED_OUT.LOWER", "-253.15", 40},
        {"Z_EQ(C)", "0.3333333333", 53},
        {"T_EQ.LOWER", "-253.15", 59},
        {"SUBCOOLED", "\"No\"", 60},
        {"X2_SUB(A)", "0.3333333333", 66},
        {"WATERDECANT", "\"Yes\"", 67},
        {"UEXP_MED.VALUE", "1", 83},
        {"D_I.VALUE", "0.018823", 87},
        {"KW.VALUE", "45", 89},
        {"EFF_THERMAL_VAP", "1", 90},
        {"FL_BYPASS", "0", 95},
        {"ONS_TOT", "{F1, F2}", 96},
        {"Y_ON(B,F1)", "0.3333333333", 100},
        {"P_RATON(F1)", "1", 101},
        {"Y_HYT(C)", "0.3333333333", 103},
    };
    for (const auto& a : expected) ExpectAssigned(*b, a);
    // QR at 106 and UA at 122 hold for the default options, constant duty and no coefficient law;
    // the next test moves both. P_RATON(F1) stands in both lists because its value and its
    // specification come from separate statements, 101 and 102.
    const std::vector<Specified> specs = {
        {"QR", EQL_SpecType_Fixed, 106},          {"TMED", EQL_SpecType_Fixed, 32},
        {"A_EXCH", EQL_SpecType_Fixed, 35},       {"LAMBDA_HEAT", EQL_SpecType_Fixed, 43},
        {"DELTA_T_SUB", EQL_SpecType_Fixed, 61},  {"C0", EQL_SpecType_Fixed, 68},
        {"FM_MED_REF", EQL_SpecType_Fixed, 77},   {"EFF_THERMAL_LIQ", EQL_SpecType_Fixed, 93},
        {"P_RATON(F1)", EQL_SpecType_Fixed, 102}, {"UA", EQL_SpecType_Fixed, 122},
    };
    for (const auto& s : specs) ExpectSpec(*b, s);
}

// The heat option decides where QR is specified: 106 fixed for constant duty, then free at 107 for
// constant temperature, 108 for LMTD and 109 for evaporating. The coefficient law decides UA: free
// at 110 for the process power law, 114 for the medium power law and 117 for the film law,
// otherwise fixed at 122. The medium and film laws free UA in the LMTD cases, but under constant
// duty both fall back to 122.
TEST(CondenserzukAssignments, TheDutyAndTheCoefficientLawFollowTheOptions) {
    struct Case {
        const char* label;
        Values values;
        std::vector<Specified> specs;
        // Reference values that a coefficient law takes over from the current state. On the mole
        // basis UA 2 and vapour flow 3 become UA_REF 2 and F_REF 3. On the mass basis the flow is
        // multiplied by the molar weight, 20 * 3 = 60, and this is also what a row gets when it
        // leaves HTCBASIS unset. The medium's reference is FL_MED itself, 7. An empty list asks
        // for no check.
        std::vector<Assigned> references;
    } cases[] = {
        {"constant temperature",
         {{"HEATOPT", "Constant temperature"}},
         {{"QR", EQL_SpecType_Free, 107}, {"UA", EQL_SpecType_Fixed, 122}},
         {}},
        {"evaporating", {{"HEATOPT", "Evaporating"}}, {{"QR", EQL_SpecType_Free, 109}}, {}},
        {"process power law, mole, with the constant duty",
         {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}, {"UA", "2"}, {"IN_VAP.F", "3"}},
         {{"QR", EQL_SpecType_Fixed, 106}, {"UA", EQL_SpecType_Free, 110}},
         {{"UA_REF.VALUE", "2", 111}, {"F_REF.VALUE", "3", 112}}},
        {"process power law, mass",
         {{"HTCOPT", "Power-Law Process"}, {"MW", "20"}, {"IN_VAP.F", "3"}},
         {{"UA", EQL_SpecType_Free, 110}},
         {{"FM_REF.VALUE", "60", 113}}},
        {"medium power law, LMTD",
         {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}, {"FL_MED", "7"}},
         {{"QR", EQL_SpecType_Free, 108}, {"UA", EQL_SpecType_Free, 114}},
         {{"FM_REF.VALUE", "7", 116}}},
        {"medium power law, constant duty", {{"HTCOPT", "Power-Law Medium"}}, {{"UA", EQL_SpecType_Fixed, 122}}, {}},
        {"film, LMTD, mass",
         {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"MW", "20"}, {"IN_VAP.F", "3"}, {"FL_MED", "7"}},
         {{"UA", EQL_SpecType_Free, 117}},
         {{"FM_PROC_REF.VALUE", "60", 120}, {"FM_MED_REF.VALUE", "7", 121}}},
        {"film, constant duty", {{"HTCOPT", "Film Coefficient"}}, {{"UA", EQL_SpecType_Fixed, 122}}, {}},
    };
    for (const auto& c : cases) {
        // A new stage is built for each case, so specifications and reference values set under one
        // combination of options cannot carry over into the next.
        auto b = Condenser(c.values);
        for (const auto& s : c.specs) ExpectSpec(*b, s, c.label);
        for (const auto& a : c.references) ExpectAssigned(*b, a, c.label);
    }
}

// "EQL_Eqn3@3": an equation's name and its group after the stage's group base, for the groups from
// `first` to `last`.
Names Emitted(kt::Built& b, int first = 1, int last = 38) { return kt::EquationsAndGroups<EQL_CONDENSERZUK>(b, first, last); }

// Exactly one block of link equations is expected for each pairing of phases and thermal
// efficiency: groups 1 to 3, 4 to 16, 17 to 21 or 22 to 38. The free-water equilibrium block is
// the longest, with 17 equations, four of them per component, which makes 21 names.
TEST(CondenserzukFlashLinks, TheOptionsChooseTheLinks) {
    // Writes out the names for a run of groups in which equation k sits alone in group k. Numbers
    // in perComponent appear twice, once for A and once for B, so the 2 below has to match the
    // default component list. For example, numbered(1, 3, {3}) gives Eqn1@1, Eqn2@2, Eqn3@3,
    // Eqn3@3.
    auto numbered = [](int from, int to, std::set<int> perComponent) {
        Names out;
        for (int k = from; k <= to; ++k)
            for (int n = perComponent.count(k) != 0 ? 2 : 1; n > 0; --n)
                out.push_back("EQL_Eqn" + std::to_string(k) + "@" + std::to_string(k));
        return out;
    };
    struct Case {
        const char* label;
        Values values;
        Names emitted;
    } cases[] = {
        {"defaults", {}, numbered(1, 3, {3})},
        {"vapour thermal efficiency", {{"THERMALEFFTYPE", "Vapor"}}, numbered(4, 16, {4, 7, 8})},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, numbered(17, 21, {17})},
        {"free water, vapour thermal efficiency, in other letter case",
         {{"VALIDPHASES", "VAPOR-LIQUID-FREEWATER"}, {"THERMALEFFTYPE", "vapor"}},
         numbered(22, 38, {22, 25, 26, 27})},
    };
    for (const auto& c : cases) {
        auto b = Condenser(c.values);
        // The whole lists are compared, so order and repetition count as well as presence. A link
        // from another block that was emitted by mistake would show up here as an extra name.
        EXPECT_EQ(Emitted(*b), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// The free-water equilibrium flash and the stage's equilibrium state, each pair apart by its own
// amount.
const Values kFreeWaterEquilibrium = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                                      {"THERMALEFFTYPE", "Vapor"},
                                      {"PFLASH2WEQ(1).Z(B)", "0.6"},
                                      {"Z_EQ(B)", "0.45"},
                                      {"PFLASH2WEQ(1).T", "120"},
                                      {"T_EQ", "100"},
                                      {"PFLASH2WEQ(1).P", "2.5"},
                                      {"P", "2"},
                                      {"PFLASH2WEQ(1).Y(A)", "0.7"},
                                      {"Y_EQ(A)", "0.65"},
                                      {"PFLASH2WEQ(1).X1(B)", "0.8"},
                                      {"X1_EQ(B)", "0.2"},
                                      {"PFLASH2WEQ(1).HL1", "-30"},
                                      {"HL1_EQ", "-32"},
                                      {"PFLASH2WEQ(1).HL2", "-40"},
                                      {"HL2_EQ", "-43"},
                                      {"PFLASH2WEQ(1).LF1", "0.5"},
                                      {"LF1_EQ", "0.46"},
                                      {"PFLASH2WEQ(1).LF2", "0.2"},
                                      {"LF2_EQ", "0.27"},
                                      {"PFLASH2WEQ(1).VF", "0.3"},
                                      {"VF_EQ", "0.36"},
                                      {"PFLASH2WEQ(1).MWV", "25"},
                                      {"MWV_EQ", "29"},
                                      {"PFLASH2WEQ(1).RHOV", "0.05"},
                                      {"RHOV_EQ", "0.09"},
                                      {"PFLASH2WEQ(1).MWL1", "90"},
                                      {"MWL1_EQ", "84"},
                                      {"PFLASH2WEQ(1).MWL2", "18"},
                                      {"MWL2_EQ", "25"},
                                      {"PFLASH2WEQ(1).RHOL1", "12"},
                                      {"RHOL1_EQ", "17"}};

// Sets the two sides of a link to different values and expects their difference, flash member
// first. A case must also set the options that emit its equation: EQL_Eqn5, for instance, belongs
// to groups 4 to 16 and exists only with the vapour thermal efficiency and without free water.
TEST(CondenserzukFlashLinks, EachLinkIsTheFlashMemberLessTheStageVariable) {
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        int nth;  // which of the equations of that name (per component: A first)
        // The sign matters, since it tells which side is subtracted. The equilibrium liquid 2
        // density has 18 in the flash and 20 on the stage, hence -2; a link written the other way
        // round would give +2.
        double residual;
    } cases[] = {
        {"liquid molar weight", {{"PFLASH2(1).MWL", "80"}, {"MWL", "75"}}, "EQL_Eqn1", 0, 80.0 - 75.0},
        {"mixed feed of B", {{"PFLASH2(1).Z(B)", "0.6"}, {"Z(B)", "0.25"}}, "EQL_Eqn3", 1, 0.6 - 0.25},
        {"equilibrium temperature",
         {{"THERMALEFFTYPE", "Vapor"}, {"PFLASH2EQ(1).T", "120"}, {"T_EQ", "100"}},
         "EQL_Eqn5",
         0,
         120.0 - 100.0},
        {"equilibrium vapour enthalpy",
         {{"THERMALEFFTYPE", "Vapor"}, {"PFLASH2EQ(1).HV", "-3"}, {"HV_EQ", "-5"}},
         "EQL_Eqn9",
         0,
         -3.0 + 5.0},
        {"liquid 2 density",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2W(1).RHOL2", "55"}, {"RHOL2", "50"}},
         "EQL_Eqn21",
         0,
         5.0},
        {"equilibrium liquid 2 of A",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"PFLASH2WEQ(1).X2(A)", "0.3"}, {"X2_EQ(A)", "0.1"}},
         "EQL_Eqn27",
         0,
         0.3 - 0.1},
        {"equilibrium liquid 2 density",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"PFLASH2WEQ(1).RHOL2", "18"}, {"RHOL2_EQ", "20"}},
         "EQL_Eqn38",
         0,
         18.0 - 20.0},
        {"equilibrium mixture of B", kFreeWaterEquilibrium, "EQL_Eqn22", 1, 0.6 - 0.45},
        {"equilibrium temperature, free water", kFreeWaterEquilibrium, "EQL_Eqn23", 0, 20.0},
        {"pressure, free water", kFreeWaterEquilibrium, "EQL_Eqn24", 0, 0.5},
        {"equilibrium vapour of A, free water", kFreeWaterEquilibrium, "EQL_Eqn25", 0, 0.7 - 0.65},
        {"equilibrium liquid 1 of B", kFreeWaterEquilibrium, "EQL_Eqn26", 1, 0.8 - 0.2},
        {"equilibrium liquid 1 enthalpy", kFreeWaterEquilibrium, "EQL_Eqn28", 0, 2.0},
        {"equilibrium liquid 2 enthalpy", kFreeWaterEquilibrium, "EQL_Eqn29", 0, 3.0},
        {"equilibrium liquid 1 fraction", kFreeWaterEquilibrium, "EQL_Eqn30", 0, 0.5 - 0.46},
        {"equilibrium liquid 2 fraction", kFreeWaterEquilibrium, "EQL_Eqn31", 0, 0.2 - 0.27},
        {"equilibrium vapour fraction, free water", kFreeWaterEquilibrium, "EQL_Eqn32", 0, 0.3 - 0.36},
        {"equilibrium vapour molecular weight, free water", kFreeWaterEquilibrium, "EQL_Eqn33", 0, -4.0},
        {"equilibrium vapour density, free water", kFreeWaterEquilibrium, "EQL_Eqn34", 0, 0.05 - 0.09},
        {"equilibrium liquid 1 molecular weight", kFreeWaterEquilibrium, "EQL_Eqn35", 0, 6.0},
        {"equilibrium liquid 2 molecular weight", kFreeWaterEquilibrium, "EQL_Eqn36", 0, -7.0},
        {"equilibrium liquid 1 density", kFreeWaterEquilibrium, "EQL_Eqn37", 0, -5.0},
    };
    // Many rows share the one large settings table, where a link joined to the wrong partner shows
    // at once: HL1 of the flash less HL1_EQ is -30 + 32 = 2, but less HL2_EQ it would be 13.
    for (const auto& c : cases) {
        auto b = Condenser(c.values);
        // A link is a single subtraction, so the tolerance can be as tight as 1e-12; the tests
        // with products and quotients further down allow 1e-9.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.label;
    }
}

// Covers groups 39 to 66, from the property links of the subcooled liquid and the outlet vapour to
// the equations of the product ports. Unlike the flash links, groups 65 and 66 hold several
// equations each, and the options and the connected ports choose among them.
TEST(CondenserzukProducts, TheOptionsChooseThePropertyLinksAndThePortEquations) {
    // Serves the property links in groups 39 to 62, where the equation number still equals the
    // group number. Here numbered(57, 62, {59}) gives seven names, with Eqn59 twice. Equations
    // from 65 on share groups and are therefore spelled out in the rows.
    auto numbered = [](int from, int to, std::set<int> perComponent) {
        Names out;
        for (int k = from; k <= to; ++k)
            for (int n = perComponent.count(k) != 0 ? 2 : 1; n > 0; --n)
                out.push_back("EQL_Eqn" + std::to_string(k) + "@" + std::to_string(k));
        return out;
    };
    // Joins two lists in order. The first list is taken by value, so the shared vapour port list
    // can be passed in and extended without being changed for the rows after it, and the calls can
    // be nested.
    auto then = [](Names first, const Names& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    // The part of group 65 common to both rows with a vapour product; Eqn66 is per component.
    // Eqn69 follows it at equilibrium and Eqn70 under the vapour thermal efficiency, then Eqn71 in
    // either case. Without a connected vapour port the whole group shrinks to Eqn72.
    const Names vapourPort = {"EQL_Eqn65@65", "EQL_Eqn66@65", "EQL_Eqn66@65", "EQL_Eqn67@65", "EQL_Eqn68@65"};
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        // Eqn64 is in every row, and Eqn63 joins it when the liquid is subcooled. Group 66
        // describes the liquid leaving: Eqn73 with 75 for one liquid, or with 74 if subcooled, and
        // for two liquids 76 to 80 if subcooled or 82 to 86 under the vapour thermal efficiency.
        Names emitted;
    } cases[] = {
        {"defaults", {}, {}, {"EQL_Eqn64@64", "EQL_Eqn72@65", "EQL_Eqn73@66", "EQL_Eqn73@66", "EQL_Eqn75@66"}},
        {"subcooled, vapour product",
         {{"SUBCOOLED", "Yes"}},
         {{"OUT_VAP", {"V1"}}},
         then(then(numbered(39, 43, {41}), {"EQL_Eqn63@63", "EQL_Eqn64@64"}),
              then(then(vapourPort, {"EQL_Eqn69@65", "EQL_Eqn71@65"}), {"EQL_Eqn73@66", "EQL_Eqn73@66", "EQL_Eqn74@66"}))},
        {"vapour thermal efficiency, vapour product",
         {{"THERMALEFFTYPE", "Vapor"}},
         {{"OUT_VAP", {"V1"}}},
         then(then(numbered(57, 62, {59}), {"EQL_Eqn64@64"}),
              then(then(vapourPort, {"EQL_Eqn70@65", "EQL_Eqn71@65"}), {"EQL_Eqn73@66", "EQL_Eqn73@66", "EQL_Eqn75@66"}))},
        {"free water, subcooled",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}},
         {},
         then(numbered(44, 56, {46, 47, 48}), {"EQL_Eqn63@63", "EQL_Eqn64@64", "EQL_Eqn72@65", "EQL_Eqn76@66", "EQL_Eqn77@66",
                                               "EQL_Eqn78@66", "EQL_Eqn78@66", "EQL_Eqn79@66", "EQL_Eqn79@66", "EQL_Eqn80@66"})},
        {"free water, vapour thermal efficiency",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}},
         {},
         then(numbered(57, 62, {59}), {"EQL_Eqn64@64", "EQL_Eqn72@65", "EQL_Eqn82@66", "EQL_Eqn83@66", "EQL_Eqn84@66", "EQL_Eqn84@66",
                                       "EQL_Eqn85@66", "EQL_Eqn85@66", "EQL_Eqn86@66"})},
    };
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        // Limited to groups 39 to 66, so the flash links before them and the balances in group 67
        // stay out of the expected lists.
        EXPECT_EQ(Emitted(*b, 39, 66), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// Evaluates single equations at chosen points that mostly do not satisfy them, so that a wrong
// sign or factor changes the residual. Eqn63, for example, gives 90 + 5 - 100 = -5 and would
// vanish at TL_SUB = 95, which is T less DELTA_T_SUB.
TEST(CondenserzukProducts, ResidualsAtHandComputedPoints) {
    // Shared by the rows for two subcooled liquids, which lay their own variable values over it.
    // Both options are needed, since Eqn76 and Eqn77 appear only when free water and subcooling
    // are chosen together.
    const Values freeWaterSubcooled = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}};
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        const char* equation;
        int nth;
        // The share of liquid 1 is written as 1 less liquid 2 over the total liquid, with 1e-10
        // added to the divisor. With fractions 0.3 and 0.1 the share tends to 0.75, so BETA_SUB
        // 0.7 leaves about -0.05. With no liquid at all the quotient is 0 / 1e-10 = 0, so the
        // share is 1 and the equation stays defined; one row checks that point.
        double residual;
    } cases[] = {
        {"subcooled temperature: TL_SUB + (DELTA_T_SUB - T)",
         {{"SUBCOOLED", "Yes"}, {"TL_SUB", "90"}, {"DELTA_T_SUB", "5"}, {"T", "100"}},
         {},
         "EQL_Eqn63",
         0,
         90.0 + (5.0 - 100.0)},
        {"subcooled liquid at its temperature",
         {{"SUBCOOLED", "Yes"}, {"PLIQSUB(1).T", "80"}, {"TL_SUB", "95"}},
         {},
         "EQL_Eqn39",
         0,
         -15.0},
        {"outlet vapour of B", {{"THERMALEFFTYPE", "Vapor"}, {"PVAPOUT(1).Z(B)", "0.9"}, {"Y(B)", "0.5"}}, {}, "EQL_Eqn59", 1, 0.4},
        {"liquid port fraction", {{"OUT_LIQ.FRAC", "0.5"}}, {}, "EQL_Eqn64", 0, -1.0 + 0.5},
        {"no vapour product, no vapour", {{"VF", "0.2"}}, {}, "EQL_Eqn72", 0, 0.2},
        {"vapour port molar volume", {{"OUT_VAP.V", "0.5"}, {"RHOV", "4"}}, {{"OUT_VAP", {"V1"}}}, "EQL_Eqn71", 0, 1.0 - 0.5 * 4.0},
        {"liquid port enthalpy", {{"OUT_LIQ.H", "-5"}, {"HL", "-7"}}, {}, "EQL_Eqn75", 0, -5.0 + 7.0},
        {"subcooled liquid 1 share",
         With(freeWaterSubcooled, {{"BETA_SUB", "0.7"}, {"LF1_SUB", "0.3"}, {"LF2_SUB", "0.1"}}),
         {},
         "EQL_Eqn76",
         0,
         0.7 - 1.0 + 0.1 / (1e-10 + 0.4)},
        {"subcooled liquid enthalpy",
         With(freeWaterSubcooled, {{"HL_SUB", "-10"}, {"BETA_SUB", "0.25"}, {"HL1_SUB", "-8"}, {"HL2_SUB", "-20"}}),
         {},
         "EQL_Eqn77",
         0,
         -10.0 - (0.25 * -8.0 + 0.75 * -20.0)},
        {"liquid share without liquid is 1",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"BETA", "1"}, {"LF1_EQ", "0"}, {"LF2_EQ", "0"}},
         {},
         "EQL_Eqn82",
         0,
         0.0},
        {"liquid 1 share at equilibrium",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"BETA", "0.6"}, {"LF1_EQ", "0.3"}, {"LF2_EQ", "0.1"}},
         {},
         "EQL_Eqn82",
         0,
         0.6 - 1.0 + 0.1 / (1e-10 + 0.4)},
        {"liquid of A from both liquids",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"X(A)", "0.5"}, {"BETA", "0.3"}, {"X1(A)", "0.2"}, {"X2(A)", "0.6"}},
         {},
         "EQL_Eqn84",
         0,
         0.5 - (0.3 * 0.2 + 0.7 * 0.6)},
    };
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label;
    }
}

// All balances sit in group 67. At equilibrium the liquid product comes from Eqn89 for one liquid,
// Eqn91 for two, or Eqn90 for two subcooled; a vapour product adds Eqn88 and replaces the enthalpy
// balance Eqn93 by Eqn92. Under the vapour efficiency Eqn94 to Eqn101 are common, followed by 102
// to 105 for one liquid or 106 to 112 for two.
TEST(CondenserzukBalances, TheFormAndThePhasesChooseTheBalances) {
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        // The order is the order of emission. Eqn96 and Eqn97 alternate because both are written
        // for A before either is written for B, while a per-component equation in a loop of its
        // own, such as Eqn103, stands twice in a row.
        Names emitted;
    } cases[] = {
        {"equilibrium, no vapour product", {}, {}, {"EQL_Eqn87@67", "EQL_Eqn87@67", "EQL_Eqn89@67", "EQL_Eqn93@67"}},
        {"equilibrium, free water, subcooled, vapour product",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}},
         {{"OUT_VAP", {"V1"}}},
         {"EQL_Eqn87@67", "EQL_Eqn87@67", "EQL_Eqn88@67", "EQL_Eqn90@67", "EQL_Eqn92@67"}},
        {"equilibrium, free water",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         {"EQL_Eqn87@67", "EQL_Eqn87@67", "EQL_Eqn91@67", "EQL_Eqn93@67"}},
        {"vapour efficiency",
         {{"THERMALEFFTYPE", "Vapor"}},
         {},
         {"EQL_Eqn94@67", "EQL_Eqn95@67", "EQL_Eqn96@67", "EQL_Eqn97@67", "EQL_Eqn96@67", "EQL_Eqn97@67", "EQL_Eqn98@67", "EQL_Eqn99@67",
          "EQL_Eqn100@67", "EQL_Eqn101@67", "EQL_Eqn102@67", "EQL_Eqn103@67", "EQL_Eqn103@67", "EQL_Eqn104@67", "EQL_Eqn105@67"}},
        {"vapour efficiency, free water",
         {{"THERMALEFFTYPE", "Vapor"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         {"EQL_Eqn94@67", "EQL_Eqn95@67", "EQL_Eqn96@67", "EQL_Eqn97@67", "EQL_Eqn96@67", "EQL_Eqn97@67", "EQL_Eqn98@67", "EQL_Eqn99@67",
          "EQL_Eqn100@67", "EQL_Eqn101@67", "EQL_Eqn106@67", "EQL_Eqn107@67", "EQL_Eqn107@67", "EQL_Eqn108@67", "EQL_Eqn109@67",
          "EQL_Eqn110@67", "EQL_Eqn110@67", "EQL_Eqn111@67", "EQL_Eqn112@67"}},
    };
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        EXPECT_EQ(Emitted(*b, 67, 67), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// The vapour from below, a flashed feed F1, a vapour feed F2 and a liquid feed F3, with the
// vapour thermal efficiency 0.8.
const Values kFeeds = {{"IN_VAP.F", "10"},      {"IN_VAP.Z(A)", "0.3"},  {"IN_VAP.H", "-2"},        {"FON(F1).F", "4"},
                       {"FON(F2).F", "3"},      {"FON(F2).Z(A)", "0.5"}, {"FON(F2).H", "-3"},       {"FON(F3).F", "2"},
                       {"FON(F3).Z(A)", "0.9"}, {"FON(F3).H", "-6"},     {"ONS", "{F1}"},           {"ONSVAP", "{F2}"},
                       {"FV_ON(F1)", "1"},      {"FL_ON(F1)", "3"},      {"Y_ON(A,F1)", "0.2"},     {"X_ON(A,F1)", "0.7"},
                       {"HV_ON(F1)", "-1"},     {"HL_ON(F1)", "-5"},     {"EFF_THERMAL_VAP", "0.8"}};

// The equilibrium form balances the feeds whole: 10 of vapour plus 4 + 3 + 2 of feeds make 19. The
// efficiency form splits the same 19 into 14 of vapour and 5 of liquid, sends 0.8 of the vapour to
// equilibrium with the liquid, 0.8 * 14 + 5 = 16.2, and passes the other 0.2 straight to the
// vapour product.
TEST(CondenserzukBalances, ResidualsAtHandComputedPoints) {
    // The 0.8 is already among the feeds' settings, but it enters the balances only once this
    // option is on; the expected values of the equilibrium rows do not contain it.
    const Values efficiency = With(kFeeds, {{"THERMALEFFTYPE", "Vapor"}});
    // These names must agree with the sets in the shared settings: F1 is in ONS, F2 in ONSVAP, and
    // F3 in neither, which is what makes it a liquid feed.
    const Ports feeds = {{"FON", {"F1", "F2", "F3"}}};
    // Vapour entering: 10 + 1 + 3 = 14, of A 3 + 0.2 + 1.5 = 4.7, enthalpy flow -20 - 1 - 9 = -30.
    // Liquid entering: 2 + 3 = 5, of A 1.8 + 2.1 = 3.9, enthalpy flow -12 - 15 = -27.
    const double eps = 1e-5;
    // Laid over the two-liquid settings it turns Eqn91 into Eqn90, which reads the subcooled
    // fractions: 12 - 0.6 * 19 = 0.6 instead of 12 - 0.5 * 19 = 2.5.
    const Values subcooled = {{"SUBCOOLED", "Yes"}};
    // The liquid fractions of two liquids, plain and subcooled, and the one liquid's apart.
    const Values twoLiquids = With(kFeeds, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                                            {"OUT_LIQ.F", "12"},
                                            {"LF", "0.7"},
                                            {"LF1", "0.3"},
                                            {"LF2", "0.2"},
                                            {"LF1_SUB", "0.45"},
                                            {"LF2_SUB", "0.15"}});
    // The stage's two liquids and the equilibrium ones, each pair apart by its own amount.
    const Values twoLiquidsEfficiency = With(efficiency, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                                                          {"OUT_LIQ.F", "7"},
                                                          {"LF_EQ", "0.6"},
                                                          {"LF1_EQ", "0.35"},
                                                          {"LF2_EQ", "0.1"},
                                                          {"X1(A)", "0.3"},
                                                          {"X1_EQ(A)", "0.25"},
                                                          {"HL1", "-4"},
                                                          {"HL1_EQ", "-4.5"},
                                                          {"RHOL1", "45"},
                                                          {"RHOL1_EQ", "44"},
                                                          {"X2(A)", "0.9"},
                                                          {"X2_EQ(A)", "0.7"},
                                                          {"HL2", "-6"},
                                                          {"HL2_EQ", "-5"},
                                                          {"RHOL2", "55"},
                                                          {"RHOL2_EQ", "52"}});
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        int nth;
        // The expected values repeat the small eps that the enthalpy balances add to the stage's
        // own flows but not to the feeds'. It cannot be dropped: in Eqn98 the plain numbers give
        // 27, while with eps the result is about 3.4e-5 lower, far outside the tolerance of 1e-9.
        // FV_IN and FL_IN are variables of the stage, so rows whose equation reads them set them
        // to 14 and 5; the rows for Eqn94 and Eqn95 set them one too high to get a residual of 1.
        double residual;
    } cases[] = {
        {"equilibrium component A", With(kFeeds, {{"Z(A)", "0.5"}, {"FON(F1).Z(A)", "0.1"}}), "EQL_Eqn87", 0,
         0.5 * (10 + 9) - (10 * 0.3 + (4 * 0.1 + 3 * 0.5 + 2 * 0.9))},
        {"equilibrium liquid product", With(kFeeds, {{"OUT_LIQ.F", "12"}, {"LF", "0.5"}}), "EQL_Eqn89", 0, 12 - 0.5 * 19},
        {"equilibrium enthalpy", With(kFeeds, {{"OUT_LIQ.F", "19"}, {"OUT_LIQ.H", "-4"}, {"FON(F1).H", "-1"}, {"Q", "-30"}}), "EQL_Eqn93",
         0, (19 + eps) * -4 - ((10 + eps) * -2 + (4 * -1 + 3 * -3 + 2 * -6) + -30)},
        {"liquid entering", With(efficiency, {{"FL_IN", "6"}}), "EQL_Eqn94", 0, 6.0 - 5.0},
        {"vapour entering", With(efficiency, {{"FV_IN", "15"}}), "EQL_Eqn95", 0, 15.0 - 14.0},
        {"equilibrium mixture of A", With(efficiency, {{"Z_EQ(A)", "0.5"}, {"FV_IN", "14"}, {"FL_IN", "5"}}), "EQL_Eqn96", 0,
         0.5 * (0.8 * 14 + 5) - (0.8 * 4.7 + 1.8 + 2.1)},
        {"vapour product of A", With(efficiency, {{"OUT_VAP.F", "9"}, {"Y(A)", "0.4"}, {"FV_OUT_EQ", "6"}, {"Y_EQ(A)", "0.3"}}),
         "EQL_Eqn97", 0, 9 * 0.4 - (6 * 0.3 + 0.2 * 4.7)},
        {"equilibrium enthalpy", With(efficiency, {{"OUT_LIQ.F", "7"}, {"HL", "-4"}, {"FV_OUT_EQ", "6"}, {"HV_EQ", "-1"}, {"Q", "-10"}}),
         "EQL_Eqn98", 0, (7 + eps) * -4 + (6 + eps) * -1 - (0.8 * ((10 + eps) * -2 - 1 - 9) - 12 + (-15 - 10))},
        {"equilibrium vapour", With(efficiency, {{"FV_OUT_EQ", "6"}, {"VF_EQ", "0.5"}, {"FV_IN", "14"}, {"FL_IN", "5"}}), "EQL_Eqn99", 0,
         6 - 0.5 * (0.8 * 14 + 5)},
        {"vapour product", With(efficiency, {{"OUT_VAP.F", "9"}, {"FV_OUT_EQ", "6"}, {"FV_IN", "14"}}), "EQL_Eqn100", 0,
         9 - (6 + 0.2 * 14)},
        {"vapour product enthalpy", With(efficiency, {{"OUT_VAP.F", "9"}, {"HV", "-2"}, {"FV_OUT_EQ", "6"}, {"HV_EQ", "-1"}}), "EQL_Eqn101",
         0, 9 * -2 - (6 * -1 + 0.2 * -30)},
        {"equilibrium liquid product", With(efficiency, {{"OUT_LIQ.F", "7"}, {"LF_EQ", "0.5"}, {"FV_IN", "14"}, {"FL_IN", "5"}}),
         "EQL_Eqn102", 0, 7 - 0.5 * (5 + 0.8 * 14)},
        // Two liquids, at equilibrium: the liquid fractions of the whole inflow 19.
        {"liquid product of two liquids, subcooled", With(twoLiquids, subcooled), "EQL_Eqn90", 0, 12 - (0.45 + 0.15) * 19},
        {"liquid product of two liquids", twoLiquids, "EQL_Eqn91", 0, 12 - (0.3 + 0.2) * 19},
        // Two liquids under the vapour efficiency: the equilibrium liquids leave as they are.
        {"equilibrium liquids' product", With(twoLiquidsEfficiency, {{"FV_IN", "14"}, {"FL_IN", "5"}}), "EQL_Eqn106", 0,
         7 - (0.35 + 0.1) * (0.8 * 14 + 5)},
        {"liquid 1 of A at equilibrium", twoLiquidsEfficiency, "EQL_Eqn107", 0, 0.3 - 0.25},
        {"liquid 1 enthalpy at equilibrium", twoLiquidsEfficiency, "EQL_Eqn108", 0, -4 - -4.5},
        {"liquid 1 density at equilibrium", twoLiquidsEfficiency, "EQL_Eqn109", 0, 45 - 44},
        {"liquid 2 of A at equilibrium", twoLiquidsEfficiency, "EQL_Eqn110", 0, 0.9 - 0.7},
        {"liquid 2 enthalpy at equilibrium", twoLiquidsEfficiency, "EQL_Eqn111", 0, -6 - -5},
        {"liquid 2 density at equilibrium", twoLiquidsEfficiency, "EQL_Eqn112", 0, 55 - 52},
    };
    for (const auto& c : cases) {
        // The three feeds are connected in every row, including those that only compare a liquid
        // with its equilibrium value, because the shared settings address FON(F1) to FON(F3) by
        // name.
        auto b = Condenser(c.values, feeds);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label;
    }
}

}  // namespace condenserzuk_test
