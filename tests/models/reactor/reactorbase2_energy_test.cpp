// The tank reactor with solids from its outlet on: which statements each configuration emits and in
// which group, and their residuals at hand-computed points (outlet flows, the energy balance with
// the solids' enthalpy flows, each heat-transfer law, pressure, vessel and levels, product and
// decant ports).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/reactor/reactorbase2.h"
#include "support/built_model.h"

namespace reactorbase2_energy_test {

using kt::Numbered;
using kt::NumberOf;
using Values = kt::Settings;
using kt::With;
using Streams = std::vector<std::string>;

// One reactor set-up for the tests below: Reactor turns it into a built model. The defaults give a
// reactor with two feeds, no heat streams, no decant port, no solids and apparent components, so a
// case names only what it changes.
struct Config {
    Values values;
    Streams heat = {};
    bool decant = false;  // the free-water port "OUT_WD" connected
    bool solids = false;  // NC solids in both feeds, CI solids in feed S1
    // Selects the other form of the outlet flows: "EQL_Eqn266" to "EQL_Eqn268", which correct for
    // the generation rates, take the place of "EQL_Eqn269" and "EQL_Eqn270".
    bool trueComponents = false;
};

// Connects the ports, gives the flowsheet its component lists and options, and only then runs the
// assignments, because the values refer to the connected streams (as in "NC_IN_FEED(S1)") and the
// solids options need their lists. Anything a test sets that depends on the finished structure,
// such as a solids array element or a time derivative, has to follow this call.
std::unique_ptr<kt::Built> Reactor(const Config& s) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", {"S1", "S2"});
    // With an empty list the port is left without streams, and the sum over heat streams in is
    // then empty.
    b->Connect("IN_HS", s.heat);
    if (s.decant) b->Connect("OUT_WD", {"W1"});
    Values values = s.values;
    if (s.solids) {
        b->fs.SetComponents({"C1"}, "NC1");
        b->fs.SetComponents({"D1"}, "CI1");
        // The solids options go ahead of the configuration's own values in the list. CI solids are
        // declared for S1 alone, which makes the two solids sums in the energy balance run over
        // different sets of feeds.
        values.insert(values.begin(), {{"SOLIDSPRESENT", "Yes"},
                                       {"GLOBALSTREAMCLASS", "MCINCPSD"},
                                       {"NC_IN_FEED(S1)", "Yes"},
                                       {"NC_IN_FEED(S2)", "Yes"},
                                       {"CI_IN_FEED(S1)", "Yes"}});
    }
    // The quote inside each string belongs to the text form of a set, where it ends an element; a
    // set of two reads S1"S2", as in the checks of NCCONS below.
    if (s.trueComponents) {
        b->fs.SetComponentListOption("Default", "TRUE-COMP", EQL_StrSetValue("Yes\""));
        b->fs.SetComponentListOption("Default", "CHEMISTRY", EQL_StrSetValue("GLOBAL\""));
    }
    b->Run(values);
    return b;
}

// The statements from the outlet flows to the product port ("EQL_Eqn265" to "EQL_Eqn354"), every
// branch included, in emission order; the stirred tank's overflow control ("EQL_Eqn271" to
// "EQL_Eqn279") belongs with its holdups and is left out.
bool Outlet(int number) { return number >= 265 && number <= 354 && !(number >= 271 && number <= 279); }
// Keeps the names in the order the model emits them, so a comparison with an expected list fails
// on a changed order as well as on a missing or extra statement.
std::vector<std::string> OutletEquations(kt::Built& b) { return kt::EquationNames(b, Outlet); }

// The group offset of each statement, as the group table lays them out.
int GroupOf(int number) {
    // The tests run upwards and the first that fits wins, so their order matters. For example 286
    // to 295, the energy balances and the holdup enthalpy, give 180, and 296 to 310, the
    // heat-transfer laws, give 181. Numbers 271 to 279 would fall in the first range but are
    // filtered out by Outlet before this is called.
    if (number <= 285) return 179;
    if (number <= 295) return 180;
    if (number <= 310) return 181;
    if (number == 311) return 182;
    if (number == 312) return 183;
    if (number <= 314) return 184;
    if (number <= 319) return 185;
    if (number <= 350) return 186;
    // The last four statements have a group each: 351 gives 187, 352 gives 188, 353 gives 189 and
    // 354 gives 190.
    return 187 + (number - 351);
}

// Serves the cases that are not about heat transfer: it adds the single law "EQL_Eqn298" to the
// outlet's statements and needs no heat stream.
const Values kConstantTemperature = {{"HEATOPT", "Constant temperature"}};

