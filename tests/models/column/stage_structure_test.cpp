// The column stage with its own flash is square in its unknowns: a middle tray (liquid from above,
// vapour from below, both outlets connected) in each phase configuration of its flash. The stage
// writes the balances, holdups, volumes and the links of the liquid properties; its flash ties the
// phase state the stage leaves open (the vapour to the liquid, the phase fractions, the phase
// enthalpies, the vapour's density and molecular weight). Every equation in force of the stage and
// its flash then gets an unknown of its own, and no unknown that an equation holds is left over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/structure.h"

namespace stage_structure_test {

// What the stage's surroundings give it: the liquid from above, the vapour from below (its state,
// and its flow and density, which the stage's pressure drop takes), and the vapour flow leaving
// upwards, which the stage above takes by its own pressure drop.
const std::set<std::string> kGiven = {"LIQIN.F", "LIQIN.H", "LIQIN.Z", "VAPIN.F", "VAPIN.H", "VAPIN.P", "VAPIN.Z", "RHOVIN", "VAPOUT.F"};

TEST(StageStructure, TheStageWithItsFlashHasAnUnknownForEveryEquationAndNoneLeftOver) {
    const struct {
        const char* label;
        std::vector<std::pair<std::string, std::string>> options;
    } cases[] = {
        {"vapour-liquid", {{"VALIDPHASES", "Vapor-Liquid"}}},
        {"vapour-liquid, Murphree efficiency", {{"VALIDPHASES", "Vapor-Liquid"}, {"EFFTYPE", "Murphree"}}},
        {"vapour-liquid on true components", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}},
        {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
        {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
        // What reads the phase state besides: the subcooled reflux, the reactions (the user
        // routines take the vapour fraction), the mass fractions (the vapour's molecular weight).
        {"subcooled reflux", {{"SCOPT", "Reflux"}}},
        {"power-law reaction", {{"NR", "1"}}},
        {"user reaction", {{"NR", "1"}, {"RTYPE", "USERREACTION"}}},
        {"mass fractions", {{"EVALUATEMASSFRACTIONS", "Yes"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kt::Built b("STAGE", {"A", "B", "WATER"});
        b.Connect("LIQIN", {"L1"}).Connect("VAPIN", {"V1"}).Connect("LIQOUT", {"L2"}).Connect("VAPOUT", {"V2"});
        auto options = c.options;
        options.insert(options.begin(), {{"STAGENUMBER", "2"}, {"NSTAGE", "3"}});
        b.Run(options);
        const kt::Structure s = kt::Analyse(b, kGiven);
        EXPECT_EQ(s.matched, s.equations);
        EXPECT_EQ(s.unknowns, s.equations);
    }
}

}  // namespace stage_structure_test
