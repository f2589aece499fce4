// The free-radical mechanism: which equations its scheme and switches make (one table), its rate
// constants against the Arrhenius law with activation volume and gel factor, the initiator's
// consumption and the primary radicals it forms at a hand-computed point, and the attribute scales
// it keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/tool_run.h"

namespace frmech_test {

using kt::Num;

std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values, const kt::FreeRadicalShape& shape = {}) {
    return kt::Build(kt::FreeRadical("test", values, shape));
}

void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// The names of the equations, in emission order.
std::vector<std::string> Names(const eqx::EquationSet& set) {
    std::vector<std::string> out;
    for (const auto& e : set.Equations()) out.push_back(e.name);
    return out;
}

// The paths of the operands of the equations of that name, in emission order.
std::vector<std::vector<std::string>> Operands(const eqx::EquationSet& set, const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (int e : set.FindAll(name)) {
        out.emplace_back();
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens)
            if (t.kind == eqx::Token::Var) out.back().push_back(t.var->Path());
    }
    return out;
}

// The names of the equations whose first operand is `path`, in emission order.
std::vector<std::string> Defining(const eqx::EquationSet& set, const std::string& path) {
    std::vector<std::string> out;
    for (const auto& e : set.Equations())
        for (const auto& t : e.program.tokens)
            if (t.kind == eqx::Token::Var) {
                if (t.var->Path() == path) out.push_back(e.name);
                break;
            }
    return out;
}

struct Case {
    const char* label;
    kt::Settings values;
    kt::FreeRadicalShape shape;
    std::function<void(kt::Built&)> check;
};

