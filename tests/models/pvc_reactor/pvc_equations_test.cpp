// The suspension PVC reactor's equations of positions 1 to 165: which equations each option makes
// and how many, the residuals of each block at points computed by hand (every operand of its own
// value, so that one read in another's place shows), and the configurations the walk refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Lathe51/Lathe51.h"
#include "conformance/configurations.h"
#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/moves.h"
#include "support/pvc_reactor.h"

namespace pvc_equations_test {

using kt::Names;
using kt::Settings;

// The order matters. An equation made once per component repeats under one name in this order, so
// W is copy 1 and PVC copy 4 of such a set, counting from 0. The mole fraction arrays in the
// rigorous density test follow it too, so moving an entry changes which residual a case reads.
const Names kComponents = {"VCM", "W", "INI", "AG", "PVC"};

// A reactor over `components`, the polymer PVC of the segments `segments` (a set literal), the
// attributes "ZMOM", "SFLOW" and "SMOM" selected, the monomer VCM with termination by combination in
// both kinetics holders, the initiator INI and the agent AG where the list has it, built with the
// values.
std::unique_ptr<kt::Built> Reactor(const Settings& values, const Names& components = kComponents, const char* segments = "SEGVCM\"") {
    // The component list and its options are set on the flowsheet before the ports are connected
    // and the model runs, because Run builds the equations from them. Anything that changes the
    // list or the segments therefore has to go in here, ahead of Run, and not into `values`.
    auto b = std::make_unique<kt::Built>("PVC", components);
    // A set literal ends each of its members with a double quote, the last one included, which is
    // why the escaped quote also closes the string. Callers must write `segments` the same way,
    // for example "SEGVCM\"SEGW\"" for two segments.
    b->fs.SetComponentListOption("Default", "POLY-ATT", EQL_StrSetValue("ZMOM\"SFLOW\"SMOM\""));
    b->fs.SetComponentListOption("Default", "SEGMENTS", EQL_StrSetValue(segments));
    b->fs.SetComponentListOption("Default", "POLYMER", EQL_StrSetValue("PVC\""));
    for (const auto& [name, list] : kt::PvcReactorLists(components)) b->fs.SetComponents(list, name);
    b->Connect("IN_J", {"J1"}).Connect("OUT_J", {"J2"});
    // Every case gets INI as its initiator, so a `components` list passed to this helper needs INI
    // in it. Tests whose list has no INI build their reactor by hand instead.
    Settings species = {{"INITIATOR(1)", "INI"}};
    // The agent is declared only when the list holds it: the four-component case leaves AG out,
    // and naming it there would point AGENT(1) at a component the reactor does not have.
    if (std::find(components.begin(), components.end(), "AG") != components.end())
        species = kt::With(species, {{"NAG", "1"}, {"AGENT(1)", "AG"}});
    // The case's values go in together with the species, and the shared kinetics are built around
    // both. A case can thus switch off what the kinetics give by default, as the refusal test does
    // by setting FR_M(1).REACTION(TERM-COMB) to "No".
    b->Run(kt::WithMonomerSegments(kt::PvcKinetics(kt::With(species, values))));
    return b;
}

// Each entry reads name@group, for example "EQL_Eqn88@76", and `first` and `last` are both
// included. An equation made several times appears several times, so comparing the whole list
// checks the names, how many there are and their order.
Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_PVC>(b, first, last); }

// Copies count one by one: an equation made for five components adds five. The cast keeps
// comparisons with the int counts in the case tables free of signed and unsigned mixing.
int CountIn(kt::Built& b, int first, int last) { return static_cast<int>(Groups(b, first, last).size()); }

// The equations of group 84 that the initial charge makes (not the equilibrium's that follow it).
int ChargeCount(kt::Built& b) {
    // Group 84 holds both sets of equations, so they are told apart by name and the charge is
    // whatever is not equilibrium. A new equilibrium equation in this group must be added to the
    // test below, or it is counted as part of the charge.
    int n = 0;
    for (const std::string& e : Groups(b, 84, 84)) {
        // Cuts the group off, so "sigmaxp_eq@84" is compared as "sigmaxp_eq".
        const std::string name = e.substr(0, e.find('@'));
        // The range is compared as text, where a longer name such as "EQL_Eqn1605" would also fall
        // between the two bounds. Requiring exactly 10 characters, the length of "EQL_Eqn160",
        // leaves just the six numbers 160 to 165.
        const bool equilibrium = name == "sigmaxp_eq" || (name >= "EQL_Eqn160" && name <= "EQL_Eqn165" && name.size() == 10);
        n += equilibrium ? 0 : 1;
    }
    return n;
}

// Cases of the initialisation road add their own values to this. Without it the reactor is built
// on the dynamic road and the equations of the initial charge are not made.
const Settings kInit = {{"INIT_MODE", "Yes"}};

// Each row builds a fresh reactor and compares one range of groups with the exact list expected,
// so an equation too many fails as surely as one missing. The option spellings in mixed case
// ("correlation", "YES") check that the choice ignores case. Where one equation is made per
// component, as with EQL_Eqn113 and the five copies of EQL_Eqn90, the list has five entries for
// the five components.
TEST(PvcEquations, TheOptionsChooseTheEquationsOfTheirGroups) {
    // `first` and `last` bound the groups looked at. They are kept narrow so that a row depends
    // only on the option it is about, and an empty `equations` means that nothing may be made
    // there.
    const struct {
        const char* label;
        Settings values;
        int first, last;
        Names equations;
    } cases[] = {
        {"\"correlation\" in any case: the correlations",
         {{"PROPMETHOD", "correlation"}},
         1,
         3,
         {"EQL_Eqn1@1", "EQL_Eqn2@2", "EQL_Eqn3@2", "EQL_Eqn4@2", "EQL_Eqn9@3"}},
        {"rigorous, dynamic: the procedures and the mass density",
         {{"PROPMETHOD", "Rigorous"}},
         2,
         2,
         {"EQL_Eqn5[1]@2", "EQL_Eqn7@2", "EQL_Eqn8[1]@2"}},
        {"rigorous, initialising: the liquid's density by procedure",
         kt::With(kInit, {{"PROPMETHOD", "Rigorous"}}),
         2,
         2,
         {"EQL_Eqn5[1]@2", "EQL_Eqn6[1]@2", "EQL_Eqn8[1]@2"}},
        {"own vessel, its volume from its geometry, and the level", {}, 75, 76, {"EQL_Eqn81[1]@75", "EQL_Eqn88@76", "EQL_Eqn89[1]@76"}},
        {"own vessel, no level: nothing", {{"LEVEL_CALC", "No"}}, 75, 76, {}},
        {"\"YES\" in any case", {{"LEVEL_CALC", "YES"}}, 75, 76, {"EQL_Eqn81[1]@75", "EQL_Eqn88@76", "EQL_Eqn89[1]@76"}},
        {"a standard size whatever the level",
         {{"REACTORSIZE", "1600 gal"}, {"LEVEL_CALC", "No"}},
         75,
         76,
         {"EQL_Eqn82@75", "EQL_Eqn83@75", "EQL_Eqn84@75", "EQL_Eqn85@75", "EQL_Eqn86@75", "EQL_Eqn87@75"}},
        {"the defaults of the equilibrium parameters",
         {},
         77,
         81,
         {"EQL_Eqn90[1_1]@77", "EQL_Eqn90[1_2]@77", "EQL_Eqn90[1_3]@77", "EQL_Eqn90[1_4]@77", "EQL_Eqn90[1_5]@77", "EQL_Eqn91@78",
          "EQL_Eqn95@81"}},
        {"chi and the critical fraction fixed, a database initiator, the partition by correlation",
         {{"FLORYCHI", "Fixed"},
          {"PHICRIT", "Fixed"},
          {"FR_P(1).REACTION(INIT-DEC)", "Yes"},
          {"DBINITIATOR(1)", "LAUROX(79)"},
          {"INITYPE(INI)", "LAUROX(79)"},
          {"INITIATORPARTITION", "Correlation"}},
         78,
         81,
         {"EQL_Eqn92@79", "EQL_Eqn93@79", "EQL_Eqn94@80"}},
        {"no side reaction: group 82 empty, RATEQOB with an empty sum",
         {},
         82,
         83,
         {"EQL_Eqn113@83", "EQL_Eqn113@83", "EQL_Eqn113@83", "EQL_Eqn113@83", "EQL_Eqn113@83"}},
    };
    // The trace puts the row's label into any failure below it, since all rows fail at the same
    // source line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values);
        EXPECT_EQ(Groups(*b, c.first, c.last), c.equations);
    }
}

