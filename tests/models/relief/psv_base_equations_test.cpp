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

// Builds the relief device with both ports connected, then checks which equations the options make
// and what those equations give at values set by hand. Device sets the component list options,
// connects the ports and runs, in that order, and hands ownership to the caller. Groups turns a
// built device into a list of names for the tests of structure, while the tests of residuals pass
// options and operand values in one list and ask for an equation by name. Each case gets a device
// of its own, so no value set for one reaches the next.
std::unique_ptr<kt::Built> Device(const Settings& values, const Names& components = {"A", "B"}, const Settings& listOptions = {}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    // The list options go in before the run because the equations made there depend on them: with
    // CHEMISTRY and TRUE-COMP given, the balances take another form. In the literals a double
    // quote ends each element, so the polymer case's text holds two, ZMOM and SFLOW.
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

// Both ends belong to the range, and an entry reads name@group. An equation made in a loop over
// the components is listed once for each of them, so A and B give EQL_Eqn218@194 twice. Both
// branches of a run-time IF are listed, whichever is in force, which is why group 194 has 28
// entries in reverse flow.
Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<EQL_PSV_BASE>(b, first, last); }

// Both values are needed, as either one alone leaves the device with its forward forms. Together
// they bring in the port links 194 to 215, equations 275 and 313, and the signed forms 315 to 318.
// Which branch of the links and of the signs is in force is then settled by the pressures of the
// two ports, and equal pressures count as forward.
const Settings kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// The defaults (vapour-liquid, the inlet pressure the stagnation pressure, no purge, forward flow),
// each equation in its group, in the order both passes walk them.
TEST(PsvBaseEquations, TheDefaultRoadNameByName) {
    // Neither A nor B is nitrogen, so group 198 is expected to hold the plain balances and no
    // purge. With two components, a loop over them shows as a name given twice in a row.
    auto b = Device({});
    // The links of the stagnation state's flash and of the outlet's, each in the group of its number.
    const Names stagnation = kt::Cat({kt::Own(68, 69, 68), kt::Eq(70, 70, 2), kt::Eq(71, 71, 2), kt::Eq(72, 72, 2), kt::Own(73, 86, 73)});
    // Own(151, 152, 151) stands for equations 151 and 152, each in the group of its own number,
    // and Eq(153, 153, 2) for equation 153 in group 153, listed twice. That makes 12 entries for
    // the outlet and, by the same count, 22 for the stagnation state.
    const Names outlet = kt::Cat({kt::Own(151, 152, 151), kt::Eq(153, 153, 2), kt::Own(154, 161, 154)});
    // The range is compared as a whole, so this also shows that the groups between the two
    // flashes, 87 to 150, and those after them, 162 to 192, make no equation at the defaults.
    EXPECT_EQ(Groups(*b, 1, 192), kt::Cat({stagnation, outlet}));
    // Order counts here as well as presence. The forward links of group 194 are eight statements,
    // two of them loops over the components, which gives ten entries. Group 200 is absent because
    // its equation 275 belongs to reverse flow, and group 197 has equation 253 alone because the
    // viscosity correction is off.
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
    // Each case reads a few groups and expects their whole content, so an extra equation fails as
    // surely as a missing one. The nitrogen cases show when the purge is made: for vapour and for
    // vapour with liquid, but not for liquid alone. Where it is made, equations 254 to 265 take
    // the place of the plain balances. Equation 264 follows the 263 of A whether A or N2 comes
    // first in the list, so the loop makes it for A and passes over N2.
    const struct {
        const char* label;
        // The case of other phases first replaces the list of choices, VALIDPHASES.VALID, and then
        // picks Liquid-Liquid from it. Such phases get no mixing rule in group 195 and no
        // viscosity equation in group 197, yet they keep the two-phase forms of group 196 and the
        // correction itself, 251 and 252[1].
        Settings values;
        // Two components are enough to show a loop as a repeated name. The case of stagnation by
        // HEM takes three and so expects EQL_Eqn298 three times ahead of 299. The order of the
        // components matters too, since the loops follow it.
        Names components;
        int first, last;
        // Some options swap one equation for another and do not add any. For a liquid, the user's
        // viscosity gives 244 where the built-in call gives 243[1]; for a vapour, it gives 241[1]
        // where the call gives 240[1]. The names stand in walk order because whole lists are
        // compared.
        Names equations;
        // Filled by the polymer case alone; the empty initialiser lets the other cases end at
        // their equation names. With polymer in the feed, group 197 has neither 247[1] nor 248, so
        // the viscosity of the liquid is not computed there, although 245 still mixes it with the
        // vapour's.
        Settings listOptions{};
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
         {"EQL_Eqn245@197", "EQL_Eqn249[1]@197", "EQL_Eqn251@197", "EQL_Eqn252[1]@197"},
         {{"POLY-ATT", "ZMOM\"SFLOW\""}}},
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
        // The options settle which equations exist when the device runs, so a case cannot borrow
        // the device of the one before it.
        auto b = Device(c.values, c.components, c.listOptions);
        // A mismatch does not stop the loop, so one run reports each case that fails, told apart
        // by the label in the trace.
        EXPECT_EQ(Groups(*b, c.first, c.last), c.equations);
    }
    // Reverse flow: the THEN and the ELSE links of the ports, eleven statements each (14 rows with two
    // components), take the same indices: the count grows by the ELSE rows' 14 against the forward
    // links' 10, and by "EQL_Eqn275".
    auto reverse = Device(kReverse);
    // Each branch has eight single rows and three loops over the components, which makes 8 + 3 x 2
    // = 14 rows with A and B, and 28 for the two branches together. No pressures are set, as
    // listing the rows does not depend on the branch in force.
    const Names ports = Groups(*reverse, 194, 194);
    // Stops the test on a wrong count, because the access to index 14 below would read past the
    // end of a shorter list.
    ASSERT_EQ(ports.size(), 28u);
    EXPECT_EQ(ports.front(), "EQL_Eqn194@194");
    // The THEN rows fill 0 to 13, so finding the first ELSE equation at 14 shows that the branches
    // stand one after the other and are not interleaved.
    EXPECT_EQ(ports[14], "EQL_Eqn205@194");
    // The expected growth is 5; counting the rows of both branches would give 28 - 10 + 1 = 19.
    // The flow signs of group 206 add nothing to it, since the two forward rows 319[1] and 320
    // give way to two in either branch, 315 and 316 or 317 and 318.
    EXPECT_EQ(reverse->As<EQL_PSV_BASE>().m_localEqnCount - Device({})->As<EQL_PSV_BASE>().m_localEqnCount, 14 - 10 + 1);
}

