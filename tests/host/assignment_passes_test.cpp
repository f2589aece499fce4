// Each assignment pass takes back what the passes before it gave, whether the values are found
// through the last pass's own record of them or by walking the flowsheet: after feeds go away,
// after a model's value was given outside any pass, and pass after pass.
#include <gtest/gtest.h>

#include "Lathe51/props.h"
#include "frame/arrays/arrays.h"
#include "models/mixing/inletmixerfwd.h"
#include "support/library_fixture.h"

namespace assignment_passes_test {

struct MixerPasses : ::testing::Test {
    kt::Built b{"INLETMIXERFWD", {"A", "B"}};
    EQL_INLETMIXERFWD& m = b.As<EQL_INLETMIXERFWD>();
    void SetUp() override { b.Connect("IN_F", {"S1", "S2", "S3"}); }
    eqx::Provenance::Kind SpecOf(const char* feed) { return m.IN_F(feed).RF.SPEC().Provenance().kind; }
};

TEST_F(MixerPasses, ModelValuesStandAfterEveryPassAndGoWithTheirFeeds) {
    for (int pass = 0; pass < 3; ++pass) {
        b.fs.Build();
        for (const char* feed : {"S1", "S2", "S3"}) {
            EXPECT_EQ(SpecOf(feed), eqx::Provenance::Model) << feed << ", pass " << pass;
            EXPECT_EQ(m.IN_F(feed).RF.CurrSpec(), EQL_SpecType_Fixed);
        }
        EXPECT_EQ(m.NC.Integer(), 3);
    }
    // The feed's port, with values the last pass gave, goes away between passes.
    m.IN_F.Disconnect("S2");
    b.fs.Build();
    EXPECT_EQ(m.NC.Integer(), 2);
    EXPECT_EQ(SpecOf("S1"), eqx::Provenance::Model);
    EXPECT_EQ(SpecOf("S3"), eqx::Provenance::Model);
    b.fs.Build();
    EXPECT_EQ(m.NC.Integer(), 2);
}

TEST_F(MixerPasses, AValueGivenOutsideAPassIsTakenBackByTheNext) {
    b.fs.Build();
    b.fs.Build();
    // A model's value that no pass gives: HIN's specification, tagged as a model's assignment.
    EQL_Value fixed(EQL_SpecType_Fixed, 7, 1, 1);
    ASSERT_EQ(m.HIN.SPEC().Assign(&fixed), EQL_Assign_Ok);
    ASSERT_EQ(m.HIN.SPEC().Provenance().kind, eqx::Provenance::Model);
    b.fs.Build();
    EXPECT_EQ(m.HIN.SPEC().Provenance().kind, eqx::Provenance::TypeDefault);
    EXPECT_EQ(m.HIN.CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(SpecOf("S1"), eqx::Provenance::Model);
}

TEST_F(MixerPasses, AUserValueOutlivesThePassesAndAModelValueTheUserReplacedIsNotTakenBack) {
    b.fs.Build();
    b.fs.SetValue("B1.IN_F(S1).RF.SPEC", "Free");
    for (int pass = 0; pass < 2; ++pass) {
        b.fs.Build();
        EXPECT_EQ(SpecOf("S1"), eqx::Provenance::User);
        EXPECT_EQ(m.IN_F("S1").RF.CurrSpec(), EQL_SpecType_Free);
        EXPECT_EQ(SpecOf("S2"), eqx::Provenance::Model);
    }
}

// A model holding an array of sub-models over a set of its own, sized when the model is.
class SetOfLiquids : public EQL_GENERICMODEL {
public:
    SetOfLiquids() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        NUMS.AddProperty(this, "NUMS", nullptr, EQL_Direction_None, false);
        LIQ.AddProperty(this, "LIQ", nullptr, EQL_Direction_None, false);
    }
    void SetDims() override {
        LIQ.SetDim(NUMS);
        EQL_GENERICMODEL::SetDims();
    }
    EQL_INTEGERSET NUMS{true};
    EQL_ARRAY_I<EQL_PROPS_LIQUID, EQL_PROPS_LIQUID> LIQ;
};

TEST(AssignmentPasses, SubModelsAUsersSetValueBringsIntoBeingAreSizedBeforeTheirPass) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* m = new SetOfLiquids;
    m->AddRef();
    fs.Adopt(m, "H1");
    fs.SetDims();
    fs.ExecuteAssignments();
    EXPECT_EQ(m->LIQ.ElementCount(), 0);
    // Between two assignment passes the user's value makes two elements; the next pass sizes them
    // before their assignments, and the equations can read their arrays over the component list.
    fs.SetValue("H1.NUMS", "{1,2}");
    fs.ExecuteAssignments();
    fs.BuildEquations();
    ASSERT_EQ(m->LIQ.ElementCount(), 2);
    EXPECT_EQ(m->LIQ(2).Z.ElementCount(), 2);
    fs.SetValue("H1.LIQ(2).Z(B)", "0.5");
    EXPECT_DOUBLE_EQ(m->LIQ(2).Z("B").Real(), 0.5);
}

}  // namespace assignment_passes_test
