// The solids of the tank reactor: which NC and CI equations each reactor type, stream class and
// feed configuration gives, and their residuals at hand-computed points (totals and densities, the
// mixed feeds, the size-distribution links, the solids outflow of a stirred tank, its holdup
// balances, and the plug flow's delays).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/reactor/reactorbase2.h"
#include "support/built_model.h"

namespace reactorbase2_solids_test {

using kt::NumberOf;
using Values = kt::Settings;
using kt::With;

// NC solids of list NC1 = {C1, C2} in both feeds; CI solids of list CI1 = {D1} in feed S1; both with
// two size intervals. C1 carries the coal analyses, C2 two general attributes, D1 two attributes of
// user class B.
const Values kSolids = {{"SOLIDSPRESENT", "Yes"},  {"GLOBALSTREAMCLASS", "MCINCPSD"}, {"NINTERVALSNC", "2"},
                        {"NINTERVALSCI", "2"},     {"NC_IN_FEED(S1)", "Yes"},         {"NC_IN_FEED(S2)", "Yes"},
                        {"CI_IN_FEED(S1)", "Yes"}, {"PROXANALCOMPS", "{C1}"},         {"ULTANALCOMPS", "{C1}"},
                        {"SULFANALCOMPS", "{C1}"}, {"GENANALCOMPS", "{C2}"},          {"GENANALATTS", "{ELEM1, ELEM2}"},
                        {"CAUSRBCOMPS", "{D1}"},   {"CAUSRATTS", "{ELEM1, ELEM2}"}};

std::unique_ptr<kt::Built> Reactor(const Values& values) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", std::vector<std::string>{"A", "B"});
    b->fs.SetComponents({"C1", "C2"}, "NC1");
    b->fs.SetComponents({"D1"}, "CI1");
    b->Connect("IN_F", {"S1", "S2"});
    b->Run(values);
    return b;
}

// How many equations of each number the solids section (numbers 355 on) emits.
std::map<int, int> SolidsEquations(kt::Built& b) {
    std::map<int, int> counts;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (NumberOf(e.name) >= 355) ++counts[NumberOf(e.name)];
    return counts;
}

