// The revised domain and the length domain: what a fresh one registers, the node layout of each kind
// of method against hand-worked cases, the rounding of the node estimate, and the settings refused.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/domain/domainrev.h"
#include "models/domain/lengthdomainrev.h"
#include "support/library_fixture.h"

namespace domain_layout_test {

using Values = std::vector<std::pair<std::string, std::string>>;

// Returns the built model by owning pointer, because the references that Value hands out point
// into it; a caller has to keep the result alive for as long as it reads properties. Run has
// already applied the settings by then, so a refused setting throws from here.
std::unique_ptr<kt::Built> Build(const std::string& type, const Values& values = {}) {
    auto b = std::make_unique<kt::Built>(type, std::vector<std::string>{"A"});
    b->Run(values);
    return b;
}

// Paths are relative to the block, b.prefix being put in front. The cast is to a reference, so a
// path that names another kind of property throws std::bad_cast and ends the test instead of
// yielding a null.
EQL_VarParamProp& Value(kt::Built& b, const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(b.fs.Resolve(b.prefix + path)); }
// Gives the members as a vector, so a comparison with Range also checks that they come in
// ascending order.
std::vector<int> Set(kt::Built& b, const std::string& path) {
    return dynamic_cast<EQL_Set&>(b.fs.Resolve(b.prefix + path)).Contents().Integers();
}
std::string Section(int k, const std::string& member) { return "SECTION(" + std::to_string(k) + ")." + member; }

// Both ends are included, and last below first gives an empty vector. Range(1, 7, {2, 5}) is 1, 3,
// 4, 6, 7.
std::vector<int> Range(int first, int last, std::set<int> without = {}) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        if (!without.count(i)) out.push_back(i);
    return out;
}
// Gives last + 1 values, since node 0 counts too: Evenly(0.125, 8) runs from 0 to 1.0 in nine
// values. Each is a product, not a running sum, so rounding errors do not add up along the domain.
std::vector<double> Evenly(double step, int last) {
    std::vector<double> out;
    for (int i = 0; i <= last; ++i) out.push_back(step * i);
    return out;
}

TEST(DomainRev, AFreshDomainRegistersItsSixteenPropertiesInOrderTheFourVirtualOnesThroughTheHolder) {
    // A vector and not a map, because the order of registration is part of what is compared.
    const std::vector<std::pair<std::string, EQL_PropertyEntry::Kind>> expected = {{"EQL_SECTION_SET1", EQL_PropertyEntry::Member},
                                                                                   {"SECTION", EQL_PropertyEntry::Virtual},
                                                                                   {"LENGTH", EQL_PropertyEntry::Virtual},
                                                                                   {"SPACINGPREFERENCE", EQL_PropertyEntry::Virtual},
                                                                                   {"EQL_VALUE_SET1", EQL_PropertyEntry::Member},
                                                                                   {"VALUE", EQL_PropertyEntry::Virtual},
                                                                                   {"DISCRETIZATIONMETHOD", EQL_PropertyEntry::Member},
                                                                                   {"USESMOOTHING", EQL_PropertyEntry::Member},
                                                                                   {"NUMSECTIONS", EQL_PropertyEntry::Member},
                                                                                   {"MINNODECOUNT", EQL_PropertyEntry::Member},
                                                                                   {"NUMPOLYPOINTS", EQL_PropertyEntry::Member},
                                                                                   {"EQL_POLYPOINT_SET1", EQL_PropertyEntry::Member},
                                                                                   {"POLYPOINT", EQL_PropertyEntry::Member},
                                                                                   {"HIGHESTORDERDERIVATIVE", EQL_PropertyEntry::Member},
                                                                                   {"INTERIOR", EQL_PropertyEntry::Member},
                                                                                   {"ENDNODE", EQL_PropertyEntry::Member}};
    // Both types are held to the same list, so a property registered by the length domain alone
    // would fail here.
    for (const char* type : {"DOMAINREV", "LENGTHDOMAINREV"}) {
        SCOPED_TRACE(type);
        // Run is not called: the properties have to be registered by construction alone.
        kt::Built b(type, {"A"});
        std::vector<std::pair<std::string, EQL_PropertyEntry::Kind>> registered;
        for (const auto& e : b.As<EQL_Container>().Properties())
            if (std::string(e.object->Name()) != "ComponentList") registered.emplace_back(e.object->Name(), e.kind);
        EXPECT_EQ(registered, expected);
        auto& domain = b.As<EQL_DOMAINREV>();
        // A failed cast would give null and so fail the comparison.
        EXPECT_EQ(dynamic_cast<EQL_VirtualBase*>(&domain.LENGTH), &domain.LENGTH);
        EXPECT_STREQ(domain.SECTION.VirtualBaseType(), EQL_Matrix::EQL_ContainerId());
    }
}

