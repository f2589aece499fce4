// The distributed pipe: its counts for each phase set and thermal specification, its assignments,
// the binding of its pressure-drop elements, the refusal of too few points, and its residuals at
// points computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int.h"
#include "support/built_model.h"

namespace pipe_int_test {

using kt::Names;
using kt::Settings;

const Names kFive = {"A", "B", "C", "D", "E"};

std::unique_ptr<kt::Built> Pipe(const Settings& values, const Names& components = {"A", "B"}) {
    return kt::Make("PIPE_INT", values, kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, components);
}

// The groups (less the base) the pipe's equations fall in, and the incidences its plain equations
// report while counted.
std::set<int> Groups(kt::Built& b) {
    const int base = b.As<EQL_PIPE_INT>().m_groupBase;
    std::set<int> groups;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations()) groups.insert(e.group - base);
    return groups;
}

std::size_t CountedIncidences(kt::Built& b) {
    std::size_t n = 0;
    const eqx::EquationSet set = b.Equations();
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation) n += item.nonZeros.size();
    return n;
}

std::set<int> Offsets(std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> out;
    for (auto [first, last] : spans)
        for (int k = first; k <= last; ++k) out.insert(k);
    return out;
}

// With N points and n components in every list: 44 + 41 N + 2 n + 3 N n + h N equations for a
// vapour pipe, and so on for each phase set; h counts the heat families of the thermal option.
TEST(PipeInt, CountsOfEachPhaseSetAndThermalOption) {
    const struct {
        Settings options;
        Names components;
        int equations;
        std::size_t groups;
        std::size_t incidences;  // 0: not checked
    } cases[] = {
        {{{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Adiabatic"}}, kFive, 624, 64, 1625},
        {{{"VALIDPHASES", "Liquid-Only"}, {"HTOPT", "Adiabatic"}}, kFive, 642, 63, 1680},
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"HTOPT", "Adiabatic"}}, kFive, 857, 73, 2364},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HTOPT", "Adiabatic"}}, kFive, 1121, 78, 3198},
        {{{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Adiabatic"}, {"NPTS", "2"}}, {"A"}, 136, 63, 0},  // no element 2..NPTS-1
        // The flux alone and the limited duty: h = 2.
        {{{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}}, kFive, 634, 65, 0},
        // Neither: h = 0, and no group 69 or 70.
        {{{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "No"}}, kFive, 614, 63, 0},
        // A phase set the pipe does not know: 38 + 27 N + 3 n + h N.
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"HTOPT", "Adiabatic"}}, kFive, 333, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options[0].second + " " + c.options[1].second + " " + std::to_string(c.components.size()));
        auto b = Pipe(c.options, c.components);
        EXPECT_EQ(b->As<EQL_PIPE_INT>().m_localEqnCount, c.equations);
        EXPECT_EQ(static_cast<int>(b->Equations().Equations().size()), c.equations);
        EXPECT_EQ(Groups(*b).size(), c.groups);
        if (c.incidences != 0) {
            EXPECT_EQ(CountedIncidences(*b), c.incidences);
        }
        EXPECT_EQ(b->Conformance(), Names{});
    }
    auto vapour = Pipe({{"VALIDPHASES", "vapor-only"}, {"HTOPT", "Adiabatic"}}, kFive);
    EXPECT_EQ(Groups(*vapour), Offsets({{1, 6}, {45, 59}, {61, 62}, {64, 68}, {70, 105}}));
}

