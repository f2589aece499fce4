// Reading an option's text into an enumeration: without regard to case, and an unnamed value (or no
// value) as the enumeration's own `other`, never as a neighbouring enumerator.
#include <gtest/gtest.h>

#include "frame/model/option_choice.h"
#include "frame/model/option_type.h"
#include "models/common/phases.h"

namespace option_choice_test {

enum class Heat { Duty, Temperature, Other };
constexpr kestrel::OptionText<Heat> kHeat[] = {{"Constant duty", Heat::Duty}, {"Constant temperature", Heat::Temperature}};

TEST(OptionChoice, TextsMatchWithoutRegardToCaseAndAnythingElseIsOther) {
    struct Case {
        const char* text;
        Heat expected;
    } cases[] = {
        {"Constant duty", Heat::Duty},      {"CONSTANT DUTY", Heat::Duty},  {"constant Temperature", Heat::Temperature},
        {"Constant", Heat::Other},          {"Constant duty ", Heat::Other}, {"", Heat::Other},
        {nullptr, Heat::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(kestrel::Choose(c.text, kHeat, Heat::Other), c.expected) << (c.text ? c.text : "(null)");
}

TEST(OptionChoice, AStringParameterIsReadAtItsCurrentValue) {
    EQL_STRINGPARAMETER option(true);
    EQL_Value value("constant TEMPERATURE", 1u);
    option.Assign(&value);
    EXPECT_EQ(kestrel::Choose(option, kHeat, Heat::Other), Heat::Temperature);
}

TEST(OptionChoice, PhaseSetsAreWholeTextsNotPrefixes) {
    EQL_STRINGPARAMETER phases(true);
    struct Case {
        const char* text;
        kestrel::Phases expected;
    } cases[] = {
        {"Vapor-Liquid", kestrel::Phases::VaporLiquid},
        {"vapor-liquid-liquid", kestrel::Phases::VaporLiquidLiquid},
        {"Vapor-Liquid-FreeWater", kestrel::Phases::VaporLiquidFreeWater},
        {"Liquid", kestrel::Phases::Other},
    };
    for (const auto& c : cases) {
        EQL_Value value(c.text, 1u);
        phases.Assign(&value);
        EXPECT_EQ(kestrel::ChoosePhases(phases), c.expected) << c.text;
    }
}

}  // namespace option_choice_test

namespace option_choice_test {

// An option type that writes its texts once: the valid list is made from them, in order.
class EQL_HEATPROBETYPE : public kestrel::OptionType<EQL_HEATPROBETYPE, EQL_STRINGPARAMETER> {
public:
    static constexpr kestrel::OptionText<Heat> kTexts[] = {{"Constant duty", Heat::Duty}, {"Constant temperature", Heat::Temperature}};
    static constexpr const char* kDefault = "Constant duty";
    using OptionType::OptionType;
};

TEST(OptionChoice, AnOptionTypeWithATableOfTextsValidatesAgainstThemAndReadsIntoItsEnumeration) {
    EQL_HEATPROBETYPE option(true);
    EXPECT_EQ(option.VALID().v().ToText(), EQL_Value(EQL_StrSetValue("Constant duty\"Constant temperature\""), 0).Value().ToText());
    EXPECT_EQ(kestrel::Choose(option, EQL_HEATPROBETYPE::kTexts, Heat::Other), Heat::Duty);
    EQL_Value good("Constant temperature", 1u);
    EXPECT_EQ(option.Assign(&good), EQL_Assign_Ok);
    EXPECT_EQ(kestrel::Choose(option, EQL_HEATPROBETYPE::kTexts, Heat::Other), Heat::Temperature);
    EQL_Value bad("LMTD", 1u);
    EXPECT_NE(option.Assign(&bad), EQL_Assign_Ok);
    EXPECT_EQ(kestrel::Choose(option, EQL_HEATPROBETYPE::kTexts, Heat::Other), Heat::Temperature);
}

}  // namespace option_choice_test

namespace option_choice_test {

// A logical option type names its default alone: the parameter starts from it, takes either value
// and has no list of valid values.
class EQL_SWITCHPROBETYPE : public kestrel::OptionType<EQL_SWITCHPROBETYPE, EQL_LOGICALPARAMETER> {
public:
    static constexpr bool kDefault = true;
    using OptionType::OptionType;
};

TEST(OptionChoice, ALogicalOptionTypeStartsFromItsDefaultAndHasNoValidList) {
    EQL_SWITCHPROBETYPE option(true);
    EXPECT_EQ(option.v().ValueType(), ZQValue::VT_Logical);
    EXPECT_TRUE(option.v().Logical());
    EXPECT_EQ(option.EQL_DefaultVALID(), nullptr);
    EQL_Value off(false, 1u);
    EXPECT_EQ(option.Assign(&off), EQL_Assign_Ok);
    EXPECT_FALSE(option.v().Logical());
    // Built without its system attributes, it keeps the logical parameter's own false.
    EQL_SWITCHPROBETYPE bare(false);
    EXPECT_FALSE(bare.v().Logical());
}

// A type that names either list has one of its own, which a logical option type is refused for when
// it is compiled.
struct ValidOnlyProbe {
    static constexpr const char* kValid = "A\"B\"";
};
TEST(OptionChoice, ATypeHasAValidListOfItsOwnWhenItNamesEitherList) {
    EXPECT_TRUE(kestrel::kHasOwnValidList<ValidOnlyProbe>);
    EXPECT_TRUE(kestrel::kHasOwnValidList<EQL_HEATPROBETYPE>);  // kTexts alone
    EXPECT_FALSE(kestrel::kHasOwnValidList<EQL_SWITCHPROBETYPE>);
}

}  // namespace option_choice_test
