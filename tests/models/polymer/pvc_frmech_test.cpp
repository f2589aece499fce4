// The PVC free-radical mechanism: which equations its sets and switches make, in which groups (one
// table), the zero forms each switch gives, an attribute it needs and the list does not select, its
// rate constants at a vinyl-chloride point, and the consumption and mass rates, primary radicals,
// chain-stopping frequencies and dead moments at a point of vinyl chloride with a comonomer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "models/polymer/pvc_frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/pvc_mechanism.h"
#include "support/tool_run.h"

namespace pvc_frmech_test {

using kt::Eq;
using kt::Names;
using kt::Num;
using M = EQL_PVC_FRMECH;

// Test models come from here, with vinyl chloride-like defaults of one initiator, monomer and
// polymer. The sets go in given, the switches and numeric inputs such as "REACTION(INIT-DEC)" or
// "A_SI" in values. The caller owns the built model, so changes made to one never reach another.
std::unique_ptr<kt::Built> Mechanism(const kt::Settings& given, const kt::Settings& values = {},
                                     const std::vector<std::string>& components = {"I", "M", "P"}) {
    return kt::Build(kt::PvcMechanism("test", given, values, components));
}

// Every species set and one reaction of each type, over the components of every species.
std::unique_ptr<kt::Built> Everything(const kt::Settings& values = {}, const kt::Settings& more = {}) {
    // The entries of more are merged last so that they replace those of the full lists: passing
    // CTASET as "{}" empties that one set and leaves the other reaction types in place.
    return Mechanism(kt::With(kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets()), more), values, kt::PvcEverySpecies());
}

// Paths are given bare, such as "CONC(I)" or "K_ID(RID,I)", without the "B1." that Path() reports
// for the block's own variables. They are set in list order.
void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// The first operand of each equation of that name, in emission order.
Names Firsts(kt::Built& b, const std::string& name) {
    Names out;
    // The same set serves the name search and the lookup, since the numbers FindAll returns are
    // positions in that set's own equation list.
    const eqx::EquationSet set = b.Equations();
    for (int e : set.FindAll(name))
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens)
            if (t.kind == eqx::Token::Var) {
                // Stopping at the first variable gives one entry per equation, so the result shows
                // the order of the loops that emitted the equations. Leading operators and
                // constants are passed over, and an equation without a variable would add no
                // entry.
                out.push_back(t.var->Path());
                break;
            }
    return out;
}

// The zero forms X = 0, each as "name X", in emission order.
Names ZeroForms(kt::Built& b) {
    Names out;
    const eqx::EquationSet set = b.Equations();
    // A zero form is recognised by its shape alone: exactly two tokens, a unary plus and its
    // operand. A rate held at 0 in that shape counts as much as a rate constant does, for example
    // "EQL_Eqn2 RATES(K)".
    for (const auto& e : set.Equations())
        if (e.program.tokens.size() == 2 && e.program.tokens[0].op == EOp_UnaryPlus)
            out.push_back(e.name + " " + e.program.tokens[1].var->Path());
    return out;
}

// One row of the table below. The label names the case in a failure trace, the next three members
// are the arguments of Mechanism, and check receives the model built from them.
struct Case {
    const char* label;
    kt::Settings given;
    kt::Settings values;
    std::vector<std::string> components;
    std::function<void(kt::Built&)> check;
};

