// The PVC free-radical mechanism's live moments, attribute rates and distribution parameters: which
// equations the attributes and the distribution switch make, and the lists they hold (one table); the
// textbook relations at a vinyl-chloride point (the stationary radicals with and without inhibition,
// TAU and BETA against their definitions); that point end to end, every residual zero; and the live
// ends from their attribute, which leave the radicals' total to no equation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "models/polymer/pvc_frmech.h"
#include "support/built_model.h"
#include "support/pvc_mechanism.h"
#include "support/steady_state.h"
#include "support/structure.h"
#include "support/vinyl_chloride.h"

namespace pvc_frmech_live_test {

using kt::Cat;
using kt::Eq;
using kt::Names;
using kt::Num;
using M = EQL_PVC_FRMECH;

// The operands of the kth list (1 first, in token order) of the first equation of that name.
Names ListOperands(kt::Built& b, const std::string& name, int k) {
    const eqx::EquationSet set = b.Equations();
    const auto& tokens = set.Equations()[static_cast<size_t>(set.FindAll(name).at(0))].program.tokens;
    Names out;
    int seen = 0, depth = 0;
    for (const auto& t : tokens) {
        if (t.kind == eqx::Token::Op && t.op == EOp_Sigma && (depth > 0 || ++seen == k)) {
            ++depth;
            continue;
        }
        if (depth == 0) continue;
        if (t.kind == eqx::Token::Op && t.op == EOp_EndList && --depth == 0) break;
        if (t.kind == eqx::Token::Var) out.push_back(t.var->Path());
    }
    return out;
}

// The operands of the nth equation of that name.
Names Operands(kt::Built& b, const std::string& name, int nth = 0) {
    const eqx::EquationSet set = b.Equations();
    Names out;
    for (const auto& t : set.Equations()[static_cast<size_t>(set.FindAll(name).at(static_cast<size_t>(nth)))].program.tokens)
        if (t.kind == eqx::Token::Var) out.push_back(t.var->Path());
    return out;
}

// The operands of that list that start with `prefix`.
Names Starting(const Names& operands, const std::string& prefix) {
    Names out;
    for (const auto& o : operands)
        if (o.rfind(prefix, 0) == 0) out.push_back(o);
    return out;
}

struct Case {
    const char* label;
    kt::Settings given;
    kt::Settings values;
    std::vector<std::string> components;
    std::function<void(kt::Built&)> check;
};

TEST(PvcMechanismLive, TheAttributesAndTheSwitchChooseTheEquationsAndTheirLists) {
    const std::vector<std::string> two = {"I", "MA", "MB", "P"};
    const kt::Settings twoMonomers = {{"MONSET", "{MA, MB}"}, {"SEGMON(MA)", "SA"}, {"SEGMON(MB)", "SB"}};
    const Case cases[] = {
        {"\"LEFLOW\" in SEGATTS: per monomer its live ends per polymer component and their rate, then the fractions",
         kt::With(twoMonomers, {{"SEGATTS", "{LEFLOW}"}}),
         {},
         two,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 24, 24), Cat({Eq(56, 24), Eq(57, 24), Eq(56, 24), Eq(57, 24), Eq(58, 24, 2)}));
         }},
        {"without it: the cross balance of every monomer but AMON, the fractions' sum, F, SMU0, the shares",
         kt::With(twoMonomers, {{"AMON", "MB"}, {"CPSET", "{P1}"}}),
         {},
         two,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 24, 24), Cat({Eq(59, 24), Eq(60, 24), Eq(61, 24, 2), Eq(62, 24), Eq(63, 24, 2)}));
             EXPECT_EQ(Starting(ListOperands(b, "EQL_Eqn59", 1), "B1.K_CP"), (Names{"B1.K_CP(P1,MA,MA)", "B1.K_CP(P1,MA,MB)"}));
         }},
        {"an AMON outside the monomers takes none away: each has its cross balance",
         kt::With(twoMonomers, {{"AMON", "MC"}, {"CPSET", "{P1}"}}),
         {},
         two,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 24, 24), Cat({Eq(59, 24, 2), Eq(60, 24), Eq(61, 24, 2), Eq(62, 24), Eq(63, 24, 2)}));
         }},
        {"\"LSFLOW\" in SEGATTS: per monomer its live segments per polymer component and their rate, then SMU1",
         kt::With(twoMonomers, {{"SEGATTS", "{LSFLOW}"}}),
         {},
         two,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 25, 25), Cat({Eq(64, 25), Eq(65, 25), Eq(64, 25), Eq(65, 25), Eq(66, 25)}));
         }},
        {"without it and one monomer: SMU1 from its balance, the share 1, MU1",
         {},
         {},
         {"I", "M", "P"},
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 25, 25), Cat({Eq(67, 25), Eq(69, 25), Eq(70, 25)}));
         }},
        {"\"TMOM\" and \"LSMOM\", two monomers, one propagation: the rate's cross list holds 4 items",
         kt::With(twoMonomers, {{"ATTS", "{TMOM, LSMOM}"}, {"CPSET", "{P1}"}}),
         {},
         two,
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 26, 26), Cat({Eq(71, 26), Eq(72, 26)}));
             // two products of propagation per item
             EXPECT_EQ(Starting(ListOperands(b, "EQL_Eqn72", 5), "B1.K_CP").size(), 8u);
         }},
        {"the same over one monomer: the cross list empty",
         {{"ATTS", "{TMOM, LSMOM}"}, {"CPSET", "{P1}"}},
         {},
         {"I", "M", "P"},
         [](kt::Built& b) { EXPECT_EQ(ListOperands(b, "EQL_Eqn72", 5), Names{}); }},
        {"every attribute and \"DISTRIBUTION\" \"on\": the attribute rates and TAU and BETA in groups 29 to 33",
         {{"ATTS", "{SMOM, TMOM, LCB, SCB}"}},
         {{"DISTRIBUTION", "on"}},
         {"I", "M", "P"},
         [](kt::Built& b) {
             EXPECT_EQ(kt::EquationsAndGroups<M>(b, 29, 33), Cat({kt::Own(76, 79, 29), Eq(80, 33), Eq(81, 33)}));
         }},
        {"\"DISTRIBUTION\" \"Off\": no distribution parameters",
         {{"ATTS", "{SMOM, TMOM, LCB, SCB}"}},
         {},
         {"I", "M", "P"},
         [](kt::Built& b) { EXPECT_EQ(kt::EquationsAndGroups<M>(b, 33, 33), Names{}); }},
        {"two monomers, one propagation R1: the cross items of the second moment's rate in the order (m, a, n)",
         {{"MONSET", "{M1, M2}"}, {"SEGMON(M1)", "S1"}, {"SEGMON(M2)", "S2"}, {"ATTS", "{SMOM}"}, {"CPSET", "{R1}"}},
         {},
         {"I", "M1", "M2", "P"},
         [](kt::Built& b) {
             // each item (K_CP(R1, a, m) * CONC(m)) * (MU1(n) * FEG(a)) + (K_CP(R1, a, n) * CONC(n)) * (MU1(m) * FEG(a))
             const Names t5 = ListOperands(b, "EQL_Eqn76", 5);
             EXPECT_EQ(t5.size(), 32u);
             Names firsts;
             for (size_t i = 0; i + 7 < t5.size(); i += 8) firsts.push_back(t5[i] + " " + t5[i + 2]);
             EXPECT_EQ(firsts, (Names{"B1.K_CP(R1,M1,M1) B1.MU1(M2)", "B1.K_CP(R1,M2,M1) B1.MU1(M2)", "B1.K_CP(R1,M1,M2) B1.MU1(M1)",
                                      "B1.K_CP(R1,M2,M2) B1.MU1(M1)"}));
         }},
        {"no chain-initiation reaction \"CI\": the segment flows without their initiation product",
         {{"CISET", "{CI2}"}},
         {},
         {"I", "M", "P"},
         [](kt::Built& b) { EXPECT_EQ(Starting(Operands(b, "EQL_Eqn75"), "B1.K_CI"), Names{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = kt::Build(kt::PvcMechanism("test", c.given, c.values, c.components));
        c.check(*b);
    }
}

using Point = kt::VinylChloridePoint;

std::unique_ptr<kt::Built> Homopolymer(const Point& h, const kt::Settings& more = {}) {
    kt::Settings given = {{"INHSET", "{H}"},   {"AMON", "M"},     {"IDSET", "{ID}"}, {"CISET", "{CI}"},        {"CPSET", "{CP}"},
                          {"CTMSET", "{CTM}"}, {"TCSET", "{TC}"}, {"TDSET", "{TD}"}, {"ATTS", "{SMOM, TMOM}"}, {"NRAD(I)", "2"}};
    if (h.inhibition) given.emplace_back("CXSET", "{CX}");
    return kt::Build(kt::PvcMechanism("vinyl chloride", kt::With(given, more), {{"DISTRIBUTION", "On"}}, {"I", "M", "H", "P"}));
}

TEST(PvcMechanismLive, TheVinylChloridePointHoldsEveryEquationOfTheMechanism) {
    for (const bool inhibition : {false, true}) {
        SCOPED_TRACE(inhibition ? "with inhibition" : "without inhibition");
        Point h;
        h.inhibition = inhibition;
        auto b = Homopolymer(h);
        kt::PlaceVinylChloride(*b, h);
        const auto checked = kt::ExpectAllZero(*b, 1e-7);
        EXPECT_EQ(checked.at("B1"), static_cast<int>(b->Equations().Equations().size()));
    }
}

TEST(PvcMechanismLive, TheStationaryRadicalsAreThePositiveRootOfTheirBalance) {
    // Ri = 2 f kd [I] with f = 0.6 * 0.9 and kt = TC + TD: without inhibition mu0 = sqrt(Ri / kt),
    // with it (sqrt(kx^2 + 4 kt Ri) - kx) / (2 kt), kx = K_CX [H]; the offsets 1e-05 of the root and of
    // its denominator are far below 4 kt Ri and 2 kt.
    const double ri = 2 * 0.54 * 0.09 * 0.004, kt = 2.2e11 + 2.6e12, kx = 7.6e7 * 2e-6;
    const struct {
        bool inhibition;
        double mu0;
    } rows[] = {{false, std::sqrt(ri / kt)}, {true, (std::sqrt(kx * kx + 4 * kt * ri) - kx) / (2 * kt)}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.inhibition);
        Point h;
        h.inhibition = r.inhibition;
        auto b = Homopolymer(h);
        kt::PlaceVinylChloride(*b, h);
        b->Set("SMU0", Num(r.mu0));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 0.0, 1e-9 * 1e8 * r.mu0);
        // One percent more radicals than the root: the residual is 1e8 times the excess.
        b->Set("SMU0", Num(1.01 * r.mu0));
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 1e8 * 0.01 * r.mu0, 1e-9 * 1e8 * r.mu0);
    }
}

