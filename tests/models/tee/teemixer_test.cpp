// The tee mixer with its three ports connected: what its assignments set in each configuration.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/tee/teemixer.h"
#include "support/built_model.h"

namespace teemixer_test {

using kt::Names;
using kt::Settings;

// Mixer connects each of these ports, one stream apiece, so no test here runs a mixer with a port
// left open.
const kt::Ports kPorts = {{"IN_F", {"S1"}}, {"IN_LEG", {"S2"}}, {"OUT_P", {"S3"}}};
const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// The order matters: list options and connections are in place before Run applies the values. An
// empty listOptions leaves the "Default" component list as the flowsheet made it. The caller owns
// the result and must keep it alive while using references into the block.
std::unique_ptr<kt::Built> Mixer(const Settings& values, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("TEEMIXER", Names{"A", "B"});
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    for (const auto& [port, streams] : kPorts) b->Connect(port, streams);
    b->Run(values);
    return b;
}

// Returns the set as text, so expectations can be written as "{1}" for one member or "{}" for an
// empty set.
std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

// Asks where the value came from, not what it is. A false result means no model assignment set the
// property, even if it happens to hold the expected number.
bool AssignedByModel(kt::Built& b, const std::string& path) { return kt::Property(b, path).Provenance().kind == eqx::Provenance::Model; }

// One polymer, two segments, two sites, a catalyst with its attributes.
const Settings kPolymerList = {{"POLYMER", "A\""},
                               {"SEGMENTS", "S1\"S2\""},
                               {"CATALYST", "B\""},
                               {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\""},
                               {"CATA-ATT", "CPSFLOW\"CVSFLOW\""},
                               {"SITES", "2\""}};
// The same without a catalyst component: with sites and a feed's polymer alone, the catalyst
// attributes are mixed from both feeds, and neither holds any (the equations refuse that).
const Settings kPolymerOnlyList = {{"POLYMER", "A\""},
                                   {"SEGMENTS", "S1\"S2\""},
                                   {"CATALYST", ""},
                                   {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"SZMOM\"SSFLOW\"SSMOM\""},
                                   {"CATA-ATT", "CPSFLOW\"CVSFLOW\""},
                                   {"SITES", "2\""}};

TEST(TeeMixerAssignments, WithoutUserValuesTheFlashesExistAndTheLegDropIsFixedAtZero) {
    auto b = Mixer({});
    for (const char* set : {"EQL_PFLASH2_SET1", "EQL_PFLASH2LEG_SET1"}) EXPECT_EQ(SetOf(*b, set), "{1}") << set;
    for (const char* set : {"EQL_PVAP_SET1", "EQL_PLIQ_SET1", "EQL_PFLASH3_SET1", "EQL_PVAPLEG_SET1", "EQL_PLIQLEG_SET1",
                            "EQL_PFLASH3LEG_SET1", "EQL_RARRAY_SET1"})
        EXPECT_EQ(SetOf(*b, set), "{}") << set;
    // The velocity heads are the splitter's swapped.
    kt::ExpectAssigned(*b, {"KHEAD", "1.2", 67});
    kt::ExpectAssigned(*b, {"KHEADREV", "1.8", 69});
    // Forward, both feeds flow only inwards; in reverse-flow mode neither is bounded.
    kt::ExpectAssigned(*b, {"IN_F.F.LOWER", "0", 72});
    kt::ExpectAssigned(*b, {"IN_LEG.F.LOWER", "0", 73});
    kt::ExpectAssigned(*b, {"FOUT.LOWER", "0", 85});
    auto reverse = Mixer(kReverse);
    for (const char* path : {"IN_F.F.LOWER", "IN_LEG.F.LOWER", "OUT_P.F.LOWER", "FOUT.LOWER"})
        EXPECT_FALSE(AssignedByModel(*reverse, path)) << path;
    // Three routes to the same result: no settings, reverse flow with pressure driving, and
    // pressure driving alone with liquid-only phases and polymer in the leg. The third takes
    // polymer from one feed only, hence the list without a catalyst.
    const Settings cases[] = {{}, kReverse, {{"VALIDPHASES", "Liquid-Only"}, {"POLYMER_IN_LEG", "Yes"}, {"GLOBALPDRIVEN", "true"}}};
    for (const Settings& values : cases) {
        auto m = Mixer(values, kPolymerOnlyList);
        kt::ExpectAssigned(*m, {"P_DROPR", "0", 70});
        kt::ExpectSpec(*m, {"P_DROPR", EQL_SpecType_Fixed, 71});
    }
}

// 10^(i/20) truncated for "UPPER" 100000 over 100 points: 89 distinct points, with the leg feed's
// polymer alone opening the distribution.
TEST(TeeMixerAssignments, TheLegFeedsPolymerOpensTheDistribution) {
    const Settings on = {{"DISTRIBUTION", "On"}, {"POLYMER_IN_LEG", "Yes"}, {"NPTSMWD", "100"}, {"UPPER", "100000"}};
    auto b = Mixer(on, kPolymerOnlyList);
    EXPECT_EQ(kt::Property(*b, "EQL_RARRAY_SET1").v().SetSize(), 100);
    // Point 7 is 10^(7/20) = 2.24, cut to 2.
    kt::ExpectAssigned(*b, {"RARRAY(7)", "2", 113});
    // Points 1 to 19 truncate to just the eight values 1 to 8, since 1 to 6 all give 1 and 7 to 9
    // all give 2. From point 20, which is 10, the remaining 81 points all differ, so 8 + 81 = 89.
    EXPECT_EQ(kt::Property(*b, "RSET").v().SetSize(), 89);
    kt::ExpectAssigned(*b, {"W(2).LOWER", "-1", 115});
    // DISTRIBUTION stays "On" here; without polymer in the leg the point set is still empty.
    auto off = Mixer(kt::With(on, {{"POLYMER_IN_LEG", "No"}}), kPolymerList);
    EXPECT_EQ(SetOf(*off, "EQL_RARRAY_SET1"), "{}");
    // The union of the points 5, 2, 5; a splitter's union leaves the mixer's set alone.
    auto& m = b->As<EQL_TEEMIXER>();
    // The repeated 5 is deliberate: three points must collapse to two members.
    b->Set("NPTSMWD", "3").Set("RARRAY(1)", "5").Set("RARRAY(2)", "2").Set("RARRAY(3)", "5");
    // Keep this a reference. A copy would still hold 2 and 5 whatever the splitter did, and the
    // repeated check below would prove nothing.
    const EQL_SetValue& points = m.UnionFn231894976();
    EXPECT_TRUE(points.SetSize() == 2 && In(2, points) && In(5, points)) << points.ToText();
    {
        kt::Built splitter("TEESPLITTER", Names{"A", "B"});
        for (const auto& [option, literal] : kPolymerList)
            splitter.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        // A single point gives the splitter a set of size 1, so if it replaced the mixer's two
        // members the size check would notice.
        splitter.Run({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "1"}});
        EXPECT_EQ(kt::Property(splitter, "RSET").v().SetSize(), 1);
    }
    // Runs after the splitter has been destroyed, so it covers the splitter's teardown as well as
    // its run.
    EXPECT_TRUE(points.SetSize() == 2 && In(2, points) && In(5, points)) << points.ToText();
    try {
        // Building must throw. The message is then searched for "UPPER", so that a failure for
        // some unrelated reason does not pass.
        Mixer(kt::With(on, {{"UPPER", "0"}}), kPolymerList);
        ADD_FAILURE() << "an UPPER of 0 was taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("UPPER"), std::string::npos) << e.what();
    }
}

