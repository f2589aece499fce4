// A port's solids arrays are sized over its substream set, which a model's assignments give. Every
// pass takes back what the last assigned before assigning again: the solids elements and the
// values a user gave them must outlive the moment the set stands empty (and the attribute elements
// the flowsheet is still going through must not be freed under it).
#include <gtest/gtest.h>

#include <string>

#include "support/library_fixture.h"

namespace solids_user_values_test {

TEST(SolidsUserValues, AValueOnASolidsElementOutlivesThePassesThatTakeBackItsSubstream) {
    kt::Built b("REACTORBASE2", {"A", "B"});
    b.fs.SetComponents({"C1"}, "NC1");
    b.fs.SetComponents({"D1"}, "CI1");
    b.Connect("IN_F", {"S1", "S2"});
    // The feed's NC substream comes from the reactor's assignments; the mass flow of substream 1
    // exists only after them, so it is given between the passes.
    b.Run({{"SOLIDSPRESENT", "Yes"},
           {"GLOBALSTREAMCLASS", "MCINCPSD"},
           {"NC_IN_FEED(S2)", "Yes"},
           {"PROXANALCOMPS", "{C1}"},
           {"BLKNCATTR", "{C1}"},
           {"CAUSR1COMPS", "{D1}"},
           {"IN_F(S2).FM_NC(1)", "2.0"},
           {"IN_F(S2).HM_NC(1)", "-3.0"}});
    const EQL_Containable* element = &b.fs.Resolve("B1.IN_F(S2).FM_NC(1)");
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        b.fs.ExecuteAssignments();
        EXPECT_EQ(&b.fs.Resolve("B1.IN_F(S2).FM_NC(1)"), element);
        EXPECT_DOUBLE_EQ(dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve("B1.IN_F(S2).FM_NC(1)")).Real(), 2.0);
        EXPECT_DOUBLE_EQ(dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve("B1.IN_F(S2).HM_NC(1)")).Real(), -3.0);
    }
    // Taken away for good, the substream's elements go with it.
    b.fs.SetValue("B1.NC_IN_FEED(S2)", "No");
    b.fs.ExecuteAssignments();
    EXPECT_THROW(b.fs.Resolve("B1.IN_F(S2).FM_NC(1)"), EQL_HostError);
}

}  // namespace solids_user_values_test
