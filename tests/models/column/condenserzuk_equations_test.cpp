// The petroleum condenser stage from the vapour entering to the law of the heat-transfer
// coefficient: which statements each configuration emits, in order and in which group, and their
// residuals at hand-computed values (the entering vapour's mix, the liquid product's volume and
// state, the orifice law and its limit, the feeds flashed on the stage, the mass flows, the duty
// laws with and without subcooling, the vapour thermal efficiency's fractions and the molar
// weights, the coefficient laws).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/condenserzuk.h"
#include "support/built_model.h"

namespace condenserzuk_equations_test {

using kt::Cat;
using kt::Names;
using kt::Ports;
using Values = kt::Settings;
using kt::With;

// A case lists the ports it needs beyond what the host makes by itself: cases that pass none still
// set values on IN_VAP and OUT_LIQ. The caller owns the returned model, and the tests build a new
// one for each case, so a value or option set for one case cannot reach the next.
std::unique_ptr<kt::Built> Condenser(const Values& values, const Ports& ports = {}) { return kt::Make("CONDENSERZUK", values, ports); }

// "EQL_Eqn124@69": an equation's name and its group after the stage's group base, groups 68 to 86.
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_CONDENSERZUK>(b, 68, 86); }

// The statements of the pressure drop, the same in every configuration.
const Names kPressure = {"EQL_Eqn128@72", "EQL_Eqn129@73", "EQL_Eqn130@74", "EQL_Eqn131[1]@75"};

// The split of one flashed feed F1 and its flash links, two components.
const Names kSplit = {"EQL_Eqn132@76", "EQL_Eqn133@77", "EQL_Eqn134@78", "EQL_Eqn135@79"};
// The order is the order of emission, since the whole list is compared. Eqn138 links the feed's
// composition and comes once per component, first A, then B. Eqn139 and Eqn140 come as a pair per
// component, so the two names alternate instead of standing in two blocks. With the single
// statements that makes 13 for two components; a third component would add one Eqn138 and one more
// pair.
const Names kTwoPhaseFeedFlash = {"EQL_Eqn136@80", "EQL_Eqn137@80", "EQL_Eqn138@80", "EQL_Eqn138@80", "EQL_Eqn139@80",
                                  "EQL_Eqn140@80", "EQL_Eqn139@80", "EQL_Eqn140@80", "EQL_Eqn141@80", "EQL_Eqn142@80",
                                  "EQL_Eqn143@80", "EQL_Eqn144@80", "EQL_Eqn145@80"};
// This has the same pattern as the two-phase links, with Eqn148 per component and Eqn149 and
// Eqn150 in pairs, but 14 statements. The flash gives two liquids here, so Eqn150 mixes X1 and X2
// by the share BETAON, Eqn151 sets that share, Eqn153 mixes the enthalpies and Eqn156 adds LF1 and
// LF2 to the feed's liquid fraction.
const Names kFreeWaterFeedFlash = {"EQL_Eqn146@80", "EQL_Eqn147@80", "EQL_Eqn148@80", "EQL_Eqn148@80", "EQL_Eqn149@80",
                                   "EQL_Eqn150@80", "EQL_Eqn149@80", "EQL_Eqn150@80", "EQL_Eqn151@80", "EQL_Eqn152@80",
                                   "EQL_Eqn153@80", "EQL_Eqn154@80", "EQL_Eqn155@80", "EQL_Eqn156@80"};

// These stream names have to agree with the sets in kFeedSets and with value paths such as
// "FON(F1).F" or "PFLASH2ON(1,F1).Z(B)". A case that takes kFeedSets therefore connects FON with
// F1 and F2 as well.
const Ports kFeedPorts = {{"FON", {"F1", "F2"}}};
// Membership decides the path a feed takes. F1 in ONS gets the split and flash statements, which
// is why kSplit appears once though two feeds are connected. F2 in ONSVAP has no flash: its flow
// and composition go straight into the entering vapour's mix, as the 3 at A 0.5 in the residual
// cases does.
const Values kFeedSets = {{"ONS", "{F1}"}, {"ONSVAP", "{F2}"}};

