// The control-valve characteristic, built alone over stand-ins of its two externals: which table
// calls and which curve each version, flag pair and characteristic makes, the specifications of the
// holder's factors, each curve's residual at openings computed by hand, the tables at a point of the
// table routine's law, and the report of a curve taken beyond its range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "models/pipe/valtype.h"
#include "support/built_model.h"

namespace valtype_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Valve(const Settings& values) {
    auto b = std::make_unique<kt::Built>("VALTYPE", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

// Each equation with its group: the table calls in group 1, the curve in group 2.
TEST(ValType, TheVersionTheFlagsAndTheCurveChooseTheEquationsAndTheFactorsSpecifications) {
    const struct {
        Settings options;
        Names equations;
        kt::Specified fl, xt;
    } cases[] = {
        {{}, {"EQL_Eqn7@2"}, {"FL", EQL_SpecType_Fixed, 27}, {"XT", EQL_SpecType_Fixed, 28}},
        {{{"CHAR_EQN", "USRTAB"}},
         {"EQL_Eqn5[1]@1", "EQL_Eqn6[1]@1", "EQL_Eqn13[1]@2"},
         {"FL", EQL_SpecType_Free, 25},
         {"XT", EQL_SpecType_Free, 26}},
        {{{"BLOCKVERSION", "19.9"}, {"CHAR_EQN", "NONE"}, {"XT_DAT", "Yes"}},
         {},
         {"FL", EQL_SpecType_Fixed, 27},
         {"XT", EQL_SpecType_Fixed, 28}},
        {{{"BLOCKVERSION", "20"}}, {"EQL_Eqn7@2"}, {"FL", EQL_SpecType_Fixed, 17}, {"XT", EQL_SpecType_Fixed, 18}},
        {{{"BLOCKVERSION", "20"}, {"XT_DAT", "yes"}},
         {"EQL_Eqn1[1]@1", "EQL_Eqn7@2"},
         {"FL", EQL_SpecType_Fixed, 19},
         {"XT", EQL_SpecType_Free, 20}},
        {{{"BLOCKVERSION", "21.1"}, {"FL_DAT", "Yes"}, {"CHAR_EQN", "linear"}},
         {"EQL_Eqn2[1]@1", "EQL_Eqn7@2"},
         {"FL", EQL_SpecType_Free, 21},
         {"XT", EQL_SpecType_Fixed, 22}},
        {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"XT_DAT", "YES"}, {"CHAR_EQN", "NONE"}},
         {"EQL_Eqn3[1]@1", "EQL_Eqn4[1]@1"},
         {"FL", EQL_SpecType_Free, 23},
         {"XT", EQL_SpecType_Free, 24}},
        {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"XT_DAT", "Yes"}, {"CHAR_EQN", "USRTAB"}},
         {"EQL_Eqn3[1]@1", "EQL_Eqn4[1]@1", "EQL_Eqn13[1]@2"},
         {"FL", EQL_SpecType_Free, 23},
         {"XT", EQL_SpecType_Free, 24}},
    };
    for (const auto& c : cases) {
        const std::string label = c.equations.empty() ? "none" : c.equations.front();
        SCOPED_TRACE(label);
        auto b = Valve(c.options);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_VALTYPE>(*b), c.equations);
        EXPECT_EQ(b->As<EQL_VALTYPE>().m_localEqnCount, static_cast<int>(c.equations.size()));
        kt::ExpectSpec(*b, c.fl, label);
        kt::ExpectSpec(*b, c.xt, label);
    }
}

