// The second free-radical mechanism: the equations its scheme, switches and gel selectors make (one
// table), a selector outside the gel factors refused, and the primary radicals' rate at the first
// version's point. Its rate constants with the numbered gel factor and the residual scales of each
// type, its zero forms, the components' rates of two monomers and the command-line tool's builds are
// checked with the first version's (frmech_versions_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"

namespace frmech2_test {

using kt::Num;

std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values, kt::FreeRadicalShape shape = {}) {
    shape.secondVersion = true;
    return kt::Build(kt::FreeRadical("test", values, shape));
}

void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// The number of equations in each group offset 1 to 34, the group of the first equation being 1.
std::map<int, int> PerGroup(const eqx::EquationSet& set) {
    std::map<int, int> out;
    const int base = set.Equations().front().group - 1;
    for (const auto& e : set.Equations()) ++out[e.group - base];
    return out;
}

// The paths of the operands of the n-th equation of that name.
std::vector<std::string> Operands(const eqx::EquationSet& set, const std::string& name, int n = 0) {
    std::vector<std::string> out;
    for (const auto& t : set.Equations()[static_cast<size_t>(set.FindAll(name).at(static_cast<size_t>(n)))].program.tokens)
        if (t.kind == eqx::Token::Var) out.push_back(t.var->Path());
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
    // The equations of groups 3, 4, 6 and 9: |INISET| (1 + |IDSET|), |CINISET| (1 + |SISET| |MONSISET|),
    // |CPSET| |MONSET|^2 and |INHSET| (|CXSET| |MONSET| + 1), or |INHSET| without inhibition.
    int group3, group4, group6, group9;
    std::function<void(kt::Built&)> check;
};