// Checks three things per configuration: the exact list of statements, the group of each one
// relative to the model's group base, and the model's conformance findings, of which there must be
// none.
TEST(ReactorBase2Outlet, StatementsOfEachConfigurationInTheirGroups) {
    struct Case {
        const char* label;
        Config config;
        // The expected names in emission order. A negative number is a statement whose name ends
        // in "[1]", such as "EQL_Eqn313[1]"; a number written twice is a statement per component,
        // once for A and once for B.
        std::vector<std::string> names;
    };
    // Each case holds exactly one of the energy balances 286 to 291: 286 for the instantaneous
    // reactor, 287 for the plug flow, and 288 to 291 for the stirred tank by its phases. The heat
    // option picks from 296 to 310, and the adiabatic case has none of them. The pressure drop is
    // either 314 or, for a plug flow or a pressure-driven model, 313.
    const Case cases[] = {
        {"instantaneous, vapour and liquid",
         {.values = With(kConstantTemperature, {{"VALIDPHASES", "Vapor-Liquid"}})},
         Numbered({265, 269, 270, 270, 286, 298, 311, 312, 314, 335, 336, 348, 349, 349, 350, 351, 352, 353, 354})},
        {"instantaneous, liquid, true components",
         {.values = With(kConstantTemperature, {{"VALIDPHASES", "Liquid-Only"}}), .trueComponents = true},
         Numbered({265, 266, 267, 267, 268, 286, 298, 311, 312, 314, 335, 336, 342, 343, 343, 344, 351, 352, 353, 354})},
        {"PFR, liquid, condensing (the specified drop fixed)",
         {.values = {{"RTYPE", "PFR"}, {"VALIDPHASES", "Liquid-Only"}, {"HEATOPT", "Condensing"}}},
         Numbered({265, 269, 270, 270, 287, 303, 304, 305, 311, 312, -313, 335, 336, 342, 343, 343, 344, 351, 352, 353, 354})},
        {"CSTR, solids only, dynamic medium",
         {.values = {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Solid-Only"}, {"HEATOPT", "Dynamic"}}},
         Numbered({288, 294, 309, 310, 311, 312, 314, -315, -316, 335, 336, 337, 337, 338, 351, 352, 353, 354})},
        {"CSTR, vapour only, evaporating",
         {.values = {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}, {"HEATOPT", "Evaporating"}}},
         Numbered({289, 292, 306, 307, 308, 311, 312, 314, -315, 335, 336, 339, 340, 340, 341, 351, 352, 353, 354})},
        {"CSTR, liquid and free water, heat streams in",
         {.values = {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, .heat = {"H1", "H2"}},
         Numbered({290, 295, -296, 297, 311, 312, 314, -315, 317, -318, -319, 335, 336, 342, 343, 343, 344, 351, 352, 353, 354})},
        {"CSTR, vapour and liquid, specified flows",
         {.values = With(kConstantTemperature, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}})},
         Numbered(
             {281, 282, 283, 284, 285, 291, 293, 298, 311, 312, 314, -315, 317, -318, 335, 336, 345, 346, 346, 347, 351, 352, 353, 354})},
        {"CSTR, vapour, liquid and free water, pressure driven, LMTD, decant",
         {.values = {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"GLOBALPDRIVEN", "true"}, {"HEATOPT", "LMTD"}},
          .decant = true},
         Numbered({280, 285, 291, 293, 299, 300, 301, -302, 311, 312, -313, -315, 317, -318, -319, 324,
                   325, 325, 326, 327, 328, 329, 329, 330,  331, 332, 333,  334,  351, 352,  353,  354})},
        {"CSTR, two liquids, adiabatic, decant without free water",
         {.values = {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "Adiabatic"}}, .decant = true},
         Numbered({281,  282, 283, 284, 285, 291, 293, 311, 312, 314, -315, 317, -318,
                   -319, 328, 329, 329, 330, 331, 332, 333, 334, 351, 352,  353, 354})},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(c.config);
        auto& r = bp->As<EQL_REACTORBASE2>();
        EXPECT_EQ(OutletEquations(*bp), c.names) << c.label;
        // The set is held in a variable so that it lives through the loop; a temporary in the
        // loop's header could be gone before the first pass.
        eqx::EquationSet set = bp->Equations();
        for (const auto& e : set.Equations()) {
            // The set covers the whole model, so the number is needed to pass over the statements
            // outside the outlet's range, for which GroupOf has no meaning.
            const int n = NumberOf(e.name);
            if (Outlet(n)) {
                EXPECT_EQ(e.group - r.m_groupBase, GroupOf(n)) << c.label << " " << e.name;
            }
        }
        // Each finding becomes a failure of its own with the case's label, so one run shows them
        // all.
        for (const auto& finding : bp->Conformance()) ADD_FAILURE() << c.label << ": " << finding;
    }
}

