// The reviewed records of the conformance rows (records.h).
#include "conformance/records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "conformance/configurations.h"
#include "eqxexp/equations.h"
#include "eqxexp/procedure.h"

namespace kt {
namespace {

namespace fs = std::filesystem;

fs::path RecordsFile() { return fs::path(KESTREL_SOURCE_DIR) / "tests" / "conformance" / "records.txt"; }

// Only the exact text 1 turns writing on; with the variable unset, empty or "true" the rows are
// compared.
bool Writing() {
    const char* write = std::getenv("KESTREL_WRITE_RECORDS");
    return write != nullptr && std::string(write) == "1";
}

// A real to twelve digits: the same in every build of the tests.
std::string Real(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", x);
    return text;
}

std::string ValueText(const ZQValue& v) { return v.ValueType() == ZQValue::VT_Real ? Real(v.Real()) : v.ToText(); }

const char* StatusName(EQL_AssignStatus s) {
    switch (s) {
        case EQL_Assign_Ok: return "ok";
        case EQL_Assign_Overridden: return "overridden";
        case EQL_Assign_WrongKind: return "wrong kind";
        case EQL_Assign_NotValid: return "not valid";
    }
    return "?";
}

// A null object or a path that throws becomes "?", so one unnamed element does not stop the whole
// record from being made.
std::string PathOf(const EQL_Containable* object) {
    if (object == nullptr) return "?";
    try {
        return object->Path();
    } catch (const std::exception&) {
        return "?";
    }
}

struct Line {
    std::uint64_t assignments = 0, groups = 0, calls = 0;
};

// The lines of records.txt in their order, by row.
struct Recorded {
    std::vector<std::string> order;
    std::map<std::string, Line> lines;
};

// Reads the file once per process, on the first call, and keeps that reading, so later calls do
// not see what Writer puts on disk. A file that cannot be opened gives no lines, and each row
// compared then reports its line missing.
const Recorded& FileLines() {
    static const Recorded recorded = [] {
        Recorded r;
        std::ifstream in(RecordsFile());
        for (std::string text; std::getline(in, text);) {
            std::istringstream fields(text);
            std::string row;
            Line line;
            // A blank line or one with fewer than four fields is skipped. std::hex comes after the
            // name and stays in force for all three numbers.
            if (!(fields >> row >> std::hex >> line.assignments >> line.groups >> line.calls)) continue;
            // The first line of a name wins; a repeat enters neither the map nor the order.
            if (r.lines.emplace(row, line).second) r.order.push_back(row);
        }
        return r;
    }();
    return recorded;
}

std::string Hex(std::uint64_t x) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(x));
    return text;
}

// The lines of the rows run while writing, put into records.txt when the tests end: in the table's
// order, the rows not run keeping their lines.
std::map<std::string, Line>& Written() {
    static std::map<std::string, Line> written;
    return written;
}

// Rewrites records.txt after the last test, from the lines CompareRecord left in Written. It goes
// through Configurations(), so a recorded name that is no longer in the table drops out of the
// file.
class Writer : public ::testing::Environment {
    void TearDown() override {
        if (Written().empty()) return;
        // This must come before the stream below, which empties the file as it opens: if nothing
        // had called FileLines yet, the old lines would be lost and the rows not run would vanish.
        const Recorded& before = FileLines();
        std::ofstream out(RecordsFile());
        std::set<std::string> put;
        for (const Configuration& c : Configurations()) {
            const std::string row = TestName(c);
            if (!put.insert(row).second) continue;
            auto w = Written().find(row);
            auto b = before.lines.find(row);
            if (w == Written().end() && b == before.lines.end()) continue;
            const Line& line = w != Written().end() ? w->second : b->second;
            out << row << ' ' << Hex(line.assignments) << ' ' << Hex(line.groups) << ' ' << Hex(line.calls) << '\n';
        }
        if (!out.good()) ADD_FAILURE() << "could not write " << RecordsFile();
    }
};
// The initialiser is here for its effect: it adds the Writer before the tests run, and googletest
// then owns and deletes it.
const bool kWriter = [] {
    if (Writing()) ::testing::AddGlobalTestEnvironment(new Writer);
    return true;
}();

}  // namespace

// The listener holds this object's address, so the object must stay where it is until its
// destructor runs.
HeardAssignments::HeardAssignments() { eqx::SetAssignmentListener(&Hear, this); }