TEST(DomainRev, ContainerDerivesFromAcceptsTheDomainForALengthDomainAndNotTheReverse) {
    EQL_DOMAINREV domain(true);
    EQL_LENGTHDOMAINREV length(true);
    // The identifiers hold the model name and the version with a tab between them. The lower-case
    // spellings in this test show that letter case does not matter in the match.
    EXPECT_TRUE(length.ContainerDerivesFrom("Model DOMAINREV\tV8.0"));
    EXPECT_TRUE(length.ContainerDerivesFrom("model lengthdomainrev\tv8.0"));
    EXPECT_TRUE(length.ContainerDerivesFrom("Model GENERICMODEL\tV8.0"));
    EXPECT_FALSE(domain.ContainerDerivesFrom("Model LENGTHDOMAINREV\tV8.0"));
    EXPECT_TRUE(domain.ContainerDerivesFrom("model domainrev\tv8.0"));
    EXPECT_TRUE(domain.ContainerDerivesFrom("Model GENERICMODEL\tV8.0"));
}

// One section's expected members.
struct SectionCase {
    // nodeCount counts intervals, not nodes: a single section with 8 has the nodes 0 to 8.
    // firstNode is an index into the whole domain, so a section shares its first node with the end
    // of the section before it.
    int nodeCount, firstNode, elementCount;
    // spacing is the section's length over nodeCount. stepLength is the element's length under
    // collocation but the node interval under the difference methods: OCFE3 on [0, 1] has 3
    // elements and 9 intervals, so 1/3 and 1/9, while CFD4 has 0.125 for both.
    double stepLength, spacing;
};

struct LayoutCase {
    // Also becomes the test's name once everything but letters and digits is dropped, so labels
    // must still differ from each other after that.
    const char* label;
    const char* type;
    Values values;
    // Index of the last node, which equals the sum of the sections' nodeCount: 2 + 3 + 3 = 8 for
    // the three unequal sections.
    int endNode;
    std::vector<double> locations;  // VALUE(0 .. ENDNODE), to five decimals
    // With second derivatives the nodes where pieces join drop out: 3 and 6 between the OCFE3
    // elements, 8 between the two CFD4 sections. With first derivatives they stay, and only the
    // two ends of the domain are missing.
    std::vector<int> interior;
    std::vector<SectionCase> sections;
};

