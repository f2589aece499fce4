// The relief device's choices as its equations make them: any letter case names a method or a phase
// set, a text that names none of a ladder's choices makes no equation of that ladder, the reverse-flow
// forms need both the flowsheet's reverse flow and the device's pressure drive, and their run-time
// IFs keep the forward rows at equal port pressures, each branch over its own ports' components.
// Each text case counts as it emits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/relief/psv_base.h"
#include "support/built_model.h"

namespace psv_base_choices_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Device(const Settings& values, const Names& components) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

// The forward forms of groups 194 and 199 to 206 with two components: no run-time IF on the port
// pressures, no reverse-flow availability, the exit ratio of forward flow and the limited drop.
const Names kForward = {"EQL_Eqn216@194",   "EQL_Eqn217@194", "EQL_Eqn218@194",    "EQL_Eqn218@194",    "EQL_Eqn219@194",
                        "EQL_Eqn220@194",   "EQL_Eqn221@194", "EQL_Eqn222@194",    "EQL_Eqn222@194",    "EQL_Eqn223@194",
                        "Availability@199", "Slip_eq@201",    "Molar_density@202", "PressureDrop@203",  "InletPressure@204",
                        "EQL_Eqn280@204",   "EQL_Eqn281@204", "EQL_Eqn314@205",    "EQL_Eqn319[1]@206", "EQL_Eqn320@206"};

TEST(PsvBaseChoices, EachTextChoosesItsEquations) {
    const Names abc = {"A", "B", "C"};
    using Groups = std::vector<std::pair<int, int>>;
    const Groups ports = {{194, 194}, {199, 206}};
    const struct {
        const char* label;
        Settings values;
        Names components;
        Groups groups;
        Names equations;  // of those groups, in order; or only their number, when `count` is not 0
        int count;
    } cases[] = {
        {"incompressible fluid", {{"FLOW_CALC", "incompressible fluid"}}, abc, {{207, 207}}, kt::Span(321, 325, 207), 0},
        {"compressible fluid",
         {{"FLOW_CALC", "compressible fluid"}},
         abc,
         {{207, 207}},
         kt::Cat({kt::Span(326, 329, 207), kt::Eq(330, 207, 3), kt::Span(331, 334, 207)}),
         0},
        {"diener with two liquids", {{"FLOW_CALC", "diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, abc, {{207, 207}}, {}, 25},
        {"a method that is none of the eight",
         {{"FLOW_CALC.VALID", "{Incompressible Fluid,Other}"}, {"FLOW_CALC", "Other"}},
         abc,
         {{207, 207}},
         {},
         0},
        {"three phases in mixed letters: the stagnation flash of two liquids",
         {{"VALIDPHASES", "vapor-LIQUID-liquid"}},
         abc,
         {{47, 131}},
         {},
         22 + 4 * 3},
        {"other phases with a static inlet: no stagnation form",
         {{"VALIDPHASES.VALID", "{Vapor-Only,Liquid-Liquid}"}, {"VALIDPHASES", "Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}},
         {"A", "B"},
         {{204, 204}},
         {},
         0},
        {"reverse flow supported, the device not pressure driven", {{"GLOBALRFLOW", "true"}}, {"A", "B"}, ports, kForward, 0},
        {"pressure driven, reverse flow not supported", {{"GLOBALPDRIVEN", "true"}}, {"A", "B"}, ports, kForward, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Device(c.values, c.components);
        EXPECT_EQ(b->Conformance(), std::vector<std::string>{});
        Names equations;
        for (const auto& [first, last] : c.groups) equations = kt::Cat({equations, kt::EquationsAndGroups<EQL_PSV_BASE>(*b, first, last)});
        if (c.count != 0) {
            EXPECT_EQ(static_cast<int>(equations.size()), c.count);
        } else {
            EXPECT_EQ(equations, c.equations);
        }
    }
}

// In reverse-flow mode both run-time IFs test the feed's pressure against the product's with ">=":
// at equal pressures the forward rows are in force, the reverse ones when the product's is higher.
TEST(PsvBaseChoices, EqualPortPressuresKeepTheForwardRows) {
    const Settings reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
    const struct {
        const char* product;
        const char* inForce[2];
        const char* notInForce[2];
    } cases[] = {
        {"2", {"EQL_Eqn195", "EQL_Eqn315"}, {"EQL_Eqn206", "EQL_Eqn317"}},
        {"2.5", {"EQL_Eqn206", "EQL_Eqn317"}, {"EQL_Eqn195", "EQL_Eqn315"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("product at ") + c.product + " bar");
        auto b = Device(kt::With(reverse, {{"IN_F.P", "2"}, {"OUT_P.P", c.product}}), {"A", "B"});
        for (const char* name : c.inForce) EXPECT_NO_THROW(b->ResidualOf(name)) << name;
        for (const char* name : c.notInForce) EXPECT_THROW(b->ResidualOf(name), EQL_HostError) << name;
    }
}

// Ports whose lists hold other components than the device's: each branch of "EQL_If9" links only
// the components its ports share with the device, the THEN branch 8 + 2 |IN_F ∩ CL| + |OUT_P ∩ CL|
// rows, the ELSE branch 8 + 2 |OUT_P ∩ CL| + |IN_F ∩ CL|, and the equations after the IF take up
// the index where the ELSE branch ends. (The host's check of the passes reports the branches'
// unequal lengths; the walk keeps them as it gives them.)
TEST(PsvBaseChoices, EachBranchOfThePortLinksRunsOverItsPortsComponents) {
    auto b = Device({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"B", "C", "D"});
    b->fs.SetValueOf(b->prefix + "IN_F.ComponentList", ZQValue(EQL_StrSetValue("A\"B\"C\"")));
    b->fs.SetValueOf(b->prefix + "OUT_P.ComponentList", ZQValue(EQL_StrSetValue("D\"")));
    b->fs.BuildEquations();
    const eqx::EquationSet set = b->Equations();
    ASSERT_EQ(set.Conditionals().size(), 2u);
    const eqx::ConditionalView& ports = set.Conditionals()[0];
    ASSERT_EQ(ports.name, "EQL_If9");
    EXPECT_EQ(ports.branches[0].size(), 8u + 2 * 2 + 1);
    EXPECT_EQ(ports.branches[1].size(), 8u + 2 * 1 + 2);
    const int base = b->As<EQL_PSV_BASE>().m_groupBase;
    const auto next = std::find_if(set.Equations().begin(), set.Equations().end(), [base](const auto& e) { return e.group == base + 195; });
    ASSERT_NE(next, set.Equations().end());
    EXPECT_EQ(next->index, ports.savedIndex + 12) << next->name;
}

}  // namespace psv_base_choices_test
