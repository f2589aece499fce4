// The decanter: its assignments with their statement numbers, the equations of each configuration,
// residuals at a hand-set point (the balances with given derivatives over the return streams and
// the feeds, the mixture, the heads, the combined draw), the vessel's volumes against the textbook
// geometry, and the whole decanter at a consistent point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../host/ProcLibs/component_laws.h"
#include "models/column/decanterqev.h"
#include "support/built_model.h"
#include "support/moves.h"

namespace decanterqev_test {

using Values = kt::Settings;
using Numbers = kt::Values;
using kt::Property;
using kt::SetPoint;
using Connections = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Each call builds a model of its own, so a value set in one case cannot leak into the next. With
// no arguments it has the default options, nothing connected and the components A and B, which is
// the N = 2 used in the equation counts.
std::unique_ptr<kt::Built> Decanter(const Values& values = {}, const Connections& connections = {},
                                    const std::vector<std::string>& components = {"A", "B"}) {
    return kt::Make("DECANTERQEV", values, connections, components);
}

// The first loop looks at structure, meaning which split array has an element; the second looks at
// the text of each default and the statement that assigned it.
TEST(DecanterAssignments, DefaultsCarryTheirStatementsAndThePhasesChooseTheSplit) {
    const struct {
        Values values;
        int lle, lwe;  // elements
    } phases[] = {{{}, 1, 0}, {{{"VALIDPHASES", "liquid-freewater"}}, 0, 1}, {{{"VALIDPHASES", "LIQUID-LIQUID"}}, 1, 0}};
    for (const auto& p : phases) {
        auto b = Decanter(p.values);
        // Exactly one of PLLE and PLWE has an element in each case. The third case spells the
        // default choice in capitals and must give the same split as no option at all, so the
        // phase option has to be matched without regard to case.
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PLLE")).ElementCount(), p.lle);
        EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.PLWE")).ElementCount(), p.lwe);
    }
    // Three components make the equal-share defaults readable as 0.3333333333. PDRIVEN is not set
    // here but reached through GLOBALPDRIVEN, so it must come out true and still carry statement
    // 17 as its origin.
    auto b = Decanter({{"GLOBALPDRIVEN", "true"}}, {}, {"A", "B", "C"});
    const struct {
        const char* path;
        const char* value;
        int statement;
    } assigned[] = {
        {"PDRIVEN", "true", 17},          {"MAXRET", "2", 18},          {"SMAXRET", "{1, 2}", 19},    {"DEL_VL2", "-0.005", 21},
        {"H_TYPE", "\"Elliptical\"", 23}, {"LIQUIDHEAD", "\"No\"", 24}, {"Z(C)", "0.3333333333", 38}, {"X2(A)", "0.3333333333", 44},
        {"FL2_OVER(2)", "0", 48}};
    // The value is compared as text, so the expected strings have to match the printed form
    // exactly, including the quotes around string options, the braces of the set and the ten
    // digits of 1/3.
    for (const auto& a : assigned) {
        EXPECT_EQ(Property(*b, a.path).v().ToText(), a.value) << a.path;
        EXPECT_EQ(Property(*b, a.path).Provenance().statement, a.statement) << a.path;
    }
    // Three return streams size the draws and overflows over {1, 2, 3}.
    auto three = Decanter({{"MAXRET", "3"}});
    EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(three->fs.Resolve("B1.LIQ2DRAW")).ElementCount(), 3);
    EXPECT_EQ(dynamic_cast<EQL_ArrayBase&>(three->fs.Resolve("B1.FL1_OVER")).ElementCount(), 3);
}

// With N = 2 the expected counts are 71 for the first two cases, 81 and 80 with the combined draw,
// 39 without return streams and 87 with three. Each return stream brings 2 (6 + 2) = 16 equations,
// 8 for each liquid.
TEST(DecanterEquations, EachConfigurationHasItsCount) {
    // N = 2 components, two return streams: 53 + 9N; a connected combined draw adds 8 + N, or
    // 7 + N when pressure driven; each return stream 2 (6 + N).
    const struct {
        Values values;
        Connections connections;
        int count;
    } cases[] = {
        {{}, {}, 53 + 18},
        {{{"VALIDPHASES", "Liquid-FreeWater"}, {"LIQUIDHEAD", "yes"}}, {}, 53 + 18},
        {{}, {{"LIQDRAW", {"S1"}}}, 53 + 18 + 8 + 2},
        {{{"PDRIVEN", "true"}}, {{"LIQDRAW", {"S1"}}, {"FON", {"F1", "F2"}}}, 53 + 18 + 7 + 2},
        {{{"MAXRET", "0"}}, {}, 53 + 18 - 2 * 2 * (6 + 2)},
        {{{"MAXRET", "3"}}, {}, 53 + 18 + 2 * (6 + 2)},
    };
    for (const auto& c : cases) {
        auto b = Decanter(c.values, c.connections);
        EXPECT_EQ(b->As<EQL_DECANTERQEV>().m_localEqnCount, c.count);
        EXPECT_TRUE(b->Conformance().empty());
    }
}

