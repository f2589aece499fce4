// The second free-radical mechanism: the equations its scheme, switches and gel selectors make (one
// table), its rate constants against the Arrhenius law with the numbered gel factor and the residual
// scales of each type, a selector outside the gel factors refused, the components' and the primary radicals'
// rates at the first version's points, and the command-line tool's builds over its structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/tool_run.h"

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

// Each law of `rows` at 350 and 400 K: the residual 0 at its constant and s K 0.001 at a constant
// 0.1 % above it, the gel factor of its selector from `gf`.
template <class Rows>
void ExpectTheLaws(kt::Built& b, const Rows& rows, const std::map<int, double>& gf, double kAt350, double kAt400) {
    const eqx::EquationSet set = b.Equations();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.law);
        // The program's first constants: s and f as reals, or the integer 3600 after K.
        const auto& tokens = set.Equations()[static_cast<size_t>(set.FindAll(r.law).at(0))].program.tokens;
        if (r.s == 0) {
            EXPECT_EQ(tokens[1].kind, eqx::Token::Var);
            EXPECT_EQ(tokens[3].kind, eqx::Token::Integer);
            EXPECT_EQ(tokens[3].integer, 3600);
        } else {
            ASSERT_EQ(tokens[2].kind, eqx::Token::Real);
            EXPECT_EQ(tokens[2].real, r.s);
            ASSERT_EQ(tokens[5].kind, eqx::Token::Real);
            EXPECT_EQ(tokens[5].real, r.f);
        }
    }
    for (const double tk : {350.0, 400.0})
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.law) + " at " + Num(tk));
            const std::string keys = r.keys;
            const double expected = (r.selector < 0 ? 1.0 : gf.at(r.selector)) * (tk == 350.0 ? kAt350 : kAt400);
            const double s = r.s == 0 ? 1.0 : r.s;
            SetAll(b, {{"FR1.K0_" + keys, 2}, {"FR1.AE_" + keys, 0.05}, {"FR1.AV_" + keys, 5}, {"FR1.TR_" + keys, 300}, {"TK", tk}});
            b.Set("K_" + keys, Num(expected));
            EXPECT_NEAR(b.ResidualOf(r.law), 0.0, 1e-11 * s * expected);
            b.Set("K_" + keys, Num(expected * 1.001));
            EXPECT_NEAR(b.ResidualOf(r.law), s * expected * 0.001, 1e-9 * s * expected);
        }
}

TEST(NumberedGelMechanism, RateConstantsFollowTheLawWithTheScaleAndLiteralOfTheirType) {
    // K0 = 2, AE = 0.05, AV = 5 at P = 200, TR = 300:
    // K = 3600 K0 exp(-((AE + 0.0001 P AV) / 8.31439e-06) (1 / TK - 1 / TR)) GF(g) with g the element's
    // selector; the residual s K - f (...) with f = 3600 s written as one literal, K - 3600 (...)
    // without a scale.
    const double kAt350 = 38755910.88520529, kAt400 = 24355218927.435772;
    const struct {
        const char* law;
        const char* keys;  // of the constant and of the scheme's parameters
        int selector;      // its gel factor's number, none for -1
        double s, f;       // 0 for the unscaled law with the integer 3600
    } rows[] = {
        {"EQL_Eqn5", "ID(ID,INI)", 1, 0, 0},
        {"EQL_Eqn9", "SI(SI,MON,CINI)", 2, 0, 0},
        {"EQL_Eqn11", "CI(CI,MON)", 3, 1e-06, 0.0036},
        {"EQL_Eqn13", "CP(CP,MON,MON)", 1, 1e-06, 0.0036},
        {"EQL_Eqn15", "CTM(CTM,MON,MON)", 2, 0.001, 3.6},
        {"EQL_Eqn18", "CTA(CTA,MON,AG)", 3, 0.001, 3.6},
        {"EQL_Eqn21", "CX(CX,MON,INH)", -1, 0.001, 3.6},
        {"EQL_Eqn25", "TC(TC,MON,MON)", 2, 1e-12, 3.6e-09},
        {"EQL_Eqn27", "TD(TD,MON,MON)", 3, 1e-12, 3.6e-09},
        {"EQL_Eqn29", "IDC(IDC,INI,CAT)", 2, 0, 0},
        {"EQL_Eqn31", "CTP(CTP,MON,MON)", 3, 0.001, 3.6},
        {"EQL_Eqn34", "CTS(CTS,MON,SOL)", 1, 0.001, 3.6},
        {"EQL_Eqn36", "BS(BS,MON)", -1, 1e-06, 0.0036},
        {"EQL_Eqn38", "SCB(SCB,MON,MON)", 0, 1e-06, 0.0036},
    };
    const std::map<int, double> gf = {{0, 0.9}, {1, 0.8}, {2, 0.6}, {3, 0.4}};
    kt::Settings values = kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"FR1.NGEL", "3"}});
    for (const auto& r : rows)
        if (r.selector >= 0) values.emplace_back("FR1.GEL_" + std::string(r.keys), std::to_string(r.selector));
    // Alone, and in its holder, whose gel factors it reads.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "in its holder" : "alone");
        auto b = kt::Build(kt::FreeRadical("laws", values, {.secondVersion = true, .holder = held ? "FREERADICAL2" : ""}));
        if (held) b->Enter("FRM");
        for (const auto& [g, factor] : gf) b->Set("GF(" + std::to_string(g) + ")", Num(factor));
        b->Set("P", "200");
        ExpectTheLaws(*b, rows, gf, kAt350, kAt400);
    }
}

