// The inspector given input it must refuse: every case ends in one line on the error stream that says
// what is wrong, exit status 2 and no report, within seconds.
#include <gtest/gtest.h>

#include <elf.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>
#include <string>

#include "errors.h"
#include "report.h"
#include "support/tool_run.h"
#include "text.h"

namespace bad_input_test {

struct Result {
    int status = -1;
    std::string out;  // the report
    std::string err;  // the error stream
    double seconds = 0.0;
};

std::string ReadAll(FILE* f) {
    std::string text;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) text.append(buf.data(), n);
    return text;
}

// Runs the inspector with `args` (words of the POSIX shell), with at most `memoryKiB` of address
// space when it is not 0; the error stream is kept apart from the report.
Result Inspect(const std::string& args, long memoryKiB = 0) {
    Result r;
    const std::string errFile = kt::OwnFile("inspect_bad_input.err");
    std::string command = memoryKiB > 0 ? "ulimit -v " + std::to_string(memoryKiB) + "; " : "";
    command.append(KESTREL_INSPECT_PATH).append(" ").append(args).append(" 2>").append(errFile);
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    r.out = ReadAll(pipe);
    const int raw = pclose(pipe);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return r;
}

std::string Write(const std::string& name, const std::string& contents) {
    const std::string path = kt::OwnFile(name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

// A UNIX socket at a file of the test's own, which opens as no file does.
std::string Socket(const std::string& name) {
    const std::string path = kt::OwnFile(name);
    unlink(path.c_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);  // the file stays
    return path;
}

// The most bytes a line of a values file holds, and a line of `bytes` bytes that sets FIN to 7.
constexpr size_t kMaxLine = size_t{1} << 20;
std::string LineOf(size_t bytes) { return "FIN =" + std::string(bytes - 7, ' ') + " 7"; }

// The inspector run with `args` refuses them with one error line, exit status 2 and no report, within
// seconds; the line is returned.
std::string Refusal(const std::string& args) {
    const Result r = Inspect(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "") << "a report was written";
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(inspect::IsUtf8(r.err)) << r.err;
    EXPECT_LT(r.seconds, 30.0);
    return r.err;
}

// The refusal is the one line "kestrel-inspect: " and `line`.
void ExpectRefused(const std::string& args, const std::string& line) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Refusal(args), "kestrel-inspect: " + line + "\n");
}

// The refusal's one line holds `part`.
void ExpectRefusedHolding(const std::string& args, const std::string& part) {
    SCOPED_TRACE(args);
    const std::string line = Refusal(args);
    EXPECT_EQ(line.rfind("kestrel-inspect: ", 0), 0u) << line;
    EXPECT_NE(line.find(part), std::string::npos) << line;
}

// The suspension PVC reactor over VCM, A and B, with what its equations read (its lists, the
// attributes and segments of its polymer, vinyl chloride as the first monomer with termination by
// combination in both phases' kinetics): it builds, and each case adds one value to it. Without its
// list "Water" it does not build.
const std::string kPvcWithoutWater =
    "PVC --components VCM,A,B --component-list Polymer=VCM,A,B --component-list DryPol=VCM,A,B "
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --component-option SEGMENTS=SEGVCM,SEGA,SEGB --set 'MONOMER(1)=VCM' "
    "--set 'SEGMON(VCM)=SEGVCM' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_P(1).REACTION(TERM-COMB)=Yes'";
const std::string kPvc = kPvcWithoutWater + " --component-list Water=VCM,A,B";
// The PVC kinetics holder over one initiator, one monomer and its polymer.
const std::string kPvcInitiator =
    "PVC_FREERADICAL --components INI,VCM,PVC --set 'INISET={INI}' --set 'MONSET={VCM}' --set 'POLYMER={PVC}' "
    "--set 'POLYATTSEL={ZMOM,SFLOW}' --set 'SEGMENTS={SEGVCM}' --set 'SEGATTS={SFLOW}' --set 'SEGMON(VCM)=SEGVCM' --set 'ATTS={ZMOM}'";
// The plug-flow polymer kinetics holders with their rates from a procedure, which reads neither
// structure reference.
const std::string kPlugByProcedure = "POLPLUG --set POLMETHOD=Procedure --set 'ATTS={ZMOM}'";
const std::string kPlugPdeByProcedure = "POLPLUGPDE --set POLMETHOD=Procedure --set 'SITES={1}' --set 'SITEATTS={SZMOM}'";

