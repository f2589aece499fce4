// The celled coolant: its equations by group for an arrangement, the property links of a phase state,
// the reactor's numbering of the counter-current coolant, the enthalpy balances and the temperature
// differences at points computed by hand, and the number of cells it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/coolant/zvenna_coolant.h"
#include "support/built_model.h"

namespace zvenna_coolant_test {

using kt::Call;
using kt::Cat;
using kt::Eq;
using kt::Make;
using kt::Names;
using kt::Settings;
using kt::With;

Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_ZVENNA_COOLANT>(b, first, last); }

TEST(ZvennaCoolant, CounterCurrentLogMeanEquationsByGroup) {
    auto b = Make("ZVENNA_COOLANT", {{"NPTS", "2"}, {"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"}});
    Names links;
    for (int i = 0; i <= 2; ++i) links = Cat({links, Eq(29, 10), Eq(30, 10), Eq(31, 10, 2), Eq(32, 10)});
    const Names expected = Cat({Eq(1, 1),     Eq(2, 2, 2),  Eq(3, 2),      Eq(6, 3),      Eq(7, 4),     Eq(8, 5),
                                Eq(9, 6, 2),  Eq(10, 7),    Call(11, 7, 1), Eq(10, 7),    Call(11, 7, 1), Call(14, 8, 1),
                                Call(14, 8, 1), Eq(18, 9, 2), links,        Eq(33, 10),    Eq(39, 11),   Eq(40, 12),
                                Call(41, 13, 1), Eq(42, 14), Eq(43, 14),    Call(44, 14, 1), kt::Own(45, 48, 15)});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_ZVENNA_COOLANT>(*b), expected);
}

// Three points of a two-phase flash with three components in both lists: 3 x (3 + 3) + 1.
TEST(ZvennaCoolant, TheTwoPhaseFlashAtEveryPointAndTheOutletDensity) {
    auto b = Make("ZVENNA_COOLANT", {{"NPTS", "2"}, {"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Liquid"}}, kt::Ports{}, {"A", "B", "C"});
    const Names point = Cat({Eq(29, 10), Eq(30, 10), Eq(31, 10, 3), Eq(32, 10)});
    EXPECT_EQ(Groups(*b, 10, 10), Cat({point, point, point, Eq(33, 10)}));
    // Any phase state names its own submodel; the first point's links of each.
    const struct {
        const char* phases;
        Names first;
    } cases[] = {{"Vapor-Only", Cat({Eq(19, 10), Eq(20, 10), Eq(21, 10, 2), Eq(22, 10)})},
                 {"liquid-only", Cat({Eq(24, 10), Eq(25, 10), Eq(26, 10, 2), Eq(27, 10)})},
                 {"Vapor-Liquid-Liquid", Cat({Eq(34, 10), Eq(35, 10), Eq(36, 10, 2), Eq(37, 10)})}};
    for (const auto& c : cases) {
        auto one = Make("ZVENNA_COOLANT", {{"NPTS", "1"}, {"CVALIDPHASES", c.phases}});
        const Names group = Groups(*one, 10, 10);
        ASSERT_EQ(group.size(), 2 * c.first.size() + 1) << c.phases;
        EXPECT_EQ(Names(group.begin(), group.begin() + static_cast<long>(c.first.size())), c.first) << c.phases;
    }
}

// Four points, three cells, the coolant's values distinct at every point and cell.
const Settings kPoint = {{"NPTS", "3"},      {"IN_C.F", "4"},      {"IN_C.T", "9"},       {"T(0)", "10"},       {"T(1)", "11"},
                         {"T(2)", "12"},     {"T(3)", "13"},       {"T_CELL(0)", "110"},  {"T_CELL(1)", "100"}, {"T_CELL(2)", "90"},
                         {"T_CELL(3)", "85"}, {"H(0)", "1"},        {"H(1)", "2"},         {"H(2)", "4"},        {"H(3)", "8"},
                         {"H_DIFF(1)", "0.1"}, {"H_DIFF(2)", "0.2"}, {"H_DIFF(3)", "0.3"}, {"Q(1)", "1"},        {"Q(2)", "2"},
                         {"Q(3)", "3"},      {"LMTD(1)", "5"},     {"LMTD(2)", "84"},     {"LMTD(3)", "70"},
                         {"T_PROF(0)", "0.5"}, {"T_PROF(1)", "1.5"}, {"T_PROF(2)", "2.5"},  {"T_PROF(3)", "3.5"}};