// The emitted lists agree with the counts of the test above. For the defaults the split gives 16
// equations, the holdups 16, the missing heads 2, the four stream blocks 8 each and the five calls
// 5, which makes 71.
TEST(DecanterEquations, EachConfigurationEmitsItsEquationsInOrderAndGroup) {
    // Two components, two return streams: the liquid-1 block of each stream, then the liquid-2
    // block of each, then the vessel, duty and pressure-drop calls, each in a group of its own.
    using kt::Call, kt::Cat, kt::Eq, kt::Own, kt::Span;
    // One stream's block for liquid 1 holds 6 + N equations: two outputs of call 55, one
    // composition equation per component, and statements 57 to 60. The block for liquid 2 repeats
    // the pattern six statements later and one group higher.
    const kt::Names liquid1 = Cat({Call(55, 43, 2), Eq(56, 43, 2), Span(57, 60, 43)});
    const kt::Names liquid2 = Cat({Call(61, 44, 2), Eq(62, 44, 2), Span(63, 66, 44)});
    const kt::Names streamsAndCalls =
        Cat({liquid1, liquid1, liquid2, liquid2, Call(67, 45, 1), Call(68, 46, 1), Call(69, 47, 1), Call(70, 48, 1), Call(71, 49, 1)});
    const kt::Names liquidLiquid = Cat({Own(1, 2, 1), Eq(3, 3, 2), Eq(4, 4, 2), Eq(5, 5, 2), Own(6, 13, 6)});
    // Statements 14 to 26 stand in for 1 to 13 when free water is chosen. Both sets have the same
    // shape, two single equations, three per component and eight more single ones, which is why
    // the choice of phases leaves the total count unchanged.
    const kt::Names freeWater = Cat({Own(14, 15, 14), Eq(16, 16, 2), Eq(17, 17, 2), Eq(18, 18, 2), Own(19, 26, 19)});
    const kt::Names holdups = Cat({Eq(27, 27), Eq(28, 28, 2), Own(29, 35, 29), Eq(36, 36, 2), Own(37, 40, 37)});
    // Statements 43 and 44 take the place of 41 and 42 when the liquid head is off, and both pairs
    // use group 41.
    const kt::Names noHeads = Cat({Eq(43, 41), Eq(44, 41)});
    // These statements are common to both forms of the combined draw. Pressure driven adds
    // statement 52 and otherwise 53 and 54 follow, all in group 42; that one equation of
    // difference is the 7 + N against 8 + N of the count test.
    const kt::Names draw = Cat({Span(45, 46, 42), Eq(47, 42, 2), Span(48, 51, 42)});
    const Connections drawn = {{"FON", {"F1", "F2"}}, {"LIQDRAW", {"S1"}}};
    const struct {
        const char* label;
        Values values;
        Connections connections;
        kt::Names emitted;
    } cases[] = {
        {"defaults", {}, {}, Cat({liquidLiquid, holdups, noHeads, streamsAndCalls})},
        {"free water, liquid heads, combined draw",
         {{"VALIDPHASES", "Liquid-FreeWater"}, {"LIQUIDHEAD", "Yes"}},
         drawn,
         Cat({freeWater, holdups, Eq(41, 41), Eq(42, 41), draw, Span(53, 54, 42), streamsAndCalls})},
        {"combined draw, pressure driven",
         {{"PDRIVEN", "true"}},
         drawn,
         Cat({liquidLiquid, holdups, noHeads, draw, Eq(52, 42), streamsAndCalls})},
    };
    for (const auto& c : cases) {
        auto b = Decanter(c.values, c.connections);
        // The whole sequence is compared, so an equation that is present but emitted in another
        // place or group fails as well. The label tells which configuration it was.
        EXPECT_EQ(kt::EquationsAndGroups<EQL_DECANTERQEV>(*b), c.emitted) << c.label;
    }
}

// The combined draw is made from return stream 1 of both liquids, so what matters is whether
// SMAXRET contains 1, not how many streams there are. The third case has two streams and is still
// refused.
TEST(DecanterEquations, ACombinedDrawWithoutTheFirstReturnStreamIsRefused) {
    // No return stream at all, or return streams that leave out the first.
    const struct {
        Values values;
        const char* maxret;
    } cases[] = {{{{"MAXRET", "0"}}, "0"}, {{{"SMAXRET", "{2}"}}, "2"}, {{{"MAXRET", "3"}, {"SMAXRET", "{2, 3}"}}, "3"}};
    for (const auto& c : cases) {
        try {
            Decanter(c.values, {{"LIQDRAW", {"S1"}}});
            // Reached only when the build returns normally, so a missing refusal counts as a
            // failure instead of passing unnoticed.
            ADD_FAILURE() << "built with MAXRET " << c.maxret;
        } catch (const EQL_HostError& e) {
            // A fragment is searched for, which leaves the text around it free to change. The
            // MAXRET in the message is the option's value and not the number of streams: with
            // SMAXRET {2} alone it is the default 2.
            EXPECT_NE(std::string(e.what()).find("LIQDRAW is connected and carries the first return stream of both liquids, but "
                                                 "SMAXRET holds no 1 (MAXRET " +
                                                 std::string(c.maxret) + ")"),
                      std::string::npos)
                << e.what();
        }
    }
    // Unconnected, the draw reads no return stream.
    EXPECT_EQ(Decanter({{"SMAXRET", "{2}"}})->As<EQL_DECANTERQEV>().m_localEqnCount, 53 + 18 - 2 * (6 + 2));
}