// The counts of the initial charge, 37 + 9 NC - NP + 3 NS + NL, and of the equilibrium, 2 (NC - NP) +
// 1 and NM more while the activity is calculated, over NC components, NP polymers, NS segments, NL
// components that the slurry outlet's list shares and NM monomers.
TEST(PvcEquations, TheCountsOfTheInitialChargeAndTheEquilibrium) {
    // The numbers come from the formulas above. With NC 5, NP 1, NS 1 and NL 5 the charge is 37 +
    // 45 - 1 + 3 + 5 = 89 and the equilibrium is 2 * 4 + 1 = 9. Calculating the activity adds one
    // per monomer, giving 10, or 11 with two. A second segment adds 3 to the charge, giving 92.
    // With four components both NC and NL drop to 4, so the charge is 79 and the equilibrium 7.
    const struct {
        const char* label;
        Settings values;
        Names components;
        const char* segments;
        int charge, equilibrium;
    } cases[] = {
        {"five components, one polymer, one segment", kInit, kComponents, "SEGVCM\"", 89, 9},
        {"by composition, the activity calculated", kt::With(kInit, {{"CHARGESPEC", "Composition"}, {"ALPHA", "Calculated"}}), kComponents,
         "SEGVCM\"", 89, 10},
        {"the partition method, \"calculated\"", kt::With(kInit, {{"FLORYCHI", "Partition"}, {"ALPHA", "calculated"}}), kComponents,
         "SEGVCM\"", 89, 10},
        {"two monomers, the activity calculated", kt::With(kInit, {{"NMON", "2"}, {"MONOMER(2)", "W"}, {"ALPHA", "Calculated"}}),
         kComponents, "SEGVCM\"SEGW\"", 92, 11},
        {"four components", kInit, {"VCM", "W", "INI", "PVC"}, "SEGVCM\"", 37 + 36 - 1 + 3 + 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values, c.components, c.segments);
        EXPECT_EQ(ChargeCount(*b), c.charge);
        // The rest of the group has to be the equilibrium, so the two checks together fix the
        // total size of group 84 as well as its split.
        EXPECT_EQ(CountIn(*b, 84, 84) - ChargeCount(*b), c.equilibrium);
    }
    // Not initialising: none of it.
    auto dynamic = Reactor({});
    // The search is for the lower-case "init" that names such as "initlf1" and "initV" carry.
    // Printing the entry in the failure message shows which equation was made when it should not
    // have been.
    for (const std::string& e : Groups(*dynamic, 84, 84)) EXPECT_EQ(e.find("init"), std::string::npos) << e;
}

// One equation evaluated at one point. `nth` picks a copy among equations of the same name,
// counting from 0 in the order they were made, which is not always the component's position:
// EQL_Eqn76 has INI as copy 0 and AG as copy 1. `residual` is signed, left side minus right side,
// so swapping the sides of an equation in the model makes its case fail.
struct ResidualCase {
    const char* label;
    Settings point;
    const char* equation;
    int nth;
    double residual;
};

