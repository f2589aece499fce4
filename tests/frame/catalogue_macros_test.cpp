// The one-line macros through which a type of the library enters its instances, used here on two
// types of the test program as a model and a global structure of the library would use them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame_probes.h"

class EQL_PROBEMACRO : public EQL_GENERICMODEL {
public:
    explicit EQL_PROBEMACRO(bool doConstruct) : EQL_GENERICMODEL(doConstruct) {}
    static const char* EQL_ContainerId() { return "Model PROBEMACRO\tV8.0"; }
};

class EQL_PROBEGLOBAL : public EQL_GENERICSTRUCTURE {
public:
    explicit EQL_PROBEGLOBAL(bool doConstruct) : EQL_GENERICSTRUCTURE(doConstruct) {}
    static const char* EQL_ContainerId() { return "Structure PROBEGLOBAL\tV8.0"; }
    bool ContainerDerivesFrom(const char* name) override {
        return ZQValue::CompareCI(name, EQL_ContainerId()) == 0 || EQL_GENERICSTRUCTURE::ContainerDerivesFrom(name);
    }
};

KESTREL_HOLDERS(EQL_PROBEMACRO)
KESTREL_ARRAY(SIS, EQL_PROBEMACRO)
KESTREL_GLOBAL_STRUCTURE(EQL_PROBEGLOBAL)
KESTREL_ARRAY_OF(I, EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>, EQL_PROBEGLOBAL)

namespace catalogue_macros_test {

TEST(CatalogueMacros, EachLineEntersItsInstancesOnce) {
    std::multiset<std::string> entered;
    for (const auto& e : kestrel::Catalogue())
        if (std::string(e.argument).find("PROBE") != std::string::npos) entered.insert(std::string(e.templateName) + " " + e.argument);
    EXPECT_EQ(entered, (std::multiset<std::string>{
                           "EQL_External EQL_PROBEMACRO",
                           "EQL_Virtual EQL_PROBEMACRO",
                           "EQL_ARRAY_SIS EQL_ARRAY_SIS<EQL_PROBEMACRO, EQL_PROBEMACRO>",
                           "EQL_External EQL_ARRAY_SIS<EQL_PROBEMACRO, EQL_PROBEMACRO>",
                           "EQL_Virtual EQL_ARRAY_SIS<EQL_PROBEMACRO, EQL_PROBEMACRO>",
                           "EQL_External EQL_PROBEGLOBAL",
                           "EQL_Virtual EQL_PROBEGLOBAL",
                           "EQL_GLOBALSTRUCTUREREFNAME EQL_PROBEGLOBAL",
                           "EQL_ARRAY_I EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>, EQL_PROBEGLOBAL>",
                           "EQL_External EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>, EQL_PROBEGLOBAL>",
                           "EQL_Virtual EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>, EQL_PROBEGLOBAL>",
                       }));
}

TEST(CatalogueMacros, TheInstancesReportAndCreateWhatTheirArgumentsAre) {
    EXPECT_STREQ(EQL_Virtual<EQL_PROBEMACRO>().VirtualBaseType(), "Model PROBEMACRO\tV8.0");
    EXPECT_STREQ(EQL_External<EQL_PROBEGLOBAL>().ExternalTypeName(), "Structure PROBEGLOBAL\tV8.0");
    std::unique_ptr<EQL_Type> dummy(EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>().CreateDummyInstance());
    EXPECT_NE(dynamic_cast<EQL_PROBEGLOBAL*>(dummy.get()), nullptr);
    std::unique_ptr<EQL_Type> reference(EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>, EQL_PROBEGLOBAL>().NewElement());
    EXPECT_NE(dynamic_cast<EQL_GLOBALSTRUCTUREREFNAME<EQL_PROBEGLOBAL>*>(reference.get()), nullptr);
}

}  // namespace catalogue_macros_test