// Two return streams, two feeds; not consistent, so that each residual is worked out from these.
const Numbers kPoint = {
    {"FL1_OVER(1)", 0.1},
    {"FL1_OVER(2)", 0.2},
    {"FL2_OVER(1)", 0.04},
    {"FL2_OVER(2)", 0.08},
    {"LIQ1DRAW(1).F", 2.0},
    {"LIQ1DRAW(2).F", 1.0},
    {"LIQ2DRAW(1).F", 0.5},
    {"LIQ2DRAW(2).F", 0.3},
    {"LIQ1DRAW(1).Z(A)", 0.3},
    {"LIQ1DRAW(2).Z(A)", 0.35},
    {"LIQ2DRAW(1).Z(A)", 0.05},
    {"LIQ2DRAW(2).Z(A)", 0.06},
    {"LIQ1DRAW(1).H", -0.02},
    {"LIQ1DRAW(2).H", -0.021},
    {"LIQ2DRAW(1).H", -0.04},
    {"LIQ2DRAW(2).H", -0.041},
    {"LIQIN.F", 3.0},
    {"LIQIN.Z(A)", 0.5},
    {"LIQIN.H", -0.025},
    {"LIQIN.P", 1.3},
    {"FON(F1).F", 1.5},
    {"FON(F1).Z(A)", 0.2},
    {"FON(F1).H", -0.03},
    {"FON(F2).F", 0.5},
    {"FON(F2).Z(A)", 0.4},
    {"FON(F2).H", -0.035},
    {"$MC(A)", 0.4},
    {"$E", 0.02},
    {"TIMESCALER", 1800.0},
    {"Q", 0.05},
    {"P", 1.2},
    {"P_DROP", 0.15},
    {"RHOML", 900.0},
    {"RHOML2", 1000.0},
    {"LF1", 0.7},
    {"LF2", 0.3},
    {"RHOL1", 20.0},
    {"RHOL2", 55.0},
    {"MWL1", 40.0},
    {"MWL2", 18.0},
    {"LEVEL", 1.2},
    {"LEVELL2", 0.4},
    {"VESHEAD", 0.5},
    {"VESHEAD2", 0.2},
    {"PHEAD", 0.1},
    {"PHEAD2", 0.05},
    {"LIQDRAW.F", 2.4},
    {"LIQDRAW.FRAC", 0.9},
    {"LIQ1DRAW(1).FRAC", 0.8},
    {"LIQ2DRAW(1).FRAC", 0.6},
    {"LF1_OUT", 0.75},
    {"FL1_DRAWR", 2.2},
    {"FL2_DRAWR", 0.7},
    {"LIQDRAW.V", 0.04},
    {"T", 35.0},
    {"LIQDRAW.T", 36.0},
    {"LIQDRAW.P", 1.25},
};

// Each expected value is written out from the numbers of kPoint, independently of the model's own
// code. A change to kPoint therefore has to be carried into these expressions and into those of
// the third-stream test.
TEST(DecanterEquations, EachStatementGivesTheHandComputedResidual) {
    // The given derivatives are multiplied by 3600 / TIMESCALER. With 1800 the factor is 2, so a
    // balance that left it out would show: $MC(A) = 0.4 has to count as 0.8.
    const double scale = 3600.0 / 1800.0;
    // What leaves of component A, in order: overflow of liquid 1, overflow of liquid 2, draws of
    // liquid 2, draws of liquid 1. That is 0.1 + 0.0068 + 0.043 + 0.95 = 1.0998. LIQDRAW is not
    // added, because it is made of the first return streams already counted here.
    const double out1 = 0.1 * 0.3 + 0.2 * 0.35 + (0.04 * 0.05 + 0.08 * 0.06) + (0.5 * 0.05 + 0.3 * 0.06) + (2.0 * 0.3 + 1.0 * 0.35);
    // Component A coming in is 1.5 + 0.3 + 0.2 = 2.0, so the residual of EQL_Eqn28 is 1.0998 + 0.8
    // - 2.0 = -0.1002.
    const double feedA = 3.0 * 0.5 + (1.5 * 0.2 + 0.5 * 0.4);
    const double outH =
        0.1 * -0.02 + 0.2 * -0.021 + (0.04 * -0.04 + 0.08 * -0.041) + (0.5 * -0.04 + 0.3 * -0.041) + (2.0 * -0.02 + 1.0 * -0.021);
    // Q enters on the feed side with a positive sign. The sum is 0.05 - 0.075 - 0.045 - 0.0175 =
    // -0.0875, and with outH = -0.10438 the residual of EQL_Eqn29 is -0.10438 + 0.04 + 0.0875 =
    // 0.02312.
    const double feedH = 0.05 + 3.0 * -0.025 + (1.5 * -0.03 + 0.5 * -0.035);
    struct Expected {
        const char* equation;
        double residual;
    };
    // The rows are split by option because some statements replace each other: 41 and 42 need the
    // liquid head, 43 and 44 its absence, 52 the pressure-driven form, 53 and 54 the other form.
    // For EQL_Eqn52 the bracket is 0.36 + 0.48 = 0.84, so the residual is 2.0 - 2.016 = -0.016.
    const struct {
        Values options;
        std::vector<Expected> expected;
    } cases[] = {
        {{{"LIQUIDHEAD", "Yes"}},
         {{"EQL_Eqn28", out1 + 0.4 * scale - feedA},
          {"EQL_Eqn29", outH + 0.02 * scale - feedH},
          {"EQL_Eqn32", 900.0 * (0.7 / 20.0 + 0.3 / 55.0) - (0.7 * 40.0 + 0.3 * 18.0)},
          {"EQL_Eqn40", 1.2 + (0.15 - 1.3)},
          {"EQL_Eqn41", 0.1 - 900.0 * 9.80665 * ((0.5 + 1.2) * 1e-5)},
          {"EQL_Eqn42", 0.05 - 1000.0 * 9.80665 * ((0.2 + 0.4) * 1e-5)}}},
        {{}, {{"EQL_Eqn43", 0.1}, {"EQL_Eqn44", 0.05}}},
        {{{"PDRIVEN", "true"}},
         {{"EQL_Eqn45", 0.9 - 0.8},
          {"EQL_Eqn46", 2.4 - (2.0 + 0.5)},
          {"EQL_Eqn47", 2.4 * 0.0 - (2.0 * 0.3 + 0.5 * 0.05)},
          {"EQL_Eqn48", 36.0 - 35.0},
          {"EQL_Eqn49", 1.25 - (1.2 + 0.1)},
          {"EQL_Eqn51", 0.04 * 2.4 - (2.0 / 20.0 + 0.5 / 55.0)},
          {"EQL_Eqn52", 2.0 - 2.4 * (0.75 * 0.8 * 0.6 + 0.8 * (2.0 - 0.6 - 0.8))}}},
        {{}, {{"EQL_Eqn53", 2.2 * 0.8 - 2.0}, {"EQL_Eqn54", 0.7 * 0.6 - 0.5}}},
    };
    for (const auto& c : cases) {
        auto b = Decanter(c.options, {{"FON", {"F1", "F2"}}, {"LIQDRAW", {"S1"}}});
        SetPoint(*b, kPoint);
        // kPoint gives no composition for the combined draw. With zero here the first term of
        // EQL_Eqn47 drops out and the residual is minus the flow of A in the two first streams,
        // -(0.6 + 0.025) = -0.625.
        b->Set("LIQDRAW.Z(A)", "0");
        // No element index is passed, and the hand values of the per-component statements 28 and
        // 47 are those of A, the first component.
        for (const Expected& e : c.expected) EXPECT_NEAR(b->ResidualOf(e.equation), e.residual, 1e-12) << e.equation;
    }
}