TEST(PvcMechanismLive, TauAndBetaAreTheChainEndingRatesOverPropagation) {
    // Per propagation step kp [M]: TAU the events that end a chain alone (disproportionation kt_d mu0,
    // transfer to monomer kfm [M], inhibition kx [H]), BETA combination ktc mu0.
    Point h;
    auto b = Homopolymer(h);
    kt::PlaceVinylChloride(*b, h);
    const double mu0 = h.mu0(), tau = (h.ktd * mu0 + h.kctm * h.Mon + h.kx * h.H) / (h.kp * h.Mon), beta = h.ktc * mu0 / (h.kp * h.Mon);
    const struct {
        const char* equation;
        const char* variable;
        double value;
    } rows[] = {{"EQL_Eqn80", "TAU", tau}, {"EQL_Eqn81", "BETA", beta}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.variable);
        b->Set(r.variable, Num(r.value));
        EXPECT_NEAR(b->ResidualOf(r.equation), 0.0, 1e-9);
        b->Set(r.variable, Num(r.value * 1.01));
        EXPECT_NEAR(b->ResidualOf(r.equation), 10000.0 * 0.01 * r.value, 1e-9);
    }
}

TEST(PvcMechanismLive, TwoMonomersAtAPoint) {
    // Vinyl chloride M and a comonomer M2, every reaction type, chain initiation under the code "CI",
    // special initiation above its threshold; the live ends and segments from their balances, AMON
    // naming M2. Monomer and end fractions of their own, every pair of monomers with constants of its own.
    auto b = kt::Build(kt::PvcMechanism(
        "two monomers",
        kt::With(kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets()), {{"MONSET", "{M, M2}"}, {"AMON", "M2"}, {"CISET", "{CI}"}}),
        {{"A_SI", "1"}, {"B_SI", "2"}, {"C_SI", "0.5"}, {"HNU_SI", "4"}, {"NRAD(I)", "2"}, {"EFF(I)", "0.6"}},
        {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"}));
    const std::vector<std::pair<std::string, double>> point = {{"CONC(I)", 0.004},
                                                               {"CONC(C)", 0.02},
                                                               {"CONC(M)", 12.5},
                                                               {"CONC(M2)", 1.5},
                                                               {"CONC(H)", 0.001},
                                                               {"F(M)", 0.9},
                                                               {"F(M2)", 0.1},
                                                               {"FEG(M)", 0.7},
                                                               {"FEG(M2)", 0.2},
                                                               {"SMU0", 1e-8},
                                                               {"MU0(M)", 2e-8},
                                                               {"MU0(M2)", 5e-9},
                                                               {"CONR", 1e-10},
                                                               {"GF(INIT-EFF)", 0.7},
                                                               {"K_ID(RID,I)", 0.08},
                                                               {"K_SI(RSI,M,C)", 2e-4},
                                                               {"K_SI(RSI,M2,C)", 3e-4},
                                                               {"K_CI(CI,M)", 4e4},
                                                               {"K_CI(CI,M2)", 3e4},
                                                               {"K_CP(RCP,M,M)", 4.2e7},
                                                               {"K_CP(RCP,M,M2)", 1.1e7},
                                                               {"K_CP(RCP,M2,M)", 2.3e8},
                                                               {"K_CP(RCP,M2,M2)", 1.3e7},
                                                               {"K_CTM(RCTM,M,M)", 4.5e4},
                                                               {"K_CTM(RCTM,M,M2)", 2e4},
                                                               {"K_CTM(RCTM,M2,M)", 6e5},
                                                               {"K_CTM(RCTM,M2,M2)", 3e4},
                                                               {"K_CX(RCX,M,H)", 5e7},
                                                               {"K_CX(RCX,M2,H)", 7e7},
                                                               {"K_TC(RTC,M,M)", 2e11},
                                                               {"K_TC(RTC,M,M2)", 3e11},
                                                               {"K_TC(RTC,M2,M)", 4e11},
                                                               {"K_TC(RTC,M2,M2)", 5e11},
                                                               {"K_TD(RTD,M,M)", 1e12},
                                                               {"K_TD(RTD,M,M2)", 2e12},
                                                               {"K_TD(RTD,M2,M)", 3e12},
                                                               {"K_TD(RTD,M2,M2)", 4e12},
                                                               {"RSEG(SEGM,SFLOW)", 7.0},
                                                               {"RSCALAR(ZMOM)", 0.05},
                                                               {"POLSCALES(ZMOM)", 0.004},
                                                               {"POLSCALES(SFLOW)", 0.003},
                                                               {"SMU1", 2e-3},
                                                               {"ALPHA(M)", 150},
                                                               {"ALPHA(M2)", 90},
                                                               {"LAM2", 40},
                                                               {"SFRAC(M)", 0.8},
                                                               {"SFRAC(M2)", 0.15},
                                                               {"K_CTP(RCTP,M,M)", 50},
                                                               {"K_CTP(RCTP,M,M2)", 60},
                                                               {"K_CTP(RCTP,M2,M)", 70},
                                                               {"K_CTP(RCTP,M2,M2)", 80},
                                                               {"FPL(M)", 0.6},
                                                               {"FPL(M2)", 0.4}};
    for (const auto& [path, value] : point) b->Set(path, Num(value));
    // The special initiation of monomer n: K_SI (1e-05 + [C])^1 ((1e-05 + [n])^2 (1e-05 + 4)^0.5).
    const double siM = 2e-4 * 0.02001 * (12.50001 * 12.50001 * std::sqrt(4.00001));
    const double siM2 = 3e-4 * 0.02001 * (1.50001 * 1.50001 * std::sqrt(4.00001));
    const double inhibition = (5e7 * 0.7 + 7e7 * 0.2) * 0.001;
    const double termination = (2e11 * 0.7 * 0.7 + 3e11 * 0.2 * 0.7 + 4e11 * 0.7 * 0.2 + 5e11 * 0.2 * 0.2) +
                               (1e12 * 0.7 * 0.7 + 2e12 * 0.2 * 0.7 + 3e12 * 0.7 * 0.2 + 4e12 * 0.2 * 0.2);
    const double generation = 2 * 0.6 * (0.7 * 0.08 * 0.004) + (siM + siM2);
    const double root = std::sqrt(1e-5 + (inhibition * inhibition + 4 * (termination * generation)));
    const double chainsCi = 4e4 * 1e-10 * 12.5 + 3e4 * 1e-10 * 1.5;
    const double transfer = 4.5e4 * 2e-8 * 12.5 + 2e4 * 2e-8 * 1.5 + 6e5 * 5e-9 * 12.5 + 3e4 * 5e-9 * 1.5;
    const double combination = 0.5 * (2e11 * 2e-8 * 2e-8 + 4e11 * 5e-9 * 2e-8 + 3e11 * 2e-8 * 5e-9 + 5e11 * 5e-9 * 5e-9);
    // The live segments' balance: stopping and termination by the end fractions against the starts,
    // transfer to monomer, propagation and transfer to polymer on the live radicals of each end.
    const double stopping = 150 * 0.7 + 90 * 0.2;
    const double combinationByFractions = 2e11 * 0.7 * 0.7 + 3e11 * 0.2 * 0.7 + 4e11 * 0.7 * 0.2 + 5e11 * 0.2 * 0.2;
    const double disproportionationByFractions = 1e12 * 0.7 * 0.7 + 2e12 * 0.2 * 0.7 + 3e12 * 0.7 * 0.2 + 4e12 * 0.2 * 0.2;
    const double initiation = 4e4 * 12.5 + 3e4 * 1.5;
    const double propagation = 4.2e7 * 2e-8 * 12.5 + 1.1e7 * 2e-8 * 1.5 + 2.3e8 * 5e-9 * 12.5 + 1.3e7 * 5e-9 * 1.5;
    const double toPolymer = 50 * 2e-8 * (40 * 0.8) + 60 * 2e-8 * (40 * 0.15) + 70 * 5e-9 * (40 * 0.8) + 80 * 5e-9 * (40 * 0.15);
    // Propagation weighted by the end fractions: in all, and adding M or M2.
    const double byFractions = 4.2e7 * 0.7 * 12.5 + 1.1e7 * 0.7 * 1.5 + 2.3e8 * 0.2 * 12.5 + 1.3e7 * 0.2 * 1.5;
    const double addingM = 4.2e7 * 0.7 * 12.5 + 2.3e8 * 0.2 * 12.5, addingM2 = 1.1e7 * 0.7 * 1.5 + 1.3e7 * 0.2 * 1.5;
    const struct {
        const char* equation;
        int nth;
        double residual;
    } rows[] = {
        // M leaves its ends by adding either monomer, M2's ends become M's by adding M
        {"EQL_Eqn59", 0, 1e-6 * (((4.2e7 * 0.9 - (4.2e7 * 0.9 + 1.1e7 * 0.1)) * 0.7) + (2.3e8 * 0.9) * 0.2)},
        {"EQL_Eqn60", 0, -1.0 + (0.7 + 0.2)},
        {"EQL_Eqn61", 0, 0.9 - (1e-5 + 12.5) / (1e-5 + (12.5 + 1.5))},
        {"EQL_Eqn61", 1, 0.1 - (1e-5 + 1.5) / (1e-5 + (12.5 + 1.5))},
        {"EQL_Eqn62", 0, 1e8 * 1e-8 - 1e8 * ((root - inhibition) / (1e-5 + 2 * termination))},
        {"EQL_Eqn67", 0,
         2e-3 * (stopping + 1e-8 * (combinationByFractions + disproportionationByFractions)) -
             ((initiation * 1e-10 + (siM + siM2)) + ((transfer + propagation) + toPolymer))},
        {"EQL_Eqn68", 0, 1e-7 * (0.6 * byFractions) - 1e-7 * addingM},
        {"EQL_Eqn68", 1, 1e-7 * (0.4 * byFractions) - 1e-7 * addingM2},
        // the chains started and transferred to monomer, less half of the combinations, at the scale 0.004
        {"EQL_Eqn74", 0, 0.001 * 0.05 - (0.001 / 0.004) * (((chainsCi + (siM + siM2)) + transfer) - combination)},
        // the units of M that chain initiation "CI", special initiation, transfer and propagation build in,
        // at the scale 0.003
        {"EQL_Eqn75", 0,
         0.001 * 7.0 - (0.001 / 0.003) * (((4e4 * 1e-10 * 12.5) + siM) +
                                          ((4.5e4 * 12.5 * 2e-8 + 6e5 * 12.5 * 5e-9) + (4.2e7 * 12.5 * 2e-8 + 2.3e8 * 12.5 * 5e-9)))},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::abs(r.residual) + 1e-15) << r.equation << " " << r.nth;
    // Without termination the radicals' total is the root over its offset alone.
    for (const char* k : {"K_TC", "K_TD"})
        for (const char* pair : {"M,M", "M,M2", "M2,M", "M2,M2"}) b->Set(std::string(k) + "(R" + (k + 2) + "," + pair + ")", "0");
    const double alone = 1e8 * 1e-8 - 1e8 * ((std::sqrt(1e-5 + inhibition * inhibition) - inhibition) / 1e-5);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), alone, 1e-9 * std::abs(alone));
}

