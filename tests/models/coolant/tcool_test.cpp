// The given-coolant-temperature submodels: which equations each option and number of cells makes,
// their residuals at points computed by hand, and the number of cells the cell form refuses.
#include <gtest/gtest.h>

#include <string>

#include "models/coolant/zvenna_tcool.h"
#include "models/coolant/zvenna_tcool1.h"
#include "support/built_model.h"

namespace tcool_test {

using kt::Cat;
using kt::Eq;
using kt::Make;
using kt::Names;
using kt::Settings;

TEST(ZvennaTcool1, TheOptionChoosesOneFamilyAtEveryPoint) {
    const struct {
        Settings values;
        Names expected;
    } cases[] = {
        {{{"NPTS", "3"}, {"CTYPE", "TCool-Prof"}}, Eq(2, 1, 4)},
        {{{"NPTS", "3"}, {"CTYPE", "tcool-PROF"}}, Eq(2, 1, 4)},
        {{{"NPTS", "0"}, {"CTYPE", "TCool-Spec"}}, Eq(1, 1)},
        {{{"NPTS", "2"}, {"CTYPE", "TCool-Spec"}}, Eq(1, 1, 3)},
        {{{"NPTS", "3"}, {"CTYPE", "Co-Cool"}}, {}},
        {{{"NPTS", "3"}}, {}},  // the option's default, "Adiabatic"
    };
    for (const auto& c : cases) {
        auto b = Make("ZVENNA_TCOOL1", c.values);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_ZVENNA_TCOOL1>(*b), c.expected) << c.values.back().second;
    }
}

// Q_FLUX(i) = U * (T_PROCESS(i) - T_COOL), or T_COOL_(i) for the profile.
TEST(ZvennaTcool1, TheFluxIsTheCoefficientTimesTheProcessSideLessTheCoolant) {
    const Settings point = {{"NPTS", "2"},          {"U", "2"},          {"T_COOL", "30"},         {"T_PROCESS(0)", "90"},
                            {"T_PROCESS(1)", "80"}, {"Q_FLUX(0)", "10"}, {"Q_FLUX(1)", "50"},      {"T_COOL_(0)", "20"},
                            {"T_COOL_(1)", "40"},   {"T_PROCESS(2)", "70"}, {"T_COOL_(2)", "65"}, {"Q_FLUX(2)", "1"}};
    const struct {
        const char* option;
        const char* name;
        int point;
        double residual;
    } cases[] = {
        {"TCool-Spec", "EQL_Eqn1", 0, 10 - 2 * (90.0 - 30.0)}, {"TCool-Spec", "EQL_Eqn1", 1, 50 - 2 * (80.0 - 30.0)},
        {"TCool-Prof", "EQL_Eqn2", 1, 50 - 2 * (80.0 - 40.0)}, {"TCool-Prof", "EQL_Eqn2", 2, 1 - 2 * (70.0 - 65.0)},
    };
    for (const auto& c : cases) {
        auto b = Make("ZVENNA_TCOOL1", kt::With(point, {{"CTYPE", c.option}}));
        EXPECT_NEAR(b->ResidualOf(c.name, c.point), c.residual, 1e-12) << c.option << " " << c.point;
    }
}

TEST(ZvennaTcool, OneEquationForTheCellLengthAndOnePerCell) {
    auto one = Make("ZVENNA_TCOOL", {{"NPTS", "1"}});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_ZVENNA_TCOOL>(*one), Cat({Eq(1, 1), Eq(2, 2)}));
    auto four = Make("ZVENNA_TCOOL", {{"NPTS", "4"}});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_ZVENNA_TCOOL>(*four), Cat({Eq(1, 1), Eq(2, 2), Eq(3, 3, 3)}));
}

// Q(i) = UCF6 * U * (NTUBE * PI * (DIAM * DX * (mean of the cell's end temperatures - T_COOL))),
// with the globals' defaults PI 3.141593 and UCF6 0.0036; the first cell starts at T_CELL0.
TEST(ZvennaTcool, TheCellDutyCrossesTheTubeWallAtTheCellsMeanTemperature) {
    auto b = Make("ZVENNA_TCOOL", {{"NPTS", "3"},
                                   {"L", "4.5"},
                                   {"DX", "1.2"},
                                   {"U", "3"},
                                   {"NTUBE", "10"},
                                   {"DIAM", "0.05"},
                                   {"T_COOL", "50"},
                                   {"T_CELL0", "200"},
                                   {"T_CELL(1)", "180"},
                                   {"T_CELL(2)", "170"},
                                   {"T_CELL(3)", "166"},
                                   {"Q(1)", "1"},
                                   {"Q(2)", "2"},
                                   {"Q(3)", "0.5"}});
    const double wall = 0.0036 * 3 * (10 * 3.141593 * (0.05 * 1.2));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), 1.2 - 4.5 / 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2"), 1 - wall * (0.5 * (180 + 200) - 50), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn3", 0), 2 - wall * (0.5 * (170 + 180) - 50), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn3", 1), 0.5 - wall * (0.5 * (166 + 170) - 50), 1e-12);
}

// Fewer than one cell: the first cell's duty would address Q(1) and the cell length divide by 0.
TEST(ZvennaTcool, FewerThanOneCellIsRefusedNamingTheNumber) {
    for (const char* n : {"0", "-2"}) {
        try {
            Make("ZVENNA_TCOOL", {{"NPTS", n}});
            ADD_FAILURE() << "NPTS " << n << " was accepted";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("NPTS' is " + std::string(n) + ", below 1"), std::string::npos) << e.what();
        }
    }
}

}  // namespace tcool_test