// The expected lists read Eq(equation, group, count), the count being 1 when left out, and
// EquationsAndGroups takes the first and last group to look at. Narrow group ranges keep a case to
// its own block, so equations of other groups do not have to be listed.
TEST(PvcMechanism, TheSetsAndSwitchesChooseTheEquations) {
    // One reaction for each of six types. With three components this makes ten equations: three of
    // EQL_Eqn1, one per component, and one each of 3, 5, 13, 15, 17, 29 and 31.
    const kt::Settings example = {{"IDSET", "{ID}"},   {"CISET", "{CI}"}, {"CPSET", "{CP}"},
                                  {"CTMSET", "{CTM}"}, {"TCSET", "{TC}"}, {"TDSET", "{TD}"}};
    const std::vector<std::string> three = {"I", "M", "P"};
    const std::vector<std::string> agentAndInhibitor = {"I", "M", "A", "H", "P"};
    // Agent transfer and inhibition are given together so that hiding one type can be seen to
    // leave the other's equations as they were. Their blocks are groups 8 and 9.
    const kt::Settings transfers = {{"AGSET", "{A}"}, {"INHSET", "{H}"}, {"CTASET", "{CTA}"}, {"CXSET", "{CX}"}};
    const std::vector<std::string> special = {"I", "C", "M1", "M2", "P"};
    // Two reactions and two monomers give four constants K_SI, the smallest case in which the
    // order of the two loops can be told apart.
    const kt::Settings coInitiator = {{"CINISET", "{C}"}, {"SISET", "{S1, S2}"}, {"MONSET", "{M1, M2}"}};
    const Case cases[] = {
        {"one initiator, monomer and polymer, one reaction of six types: ten equations in groups 1 to 11",
         example,
         {},
         three,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 1, 16),
                       kt::Cat({Eq(1, 1, 3), Eq(3, 3), Eq(5, 3), Eq(13, 5), Eq(15, 6), Eq(17, 7), Eq(29, 10), Eq(31, 11)}));
         }},
        {"\"INIT-DEC\" \"Hide\": the zero form in place of the law, the initiator still consumed",
         example,
         {{"REACTION(INIT-DEC)", "Hide"}},
         three,
         [](kt::Built& b) {
             // Only EQL_Eqn5 gives way, to EQL_Eqn4 at the same place and in the same group. The
             // rest of the list equals that of the case before.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 1, 16),
                       kt::Cat({Eq(1, 1, 3), Eq(3, 3), Eq(4, 3), Eq(13, 5), Eq(15, 6), Eq(17, 7), Eq(29, 10), Eq(31, 11)}));
             const eqx::EquationSet set = b.Equations();
             // The consumption still multiplies K_ID by the initiator's concentration when the
             // type is hidden. The rate falls to zero because the zero form holds K_ID at 0, not
             // because the term is dropped, which is why all three operands are expected.
             const auto& consumption = set.Equations()[static_cast<size_t>(set.FindAll("EQL_Eqn3")[0])].program.tokens;
             Names operands;
             for (const auto& t : consumption)
                 if (t.kind == eqx::Token::Var) operands.push_back(t.var->Path());
             EXPECT_EQ(operands, (Names{"RATES(I)", "B1.K_ID(ID,I)", "B1.CONC(I)"}));
         }},
        {"\"CHAT-AGENT\" \"Hide\" alone: the agents' constants and rates zero, the inhibitors' laws and rates stay",
         transfers,
         {{"REACTION(CHAT-AGENT)", "hide"}},
         agentAndInhibitor,
         [](kt::Built& b) {
             // Equations 18 and 19 are the zero forms for the constant and the agent's rate; 25
             // and 26 are the inhibitor's law and consumption, untouched by the agent's switch.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 8, 9), kt::Cat({Eq(18, 8), Eq(19, 8), Eq(25, 9), Eq(26, 9)}));
             EXPECT_EQ(Firsts(b, "EQL_Eqn19"), (Names{"RATES(A)"}));
         }},
        {"\"INHIBITION\" \"Hide\" alone: the reverse",
         transfers,
         {{"REACTION(INHIBITION)", "HIDE"}},
         agentAndInhibitor,
         [](kt::Built& b) {
             // Across these cases the switch is spelled "Hide", "hide" and "HIDE", and each
             // spelling gives the zero forms, so its comparison must keep ignoring case.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 8, 9), kt::Cat({Eq(20, 8), Eq(21, 8), Eq(23, 9), Eq(24, 9)}));
             EXPECT_EQ(Firsts(b, "EQL_Eqn24"), (Names{"RATES(H)"}));
         }},
        {"a component both agent and solvent: a rate from either block, the sets not kept disjoint",
         {{"AGSET", "{A}"}, {"SOLSET", "{A}"}, {"CTASET", "{CTA}"}, {"CTSSET", "{CTS}"}},
         {},
         {"I", "M", "A", "P"},
         [](kt::Built& b) {
             // Group 8 gives the law and rate for the agent role and group 14 those for the
             // solvent role. Both rate equations name RATES(A), as the two checks below show.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 8, 14), kt::Cat({Eq(20, 8), Eq(21, 8), Eq(38, 14), Eq(39, 14)}));
             EXPECT_EQ(Firsts(b, "EQL_Eqn21"), (Names{"RATES(A)"}));
             EXPECT_EQ(Firsts(b, "EQL_Eqn39"), (Names{"RATES(A)"}));
         }},
        {"a co-initiator over two reactions and two monomers: the laws with the monomer loop outside",
         coInitiator,
         {},
         special,
         [](kt::Built& b) {
             // The reaction changes fastest here: S1 and S2 for M1, then S1 and S2 for M2. The
             // zero forms and the items of the consumption run the other way round, so one loop
             // cannot stand in for the other without changing the emission order.
             EXPECT_EQ(Firsts(b, "EQL_Eqn8"), (Names{"B1.K_SI(S1,M1,C)", "B1.K_SI(S2,M1,C)", "B1.K_SI(S1,M2,C)", "B1.K_SI(S2,M2,C)"}));
             // "A_SI" at its default 0 is not above "RMIN".
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 4, 4), kt::Cat({Eq(8, 4, 4), Eq(10, 4)}));
         }},
        {"the same hidden: the zero forms with the reaction loop outside, then the zero rate",
         coInitiator,
         {{"REACTION(INIT-SP)", "Hide"}},
         special,
         [](kt::Built& b) {
             // Reaction outside and monomer inside: S1 with M1 and M2, then S2 with both. This is
             // the opposite nesting to that of the laws in EQL_Eqn8.
             EXPECT_EQ(Firsts(b, "EQL_Eqn6"), (Names{"B1.K_SI(S1,M1,C)", "B1.K_SI(S1,M2,C)", "B1.K_SI(S2,M1,C)", "B1.K_SI(S2,M2,C)"}));
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 4, 4), kt::Cat({Eq(6, 4, 4), Eq(7, 4)}));
         }},
        {"\"A_SI\" equal to \"RMIN\" is not above it: the co-initiator's rate held at 0",
         coInitiator,
         {{"A_SI", "1e-05"}},
         special,
         [](kt::Built& b) {
             // RMIN is itself 1e-05, so this value sits exactly on the bound and shows the test to
             // be a strict "greater than". The four laws are written either way; only the rate
             // equation depends on the comparison.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 4, 4), kt::Cat({Eq(8, 4, 4), Eq(10, 4)}));
             b.Set("RATES(C)", "2.5");
             // With RATES(C) at 2.5 the residual is 2.5, so the equation holds the plain rate at 0
             // with no scale factor and no other term.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn10"), 2.5);
         }},
        {"\"A_SI\" above \"RMIN\": the co-initiator's consumption, its items in the order (S1, M1), (S1, M2), (S2, M1), (S2, M2)",
         coInitiator,
         {{"A_SI", "1.5e-05"}},
         special,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 4, 4), kt::Cat({Eq(8, 4, 4), Eq(9, 4)}));
             Names rateConstants;
             const eqx::EquationSet set = b.Equations();
             // Firsts would show only the leading operand, while the order wanted here is that of
             // the items inside a single equation. So the tokens are walked and the variables
             // whose path begins with "B1.K_SI" are kept.
             for (const auto& t : set.Equations()[static_cast<size_t>(set.FindAll("EQL_Eqn9")[0])].program.tokens)
                 if (t.kind == eqx::Token::Var && t.var->Path().rfind("B1.K_SI", 0) == 0) rateConstants.push_back(t.var->Path());
             EXPECT_EQ(rateConstants, (Names{"B1.K_SI(S1,M1,C)", "B1.K_SI(S1,M2,C)", "B1.K_SI(S2,M1,C)", "B1.K_SI(S2,M2,C)"}));
         }},
        {"no special initiation: the co-initiator's zero rate alone, whatever the switch",
         {{"CINISET", "{C}"}},
         {{"REACTION(INIT-SP)", "Hide"}, {"A_SI", "2"}},
         {"I", "C", "M", "P"},
         [](kt::Built& b) { EXPECT_EQ(kt::EquationsAndGroups<M>(b, 4, 4), Eq(11, 4)); }},
        {"the attribute scales and the starting values after the pass",
         {},
         {},
         three,
         [](kt::Built& b) {
             // The third member is the statement recorded for the assignment. The numbers run from
             // 11 to 21 without a gap through the scales, RMIN and RGAS, so inserting or moving an
             // assignment in the pass shows up here.
             const struct {
                 const char* attribute;
                 const char* value;
                 int statement;
             } scales[] = {{"ZMOM", "0.001", 11},   {"SFLOW", "0.001", 12},  {"SMOM", "1", 13},
                           {"TMOM", "1000", 14},    {"LCB", "0.001", 15},    {"SCB", "0.001", 16},
                           {"LSFLOW", "1e-06", 17}, {"LEFLOW", "1e-06", 18}, {"LSMOM", "0.001", 19}};
             for (const auto& s : scales) kt::ExpectAssigned(b, {std::string("POLSCALES(") + s.attribute + ")", s.value, s.statement});
             kt::ExpectAssigned(b, {"RMIN", "1e-05", 20});
             // The gas constant is in GJ/(kmol K), the unit that lets AE be given in GJ/kmol. The
             // rate constants checked further down divide by this same number.
             kt::ExpectAssigned(b, {"RGAS", "8.31439e-06", 21});
         }},
        {"a scale only for a selected attribute",
         {{"POLYATTSEL", "{ZMOM, SFLOW, TMOM, LCB}"}},
         {},
         three,
         [](kt::Built& b) {
             // Statement numbers stay fixed when an attribute is not selected: TMOM keeps 14 and
             // LCB 15 although SMOM, number 13 in the full list, has no element here.
             kt::ExpectAssigned(b, {"POLSCALES(TMOM)", "1000", 14});
             kt::ExpectAssigned(b, {"POLSCALES(LCB)", "0.001", 15});
             EXPECT_FALSE(b.Exists("POLSCALES(SMOM)"));
             EXPECT_FALSE(b.Exists("POLSCALES(LSMOM)"));
         }},
        {"one monomer and polymer, transfer to polymer, the second and third moments: groups 17 to 23",
         {{"CTPSET", "{CTP}"}, {"ATTS", "{SMOM, TMOM}"}},
         {},
         three,
         [](kt::Built& b) {
             // Own gives each equation a group of its own, 45 in group 17 up to 50 in group 22,
             // whereas Span puts 51 to 53 all in group 23. With a single monomer EQL_Eqn55 fixes
             // the segment fraction in place of EQL_Eqn54.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 17, 23), kt::Cat({kt::Own(45, 50, 17), kt::Span(51, 53, 23), Eq(55, 23)}));
             EXPECT_EQ(Firsts(b, "EQL_Eqn51"), (Names{"B1.LAM1(M)"}));
             // the single monomer's segment fraction is 1
             b.Set("SFRAC(M)", "0.25");
             // The residual is the fraction minus 1, so 0.25 gives -0.75.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn55"), -0.75);
         }},
        {"two monomers, two polymer components, the second moment alone: per pair a first moment, two segment shares",
         {{"CTPSET", "{CTP}"}, {"ATTS", "{SMOM}"}, {"MONSET", "{M, M2}"}, {"POLYMER", "{P, P2}"}},
         {},
         {"I", "M", "M2", "P", "P2"},
         [](kt::Built& b) {
             // Two monomers times two polymer components give four first-moment equations.
             // EQL_Eqn53 is absent because the third moment TMOM is not in ATTS, and EQL_Eqn54
             // replaces 55 once there is more than one monomer.
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 18, 23), kt::Cat({Eq(46, 18), Eq(47, 19), Eq(48, 20, 2), Eq(49, 21), Eq(50, 22, 2),
                                                                      Eq(51, 23, 4), Eq(52, 23, 2), Eq(54, 23, 2)}));
             // M comes twice before M2, which puts the polymer loop inside the monomer loop.
             EXPECT_EQ(Firsts(b, "EQL_Eqn51"), (Names{"B1.LAM1(M)", "B1.LAM1(M)", "B1.LAM1(M2)", "B1.LAM1(M2)"}));
         }},
        {"no transfer to polymer: no dead moments whatever the attributes",
         {{"ATTS", "{SMOM, TMOM}"}},
         {},
         three,
         [](kt::Built& b) { EXPECT_EQ(kt::EquationsAndGroups<M>(b, 23, 23), Names{}); }},
        {"the decomposition constants start at the integer 10 without a scale, the fractions' bound at 10",
         {{"IDSET", "{ID}"}, {"CPSET", "{CP}"}},
         {},
         three,
         [](kt::Built& b) {
             kt::ExpectAssigned(b, {"K_ID(ID,I)", "10", 23});
             // What is checked is who set the scale, not its value, since a default could happen
             // to equal a number the model assigned. K_CP below is the contrast: its scale is
             // assigned in the statement right after its starting value.
             EXPECT_NE(kt::Property(b, "K_ID(ID,I).SCALE").Provenance().kind, eqx::Provenance::Model);
             kt::ExpectAssigned(b, {"K_CP(CP,M,M)", "1000000", 28});
             kt::ExpectAssigned(b, {"K_CP(CP,M,M).SCALE", "1000000", 29});
             kt::ExpectAssigned(b, {"F(M).UPPER", "10", 22});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new model for each row keeps the values some checks set, such as RATES(C) or SFRAC(M),
        // from reaching the next row.
        auto b = Mechanism(c.given, c.values, c.components);
        c.check(*b);
    }
}

