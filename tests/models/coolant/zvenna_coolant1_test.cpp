// The distributed coolant: its equation counts by group for the arrangements that change them, the
// node sets and property submodels its assignments choose (the first call on true components
// included), its equations at points computed by hand (the balances along the tube, the driving
// forces, the pressure profile, the user's routine), and the refusal of an unknown phase state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eqxexp/procedure.h"
#include "models/coolant/zvenna_coolant1.h"
#include "procedures/binding_harness.h"
#include "procedures/plugflow.h"
#include "support/built_model.h"

namespace zvenna_coolant1_test {

using kt::Make;
using kt::Names;
using kt::Property;
using kt::Settings;
using kt::With;

const Names kABC = {"A", "B", "C"};

std::unique_ptr<kt::Built> Coolant(const Settings& values, const Names& components = kABC) {
    return Make("ZVENNA_COOLANT1", values, kt::Ports{}, components);
}

// The number of equations in each group 1 to 9 after the model's group base.
std::map<int, int> CountsByGroup(kt::Built& b) {
    std::map<int, int> counts;
    for (int k = 1; k <= 9; ++k) counts[k] = 0;
    for (const std::string& e : kt::EquationsAndGroups<EQL_ZVENNA_COOLANT1>(b)) ++counts[std::stoi(e.substr(e.find('@') + 1))];
    return counts;
}

TEST(ZvennaCoolant1, EquationCountsByGroup) {
    const Settings base = {{"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Liquid"}};
    // Ten intervals, three components: group 5 holds 11 x (8 + 3) + 2 links of the two-phase flash.
    const std::map<int, int> plain = {{1, 2}, {2, 4}, {3, 10}, {4, 22}, {5, 123}, {6, 10}, {7, 3}, {8, 1}, {9, 1}};
    auto b = Coolant(base);
    EXPECT_EQ(CountsByGroup(*b), plain);
    EXPECT_EQ(b->As<EQL_ZVENNA_COOLANT1>().m_localEqnCount, 176);

    const struct {
        const char* label;
        Settings values;
        int group;
        int count;
    } cases[] = {
        // A molecular weight, three inlet values, and per node two links and a call of 1 + 7 outputs.
        {"user routine", With(base, {{"USERQ_FLUX", "Yes"}}), 4, 1 + 3 + 11 * 10},
        {"user's pressure profile", With(base, {{"PRESOPT", "user"}}), 6, 0},
        // (E + 1)(5 + m) + 2 with E = 10, m = 3, and with a spacing of 0.25 E = 4.
        {"vapour", With(base, {{"CVALIDPHASES", "Vapor-Only"}}), 5, 11 * 8 + 2},
        {"vapour, four intervals", With(base, {{"CVALIDPHASES", "Vapor-Only"}, {"XLEN.SPACINGPREFERENCE", "0.25"}}), 5,
         5 * 8 + 2},
        // Node 0 keeps the point difference; every other node five equations.
        {"approximate log mean", With(base, {{"TEMPDIFFMODEL", "Approximate-LMTD"}}), 4, 1 + 10 * 5 + 11},
        {"log mean", With(base, {{"TEMPDIFFMODEL", "LMTD"}}), 4, 1 + 10 + 11},
    };
    for (const auto& c : cases) {
        auto one = Coolant(c.values);
        EXPECT_EQ(CountsByGroup(*one)[c.group], c.count) << c.label;
    }
}

// The default domain: length 1, spacing 0.1, ten intervals; the two-phase flash at every node.
TEST(ZvennaCoolant1, TheNodesComeFromTheDomain) {
    auto b = Coolant({{"CVALIDPHASES", "Vapor-Liquid"}});
    EXPECT_EQ(Property(*b, "XLEN.ENDNODE").Integer(), 10);
    EXPECT_EQ(Property(*b, "ENDNODE").Integer(), 10);
    EXPECT_EQ(Property(*b, "ENDNODE").Provenance().statement, 31);
    EXPECT_TRUE(Property(*b, "NRANGE").v() == EQL_IntSetValue(0, 10));
    EXPECT_TRUE(Property(*b, "NPOINTS").v() == EQL_IntSetValue(1, 10));
    EXPECT_TRUE(Property(*b, "EQL_PFLASH2_SET1").v() == EQL_IntSetValue(0, 10));
    for (const char* empty : {"EQL_PVAP_SET1", "EQL_PLIQ_SET1", "EQL_PELIQ_SET1", "EQL_PEFLASH2_SET1", "EQL_PFLASH3_SET1",
                              "EQL_FC_SET1", "EQL_FH_SET1"})
        EXPECT_EQ(Property(*b, empty).v().SetSize(), 0) << empty;
    EXPECT_NEAR(Property(*b, "XLEN.VALUE(10)").Real(), 1.0, 1e-12);
    EXPECT_NEAR(Property(*b, "XLEN.SECTION(1).SPACING").Real(), 0.1, 1e-12);
    EXPECT_TRUE(b->Exists("H.DDX(10)"));
    EXPECT_TRUE(b->Exists("P.VALUE(10)"));
    EXPECT_FALSE(b->Exists("P.VALUE(11)"));
}

// A component list that names a chemistry and the true-component approach: the first call finds
// them and ends as a second would, the electrolyte flash at every node with its settings and the
// flow profiles made.
TEST(ZvennaCoolant1, TrueComponentsTakeEffectInTheFirstCall) {
    auto b = std::make_unique<kt::Built>("ZVENNA_COOLANT1", kABC);
    b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLCHEM\""));
    b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    b->Set("CVALIDPHASES", "Vapor-Liquid");
    b->Set("CTYPE", "Co-Cool");
    b->fs.SetDims();
    b->fs.ExecuteAssignments();
    EXPECT_STREQ(Property(*b, "TRUECOMPS").String(), "Yes");
    EXPECT_EQ(Property(*b, "TRUECOMPS").Provenance().statement, 57);
    EXPECT_TRUE(Property(*b, "EQL_PEFLASH2_SET1").v() == EQL_IntSetValue(0, 10));
    EXPECT_EQ(Property(*b, "EQL_PFLASH2_SET1").v().SetSize(), 0);
    EXPECT_TRUE(Property(*b, "EQL_FC_SET1").v() == EQL_IntSetValue(1, 1));
    EXPECT_TRUE(Property(*b, "EQL_FH_SET1").v() == EQL_IntSetValue(1, 1));
    for (int i : {0, 10}) {
        const std::string flash = "PEFLASH2(" + std::to_string(i) + ").";
        EXPECT_STREQ(Property(*b, flash + "VALIDPHASES").String(), "Vapor-Liquid");
        EXPECT_EQ(Property(*b, flash + "VALIDPHASES").Provenance().statement, 63);
        EXPECT_STREQ(Property(*b, flash + "CHEMISTRY").String(), "Chemistry.GLCHEM");
        EXPECT_EQ(Property(*b, flash + "CHEMISTRY").Provenance().statement, 64);
    }
    EXPECT_EQ(Property(*b, "FC(1,B).HIGHESTORDERXDERIVATIVE").Provenance().statement, 59);
    EXPECT_EQ(Property(*b, "FH(1).HIGHESTORDERXDERIVATIVE").Provenance().statement, 60);
    EXPECT_TRUE(b->Exists("FC(1,C).DDX(10)"));
    // The equations of that call: the balances on the flow profiles, the electrolyte flash's links.
    b->fs.BuildEquations();
    const Names names = kt::EquationNames(*b);
    for (const char* present : {"EQL_Eqn7", "EQL_Eqn14", "EQL_Eqn17", "EQL_Eqn19", "EQL_Eqn80", "EQL_Eqn86", "EQL_Eqn88"})
        EXPECT_NE(std::find(names.begin(), names.end(), present), names.end()) << present;
    EXPECT_EQ(std::find(names.begin(), names.end(), "EQL_Eqn5"), names.end());
}

