// The lumped pipe, third version, from its mole balance to its transport properties: which statements
// each option makes (the mole balance on flows or per mole, the plug-flow delay, the signs of the
// flow quantities, the mixture of each phase set, the energy balance, the duty, the viscosities and
// surface tensions), and their residuals at a point computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/model/constants.h"
#include "models/pipe/pipe_cdp3.h"
#include "support/built_model.h"

namespace pipe_cdp3_balance_test {

using kt::Call;
using kt::Eq;
using kt::Names;
using kt::Own;
using kt::Settings;
using kt::Span;

// The pipe alone over the components A and B, every external a stand-in (its ports among them); on
// the true components of a chemistry when `chemistry` is set.
std::unique_ptr<kt::Built> Pipe(const Settings& values, bool chemistry = false) {
    auto b = std::make_unique<kt::Built>("PIPE_CDP3", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    if (chemistry) {
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("C1\""));
    }
    b->Run(values);
    return b;
}

Names Join(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Settings With(Settings values, const Settings& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

const Settings kDelay = {{"PFREFFECT", "Yes"}};
const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// Groups 194 to 200: the mole balance per mole or, on true components, on flows, with the delayed
// inlet composition under the plug-flow delay ("yes" in any case), whose block of five IFs holds one
// equation per branch; the flow quantities, whose signs follow the inlet flow in reverse-flow mode
// only. Counting and emission agree.
TEST(PipeCdp3Balance, MoleBalanceDelayAndFlowDirectionByOption) {
    const Names flows = Own(244, 246, 197);
    const Names fixedSigns = Span(255, 258, 200);
    const Names delay = Join({Call(231, 196, 1), Span(232, 241, 196), Eq(242, 196, 2), Eq(243, 196)});
    const struct {
        Settings options;
        bool chemistry;
        Names made;
    } cases[] = {
        {{}, false, Join({Eq(227, 194), Eq(229, 194, 2), Eq(230, 195), flows, fixedSigns})},
        {{{"PFREFFECT", "yes"}}, false, Join({Eq(227, 194), Eq(228, 194, 2), Eq(230, 195), delay, flows, fixedSigns})},
        {{}, true, Join({Eq(224, 194), Eq(226, 194, 2), Eq(230, 195), flows, fixedSigns})},
        {kDelay, true, Join({Eq(224, 194), Eq(225, 194, 2), Eq(230, 195), delay, flows, fixedSigns})},
        {kReverse, false, Join({Eq(227, 194), Eq(229, 194, 2), Eq(230, 195), flows, Span(247, 254, 200)})},
        {{{"PDRIVEN", "true"}}, false, Join({Eq(227, 194), Eq(229, 194, 2), Eq(230, 195), flows, fixedSigns})},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.options, c.chemistry);
        const std::string label = (c.options.empty() ? std::string("defaults") : c.options[0].first) + (c.chemistry ? ", true" : "");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 194, 200), c.made) << label;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
    }
}

