// The Ziegler-Natta kinetics: the values its assignments and rate-constant equations must give (one
// table), the rate constants against the Arrhenius law at two temperatures, the component rates and
// the polymer's mass rate at a hand-computed point, the by-products of co-catalyst poisoning, the
// attribute scales it keeps, and the inspector building it over a structure.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/zieglernatta4.h"
#include "support/built_model.h"
#include "support/tool_run.h"
#include "support/ziegler_natta.h"

namespace zieglernatta4_test {

using kt::Num;

std::unique_ptr<kt::Built> Kinetics(const kt::Settings& values, const kt::ZieglerNattaShape& shape = {}) {
    return kt::Build(kt::ZieglerNatta("test", values, shape));
}

void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

double RealOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().Real(); }

// The equations of that name, in emission order.
std::vector<const eqx::EquationView*> Named(const eqx::EquationSet& set, const std::string& name) {
    std::vector<const eqx::EquationView*> out;
    for (int e : set.FindAll(name)) out.push_back(&set.Equations()[static_cast<size_t>(e)]);
    return out;
}

// The real constants of a program, in order.
std::vector<double> Reals(const eqx::EquationView& e) {
    std::vector<double> out;
    for (const auto& t : e.program.tokens)
        if (t.kind == eqx::Token::Real) out.push_back(t.real);
    return out;
}

struct Case {
    const char* label;
    kt::Settings values;
    kt::ZieglerNattaShape shape;
    std::function<void(kt::Built&)> check;
};

