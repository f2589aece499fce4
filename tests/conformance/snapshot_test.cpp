// A full record of what every row of the conformance table makes: each assignment the passes make
// (applied or not, with its source, level and statement), and for every object its equations,
// conditionals, procedure calls and counting pass. Two records of one table, taken before and after
// a change to the models' code, are compared line by line to show that the change left what the
// models make as it was:
//
//     bash scripts/snapshot.sh before.txt     # ... change the code ...
//     bash scripts/snapshot.sh after.txt && diff before.txt after.txt
//
// Not part of a normal run: the test is disabled, and writes only where KESTREL_SNAPSHOT names a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "conformance/configurations.h"
#include "support/library_fixture.h"

namespace snapshot_test {

struct AssignmentLog {
    std::vector<std::tuple<const EQL_VarParamProp*, std::string, std::string>> lines;  // target, its path, the rest
    std::map<unsigned, std::string>* owners = nullptr;
};

const char* StatusName(EQL_AssignStatus s) {
    switch (s) {
        case EQL_Assign_Ok: return "ok";
        case EQL_Assign_Overridden: return "overridden";
        default: return "refused";
    }
}

void Heard(void* context, const EQL_VarParamProp& target, const EQL_Value& value, EQL_AssignStatus status) {
    auto& log = *static_cast<AssignmentLog*>(context);
    std::ostringstream rest;
    rest << " = " << (value.IsSpec() ? std::to_string(static_cast<int>(value.Spec())) : value.Value().ToText()) << " [source "
         << value.Source() << ", level " << value.Level() << ", statement " << value.Statement() << ", " << StatusName(status) << "]";
    std::string path;
    try {
        path = target.Path();
    } catch (const std::exception&) {
        path = "?";
    }
    log.lines.emplace_back(&target, path, rest.str());
}

// The record of one row.
std::string Record(const kt::Configuration& c) {
    std::ostringstream out;
    AssignmentLog log;
    eqx::SetAssignmentListener(&Heard, &log);
    std::unique_ptr<kt::Built> b;
    try {
        b = kt::Build(c);
    } catch (const std::exception& e) {
        eqx::SetAssignmentListener(nullptr, nullptr);
        return "  build failed: " + std::string(e.what()) + "\n";
    }
    eqx::SetAssignmentListener(nullptr, nullptr);
    // Sources are object serials: shown as the path of the object they stand for.
    std::map<std::string, std::string> serials;
    for (EQL_ModelType* m : b->fs.ModelObjects()) serials[std::to_string(m->Serial())] = m->Path();
    for (auto& [target, path, rest] : log.lines) {
        std::string text = rest;
        const auto at = text.find("[source ") + 8;
        const auto end = text.find(',', at);
        const std::string serial = text.substr(at, end - at);
        auto it = serials.find(serial);
        text.replace(at, end - at, it != serials.end() ? it->second : serial == std::to_string(eqx::kUserSource) ? "user" : "?");
        out << "  assign " << path << text << "\n";
    }
    for (EQL_ModelType* m : b->fs.ModelObjects()) {
        eqx::EquationSet set(*m);
        out << "  object " << m->Path() << "\n";
        std::istringstream described(eqx::Describe(set));
        for (std::string line; std::getline(described, line);) out << "    " << line << "\n";
        for (const auto& e : set.Equations()) {
            if (!e.IsProcedure()) continue;
            out << "    call " << e.name << " index " << e.index << " group " << e.group << " output " << e.output;
            if (auto* p = dynamic_cast<EQL_ProcedureEquationType*>(e.object))
                out << " site " << p->CallSiteId() << " seq " << p->Seq() << " flag " << p->CallFlag() << " element " << p->ElementName();
            out << " terms";
            for (const auto& t : e.procTerms) out << " " << eqx::OperandText(t, m);
            out << "\n";
        }
        out << "    counted " << set.CountedTotal() << ":";
        for (const auto& k : set.Counted()) {
            out << (k.kind == eqx::CountedItem::Equation ? " e" : " c") << k.group << "(";
            for (const auto& nz : k.nonZeros) {
                out << static_cast<int>(nz.kind) << ":" << nz.value;
                if (nz.var != nullptr) out << ":" << nz.var->Path();
                out << ";";
            }
            out << ")";
        }
        out << "\n";
    }
    return out.str();
}

TEST(ConformanceSnapshot, DISABLED_Write) {
    const char* file = std::getenv("KESTREL_SNAPSHOT");
    if (file == nullptr) GTEST_SKIP() << "KESTREL_SNAPSHOT names no file";
    std::ofstream out(file);
    ASSERT_TRUE(out) << file;
    for (const auto& row : kt::Configurations()) out << "row " << kt::TestName(row) << " (" << row.label << ")\n" << Record(row);
}

}  // namespace snapshot_test
