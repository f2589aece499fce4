// The distributed pipe, second version: each point's property-model ties (group 32) and its mixture
// properties and phase viscosities (group 33): how many each holds per phase set and option, their
// order, and residuals at hand-computed points, the viscosity routines' against the stand-in laws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2.h"
#include "models/pipe/pipe_int2_fixture.h"
#include "support/built_model.h"

namespace pipe_int2_property_test {

using kt::Names;
using kt::Settings;
using namespace kt::pipe_int2;

// The equation positions of one group (less the base): a THEN and its ELSE share one.
int InGroup(kt::Built& b, int group) {
    // An equation's group number includes the pipe's own base, so it is subtracted before
    // comparing with 32 or 33.
    const int base = b.As<EQL_PIPE_INT2>().m_groupBase;
    // A set counts positions, not equations. At a "Vapor-Liquid" point EQL_Eqn309[1] and
    // EQL_Eqn310 are the two branches of one IF and share an index, so nine emitted equations
    // count as 8.
    std::set<int> indices;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (e.group - base == group) indices.insert(e.index);
    // A group without equations gives 0, which the "Solid-Only" row relies on.
    return static_cast<int>(indices.size());
}

// The phase set decides which property model a point is tied to: PVAP_ here, then PLIQ_, PLIQW_,
// PFLASH2_, PFLASH3_ and PFLASH2W_ in the order of these constants. The residual rows must set
// members of the matching model.
const Settings kVapour = {{"VALIDPHASES", "Vapor-Only"}};
const Settings kLiquid = {{"VALIDPHASES", "Liquid-Only"}};
// Two liquids and no vapour. The liquid viscosity routine still reads the overall composition Z_,
// as for "Liquid-Only", while the sets with both vapour and liquid read X_.
const Settings kFreeWaterLiquid = {{"VALIDPHASES", "Liquid-FreeWater"}};
const Settings kTwoPhase = {{"VALIDPHASES", "Vapor-Liquid"}};
// This set and the free-water flash below share the equations of the mean liquid, but each has its
// own viscosity IF: EQL_If117 on PFLASH3_ here, EQL_If118 on PFLASH2W_ there.
const Settings kThreePhase = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
const Settings kFreeWaterFlash = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
// Sets the option alone. The pipes of these tests keep the components A, B and C and pass no
// polymer or segment list, so only the effect on groups 32 and 33 shows.
const Settings kPolymer = {{"POLYMERPROP", "Yes"}};
// The liquid viscosity then comes from VISCA and VISCB (EQL_Eqn287, 301, 311 or 335) in place of
// the routine, one equation for one, so the count per point stays the same.
const Settings kUserLiquid = {{"PROPUSER_LIQVISC", "Yes"}};
// VISG_ is then tied to the fixed VAPVISC, again one equation in place of the routine's.
const Settings kUserVapour = {{"PROPUSER_VAPVISC", "Yes"}};

// With NC = 3, the equations of groups 32 and 33 per point, at 2 and at 3 intervals; counting and
// emission agree in every row. An option is "No" in any case or not: "yes" and "YES" take the user's
// form; polymer properties drop the liquid-viscosity routine unless the user's fit takes its place.
TEST(PipeInt2Properties, GroupsHoldTheirEquationsPerPoint) {
    // Must equal the number of components Pipe takes by default (A, B and C), since the rows below
    // do not name their own.
    constexpr int nc = 3;
    const struct {
        const char* label;
        Settings values;
        // The nc terms are composition ties, one per component for each composition tied: one for
        // a single phase, three for two phases, four for three. That makes 5 + 3 = 8, 11 + 9 = 20
        // and 15 + 12 = 27 equations.
        int ties;     // group 32, per point
        // The nc of the three-phase rows is EQL_Eqn325, which mixes X_ from X1_ and X2_ per
        // component. A polymer row is one lower than its plain row because the liquid viscosity
        // equation is gone.
        int mixture;  // group 33, per point
    } cases[] = {
        {"Vapor-Only", kVapour, 5 + nc, 8},
        {"Vapor-Only, fixed vapour viscosity", With(kVapour, kUserVapour), 5 + nc, 8},
        {"Liquid-Only", kLiquid, 5 + nc, 8},
        {"Liquid-Only, polymer", With(kLiquid, kPolymer), 5 + nc, 7},
        {"Liquid-Only, polymer, fit", With(With(kLiquid, kPolymer), kUserLiquid), 5 + nc, 8},
        {"Liquid-FreeWater", kFreeWaterLiquid, 11 + 3 * nc, 13},
        {"Liquid-FreeWater, polymer", With(kFreeWaterLiquid, {{"POLYMERPROP", "yes"}}), 11 + 3 * nc, 12},
        {"Vapor-Liquid", kTwoPhase, 11 + 3 * nc, 8},
        {"vapor-liquid (case)", {{"VALIDPHASES", "vapor-LIQUID"}}, 11 + 3 * nc, 8},
        {"Vapor-Liquid, polymer", With(kTwoPhase, kPolymer), 11 + 3 * nc, 7},
        {"Vapor-Liquid, both fits", With(With(kTwoPhase, kUserLiquid), {{"PROPUSER_VAPVISC", "YES"}}), 11 + 3 * nc, 8},
        {"Vapor-Liquid-Liquid", kThreePhase, 15 + 4 * nc, 15 + nc},
        {"Vapor-Liquid-Liquid, polymer", With(kThreePhase, kPolymer), 15 + 4 * nc, 14 + nc},
        {"Vapor-Liquid-FreeWater", kFreeWaterFlash, 15 + 4 * nc, 15 + nc},
        {"Vapor-Liquid-FreeWater, fits", With(With(kFreeWaterFlash, kUserLiquid), kUserVapour), 15 + 4 * nc, 15 + nc},
        {"Solid-Only", {{"VALIDPHASES", "Solid-Only"}}, 0, 0},
    };
    // Points run from 0 to NPTS, so these are pipes of 3 and 4 points. Two sizes tell a count per
    // point from a constant or a count per interval that happens to match at one size:
    // "Vapor-Liquid" must give 60 ties, then 80.
    for (int npts : {2, 3})
        for (const auto& c : cases) {
            // The options decide which equations exist, so each row and size needs a pipe of its
            // own.
            auto b = Pipe(c.values, npts);
            EXPECT_EQ(InGroup(*b, 32), (npts + 1) * c.ties) << c.label << ", NPTS " << npts;
            EXPECT_EQ(InGroup(*b, 33), (npts + 1) * c.mixture) << c.label << ", NPTS " << npts;
            // Comparing with an empty list, rather than asking whether it is empty, makes a
            // failure print the entries.
            EXPECT_EQ(b->Conformance(), std::vector<std::string>{}) << c.label;
        }
}

// Group 32 runs point by point, the scalar ties before the compositions; group 33 of "Vapor-Liquid"
// with every option "No" holds per point the densities and molar weight, the liquid viscosity from the
// routine while the flash's wide vapour fraction is at most 1 (ELSE at the same index), the vapour's
// and the mixture's.
TEST(PipeInt2Properties, EquationsOfEachPointInOrder) {
    // Two intervals give three points, hence the three copies of the expected list below.
    auto vapour = Pipe(kVapour, 2);
    // Five scalar ties with numbers of their own, then EQL_Eqn199 once per component: the 5 + nc
    // of the counting test.
    const Names point = kt::Cat({kt::Span(194, 198, 32), kt::Eq(199, 32, 3)});
    // Repeating the whole list per point pins the nesting. If the loop over points were inside
    // each equation, EQL_Eqn194 would come three times before EQL_Eqn195.
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_INT2>(*vapour, 32, 32), kt::Cat({point, point, point}));

