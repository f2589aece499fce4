// The second free-radical mechanism's polymer groups: which equations the attribute selection, the
// transfer to polymer and the distribution switch make (one table), the quantities the selection
// leaves without a defining equation, as a maximum matching of its equations to its unknowns shows;
// the first version's homopolymer point end to end, with and without inhibition, its copolymer point
// of two and of three monomers with the live second moment from its attribute, and its copolymer
// relation, the cross-propagation balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/frmech2.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/free_radical_points.h"
#include "support/steady_state.h"
#include "support/structure.h"

namespace frmech2_moments_test {

using kt::Cat;
using kt::Eq;
using kt::Num;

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
    // No reaction and a component list without the scheme's components: the concentrations and zero
    // rates per component, the mass rates, the moments' closures without "LEFLOW" and "LSFLOW".
    kt::Configuration c = kt::FreeRadical("empty", kt::EveryFreeRadicalReaction("No"), {.secondVersion = true});
    c.components = {"A", "B"};
    c.listOptions = {{"POLYMER", ""}, {"SEGMENTS", ""}, {"POLY-ATT", "ZMOM\"SFLOW\""}};
    c.given = {{"FR", "FR1"}};
    c.values = {};
    auto b = kt::Build(c);
    EXPECT_EQ(kt::EquationsAndGroups<EQL_FRMECH2>(*b), Cat({Eq(1, 1, 2), Eq(2, 2, 2), Eq(40, 18), Eq(41, 19), Eq(43, 21), Eq(54, 24),
                                                            Eq(56, 24), Eq(61, 25), Eq(68, 27), Eq(74, 33, 2)}));
    // The rates of "ZMOM" and "SFLOW" stand always and divide by their scales: without "ZMOM" selected
    // the host names the element that is missing.
    try {
        Mechanism({}, {.polymerAttributes = "SFLOW\""});
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "array 'B1.POLSCALES' has no element (ZMOM)");
    }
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

// The homopolymer point with the efficiency's gel factor GF(1), the one GEL_EFF(ID,INI) numbers, every
// other selector at 0 and GF(0) 1, and EPSMON 0, as the first version's chain initiation has none;
// the mechanism alone, or in its holder, whose gel factors it reads.
std::unique_ptr<kt::Built> Homopolymer(const kt::FreeRadicalHomopolymer& h, bool held = false) {
    auto b = h.Build({.secondVersion = true, .holder = held ? "FREERADICAL2" : ""}, {{"FR1.NGEL", "1"}, {"FR1.GEL_EFF(ID,INI)", "1"}});
    if (held) b->Enter("FRM");
    h.Place<EQL_FRMECH2>(*b, {{"GF(0)", 1}, {"GF(1)", h.gel}, {"EPSMON", 0}});
    return b;
}

TEST(NumberedGelMoments, TheFirstVersionsHomopolymerPointHoldsEveryEquation) {
    // Ri = 2 * 0.6 * 0.36 * 0.1 = 0.0432 and kt = 3.6e10: without inhibition mu0 = sqrt(Ri / kt); with
    // kx [X] = 1e7 the positive root of kt mu^2 + kx [X] mu - Ri = 0, the total the mended closure gives.
    const struct {
        double kx, mu0;
    } rows[] = {
        {0.0, std::sqrt(1.2e-12)},
        {5.0e8, (std::sqrt(1.0e14 + 4 * 3.6e10 * 0.0432) - 1.0e7) / (2 * 3.6e10)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kx == 0 ? "without inhibition" : "with inhibition");
        kt::FreeRadicalHomopolymer h;
        h.kx = r.kx;
        ASSERT_NEAR(h.mu0(), r.mu0, 1e-15 * r.mu0);
        auto b = Homopolymer(h);
        const auto checked = kt::ExpectAllZero(*b, 1e-8);
        EXPECT_EQ(checked.at("B1"), static_cast<int>(b->Equations().Equations().size()));
        // One percent more radicals than the root: the closure's residual is 1e8 times the excess, and
        // the share of MON 1e8 times it the other way.
        b->Set("SMU0", Num(1.01 * r.mu0));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn56"), 1e8 * 0.01 * r.mu0, 1e-9);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn57"), -1e8 * 0.01 * r.mu0, 1e-9);
        // TAU 1 % above its ratio: 10000 times the excess.
        const double tau = kt::Property(*b, "TAU").Real();
        b->Set("TAU", Num(1.01 * tau));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn75"), 10000 * 0.01 * tau, 1e-9 * 10000 * tau);
        // In its holder the radicals come of the holder's gel factor of the efficiency.
        auto held = Homopolymer(h, true);
        EXPECT_NEAR(held->ResidualOf("EQL_Eqn56"), 0.0, 1e-9);
        held->Set("SMU0", Num(1.01 * r.mu0));
        EXPECT_NEAR(held->ResidualOf("EQL_Eqn56"), 1e8 * 0.01 * r.mu0, 1e-9);
    }
}

