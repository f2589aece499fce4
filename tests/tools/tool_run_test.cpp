// The inspector as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "conformance/configurations.h"
#include "support/tool_run.h"

namespace tool_run_test {

struct Result {
    int status = -1;
    std::string out;
};

Result Inspect(const std::string& args) {
    Result r;
    // Built by appending: GCC 12 warns falsely about the bounds of a temporary when the literal path
    // is concatenated in one expression, depending on the path.
    std::string command = KESTREL_INSPECT_PATH;
    command.append(" ").append(args).append(" 2>&1");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Inspector, TheBuiltInExampleIsAConsistentMixer) {
    Result r = Inspect("");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Model INLETMIXERFWD V8.0 as B1"), std::string::npos);
    EXPECT_NE(r.out.find("EQL_Eqn1 [index 0, group 1]: FIN - sigma(IN_F(S1).F, IN_F(S2).F) = 0    residual 0\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("IF EQL_If2 [depth 1]: FIN > EPS    (holds)"), std::string::npos);
    EXPECT_NE(r.out.find("IN_F(S1).RT = 25                   Fixed  [default of its type]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GLOBALPDRIVEN = false                     [assigned by B1, statement 2]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos);
}

TEST(Inspector, JsonGivesTheSameReportWithResidualsNearZero) {
    Result r = Inspect("--json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"type\": \"INLETMIXERFWD\""), std::string::npos);
    EXPECT_NE(r.out.find("\"conforms\": true"), std::string::npos);
    EXPECT_NE(r.out.find("{\"path\": \"ZIN(A)\", \"value\": \"0.46\", \"spec\": \"Free\", \"origin\": \"user\"}"), std::string::npos)
        << r.out;
    // Every residual in force is zero to rounding.
    size_t at = 0;
    int active = 0;
    while ((at = r.out.find("\"residual\": ", at)) != std::string::npos) {
        at += 12;
        double v = std::stod(r.out.substr(at));
        size_t line = r.out.find('\n', at);
        if (r.out.substr(at, line - at).find("\"active\": true") != std::string::npos) {
            ++active;
            EXPECT_NEAR(v, 0.0, 1e-12);
        }
    }
    EXPECT_EQ(active, 5);
}

TEST(Inspector, OptionsBuildTheFlowsheetTheUserDescribes) {
    std::string file = kt::OwnFile("inspect_values.txt");
    {
        std::ofstream v(file);
        v << "# two feeds, pressure driven\nGLOBALPDRIVEN = true\nIN_F(F2).P = 3\n\nPIN = 2.5\n";
    }
    Result r = Inspect("inletmixer --components W,M --connect IN_F=F1,F2 --values " + file + " --set 'ZIN(W)=0.3'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Components: W, M"), std::string::npos);
    EXPECT_NE(r.out.find("EQL_Eqn9 [index 5, group 2]: IN_F(F2).P - PIN = 0    residual 0.5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ZIN(W) = 0.3"), std::string::npos);

    // A value for an element that the assignments make waits for the pass that makes it.
    Result later = Inspect("POWERLAW --set 'TOTERM(2)=Yes' --set NR=2");
    ASSERT_EQ(later.status, 0) << later.out;
    EXPECT_NE(later.out.find("TOTERM(2) = \"Yes\""), std::string::npos) << later.out;

    Result list = Inspect("--list");
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("INLETMIXER\n"), std::string::npos);
    EXPECT_NE(list.out.find("INLETMIXERFWD\n"), std::string::npos);
}

// The residual the text report gives for the first equation line that starts with `equation`
// ("EQL_Eqn14 [index 6,"); NaN when there is none.
double ResidualOf(const std::string& report, const std::string& equation) {
    size_t at = report.find(" " + equation);
    if (at == std::string::npos) return std::nan("");
    at = report.find("    residual ", at);
    return at == std::string::npos ? std::nan("") : std::stod(report.substr(at + 13));
}

TEST(Inspector, TimeDerivativesAndTheTimeReachTheResiduals) {
    const std::string file = kt::OwnFile("inspect_derivatives.txt");
    std::ofstream(file) << "$E = 7\nFIN = 4\nHIN = 2\nF_OUT = 1\nH_OUT = 3\nQ = 0.5\n";
    const std::string cstr = "REACTORBASE --set RTYPE=CSTR ";
    // A plug-flow reactor that has passed no volume yet, V=1, with FVOL0=2 over TAU=10 hours.
    const std::string pfr =
        "REACTORBASE --set RTYPE=PFR --set '$VCUM=3' --set FVOL=1 --set V=1 --set VCUM=0 --set VCUM_OLD=0 --set FVOL0=2 --set TAU=10 ";
    struct Case {
        std::string args;
        std::string equation;
        double residual;
    } cases[] = {
        // $MC(A) + (FV_OUT + FL_OUT + overflows) * ZTANK(A) - FIN * ZIN(A): 0.5 + 3 * 0.5 - 4 * 0.25.
        {cstr + "--set '$MC(A)=0.5' --set FIN=4 --set 'ZIN(A)=0.25' --set FV_OUT=1 --set FL_OUT=2 --set 'ZTANK(A)=0.5'",
         "EQL_Eqn14 [index 6,", 1.0},
        // $E - (FIN * HIN - F_OUT * H_OUT - overflows + Q), from a values file: 7 - (8 - 3 + 0.5).
        {cstr + "--values " + file, "EQL_Eqn75 ", 1.5},
        // $VCUM - FVOL.
        {pfr, "EQL_Eqn40 ", 2.0},
        // V - (VCUM - VCUM_OLD + FVOL0 * (TAU - hours elapsed)): 1 - 2 * (10 - 2.5), then 1 - 2 * (10 - 12.5).
        {pfr + "--time 2.5", "EQL_Eqn44 ", -14.0},
        {pfr + "--time 12.5", "EQL_Eqn44 ", 6.0},
        // Without --time, at time 0: 1 - 2 * (10 - 0).
        {pfr, "EQL_Eqn44 ", -19.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = Inspect(c.args);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NEAR(ResidualOf(r.out, c.equation), c.residual, 1e-9) << r.out.substr(0, 300);
    }
    // After TAU hours the volume balance of the vessel holds instead.
    EXPECT_NE(Inspect(pfr + "--time 12.5").out.find("IF EQL_If23 [depth 1]: time * (0.0002777777777777778 * TIMESCALER) > TAU    (holds)"),
              std::string::npos);
}

TEST(Inspector, ASinglePortIsConnectedByName) {
    // Heat enters through IN_HS; while OUT_HS is open it carries no heat (EQL_Eqn79).
    const Result open = Inspect("REACTORBASE --connect IN_HS=Q1 --set OUT_HS.Q=3");
    const Result connected = Inspect("REACTORBASE --connect IN_HS=Q1 --set OUT_HS.Q=3 --connect OUT_HS=H1");
    ASSERT_EQ(open.status, 0) << open.out;
    ASSERT_EQ(connected.status, 0) << connected.out;
    EXPECT_NEAR(ResidualOf(open.out, "EQL_Eqn79 "), 3.0, 1e-12) << open.out;
    EXPECT_EQ(connected.out.find("EQL_Eqn79"), std::string::npos);
    // The heat balance is there either way: OUT_HS.Q + Q - sigma(IN_HS(Q1).Q) = 3.
    EXPECT_NEAR(ResidualOf(connected.out, "EQL_Eqn93 "), 3.0, 1e-12) << connected.out;
}

TEST(Inspector, TheReportShowsEveryObjectOfTheTreeOrTheOneNamed) {
    const Result tree = Inspect("");
    ASSERT_EQ(tree.status, 0) << tree.out;
    const size_t top = tree.out.find("Model INLETMIXERFWD V8.0 as B1\n");
    const size_t port = tree.out.find("Port APPORT V8.0 as B1.IN_F(S2)\n");
    ASSERT_NE(port, std::string::npos) << tree.out;
    EXPECT_LT(top, port);
    EXPECT_NE(tree.out.find("  IN_F(S2).F = 3 ", port), std::string::npos);
    // The first object starts the report; each after it follows a blank line.
    EXPECT_EQ(top, 0u);
    size_t objects = 0;
    for (size_t at = 0; (at = tree.out.find(" V8.0 as B1", at)) != std::string::npos; ++at, ++objects) {
        const size_t line = tree.out.rfind('\n', at);
        if (objects == 0)
            EXPECT_EQ(line, std::string::npos) << tree.out.substr(0, at);
        else
            EXPECT_EQ(tree.out.compare(line - 1, 2, "\n\n"), 0) << tree.out.substr(line - 40, 80);
    }
    EXPECT_EQ(objects, 3u);

    const Result json = Inspect("--json");
    ASSERT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("  \"children\": [\n    {\n      \"id\": \"Port APPORT\\tV8.0\",\n      \"object\": \"B1.IN_F(S1)\""),
              std::string::npos)
        << json.out;
    // A child without children of its own closes its list on the same line; the last child closes
    // its parent's list on a line of its own, and the report ends with the object.
    EXPECT_NE(json.out.find("\"findings\": []},\n      \"children\": []\n    },\n    {\n      \"id\": \"Port APPORT\\tV8.0\",\n      "
                            "\"object\": \"B1.IN_F(S2)\""),
              std::string::npos)
        << json.out;
    const std::string end = "\"findings\": []},\n      \"children\": []\n    }\n  ]\n}\n";
    EXPECT_EQ(json.out.substr(json.out.size() - std::min(json.out.size(), end.size())), end);

    struct Case {
        const char* args;
        const char* shown;
        const char* notShown;
    } cases[] = {
        {"--object 'B1.IN_F(S2)'", "Port APPORT V8.0 as B1.IN_F(S2)\n", "IN_F(S1)"},
        {"--object 'IN_F(S2)' --json", "\"object\": \"B1.IN_F(S2)\"", "\"children\""},
        {"REACTORBASE --object OUT_HS", "  OUT_HS.Q = 0 ", "EQL_Eqn"},
        {"REACTORBASE --object B1", "Model REACTORBASE V8.0 as B1\n", " as B1.OUT_HS"},
        {"STRIPPER --object 'B1.STAGE(2)'", "Model STAGEZUK V8.0 as B1.STAGE(2)\n", " as B1.STAGE(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = Inspect(c.args);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(c.notShown), std::string::npos) << r.out;
    }
}

TEST(Inspector, SetsAndFurtherComponentListsAreGivenAsText) {
    const Result sets = Inspect("POWERLAW --set 'REACTIONS={1,3}' --component-list NC1=COAL,ASH");
    ASSERT_EQ(sets.status, 0) << sets.out;
    EXPECT_NE(sets.out.find("  REACTIONS = {1, 3} "), std::string::npos) << sets.out;
    EXPECT_NE(sets.out.find("Component list NC1: COAL, ASH\n"), std::string::npos);
    // Names that read as integers are names in a set of names.
    const Result names = Inspect("REACTORBASE --set 'STRAVAIL={2,Vapor}'");
    ASSERT_EQ(names.status, 0) << names.out;
    EXPECT_NE(names.out.find("  STRAVAIL = {2, Vapor} "), std::string::npos);
}

// The flooding submodels stand alone: their inputs, which a column stage links, are given by --set.
TEST(Inspector, FloodingSubmodelsBuildStandaloneFromTheirOptionsAndValues) {
    Result list = Inspect("--list");
    EXPECT_NE(list.out.find("TRAY_FLOOD\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("PACK_FLOOD\n"), std::string::npos) << list.out;

    // A_F - HOLE_AREA / ACTIVE_AREA = 0.05 - 0.08 / 1.5
    Result tray = Inspect("TRAY_FLOOD --set FLOOD_CALC_METH=Clear-Liquid-Height --set HOLE_AREA=0.08 --set ACTIVE_AREA=1.5 --set A_F=0.05");
    ASSERT_EQ(tray.status, 0) << tray.out;
    EXPECT_NEAR(ResidualOf(tray.out, "EQL_Eqn13 "), 0.05 - 0.08 / 1.5, 1e-9) << tray.out;
    EXPECT_NE(tray.out.find("conformance: counting and emission agree"), std::string::npos);

    // P_DROP_FLOOD_IN_H2O_PER_FT - 0.115 (200 * 0.3048)^0.7 = 2 - 2.0428163
    Result pack =
        Inspect("PACK_FLOOD --set FLOOD_CALC_METH=Kister-Gill --set PRESSFLOW=Leva --set PACK_FAC=200 --set P_DROP_FLOOD_IN_H2O_PER_FT=2");
    ASSERT_EQ(pack.status, 0) << pack.out;
    EXPECT_NEAR(ResidualOf(pack.out, "EQL_Eqn15 "), 2.0 - 2.0428162843567135, 1e-9) << pack.out;
    EXPECT_NE(pack.out.find(" EQL_Eqn19 "), std::string::npos) << pack.out;
    EXPECT_EQ(pack.out.find(" EQL_Eqn17 "), std::string::npos) << pack.out;
    EXPECT_NE(pack.out.find("conformance: counting and emission agree"), std::string::npos);
}

TEST(Inspector, AColumnStageShowsItsBalancesWithTheirResiduals) {
    // Flows per hour in a time unit of 60 s: 0.02 * 3600 / 60 - (10 * 0.4 + 2 * 0.5 - 0.1).
    Result r = Inspect(
        "STAGE --components A,B --connect FON=F1 --set GLOBALTIMESCALER=60 --set '$MC(A)=0.02' --set LIQIN.F=10 "
        "--set 'LIQIN.Z(A)=0.4' --set VAPIN.F=0 --set LIQOUT.F=0 --set FV_OUT=0 --set 'FON(F1).F=2' --set 'FON(F1).Z(A)=0.5' "
        "--set 'RATE(A)=-0.1'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("EQL_Eqn3 [index 0, group 2]: M - sigma(MC(A), MC(B)) = 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("EQL_Eqn4 [index 1, group 3]: $MC(A) * (3600 / TIMESCALER) - (LIQIN.F * LIQIN.Z(A) + VAPIN.F * VAPIN.Z(A) - "
                         "LIQOUT.F * LIQOUT.Z(A) - FV_OUT * Y(A) + sigma(FON(F1).F * FON(F1).Z(A)) + sigma() - sigma() - sigma() - "
                         "sigma() - sigma() - sigma() - sigma() - sigma() - sigma() - sigma() + RATE(A)) = 0    residual -3.7\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("EQL_Eqn8 [index 3, group 3]: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("EQL_Eqn20 [index 6, group 5]: E + (UCF13 * P * V - (MV * HV + ML * HL)) = 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos);
}

TEST(Inspector, ComponentListOptionsReachTheModelsAndTheReport) {
    Result r = Inspect(
        "REACTORBASE2 --component-list NC1=COAL --component-option CHEMISTRY=GLCHEM --component-option true-comp=Yes "
        "--component-option 'NC1.POLY-ATT={SFRAC, SFLOW}' --component-option NC1.SITES=3");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Options of component list Default: CHEMISTRY = {GLCHEM}, TRUE-COMP = {Yes}\n"), std::string::npos)
        << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("Options of component list NC1: POLY-ATT = {SFRAC, SFLOW}, SITES = {3}\n"), std::string::npos);
    EXPECT_NE(r.out.find("GLOBALCHEM = {GLCHEM} "), std::string::npos);  // read by the tank's assignments

    Result json = Inspect("REACTORBASE2 --json --component-option 'CHEMISTRY={}'");
    ASSERT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("\"component_options\": {\"Default\": {\"CHEMISTRY\": []}},"), std::string::npos) << json.out.substr(0, 400);

    // Each list in the order given with its names, and each list's options with their names.
    Result lists = Inspect(
        "REACTORBASE2 --json --component-list NC1=COAL,ASH --component-list NC2=ORE --component-option CHEMISTRY=GLCHEM "
        "--component-option true-comp=Yes --component-option 'NC1.POLY-ATT={SFRAC, SFLOW}' --component-option NC1.SITES=3");
    ASSERT_EQ(lists.status, 0) << lists.out;
    EXPECT_NE(lists.out.find("\n  \"component_lists\": {\"NC1\": [\"COAL\", \"ASH\"], \"NC2\": [\"ORE\"]},\n  \"component_options\": "
                             "{\"Default\": {\"CHEMISTRY\": [\"GLCHEM\"], \"TRUE-COMP\": [\"Yes\"]}, \"NC1\": {\"POLY-ATT\": [\"SFRAC\", "
                             "\"SFLOW\"], \"SITES\": [\"3\"]}},\n"),
              std::string::npos)
        << lists.out.substr(0, 600);
}

TEST(Inspector, AnExternalTheModelCannotDoWithoutGetsAStandIn) {
    // A column stage's kinetics read the stage's holdups through their externals.
    Result r = Inspect("USERREACTION --set MODTYPE=QEVTORN --set ML=2");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("  ML = 2 "), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("  RHOV = "), std::string::npos);
    // A stage alone does without the column's reverse-flow flag, unless it is asked for.
    EXPECT_EQ(Inspect("STAGEZUK").out.find("  REVERSEFLOW = "), std::string::npos);
    EXPECT_NE(Inspect("STAGEZUK --external REVERSEFLOW --set REVERSEFLOW=true").out.find("  REVERSEFLOW = true "), std::string::npos);
    // A value for it, in any case, asks for it as well.
    EXPECT_NE(Inspect("STAGEZUK --set reverseflow=true").out.find("  REVERSEFLOW = true "), std::string::npos);
}

TEST(Inspector, ADistributionBuildsOverAStandInOfItsDomain) {
    // The domain's defaults: nine nodes, 0 to 8, and a first derivative at each, with the residuals
    // at the values given (one node value off a flat profile).
    Result r = Inspect("DISTRIBUTION1DREV --set 'VALUE(1)=0.25' --set 'DDX(0)=2'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Model DOMAINREV V8.0 as XDOMAIN (stand-in for the external XDOMAIN of B1)"), std::string::npos)
        << r.out.substr(0, 2000);
    for (const char* array : {"VALUE", "DIRECTION", "DDX"}) {
        EXPECT_NE(r.out.find(std::string("  ") + array + "(8) = "), std::string::npos) << array;
        EXPECT_EQ(r.out.find(std::string("  ") + array + "(9) = "), std::string::npos) << array;
    }
    EXPECT_NE(r.out.find("  DIRECTION(8) = 1                                  Fixed  [assigned by B1, statement 9]"), std::string::npos);
    const std::string own = r.out.substr(0, r.out.find("Model DOMAINREV V8.0 as XDOMAIN"));
    EXPECT_NE(own.find("  EQL_Eqn2 [index 0, group 2]: DDX(0) * XDOMAIN.SECTION(1).STEPLENGTH + (VALUE(0) - VALUE(1)) = 0    residual 0\n"),
              std::string::npos)
        << own;
    EXPECT_NE(own.find("  EQL_Eqn3 [index 1, group 2]: -(DIRECTION(1) * (VALUE(1) - DDX(1) * XDOMAIN.SECTION(1).STEPLENGTH - VALUE(0)) + "
                       "(1 - DIRECTION(1)) * (VALUE(2) - DDX(1) * XDOMAIN.SECTION(1).STEPLENGTH - VALUE(1))) = 0    residual -0.25\n"),
              std::string::npos);
    EXPECT_NE(own.find("  EQL_Eqn3 [index 2, group 2]: "), std::string::npos);
    EXPECT_NE(own.find("    residual 0.25\n"), std::string::npos);
    EXPECT_NE(own.find("  EQL_Eqn6 [index 8, group 2]: DDX(8) * XDOMAIN.SECTION(1).STEPLENGTH + (VALUE(7) - VALUE(8)) = 0"),
              std::string::npos);
    EXPECT_NE(own.find("  equations: 9\n"), std::string::npos);
    EXPECT_NE(own.find("conformance: counting and emission agree"), std::string::npos);

    // A length domain with three collocation elements: ten nodes, a first derivative at each.
    Result ocfe = Inspect("DISTRIBUTION1DREV --external XDOMAIN=LENGTHDOMAINREV --set XDOMAIN.DISCRETIZATIONMETHOD=OCFE3");
    ASSERT_EQ(ocfe.status, 0) << ocfe.out;
    EXPECT_NE(ocfe.out.find("Model LENGTHDOMAINREV V8.0 as XDOMAIN"), std::string::npos) << ocfe.out;
    for (const char* array : {"VALUE", "DIRECTION", "DDX"}) {
        EXPECT_NE(ocfe.out.find(std::string("  ") + array + "(9) = "), std::string::npos) << array;
        EXPECT_EQ(ocfe.out.find(std::string("  ") + array + "(10) = "), std::string::npos) << array;
    }
    const std::string ocfeOwn = ocfe.out.substr(0, ocfe.out.find("Model LENGTHDOMAINREV V8.0 as XDOMAIN"));
    EXPECT_NE(ocfeOwn.find("  EQL_Eqn87 [index 0, group 10]: "), std::string::npos) << ocfeOwn;
    EXPECT_NE(ocfeOwn.find("  equations: 10\n"), std::string::npos);
    EXPECT_NE(ocfeOwn.find("conformance: counting and emission agree"), std::string::npos);

    // Every method of the domain, counting and emission agreeing.
    for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"}) {
        Result m = Inspect(std::string("DISTRIBUTION1DREV --set XDOMAIN.DISCRETIZATIONMETHOD=") + method);
        ASSERT_EQ(m.status, 0) << method << "\n" << m.out;
        const std::string mine = m.out.substr(0, m.out.find("Model DOMAINREV V8.0 as XDOMAIN"));
        EXPECT_EQ(mine.find("  equations: 0\n"), std::string::npos) << method;
        EXPECT_NE(mine.find("conformance: counting and emission agree"), std::string::npos) << method << "\n" << mine;
    }
}

TEST(Inspector, AStandInIsOfTheTypeTheExternalIsDeclaredWith) {
    // The pipe section's options take the defaults of their option types, and the equations follow.
    Result r = Inspect("PIPEPRESCALC");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("  HLDTYP = \"Lockhart-Martinelli\""), std::string::npos) << r.out.substr(0, 3000);
    EXPECT_NE(r.out.find("  VALIDPHASES = \"Vapor-Liquid\""), std::string::npos);
    EXPECT_NE(r.out.find("  DIAM = 1 "), std::string::npos);
    EXPECT_NE(r.out.find("EQL_If6"), std::string::npos);
    EXPECT_NE(r.out.find("EQL_Eqn5 "), std::string::npos);
    Result slack = Inspect("PIPEPRESCALC --set HLDTYP=Slack --set BLOCKVERSION=21.1 --set VALIDPHASES=Solid-Only");
    ASSERT_EQ(slack.status, 0) << slack.out;
    EXPECT_NE(slack.out.find("EQL_Eqn9[1]"), std::string::npos) << slack.out.substr(0, 3000);
    EXPECT_NE(slack.out.find("EQL_Eqn14 "), std::string::npos);
    EXPECT_EQ(slack.out.find("EQL_Eqn4 "), std::string::npos);
}

TEST(Inspector, TheHoldupCorrelationBuildsOnlyWithSwitchWidthsThatAreNotZero) {
    // The widths' stand-ins take the default 0 of a real parameter: one line naming the first.
    const Result zero = Inspect("BBH");
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(std::count(zero.out.begin(), zero.out.end(), '\n'), 1) << zero.out;
    EXPECT_NE(zero.out.find("'LAMDA_BW' is 0"), std::string::npos) << zero.out;

    const std::string widths = "BBH --set LAMDA_BW=0.001 --set NFR_BW=0.01";
    for (const auto& [args, equations] :
         {std::pair{widths, "  equations: 24\n"}, std::pair{widths + " --set THETA=-0.1", "  equations: 25\n"}}) {
        SCOPED_TRACE(args);
        const Result r = Inspect(args);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(equations), std::string::npos) << r.out.substr(0, 3000);
        EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos);
    }
    // -0.1771168460404609, shown to nine digits.
    EXPECT_NE(Inspect(widths + " --set THETA=-0.1").out.find("  SINPHI = -0.177116846 "), std::string::npos);
}

}  // namespace tool_run_test

