// The free-radical mechanism's polymer groups: which equations the attribute selection and the
// distribution switch make (one table), the textbook relations of a homopolymer point (the
// quasi-steady radicals with and without inhibition, the degree of polymerisation against the kinetic
// chain length, the cross-propagation balance of two monomers), and that point end to end: every
// residual of the mechanism zero. Then the elements its equations name whatever the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/free_radical_points.h"
#include "support/steady_state.h"

namespace frmech_moments_test {

using kt::Cat;
using kt::Eq;
using kt::Num;
using Mechanism = EQL_FRMECH;

kt::Names Groups(kt::Built& b, int first, int last) { return kt::EquationsAndGroups<Mechanism>(b, first, last); }

// The first operand of each equation of that name.
kt::Names FirstOperands(kt::Built& b, const std::string& name) {
    kt::Names out;
    const eqx::EquationSet set = b.Equations();
    for (int e : set.FindAll(name))
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens)
            if (t.kind == eqx::Token::Var) {
                out.push_back(t.var->Path());
                break;
            }
    return out;
}

TEST(FreeRadicalMoments, TheAttributesAndTheDistributionSwitchChooseTheEquations) {
    const kt::Settings on = kt::EveryFreeRadicalReaction("Yes");
    const struct {
        const char* label;
        kt::Settings values;
        kt::FreeRadicalShape shape;
        int first, last;  // the groups shown
        kt::Names expected;
    } cases[] = {
        {"\"LEFLOW\": per monomer MU0 per polymer component and the live ends' rate, then the fractions",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"LEFLOW\""},
         24,
         24,
         Cat({Eq(56, 24), Eq(57, 24), Eq(56, 24), Eq(57, 24), Eq(58, 24, 2)})},
        {"no \"LEFLOW\": the cross balance of every monomer but AMON, the fractions' sum, F, SMU0, the shares",
         on,
         {.twoMonomers = true},
         24,
         24,
         Cat({Eq(59, 24), Eq(60, 24), Eq(61, 24, 2), Eq(62, 24), Eq(63, 24, 2)})},
        {"\"LSFLOW\": per monomer MU1 per polymer component and the rate, then SMU1",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"LSFLOW\""},
         25,
         25,
         Cat({Eq(64, 25), Eq(65, 25), Eq(64, 25), Eq(65, 25), Eq(66, 25)})},
        {"no \"LSFLOW\", two monomers: SMU1, the fractions from propagation, MU1",
         on,
         {.twoMonomers = true},
         25,
         25,
         Cat({Eq(67, 25), Eq(68, 25, 2), Eq(70, 25, 2)})},
        {"no \"LSFLOW\", one monomer: its fraction 1", on, {}, 25, 25, Cat({Eq(67, 25), Eq(69, 25), Eq(70, 25)})},
        {"\"TMOM\" with \"LSMOM\": MU2 per polymer component and its rate",
         on,
         {.polymerAttributes = "ZMOM\"SFLOW\"TMOM\"LSMOM\""},
         26,
         26,
         Cat({Eq(71, 26), Eq(72, 26)})},
        {"\"TMOM\" alone: MU2 from its balance", on, {.polymerAttributes = "ZMOM\"SFLOW\"TMOM\""}, 26, 26, Eq(73, 26)},
        {"\"LSMOM\" without \"TMOM\": no second moment", on, {.polymerAttributes = "ZMOM\"SFLOW\"LSMOM\""}, 26, 26, {}},
        {"the rates of the attributes selected, each in its group",
         on,
         {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"TMOM\"SCB\""},
         27,
         33,
         Cat({Eq(74, 27), Eq(75, 28, 2), Eq(77, 30), Eq(79, 32), Eq(80, 33, 11)})},
        {"DISTRIBUTION \"on\": TAU and BETA", kt::With(on, {{"DISTRIBUTION", "on"}}), {}, 34, 34, Cat({Eq(81, 34), Eq(82, 34)})},
        {"DISTRIBUTION \"Off\": none", kt::With(on, {{"DISTRIBUTION", "Off"}}), {}, 34, 34, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = kt::Build(kt::FreeRadical("modes", c.values, c.shape));
        EXPECT_EQ(Groups(*b, c.first, c.last), c.expected);
    }
    // The cross balance stands for each monomer but the one AMON names: the last, or the one given.
    auto last = kt::Build(kt::FreeRadical("modes", on, {.twoMonomers = true}));
    EXPECT_EQ(FirstOperands(*last, "EQL_Eqn59"), kt::Names{"B1.K_CP(CP,MON,MON)"});
    auto named = kt::Build(kt::FreeRadical("modes", kt::With(on, {{"FR1.AMON", "MON"}}), {.twoMonomers = true}));
    EXPECT_EQ(FirstOperands(*named, "EQL_Eqn59"), kt::Names{"B1.K_CP(CP,MON2,MON2)"});
}