// The property-model sets of each phase set: the inlet set {1}, the per-point set 1..NPTS, nothing
// for the others; "PCALC_" over 0..NPTS whatever the phases.
TEST(PipeInt, ThePhaseSetFillsItsPropertyModelSets) {
    const char* sets[] = {"EQL_PVAPI_SET1", "EQL_PLIQI_SET1", "EQL_PFLASH2I_SET1", "EQL_PFLASH3I_SET1",
                          "EQL_PVAP__SET1", "EQL_PLIQ__SET1", "EQL_PFLASH2__SET1", "EQL_PFLASH3__SET1"};
    const struct {
        const char* phases;
        int filled;  // the position of the inlet set among the first four; -1 for none
    } cases[] = {{"Vapor-Only", 0}, {"liquid-only", 1}, {"Vapor-Liquid", 2}, {"Vapor-Liquid-Liquid", 3}, {"Solid-Only", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Pipe({{"VALIDPHASES", c.phases}, {"NPTS", "4"}});
        for (int k = 0; k < 8; ++k) {
            const bool mine = k % 4 == c.filled;
            const std::string expected = !mine ? "{}" : k < 4 ? "{1}" : "{1, 2, 3, 4}";
            EXPECT_EQ(kt::Property(*b, sets[k]).v().ToText(), expected) << sets[k];
        }
        EXPECT_EQ(kt::Property(*b, "NRANGE").v().ToText(), "{0, 1, 2, 3, 4}");
        EXPECT_EQ(kt::Property(*b, "NPOINTS").v().ToText(), "{1, 2, 3, 4}");
        EXPECT_TRUE(b->Exists("PCALC_(0).P_OUT"));
        EXPECT_TRUE(b->Exists("PCALC_(4).P_OUT"));
        EXPECT_FALSE(b->Exists("PCALC_(5).P_OUT"));
    }
}

TEST(PipeInt, AssignmentsOfCompositionsHoldupsAndDuties) {
    for (const char* driven : {"false", "true"}) {
        SCOPED_TRACE(driven);
        auto b = Pipe({{"GLOBALPDRIVEN", driven}});
        kt::ExpectAssigned(*b, {"NPTS", "10", 33});
        kt::ExpectAssigned(*b, {"UOM", "1", 32});
        kt::ExpectAssigned(*b, {"Z_IN(A)", "0.5", 36});
        kt::ExpectAssigned(*b, {"X2_IN(B)", "0.5", 39});
        kt::ExpectAssigned(*b, {"Z_(10,B)", "0.5", 41});
        kt::ExpectAssigned(*b, {"Y_(3,A)", "0.5", 49});
        kt::ExpectSpec(*b, {"MC_(1,A)", EQL_SpecType_RateInitial, 42});
        kt::ExpectAssigned(*b, {"MC_(10,B)", "0", 43});
        kt::ExpectSpec(*b, {"E_(10)", EQL_SpecType_RateInitial, 44});
        kt::ExpectSpec(*b, {"QR_(10)", EQL_SpecType_Fixed, 50});
        kt::ExpectSpec(*b, {"QINR", EQL_SpecType_Fixed, 51});
        kt::ExpectAssigned(*b, {"QINR", "0", 52});
        if (std::string(driven) == "true")
            kt::ExpectSpec(*b, {"P_DROPIN", EQL_SpecType_Fixed, 53});
        else
            kt::ExpectSpec(*b, {"P_DROPIN", EQL_SpecType_Free, 0});
    }
}

// Every element reads the pipe's own members of the nine names.
TEST(PipeInt, EveryPressureDropElementReadsThePipesMembers) {
    auto b = Pipe({{"NPTS", "4"}});
    auto& pipe = b->As<EQL_PIPE_INT>();
    for (int i : {0, 3, 4}) {
        EQL_PIPEPRESCALC& e = pipe.PCALC_(i);
        EXPECT_EQ(&*e.ANGLE, &pipe.ANGLE);
        EXPECT_EQ(&*e.DIAM, &pipe.DIAM);
        EXPECT_EQ(&*e.DX, &pipe.DX);
        EXPECT_EQ(&*e.EFF, &pipe.EFF);
        EXPECT_EQ(&*e.FRICTYP, &pipe.FRICTYP);
        EXPECT_EQ(&*e.HLDTYP, &pipe.HLDTYP);
        EXPECT_EQ(&*e.PDRIVEN, &pipe.PDRIVEN);
        EXPECT_EQ(&*e.RELRUF, &pipe.RELRUF);
        EXPECT_EQ(&*e.VALIDPHASES, &pipe.VALIDPHASES);
    }
}

// One point and one element cannot be cut into an inlet, elements and an outlet.
TEST(PipeInt, FewerThanTwoPointsAreRefusedByName) {
    for (const char* npts : {"1", "0"}) {
        try {
            Pipe({{"NPTS", npts}});
            ADD_FAILURE() << "NPTS " << npts << " was accepted";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("NPTS"), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

// A pipe of three points over A and B with every value distinct.
const Settings kPoint = {
    {"NPTS", "3"},
    {"GLOBALTIMESCALER", "60"},
    {"DIAM", "0.1"},
    {"AREA_PIPE", "0.01"},
    {"L", "9"},
    {"V_PIPE", "1.2"},
    {"DV", "0.5"},
    {"DX", "2"},
    {"L_PROF(2)", "5"},
    {"IN_F.P", "5"},
    {"IN_F.Z(A)", "0.55"},
    {"IN_F.H", "-0.1"},
    {"IN_F.F", "10.5"},
    {"P_DROPIN", "0.2"},
    {"F_IN", "10"},
    {"Z_IN(A)", "0.5"},
    {"F_(1)", "9"},
    {"F_(2)", "8"},
    {"F_(3)", "7.5"},
    {"Z_(1,A)", "0.4"},
    {"Z_(1,B)", "0.7"},
    {"Z_(2,A)", "0.3"},
    {"Z_(3,A)", "0.35"},
    {"MC_(1,A)", "3"},
    {"M_(1)", "5"},
    {"V_(1)", "100"},
    {"RHOV_(0)", "0.044"},
    {"RHOV_(1)", "0.04"},
    {"RHO_(0)", "0.045"},
    {"RHO_(1)", "0.05"},
    {"RHO_(3)", "0.055"},
    {"MW_(0)", "28"},
    {"MW_(1)", "29"},
    {"FM_(1)", "250"},
    {"T_(0)", "25"},
    {"T_(2)", "20"},
    {"T_(3)", "23"},
    {"H_(0)", "-0.09"},
    {"H_(1)", "-0.095"},
    {"H_(2)", "-0.1"},
    {"H_(3)", "-0.11"},
    {"H_DIFF", "0.004"},
    {"E_(1)", "1"},
    {"Q_(1)", "0.02"},
    {"Q_(2)", "0.05"},
    {"Q_(3)", "0.03"},
    {"P_(0)", "4.5"},
    {"P_(1)", "4"},
    {"P_(2)", "3.5"},
    {"P_(3)", "3.2"},
    {"U", "500"},
    {"QAD", "1000"},
    {"TAMB_IN", "10"},
    {"TAMB_OUT", "40"},
    {"VEL_(0)", "5"},
    {"RELRUF", "2e-4"},
    {"RUFF", "1e-5"},
    {"VISMX_(0)", "0.02"},
    {"VISG_(0)", "0.018"},
    {"REYNO_(0)", "1e5"},
    {"P_DROP_(0)", "0.4"},
    {"P_DROP_(1)", "0.45"},
    {"DP_FR_(0)", "0.25"},
    {"DP_ELV_(0)", "0.1"},
    {"DP_ACC_(0)", "0.02"},
    {"DP_FR_(1)", "0.3"},
    {"DP_ELV_(1)", "0.1"},
    {"DP_ACC_(1)", "0.03"},
    {"RHOM_(1)", "1.5"},
    {"ERO_VEL_(1)", "100"},
    {"CERO_VEL", "122"},
    {"PCALC_(0).P_OUT", "4.1"},
    {"PCALC_(0).RHOV", "0.03"},
    {"PCALC_(0).RHOL", "0.05"},
    {"PCALC_(0).DP_FRIC_C", "0.3"},
    {"PCALC_(1).P_OUT", "3.6"},
    {"PCALC_(3).P_OUT", "3.0"},
    {"RHOL_(0)", "10"},
    {"LF_(0)", "0.25"},
    {"VF_(0)", "0.75"},
    {"OUT_P.F", "7"},
    {"OUT_P.Z(A)", "0.33"},
    {"OUT_P.T", "24"},
    {"OUT_P.H", "-0.12"},
    {"OUT_P.P", "3.1"},
    {"OUT_P.V", "20"},
};

const Settings kVapour = {
    {"VALIDPHASES", "Vapor-Only"}, {"PVAPI(1).T", "30"}, {"PVAPI(1).Z(A)", "0.6"}, {"PVAP_(1).T", "27"}, {"T_(1)", "26"}};
const Settings kLiquid = {{"VALIDPHASES", "Liquid-Only"}};
const Settings kTwo = {{"VALIDPHASES", "Vapor-Liquid"},
                       {"ML_(1)", "2"},
                       {"X_(1,A)", "0.6"},
                       {"MV_(1)", "3"},
                       {"Y_(1,A)", "0.2"},
                       {"HL_(1)", "-0.2"},
                       {"HV_(1)", "-0.05"}};
const Settings kThree = {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                         {"BETA_(0)", "0.3"},
                         {"MWL_(0)", "50"},
                         {"MWL1_(0)", "40"},
                         {"MWL2_(0)", "70"},
                         {"BETA_(1)", "0.4"},
                         {"X_(1,A)", "0.6"},
                         {"X1_(1,A)", "0.9"},
                         {"X2_(1,A)", "0.2"}};
const Settings kThermal = {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}};

constexpr double kPi = 3.141593;  // the flowsheet's "PI"

// Residuals at kPoint, by hand. The wall term at point 2 of 3: 0.0036 U pi D DX (Tamb - T), the
// ambient 10 + (2/3) 30 = 30 against T 20; the flux 0.001 0.0036 QAD DX.
TEST(PipeInt, ResidualsAtAPointComputedByHand) {
    const double wall = 0.0036 * 500 * (kPi * 0.1 * (2 * (10 + 2.0 / 3.0 * 30 - 20)));
    const double flux = 0.001 * (0.0036 * 1000 * 2);
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // Inlet property model, geometry and inlet.
        {kVapour, "EQL_Eqn1", 0, 30 - 25},
        {kVapour, "EQL_Eqn3", 0, 0.6 - 0.55},
        {kVapour, "EQL_Eqn45", 0, 0.01 - 0.25 * (kPi * 0.1 * 0.1)},
        {kVapour, "EQL_Eqn47", 0, 0.5 - 1.2 / (-1 + 3)},
        {kVapour, "EQL_Eqn48", 0, 2 - 9.0 / 3},
        {kVapour, "EQL_Eqn50", 1, 5 - 2 * 2},
        {kVapour, "EQL_Eqn51", 0, 10.5 - 10},
        {kVapour, "EQL_Eqn56", 0, 0.2 + (4.5 - 5)},
        {kLiquid, "EQL_Eqn53", 0, 5 - 4.5},
        // Balances: element 1 fed by the inlet, element 2 by element 1; the accumulation in hours.
        {kVapour, "EQL_Eqn58", 0, 0.02 * (3600 / 60.0) + (9 * 0.4 - 10 * 0.5)},
        {kVapour, "EQL_Eqn59", 0, -1 + 0.4 + 0.7},
        {kVapour, "EQL_Eqn60", 0, 0.01 * (3600 / 60.0) + (8 * 0.3 - 9 * 0.4)},
        {kTwo, "EQL_Eqn62", 0, 0.02 * (3600 / 60.0) + (9 * 0.4 - 10 * 0.5)},
        {kVapour, "EQL_Eqn66", 0, 8 - 7.5},
        // Holdups and mixture.
        {kVapour, "EQL_Eqn68", 0, 3 - 5 * 0.4},
        {kTwo, "EQL_Eqn69", 0, 3 - (2 * 0.6 + 3 * 0.2)},
        {kVapour, "EQL_Eqn70", 0, 5 - 0.04 * 100},
        {kLiquid, "EQL_Eqn73", 0, 9 - 10 * (1 + 100 * (100 - 0.5) / 0.5)},
        {kVapour, "EQL_Eqn95", 0, 0.05 - 0.04},
        {kTwo, "EQL_Eqn101", 0, 1.0 - 0.045 * (0.25 / 10 + 0.75 / 0.044)},
        {kThree, "EQL_Eqn107", 0, 50 - (0.3 * 40 + 0.7 * 70)},
        {kVapour, "EQL_Eqn120", 0, 250 - 9 * 29},
        // Inlet duty and energy balances.
        {kVapour, "EQL_Eqn123", 0, -((-0.1 - -0.09) + 0.004)},
        {kVapour, "EQL_Eqn126", 0, 0.5 * (3600 / 60.0) - (10 * -0.09 - 9 * -0.095 + 0.02)},
        {kVapour, "EQL_Eqn128", 0, -(8 * -0.1 - 7.5 * -0.11 + 0.03)},
        {kVapour, "EQL_Eqn129", 0, 1 + (1e-4 * 4 * 100 - 5 * -0.095)},
        {kTwo, "EQL_Eqn131", 0, 1 + (1e-4 * 4 * 100 - (2 * -0.2 + 3 * -0.05))},
        {kt::With(kVapour, kThermal), "EQL_Eqn132", 1, 0.05 - (wall + flux)},
        {kt::With(kVapour, {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}), "EQL_Eqn133", 1, 0.05 - wall},
        {kt::With(kVapour, {{"HTOPT", "thermal"}, {"HFLUX", "yes"}}), "EQL_Eqn134", 1, 0.05 - flux},
        // Point property model, three-phase mixed liquid.
        {kVapour, "EQL_Eqn136", 0, 27 - 26},
        {kThree, "EQL_Eqn182", 0, 0.6 - (0.4 * 0.9 + 0.6 * 0.2)},
        // Flow, roughness, viscosity, Reynolds number.
        {kVapour, "EQL_Eqn185", 0, 10 - 3600 * 5 * (0.01 * 0.045)},
        {kVapour, "EQL_Eqn187", 0, 2e-4 - 1e-5 / 0.1},
        {kVapour, "EQL_Eqn195", 0, 0.02 - 0.018},
        {kVapour, "EQL_Eqn213", 0, 0.0010001100121013312 * (1e5 * 0.02) - 0.045 * 28 * (5 * 0.1)},
        // Pressure-drop elements: a vapour pipe passes its vapour as the element's liquid too.
        {kVapour, "EQL_Eqn217", 0, 4.1 - 4},
        {kVapour, "EQL_Eqn226", 0, 0.03 - 0.044},
        {kVapour, "EQL_Eqn229", 0, 0.05 - 0.044},
        {kLiquid, "EQL_Eqn223", 0, 0.03 - 10},
        {kTwo, "EQL_Eqn235", 0, 0.05 - 10},
        {kVapour, "EQL_Eqn241", 0, 0.3 - 0.25},
        {kVapour, "EQL_Eqn244", 0, 3.6 - 3.5},
        {kVapour, "EQL_Eqn245", 0, 3.0 - 3.2},
        // Pressure profile, densities and velocities, outlet.
        {kVapour, "EQL_Eqn272", 0, 4 + (0.4 - 4.5)},
        {kVapour, "EQL_Eqn273", 0, 0.4 - (0.25 + 0.1 + 0.02)},
        {kVapour, "EQL_Eqn274", 0, 3.5 + (0.45 - 4)},
        {kVapour, "EQL_Eqn275", 0, 0.45 - (0.3 + 0.1 + 0.03)},
        {kVapour, "EQL_Eqn276", 0, 1.5 - 0.05 * 29},
        {kVapour, "EQL_Eqn277", 0, 100 * std::sqrt(1.5) - 122},
        {kVapour, "EQL_Eqn279", 0, 7 - 7.5},
        {kVapour, "EQL_Eqn280", 0, 0.33 - 0.35},
        {kVapour, "EQL_Eqn281", 0, 24 - 23},
        {kVapour, "EQL_Eqn282", 0, -0.12 - -0.11},
        {kVapour, "EQL_Eqn283", 0, 3.1 - 3.2},
        {kVapour, "EQL_Eqn284", 0, 1.0 - 20 * 0.055},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.nth));
        auto b = Pipe(kt::With(kPoint, c.options));
        auto& pipe = b->As<EQL_PIPE_INT>();
        pipe.MC_(1, "A").DERIVATIVE().SetCurrentValue(0.02);
        pipe.MC_(2, "A").DERIVATIVE().SetCurrentValue(0.01);
        pipe.E_(1).DERIVATIVE().SetCurrentValue(0.5);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
    }
}