// Groups 201 and 205 to 208 by phase set: the mixture block of the set; the relative roughness; the
// liquid volume fraction, the viscosities and the surface tensions, the overall composition's for a
// single phase and the liquid's otherwise. Polymer properties take the liquid viscosity and surface
// tension calls away; a phase set the pipe does not know makes only the liquid's surface tension.
TEST(PipeCdp3Balance, MixtureAndTransportPropertiesByPhaseSet) {
    const Names overallTension = Join({Call(332, 208, 1), Call(333, 208, 1)});
    const Names liquidTension = Join({Call(334, 208, 1), Call(335, 208, 1)});
    const Names roughness = Eq(307, 205);
    const struct {
        const char* phases;
        bool polymer;
        Names made;
    } cases[] = {
        {"Vapor-Only", false,
         Join({Span(259, 262, 201), roughness, Span(308, 309, 206), Span(314, 317, 207), Call(318, 207, 1), Call(319, 207, 1),
               overallTension})},
        {"Liquid-Only", false,
         Join({Span(263, 266, 201), roughness, Span(310, 311, 206), Span(320, 323, 207), Call(324, 207, 1), Call(325, 207, 1),
               overallTension})},
        {"Liquid-Only", true, Join({Span(263, 266, 201), roughness, Span(310, 311, 206), Span(320, 323, 207)})},
        {"LIQUID-FREEWATER", false,
         Join({Span(267, 274, 201), Eq(275, 201, 2), Eq(276, 201, 2), Span(277, 278, 201), roughness, Span(310, 311, 206),
               Span(320, 323, 207), Call(324, 207, 1), Call(325, 207, 1), overallTension})},
        {"Vapor-Liquid", false,
         Join({Span(279, 282, 201), roughness, Span(312, 313, 206), Span(326, 327, 207), Call(328, 207, 1), Call(329, 207, 1),
               Call(330, 207, 1), Call(331, 207, 1), liquidTension})},
        {"Vapor-Liquid", true,
         Join({Span(279, 282, 201), roughness, Span(312, 313, 206), Span(326, 327, 207), Call(328, 207, 1), Call(329, 207, 1)})},
        {"Vapor-Liquid-Liquid", false,
         Join({Span(283, 292, 201), Eq(293, 201, 2), Eq(294, 201, 2), Call(295, 201, 1), Call(296, 201, 1), roughness, Span(312, 313, 206),
               Span(326, 327, 207), Call(328, 207, 1), Call(329, 207, 1), Call(330, 207, 1), Call(331, 207, 1), liquidTension})},
        {"Vapor-Liquid-FreeWater", false,
         Join({Span(283, 292, 201), Eq(293, 201, 2), Eq(294, 201, 2), Call(295, 201, 1), Call(296, 201, 1), roughness, Span(312, 313, 206),
               Span(326, 327, 207), Call(328, 207, 1), Call(329, 207, 1), Call(330, 207, 1), Call(331, 207, 1), liquidTension})},
        {"Solid-Only", false, Join({roughness, liquidTension})},
    };
    for (const auto& c : cases) {
        Settings options = {{"VALIDPHASES", c.phases}};
        if (c.polymer) options.push_back({"POLYMERPROP", "Yes"});
        auto b = Pipe(options);
        const std::string label = std::string(c.phases) + (c.polymer ? ", polymer" : "");
        EXPECT_EQ(Join({kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 201, 201), kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 205, 208)}), c.made)
            << label;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
    }
}

// Groups 202 to 204: the energy balance on flows with true components, per mole without, from the
// delayed inlet enthalpy with the plug-flow delay; the duty per mole of feed; the duty of the heat
// option (the specified one through the limiting call, or with "Thermal" the wall, the flux, both or
// none; any other text none).
TEST(PipeCdp3Balance, EnergyBalanceAndDutyByOption) {
    const Names perMole = Call(301, 203, 1);
    const struct {
        Settings options;
        bool chemistry;
        Names made;
    } cases[] = {
        {{{"HEATOPT", "Adiabatic"}}, false, Join({Eq(300, 202), perMole, Call(302, 204, 1)})},
        {With(kDelay, {{"HEATOPT", "Linear temperature profile"}}), false, Join({Eq(299, 202), perMole, Call(302, 204, 1)})},
        {{{"HEATOPT", "Constant temperature"}}, true, Join({Eq(298, 202), perMole, Call(302, 204, 1)})},
        {With(kDelay, {{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "Yes"}}), true,
         Join({Eq(297, 202), perMole, Eq(303, 204)})},
        {{{"HEATOPT", "thermal"}, {"HTSPEC", "Yes"}}, false, Join({Eq(300, 202), perMole, Eq(304, 204)})},
        {{{"HEATOPT", "Thermal"}, {"QFLUXSPEC", "Yes"}}, false, Join({Eq(300, 202), perMole, Eq(305, 204)})},
        {{{"HEATOPT", "Thermal"}}, false, Join({Eq(300, 202), perMole, Eq(306, 204)})},
    };
    for (const auto& c : cases) {
        auto b = Pipe(c.options, c.chemistry);
        const std::string label = c.options.back().second + (c.chemistry ? ", true" : "");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPE_CDP3>(*b, 202, 204), c.made) << label;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << label << ": " << finding;
    }
}