// ---- residuals ----

struct Expect {
    const char* equation;
    double residual;
    // Which of the statements sharing the name is meant, counted from zero. For a statement per
    // component 0 is A and 1 is B.
    int nth = 0;
};

// The tolerance is absolute. A residual is the statement's left side minus its right side, so its
// sign matters: an expected value with the sides swapped fails. A miss does not end the loop, and
// the remaining equations are still checked.
void ExpectResiduals(kt::Built& b, const std::string& label, const std::vector<Expect>& expected, double tolerance = 1e-9) {
    for (const auto& e : expected) EXPECT_NEAR(b.ResidualOf(e.equation, e.nth), e.residual, tolerance) << label << " " << e.equation;
}

// The point is deliberately not a solution. The outlet variables disagree with the feeds and with
// each other, so each statement leaves a residual that can be worked out by hand from the values
// in it.
TEST(ReactorBase2Outlet, OutletFlows) {
    // Feed availabilities 0.3 and 0.8; generation rates 0.1 and -0.05.
    const Values point = {{"IN_F(S1).FRAC", "0.3"},
                          {"IN_F(S2).FRAC", "0.8"},
                          {"AV_OUT", "0.5"},
                          {"F_OUT", "4"},
                          {"FOUT", "3.5"},
                          {"F_T", "3.2"},
                          {"Z_OUT(A)", "0.4"},
                          {"Z_OUT(B)", "0.55"},
                          {"ZOUT(A)", "0.45"},
                          {"ZOUT(B)", "0.6"},
                          {"GEN(A)", "0.1"},
                          {"GEN(B)", "-0.05"},
                          {"FL_OUT", "2.5"},
                          {"FV_OUT", "0.6"},
                          {"FL_OUTR", "3"},
                          {"FV_OUTR", "2"},
                          {"MWL", "18"},
                          {"FML_OUT", "40"},
                          {"FML_OUTR", "50"},
                          {"VF_OUT", "0.3"},
                          {"HEATOPT", "Constant temperature"}};
    // The outlet's availability follows the better supplied feed: 0.5 - max(0.3, 0.8) = -0.3, and
    // with S1 raised to 0.9 it is -0.4. With true components the net generation of 0.05 shrinks
    // the flow: 4 - 3.2 * 0.95 = 0.96. Pressure driven, the vapour share is weighted by the
    // availabilities: 0.3 * 0.4 * 0.9 + 0.4 * 0.7 = 0.388 of the flow of 4, leaving 0.6 - 1.552 =
    // -0.952. With both availabilities at 1 that weight is the plain vapour fraction.
    struct Case {
        const char* label;
        Config config;
        std::vector<Expect> expected;
    } cases[] = {
        {"instantaneous",
         {.values = With(point, {{"VALIDPHASES", "Vapor-Liquid"}})},
         {{"EQL_Eqn265", 0.5 - 0.8}, {"EQL_Eqn269", 4 - 3.5}, {"EQL_Eqn270", 0.4 - 0.45, 0}, {"EQL_Eqn270", 0.55 - 0.6, 1}}},
        {"instantaneous, the first feed the better supplied",
         {.values = With(point, {{"VALIDPHASES", "Vapor-Liquid"}, {"IN_F(S1).FRAC", "0.9"}})},
         {{"EQL_Eqn265", 0.5 - 0.9}}},
        {"PFR, true components",
         {.values = With(point, {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid"}}), .trueComponents = true},
         {{"EQL_Eqn265", 0.5 - 0.8},
          {"EQL_Eqn266", 4 - 3.2 * (1.0 - (0.1 - 0.05))},
          {"EQL_Eqn267", 4 * 0.4 - 3.2 * (0.45 - 0.1), 0},
          {"EQL_Eqn267", 4 * 0.55 - 3.2 * (0.6 + 0.05), 1},
          {"EQL_Eqn268", 3.5 - 3.2}}},
        {"CSTR, specified flows",
         {.values = With(point, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"AV(LIQUID)", "0.9"}, {"AV(VAPOR)", "0.4"}})},
         {{"EQL_Eqn281", 2.5 - 3 * 0.9},
          {"EQL_Eqn282", 0.6 - 2 * 0.4},
          {"EQL_Eqn283", 40 - 2.5 * 18},
          {"EQL_Eqn284", 50 - 3 * 18},
          {"EQL_Eqn285", 4 - (2.5 + 0.6)}}},
        {"CSTR, pressure driven",
         {.values = With(point, {{"RTYPE", "CSTR"},
                                 {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                 {"GLOBALPDRIVEN", "true"},
                                 {"AV(LIQUID)", "0.9"},
                                 {"AV(VAPOR)", "0.4"}})},
         {{"EQL_Eqn280", 0.6 - 4 * (0.3 * 0.4 * 0.9 + 0.4 * (2.0 - 0.4 - 0.9))}, {"EQL_Eqn285", 4 - (2.5 + 0.6)}}},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(c.config);
        ExpectResiduals(*bp, c.label, c.expected);
    }
}

// One point serves all six forms of the balance, so the expected residuals differ only by the
// terms each form has. The forms for solids only and vapour only hold no separate solids terms,
// although the configuration declares solids.
TEST(ReactorBase2Outlet, EnergyBalanceOfEachFormWithSolids) {
    // NC solids in feeds S1 (1 kg/hr at -1 MJ/kg) and S2 (2 at -3), one item each in the inlet sum,
    // and CI solids in feed S1 (4 kmol/hr at -5); the product
    // carries NC 1.5 at -2 and CI 3 at -6; the delayed plug-flow inlet NC 2.5 at -3.2 and CI 3.5 at -4;
    // holdups of 50 kg NC and 7 kmol CI. A time unit of 60 s.
    const Values point = {{"RTYPE", "CSTR"},
                          {"GLOBALTIMESCALER", "60"},
                          {"HEATOPT", "Constant temperature"},
                          {"FIN", "5"},
                          {"HIN", "-16"},
                          {"HDELAY", "-17"},
                          {"F_OUT", "4"},
                          {"H_OUT", "-18"},
                          {"Q", "1.5"},
                          {"FS_OVERFLOW", "0.2"},
                          {"H", "-19"},
                          {"FV_OVERFLOW", "0.5"},
                          {"HV", "-10"},
                          {"FL_OVERFLOW", "0.7"},
                          {"HL", "-20"},
                          {"FV_OUT", "1.5"},
                          {"FL_OUT", "1.0"},
                          {"E", "2"},
                          {"M", "4"},
                          {"P", "3"},
                          {"V", "10"}};
    // The ports size their solids arrays once the assignments have given them their substreams.
    const Values solids = {{"IN_F(S1).FM_NC(1)", "1"}, {"IN_F(S1).HM_NC(1)", "-1"}, {"IN_F(S2).FM_NC(1)", "2"}, {"IN_F(S2).HM_NC(1)", "-3"},
                           {"IN_F(S1).F_CI(1)", "4"},  {"IN_F(S1).H_CI(1)", "-5"},  {"OUT_P.FM_NC(1)", "1.5"},  {"OUT_P.HM_NC(1)", "-2"},
                           {"OUT_P.F_CI(1)", "3"},     {"OUT_P.H_CI(1)", "-6"},     {"FM_NCIN(1)", "2.5"},      {"HM_NCDELAY(1)", "-3.2"},
                           {"F_CIIN(1)", "3.5"},       {"H_CIDELAY(1)", "-4"},      {"SUM_NC", "50"},           {"SUM_CI", "7"}};
    // The derivative of E is set to 0.01 per model time unit, while the flows are per hour. A unit
    // of 60 s fits 3600 / 60 = 60 times into an hour, which gives 0.6.
    const double dE = 0.01 * 60;
    // NC flows are in mass with enthalpies in MJ/kg, so 0.001 brings them to GJ; CI flows are
    // molar and need no factor. In: -0.007 and -20. Out: -0.003 and -18.
    const double ncIn = 0.001 * (1 * -1.0) + 0.001 * (2 * -3.0), ciIn = 4 * -5.0, ncOut = 0.001 * (1.5 * -2.0), ciOut = 3 * -6.0;
    // The plug flow takes its inlet solids from the mixed flows at the delayed enthalpies and not
    // from the feed ports: -0.008 and -14.
    const double ncDelayed = 0.001 * (2.5 * -3.2), ciDelayed = 3.5 * -4.0;
    // Solids held in the tank count at the product's enthalpies, -2 and -6: 0.001 * -100 - 42 =
    // -42.1.
    const double held = 0.001 * (50 * -2.0) + 7 * -6.0;
    // The fluid's enthalpy in less out, -80 + 72 = -8, shared by the forms that use the mixed
    // inlet and the whole outlet. The plug flow uses HDELAY, and the form with vapour and liquid
    // splits the outlet by phase, so those two write their flows out.
    const double flows = 5 * -16.0 - 4 * -18.0;
    // The instantaneous form comes to -8 + 1.5 - 20.007 + 18.003 = -8.504. The holdup statements
    // with a vapour phase take the pressure times volume off the enthalpy: 3 bar * 10 m3 is 30,
    // and 1e-4 turns bar m3 into GJ, 0.003.
    struct Case {
        const char* rtype;
        const char* phases;
        std::vector<Expect> expected;
    } cases[] = {
        {"Instantaneous", "Vapor-Liquid", {{"EQL_Eqn286", flows + 1.5 + (ncIn + ciIn) - ncOut - ciOut}}},
        {"PFR", "Vapor-Liquid", {{"EQL_Eqn287", 5 * -17.0 - 4 * -18.0 + 1.5 + (ncDelayed + ciDelayed) - ncOut - ciOut}}},
        {"CSTR", "Solid-Only", {{"EQL_Eqn288", dE - (flows - 0.2 * -19.0 + 1.5)}, {"EQL_Eqn294", 2 - 4 * -18.0}}},
        {"CSTR", "Vapor-Only", {{"EQL_Eqn289", dE - (flows - 0.5 * -10.0 + 1.5)}, {"EQL_Eqn292", 2 + (1e-4 * (3.0 * 10.0) - 4 * -18.0)}}},
        {"CSTR",
         "Liquid-FreeWater",
         {{"EQL_Eqn290", dE - (flows - 0.7 * -20.0 + ncIn + ciIn - ncOut - ciOut + 1.5)}, {"EQL_Eqn295", 2 - (4 * -18.0 + held)}}},
        {"CSTR",
         "Vapor-Liquid-Liquid",
         {{"EQL_Eqn291", dE - (5 * -16.0 - (1.5 + 0.5) * -10.0 - (1.0 + 0.7) * -20.0 + ncIn + ciIn - ncOut - ciOut + 1.5)},
          {"EQL_Eqn293", 2 - (4 * -18.0 - 1e-4 * (3.0 * 10.0) + held)}}},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}}), .solids = true});
        auto& r = bp->As<EQL_REACTORBASE2>();
        // These paths name elements of the solids arrays, so they are set one by one on the built
        // model and not passed in with the other values.
        for (const auto& [path, value] : solids) bp->Set(path, value);
        // The solids sums run over these two sets. If they are wrong every residual below would be
        // wrong too, so the test stops here.
        ASSERT_EQ(r.NCCONS.Contents(), EQL_StrSetValue("S1\"S2\""));
        ASSERT_EQ(r.CICONS.Contents(), EQL_StrSetValue("S1\""));
        // Gives the accumulation term of 0.6 in dE. The instantaneous and plug flow forms have no
        // such term and are not affected.
        r.E.DERIVATIVE().SetCurrentValue(0.01);
        ExpectResiduals(*bp, std::string(c.rtype) + " " + c.phases, c.expected);
    }
    // Without solids every sum is empty: the flows, the duty and the holdup enthalpy alone.
    auto bp = Reactor({.values = With(point, {{"VALIDPHASES", "Liquid-Only"}})});
    // RTYPE comes from the point, so this is the stirred tank again, now without solids.
    bp->As<EQL_REACTORBASE2>().E.DERIVATIVE().SetCurrentValue(0.01);
    // Leaves 0.6 - (-8 + 14 + 1.5) = -6.9 and 2 + 72 = 74. A sum over no feeds has to give zero
    // here, without a trace of the solids terms.
    ExpectResiduals(*bp, "no solids", {{"EQL_Eqn290", dE - (flows - 0.7 * -20.0 + 1.5)}, {"EQL_Eqn295", 2 - 4 * -18.0}});
}

