// The forms of value the inspector takes, each as a user writes it after --set and on a line of a
// values file, and what the report shows for it; beside each its malformed twin, refused in one line.
// And every command of the inspector that the README and docs/ show, run as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/tool_run.h"

namespace value_forms_test {

// `text` as one word of the POSIX shell.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A values file of the test's own holding `line`.
std::string ValuesFile(const std::string& line) {
    const std::string path = kt::OwnFile("value_forms.txt");
    std::ofstream(path, std::ios::binary) << "# one value\n" << line << "\n";
    return path;
}

// The value PATH=VALUE as a line of a values file, spaced as such files are: "PATH = VALUE".
std::string FileLine(const std::string& assignment) {
    const size_t eq = assignment.find('=');
    return assignment.substr(0, eq) + " = " + assignment.substr(eq + 1);
}

// The object a row builds over, with what it needs beside its value.
const std::string kMixerOverL2 = "INLETMIXER --component-list L2=X,Y";
const std::string kTankWithCi = "REACTORBASE2 --components PO,H2O --component-list CI1=SAND,CAO --connect IN_F=F1 --set SOLIDSPRESENT=Yes";
const std::string kTankWithNc = "REACTORBASE2 --components PO,H2O --component-list NC1=COAL,ASH --connect IN_F=F1 --set SOLIDSPRESENT=Yes";
const std::string kFreeRadical = "FREERADICAL --structure FR1=FRGLOBAL --component-option POLY-ATT=ZMOM,SFLOW";
const std::string kCstr = "REACTORBASE --set RTYPE=CSTR";

struct Form {
    std::string object;   // the type and the options beside the value
    std::string value;    // PATH=VALUE, taken
    std::string shows;    // what the report then shows
    std::string twin;     // PATH=VALUE, malformed
    std::string refusal;  // the one error line for it, after "kestrel-inspect: "
};

// For each kind of property every form the host takes, the user's value and what it gives, beside the
// value one slip away and its refusal.
const Form kForms[] = {
    // A real, an integer, a logical in any case.
    {"INLETMIXER", "FIN=2.5", "\n  FIN = 2.5 ", "FIN=2.5x", "value \"2.5x\" is of the wrong kind for \"B1.FIN\" (currently 1)"},
    {"INLETMIXER", "FIN=-1e-3", "\n  FIN = -0.001 ", "FIN=1e400", "value \"1e400\" for \"B1.FIN\" is not a finite number"},
    {"POWERLAW", "NR=2", "\n  TO(2) = ", "NR=2.5", "value \"2.5\" is of the wrong kind for \"B1.NR\" (currently 0)"},
    {"INLETMIXER", "GLOBALPDRIVEN=TRUE", "\n  GLOBALPDRIVEN = true ", "GLOBALPDRIVEN=maybe",
     "value \"maybe\" is of the wrong kind for \"B1.GLOBALPDRIVEN\" (currently false)"},
    // A text option and a variable's specification, in any case.
    {"REACTORBASE", "HEATOPT=lmtd", "\n  HEATOPT = \"lmtd\" ", "HEATOPT=LMTDX",
     "value \"LMTDX\" is not one of the valid values of \"B1.HEATOPT\" (\"Adiabatic\", \"Constant Duty\", \"Constant Temperature\", "
     "\"LMTD\", \"Condensing\", \"Evaporating\", \"Dynamic\")"},
    {"INLETMIXER", "PIN.SPEC=fixed", "\n  PIN = 1.01325           Fixed ", "PIN.SPEC=fix",
     "value \"fix\" is of the wrong kind for \"B1.PIN.SPEC\" (currently 1)"},
    // Sets of names and of integers, in braces, and the empty set.
    {"STAGE --connect FON=F1,F2", "ONS={F2, F1}", "\n  ONS = {F2, F1} ", "ONS=F2",
     "value \"F2\" for \"B1.ONS\", a set of names, is not written in braces: a set is written as ONS={A,B} ({} for none)"},
    {"POWERLAW --set NR=3", "REACTIONS={1,3}", "\n  REACTIONS = {1, 3} ", "REACTIONS={1,3}}",
     "value \"{1,3}}\" for \"B1.REACTIONS\", a set of integers, holds a brace inside its braces: a set is written as REACTIONS={1,2} "
     "({} for none)"},
    {"POWERLAW --set NR=2", "REACTIONS={}", "\n  REACTIONS = {} ", "REACTIONS={",
     "value \"{\" for \"B1.REACTIONS\", a set of integers, is not written in braces: a set is written as REACTIONS={1,2} ({} for "
     "none)"},
    // A component list: a flowsheet list's name, which it follows, or a set. Its arrays follow it.
    {kMixerOverL2, "ComponentList=L2", "\n  ZIN(Y) = 0.5 ", "ComponentList=L2}",
     "value \"L2}\" for \"B1.ComponentList\", a component list, is neither a list's name nor a set in braces: a component list is "
     "written as ComponentList=L2, a list's name, or ComponentList={A,B} ({} for none)"},
    {kMixerOverL2, "ComponentList=l2", "\n  ComponentList = {X, Y} ", "ComponentList=NOPE",
     "ComponentList=NOPE: the flowsheet has no component list NOPE (--component-list NOPE=A,B gives one)"},
    {kMixerOverL2, "ComponentList={W,X}", "\n  ZIN(W) = 0.5 ", "ComponentList={W,X}}",
     "value \"{W,X}}\" for \"B1.ComponentList\", a component list, holds a brace inside its braces: a component list is written as "
     "ComponentList=L2, a list's name, or ComponentList={A,B} ({} for none)"},
    // Without a list given, the refusal names the first of the docs' lists.
    {"INLETMIXER --components A,B,C", "ComponentList={C,A}", "\n  ZIN(C) = 0.5 ", "ComponentList=C}",
     "value \"C}\" for \"B1.ComponentList\", a component list, is neither a list's name nor a set in braces: a component list is "
     "written as ComponentList=NC1, a list's name, or ComponentList={A,B} ({} for none)"},
    {kTankWithCi + " --set STREAMCLASS=MIXCIPSD", "CISOLIDS=CI1", "\n  Z_CIIN(CAO) = 0.5 ", "CISOLIDS={CI1",
     "value \"{CI1\" for \"B1.CISOLIDS\", a component list, is neither a list's name nor a set in braces: a component list is "
     "written as CISOLIDS=CI1, a list's name, or CISOLIDS={A,B} ({} for none)"},
    {kTankWithNc + " --set STREAMCLASS=MIXNC", "NCSOLIDS=NC1", "\n  M_NC(ASH) = 1 ", "NCSOLIDS=\"NC1\"",
     "value \"\"NC1\"\" for \"B1.NCSOLIDS\", a component list, is neither a list's name nor a set in braces: a component list is "
     "written as NCSOLIDS=NC1, a list's name, or NCSOLIDS={A,B} ({} for none)"},
    {kTankWithNc, "IN_F(F1).NCCOMPONENTLIST=NC1", "\n  IN_F(F1).NCCOMPONENTLIST = {COAL, ASH} ", "IN_F(F1).NCCOMPONENTLIST=NC1\"",
     "value \"NC1\"\" for \"B1.IN_F(F1).NCCOMPONENTLIST\", a component list, is neither a list's name nor a set in braces: a "
     "component list is written as IN_F(F1).NCCOMPONENTLIST=NC1, a list's name, or IN_F(F1).NCCOMPONENTLIST={A,B} ({} for none)"},
    // A reference to a global structure, by its name; it reaches the sub-model that reads it.
    {kFreeRadical, "FR=FR1", "\n  FRM.FR = \"FR1\" ", "FR=FR2", "global structure 'FR2' named by 'B1.FR' does not exist"},
    // Values of the stand-ins of externals: one of a value type, and one of a model's members.
    {"STAGEZUK", "reverseflow=true", "\n  REVERSEFLOW = true ", "reverseflow=maybe",
     "value \"maybe\" is of the wrong kind for \"B1.reverseflow\" (currently false)"},
    {"DISTRIBUTION1DREV", "XDOMAIN.DISCRETIZATIONMETHOD=ocfe3", "\n  VALUE(9) = 0 ", "XDOMAIN.DISCRETIZATIONMETHOD=OCFE9",
     "value \"OCFE9\" is not one of the valid values of \"B1.XDOMAIN.DISCRETIZATIONMETHOD\" (\"BFD1\", \"BFD2\", \"CFD2\", \"CFD4\", "
     "\"FFD1\", \"FFD2\", \"OCFE2\", \"OCFE3\", \"OCFE4\", \"UBFD4\")"},
    // The time derivative of a real variable: 7 + (FV_OUT + FL_OUT) * ZTANK(A) - FIN * ZIN(A) =
    // 7 + 2 * 0.5 - 1 * 0.5.
    {kCstr, "$MC(A)=7", "- FIN * ZIN(A)) = 0    residual 7.5\n", "$HEATOPT=7",
     "\"B1.$HEATOPT\" names the time derivative of 'B1.HEATOPT', which has none: only a real variable has one"},
    // An array's element by name and by number.
    {"INLETMIXER", "ZIN(B)=0.3", "\n  ZIN(B) = 0.3 ", "ZIN(C)=0.3", "array 'B1.ZIN' has no element (C)"},
    {"POWERLAW --set NR=2", "TO(2)=300", "\n  TO(2) = 300 ", "TO(3)=300", "array 'B1.TO' has no element (3)"},
};

TEST(InspectorValueForms, EachFormIsTakenAsTheHostReadsItAndItsMalformedTwinRefusedInOneLine) {
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.object + " with " + f.value);
        for (const std::string& given : {"--set " + Quoted(f.value), "--values " + ValuesFile(FileLine(f.value))}) {
            SCOPED_TRACE(given);
            const kt::Inspected r = kt::RunInspector(f.object + " " + given);
            EXPECT_EQ(r.status, 0) << r.out.substr(0, 400);
            EXPECT_NE(r.out.find(f.shows), std::string::npos) << f.shows;
        }
        for (const std::string& given : {"--set " + Quoted(f.twin), "--values " + ValuesFile(FileLine(f.twin))}) {
            SCOPED_TRACE(given);
            const kt::Inspected r = kt::RunInspector(f.object + " " + given);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.out, "kestrel-inspect: " + f.refusal + "\n");
        }
    }
}

