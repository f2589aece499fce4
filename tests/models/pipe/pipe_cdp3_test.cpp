// The lumped pipe, third version: its members (the two ports are externals), its conditional
// property models per phase set, plain or on true components, its chemistry and the electrolyte
// flashes' settings, its assignments with their statement numbers, the polymer members it switches
// on, and its list helpers; its equations from the property-model ties to the port ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp3.h"
#include "support/built_model.h"

namespace pipe_cdp3_test {

using kt::Names;
using kt::Settings;

// A component list's chemistry: its option "CHEMISTRY" (a set literal) on the true components.
struct Chemistry {
    const char* named;  // nullptr for none
};

// The pipe alone, every external a stand-in (its ports among them), over `components`; with a
// chemistry on the true components when `chemistry` names one, and the polymer segments `segments`.
std::unique_ptr<kt::Built> Pipe(const Settings& values, Chemistry chemistry = {nullptr},
                                const Names& components = {"A", "B", "C"}, const Names& segments = {}) {
    auto b =
        std::make_unique<kt::Built>("PIPE_CDP3", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (chemistry.named != nullptr) {
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue(chemistry.named));
    }
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    b->Run(values);
    return b;
}

EQL_VarParamProp& Member(kt::Built& b, const std::string& path) { return kt::Property(b, path); }

const char* const kArrays[] = {"PVAPI",     "PVAPO",     "PLIQI",    "PELIQI",    "PLIQO",    "PELIQO",
                               "PLIQWI",    "PLIQWO",    "PFLASH2I", "PEFLASH2I", "PFLASH2O", "PEFLASH2O",
                               "PFLASH2WI", "PFLASH2WO", "PFLASH3I", "PFLASH3O"};

// Fourteen global links, then the 23 externals, the two ports among them; no port of its own.
TEST(PipeCdp3, RegistersItsLinksAndExternalsAndNoPortOfItsOwn) {
    auto b = Pipe({});
    auto& pipe = b->As<EQL_PIPE_CDP3>();
    std::vector<int> kinds;
    int ports = 0;
    for (const auto& p : pipe.Properties()) {
        kinds.push_back(p.kind);
        if (p.kind == EQL_PropertyEntry::Member && dynamic_cast<EQL_GENERICPORT*>(p.object) != nullptr) ++ports;
    }
    const auto first = std::find(kinds.begin(), kinds.end(), EQL_PropertyEntry::Global) - kinds.begin();
    for (int k = 0; k < 14; ++k) EXPECT_EQ(kinds[first + k], EQL_PropertyEntry::Global) << k;
    for (int k = 14; k < 37; ++k) EXPECT_EQ(kinds[first + k], EQL_PropertyEntry::External) << k;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EQL_PropertyEntry::Global), 14);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EQL_PropertyEntry::External), 23);
    EXPECT_EQ(ports, 0);
    EXPECT_STREQ((*pipe.IN_F).EQL_DefaultDESCRIPTION(), "Port MATERIALPORTRPREV\tV8.0");
    EXPECT_NE(&*pipe.IN_F, &*pipe.OUT_P);
    for (int i : {1, 2}) EXPECT_EQ(&*pipe.PCALC(i).DX, &*pipe.L_EQV) << i;
}

