// The exchanger dynamic volume's ties, balances, availability and holdup relations: which statements
// each phase set, component basis, flow direction and decanting make, in which groups, and their
// residuals at hand-computed points with the time derivatives given.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"

namespace ondrixdynvol_equations_test {

using kt::Call;
using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Settings;
using kt::Span;

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

std::unique_ptr<kt::Built> Volume(const Settings& values, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", Names{"A", "B"});
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(values);
    return b;
}

Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_ONDRIXDYNVOL>(b, first, last); }

// Each tie in the group of its own number, the composition tie once per component.
TEST(ExchangerVolumeEquations, TheTiesOfTheSubModelTheOptionsMake) {
    const struct {
        const char* phases;
        Names ties;
    } cases[] = {
        {"Vapor-Liquid",
         Cat({Eq(32, 32), Eq(33, 33), Eq(34, 34, 2), Eq(35, 35), Eq(36, 36), Eq(37, 37), Eq(38, 38), Eq(39, 39), Eq(40, 40), Eq(41, 41)})},
        {"Liquid-Only", Cat({Eq(11, 11), Eq(12, 12), Eq(13, 13, 2), Eq(14, 14), Eq(15, 15)})},
    };
    for (const auto& c : cases) {
        auto b = Volume({{"VALIDPHASES", c.phases}});
        EXPECT_EQ(Groups(*b, 1, 78), c.ties) << c.phases;
    }
    // On true components the electrolyte flash's ties, its generation per component last.
    auto onTrue = Volume({{"VALIDPHASES", "Liquid-Only"}}, kChemistry);
    EXPECT_EQ(Groups(*onTrue, 1, 78), Cat({Eq(16, 16), Eq(17, 17), Eq(18, 18, 2), Eq(19, 19), Eq(20, 20), Eq(21, 21, 2)}));
}

// Decanting a vapour and a liquid, the water draw's AV ramp alone: no decanted composition, no
// product ramp. On true components with flows of either sign, both statements of each component
// before the next one's.
TEST(ExchangerVolumeEquations, DecantingAndTrueComponentBalances) {
    auto decanting = Volume({{"DECANT", "true"}});
    EXPECT_EQ(Groups(*decanting, 79, 79), Names{});
    EXPECT_EQ(Groups(*decanting, 83, 84), Call(100, 83, 1));
    auto onTrue = Volume({{"VALIDPHASES", "Liquid-Only"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, kChemistry);
    EXPECT_EQ(Groups(*onTrue, 80, 84),
              Cat({Eq(84, 80), Eq(85, 81), Eq(86, 81), Eq(85, 81), Eq(86, 81), Eq(94, 82), Eq(101, 83), Eq(102, 84)}));
}

TEST(ExchangerVolumeEquations, TheHoldupRelationsOfEachPhaseSet) {
    const struct {
        Settings values;
        Names relations;
    } cases[] = {
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"EQHEATCAP", "Yes"}}, Cat({Span(131, 135, 85), Eq(139, 85), Span(140, 142, 85)})},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EQHEATCAP", "Yes"}, {"DECANT", "true"}},
         Cat({Span(143, 149, 85), Eq(151, 85), Span(152, 154, 85), Span(158, 159, 85)})},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, Cat({Span(143, 149, 85), Eq(150, 85), Span(155, 157, 85), Eq(160, 85)})},
    };
    for (const auto& c : cases) {
        auto b = Volume(c.values);
        EXPECT_EQ(Groups(*b, 85, 85), c.relations) << c.values[0].second << " " << c.relations.size();
    }
}