// The same point goes through each heat option, and each row lists the statements that option
// brings in. Q stays at 1.5 throughout, so the laws can be compared with one another.
TEST(ReactorBase2Outlet, HeatTransferUnderEachOption) {
    // Heat streams of 2 and 3 in, 0.5 out; the duty specified well inside the temperature limits.
    const Values point = {{"UA", "200"},        {"T_MED", "150"},     {"T", "100"},        {"Q", "1.5"},         {"QR", "2"},
                          {"QHT", "30"},        {"QL", "20"},         {"FL_MED", "1000"},  {"LAMBDA_HEAT", "2"}, {"HEATCP", "4"},
                          {"TMED_IN", "150"},   {"TMED_OUT", "120"},  {"MASS_MED", "500"}, {"TNORM", "60"},      {"LMTD", "50"},
                          {"IN_HS(H1).Q", "2"}, {"IN_HS(H2).Q", "3"}, {"OUT_HS.Q", "0.5"}};
    // With UA 200 and the medium 50 degrees above the reactor the transfer is 200 * 0.0036 * 50 =
    // 36. Condensing takes the duty from QL and evaporating from QHT, with opposite signs on the
    // latent heat. Under LMTD the ends are 60 and 50, a mean of 10 / ln(1.2) = 54.85 and a
    // residual of -4.85; they must differ, since equal ends make the expected expression 0 / 0.
    // The dynamic law uses the medium's outlet temperature, 120 - 100 = 20.
    struct Case {
        const char* option;
        std::vector<Expect> expected;
    } cases[] = {
        {"Constant duty", {{"EQL_Eqn296[1]", 1.5 - 2.0}, {"EQL_Eqn297", 0.5}}},
        {"Constant temperature", {{"EQL_Eqn298", 1.5 - 200 * 0.0036 * 50.0}}},
        {"LMTD",
         {{"EQL_Eqn299", 1.5 - 200 * 0.0036 * 50.0},
          {"EQL_Eqn300", 1.5 + 1000 * 4.0 * (120.0 - 150.0) / 1e6},
          {"EQL_Eqn301", 60.0 - 100.0},
          {"EQL_Eqn302[1]", 50 - (60.0 - 50.0) / std::log(60.0 / 50.0)}}},  // countercurrent ends 120 - 60 and 150 - 100
        {"Condensing", {{"EQL_Eqn303", 30 - 200 * 0.0036 * 50.0}, {"EQL_Eqn304", 20 - 1000 * 2.0 * 0.001}, {"EQL_Eqn305", 1.5 - 20}}},
        {"Evaporating", {{"EQL_Eqn306", 30 - 200 * 0.0036 * 50.0}, {"EQL_Eqn307", 20 + 1000 * 2.0 * 0.001}, {"EQL_Eqn308", 1.5 - 30}}},
        {"Dynamic",
         {{"EQL_Eqn309", 1.5 - 200 * 0.0036 * (120.0 - 100.0)},
          {"EQL_Eqn310", 500 * 4.0 * (0.002 * 1.0) / 1e6 + (1.5 - 1000 * 4.0 * (150.0 - 120.0) / 1e6)}}},
    };
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"HEATOPT", c.option}}), .heat = {"H1", "H2"}});
        // Set for every option, but among the expected residuals only "EQL_Eqn310" holds it. Its
        // share is 500 * 4 * 0.002 / 1e6 = 4e-6, small beside the duty yet far above the tolerance
        // of 1e-9.
        bp->As<EQL_REACTORBASE2>().TMED_OUT.DERIVATIVE().SetCurrentValue(0.002);
        // Whatever the law, the heat streams carry in what leaves plus the duty.
        ExpectResiduals(*bp, c.option, c.expected);
        // Here 0.5 + 1.5 - 5 = -3 for every option, because the balance of the heat ports holds Q
        // itself and not the law behind it.
        EXPECT_NEAR(bp->ResidualOf("EQL_Eqn311"), 0.5 + (1.5 - (2.0 + 3.0)), 1e-12) << c.option;
    }
    // Heating within DELTA_T (5) of T_MAX (9726.85): halfway, S(0.5) = 0.5 of the specified duty.
    auto hot = Reactor({.values = With(point, {{"HEATOPT", "Constant duty"}, {"T", "9724.35"}}), .heat = {"H1", "H2"}});
    // 9724.35 lies 2.5 below the limit, half of the 5 wide ramp. The residual is 1.5 - 1 = 0.5,
    // where the full duty would give -0.5.
    EXPECT_NEAR(hot->ResidualOf("EQL_Eqn296[1]"), 1.5 - 2.0 * 0.5, 1e-9);
}