// Every refusal of the command line, of a values file and of the values they give: one line on the
// error stream, the one that names what is wrong, exit status 2 and no report. Values no model can
// mean, names no path reaches and references to nothing are refused in one line naming the property,
// the structure or the reference, and its value.
TEST(InspectorBadInput, EveryRefusalEndsInItsOneErrorLineAndStatusTwoWithNoReport) {
    const std::string nul = Write("values_nul.txt", std::string("FIN = 1\n PIN = 2\0 3\n", 20));
    const std::string notUtf8 = Write("values_latin1.txt", "ZIN(A) = 0.5\nHIN = caf\xe9\n");
    const std::string good = Write("values_good.txt", "FIN = 1\n");
    const std::string derivativeOfSet = Write("values_derivative.txt", "$STRAVAIL = 1\n");
    const std::string wholeArray = Write("values_whole_array.txt", "# a value for every element?\nX = 0.7\n");
    const std::string longLine = Write("values_long_line.txt", "FIN = 1\n" + std::string(size_t{3} << 20, '1') + "\n");
    const std::string overLine = Write("values_over_line.txt", "# one byte more than a line holds\n" + LineOf(kMaxLine + 1) + "\n");
    const std::string noValue = Write("values_no_value.txt", "FIN = 1\n\n# the pressure\nPIN =\n");
    const std::string noPath = Write("values_no_path.txt", "= 2\n");
    const std::string noEquals = Write("values_no_equals.txt", "FIN = 1\r\nPIN 2\r\n");
    const std::string setWithoutBraces = Write("values_set.txt", "ONS = F1\n");
    const std::string socket = Socket("values.sock");
    const struct {
        std::string args;
        std::string line;  // after "kestrel-inspect: "
    } cases[] = {
        // The arguments themselves: not UTF-8, empty where a type is named, a second type, an option
        // the inspector does not have.
        {"\"$(printf 'STAGE\\377')\"", "argument 1: \"STAGE\\xFF\" is not UTF-8 text"},
        {"''", "argument 1 is empty, where a type is named"},
        {"STAGE ''", "argument 2 is empty, where a type is named"},
        {"STAGE POWERLAW", "more than one type given: STAGE and POWERLAW"},
        {"INLETMIXER --bogus", "unknown option --bogus"},
        {"-s", "unknown option -s"},
        {"NOSUCHTYPE", "unknown type NOSUCHTYPE (kestrel-inspect --list shows the types)"},
        {"INLETMIXER --library /nonexistent/libKestrel51.so",
         "cannot load the library: /nonexistent/libKestrel51.so: cannot open shared object file: No such file or directory"},
        // Each option that takes a value, given last without it.
        {"STAGE --library", "--library needs a value"},
        {"STAGE --components", "--components needs a value"},
        {"STAGE --component-list", "--component-list needs a value"},
        {"STAGE --component-option", "--component-option needs a value"},
        {"STAGE --external", "--external needs a value"},
        {"STAGE --structure", "--structure needs a value"},
        {"STAGE --connect", "--connect needs a value"},
        {"STAGE --time", "--time needs a value"},
        {"STAGE --object", "--object needs a value"},
        {"STAGE --set", "--set needs a value"},
        {"STAGE --values", "--values needs a value"},
        // Values of the form PATH=VALUE, NAME=TYPE, PORT=S1,S2 or [LIST.]OPTION=A,B without a side.
        {"INLETMIXER --set FIN", "--set: expected PATH=VALUE, got \"FIN\""},
        {"INLETMIXER --set =1", "--set: no property path in \"=1\""},
        {"INLETMIXER --set 'FIN= '", "--set: no value for FIN"},
        {"INLETMIXER --components ' , '", "--components needs at least one component"},
        {"INLETMIXER --connect IN_F", "--connect: expected PORT=S1,S2, got \"IN_F\""},
        {"INLETMIXER --connect =S1", "--connect: no port in \"=S1\""},
        {"INLETMIXER --connect IN_F=", "--connect IN_F: no stream names"},
        {"INLETMIXER --connect IN_F=,", "--connect IN_F: no stream names"},
        {"POWERLAW --structure FR1", "--structure: expected NAME=TYPE, got \"FR1\""},
        {"POWERLAW --structure =FRGLOBAL", "--structure: no name in \"=FRGLOBAL\""},
        {"POWERLAW --structure FR1=", "--structure FR1: no type"},
        {"POWERLAW --structure b1=FRGLOBAL", "--structure b1: B1 is the object built"},
        {"POWERLAW --structure FR1=FRGLOBAL --structure fr1=FRGLOBAL", "--structure fr1: the structure is given twice"},
        {"POWERLAW --structure FR1=NOSUCH", "--structure FR1=NOSUCH: unknown type NOSUCH (kestrel-inspect --list shows the types)"},
        {"POWERLAW --structure FR1=INLETMIXER", "--structure FR1=INLETMIXER: a INLETMIXER is no global structure"},
        {"STAGEZUK --external ' '", "--external needs the name of an external"},
        {"STAGEZUK --external =LOGICALPARAMETER", "--external: no name in \"=LOGICALPARAMETER\""},
        {"STAGEZUK --external REVERSEFLOW=", "--external REVERSEFLOW: no type after the '='"},
        {"REACTORBASE --component-option CHEMISTRY", "--component-option: expected [LIST.]OPTION=A,B, got \"CHEMISTRY\""},
        {"REACTORBASE --component-option =GLOBAL", "--component-option: no option in \"=GLOBAL\""},
        {"REACTORBASE --component-option .CHEMISTRY=GLOBAL", "--component-option .CHEMISTRY: no list name before the dot"},
        {"REACTORBASE --component-list NC1=COAL --component-option NC1.=GLOBAL", "--component-option NC1.: no option after the dot"},
        {"REACTORBASE --component-option CHEMISTRY=", "--component-option CHEMISTRY: no value (write {} for none)"},
        {"REACTORBASE --component-option 'POLY-ATT={ZMOM}}'",
         "--component-option POLY-ATT: \"{ZMOM}}\" holds a brace inside its braces: the names are written as POLY-ATT=A,B or "
         "POLY-ATT={A,B} ({} for none)"},
        {"REACTORBASE --component-option 'POLY-ATT={ZMOM'",
         "--component-option POLY-ATT: \"{ZMOM\" holds a brace among its names: the names are written as POLY-ATT=A,B or "
         "POLY-ATT={A,B} ({} for none)"},
        {"REACTORBASE --component-option 'POLY-ATT=ZMOM},SFLOW'",
         "--component-option POLY-ATT: \"ZMOM},SFLOW\" holds a brace among its names: the names are written as POLY-ATT=A,B or "
         "POLY-ATT={A,B} ({} for none)"},
        {"REACTORBASE --time ''", "--time: \"\" is not a finite number"},
        {"REACTORBASE --time inf", "--time: \"inf\" is not a finite number"},
        {"REACTORBASE --time 1e400", "--time: \"1e400\" is not a finite number"},
        {"REACTORBASE --object ' '", "--object needs a path"},
        {"REACTORBASE --object '\t\t'", "--object needs a path"},
        {"INLETMIXER --object B1X", "--object B1X: unknown property path \"B1.B1X\": 'B1' has no property B1X"},
        {"--external REVERSEFLOW",
         "--external describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        {"--structure FR1=FRGLOBAL",
         "--structure describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        // Values files that cannot be opened, a line without its value or path (the lines counted
        // from 1, blank lines and comments among them), and lines at and beyond the longest taken.
        {"INLETMIXER --values /nonexistent/values.txt", "cannot read values file /nonexistent/values.txt: No such file or directory"},
        {"INLETMIXER --values " + socket, "cannot read values file " + socket + ": No such device or address"},
        {"INLETMIXER --values " + noValue, noValue + ":4: no value for PIN"},
        {"INLETMIXER --values " + noPath, noPath + ":1: no property path in \"= 2\""},
        {"INLETMIXER --values " + noEquals, noEquals + ":2: expected PATH=VALUE, got \"PIN 2\""},
        {"INLETMIXER --values " + overLine,
         overLine + ":2: the line is longer than 1048576 bytes, the most one line of a values file may hold"},
        // Values found wrong after the build began name the first value without which it builds,
        // wherever it stands among the others; none when it fails without them.
        {"INLETMIXER --set NC=7 --set FIN=1 --set PIN=2 --set HIN=3 --set 'ZIN(A)=0.5'",
         "NC=7: 'B1.NC' is 7, not 0: the number of feeds connected to IN_F, by which the plain means of the feeds are taken"},
        {"INLETMIXER --set FIN=1 --set PIN=2 --set NC=7 --set HIN=3 --set 'ZIN(A)=0.5'",
         "NC=7: 'B1.NC' is 7, not 0: the number of feeds connected to IN_F, by which the plain means of the feeds are taken"},
        {"INLETMIXER --set FIN=1 --set PIN=2 --set HIN=3 --set 'ZIN(A)=0.5' --set NC=7",
         "NC=7: 'B1.NC' is 7, not 0: the number of feeds connected to IN_F, by which the plain means of the feeds are taken"},
        {"PIPE_INT2 --set VALIDPHASES=Vapor-Only",
         "'NPTS' is 0, below 2: the pipe needs at least 2 intervals (NPTS), an interior point between its ends: its equations divide by "
         "NPTS - 1"},
        // A list the model names that the flowsheet lacks is told how to give it.
        {kPvcWithoutWater, "the flowsheet has no component list Water (--component-list Water=A,B gives one)"},
        // Set values: in braces, with no brace inside them; the host's own literals are not taken.
        {"STAGE --connect FON=F1 --set 'ONS={F1}}'",
         "value \"{F1}}\" for \"B1.ONS\", a set of names, holds a brace inside its braces: a set is written as ONS={A,B} ({} for none)"},
        {"STAGE --connect FON=F1 --set 'ONS={{F1}'",
         "value \"{{F1}\" for \"B1.ONS\", a set of names, holds a brace inside its braces: a set is written as ONS={A,B} ({} for none)"},
        {"STAGE --set 'ONS={}}'",
         "value \"{}}\" for \"B1.ONS\", a set of names, holds a brace inside its braces: a set is written as ONS={A,B} ({} for none)"},
        {"STAGE --set ONS=F1",
         "value \"F1\" for \"B1.ONS\", a set of names, is not written in braces: a set is written as ONS={A,B} ({} for none)"},
        {"STAGE --set 'ons=F1\"'",
         "value \"F1\"\" for \"B1.ons\", a set of names, is not written in braces: a set is written as ons={A,B} ({} for none)"},
        {"STAGE --set 'ONS={F1'",
         "value \"{F1\" for \"B1.ONS\", a set of names, is not written in braces: a set is written as ONS={A,B} ({} for none)"},
        {"STAGE --values " + setWithoutBraces,
         "value \"F1\" for \"B1.ONS\", a set of names, is not written in braces: a set is written as ONS={A,B} ({} for none)"},
        {"POWERLAW --set REACTIONS=1",
         "value \"1\" for \"B1.REACTIONS\", a set of integers, is not written in braces: a set is written as REACTIONS={1,2} ({} for "
         "none)"},
        {"POWERLAW --set 'REACTIONS=1\":3\"'",
         "value \"1\":3\"\" for \"B1.REACTIONS\", a set of integers, is not written in braces: a set is written as REACTIONS={1,2} ({} "
         "for none)"},
        {"POWERLAW --set 'REACTIONS={1,2}}'",
         "value \"{1,2}}\" for \"B1.REACTIONS\", a set of integers, holds a brace inside its braces: a set is written as REACTIONS={1,2} "
         "({} for none)"},
        {"PVC_FRMECH --set INISET=INI",
         "value \"INI\" for \"B1.INISET\", a set of names, is not written in braces: a set is written as INISET={A,B} ({} for none)"},
        // Sizes the host cannot hold, or of no meaning.
        {"POWERLAW --set NR=2147483647",
         "NR=2147483647: 'B1.NR' is 2147483647, above 16777216, the most elements a set of the host holds: the number of reactions"},
        {"POWERLAW --set NR=1000000",
         "NR=1000000: array 'B1.TOTERM' over sets of 1000000 elements would hold more than the 524288 elements an array of the host holds"},
        {"LHHW --set NR=1 --set NTERM=1000000",
         "NTERM=1000000: array 'B1.KAD' over sets of 1 x 1000000 x 4 elements would hold more than the 524288 elements an array of the "
         "host holds"},
        {"USERREACTION --set NR=1 --set NREL=1000000",
         "NREL=1000000: array 'B1.DRREAL' over sets of 1000000 elements would hold more than the 524288 elements an array of the host "
         "holds"},
        {"POWERLAW --set NR=-1", "NR=-1: 'B1.NR' is -1, below 0: the number of reactions"},
        {"LHHW --set NR=1 --set NTERM=-3", "NTERM=-3: 'B1.NTERM' is -3, below 0: the number of terms the constants are given for"},
        {"USERREACTION --set NR=1 --set NREL=-1", "NREL=-1: 'B1.NREL' is -1, below 0: the size of a value vector of the user routine"},
        {"PUMPPERFCURVE --set NPOINTD=-1", "NPOINTD=-1: 'B1.NPOINTD' is -1, below 0: the points of the default curve's ratios, 0 for none"},
        {"TEEMIXER --set NSITES=-1", "NSITES=-1: 'B1.NSITES' is -1, below 0: the number of catalyst site types, 0 for none"},
        {"TEESPLITTER --set DISTRIBUTION=On --set POLYMER_IN_FEED=Yes --set NPTSMWD=-1",
         "POLYMER_IN_FEED=Yes: 'NPTSMWD' is -1, below 0: the number of sampling points of the molecular-weight distribution"},
        // Reals that are not finite numbers, for a value and for a bound.
        {"INLETMIXER --set FIN=nan", "value \"nan\" for \"B1.FIN\" is not a finite number"},
        {"INLETMIXER --set FIN=inf", "value \"inf\" for \"B1.FIN\" is not a finite number"},
        {"INLETMIXER --set FIN=-inf", "value \"-inf\" for \"B1.FIN\" is not a finite number"},
        {"INLETMIXER --set FIN=1e400", "value \"1e400\" for \"B1.FIN\" is not a finite number"},
        {"INLETMIXER --set FIN.LOWER=-inf", "value \"-inf\" for \"B1.FIN.LOWER\" is not a finite number"},
        {"REACTORBASE --set T.UPPER=1e400", "value \"1e400\" for \"B1.T.UPPER\" is not a finite number"},
        // Values files that cannot be read.
        {"INLETMIXER --values /tmp", "cannot read values file /tmp: it is a directory"},
        {"INLETMIXER --values /proc/self/mem", "cannot read values file /proc/self/mem: reading line 1 failed"},
        {"INLETMIXER --values " + nul, nul + ":2: a NUL byte in the line"},
        {"INLETMIXER --values " + longLine,
         longLine + ":2: the line is longer than 1048576 bytes, the most one line of a values file may hold"},
        {"INLETMIXER --values /dev/zero", "/dev/zero:1: a NUL byte in the line"},
        // A value for a whole array, or for an object: nothing takes it.
        {"REFLUXDRUM --set X=0.7",
         "value \"0.7\" for \"B1.X\": 'B1.X' is an array, whose elements take values one by one: name an element, as X(A)=0.7"},
        {"REFLUXDRUM --values " + wholeArray,
         "value \"0.7\" for \"B1.X\": 'B1.X' is an array, whose elements take values one by one: name an element, as X(A)=0.7"},
        {"STAGE --set RPHASE=Q",
         "value \"Q\" for \"B1.RPHASE\": 'B1.RPHASE' is an array, whose elements take values one by one: name an element, as RPHASE(KEY)=Q "
         "(it has no element now)"},
        {"INLETMIXER --connect IN_F=S1 --set IN_F=3",
         "value \"3\" for \"B1.IN_F\": 'B1.IN_F' is a model, port or multiport, which takes no value of its own: name one of its "
         "properties"},
        // Streams join B1's own ports only.
        {"STRIPPER --connect 'STAGE(1).IN_LIQ=S1'",
         "--connect STAGE(1).IN_LIQ: only the ports of B1 itself can be connected (B1.PORT), not a port beneath it"},
        // Options that describe an object, without a type.
        {"--set NR=2", "--set describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        {"--components A,B", "--components describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        {"--values " + good, "--values describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        {"--json --connect IN_F=S1",
         "--connect describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        // Keys and names.
        {"POWERLAW --set NR=2 --set 'TO(4294967297)=300'", "key 4294967297 in \"B1.TO(4294967297)\" is beyond the integers the host holds"},
        {"INLETMIXER --components 'A(1),B'", "component name \"A(1)\" holds '(', which a property path cannot address"},
        {"INLETMIXER --components 'H2.O'", "component name \"H2.O\" holds '.', which a property path cannot address"},
        {"INLETMIXER --components \"N'2\"", "component name \"N'2\" holds ''', which a property path cannot address"},
        {"INLETMIXER --components Water,Ethanol,WATER", "component list Default names WATER twice"},
        {"INLETMIXER --connect 'IN_F=S(1)'", "stream name \"S(1)\" holds '(', which a property path cannot address"},
        {"INLETMIXER --connect 'IN_F=S.1'", "stream name \"S.1\" holds '.', which a property path cannot address"},
        {"INLETMIXER --connect 'IN_F=S\"1'", "stream name \"S\"1\" holds '\"', which a property path cannot address"},
        // Text that is not UTF-8 (the JSON report holds none).
        {"INLETMIXER --json --components \"$(printf 'A\\377,B')\"", "--components: \"A\\xFF,B\" is not UTF-8 text"},
        {"INLETMIXER --json --connect \"$(printf 'IN_F=S\\303')\"", "--connect: \"IN_F=S\\xC3\" is not UTF-8 text"},
        {"REACTORBASE --json --set \"$(printf 'HEATOPT=LMTD\\240')\"", "--set: \"HEATOPT=LMTD\\xA0\" is not UTF-8 text"},
        {"INLETMIXER --json --values " + notUtf8, notUtf8 + ":2: \"HIN = caf\\xE9\" is not UTF-8 text"},
        // Errors about attributes name the whole path.
        {"REACTORBASE --set T.SPEC.X=1", "unknown property path \"B1.T.SPEC.X\": 'B1.T.SPEC' has no property X"},
        // Time derivatives of what has none, the simulation time, single ports, component lists,
        // set values and the object reported.
        {"REACTORBASE --set '$TIMESCALER=1'",
         "\"B1.$TIMESCALER\" names the time derivative of 'B1.TIMESCALER', which has none: only a real variable has one"},
        {"REACTORBASE --values " + derivativeOfSet,
         "\"B1.$STRAVAIL\" names the time derivative of 'STRAVAIL', which has none: only a real variable has one"},
        {"REACTORBASE --set '$NOSUCH=1'", "unknown property path \"B1.$NOSUCH\": 'B1' has no property NOSUCH"},
        {"REACTORBASE --set '$MC(A).SPEC=Fixed'",
         "malformed property path \"B1.$MC(A).SPEC\": only the last member may be a time derivative"},
        {"REACTORBASE --time nan", "--time: \"nan\" is not a finite number"},
        {"REACTORBASE --time 12h", "--time: \"12h\" is not a finite number"},
        {"REACTORBASE --connect OUT_HS=H1,H2", "--connect OUT_HS: a single port takes one stream, and 2 are given"},
        {"REACTORBASE --connect OUT_HS=H1 --connect OUT_HS=H2", "port 'B1.OUT_HS' is already connected"},
        {"REACTORBASE --connect T=H1", "B1.T is neither a port nor a multiport"},
        {"REACTORBASE --component-list NC1", "--component-list: expected NAME=A,B, got \"NC1\""},
        {"REACTORBASE --component-list =COAL", "--component-list: no name in \"=COAL\""},
        {"REACTORBASE --component-list NC1=,", "--component-list NC1: no component names"},
        {"REACTORBASE --component-list Default=COAL", "--component-list Default: the default list is given by --components"},
        {"REACTORBASE --component-list default=A,B", "--component-list default: the default list is given by --components"},
        {"REACTORBASE --component-list DEFAULT=C", "--component-list DEFAULT: the default list is given by --components"},
        {"REACTORBASE --component-list NC1=COAL --component-list nc1=ASH", "--component-list nc1: the list is given twice"},
        {"--component-list NC1=COAL",
         "--component-list describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        // Options of component lists, and externals.
        {"REACTORBASE --component-option FOO=1",
         "--component-option FOO: a component list has no option FOO (it has CHEMISTRY, TRUE-COMP, POLYMER, SEGMENTS, CATALYST, SITES, "
         "POLY-ATT, CATA-ATT, KBASE)"},
        {"REACTORBASE --component-option NC1.CHEMISTRY=GLOBAL",
         "--component-option NC1.CHEMISTRY: no component list NC1 is given (--component-list NC1=A,B gives one)"},
        {"REACTORBASE --component-option CHEMISTRY=GLOBAL --component-option default.chemistry=X",
         "--component-option Default.CHEMISTRY: the option is given twice"},
        {"REACTORBASE --component-option 'CHEMISTRY=,'", "--component-option CHEMISTRY: no value (write {} for none)"},
        {"--component-option CHEMISTRY=GLOBAL",
         "--component-option describes the object of a type, and no type is given (kestrel-inspect --list shows the types)"},
        {"POWERLAW --external XDOMAIN=LENGTHDOMAINREV", "--external XDOMAIN=LENGTHDOMAINREV: B1 has no external XDOMAIN (it has none)"},
        {"STAGEZUK --external REVERSEFLOW=POWERLAW",
         "--external REVERSEFLOW=POWERLAW: REVERSEFLOW is a LogicalParameter, and only an external of a model type takes a type of the "
         "user's choice"},
        {"STAGEZUK --external REVERSEFLOW --external reverseflow", "--external reverseflow: the external is given twice"},
        {"POWERLAW --set 'REACTIONS={1,A}'",
         "value {1,A} for \"B1.REACTIONS\", a set of integers, holds A, which is not an integer the host holds"},
        {"REACTORBASE --set 'STRAVAIL={Vapor,,Liquid}'", "value {Vapor,,Liquid} for \"B1.STRAVAIL\" has an empty element"},
        {"REACTORBASE --object B1.NOSUCH", "--object B1.NOSUCH: unknown property path \"B1.NOSUCH\": 'B1' has no property NOSUCH"},
        {"REACTORBASE --object 'MC(A)'",
         "--object MC(A): 'B1.MC(A)' is a property, not an object of the report (a model, port or structure)"},
        // A control character in an error ends in the one line.
        {"INLETMIXER --set \"$(printf 'FIN=1\\n2')\"", "value \"1\\x0A2\" is of the wrong kind for \"B1.FIN\" (currently 1)"},
        // Paths, values and valid lists.
        {"INLETMIXER --set NOSUCH=1", "unknown property path \"B1.NOSUCH\": 'B1' has no property NOSUCH"},
        {"INLETMIXER --set FIN=lots", "value \"lots\" is of the wrong kind for \"B1.FIN\" (currently 1)"},
        {"INLETMIXER --set 'IN_F(S9).F=1'", "multiport 'B1.IN_F' has no connection S9"},
        {"PACK_FLOOD --set PRESSFLOW=Ergun", "value \"Ergun\" is not one of the valid values of \"B1.PRESSFLOW\" (\"KS\", \"Leva\")"},
        {"TRAY_FLOOD --set FLOOD_CALC_METH=Sieve",
         "value \"Sieve\" is not one of the valid values of \"B1.FLOOD_CALC_METH\" (\"None\", \"Fair\", \"Clear-Liquid-Height\")"},
        // The points of the performance curves, a count; each curve's own, which the curve calls pass
        // beside tables NPOINT (NPOINTE) points wide; the counts of the polynomials and their coefficients.
        {"PUMPPERFCURVE --set NPOINT=-1", "NPOINT=-1: 'B1.NPOINT' is -1, below 0: the points per performance curve, 0 for none"},
        {"COMPRPERFCURVE --set NPOINT=-1", "NPOINT=-1: 'B1.NPOINT' is -1, below 0: the points per performance curve, 0 for none"},
        {"PUMPPERFCURVE --set 'NPOINTS(1)=50'",
         "NPOINTS(1)=50: 'B1.NPOINTS(1)' is 50, above 10: the points of a performance curve, from 0 to NPOINT, the most a curve holds"},
        {"PUMPPERFCURVE --set 'NPOINTS(1)=-1'",
         "NPOINTS(1)=-1: 'B1.NPOINTS(1)' is -1, below 0: the points of a performance curve, from 0 to NPOINT, the most a curve holds"},
        {"COMPRPERFCURVE --set NPOINTE=4 --set 'NPOINTSE(1)=5'",
         "NPOINTE=4: 'B1.NPOINTSE(1)' is 5, above 4: the points of an efficiency curve, from 0 to NPOINTE, the most a curve holds"},
        {"PUMPPERFCURVE --set CURVEFORMAT=Polynomials --set NCP=-1", "NCP=-1: 'B1.NCP' is -1, below 0: the number of polynomial curves"},
        {"PUMPPERFCURVE --set NCP=-1", "NCP=-1: 'B1.NCP' is -1, below 0: the number of polynomial curves"},
        {"COMPRPERFCURVE --set NCOEFS=-1", "NCOEFS=-1: 'B1.NCOEFS' is -1, below 0: the number of coefficients of a curve polynomial"},
        // Work sizes a user routine is handed.
        {"STAGE --set NINTW=-1",
         "NINTW=-1: 'B1.NINTW' is -1, below 0: the size of the user kinetics routine's integer work vector, 0 or more"},
        {"ZVENNA_COOLANT1 --set NIWORKQ=-1",
         "NIWORKQ=-1: 'B1.NIWORKQ' is -1, below 0: the length of the user routine's integer work vector, 0 or more"},
        {"STAGEZUK --set NREALB=-1", "NREALB=-1: 'B1.NREALB' is -1, below 0: the size of a work vector of the user kinetics routines"},
        // Counts that must agree with the list they count.
        {"INLETMIXER --set NC=7",
         "NC=7: 'B1.NC' is 7, not 0: the number of feeds connected to IN_F, by which the plain means of the feeds are taken"},
        {"REACTORBASE --connect IN_F=S1,S2 --set NC=1",
         "NC=1: 'B1.NC' is 1, not 2: the number of feeds connected to IN_F, by which the plain means of the feeds are taken"},
        {"STAGE --set NONS=1", "NONS=1: 'B1.NONS' is 1, not 0: the number of feeds on the stage (ONS), by which their plain mean is taken"},
        {"MATERIALSTREAMQEV --set NCOMP=7", "NCOMP=7: 'B1.NCOMP' is 7, not 2: the number of components of the stream's component list"},
        {kPvc + " --set NSEGS=2", "'B1.NSEGS' is 2, not 3: the number of segments (SEGMENTS), which share the segment fractions"},
        {"LHHW --set NR=1 --set NTERM=2 --set 'NTERMS(1)=3'",
         "NTERMS(1)=3: 'B1.NTERMS(1)' is 3, above 2: the terms of a reaction, from 0 to NTERM, the terms of the constants"},
        // A count that divides, and one that multiplies a rate.
        {"TEEMIXER --set NS=0",
         "NS=0: 'B1.NS' is 0, below 1: the number of streams at the junction, which divides EPS into each stream's flow floor"},
        {kPvcInitiator + " --set 'NRAD(INI)=-1'",
         "'B1.NRAD(INI)' is -1, below 0: the number of radicals a decomposition of the initiator forms, 0 or more"},
        // Counts read only under an option, refused whether or not it is in force.
        {"TEESPLITTER --set NPTSMWD=-1",
         "NPTSMWD=-1: 'NPTSMWD' is -1, below 0: the number of sampling points of the molecular-weight distribution"},
        {kPvc + " --set NPOINTS=-1", "'NPOINTS' is -1, below 0: the number of points of the distribution grid"},
        {"ZIEGLERNATTA4 --set NSITES=-1", "NSITES=-1: 'B1.NSITES' is -1, below 0: the number of catalyst site types, 0 for none"},
        // A structure's counts above what a set holds, named as NMON and NINI are.
        {kPlugByProcedure + " --structure Z1=ZNGLOBAL --set OPENZN=Z1 --set Z1.NSITES=16777217",
         "'Z1.NSITES' is 16777217, above 16777216, the most elements a set of the host holds: the number of catalyst site types, 0 for "
         "none"},
        {"FREERADICAL2 --structure FR1=FRGLOBAL2 --set FR=FR1 --set FR1.NGEL=16777217",
         "'FR1.NGEL' is 16777217, above 16777216, the most elements a set of the host holds: the number of gel effect correlations"},
        // A real parameter outside the bounds of its type, below and above.
        {kPvc + " --set JAREA=-5", "value \"-5\" for \"B1.JAREA\" is below its lowest valid value 0"},
        {kPvc + " --set JAREA=2e7", "value \"2e7\" for \"B1.JAREA\" is above its highest valid value 1000000"},
        // Structure names that no property path can address, as component names are refused.
        {"POWERLAW --structure 'S(1)=FRGLOBAL'",
         "--structure S(1)=FRGLOBAL: structure name \"S(1)\" holds '(', which a property path cannot address"},
        {"POWERLAW --structure 'S)=FRGLOBAL'",
         "--structure S)=FRGLOBAL: structure name \"S)\" holds ')', which a property path cannot address"},
        {"POWERLAW --structure 'S.1=FRGLOBAL'",
         "--structure S.1=FRGLOBAL: structure name \"S.1\" holds '.', which a property path cannot address"},
        {"POWERLAW --structure 'S,1=FRGLOBAL'",
         "--structure S,1=FRGLOBAL: structure name \"S,1\" holds ',', which a property path cannot address"},
        {"POWERLAW --structure \"S'1=FRGLOBAL\"",
         "--structure S'1=FRGLOBAL: structure name \"S'1\" holds ''', which a property path cannot address"},
        {"POWERLAW --structure 'S\"1=FRGLOBAL'",
         "--structure S\"1=FRGLOBAL: structure name \"S\"1\" holds '\"', which a property path cannot address"},
        {"POWERLAW --structure 'S X=FRGLOBAL'",
         "--structure S X=FRGLOBAL: structure name \"S X\" holds a space, which a property path drops"},
        {"POWERLAW --structure '$S=FRGLOBAL'",
         "--structure $S=FRGLOBAL: structure name \"$S\" begins with '$', which a property path reads as a time derivative"},
        // A reference that names no structure of its type, whichever method the holder uses.
        {kPlugByProcedure + " --set OPENFR=NO_SUCH_STRUCTURE", "global structure 'NO_SUCH_STRUCTURE' named by 'B1.OPENFR' does not exist"},
        {kPlugByProcedure + " --structure Z1=ZNGLOBAL --set OPENFR=Z1", "global structure 'Z1' is not of the type 'B1.OPENFR' refers to"},
        {kPlugByProcedure + " --set OPENFR=B1", "global structure 'B1' named by 'B1.OPENFR' does not exist"},
        {kPlugByProcedure + " --structure F1=FRGLOBAL --set OPENZN=F1", "global structure 'F1' is not of the type 'B1.OPENZN' refers to"},
        {kPlugPdeByProcedure + " --set OPENFR=NO_SUCH_STRUCTURE",
         "global structure 'NO_SUCH_STRUCTURE' named by 'B1.OPENFR' does not exist"},
        {kPlugPdeByProcedure + " --structure F1=FRGLOBAL --set OPENFR=F1",
         "global structure 'F1' is not of the type 'B1.OPENFR' refers to"},
        {kPlugPdeByProcedure + " --set OPENZN=B1", "global structure 'B1' named by 'B1.OPENZN' does not exist"},
        // A flow scheme the log-mean law's routine does not know, while that law is in force.
        {"REACTORBASE --set HEATOPT=LMTD --set LMTDSPEC=bogus",
         "LMTDSPEC=bogus: 'B1.LMTDSPEC' is \"bogus\", not one of \"Countercurrent\", \"Cocurrent\": the flow scheme of the log-mean "
         "temperature difference"},
        {"REACTORBASE2 --set HEATOPT=LMTD --set LMTDSPEC=Parallel",
         "LMTDSPEC=Parallel: 'B1.LMTDSPEC' is \"Parallel\", not one of \"Countercurrent\", \"Cocurrent\": the flow scheme of the log-mean "
         "temperature difference"},
        // Counts and stage numbers below the least they can mean.
        {"REBOILERZUK --set NSTAGE=-1", "NSTAGE=-1: 'B1.NSTAGE' is -1, below 1: a column has at least 1 stage (NSTAGE)"},
        {"REBOILERZUK --set NSTAGE=0", "NSTAGE=0: 'B1.NSTAGE' is 0, below 1: a column has at least 1 stage (NSTAGE)"},
        {"STRIPPER --set LIQRETURNSTAGE=-1",
         "LIQRETURNSTAGE=-1: 'B1.LIQRETURNSTAGE' is -1, below 0: a return stage, numbered from 1 at the top, 0 for none"},
        {"STRIPPER --set OVHDRETURNSTAGE=-1",
         "OVHDRETURNSTAGE=-1: 'B1.OVHDRETURNSTAGE' is -1, below 0: a return stage, numbered from 1 at the top, 0 for none"},
        {"REACTORBASE2 --set NS=-1", "NS=-1: 'B1.NS' is -1, below 0: the number of feeds, 0 for none"},
        // Counts of the PVC reactor and of a structure, named below 0 and above what a set holds.
        {kPvc + " --set NSIDERXNS=-1", "'B1.NSIDERXNS' is -1, below 0: the number of side reactions"},
        {kPvc + " --set NSIDERXNS=2147483647",
         "'B1.NSIDERXNS' is 2147483647, above 16777216, the most elements a set of the host holds: the number of side reactions"},
        {kPvc + " --set DISTRIBUTION=On --set NPOINTS=-1", "'NPOINTS' is -1, below 0: the number of points of the distribution grid"},
        {kPvc + " --set DISTRIBUTION=On --set NPOINTS=2147483647",
         "'NPOINTS' is 2147483647, above 16777216, the most elements a set of the host holds: the number of points of the distribution "
         "grid"},
        {"FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1 --set FR1.NINI=2147483647",
         "'FR1.NINI' is 2147483647, above 16777216, the most elements a set of the host holds: the number of initiators"},
        {"FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1 --set FR1.NINI=-1", "'FR1.NINI' is -1, below 0: the number of initiators"},
        {"ZIEGLERNATTA4 --structure ZN1=ZNGLOBAL --set ZN=ZN1 --set ZN1.NMON=2147483647",
         "ZN1.NMON=2147483647: 'ZN1.NMON' is 2147483647, above 16777216, the most elements a set of the host holds: the number of "
         "monomers"},
        // An option outside its valid list is told the list.
        {"PSV_BASE --set FLOW_CALC=Nonsense",
         "value \"Nonsense\" is not one of the valid values of \"B1.FLOW_CALC\" (\"Compressible Fluid\", \"Diener\", \"Henry-Fauske "
         "Frozen\", \"Ideal HEM (DIERS)\", \"Ideal HEM (Simpson)\", \"Incompressible Fluid\", \"Leung-Grolmes\", \"Schmidt-Westphal\")"},
    };
    for (const auto& c : cases) ExpectRefused(c.args, c.line);
}

// Every size of these types out of its range, below the least it can mean (each of -1, -10^6 and
// -2^31) or at 2^31 - 1, beyond what the model can count with or the host hold.
TEST(InspectorBadInput, EverySizeOutOfItsRangeEndsInOneLineNamingItsPathAndValue) {
    struct Size {
        const char* type;  // with the settings under which the size is read
        const char* name;
        int least;
        const char* atMost;  // what 2^31 - 1 ends in
    };
    const Size sizes[] = {
        {"VALTYPE --set CHAR_EQN=USRTAB", "NPTS", 0,
         "NPTS=2147483647: 'B1.NPTS' is 2147483647, above 16777216, the most elements a set of the host holds: "},
        {"ZONDRIXSTREAM", "N0", 1,
         "N0=2147483647: 'B1.N0' is 2147483647: the zones N0 to NZ come to 2147483647, above 16777216, the most elements "},
        {"ZONDRIXSTREAM", "NZ", 1,
         "NZ=2147483647: 'B1.NZ' is 2147483647: the zones N0 to NZ come to 2147483647, above 16777216, the most elements "},
        {"ZVENNA_COOLANT --set CTYPE=Counter-Cool", "NPTS", 0,
         "'B1.NPTS' is 2147483647, above 16777215, the most elements a set of the host holds less the 1 its set holds beside them: "},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes", "NUVAR", 0,
         "NUVAR=2147483647: 'B1.NUVAR' is 2147483647, above 16777216, the most elements a set of the host holds: "},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes", "NREALQ", 0,
         "NREALQ=2147483647: 'B1.NREALQ' is 2147483647, above 16777216, the most elements a set of the host holds: "},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes", "NINTQ", 0,
         "NINTQ=2147483647: 'B1.NINTQ' is 2147483647, above 16777216, the most elements a set of the host holds: "},
        {"ZVENNA_COOLANT1", "ENDNODE", 0,
         "ENDNODE=2147483647: 'B1.ENDNODE' is 2147483647, above 16777215, the most elements a set of the host holds less the 1 its set "
         "holds beside them: the last node, nodes numbered from 0"},
        {"ZVENNA_TCOOL1 --set CTYPE=TCool-Prof", "NPTS", 0,
         "NPTS=2147483647: 'B1.NPTS' is 2147483647, above 16777215, the most elements a set of the host holds less the 1 its set holds "
         "beside them: the number of cells"},
    };
    for (const Size& s : sizes) {
        const std::string set = std::string(s.type) + " --set " + s.name + "=";
        for (const char* value : {"-1", "-1000000", "-2147483648"})
            ExpectRefusedHolding(set + value, std::string("'B1.") + s.name + "' is " + value + ", below " + std::to_string(s.least) + ": ");
        ExpectRefusedHolding(set + "2147483647", s.atMost);
    }
    // The points of the reactor, when given as a set, lie within 0 to "NPTS".
    ExpectRefusedHolding("ZVENNA_TCOOL1 --set CTYPE=TCool-Prof --set NPTS=2 --set 'NRANGE={0,1,2,3}'",
                         "'B1.NRANGE' holds 3, above 2: a point of the reactor, 0 to NPTS");
    ExpectRefusedHolding("ZVENNA_TCOOL1 --set CTYPE=TCool-Prof --set NPTS=2 --set 'NRANGE={-1,0,1,2}'", "'B1.NRANGE' holds -1, below 0: ");
}

// The values next to those refused above that the models take: the least of each count and the most
// of a curve's own, a count that agrees with its list, a stage code or number of which the model knows
// no bound, a dummy no equation reads, a flow scheme in another case, and a scheme no law in force
// reads. And the input next to that refused: a values line as long as a line may be, lines ended in
// CR LF and a last line without its end, options that take a value given last with it, names of lists
// that begin alike, a time too small for a double (0), sets in braces and the empty set, and options
// beside --help and --list, which describe nothing then.
TEST(InspectorBadInput, TheValuesBesideThoseRefusedBuild) {
    const std::string atLine = Write("values_at_line.txt", "# as long as a line may be\n" + LineOf(kMaxLine) + "\n");
    const std::string crlf = Write("values_crlf.txt", "# ended in CR LF\r\n\r\nFIN = 3\r\n\tPIN = 4 \r\nHIN = 5");
    const struct {
        std::string args;
        std::string shows;
    } cases[] = {
        {"PUMPPERFCURVE --set NPOINT=0", "NPOINT = 0 "},
        {"PUMPPERFCURVE --set 'NPOINTS(1)=10' --set 'NPOINTSE(1)=0'", "NPOINTS(1) = 10 "},
        {"COMPRPERFCURVE --set NCOEFS=0 --set CURVEFORMAT=Polynomials", "NCOEFS = 0 "},
        {"INLETMIXER --connect IN_F=S1,S2 --set NC=2", "NC = 2 "},
        {"TEEMIXER --set NS=1", "NS = 1 "},
        {"STAGE --set NINTW=0 --set NREALW=0", "NINTW = 0 "},
        {"TEESPLITTER --set NPTSMWD=0", "NPTSMWD = 0 "},
        {kPvcInitiator + " --set 'NRAD(INI)=0'", "NRAD(INI) = 0 "},
        {"COMPRPERFCURVE --set NPOINT=0", "NPOINT = 0 "},
        {"STAGE --set STAGETYPE=99", "STAGETYPE = 99 "},
        {"STRIPPER --set OVHDRETURNSTAGE=99 --set LIQRETURNSTAGE=0", "OVHDRETURNSTAGE = 99 "},
        {"REBOILERZUK --set NSTAGE=1", "NSTAGE = 1 "},
        {"REFLUXDRUM --set ONEDUM=-7", "ONEDUM = -7 "},
        {"REACTORBASE2 --set NS=0", "NS = 0 "},
        {"REACTORBASE --set HEATOPT=LMTD --set LMTDSPEC=cocurrent", "LMTDSPEC = \"cocurrent\""},
        {"REACTORBASE --set LMTDSPEC=bogus", "LMTDSPEC = \"bogus\""},
        {kPvc + " --set NSIDERXNS=0 --set DISTRIBUTION=On --set NPOINTS=0", "NSIDERXNS = 0 "},
        {kPlugByProcedure + " --structure F1=FRGLOBAL --set OPENFR=F1", "OPENFR = \"F1\""},
        {"INLETMIXER --values " + atLine, "\n  FIN = 7 "},
        {"INLETMIXER --values " + crlf, "\n  FIN = 3 "},
        {"INLETMIXER --values " + crlf, "\n  PIN = 4 "},
        {"INLETMIXER --values " + crlf, "\n  HIN = 5 "},
        {"REACTORBASE --time 1e-310", "\nTime: 1e-310\n"},
        {"REACTORBASE --time 1e-400", "\nTime: 0\n"},
        {"REACTORBASE --component-list NC1=COAL --component-list NC10=ASH", "\nComponent list NC10: ASH\n"},
        {"STAGE --connect FON=F1 --set 'ONS={F1}'", "\n  ONS = {F1} "},
        {"STAGE --set 'ONS={}'", "\n  ONS = {} "},
        {"POWERLAW --set 'REACTIONS={}'", "\n  REACTIONS = {} "},
        {"--help --set FIN=1", "usage: kestrel-inspect"},
        {"--list --components A,B", "\nINLETMIXER\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = Inspect(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.shows;
    }
}

// The same sizes at the largest value the models allow or, where a model sets no bound, at a large
// one the host holds (a set holds 2^24 elements, an array 2^19): each builds, and its report shows the
// last element the size makes.
TEST(InspectorBadInput, EverySizeAtALargeValidValueBuilds) {
    const struct {
        std::string args;
        std::string shows;
    } cases[] = {
        {"VALTYPE --set CHAR_EQN=USRTAB --set NPTS=20000", "POSX(20000) = 50 "},
        // Zone numbers up to the largest integer: two zones, the chain joins the second to the first.
        {"ZONDRIXSTREAM --set N0=2147483646 --set NZ=2147483647", "ZONE(2147483646).OUT_P_F - ZONE(2147483647).IN_F_F = 0"},
        {"ZVENNA_COOLANT --set CTYPE=Counter-Cool --set NPTS=1000", "T_PROF(0) - T(1000) = 0"},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes --set NUVAR=100 --set NREALQ=20000 --set NINTQ=20000", "EQL_Eqn37[2_100] [index"},
        {"ZVENNA_COOLANT1 --set USERQ_FLUX=Yes --set NUVAR=100 --set NREALQ=20000 --set NINTQ=20000", "REALQ(20000) = 0 "},
        {"ZVENNA_TCOOL1 --set CTYPE=TCool-Prof --set NPTS=20000", "Q_FLUX(20000) - U * (T_PROCESS(20000) - T_COOL_(20000)) = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = Inspect(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find(c.shows), std::string::npos);
        EXPECT_LT(r.seconds, 30.0);
    }
}

// A report is written whole or not at all. Under a limit of the address space that lets the build
// through and not the report's growth (a string stream fails where its room cannot grow, without an
// exception), the inspector says so in one line with status 2 and writes nothing; under a larger one
// it writes the whole report. (The sanitizers reserve more address space than any such limit.)
TEST(InspectorBadInput, AReportThatMemoryCutsShortIsNotWrittenAndEndsInStatusTwo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a limit of the address space stops the address sanitizer itself";
#endif
    const std::string args = "ZVENNA_COOLANT --set CTYPE=Counter-Cool --set NPTS=1000 --json";
    const Result whole = Inspect(args);
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_GT(whole.out.size(), 8u << 20);
    int cutShort = 0, written = 0;
    for (long limit = 30000; limit <= 130000; limit += 10000) {
        SCOPED_TRACE("ulimit -v " + std::to_string(limit));
        const Result r = Inspect(args, limit);
        if (r.status == 0) {
            ++written;
            EXPECT_EQ(r.out.size(), whole.out.size()) << "a report cut short with status 0";
            EXPECT_TRUE(r.out == whole.out);
            EXPECT_EQ(r.err, "");
            continue;
        }
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "") << "a part of the report was written";
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("out of memory"), std::string::npos) << r.err;
        if (r.err == "kestrel-inspect: the report of B1, a ZVENNA_COOLANT, could not be written: out of memory\n") ++cutShort;
    }
    EXPECT_GT(cutShort, 0) << "no limit stopped the report's growth alone";
    EXPECT_GT(written, 0) << "no limit let the report through";
}

// A library that loads (the loader reads its program headers alone) but whose section headers say
// its symbols run to nearly 4 GiB, far past its end, is refused in one line under a limit of the
// address space well below that: the reading makes no room for what the file does not hold. The
// same library as it is lists under the same limit.
TEST(InspectorBadInput, ALibraryWhoseSymbolsReachPastItsEndIsRefusedWithoutTheRoomTheyClaim) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a limit of the address space stops the address sanitizer itself";
#endif
    const std::string beside = KESTREL_LIBRARY_PATH;
    std::ifstream in(beside.substr(0, beside.rfind('/') + 1) + "libproclib_lathe.so", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), sizeof(Elf64_Ehdr));
    const std::string whole = Write("libwhole.so", bytes);
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    int symbolTables = 0;
    for (size_t k = 0; k < header.e_shnum; ++k) {
        const size_t at = header.e_shoff + k * header.e_shentsize;
        ASSERT_LE(at + sizeof(Elf64_Shdr), bytes.size());
        Elf64_Shdr section;
        std::memcpy(&section, bytes.data() + at, sizeof section);
        if (section.sh_type != SHT_DYNSYM || section.sh_entsize == 0) continue;
        section.sh_size = (uint64_t{1} << 32) / section.sh_entsize * section.sh_entsize;  // whole symbols, under 4 GiB
        std::memcpy(bytes.data() + at, &section, sizeof section);
        ++symbolTables;
    }
    ASSERT_EQ(symbolTables, 1);
    const std::string far = Write("libfar_symbols.so", bytes);
    constexpr long kLimitKiB = 1L << 20;
    const Result listed = Inspect("--list --library " + whole, kLimitKiB);
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.err, "");
    const Result r = Inspect("--list --library " + far, kLimitKiB);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "kestrel-inspect: " + far + " is truncated or not an ELF object\n");
}

