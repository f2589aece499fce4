// The pump performance curve, built alone over stand-ins of the pump's variables: which equations
// each option set makes and in which groups, its assignments, the counts it refuses, and the
// residuals of its flow forms, head-coefficient forms, copies and affinity laws at points computed
// by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/pump/pumpperfcurve.h"
#include "support/built_model.h"

namespace pumpperfcurve_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Pump(const Settings& values) {
    auto b = std::make_unique<kt::Built>("PUMPPERFCURVE", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

std::string Refusal(const Settings& values) {
    try {
        Pump(values);
    } catch (const EQL_HostError& e) {
        return e.what();
    }
    return "";
}

// A real value and the statement of the object that assigned it.
void ExpectReal(kt::Built& b, const std::string& path, double value, int statement) {
    EQL_VarParamProp& p = kt::Property(b, path);
    EXPECT_NEAR(p.v().Real(), value, 1e-12) << path;
    EXPECT_EQ(p.Provenance().kind, eqx::Provenance::Model) << path;
    EXPECT_EQ(p.Provenance().statement, statement) << path;
}

// Every equation with its group less the group base: "EQL_Eqn8[1]@3" for the curve call of equation 8.
TEST(PumpPerfCurve, TheOptionsChooseTheEquationsAndTheirGroups) {
    const struct {
        const char* label;
        Settings options;
        Names equations;
    } cases[] = {
        {"defaults", {}, {"EQL_Eqn13[1]@3", "EQL_Eqn16[1]@3", "EQL_Eqn17@3", "EQL_Eqn45[1]@3", "EQL_Eqn46[1]@3"}},
        {"affinity laws",
         {{"EXTRAPOLATEAFFL", "Yes"}},
         {"EQL_Eqn8[1]@3", "EQL_Eqn11[1]@3", "EQL_Eqn12@3", "EQL_Eqn43[1]@3", "EQL_Eqn44[1]@3", "EQL_Eqn114@4", "EQL_Eqn116@4",
          "EQL_Eqn121@4"}},
        {"affinity laws, pressure driven",
         {{"EXTRAPOLATEAFFL", "Yes"}, {"PDRIVEN", "true"}},
         {"EQL_Eqn8[1]@3", "EQL_Eqn9[1]@3", "EQL_Eqn10@3", "EQL_Eqn43[1]@3", "EQL_Eqn44[1]@3", "EQL_Eqn114@4", "EQL_Eqn116@4",
          "EQL_Eqn121@4"}},
        {"no curve", {{"PERFVAR", "None"}, {"EFFVAR", "None"}}, {}},
        {"no curve, affinity laws", {{"PERFVAR", "None"}, {"EFFVAR", "None"}, {"EXTRAPOLATEAFFL", "Yes"}}, {"EQL_Eqn114@4"}},
        {"power, written in lower case",
         {{"FLOWVAR", "vol-flow"}, {"PERFVAR", "power"}, {"EFFVAR", "none"}},
         {"EQL_Eqn23[1]@3", "EQL_Eqn26[1]@3", "EQL_Eqn27@3"}},
        {"discharge pressure whatever the affinity laws",
         {{"PERFVAR", "Dis-Pressure"}, {"EXTRAPOLATEAFFL", "Yes"}},
         {"EQL_Eqn28[1]@3", "EQL_Eqn31[1]@3", "EQL_Eqn32@3", "EQL_Eqn43[1]@3", "EQL_Eqn44[1]@3", "EQL_Eqn114@4", "EQL_Eqn121@4"}},
        {"pressure ratio, pressure driven",
         {{"PERFVAR", "Pres-Ratio"}, {"PDRIVEN", "true"}, {"EFFVAR", "None"}},
         {"EQL_Eqn33[1]@3", "EQL_Eqn34[1]@3", "EQL_Eqn35@3"}},
        {"pressure change", {{"PERFVAR", "Pres-Change"}, {"EFFVAR", "None"}}, {"EQL_Eqn38[1]@3", "EQL_Eqn41[1]@3", "EQL_Eqn42@3"}},
        {"head coefficient over volume flow",
         {{"PERFVAR", "Head-Coef"}, {"EXTRAPOLATEAFFL", "Yes"}, {"EFFVAR", "None"}},
         {"EQL_Eqn6@2", "EQL_Eqn7@2", "EQL_Eqn114@4", "EQL_Eqn117@4", "EQL_Eqn118@4", "EQL_Eqn119@4"}},
        {"the largest set",
         {{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}, {"EXTRAPOLATEAFFL", "Yes"}},
         {"EQL_Eqn3@1", "EQL_Eqn4@1", "EQL_Eqn5@1", "EQL_Eqn6@2", "EQL_Eqn7@2", "EQL_Eqn100[1]@3", "EQL_Eqn103[1]@3",
          "EQL_Eqn104@3", "EQL_Eqn110[1]@3", "EQL_Eqn111[1]@3", "EQL_Eqn117@4", "EQL_Eqn118@4", "EQL_Eqn119@4", "EQL_Eqn121@4"}},
        {"flow coefficient at the operating speed, pressure driven",
         {{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}, {"PDRIVEN", "true"}, {"EFFVAR", "None"}},
         {"EQL_Eqn3@1", "EQL_Eqn4@1", "EQL_Eqn5@1", "EQL_Eqn6@2", "EQL_Eqn7@2", "EQL_Eqn105[1]@3", "EQL_Eqn106[1]@3",
          "EQL_Eqn107@3"}},
        {"mass flow, pressure driven",
         {{"FLOWVAR", "Mass-Flow"}, {"EXTRAPOLATEAFFL", "Yes"}, {"PDRIVEN", "true"}},
         {"EQL_Eqn1@1", "EQL_Eqn47[1]@3", "EQL_Eqn48[1]@3", "EQL_Eqn49@3", "EQL_Eqn82[1]@3", "EQL_Eqn83[1]@3", "EQL_Eqn115@4",
          "EQL_Eqn116@4", "EQL_Eqn121@4"}},
        {"mass flow, power",
         {{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Power"}},
         {"EQL_Eqn1@1", "EQL_Eqn62[1]@3", "EQL_Eqn65[1]@3", "EQL_Eqn66@3", "EQL_Eqn84[1]@3", "EQL_Eqn85[1]@3"}},
        {"mass flow, head coefficient: no curve of it",
         {{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Head-Coef"}, {"EFFVAR", "None"}},
         {"EQL_Eqn1@1", "EQL_Eqn6@2", "EQL_Eqn7@2"}},
        {"flow per speed with head: the efficiency only",
         {{"FLOWVAR", "Vol-Flow/N"}, {"EXTRAPOLATEAFFL", "Yes"}},
         {"EQL_Eqn2@1", "EQL_Eqn96[1]@3", "EQL_Eqn97[1]@3", "EQL_Eqn116@4", "EQL_Eqn121@4"}},
        {"flow per speed, head coefficient, pressure driven",
         {{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}, {"EXTRAPOLATEAFFL", "Yes"}, {"PDRIVEN", "true"}},
         {"EQL_Eqn2@1", "EQL_Eqn6@2", "EQL_Eqn7@2", "EQL_Eqn86[1]@3", "EQL_Eqn87[1]@3", "EQL_Eqn88@3", "EQL_Eqn96[1]@3",
          "EQL_Eqn97[1]@3", "EQL_Eqn117@4", "EQL_Eqn118@4", "EQL_Eqn119@4", "EQL_Eqn121@4"}},
        {"flow per speed at the operating speed",
         {{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}},
         {"EQL_Eqn2@1", "EQL_Eqn6@2", "EQL_Eqn7@2", "EQL_Eqn91[1]@3", "EQL_Eqn94[1]@3", "EQL_Eqn95@3", "EQL_Eqn98[1]@3",
          "EQL_Eqn99[1]@3"}},
        {"polynomials: the same equations",
         {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "2"}},
         {"EQL_Eqn13[1]@3", "EQL_Eqn16[1]@3", "EQL_Eqn17@3", "EQL_Eqn45[1]@3", "EQL_Eqn46[1]@3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Pump(c.options);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PUMPPERFCURVE>(*b), c.equations);
        EXPECT_EQ(b->As<EQL_PUMPPERFCURVE>().m_localEqnCount, static_cast<int>(c.equations.size()));
        EXPECT_EQ(b->Conformance(), Names{});
    }
}

// A curve call hands over six scalars, two vectors over the curves, the tables over 1 to NCT by 1 to
// NPT (or NPTE) and the coefficients over 1 to NCP by 4: 6 + 2 NCURVE + 2 NCT NPT + 4 NCP input values.
TEST(PumpPerfCurve, ACurveCallPassesTheTablesOverTheCountsOfItsFormat) {
    const struct {
        Settings options;
        int performanceInputs, efficiencyInputs;
    } cases[] = {
        {{}, 6 + 2 + 2 * 10 + 4, 6 + 2 + 2 * 10 + 4},
        {{{"NCURVE", "2"}, {"NPOINT", "4"}, {"NPOINTE", "6"}}, 6 + 4 + 2 * 8 + 4, 6 + 4 + 2 * 12 + 4},
        {{{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}}, 6 + 6 + 2 + 12, 6 + 6 + 2 + 12},
    };
    for (const auto& c : cases) {
        auto b = Pump(c.options);
        const eqx::EquationSet set = b->Equations();
        ASSERT_EQ(set.Calls().size(), 4u);
        EXPECT_EQ(set.Calls()[0].binding->InputElements(), c.performanceInputs);  // "EQL_Eqn13", the head curve
        EXPECT_EQ(set.Calls()[2].binding->InputElements(), c.efficiencyInputs);   // "EQL_Eqn45", the efficiency curve
    }
}

TEST(PumpPerfCurve, TheDefaultsAndTheVersionGate) {
    auto b = Pump({{"FV_IN", "30"}, {"HEAD", "80"}, {"EFF", "0.7"}});
    kt::ExpectAssigned(*b, {"BLOCKVERSION", "\"11.1\"", 42});
    kt::ExpectAssigned(*b, {"LATESTVERSION", "11", 43});
    kt::ExpectAssigned(*b, {"INTERPOLATIONMETH", "\"Harwell\"", 60});
    EXPECT_STREQ(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE(true).EQL_DefaultVALUE()->Value().ToText().c_str(), "\"Hermite\"");
    kt::ExpectAssigned(*b, {"NS_BEP", "5500", 100});
    kt::ExpectSpec(*b, {"NS_BEP", EQL_SpecType_Fixed, 99});
    kt::ExpectSpec(*b, {"CSPEED(1)", EQL_SpecType_Fixed, 75});
    kt::ExpectSpec(*b, {"EFFTAB(1,10)", EQL_SpecType_Fixed, 90});
    kt::ExpectSpec(*b, {"COEFE(1,4)", EQL_SpecType_Fixed, 92});
    // Curve 1 is the default curve at the operating point; point 7 is that point. Up to version 11
    // the efficiency curve's flows are a copy of the performance curve's.
    ExpectReal(*b, "VOLFLOWTAB(1,2)", 30 * 0.1667, 132);
    ExpectReal(*b, "VOLFLOWTAB(1,7)", 30, 132);
    ExpectReal(*b, "HEADTAB(1,9)", 80 * 0.49, 133);
    ExpectReal(*b, "EFFTAB(1,1)", 0.7 * 0.2, 135);
    ExpectReal(*b, "VOLFLOWTABE(1,10)", 30 * 1.4167, 136);
    ExpectReal(*b, "VOLFLOWR(10)", 1.4167, 111);
    kt::ExpectAssigned(*b, {"FVMIN", "1e-05", 140});
    kt::ExpectAssigned(*b, {"EFFMAX", "1", 161});

    // From version 12 the default curve gives the efficiency flows itself.
    auto newer = Pump({{"FV_IN", "30"}, {"KSVERSION", "12.0"}});
    kt::ExpectAssigned(*newer, {"LATESTVERSION", "12", 43});
    ExpectReal(*newer, "VOLFLOWTABE(1,10)", 30 * 1.4167, 134);

    // Mass flow: no default curve, the mass flows copied.
    auto mass = Pump({{"FLOWVAR", "Mass-Flow"}, {"MASSFLOWTAB(1,3)", "12"}});
    ExpectReal(*mass, "MASSFLOWTABE(1,3)", 12, 137);
    EXPECT_NE(kt::Property(*mass, "VOLFLOWTABE(1,3)").Provenance().kind, eqx::Provenance::Model);
    EXPECT_NE(kt::Property(*mass, "VOLFLOWTAB(1,3)").Provenance().kind, eqx::Provenance::Model);
}

TEST(PumpPerfCurve, PolynomialsSizeTheCoefficientsAndShrinkTheTables) {
    auto b = Pump({{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}});
    kt::ExpectAssigned(*b, {"NCP", "3", 64});
    kt::ExpectAssigned(*b, {"NCT", "1", 55});
    kt::ExpectAssigned(*b, {"NPT", "1", 56});
    kt::ExpectAssigned(*b, {"NPTE", "1", 57});
    kt::ExpectSpec(*b, {"COEFP(3,4)", EQL_SpecType_Fixed, 91});
    EXPECT_TRUE(b->Exists("HEADTAB(1,1)"));
    EXPECT_FALSE(b->Exists("HEADTAB(1,2)"));
    EXPECT_FALSE(b->Exists("COEFP(4,1)"));
}

// A count the curves cannot be written with is refused, naming the counts.
TEST(PumpPerfCurve, CountsTheTablesCannotHoldAreRefused) {
    EXPECT_EQ(Refusal({{"NCURVE", "0"}}),
              "'B1.NCURVE' is 0, below 1: the number of curves; curve 1 is written and read by the curve calls");
    EXPECT_EQ(Refusal({{"NPOINTE", "5"}}),
              "'B1.NPOINTE' is 5, below 10: the points per efficiency curve, which must hold the default curve's points (the "
              "smaller of NPOINTD and NPOINT)");
    // Without the default curve the copy of the flows still needs them.
    EXPECT_EQ(Refusal({{"NPOINTE", "5"}, {"PERFVAR", "Power"}}),
              "'B1.NPOINTE' is 5, below 10: the points per efficiency curve, which must hold the NPOINT flow points copied from "
              "the performance curves");
    EXPECT_EQ(Refusal({{"NPOINTE", "5"}, {"PERFVAR", "Power"}, {"EFFVAR", "None"}}), "");
    EXPECT_EQ(Refusal({{"NPOINTE", "5"}, {"NPOINT", "5"}}), "");
}

// A point with every value distinct.
const Settings kPoint = {{"FM_IN", "900"},     {"F_IN", "20"},          {"MW_IN", "44"},        {"FV_IN", "36"},
                         {"FV_N", "0.011"},    {"ACTSHAFTSPEED", "3000"}, {"FLOWCOEF", "0.09"},   {"TIPSPEED", "25"},
                         {"DISTHROATAREA", "0.004"}, {"DISTHROATDIAM", "0.07"}, {"IMPDIAM", "0.16"}, {"NS_BEP", "2500"},
                         {"HEAD", "60"},       {"HEADCOEF", "95"},      {"HEADU", "58"},        {"FV_INU", "35"}};

TEST(PumpPerfCurve, ResidualsOfTheFlowAndHeadCoefficientForms) {
    const double pi = 3.141593;
    const struct {
        Settings options;
        const char* name;
        double residual;
    } cases[] = {
        {{{"FLOWVAR", "Mass-Flow"}}, "EQL_Eqn1", 900 - 20 * 44},
        {{{"FLOWVAR", "Vol-Flow/N"}}, "EQL_Eqn2", 36 - 0.011 * 3000},
        // The flow coefficient: the volume flow per second over tip speed and throat area.
        {{{"FLOWVAR", "Flow-Coef"}}, "EQL_Eqn3", 36.0 / 3600 - 0.09 * 25 * 0.004},
        {{{"FLOWVAR", "Flow-Coef"}, {"DISTHROATAREA", kt::Num(pi * 0.07 * 0.07 / 4)}}, "EQL_Eqn4", 0.0},
        {{{"FLOWVAR", "Flow-Coef"}}, "EQL_Eqn4", 0.004 - 0.25 * (pi * 0.07 * 0.07)},
        {{{"FLOWVAR", "Flow-Coef"}}, "EQL_Eqn5", 5500 * 0.07 - 0.16 * 2500},
        // The tip speed pi D N / 60 and the head 0.001 x head coefficient x tip speed squared.
        {{{"PERFVAR", "Head-Coef"}}, "EQL_Eqn6", 60 * 25 - 3000 * pi * 0.16},
        {{{"PERFVAR", "Head-Coef"}, {"TIPSPEED", kt::Num(pi * 0.16 * 3000 / 60)}}, "EQL_Eqn6", 0.0},
        {{{"PERFVAR", "Head-Coef"}}, "EQL_Eqn7", 60 - 0.001 * (95 * 25 * 25)},
        // The same after the flow forms' own equations.
        {{{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}}, "EQL_Eqn6", 60 * 25 - 3000 * pi * 0.16},
        {{{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}}, "EQL_Eqn7", 60 - 0.001 * (95 * 25 * 25)},
        {{{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Head-Coef"}}, "EQL_Eqn6", 60 * 25 - 3000 * pi * 0.16},
        {{{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}}, "EQL_Eqn7", 60 - 0.001 * (95 * 25 * 25)},
        // The copies of a performance block.
        {{{"PDRIVEN", "true"}}, "EQL_Eqn15", 60 - 58},
        {{}, "EQL_Eqn17", 36 - 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Pump(kt::With(kPoint, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9);
    }
}

// The head is a specific energy, as the head-coefficient form computes it: 0.001 x head
// coefficient x (m/s)^2 is kJ/kg (coefficient 1 at 100 m/s: 10 kJ/kg, 1.02 km of liquid).
TEST(PumpPerfCurve, TheHeadIsInKilojoulesPerKilogram) {
    auto b = Pump({{"PERFVAR", "Head-Coef"}, {"HEADCOEF", "1"}, {"TIPSPEED", "100"}, {"HEAD", "10"}});
    auto& m = b->As<EQL_PUMPPERFCURVE>();
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn7"), 0.0, 1e-12);
    EXPECT_STREQ(m.HEAD.Units(), "kJ/kg");
    EXPECT_STREQ(m.HEADREF.Units(), "kJ/kg");
}

// Each flow variable and quantity reads its own tables: one curve of two points, interpolated
// linearly, so that a curve's value at flow x between the points x1 and x2 is y1 + (y2 - y1) (x - x1) /
// (x2 - x1). The efficiency curves' flows differ from the performance curves' by design.
TEST(PumpPerfCurve, EachBranchReadsItsOwnTablesAndBoundsItsOwnVariables) {
    const Settings curve = {{"NPOINT", "2"}, {"NPOINTE", "2"}, {"INTERPOLATIONMETH", "Linear"}};
    const struct {
        const char* label;
        Settings values;
        std::vector<std::pair<const char*, double>> residuals;
    } cases[] = {
        // Three points on the efficiency curve: at 270 its last piece gives 0.7 - 0.1 x 0.5.
        {"mass flow, head, operating speed",
         {{"FLOWVAR", "Mass-Flow"},       {"NPOINTE", "3"},             {"MASSFLOWTAB(1,1)", "100"},  {"MASSFLOWTAB(1,2)", "200"},
          {"HEADTAB(1,1)", "50"},         {"HEADTAB(1,2)", "30"},       {"MASSFLOWTABE(1,1)", "120"}, {"MASSFLOWTABE(1,2)", "220"},
          {"MASSFLOWTABE(1,3)", "320"},   {"EFFTAB(1,1)", "0.5"},       {"EFFTAB(1,2)", "0.7"},       {"EFFTAB(1,3)", "0.6"},
          {"FM_INU", "150"},              {"HEADU", "45"},              {"HEAD", "44"},               {"FM_IN", "270"},
          {"EFFU", "0.66"},               {"EFF", "0.62"}},
         {{"EQL_Eqn52[1]", 45 - 40}, {"EQL_Eqn55[1]", 44 - 45}, {"EQL_Eqn56", 270 - 150}, {"EQL_Eqn84[1]", 0.66 - 0.65},
          {"EQL_Eqn85[1]", 0.62 - 0.66}}},
        {"mass flow, power, reference speed, pressure driven",
         {{"FLOWVAR", "Mass-Flow"},       {"PERFVAR", "Power"},         {"EXTRAPOLATEAFFL", "Yes"},   {"PDRIVEN", "true"},
          {"MASSFLOWTAB(1,1)", "100"},    {"MASSFLOWTAB(1,2)", "200"},  {"POWERTAB(1,1)", "10"},      {"POWERTAB(1,2)", "20"},
          {"MASSFLOWTABE(1,1)", "120"},   {"MASSFLOWTABE(1,2)", "220"}, {"EFFTAB(1,1)", "0.5"},       {"EFFTAB(1,2)", "0.7"},
          {"FM_INU", "150"},              {"BPOWERU", "16"},            {"FM_INREF", "170"},          {"BPOWERREF", "18"},
          {"EFFU", "0.65"},               {"EFFREF", "0.62"}},
         {{"EQL_Eqn57[1]", 16 - 15}, {"EQL_Eqn58[1]", 170 - 150}, {"EQL_Eqn59", 18 - 16}, {"EQL_Eqn82[1]", 0.65 - 0.6},
          {"EQL_Eqn83[1]", 0.62 - 0.65}}},
        {"flow per shaft speed, head coefficient, operating speed",
         {{"FLOWVAR", "Vol-Flow/N"},      {"PERFVAR", "Head-Coef"},      {"VOLFLOWNTAB(1,1)", "0.01"}, {"VOLFLOWNTAB(1,2)", "0.02"},
          {"HEADCOEFTAB(1,1)", "1"},      {"HEADCOEFTAB(1,2)", "0.8"},   {"VOLFLOWNTABE(1,1)", "0.012"}, {"VOLFLOWNTABE(1,2)", "0.022"},
          {"EFFTAB(1,1)", "0.5"},         {"EFFTAB(1,2)", "0.7"},        {"FV_NU", "0.015"},           {"HEADCOEFU", "0.95"},
          {"HEADCOEF", "0.9"},            {"FV_N", "0.017"},             {"EFFU", "0.65"},             {"EFF", "0.62"}},
         {{"EQL_Eqn91[1]", 0.95 - 0.9}, {"EQL_Eqn94[1]", 0.9 - 0.95}, {"EQL_Eqn95", 0.017 - 0.015}, {"EQL_Eqn98[1]", 0.65 - 0.6},
          {"EQL_Eqn99[1]", 0.62 - 0.65}}},
        {"flow coefficient, head coefficient, reference speed, pressure driven",
         {{"FLOWVAR", "Flow-Coef"},       {"PERFVAR", "Head-Coef"},      {"EXTRAPOLATEAFFL", "Yes"},   {"PDRIVEN", "true"},
          {"FLOWCOEFTAB(1,1)", "0.1"},    {"FLOWCOEFTAB(1,2)", "0.2"},   {"HEADCOEFTAB(1,1)", "1"},    {"HEADCOEFTAB(1,2)", "0.8"},
          {"FLOWCOEFTABE(1,1)", "0.12"},  {"FLOWCOEFTABE(1,2)", "0.22"}, {"EFFTAB(1,1)", "0.5"},       {"EFFTAB(1,2)", "0.7"},
          {"FLOWCOEFU", "0.15"},          {"HEADCOEFU", "0.95"},         {"FLOWCOEF", "0.17"},         {"HEADCOEFREF", "0.93"},
          {"EFFU", "0.65"},               {"EFFREF", "0.62"}},
         {{"EQL_Eqn100[1]", 0.95 - 0.9}, {"EQL_Eqn101[1]", 0.17 - 0.15}, {"EQL_Eqn102", 0.93 - 0.95}, {"EQL_Eqn110[1]", 0.65 - 0.6},
          {"EQL_Eqn111[1]", 0.62 - 0.65}}},
        {"volume flow, power, reference speed",
         {{"PERFVAR", "Power"}, {"EXTRAPOLATEAFFL", "Yes"}, {"EFFVAR", "None"}, {"VOLFLOWTAB(1,1)", "100"}, {"VOLFLOWTAB(1,2)", "200"},
          {"POWERTAB(1,1)", "10"}, {"POWERTAB(1,2)", "20"}, {"FV_INU", "150"}, {"BPOWERU", "16"}, {"BPOWERREF", "18"},
          {"FV_INREF", "170"}},
         {{"EQL_Eqn18[1]", 16 - 15}, {"EQL_Eqn21[1]", 18 - 16}, {"EQL_Eqn22", 170 - 150}}},
        {"volume flow, discharge pressure",
         {{"PERFVAR", "Dis-Pressure"}, {"EFFVAR", "None"}, {"VOLFLOWTAB(1,1)", "100"}, {"VOLFLOWTAB(1,2)", "200"},
          {"PRESTAB(1,1)", "5"}, {"PRESTAB(1,2)", "3"}, {"FV_INU", "150"}, {"PU", "4.5"}, {"P", "4.2"}, {"FV_IN", "170"}},
         {{"EQL_Eqn28[1]", 4.5 - 4}, {"EQL_Eqn31[1]", 4.2 - 4.5}, {"EQL_Eqn32", 170 - 150}}},
        {"volume flow, pressure ratio, pressure driven",
         {{"PERFVAR", "Pres-Ratio"}, {"EFFVAR", "None"}, {"PDRIVEN", "true"}, {"VOLFLOWTAB(1,1)", "100"}, {"VOLFLOWTAB(1,2)", "200"},
          {"PRESRATIOTAB(1,1)", "3"}, {"PRESRATIOTAB(1,2)", "2"}, {"FV_INU", "150"}, {"PRATIOU", "2.6"}, {"PRATIO", "2.7"},
          {"FV_IN", "170"}},
         {{"EQL_Eqn33[1]", 2.6 - 2.5}, {"EQL_Eqn34[1]", 170 - 150}, {"EQL_Eqn35", 2.7 - 2.6}}},
        {"volume flow, pressure change",
         {{"PERFVAR", "Pres-Change"}, {"EFFVAR", "None"}, {"VOLFLOWTAB(1,1)", "100"}, {"VOLFLOWTAB(1,2)", "200"},
          {"PRESDIFFTAB(1,1)", "4"}, {"PRESDIFFTAB(1,2)", "2"}, {"FV_INU", "150"}, {"PDIFFU", "3.5"}, {"PDIFF", "3.2"}},
         {{"EQL_Eqn38[1]", 3.5 - 3}, {"EQL_Eqn41[1]", 3.2 - 3.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Pump(kt::With(curve, c.values));
        for (const auto& [name, residual] : c.residuals) EXPECT_NEAR(b->ResidualOf(name), residual, 1e-9) << name;
    }
}

// The affinity laws at N/N_ref = 0.8 and 1.25: the flow in proportion to the speed, the head, the
// brake power and the efficiency to its powers "AFFEH", "AFFEP" and "AFFEE" (2, 3 and 1 unless given).
// The values at the operating speed are those of the textbook laws, Q2/Q1 = N2/N1, H2/H1 = (N2/N1)^2,
// P2/P1 = (N2/N1)^3, except the efficiency, which the default exponent 1 scales with the speed.
TEST(PumpPerfCurve, TheAffinityLawsCarryTheReferenceValuesToTheOperatingSpeed) {
    const Settings reference = {{"REFSHAFTSPEED", "3600"}, {"FV_INREF", "40"}, {"HEADREF", "70"},
                                {"BPOWERREF", "0.02"},     {"EFFREF", "0.6"},  {"EXTRAPOLATEAFFL", "Yes"}};
    for (const double ratio : {0.8, 1.25}) {
        SCOPED_TRACE(ratio);
        const Settings operating = kt::With(reference, {{"ACTSHAFTSPEED", kt::Num(3600 * ratio)},
                                                        {"FV_IN", kt::Num(40 * ratio)},
                                                        {"HEAD", kt::Num(70 * ratio * ratio)},
                                                        {"BPOWER", kt::Num(0.02 * ratio * ratio * ratio)},
                                                        {"EFF", kt::Num(0.6 * ratio)}});
        auto head = Pump(operating);
        EXPECT_NEAR(head->ResidualOf("EQL_Eqn114"), 0.0, 1e-12);
        EXPECT_NEAR(head->ResidualOf("EQL_Eqn116"), 0.0, 1e-12);
        EXPECT_NEAR(head->ResidualOf("EQL_Eqn121"), 0.0, 1e-12);
        auto power = Pump(kt::With(operating, {{"PERFVAR", "Power"}}));
        EXPECT_NEAR(power->ResidualOf("EQL_Eqn120"), 0.0, 1e-12);
        // A step off each law, and other exponents.
        auto off = Pump(kt::With(operating, {{"FV_INREF", "41"}, {"HEAD", "50"}, {"EFF", "0.5"}, {"AFFEH", "1.5"}, {"AFFEE", "0"}}));
        EXPECT_NEAR(off->ResidualOf("EQL_Eqn114"), 41 - 3600 * (40 * ratio / (3600 * ratio)), 1e-9);
        EXPECT_NEAR(off->ResidualOf("EQL_Eqn116"), 50 - std::pow(ratio, 1.5) * 70, 1e-9);
        EXPECT_NEAR(off->ResidualOf("EQL_Eqn121"), 0.5 - 0.6, 1e-9);
        auto offPower = Pump(kt::With(operating, {{"PERFVAR", "Power"}, {"BPOWER", "0.03"}, {"AFFEP", "2"}}));
        EXPECT_NEAR(offPower->ResidualOf("EQL_Eqn120"), 0.03 - ratio * ratio * 0.02, 1e-12);
        auto mass = Pump(kt::With(operating, {{"FLOWVAR", "Mass-Flow"}, {"FM_INREF", "500"}, {"FM_IN", "610"}}));
        EXPECT_NEAR(mass->ResidualOf("EQL_Eqn115"), 500 - 3600 * (610 / (3600 * ratio)), 1e-9);
    }
    // The head coefficient at the reference speed: its tip speed and head, then the head scaled.
    const double pi = 3.141593;
    auto coefficient = Pump(kt::With(reference, {{"PERFVAR", "Head-Coef"},
                                                 {"IMPDIAM", "0.2"},
                                                 {"TIPSPEEDREF", "37"},
                                                 {"HEADCOEFREF", "50"},
                                                 {"ACTSHAFTSPEED", "4500"},
                                                 {"HEAD", "100"}}));
    EXPECT_NEAR(coefficient->ResidualOf("EQL_Eqn117"), 60 * 37 - 3600 * pi * 0.2, 1e-9);
    EXPECT_NEAR(coefficient->ResidualOf("EQL_Eqn118"), 70 - 0.001 * (50 * 37 * 37), 1e-9);
    EXPECT_NEAR(coefficient->ResidualOf("EQL_Eqn119"), 100 - 1.5625 * 70, 1e-9);
}

}  // namespace pumpperfcurve_test