// ---- the commands of the documents ----

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IsCommand(const std::string& text) { return text == "kestrel-inspect" || text.rfind("kestrel-inspect ", 0) == 0; }

std::string Collapsed(const std::string& text) {  // line breaks and runs of blanks as one space, trimmed
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The inspector's commands that a Markdown document shows: the lines of its code blocks (fenced or
// indented) that start with one, and its code spans (`...`, over line breaks) that hold one whole.
std::vector<std::string> CommandsOf(const std::string& markdown) {
    std::vector<std::string> commands;
    std::string prose;  // the text outside the fenced blocks
    std::istringstream lines(markdown);
    bool fenced = false, indented = false, blankBefore = true;
    for (std::string line; std::getline(lines, line);) {
        const std::string trimmed = Collapsed(line);
        if (trimmed.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        // An indented code block starts after a blank line; a line indented as much after prose
        // carries on a list item.
        indented = !fenced && line.rfind("    ", 0) == 0 && (indented || blankBefore);
        blankBefore = trimmed.empty();
        if ((fenced || indented) && IsCommand(trimmed)) commands.push_back(trimmed);
        if (!fenced) prose += line + "\n";
    }
    for (size_t open = prose.find('`'); open != std::string::npos; open = prose.find('`', open + 1)) {
        const size_t close = prose.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string span = Collapsed(prose.substr(open + 1, close - open - 1));
        if (IsCommand(span)) commands.push_back(span);
        open = close;
    }
    return commands;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The arguments of a document's command as it runs: TYPE, where it stands for any type, is the mixer.
std::string ArgumentsOf(const std::string& command) {
    std::istringstream words(command.substr(std::string("kestrel-inspect").size()));
    std::string out;
    for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + (w == "TYPE" ? std::string("INLETMIXER") : w);
    return out;
}

TEST(InspectorDocuments, TheCommandsAreReadFromCodeSpansAndBlocks) {
    const std::string markdown =
        "Run `kestrel-inspect STAGE\n--set NR=2` or `kestrel-inspect`; `bin/kestrel-inspect` is the program, and\n"
        "`kestrel-inspect-core` a library.\n"
        "   ```sh\n"
        "   kestrel-inspect --list\n"
        "   cmake --build build `echo kestrel-inspect REFLUXDRUM`\n"
        "   ```\n"
        "\n"
        "    kestrel-inspect POWERLAW --set NR=3\n"
        "    build/bin/kestrel-inspect TEEMIXER\n"
        "After the block, `kestrel-inspect  INLETMIXER`.\n"
        "1. A list item whose second line\n"
        "    kestrel-inspect reads as prose.\n";
    const std::vector<std::string> expected{"kestrel-inspect --list", "kestrel-inspect POWERLAW --set NR=3",
                                            "kestrel-inspect STAGE --set NR=2", "kestrel-inspect", "kestrel-inspect INLETMIXER"};
    EXPECT_EQ(CommandsOf(markdown), expected);
}

TEST(InspectorDocuments, EveryCommandTheDocumentsShowRunsAndBuildsAsTheySay) {
    std::vector<fs::path> documents{fs::path(KESTREL_SOURCE_DIR) / "README.md"};
    for (const auto& entry : fs::directory_iterator(fs::path(KESTREL_SOURCE_DIR) / "docs"))
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    std::vector<std::string> seen;
    for (const fs::path& document : documents) {
        for (const std::string& command : CommandsOf(Read(document))) {
            SCOPED_TRACE(document.filename().string() + ": " + command);
            seen.push_back(command);
            const kt::Inspected r = kt::RunInspector(ArgumentsOf(command));
            EXPECT_EQ(r.status, 0) << r.out.substr(0, 400);
            if (command.find("--list") != std::string::npos) {
                EXPECT_NE(r.out.find("\nINLETMIXER\n"), std::string::npos);
                continue;
            }
            // A build: a report of B1 and its tree, every object's counting and emission agreeing.
            EXPECT_EQ(r.out.rfind("Model ", 0), 0u) << r.out.substr(0, 400);
            EXPECT_GT(Occurrences(r.out, "\nSummary\n"), 0u);
            EXPECT_EQ(Occurrences(r.out, "\n  conformance: counting and emission agree\n"), Occurrences(r.out, "\nSummary\n"));
        }
    }
    // The reading itself finds the commands as they are written: one over two lines of the README.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "kestrel-inspect --list"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(),
                        "kestrel-inspect FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1 --component-option "
                        "POLY-ATT=ZMOM,SFLOW"),
              seen.end());
}

}  // namespace value_forms_test
