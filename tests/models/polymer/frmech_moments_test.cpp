// The free-radical mechanism's polymer groups: which equations the attribute selection and the
// distribution switch make (one table), the textbook relations of a homopolymer point (the
// quasi-steady radicals with and without inhibition, the degree of polymerisation against the kinetic
// chain length, the cross-propagation balance of two monomers), and that point end to end: every
// residual of the mechanism zero; so a copolymer point of two and of three monomers with the live second
// moment from its attribute. Then the elements its equations name whatever the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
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

// Decomposition, chain initiation, propagation, transfer to monomer and both terminations, with
// inhibition when asked for; the moments from their quasi-steady balances, the attributes "ZMOM",
// "SFLOW", "SMOM" and "TMOM" and the distribution on. Rates per hour.
struct Homopolymer {
    double I = 0.1, M = 5.0, X = 0.02;  // initiator, monomer, inhibitor
    double kd = 0.36, eff = 0.75, gel = 0.8, nrad = 2;
    double kci = 4000, kp = 3.6e6, kctm = 360, ktc = 2.4e10, ktd = 1.2e10, kx = 0;
    // The live moments from their attributes, "LEFLOW", "LSFLOW" and "LSMOM", each standing 10 % above
    // its quasi-steady value, so that their rates are not 0.
    bool fromAttributes = false;
    // The radicals the initiator forms, Ri = 2 f kd [I] with f = EFF GF("INIT-EFF").
    double Ri() const { return nrad * eff * gel * kd * I; }
    double kt() const { return ktc + ktd; }
    // The positive root of kt mu^2 + kx [X] mu - Ri = 0; sqrt(Ri / kt) without inhibition.
    double mu0() const {
        const double x = kx * X;
        return (std::sqrt(x * x + 4 * kt() * Ri()) - x) / (2 * kt());
    }
};

std::vector<std::string> Reactions(bool inhibition) {
    std::vector<std::string> out = {"INIT-DEC", "CHAIN-INI", "PROPAGATION", "CHAT-MON", "TERM-COMB", "TERM-DIS"};
    if (inhibition) out.push_back("INHIBITION");
    return out;
}

std::unique_ptr<kt::Built> Build(const Homopolymer& h) {
    kt::Settings values = kt::EveryFreeRadicalReaction("No");
    for (const auto& r : Reactions(h.kx != 0)) values.emplace_back("FR1.REACTION(" + r + ")", "Yes");
    // scales of their own, none the residual scale 0.001
    values.insert(values.end(), {{"FR1.EFF(INI)", Num(h.eff)},
                                 {"DISTRIBUTION", "On"},
                                 {"ZMOM_SCALE", "0.002"},
                                 {"SFLOW_SCALE", "0.5"},
                                 {"SMOM_SCALE", "4"},
                                 {"TMOM_SCALE", "8"},
                                 {"LEFLOW_SCALE", "2e-06"},
                                 {"LSFLOW_SCALE", "0.01"},
                                 {"LSMOM_SCALE", "3"}});
    const char* attributes = h.fromAttributes ? "ZMOM\"SFLOW\"SMOM\"TMOM\"LEFLOW\"LSFLOW\"LSMOM\"" : "ZMOM\"SFLOW\"SMOM\"TMOM\"";
    return kt::Build(kt::FreeRadical("homopolymer", values, {.polymerAttributes = attributes}));
}

void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// Propagation between two monomers, K_CP(CP, n, m) of segment n adding monomer m.
const std::vector<std::pair<std::string, double>> kPropagationOfTwo = {
    {"K_CP(CP,MON,MON)", 1000}, {"K_CP(CP,MON,MON2)", 900}, {"K_CP(CP,MON2,MON)", 1200}, {"K_CP(CP,MON2,MON2)", 1100}};

