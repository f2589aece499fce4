// The lumped pipe, second version: the binding of its pressure-drop elements, its conditional
// property models per phase set, its assignments with their statement numbers, the polymer members
// it switches on in its property models, and its list helpers; its equations from the property-model
// ties to the mixture properties, and the polymer attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/model/constants.h"
#include "models/pipe/pipe_cdp2.h"
#include "support/built_model.h"
#include "support/steady_state.h"

namespace pipe_cdp2_test {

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
    // The magnitudes are bounded below by 0 whatever the flow direction.
    for (const kt::Assigned& bound : {kt::Assigned{"REYNO_ABS.LOWER", "0", 34}, kt::Assigned{"REYNO_IN_ABS.LOWER", "0", 35},
                                      kt::Assigned{"VEL_ABS.LOWER", "0", 39}, kt::Assigned{"VEL_IN_ABS.LOWER", "0", 40}})
        kt::ExpectAssigned(*b, bound);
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

// ---- equations ----

using kt::Call;
using kt::Eq;
using kt::Own;
using kt::Span;

kt::Names Join(std::initializer_list<kt::Names> parts) {
    kt::Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Settings With(Settings values, const Settings& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// A polymer pipe over `components` of which `polymers` are polymers, with the segments S1 and S2.
std::unique_ptr<kt::Built> PolymerPipeOver(const Names& components, const Names& polymers, const Settings& values) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP2", components, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->fs.SetComponentListOption("Default", "SEGMENTS", ZQValue::StringSetOf({"S1", "S2"}));
    b->fs.SetComponentListOption("Default", "POLYMER", ZQValue::StringSetOf(polymers));
    b->Run(With({{"POLYMERPROP", "Yes"}}, values));
    return b;
}

// A polymer pipe over the components A and the polymer P, with the segments S1 and S2.
std::unique_ptr<kt::Built> PolymerPipe(const Settings& values) { return PolymerPipeOver({"A", "P"}, {"P"}, values); }

// Over two components: each phase set ties its own models only, compositions once per component, in
// groups of their numbers; the end conditions forward or, in reverse-flow mode, both branches in group
// 152 and the reverse availability in 154; the delay's group only with the delay; the mixture block
// of the phase set with its quotient calls.
TEST(PipeCdp2, EquationsFallInTheirGroupsPerOption) {
    auto vapour = Pipe({{"VALIDPHASES", "Vapor-Only"}}, {"A", "B"});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*vapour, 1, 164),
              Join({Own(1, 2, 1), Eq(3, 3, 2), Own(4, 7, 4), Eq(8, 8, 2), Own(9, 10, 9), Own(149, 151, 149), Span(174, 175, 152),
                    Eq(176, 152, 2), Span(177, 179, 152), Eq(180, 152, 2), Eq(181, 152), Eq(182, 153), Eq(184, 155), Eq(185, 156),
                    Eq(187, 157, 2), Eq(188, 158), Own(202, 204, 160), Span(213, 216, 163), Span(217, 220, 164)}));

    auto reverse = Pipe(With(kReverse, {{"VALIDPHASES", "Vapor-Liquid"}, {"PFREFFECT", "yes"}}), {"A", "B"});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*reverse, 149, 164),
              Join({Own(149, 151, 149),  Span(152, 153, 152), Eq(154, 152, 2),     Span(155, 157, 152), Eq(158, 152, 2),
                    Span(159, 161, 152), Eq(162, 152, 2),     Span(163, 164, 152), Eq(165, 152, 2),     Span(166, 168, 152),
                    Eq(169, 152, 2),     Span(170, 172, 152), Eq(173, 152, 2),     Eq(182, 153),        Eq(183, 154),
                    Eq(184, 155),        Eq(185, 156),        Eq(186, 157, 2),     Eq(188, 158),        Call(189, 159, 1),
                    Span(190, 199, 159), Eq(200, 159, 2),     Eq(201, 159),        Own(202, 204, 160),  Span(205, 212, 163),
                    Span(237, 240, 164)}));

    const struct {
        const char* phases;
        kt::Names ties;
        kt::Names mixture;
    } cases[] = {
        {"Liquid-Only", Join({Own(11, 12, 11), Eq(13, 13, 2), Own(14, 17, 14), Eq(18, 18, 2), Own(19, 20, 19)}),
         Span(221, 224, 164)},
        {"LIQUID-FREEWATER",
         Join({Own(21, 22, 21), Eq(23, 23, 2), Eq(24, 24, 2), Eq(25, 25, 2), Own(26, 35, 26), Eq(36, 36, 2), Eq(37, 37, 2),
               Eq(38, 38, 2), Own(39, 47, 39)}),
         Join({Span(225, 232, 164), Eq(233, 164, 2), Eq(234, 164, 2), Span(235, 236, 164)})},
        {"Vapor-Liquid-FreeWater",
         Join({Own(75, 76, 75), Eq(77, 77, 2), Eq(78, 78, 2), Eq(79, 79, 2), Eq(80, 80, 2), Own(81, 94, 81), Eq(95, 95, 2),
               Eq(96, 96, 2), Eq(97, 97, 2), Eq(98, 98, 2), Own(99, 111, 99)}),
         Join({Span(241, 250, 164), Eq(251, 164, 2), Eq(252, 164, 2), Call(253, 164, 1), Call(254, 164, 1)})},
        {"Vapor-Liquid-Liquid",
         Join({Own(112, 113, 112), Eq(114, 114, 2), Eq(115, 115, 2), Eq(116, 116, 2), Eq(117, 117, 2), Own(118, 131, 118),
               Eq(132, 132, 2), Eq(133, 133, 2), Eq(134, 134, 2), Eq(135, 135, 2), Own(136, 148, 136)}),
         Join({Span(241, 250, 164), Eq(251, 164, 2), Eq(252, 164, 2), Call(253, 164, 1), Call(254, 164, 1)})},
        {"Solid-Only", {}, {}},
    };
    for (const auto& c : cases) {
        auto b = Pipe({{"VALIDPHASES", c.phases}}, {"A", "B"});
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 1, 148), c.ties) << c.phases;
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 164, 164), c.mixture) << c.phases;
    }
}

// Polymer attributes in group 209: the end attributes only outside reverse-flow mode, the transport
// delayed or not, the pure polymer's composition, and the ties of the chosen models' attributes over
// the segments (none for a phase set that chooses no model).
TEST(PipeCdp2, PolymerAttributeEquationsPerOption) {
    const struct {
        Settings values;
        kt::Names names;
    } cases[] = {
        {{{"VALIDPHASES", "Liquid-Only"}},
         Join({Eq(358, 209), Eq(359, 209, 2), Eq(360, 209), Eq(361, 209), Eq(362, 209, 2), Eq(363, 209), Eq(370, 209),
               Eq(371, 209, 2), Eq(372, 209), Eq(373, 209), Eq(374, 209), Eq(407, 209), Eq(408, 209, 2), Eq(409, 209),
               Eq(410, 209), Eq(411, 209, 2), Eq(412, 209)})},
        {With(kReverse, {{"VALIDPHASES", "Solid-Only"}, {"PFREFFECT", "Yes"}}),
         Join({Eq(364, 209), Eq(365, 209, 2), Eq(366, 209), Eq(367, 209), Eq(368, 209, 2), Eq(369, 209), Eq(373, 209),
               Eq(374, 209)})},
    };
    for (const auto& c : cases) {
        auto b = PolymerPipe(c.values);
        kt::Names attributes;
        for (const auto& n : kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 209, 209))
            if (const int k = kt::NumberOf(n); (k >= 358 && k <= 374) || k >= 407) attributes.push_back(n);
        EXPECT_EQ(attributes, c.names);
    }
    for (const auto& [phases, first] : {std::pair{"Liquid-FreeWater", 413}, std::pair{"Vapor-Liquid", 419},
                                        std::pair{"Vapor-Liquid-FreeWater", 425}, std::pair{"Vapor-Liquid-Liquid", 431}}) {
        auto b = PolymerPipe({{"VALIDPHASES", phases}});
        auto names = kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 209, 209);
        const kt::Names ties(names.end() - 8, names.end());
        EXPECT_EQ(ties, Join({Eq(first, 209), Eq(first + 1, 209, 2), Eq(first + 2, 209), Eq(first + 3, 209),
                              Eq(first + 4, 209, 2), Eq(first + 5, 209)}))
            << phases;
    }
}