// Where /proc shows nothing (a mount namespace of the test's own, an empty file system over it), the
// inspector cannot tell where it lives, nor so where the library beside it lies: it says so in one
// line and asks for the library by name. Left out where no such namespace can be made.
TEST(InspectorBadInput, AnInspectorThatCannotTellWhereItLivesAsksForTheLibrary) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reads /proc as the program starts";
#endif
    if (std::system("unshare -m --propagation private true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespace can be made";
    const std::string errFile = kt::OwnFile("inspect_no_proc.err");
    const std::string command = "unshare -m --propagation private sh -c 'mount -t tmpfs none /proc && exec " +
                                std::string(KESTREL_INSPECT_PATH) + " INLETMIXER' >/dev/null 2>" + errFile;
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    std::ifstream err(errFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()),
              "kestrel-inspect: cannot find where the inspector lives; name the library with --library\n");
}

// The same check where the writing of the report is given a stream that fails as a string stream
// does when its room cannot grow.
TEST(InspectorBadInput, AReportWhoseStreamFailsIsAnErrorAndNoText) {
    const std::string failure = "the report of B1, a STAGE, could not be written";
    EXPECT_EQ(inspect::WholeReport([](std::ostream& out) { out << "Model STAGE V8.0 as B1\n"; }, failure), "Model STAGE V8.0 as B1\n");
    const auto cutShort = [](std::ostream& out) {
        out << "{\"type\": \"STA";
        out.setstate(std::ios::badbit);
        out << "GE\"}\n";
    };
    try {
        const std::string text = inspect::WholeReport(cutShort, failure);
        ADD_FAILURE() << "a report cut short was taken: " << text;
    } catch (const inspect::OutOfMemory& e) {
        EXPECT_EQ(std::string(e.what()), failure + ": out of memory");
    }
    const auto runsOut = [](std::ostream& out) {
        out << "Model STAGE";
        throw std::bad_alloc();
    };
    EXPECT_THROW(inspect::WholeReport(runsOut, failure), inspect::OutOfMemory);
}

