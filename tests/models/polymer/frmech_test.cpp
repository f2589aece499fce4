// The free-radical mechanism: which equations its scheme and switches make (one table), a reference
// temperature not above 0 K refused, the initiator's consumption and the primary radicals it forms at
// a hand-computed point, and the attribute scales it keeps. Its rate constants, zero forms,
// consumption rates of two monomers and the tool's builds are checked with the second version's
// (frmech_versions_test.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"

namespace frmech_test {

using kt::Num;

// Builds the mechanism under the name "test" with the given settings; a shape left out is the
// default one, with one monomer and one co-initiator. Building can throw: a reference temperature
// of 0 is refused here, before there is a model to set values in.
std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values, const kt::FreeRadicalShape& shape = {}) {
    return kt::Build(kt::FreeRadical("test", values, shape));
}

// Writes the values in list order, each turned into text by Num, so a path given twice would end
// with its last value.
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
    // Keeps one inner list per equation, even if it has no variables. Constants and operators are
    // skipped, and a variable that occurs twice in an equation is listed twice.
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
    // Takes an equation as defining a variable when that variable is its first operand. This finds
    // both the plain zero forms and the scaled laws, because literals and operators before the
    // first variable are passed over.
    std::vector<std::string> out;
    for (const auto& e : set.Equations())
        for (const auto& t : e.program.tokens)
            if (t.kind == eqx::Token::Var) {
                // The break below runs whether or not the path matched, so an equation that merely
                // uses the variable further on is not counted.
                if (t.var->Path() == path) out.push_back(e.name);
                break;
            }
    return out;
}

// One row of the table: the settings and shape to build with, and the assertions to run on the
// model built from them.
struct Case {
    const char* label;
    kt::Settings values;
    kt::FreeRadicalShape shape;
    std::function<void(kt::Built&)> check;
};