// A point of the pipe's end values, distinct enough that a changed operand changes a residual.
const Settings kPoint = {
    {"T_IN", "300"},
    {"T_OUT", "290"},
    {"P_IN", "5"},
    {"P_OUT", "4"},
    {"Z_IN(A)", "0.6"},
    {"Z_IN(B)", "0.4"},
    {"Z_OUT(A)", "0.55"},
    {"Z_OUT(B)", "0.45"},
    {"H_IN", "-12"},
    {"H_OUT", "-10"},
    {"IN_F_P", "5.1"},
    {"IN_F_T", "301"},
    {"IN_F_Z(B)", "0.38"},
    {"IN_F_H", "-12.5"},
    {"OUT_P_P", "4.2"},
    {"OUT_P_T", "292"},
    {"OUT_P_Z(A)", "0.52"},
    {"OUT_P_Z(B)", "0.4"},
    {"OUT_P_H", "-11"},
    {"IN_F_TREV", "305"},
    {"IN_F_HREV", "-9"},
    {"IN_F_ZREV(B)", "0.35"},
    {"OUT_P_TREV", "295"},
    {"OUT_P_HREV", "-13"},
    {"OUT_P_ZREV(A)", "0.5"},
    {"IN_F_AV", "0.6"},
    {"OUT_P_AV", "0.7"},
    {"IN_F_AVREV", "0.3"},
    {"OUT_P_AVREV", "0.2"},
    {"IN_F_SLIP", "1"},
    {"OUT_P_SLIP", "1.2"},
    {"IN_F_F", "6"},
    {"OUT_P_F", "5.5"},
    {"ZDELAY(B)", "0.42"},
    {"OUT_P_V", "0.5"},
    {"RHO_IN", "2"},
    {"RHO_OUT", "1.6"},
    {"DIAM", "0.2"},
    {"L", "100"},
    {"AREA_PIPE", "0.03"},
    {"V_PIPE", "3.5"},
    {"V", "2"},
    {"FVOL", "3"},
    {"FVOL_ABS", "2.5"},
    {"VCUM", "20"},
    {"VCUM_OLD", "13"},
    {"FVOL0", "2.4"},
    {"TAU", "0.8"},
    {"ZDELAY(A)", "0.5"},
    {"HDELAY", "-11"},
    {"VEL_IN", "1.5"},
    {"VEL", "2"},
    {"VEL_ABS", "2.5"},
    {"VEL_IN_ABS", "1.25"},
    {"REYNO", "1000"},
    {"REYNO_ABS", "1200"},
    {"REYNO_IN", "900"},
    {"REYNO_IN_ABS", "950"},
    {"RHOV_IN", "1.8"},
    {"RHOV_OUT", "1.5"},
    {"MW", "20"},
    {"MW_OUT", "21"},
    {"MWV", "18"},
    {"MWV_OUT", "28"},
    {"MWL", "30"},
    {"MWL_OUT", "32"},
    {"MWL1", "18"},
    {"MWL2", "60"},
    {"MWL1_OUT", "58"},
    {"MWL2_OUT", "17"},
    {"RHOL_IN", "40"},
    {"RHOL_OUT", "35"},
    {"RHOL1_IN", "50"},
    {"RHOL2_IN", "45"},
    {"RHOL1_OUT", "45"},
    {"RHOL2_OUT", "25"},
    {"X_IN(A)", "0.5"},
    {"X1_IN(A)", "0.3"},
    {"X2_IN(A)", "0.9"},
    {"X_OUT(B)", "0.2"},
    {"X1_OUT(B)", "0.1"},
    {"X2_OUT(B)", "0.6"},
    {"LF_IN", "0.25"},
    {"VF_IN", "0.75"},
    {"LF_OUT", "0.4"},
    {"VF_OUT", "0.3"},
    {"LF1_IN", "0.1"},
    {"LF2_IN", "0.1"},
    {"LF1_OUT", "0.3"},
    {"LF2_OUT", "0.05"},
    {"Y_IN(A)", "0.75"},
    {"HV_IN", "-6"},
    {"SOLMODE", "0"},
    {"Q", "3"},
    {"QR", "2.5"},
    {"H_DIFF", "0.4"},
    {"U", "2"},
    {"QAD", "50"},
    {"TAMB_IN", "280"},
    {"TAMB_OUT", "310"},
    {"RUFF", "0.004"},
    {"RELRUF", "0.03"},
    {"LFVOL_IN", "0.1"},
    {"LFVOL", "0.2"},
    {"VISL_IN", "0.9"},
    {"VISL", "0.8"},
    {"VISG_IN", "0.02"},
    {"VISG", "0.03"},
    {"VISMX_IN", "0.5"},
    {"VISMX", "0.4"},
    {"SIGMA1_IN", "0.03"},
    {"SIGMA1", "0.025"},
    {"FTP_IN", "0.006"},
    {"FTP", "0.007"},
    {"DP_FR_IN", "0.3"},
    {"DP_ELV_IN", "0.1"},
    {"DP_ACC_IN", "0.02"},
    {"DP_FR_OUT", "0.5"},
    {"DP_ELV_OUT", "0.12"},
    {"DP_ACC_OUT", "0.04"},
    {"PDROP1", "0.45"},
    {"PDROP2", "0.6"},
    {"P_DROP", "0.5"},
    {"P_DROPR", "0.55"},
    {"DP_FR", "0.35"},
    {"DP_ACC", "0.025"},
    {"DP_ELV", "0.1"},
    {"RHOM_OUT", "4"},
    {"ERO_VEL", "40"},
    {"CERO_VEL", "100"},
};
constexpr double kPi = 3.141593;  // the flowsheet's "PI"