// The default spacing 0.125 asks for 8 intervals on a unit length. OCFE3 has 3 intervals to an
// element, so 8 becomes 9 in 3 elements, and its first inner node lies at 0.21132 / 3 = 0.07044.
// OCFE4 has 4 to an element, so 8 stays, in 2 elements. The last two cases reach the lower limit:
// zero spacing ends at 2 intervals, the default MINNODECOUNT, and UBFD4 at spacing 1.0 ends at 4,
// one whole element.
const std::vector<LayoutCase> kLayouts = {
    {"fresh domain", "DOMAINREV", {}, 8, Evenly(0.125, 8), Range(1, 7), {{8, 0, 8, 0.125, 0.125}}},
    {"fresh length domain", "LENGTHDOMAINREV", {}, 8, Evenly(0.125, 8), Range(1, 7), {{8, 0, 8, 0.125, 0.125}}},
    {"OCFE3",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "OCFE3"}},
     9,
     {0, 0.07044, 0.26289, 0.33333, 0.40377, 0.59623, 0.66667, 0.73711, 0.92956, 1.0},
     Range(1, 8),
     {{9, 0, 3, 1.0 / 3, 1.0 / 9}}},
    {"OCFE3, second derivatives",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "OCFE3"}, {"HIGHESTORDERDERIVATIVE", "2"}},
     9,
     {0, 0.07044, 0.26289, 0.33333, 0.40377, 0.59623, 0.66667, 0.73711, 0.92956, 1.0},
     {1, 2, 4, 5, 7, 8},
     {{9, 0, 3, 1.0 / 3, 1.0 / 9}}},
    {"OCFE4",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "OCFE4"}},
     8,
     {0, 0.05635, 0.25, 0.44365, 0.5, 0.55635, 0.75, 0.94365, 1.0},
     Range(1, 7),
     {{8, 0, 2, 0.5, 0.125}}},
    {"CFD4, two sections",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "CFD4"}, {"LENGTH", "2.0"}, {"NUMSECTIONS", "2"}},
     16,
     Evenly(0.125, 16),
     Range(1, 15),
     {{8, 0, 2, 0.125, 0.125}, {8, 8, 2, 0.125, 0.125}}},
    {"CFD4, two sections, second derivatives",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "CFD4"}, {"LENGTH", "2.0"}, {"NUMSECTIONS", "2"}, {"HIGHESTORDERDERIVATIVE", "2"}},
     16,
     Evenly(0.125, 16),
     Range(1, 15, {8}),
     {{8, 0, 2, 0.125, 0.125}, {8, 8, 2, 0.125, 0.125}}},
    // Sections of 2, 3 and 3 intervals: each starts where the intervals before it end, and the
    // interior leaves out the nodes between sections (2 and 5).
    {"three unequal sections, second derivatives",
     "DOMAINREV",
     {{"NUMSECTIONS", "3"},
      {"SPACINGPREFERENCE", "0.125"},
      {"HIGHESTORDERDERIVATIVE", "2"},
      {"SECTION(2).STARTLOCATION", "0.25"},
      {"SECTION(3).STARTLOCATION", "0.625"}},
     8,
     Evenly(0.125, 8),
     Range(1, 7, {2, 5}),
     {{2, 0, 2, 0.125, 0.125}, {3, 2, 3, 0.125, 0.125}, {3, 5, 3, 0.125, 0.125}}},
    {"UBFD4, coarse spacing",
     "DOMAINREV",
     {{"DISCRETIZATIONMETHOD", "UBFD4"}, {"SPACINGPREFERENCE", "1.0"}},
     4,
     Evenly(0.25, 4),
     Range(1, 3),
     {{4, 0, 1, 0.25, 0.25}}},
    {"zero spacing", "DOMAINREV", {{"SPACINGPREFERENCE", "0"}}, 2, Evenly(0.5, 2), Range(1, 1), {{2, 0, 2, 0.5, 0.5}}},
};

class DomainLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DomainLayout, PlacesEveryNodeOfEverySection) {
    const LayoutCase& c = GetParam();
    auto b = Build(c.type, c.values);
    EXPECT_EQ(Value(*b, "ENDNODE").Integer(), c.endNode);
    EXPECT_EQ(Set(*b, "INTERIOR"), c.interior);
    EXPECT_EQ(Set(*b, "EQL_VALUE_SET1"), Range(0, c.endNode));
    // Asserted, not just expected, because the loop below indexes locations up to endNode and
    // would run past the end of a shorter list.
    ASSERT_EQ(static_cast<int>(c.locations.size()), c.endNode + 1);
    // The tolerance 5e-6 is half a unit in the fifth decimal, the precision to which the expected
    // locations are written. The step lengths and spacings below are exact fractions and are held
    // to 1e-12.
    for (int i = 0; i <= c.endNode; ++i)
        EXPECT_NEAR(Value(*b, "VALUE(" + std::to_string(i) + ")").Real(), c.locations[static_cast<size_t>(i)], 5e-6) << "node " << i;
    // Stops the test if the sections are not numbered 1, 2 and so on without a gap, since the loop
    // resolves SECTION(k) for each expected one.
    ASSERT_EQ(Set(*b, "EQL_SECTION_SET1"), Range(1, static_cast<int>(c.sections.size())));
    for (size_t s = 0; s < c.sections.size(); ++s) {
        const int k = static_cast<int>(s) + 1;
        SCOPED_TRACE("section " + std::to_string(k));
        const SectionCase& e = c.sections[s];
        EXPECT_EQ(Value(*b, Section(k, "NODECOUNT")).Integer(), e.nodeCount);
        EXPECT_EQ(Value(*b, Section(k, "FIRSTNODE")).Integer(), e.firstNode);
        EXPECT_EQ(Value(*b, Section(k, "ELEMENTCOUNT")).Integer(), e.elementCount);
        EXPECT_NEAR(Value(*b, Section(k, "STEPLENGTH")).Real(), e.stepLength, 1e-12);
        EXPECT_NEAR(Value(*b, Section(k, "SPACING")).Real(), e.spacing, 1e-12);
    }
}