TEST(ZieglerNattaKinetics, TheAssignmentsAndRateConstantsGiveTheirValues) {
    const Case cases[] = {
        {"the temperature's bounds from the default limits",
         {},
         {},
         [](kt::Built& b) {
             EXPECT_EQ(RealOf(b, "TK.UPPER"), 10000.0);
             EXPECT_EQ(RealOf(b, "TK.LOWER"), 19.99999999999997);
         }},
        {"0 C is 273.15 K",
         {},
         {},
         [](kt::Built& b) {
             SetAll(b, {{"T", 0.0}, {"TK", 273.15}});
             EXPECT_EQ(b.ResidualOf("EQL_Eqn1"), 0.0);
             b.Set("TK", "273");
             EXPECT_NEAR(b.ResidualOf("EQL_Eqn1"), -0.15, 1e-12);
         }},
        {"at the reference temperature every law gives 3600 K0, whatever the activation energy",
         kt::EveryReaction("Yes"),
         {},
         [](kt::Built& b) {
             b.Set("TK", "310");
             eqx::EquationSet set = b.Equations();
             int laws = 0;
             for (int odd = 5; odd <= 59; odd += 2)
                 for (const auto* e : Named(set, "EQL_Eqn" + std::to_string(odd))) {
                     // K (after its scale when it has one), K0, AE, RGAS, TK, TR
                     std::vector<EQL_VarParam*> vars;
                     for (const auto& t : e->program.tokens)
                         if (t.kind == eqx::Token::Var) vars.push_back(t.var);
                     ASSERT_EQ(vars.size(), 6u) << e->name;
                     b.fs.SetValue(vars[1]->Path(), "2.5");
                     b.fs.SetValue(vars[2]->Path(), Num(0.05 * odd));
                     b.fs.SetValue(vars[5]->Path(), "310");
                     b.fs.SetValue(vars[0]->Path(), "9000");
                     ++laws;
                 }
             EXPECT_EQ(laws, 28);
             eqx::EquationSet now = b.Equations();
             for (int odd = 5; odd <= 59; odd += 2)
                 for (int e : now.FindAll("EQL_Eqn" + std::to_string(odd))) EXPECT_NEAR(eqx::Residual(now, e), 0.0, 1e-9) << odd;
         }},
        {"transfer to hydrogen and to donor scale by 1e-05",
         kt::EveryReaction("Yes"),
         {},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             for (const char* name : {"EQL_Eqn27", "EQL_Eqn29"}) {
                 ASSERT_EQ(Named(set, name).size(), 1u) << name;
                 const std::vector<double> reals = Reals(*Named(set, name)[0]);
                 ASSERT_EQ(reals.size(), 2u) << name;
                 EXPECT_EQ(reals[0], 1e-05) << name;
                 EXPECT_EQ(reals[1], 0.036000000000000004) << name;
                 EXPECT_NE(reals[1], 0.036) << name;
             }
         }},
        {"hidden in any letter case, a zero per element of the law's loops",
         {{"ZN1.REACTION(CHAT-H2)", "hide"},
          {"ZN1.REACTION(PROPAGATION)", "HIDE"},
          {"ZN1.REACTION(ACT-SPON)", "Hide"},
          {"ZN1.REACTION(CHAT-MON)", "Yes"}},
         {.sites = 2, .twoCatalystsAndMonomers = true},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             const struct {
                 const char* zero;
                 const char* law;
                 size_t elements;  // sites x catalysts or monomers x ...
             } hidden[] = {{"EQL_Eqn26", "EQL_Eqn27", 2 * 2 * 1}, {"EQL_Eqn16", "EQL_Eqn17", 2 * 2 * 2}, {"EQL_Eqn4", "EQL_Eqn5", 2 * 2}};
             for (const auto& h : hidden) {
                 EXPECT_EQ(Named(set, h.zero).size(), h.elements) << h.zero;
                 EXPECT_TRUE(Named(set, h.law).empty()) << h.law;
                 for (const auto* e : Named(set, h.zero)) {
                     ASSERT_EQ(e->program.tokens.size(), 2u);
                     EXPECT_EQ(e->program.tokens[0].op, EOp_UnaryPlus);
                 }
             }
             EXPECT_EQ(Named(set, "EQL_Eqn19").size(), 8u);
             EXPECT_TRUE(Named(set, "EQL_Eqn18").empty());
         }},
        {"two sites size the spontaneous activation over the code, the sites and the catalysts",
         {},
         {.sites = 2, .twoCatalystsAndMonomers = true},
         [](kt::Built& b) {
             auto& k = dynamic_cast<EQL_ArrayBase&>(b.fs.Resolve("B1.K_SSA"));
             std::vector<std::string> keys;
             for (int i = 0; i < k.ElementCount(); ++i) keys.push_back(k.ElementKeyText(i));
             EXPECT_EQ(keys, (std::vector<std::string>{"(SSA,1,CAT)", "(SSA,1,CAT2)", "(SSA,2,CAT)", "(SSA,2,CAT2)"}));
             EXPECT_EQ(kt::Property(b, "SITES").v().ToText(), "{1, 2}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Kinetics(c.values, c.shape);
        c.check(*b);
    }
}

TEST(ZieglerNattaKinetics, RateConstantsFollowTheArrheniusLawPerHour) {
    // K0 = 2, AE = 0.05 and the structure's reference temperature 298.15 K:
    // K = 3600 K0 exp(-(AE / 8.31439e-06) (1 / TK - 1 / 298.15)).
    const struct {
        const char* law;
        const char* k;
        const char* parameters;  // the keys of K0 and AE in the structure
        double scale;
        double tk;
        double expected;
    } rows[] = {
        {"EQL_Eqn5", "K_SSA(SSA,1,CAT)", "SSA(SSA,1,CAT)", 1.0, 350.0, 142895.68518412867},
        {"EQL_Eqn5", "K_SSA(SSA,1,CAT)", "SSA(SSA,1,CAT)", 1.0, 400.0, 1223969.1687828905},
        {"EQL_Eqn17", "K_CP(CP,1,MON,MON)", "CP(CP,1,MON,MON)", 1e-06, 350.0, 142895.68518412867},
        {"EQL_Eqn17", "K_CP(CP,1,MON,MON)", "CP(CP,1,MON,MON)", 1e-06, 400.0, 1223969.1687828905},
        {"EQL_Eqn27", "K_CTH(CTH,1,MON,H2)", "CTH(CTH,1,MON,H2)", 1e-05, 400.0, 1223969.1687828905},
    };
    auto b = Kinetics(kt::EveryReaction("Yes"));
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.law) + " at " + Num(r.tk));
        b->Set(std::string("ZN1.K0_") + r.parameters, "2");
        b->Set(std::string("ZN1.AE_") + r.parameters, "0.05");
        SetAll(*b, {{"TK", r.tk}, {r.k, r.expected}});
        EXPECT_NEAR(b->ResidualOf(r.law), 0.0, 1e-12 * r.scale * r.expected);
        b->Set(r.k, Num(r.expected * 1.001));
        EXPECT_NEAR(b->ResidualOf(r.law), r.scale * r.expected * 0.001, 1e-9 * r.scale * r.expected);
    }
}