TEST(TeeMixerAssignments, EachFeedsSwitchesGiveThePortsTheirSets) {
    // The order of the names is part of the test: index k picks both the name and the number 123 +
    // k, so SITES goes with 125. The loop bounds 7 and 9 must follow the array lengths.
    const char* polymer[] = {"SEGMENTS", "RSET", "SITES", "ATTS", "SEGATTS", "SITEATTS", "SITESEGATTS"};
    const char* product[] = {"SEGMENTS", "RSET", "SITES", "ATTS", "SEGATTS", "SITEATTS", "SITESEGATTS", "CATATTS", "CATSITEATTS"};
    auto leg = Mixer({{"POLYMER_IN_LEG", "Yes"}}, kPolymerOnlyList);
    for (int k = 0; k < 7; ++k) {
        // The expected text is read from the mixer's own set, so this checks that the port
        // received the same set, not what the set contains.
        kt::ExpectAssigned(*leg, {std::string("IN_LEG.") + polymer[k], SetOf(*leg, polymer[k]), 123 + k});
        EXPECT_FALSE(AssignedByModel(*leg, std::string("IN_F.") + polymer[k])) << polymer[k];
    }
    for (int k = 0; k < 9; ++k) kt::ExpectAssigned(*leg, {std::string("OUT_P.") + product[k], SetOf(*leg, product[k]), 139 + k});
    kt::ExpectAssigned(*leg, {"PFLASH2(1).POLYMER", "\"yes\"", 150});
    EXPECT_FALSE(AssignedByModel(*leg, "PFLASH2LEG(1).POLYMER"));
    // The leg feed's catalyst alone: the leg's and the product's catalyst sets, no polymer switch.
    auto catalyst = Mixer({{"CATALYST_IN_LEG", "Yes"}}, kPolymerList);
    const char* legCatalyst[] = {"SITES", "CATATTS", "CATSITEATTS"};
    // The order differs from the leg's: at k = 0 the leg checks SITES with 133 while the product
    // checks CATATTS with 136.
    const char* productCatalyst[] = {"CATATTS", "SITES", "CATSITEATTS"};
    for (int k = 0; k < 3; ++k) {
        kt::ExpectAssigned(*catalyst, {std::string("IN_LEG.") + legCatalyst[k], SetOf(*catalyst, legCatalyst[k]), 133 + k});
        kt::ExpectAssigned(*catalyst, {std::string("OUT_P.") + productCatalyst[k], SetOf(*catalyst, productCatalyst[k]), 136 + k});
    }
    EXPECT_FALSE(AssignedByModel(*catalyst, "IN_F.CATATTS"));
    EXPECT_FALSE(AssignedByModel(*catalyst, "OUT_P.SEGMENTS"));
    EXPECT_FALSE(AssignedByModel(*catalyst, "PFLASH2(1).POLYMER"));
}

}  // namespace teemixer_test