// The length comes as an argument because the array decays to a pointer in the call; callers pass
// std::size of the same array.
void ExpectResiduals(const ResidualCase* cases, size_t n) {
    for (size_t k = 0; k < n; ++k) {
        const ResidualCase& c = cases[k];
        SCOPED_TRACE(c.label);
        // A new reactor for each case keeps one case's values from leaking into the next. The
        // price is a full build per row.
        auto b = Reactor(c.point);
        // The tolerance grows with the expected value. For EQL_Eqn92, whose residual is -2.92e14,
        // an absolute 1e-9 would be far below the spacing of doubles, while for residuals below 1
        // the bound stays between 1e-9 and 2e-9.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
}

// The correlations at 50 C: 1000 exp(0.4296 - 0.0003274 * 323.15) = 1382.4 kg/m3 of dry polymer and
// 947.1 - 87.3 - 8.1 = 851.7 kg/m3 of monomer, each over its molecular weight.
TEST(PvcEquations, TheDensityCorrelationsAtFiftyDegrees) {
    // Zero densities and molecular weights of 1 strip each equation down to minus its correlation,
    // so the numbers can be compared directly with the hand calculation above.
    auto b = Reactor({{"T", "50"}, {"RHOP", "0"}, {"RHOL1", "0"}, {"MWC(PVC)", "1"}, {"MWC(VCM)", "1"}});
    // The hand value is rounded to one decimal, hence a tolerance of 0.05. The monomer's 851.7 on
    // the next line is exact and can be held to 1e-9.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2"), -1382.4, 0.05);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), -851.7, 1e-9);
    // Now every operand counts. The two molecular weights differ only in the third decimal, yet
    // swapping them would shift the monomer's residual by about 2e-4, far more than the tolerance.
    // The polymer's residual is about 20 - 22.12 = -2.12.
    auto weighed = Reactor({{"T", "50"}, {"RHOP", "20"}, {"RHOL1", "14"}, {"MWC(PVC)", "62.5"}, {"MWC(VCM)", "62.499"}});
    EXPECT_NEAR(weighed->ResidualOf("EQL_Eqn2"), 20 - 1000 * std::exp(0.4296 - 0.0003274 * 323.15) / 62.5, 1e-9);
    EXPECT_NEAR(weighed->ResidualOf("EQL_Eqn3"), 14 - 851.7 / 62.499, 1e-9);
}

// Positions 1 to 113 on the dynamic road, each case one equation away from its solution.
TEST(PvcEquations, ResidualsOfBothRoadsAtHandComputedPoints) {
    // A polymer phase of polymer and monomer. By the volumes of its parts its density is 1 / (0.6
    // / 22 + 0.3 / 14), about 20.53, against the 15 set here, so EQL_Eqn4 is off by about -5.53.
    // The volume fraction case reuses the same point and adds only PHIP.
    const Settings swollen = {{"RHOLP", "15"}, {"XP(PVC)", "0.6"}, {"XP(VCM)", "0.3"}, {"RHOP", "22"}, {"RHOL1", "14"}};
    // The five holdups add up to 8.75, so a total of 10 leaves 1.25. Since no two are alike,
    // leaving out any one of them would give a different residual.
    const Settings holdups = {{"MC(VCM)", "4"}, {"MC(W)", "3"}, {"MC(INI)", "0.5"}, {"MC(AG)", "0.25"}, {"MC(PVC)", "1"}};
    // The tabled size is converted at 0.0037854118 m3 per gallon: 1600 gal is about 6.057 m3, so V
    // = 10 is off by about 3.94.
    const Settings standard = {{"REACTORSIZE", "1600 gal"}, {"V", "10"}};
    // EQL_Eqn92 and EQL_Eqn93 need all three settings: the decomposition reaction switched on, a
    // database initiator chosen, and the same name given as the type of INI.
    const Settings database = {{"FR_P(1).REACTION(INIT-DEC)", "Yes"}, {"DBINITIATOR(1)", "LAUROX(79)"}, {"INITYPE(INI)", "LAUROX(79)"}};
    // The expected values are written as left minus right wherever that shows the operands. Some
    // worked rows: the molar density is 800 / 64 = 12.5 against 12, giving 0.5; the charge by
    // holdup is 30 - 1.5 * 18 = 3; the slurry is 0.8 * 10 - 7 = 1; the length between the heads is
    // 5 - (6.5 - 1) = -0.5, the two heads together taking D / 2. The 1e-10 in the parts per
    // hundred belongs to the model's denominator and keeps it above zero when no monomer is
    // charged.
    const ResidualCase cases[] = {
        {"placeholder", {{"DUMMY", "0.7"}}, "EQL_Eqn1", 0, 0.7},
        {"swollen phase", swollen, "EQL_Eqn4", 0, 15 - 1 / (0.6 / 22 + 0.3 / 14)},
        {"monomer liquid by its mass density",
         {{"PROPMETHOD", "Rigorous"}, {"RHOML1", "800"}, {"MWL1", "64"}, {"RHOL1", "12"}},
         "EQL_Eqn7",
         0,
         0.5},
        {"volume fraction", kt::With(swollen, {{"PHIP", "0.4"}}), "EQL_Eqn9", 0, 0.4 - 0.6 * 15 / 22},
        {"polymer mass fraction", {{"FR_P(1).XP", "0.35"}, {"XMP(PVC)", "0.5"}}, "EQL_Eqn10", 0, -0.15},
        {"termination constant, scaled", {{"KTC", "3e10"}, {"FR_M(1).FRM.K_TC(TC,VCM,VCM)", "1e10"}}, "EQL_Eqn11", 0, 1e-12 * 2e10},
        {"efficiency copied", {{"FR_M(1).EFF(INI)", "0.6"}, {"FR_P(1).EFF(INI)", "0.7"}}, "EQL_Eqn12", 0, -0.1},
        {"radical efficiency", {{"FR_P(1).EFF(INI)", "0.7"}}, "EQL_Eqn70", 0, 0.7 - 1},
        {"coolant", {{"Z_B(W)", "0.25"}}, "EQL_Eqn71", 1, -0.75},
        {"charge by mass fraction", {{"MMC(W)", "30"}, {"ZM(W)", "0.2"}, {"MM", "100"}}, "EQL_Eqn74", 1, 10},
        {"charge by holdup", {{"MMC(W)", "30"}, {"MC(W)", "1.5"}, {"MWC(W)", "18"}}, "Mmc_eq", 1, 3},
        {"parts per hundred of monomer",
         {{"PHM(INI)", "2"}, {"MMC(INI)", "0.5"}, {"MMC(VCM)", "40"}},
         "EQL_Eqn76",
         0,
         2 - 50 / (40 + 1e-10)},
        {"the agent's", {{"PHM(AG)", "1"}, {"MMC(AG)", "0.2"}, {"MMC(VCM)", "40"}}, "EQL_Eqn76", 1, 1 - 20 / (40 + 1e-10)},
        {"total holdup", kt::With(holdups, {{"M", "10"}}), "M_eq", 0, 1.25},
        {"slurry fraction", {{"VLIQFRAC", "0.8"}, {"V", "10"}, {"VSLURRY", "7"}}, "EQL_Eqn78", 0, 1},
        {"outlet pressure", {{"OUT_L.P", "3"}, {"P", "2.5"}}, "OutLP_eq", 0, 0.5},
        {"outlet temperature", {{"OUT_L.T", "45"}, {"T", "50"}}, "OutLT_eq", 0, -5},
        {"standard volume", standard, "EQL_Eqn82", 0, 10 - 1600 * 0.0037854118},
        {"length between the heads", {{"L_TANK", "5"}, {"D", "2"}, {"H", "6.5"}}, "EQL_Eqn88", 0, -0.5},
        {"interaction parameter", {{"CHI(VCM)", "0.9"}, {"T", "50"}}, "EQL_Eqn91", 0, 0.9 - (-3.02 + 1286.4 / 323.15)},
        {"database pre-exponential", kt::With(database, {{"FR_P(1).K0_ID(ID,INI)", "1e14"}}), "EQL_Eqn92", 0, 1e14 - 3.92e14},
        {"database activation energy", kt::With(database, {{"FR_P(1).AE_ID(ID,INI)", "0.1"}}), "EQL_Eqn93", 0, 0.1 - 0.12337},
        {"initiator k-value", {{"INITIATORPARTITION", "Correlation"}, {"KP2(INI)", "70"}}, "EQL_Eqn94", 0, -3.41},
        {"critical fraction",
         {{"PHIPC", "0.3"}, {"CHI(VCM)", "0.9"}, {"ALPHA_C", "0.95"}},
         "EQL_Eqn95",
         0,
         std::log(0.95 / 0.7) - (0.3 + 0.9 * 0.09)},
        {"no side reaction", {{"RATEQOB(W)", "0.2"}, {"V", "10"}}, "EQL_Eqn113", 1, 0.2},
    };
    ExpectResiduals(cases, std::size(cases));
}

// The initialisation road, positions 114 to 165, each case one equation away from its solution.
TEST(PvcEquations, ResidualsOfTheInitialisationRoadAtHandComputedPoints) {
    // Puts each point on the initialisation road. A case that forgot it would ask for an equation
    // that the dynamic road does not make.
    const auto init = [](const Settings& point) { return kt::With(kInit, point); };
    // The fractions add up to 0.9, not 1, so "initlf1" is off by -0.1. Times M = 10 they ask for
    // holdups of 3, 5 and 1, against which the cases set 3.5, 4.5 and 1.5.
    const Settings flash = {{"VF", "0.1"}, {"LF1", "0.3"}, {"LF2", "0.5"}, {"M", "10"}};
    // One point serves six equations and satisfies none of them. Liquid 1 is 3.5 against 14 * 0.2
    // = 2.8, liquid 2 is 4.5 against 50 * 0.1 = 5, and the vapour is 1.5 against 0.3 * 4 = 1.2.
    // The total holdup is 7 against 3.5 + 4.5 = 8, and by the mean density it is 7 against 30 *
    // 0.25 = 7.5.
    const Settings liquids = {{"ML1", "3.5"}, {"ML2", "4.5"}, {"MV", "1.5"}, {"RHOL1", "14"}, {"RHOL2", "50"}, {"RHOV", "0.3"},
                              {"VL1", "0.2"}, {"VL2", "0.1"}, {"VV", "4"},   {"ML", "7"},     {"VL", "0.25"},  {"RHOL", "30"}};
    // Some rows worked through: the charge is 100 - 96.75 = 3.25; the vessel is 5 - (0.25 + 4) =
    // 0.75; the segment weight is 60 - 0.9 * 62.5 = 3.75; the model-side segments are 20 * 60 /
    // 1000 - 0.9 = 0.3; the outlet enthalpy is 0.8 * -2 + 0.3 * 1 + 0.5 * 3 = 0.2. Note the
    // copies: W is copy 1 of EQL_Eqn160 but copy 0 of EQL_Eqn162, whose set starts with W.
    const ResidualCase cases[] = {
        {"jacket at the start", init({{"T_J", "40"}, {"T", "50"}}), "EQL_Eqn114", 0, -10},
        {"total charge",
         init({{"MM", "100"}, {"MMC(VCM)", "40"}, {"MMC(W)", "55"}, {"MMC(INI)", "0.5"}, {"MMC(AG)", "0.25"}, {"MMC(PVC)", "1"}}),
         "EQL_Eqn115", 0, 3.25},
        {"charge fractions",
         init({{"CHARGESPEC", "Composition"},
               {"ZM(VCM)", "0.4"},
               {"ZM(W)", "0.5"},
               {"ZM(INI)", "0.01"},
               {"ZM(AG)", "0.02"},
               {"ZM(PVC)", "0.03"}}),
         "EQL_Eqn116", 0, -0.04},
        {"liquid 1 K-value", init({{"Y(VCM)", "0.9"}, {"K1(VCM)", "2"}, {"X1(VCM)", "0.4"}}), "EQL_Eqn118", 0, 0.1},
        {"liquid 2 K-value", init({{"Y(W)", "0.2"}, {"K2(W)", "0.5"}, {"X2(W)", "0.9"}}), "EQL_Eqn119", 1, -0.25},
        {"monomer-phase mass fraction", init({{"XMM(VCM)", "0.9"}, {"MWL1", "60"}, {"X1(VCM)", "0.8"}, {"MWC(VCM)", "62.5"}}), "EQL_Eqn120",
         0, 4},
        {"aqueous mass fraction", init({{"XMA(W)", "0.95"}, {"MWL2", "20"}, {"X2(W)", "0.9"}, {"MWC(W)", "18"}}), "EQL_Eqn121", 1, 2.8},
        {"polymer-phase mass fraction", init({{"XMP(PVC)", "0.7"}, {"MWP", "80"}, {"XP(PVC)", "0.6"}, {"MWC(PVC)", "90"}}), "EQL_Eqn122", 4,
         2},
        {"flash feed", init({{"MC(W)", "4"}, {"Z(W)", "0.3"}, {"M", "10"}}), "Initz", 1, 1},
        {"no polymer in the feed", init({{"Z(PVC)", "0.05"}}), "EQL_Eqn127", 0, 0.05},
        {"flash fractions", init(flash), "initlf1", 0, -0.1},
        {"liquid 1 holdup", init(kt::With(flash, {{"ML1", "3.5"}})), "initMl1", 0, 0.5},
        {"liquid 2 holdup", init(kt::With(flash, {{"ML2", "4.5"}})), "initMl2", 0, -0.5},
        {"vapour holdup", init(kt::With(flash, {{"MV", "1.5"}})), "initMv", 0, 0.5},
        {"liquid 1 volume", init(liquids), "initVl1", 0, 3.5 - 2.8},
        {"liquid 2 volume", init(liquids), "initVl2", 0, 4.5 - 5},
        {"vapour volume", init(liquids), "initVv", 0, 1.5 - 1.2},
        {"liquid holdup", init(liquids), "initMl", 0, 7 - 8},
        {"liquid volume", init(liquids), "initVl", 0, 0.25 - 0.3},
        {"mean liquid density", init(liquids), "initrhol", 0, 7 - 7.5},
        {"slurry volume", init({{"VSLURRY", "0.4"}, {"VL", "0.25"}}), "EQL_Eqn140", 0, 0.15},
        {"vessel filled", init({{"V", "5"}, {"VL", "0.25"}, {"VV", "4"}}), "initV", 0, 0.75},
        {"outlet composition", init(kt::With(flash, {{"OUT_L.Z(VCM)", "0.4"}, {"X1(VCM)", "0.8"}, {"X2(VCM)", "0.01"}})), "initOutLz", 0,
         0.4 * 0.8 - (0.3 * 0.8 + 0.5 * 0.01)},
        {"outlet enthalpy", init(kt::With(flash, {{"OUT_L.H", "-2"}, {"HL1", "-1"}, {"HL2", "-3"}})), "initOutLh", 0, -1.6 + 1.8},
        {"seed chain length", init({{"DPN", "900"}}), "EQL_Eqn144", 0, -100},
        {"seed dispersity", init({{"PDI", "2.5"}}), "EQL_Eqn145", 0, 0.5},
        {"segment weight", init({{"MWSEG", "60"}, {"SFRAC(SEGVCM)", "0.9"}, {"MWSG(SEGVCM)", "62.5"}}), "EQL_Eqn146", 0, 3.75},
        {"model-side segments", init({{"SFLOWC(SEGVCM)", "20"}, {"MWSEG", "60"}, {"SFRAC(SEGVCM)", "0.9"}}), "EQL_Eqn148", 0, 0.3},
        {"nothing made in the monomer phase", init({{"MASS_POL_MON", "0.3"}}), "EQL_Eqn156", 0, 0.3},
        {"nor in the polymer phase", init({{"MASS_POL_POL", "0.4"}}), "EQL_Eqn157", 0, 0.4},
        {"polymer-phase holdup", init({{"MLP", "2"}, {"XP(PVC)", "0.6"}, {"MC(PVC)", "1"}}), "Mlp_eq", 0, 0.2},
        {"polymer-phase volume", init({{"MLP", "2"}, {"VP", "0.1"}, {"RHOLP", "15"}}), "Vp_eq", 0, 0.5},
        {"aqueous partition", init({{"XMP(W)", "0.05"}, {"KP2(W)", "0.1"}, {"XMA(W)", "0.9"}}), "EQL_Eqn160", 1, -0.04},
        {"monomer-liquid partition", init({{"XMP(W)", "0.05"}, {"KP(W)", "0.2"}, {"XMM(W)", "0.1"}}), "EQL_Eqn162", 0, 0.03},
        {"partition method", init({{"FLORYCHI", "Partition"}, {"XMP(VCM)", "0.3"}, {"KP(VCM)", "0.5"}, {"XMM(VCM)", "0.9"}}), "EQL_Eqn161",
         0, -0.15},
        // ln a = ln(1 - phi) + phi + chi phi^2 at a = 0.8 * 6 / 10, phi 0.3, chi 0.9.
        {"Flory-Huggins", init({{"Y(VCM)", "0.8"}, {"P", "6"}, {"PSAT(VCM)", "10"}, {"PHIP", "0.3"}, {"CHI(VCM)", "0.9"}}), "EQL_Eqn163", 0,
         std::log(0.48 / 0.7) - (0.3 + 0.9 * 0.09)},
        {"polymer-phase fractions",
         init({{"XP(VCM)", "0.3"}, {"XP(W)", "0.05"}, {"XP(INI)", "0.01"}, {"XP(AG)", "0.02"}, {"XP(PVC)", "0.6"}}), "sigmaxp_eq", 0,
         -0.02},
        {"activity", init({{"ALPHA", "Calculated"}, {"ALPHA_C", "0.45"}, {"Y(VCM)", "0.8"}, {"P", "6"}, {"PSAT(VCM)", "10"}}), "EQL_Eqn165",
         0, 0.45 - 0.48},
    };
    ExpectResiduals(cases, std::size(cases));
}

// The polymer seed's attributes against the scales the reactor takes from the flowsheet.
TEST(PvcEquations, ThePolymerSeedOnTheAttributeScales) {
    // The three scale settings differ from one another, as do the attribute values, so a residual
    // that picked up the wrong scale or the wrong attribute would not match.
    auto b = Reactor(kt::With(kInit, {{"ZMOM_SCALE", "0.01"},
                                      {"SFLOW_SCALE", "0.002"},
                                      {"SMOM_SCALE", "0.5"},
                                      {"MSG(SEGVCM,SFLOW)", "2e-7"},
                                      {"MWSEG", "60"},
                                      {"SFRAC(SEGVCM)", "0.9"},
                                      {"DPN", "900"},
                                      {"PDI", "2.5"},
                                      {"MSC(ZMOM)", "3e-9"},
                                      {"MSC(SMOM)", "7e-4"},
                                      {"ZMOMC", "0.4"},
                                      {"SMOMC", "90"},
                                      {"SFLOWC(SEGVCM)", "20"},
                                      {"OUT_L.POLSCALAR(ZMOM)", "0.002"},
                                      {"OUT_L.POLSCALAR(SMOM)", "80"},
                                      {"OUT_L.POLSEG(SEGVCM,SFLOW)", "0.03"}}));
    // The scales are read back from the built reactor instead of being worked out again here. The
    // expected residuals below then test how the equations use the scales, whatever values the
    // reactor derived from the settings.
    const double zeroth = kt::Read(*b, "POLSCALES(ZMOM)"), segment = kt::Read(*b, "POLSCALES(SFLOW)"),
                 second = kt::Read(*b, "POLSCALES(SMOM)");
    // Distinct scales, so that one read in another's place shows.
    ASSERT_NE(zeroth, segment);
    // An ASSERT ends the test at once: with equal scales the table below could pass even if the
    // equations mixed them up.
    ASSERT_NE(segment, second);
    // The expressions use the scales read above, so they have to be declared after them.
    // EQL_Eqn153 and EQL_Eqn154 carry a factor of 0.001 that EQL_Eqn155 does not, so the three
    // outlet rows cannot be written to one pattern.
    const struct {
        const char* equation;
        double residual;
    } cases[] = {
        {"EQL_Eqn147", 99999.99999999999 * (segment * 2e-7 * 60) - 0.9},
        {"EQL_Eqn149", 900 * 3e-9 - segment * 2e-7 / zeroth},
        {"EQL_Eqn150", 900 * 2.5 * 2e-7 - second * 7e-4 / segment},
        {"EQL_Eqn151", 0.4 - 99999999.99999999 * (zeroth * 3e-9)},
        {"EQL_Eqn152", 90 - 99999.99999999999 * (second * 7e-4)},
        {"EQL_Eqn153", 0.002 - 0.001 * 0.4 / zeroth},
        {"EQL_Eqn154", 0.03 - 0.001 * 20 / segment},
        {"EQL_Eqn155", 80 - 90 / second},
    };
    // No copy is named, so the first is taken; with one segment and one polymer that is the one
    // meant.
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual))) << c.equation;
}