TEST(PvcMechanism, AnAttributeTheEquationsNameAndTheListDoesNotSelectIsAnErrorNamingIt) {
    // The polymer's mass rate always reads the scale of the segment flows (as the rates of the zeroth
    // moment and the segment flows read theirs), the dead moments those of the moments they are
    // written for.
    const struct {
        const char* selected;
        kt::Settings more;
        const char* error;
    } rows[] = {
        {"{ZMOM, SMOM}", {}, "array 'B1.POLSCALES' has no element (SFLOW)"},
        {"{ZMOM, SFLOW}", {{"CTPSET", "{CTP}"}, {"ATTS", "{TMOM}"}}, "array 'B1.POLSCALES' has no element (TMOM)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selected);
        try {
            // The error is expected while the model is being built, so the result is not kept.
            // Reaching the next line means that nothing was thrown.
            Mechanism(kt::With({{"POLYATTSEL", r.selected}}, r.more));
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), r.error);
        }
    }
    // The gel-effect factors over the components, as a holder without the gel-effect classes would
    // give them: the first key the walk reads, that of the initiations, is named.
    kt::Configuration c = kt::PvcMechanism("gel factors over the components", {});
    c.namedStandIns = {"POLSCALAR", "RSCALAR", "REACTION"};
    try {
        kt::Build(c);
        ADD_FAILURE() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "array 'GF' has no element (INITIATION)");
    }
}