Settings Arranged(const char* flow, const char* difference) { return With(kPoint, {{"CTYPE", flow}, {"TEMPDIFFMODEL", difference}}); }

// Counter-current, reactor point j meets coolant point NPTS - j, and reactor cell i coolant cell
// NEND - i: H(i - 1) - H(i) + H_DIFF(NEND - i), H_DIFF from that cell's duty; co-current the cell of
// the same number.
TEST(ZvennaCoolant, TheReactorsNumberingOfTheCoolantAndItsEnthalpyBalances) {
    const struct {
        const char* flow;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {"Counter-Cool", "EQL_Eqn2", 0, 0.5 - 13.0},          // T_PROF(0) = T(3)
        {"Counter-Cool", "EQL_Eqn2", 1, 1.5 - 12.0},          // T_PROF(1) = T(2)
        {"Counter-Cool", "EQL_Eqn2", 2, 2.5 - 11.0},          // T_PROF(2) = T(1)
        {"Counter-Cool", "EQL_Eqn3", 0, 3.5 - 9.0},           // T_PROF(3) = IN_C.T
        {"Counter-Cool", "EQL_Eqn10", 0, 1 - 2 + 0.3},        // i = 1: H_DIFF(3)
        {"Counter-Cool", "EQL_Eqn10", 2, 4 - 8 + 0.1},        // i = 3: H_DIFF(1)
        {"Counter-Cool", "EQL_Eqn11[1]", 0, 0.3 - 3.0 / 4},   // H_DIFF(3) = Q(3) / IN_C.F
        {"Counter-Cool", "EQL_Eqn15", 0, 5 + (13 - 100.0)},   // i = 1: T(3)
        {"Co-Cool", "EQL_Eqn4", 0, 0.5 - 9.0},                // T_PROF(0) = IN_C.T
        {"Co-Cool", "EQL_Eqn5", 1, 2.5 - 12.0},               // T_PROF(2) = T(2)
        {"Co-Cool", "EQL_Eqn12", 0, 1 - 2 + 0.1},             // i = 1: H_DIFF(1)
        {"Co-Cool", "EQL_Eqn12", 2, 4 - 8 + 0.3},             // i = 3: H_DIFF(3)
        {"Co-Cool", "EQL_Eqn13[1]", 1, 0.2 - 2.0 / 4},        // H_DIFF(2) = Q(2) / IN_C.F
        {"Co-Cool", "EQL_Eqn17", 1, 84 + (12 - 90.0)},        // i = 2: T(2)
    };
    for (const auto& c : cases) {
        auto b = Make("ZVENNA_COOLANT", Arranged(c.flow, "Point"));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.flow << " " << c.name << " " << c.nth;
    }
}

// The log-mean difference of cell 2, (dT1 - dT2) / ln(dT1 / dT2) of the process-minus-coolant end
// differences: co-current the ends by position, T_CELL(1) - T(1) and T_CELL(2) - T(2); counter-current
// crosswise, T_CELL(2) - T(1) and T_CELL(1) - T(2). The plain difference has the same sign.
TEST(ZvennaCoolant, TheLogMeanDifferenceOfEachArrangement) {
    auto logMean = [](double a, double b) { return (a - b) / std::log(a / b); };
    const struct {
        const char* flow;
        const char* difference;
        const char* name;
        double residual;
    } cases[] = {
        {"Co-Cool", "LMTD", "EQL_Eqn16[1]", 84 - logMean(100.0 - 11, 90.0 - 12)},
        {"Counter-Cool", "LMTD", "EQL_Eqn14[1]", 84 - logMean(90.0 - 11, 100.0 - 12)},
        {"Co-Cool", "Point", "EQL_Eqn17", 84 - (90.0 - 12)},
    };
    for (const auto& c : cases) {
        auto b = Make("ZVENNA_COOLANT", Arranged(c.flow, c.difference));
        EXPECT_NEAR(b->ResidualOf(c.name, 1), c.residual, 1e-9) << c.flow << " " << c.difference;
    }
}