// The monomer-phase holder's data tied to the polymer phase's, for every reaction type of a species
// the reactor has (its pre-exponential factor, activation energy and volume and reference
// temperature, in that order), and the standard size's row: moving either side moves the residual.
TEST(PvcEquations, TheLinksMoveWithEitherSide) {
    // Each row describes four links numbered in sequence from `first`. The numbers between rows
    // have gaps, for example from 45 to 54, so `first` has to be given for each type and cannot be
    // counted up.
    const struct {
        const char* reaction;
        int first;         // the number of its pre-exponential factor's link
        const char* keys;  // the element linked
        const char* code;
    } types[] = {{"INIT-DEC", 13, "(ID,INI)", "ID"},        {"CHAIN-INI", 22, "(CI,VCM)", "CI"},
                 {"PROPAGATION", 26, "(CP,VCM,VCM)", "CP"}, {"CHAT-MON", 30, "(CTM,VCM,VCM)", "CTM"},
                 {"TERM-COMB", 34, "(TC,VCM,VCM)", "TC"},   {"TERM-DIS", 38, "(TD,VCM,VCM)", "TD"},
                 {"CHAT-AGENT", 42, "(CTA,VCM,AG)", "CTA"}, {"CHAT-POL", 54, "(CTP,VCM,VCM)", "CTP"},
                 {"B-SCISSION", 62, "(BS,VCM)", "BS"},      {"SC-BRANCH", 66, "(SCB,VCM,VCM)", "SCB"}};
    // The standard size is what makes EQL_Eqn83 to EQL_Eqn87; a custom vessel would leave those
    // links out and the rows for them would find no equation.
    Settings values = {{"REACTORSIZE", "1600 gal"}};
    // Each entry gives the equation, its copy and the variables on its two sides. The right-hand
    // ones of the size rows are elements of the table for the size chosen above, so the two must
    // name the same size.
    std::vector<kt::Linked> links = {{"EQL_Eqn12", 0, "FR_M(1).EFF(INI)", "FR_P(1).EFF(INI)"},
                                     {"EQL_Eqn21", 0, "FR_M(1).HNU_SI", "FR_P(1).HNU_SI"},
                                     {"EQL_Eqn83", 0, "D", "DBDSTD(1600 gal)"},
                                     {"EQL_Eqn84", 0, "H", "DBHSTD(1600 gal)"},
                                     {"EQL_Eqn85", 0, "RPM", "DBRPM(1600 gal)"},
                                     {"EQL_Eqn86", 0, "DIMP", "DBDIMP(1600 gal)"},
                                     {"EQL_Eqn87", 0, "AMAX_J", "JAREA"}};
    for (const auto& t : types) {
        // The reaction has to be on in both holders, because a link joins the same element in each
        // and both elements must exist.
        for (const char* holder : {"FR_M(1)", "FR_P(1)"}) values.emplace_back(std::string(holder) + ".REACTION(" + t.reaction + ")", "Yes");
        // The order is that of the equation numbers: position a in this array belongs to link
        // `first` + a. Reordering it would pair equations with the wrong variables.
        const char* arrays[] = {"K0_", "AE_", "AV_", "TR_"};
        for (int a = 0; a < 4; ++a) {
            const std::string element = std::string(arrays[a]) + t.code + t.keys;
            // For PROPAGATION and a = 2 this gives EQL_Eqn28, linking FR_M(1).AV_CP(CP,VCM,VCM) to
            // the same element of FR_P(1).
            links.push_back({"EQL_Eqn" + std::to_string(t.first + a), 0, "FR_M(1)." + element, "FR_P(1)." + element});
        }
    }
    // A single reactor carries all ten reaction types and the standard size at once, so it is
    // built only after the loop has finished adding to `values`.
    auto b = Reactor(values);
    kt::ExpectBothSidesMove(*b, links);
}