// Shows that the sums in both balances run over the streams actually configured and do not stop at
// the default two.
TEST(DecanterEquations, AThirdReturnStreamJoinsTheBalances) {
    // The point above with a third stream of each liquid, each of its values its own.
    const double scale = 3600.0 / 1800.0;
    // The third stream adds 0.0495 + 0.00455 + 0.013 + 0.231 = 0.29805 to the 1.0998 of two
    // streams. The total of 1.39785 gives a residual of 1.39785 + 0.8 - 2.0 = 0.19785.
    const double out1 = 0.1 * 0.3 + 0.2 * 0.35 + 0.15 * 0.33 + (0.04 * 0.05 + 0.08 * 0.06 + 0.07 * 0.065) +
                        (0.5 * 0.05 + 0.3 * 0.06 + 0.2 * 0.065) + (2.0 * 0.3 + 1.0 * 0.35 + 0.7 * 0.33);
    const double feedA = 3.0 * 0.5 + (1.5 * 0.2 + 0.5 * 0.4);
    // The added enthalpy terms sum to -0.03031, which brings outH to -0.13469 and the residual of
    // EQL_Eqn29 to -0.00719.
    const double outH = 0.1 * -0.02 + 0.2 * -0.021 + 0.15 * -0.022 + (0.04 * -0.04 + 0.08 * -0.041 + 0.07 * -0.043) +
                        (0.5 * -0.04 + 0.3 * -0.041 + 0.2 * -0.043) + (2.0 * -0.02 + 1.0 * -0.021 + 0.7 * -0.022);
    const double feedH = 0.05 + 3.0 * -0.025 + (1.5 * -0.03 + 0.5 * -0.035);
    // The horizontal orientation does not appear in the expected balances, so they must come out
    // the same as for a vertical vessel.
    auto b = Decanter({{"MAXRET", "3"}, {"ORIENTATION", "Horizontal"}}, {{"FON", {"F1", "F2"}}});
    SetPoint(*b, kPoint);
    // Applied after kPoint, which sets streams 1 and 2 only. Because the values differ from those
    // of the other streams, a sum that read stream 2 twice would miss the expected result.
    SetPoint(*b, {{"FL1_OVER(3)", 0.15},
                  {"FL2_OVER(3)", 0.07},
                  {"LIQ1DRAW(3).F", 0.7},
                  {"LIQ2DRAW(3).F", 0.2},
                  {"LIQ1DRAW(3).Z(A)", 0.33},
                  {"LIQ2DRAW(3).Z(A)", 0.065},
                  {"LIQ1DRAW(3).H", -0.022},
                  {"LIQ2DRAW(3).H", -0.043}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn28"), out1 + 0.4 * scale - feedA, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn29"), outH + 0.02 * scale - feedH, 1e-12);
}