TEST(FreeRadicalMechanism, TheSchemeAndItsSwitchesChooseTheEquations) {
    kt::Settings everyOn = kt::EveryFreeRadicalReaction("Yes");
    const auto with = [&everyOn](const kt::Settings& more) { return kt::With(everyOn, more); };
    const Case cases[] = {
        {"every type off: the concentrations, the zero rates, the monomer's rate and the polymer's",
         kt::EveryFreeRadicalReaction("No"),
         {},
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationNames(b, [](int n) { return n <= 50; }),
                       (std::vector<std::string>{"EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",
                                                 "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn2",  "EQL_Eqn2",  "EQL_Eqn2",
                                                 "EQL_Eqn2",  "EQL_Eqn3",  "EQL_Eqn11", "EQL_Eqn22", "EQL_Eqn27", "EQL_Eqn40", "EQL_Eqn45",
                                                 "EQL_Eqn46", "EQL_Eqn47", "EQL_Eqn48", "EQL_Eqn49", "EQL_Eqn50"}));
             // The components outside the scheme's consumed species, the catalyst among them, rate 0.
             EXPECT_EQ(Defining(b.Equations(), "RATES(CINI)"), (std::vector<std::string>{"EQL_Eqn11"}));
             EXPECT_EQ(Defining(b.Equations(), "RATES(CAT)"), (std::vector<std::string>{"EQL_Eqn2"}));
             EXPECT_EQ(Defining(b.Equations(), "RATES(MON2)"), (std::vector<std::string>{"EQL_Eqn2"}));
             EXPECT_EQ(Defining(b.Equations(), "RATES(POL)"), (std::vector<std::string>{"EQL_Eqn48"}));
         }},
        {"every type on: one Arrhenius form per type",
         everyOn,
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             for (const char* law : {"EQL_Eqn5", "EQL_Eqn8", "EQL_Eqn13", "EQL_Eqn15", "EQL_Eqn17", "EQL_Eqn20", "EQL_Eqn25", "EQL_Eqn29",
                                     "EQL_Eqn31", "EQL_Eqn33", "EQL_Eqn35", "EQL_Eqn38", "EQL_Eqn42", "EQL_Eqn44"})
                 EXPECT_EQ(set.FindAll(law).size(), 1u) << law;
             for (const char* rate : {"EQL_Eqn3", "EQL_Eqn21", "EQL_Eqn26", "EQL_Eqn39", "EQL_Eqn45"})
                 EXPECT_EQ(set.FindAll(rate).size(), 1u) << rate;
             // The special-initiation exponents sum to the structure's 0: not above the threshold.
             EXPECT_EQ(set.FindAll("EQL_Eqn10").size(), 1u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn9").empty());
         }},
        {"\"hide\" in any letter case gives the zero form, the count unchanged",
         with({{"FR1.REACTION(PROPAGATION)", "hide"}, {"FR1.REACTION(TERM-COMB)", "HIDE"}, {"FR1.REACTION(CHAT-POL)", "Hide"}}),
         {},
         [&everyOn](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             for (const char* zero : {"EQL_Eqn14", "EQL_Eqn28", "EQL_Eqn34"}) {
                 ASSERT_EQ(set.FindAll(zero).size(), 1u) << zero;
                 const auto& e = set.Equations()[static_cast<size_t>(set.FindAll(zero)[0])];
                 ASSERT_EQ(e.program.tokens.size(), 2u) << zero;
                 EXPECT_EQ(e.program.tokens[0].op, EOp_UnaryPlus) << zero;
             }
             for (const char* law : {"EQL_Eqn15", "EQL_Eqn29", "EQL_Eqn35"}) EXPECT_TRUE(set.FindAll(law).empty()) << law;
             EXPECT_EQ(set.Equations().size(), Mechanism(everyOn)->Equations().Equations().size());
         }},
        {"\"Hide\" on inhibition zeroes its constants and the inhibitor's rate",
         with({{"FR1.REACTION(INHIBITION)", "Hide"}}),
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(Defining(set, "B1.K_CX(CX,MON,INH)"), (std::vector<std::string>{"EQL_Eqn23"}));
             EXPECT_EQ(Defining(set, "RATES(INH)"), (std::vector<std::string>{"EQL_Eqn24"}));
             EXPECT_EQ(set.FindAll("EQL_Eqn20").size(), 1u);
             EXPECT_EQ(set.FindAll("EQL_Eqn21").size(), 1u);
         }},
        {"\"Hide\" on transfer to agent leaves inhibition as it is",
         with({{"FR1.REACTION(CHAT-AGENT)", "Hide"}}),
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(Defining(set, "B1.K_CTA(CTA,MON,AG)"), (std::vector<std::string>{"EQL_Eqn18"}));
             EXPECT_EQ(Defining(set, "RATES(AG)"), (std::vector<std::string>{"EQL_Eqn19"}));
             EXPECT_EQ(Defining(set, "B1.K_CX(CX,MON,INH)"), (std::vector<std::string>{"EQL_Eqn25"}));
             EXPECT_EQ(Defining(set, "RATES(INH)"), (std::vector<std::string>{"EQL_Eqn26"}));
         }},
        {"special initiation hidden with two co-initiators: per co-initiator its zero constants, then its zero rate",
         {{"FR1.REACTION(INIT-SP)", "Hide"}},
         {.twoCoInitiators = true},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             std::vector<std::string> seen;
             for (const auto& e : set.Equations())
                 if (e.name == "EQL_Eqn6" || e.name == "EQL_Eqn7")
                     for (const auto& t : e.program.tokens)
                         if (t.kind == eqx::Token::Var) {
                             seen.push_back(t.var->Path());
                             break;
                         }
             EXPECT_EQ(seen, (std::vector<std::string>{"B1.K_SI(SI,MON,CINI)", "RATES(CINI)", "B1.K_SI(SI,MON,CINI2)", "RATES(CINI2)"}));
             EXPECT_EQ(set.FindAll("EQL_Eqn11").size(), 0u);
         }},
        {"the special-initiation exponents above the threshold give the co-initiator's rate",
         {{"FR1.REACTION(INIT-SP)", "Yes"}, {"FR1.A_SI(MON)", "1.5e-05"}},
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn9").size(), 1u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn10").empty());
         }},
        {"exponents summing to the threshold exactly give a zero rate",
         {{"FR1.REACTION(INIT-SP)", "Yes"}, {"FR1.A_SI(MON)", "1e-05"}},
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn10").size(), 1u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn9").empty());
         }},
        {"short-chain branching takes the gel factor of transfer to monomer",
         {{"FR1.REACTION(SC-BRANCH)", "Yes"}},
         {},
         [](kt::Built& b) { EXPECT_EQ(Operands(b.Equations(), "EQL_Eqn44")[0].back(), "GF(CHAT-MON)"); }},
        {"two monomers: the three-index constants in the order (m1, m1), (m1, m2), (m2, m1), (m2, m2)",
         {{"FR1.REACTION(PROPAGATION)", "Yes"}},
         {.twoMonomers = true},
         [](kt::Built& b) {
             std::vector<std::string> first;
             for (const auto& operands : Operands(b.Equations(), "EQL_Eqn15")) first.push_back(operands[0]);
             EXPECT_EQ(first, (std::vector<std::string>{"B1.K_CP(CP,MON,MON)", "B1.K_CP(CP,MON,MON2)", "B1.K_CP(CP,MON2,MON)",
                                                        "B1.K_CP(CP,MON2,MON2)"}));
         }},
        {"a scale only for a selected attribute",
         {},
         {.polymerAttributes = "ZMOM\"SFLOW\"LCB\""},
         [](kt::Built& b) {
             kt::ExpectAssigned(b, {"POLSCALES(ZMOM)", "0.001", 18});
             kt::ExpectAssigned(b, {"POLSCALES(LCB)", "0.001", 22});
             EXPECT_FALSE(b.Exists("POLSCALES(SMOM)"));
             EXPECT_FALSE(b.Exists("POLSCALES(LEFLOW)"));
             EXPECT_EQ(kt::Property(b, "ATTS").v().ToText(), "{ZMOM, LCB}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Mechanism(c.values, c.shape);
        c.check(*b);
    }
}

TEST(FreeRadicalMechanism, RateConstantsFollowTheArrheniusLawWithActivationVolumeAndGelFactor) {
    // K0 = 2, AE = 0.05, AV = 5 at P = 200, TR = 300:
    // K = 3600 K0 exp(-((AE + 0.0001 P AV) / 8.31439e-06) (1 / TK - 1 / TR)), times the type's gel factor
    // where it has one; the residual is S K - 3600 S (...), S 1 without a scale.
    const double kAt350 = 38755910.88520529, kAt400 = 24355218927.435772;
    const std::vector<std::pair<std::string, double>> gel = {{"GF(INITIATION)", 0.8}, {"GF(PROPAGATION)", 0.7}, {"GF(CHAT-MON)", 0.6},
                                                             {"GF(CHAT-AGENT)", 0.5}, {"GF(TERMINATION)", 0.4}, {"GF(CHAT-POL)", 0.3},
                                                             {"GF(CHAT-SOL)", 0.2}};
    const struct {
        const char* law;
        const char* k;
        const char* keys;  // of the scheme's parameters
        double gel;        // the type's gel factor at this point, 1 for none
        double scale;
    } rows[] = {
        {"EQL_Eqn5", "K_ID(ID,INI)", "ID(ID,INI)", 0.8, 1.0},
        {"EQL_Eqn8", "K_SI(SI,MON,CINI)", "SI(SI,MON,CINI)", 0.8, 1.0},
        {"EQL_Eqn13", "K_CI(CI,MON)", "CI(CI,MON)", 1.0, 1e-06},
        {"EQL_Eqn15", "K_CP(CP,MON,MON)", "CP(CP,MON,MON)", 0.7, 1e-06},
        {"EQL_Eqn17", "K_CTM(CTM,MON,MON)", "CTM(CTM,MON,MON)", 0.6, 0.001},
        {"EQL_Eqn20", "K_CTA(CTA,MON,AG)", "CTA(CTA,MON,AG)", 0.5, 0.001},
        {"EQL_Eqn25", "K_CX(CX,MON,INH)", "CX(CX,MON,INH)", 1.0, 0.001},
        {"EQL_Eqn29", "K_TC(TC,MON,MON)", "TC(TC,MON,MON)", 0.4, 1e-12},
        {"EQL_Eqn31", "K_TD(TD,MON,MON)", "TD(TD,MON,MON)", 0.4, 1e-12},
        {"EQL_Eqn33", "K_IDC(IDC,INI,CAT)", "IDC(IDC,INI,CAT)", 0.8, 1.0},
        {"EQL_Eqn35", "K_CTP(CTP,MON,MON)", "CTP(CTP,MON,MON)", 0.3, 0.001},
        {"EQL_Eqn38", "K_CTS(CTS,MON,SOL)", "CTS(CTS,MON,SOL)", 0.2, 0.001},
        {"EQL_Eqn42", "K_BS(BS,MON)", "BS(BS,MON)", 1.0, 1e-06},
        {"EQL_Eqn44", "K_SCB(SCB,MON,MON)", "SCB(SCB,MON,MON)", 0.6, 1e-06},
    };
    // Alone, and in its holder, whose gel factors it reads (the efficiency's one of its own, unread).
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "in its holder" : "alone");
        auto b = Mechanism(kt::EveryFreeRadicalReaction("Yes"), {.holder = held ? "FREERADICAL" : ""});
        if (held) b->Enter("FRM");
        SetAll(*b, gel);
        b->Set("GF(INIT-EFF)", "0.9");
        b->Set("P", "200");
        for (const double tk : {350.0, 400.0})
            for (const auto& r : rows) {
                SCOPED_TRACE(std::string(r.law) + " at " + Num(tk));
                const std::string keys = r.keys;
                const double expected = r.gel * (tk == 350.0 ? kAt350 : kAt400);
                SetAll(*b, {{"FR1.K0_" + keys, 2}, {"FR1.AE_" + keys, 0.05}, {"FR1.AV_" + keys, 5}, {"FR1.TR_" + keys, 300}, {"TK", tk}});
                b->Set(r.k, Num(expected));
                EXPECT_NEAR(b->ResidualOf(r.law), 0.0, 1e-11 * r.scale * expected);
                b->Set(r.k, Num(expected * 1.001));
                EXPECT_NEAR(b->ResidualOf(r.law), r.scale * expected * 0.001, 1e-9 * r.scale * expected);
            }
    }
}

