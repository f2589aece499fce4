// The petroleum-column stage's flash links: for each valid-phases option, thermal efficiency and
// efficiency type, which links the stage emits, in order and with their groups; and each kind of
// link's residual at hand-computed values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/column/stagezuk.h"
#include "support/built_model.h"

namespace stagezuk_equations_test {

using kt::Names;
using Values = kt::Settings;

// Hands over a newly built stage with sole ownership, so the settings of one case cannot carry
// into the next. Numbers are passed as text too, such as "800" for a density.
std::unique_ptr<kt::Built> Stage(const Values& values) { return kt::Make("STAGEZUK", values); }

// "EQL_Eqn3@3": an equation's name and its group after the stage's group base, for the flash links
// (groups 1 to 24).
Names Emitted(kt::Built& b) { return kt::EquationsAndGroups<EQL_STAGEZUK>(b, std::numeric_limits<int>::min(), 24); }

// The lists are compared whole, so a link left out, added or moved fails its case. Without a
// thermal efficiency type a case expects nothing from groups 1 to 22; setting it to vapour or
// liquid puts an equilibrium list in front. Murphree adds two links of group 23, one per
// component, named by the other two options: Eqn23 with neither set, Eqn24 with a thermal
// efficiency, Eqn25 with free water, Eqn26 with both.
TEST(StagezukFlashLinks, TheOptionsChooseTheLinks) {
    // A name that stands twice is one link per component, so ten groups give twelve entries here.
    const Names twoPhaseEquilibrium = {"EQL_Eqn1@1", "EQL_Eqn2@2", "EQL_Eqn3@3", "EQL_Eqn3@3", "EQL_Eqn4@4", "EQL_Eqn4@4",
                                       "EQL_Eqn5@5", "EQL_Eqn6@6", "EQL_Eqn7@7", "EQL_Eqn8@8", "EQL_Eqn9@9", "EQL_Eqn10@10"};
    // The second liquid brings a third composition, so three names are doubled: twelve groups,
    // fifteen entries.
    const Names freeWaterEquilibrium = {"EQL_Eqn11@11", "EQL_Eqn12@12", "EQL_Eqn13@13", "EQL_Eqn13@13", "EQL_Eqn14@14",
                                        "EQL_Eqn14@14", "EQL_Eqn15@15", "EQL_Eqn15@15", "EQL_Eqn16@16", "EQL_Eqn17@17",
                                        "EQL_Eqn18@18", "EQL_Eqn19@19", "EQL_Eqn20@20", "EQL_Eqn21@21", "EQL_Eqn22@22"};
    // Takes the first list by value and appends to that copy, so the shared equilibrium lists stay
    // unchanged for the later rows that use them.
    auto then = [](Names first, const Names& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    struct Case {
        const char* label;
        Values values;
        Names emitted;
    } cases[] = {
        {"defaults", {}, {"EQL_Eqn27@24", "EQL_Eqn28@24", "EQL_Eqn29@24"}},
        {"free water",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {"EQL_Eqn30@24", "EQL_Eqn31@24", "EQL_Eqn32@24", "EQL_Eqn33@24", "EQL_Eqn34@24", "EQL_Eqn35@24"}},
        {"vapour thermal efficiency",
         {{"THERMALEFFTYPE", "Vapor"}},
         then(twoPhaseEquilibrium, {"EQL_Eqn36@24", "EQL_Eqn37@24", "EQL_Eqn38@24"})},
        {"free water, liquid thermal efficiency, in other letter case",
         {{"VALIDPHASES", "vapor-liquid-freewater"}, {"THERMALEFFTYPE", "LIQUID"}},
         then(freeWaterEquilibrium, {"EQL_Eqn39@24", "EQL_Eqn40@24", "EQL_Eqn41@24", "EQL_Eqn42@24", "EQL_Eqn43@24", "EQL_Eqn44@24"})},
        {"Murphree", {{"EFFTYPE", "Murphree"}}, {"EQL_Eqn23@23", "EQL_Eqn23@23", "EQL_Eqn27@24", "EQL_Eqn28@24", "EQL_Eqn29@24"}},
        {"Murphree, vapour thermal efficiency",
         {{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}},
         then(twoPhaseEquilibrium, {"EQL_Eqn24@23", "EQL_Eqn24@23", "EQL_Eqn36@24", "EQL_Eqn37@24", "EQL_Eqn38@24"})},
        {"Murphree, free water",
         {{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {"EQL_Eqn25@23", "EQL_Eqn25@23", "EQL_Eqn30@24", "EQL_Eqn31@24", "EQL_Eqn32@24", "EQL_Eqn33@24", "EQL_Eqn34@24", "EQL_Eqn35@24"}},
        {"Murphree, free water, vapour thermal efficiency",
         {{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}},
         then(freeWaterEquilibrium, {"EQL_Eqn26@23", "EQL_Eqn26@23", "EQL_Eqn39@24", "EQL_Eqn40@24", "EQL_Eqn41@24", "EQL_Eqn42@24",
                                     "EQL_Eqn43@24", "EQL_Eqn44@24"})},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        // Neither check ends the loop, so one run reports the failing cases together, told apart
        // by label.
        EXPECT_EQ(Emitted(*b), c.emitted) << c.label;
        EXPECT_TRUE(b->Conformance().empty()) << c.label;
    }
}

// The two sides of a link get different values, so the residual shows the sign as well as the
// pairing: a density of 800 against 750 gives 50, while a molecular weight of 18 against 20 gives
// -2. A link written the other way round would fail both.
TEST(StagezukFlashLinks, EachLinkIsTheFlashMemberLessTheStageVariable) {
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        int nth;  // which of the equations of that name (per component: A first)
        double residual;
    } cases[] = {
        {"liquid mass density", {{"PFLASH2(1).RHOML", "800"}, {"RHOML", "750"}}, "EQL_Eqn27", 0, 800.0 - 750.0},
        {"equilibrium temperature",
         {{"THERMALEFFTYPE", "Vapor"}, {"PFLASH2EQ(1).T", "120"}, {"T_EQ", "100"}},
         "EQL_Eqn1",
         0,
         120.0 - 100.0},
        {"equilibrium liquid-2 fraction of B",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"}, {"PFLASH2WEQ(1).X2(B)", "0.3"}, {"X2_EQ(B)", "0.1"}},
         "EQL_Eqn15",
         1,
         0.3 - 0.1},
        {"entering vapour of A",
         {{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PFLASH2W(1).Z(A)", "0.7"}, {"Y_HYT(A)", "0.4"}},
         "EQL_Eqn25",
         0,
         0.7 - 0.4},
        {"equilibrium liquid-2 molecular weight",
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"PFLASH2WEQ(1).MWL2", "18"}, {"MWL2_EQ", "20"}},
         "EQL_Eqn44",
         0,
         18.0 - 20.0},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        // The links are plain differences of small numbers, so the tolerance needs to cover no
        // more than rounding.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.label;
    }
}

}  // namespace stagezuk_equations_test
