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
        {"right difference", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}}), "EQL_Eqn23", 1 + (20 - 30.0)},
        {"left sign", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}}), "EQL_Eqn24", 1 - 2.0 / 2},
        // A difference below the floor 1e-15 is divided by the floor: 0 / 1e-15.
        {"zero left end", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTL(2)", "0"}}), "EQL_Eqn24", 1 - 0.0},
        // A small difference keeps its sign: 0.25 / 0.25.
        {"small left end", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTL(2)", "0.25"}}), "EQL_Eqn24", 1 - 1.0},
        {"small right end", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTR(2)", "0.25"}}), "EQL_Eqn25", 1 - 1.0},
        // Ends 8 and 27: the cube of the mean of the cube roots 2 and 3, 2.5^3 = 15.625.
        {"cube roots", With(kNode, {{"TEMPDIFFMODEL", "Approximate-LMTD"}, {"DTL(2)", "8"}, {"DTR(2)", "27"}}), "EQL_Eqn26",
         1.442695 - 15.625},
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

// The inlet node, the flow through and the outlet port, each against the end of the profile it is
// tied to: the inlet at node 0 with the process stream, at node 10 against it.
TEST(ZvennaCoolant1, ThePortsAgainstTheEndsOfTheProfile) {
    const Settings ends = {{"H.VALUE(0)", "-5"}, {"H.VALUE(10)", "-2"}, {"IN_C.H", "-6"},    {"P.VALUE(0)", "3"},
                           {"P.VALUE(10)", "2.2"}, {"P_DROP_IN", "0.3"}, {"IN_C.P", "2.9"},  {"T(0)", "20"},
                           {"T(10)", "35"},       {"IN_C.F", "4"},      {"OUT_C.F", "3.5"}, {"IN_C.Z(A)", "0.2"},
                           {"IN_C.Z(B)", "0.3"},  {"IN_C.Z(C)", "0.5"}, {"OUT_C.Z(A)", "0.25"}, {"OUT_C.Z(B)", "0.35"},
                           {"OUT_C.Z(C)", "0.4"}, {"OUT_C.P", "2.1"},   {"OUT_C.T", "36.5"}, {"OUT_C.H", "-1.5"},
                           {"OUT_C.V", "0.2"},    {"RHO_OUT", "3"},     {"IN_C.FRAC", "0.8"}, {"OUT_C.FRAC", "0.6"}};
    const struct {
        const char* flow;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {"Co-Cool", "EQL_Eqn3", 0, -5 - (-6.0)},          // H(0) = IN_C.H
        {"Co-Cool", "EQL_Eqn4", 0, 3 + (0.3 - 2.9)},      // P(0) = IN_C.P - P_DROP_IN
        {"Co-Cool", "EQL_Eqn109", 0, 2.1 - 2.2},          // OUT_C.P = P(10)
        {"Co-Cool", "EQL_Eqn110", 0, 36.5 - 35},          // OUT_C.T = T(10)
        {"Co-Cool", "EQL_Eqn111", 0, -1.5 - (-2.0)},      // OUT_C.H = H(10)
        {"Counter-Cool", "EQL_Eqn1", 0, -2 - (-6.0)},     // H(10) = IN_C.H
        {"Counter-Cool", "EQL_Eqn2", 0, 2.2 + (0.3 - 2.9)},
        {"Counter-Cool", "EQL_Eqn112", 0, 2.1 - 3.0},     // OUT_C.P = P(0)
        {"Counter-Cool", "EQL_Eqn113", 0, 36.5 - 20},
        {"Counter-Cool", "EQL_Eqn114", 0, -1.5 - (-5.0)},
        {"Co-Cool", "EQL_Eqn5", 0, 4 - 3.5},              // IN_C.F = OUT_C.F
        {"Co-Cool", "EQL_Eqn6", 0, 0.2 - 0.25},           // IN_C.Z = OUT_C.Z
        {"Co-Cool", "EQL_Eqn6", 1, 0.3 - 0.35},
        {"Co-Cool", "EQL_Eqn6", 2, 0.5 - 0.4},
        {"Co-Cool", "EQL_Eqn115", 0, 1 - 0.2 * 3},        // 1 = OUT_C.V RHO_OUT
        {"Counter-Cool", "EQL_Eqn116", 0, 0.6 - 0.8},     // OUT_C.FRAC = IN_C.FRAC
    };
    for (const auto& c : cases) {
        auto b = Coolant(With(ends, {{"CTYPE", c.flow}}));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.flow << " " << c.name << " " << c.nth;
    }
}

// The property submodel of each phase state at node 0 apart from the coolant's values there: T 20
// against 21.5, P 3 against 3.25, H -5 against -3, the inlet's composition 0.2, 0.3, 0.5 against
// 0.1, 0.45, 0.35; the node's density RHO 2.5, vapour fraction 0.4 at 0.1, liquid fractions 0.6 at
// 12, 0.35 at 7 and 0.25 at 5 against the submodel's. The outlet's density RHO_OUT 3 and vapour
// fraction VF_OUT 0.7 against the submodel at the outlet node, node 10 with the process stream and
// node 0 against it, the submodel alike at both.
TEST(ZvennaCoolant1, ThePropertySubmodelOfEachPhaseStateApartFromTheCoolant) {
    const Settings node = {{"T(0)", "20"},      {"P.VALUE(0)", "3"},  {"H.VALUE(0)", "-5"}, {"IN_C.Z(A)", "0.2"},
                           {"IN_C.Z(B)", "0.3"}, {"IN_C.Z(C)", "0.5"}, {"RHO(0)", "2.5"},    {"VF(0)", "0.4"},
                           {"LF(0)", "0.6"},    {"RHOL(0)", "12"},    {"RHOV(0)", "0.1"},   {"LF1(0)", "0.35"},
                           {"RHOL1(0)", "7"},   {"LF2(0)", "0.25"},   {"RHOL2(0)", "5"},    {"RHO_OUT", "3"},
                           {"VF_OUT", "0.7"}};
    auto submodel = [](const std::string& s, const Settings& own) {
        Settings v;
        for (const char* i : {"(0).", "(10)."})
            for (const auto& [path, value] : With({{"T", "21.5"}, {"P", "3.25"}, {"Z(A)", "0.1"}, {"Z(B)", "0.45"}, {"Z(C)", "0.35"}}, own))
                v.push_back({s + i + path, value});
        return v;
    };
    struct Link {
        int number;
        int nth;
        double residual;
    };
    const struct {
        const char* phases;
        Settings values;
        std::vector<Link> links;  // at node 0
        std::vector<Link> co, counter;  // the outlet's
    } cases[] = {
        {"Vapor-Only",
         submodel("PVAP", {{"HV", "-3"}, {"RHOV", "0.15"}}),
         {{38, 0, 21.5 - 20}, {39, 0, 3.25 - 3}, {40, 0, 0.1 - 0.2}, {40, 1, 0.45 - 0.3}, {40, 2, 0.35 - 0.5},
          {41, 0, -3 - (-5.0)}, {42, 0, 0.15 - 2.5}, {43, 0, -1 + 0.4}},
         {{44, 0, 3 - 0.15}, {46, 0, -1 + 0.7}},
         {{45, 0, 3 - 0.15}, {46, 0, -1 + 0.7}}},
        {"Liquid-Only",
         submodel("PLIQ", {{"HL", "-3"}, {"RHOL", "13"}}),
         {{47, 0, 21.5 - 20}, {48, 0, 3.25 - 3}, {49, 0, 0.1 - 0.2}, {49, 1, 0.45 - 0.3}, {49, 2, 0.35 - 0.5},
          {50, 0, -3 - (-5.0)}, {51, 0, 13 - 2.5}, {52, 0, 0.4}},
         {{53, 0, 3 - 13.0}, {64, 0, 0.7}},
         {{54, 0, 3 - 13.0}, {64, 0, 0.7}}},
        // The node: 1 - RHO (VF / RHOV + LF / RHOL) = 1 - 2.5 (4 + 0.05); the outlet: 1 - 3 (3 + 0.05).
        {"Vapor-Liquid",
         submodel("PFLASH2", {{"H", "-3"}, {"VF", "0.45"}, {"LF", "0.55"}, {"RHOL", "11"}, {"RHOV", "0.15"}}),
         {{65, 0, 21.5 - 20}, {66, 0, 3.25 - 3}, {67, 0, 0.1 - 0.2}, {67, 1, 0.45 - 0.3}, {67, 2, 0.35 - 0.5},
          {68, 0, -3 - (-5.0)}, {69, 0, 0.45 - 0.4}, {70, 0, 0.55 - 0.6}, {71, 0, 11 - 12.0}, {72, 0, 0.15 - 0.1},
          {73, 0, 1 - 2.5 * 4.05}},
         {{74, 0, 1 - 3 * 3.05}, {75, 0, 0.7 - 0.45}},
         {{76, 0, 1 - 3 * 3.05}, {77, 0, 0.7 - 0.45}}},
        // The node: 1 - 2.5 (4 + 0.05 + 0.05); the outlet: 1 - 3 (0.3 / 0.15 + 0.45 / 9 + 0.3 / 6).
        {"Vapor-Liquid-Liquid",
         submodel("PFLASH3", {{"H", "-3"}, {"VF", "0.3"}, {"LF1", "0.45"}, {"LF2", "0.3"}, {"RHOL1", "9"}, {"RHOL2", "6"},
                              {"RHOV", "0.15"}}),
         {{92, 0, 21.5 - 20}, {93, 0, 3.25 - 3}, {94, 0, 0.1 - 0.2}, {94, 1, 0.45 - 0.3}, {94, 2, 0.35 - 0.5},
          {95, 0, -3 - (-5.0)}, {96, 0, 0.3 - 0.4}, {97, 0, 0.45 - 0.35}, {98, 0, 0.3 - 0.25}, {99, 0, 9 - 7.0},
          {100, 0, 6 - 5.0}, {101, 0, 0.15 - 0.1}, {102, 0, 1 - 2.5 * 4.1}},
         {{103, 0, 1 - 3 * 2.1}, {104, 0, 0.7 - 0.3}},
         {{105, 0, 1 - 3 * 2.1}, {106, 0, 0.7 - 0.3}}},
    };
    for (const auto& c : cases)
        for (const char* flow : {"Co-Cool", "Counter-Cool"}) {
            SCOPED_TRACE(std::string(c.phases) + ", " + flow);
            auto b = Coolant(With(With(node, {{"CVALIDPHASES", c.phases}, {"CTYPE", flow}}), c.values));
            std::vector<Link> links = c.links;
            for (const Link& l : std::string(flow) == "Co-Cool" ? c.co : c.counter) links.push_back(l);
            for (const Link& l : links)
                EXPECT_NEAR(b->ResidualOf("EQL_Eqn" + std::to_string(l.number), l.nth), l.residual, 1e-12) << l.number << " " << l.nth;
        }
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

// Every input of the routine at node 3 apart from its neighbours, in the routine's order: the block
// and the tube, the process stream at node 0 and at node 3, the coolant at its inlet and at node 3,
// the user's constants and work lengths.
TEST_F(ZvennaCoolant1User, TheRoutinesInputsInTheirOrder) {
    pt::SpyOn(EQLProc_PZVQFLUX_USER(true, 50, nullptr));
    const struct {
        int input;
        const char* path;
        double value;
    } reals[] = {
        {2, "L", 4.5},           {3, "DIAM_(3)", 0.04},       {4, "L_PROFILE(3)", 1.25}, {5, "ANGLE", 0.3},
        {6, "ELEVATION", 2.5},   {7, "ROUGHNESS", 0.001},     {8, "AFRAC", 0.6},         {9, "NTUBE", 120},
        {10, "VOIDAGE", 0.45},   {11, "DIA_PART", 0.003},     {12, "SPHERICITY", 0.8},   {13, "T_PROCESS(0)", 310},
        {14, "P_PROCESS(0)", 21}, {16, "F_PROCESS(0)", 55},   {17, "VF_PROCESS(0)", 0.15}, {18, "RHOM_PROCESS(0)", 640},
        {19, "HM_PROCESS(0)", -900}, {20, "MW_PROCESS(0)", 31}, {21, "T_PROCESS(3)", 330}, {22, "P_PROCESS(3)", 20.5},
        {24, "F_PROCESS(3)", 54}, {25, "VF_PROCESS(3)", 0.18}, {26, "RHOM_PROCESS(3)", 610}, {27, "HM_PROCESS(3)", -880},
        {28, "MW_PROCESS(3)", 30.5}, {29, "IN_C.T", 25},      {30, "IN_C.P", 3.5},       {32, "IN_C.F", 70},
        {33, "VF_IN", 0.05},     {34, "RHOM_IN", 990},        {35, "HM_IN", -15900},     {36, "MW", 18.5},
        {37, "T(3)", 41},        {38, "P.VALUE(3)", 3.2},     {39, "VF(3)", 0.07},       {40, "RHOM(3)", 970},
        {41, "HM(3)", -15800},
    };
    Settings values = {{"USERQ_FLUX", "Yes"}, {"CTYPE", "Co-Cool"}, {"BLOCKID", "R1"}, {"ICOOL_TYPE", "2"},
                       {"NIWORKQ", "5"},      {"NRWORKQ", "7"},      {"Q_FLUX(3)", "2"}};
    for (const auto& r : reals) values.push_back({r.path, std::to_string(r.value)});
    auto b = Coolant(values);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn37[1]", 3), 2 - 0.25, 1e-12);
    const auto& in = pt::Spy().inputs;
    ASSERT_EQ(in.size(), 46u);
    EXPECT_EQ(in[0].texts, std::vector<std::string>{"R1"});
    EXPECT_EQ(in[1].integers, std::vector<int>{2});
    for (const auto& r : reals) {
        ASSERT_EQ(in[r.input].reals.size(), 1u) << r.path;
        EXPECT_NEAR(in[r.input].reals.front(), r.value, 1e-9) << r.input << " " << r.path;
    }
    EXPECT_EQ(in[44].integers, std::vector<int>{5});
    EXPECT_EQ(in[45].integers, std::vector<int>{7});
}

// The user's routine reads the coolant at its inlet node through the inlet's own values, and the
// mass density and enthalpy at every node from the molar ones. The molecular weight of the inlet
// 0.2 A, 0.3 B, 0.5 C with the stand-in weights 18, 27 and 36 is 3.6 + 8.1 + 18 = 29.7.
TEST_F(ZvennaCoolant1User, TheInletAndTheMassPropertiesOfTheUsersRoutine) {
    pt::SpyOn(EQLProc_PZVQFLUX_USER(true, 50, nullptr));
    const Settings point = {{"USERQ_FLUX", "Yes"}, {"IN_C.Z(A)", "0.2"}, {"IN_C.Z(B)", "0.3"}, {"IN_C.Z(C)", "0.5"},
                            {"MW", "25"},          {"VF_IN", "0.3"},     {"VF(0)", "0.4"},     {"VF(10)", "0.9"},
                            {"RHOM_IN", "50"},     {"RHOM(0)", "60"},    {"RHOM(10)", "45"},   {"HM_IN", "-200"},
                            {"HM(0)", "-150"},     {"HM(10)", "-120"},   {"RHO(0)", "2.5"},    {"H.VALUE(0)", "-5"}};
    const struct {
        const char* flow;
        const char* name;
        double residual;
    } cases[] = {
        {"Co-Cool", "EQL_Eqn28[1]", 25 - 29.7},
        {"Co-Cool", "EQL_Eqn29", 0.3 - 0.4},        // VF_IN = VF(0)
        {"Co-Cool", "EQL_Eqn30", 50 - 60.0},
        {"Co-Cool", "EQL_Eqn31", -200 - (-150.0)},
        {"Counter-Cool", "EQL_Eqn32", 0.3 - 0.9},   // VF_IN = VF(10)
        {"Counter-Cool", "EQL_Eqn33", 50 - 45.0},
        {"Counter-Cool", "EQL_Eqn34", -200 - (-120.0)},
        {"Co-Cool", "EQL_Eqn35", 60 - 2.5 * 25},    // RHOM(0) = RHO(0) MW
        {"Co-Cool", "EQL_Eqn36", -150 - (-200.0)},  // HM(0) = 1000 H(0) / MW = -5000 / 25
    };
    for (const auto& c : cases) {
        auto b = Coolant(With(point, {{"CTYPE", c.flow}}));
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9) << c.flow << " " << c.name;
    }
}

}  // namespace zvenna_coolant1_test
