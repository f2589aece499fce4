// Allocation failure: every exported type is built through all phases, its residuals evaluated and
// its procedure calls differenced, with the host allocator failing one allocation after another.
// Every failure point must end in a clear error or in the result of a run without failures, and
// give back every block it took.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "exports.h"
#include "support/heap_refusal.h"
#include "support/host_fixture.h"
#include "support/library_fixture.h"
#include "support/pvc_reactor.h"

namespace allocation_failure_test {

using Values = std::vector<std::pair<std::string, std::string>>;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct Row {
    std::string type;
    std::vector<std::string> components;
    Connections connections;
    Values values;
    bool standIns = false;                     // built alone over stand-ins of its externals
    Values given{};                            // values of its externals' stand-ins, given before it runs (kt::Built::Given)
    std::vector<std::string> namedStandIns{};  // one-key stand-ins addressed by other names (Configuration)
    Values listOptions{};                      // options of the component list, string-set literals (Configuration)
    Values structures{};                       // global structures beside it, name and type (kt::Built::Structure)
    Connections componentLists{};              // further component lists by name, with their components (Configuration)
};

// One configuration per exported type, each reaching its arrays, procedure calls and conditionals.
const std::vector<Row>& Rows() {
    static const Values kUserKinetics = {{"NR", "2"}, {"NBINT", "2"}, {"NBREL", "1"}, {"NINT", "1"}, {"NREL", "2"}};
    static const std::vector<Row> rows = {
        {"INLETMIXER", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"GLOBALRFLOW", "true"}}},
        {"INLETMIXERFWD", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"GLOBALPDRIVEN", "true"}}},
        {"REACTORBASE", {"A", "B"}, {{"IN_F", {"S1"}}, {"IN_HS", {"H1"}}}, {{"RTYPE", "CSTR"}, {"HEATOPT", "LMTD"}}},
        {"REACTORBASE2", {"A", "B"}, {{"IN_F", {"S1", "S2"}}, {"IN_HS", {"H1"}}}, {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid"}}},
        {"BRAXOLCOOLER",
         {"A", "B"},
         {{"IN_F", {"S1", "S2"}}, {"OUT_LK", {"L1"}}, {"IN_HS", {"H1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"POWERLAW", {"A", "B"}, {}, {{"NR", "2"}, {"CBASIS(2)", "Mass fraction"}, {"TOTERM(1)", "Yes"}}},
        {"LHHW", {"A", "B"}, {}, {{"NR", "2"}, {"NTERM", "2"}}},
        {"CUSTOMREACTION", {"A", "B"}, {}, {{"NR", "2"}}},
        {"USERREACTION", {"A", "B"}, {}, kUserKinetics},
        {"ZVENNA_USERREACTION", {"A", "B"}, {}, kUserKinetics},
        {"CONDENSER", {"A", "B"}, {{"FON", {"F1"}}, {"IN_HS", {"H1"}}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "LMTD"}}},
        {"CONDENSERZUK",
         {"A", "B"},
         {{"FON", {"F1", "F2"}}, {"IN_HS", {"H1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"SUBCOOLED", "Yes"}, {"HEATOPT", "LMTD"}}},
        {"THERMOSYPHON", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"HEATOPT", "LMTD"}}},
        {"MATERIALSTREAMQEV", {"A", "B"}, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {{"FR.SPEC", "Fixed"}}},
        {"STAGE", {"A", "B"}, {}, {}},
        {"TRAY_FLOOD", {"A", "B"}, {}, {}},
        {"PACK_FLOOD", {"A", "B"}, {}, {}},
        {"STAGEZUK", {"A", "B"}, {}, {}},
        {"PUMPAROUND", {"A", "B"}, {{"IN_HS", {"H1"}}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"FURNACE", {"A", "B"}, {{"IN_F", {"S1", "S2"}}}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PDRIVEN", "true"}}},
        {"REFLUXDRUM",
         {"A", "B"},
         {{"IN_HS", {"H1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TOTALREFLUX", "No"}, {"ENVHTTRANS", "Yes"}}},
        {"DECANTERQEV", {"A", "B"}, {{"FON", {"F1"}}, {"LIQDRAW", {"S1"}}}, {{"PDRIVEN", "true"}, {"LIQUIDHEAD", "Yes"}}},
        {"REBOILERZUK", {"A", "B"}, {{"FAB", {"S1"}}, {"FON", {"F1"}}, {"IN_HS", {"H1"}}}, {{"ONS", "{F1}"}, {"THERMALEFFTYPE", "Vapor"}}},
        {"STRIPPER", {"A", "B"}, {{"IN_SF", {"F1"}}, {"IN_RHS", {"H1"}}}, {{"NSTAGE", "2"}, {"REBOILERTYPE", "Kettle"}}},
        {"DOMAINREV", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "OCFE3"}, {"NUMSECTIONS", "2"}, {"HIGHESTORDERDERIVATIVE", "2"}}},
        {"LENGTHDOMAINREV", {"A"}, {}, {{"DISCRETIZATIONMETHOD", "CFD4"}}},
        {"DISTRIBUTION1DREV", {"A"}, {}, {{"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"INTEGRALS", "{idx}"}}},
        {"ZVENNA_TCOOL1", {"A", "B"}, {}, {{"NPTS", "2"}, {"CTYPE", "TCool-Prof"}}},
        {"ZVENNA_TCOOL", {"A", "B"}, {}, {{"NPTS", "2"}}},
        {"ZVENNA_COOLANT", {"A", "B"}, {{"IN_C", {"S1"}}}, {{"NPTS", "2"}, {"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"}}},
        {"PIPEPRESCALC", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid"}, {"BLOCKVERSION", "20"}}, true},
        {"BBH", {"A", "B"}, {}, {{"LAMDA_BW", "0.001"}, {"NFR_BW", "0.01"}, {"THETA", "-0.1"}}, true},
        {"VALTYPE", {"A", "B"}, {}, {{"CHAR_EQN", "USRTAB"}, {"NPTS", "2"}}, true},
        {"PIPEFITTINGS", {"A", "B"}, {}, {{"FITCONNECT", "Screwed"}}, true},
        {"PIPE_INT", {"A", "B"}, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NPTS", "3"}}},
        {"ZVENNA_COOLANT1",
         {"A"},
         {{"IN_C", {"S1"}}},
         {{"XLEN.SPACINGPREFERENCE", "0.5"}, {"CVALIDPHASES", "Vapor-Only"}, {"CTYPE", "Counter-Cool"}}},
        {"EQL_VXLEN_ZVENNA_COOLANT1", {"A"}, {}, {{"SPACINGPREFERENCE", "0.5"}}},
        {"EQL_VSECTION", {"A"}, {}, {}},
        {"EQL_VP_ZVENNA_COOLANT1", {"A"}, {}, {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}},
        {"EQL_VH_ZVENNA_COOLANT1", {"A"}, {}, {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}},
        {"EQL_VFH_ZVENNA_COOLANT1", {"A"}, {}, {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}},
        {"EQL_VFC_ZVENNA_COOLANT1", {"A"}, {}, {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}},
        {"PIPE_CDP2", {"A", "B"}, {}, {{"VALIDPHASES", "Liquid-FreeWater"}, {"POLYMERPROP", "Yes"}}, true},
        {"PIPE_CDP",
         {"A", "B"},
         {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}},
        {"TEESPLITTER", {"A", "B"}, {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}, {"OUT_LEG", {"S3"}}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"TEEMIXER", {"A", "B"}, {{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"PUMPPERFCURVE", {"A", "B"}, {}, {{"EXTRAPOLATEAFFL", "Yes"}}, true},
        {"COMPRPERFCURVE", {"A", "B"}, {}, {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "2"}}, true},
        {"COMPRINTEGRATION", {"A", "B"}, {}, {{"NINTERVALS", "3"}}, true, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"FIRECALCS", {"A", "B"}, {}, {{"FIRESTANDARD", "NFPA-30"}, {"ORIENTATION", "Vertical"}, {"DRAINCREDIT", "Yes"}}},
        {"PIPE_INT2", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}}, true, {{"NPTS", "2"}}},
        {"PIPE_CDP3", {"A", "B"}, {}, {{"VALIDPHASES", "Liquid-FreeWater"}, {"POLYMERPROP", "Yes"}}, true},
        {"ONDRIXSIDE", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PRESOPT", "Calculated"}}, true},
        {"ZONDRIXSTREAM", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}, {"NZ", "2"}}, true},
        {"ONDRIXDYNVOL", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid"}}},
        {"PSV_SIMPLE", {"A", "B"}, {}, {}},
        {"PSV_VAP", {"A", "B"}, {}, {}},
        {"PSV_SUBCOOLED", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_SW", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_HFF", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_HEMD", {"A", "B"}, {}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_SPECVOLC",
         {"A", "B"},
         {},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_DIENER",
         {"A", "B"},
         {},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_HEMS",
         {"A", "B"},
         {},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1\"S2\""}}},
        {"PSV_BASE",
         {"A", "B", "N2"},
         {{"IN_F", {"S1"}}, {"OUT_P", {"S2"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"INLETSTAGPRESSURE", "No"},
          {"STAGCALC", "Ideal HEM (Simpson)"},
          {"FLOW_CALC", "Henry-Fauske Frozen"},
          {"POLYMER_IN_FEED", "Yes"},
          {"DISTRIBUTION", "On"},
          {"NPTSMWD", "5"}},
         false,
         {},
         {},
         {{"POLY-ATT", "ZMOM\"SFLOW\""}}},
        {"ZNGLOBAL",
         {"A", "B"},
         {},
         {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}, {"NSITES", "1"}}},
        {"FRGLOBAL",
         {"A", "B"},
         {},
         {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(PROPAGATION)", "Yes"}}},
        {"FRGLOBAL2",
         {"A", "B"},
         {},
         {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"}, {"NGEL", "2"}}},
        {"ZIEGLERNATTA4", {"A", "B"}, {}, {}, true},
        // The attributes its polymer rates always name, the zeroth moment and the segment flows.
        {"FRMECH", {"A", "B"}, {}, {}, true, {}, {"GF", "POLSCALAR", "RSCALAR"}, {{"POLY-ATT", "ZMOM\"SFLOW\""}}},
        {"FRMECH2", {"A", "B"}, {}, {}, true, {}, {"POLSCALAR", "RSCALAR"}, {{"POLY-ATT", "ZMOM\"SFLOW\""}}},
        {"FREERADICAL",
         {"A", "B"},
         {},
         {},
         true,
         {{"FR", "FR1"}},
         {"POLSCALAR", "RSCALAR"},
         {{"POLY-ATT", "ZMOM\"SFLOW\""}},
         {{"FR1", "FRGLOBAL"}}},
        {"FREERADICAL2",
         {"A", "B"},
         {},
         {{"FR1.NGEL", "1"}},
         true,
         {{"FR", "FR1"}},
         {"POLSCALAR", "RSCALAR"},
         {{"POLY-ATT", "ZMOM\"SFLOW\""}},
         {{"FR1", "FRGLOBAL2"}}},
        {"POLPLUGPDE", {"A", "B"}, {}, {}, true, {{"POLMETHOD", "Procedure"}, {"SITES", "{1}"}, {"SITEATTS", "{SZMOM}"}}},
        {"PVC_FREERADICAL",
         {"INI", "VCM", "PVC"},
         {},
         {{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"}},
         true,
         {{"INISET", "{INI}"},
          {"MONSET", "{VCM}"},
          {"POLYMER", "{PVC}"},
          {"POLYATTSEL", "{ZMOM, SFLOW}"},
          {"SEGMENTS", "{SEGVCM}"},
          {"SEGATTS", "{SFLOW}"},
          {"SEGMON(VCM)", "SEGVCM"},
          {"ATTS", "{ZMOM}"}}},
        {"POLPLUG", {"A", "B"}, {}, {}, true, {{"POLMETHOD", "Procedure"}, {"ATTS", "{ZMOM}"}}},
        {"PVC_FRMECH",
         {"I", "M", "P"},
         {},
         {},
         true,
         {{"INISET", "{I}"},
          {"MONSET", "{M}"},
          {"POLYMER", "{P}"},
          {"POLYATTSEL", "{ZMOM, SFLOW, SMOM, TMOM}"},
          {"IDSET", "{ID}"},
          {"CPSET", "{CP}"}},
         {"GF", "POLSCALAR", "RSCALAR", "REACTION"}},
        {"PVC",
         {"VCM", "B"},
         {{"IN_F", {"S1"}}, {"IN_J", {"J1"}}, {"OUT_J", {"J2"}}},
         {{"NMON", "2"},
          {"MONOMER(1)", "VCM"},
          {"MONOMER(2)", "B"},
          {"SEGMON(VCM)", "SEGA"},
          {"SEGMON(B)", "SEGB"},
          {"FR_M(1).REACTION(TERM-COMB)", "Yes"},
          {"FR_P(1).REACTION(TERM-COMB)", "Yes"},
          {"NSIDERXNS", "1"},
          {"DISTRIBUTION", "On"},
          {"NPOINTS", "2"}},
         false,
         {},
         {},
         {{"POLY-ATT", "ZMOM\"SFLOW\""}, {"SEGMENTS", "SEGA\"SEGB\""}},
         {},
         kt::PvcReactorLists({"VCM", "B"})},
    };
    return rows;
}

// What a run gives: each residual in force, and each procedure call's Jacobian rows, or the error
// that each ended in (a routine the stand-in libraries do not provide is such an error).
struct Entry {
    std::vector<double> values;
    std::string error;
};
using Outcome = std::vector<Entry>;

bool SameValues(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) return false;
    return true;
}

Outcome BuildAndEvaluate(const Row& row) {
    kt::Built built(row.type, row.components, {}, row.standIns ? kt::Built::StandIns::Every : kt::Built::StandIns::ModelTyped,
                    row.namedStandIns);
    for (const auto& [option, literal] : row.listOptions)
        built.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [name, components] : row.componentLists) built.fs.SetComponents(components, name);
    for (const auto& [port, streams] : row.connections) built.Connect(port, streams);
    for (const auto& [name, type] : row.structures) built.Structure(name, type);
    built.Given(row.given);
    built.Run(row.values);
    eqx::EquationSet set = built.Equations();
    Outcome out;
    for (int id : eqx::InForce(set)) {
        Entry e;
        try {
            e.values.push_back(eqx::Residual(set, id));
        } catch (const EQL_HostError& error) {
            e.error = error.what();
        }
        out.push_back(e);
    }
    for (const auto& call : set.Calls()) {
        if (call.binding == nullptr) continue;
        Entry e;
        e.values.resize(static_cast<size_t>(call.binding->OutputValues() * (call.binding->VariableInputs() + 1)));
        int n = 0;
        const int result = call.binding->Jacobian(e.values.data(), n);
        if (result < 0) {
            e.values.clear();
            e.error = "the Jacobian of " + std::string(call.binding->ProcedureName()) + " failed (" + std::to_string(result) + ")";
        }
        out.push_back(e);
    }
    return out;
}

// The host allocator keeps what it handed out; the sanitizer build's leak check sees every other block.
class AllocationFailure : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { eqx::TrackLiveBlocks(true); }
    void TearDown() override {
        eqx::FailNextAllocations(0);
        eqx::TrackLiveBlocks(false);
    }
};

// Runs the row with allocation `k` and the `failing` - 1 after it failing, for every k below `points`:
// each run ends in a clear error, or in the outcome of the run without failures where no entry
// ran out of memory, and gives back every block it took.
void CheckEveryFailurePoint(const Row& row, const Outcome& expected, long points, long failing) {
    const long live = eqx::LiveBlocks();
    long succeeded = 0;
    for (long k = 0; k < points; ++k) {
        const std::string where = row.type + ": allocation " + std::to_string(k) + " of " + std::to_string(points) +
                                  (failing == 1 ? " fails" : " and every later one fail");
        std::string error;
        Outcome got;
        eqx::FailAllocationsAfter(k, failing);
        try {
            got = BuildAndEvaluate(row);
        } catch (const std::exception& e) {
            error = e.what();
        }
        eqx::FailNextAllocations(0);
        EXPECT_EQ(eqx::LiveBlocks(), live) << where << ": blocks were not given back" << (error.empty() ? "" : " after: " + error);
        if (!error.empty() || got.empty()) {
            // One wording for memory, and a message that names its object.
            EXPECT_NE(error.find("out of memory"), std::string::npos) << where << ": " << error;
            EXPECT_EQ(error.find("(unnamed)"), std::string::npos) << where << ": " << error;
            EXPECT_NE(error.find('\''), std::string::npos) << where << ": names no object: " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << where << ": " << error;
        } else {
            ++succeeded;
            ASSERT_EQ(got.size(), expected.size()) << where;
            for (size_t i = 0; i < got.size(); ++i) {
                if (got[i].error != expected[i].error && !got[i].error.empty()) {
                    // An entry that ran out of memory says so in one line.
                    EXPECT_TRUE(got[i].error.find("memory") != std::string::npos || got[i].error.find("(-4)") != std::string::npos)
                        << where << ": entry " << i << ": " << got[i].error;
                    EXPECT_EQ(got[i].error.find('\n'), std::string::npos) << where << ": " << got[i].error;
                    continue;
                }
                EXPECT_EQ(got[i].error, expected[i].error) << where << ": entry " << i;
                EXPECT_TRUE(SameValues(got[i].values, expected[i].values))
                    << where << ": entry " << i << " differs from the run without failures";
            }
        }
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_LT(succeeded, points) << row.type << ": no failure was seen";
}

TEST_P(AllocationFailure, EveryFailurePointEndsInAClearErrorOrTheRightResultAndLeaksNothing) {
    const Row& row = GetParam();
    // A first run makes what lives for the whole process (loaded routine libraries, type constants).
    const Outcome expected = BuildAndEvaluate(row);
    const long before = eqx::Allocator().allocations;
    const long live = eqx::LiveBlocks();
    ASSERT_EQ(BuildAndEvaluate(row).size(), expected.size());
    const long points = eqx::Allocator().allocations - before;
    ASSERT_GT(points, 0);
    ASSERT_EQ(eqx::LiveBlocks(), live) << "a run without failures keeps blocks";
    // One allocation fails and the others succeed.
    CheckEveryFailurePoint(row, expected, points, 1);
    // Memory stays short: every allocation from there on fails, those that would report it included.
    CheckEveryFailurePoint(row, expected, points, points);
}

INSTANTIATE_TEST_SUITE_P(ExportedTypes, AllocationFailure, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.type; });

TEST(AllocationFailureRows, EveryExportedTypeHasARow) {
    std::set<std::string> covered;
    for (const Row& r : Rows()) covered.insert(r.type);
    for (const std::string& type : inspect::FactoryTypes(KESTREL_LIBRARY_PATH)) EXPECT_TRUE(covered.count(type)) << type;
}

// An object's emission log stores each event in two places (a word among its entries, and the event's
// own among the reals, equations or other events, or a mark of a new equation before a term): wherever
// the heap refuses a block on the way, the refusal passes and the log reads back as it was; otherwise
// it reads back with the event. Each case's log is full before the event, so that its places grow.
std::string Described(const eqx::EmitLog& log) {
    std::string out;
    for (const eqx::EmitEvent& e : log)
        out += std::to_string(e.kind) + " " + e.name + " " + std::to_string(e.index) + " " + std::to_string(e.group) + " " +
               std::to_string(e.depth) + " " + std::to_string(e.token.kind) + " " + std::to_string(e.token.real) + ";";
    return out;
}

TEST(EmissionLogAllocationFailure, EveryRefusedBlockLeavesTheLogAsItWasAndPasses) {
    auto term = [](eqx::Token::Kind kind, int equation, double real) {
        eqx::Token t;
        t.kind = kind;
        t.equation = equation;
        if (kind == eqx::Token::Real) t.real = real;
        return t;
    };
    auto equation = [](const char* name, int depth) {
        eqx::EmitEvent e;
        e.kind = eqx::EmitEvent::Equation;
        e.name = name;
        e.index = 4;
        e.group = 1;
        e.depth = depth;  // an equation with a depth is kept whole, among the other events
        return e;
    };
    const struct {
        const char* what;
        std::function<void(eqx::EmitLog&)> fill, add;
        long blocks;  // the blocks the event asks for: one for each place that grows
    } cases[] = {
        {"a real",
         [&](eqx::EmitLog& log) {
             for (int i = 0; i < 4; ++i) log.AddTerm(term(eqx::Token::Real, 0, i + 0.5));
         },
         [&](eqx::EmitLog& log) { log.AddTerm(term(eqx::Token::Real, 0, 7.5)); }, 2},
        {"a term of a new equation",
         [&](eqx::EmitLog& log) {
             for (int i = 0; i < 3; ++i) log.AddTerm(term(eqx::Token::Op, 0, 0));
         },
         [&](eqx::EmitLog& log) { log.AddTerm(term(eqx::Token::Op, 5, 0)); }, 1},  // the mark fits, the term does not
        {"an equation",
         [&](eqx::EmitLog& log) {
             for (int i = 0; i < 4; ++i) log.push_back(equation("BALANCE", 0));
         },
         [&](eqx::EmitLog& log) { log.push_back(equation("BALANCE", 0)); }, 2},
        {"an event of another kind",
         [&](eqx::EmitLog& log) {
             for (int i = 0; i < 4; ++i) log.push_back(equation("CALL", 1));
         },
         [&](eqx::EmitLog& log) { log.push_back(equation("CALL", 1)); }, 2},
    };
    for (const auto& c : cases) {
        long refused = 0;
        for (long k = 0;; ++k) {
            SCOPED_TRACE(std::string(c.what) + ": the heap's block " + std::to_string(k) + " refused");
            eqx::EmitLog log;
            c.fill(log);
            const std::string before = Described(log);
            eqx::EmitLog whole;
            c.fill(whole);
            c.add(whole);
            bool failed = false;
            bool reached = false;
            {
                const kt::HeapRefusal refusal(k);
                try {
                    c.add(log);
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                reached = kt::HeapRefusal::Reached();
            }
            if (!reached) {
                ASSERT_FALSE(failed);
                EXPECT_EQ(Described(log), Described(whole));
                EXPECT_EQ(refused, k);
                break;
            }
            ASSERT_TRUE(failed) << "a refused block was taken for granted";
            ++refused;
            EXPECT_EQ(Described(log), before);
        }
        EXPECT_EQ(refused, c.blocks) << c.what;
    }
}

// A stream connected to a multiport: wherever the heap refuses a block on the way, the refusal passes
// and the multiport keeps the connections it had, and no other; otherwise it holds the new one.
TEST(MultiportAllocationFailure, EveryRefusedBlockLeavesTheMultiportWithTheConnectionsItHad) {
    long refused = 0;
    for (long k = 0;; ++k) {
        SCOPED_TRACE("the heap's block " + std::to_string(k) + " refused");
        kt::ProbeModel owner;
        owner.IN_F.Connect("S1");
        bool failed = false;
        bool reached = false;
        {
            const kt::HeapRefusal refusal(k);
            try {
                owner.IN_F.Connect("S2");
            } catch (const std::exception&) {
                failed = true;
            }
            reached = kt::HeapRefusal::Reached();
        }
        if (!reached) {
            ASSERT_FALSE(failed);
            EXPECT_EQ(owner.IN_F.PortCount(), 2);
            EXPECT_NE(owner.IN_F.TryPort("S2"), nullptr);
            EXPECT_EQ(refused, k);
            break;
        }
        ASSERT_TRUE(failed) << "a refused block was taken for granted";
        ++refused;
        EXPECT_EQ(owner.IN_F.PortCount(), 1);
        EXPECT_EQ(owner.IN_F.TryPort("S2"), nullptr);
        EXPECT_EQ(owner.IN_F.ConnectionSet().Contents().ToText(), ZQValue(EQL_StrSetValue("S1\"")).ToText());
        // Asked again, it connects the stream.
        EQL_Type& port = owner.IN_F.Connect("S2");
        EXPECT_EQ(owner.IN_F.TryPort("S2"), &port);
        EXPECT_EQ(owner.IN_F.PortCount(), 2);
    }
    EXPECT_GE(refused, 3);  // the port, its place among the ports and by name, the connection set's
}

// A variable's time derivative is made when first asked for, in a host block, and kept in the
// variable's side record, which the runtime's heap holds. When the host allocator refuses the block,
// that is said naming the variable; wherever the heap refuses a block on the way, the derivative's
// block is given back. Either way the variable is left without one: asked again, it makes it as if
// never asked.
TEST(TimeDerivativeAllocationFailure, EveryRefusedBlockLeavesTheVariableWithoutADerivativeAndGivesBackTheBlock) {
    {
        kt::ProbeModel owner;
        EQL_REALVARIABLE holdup(true);
        holdup.AddProperty(&owner, "HOLDUP_OF_THE_VESSEL", nullptr, EQL_Direction_None, false);
        eqx::FailNextAllocations(1);
        try {
            holdup.DERIVATIVE();
            ADD_FAILURE() << "made without a block";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), "the time derivative of '" + holdup.Path() + "' could not be made: out of memory");
        }
        eqx::FailNextAllocations(0);
        EXPECT_STREQ(holdup.DERIVATIVE().Name(), "$HOLDUP_OF_THE_VESSEL");
    }
    long refused = 0;
    for (long k = 0;; ++k) {
        SCOPED_TRACE("the heap's block " + std::to_string(k) + " refused");
        kt::ProbeModel owner;
        EQL_REALVARIABLE holdup(true);
        holdup.AddProperty(&owner, "HOLDUP_OF_THE_VESSEL", nullptr, EQL_Direction_None, false);
        const eqx::AllocatorStats before = eqx::Allocator();
        bool failed = false;
        bool reached = false;
        {
            const kt::HeapRefusal refusal(k);
            try {
                holdup.DERIVATIVE();
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            reached = kt::HeapRefusal::Reached();
        }
        const eqx::AllocatorStats after = eqx::Allocator();
        if (!reached) {
            // The call needs k blocks or fewer: it made the derivative, and every point before failed.
            ASSERT_FALSE(failed);
            EXPECT_EQ(refused, k);
            break;
        }
        ASSERT_TRUE(failed) << "the refused block was not the derivative's";
        ++refused;
        EXPECT_EQ(after.allocations - before.allocations, after.frees - before.frees) << "a host block was kept";
        EQL_Derivative& made = holdup.DERIVATIVE();
        EXPECT_STREQ(made.Name(), "$HOLDUP_OF_THE_VESSEL");
        EXPECT_EQ(&holdup.DERIVATIVE(), &made);
    }
    EXPECT_GE(refused, 2);  // the side record and its place in the host's table of them at least
}

}  // namespace allocation_failure_test