// On true components (a component list naming a chemistry) and without, counting and emission give
// the same equations for each phase state, driving force and heat-flux source.
TEST(ZvennaCoolant1, CountingAndEmissionAgreeOnTrueComponents) {
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
        for (const char* chemistry : {"GLCHEM\"", "<none>\""})
            for (const char* difference : {"Point", "LMTD", "Approximate-LMTD"})
                for (const char* user : {"No", "Yes"}) {
                    auto b = std::make_unique<kt::Built>("ZVENNA_COOLANT1", kABC);
                    b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue(chemistry));
                    b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
                    b->Run({{"CVALIDPHASES", phases},
                            {"CTYPE", "Counter-Cool"},
                            {"TEMPDIFFMODEL", difference},
                            {"USERQ_FLUX", user}});
                    EXPECT_EQ(b->Conformance(), std::vector<std::string>{})
                        << phases << " " << chemistry << " " << difference << " " << user;
                }
}

// A liquid on true components: at every node the electrolyte flash takes the local composition, the
// coolant's enthalpy for each solid of the chemistry it refers to, and hands back its generation.
TEST(ZvennaCoolant1, TheElectrolyteLiquidAtEveryNode) {
    EQL_CHEMISTRY chemistry(true);
    EQL_Value solids(EQL_IntSetValue(1, 2), 1, 0, 1);
    chemistry.SOLIDS.Assign(&solids);
    auto b = std::make_unique<kt::Built>("ZVENNA_COOLANT1", kABC);
    b->fs.AddStructure("GLCHEM", &chemistry);
    b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLCHEM\""));
    b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    Settings values = {
        {"CVALIDPHASES", "Liquid-Only"}, {"CTYPE", "Co-Cool"}, {"H.VALUE(4)", "7"}, {"Z(B,4)", "0.3"}, {"RATEELEC(C,4)", "0.5"}};
    for (int i = 0; i <= 10; ++i) values.push_back({"PELIQ(" + std::to_string(i) + ").CHEMISTRYREF", "GLCHEM"});
    b->Run(values);
    // The solids' enthalpies exist once the flashes' pass has followed the structure named.
    b->Set("PELIQ(4).HS(2)", "9").Set("PELIQ(4).X(B)", "0.2").Set("PELIQ(4).GEN(C)", "0.125");
    const Names names = kt::EquationNames(*b);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EQL_Eqn58"), 11 * 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EQL_Eqn57"), 11 * 3);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn58", 4 * 2 + 1), 9 - 7.0, 1e-12);      // HS(2) at node 4
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn57", 4 * 3 + 1), 0.2 - 0.3, 1e-12);    // X(B) = Z(B, 4)
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn60", 4 * 3 + 2), 0.125 - 0.5, 1e-12);  // GEN(C) = RATEELEC(C, 4)
    EXPECT_STREQ(Property(*b, "PELIQ(4).VALIDPHASES").String(), "Liquid-Only");
    EXPECT_EQ(Property(*b, "PELIQ(4).VALIDPHASES").Provenance().statement, 61);
}

