// The exchanger side built alone over a stand-in of its external "FEEDFLASH": its properties and its
// local option type, which property models exist for each phase set, chemistry and pressure-drop
// option, the inlet-model rule, and what its assignments set with their statement numbers, the
// electrolyte and polymer options of its property models among them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "models/exchanger/ondrixside.h"
#include "support/built_model.h"

namespace {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Side(const Settings& values, const Settings& listOptions = {}, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("ONDRIXSIDE", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(values);
    return b;
}

std::string SetOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

bool AssignedByModel(kt::Built& b, const std::string& path) { return kt::Property(b, path).Provenance().kind == eqx::Provenance::Model; }

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// The eighteen property-model arrays, inlet then outlet.
const char* const kArrays[] = {"PSOL_IN",     "PVAP_IN",     "PLIQ_IN",    "PELIQ_IN", "PLIQW_IN", "PFLASH2_IN",
                               "PEFLASH2_IN", "PFLASH2W_IN", "PFLASH3_IN", "PSOL",     "PVAP",     "PLIQ",
                               "PELIQ",       "PLIQW",       "PFLASH2",    "PEFLASH2", "PFLASH2W", "PFLASH3"};

// 170 properties after the generic model's, in the order of the table; the index sets registered
// before their arrays; 91 of them without description. "MAINMODEL" offers "Ondrix" and "ZOndrix",
// "Ondrix" by default, the same host values on every call.
TEST(OndrixSide, RegistersItsPropertiesAndItsOptionType) {
    EQL_ONDRIXSIDE side(true);
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    const auto& all = side.Properties();
    ASSERT_EQ(all.size() - host, 170u);
    EXPECT_EQ(all[host].name, "DPMAX");
    EXPECT_EQ(all[host + 9].name, "FEEDFLASH");
    EXPECT_EQ(all[host + 129].name, "EQL_PSOL_IN_SET1");
    EXPECT_EQ(all[host + 130].name, "PSOL_IN");
    EXPECT_EQ(all[host + 169].name, "SMOMC");
    int undescribed = 0;
    for (std::size_t i = host; i < all.size(); ++i) undescribed += all[i].description.empty();
    EXPECT_EQ(undescribed, 91);
    EQL_MAINMODELTYPE_ONDRIXSIDE option(true);
    EXPECT_EQ(option.v().ToText(), "\"Ondrix\"");
    EXPECT_EQ(option.EQL_DefaultVALID()->Value().ToText(), EQL_StrSetValue("Ondrix\"ZOndrix\"").ToText());
    EXPECT_EQ(option.EQL_DefaultVALID(), EQL_MAINMODELTYPE_ONDRIXSIDE(true).EQL_DefaultVALID());
    EXPECT_EQ(option.EQL_DefaultVALUE(), EQL_MAINMODELTYPE_ONDRIXSIDE(true).EQL_DefaultVALUE());
}

// Exactly the outlet model of the phases' kind exists, and its inlet model when the pressure drop is
// calculated (version 13.2); a chemistry on true components turns a liquid or a two-phase side to
// the electrolyte kind, within one call. Texts in any case count.
TEST(OndrixSide, EachPhaseSetChemistryAndPressureOptionChoosesItsModels) {
    const struct {
        const char* phases;
        bool chemistry;
        const char* pressure;
        const char* outlet;  // nullptr: none
        bool inlet;
    } cases[] = {
        {"Vapor-Liquid", false, "Fixed", "PFLASH2", false},
        {"Vapor-Liquid", false, "Calculated", "PFLASH2", true},
        {"vapor-LIQUID", false, "calculated", "PFLASH2", true},
        {"Solid-Only", false, "Calculated", "PSOL", true},
        {"Vapor-Only", false, "Calculated", "PVAP", true},
        {"Liquid-Only", false, "Fixed", "PLIQ", false},
        {"Liquid-Only", true, "Calculated", "PELIQ", true},
        {"Liquid-FreeWater", false, "Calculated", "PLIQW", true},
        {"Vapor-Liquid", true, "Fixed", "PEFLASH2", false},
        {"Vapor-Liquid", true, "Calculated", "PEFLASH2", true},
        {"Vapor-Liquid-FreeWater", true, "Calculated", "PFLASH2W", true},
        {"Vapor-Liquid-Liquid", false, "Calculated", "PFLASH3", true},
        {"Liquid-Liquid", false, "Calculated", nullptr, false},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.phases) + (c.chemistry ? ", true components, " : ", ") + c.pressure;
        auto b = Side({{"VALIDPHASES", c.phases}, {"PRESOPT", c.pressure}}, c.chemistry ? kChemistry : Settings{});
        for (const char* array : kArrays) {
            const std::string name(array);
            const bool inlet = name.ends_with("_IN");
            const std::string kind = inlet ? name.substr(0, name.size() - 3) : name;
            const bool exists = c.outlet != nullptr && kind == c.outlet && (!inlet || c.inlet);
            EXPECT_EQ(SetOf(*b, "EQL_" + name + "_SET1"), exists ? "{1}" : "{}") << label << " " << name;
            EXPECT_EQ(b->Exists(name + "(1).T"), exists) << label << " " << name;
        }
    }
}

// A calculated pressure drop: below version 20 the inlet model exists whatever the flow and the
// feed; from 20 on only with reverse flow in a pressure-driven side, or a flashed feed.
TEST(OndrixSide, TheInletModelRule) {
    const struct {
        const char* version;
        const char* reverse;
        const char* driven;
        const char* flashed;
        bool inlet;
    } cases[] = {
        {"13.2", "false", "false", "No", true}, {"19", "true", "false", "No", true},    {"abc", "false", "false", "No", true},
        {"20", "false", "false", "No", false},  {"20.5", "true", "false", "No", false}, {"20", "false", "true", "No", false},
        {"20", "true", "true", "No", true},     {"21", "false", "false", "YES", true},
    };
    for (const auto& c : cases) {
        auto b = Side({{"PRESOPT", "Calculated"},
                       {"BLOCKVERSION", c.version},
                       {"GLOBALRFLOW", c.reverse},
                       {"PDRIVEN", c.driven},
                       {"FEEDFLASH", c.flashed}});
        EXPECT_EQ(SetOf(*b, "EQL_PFLASH2_IN_SET1"), c.inlet ? "{1}" : "{}")
            << c.version << " " << c.reverse << " " << c.driven << " " << c.flashed;
        EXPECT_EQ(SetOf(*b, "EQL_PFLASH2_SET1"), "{1}");
    }
}

// The defaults with their statements: four components start every composition at 0.25, the
// temperatures are bounded by the flowsheet's limits, the coefficient is fixed; the flow is bounded
// below unless the side runs pressure driven with reverse flow.
TEST(OndrixSide, AssignmentsGiveTheirValuesWithTheirStatementNumbers) {
    auto b = Side({{"T_MAX", "600"}, {"T_MIN", "-50"}}, {}, {"A", "B", "C", "D"});
    const struct {
        const char* array;
        int statement;
    } fractions[] = {{"X_IN", 39},   {"X1_IN", 40},     {"X2_IN", 41},   {"Y_IN", 42},       {"Z_IN", 43},
                     {"X", 46},      {"X1", 47},        {"X2", 48},      {"Y", 49},          {"Z", 50},
                     {"IN_F_Z", 53}, {"IN_F_ZREV", 57}, {"OUT_P_Z", 61}, {"OUT_P_ZREV", 65}, {"OUT_WD_Z", 69}};
    for (const auto& f : fractions)
        for (const char* c : {"A", "D"}) kt::ExpectAssigned(*b, {std::string(f.array) + "(" + c + ")", "0.25", f.statement});
    const struct {
        const char* variable;
        int upper;
    } temperatures[] = {{"TIN", 37},     {"T", 44},          {"IN_F_T", 51},   {"IN_F_TREV", 55},
                        {"OUT_P_T", 59}, {"OUT_P_TREV", 63}, {"OUT_WD_T", 67}, {"OTHERSIDEOUTT", 71}};
    for (const auto& t : temperatures) {
        kt::ExpectAssigned(*b, {std::string(t.variable) + ".UPPER", "600", t.upper});
        kt::ExpectAssigned(*b, {std::string(t.variable) + ".LOWER", "-50", t.upper + 1});
    }
    kt::ExpectAssigned(*b, {"BLOCKVERSION", "\"13.2\"", 28});
    kt::ExpectAssigned(*b, {"MAINMODEL", "\"Ondrix\"", 30});
    kt::ExpectAssigned(*b, {"PRESOPT", "\"Fixed\"", 31});
    kt::ExpectSpec(*b, {"C0", EQL_SpecType_Fixed, 35});
    kt::ExpectAssigned(*b, {"C0", "1e-10", 36});
    kt::ExpectAssigned(*b, {"FRAC_MIN", "0.0001", 34});
    kt::ExpectAssigned(*b, {"SOLIDSPRESENT", "\"No\"", 73});
    kt::ExpectAssigned(*b, {"GEN(C)", "0", 74});
    kt::ExpectAssigned(*b, {"F.LOWER", "0", 95});
    kt::ExpectAssigned(*b, {"POLYMERPROP", "false", 96});
    kt::ExpectAssigned(*b, {"PDRIVEN", "false", 29});
    auto reverse = Side({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
    kt::ExpectAssigned(*reverse, {"PDRIVEN", "true", 29});
    EXPECT_FALSE(AssignedByModel(*reverse, "F.LOWER"));
    auto driven = Side({{"GLOBALPDRIVEN", "true"}});
    kt::ExpectAssigned(*driven, {"F.LOWER", "0", 95});
}

// The chemistry's names: the last of two in "CHEMID" and the structure's name; on a vapour and a
// liquid the side works on true components and its electrolyte flashes get the phases and the
// chemistry, the inlet flash its two options as well. "<none>" names no chemistry.
TEST(OndrixSide, TheChemistryChoosesTrueComponentsAndSetsTheElectrolyteFlashes) {
    auto b = Side({{"PRESOPT", "Calculated"}}, {{"CHEMISTRY", "C1\"C2\""}, {"TRUE-COMP", "Yes\""}});
    kt::ExpectAssigned(*b, {"CHEMID", "\"Chemistry.C2\"", 78});
    kt::ExpectAssigned(*b, {"CHEMISTRYNAME", "\"Chemistry.C2\"", 79});
    kt::ExpectAssigned(*b, {"SSIMAPP", "\"Yes\"", 80});
    kt::ExpectAssigned(*b, {"TRUECOMPS", "\"Yes\"", 81});
    kt::ExpectAssigned(*b, {"PEFLASH2(1).VALIDPHASES", "\"Vapor-Liquid\"", 93});
    kt::ExpectAssigned(*b, {"PEFLASH2(1).CHEMISTRY", "\"Chemistry.C2\"", 94});
    EXPECT_FALSE(AssignedByModel(*b, "PEFLASH2(1).OPTION1"));
    kt::ExpectAssigned(*b, {"PEFLASH2_IN(1).VALIDPHASES", "\"Vapor-Liquid\"", 87});
    kt::ExpectAssigned(*b, {"PEFLASH2_IN(1).CHEMISTRY", "\"Chemistry.C2\"", 88});
    kt::ExpectAssigned(*b, {"PEFLASH2_IN(1).OPTION1", "\"Yes\"", 89});
    kt::ExpectAssigned(*b, {"PEFLASH2_IN(1).OPTION2", "\"Yes\"", 90});
    auto liquid = Side({{"VALIDPHASES", "Liquid-Only"}, {"PRESOPT", "Calculated"}}, kChemistry);
    kt::ExpectAssigned(*liquid, {"PELIQ(1).CHEMISTRY", "\"Chemistry.C1\"", 92});
    kt::ExpectAssigned(*liquid, {"PELIQ_IN(1).OPTION2", "\"Yes\"", 86});
    for (const Settings& list : {Settings{{"CHEMISTRY", "<none>\""}, {"TRUE-COMP", "Yes\""}}, Settings{{"CHEMISTRY", "C1\""}}}) {
        auto apparent = Side({}, list);
        kt::ExpectAssigned(*apparent, {"TRUECOMPS", "\"No\"", 82});
        EXPECT_EQ(SetOf(*apparent, "EQL_PFLASH2_SET1"), "{1}");
    }
}

// With polymer attributes each phase set switches on its outlet model with the side's segments, and
// its inlet model where the polymer's own condition holds: for one phase only with reverse flow in
// a pressure-driven side or a flashed feed, for a flash whenever the drop is calculated. A model the
// options do not make (an electrolyte side's flash) is not reached.
TEST(OndrixSide, PolymerAttributesSwitchOnTheModelsThatExist) {
    const Settings segments = {{"SEGMENTS", "S1\"S2\""}};
    const struct {
        const char* phases;
        const char* outlet;
        int first;   // the outlet's "POLYMER" statement; the inlet's is first + 2
        bool inlet;  // with the drop calculated and nothing else
    } cases[] = {{"Vapor-Only", "PVAP", 98, false},
                 {"Liquid-Only", "PLIQ", 102, false},
                 {"Liquid-FreeWater", "PLIQW", 106, false},
                 {"Vapor-Liquid", "PFLASH2", 110, true},
                 {"Vapor-Liquid-FreeWater", "PFLASH2W", 114, true},
                 {"Vapor-Liquid-Liquid", "PFLASH3", 118, true}};
    for (const auto& c : cases) {
        const std::string outlet = std::string(c.outlet) + "(1)", inlet = std::string(c.outlet) + "_IN(1)";
        auto b = Side({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, segments);
        kt::ExpectAssigned(*b, {outlet + ".POLYMER", "\"yes\"", c.first}, c.phases);
        kt::ExpectAssigned(*b, {outlet + ".SEGMENTS", SetOf(*b, "SEGMENTS"), c.first + 1}, c.phases);
        kt::ExpectAssigned(*b, {inlet + ".POLYMER", c.inlet ? "\"yes\"" : "\"No\"", c.inlet ? c.first + 2 : 0}, c.phases);
        auto flashed =
            Side({{"VALIDPHASES", c.phases}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}}, segments);
        kt::ExpectAssigned(*flashed, {inlet + ".SEGMENTS", SetOf(*b, "SEGMENTS"), c.first + 3}, c.phases);
    }
    EXPECT_EQ(SetOf(*Side({{"POLYMERPROP", "true"}}, segments), "PFLASH2(1).SEGMENTS"), "{S1, S2}");
    Settings electrolyte = kChemistry;
    electrolyte.insert(electrolyte.end(), segments.begin(), segments.end());
    auto b = Side({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, electrolyte);
    EXPECT_EQ(SetOf(*b, "EQL_PFLASH2_SET1"), "{}");
    EXPECT_EQ(SetOf(*b, "EQL_PFLASH2_IN_SET1"), "{}");
    EXPECT_FALSE(b->Exists("PFLASH2(1).POLYMER"));
}

}  // namespace
