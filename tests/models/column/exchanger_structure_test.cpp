// The exchanger stages are square in their unknowns: built as their end-to-end points build them,
// and given what their surroundings give them, every equation in force of the stage and of its
// property models gets an unknown of its own and no unknown that an equation holds is left over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/steady_state.h"
#include "support/structure.h"

namespace exchanger_structure_test {

using Options = std::vector<std::pair<std::string, std::string>>;

void ExpectSquare(kt::Built& b, const std::set<std::string>& given) {
    const kt::Structure s = kt::Analyse(b, given);
    EXPECT_EQ(s.matched, s.equations);
    EXPECT_EQ(s.unknowns, s.equations);
    const kt::Leftover left = kt::LeftOver(b, given);
    EXPECT_EQ(left.equations, std::vector<std::string>{});
    EXPECT_EQ(left.unknowns, std::vector<std::string>{});
}

// The petroleum condenser stage: the vapour from the stage below, a feed flashed on the stage, a
// vapour and a liquid feed, at equilibrium, subcooled, and with the vapour thermal efficiency.
// Given: the state of the vapour from below and its density (its flow the stage's own orifice law
// takes from the pressure drop, its coefficient fixed); the feeds whole; and the pressure of the
// vapour product, which what it flows into sets (the stage holds no volume that would).
TEST(ExchangerStructure, TheCondenserStageHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const std::set<std::string> given = {"IN_VAP.H", "IN_VAP.P", "IN_VAP.Z", "RHOVIN", "FON", "OUT_VAP.P"};
    for (const Options& form : {Options{}, Options{{"SUBCOOLED", "Yes"}}, Options{{"THERMALEFFTYPE", "Vapor"}}}) {
        SCOPED_TRACE(form.empty() ? "equilibrium" : form.front().first);
        kt::Built b("CONDENSERZUK", {"A", "B"});
        b.Connect("IN_VAP", {"V1"}).Connect("OUT_LIQ", {"L1"}).Connect("OUT_VAP", {"V2"}).Connect("FON", {"F1", "F2", "F3"});
        Options options = {{"ONS", "{F1}"}, {"ONSVAP", "{F2}"}, {"EFFTYPE", "Murphree"}};
        options.insert(options.end(), form.begin(), form.end());
        b.Run(options);
        ExpectSquare(b, given);
    }
}

// What the condenser stage's flash adds: the split of the mixed inflow, Z(i) = LF X(i) + VF Y(i),
// with the phase state the stage's own (the flash's last statement, one per component).
TEST(ExchangerStructure, TheCondenserStagesFlashSplitsTheMixedInflow) {
    kt::Built b("CONDENSERZUK", {"A", "B"});
    b.Connect("IN_VAP", {"V1"}).Connect("OUT_LIQ", {"L1"}).Connect("OUT_VAP", {"V2"});
    b.Run();
    kt::SetPoint(b, {{"PFLASH2(1).Z(A)", 0.5}, {"PFLASH2(1).Z(B)", 0.5}, {"LF", 0.7}, {"VF", 0.3}});
    kt::SetPoint(b, {{"X(A)", 0.4}, {"X(B)", 0.6}, {"Y(A)", 0.8}, {"Y(B)", 0.2}});
    std::vector<double> split;
    for (const kt::Found& f : kt::AllResiduals(b))
        if (f.object == "B1.PFLASH2(1)" && f.name == "EQL_Eqn11") split.push_back(f.residual);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_NEAR(split[0], 0.5 - (0.7 * 0.4 + 0.3 * 0.8), 1e-12);
    EXPECT_NEAR(split[1], 0.5 - (0.7 * 0.6 + 0.3 * 0.2), 1e-12);
}

// The thermosyphon reboiler heated across a log-mean temperature difference. Given: the liquid
// pumped in (its flow, composition, enthalpy, pressure and temperature, which the log-mean
// difference reads).
TEST(ExchangerStructure, TheThermosyphonHasAnUnknownForEveryEquationAndNoneLeftOver) {
    kt::Built b("THERMOSYPHON", {"A", "B"});
    b.Run({{"HEATOPT", "LMTD"}});
    ExpectSquare(b, {"PUMPIN.F", "PUMPIN.H", "PUMPIN.Z", "PUMPIN.P", "PUMPIN.T"});
}

// The furnace splits its feeds in its flash as the condenser does. Given: the feeds whole and,
// unless driven by pressure (its orifice law then takes it), the pressure, which the user sets.
// Driven by pressure with free water, the orifice law reads the mixture's molar density RHO, which
// only the two-phase branch of the furnace's equations determines: RHO is left over.
TEST(ExchangerStructure, TheFurnaceHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const struct {
        const char* label;
        Options options;
        std::set<std::string> given;
        std::vector<std::string> leftOver;
    } cases[] = {
        {"vapour and liquid, pressure driven", {{"PDRIVEN", "true"}}, {"IN_F"}, {}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"IN_F", "P"}, {}},
        {"free water, pressure driven", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PDRIVEN", "true"}}, {"IN_F"}, {"B1.RHO"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kt::Built b("FURNACE", {"A", "B"});
        b.Connect("IN_F", {"F1", "F2"});
        b.Run(c.options);
        const kt::Structure s = kt::Analyse(b, c.given);
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations + static_cast<int>(c.leftOver.size()));
        EXPECT_EQ(kt::LeftOver(b, c.given).unknowns, c.leftOver);
    }
}

// The petroleum reboiler stage in its simplest configuration: the liquid from the stage above, the
// bottoms and the vapour up, constant duty. Given: the liquid from above whole; the vapour flow up,
// which the stage above takes by its own pressure drop; and the bottoms flow, which what draws the
// bottoms sets (the stage's holdups make its level a state, not a law of the flow).
TEST(ExchangerStructure, TheReboilerStageHasAnUnknownForEveryEquationAndNoneLeftOver) {
    kt::Built b("REBOILERZUK", {"A", "B"});
    b.Connect("IN_LIQ", {"L1"}).Connect("OUT_B", {"B2"}).Connect("OUT_VAP", {"V2"});
    b.Run({});
    ExpectSquare(b, {"IN_LIQ.F", "IN_LIQ.H", "IN_LIQ.Z", "OUT_VAP.F", "OUT_B.F"});
}

}  // namespace exchanger_structure_test