TEST(ZvennaCoolant1, APhaseStateOutsideTheFourIsRefused) {
    auto b = std::make_unique<kt::Built>("ZVENNA_COOLANT1", kABC);
    EXPECT_THROW(b->Set("CVALIDPHASES", "Liquid-FreeWater"), EQL_HostError);
    b->Set("CVALIDPHASES", "vapor-only");  // any letter case
    b->Run();
    EXPECT_TRUE(Property(*b, "EQL_PVAP_SET1").v() == EQL_IntSetValue(0, 10));
}

// Node 2 of ten; the globals' defaults, PI 3.141593.
const Settings kNode = {{"L", "4"},           {"H.DDX(2)", "8"},       {"Q_FLUX(2)", "5"},   {"NTUBE", "10"},
                        {"DIAM_(2)", "0.05"}, {"IN_C.F", "3"},         {"P.DDX(2)", "-0.6"}, {"P_DROP", "2.4"},
                        {"U", "0.7"},         {"LMTD(2)", "1.442695"}, {"T(1)", "10"},       {"T_PROCESS(1)", "30"},
                        {"T(2)", "20"},       {"T_PROCESS(2)", "30"},  {"DTL(2)", "2"},      {"DTR(2)", "1"},
                        {"L_FAC(2)", "1"},    {"R_FAC(2)", "1"}};