// The duty through the tube wall of each cell, with the globals' defaults PI 3.141593 and UCF6
// 0.0036, and the equal shares of the pressure drop.
TEST(ZvennaCoolant, TheCellDutyAndThePressureProfile) {
    auto b = Make("ZVENNA_COOLANT", With(Arranged("Co-Cool", "Point"), {{"U", "3"},
                                                                         {"NTUBE", "10"},
                                                                         {"DIAM", "0.05"},
                                                                         {"DX", "1.2"},
                                                                         {"L", "4.5"},
                                                                         {"PT_DROP", "0.6"},
                                                                         {"IN_C.P", "3"},
                                                                         {"P(1)", "2.7"},
                                                                         {"P(2)", "2.5"},
                                                                         {"P_DROP(1)", "0.25"},
                                                                         {"P_DROP(2)", "0.2"}}));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), 1.2 - 4.5 / 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18", 1), 2 - 0.0036 * 3 * (10 * 3.141593 * (0.05 * 1.2 * 84)), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn39"), 3 - 2.7 - 0.25, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn40"), 0.25 - 0.6 / 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn42"), 2.7 - 2.5 - 0.2, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn43"), 0.2 - 0.6 / 3, 1e-12);
}

// The inlet and the outlet against the profile's ends: every port value apart from the point it is
// tied to.
TEST(ZvennaCoolant, ThePortsAgainstTheEndsOfTheProfile) {
    auto b = Make("ZVENNA_COOLANT", With(Arranged("Co-Cool", "Point"), {{"P(0)", "2.9"},
                                                                         {"P(3)", "2.3"},
                                                                         {"IN_C.P", "3"},
                                                                         {"IN_C.Z(A)", "0.4"},
                                                                         {"IN_C.Z(B)", "0.6"},
                                                                         {"OUT_C.F", "3.5"},
                                                                         {"OUT_C.Z(A)", "0.45"},
                                                                         {"OUT_C.Z(B)", "0.55"},
                                                                         {"OUT_C.P", "2.2"},
                                                                         {"OUT_C.T", "14"},
                                                                         {"OUT_C.H", "7.5"}}));
    const struct {
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {"EQL_Eqn6", 0, 10 - 9.0},      // T(0) = IN_C.T
        {"EQL_Eqn7", 0, 2.9 - 3.0},     // P(0) = IN_C.P
        {"EQL_Eqn8", 0, 4 - 3.5},       // IN_C.F = OUT_C.F
        {"EQL_Eqn9", 0, 0.4 - 0.45},    // IN_C.Z(A) = OUT_C.Z(A)
        {"EQL_Eqn9", 1, 0.6 - 0.55},    // and B
        {"EQL_Eqn45", 0, 2.3 - 2.2},    // P(3) = OUT_C.P
        {"EQL_Eqn46", 0, 13 - 14.0},    // T(3) = OUT_C.T
        {"EQL_Eqn47", 0, 8 - 7.5},      // H(3) = OUT_C.H
    };
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.name << " " << c.nth;
}

