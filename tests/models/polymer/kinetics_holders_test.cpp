// The polymer kinetics holders: which equations their gel-effect classes and options make and what
// their assignments give (one table), the gel-effect correlations and floors at hand-computed points,
// the configurations the equations cannot build on refused by name, the rate procedure's law through
// the plug-flow holder, and the inspector building each holder with its sub-models.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/plug_kinetics.h"
#include "support/pvc_holder.h"
#include "support/tool_run.h"

namespace kinetics_holders_test {

using kt::Num;

// How many equations of each name in a row, in emission order; a call's outputs ("EQL_Eqn2[1_4]")
// count under the call's name.
std::vector<std::pair<std::string, int>> Counts(const eqx::EquationSet& set) {
    // Run-length counts: a name that comes back after another one opens a new entry instead of
    // adding to its earlier one. Interleaving therefore stays visible, so the emission order
    // Eqn17, Eqn18, Eqn17, Eqn18 gives four entries of 1, not two of 2.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : set.Equations()) {
        // Without a bracket find gives npos and substr keeps the whole name. With one the cut
        // comes before it, so "EQL_Eqn2[1_4]" counts as "EQL_Eqn2".
        const std::string name = e.name.substr(0, e.name.find('['));
        if (out.empty() || out.back().first != name)
            out.emplace_back(name, 1);
        else
            ++out.back().second;
    }
    // An equation set without equations gives an empty list, which is equal to an empty Counted.
    return out;
}

using Counted = std::vector<std::pair<std::string, int>>;