TEST(ReactorBase2Solids, TheOptionsChooseTheEquations) {
    // For one coal component with the default attributes: 4 proximate, 7 ultimate, 3 sulfur; the
    // stirred tank balances FC and VM, the six ultimate attributes but sulfur and the three forms.
    const std::map<int, int> ncFeeds = {{361, 1}, {362, 1}, {363, 1}, {364, 1}, {365, 1}, {366, 1}, {368, 2}, {374, 2},
                                        {375, 1}, {376, 1}, {377, 2}, {378, 1}, {379, 6}, {380, 3}, {381, 2}};
    const std::map<int, int> ciFeeds = {{414, 1}, {415, 1}, {416, 1}, {417, 1}, {418, 1}, {419, 1},
                                        {420, 1}, {421, 1}, {422, 1}, {423, 1}, {425, 2}, {432, 2}};
    const std::map<int, int> ncHoldups = {{389, 1}, {392, 2}, {393, 2}, {394, 1}, {395, 1}, {396, 2}, {397, 2},
                                          {398, 6}, {399, 6}, {400, 3}, {401, 3}, {402, 1}, {403, 1}, {404, 2},
                                          {405, 2}, {406, 1}, {407, 1}, {408, 2}, {409, 2}};
    const std::map<int, int> ciHoldups = {{460, 1}, {463, 1}, {464, 2}, {471, 2}, {475, 1}, {476, 1}, {477, 1}, {478, 2}, {485, 2}};
    const std::map<int, int> ncLinks = {{382, 2}, {383, 4}, {384, 7}, {385, 3}, {386, 2}, {387, 2}, {388, 1}};
    const std::map<int, int> ciLinks = {{447, 2}, {454, 2}, {458, 1}, {459, 1}};
    auto all = [](std::initializer_list<std::map<int, int>> parts) {
        std::map<int, int> out;
        for (const auto& p : parts) out.insert(p.begin(), p.end());
        return out;
    };
    struct Case {
        const char* label;
        Values values;
        std::map<int, int> emitted;
    } cases[] = {
        {"no solids, stirred tank", {{"RTYPE", "CSTR"}}, {{355, 1}, {356, 1}, {357, 1}}},
        {"no solids, plug flow", {{"RTYPE", "PFR"}}, {}},
        {"solids without substreams, stirred tank",
         {{"RTYPE", "CSTR"}, {"SOLIDSPRESENT", "Yes"}},
         {{358, 1}, {359, 1}, {360, 1}, {412, 1}, {413, 1}}},
        {"stirred tank, liquid only", With(kSolids, {{"RTYPE", "cstr"}, {"VALIDPHASES", "Liquid-Only"}}),
         all({{{358, 1}}, ncFeeds, ciFeeds, ncHoldups, ciHoldups})},
        {"stirred tank, vapour only: no outflow", With(kSolids, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}),
         [&] {
             auto m = all({{{358, 1}}, ncFeeds, ciFeeds, ncHoldups, ciHoldups});
             m.erase(389);
             m.erase(460);
             return m;
         }()},
        {"plug flow", With(kSolids, {{"RTYPE", "PFR"}}),
         all({ncFeeds, ciFeeds, ncLinks, ciLinks, {{410, 2}, {411, 1}, {489, 1}, {490, 1}}})},
        {"instantaneous, the block gives C1's attributes, one NC feed, no size distributions",
         With(kSolids, {{"RTYPE", "Instantaneous"}, {"GLOBALSTREAMCLASS", "MIXCINC"}, {"NC_IN_FEED(S2)", "No"}, {"BLKNCATTR", "{C1}"}}),
         {{361, 1}, {362, 1}, {363, 1}, {364, 1}, {365, 1}, {366, 1}, {367, 2}, {373, 2}, {386, 2}, {387, 2}, {388, 1}, {414, 1}, {415, 1},
          {416, 1}, {417, 1}, {418, 1}, {419, 1}, {420, 1}, {421, 1}, {422, 1}, {423, 1}, {432, 2}, {454, 2}, {458, 1}, {459, 1}}},
        {"NC only, without feeds",
         With(kSolids, {{"GLOBALSTREAMCLASS", "MIXNC"},
                        {"NC_IN_FEED(S1)", "No"},
                        {"NC_IN_FEED(S2)", "No"},
                        {"GENANALCOMPS", "{}"},
                        {"PROXANALCOMPS", "{}"}}),
         {{361, 1}, {362, 1}, {363, 1}, {364, 1}, {365, 1}, {366, 1}, {368, 2}, {387, 2}, {388, 1}, {412, 1}, {413, 1}}},
    };
    for (const auto& c : cases) {
        auto b = Reactor(c.values);
        EXPECT_EQ(SolidsEquations(*b), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// The variable at a path below the reactor.
EQL_REALVARIABLE& Variable(kt::Built& b, const std::string& path) { return dynamic_cast<EQL_REALVARIABLE&>(b.fs.Resolve(b.prefix + path)); }

TEST(ReactorBase2Solids, ResidualsAtHandComputedPoints) {
    const Values cstr = With(kSolids, {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}});
    const Values instantaneous = With(kSolids, {{"RTYPE", "Instantaneous"}});
    // NC feeds: S1 1 kg/hr of enthalpy -4, 20 % C2, 30 % of interval 2; S2 2 kg/hr of enthalpy 0.5,
    // 60 % C2, 40 % of interval 2. C1 is half of S1 with 20 % moisture and 30 % FC, a quarter of S2
    // dry with 50 % FC.
    const Values ncFeeds = {{"IN_F(S1).FM_NC(1)", "1"},
                            {"IN_F(S1).HM_NC(1)", "-4"},
                            {"IN_F(S1).ZM_NC(1,C1)", "0.5"},
                            {"IN_F(S1).ZM_NC(1,C2)", "0.2"},
                            {"IN_F(S1).PSD_NC(1,2)", "0.3"},
                            {"IN_F(S1).PROXANAL(1,C1,MOISTURE)", "20"},
                            {"IN_F(S1).PROXANAL(1,C1,FC)", "30"},
                            {"IN_F(S2).FM_NC(1)", "2"},
                            {"IN_F(S2).HM_NC(1)", "0.5"},
                            {"IN_F(S2).ZM_NC(1,C1)", "0.25"},
                            {"IN_F(S2).ZM_NC(1,C2)", "0.6"},
                            {"IN_F(S2).PSD_NC(1,2)", "0.4"},
                            {"IN_F(S2).PROXANAL(1,C1,MOISTURE)", "0"},
                            {"IN_F(S2).PROXANAL(1,C1,FC)", "50"}};
    // The slurry of a stirred tank: 10 kmol/hr of liquid of molar weight 20 (or 8 kmol/hr of liquid
    // beside a vapour, or 10 of a first liquid of molar weight 18), 2 kg/hr of NC solids, 1 kmol/hr
    // of CI solids of molar weight 50; holdups 40 kmol of liquid (30 beside a vapour), 100 kg of NC
    // and 4 kmol of CI solids.
    const Values slurry = {{"OUT_P.F", "10"},      {"MWL", "20"},      {"MWL1", "18"}, {"FL_OUT", "8"}, {"OUT_P.FM_NC(1)", "2"},
                           {"OUT_P.F_CI(1)", "1"}, {"MW_CI(1)", "50"}, {"M", "40"},    {"ML", "30"},    {"ML1", "40"},
                           {"SUM_NC", "100"},      {"SUM_CI", "4"}};
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        int nth;
        double residual;
        std::string derivativeOf = {};  // a state whose time derivative is given
        double derivative = 0.0;
    } cases[] = {
        // Totals and densities.
        {"solids volume", With(cstr, {{"VSOLID", "5"}, {"VCI", "1"}, {"VNC", "1.5"}}), "EQL_Eqn358", 0, 5 - (1 + 1.5)},
        {"NC specific volume", With(cstr, {{"OUT_P.VM_NC(1)", "0.002"}, {"RHOM_NC", "0.8"}}), "EQL_Eqn363", 0, 0.002 - 0.001 / 0.8},
        // Every NC component of the stand-in law has 1.08 kg/L.
        {"NC density", With(cstr, {{"RHOM_NC", "1"}, {"OUT_P.ZM_NC(1,C1)", "0.4"}, {"OUT_P.ZM_NC(1,C2)", "0.6"}}), "EQL_Eqn362[1]", 0,
         1 - 1.08},
        {"NC volume", With(cstr, {{"VNC", "2"}, {"SUM_NC", "1500"}, {"RHOM_NC", "1.2"}}), "EQL_Eqn406", 0, 2 - 0.001 * 1500 / 1.2},
        {"NC holdup sum", With(cstr, {{"SUM_NC", "10"}, {"M_NC(C1)", "3"}, {"M_NC(C2)", "4"}}), "EQL_Eqn407", 0, 10 - (3 + 4)},
        // D1 alone: 60 kmol/m3 by the stand-in law.
        {"CI density", With(cstr, {{"RHO_CI", "50"}, {"OUT_P.Z_CI(1,D1)", "1"}}), "EQL_Eqn415[1]", 0, 50 - 60.0},
        {"CI volume", With(cstr, {{"VCI", "3"}, {"SUM_CI", "20"}, {"RHO_CI", "8"}}), "EQL_Eqn475", 0, 3 - 20 / 8.0},
        {"CI molar volume", With(cstr, {{"OUT_P.V_CI(1)", "0.2"}, {"RHO_CI", "8"}}), "EQL_Eqn417", 0, 0.2 - 1 / 8.0},
        // The mixed feeds.
        {"NC feed enthalpy", With(cstr, With(ncFeeds, {{"FM_NCIN(1)", "3"}, {"HM_NCIN", "-2"}})), "EQL_Eqn366", 0,
         3 * -2 - (1 * -4 + 2 * 0.5)},
        {"NC feed composition of C2", With(cstr, With(ncFeeds, {{"FM_NCIN(1)", "3"}, {"ZM_NCIN(C2)", "0.5"}})), "EQL_Eqn368", 1,
         3 * 0.5 - (1 * 0.2 + 2 * 0.6)},
        {"CI feed enthalpy", With(cstr, {{"F_CIIN(1)", "2"}, {"H_CIIN", "-1"}, {"IN_F(S1).F_CI(1)", "2"}, {"IN_F(S1).H_CI(1)", "-3"}}),
         "EQL_Eqn422", 0, 2 * -1 - 2 * -3},
        {"CI feed composition", With(cstr, {{"Z_CIIN(D1)", "0.9"}, {"IN_F(S1).Z_CI(1,D1)", "1"}}), "EQL_Eqn423", 0, 0.9 - 1},
        // Size distributions and attributes after the reaction, and the links to the product.
        {"NC interval 2 mixed by mass", With(cstr, With(ncFeeds, {{"FM_NCOUT", "3"}, {"PSD_NCOUT(2)", "0.5"}})), "EQL_Eqn374", 1,
         3 * 0.5 - (1 * 0.3 + 2 * 0.4)},
        {"fixed carbon mixed by dry mass",
         With(cstr, With(ncFeeds,
                         {{"FM_NCOUT", "3"}, {"ZM_NCOUT(C1)", "0.5"}, {"PROXANAL_OUT(C1,FC)", "40"}, {"PROXANAL_OUT(C1,MOISTURE)", "10"}})),
         "EQL_Eqn377", 0, 3 * 0.5 * (40 * 0.9) - (1 * 0.5 * (30 * 0.8) + 2 * 0.25 * (50 * 1.0))},
        {"CI interval 1 from the one feed", With(cstr, {{"PSD_CIOUT(1)", "0.7"}, {"IN_F(S1).PSD_CI(1,1)", "0.25"}}), "EQL_Eqn425", 0,
         0.7 - 0.25},
        {"CI interval 1 mixed by mass",
         With(cstr, {{"CI_IN_FEED(S2)", "Yes"},
                     {"F_CIOUT", "2"},
                     {"MW_CI(1)", "3"},
                     {"PSD_CIOUT(1)", "0.5"},
                     {"IN_F(S1).F_CI(1)", "1"},
                     {"MWIN_CI(S1)", "2"},
                     {"IN_F(S1).PSD_CI(1,1)", "0.25"},
                     {"IN_F(S2).F_CI(1)", "2"},
                     {"MWIN_CI(S2)", "4"},
                     {"IN_F(S2).PSD_CI(1,1)", "0.5"}}),
         "EQL_Eqn436", 0, 2 * 3 * 0.5 - (1 * 2 * 0.25 + 2 * 4 * 0.5)},
        {"class B attribute mixed by mass",
         With(cstr, {{"CI_IN_FEED(S2)", "Yes"},
                     {"F_CIOUT", "2"},
                     {"Z_CIOUT(D1)", "1"},
                     {"MWS_CI(D1)", "50"},
                     {"CAUSRB_OUT(D1,ELEM2)", "3"},
                     {"IN_F(S1).F_CI(1)", "1"},
                     {"IN_F(S1).Z_CI(1,D1)", "1"},
                     {"IN_F(S1).CAUSRB(1,D1,ELEM2)", "2"},
                     {"IN_F(S2).F_CI(1)", "0.5"},
                     {"IN_F(S2).Z_CI(1,D1)", "1"},
                     {"IN_F(S2).CAUSRB(1,D1,ELEM2)", "4"}}),
         "EQL_Eqn443", 1, 2 * 1 * (50 * 3.0) - (1 * 1 * (50 * 2.0) + 0.5 * 1 * (50 * 4.0))},
        {"NC product interval 2", With(instantaneous, {{"OUT_P.PSD_NC(1,2)", "0.3"}, {"PSD_NCOUT(2)", "0.1"}}), "EQL_Eqn382", 1, 0.3 - 0.1},
        {"NC product flow", With(instantaneous, {{"OUT_P.FM_NC(1)", "2"}, {"FM_NCOUT", "2.5"}}), "EQL_Eqn388", 0, 2 - 2.5},
        {"CI product attribute", With(instantaneous, {{"OUT_P.CAUSRB(1,D1,ELEM1)", "5"}, {"CAUSRB_OUT(D1,ELEM1)", "4"}}), "EQL_Eqn454", 0,
         5 - 4.0},
        {"NC holdup of interval 2", With(cstr, {{"WM_NC(2)", "5"}, {"OUT_P.PSD_NC(1,2)", "0.25"}, {"SUM_NC", "12"}}), "EQL_Eqn409", 1,
         5 - 0.25 * 12},
        {"CI holdup of interval 1", With(cstr, {{"WM_CI(1)", "5"}, {"OUT_P.PSD_CI(1,1)", "0.5"}, {"SUM_CI", "4"}, {"MW_CI(1)", "2"}}),
         "EQL_Eqn478", 0, 5 - 0.5 * 4 * 2},
        // The solids outflow of a stirred tank: the solids' share of the slurry holdup by mass times
        // the slurry's mass outflow.
        {"NC outflow with liquid only", With(cstr, slurry), "EQL_Eqn389", 0, 2 - (10 * 20 + 2 + 1 * 50) * 100 / (40 * 20 + 4 * 50 + 100.0)},
        {"NC outflow beside a vapour", With(With(cstr, slurry), {{"VALIDPHASES", "Vapor-Liquid"}}), "EQL_Eqn391", 0,
         2 - (8 * 20 + 2 + 1 * 50) * 100 / (30 * 20 + 4 * 50 + 100.0)},
        {"CI outflow with liquid only", With(cstr, slurry), "EQL_Eqn460", 0, 1 - (10 * 20 + 2 + 1 * 50) * 4 / (40 * 20 + 4 * 50 + 100.0)},
        {"CI outflow beside a vapour", With(With(cstr, slurry), {{"VALIDPHASES", "Vapor-Liquid"}}), "EQL_Eqn462", 0,
         1 - (8 * 20 + 2 + 1 * 50) * 4 / (30 * 20 + 4 * 50 + 100.0)},
        {"CI outflow beside free water", With(With(cstr, slurry), {{"VALIDPHASES", "Liquid-FreeWater"}}), "EQL_Eqn461", 0,
         1 - (10 * 18 + 2 + 1 * 50) * 4 / (40 * 18 + 4 * 50 + 100.0)},
        // Holdup balances: the change per hour, with a time unit of one minute, is what the flow
        // after the reaction brings less what the product takes.
        {"NC holdup of C1",
         With(cstr, {{"GLOBALTIMESCALER", "60"},
                     {"OUT_P.FM_NC(1)", "2"},
                     {"OUT_P.ZM_NC(1,C1)", "0.4"},
                     {"FM_NCOUT", "3"},
                     {"ZM_NCOUT(C1)", "0.5"}}),
         "EQL_Eqn392", 0, 0.5 * 60 + (2 * 0.4 - 3 * 0.5), "M_NC(C1)", 0.5},
        {"moisture holdup of C1",
         With(cstr, {{"OUT_P.FM_NC(1)", "2"},
                     {"OUT_P.ZM_NC(1,C1)", "0.4"},
                     {"OUT_P.PROXANAL(1,C1,MOISTURE)", "20"},
                     {"FM_NCOUT", "3"},
                     {"ZM_NCOUT(C1)", "0.5"},
                     {"PROXANAL_OUT(C1,MOISTURE)", "10"}}),
         "EQL_Eqn394", 0, 2 - 0.01 * (3 * 0.5 * 10 - 2 * 0.4 * 20), "MPROX(C1,MOISTURE)", 2},
        {"volatile matter held dry",
         With(cstr,
              {{"MPROX(C1,VM)", "4"}, {"OUT_P.PROXANAL(1,C1,VM)", "40"}, {"M_NC(C1)", "10"}, {"OUT_P.PROXANAL(1,C1,MOISTURE)", "25"}}),
         "EQL_Eqn397", 1, 4 - 0.01 * (40 * 10 * (1 - 0.01 * 25))},
        {"CI holdup of D1", With(cstr, {{"OUT_P.F_CI(1)", "1"}, {"OUT_P.Z_CI(1,D1)", "1"}, {"F_CIOUT", "2"}, {"Z_CIOUT(D1)", "1"}}),
         "EQL_Eqn463", 0, 0.1 + (1 * 1 - 2 * 1), "M_CI(D1)", 0.1},
        {"class B holdup of D1",
         With(cstr, {{"MCAUSRB(D1,ELEM1)", "30"}, {"OUT_P.CAUSRB(1,D1,ELEM1)", "2"}, {"M_CI(D1)", "4"}, {"MWS_CI(D1)", "5"}}), "EQL_Eqn485",
         0, 30 - 2 * 4 * 5.0},
    };
    for (const auto& c : cases) {
        auto b = Reactor(c.values);
        if (!c.derivativeOf.empty()) Variable(*b, c.derivativeOf).DERIVATIVE().SetCurrentValue(c.derivative);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.label;
    }
}

