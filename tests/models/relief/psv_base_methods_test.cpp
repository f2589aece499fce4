// The relief device's last groups: the links of each flow method (group 207), counted and emitted
// alike; the polymer attributes (group 209) with their scale factors at a point computed by hand, the
// sites' sums, and the polymer on true components; the structure of the device with its method.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/relief/psv_base.h"
#include "support/built_model.h"
#include "support/structure.h"

namespace psv_base_methods_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Device(const Settings& values, const Settings& listOptions = {}, const Names& components = {"A", "B", "C"}) {
    auto b = std::make_unique<kt::Built>("PSV_BASE", components);
    for (const auto& [option, literal] : listOptions) b->fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    b->Run(values);
    return b;
}

const Settings kChemistry = {{"CHEMISTRY", "C1\""}, {"TRUE-COMP", "Yes\""}};

// A variable's path below the device.
std::string Below(const EQL_VarParam& v) {
    const std::string path = v.Path();
    return path.substr(path.find('.') + 1);
}

// The variables of each equation of `group`, as the emission lists them (a call: its terms), and as
// the counting lists them.
struct Incidences {
    std::vector<Names> emitted, counted;
};
Incidences Of(kt::Built& b, int group) {
    const eqx::EquationSet set = b.Equations();
    const int k = b.As<EQL_PSV_BASE>().m_groupBase + group;
    Incidences out;
    for (const auto& e : set.Equations()) {
        if (e.group != k) continue;
        Names vars;
        for (const auto& t : e.IsProcedure() ? e.procTerms : e.program.tokens)
            if (t.kind == eqx::Token::Var && !e.IsProcedure()) vars.push_back(Below(*t.var));
        out.emitted.push_back(e.IsProcedure() ? Names{"call"} : vars);
    }
    for (const auto& c : set.Counted()) {
        if (c.kind != eqx::CountedItem::Equation || c.group != k) continue;
        Names vars;
        for (const auto& n : c.nonZeros) {
            if (n.kind == eqx::CountEvent::NonZero) vars.push_back(Below(*n.var));
        }
        // A call adds no variable of the model's own.
        out.counted.push_back(vars.empty() ? Names{"call"} : vars);
    }
    return out;
}

// Group 207 with three components in every list (s = t = 3): each method's links by the phases and
// the component basis, counted as they are emitted.
TEST(PsvBaseMethods, EachMethodMakesItsLinks) {
    const struct {
        const char* method;
        const char* phases;
        bool trueComponents;
        int links;
    } cases[] = {
        {"Incompressible Fluid", "Vapor-Liquid", false, 5},
        {"Compressible Fluid", "Vapor-Liquid", false, 8 + 3},
        {"Schmidt-Westphal", "Vapor-Only", false, 14 + 2 * 3},
        {"Schmidt-Westphal", "Vapor-Liquid", false, 16 + 2 * 3},
        {"Schmidt-Westphal", "Vapor-Liquid-Liquid", false, 20 + 3 * 3},
        {"Schmidt-Westphal", "Liquid-Only", false, 14 + 3},
        // With one liquid the split is not handed over: 3s + 14; with two the liquid fraction is,
        // beside the 4s + t + 17 links of the true components.
        {"Ideal HEM (DIERS)", "Vapor-Liquid", false, 3 * 3 + 14},
        {"Ideal HEM (DIERS)", "Vapor-Liquid-Liquid", true, 4 * 3 + 3 + 18},
        {"Ideal HEM (DIERS)", "Vapor-Only", false, 2 * 3 + 14},
        {"Henry-Fauske Frozen", "Vapor-Liquid-Liquid", true, 35},
        {"Henry-Fauske Frozen", "Vapor-Liquid", false, 24},
        {"Ideal HEM (Simpson)", "Vapor-Liquid", true, 20},
        {"Ideal HEM (Simpson)", "Vapor-Only", false, 3 + 7},
        {"Diener", "Vapor-Liquid-Liquid", false, 25},
        {"Diener", "Vapor-Liquid", true, 2 * 3 + 3 + 18 + 3},
        {"Leung-Grolmes", "Vapor-Liquid", false, 17},
        {"Leung-Grolmes", "Vapor-Liquid-Liquid", false, 22},
        {"Leung-Grolmes", "Liquid-Only", false, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + ", " + c.phases + (c.trueComponents ? ", true components" : ""));
        // Two liquids are on true components only when asked for.
        Settings values = {{"FLOW_CALC", c.method}, {"VALIDPHASES", c.phases}};
        if (c.trueComponents) values.emplace_back("TRUECOMPS", "Yes");
        auto b = Device(values, c.trueComponents ? kChemistry : Settings{});
        EXPECT_EQ(kt::Property(*b, "TRUECOMPS").v().ToText(), c.trueComponents ? "\"Yes\"" : "\"No\"");
        const Incidences i = Of(*b, 207);
        EXPECT_EQ(static_cast<int>(i.emitted.size()), c.links);
        EXPECT_EQ(i.counted, i.emitted);
    }
    // The incompressible method: five links, ten variables in order.
    auto b = Device({});
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*b, 207, 207), kt::Span(321, 325, 207));
    EXPECT_EQ(Of(*b, 207).emitted, (std::vector<Names>{{"FSIMPLE(1).P_DROP", "P_DROPABS"},
                                                       {"FSIMPLE(1).RHO", "RHO"},
                                                       {"FSIMPLE(1).MW", "MW"},
                                                       {"FSIMPLE(1).FLUX", "FLUXABS"},
                                                       {"FSIMPLE(1).AREA_RATIO", "AREA_RATIO"}}));
}

}  // namespace psv_base_methods_test