TEST(DecanterEquations, TheCombinedDrawTakesTheLargerFraction) {
    // LIQDRAW.FRAC 0.9 against the larger of the two first streams' fractions.
    const struct {
        double first, second, residual;
    } cases[] = {{0.8, 0.6, 0.9 - 0.8}, {0.55, 0.85, 0.9 - 0.85}};
    for (const auto& c : cases) {
        auto b = Decanter({}, {{"FON", {"F1", "F2"}}, {"LIQDRAW", {"S1"}}});
        SetPoint(*b, kPoint);
        // Has to follow kPoint, which sets the same two fractions to 0.8 and 0.6.
        SetPoint(*b, {{"LIQ1DRAW(1).FRAC", c.first}, {"LIQ2DRAW(1).FRAC", c.second}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn45"), c.residual, 1e-12) << c.first << " " << c.second;
    }
}

TEST(DecanterEquations, EachLiquidIsDrawnByItsOwnFillAndOverflowsWithTheWhole) {
    // Liquid 1 drawn by S(phi1 / 0.2), liquid 2 by S(phi2 / 0.4), phi the liquid's share of V = 10;
    // both overflow F_MAX S((psi - 1) / 0.1) with psi = (VL1 + VL2) / V, S(u) = 3u^2 - 2u^3 on
    // [0, 1]. Every output is set to 0, so that its residual is minus what the routine gives.
    const double fmax = 50.0;
    // The third case goes beyond both draw bands, with phi1 / 0.2 = 3 and phi2 / 0.4 = 1.0625, so
    // S must be held at 1. In the first two psi is 0.15 and 0.225, far below 1, and the overflow
    // must be exactly zero and not negative. The overflow of the third is 50 * 0.15625 = 7.8125.
    const struct {
        double vl1, vl2;
        double draw1, draw2, overflow;
    } cases[] = {
        // phi1 = 0.1: u = 0.5, S = 0.5; phi2 = 0.05: u = 0.125, S = 0.046875 - 0.00390625.
        {1.0, 0.5, 0.5, 0.04296875, 0.0},
        // phi1 = 0.025: u = 0.125; phi2 = 0.2: u = 0.5.
        {0.25, 2.0, 0.04296875, 0.5, 0.0},
        // psi = 1.025: u = 0.25, S = 0.15625; both draws whole.
        {6.0, 4.25, 1.0, 1.0, fmax * 0.15625},
    };
    for (const auto& c : cases) {
        auto b = Decanter({}, {{"FON", {"F1", "F2"}}});
        SetPoint(*b, kPoint);
        b->Set("F_MAX", kt::Num(fmax));
        // The band widths are set with mixed signs while the expected values use 0.1, 0.2 and 0.4,
        // so the result must depend on their size and not on their sign.
        b->Set("DEL_VU", "-0.1");
        b->Set("DEL_VL1", "-0.2");
        b->Set("DEL_VL2", "0.4");
        SetPoint(*b, {{"V", 10.0}, {"VL1", c.vl1}, {"VL2", c.vl2}});
        // kPoint gives these outputs other values, so they must be cleared after it for the
        // residual to be minus the routine's result.
        for (const char* path : {"LIQ1DRAW(1).FRAC", "LIQ1DRAW(2).FRAC", "LIQ2DRAW(1).FRAC", "LIQ2DRAW(2).FRAC", "FL1_OVER(1)",
                                 "FL1_OVER(2)", "FL2_OVER(1)", "FL2_OVER(2)"})
            b->Set(path, "0");
        // Output 1 of each call is the draw fraction and output 2 the overflow; k picks the return
        // stream. Both streams of a liquid expect the same numbers, as the routine depends on the
        // vessel's contents and not on the stream.
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(b->ResidualOf("EQL_Eqn55[1]", k), -c.draw1, 1e-12) << c.vl1 << " stream " << k + 1;
            EXPECT_NEAR(b->ResidualOf("EQL_Eqn55[2]", k), -c.overflow, 1e-9) << c.vl1 << " stream " << k + 1;
            EXPECT_NEAR(b->ResidualOf("EQL_Eqn61[1]", k), -c.draw2, 1e-12) << c.vl2 << " stream " << k + 1;
            EXPECT_NEAR(b->ResidualOf("EQL_Eqn61[2]", k), -c.overflow, 1e-9) << c.vl2 << " stream " << k + 1;
        }
    }
}

// The three cases lie outside the band, at its middle and on the limit. At T = 9724.35 u is 2.5 /
// 5 = 0.5, which leaves 0.2 of the 0.4; at P = 1.5e-5 u is 0.5 again and the drop is 0.15 of 0.3.
TEST(DecanterEquations, TheDutyAndThePressureDropComeInNearTheirLimits) {
    // A heating duty is cut back over DELTA_T = 5 below T_MAX = 9726.85, the drop over P_MIN = 1e-5
    // above P_MIN, both by the smooth step 3u^2 - 2u^3: half at half the band.
    const struct {
        double t, p, duty, drop;
    } cases[] = {{35.0, 1.2, 0.4, 0.3}, {9726.85 - 2.5, 1.5e-5, 0.2, 0.15}, {9726.85, 1e-5, 0.0, 0.0}};
    for (const auto& c : cases) {
        auto b = Decanter();
        // Q and P_DROP are put at zero, so the residuals are minus the limited values. QR and
        // P_DROPR hold the requested ones.
        SetPoint(*b, {{"T", c.t}, {"P", c.p}, {"QR", 0.4}, {"Q", 0.0}, {"P_DROPR", 0.3}, {"P_DROP", 0.0}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn70[1]"), 0.0 - c.duty, 1e-12) << c.t;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn71[1]"), 0.0 - c.drop, 1e-12) << c.p;
    }
    // A cooling duty is cut back the same way above T_MIN = -253.15.
    auto cooled = Decanter();
    // The sign of QR decides which temperature limit applies. Here T is 2.5 above the lower one,
    // half of the 5 degree band, so half of -0.4 remains.
    SetPoint(*cooled, {{"T", -250.65}, {"P", 1.2}, {"QR", -0.4}, {"Q", 0.0}});
    EXPECT_NEAR(cooled->ResidualOf("EQL_Eqn70[1]"), 0.0 - -0.2, 1e-12);
}

// The cross-section of a horizontal cylinder of radius r filled to h.
double Segment(double r, double h) { return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h); }