// Every value of the point, each from the textbook balance it satisfies.
void Place(kt::Built& b, const Homopolymer& h) {
    Mechanism& m = b.As<Mechanism>();
    const double away = h.fromAttributes ? 1.1 : 1.0;
    const double mu0 = away * h.mu0(), ri = h.Ri(), rho = 10.0;
    const double conr = ri / (h.kci * h.M), alpha = h.kctm * h.M + h.kx * h.X;  // transfer and inhibition
    const double loss = alpha + h.kt() * mu0;
    const double started = ri + h.kctm * h.M * mu0 + h.kp * h.M * mu0;  // units added by starts and propagation
    const double mu1 = away * started / loss, mu2 = away * (started + 2 * h.kp * mu1 * h.M) / loss;
    const auto scale = [&m](const char* a) { return m.POLSCALES(a).Real(); };
    // Each component's concentration and molecular weight; the rate of every component but the
    // initiator, the monomer, the inhibitor and the polymer 0.
    const std::vector<std::string> components = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"};
    std::vector<std::pair<std::string, double>> v;
    for (size_t k = 0; k < components.size(); ++k) {
        const std::string& c = components[k];
        const double conc = c == "INI" ? h.I : c == "MON" ? h.M : c == "INH" ? h.X : 0.05 * static_cast<double>(k + 1);
        v.insert(v.end(),
                 {{"CONC(" + c + ")", conc}, {"X(" + c + ")", conc / rho}, {"MWS(" + c + ")", 20.0 + 10.0 * static_cast<double>(k)}});
    }
    const double mw = 50.0;  // MON's
    const double rMonomer = -(ri + h.kp * h.M * mu0 + h.kctm * h.M * mu0);
    const double rInitiator = -h.kd * h.I, rInhibitor = -h.kx * h.X * mu0;
    const double sflow = started / scale("SFLOW");
    const double rpoly = mw * sflow * scale("SFLOW"), corr = rInitiator * 20.0 + rInhibitor * 80.0;
    const double rPolymer = (rpoly - corr) / 110.0;
    for (const auto& c : components) {
        const double rate = c == "INI" ? rInitiator : c == "MON" ? rMonomer : c == "INH" ? rInhibitor : c == "POL" ? rPolymer : 0.0;
        const double weight = 20.0 + 10.0 * static_cast<double>(&c - &components[0]);
        v.insert(v.end(), {{"RATES(" + c + ")", rate}, {"RI(" + c + ")", rate * weight}});
    }
    // The rate constants from their laws: K = 3600 K0 times the gel factor, no activation energy.
    const struct {
        const char* k;
        const char* keys;
        double value;
        double gel;
    } constants[] = {
        {"K_ID", "ID,INI", h.kd, 1.0},         {"K_CI", "CI,MON", h.kci, 1.0},     {"K_CP", "CP,MON,MON", h.kp, 1.0},
        {"K_CTM", "CTM,MON,MON", h.kctm, 1.0}, {"K_TC", "TC,MON,MON", h.ktc, 1.0}, {"K_TD", "TD,MON,MON", h.ktd, 1.0},
        {"K_CX", "CX,MON,INH", h.kx, 1.0},
    };
    for (const auto& c : constants) {
        const std::string code = std::string(c.k).substr(2), keys = std::string("(") + c.keys + ")";
        if (!b.Exists(std::string(c.k) + keys)) continue;
        v.insert(v.end(), {{c.k + keys, c.value},
                           {"FR1.K0_" + code + keys, c.value / 3600.0 / c.gel},
                           {"FR1.AE_" + code + keys, 0.0},
                           {"FR1.AV_" + code + keys, 0.0},
                           {"FR1.TR_" + code + keys, 300.0}});
    }
    v.insert(v.end(), {{"RHOL", rho},
                       {"TK", 350},
                       {"P", 1},
                       {"GF(INITIATION)", 1},
                       {"GF(PROPAGATION)", 1},
                       {"GF(CHAT-MON)", 1},
                       {"GF(TERMINATION)", 1},
                       {"GF(INIT-EFF)", h.gel},
                       {"CONR", conr},
                       {"ALPHA(MON)", alpha},
                       {"F(MON)", 1},
                       {"FEG(MON)", 1},
                       {"SMU0", mu0},
                       {"MU0(MON)", mu0},
                       {"SMU1", mu1},
                       {"FPL(MON)", 1},
                       {"MU1(MON)", mu1},
                       {"MU2", mu2},
                       {"RPOLY", rpoly},
                       {"CORR", corr},
                       {"RSEG(SEG,SFLOW)", sflow},
                       {"RSCALAR(ZMOM)", (ri + h.kctm * h.M * mu0 - 0.5 * h.ktc * mu0 * mu0) / scale("ZMOM")},
                       {"RSCALAR(SMOM)", (ri + h.kctm * mu0 * h.M + h.kp * h.M * (mu0 + 2 * mu1) + h.ktc * mu1 * mu1) / scale("SMOM")},
                       {"RSCALAR(TMOM)",
                        (ri + h.kctm * mu0 * h.M + h.kp * h.M * ((mu0 + 3 * mu2) + 3 * mu1) + 3 * h.ktc * mu1 * mu2) / scale("TMOM")},
                       {"TAU", (h.ktd * mu0 * mu0 + h.kctm * h.M * mu0 + h.kx * h.X * mu0) / (h.kp * h.M * mu0)},
                       {"BETA", h.ktc * mu0 * mu0 / (h.kp * h.M * mu0)}});
    if (h.fromAttributes) {
        // Each moment tied to its attribute per unit mass of polymer (CONC(POL) 0.5, MWS(POL) 110), and
        // the attribute's rate: radicals born less those inhibited and terminated, transfer conserving
        // them; the first and second moments' formation less their loss.
        const double polymer = 0.5 * 110.0;
        v.insert(v.end(), {{"POLSEG(SEG,LEFLOW)", mu0 / scale("LEFLOW") / polymer},
                           {"RSEG(SEG,LEFLOW)", (ri - h.kx * h.X * mu0 - h.kt() * mu0 * mu0) / scale("LEFLOW")},
                           {"POLSEG(SEG,LSFLOW)", mu1 / scale("LSFLOW") / polymer},
                           {"RSEG(SEG,LSFLOW)", (started - mu1 * loss) / scale("LSFLOW")},
                           {"POLSCALAR(LSMOM)", mu2 / scale("LSMOM") / polymer},
                           {"RSCALAR(LSMOM)", (started + 2 * h.kp * mu1 * h.M - mu2 * loss) / scale("LSMOM")}});
    }
    SetAll(b, v);
}