TEST(NumberedGelMechanism, EveryZeroFormHoldsItsOwnOperandAtZero) {
    // Each zero form, in emission order, with the operand it holds at 0; at a value of its own for
    // each operand the residual is that value.
    using Zeros = std::vector<std::pair<std::string, std::string>>;
    const Zeros inert = {{"EQL_Eqn2", "RATES(MON2)"}, {"EQL_Eqn2", "RATES(CAT)"}, {"EQL_Eqn2", "RATES(INERT)"}};
    const auto with = [&inert](const Zeros& more) {
        Zeros all = inert;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* switches;
        Zeros zeros;
    } rows[] = {
        {"HIDE", with({{"EQL_Eqn4", "B1.K_ID(ID,INI)"},
                       {"EQL_Eqn7", "RATES(CINI)"},
                       {"EQL_Eqn8", "B1.K_SI(SI,MON,CINI)"},
                       {"EQL_Eqn7", "RATES(CINI2)"},
                       {"EQL_Eqn8", "B1.K_SI(SI,MON,CINI2)"},
                       {"EQL_Eqn10", "B1.K_CI(CI,MON)"},
                       {"EQL_Eqn12", "B1.K_CP(CP,MON,MON)"},
                       {"EQL_Eqn14", "B1.K_CTM(CTM,MON,MON)"},
                       {"EQL_Eqn17", "B1.K_CTA(CTA,MON,AG)"},
                       {"EQL_Eqn19", "B1.K_CX(CX,MON,INH)"},
                       {"EQL_Eqn20", "RATES(INH)"},
                       {"EQL_Eqn24", "B1.K_TC(TC,MON,MON)"},
                       {"EQL_Eqn26", "B1.K_TD(TD,MON,MON)"},
                       {"EQL_Eqn28", "B1.K_IDC(IDC,INI,CAT)"},
                       {"EQL_Eqn30", "B1.K_CTP(CTP,MON,MON)"},
                       {"EQL_Eqn33", "B1.K_CTS(CTS,MON,SOL)"},
                       {"EQL_Eqn35", "B1.K_BS(BS,MON)"},
                       {"EQL_Eqn37", "B1.K_SCB(SCB,MON,MON)"}})},
        {"No", with({{"EQL_Eqn7", "RATES(CINI)"}, {"EQL_Eqn7", "RATES(CINI2)"}, {"EQL_Eqn23", "RATES(INH)"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.switches);
        auto b = Mechanism(kt::EveryFreeRadicalReaction(r.switches), {.twoCoInitiators = true});
        std::vector<std::string> zeros, expected;
        const eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations())
            if (e.program.tokens.size() == 2 && e.program.tokens[0].op == EOp_UnaryPlus) zeros.push_back(e.name);
        for (const auto& z : r.zeros) expected.push_back(z.first);
        EXPECT_EQ(zeros, expected);
        for (size_t i = 0; i < r.zeros.size(); ++i) b->fs.SetValue(r.zeros[i].second, Num(1.5 + static_cast<double>(i)));
        std::map<std::string, int> nth;
        for (size_t i = 0; i < r.zeros.size(); ++i)
            EXPECT_EQ(b->ResidualOf(r.zeros[i].first, nth[r.zeros[i].first]++), 1.5 + static_cast<double>(i)) << r.zeros[i].second;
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

TEST(NumberedGelMechanism, TheConsumptionRatesAndChainStoppingFrequenciesOfTwoMonomersAtTheFirstVersionsPoint) {
    auto b = Mechanism(kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"FR1.EFF(INI)", "0.75"},
                                                                      {"FR1.A_SI(MON)", "1"},
                                                                      {"FR1.B_SI(MON)", "2"},
                                                                      {"FR1.C_SI(MON)", "0.5"},
                                                                      {"FR1.HNU_SI", "4"},
                                                                      {"FR1.NGEL", "1"},
                                                                      {"FR1.GEL_EFF(ID,INI)", "1"}}),
                       {.twoMonomers = true, .twoCoInitiators = true});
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
                {"GF(1)", 0.8},
                {"GF(0)", 0.3},
                {"EPSMON", 0.5},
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
                {"RATES(INI)", -0.5},
                {"RATES(CINI)", -0.25},
                {"ALPHA(MON)", 0.2},
                {"ALPHA(MON2)", 0},
                {"X(INI)", 0.1},
                {"X(CINI)", 0.3},
                {"RHOL", 12},
                {"MWS(MON)", 100},
                {"MWS(MON2)", 60},
                {"RSEG(SEG,SFLOW)", 2},
                {"RSEG(SEG2,SFLOW)", 3},
                {"RPOLY", 0.5},
                {"MWS(INI)", 150},
                {"MWS(CINI)", 40},
                {"MWS(AG)", 10},
                {"MWS(SOL)", 20},
                {"MWS(INH)", 30},
                {"CORR", -100},
                {"RATES(POL)", 2},
                {"MWS(POL)", 1000},
                {"K_SI(SI,MON,CINI2)", 0.2},
                {"CONC(CINI2)", 1},
                {"RATES(CINI2)", 0}});
    // Co-initiation of MON by CINI: 0.5 * 2^1 * (1.5^2 * 4^0.5) = 4.5, by CINI2: 0.2 * 1^1 * 4.5 = 0.9;
    // MON2 is no monomer of it.
    const struct {
        const char* equation;
        int nth;
        double residual;
    } rows[] = {
        {"EQL_Eqn1", 0, 2 - 0.1 * 12},
        {"EQL_Eqn1", 1, 2 - 0.3 * 12},
        {"EQL_Eqn3", 0, 10000.0 * -0.5 + 10000.0 * (0.3 * 2 + 0.2 * 2 * 0.25)},
        {"EQL_Eqn6", 0, 10000.0 * -0.25 + 10000.0 * 4.5},
        {"EQL_Eqn16", 0, 1e4 * -5 + 1e4 * (50 * 3 * 0.01 + 70 * 3 * 0.03)},
        {"EQL_Eqn22", 0, 1e4 * -2 + 1e4 * (200 * 0.5 * 0.01 + 300 * 0.5 * 0.03)},
        {"EQL_Eqn32", 0, 1e4 * -1 + 1e4 * (4 * 7 * 0.01 + 6 * 7 * 0.03)},
        // co-initiation, chain initiation, propagation and transfer on the radicals of each segment
        {"EQL_Eqn39", 0, (4.5 + 0.9) + 4 * 0.1 * 1.5 + (1000 * 1.5 * 0.01 + 1200 * 1.5 * 0.03) + (2 * 1.5 * 0.01 + 5 * 1.5 * 0.03)},
        {"EQL_Eqn39", 1, 8 * 0.1 * 2.5 + (900 * 2.5 * 0.01 + 1100 * 2.5 * 0.03) + (3 * 2.5 * 0.01 + 7 * 2.5 * 0.03)},
        // the segment flows by molecular weight, scaled by POLSCALES(SFLOW) 0.001
        {"EQL_Eqn40", 0, 0.5 - (100 * 2 + 60 * 3) * 0.001},
        // the mass rates of initiator, co-initiator, agent, solvent and inhibitor
        {"EQL_Eqn41", 0, -100 - ((-0.5 * 150 + -0.25 * 40) + ((-5 * 10 + -1 * 20) + -2 * 30))},
        {"EQL_Eqn42", 0, 2 * 1000 + (-100 - 0.5)},
        // chain initiation by CONR with EPSMON on each monomer against decomposition (2 * 0.75 * GF(1)),
        // transfer to agent and solvent, scission
        {"EQL_Eqn43", 0,
         1e5 * 0.1 * (4 * 2.0 + 8 * 3.0) - 1e5 * ((2 * 0.75 * 0.8 * 0.3 * 2 + (50 * 3 * 0.01 + 70 * 3 * 0.03)) +
                                                  ((4 * 7 * 0.01 + 6 * 7 * 0.03) + (9 * 0.01 + 11 * 0.03)))},
        // transfer to monomer, agent, inhibitor, scission, solvent, polymer
        {"EQL_Eqn44", 0, 0.001 * 0.2 - 0.001 * ((2 * 1.5 + 3 * 2.5) + 50 * 3 + (200 * 0.5 + 9) + (4 * 7 + (0.4 * 10 + 0.6 * 20)))},
        {"EQL_Eqn44", 1, -0.001 * ((5 * 1.5 + 7 * 2.5) + 70 * 3 + (300 * 0.5 + 11) + (6 * 7 + (0.8 * 10 + 1.2 * 20)))},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::abs(r.residual)) << r.equation << " " << r.nth;
}