TEST(FreeRadicalMechanism, TheSchemeAndItsSwitchesChooseTheEquations) {
    // The base for the cases that change a few switches; the lambda below lays those changes over
    // it, so "Hide" for one type leaves the others at "Yes".
    kt::Settings everyOn = kt::EveryFreeRadicalReaction("Yes");
    const auto with = [&everyOn](const kt::Settings& more) { return kt::With(everyOn, more); };
    const Case cases[] = {
        {"every type off: the concentrations, the zero rates, the monomer's rate and the polymer's",
         kt::EveryFreeRadicalReaction("No"),
         {},
         [](kt::Built& b) {
             // Compares the whole ordered list of equations numbered up to 50: eleven
             // concentrations, four zero rates of components outside the scheme, then one of each
             // of the rest. EQL_Eqn11, 22, 27 and 40 are the zero rates of co-initiator, agent,
             // inhibitor and solvent when their types are off.
             EXPECT_EQ(kt::EquationNames(b, [](int n) { return n <= 50; }),
                       (std::vector<std::string>{"EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",
                                                 "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn1",  "EQL_Eqn2",  "EQL_Eqn2",  "EQL_Eqn2",
                                                 "EQL_Eqn2",  "EQL_Eqn3",  "EQL_Eqn11", "EQL_Eqn22", "EQL_Eqn27", "EQL_Eqn40", "EQL_Eqn45",
                                                 "EQL_Eqn46", "EQL_Eqn47", "EQL_Eqn48", "EQL_Eqn49", "EQL_Eqn50"}));
             // The components outside the scheme's consumed species, the catalyst among them, rate 0.
             EXPECT_EQ(Defining(b.Equations(), "RATES(CINI)"), (std::vector<std::string>{"EQL_Eqn11"}));
             EXPECT_EQ(Defining(b.Equations(), "RATES(CAT)"), (std::vector<std::string>{"EQL_Eqn2"}));
             // The default shape has one monomer, so MON2 counts as a component outside the scheme
             // and gets the same zero rate as the catalyst.
             EXPECT_EQ(Defining(b.Equations(), "RATES(MON2)"), (std::vector<std::string>{"EQL_Eqn2"}));
             EXPECT_EQ(Defining(b.Equations(), "RATES(POL)"), (std::vector<std::string>{"EQL_Eqn48"}));
         }},
        {"every type on: one Arrhenius form per type",
         everyOn,
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // Fourteen laws for fourteen reaction types, and one of each, because the default
             // shape has a single monomer, co-initiator, agent and so on. More components would
             // multiply the count, as the two-monomer case below shows.
             for (const char* law : {"EQL_Eqn5", "EQL_Eqn8", "EQL_Eqn13", "EQL_Eqn15", "EQL_Eqn17", "EQL_Eqn20", "EQL_Eqn25", "EQL_Eqn29",
                                     "EQL_Eqn31", "EQL_Eqn33", "EQL_Eqn35", "EQL_Eqn38", "EQL_Eqn42", "EQL_Eqn44"})
                 EXPECT_EQ(set.FindAll(law).size(), 1u) << law;
             // The consumption rates of initiator, agent, inhibitor, solvent and monomer, in that
             // order; with their types on, the last four sum real terms instead of being held at
             // zero.
             for (const char* rate : {"EQL_Eqn3", "EQL_Eqn21", "EQL_Eqn26", "EQL_Eqn39", "EQL_Eqn45"})
                 EXPECT_EQ(set.FindAll(rate).size(), 1u) << rate;
             // The special-initiation exponents sum to the structure's 0: not above the threshold.
             EXPECT_EQ(set.FindAll("EQL_Eqn10").size(), 1u);
             // EQL_Eqn9 and EQL_Eqn10 are alternatives for the same rate, so finding one means
             // that the other must be missing.
             EXPECT_TRUE(set.FindAll("EQL_Eqn9").empty());
         }},
        {"\"hide\" in any letter case gives the zero form, the count unchanged",
         with({{"FR1.REACTION(PROPAGATION)", "hide"}, {"FR1.REACTION(TERM-COMB)", "HIDE"}, {"FR1.REACTION(CHAT-POL)", "Hide"}}),
         {},
         [&everyOn](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // The zero forms of propagation, termination by combination and transfer to polymer,
             // the three types hidden above.
             for (const char* zero : {"EQL_Eqn14", "EQL_Eqn28", "EQL_Eqn34"}) {
                 // An assertion that stops the check, because the next line indexes the first
                 // match. It leaves this lambda alone, so the later cases still run.
                 ASSERT_EQ(set.FindAll(zero).size(), 1u) << zero;
                 const auto& e = set.Equations()[static_cast<size_t>(set.FindAll(zero)[0])];
                 // A zero form is two tokens, a unary plus followed by the operand, so its
                 // residual is the operand itself.
                 ASSERT_EQ(e.program.tokens.size(), 2u) << zero;
                 EXPECT_EQ(e.program.tokens[0].op, EOp_UnaryPlus) << zero;
             }
             // The zero form takes the place of the Arrhenius law and does not stand beside it.
             for (const char* law : {"EQL_Eqn15", "EQL_Eqn29", "EQL_Eqn35"}) EXPECT_TRUE(set.FindAll(law).empty()) << law;
             // Three laws were swapped for three zero forms, so the total must equal that of a
             // model built with every type on.
             EXPECT_EQ(set.Equations().size(), Mechanism(everyOn)->Equations().Equations().size());
         }},
        {"\"Hide\" on inhibition zeroes its constants and the inhibitor's rate",
         with({{"FR1.REACTION(INHIBITION)", "Hide"}}),
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // With inhibition on, the constant would be defined by EQL_Eqn25 and the rate by
             // EQL_Eqn26; hiding replaces them with EQL_Eqn23 and EQL_Eqn24. That rate form also
             // differs from EQL_Eqn27, which is used for "No".
             EXPECT_EQ(Defining(set, "B1.K_CX(CX,MON,INH)"), (std::vector<std::string>{"EQL_Eqn23"}));
             EXPECT_EQ(Defining(set, "RATES(INH)"), (std::vector<std::string>{"EQL_Eqn24"}));
             // Transfer to agent keeps its law and its rate equation, so the switch of one type
             // does not reach the other.
             EXPECT_EQ(set.FindAll("EQL_Eqn20").size(), 1u);
             EXPECT_EQ(set.FindAll("EQL_Eqn21").size(), 1u);
         }},
        {"\"Hide\" on transfer to agent leaves inhibition as it is",
         with({{"FR1.REACTION(CHAT-AGENT)", "Hide"}}),
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // The mirror of the case before: the agent's constant and rate go to their zero forms
             // while the inhibitor's stay on their laws.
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
             // Both equation names are collected in one pass, because the interleaving of
             // constants and rates is the point; searching for each name separately would lose it.
             std::vector<std::string> seen;
             for (const auto& e : set.Equations())
                 if (e.name == "EQL_Eqn6" || e.name == "EQL_Eqn7")
                     for (const auto& t : e.program.tokens)
                         if (t.kind == eqx::Token::Var) {
                             seen.push_back(t.var->Path());
                             break;
                         }
             EXPECT_EQ(seen, (std::vector<std::string>{"B1.K_SI(SI,MON,CINI)", "RATES(CINI)", "B1.K_SI(SI,MON,CINI2)", "RATES(CINI2)"}));
             // EQL_Eqn11 is the co-initiator's zero rate for "No". Together with EQL_Eqn7 it would
             // define the same rate twice.
             EXPECT_EQ(set.FindAll("EQL_Eqn11").size(), 0u);
         }},
        {"the special-initiation exponents above the threshold give the co-initiator's rate",
         {{"FR1.REACTION(INIT-SP)", "Yes"}, {"FR1.A_SI(MON)", "1.5e-05"}},
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // The exponent sum is 1.5e-05, above the threshold of 1e-05, so the rate law is made.
             EXPECT_EQ(set.FindAll("EQL_Eqn9").size(), 1u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn10").empty());
         }},
        {"exponents summing to the threshold exactly give a zero rate",
         {{"FR1.REACTION(INIT-SP)", "Yes"}, {"FR1.A_SI(MON)", "1e-05"}},
         {},
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             // The comparison is strict: a sum of 1e-05 is not above 1e-05, so the zero form is
             // chosen.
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
             // The first operand of each propagation law is the constant it defines, so this list
             // gives the order of emission with the second index running fastest.
             std::vector<std::string> first;
             for (const auto& operands : Operands(b.Equations(), "EQL_Eqn15")) first.push_back(operands[0]);
             EXPECT_EQ(first, (std::vector<std::string>{"B1.K_CP(CP,MON,MON)", "B1.K_CP(CP,MON,MON2)", "B1.K_CP(CP,MON2,MON)",
                                                        "B1.K_CP(CP,MON2,MON2)"}));
         }},
        {"a scale only for a selected attribute",
         {},
         {.polymerAttributes = "ZMOM\"SFLOW\"LCB\""},
         [](kt::Built& b) {
             // ZMOM and LCB are among the attributes named in the shape, so their scales exist and
             // hold 0.001.
             kt::ExpectAssigned(b, {"POLSCALES(ZMOM)", "0.001", 18});
             kt::ExpectAssigned(b, {"POLSCALES(LCB)", "0.001", 22});
             // SMOM and LEFLOW are not named in the shape, so their scales must be absent
             // altogether, not merely zero.
             EXPECT_FALSE(b.Exists("POLSCALES(SMOM)"));
             EXPECT_FALSE(b.Exists("POLSCALES(LEFLOW)"));
             // SFLOW is named in the shape too, yet the expected set holds ZMOM and LCB alone.
             EXPECT_EQ(kt::Property(b, "ATTS").v().ToText(), "{ZMOM, LCB}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh model for each row, so that no switch or value carries over from the case
        // before.
        auto b = Mechanism(c.values, c.shape);
        c.check(*b);
    }
}

// The refusal must come while the model is built, since nothing is evaluated here.
TEST(FreeRadicalMechanism, AReferenceTemperatureNotAbove0KIsRefused) {
    try {
        // Zero is the boundary value, where 1 / TR is undefined. Propagation is switched on so
        // that the law using this temperature is made.
        Mechanism({{"FR1.REACTION(PROPAGATION)", "Yes"}, {"FR1.TR_CP(CP,MON,MON)", "0"}});
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        // The whole message is compared, so the path, the offending value and the reason must all
        // stay in it.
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
        // An empty holder name builds the mechanism alone; the same settings serve both runs.
        auto b = Mechanism({{"FR1.REACTION(INIT-DEC)", "Yes"}, {"FR1.REACTION(CHAIN-INI)", "Yes"}, {"FR1.EFF(INI)", "0.75"}},
                           {.holder = held ? "FREERADICAL" : ""});
        // Entering FRM lets the names below, written as the mechanism's own, serve in the holder
        // as well.
        if (held) b->Enter("FRM");
        // The other gel factors differ from 0.8 so that reading the wrong one shows: with
        // GF(INITIATION) the radicals formed would be 2 * 0.75 * 0.45 * 0.3 * 2 = 0.405, not 0.72.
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
        // At the balanced point both residuals vanish: -0.6 + 0.3 * 2 for the initiator and 6 *
        // 0.12 - 0.72 for the radicals.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 0.0, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn49"), 0.0, 1e-9);
        // A rate of -0.5 is 0.1 short, 10000 times; CONR 0.1 is 0.02 short, 100000 times 6.
        SetAll(*b, {{"RATES(INI)", -0.5}, {"CONR", 0.1}});
        // The zero above would hold for any scale, so the off-balance point pins scale and sign:
        // 10000 * (-0.5 + 0.6) = 1000.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 10000.0 * 0.1, 1e-9);
        // Negative because formation is subtracted from chain initiation: 100000 * (0.6 - 0.72) =
        // -12000. The tolerance is wider since the terms that cancel are about 70000 in size.
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn49"), -100000.0 * 6 * 0.02, 1e-6);
    }
}

}  // namespace frmech_test