// The vessel's volume and the slurry's below its level through the geometry routines (a vertical
// vessel with elliptical heads: A (L + 2 D / 6) and A (level + D / 6), A = pi D^2 / 4), and the
// polymer-bearing liquids' densities through the property routine, rhol(x) ZMOM / (the segments' sum),
// 1 / rhol = sum x_k / rhol_k with rhol_k = 50 / (1 + 0.5 k) by the position k in the vector.
TEST(PvcEquations, TheVesselAndTheRigorousDensitiesThroughTheStandIns) {
    const double pi = 3.14159265358979;
    // With D = 2 the cross-section is exactly pi. The vessel then holds pi * 5.667 = 17.80 against
    // V = 18, and the slurry takes pi * 3.333 = 10.47 against 10, so the residuals are about 0.20
    // and -0.47.
    auto vessel = Reactor({{"L_TANK", "5"}, {"D", "2"}, {"LEVEL", "3"}, {"V", "18"}, {"VSLURRY", "10"}});
    EXPECT_NEAR(vessel->ResidualOf("EQL_Eqn81[1]"), 18 - pi * (5 + 2.0 / 3), 1e-9);
    EXPECT_NEAR(vessel->ResidualOf("EQL_Eqn89[1]"), 10 - pi * (3 + 1.0 / 3), 1e-9);
    // Initialising is needed here because EQL_Eqn6, the monomer liquid's density by procedure, is
    // made only on that road. Four segments with different holdups, 20 + 5 + 3 + 2 = 30, show that
    // the density is divided by their sum and not by the first one.
    auto b = Reactor({{"PROPMETHOD", "Rigorous"},
                      {"INIT_MODE", "Yes"},
                      {"XP(VCM)", "0.3"},
                      {"XP(W)", "0.05"},
                      {"XP(INI)", "0.04"},
                      {"XP(AG)", "0.01"},
                      {"XP(PVC)", "0.6"},
                      {"X1(VCM)", "0.7"},
                      {"X1(W)", "0.1"},
                      {"X1(INI)", "0.05"},
                      {"X1(AG)", "0.02"},
                      {"X1(PVC)", "0.13"},
                      {"XPOL(PVC)", "1"},
                      {"ZMOMC", "0.4"},
                      {"SFLOWC(SEGVCM)", "20"},
                      {"SFLOWC(SEGW)", "5"},
                      {"SFLOWC(SEGA)", "3"},
                      {"SFLOWC(SEGB)", "2"},
                      {"RHOLP", "0.3"},
                      {"RHOP", "0.7"},
                      {"RHOL1", "11"},
                      {"T", "50"},
                      {"H", "7"},
                      {"PSAT(VCM)", "1.5"}},
                     kComponents, "SEGVCM\"SEGW\"SEGA\"SEGB\"");
    // The hand version of the property routine's mixing rule. The weight of each component depends
    // on its index, from 50 for the first down to 16.67 for the fifth, so a vector passed in the
    // wrong order gives a different density.
    const auto liquid = [](const double* x) {
        double v = 0;
        for (int k = 0; k < 5; ++k) v += x[k] / (50 / (1 + 0.5 * k));
        return 1 / v;
    };
    // These repeat the XP and X1 settings above in the order of kComponents; a change to one has
    // to be made in the other.
    const double xp[] = {0.3, 0.05, 0.04, 0.01, 0.6}, x1[] = {0.7, 0.1, 0.05, 0.02, 0.13};
    // The mixture comes to about 21.93, times 0.4 / 30 is about 0.292, against the 0.3 set.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn8[1]"), 0.3 - liquid(xp) * 0.4 / 30, 1e-9);
    // The dry polymer is alone in its vector, at position 0, so its density is the plain 50 and
    // the expected value is 50 * 0.4 / 30, about 0.667.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5[1]"), 0.7 - 50 * 0.4 / 30, 1e-9);
    // The monomer liquid takes no polymer correction: its density is the mixture's own, about
    // 35.97, without the factor 0.4 / 30.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn6[1]"), 11 - liquid(x1), 1e-9);
    // ln Psat = 11 - 3000 / (T + 273.15) for the first component.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn90[1_1]"), 1.5 - std::exp(11 - 3000 / 323.15), 1e-9);
}

