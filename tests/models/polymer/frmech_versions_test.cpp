// The two free-radical mechanisms side by side, one table of cases over both versions: their rate
// constants against the Arrhenius law with activation volume, gel factor (by class in the first
// version, numbered by each element's selector in the second) and the residual scale and literals of
// each type; every zero form with the operand it holds at 0; the consumption rates and chain-stopping
// frequencies of two monomers at one point; and the command-line tool's builds over each one's
// structure with any of its externals named.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/tool_run.h"

namespace frmech_versions_test {

using kt::Num;
using Values = std::vector<std::pair<std::string, double>>;

// The shape has no default here, since it is what selects the version of the mechanism and every
// case must choose one.
std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values, const kt::FreeRadicalShape& shape) {
    return kt::Build(kt::FreeRadical("test", values, shape));
}

// Writes the values in list order as text; lists applied one after another simply add to, or
// overwrite, what the model already holds.
void SetAll(kt::Built& b, const Values& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// Checks each law in two ways: the literals stand at their expected token positions, and the
// residual is right both on the law and slightly off it. The second part fixes the scale, which a
// residual of 0 cannot show.
TEST(FreeRadicalMechanismVersions, RateConstantsFollowTheArrheniusLawWithActivationVolumeGelFactorAndTheScaleOfTheirType) {
    // K0 = 2, AE = 0.05, AV = 5 at P = 200, TR = 300:
    // K = 3600 K0 exp(-((AE + 0.0001 P AV) / 8.31439e-06) (1 / TK - 1 / TR)), times the type's gel
    // factor where it has one; the residual s K - f (...) with f = 3600 s written as one literal,
    // K - 3600 (...) without a scale.
    const double kAt350 = 38755910.88520529, kAt400 = 24355218927.435772;
    // What one law is expected to look like. The row for EQL_Eqn15 has gel 0.7, s 1e-06 and f
    // 0.0036, which is 3600 * 1e-06; f is kept beside s because the equation holds it as a literal
    // of its own.
    struct Row {
        const char* law;
        const char* keys;  // of the constant and of the scheme's parameters
        double gel;        // the type's gel factor at this point, 1 for none
        double s, f;       // 0 for the unscaled law with the integer 3600
    };
    // One entry per version. The equation numbers differ between them, for instance propagation is
    // EQL_Eqn15 in one and EQL_Eqn13 in the other, so the rows cannot be shared.
    const struct {
        const char* version;
        kt::FreeRadicalShape shape;
        // For the second version these also hold the selectors, which must agree with the gel
        // column of the rows: GEL_SI is 2 and GF(2) is 0.6, so EQL_Eqn9 expects 0.6. Selector 0 is
        // a real index as well: the short-chain branching law reads GF(0), 0.9.
        kt::Settings settings;
        // Written into the model after it is built. The values within a version differ from one
        // another, so a law that reads the wrong factor misses its expected constant.
        Values gelFactors;
        // A gel of 1.0 marks a type whose law has no gel factor; in the first version these are
        // chain initiation, inhibition and scission.
        std::vector<Row> rows;
    } versions[] = {
        {"FRMECH: the gel factor of the type's class",
         {},
         kt::EveryFreeRadicalReaction("Yes"),
         {{"GF(INITIATION)", 0.8},
          {"GF(PROPAGATION)", 0.7},
          {"GF(CHAT-MON)", 0.6},
          {"GF(CHAT-AGENT)", 0.5},
          {"GF(TERMINATION)", 0.4},
          {"GF(CHAT-POL)", 0.3},
          {"GF(CHAT-SOL)", 0.2}},
         {{"EQL_Eqn5", "ID(ID,INI)", 0.8, 0, 0},
          {"EQL_Eqn8", "SI(SI,MON,CINI)", 0.8, 0, 0},
          {"EQL_Eqn13", "CI(CI,MON)", 1.0, 1e-06, 0.0036},
          {"EQL_Eqn15", "CP(CP,MON,MON)", 0.7, 1e-06, 0.0036},
          {"EQL_Eqn17", "CTM(CTM,MON,MON)", 0.6, 0.001, 3.6},
          {"EQL_Eqn20", "CTA(CTA,MON,AG)", 0.5, 0.001, 3.6},
          {"EQL_Eqn25", "CX(CX,MON,INH)", 1.0, 0.001, 3.6},
          {"EQL_Eqn29", "TC(TC,MON,MON)", 0.4, 1e-12, 3.6e-09},
          {"EQL_Eqn31", "TD(TD,MON,MON)", 0.4, 1e-12, 3.6e-09},
          {"EQL_Eqn33", "IDC(IDC,INI,CAT)", 0.8, 0, 0},
          {"EQL_Eqn35", "CTP(CTP,MON,MON)", 0.3, 0.001, 3.6},
          {"EQL_Eqn38", "CTS(CTS,MON,SOL)", 0.2, 0.001, 3.6},
          {"EQL_Eqn42", "BS(BS,MON)", 1.0, 1e-06, 0.0036},
          {"EQL_Eqn44", "SCB(SCB,MON,MON)", 0.6, 1e-06, 0.0036}}},
        {"FRMECH2: the gel factor GF(g) that the element's selector g numbers, none for inhibition and scission",
         {.secondVersion = true},
         kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"FR1.NGEL", "3"},
                                                        {"FR1.GEL_ID(ID,INI)", "1"},
                                                        {"FR1.GEL_SI(SI,MON,CINI)", "2"},
                                                        {"FR1.GEL_CI(CI,MON)", "3"},
                                                        {"FR1.GEL_CP(CP,MON,MON)", "1"},
                                                        {"FR1.GEL_CTM(CTM,MON,MON)", "2"},
                                                        {"FR1.GEL_CTA(CTA,MON,AG)", "3"},
                                                        {"FR1.GEL_TC(TC,MON,MON)", "2"},
                                                        {"FR1.GEL_TD(TD,MON,MON)", "3"},
                                                        {"FR1.GEL_IDC(IDC,INI,CAT)", "2"},
                                                        {"FR1.GEL_CTP(CTP,MON,MON)", "3"},
                                                        {"FR1.GEL_CTS(CTS,MON,SOL)", "1"},
                                                        {"FR1.GEL_SCB(SCB,MON,MON)", "0"}}),
         {{"GF(0)", 0.9}, {"GF(1)", 0.8}, {"GF(2)", 0.6}, {"GF(3)", 0.4}},
         {{"EQL_Eqn5", "ID(ID,INI)", 0.8, 0, 0},
          {"EQL_Eqn9", "SI(SI,MON,CINI)", 0.6, 0, 0},
          {"EQL_Eqn11", "CI(CI,MON)", 0.4, 1e-06, 0.0036},
          {"EQL_Eqn13", "CP(CP,MON,MON)", 0.8, 1e-06, 0.0036},
          {"EQL_Eqn15", "CTM(CTM,MON,MON)", 0.6, 0.001, 3.6},
          {"EQL_Eqn18", "CTA(CTA,MON,AG)", 0.4, 0.001, 3.6},
          {"EQL_Eqn21", "CX(CX,MON,INH)", 1.0, 0.001, 3.6},
          {"EQL_Eqn25", "TC(TC,MON,MON)", 0.6, 1e-12, 3.6e-09},
          {"EQL_Eqn27", "TD(TD,MON,MON)", 0.4, 1e-12, 3.6e-09},
          {"EQL_Eqn29", "IDC(IDC,INI,CAT)", 0.6, 0, 0},
          {"EQL_Eqn31", "CTP(CTP,MON,MON)", 0.4, 0.001, 3.6},
          {"EQL_Eqn34", "CTS(CTS,MON,SOL)", 0.8, 0.001, 3.6},
          {"EQL_Eqn36", "BS(BS,MON)", 1.0, 1e-06, 0.0036},
          {"EQL_Eqn38", "SCB(SCB,MON,MON)", 0.9, 1e-06, 0.0036}}},
    };
    // Each alone, and in its holder, whose gel factors it reads (the first version's efficiency
    // factor beside them, unread).
    for (const auto& v : versions)
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(v.version) + (held ? " in its holder" : " alone"));
            // A copy, because the table is constant and the name of the holder depends on the
            // version.
            kt::FreeRadicalShape shape = v.shape;
            if (held) shape.holder = v.shape.secondVersion ? "FREERADICAL2" : "FREERADICAL";
            auto b = Mechanism(v.settings, shape);
            // In the holder the mechanism is a part called FRM; entering it lets the same names be
            // used as when it stands alone.
            if (held) b->Enter("FRM");
            SetAll(*b, v.gelFactors);
            // Far from the 0.8 of GF(INITIATION), so an initiation law that took the efficiency
            // factor by mistake would give 0.35 / 0.8, or about 0.44, of its expected constant.
            if (!v.shape.secondVersion) b->Set("GF(INIT-EFF)", "0.35");
            // At this pressure the activation volume adds 0.0001 * 200 * 5 = 0.1 to the activation
            // energy of 0.05, so a law that left it out would be far off.
            b->Set("P", "200");
            const eqx::EquationSet set = b->Equations();
            // The literals are checked once, before any parameter is set, since they belong to the
            // equation and not to the point.
            for (const auto& r : v.rows) {
                SCOPED_TRACE(r.law);
                // The program's first constants: s and f as reals, or the integer 3600 after K.
                const auto& tokens = set.Equations()[static_cast<size_t>(set.FindAll(r.law).at(0))].program.tokens;
                // The tokens are in prefix order. Unscaled, the equation reads minus, K, times,
                // 3600, which puts K at index 1 and the integer at index 3.
                if (r.s == 0) {
                    EXPECT_EQ(tokens[1].kind, eqx::Token::Var);
                    EXPECT_EQ(tokens[3].kind, eqx::Token::Integer);
                    EXPECT_EQ(tokens[3].integer, 3600);
                } else {
                    // Scaled, it reads minus, times, s, K, times, f, which puts s at index 2 and f
                    // at index 5. The kind is asserted first because the real value means
                    // something only for a real token.
                    ASSERT_EQ(tokens[2].kind, eqx::Token::Real);
                    EXPECT_EQ(tokens[2].real, r.s);
                    ASSERT_EQ(tokens[5].kind, eqx::Token::Real);
                    // Compared exactly: the literal in the equation must be the same double as the
                    // one in the table, not a product that is merely close to it.
                    EXPECT_EQ(tokens[5].real, r.f);
                }
            }
            // Two temperatures, because at a single one a wrong temperature dependence could be
            // hidden by a wrong constant factor.
            for (const double tk : {350.0, 400.0})
                for (const auto& r : v.rows) {
                    SCOPED_TRACE(std::string(r.law) + " at " + Num(tk));
                    // The keys complete several names: "CP(CP,MON,MON)" gives
                    // FR1.K0_CP(CP,MON,MON) for the parameter and K_CP(CP,MON,MON) for the
                    // constant.
                    const std::string keys = r.keys;
                    // For EQL_Eqn15 at 350 K this is 0.7 * 38755910.885, about 27129137.6. The
                    // equality test on tk is exact because it takes just the two literals of the
                    // loop.
                    const double expected = r.gel * (tk == 350.0 ? kAt350 : kAt400);
                    // The 0 in the table is a marker for the unscaled law, whose residual is in
                    // units of K itself, so it becomes a factor of 1.
                    const double s = r.s == 0 ? 1.0 : r.s;
                    // The same four parameters go to every law, so the expected constants differ
                    // by the gel factor alone. They are set on the built model, which shows that
                    // the laws read them as variables and do not fix them at building.
                    SetAll(*b,
                           {{"FR1.K0_" + keys, 2}, {"FR1.AE_" + keys, 0.05}, {"FR1.AV_" + keys, 5}, {"FR1.TR_" + keys, 300}, {"TK", tk}});
                    b->Set("K_" + keys, Num(expected));
                    // The tolerance follows the size of the terms, since s * K ranges over many
                    // powers of ten between the types and temperatures.
                    EXPECT_NEAR(b->ResidualOf(r.law), 0.0, 1e-11 * s * expected);
                    // Raising K by 0.1 percent leaves s * K * 0.001: for EQL_Eqn15 at 350 K, 1e-06
                    // * 27129137.6 * 0.001, or about 0.027. A wrong scale or a reversed sign fails
                    // here although it passes at 0.
                    b->Set("K_" + keys, Num(expected * 1.001));
                    EXPECT_NEAR(b->ResidualOf(r.law), s * expected * 0.001, 1e-9 * s * expected);
                }
        }
}