// A point of the pipe's values, distinct enough that a changed operand changes a residual.
const Settings kPoint = {
    {"GLOBALTIMESCALER", "60"},
    {"T_IN", "300"},
    {"T_OUT", "290"},
    {"P_IN", "5"},
    {"P_OUT", "4"},
    {"Z_IN(A)", "0.6"},
    {"Z_IN(B)", "0.4"},
    {"Z_OUT(A)", "0.55"},
    {"Z_OUT(B)", "0.45"},
    {"ZDELAY(A)", "0.5"},
    {"ZDELAY(B)", "0.42"},
    {"GEN(A)", "0.02"},
    {"GEN(B)", "0.05"},
    {"H_IN", "-12"},
    {"H_OUT", "-10"},
    {"HDELAY", "-11"},
    {"H_DIFF", "0.4"},
    {"Q", "3"},
    {"QR", "2.5"},
    {"RHO_IN", "2"},
    {"RHO_OUT", "1.6"},
    {"FVOL", "3"},
    {"FVOL_ABS", "2.5"},
    {"FVOL0", "2.4"},
    {"VCUM", "20"},
    {"VCUM_OLD", "13"},
    {"TAU", "0.8"},
    {"V", "2"},
    {"SOLMODE", "0"},
    {"AREA_PIPE", "0.03"},
    {"VEL", "2"},
    {"VEL_IN", "1.5"},
    {"VEL_ABS", "2.5"},
    {"VEL_IN_ABS", "1.25"},
    {"REYNO", "1000"},
    {"REYNO_IN", "900"},
    {"REYNO_ABS", "1200"},
    {"REYNO_IN_ABS", "950"},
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
    {"RHOV_IN", "1.8"},
    {"RHOV_OUT", "1.5"},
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
    {"U", "2"},
    {"Q_FLUX_L", "50"},
    {"T_AMB_IN", "280"},
    {"T_AMB_OUT", "310"},
    {"DIAM", "0.2"},
    {"L", "100"},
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
};
constexpr double kPi = 3.141593;  // the flowsheet's "PI"

// The ports' values (the enclosing block's): the feed flow `flow`, the product flow 5.5 at the molar
// volume 0.5.
void SetPorts(EQL_PIPE_CDP3& pipe, double flow) {
    (*pipe.IN_F).F.SetCurrentValue(flow);
    (*pipe.OUT_P).F.SetCurrentValue(5.5);
    (*pipe.OUT_P).V.SetCurrentValue(0.5);
}