// ---- a homopolymer point: one initiator INI, one monomer MON ----

using Homopolymer = kt::FreeRadicalHomopolymer;

std::unique_ptr<kt::Built> Build(const Homopolymer& h) { return h.Build(); }

void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// The point (support/free_radical_points.h) with the gel factors by reaction class.
void Place(kt::Built& b, const Homopolymer& h) {
    h.Place<Mechanism>(
        b, {{"GF(INITIATION)", 1}, {"GF(PROPAGATION)", 1}, {"GF(CHAT-MON)", 1}, {"GF(TERMINATION)", 1}, {"GF(INIT-EFF)", h.gel}});
}

TEST(FreeRadicalMoments, TheHomopolymerPointHoldsEveryEquationOfTheMechanism) {
    for (const double kx : {0.0, 5.0e8}) {
        SCOPED_TRACE(kx == 0 ? "without inhibition" : "with inhibition");
        Homopolymer h;
        h.kx = kx;
        auto b = Build(h);
        Place(*b, h);
        const auto checked = kt::ExpectAllZero(*b, 1e-8);
        EXPECT_EQ(checked.at("B1"), static_cast<int>(b->Equations().Equations().size()));
    }
}

TEST(FreeRadicalMoments, TheQuasiSteadyRadicalsAreTheRootOfTheirBalance) {
    // Ri = 2 * 0.6 * 0.36 * 0.1 = 0.0432 and kt = 3.6e10: without inhibition mu0 = sqrt(Ri / kt) =
    // sqrt(1.2e-12); with kx [X] = 1e7 the positive root of kt mu^2 + kx [X] mu - Ri = 0.
    const struct {
        double kx, mu0;
    } rows[] = {
        {0.0, std::sqrt(1.2e-12)},
        {5.0e8, (std::sqrt(1.0e14 + 4 * 3.6e10 * 0.0432) - 1.0e7) / (2 * 3.6e10)},
    };
    for (const auto& r : rows) {
        Homopolymer h;
        h.kx = r.kx;
        ASSERT_NEAR(h.mu0(), r.mu0, 1e-15 * r.mu0);
        EXPECT_NEAR(3.6e10 * r.mu0 * r.mu0 + r.kx * 0.02 * r.mu0 - 0.0432, 0.0, 1e-12);
        auto b = Build(h);
        Place(*b, h);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 0.0, 1e-9);
        // One percent more radicals than the root: the residual is 1e8 times the excess.
        b->Set("SMU0", Num(1.01 * r.mu0));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 1e8 * 0.01 * r.mu0, 1e-9);
    }
}