// The value as the model writes it: a string keeps its quotes and a set its braces, hence
// expectations such as "\"CP\"" and "{CP}".
std::string Text(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

// The same row over an empty component list.
kt::Configuration NoComponents(kt::Configuration c) {
    // The row arrives by value, so clearing the list changes this copy alone. Everything else in
    // the row stays as the caller made it.
    c.components.clear();
    return c;
}

// One row of the table below: the label names it in a failure, the row is what gets built, and the
// check runs on the built model and may set values in it.
struct Case {
    const char* label;
    kt::Configuration row;
    std::function<void(kt::Built&)> check;
};

// Each check compares the full run of equation names or looks for chosen ones, and some then read
// a residual to show which element an equation belongs to. The second argument of ResidualOf
// counts from 0 among the equations of one name.
TEST(KineticsHolders, TheGelEffectAndTheOptionsChooseTheEquations) {
    // Shared by the PVC rows that need the propagation reaction. The user's correlation of
    // termination reads the propagation constant, so those rows cannot be built without it.
    const kt::Settings propagation = {{"REACTION(PROPAGATION)", "Yes"}};
    const Case cases[] = {
        {"no gel effect: the absolute temperature and a factor 1 per class", kt::FreeRadical("", {}, {.holder = "FREERADICAL"}),
         [](kt::Built& b) {
             // One temperature equation and one factor equation for each of the eight gel-effect
             // classes.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 8}}));
             b.Set("GF(INIT-EFF)", "0.25");
             // Index 4 is the fifth class in set order, INIT-EFF after the four CHAT classes. The
             // residual is the factor minus 1, here 0.25 - 1 = -0.75, which binary holds exactly,
             // so plain equality will do.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn2", 4), -0.75);
         }},
        {"the switch and the correlation in any letter case: \"hide\" the factor 1, \"CORRELATION 2\" the second correlation",
         kt::FreeRadical(
             "",
             {{"FR1.GELEFFECT(CHAT-POL)", "hide"}, {"FR1.GELEFFECT(TERMINATION)", "Yes"}, {"FR1.GELCORR(TERMINATION)", "CORRELATION 2"}},
             {.holder = "FREERADICAL"}),
         [](kt::Built& b) {
             // The eight classes split three ways: CHAT-POL hidden goes to Eqn3, TERMINATION with
             // the second correlation to Eqn5, and the six untouched ones stay with Eqn2. A switch
             // compared with regard to case would leave a different split.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 6}, {"EQL_Eqn3", 1}, {"EQL_Eqn5", 1}}));
         }},
        {"the second version without correlations: the factor of number 0 alone",
         kt::FreeRadical("", {}, {.secondVersion = true, .holder = "FREERADICAL2"}),
         [](kt::Built& b) {
             // Number 0 has its equation Eqn2 even when no correlation is asked for, so the factor
             // set starts at 0 and is not empty.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 1}}));
             EXPECT_EQ(Text(b, "EQL_GF_SET1"), "{0}");
         }},
        {"the second version with its gel effects off: the factor 1 of every correlation, whatever its type",
         kt::FreeRadical("", {{"FR1.NGEL", "2"}, {"FR1.GELEFFECTS", "no"}, {"FR1.GELCORRELATION(2)", "Correlation 1"}},
                         {.secondVersion = true, .holder = "FREERADICAL2"}),
         [](kt::Built& b) {
             // NGEL = 2 adds the numbers 1 and 2 to number 0. With the effects off both take the
             // factor 1 of Eqn3, and the correlation type given for number 2 makes no equation of
             // its own.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 1}, {"EQL_Eqn3", 2}}));
             EXPECT_EQ(Text(b, "EQL_GF_SET1"), "{0, 1, 2}");
             b.Set("GF(2)", "0.4");
             // Eqn3 starts at number 1, so index 1 is GF(2): 0.4 - 1 = -0.6.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn3", 1), -0.6);
         }},
        {"the PVC holder without a gel effect likewise", kt::PvcHolder("", {}),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 8}}));
         }},
        {"a hidden gel effect is the factor 1, whatever its correlation",
         kt::PvcHolder("", {}, {{"GELEFFECT(CHAT-POL)", "hide"}, {"GELCORR(CHAT-POL)", "Correlation 1"}}),
         [](kt::Built& b) {
             // CHAT-POL leaves the eight classes of Eqn2 for Eqn8 and seven remain. An Eqn9 in
             // this list would mean that the hidden class had still reached its correlation.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 7}, {"EQL_Eqn8", 1}}));
             b.Set("GF(CHAT-POL)", "0.5");
             // The one Eqn8 belongs to the hidden class: 0.5 - 1 = -0.5.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn8"), -0.5);
         }},
        {"the user's correlation: the free-volume factors of termination and of propagation and transfer to monomer only",
         kt::PvcHolder("", {}, kt::With(propagation, kt::EveryGelEffect())),
         [](kt::Built& b) {
             // The pair Eqn17 and Eqn18 comes twice, once for transfer to monomer and once for
             // propagation: the factor 1 above the critical free volume and the floored factor
             // otherwise. Both branches are emitted for a class, and the point decides which is in
             // force.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1},
                                                       {"EQL_Eqn3", 1},
                                                       {"EQL_Eqn4", 1},
                                                       {"EQL_Eqn5", 1},
                                                       {"EQL_Eqn6", 1},
                                                       {"EQL_Eqn7", 1},
                                                       {"EQL_Eqn17", 1},
                                                       {"EQL_Eqn18", 1},
                                                       {"EQL_Eqn17", 1},
                                                       {"EQL_Eqn18", 1},
                                                       {"EQL_Eqn11", 1},
                                                       {"EQL_Eqn12", 1},
                                                       {"EQL_Eqn13", 1},
                                                       {"EQL_Eqn14", 1},
                                                       {"EQL_Eqn15", 1},
                                                       {"EQL_Eqn16", 1}}));
         }},
        {"termination alone: the phase's free volume without the critical one of propagation",
         kt::PvcHolder("", {}, kt::With(propagation, {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}})),
         [](kt::Built& b) {
             // The shape is tested here by presence and absence instead of a full count, since the
             // row is about which group of equations termination brings along.
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn3").size(), 1u);
             EXPECT_EQ(set.FindAll("EQL_Eqn4").size(), 1u);
             // The critical free volume serves propagation and transfer to monomer. With neither
             // on the user's correlation, its equations and the branch that compares with it have
             // to be gone.
             for (const char* none : {"EQL_Eqn5", "EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn17"}) EXPECT_TRUE(set.FindAll(none).empty()) << none;
         }},
        {"propagation switched on by the user: its code, its reaction set and its rate parameters at 0 and fixed",
         kt::PvcHolder("", {}, propagation),
         [](kt::Built& b) {
             // One switch runs through a chain: it puts the code into RXNARRAY, the codes make up
             // RXNSET, and each type's own set takes its code from there. TCSET stays empty
             // because combination was not switched on.
             EXPECT_EQ(Text(b, "RXNARRAY(PROPAGATION)"), "\"CP\"");
             EXPECT_EQ(Text(b, "RXNSET"), "{CP}");
             EXPECT_EQ(Text(b, "CPSET"), "{CP}");
             EXPECT_EQ(Text(b, "TCSET"), "{}");
             // The number after the value is that of the assigning statement, and for ExpectSpec
             // that of the statement which fixes the variable. Value and specification come from
             // neighbouring statements, here 62 and 63.
             kt::ExpectAssigned(b, {"K0_CP(CP,VCM,VCM)", "0", 62});
             kt::ExpectAssigned(b, {"AE_CP(CP,VCM,VCM)", "0", 64});
             kt::ExpectSpec(b, {"K0_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 63});
             kt::ExpectSpec(b, {"AV_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 66});
             kt::ExpectSpec(b, {"TR_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 67});
         }},
        {"the one monomer is the monomer", kt::PvcHolder("", {}),
         [](kt::Built& b) {
             // AMON holds the component's name as a string, so its text is quoted.
             kt::ExpectAssigned(b, {"AMON", "\"VCM\"", 2});
         }},
        {"the free-radical equations of the plug-flow holder", kt::PlugKinetics("", {{"FR1.REACTION(PROPAGATION)", "Yes"}}),
         [](kt::Built& b) {
             // Eleven components give eleven rate equations (Eqn1) and eleven ties of the mole
             // fractions (Eqn7). Eqn5, Eqn6 and Eqn8 stand once each: the molecular weight from
             // the fractions, the polymer's fraction and the density.
             EXPECT_EQ(Counts(b.Equations()),
                       (Counted{{"EQL_Eqn1", 11}, {"EQL_Eqn5", 1}, {"EQL_Eqn6", 1}, {"EQL_Eqn7", 11}, {"EQL_Eqn8", 1}}));
             // The two index sets decide which kinetics sub-model exists. One holds the element 1
             // and the other is empty, so there is an FR(1) and no ZN(1).
             EXPECT_EQ(Text(b, "EQL_FR_SET1"), "{1}");
             EXPECT_EQ(Text(b, "EQL_ZN_SET1"), "{}");
             // The structure's name is handed down two levels, from the plug-flow holder to the
             // free-radical holder and from there to its mechanism.
             EXPECT_EQ(Text(b, "FR(1).FR"), "\"FR1\"");
             EXPECT_EQ(Text(b, "FR(1).FRM.FR"), "\"FR1\"");
         }},
        {"the Ziegler-Natta equations over two catalysts: two ties per site and attribute",
         kt::PlugKinetics("", {}, {.kinetics = "zeigler natta", .twoCatalysts = true}),
         [](kt::Built& b) {
             // The runs of 2 are one tie per catalyst, CAT and then CAT2. Eqn11 and Eqn12 tie the
             // site attributes and their rates, Eqn13 and Eqn14 the scalar attributes and theirs;
             // the last two come round twice. The 15s are the components.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15},
                                                       {"EQL_Eqn9", 15},
                                                       {"EQL_Eqn10", 1},
                                                       {"EQL_Eqn11", 2},
                                                       {"EQL_Eqn12", 2},
                                                       {"EQL_Eqn13", 2},
                                                       {"EQL_Eqn14", 2},
                                                       {"EQL_Eqn13", 2},
                                                       {"EQL_Eqn14", 2}}));
             EXPECT_EQ(Text(b, "ZN(1).ZN"), "\"ZN1\"");
         }},
        {"the second plug-flow holder: the second free-radical holder on the second structure, the molar rates without a volume",
         kt::PlugKinetics("", {{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.secondVersion = true}),
         [](kt::Built& b) {
             // The equation names and counts are the same as those of the first holder, so the
             // sub-model and the form of Eqn1 have to be told apart by other means below.
             EXPECT_EQ(Counts(b.Equations()),
                       (Counted{{"EQL_Eqn1", 11}, {"EQL_Eqn5", 1}, {"EQL_Eqn6", 1}, {"EQL_Eqn7", 11}, {"EQL_Eqn8", 1}}));
             EXPECT_EQ(Text(b, "FR(1).FR"), "\"FR1\"");
             EXPECT_EQ(Text(b, "FR(1).EQL_GF_SET1"), "{0}");  // a member of the second holder alone
             b.Set("RATEPOL(MON)", "3");
             b.Set("MWS(MON)", "28");
             b.Set("RI(MON)", "7");
             // Index 3 is MON, the fourth component. Without a volume the residual is 84 - 7 = 77;
             // the first holder multiplies the 7 by VL.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn1", 3), 3 * 28 - 7);
         }},
        {"a procedure without sites", kt::PlugKinetics("", {}, {.method = "procedure"}),  // in any letter case
         [](kt::Built& b) {
             // The 19 outputs of the one call are 15 component rates, 2 scalar attribute rates and
             // 2 segment rates. Each output counts as an equation under the call's name.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn2", 19}}));
             // With the procedure neither kinetics sub-model is built, so both index sets are
             // empty.
             EXPECT_EQ(Text(b, "EQL_FR_SET1"), "{}");
             EXPECT_EQ(Text(b, "EQL_ZN_SET1"), "{}");
         }},
        {"a procedure over no components: no molar rate, no fraction to share",
         NoComponents(kt::PlugKinetics("", {}, {.method = "Procedure"})),
         [](kt::Built& b) {
             // the call's outputs alone: the rates of the two scalar attributes and of the two segments
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn2", 2 + 2}}));
             // The equal share 1/n is given per component. With no components there is no element
             // of Z, and so no division by a count of 0.
             EXPECT_EQ(kt::ElementKeys(b, "Z"), kt::Names{});
         }},
        {"a procedure over sites and catalyst attributes",
         kt::PlugKinetics("", {}, {.method = "Procedure", .sites = "{1,2}", .catalystAttributes = "{CDSFLOW}"}),
         [](kt::Built& b) {
             // In the order of the outputs: 15 component rates, 4 site attribute rates (two sites,
             // two attributes), 4 site segment rates (two segments, two sites), 1 scalar catalyst
             // rate and 2 catalyst site rates.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn3", 15 + 4 + 4 + 1 + 2}}));
         }},
        {"a procedure over sites without catalyst attributes", kt::PlugKinetics("", {}, {.method = "Procedure", .sites = "{1,2}"}),
         [](kt::Built& b) {
             // The scalar catalyst rate drops out, 25 outputs instead of 26, and the call is a
             // different equation, Eqn4, because its argument list is shorter.
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn4", 15 + 4 + 4 + 2}}));
         }},
    };
    // Each row is built anew, so the values a check sets cannot reach the next row. The trace puts
    // the label on any failure inside a check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = kt::Build(c.row);
        c.check(*b);
    }
}

// What the assignments of each holder give, each value with its statement: the vocabulary, the
// switches' defaults and the user's switches standing against them (in any letter case "No" is off
// and every other value on), the reaction and gel-effect sets they make, the parameters each switch
// fixes, the constants; the plug-flow holders' bounds of the absolute temperature from the flowsheet
// limits and their mechanism on the holder's structure.
TEST(KineticsHolders, TheAssignmentsGiveEachHoldersDefaultsAndFollowItsSwitches) {
    // Goes in as a set given from outside the PVC holder, next to the switch that turns
    // decomposition on. IDSET then holds its code while the arrays over initiators have no
    // elements.
    const kt::Settings noInitiator = {{"INISET", "{}"}};
    // Statement numbers are part of what is expected. A statement added to a holder's assignments
    // moves those after it, as the second free-radical holder shows: EQL_GF_SET1 takes number 3
    // and TAU goes from 3 to 4.
    const struct {
        const char* label;
        kt::Configuration row;
        // Path, text and number of the assigning statement. The number 0 marks a value that no
        // statement gave: a type's default, such as the empty RXNARRAY(PROPAGATION) of a reaction
        // that is off, or the user's own, such as the code "CQ".
        std::vector<kt::Assigned> assigned;
        // Path, specification and number of the fixing statement, which is not the one that gives
        // the value: EFF(INI) is fixed by 37 and gets its 1 from 38.
        std::vector<kt::Specified> fixed;
        // The keys are compared in the order the model lists them, which is by text: a10 comes
        // between a1 and a2. An empty list asserts that the array has no element at all.
        std::vector<std::pair<std::string, kt::Names>> elements;  // array, the keys of its elements
        // The text rounds to ten significant digits: Z(MON) prints as 0.09090909091 while the
        // value is 1.0 / 11. Bounds are therefore written as the sum the model forms, -253.15 +
        // 273.15, and not as 20, since the two need not agree in the last bit. Rows without such
        // values leave the list empty.
        std::vector<std::pair<std::string, double>> exact{};      // values to the last bit
    } cases[] = {
        {"the PVC holder's defaults: no reaction and no gel effect, the initiator's data, the constants",
         kt::PvcHolder("", {}),
         {{"XPC", "1", 1},
          {"ALLREACTIONS",
           "{B-SCISSION, CHAIN-INI, CHAT-AGENT, CHAT-MON, CHAT-POL, CHAT-SOL, INHIBITION, INIT-CAT, INIT-DEC, INIT-SP, PROPAGATION, "
           "SC-BRANCH, TERM-COMB, TERM-DIS}",
           3},
          {"RXNCODE(CHAIN-INI)", "\"CI\"", 4},
          {"RXNCODE(INHIBITION)", "\"CX\"", 7},
          {"RXNCODE(SC-BRANCH)", "\"SCB\"", 17},
          {"REACTION(PROPAGATION)", "\"No\"", 18},
          {"RXNARRAY(PROPAGATION)", "\"\"", 0},
          {"RXNSET", "{}", 21},
          {"IDSET", "{}", 22},
          {"SCBSET", "{}", 35},
          {"NRAD(INI)", "2", 36},
          {"EFF(INI)", "1", 38},
          {"A_SI", "0", 51},
          {"B_SI", "1", 52},
          {"C_SI", "0", 53},
          {"HNU_SI", "0", 54},
          {"ALLGELSET", "{CHAT-AGENT, CHAT-MON, CHAT-POL, CHAT-SOL, INIT-EFF, INITIATION, PROPAGATION, TERMINATION}", 128},
          {"GELPARAMSET", "{a1, a10, a2, a3, a4, a5, a6, a7, a8, a9}", 129},
          {"GELEFFECT(TERMINATION)", "\"No\"", 130},
          {"GELSET", "{}", 133},
          {"TAU", "0.0001", 136},
          {"TAU.SCALE", "0.0001", 137},
          {"BETA", "0.0001", 138},
          {"BETA.SCALE", "0.0001", 139},
          {"VFBW", "0.001", 140},
          {"PI", "3.1415926", 141},
          {"TGM", "70", 142},
          {"ALPHA_M", "0.0009981", 143},
          {"ALPHA_P", "0.000547", 144},
          {"EPS", "1e-10", 145},
          {"A_RD", "71.52243265", 146}},
         {{"EFF(INI)", EQL_SpecType_Fixed, 37}, {"HNU_SI", EQL_SpecType_Fixed, 55}},
         {{"K0_CP", {}}, {"K0_ID", {}}, {"GELPARAMS", {}}}},
        {"the user's switches in any letter case: \"NO\" and \"no\" off, \"Hide\" and \"hide\" on",
         kt::PvcHolder("", {},
                       {{"REACTION(PROPAGATION)", "NO"},
                        {"REACTION(TERM-DIS)", "no"},
                        {"REACTION(INIT-DEC)", "Hide"},
                        {"REACTION(SC-BRANCH)", "hide"}}),
         {{"RXNARRAY(INIT-DEC)", "\"ID\"", 20},
          {"RXNARRAY(PROPAGATION)", "\"\"", 0},
          {"RXNSET", "{ID, SCB}", 21},
          {"IDSET", "{ID}", 22},
          {"CPSET", "{}", 25},
          {"TDSET", "{}", 30},
          {"SCBSET", "{SCB}", 35},
          {"K0_ID(ID,INI)", "0", 39},
          {"AE_ID(ID,INI)", "0", 41}},
         {{"K0_ID(ID,INI)", EQL_SpecType_Fixed, 40},
          {"AE_ID(ID,INI)", EQL_SpecType_Fixed, 42},
          {"AV_ID(ID,INI)", EQL_SpecType_Fixed, 43},
          {"TR_ID(ID,INI)", EQL_SpecType_Fixed, 44},
          {"K0_SCB(SCB,VCM,VCM)", EQL_SpecType_Fixed, 123}},
         {{"K0_CP", {}}, {"K0_TD", {}}}},
        {"a code given another value: in the reaction set as given, in no type's set, no rate parameters",
         kt::PvcHolder("", {}, {{"REACTION(PROPAGATION)", "Yes"}, {"RXNCODE(PROPAGATION)", "CQ"}}),
         {{"RXNCODE(PROPAGATION)", "\"CQ\"", 0}, {"RXNARRAY(PROPAGATION)", "\"CQ\"", 20}, {"RXNSET", "{CQ}", 21}, {"CPSET", "{}", 25}},
         {},
         {{"K0_CP", {}}}},
        {"termination's gel effect: its ten parameters 0 and fixed, its correlation the type's default",
         kt::PvcHolder("", {}, {{"GELEFFECT(TERMINATION)", "Yes"}}),
         {{"GELARRAY(TERMINATION)", "\"TERMINATION\"", 132},
          {"GELARRAY(PROPAGATION)", "\"\"", 0},
          {"GELSET", "{TERMINATION}", 133},
          {"GELPARAMS(TERMINATION,a1)", "0", 134},
          {"GELPARAMS(TERMINATION,a10)", "0", 134},
          {"GELCORR(TERMINATION)", "\"Correlation 2\"", 0}},
         {{"GELPARAMS(TERMINATION,a1)", EQL_SpecType_Fixed, 135}, {"GELPARAMS(TERMINATION,a9)", EQL_SpecType_Fixed, 135}},
         {{"GELPARAMS",
           {"(TERMINATION,a1)", "(TERMINATION,a10)", "(TERMINATION,a2)", "(TERMINATION,a3)", "(TERMINATION,a4)", "(TERMINATION,a5)",
            "(TERMINATION,a6)", "(TERMINATION,a7)", "(TERMINATION,a8)", "(TERMINATION,a9)"}}}},
        {"no initiator: decomposition switched on assigns nothing per initiator",
         kt::PvcHolder("", noInitiator, {{"REACTION(INIT-DEC)", "Yes"}}),
         {{"IDSET", "{ID}", 22}},
         {},
         {{"NRAD", {}}, {"EFF", {}}, {"K0_ID", {}}, {"TR_ID", {}}}},
        {"the first plug-flow free-radical holder: the ratios, the bounds of TK from the flowsheet limits, the mechanism on FR1",
         kt::FreeRadical("", {}, {.holder = "FREERADICAL"}),
         {{"T_MAX", "9726.85", 1},
          {"T_MIN", "-253.15", 2},
          {"TAU", "0.0001", 3},
          {"TAU.SCALE", "0.0001", 4},
          {"BETA", "0.0001", 5},
          {"BETA.SCALE", "0.0001", 6},
          {"TK.UPPER", "10000", 7},
          {"TK.LOWER", "20", 8},
          {"FRM.FR", "\"FR1\"", 9}},
         {},
         {},
         {{"TK.UPPER", 10000.0}, {"TK.LOWER", -253.15 + 273.15}}},
        {"the second: its factors' numbers first, the same statements one later",
         kt::FreeRadical("", {{"FR1.NGEL", "2"}}, {.secondVersion = true, .holder = "FREERADICAL2"}),
         {{"EQL_GF_SET1", "{0, 1, 2}", 3},
          {"TAU", "0.0001", 4},
          {"TAU.SCALE", "0.0001", 5},
          {"BETA", "0.0001", 6},
          {"BETA.SCALE", "0.0001", 7},
          {"TK.UPPER", "10000", 8},
          {"TK.LOWER", "20", 9},
          {"FRM.FR", "\"FR1\"", 10}},
         {},
         {{"GF", {"(0)", "(1)", "(2)"}}},
         {{"TK.UPPER", 10000.0}, {"TK.LOWER", -253.15 + 273.15}}},
        {"the plug-flow holder on the free-radical equations: the holder's element 1 on FR1, the temperature's bounds, equal "
         "fractions",
         kt::PlugKinetics("", {}),
         {{"EQL_ZN_SET1", "{}", 3},
          {"EQL_FR_SET1", "{1}", 4},
          {"T.UPPER", "9726.85", 5},
          {"T.LOWER", "-253.15", 6},
          {"Z(INI)", "0.09090909091", 7},
          {"Z(INERT)", "0.09090909091", 7},
          {"FR(1).FR", "\"FR1\"", 9}},
         {},
         {{"ZN", {}}, {"FR", {"(1)"}}},
         {{"Z(MON)", 1.0 / 11}}},
        {"the second plug-flow holder on the Ziegler-Natta equations: the kinetics' element 1 on ZN1",
         kt::PlugKinetics("", {}, {.secondVersion = true, .kinetics = "Zeigler Natta"}),
         {{"EQL_ZN_SET1", "{1}", 3}, {"EQL_FR_SET1", "{}", 4}, {"T.UPPER", "9726.85", 5}, {"ZN(1).ZN", "\"ZN1\"", 8}},
         {},
         {{"ZN", {"(1)"}}, {"FR", {}}}},
    };
    // The lists are independent of one another and nothing is set between them, so a row may fill
    // just the ones it is about.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = kt::Build(c.row);
        for (const auto& a : c.assigned) kt::ExpectAssigned(*b, a, c.label);
        for (const auto& s : c.fixed) kt::ExpectSpec(*b, s, c.label);
        for (const auto& [array, keys] : c.elements) EXPECT_EQ(kt::ElementKeys(*b, array), keys) << array;
        // Real() reads the number itself, and plain equality is meant: a tolerance would hide a
        // bound computed in another way.
        for (const auto& [path, value] : c.exact) EXPECT_EQ(kt::Property(*b, path).Real(), value) << path;
    }
}