TEST(FreeRadicalMechanism, EveryZeroFormHoldsItsOwnOperandAtZero) {
    // Each zero form, in emission order, with the operand it holds at 0; at a value of its own for
    // each operand the residual is that value.
    const std::vector<std::pair<std::string, std::string>> inert = {
        {"EQL_Eqn2", "RATES(MON2)"}, {"EQL_Eqn2", "RATES(CAT)"}, {"EQL_Eqn2", "RATES(INERT)"}};
    const auto with = [&inert](const std::vector<std::pair<std::string, std::string>>& more) {
        auto all = inert;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* switches;
        std::vector<std::pair<std::string, std::string>> zeros;
    } rows[] = {
        {"HIDE", with({{"EQL_Eqn4", "B1.K_ID(ID,INI)"},
                       {"EQL_Eqn6", "B1.K_SI(SI,MON,CINI)"},
                       {"EQL_Eqn7", "RATES(CINI)"},
                       {"EQL_Eqn6", "B1.K_SI(SI,MON,CINI2)"},
                       {"EQL_Eqn7", "RATES(CINI2)"},
                       {"EQL_Eqn12", "B1.K_CI(CI,MON)"},
                       {"EQL_Eqn14", "B1.K_CP(CP,MON,MON)"},
                       {"EQL_Eqn16", "B1.K_CTM(CTM,MON,MON)"},
                       {"EQL_Eqn18", "B1.K_CTA(CTA,MON,AG)"},
                       {"EQL_Eqn19", "RATES(AG)"},
                       {"EQL_Eqn23", "B1.K_CX(CX,MON,INH)"},
                       {"EQL_Eqn24", "RATES(INH)"},
                       {"EQL_Eqn28", "B1.K_TC(TC,MON,MON)"},
                       {"EQL_Eqn30", "B1.K_TD(TD,MON,MON)"},
                       {"EQL_Eqn32", "B1.K_IDC(IDC,INI,CAT)"},
                       {"EQL_Eqn34", "B1.K_CTP(CTP,MON,MON)"},
                       {"EQL_Eqn36", "B1.K_CTS(CTS,MON,SOL)"},
                       {"EQL_Eqn37", "RATES(SOL)"},
                       {"EQL_Eqn41", "B1.K_BS(BS,MON)"},
                       {"EQL_Eqn43", "B1.K_SCB(SCB,MON,MON)"}})},
        {"No", with({{"EQL_Eqn11", "RATES(CINI)"},
                     {"EQL_Eqn11", "RATES(CINI2)"},
                     {"EQL_Eqn22", "RATES(AG)"},
                     {"EQL_Eqn27", "RATES(INH)"},
                     {"EQL_Eqn40", "RATES(SOL)"}})},
        // the special-initiation exponents sum to 0, not above the threshold
        {"Yes", with({{"EQL_Eqn10", "RATES(CINI)"}, {"EQL_Eqn10", "RATES(CINI2)"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.switches);
        auto b = Mechanism(kt::EveryFreeRadicalReaction(r.switches), {.twoCoInitiators = true});
        std::vector<std::string> zeros;
        const eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations())
            if (e.program.tokens.size() == 2 && e.program.tokens[0].op == EOp_UnaryPlus) zeros.push_back(e.name);
        std::vector<std::string> expected;
        for (const auto& z : r.zeros) expected.push_back(z.first);
        EXPECT_EQ(zeros, expected);
        for (size_t i = 0; i < r.zeros.size(); ++i) b->fs.SetValue(r.zeros[i].second, Num(1.5 + static_cast<double>(i)));
        std::map<std::string, int> nth;
        for (size_t i = 0; i < r.zeros.size(); ++i)
            EXPECT_EQ(b->ResidualOf(r.zeros[i].first, nth[r.zeros[i].first]++), 1.5 + static_cast<double>(i)) << r.zeros[i].second;
    }
}

TEST(FreeRadicalMechanism, AReferenceTemperatureNotAbove0KIsRefused) {
    try {
        Mechanism({{"FR1.REACTION(PROPAGATION)", "Yes"}, {"FR1.TR_CP(CP,MON,MON)", "0"}});
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'FR1.TR_CP(CP,MON,MON)' is 0, not above 0 K: the reference temperature of a rate law, which it divides by");
    }
}

TEST(FreeRadicalMechanism, TheInitiatorDecomposesAtKdTimesItsConcentrationAndFormsTwoFKdIRadicals) {
    // kd = 0.3 per hour, [I] = 2, f = 0.6 (EFF 0.75 times GF("INIT-EFF") 0.8), NRAD 2: the initiator is
    // consumed at kd [I] = 0.6 and forms 2 f kd [I] = 0.72 primary radicals, which start chains at
    // kCI [M] CONR = 4 * 1.5 * CONR, so that CONR = 0.72 / 6 = 0.12.
    // Alone, and in its holder, whose rates and gel factors it reads (every other gel factor one of its
    // own, the initiator's fraction and mass rate their own).
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "in its holder" : "alone");
        auto b = Mechanism({{"FR1.REACTION(INIT-DEC)", "Yes"}, {"FR1.REACTION(CHAIN-INI)", "Yes"}, {"FR1.EFF(INI)", "0.75"}},
                           {.holder = held ? "FREERADICAL" : ""});
        if (held) b->Enter("FRM");
        SetAll(*b, {{"K_ID(ID,INI)", 0.3},
                    {"CONC(INI)", 2},
                    {"RATES(INI)", -0.6},
                    {"X(INI)", 0.15},
                    {"RI(INI)", -18},
                    {"GF(INIT-EFF)", 0.8},
                    {"GF(INITIATION)", 0.45},
                    {"GF(PROPAGATION)", 0.55},
                    {"GF(CHAT-MON)", 0.65},
                    {"K_CI(CI,MON)", 4},
                    {"CONC(MON)", 1.5},
                    {"CONR", 0.12}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 0.0, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn49"), 0.0, 1e-9);
        // A rate of -0.5 is 0.1 short, 10000 times; CONR 0.1 is 0.02 short, 100000 times 6.
        SetAll(*b, {{"RATES(INI)", -0.5}, {"CONR", 0.1}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 10000.0 * 0.1, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn49"), -100000.0 * 6 * 0.02, 1e-6);
    }
}

TEST(FreeRadicalMechanism, TheConsumptionRatesAndChainStoppingFrequenciesOfTwoMonomersAtAPoint) {
    auto b = Mechanism(
        kt::With(kt::EveryFreeRadicalReaction("Yes"),
                 {{"FR1.EFF(INI)", "0.75"}, {"FR1.A_SI(MON)", "1"}, {"FR1.B_SI(MON)", "2"}, {"FR1.C_SI(MON)", "0.5"}, {"FR1.HNU_SI", "4"}}),
        {.twoMonomers = true});
    SetAll(*b, {{"MU0(MON)", 0.01},
                {"MU0(MON2)", 0.03},
                {"CONC(MON)", 1.5},
                {"CONC(MON2)", 2.5},
                {"CONC(AG)", 3},
                {"CONC(INH)", 0.5},
                {"CONC(SOL)", 7},
                {"CONC(INI)", 2},
                {"CONC(CAT)", 0.25},
                {"CONC(CINI)", 2},
                {"CONR", 0.1},
                {"GF(INIT-EFF)", 0.8},
                {"K_CTA(CTA,MON,AG)", 50},
                {"K_CTA(CTA,MON2,AG)", 70},
                {"K_CX(CX,MON,INH)", 200},
                {"K_CX(CX,MON2,INH)", 300},
                {"K_CTS(CTS,MON,SOL)", 4},
                {"K_CTS(CTS,MON2,SOL)", 6},
                {"K_CI(CI,MON)", 4},
                {"K_CI(CI,MON2)", 8},
                {"K_CP(CP,MON,MON)", 1000},
                {"K_CP(CP,MON2,MON)", 1200},
                {"K_CP(CP,MON,MON2)", 900},
                {"K_CP(CP,MON2,MON2)", 1100},
                {"K_CTM(CTM,MON,MON)", 2},
                {"K_CTM(CTM,MON2,MON)", 5},
                {"K_CTM(CTM,MON,MON2)", 3},
                {"K_CTM(CTM,MON2,MON2)", 7},
                {"K_SI(SI,MON,CINI)", 0.5},
                {"K_ID(ID,INI)", 0.3},
                {"K_IDC(IDC,INI,CAT)", 0.2},
                {"K_BS(BS,MON)", 9},
                {"K_BS(BS,MON2)", 11},
                {"K_CTP(CTP,MON,MON)", 0.4},
                {"K_CTP(CTP,MON,MON2)", 0.6},
                {"K_CTP(CTP,MON2,MON)", 0.8},
                {"K_CTP(CTP,MON2,MON2)", 1.2},
                {"LAM1(MON)", 10},
                {"LAM1(MON2)", 20},
                {"RATES(AG)", -5},
                {"RATES(INH)", -2},
                {"RATES(SOL)", -1},
                {"RATES(MON)", 0},
                {"RATES(MON2)", 0},
                {"RATES(INI)", 0},
                {"RATES(CINI)", 0},
                {"ALPHA(MON)", 0.2},
                {"ALPHA(MON2)", 0},
                {"X(INI)", 0.1},
                {"X(CINI)", 0.3},
                {"RHOL", 12}});
    // Special initiation of MON: 0.5 * 2^1 * (1.5^2 * 4^0.5) = 4.5; MON2 is no monomer of it.
    const struct {
        const char* equation;
        int nth;
        double residual;
    } rows[] = {
        {"EQL_Eqn3", 0, 10000.0 * (0.3 * 2 + 0.2 * 2 * 0.25)},
        {"EQL_Eqn9", 0, 10000.0 * 4.5},
        {"EQL_Eqn1", 0, 2 - 0.1 * 12},
        {"EQL_Eqn1", 1, 2 - 0.3 * 12},
        {"EQL_Eqn21", 0, 1e8 * -5 + 1e8 * (50 * 3 * 0.01 + 70 * 3 * 0.03)},
        {"EQL_Eqn26", 0, 1e8 * -2 + 1e8 * (200 * 0.5 * 0.01 + 300 * 0.5 * 0.03)},
        {"EQL_Eqn39", 0, 1e8 * -1 + 1e8 * (4 * 7 * 0.01 + 6 * 7 * 0.03)},
        // special initiation, chain initiation, propagation and transfer on the radicals of each segment
        {"EQL_Eqn45", 0, 4.5 + 4 * 0.1 * 1.5 + (1000 * 1.5 * 0.01 + 1200 * 1.5 * 0.03) + (2 * 1.5 * 0.01 + 5 * 1.5 * 0.03)},
        {"EQL_Eqn45", 1, 8 * 0.1 * 2.5 + (900 * 2.5 * 0.01 + 1100 * 2.5 * 0.03) + (3 * 2.5 * 0.01 + 7 * 2.5 * 0.03)},
        // chain initiation by CONR against decomposition (2 * 0.75 * 0.8), transfer to agent and solvent, scission
        {"EQL_Eqn49", 0,
         1e5 * 0.1 * (4 * 1.5 + 8 * 2.5) - 1e5 * ((2 * 0.75 * 0.8 * 0.3 * 2 + (50 * 3 * 0.01 + 70 * 3 * 0.03)) +
                                                  ((4 * 7 * 0.01 + 6 * 7 * 0.03) + (9 * 0.01 + 11 * 0.03)))},
        // transfer to monomer, agent, inhibitor, scission, solvent, polymer
        {"EQL_Eqn50", 0, 0.001 * 0.2 - 0.001 * ((2 * 1.5 + 3 * 2.5) + 50 * 3 + (200 * 0.5 + 9) + (4 * 7 + (0.4 * 10 + 0.6 * 20)))},
        {"EQL_Eqn50", 1, -0.001 * ((5 * 1.5 + 7 * 2.5) + 70 * 3 + (300 * 0.5 + 11) + (6 * 7 + (0.8 * 10 + 1.2 * 20)))},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::abs(r.residual)) << r.equation << " " << r.nth;
}

TEST(FreeRadicalMechanism, TheInspectorBuildsItOverAStructureWithAnyOfItsExternalsNamed) {
    const std::string base =
        "FRMECH --components INI,MON,POL --component-option POLYMER=POL --component-option POLY-ATT=ZMOM,SFLOW --structure FR1=FRGLOBAL "
        "--set FR=FR1 --set FR1.NINI=1 "
        "--set 'FR1.INITIATOR(1)=INI' --set FR1.NMON=1 --set 'FR1.MONOMER(1)=MON' --set 'FR1.REACTION(PROPAGATION)=Yes' "
        "--set 'FR1.REACTION(TERM-COMB)=Yes' --set 'FR1.REACTION(INHIBITION)=Yes' ";
    for (const char* externals : {"--external T --external TK", "--external BETA", "--external GF", "--external MWS", "--external P",
                                  "--external POLSCALAR", "--external POLSEG", "--external RATES", "--external RHOL", "--external RI",
                                  "--external RSCALAR", "--external RSEG", "--external TAU", "--external X", "--external XP"}) {
        const kt::Inspected out = kt::RunInspector(base + externals);
        ASSERT_EQ(out.status, 0) << externals << "\n" << out.out;
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos) << externals;
        EXPECT_NE(out.out.find("EQL_Eqn15 [index"), std::string::npos) << externals;
        EXPECT_NE(out.out.find("EQL_Eqn29 [index"), std::string::npos) << externals;
    }
}

}  // namespace frmech_test