TEST(NumberedGelMoments, TheFirstVersionsCopolymerPointHoldsEveryEquation) {
    // Two and three monomers, the live second moment from "LSMOM", as in the first version.
    for (const int monomers : {2, 3}) {
        SCOPED_TRACE(std::to_string(monomers) + " monomers");
        kt::FreeRadicalCopolymer c;
        c.monomers = monomers;
        auto b = c.Build({.secondVersion = true}, {{"FR1.NGEL", "1"}, {"FR1.GEL_EFF(ID,INI)", "1"}});
        c.Place<EQL_FRMECH2>(*b, {{"GF(0)", 1}, {"GF(1)", c.gel}, {"EPSMON", 0}});
        const auto checked = kt::ExpectAllZero(*b, 1e-8);
        EXPECT_EQ(checked.at("B1"), static_cast<int>(b->Equations().Equations().size()));
    }
}

TEST(NumberedGelMoments, NothingFormingOrEndingRadicalsTheOffsetGivesItsOwnRoot) {
    // Every reaction off: sqrt(EPS) / EPS radicals at the mechanism's offset EPS 1e-30, 1e8 times on
    // both sides.
    auto b = Mechanism(kt::EveryFreeRadicalReaction("No"));
    const double alone = std::sqrt(1e-30) / 1e-30;
    b->Set("SMU0", Num(alone));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn56"), 0.0, 1e-9 * 1e8 * alone);
    b->Set("SMU0", Num(2 * alone));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn56"), 1e8 * alone, 1e-9 * 1e8 * alone);
}

TEST(NumberedGelMoments, TwoMonomersShareTheRadicalsAndTheCrossProductsAsTheFirstVersion) {
    // k12 FEG1 F2 = k21 FEG2 F1: with k12 = 900, k21 = 1200, F1 = 0.4 and F2 = 0.6 the fraction on
    // MON is 1200 * 0.4 / (1200 * 0.4 + 900 * 0.6) = 8 / 17.
    auto b =
        Mechanism({{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\""});
    const std::vector<std::pair<std::string, double>> point = {{"K_CP(CP,MON,MON)", 1000},
                                                               {"K_CP(CP,MON,MON2)", 900},
                                                               {"K_CP(CP,MON2,MON)", 1200},
                                                               {"K_CP(CP,MON2,MON2)", 1100},
                                                               {"F(MON)", 0.4},
                                                               {"F(MON2)", 0.6},
                                                               {"FEG(MON)", 8.0 / 17},
                                                               {"FEG(MON2)", 9.0 / 17},
                                                               {"CONC(MON)", 1.5},
                                                               {"CONC(MON2)", 2.5},
                                                               {"MU1(MON)", 0.01},
                                                               {"MU1(MON2)", 0.03}};
    for (const auto& [path, value] : point) b->Set(path, Num(value));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn53"), 0.0, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn54"), 0.0, 1e-15);
    // FPL(MON) 0.3 against its share of propagation:
    // 1e-7 (0.3 (8/17 (1000 * 1.5 + 900 * 2.5) + 9/17 (1200 * 1.5 + 1100 * 2.5)) - (1000 * 8/17 + 1200 * 9/17) 1.5).
    b->Set("FPL(MON)", Num(0.3));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62", 0), 1e-7 * (0.3 * (70950.0 / 17) - 28200.0 / 17), 1e-15);
    // The monomer fractions from the concentrations: 0.4 - 1.5 / 4 and 0.6 - 2.5 / 4.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn55", 0), 0.4 - 1.5 / 4, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn55", 1), 0.6 - 2.5 / 4, 1e-15);
    // The fractions swapped: 1e-6 (-900 * 0.6 * 9/17 + 1200 * 0.4 * 8/17).
    b->Set("FEG(MON)", Num(9.0 / 17));
    b->Set("FEG(MON2)", Num(8.0 / 17));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn53"), 1e-6 * (-900 * 0.6 * 9.0 / 17 + 1200 * 0.4 * 8.0 / 17), 1e-15);
}

