// The exchanger side built alone over a stand-in of its external "FEEDFLASH": its properties and its
// local option type, which property models exist for each phase set, chemistry and pressure-drop
// option, the inlet-model rule, and what its assignments set with their statement numbers, the
// electrolyte and polymer options of its property models among them; then its equations: the road
// of every default, the sizes of the runs that depend on the options, and residuals at
// hand-computed points of the energy balance, the pressure change, the outlet split, the flow laws
// and the mixture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "models/exchanger/ondrixside.h"
#include "support/built_model.h"

namespace ondrixside_test {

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

// ---- the equations ----

std::size_t InGroup(kt::Built& b, int group) { return kt::EquationsAndGroups<EQL_ONDRIXSIDE>(b, group, group).size(); }

std::size_t Named(kt::Built& b, int first, int last) {
    return kt::EquationNames(b, [&](int n) { return n >= first && n <= last; }).size();
}

// With every default only the outlet flash is linked; the forward stream links, the plain balance,
// the per-mole energy balance or the other side's temperature, the copied fraction, the outlet
// pressure, the ramped specified drop and the two-phase mixture close the side.
TEST(OndrixSideEquations, TheRoadOfEveryDefault) {
    auto b = Side({});
    EXPECT_EQ(kt::EquationNames(*b), kt::Numbered({119, 120, 121, 121, 122, 123, 124, 125, 126, 127, 128, 198, 199,  199, 200, 201, 202,
                                                   203, 212, 212, 213, 217, 218, 218, 221, 223, 224, 230, 232, -233, 259, 260, 274}));
}

// With n = 3 components: the stream links forward (2n + 6), with the draw of free water (3n + 9),
// under reverse flow both branches of the conditional (8 + 3n each, at the same indices); the inlet
// balance plain (n + 1) or on true components (n + 2); the property-model ties.
TEST(OndrixSideEquations, TheRunsGrowWithTheComponentsAsTheOptionsSay) {
    const Names three = {"A", "B", "WATER"};
    EXPECT_EQ(InGroup(*Side({}, {}, three), 167), 12u);
    EXPECT_EQ(InGroup(*Side({}, {}, three), 168), 4u);
    auto decant = Side({{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}}, {}, three);
    EXPECT_EQ(InGroup(*decant, 167), 18u);
    auto reverse = Side({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, {}, three);
    EXPECT_EQ(Named(*reverse, 176, 186), 17u);
    EXPECT_EQ(Named(*reverse, 187, 197), 17u);
    EXPECT_EQ(Named(*reverse, 198, 213), 0u);
    const eqx::EquationSet set = reverse->Equations();
    int thenIndex = -1, elseIndex = -1;
    for (const auto& e : set.Equations()) {
        if (e.name == "EQL_Eqn176") thenIndex = e.index;
        if (e.name == "EQL_Eqn187") elseIndex = e.index;
    }
    EXPECT_EQ(thenIndex, elseIndex);
    auto electrolyte = Side({}, {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}}, three);
    EXPECT_EQ(InGroup(*electrolyte, 168), 5u);
    // The ties of a model hold n instances per composition: an inlet solid 4 + n, an outlet solid
    // 5 + n, an outlet electrolyte flash 9 + 2n with its generation.
    auto solid = Side({{"VALIDPHASES", "Solid-Only"}, {"PRESOPT", "Calculated"}}, {}, three);
    EXPECT_EQ(Named(*solid, 1, 5), 7u);
    EXPECT_EQ(Named(*solid, 84, 89), 8u);
    EXPECT_EQ(Named(*electrolyte, 129, 139), 15u);
}

constexpr double kEps = 1e-5;

// Residuals at hand-computed points.
TEST(OndrixSideEquations, ResidualsAtPointsComputedByHand) {
    const Settings kThreePhases = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}};
    // The inlet's liquids are mixed where the feed arrives flashed.
    const Settings kThreePhasesIn = kt::With(kThreePhases, {{"FEEDFLASH", "Yes"}});
    const Settings kWaterIn = {{"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}};
    const Settings kBackward = {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    const Settings kDrawn = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}};
    const Settings version20 = {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"C0", "0.5"}, {"MW_IN", "20"}, {"IN_F_V", "0.2"}};
    const double drop3 = 0.5 * 20 * (3 * (3 + kEps)) * 0.2;
    const struct {
        Settings values;
        const char* name;
        double residual;
    } cases[] = {
        // Q = |F| (H_IN - H): (Q / |F| - H_IN) + H.
        {{{"Q", "10"}, {"F", "4"}, {"H_IN", "2"}, {"H", "1"}}, "EQL_Eqn223", (10.0 / 4 - 2) + 1},
        // At |F| = EPS the other side's outlet temperature holds.
        {{{"F", "1e-05"}, {"H", "1"}, {"OTHERSIDEOUTT", "300"}, {"T", "290"}}, "EQL_Eqn224", 300 - 290},
        // The zone of the multi-stream exchanger: EPS the least divisor.
        {{{"MAINMODEL", "ZOndrix"}, {"Q", "10"}, {"F", "0"}, {"H_IN", "2"}, {"H", "1"}}, "EQL_Eqn225", 10 / kEps + (1 - 2)},
        // The draw takes the second liquid's share of the flow.
        {{{"DECANT", "true"}, {"OUT_WD_F", "1"}, {"F", "4"}, {"LF2", "0.2"}}, "EQL_Eqn220", 1 - 4 * 0.2},
        // The product's pressure is the inlet's less the drop.
        {{{"OUT_P_P", "4"}, {"PDROP", "0.5"}, {"IN_F_P", "5"}}, "EQL_Eqn232", 4 + (0.5 - 5)},
        // The quadratic flow law: at zero flow nothing, odd in the flow.
        {kt::With(version20, {{"IN_F_F", "3"}, {"PDROPC", "1"}}), "EQL_Eqn239", 1 - drop3},
        {kt::With(version20, {{"IN_F_F", "0"}, {"PDROPC", "0"}}), "EQL_Eqn239", 0},
        {kt::With(version20, {{"IN_F_F", "-3"}, {"PDROPC", "0"}}), "EQL_Eqn239", drop3},
        // Below version 20, a liquid: (PDROPC RHOL_IN) / (|F| + EPS) = C0 MWL_IN F.
        {{{"VALIDPHASES", "Liquid-Only"},
          {"PRESOPT", "Calculated"},
          {"PDROPC", "2"},
          {"RHOL_IN", "10"},
          {"F", "4"},
          {"C0", "0.5"},
          {"MWL_IN", "18"}},
         "EQL_Eqn245",
         2.0 * 10 / (4 + kEps) - 0.5 * 18 * 4},
        // A vapour at a tenth's drop: the mean density 0.5 RHOV_IN (1 + P / P_IN) = 9.5 lies below
        // the inlet's 10.
        {{{"VALIDPHASES", "Vapor-Only"},
          {"PRESOPT", "Calculated"},
          {"PDROPC", "1"},
          {"F", "4"},
          {"C0", "0.5"},
          {"MWV_IN", "30"},
          {"RHOV_IN", "10"},
          {"P_IN", "10"},
          {"P", "9"}},
         "EQL_Eqn244",
         1 / (4 + kEps) - (0.5 * 30 * 4) / 9.5},
        // Two phases: the mixture's molar weight and molar volume.
        {{{"MW", "25"}, {"VF", "0.25"}, {"MWV", "40"}, {"LF", "0.75"}, {"MWL", "20"}}, "EQL_Eqn259", 25 - (0.25 * 40 + 0.75 * 20)},
        {{{"RHO", "2"}, {"LF", "0.75"}, {"RHOL", "10"}, {"VF", "0.25"}, {"RHOV", "0.5"}}, "EQL_Eqn260", 1 - 2 * (0.75 / 10 + 0.25 / 0.5)},
        {{{"OUT_P_V", "0.4"}, {"RHO", "2"}}, "EQL_Eqn274", 1 - 0.4 * 2},
        // A solid's molar weight, and a free-water flash's second liquid.
        {{{"VALIDPHASES", "Solid-Only"}, {"PSOL(1).MW", "30"}, {"MW", "20"}}, "EQL_Eqn89", 30 - 20},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2W(1).RHOL2", "50"}, {"RHOL2", "55"}}, "EQL_Eqn149", 50 - 55},
        // One liquid: the mixture is the liquid.
        {{{"VALIDPHASES", "Liquid-Only"}, {"PRESOPT", "Calculated"}, {"MW", "25"}, {"MWL", "30"}}, "EQL_Eqn249", 25 - 30},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PRESOPT", "Calculated"}, {"RHO", "2"}, {"RHOL", "20"}, {"MWL", "30"}}, "EQL_Eqn250", 2 - 20},
        // Vapour and two liquids, outlet and inlet: the mixture's molar volume, the liquids' mixing
        // by the first liquid's share BETA, the liquid fraction and the molar weight.
        {kt::With(kThreePhases, {{"RHO", "2"}, {"VF", "0.2"}, {"RHOV", "0.5"}, {"LF1", "0.3"}, {"RHOL1", "10"}, {"LF2", "0.5"}, {"RHOL2", "40"}}),
         "EQL_Eqn261",
         1 - 2 * (0.2 / 0.5 + 0.3 / 10 + 0.5 / 40)},
        {kt::With(kThreePhases, {{"RHOL", "20"}, {"BETA", "0.25"}, {"RHOL1", "10"}, {"RHOL2", "40"}}), "EQL_Eqn262",
         1 - 20 * (0.25 / 10 + 0.75 / 40)},
        {kt::With(kThreePhases, {{"MWL", "30"}, {"BETA", "0.25"}, {"MWL1", "20"}, {"MWL2", "36"}}), "EQL_Eqn263", 30 - (0.25 * 20 + 0.75 * 36)},
        {kt::With(kThreePhases, {{"LF", "0.9"}, {"LF1", "0.3"}, {"LF2", "0.5"}}), "EQL_Eqn264", 0.9 - (0.3 + 0.5)},
        {kt::With(kThreePhases, {{"MW", "25"}, {"VF", "0.2"}, {"MWV", "40"}, {"LF", "0.9"}, {"MWL", "30"}}), "EQL_Eqn266",
         25 - (0.2 * 40 + 0.9 * 30)},
        {kt::With(kThreePhasesIn, {{"RHOL_IN", "20"}, {"BETA_IN", "0.25"}, {"RHOL1_IN", "10"}, {"RHOL2_IN", "40"}}), "EQL_Eqn267",
         1 - 20 * (0.25 / 10 + 0.75 / 40)},
        {kt::With(kThreePhasesIn, {{"MWL_IN", "30"}, {"BETA_IN", "0.25"}, {"MWL1_IN", "20"}, {"MWL2_IN", "36"}}), "EQL_Eqn268",
         30 - (0.25 * 20 + 0.75 * 36)},
        {kt::With(kThreePhasesIn, {{"LF_IN", "0.9"}, {"LF1_IN", "0.3"}, {"LF2_IN", "0.5"}}), "EQL_Eqn269", 0.9 - (0.3 + 0.5)},
        // With the free water drawn, the product is the vapour and the first liquid, the draw the
        // second liquid.
        {kt::With(kDrawn, {{"OUT_P_Z(A)", "0.4"}, {"VF", "0.2"}, {"LF1", "0.3"}, {"Y(A)", "0.7"}, {"X1(A)", "0.1"}}), "EQL_Eqn206",
         0.4 * (0.2 + 0.3) - (0.2 * 0.7 + 0.3 * 0.1)},
        {kt::With(kDrawn, {{"OUT_P_H", "-1"}, {"VF", "0.2"}, {"LF1", "0.3"}, {"HV", "2"}, {"HL1", "-4"}}), "EQL_Eqn207",
         -1 * (0.2 + 0.3) - (0.2 * 2 + 0.3 * -4)},
        {kt::With(kDrawn, {{"OUT_P_V", "2"}, {"VF", "0.2"}, {"LF1", "0.3"}, {"RHOV", "0.5"}, {"RHOL1", "10"}}), "EQL_Eqn273",
         2 * (0.2 + 0.3) - (0.2 / 0.5 + 0.3 / 10)},
        {kt::With(kDrawn, {{"OUT_WD_V", "0.02"}, {"RHOL2", "40"}}), "EQL_Eqn271", 1 - 0.02 * 40},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}, {"OUT_P_V", "0.05"}, {"RHOL1", "10"}, {"RHOL2", "40"}}, "EQL_Eqn272",
         1 - 0.05 * 10},
        // Below version 20, two phases: each phase's share of the flow at its own density, the
        // vapour's the mean of the inlet's and the outlet's, 0.5 RHOV_IN (1 + P / P_IN) = 9.5.
        {{{"PRESOPT", "Calculated"},
          {"PDROPC", "2"},
          {"F", "4"},
          {"C0", "0.5"},
          {"MWL_IN", "18"},
          {"LF_IN", "0.75"},
          {"RHOL_IN", "10"},
          {"MWV_IN", "30"},
          {"VF_IN", "0.25"},
          {"RHOV_IN", "10"},
          {"P_IN", "10"},
          {"P", "9"}},
         "EQL_Eqn246",
         2 / (4 + kEps) - 0.5 * (18 * 0.75 * (4 * 0.75) / 10 + 30 * 0.25 * (4 * 0.25) / 9.5)},
        // A liquid with free water: the liquids' mixing by the first liquid's share, outlet and inlet.
        {kt::With(kWaterIn, {{"MWL", "30"}, {"BETA", "0.25"}, {"MWL1", "20"}, {"MWL2", "36"}}), "EQL_Eqn253", 30 - (0.25 * 20 + 0.75 * 36)},
        {kt::With(kWaterIn, {{"BETA", "0.25"}, {"LF1", "0.3"}}), "EQL_Eqn254", 0.25 - 0.3},
        {kt::With(kWaterIn, {{"RHOL", "20"}, {"BETA", "0.25"}, {"RHOL1", "10"}, {"RHOL2", "40"}}), "EQL_Eqn251",
         1 - 20 * (0.25 / 10 + 0.75 / 40)},
        {kt::With(kWaterIn, {{"RHO", "2"}, {"RHOL", "20"}}), "EQL_Eqn252", 2 - 20},
        {kt::With(kWaterIn, {{"MW", "25"}, {"MWL", "30"}}), "EQL_Eqn255", 25 - 30},
        {kt::With(kWaterIn, {{"RHOL_IN", "20"}, {"BETA_IN", "0.25"}, {"RHOL1_IN", "10"}, {"RHOL2_IN", "40"}}), "EQL_Eqn256",
         1 - 20 * (0.25 / 10 + 0.75 / 40)},
        {kt::With(kWaterIn, {{"MWL_IN", "30"}, {"BETA_IN", "0.25"}, {"MWL1_IN", "20"}, {"MWL2_IN", "36"}}), "EQL_Eqn257",
         30 - (0.25 * 20 + 0.75 * 36)},
        {kt::With(kWaterIn, {{"BETA_IN", "0.25"}, {"LF1_IN", "0.3"}}), "EQL_Eqn258", 0.25 - 0.3},
        // Under reverse flow the product's volume flow is the inlet's, and a pressure-driven
        // calculated drop is the drop.
        {kt::With(kBackward, {{"OUT_P_AVREV", "0.7"}, {"IN_F_AVREV", "0.4"}, {"T", "5"}}), "EQL_Eqn231", 0.7 - 0.4},
        {kt::With(kBackward, {{"PRESOPT", "Calculated"}, {"PDROP", "0.7"}, {"PDROPC", "0.4"}, {"IN_F_P", "5"}}), "EQL_Eqn235", 0.7 - 0.4},
        // From version 20 a flashed liquid feed: PDROPC = C0 MWL_IN F_IN (|F_IN| + EPS) / (RHOL_IN + EPS).
        {{{"VALIDPHASES", "Liquid-Only"},
          {"PRESOPT", "Calculated"},
          {"BLOCKVERSION", "20"},
          {"FEEDFLASH", "Yes"},
          {"PDROPC", "1"},
          {"C0", "0.5"},
          {"MWL_IN", "18"},
          {"IN_F_F", "3"},
          {"RHOL_IN", "0.01"}},
         "EQL_Eqn242",
         1 - 0.5 * 18 * 3 * (3 + kEps) / (0.01 + kEps)},
        // From version 20 a vapour: PDROPC = C0 MWV_IN F (|F| + EPS) / (RHOV_IN + EPS) in the side's
        // flow F (not the feed's IN_F_F), a flashed feed forward and, under reverse flow, F < 0
        // backwards: the drop keeps the flow's sign.
        {{{"VALIDPHASES", "Vapor-Only"},
          {"PRESOPT", "Calculated"},
          {"BLOCKVERSION", "20"},
          {"FEEDFLASH", "Yes"},
          {"PDROPC", "1"},
          {"C0", "0.5"},
          {"MWV_IN", "30"},
          {"F", "3"},
          {"IN_F_F", "5"},
          {"RHOV_IN", "2"}},
         "EQL_Eqn241",
         1 - 0.5 * 30 * 3 * (3 + kEps) / (2 + kEps)},
        {{{"VALIDPHASES", "Vapor-Only"},
          {"PRESOPT", "Calculated"},
          {"BLOCKVERSION", "20"},
          {"GLOBALRFLOW", "true"},
          {"PDRIVEN", "true"},
          {"PDROPC", "-1"},
          {"C0", "0.5"},
          {"MWV_IN", "30"},
          {"F", "-3"},
          {"IN_F_F", "-5"},
          {"RHOV_IN", "2"}},
         "EQL_Eqn241",
         -1 + 0.5 * 30 * 3 * (3 + kEps) / (2 + kEps)},
    };
    for (const auto& c : cases) {
        auto b = Side(c.values);
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), c.residual, 1e-9) << c.name;
    }
    // True components: the inlet's apparent flow and composition from the true ones less the
    // chemistry's generation.
    const struct {
        Settings values;
        const char* name;
        double residual;
    } trueComponents[] = {
        {{{"IN_F_F", "3"}, {"F_T", "4"}, {"GEN(A)", "0.1"}, {"GEN(B)", "0.2"}}, "EQL_Eqn214", 3 - 4 * (1 - 0.3)},
        {{{"IN_F_F", "3"}, {"Z_IN(A)", "0.4"}, {"F_T", "4"}, {"Z(A)", "0.5"}, {"GEN(A)", "0.1"}}, "EQL_Eqn215", 3 * 0.4 - 4 * (0.5 - 0.1)},
        {{{"F", "3"}, {"F_T", "4"}}, "EQL_Eqn216", 3 - 4},
    };
    for (const auto& c : trueComponents) {
        auto b = Side(kt::With({{"VALIDPHASES", "Liquid-Only"}}, c.values), kChemistry);
        EXPECT_NEAR(kt::ResidualAt(*b, c.name, eqx::EvalContext()), c.residual, 1e-9) << c.name;
    }
    // Doubling the flow quadruples the drop, but for EPS.
    auto twice = Side(kt::With(version20, {{"IN_F_F", "6"}, {"PDROPC", "0"}}));
    EXPECT_NEAR(-kt::ResidualAt(*twice, "EQL_Eqn239", eqx::EvalContext()), 4 * drop3, 1e-3);
    // The specified drop passes through the ramp untouched far above the least pressure.
    auto ramped = Side({{"PDROPR", "0.3"}, {"PDROP", "0.1"}, {"P", "5"}});
    EXPECT_NEAR(std::abs(kt::ResidualAt(*ramped, "EQL_Eqn233[1]", eqx::EvalContext())), 0.2, 1e-9);
    // Pressure driven, the calculated drop is the drop held between DPMIN 1 and DPMAX 3: PDROPC 2.2
    // against 3 above the band, 1 below it, the drop itself within.
    for (const auto& [drop, held] : {std::pair{"5", 3.0}, {"0.5", 1.0}, {"2", 2.0}}) {
        auto limited = Side({{"PRESOPT", "Calculated"}, {"PDRIVEN", "true"}, {"DPMIN", "1"}, {"DPMAX", "3"}, {"PDROP", drop}, {"PDROPC", "2.2"}});
        EXPECT_NEAR(std::abs(kt::ResidualAt(*limited, "EQL_Eqn236[1]", eqx::EvalContext())), std::abs(2.2 - held), 1e-9) << drop;
    }
}