// Residuals at kPoint (feed flow 6), by hand: the mole balances, the outlet molar volume, the delay at
// time zero (delays read the present values), the flow quantities and their signs (a feed flow of 0
// counts as forward), every mixture row (the merged liquid at BETA 1 and 0), the energy balances and
// duties, the roughness, the liquid volume fractions and the viscosities that are not calls.
TEST(PipeCdp3Balance, ResidualsAtAPointComputedByHand) {
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}};
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}};
    const Settings lwe1 = {{"VALIDPHASES", "Liquid-FreeWater"}, {"BETA_IN", "1"}, {"BETA_OUT", "1"}};
    const Settings lwe0 = {{"VALIDPHASES", "Liquid-FreeWater"}, {"BETA_IN", "0"}, {"BETA_OUT", "0"}};
    const Settings three = {{"VALIDPHASES", "vapor-liquid-freewater"}, {"BETA_IN", "1"}, {"BETA_OUT", "0"}};
    const Settings thermal = {{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "Yes"}};
    // Through the wall from the mean ambient 295 to the outlet's 290, and the flux over the length.
    const double wall = 0.0036 * 2 * (kPi * 0.2 * (100 * (0.5 * (310 + 280) - 290)));
    const double flux = 0.0036 * 50 / 1000 * 100;
    const struct {
        Settings options;
        bool chemistry;
        double flow;  // the feed port's
        const char* name;
        int nth;
        double residual;
    } cases[] = {
        // Mole balances: on flows, the generation per mole of outlet flow; the outlet molar volume.
        {{}, true, 6, "EQL_Eqn224", 0, 6 - 5.5 * (1 - (0.02 + 0.05))},
        {kDelay, true, 6, "EQL_Eqn225", 0, 6 * 0.5 - 5.5 * (0.55 - 0.02)},
        {{}, true, 6, "EQL_Eqn226", 1, 6 * 0.4 - 5.5 * (0.45 - 0.05)},
        {{}, false, 6, "EQL_Eqn227", 0, 6 - 5.5},
        {kDelay, false, 6, "EQL_Eqn228", 1, 0.42 - 0.45},
        {{}, false, 6, "EQL_Eqn229", 0, 0.6 - 0.55},
        {{}, false, 6, "EQL_Eqn230", 0, 1 - 0.5 * 1.6},
        // The delay at time zero, solution mode 0; no flow above EPS makes FVOL_ABS EPS, no start flow
        // TAU V / EPS.
        {kDelay, false, 6, "EQL_Eqn232", 0, 2.5 - 3},
        {With(kDelay, {{"FVOL", "-1e-6"}}), false, 6, "EQL_Eqn233", 0, 2.5 - 1e-5},
        {kDelay, false, 6, "EQL_Eqn236", 0, 13 - 20},
        {kDelay, false, 6, "EQL_Eqn237", 0, 2.4 - 2.5},
        {kDelay, false, 6, "EQL_Eqn240", 0, 2 - (20 - 13 + 2.4 * (0.8 - 0))},
        {With(kDelay, {{"FVOL0", "0"}}), false, 6, "EQL_Eqn241", 0, 0.8 - 2 / 1e-5},
        {kDelay, false, 6, "EQL_Eqn242", 0, 0.5 - 0.6},
        {kDelay, false, 6, "EQL_Eqn243", 0, -11 - -12},
        // Flow quantities from the feed flow, and their signs.
        {{}, false, 6, "EQL_Eqn244", 0, 6 - 3 * 1.6},
        {{}, false, 6, "EQL_Eqn245", 0, 6 - 3600 * 1.5 * (0.03 * 2)},
        {{}, false, 6, "EQL_Eqn246", 0, 6 - 3600 * 2 * (0.03 * 1.6)},
        {{}, false, 6, "EQL_Eqn255", 0, 2 - 2.5},
        {{}, false, 6, "EQL_Eqn256", 0, 1.5 - 1.25},
        {{}, false, 6, "EQL_Eqn257", 0, 1000 - 1200},
        {{}, false, 6, "EQL_Eqn258", 0, 900 - 950},
        {kReverse, false, 0, "EQL_Eqn247", 0, 2 - 2.5},
        {kReverse, false, 0, "EQL_Eqn248", 0, 1.5 - 1.25},
        {kReverse, false, 0, "EQL_Eqn249", 0, 1000 - 1200},
        {kReverse, false, 0, "EQL_Eqn250", 0, 900 - 950},
        {kReverse, false, -2, "EQL_Eqn251", 0, 2 + 2.5},
        {kReverse, false, -2, "EQL_Eqn252", 0, 1.5 + 1.25},
        {kReverse, false, -2, "EQL_Eqn253", 0, 1000 + 1200},
        {kReverse, false, -2, "EQL_Eqn254", 0, 900 + 950},
        // Mixture properties.
        {vapour, false, 6, "EQL_Eqn259", 0, 2 - 1.8},
        {vapour, false, 6, "EQL_Eqn260", 0, 1.6 - 1.5},
        {vapour, false, 6, "EQL_Eqn261", 0, 20 - 18},
        {vapour, false, 6, "EQL_Eqn262", 0, 21 - 20},
        {liquid, false, 6, "EQL_Eqn263", 0, 2 - 40},
        {liquid, false, 6, "EQL_Eqn264", 0, 1.6 - 40},
        {liquid, false, 6, "EQL_Eqn265", 0, 20 - 30},
        {liquid, false, 6, "EQL_Eqn266", 0, 21 - 20},
        {lwe1, false, 6, "EQL_Eqn267", 0, 30 - 18},
        {lwe0, false, 6, "EQL_Eqn267", 0, 30 - 60},
        {lwe1, false, 6, "EQL_Eqn268", 0, 32 - 58},
        {lwe0, false, 6, "EQL_Eqn268", 0, 32 - 17},
        {lwe1, false, 6, "EQL_Eqn269", 0, 20 - 30},
        {lwe1, false, 6, "EQL_Eqn270", 0, 21 - 32},
        {lwe1, false, 6, "EQL_Eqn271", 0, 2 - 40},
        {lwe1, false, 6, "EQL_Eqn272", 0, 1.6 - 35},
        {lwe1, false, 6, "EQL_Eqn273", 0, 1 - 40.0 / 50},
        {lwe0, false, 6, "EQL_Eqn273", 0, 1 - 40.0 / 45},
        {lwe1, false, 6, "EQL_Eqn274", 0, 1 - 35.0 / 45},
        {lwe0, false, 6, "EQL_Eqn274", 0, 1 - 35.0 / 25},
        {lwe1, false, 6, "EQL_Eqn275", 0, 0.5 - 0.3},
        {lwe0, false, 6, "EQL_Eqn275", 0, 0.5 - 0.9},
        {lwe1, false, 6, "EQL_Eqn276", 1, 0.2 - 0.1},
        {lwe0, false, 6, "EQL_Eqn276", 1, 0.2 - 0.6},
        {lwe1, false, 6, "EQL_Eqn277", 0, 1 - 0.1},
        {lwe0, false, 6, "EQL_Eqn278", 0, 0 - 0.3},
        {{}, false, 6, "EQL_Eqn279", 0, 20 - (0.25 * 30 + 0.75 * 18)},
        {{}, false, 6, "EQL_Eqn280", 0, 21 - (0.4 * 32 + 0.3 * 28)},
        {{}, false, 6, "EQL_Eqn281", 0, 1 - 2 * (0.25 / 40 + 0.75 / 1.8)},
        {{}, false, 6, "EQL_Eqn282", 0, 1 - 1.6 * (0.4 / 35 + 0.3 / 1.5)},
        {three, false, 6, "EQL_Eqn283", 0, 30 - 18},
        {three, false, 6, "EQL_Eqn284", 0, 32 - 17},
        {three, false, 6, "EQL_Eqn285", 0, 20 - (0.25 * 30 + 0.75 * 18)},
        {three, false, 6, "EQL_Eqn286", 0, 21 - (0.4 * 32 + 0.3 * 28)},
        {three, false, 6, "EQL_Eqn287", 0, 0.25 - (0.1 + 0.1)},
        {three, false, 6, "EQL_Eqn288", 0, 0.4 - (0.3 + 0.05)},
        {three, false, 6, "EQL_Eqn289", 0, 1 - 2 * (0.25 / 40 + 0.75 / 1.8)},
        {three, false, 6, "EQL_Eqn290", 0, 1 - 1.6 * (0.4 / 35 + 0.3 / 1.5)},
        {three, false, 6, "EQL_Eqn291", 0, 1 - 40.0 / 50},
        {three, false, 6, "EQL_Eqn292", 0, 1 - 35.0 / 25},
        {three, false, 6, "EQL_Eqn293", 0, 0.5 - 0.3},
        {three, false, 6, "EQL_Eqn294", 1, 0.2 - 0.6},
        // Energy balances; the duty per mole of feed and the specified duty, far inside the limits,
        // through their routines; the duties of "Thermal".
        {{}, false, 6, "EQL_Eqn300", 0, -12 - -10 + 0.4},
        {kDelay, false, 6, "EQL_Eqn299", 0, -11 - -10 + 0.4},
        {{}, true, 6, "EQL_Eqn298", 0, 6 * -12 - 5.5 * -10 + 6 * 0.4},
        {kDelay, true, 6, "EQL_Eqn297", 0, 6 * -11 - 5.5 * -10 + 6 * 0.4},
        {{}, false, 6, "EQL_Eqn301[1]", 0, 0.4 - 3.0 / 6},
        {{{"HEATOPT", "Adiabatic"}}, false, 6, "EQL_Eqn302[1]", 0, 3 - 2.5},
        {thermal, false, 6, "EQL_Eqn303", 0, 3 - (wall + flux)},
        {With(thermal, {{"QFLUXSPEC", "No"}}), false, 6, "EQL_Eqn304", 0, 3 - wall},
        {With(thermal, {{"HTSPEC", "No"}}), false, 6, "EQL_Eqn305", 0, 3 - flux},
        {{{"HEATOPT", "Thermal"}}, false, 6, "EQL_Eqn306", 0, 3},
        // Roughness, liquid volume fractions and viscosities.
        {{}, false, 6, "EQL_Eqn307", 0, 0.03 - 0.004 / 0.2},
        {vapour, false, 6, "EQL_Eqn308", 0, 0.2},
        {vapour, false, 6, "EQL_Eqn309", 0, 0.1},
        {liquid, false, 6, "EQL_Eqn310", 0, -1 + 0.2},
        {lwe1, false, 6, "EQL_Eqn311", 0, -1 + 0.1},
        {{}, false, 6, "EQL_Eqn312", 0, 0.1 * 40 - 0.25 * 2},
        {three, false, 6, "EQL_Eqn313", 0, 0.2 * 35 - 0.4 * 1.6},
        {vapour, false, 6, "EQL_Eqn314", 0, 0.5 - 0.02},
        {vapour, false, 6, "EQL_Eqn315", 0, 0.9 - 0.02},
        {vapour, false, 6, "EQL_Eqn316", 0, 0.4 - 0.03},
        {vapour, false, 6, "EQL_Eqn317", 0, 0.8 - 0.03},
        {liquid, false, 6, "EQL_Eqn320", 0, 0.5 - 0.9},
        {lwe1, false, 6, "EQL_Eqn321", 0, 0.02 - 0.9},
        {liquid, false, 6, "EQL_Eqn322", 0, 0.4 - 0.8},
        {liquid, false, 6, "EQL_Eqn323", 0, 0.03 - 0.8},
        {{}, false, 6, "EQL_Eqn326", 0, 0.5 - (0.1 * 0.9 + (1 - 0.1) * 0.02)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, false, 6, "EQL_Eqn327", 0, 0.4 - (0.2 * 0.8 + (1 - 0.2) * 0.03)},
    };
    for (const auto& c : cases) {
        auto b = Pipe(With(kPoint, c.options), c.chemistry);
        SetPorts(b->As<EQL_PIPE_CDP3>(), c.flow);
        EXPECT_NEAR(b->ResidualOf(c.name, c.nth), c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual))) << c.name;
    }
}

