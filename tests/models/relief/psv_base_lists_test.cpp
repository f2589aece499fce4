// The relief device's sums: each at values of its own per element, the component sums over the
// component list, the product port's site sums over the device's sites at one attribute, the segment
// sum at the segment its argument points to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/relief/psv_base.h"
#include "support/built_model.h"

namespace psv_base_lists_test {

using kt::Num;

// A polymer feed over two sites and two segments, the attributes per site and per segment selected.
std::unique_ptr<kt::Built> PolymerDevice() {
    auto b = std::make_unique<kt::Built>("PSV_BASE", kt::Names{"A", "B", "P"});
    const kt::Settings options = {
        {"POLYMER", "P\""}, {"SITES", "2\""}, {"SEGMENTS", "SEG1\"SEG2\""}, {"POLY-ATT", "SZMOM\"SSMOM\"SSFLOW\""}};
    for (const auto& [option, literal] : options) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run({{"POLYMER_IN_FEED", "Yes"}});
    return b;
}

TEST(PsvBaseLists, EachSumAddsItsOwnTermOverItsSet) {
    auto b = PolymerDevice();
    const std::vector<std::pair<std::string, double>> values = {
        {"Z_PURGE(A)", 0.5},
        {"Z_PURGE(B)", 0.25},
        {"Z_PURGE(P)", 0.125},
        {"GEN(A)", 1},
        {"GEN(B)", 2},
        {"GEN(P)", 4},
        {"GENVCS(A)", 8},
        {"GENVCS(B)", 16},
        {"GENVCS(P)", 32},
        {"GENVC(A)", 64},
        {"GENVC(B)", 128},
        {"GENVC(P)", 256},
        {"OUT_P.POLSITE(1,SZMOM)", 3},
        {"OUT_P.POLSITE(2,SZMOM)", 5},
        {"OUT_P.POLSITE(1,SSMOM)", 7},
        {"OUT_P.POLSITE(2,SSMOM)", 11},
        {"OUT_P.POLSITESEG(SEG1,1,SSFLOW)", 13},
        {"OUT_P.POLSITESEG(SEG1,2,SSFLOW)", 17},
        {"OUT_P.POLSITESEG(SEG2,1,SSFLOW)", 19},
        {"OUT_P.POLSITESEG(SEG2,2,SSFLOW)", 23},
    };
    for (const auto& [path, value] : values) b->Set(path, Num(value));
    auto& m = b->As<EQL_PSV_BASE>();
    EQL_StringSetIter second(m.SEGMENTS);
    second.Next();
    ASSERT_STREQ(second.String(), "SEG2");
    const struct {
        const char* sum;
        double value, expected;
    } rows[] = {
        {"purge fractions", m.Sigma149075544(), 0.875},
        {"generation", m.Sigma149075832(), 7},
        {"true-component generation", m.Sigma149082328(), 56},
        {"method generation, first", m.Sigma149094808(), 448},
        {"method generation, second", m.Sigma149098616(), 448},
        {"method generation, third", m.Sigma149102936(), 448},
        {"method generation, fourth", m.Sigma149105752(), 448},
        {"zeroth moments of the sites", m.Sigma149256120(), 8},
        {"segment flows of the second segment", m.Sigma149256440(second), 42},
        {"second moments of the sites", m.Sigma149256760(), 18},
    };
    for (const auto& r : rows) EXPECT_EQ(r.value, r.expected) << r.sum;
}

}  // namespace psv_base_lists_test