TEST(ZieglerNattaKinetics, TheMonomerRateAndThePolymersMassRateAtAPoint) {
    auto b = Kinetics({{"ZN1.REACTION(PROPAGATION)", "Yes"}, {"ZN1.REACTION(DEACT-MON)", "Yes"}, {"ZN1.REACTION(CHAIN-INI)", "Yes"}});
    // Propagation 2 * 0.5 * 3^2 = 9, deactivation 0.1 * 4 * 3 = 1.2, initiation 0.5 * 2 * 3 = 3.
    SetAll(*b, {{"K_CP(CP,1,MON,MON)", 2},
                {"MU0(MON,1)", 0.5},
                {"CONC(MON)", 3},
                {"ZN1.ORD_CP(CP,1,MON,MON)", 2},
                {"K_SDM(SDM,1,MON)", 0.1},
                {"CAS(1)", 4},
                {"ZN1.ORD_SDM(SDM,1,MON)", 1},
                {"K_CI(CI,1,MON)", 0.5},
                {"SUMCVS(1)", 2},
                {"ZN1.ORD_CI(CI,1,MON)", 1},
                {"RATES(MON)", -10},
                {"MWS(MON)", 28},
                {"RPOLY", -250},
                {"RATES(H2)", -0.5},
                {"MWS(H2)", 2},
                {"RATES(AG)", -0.2},
                {"MWS(AG)", 50},
                {"RATES(BYP)", 0.25},
                {"MWS(BYP)", 40},
                {"RATES(DON)", -0.1},
                {"MWS(DON)", 100},
                {"CORR", 5},
                {"RATES(POL)", 4},
                {"MWS(POL)", 100}});
    const struct {
        const char* equation;
        double residual;
    } rows[] = {
        {"EQL_Eqn69", -10 + (9 + 1.2 + 3)},          // the monomer consumed by propagation, deactivation, initiation
        {"EQL_Eqn71", -250 - 28 * -10},              // RPOLY less the monomer's mass rate
        {"EQL_Eqn72", 5 - ((-1 + -10) - 10 + -10)},  // CORR less hydrogen, agent and donor, the by-product taken off
        {"EQL_Eqn73", 4 * 100 + (-250 + 5)},         // the polymer made from what the others lose
    };
    for (const auto& r : rows) EXPECT_NEAR(b->ResidualOf(r.equation), r.residual, 1e-12) << r.equation;
}

TEST(ZieglerNattaKinetics, EachByproductIsMadeAtTheWholePoisoningRate) {
    auto b = Kinetics({{"ZN1.REACTION(COCAT-POISON)", "Yes"}}, {.twoByproducts = true});
    // 3 * 2 * 5 = 30 for each of BYP and BYP2.
    SetAll(*b, {{"K_CCP(CCP,COC,POI)", 3}, {"CONC(POI)", 2}, {"CONC(COC)", 5}, {"RATES(BYP)", 10}, {"RATES(BYP2)", 30}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn67", 0), 100.0 * 10 - 100.0 * 30, 1e-9);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn67", 1), 0.0, 1e-9);
    EXPECT_EQ(b->Equations().FindAll("EQL_Eqn67").size(), 2u);
}

TEST(ZieglerNattaKinetics, AScaleIsKeptOnlyForASelectedAttributeAndNoSiteBelowOne) {
    {
        // Five polymer attributes and three of the catalyst, not "CISFLOW".
        auto b = Kinetics({});
        auto& scales = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.POLSCALES"));
        EXPECT_EQ(scales.ElementCount(), 8);
        kt::ExpectAssigned(*b, {"POLSCALES(SZMOM)", "0.001", 64});
        kt::ExpectAssigned(*b, {"POLSCALES(CVSFLOW)", "1e-06", 76});
        EXPECT_FALSE(b->Exists("POLSCALES(CISFLOW)"));
    }
    {
        // Alone (the structure would refuse the count first), a count below 1 makes no site.
        kt::Built b("ZIEGLERNATTA4", {"A", "B"}, {}, kt::Built::StandIns::Every);
        b.fs.SetComponentListOption("Default", "SITES", EQL_StrSetValue("-1\""));
        b.Run();
        EXPECT_EQ(kt::Property(b, "NSITES").v().Integer(), -1);
        EXPECT_EQ(kt::Property(b, "SITES").v().ToText(), "{}");
    }
}

TEST(ZieglerNattaKinetics, TheInspectorBuildsItOverAStructure) {
    const std::string base =
        "ZIEGLERNATTA4 --components CAT,CAT2,MON,POL --structure ZN1=ZNGLOBAL --set ZN=ZN1 --component-option SEGMENTS=SEG "
        "--component-option POLYMER=POL --component-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW "
        "--component-option POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SSMOM,SZMOM --set 'ZN1.CATALYST(1)=CAT' --set 'ZN1.MONOMER(1)=MON' --external "
        "T --external MWS "
        "--external POLSITE --external POLSITESEG --external RI --external RSITE --external RSITESEG ";
    const struct {
        const char* arguments;
        const char* shows;
    } rows[] = {
        {"--component-option SITES=1 --set 'ZN1.REACTION(PROPAGATION)=Yes'", "EQL_Eqn17 [index"},
        {"--component-option SITES=1", "EQL_Eqn61 [index"},
        {"--component-option SITES=1 --set 'ZN1.REACTION(PROPAGATION)=Hide'", "EQL_Eqn16 [index"},
        {"--component-option SITES=2 --set 'ZN1.REACTION(PROPAGATION)=Yes'", "K_CP(CP,2,MON,MON)"},
    };
    for (const auto& r : rows) {
        const kt::Inspected out = kt::RunInspector(base + r.arguments);
        ASSERT_EQ(out.status, 0) << r.arguments << "\n" << out.out;
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos) << r.arguments;
        EXPECT_NE(out.out.find(r.shows), std::string::npos) << r.arguments;
    }
}

}  // namespace zieglernatta4_test