// The vessel statements compare a volume with the cross-section times a height. A 2:1 elliptical
// head holds pi * D^3 / 24, as much as a cylinder of height D / 6, which is why a level gains one
// such height for the bottom head and the length gains two.
TEST(ReactorBase2Outlet, PressureVesselAndLevels) {
    // An elliptical-headed vertical vessel of diameter 2 and length 3: the heads add D / 6 to each
    // level and D / 3 to the length.
    const double pi = std::acos(-1.0), area = pi * 2.0 * 2.0 / 4.0;
    const Values point = {{"P", "3"},         {"PIN", "4"}, {"P_DROP", "0.5"}, {"P_DROPR", "0.2"}, {"DIAM", "2"},
                          {"L", "3"},         {"V", "12"},  {"LEVEL", "1.5"},  {"LEVEL2", "0.5"},  {"VS", "3"},
                          {"VSLURRY", "4.5"}, {"VL", "4"},  {"VSOLID", "0.3"}, {"VL2", "1.2"},     {"HEATOPT", "Constant temperature"}};
    // With a diameter of 2 the area is pi. The vessel gives 12 - pi * 3.667 = 0.481 and the
    // solids' level 3 - pi * 1.833 = -2.760. The slurry is liquid plus solids, 4 + 0.3, against
    // 4.5. Where there is a second liquid, its level adds the bottom head in the same way as the
    // slurry's.
    struct Case {
        const char* rtype;
        const char* phases;
        std::vector<Expect> expected;
    } cases[] = {
        {"Instantaneous", "Vapor-Liquid", {{"EQL_Eqn312", 3 + (0.5 - 4.0)}, {"EQL_Eqn314", 0.2 - 0.5}}},
        // A plug flow fixes the specified drop: the drop follows it while the pressure is well above
        // its lower limit.
        {"PFR", "Vapor-Liquid", {{"EQL_Eqn313[1]", 0.5 - 0.2}}},
        {"CSTR", "Solid-Only", {{"EQL_Eqn315[1]", 12 - area * (3.0 + 2.0 / 3.0)}, {"EQL_Eqn316[1]", 3 - area * (1.5 + 2.0 / 6.0)}}},
        {"CSTR",
         "Vapor-Liquid-Liquid",
         {{"EQL_Eqn317", 4.5 - (4.0 + 0.3)},
          {"EQL_Eqn318[1]", 4.5 - area * (1.5 + 2.0 / 6.0)},
          {"EQL_Eqn319[1]", 1.2 - area * (0.5 + 2.0 / 6.0)}}},
    };
    // RTYPE and VALIDPHASES alone change from row to row; a setting that a form does not use, such
    // as LEVEL2 with solids only, has no part in the residuals listed for it.
    for (const auto& c : cases) {
        auto bp = Reactor({.values = With(point, {{"RTYPE", c.rtype}, {"VALIDPHASES", c.phases}})});
        ExpectResiduals(*bp, std::string(c.rtype) + " " + c.phases, c.expected);
    }
}