TEST(ZvennaCoolant1, BalancesAndDrivingForcesAtANode) {
    const double pi = 3.141593;
    const double third = 0.3333333333333333;
    auto approximate = [&](double l, double dl, double r, double dr) {
        return std::pow(0.5 * (l * std::pow(std::fabs(dl), third) + r * std::pow(std::fabs(dr), third)), 3.0);
    };
    const struct {
        const char* label;
        Settings values;
        const char* name;
        double residual;
        int nth = 1;  // node 2 of the loops over nodes 1 to 10
    } cases[] = {
        {"co-current energy", With(kNode, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn16", 8.0 / 4 - 0.0036 * (5 * pi * (10 * 0.05)) / 3},
        {"counter-current energy", With(kNode, {{"CTYPE", "Counter-Cool"}}), "EQL_Eqn15",
         8.0 / 4 + 0.0036 * (5 * 10 * (pi * 0.05)) / 3},
        {"co-current pressure", With(kNode, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn107", -0.6 / 4 + 2.4 / 4},
        {"counter-current pressure", With(kNode, {{"CTYPE", "Counter-Cool"}}), "EQL_Eqn108", -0.6 / 4 - 2.4 / 4},
        {"flux", With(kNode, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn27", 5 - 0.7 * 1.442695, 2},
        {"point difference", With(kNode, {{"CTYPE", "Co-Cool"}}), "EQL_Eqn20", 1.442695 + (20 - 30.0), 2},
        // Log mean through the routine: end differences 20 and 10.
        {"log mean", With(kNode, {{"TEMPDIFFMODEL", "LMTD"}}), "EQL_Eqn21[1]", 1.442695 - 10 / std::log(2.0)},
        // The cube-root mean at dT1 / dT2 = 2 against the log mean 1 / ln 2 = 1.442695.
        {"approximate", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}}), "EQL_Eqn26", 1.442695 - approximate(1, 2, 1, 1)},
        {"left difference", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}}), "EQL_Eqn22", 2 + (10 - 30.0)},
        {"opposite signs", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTR(2)", "-1"}, {"R_FAC(2)", "-1"}}),
         "EQL_Eqn26", 1.442695 - approximate(1, 2, -1, -1)},
        {"right sign", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTR(2)", "-4"}}), "EQL_Eqn25", 1 - (-1.0)},
        {"zero end", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTR(2)", "0"}}), "EQL_Eqn25", 1 - 0.0},
        {"zero end's term", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTR(2)", "0"}, {"R_FAC(2)", "0"}}), "EQL_Eqn26",
         1.442695 - approximate(1, 2, 0, 0)},
        // The property submodels' links at node 2 and the outlet's density at the last node.
        {"two-phase density",
         With(kNode, {{"RHO(2)", "2"}, {"VF(2)", "0.25"}, {"RHOV(2)", "0.5"}, {"LF(2)", "0.75"}, {"RHOL(2)", "10"}}), "EQL_Eqn73",
         1 - 2 * (0.25 / 0.5 + 0.75 / 10), 2},
        {"liquid density", With(kNode, {{"CVALIDPHASES", "Liquid-Only"}, {"PLIQ(2).RHOL", "5"}, {"RHO(2)", "4"}}), "EQL_Eqn51",
         5 - 4.0, 2},
        {"vapour outlet density",
         With(kNode, {{"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Only"}, {"PVAP(10).RHOV", "3"}, {"RHO_OUT", "2"}}),
         "EQL_Eqn44", 2 - 3.0, 0},
    };
    for (const auto& c : cases) {
        auto b = Coolant(c.values);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9) << c.label;
    }
    // The textbook numbers: the cube-root mean 1.442746 against the log mean 1.442695.
    EXPECT_NEAR(approximate(1, 2, 1, 1), 1.442746, 5e-7);
    EXPECT_NEAR(1 / std::log(2.0), 1.442695, 5e-7);
}

class ZvennaCoolant1User : public pt::BindingTest {};

// The user's routine at node 3 is handed the node's tube and temperatures; its outputs are the flux
// and the seven user variables (the spy answers 0.25 (k + 1) for output k).
TEST_F(ZvennaCoolant1User, TheRoutineGivesTheFluxAndTheUserVariables) {
    pt::SpyOn(EQLProc_PZVQFLUX_USER(true, 50, nullptr));
    auto b = Coolant({{"USERQ_FLUX", "Yes"},
                      {"CTYPE", "Co-Cool"},
                      {"DIAM_(3)", "0.04"},
                      {"T(3)", "55"},
                      {"Q_FLUX(3)", "2"},
                      {"UVARS(3,7)", "9"}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn37[1]", 3), 2 - 0.25, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn37[2_7]", 3), 9 - 0.25 * 8, 1e-12);
    const auto& in = pt::Spy().inputs;
    ASSERT_EQ(in.size(), 46u);
    EXPECT_EQ(in[3].reals.front(), 0.04);   // DIAM_(3)
    EXPECT_EQ(in[37].reals.front(), 55.0);  // T(3)
    EXPECT_EQ(in[15].reals.size(), 3u);     // Z_PROCESS(c, 0)
    EXPECT_EQ(in[42].reals.size(), 1u);     // INTQ, "NINTQ" 1
}

}  // namespace zvenna_coolant1_test