TEST(FreeRadicalMoments, TheDeadChainsGrowByTheKineticChainLength) {
    // Per dead chain made, the chains take up 1 + nu units with disproportionation and transfer alone,
    // nu = kp [M] / (kt mu0 + kctm [M]) the kinetic chain length with transfer; with combination
    // alone and no transfer two chains make one, 2 (1 + nu) units with nu = kp [M] / (kt mu0).
    const struct {
        const char* label;
        double ktc, ktd, kctm;
    } rows[] = {{"disproportionation and transfer", 0.0, 3.6e10, 360}, {"combination alone", 3.6e10, 0.0, 0.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        Homopolymer h;
        h.ktc = r.ktc;
        h.ktd = r.ktd;
        h.kctm = r.kctm;
        auto b = Build(h);
        Place(*b, h);
        const double mu0 = h.mu0(), nu = h.kp * h.M / (h.kt() * mu0 + h.kctm * h.M);
        const double dead = (h.ktd + 0.5 * h.ktc) * mu0 * mu0 + h.kctm * h.M * mu0;  // dead chains made
        const double dpn = r.ktc == 0 ? 1 + nu : 2 * (1 + nu);
        Mechanism& m = b->As<Mechanism>();
        SetAll(*b, {{"RSCALAR(ZMOM)", dead / m.POLSCALES("ZMOM").Real()}, {"RSEG(SEG,SFLOW)", dpn * dead / m.POLSCALES("SFLOW").Real()}});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn74"), 0.0, 1e-12);
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn75"), 0.0, 1e-12);
    }
}

TEST(FreeRadicalMoments, TwoMonomersShareTheRadicalsByTheCrossPropagationBalance) {
    // k12 FEG1 F2 = k21 FEG2 F1: with k12 = 900, k21 = 1200, F1 = 0.4 and F2 = 0.6 the fraction on
    // MON is 1200 * 0.4 / (1200 * 0.4 + 900 * 0.6) = 8 / 17.
    auto b = kt::Build(kt::FreeRadical("two monomers", {{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.twoMonomers = true}));
    SetAll(*b, {{"K_CP(CP,MON,MON)", 1000},
                {"K_CP(CP,MON,MON2)", 900},
                {"K_CP(CP,MON2,MON)", 1200},
                {"K_CP(CP,MON2,MON2)", 1100},
                {"F(MON)", 0.4},
                {"F(MON2)", 0.6},
                {"FEG(MON)", 8.0 / 17},
                {"FEG(MON2)", 9.0 / 17}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn59"), 0.0, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn60"), 0.0, 1e-15);
    // The fractions swapped: 1e-6 (-900 * 0.6 * 9/17 + 1200 * 0.4 * 8/17).
    SetAll(*b, {{"FEG(MON)", 9.0 / 17}, {"FEG(MON2)", 8.0 / 17}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn59"), 1e-6 * (-900 * 0.6 * 9.0 / 17 + 1200 * 0.4 * 8.0 / 17), 1e-15);
}

TEST(FreeRadicalMoments, TheSecondMomentsCrossListIsHalfTheSymmetricListOfTheSecondMomentsRate) {
    // One item per code, monomer, active segment and other monomer: half of the list of "SMOM"'s rate.
    auto b = kt::Build(kt::FreeRadical("cross", {{"FR1.REACTION(PROPAGATION)", "Yes"}},
                                       {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\""}));
    SetAll(*b, {{"K_CP(CP,MON,MON)", 1000},
                {"K_CP(CP,MON,MON2)", 900},
                {"K_CP(CP,MON2,MON)", 1200},
                {"K_CP(CP,MON2,MON2)", 1100},
                {"CONC(MON)", 1.5},
                {"CONC(MON2)", 2.5},
                {"MU1(MON)", 0.01},
                {"MU1(MON2)", 0.03},
                {"FEG(MON)", 0.4},
                {"FEG(MON2)", 0.6}});
    const eqx::EquationSet set = b->Equations();
    const double half = eqx::ListValues(set, set.FindAll("EQL_Eqn72")[0])[4];
    const double symmetric = eqx::ListValues(set, set.FindAll("EQL_Eqn76")[0])[4];
    // m = MON, q = MON2 and m = MON2, q = MON, each on segments MON and MON2.
    double expected = 0;
    const double k[2][2] = {{1000, 900}, {1200, 1100}}, c[2] = {1.5, 2.5}, mu1[2] = {0.01, 0.03}, feg[2] = {0.4, 0.6};
    for (int m = 0; m < 2; ++m)
        for (int n = 0; n < 2; ++n) {
            const int q = 1 - m;
            expected += k[n][m] * c[m] * mu1[q] * feg[n] + k[n][q] * c[q] * mu1[m] * feg[n];
        }
    EXPECT_NEAR(symmetric, expected, 1e-12);
    EXPECT_NEAR(half, 0.5 * expected, 1e-12);
}

TEST(FreeRadicalMoments, WithoutChainInitiationTheSegmentFlowHasNoInitiationTerm) {
    auto b = kt::Build(kt::FreeRadical("no initiation", {{"FR1.REACTION(PROPAGATION)", "Yes"}}));
    for (const auto& operand : kt::Names{"B1.K_CI(CI,MON)", "B1.CONR"}) {
        const eqx::EquationSet set = b->Equations();
        for (const auto& t : set.Equations()[static_cast<size_t>(set.FindAll("EQL_Eqn75")[0])].program.tokens)
            EXPECT_FALSE(t.kind == eqx::Token::Var && t.var->Path() == operand) << operand;
    }
    // Propagation alone: 0.001 RSEG - (0.001 / scale) kp [M] mu0.
    Mechanism& m = b->As<Mechanism>();
    SetAll(*b, {{"K_CP(CP,MON,MON)", 1000}, {"CONC(MON)", 1.5}, {"MU0(MON)", 0.01}, {"RSEG(SEG,SFLOW)", 2}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn75"), 0.001 * 2 - (0.001 / m.POLSCALES("SFLOW").Real()) * 1000 * 1.5 * 0.01, 1e-12);
}

TEST(FreeRadicalMoments, WhatTheEquationsNameMustExist) {
    // An attribute that the rates always name and the component list does not select has no scale.
    try {
        kt::Build(kt::FreeRadical("no ZMOM", {}, {.polymerAttributes = "SFLOW\""}));
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_EQ(std::string(e.what()), "array 'B1.POLSCALES' has no element (ZMOM)");
    }
    // Without propagation the distribution's ratios divide by an empty list.
    auto b = kt::Build(kt::FreeRadical("no propagation", {{"DISTRIBUTION", "On"}}));
    try {
        (void)b->ResidualOf("EQL_Eqn81");
        FAIL() << "no error";
    } catch (const EQL_HostError& e) {
        EXPECT_NE(std::string(e.what()).find("EQL_Eqn81"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("a division by zero"), std::string::npos) << e.what();
    }
}

}  // namespace frmech_moments_test