// Over four segments, each of its own fraction, weight and attribute holdup: the average segment
// weight, the seed's chain length and dispersity over the segments' total, and the monomer
// fraction's parts per hundred of two monomers.
TEST(PvcEquations, TheSeedOverFourSegmentsAndTheChargeOverTwoMonomers) {
    // The three arrays of numbers below run parallel to these names, and the names must match the
    // segments in the literal passed to Reactor.
    const char* segments[] = {"SEGVCM", "SEGW", "SEGA", "SEGB"};
    const double sfrac[] = {0.4, 0.3, 0.2, 0.1}, mwsg[] = {62.5, 40, 30, 20}, msg[] = {1e-7, 2e-7, 3e-7, 5e-7};
    // W is declared a second monomer here, so its charge of 25 has to enter the parts per hundred
    // alongside VCM's 40.
    Settings point = {{"MWSEG", "60"},       {"DPN", "900"},     {"PDI", "2.5"},      {"MSC(ZMOM)", "3e-9"},
                      {"MSC(SMOM)", "7e-4"}, {"NMON", "2"},      {"MONOMER(2)", "W"}, {"PHM(INI)", "2"},
                      {"MMC(INI)", "0.5"},   {"MMC(VCM)", "40"}, {"MMC(W)", "25"}};
    // Adds the three values of each segment to the point. This has to be finished before Reactor
    // is called, since the values are applied during the build.
    for (int k = 0; k < 4; ++k) {
        const std::string s = segments[k];
        point.emplace_back("SFRAC(" + s + ")", kt::Num(sfrac[k]));
        point.emplace_back("MWSG(" + s + ")", kt::Num(mwsg[k]));
        point.emplace_back("MSG(" + s + ",SFLOW)", kt::Num(msg[k]));
    }
    auto b = Reactor(kt::With(kInit, point), kComponents, "SEGVCM\"SEGW\"SEGA\"SEGB\"");
    const double zeroth = kt::Read(*b, "POLSCALES(ZMOM)"), segment = kt::Read(*b, "POLSCALES(SFLOW)"),
                 second = kt::Read(*b, "POLSCALES(SMOM)");
    // With one segment a sum and its first term look the same. Here they are 1.1e-6 and 1e-7, so
    // an equation that stopped after the first segment would show.
    const double total = 1e-7 + 2e-7 + 3e-7 + 5e-7;
    // The average is 25 + 12 + 6 + 2 = 45, so the residual is 15.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn146"), 60 - (0.4 * 62.5 + 0.3 * 40 + 0.2 * 30 + 0.1 * 20), 1e-12);
    // The first term is only 2.7e-6, which is why this check is held to 1e-12 and not to the 1e-9
    // used for the larger values.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn149"), 900 * 3e-9 - segment * total / zeroth, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn150"), 900 * 2.5 * total - second * 7e-4 / segment, 1e-9);
    // 100 * 0.5 = 50 over a monomer charge of 65 is about 0.77, leaving about 1.23; counting VCM
    // alone would give 0.75.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn76"), 2 - 50 / (1e-10 + 40 + 25), 1e-9);
}