// More of the point, for the equations of each phase set: every operand of an equation its own value,
// the elements and points apart, compositions that do not sum to one.
const Settings kDistinct = {
    {"L_PROF(0)", "0.5"},  {"IN_F.T", "27"},       {"OUT_P.FRAC", "0.9"},   {"IN_F.FRAC", "0.8"},  {"Z_IN(B)", "0.45"},
    {"Z_(2,B)", "0.6"},    {"Z_(3,B)", "0.62"},    {"MC_(1,B)", "1.5"},     {"MC_(2,A)", "2.5"},   {"MC_(2,B)", "3.1"},
    {"M_(2)", "6"},        {"V_(2)", "90"},        {"T_(1)", "26"},         {"RHOL_(1)", "12"},    {"RHOL_(2)", "13"},
    {"VL_(1)", "30"},      {"VV_(1)", "60"},       {"VL1_(1)", "11"},       {"VL2_(1)", "19"},     {"ML_(1)", "2.2"},
    {"MV_(1)", "3.3"},     {"ML1_(1)", "0.8"},     {"ML2_(1)", "1.4"},      {"RHOL1_(1)", "15"},   {"RHOL2_(1)", "40"},
    {"LF_(1)", "0.38"},    {"VF_(1)", "0.6"},      {"LF1_(1)", "0.15"},     {"LF2_(1)", "0.22"},   {"MWL_(0)", "51"},
    {"MWL_(1)", "45"},     {"MWV_(0)", "27"},      {"MWV_(1)", "30"},       {"MWL1_(1)", "42"},    {"MWL2_(1)", "66"},
    {"RHOML_(1)", "500"},  {"RHOML1_(1)", "600"},  {"RHOML2_(1)", "2500"},  {"BETA_(1)", "0.4"},   {"LF1_(0)", "0.1"},
    {"LF2_(0)", "0.12"},   {"X_IN(A)", "0.45"},    {"X_IN(B)", "0.5"},      {"X1_IN(A)", "0.8"},   {"X2_IN(A)", "0.15"},
    {"RHOL1_(0)", "16"},   {"RHOL2_(0)", "45"},    {"HL_(1)", "-0.21"},     {"HL1_(1)", "-0.25"},  {"HL2_(1)", "-0.3"},
    {"VEL_(1)", "6"},      {"ZAVG", "1.1"},        {"LFVOL_(0)", "0.3"},    {"LFVOL_(1)", "0.35"}, {"VISMX_(1)", "0.7"},
    {"VISG_(1)", "0.019"}, {"VISL_(0)", "0.9"},    {"VISL_(1)", "0.8"},     {"REYNO_(1)", "2e4"},  {"X_(1,B)", "0.35"},
    {"Y_(1,B)", "0.75"},   {"Y_IN(A)", "0.3"},     {"Y_IN(B)", "0.65"},     {"SIGMA1_(0)", "0.1"}, {"SIGMA1_(1)", "0.2"},
    {"QIN", "0.06"},       {"P_DROPR_(0)", "0.1"}, {"P_DROPR_(1)", "0.15"}, {"LF_(2)", "0.41"},    {"LF_(3)", "0.43"},
    {"VF_(2)", "0.57"},    {"VF_(3)", "0.55"},     {"RHO_(2)", "0.047"},    {"RHO_(3)", "0.049"},  {"RHOV_(2)", "0.046"},
    {"RHOV_(3)", "0.048"}, {"RHOL_(3)", "14"},
};

