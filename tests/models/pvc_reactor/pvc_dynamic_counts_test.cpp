// The suspension PVC reactor on its dynamic road over VCM, water and PVC (support/pvc_dynamic.h):
// how many equations each block makes in each configuration, and which, in which order, each
// heat-transfer model makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/pvc_reactor/pvc.h"
#include "support/built_model.h"
#include "support/pvc_dynamic.h"

namespace pvc_dynamic_counts_test {

using kt::Settings;

// The blocks of the road, by the Parts' topics.
enum Block { Charge, Balances, Energy, ReactorSide, Jacket, Attributes, Distribution, Averages, Elsewhere };

// An equation's name less the output number of a procedure call ("EQL_Eqn192[1]" is "EQL_Eqn192").
std::string Bare(const std::string& name) { return name.substr(0, name.find('[')); }

Block BlockOf(const std::string& equation) {
    const std::string name = Bare(equation);
    static const std::map<std::string, Block> labels = {
        {"OutVT_eq", Balances},    {"D_MC_eq", Balances},       {"Mc_eq", Balances},          {"MTot_eq", Balances},
        {"lf_eq", Balances},       {"Beta_pr", Balances},       {"V_eq", Balances},           {"Vv_eq", Balances},
        {"vf_eq", Balances},       {"Vslurry_eq", Balances},    {"Vp_eq", Balances},          {"Vl1_eq", Balances},
        {"Vl2_eq", Balances},      {"lf1_eq", Balances},        {"lfp_eq", Balances},         {"Mcm_eq", Balances},
        {"xmm_eq", Balances},      {"OutLz_eq", Balances},      {"OutLh_eq", Balances},       {"Mca_eq", Balances},
        {"Mcp_eq", Balances},      {"xmp_eq", Balances},        {"xma_eq", Balances},         {"D_E_eq", Energy},
        {"E_eq", Energy},          {"D_MSc_eq", Attributes},    {"PolScalar_eq", Attributes}, {"D_MSg_eq", Attributes},
        {"PolSeg_eq", Attributes}, {"cnvrsn_eq", Distribution}, {"sfrac_eq", Averages},       {"smomc0_eq", Averages}};
    if (const auto found = labels.find(name); found != labels.end()) return found->second;
    if (name.rfind("EQL_Eqn", 0) != 0) return Elsewhere;
    const int n = std::atoi(name.c_str() + 7);
    if (n == 166 || n == 167) return Charge;
    if (n >= 168 && n <= 198) return Balances;
    if (n >= 199 && n <= 215) return Energy;
    if (n >= 216 && n <= 230) return ReactorSide;
    if (n >= 231 && n <= 253) return Jacket;
    if (n >= 254 && n <= 269) return Attributes;
    if (n >= 270 && n <= 279) return Distribution;
    if (n >= 280 && n <= 292) return Averages;
    return Elsewhere;
}

struct Counts {
    int charge, balances, energy, reactorSide, jacket, attributes, distribution, averages;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{" << c.charge << ", " << c.balances << ", " << c.energy << ", " << c.reactorSide << ", " << c.jacket << ", " << c.attributes
        << ", " << c.distribution << ", " << c.averages << "}";
}

// The equations of each block, and every one of group 84.
Counts CountsOf(kt::Built& b) {
    int n[Elsewhere + 1] = {};
    const int base = b.As<EQL_PVC>().m_groupBase;
    const eqx::EquationSet set = b.Equations();
    for (const auto& e : set.Equations()) {
        const Block block = BlockOf(e.name);
        if (block != Elsewhere) {
            EXPECT_EQ(e.group - base, 84) << e.name;
        }
        ++n[block];
    }
    return {n[Charge], n[Balances], n[Energy], n[ReactorSide], n[Jacket], n[Attributes], n[Distribution], n[Averages]};
}

// The reactor with `values`, its cooling water "Water" of the components `water` (the reactor's
// when empty).
std::unique_ptr<kt::Built> Reactor(const Settings& values, const kt::Names& water = {}) {
    auto row = kt::PvcDynamicRow("counted", values);
    if (!water.empty())
        for (auto& [name, components] : row.componentLists)
            if (name == "Water") components = water;
    return kt::Build(row);
}

// Three components, each port's list the reactor's, so NC = NV = NL = 3 and the jacket's n = 3.
// The attributes ZMOM, SMOM and LCB, the segment attribute SFLOW of one segment, one polymer; the
// chain lengths 46, 2154 and 100000 with NPOINTS 3.
TEST(PvcDynamicCounts, EachBlockCountsAsItsConfigurationSays) {
    const Settings oneWayValve = {{"REVERSE_VENT", "No"}};
    struct Case {
        const char* label;
        Settings values;
        Counts counts;
        kt::Names water = {};
    };
    const Case cases[] = {
        // 8 NC + NV + NL + 19 with a valve one way, 17 with the valve two ways or none.
        {"duty only, a valve one way", oneWayValve, {1, 49, 3, 0, 0, 17, 1, 12}},
        {"a valve two ways", {}, {1, 47, 3, 0, 0, 17, 1, 12}},
        {"no valve", {{"VENT_VALVE", "No"}}, {1, 47, 3, 0, 0, 17, 1, 12}},
        {"the charge by composition", {{"CHARGESPEC", "Composition"}}, {1, 47, 3, 0, 0, 17, 1, 12}},
        {"constant temperature, in lower case", {{"HEATTRANSFERMODEL", "constant t"}}, {1, 47, 1, 0, 0, 17, 1, 12}},
        // 8 + n.
        {"least cooling flow", {{"HEATTRANSFERMODEL", "Calc Fmin"}}, {1, 47, 11, 0, 0, 17, 1, 12}},
        // The jacket: 21 + n with a holdup, 20 + n without.
        {"calculated coefficient, dynamic jacket, baffles, a paddle",
         {{"HEATTRANSFERMODEL", "Calc U"}, {"JACKETMODEL", "dynamic"}, {"BAFFLES", "Yes"}, {"IMPELLERTYPE", "Paddle"}},
         {1, 47, 8, 15, 24, 17, 1, 12}},
        {"calculated coefficient, instantaneous jacket", {{"HEATTRANSFERMODEL", "Calc U"}}, {1, 47, 4, 15, 23, 17, 1, 12}},
        // A cooling list of water alone: n = 1.
        {"water alone, dynamic jacket",
         {{"HEATTRANSFERMODEL", "Calc U"}, {"JACKETMODEL", "Dynamic"}},
         {1, 47, 4, 15, 22, 17, 1, 12},
         {"W"}},
        {"water alone, instantaneous jacket", {{"HEATTRANSFERMODEL", "Calc U"}}, {1, 47, 4, 15, 21, 17, 1, 12}, {"W"}},
        {"water alone, least cooling flow", {{"HEATTRANSFERMODEL", "Calc Fmin"}}, {1, 47, 9, 0, 0, 17, 1, 12}, {"W"}},
        // Two calls of NC + 3 + 1 outputs and NC + 3 + 1 + 2 rates; no distribution then.
        {"rates by procedure, distribution on",
         {{"POLMETHOD", "PROCEDURE"}, {"DISTRIBUTION", "On"}, {"NPOINTS", "3"}},
         {1, 47, 3, 0, 0, 31, 1, 12}},
        // 1 + 1 carried point + 3 (2 + 1 + 2) + 1.
        {"distribution without GPC", {{"DISTRIBUTION", "On"}, {"NPOINTS", "3"}, {"OUT_L.RSET", "{7,46}"}}, {1, 47, 3, 0, 0, 17, 18, 12}},
        {"distribution with GPC", {{"DISTRIBUTION", "On"}, {"GPC", "on"}, {"NPOINTS", "3"}}, {1, 47, 3, 0, 0, 17, 17, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Reactor(c.values, c.water);
        EXPECT_EQ(CountsOf(*b), c.counts);
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
    }
}

// Without the attributes "SMOM" and "LCB" the averages hold SMOMC at zero and make no FLCB: 8.
TEST(PvcDynamicCounts, AveragesWithoutSecondMomentOrBranches) {
    auto row = kt::PvcDynamicRow("two attributes", {});
    row.listOptions = {{"POLY-ATT", "ZMOM\"SFLOW\""}, {"SEGMENTS", "SEGVCM\""}, {"POLYMER", "PVC\""}};
    auto b = kt::Build(row);
    EXPECT_EQ(CountsOf(*b).averages, 8);
    const kt::Names names = kt::EquationNames(*b);
    EXPECT_NE(std::find(names.begin(), names.end(), "smomc0_eq"), names.end());
}

// The heat-transfer models' equations of the energy block, in emission order.
TEST(PvcDynamicCounts, EnergyBlockOfEachHeatTransferModel) {
    struct Case {
        Settings values;
        kt::Names names;
    };
    const Case cases[] = {
        {{{"HEATTRANSFERMODEL", "Constant T"}}, {"EQL_Eqn199"}},
        {{{"HEATTRANSFERMODEL", "Duty Only"}}, {"D_E_eq", "E_eq", "EQL_Eqn202"}},
        {{{"HEATTRANSFERMODEL", "Calc Fmin"}},
         {"D_E_eq", "E_eq", "EQL_Eqn202", "EQL_Eqn203", "EQL_Eqn204", "EQL_Eqn205", "EQL_Eqn206", "EQL_Eqn206", "EQL_Eqn206",
          "EQL_Eqn207[1]", "EQL_Eqn208[1]"}},
        {{{"HEATTRANSFERMODEL", "Calc U"}, {"BAFFLES", "Yes"}, {"IMPELLERTYPE", "Anchor"}},
         {"D_E_eq", "E_eq", "EQL_Eqn209", "EQL_Eqn210", "EQL_Eqn211", "EQL_Eqn212", "EQL_Eqn213", "EQL_Eqn214"}},
        {{{"HEATTRANSFERMODEL", "Calc U"}}, {"D_E_eq", "E_eq", "EQL_Eqn212", "EQL_Eqn215"}},
    };
    for (const Case& c : cases) {
        auto b = Reactor(c.values);
        kt::Names energy;
        for (const auto& name : kt::EquationNames(*b))
            if (BlockOf(name) == Energy) energy.push_back(name);
        EXPECT_EQ(energy, c.names) << c.values[0].second;
    }
}

}  // namespace pvc_dynamic_counts_test