// The option a case leaves out keeps its default, so each expected list shows what the named
// options change. SUBCOOLED alone, set against the defaults, turns Eqn124 into Eqn123, Eqn127 into
// Eqn126 and Eqn160[1] into Eqn161[1], and adds Eqn181. HEATOPT chooses the duty statements of
// group 84, and heat ports add one more there, for example Eqn162 at constant duty and Eqn177 when
// evaporating.
TEST(CondenserzukEquations, TheOptionsChooseTheStatementsFromTheEnteringVapourToTheCoefficient) {
    // Eqn113 is the total flow of the entering vapour and Eqn114 its composition, once for A and
    // once for B. The statements that hand the mix to the flash stay out of this list because
    // their name depends on the flash in force: Eqn115 for the stage's two-phase flash, Eqn118 for
    // free water with the vapour thermal efficiency.
    const Names murphreeMix = {"EQL_Eqn113@68", "EQL_Eqn114@68", "EQL_Eqn114@68"};
    // The entries below are initialised by position, so a new field or a changed order has to be
    // carried through all of them.
    struct Case {
        const char* label;
        // Both spellings "MURPHREE" and "Murphree" occur among the cases and give the same mix
        // statements, so the case of the letters in that option does not matter. The same holds
        // for "mole" here and "Mole" in the residual cases.
        Values values;
        // Connections change the statements as options do. The vapour product's mass flow, Eqn157,
        // is expected where OUT_VAP is connected and is absent from the other lists.
        Ports ports;
        // Groups rise through the list from 68 towards 86, and within a group the names stand in
        // the order of emission. A suffix such as "[1]" belongs to the name and comes before the
        // "@" and the group.
        Names emitted;
    } cases[] = {
        {"defaults",
         {},
         {},
         Cat({{"EQL_Eqn124@69", "EQL_Eqn125@70", "EQL_Eqn127@71"}, kPressure, {"EQL_Eqn158@82", "EQL_Eqn160[1]@84", "EQL_Eqn182@85"}})},
        {"Murphree, a flashed and a vapour feed, vapour product, heat ports, process power law by moles",
         With(kFeedSets, {{"EFFTYPE", "MURPHREE"}, {"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "mole"}}),
         {{"FON", {"F1", "F2"}}, {"OUT_VAP", {"V1"}}, {"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         Cat({murphreeMix,
              {"EQL_Eqn115@68", "EQL_Eqn115@68", "EQL_Eqn124@69", "EQL_Eqn125@70", "EQL_Eqn127@71"},
              kPressure,
              kSplit,
              kTwoPhaseFeedFlash,
              {"EQL_Eqn157@81", "EQL_Eqn158@82", "EQL_Eqn160[1]@84", "EQL_Eqn162@84", "EQL_Eqn182@85", "HTC_PLH_UA_mole@86"}})},
        {"free water, subcooled, a flashed feed, constant temperature",
         With(kFeedSets, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}, {"HEATOPT", "Constant temperature"}}),
         kFeedPorts,
         Cat({{"EQL_Eqn119@69", "EQL_Eqn120@69", "EQL_Eqn125@70", "EQL_Eqn126@71"},
              kPressure,
              kSplit,
              kFreeWaterFeedFlash,
              {"EQL_Eqn158@82", "EQL_Eqn163@84", "EQL_Eqn164@84", "EQL_Eqn185@85", "EQL_Eqn187@85", "EQL_Eqn188@85"}})},
        {"vapour thermal efficiency, subcooled, log-mean duty, films with the process on the tube side",
         {{"THERMALEFFTYPE", "Vapor"},
          {"SUBCOOLED", "Yes"},
          {"HEATOPT", "LMTD"},
          {"HTCOPT", "Film Coefficient"},
          {"CALCTYPE", "Process on tube-side"}},
         {},
         Cat({{"EQL_Eqn123@69", "EQL_Eqn125@70", "EQL_Eqn126@71"},
              kPressure,
              {"EQL_Eqn158@82", "EQL_Eqn159@83", "EQL_Eqn167@84", "EQL_Eqn168@84", "EQL_Eqn169@84", "EQL_Eqn170[1]@84", "EQL_Eqn178@85",
               "EQL_Eqn179@85", "EQL_Eqn180@85", "EQL_Eqn182@85", "HTC_film_htcp_mass@86", "HTC_film_htcm_mass@86", "HTC_film_UA_HT@86"}})},
        {"log-mean duty, medium power law",
         {{"HEATOPT", "LMTD"}, {"HTCOPT", "Power-Law Medium"}},
         {},
         Cat({{"EQL_Eqn124@69", "EQL_Eqn125@70", "EQL_Eqn127@71"},
              kPressure,
              {"EQL_Eqn158@82", "EQL_Eqn167@84", "EQL_Eqn168@84", "EQL_Eqn169@84", "EQL_Eqn171[1]@84", "EQL_Eqn182@85",
               "HTC_PLH_UA_mass@86"}})},
        {"free water, vapour thermal efficiency, Murphree, evaporating medium with its power law, heat ports",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"THERMALEFFTYPE", "Vapor"},
          {"EFFTYPE", "Murphree"},
          {"HEATOPT", "Evaporating"},
          {"HTCOPT", "Power-Law Medium"}},
         {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         Cat({murphreeMix,
              {"EQL_Eqn118@68", "EQL_Eqn118@68", "EQL_Eqn121@69", "EQL_Eqn122@69", "EQL_Eqn125@70", "EQL_Eqn127@71"},
              kPressure,
              {"EQL_Eqn158@82", "EQL_Eqn159@83", "EQL_Eqn173@84", "EQL_Eqn174@84", "EQL_Eqn175@84", "EQL_Eqn176@84", "EQL_Eqn177@84",
               "EQL_Eqn183@85", "EQL_Eqn184@85", "EQL_Eqn187@85", "EQL_Eqn188@85"}})},
        {"subcooled, constant duty",
         {{"SUBCOOLED", "Yes"}},
         {},
         Cat({{"EQL_Eqn123@69", "EQL_Eqn125@70", "EQL_Eqn126@71"},
              kPressure,
              {"EQL_Eqn158@82", "EQL_Eqn161[1]@84", "EQL_Eqn181@85", "EQL_Eqn182@85"}})},
    };
    // A failed expectation does not stop the loop, so one run reports each configuration that
    // differs, by its label. The lists are compared whole: a statement that is missing, added,
    // moved to another group or emitted in another order fails the case, even when its residual
    // would be right.
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        EXPECT_EQ(Emitted(*b), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// The flow margin that the equations add to flows and coefficients, written as a number so that
// the expected residuals do not depend on what the model reports. It is large enough to be seen:
// in the orifice case it contributes 2 * 1e-5 * 0.001 = 2e-8, twenty times the tolerance. The case
// that sets EPS to 0.5 uses 0.5 in its own expected value instead.
constexpr double kEps = 1e-5;

// A case sets the options that bring one statement into force and the variables that statement
// holds, then compares its residual with the same arithmetic written out. The point need not
// satisfy the other equations. Most residuals are deliberately far from zero, and the sign counts:
// they are the statement's left side minus its right, so the stage pressure gives 1.5 + (0.1 -
// 1.7) = -0.1.
TEST(CondenserzukEquations, ResidualsAtHandComputedPoints) {
    // The vapour from below, 10 at A 0.3; the flashed feed F1 gives vapour 1 at A 0.2, the vapour
    // feed F2 is 3 at A 0.5.
    const Values murphree = With(kFeedSets, {{"EFFTYPE", "Murphree"},
                                             {"IN_VAP.F", "10"},
                                             {"IN_VAP.Z(A)", "0.3"},
                                             {"FV_ON(F1)", "1"},
                                             {"Y_ON(A,F1)", "0.2"},
                                             {"FON(F2).F", "3"},
                                             {"FON(F2).Z(A)", "0.5"}});
    // With two liquids the stage's liquid density comes from volumes, not from a mean of
    // densities. For shares 0.25 and 0.75 of densities 20 and 50 the volume is 0.0125 + 0.015 =
    // 0.0275, so RHOL 30 leaves 1 - 0.825 = 0.175.
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    // Subcooling moves the liquid product to the variables ending in _SUB, so the duty laws at
    // constant temperature and log-mean difference use TL_SUB, 55, in place of T, 60. The
    // evaporating law keeps T even then: its case expects -0.5 + 0.0072 * 40 = -0.212, where 55
    // would give -0.248.
    const Values subcooled = {{"SUBCOOLED", "Yes"}};
    // The efficiency separates the equilibrium state, in the variables ending in _EQ, from the
    // stage's own. The cases that depend on its size set EFF_THERMAL_VAP to 0.8 themselves. At VF
    // 0.5 and VF_EQ 0.4 the fraction law leaves 0.4 - 0.4 * 0.9 = 0.04; it would be zero at VF =
    // 0.4 / (0.8 + 0.2 * 0.4), about 0.4545.
    const Values vapour = {{"THERMALEFFTYPE", "Vapor"}};
    // A duty of -40 with the process at 60 C (80 C entering), the subcooled liquid at 55 C, UA 2.
    const Values duty = {{"QR", "-40"}, {"Q", "-50"}, {"T", "60"}, {"TL_SUB", "55"}, {"IN_VAP.T", "80"}, {"UA", "2"}, {"TMED", "20"}};
    // Heat taken from the process is negative in the duty and positive at the outlet, so OUT_HS.Q
    // balances at the inlet's 7 minus the duty. At constant duty the statement holds QR, giving 30
    // - 40 - 7 = -17; in the other duty laws it holds Q, giving 30 - 50 - 7 = -27. QR and Q differ
    // in the duty values so that a statement using the wrong one fails.
    const Values heatPorts = {{"OUT_HS.Q", "30"}, {"IN_HS(H1).Q", "7"}};
    // The name H1 is the one that heatPorts addresses in "IN_HS(H1).Q", so the two are used
    // together.
    const Ports heat = {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}};
    // Merged over the duty values, which supply UA, Q and the process temperatures. The driving
    // force is medium minus process, so it is negative when the process is cooled, and LMTD is set
    // to -25 to give a duty of the same sign.
    const Values logMean = {{"HEATOPT", "LMTD"}, {"TMED_IN", "20"}, {"TMED_OUT", "30"}, {"LMTD", "-25"}};
    // Both differences must have the same sign and must not be equal: opposite signs have no
    // logarithm of their ratio, and equal ones give zero over zero. Countercurrent flow pairs the
    // medium's outlet with the process inlet and its inlet with the process outlet: 30 - 80 = -50
    // and 20 - 60 = -40 give -10 / ln 1.25, about -44.81, so the residual with LMTD -25 is about
    // 19.81.
    auto logMeanOf = [](double dt1, double dt2) { return (dt1 - dt2) / std::log(dt1 / dt2); };
    // The film law's data: outer 0.025 m, inner 0.02 m, wall 45, area 100.
    const Values films = {{"HEATOPT", "LMTD"},
                          {"HTCOPT", "Film Coefficient"},
                          {"UA", "4"},
                          {"A_EXCH", "100"},
                          {"HTC_PROC", "2"},
                          {"HTC_MED", "3"},
                          {"D_O", "0.025"},
                          {"D_I", "0.02"},
                          {"KW", "45"},
                          {"IN_VAP.F", "12"},
                          {"MW", "30"},
                          {"HTC_PROC_REF", "1.5"},
                          {"FM_PROC_REF", "300"},
                          {"UEXP_PROC", "0.8"},
                          {"FL_MED", "50"},
                          {"HTC_MED_REF", "2.5"},
                          {"FM_MED_REF", "40"},
                          {"UEXP_MED", "0.6"}};
    // The resistance of the tube wall referred to the outer surface, about 0.062 here. The factor
    // 1.25 in the film cases is D_O over D_I and brings the film inside the tube to the same
    // surface. It therefore stands on the medium's film when the process is on the shell side, and
    // on the process's film when the process is on the tube side.
    const double wall = 1000.0 * 0.025 * std::log(0.025 / 0.02) / (2 * 45.0);
    struct Case {
        const char* label;
        // Options and variable values share this list: the options decide which statements exist,
        // the values the point at which the chosen one is evaluated.
        Values values;
        // Streams addressed in the values, such as F1 or H1, have to be connected here.
        Ports ports;
        // The name as emitted, with a suffix such as "[1]" but without the group.
        const char* equation;
        // Counts from zero among the statements of the same name, which follow the order of the
        // components. Eqn138 with 1 is therefore the link of B, and a statement that occurs once
        // takes 0.
        int nth;
        // Written as the arithmetic itself, not as a rounded figure, because the comparison is
        // tighter than a few printed digits would allow.
        double residual;
    } cases[] = {
        // The vapour entering: 10 + 1 + 3 = 14; of A 3 + 0.2 + 1.5 = 4.7 ("EPS" on the inlet).
        {"entering vapour", With(murphree, {{"FV_HYT", "20"}}), kFeedPorts, "EQL_Eqn113", 0, 20.0 - 14.0},
        {"entering vapour of A", With(murphree, {{"FV_HYT", "14"}, {"Y_HYT(A)", "0.4"}}), kFeedPorts, "EQL_Eqn114", 0,
         (14 + kEps) * 0.4 - ((10 + kEps) * 0.3 + 0.2 + 1.5)},
        {"entering vapour handed to the flash", With(murphree, {{"PFLASH2(1).YIN(B)", "0.7"}, {"Y_HYT(B)", "0.66"}}), kFeedPorts,
         "EQL_Eqn115", 1, 0.7 - 0.66},
        {"entering vapour handed to the equilibrium flash",
         With(With(murphree, vapour), {{"PFLASH2EQ(1).YIN(A)", "0.25"}, {"Y_HYT(A)", "0.3"}}), kFeedPorts, "EQL_Eqn117", 0, 0.25 - 0.3},
        // The liquid product's molar volume, with free water from the two liquids' volumes.
        {"liquid volume", {{"OUT_LIQ.V", "0.05"}, {"RHOL", "18"}}, {}, "EQL_Eqn124", 0, 1.0 - 0.05 * 18},
        {"subcooled liquid volume", With(subcooled, {{"OUT_LIQ.V", "0.05"}, {"RHOL_SUB", "21"}}), {}, "EQL_Eqn123", 0, 1.0 - 0.05 * 21},
        {"free-water liquid density",
         With(freeWater, {{"RHOL", "30"}, {"BETA", "0.25"}, {"RHOL1", "20"}, {"RHOL2", "50"}}),
         {},
         "EQL_Eqn121",
         0,
         1.0 - 30 * (0.25 / 20 + 0.75 / 50)},
        {"subcooled free-water liquid density",
         With(With(freeWater, subcooled), {{"RHOL_SUB", "40"}, {"BETA_SUB", "0.5"}, {"RHOL1_SUB", "25"}, {"RHOL2_SUB", "55"}}),
         {},
         "EQL_Eqn119",
         0,
         1.0 - 40 * (0.5 / 25 + 0.5 / 55)},
        // The liquid product's state.
        {"liquid pressure", {{"OUT_LIQ.P", "1.2"}, {"P", "1.5"}}, {}, "EQL_Eqn125", 0, 1.2 - 1.5},
        {"subcooled liquid temperature", With(subcooled, {{"OUT_LIQ.T", "50"}, {"TL_SUB", "55"}}), {}, "EQL_Eqn126", 0, -5.0},
        // The stage 0.1 below the inlet; the orifice: 0.1 0.04 = F (F + EPS) 0.001 at F near 2.
        {"stage pressure", {{"P", "1.5"}, {"P_DIFF", "0.1"}, {"IN_VAP.P", "1.7"}}, {}, "EQL_Eqn128", 0, 1.5 + (0.1 - 1.7)},
        {"vapour drop", {{"P_DIFFV", "0.3"}, {"P_DIFF", "0.1"}}, {}, "EQL_Eqn129", 0, 0.2},
        {"orifice",
         {{"P_DIFFVP", "0.1"}, {"RHOVIN", "0.04"}, {"IN_VAP.F", "2"}, {"C0", "0.001"}},
         {},
         "EQL_Eqn130",
         0,
         0.1 * 0.04 - 2 * (2 + kEps) * 0.001},
        {"positive drop", {{"P_DIFFV", "0.1"}, {"P_DIFFVP", "0.3"}}, {}, "EQL_Eqn131[1]", 0, 0.3 - 0.1},
        {"no negative drop", {{"P_DIFFV", "-0.1"}, {"P_DIFFVP", "0.3"}, {"C0", "0.05"}}, {}, "EQL_Eqn131[1]", 0, 0.3 - 0.0},
        {"drop capped", {{"P_DIFFV", "0.5"}, {"P_DIFFVP", "0.3"}, {"LARGE", "0.4"}}, {}, "EQL_Eqn131[1]", 0, 0.3 - 0.4},
        // A feed of 4 flashed to 0.25 liquid, at half the stage's 1.6 bar.
        {"feed liquid", With(kFeedSets, {{"FL_ON(F1)", "2"}, {"LFON(F1)", "0.25"}, {"FON(F1).F", "4"}}), kFeedPorts, "EQL_Eqn132", 0,
         2.0 - 1.0},
        {"feed vapour", With(kFeedSets, {{"FV_ON(F1)", "2"}, {"VFON(F1)", "0.75"}, {"FON(F1).F", "4"}}), kFeedPorts, "EQL_Eqn133", 0,
         2.0 - 3.0},
        {"feed pressure", With(kFeedSets, {{"P_ONC(F1)", "0.7"}, {"P_RATON(F1)", "0.5"}, {"P", "1.6"}}), kFeedPorts, "EQL_Eqn135", 0,
         0.7 - 0.8},
        {"feed flash of B", With(kFeedSets, {{"PFLASH2ON(1,F1).Z(B)", "0.4"}, {"FON(F1).Z(B)", "0.35"}}), kFeedPorts, "EQL_Eqn138", 1,
         0.05},
        // A free-water feed flash without liquid 2 keeps liquid 1's values; without liquid, BETA is 1.
        {"free-water feed liquid of A",
         With(With(kFeedSets, freeWater),
              {{"BETAON(F1)", "0.8"}, {"PFLASH2WON(1,F1).X1(A)", "0.5"}, {"PFLASH2WON(1,F1).X2(A)", "0.1"}, {"X_ON(A,F1)", "0.4"}}),
         kFeedPorts, "EQL_Eqn150", 0, 0.8 * 0.5 + 0.2 * 0.1 - 0.4},
        {"free-water feed without liquid",
         With(With(kFeedSets, freeWater), {{"BETAON(F1)", "1"}, {"PFLASH2WON(1,F1).LF1", "0"}, {"PFLASH2WON(1,F1).LF2", "0"}}), kFeedPorts,
         "EQL_Eqn151", 0, 0.0},
        {"free-water feed liquid 1 share",
         With(With(kFeedSets, freeWater), {{"BETAON(F1)", "0.5"}, {"PFLASH2WON(1,F1).LF1", "0.3"}, {"PFLASH2WON(1,F1).LF2", "0.1"}}),
         kFeedPorts, "EQL_Eqn151", 0, 0.5 - 1.0 + 0.1 / (1e-10 + 0.4)},
        {"free-water feed liquid",
         With(With(kFeedSets, freeWater), {{"PFLASH2WON(1,F1).LF1", "0.3"}, {"PFLASH2WON(1,F1).LF2", "0.1"}, {"LFON(F1)", "0.5"}}),
         kFeedPorts, "EQL_Eqn156", 0, 0.4 - 0.5},
        // The mass flows.
        {"vapour mass flow", {{"FMV_OUT", "100"}, {"OUT_VAP.F", "4"}, {"MWV", "20"}}, {{"OUT_VAP", {"V1"}}}, "EQL_Eqn157", 0, 100.0 - 80.0},
        {"liquid mass flow", {{"FML_OUT", "100"}, {"OUT_LIQ.F", "6"}, {"MWL", "20"}}, {}, "EQL_Eqn158", 0, 100.0 - 120.0},
        // The duty: the routine passes the specified duty far from the temperature limits.
        {"constant duty", duty, {}, "EQL_Eqn160[1]", 0, -50.0 - -40.0},
        {"constant duty, subcooled", With(duty, subcooled), {}, "EQL_Eqn161[1]", 0, -50.0 - -40.0},
        // Cooling half a band above the lower temperature limit, or heating half a band below the
        // upper: the routine passes half the duty; the subcooled form judges by the subcooled
        // liquid's temperature.
        {"constant duty near the lower limit", With(duty, {{"T", "-250.65"}}), {}, "EQL_Eqn160[1]", 0, -50.0 - -20.0},
        {"constant duty, subcooled liquid near the lower limit", With(With(duty, subcooled), {{"TL_SUB", "-250.65"}}), {}, "EQL_Eqn161[1]",
         0, -50.0 - -20.0},
        {"heating near the upper limit", With(duty, {{"QR", "40"}, {"T", "9724.35"}}), {}, "EQL_Eqn160[1]", 0, -50.0 - 20.0},
        {"heating, subcooled liquid near the upper limit", With(With(duty, subcooled), {{"QR", "40"}, {"TL_SUB", "9724.35"}}), {},
         "EQL_Eqn161[1]", 0, -50.0 - 20.0},
        {"constant duty, heat ports", With(duty, heatPorts), heat, "EQL_Eqn162", 0, 30.0 + (-40.0 - 7.0)},
        {"constant temperature", With(duty, {{"HEATOPT", "Constant temperature"}}), {}, "EQL_Eqn163", 0, -40.0 - -50.0},
        {"constant temperature, subcooled",
         With(With(duty, subcooled), {{"HEATOPT", "Constant temperature"}}),
         {},
         "EQL_Eqn164",
         0,
         -50.0 - 2 * 0.0036 * (20.0 - 55.0)},
        {"constant temperature",
         With(duty, {{"HEATOPT", "Constant temperature"}}),
         {},
         "EQL_Eqn165",
         0,
         -50.0 - 2 * 0.0036 * (20.0 - 60.0)},
        {"constant temperature, heat ports", With(With(duty, heatPorts), {{"HEATOPT", "Constant temperature"}}), heat, "EQL_Eqn166", 0,
         30.0 + (-50.0 - 7.0)},
        {"log-mean duty", With(duty, logMean), {}, "EQL_Eqn168", 0, -50.0 - 2 * 0.0036 * -25.0},
        {"log-mean duty, medium",
         With(With(duty, logMean), {{"FL_MED", "1000"}, {"HEATCP", "4.2"}}),
         {},
         "EQL_Eqn169",
         0,
         -50.0 - 1000.0 * 4.2 * (20.0 - 30.0) / 1e6},
        {"log-mean duty, no medium flow",
         With(With(duty, logMean), {{"FL_MED", "0"}, {"HEATCP", "4.2"}}),
         {},
         "EQL_Eqn169",
         0,
         -50.0 - kEps * 4.2 * (20.0 - 30.0) / 1e6},
        {"log-mean duty, no medium flow, a large flow margin",
         With(With(duty, logMean), {{"FL_MED", "0"}, {"HEATCP", "4.2"}, {"EPS", "0.5"}}),
         {},
         "EQL_Eqn169",
         0,
         -50.0 - 0.5 * 4.2 * (20.0 - 30.0) / 1e6},
        // Countercurrent, the process from 80 C: to the subcooled 55 C, or to 60 C.
        {"log-mean difference, subcooled",
         With(With(duty, logMean), subcooled),
         {},
         "EQL_Eqn170[1]",
         0,
         -25.0 - logMeanOf(30.0 - 80.0, 20.0 - 55.0)},
        {"log-mean difference", With(duty, logMean), {}, "EQL_Eqn171[1]", 0, -25.0 - logMeanOf(30.0 - 80.0, 20.0 - 60.0)},
        // Evaporating, subcooled or not, at T.
        {"evaporating, subcooled",
         With(With(duty, subcooled), {{"HEATOPT", "Evaporating"}, {"QHT", "-0.5"}}),
         {},
         "EQL_Eqn174",
         0,
         -0.5 - 2 * 0.0036 * (20.0 - 60.0)},
        {"evaporating latent heat",
         With(duty, {{"HEATOPT", "Evaporating"}, {"QL", "-3"}, {"FL_MED", "1000"}, {"LAMBDA_HEAT", "2"}}),
         {},
         "EQL_Eqn175",
         0,
         -3.0 + 1000.0 * 2.0 * 0.001},
        {"evaporating duty", With(duty, {{"HEATOPT", "Evaporating"}, {"QHT", "-0.5"}, {"QL", "-3"}}), {}, "EQL_Eqn176", 0, -50.0 - -0.5},
        {"evaporating duty, the medium's latent heat limits",
         With(duty, {{"HEATOPT", "Evaporating"}, {"QHT", "-3"}, {"QL", "-0.5"}}),
         {},
         "EQL_Eqn176",
         0,
         -50.0 - -0.5},
        {"evaporating, heat ports", With(With(duty, heatPorts), {{"HEATOPT", "Evaporating"}}), heat, "EQL_Eqn177", 0, 30.0 + (-50.0 - 7.0)},
        // The vapour thermal efficiency 0.8: 0.8 VF = VF_EQ (1 - 0.2 VF).
        {"stage at equilibrium temperature", With(vapour, {{"T", "60"}, {"T_EQ", "58"}}), {}, "EQL_Eqn159", 0, 2.0},
        {"vapour fraction",
         With(vapour, {{"EFF_THERMAL_VAP", "0.8"}, {"VF", "0.5"}, {"VF_EQ", "0.4"}}),
         {},
         "EQL_Eqn179",
         0,
         0.8 * 0.5 - 0.4 * (1.0 - 0.2 * 0.5)},
        {"vapour fraction, free water",
         With(With(vapour, freeWater), {{"EFF_THERMAL_VAP", "0.8"}, {"VF", "0.5"}, {"VF_EQ", "0.4"}}),
         {},
         "EQL_Eqn183",
         0,
         0.8 * 0.5 - 0.4 * (1.0 - 0.2 * 0.5)},
        {"liquid fraction", With(vapour, {{"LF", "0.6"}, {"VF", "0.5"}}), {}, "EQL_Eqn180", 0, 0.1},
        {"equilibrium liquid weight", With(vapour, {{"MWL", "30"}, {"MWL_EQ", "28"}}), {}, "EQL_Eqn178", 0, 2.0},
        {"subcooled liquid weight", With(subcooled, {{"MWL", "30"}, {"MWL_SUB", "31"}}), {}, "EQL_Eqn181", 0, -1.0},
        {"mixture weight",
         {{"MW", "25"}, {"VF", "0.4"}, {"MWV", "20"}, {"LF", "0.6"}, {"MWL", "30"}},
         {},
         "EQL_Eqn182",
         0,
         25.0 - (8.0 + 18.0)},
        {"free-water liquid weight, equilibrium",
         With(With(vapour, freeWater), {{"MWL", "20"}, {"BETA", "0.25"}, {"MWL1_EQ", "40"}, {"MWL2_EQ", "18"}}),
         {},
         "EQL_Eqn184",
         0,
         20.0 - (10.0 + 13.5)},
        {"free-water liquid weight, subcooled",
         With(With(subcooled, freeWater), {{"MWL", "20"}, {"BETA_SUB", "0.5"}, {"MWL1_SUB", "40"}, {"MWL2_SUB", "18"}}),
         {},
         "EQL_Eqn185",
         0,
         20.0 - 29.0},
        {"free-water liquid weight",
         With(freeWater, {{"MWL", "20"}, {"BETA", "0.5"}, {"MWL1", "30"}, {"MWL2", "18"}}),
         {},
         "EQL_Eqn186",
         0,
         20.0 - 24.0},
        // The coefficient laws of the process flow 12 (mass flow 360) and the medium's 50.
        {"process power law by moles",
         {{"HTCOPT", "Power-Law Process"},
          {"HTCBASIS", "Mole"},
          {"UA", "4"},
          {"UA_REF", "3"},
          {"IN_VAP.F", "12"},
          {"F_REF", "10"},
          {"UEXP", "0.8"}},
         {},
         "HTC_PLH_UA_mole",
         0,
         4.0 - 3.0 * std::pow(1.2, 0.8)},
        {"process power law by mass",
         {{"HTCOPT", "Power-Law Process"},
          {"UA", "4"},
          {"UA_REF", "3"},
          {"IN_VAP.F", "12"},
          {"MW", "30"},
          {"FM_REF", "300"},
          {"UEXP", "0.8"}},
         {},
         "HTC_PLH_UA_mass",
         0,
         4.0 - 3.0 * std::pow(1.2, 0.8)},
        {"process film by mass", films, {}, "HTC_film_htcp_mass", 0, 2.0 - 1.5 * std::pow(360.0 / 300.0, 0.8)},
        {"medium film", films, {}, "HTC_film_htcm_mass", 0, 3.0 - 2.5 * std::pow(50.0 / 40.0, 0.6)},
        {"films, process on the shell side",
         films,
         {},
         "HTC_film_UA_HS",
         0,
         100.0 / (4.0 + kEps) - (1.0 / (2.0 + kEps) + 1.25 / (3.0 + kEps) + wall)},
    };
    // Each case gets its own model, which matters for those that move a limit or a margin, such as
    // LARGE 0.4, EPS 0.5 or a stage temperature of -250.65.
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        // The tolerance is absolute. With no medium flow the margin term of Eqn169 is 1e-5 * 4.2 *
        // 10 / 1e6 = 4.2e-10, less than the tolerance; the case with EPS 0.5 raises it to 2.1e-5,
        // where the comparison does depend on it.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label;
    }
}

