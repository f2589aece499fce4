// The exchanger dynamic volume's outflow, outlet streams, attributes and solids (groups 86 to 97):
// how many equations each configuration gives, residuals at hand-computed points, and the two
// configurations that name an element the volume lacks, refused alike by both equation passes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/expr/walk.h"
#include "models/exchanger_volume/ondrixdynvol.h"
#include "support/built_model.h"

namespace ondrixdynvol_outflow_test {

using kt::Names;
using kt::Settings;

const Names kThree = {"A", "B", "C"};

// The volume over `components`, with solids lists "NC1" and "CI1" beside them and component-list
// options given before it joins.
std::unique_ptr<kt::Built> Volume(const Settings& values, const Settings& listOptions = {}, const Names& components = kThree) {
    auto b = std::make_unique<kt::Built>("ONDRIXDYNVOL", components);
    b->fs.SetComponents({"C1", "C2"}, "NC1");
    b->fs.SetComponents({"D1", "D2"}, "CI1");
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Run(values);
    return b;
}

// The equations of groups `first` to `last` (the two branches of a conditional count once: they take
// the same index), and those of one name in group 97.
size_t InGroups(kt::Built& b, int first, int last) {
    const int base = b.As<EQL_ONDRIXDYNVOL>().m_groupBase;
    std::set<int> indices;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations())
        if (e.group - base >= first && e.group - base <= last) indices.insert(e.index);
    return indices.size();
}
size_t Named(kt::Built& b, const std::string& name) {
    size_t n = 0;
    for (const auto& e : kt::EquationsAndGroups<EQL_ONDRIXDYNVOL>(b, 97, 97))
        if (e.rfind(name + "@", 0) == 0) ++n;
    return n;
}

const Settings kReverseFlow = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

// With |C| = 3: reverse flow without decanting 3|C| + 8 in groups 86 to 93, neither 2|C| + 6; the
// catalyst alone 2|SITES||CATSITEATTS||CATALYST| + 2|CATATTS||CATALYST| in group 95, one molecular
// weight per component in group 94, nothing in group 96.
TEST(ExchangerVolumeOutflow, TheCountsGrowAsTheOptionsSay) {
    EXPECT_EQ(InGroups(*Volume(kReverseFlow), 86, 93), 3u * 3 + 8);
    EXPECT_EQ(InGroups(*Volume({}), 86, 93), 2u * 3 + 6);
    auto catalyst =
        Volume({{"CATALYSTPROP", "true"}, {"SITES", "{1,2}"}, {"CATSITEATTS", "{X,Y}"}, {"CATATTS", "{Z}"}}, {{"CATALYST", "B\"C\""}});
    EXPECT_EQ(InGroups(*catalyst, 95, 95), 2u * 2 * 2 * 2 + 2u * 1 * 2);
    EXPECT_EQ(InGroups(*catalyst, 94, 94), 3u);
    EXPECT_EQ(InGroups(*catalyst, 96, 96), 0u);
}

// Group 97: without solids exactly the three zero holdups and volume; with solids but neither
// substream the solids volume and the four zeros; ten size intervals of CI substream 1 give ten
// balances and ten holdup relations.
TEST(ExchangerVolumeOutflow, TheSolidsGroupAsTheSubstreamsSay) {
    auto group = [](kt::Built& b) { return kt::EquationsAndGroups<EQL_ONDRIXDYNVOL>(b, 97, 97); };
    EXPECT_EQ(group(*Volume({{"SOLIDSPRESENT", "No"}})), kt::Cat({kt::Span(228, 230, 97)}));
    EXPECT_EQ(group(*Volume({{"SOLIDSPRESENT", "Yes"}})),
              kt::Cat({kt::Eq(231, 97), kt::Eq(232, 97), kt::Eq(233, 97), kt::Eq(256, 97), kt::Eq(257, 97)}));
    auto sized = Volume({{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "{1}"}, {"CISOLIDS", "CI1"}, {"PSDCI", "1"}, {"NINTERVALSCI", "10"}});
    EXPECT_EQ(Named(*sized, "EQL_Eqn263"), 10u);
    EXPECT_EQ(Named(*sized, "EQL_Eqn276"), 10u);
    // Without size intervals nothing is weighed by "MW_CI"(1): substream 2 alone builds.
    auto unsized = Volume({{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "{2}"}, {"CISOLIDS", "CI1"}, {"PSDCI", "1"}, {"NINTERVALSCI", "0"}});
    EXPECT_EQ(Named(*unsized, "EQL_Eqn263"), 0u);
    EXPECT_EQ(Named(*unsized, "EQL_Eqn276"), 0u);
}

