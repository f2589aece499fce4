// The distributed coolant's profile types and the base library's domain and distribution under
// them: each type shows exactly its base's properties with the base's virtual members reaching its
// own typed members; the domain lays out its nodes from its length and preferred spacing; the
// distribution ties its derivative to its node values by first-order differences.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/coolant/zvenna_coolant1_profiles.h"
#include "support/built_model.h"

namespace zvenna_coolant1_profiles_test {

using kt::Property;

std::vector<std::string> Names(const EQL_Container& c) {
    std::vector<std::string> out;
    for (const auto& e : c.Properties()) out.push_back(e.name);
    return out;
}

// Each type registers its base's properties and none of its own, and answers to its own id in any
// letter case and to its base's.
TEST(CoolantProfiles, EachShowsItsBasesPropertiesOnly) {
    const struct {
        const char* type;
        std::vector<std::string> base;
        const char* baseId;
    } cases[] = {
        {"EQL_VXLEN_ZVENNA_COOLANT1", Names(EQL_DOMAIN(true)), "Model DOMAIN\tV8.0"},
        {"EQL_VSECTION", Names(EQL_SECTIONDATAMODEL(true)), "Model SECTIONDATAMODEL\tV8.0"},
        {"EQL_VP_ZVENNA_COOLANT1", Names(EQL_DISTRIBUTION1D(true)), "Model DISTRIBUTION1D\tV8.0"},
        {"EQL_VFC_ZVENNA_COOLANT1", Names(EQL_DISTRIBUTION1D(true)), "Model DISTRIBUTION1D\tV8.0"},
    };
    for (const auto& c : cases) {
        auto b = std::make_unique<kt::Built>(c.type, kt::Names{"A", "B"});
        auto& object = dynamic_cast<EQL_ModelType&>(*b->object);
        EXPECT_EQ(Names(object), c.base) << c.type;
        std::string lower = std::string("model ") + c.type + "\tv8.0";
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(ch));
        EXPECT_TRUE(object.ContainerDerivesFrom(lower.c_str())) << c.type;
        EXPECT_TRUE(object.ContainerDerivesFrom(c.baseId)) << c.type;
        EXPECT_FALSE(object.ContainerDerivesFrom("Model DOMAINREV\tV8.0")) << c.type;
    }
}

// The length domain laid out by default (length 1, spacing 0.1, "BFD1"), and with a length of 2
// and a spacing of 0.5; its virtual members reach its own typed members.
TEST(CoolantProfiles, TheDomainLaysOutItsNodes) {
    auto b = std::make_unique<kt::Built>("EQL_VXLEN_ZVENNA_COOLANT1", kt::Names{"A"});
    b->Run();
    auto& d = b->As<EQL_EQL_VXLEN_ZVENNA_COOLANT1>();
    EXPECT_EQ(d.ENDNODE.Integer(), 10);
    EXPECT_EQ(&*d.LENGTH, &d.OWN_LENGTH);
    EXPECT_EQ(&d.SECTION(1), &d.OWN_SECTION(1));
    EXPECT_EQ(&d.VALUE(4), &d.OWN_VALUE(4));
    EXPECT_NEAR(d.OWN_VALUE(4).Real(), 0.4, 1e-12);
    EXPECT_NEAR(d.OWN_SECTION(1).OWN_SPACING.Real(), 0.1, 1e-12);
    EXPECT_EQ(d.OWN_SECTION(1).NODECOUNT.Integer(), 10);
    auto wide = std::make_unique<kt::Built>("EQL_VXLEN_ZVENNA_COOLANT1", kt::Names{"A"});
    wide->Run({{"LENGTH", "2"}, {"SPACINGPREFERENCE", "0.5"}});
    EXPECT_EQ(Property(*wide, "ENDNODE").Integer(), 4);
    EXPECT_NEAR(Property(*wide, "VALUE(4)").Real(), 2.0, 1e-12);
    EXPECT_THROW(wide->Set("DISCRETIZATIONMETHOD", "OCFE2"), EQL_HostError);
}

// A profile over the stand-in domain "XDOMAIN" (ten intervals of 0.1): values i^2, derivatives 30 at
// node 2; backward differences by default, forward ones with "FFD1".
TEST(CoolantProfiles, TheDerivativeIsTiedToTheNodeValues) {
    const struct {
        const char* method;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {"BFD1", "EQL_Eqn2", 1, 30 * 0.1 - (4 - 1.0)},    // node 2 from node 1
        {"BFD1", "EQL_Eqn1", 0, 7 * 0.1 - (1 - 0.0)},     // node 0 from node 1
        {"FFD1", "EQL_Eqn3", 2, 30 * 0.1 - (9 - 4.0)},    // node 2 to node 3
        {"FFD1", "EQL_Eqn4", 0, 7 * 0.1 - (100 - 81.0)},  // node 10 from node 9
    };
    for (const auto& c : cases) {
        auto b = std::make_unique<kt::Built>("EQL_VH_ZVENNA_COOLANT1", kt::Names{"A"});
        b->fs.SetValue("XDOMAIN.DISCRETIZATIONMETHOD", c.method);
        kt::Settings values;
        for (int i = 0; i <= 10; ++i) values.push_back({"VALUE(" + std::to_string(i) + ")", std::to_string(i * i)});
        for (int i = 0; i <= 10; ++i) values.push_back({"DDX(" + std::to_string(i) + ")", i == 2 ? "30" : "7"});
        b->Run(values);
        auto& h = b->As<EQL_EQL_VH_ZVENNA_COOLANT1>();
        EXPECT_EQ(&h.VALUE(3), &h.OWN_VALUE(3));
        EXPECT_NE(dynamic_cast<EQL_ENTH_MOL*>(&h.VALUE(3)), nullptr);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9) << c.method << " " << c.name;
    }
}

}  // namespace zvenna_coolant1_profiles_test