// The tables' index set follows "NPTS"; every table entry and limit is fixed.
TEST(ValType, TheTablesAndTheirLimitsAreFixed) {
    auto b = Valve({{"NPTS", "2"}});
    EXPECT_EQ(kt::Property(*b, "NPOINTS").v().ToText(), "{1, 2}");
    kt::ExpectAssigned(*b, {"BLOCKVERSION", "\"13.2\"", 1});
    kt::ExpectAssigned(*b, {"FL_DAT", "\"No\"", 15});
    kt::ExpectAssigned(*b, {"XT_DAT", "\"No\"", 16});
    kt::ExpectSpec(*b, {"CVMAX", EQL_SpecType_Fixed, 4});
    for (const char* i : {"1", "2"}) {
        kt::ExpectSpec(*b, {std::string("POSX(") + i + ")", EQL_SpecType_Fixed, 5});
        kt::ExpectSpec(*b, {std::string("CVAL(") + i + ")", EQL_SpecType_Fixed, 6});
        kt::ExpectSpec(*b, {std::string("FLVAL(") + i + ")", EQL_SpecType_Fixed, 7});
        kt::ExpectSpec(*b, {std::string("XTVAL(") + i + ")", EQL_SpecType_Fixed, 8});
    }
    int statement = 9;
    for (const char* limit : {"CVLOW", "CVUP", "FLLOW", "FLUP", "XTLOW", "XTUP"})
        kt::ExpectSpec(*b, {limit, EQL_SpecType_Fixed, statement++});
    // No points is an empty table; fewer is no table at all.
    EXPECT_EQ(kt::Property(*Valve({{"NPTS", "0"}}), "NPOINTS").v().ToText(), "{}");
    EXPECT_THROW(Valve({{"NPTS", "-2"}}), EQL_HostError);
}

// CV / CVMAX of each curve, computed by hand: every curve is closed at 0 % and fully open at 100 %.
// The residual is 100 CV - 100 CVMAX f, at CVMAX 1 with CV 0 and at CVMAX 2 with CV 0.3, the latter
// also with a factor taken from its table (the limits and the factors apart from the curve's values).
// The equal-percentage curve is not the textbook R^(x - 1): with R = 50 that gives 0.1414 at 50 %
// open, this curve 0.1796.
TEST(ValType, EachCurveAtOpeningsComputedByHand) {
    const struct {
        const char* curve;
        const char* name;
        double half;  // at 50 % open
    } curves[] = {
        {"LINEAR", "EQL_Eqn7", 0.5},
        {"PARABOLIC", "EQL_Eqn8", 0.25},
        {"HYPERBOLIC", "EQL_Eqn9", 0.0576390},         // 5 / sqrt(0.7525) / 100
        {"SQUARE-ROOT", "EQL_Eqn10", 0.7071068},       // 10 sqrt(50) / 100
        {"QUICK-OPENING", "EQL_Eqn11", 0.9853293},     // 500 / sqrt(25.75) / 100
        {"EQUAL-PERCENTAGE", "EQL_Eqn12", 0.1796053},  // 25 / sqrt(1.9375) / 100
    };
    for (const auto& c : curves) {
        for (const auto& [pos, f] : {std::pair{"0", 0.0}, std::pair{"50", c.half}, std::pair{"100", 1.0}}) {
            SCOPED_TRACE(std::string(c.curve) + " at " + pos);
            auto unit = Valve({{"CHAR_EQN", c.curve}, {"POS", pos}, {"CVMAX", "1"}, {"CV", "0"}});
            EXPECT_NEAR(unit->ResidualOf(c.name), -100.0 * f, 1e-5);
            const Settings apart = {{"FL", "0.85"}, {"XT", "0.45"}, {"FLLOW", "0.7"}, {"FLUP", "0.95"}, {"CVLOW", "0.1"}, {"CVUP", "3"}};
            for (const Settings& factors : {Settings{}, Settings{{"BLOCKVERSION", "20"}, {"XT_DAT", "Yes"}},
                                            Settings{{"BLOCKVERSION", "21.1"}, {"FL_DAT", "Yes"}}}) {
                auto twice = Valve(kt::With(kt::With(factors, apart), {{"CHAR_EQN", c.curve}, {"POS", pos}, {"CVMAX", "2"}, {"CV", "0.3"}}));
                EXPECT_NEAR(twice->ResidualOf(c.name), 30.0 - 200.0 * f, 2e-5);
            }
        }
    }
}

