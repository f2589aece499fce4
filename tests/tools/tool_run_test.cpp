// The inspector as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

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
    EXPECT_NE(r.out.find("EQL_Eqn1 [index 0, group 1]: FIN - sigma(IN_F(S1).F, IN_F(S2).F) = 0    residual 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("IF EQL_If2 [depth 1]: FIN > EPS    (holds)"), std::string::npos);
    EXPECT_NE(r.out.find("IN_F(S1).RT = 25                 Fixed  [default of its type]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GLOBALPDRIVEN = false                   [assigned by B1, statement 2]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("conformance: counting and emission agree"), std::string::npos);
}

TEST(Inspector, JsonGivesTheSameReportWithResidualsNearZero) {
    Result r = Inspect("--json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"type\": \"INLETMIXERFWD\""), std::string::npos);
    EXPECT_NE(r.out.find("\"conforms\": true"), std::string::npos);
    EXPECT_NE(r.out.find("{\"path\": \"ZIN(A)\", \"value\": \"0.46\", \"spec\": \"Free\", \"origin\": \"user\"}"), std::string::npos) << r.out;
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
    std::string file = testing::TempDir() + "inspect_values.txt";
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

TEST(Inspector, BadInputGivesOneClearLineAndAFailingStatus) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"NOSUCHTYPE", "unknown type NOSUCHTYPE"},
        {"INLETMIXER --set NOSUCH=1", "has no property NOSUCH"},
        {"INLETMIXER --set FIN=lots", "wrong kind"},
        {"INLETMIXER --values /nonexistent/values.txt", "cannot read values file"},
        {"INLETMIXER --set FIN", "expected PATH=VALUE"},
        {"INLETMIXER --bogus", "unknown option --bogus"},
        {"INLETMIXER --set 'IN_F(S9).F=1'", "has no connection S9"},
    };
    for (const auto& c : cases) {
        Result r = Inspect(c.args);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << ": " << r.out;
    }
}

}  // namespace