// Residuals at points computed by hand: the options, then the point (time derivatives among it),
// the statement (its nth instance: 0 for component A) and its residual. A call's residual is taken
// by its size, the routine's sign being its own.
TEST(ExchangerVolumeEquations, ResidualsAtPointsComputedByHand) {
    const Settings forward = {{"VALIDPHASES", "Vapor-Liquid"}};
    const Settings reverse = {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
    // Accumulation: 0.5 kmol per model time unit of 60 s is 30 kmol/h; 0.1 GJ per unit 6 GJ/h.
    const Settings flows = {{"TIMESCALER", "60"},     {"$MC(A)", "0.5"},       {"$E", "0.1"},    {"IN_F_F", "2"},
                            {"IN_F_Z(A)", "0.25"},    {"IN_F_ZREV(A)", "0.9"}, {"IN_F_H", "-5"}, {"OUT_P_Z(A)", "0.4"},
                            {"OUT_P_ZREV(A)", "0.6"}, {"OUT_P_H", "-4"}};
    auto with = [](Settings a, const Settings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Settings vessel = {{"E", "50"},      {"M", "2"},          {"H", "30"},        {"P", "4"},   {"V", "1.5"},
                             {"UCF13", "0.1"}, {"EQUIPMASS", "10"}, {"EQUIPCP", "0.5"}, {"T", "100"}, {"UCF18", "1000"}};
    const Settings liquids = {{"ML1", "3"}, {"VL1", "0.5"}, {"RHOL1", "4"}, {"V", "2"}, {"VL2", "0.75"}, {"VSOLID", "0.25"}};
    const Settings availability = {{"IN_F_AV", "0.8"}, {"OUT_P_AV", "0.6"}, {"FRAC_MIN", "0.01"}, {"LF2", "0.005"}};
    const struct {
        const char* label;
        Settings options;
        Settings point;
        const char* name;
        int nth;
        double residual;
        Settings lists = {};  // component-list options: the chemistry that makes true components
    } cases[] = {
        {"composition tie", forward, {{"PFLASH2(1).Z(B)", "0.7"}, {"Z(B)", "0.5"}}, "EQL_Eqn34", 1, 0.7 - 0.5},
        {"total holdup", forward, {{"M", "4"}, {"MC(A)", "1.5"}, {"MC(B)", "2"}}, "EQL_Eqn84", 0, 4 - 3.5},
        {"forward balance", forward, with(flows, {{"OUT_P_F", "3"}}), "EQL_Eqn93", 0, 30 + (3 * 0.4 - 2 * 0.25)},
        // The product flows back in: it brings OUT_P_ZREV, takes nothing out.
        {"reversible balance", reverse, with(flows, {{"OUT_P_F", "-3"}}), "EQL_Eqn87", 0, 30 + (-3 * 0.6 + (0 - (2 * 0.25 + 0)))},
        {"forward energy balance", forward, with(flows, {{"OUT_P_F", "3"}}), "EQL_Eqn96", 0, 6 - (2 * -5 - 3 * -4)},
        {"AV copied", forward, availability, "EQL_Eqn101", 0, 0.6 - 0.8},
        {"reverse AV", reverse, {{"IN_F_AVREV", "0.3"}, {"OUT_P_AVREV", "0.1"}}, "EQL_Eqn102", 0, 0.3 - 0.1},
        {"vessel heat",
         {{"VALIDPHASES", "Vapor-Only"}, {"EQHEATCAP", "Yes"}},
         vessel,
         "EQL_Eqn105",
         0,
         50 - (2 * 30 - 0.1 * 4 * 1.5 + 10 * 0.5 * 100 / 1000)},
        {"liquid-1 holdup", {{"VALIDPHASES", "Liquid-FreeWater"}}, liquids, "EQL_Eqn117", 0, 3 - 0.5 * 4},
        {"volumes", {{"VALIDPHASES", "Liquid-FreeWater"}}, liquids, "EQL_Eqn119", 0, 2 - (0.5 + 0.75 + 0.25)},
        // Decanting, the product's molar volume over the vapour and liquid 1 that leave by it.
        {"decanted product volume",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}},
         {{"OUT_P_V", "0.5"}, {"VF", "0.2"}, {"LF1", "0.6"}, {"RHOV", "0.1"}, {"RHOL1", "8"}},
         "EQL_Eqn159",
         0,
         0.5 * (0.2 + 0.6) - (0.2 / 0.1 + 0.6 / 8)},
        // Liquid 1 well above its least fraction: the product carries the feed's AV whole; liquid 2
        // below its least: the draw carries none.
        {"product AV ramp",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}},
         with(availability, {{"LF1", "0.5"}}),
         "EQL_Eqn97[1]",
         0,
         0.8 - 0.6},
        {"draw AV ramp",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}},
         with(availability, {{"LF1", "0.5"}, {"OUT_WD_AV", "0.3"}}),
         "EQL_Eqn100[1]",
         0,
         0.3 - 0},
        {"decanted composition",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}},
         {{"X2(B)", "0.3"}, {"PLIQW(1).X2(B)", "0.9"}},
         "EQL_Eqn80",
         1,
         0.3 - 0.9},
        // On true components the controller's generation KTC * M * GEN joins the inflow.
        {"true-component balance",
         {{"VALIDPHASES", "Liquid-Only"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
         with(flows, {{"$MCP(A)", "0.5"}, {"OUT_P_F", "-3"}, {"KTC", "5"}, {"M", "2"}, {"GEN(A)", "0.1"}}),
         "EQL_Eqn85",
         0,
         30 - (2 * 0.25 + 0 * 0.9 - 0 * 0.4 - -3 * 0.6 + 5 * 2 * 0.1),
         kChemistry},
        {"apparent holdup from the true one",
         {{"VALIDPHASES", "Liquid-Only"}},
         {{"MC(A)", "1"}, {"MCP(A)", "0.5"}, {"GEN(A)", "0.1"}, {"TOL_MCP", "0.01"}},
         "EQL_Eqn92",
         0,
         1 - (0.5 * (1.0 + 0.1) + 0.01 * 0.1),
         kChemistry},
        {"balance with the water draw",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}},
         with(flows, {{"OUT_P_F", "3"}, {"OUT_WD_F", "1"}, {"OUT_WD_Z(A)", "0.8"}}),
         "EQL_Eqn90",
         0,
         30 + (1 * 0.8 + (3 * 0.4 - 2 * 0.25))},
        {"reversible energy balance", reverse, with(flows, {{"OUT_P_F", "-3"}, {"OUT_P_HREV", "-7"}}), "EQL_Eqn94", 0,
         6 - (2 * -5 + 0 - 0 - -3 * -7)},
        // One NC and one CI solid: their enthalpy flows in, the CI solid's out, the NC solid's
        // product flow by mass.
        {"energy balance with solids",
         {{"VALIDPHASES", "Vapor-Liquid"}, {"NCSOLID", "{1}"}, {"CISOLID", "{1}"}},
         with(flows, {{"OUT_P_F", "3"},
                      {"OUT_P_FM_NC(1)", "3"},
                      {"OUT_P_HM_NC(1)", "2"},
                      {"SIGMAFH_CI(1)", "1.25"},
                      {"OUT_P_F_CI(1)", "2"},
                      {"OUT_P_H_CI(1)", "-1.5"},
                      {"SIGMAFMHM_NC(1)", "0.25"}}),
         "EQL_Eqn96",
         0,
         6 + (0.001 * (3 * 2) - ((2 * -5 - 3 * -4) + 1.25 - 2 * -1.5 + 0.25))},
        {"internal energy with solids",
         {{"VALIDPHASES", "Vapor-Liquid"}, {"NCSOLID", "{1}"}, {"CISOLID", "{1}"}},
         {{"E", "10"},
          {"ML", "2"},
          {"HL", "-3"},
          {"MV", "1"},
          {"HV", "5"},
          {"UCF13", "0.1"},
          {"P", "4"},
          {"V", "1.5"},
          {"SUM_CI", "2"},
          {"OUT_P_H_CI(1)", "-1.5"},
          {"SUM_NC", "4"},
          {"OUT_P_HM_NC(1)", "2"}},
         "EQL_Eqn137",
         0,
         10 - (2 * -3 + 1 * 5 - 0.1 * 4 * 1.5 + 2 * -1.5 + 0.001 * (4 * 2))},
        {"internal energy on true components",
         {{"VALIDPHASES", "Liquid-Only"}},
         {{"E", "10"}, {"MCP(A)", "1"}, {"MCP(B)", "2"}, {"H", "3"}, {"UCF13", "0.1"}, {"P", "4"}, {"V", "1.5"}},
         "EQL_Eqn112",
         0,
         10 - ((1 + 2) * 3 - 0.1 * 4 * 1.5),
         kChemistry},
        {"liquid outflow by holdup", forward, {{"FL_OUT", "2"}, {"M", "4"}, {"OUT_P_F", "3"}, {"ML", "2"}}, "EQL_Eqn140", 0, 2 * 4 - 3 * 2},
        {"vapour outflow decanted",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"DECANT", "true"}},
         {{"FV_OUT", "2"}, {"VF", "0.25"}, {"F_OUTR", "4"}},
         "EQL_Eqn152",
         0,
         2 - 0.25 * 4},
    };
    for (const auto& c : cases) {
        auto b = Volume(c.options, c.lists);
        for (const auto& [path, value] : c.point) b->Set(path, value);
        const double residual = b->ResidualOf(c.name, c.nth);
        const bool call = std::string(c.name).ends_with("]");
        EXPECT_NEAR(call ? std::abs(residual) : residual, c.residual, 1e-12) << c.label;
    }
}

}  // namespace ondrixdynvol_equations_test