TEST(NumberedGelMechanism, TheSchemeItsSwitchesAndSelectorsChooseTheEquations) {
    const kt::Settings everyOn = kt::EveryFreeRadicalReaction("Yes");
    const auto with = [&everyOn](const kt::Settings& more) { return kt::With(everyOn, more); };
    const Case cases[] = {
        {"every type off: the concentrations, the zero rates and the rates without reactions",
         kt::EveryFreeRadicalReaction("No"),
         {},
         1,
         1,
         0,
         1,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(Defining(set, "RATES(CINI)"), (std::vector<std::string>{"EQL_Eqn7"}));
             EXPECT_EQ(Defining(set, "RATES(INH)"), (std::vector<std::string>{"EQL_Eqn23"}));
             // The rates of agent and solvent stay, over empty lists.
             EXPECT_EQ(Defining(set, "RATES(AG)"), (std::vector<std::string>{"EQL_Eqn16"}));
             EXPECT_EQ(Defining(set, "RATES(SOL)"), (std::vector<std::string>{"EQL_Eqn32"}));
             EXPECT_EQ(Defining(set, "RATES(CAT)"), (std::vector<std::string>{"EQL_Eqn2"}));
             EXPECT_EQ(Defining(set, "RATES(POL)"), (std::vector<std::string>{"EQL_Eqn42"}));
             for (const char* one : {"EQL_Eqn3", "EQL_Eqn39", "EQL_Eqn43", "EQL_Eqn44"}) EXPECT_EQ(set.FindAll(one).size(), 1u) << one;
         }},
        {"every type on, one of each component: each rate, then the constants of its component",
         everyOn,
         {},
         2,
         2,
         1,
         2,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             const std::vector<std::string> order = {"EQL_Eqn16", "EQL_Eqn18", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn32", "EQL_Eqn34"};
             std::vector<std::string> seen;
             for (const auto& e : set.Equations())
                 for (const auto& name : order)
                     if (e.name == name) seen.push_back(name);
             EXPECT_EQ(seen, order);
             // The co-initiation exponents sum to the structure's 0: not above the threshold.
             EXPECT_EQ(Defining(set, "RATES(CINI)"), (std::vector<std::string>{"EQL_Eqn7"}));
             // Every selector at its default 0: GF(0), the factor without gel effect, on every law with one.
             for (const char* law : {"EQL_Eqn5", "EQL_Eqn9", "EQL_Eqn11", "EQL_Eqn13", "EQL_Eqn15", "EQL_Eqn18", "EQL_Eqn25", "EQL_Eqn27",
                                     "EQL_Eqn29", "EQL_Eqn31", "EQL_Eqn34", "EQL_Eqn38"})
                 EXPECT_EQ(Operands(set, law).back(), "GF(0)") << law;
             EXPECT_EQ(Operands(set, "EQL_Eqn21").back(), "FR1.TR_CX(CX,MON,INH)");
             EXPECT_EQ(Operands(set, "EQL_Eqn36").back(), "FR1.TR_BS(BS,MON)");
         }},
        {"two monomers and two co-initiators above the threshold",
         with({{"FR1.A_SI(MON)", "1.5e-05"}}),
         {.twoMonomers = true, .twoCoInitiators = true},
         2,
         4,
         4,
         3,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(Defining(set, "RATES(CINI2)"), (std::vector<std::string>{"EQL_Eqn6"}));
             // The inhibitor's constants monomer by monomer, then its rate.
             EXPECT_EQ(Defining(set, "B1.K_CX(CX,MON2,INH)"), (std::vector<std::string>{"EQL_Eqn21"}));
             EXPECT_EQ(set.FindAll("EQL_Eqn22").size(), 1u);
         }},
        {"exponents summing to the threshold exactly: the zero rate",
         with({{"FR1.A_SI(MON)", "1e-05"}}),
         {},
         2,
         2,
         1,
         2,
         [](kt::Built& b) { EXPECT_EQ(Defining(b.Equations(), "RATES(CINI)"), (std::vector<std::string>{"EQL_Eqn7"})); }},
        {"\"Hide\" on inhibition: zero constants, then RATES = 0 for each inhibitor",
         with({{"FR1.REACTION(INHIBITION)", "Hide"}}),
         {.twoMonomers = true},
         2,
         2,
         4,
         3,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn19").size(), 2u);
             EXPECT_EQ(Defining(set, "RATES(INH)"), (std::vector<std::string>{"EQL_Eqn20"}));
             const auto& zero = set.Equations()[static_cast<size_t>(set.FindAll("EQL_Eqn20")[0])].program.tokens;
             ASSERT_EQ(zero.size(), 2u);
             EXPECT_EQ(zero[0].op, EOp_UnaryPlus);
         }},
        {"every type hidden: the zero forms keep the count",
         kt::EveryFreeRadicalReaction("HIDE"),
         {},
         2,
         2,
         1,
         2,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             for (const char* zero : {"EQL_Eqn4", "EQL_Eqn8", "EQL_Eqn10", "EQL_Eqn12", "EQL_Eqn14", "EQL_Eqn17", "EQL_Eqn19", "EQL_Eqn24",
                                      "EQL_Eqn26", "EQL_Eqn28", "EQL_Eqn30", "EQL_Eqn33", "EQL_Eqn35", "EQL_Eqn37"})
                 EXPECT_EQ(set.FindAll(zero).size(), 1u) << zero;
             EXPECT_EQ(Defining(set, "RATES(AG)"), (std::vector<std::string>{"EQL_Eqn16"}));
         }},
        {"selectors name the gel factors element by element",
         with({{"FR1.NGEL", "3"}, {"FR1.GEL_CP(CP,MON,MON2)", "2"}, {"FR1.GEL_TC(TC,MON2,MON)", "3"}, {"FR1.GEL_EFF(ID,INI)", "1"}}),
         {.twoMonomers = true},
         2,
         2,
         4,
         3,
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             std::vector<std::string> cp, tc;
             for (int n = 0; n < 4; ++n) cp.push_back(Operands(set, "EQL_Eqn13", n).back());
             for (int n = 0; n < 4; ++n) tc.push_back(Operands(set, "EQL_Eqn25", n).back());
             EXPECT_EQ(cp, (std::vector<std::string>{"GF(0)", "GF(2)", "GF(0)", "GF(0)"}));
             EXPECT_EQ(tc, (std::vector<std::string>{"GF(0)", "GF(0)", "GF(3)", "GF(0)"}));
             const auto radicals = Operands(set, "EQL_Eqn43");
             EXPECT_NE(std::find(radicals.begin(), radicals.end(), "GF(1)"), radicals.end());
         }},
        {"the default attribute scales, only for the selected attributes; the monomer fractions up to 10",
         {},
         {.polymerAttributes = "SMOM\"TMOM\"LEFLOW\"LSFLOW\"ZMOM\"SFLOW\"XFLOW\""},
         1,
         1,
         0,
         1,
         [](kt::Built& b) {
             kt::ExpectAssigned(b, {"POLSCALES(SMOM)", "1", 20});
             kt::ExpectAssigned(b, {"POLSCALES(TMOM)", "1000", 21});
             kt::ExpectAssigned(b, {"POLSCALES(LSFLOW)", "1e-06", 24});
             kt::ExpectAssigned(b, {"POLSCALES(LEFLOW)", "1e-06", 25});
             kt::ExpectAssigned(b, {"POLSCALES(ZMOM)", "0.001", 18});
             kt::ExpectAssigned(b, {"POLSCALES(SFLOW)", "0.001", 19});
             EXPECT_FALSE(b.Exists("POLSCALES(SCB)"));
             EXPECT_FALSE(b.Exists("POLSCALES(LCB)"));
             EXPECT_EQ(kt::Property(b, "ATTS").v().ToText(), "{SMOM, TMOM, ZMOM}");
             EXPECT_EQ(kt::Property(b, "SEGATTS").v().ToText(), "{LEFLOW, LSFLOW, SFLOW, XFLOW}");
             kt::ExpectAssigned(b, {"F(MON).UPPER", "10", 31});
             kt::ExpectAssigned(b, {"EPSMON", "1e-05", 29});
             kt::ExpectAssigned(b, {"RGAS", "8.31439e-06", 30});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Mechanism(c.values, c.shape);
        std::map<int, int> groups = PerGroup(b->Equations());
        EXPECT_EQ(groups[3], c.group3);
        EXPECT_EQ(groups[4], c.group4);
        EXPECT_EQ(groups[6], c.group6);
        EXPECT_EQ(groups[9], c.group9);
        c.check(*b);
    }
}