// The two correlations of the free-radical holder at XP = 0, where the offset 1e-05 stands for XP,
// and at XP = 0.2 with every parameter of its own.
TEST(KineticsHolders, TheCorrelationsAtHandComputedPoints) {
    // TERMINATION names no correlation and so takes the type's default, the second one (Eqn5),
    // while PROPAGATION asks for the first (Eqn4). One model thus carries both correlations.
    auto b = kt::Build(kt::FreeRadical(
        "", {{"FR1.GELEFFECT(PROPAGATION)", "Yes"}, {"FR1.GELCORR(PROPAGATION)", "Correlation 1"}, {"FR1.GELEFFECT(TERMINATION)", "Yes"}},
        {.holder = "FREERADICAL"}));
    // Element 0 is a filler, so that the index equals the number in the parameter's name: a[10] is
    // a10 = 1.5.
    const double a[] = {0.0, 0.5, 0.001, 0.3, 0.002, 0.1, 0.0005, 0.2, 0.0001, 0.4, 1.5};
    for (int k = 1; k <= 10; ++k) b->Set("FR1.GELPARAMS(TERMINATION,a" + std::to_string(k) + ")", Num(a[k]));
    b->Set("FR1.GELPARAMS(PROPAGATION,a1)", "2");
    b->Set("FR1.GELPARAMS(PROPAGATION,a2)", "3");
    b->Set("FR1.GELPARAMS(PROPAGATION,a3)", "0.5");
    b->Set("TK", "300");
    // With both factors at 1 a residual is 1 minus the correlation's value, which is the form of
    // the expected numbers below.
    b->Set("GF(PROPAGATION)", "1");
    b->Set("GF(TERMINATION)", "1");
    b->Set("XP", "0");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn4"), 1 - 1.9812046424568108, 1e-12);  // a1 / (1 + a2 1e-05^a3)
    // An exponent of 2 makes the point easy to follow by hand: a1 + a2 TK = 0.5 + 0.001 * 300 =
    // 0.8, with the offset 0.80001, squared 0.6400160001. The terms in the conversion play no part
    // at XP = 0.
    b->Set("FR1.GELPARAMS(TERMINATION,a10)", "2");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), 1 - 0.6400160000999998, 1e-12);  // (1e-05 + a1 + a2 TK)^a10
    // Back to the table's own a10 before the second point. The expected value of Eqn5 there rests
    // on 1.5.
    b->Set("FR1.GELPARAMS(TERMINATION,a10)", "1.5");
    b->Set("XP", "0.25");
    // The offset is added to XP here too: 2 / (1 + 3 * sqrt(0.25001)) is about 0.79999, which
    // leaves 0.20001. Without it the residual would be 0.2, far outside the tolerance.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn4"), 0.20000959978880561, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), 0.4189864122767436, 1e-12);
}