// Both kinds of solids on the reactor's own list (A, B), as the conformance rows have them: A carries
// the coal analyses, B the general one, both user class 3; NC solids in both feeds, CI solids in S1.
std::unique_ptr<kt::Built> OwnListReactor(const Values& values) {
    auto b = std::make_unique<kt::Built>("REACTORBASE2", std::vector<std::string>{"A", "B"});
    b->Connect("IN_F", {"S1", "S2"});
    b->Run(With({{"SOLIDSPRESENT", "Yes"},
                 {"NCSOLIDS", "Default"},
                 {"CISOLIDS", "Default"},
                 {"NINTERVALSNC", "3"},
                 {"NINTERVALSCI", "2"},
                 {"NC_IN_FEED(S1)", "Yes"},
                 {"NC_IN_FEED(S2)", "Yes"},
                 {"CI_IN_FEED(S1)", "Yes"},
                 {"PROXANALCOMPS", "{A}"},
                 {"ULTANALCOMPS", "{A}"},
                 {"SULFANALCOMPS", "{A}"},
                 {"GENANALCOMPS", "{B}"},
                 {"GENANALATTS", "{ELEM1, ELEM2}"},
                 {"CAUSR3COMPS", "{A, B}"},
                 {"CAUSRATTS", "{ELEM1, ELEM2}"},
                 {"GLOBALSTREAMCLASS", "MCINCPSD"},
                 {"VALIDPHASES", "Liquid-Only"}},
                values));
    return b;
}