// The variables each procedure call hands its routine, its output first: the solution mode, the
// liquid shares, the duty per mole of feed, the viscosities and the surface tensions of each kind of
// phase set at both ends.
TEST(PipeCdp3Balance, ProcedureCallsTakeTheirArguments) {
    auto vapour = Pipe(With(kPoint, {{"VALIDPHASES", "Vapor-Only"}, {"PFREFFECT", "Yes"}}));
    auto liquid = Pipe(With(kPoint, {{"VALIDPHASES", "Liquid-Only"}}));
    auto three = Pipe(With(kPoint, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}));
    auto& v = vapour->As<EQL_PIPE_CDP3>();
    auto& l = liquid->As<EQL_PIPE_CDP3>();
    auto& t = three->As<EQL_PIPE_CDP3>();
    using Vars = std::vector<EQL_VarParam*>;
    const struct {
        kt::Built* b;
        const char* name;
        Vars variables;
    } cases[] = {
        {vapour.get(), "EQL_Eqn231[1]", {&v.SOLMODE}},
        {vapour.get(), "EQL_Eqn301[1]", {&v.H_DIFF, &v.Q, &(*v.IN_F).F}},
        {three.get(), "EQL_Eqn295[1]", {&t.BETA_IN, &t.LF1_IN, &t.LF_IN}},
        {three.get(), "EQL_Eqn296[1]", {&t.BETA_OUT, &t.LF1_OUT, &t.LF_OUT}},
        {vapour.get(), "EQL_Eqn318[1]", {&v.VISG_IN, &v.T_IN, &v.P_IN, &v.Z_IN("A"), &v.Z_IN("B")}},
        {vapour.get(), "EQL_Eqn319[1]", {&v.VISG, &v.T_OUT, &v.P_OUT, &v.Z_OUT("A"), &v.Z_OUT("B")}},
        {liquid.get(), "EQL_Eqn324[1]", {&l.VISL_IN, &l.T_IN, &l.P_IN, &l.Z_IN("A"), &l.Z_IN("B")}},
        {liquid.get(), "EQL_Eqn325[1]", {&l.VISL, &l.T_OUT, &l.P_OUT, &l.Z_OUT("A"), &l.Z_OUT("B")}},
        {three.get(), "EQL_Eqn328[1]", {&t.VISG_IN, &t.T_IN, &t.P_IN, &t.Y_IN("A"), &t.Y_IN("B")}},
        {three.get(), "EQL_Eqn329[1]", {&t.VISG, &t.T_OUT, &t.P_OUT, &t.Y_OUT("A"), &t.Y_OUT("B")}},
        {three.get(), "EQL_Eqn330[1]", {&t.VISL_IN, &t.T_IN, &t.P_IN, &t.X_IN("A"), &t.X_IN("B")}},
        {three.get(), "EQL_Eqn331[1]", {&t.VISL, &t.T_OUT, &t.P_OUT, &t.X_OUT("A"), &t.X_OUT("B")}},
        {liquid.get(), "EQL_Eqn332[1]", {&l.SIGMA1_IN, &l.T_IN, &l.P_IN, &l.Z_IN("A"), &l.Z_IN("B")}},
        {vapour.get(), "EQL_Eqn333[1]", {&v.SIGMA1, &v.T_OUT, &v.P_OUT, &v.Z_OUT("A"), &v.Z_OUT("B")}},
        {three.get(), "EQL_Eqn334[1]", {&t.SIGMA1_IN, &t.T_IN, &t.P_IN, &t.X_IN("A"), &t.X_IN("B")}},
        {three.get(), "EQL_Eqn335[1]", {&t.SIGMA1, &t.T_OUT, &t.P_OUT, &t.X_OUT("A"), &t.X_OUT("B")}},
    };
    for (const auto& c : cases) {
        const eqx::EquationSet set = c.b->Equations();
        const eqx::EquationView* e = set.Find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        Vars variables;
        for (const auto& term : e->procTerms) variables.push_back(term.var);
        EXPECT_EQ(variables, c.variables) << c.name;
    }
}