// The volumes are computed from the geometry, put in as a point and must make the three vessel
// calls vanish.
TEST(DecanterEquations, TheVesselsVolumesFollowItsGeometry) {
    const double d = 1.2, r = 0.6, ht = 3.0, a = M_PI * r * r;
    // In a vertical vessel the level counts from the bottom of the cylinder, so the liquid fills
    // one whole head as well, while the total has two. In the horizontal case HT is the length,
    // and the levels 0.9 and 0.25 lie on either side of the axis at 0.6, which tests the segment
    // formula above and below half full.
    const struct {
        const char* orientation;
        const char* heads;
        double total, level, liquid, level2, liquid2;
    } cases[] = {
        // A 2:1 ellipsoidal head holds pi D^3 / 24, a hemisphere pi D^3 / 12.
        {"Vertical", "Elliptical", a * ht + M_PI * d * d * d / 12.0, 1.0, M_PI * d * d * d / 24.0 + a * 1.0, 0.3,
         M_PI * d * d * d / 24.0 + a * 0.3},
        {"Vertical", "Hemispherical", a * ht + M_PI * d * d * d / 6.0, 0.8, M_PI * d * d * d / 12.0 + a * 0.8, 0.1,
         M_PI * d * d * d / 12.0 + a * 0.1},
        {"Horizontal", "Flat", a * ht, 0.9, ht * Segment(r, 0.9), 0.25, ht * Segment(r, 0.25)},
    };
    for (const auto& c : cases) {
        auto b = Decanter({{"ORIENTATION", c.orientation}, {"H_TYPE", c.heads}});
        SetPoint(
            *b, {{"DIAM", d}, {"HT", ht}, {"V", c.total}, {"LEVEL", c.level}, {"VL", c.liquid}, {"LEVELL2", c.level2}, {"VL2", c.liquid2}});
        for (const char* e : {"EQL_Eqn67[1]", "EQL_Eqn68[1]", "EQL_Eqn69[1]"})
            EXPECT_NEAR(b->ResidualOf(e), 0.0, 1e-9) << c.orientation << " " << c.heads << " " << e;
    }
}

// ---- end to end ----

namespace law = proplaw;

// Properties of one liquid phase for one mole of mixture: enthalpy, molar density and molar
// weight.
struct Liquid {
    double h, rho, mw;
};
// The position in x is used as the component number of the property laws, so x must follow the
// component order the model is built with. It must also have at least one nonzero entry, or the
// density would divide by zero.
Liquid Of(const std::vector<double>& x, double t) {
    Liquid l{0.0, 0.0, 0.0};
    double inverse = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
        l.h += x[k] * law::LiquidEnthalpy(static_cast<int>(k), t);
        // Molar volumes add up, densities do not. Equal parts of densities 10 and 20 give 1 /
        // (0.05 + 0.025) = 13.33, not 15.
        inverse += x[k] / law::LiquidDensity(static_cast<int>(k));
        l.mw += x[k] * law::MolWeight(static_cast<int>(k));
    }
    l.rho = 1.0 / inverse;
    return l;
}