TEST(FreeRadicalMoments, TheHomopolymerPointHoldsEveryEquationOfTheMechanism) {
    const struct {
        const char* label;
        double kx;
        bool fromAttributes;
    } rows[] = {
        {"without inhibition", 0.0, false}, {"with inhibition", 5.0e8, false}, {"the live moments from their attributes", 5.0e8, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        Homopolymer h;
        h.kx = r.kx;
        h.fromAttributes = r.fromAttributes;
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

TEST(FreeRadicalMoments, NothingFormingOrEndingRadicalsTheGuardsGiveTheirOwnRoot) {
    // Every reaction off: sqrt(EPS) / EPS = 1e15 radicals, 1e8 times on both sides.
    auto b = kt::Build(kt::FreeRadical("no radicals", kt::EveryFreeRadicalReaction("No")));
    b->Set("SMU0", Num(1e15));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 0.0, 1e9);
    b->Set("SMU0", Num(2e15));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn62"), 1e23, 1e9);
    // So with two monomers and every reaction on at rate constants 0.
    auto two = kt::Build(kt::FreeRadical("no radicals", kt::EveryFreeRadicalReaction("Yes"), {.twoMonomers = true}));
    for (const char* k :
         {"K_TC(TC,MON,MON)", "K_TC(TC,MON,MON2)", "K_TC(TC,MON2,MON)", "K_TC(TC,MON2,MON2)", "K_TD(TD,MON,MON)", "K_TD(TD,MON,MON2)",
          "K_TD(TD,MON2,MON)", "K_TD(TD,MON2,MON2)", "K_ID(ID,INI)", "K_SI(SI,MON,CINI)", "K_CX(CX,MON,INH)", "K_CX(CX,MON2,INH)"})
        two->Set(k, "0");
    two->Set("SMU0", Num(1e15));
    EXPECT_NEAR(two->ResidualOf("EQL_Eqn62"), 0.0, 1e9);
}

TEST(FreeRadicalMoments, TheChainsStartedOnEveryMonomerFeedTheFirstMoments) {
    // Two monomers, every reaction on: a step in CONR moves SMU1's balance by the step times the chain
    // initiation frequency, K_CI(CI, MON) CONC(MON) + K_CI(CI, MON2) CONC(MON2) = 4 1.5 + 8 2.5 = 26.
    auto b = kt::Build(kt::FreeRadical("first moments", kt::EveryFreeRadicalReaction("Yes"), {.twoMonomers = true}));
    SetAll(*b, {{"K_CI(CI,MON)", 4}, {"K_CI(CI,MON2)", 8}, {"CONC(MON)", 1.5}, {"CONC(MON2)", 2.5}, {"CONR", 0.1}});
    const double before = b->ResidualOf("EQL_Eqn67");
    b->Set("CONR", "0.15");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn67") - before, -0.05 * 26, 1e-9);
}

TEST(FreeRadicalMoments, TheDeadPolymersMomentsAreItsAttributesPerUnitMass) {
    // Transfer to polymer on: each moment is its scaled attribute times the polymer's mass
    // concentration, CONC(POL) 2 times MWS(POL) 100; then the segment fractions of the first moments.
    for (const bool two : {false, true}) {
        SCOPED_TRACE(two ? "two monomers" : "one monomer");
        auto b = kt::Build(kt::FreeRadical("dead", {{"FR1.REACTION(CHAT-POL)", "Yes"}},
                                           {.twoMonomers = two, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\""}));
        Mechanism& m = b->As<Mechanism>();
        const double sflow = m.POLSCALES("SFLOW").Real(), smom = m.POLSCALES("SMOM").Real(), tmom = m.POLSCALES("TMOM").Real();
        SetAll(*b, {{"CONC(POL)", 2},
                    {"MWS(POL)", 100},
                    {"POLSEG(SEG,SFLOW)", 0.3},
                    {"LAM1(MON)", 7},
                    {"POLSCALAR(SMOM)", 0.2},
                    {"LAM2", 5},
                    {"POLSCALAR(TMOM)", 0.4},
                    {"LAM3", 9},
                    {"SFRAC(MON)", 0.75}});
        std::vector<std::pair<std::string, double>> rows = {{"EQL_Eqn51", 7 - (sflow * 0.3) * 200},
                                                            {"EQL_Eqn52", 0.001 * 5 - 0.001 * (smom * 0.2 * 200)},
                                                            {"EQL_Eqn53", 0.000001 * 9 - 0.000001 * (tmom * 0.4 * 200)}};
        if (two) {
            SetAll(*b, {{"POLSEG(SEG2,SFLOW)", 0.5}, {"LAM1(MON2)", 3}, {"SFRAC(MON2)", 0.25}});
            rows.insert(rows.end(), {{"EQL_Eqn54", 0.75 - 7.0 / 10}, {"EQL_Eqn54", 0.25 - 3.0 / 10}});
            EXPECT_NEAR(b->ResidualOf("EQL_Eqn51", 1), 3 - (sflow * 0.5) * 200, 1e-12);
        } else {
            rows.emplace_back("EQL_Eqn55", -0.25);
        }
        std::map<std::string, int> nth;
        for (const auto& [equation, residual] : rows) EXPECT_NEAR(b->ResidualOf(equation, nth[equation]++), residual, 1e-12) << equation;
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
    SetAll(*b, kPropagationOfTwo);
    SetAll(*b, {{"F(MON)", 0.4}, {"F(MON2)", 0.6}, {"FEG(MON)", 8.0 / 17}, {"FEG(MON2)", 9.0 / 17}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn59"), 0.0, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn60"), 0.0, 1e-15);
    // The fractions swapped: 1e-6 (-900 * 0.6 * 9/17 + 1200 * 0.4 * 8/17).
    SetAll(*b, {{"FEG(MON)", 9.0 / 17}, {"FEG(MON2)", 8.0 / 17}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn59"), 1e-6 * (-900 * 0.6 * 9.0 / 17 + 1200 * 0.4 * 8.0 / 17), 1e-15);
}

TEST(FreeRadicalMoments, TwoMonomersAtAPoint) {
    // Propagation alone: K_CP(CP, n, m) of segment n adding m is 1000, 900 (MON adding MON2), 1200,
    // 1100; CONC 1.5 and 2.5, FEG 0.4 and 0.6. All propagation, sum over n, p of K(n, p) FEG(n)
    // CONC(p): 0.4 (1500 + 2250) + 0.6 (1800 + 2750) = 4230; onto MON (1000 0.4 + 1200 0.6) 1.5 = 1680,
    // onto MON2 (900 0.4 + 1100 0.6) 2.5 = 2550.
    auto b =
        kt::Build(kt::FreeRadical("two monomers", {{"FR1.REACTION(PROPAGATION)", "Yes"}, {"SFLOW_SCALE", "2"}}, {.twoMonomers = true}));
    SetAll(*b, kPropagationOfTwo);
    SetAll(*b, {{"CONC(MON)", 1.5},       {"CONC(MON2)", 2.5},       {"FEG(MON)", 0.4},  {"FEG(MON2)", 0.6},   {"F(MON)", 0.5},
                {"F(MON2)", 0.5},         {"FPL(MON)", 0.5},         {"FPL(MON2)", 0.5}, {"MWS(MON)", 50},     {"MWS(MON2)", 60},
                {"RSEG(SEG,SFLOW)", 0.2}, {"RSEG(SEG2,SFLOW)", 0.3}, {"RPOLY", 40},      {"RATES(INI)", -0.6}, {"RATES(CINI)", -0.1},
                {"RATES(AG)", -5},        {"RATES(SOL)", -1},        {"RATES(INH)", -2}, {"MWS(INI)", 20},     {"MWS(CINI)", 30},
                {"MWS(AG)", 40},          {"MWS(SOL)", 70},          {"MWS(INH)", 80},   {"CORR", -3},         {"RATES(POL)", 0.5},
                {"MWS(POL)", 110}});
    const struct {
        const char* equation;
        int nth;
        double residual;
    } rows[] = {
        // the polymer's mass rate at the scale 2, the consumed components' and the polymer's rate
        {"EQL_Eqn46", 0, 40 - (50 * 0.2 + 60 * 0.3) * 2},
        {"EQL_Eqn47", 0, -3 - (-0.6 * 20 + -0.1 * 30 + (-5 * 40 + -1 * 70) + -2 * 80)},
        {"EQL_Eqn48", 0, 0.5 * 110 + (-3 - 40)},
        // F among the monomers, and the first moments' fractions from propagation
        {"EQL_Eqn61", 0, 0.5 - 1.5 / 4},
        {"EQL_Eqn61", 1, 0.5 - 2.5 / 4},
        {"EQL_Eqn68", 0, 1e-7 * (0.5 * 4230 - 1680)},
        {"EQL_Eqn68", 1, 1e-7 * (0.5 * 4230 - 2550)},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-12 * std::max(1.0, std::fabs(r.residual))) << r.equation;
}

TEST(FreeRadicalMoments, TwoMonomersLiveEndsFromTheirAttribute) {
    // The shape of the conformance row with every attribute: the live ends on each segment share the
    // radicals, FEG(m) (MU0(MON) + MU0(MON2)) = MU0(m); a step in ALPHA(MON) moves the live ends'
    // rate of MON by (0.001 / scale) step MU0(MON) and no other.
    auto b = kt::Build(
        kt::FreeRadical("live ends", kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"DISTRIBUTION", "On"}}),
                        {.twoMonomers = true, .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"LEFLOW\"LSFLOW\"LSMOM\""}));
    SetAll(*b, {{"MU0(MON)", 0.01}, {"MU0(MON2)", 0.03}, {"FEG(MON)", 0.3}, {"FEG(MON2)", 0.7}, {"ALPHA(MON)", 2}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn58", 0), 0.3 * 0.04 - 0.01, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn58", 1), 0.7 * 0.04 - 0.03, 1e-15);
    const double scale = b->As<Mechanism>().POLSCALES("LEFLOW").Real();
    const double before[] = {b->ResidualOf("EQL_Eqn57", 0), b->ResidualOf("EQL_Eqn57", 1)};
    b->Set("ALPHA(MON)", Num(2.25));
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn57", 0) - before[0], (0.001 / scale) * 0.25 * 0.01, 1e-5 * (0.001 / scale) * 0.25 * 0.01);
    EXPECT_EQ(b->ResidualOf("EQL_Eqn57", 1), before[1]);
}

TEST(FreeRadicalMoments, TheBranchesAreTransferToPolymerAndShortChainBranching) {
    auto b = kt::Build(kt::FreeRadical(
        "branches", {{"FR1.REACTION(CHAT-POL)", "Yes"}, {"FR1.REACTION(SC-BRANCH)", "Yes"}, {"LCB_SCALE", "0.02"}, {"SCB_SCALE", "0.05"}},
        {.polymerAttributes = "ZMOM\"SFLOW\"LCB\"SCB\""}));
    SetAll(*b, {{"K_CTP(CTP,MON,MON)", 0.4},
                {"K_SCB(SCB,MON,MON)", 2},
                {"MU0(MON)", 0.01},
                {"LAM1(MON)", 10},
                {"RSCALAR(LCB)", 3},
                {"RSCALAR(SCB)", 0.5}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn78"), 0.001 * 3 - (0.001 / 0.02) * (0.4 * 0.01 * 10), 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn79"), 0.001 * 0.5 - (0.001 / 0.05) * (2 * 0.01), 1e-15);
}

TEST(FreeRadicalMoments, ACopolymerPointHoldsEveryEquationWithTheLiveSecondMomentsRate) {
    // Two and three monomers, the live second moment from "LSMOM": its rate, the moments' rates and
    // every other residual 0 at the point's balances.
    for (const int monomers : {2, 3}) {
        SCOPED_TRACE(std::to_string(monomers) + " monomers");
        kt::FreeRadicalCopolymer c;
        c.monomers = monomers;
        auto b = c.Build();
        c.Place<Mechanism>(
            *b, {{"GF(INITIATION)", 1}, {"GF(PROPAGATION)", 1}, {"GF(CHAT-MON)", 1}, {"GF(TERMINATION)", 1}, {"GF(INIT-EFF)", c.gel}});
        const auto checked = kt::ExpectAllZero(*b, 1e-8);
        EXPECT_EQ(checked.at("B1"), static_cast<int>(b->Equations().Equations().size()));
    }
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