TEST(PvcMechanism, HidingOneReactionTypeGivesTheZeroFormsOfExactlyItsOwnConstants) {
    // Every species and reaction type, "A_SI" above "RMIN": the zero forms are the rates of the
    // catalyst and the inert component; hiding a type adds the zero forms of its constants (and of the
    // rate of the species it consumes) in place of its laws, the count unchanged.
    const kt::Settings above = {{"A_SI", "1"}};
    const Names base = {"EQL_Eqn2 RATES(K)", "EQL_Eqn2 RATES(N)"};
    const struct {
        const char* type;
        Names zeros;
    } rows[] = {
        {"INIT-DEC", {"EQL_Eqn4 B1.K_ID(RID,I)"}},
        {"INIT-SP", {"EQL_Eqn6 B1.K_SI(RSI,M,C)", "EQL_Eqn7 RATES(C)"}},
        {"CHAIN-INI", {"EQL_Eqn12 B1.K_CI(RCI,M)"}},
        {"PROPAGATION", {"EQL_Eqn14 B1.K_CP(RCP,M,M)"}},
        {"CHAT-MON", {"EQL_Eqn16 B1.K_CTM(RCTM,M,M)"}},
        {"CHAT-AGENT", {"EQL_Eqn18 B1.K_CTA(RCTA,M,A)", "EQL_Eqn19 RATES(A)"}},
        {"INHIBITION", {"EQL_Eqn23 B1.K_CX(RCX,M,H)", "EQL_Eqn24 RATES(H)"}},
        {"TERM-COMB", {"EQL_Eqn28 B1.K_TC(RTC,M,M)"}},
        {"TERM-DIS", {"EQL_Eqn30 B1.K_TD(RTD,M,M)"}},
        {"INIT-CAT", {"EQL_Eqn32 B1.K_IDC(RIDC,I,K)"}},
        {"CHAT-POL", {"EQL_Eqn34 B1.K_CTP(RCTP,M,M)"}},
        {"CHAT-SOL", {"EQL_Eqn36 B1.K_CTS(RCTS,M,S)", "EQL_Eqn37 RATES(S)"}},
        {"B-SCISSION", {"EQL_Eqn41 B1.K_BS(RBS,M)"}},
        {"SC-BRANCH", {"EQL_Eqn43 B1.K_SCB(RSCB,M,M)"}},
    };
    auto all = Everything(above);
    EXPECT_EQ(ZeroForms(*all), base);
    // The unhidden model gives the count to compare with. Each law or consumption is replaced one
    // for one: hiding CHAT-AGENT puts 18 and 19 where 20 and 21 stood.
    const size_t count = all->Equations().Equations().size();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        auto b = Everything(kt::With(above, {{std::string("REACTION(") + r.type + ")", "Hide"}}));
        Names expected = base;
        // The catalyst's and the inert component's zero rates (group 2) come before every block.
        expected.insert(expected.end(), r.zeros.begin(), r.zeros.end());
        EXPECT_EQ(ZeroForms(*b), expected);
        EXPECT_EQ(b->Equations().Equations().size(), count);
        // Each zero form's residual is its own operand's value.
        for (size_t i = 0; i < r.zeros.size(); ++i) {
            // An entry such as "EQL_Eqn19 RATES(A)" splits at its first space into the equation's
            // name and the operand's path. The path is the full one, with "B1." where the block
            // owns the variable, so it goes to fs.SetValue.
            const std::string& zero = r.zeros[i];
            // Different values, 1.5 and then 2.5, are all set before any residual is read. Two
            // equations that named each other's operands would therefore fail.
            b->fs.SetValue(zero.substr(zero.find(' ') + 1), Num(1.5 + static_cast<double>(i)));
        }
        for (size_t i = 0; i < r.zeros.size(); ++i)
            EXPECT_EQ(b->ResidualOf(r.zeros[i].substr(0, r.zeros[i].find(' '))), 1.5 + static_cast<double>(i)) << r.zeros[i];
    }
}

