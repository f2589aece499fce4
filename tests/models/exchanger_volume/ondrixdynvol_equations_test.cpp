// The exchanger dynamic volume's ties, balances, availability and holdup relations: which statements
// each phase set, component basis, flow direction and decanting make, in which groups, and their
// residuals at hand-computed points with the time derivatives given.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// The sub-model of each phase set and basis apart from the volume in every tied quantity. The
// volume's values, the sub-model's and each tie's residual (sub-model less volume):
struct Tied {
    const char* volume;
    const char* volumeValue;
    const char* subModelValue;
    double residual;
};
constexpr Tied kTied[] = {
    {"T", "100", "101.5", 1.5},      {"P", "4", "4.25", 0.25},        {"Z(A)", "0.3", "0.2", -0.1},
    {"Z(B)", "0.7", "0.85", 0.15},   {"H", "-20", "-18", 2},          {"VF", "0.35", "0.3", -0.05},
    {"LF", "0.65", "0.75", 0.1},     {"LF1", "0.45", "0.5", 0.05},    {"LF2", "0.2", "0.125", -0.075},
    {"HV", "-10", "-9.5", 0.5},      {"HL", "-30", "-33", -3},        {"HL1", "-32", "-31", 1},
    {"HL2", "-40", "-44", -4},       {"RHOV", "0.05", "0.0625", 0.0125}, {"RHOL", "12", "13.5", 1.5},
    {"RHOL1", "11", "10", -1},       {"RHOL2", "50", "52", 2},        {"RHO", "3", "2.5", -0.5},
    {"GEN(A)", "0.01", "0.03", 0.02}, {"GEN(B)", "-0.02", "-0.05", -0.03},
};

const Tied& TiedOf(const std::string& volume) {
    for (const Tied& t : kTied)
        if (volume == t.volume) return t;
    throw std::invalid_argument(volume);
}

TEST(ExchangerVolumeEquations, EachSubModelApartFromTheVolumeInEveryTie) {
    // A tie: its number, the sub-model's member and the volume's it is tied to; a composition or a
    // generation ties A and B, the equation's instances 0 and 1.
    struct Tie {
        int number;
        const char* subModel;
        const char* volume;
    };
    const struct {
        const char* phases;
        bool onTrue;
        const char* subModel;
        std::vector<Tie> ties;
    } cases[] = {
        {"Solid-Only", false, "PSOL", {{1, "T", "T"}, {2, "P", "P"}, {3, "Z", "Z"}, {4, "HS", "H"}, {5, "RHOS", "RHO"}}},
        {"Vapor-Only", false, "PVAP", {{6, "T", "T"}, {7, "P", "P"}, {8, "Z", "Z"}, {9, "HV", "H"}, {10, "RHOV", "RHOV"}}},
        {"Liquid-Only", false, "PLIQ", {{11, "T", "T"}, {12, "P", "P"}, {13, "Z", "Z"}, {14, "HL", "H"}, {15, "RHOL", "RHOL"}}},
        {"Liquid-Only",
         true,
         "PELIQ",
         {{16, "T", "T"}, {17, "P", "P"}, {18, "X", "Z"}, {19, "HL", "H"}, {20, "RHOL", "RHOL"}, {21, "GEN", "GEN"}}},
        {"Liquid-FreeWater",
         false,
         "PLIQW",
         {{22, "T", "T"},
          {23, "P", "P"},
          {24, "Z", "Z"},
          {25, "H", "H"},
          {26, "LF1", "LF1"},
          {27, "LF2", "LF2"},
          {28, "HL1", "HL1"},
          {29, "HL2", "HL2"},
          {30, "RHOL1", "RHOL1"},
          {31, "RHOL2", "RHOL2"}}},
        {"Vapor-Liquid",
         false,
         "PFLASH2",
         {{32, "T", "T"},
          {33, "P", "P"},
          {34, "Z", "Z"},
          {35, "H", "H"},
          {36, "VF", "VF"},
          {37, "LF", "LF"},
          {38, "HV", "HV"},
          {39, "HL", "HL"},
          {40, "RHOV", "RHOV"},
          {41, "RHOL", "RHOL"}}},
        {"Vapor-Liquid",
         true,
         "PEFLASH2",
         {{42, "T", "T"},
          {43, "P", "P"},
          {44, "Z", "Z"},
          {45, "H", "H"},
          {46, "VF", "VF"},
          {47, "LF", "LF"},
          {48, "HV", "HV"},
          {49, "HL", "HL"},
          {50, "RHOV", "RHOV"},
          {51, "RHOL", "RHOL"},
          {52, "GEN", "GEN"}}},
        {"Vapor-Liquid-FreeWater",
         false,
         "PFLASH2W",
         {{53, "T", "T"},
          {54, "P", "P"},
          {55, "Z", "Z"},
          {56, "H", "H"},
          {57, "VF", "VF"},
          {58, "LF1", "LF1"},
          {59, "LF2", "LF2"},
          {60, "HV", "HV"},
          {61, "HL1", "HL1"},
          {62, "HL2", "HL2"},
          {63, "RHOV", "RHOV"},
          {64, "RHOL1", "RHOL1"},
          {65, "RHOL2", "RHOL2"}}},
        {"Vapor-Liquid-Liquid",
         false,
         "PFLASH3",
         {{66, "T", "T"},
          {67, "P", "P"},
          {68, "Z", "Z"},
          {69, "H", "H"},
          {70, "VF", "VF"},
          {71, "LF1", "LF1"},
          {72, "LF2", "LF2"},
          {73, "HV", "HV"},
          {74, "HL1", "HL1"},
          {75, "HL2", "HL2"},
          {76, "RHOV", "RHOV"},
          {77, "RHOL1", "RHOL1"},
          {78, "RHOL2", "RHOL2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subModel));
        Settings values = {{"VALIDPHASES", c.phases}};
        if (c.onTrue) values.push_back({"TRUECOMPS", "Yes"});
        for (const Tied& t : kTied) values.push_back({t.volume, t.volumeValue});
        // (instance, volume member) of each equation instance, the components in the list's order.
        auto instances = [](const Tie& t) {
            const std::string v = t.volume;
            return v == "Z" || v == "GEN" ? std::vector<std::string>{v + "(A)", v + "(B)"} : std::vector<std::string>{v};
        };
        for (const Tie& t : c.ties) {
            const auto members = instances(t);
            for (size_t k = 0; k < members.size(); ++k) {
                const std::string own = std::string(t.subModel) + (members.size() > 1 ? (k == 0 ? "(A)" : "(B)") : "");
                values.push_back({std::string(c.subModel) + "(1)." + own, TiedOf(members[k]).subModelValue});
            }
        }
        auto b = Volume(values, c.onTrue ? kChemistry : Settings{});
        for (const Tie& t : c.ties) {
            const auto members = instances(t);
            for (size_t k = 0; k < members.size(); ++k)
                EXPECT_NEAR(b->ResidualOf("EQL_Eqn" + std::to_string(t.number), static_cast<int>(k)), TiedOf(members[k]).residual, 1e-12)
                    << t.number << " " << members[k];
        }
    }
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
