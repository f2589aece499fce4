// The revised distribution: what a fresh one registers, and the node ranges its assignments give its
// arrays over the domain bound to "XDOMAIN" (a stand-in of the declared type, or a length domain),
// with each derivative order and with the integrals.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "models/domain/distribution1drev.h"
#include "support/library_fixture.h"

namespace distribution_test {

using Values = std::vector<std::pair<std::string, std::string>>;

std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

// The keys of the elements an array holds, in order.
std::vector<int> Keys(kt::Built& b, const std::string& path) {
    auto& array = dynamic_cast<EQL_ArrayBase&>(b.fs.Resolve(b.prefix + path));
    std::vector<int> keys;
    for (int i = 0; i < array.ElementCount(); ++i) keys.push_back(std::stoi(array.ElementKeyText(i).substr(1)));  // "(3)"
    return keys;
}

TEST(Distribution1DRev, AFreshDistributionRegistersItsFourteenPropertiesInOrder) {
    using Kind = EQL_PropertyEntry::Kind;
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"XDOMAIN", Kind::External},         {"EQL_VALUE_SET1", Kind::Member},
        {"VALUE", Kind::Virtual},            {"HIGHESTORDERXDERIVATIVE", Kind::Member},
        {"HIGHESTORDERXDERIVATIVEUSED", Kind::Member}, {"EQL_DIRECTION_SET1", Kind::Member},
        {"DIRECTION", Kind::Member},         {"INTEGRALS", Kind::Member},
        {"EQL_DDX_SET1", Kind::Member},      {"DDX", Kind::Member},
        {"EQL_D2DX2_SET1", Kind::Member},    {"D2DX2", Kind::Member},
        {"EQL_IDX_SET1", Kind::Member},      {"IDX", Kind::Member}};
    EQL_DISTRIBUTION1DREV d(true);
    std::vector<std::pair<std::string, Kind>> registered;
    for (const auto& e : d.Properties())
        if (e.name != "ComponentList") registered.emplace_back(e.name, e.kind);
    EXPECT_EQ(registered, expected);
    EXPECT_STREQ(d.XDOMAIN.ExternalTypeName(), "Model DOMAINREV\tV8.0");
    EXPECT_TRUE(d.ContainerDerivesFrom("model distribution1drev\tv8.0"));
    EXPECT_TRUE(d.ContainerDerivesFrom("Model GENERICMODEL\tV8.0"));
}

struct SizingCase {
    const char* label;
    const char* domainType;  // the type of the "XDOMAIN" stand-in
    Values values;
    int used;                // "HIGHESTORDERXDERIVATIVEUSED"
    int endNode;             // the domain's; "VALUE" and "DIRECTION" run over 0 .. endNode
    std::vector<int> ddx, d2dx2, idx;
};

const std::vector<SizingCase> kSizings = {
    {"defaults", "DOMAINREV", {}, 1, 8, Range(0, 8), {}, {}},
    // The domain's interior leaves out the element ends 3 and 6 at second order.
    {"domain at second order", "DOMAINREV", {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE3"}, {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}},
     2, 9, Range(0, 9), {1, 2, 4, 5, 7, 8}, {}},
    // The variable's own order held at 1 is raised to the domain's 2.
    {"own order 1 under a domain at second order", "DOMAINREV",
     {{"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"HIGHESTORDERXDERIVATIVE", "1"}}, 2, 8, Range(0, 8), Range(1, 7), {}},
    {"no derivative", "DOMAINREV", {{"HIGHESTORDERXDERIVATIVE", "0"}}, 0, 8, {0}, {}, {}},
    {"integrals", "DOMAINREV", {{"INTEGRALS", "{idx}"}}, 1, 8, Range(0, 8), {}, Range(0, 8)},
    {"integrals among others", "DOMAINREV", {{"INTEGRALS", "{other, idx}"}}, 1, 8, Range(0, 8), {}, Range(0, 8)},
    {"length domain, OCFE3", "LENGTHDOMAINREV", {{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE3"}}, 1, 9, Range(0, 9), {}, {}},
};

void PrintTo(const SizingCase& c, std::ostream* os) { *os << c.label; }

class Distribution1DRevSizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(Distribution1DRevSizing, ArraysFollowTheDomainAndTheDerivativeOrders) {
    const SizingCase& c = GetParam();
    kt::Built b("DISTRIBUTION1DREV", {"A"}, {{"XDOMAIN", c.domainType}});
    b.Run(c.values);
    auto& d = b.As<EQL_DISTRIBUTION1DREV>();
    ASSERT_STREQ((*d.XDOMAIN).EQL_DefaultDESCRIPTION(), (std::string("Model ") + c.domainType + "\tV8.0").c_str());
    EXPECT_EQ(d.HIGHESTORDERXDERIVATIVEUSED.Integer(), c.used);
    EXPECT_EQ(Keys(b, "VALUE"), Range(0, c.endNode));
    EXPECT_EQ(Keys(b, "DIRECTION"), Range(0, c.endNode));
    EXPECT_EQ(Keys(b, "DDX"), c.ddx);
    EXPECT_EQ(Keys(b, "D2DX2"), c.d2dx2);
    EXPECT_EQ(Keys(b, "IDX"), c.idx);
    // The flow runs forward at every node, as given.
    for (int i = 0; i <= c.endNode; ++i) {
        EXPECT_EQ(d.DIRECTION(i).Real(), 1.0) << i;
        EXPECT_EQ(d.DIRECTION(i).CurrSpec(), EQL_SpecType_Fixed) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Distribution1DRevSizing, ::testing::ValuesIn(kSizings),
                         [](const ::testing::TestParamInfo<SizingCase>& info) {
                             std::string name = info.param.label;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(Distribution1DRev, WithoutADomainTheAssignmentsEndInAnErrorNamingTheExternal) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A"});
    fs.RegisterFactory("DISTRIBUTION1DREV", kt::FactoryOf("DISTRIBUTION1DREV"));
    fs.Create("DISTRIBUTION1DREV", "B1");
    fs.SetDims();
    try {
        fs.ExecuteAssignments();
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("XDOMAIN"), std::string::npos) << e.what();
    }
}

}  // namespace distribution_test
