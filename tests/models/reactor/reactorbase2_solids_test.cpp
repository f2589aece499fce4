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
