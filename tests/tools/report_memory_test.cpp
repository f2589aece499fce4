// The inspector's report when the C++ runtime's heap refuses one of the blocks its making asks for,
// wherever that falls: in evaluating a residual or a condition (one whose evaluation fails as well,
// while its message is made), in the text or in its stream. The report is then refused as a whole,
// memory having run out: never written with a residual or a condition standing for what memory
// lacked. The test program's allocation functions refuse the one block asked for
// (tests/support/heap_refusal.h).
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "build.h"
#include "options.h"
#include "report.h"
#include "support/heap_refusal.h"
#include "support/library_fixture.h"
#include "text.h"

namespace report_memory_test {

using Refusal = kt::HeapRefusal;

// The flowsheet the inspector builds for `args` and what its report is made of.
struct Inspected {
    std::unique_ptr<eqx::Flowsheet> fs;
    inspect::ReportInput in;
};

Inspected Build(const std::vector<std::string>& args) {
    const inspect::Options o = inspect::ParseOptions(args);
    inspect::Library lib;
    lib.factory = kt::FactoryOf(o.type);
    lib.make = [](const std::string& name) -> EQL_Type* {
        const kt::Factory factory = kt::FactoryOf(inspect::Upper(name));
        return factory == nullptr ? nullptr : inspect::Made(factory, name);
    };
    Inspected r;
    r.fs = inspect::Build(o, o.type, lib, o.values.size(), true);
    r.in.flowsheet = r.fs.get();
    r.in.object = &dynamic_cast<EQL_ModelType&>(r.fs->Object(inspect::kObject));
    r.in.type = o.type;
    r.in.only = r.in.object;
    r.in.time = o.time.value_or(0.0);
    return r;
}

// The fire case over a vessel raised and filled beyond what a double holds: the sum of its elevation
// and level, read by a condition, overflows, and the heat load of a fire area below zero has no
// value: each says so in its message.
TEST(InspectorReportMemory, ABlockRefusedAnywhereInTheReportRefusesTheWholeReport) {
    const Inspected fire = Build({"FIRECALCS", "--set", "ELEVATION=1e308", "--set", "LEVEL=1e308", "--set", "AFIRE=-1"});
    const std::string failure = "the report of B1, a FIRECALCS, could not be written";
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "text");
        const auto write = [&](std::ostream& out) { json ? inspect::WriteJson(out, fire.in) : inspect::WriteText(out, fire.in); };
        const std::string whole = inspect::WholeReport(write, failure);
        ASSERT_NE(whole.find("a negative number raised to a fractional power"), std::string::npos) << whole;
        ASSERT_NE(whole.find(json ? "\"condition\": \"ELEVATION + LEVEL <= 7.62\", \"holds\": false"
                                  : "ELEVATION + LEVEL <= 7.62    (does not hold)"),
                  std::string::npos);
        long refused = 0;
        for (long skip = 0;; ++skip) {
            const Refusal refusal(skip);
            try {
                const std::string text = inspect::WholeReport(write, failure);
                if (!Refusal::Reached()) break;  // the report asks for fewer blocks
                ADD_FAILURE() << "block " << skip << " was refused and the report written";
            } catch (const inspect::OutOfMemory& e) {
                ++refused;
                EXPECT_EQ(std::string(e.what()), failure + ": out of memory") << skip;
            }
        }
        EXPECT_GT(refused, 100);
    }
}

}  // namespace report_memory_test