// The residuals at points computed by hand: each case moves the operands of one equation away from
// its solution.
TEST(PsvBaseEquations, ResidualsAtHandComputedPoints) {
    // The inlet flux of the throat flux 1000 through CD 0.9 and (0.1 / 0.2)^2: G = 225.
    const Settings flux = {{"FLUXABS", "1000"}, {"CD", "0.9"}, {"D0", "0.1"}, {"DF", "0.2"}};
    // With INLETSTAGPRESSURE at No the stagnation state is computed instead of set equal to the
    // inlet's. For vapour that makes the two heat capacity calls, equations 284 to 288 and
    // StagPressure, and the cases that ask for these names need both settings to find them.
    const Settings vapour = {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}};
    // For liquid the same choice leaves one equation in group 204. It is also named StagPressure
    // but has another form: the vapour's compares P0 / 1e-05 with (A / B + C) to the power 1 /
    // GM1, while the liquid's adds a dynamic head to P. The phase setting of a case therefore
    // decides which of the two is read.
    const Settings liquid = {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}};
    // The flows differ from each other, as do the enthalpies, so reading one port in the other's
    // place shows in the residual. The flow balance is the outlet less the inlet, 2.5 - 2 = 0.5.
    const Settings ports = {{"IN_F.F", "2"}, {"OUT_P.F", "2.5"}, {"IN_F.H", "-3"}, {"OUT_P.H", "-4"}};
    // The device's own enthalpies and compositions differ from those of the ports, which is what
    // tells the forward purge equations from the reverse ones. Forward, 262 reads the ports: 2.5 x
    // -4 - (2.00001 x -3 + 0.25 x 7) = -5.74997. In reverse flow, 261 reads H and H_OUT: 2.5 x -2
    // - (2 x -1 + 0.25 x 7) = -4.75.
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
    // The expected residual is the equation's own arithmetic with its sign kept, so an equation
    // written the other way round fails. For the liquid stagnation pressure the inlet flux is 225,
    // and 0.5 x 225^2 / (0.5 x 20 x (2 + 3)) = 506.25 Pa. The factor 1e-05 makes that 0.0050625
    // bar, and 2.1 - 2.0050625 leaves 0.0949375.
    const struct {
        const char* label;
        // Options and operand values share this list, and a name left out keeps the value the
        // device assigns. The discharge coefficient case relies on that: it sets E0 and CD only,
        // while 0.81 and 0.57 are the assigned ALPHA_V and ALPHA_L. The result is 0.7 - (0.81 x
        // 0.25 + 0.57 x 0.75) = 0.07, so a change of those defaults changes this case as well.
        Settings point;
        // The choice of components decides which balances can be asked for: the plain ones over A
        // and B, the purge equations over A and N2.
        Names components;
        const char* equation;
        // Limits are already worked into the expected value. A ratio of 0.9 / 1 is raised to the
        // floor 1.00001, so K at 1.2 leaves 0.19999. A drop of 6000 is cut to 5000, so P_DROPABS
        // at 4000 leaves -1000. An exit ratio of 3 / 2 is cut to 1, so ETA_A at 0.6 leaves -0.4.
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
        // The tolerance grows with the residual, from 1e-9 near zero to about 1e-6 for the -1000
        // of the limited drop. In the purge flow case it is some 1.25e-9, far below the 1e-05 that
        // EPS adds to the feed, so an equation without EPS would miss the expected 0.24999.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
    // Checks the rounded KV that the last case sets. The exact quotient is about 0.9778777, so
    // that case expects a residual near 2.3e-6 and not zero, and the rounding has to stay in its
    // expected value because the comparison there is tighter than that.
    EXPECT_NEAR(1 / (0.9935 + 0.02878 + 0.00034275), 0.97788, 1e-5);
    // Reverse flow with the product's pressure above the feed's: the ELSE links are in force.
    auto back = Device(kt::With(kReverse, {{"IN_F.P", "1"}, {"OUT_P.P", "3"}, {"P", "2"}}));
    // With the product at 3 and the feed at 1, the device takes its inlet pressure from OUT_P and
    // not from IN_F, which leaves 3 - 2 = 1.
    EXPECT_NEAR(back->ResidualOf("EQL_Eqn206"), 3 - 2, 1e-12);
    // The THEN link is still in the list of equations, but it has no residual while its branch is
    // not in force, and asking for it raises EQL_HostError. This is what shows that the two
    // branches do not hold at once.
    EXPECT_THROW(back->ResidualOf("EQL_Eqn195"), EQL_HostError);
}

}  // namespace psv_base_equations_test