// What the walk refuses: a size the table lacks, and a monomer-phase mechanism without the constant
// K_TC(TC, VCM, VCM) that "EQL_Eqn11" reads, each naming what lacks it.
TEST(PvcEquations, ConfigurationsWithoutWhatTheEquationsReadAreRefused) {
    // `message` is the part of the error text that must appear, and it names both the variable and
    // what is missing. In the second row the list of valid sizes is widened before "Huge" is set,
    // so that the refusal comes from the size table and not from the option's own check.
    const struct {
        const char* label;
        Settings values;
        Names components;
        const char* message;
    } cases[] = {
        {"no termination by combination in the monomer phase",
         {{"FR_M(1).REACTION(TERM-COMB)", "No"}},
         kComponents,
         "'B1.FR_M(1).TCSET' does not hold \"TC\""},
        {"a size the table lacks",
         {{"REACTORSIZE.VALID", "{Custom, Huge}"}, {"REACTORSIZE", "Huge"}},
         kComponents,
         "'B1.REACTORSIZE' is \"Huge\", which is not in 'B1.REACTORSIZESET'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The build itself is expected to throw, so nothing is kept from it. An exception of
        // another type is not caught here and fails the test through the framework.
        try {
            Reactor(c.values, c.components, "SEGVCM\"SEGW\"");
            // Reached only when the build went through, which is the failure this test looks for.
            ADD_FAILURE() << "built";
        } catch (const EQL_HostError& e) {
            // Only part of the text is matched, so the wording around it may change freely; the
            // full text is printed if the part is not found.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A side reaction over a configuration of the base library that runs in the vapour and the monomer
// liquid: its links, those two phases' states, and its rates in the reactor's "RATEQOB".
TEST(PvcEquations, ASideReactionGetsTheStateOfEachOfItsPhases) {
    // Built by hand and not through Reactor, because the reaction's configuration has to be put
    // into the flowsheet between setting the lists and running, and Reactor leaves no room for
    // that step.
    auto b = std::make_unique<kt::Built>("PVC", Names{"VCM", "W", "PVC"});
    for (const auto& [name, list] : kt::PvcReactorLists({"VCM", "W", "PVC"})) b->fs.SetComponents(list, name);
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    // A reference is taken by hand before the structure is passed to the flowsheet, and the test
    // does not release it. The name CFG1 given on adoption is the one that SIDERXN(1) and the
    // CFG1.PHASES setting use, so adoption has to come before Run.
    auto* configuration = new EQL_QOBRXNCFG(true);
    configuration->AddRef();
    b->fs.AdoptStructure(configuration, "CFG1");
    // The reactor's own values and the reaction model's copies of them are set apart on purpose,
    // so that every link has a residual other than zero. For example T is 50 in the reactor and 45
    // in IRXNMODEL(1).
    b->Run(kt::WithMonomerSegments(kt::PvcKinetics({{"NSIDERXNS", "1"},
                                                    {"SIDERXN(1)", "CFG1"},
                                                    {"CFG1.PHASES", "{Vapor, Liquid1}"},
                                                    {"V", "10"},
                                                    {"VV", "4"},
                                                    {"VL1", "2.5"},
                                                    {"RHOV", "0.3"},
                                                    {"RHOL1", "14"},
                                                    {"Y(W)", "0.2"},
                                                    {"X1(W)", "0.05"},
                                                    {"MWC(W)", "18"},
                                                    {"T", "50"},
                                                    {"P", "6"},
                                                    {"IRXNMODEL(1).RHO(Vapor)", "0.25"},
                                                    {"IRXNMODEL(1).RHO(Liquid1)", "13"},
                                                    {"IRXNMODEL(1).X(Vapor,W)", "0.3"},
                                                    {"IRXNMODEL(1).X(Liquid1,W)", "0.07"},
                                                    {"IRXNMODEL(1).VOLFRAC(Vapor)", "0.5"},
                                                    {"IRXNMODEL(1).VOLFRAC(Liquid1)", "0.2"},
                                                    {"IRXNMODEL(1).RATES(Vapor,W)", "0.01"},
                                                    {"IRXNMODEL(1).RATES(Liquid1,W)", "0.03"},
                                                    {"IRXNMODEL(1).T", "45"},
                                                    {"IRXNMODEL(1).P", "5"},
                                                    {"IRXNCFGMODEL(1).MW(W)", "20"},
                                                    {"IRXNCFGMODEL(1).CATFRAC", "0.5"},
                                                    {"IRXNCFGMODEL(1).RHOS", "1500"},
                                                    {"RATEQOB(W)", "0.5"}})));
    // EQL_Eqn96 and the two composition links come three times, once for each component. The
    // numbers 104 to 106 and 110 to 112 are absent because the polymer and the aqueous phase are
    // not among this reaction's phases.
    EXPECT_EQ(Groups(*b, 82, 82),
              (Names{"EQL_Eqn96@82", "EQL_Eqn96@82", "EQL_Eqn96@82", "EQL_Eqn97@82", "EQL_Eqn98@82", "EQL_Eqn99@82", "EQL_Eqn100@82",
                     "EQL_Eqn101@82", "EQL_Eqn102@82", "EQL_Eqn102@82", "EQL_Eqn102@82", "EQL_Eqn103@82", "EQL_Eqn107@82", "EQL_Eqn108@82",
                     "EQL_Eqn108@82", "EQL_Eqn108@82", "EQL_Eqn109@82"}));
    // Copy 1 is W in the per-component sets. The volume shares are 4 / 10 = 0.4 for the vapour and
    // 2.5 / 10 = 0.25 for the monomer liquid. The last row sums W's rates over both phases: 10 *
    // 0.04 = 0.4 against the 0.5 set.
    const struct {
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        {"EQL_Eqn96", 1, 20 - 18},
        {"EQL_Eqn97", 0, -0.5},
        {"EQL_Eqn98", 0, -500},
        {"EQL_Eqn99", 0, -5},
        {"EQL_Eqn100", 0, -1},
        {"EQL_Eqn101", 0, 0.25 - 0.3},
        {"EQL_Eqn102", 1, 0.3 - 0.2},
        {"EQL_Eqn103", 0, 0.5 - 0.4},
        {"EQL_Eqn107", 0, 13 - 14},
        {"EQL_Eqn108", 1, 0.07 - 0.05},
        {"EQL_Eqn109", 0, 0.2 - 0.25},
        // Per unit volume in each phase, times the reactor's volume.
        {"EQL_Eqn113", 1, 0.5 - 10 * (0.01 + 0.03)},
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.equation;
}

// The same over the swollen polymer phase "Liquid" and the aqueous "Liquid2": each takes the state of
// its own phase of the reactor.
TEST(PvcEquations, ASideReactionInThePolymerAndAqueousPhasesGetsTheirStates) {
    // The same steps in the same order as in the test above; only the phases and the values
    // differ.
    auto b = std::make_unique<kt::Built>("PVC", Names{"VCM", "W", "PVC"});
    for (const auto& [name, list] : kt::PvcReactorLists({"VCM", "W", "PVC"})) b->fs.SetComponents(list, name);
    for (const auto& [option, literal] : kt::PvcReactorListOptions())
        b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    auto* configuration = new EQL_QOBRXNCFG(true);
    configuration->AddRef();
    b->fs.AdoptStructure(configuration, "CFG1");
    // The shares to be matched are 3 / 10 = 0.3 for the polymer phase, from VP, and 6 / 10 = 0.6
    // for the aqueous phase, from VL2. All densities, fractions and shares differ between the two
    // phases, so taking one phase's state for the other would show.
    b->Run(kt::WithMonomerSegments(kt::PvcKinetics({{"NSIDERXNS", "1"},
                                                    {"SIDERXN(1)", "CFG1"},
                                                    {"CFG1.PHASES", "{Liquid, Liquid2}"},
                                                    {"V", "10"},
                                                    {"VP", "3"},
                                                    {"VL2", "6"},
                                                    {"RHOLP", "11"},
                                                    {"RHOL2", "55"},
                                                    {"XP(W)", "0.15"},
                                                    {"X2(W)", "0.95"},
                                                    {"IRXNMODEL(1).RHO(Liquid)", "12"},
                                                    {"IRXNMODEL(1).RHO(Liquid2)", "50"},
                                                    {"IRXNMODEL(1).X(Liquid,W)", "0.1"},
                                                    {"IRXNMODEL(1).X(Liquid2,W)", "0.9"},
                                                    {"IRXNMODEL(1).VOLFRAC(Liquid)", "0.4"},
                                                    {"IRXNMODEL(1).VOLFRAC(Liquid2)", "0.5"}})));
    const struct {
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        {"EQL_Eqn104", 0, 12 - 11}, {"EQL_Eqn105", 1, 0.1 - 0.15}, {"EQL_Eqn106", 0, 0.4 - 0.3},
        {"EQL_Eqn110", 0, 50 - 55}, {"EQL_Eqn111", 1, 0.9 - 0.95}, {"EQL_Eqn112", 0, 0.5 - 0.6},
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.equation;
    // The vapour's density link was never made in this reactor, and asking for it has to throw,
    // not return a number.
    EXPECT_THROW(b->ResidualOf("EQL_Eqn101", 0), EQL_HostError);  // not a phase of this reaction
}

// The conformance row whose side reaction runs in all four phases, its configuration structure made
// as the inspector makes it: each phase's density, composition per component and volume share.
TEST(PvcEquations, TheConformanceRowOfASideReactionInEveryPhaseLinksEachPhase) {
    // Kept in a variable because `row` is an iterator into it and is used until the build below.
    const auto rows = kt::Configurations();
    // The row is found by its exact label, so rewording the label in the conformance list means
    // changing it here too.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const kt::Configuration& c) {
        return c.type == "PVC" && c.label == "a side reaction in every phase, jacket connected";
    });
    // Stops the test when the row is gone, before the iterator is dereferenced.
    ASSERT_NE(row, rows.end());
    auto b = kt::Build(*row);
    // 22 entries: six that do not depend on the phase, two of them for the two components, then
    // four for each of the four phases, with the composition link once per component. The phases
    // follow in the order vapour, polymer, monomer liquid, aqueous.
    const Names expected = {"EQL_Eqn96@82",  "EQL_Eqn96@82",  "EQL_Eqn97@82",  "EQL_Eqn98@82",  "EQL_Eqn99@82",  "EQL_Eqn100@82",
                            "EQL_Eqn101@82", "EQL_Eqn102@82", "EQL_Eqn102@82", "EQL_Eqn103@82", "EQL_Eqn104@82", "EQL_Eqn105@82",
                            "EQL_Eqn105@82", "EQL_Eqn106@82", "EQL_Eqn107@82", "EQL_Eqn108@82", "EQL_Eqn108@82", "EQL_Eqn109@82",
                            "EQL_Eqn110@82", "EQL_Eqn111@82", "EQL_Eqn111@82", "EQL_Eqn112@82"};
    EXPECT_EQ(Groups(*b, 82, 82), expected);
}

}  // namespace pvc_equations_test