// Exactly the inlet and outlet sets of the phase set hold {1}: the electrolyte pair for a liquid or
// vapour-liquid pipe on a chemistry's true components, the plain pair otherwise; "PCALC" is always
// {1, 2}. A chemistry named "<none>" is none; a phase set the pipe does not know selects no model.
TEST(PipeCdp3, EachPhaseSetAndTheChemistryChooseTheInletAndOutletPropertyModels) {
    const struct {
        const char* phases;
        const char* chemistry;
        const char* trueComps;
        const char* inlet;  // nullptr for none
        const char* outlet;
    } cases[] = {
        {"Vapor-Only", nullptr, "No", "PVAPI", "PVAPO"},
        {"Vapor-Only", "C1\"", "No", "PVAPI", "PVAPO"},
        {"Liquid-Only", nullptr, "No", "PLIQI", "PLIQO"},
        {"Liquid-Only", "C1\"", "Yes", "PELIQI", "PELIQO"},
        {"Liquid-Only", "<none>\"", "No", "PLIQI", "PLIQO"},
        {"liquid-ONLY", "C1\"", "Yes", "PELIQI", "PELIQO"},
        {"Liquid-FreeWater", nullptr, "No", "PLIQWI", "PLIQWO"},
        {"Liquid-FreeWater", "C1\"", "No", "PLIQWI", "PLIQWO"},
        {"Vapor-Liquid", nullptr, "No", "PFLASH2I", "PFLASH2O"},
        {"Vapor-Liquid", "C1\"", "Yes", "PEFLASH2I", "PEFLASH2O"},
        {"Vapor-Liquid-FreeWater", nullptr, "No", "PFLASH2WI", "PFLASH2WO"},
        {"Vapor-Liquid-FreeWater", "C1\"", "No", "PFLASH2WI", "PFLASH2WO"},
        {"Vapor-Liquid-Liquid", nullptr, "No", "PFLASH3I", "PFLASH3O"},
        {"Vapor-Liquid-Liquid", "C1\"", "No", "PFLASH3I", "PFLASH3O"},
        {"Solid-Only", "C1\"", "No", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.phases) + " " + (c.chemistry ? c.chemistry : "-");
        SCOPED_TRACE(label);
        auto b = Pipe({{"VALIDPHASES", c.phases}}, {c.chemistry});
        kt::ExpectAssigned(*b,
                           {"TRUECOMPS", std::string("\"") + c.trueComps + "\"", std::string(c.trueComps) == "Yes" ? 67 : 68});
        for (const char* array : kArrays) {
            const bool chosen = (c.inlet && std::string(array) == c.inlet) || (c.outlet && std::string(array) == c.outlet);
            EXPECT_EQ(Member(*b, std::string("EQL_") + array + "_SET1").v().ToText(), chosen ? "{1}" : "{}") << array;
            EXPECT_EQ(b->Exists(std::string(array) + "(1).T"), chosen) << array;
        }
        EXPECT_EQ(Member(*b, "EQL_PCALC_SET1").v().ToText(), "{1, 2}");
        EXPECT_EQ(Member(*b, "EQL_PCALC_SET1").Provenance().statement, 31);
    }
}

// On a chemistry's true components a liquid pipe names the chemistry's structure, gives both
// electrolyte flashes the phase set and the structure (the inlet one an apparent feed) and bounds the
// vapour density of both pressure-drop elements, all in its first call, which ends as a second one
// does. Without a chemistry the bounds stay the elements' own.
TEST(PipeCdp3, ATrueComponentChemistrySetsTheElectrolyteFlashesInTheFirstCall) {
    kt::Built b("PIPE_CDP3", {"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b.fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
    b.fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("C1\""));
    b.Set("VALIDPHASES", "Liquid-Only");
    b.fs.SetDims();
    auto sets = [&] {
        std::string out;
        for (const char* set : {"EQL_PELIQI_SET1", "EQL_PELIQO_SET1", "EQL_PLIQI_SET1", "EQL_PLIQO_SET1"})
            out += Member(b, set).v().ToText();
        return out;
    };
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        b.fs.ExecuteAssignments();  // the first call finds "TRUECOMPS" as the pipe was made
        EXPECT_EQ(sets(), "{1}{1}{}{}");
        kt::ExpectAssigned(b, {"TRUECOMPS", "\"Yes\"", 67});
        kt::ExpectAssigned(b, {"CHEMID", "\"Chemistry.C1\"", 64});
        EXPECT_STREQ(b.As<EQL_PIPE_CDP3>().CHEMISTRYNAME.String(), "Chemistry.C1");
        for (const auto& [flash, phases] : {std::pair{"PELIQI(1)", 69}, std::pair{"PELIQO(1)", 72}}) {
            kt::ExpectAssigned(b, {std::string(flash) + ".VALIDPHASES", "\"Liquid-Only\"", phases});
            kt::ExpectAssigned(b, {std::string(flash) + ".CHEMISTRY", "\"Chemistry.C1\"", phases + 1});
        }
        kt::ExpectAssigned(b, {"PELIQI(1).APPARENTIN", "\"Yes\"", 71});
        for (const auto& [element, statement] : {std::pair{"PCALC(1)", 82}, std::pair{"PCALC(2)", 83}}) {
            EQL_VarParamProp& upper = Member(b, std::string(element) + ".RHOV.UPPER");
            EXPECT_EQ(upper.Real(), 1000.0) << element;
            EXPECT_EQ(upper.Provenance().statement, statement) << element;
        }
    }
}