// The plug-flow delay at time zero takes the THEN branch of "EQL_If12" (the start flow is the flow)
// and the ELSE branch of "EQL_If13" (less than TAU hours have passed); with the delays reading the
// present values, V = VCUM - VCUM_OLD + FVOL0 TAU makes TAU = V / |FVOL|. Later in the run (more than
// TAU hours at 60 seconds a time unit) the start flow is the one recorded at time zero and the pipe
// holds the volume of the last TAU hours; in solution mode 1 the cumulative volume decays.
TEST(PipeCdp3Balance, DelayFromTheStartAndLaterInTheRun) {
    auto b = Pipe(With(kPoint, {{"PFREFFECT", "Yes"},
                                {"FVOL", "-2.5"},
                                {"FVOL_ABS", "2.5"},
                                {"FVOL0", "2.5"},
                                {"VCUM", "20"},
                                {"VCUM_OLD", "20"},
                                {"TAU", "0.8"},
                                {"V", "2"},
                                {"GLOBALRFLOW", "true"},
                                {"PDRIVEN", "true"}}));
    auto& pipe = b->As<EQL_PIPE_CDP3>();
    SetPorts(pipe, -2.5 * 1.6);
    const eqx::EvalContext start;
    for (const char* name : {"EQL_Eqn232", "EQL_Eqn236", "EQL_Eqn237", "EQL_Eqn240"})
        EXPECT_NEAR(kt::ResidualAt(*b, name, start), 0.0, 1e-12) << name;
    for (const char* name : {"EQL_Eqn233", "EQL_Eqn238", "EQL_Eqn239", "EQL_Eqn241"})
        EXPECT_THROW(kt::ResidualAt(*b, name, start), EQL_HostError) << name;
    pipe.TAU.SetCurrentValue(0.9);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn240", start), 2 - 2.5 * 0.9, 1e-12);

    eqx::EvalContext later;
    later.time = 60.0;  // one hour
    later.Record(pipe.FVOL_ABS, 0.0, 2.0);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn238", later), 2.5 - 2.0, 1e-12);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn239", later), 2 + (20 - 20), 1e-12);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn240", later), EQL_HostError);
    pipe.VCUM.DERIVATIVE().SetCurrentValue(0.1);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn235", later), 0.1 * (3600 / 60.0) - 2.5, 1e-12);
    pipe.SOLMODE.SetCurrentValue(1.0);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn234", later), 0.1 + 20, 1e-12);
}

