// The base libraries' own models, structures and ports: each answers to its identifier and to those
// of the types it derives from, in any case, and to no other; made with its construction it
// registers its members in their order, made without it none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Keel51/Keel51.h"
#include "Keel51/domain.h"
#include "Lathe51/Lathe51.h"
#include "Lathe51/props.h"

namespace base_types_test {

using Names = std::vector<std::string>;

struct Case {
    std::function<EQL_Type*(bool)> make;  // with or without its construction
    const char* id;
    Names bases;    // the identifiers of the types it derives from, nearest first
    Names members;  // registered by its construction, in order
};

template <class T>
std::function<EQL_Type*(bool)> Make() {
    return [](bool construct) -> EQL_Type* { return new T(construct); };
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

Names MemberNames(EQL_Type& t) {
    Names out;
    auto* container = dynamic_cast<EQL_Container*>(&t);
    if (container == nullptr) return out;
    for (const auto& p : container->Properties()) out.emplace_back(p.name);
    return out;
}

const char* const kModel = "Model GENERICMODEL\tV8.0";
const char* const kStructure = "Structure GENERICSTRUCTURE\tV8.0";
const char* const kPort = "Port GENERICPORT\tV8.0";

std::vector<Case> Cases() {
    const std::string list = "ComponentList";
    return {
        {Make<EQL_GENERICMODEL>(), kModel, {}, {list}},
        {Make<EQL_GENERICSTRUCTURE>(), kStructure, {}, {list}},
        {Make<EQL_GENERICPORT>(), kPort, {}, {list}},
        {Make<EQL_GENERICSTREAM>(), "Port GENERICSTREAM\tV8.0", {kPort}, {list}},
        {Make<EQL_CONNECTION>(), "Model CONNECTION\tV8.0", {kModel}, {list}},
        {Make<EQL_CONTROLPORT>(), "Port CONTROLPORT\tV8.0", {kPort}, {list, "SIGNAL"}},
        {Make<EQL_SECTIONDATAMODEL>(),
         "Model SECTIONDATAMODEL\tV8.0",
         {kModel},
         {list, "STARTLOCATION", "PREFERREDSPACING", "SPACING", "SECTIONLENGTH", "NODECOUNT", "FIRSTNODE", "ELEMENTCOUNT", "STEPLENGTH",
          "SECTIONINTERIOR"}},
        {Make<EQL_DOMAIN>(),
         "Model DOMAIN\tV8.0",
         {kModel},
         {list, "EQL_SECTION_SET1", "SECTION", "LENGTH", "SPACINGPREFERENCE", "EQL_VALUE_SET1", "VALUE", "DISCRETIZATIONMETHOD",
          "HIGHESTORDERDERIVATIVE", "ENDNODE"}},
        {Make<EQL_DISTRIBUTION1D>(),
         "Model DISTRIBUTION1D\tV8.0",
         {kModel},
         {list, "XDOMAIN", "EQL_VALUE_SET1", "VALUE", "HIGHESTORDERXDERIVATIVE", "EQL_DDX_SET1", "DDX"}},
        {Make<EQL_QOBRXNBASECFG>(), "Structure QOBRXNBASECFG\tV8.0", {kStructure}, {list}},
        {Make<EQL_CHEMISTRY>(), "Structure CHEMISTRY\tV8.0", {kStructure}, {list, "SOLIDS"}},
        {Make<EQL_QOBRXNCFG>(), "Structure QOBRXNCFG\tV8.0", {"Structure QOBRXNBASECFG\tV8.0", kStructure}, {list, "PHASES"}},
        {Make<EQL_QOBRXNCFGMODEL>(), "Model QOBRXNCFGMODEL\tV8.0", {kModel}, {list, "CFG", "MW", "CATFRAC", "RHOS"}},
        {Make<EQL_QOBRXNMODEL>(),
         "Model QOBRXNMODEL\tV8.0",
         {kModel},
         {list, "CFG", "INDEX", "T", "P", "PHASES", "RHO", "X", "VOLFRAC", "RATES"}},
        {Make<EQL_PROPS_FLASH4>(), "Model PROPS_FLASH4\tV8.0", {kModel}, {list}},
    };
}

TEST(BaseTypes, EachAnswersToItsOwnIdentifierAndItsBasesInAnyCaseAndToNoOther) {
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<EQL_Type> t(c.make(true));
        EXPECT_STREQ(t->EQL_DefaultDESCRIPTION(), c.id);
        EXPECT_TRUE(t->ContainerDerivesFrom(c.id));
        EXPECT_TRUE(t->ContainerDerivesFrom(Lower(c.id).c_str()));
        for (const std::string& base : c.bases) EXPECT_TRUE(t->ContainerDerivesFrom(base.c_str())) << base;
        // Not the name without its version, nor a type of the table that is none of its own.
        const std::string id = c.id;
        EXPECT_FALSE(t->ContainerDerivesFrom(id.substr(0, id.find('\t')).c_str()));
        for (const Case& other : cases) {
            if (other.id == c.id || std::find(c.bases.begin(), c.bases.end(), other.id) != c.bases.end()) continue;
            EXPECT_FALSE(t->ContainerDerivesFrom(other.id)) << other.id;
        }
    }
}

TEST(BaseTypes, ConstructionRegistersTheMembersInTheirOrderAndOnlyThen) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<EQL_Type> made(c.make(true));
        EXPECT_EQ(MemberNames(*made), c.members);
        std::unique_ptr<EQL_Type> bare(c.make(false));
        EXPECT_EQ(MemberNames(*bare), Names{});
    }
}

// The domain's discretisation starts as the backward differences, with its list of the two methods,
// once its attributes are initialised.
TEST(BaseTypes, TheDiscretisationMethodStartsAsTheBackwardDifferences) {
    EQL_DISCRETIZATIONMETHODPARAM_DOMAIN method(true);
    EXPECT_STREQ(method.String(), "BFD1");
    ASSERT_NE(method.ValidList(), nullptr);
    EXPECT_EQ(*method.ValidList(), ZQValue::StringSetOf({"BFD1", "FFD1"}));
    EQL_DISCRETIZATIONMETHODPARAM_DOMAIN bare(false);
    EXPECT_STREQ(bare.String(), "");
    EXPECT_STREQ(EQL_DOMAIN(true).DISCRETIZATIONMETHOD.String(), "BFD1");
}

// The generic model has nothing to assign, count or emit, and says so with success: a derived model
// adds its own status to it.
TEST(BaseTypes, TheGenericModelAssignsCountsAndEmitsNothingAndSucceeds) {
    EQL_GENERICMODEL model(true);
    EXPECT_EQ(model.ExecuteAssignments(1, 0), 0);
    EXPECT_EQ(model.SetUpEquations(), 0);
    int* rows = nullptr;
    int* cols = nullptr;
    EXPECT_EQ(model.JacPattern(rows, cols, nullptr), 0);
}

}  // namespace base_types_test
