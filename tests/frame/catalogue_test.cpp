// The catalogue of instances: what each holder reports, the pairing of holders, the creating member of
// every instance, and what the library exports.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame_probes.h"

namespace frame_catalogue_test {

using kestrel::Catalogue;
using kestrel::CatalogueEntry;

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// What a holder over the argument must report: the matrix identifier for an array; for a type of the
// library its own identifier ("Model <NAME>\tV8.0" and kin, NAME without the leading EQL_) or, for a
// local or multiport type, the identifier of the host class it derives from.
::testing::AssertionResult ReportsWhatItsArgumentIs(const CatalogueEntry& e, const std::string& reported) {
    std::string argument = e.argument;
    if (StartsWith(argument, "EQL_ARRAY_")) {
        if (reported == EQL_Matrix::EQL_ContainerId()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "an array holder reports " << reported;
    }
    std::string name = argument.substr(4);
    for (const char* kind : {"Model ", "Structure ", "Port "})
        if (reported == kind + name + "\tV8.0") return ::testing::AssertionSuccess();
    for (const char* host : {EQL_STRINGPARAMETER::EQL_ContainerId(), EQL_INTEGERPARAMETER::EQL_ContainerId(),
                             EQL_REALPARAMETER::EQL_ContainerId(), EQL_LOGICALPARAMETER::EQL_ContainerId(),
                             EQL_REALVARIABLE::EQL_ContainerId(), EQL_MULTIPORT_BaseType::EQL_ContainerId()})
        if (reported == host) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << argument << " reports " << reported;
}

TEST(Catalogue, EveryHolderReportsTheNameOfItsArgumentAndExternalsPairWithVirtuals) {
    std::map<std::string, std::string> externals, virtuals;
    for (const auto& e : Catalogue()) {
        std::string templateName = e.templateName;
        if (templateName != "EQL_External" && templateName != "EQL_Virtual") continue;
        SCOPED_TRACE(templateName + "<" + e.argument + ">");
        ASSERT_NE(e.reportedName, nullptr);
        std::string reported = e.reportedName();
        EXPECT_TRUE(ReportsWhatItsArgumentIs(e, reported));
        EXPECT_TRUE(e.exported);
        auto& side = templateName == "EQL_External" ? externals : virtuals;
        EXPECT_TRUE(side.emplace(e.argument, reported).second) << "entered twice";
    }
    EXPECT_EQ(externals, virtuals);  // the same arguments, the same names
    EXPECT_FALSE(externals.empty());
}

TEST(Catalogue, EveryArrayHasBothHoldersAndNoHolderStandsOverABaseLibraryType) {
    std::set<std::string> arrays, holders;
    for (const auto& e : Catalogue()) {
        if (StartsWith(e.templateName, "EQL_ARRAY_")) arrays.insert(e.argument);
        if (std::string(e.templateName) == "EQL_External") holders.insert(e.argument);
    }
    for (const auto& a : arrays) EXPECT_TRUE(holders.count(a)) << a;
    EXPECT_TRUE(arrays.count("EQL_ARRAY_I<EQL_FRACTION, EQL_FRACTION>"));
    EXPECT_TRUE(arrays.count("EQL_ARRAY_I<EQL_GLOBALSTRUCTUREREFNAME<EQL_QOBRXNCFG>, EQL_QOBRXNCFG>"));
    EXPECT_TRUE(arrays.count("EQL_ARRAY_SISS<EQL_REFTEMP, EQL_REFTEMP>"));
    EXPECT_FALSE(holders.count("EQL_FRACTION"));
    EXPECT_FALSE(holders.count("EQL_STRINGSET"));
}

TEST(Catalogue, EveryCreatingMemberMakesAnObjectWithoutAReferenceAndFailsWithNull) {
    for (const auto& e : Catalogue()) {
        if (e.create == nullptr) continue;
        SCOPED_TRACE(std::string(e.templateName) + "<" + e.argument + ">");
        ft::AllocatorDelta d;
        EQL_Type* made = e.create();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->RefCount(), 0u);
        long taken = d.Allocations();
        delete made;  // through the host base
        EXPECT_EQ(d.Frees(), taken);
        eqx::FailNextAllocations(1);
        EXPECT_EQ(e.create(), nullptr);
        eqx::FailNextAllocations(0);
    }
}

TEST(Catalogue, GlobalLinksAreDefinedOverTheElevenValueTypesAndNotExported) {
    std::set<std::string> globals;
    for (const auto& e : Catalogue())
        if (std::string(e.templateName) == "EQL_Global") {
            globals.insert(e.argument);
            EXPECT_FALSE(e.exported);
        }
    EXPECT_EQ(globals, (std::set<std::string>{"EQL_REALPARAMETER", "EQL_STRINGSET", "EQL_LOGICALPARAMETER",
                                              "EQL_TIMESCALERPARAMETER", "EQL_INTEGERPARAMETER", "EQL_ONOFF",
                                              "EQL_STRINGPARAMETER", "EQL_TEMPERATURE", "EQL_YESNO", "EQL_COMPONENTS",
                                              "EQL_NOTYPE"}));
    void* library = dlopen("libKestrel51.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(dlsym(library, "_ZN10EQL_GlobalI17EQL_REALPARAMETERE16NewDefaultGlobalEv"), nullptr);
    EXPECT_EQ(dlsym(library, "_ZTV10EQL_GlobalI17EQL_REALPARAMETERE"), nullptr);
    dlclose(library);
}

// The catalogue's instances are the library's: these uses bind to its exported members.
TEST(Catalogue, HoldersAndArraysOfTheCatalogueAreTheLibrarysOwn) {
    EQL_External<EQL_ARRAY_S<EQL_FRACTION, EQL_FRACTION>> external;
    EQL_Virtual<EQL_ARRAY_II<EQL_PROPS_VAPOR, EQL_PROPS_VAPOR>> virtualHolder;
    EQL_ARRAY_SS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES> array;
    EXPECT_STREQ(external.ExternalTypeName(), EQL_Matrix::EQL_ContainerId());
    EXPECT_STREQ(virtualHolder.VirtualBaseType(), EQL_Matrix::EQL_ContainerId());
    EXPECT_EQ(&array.v(), &*array);
    void* library = dlopen("libKestrel51.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    void* table = dlsym(library, "_ZTV12EQL_ExternalI11EQL_ARRAY_SI12EQL_FRACTIONS1_EE");
    EXPECT_NE(table, nullptr);
    dlclose(library);
}

}  // namespace frame_catalogue_test