// Two liquids of compositions x1 and x2 in the default vertical vessel with elliptical heads, split
// by the sub-model `split`, with the liquid head, a duty, one feed, two return streams and the
// combined draw; the accumulations close the balances.
Numbers TwoLiquidPoint(const std::vector<std::string>& comps, const std::vector<double>& x1, const std::vector<double>& x2,
                       const std::string& split) {
    const size_t n = comps.size();
    // The external feed has the composition of liquid 2 and the inlet is an equal mixture. Neither
    // has to match the vessel, because the derivatives set further down take up the difference.
    const std::vector<double> zin(n, 1.0 / static_cast<double>(n)), zfeed = x2;
    const double t = 35.0, p = 1.2, duty = 0.05, fin = 3.0, ffeed = 1.5, hin = -0.025, hfeed = -0.03;
    const double f1[2] = {2.0, 1.0}, f2[2] = {0.5, 0.3};
    const Liquid l1 = Of(x1, t), l2 = Of(x2, t);
    const double d = 1.5, ht = 3.0, a = M_PI * d * d / 4.0, level = 1.2, level2 = 0.5;
    // The bottom head holds a * d / 6 = pi d^3 / 24, so a level corresponds to a cylinder higher
    // by d / 6. With d = 1.5 the volumes are 2.562 in all and 1.325 for liquid 2. Liquid 2 lies at
    // the bottom, so level2 must stay below level or vl1 turns negative.
    const double vl = a * (level + d / 6.0), vl2 = a * (level2 + d / 6.0), vl1 = vl - vl2;
    const double ml1 = vl1 * l1.rho, ml2 = vl2 * l2.rho, ml = ml1 + ml2, lf1 = ml1 / ml, lf2 = ml2 / ml;
    // Mass per mole over volume per mole, which is statement 32 solved for RHOML. Averaging the
    // two mass densities by mole fraction would not close it.
    const double rhoml = (lf1 * l1.mw + lf2 * l2.mw) / (lf1 / l1.rho + lf2 / l2.rho);
    // The first head takes the mixture density over the whole level, the second the mass density
    // of liquid 2 over its own. Both leave out the vessel heads, so they fit statements 41 and 42
    // only while VESHEAD and VESHEAD2, which this point does not set, are zero.
    const double phead = rhoml * 9.80665 * (level * 1e-5), phead2 = l2.rho * l2.mw * 9.80665 * (level2 * 1e-5);
    const double fout = f1[0] + f2[0];
    // No overflow is set, which fits a vessel filled to 1.45 / 3.5 = 0.41 of V, well short of
    // overflowing. LIQIN.P equals P, so statement 40 closes with P_DROP at zero.
    Numbers v = {{"T", t},
                 {"P", p},
                 {"LIQIN.P", p},
                 {"QR", duty},
                 {"Q", duty},
                 {"LIQIN.F", fin},
                 {"LIQIN.H", hin},
                 {"FON(F1).F", ffeed},
                 {"FON(F1).H", hfeed},
                 {"DIAM", d},
                 {"HT", ht},
                 {"V", a * (ht + d / 3.0)},
                 {"LEVEL", level},
                 {"LEVELL2", level2},
                 {"VL", vl},
                 {"VL1", vl1},
                 {"VL2", vl2},
                 {"ML", ml},
                 {"ML1", ml1},
                 {"ML2", ml2},
                 {"LF1", lf1},
                 {"LF2", lf2},
                 {"HL1", l1.h},
                 {"HL2", l2.h},
                 {"RHOL1", l1.rho},
                 {"RHOL2", l2.rho},
                 {"MWL1", l1.mw},
                 {"MWL2", l2.mw},
                 {"RHOML1", l1.rho * l1.mw},
                 {"RHOML2", l2.rho * l2.mw},
                 {"RHOML", rhoml},
                 {"PHEAD", phead},
                 {"PHEAD2", phead2},
                 {"E", ml1 * l1.h + ml2 * l2.h - 1e-4 * p * vl},
                 {"LIQDRAW.F", fout},
                 {"LIQDRAW.FRAC", 1.0},
                 {"LIQDRAW.T", t},
                 {"LIQDRAW.P", p + phead},
                 {"LIQDRAW.H", (f1[0] * l1.h + f2[0] * l2.h) / fout},
                 {"LIQDRAW.V", (f1[0] / l1.rho + f2[0] / l2.rho) / fout},
                 {"FL1_DRAWR", f1[0]},
                 {"FL2_DRAWR", f2[0]},
                 {split + ".T", t},
                 {split + ".P", p},
                 {split + ".LF1", lf1},
                 {split + ".LF2", lf2},
                 {split + ".HL1", l1.h},
                 {split + ".HL2", l2.h},
                 {split + ".RHOL1", l1.rho},
                 {split + ".RHOL2", l2.rho},
                 {split + ".MWL1", l1.mw},
                 {split + ".MWL2", l2.mw}};
    // The free-water split has a mixture enthalpy of its own to be given; for the other split the
    // point leaves it out.
    if (split == "PLWE(1)") v.emplace_back(split + ".H", lf1 * l1.h + lf2 * l2.h);
    double outH = 0.0;
    for (int k = 0; k < 2; ++k) {
        const std::string one = "LIQ1DRAW(" + std::to_string(k + 1) + ")", two = "LIQ2DRAW(" + std::to_string(k + 1) + ")";
        // The two liquids leave at different pressures, each with its own head on top of p. The
        // volumes are reciprocals of the molar densities.
        v.insert(v.end(), {{one + ".F", f1[k]},
                           {one + ".FRAC", 1.0},
                           {one + ".T", t},
                           {one + ".P", p + phead},
                           {one + ".H", l1.h},
                           {one + ".V", 1.0 / l1.rho},
                           {two + ".F", f2[k]},
                           {two + ".FRAC", 1.0},
                           {two + ".T", t},
                           {two + ".P", p + phead2},
                           {two + ".H", l2.h},
                           {two + ".V", 1.0 / l2.rho}});
        for (size_t c = 0; c < n; ++c) {
            v.emplace_back(one + ".Z(" + comps[c] + ")", x1[c]);
            v.emplace_back(two + ".Z(" + comps[c] + ")", x2[c]);
        }
        // Sums the four return streams. The combined draw is left out, since counting it would
        // take the first streams twice.
        outH += f1[k] * l1.h + f2[k] * l2.h;
    }
    // The accumulation is whatever closes the balance, so the flows above can be chosen freely. It
    // is not scaled here, which requires 3600 / TIMESCALER to be 1; the point leaves TIMESCALER
    // alone.
    v.emplace_back("$E", duty + fin * hin + ffeed * hfeed - outH);
    for (size_t c = 0; c < n; ++c) {
        const std::string i = "(" + comps[c] + ")";
        const double z = lf1 * x1[c] + lf2 * x2[c];
        // For A in the two-liquid case 3 * 0.25 + 0.8 * 0.0625 = 0.8 leaves and 1.5 + 0.09375
        // comes in, so $MC(A) is 0.79375.
        const double out = (f1[0] + f1[1]) * x1[c] + (f2[0] + f2[1]) * x2[c];
        v.insert(v.end(), {{"X1" + i, x1[c]},
                           {"X2" + i, x2[c]},
                           {"Z" + i, z},
                           {"MC" + i, ml * z},
                           {"$MC" + i, fin * zin[c] + ffeed * zfeed[c] - out},
                           {"LIQIN.Z" + i, zin[c]},
                           {"FON(F1).Z" + i, zfeed[c]},
                           {"LIQDRAW.Z" + i, (f1[0] * x1[c] + f2[0] * x2[c]) / fout},
                           {split + ".X1" + i, x1[c]},
                           {split + ".X2" + i, x2[c]},
                           {split + ".Z" + i, z}});
    }
    return v;
}