TEST(NumberedGelMoments, TheMomentsTiedToTheirAttributesAtAPoint) {
    // Every attribute, transfer to polymer, two monomers; the polymer's mass concentration
    // CONC(POL) MWS(POL) = 2 * 50 = 100 and the scales at their defaults: SMOM 1, TMOM 1000, LSMOM
    // 0.001, LEFLOW and LSFLOW 1e-06, SFLOW 0.001.
    auto b = Mechanism(kt::EveryFreeRadicalReaction("Yes"),
                       {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\"LEFLOW\"LSFLOW\"LCB\"SCB\""});
    const std::vector<std::pair<std::string, double>> point = {{"SMU1", 1e-5},
                                                               {"CONC(MON)", 1.5},
                                                               {"CONC(MON2)", 2.5},
                                                               {"CONC(CINI)", 0.7},
                                                               {"CONR", 0.1},
                                                               {"FEG(MON)", 0.45},
                                                               {"FEG(MON2)", 0.5},
                                                               {"ALPHA(MON)", 5e5},
                                                               {"ALPHA(MON2)", 0.3},
                                                               {"SFRAC(MON)", 0.35},
                                                               {"SFRAC(MON2)", 0.65},
                                                               {"K_CTP(CTP,MON,MON)", 1},
                                                               {"K_CTP(CTP,MON,MON2)", 2},
                                                               {"K_CTP(CTP,MON2,MON)", 3},
                                                               {"K_CTP(CTP,MON2,MON2)", 4},
                                                               {"K_SCB(SCB,MON,MON)", 1},
                                                               {"K_SCB(SCB,MON,MON2)", 2},
                                                               {"K_SCB(SCB,MON2,MON)", 3},
                                                               {"K_SCB(SCB,MON2,MON2)", 4},
                                                               {"RSCALAR(LCB)", 0.03},
                                                               {"RSCALAR(SCB)", 0.05},
                                                               {"POLSCALES(SFLOW)", 0.002},
                                                               {"POLSCALES(ZMOM)", 0.005},
                                                               {"POLSCALES(LSMOM)", 0.003},
                                                               {"POLSCALES(LCB)", 0.002},
                                                               {"POLSCALES(SCB)", 0.004},
                                                               {"CONC(POL)", 2},
                                                               {"MWS(POL)", 50},
                                                               {"LAM1(MON)", 0.5},
                                                               {"LAM1(MON2)", 1.0},
                                                               {"POLSEG(SEG,SFLOW)", 3},
                                                               {"POLSEG(SEG2,SFLOW)", 7},
                                                               {"LAM2", 30},
                                                               {"POLSCALAR(SMOM)", 0.2},
                                                               {"LAM3", 5e5},
                                                               {"POLSCALAR(TMOM)", 4},
                                                               {"MU0(MON)", 2e-6},
                                                               {"MU0(MON2)", 3e-6},
                                                               {"POLSEG(SEG,LEFLOW)", 0.015},
                                                               {"POLSEG(SEG2,LEFLOW)", 0.02},
                                                               {"MU1(MON)", 4e-6},
                                                               {"MU1(MON2)", 5e-6},
                                                               {"POLSEG(SEG,LSFLOW)", 0.03},
                                                               {"POLSEG(SEG2,LSFLOW)", 0.01},
                                                               {"MU2", 0.006},
                                                               {"POLSCALAR(LSMOM)", 0.05}};
    for (const auto& [path, value] : point) b->Set(path, Num(value));
    const struct {
        const char* equation;
        int nth;
        double residual;
    } rows[] = {
        {"EQL_Eqn45", 0, 0.5 - (0.002 * 3) * 100},  // LAM1 from the segment flow of each monomer's segment
        {"EQL_Eqn45", 1, 1.0 - (0.002 * 7) * 100},
        {"EQL_Eqn46", 0, 0.001 * 30 - 0.001 * (1 * 0.2 * 100)},  // LAM2 from "SMOM", scaled 0.001
        {"EQL_Eqn47", 0, 1e-6 * 5e5 - 1e-6 * (1000 * 4 * 100)},  // LAM3 from "TMOM", scaled 1e-06
        {"EQL_Eqn50", 0, 2e-6 / 1e-6 - 0.015 * 100},             // MU0 over the scale of "LEFLOW"
        {"EQL_Eqn50", 1, 3e-6 / 1e-6 - 0.02 * 100},
        {"EQL_Eqn58", 0, 4e-6 / 1e-6 - 0.03 * 100},  // MU1 over the scale of "LSFLOW"
        {"EQL_Eqn58", 1, 5e-6 / 1e-6 - 0.01 * 100},
        {"EQL_Eqn65", 0, 0.006 / 0.003 - 0.05 * 100},  // MU2 over the scale of "LSMOM"
        {"EQL_Eqn48", 0, 0.35 - 0.5 / (0.5 + 1.0)},    // SFRAC, the share of each segment in LAM1
        {"EQL_Eqn48", 1, 0.65 - 1.0 / (0.5 + 1.0)},
        {"EQL_Eqn52", 0, 0.45 * (2e-6 + 3e-6) - 2e-6},  // FEG, each segment's share of MU0
        {"EQL_Eqn52", 1, 0.5 * (2e-6 + 3e-6) - 3e-6},
        {"EQL_Eqn60", 0, 1e-5 - (4e-6 + 5e-6)},  // SMU1, the sum of MU1
        // the branches: transfer to polymer on LAM1, short-chain branching of MU0, each scale 0.001
        {"EQL_Eqn72", 0, 0.001 * 0.03 - (0.001 / 0.002) * (1 * 2e-6 * 0.5 + 2 * 2e-6 * 1.0 + 3 * 3e-6 * 0.5 + 4 * 3e-6 * 1.0)},
        {"EQL_Eqn73", 0, 0.001 * 0.05 - (0.001 / 0.004) * ((1 + 2) * 2e-6 + (3 + 4) * 3e-6)},
    };
    for (const auto& r : rows) EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-12) << r.equation << " #" << r.nth;
    // Each attribute's rate stands on the left times 0.001: one more of it, 0.001 more residual.
    const struct {
        const char* equation;
        int nth;
        const char* rate;
    } rates[] = {{"EQL_Eqn51", 1, "RSEG(SEG2,LEFLOW)"}, {"EQL_Eqn59", 0, "RSEG(SEG,LSFLOW)"}, {"EQL_Eqn66", 0, "RSCALAR(LSMOM)"},
                 {"EQL_Eqn68", 0, "RSCALAR(ZMOM)"},     {"EQL_Eqn69", 1, "RSEG(SEG2,SFLOW)"}, {"EQL_Eqn70", 0, "RSCALAR(SMOM)"},
                 {"EQL_Eqn71", 0, "RSCALAR(TMOM)"}};
    for (const auto& r : rates) {
        b->Set(r.rate, Num(2));
        const double before = b->ResidualOf(r.equation, r.nth);
        b->Set(r.rate, Num(3));
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth) - before, 0.001, std::max(1e-9, 1e-12 * std::fabs(before))) << r.equation;
    }
    // Each rate is its lists with their signs over the attribute's scale, at their values here: "LEFLOW"
    // of MON less ALPHA(MON) MU0(MON) besides its lists, "SFLOW" of MON with its chain initiation, a
    // single product.
    const eqx::EquationSet set = b->Equations();
    EQL_FRMECH2& m = b->As<EQL_FRMECH2>();
    const double alphaMu0 = m.ALPHA("MON").Real() * m.MU0("MON").Real();
    const double initiationOfMon = m.K_CI("CI", "MON").Real() * m.CONR.Real() * m.CONC("MON").Real();
    const struct {
        const char* equation;
        int nth;
        const char* rate;
        const char* attribute;
        std::vector<int> signs;  // of the lists in program order
        double besides;
    } signed_[] = {
        {"EQL_Eqn51", 0, "RSEG(SEG,LEFLOW)", "LEFLOW", {1, 1, 1, 1, -1, -1, -1, 1, 1, -1}, -alphaMu0},
        {"EQL_Eqn59", 0, "RSEG(SEG,LSFLOW)", "LSFLOW", {1, 1, 1, 1, -1, 1, -1, -1}, 0},
        {"EQL_Eqn66", 0, "RSCALAR(LSMOM)", "LSMOM", {1, 1, 1, 1, 1, -1, -1, 1}, 0},
        {"EQL_Eqn68", 0, "RSCALAR(ZMOM)", "ZMOM", {1, 1, 1, -1}, 0},
        {"EQL_Eqn70", 0, "RSCALAR(SMOM)", "SMOM", {1, 1, 1, 1, 1, 1}, 0},
        {"EQL_Eqn69", 0, "RSEG(SEG,SFLOW)", "SFLOW", {1, 1, 1}, initiationOfMon},
        {"EQL_Eqn72", 0, "RSCALAR(LCB)", "LCB", {1}, 0},
        {"EQL_Eqn73", 0, "RSCALAR(SCB)", "SCB", {1}, 0},
    };
    for (const auto& r : signed_) {
        b->Set(r.rate, Num(3));
        const std::vector<double> lists = eqx::ListValues(set, set.FindAll(r.equation)[static_cast<size_t>(r.nth)]);
        ASSERT_EQ(lists.size(), r.signs.size()) << r.equation;
        double made = r.besides;
        for (size_t l = 0; l < lists.size(); ++l) {
            EXPECT_NE(lists[l], 0.0) << r.equation << " list " << l;
            made += r.signs[l] * lists[l];
        }
        const double expected = 0.001 * 3 - (0.001 / m.POLSCALES(r.attribute).Real()) * made;
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), expected, 1e-12 * std::max(1.0, std::fabs(expected))) << r.equation;
    }
    // The quasi-steady balances of SMU1 and MU2, two monomers: the moment times the stopping and the
    // terminations (SMU0 on these) against chain initiation times CONR, co-initiation, transfer to
    // monomer, propagation and the last list.
    auto quasi = Mechanism(kt::EveryFreeRadicalReaction("Yes"), {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\""});
    for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{{"CONR", 0.1},
                                                                                 {"CONC(MON)", 1.5},
                                                                                 {"CONC(MON2)", 2.5},
                                                                                 {"CONC(CINI)", 0.7},
                                                                                 {"SMU0", 2e-6},
                                                                                 {"SMU1", 7e-6},
                                                                                 {"MU2", 0.006},
                                                                                 {"FEG(MON)", 0.45},
                                                                                 {"FEG(MON2)", 0.55},
                                                                                 {"ALPHA(MON)", 0.2},
                                                                                 {"ALPHA(MON2)", 0.3},
                                                                                 {"MU0(MON)", 2e-6},
                                                                                 {"MU0(MON2)", 3e-6},
                                                                                 {"MU1(MON)", 4e-6},
                                                                                 {"MU1(MON2)", 5e-6},
                                                                                 {"LAM2", 30},
                                                                                 {"SFRAC(MON)", 0.35},
                                                                                 {"SFRAC(MON2)", 0.65}})
        quasi->Set(path, Num(value));
    const eqx::EquationSet balances = quasi->Equations();
    for (const auto& [equation, moment] : std::vector<std::pair<const char*, double>>{{"EQL_Eqn61", 7e-6}, {"EQL_Eqn67", 0.006}}) {
        const std::vector<double> l = eqx::ListValues(balances, balances.FindAll(equation)[0]);
        ASSERT_EQ(l.size(), 8u) << equation;
        for (double v : l) EXPECT_NE(v, 0.0) << equation;
        const double expected = moment * (l[0] + 2e-6 * (l[1] + l[2])) - ((l[3] * 0.1 + l[4]) + ((l[5] + l[6]) + l[7]));
        EXPECT_NEAR(quasi->ResidualOf(equation), expected, 1e-12 * std::max(1.0, std::fabs(expected))) << equation;
    }
    // One monomer with transfer to polymer: its segment fraction 1.
    auto one = Mechanism(kt::EveryFreeRadicalReaction("Yes"));
    one->Set("SFRAC(MON)", Num(0.25));
    EXPECT_NEAR(one->ResidualOf("EQL_Eqn49"), -0.75, 1e-15);
}

}  // namespace frmech2_moments_test