TEST(ReactorBase2Solids, EveryOperandOfTheSolidsStatementsCounts) {
    // A point where the values differ wherever they meet in a statement. Holdups: SUM_NC 12, M_NC
    // (5, 6), SUM_CI 4, M_CI (1.5, 2); the product: ZM_NC (0.3, 0.7), FM_NC 2, Z_CI (0.25, 0.75),
    // F_CI 1.5, moisture 20, ash 7 (proximate) and 9 (ultimate), sulfur 4 of forms 1, 1.5 and 0.25;
    // after the reaction: FM_NCOUT 3, ZM_NCOUT (0.4, 0.6), F_CIOUT 2.5, Z_CIOUT (0.2, 0.8), moisture
    // 10, ash 6 and 8, sulfur 3 of forms 0.5, 0.75 and 1.25. The feeds: S1 1 kg/hr of NC solids,
    // half A with 20 % moisture, S2 2 kg/hr, a quarter A with 8 % moisture.
    const Values point = {{"T", "340"},
                          {"VSOLID", "5"},
                          {"VNC", "1.5"},
                          {"VCI", "0.8"},
                          {"SUM_NC", "12"},
                          {"M_NC(A)", "5"},
                          {"M_NC(B)", "6"},
                          {"SUM_CI", "4"},
                          {"M_CI(A)", "1.5"},
                          {"M_CI(B)", "2"},
                          {"OUT_P.T_NC(1)", "330"},
                          {"OUT_P.T_CI(1)", "335"},
                          {"OUT_P.FM_NC(1)", "2"},
                          {"OUT_P.ZM_NC(1,A)", "0.3"},
                          {"OUT_P.ZM_NC(1,B)", "0.7"},
                          {"OUT_P.F_CI(1)", "1.5"},
                          {"OUT_P.Z_CI(1,A)", "0.25"},
                          {"OUT_P.Z_CI(1,B)", "0.75"},
                          {"MW_CI(1)", "50"},
                          {"MWS_CI(A)", "40"},
                          {"MWS_CI(B)", "60"},
                          {"OUT_P.PSD_NC(1,2)", "0.25"},
                          {"OUT_P.PSD_CI(1,1)", "0.45"},
                          {"OUT_P.PROXANAL(1,A,MOISTURE)", "20"},
                          {"OUT_P.PROXANAL(1,A,ASH)", "7"},
                          {"OUT_P.PROXANAL(1,A,FC)", "50"},
                          {"OUT_P.ULTANAL(1,A,ASH)", "9"},
                          {"OUT_P.ULTANAL(1,A,SULFUR)", "4"},
                          {"OUT_P.SULFANAL(1,A,ORGANIC)", "1"},
                          {"OUT_P.SULFANAL(1,A,PYRITIC)", "1.5"},
                          {"OUT_P.SULFANAL(1,A,SULFATE)", "0.25"},
                          {"OUT_P.GENANAL(1,B,ELEM1)", "20"},
                          {"OUT_P.CAUSR3(1,A,ELEM1)", "5"},
                          {"FM_NCOUT", "3"},
                          {"ZM_NCOUT(A)", "0.4"},
                          {"ZM_NCOUT(B)", "0.6"},
                          {"F_CIOUT", "2.5"},
                          {"Z_CIOUT(A)", "0.2"},
                          {"Z_CIOUT(B)", "0.8"},
                          {"PSD_NCOUT(2)", "0.3"},
                          {"PSD_CIOUT(1)", "0.35"},
                          {"PROXANAL_OUT(A,MOISTURE)", "10"},
                          {"PROXANAL_OUT(A,ASH)", "6"},
                          {"PROXANAL_OUT(A,FC)", "40"},
                          {"ULTANAL_OUT(A,ASH)", "8"},
                          {"ULTANAL_OUT(A,SULFUR)", "3"},
                          {"SULFANAL_OUT(A,ORGANIC)", "0.5"},
                          {"SULFANAL_OUT(A,PYRITIC)", "0.75"},
                          {"SULFANAL_OUT(A,SULFATE)", "1.25"},
                          {"GENANAL_OUT(B,ELEM1)", "10"},
                          {"CAUSR3_OUT(A,ELEM1)", "3"},
                          {"MPROX(A,MOISTURE)", "1.5"},
                          {"MULT(A,ASH)", "0.5"},
                          {"MSULF(A,ORGANIC)", "0.1"},
                          {"MGEN(B,ELEM1)", "1"},
                          {"MCAUSR3(A,ELEM1)", "250"},
                          {"F_CIIN(1)", "2"},
                          {"IN_F(S1).F_CI(1)", "1.2"},
                          {"IN_F(S1).CAUSR3(1,A,ELEM1)", "4"},
                          {"IN_F(S1).Z_CI(1,A)", "0.4"},
                          {"IN_F(S1).Z_CI(1,B)", "0.6"},
                          {"MWIN_CI(S1)", "20"},
                          {"OUT_P.H_CI(1)", "-0.01"},
                          {"OUT_P.HM_NC(1)", "-0.5"},
                          {"IN_F(S1).FM_NC(1)", "1"},
                          {"IN_F(S1).ZM_NC(1,A)", "0.5"},
                          {"IN_F(S1).ZM_NC(1,B)", "0.2"},
                          {"IN_F(S1).PROXANAL(1,A,MOISTURE)", "20"},
                          {"IN_F(S1).ULTANAL(1,A,ASH)", "6"},
                          {"IN_F(S1).SULFANAL(1,A,ORGANIC)", "2"},
                          {"IN_F(S1).GENANAL(1,B,ELEM1)", "15"},
                          {"IN_F(S2).FM_NC(1)", "2"},
                          {"IN_F(S2).ZM_NC(1,A)", "0.25"},
                          {"IN_F(S2).ZM_NC(1,B)", "0.6"},
                          {"IN_F(S2).PROXANAL(1,A,MOISTURE)", "8"},
                          {"IN_F(S2).ULTANAL(1,A,ASH)", "10"},
                          {"IN_F(S2).SULFANAL(1,A,ORGANIC)", "1"},
                          {"IN_F(S2).GENANAL(1,B,ELEM1)", "5"}};
    const Values cstr = With(point, {{"RTYPE", "CSTR"}, {"GLOBALTIMESCALER", "60"}});
    const Values instantaneous = With(point, {{"RTYPE", "Instantaneous"}});
    // Without one kind its product arrays are not sized: only the totals.
    const Values totals = {{"RTYPE", "CSTR"}, {"VSOLID", "5"}, {"VNC", "1.5"}, {"VCI", "0.8"}, {"SUM_NC", "12"}, {"SUM_CI", "4"}};
    struct Case {
        Values values;
        const char* equation;
        int nth;
        double residual;
        std::string derivativeOf = {};  // a state whose time derivative is given, per time unit of 60 s
        double derivative = 0.0;
    } cases[] = {
        // No solids in a stirred tank, or one kind alone: the other holds nothing.
        {With(totals, {{"SOLIDSPRESENT", "No"}}), "EQL_Eqn355", 0, 5},
        {With(totals, {{"SOLIDSPRESENT", "No"}}), "EQL_Eqn356", 0, 12},
        {With(totals, {{"SOLIDSPRESENT", "No"}}), "EQL_Eqn357", 0, 4},
        {With(totals, {{"GLOBALSTREAMCLASS", "MIXCISLD"}}), "EQL_Eqn359", 0, 12},
        {With(totals, {{"GLOBALSTREAMCLASS", "MIXCISLD"}}), "EQL_Eqn360", 0, 1.5},
        {With(totals, {{"GLOBALSTREAMCLASS", "MIXNC"}}), "EQL_Eqn412", 0, 4},
        {With(totals, {{"GLOBALSTREAMCLASS", "MIXNC"}}), "EQL_Eqn413", 0, 0.8},
        // The solids at the reactor's temperature.
        {cstr, "EQL_Eqn364", 0, 330 - 340.0},
        {cstr, "EQL_Eqn420", 0, 335 - 340.0},
        // The product's properties by the stand-in laws at 340 C, A the first component and B the
        // second: molar weights 18 and 27, solid enthalpies 1e-4 315 - 0.04 and 1.1e-4 315 - 0.044.
        {cstr, "EQL_Eqn361[1]", 0, -0.5 - 1000 * (0.3 * (1e-4 * 315 - 0.04) / 18 + 0.7 * (1.1e-4 * 315 - 0.044) / 27)},
        {cstr, "EQL_Eqn414[1]", 0, -0.01 - (0.25 * (1e-4 * 315 - 0.04) + 0.75 * (1.1e-4 * 315 - 0.044))},
        {cstr, "EQL_Eqn416[1]", 0, 50 - (0.25 * 18 + 0.75 * 27)},
        {cstr, "EQL_Eqn418[1]", 0, 20 - (0.4 * 18 + 0.6 * 27)},  // the CI feed's
        // The CI feed of S1 alone.
        {With(cstr, {{"FM_NCIN(1)", "3.5"}}), "EQL_Eqn365", 0, 3.5 - (1 + 2)},
        {cstr, "EQL_Eqn421", 0, 2 - 1.2},
        {cstr, "EQL_Eqn428", 0, 3 - 4.0},
        // Mixed from the two NC feeds, the dry attributes by dry mass.
        {cstr, "EQL_Eqn375", 0, 3 * 0.4 * 10 - (1 * 0.5 * 20 + 2 * 0.25 * 8)},  // 12 - 14
        {cstr, "EQL_Eqn376", 0, 6 - 8.0},
        {cstr, "EQL_Eqn378", 0, 3 - (0.5 + 0.75 + 1.25)},
        {cstr, "EQL_Eqn379", 0, 3 * 0.4 * (8 * 0.9) - (1 * 0.5 * (6 * 0.8) + 2 * 0.25 * (10 * 0.92))},   // 8.64 - 7
        {cstr, "EQL_Eqn380", 0, 3 * 0.4 * (0.5 * 0.9) - (1 * 0.5 * (2 * 0.8) + 2 * 0.25 * (1 * 0.92))},  // 0.54 - 1.26
        {cstr, "EQL_Eqn381", 0, 3 * 0.6 * 10 - (1 * 0.2 * 15 + 2 * 0.6 * 5)},                            // 18 - 9
        // The stirred tank's holdups: changes per hour, and the product of the holdup's make-up.
        {cstr, "EQL_Eqn393", 1, 0.05 * 60 + (2 * 0.25 - 3 * 0.3), "WM_NC(2)", 0.05},
        {cstr, "EQL_Eqn395", 0, 1.5 - 0.01 * (20 * 5)},
        {cstr, "EQL_Eqn396", 0, 0.2 * 60 - 0.01 * (3 * 0.4 * (40 * 0.9) - 2 * 0.3 * (50 * 0.8)), "MPROX(A,FC)", 0.2},  // 12 - 0.192
        {cstr, "EQL_Eqn398", 0, 0.1 * 60 - 0.01 * (3 * 0.4 * (8 * 0.9) - 2 * 0.3 * (9 * 0.8)), "MULT(A,ASH)", 0.1},    // 6 - 0.0432
        {cstr, "EQL_Eqn399", 0, 0.5 - 0.01 * (9 * 5 * (1 - 0.2))},
        {cstr, "EQL_Eqn400", 0, 0.01 * 60 - 0.01 * (3 * 0.4 * (0.5 * 0.9) - 2 * 0.3 * (1 * 0.8)), "MSULF(A,ORGANIC)", 0.01},
        {cstr, "EQL_Eqn401", 0, 0.1 - 0.01 * (1 * 5 * (1 - 0.2))},
        {cstr, "EQL_Eqn402", 0, 7 - 9.0},
        {cstr, "EQL_Eqn403", 0, 4 - (1 + 1.5 + 0.25)},
        {cstr, "EQL_Eqn404", 0, 0.02 * 60 - 0.01 * (3 * 0.6 * 10 - 2 * 0.7 * 20), "MGEN(B,ELEM1)", 0.02},  // 1.2 - 0.01 (18 - 28)
        {cstr, "EQL_Eqn405", 0, 1 - 0.01 * (20 * 6)},
        {cstr, "EQL_Eqn408", 0, 5 - 0.3 * 12},
        {cstr, "EQL_Eqn408", 1, 6 - 0.7 * 12},
        {cstr, "EQL_Eqn464", 0, 0.1 * 60 + (1.5 * 50 * 0.45 - 2.5 * 50 * 0.35), "WM_CI(1)", 0.1},                     // 6 + (33.75 - 43.75)
        {cstr, "EQL_Eqn467", 0, 0.5 * 60 + (1.5 * 0.25 * (40 * 5) - 2.5 * 0.2 * (40 * 3)), "MCAUSR3(A,ELEM1)", 0.5},  // 30 + (75 - 60)
        {cstr, "EQL_Eqn476", 0, 4 - (1.5 + 2)},
        {cstr, "EQL_Eqn477", 0, 1.5 - 0.25 * 4},
        {cstr, "EQL_Eqn477", 1, 2 - 0.75 * 4},
        {cstr, "EQL_Eqn481", 0, 250 - 5 * 1.5 * 40},
        // Without a holdup the product is what leaves the reaction.
        {instantaneous, "EQL_Eqn383", 0, 7 - 6.0},      // ash
        {instantaneous, "EQL_Eqn383", 2, 20 - 10.0},    // moisture
        {instantaneous, "EQL_Eqn384", 0, 9 - 8.0},      // ash
        {instantaneous, "EQL_Eqn384", 6, 4 - 3.0},      // sulfur
        {instantaneous, "EQL_Eqn385", 0, 1 - 0.5},      // organic
        {instantaneous, "EQL_Eqn385", 2, 0.25 - 1.25},  // sulfate
        {instantaneous, "EQL_Eqn386", 0, 20 - 10.0},
        {instantaneous, "EQL_Eqn387", 0, 0.3 - 0.4},
        {instantaneous, "EQL_Eqn387", 1, 0.7 - 0.6},
        {instantaneous, "EQL_Eqn447", 0, 0.45 - 0.35},
        {instantaneous, "EQL_Eqn450", 0, 5 - 3.0},
        {instantaneous, "EQL_Eqn458", 0, 0.25 - 0.2},
        {instantaneous, "EQL_Eqn458", 1, 0.75 - 0.8},
        {instantaneous, "EQL_Eqn459", 0, 1.5 - 2.5},
    };
    for (const auto& c : cases) {
        auto b = OwnListReactor(c.values);
        if (!c.derivativeOf.empty()) Variable(*b, c.derivativeOf).DERIVATIVE().SetCurrentValue(c.derivative);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-9) << c.equation << " #" << c.nth;
    }
}