// Residuals at hand-computed points. The volume controller with V_GAIN 2, V 3 and VOL 2 corrects by
// the feed flow (at least one unit) times 2 (3 - 2) / 2.
TEST(ExchangerVolumeOutflow, ResidualsAtPointsComputedByHand) {
    const Settings controller = {{"V_GAIN", "2"}, {"V", "3"}, {"VOL", "2"}, {"OUT_P_F", "4"}};
    const Settings solids = {{"SOLIDSPRESENT", "Yes"},
                             {"VALIDPHASES", "Liquid-Only"},
                             {"NCSOLID", "{1}"},
                             {"CISOLID", "{1}"},
                             {"NCSOLIDS", "NC1"},
                             {"CISOLIDS", "CI1"},
                             {"OUT_P_F", "2"},
                             {"MWL", "20"},
                             {"M", "10"},
                             {"OUT_P_FM_NC(1)", "5"},
                             {"OUT_P_F_CI(1)", "0.5"},
                             {"MW_CI(1)", "40"},
                             {"SUM_NC", "30"},
                             {"SUM_CI", "2"}};
    // The slurry: 2 x 20 + 5 + 0.5 x 40 = 65 leaving, 10 x 20 + 2 x 40 + 30 = 310 held.
    const double outflow = 2.0 * 20 + 5 + 0.5 * 40, held = 10.0 * 20 + 2 * 40 + 30;
    const Settings polymer = {{"POLYMERPROP", "true"},
                              {"ATTS", "{ZMOM}"},
                              {"POLSCALESET", "{ZMOM}"},
                              {"OUT_P_F", "2"},
                              {"OUT_P_Z(A)", "0.25"},
                              {"MWS(A)", "100"},
                              {"OUT_P_POLSCALAR(ZMOM)", "3"},
                              {"IN_F_F", "4"},
                              {"IN_F_Z(A)", "0.5"},
                              {"IN_F_POLSCALAR(ZMOM)", "1.5"},
                              {"MC(A)", "0.2"},
                              {"MSCALAR(ZMOM)", "70"}};
    const Settings nc = {{"SOLIDSPRESENT", "Yes"},
                         {"NCSOLID", "{1}"},
                         {"NCSOLIDS", "NC1"},
                         {"PROXANALCOMPS", "{C1}"},
                         {"PROXANALATTS", "{MOISTURE,FC,ASH}"},
                         {"ULTANALCOMPS", "{C1}"},
                         {"ULTANALATTS", "{ASH,SULFUR}"},
                         {"SULFANALCOMPS", "{C1}"},
                         {"OUT_P_FM_NC(1)", "5"},
                         {"OUT_P_ZM_NC(C1)", "0.8"},
                         {"SIGMAFMZM_NC(C1)", "1"},
                         {"SIGMAFMZM_NC_PROX(C1,FC)", "30"},
                         {"OUT_P_PROXANAL(C1,FC)", "50"},
                         {"OUT_P_PROXANAL(C1,MOISTURE)", "20"},
                         {"MPROX(C1,FC)", "10"},
                         {"M_NC(C1)", "40"},
                         {"VNC", "0.5"},
                         {"SUM_NC", "30"},
                         {"RHOM_NC", "0.04"}};
    const Settings ci = {{"SOLIDSPRESENT", "Yes"},
                         {"CISOLID", "{1}"},
                         {"CISOLIDS", "CI1"},
                         {"PSDCI", "1"},
                         {"NINTERVALSCI", "2"},
                         {"CAUSRATTS", "{U1}"},
                         {"CAUSR1COMPS", "{D1}"},
                         {"OUT_P_F_CI(1)", "0.5"},
                         {"MW_CI(1)", "40"},
                         {"OUT_P_Z_CI(D1)", "0.6"},
                         {"SIGMAFZ_CI(D1)", "0.1"},
                         {"OUT_P_PSD_CI(1)", "0.25"},
                         {"SIGMAFPSD_CI(1)", "3"},
                         {"WM_CI(1)", "7"},
                         {"SUM_CI", "2"},
                         {"MWS_CI(D1)", "50"},
                         {"OUT_P_CAUSR1(D1,U1)", "2"},
                         {"SIGMAFZ_CI_CAUSR1(D1,U1)", "10"},
                         {"MCAUSR1(D1,U1)", "100"},
                         {"M_CI(D1)", "1.5"},
                         {"VCI", "1"},
                         {"RHO_CI", "4"}};
    const Settings sites = {{"POLYMERPROP", "true"},
                            {"SITES", "{1,2}"},
                            {"SITEATTS", "{SZMOM}"},
                            {"POLSCALESET", "{SZMOM}"},
                            {"ZMOMC", "2000"},
                            {"POLSCALES(SZMOM)", "4"},
                            {"OUT_P_POLSITE(1,SZMOM)", "0.125"},
                            {"OUT_P_POLSITE(2,SZMOM)", "0.25"}};
    const struct {
        Settings values;
        const char* name;
        double residual;
    } cases[] = {
        // The component holdups; the product of a decanting vapour and first liquid.
        {{{"MC(A)", "2"}, {"M", "10"}, {"Z(A)", "0.3"}}, "EQL_Eqn161", 2 - 10 * 0.3},
        {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"DECANT", "true"},
          {"OUT_P_Z(A)", "0.5"},
          {"VF", "0.2"},
          {"LF1", "0.6"},
          {"Y(A)", "0.9"},
          {"X1(A)", "0.4"}},
         "EQL_Eqn177",
         0.5 * (0.2 + 0.6) - (0.2 * 0.9 + 0.6 * 0.4)},
        // The moments as attributes: 0.001 x 2000 / 4 against 3; with sites against the sum over them.
        {kt::With(polymer, {{"ZMOMC", "2000"}, {"POLSCALES(ZMOM)", "4"}}), "EQL_Eqn216", 0.001 * 2000 / 4 - 3},
        {sites, "EQL_Eqn224", 0.001 * 2000 / 4 - (0.125 + 0.25)},
        // NC solids, steady: the component, the dry proximate analysis (moisture 20 %), the volume.
        {nc, "EQL_Eqn240", 5 * 0.8 - 1},
        {nc, "EQL_Eqn243", -(0.01 * (30 - 5 * 0.8 * (50 * (1 - 0.01 * 20))))},
        {nc, "EQL_Eqn251", 10 - 0.01 * (50 * 40 * (1 - 0.01 * 20))},
        {nc, "EQL_Eqn255", 0.5 - 0.001 * 30 / 0.04},
        // CI solids, steady: the component, the first size interval by substream 1's molar weight, the
        // first user attribute by the component's mass, the volume.
        {ci, "EQL_Eqn262", 0.5 * 0.6 - 0.1},
        {ci, "EQL_Eqn263", 0.5 * 40 * 0.25 - 3},
        {ci, "EQL_Eqn276", 7 - 0.25 * 2 * 40},
        {ci, "EQL_Eqn264", 0.5 * 0.6 * (50 * 2) - 10},
        {ci, "EQL_Eqn277", 100 - 2 * 1.5 * 50},
        {ci, "EQL_Eqn287", 1 - 2.0 / 4},
        // Forward feed 0.5 scales the correction by 1, feed 3 by 3; the backward feed -0.5 by -1.
        {kt::With(kt::With(kReverseFlow, controller), {{"IN_F_F", "0.5"}}), "EQL_Eqn163", 4 - (0.5 + 1 * 2 * (3.0 - 2) / 2)},
        {kt::With(kt::With(kReverseFlow, controller), {{"IN_F_F", "3"}}), "EQL_Eqn163", 4 - (3 + 3 * 2 * (3.0 - 2) / 2)},
        {kt::With(kt::With(kReverseFlow, controller), {{"IN_F_F", "-0.5"}}), "EQL_Eqn164", -0.5 - (4 + -1 * 2 * (3.0 - 2) / 2)},
        // Without reverse flow a negative volume counts as none, a negative outflow as none.
        {{{"V_GAIN", "0.5"}, {"V", "-1"}, {"VOL", "2"}, {"IN_F_F", "4"}, {"F_OUTR", "3"}}, "EQL_Eqn165", 3 - (4 + 4 * 0.5 * (0 - 2.0) / 2)},
        {{{"V_GAIN", "2"}, {"V", "0.5"}, {"VOL", "2"}, {"IN_F_F", "1"}, {"F_OUTR", "0.25"}}, "EQL_Eqn165", 0.25 - 0},
        // Liquid only: each substream leaves with its share of the slurry.
        {solids, "EQL_Eqn235", 5 - outflow * 30 / held},
        {solids, "EQL_Eqn259", 0.5 - outflow * 2 / held},
        // The scalar attribute: what leaves 2 x 0.25 x (100 x 3) less what comes 4 x 0.5 x (100 x
        // 1.5), steady; the holdup 70 against 3 x 0.2 x 100.
        {polymer, "EQL_Eqn212", 2 * 0.25 * (100 * 3.0) - 4 * 0.5 * (100 * 1.5)},
        {polymer, "EQL_Eqn213", 70 - 3 * 0.2 * 100.0},
    };
    for (const auto& c : cases) {
        auto b = Volume(c.values, {{"POLYMER", "A\""}});
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-9) << c.name;
    }
    // The attribute's accumulation per hour: its derivative per model time unit times 3600 / TIMESCALER;
    // the chain-length distribution's, by the product rule, times 1000 against 1000 times the flows.
    auto b = Volume(kt::With(polymer, {{"DISTRIBUTION", "On"}, {"RSET", "{1}"}, {"IN_F_W(1)", "0.3"}, {"OUT_P_W(1)", "0.1"}}),
                    {{"POLYMER", "A\""}});
    auto& m = b->As<EQL_ONDRIXDYNVOL>();
    m.MSCALAR("ZMOM").DERIVATIVE().SetCurrentValue(0.01);
    m.OUT_P_W(1).DERIVATIVE().SetCurrentValue(0.5);
    m.MC("A").DERIVATIVE().SetCurrentValue(2);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn212"), 0.01 * 3600 / kt::Read(*b, "TIMESCALER") + (150 - 300), 1e-9);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn211"), 1000 * (0.5 * 0.2 + 0.1 * 2) - 1000 * (4 * 0.5 * 0.3 - 2 * 0.25 * 0.1), 1e-9);
    // The raw outflow 5 held below the upper limit 3.
    auto limited = Volume({{"F_OUTR", "5"}, {"F_MAX", "3"}, {"OUT_P_F", "1"}});
    EXPECT_NEAR(std::abs(limited->ResidualOf("EQL_Eqn172[1]")), 3 - 1, 1e-9);
}