    auto twoPhase = Pipe(kTwoPhase, 2);
    // Both branches of the viscosity IF are listed, so this has nine entries for eight positions.
    // The numbers 311 and 313 are skipped because they belong to the user's viscosities, which are
    // off here.
    const Names mixture = kt::Cat({kt::Span(304, 308, 33), kt::Call(309, 33, 1), kt::Eq(310, 33), kt::Call(312, 33, 1), kt::Eq(314, 33)});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_INT2>(*twoPhase, 33, 33), kt::Cat({mixture, mixture, mixture}));
    const eqx::EquationSet set = twoPhase->Equations();
    // Counted because the checks in the loop would pass unnoticed if no conditional had this name.
    int ifs = 0;
    for (const auto& c : set.Conditionals()) {
        if (c.name != "EQL_If109") continue;
        ++ifs;
        EXPECT_EQ(c.depth, 1);
        // Fatal assertions, since the lines below read the first entry of each branch and an empty
        // branch would be read out of bounds.
        ASSERT_EQ(c.branches[0].size(), 1u);
        ASSERT_EQ(c.branches[1].size(), 1u);
        // A branch entry's id is a position in the set's list of equations; branch 0 is the THEN
        // and branch 1 the ELSE.
        const auto& then = set.Equations()[static_cast<size_t>(c.branches[0][0].id)];
        const auto& otherwise = set.Equations()[static_cast<size_t>(c.branches[1][0].id)];
        EXPECT_EQ(then.name, "EQL_Eqn309[1]");
        EXPECT_EQ(otherwise.name, "EQL_Eqn310");
        // The shared index is what keeps the number of equations the same whichever branch is in
        // force, and what InGroup relies on to count the pair once.
        EXPECT_EQ(then.index, otherwise.index);
    }
    // One IF for each of the points 0, 1 and 2.
    EXPECT_EQ(ifs, 3);
}