TEST(ReactorBase2Solids, PlugFlowDelaysTheMixedFeeds) {
    // A time unit of one minute and a residence time of 0.05 hr: the outlet sees the feed of three
    // time units ago. At time 10 the feed's values lie on lines from time 0 to their present value.
    auto b = Reactor(With(kSolids, {{"RTYPE", "PFR"},
                                    {"GLOBALTIMESCALER", "60"},
                                    {"TAU", "0.05"},
                                    {"ZM_NCIN(C1)", "0.6"},
                                    {"ZM_NCDELAY(C1)", "0.5"},
                                    {"HM_NCIN", "-10"},
                                    {"HM_NCDELAY(1)", "-12"},
                                    {"Z_CIIN(D1)", "1"},
                                    {"Z_CIDELAY(D1)", "0.75"},
                                    {"H_CIIN", "-2"},
                                    {"H_CIDELAY(1)", "-3"}}));
    auto& r = b->As<EQL_REACTORBASE2>();
    eqx::EvalContext at;
    at.time = 10.0;
    at.Record(r.ZM_NCIN("C1"), 0.0, 0.3);
    at.Record(r.HM_NCIN, 0.0, -20.0);
    at.Record(r.Z_CIIN("D1"), 0.0, 0.0);
    at.Record(r.H_CIIN, 0.0, -4.0);
    const eqx::EquationSet set = b->Equations();
    std::map<std::string, double> residuals;
    for (int e : eqx::InForce(set, at)) {
        const std::string& name = set.Equations()[static_cast<size_t>(e)].name;
        if (name == "EQL_Eqn410" || name == "EQL_Eqn411" || name == "EQL_Eqn489" || name == "EQL_Eqn490")
            residuals.emplace(name, eqx::Residual(set, e, at));
    }
    EXPECT_NEAR(residuals.at("EQL_Eqn410"), 0.5 - (0.3 + 0.7 * 0.3), 1e-12);
    EXPECT_NEAR(residuals.at("EQL_Eqn411"), -12 - (-20 + 0.7 * 10.0), 1e-12);
    EXPECT_NEAR(residuals.at("EQL_Eqn489"), 0.75 - 0.7 * 1.0, 1e-12);
    EXPECT_NEAR(residuals.at("EQL_Eqn490"), -3 - (-4 + 0.7 * 2.0), 1e-12);
}

