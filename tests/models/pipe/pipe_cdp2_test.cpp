// The lumped pipe, second version: the binding of its pressure-drop elements, its conditional
// property models per phase set, its assignments with their statement numbers, the polymer members
// it switches on in its property models, and its list helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp2.h"
#include "support/built_model.h"

namespace {

using kt::Names;
using kt::Settings;

// The pipe alone, every external a stand-in, over `components`; `segments` (when given) are the
// default component list's polymer segments.
std::unique_ptr<kt::Built> Pipe(const Settings& values, const Names& components = {"A", "B", "C"}, const Names& segments = {}) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP2", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (!segments.empty()) b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf(segments));
    b->Run(values);
    return b;
}

EQL_VarParamProp& Member(kt::Built& b, const std::string& path) { return kt::Property(b, path); }

// Both elements see the pipe's "L_EQV" as their "DX", the pipe's own "RELRUF" and its other externals
// by their names; the pipe has no "DX" of its own.
TEST(PipeCdp2, PressureDropElementsBindTheirLengthToTheEquivalentLength) {
    auto b = Pipe({});
    auto& pipe = b->As<EQL_PIPE_CDP2>();
    for (int i : {1, 2}) {
        EQL_PIPEPRESCALC& e = pipe.PCALC(i);
        EXPECT_EQ(&*e.DX, &*pipe.L_EQV) << i;
        EXPECT_NE(&*e.DX, &*pipe.DIAM) << i;
        EXPECT_EQ(&*e.RELRUF, &pipe.RELRUF) << i;
        EXPECT_EQ(&*e.ANGLE, &*pipe.ANGLE) << i;
        EXPECT_EQ(&*e.VALIDPHASES, &*pipe.VALIDPHASES) << i;
        EXPECT_EQ(&*e.PDRIVEN, &*pipe.PDRIVEN) << i;
    }
    EXPECT_FALSE(b->Exists("DX"));
    EXPECT_FALSE(b->Exists("PCALC(3).DX"));
}