// GoogleTest wants distinct parameter names without spaces or punctuation, so "OCFE3, second
// derivatives" becomes OCFE3secondderivatives.
INSTANTIATE_TEST_SUITE_P(Cases, DomainLayout, ::testing::ValuesIn(kLayouts), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.label))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

TEST(DomainRev, AFreshDomainTakesTheDefaultsOfTheFirstOrderBackwardDifferences) {
    auto b = Build("DOMAINREV");
    EXPECT_DOUBLE_EQ(Value(*b, "LENGTH").Real(), 1.0);
    EXPECT_DOUBLE_EQ(Value(*b, "SPACINGPREFERENCE").Real(), 0.125);
    EXPECT_STREQ(Value(*b, "USESMOOTHING").String(), "Yes");
    EXPECT_EQ(Value(*b, "MINNODECOUNT").Integer(), 2);
    // No inner points means one interval per element, which is why the fresh domain in kLayouts
    // has as many elements as intervals, 8 of each.
    EXPECT_EQ(Value(*b, "NUMPOLYPOINTS").Integer(), 0);
    EXPECT_EQ(Set(*b, "EQL_POLYPOINT_SET1"), std::vector<int>{});
    EXPECT_EQ(Set(*b, Section(1, "SECTIONINTERIOR")), Range(1, 7));
    EXPECT_DOUBLE_EQ(Value(*b, Section(1, "PREFERREDSPACING")).Real(), 0.125);
    auto& domain = b->As<EQL_DOMAINREV>();
    EQL_IntegerSetIter first(EQL_IntSetValue(1, 1));
    EXPECT_EQ(domain.Sigma104901992(first), 0.0);
}

// The collocation fractions are the Gauss-Legendre points of [0, 1], rounded; the difference methods
// split an element evenly.
TEST(DomainRev, CollocationFractionsAreTheRoundedGaussLegendrePoints) {
    // On [0, 1] the two-point rule lies at 0.5 -+ sqrt(3) / 6, that is 0.21132 and 0.78868, and
    // the three-point rule at 0.5 and 0.5 -+ sqrt(0.15), that is 0.11270 and 0.88730.
    const double r3 = std::sqrt(3.0) / 6, r15 = std::sqrt(0.15);
    // The length of each list is also the expected NUMPOLYPOINTS; an element has one interval more
    // than it has inner points.
    const std::vector<std::pair<const char*, std::vector<double>>> methods = {
        {"OCFE2", {0.5}}, {"OCFE3", {0.5 - r3, 0.5 + r3}}, {"OCFE4", {0.5 - r15, 0.5, 0.5 + r15}},
        {"CFD2", {0.5}},  {"CFD4", {0.25, 0.5, 0.75}},     {"UBFD4", {0.25, 0.5, 0.75}}};
    for (const auto& [method, fractions] : methods) {
        SCOPED_TRACE(method);
        auto b = Build("DOMAINREV", {{"DISCRETIZATIONMETHOD", method}});
        ASSERT_EQ(Value(*b, "NUMPOLYPOINTS").Integer(), static_cast<int>(fractions.size()));
        // POLYPOINT counts from 1 and the list from 0. The tolerance 5e-5 leaves room for
        // fractions rounded to four decimals.
        for (size_t m = 0; m < fractions.size(); ++m)
            EXPECT_NEAR(Value(*b, "POLYPOINT(" + std::to_string(m + 1) + ")").Real(), fractions[m], 5e-5);
    }
}