namespace tool_run_test {

// The valve characteristic and the fittings build alone with their defaults; a curve taken beyond its
// range shows the user the operation that has no value instead of a residual.
TEST(Inspector, TheValveCharacteristicAndTheFittingsBuildAloneAndAnOperationWithoutValueIsShown) {
    Result list = Inspect("--list");
    EXPECT_NE(list.out.find("VALTYPE\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("PIPEFITTINGS\n"), std::string::npos) << list.out;
    for (const char* type : {"VALTYPE", "PIPEFITTINGS"}) {
        Result r = Inspect(type);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos) << r.out;
    }
    Result beyond = Inspect("VALTYPE --set CHAR_EQN=HYPERBOLIC --set POS=101");
    ASSERT_EQ(beyond.status, 0) << beyond.out;
    const size_t at = beyond.out.find(" EQL_Eqn9 ");
    ASSERT_NE(at, std::string::npos) << beyond.out;
    const std::string line = beyond.out.substr(at, beyond.out.find('\n', beyond.out.find("residual", at)) - at);
    EXPECT_NE(line.find("residual: "), std::string::npos) << line;
    EXPECT_NE(line.find("the square root of a negative number"), std::string::npos) << line;
}

}  // namespace tool_run_test

namespace tool_run_test {

// The lumped pipe builds alone over stand-ins of its externals, with the property models of its
// phase set and both pressure-drop elements.
TEST(Inspector, TheLumpedPipeBuildsAloneWithThePropertyModelsOfItsPhaseSet) {
    Result defaults = Inspect("PIPE_CDP2");
    ASSERT_EQ(defaults.status, 0) << defaults.out;
    for (const char* element : {"PROPS_FLASH2 V8.0 as B1.PFLASH2I(1)\n", "PROPS_FLASH2 V8.0 as B1.PFLASH2O(1)\n",
                                "PIPEPRESCALC V8.0 as B1.PCALC(1)\n", "PIPEPRESCALC V8.0 as B1.PCALC(2)\n"})
        EXPECT_NE(defaults.out.find(std::string("Model ") + element), std::string::npos) << element;
    EXPECT_NE(defaults.out.find("conformance: counting and emission agree"), std::string::npos);
    Result three = Inspect("PIPE_CDP2 --set VALIDPHASES=Vapor-Liquid-Liquid");
    ASSERT_EQ(three.status, 0) << three.out;
    EXPECT_NE(three.out.find("Model PROPS_FLASH3 V8.0 as B1.PFLASH3I(1)\n"), std::string::npos);
    EXPECT_NE(three.out.find("Model PROPS_FLASH3 V8.0 as B1.PFLASH3O(1)\n"), std::string::npos);
    EXPECT_EQ(three.out.find("as B1.PFLASH2I(1)"), std::string::npos);
}

// The distributed pipe, second version, builds alone once its number of intervals is given: one
// property model of its phase set per point. Without it the build ends in the error that names it.
TEST(Inspector, TheSecondDistributedPipeBuildsWithOnePropertyModelPerPoint) {
    Result flash = Inspect("PIPE_INT2 --set NPTS=4");
    ASSERT_EQ(flash.status, 0) << flash.out;
    for (int i = 0; i <= 4; ++i)
        EXPECT_NE(flash.out.find("Model PROPS_FLASH2 V8.0 as B1.PFLASH2_(" + std::to_string(i) + ")\n"), std::string::npos) << i;
    EXPECT_EQ(flash.out.find("as B1.PFLASH2_(5)"), std::string::npos);
    EXPECT_NE(flash.out.find("conformance: counting and emission agree"), std::string::npos);
    Result vapour = Inspect("PIPE_INT2 --set NPTS=4 --set VALIDPHASES=Vapor-Only");
    ASSERT_EQ(vapour.status, 0) << vapour.out;
    for (int i = 0; i <= 4; ++i)
        EXPECT_NE(vapour.out.find("Model PROPS_VAPOR V8.0 as B1.PVAP_(" + std::to_string(i) + ")\n"), std::string::npos) << i;
    EXPECT_EQ(vapour.out.find("as B1.PFLASH2_("), std::string::npos);
    Result reverse = Inspect("PIPE_INT2 --set NPTS=4 --set INITIALIZE=No --set GLOBALRFLOW=true --set PDRIVEN=true");
    ASSERT_EQ(reverse.status, 0) << reverse.out;
    EXPECT_NE(reverse.out.find("conformance: counting and emission agree"), std::string::npos);
    Result none = Inspect("PIPE_INT2");
    EXPECT_NE(none.status, 0);
    EXPECT_NE(none.out.find("NPTS' is 0, below 2"), std::string::npos) << none.out;
}

}  // namespace tool_run_test

namespace tool_run_test {

// The third lumped pipe builds alone over stand-ins of its externals, its two ports among them, with
// the property models of its default phase set and both pressure-drop elements.
TEST(Inspector, TheThirdLumpedPipeBuildsAloneOverStandInsOfItsPorts) {
    Result defaults = Inspect("PIPE_CDP3");
    ASSERT_EQ(defaults.status, 0) << defaults.out;
    for (const char* element : {"Model PROPS_FLASH2 V8.0 as B1.PFLASH2I(1)\n", "Model PROPS_FLASH2 V8.0 as B1.PFLASH2O(1)\n",
                                "Model PIPEPRESCALC V8.0 as B1.PCALC(1)\n", "Model PIPEPRESCALC V8.0 as B1.PCALC(2)\n",
                                "Port MATERIALPORTRPREV V8.0 as IN_F (stand-in for the external IN_F of B1)\n",
                                "Port MATERIALPORTRPREV V8.0 as OUT_P (stand-in for the external OUT_P of B1)\n"})
        EXPECT_NE(defaults.out.find(element), std::string::npos) << element;
    EXPECT_NE(defaults.out.find("conformance: counting and emission agree"), std::string::npos);
    EXPECT_EQ(defaults.out.find(" finding(s)\n"), std::string::npos);
}

// The lines of the text report for the call whose first line is `head`: that line and the indented
// ones after it; empty when the report has no such call.
std::string CallLines(const std::string& report, const std::string& head) {
    const size_t at = report.find(head);
    if (at == std::string::npos) return "";
    size_t end = at + head.size();
    while (report.compare(end, 4, "    ") == 0) end = report.find('\n', end) + 1;
    return report.substr(at, end - at);
}

// The line of the JSON report that starts with `head`: one call.
std::string JsonLine(const std::string& report, const std::string& head) {
    const size_t at = report.find(head);
    return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

// The inputs or outputs (`role`) of a call in the order shown, each as its element's path or as
// "by value " and the constant: from its text lines, each numbered after the one before, or from its
// JSON line.
std::vector<std::string> TextArguments(const std::string& lines, const std::string& role) {
    std::vector<std::string> shown;
    for (size_t at = 0; (at = lines.find("    " + role + " " + std::to_string(shown.size() + 1) + ": ", at)) != std::string::npos;) {
        at = lines.find(": ", at) + 2;
        const std::string line = lines.substr(at, lines.find('\n', at) - at);
        shown.push_back(line.substr(0, line.find(" = ")));
    }
    return shown;
}

std::vector<std::string> JsonArguments(const std::string& line, const std::string& role) {
    std::vector<std::string> shown;
    const size_t from = line.find("\"" + role + "s\": [");
    if (from == std::string::npos) return shown;
    const size_t to = line.find(']', from);
    const std::string element = "{\"path\": \"", constant = "{\"by_value\": true, \"value\": \"";
    for (size_t at = line.find('{', from); at < to; at = line.find('{', at + 1)) {
        if (line.compare(at, element.size(), element) == 0) {
            const size_t p = at + element.size();
            shown.push_back(line.substr(p, line.find('"', p) - p));
        } else if (line.compare(at, constant.size(), constant) == 0) {
            const size_t p = at + constant.size();
            shown.push_back("by value " + line.substr(p, line.find('"', p) - p));
        } else {
            shown.push_back("?");
        }
    }
    return shown;
}

// A procedure call shows its call-site id, mode, group and routine, and the elements and constants
// it passes in the order the model passes them, in the text report and in the JSON report: two
// arguments passed the wrong way round show so.
TEST(Inspector, AProcedureCallShowsItsRoutineAndItsArgumentsInTheOrderPassed) {
    struct Case {
        const char* args;
        const char* type;
        const char* call;
        int mode;
        int group;
        const char* routine;
        const char* library;
        std::vector<std::string> inputs;   // the first inputs, in order
        std::vector<std::string> outputs;  // the first outputs, in order
    };
    const Case cases[] = {
        {"PIPEPRESCALC", "PIPEPRESCALC", "EQL_Eqn10", 0, 5, "ZQ55IF_splimit", "Lathe", {"DP_FRIC_C", "DPMIN", "DPMAX"}, {"DP_FR"}},
        {"PIPEPRESCALC --set BLOCKVERSION=20",
         "PIPEPRESCALC",
         "EQL_Eqn9",
         0,
         4,
         "ZQ55IF_SPPINT3",
         "Kestrel",
         {"DIAM", "DX", "EFF", "ANGLE", "RELRUF", "VOIDAGE", "DIA_PART", "SPHERICITY", "VEL", "P_OUT"},
         {"ML_FAC", "DP_FRIC_C", "DP_ACC"}},
        {"LHHW --set NR=1 --component-option KBASE=1",
         "LHHW",
         "EQL_Eqn18",
         0,
         4,
         "ZQ55IF_spenth_molar",
         "Kestrel",
         {"T_STD", "P_STD", "by value 1"},
         {"HV(A)", "HV(B)"}},
        // A real constant passed by value shows in the report's number form, as a residual does.
        {"DECANTERQEV",
         "DECANTERQEV",
         "EQL_Eqn55",
         5,
         43,
         "ZQ55IF_spl12x",
         "Lathe",
         {"by value 1", "VL1", "VL2", "F_MAX"},
         {"LIQ1DRAW(1).FRAC", "FL1_OVER(1)"}},
    };
    const auto prefix = [](std::vector<std::string> shown, size_t n) {
        shown.resize(std::min(shown.size(), n));
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const kt::CallSites* sites = kt::CallSitesOf(c.type);
        ASSERT_NE(sites, nullptr);
        const std::string site = std::to_string(sites->at(c.call)), mode = std::to_string(c.mode), group = std::to_string(c.group);

        const Result text = Inspect(c.args);
        ASSERT_EQ(text.status, 0) << text.out;
        const std::string lines = CallLines(text.out, "  " + std::string(c.call) + " [site " + site + ", mode " + mode + ", group " + group +
                                                          "]: " + c.routine + " of library " + c.library + "\n");
        ASSERT_FALSE(lines.empty()) << text.out.substr(std::min(text.out.size(), text.out.find("Procedure calls")));
        EXPECT_EQ(prefix(TextArguments(lines, "input"), c.inputs.size()), c.inputs) << lines;
        EXPECT_EQ(prefix(TextArguments(lines, "output"), c.outputs.size()), c.outputs) << lines;

        const Result json = Inspect(std::string(c.args) + " --json");
        ASSERT_EQ(json.status, 0) << json.out;
        const std::string line =
            JsonLine(json.out, "{\"name\": \"" + std::string(c.call) + "\", \"site\": " + site + ", \"mode\": " + mode + ", \"group\": " + group +
                                   ", \"routine\": \"" + c.routine + "\", \"library\": \"" + c.library + "\", \"inputs\": [");
        ASSERT_FALSE(line.empty()) << json.out.substr(std::min(json.out.size(), json.out.find("\"calls\"")), 2000);
        EXPECT_EQ(prefix(JsonArguments(line, "input"), c.inputs.size()), c.inputs) << line;
        EXPECT_EQ(prefix(JsonArguments(line, "output"), c.outputs.size()), c.outputs) << line;
    }
}

}  // namespace tool_run_test