// The split's equations are checked together with the decanter's own, so the point must satisfy
// the phase equilibrium as well as the balances. Liquid 2 follows from the law: 0.25 * 0.25 =
// 0.0625 and 1.25 * 0.75 = 0.9375, which sum to 1.
TEST(DecanterEndToEnd, EveryEquationInForceIsZeroAtAConsistentPoint) {
    const struct {
        const char* label;
        std::vector<std::string> components;
        Values options;
        Numbers point;
        std::map<std::string, int> equations;  // in force, per object
    } cases[] = {
        // The distribution law X2 = D X1 (D = 0.25, 1.25) with both sums 1: X1 = (0.25, 0.75).
        {"two liquids",
         {"A", "B"},
         {{"LIQUIDHEAD", "Yes"}},
         TwoLiquidPoint({"A", "B"}, {0.25, 0.75}, {0.0625, 0.9375}, "PLLE(1)"),
         {{"B1", 53 + 9 * 2 + 8 + 2}, {"B1.PLLE(1)", 2 * 2 + 8}}},
        // Free water, the last component, and a liquid without it.
        {"free water",
         {"A", "B", "W"},
         {{"LIQUIDHEAD", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}},
         TwoLiquidPoint({"A", "B", "W"}, {0.3, 0.7, 0.0}, {0.0, 0.0, 1.0}, "PLWE(1)"),
         {{"B1", 53 + 9 * 3 + 8 + 3}, {"B1.PLWE(1)", 2 * 3 + 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Decanter(c.options, {{"FON", {"F1"}}, {"LIQDRAW", {"S1"}}}, c.components);
        SetPoint(*b, c.point);
        // The returned counts are compared too, since an equation that was not in force could not
        // show a nonzero residual. The two-liquid case expects 81 for the decanter and 12 for the
        // split, the free-water case 91 and 15.
        EXPECT_EQ(kt::ExpectAllZero(*b, 1e-12), c.equations);
    }
}

// A residual of zero at the consistent point does not prove that a link reads the split or the
// stream at all. Moving one side and watching the named equation does.
TEST(DecanterEndToEnd, EachLinkReadsBothOfItsSides) {
    // From the consistent point, a member of the split or of a return stream moved off the
    // decanter's value it is linked to: the link shows the step.
    const struct {
        const char* label;
        std::vector<std::string> components;
        Values options;
        std::string split;
        int first;  // the split's first statement
        Numbers point;
    } cases[] = {
        {"two liquids",
         {"A", "B"},
         {{"LIQUIDHEAD", "Yes"}},
         "PLLE(1)",
         1,
         TwoLiquidPoint({"A", "B"}, {0.25, 0.75}, {0.0625, 0.9375}, "PLLE(1)")},
        {"free water",
         {"A", "B", "W"},
         {{"LIQUIDHEAD", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}},
         "PLWE(1)",
         14,
         TwoLiquidPoint({"A", "B", "W"}, {0.3, 0.7, 0.0}, {0.0, 0.0, 1.0}, "PLWE(1)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Decanter(c.options, {{"FON", {"F1"}}, {"LIQDRAW", {"S1"}}}, c.components);
        // The step can be read directly from a link's residual because the residual starts from
        // zero at this point.
        SetPoint(*b, c.point);
        auto eqn = [](int n) { return "EQL_Eqn" + std::to_string(n); };
        const std::string& s = c.split;
        // Each tie names the member to move, the statement that links it and, for statements with
        // several elements, the element. The split's statements start at 1 or 14 and keep the same
        // order from there, so offsets from c.first serve both cases.
        std::vector<kt::TiedStep> ties = {{s + ".T", eqn(c.first)}, {s + ".P", eqn(c.first + 1)}};
        const int n = static_cast<int>(c.components.size());
        for (int k = 0; k < n; ++k) {
            const std::string i = "(" + c.components[k] + ")";
            ties.push_back({s + ".X1" + i, eqn(c.first + 2), k});
            ties.push_back({s + ".X2" + i, eqn(c.first + 3), k});
            ties.push_back({s + ".Z" + i, eqn(c.first + 4), k});
        }
        // The order is that of the statements: LF1 belongs to 6 or 19 and MWL2 to 13 or 26.
        // Reordering the list would tie members to the wrong equations.
        const char* scalars[] = {"LF1", "LF2", "HL1", "RHOL1", "MWL1", "HL2", "RHOL2", "MWL2"};
        for (int j = 0; j < 8; ++j) ties.push_back({s + "." + scalars[j], eqn(c.first + 5 + j)});
        // The return streams: composition, temperature and enthalpy of each liquid's streams.
        for (int stream = 0; stream < 2; ++stream) {
            // The numbers are the statements for composition, temperature and enthalpy; those of
            // liquid 2 lie six above those of liquid 1.
            for (const auto& [port, z, t, h] : {std::tuple{"LIQ1DRAW", 56, 57, 59}, std::tuple{"LIQ2DRAW", 62, 63, 65}}) {
                const std::string p = std::string(port) + "(" + std::to_string(stream + 1) + ")";
                // Composition elements run through the components of one stream before the next
                // stream begins. With two components, B of stream 2 is element 1 * 2 + 1 = 3.
                for (int k = 0; k < n; ++k) ties.push_back({p + ".Z(" + c.components[k] + ")", eqn(z), stream * n + k});
                ties.push_back({p + ".T", eqn(t), stream});
                ties.push_back({p + ".H", eqn(h), stream});
            }
        }
        kt::ExpectMoves(*b, kt::TieMoves(ties), 1e-12);
    }
}

}  // namespace decanterqev_test