namespace psv_base_equations_test {

// A point where every quantity has a value of its own, so that an operand read in another's place
// shows: the device's inlet and outlet state, the ports' streams, the mixture, the viscosities and the
// flows (two components A and B, whose stand-in molar weights are 18 and 27).
const Settings kDistinct = {{"DF", "0.21"},
                            {"DI", "0.37"},
                            {"D_O", "0.43"},
                            {"P", "2.3"},
                            {"T", "57"},
                            {"H", "-1.7"},
                            {"T_OUT", "41"},
                            {"P_OUT", "1.9"},
                            {"H_OUT", "-2.3"},
                            {"IN_F.P", "2.9"},
                            {"IN_F.H", "-1.1"},
                            {"IN_F.Z(A)", "0.31"},
                            {"IN_F.Z(B)", "0.69"},
                            {"Z(A)", "0.27"},
                            {"Z(B)", "0.73"},
                            {"Z_OUT(A)", "0.22"},
                            {"Z_OUT(B)", "0.78"},
                            {"OUT_P.P", "1.3"},
                            {"OUT_P.T", "45"},
                            {"OUT_P.H", "-2.9"},
                            {"OUT_P.Z(A)", "0.36"},
                            {"OUT_P.Z(B)", "0.64"},
                            {"IN_F.TREV", "49"},
                            {"IN_F.HREV", "-0.8"},
                            {"IN_F.ZREV(A)", "0.41"},
                            {"OUT_P.ZREV(A)", "0.47"},
                            {"OUT_P.HREV", "-0.6"},
                            {"RHO", "3.1"},
                            {"LF", "0.35"},
                            {"RHOL", "11"},
                            {"VF", "0.65"},
                            {"RHOV", "0.9"},
                            {"RHO_O", "2.7"},
                            {"LFO", "0.15"},
                            {"RHOLO", "13"},
                            {"VFO", "0.85"},
                            {"RHOVO", "0.7"},
                            {"LF1", "0.2"},
                            {"LF2", "0.12"},
                            {"BETA", "0.55"},
                            {"MWL", "45"},
                            {"MWL1", "40"},
                            {"MWL2", "52"},
                            {"RHOL1", "12"},
                            {"RHOL2", "9"},
                            {"LF1O", "0.1"},
                            {"RHOL1O", "14"},
                            {"LF2O", "0.05"},
                            {"RHOL2O", "8"},
                            {"HL", "-3.3"},
                            {"HL1", "-3.1"},
                            {"HL2", "-3.7"},
                            {"MW", "30"},
                            {"E0", "0.6"},
                            {"CD", "0.75"},
                            {"VISMX", "0.4"},
                            {"VISG", "0.02"},
                            {"VISL", "0.9"},
                            {"VISCA", "-2"},
                            {"VISCB", "300"},
                            {"VAPVISC", "0.03"},
                            {"X(A)", "0.2"},
                            {"X(B)", "0.8"},
                            {"X1(A)", "0.25"},
                            {"X2(A)", "0.15"},
                            {"Y(A)", "0.6"},
                            {"Y(B)", "0.4"},
                            {"RE", "5000"},
                            {"FM", "2000"},
                            {"D0", "0.125"},
                            {"KV", "0.9"},
                            {"IN_F.F", "2"},
                            {"OUT_P.F", "2.5"},
                            {"GEN(A)", "0.02"},
                            {"GEN(B)", "0.03"},
                            {"S_IN", "1.5"},
                            {"S_OUT", "1.8"},
                            {"OUT_P.AV", "0.8"},
                            {"IN_F.AV", "0.6"},
                            {"OUT_P.AVREV", "0.3"},
                            {"IN_F.AVREV", "0.2"},
                            {"OUT_P.SLIP", "1.4"},
                            {"OUT_P.V", "0.5"},
                            {"P_DROP", "0.7"},
                            {"P0", "2.6"},
                            {"H0", "-1.5"},
                            {"T0", "59"},
                            {"ETA_A", "0.45"},
                            {"FLUX", "300"},
                            {"FLUXABS", "280"},
                            {"P_DROPABS", "0.65"},
                            {"CP_V", "1.4"},
                            {"CV_V", "1.1"},
                            {"K", "1.3"},
                            {"GM1", "0.2"},
                            {"A", "40"},
                            {"B", "900"},
                            {"C", "20"},
                            {"RHOS", "2.2"},
                            {"FIN", "150"},
                            {"F_PURGE", "0.25"},
                            {"Z_PURGE(A)", "0.1"},
                            {"Z_PURGE(B)", "0.85"},
                            {"Z_TRACE(A)", "0.004"},
                            {"S_PURGE", "2.1"},
                            {"H_PURGE", "7"},
                            {"P_PURGE", "1.7"},
                            {"LFS", "0.4"},
                            {"VFS", "0.6"},
                            {"RHOLS", "40"},
                            {"RHOVS", "0.5"},
                            {"LF1S", "0.3"},
                            {"LF2S", "0.1"},
                            {"RHOL1S", "30"},
                            {"RHOL2S", "20"}};

// These list options turn the balances from apparent to true components: the port flows enter the
// terms, and the outlet carries the generation. For A, Component_balance changes from Z(A) -
// Z_OUT(A) to 2 x 0.31 - 2.5 x (0.22 - 0.02) = 0.12. The feed's side reads the composition and
// enthalpy of IN_F, the outlet's side the device's Z_OUT and H_OUT. Combined with kHem they also
// bring in equations 291 to 297, which the case on apparent components in the options test does
// not have.
const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// The stagnation method's members and the true flow and generation of the stagnation state, each with
// a value of its own.
const Settings kHem = {{"INLETSTAGPRESSURE", "No"},
                       {"STAGCALC", "Ideal HEM (Simpson)"},
                       {"FTVCS", "3.3"},
                       {"GENVCS(A)", "0.04"},
                       {"GENVCS(B)", "0.06"},
                       {"VFACTOR", "0.05"},
                       {"LFACTOR", "0.02"},
                       {"L1FACTOR", "0.01"},
                       {"L2FACTOR", "0.04"},
                       {"INTEGRATION_POINTS", "40"},
                       {"FHEMS_STAG(1).GENVC(B)", "0.08"},
                       {"FHEMS_STAG(1).S_IN", "1.9"},
                       {"FHEMS_STAG(1).Z(B)", "0.71"},
                       {"FHEMS_STAG(1).FIN", "2.2"},
                       {"FHEMS_STAG(1).S_INO", "1.6"},
                       {"FHEMS_STAG(1).ZIN(B)", "0.67"},
                       {"FHEMS_STAG(1).VFACTOR", "0.08"},
                       {"FHEMS_STAG(1).LFACTOR", "0.03"},
                       {"FHEMS_STAG(1).L1FACTOR", "0.06"},
                       {"FHEMS_STAG(1).L2FACTOR", "0.09"},
                       {"FHEMS_STAG(1).MW", "33"},
                       {"FHEMS_STAG(1).POUT", "2.1"},
                       {"FHEMS_STAG(1).INTEGRATION_POINTS", "35"},
                       {"FHEMS_STAG(1).FLUX", "160"}};

// Each equation of groups 193 to 206 at the distinct point, in the configurations that make it, each
// residual computed by hand from the point's values (the stand-in routines' laws where a call is
// one).
TEST(PsvBaseEquations, EveryEquationAtADistinctPoint) {
    // For the inlet, the three-phase equations first join the two liquids and then mix the joint
    // liquid with the vapour; for the outlet, 233 sums all three phases directly. Each equation
    // reads the variables as set, not as another equation would solve them. So 228[1] expects 0.55
    // - 0.2 / 0.35, about -0.0214, while 229 goes on using BETA at 0.55: 45 - (0.55 x 40 + 0.45 x
    // 52) = -0.4.
    const Settings vll = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
    // With the correction off, equation 253 holds KV at 1. Turned on, group 197 works from the
    // phases' viscosities to VISMX, the Reynolds number and then KV. For two phases, 245 weighs by
    // the liquid's share of the volume, 0.35 x 3.1 / 11 = 0.0986, which gives 0.0986 x 0.9 +
    // 0.9014 x 0.02 = 0.1068 to set against VISMX at 0.4.
    const Settings correction = {{"VISCCORR", "Yes"}};
    // The liquid viscosities of the stand-in at 57 C: 0.5 (1 + 0.2 k) exp(-0.32).
    const double thinning = std::exp(-0.32);
    // A case says which options make the equation and which occurrence of it to read; the operands
    // come from kDistinct. Nothing is solved, so the point need not be a solution and the cases do
    // not depend on one another. A new case needs values of its own only where it departs from
    // that point.
    const struct {
        // These go on top of the common point, so they may replace an operand as well as choose a
        // form. With OUT_P.P at 3.5 instead of 1.3 the product stands above the feed's 2.9 and the
        // ELSE links 205 to 215 are in force. At exactly 2.9 the THEN links still hold, and 195
        // gives 2.9 - 2.3 = 0.6.
        Settings options;
        // A third component is there to show that a sum reaches the end of the list. With C at
        // 0.11, Molecular_weight_in[1] gains 36 x 0.11 = 3.96, and a loop that ended after two
        // components would miss by that much.
        Names components;
        const char* equation;
        // Counts from zero among the rows that share a name. In a loop it is the component's place
        // in the list: Component_balance at 1 reads B and gives 0.73 - 0.78 = -0.05, and
        // EQL_Eqn258 at 1 reads N2 when the components are A and N2.
        int nth;
        // Written as arithmetic and not as a rounded decimal, because the comparison allows only
        // about 1e-9. The stagnation forms share the inlet flux 280 x 0.75 x (0.125 / 0.21)^2,
        // about 74.4. It starts from FLUXABS at 280 and not from FLUX at 300, so reading the wrong
        // one shows: 309 expects 150 - 74.4, about 75.6.
        double residual;
        // Only the cases on true components fill this, with kChemistry; the others get an empty
        // list. The generation is summed over all the components: Flow_balance gives 2 - 2.5 x (1
        // - 0.05) = -0.375 with A and B, and 2 - 2.5 x (1 - 0.1) = -0.25 once C adds 0.05.
        Settings listOptions = {};
    } cases[] = {
        // Forward links.
        {{}, {"A", "B"}, "EQL_Eqn216", 0, 0.21 - 0.37},
        {{}, {"A", "B"}, "EQL_Eqn217", 0, 2.9 - 2.3},
        {{}, {"A", "B"}, "EQL_Eqn218", 1, 0.69 - 0.73},
        {{}, {"A", "B"}, "EQL_Eqn219", 0, -1.1 - -1.7},
        {{}, {"A", "B"}, "EQL_Eqn220", 0, 1.3 - 1.9},
        {{}, {"A", "B"}, "EQL_Eqn221", 0, 45 - 41},
        {{}, {"A", "B"}, "EQL_Eqn222", 0, 0.36 - 0.22},
        {{}, {"A", "B"}, "EQL_Eqn223", 0, -2.9 - -2.3},
        // Reverse flow, the feed's pressure 2.9 above the product's 1.3: the THEN links.
        {kReverse, {"A", "B"}, "EQL_Eqn194", 0, 0.21 - 0.37},
        {kReverse, {"A", "B"}, "EQL_Eqn196", 0, 0.31 - 0.27},
        {kReverse, {"A", "B"}, "EQL_Eqn195", 0, 2.9 - 2.3},
        {kReverse, {"A", "B"}, "EQL_Eqn197", 0, -1.1 - -1.7},
        {kReverse, {"A", "B"}, "EQL_Eqn198", 0, 1.3 - 1.9},
        {kReverse, {"A", "B"}, "EQL_Eqn199", 0, 45 - 41},
        {kReverse, {"A", "B"}, "EQL_Eqn200", 1, 0.64 - 0.78},
        {kReverse, {"A", "B"}, "EQL_Eqn201", 0, -2.9 - -2.3},
        {kReverse, {"A", "B"}, "EQL_Eqn202", 0, 49 - 57},
        {kReverse, {"A", "B"}, "EQL_Eqn203", 0, -0.8 - -1.7},
        {kReverse, {"A", "B"}, "EQL_Eqn204", 0, 0.41 - 0.27},
        // The product's pressure above the feed's: the ELSE links.
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn205", 0, 0.21 - 0.43},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn206", 0, 3.5 - 2.3},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn207", 0, 0.47 - 0.27},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn208", 0, -0.6 - -1.7},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn209", 0, 2.9 - 1.9},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn210", 0, 49 - 41},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn211", 0, 0.41 - 0.22},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn212", 0, -0.8 - -2.3},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn213", 0, 45 - 57},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn214", 0, -2.9 - -1.7},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn215", 0, 0.36 - 0.27},
        // The mixture of two phases; the molar weight by the stand-in's law, 18 z(A) + 27 z(B).
        {{}, {"A", "B"}, "Molecular_weight_in[1]", 0, 30 - (18 * 0.27 + 27 * 0.73)},
        {{}, {"A", "B"}, "Molar_density_in", 0, 1.0 - 3.1 * (0.35 / 11 + 0.65 / 0.9)},
        {{}, {"A", "B"}, "Molar_density_out", 0, 1.0 - 2.7 * (0.15 / 13 + 0.85 / 0.7)},
        // The mixture of three phases.
        {vll, {"A", "B"}, "EQL_Eqn227", 0, 0.35 - (0.2 + 0.12)},
        {vll, {"A", "B"}, "EQL_Eqn228[1]", 0, 0.55 - 0.2 / 0.35},
        {vll, {"A", "B"}, "EQL_Eqn229", 0, 45 - (0.55 * 40 + 0.45 * 52)},
        {vll, {"A", "B"}, "EQL_Eqn230[1]", 0, 30 - (18 * 0.27 + 27 * 0.73)},
        {vll, {"A", "B"}, "EQL_Eqn231", 0, 1.0 - 11 * (0.55 / 12 + 0.45 / 9)},
        {vll, {"A", "B"}, "EQL_Eqn232", 0, 1.0 - 3.1 * (0.35 / 11 + 0.65 / 0.9)},
        {vll, {"A", "B"}, "EQL_Eqn233", 0, 1.0 - 2.7 * (0.1 / 14 + 0.05 / 8 + 0.85 / 0.7)},
        {vll, {"A", "B"}, "EQL_Eqn234", 0, -3.3 - (0.55 * -3.1 + 0.45 * -3.7)},
        // The vapour's share of the volume and the discharge coefficient of two phases.
        {{{"VALIDPHASES", "Vapor-Only"}}, {"A", "B"}, "EQL_Eqn235", 0, -1.0 + 0.6},
        {{{"VALIDPHASES", "Liquid-Only"}}, {"A", "B"}, "EQL_Eqn236", 0, 0.6},
        {{}, {"A", "B"}, "InletVolumeFraction", 0, 0.6 - 0.65 / (0.65 + 0.35 * 0.9 / 11)},
        {{}, {"A", "B"}, "DischargeCoeff2p", 0, 0.75 - (0.81 * 0.6 + 0.57 * 0.4)},
        // The viscosities: the stand-in's vapour 0.01 (1 + 0.1 k), liquid as above; the user's fit
        // exp(-2 + 300 / (57 + 273.15)).
        {{}, {"A", "B"}, "EQL_Eqn253", 0, -1.0 + 0.9},
        {kt::With(correction, {{"VALIDPHASES", "Vapor-Only"}}), {"A", "B"}, "EQL_Eqn239", 0, 0.4 - 0.02},
        {kt::With(correction, {{"VALIDPHASES", "Vapor-Only"}}), {"A", "B"}, "EQL_Eqn240[1]", 0, 0.02 - (0.27 * 0.01 + 0.73 * 0.011)},
        {kt::With(correction, {{"VALIDPHASES", "Vapor-Only"}, {"PROPUSER_VAPVISC", "Yes"}}), {"A", "B"}, "EQL_Eqn241[1]", 0, 0.02 - 0.03},
        {kt::With(correction, {{"VALIDPHASES", "Liquid-Only"}}), {"A", "B"}, "EQL_Eqn242", 0, 0.4 - 0.9},
        {kt::With(correction, {{"VALIDPHASES", "Liquid-Only"}}),
         {"A", "B"},
         "EQL_Eqn243[1]",
         0,
         0.9 - (0.27 * 0.5 + 0.73 * 0.6) * thinning},
        {kt::With(correction, {{"VALIDPHASES", "Liquid-Only"}, {"PROPUSER_LIQVISC", "Yes"}}),
         {"A", "B"},
         "EQL_Eqn244",
         0,
         0.9 - std::exp(-2 + 300 / (57 + 273.15))},
        {correction, {"A", "B"}, "EQL_Eqn245", 0, 0.4 - (0.35 * 3.1 / 11 * 0.9 + (1.0 - 0.35 * 3.1 / 11) * 0.02)},
        {correction, {"A", "B"}, "EQL_Eqn247[1]", 0, 0.9 - (0.2 * 0.5 + 0.8 * 0.6) * thinning},
        {kt::With(correction, {{"PROPUSER_LIQVISC", "Yes"}}), {"A", "B"}, "EQL_Eqn248", 0, 0.9 - std::exp(-2 + 300 / (57 + 273.15))},
        {correction, {"A", "B"}, "EQL_Eqn249[1]", 0, 0.02 - (0.6 * 0.01 + 0.4 * 0.011)},
        {kt::With(correction, {{"PROPUSER_VAPVISC", "Yes"}}), {"A", "B"}, "EQL_Eqn250[1]", 0, 0.02 - 0.03},
        {kt::With(correction, vll), {"A", "B"}, "EQL_Eqn246", 0, 0.2 - (0.55 * 0.25 + 0.45 * 0.15)},
        {correction, {"A", "B"}, "EQL_Eqn251", 0, 0.0007854842510407667 * (5000 * 0.4) - 2000 / (0.125 * 3600)},
        // The balances on true components.
        {{}, {"A", "B"}, "Flow_balance", 0, 2.5 - 2},
        {{}, {"A", "B"}, "Component_balance", 1, 0.73 - 0.78},
        {{}, {"A", "B"}, "Enthapy_balance", 0, -1.7 - -2.3},
        {{{"FLASH_CALC", "Constant Entropy"}}, {"A", "B"}, "Entropy_balance", 0, 1.8 - 1.5},
        // The outlet links, the drop and the exit ratio.
        {{}, {"A", "B"}, "Availability", 0, 0.8 - 0.6},
        {kReverse, {"A", "B"}, "EQL_Eqn275", 0, 0.3 - 0.2},
        {{}, {"A", "B"}, "Slip_eq", 0, -1.0 + 1.4},
        {{}, {"A", "B"}, "Molar_density", 0, -1.0 + 0.5 * 2.7},
        {{}, {"A", "B"}, "PressureDrop", 0, 1.3 + (0.7 - 2.9)},
        {{}, {"A", "B"}, "InletPressure", 0, 2.6 - 2.3},
        {{}, {"A", "B"}, "EQL_Eqn280", 0, -1.7 - -1.5},
        {{}, {"A", "B"}, "EQL_Eqn281", 0, 57 - 59},
        {{}, {"A", "B"}, "EQL_Eqn314", 0, 0.45 - 1.3 / 2.6},
        {kReverse, {"A", "B"}, "EQL_Eqn313", 0, 0.45 - 1.9 / 2.6},
        {kReverse, {"A", "B"}, "EQL_Eqn315", 0, 0.7 - 0.65},
        {kReverse, {"A", "B"}, "EQL_Eqn316", 0, 300 - 280},
        {kt::With(kReverse, {{"OUT_P.P", "3.5"}}), {"A", "B"}, "EQL_Eqn318", 0, 300 + 280},
        {{}, {"A", "B"}, "EQL_Eqn320", 0, 300 - 280},
        // The stagnation forms at the inlet flux (280 x 0.75) (0.125 / 0.21)^2.
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A", "B"}, "VapHeatCapConP[1]", 0, 1.4 - (0.27 * 100 + 0.73 * 110)},
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         "VapHeatCapConV[1]",
         0,
         1.1 - (0.27 * (100 - 8.31446) + 0.73 * (110 - 8.31446))},
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         "EQL_Eqn286",
         0,
         40 - std::pow(280 * 0.75 * std::pow(0.125 / 0.21, 2), 2) / (3.1 * 30) * 0.2},
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         "StagPressure",
         0,
         2.6 / 1e-05 - std::pow(40.0 / 900 + 20, 1 / 0.2)},
        {{{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         "StagPressure",
         0,
         2.6 - (2.3 + 0.5 * std::pow(280 * 0.75 * std::pow(0.125 / 0.21, 2), 2) / (0.5 * 30 * (3.1 + 2.2)) * 1e-05)},
        {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         "Molardensityin",
         0,
         1.0 - 2.2 * (0.3 / 30 + 0.1 / 20 + 0.6 / 0.5)},
        {{{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}},
         {"A", "B"},
         "EQL_Eqn309",
         0,
         150 - 280 * 0.75 * std::pow(0.125 / 0.21, 2)},
        // The purge of a vapour, forward (on the ports, with EPS 1e-05) and in reverse flow.
        {{{"VALIDPHASES", "Vapor-Only"}}, {"A", "N2"}, "EQL_Eqn254[1]", 0, 1.7 - 1.9},
        {{{"VALIDPHASES", "Vapor-Only"}}, {"A", "N2"}, "EQL_Eqn264[1]", 0, 0.1 - 0.004},
        {{}, {"A", "N2"}, "EQL_Eqn256", 0, 2.5 - (2 + 1e-05 + 0.25)},
        {{}, {"A", "N2"}, "EQL_Eqn258", 0, 2.5 * 0.36 - ((2 + 1e-05) * 0.31 + 0.25 * 0.1)},
        {{}, {"A", "N2"}, "EQL_Eqn258", 1, 2.5 * 0.64 - ((2 + 1e-05) * 0.69 + 0.25 * 0.85)},
        {{}, {"A", "N2"}, "EQL_Eqn262", 0, 2.5 * -2.9 - ((2 + 1e-05) * -1.1 + 0.25 * 7)},
        {{{"FLASH_CALC", "Constant Entropy"}}, {"A", "N2"}, "EQL_Eqn260", 0, 2.5 * 1.8 - ((2 + 1e-05) * 1.5 + 0.25 * 2.1)},
        {{}, {"A", "N2"}, "EQL_Eqn263", 0, 0.004 - 0.0001 * 0.27},
        {{}, {"A", "N2"}, "EQL_Eqn265", 0, -1.0 + 0.1 + 0.85},
        {kReverse, {"A", "N2"}, "EQL_Eqn255", 0, 2.5 - (2 + 0.25)},
        {kReverse, {"A", "N2"}, "EQL_Eqn257", 1, 2.5 * 0.78 - (2 * 0.73 + 0.25 * 0.85)},
        {kReverse, {"A", "N2"}, "EQL_Eqn261", 0, 2.5 * -2.3 - (2 * -1.7 + 0.25 * 7)},
        {kt::With(kReverse, {{"FLASH_CALC", "Constant Entropy"}}), {"A", "N2"}, "EQL_Eqn259", 0, 2.5 * 1.8 - (2 * 1.5 + 0.25 * 2.1)},
        // Equal port pressures are forward flow.
        {kt::With(kReverse, {{"OUT_P.P", "2.9"}}), {"A", "B"}, "EQL_Eqn195", 0, 2.9 - 2.3},
        {kt::With(kReverse, {{"OUT_P.P", "2.9"}}), {"A", "B"}, "EQL_Eqn315", 0, 0.7 - 0.65},
        // A drop below the flowsheet's least, 0.
        {{{"P_DROP", "-0.5"}}, {"A", "B"}, "EQL_Eqn319[1]", 0, 0.65 - 0},
        // The calls over a third component (molar weight 36, heat capacities 120 and 120 - 8.31446).
        {{{"Z(C)", "0.11"}}, {"A", "B", "C"}, "Molecular_weight_in[1]", 0, 30 - (18 * 0.27 + 27 * 0.73 + 36 * 0.11)},
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}, {"Z(C)", "0.11"}},
         {"A", "B", "C"},
         "VapHeatCapConP[1]",
         0,
         1.4 - (0.27 * 100 + 0.73 * 110 + 0.11 * 120)},
        {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}, {"Z(C)", "0.11"}},
         {"A", "B", "C"},
         "VapHeatCapConV[1]",
         0,
         1.1 - (0.27 * 91.68554 + 0.73 * 101.68554 + 0.11 * 111.68554)},
        // The routines over a third component: the viscosities 0.5 (1 + 0.2 k) exp(-0.32) and
        // 0.01 (1 + 0.1 k), the molar weights over three phases.
        {kt::With(correction, {{"VALIDPHASES", "Vapor-Only"}, {"Z(C)", "0.11"}}),
         {"A", "B", "C"},
         "EQL_Eqn240[1]",
         0,
         0.02 - (0.27 * 0.01 + 0.73 * 0.011 + 0.11 * 0.012)},
        {kt::With(correction, {{"VALIDPHASES", "Liquid-Only"}, {"Z(C)", "0.11"}}),
         {"A", "B", "C"},
         "EQL_Eqn243[1]",
         0,
         0.9 - (0.27 * 0.5 + 0.73 * 0.6 + 0.11 * 0.7) * thinning},
        {kt::With(correction, {{"X(C)", "0.13"}}),
         {"A", "B", "C"},
         "EQL_Eqn247[1]",
         0,
         0.9 - (0.2 * 0.5 + 0.8 * 0.6 + 0.13 * 0.7) * thinning},
        {kt::With(correction, {{"Y(C)", "0.17"}}), {"A", "B", "C"}, "EQL_Eqn249[1]", 0, 0.02 - (0.6 * 0.01 + 0.4 * 0.011 + 0.17 * 0.012)},
        {kt::With(vll, {{"Z(C)", "0.11"}}), {"A", "B", "C"}, "EQL_Eqn230[1]", 0, 30 - (18 * 0.27 + 27 * 0.73 + 36 * 0.11)},
        {{{"GEN(C)", "0.05"}}, {"A", "B", "C"}, "Flow_balance", 0, 2 - 2.5 * (1.0 - (0.02 + 0.03 + 0.05)), kChemistry},
        {kt::With(kHem, {{"GENVCS(C)", "0.07"}}), {"A", "B", "C"}, "EQL_Eqn293", 0, 2 - 3.3 * (1.0 - (0.04 + 0.06 + 0.07)), kChemistry},
        {{{"Z_PURGE(B)", "0.02"}, {"Z_PURGE(N2)", "0.9"}}, {"A", "B", "N2"}, "EQL_Eqn265", 0, -1.0 + 0.1 + 0.02 + 0.9},
        // The balances on true components: the outlet carries the generation.
        {{}, {"A", "B"}, "Flow_balance", 0, 2 - 2.5 * (1.0 - (0.02 + 0.03)), kChemistry},
        {{}, {"A", "B"}, "Component_balance", 0, 2 * 0.31 - 2.5 * (0.22 - 0.02), kChemistry},
        {{}, {"A", "B"}, "Component_balance", 1, 2 * 0.69 - 2.5 * (0.78 - 0.03), kChemistry},
        {{}, {"A", "B"}, "Enthapy_balance", 0, 2 * -1.1 - 2.5 * -2.3, kChemistry},
        {{{"FLASH_CALC", "Constant Entropy"}}, {"A", "B"}, "Entropy_balance", 0, 2.5 * 1.8 - 2 * 1.5, kChemistry},
        // The stagnation method: on true components, and on apparent ones over three phases.
        {kHem, {"A", "B"}, "EQL_Eqn291", 1, 0.08 - 0.06, kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn292", 0, 1.9 * 3.3 - 2 * 1.5, kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn293", 0, 2 - 3.3 * (1.0 - (0.04 + 0.06)), kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn294", 1, 2 * 0.69 - 3.3 * (0.71 - 0.06), kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn295", 0, 2.2 - 2, kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn296", 0, 1.6 - 1.5, kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn297", 1, 0.67 - 0.73, kChemistry},
        {kHem, {"A", "B"}, "EQL_Eqn301", 0, 0.03 - 0.02, kChemistry},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn298", 1, 0.71 - 0.73},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn299", 0, 1.9 - 1.5},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn300", 0, 0.08 - 0.05},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn302", 0, 0.06 - 0.01},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn303", 0, 0.09 - 0.04},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn304", 0, 33 - 30},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn306", 0, 2.1 - 2.3},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn307", 0, 35 - 40},
        {kt::With(kHem, vll), {"A", "B"}, "EQL_Eqn308", 0, 160 - 150},
    };
    for (const auto& c : cases) {
        // The same equation is read under several options, so the trace adds the occurrence and
        // the value of the first option. The test for an empty list has to come first, as
        // options[0] does not exist without options.
        SCOPED_TRACE(std::string(c.equation) + " " + std::to_string(c.nth) + (c.options.empty() ? "" : " " + c.options[0].second));
        // Over A and N2 alone the point's values of B are N2's.
        Settings point;
        // The pair is taken by value because the path may be rewritten below, while kDistinct is
        // constant and serves each case again.
        for (auto [path, value] : kDistinct) {
            // Z_PURGE(B) at 0.85 becomes Z_PURGE(N2) at 0.85, for instance. The parentheses are
            // part of the search, so the plain variable B, set to 900, keeps its name. Only the
            // exact list A and N2 is treated this way: with A, B and N2 the component B exists,
            // and that case gives N2 its own value.
            if (c.components == Names{"A", "N2"} && path.find("(B)") != std::string::npos) path.replace(path.find("(B)"), 3, "(N2)");
            point.emplace_back(path, value);
        }
        // The case's options come second in With so that they win over the point: the ELSE cases
        // count on 3.5 replacing the 1.3 of OUT_P.P. The options are not renamed as the point is,
        // so a case over A and N2 must write N2 itself.
        auto b = Device(kt::With(point, c.options), c.components, c.listOptions);
        // The relative part matters for the vapour StagPressure, where 2.6 / 1e-05 = 260000 stands
        // against (40 / 900 + 20)^5, about 3.24 million. There the tolerance is about 0.003, while
        // a residual near zero still has to agree to 1e-9.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9 * (1 + std::fabs(c.residual)));
    }
}

}  // namespace psv_base_equations_test
