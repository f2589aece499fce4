// The two inlet mixers: residuals at hand-computed points and their equation structure.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "models/mixing/inletmixer.h"
#include "models/mixing/inletmixerfwd.h"
#include "support/library_fixture.h"

namespace inlet_mixer_test {

using Values = std::vector<std::pair<std::string, std::string>>;

// Two feeds: F 2 and 3; Z (0.25, 0.75) and (0.6, 0.4); H -10 and -20; P 5 and 4. Mixed: FIN 5,
// ZIN (0.46, 0.54), HIN -16, PIN 4.
const Values kFeeds = {
    {"IN_F(S1).F", "2"},      {"IN_F(S2).F", "3"},   {"IN_F(S1).Z(A)", "0.25"}, {"IN_F(S1).Z(B)", "0.75"}, {"IN_F(S2).Z(A)", "0.6"},
    {"IN_F(S2).Z(B)", "0.4"}, {"IN_F(S1).H", "-10"}, {"IN_F(S2).H", "-20"},     {"IN_F(S1).P", "5"},       {"IN_F(S2).P", "4"},
};
// Derived from kFeeds: FIN = 2 + 3; ZIN(A) = (2 * 0.25 + 3 * 0.6) / 5 = 2.3 / 5; ZIN(B) = (1.5 +
// 1.2) / 5 = 2.7 / 5; HIN = (-20 - 60) / 5; PIN = min(5, 4). A change to a feed value needs these
// worked out again, or the consistent point is lost.
const Values kMixed = {{"FIN", "5"}, {"ZIN(A)", "0.46"}, {"ZIN(B)", "0.54"}, {"HIN", "-16"}, {"PIN", "4"}};

// Returns a fresh copy, so a caller can append to it without touching the shared constants.
Values Both() {
    Values v = kFeeds;
    v.insert(v.end(), kMixed.begin(), kMixed.end());
    return v;
}

// Builds the type for components A and B, connects S1 and S2, the names used in the paths of
// kFeeds, and runs it at the consistent point with any extra settings. The caller owns the result.
std::unique_ptr<kt::Built> TwoFeeds(const char* type, const Values& extra = {}) {
    auto b = std::make_unique<kt::Built>(type, std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", {"S1", "S2"});
    Values v = Both();
    // The extras go behind the consistent values because a path may then occur twice: {"FIN", "6"}
    // follows {"FIN", "5"}, and the expected residuals rely on the later entry.
    v.insert(v.end(), extra.begin(), extra.end());
    b->Run(v);
    return b;
}

TEST(InletMixers, EveryResidualIsZeroAtAConsistentPoint) {
    for (const char* type : {"INLETMIXERFWD", "INLETMIXER"}) {
        auto bp = TwoFeeds(type);
        auto& b = *bp;
        // Kept in a local because each residual holds only an index into this set's equations,
        // which the failure message looks up.
        eqx::EquationSet set = b.Equations();
        for (const auto& r : eqx::Residuals(set))
            EXPECT_NEAR(r.value, 0.0, 1e-12) << type << ": " << eqx::Describe(set, set.Equations()[r.equation]);
        // Each finding becomes a failure of its own, so an empty list passes.
        for (const auto& finding : b.Conformance()) ADD_FAILURE() << type << ": " << finding;
    }
}

TEST(InletMixers, PerturbedValuesGiveTheResidualsOfTheFormulas) {
    // nth picks among equations that share a name: for the compositions 0 is component A and 1 is
    // component B. The residual is the left side minus the right side in the multiplied form, not
    // divided by the flow: with FIN at 6, EQL_Eqn3 for A gives 6 * 0.46 - 2.3 = 0.46.
    struct Case {
        const char* path;
        const char* value;
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        // Above EPS: flow-weighted means.
        {"FIN", "6", "EQL_Eqn1", 0, 6.0 - 5.0},
        {"FIN", "6", "EQL_Eqn3", 0, 6.0 * 0.46 - (2 * 0.25 + 3 * 0.6)},
        {"FIN", "6", "EQL_Eqn3", 1, 6.0 * 0.54 - (2 * 0.75 + 3 * 0.4)},
        {"FIN", "6", "EQL_Eqn6", 0, 6.0 * -16.0 - (2 * -10.0 + 3 * -20.0)},
        {"ZIN(B)", "0.5", "EQL_Eqn3", 1, 5.0 * 0.5 - 2.7},
        {"HIN", "-15", "EQL_Eqn6", 0, 5.0 * -15.0 + 80.0},
        {"PIN", "4.5", "EQL_Eqn9", 0, 0.5},  // PIN - min(5, 4)
        {"IN_F(S1).P", "3", "EQL_Eqn9", 0, 4.0 - 3.0},
        // At FIN equal to EPS the plain means apply: the condition is strictly greater.
        {"FIN", "1e-05", "EQL_Eqn4", 0, 2 * 0.46 - (0.25 + 0.6)},
        {"FIN", "1e-05", "EQL_Eqn4", 1, 2 * 0.54 - (0.75 + 0.4)},
        {"FIN", "1e-05", "EQL_Eqn7", 0, 2 * -16.0 - (-10.0 - 20.0)},
    };
    for (const auto& c : cases) {
        // A new model for each row, so that one row's perturbed value cannot carry over into the
        // next.
        auto bp = TwoFeeds("INLETMIXERFWD", {{c.path, c.value}});
        auto& b = *bp;
        EXPECT_NEAR(b.ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.path << " = " << c.value << ", " << c.equation;
    }
    // The reverse-flow mixer names its conditions and its minimum differently, with the same formulas.
    auto rp = TwoFeeds("INLETMIXER", {{"FIN", "1e-05"}, {"PIN", "4.5"}});
    auto& r = *rp;
    // The plain-mean form for two feeds: 0.92 - 0.85 = 0.07.
    EXPECT_NEAR(r.ResidualOf("EQL_Eqn4"), 2 * 0.46 - 0.85, 1e-12);
    // PIN 4.5 against the lower feed pressure 4; the forward mixer has this statement as EQL_Eqn9.
    EXPECT_NEAR(r.ResidualOf("EQL_Eqn10"), 0.5, 1e-12);
    EXPECT_EQ(r.Equations().Conditionals()[0].name, "EQL_If3");
}

// Three feeds of their own flows, compositions, enthalpies and pressures, and mixed values that
// match none of them: F 2, 3 and 5; Z(A) 0.25, 0.6 and 0.1, Z(B) 0.75, 0.4 and 0.9; H -10, -20 and
// -4; P 5, 4 and 6. Mixed: FIN 7, ZIN (0.3, 0.8), HIN -12, PIN 4.5; NC is 3.
const Values kThreeFeeds = {
    {"IN_F(S1).F", "2"},
    {"IN_F(S2).F", "3"},
    {"IN_F(S3).F", "5"},
    {"IN_F(S1).Z(A)", "0.25"},
    {"IN_F(S2).Z(A)", "0.6"},
    {"IN_F(S3).Z(A)", "0.1"},
    {"IN_F(S1).Z(B)", "0.75"},
    {"IN_F(S2).Z(B)", "0.4"},
    {"IN_F(S3).Z(B)", "0.9"},
    {"IN_F(S1).H", "-10"},
    {"IN_F(S2).H", "-20"},
    {"IN_F(S3).H", "-4"},
    {"IN_F(S1).P", "5"},
    {"IN_F(S2).P", "4"},
    {"IN_F(S3).P", "6"},
    {"FIN", "7"},
    {"ZIN(A)", "0.3"},
    {"ZIN(B)", "0.8"},
    {"HIN", "-12"},
    {"PIN", "4.5"},
};

// The mixers and the reactors built on the forward mixer, with the name of the statement that makes
// the inlet pressure the lowest feed pressure.
struct MixerType {
    const char* type;
    // Stands in for the equation name in rows that leave it null, since the number of this
    // statement differs between the types.
    const char* lowest;
};
const MixerType kMixerTypes[] = {
    {"INLETMIXERFWD", "EQL_Eqn9"}, {"INLETMIXER", "EQL_Eqn10"}, {"REACTORBASE", "EQL_Eqn9"}, {"REACTORBASE2", "EQL_Eqn9"}};

// Unlike TwoFeeds it adds no values of its own: the caller passes all of them, and their paths
// should name only feeds that are in the list.
std::unique_ptr<kt::Built> Mixer(const char* type, const std::vector<std::string>& feeds, const Values& values) {
    auto b = std::make_unique<kt::Built>(type, std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", feeds);
    b->Run(values);
    return b;
}

// Runs each row against each of the four types. Because the mixed values match no feed, leaving a
// feed out shows in the number: EQL_Eqn1 gives 7 - 10 = -3 with all three feeds but 7 - 5 = 2
// without the third. The rows at FIN 0.05 tell the two branches apart: flow-weighted, EQL_Eqn3
// gives 0.015 - 2.8 = -2.785, while the plain mean would give 0.9 - 0.95 = -0.05.
TEST(InletMixers, EveryFeedCountsWithItsOwnValuesInEachMixer) {
    struct Case {
        Values moved;          // on top of kThreeFeeds
        const char* equation;  // nullptr: the type's lowest-pressure statement
        int nth;
        double residual;
    } cases[] = {
        {{}, "EQL_Eqn1", 0, 7.0 - (2 + 3 + 5)},
        {{}, "EQL_Eqn3", 0, 7 * 0.3 - (2 * 0.25 + 3 * 0.6 + 5 * 0.1)},        // 2.1 - 2.8
        {{}, "EQL_Eqn3", 1, 7 * 0.8 - (2 * 0.75 + 3 * 0.4 + 5 * 0.9)},        // 5.6 - 7.2
        {{}, "EQL_Eqn6", 0, 7 * -12.0 - (2 * -10.0 + 3 * -20.0 + 5 * -4.0)},  // -84 + 100
        {{}, nullptr, 0, 4.5 - 4.0},                                          // the second feed the lowest
        {{{"IN_F(S1).P", "3"}}, nullptr, 0, 4.5 - 3.0},
        {{{"IN_F(S3).P", "3.5"}}, nullptr, 0, 4.5 - 3.5},
        // A total flow a little above EPS, below every fraction and flow: still flow-weighted.
        {{{"FIN", "0.05"}}, "EQL_Eqn3", 0, 0.05 * 0.3 - 2.8},
        {{{"FIN", "0.05"}}, "EQL_Eqn6", 0, 0.05 * -12.0 + 100.0},
        // At EPS and below, the plain means over the three feeds.
        {{{"FIN", "1e-05"}}, "EQL_Eqn4", 0, 3 * 0.3 - (0.25 + 0.6 + 0.1)},
        {{{"FIN", "1e-05"}}, "EQL_Eqn4", 1, 3 * 0.8 - (0.75 + 0.4 + 0.9)},
        {{{"FIN", "1e-05"}}, "EQL_Eqn7", 0, 3 * -12.0 - (-10.0 - 20.0 - 4.0)},
        {{{"FIN", "0"}}, "EQL_Eqn7", 0, 3 * -12.0 + 34.0},
    };
    for (const auto& t : kMixerTypes) {
        for (const auto& c : cases) {
            // A copy for each run, with the moved values last so that they take the place of the
            // entries with the same path.
            Values v = kThreeFeeds;
            v.insert(v.end(), c.moved.begin(), c.moved.end());
            auto b = Mixer(t.type, {"S1", "S2", "S3"}, v);
            // Resolved per type: a null name becomes EQL_Eqn10 for INLETMIXER and EQL_Eqn9 for the
            // others.
            const char* equation = c.equation ? c.equation : t.lowest;
            // The first moved value is read only when there is one; the rows without any get a
            // label that ends at the equation's index.
            const std::string label = std::string(t.type) + " " + equation + " #" + std::to_string(c.nth) +
                                      (c.moved.empty() ? "" : " at " + c.moved[0].first + " = " + c.moved[0].second);
            EXPECT_NEAR(b->ResidualOf(equation, c.nth), c.residual, 1e-12) << label;
        }
    }
}

// With a single feed the models use other equations, EQL_Eqn2 and EQL_Eqn5, in place of the means
// EQL_Eqn3 and EQL_Eqn6.
TEST(InletMixers, OneFeedIsCopiedInEachMixer) {
    // The first feed alone: F 2, Z (0.25, 0.75), H -10, P 5 against FIN 7, ZIN (0.3, 0.8), HIN -12, PIN 4.5.
    for (const auto& t : kMixerTypes) {
        Values v;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It drops the values of S2 and S3, which are not connected here, and keeps those of
        // S1 and the mixed ones.
        for (const auto& value : kThreeFeeds)
            if (value.first.rfind("IN_F(S2)", 0) != 0 && value.first.rfind("IN_F(S3)", 0) != 0) v.push_back(value);
        auto b = Mixer(t.type, {"S1"}, v);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), 7.0 - 2.0, 1e-12) << t.type;
        // A plain difference, not multiplied by the flow: 0.3 - 0.25 = 0.05, where the weighted
        // form would give 7 * 0.3 - 2 * 0.25 = 1.6.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn2", 0), 0.3 - 0.25, 1e-12) << t.type;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn2", 1), 0.8 - 0.75, 1e-12) << t.type;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), -12.0 + 10.0, 1e-12) << t.type;
        // The lowest pressure of one feed is its own, 5, so the residual is negative: -0.5.
        EXPECT_NEAR(b->ResidualOf(t.lowest), 4.5 - 5.0, 1e-12) << t.type;
    }
}

TEST(InletMixers, EachFeedPressureIsTiedToTheInletPressure) {
    // Feed pressures 5, 4 and 6 against PIN 4.5.
    const struct {
        const char* type;
        Values options;
        // The name depends on the options as well as the type: INLETMIXER ties the pressures in
        // EQL_Eqn9 with reverse flow off and in EQL_Eqn8 with it on.
        const char* tied;
    } cases[] = {
        {"INLETMIXERFWD", {{"GLOBALPDRIVEN", "true"}}, "EQL_Eqn8"},
        {"INLETMIXER", {{"GLOBALPDRIVEN", "true"}}, "EQL_Eqn9"},
        {"INLETMIXER", {{"GLOBALPDRIVEN", "true"}, {"GLOBALRFLOW", "true"}}, "EQL_Eqn8"},
        {"REACTORBASE", {{"GLOBALPDRIVEN", "true"}}, "EQL_Eqn8"},
        {"REACTORBASE2", {{"GLOBALPDRIVEN", "true"}}, "EQL_Eqn8"},
    };
    for (const auto& c : cases) {
        // The options and kThreeFeeds have no path in common, so neither replaces a value of the
        // other.
        Values v = c.options;
        v.insert(v.end(), kThreeFeeds.begin(), kThreeFeeds.end());
        auto b = Mixer(c.type, {"S1", "S2", "S3"}, v);
        // One equation per feed, in the order the feeds were connected, each the feed's pressure
        // minus PIN: 0.5, -0.5 and 1.5. The signs show which side each pressure is on.
        EXPECT_NEAR(b->ResidualOf(c.tied, 0), 5.0 - 4.5, 1e-12) << c.type << " " << c.tied;
        EXPECT_NEAR(b->ResidualOf(c.tied, 1), 4.0 - 4.5, 1e-12) << c.type << " " << c.tied;
        EXPECT_NEAR(b->ResidualOf(c.tied, 2), 6.0 - 4.5, 1e-12) << c.type << " " << c.tied;
    }
}

TEST(InletMixers, PressureDrivenFeedsAreTiedToTheInletPressure) {
    // PIN is moved off the consistent 4 so that both ties have a residual other than zero.
    auto bp = TwoFeeds("INLETMIXERFWD", {{"GLOBALPDRIVEN", "true"}, {"PIN", "4.5"}});
    auto& b = *bp;
    // The option is set under its global name and must arrive in the model's own PDRIVEN.
    EXPECT_TRUE(b.As<EQL_INLETMIXERFWD>().PDRIVEN.Logical());
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn8", 0), 5.0 - 4.5, 1e-12);  // P(i) - PIN
    EXPECT_NEAR(b.ResidualOf("EQL_Eqn8", 1), 4.0 - 4.5, 1e-12);
}

// Counts of equations (a conditional counts once) for C = 2 components.
TEST(InletMixers, EquationCountsForEachConfiguration) {
    struct Case {
        const char* type;
        std::vector<std::string> feeds;
        bool pdriven, rflow;
        // Written as a sum of parts. The first 2 is one composition equation per component; then
        // come total flow, enthalpy and the lowest pressure, giving 2 + 3. Pressure-driven, the
        // lowest pressure gives way to one tie per feed: 2 + 2 + 3 = 7 for three feeds and 2 + 2 =
        // 4 for none. With reverse flow on as well, just the ties remain, 2 for two feeds.
        int equations;
        std::vector<const char*> names;  // in emission order, conditionals by their THEN equation
    } cases[] = {
        {"INLETMIXERFWD", {"S1"}, false, false, 2 + 3, {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn2", "EQL_Eqn5", "EQL_Eqn9"}},
        {"INLETMIXERFWD", {"S1", "S2", "S3"}, false, false, 2 + 3, {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6", "EQL_Eqn9"}},
        {"INLETMIXERFWD",
         {"S1", "S2", "S3"},
         true,
         false,
         2 + 2 + 3,
         {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6", "EQL_Eqn8", "EQL_Eqn8", "EQL_Eqn8"}},
        {"INLETMIXERFWD", {}, false, false, 2 + 3, {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6", "EQL_Eqn9"}},
        {"INLETMIXERFWD", {}, true, false, 2 + 2, {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6"}},
        {"INLETMIXER", {"S1", "S2"}, true, true, 2, {"EQL_Eqn8", "EQL_Eqn8"}},
        {"INLETMIXER", {"S1", "S2"}, true, false, 2 + 2 + 2, {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6", "EQL_Eqn9", "EQL_Eqn9"}},
        {"INLETMIXER", {"S1", "S2"}, false, true, 2 + 3, {"EQL_Eqn1", "EQL_Eqn3", "EQL_Eqn3", "EQL_Eqn6", "EQL_Eqn10"}},
        {"INLETMIXER", {"S1"}, false, false, 2 + 3, {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn2", "EQL_Eqn5", "EQL_Eqn10"}},
    };
    for (const auto& c : cases) {
        kt::Built b(c.type, {"A", "B"});
        // The list may be empty: such rows still expect the equations of the means, not those of a
        // single feed.
        b.Connect("IN_F", c.feeds);
        Values options = {{"GLOBALPDRIVEN", c.pdriven ? "true" : "false"}};
        // Set for INLETMIXER alone; the forward rows all have rflow false. The std::string makes
        // this a comparison of text rather than of pointers.
        if (std::string(c.type) == "INLETMIXER") options.push_back({"GLOBALRFLOW", c.rflow ? "true" : "false"});
        b.Run(options);
        std::string label =
            std::string(c.type) + " feeds " + std::to_string(c.feeds.size()) + (c.pdriven ? " pdriven" : "") + (c.rflow ? " rflow" : "");
        // Checks the count the model itself recorded, apart from the names below, which are
        // collected from the equation set.
        EXPECT_EQ(eqx::RecordedResults(b.Model()).counted, c.equations) << label;
        eqx::EquationSet set = b.Equations();
        std::vector<std::string> names;
        for (const auto& r : eqx::Residuals(set)) names.push_back(set.Equations()[r.equation].name);
        // Converted to strings so that text is compared; the order has to match too.
        EXPECT_EQ(names, std::vector<std::string>(c.names.begin(), c.names.end())) << label;
        for (const auto& finding : b.Conformance()) ADD_FAILURE() << label << ": " << finding;
    }
}

TEST(InletMixers, GroupsAndIncidenceOfTheForwardMixer) {
    auto bp = TwoFeeds("INLETMIXERFWD");
    auto& b = *bp;
    eqx::EquationSet set = b.Equations();
    // Group numbers are relative to the model's base, so the expected 1 to 4 are added to it.
    const int base = b.As<EQL_INLETMIXERFWD>().m_groupBase;
    for (const auto& e : set.Equations()) {
        // Names compare as text, which follows their number only while it has one digit: EQL_Eqn2
        // to 4 fall in group 2, 5 to 7 in group 3, 8 and 9 in group 4. A name such as EQL_Eqn10
        // would sort before EQL_Eqn2 and be expected in group 2.
        int expected = e.name == "EQL_Eqn1" ? 1 : (e.name <= "EQL_Eqn4" ? 2 : (e.name <= "EQL_Eqn7" ? 3 : 4));
        EXPECT_EQ(e.group, base + expected) << e.name;
    }
    // The composition conditional of component A, THEN branch: FIN, ZIN(A), then per feed F and Z(A).
    const auto& counted = set.Counted();
    // Has to stop the test on failure, because entry 1 is read below. Entry 0 is the total flow
    // equation, so entry 1 is the first composition.
    ASSERT_GE(counted.size(), 2u);
    std::vector<std::string> incidence;
    // An entry without a variable is listed as "?", which shows up as a mismatch instead of
    // dereferencing null.
    for (const auto& nz : counted[1].nonZeros) incidence.push_back(nz.var ? nz.var->Path() : "?");
    EXPECT_EQ(incidence,
              (std::vector<std::string>{"B1.FIN", "B1.ZIN(A)", "B1.IN_F(S1).F", "B1.IN_F(S1).Z(A)", "B1.IN_F(S2).F", "B1.IN_F(S2).Z(A)"}));
}

TEST(InletMixers, AssignmentsFixTheReverseFlowState) {
    // Forward mixer: every member of every feed's reverse state is fixed, whatever the options.
    auto fp = TwoFeeds("INLETMIXERFWD", {{"GLOBALPDRIVEN", "true"}});
    auto& f = *fp;
    // A reference into the model that fp owns, so it is valid only as long as fp is.
    auto& fwd = f.As<EQL_INLETMIXERFWD>();
    for (const char* s : {"S1", "S2"}) {
        auto& feed = fwd.IN_F(s);
        EXPECT_EQ(feed.RF.CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(feed.RT.CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(feed.RH.CurrSpec(), EQL_SpecType_Fixed);
        EXPECT_EQ(feed.RZ("B").CurrSpec(), EQL_SpecType_Fixed);
        // Being fixed is not enough: the provenance must also name the assigning statement, 5 for
        // RF and 8 for RZ here, so adding or moving assignments in the model changes these
        // numbers.
        EXPECT_EQ(feed.RF.SPEC().Provenance().statement, 5);
        EXPECT_EQ(feed.RZ("A").SPEC().Provenance().statement, 8);
    }
    EXPECT_EQ(fwd.NC.Integer(), 2);

    // Reverse-flow mixer: only matched members, only with reverse flow off.
    kt::Built off("INLETMIXER", {"A", "B"});
    off.Connect("IN_F", {"S1", "S2"});
    off.fs.SetDims();
    // Has to be in place before Run, whose assignments depend on the flag. It is cleared for one
    // member of one feed only, leaving the others to show the usual result.
    off.Set("IN_F(S1).RT.ISMATCHED", "false");
    off.Run();
    auto& mix = off.As<EQL_INLETMIXER>();
    EXPECT_EQ(mix.IN_F("S1").RT.CurrSpec(), EQL_SpecType_Free);  // not matched: keeps its specification
    // Matching counts per member, not per feed: RH of the same feed is still fixed.
    EXPECT_EQ(mix.IN_F("S1").RH.CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(mix.IN_F("S2").RZ("A").CurrSpec(), EQL_SpecType_Fixed);
    EXPECT_EQ(mix.IN_F("S2").RZ("A").SPEC().Provenance().statement, 9);

    // Reverse flow on, with no match flag changed: the members stay free because of the option
    // alone.
    auto onp = TwoFeeds("INLETMIXER", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});

    auto& on = *onp;
    auto& rev = on.As<EQL_INLETMIXER>();
    EXPECT_EQ(rev.IN_F("S1").RT.CurrSpec(), EQL_SpecType_Free);
    EXPECT_EQ(rev.IN_F("S2").RZ("B").CurrSpec(), EQL_SpecType_Free);
    eqx::EquationSet set = on.Equations();
    // With both options on the mixing equations drop out and the pressure ties alone are left, as
    // in the row of two equations in the count test.
    for (const auto& e : set.Equations()) EXPECT_EQ(e.name, "EQL_Eqn8");
}

}  // namespace inlet_mixer_test
