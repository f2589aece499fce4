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
                         {"T_PROF(0)", "0"},  {"T_PROF(1)", "0"},   {"T_PROF(2)", "0"},    {"T_PROF(3)", "0"}};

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
        {"Counter-Cool", "EQL_Eqn2", 0, 0 - 13.0},            // T_PROF(0) = T(3)
        {"Counter-Cool", "EQL_Eqn2", 1, 0 - 12.0},            // T_PROF(1) = T(2)
        {"Counter-Cool", "EQL_Eqn2", 2, 0 - 11.0},            // T_PROF(2) = T(1)
        {"Counter-Cool", "EQL_Eqn3", 0, 0 - 9.0},             // T_PROF(3) = IN_C.T
        {"Counter-Cool", "EQL_Eqn10", 0, 1 - 2 + 0.3},        // i = 1: H_DIFF(3)
        {"Counter-Cool", "EQL_Eqn10", 2, 4 - 8 + 0.1},        // i = 3: H_DIFF(1)
        {"Counter-Cool", "EQL_Eqn11[1]", 0, 0.3 - 3.0 / 4},   // H_DIFF(3) = Q(3) / IN_C.F
        {"Counter-Cool", "EQL_Eqn15", 0, 5 + (13 - 100.0)},   // i = 1: T(3)
        {"Co-Cool", "EQL_Eqn4", 0, 0 - 9.0},                  // T_PROF(0) = IN_C.T
        {"Co-Cool", "EQL_Eqn5", 1, 0 - 12.0},                 // T_PROF(2) = T(2)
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

// Fewer than one cell: the first cell's equations would address point and cell 1, and the cell length
// divide by 0. The default "NPTS" is 0.
TEST(ZvennaCoolant, FewerThanOneCellIsRefusedNamingTheNumber) {
    for (const Settings& values : {Settings{}, Settings{{"NPTS", "-1"}, {"CTYPE", "Counter-Cool"}}}) {
        try {
            Make("ZVENNA_COOLANT", values);
            ADD_FAILURE() << "accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("NPTS' is"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("below 1"), std::string::npos) << e.what();
        }
    }
}

}  // namespace zvenna_coolant_test
