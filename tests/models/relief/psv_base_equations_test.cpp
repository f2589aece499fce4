// The relief device's own equations with both ports connected: the default road name by name, the
// equations each option makes, and the residuals of the balances, the stagnation forms, the exit
// ratio, the flow sign and the viscosity correction at points computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/relief/psv_base.h"
#include "support/built_model.h"

namespace psv_base_equations_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Device(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_PSV_BASE>(b, first, last); }

const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// The defaults (vapour-liquid, the inlet pressure the stagnation pressure, no purge, forward flow),
// each equation in its group, in the order both passes walk them.
TEST(PsvBaseEquations, TheDefaultRoadNameByName) {
    auto b = Device({});
    // The links of the stagnation state's flash and of the outlet's, each in the group of its number.
    const Names stagnation = kt::Cat({kt::Own(68, 69, 68), kt::Eq(70, 70, 2), kt::Eq(71, 71, 2), kt::Eq(72, 72, 2), kt::Own(73, 86, 73)});
    const Names outlet = kt::Cat({kt::Own(151, 152, 151), kt::Eq(153, 153, 2), kt::Own(154, 161, 154)});
    EXPECT_EQ(Groups(*b, 1, 192), kt::Cat({stagnation, outlet}));
    EXPECT_EQ(Groups(*b, 193, 206), (Names{"EQL_Eqn193[1]@193",     "EQL_Eqn216@194",        "EQL_Eqn217@194",
                                           "EQL_Eqn218@194",        "EQL_Eqn218@194",        "EQL_Eqn219@194",
                                           "EQL_Eqn220@194",        "EQL_Eqn221@194",        "EQL_Eqn222@194",
                                           "EQL_Eqn222@194",        "EQL_Eqn223@194",        "Molecular_weight_in[1]@195",
                                           "Molar_density_in@195",  "Molar_density_out@195", "InletVolumeFraction@196",
                                           "DischargeCoeff2p@196",  "EQL_Eqn253@197",        "Flow_balance@198",
                                           "Component_balance@198", "Component_balance@198", "Enthapy_balance@198",
                                           "Availability@199",      "Slip_eq@201",           "Molar_density@202",
                                           "PressureDrop@203",      "InletPressure@204",     "EQL_Eqn280@204",
                                           "EQL_Eqn281@204",        "EQL_Eqn314@205",        "EQL_Eqn319[1]@206",
                                           "EQL_Eqn320@206"}));
}

