// Every exported type, in every configuration of the table: counting agrees with emission (counts,
// groups, incidence order, indices), every program parses, every procedure call passes the call-site
// id its type's table gives it, and the object builds through the host.
// Each row is a test of its own, named after its type and what it varies:
// "Rows/ConformanceTable.Row/REACTORBASE_CSTR_VaporLiquid_PressureDriven".
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "conformance/configurations.h"
#include "exports.h"
#include "support/library_fixture.h"

namespace conformance_table_test {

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

// The registered name of an object's type: "STAGE" for "Model STAGE\tV8.0".
std::string TypeOf(const EQL_ModelType& m) {
    std::string id = m.EQL_DefaultDESCRIPTION();
    if (id.rfind("Model ", 0) == 0) id.erase(0, 6);
    return id.substr(0, id.find('\t'));
}

// Each procedure equation of the object carries the call-site id that its type's table gives its call.
void ExpectCallSites(const EQL_ModelType& m, const eqx::EquationSet& set) {
    const std::string type = TypeOf(m);
    const kt::CallSites* sites = kt::CallSitesOf(type);
    for (const auto& e : set.Equations()) {
        const auto* call = dynamic_cast<const EQL_ProcedureEquationType*>(e.object);
        if (call == nullptr) continue;
        if (sites == nullptr || sites->count(call->CallName()) == 0) {
            ADD_FAILURE() << set.Where(e) << ": the call sites of " << type << " list no call " << call->CallName();
            continue;
        }
        EXPECT_EQ(call->CallSiteId(), sites->at(call->CallName())) << set.Where(e) << ": the call-site id of " << type;
    }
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
            ExpectCallSites(*m, set);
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

}  // namespace conformance_table_test