TEST(PvcMechanism, AnEmptyReactionSetLeavesItsSpeciesAZeroRate) {
    // Every species and reaction type but one set emptied: the species that type consumes keeps its
    // rate at 0, a zero form after the catalyst's and the inert component's, and no constant of it.
    const kt::Settings above = {{"A_SI", "1"}};
    const Names base = {"EQL_Eqn2 RATES(K)", "EQL_Eqn2 RATES(N)"};
    // An empty set and a hidden type lead to different equations for the same rate: RATES(A) is
    // held by EQL_Eqn22 here but by EQL_Eqn19 under "Hide". Both paths have to be kept when either
    // is changed.
    const struct {
        const char* set;
        const char* zero;
    } rows[] = {
        {"SISET", "EQL_Eqn11 RATES(C)"},
        {"CTASET", "EQL_Eqn22 RATES(A)"},
        {"CXSET", "EQL_Eqn27 RATES(H)"},
        {"CTSSET", "EQL_Eqn40 RATES(S)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.set);
        auto b = Everything(above, {{r.set, "{}"}});
        Names expected = base;
        expected.emplace_back(r.zero);
        // The whole list is compared, so a zero form left over for a constant of the emptied set
        // would fail too.
        EXPECT_EQ(ZeroForms(*b), expected);
        const std::string zero = r.zero;
        b->fs.SetValue(zero.substr(zero.find(' ') + 1), "1.5");
        EXPECT_EQ(b->ResidualOf(zero.substr(0, zero.find(' '))), 1.5);
    }
}

TEST(PvcMechanism, RateConstantsAtAVinylChloridePoint) {
    // 55 °C (TK 328.15) at 9 bar: K = 3600 K0 exp(-((AE + 0.0001 P AV) / 8.31439e-06) (1 / TK - 1 / TR)),
    // times the type's gel factor where it has one, each type with parameters of its own (AE in
    // GJ/kmol, AV in m3/kmol); the residual is S K - 3600 S (...), S 1 without a scale.
    const std::vector<std::pair<std::string, double>> gel = {{"GF(INITIATION)", 0.9}, {"GF(PROPAGATION)", 0.95}, {"GF(CHAT-MON)", 0.97},
                                                             {"GF(CHAT-AGENT)", 0.8}, {"GF(TERMINATION)", 0.5},  {"GF(CHAT-POL)", 0.85},
                                                             {"GF(CHAT-SOL)", 0.75}};
    // Worked for K_ID: 3600 * 1.5e-5 is 0.054; (0.1157 + 0.0001 * 9 * 0.004) / 8.31439e-06 is
    // about 13916, times 4.715e-5 gives 0.6562, whose exponential is 1.9274; with the factor 0.9
    // this makes 0.09367. The CI, CX and BS rows carry no gel factor, and SCB takes the 0.97 of
    // CHAT-MON. SI has its reference temperature above TK, so its exponential is below 1.
    const struct {
        const char* law;
        const char* keys;  // of the constant and its parameters
        double k0, ae, av, tr;
        double k;  // by hand
        double scale;
    } rows[] = {
        {"EQL_Eqn5", "ID(RID,I)", 1.5e-5, 0.1157, 0.004, 323.15, 0.09367054427636125, 1.0},
        {"EQL_Eqn8", "SI(RSI,M,C)", 2e-4, 0.08, 0.001, 333.15, 0.41730617878932547, 1e6},
        {"EQL_Eqn13", "CI(RCI,M)", 13.0, 0.026, -0.02, 323.15, 54229.67550660078, 1e-6},
        {"EQL_Eqn15", "CP(RCP,M,M)", 11.0, 0.0247, -0.021, 323.15, 43271.89882893941, 1e-6},
        {"EQL_Eqn17", "CTM(RCTM,M,M)", 0.0128, 0.0461, 0.003, 323.15, 58.053805710940956, 0.001},
        {"EQL_Eqn20", "CTA(RCTA,M,A)", 5.5, 0.03, 0.005, 318.15, 22380.731957867923, 0.001},
        {"EQL_Eqn25", "CX(RCX,M,H)", 2.0e4, 0.01, -0.006, 323.15, 76198817.09318814, 0.001},
        {"EQL_Eqn29", "TC(RTC,M,M)", 1.1e8, 0.0176, 0.007, 323.15, 218790169155.73328, 1e-12},
        {"EQL_Eqn31", "TD(RTD,M,M)", 1.3e9, 0.0176, -0.008, 323.15, 2585504047676.232, 1e-12},
        {"EQL_Eqn33", "IDC(RIDC,I,K)", 3e-6, 0.09, 0.009, 323.15, 0.0161937529142292, 1.0},
        {"EQL_Eqn35", "CTP(RCTP,M,M)", 2e-3, 0.04, -0.01, 323.15, 7.677951893510078, 0.001},
        {"EQL_Eqn38", "CTS(RCTS,M,S)", 0.05, 0.035, 0.011, 323.15, 164.64925333854558, 0.001},
        {"EQL_Eqn42", "BS(RBS,M)", 0.3, 0.06, -0.012, 323.15, 1517.6490422231286, 1e-6},
        {"EQL_Eqn44", "SCB(RSCB,M,M)", 0.02, 0.05, 0.002, 323.15, 92.7371675659619, 1e-6},
    };
    auto b = Everything();
    SetAll(*b, gel);
    // With P in bar and AV in m3/kmol, the factor 0.0001 turns their product into GJ/kmol, the
    // unit of AE.
    SetAll(*b, {{"P", 9}, {"TK", 328.15}});
    for (const auto& r : rows) {
        const std::string keys = r.keys;
        SetAll(*b, {{"K0_" + keys, r.k0}, {"AE_" + keys, r.ae}, {"AV_" + keys, r.av}, {"TR_" + keys, r.tr}});
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.law);
        const std::string k = std::string("K_") + r.keys;
        b->Set(k, Num(r.k));
        EXPECT_NEAR(b->ResidualOf(r.law), 0.0, 1e-11 * r.scale * r.k);
        b->Set(k, Num(r.k * 1.001));
        // A residual of zero would also come from a law with the wrong scale or sign. Moving K up
        // by 0.1 % must move the residual by exactly that share of the scaled constant, which
        // settles both.
        EXPECT_NEAR(b->ResidualOf(r.law), r.scale * r.k * 0.001, 1e-9 * r.scale * r.k);
    }
}