TEST(ReactorBase2Solids, AnAnalysisComponentOutsideTheOtherAnalysesIsAHostError) {
    // The coal analyses of C1 read its ultimate and sulfur attributes, which a C1 outside
    // "ULTANALCOMPS" does not have: the build stops on the missing element, forming no equation.
    EXPECT_THROW(Reactor(With(kSolids, {{"RTYPE", "CSTR"}, {"ULTANALCOMPS", "{}"}})), EQL_HostError);
}

TEST(ReactorBase2Solids, TheInspectorShowsTheSolidsEquations) {
    const std::string command = std::string(KESTREL_INSPECT_PATH) +
                                " REACTORBASE2 --component-list NC1=C1,C2 --component-list CI1=D1 --connect IN_F=S1,S2"
                                " --set SOLIDSPRESENT=Yes --set GLOBALSTREAMCLASS=MIXCINC --set RTYPE=CSTR --set VALIDPHASES=Liquid-Only"
                                " --set 'NC_IN_FEED(S1)=Yes' --set 'CI_IN_FEED(S2)=Yes' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    for (const char* shown : {"EQL_Eqn358 [", "EQL_Eqn362[1] [", "EQL_Eqn367 [", "EQL_Eqn389 [", "EQL_Eqn408 [", "EQL_Eqn419[1_1] [",
                              "EQL_Eqn460 [", "EQL_Eqn477 [", "conformance: counting and emission agree"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown;
}

}  // namespace reactorbase2_solids_test