// The inlet's and the points' required duties heating within the band below the highest temperature.
const Settings kNearTheTop = {{"T_MAX", "27.5"}, {"QINR", "0.08"}, {"QR_(1)", "0.1"}};

// Residuals at kPoint with kDistinct, by hand, for the equations of each phase set; a routine's
// equation at its output's value less the stand-in law's (the liquid viscosity sum x_k 0.5 (1 + 0.2 k)
// e^(-0.01 (T - 25)), the vapour's sum y_k 0.01 (1 + 0.1 k), the surface tension sum x_k 0.03
// (1 - 0.002 (T - 25))).
TEST(PipeInt, ResidualsOfEachPhaseSetAtADistinctPoint) {
    const double e26 = std::exp(-0.01 * (26 - 25)), e27 = std::exp(-0.01 * (27 - 25));  // at 26 and at 27
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // A vapour pipe: geometry, inlet and outlet links, element 2's energy balance, its mixture,
        // flow and hydraulics.
        {kVapour, "EQL_Eqn46", 0, 1.2 - 0.01 * 9},
        {kVapour, "EQL_Eqn49", 0, 0.5},
        {kVapour, "EQL_Eqn52", 0, 0.55 - 0.5},
        {kVapour, "EQL_Eqn57", 0, 0.9 - 0.8},
        {kVapour, "EQL_Eqn61", 0, -1 + 0.3 + 0.6},
        {kVapour, "EQL_Eqn67", 0, 0.3 - 0.35},
        {kVapour, "EQL_Eqn67", 1, 0.6 - 0.62},
        {kVapour, "EQL_Eqn71", 0, 100 - 0.5},
        {kVapour, "EQL_Eqn71", 1, 90 - 0.5},
        {kVapour, "EQL_Eqn92", 0, 0.045 - 0.044},
        {kVapour, "EQL_Eqn93", 0, 28 - 27},
        {kVapour, "EQL_Eqn94", 0, 29 - 30},
        {kVapour, "EQL_Eqn124[1]", 0, 0.004 - 0.06 / 10},
        // Element 2 fed by element 1: 0.25 of heat in an hour's 60 time units.
        {kVapour, "EQL_Eqn127", 0, 0.25 * (3600 / 60.0) - (9 * -0.095 - 8 * -0.1 + 0.05)},
        {kVapour, "EQL_Eqn186", 0, 9 - 3600 * 6 * (0.01 * 0.05)},
        {kVapour, "EQL_Eqn188", 0, -1 + 1.1},
        {kVapour, "EQL_Eqn189", 0, 0.3},
        {kVapour, "EQL_Eqn190", 0, 0.35},
        {kVapour, "EQL_Eqn196[1]", 0, 0.018 - (0.5 * 0.01 + 0.45 * 0.011)},
        {kVapour, "EQL_Eqn197", 0, 0.7 - 0.019},
        {kVapour, "EQL_Eqn198[1]", 0, 0.019 - (0.4 * 0.01 + 0.7 * 0.011)},
        {kVapour, "EQL_Eqn209[1]", 0, 0.1 - (0.5 + 0.45) * 0.03},
        {kVapour, "EQL_Eqn211[1]", 0, 0.2 - (0.4 + 0.7) * 0.03 * (1 - 0.002 * (26 - 25))},
        {kVapour, "EQL_Eqn215", 0, 0.0010001100121013312 * (2e4 * 0.7) - 0.05 * 29 * (6 * 0.1)},
        // The duties within DELTA_T 5 of T_MAX 27.5: QR S(u), S(u) = u^2 (3 - 2u), u = (27.5 - T) / 5;
        // at T_(0) 25 u = 0.5, S = 0.5; at T_(1) 26 u = 0.3, S = 0.216.
        {kt::With(kVapour, kNearTheTop), "EQL_Eqn125[1]", 0, 0.06 - 0.08 * 0.5},
        {kt::With(kVapour, kNearTheTop), "EQL_Eqn135[1]", 0, 0.02 - 0.1 * 0.216},
        // A liquid pipe: the inlet point at the port's temperature and enthalpy, the holdups of a
        // volume not held at DV, the liquid's mixture and viscosities.
        {kLiquid, "EQL_Eqn54", 0, 27 - 25},
        {kLiquid, "EQL_Eqn55", 0, -0.1 - -0.09},
        {kLiquid, "EQL_Eqn72", 0, 5 - 12 * 100},
        {kLiquid, "EQL_Eqn74", 0, 6 - 13 * 90},
        {kLiquid, "EQL_Eqn75", 0, 8 - 9 * (1 + 1000 * (90 - 0.5) / 0.5)},
        {kLiquid, "EQL_Eqn96", 0, 0.045 - 10},
        {kLiquid, "EQL_Eqn97", 0, 28 - 51},
        {kLiquid, "EQL_Eqn98", 0, 29 - 45},
        {kLiquid, "EQL_Eqn99", 0, 0.05 - 12},
        {kLiquid, "EQL_Eqn100", 0, 500 - 12 * 45},
        {kLiquid, "EQL_Eqn130", 0, 1 + (1e-4 * 4 * 100 - 5 * -0.095)},
        {kLiquid, "EQL_Eqn191", 0, -1 + 0.3},
        {kLiquid, "EQL_Eqn192", 0, -1 + 0.35},
        {kLiquid, "EQL_Eqn199", 0, 0.02 - 0.9},
        {kLiquid, "EQL_Eqn200[1]", 0, 0.9 - (0.5 * 0.5 + 0.45 * 0.6) * e27},
        {kLiquid, "EQL_Eqn201", 0, 0.7 - 0.8},
        {kLiquid, "EQL_Eqn202[1]", 0, 0.8 - (0.4 * 0.5 + 0.7 * 0.6) * e26},
        // The drops ramped near P_MIN 3: X S(u), u = (P - 3) / 3; at P_(0) 4.5 u = 0.5, S = 0.5; at
        // P_(1) 4 u = 1/3, S = (1/9)(7/3).
        {kt::With(kLiquid, {{"P_MIN", "3"}}), "EQL_Eqn121[1]", 0, 0.1 - 0.4 * 0.5},
        {kt::With(kLiquid, {{"P_MIN", "3"}}), "EQL_Eqn122[1]", 0, 0.15 - 0.45 * (1.0 / 9 * 7 / 3)},
        // Vapour and liquid: element 2's balance and holdups, the phases' volumes and shares, the
        // mixture, the liquid volume fraction and the phases' viscosities and tension.
        {kTwo, "EQL_Eqn62", 0, 0.02 * (3600 / 60.0) + (9 * 0.4 - 10 * 0.5)},
        {kTwo, "EQL_Eqn63", 0, 5 - (3 + 1.5)},
        {kTwo, "EQL_Eqn64", 0, 0.01 * (3600 / 60.0) + (8 * 0.3 - 9 * 0.4)},
        {kTwo, "EQL_Eqn65", 0, 6 - (2.5 + 3.1)},
        {kTwo, "EQL_Eqn76", 0, 2 - 12 * 30},
        {kTwo, "EQL_Eqn77", 0, 3 - 0.04 * 60},
        {kTwo, "EQL_Eqn78", 0, 100 - (60 + 30)},
        {kTwo, "EQL_Eqn79", 0, 100 - 0.5},
        {kTwo, "EQL_Eqn86", 0, 2 - 0.38 * 5},
        {kTwo, "EQL_Eqn87", 0, 3 - 0.6 * 5},
        {kTwo, "EQL_Eqn102", 0, 28 - (0.25 * 51 + 0.75 * 27)},
        {kTwo, "EQL_Eqn103", 0, 29 - (0.38 * 45 + 0.6 * 30)},
        {kTwo, "EQL_Eqn104", 0, 500 - 12 * 45},
        {kTwo, "EQL_Eqn105", 0, 1 - 0.05 * (0.38 / 12 + 0.6 / 0.04)},
        {kTwo, "EQL_Eqn193", 0, 0.3 * 10 - 0.25 * 0.045},
        {kTwo, "EQL_Eqn194", 0, 0.35 * 12 - 0.38 * 0.05},
        {kTwo, "EQL_Eqn203", 0, 0.02 - (0.3 * 0.9 + 0.7 * 0.018)},
        {kTwo, "EQL_Eqn204[1]", 0, 0.9 - (0.45 * 0.5 + 0.5 * 0.6)},
        {kTwo, "EQL_Eqn205[1]", 0, 0.018 - (0.3 * 0.01 + 0.65 * 0.011)},
        {kTwo, "EQL_Eqn206", 0, 0.7 - (0.35 * 0.8 + 0.65 * 0.019)},
        {kTwo, "EQL_Eqn207[1]", 0, 0.8 - (0.6 * 0.5 + 0.35 * 0.6) * e26},
        {kTwo, "EQL_Eqn208[1]", 0, 0.019 - (0.2 * 0.01 + 0.75 * 0.011)},
        {kTwo, "EQL_Eqn210[1]", 0, 0.1 - (0.45 + 0.5) * 0.03},
        {kTwo, "EQL_Eqn212[1]", 0, 0.2 - (0.6 + 0.35) * 0.03 * (1 - 0.002 * (26 - 25))},
        // Three phases: the two liquids' volumes and shares, the mixed liquid of the inlet point and of
        // point 1.
        {kThree, "EQL_Eqn80", 0, 2.2 - 12 * 30},
        {kThree, "EQL_Eqn81", 0, 3.3 - 0.04 * 60},
        {kThree, "EQL_Eqn82", 0, 100 - (30 + 60)},
        {kThree, "EQL_Eqn83", 0, 0.8 - 15 * 11},
        {kThree, "EQL_Eqn84", 0, 1.4 - 40 * 19},
        {kThree, "EQL_Eqn85", 0, 100 - 0.5},
        {kThree, "EQL_Eqn88", 0, 0.8 - 0.15 * 5},
        {kThree, "EQL_Eqn89", 0, 1.4 - 0.22 * 5},
        {kThree, "EQL_Eqn90", 0, 2.2 - 0.38 * 5},
        {kThree, "EQL_Eqn91", 0, 3.3 - 0.6 * 5},
        {kThree, "EQL_Eqn106", 0, 1 - 0.045 * (0.25 / 10 + 0.75 / 0.044)},
        {kThree, "EQL_Eqn108", 0, 28 - (0.25 * 50 + 0.75 * 27)},
        {kThree, "EQL_Eqn109", 0, 45 - (0.4 * 42 + 0.6 * 66)},
        {kThree, "EQL_Eqn110", 0, 29 - (0.38 * 45 + 0.6 * 30)},
        {kThree, "EQL_Eqn111", 0, 500 - 12 * 45},
        {kThree, "EQL_Eqn112", 0, 600 - 15 * 42},
        {kThree, "EQL_Eqn113", 0, 2500 - 40 * 66},
        {kThree, "EQL_Eqn114", 0, 1 - 0.05 * (0.38 / 12 + 0.6 / 0.04)},
        {kThree, "EQL_Eqn115", 0, 1 - 12 * (0.4 / 15 + 0.6 / 40)},
        {kThree, "EQL_Eqn116", 0, 0.25 - (0.1 + 0.12)},
        {kThree, "EQL_Eqn117", 0, 0.45 - (0.3 * 0.8 + 0.7 * 0.15)},
        {kThree, "EQL_Eqn118", 0, 1 - 10 * (0.3 / 16 + 0.7 / 45)},
        {kThree, "EQL_Eqn119[1]", 0, 0.3 - 0.1 / 0.25},
        {kThree, "EQL_Eqn181", 0, 0.38 - (0.15 + 0.22)},
        {kThree, "EQL_Eqn183", 0, -0.21 - (0.4 * -0.25 + 0.6 * -0.3)},
        {kThree, "EQL_Eqn184[1]", 0, 0.4 - 0.15 / 0.38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(c.nth));
        auto b = Pipe(kt::With(kt::With(kPoint, kDistinct), c.options));
        auto& pipe = b->As<EQL_PIPE_INT>();
        pipe.MC_(1, "A").DERIVATIVE().SetCurrentValue(0.02);
        pipe.MC_(2, "A").DERIVATIVE().SetCurrentValue(0.01);
        pipe.E_(1).DERIVATIVE().SetCurrentValue(0.5);
        pipe.E_(2).DERIVATIVE().SetCurrentValue(0.25);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
    }
}