// Residuals at kPoint, by hand: the property-model ties of each phase set, the geometry, the end
// conditions forward and reverse (IN_F_F = 0 counts as forward), the delay at time zero (delays read
// the present values), the flows and velocities, and the mixture properties (the merged liquid at
// BETA 1 and 0), the energy balance and the duty of each heat-transfer option, the roughness, the
// liquid volume fractions and the viscosities of each kind of phase set, the Reynolds numbers and the
// ties to the pressure-drop elements, the drops forward and reverse and the erosion velocity.
TEST(PipeCdp2, ResidualsAtAPointComputedByHand) {
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}};
    const Settings delay = {{"PFREFFECT", "Yes"}};
    const Settings still = With(kReverse, {{"IN_F_F", "0"}});
    const Settings back = With(kReverse, {{"IN_F_F", "-2"}, {"VEL", "-2"}, {"REYNO", "-1000"}});
    const Settings lwe1 = {{"VALIDPHASES", "Liquid-FreeWater"}, {"BETA_IN", "1"}, {"BETA_OUT", "1"}};
    const Settings lwe0 = {{"VALIDPHASES", "Liquid-FreeWater"}, {"BETA_IN", "0"}, {"BETA_OUT", "0"}};
    const Settings three = {{"VALIDPHASES", "vapor-liquid-freewater"}, {"BETA_IN", "1"}, {"BETA_OUT", "0"}};
    const Settings thermal = {{"HTOPT", "thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}};
    // Through the wall from the mean ambient 295 to the outlet's 290, and the flux over the length.
    const double wall = 0.0036 * 2 * (kPi * 0.2 * (100 * (0.5 * (310 + 280) - 290)));
    const double flux = 0.0036 * 50 / 1000 * 100;
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // Property-model ties.
        {With(vapour, {{"PVAPI(1).T", "310"}}), "EQL_Eqn1", 0, 310 - 300},
        {With(vapour, {{"PVAPI(1).MWV", "20"}}), "EQL_Eqn5", 0, 20 - 18},
        {With(vapour, {{"PVAPO(1).Z(B)", "0.3"}}), "EQL_Eqn8", 1, 0.3 - 0.45},
        {With(vapour, {{"PVAPO(1).HV", "-8"}}), "EQL_Eqn9", 0, -8 - -10},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PLIQI(1).MWL", "44"}}, "EQL_Eqn15", 0, 44 - 30},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PLIQO(1).HL", "-9"}}, "EQL_Eqn19", 0, -9 - -10},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQWI(1).X2(A)", "0.2"}}, "EQL_Eqn25", 0, 0.2 - 0.9},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQWO(1).H", "-8"}}, "EQL_Eqn41", 0, -8 - -10},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PLIQWO(1).MWL2", "18"}}, "EQL_Eqn47", 0, 18 - 17},
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFLASH2I(1).Y(A)", "0.8"}}, "EQL_Eqn52", 0, 0.8 - 0.75},
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFLASH2O(1).VF", "0.4"}}, "EQL_Eqn67", 0, 0.4 - 0.3},
        {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFLASH2O(1).MWV", "30"}}, "EQL_Eqn74", 0, 30 - 28},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2WI(1).HV", "-5"}}, "EQL_Eqn86", 0, -5 - -6},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2WO(1).LF2", "0.2"}}, "EQL_Eqn100", 0, 0.2 - 0.05},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLASH3I(1).RHOL2", "50"}}, "EQL_Eqn125", 0, 50 - 45},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PFLASH3O(1).MWL1", "60"}}, "EQL_Eqn147", 0, 60 - 58},
        // Geometry and end conditions.
        {{}, "EQL_Eqn149", 0, 0.03 - 0.25 * (kPi * 0.2 * 0.2)},
        {{}, "EQL_Eqn150", 0, 3.5 - 0.03 * 100},
        {{}, "EQL_Eqn151", 0, 2 - 0.03 * 100},
        {{}, "EQL_Eqn174", 0, 5.1 - 5},
        {{}, "EQL_Eqn175", 0, 301 - 300},
        {{}, "EQL_Eqn176", 1, 0.38 - 0.4},
        {{}, "EQL_Eqn177", 0, -12.5 - -12},
        {{}, "EQL_Eqn178", 0, 4.2 - 4},
        {{}, "EQL_Eqn179", 0, 292 - 290},
        {{}, "EQL_Eqn180", 0, 0.52 - 0.55},
        {{}, "EQL_Eqn181", 0, -11 - -10},
        {still, "EQL_Eqn152", 0, 5.1 - 5},
        {still, "EQL_Eqn160", 0, 305 - 300},
        {still, "EQL_Eqn161", 0, -9 - -12},
        {still, "EQL_Eqn162", 1, 0.35 - 0.4},
        {back, "EQL_Eqn163", 0, 4.2 - 5},
        {back, "EQL_Eqn164", 0, 295 - 300},
        {back, "EQL_Eqn165", 0, 0.5 - 0.6},
        {back, "EQL_Eqn166", 0, -13 - -12},
        {back, "EQL_Eqn167", 0, 5.1 - 4},
        {back, "EQL_Eqn168", 0, 305 - 290},
        {back, "EQL_Eqn169", 1, 0.35 - 0.45},
        {back, "EQL_Eqn170", 0, -9 - -10},
        {back, "EQL_Eqn171", 0, 292 - 300},
        {back, "EQL_Eqn172", 0, -11 - -12},
        {back, "EQL_Eqn173", 0, 0.52 - 0.6},
        {{}, "EQL_Eqn182", 0, 0.7 - 0.6},
        {back, "EQL_Eqn183", 0, 0.3 - 0.2},
        {{}, "EQL_Eqn184", 0, 1.2 - 1},
        {{}, "EQL_Eqn185", 0, 6 - 5.5},
        {delay, "EQL_Eqn186", 1, 0.42 - 0.45},
        {{}, "EQL_Eqn187", 0, 0.6 - 0.55},
        {{}, "EQL_Eqn188", 0, 1 - 0.5 * 1.6},
        // The delay at time zero, solution mode 0; no flow above EPS makes FVOL_ABS EPS.
        {delay, "EQL_Eqn190", 0, 2.5 - 3},
        {With(delay, {{"FVOL", "-1e-6"}}), "EQL_Eqn191", 0, 2.5 - 1e-5},
        // A flow of EPS itself is none above EPS.
        {With(delay, {{"FVOL", "-1e-05"}}), "EQL_Eqn191", 0, 2.5 - 1e-5},
        {delay, "EQL_Eqn194", 0, 13 - 20},
        {delay, "EQL_Eqn195", 0, 2.4 - 2.5},
        {delay, "EQL_Eqn198", 0, 2 - (20 - 13 + 2.4 * (0.8 - 0))},
        {With(delay, {{"FVOL0", "0"}}), "EQL_Eqn199", 0, 0.8 - 2 / 1e-5},
        {delay, "EQL_Eqn200", 0, 0.5 - 0.6},
        {delay, "EQL_Eqn201", 0, -11 - -12},
        // Flow and velocities.
        {{}, "EQL_Eqn202", 0, 6 - 3 * 1.6},
        {{}, "EQL_Eqn203", 0, 6 - 3600 * 1.5 * (0.03 * 2)},
        {{}, "EQL_Eqn204", 0, 6 - 3600 * 2 * (0.03 * 1.6)},
        {{}, "EQL_Eqn213", 0, 2 - 2.5},
        {{}, "EQL_Eqn214", 0, 1.5 - 1.25},
        {{}, "EQL_Eqn215", 0, 1000 - 1200},
        {{}, "EQL_Eqn216", 0, 900 - 950},
        {still, "EQL_Eqn205", 0, 2 - 2.5},
        {still, "EQL_Eqn208", 0, 900 - 950},
        {back, "EQL_Eqn209", 0, -2 + 2.5},
        {back, "EQL_Eqn210", 0, 1.5 + 1.25},
        {back, "EQL_Eqn211", 0, -1000 + 1200},
        {back, "EQL_Eqn212", 0, 900 + 950},
        // Mixture properties.
        {vapour, "EQL_Eqn217", 0, 2 - 1.8},
        {vapour, "EQL_Eqn218", 0, 1.6 - 1.5},
        {vapour, "EQL_Eqn219", 0, 20 - 18},
        {vapour, "EQL_Eqn220", 0, 21 - 20},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn221", 0, 2 - 40},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn222", 0, 1.6 - 40},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn223", 0, 20 - 30},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn224", 0, 21 - 20},
        {lwe1, "EQL_Eqn225", 0, 30 - 18},
        {lwe0, "EQL_Eqn225", 0, 30 - 60},
        {lwe1, "EQL_Eqn226", 0, 32 - 58},
        {lwe0, "EQL_Eqn226", 0, 32 - 17},
        {lwe1, "EQL_Eqn227", 0, 20 - 30},
        {lwe1, "EQL_Eqn228", 0, 21 - 32},
        {lwe1, "EQL_Eqn229", 0, 2 - 40},
        {lwe1, "EQL_Eqn230", 0, 1.6 - 35},
        {lwe1, "EQL_Eqn231", 0, 1 - 40.0 / 50},
        {lwe0, "EQL_Eqn231", 0, 1 - 40.0 / 45},
        {lwe1, "EQL_Eqn232", 0, 1 - 35.0 / 45},
        {lwe0, "EQL_Eqn232", 0, 1 - 35.0 / 25},
        {lwe1, "EQL_Eqn233", 0, 0.5 - 0.3},
        {lwe0, "EQL_Eqn233", 0, 0.5 - 0.9},
        {lwe1, "EQL_Eqn234", 1, 0.2 - 0.1},
        {lwe0, "EQL_Eqn234", 1, 0.2 - 0.6},
        {lwe1, "EQL_Eqn235", 0, 1 - 0.1},
        {lwe0, "EQL_Eqn236", 0, 0 - 0.3},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn237", 0, 20 - (0.25 * 30 + 0.75 * 18)},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn238", 0, 21 - (0.4 * 32 + 0.3 * 28)},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn239", 0, 1 - 2 * (0.25 / 40 + 0.75 / 1.8)},
        {{{"VALIDPHASES", "Vapor-Liquid"}}, "EQL_Eqn240", 0, 1 - 1.6 * (0.4 / 35 + 0.3 / 1.5)},
        {three, "EQL_Eqn241", 0, 30 - 18},
        {three, "EQL_Eqn242", 0, 32 - 17},
        {three, "EQL_Eqn243", 0, 20 - (0.25 * 30 + 0.75 * 18)},
        {three, "EQL_Eqn244", 0, 21 - (0.4 * 32 + 0.3 * 28)},
        {three, "EQL_Eqn245", 0, 0.25 - (0.1 + 0.1)},
        {With(three, {{"LF2_IN", "0.15"}}), "EQL_Eqn245", 0, 0.25 - (0.1 + 0.15)},
        {three, "EQL_Eqn246", 0, 0.4 - (0.3 + 0.05)},
        {three, "EQL_Eqn247", 0, 1 - 2 * (0.25 / 40 + 0.75 / 1.8)},
        {three, "EQL_Eqn248", 0, 1 - 1.6 * (0.4 / 35 + 0.3 / 1.5)},
        {three, "EQL_Eqn249", 0, 1 - 40.0 / 50},
        {three, "EQL_Eqn250", 0, 1 - 35.0 / 25},
        {three, "EQL_Eqn251", 0, 0.5 - 0.3},
        {three, "EQL_Eqn252", 1, 0.2 - 0.6},
        // Energy balance and duty; the specified duty lies far inside the temperature limits.
        {{}, "EQL_Eqn256", 0, -12 - -10 + 0.4},
        {delay, "EQL_Eqn255", 0, -11 - -10 + 0.4},
        {{}, "EQL_Eqn257[1]", 0, 0.4 - 3.0 / 6},
        {{{"HTOPT", "Adiabatic"}, {"HTSPEC", "Yes"}}, "EQL_Eqn258[1]", 0, 3 - 2.5},
        {{{"HTOPT", "Linear temperature profile"}}, "EQL_Eqn258[1]", 0, 3 - 2.5},
        {{{"HTOPT", "Constant temperature"}}, "EQL_Eqn258[1]", 0, 3 - 2.5},
        {thermal, "EQL_Eqn259", 0, 3 - (wall + flux)},
        {With(thermal, {{"HFLUX", "No"}}), "EQL_Eqn260", 0, 3 - wall},
        {With(thermal, {{"HTSPEC", "No"}}), "EQL_Eqn261", 0, 3 - flux},
        {With(thermal, {{"HTSPEC", "No"}, {"HFLUX", "No"}}), "EQL_Eqn262", 0, 3},
        // Roughness, liquid volume fractions and viscosities.
        {{}, "EQL_Eqn263", 0, 0.03 - 0.004 / 0.2},
        {vapour, "EQL_Eqn264", 0, 0.2},
        {vapour, "EQL_Eqn265", 0, 0.1},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn266", 0, -1 + 0.2},
        {{{"VALIDPHASES", "LIQUID-FREEWATER"}}, "EQL_Eqn267", 0, -1 + 0.1},
        {{}, "EQL_Eqn268", 0, 0.1 * 40 - 0.25 * 2},
        {three, "EQL_Eqn269", 0, 0.2 * 35 - 0.4 * 1.6},
        {vapour, "EQL_Eqn270", 0, 0.5 - 0.02},
        {vapour, "EQL_Eqn271", 0, 0.9 - 0.02},
        {vapour, "EQL_Eqn272", 0, 0.4 - 0.03},
        {vapour, "EQL_Eqn273", 0, 0.8 - 0.03},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn276", 0, 0.5 - 0.9},
        {{{"VALIDPHASES", "Liquid-FreeWater"}}, "EQL_Eqn277", 0, 0.02 - 0.9},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn278", 0, 0.4 - 0.8},
        {{{"VALIDPHASES", "Liquid-Only"}}, "EQL_Eqn279", 0, 0.03 - 0.8},
        {{}, "EQL_Eqn282", 0, 0.5 - (0.1 * 0.9 + (1 - 0.1) * 0.02)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "EQL_Eqn283", 0, 0.4 - (0.2 * 0.8 + (1 - 0.2) * 0.03)},
        // Reynolds numbers and element ties; a single-phase pipe hands its mixture's values as both
        // phases', the outlet element the inlet's molar weight.
        {{}, "EQL_Eqn292", 0, 0.0010001100121013312 * (900 * 0.5) - 2 * 20 * (1.5 * 0.2)},
        {{}, "EQL_Eqn293", 0, 0.0010001100121013312 * (1000 * 0.4) - 1.6 * 21 * (2 * 0.2)},
        {{{"PCALC(1).P_OUT", "5.5"}}, "EQL_Eqn296", 0, 5.5 - 5},
        {{{"PCALC(1).VEL", "1"}}, "EQL_Eqn297", 0, 1 - 1.25},
        {With(vapour, {{"PCALC(1).MWL", "22"}}), "EQL_Eqn298", 0, 22 - 20},
        {With(vapour, {{"PCALC(1).RHOL", "2.2"}}), "EQL_Eqn299", 0, 2.2 - 2},
        {{{"PCALC(1).MWL", "31"}}, "EQL_Eqn300", 0, 31 - 30},
        {{{"PCALC(1).RHOL", "41"}}, "EQL_Eqn301", 0, 41 - 40},
        {{{"PCALC(1).VISL", "1"}}, "EQL_Eqn302", 0, 1 - 0.9},
        {{{"VALIDPHASES", "liquid-only"}, {"PCALC(1).MWV", "23"}}, "EQL_Eqn303", 0, 23 - 20},
        {{{"VALIDPHASES", "Liquid-Only"}, {"PCALC(1).RHOV", "2.5"}}, "EQL_Eqn304", 0, 2.5 - 2},
        {{{"PCALC(1).MWV", "19"}}, "EQL_Eqn305", 0, 19 - 18},
        {{{"PCALC(1).RHOV", "1.9"}}, "EQL_Eqn306", 0, 1.9 - 1.8},
        {{{"PCALC(1).SIGMA1", "0.04"}}, "EQL_Eqn308", 0, 0.04 - 0.03},
        {{{"PCALC(1).FTP", "0.01"}}, "EQL_Eqn310", 0, 0.01 - 0.006},
        {{{"PCALC(1).LFVOL", "0.3"}}, "EQL_Eqn311", 0, 0.3 - 0.1},
        {{{"PCALC(1).DP_ACC", "0.05"}}, "EQL_Eqn314", 0, 0.05 - 0.02},
        {{{"PCALC(2).P_OUT", "4.5"}}, "EQL_Eqn315", 0, 4.5 - 4},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PCALC(2).MWL", "25"}}, "EQL_Eqn317", 0, 25 - 20},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PCALC(2).RHOL", "1.7"}}, "EQL_Eqn318", 0, 1.7 - 1.6},
        {{{"PCALC(2).MWL", "33"}}, "EQL_Eqn319", 0, 33 - 32},
        {{{"PCALC(2).RHOL", "30"}}, "EQL_Eqn320", 0, 30 - 35},
        {With(vapour, {{"PCALC(2).MWV", "25"}}), "EQL_Eqn322", 0, 25 - 20},
        {{{"PCALC(2).MWV", "25"}}, "EQL_Eqn324", 0, 25 - 28},
        {{{"PCALC(2).RHOV", "1"}}, "EQL_Eqn325", 0, 1 - 1.5},
        {{{"PCALC(2).VISG", "0.05"}}, "EQL_Eqn326", 0, 0.05 - 0.03},
        {{{"PCALC(2).REYNO", "1100"}}, "EQL_Eqn328", 0, 1100 - 1200},
        {{{"PCALC(2).DP_ELV", "0.2"}}, "EQL_Eqn332", 0, 0.2 - 0.12},
        // Drops: forward, reverse (friction and acceleration against the flow), and the computed drop
        // against the ports' difference.
        {{}, "EQL_Eqn334", 0, 4.2 + (0.55 - 5.1)},
        {{{"IN_F_P", "10"}, {"P_DROPR", "0.4"}, {"OUT_P_P", "9.6"}}, "EQL_Eqn334", 0, 0},
        {{}, "EQL_Eqn339", 0, 0.45 - (0.3 + 0.1 + 0.02)},
        {{}, "EQL_Eqn340", 0, 0.6 - (0.5 + 0.12 + 0.04)},
        {still, "EQL_Eqn335", 0, 0.45 - (0.3 + 0.1 + 0.02)},
        {still, "EQL_Eqn336", 0, 0.6 - (0.5 + 0.12 + 0.04)},
        {back, "EQL_Eqn337", 0, -(0.45 + (0.3 - 0.1 + 0.02))},
        {back, "EQL_Eqn338", 0, -(0.6 + (0.5 - 0.12 + 0.04))},
        {{}, "EQL_Eqn341", 0, 0.5 - 0.5 * (0.45 + 0.6)},
        {{}, "EQL_Eqn348", 0, 0.35 - 0.5 * (0.3 + 0.5)},
        {{}, "EQL_Eqn349", 0, 0.025 - 0.5 * (0.02 + 0.04)},
        {{}, "EQL_Eqn350", 0, 0.1 - 0.5 * (0.1 + 0.12)},
        {still, "EQL_Eqn342", 0, 0.35 - 0.5 * (0.3 + 0.5)},
        {still, "EQL_Eqn343", 0, 0.025 - 0.5 * (0.02 + 0.04)},
        {still, "EQL_Eqn344", 0, 0.1 - 0.5 * (0.1 + 0.12)},
        {back, "EQL_Eqn345", 0, 0.35 + 0.5 * (0.3 + 0.5)},
        {back, "EQL_Eqn346", 0, 0.025 + 0.5 * (0.02 + 0.04)},
        {back, "EQL_Eqn347", 0, 0.1 - 0.5 * (0.1 + 0.12)},
        // The pipe's elevation drop apart from the inlet's.
        {{{"DP_ELV", "0.13"}}, "EQL_Eqn350", 0, 0.13 - 0.5 * (0.1 + 0.12)},
        {With(still, {{"DP_ELV", "0.13"}}), "EQL_Eqn344", 0, 0.13 - 0.5 * (0.1 + 0.12)},
        {With(back, {{"DP_ELV", "0.13"}}), "EQL_Eqn347", 0, 0.13 - 0.5 * (0.1 + 0.12)},
        {back, "EQL_Eqn351", 0, 0.5 - 0.55},
        {{{"PDRIVEN", "true"}}, "EQL_Eqn352", 0, 0.5 - 0.55},
        {{{"PDRIVEN", "true"}, {"P_DROPR", "0.05"}}, "EQL_Eqn353", 0, 0.5 - 0.1},
        {{}, "EQL_Eqn354", 0, 0.5 - 0.55},
        {{}, "EQL_Eqn355", 0, 4 - 1.6 * 20},
        {{}, "EQL_Eqn356", 0, 40 * 2 - 100},
    };
    for (const auto& c : cases) {
        auto b = Pipe(With(kPoint, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// The drop totals hold together: forward, P_DROP = DP_FR + DP_ELV + DP_ACC with each the mean of the
// two ends'; flowing backwards with drops of equal size at both ends, PDROP1 = PDROP2 = P_DROP =
// -DP_FR_IN + DP_ELV_IN - DP_ACC_IN, and the pipe's drop is the ports' difference.
TEST(PipeCdp2, DropTotalsHoldTogether) {
    const Settings ends = {{"DP_FR_IN", "0.3"},  {"DP_ELV_IN", "0.1"},   {"DP_ACC_IN", "0.02"},
                           {"DP_FR_OUT", "0.5"}, {"DP_ELV_OUT", "0.12"}, {"DP_ACC_OUT", "0.04"}};
    const Settings forward = With(ends, {{"PDROP1", "0.42"},
                                         {"PDROP2", "0.66"},
                                         {"DP_FR", "0.4"},
                                         {"DP_ELV", "0.11"},
                                         {"DP_ACC", "0.03"},
                                         {"P_DROP", "0.54"}});  // 0.4 + 0.11 + 0.03
    const Settings backward = With(kReverse, {{"IN_F_F", "-2"},
                                              {"DP_FR_IN", "0.3"},
                                              {"DP_ELV_IN", "0.1"},
                                              {"DP_ACC_IN", "0.02"},
                                              {"DP_FR_OUT", "0.3"},
                                              {"DP_ELV_OUT", "0.1"},
                                              {"DP_ACC_OUT", "0.02"},
                                              {"PDROP1", "-0.22"},
                                              {"PDROP2", "-0.22"},
                                              {"P_DROP", "-0.22"},
                                              {"P_DROPR", "-0.22"}});
    const struct {
        const Settings& values;
        std::vector<const char*> names;
    } cases[] = {{forward, {"EQL_Eqn339", "EQL_Eqn340", "EQL_Eqn341", "EQL_Eqn348", "EQL_Eqn349", "EQL_Eqn350"}},
                 {backward, {"EQL_Eqn337", "EQL_Eqn338", "EQL_Eqn341", "EQL_Eqn351"}}};
    for (const auto& c : cases) {
        auto b = Pipe(With(kPoint, c.values));
        for (const char* name : c.names) EXPECT_NEAR(b->ResidualOf(name), 0.0, 1e-12) << name;
    }
}

// The inlet friction factor through the pipe's own call at Re 1e5 and e/D 1e-4: Colebrook's Fanning
// factor is 0.004628 (the stand-in's Churchill form gives 0.004616).
TEST(PipeCdp2, FrictionFactorAgainstColebrook) {
    auto b = Pipe(With(kPoint, {{"REYNO_IN_ABS", "1e5"}, {"RELRUF", "1e-4"}, {"FTP_IN", "0"}}));
    EXPECT_NEAR(-b->ResidualOf("EQL_Eqn294[1]"), 0.004628, 2.5e-5);
}

// Later in a run: the start flow is the flow of time zero; once more hours than TAU have passed the
// pipe holds the volume of the last TAU hours.
TEST(PipeCdp2, DelayLaterInTheRun) {
    auto b = Pipe(With(kPoint, {{"PFREFFECT", "Yes"}}));
    auto& pipe = b->As<EQL_PIPE_CDP2>();
    eqx::EvalContext at;
    at.time = 1.0;  // one hour
    at.Record(pipe.FVOL_ABS, 0.0, 2.0);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn196", at), 2.4 - 2.0, 1e-12);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn197", at), 2 + (13 - 20), 1e-12);
    pipe.VCUM.DERIVATIVE().SetCurrentValue(0.1);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn193", at), 0.1 * (3600 / 3600.0) - 2.5, 1e-12);
    pipe.SOLMODE.SetCurrentValue(1.0);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn192", at), 0.1 + 20, 1e-12);
}

// The polymer attributes at a point: the ends, the transport with and without the delay (at time
// zero), the pure polymer and the ties of the models' attributes.
TEST(PipeCdp2, PolymerResidualsAtAPoint) {
    const Settings point = {{"VALIDPHASES", "Liquid-Only"},
                            {"IN_F_ZMOMC", "5"},
                            {"ZMOMC_IN", "4"},
                            {"IN_F_SFLOWC(S2)", "3"},
                            {"SFLOWC_IN(S1)", "1.1"},
                            {"SFLOWC_IN(S2)", "2"},
                            {"OUT_P_SMOMC", "6.5"},
                            {"SMOMC_OUT", "5.8"},
                            {"ZMOMC_OUT", "3.5"},
                            {"SFLOWC_OUT(S2)", "1.25"},
                            {"SMOMC_IN", "6"},
                            {"X_P_(A)", "0.2"},
                            {"X_P_(P)", "0.9"},
                            {"ZMOMDELAY", "3.8"},
                            {"SFLOWDELAY(S1)", "0.6"},
                            {"SMOMDELAY", "6.3"},
                            {"PLIQI(1).ZMOM", "4.5"},
                            {"PLIQO(1).SFLOW(S2)", "1.5"},
                            {"PLIQO(1).SMOM", "5"}};
    const Settings delay = {{"PFREFFECT", "Yes"}};
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {{}, "EQL_Eqn358", 0, 5 - 4},        {{}, "EQL_Eqn359", 1, 3 - 2},      {{}, "EQL_Eqn363", 0, 6.5 - 5.8},
        {{}, "EQL_Eqn370", 0, 4 - 3.5},      {{}, "EQL_Eqn371", 1, 2 - 1.25},   {{}, "EQL_Eqn372", 0, 6 - 5.8},
        {{}, "EQL_Eqn373", 0, 0.2},          {{}, "EQL_Eqn374", 0, -1 + 0.9},   {delay, "EQL_Eqn364", 0, 3.8 - 3.5},
        {delay, "EQL_Eqn366", 0, 6.3 - 5.8}, {delay, "EQL_Eqn367", 0, 3.8 - 4}, {delay, "EQL_Eqn368", 0, 0.6 - 1.1},
        {delay, "EQL_Eqn369", 0, 6.3 - 6},   {{}, "EQL_Eqn407", 0, 4.5 - 4},    {{}, "EQL_Eqn411", 1, 1.5 - 1.25},
        {{}, "EQL_Eqn412", 0, 5 - 5.8},
        // The other end attributes, each with a value of its own.
        {{{"IN_F_SMOMC", "7"}}, "EQL_Eqn360", 0, 7 - 6},
        {{{"OUT_P_ZMOMC", "2.5"}}, "EQL_Eqn361", 0, 2.5 - 3.5},
        {{{"OUT_P_SFLOWC(S2)", "1.4"}}, "EQL_Eqn362", 1, 1.4 - 1.25},
        {With(delay, {{"SFLOWC_OUT(S1)", "0.9"}}), "EQL_Eqn365", 0, 0.6 - 0.9},
    };
    for (const auto& c : cases) {
        auto b = PolymerPipe(With(point, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.name;
    }
}

// The typical pipe, an adiabatic vapour-liquid pipe without reverse flow, delay or polymer: the ties
// to its two flashes, area and volumes, the forward end conditions, the values passed through, the
// flows and velocities, the mixture, the energy balance and duty, the transport properties, the
// Reynolds numbers, friction factors and element ties, and the forward drops, density and erosion
// velocity, in this order and in these groups.
TEST(PipeCdp2, TheTypicalPipeEmitsItsEquationsInOrder) {
    auto b = Pipe({{"VALIDPHASES", "Vapor-Liquid"}, {"HTOPT", "Adiabatic"}}, {"A", "B"});
    EXPECT_EQ(
        kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b),
        Join({Own(48, 49, 48),     Eq(50, 50, 2),       Eq(51, 51, 2),       Eq(52, 52, 2),       Own(53, 60, 53),     Own(61, 62, 61),
              Eq(63, 63, 2),       Eq(64, 64, 2),       Eq(65, 65, 2),       Own(66, 74, 66),     Own(149, 151, 149),  Span(174, 175, 152),
              Eq(176, 152, 2),     Span(177, 179, 152), Eq(180, 152, 2),     Eq(181, 152),        Eq(182, 153),        Eq(184, 155),
              Eq(185, 156),        Eq(187, 157, 2),     Eq(188, 158),        Own(202, 204, 160),  Span(213, 216, 163), Span(237, 240, 164),
              Eq(256, 165),        Call(257, 166, 1),   Call(258, 167, 1),   Eq(263, 168),        Span(268, 269, 169), Span(282, 283, 170),
              Call(284, 170, 1),   Call(285, 170, 1),   Call(286, 170, 1),   Call(287, 170, 1),   Call(290, 171, 1),   Call(291, 171, 1),
              Own(292, 293, 172),  Call(294, 174, 1),   Call(295, 175, 1),   Own(296, 297, 176),  Span(300, 301, 178), Eq(302, 179),
              Span(305, 306, 180), Own(307, 314, 181),  Own(315, 316, 189),  Span(319, 320, 191), Eq(321, 192),        Span(324, 325, 193),
              Own(326, 333, 194),  Eq(334, 202),        Span(339, 340, 203), Eq(341, 204),        Span(348, 350, 205), Eq(354, 206),
              Eq(355, 207),        Eq(356, 208)}));
}

// The polymer liquid properties of a variant from its first number (375 on the mixture, 391 on the
// liquid), with `others` non-polymer components and `polymers` polymer ones: the two viscosity calls,
// then at each end the surface-tension and density calls, the copies, the zeros, the polymer's
// surface tensions and weight fractions, and the mixing.
kt::Names PolymerLiquidNames(int first, int others, int polymers) {
    auto end = [&](int k) {
        return Join({Call(k, 209, 1), Call(k + 1, 209, 1), Eq(k + 2, 209, others), Eq(k + 3, 209, polymers), Eq(k + 4, 209, polymers),
                     Eq(k + 5, 209, polymers), Eq(k + 6, 209)});
    };
    return Join({Call(first, 209, 1), Call(first + 1, 209, 1), end(first + 2), end(first + 9)});
}

// A liquid pipe works on the mixture, any other on the liquid phase; 2n + 12 equations with one
// polymer among n components, 2n + 8 with none; the plain liquid viscosity and surface-tension calls
// of the transport block give way to them.
TEST(PipeCdp2, PolymerLiquidPropertiesPerVariant) {
    const struct {
        const char* phases;
        Names components, polymers;
        kt::Names names;
    } cases[] = {
        {"Liquid-Only", {"A", "P"}, {"P"}, PolymerLiquidNames(375, 1, 1)},
        {"liquid-freewater", {"A", "P"}, {"P"}, PolymerLiquidNames(375, 1, 1)},
        {"Vapor-Liquid", {"A", "P"}, {"P"}, PolymerLiquidNames(391, 1, 1)},
        {"Vapor-Liquid-Liquid", {"A", "P"}, {"P"}, PolymerLiquidNames(391, 1, 1)},
        {"Solid-Only", {"A", "P"}, {"P"}, PolymerLiquidNames(391, 1, 1)},
        {"Liquid-Only", {"A", "P"}, {}, PolymerLiquidNames(375, 2, 0)},
        {"Vapor-Liquid-FreeWater", {"A", "P", "Q"}, {"P", "Q"}, PolymerLiquidNames(391, 1, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phases);
        auto b = PolymerPipeOver(c.components, c.polymers, {{"VALIDPHASES", c.phases}});
        kt::Names liquid;
        for (const auto& n : kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 209, 209))
            if (const int k = kt::NumberOf(n); k >= 375 && k <= 406) liquid.push_back(n);
        EXPECT_EQ(liquid, c.names);
        for (const auto& n : kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 168, 171)) {
            const int k = kt::NumberOf(n);
            EXPECT_FALSE(k == 280 || k == 281 || (k >= 286 && k <= 291)) << n;
        }
    }
    EXPECT_EQ(PolymerLiquidNames(375, 1, 1).size(), 2u * 2 + 12);
    EXPECT_EQ(PolymerLiquidNames(375, 2, 0).size(), 2u * 2 + 8);
}