// The free-radical holder's absolute temperature and factors 1 at a point where every operand has a
// value of its own.
TEST(KineticsHolders, TheAbsoluteTemperatureAndTheFactorsOne) {
    // "Hide" moves CHAT-MON from Eqn2 to Eqn3, so the remaining classes close up: index 0 of Eqn2
    // is CHAT-AGENT and index 1 is CHAT-POL.
    auto b = kt::Build(kt::FreeRadical("", {{"FR1.GELEFFECT(CHAT-MON)", "Hide"}}, {.holder = "FREERADICAL"}));
    b->Set("T", "60");
    b->Set("TK", "330");
    b->Set("GF(CHAT-AGENT)", "0.14");
    b->Set("GF(CHAT-MON)", "0.13");
    b->Set("GF(CHAT-POL)", "0.17");
    // 330 - (60 + 273.15) = -3.15, the absolute temperature minus its value from T.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), -3.15, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2"), -0.86, 1e-15);
    // 0.17 - 1 = -0.83 is the factor of CHAT-POL. If CHAT-MON still had an Eqn2, this index would
    // give 0.13 - 1 = -0.87.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2", 1), -0.83, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), -0.87, 1e-15);
}

// The second free-radical holder's equations at a point where every operand has a value of its own:
// correlation 1 of the first type, correlation 2 of the second, at XP = 0.25 and TK = 300.
TEST(KineticsHolders, TheSecondHoldersEquationsAtAPoint) {
    // Number 2 is left without a correlation and takes the second one by default, so Eqn4 belongs
    // to number 1 and Eqn5 to number 2.
    auto b = kt::Build(kt::FreeRadical("", {{"FR1.NGEL", "2"}, {"FR1.GELEFFECTS", "Yes"}, {"FR1.GELCORRELATION(1)", "Correlation 1"}},
                                       {.secondVersion = true, .holder = "FREERADICAL2"}));
    // The same parameters as for the first holder, again with a filler at index 0. The residuals
    // of Eqn4 and Eqn5 must therefore be the numbers found there at XP = 0.25 and TK = 300.
    const double a[] = {0.0, 0.5, 0.001, 0.3, 0.002, 0.1, 0.0005, 0.2, 0.0001, 0.4, 1.5};
    for (int k = 1; k <= 10; ++k) b->Set("FR1.GELPARAMETERS(2,a" + std::to_string(k) + ")", Num(a[k]));
    b->Set("FR1.GELPARAMETERS(1,a1)", "2");
    b->Set("FR1.GELPARAMETERS(1,a2)", "3");
    b->Set("FR1.GELPARAMETERS(1,a3)", "0.5");
    const std::pair<const char*, const char*> point[] = {{"T", "26.85"},   {"TK", "300"},  {"XP", "0.25"},
                                                         {"GF(0)", "0.3"}, {"GF(1)", "1"}, {"GF(2)", "1"}};
    for (const auto& [path, value] : point) b->Set(path, value);
    // T = 26.85 belongs to TK = 300, so the residual is 0 here. A zero says nothing about sign or
    // scale, which is why T moves at the end of the test.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), 300 - (273.15 + 26.85), 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2"), -0.7, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn4"), 0.20000959978880561, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), 0.4189864122767436, 1e-12);
    // 300 - 293.15 = 6.85: a lower T makes the residual positive, so it is TK minus the converted
    // T and not the reverse.
    b->Set("T", "20");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn1"), 6.85, 1e-12);
}