// The equations of a group as each option makes them (with three components where a loop shows).
TEST(PsvBaseEquations, TheOptionsChooseTheEquations) {
    const struct {
        const char* label;
        Settings values;
        Names components;
        int first, last;
        Names equations;
    } cases[] = {
        {"vapour, static inlet: two calls and six equations at 204",
         {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         204,
         204,
         {"VapHeatCapConP[1]@204", "VapHeatCapConV[1]@204", "EQL_Eqn284@204", "EQL_Eqn285@204", "EQL_Eqn286@204", "EQL_Eqn287@204",
          "EQL_Eqn288@204", "StagPressure@204"}},
        {"liquid: no mixing rule", {{"VALIDPHASES", "Liquid-Only"}}, {"A", "B"}, 195, 196, {"EQL_Eqn236@196"}},
        {"liquid, static inlet", {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A", "B"}, 204, 204, {"StagPressure@204"}},
        {"two phases, static inlet, shortcut",
         {{"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         204,
         204,
         {"Molardensityin@204", "StagPressure@204"}},
        {"two phases, static inlet, stagnation by HEM",
         {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}},
         {"A", "B", "C"},
         204,
         204,
         {"EQL_Eqn298@204", "EQL_Eqn298@204", "EQL_Eqn298@204", "EQL_Eqn299@204", "EQL_Eqn300@204", "EQL_Eqn301@204", "EQL_Eqn304@204",
          "EQL_Eqn305@204", "EQL_Eqn306@204", "EQL_Eqn307@204", "EQL_Eqn308@204", "EQL_Eqn309@204"}},
        {"three phases, viscosity correction",
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VISCCORR", "Yes"}},
         {"A", "B"},
         195,
         197,
         {"EQL_Eqn227@195", "EQL_Eqn228[1]@195", "EQL_Eqn229@195", "EQL_Eqn230[1]@195", "EQL_Eqn231@195", "EQL_Eqn232@195",
          "EQL_Eqn233@195", "EQL_Eqn234@195", "InletVolumeFraction@196", "DischargeCoeff2p@196", "EQL_Eqn245@197", "EQL_Eqn246@197",
          "EQL_Eqn246@197", "EQL_Eqn247[1]@197", "EQL_Eqn249[1]@197", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"}},
        {"liquid, viscosity correction, the user's viscosities",
         {{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}},
         {"A", "B"},
         196,
         197,
         {"EQL_Eqn236@196", "EQL_Eqn242@197", "EQL_Eqn244@197", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"}},
        {"vapour, viscosity correction, the user's vapour viscosity",
         {{"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}},
         {"A", "B"},
         195,
         197,
         {"EQL_Eqn235@196", "EQL_Eqn239@197", "EQL_Eqn241[1]@197", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"}},
        {"two phases, viscosity correction, polymer: no liquid viscosity here",
         {{"VISCCORR", "Yes"}, {"POLYMER_IN_FEED", "Yes"}},
         {"A", "B"},
         197,
         197,
         {"EQL_Eqn245@197", "EQL_Eqn249[1]@197", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"}},
        {"other phases, viscosity correction",
         {{"VALIDPHASES.VALID", "{Vapor-Only,Liquid-Liquid}"}, {"VALIDPHASES", "Liquid-Liquid"}, {"VISCCORR", "Yes"}},
         {"A", "B"},
         195,
         197,
         {"InletVolumeFraction@196", "DischargeCoeff2p@196", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"}},
        {"vapour with nitrogen: the purge",
         {{"VALIDPHASES", "Vapor-Only"}},
         {"A", "N2"},
         198,
         198,
         {"EQL_Eqn254[1]@198", "EQL_Eqn256@198", "EQL_Eqn258@198", "EQL_Eqn258@198", "EQL_Eqn262@198", "EQL_Eqn263@198",
          "EQL_Eqn264[1]@198", "EQL_Eqn263@198", "EQL_Eqn265@198"}},
        {"nitrogen in reverse flow at constant entropy",
         kt::With(kReverse, {{"FLASH_CALC", "constant ENTROPY"}}),
         {"N2", "A"},
         198,
         198,
         {"EQL_Eqn254[1]@198", "EQL_Eqn255@198", "EQL_Eqn257@198", "EQL_Eqn257@198", "EQL_Eqn259@198", "EQL_Eqn263@198", "EQL_Eqn263@198",
          "EQL_Eqn264[1]@198", "EQL_Eqn265@198"}},
        {"liquid with nitrogen: no purge",
         {{"VALIDPHASES", "Liquid-Only"}},
         {"A", "N2"},
         198,
         198,
         {"Flow_balance@198", "Component_balance@198", "Component_balance@198", "Enthapy_balance@198"}},
        {"reverse flow: the exit ratio and the sign",
         kReverse,
         {"A", "B"},
         199,
         206,
         {"Availability@199", "EQL_Eqn275@200", "Slip_eq@201", "Molar_density@202", "PressureDrop@203", "InletPressure@204",
          "EQL_Eqn280@204", "EQL_Eqn281@204", "EQL_Eqn313@205", "EQL_Eqn315@206", "EQL_Eqn316@206", "EQL_Eqn317@206", "EQL_Eqn318@206"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.values, c.components);
        EXPECT_EQ(Groups(*b, c.first, c.last), c.equations);
    }
    // Reverse flow: the THEN and the ELSE links of the ports, eleven statements each (14 rows with two
    // components), take the same indices: the count grows by the ELSE rows' 14 against the forward
    // links' 10, and by "EQL_Eqn275".
    auto reverse = Device(kReverse);
    const Names ports = Groups(*reverse, 194, 194);
    ASSERT_EQ(ports.size(), 28u);
    EXPECT_EQ(ports.front(), "EQL_Eqn194@194");
    EXPECT_EQ(ports[14], "EQL_Eqn205@194");
    EXPECT_EQ(reverse->As<EQL_PSV_BASE>().m_localEqnCount - Device({})->As<EQL_PSV_BASE>().m_localEqnCount, 14 - 10 + 1);
}

// The residuals at points computed by hand: each case moves the operands of one equation away from
// its solution.
TEST(PsvBaseEquations, ResidualsAtHandComputedPoints) {
    // The inlet flux of the throat flux 1000 through CD 0.9 and (0.1 / 0.2)^2: G = 225.
    const Settings flux = {{"FLUXABS", "1000"}, {"CD", "0.9"}, {"D0", "0.1"}, {"DF", "0.2"}};
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}};
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}};
    const Settings ports = {{"IN_F.F", "2"}, {"OUT_P.F", "2.5"}, {"IN_F.H", "-3"}, {"OUT_P.H", "-4"}};
    const Settings purge = kt::With(ports, {{"VALIDPHASES", "Vapor-Only"},
                                            {"F_PURGE", "0.25"},
                                            {"H_PURGE", "7"},
                                            {"H", "-1"},
                                            {"H_OUT", "-2"},
                                            {"Z(A)", "0.6"},
                                            {"Z_OUT(A)", "0.7"},
                                            {"Z_PURGE(A)", "0.1"},
                                            {"IN_F.Z(A)", "0.3"},
                                            {"OUT_P.Z(A)", "0.2"}});
    const struct {
        const char* label;
        Settings point;
        Names components;
        const char* equation;
        double residual;
    } cases[] = {
        // The balances without a purge: apparent components pass through, true ones carry the generation.
        {"flow", ports, {"A", "B"}, "Flow_balance", 2.5 - 2},
        {"composition", {{"Z(A)", "0.3"}, {"Z_OUT(A)", "0.2"}}, {"A", "B"}, "Component_balance", 0.3 - 0.2},
        {"enthalpy", {{"H", "-1"}, {"H_OUT", "-2"}}, {"A", "B"}, "Enthapy_balance", -1 - -2},
        {"entropy", {{"FLASH_CALC", "Constant Entropy"}, {"S_IN", "3"}, {"S_OUT", "5"}}, {"A", "B"}, "Entropy_balance", 5 - 3},
        // The purge, forward: on the ports, with EPS 1e-05 added to the feed.
        {"purge flow", purge, {"A", "N2"}, "EQL_Eqn256", 2.5 - (2 + 1e-05 + 0.25)},
        {"purge component", purge, {"A", "N2"}, "EQL_Eqn258", 2.5 * 0.2 - ((2 + 1e-05) * 0.3 + 0.25 * 0.1)},
        {"purge enthalpy", purge, {"A", "N2"}, "EQL_Eqn262", 2.5 * -4 - ((2 + 1e-05) * -3 + 0.25 * 7)},
        {"purge trace", kt::With(purge, {{"Z_TRACE(A)", "0.001"}}), {"A", "N2"}, "EQL_Eqn263", 0.001 - 0.0001 * 0.6},
        {"purge closure", kt::With(purge, {{"Z_PURGE(N2)", "0.8"}}), {"A", "N2"}, "EQL_Eqn265", -1.0 + 0.1 + 0.8},
        // The purge in reverse flow: on the device's own state, without EPS.
        {"purge flow, reverse", kt::With(purge, kReverse), {"A", "N2"}, "EQL_Eqn255", 2.5 - (2 + 0.25)},
        {"purge component, reverse", kt::With(purge, kReverse), {"A", "N2"}, "EQL_Eqn257", 2.5 * 0.7 - (2 * 0.6 + 0.25 * 0.1)},
        {"purge enthalpy, reverse", kt::With(purge, kReverse), {"A", "N2"}, "EQL_Eqn261", 2.5 * -2 - (2 * -1 + 0.25 * 7)},
        // The stagnation state: given, isentropic vapour, liquid dynamic head, two-phase shortcut, HEM.
        {"given", {{"P0", "2.5"}, {"P", "2"}}, {"A", "B"}, "InletPressure", 0.5},
        {"vapour GM1", kt::With(vapour, {{"K", "1.4"}, {"GM1", "0.3"}}), {"A", "B"}, "EQL_Eqn284", 0.3 - 0.4 / 1.4},
        {"exponent at the floor",
         kt::With(vapour, {{"CP_V", "0.9"}, {"CV_V", "1"}, {"K", "1.2"}}),
         {"A", "B"},
         "EQL_Eqn285",
         1.2 - 1.00001},
        {"exponent above it", kt::With(vapour, {{"CP_V", "1.3"}, {"CV_V", "1"}, {"K", "1.2"}}), {"A", "B"}, "EQL_Eqn285", 1.2 - 1.3},
        {"vapour A",
         kt::With(kt::With(vapour, flux), {{"RHO", "2"}, {"MW", "20"}, {"GM1", "0.25"}, {"A", "300"}}),
         {"A", "B"},
         "EQL_Eqn286",
         300 - 225.0 * 225 / 40 * 0.25},
        {"vapour B", kt::With(vapour, {{"P", "2"}, {"K", "2"}, {"B", "900"}}), {"A", "B"}, "EQL_Eqn287", 900 - 2 * std::sqrt(2e5)},
        {"vapour C", kt::With(vapour, {{"P", "2"}, {"K", "2"}, {"C", "400"}}), {"A", "B"}, "EQL_Eqn288", 400 - std::sqrt(2e5)},
        {"vapour stagnation pressure",
         kt::With(vapour, {{"A", "100"}, {"B", "50"}, {"C", "8"}, {"GM1", "0.5"}, {"P0", "0.002"}}),
         {"A", "B"},
         "StagPressure",
         200 - 100},
        {"liquid stagnation pressure",
         kt::With(kt::With(liquid, flux), {{"P", "2"}, {"P0", "2.1"}, {"MW", "20"}, {"RHO", "2"}, {"RHOS", "3"}}),
         {"A", "B"},
         "StagPressure",
         2.1 - (2 + 0.5 * 225 * 225 / (10.0 * 5) * 1e-05)},
        {"two-phase static density",
         {{"INLETSTAGPRESSURE", "No"}, {"RHOS", "2"}, {"LFS", "0.4"}, {"RHOLS", "40"}, {"VFS", "0.6"}, {"RHOVS", "0.5"}},
         {"A", "B"},
         "Molardensityin",
         1.0 - 2 * (0.01 + 1.2)},
        {"HEM inlet flux",
         kt::With(flux, {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}, {"FIN", "200"}}),
         {"A", "B"},
         "EQL_Eqn309",
         200 - 225},
        {"HEM inlet pressure",
         {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}, {"FHEMS_STAG(1).P", "3"}, {"P0", "2.5"}},
         {"A", "B"},
         "EQL_Eqn305",
         0.5},
        // The exit pressure ratio, at most 1 in forward mode.
        {"exit ratio", {{"OUT_P.P", "1"}, {"P0", "2"}, {"ETA_A", "0.6"}}, {"A", "B"}, "EQL_Eqn314", 0.6 - 0.5},
        {"exit ratio at most 1", {{"OUT_P.P", "3"}, {"P0", "2"}, {"ETA_A", "0.6"}}, {"A", "B"}, "EQL_Eqn314", 0.6 - 1.0},
        {"exit ratio, reverse",
         kt::With(kReverse, {{"P_OUT", "1.5"}, {"P0", "2"}, {"ETA_A", "0.6"}}),
         {"A", "B"},
         "EQL_Eqn313",
         0.6 - 0.75},
        // The pressure drop within the flowsheet's limits (0 to 5000 bar), and its sign in reverse flow.
        {"limited drop", {{"P_DROP", "6000"}, {"P_DROPABS", "4000"}}, {"A", "B"}, "EQL_Eqn319[1]", 4000 - 5000},
        {"drop across the ports", {{"IN_F.P", "3"}, {"OUT_P.P", "1"}, {"P_DROP", "1.5"}}, {"A", "B"}, "PressureDrop", 1 + (1.5 - 3)},
        {"negative drop",
         kt::With(kReverse, {{"IN_F.P", "1"}, {"OUT_P.P", "3"}, {"P_DROP", "-1.5"}, {"P_DROPABS", "2"}}),
         {"A", "B"},
         "EQL_Eqn317",
         -1.5 + 2},
        // The mixture of two phases and the discharge coefficient.
        {"volume fraction",
         {{"VF", "0.5"}, {"LF", "0.5"}, {"RHOV", "0.1"}, {"RHOL", "10"}, {"E0", "0.5"}},
         {"A", "B"},
         "InletVolumeFraction",
         0.5 - 0.5 / (0.5 + 0.5 * 0.1 / 10)},
        {"discharge coefficient", {{"E0", "0.25"}, {"CD", "0.7"}}, {"A", "B"}, "DischargeCoeff2p", 0.7 - (0.81 * 0.25 + 0.57 * 0.75)},
        // The throat's Reynolds number and the correction of API 520 at Re 10^4:
        // Kv = 1 / (0.9935 + 2.878 / 100 + 342.75 / 10^6).
        {"Reynolds number",
         {{"VISCCORR", "Yes"}, {"RE", "10000"}, {"VISMX", "0.5"}, {"FM", "3600"}, {"D0", "0.125"}},
         {"A", "B"},
         "EQL_Eqn251",
         0.0007854842510407667 * 5000 - 8},
        {"correction at Re 10^4",
         {{"VISCCORR", "Yes"}, {"RE", "10000"}, {"KV", "0.97788"}},
         {"A", "B"},
         "EQL_Eqn252[1]",
         0.97788 - 1 / (0.9935 + 0.02878 + 0.00034275)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.point, c.components);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
    EXPECT_NEAR(1 / (0.9935 + 0.02878 + 0.00034275), 0.97788, 1e-5);
    // Reverse flow with the product's pressure above the feed's: the ELSE links are in force.
    auto back = Device(kt::With(kReverse, {{"IN_F.P", "1"}, {"OUT_P.P", "3"}, {"P", "2"}}));
    EXPECT_NEAR(back->ResidualOf("EQL_Eqn206"), 3 - 2, 1e-12);
    EXPECT_THROW(back->ResidualOf("EQL_Eqn195"), EQL_HostError);
}

}  // namespace psv_base_equations_test