// The polymer liquid properties at a point, both variants: the calls against the stand-in laws
// (polymer viscosity mu_l(T, x) (1 + 0.01 SMOM / sum SFLOW), polymer density rhol(x) ZMOM / sum SFLOW,
// surface tension sum x_k 0.03 (1 - 0.002 (T - 25))), the non-polymer composition, the parachor
// relation (mean parachor 250 from 100 and 300 weighted 1 and 3), the weight fractions and the mixing.
TEST(PipeCdp2, PolymerLiquidResidualsAtAPoint) {
    const Settings point = {{"T_IN", "125"},
                            {"P_IN", "2"},
                            {"T_OUT", "75"},
                            {"P_OUT", "1.5"},
                            {"Z_IN(A)", "0.8"},
                            {"Z_IN(P)", "0.2"},
                            {"Z_OUT(A)", "0.7"},
                            {"Z_OUT(P)", "0.3"},
                            {"X_IN(A)", "0.9"},
                            {"X_IN(P)", "0.1"},
                            {"X_OUT(A)", "0.6"},
                            {"X_OUT(P)", "0.4"},
                            {"X_NP_IN(A)", "0.75"},
                            {"X_NP_IN(P)", "0.05"},
                            {"X_NP_OUT(A)", "0.65"},
                            {"X_NP_OUT(P)", "0.02"},
                            {"X_P_(A)", "0"},
                            {"X_P_(P)", "1"},
                            {"PS(S1)", "100"},
                            {"PS(S2)", "300"},
                            {"SFLOWC_IN(S1)", "1"},
                            {"SFLOWC_IN(S2)", "3"},
                            {"SFLOWC_OUT(S1)", "2"},
                            {"SFLOWC_OUT(S2)", "2"},
                            {"ZMOMC_IN", "0.008"},
                            {"ZMOMC_OUT", "0.015"},
                            {"SMOMC_IN", "200"},
                            {"SMOMC_OUT", "100"},
                            {"MWC(A)", "18"},
                            {"MWC(P)", "50"},
                            {"RHOPOL_IN", "8"},
                            {"RHOPOL_OUT", "5"},
                            {"MW", "40"},
                            {"MW_OUT", "44"},
                            {"MWL", "30"},
                            {"MWL_OUT", "35"},
                            {"WPIN", "0.3"},
                            {"WPOUT", "0.35"},
                            {"SIGMA_NP_IN", "0.025"},
                            {"SIGMA_NP_OUT", "0.022"},
                            {"SIGMA_P_IN", "0.0005"},
                            {"SIGMA_P_OUT", "0.0003"},
                            {"SIGMA1_IN", "0.02"},
                            {"SIGMA1", "0.018"},
                            {"VISL_IN", "0.9"},
                            {"VISL", "0.8"}};
    const Settings mixture = {{"VALIDPHASES", "Liquid-Only"}};
    const Settings liquid = {{"VALIDPHASES", "Vapor-Liquid"}};
    // The pure polymer's liquid density, component 1's 50 / 1.5; the polymer's surface tensions, the
    // inner products 0.001 250 8 50 0.008 = 0.8 and 0.001 200 5 50 0.015 = 0.75.
    const double rholP = 50 / 1.5, sigmaPIn = 0.001 * std::pow(0.8, 4), sigmaPOut = 0.001 * std::pow(0.75, 4);
    const double in = std::exp(-1.0), out = std::exp(-0.5);  // the liquid viscosities' temperature factors
    const struct {
        Settings options;
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        {mixture, "EQL_Eqn375[1]", 0, 0.9 - (0.8 * 0.5 + 0.2 * 0.6) * in * (1 + 0.01 * 200 / 4)},
        {mixture, "EQL_Eqn376[1]", 0, 0.8 - (0.7 * 0.5 + 0.3 * 0.6) * out * (1 + 0.01 * 100 / 4)},
        {mixture, "EQL_Eqn377[1]", 0, 0.025 - (0.75 + 0.05) * 0.03 * (1 - 0.002 * 100)},
        {mixture, "EQL_Eqn378[1]", 0, 8 - rholP * 0.008 / 4},
        {mixture, "EQL_Eqn379", 0, 0.75 - 0.8},
        {mixture, "EQL_Eqn380", 0, 0.05},
        {mixture, "EQL_Eqn381", 0, 0.0005 - sigmaPIn},
        {mixture, "EQL_Eqn382", 0, 0.3 - 0.2 * 50 / 40},
        {mixture, "EQL_Eqn383", 0, 0.02 - (0.3 * 0.0005 + 0.7 * 0.025)},
        {With(mixture, {{"WPIN", "0"}}), "EQL_Eqn383", 0, 0.02 - 0.025},
        {With(mixture, {{"WPIN", "1"}}), "EQL_Eqn383", 0, 0.02 - 0.0005},
        {mixture, "EQL_Eqn384[1]", 0, 0.022 - (0.65 + 0.02) * 0.03 * (1 - 0.002 * 50)},
        {mixture, "EQL_Eqn385[1]", 0, 5 - rholP * 0.015 / 4},
        {mixture, "EQL_Eqn386", 0, 0.65 - 0.7},
        {mixture, "EQL_Eqn387", 0, 0.02},
        {mixture, "EQL_Eqn388", 0, 0.0003 - sigmaPOut},
        {mixture, "EQL_Eqn389", 0, 0.35 - 0.3 * 50 / 44},
        {mixture, "EQL_Eqn390", 0, 0.018 - (0.35 * 0.0003 + 0.65 * 0.022)},
        {liquid, "EQL_Eqn391[1]", 0, 0.9 - (0.9 * 0.5 + 0.1 * 0.6) * in * (1 + 0.01 * 200 / 4)},
        {liquid, "EQL_Eqn392[1]", 0, 0.8 - (0.6 * 0.5 + 0.4 * 0.6) * out * (1 + 0.01 * 100 / 4)},
        {liquid, "EQL_Eqn393[1]", 0, 0.025 - (0.75 + 0.05) * 0.03 * (1 - 0.002 * 100)},
        {liquid, "EQL_Eqn394[1]", 0, 8 - rholP * 0.008 / 4},
        {liquid, "EQL_Eqn395", 0, 0.75 - 0.9},
        {liquid, "EQL_Eqn396", 0, 0.05},
        {liquid, "EQL_Eqn397", 0, 0.0005 - sigmaPIn},
        {liquid, "EQL_Eqn398", 0, 0.3 - 0.1 * 50 / 30},
        {liquid, "EQL_Eqn399", 0, 0.02 - (0.3 * 0.0005 + 0.7 * 0.025)},
        {liquid, "EQL_Eqn400[1]", 0, 0.022 - (0.65 + 0.02) * 0.03 * (1 - 0.002 * 50)},
        {liquid, "EQL_Eqn401[1]", 0, 5 - rholP * 0.015 / 4},
        {liquid, "EQL_Eqn402", 0, 0.65 - 0.6},
        {liquid, "EQL_Eqn403", 0, 0.02},
        {liquid, "EQL_Eqn404", 0, 0.0003 - sigmaPOut},
        {liquid, "EQL_Eqn405", 0, 0.35 - 0.4 * 50 / 35},
        {liquid, "EQL_Eqn406", 0, 0.018 - (0.35 * 0.0003 + 0.65 * 0.022)},
    };
    for (const auto& c : cases) {
        auto b = PolymerPipe(With(point, c.options));
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-12) << c.name;
    }
}