// Exactly the inlet and outlet sets of the phase set hold {1}, with their statements; "PCALC" is
// always {1, 2}. A text that differs in case counts; one the pipe does not know selects none.
TEST(PipeCdp2, EachPhaseSetChoosesItsInletAndOutletPropertyModels) {
    const char* const arrays[] = {"PVAPI",    "PVAPO",    "PLIQI",     "PLIQO",     "PLIQWI",   "PLIQWO",
                                  "PFLASH2I", "PFLASH2O", "PFLASH2WI", "PFLASH2WO", "PFLASH3I", "PFLASH3O"};
    const struct {
        const char* phases;
        int first;  // index of the inlet array in `arrays`, -1 for none
    } cases[] = {
        {"Vapor-Only", 0},           {"Liquid-Only", 2}, {"Liquid-FreeWater", 4}, {"Vapor-Liquid", 6}, {"Vapor-Liquid-FreeWater", 8},
        {"Vapor-Liquid-Liquid", 10}, {"vapor-ONLY", 0},  {"Solid-Only", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = Pipe({{"VALIDPHASES", c.phases}});
        for (int k = 0; k < 12; ++k) {
            const std::string set = std::string("EQL_") + arrays[k] + "_SET1";
            const bool chosen = c.first >= 0 && (k == c.first || k == c.first + 1);
            EXPECT_EQ(Member(*b, set).v().ToText(), chosen ? "{1}" : "{}") << set;
            EXPECT_EQ(b->Exists(std::string(arrays[k]) + "(1).T"), chosen) << arrays[k];
        }
        EXPECT_EQ(Member(*b, "EQL_PCALC_SET1").v().ToText(), "{1, 2}");
        EXPECT_TRUE(b->Exists("PCALC(1).P_OUT"));
        EXPECT_TRUE(b->Exists("PCALC(2).P_OUT"));
    }
}

// The statements that matter, by their numbers: the fixed duty, the initial cumulative volume, the
// equal starting compositions, the time scale, the defaults of the two options and the parachors.
TEST(PipeCdp2, AssignmentsGiveTheirValuesWithTheirStatementNumbers) {
    auto b = Pipe({{"GLOBALTIMESCALER", "60"}}, {"A", "B", "C"}, {"SA", "SB"});
    kt::ExpectAssigned(*b, {"TIMESCALER", "60", 28});
    kt::ExpectAssigned(*b, {"POLYMERPROP", "\"No\"", 29});
    kt::ExpectAssigned(*b, {"PFREFFECT", "\"No\"", 30});
    kt::ExpectSpec(*b, {"QR", EQL_SpecType_Fixed, 32});
    kt::ExpectAssigned(*b, {"QR", "0", 33});
    kt::ExpectSpec(*b, {"VCUM", EQL_SpecType_Initial, 37});
    EXPECT_EQ(Member(*b, "TAU.UPPER").Real(), 1e20);
    EXPECT_EQ(Member(*b, "TAU.UPPER").Provenance().statement, 36);
    const struct {
        const char* array;
        int statement;
    } fractions[] = {{"X_IN", 41},   {"X1_IN", 42},  {"X2_IN", 43},     {"Y_IN", 44},    {"X_OUT", 45},
                     {"X1_OUT", 46}, {"X2_OUT", 47}, {"Y_OUT", 48},     {"ZDELAY", 49},  {"Z_IN", 50},
                     {"Z_OUT", 51},  {"IN_F_Z", 52}, {"IN_F_ZREV", 55}, {"OUT_P_Z", 57}, {"OUT_P_ZREV", 60}};
    for (const auto& f : fractions)
        for (const char* c : {"A", "C"}) {
            EQL_VarParamProp& x = Member(*b, std::string(f.array) + "(" + c + ")");
            EXPECT_DOUBLE_EQ(x.Real(), 1.0 / 3.0) << f.array << c;
            EXPECT_EQ(x.Provenance().statement, f.statement) << f.array << c;
        }
    for (const char* s : {"SA", "SB"}) kt::ExpectAssigned(*b, {std::string("PS(") + s + ")", "181.8", 71});
    auto defaults = Pipe({});
    EXPECT_DOUBLE_EQ(Member(*defaults, "TIMESCALER").Real(), 3600);
}

// The seven flows and velocities are bounded below by 0 unless the pipe runs in reverse-flow mode.
TEST(PipeCdp2, FlowsAreBoundedBelowUnlessReverseFlowIsPossible) {
    const struct {
        const char* globalReverse;
        const char* pressureDriven;
        bool bounded;
    } cases[] = {{"false", "false", true}, {"true", "false", true}, {"false", "true", true}, {"true", "true", false}};
    const struct {
        const char* flow;
        int statement;
    } flows[] = {{"OUT_P_F", 62}, {"IN_F_F", 63}, {"FVOL", 64}, {"REYNO", 65}, {"REYNO_IN", 66}, {"VEL", 67}, {"VEL_IN", 68}};
    for (const auto& c : cases) {
        auto b = Pipe({{"GLOBALRFLOW", c.globalReverse}, {"PDRIVEN", c.pressureDriven}});
        for (const auto& f : flows) {
            EQL_VarParamProp& lower = Member(*b, std::string(f.flow) + ".LOWER");
            EXPECT_EQ(lower.Provenance().statement, c.bounded ? f.statement : 0) << c.globalReverse << c.pressureDriven << f.flow;
            if (c.bounded) {
                EXPECT_EQ(lower.Real(), 0.0) << f.flow;
            }
        }
    }
}

// "POLYMERPROP" (in any case) switches on the polymer members of the chosen pair only, with the
// pipe's segments; the vapour pair has none to switch on.
TEST(PipeCdp2, PolymerPropertiesSwitchOnThePolymerMembersOfTheChosenModels) {
    auto b = Pipe({{"VALIDPHASES", "Liquid-FreeWater"}, {"POLYMERPROP", "yes"}}, {"A", "B"}, {"SA", "SB"});
    for (const auto& [element, first] : {std::pair{"PLIQWI(1)", 76}, std::pair{"PLIQWO(1)", 78}}) {
        kt::ExpectAssigned(*b, {std::string(element) + ".POLYMER", "\"yes\"", first});
        EQL_VarParamProp& segments = Member(*b, std::string(element) + ".SEGMENTS");
        EXPECT_EQ(segments.v().ToText(), Member(*b, "SEGMENTS").v().ToText());
        EXPECT_EQ(segments.Provenance().statement, first + 1);
    }
    EXPECT_TRUE(b->Exists("PLIQWI(1).SFLOW(SB)"));
    auto flash = Pipe({{"POLYMERPROP", "Yes"}}, {"A", "B"}, {"SA"});
    kt::ExpectAssigned(*flash, {"PFLASH2O(1).POLYMER", "\"yes\"", 82});
    auto off = Pipe({{"VALIDPHASES", "Liquid-FreeWater"}}, {"A", "B"}, {"SA"});
    kt::ExpectAssigned(*off, {"PLIQWI(1).POLYMER", "\"No\"", 0});
}

// The sums of the segment flows, weighted by the parachor and plain, whatever iterator is passed.
TEST(PipeCdp2, ListHelpersSumTheSegmentFlows) {
    auto b = Pipe({{"SFLOWC_IN(S1)", "2"}, {"SFLOWC_IN(S2)", "3"}, {"PS(S2)", "10"}, {"SFLOWC_OUT(S1)", "5"}}, {"A"}, {"S1", "S2"});
    auto& pipe = b->As<EQL_PIPE_CDP2>();
    EQL_StringSetIter any(pipe.SEGMENTS);
    EXPECT_DOUBLE_EQ(pipe.Sigma236489160(any), 2 * 181.8 + 3 * 10);
    EXPECT_DOUBLE_EQ(pipe.Sigma236489520(any), 5);
    EXPECT_DOUBLE_EQ(pipe.Sigma236490720(any), 5 * 181.8);
    EXPECT_DOUBLE_EQ(pipe.Sigma236494280(any), 5);
    auto none = Pipe({});
    EQL_StringSetIter empty(none->As<EQL_PIPE_CDP2>().SEGMENTS);
    EXPECT_DOUBLE_EQ(none->As<EQL_PIPE_CDP2>().Sigma236492360(empty), 0.0);
}

}  // namespace
