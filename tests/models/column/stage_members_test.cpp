// The column stage's members: its one rename list; registration only through Construct; copying;
// identity; and the sizing of its arrays over their sets. What it registers, in order, is in
// tests/models/members/STAGE.txt (registered_members_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eqxexp/flowsheet.h"
#include "models/column/stage.h"
#include "support/member_rows.h"

namespace stage_members_test {

using kt::RegistrationsOf;

TEST(StageMembers, OnlyTheElectrolyteFlashCarriesARenameList) {
    EQL_STAGE stage(true);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(stage.PEFLASH2.ExternalRenames(), (Pairs{{"GEN", "RATEELEC"}, {"HLS", "HL"}, {"LSF", "LF"}, {"XS", "X"}}));
    // Counts the properties that really reach the check. The loop skips entries, so without this
    // count it could pass having examined almost nothing.
    int checked = 0;
    for (const auto& e : stage.Properties()) {
        // A registered object that is not an EQL_Type gives null here and is skipped, as is
        // PEFLASH2, whose list is checked above.
        auto* t = dynamic_cast<EQL_Type*>(e.object);
        if (t == nullptr || e.name == "PEFLASH2") continue;
        EXPECT_TRUE(t->ExternalRenames().empty()) << e.name;
        ++checked;
    }
    EXPECT_GT(checked, 380);
}

TEST(StageMembers, ADefaultStageIsConstructedWithItsProperties) {
    EQL_STAGE stage;
    // Comparing with a stage built with true, not a written-out list, keeps this test valid when
    // the registered members change.
    EXPECT_EQ(RegistrationsOf(stage), RegistrationsOf(EQL_STAGE(true)));
}

TEST(StageMembers, ConstructingWithFalseRegistersNothingUntilConstruct) {
    EQL_STAGE later(false);
    // The baseline is the generic model built with false, so the test does not assume that its own
    // registrations are empty.
    EXPECT_EQ(RegistrationsOf(later), RegistrationsOf(EQL_GENERICMODEL(false)));
    later.Construct();
    EXPECT_EQ(RegistrationsOf(later), RegistrationsOf(EQL_STAGE(true)));
}

TEST(StageMembers, AssignmentCopiesTheBookkeepingIntegers) {
    EQL_STAGE source(true), copy(true);
    source.m_groupBase = 17;
    source.m_localEqnCount = 5;
    source.m_localNzCount = 42;
    // Unlike the three plain integers, this is a registered variable, so its value is set and read
    // back through its own accessors.
    source.STAGENUMBER.SetCurrentValue(7);
    EXPECT_EQ(&(copy = source), &copy);
    EXPECT_EQ(copy.m_groupBase, 17);
    EXPECT_EQ(copy.m_localEqnCount, 5);
    EXPECT_EQ(copy.m_localNzCount, 42);
    EXPECT_EQ(copy.STAGENUMBER.Integer(), 7);
}

TEST(StageMembers, IdentityIgnoresCaseAndDefersOtherIdsToTheBase) {
    EQL_STAGE stage(false);
    EQL_GENERICMODEL base(false);
    EXPECT_STREQ(EQL_STAGE::EQL_ContainerId(), "Model STAGE\tV8.0");
    EXPECT_STREQ(stage.EQL_DefaultDESCRIPTION(), "Model STAGE\tV8.0");
    // The tab before V8.0 stays the same in each spelling; only the letter case varies.
    for (const char* id : {"Model STAGE\tV8.0", "model stage\tv8.0", "MODEL STAGE\tV8.0"})
        EXPECT_TRUE(stage.ContainerDerivesFrom(id)) << id;
    // These ids are near misses, such as a space in place of the tab. The expected answer is
    // whatever the base gives, because the base's own id, last in the list, must still be
    // accepted.
    for (const char* id : {"STAGE", "Model STAGE V8.0", "Model STAGEZUK\tV8.0", "", EQL_GENERICMODEL::EQL_ContainerId()})
        EXPECT_EQ(stage.ContainerDerivesFrom(id), base.ContainerDerivesFrom(id)) << id;
    EXPECT_TRUE(stage.ContainerDerivesFrom(EQL_GENERICMODEL::EQL_ContainerId()));
}

TEST(StageMembers, SetDimsSizesEachArrayOverItsSets) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* made = kestrel::Create<EQL_STAGE>();
    ASSERT_NE(made, nullptr);
    // The reference is taken before the object is handed to the flowsheet.
    made->AddRef();
    auto& stage = dynamic_cast<EQL_STAGE&>(fs.Adopt(made, "S1"));
    fs.SetValue("S1.HYPASS", "1\":2\"");
    fs.SetValue("S1.REACTIONS", "1\":3\"");
    fs.SetValue("S1.ONS", "F1\"F2\"");
    fs.SetValue("S1.COMPSUB", "B\"");
    fs.SetValue("S1.EQL_INTV_SET1", "1\":4\"");
    fs.SetValue("S1.EQL_TRAY_FLOOD_SET1", "1\"");
    fs.SetValue("S1.EQL_PFLASH2ON_SET1", "1\"");
    // The sets must have their values by this point, as the arrays are sized from them here.
    fs.SetDims();
    EXPECT_NO_THROW(stage.HT_WEIRM(2));
    // HYPASS ends at 2, so index 2 is accepted above and 3 is out of range here.
    EXPECT_THROW(stage.FLOOD_FACM(3), EQL_HostError);
    EXPECT_NO_THROW(stage.EXPONENT("B", 3));
    // Reaction 1 is in REACTIONS, so it is the unknown component C that makes this throw.
    EXPECT_THROW(stage.COEF("C", 1), EQL_HostError);
    EXPECT_NO_THROW(stage.GEN_ON("A", "F2"));
    EXPECT_THROW(stage.X_AB("A", "F1"), EQL_HostError);  // nothing connected above the stage
    EXPECT_NO_THROW(stage.X1S("B"));
    // A is a component of the flowsheet but not in COMPSUB, which alone decides the size of X1S.
    EXPECT_THROW(stage.X1S("A"), EQL_HostError);
    EXPECT_NO_THROW(stage.INTV(4));
    // No set was given for REALV, so even index 1 throws; the same holds for PACK_FLOOD and
    // PEFLASH2ON below.
    EXPECT_THROW(stage.REALV(1), EQL_HostError);
    EXPECT_NO_THROW(stage.TRAY_FLOOD(1));
    EXPECT_THROW(stage.PACK_FLOOD(1), EQL_HostError);
    EXPECT_NO_THROW(stage.PFLASH2ON(1, "F1"));
    EXPECT_NO_THROW(stage.PFLASH2ON(1, "F2"));
    EXPECT_THROW(stage.PEFLASH2ON(1, "F1"), EQL_HostError);
    EXPECT_NO_THROW(stage.MC("B"));
}

}  // namespace stage_members_test
