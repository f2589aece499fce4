// The external condenser: its assignments with their statement numbers, the equations each
// configuration gives, residuals at hand-computed points (the balances, the pressures, every duty
// law, the log-mean temperature difference against its textbook value, every law of the
// coefficient, the mixture), and the whole condenser at a consistent point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "support/built_model.h"
#include "support/moves.h"

namespace condenser_test {

using kt::Cat;
using kt::EquationNames;
using kt::Names;
using kt::Property;
using Values = kt::Settings;
using kt::With;
using Connections = std::vector<std::pair<std::string, Names>>;

// Matches the default that the first assignment case expects for EPS, 1e-5 from statement 2. The
// expected residuals below add it to flows and coefficients, so a changed default has to be
// changed here too. The one case that sets EPS itself writes its own 0.5 instead.
constexpr double kEps = 1e-5;

// Hands back a built CONDENSER that the caller owns. The connections come first here but last in
// kt::Make, so the two arguments are swapped on the way through.
std::unique_ptr<kt::Built> Condenser(const Connections& connections, const Values& values) {
    return kt::Make("CONDENSER", values, connections);
}

// ---- assignments ----

TEST(Condenser, AssignmentsGiveDefaultsSpecificationsAndReferencesWithTheirStatementNumbers) {
    // The specification codes are integers but share the table's double column with real values.
    // The loop casts them back to int before comparing.
    constexpr int kFixed = EQL_SpecType_Fixed, kFree = EQL_SpecType_Free;
    struct Expected {
        const char* path;
        double value;  // a specification's code as a number
        int statement;
    };
    // The values are text, as a user would enter them, and an empty list leaves the model's
    // defaults. Expected numbers may be derived from several inputs: in the mass-based process law
    // FM_REF is VAPIN.F times MW, 100 * 50 = 5000, while the mole-based law takes the flow of 100
    // as it stands.
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        std::vector<Expected> expected;
    } cases[] = {
        {"defaults",
         {},
         {},
         {{"EPS", 1e-5, 2},
          {"UCF6", 0.0036, 9},
          {"MJ_TO_GJ", 0.001, 15},
          {"QR", 0.0, 19},
          {"QR.SPEC", kFixed, 77},
          {"TMED.UPPER", 9726.85, 24},
          {"TMED_IN.LOWER", -253.15, 29},
          {"X(A)", 0.5, 36},
          {"Y(B)", 0.5, 39},
          {"UEXP", 1, 52},
          {"D_O", 0.022225, 58},
          {"D_I", 0.018823, 60},
          {"KW", 45.0, 62},
          {"GEN(A)", 0.0, 64},
          {"UA.SPEC", kFixed, 93},
          {"MASS_MED.SPEC", kFixed, 34}}},
        // Heat streams that only enter free the specified duty; an outlet stream fixes it again.
        {"heat stream in", {{"IN_HS", {"H1"}}}, {}, {{"QR.SPEC", kFree, 76}}},
        {"heat streams in and out", {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}}, {}, {{"QR.SPEC", kFixed, 77}}},
        {"constant temperature", {}, {{"HEATOPT", "Constant temperature"}}, {{"QR.SPEC", kFree, 78}}},
        {"LMTD", {}, {{"HEATOPT", "LMTD"}}, {{"QR.SPEC", kFree, 79}}},
        {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, {{"QR.SPEC", kFree, 80}}},
        // The coefficient's references start from the current state.
        {"power law process, mass",
         {},
         {{"HTCOPT", "Power-Law Process"}, {"VAPIN.F", "100"}, {"MW", "50"}, {"UA", "3"}},
         {{"UA.SPEC", kFree, 81}, {"UA_REF", 3.0, 82}, {"FM_REF", 5000.0, 84}}},
        {"power law process, mole",
         {},
         {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}, {"VAPIN.F", "100"}},
         {{"UA.SPEC", kFree, 81}, {"F_REF", 100.0, 83}}},
        {"power law medium, LMTD",
         {},
         {{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}, {"FL_MED", "700"}},
         {{"UA.SPEC", kFree, 85}, {"FM_REF", 700.0, 87}}},
        {"film, LMTD",
         {},
         {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"VAPIN.F", "100"}, {"MW", "50"}, {"FL_MED", "700"}},
         {{"UA.SPEC", kFree, 88}, {"FM_PROC_REF", 5000.0, 91}, {"FM_MED_REF", 700.0, 92}}},
        {"film, mole, LMTD",
         {},
         {{"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}, {"HEATOPT", "LMTD"}, {"VAPIN.F", "100"}},
         {{"F_PROC_REF", 100.0, 90}}},
        // A medium's law without the log-mean duty leaves the coefficient fixed.
        {"power law medium, constant duty", {}, {{"HTCOPT", "Power-Law Medium"}}, {{"UA.SPEC", kFixed, 93}}},
        {"film, evaporating", {}, {{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "Evaporating"}}, {{"UA.SPEC", kFixed, 93}}},
    };
    // Each case builds a model of its own, so a reference or specification assigned for one set of
    // options cannot carry over into the next.
    for (const auto& c : cases) {
        auto b = Condenser(c.connections, c.values);
        for (const auto& e : c.expected) {
            auto& v = Property(*b, e.path);
            // The suffix of the path decides how the value is read: a path ending in .SPEC holds
            // an integer code, anything else in the table a real. A new row for a string or
            // another integer member would need a branch of its own.
            if (std::string(e.path).ends_with(".SPEC"))
                EXPECT_EQ(v.Integer(), static_cast<int>(e.value)) << c.label << " " << e.path;
            else
                EXPECT_DOUBLE_EQ(v.Real(), e.value) << c.label << " " << e.path;
            // The value alone does not tell which rule applied. QR.SPEC ends up free through
            // statement 76, 78, 79 or 80, depending on the streams and the duty option, and just
            // the statement number separates these.
            EXPECT_EQ(v.Provenance().statement, e.statement) << c.label << " " << e.path;
        }
    }
}