// The PVC holder's equations at a point where every operand has a value of its own: the parameters
// a1 to a3 of termination 1.1, 1.2, 1.3, of propagation 2.2, 2.4, 2.6, of initiation 3.3, 3.6, 3.9.
TEST(KineticsHolders, ThePvcHoldersEquationsAtAPoint) {
    // Chosen so that one model holds every equation from Eqn1 to Eqn18. Three classes take the
    // user's correlation, CHAT-AGENT is hidden, INITIATION takes the first correlation and
    // INIT-EFF the default second one, and CHAT-POL and CHAT-SOL stay untouched for Eqn2.
    kt::Settings values = {{"REACTION(PROPAGATION)", "Yes"},
                           {"GELEFFECT(TERMINATION)", "Yes"},
                           {"GELCORR(TERMINATION)", "User Correlation"},
                           {"GELEFFECT(PROPAGATION)", "Yes"},
                           {"GELCORR(PROPAGATION)", "User Correlation"},
                           {"GELEFFECT(CHAT-MON)", "Yes"},
                           {"GELCORR(CHAT-MON)", "User Correlation"},
                           {"GELEFFECT(CHAT-AGENT)", "Hide"},
                           {"GELEFFECT(INITIATION)", "Yes"},
                           {"GELCORR(INITIATION)", "Correlation 1"},
                           {"GELEFFECT(INIT-EFF)", "Yes"}};
    auto b = kt::Build(kt::PvcHolder("", {}, values));
    // There is no filler here, unlike in the tables of the tests above: a1 is at index 0, hence k
    // - 1 in the loop.
    const double initEff[] = {0.5, 0.001, 0.3, 0.002, 0.1, 0.0005, 0.2, 0.0001, 0.4, 1.5};
    // The factor 1 + 0.1 k runs from 1.1 to 2.0 and is scaled by 1, 2 and 3 for the three classes.
    // An equation that reads a parameter of the wrong class or number thus meets another value in
    // the places it uses.
    for (int k = 1; k <= 10; ++k) {
        const std::string a = "a" + std::to_string(k) + ")";
        b->Set("GELPARAMS(TERMINATION," + a, Num(1.0 * (1 + 0.1 * k)));
        b->Set("GELPARAMS(PROPAGATION," + a, Num(2.0 * (1 + 0.1 * k)));
        b->Set("GELPARAMS(INITIATION," + a, Num(3.0 * (1 + 0.1 * k)));
        b->Set("GELPARAMS(INIT-EFF," + a, Num(initEff[k - 1]));
    }
    // The variables that equations compute are set as well, so each equation is judged at the
    // given point and an error in one does not travel into the next. VFP lies above VFCP, the side
    // on which Eqn17 holds.
    const std::pair<const char*, const char*> point[] = {{"T", "60"},
                                                         {"TK", "330"},
                                                         {"TGP", "350"},
                                                         {"PHIP", "0.3"},
                                                         {"PHIPC", "0.6"},
                                                         {"VFP", "0.05"},
                                                         {"VFCP", "0.04"},
                                                         {"BSTAR", "0.8"},
                                                         {"GF2", "0.3"},
                                                         {"GF1", "0.2"},
                                                         {"GFD", "0.15"},
                                                         {"GFRD", "0.07"},
                                                         {"ASTAR", "0.9"},
                                                         {"VFCT", "0.06"},
                                                         {"KTC", "2e7"},
                                                         {"FRM.K_CP(CP,VCM,VCM)", "3e4"},
                                                         {"FRM.CONC(VCM)", "5"},
                                                         {"XP", "0.25"},
                                                         {"GF(TERMINATION)", "0.11"},
                                                         {"GF(PROPAGATION)", "0.12"},
                                                         {"GF(CHAT-MON)", "0.13"},
                                                         {"GF(CHAT-AGENT)", "0.14"},
                                                         {"GF(INITIATION)", "0.15"},
                                                         {"GF(INIT-EFF)", "0.16"},
                                                         {"GF(CHAT-POL)", "0.17"},
                                                         {"GF(CHAT-SOL)", "0.18"}};
    for (const auto& [path, value] : point) b->Set(path, value);
    // Some can be checked by eye. Eqn1 is 330 - 333.15 = -3.15, Eqn15 is GF1 - (GFD + GFRD) = 0.2
    // - 0.22 = -0.02, and Eqn16 is GF(TERMINATION) - GF1 = 0.11 - 0.2 = -0.09.
    const struct {
        const char* name;
        // Counted from 0 among the equations of the same name. For Eqn17 index 0 is CHAT-MON (0.13
        // - 1) and index 1 PROPAGATION (0.12 - 1), in the order of the class set.
        int nth;
        double residual;
    } expected[] = {
        {"EQL_Eqn1", 0, -3.1499999999999773},
        {"EQL_Eqn2", 0, -0.83},
        {"EQL_Eqn2", 1, -0.82},
        {"EQL_Eqn3", 0, -0.15337220000000001},
        {"EQL_Eqn4", 0, -10.25},
        {"EQL_Eqn5", 0, -54.29815178028522},
        {"EQL_Eqn6", 0, -0.08223840000000002},
        {"EQL_Eqn7", 0, -1.3840580410274261},
        {"EQL_Eqn8", 0, -0.86},
        {"EQL_Eqn9", 0, -3.097532569194883},
        {"EQL_Eqn10", 0, -0.43945331395510534},
        {"EQL_Eqn11", 0, -0.1960072639198539},
        {"EQL_Eqn12", 0, -0.30985780000000007},
        {"EQL_Eqn13", 0, 0.10021292983980137},
        {"EQL_Eqn14", 0, -0.466418244875},
        {"EQL_Eqn15", 0, -0.02},
        {"EQL_Eqn16", 0, -0.09},
        {"EQL_Eqn17", 0, -0.87},
        {"EQL_Eqn17", 1, -0.88},
    };
    // The tolerance grows with the residual: about 5.5e-8 for the -54.3 of Eqn5, and close to 1e-9
    // for the small ones. A fixed one would be either too tight for the first or too loose for the
    // others.
    for (const auto& e : expected)
        EXPECT_NEAR(b->ResidualOf(e.name, e.nth), e.residual, 1e-9 * (1 + std::abs(e.residual))) << e.name << " " << e.nth;
    // Below the critical free volume: the factor of propagation's free volume, floored.
    b->Set("VFP", "0.03");
    // Both classes share the factor GF2 = 0.3, which lies far above its floor of 1e-05, so the
    // residuals are 0.13 - 0.3 and 0.12 - 0.3.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18"), 0.13 - 0.3, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18", 1), 0.12 - 0.3, 1e-15);
}