// The statements that matter, by their numbers: the time scale, the two options' defaults, the fixed
// duty, the temperature bounds from the flowsheet's limits, the initial cumulative volume, the even
// starting compositions, no generation, the particle data of both pressure-drop elements and the
// parachors.
TEST(PipeCdp3, AssignmentsGiveTheirValuesWithTheirStatementNumbers) {
    auto b = Pipe({{"GLOBALTIMESCALER", "60"}, {"VOIDAGE", "0.4"}, {"SPHERICITY", "0.8"}, {"DIA_PART", "0.002"}}, {nullptr},
                  {"A", "B", "C"}, {"SA", "SB"});
    kt::ExpectAssigned(*b, {"TIMESCALER", "60", 32});
    kt::ExpectAssigned(*b, {"POLYMERPROP", "\"No\"", 33});
    kt::ExpectAssigned(*b, {"PFREFFECT", "\"No\"", 34});
    kt::ExpectSpec(*b, {"QR", EQL_SpecType_Fixed, 36});
    kt::ExpectAssigned(*b, {"QR", "0", 37});
    kt::ExpectSpec(*b, {"VCUM", EQL_SpecType_Initial, 45});
    const struct {
        const char* bound;
        double value;
        int statement;
    } bounds[] = {{"T_IN.UPPER", 9726.85, 40},  {"T_IN.LOWER", -253.15, 41}, {"T_OUT.UPPER", 9726.85, 42},
                  {"T_OUT.LOWER", -253.15, 43}, {"TAU.UPPER", 1e20, 44},     {"REYNO_ABS.LOWER", 0.0, 38},
                  {"REYNO_IN_ABS.LOWER", 0.0, 39}};
    for (const auto& c : bounds) {
        EXPECT_EQ(Member(*b, c.bound).Real(), c.value) << c.bound;
        EXPECT_EQ(Member(*b, c.bound).Provenance().statement, c.statement) << c.bound;
    }
    const struct {
        const char* array;
        int statement;
    } fractions[] = {{"X_IN", 49},   {"X1_IN", 50}, {"X2_IN", 51},  {"Y_IN", 52}, {"X_OUT", 53}, {"X1_OUT", 54},
                     {"X2_OUT", 55}, {"Y_OUT", 56}, {"ZDELAY", 57}, {"Z_IN", 58}, {"Z_OUT", 59}};
    for (const auto& f : fractions)
        for (const char* c : {"A", "B", "C"}) {
            EQL_VarParamProp& x = Member(*b, std::string(f.array) + "(" + c + ")");
            EXPECT_DOUBLE_EQ(x.Real(), 1.0 / 3.0) << f.array << c;
            EXPECT_EQ(x.Provenance().statement, f.statement) << f.array << c;
        }
    kt::ExpectAssigned(*b, {"GEN(B)", "0", 61});
    for (const char* e : {"PCALC(1)", "PCALC(2)"}) {
        kt::ExpectAssigned(*b, {std::string(e) + ".VOIDAGE", "0.4", 79});
        kt::ExpectAssigned(*b, {std::string(e) + ".SPHERICITY", "0.8", 80});
        kt::ExpectAssigned(*b, {std::string(e) + ".DIA_PART", "0.002", 81});
        EXPECT_NE(Member(*b, std::string(e) + ".RHOV.UPPER").Provenance().kind, eqx::Provenance::Model) << e;
    }
    for (const char* s : {"SA", "SB"}) kt::ExpectAssigned(*b, {std::string("PS(") + s + ")", "181.8", 93});
}