// The phases and the true-component flag together pick one flash out of four. The names are
// compared without regard to case, and the flag changes the choice for two phases but not for
// vapor-liquid-liquid.
TEST(Condenser, TheOptionsChooseOneFlash) {
    struct Case {
        const char* phases;
        const char* trueComponents;  // as the user gives it, or null
        const char* flash;
    } cases[] = {
        {"Vapor-Liquid", nullptr, "PFLASH2"},
        {"Vapor-Liquid", "Yes", "PEFLASH2"},
        {"vapor-liquid-liquid", "Yes", "PFLASH3"},  // case is ignored; the flag only splits two phases
        {"VAPOR-LIQUID-FREEWATER", nullptr, "PFLASH2W"},
    };
    for (const auto& c : cases) {
        Values v = {{"VALIDPHASES", c.phases}};
        // A null leaves TRUECOMPS unset rather than setting it to "No", so the model's own default
        // is what gets tested.
        if (c.trueComponents) v.push_back({"TRUECOMPS", c.trueComponents});
        auto b = Condenser({}, v);
        // All four candidates are looked up, not just the expected one. A second flash made by
        // mistake would therefore fail the case as surely as a missing one.
        for (const char* flash : {"PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"})
            EXPECT_EQ(b->Exists(std::string(flash) + "(1)"), std::string(flash) == c.flash) << c.phases << " " << flash;
    }
    // The electrolyte flash gets the condenser's phases and chemistry.
    auto b = Condenser({}, {{"TRUECOMPS", "Yes"}});
    // The phases are an input of the condenser, so the flash must receive them by assignment.
    // Statement 72 in the next check shows that the value came from there and is not merely an
    // equal default of the flash.
    EXPECT_STREQ(Property(*b, "PEFLASH2(1).VALIDPHASES").String(), "Vapor-Liquid");
    EXPECT_EQ(Property(*b, "PEFLASH2(1).VALIDPHASES").Provenance().statement, 72);
}

// Here TRUECOMPS is not given by the user but derived from the component list. Each case after the
// first breaks one of the three conditions, and the fallback is then "No" from statement 71.
TEST(Condenser, TheComponentListsChemistryDecidesTheTrueComponents) {
    // Statement 70 needs the true-component approach, a chemistry other than "<none>" and two phases.
    struct Case {
        const char* label;
        // The option texts carry a closing quote, as in GLCHEM followed by a quote mark. The later
        // checks expect Chemistry.GLCHEM without it, so the quote ends the text and is not part of
        // the name.
        std::map<std::string, ZQValue> listOptions;
        const char* phases;
        const char* trueComponents;
        int statement;
        const char* flash;
    } cases[] = {
        {"chemistry, true components",
         {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}},
         "Vapor-Liquid",
         "Yes",
         70,
         "PEFLASH2"},
        {"no chemistry",
         {{"CHEMISTRY", EQL_StrSetValue("<none>\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}},
         "Vapor-Liquid",
         "No",
         71,
         "PFLASH2"},
        {"apparent components", {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}}, "Vapor-Liquid", "No", 71, "PFLASH2"},
        {"three phases",
         {{"CHEMISTRY", EQL_StrSetValue("GLCHEM\"")}, {"TRUE-COMP", EQL_StrSetValue("Yes\"")}},
         "Vapor-Liquid-Liquid",
         "No",
         71,
         "PFLASH3"},
    };
    for (const auto& c : cases) {
        // The model is created directly instead of through Condenser, because the component list's
        // options have to be in place before the run that evaluates the assignments.
        auto b = std::make_unique<kt::Built>("CONDENSER", Names{"A", "B"});
        for (const auto& [option, value] : c.listOptions) b->fs.SetComponentListOption("Default", option, value);
        // The run comes after the options are set. TRUECOMPS is worked out from them in this step,
        // and the flash is chosen from its result.
        b->Run({{"VALIDPHASES", c.phases}});
        EXPECT_STREQ(Property(*b, "TRUECOMPS").String(), c.trueComponents) << c.label;
        EXPECT_EQ(Property(*b, "TRUECOMPS").Provenance().statement, c.statement) << c.label;
        EXPECT_TRUE(b->Exists(std::string(c.flash) + "(1)")) << c.label;
        // When another flash is expected, PFLASH2 must be absent. This catches a default flash
        // left behind after the chemistry has switched the choice to PEFLASH2.
        EXPECT_EQ(b->Exists("PFLASH2(1)"), std::string(c.flash) == "PFLASH2") << c.label;
    }
    // The electrolyte flash, made in the pass that found the chemistry, gets its name.
    auto b = std::make_unique<kt::Built>("CONDENSER", Names{"A", "B"});
    // The phases are left at their default here. That default has to be a two-phase choice for
    // statement 70 to apply, since the checks below need PEFLASH2 to exist.
    b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLCHEM\""));
    b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    b->Run();
    // The chain runs from the list's CHEMISTRY option to CHEMID by statement 67, and from there to
    // the flash's CHEMISTRY by statement 73. Both ends are checked, so a break in either step can
    // be told apart.
    EXPECT_STREQ(Property(*b, "CHEMID").String(), "Chemistry.GLCHEM");
    EXPECT_EQ(Property(*b, "CHEMID").Provenance().statement, 67);
    EXPECT_STREQ(Property(*b, "PEFLASH2(1).CHEMISTRY").String(), "Chemistry.GLCHEM");
    // The flash does not exist until the true components are known, so its own assignment has to
    // be evaluated after it is made. An unassigned CHEMISTRY would show here.
    EXPECT_EQ(Property(*b, "PEFLASH2(1).CHEMISTRY").Provenance().statement, 73);
}

// ---- which equations ----

const Names kTwoPhaseLinks = {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn4",  "EQL_Eqn4",  "EQL_Eqn5", "EQL_Eqn5",
                              "EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn8", "EQL_Eqn9", "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12"};
// A name stands once for every component, so EQL_Eqn61 appears twice for A and B. Seven entries
// result, the seven balances counted in the end-to-end test.
const Names kPlainBalances = {"EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn61", "EQL_Eqn61", "EQL_Eqn62", "EQL_Eqn68", "EQL_Eqn69"};
// These two hold when the condenser finds its own pressure from the inlet and P_DIFF. With
// ISEXTERNAL set, EQL_Eqn70 and EQL_Eqn71 take their place.
const Names kOwnPressure = {"EQL_Eqn72", "EQL_Eqn73"};
// The suffix [1] is part of the equation's name and must be written in lookups too, as the
// residual table does for EQL_Eqn74[1].
const Names kConstantDuty = {"EQL_Eqn74[1]", "EQL_Eqn75"};
// The last entry, which ties the outlet's volume to RHO, depends on more than the phases. The
// external cases have EQL_Eqn98 instead, with EQL_Eqn99 added when pressure-driven feeds are
// connected.
const Names kTwoPhaseMixture = {"EQL_Eqn91", "EQL_Eqn92", "EQL_Eqn100"};