// Counting and emission agree for every phase set, with and without reverse-flow mode, the delay and
// polymer properties. Reverse-flow mode adds to the equation indices only what its branches share in
// group 152 (8 + 3n for 6 + 2n) and the reverse availability.
// Groups 172 to 201, the Reynolds numbers, friction factors and element ties, hold 34 equations
// whatever the options.
TEST(PipeCdp2, CountingAndEmissionAgreeForEveryOption) {
    const Settings heats[] = {{{"HTOPT", "Adiabatic"}},
                              {{"HTOPT", "Linear temperature profile"}},
                              {{"HTOPT", "Constant temperature"}},
                              {{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}};
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid", "Vapor-Liquid-FreeWater",
                               "Vapor-Liquid-Liquid", "Solid-Only"})
        for (const char* delay : {"No", "Yes"})
            for (const char* polymer : {"No", "Yes"})
                for (const Settings& heat : heats) {
                    int counted[2] = {0, 0};
                    // A vapour-only pipe with polymer properties is refused (below).
                    if (phases == std::string("Vapor-Only") && polymer == std::string("Yes")) continue;
                    const std::string label = std::string(phases) + " " + delay + " " + polymer + " " + heat[0].second;
                    for (const bool reverse : {false, true}) {
                        const Settings values = With(heat, {{"VALIDPHASES", phases},
                                                            {"PFREFFECT", delay},
                                                            {"GLOBALRFLOW", reverse ? "true" : "false"},
                                                            {"PDRIVEN", "true"}});
                        auto b = polymer == std::string("Yes") ? PolymerPipe(values) : Pipe(values, {"A", "P"});
                        for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << " " << reverse << ": " << finding;
                        counted[reverse] = b->As<EQL_PIPE_CDP2>().m_localEqnCount;
                        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 172, 201).size(), 34u) << label << " " << reverse;
                    }
                    // Outside reverse-flow mode the polymer ends add 4 + 2 segments.
                    EXPECT_EQ(counted[1] - counted[0], 5 - (polymer == std::string("Yes") ? 8 : 0)) << label;
                }
    // The heat-transfer options, with and without polymer properties: one equation in each of the
    // groups 165 to 167.
    for (const char* heat : {"Adiabatic", "Thermal", "Constant temperature"})
        for (const char* flags : {"No", "Yes"})
            for (const char* polymer : {"No", "Yes"}) {
                const Settings values = {{"HTOPT", heat}, {"HTSPEC", flags}, {"HFLUX", flags}, {"VALIDPHASES", "Liquid-Only"}};
                auto b = polymer == std::string("Yes") ? PolymerPipe(values) : Pipe(values, {"A", "P"});
                for (const auto& finding : b->Conformance()) ADD_FAILURE() << heat << flags << polymer << ": " << finding;
                EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP2>(*b, 165, 167).size(), 3u) << heat << flags << polymer;
            }
}