// The three tables at one opening: the routine interpolates linearly between the points, within the
// limits under option 0 and without them under option 1; at those values every residual is zero.
// Each version and flag pair that reads a table does so through calls of its own.
TEST(ValType, EveryTableEquationHoldsAtAPointOfTheRoutinesLaw) {
    const Settings table = {{"NPTS", "3"},       {"POSX(1)", "0"},      {"POSX(2)", "50"},   {"POSX(3)", "100"},  {"CVAL(1)", "0"},
                            {"CVAL(2)", "40"},   {"CVAL(3)", "100"},    {"FLVAL(1)", "0.9"}, {"FLVAL(2)", "0.8"}, {"FLVAL(3)", "0.6"},
                            {"XTVAL(1)", "0.7"}, {"XTVAL(2)", "0.5"},   {"XTVAL(3)", "0.3"}, {"CVLOW", "0"},      {"CVUP", "1000"},
                            {"FLLOW", "0.75"},   {"FLUP", "1"},         {"XTLOW", "0"},      {"XTUP", "0.35"},    {"XTOPT", "1"},
                            {"POS", "75"},       {"CHAR_EQN", "USRTAB"}};
    const struct {
        Settings selection;
        const char* fl;  // the call that reads FL, "" for none
        const char* xt;
    } selections[] = {
        {{{"BLOCKVERSION", "13.2"}}, "EQL_Eqn5[1]", "EQL_Eqn6[1]"},
        {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"XT_DAT", "Yes"}}, "EQL_Eqn3[1]", "EQL_Eqn4[1]"},
        {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"XT_DAT", "No"}}, "EQL_Eqn2[1]", ""},
        {{{"BLOCKVERSION", "20"}, {"FL_DAT", "No"}, {"XT_DAT", "Yes"}}, "", "EQL_Eqn1[1]"},
    };
    for (const auto& s : selections) {
        const std::string fl = s.fl, xt = s.xt;
        SCOPED_TRACE(fl + " " + xt);
        // At 75 %: CV 70, FL 0.7 raised to its lower limit 0.75, XT 0.4 above its upper limit, unlimited.
        auto b = Valve(kt::With(kt::With(table, s.selection), {{"CV", "70"}, {"FL", "0.75"}, {"XT", "0.4"}}));
        const eqx::EquationSet set = b->Equations();
        const auto residuals = eqx::Residuals(set);
        EXPECT_EQ(residuals.size(), 1u + !fl.empty() + !xt.empty());
        for (const auto& r : residuals) EXPECT_NEAR(r.value, 0.0, 1e-12) << set.Equations()[static_cast<std::size_t>(r.equation)].name;

        // CV one off, and XT limited to 0.35 under option 0: each call is off by as much, FL's not at all.
        auto off = Valve(kt::With(kt::With(table, s.selection), {{"CV", "69"}, {"FL", "0.75"}, {"XT", "0.4"}, {"XTOPT", "0"}}));
        EXPECT_NEAR(off->ResidualOf("EQL_Eqn13[1]"), -1.0, 1e-12);
        if (!fl.empty()) {
            EXPECT_NEAR(off->ResidualOf(fl), 0.0, 1e-12);
        }
        if (!xt.empty()) {
            EXPECT_NEAR(off->ResidualOf(xt), 0.05, 1e-12);
        }
    }
}

// Beyond its range a curve's square root has a negative operand: the evaluation names the equation
// and the operation instead of giving a residual that is no number.
TEST(ValType, ACurveBeyondItsRangeIsReportedByEquationAndOperation) {
    const struct {
        const char* curve;
        const char* pos;
        const char* name;
    } cases[] = {{"HYPERBOLIC", "100.6", "EQL_Eqn9"}, {"EQUAL-PERCENTAGE", "119", "EQL_Eqn12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        auto b = Valve({{"CHAR_EQN", c.curve}, {"POS", c.pos}});
        try {
            b->ResidualOf(c.name);
            ADD_FAILURE() << "no report";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("equation '") + c.name + "'"), std::string::npos) << what;
            EXPECT_NE(what.find("the square root of a negative number"), std::string::npos) << what;
        }
    }
    // Just inside the range the residual is a number.
    EXPECT_TRUE(std::isfinite(Valve({{"CHAR_EQN", "HYPERBOLIC"}, {"POS", "100.5"}})->ResidualOf("EQL_Eqn9")));
}

}  // namespace valtype_test