TEST(PvcMechanism, TheRatesRadicalsAndDeadMomentsOfVinylChlorideWithAComonomer) {
    // Vinyl chloride M with a comonomer M2 at 55 °C: concentrations in kmol/m3, rate constants per
    // hour, each pair of monomers with constants of its own so that a swapped index shows.
    auto b = Mechanism(kt::With(kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets()), {{"MONSET", "{M, M2}"}, {"ATTS", "{SMOM, TMOM}"}}),
                       {{"A_SI", "1"}, {"B_SI", "2"}, {"C_SI", "0.5"}, {"HNU_SI", "4"}, {"NRAD(I)", "2"}, {"EFF(I)", "0.6"}},
                       {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"});
    // In the two-monomer constants the first key is the radical's end monomer and the second the
    // monomer it takes up. Propagation onto M is thus 4.2e7 * 12.5 * 2e-8 = 10.5 from M ends and
    // 2.3e8 * 12.5 * 5e-9 = 14.375 from M2 ends; swapping the keys would make the latter 0.6875.
    // The values are not a solution of the model, so the residuals come out nonzero.
    SetAll(*b, {{"CONC(I)", 0.004},
                {"CONC(C)", 0.02},
                {"CONC(M)", 12.5},
                {"CONC(M2)", 1.5},
                {"CONC(A)", 0.05},
                {"CONC(H)", 0.001},
                {"CONC(S)", 0.3},
                {"CONC(K)", 0.002},
                {"MU0(M)", 2e-8},
                {"MU0(M2)", 5e-9},
                {"CONR", 1e-10},
                {"LAM1(M)", 3.0},
                {"LAM1(M2)", 0.4},
                {"GF(INIT-EFF)", 0.7},
                {"K_ID(RID,I)", 0.08},
                {"K_IDC(RIDC,I,K)", 0.5},
                {"K_SI(RSI,M,C)", 2e-4},
                {"K_SI(RSI,M2,C)", 3e-4},
                {"K_CI(RCI,M)", 4e4},
                {"K_CI(RCI,M2)", 3e4},
                {"K_CP(RCP,M,M)", 4.2e7},
                {"K_CP(RCP,M,M2)", 1.1e7},
                {"K_CP(RCP,M2,M)", 2.3e8},
                {"K_CP(RCP,M2,M2)", 1.3e7},
                {"K_CTM(RCTM,M,M)", 4.5e4},
                {"K_CTM(RCTM,M,M2)", 2e4},
                {"K_CTM(RCTM,M2,M)", 6e5},
                {"K_CTM(RCTM,M2,M2)", 3e4},
                {"K_CTA(RCTA,M,A)", 2e6},
                {"K_CTA(RCTA,M2,A)", 3e6},
                {"K_CX(RCX,M,H)", 5e7},
                {"K_CX(RCX,M2,H)", 7e7},
                {"K_CTS(RCTS,M,S)", 1e3},
                {"K_CTS(RCTS,M2,S)", 2e3},
                {"K_BS(RBS,M)", 10},
                {"K_BS(RBS,M2)", 20},
                {"K_CTP(RCTP,M,M)", 50},
                {"K_CTP(RCTP,M,M2)", 60},
                {"K_CTP(RCTP,M2,M)", 70},
                {"K_CTP(RCTP,M2,M2)", 80},
                {"RATES(I)", -0.0003},
                {"RATES(A)", -0.002},
                {"RATES(H)", -1e-4},
                {"RATES(S)", -1e-4},
                {"RATES(M)", -20},
                {"ALPHA(M)", 100},
                {"ALPHA(M2)", 0},
                {"X(I)", 0.0003},
                {"RHOL", 13.5},
                // molecular weights: vinyl chloride, vinyl acetate, the polymer as its repeat unit
                {"MWS(I)", 346},
                {"MWS(C)", 100},
                {"MWS(M)", 62.5},
                {"MWS(M2)", 86.09},
                {"MWS(A)", 120},
                {"MWS(H)", 110},
                {"MWS(S)", 84},
                {"MWS(P)", 62.5},
                {"CONC(P)", 0.004},
                {"RSEG(SEGM,SFLOW)", 7.0},
                {"RSEG(SEGM2,SFLOW)", 0.8},
                {"POLSEG(SEGM,SFLOW)", 5000},
                {"POLSEG(SEGM2,SFLOW)", 400},
                {"POLSCALAR(SMOM)", 2e5},
                {"POLSCALAR(TMOM)", 3e5},
                {"RPOLY", 0.4},
                {"CORR", -0.01},
                {"RATES(P)", 0.005},
                {"LAM2", 50},
                {"LAM3", 1e4},
                {"SFRAC(M)", 0.8},
                {"SFRAC(M2)", 0.1}});
    // The special-initiation item of monomer n: K_SI (1e-05 + [C])^1 ((1e-05 + [n])^2 (1e-05 + 4)^0.5).
    const double siM = 2e-4 * 0.02001 * (12.50001 * 12.50001 * std::sqrt(4.00001));
    // For M2 this is 6.003e-6 * 2.25003 * 2.0000025, about 2.7014e-5. The exponents 1, 2 and 0.5
    // and the 4 under the root are the "A_SI", "B_SI", "C_SI" and "HNU_SI" given above.
    const double siM2 = 3e-4 * 0.02001 * (1.50001 * 1.50001 * std::sqrt(4.00001));
    const struct {
        const char* equation;
        // Position among the equations of the same name, counted from 0. For EQL_Eqn45, 50, 51 and
        // 54 it picks the monomer, M before M2.
        int nth;
        // Written out in terms of the inputs so that each term can be traced to its values. The
        // first moment of M, for instance, is 3.0 - (0.001 * 5000) * (0.004 * 62.5) = 3.0 - 1.25 =
        // 1.75.
        double residual;
    } rows[] = {
        {"EQL_Eqn1", 0, 0.004 - 0.0003 * 13.5},
        // thermal and catalysed decomposition of the initiator
        {"EQL_Eqn3", 0, 10000.0 * -0.0003 + 10000.0 * (0.08 * 0.004 + 0.5 * 0.004 * 0.002)},
        {"EQL_Eqn9", 0, 10000.0 * (siM + siM2)},
        // the agent, the inhibitor and the solvent on the live radicals of either end monomer
        {"EQL_Eqn21", 0, 1e8 * -0.002 + 1e8 * (2e6 * 0.05 * 2e-8 + 3e6 * 0.05 * 5e-9)},
        {"EQL_Eqn26", 0, 1e8 * -1e-4 + 1e8 * (5e7 * 0.001 * 2e-8 + 7e7 * 0.001 * 5e-9)},
        {"EQL_Eqn39", 0, 1e8 * -1e-4 + 1e8 * (1e3 * 0.3 * 2e-8 + 2e3 * 0.3 * 5e-9)},
        // special and chain initiation, propagation and transfer onto the monomer from either end
        {"EQL_Eqn45", 0,
         (siM + 4e4 * 1e-10 * 12.5) + (-20 + ((4.2e7 * 12.5 * 2e-8 + 2.3e8 * 12.5 * 5e-9) + (4.5e4 * 12.5 * 2e-8 + 6e5 * 12.5 * 5e-9)))},
        {"EQL_Eqn45", 1, (siM2 + 3e4 * 1e-10 * 1.5) + ((1.1e7 * 1.5 * 2e-8 + 1.3e7 * 1.5 * 5e-9) + (2e4 * 1.5 * 2e-8 + 3e4 * 1.5 * 5e-9))},
        // chain initiation by CONR against decomposition (NRAD 2, EFF 0.6, GF 0.7), transfer to agent
        // and solvent, scission
        {"EQL_Eqn49", 0,
         1e5 * 1e-10 * (4e4 * 12.5 + 3e4 * 1.5) - 1e5 * ((2 * 0.6 * (0.7 * 0.08 * 0.004) + (2e6 * 0.05 * 2e-8 + 3e6 * 0.05 * 5e-9)) +
                                                         ((1e3 * 0.3 * 2e-8 + 2e3 * 0.3 * 5e-9) + (10 * 2e-8 + 20 * 5e-9)))},
        // transfer to monomer, agent, inhibitor, scission, solvent and polymer from each end monomer
        {"EQL_Eqn50", 0,
         0.001 * 100 - 0.001 * (((4.5e4 * 12.5 + 2e4 * 1.5) + 2e6 * 0.05) + ((5e7 * 0.001 + 10) + (1e3 * 0.3 + (50 * 3.0 + 60 * 0.4))))},
        {"EQL_Eqn50", 1, -0.001 * (((6e5 * 12.5 + 3e4 * 1.5) + 3e6 * 0.05) + ((7e7 * 0.001 + 20) + (2e3 * 0.3 + (70 * 3.0 + 80 * 0.4))))},
        // the segment flows built in, by the monomers' weights, at the scale 0.001 of "SFLOW"
        {"EQL_Eqn46", 0, 0.4 - (62.5 * 7.0 + 86.09 * 0.8) * 0.001},
        // the mass rates of the initiator, agent, solvent and inhibitor (the co-initiator's rate is 0)
        {"EQL_Eqn47", 0, -0.01 - ((-0.0003 * 346 + 0.0) + ((-0.002 * 120 + -1e-4 * 84) + -1e-4 * 110))},
        {"EQL_Eqn48", 0, 0.005 * 62.5 + (-0.01 - 0.4)},
        // the dead polymer's moments from its attributes times its mass concentration 0.004 * 62.5
        {"EQL_Eqn51", 0, 3.0 - (0.001 * 5000) * (0.004 * 62.5)},
        {"EQL_Eqn51", 1, 0.4 - (0.001 * 400) * (0.004 * 62.5)},
        {"EQL_Eqn52", 0, 0.001 * 50 - 0.001 * ((1.0 * 2e5) * (0.004 * 62.5))},
        {"EQL_Eqn53", 0, 1e-6 * 1e4 - 1e-6 * ((1000.0 * 3e5) * (0.004 * 62.5))},
        {"EQL_Eqn54", 0, 0.8 - 3.0 / (1e-5 + (3.0 + 0.4))},
        {"EQL_Eqn54", 1, 0.1 - 0.4 / (1e-5 + (3.0 + 0.4))},
    };
    // The tolerance is relative to the expected residual, so each row needs one that is not zero;
    // an expected 0 would demand an exact match.
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::abs(r.residual)) << r.equation << " " << r.nth;
}

