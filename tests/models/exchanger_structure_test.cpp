// The exchanger stages are square in their unknowns: built as their end-to-end points build them,
// and given what their surroundings give them, every equation in force of the stage and of its
// property models gets an unknown of its own and no unknown that an equation holds is left over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/structure.h"

namespace {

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

}  // namespace