// The Reynolds number's constant is 0.001 / 0.99989: at Re = rho v D / mu (mu in cP) the residual
// is rho v D times 1 / 0.99989 - 1, 1.1e-4.
TEST(PipeInt, TheReynoldsNumberIsRhoVDOverMu) {
    const double rho = 0.045 * 28, v = 5, d = 0.1, mu = 0.02e-3;
    auto b = Pipe(kt::With(kPoint, {{"VALIDPHASES", "Vapor-Only"}, {"REYNO_(0)", kt::Num(rho * v * d / mu)}}));
    const double relative = b->ResidualOf("EQL_Eqn213") / (rho * v * d);
    EXPECT_NEAR(relative, 1.0 / 0.99989 - 1.0, 1e-12);
    EXPECT_LT(relative, 1.11e-4);
}

// Through the pipe's own calls: the stand-in friction factor at Re 1e5 and e/D 1e-4 is Churchill's
// 0.004616 (Colebrook's Fanning factor is 0.004628), 16 / Re in laminar flow; the sonic velocity of
// a gas of ratio 1.4 and molar weight 28.97 at 25 C is sqrt(1.4 R 298.15 / 28.97) = 346.1 m/s.
TEST(PipeInt, FrictionFactorAndSonicVelocityAgainstTheTextbook) {
    const struct {
        const char* re;
        double ftp;
        double tolerance;
    } friction[] = {{"1e5", 0.004616, 5e-7}, {"1000", 0.016, 1e-5}};
    for (const auto& f : friction) {
        auto b = Pipe(kt::With(kPoint, {{"VALIDPHASES", "Vapor-Only"}, {"REYNO_(0)", f.re}, {"RELRUF", "1e-4"}, {"FTP_(0)", "0"}}));
        EXPECT_NEAR(-b->ResidualOf("EQL_Eqn214[1]"), f.ftp, f.tolerance) << f.re;
        // Point 1's factor at its own Reynolds number, point 0's far off.
        auto at1 = Pipe(kt::With(kPoint, {{"VALIDPHASES", "Vapor-Only"}, {"REYNO_(1)", f.re}, {"RELRUF", "1e-4"}, {"FTP_(1)", "0"}}));
        EXPECT_NEAR(-at1->ResidualOf("EQL_Eqn216[1]"), f.ftp, f.tolerance) << f.re;
    }
    auto b = Pipe(kt::With(
        kPoint,
        {{"VALIDPHASES", "Vapor-Only"}, {"T_(1)", "25"}, {"Z_(1,A)", "1"}, {"Z_(1,B)", "0"}, {"MW_(1)", "28.97"}, {"SONIC_VEL_(1)", "0"}}));
    EXPECT_NEAR(-b->ResidualOf("EQL_Eqn278[1]"), 346.1, 0.05);
}

}  // namespace pipe_int_test