// Finds the zero forms by their structure, not by their numbers, so a form missing from the table
// is noticed as well as one that is not made.
TEST(FreeRadicalMechanismVersions, EveryZeroFormHoldsItsOwnOperandAtZero) {
    // Each zero form, in emission order, with the operand it holds at 0; at a value of its own for
    // each operand the residual is that value. Two co-initiators; the components outside the scheme
    // at rate 0 first.
    using Zeros = std::vector<std::pair<std::string, std::string>>;
    // MON2 is here because the model has one monomer. CINI2 is not, because both co-initiators
    // belong to the scheme.
    const Zeros inert = {{"EQL_Eqn2", "RATES(MON2)"}, {"EQL_Eqn2", "RATES(CAT)"}, {"EQL_Eqn2", "RATES(INERT)"}};
    // Puts the inert rates in front of a row's own forms, which is where the mechanism emits them,
    // and leaves the shared list unchanged.
    const auto with = [&inert](const Zeros& more) {
        Zeros all = inert;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* version;
        bool second;
        // The one word given to all reaction types. "HIDE" zeroes the constants as well as rates,
        // while "No" leaves zero rates alone, with no equations for the constants.
        const char* switches;
        // Pairs of equation name and operand path. The order matters: it is compared with the
        // order of emission and also numbers the repeated names.
        Zeros zeros;
    } rows[] = {
        {"FRMECH", false, "HIDE",
         with({{"EQL_Eqn4", "B1.K_ID(ID,INI)"},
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
        {"FRMECH", false, "No",
         with({{"EQL_Eqn11", "RATES(CINI)"},
               {"EQL_Eqn11", "RATES(CINI2)"},
               {"EQL_Eqn22", "RATES(AG)"},
               {"EQL_Eqn27", "RATES(INH)"},
               {"EQL_Eqn40", "RATES(SOL)"}})},
        // the special-initiation exponents sum to 0, not above the threshold
        {"FRMECH", false, "Yes", with({{"EQL_Eqn10", "RATES(CINI)"}, {"EQL_Eqn10", "RATES(CINI2)"}})},
        // each co-initiator's rate before its constants; the agents' and solvents' rates whatever the switch
        {"FRMECH2", true, "HIDE",
         with({{"EQL_Eqn4", "B1.K_ID(ID,INI)"},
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
        {"FRMECH2", true, "No", with({{"EQL_Eqn7", "RATES(CINI)"}, {"EQL_Eqn7", "RATES(CINI2)"}, {"EQL_Eqn23", "RATES(INH)"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.version) + " " + r.switches);
        // Two co-initiators make some names occur twice, which tests that the forms are emitted
        // per co-initiator and not grouped by kind.
        auto b = Mechanism(kt::EveryFreeRadicalReaction(r.switches), {.secondVersion = r.second, .twoCoInitiators = true});
        std::vector<std::string> zeros, expected;
        const eqx::EquationSet set = b->Equations();
        // A unary plus and one operand, two tokens in all, is what marks a zero form; the rate
        // laws and Arrhenius laws are longer.
        for (const auto& e : set.Equations())
            if (e.program.tokens.size() == 2 && e.program.tokens[0].op == EOp_UnaryPlus) zeros.push_back(e.name);
        for (const auto& z : r.zeros) expected.push_back(z.first);
        // The complete lists are compared, so an extra, missing or misplaced form fails even where
        // the numbers used are right.
        EXPECT_EQ(zeros, expected);
        // The paths are those the operands themselves report, with B1 before the constants, so
        // they go directly to the flowsheet's setter. The values run 1.5, 2.5, 3.5 and so on,
        // which makes a form with the wrong operand return another form's number.
        for (size_t i = 0; i < r.zeros.size(); ++i) b->fs.SetValue(r.zeros[i].second, Num(1.5 + static_cast<double>(i)));
        // Counts how often a name has been met, starting from 0, because ResidualOf takes the
        // occurrence as well as the name. The three EQL_Eqn2 rows ask for occurrences 0, 1 and 2
        // and expect 1.5, 2.5 and 3.5; these halves are exact in binary, so equality is tested
        // without a tolerance.
        std::map<std::string, int> nth;
        for (size_t i = 0; i < r.zeros.size(); ++i)
            EXPECT_EQ(b->ResidualOf(r.zeros[i].first, nth[r.zeros[i].first]++), 1.5 + static_cast<double>(i)) << r.zeros[i].second;
    }
}

// The point both versions are checked at: two monomers, every reaction type on, the radicals and
// the rate constants of each type, the concentrations and the rates of the co-reactants.
const Values kTwoMonomerPoint = {
    {"MU0(MON)", 0.01},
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
    {"ALPHA(MON)", 0.2},
    {"ALPHA(MON2)", 0},
    {"X(INI)", 0.1},
    {"X(CINI)", 0.3},
    {"RHOL", 12},
};

// The point is not a solution: the expected values are nonzero residuals, written as the sums they
// come from, so a lost term, a swapped index or a wrong scale changes the result. In
// K_CP(CP,MON2,MON) the first monomer is that of the radical and the second the one consumed,
// hence 1200 * 1.5 * 0.03 in the rate of MON.
TEST(FreeRadicalMechanismVersions, TheConsumptionRatesAndChainStoppingFrequenciesOfTwoMonomersAtAPoint) {
    // The exponents of special initiation are well above its threshold, so the co-initiator's rate
    // has its full law and not a zero form. EFF 0.75 with a gel factor of 0.8 gives the 2 * 0.75 *
    // 0.8 = 1.2 radicals per decomposition that enter the radical balance.
    const kt::Settings scheme =
        kt::With(kt::EveryFreeRadicalReaction("Yes"),
                 {{"FR1.EFF(INI)", "0.75"}, {"FR1.A_SI(MON)", "1"}, {"FR1.B_SI(MON)", "2"}, {"FR1.C_SI(MON)", "0.5"}, {"FR1.HNU_SI", "4"}});
    // One equation at the shared point, with the residual worked out by hand.
    struct Row {
        const char* equation;
        // Equations repeated over components or monomers share a name, and this picks one from 0
        // in order of emission. EQL_Eqn1 at 0 is the initiator, 2 - 0.1 * 12 = 0.8, and at 1 the
        // co-initiator, 2 - 0.3 * 12 = -1.6.
        int nth;
        // Includes the equation's own scale. For the agent in the first version it is 1e8 * (-5 +
        // 1.5 + 6.3) = 2.8e8; the second version scales the same balance by 10000 and gives 28000.
        double residual;
    };
    // Special initiation (co-initiation) of MON by CINI: 0.5 * 2^1 * (1.5^2 * 4^0.5) = 4.5; MON2 is
    // no monomer of it.
    const struct {
        const char* version;
        // Both versions get two monomers, so the sums over radicals have two terms; the second
        // version also gets two co-initiators, which adds 0.9 to the 4.5 of special initiation.
        kt::FreeRadicalShape shape;
        // The second version needs one numbered gel factor for the initiator's efficiency, chosen
        // by GEL_EFF. GF(1) is 0.8 and GF(0) 0.3, so ignoring the selector would show in the
        // radical balance.
        kt::Settings settings;
        Values values;  // the version's own, after the point's
        std::vector<Row> rows;
    } versions[] = {
        {"FRMECH: the co-reactants' rates scaled by 1e8",
         {.twoMonomers = true},
         scheme,
         {{"GF(INIT-EFF)", 0.8}, {"RATES(INI)", 0}, {"RATES(CINI)", 0}},
         {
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
         }},
        {"FRMECH2: the co-reactants' rates scaled by 10000, EPSMON on each monomer of chain initiation, a second co-initiator",
         {.secondVersion = true, .twoMonomers = true, .twoCoInitiators = true},
         kt::With(scheme, {{"FR1.NGEL", "1"}, {"FR1.GEL_EFF(ID,INI)", "1"}}),
         {{"GF(1)", 0.8},
          {"GF(0)", 0.3},
          {"EPSMON", 0.5},
          {"RATES(INI)", -0.5},
          {"RATES(CINI)", -0.25},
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
          {"RATES(CINI2)", 0}},
         {
             {"EQL_Eqn1", 0, 2 - 0.1 * 12},
             {"EQL_Eqn1", 1, 2 - 0.3 * 12},
             {"EQL_Eqn3", 0, 10000.0 * -0.5 + 10000.0 * (0.3 * 2 + 0.2 * 2 * 0.25)},
             {"EQL_Eqn6", 0, 10000.0 * -0.25 + 10000.0 * 4.5},
             {"EQL_Eqn16", 0, 1e4 * -5 + 1e4 * (50 * 3 * 0.01 + 70 * 3 * 0.03)},
             {"EQL_Eqn22", 0, 1e4 * -2 + 1e4 * (200 * 0.5 * 0.01 + 300 * 0.5 * 0.03)},
             {"EQL_Eqn32", 0, 1e4 * -1 + 1e4 * (4 * 7 * 0.01 + 6 * 7 * 0.03)},
             // co-initiation (by CINI2: 0.2 * 1^1 * 4.5 = 0.9), chain initiation, propagation and transfer
             // on the radicals of each segment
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
         }},
    };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.version);
        auto b = Mechanism(v.settings, v.shape);
        // The shared point comes first and the version's own values after it. The two lists have
        // no path in common, so neither overwrites the other.
        SetAll(*b, kTwoMonomerPoint);
        SetAll(*b, v.values);
        // The tolerance is relative to the expected residual, which runs from below 1 to above
        // 1e8. None of the rows expects exactly 0, where this tolerance would allow no rounding at
        // all.
        for (const auto& r : v.rows)
            EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::abs(r.residual)) << r.equation << " " << r.nth;
    }
}

// Runs the command-line tool itself, so that reading the options, building the structure and
// listing the equations are exercised together, beyond what the in-process builds above reach.
TEST(FreeRadicalMechanismVersions, TheToolBuildsEachOverItsStructureWithAnyOfItsExternalsNamed) {
    // The common options of the first version. The trailing space matters, because the external
    // options are appended directly to this text.
    const std::string first =
        "FRMECH --components INI,MON,POL --component-option POLYMER=POL --component-option POLY-ATT=ZMOM,SFLOW --structure FR1=FRGLOBAL "
        "--set FR=FR1 --set FR1.NINI=1 "
        "--set 'FR1.INITIATOR(1)=INI' --set FR1.NMON=1 --set 'FR1.MONOMER(1)=MON' --set 'FR1.REACTION(PROPAGATION)=Yes' "
        "--set 'FR1.REACTION(TERM-COMB)=Yes' --set 'FR1.REACTION(INHIBITION)=Yes' ";
    // The common options of the second version. The number of monomers and the reaction switches
    // are left out on purpose, since the runs below choose them differently; MON2 is already among
    // the components for the run with two monomers.
    const std::string second =
        "FRMECH2 --components INI,MON,MON2,INH,POL --component-option POLYMER=POL --component-option POLY-ATT=ZMOM,SFLOW --structure "
        "FR1=FRGLOBAL2 --set FR=FR1 "
        "--set FR1.NINI=1 --set 'FR1.INITIATOR(1)=INI' --set 'FR1.MONOMER(1)=MON' --set FR1.NINH=1 --set 'FR1.INHIBITOR(1)=INH' ";
    // The usual completion of the second version's options: one monomer, with propagation,
    // combination and inhibition on.
    const std::string secondOn =
        "--set FR1.NMON=1 --set 'FR1.REACTION(PROPAGATION)=Yes' --set 'FR1.REACTION(TERM-COMB)=Yes' "
        "--set 'FR1.REACTION(INHIBITION)=Yes' ";
    // Each run with what its listing shows.
    std::vector<std::pair<std::string, std::vector<std::string>>> runs;
    // Fifteen choices of externals, each tried with both versions, which makes thirty runs. T and
    // TK are named together in one of them.
    for (const char* externals : {"--external T --external TK", "--external BETA", "--external GF", "--external MWS", "--external P",
                                  "--external POLSCALAR", "--external POLSEG", "--external RATES", "--external RHOL", "--external RI",
                                  "--external RSCALAR", "--external RSEG", "--external TAU", "--external X", "--external XP"}) {
        // The laws of propagation and combination must still be listed whichever variable is
        // external. The text includes what follows the name, so that a longer equation number does
        // not match by accident.
        runs.push_back({first + externals, {"EQL_Eqn15 [index", "EQL_Eqn29 [index"}});
        // The second version numbers its propagation law EQL_Eqn13.
        runs.push_back({second + secondOn + externals, {"EQL_Eqn13 [index"}});
    }
    // Starts from the options without switches, so that the loop below can set every reaction type
    // to "No" without contradicting an earlier choice.
    std::string off = second + "--set FR1.NMON=1 --external GF";
    for (const auto& r : kt::FreeRadicalReactions()) off += " --set 'FR1.REACTION(" + r + ")=No'";
    // EQL_Eqn23 is the inhibitor's zero rate when inhibition is off, and the scheme names one
    // inhibitor, so the equation must appear.
    runs.push_back({off, {"EQL_Eqn23 [index"}});
    // Inhibition is set twice here, to "Yes" by the shared options and then to "Hide". The
    // expected EQL_Eqn20 is the inhibitor's zero rate for a hidden type, so the later setting has
    // to win.
    runs.push_back({second + secondOn + "--set 'FR1.REACTION(INHIBITION)=Hide' --external GF", {"EQL_Eqn20 [index"}});
    // Two monomers with propagation on: the constant of MON2 with MON2, the last of the four
    // pairs, shows that both indices run over the whole list.
    runs.push_back({second + "--set FR1.NMON=2 --set 'FR1.MONOMER(2)=MON2' --set 'FR1.REACTION(PROPAGATION)=Yes' --external GF",
                    {"K_CP(CP,MON2,MON2)"}});
    for (const auto& [arguments, seen] : runs) {
        const kt::Inspected out = kt::RunInspector(arguments);
        // Stops the whole test at the first run that fails, with its arguments and the tool's
        // output in the message; without a listing the searches below would add nothing but noise.
        ASSERT_EQ(out.status, 0) << arguments << "\n" << out.out;
        // The tool reports this line when the number of equations it counted matches the number it
        // emitted, so it is demanded of every run besides the equations looked for.
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos) << arguments;
        for (const auto& s : seen) EXPECT_NE(out.out.find(s), std::string::npos) << arguments << ": " << s;
    }
}

}  // namespace frmech_versions_test