// The stand-in viscosity laws at 25 C over (0.2, 0.3, 0.5): the liquid's 0.5 (1 + 0.2 k) per component
// k, the vapour's 0.01 (1 + 0.1 k).
constexpr double kLiquidViscosity = 0.2 * 0.5 + 0.3 * 0.6 + 0.5 * 0.7;
// With k counted from 0 this is 0.002 + 0.0033 + 0.006 = 0.0113, and the liquid's above is 0.1 +
// 0.18 + 0.35 = 0.63. Both hold only at 25 C and for the composition that Fractions sets.
constexpr double kVapourViscosity = 0.2 * 0.01 + 0.3 * 0.011 + 0.5 * 0.012;

// Sets one point's composition in the array named, so "Z_" and 0 give Z_(0,A) and so on. The
// values must stay those of the two constants above, or the viscosity rows no longer match.
Settings Fractions(const std::string& array, int i) {
    const std::string at = array + "(" + std::to_string(i) + ",";
    return {{at + "A)", "0.2"}, {at + "B)", "0.3"}, {at + "C)", "0.5"}};
}

// Each tie is the model's member less the pipe's variable; each mixture equation and viscosity at a
// point whose values are chosen by hand. An equation under a host IF is taken from its branch in force.
TEST(PipeInt2Properties, ResidualsAtAPointComputedByHand) {
    const double e = std::exp(1.0);
    // The fit is exponential in the inverse absolute temperature: 26.85 C is 300 K, so exp(-1 +
    // 600 / 300) = e, and VISL_ at 1 leaves 1 - e.
    const Settings fit = With(kUserLiquid, {{"VISL_(0)", "1"}, {"VISCA", "-1"}, {"VISCB", "600"}, {"T_(0)", "26.85"}});
    const Settings routine = {{"VISL_(0)", "1"}, {"T_(0)", "25"}};
    // Likewise at 25 C: 0.02 - 0.0113 = 0.0087.
    const Settings vapourViscosity = {{"VISG_(0)", "0.02"}, {"T_(0)", "25"}};
    // The mixture viscosity weighs the phases by the liquid's volume fraction: 0.25 * 2 + 0.75 *
    // 0.4 = 0.8, which leaves 0.2.
    const Settings mixed = {{"VISMX_(0)", "1"}, {"LFVOL_(0)", "0.25"}, {"VISL_(0)", "2"}, {"VISG_(0)", "0.4"}};
    // BETA_ weighs the first liquid and its complement the second: 5 + 13.5 = 18.5, which leaves
    // 11.5. The two weights differ, so swapping the liquids would change the result.
    const Settings meanLiquid = {{"MWL_(0)", "30"}, {"BETA_(0)", "0.25"}, {"MWL1_(0)", "20"}, {"MWL2_(0)", "18"}};
    // Volumes are averaged, not densities. A plain mean of 10 and 50 with these weights would be
    // 40, whereas the volumes give 25.
    const Settings twoLiquids = {{"RHOL_(0)", "20"}, {"BETA_(0)", "0.25"}, {"RHOL1_(0)", "10"}, {"RHOL2_(0)", "50"}};
    // One point serves two equations: the mean molar weight leaves 30 - (16 + 12) = 2, and the
    // density equation 1 - 2 * (0.04 + 0.6) = -0.28.
    const Settings phases = {{"MW_(0)", "30"}, {"LF_(0)", "0.4"}, {"MWL_(0)", "40"}, {"VF_(0)", "0.6"}, {"MWV_(0)", "20"},
                             {"RHO_(0)", "2"}, {"RHOL_(0)", "10"}, {"RHOV_(0)", "1"}};
    const struct {
        Settings values;
        const char* name;
        // Counts equations of the same name from 0, point by point and within a point by
        // component. At point 0 a 2 is therefore component C (EQL_Eqn233), while for a scalar tie
        // a 1 is point 1 (EQL_Eqn198).
        int nth;
        // Left side less right side. Some rows also set neighbouring variables so that a tie to
        // the wrong one shows: for EQL_Eqn261 the result is 9 - 2 = 7 with HV_, but would be 4
        // with RHOMV_ and 5 with H_.
        double residual;
    } cases[] = {
        // The ties, the model's member first.
        {With(kVapour, {{"PVAP_(0).T", "400"}, {"T_(0)", "390"}}), "EQL_Eqn194", 0, 10},
        {With(kVapour, {{"PVAP_(0).HV", "5"}, {"H_(0)", "3"}}), "EQL_Eqn196", 0, 2},
        {With(kVapour, {{"PVAP_(1).MWV", "30"}, {"MWV_(1)", "29"}}), "EQL_Eqn198", 1, 1},
        {With(kLiquid, {{"PLIQ_(0).Z(B)", "0.3"}, {"Z_(0,B)", "0.1"}}), "EQL_Eqn205", 1, 0.2},
        {With(kFreeWaterLiquid, {{"PLIQW_(0).Z(A)", "0.3"}, {"Z_(0,A)", "0.1"}, {"X1_(0,A)", "0.25"}, {"X2_(0,A)", "0.15"}}), "EQL_Eqn217", 0,
         0.2},
        {With(kFreeWaterFlash, {{"PFLASH2W_(0).HV", "9"}, {"HV_(0)", "2"}, {"RHOMV_(0)", "5"}, {"H_(0)", "4"}}), "EQL_Eqn261", 0, 7},
        {With(kLiquid, {{"PLIQ_(0).HL", "6"}, {"H_(0)", "2"}}), "EQL_Eqn202", 0, 4},
        {With(kFreeWaterLiquid, {{"PLIQW_(0).H", "7"}, {"H_(0)", "4"}}), "EQL_Eqn210", 0, 3},
        {With(kFreeWaterLiquid, {{"PLIQW_(0).LF2", "0.3"}, {"LF2_(0)", "0.1"}}), "EQL_Eqn212", 0, 0.2},
        {With(kFreeWaterLiquid, {{"PLIQW_(0).X2(A)", "0.3"}, {"X2_(0,A)", "0.1"}}), "EQL_Eqn219", 0, 0.2},
        {With(kTwoPhase, {{"PFLASH2_(0).T", "400"}, {"T_(0)", "390"}}), "EQL_Eqn220", 0, 10},
        {With(kTwoPhase, {{"PFLASH2_(0).HL", "9"}, {"HL_(0)", "4"}}), "EQL_Eqn225", 0, 5},
        {With(kTwoPhase, {{"PFLASH2_(0).Y(C)", "0.9"}, {"Y_(0,C)", "0.5"}}), "EQL_Eqn233", 2, 0.4},
        {With(kThreePhase, {{"PFLASH3_(0).MWV", "30"}, {"MWV_(0)", "18"}}), "EQL_Eqn248", 0, 12},
        {With(kThreePhase, {{"PFLASH3_(0).RHOL2", "30"}, {"RHOL2_(0)", "18"}}), "EQL_Eqn244", 0, 12},
        {With(kFreeWaterFlash, {{"PFLASH2W_(0).X2(C)", "0.9"}, {"X2_(0,C)", "0.5"}}), "EQL_Eqn270", 2, 0.4},
        {With(kFreeWaterFlash, {{"PFLASH2W_(0).HL1", "9"}, {"HL1_(0)", "2"}}), "EQL_Eqn259", 0, 7},
        // "Vapor-Only": the liquid takes the vapour's density and viscosity.
        {With(kVapour, {{"MW_(0)", "30"}, {"MWV_(0)", "20"}}), "EQL_Eqn272", 0, 10},
        {With(kVapour, {{"RHO_(0)", "3"}, {"RHOV_(0)", "2"}}), "EQL_Eqn273", 0, 1},
        {With(kVapour, {{"RHOMV_(0)", "50"}, {"RHO_(0)", "2"}, {"MW_(0)", "20"}}), "EQL_Eqn274", 0, 10},
        {With(kVapour, {{"RHOML_(0)", "5"}, {"RHOMV_(0)", "3"}}), "EQL_Eqn275", 0, 2},
        {With(kVapour, {{"RHOM_(0)", "5"}, {"RHOMV_(0)", "1"}}), "EQL_Eqn276", 0, 4},
        {With(With(kVapour, vapourViscosity), Fractions("Z_", 0)), "EQL_Eqn277[1]", 0, 0.02 - kVapourViscosity},
        {With(With(kVapour, kUserVapour), {{"VISG_(0)", "0.02"}, {"VAPVISC", "0.015"}}), "EQL_Eqn278", 0, 0.005},
        {With(kVapour, {{"VISMX_(0)", "1"}, {"VISG_(0)", "0.4"}}), "EQL_Eqn279", 0, 0.6},
        {With(kVapour, {{"VISL_(0)", "1"}, {"VISG_(0)", "0.3"}}), "EQL_Eqn280", 0, 0.7},
        // "Liquid-Only": the vapour takes the liquid's.
        {With(kLiquid, {{"MW_(0)", "30"}, {"MWL_(0)", "20"}}), "EQL_Eqn281", 0, 10},
        {With(kLiquid, {{"RHO_(0)", "3"}, {"RHOL_(0)", "2"}}), "EQL_Eqn282", 0, 1},
        {With(kLiquid, {{"RHOML_(0)", "100"}, {"RHOL_(0)", "4"}, {"MWL_(0)", "20"}}), "EQL_Eqn283", 0, 20},
        {With(kLiquid, {{"RHOMV_(0)", "5"}, {"RHOML_(0)", "3"}}), "EQL_Eqn284", 0, 2},
        {With(kLiquid, {{"RHOM_(0)", "5"}, {"RHOML_(0)", "1"}}), "EQL_Eqn285", 0, 4},
        {With(With(kLiquid, routine), Fractions("Z_", 0)), "EQL_Eqn286[1]", 0, 1 - kLiquidViscosity},
        {With(kLiquid, fit), "EQL_Eqn287", 0, 1 - e},
        {With(kLiquid, {{"VISMX_(0)", "1"}, {"VISL_(0)", "0.4"}}), "EQL_Eqn288", 0, 0.6},
        {With(kLiquid, {{"VISG_(0)", "0.5"}, {"VISL_(0)", "0.2"}}), "EQL_Eqn289", 0, 0.3},
        // "Liquid-FreeWater": two liquids, no vapour.
        {With(kFreeWaterLiquid, meanLiquid), "EQL_Eqn290", 0, 30 - (0.25 * 20 + 0.75 * 18)},
        {With(kFreeWaterLiquid, {{"MW_(0)", "30"}, {"MWL_(0)", "20"}}), "EQL_Eqn291", 0, 10},
        {With(kFreeWaterLiquid, {{"RHOML_(0)", "100"}, {"RHOL_(0)", "4"}, {"MWL_(0)", "20"}}), "EQL_Eqn292", 0, 20},
        {With(kFreeWaterLiquid, {{"RHOML1_(0)", "100"}, {"RHOL1_(0)", "4"}, {"MWL1_(0)", "20"}}), "EQL_Eqn293", 0, 20},
        {With(kFreeWaterLiquid, {{"RHOML2_(0)", "100"}, {"RHOL2_(0)", "4"}, {"MWL2_(0)", "20"}}), "EQL_Eqn294", 0, 20},
        {With(kFreeWaterLiquid, {{"RHOMV_(0)", "5"}, {"RHOML_(0)", "3"}}), "EQL_Eqn295", 0, 2},
        {With(kFreeWaterLiquid, {{"RHO_(0)", "3"}, {"RHOL_(0)", "2"}}), "EQL_Eqn296", 0, 1},
        {With(kFreeWaterLiquid, twoLiquids), "EQL_Eqn297", 0, 1 - 20 * (0.25 / 10 + 0.75 / 50)},
        {With(kFreeWaterLiquid, {{"RHOM_(0)", "50"}, {"RHO_(0)", "2"}, {"MW_(0)", "20"}}), "EQL_Eqn298", 0, 10},
        {With(kFreeWaterLiquid, {{"BETA_(0)", "0.6"}, {"LF1_(0)", "0.7"}}), "EQL_Eqn299", 0, -0.1},
        {With(With(kFreeWaterLiquid, routine), Fractions("Z_", 0)), "EQL_Eqn300[1]", 0, 1 - kLiquidViscosity},
        {With(kFreeWaterLiquid, fit), "EQL_Eqn301", 0, 1 - e},
        {With(kFreeWaterLiquid, {{"VISMX_(0)", "1"}, {"VISL_(0)", "0.4"}}), "EQL_Eqn302", 0, 0.6},
        {With(kFreeWaterLiquid, {{"VISG_(0)", "0.5"}, {"VISL_(0)", "0.2"}}), "EQL_Eqn303", 0, 0.3},
        // "Vapor-Liquid".
        {With(kTwoPhase, {{"RHOML_(0)", "100"}, {"RHOL_(0)", "4"}, {"MWL_(0)", "20"}}), "EQL_Eqn304", 0, 20},
        {With(kTwoPhase, {{"RHOMV_(0)", "100"}, {"RHOV_(0)", "4"}, {"MWV_(0)", "20"}}), "EQL_Eqn305", 0, 20},
        {With(kTwoPhase, phases), "EQL_Eqn306", 0, 30 - (0.4 * 40 + 0.6 * 20)},
        {With(kTwoPhase, phases), "EQL_Eqn307", 0, 1 - 2 * (0.4 / 10 + 0.6 / 1)},
        {With(kTwoPhase, {{"RHOM_(0)", "50"}, {"RHO_(0)", "2"}, {"MW_(0)", "20"}}), "EQL_Eqn308", 0, 10},
        {With(With(kTwoPhase, routine), With(Fractions("X_", 0), {{"PFLASH2_(0).VF_WIDE", "1"}})), "EQL_Eqn309[1]", 0, 1 - kLiquidViscosity},
        {With(kTwoPhase, {{"VISL_(0)", "1"}, {"PFLASH2_(0).VF_WIDE", "1.2"}}), "EQL_Eqn310", 0, 0.7},
        {With(kTwoPhase, fit), "EQL_Eqn311", 0, 1 - e},
        {With(With(kTwoPhase, vapourViscosity), Fractions("Y_", 0)), "EQL_Eqn312[1]", 0, 0.02 - kVapourViscosity},
        {With(With(kTwoPhase, kUserVapour), {{"VISG_(0)", "0.02"}, {"VAPVISC", "0.015"}}), "EQL_Eqn313", 0, 0.005},
        {With(kTwoPhase, mixed), "EQL_Eqn314", 0, 1 - (0.25 * 2 + 0.75 * 0.4)},
        // Three phases: the mean liquid from the two.
        {With(kThreePhase, meanLiquid), "EQL_Eqn315", 0, 30 - (0.25 * 20 + 0.75 * 18)},
        {With(kFreeWaterFlash, phases), "EQL_Eqn316", 0, 30 - (0.4 * 40 + 0.6 * 20)},
        {With(kThreePhase, {{"RHOML_(0)", "100"}, {"RHOL_(0)", "4"}, {"MWL_(0)", "20"}}), "EQL_Eqn317", 0, 20},
        {With(kThreePhase, {{"RHOML1_(0)", "100"}, {"RHOL1_(0)", "4"}, {"MWL1_(0)", "20"}}), "EQL_Eqn318", 0, 20},
        {With(kThreePhase, {{"RHOML2_(0)", "100"}, {"RHOL2_(0)", "4"}, {"MWL2_(0)", "20"}}), "EQL_Eqn319", 0, 20},
        {With(kThreePhase, {{"RHOMV_(0)", "100"}, {"RHOV_(0)", "4"}, {"MWV_(0)", "20"}}), "EQL_Eqn320", 0, 20},
        {With(kThreePhase, phases), "EQL_Eqn321", 0, 1 - 2 * (0.4 / 10 + 0.6 / 1)},
        {With(kFreeWaterFlash, twoLiquids), "EQL_Eqn322", 0, 1 - 20 * (0.25 / 10 + 0.75 / 50)},
        {With(kThreePhase, {{"RHOM_(0)", "50"}, {"RHO_(0)", "2"}, {"MW_(0)", "20"}}), "EQL_Eqn323", 0, 10},
        {With(kThreePhase, {{"BETA_(0)", "0.5"}, {"LF1_(0)", "0.3"}, {"LF_(0)", "0.4"}}), "EQL_Eqn324[1]", 0, 0.5 - 0.75},
        {With(kThreePhase, {{"X_(0,B)", "0.3"}, {"BETA_(0)", "0.25"}, {"X1_(0,B)", "0.4"}, {"X2_(0,B)", "0.2"}}), "EQL_Eqn325", 1, 0.05},
        {With(kThreePhase, {{"HL_(0)", "5"}, {"BETA_(0)", "0.25"}, {"HL1_(0)", "4"}, {"HL2_(0)", "8"}}), "EQL_Eqn326", 0, -2},
        {With(kThreePhase, {{"LF_(0)", "0.5"}, {"LF1_(0)", "0.3"}, {"LF2_(0)", "0.1"}}), "EQL_Eqn327", 0, 0.1},
        {With(With(kThreePhase, vapourViscosity), Fractions("Y_", 0)), "EQL_Eqn328[1]", 0, 0.02 - kVapourViscosity},
        {With(With(kFreeWaterFlash, kUserVapour), {{"VISG_(0)", "0.02"}, {"VAPVISC", "0.015"}}), "EQL_Eqn329", 0, 0.005},
        {With(kFreeWaterFlash, mixed), "EQL_Eqn330", 0, 1 - (0.25 * 2 + 0.75 * 0.4)},
        {With(With(kThreePhase, routine), With(Fractions("X_", 0), {{"PFLASH3_(0).VF_WIDE", "0.5"}})), "EQL_Eqn331[1]", 0,
         1 - kLiquidViscosity},
        {With(kThreePhase, {{"VISL_(0)", "1"}, {"PFLASH3_(0).VF_WIDE", "1.5"}}), "EQL_Eqn332", 0, 0.7},
        {With(With(kFreeWaterFlash, routine), With(Fractions("X_", 0), {{"PFLASH2W_(0).VF_WIDE", "1"}})), "EQL_Eqn333[1]", 0,
         1 - kLiquidViscosity},
        {With(kFreeWaterFlash, {{"VISL_(0)", "0.5"}, {"PFLASH2W_(0).VF_WIDE", "2"}}), "EQL_Eqn334", 0, 0.2},
        {With(kFreeWaterFlash, fit), "EQL_Eqn335", 0, 1 - e},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.values);
        // ResidualOf finds an equation only in the branch in force, so the rows for an ELSE must
        // also set a wide vapour fraction above 1. The tolerance is 1e-9 up to a residual of 1 and
        // grows with it beyond: 2e-8 for a residual of 20.
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// The mean liquid of two liquids of densities 10 and 50 kmol/m3, a quarter of its moles the first: one
// mole takes 0.25/10 + 0.75/50 = 0.04 m3, so its density is 25; at 20 the residual is 1 - 20 * 0.04.
TEST(PipeInt2Properties, LiquidMixtureDensityOfTwoLiquids) {
    // The same mixing rule is emitted under a different number for each phase set, so each set is
    // paired with its own name.
    for (const auto& [phases, name] : {std::pair{kFreeWaterLiquid, "EQL_Eqn297"}, std::pair{kThreePhase, "EQL_Eqn322"}}) {
        // The values are at point 1, and with one such equation per point its occurrence is also
        // 1.
        auto b = Pipe(With(phases, {{"BETA_(1)", "0.25"}, {"RHOL1_(1)", "10"}, {"RHOL2_(1)", "50"}, {"RHOL_(1)", "25"}}));
        EXPECT_NEAR(b->ResidualOf(name, 1), 0.0, 1e-12) << name;
        // Changes only this value on the pipe already built; the next residual is taken at the new
        // point without building again.
        b->Set("RHOL_(1)", "20");
        EXPECT_NEAR(b->ResidualOf(name, 1), 0.2, 1e-12) << name;
    }
}

// The liquid viscosity of a point with vapour follows the routine while the flash's wide vapour
// fraction is at most 1 (at exactly 1 too); above 1 VISL_ is held at 0.3.
TEST(PipeInt2Properties, WideVapourFractionChoosesTheLiquidViscosity) {
    const struct {
        Settings phases;
        // The flash member to set, at point 2, an interior point of the four intervals.
        const char* flash;
        // The host IF that reads that member; its name differs per phase set.
        const char* condition;
    } cases[] = {
        {kTwoPhase, "PFLASH2_(2).VF_WIDE", "EQL_If109"},
        {kThreePhase, "PFLASH3_(2).VF_WIDE", "EQL_If117"},
        {kFreeWaterFlash, "PFLASH2W_(2).VF_WIDE", "EQL_If118"},
    };
    for (const auto& c : cases)
        for (const auto& [wide, holds] : {std::pair{"0.4", true}, std::pair{"1", true}, std::pair{"1.0001", false}}) {
            // Only point 2 gets the fraction, so only that point's IF is tested.
            auto b = Pipe(With(c.phases, {{c.flash, wide}}));
            const eqx::EquationSet set = b->Equations();
            // Positions of the IFs of this name in the order they are emitted, one per point, so
            // that entry 2 belongs to point 2.
            std::vector<int> at;
            for (size_t k = 0; k < set.Conditionals().size(); ++k)
                if (set.Conditionals()[k].name == c.condition) at.push_back(static_cast<int>(k));
            // Four intervals make five points. Fatal, because entry 2 is read next.
            ASSERT_EQ(at.size(), 5u) << c.condition;
            // The value 1 must still hold and 1.0001 must not, which tells "at most 1" from "below
            // 1".
            EXPECT_EQ(eqx::ConditionHolds(set, at[2]), holds) << c.condition << " at " << wide;
        }
}

}  // namespace pipe_int2_property_test