// Polymer properties with a vapour-only pipe: refused as the equations are built, in one line that
// names both options.
TEST(PipeCdp2, PolymerPropertiesWithAVapourOnlyPipeAreRefused) {
    try {
        PolymerPipe({{"VALIDPHASES", "Vapor-Only"}});
        ADD_FAILURE() << "not refused";
    } catch (const EQL_HostError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("POLYMERPROP"), std::string::npos) << what;
        EXPECT_NE(what.find("VALIDPHASES"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

// The window "EQL_If10" closes only once more than TAU hours have passed: at exactly TAU hours (48
// time units of 60 seconds) the pipe is still filling, and with no start flow (FVOL0 0, not above
// EPS 1e-5) its time constant is V / EPS = 2e-5 / 1e-5 = 2 hours, the residual TAU - 2; a moment
// later the pipe holds the volume of the last TAU hours, V - (VCUM - VCUM_OLD) = 2e-5 - 2.
TEST(PipeCdp2, TheDelayWindowClosesOnlyAfterTauHours) {
    auto b = Pipe(With(kPoint, {{"GLOBALTIMESCALER", "60"}, {"PFREFFECT", "Yes"}, {"FVOL0", "0"}, {"V", "2e-5"}, {"VCUM", "3"}, {"VCUM_OLD", "1"}}));
    eqx::EvalContext at;
    at.time = 48.0;
    const double tau = at.time * (kestrel::kHoursPerSecond * 60);
    kt::Property(*b, "TAU").SetCurrentValue(tau);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn199", at), tau - 2, 1e-9);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn197", at), EQL_HostError);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn198", at), EQL_HostError);
    // 0.8 hours have passed, however small the flow: the start flow is the one held from time 0.
    kt::Property(*b, "FVOL_ABS").SetCurrentValue(1e-7);
    EXPECT_NO_THROW(kt::ResidualAt(*b, "EQL_Eqn196", at));
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn195", at), EQL_HostError);
    eqx::EvalContext later;
    later.time = 48.5;
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn197", later), 2e-5 - (3 - 1), 1e-12);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn199", later), EQL_HostError);
}

}  // namespace pipe_cdp2_test