// The port flows, the volumetric flow, the Reynolds numbers and the velocities are bounded below by 0
// unless the flowsheet supports reverse flow and the pipe is pressure driven.
TEST(PipeCdp3, FlowsAreBoundedBelowUnlessReverseFlowIsPossible) {
    const struct {
        const char* globalReverse;
        const char* pressureDriven;
        bool bounded;
    } cases[] = {{"false", "false", true}, {"true", "false", true}, {"false", "true", true}, {"true", "true", false}};
    for (const auto& c : cases) {
        const std::string label = std::string(c.globalReverse) + " " + c.pressureDriven;
        auto b = Pipe({{"GLOBALRFLOW", c.globalReverse}, {"PDRIVEN", c.pressureDriven}});
        auto& pipe = b->As<EQL_PIPE_CDP3>();
        const struct {
            EQL_VarParamProp& lower;
            int statement;
        } flows[] = {{(*pipe.OUT_P).F.LOWER(), 84}, {(*pipe.IN_F).F.LOWER(), 85}, {pipe.FVOL.LOWER(), 86},
                     {pipe.REYNO.LOWER(), 87},      {pipe.REYNO_IN.LOWER(), 88},  {pipe.VEL.LOWER(), 89},
                     {pipe.VEL_IN.LOWER(), 90}};
        for (const auto& f : flows) {
            EXPECT_EQ(f.lower.Provenance().statement, c.bounded ? f.statement : 0) << label << " " << f.statement;
            if (c.bounded) {
                EXPECT_EQ(f.lower.Real(), 0.0) << f.statement;
            }
        }
    }
}

// "POLYMERPROP" switches on the polymer members of the chosen pair only, with the pipe's segments. On
// true components the plain liquid pair does not exist and gets nothing, as the electrolyte pair has
// no polymer members.
TEST(PipeCdp3, PolymerPropertiesSwitchOnThePolymerMembersOfTheChosenModels) {
    auto b = Pipe({{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}}, {nullptr}, {"A", "B"}, {"SA", "SB"});
    for (const auto& [element, first] : {std::pair{"PLIQI(1)", 94}, std::pair{"PLIQO(1)", 96}}) {
        kt::ExpectAssigned(*b, {std::string(element) + ".POLYMER", "\"yes\"", first});
        EQL_VarParamProp& segments = Member(*b, std::string(element) + ".SEGMENTS");
        EXPECT_EQ(segments.v().ToText(), Member(*b, "SEGMENTS").v().ToText());
        EXPECT_EQ(segments.Provenance().statement, first + 1);
    }
    auto flash = Pipe({{"POLYMERPROP", "Yes"}}, {nullptr}, {"A", "B"}, {"SA"});
    kt::ExpectAssigned(*flash, {"PFLASH2O(1).POLYMER", "\"yes\"", 104});
    auto three = Pipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}}, {nullptr}, {"A", "B"}, {"SA"});
    kt::ExpectAssigned(*three, {"PFLASH3I(1).POLYMER", "\"yes\"", 110});
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        auto electrolyte = Pipe({{"VALIDPHASES", phases}, {"POLYMERPROP", "Yes"}}, {"C1\""}, {"A", "B"}, {"SA"});
        EXPECT_FALSE(electrolyte->Exists("PLIQI(1).POLYMER")) << phases;
        EXPECT_FALSE(electrolyte->Exists("PFLASH2I(1).POLYMER")) << phases;
        EXPECT_STREQ(electrolyte->As<EQL_PIPE_CDP3>().TRUECOMPS.String(), "Yes") << phases;
    }
}

// The generation rates summed over the components, and the segment flows, weighted by the parachor
// and plain, whatever iterator is passed.
TEST(PipeCdp3, ListHelpersSumTheGenerationRatesAndTheSegmentFlows) {
    auto b = Pipe({{"GEN(A)", "1.5"},
                   {"GEN(B)", "-0.5"},
                   {"SFLOWC_IN(S1)", "2"},
                   {"SFLOWC_IN(S2)", "3"},
                   {"PS(S2)", "10"},
                   {"SFLOWC_OUT(S1)", "5"}},
                  {nullptr}, {"A", "B"}, {"S1", "S2"});
    auto& pipe = b->As<EQL_PIPE_CDP3>();
    EQL_StringSetIter any(pipe.SEGMENTS);
    EXPECT_DOUBLE_EQ(pipe.Sigma236714256(), 1.0);
    EXPECT_DOUBLE_EQ(pipe.Sigma236525960(any), 2 * 181.8 + 3 * 10);
    EXPECT_DOUBLE_EQ(pipe.Sigma236529520(any), 5);
    EXPECT_DOUBLE_EQ(pipe.Sigma236527520(any), 5 * 181.8);
    EXPECT_DOUBLE_EQ(pipe.Sigma236531080(any), 5);
    auto none = Pipe({}, {nullptr}, {}, {});
    EXPECT_DOUBLE_EQ(none->As<EQL_PIPE_CDP3>().Sigma236714256(), 0.0);
}

// ---- equations ----