// Clears the listener outright and does not bring back an earlier one, so the lifetimes of two
// such objects must not overlap.
HeardAssignments::~HeardAssignments() { eqx::SetAssignmentListener(nullptr, nullptr); }

void HeardAssignments::Hear(void* context, const EQL_VarParamProp& target, const EQL_Value& value, EQL_AssignStatus status) {
    auto& self = *static_cast<HeardAssignments*>(context);
    // One line per assignment, for instance PATH = 1.5 [level 3, statement 12, ok]; a
    // specification is written as its number after the word spec.
    self.text_ += PathOf(&target) + " = " +
                  (value.IsSpec() ? "spec " + std::to_string(static_cast<int>(value.Spec())) : ValueText(value.Value())) + " [level " +
                  std::to_string(value.Level()) + ", statement " + std::to_string(value.Statement()) + ", " + StatusName(status) + "]\n";
}

RecordTexts RecordOf(const HeardAssignments& heard, eqx::Flowsheet& fs) {
    RecordTexts r;
    r.assignments = heard.Text();
    std::ostringstream groups, calls;
    for (EQL_ModelType* m : fs.ModelObjects()) {
        const eqx::EquationSet set(*m);
        groups << "object " << m->Path() << '\n';
        calls << "object " << m->Path() << '\n';
        // Starts empty for each object, so a binding is listed once per object: when several
        // equations share one, only the first writes the call, while each still gets its group
        // line.
        std::set<const EQL_ProcedureType*> seen;
        for (const auto& e : set.Equations()) {
            groups << e.name << ' ' << e.group << '\n';
            const auto* call = dynamic_cast<const EQL_ProcedureEquationType*>(e.object);
            if (call == nullptr || !seen.insert(call->Binding()).second) continue;
            const EQL_ProcedureType& b = *call->Binding();
            calls << "call " << call->CallName() << " site " << call->CallSiteId() << " mode " << b.Mode() << " flag " << call->CallFlag();
            for (int k = 0; k < b.RecordedArguments(); ++k) {
                const auto a = b.RecordedArgument(k);
                calls << (a.input ? " in" : " out");
                if (a.byReference)
                    calls << " ref " << a.elements;
                else
                    calls << " value "
                          << (a.typeCode == 2   ? std::to_string(a.value.Integer())
                              : a.typeCode == 4 ? Real(a.value.Real())
                                                : a.value.String());
            }
            calls << ':';
            for (int i = 0; i < b.InputElements() + b.OutputElements(); ++i) calls << ' ' << PathOf(b.RecordedElement(i));
            calls << '\n';
        }
    }
    r.groups = groups.str();
    r.calls = calls.str();
    return r;
}

std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    // The xor comes before the multiplication, which wraps modulo 2 to the 64th. Reading bytes as
    // unsigned char keeps those above 127 from being sign-extended where char is signed.
    for (unsigned char ch : text) h = (h ^ ch) * 1099511628211ull;
    return h;
}

std::vector<std::string> CompareRecord(const std::string& row, const RecordTexts& record) {
    // Appends, so the rows of one run gather in one file, but a file left from an earlier run
    // grows too. It happens before the writing branch, so both variables can be set together.
    if (const char* file = std::getenv("KESTREL_RECORD_TEXT"); file != nullptr && *file != '\0') {
        std::ofstream out(file, std::ios::app);
        out << "row " << row << "\nassignments\n" << record.assignments << "groups\n" << record.groups << "calls\n" << record.calls;
    }
    const Line actual{Fingerprint(record.assignments), Fingerprint(record.groups), Fingerprint(record.calls)};
    if (Writing()) {
        Written()[row] = actual;
        return {};
    }
    const auto& lines = FileLines().lines;
    auto it = lines.find(row);
    const std::string how =
        ": see what changed with KESTREL_RECORD_TEXT, then, if it is meant, rewrite the line with KESTREL_WRITE_RECORDS=1 "
        "(tests/conformance/records.h)";
    if (it == lines.end()) return {"no line of " + row + " in " + RecordsFile().string() + how};
    std::vector<std::string> out;
    // Each text is checked apart, so one row can give up to three messages.
    if (it->second.assignments != actual.assignments) out.push_back(row + ": the assignments differ from their record" + how);
    if (it->second.groups != actual.groups) out.push_back(row + ": the equations' groups differ from their record" + how);
    if (it->second.calls != actual.calls)
        out.push_back(row + ": the procedure calls' modes, flags or arguments differ from their record" + how);
    return out;
}

std::vector<std::string> RecordedRows() { return FileLines().order; }

}  // namespace kt