// The user's correlation of the PVC holder: termination's factor never below 1e-08, propagation's and
// transfer to monomer's never below 1e-05, and 1 only above the critical free volume.
TEST(KineticsHolders, TheFreeVolumeFactorsAndTheirFloors) {
    // Transfer to monomer is left off, so there is one pair of Eqn17 and Eqn18, that of
    // propagation, and the names alone tell which branch is in force.
    auto b = kt::Build(kt::PvcHolder("", {},
                                     {{"REACTION(PROPAGATION)", "Yes"},
                                      {"GELEFFECT(TERMINATION)", "Yes"},
                                      {"GELCORR(TERMINATION)", "User Correlation"},
                                      {"GELEFFECT(PROPAGATION)", "Yes"},
                                      {"GELCORR(PROPAGATION)", "User Correlation"}}));
    // Both computed factors start below their floors: GF1 = 1e-12 under 1e-08 and GF2 = 1e-09
    // under 1e-05. The residuals then show the floors themselves.
    b->Set("GF1", "1e-12");
    b->Set("GF2", "1e-09");
    b->Set("GF(TERMINATION)", "0.5");
    b->Set("GF(PROPAGATION)", "0.5");
    // The tolerance of 1e-15 is much smaller than the floor, so both a missing floor and the
    // larger one of propagation would show.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn16"), 0.5 - 1e-08, 1e-15);
    // Above its floor the factor goes through unchanged: 0.5 - 0.03 = 0.47.
    b->Set("GF1", "0.03");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn16"), 0.47, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18"), 0.5 - 1e-05, 1e-15);
    // Gives the names of whichever of Eqn17 and Eqn18 hold at the present values, leaving out all
    // other equations. The model is captured by reference and its equations are asked for on each
    // call, so the answer follows the values set in between.
    const auto inForce = [&b] {
        std::vector<std::string> names;
        const eqx::EquationSet set = b->Equations();
        for (int e : eqx::InForce(set))
            if (set.Equations()[static_cast<size_t>(e)].name == "EQL_Eqn17" || set.Equations()[static_cast<size_t>(e)].name == "EQL_Eqn18")
                names.push_back(set.Equations()[static_cast<size_t>(e)].name);
        // One name is expected here. Two would mean that both branches bind the same factor, none
        // that it is left undetermined.
        return names;
    };
    // Exactly at the critical free volume the floored factor still holds, so the comparison for
    // the factor 1 is a strict one.
    b->Set("VFP", "0.07");
    b->Set("VFCP", "0.07");
    EXPECT_EQ(inForce(), (std::vector<std::string>{"EQL_Eqn18"}));
    // A step of 1e-07 above the critical value is enough to change the branch: there is no band
    // around the boundary.
    b->Set("VFP", "0.0700001");
    EXPECT_EQ(inForce(), (std::vector<std::string>{"EQL_Eqn17"}));
}

