// The first coolant's approximate log-mean driving force at node 2 with an end's difference negative
// (the coolant warmer than the process there): each end's sign from the difference over its
// magnitude, floored at 1e-15, and the cube roots of the magnitudes. And its balances on the flow
// profiles of a true-component coolant: the inlet's flow and composition at node 0 with the process
// stream, the enthalpy flow against it taking up the heat of every tube.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/built_model.h"
#include "support/residual_cases.h"

namespace coolant_flows_and_floors_test {

using kt::Settings;
using kt::With;

std::unique_ptr<kt::Built> Coolant(const Settings& values) {
    return kt::Make("ZVENNA_COOLANT1", With({{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"L_FAC(2)", "0.25"}, {"R_FAC(2)", "0.25"}}, values),
                    kt::Ports{}, {"A", "B", "C"});
}

// A difference of -4 has the sign -1: 0.25 - (-1). One of 5e-15, above the floor, the sign 1:
// 0.25 - 1. The mean of a left end of -8 (sign -1) and a right one of 1 (sign 1):
// LMTD - (0.5 (-1 8^(1/3) + 1 1^(1/3)))^3 = 2 - (-0.5)^3.
TEST(CoolantFlowsAndFloors, ApproximateLogMeanEndsOfEitherSign) {
    const double third = 0.3333333333333333;
    kt::ExpectResiduals(Coolant,
                        {
                            {"left end negative", {{"DTL(2)", "-4"}}, "EQL_Eqn24", 0.25 + 1, 1},
                            {"right end negative", {{"DTR(2)", "-4"}}, "EQL_Eqn25", 0.25 + 1, 1},
                            {"left end just above the floor", {{"DTL(2)", "5e-15"}}, "EQL_Eqn24", 0.25 - 1, 1},
                            {"right end just above the floor", {{"DTR(2)", "5e-15"}}, "EQL_Eqn25", 0.25 - 1, 1},
                            {"left end negative in the mean",
                             {{"LMTD(2)", "2"}, {"DTL(2)", "-8"}, {"L_FAC(2)", "-1"}, {"DTR(2)", "1"}, {"R_FAC(2)", "1"}},
                             "EQL_Eqn26",
                             2 - std::pow(0.5 * (-1 * std::pow(8.0, third) + 1), 3.0),
                             1},
                        },
                        1e-12);
}

// A two-phase coolant on true components (its component list names a chemistry), so that the
// balances are written on the flow profiles "FC" and "FH".
std::unique_ptr<kt::Built> TrueComponents(const Settings& values) {
    auto b = std::make_unique<kt::Built>("ZVENNA_COOLANT1", kt::Names{"A", "B", "C"});
    b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLCHEM\""));
    b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    b->Run(With({{"CVALIDPHASES", "Vapor-Liquid"}}, values));
    return b;
}

// Each node apart from its neighbours: the flows 3 and 5 at nodes 0 and 1 against the inlet's 4,
// B's fraction 0.3 at node 0 and 0.6 at node 1 against the inlet's 0.2. Against the process stream
// the enthalpy flow's derivative over the length 4 and the heat of the 10 tubes of diameter DIAM_
// under the flux Q_FLUX (PI 3.141593): at node 2, 8 / 4 + 0.0036 (500 10 (PI 0.05)); at node 10,
// 6 / 4 + 0.0036 (250 10 (PI 0.04)). One tube's heat would leave a tenth of the second term.
TEST(CoolantFlowsAndFloors, TheBalancesOnTheFlowProfilesOfTrueComponents) {
    const double pi = 3.141593;
    const Settings point = {{"L", "4"},
                            {"NTUBE", "10"},
                            {"F(0)", "3"},
                            {"F(1)", "5"},
                            {"IN_C.F", "4"},
                            {"Z(B,0)", "0.3"},
                            {"Z(B,1)", "0.6"},
                            {"IN_C.Z(B)", "0.2"},
                            {"FH(1).DDX(1)", "7"},
                            {"FH(1).DDX(2)", "8"},
                            {"FH(1).DDX(3)", "9"},
                            {"FH(1).DDX(10)", "6"},
                            {"Q_FLUX(1)", "300"},
                            {"Q_FLUX(2)", "500"},
                            {"Q_FLUX(3)", "700"},
                            {"Q_FLUX(10)", "250"},
                            {"DIAM_(1)", "0.03"},
                            {"DIAM_(2)", "0.05"},
                            {"DIAM_(3)", "0.07"},
                            {"DIAM_(10)", "0.04"}};
    kt::ExpectResiduals(TrueComponents,
                        {
                            {"the inlet's flow at node 0", With(point, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn12", 3 - 4.0},
                            {"the inlet's composition at node 0", With(point, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn13", 0.3 - 0.2, 1},
                            {"every tube's heat at node 2", With(point, {{"CTYPE", "Counter-Cool"}}), "EQL_Eqn18",
                             8.0 / 4 + 0.0036 * (500 * 10 * (pi * 0.05)), 1},
                            {"every tube's heat at node 10", With(point, {{"CTYPE", "Counter-Cool"}}), "EQL_Eqn18",
                             6.0 / 4 + 0.0036 * (250 * 10 * (pi * 0.04)), 9},
                        },
                        1e-12);
}

}  // namespace coolant_flows_and_floors_test