TEST(NumberedGelMechanism, ASelectorOutsideTheGelFactorsIsRefusedNamingIt) {
    const struct {
        const char* selector;
        const char* value;
        const char* error;
    } rows[] = {
        {"FR1.GEL_CP(CP,MON,MON)", "3",
         "'FR1.GEL_CP(CP,MON,MON)' is 3, above 2: the number of a gel-effect correlation, an index of GF from 0 to NGEL"},
        {"FR1.GEL_EFF(ID,INI)", "-1",
         "'FR1.GEL_EFF(ID,INI)' is -1, below 0: the number of a gel-effect correlation, an index of GF from 0 to NGEL"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selector);
        try {
            Mechanism(kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"FR1.NGEL", "2"}, {r.selector, r.value}}));
            FAIL() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), r.error);
        }
    }
}

TEST(NumberedGelMechanism, TheInitiatorFormsTwoFKdIRadicalsWithTheEfficiencyItsSelectorNumbers) {
    // The first version's point: kd = 0.3 per hour, [I] = 2, f = 0.6 (EFF 0.75 times GF(2) = 0.8, the
    // factor GEL_EFF(ID,INI) numbers), NRAD 2: the initiator is consumed at kd [I] = 0.6 and forms
    // 2 f kd [I] = 0.72 primary radicals, which start chains at kCI ([M] + EPSMON) CONR; with EPSMON 0,
    // CONR = 0.72 / (4 * 1.5) = 0.12.
    // Alone, and in its holder, whose gel factors it reads (GF(1) one of its own, unread).
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "in its holder" : "alone");
        auto b = kt::Build(kt::FreeRadical("initiator",
                                           {{"FR1.REACTION(INIT-DEC)", "Yes"},
                                            {"FR1.REACTION(CHAIN-INI)", "Yes"},
                                            {"FR1.EFF(INI)", "0.75"},
                                            {"FR1.NGEL", "2"},
                                            {"FR1.GEL_EFF(ID,INI)", "2"}},
                                           {.secondVersion = true, .holder = held ? "FREERADICAL2" : ""}));
        if (held) b->Enter("FRM");
        SetAll(*b, {{"K_ID(ID,INI)", 0.3},
                    {"CONC(INI)", 2},
                    {"RATES(INI)", -0.6},
                    {"GF(0)", 0.5},
                    {"GF(1)", 0.35},
                    {"GF(2)", 0.8},
                    {"K_CI(CI,MON)", 4},
                    {"CONC(MON)", 1.5},
                    {"CONR", 0.12},
                    {"EPSMON", 0}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 0.0, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn43"), 0.0, 1e-9);
        // EPSMON 0.5 on the monomer: 100000 * 0.12 * 4 * 0.5 more consumption; a rate of -0.5 is 0.1
        // short, 10000 times.
        SetAll(*b, {{"RATES(INI)", -0.5}, {"EPSMON", 0.5}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 10000.0 * 0.1, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn43"), 100000.0 * 0.12 * 4 * 0.5, 1e-6);
    }
}

}  // namespace frmech2_test