// A configuration whose equations would address a missing element, refused by the option, switch or
// set that lacks it.
TEST(KineticsHolders, WhatTheEquationsCannotBuildOnIsRefusedByName) {
    // A parent whose option lists more values than the two the holder serves.
    const auto widened = [](kt::Configuration c, const char* option, const char* valid) {
        // Goes in front of what the row already gives, so that the wider list of values precedes
        // the value it has to admit. The value then gets past the option's own list and meets the
        // holder's check, which is what the row is about.
        c.given.insert(c.given.begin(), {std::string(option) + ".VALID", valid});
        return c;
    };
    // Everything else the reaction-diffusion factor needs is switched on. The component list is
    // the one thing lacking, so the message has to name that and not an earlier refusal.
    kt::Configuration withoutVcm = kt::PvcHolder(
        "", {}, {{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}});
    // VCM2 takes the place of VCM: there is still a monomer, but not the one whose name the
    // equations address.
    withoutVcm.components = {"INI", "VCM2", "PVC"};
    std::erase_if(withoutVcm.given, [](const auto& s) { return s.first == "SEGMON(VCM)"; });  // no VCM to give a segment
    // Each message opens with the option, switch or set at fault and then says which equation
    // needs it. The texts are compared whole, so rewording a message means changing it here too.
    const struct {
        kt::Configuration row;
        const char* error;
    } cases[] = {
        {withoutVcm,
         "'B1.ComponentList' does not hold \"VCM\": the reaction-diffusion factor of termination reads the mechanism's concentration "
         "CONC(VCM)"},
        {widened(kt::PlugKinetics("", {}, {.kinetics = "Ziegler Natta"}), "POLKINETICS", "{Free-Radical,Zeigler Natta,Ziegler Natta}"),
         "'POLKINETICS' is \"Ziegler Natta\": neither \"Free-Radical\" nor \"Zeigler Natta\", the kinetics of the equations"},
        {widened(kt::PlugKinetics("", {}, {.method = "Equations"}), "POLMETHOD", "{Procedure,Equation,Equations}"),
         "'POLMETHOD' is \"Equations\": neither \"Procedure\" nor \"Equation\""},
        {kt::PvcHolder("", {}, {{"GELEFFECT(CHAT-MON)", "Yes"}, {"GELCORR(CHAT-MON)", "User Correlation"}}),
         "'B1.GELEFFECT(PROPAGATION)' is \"No\": the critical free volume of \"CHAT-MON\" takes its constants a1 and a2 from the "
         "gel effect of \"PROPAGATION\""},
        {kt::PvcHolder("", {}, {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}}),
         "'B1.REACTION(PROPAGATION)' leaves \"CPSET\" without \"CP\": the reaction-diffusion factor of termination reads the "
         "mechanism's propagation constant K_CP(CP, VCM, VCM)"},
        {kt::PvcHolder("", {{"MONSET", "{VCM2}"}},
                       {{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}}),
         "'MONSET' does not hold \"VCM\": the reaction-diffusion factor of termination reads the mechanism's propagation "
         "constant K_CP(CP, VCM, VCM)"},
    };
    // Building alone has to throw. A row that builds is reported with the message it should have
    // given, and the loop goes on to the next row.
    for (const auto& c : cases) {
        try {
            kt::Build(c.row);
            ADD_FAILURE() << c.error;
        } catch (const EQL_HostError& e) {
            // Just the host's error type is caught. Any other exception leaves the loop and fails
            // the test, so it cannot pass for a refusal.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The rate procedure without sites at T = 30 C, P = 2 bar: r = 0.001 (1 + 0.3) (1 + 0.002) = 0.0013026,
// the mass rate of the fourth component r 4 z, the rate of the second scalar attribute -r 2 a; and
// the molar rate from the mass rate in the liquid volume.
TEST(KineticsHolders, TheRateProcedureThroughThePlugFlowHolder) {
    // Without sites the procedure is Eqn2, whose outputs are named by group and place, both
    // counted from 1: [1_4] is the fourth component rate and [2_2] the second scalar attribute
    // rate.
    auto b = kt::Build(kt::PlugKinetics("", {}, {.method = "Procedure"}));
    b->Set("T", "30");
    b->Set("P", "2");
    b->Set("Z(MON)", "0.4");
    b->Set("POLSCALAR(SSMOM)", "5");
    // With the rates at 0 a residual is minus what the procedure returned, so its law can be read
    // off directly.
    for (const char* rate : {"RI(MON)", "RSCALAR(SSMOM)"}) b->Set(rate, "0");
    // 0 - 0.0013026 * 4 * 0.4 = -0.00208416, negative because the component's rate is positive.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2[1_4]"), -0.0013026 * 4 * 0.4, 1e-15);
    // The procedure returns a negative rate for the attribute, -0.013026, so the residual comes
    // out positive.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2[2_2]"), 0.0013026 * 2 * 5, 1e-15);
    b->Set("RATEPOL(MON)", "3");
    b->Set("MWS(MON)", "28");
    b->Set("RI(MON)", "7");
    b->Set("VL", "2.5");
    // 84 - 17.5 = 66.5: the molar rate times the molecular weight against the mass rate times the
    // liquid volume. Every number here is exact in binary, which allows plain equality. Index 3 is
    // MON again, counted from 0.
    EXPECT_EQ(b->ResidualOf("EQL_Eqn1", 3), 3 * 28 - 7 * 2.5);
}

// The ties of either plug-flow holder to its kinetics, at points where each side has a value of its
// own.
TEST(KineticsHolders, ThePlugFlowHoldersTies) {
    // The first row ties the holder to its free-radical element and the second to its
    // Ziegler-Natta element with two catalysts. The residuals are written for both holders alike,
    // since the loops below run each row on each of them.
    const struct {
        kt::Settings values;
        kt::PlugKineticsShape shape;
        // The two catalysts have values of their own, so a tie that reads the wrong one shows:
        // CATSITE gives 0.4 - 0.1 = 0.3 for CAT and 0.4 - 0.25 = 0.15 for CAT2.
        std::vector<std::pair<const char*, const char*>> point;
        // The sign says which side comes first. Eqn7 and Eqn8 are the kinetics' value minus the
        // holder's, 0.2 - 0.05 and 12 - 9, as are Eqn9 and Eqn10; Eqn11 to Eqn14 are the holder's
        // value minus the catalyst's.
        std::vector<std::pair<std::string, double>> residuals;  // name and nth as "EQL_Eqn11#1"
    } cases[] = {
        {{{"FR1.REACTION(PROPAGATION)", "Yes"}},
         {},
         {{"Z(POL)", "0.3"},
          {"MWS(POL)", "5000"},
          {"MW", "40"},
          {"FR(1).XP", "0.6"},
          {"FR(1).X(INI)", "0.2"},
          {"Z(INI)", "0.05"},
          {"FR(1).RHOL", "12"},
          {"RHOL", "9"}},
         {{"EQL_Eqn6", 0.6 * 40 - 0.3 * 5000}, {"EQL_Eqn7", 0.15}, {"EQL_Eqn8", 3}}},
        {{},
         {.kinetics = "Zeigler Natta", .twoCatalysts = true},
         {{"ZN(1).X(CAT)", "0.3"},
          {"Z(CAT)", "0.1"},
          {"ZN(1).RHOL", "8"},
          {"RHOL", "9"},
          {"CATSITE(1,CVSFLOW)", "0.4"},
          {"ZN(1).CATSITE(CAT,1,CVSFLOW)", "0.1"},
          {"ZN(1).CATSITE(CAT2,1,CVSFLOW)", "0.25"},
          {"RCATSITE(1,CVSFLOW)", "0.7"},
          {"ZN(1).RCATSITE(CAT,1,CVSFLOW)", "0.2"},
          {"ZN(1).RCATSITE(CAT2,1,CVSFLOW)", "0.45"},
          {"CATSCALAR(CDSFLOW)", "1.1"},
          {"ZN(1).CATSCALAR(CAT,CDSFLOW)", "0.3"},
          {"ZN(1).CATSCALAR(CAT2,CDSFLOW)", "0.6"},
          {"RCATSCALAR(CDSFLOW)", "2"},
          {"ZN(1).RCATSCALAR(CAT,CDSFLOW)", "0.5"},
          {"ZN(1).RCATSCALAR(CAT2,CDSFLOW)", "1.5"}},
         {{"EQL_Eqn9", 0.2},
          {"EQL_Eqn10", -1},
          {"EQL_Eqn11", 0.3},
          {"EQL_Eqn11#1", 0.15},
          {"EQL_Eqn12", 0.5},
          {"EQL_Eqn12#1", 0.25},
          {"EQL_Eqn13", 0.8},
          {"EQL_Eqn13#1", 0.5},
          {"EQL_Eqn14", 1.5},
          {"EQL_Eqn14#1", 0.5}}},
    };
    // The row is taken by value because the shape is changed for the second holder. A reference
    // would write into the table.
    for (const bool second : {false, true})
        for (auto c : cases) {
            c.shape.secondVersion = second;
            auto b = kt::Build(kt::PlugKinetics("", c.values, c.shape));
            for (const auto& [path, value] : c.point) b->Set(path, value);
            for (const auto& [name, residual] : c.residuals) {
                // "EQL_Eqn11#1" splits into the name and index 1. Without a mark the index is 0,
                // and substr with npos keeps the full name.
                const size_t hash = name.find('#');
                const int nth = hash == std::string::npos ? 0 : std::stoi(name.substr(hash + 1));
                // The suffix tells the two passes apart, since rows and names are the same in
                // both.
                EXPECT_NEAR(b->ResidualOf(name.substr(0, hash), nth), residual, 1e-12) << name << (second ? " POLPLUGPDE" : "");
            }
        }
}

// The elements each call of either plug-flow holder hands over, inputs then outputs, the first key of
// an array fastest.
TEST(KineticsHolders, WhatThePlugFlowHoldersCallsHandOver) {
    // Writes the keys as element paths: "Z" with "CAT" gives "Z(CAT)". A key may hold several
    // indices already joined by commas, so "1,SSMOM" gives "POLSITE(1,SSMOM)".
    const auto each = [](const std::string& array, const kt::Names& keys) {
        kt::Names out;
        for (const auto& k : keys) out.push_back(array + "(" + k + ")");
        return out;
    };
    // The order is that of the component list and matters, because the procedure goes by position:
    // MON is fourth here and so belongs to output [1_4].
    const kt::Names zn = {"CAT", "CAT2", "COC", "MON", "MON2", "H2", "POI", "PRE", "SOL", "AG", "DON", "BYP", "BYP2", "POL", "INERT"};
    const kt::Names fr = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"};
    // The site is the first key and runs fastest, both sites of SSMOM before those of SZMOM. The
    // scalar lists below have SZMOM first, so the two orders must not be made alike.
    const kt::Names sites = {"1,SSMOM", "2,SSMOM", "1,SZMOM", "2,SZMOM"};
    // Three keys: the segment runs fastest and then the site, with one attribute throughout.
    const kt::Names siteSegments = {"SEG,1,LSSFLOW", "SEG2,1,LSSFLOW", "SEG,2,LSSFLOW", "SEG2,2,LSSFLOW"};
    const kt::Names catalystSites = {"1,CVSFLOW", "2,CVSFLOW"};
    const kt::Names reactions = {"REACTIONS(1)", "REACTIONS(2)"};
    // The inputs that open all three procedure calls: temperature, pressure and the mole
    // fractions.
    const kt::Names state = kt::Cat({{"T", "P"}, each("Z", zn)});
    const struct {
        kt::PlugKineticsShape shape;
        // A call is found by its first output. Procedures number outputs by group and place,
        // [1_1], while the molecular weight call has a single one, [1].
        const char* first;
        // For the call without sites this makes 23 inputs (2 + 15 + 2 + 2 + 2) and 19 outputs, the
        // same 19 that are counted as Eqn2 in the first test.
        kt::Names elements;
    } cases[] = {
        {{.method = "Procedure"},
         "EQL_Eqn2[1_1]",
         kt::Cat({state, each("POLSCALAR", {"SZMOM", "SSMOM"}), each("POLSEG", {"SEG,SSFLOW", "SEG2,SSFLOW"}), reactions, each("RI", zn),
                  each("RSCALAR", {"SZMOM", "SSMOM"}), each("RSEG", {"SEG,SSFLOW", "SEG2,SSFLOW"})})},
        {{.method = "Procedure", .sites = "{1,2}", .catalystAttributes = "{CDSFLOW}"},
         "EQL_Eqn3[1_1]",
         kt::Cat({state, each("POLSITE", sites), each("POLSITESEG", siteSegments), each("CATSCALAR", {"CDSFLOW"}),
                  each("CATSITE", catalystSites), reactions, each("RI", zn), each("RSITE", sites), each("RSITESEG", siteSegments),
                  each("RCATSCALAR", {"CDSFLOW"}), each("RCATSITE", catalystSites)})},
        {{.method = "Procedure", .sites = "{1,2}"},
         "EQL_Eqn4[1_1]",
         kt::Cat({state, each("POLSITE", sites), each("POLSITESEG", siteSegments), each("CATSITE", catalystSites), reactions,
                  each("RI", zn), each("RSITE", sites), each("RSITESEG", siteSegments), each("RCATSITE", catalystSites)})},
        {{}, "EQL_Eqn5[1]", kt::Cat({each("Z", fr), {"MW"}})},
    };
    // Both holders have to hand over the same elements in the same order, so one table serves the
    // two.
    for (const bool second : {false, true})
        for (auto c : cases) {
            c.shape.secondVersion = second;
            auto b = kt::Build(kt::PlugKinetics("", {}, c.shape));
            EXPECT_EQ(kt::CallElements(*b, c.first), c.elements) << c.first << (second ? " POLPLUGPDE" : "");
        }
}

// The inspector builds each holder with its defaults and shows its sub-models, counting and emission
// agreeing; the first mechanism's polymer rates name the zeroth moment and the segment flows, which
// the component list selects. The PVC holder stands on a stand-in of each of its externals, the
// reactor's sets given to them.
TEST(KineticsHolders, TheInspectorBuildsEachHolder) {
    // The PVC holder takes its sets and many of its variables from a surrounding model. Run alone
    // it needs each of them declared as an external, or its equations would have nothing to refer
    // to.
    std::string pvc = "PVC_FREERADICAL --components INI,VCM,PVC";
    for (const char* x : {"AGSET",   "ATTS",     "CATSET", "CHI",    "CINISET", "CONVERSION", "INHSET",     "INISET",  "KTC",  "LF1",
                          "MLP",     "MONSET",   "MWS",    "P",      "PHIP",    "PHIPC",      "POLYATTSEL", "POLYMER", "RHOL", "RHOP",
                          "SEGATTS", "SEGMENTS", "SEGMON", "SFLOWC", "SMOMC",   "SOLSET",     "T",          "VP",      "X",    "ZMOMC"})
        pvc += std::string(" --external ") + x;
    // Values for the sets among the externals, since the holder's arrays are indexed by them. The
    // quotes keep braces, commas and parentheses together as one argument each.
    pvc +=
        " --set 'POLYATTSEL={ZMOM,SFLOW}' --set 'INISET={INI}' --set 'MONSET={VCM}' --set 'POLYMER={PVC}' --set 'SEGMENTS={SEGVCM}' "
        "--set 'SEGATTS={SFLOW}' --set 'ATTS={ZMOM}' --set 'SEGMON(VCM)=SEGVCM'";
    // Shared by the two plug-flow runs on the free-radical equations. They leave POLKINETICS and
    // POLMETHOD at the externals' own values, whereas the Ziegler-Natta runs set the kinetics.
    const std::string plugFreeRadical =
        " --external POLKINETICS --external POLMETHOD --component-option POLY-ATT=ZMOM,SFLOW --set 'ATTS={ZMOM}'";
    const struct {
        std::string arguments;
        // Every sub-model to be found, with its full path. For the plug-flow holders that includes
        // the mechanism two levels down, B1.FR(1).FRM.
        std::vector<const char*> models;
    } runs[] = {
        {"FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1 --component-option POLY-ATT=ZMOM,SFLOW", {"Model FRMECH V8.0 as B1.FRM"}},
        {"FREERADICAL2 --structure FR1=FRGLOBAL2 --set FR=FR1 --component-option POLY-ATT=ZMOM,SFLOW", {"Model FRMECH2 V8.0 as B1.FRM"}},
        {pvc, {"Model PVC_FRMECH V8.0 as B1.FRM"}},
        {"POLPLUG --structure FR1=FRGLOBAL --set OPENFR=FR1" + plugFreeRadical,
         {"Model FREERADICAL V8.0 as B1.FR(1)", "Model FRMECH V8.0 as B1.FR(1).FRM"}},
        {"POLPLUGPDE --structure FR1=FRGLOBAL2 --set OPENFR=FR1" + plugFreeRadical,
         {"Model FREERADICAL2 V8.0 as B1.FR(1)", "Model FRMECH2 V8.0 as B1.FR(1).FRM"}},
        {"POLPLUG --structure ZN1=ZNGLOBAL --set OPENZN=ZN1 --external POLKINETICS --set 'POLKINETICS=Zeigler Natta'",
         {"Model ZIEGLERNATTA4 V8.0 as B1.ZN(1)"}},
        {"POLPLUGPDE --structure ZN1=ZNGLOBAL --set OPENZN=ZN1 --external POLKINETICS --set 'POLKINETICS=Zeigler Natta'",
         {"Model ZIEGLERNATTA4 V8.0 as B1.ZN(1)"}},
    };
    for (const auto& r : runs) {
        const kt::Inspected run = kt::RunInspector(r.arguments);
        // On failure the tool's own output is shown, which says more than the status.
        EXPECT_EQ(run.status, 0) << run.out;
        for (const char* model : r.models) EXPECT_NE(run.out.find(model), std::string::npos) << r.arguments << ": " << model;
        // The word appears when counting and emission give different numbers of equations, so it
        // is looked for apart from the exit status.
        EXPECT_EQ(run.out.find("disagree"), std::string::npos) << r.arguments;
    }
}

}  // namespace kinetics_holders_test