TEST(NumberedGelMechanism, TheToolBuildsItOverItsStructureWithAnyOfItsExternalsNamed) {
    const std::string base =
        "FRMECH2 --components INI,MON,MON2,INH,POL --component-option POLYMER=POL --component-option POLY-ATT=ZMOM,SFLOW --structure "
        "FR1=FRGLOBAL2 --set FR=FR1 "
        "--set FR1.NINI=1 --set 'FR1.INITIATOR(1)=INI' --set 'FR1.MONOMER(1)=MON' --set FR1.NINH=1 --set 'FR1.INHIBITOR(1)=INH' ";
    const std::string on =
        "--set FR1.NMON=1 --set 'FR1.REACTION(PROPAGATION)=Yes' --set 'FR1.REACTION(TERM-COMB)=Yes' "
        "--set 'FR1.REACTION(INHIBITION)=Yes' ";
    std::vector<std::pair<std::string, const char*>> runs;
    for (const char* externals : {"--external T --external TK", "--external BETA", "--external GF", "--external MWS", "--external P",
                                  "--external POLSCALAR", "--external POLSEG", "--external RATES", "--external RHOL", "--external RI",
                                  "--external RSCALAR", "--external RSEG", "--external TAU", "--external X", "--external XP"})
        runs.emplace_back(base + on + externals, "EQL_Eqn13 [index");
    std::string off = base + "--set FR1.NMON=1 --external GF";
    for (const auto& r : kt::FreeRadicalReactions()) off += " --set 'FR1.REACTION(" + r + ")=No'";
    runs.emplace_back(off, "EQL_Eqn23 [index");
    runs.emplace_back(base + on + "--set 'FR1.REACTION(INHIBITION)=Hide' --external GF", "EQL_Eqn20 [index");
    runs.emplace_back(base + "--set FR1.NMON=2 --set 'FR1.MONOMER(2)=MON2' --set 'FR1.REACTION(PROPAGATION)=Yes' --external GF",
                      "K_CP(CP,MON2,MON2)");
    for (const auto& [arguments, seen] : runs) {
        const kt::Inspected out = kt::RunInspector(arguments);
        ASSERT_EQ(out.status, 0) << arguments << "\n" << out.out;
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos) << arguments;
        EXPECT_NE(out.out.find(seen), std::string::npos) << arguments;
    }
}

}  // namespace frmech2_test
