// The local option types of the coolants, the revised domain, the valve characteristic and the relief
// device and its methods: the value a fresh parameter starts from and its valid texts in the host's
// stored order; the domain's counts start from their defaults and refuse a value below their lower
// bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/coolant/zvenna_coolant.h"
#include "models/domain/domainrev.h"
#include "models/pipe/valtype.h"
#include "models/relief/psv_base.h"
#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hff.h"

namespace local_option_types_test {

// Each row carries a plain function pointer, so one array can hold checks of different option
// classes: whatever the Option, every instantiation of Fresh has this same signature.
struct Case {
    const char* type;
    std::string start;
    std::vector<std::string> valid;
    std::string (*fresh)(std::vector<std::string>& valid);
};

// Gives two results from a single new parameter: its text as the return value and its list of
// valid texts through the reference, which replaces whatever the caller's vector held.
template <class Option>
std::string Fresh(std::vector<std::string>& valid) {
    Option option(true);
    valid = option.EQL_VALIDValue().Strings();
    return option.String();
}

TEST(LocalOptionTypes, StartFromTheirDefaultAndValidateTheirTexts) {
    // The lists are compared element by element, so their order counts as well as their content.
    // The start need not be the first entry: "Point" is second in its list and "LINEAR" third.
    const Case cases[] = {
        {"EQL_COOLTYPEOPT_ZVENNA_COOLANT",
         "Adiabatic",
         {"Adiabatic", "Co-Cool", "Counter-Cool", "TCool-Spec"},
         Fresh<EQL_COOLTYPEOPT_ZVENNA_COOLANT>},
        {"EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT", "Point", {"LMTD", "Point"}, Fresh<EQL_TEMPDIFFMODELTYPE_ZVENNA_COOLANT>},
        {"EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV",
         "BFD1",
         {"BFD1", "BFD2", "CFD2", "CFD4", "FFD1", "FFD2", "OCFE2", "OCFE3", "OCFE4", "UBFD4"},
         Fresh<EQL_DISCRETIZATIONMETHODPARAM_DOMAINREV>},
        {"EQL_VALVECHAR_VALTYPE",
         "LINEAR",
         {"EQUAL-PERCENTAGE", "HYPERBOLIC", "LINEAR", "NONE", "PARABOLIC", "QUICK-OPENING", "SQUARE-ROOT", "USRTAB"},
         Fresh<EQL_VALVECHAR_VALTYPE>},
        {"EQL_INITMETHODS_PSV_HEMD", "No", {"No", "Stage1"}, Fresh<EQL_INITMETHODS_PSV_HEMD>},
        {"EQL_INITMETHODS_PSV_HFF", "No", {"No", "Stage1"}, Fresh<EQL_INITMETHODS_PSV_HFF>},
        {"EQL_FLOWMETHODS_PSV_BASE",
         "Incompressible Fluid",
         {"Compressible Fluid", "Diener", "Henry-Fauske Frozen", "Ideal HEM (DIERS)", "Ideal HEM (Simpson)", "Incompressible Fluid",
          "Leung-Grolmes", "Schmidt-Westphal"},
         Fresh<EQL_FLOWMETHODS_PSV_BASE>},
        {"EQL_FLASHMETHODS_PSV_BASE", "Constant Enthalpy", {"Constant Enthalpy", "Constant Entropy"}, Fresh<EQL_FLASHMETHODS_PSV_BASE>},
        {"EQL_CONNECTED_PSV_BASE", "Connected", {"Connected", "Disconnected"}, Fresh<EQL_CONNECTED_PSV_BASE>},
        {"EQL_STAGCALCTYPE_PSV_BASE", "Shortcut", {"Ideal HEM (Simpson)", "Shortcut"}, Fresh<EQL_STAGCALCTYPE_PSV_BASE>},
    };
    for (const Case& c : cases) {
        std::vector<std::string> valid;
        // This call also fills the vector that the next check compares, so it must come first.
        EXPECT_EQ(c.fresh(valid), c.start) << c.type;
        EXPECT_EQ(valid, c.valid) << c.type;
    }
}

// Runs one count through its default, its bound and an assignment on either side of that bound.
template <class Count>
void ExpectCountFrom(int start, int lowest, const char* type) {
    Count count(true);
    EXPECT_EQ(count.Integer(), start) << type;
    // Seeded with a wrong number so that LowerBound has to write its result: for the sections it
    // goes in as -9 and must come back as 1.
    int lower = lowest - 10;
    // A failure here leaves only this helper, so the test still goes on to its other count.
    ASSERT_TRUE(count.LowerBound(lower)) << type;
    EXPECT_EQ(lower, lowest) << type;
    // The nearest integers on both sides of the bound: 0 and 1 for the sections, -1 and 0 for the
    // inner points.
    EQL_Value below(lowest - 1, 1, 0, 0), at(lowest, 1, 0, 0);
    EXPECT_NE(count.Assign(&below), EQL_Assign_Ok) << type;
    EXPECT_EQ(count.Assign(&at), EQL_Assign_Ok) << type;
    EXPECT_EQ(count.Integer(), lowest) << type;
}

TEST(LocalOptionTypes, TheDomainCountsStartFromTheirDefaultAndStayAtOrAboveTheirBound) {
    ExpectCountFrom<EQL_NUMSECTIONSPARAM_DOMAINREV>(1, 1, "sections");
    ExpectCountFrom<EQL_POLYPOINTSPARAM_DOMAINREV>(0, 0, "inner points");
}

}  // namespace local_option_types_test
