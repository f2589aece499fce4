// Every exported type, in every configuration of the table: counting agrees with emission (counts,
// groups, incidence order, indices), every program parses, and the object builds through the host.
#include <gtest/gtest.h>

#include <set>

#include "conformance/configurations.h"
#include "exports.h"
#include "support/library_fixture.h"
#include "support/stage_holder.h"

namespace {

std::string Label(const kt::Configuration& c) { return c.type + " (" + c.label + ")"; }

TEST(ConformanceTable, EveryConfigurationConforms) {
    for (const auto& c : kt::Configurations()) {
        SCOPED_TRACE(Label(c));
        try {
            kt::Built b = c.inStage ? kt::Built(new kt::StageHolder, "USR", c.components) : kt::Built(c.type, c.components);
            for (const auto& [port, streams] : c.connections) b.Connect(port, streams);
            b.Run(c.values);
            int objects = 0;
            for (EQL_ModelType* m : b.fs.ModelObjects()) {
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
}

TEST(ConformanceTable, EveryExportedTypeHasAConfiguration) {
    std::set<std::string> covered;
    for (const auto& c : kt::Configurations()) covered.insert(c.type);
    auto exported = inspect::FactoryTypes(KESTREL_LIBRARY_PATH);
    EXPECT_FALSE(exported.empty());
    for (const auto& type : exported) EXPECT_TRUE(covered.count(type)) << type << " is exported but not in the conformance table";
    for (const auto& type : covered) EXPECT_NE(kt::FactoryOf(type), nullptr) << type << " is in the table but not exported";
}

}  // namespace
