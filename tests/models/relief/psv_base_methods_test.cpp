// The relief device's last groups: the links of each flow method (group 207), counted and emitted
// alike; the polymer attributes (group 209) with their scale factors at a point computed by hand, the
// sites' sums, and the polymer on true components; the structure of the device with its method.
#include <gtest/gtest.h>

#include <algorithm>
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

const Settings kPolymer = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"POLY-ATT", "ZMOM\"SFLOW\"SMOM\""}};

// The polymer through a two-phase device with its static inlet: the moments handed to the inlet's,
// the stagnation state's and the outlet's flashes, per segment both lists hold, then the product's
// attributes taken from the feed's and the moments as the product's scaled attributes. On true
// components the apparent flashes have no element and take no moments; the product's attributes
// stand all the same.
TEST(PsvBaseMethods, ThePolymerReachesItsModelsAndTheProduct) {
    const Settings values = {{"INLETSTAGPRESSURE", "No"}, {"POLYMER_IN_FEED", "Yes"}};
    const Names product = kt::Cat({kt::Eq(552, 209, 2), kt::Eq(553, 209, 2), kt::Eq(554, 209), kt::Eq(555, 209, 2), kt::Eq(556, 209)});
    auto b = Device(values, kPolymer);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*b, 209, 209),
              kt::Cat({kt::Eq(504, 209), kt::Eq(505, 209, 2), kt::Eq(506, 209), kt::Eq(516, 209), kt::Eq(517, 209, 2), kt::Eq(518, 209),
                       kt::Eq(519, 209), kt::Eq(520, 209, 2), kt::Eq(521, 209), product}));
    for (const char* phases : {"Liquid-Only", "Vapor-Liquid"}) {
        SCOPED_TRACE(phases);
        auto t = Device(kt::With(values, {{"VALIDPHASES", phases}}), kt::With(kChemistry, kPolymer));
        EXPECT_EQ(kt::Property(*t, "TRUECOMPS").v().ToText(), "\"Yes\"");
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PSV_BASE>(*t, 209, 209), product);
    }
}

// The moments are the product's attributes times their scales, with a further 1000 for the zeroth
// moment and the segment flows, none for the second moment: without sites each attribute alone, with
// three sites the sum over the sites.
TEST(PsvBaseMethods, TheMomentsAreTheProductsScaledAttributes) {
    const Settings moments = {{"POLYMER_IN_FEED", "Yes"}, {"ZMOMC", "4000"}, {"SFLOWC(S2)", "600"}, {"SMOMC", "9"}};
    auto b = Device(kt::With(moments, {{"POLSCALES(ZMOM)", "2"},
                                       {"POLSCALES(SFLOW)", "0.5"},
                                       {"POLSCALES(SMOM)", "3"},
                                       {"OUT_P.POLSCALAR(ZMOM)", "3"},
                                       {"OUT_P.POLSEG(S2,SFLOW)", "0.2"},
                                       {"OUT_P.POLSCALAR(SMOM)", "7"}}),
                    kPolymer);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn554", 0), 0.001 * 4000 / 2 - 3, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn555", 1), 0.001 * 600 / 0.5 - 0.2, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn556", 0), 9.0 / 3 - 7, 1e-12);

    const Settings sites = {{"POLYMER", "A\""}, {"SEGMENTS", "S1\"S2\""}, {"SITES", "3\""}, {"POLY-ATT", "SZMOM\"SSFLOW\"SSMOM\""}};
    auto s = Device(kt::With(moments, {{"POLSCALES(SZMOM)", "2"},
                                       {"POLSCALES(SSFLOW)", "0.5"},
                                       {"POLSCALES(SSMOM)", "3"},
                                       {"OUT_P.POLSITE(1,SZMOM)", "0.5"},
                                       {"OUT_P.POLSITE(2,SZMOM)", "0.25"},
                                       {"OUT_P.POLSITE(3,SZMOM)", "0.125"},
                                       {"OUT_P.POLSITESEG(S2,1,SSFLOW)", "0.1"},
                                       {"OUT_P.POLSITESEG(S2,3,SSFLOW)", "0.4"},
                                       {"OUT_P.POLSITE(2,SSMOM)", "5"}}),
                    sites);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn562", 0), 0.001 * 4000 / 2 - 0.875, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn563", 1), 0.001 * 600 / 0.5 - 0.5, 1e-12);
    EXPECT_NEAR(s->ResidualOf("EQL_Eqn564", 0), 9.0 / 3 - 5, 1e-12);
    const eqx::EquationSet set = s->Equations();
    Names scaled;
    for (const auto& t : set.Find("EQL_Eqn562")->program.tokens)
        if (t.kind == eqx::Token::Var) scaled.push_back(Below(*t.var));
    EXPECT_EQ(scaled, (Names{"ZMOMC", "POLSCALES(SZMOM)", "OUT_P.POLSITE(1,SZMOM)", "OUT_P.POLSITE(2,SZMOM)", "OUT_P.POLSITE(3,SZMOM)"}));
}

// The device with its method: every equation has an unknown of its own. The incompressible device at
// its defaults leaves nine unknowns to the host, the mass flow FM among them (no equation ties it to
// the flux). The DIERS method leaves none of its own: its liquid fraction has the device's with two
// liquids, and with one liquid no unused split of the device is left over.
TEST(PsvBaseMethods, TheDeviceWithItsMethodGivesEveryEquationAnUnknown) {
    const struct {
        Settings values;
        int equations, unknowns;
        const char* notLeft;
    } cases[] = {
        {{}, 120, 129, "B1.FSIMPLE(1).FLUX"},
        {{{"FLOW_CALC", "Ideal HEM (DIERS)"}}, 185, 193, "B1.BETA"},
        {{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 242, 250, "B1.FHEMD(1).LF"},
    };
    for (const auto& c : cases) {
        auto b = Device(c.values);
        const kt::Structure s = kt::Analyse(*b, {});
        EXPECT_EQ(s.equations, c.equations);
        EXPECT_EQ(s.unknowns, c.unknowns);
        EXPECT_EQ(s.matched, s.equations);
        const kt::Leftover l = kt::LeftOver(*b, {});
        EXPECT_EQ(std::count(l.unknowns.begin(), l.unknowns.end(), c.notLeft), 0) << c.notLeft;
        EXPECT_EQ(std::count(l.unknowns.begin(), l.unknowns.end(), "B1.FM"), 1);
    }
}

}  // namespace psv_base_methods_test