// The property submodel of each phase state at point 2 apart from the coolant's values there
// (T 12, P 2.5, H 4, the inlet's composition 0.4 and 0.6): temperature 30, pressure 2.25, composition
// 0.3 and 0.7, enthalpy 6. At the last point the outlet density RHO 2 against the submodel's: a vapour
// of 0.5, a liquid of 10; a flash of a quarter vapour at 0.5 and three quarters liquid at 10, and one of
// 0.2 vapour at 0.5, 0.5 liquid at 10 and 0.3 second liquid at 12.
TEST(ZvennaCoolant, ThePropertySubmodelOfEachPhaseStateApartFromTheCoolant) {
    auto submodel = [](const std::string& s) {
        return Settings{{s + "(2).T", "30"}, {s + "(2).P", "2.25"}, {s + "(2).Z(A)", "0.3"}, {s + "(2).Z(B)", "0.7"}};
    };
    const Settings coolant = With(Arranged("Co-Cool", "Point"),
                                  {{"P(2)", "2.5"}, {"IN_C.Z(A)", "0.4"}, {"IN_C.Z(B)", "0.6"}, {"RHO", "2"}});
    const struct {
        const char* phases;
        const char* submodel;
        Settings values;                      // the enthalpy and the densities
        int t, p, z, h, density;              // the equations' numbers
        double densityResidual;
    } cases[] = {
        {"Vapor-Only", "PVAP", {{"PVAP(2).HV", "6"}, {"PVAP(3).RHOV", "0.5"}}, 19, 20, 21, 22, 23, 2 - 0.5},
        {"Liquid-Only", "PLIQ", {{"PLIQ(2).HL", "6"}, {"PLIQ(3).RHOL", "10"}}, 24, 25, 26, 27, 28, 2 - 10.0},
        // 1 - RHO (VF / RHOV + LF / RHOL) = 1 - 2 (0.5 + 0.075)
        {"Vapor-Liquid",
         "PFLASH2",
         {{"PFLASH2(2).H", "6"}, {"PFLASH2(3).VF", "0.25"}, {"PFLASH2(3).RHOV", "0.5"}, {"PFLASH2(3).LF", "0.75"},
          {"PFLASH2(3).RHOL", "10"}},
         29, 30, 31, 32, 33, 1 - 2 * 0.575},
        // 1 - 2 (0.4 + 0.05 + 0.025)
        {"Vapor-Liquid-Liquid",
         "PFLASH3",
         {{"PFLASH3(2).H", "6"}, {"PFLASH3(3).VF", "0.2"}, {"PFLASH3(3).RHOV", "0.5"}, {"PFLASH3(3).LF1", "0.5"},
          {"PFLASH3(3).RHOL1", "10"}, {"PFLASH3(3).LF2", "0.3"}, {"PFLASH3(3).RHOL2", "12"}},
         34, 35, 36, 37, 38, 1 - 2 * 0.475},
    };
    auto eq = [](int n) { return "EQL_Eqn" + std::to_string(n); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Make("ZVENNA_COOLANT", With(With(With(coolant, {{"CVALIDPHASES", c.phases}}), submodel(c.submodel)), c.values));
        EXPECT_NEAR(b->ResidualOf(eq(c.t), 2), 30 - 12.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf(eq(c.p), 2), 2.25 - 2.5, 1e-12);
        EXPECT_NEAR(b->ResidualOf(eq(c.z), 2 * 2), 0.3 - 0.4, 1e-12);
        EXPECT_NEAR(b->ResidualOf(eq(c.z), 2 * 2 + 1), 0.7 - 0.6, 1e-12);
        EXPECT_NEAR(b->ResidualOf(eq(c.h), 2), 6 - 4.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf(eq(c.density)), c.densityResidual, 1e-12);
    }
}

// Near the lowest pressure P_MIN = 1e-5 each cell's drop is the specified one ramped by the smooth
// step 3u^2 - 2u^3 of u = (P(i) - P_MIN) / P_MIN at the cell's own end: half at P(1) = 1.5e-5 (u =
// 0.5), 0.15625 at P(2) = 1.25e-5 (u = 0.25), of a specified 0.2 each.
TEST(ZvennaCoolant, EachCellsDropIsRampedAtItsOwnEndPressure) {
    auto b = Make("ZVENNA_COOLANT", With(Arranged("Co-Cool", "Point"), {{"P(1)", "1.5e-5"},
                                                                         {"P(2)", "1.25e-5"},
                                                                         {"P(3)", "1.1e-5"},
                                                                         {"P_DROPR(1)", "0.2"},
                                                                         {"P_DROPR(2)", "0.2"},
                                                                         {"P_DROP(1)", "0"},
                                                                         {"P_DROP(2)", "0"}}));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn41[1]"), 0 - 0.2 * 0.5, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn44[1]"), 0 - 0.2 * 0.15625, 1e-12);
}

// Fewer than one cell: the first cell's equations would address point and cell 1, and the cell length
// divide by 0. The default "NPTS" is 0, which the assignments take (point 0 alone) and the equations
// refuse; a negative number the assignments refuse already.
TEST(ZvennaCoolant, FewerThanOneCellIsRefusedNamingTheNumber) {
    const struct {
        Settings values;
        const char* refusal;
    } cases[] = {{{}, "NPTS' is 0, below 1"}, {{{"NPTS", "-1"}, {"CTYPE", "Counter-Cool"}}, "NPTS' is -1, below 0"}};
    for (const auto& c : cases) {
        try {
            Make("ZVENNA_COOLANT", c.values);
            ADD_FAILURE() << "accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

}  // namespace zvenna_coolant_test