TEST(PvcMechanism, TheInspectorBuildsTheExampleOverAStandInOfEveryExternal) {
    // This model is built only to learn the names of its externals, which the command line then
    // has to list one by one.
    auto built = Mechanism({});
    std::string externals;
    // The cast is to a reference, so a model that is not a container throws here instead of giving
    // an empty list.
    for (const auto& e : inspect::Externals(dynamic_cast<EQL_Container&>(built->Model()))) externals += " --external " + e.name;
    // The sets are those of the first table case, with the species sets and the selected
    // attributes spelled out as well. Single quotes keep the braces, parentheses and spaces of
    // each setting together as one shell argument.
    const std::string example =
        "PVC_FRMECH --components I,M,P" + externals +
        " --set 'INISET={I}' --set 'MONSET={M}' --set 'POLYMER={P}' --set 'POLYATTSEL={ZMOM, SFLOW}' --set 'IDSET={ID}' --set 'CISET={CI}'"
        " --set 'CPSET={CP}' --set 'CTMSET={CTM}' --set 'TCSET={TC}' --set 'TDSET={TD}'";
    const struct {
        const char* more;
        const char* decomposition;  // the equation of K_ID
    } rows[] = {{"", "EQL_Eqn5"}, {" --set 'REACTION(INIT-DEC)=Hide'", "EQL_Eqn4"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.decomposition);
        const kt::Inspected out = kt::RunInspector(example + r.more);
        // Both this check and the one inside the search end the test at once, because looking
        // further through the output of a failed run would only add misleading failures.
        ASSERT_EQ(out.status, 0) << out.out;
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos);
        // The same ten equations as in the first table case, now with their running index. Hiding
        // the decomposition changes the name at index 4 and neither the index nor the group of any
        // line.
        const Names expected = {"EQL_Eqn1 [index 0, group 1]",
                                "EQL_Eqn1 [index 1, group 1]",
                                "EQL_Eqn1 [index 2, group 1]",
                                "EQL_Eqn3 [index 3, group 3]",
                                std::string(r.decomposition) + " [index 4, group 3]",
                                "EQL_Eqn13 [index 5, group 5]",
                                "EQL_Eqn15 [index 6, group 6]",
                                "EQL_Eqn17 [index 7, group 7]",
                                "EQL_Eqn29 [index 8, group 10]",
                                "EQL_Eqn31 [index 9, group 11]"};
        size_t at = 0;
        for (const auto& e : expected) {
            // Each search starts where the previous line was found, so the lines must appear in
            // this order, though other text may stand between them. The leading blanks and the
            // closing colon tie the match to a whole entry.
            const size_t found = out.out.find("  " + e + ":", at);
            ASSERT_NE(found, std::string::npos) << e << "\n" << out.out;
            at = found;
        }
    }
}

}  // namespace pvc_frmech_test
