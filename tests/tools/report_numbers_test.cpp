// The numbers of the inspector's report: a residual and the time to twelve significant digits in the
// shortest form (an exponent where the digits would not fit), a value as the host writes it, to ten;
// and the summary's counts, worked out by hand from the forward-flow inlet mixer's equations.
#include <gtest/gtest.h>

#include <string>

#include "support/tool_run.h"

namespace report_numbers_test {

// The forward-flow inlet mixer over two feeds without flow: its first equation, FIN - sigma(IN_F(S1).F,
// IN_F(S2).F), has FIN for its residual.
const std::string kMixer = "INLETMIXERFWD --connect IN_F=S1,S2 --set 'IN_F(S1).F=0' --set 'IN_F(S2).F=0'";
const std::string kFirst = "EQL_Eqn1 [index 0, group 1]: FIN - sigma(IN_F(S1).F, IN_F(S2).F) = 0    residual ";
const std::string kFirstJson =
    "{\"name\": \"EQL_Eqn1\", \"index\": 0, \"group\": 1, \"infix\": \"FIN - sigma(IN_F(S1).F, IN_F(S2).F)\", \"residual\": ";

TEST(InspectorReport, ResidualsAndTheTimeShowTwelveDigitsAndValuesTheHostsTen) {
    const struct {
        const char* fin;
        const char* residual;  // the same in the text and the JSON report
        const char* value;
    } cases[] = {
        {"123456.7890123456", "123456.789012", "123456.789"},                            // not fixed: no zeros after the digits
        {"0.6666666666666666", "0.666666666667", "0.6666666667"},                        // rounded at the last digit shown
        {"1234567890123456", "1.23456789012e+15", "1.23456789e+15"},                     // an exponent past the digits
        {"0.000000125", "1.25e-07", "1.25e-07"},                                         // and for a small number
        {"5", "5", "5"},                                                                 // not scientific: no exponent
        {"-0.1771168460404609", "-0.17711684604", "-0.177116846"},                       // the zeros left out at the end
        {"1e308 --set 'IN_F(S1).F=-1e308' --set 'IN_F(S2).F=-1e308'", "inf", "1e+308"},  // the sum overflows
    };
    for (const auto& c : cases) {
        const std::string args = kMixer + " --set FIN=" + c.fin;
        SCOPED_TRACE(args);
        const kt::Inspected text = kt::RunInspector(args);
        ASSERT_EQ(text.status, 0) << text.out;
        EXPECT_NE(text.out.find("\n  " + kFirst + c.residual + "\n"), std::string::npos) << text.out.substr(0, 2000);
        EXPECT_NE(text.out.find("\n  FIN = " + std::string(c.value) + " "), std::string::npos) << text.out.substr(0, 2000);

        const kt::Inspected json = kt::RunInspector(args + " --json");
        ASSERT_EQ(json.status, 0) << json.out;
        // JSON has no infinity: a residual that is not finite is null.
        const std::string residual = std::string(c.residual) == "inf" ? "null" : c.residual;
        EXPECT_NE(json.out.find(kFirstJson + residual + ", \"active\": true}"), std::string::npos) << json.out.substr(0, 3000);
        EXPECT_NE(json.out.find("{\"path\": \"FIN\", \"value\": \"" + std::string(c.value) + "\", \"spec\": \"Free\""), std::string::npos);
    }

    const kt::Inspected text = kt::RunInspector(kMixer + " --time 0.1234567890123456");
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("\nTime: 0.123456789012\n"), std::string::npos) << text.out.substr(0, 400);
    const kt::Inspected json = kt::RunInspector(kMixer + " --time 1234567890123456 --json");
    ASSERT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("\n  \"time\": 1.23456789012e+15,\n"), std::string::npos) << json.out.substr(0, 400);
    // Without --time the residuals are at time 0, which the JSON report gives and the text one leaves out.
    const kt::Inspected untimed = kt::RunInspector(kMixer);
    ASSERT_EQ(untimed.status, 0) << untimed.out;
    EXPECT_EQ(untimed.out.find("Time:"), std::string::npos) << untimed.out.substr(0, 400);
    const kt::Inspected untimedJson = kt::RunInspector(kMixer + " --json");
    ASSERT_EQ(untimedJson.status, 0) << untimedJson.out;
    EXPECT_NE(untimedJson.out.find("\n  \"type\": \"INLETMIXERFWD\",\n  \"time\": 0,\n"), std::string::npos)
        << untimedJson.out.substr(0, 400);
}

// The mixer over three components and two feeds makes 1 + 3 + 1 + 1 = 6 equations (the total flow,
// one composition per component, the enthalpy and the pressure; each conditional pair counts once),
// over its FIN, ZIN(A..C), HIN and PIN and the F, Z(A..C), H and P of each feed: 6 + 2 * 6 = 18
// variables, each once however many equations hold it (NC, in the branches not in force, is a
// parameter). Of them PIN, IN_F(S1).F and IN_F(S2).Z(C) are fixed; HIN, initial, is not, nor are the
// fixed variables of the ports (RF, RT ...), which no equation holds. A port makes no equations.
TEST(InspectorReport, TheSummaryCountsTheEquationsAndTheDistinctVariablesInThemWithTheFixedOnes) {
    const std::string mixer =
        "INLETMIXERFWD --components A,B,C --connect IN_F=S1,S2 --set PIN.SPEC=Fixed --set 'IN_F(S1).F.SPEC=Fixed' "
        "--set 'IN_F(S2).Z(C).SPEC=Fixed' --set HIN.SPEC=Initial";
    const std::string mixerText = "Summary\n  equations: 6\n  variables in them: 18 (3 fixed)\n";
    const std::string portText = "Summary\n  equations: 0\n  variables in them: 0 (0 fixed)\n";
    const std::string mixerJson = "\"summary\": {\"equations\": 6, \"variables\": 18, \"fixed\": 3, \"conforms\": true, \"findings\": []}";
    const std::string portJson = "\"summary\": {\"equations\": 0, \"variables\": 0, \"fixed\": 0, \"conforms\": true, \"findings\": []}";
    const struct {
        std::string options;
        std::string summary;  // the first object's
        std::string port;     // the ports', when they are reported
    } cases[] = {
        {"", mixerText, portText},
        {" --json", "\n  " + mixerJson + ",\n", "\n      " + portJson + ",\n"},
        {" --object B1", mixerText, ""},
        {" --object B1 --json", "\n  " + mixerJson + "\n}\n", ""},
        {" --object 'IN_F(S1)'", portText, ""},
        {" --object 'B1.IN_F(S2)' --json", "\n  " + portJson + "\n}\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const kt::Inspected r = kt::RunInspector(mixer + c.options);
        ASSERT_EQ(r.status, 0) << r.out;
        const size_t first = r.out.find(c.summary);
        ASSERT_NE(first, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find(c.summary, first + 1), std::string::npos) << "reported twice";
        if (c.port.empty()) continue;
        const size_t port = r.out.find(c.port);
        ASSERT_NE(port, std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.port, port + 1), std::string::npos) << "one port's summary only";
    }
}

}  // namespace report_numbers_test