TEST(DomainRev, RoundOfRoundsHalvesAwayFromZeroAndGivesTheSmallestIntForWhatIsNoInt) {
    // Rounding halves to the even neighbour would give 2 here and -2 on the next line.
    EXPECT_EQ(RoundOf(2.5), 3);
    EXPECT_EQ(RoundOf(-2.5), -3);
    EXPECT_EQ(RoundOf(2.4999), 2);
    EXPECT_EQ(RoundOf(9.0), 9);
    // Converting a NaN or an out-of-range double to int is undefined in C++, so a fixed result has
    // to come from RoundOf itself. 3e9 is finite but above the largest 32-bit int, 2147483647.
    EXPECT_EQ(RoundOf(std::numeric_limits<double>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(RoundOf(std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(RoundOf(3e9), INT_MIN);
}

// A node estimate is rounded up to whole elements: n = 9 with one inner point gives 10 intervals,
// n = 8 gives 8.
TEST(DomainRev, TheNodeEstimateIsRoundedUpToWholeElements) {
    // CFD2 has one inner point and so two intervals per element. A spacing of 0.4 asks for 2.5
    // intervals on the unit length and ends at 4, the next whole number of elements.
    for (const auto& [spacing, intervals] : std::vector<std::pair<const char*, int>>{{"0.1111111", 10}, {"0.125", 8}, {"0.4", 4}}) {
        SCOPED_TRACE(spacing);
        auto b = Build("DOMAINREV", {{"DISCRETIZATIONMETHOD", "CFD2"}, {"SPACINGPREFERENCE", spacing}});
        EXPECT_EQ(Value(*b, Section(1, "NODECOUNT")).Integer(), intervals);
    }
}

// Each refused setting ends in one line naming the property.
TEST(DomainRev, SettingsTheLayoutCannotMeanAreRefusedNamingTheProperty) {
    struct Refusal {
        Values values;
        const char* property;
        const char* also;
    };
    // The first three settings are each invalid by themselves. In the last, both values are valid
    // alone but do not fit together: two inner points need intervals in multiples of 3, and a
    // spacing of 1.0 leaves the section with the minimum of 2.
    const std::vector<Refusal> refusals = {
        {{{"NUMSECTIONS", "0"}}, "B1.NUMSECTIONS", "below its lowest valid value 1"},
        {{{"NUMPOLYPOINTS", "-1"}}, "B1.NUMPOLYPOINTS", "below its lowest valid value 0"},
        {{{"DISCRETIZATIONMETHOD", "OCFE5"}}, "B1.DISCRETIZATIONMETHOD", "not one of the valid values"},
        {{{"NUMPOLYPOINTS", "2"}, {"SPACINGPREFERENCE", "1.0"}}, "B1.NUMPOLYPOINTS", "section 1 has 2 node intervals"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.property);
        // Constructed outside the try block, so that only an error from Run can count as the
        // refusal.
        kt::Built b("DOMAINREV", {"A"});
        try {
            b.Run(r.values);
            // Reached only when Run accepts the values; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(r.property), std::string::npos) << what;
            EXPECT_NE(what.find(r.also), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST(DomainRev, TheInternalIndexSetsAreSetOnceFromTheEntryValuesAndOnceFromTheNewOnes) {
    auto b = Build("DOMAINREV", {{"DISCRETIZATIONMETHOD", "OCFE3"}});
    // Statement 3 of pass 1 leaves the points' set as the assignments left the count.
    EXPECT_EQ(Set(*b, "EQL_POLYPOINT_SET1"), Range(1, 2));
    // Provenance tells which statement last set a value, so adding or reordering assignments in
    // the domain changes the numbers expected here.
    EXPECT_EQ(Value(*b, "EQL_POLYPOINT_SET1").Provenance().statement, 3);
    EXPECT_EQ(Value(*b, "EQL_VALUE_SET1").Provenance().statement, 2);
    EXPECT_EQ(Value(*b, "EQL_SECTION_SET1").Provenance().statement, 1);
}

}  // namespace domain_layout_test