// A share of one half gives the same sum when the two liquids' weights are exchanged. With 0.7 the
// order shows: 0.7 * 0.2 + 0.3 * 0.9 = 0.41 for A, where exchanged weights would give 0.69. Keep
// the shares away from one half and the terms unequal when adding cases.
TEST(CondenserzukEquations, TheLiquidsMixAndTheFilmsAddUpAtPointsWhereEveryTermDiffers) {
    // The two liquids mixed by a share other than one half, each term of a sum its own value.
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    // Unlike the list of the same name in the test above, this one includes free water, so the
    // subcooled liquid is itself a mix of two liquids with the share BETA_SUB.
    const Values subcooled = With(freeWater, {{"SUBCOOLED", "Yes"}});
    // This one also differs from its namesake above: it has free water and no flows, and it fixes
    // BETAON for the three flashed-feed cases. Liquid 1 then weighs 0.7 and liquid 2 weighs 0.3,
    // so the enthalpy case gives -5.6 - 6.0 + 11.0 = -0.6 and the share case 0.7 - 1 + 0.25, about
    // -0.05.
    const Values murphree = With(With(kFeedSets, freeWater), {{"EFFTYPE", "Murphree"}, {"BETAON(F1)", "0.7"}});
    // The margin and the wall resistance have the same values as in the test above. In the
    // tube-side case area over UA is 5, the films give about 1.111 and 1.042 and the wall 0.062,
    // which leaves about 2.785.
    const double eps = 1e-5, wall = 1000.0 * 0.025 * std::log(0.025 / 0.02) / (2.0 * 45.0);
    const struct {
        const char* label;
        Values values;
        Ports ports;
        const char* equation;
        // Every case here takes 0: the statement for A where there is one per component, otherwise
        // the single statement.
        int nth;
        // The sign follows the side on which the statement puts the mix. Eqn78 has the stage's
        // variable first, 0.45 - 0.41 = 0.04, while Eqn150 has the flash's mix first, 0.41 - 0.5 =
        // -0.09.
        double residual;
    } cases[] = {
        {"subcooled liquid of A",
         With(subcooled, {{"X_SUB(A)", "0.45"}, {"BETA_SUB", "0.7"}, {"X1_SUB(A)", "0.2"}, {"X2_SUB(A)", "0.9"}}),
         {},
         "EQL_Eqn78",
         0,
         0.45 - (0.14 + 0.27)},
        {"subcooled liquid's molar volume", With(subcooled, {{"OUT_LIQ.V", "0.05"}, {"RHOL_SUB", "12"}}), {}, "EQL_Eqn120", 0, 1.0 - 0.6},
        {"liquid 1 share", With(freeWater, {{"BETA", "0.6"}, {"LF1", "0.3"}, {"LF2", "0.1"}}), {}, "EQL_Eqn81", 0,
         0.6 - 1.0 + 0.1 / (1e-10 + 0.4)},
        {"liquid enthalpy", With(freeWater, {{"HL", "-9"}, {"BETA", "0.6"}, {"HL1", "-8"}, {"HL2", "-20"}}), {}, "EQL_Eqn83", 0,
         -9.0 - (-4.8 - 8.0)},
        {"liquid's molar volume", With(freeWater, {{"OUT_LIQ.V", "0.05"}, {"RHOL", "14"}}), {}, "EQL_Eqn122", 0, 1.0 - 0.7},
        {"phase fractions", With(freeWater, {{"LF", "0.3"}, {"VF", "0.5"}}), {}, "EQL_Eqn187", 0, 0.3 - 1.0 + 0.5},
        {"mixture weight, free water",
         With(freeWater, {{"MW", "40"}, {"VF", "0.5"}, {"MWV", "30"}, {"LF", "0.3"}, {"MWL", "60"}}),
         {},
         "EQL_Eqn188",
         0,
         40.0 - (15.0 + 18.0)},
        {"flashed feed's liquid of A",
         With(murphree, {{"PFLASH2WON(1,F1).X1(A)", "0.2"}, {"PFLASH2WON(1,F1).X2(A)", "0.9"}, {"X_ON(A,F1)", "0.5"}}),
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn150",
         0,
         0.14 + 0.27 - 0.5},
        {"flashed feed's liquid 1 share",
         With(murphree, {{"PFLASH2WON(1,F1).LF1", "0.3"}, {"PFLASH2WON(1,F1).LF2", "0.1"}}),
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn151",
         0,
         0.7 - 1.0 + 0.1 / (1e-10 + 0.4)},
        {"flashed feed's liquid enthalpy",
         With(murphree, {{"PFLASH2WON(1,F1).HL1", "-8"}, {"PFLASH2WON(1,F1).HL2", "-20"}, {"HL_ON(F1)", "-11"}}),
         {{"FON", {"F1", "F2"}}},
         "EQL_Eqn153",
         0,
         -5.6 - 6.0 + 11.0},
        {"heat outlet: what comes in and the duty",
         {{"HEATOPT", "LMTD"}, {"OUT_HS.Q", "0.3"}, {"Q", "-2"}, {"IN_HS(H1).Q", "0.7"}},
         {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         "EQL_Eqn172",
         0,
         0.3 + (-2.0 - 0.7)},
        // Films on the tube side: area 10 over UA 2, the medium's film 0.9 outside, the process's
        // 1.2 inside the tube of 25 mm over 20 mm, a wall of conductivity 45.
        {"films, process on the tube side",
         {{"HEATOPT", "LMTD"},
          {"HTCOPT", "Film Coefficient"},
          {"HTCBASIS", "Mass"},
          {"CALCTYPE", "Process on tube-side"},
          {"A_EXCH", "10"},
          {"UA", "2"},
          {"HTC_MED", "0.9"},
          {"HTC_PROC", "1.2"},
          {"D_O", "0.025"},
          {"D_I", "0.02"},
          {"KW", "45"}},
         {},
         "HTC_film_UA_HT",
         0,
         10.0 / (2.0 + eps) - (1.0 / (0.9 + eps) + 1.25 / (1.2 + eps) + wall)},
        // The process film by moles: 2 against 1.5 at the flow 12 over 10, to the power 0.8.
        {"process film by moles",
         {{"HEATOPT", "LMTD"},
          {"HTCOPT", "Film Coefficient"},
          {"HTCBASIS", "Mole"},
          {"HTC_PROC", "2"},
          {"HTC_PROC_REF", "1.5"},
          {"IN_VAP.F", "12"},
          {"F_PROC_REF", "10"},
          {"UEXP_PROC", "0.8"}},
         {},
         "HTC_film_htcp_mole",
         0,
         2.0 - 1.5 * std::pow(1.2, 0.8)},
    };
    // The order of the cases has no effect, because nothing is kept from one model to the next.
    for (const auto& c : cases) {
        auto b = Condenser(c.values, c.ports);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label;
    }
}

}  // namespace condenserzuk_equations_test