// Group 96 without sites: the moments handed to the flash (one segment), then the moments as
// attributes. A zeroth moment or segment flow whose attribute the volume does not carry has no
// relation (its attribute element does not exist); the second moment is fixed at zero unless
// selected.
// Decanting, the outlets carry the phases apart from the holdup's mixture: the product liquid 1
// (with the vapour when there is one), the water draw liquid 2.
TEST(ExchangerVolumeOutflow, DecantedOutletsCarryTheirOwnPhases) {
    const Settings point = {{"DECANT", "true"},    {"OUT_P_Z(A)", "0.5"}, {"X1(A)", "0.3"},      {"OUT_P_H", "-7"},
                            {"HL1", "-9"},        {"OUT_WD_T", "40"},    {"T", "45"},          {"OUT_WD_P", "2"},
                            {"P", "2.5"},         {"OUT_WD_Z(A)", "0.9"}, {"X2(A)", "0.95"},   {"OUT_WD_H", "-12"},
                            {"HL2", "-13"},       {"FVL1_OUT", "3"},     {"FV_OUT", "0.5"},    {"FL1_OUT", "2"}};
    const struct {
        const char* phases;
        const char* name;
        double residual;
    } cases[] = {
        {"Liquid-FreeWater", "EQL_Eqn175", 0.5 - 0.3},           // OUT_P_Z(A) = X1(A)
        {"Liquid-FreeWater", "EQL_Eqn176", -7 - (-9.0)},         // OUT_P_H = HL1
        {"Liquid-FreeWater", "EQL_Eqn179", 40 - 45.0},           // OUT_WD_T = T
        {"Liquid-FreeWater", "EQL_Eqn180", 2 - 2.5},             // OUT_WD_P = P
        {"Liquid-FreeWater", "EQL_Eqn181", 0.9 - 0.95},          // OUT_WD_Z(A) = X2(A)
        {"Liquid-FreeWater", "EQL_Eqn182", -12 - (-13.0)},       // OUT_WD_H = HL2
        {"Vapor-Liquid-FreeWater", "EQL_Eqn169", 3 - (0.5 + 2)},  // FVL1_OUT = FV_OUT + FL1_OUT
    };
    for (const auto& c : cases) {
        auto b = Volume(kt::With(point, {{"VALIDPHASES", c.phases}}));
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-12) << c.phases << " " << c.name;
    }
}