using kt::Eq;
using kt::Own;

kt::Names Join(std::initializer_list<kt::Names> parts) {
    kt::Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Equations first to last, each in the group of its number, `n` times.
kt::Names EachTimes(int first, int last, int n) {
    kt::Names out;
    for (int k = first; k <= last; ++k) out = Join({out, Eq(k, k, n)});
    return out;
}

// Over two components: each phase set, plain or on a chemistry's true components, ties its own pair
// of models only, each statement in the group of its number, compositions once per component; the
// electrolyte flashes' generation rates too. Counting and emission agree.
TEST(PipeCdp3, EachPhaseSetTiesItsOwnModels) {
    const kt::Names vapour = Join({Own(1, 2, 1), Eq(3, 3, 2), Own(4, 7, 4), Eq(8, 8, 2), Own(9, 10, 9)});
    const struct {
        const char* phases;
        const char* chemistry;
        kt::Names ties;
    } cases[] = {
        {"Vapor-Only", nullptr, vapour},
        {"VAPOR-only", "C1\"", vapour},
        {"Liquid-Only", nullptr,
         Join({Own(11, 12, 11), Eq(13, 13, 2), Own(14, 15, 14), Own(21, 22, 21), Eq(23, 23, 2), Own(24, 25, 24)})},
        {"Liquid-Only", "C1\"",
         Join({Own(16, 17, 16), Eq(18, 18, 2), Own(19, 20, 19), Own(26, 27, 26), Eq(28, 28, 2), Own(29, 30, 29), Eq(31, 31, 2)})},
        {"Liquid-FreeWater", "C1\"",
         Join({Own(32, 33, 32), EachTimes(34, 36, 2), Own(37, 46, 37), EachTimes(47, 49, 2), Own(50, 58, 50)})},
        {"Vapor-Liquid", nullptr,
         Join({Own(59, 60, 59), EachTimes(61, 63, 2), Own(64, 71, 64), Own(85, 86, 85), EachTimes(87, 89, 2), Own(90, 98, 90)})},
        {"Vapor-Liquid", "C1\"",
         Join({Own(72, 73, 72), EachTimes(74, 76, 2), Own(77, 84, 77), Own(99, 100, 99), EachTimes(101, 103, 2),
               Own(104, 112, 104), Eq(113, 113, 2)})},
        {"Vapor-Liquid-FreeWater", nullptr,
         Join({Own(114, 115, 114), EachTimes(116, 119, 2), Own(120, 133, 120), EachTimes(134, 137, 2), Own(138, 150, 138)})},
        {"Vapor-Liquid-Liquid", "C1\"",
         Join({Own(151, 152, 151), EachTimes(153, 156, 2), Own(157, 170, 157), EachTimes(171, 174, 2), Own(175, 187, 175)})},
        {"Solid-Only", nullptr, {}},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}}, {c.chemistry}, {"A", "B"});
        const std::string label = std::string(c.phases) + (c.chemistry ? ", true components" : "");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 1, 187), c.ties) << label;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
    }
}

// A model whose list holds only some of the pipe's components (and one the pipe lacks) is tied over
// those the pipe holds too; with none in common only its scalar ties stand. Each tie reads the
// model's member first, then the pipe's variable.
TEST(PipeCdp3, ModelsAreTiedOverTheComponentsTheyShareWithThePipe) {
    auto b = Pipe({{"VALIDPHASES", "Vapor-Only"}}, {nullptr}, {"A", "B", "C"});
    b->fs.SetValueOf(b->prefix + "PVAPI(1).ComponentList", ZQValue(EQL_StrSetValue("C\"X\"B\"")));
    b->fs.SetValueOf(b->prefix + "PVAPO(1).ComponentList", ZQValue(EQL_StrSetValue("X\"")));
    b->fs.BuildEquations();
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 1, 10), Join({Own(1, 2, 1), Eq(3, 3, 2), Own(4, 7, 4), Own(9, 10, 9)}));
    auto& pipe = b->As<EQL_PIPE_CDP3>();
    const eqx::EquationSet set = b->Equations();
    const std::vector<int> compositions = set.FindAll("EQL_Eqn3");
    ASSERT_EQ(compositions.size(), 2u);
    const struct {
        int equation;
        EQL_VarParam* model;
        EQL_VarParam* own;
    } ties[] = {{compositions[0], &pipe.PVAPI(1).Z("C"), &pipe.Z_IN("C")},
                {compositions[1], &pipe.PVAPI(1).Z("B"), &pipe.Z_IN("B")},
                {set.FindAll("EQL_Eqn9")[0], &pipe.PVAPO(1).HV, &pipe.H_OUT}};
    for (const auto& t : ties) {
        const auto& tokens = set.Equations()[static_cast<size_t>(t.equation)].program.tokens;
        ASSERT_EQ(tokens.size(), 3u);
        EXPECT_EQ(tokens[0].op, EOp_Minus);
        EXPECT_EQ(tokens[1].var, t.model);
        EXPECT_EQ(tokens[2].var, t.own);
    }
}

