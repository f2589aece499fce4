// The lumped pipe: its counts for each phase set and thermal specification, its assignments, the
// binding of its two pressure-drop elements, the programs of its clock and delay equations, and its
// residuals at points computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "eqxexp/printing.h"
#include "models/pipe/pipe_cdp.h"
#include "support/built_model.h"

namespace pipe_cdp_test {

using kt::Names;
using kt::Settings;

const Names kThree = {"A", "B", "C"};

std::unique_ptr<kt::Built> Pipe(const Settings& values, const Names& components = {"A", "B"}) {
    return kt::Make("PIPE_CDP", values, kt::Ports{{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, components);
}

// The plain equations' incidences as counted, and the equations in one group (less the base).
std::size_t CountedIncidences(kt::Built& b) {
    std::size_t n = 0;
    const eqx::EquationSet set = b.Equations();
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation) n += item.nonZeros.size();
    return n;
}

int InGroup(kt::Built& b, int k) {
    const int base = b.As<EQL_PIPE_CDP>().m_groupBase;
    const eqx::EquationSet set = b.Equations();
    return static_cast<int>(
        std::count_if(set.Equations().begin(), set.Equations().end(), [&](const auto& e) { return e.group - base == k; }));
}

// With nc components in every list: 82 + 3 nc + h equations with one phase, 95 + 7 nc + h with a
// vapour and a liquid, 111 + 11 nc + h with two liquids, 62 + nc + h for a phase set the pipe does
// not know; 185 + 6 nc + t, 231 + 14 nc + t, 273 + 28 nc + t and 151 + 2 nc + t incidences (the
// two-liquid pipe's mixed-liquid fractions are LF = LF1 + LF2, three operands each). h is 1
// for a limited duty or a thermal duty, t the duty equation's 13, 9 or 5 operands.
TEST(PipeCdp, CountsOfEachPhaseSetAndThermalOption) {
    const struct {
        const char* phases;
        int equations;  // less 3 nc and h
        int perComponent;
        int incidences;  // less t
        int incidencesPerComponent;
        int group101;  // with nc = 3
    } phaseSets[] = {
        {"Vapor-Only", 82, 3, 185, 6, 4},       {"liquid-only", 82, 3, 185, 6, 4},
        {"Vapor-Liquid", 95, 7, 231, 14, 4},    {"Vapor-Liquid-Liquid", 111, 11, 273, 28, 12 + 2 * 3},
        {"Liquid-FreeWater", 62, 1, 151, 2, 0},
    };
    const struct {
        Settings options;
        int h;
        int t;
    } heats[] = {
        {{{"HTOPT", "Adiabatic"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, 1, 0},
        {{{"HTOPT", "Constant temperature"}}, 1, 0},
        {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, 1, 13},
        {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}}, 1, 9},
        {{{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}}, 1, 5},
        {{{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "No"}}, 0, 0},
    };
    const int nc = static_cast<int>(kThree.size());
    for (const auto& p : phaseSets)
        for (const auto& heat : heats) {
            SCOPED_TRACE(std::string(p.phases) + " " + heat.options[0].second + " h " + std::to_string(heat.h) + " t " +
                         std::to_string(heat.t));
            auto b = Pipe(kt::With(heat.options, {{"VALIDPHASES", p.phases}}), kThree);
            const int equations = p.equations + p.perComponent * nc + heat.h;
            EXPECT_EQ(b->As<EQL_PIPE_CDP>().m_localEqnCount, equations);
            EXPECT_EQ(static_cast<int>(b->Equations().Equations().size()), equations);
            EXPECT_EQ(CountedIncidences(*b), static_cast<std::size_t>(p.incidences + p.incidencesPerComponent * nc + heat.t));
            EXPECT_EQ(InGroup(*b, 101), p.group101);
            EXPECT_EQ(b->Conformance(), Names{});
        }
}

// The property-model sets of each phase set, {1} for its inlet and outlet models and {} for the
// others; "PCALC" over {1, 2} whatever the phases.
TEST(PipeCdp, ThePhaseSetFillsItsPropertyModelSets) {
    const char* sets[] = {"EQL_PVAPI_SET1",    "EQL_PVAPO_SET1",    "EQL_PLIQI_SET1",    "EQL_PLIQO_SET1",
                          "EQL_PFLASH2I_SET1", "EQL_PFLASH2O_SET1", "EQL_PFLASH3I_SET1", "EQL_PFLASH3O_SET1"};
    const struct {
        const char* phases;
        int filled;  // the pair of sets filled; -1 for none
    } cases[] = {{"Vapor-Only", 0}, {"liquid-only", 1}, {"Vapor-Liquid", 2}, {"VAPOR-LIQUID-LIQUID", 3}, {"Liquid-FreeWater", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Pipe({{"VALIDPHASES", c.phases}});
        for (int k = 0; k < 8; ++k) EXPECT_EQ(kt::Property(*b, sets[k]).v().ToText(), k / 2 == c.filled ? "{1}" : "{}") << sets[k];
        kt::ExpectAssigned(*b, {"EQL_PCALC_SET1", "{1, 2}", 23});
        EXPECT_TRUE(b->Exists("PCALC(2).P_OUT"));
        EXPECT_FALSE(b->Exists("PCALC(3).P_OUT"));
    }
}

TEST(PipeCdp, AssignmentsOfClockCompositionsAndDuty) {
    auto b = Pipe({});
    kt::ExpectSpec(*b, {"MTIME", EQL_SpecType_Initial, 26});
    kt::ExpectAssigned(*b, {"MTIME", "0", 27});
    kt::ExpectAssigned(*b, {"X_IN(A)", "0.5", 28});
    kt::ExpectAssigned(*b, {"Y_OUT(B)", "0.5", 35});
    kt::ExpectAssigned(*b, {"VEL_IN.LOWER", "0", 36});
    kt::ExpectAssigned(*b, {"Q", "0", 38});
    kt::ExpectSpec(*b, {"Q", EQL_SpecType_Free, 0});
    kt::ExpectSpec(*b, {"QR", EQL_SpecType_Fixed, 39});
    kt::ExpectAssigned(*b, {"QR", "0", 40});
    kt::ExpectSpec(*b, {"VCULM", EQL_SpecType_Initial, 41});
    // No components: no composition, and the pipe still builds.
    auto empty = Pipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {});
    EXPECT_EQ(empty->Conformance(), Names{});
}

// Both elements read the pipe's "L_EQV" as their section length and its other members by name.
TEST(PipeCdp, BothPressureDropElementsReadTheEquivalentLength) {
    auto b = Pipe({});
    auto& pipe = b->As<EQL_PIPE_CDP>();
    for (int i : {1, 2}) {
        EQL_PIPEPRESCALC& e = pipe.PCALC(i);
        EXPECT_EQ(&*e.DX, &pipe.L_EQV);
        EXPECT_EQ(&*e.ANGLE, &pipe.ANGLE);
        EXPECT_EQ(&*e.DIAM, &pipe.DIAM);
        EXPECT_EQ(&*e.EFF, &pipe.EFF);
        EXPECT_EQ(&*e.FRICTYP, &pipe.FRICTYP);
        EXPECT_EQ(&*e.HLDTYP, &pipe.HLDTYP);
        EXPECT_EQ(&*e.PDRIVEN, &pipe.PDRIVEN);
        EXPECT_EQ(&*e.RELRUF, &pipe.RELRUF);
        EXPECT_EQ(&*e.VALIDPHASES, &pipe.VALIDPHASES);
    }
    EXPECT_FALSE(b->Exists("DX"));
}

// The token programs of the clock and delay equations, operators as their codes.
std::vector<std::string> Program(kt::Built& b, const std::string& name) {
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (e.name == name) {
            std::vector<std::string> out;
            for (const auto& t : e.program.tokens)
                out.push_back(t.kind == eqx::Token::Op ? "op" + std::to_string(t.op)
                                                       : eqx::OperandText(t, &b.Model()) + (t.kind == eqx::Token::Integer ? "i" : ""));
            return out;
        }
    return {};
}

std::string Op(int code) { return "op" + std::to_string(code); }

TEST(PipeCdp, ClockAndDelayProgramsTokenForToken) {
    auto b = Pipe({});
    const std::vector<std::string> eq93 = {Op(EOp_Plus), "-1.0", Op(EOp_Times), "$MTIME", Op(EOp_Divide), "3600i", "TIMESCALER"};
    const std::vector<std::string> eq95 = {Op(EOp_Minus), "VCULM_OLD",    Op(EOp_Delay), "VCULM",     Op(EOp_Times),
                                           "TAU",         Op(EOp_Divide), "3600i",       "TIMESCALER"};
    const std::vector<std::string> eq97 = {Op(EOp_Minus), "V",   Op(EOp_Plus),  Op(EOp_Minus), "VCULM",       "VCULM_OLD",
                                           Op(EOp_Times), "0.5", Op(EOp_Times), "FVOL0",       Op(EOp_Minus), Op(EOp_Plus),
                                           Op(EOp_Minus), "TAU", "MTIME",       "TAU",         "MTIME"};
    EXPECT_EQ(Program(*b, "EQL_Eqn93"), eq93);
    EXPECT_EQ(Program(*b, "EQL_Eqn95"), eq95);
    EXPECT_EQ(Program(*b, "EQL_Eqn97"), eq97);
}

// A pipe over A and B with every value distinct, at time 0 (the delays read the present values).
const Settings kPoint = {
    {"GLOBALTIMESCALER", "60"},
    {"DIAM", "0.1"},
    {"AREA_PIPE", "0.01"},
    {"L", "9"},
    {"V_PIPE", "0.07"},
    {"V", "0.08"},
    {"IN_F.F", "10.5"},
    {"IN_F.FRAC", "0.3"},
    {"IN_F.AUX", "2"},
    {"IN_F.Z(A)", "0.55"},
    {"IN_F.H", "-0.1"},
    {"IN_F.P", "5"},
    {"OUT_P.F", "10"},
    {"OUT_P.FRAC", "0.4"},
    {"OUT_P.AUX", "3"},
    {"OUT_P.Z(A)", "0.5"},
    {"OUT_P.V", "20"},
    {"OUT_P.H", "-0.12"},
    {"OUT_P.T", "24"},
    {"OUT_P.P", "3.1"},
    {"RHO_IN", "0.045"},
    {"RHO_OUT", "0.055"},
    {"RHOV_IN", "0.044"},
    {"RHOL_IN", "10"},
    {"RHOL1_IN", "12"},
    {"RHOL2_IN", "50"},
    {"MW", "28"},
    {"MW_OUT", "30"},
    {"MWL_OUT", "40"},
    {"LF_IN", "0.25"},
    {"VF_IN", "0.75"},
    {"LF1_IN", "0.1"},
    {"LF2_IN", "0.2"},
    {"BETA_IN", "0.3"},
    {"X_IN(A)", "0.5"},
    {"X1_IN(A)", "0.9"},
    {"X2_IN(A)", "0.2"},
    {"VCULM", "5"},
    {"VCULM_OLD", "4.2"},
    {"FVOL", "0.4"},
    {"FVOL0", "0.35"},
    {"TAU", "0.3"},
    {"H_DIFF", "0.004"},
    {"Q", "0.05"},
    {"U", "0.5"},
    {"QAD", "1000"},
    {"TAMB_IN", "10"},
    {"TAMB_OUT", "40"},
    {"RELRUF", "2e-4"},
    {"RUFF", "1e-5"},
    {"ZAVG", "1.5"},
    {"LFVOL_IN", "0.1"},
    {"LFVOL", "0.2"},
    {"VISMX_IN", "0.02"},
    {"VISG_IN", "0.018"},
    {"VISL_IN", "1.0"},
    {"REYNO_IN", "1e5"},
    {"REYNO", "2e5"},
    {"VISMX", "0.03"},
    {"VEL_IN", "5"},
    {"VEL", "6"},
    {"DP_FR_IN", "0.25"},
    {"DP_ELV_IN", "0.1"},
    {"DP_ACC_IN", "0.02"},
    {"DP_FR", "0.3"},
    {"DP_ELV", "0.1"},
    {"DP_ACC", "0.03"},
    {"PDROP1", "0.5"},
    {"PDROP2", "0.45"},
    {"P_DROP", "0.4"},
    {"RHOM_OUT", "1.5"},
    {"ERO_VEL", "100"},
    {"CERO_VEL", "122"},
    {"PCALC(1).P_OUT", "4.1"},
    {"PCALC(1).RHOL", "0.05"},
    {"PCALC(1).DP_FRIC_C", "0.3"},
    {"PCALC(2).MWL", "20"},
    {"PCALC(2).DP_FRIC_C", "0.35"},
};

// The outlet's phases and the liquids' molar weights, distinct from the inlet's.
const Settings kOutletPhases = {{"MWL", "33"},      {"MWV", "21"},       {"LF_OUT", "0.35"},   {"VF_OUT", "0.6"},    {"MWV_OUT", "22"},
                                {"RHOL_OUT", "11"}, {"RHOV_OUT", "0.05"}, {"BETA_OUT", "0.45"}, {"MWL1", "45"},       {"MWL2", "65"},
                                {"MWL1_OUT", "42"}, {"MWL2_OUT", "70"},   {"RHOL1_OUT", "14"},  {"RHOL2_OUT", "48"},  {"X_OUT(A)", "0.45"},
                                {"X1_OUT(A)", "0.8"}, {"X2_OUT(A)", "0.15"}, {"LF1_OUT", "0.12"}, {"LF2_OUT", "0.22"}, {"VISL", "1.3"},
                                {"VISG", "0.016"}};

const Settings kVapour = {{"VALIDPHASES", "Vapor-Only"}};
const Settings kLiquid = {{"VALIDPHASES", "Liquid-Only"}};
const Settings kTwo = {{"VALIDPHASES", "Vapor-Liquid"}};
const Settings kThreePhases = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};

constexpr double kPi = 3.141593;  // the flowsheet's "PI"

// Residuals at kPoint, by hand. The wall term: 0.0036 U pi D L (mean ambient 25 less the outlet's
// 24); the flux 0.0036 QAD / 1000 L.
TEST(PipeCdp, ResidualsAtAPointComputedByHand) {
    const double wall = 0.0036 * 0.5 * (kPi * 0.1 * (9 * (0.5 * (40 + 10) - 24)));
    const double flux = 0.0036 * 1000 / 1000 * 9;
    const struct {
        Settings options;
        const char* name;
        double residual;
    } cases[] = {
        // Geometry, port balances, clock and delays.
        {kVapour, "EQL_Eqn85", 0.01 - 0.25 * (kPi * 0.1 * 0.1)},
        {kVapour, "EQL_Eqn86", 0.07 - 0.01 * 9},
        {kVapour, "EQL_Eqn87", 0.08 - 0.01 * 9},
        {kVapour, "EQL_Eqn88", 0.4 - 0.3},
        {kVapour, "EQL_Eqn89", 3 - 2},
        {kVapour, "EQL_Eqn90", 10 - 10.5},
        {kVapour, "EQL_Eqn91", 0.5 - 0.55},
        {kVapour, "EQL_Eqn92", 1.0 - 20 * 0.055},
        {kVapour, "EQL_Eqn93", -1.0 + 0.02 * (3600 / 60.0)},
        {kVapour, "EQL_Eqn94", 0.01 * (3600 / 60.0) - 0.4},
        {kVapour, "EQL_Eqn95", 4.2 - 5},
        {kVapour, "EQL_Eqn96", 0.35 - 0.4},
        {kVapour, "EQL_Eqn97", 0.08 - ((5 - 4.2) + 0.5 * (0.35 * (0.3 + 0.3)))},
        {kVapour, "EQL_Eqn98", 10.5 - 0.4 * 0.055},
        {kVapour, "EQL_Eqn99", 10.5 - 3600 * 5 * (0.01 * 0.045)},
        {kVapour, "EQL_Eqn100", 10.5 - 3600 * 6 * (0.01 * 0.055)},
        // Mixture: one phase keeps the inlet's molar weight at the outlet.
        {kVapour, "EQL_Eqn101", 0.045 - 0.044},
        {kVapour, "EQL_Eqn104", 30 - 28},
        {kTwo, "EQL_Eqn111", 1.0 - 0.045 * (0.25 / 10 + 0.75 / 0.044)},
        {kThreePhases, "EQL_Eqn121", 1.0 - 10 * (0.3 / 12 + 0.7 / 50)},
        {kThreePhases, "EQL_Eqn123", 0.5 - (0.3 * 0.9 + 0.7 * 0.2)},
        // Each phase's own molar weight, density and split at each end (kOutletPhases).
        {kt::With(kTwo, kOutletPhases), "EQL_Eqn109", 28 - (0.25 * 33 + 0.75 * 21)},     // 28 - 24
        {kt::With(kTwo, kOutletPhases), "EQL_Eqn110", 30 - (0.35 * 40 + 0.6 * 22)},      // 30 - 27.2
        {kt::With(kTwo, kOutletPhases), "EQL_Eqn112", 1.0 - 0.055 * (0.35 / 11 + 0.6 / 0.05)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn113", 33 - (0.3 * 45 + 0.7 * 65)},   // 33 - 59
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn114", 40 - (0.45 * 42 + 0.55 * 70)},  // 40 - 57.4
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn115", 28 - (0.25 * 33 + 0.75 * 21)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn116", 30 - (0.35 * 40 + 0.6 * 22)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn117", 0.25 - (0.1 + 0.2)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn118", 0.35 - (0.12 + 0.22)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn119", 1.0 - 0.045 * (0.25 / 10 + 0.75 / 0.044)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn120", 1.0 - 0.055 * (0.35 / 11 + 0.6 / 0.05)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn122", 1.0 - 11 * (0.45 / 14 + 0.55 / 48)},
        {kt::With(kThreePhases, kOutletPhases), "EQL_Eqn124", 0.45 - (0.45 * 0.8 + 0.55 * 0.15)},  // 0.45 - 0.4425
        // Energy, duty, roughness, liquid volume fraction.
        {kVapour, "EQL_Eqn127", (-0.1 - -0.12) + 0.004},
        {kt::With(kVapour, {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}), "EQL_Eqn130", 0.05 - (wall + flux)},
        {kt::With(kVapour, {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}}), "EQL_Eqn131", 0.05 - wall},
        {kt::With(kVapour, {{"HTOPT", "thermal"}, {"HTSPEC", "No"}, {"HFLUX", "yes"}}), "EQL_Eqn132", 0.05 - flux},
        {kVapour, "EQL_Eqn133", 2e-4 - 1e-5 / 0.1},
        {kVapour, "EQL_Eqn134", -1.0 + 1.5},
        {kVapour, "EQL_Eqn135", 0.2},
        {kVapour, "EQL_Eqn136", 0.1},
        {kLiquid, "EQL_Eqn137", -1.0 + 0.2},
        {kLiquid, "EQL_Eqn138", -1.0 + 0.1},
        {kTwo, "EQL_Eqn139", 0.1 * 10 - 0.25 * 0.045},
        {kt::With(kTwo, kOutletPhases), "EQL_Eqn140", 0.2 * 11 - 0.35 * 0.055},
        // Viscosity and Reynolds numbers.
        {kVapour, "EQL_Eqn141", 0.02 - 0.018},
        {kTwo, "EQL_Eqn153", 0.02 - (0.1 * 1.0 + 0.9 * 0.018)},
        {kt::With(kTwo, kOutletPhases), "EQL_Eqn154", 0.03 - (0.2 * 1.3 + 0.8 * 0.016)},
        {kVapour, "EQL_Eqn163", 0.0010001100121013312 * (1e5 * 0.02) - 0.045 * 28 * (5 * 0.1)},
        {kVapour, "EQL_Eqn164", 0.0010001100121013312 * (2e5 * 0.03) - 0.055 * 30 * (6 * 0.1)},
        // Sections: with one phase an element's phases take the mixture's values, "MW" at both ends.
        {kVapour, "EQL_Eqn167", 4.1 - 5},
        {kVapour, "EQL_Eqn170", 0.05 - 0.045},
        {kTwo, "EQL_Eqn172", 0.05 - 10},
        {kVapour, "EQL_Eqn183", 0.3 - 0.25},
        {kLiquid, "EQL_Eqn188", 20 - 28},
        {kTwo, "EQL_Eqn190", 20 - 40},
        {kVapour, "EQL_Eqn202", 0.35 - 0.3},
        // Pressure drop and erosion velocity.
        {kVapour, "EQL_Eqn205", 3.1 + (0.4 - 5)},
        {kVapour, "EQL_Eqn206", 0.5 - (0.25 + 0.1 + 0.02)},
        {kVapour, "EQL_Eqn207", 0.45 - (0.3 + 0.1 + 0.03)},
        {kVapour, "EQL_Eqn208", 0.4 - 0.5 * (0.5 + 0.45)},
        {kVapour, "EQL_Eqn210", 1.5 - 0.055 * 28},
        {kVapour, "EQL_Eqn211", 100 * std::sqrt(1.5) - 122},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Pipe(kt::With(kPoint, c.options));
        auto& pipe = b->As<EQL_PIPE_CDP>();
        pipe.MTIME.DERIVATIVE().SetCurrentValue(0.02);
        pipe.VCULM.DERIVATIVE().SetCurrentValue(0.01);
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
    }
}

// At time 0 with MTIME 0 the delays read the present values, and the time constant is V / FVOL.
TEST(PipeCdp, AtTheStartTheTimeConstantIsVolumeOverFlow) {
    auto b = Pipe(kt::With(kPoint, {{"VCULM_OLD", "5"}, {"FVOL0", "0.4"}, {"TAU", kt::Num(0.08 / 0.4)}}));
    for (const char* name : {"EQL_Eqn95", "EQL_Eqn96", "EQL_Eqn97"}) EXPECT_NEAR(b->ResidualOf(name), 0.0, 1e-12) << name;
}

// Later in the run the start-up flow is the flow MTIME hours ago: at MTIME 0.5 hour, 30 time units
// of 60 seconds, FVOL0 reads the 0.2 recorded at time 0, not the present 0.4: 0.35 - 0.2.
TEST(PipeCdp, TheStartUpFlowIsTheFlowMtimeHoursAgo) {
    auto b = Pipe(kt::With(kPoint, {{"MTIME", "0.5"}}));
    auto& pipe = b->As<EQL_PIPE_CDP>();
    eqx::EvalContext later;
    later.time = 30.0;
    later.Record(pipe.FVOL, 0.0, 0.2);
    const eqx::EquationSet set = b->Equations();
    const std::vector<int> found = set.FindAll("EQL_Eqn96");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(eqx::Residual(set, found[0], later), 0.35 - 0.2, 1e-12);
}

// Two liquids: the mixed liquid is both, LF = LF1 + LF2, and with the split BETA = LF1 / LF every
// mixed-liquid statement holds at once. One liquid: the outlet density is tied to the inlet liquid's,
// not the outlet's.
TEST(PipeCdp, TwoLiquidSplitAndLiquidOutletDensity) {
    const Settings split = {{"LF1_IN", "0.2"}, {"LF2_IN", "0.3"}, {"LF_IN", "0.5"}, {"BETA_IN", "0.4"},
                            {"MWL1", "40"},    {"MWL2", "70"},    {"MWL", "58"}};
    auto two = Pipe(kt::With(kPoint, kt::With(kThreePhases, split)));
    EXPECT_NEAR(two->ResidualOf("EQL_Eqn117"), 0.0, 1e-12);
    EXPECT_NEAR(two->ResidualOf("EQL_Eqn125[1]"), 0.0, 1e-12);
    EXPECT_NEAR(two->ResidualOf("EQL_Eqn113"), 0.0, 1e-12);
    auto more = Pipe(kt::With(kPoint, kt::With(kThreePhases, kt::With(split, {{"LF_IN", "0.6"}}))));
    EXPECT_NEAR(more->ResidualOf("EQL_Eqn117"), 0.6 - (0.2 + 0.3), 1e-12);
    auto liquid = Pipe(kt::With(kPoint, kt::With(kLiquid, {{"RHOL_OUT", "9"}, {"RHO_OUT", "9"}})));
    EXPECT_NEAR(liquid->ResidualOf("EQL_Eqn106"), 9 - 10, 1e-12);
}

}  // namespace pipe_cdp_test