// The window "EQL_If13" closes only once more than TAU hours have passed: at exactly TAU hours (48
// time units of 60 seconds) the pipe is still filling, and with no start flow (FVOL0 0, not above
// EPS 1e-5) its time constant is V / EPS = 2e-5 / 1e-5 = 2 hours, the residual TAU - 2; a moment
// later the pipe holds the volume of the last TAU hours, V - (VCUM - VCUM_OLD) = 2e-5 - 2.
TEST(PipeCdp3Balance, TheDelayWindowClosesOnlyAfterTauHours) {
    auto b = Pipe({{"GLOBALTIMESCALER", "60"}, {"PFREFFECT", "Yes"}, {"FVOL0", "0"}, {"V", "2e-5"}, {"VCUM", "3"}, {"VCUM_OLD", "1"}});
    eqx::EvalContext at;
    at.time = 48.0;
    const double tau = at.time * (kestrel::kHoursPerSecond * 60);
    kt::Property(*b, "TAU").SetCurrentValue(tau);
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn241", at), tau - 2, 1e-9);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn239", at), EQL_HostError);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn240", at), EQL_HostError);
    // 0.8 hours have passed, however small the flow: the start flow is the one held from time 0.
    kt::Property(*b, "FVOL_ABS").SetCurrentValue(1e-7);
    EXPECT_NO_THROW(kt::ResidualAt(*b, "EQL_Eqn238", at));
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn237", at), EQL_HostError);
    eqx::EvalContext later;
    later.time = 48.5;
    EXPECT_NEAR(kt::ResidualAt(*b, "EQL_Eqn239", later), 2e-5 - (3 - 1), 1e-12);
    EXPECT_THROW(kt::ResidualAt(*b, "EQL_Eqn241", later), EQL_HostError);
}

}  // namespace pipe_cdp3_balance_test