// A point of the pipe's end values, distinct enough that a changed operand changes a residual.
const Settings kPoint = {
    {"T_IN", "300"},      {"T_OUT", "290"},      {"P_IN", "5"},       {"P_OUT", "4"},      {"Z_IN(A)", "0.6"}, {"Z_IN(B)", "0.4"},
    {"Z_OUT(A)", "0.55"}, {"Z_OUT(B)", "0.45"},  {"H_IN", "-12"},     {"H_OUT", "-10"},    {"MWV", "18"},      {"MWL", "30"},
    {"MWV_OUT", "28"},    {"MWL1_OUT", "58"},    {"X2_IN(A)", "0.9"}, {"Y_IN(A)", "0.75"}, {"LF_IN", "0.25"},  {"HV_IN", "-6"},
    {"LF2_OUT", "0.05"},  {"RHOL2_IN", "45"},    {"GEN(A)", "0"},     {"GEN(B)", "0.05"},  {"DIAM", "0.2"},    {"L", "100"},
    {"VOIDAGE", "0.4"},   {"AREA_PIPE", "0.03"}, {"V_PIPE", "3.5"},   {"V", "2"},
};
constexpr double kPi = 3.141593;  // the flowsheet's "PI"

Settings With(Settings values, const Settings& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// The two ports' values (the enclosing block's), with the inlet port's flow `flow`.
void SetPorts(EQL_PIPE_CDP3& pipe, double flow) {
    EQL_MATERIALPORTRPREV& in = *pipe.IN_F;
    EQL_MATERIALPORTRPREV& out = *pipe.OUT_P;
    in.F.SetCurrentValue(flow);
    in.P.SetCurrentValue(5.1);
    in.T.SetCurrentValue(301);
    in.Z("B").SetCurrentValue(0.38);
    in.H.SetCurrentValue(-12.5);
    in.TREV.SetCurrentValue(305);
    in.HREV.SetCurrentValue(-9);
    in.ZREV("B").SetCurrentValue(0.35);
    in.AV.SetCurrentValue(0.6);
    in.AVREV.SetCurrentValue(0.3);
    in.SLIP.SetCurrentValue(1);
    out.P.SetCurrentValue(4.2);
    out.T.SetCurrentValue(292);
    out.Z("A").SetCurrentValue(0.52);
    out.H.SetCurrentValue(-11);
    out.TREV.SetCurrentValue(295);
    out.HREV.SetCurrentValue(-13);
    out.ZREV("A").SetCurrentValue(0.5);
    out.AV.SetCurrentValue(0.7);
    out.AVREV.SetCurrentValue(0.2);
    out.SLIP.SetCurrentValue(1.2);
}

// Residuals at kPoint, by hand: one tie of each model of each phase set (the electrolyte outlet
// flash through its mixture composition), the geometry, and the port ties forward, in reverse-flow
// mode at an inlet flow of 0 (forward) and below 0 (reverse), availability and slip passed through.
TEST(PipeCdp3, ResidualsAtAPointComputedByHand) {
    const Settings reverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
    const struct {
        Settings options;
        const char* chemistry;
        double flow;  // the inlet port's
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{{"VALIDPHASES", "Vapor-Only"}, {"PVAPI(1).MWV", "20"}}, nullptr, 6, "EQL_Eqn5", 0, 20 - 18},
        {{{"VALIDPHASES", "Vapor-Only"}, {"PVAPO(1).HV", "-8"}}, nullptr, 6, "EQL_Eqn9", 0, -8 - -10},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PLIQI(1).Z(B)", "0.3"}}, nullptr, 6, "EQL_Eqn13", 1, 0.3 - 0.4},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PLIQO(1).HL", "-9"}}, nullptr, 6, "EQL_Eqn24", 0, -9 - -10},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PELIQI(1).MWL", "44"}}, "C1\"", 6, "EQL_Eqn20", 0, 44 - 30},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PELIQO(1).X(A)", "0.7"}}, "C1\"", 6, "EQL_Eqn28", 0, 0.7 - 0.55},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PELIQO(1).GEN(B)", "0.2"}}, "C1\"", 6, "EQL_Eqn31", 1, 0.2 - 0.05},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQWI(1).X2(A)", "0.2"}}, nullptr, 6, "EQL_Eqn36", 0, 0.2 - 0.9},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQWO(1).H", "-8"}}, nullptr, 6, "EQL_Eqn52", 0, -8 - -10},
        {{{"PFLASH2I(1).Y(A)", "0.8"}}, nullptr, 6, "EQL_Eqn63", 0, 0.8 - 0.75},
        {{{"PFLASH2O(1).MWV", "30"}}, nullptr, 6, "EQL_Eqn98", 0, 30 - 28},
        {{{"PEFLASH2I(1).LF", "0.3"}}, "C1\"", 6, "EQL_Eqn77", 0, 0.3 - 0.25},
        {{{"PEFLASH2O(1).ZT(B)", "0.6"}}, "C1\"", 6, "EQL_Eqn101", 1, 0.6 - 0.45},
        {{{"PEFLASH2O(1).GEN(A)", "0.1"}}, "C1\"", 6, "EQL_Eqn113", 0, 0.1 - 0},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2WI(1).HV", "-5"}}, nullptr, 6, "EQL_Eqn125", 0, -5 - -6},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2WO(1).LF2", "0.2"}}, nullptr, 6, "EQL_Eqn139", 0, 0.2 - 0.05},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLASH3I(1).RHOL2", "50"}}, nullptr, 6, "EQL_Eqn164", 0, 50 - 45},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLASH3O(1).MWL1", "60"}}, nullptr, 6, "EQL_Eqn186", 0, 60 - 58},
        {{}, nullptr, 6, "EQL_Eqn188", 0, 0.03 - 0.25 * (kPi * 0.2 * 0.2)},
        {{}, nullptr, 6, "EQL_Eqn189", 0, 3.5 - 0.03 * 100},
        {{}, nullptr, 6, "EQL_Eqn190", 0, 2 - 0.03 * 100 * 0.4},
        {{}, nullptr, 6, "EQL_Eqn214", 0, 5.1 - 5},
        {{}, nullptr, 6, "EQL_Eqn215", 0, 301 - 300},
        {{}, nullptr, 6, "EQL_Eqn216", 1, 0.38 - 0.4},
        {{}, nullptr, 6, "EQL_Eqn217", 0, -12.5 - -12},
        {{}, nullptr, 6, "EQL_Eqn218", 0, 4.2 - 4},
        {{}, nullptr, 6, "EQL_Eqn219", 0, 292 - 290},
        {{}, nullptr, 6, "EQL_Eqn220", 0, 0.52 - 0.55},
        {{}, nullptr, 6, "EQL_Eqn221", 0, -11 - -10},
        {{}, nullptr, 6, "EQL_Eqn222", 0, 0.7 - 0.6},
        {{}, nullptr, 6, "EQL_Eqn223", 0, 1.2 - 1},
        {reverse, nullptr, 0, "EQL_Eqn191", 0, 5.1 - 5},
        {reverse, nullptr, 0, "EQL_Eqn192", 0, 301 - 300},
        {reverse, nullptr, 0, "EQL_Eqn193", 1, 0.38 - 0.4},
        {reverse, nullptr, 0, "EQL_Eqn194", 0, -12.5 - -12},
        {reverse, nullptr, 0, "EQL_Eqn195", 0, 4.2 - 4},
        {reverse, nullptr, 0, "EQL_Eqn196", 0, 292 - 290},
        {reverse, nullptr, 0, "EQL_Eqn197", 0, 0.52 - 0.55},
        {reverse, nullptr, 0, "EQL_Eqn198", 0, -11 - -10},
        {reverse, nullptr, 0, "EQL_Eqn199", 0, 305 - 300},
        {reverse, nullptr, 0, "EQL_Eqn200", 0, -9 - -12},
        {reverse, nullptr, 0, "EQL_Eqn201", 1, 0.35 - 0.4},
        {reverse, nullptr, -2, "EQL_Eqn202", 0, 4.2 - 5},
        {reverse, nullptr, -2, "EQL_Eqn203", 0, 295 - 300},
        {reverse, nullptr, -2, "EQL_Eqn204", 0, 0.5 - 0.6},
        {reverse, nullptr, -2, "EQL_Eqn205", 0, -13 - -12},
        {reverse, nullptr, -2, "EQL_Eqn206", 0, 5.1 - 4},
        {reverse, nullptr, -2, "EQL_Eqn207", 0, 305 - 290},
        {reverse, nullptr, -2, "EQL_Eqn208", 1, 0.35 - 0.45},
        {reverse, nullptr, -2, "EQL_Eqn209", 0, -9 - -10},
        {reverse, nullptr, -2, "EQL_Eqn210", 0, 292 - 300},
        {reverse, nullptr, -2, "EQL_Eqn211", 0, -11 - -12},
        {reverse, nullptr, -2, "EQL_Eqn212", 0, 0.52 - 0.6},
        {reverse, nullptr, -2, "EQL_Eqn213", 0, 0.3 - 0.2},
        {reverse, nullptr, -2, "EQL_Eqn222", 0, 0.7 - 0.6},
    };
    for (const auto& c : cases) {
        auto b = Pipe(With(kPoint, c.options), {c.chemistry}, {"A", "B"});
        SetPorts(b->As<EQL_PIPE_CDP3>(), c.flow);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// Forward, the port ties are one block; in reverse-flow mode both branches of the IF take the same
// equations, then the reverse availability.
TEST(PipeCdp3, PortTiesForwardAndInReverseFlowMode) {
    auto forward = Pipe({}, {nullptr}, {"A", "B"});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP3>(*forward, 188, 193),
              Join({Own(188, 190, 188), kt::Span(214, 215, 191), Eq(216, 191, 2), kt::Span(217, 219, 191), Eq(220, 191, 2),
                    Eq(221, 191), Own(222, 223, 192)}));
    auto reverse = Pipe({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, {nullptr}, {"A", "B"});
    const auto names = kt::EquationsAndGroups<EQL_PIPE_CDP3>(*reverse, 191, 191);
    EXPECT_EQ(names.size(), 2 * (8 + 3 * 2) + 1u);
    EXPECT_EQ(names.back(), "EQL_Eqn213@191");
    EXPECT_TRUE(reverse->Conformance().empty());
    const eqx::EquationSet set = reverse->Equations();
    // The conditionals of the port ties' group (later groups have their own).
    std::vector<const eqx::ConditionalView*> portTies;
    const int base = reverse->As<EQL_PIPE_CDP3>().m_groupBase;
    for (const auto& k : set.Conditionals()) {
        const eqx::Item& first = k.branches[0].front();
        if (first.kind == eqx::Item::Equation && set.Equations()[static_cast<size_t>(first.id)].group - base == 191) portTies.push_back(&k);
    }
    ASSERT_EQ(portTies.size(), 1u);
    EXPECT_EQ(portTies[0]->name, "EQL_If5");
    EXPECT_EQ(portTies[0]->branches[0].size(), portTies[0]->branches[1].size());
}

// In reverse-flow mode ports that carry different components of the pipe are refused as the equations
// are built, in one line that names both ports and their lists.
TEST(PipeCdp3, PortsOfDifferentComponentsAreRefusedInReverseFlowMode) {
    auto b = Pipe({{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, {nullptr}, {"A", "B"});
    auto& pipe = b->As<EQL_PIPE_CDP3>();
    const std::string in = (*pipe.IN_F).Path();
    const std::string out = (*pipe.OUT_P).Path();
    b->fs.SetValueOf(in + ".ComponentList", ZQValue(EQL_StrSetValue("A\"")));
    try {
        b->fs.BuildEquations();
        ADD_FAILURE() << "not refused";
    } catch (const EQL_HostError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(in), std::string::npos) << what;
        EXPECT_NE(what.find(out), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    b->fs.SetValueOf(in + ".ComponentList", ZQValue(EQL_StrSetValue("A\"B\"")));
    b->fs.BuildEquations();
    EXPECT_TRUE(b->Conformance().empty());
}

}  // namespace pipe_cdp3_test
