// Every exported type, in every configuration of the table: counting agrees with emission (counts,
// groups, incidence order, indices), every program parses, and the object builds through the host.
// Each row is a test of its own, named after its type and what it varies:
// "Rows/ConformanceTable.Row/REACTORBASE_CSTR_VaporLiquid_PressureDriven".
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "conformance/configurations.h"
#include "exports.h"
#include "support/library_fixture.h"

namespace {

// The rows, read once: listing the tests builds nothing.
const std::vector<kt::Configuration>& Rows() {
    static const std::vector<kt::Configuration> rows = kt::Configurations();
    return rows;
}

// The test name of each row. Two rows of the same name would stop every test from registering, so a
// repeated name takes the row's position as a suffix here and EveryRowHasANameOfItsOwn fails.
const std::vector<std::string>& RowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::set<std::string> taken;
        for (const auto& row : Rows()) {
            std::string name = kt::TestName(row);
            if (!taken.insert(name).second) name += "_row" + std::to_string(out.size());
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

class ConformanceTable : public ::testing::TestWithParam<kt::Configuration> {};

TEST_P(ConformanceTable, Row) {
    const kt::Configuration& c = GetParam();
    try {
        auto b = kt::Build(c);
        int objects = 0;
        for (EQL_ModelType* m : b->fs.ModelObjects()) {
            ++objects;
            for (const auto& finding : eqx::CheckConformance(*m)) ADD_FAILURE() << finding;
            eqx::EquationSet set(*m);
            for (const auto& e : set.Equations()) {
                if (!e.IsProcedure()) {
                    EXPECT_TRUE(e.program.Parses()) << set.Where(e) << ": " << e.program.error;
                }
            }
            for (const auto& k : set.Conditionals()) EXPECT_TRUE(k.condition.Parses()) << set.Where(k) << ": " << k.condition.error;
        }
        EXPECT_GT(objects, 0);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ConformanceTable, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<kt::Configuration>& info) { return RowNames()[info.index]; });

TEST(ConformanceTable, EveryRowHasANameOfItsOwn) {
    std::map<std::string, std::string> seen;  // test name -> the row that took it
    for (const auto& row : Rows()) {
        const std::string name = kt::TestName(row);
        const std::string label = row.type + " (" + row.label + ")";
        auto [at, added] = seen.emplace(name, label);
        EXPECT_TRUE(added) << label << " and " << at->second << " are both named " << name;
    }
}

TEST(ConformanceTable, EveryExportedTypeHasAConfiguration) {
    std::set<std::string> covered;
    for (const auto& c : Rows())
        if (c.make == nullptr) covered.insert(c.type);  // rows made by their own factory are no library types
    auto exported = inspect::FactoryTypes(KESTREL_LIBRARY_PATH);
    EXPECT_FALSE(exported.empty());
    for (const auto& type : exported) EXPECT_TRUE(covered.count(type)) << type << " is exported but not in the conformance table";
    for (const auto& type : covered) EXPECT_NE(kt::FactoryOf(type), nullptr) << type << " is in the table but not exported";
}

}  // namespace