// The ports' values are set apart from the reactor's own, so that every expected residual is
// non-zero and a statement that dropped out to zero would fail.
TEST(ReactorBase2Outlet, ProductAndDecantPorts) {
    const Values point = {{"F_OUT", "4"},
                          {"FL_OUT", "2.5"},
                          {"FV_OUT", "1.5"},
                          {"LF", "0.6"},
                          {"LF1", "0.5"},
                          {"LF2", "0.2"},
                          {"VF", "0.3"},
                          {"X(A)", "0.7"},
                          {"X1(A)", "0.8"},
                          {"X2(A)", "0.1"},
                          {"Y(A)", "0.2"},
                          {"Z_OUT(A)", "0.55"},
                          {"H_OUT", "-18"},
                          {"HL", "-20"},
                          {"HL1", "-21"},
                          {"HL2", "-25"},
                          {"HV", "-10"},
                          {"RHO", "12"},
                          {"RHOL", "30"},
                          {"RHOL1", "28"},
                          {"RHOL2", "50"},
                          {"RHOV", "0.5"},
                          {"T", "90"},
                          {"P", "3"},
                          {"AV_OUT", "0.7"},
                          {"OUT_P.F", "3.5"},
                          {"OUT_P.Z(A)", "0.6"},
                          {"OUT_P.H", "-17"},
                          {"OUT_P.V", "0.04"},
                          {"OUT_P.T", "95"},
                          {"OUT_P.P", "2"},
                          {"OUT_P.FRAC", "0.9"},
                          {"OUT_P.UNITY", "1.25"},
                          {"OUT_WD.F", "0.9"},
                          {"OUT_WD.Z(A)", "0.15"},
                          {"OUT_WD.H", "-24"},
                          {"OUT_WD.T", "85"},
                          {"OUT_WD.P", "2.5"},
                          {"OUT_WD.FRAC", "0.6"},
                          {"OUT_WD.V", "0.019"},
                          {"HEATOPT", "Constant temperature"}};
    // With a decant port the product carries the first liquid and any vapour, and "OUT_WD" the
    // second liquid: 3.5 - 4 * 0.5 = 1.5 and 0.9 - 4 * 0.2 = 0.1. Molar volume statements read 1 -
    // V * density, as in 1 - 0.04 * 28 = -0.12. Without decant the stirred tank mixes its phases
    // by their outlet flows, 4 - 12 * (2.5 / 30 + 1.5 / 0.5) = -33, while the plug flow uses the
    // phase fractions, 1 - 12 * (0.6 + 0.02) = -6.44.
    struct Case {
        const char* label;
        Config config;
        std::vector<Expect> expected;
    } cases[] = {
        {"decant, liquid and free water",
         {.values = With(point, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}), .decant = true},
         {{"EQL_Eqn320", 3.5 - 4 * 0.5},
          {"EQL_Eqn321", 0.6 - 0.8},
          {"EQL_Eqn322", -17 + 21.0},
          {"EQL_Eqn323", 1.0 - 0.04 * 28},
          {"EQL_Eqn328", 0.9 - 4 * 0.2},
          {"EQL_Eqn329", 0.15 - 0.1},
          {"EQL_Eqn330", -24 + 25.0},
          {"EQL_Eqn331", 85 - 90.0},
          {"EQL_Eqn332", 2.5 - 3.0},
          {"EQL_Eqn333", 0.6 - 0.7},
          {"EQL_Eqn334", 1.0 - 0.019 * 50}}},
        {"decant, vapour, liquid and free water",
         {.values = With(point, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}), .decant = true},
         {{"EQL_Eqn324", 3.5 - 4 * (0.5 + 0.3)},
          {"EQL_Eqn325", 0.6 * (0.5 + 0.3) - (0.5 * 0.8 + 0.3 * 0.2)},
          {"EQL_Eqn326", -17 * (0.5 + 0.3) - (0.5 * -21.0 + 0.3 * -10.0)},
          {"EQL_Eqn327", 1.0 - 0.04 * (0.3 + 0.5) / (0.3 / 0.5 + 0.5 / 28.0)}}},
        {"solids only",
         {.values = With(point, {{"VALIDPHASES", "Solid-Only"}})},
         {{"EQL_Eqn335", 3.5 - 4.0}, {"EQL_Eqn336", 1.0 - 0.04 * 12}, {"EQL_Eqn337", 0.6 - 0.55}, {"EQL_Eqn338", -17 + 18.0}}},
        {"vapour only",
         {.values = With(point, {{"VALIDPHASES", "Vapor-Only"}})},
         {{"EQL_Eqn339", 12 - 0.5}, {"EQL_Eqn340", 0.6 - 0.55}, {"EQL_Eqn341", -17 + 18.0}}},
        {"liquid only",
         {.values = With(point, {{"VALIDPHASES", "Liquid-Only"}})},
         {{"EQL_Eqn342", 12 - 30.0}, {"EQL_Eqn343", 0.6 - 0.55}, {"EQL_Eqn344", -17 + 18.0}}},
        {"CSTR, vapour and liquid",
         {.values = With(point, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}})},
         {{"EQL_Eqn345", 4 - 12 * (2.5 / 30.0 + 1.5 / 0.5)},
          {"EQL_Eqn346", 0.6 * 4 - (2.5 * 0.7 + 1.5 * 0.2)},
          {"EQL_Eqn347", -17 * 4 - (2.5 * -20.0 + 1.5 * -10.0)}}},
        {"PFR, vapour and liquid",
         {.values = With(point, {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid"}})},
         {{"EQL_Eqn348", 1.0 - 12 * (0.3 / 0.5 + 0.6 / 30.0)}, {"EQL_Eqn349", 0.6 - 0.55}, {"EQL_Eqn350", -17 + 18.0}}},
    };
    for (const auto& c : cases) {
        auto bp = Reactor(c.config);
        // Checks the statements particular to the case's phases and ports; the call after it
        // repeats the same four for every case, since they do not depend on either.
        ExpectResiduals(*bp, c.label, c.expected);
        // Every configuration: the product's temperature, pressure, availability and unity.
        ExpectResiduals(*bp, c.label,
                        {{"EQL_Eqn351", 95 - 90.0}, {"EQL_Eqn352", 2 - 3.0}, {"EQL_Eqn353", 0.9 - 0.7}, {"EQL_Eqn354", -1.0 + 1.25}});
    }
}

}  // namespace reactorbase2_energy_test