TEST(PvcMechanismLive, NothingFormingOrEndingRadicalsTheOffsetsGiveTheirOwnRoot) {
    // Every reaction set empty: sqrt(1e-05) / 1e-05 radicals, 1e8 times on both sides.
    auto b = kt::Build(kt::PvcMechanism("no reactions", {}));
    b->Set("SMU0", Num(std::sqrt(1e-5) / 1e-5));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 0.0, 1e-5);
    b->Set("SMU0", Num(2 * std::sqrt(1e-5) / 1e-5));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 1e8 * std::sqrt(1e-5) / 1e-5, 1e-5);
}

TEST(PvcMechanismLive, LiveEndsFromTheirAttributeLeaveTheRadicalsTotalToNoEquation) {
    // With "LEFLOW" carried, the live segments from their balance read SMU0, which no equation gives:
    // every equation has an unknown of its own, and SMU0 is left over.
    Point h;
    auto b = Homopolymer(h, {{"SEGATTS", "{LEFLOW}"}});
    std::set<std::string> given;
    for (const char* input :
         {"X",     "RHOL",  "TK",    "P",     "MWS",   "GF",    "EFF",   "POLSEG", "POLSCALAR", "HNU_SI", "K0_ID",  "AE_ID",  "AV_ID",
          "TR_ID", "K0_CI", "AE_CI", "AV_CI", "TR_CI", "K0_CP", "AE_CP", "AV_CP",  "TR_CP",     "K0_CTM", "AE_CTM", "AV_CTM", "TR_CTM",
          "K0_TC", "AE_TC", "AV_TC", "TR_TC", "K0_TD", "AE_TD", "AV_TD", "TR_TD",  "K0_CX",     "AE_CX",  "AV_CX",  "TR_CX"})
        given.insert(input);
    const kt::Leftover left = kt::LeftOver(*b, given);
    EXPECT_EQ(left.equations, Names{});
    EXPECT_EQ(left.unknowns, (Names{"B1.SMU0"}));
}

}  // namespace pvc_frmech_live_test
