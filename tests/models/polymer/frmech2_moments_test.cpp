// The second free-radical mechanism's polymer groups: which equations the attribute selection, the
// transfer to polymer and the distribution switch make (one table), and the quantities the selection
// leaves without a defining equation, as a maximum matching of its equations to its unknowns shows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/frmech2.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/structure.h"

namespace frmech2_moments_test {

using kt::Cat;
using kt::Eq;

std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values, kt::FreeRadicalShape shape = {}) {
    shape.secondVersion = true;
    return kt::Build(kt::FreeRadical("modes", values, shape));
}

TEST(NumberedGelMoments, TheAttributesTransferToPolymerAndTheDistributionSwitchChooseTheEquations) {
    const kt::Settings on = kt::EveryFreeRadicalReaction("Yes");
    const struct {
        const char* label;
        kt::Settings values;
        kt::FreeRadicalShape shape;
        int first, last;  // the groups shown
        kt::Names expected;
    } cases[] = {
        {"transfer to polymer: LAM1 per monomer and polymer component, LAM2 with \"SMOM\", the shares of two monomers",
         on,
         {.twoMonomers = true},
         23,
         23,
         Cat({Eq(45, 23, 2), Eq(46, 23), Eq(48, 23, 2)})},
        {"transfer to polymer, one monomer, \"TMOM\" without \"SMOM\": LAM3 and the share 1",
         on,
         {.polymerAttributes = "ZMOM\"SFLOW\"TMOM\""},
         23,
         23,
         Cat({Eq(45, 23), Eq(47, 23), Eq(49, 23)})},
        {"no transfer to polymer: no dead moments", kt::With(on, {{"FR1.REACTION(CHAT-POL)", "No"}}), {.twoMonomers = true}, 23, 23, {}},
        {"\"LEFLOW\": |MONSET| (|POLYMER| + 1) + |MONSET| equations",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"LEFLOW\""},
         24,
         24,
         Cat({Eq(50, 24), Eq(51, 24), Eq(50, 24), Eq(51, 24), Eq(52, 24, 2)})},
        {"no \"LEFLOW\": the cross balance of every monomer but AMON, the fractions' sum, F, SMU0, the shares",
         on,
         {.twoMonomers = true},
         24,
         24,
         Cat({Eq(53, 24), Eq(54, 24), Eq(55, 24, 2), Eq(56, 24), Eq(57, 24, 2)})},
        {"\"LSFLOW\": |MONSET| |POLYMER| + |MONSET| + 1 equations",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"LSFLOW\""},
         25,
         25,
         Cat({Eq(58, 25), Eq(59, 25), Eq(58, 25), Eq(59, 25), Eq(60, 25)})},
        {"no \"LSFLOW\", two monomers: 1 + 2 |MONSET| equations",
         on,
         {.twoMonomers = true},
         25,
         25,
         Cat({Eq(61, 25), Eq(62, 25, 2), Eq(64, 25, 2)})},
        {"no \"LSFLOW\", one monomer: its fraction 1", on, {}, 25, 25, Cat({Eq(61, 25), Eq(63, 25), Eq(64, 25)})},
        {"\"TMOM\" with \"LSMOM\": MU2 per polymer component and its rate",
         on,
         {.polymerAttributes = "ZMOM\"SFLOW\"TMOM\"LSMOM\""},
         26,
         26,
         Cat({Eq(65, 26), Eq(66, 26)})},
        {"\"TMOM\" alone: MU2 from its balance", on, {.polymerAttributes = "ZMOM\"SFLOW\"TMOM\""}, 26, 26, Eq(67, 26)},
        {"\"LSMOM\" without \"TMOM\": no second moment", on, {.polymerAttributes = "ZMOM\"SFLOW\"LSMOM\""}, 26, 26, {}},
        {"the rates of the attributes selected, each in its group",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"TMOM\"SCB\""},
         27,
         33,
         Cat({Eq(68, 27), Eq(69, 28, 2), Eq(71, 30), Eq(73, 32), Eq(74, 33, 11)})},
        {"\"SMOM\" and \"LCB\"", on, {.polymerAttributes = "ZMOM\"SFLOW\"SMOM\"LCB\""}, 29, 32, Cat({Eq(70, 29), Eq(72, 31)})},
        {"DISTRIBUTION \"on\": TAU and BETA", kt::With(on, {{"DISTRIBUTION", "on"}}), {}, 34, 34, Cat({Eq(75, 34), Eq(76, 34)})},
        {"DISTRIBUTION \"Off\": none", kt::With(on, {{"DISTRIBUTION", "Off"}}), {}, 34, 34, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Mechanism(c.values, c.shape);
        EXPECT_EQ(kt::EquationsAndGroups<EQL_FRMECH2>(*b, c.first, c.last), c.expected);
    }
}

TEST(NumberedGelMoments, EverySetEmptyLeavesTheEquationsThatStandAlways) {
    // No reaction and a component list without the scheme's species: the concentrations and zero
    // rates per component, the mass rates, the moments' closures without "LEFLOW" and "LSFLOW".
    kt::Configuration c = kt::FreeRadical("empty", kt::EveryFreeRadicalReaction("No"), {.secondVersion = true});
    c.components = {"A", "B"};
    c.listOptions = {{"POLYMER", ""}, {"SEGMENTS", ""}, {"POLY-ATT", "ZMOM\"SFLOW\""}};
    c.given = {{"FR", "FR1"}};
    c.values = {};
    auto b = kt::Build(c);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_FRMECH2>(*b), Cat({Eq(1, 1, 2), Eq(2, 2, 2), Eq(40, 18), Eq(41, 19), Eq(43, 21), Eq(54, 24),
                                                            Eq(56, 24), Eq(61, 25), Eq(68, 27), Eq(74, 33, 2)}));
}

TEST(NumberedGelMoments, TheSelectionLeavesSomeQuantitiesWithoutAnEquation) {
    // The inputs from the holder and the structure are given; every other operand is an unknown.
    const std::set<std::string> given = {"X", "RHOL", "TK", "P", "MWS", "POLSEG", "POLSCALAR", "GF"};
    const kt::Settings on = kt::EveryFreeRadicalReaction("Yes");
    const struct {
        const char* label;
        kt::FreeRadicalShape shape;
        std::vector<std::string> unknowns;
    } rows[] = {
        // The live ends from "LEFLOW" leave the total SMU0, which the quasi-steady first moment reads,
        // without its closure; F then stands in no equation.
        {"\"LEFLOW\" without \"LSFLOW\"", {.polymerAttributes = "ZMOM\"SFLOW\"SMOM\"LEFLOW\""}, {"B1.SMU0"}},
        // Transfer to polymer reads LAM2, which only "SMOM" defines.
        {"transfer to polymer without \"SMOM\"", {.polymerAttributes = "ZMOM\"SFLOW\""}, {"B1.LAM2"}},
        {"transfer to polymer with \"SMOM\"", {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        auto b = Mechanism(on, r.shape);
        const kt::Leftover left = kt::LeftOver(*b, given);
        EXPECT_EQ(left.unknowns, r.unknowns);
        EXPECT_TRUE(left.equations.empty()) << left.equations.front();
    }
}

}  // namespace frmech2_moments_test