// The expected lists are put together from blocks in the model's order: flash links, balances,
// pressures, duty, mixture and last the coefficient's law. A block that an option replaces is
// written out in full in its case.
TEST(Condenser, EachConfigurationGivesItsEquationsInOrder) {
    struct Case {
        const char* label;
        Connections connections;
        Values values;
        Names expected;
    } cases[] = {
        {"defaults", {}, {}, Cat({kTwoPhaseLinks, kPlainBalances, kOwnPressure, kConstantDuty, kTwoPhaseMixture})},
        {"true components",
         {},
         {{"TRUECOMPS", "Yes"}},
         Cat({{"EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn16", "EQL_Eqn17", "EQL_Eqn17", "EQL_Eqn18",
               "EQL_Eqn19", "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23", "EQL_Eqn24", "EQL_Eqn25", "EQL_Eqn25"},
              {"EQL_Eqn58", "EQL_Eqn60", "EQL_Eqn63", "EQL_Eqn63", "EQL_Eqn64", "EQL_Eqn68", "EQL_Eqn69"},
              kOwnPressure,
              kConstantDuty,
              kTwoPhaseMixture})},
        {"three phases, feeds, external, pressure driven, LMTD with film coefficients",
         {{"FON", {"F1"}}, {"OUT_CHS", {"H3"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"ISEXTERNAL", "true"},
          {"GLOBALPDRIVEN", "true"},
          {"HEATOPT", "LMTD"},
          {"HTCOPT", "Film Coefficient"},
          {"CALCTYPE", "Process on tube-side"}},
         Cat({{"EQL_Eqn26", "EQL_Eqn27", "EQL_Eqn28", "EQL_Eqn28", "EQL_Eqn29", "EQL_Eqn29", "EQL_Eqn30",
               "EQL_Eqn30", "EQL_Eqn31", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn33", "EQL_Eqn34", "EQL_Eqn35",
               "EQL_Eqn36", "EQL_Eqn37", "EQL_Eqn38", "EQL_Eqn39", "EQL_Eqn40", "EQL_Eqn41"},
              {"hpc0", "EQL_Eqn58", "EQL_Eqn59", "EQL_Eqn65", "EQL_Eqn65", "EQL_Eqn67", "EQL_Eqn68", "EQL_Eqn69", "EQL_Eqn70", "EQL_Eqn71"},
              {"EQL_Eqn79", "EQL_Eqn80", "EQL_Eqn81", "EQL_Eqn82[1]", "EQL_Eqn83"},
              {"EQL_Eqn93", "EQL_Eqn94", "EQL_Eqn95[1]", "EQL_Eqn96", "EQL_Eqn97", "EQL_Eqn98", "EQL_Eqn99"},
              {"HTC_film_htcp_mass", "HTC_film_htcm_mass", "HTC_film_UA_HT"}})},
        {"free water, feeds on true components, heat stream in, evaporating",
         {{"FON", {"F1"}}, {"IN_HS", {"H1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}, {"HEATOPT", "Evaporating"}, {"HTCOPT", "Power-Law Process"}},
         Cat({{"EQL_Eqn42", "EQL_Eqn43", "EQL_Eqn44", "EQL_Eqn44", "EQL_Eqn45", "EQL_Eqn45", "EQL_Eqn46",
               "EQL_Eqn46", "EQL_Eqn47", "EQL_Eqn47", "EQL_Eqn48", "EQL_Eqn49", "EQL_Eqn50", "EQL_Eqn51",
               "EQL_Eqn52", "EQL_Eqn53", "EQL_Eqn54", "EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57"},
              {"EQL_Eqn58", "EQL_Eqn60", "EQL_Eqn66", "EQL_Eqn66", "EQL_Eqn67", "EQL_Eqn68", "EQL_Eqn69"},
              kOwnPressure,
              {"EQL_Eqn84", "EQL_Eqn85", "EQL_Eqn86", "EQL_Eqn87", "EQL_Eqn88", "EQL_Eqn89"},
              {"EQL_Eqn93", "EQL_Eqn94", "EQL_Eqn95[1]", "EQL_Eqn96", "EQL_Eqn97", "EQL_Eqn100"},
              {"HTC_PLH_UA_mass"}})},
        // As a column's condenser without the column's heat stream: no connection, and without
        // pressure-driven feeds no density statement for the outlet.
        {"external, constant temperature",
         {},
         {{"ISEXTERNAL", "true"}, {"HEATOPT", "Constant temperature"}, {"HTCOPT", "Power-Law Medium"}},
         Cat({kTwoPhaseLinks,
              kPlainBalances,
              {"EQL_Eqn70", "EQL_Eqn71", "EQL_Eqn76", "EQL_Eqn77", "EQL_Eqn78", "EQL_Eqn91", "EQL_Eqn92", "EQL_Eqn98"}})},
    };
    for (const auto& c : cases) {
        auto b = Condenser(c.connections, c.values);
        // Whole lists are compared, so a missing equation, an extra one, a wrong repeat count or a
        // changed order all fail.
        EXPECT_EQ(EquationNames(*b), c.expected) << c.label;
    }
}

// ---- residuals at hand-computed points ----

// Values chosen so that every equation has a residual of its own.
const Values kPoint = {
    {"VAPIN.F", "100"},
    {"VAPIN.Z(A)", "0.6"},
    {"VAPIN.Z(B)", "0.4"},
    {"VAPIN.H", "-2"},
    {"VAPIN.T", "80"},
    {"VAPIN.P", "2"},
    {"VAPIN.V", "15"},
    {"VAPIN.XVAR", "1.8"},
    {"LIQOUT.F", "101"},
    {"LIQOUT.Z(A)", "0.55"},
    {"LIQOUT.Z(B)", "0.45"},
    {"LIQOUT.H", "-3"},
    {"LIQOUT.T", "55"},
    {"LIQOUT.P", "1.9"},
    {"LIQOUT.V", "0.05"},
    {"LIQOUT.FRAC", "0.9"},
    {"LIQOUT.XVAR", "0.2"},
    {"Q", "-50"},
    {"QR", "-40"},
    {"T", "60"},
    {"P", "1.7"},
    {"P_DIFF", "0.2"},
    {"GEN(A)", "0.01"},
    {"GEN(B)", "0.02"},
    {"OUT_HS.Q", "30"},
    {"TMED", "20"},
    {"UA", "2"},
    {"TMED_IN", "20"},
    {"TMED_OUT", "30"},
    {"FL_MED", "1000"},
    {"HEATCP", "4.2"},
    {"LMTD", "-25"},
    {"QHT", "-0.5"},
    {"QL", "-3"},
    {"LAMBDA_HEAT", "2"},
    {"VF", "0.3"},
    {"LF", "0.7"},
    {"MWV", "20"},
    {"MWL", "30"},
    {"MW", "28"},
    {"RHO", "2"},
    {"RHOL", "40"},
    {"RHOV", "0.1"},
    {"BETA", "0.4"},
    {"MWL1", "25"},
    {"MWL2", "35"},
    {"LF1", "0.3"},
    {"LF2", "0.5"},
    {"RHOL1", "40"},
    {"RHOL2", "50"},
    {"UA_REF", "1.5"},
    {"F_REF", "80"},
    {"FM_REF", "2000"},
    {"UEXP", "0.8"},
    {"HTC_PROC", "0.9"},
    {"HTC_PROC_REF", "1"},
    {"F_PROC_REF", "90"},
    {"FM_PROC_REF", "2500"},
    {"UEXP_PROC", "0.6"},
    {"HTC_MED", "1.2"},
    {"HTC_MED_REF", "1.1"},
    {"FM_MED_REF", "900"},
    {"UEXP_MED", "0.7"},
    {"A_EXCH", "10"},
    {"FON(F1).F", "10"},
    {"FON(F1).Z(A)", "0.2"},
    {"FON(F1).Z(B)", "0.8"},
    {"FON(F1).H", "-1"},
    {"FON(F2).F", "5"},
    {"FON(F2).Z(A)", "0.5"},
    {"FON(F2).Z(B)", "0.5"},
    {"FON(F2).H", "-4"},
    {"IN_HS(H1).Q", "7"},
};

// The tube wall's term of the film laws, with the default tube: UCF15 D_O ln(D_O / D_I) / (2 KW).
double Wall() { return 1000.0 * 0.022225 * std::log(0.022225 / 0.018823) / (2 * 45.0); }

// The log-mean temperature difference of two end differences, (a - b) / ln(a / b).
double LogMean(double a, double b) { return (a - b) / std::log(a / b); }

// One row checks one equation. The residual is written as arithmetic on the values of kPoint, so
// that a reader can follow it back to the inputs instead of meeting a bare number.
struct ResidualCase {
    const char* label;
    Connections connections;
    // These are laid over the point and replace its values where the paths agree. An option such
    // as UA 3 thus changes the residual as well as the configuration.
    Values options;
    const char* equation;
    // Picks one among equations that share a name, counted from zero. For the component balances 0
    // is A and 1 is B; it stays 0 for a name that occurs once.
    int nth;
    double residual;
};

// Both feeds are connected together because the point gives values for both. They add 10 + 5 = 15
// to the flow, 10 * 0.2 + 5 * 0.5 = 4.5 of A and 10 * 0.8 + 5 * 0.5 = 10.5 of B.
const Connections kFeeds = {{"FON", {"F1", "F2"}}};
// The stream brings in a Q of 7, which the heat outlet's equation passes on: with a specified duty
// of -40 its residual is 30 + (-40 - 7) = -17, against 30 - 40 = -10 without the stream.
const Connections kHeatIn = {{"IN_HS", {"H1"}}};
const Values kTrue = {{"TRUECOMPS", "Yes"}};
const Values kLogMean = {{"HEATOPT", "LMTD"}};
const Values kThreePhase = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};

// Signs matter, since a residual is compared and not just its size. EQL_Eqn62, for example, gives
// -3 - (-2 - 50 / 100.00001), about -0.5, because the outlet's enthalpy stands on the left. The
// table uses kFeeds, kLogMean and the other constants while it is being initialised, so these must
// stay defined above it in this file.
const ResidualCase kResiduals[] = {
    // The outlet's fraction, the total flow, the compositions and the enthalpy, with no feed.
    {"no feed", {}, {}, "EQL_Eqn58", 0, -1.0 + 0.9},
    {"no feed", {}, {}, "EQL_Eqn59", 0, 101.0 - 100.0},
    {"no feed", {}, {}, "EQL_Eqn61", 0, 0.55 - 0.6},
    {"no feed", {}, {}, "EQL_Eqn61", 1, 0.45 - 0.4},
    {"no feed", {}, {}, "EQL_Eqn62", 0, -3.0 - (-2.0 + -50.0 / (100.0 + kEps))},
    // On true components the outlet carries what the chemistry generates per mole of it.
    {"true, no feed", {}, kTrue, "EQL_Eqn60", 0, 100.0 - 101.0 * (1.0 - 0.03)},
    {"true, no feed", {}, kTrue, "EQL_Eqn63", 0, 100.0 * 0.6 - 101.0 * (0.55 - 0.01)},
    {"true, no feed", {}, kTrue, "EQL_Eqn63", 1, 100.0 * 0.4 - 101.0 * (0.45 - 0.02)},
    {"true, no feed", {}, kTrue, "EQL_Eqn64", 0, (101.0 + kEps) * -3.0 - ((100.0 + kEps) * -2.0 + -50.0)},
    // Feeds: 10 at (0.2, 0.8) and -1, 5 at (0.5, 0.5) and -4.
    {"feeds", kFeeds, {}, "EQL_Eqn59", 0, 101.0 - (100.0 + 15.0)},
    {"feeds", kFeeds, {}, "EQL_Eqn65", 0, (101.0 + kEps) * 0.55 - ((100.0 + kEps) * 0.6 + (10 * 0.2 + 5 * 0.5))},
    {"feeds", kFeeds, {}, "EQL_Eqn65", 1, (101.0 + kEps) * 0.45 - ((100.0 + kEps) * 0.4 + (10 * 0.8 + 5 * 0.5))},
    {"feeds", kFeeds, {}, "EQL_Eqn67", 0, (101.0 + kEps) * -3.0 - ((100.0 + kEps) * -2.0 + (10 * -1.0 + 5 * -4.0) + -50.0)},
    {"true, feeds", kFeeds, kTrue, "EQL_Eqn60", 0, 115.0 - 101.0 * 0.97},
    {"true, feeds", kFeeds, kTrue, "EQL_Eqn66", 0, (100.0 + kEps) * 0.6 + 4.5 - (101.0 + kEps) * (0.55 - 0.01)},
    // Pressures and temperature.
    {"no feed", {}, {}, "EQL_Eqn68", 0, 1.9 - 2.0},
    {"no feed", {}, {}, "EQL_Eqn69", 0, 60.0 - 55.0},
    {"no feed", {}, {}, "EQL_Eqn72", 0, 1.7 + (0.2 - 2.0)},
    {"no feed", {}, {}, "EQL_Eqn73", 0, 0.2},
    {"external", {}, {{"ISEXTERNAL", "true"}}, "EQL_Eqn70", 0, 1.7 - 1.8},
    {"external", {}, {{"ISEXTERNAL", "true"}}, "EQL_Eqn71", 0, 0.2 - 100.0},
    {"external", {}, {{"ISEXTERNAL", "true"}}, "EQL_Eqn98", 0, 15.0 - 0.05},
    // Constant duty: the routine passes the specified duty far from the temperature limits; the
    // heat outlet carries the entering heat less the specified duty.
    {"constant duty", kHeatIn, {}, "EQL_Eqn74[1]", 0, -50.0 - -40.0},
    // Half a band from a limit the routine passes half the duty: cooling above T_MIN, heating below
    // T_MAX.
    {"cooling near the lower limit", kHeatIn, {{"T", "-250.65"}}, "EQL_Eqn74[1]", 0, -50.0 - -20.0},
    {"heating near the upper limit", kHeatIn, {{"QR", "40"}, {"T", "9724.35"}}, "EQL_Eqn74[1]", 0, -50.0 - 20.0},
    {"constant duty", kHeatIn, {}, "EQL_Eqn75", 0, 30.0 + (-40.0 - 7.0)},
    {"constant duty", kHeatIn, {}, "EQL_Eqn89", 0, 30.0},
    {"constant duty, no heat stream", {}, {}, "EQL_Eqn75", 0, 30.0 + -40.0},
    // A medium at 20 C with UA 2: Q = UA UCF6 (TMED - T).
    {"constant temperature", kHeatIn, {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn76", 0, -40.0 - -50.0},
    {"constant temperature", kHeatIn, {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn77", 0, -50.0 - 2 * 0.0036 * (20.0 - 60.0)},
    {"constant temperature", kHeatIn, {{"HEATOPT", "Constant temperature"}}, "EQL_Eqn78", 0, 30.0 + (-50.0 - 7.0)},
    // The log-mean difference: the process from VAPIN.T 80 to T 60, the medium from 20 to 30.
    {"LMTD", {}, kLogMean, "EQL_Eqn79", 0, -40.0 - -50.0},
    {"LMTD", {}, kLogMean, "EQL_Eqn80", 0, -50.0 - 2 * 0.0036 * -25.0},
    {"LMTD", {}, kLogMean, "EQL_Eqn81", 0, -50.0 - 1000.0 * 4.2 * (20.0 - 30.0) / 1e6},
    {"LMTD, no medium flow", {}, With(kLogMean, {{"FL_MED", "0"}}), "EQL_Eqn81", 0, -50.0 - kEps * 4.2 * (20.0 - 30.0) / 1e6},
    {"LMTD, no medium flow, a large flow margin", {}, With(kLogMean, {{"FL_MED", "0"}, {"EPS", "0.5"}}), "EQL_Eqn81", 0,
     -50.0 - 0.5 * 4.2 * (20.0 - 30.0) / 1e6},
    // Countercurrent: the ends 30 - 80 and 20 - 60; cocurrent: 20 - 80 and 30 - 60.
    {"LMTD", {}, kLogMean, "EQL_Eqn82[1]", 0, -25.0 - LogMean(30.0 - 80.0, 20.0 - 60.0)},
    {"LMTD, cocurrent", {}, With(kLogMean, {{"LMTDFLOWDIR", "Cocurrent"}}), "EQL_Eqn82[1]", 0, -25.0 - LogMean(20.0 - 80.0, 30.0 - 60.0)},
    {"LMTD", {}, kLogMean, "EQL_Eqn83", 0, 30.0 + -50.0},
    // Evaporating: the larger (nearer zero) of the transfer and the latent heat taken.
    {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, "EQL_Eqn84", 0, -40.0 - -50.0},
    {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, "EQL_Eqn85", 0, -0.5 - 2 * 0.0036 * (20.0 - 60.0)},
    {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, "EQL_Eqn86", 0, -3.0 + 1000.0 * 2.0 * 0.001},
    {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, "EQL_Eqn87", 0, -50.0 - -0.5},
    {"evaporating, the latent heat limits", {}, {{"HEATOPT", "Evaporating"}, {"QHT", "-3"}, {"QL", "-0.5"}}, "EQL_Eqn87", 0, -50.0 - -0.5},
    {"evaporating", {}, {{"HEATOPT", "Evaporating"}}, "EQL_Eqn88", 0, 30.0 + -50.0},
    // The mixture of two phases, and of three with liquid 1's share BETA.
    {"two phases", {}, {}, "EQL_Eqn91", 0, 28.0 - (0.3 * 20.0 + 0.7 * 30.0)},
    {"two phases", {}, {}, "EQL_Eqn92", 0, 1.0 - 2.0 * (0.7 / 40.0 + 0.3 / 0.1)},
    {"two phases", {}, {}, "EQL_Eqn100", 0, 1.0 - 0.05 * 2.0},
    {"three phases", {}, kThreePhase, "EQL_Eqn93", 0, 30.0 - (0.4 * 25.0 + (1.0 - 0.4) * 35.0)},
    {"three phases", {}, kThreePhase, "EQL_Eqn94", 0, 0.7 - (0.3 + 0.5)},
    {"three phases", {}, kThreePhase, "EQL_Eqn95[1]", 0, 0.4 - 0.3 / 0.7},
    {"three phases", {}, kThreePhase, "EQL_Eqn96", 0, 28.0 - (0.3 * 20.0 + 0.7 * 30.0)},
    {"three phases", {}, kThreePhase, "EQL_Eqn97", 0, 1.0 - 2.0 * (0.3 / 40.0 + 0.5 / 50.0 + 0.3 / 0.1)},
    {"external, pressure driven, feeds", kFeeds, {{"ISEXTERNAL", "true"}, {"GLOBALPDRIVEN", "true"}}, "EQL_Eqn99", 0, 1.0 - 0.05 * 2.0},
    // The coefficient's power laws: UA = UA_REF (flow / reference)^UEXP.
    {"power law process, mole",
     {},
     {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}},
     "HTC_PLH_UA_mole",
     0,
     2.0 - 1.5 * std::pow(100.0 / 80.0, 0.8)},
    {"power law process, mole, another coefficient",
     {},
     {{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}, {"UA", "3"}},
     "HTC_PLH_UA_mole",
     0,
     3.0 - 1.5 * std::pow(100.0 / 80.0, 0.8)},
    {"power law process, mass",
     {},
     {{"HTCOPT", "Power-Law Process"}},
     "HTC_PLH_UA_mass",
     0,
     2.0 - 1.5 * std::pow(100.0 * 28.0 / 2000.0, 0.8)},
    {"power law medium",
     {},
     With(kLogMean, {{"HTCOPT", "Power-Law Medium"}}),
     "HTC_PLH_UA_mass",
     0,
     2.0 - 1.5 * std::pow(1000.0 / 2000.0, 0.8)},
    {"power law medium, another coefficient",
     {},
     With(kLogMean, {{"HTCOPT", "Power-Law Medium"}, {"UA", "3"}}),
     "HTC_PLH_UA_mass",
     0,
     3.0 - 1.5 * std::pow(1000.0 / 2000.0, 0.8)},
    // Film coefficients: the films' power laws and the resistance on the outer tube area.
    {"film, mole",
     {},
     With(kLogMean, {{"HTCOPT", "Film Coefficient"}, {"HTCBASIS", "Mole"}}),
     "HTC_film_htcp_mole",
     0,
     0.9 - 1.0 * std::pow(100.0 / 90.0, 0.6)},
    {"film, mass",
     {},
     With(kLogMean, {{"HTCOPT", "Film Coefficient"}}),
     "HTC_film_htcp_mass",
     0,
     0.9 - 1.0 * std::pow(2800.0 / 2500.0, 0.6)},
    {"film, mass",
     {},
     With(kLogMean, {{"HTCOPT", "Film Coefficient"}}),
     "HTC_film_htcm_mass",
     0,
     1.2 - 1.1 * std::pow(1000.0 / 900.0, 0.7)},
    {"film, shell side",
     {},
     With(kLogMean, {{"HTCOPT", "Film Coefficient"}}),
     "HTC_film_UA_HS",
     0,
     10.0 / (2.0 + kEps) - (1.0 / (0.9 + kEps) + 0.022225 / 0.018823 / (1.2 + kEps) + Wall())},
    {"film, tube side",
     {},
     With(kLogMean, {{"HTCOPT", "Film Coefficient"}, {"CALCTYPE", "Process on tube-side"}}),
     "HTC_film_UA_HT",
     0,
     10.0 / (2.0 + kEps) - (1.0 / (1.2 + kEps) + 0.022225 / 0.018823 / (0.9 + kEps) + Wall())},
};

// The point's values for what the case has: the feeds' and heat streams' only when connected.
Values PointFor(const Connections& connections) {
    // The list is rebuilt for each case from kPoint. Values for a stream that is not connected are
    // left out, because their paths belong to port members that such a case does not have.
    Values v;
    for (const auto& [path, value] : kPoint) {
        // A path that belongs to neither of the two ports is kept, which includes OUT_HS.Q: it is
        // set even when no heat stream is connected to that port.
        bool connected = true;
        for (const char* port : {"FON(", "IN_HS("})
            if (path.starts_with(port)) {
                // The path now needs proof that its port is connected. The match is on the port's
                // name with its bracket and not on the stream, so a case connecting FON with F1
                // alone would still receive the values for F2.
                connected = false;
                for (const auto& c : connections) connected = connected || path.starts_with(c.first + "(");
            }
        if (connected) v.emplace_back(path, value);
    }
    return v;
}

// Every residual is taken at a point that does not solve the model. Most equations are therefore
// off by an amount of their own, and a swapped term or sign shows up as a wrong number.
TEST(Condenser, ResidualsAtAHandComputedPoint) {
    for (const auto& c : kResiduals) {
        // The order of the arguments counts: the case's options come second so that they win over
        // the point, as when QR 40 replaces the point's -40 for the heating case.
        auto b = Condenser(c.connections, With(PointFor(c.connections), c.options));
        // The tolerance is fine enough to see the flow margin in EQL_Eqn62, where EPS shifts the
        // result by about 5e-8. In the medium's equation with no flow the default margin
        // contributes just 4.2e-10, below the tolerance; the case with EPS 0.5 raises it to 2.1e-5
        // and makes it visible.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label << ": " << c.equation << " #" << c.nth;
    }
}

// The table above checks this equation against the LogMean helper. Here the helper is first
// checked against a closed value, so that the two cannot agree on the same mistake.
TEST(Condenser, TheLogMeanTemperatureDifferenceIsTheTextbooksAndNegativeWhenTheMediumCools) {
    // Medium 20 -> 30 against the process 80 -> 60, countercurrent: ends -50 and -40,
    // (-50 + 40) / ln(50 / 40) = -44.81420117...
    const double expected = -10.0 / std::log(1.25);
    EXPECT_NEAR(LogMean(30.0 - 80.0, 20.0 - 60.0), expected, 1e-12);
    // LMTD is replaced by the textbook value while the temperatures stay at the point's 80, 60, 20
    // and 30. The equation is then satisfied, where the point's own -25 leaves a residual.
    auto b = Condenser({}, With(kLogMean, With(PointFor({}), {{"LMTD", kt::Num(expected)}})));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn82[1]"), 0.0, 1e-9);
    // The differences are medium minus process, so a colder medium gives a negative result. With a
    // positive UA this makes Q negative, which is the sign of heat taken out.
    EXPECT_LT(expected, 0.0);
}

// A link that named the wrong member could still have a zero residual at the defaults, where many
// values coincide. Moving one side at a time shows which two members the equation really holds.
TEST(Condenser, EachFlashLinksItsOwnMembersToTheCondensers) {
    // The flash each option chooses, at the condenser's defaults: moving either side of a link
    // moves its residual.
    using Row = kt::LinkedRow;
    // A row gives the equation's number, the flash's member and the condenser's member. Empty
    // brackets stand for one link per component, so the 12 rows of PFLASH2 cover 15 equations. The
    // names differ for Z and H, which the flash shares with the liquid outlet.
    const struct {
        const char* label;
        Values options;
        std::string flash;
        std::vector<Row> rows;
    } cases[] = {
        {"vapour and liquid",
         {},
         "PFLASH2(1)",
         {{1, "T", "T"},
          {2, "P", "P"},
          {3, "Y()", "Y()"},
          {4, "X()", "X()"},
          {5, "Z()", "LIQOUT.Z()"},
          {6, "H", "LIQOUT.H"},
          {7, "LF", "LF"},
          {8, "VF", "VF"},
          {9, "MWV", "MWV"},
          {10, "MWL", "MWL"},
          {11, "RHOV", "RHOV"},
          {12, "RHOL", "RHOL"}}},
        {"true components",
         {{"TRUECOMPS", "Yes"}},
         "PEFLASH2(1)",
         {{13, "T", "T"},
          {14, "P", "P"},
          {15, "Y()", "Y()"},
          {16, "X()", "X()"},
          {17, "Z()", "LIQOUT.Z()"},
          {18, "H", "LIQOUT.H"},
          {19, "LF", "LF"},
          {20, "VF", "VF"},
          {21, "MWV", "MWV"},
          {22, "MWL", "MWL"},
          {23, "RHOV", "RHOV"},
          {24, "RHOL", "RHOL"},
          {25, "GEN()", "GEN()"}}},
        {"two liquids",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         "PFLASH3(1)",
         {{26, "T", "T"},
          {27, "P", "P"},
          {28, "Y()", "Y()"},
          {29, "X1()", "X1()"},
          {30, "X2()", "X2()"},
          {31, "Z()", "LIQOUT.Z()"},
          {32, "H", "LIQOUT.H"},
          {33, "LF1", "LF1"},
          {34, "LF2", "LF2"},
          {35, "VF", "VF"},
          {36, "MWV", "MWV"},
          {37, "MWL1", "MWL1"},
          {38, "MWL2", "MWL2"},
          {39, "RHOV", "RHOV"},
          {40, "RHOL1", "RHOL1"},
          {41, "RHOL2", "RHOL2"}}},
        {"free water",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         "PFLASH2W(1)",
         {{42, "T", "T"},
          {43, "P", "P"},
          {44, "Y()", "Y()"},
          {45, "X1()", "X1()"},
          {46, "X2()", "X2()"},
          {47, "Z()", "LIQOUT.Z()"},
          {48, "H", "LIQOUT.H"},
          {49, "LF1", "LF1"},
          {50, "LF2", "LF2"},
          {51, "VF", "VF"},
          {52, "MWV", "MWV"},
          {53, "MWL1", "MWL1"},
          {54, "MWL2", "MWL2"},
          {55, "RHOV", "RHOV"},
          {56, "RHOL1", "RHOL1"},
          {57, "RHOL2", "RHOL2"}}},
    };
    for (const auto& c : cases) {
        // The checks run inside a helper, so the label is attached here; otherwise a failure would
        // not say which of the four flashes it concerns.
        SCOPED_TRACE(c.label);
        auto b = Condenser({}, c.options);
        // The component names expand the bracketed rows into the links for A and B. They must be
        // the components the model was built with.
        kt::ExpectBothSidesMove(*b, kt::LinkedOf(c.flash, c.rows, {"A", "B"}));
    }
}

// ---- the condenser end to end ----

namespace law = proplaw;
using Vec = std::array<double, 2>;

// The law is called with the component's index, 0 for A and 1 for B, and weighted by the
// fractions. It takes a plain function as well as a lambda that fixes the temperature or inverts a
// density.
template <class Law>
double Mix(const Vec& x, Law law) {
    return x[0] * law(0) + x[1] * law(1);
}

// A vapour at 45 C condensing in part at 30 C and 1 bar (P_DIFF 0.1 below the inlet): the liquid at
// its bubble point x_A = (1 - K_B) / (K_A - K_B), the vapour y = K x, 40 % of the outlet vapour;
// the duty from the enthalpy balance; a medium from 10 to 20 C countercurrent, the log-mean
// difference from the textbook formula, UA and the medium flow from the duty.
Values ConsistentPoint(kt::Built& b) {
    // The margin and the unit factors are read from the model and not repeated here, so b must
    // already be built. The point then stays consistent if a default changes.
    const double eps = Property(b, "EPS").Real(), ucf6 = Property(b, "UCF6").Real(), ucf18 = Property(b, "UCF18").Real();
    const double t = 30.0, p = 1.0, pDiff = 0.1, tIn = 45.0, f = 100.0, vf = 0.4, lf = 1.0 - vf;
    // Both K values are taken at the outlet's temperature and pressure, which the vapour and the
    // liquid share at equilibrium.
    const Vec k = {law::KValue(0, t, p), law::KValue(1, t, p)};
    // Follows from K_A x_A + K_B (1 - x_A) = 1, which makes the vapour fractions sum to one. It
    // needs one K above 1 and the other below, or x_A falls outside 0 to 1.
    const double xa = (1.0 - k[1]) / (k[0] - k[1]);
    const Vec x = {xa, 1.0 - xa}, y = {k[0] * x[0], k[1] * x[1]};
    // The overall composition is the phase-weighted mean of x and y. Without feeds or reactions it
    // is also the inlet's composition, and it is used for both streams below.
    const Vec z = {lf * x[0] + vf * y[0], lf * x[1] + vf * y[1]};
    const double hl = Mix(x, [t](int c) { return law::LiquidEnthalpy(c, t); });
    const double hv = Mix(y, [t](int c) { return law::VapourEnthalpy(c, t); });
    const double h = lf * hl + vf * hv;
    // The inlet is taken as all vapour at 45 C with the overall composition, so the duty covers
    // both the cooling and the condensation.
    const double hIn = Mix(z, [tIn](int c) { return law::VapourEnthalpy(c, tIn); });
    // Molar volumes add up in the liquid, so the reciprocals of the densities are averaged and the
    // result inverted. Averaging the densities themselves would give another value.
    const double rhol = 1.0 / Mix(x, [](int c) { return 1.0 / law::LiquidDensity(c); });
    const double rhov = law::VapourDensity(t, p);
    const double mwl = Mix(x, law::MolWeight), mwv = Mix(y, law::MolWeight);
    // The same volume rule as EQL_Eqn92, solved for RHO: 1 = RHO (LF / RHOL + VF / RHOV).
    const double rho = 1.0 / (lf / rhol + vf / rhov);
    // EQL_Eqn62 divides the duty by the flow plus EPS, so the margin is included here. Leaving it
    // out would leave a residual in the enthalpy balance.
    const double q = (h - hIn) * (f + eps);
    const double tMedIn = 10.0, tMedOut = 20.0, heatCp = 4.2;
    // The countercurrent ends are 20 - 45 = -25 and 10 - 30 = -20, giving -5 / ln(1.25), about
    // -22.4. The ends must differ, since equal ones would make this formula 0 / 0.
    const double lmtd = LogMean(tMedOut - tIn, tMedIn - t);
    // EQL_Eqn80 solved for UA. Duty and temperature difference are both negative when heat is
    // removed, so the coefficient comes out positive.
    const double ua = q / (ucf6 * lmtd);
    // EQL_Eqn81 solved for the medium's flow. The medium warms by 10 degrees, so inlet minus
    // outlet is -10 and the negative duty gives a positive flow.
    const double flMed = q * ucf18 / (heatCp * (tMedIn - tMedOut));

    // The duty option is repeated although the callers already built with it, so the list
    // describes the log-mean configuration by itself when it is run.
    Values v = {{"HEATOPT", "LMTD"}};
    // Values travel as text, so the numbers go through kt::Num. The text must keep enough digits
    // for residuals checked to 1e-9.
    auto add = [&](const std::string& path, double value) { v.emplace_back(path, kt::Num(value)); };
    auto both = [&](const std::string& path, const Vec& value) {
        add(path + "(A)", value[0]);
        add(path + "(B)", value[1]);
    };
    // The empty prefix writes the condenser's own members and the other one the same members of
    // the flash. Equal values on both sides are what bring the link equations to zero.
    for (const std::string o : {"", "PFLASH2(1)."}) {
        add(o + "T", t);
        add(o + "P", p);
        both(o + "X", x);
        both(o + "Y", y);
        add(o + "LF", lf);
        add(o + "VF", vf);
        // This member belongs to the flash alone and has no counterpart in the condenser. Here it
        // equals VF, as both phases are present.
        if (!o.empty()) add(o + "VF_WIDE", vf);
        add(o + "MWL", mwl);
        add(o + "MWV", mwv);
        add(o + "RHOL", rhol);
        add(o + "RHOV", rhov);
    }
    // The flash's feed composition and enthalpy are linked to LIQOUT.Z and LIQOUT.H, so these must
    // be the same z and h that the outlet gets below.
    both("PFLASH2(1).Z", z);
    add("PFLASH2(1).H", h);
    add("PFLASH2(1).HL", hl);
    add("PFLASH2(1).HV", hv);
    // Molar density times molecular weight, the liquid's density on a mass basis.
    add("PFLASH2(1).RHOML", rhol * mwl);
    add("MW", vf * mwv + lf * mwl);
    add("RHO", rho);
    add("P_DIFF", pDiff);
    add("VAPIN.F", f);
    both("VAPIN.Z", z);
    add("VAPIN.H", hIn);
    add("VAPIN.T", tIn);
    // The condenser's pressure lies P_DIFF below the inlet's, so 1.0 + 0.1 = 1.1 satisfies
    // EQL_Eqn72.
    add("VAPIN.P", p + pDiff);
    add("LIQOUT.F", f);
    both("LIQOUT.Z", z);
    add("LIQOUT.H", h);
    add("LIQOUT.T", t);
    // The outlet's pressure follows the inlet's by EQL_Eqn68 and not the condenser's P, so it is
    // 1.1 here and not 1.0.
    add("LIQOUT.P", p + pDiff);
    // EQL_Eqn100 asks for V times RHO to be 1, so the volume is the reciprocal of the mixture's
    // density.
    add("LIQOUT.V", 1.0 / rho);
    add("LIQOUT.FRAC", 1.0);
    // EQL_Eqn73 wants this at zero when the condenser is not external. In the external
    // configuration EQL_Eqn71 compares it with the inlet's flow instead.
    add("LIQOUT.XVAR", 0.0);
    add("Q", q);
    add("QR", q);
    // With no heat stream entering, EQL_Eqn83 requires the heat outlet to be the duty with its
    // sign turned: heat leaving the process is positive in the stream.
    add("OUT_HS.Q", -q);
    add("TMED_IN", tMedIn);
    add("TMED_OUT", tMedOut);
    add("HEATCP", heatCp);
    add("LMTD", lmtd);
    add("UA", ua);
    add("FL_MED", flMed);
    return v;
}

// Zero residuals in the condenser and its flash together show that the equations agree with one
// another, which the single checks above cannot do.
TEST(Condenser, EveryEquationInForceIsZeroAtAConsistentPoint) {
    auto b = Condenser({{"VAPIN", {"V1"}}, {"LIQOUT", {"L1"}}}, {{"HEATOPT", "LMTD"}});
    // The first build supplies the constants the point needs, then a second run applies the point.
    // The two steps cannot be merged, since ConsistentPoint reads from the built model.
    b->Run(ConsistentPoint(*b));
    std::map<std::string, int> checked;
    // Goes through the objects of the whole flowsheet, so the flash made by the condenser is
    // covered without being named.
    for (EQL_ModelType* object : b->fs.ModelObjects()) {
        eqx::EquationSet set(*object);
        for (int e : eqx::InForce(set)) {
            // The count is kept per object because a loop over no equations would pass unnoticed;
            // the totals are compared at the end.
            ++checked[set.ObjectPath()];
            const double r = eqx::Residual(set, e);
            // A residual that is not a number fails this comparison as well, since NaN is not less
            // than or equal to anything.
            EXPECT_LE(std::fabs(r), 1e-9) << set.ObjectPath() << " " << set.Equations()[static_cast<size_t>(e)].name << " residual " << r;
        }
    }
    // The condenser's 15 links, 7 balances, 2 pressure statements, 5 duty statements and 3 of the
    // mixture; the flash's 15 equations over two components.
    EXPECT_EQ(checked["B1"], 32);
    // The flash has a count of its own, so an equation that moved between condenser and flash
    // would change both totals even if their sum stayed the same.
    EXPECT_EQ(checked["B1.PFLASH2(1)"], 15);
}

// Starting from zero residuals, a step in one member leaves a trace just where that member occurs.
// The test thus checks both that Q is in the five expected equations and that it is in no other of
// the condenser's.
TEST(Condenser, ADutyMovedOneStepShowsInTheEquationsThatHoldIt) {
    auto b = Condenser({{"VAPIN", {"V1"}}, {"LIQOUT", {"L1"}}}, {{"HEATOPT", "LMTD"}});
    b->Run(ConsistentPoint(*b));
    // Q is read after the second run, so the step starts from the consistent duty and not from the
    // value of the first build.
    const double d = 0.01, q = Property(*b, "Q").Real();
    // QR and the heat outlet keep their old values. Moving them along with Q would cancel the
    // steps in EQL_Eqn79 and EQL_Eqn83.
    b->Set("Q", kt::Num(q + d));
    // The enthalpy balance, the specified duty, the transfer, the medium and the heat outlet.
    const std::map<std::string, double> expected = {
        {"EQL_Eqn62", -d / (100.0 + kEps)}, {"EQL_Eqn79", -d}, {"EQL_Eqn80", d}, {"EQL_Eqn81", d}, {"EQL_Eqn83", d}};
    eqx::EquationSet set = b->Equations();
    for (int e : eqx::InForce(set)) {
        const std::string& name = set.Equations()[static_cast<size_t>(e)].name;
        const auto at = expected.find(name);
        // An equation missing from the map must stay at zero. For those listed, the size follows
        // from how Q enters: the enthalpy balance divides by the flow, -0.01 / 100.00001 or about
        // -1e-4, while the four duty equations move by the full step.
        EXPECT_NEAR(eqx::Residual(set, e), at != expected.end() ? at->second : 0.0, 1e-9) << name;
    }
}

}  // namespace condenser_test