// Group 177 with three segments: the outlet flash's moments and segment flows; with the drop
// calculated the inlet flash's too; a one-phase inlet model without reverse flow or a flashed feed
// gets none; an electrolyte side's missing flash neither.
TEST(OndrixSideEquations, PolymerAttributesTieTheModelsThatExist) {
    const Settings segments = {{"SEGMENTS", "S1\"S2\"S3\""}};
    auto group = [](kt::Built& b) { return kt::EquationNames(b, [](int n) { return n >= 275; }); };
    auto fixed = Side({{"POLYMERPROP", "true"}}, segments);
    EXPECT_EQ(group(*fixed), kt::Numbered({293, 294, 294, 294, 295}));
    auto calculated = Side({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, segments);
    EXPECT_EQ(group(*calculated), kt::Numbered({293, 294, 294, 294, 295, 296, 297, 297, 297, 298}));
    auto vapour = Side({{"VALIDPHASES", "vapor-only"}, {"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, segments);
    EXPECT_EQ(group(*vapour), kt::Numbered({275, 276, 276, 276, 277}));
    EXPECT_TRUE(vapour->Exists("PVAP_IN(1).T"));
    Settings electrolyte = kChemistry;
    electrolyte.insert(electrolyte.end(), segments.begin(), segments.end());
    EXPECT_TRUE(group(*Side({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}}, electrolyte)).empty());
    auto b =
        Side({{"POLYMERPROP", "true"}, {"PFLASH2(1).SFLOW(S2)", "0.3"}, {"SFLOWC(S2)", "0.1"}, {"PFLASH2(1).SMOM", "2"}, {"SMOMC", "1.5"}},
             segments);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn294", eqx::EvalContext(), 1), 0.3 - 0.1, 1e-12);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn295", eqx::EvalContext()), 2 - 1.5, 1e-12);
}

}  // namespace ondrixside_test