TEST(ExchangerVolumeOutflow, AMomentRelationNeedsItsAttribute) {
    auto group = [](kt::Built& b) { return kt::EquationNames(b, [](int n) { return n >= 189 && n <= 227; }); };
    const Settings polymer = {{"POLYMERPROP", "true"}, {"POLSCALESET", "{ZMOM,SFLOW,SMOM}"}};
    EXPECT_EQ(group(*Volume(polymer, {{"SEGMENTS", "S1\""}})), kt::Numbered({193, 194, 195, 219}));
    EXPECT_EQ(group(*Volume(kt::With(polymer, {{"ATTS", "{ZMOM,SMOM}"}, {"SEGATTS", "{SFLOW}"}}), {{"SEGMENTS", "S1\""}})),
              kt::Numbered({193, 194, 195, 216, 217, 218}));
}

// Both passes walk the same statements: a configuration naming an element the volume lacks is one
// error, naming what it lacks, in the counting pass and in the emission pass alike.
TEST(ExchangerVolumeOutflow, AMissingElementIsRefusedByBothPasses) {
    const struct {
        Settings values;
        Settings listOptions;
        Settings change;  // made after a build that holds
        std::vector<std::string> named;
    } cases[] = {
        {{{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "{1}"}, {"CISOLIDS", "CI1"}, {"PSDCI", "1"}, {"NINTERVALSCI", "2"}},
         {},
         {{"CISOLID", "{2}"}},
         {"CISOLID", "\"MW_CI\"(1)"}},
        {{{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "{1}"}, {"CISOLIDS", "CI1"}, {"PSDCI", "1"}, {"NINTERVALSCI", "1"}},
         {},
         {{"CISOLID", "{2, 3}"}},
         {"CISOLID", "{2, 3}", "\"MW_CI\"(1)"}},
        {{{"VALIDPHASES", "Vapor-Liquid"}},
         {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}},
         {{"POLYMERPROP", "true"}},
         {"POLYMERPROP", "TRUECOMPS", "VALIDPHASES", "Vapor-Liquid"}},
        {{{"VALIDPHASES", "Liquid-Only"}},
         {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLCHEM\""}},
         {{"POLYMERPROP", "true"}},
         {"POLYMERPROP", "TRUECOMPS", "VALIDPHASES", "Liquid-Only"}},
    };
    for (const auto& c : cases) {
        auto b = Volume(c.values, c.listOptions);
        for (const auto& [path, value] : c.change) b->Set(path, value);
        auto& m = b->As<EQL_ONDRIXDYNVOL>();
        std::vector<int> rows(100000), cols(100000);
        int* r = rows.data();
        int* k = cols.data();
        const auto counting = [&] {
            kestrel::expr::Walk w(m, 0, m.m_groupBase);
            m.Equations(w);
        };
        const auto emission = [&] {
            kestrel::expr::Walk w(m, 0, m.m_groupBase, r, k);
            m.Equations(w);
        };
        for (const auto& pass : {std::function<void()>(counting), std::function<void()>(emission)}) {
            try {
                pass();
                ADD_FAILURE() << c.named.front() << ": the pass went on";
            } catch (const EQL_HostError& e) {
                const std::string what = e.what();
                for (const auto& n : c.named) EXPECT_NE(what.find(n), std::string::npos) << what;
            }
        }
        // The whole build the same.
        EXPECT_THROW(b->fs.BuildEquations(), EQL_HostError);
    }
}

}  // namespace ondrixdynvol_outflow_test