// Output the device does not take (a full disk) is an error of one line and status 2, for each kind
// of output: the usage, the list of types and the reports.
TEST(InspectorBadInput, OutputThatCannotBeWrittenEndsInOneErrorLineAndStatusTwo) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--help", "kestrel-inspect: cannot write the usage\n"},
        {"--list", "kestrel-inspect: cannot write the list of types\n"},
        {"", "kestrel-inspect: cannot write the report\n"},
        {"INLETMIXER --json", "kestrel-inspect: cannot write the report\n"},
    };
    const std::string errFile = kt::OwnFile("inspect_full_device.err");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string command = std::string(KESTREL_INSPECT_PATH) + " " + c.args + " >/dev/full 2>" + errFile;
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 2);
        std::ifstream err(errFile, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()), c.message);
    }
}

TEST(InspectorBadInput, ValidTextOfAnyScriptGoesIntoTheJsonReportAsIt) {
    const Result r = Inspect("INLETMIXER --json --components 'Größe,Wasser' --connect 'IN_F=Zulauf Ä'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(inspect::IsUtf8(r.out));
    EXPECT_NE(r.out.find("\"components\": [\"Größe\", \"Wasser\"]"), std::string::npos) << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("\"path\": \"IN_F(Zulauf Ä).F\""), std::string::npos);
}

TEST(InspectorBadInput, TheTextReportAlignsItsColumnsOverOrdinaryLinesOnly) {
    // A thousand reactions make a set whose property line is thousands of characters wide; the other
    // property lines are not padded to it.
    const Result r = Inspect("POWERLAW --set NR=1000");
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t from = r.out.find("Properties\n"), to = r.out.find("\nEquations\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    size_t lines = 0, wide = 0, widest = 0;
    for (size_t at = from + 11; at < to;) {
        const size_t end = r.out.find('\n', at);
        const size_t width = end - at;
        ++lines;
        widest = std::max(widest, width);
        if (width > 200) ++wide;
        at = end + 1;
    }
    EXPECT_GT(lines, 20000u);
    EXPECT_GT(widest, 4000u);  // the set of reactions
    EXPECT_EQ(wide, 1u);       // and no other
    EXPECT_LT(r.out.size(), 8u << 20);
}

}  // namespace bad_input_test
