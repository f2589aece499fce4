// The lumped pipe, third version: its members (the two ports are externals), its conditional
// property models per phase set, plain or on true components, its chemistry and the electrolyte
// flashes' settings, its assignments with their statement numbers, the polymer members it switches
// on, and its list helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp3.h"
#include "support/built_model.h"

namespace {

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
                  {"T_OUT.LOWER", -253.15, 43}, {"TAU.UPPER", 1e20, 44},     {"REYNO_ABS.LOWER", 0.0, 38}};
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

}  // namespace
