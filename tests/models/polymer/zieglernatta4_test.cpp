// The Ziegler-Natta kinetics: the values its assignments and rate-constant equations must give (one
// table), the rate constants against the Arrhenius law at two temperatures, the component rates and
// the polymer's mass rate at a hand-computed point, the by-products of co-catalyst poisoning, the
// attribute scales it keeps, and the inspector building it over a structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/zieglernatta4.h"
#include "support/built_model.h"
#include "support/tool_run.h"
#include "support/ziegler_natta.h"

namespace zieglernatta4_test {

using kt::Num;

// The equations are fixed by the settings and the shape at build time, so a setting that decides
// which equations exist must be passed here. Values written to the model afterwards move the point
// at which the residuals are taken. The caller owns the returned model and has to keep it alive
// while it uses references or token variables taken from it.
std::unique_ptr<kt::Built> Kinetics(const kt::Settings& values, const kt::ZieglerNattaShape& shape = {}) {
    return kt::Build(kt::ZieglerNatta("test", values, shape));
}

// Writes go in list order, so a path given twice keeps its last value. The numbers pass through
// Num because the model takes its values as text.
void SetAll(kt::Built& b, const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) b.Set(path, Num(value));
}

// The property is read as a real number. Integer and set values go through v().Integer() and
// v().ToText() elsewhere.
double RealOf(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().Real(); }

// The equations of that name, in emission order.
std::vector<const eqx::EquationView*> Named(const eqx::EquationSet& set, const std::string& name) {
    // The pointers reach into the set's own storage, so the set must outlive them. That is why
    // callers keep the result of b.Equations() in a local before they call this. An unknown name
    // gives an empty vector, which several tests use to prove that an equation was not emitted.
    std::vector<const eqx::EquationView*> out;
    for (int e : set.FindAll(name)) out.push_back(&set.Equations()[static_cast<size_t>(e)]);
    return out;
}

// The real constants of a program, in order.
std::vector<double> Reals(const eqx::EquationView& e) {
    // Variables and operators are skipped, so a constant's place in the result is its place among
    // the constants alone: for a scaled law, index 0 is the scale and index 1 the factor before
    // K0.
    std::vector<double> out;
    for (const auto& t : e.program.tokens)
        if (t.kind == eqx::Token::Real) out.push_back(t.real);
    return out;
}

// One row of a table test: the settings and the shape go into the build, then the check runs on
// the finished model. The check takes the model by mutable reference because it moves the point
// before it reads residuals.
struct Case {
    const char* label;
    kt::Settings values;
    kt::ZieglerNattaShape shape;
    std::function<void(kt::Built&)> check;
};

TEST(ZieglerNattaKinetics, TheAssignmentsAndRateConstantsGiveTheirValues) {
    const Case cases[] = {
        {"the temperature's bounds from the default limits",
         {},
         {},
         [](kt::Built& b) {
             // Both bounds are compared exactly. The lower one carries a rounding error in its
             // last digits, so writing 20 here would fail.
             EXPECT_EQ(RealOf(b, "TK.UPPER"), 10000.0);
             EXPECT_EQ(RealOf(b, "TK.LOWER"), 19.99999999999997);
         }},
        {"25 C is 298.15 K",
         {},
         {},
         [](kt::Built& b) {
             SetAll(b, {{"T", 25.0}, {"TK", 298.15}});
             // A residual is the left side less the right side. With T at 25 the right side is 25
             // + 273.15 = 298.15, so a TK of 298 gives 298 - 298.15 = -0.15 further down. That
             // second point also shows that the zero found here is not a constant.
             EXPECT_NEAR(b.ResidualOf("EQL_Eqn1"), 0.0, 1e-12);
             b.Set("TK", "298");
             EXPECT_NEAR(b.ResidualOf("EQL_Eqn1"), -0.15, 1e-12);
         }},
        {"at the reference temperature every law gives 3600 K0, whatever the activation energy",
         kt::EveryReaction("Yes"),
         {},
         [](kt::Built& b) {
             // TK and, below, each law's reference temperature are both 310, so 1/TK - 1/TR is
             // zero and the exponential is 1. With K0 at 2.5 the law reduces to 3600 * 2.5 = 9000,
             // the value given to K.
             b.Set("TK", "310");
             eqx::EquationSet set = b.Equations();
             int laws = 0;
             // The rate laws have the odd numbers 5 to 59, which makes (59 - 5) / 2 + 1 = 28
             // numbers. The even number just below each law belongs to the equation that replaces
             // it when the reaction is hidden.
             for (int odd = 5; odd <= 59; odd += 2)
                 for (const auto* e : Named(set, "EQL_Eqn" + std::to_string(odd))) {
                     // K (after its scale when it has one), K0, AE, RGAS, TK, TR
                     std::vector<EQL_VarParam*> vars;
                     // The variables are picked by their position in the program, so this check
                     // depends on the order in which the law is written. The count of six has to
                     // hold before the fixed indices below are used.
                     for (const auto& t : e->program.tokens)
                         if (t.kind == eqx::Token::Var) vars.push_back(t.var);
                     ASSERT_EQ(vars.size(), 6u) << e->name;
                     b.fs.SetValue(vars[1]->Path(), "2.5");
                     // The activation energy differs from law to law, from 0.25 to 2.95. If one of
                     // them still acted at the reference temperature, the residual below would
                     // leave zero.
                     b.fs.SetValue(vars[2]->Path(), Num(0.05 * odd));
                     b.fs.SetValue(vars[5]->Path(), "310");
                     b.fs.SetValue(vars[0]->Path(), "9000");
                     ++laws;
                 }
             // Without this total, a lookup that found no laws would leave both loops empty and
             // the case would pass without checking anything.
             EXPECT_EQ(laws, 28);
             eqx::EquationSet now = b.Equations();
             // The residuals are taken in a second pass, once all the laws have their values, from
             // equations fetched again after the writes.
             for (int odd = 5; odd <= 59; odd += 2)
                 for (int e : now.FindAll("EQL_Eqn" + std::to_string(odd))) EXPECT_NEAR(eqx::Residual(now, e), 0.0, 1e-9) << odd;
         }},
        {"transfer to hydrogen and to donor scale by 1e-05",
         kt::EveryReaction("Yes"),
         {},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             for (const char* name : {"EQL_Eqn27", "EQL_Eqn29"}) {
                 ASSERT_EQ(Named(set, name).size(), 1u) << name;
                 // The law is written as scale * K = (scale * 3600) * K0 * exp(...), with the
                 // product already folded into one constant. That leaves two reals in the program.
                 const std::vector<double> reals = Reals(*Named(set, name)[0]);
                 ASSERT_EQ(reals.size(), 2u) << name;
                 EXPECT_EQ(reals[0], 1e-05) << name;
                 // 3600 times 1e-05 in double arithmetic lands just above the literal 0.036. The
                 // exact comparison here and the inequality after it pin the multiplied value, so
                 // typing the rounded literal into the model would be noticed.
                 EXPECT_EQ(reals[1], 0.036000000000000004) << name;
                 EXPECT_NE(reals[1], 0.036) << name;
             }
         }},
        {"hidden in any letter case, a zero per element of the law's loops",
         {{"ZN1.REACTION(CHAT-H2)", "hide"},
          {"ZN1.REACTION(PROPAGATION)", "HIDE"},
          {"ZN1.REACTION(ACT-SPON)", "Hide"},
          {"ZN1.REACTION(CHAT-MON)", "Yes"}},
         {.sites = 2, .twoCatalystsAndMonomers = true},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             // The expected counts follow the loops of each law. Transfer to hydrogen has 2 sites
             // x 2 monomers x 1 hydrogen = 4, propagation has 2 sites x 2 chain ends x 2 monomers
             // = 8, and spontaneous activation has 2 sites x 2 catalysts = 4.
             const struct {
                 const char* zero;
                 const char* law;
                 size_t elements;  // sites x catalysts or monomers x ...
             } hidden[] = {{"EQL_Eqn26", "EQL_Eqn27", 2 * 2 * 1}, {"EQL_Eqn16", "EQL_Eqn17", 2 * 2 * 2}, {"EQL_Eqn4", "EQL_Eqn5", 2 * 2}};
             for (const auto& h : hidden) {
                 EXPECT_EQ(Named(set, h.zero).size(), h.elements) << h.zero;
                 EXPECT_TRUE(Named(set, h.law).empty()) << h.law;
                 for (const auto* e : Named(set, h.zero)) {
                     // A program is held in prefix order, so an equation that sets a variable to
                     // zero is a unary plus followed by that variable. Its residual is then the
                     // variable's own value.
                     ASSERT_EQ(e->program.tokens.size(), 2u);
                     EXPECT_EQ(e->program.tokens[0].op, EOp_UnaryPlus);
                 }
             }
             // The reaction set to "Yes" in the same model is the counterpart: its law appears for
             // all 2 x 2 x 2 elements and its zero equation is absent. Hiding three reactions must
             // not hide this one.
             EXPECT_EQ(Named(set, "EQL_Eqn19").size(), 8u);
             EXPECT_TRUE(Named(set, "EQL_Eqn18").empty());
         }},
        {"two sites size the spontaneous activation over the code, the sites and the catalysts",
         {},
         {.sites = 2, .twoCatalystsAndMonomers = true},
         [](kt::Built& b) {
             // The keys are read in storage order, in which the last index runs fastest: both
             // catalysts of site 1 come before those of site 2. Tests that pick an equation by its
             // position rely on this kind of order.
             auto& k = dynamic_cast<EQL_ArrayBase&>(b.fs.Resolve("B1.K_SSA"));
             std::vector<std::string> keys;
             for (int i = 0; i < k.ElementCount(); ++i) keys.push_back(k.ElementKeyText(i));
             EXPECT_EQ(keys, (std::vector<std::string>{"(SSA,1,CAT)", "(SSA,1,CAT2)", "(SSA,2,CAT)", "(SSA,2,CAT2)"}));
             EXPECT_EQ(kt::Property(b, "SITES").v().ToText(), "{1, 2}");
         }},
        {"a segment that no monomer forms and that is not the bonds' has its rates zero at every site",
         {},
         {},
         [](kt::Built& b) {
             EXPECT_EQ(kt::Property(b, "SEGLIST").v().ToText(), "{SEG2, FREE}");
             // This value is there for the last check of the case. The zero equations run over
             // segments, then attributes, so FREE with LSSFLOW is the fifth, index 4, and its
             // residual must be the 0.25 written here.
             b.Set("RSITESEG(FREE,1,LSSFLOW)", "0.25");
             eqx::EquationSet set = b.Equations();
             std::vector<std::string> zeroed;
             for (const auto* e : Named(set, "EQL_Eqn85")) {
                 ASSERT_EQ(e->program.tokens.size(), 2u);
                 EXPECT_EQ(e->program.tokens[0].op, EOp_UnaryPlus);
                 zeroed.push_back(e->program.tokens[1].var->Path());
             }
             // SEG is the monomer's, TSEG the bonds': the other two, at every attribute per site and segment.
             EXPECT_EQ(zeroed,
                       (std::vector<std::string>{"RSITESEG(SEG2,1,LSEFLOW)", "RSITESEG(SEG2,1,LSSFLOW)", "RSITESEG(SEG2,1,SSFLOW)",
                                                 "RSITESEG(FREE,1,LSEFLOW)", "RSITESEG(FREE,1,LSSFLOW)", "RSITESEG(FREE,1,SSFLOW)"}));
             EXPECT_EQ(b.ResidualOf("EQL_Eqn85", 4), 0.25);
         }},
    };
    // A new model is built for each row, so the values one check writes cannot reach the next. The
    // trace puts the row's label on a failure inside its check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Kinetics(c.values, c.shape);
        c.check(*b);
    }
}

TEST(ZieglerNattaKinetics, RateConstantsFollowTheArrheniusLawPerHour) {
    // K0 = 2, AE = 0.05 and the structure's reference temperature 298.15 K:
    // K = 3600 K0 exp(-(AE / 8.31439e-06) (1 / TK - 1 / 298.15)).
    const struct {
        // The scale multiplies both sides of the law. The expected K is therefore the same for a
        // scaled and an unscaled law, while the residual and its tolerance shrink with the scale.
        const char* law;
        const char* k;
        const char* parameters;  // the keys of K0 and AE in the structure
        double scale;
        double tk;
        double expected;
    } rows[] = {
        {"EQL_Eqn5", "K_SSA(SSA,1,CAT)", "SSA(SSA,1,CAT)", 1.0, 350.0, 142895.68518412867},
        {"EQL_Eqn5", "K_SSA(SSA,1,CAT)", "SSA(SSA,1,CAT)", 1.0, 400.0, 1223969.1687828905},
        {"EQL_Eqn17", "K_CP(CP,1,MON,MON)", "CP(CP,1,MON,MON)", 1e-06, 350.0, 142895.68518412867},
        {"EQL_Eqn17", "K_CP(CP,1,MON,MON)", "CP(CP,1,MON,MON)", 1e-06, 400.0, 1223969.1687828905},
        {"EQL_Eqn27", "K_CTH(CTH,1,MON,H2)", "CTH(CTH,1,MON,H2)", 1e-05, 400.0, 1223969.1687828905},
    };
    // One model serves all the rows. That works because each row writes its own K0, AE, TK and K
    // before it reads a residual, so nothing left by the row before it counts.
    auto b = Kinetics(kt::EveryReaction("Yes"));
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.law) + " at " + Num(r.tk));
        b->Set(std::string("ZN1.K0_") + r.parameters, "2");
        b->Set(std::string("ZN1.AE_") + r.parameters, "0.05");
        SetAll(*b, {{"TK", r.tk}, {r.k, r.expected}});
        // At 350 K the exponent is 6013.67 * 0.00049688, about 2.988, so K is 7200 * 19.85, about
        // 142896. The tolerance is relative to K and to the scale: a fixed one would be too strict
        // for the values near 1e6 or too loose for a law scaled by 1e-06.
        EXPECT_NEAR(b->ResidualOf(r.law), 0.0, 1e-12 * r.scale * r.expected);
        b->Set(r.k, Num(r.expected * 1.001));
        // Raising K by a thousandth must raise the residual by a thousandth of scale * K. This
        // fixes the sign and the scale of the left side, which a zero residual alone leaves open.
        EXPECT_NEAR(b->ResidualOf(r.law), r.scale * r.expected * 0.001, 1e-9 * r.scale * r.expected);
    }
}

TEST(ZieglerNattaKinetics, EveryRateConstantReadsItsOwnReferenceTemperature) {
    // Each of the 28 laws away from its reference temperature: K0 = 2, AE = 0.05, TR 298.15 K and
    // TK 350 K give K = 7200 exp(-(0.05 / 8.31439e-06) (1 / 350 - 1 / 298.15)) whatever the law's
    // scale; the residual vanishes there and moves with K.
    const char* const codes[] = {"SSA", "SAC", "SAE", "SAH", "SAM", "CI",  "CP",  "CTM", "CTA", "CTS", "CTC", "CTH", "CTE", "SCT",
                                 "SDP", "SDC", "SDM", "SDE", "SDH", "SSD", "CCP", "SIH", "SRH", "SIP", "SRP", "TDB", "ATA", "ACC"};
    // The exponential stands once for all the laws because K0, AE and both temperatures are the
    // same for each. A law that read another law's reference temperature, or none, would miss this
    // value.
    const double expected = 7200.0 * std::exp(-(0.05 / 8.31439e-06) * (1.0 / 350.0 - 1.0 / 298.15));
    auto b = Kinetics(kt::EveryReaction("Yes"));
    b->Set("TK", "350");
    int checked = 0;
    // The position in the list of codes gives the equation number, 5 + 2i: CP at index 6 is
    // equation 17 and CTH at index 11 is equation 27. Reordering the list would pair arrays with
    // the wrong laws.
    for (int i = 0; i < 28; ++i) {
        const std::string array = std::string("K_") + codes[i];
        auto& k = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1." + array));
        // The residual below is looked up by equation name alone, which identifies the element
        // only when the array has exactly one. Arrays of another size are passed over, and the
        // count at the end keeps that from emptying the test.
        if (k.ElementCount() != 1) continue;
        const std::string key = k.ElementKeyText(0);
        SCOPED_TRACE(array + key);
        b->Set(std::string("ZN1.K0_") + codes[i] + key, "2");
        b->Set(std::string("ZN1.AE_") + codes[i] + key, "0.05");
        b->Set(array + key, Num(expected));
        const std::string law = "EQL_Eqn" + std::to_string(5 + 2 * i);
        const double atLaw = b->ResidualOf(law);
        // The second residual serves as the yardstick. It is taken with K a thousandth too high
        // and carries the law's own scale, so comparing the first with it needs no knowledge of
        // that scale.
        b->Set(array + key, Num(expected * 1.001));
        const double moved = b->ResidualOf(law);
        // If the residual did not depend on K at all, both values could be zero and the comparison
        // below would hold as 0 <= 0. This line rules that out.
        EXPECT_NE(moved, 0.0);
        EXPECT_LE(std::abs(atLaw), 1e-9 * std::abs(moved));
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST(ZieglerNattaKinetics, EveryHiddenRateConstantIsZeroAtItsOwnElements) {
    const char* const codes[] = {"SSA", "SAC", "SAE", "SAH", "SAM", "CI",  "CP",  "CTM", "CTA", "CTS", "CTC", "CTH", "CTE", "SCT",
                                 "SDP", "SDC", "SDM", "SDE", "SDH", "SSD", "CCP", "SIH", "SRH", "SIP", "SRP", "TDB", "ATA", "ACC"};
    // Two sites, two catalysts and two monomers give the arrays several elements, so a zero
    // equation written at the wrong index or in the wrong order shows up in the list comparison.
    auto b = Kinetics(kt::EveryReaction("Hide"), {.sites = 2, .twoCatalystsAndMonomers = true});
    eqx::EquationSet set = b->Equations();
    for (int i = 0; i < 28; ++i) {
        const std::string array = std::string("K_") + codes[i];
        auto& k = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1." + array));
        std::vector<std::string> elements;
        for (int e = 0; e < k.ElementCount(); ++e) elements.push_back("B1." + array + k.ElementKeyText(e));
        std::vector<std::string> zeroed;
        // The zero equation of the code at index i has the number 4 + 2i, and its second token is
        // the variable it sets. The paths are collected in emission order and must match the
        // array's storage order.
        for (const auto* e : Named(set, "EQL_Eqn" + std::to_string(4 + 2 * i))) zeroed.push_back(e->program.tokens[1].var->Path());
        // An array without elements would compare equal to an empty list of equations, so the
        // match below means something only when this holds.
        EXPECT_FALSE(elements.empty()) << array;
        EXPECT_EQ(zeroed, elements) << array;
        EXPECT_TRUE(Named(set, "EQL_Eqn" + std::to_string(5 + 2 * i)).empty()) << array;
    }
}

TEST(ZieglerNattaKinetics, TheComponentRatesAtAPoint) {
    // Every reaction on, its rate constants and orders at their default 1, every rate 0.
    auto b = Kinetics(kt::EveryReaction("Yes"));
    // The concentrations 2, 3, 5, 7, 11 and 13 are distinct primes, so a balance that took another
    // component's concentration would give a different residual.
    SetAll(*b, {{"CONC(PRE)", 2},
                {"CONC(H2)", 3},
                {"CONC(COC)", 5},
                {"CONC(DON)", 7},
                {"CONC(AG)", 11},
                {"CONC(SOL)", 13},
                {"CONC(POI)", 0.5},
                {"CONC(MON)", 1.5},
                {"X(MON)", 0.2},
                {"RHOL", 6},
                {"CPS(CAT)", 0.1},
                {"MU0(MON,1)", 0.2},
                {"CAS(1)", 0.3},
                {"SUMCVS(1)", 0.4},
                {"SUMCIS(1)", 0.6},
                {"CVS(CAT,1)", 0.1},
                {"RATES(CAT2)", 0.7}});
    // The residuals are written term by term in the shape of the equations. For hydrogen, 0.6 is
    // released and 0.3 + 0.6 + 0.9 + 1.2 = 3 consumed, so the residual is -100 * (0.6 - 3) = 240.
    // The factors 100 and 100000 are the scales of those balances and belong in the expected
    // value.
    const struct {
        const char* equation;
        double residual;
        int nth = 0;  // of the equations of that name
    } rows[] = {
        {"EQL_Eqn2", 1.5 - 0.2 * 6, 3},                                             // the monomer's concentration
        {"EQL_Eqn3", 0.7},                                                          // the first component in no reaction
        {"EQL_Eqn60", 0 + 2},                                                       // activation takes the pre-catalyst
        {"EQL_Eqn61", 0 - 2},                                                       // and makes the catalyst
        {"EQL_Eqn62", -100 * (0.6 - ((0.1 * 3 + 0.2 * 3) + (0.3 * 3 + 0.4 * 3)))},  // released less consumed
        {"EQL_Eqn63", (0.1 * 5 + 0.2 * 5) + (0 + (0.3 * 5 + 0.5 * 5))},
        {"EQL_Eqn64", 0 + ((0.1 * 7 + 0.2 * 7) + 0.3 * 7)},
        {"EQL_Eqn65", 100 * (0.2 * 11)},
        {"EQL_Eqn66", 100 * (0.2 * 13)},
        {"EQL_Eqn68", -100000 * ((0.6 - (0.3 * 0.5 + 0.4 * 0.5)) - 0.5 * 5)},
        {"EQL_Eqn70", 100000 * (0.4 - 0.1)},
    };
    // The expected values run from 0.3 to 225000, so the tolerance is relative for the large ones
    // and has a floor of 1e-9 for those below 1.
    for (const auto& r : rows)
        EXPECT_NEAR(b->ResidualOf(r.equation, r.nth), r.residual, 1e-9 * std::max(1.0, std::fabs(r.residual))) << r.equation;
}

TEST(ZieglerNattaKinetics, TheMonomerRateAndThePolymersMassRateAtAPoint) {
    auto b = Kinetics({{"ZN1.REACTION(PROPAGATION)", "Yes"}, {"ZN1.REACTION(DEACT-MON)", "Yes"}, {"ZN1.REACTION(CHAIN-INI)", "Yes"}});
    // Propagation 2 * 0.5 * 3^2 = 9, deactivation 0.1 * 4 * 3 = 1.2, initiation 0.5 * 2 * 3 = 3.
    SetAll(*b, {{"K_CP(CP,1,MON,MON)", 2},
                {"MU0(MON,1)", 0.5},
                {"CONC(MON)", 3},
                {"ZN1.ORD_CP(CP,1,MON,MON)", 2},
                {"K_SDM(SDM,1,MON)", 0.1},
                {"CAS(1)", 4},
                {"ZN1.ORD_SDM(SDM,1,MON)", 1},
                {"K_CI(CI,1,MON)", 0.5},
                {"SUMCVS(1)", 2},
                {"ZN1.ORD_CI(CI,1,MON)", 1},
                {"RATES(MON)", -10},
                {"MWS(MON)", 28},
                {"RPOLY", -250},
                {"RATES(H2)", -0.5},
                {"MWS(H2)", 2},
                {"RATES(AG)", -0.2},
                {"MWS(AG)", 50},
                {"RATES(BYP)", 0.25},
                {"MWS(BYP)", 40},
                {"RATES(DON)", -0.1},
                {"MWS(DON)", 100},
                {"CORR", 5},
                {"RATES(POL)", 4},
                {"MWS(POL)", 100}});
    // By hand: equation 69 gives -10 + 13.2 = 3.2, equation 71 gives -250 + 280 = 30, equation 72
    // gives 5 + 31 = 36 and equation 73 gives 400 - 245 = 155. RPOLY and CORR are set
    // independently of the rates, so a mistake in one equation does not spread to the next.
    const struct {
        const char* equation;
        double residual;
    } rows[] = {
        {"EQL_Eqn69", -10 + (9 + 1.2 + 3)},          // the monomer consumed by propagation, deactivation, initiation
        {"EQL_Eqn71", -250 - 28 * -10},              // RPOLY less the monomer's mass rate
        {"EQL_Eqn72", 5 - ((-1 + -10) - 10 + -10)},  // CORR less hydrogen, agent and donor, the by-product taken off
        {"EQL_Eqn73", 4 * 100 + (-250 + 5)},         // the polymer made from what the others lose
    };
    for (const auto& r : rows) EXPECT_NEAR(b->ResidualOf(r.equation), r.residual, 1e-12) << r.equation;
}

TEST(ZieglerNattaKinetics, EachByproductIsMadeAtTheWholePoisoningRate) {
    auto b = Kinetics({{"ZN1.REACTION(COCAT-POISON)", "Yes"}}, {.twoByproducts = true});
    // 3 * 2 * 5 = 30 for each of BYP and BYP2.
    SetAll(*b, {{"K_CCP(CCP,COC,POI)", 3}, {"CONC(POI)", 2}, {"CONC(COC)", 5}, {"RATES(BYP)", 10}, {"RATES(BYP2)", 30}});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn67", 0), 100.0 * 10 - 100.0 * 30, 1e-9);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn67", 1), 0.0, 1e-9);
    EXPECT_EQ(b->Equations().FindAll("EQL_Eqn67").size(), 2u);
}

TEST(ZieglerNattaKinetics, AScaleIsKeptOnlyForASelectedAttributeAndNoSiteForACountOfZero) {
    {
        // Five polymer attributes and three of the catalyst, not "CISFLOW".
        auto b = Kinetics({});
        auto& scales = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.POLSCALES"));
        // Five and three make the eight elements. An attribute left out has no element at all,
        // rather than an element without a value, which is what the check on CISFLOW further down
        // relies on.
        EXPECT_EQ(scales.ElementCount(), 8);
        kt::ExpectAssigned(*b, {"POLSCALES(SZMOM)", "0.001", 64});
        kt::ExpectAssigned(*b, {"POLSCALES(CVSFLOW)", "1e-06", 76});
        EXPECT_FALSE(b->Exists("POLSCALES(CISFLOW)"));
    }
    {
        // Alone (the structure would refuse a negative count first), a count of 0 makes no site.
        kt::Built b("ZIEGLERNATTA4", {"A", "B"}, {}, kt::Built::StandIns::Every);
        // The quote mark ends an entry in the text of a list option, so this is a list with the
        // single entry 0. The option is set before Run because the build derives NSITES and SITES
        // from it.
        b.fs.SetComponentListOption("Default", "SITES", EQL_StrSetValue("0\""));
        b.Run();
        // Both are checked because the count and the set must agree: with no sites the set is
        // empty, and anything dimensioned over it has no elements.
        EXPECT_EQ(kt::Property(b, "NSITES").v().Integer(), 0);
        EXPECT_EQ(kt::Property(b, "SITES").v().ToText(), "{}");
    }
    {
        // And a count below 0 is refused, naming it.
        kt::Built b("ZIEGLERNATTA4", {"A", "B"}, {}, kt::Built::StandIns::Every);
        b.fs.SetComponentListOption("Default", "SITES", EQL_StrSetValue("-1\""));
        try {
            // The failure on the next line is reached only when Run returns normally. An exception
            // of another type is not caught here and fails the test by itself.
            b.Run();
            ADD_FAILURE() << "a negative number of sites was taken";
        } catch (const EQL_HostError& e) {
            // The whole text is compared, so the message must keep the block's name, the value
            // found, the limit and the meaning of the setting.
            EXPECT_EQ(std::string(e.what()), "'B1.NSITES' is -1, below 0: the number of catalyst site types, 0 for none");
        }
    }
}

// The value of `path` that zeroes the residual of the nth equation `name`, which is linear in it.
double Solved(kt::Built& b, const std::string& name, const std::string& path, int nth = 0) {
    // Two evaluations fix the line. If the residual is -10 at 0 and -8 at 1, the root is 10 / 2 =
    // 5. The variable has to occur in the equation, because otherwise the two residuals are equal
    // and the division is by zero.
    b.Set(path, "0");
    const double r0 = b.ResidualOf(name, nth);
    b.Set(path, "1");
    const double r1 = b.ResidualOf(name, nth);
    const double v = -r0 / (r1 - r0);
    // The root stays in the model, so an equation solved afterwards sees it. Callers use this to
    // work through a chain of equations in order of dependence.
    b.Set(path, Num(v));
    return v;
}

// Each name is closed by a quote mark, the last one too, as the list options expect.
const char* const kEveryCatalystAttribute = "CDSFLOW\"CISFLOW\"CPSFLOW\"CVSFLOW\"";
const char* const kEveryPolymerAttribute = "LSEFLOW\"LSSFLOW\"LSSMOM\"SATFLOW\"SLCB\"SSFLOW\"SSMOM\"STMOM\"SZMOM\"ASEFLOW\"";

TEST(ZieglerNattaKinetics, TheSiteBalancesAndMomentsGiveTheirValues) {
    const Case cases[] = {
        {"one catalyst owns every vacant site",
         {},
         {.sites = 2},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             // With one catalyst its share of a site type's vacant sites is simply 1, so equation
             // 75 says so once per site and the general share, equation 74, is not emitted. Index
             // 1 is the second site: a share of 0.25 there leaves 0.25 - 1 = -0.75.
             EXPECT_EQ(set.FindAll("EQL_Eqn75").size(), 2u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn74").empty());
             b.Set("FRACCVS(CAT,2)", "1");
             EXPECT_EQ(b.ResidualOf("EQL_Eqn75", 1), 0.0);
             b.Set("FRACCVS(CAT,2)", "0.25");
             EXPECT_EQ(b.ResidualOf("EQL_Eqn75", 1), -0.75);
         }},
        {"the end-group shares of two monomers",
         {},
         {.twoCatalystsAndMonomers = true},
         [](kt::Built& b) {
             SetAll(b, {{"MU0(MON,1)", 3}, {"MU0(MON2,1)", 1}, {"FEG(MON,1)", 0}, {"FEG(MON2,1)", 0}});
             // The shares are held at 0, so the residual is minus the right side: 3 of 4 chains
             // for the first monomer, 1 of 4 for the second. The small 1e-12 is repeated in the
             // expected value because the comparison is exact.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn92", 0), -3 / (1e-12 + 4));
             EXPECT_EQ(b.ResidualOf("EQL_Eqn92", 1), -1 / (1e-12 + 4));
             SetAll(b, {{"MU0(MON,1)", 0}, {"MU0(MON2,1)", 0}});
             // With no live chains the right side is 0 / 1e-12 = 0. Without the small term in the
             // denominator it would be 0 / 0 and the residual would not be a number.
             EXPECT_EQ(b.ResidualOf("EQL_Eqn92", 0), 0.0);
         }},
        {"spontaneous deactivation and transfer alone stop a chain",
         {{"ZN1.REACTION(DEACT-SPON)", "Yes"}, {"ZN1.REACTION(CHAT-SPON)", "Yes"}},
         {},
         [](kt::Built& b) {
             SetAll(b, {{"K_SSD(SSD,1)", 0.3}, {"K_SCT(SCT,1,MON)", 0.2}});
             // With just these two reactions on, the stopping frequency is the sum of their
             // constants, 0.3 + 0.2. Neither takes a concentration, so none has to be set.
             EXPECT_NEAR(Solved(b, "EQL_Eqn86", "ALPHA(MON,1)"), 0.5, 1e-12);
         }},
        {"long-chain branches without terminal double bonds have no rate",
         {{"ZN1.REACTION(PROPAGATION)", "Yes"}},
         {.sites = 2, .polymerAttributes = "LSEFLOW\"LSSFLOW\"SLCB\"SSFLOW\"SSMOM\"SZMOM\""},
         [](kt::Built& b) {
             eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn100").size(), 2u);
             EXPECT_TRUE(set.FindAll("EQL_Eqn99").empty());
             EXPECT_TRUE(set.FindAll("EQL_Eqn101").empty());
             // The molecular weight of 40 is there to show that it plays no part: the residual is
             // the stored rate itself, 0.25 and 0.5, which is what an equation setting the rate to
             // zero gives.
             SetAll(b, {{"RSITE(1,SLCB)", 0.25}, {"RSITE(2,SLCB)", 0.5}, {"MWS(POL)", 40}});
             EXPECT_EQ(b.ResidualOf("EQL_Eqn100", 0), 0.25);
             EXPECT_EQ(b.ResidualOf("EQL_Eqn100", 1), 0.5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Kinetics(c.values, c.shape);
        c.check(*b);
    }
}

TEST(ZieglerNattaKinetics, ACatalystAttributeTheBalancesNeedIsRefusedInOneLine) {
    // Each row leaves out one of the three attributes. The message names the set in which it was
    // sought: CATATTS for those held per catalyst, CATSITEATTS for the one held per catalyst and
    // site.
    const struct {
        const char* selected;
        const char* error;
    } rows[] = {
        {"CPSFLOW\"CVSFLOW\"", "'B1.CATATTS' lacks the catalyst attribute CDSFLOW"},
        {"CDSFLOW\"CVSFLOW\"", "'B1.CATATTS' lacks the catalyst attribute CPSFLOW"},
        {"CDSFLOW\"CPSFLOW\"", "'B1.CATSITEATTS' lacks the catalyst attribute CVSFLOW"},
    };
    for (const auto& r : rows) {
        try {
            Kinetics({}, {.catalystAttributes = r.selected});
            ADD_FAILURE() << r.selected << " built";
        } catch (const EQL_HostError& e) {
            const std::string what = e.what();
            // The expected text is looked for inside the message, as the build may add words
            // around it, but a line break anywhere in it fails the check below.
            EXPECT_NE(what.find(r.error), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

TEST(ZieglerNattaKinetics, TheEquationsComeCatalystBySiteThenSiteBySite) {
    kt::Settings values = kt::EveryReaction("Yes");
    // This has to be added before the build, since the settings are handed over there.
    values.emplace_back("DISTRIBUTION", "On");
    auto b = Kinetics(values, {.sites = 2,
                               .twoCatalystsAndMonomers = true,
                               .catalystAttributes = kEveryCatalystAttribute,
                               .polymerAttributes = kEveryPolymerAttribute});
    eqx::EquationSet set = b->Equations();
    std::vector<int> order;
    for (const auto& e : set.Equations())
        if (e.name.rfind("EQL_Eqn", 0) == 0) order.push_back(std::stoi(e.name.substr(7)));
    // Finds the first equation with that number. A block is compared from there on as one unbroken
    // run, so an equation missing, doubled or moved inside the block breaks the match.
    const auto from = [&](int first) { return std::find(order.begin(), order.end(), first); };
    // Per catalyst its potential and dead sites, then per site type its vacant sites.
    const std::vector<int> catalysts = {76, 77, 78, 79, 80, 79, 80, 76, 77, 78, 79, 80, 79, 80};
    EXPECT_TRUE(std::equal(catalysts.begin(), catalysts.end(), from(76)));
    // Per site type inhibited sites, then per catalyst their rate and their attribute.
    const std::vector<int> inhibited = {81, 82, 83, 82, 83, 81, 82, 83, 82, 83};
    EXPECT_TRUE(std::equal(inhibited.begin(), inhibited.end(), from(81)));
    // Per site type: per monomer the stopping frequency, chains, segments and their rates; the end
    // shares; the attribute rates of its one polymer; the transfer ratio; the branches.
    std::vector<int> site = {86, 87, 88, 89, 90, 91, 86, 87, 88, 89, 90, 91, 92, 92, 93, 94, 95, 96, 97, 98, 99};
    std::vector<int> sites = site;
    sites.insert(sites.end(), site.begin(), site.end());
    // The terminal double bonds: "ASEFLOW", "LSEFLOW" and "LSSFLOW" beside "SSFLOW" at each of two sites.
    sites.insert(sites.end(), {101, 102, 102, 102, 102, 102, 102, 103, 103});
    sites.insert(sites.end(), 15, 104);
    // This must stop the test if the run is too short, because the comparison that follows reads
    // as many elements as the expected list has. The last check then shows that no numbered
    // equation comes after the run.
    ASSERT_GE(order.end() - from(86), static_cast<long>(sites.size()));
    EXPECT_TRUE(std::equal(sites.begin(), sites.end(), from(86)));
    EXPECT_EQ(order.end() - from(86), static_cast<long>(sites.size()));
}

TEST(ZieglerNattaKinetics, SitesAreConservedAndChainsAreAsLongAsPropagationOverStopping) {
    {
        auto b = Kinetics(kt::EveryReaction("Yes"),
                          {.catalystAttributes = kEveryCatalystAttribute, .polymerAttributes = kEveryPolymerAttribute});
        // One catalyst, one site type, one monomer: the shares one, the active sites the live chains
        // and the vacant ones; every rate constant and order at its default 1.
        SetAll(*b, {{"FRACCVS(CAT,1)", 1},
                    {"CVS(CAT,1)", 0.2},
                    {"SUMCVS(1)", 0.2},
                    {"MU0(MON,1)", 0.3},
                    {"CAS(1)", 0.5},
                    {"CIS(CAT,1)", 0.05},
                    {"CPS(CAT)", 0.4},
                    {"CONC(PRE)", 2},
                    {"K_ACC(ACC,PRE,CAT)", 0.5},
                    {"MWS(CAT)", 10},
                    {"CONC(MON)", 1.5},
                    {"CONC(H2)", 0.7},
                    {"CONC(POI)", 0.1},
                    {"CONC(COC)", 0.9},
                    {"CONC(DON)", 0.3},
                    {"CONC(AG)", 0.2},
                    {"CONC(SOL)", 4}});
        // The stopping frequency comes first and stays in the model, so the balances solved next
        // are taken at a point where it agrees with the concentrations.
        Solved(*b, "EQL_Eqn86", "ALPHA(MON,1)");
        // The pre-catalyst's activation 0.5 * 2 makes 1 catalyst, times its weight 10 and one site each.
        const double made = 10.0;
        // The rates are stored divided by their attribute's scale, so each one is multiplied back
        // before they are added. Potential, dead, vacant and inhibited sites and the live chain
        // ends cover all the states of a site, so whatever leaves one enters another and the sum
        // equals the sites brought in.
        const double sum = RealOf(*b, "POLSCALES(CPSFLOW)") * Solved(*b, "EQL_Eqn77", "RCATSCALAR(CAT,CPSFLOW)") +
                           RealOf(*b, "POLSCALES(CDSFLOW)") * Solved(*b, "EQL_Eqn78", "RCATSCALAR(CAT,CDSFLOW)") +
                           RealOf(*b, "POLSCALES(CVSFLOW)") * Solved(*b, "EQL_Eqn80", "RCATSITE(CAT,1,CVSFLOW)") +
                           RealOf(*b, "POLSCALES(CISFLOW)") * Solved(*b, "EQL_Eqn82", "RCATSITE(CAT,1,CISFLOW)") +
                           RealOf(*b, "POLSCALES(LSEFLOW)") * Solved(*b, "EQL_Eqn88", "RSITESEG(SEG,1,LSEFLOW)");
        EXPECT_NEAR(sum, made, 1e-8);
    }
    {
        // Propagation 100 * 3 and transfer to monomer 2 * 3 of 0.01 chains: each chain holds
        // 1 + 300 / 6 = 51 segments.
        auto b = Kinetics({{"ZN1.REACTION(PROPAGATION)", "Yes"}, {"ZN1.REACTION(CHAT-MON)", "Yes"}});
        SetAll(*b, {{"K_CP(CP,1,MON,MON)", 100}, {"K_CTM(CTM,1,MON,MON)", 2}, {"CONC(MON)", 3}, {"MU0(MON,1)", 0.01}});
        // The result is 2 * 3 = 6, from transfer to monomer as the one way for a chain to stop
        // here. Propagation lengthens a chain without stopping it and must not count.
        const double alpha = Solved(*b, "EQL_Eqn86", "ALPHA(MON,1)");
        // The segment rate must be solved after the stopping frequency, whose value it takes from
        // the model. The 0.01 chains appear in both the segments and the chains and cancel in the
        // ratio.
        const double segments = RealOf(*b, "POLSCALES(SSFLOW)") * Solved(*b, "EQL_Eqn91", "RSITESEG(SEG,1,SSFLOW)");
        const double chains = RealOf(*b, "POLSCALES(SZMOM)") * Solved(*b, "EQL_Eqn94", "RSITE(1,SZMOM)");
        // The fixed 51 checks the pair of equations together with the stopping frequency. The line
        // after it uses the solved frequency, so if the first fails and the second holds, the
        // fault lies in the frequency.
        EXPECT_NEAR(segments / chains, 51.0, 1e-9);
        EXPECT_NEAR(segments / chains, 1 + 100 * 3 / alpha, 1e-9);
    }
}

TEST(ZieglerNattaKinetics, APointThatEveryEquationDefinesIsConsistent) {
    auto b =
        Kinetics(kt::EveryReaction("Yes"), {.catalystAttributes = kEveryCatalystAttribute, .polymerAttributes = kEveryPolymerAttribute});
    SetAll(*b, {{"T", 70},
                {"RHOL", 12},
                {"X(MON)", 0.4},
                {"X(H2)", 0.01},
                {"X(POL)", 0.3},
                {"X(CAT)", 0.001},
                {"X(PRE)", 0.002},
                {"POLSITE(1,SZMOM)", 0.5},
                {"POLSITE(1,SSMOM)", 2},
                {"POLSITE(1,LSSMOM)", 1},
                {"POLSITESEG(TSEG,1,SSFLOW)", 0.1},
                {"POLSITESEG(SEG,1,LSEFLOW)", 0.2},
                {"POLSITESEG(SEG,1,LSSFLOW)", 0.3},
                {"CATSITE(CAT,1,CVSFLOW)", 0.4}});
    // The set is taken once and used throughout. Its tokens refer to the model's variables, so a
    // residual follows the values written later.
    eqx::EquationSet set = b->Equations();
    // The variable each equation defines: its first, or the component's rate in a balance that
    // opens with a sum.
    std::vector<std::pair<int, std::string>> defined;
    // Only the equations in force are gathered, and their indices are kept beside the path so that
    // both the sweeps and the final check address the same equation in the same set.
    for (int e : eqx::InForce(set)) {
        std::string path;
        for (const auto& t : set.Equations()[static_cast<size_t>(e)].program.tokens)
            if (t.kind == eqx::Token::Var) {
                const std::string p = t.var->Path();
                if (path.empty()) path = p;
                if (p.rfind("B1.RATES(", 0) == 0) {
                    path = p;
                    break;
                }
            }
        defined.emplace_back(e, path);
    }
    // Each definition in turn, as often as the longest chain of definitions.
    for (int sweep = 0; sweep < 8; ++sweep)
        for (const auto& [e, path] : defined) {
            // The slope is measured with a step of 1, and the step -r0 / slope goes to the root
            // exactly when the equation is linear in its variable. With v = 2, a residual of 6
            // there and 9 at 3, the slope is 3 and the new value 2 - 6 / 3 = 0.
            const double r0 = eqx::Residual(set, e);
            const double v = dynamic_cast<EQL_VarParamProp&>(b->fs.Resolve(path)).v().Real();
            b->fs.SetValue(path, Num(v + 1));
            const double slope = eqx::Residual(set, e) - r0;
            b->fs.SetValue(path, Num(v - r0 / slope));
        }
    // The check is a separate pass after the last sweep, since an equation met when it was visited
    // can be upset by a variable changed later in the same sweep.
    int checked = 0;
    for (const auto& [e, path] : defined) {
        EXPECT_NEAR(eqx::Residual(set, e), 0.0, 1e-9) << set.Equations()[static_cast<size_t>(e)].name << " " << path;
        ++checked;
    }
    // Guards against a set in force that is nearly empty, for which the loop above would have
    // little or nothing to disagree with.
    EXPECT_GT(checked, 100);
}

// A reactor that holds the kinetics as its sub-model "ZNK" and owns what its externals name: the
// site attributes and their rates over its own sites and attribute names, the segment attributes
// over the segments it is given.
class Reactor : public EQL_GENERICMODEL {
public:
    // The base is constructed and then Construct is called before the members are registered.
    // AddProperty gives each member the name by which the host finds it, and these names must
    // match what the kinetics' externals look for.
    Reactor() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        for (auto* set : {&SITEATTRIBUTES, &SEGMENTNAMES, &SEGMENTATTRIBUTES})
            set->AddProperty(this, Name(set), nullptr, EQL_Direction_None, false);
        SITENUMBERS.AddProperty(this, "SITENUMBERS", nullptr, EQL_Direction_None, false);
        T.AddProperty(this, "T", nullptr, EQL_Direction_None, false);
        MWS.AddProperty(this, "MWS", nullptr, EQL_Direction_None, false);
        RI.AddProperty(this, "RI", nullptr, EQL_Direction_None, false);
        POLSITE.AddProperty(this, "POLSITE", nullptr, EQL_Direction_None, false);
        RSITE.AddProperty(this, "RSITE", nullptr, EQL_Direction_None, false);
        POLSITESEG.AddProperty(this, "POLSITESEG", nullptr, EQL_Direction_None, false);
        RSITESEG.AddProperty(this, "RSITESEG", nullptr, EQL_Direction_None, false);
        ZNK.AddProperty(this, "ZNK", nullptr, EQL_Direction_None, false);
    }
    // The arrays take their elements from sets that the test fills with text, so an attribute left
    // out of a set has no element in the arrays over it. The index order, site then attribute and
    // segment then site then attribute, is the order of the keys in the host's messages.
    void SetDims() override {
        MWS.SetDim(*ComponentList());
        RI.SetDim(*ComponentList());
        POLSITE.SetDim(SITENUMBERS, SITEATTRIBUTES);
        RSITE.SetDim(SITENUMBERS, SITEATTRIBUTES);
        POLSITESEG.SetDim(SEGMENTNAMES, SITENUMBERS, SEGMENTATTRIBUTES);
        RSITESEG.SetDim(SEGMENTNAMES, SITENUMBERS, SEGMENTATTRIBUTES);
        EQL_GENERICMODEL::SetDims();
    }
    // The set is recognised by its address, and whatever is not one of the first two gets the last
    // name. A further set in the constructor's loop would need a branch here, or it would be
    // registered under a name already taken.
    const char* Name(EQL_STRINGSET* set) const {
        return set == &SITEATTRIBUTES ? "SITEATTRIBUTES" : set == &SEGMENTNAMES ? "SEGMENTNAMES" : "SEGMENTATTRIBUTES";
    }
    EQL_STRINGSET SITEATTRIBUTES{true}, SEGMENTNAMES{true}, SEGMENTATTRIBUTES{true};
    EQL_INTEGERSET SITENUMBERS;
    EQL_TEMPERATURE T{true};
    EQL_ARRAY_S<EQL_MOLWEIGHT, EQL_MOLWEIGHT> MWS;
    EQL_ARRAY_S<EQL_REACTION_MASS, EQL_REACTION_MASS> RI;
    EQL_ARRAY_IS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES> POLSITE;
    EQL_ARRAY_IS<EQL_POLATTRATES, EQL_POLATTRATES> RSITE;
    EQL_ARRAY_SIS<EQL_POLATTRIBUTES, EQL_POLATTRIBUTES> POLSITESEG;
    EQL_ARRAY_SIS<EQL_POLATTRATES, EQL_POLATTRATES> RSITESEG;
    // As the last member it is destroyed first, before the arrays and sets declared above it.
    EQL_ZIEGLERNATTA4 ZNK{true};
};

TEST(ZieglerNattaKinetics, AnAttributeTheReactorLacksIsTheHostsLookupError) {
    // A null error marks the row that must build. Each other row removes one name: the two site
    // rows fail on RSITE, while LSSFLOW, missing from both segment arrays, is reported for
    // POLSITESEG.
    const struct {
        const char* siteAttributes;
        const char* segmentAttributes;
        const char* error;
    } rows[] = {
        {"{SZMOM, SSMOM, SLCB}", "{LSEFLOW, LSSFLOW, SSFLOW}", nullptr},
        {"{SZMOM, SSMOM}", "{LSEFLOW, LSSFLOW, SSFLOW}", "array 'B1.RSITE' has no element (1,SLCB)"},
        {"{SSMOM, SLCB}", "{LSEFLOW, LSSFLOW, SSFLOW}", "array 'B1.RSITE' has no element (1,SZMOM)"},
        {"{SZMOM, SSMOM, SLCB}", "{LSEFLOW, SSFLOW}", "array 'B1.POLSITESEG' has no element (SEG,1,LSSFLOW)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.siteAttributes + std::string(" ") + r.segmentAttributes);
        kt::Built b(new Reactor, "ZNK", {"CAT", "MON", "POL"});
        b.Structure("ZN1", "ZNGLOBAL");
        // These options give the kinetics its own sites, segments and attributes. They stay the
        // same in all the rows, so the outcome depends on what the reactor offers: SITES says one
        // site here and SITENUMBERS says {1} below.
        for (const auto& [option, literal] : kt::Settings{{"SITES", "1\""},
                                                          {"POLYMER", "POL\""},
                                                          {"SEGMENTS", "SEG\""},
                                                          {"CATA-ATT", "CDSFLOW\"CPSFLOW\"CVSFLOW\""},
                                                          {"POLY-ATT", "LSEFLOW\"LSSFLOW\"SLCB\"SSFLOW\"SSMOM\"SZMOM\""}})
            b.fs.SetComponentListOption("Default", option, EQL_StrSetValue(literal.c_str()));
        // The reactor is the block B1, so its sets are written under B1 and the kinetics'
        // structure name under B1.ZNK. Both must be in place before Run sizes the arrays.
        for (const auto& [path, value] : kt::Settings{{"B1.SITENUMBERS", "{1}"},
                                                      {"B1.SITEATTRIBUTES", r.siteAttributes},
                                                      {"B1.SEGMENTNAMES", "{SEG}"},
                                                      {"B1.SEGMENTATTRIBUTES", r.segmentAttributes},
                                                      {"B1.ZNK.ZN", "ZN1"}})
            b.fs.SetValue(path, value);
        try {
            b.Run(
                {{"ZN1.CATALYST(1)", "CAT"}, {"ZN1.MONOMER(1)", "MON"}, {"ZN1.SEGMON(MON)", "SEG"}, {"ZN1.REACTION(PROPAGATION)", "Yes"}});
            EXPECT_EQ(r.error, nullptr) << "built";
            // SLCB is selected and no terminal double bonds are given, so the branch rate is set
            // to zero once for the single site. Finding that equation shows that the element the
            // next row lacks was really used.
            EXPECT_EQ(b.Equations().FindAll("EQL_Eqn100").size(), 1u);
        } catch (const EQL_HostError& e) {
            // Has to stop the test for the row without an error, because the comparison below
            // would otherwise read a null string.
            ASSERT_NE(r.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), r.error);
        }
    }
}

TEST(ZieglerNattaKinetics, TheCatalystSitesFromItsAttributes) {
    // Sites over their scale against attribute x CONC(CAT) 2 x MWS(CAT) 3; every scale of its own, so
    // that a site over another attribute's scale, or the attribute of another, shows.
    auto b = Kinetics({}, {.catalystAttributes = kEveryCatalystAttribute});
    auto& scales = dynamic_cast<EQL_ArrayBase&>(b->fs.Resolve("B1.POLSCALES"));
    // Gives the scales the distinct values 11e-06, 12e-06 and so on. The three that the equations
    // use are overwritten next with values that divide evenly.
    for (int i = 0; i < scales.ElementCount(); ++i) b->Set("POLSCALES" + scales.ElementKeyText(i), Num(1e-06 * (11 + i)));
    SetAll(*b, {{"POLSCALES(CPSFLOW)", 2e-06},
                {"POLSCALES(CVSFLOW)", 2.5e-06},
                {"POLSCALES(CISFLOW)", 4e-06},
                {"CONC(CAT)", 2},
                {"MWS(CAT)", 3},
                {"CPS(CAT)", 4e-06},
                {"CATSCALAR(CAT,CPSFLOW)", 0.5},
                {"CATSCALAR(CAT,CDSFLOW)", 0.7},
                {"CVS(CAT,1)", 5e-06},
                {"CATSITE(CAT,1,CVSFLOW)", 0.25},
                {"CIS(CAT,1)", 2e-06},
                {"CATSITE(CAT,1,CISFLOW)", 0.125}});
    // By hand: potential sites 2 - 3 = -1, vacant sites 2 - 1.5 = 0.5, inhibited sites 0.5 - 0.75
    // = -0.25. The three differ in size and sign, so exchanging two of the equations would show.
    const struct {
        const char* equation;
        double residual;
    } rows[] = {{"EQL_Eqn76", 4.0 / 2 - 0.5 * 2 * 3}, {"EQL_Eqn79", 5 / 2.5 - 0.25 * 2 * 3}, {"EQL_Eqn83", 2.0 / 4 - 0.125 * 2 * 3}};
    for (const auto& r : rows) EXPECT_NEAR(b->ResidualOf(r.equation), r.residual, 1e-9) << r.equation;
}

TEST(ZieglerNattaKinetics, TheTerminalDoubleBondsAtAPoint) {
    auto b = Kinetics(kt::EveryReaction("Yes"), {.polymerAttributes = kEveryPolymerAttribute});
    // The bonds of TSEG as a concentration: 4 x 0.001 x CONC(POL) 10 x MWS(POL) 25 = 1, added by
    // 2 x 0.5 live chains; transfer to hydrogen 1 x 0.5 x 3 leaves a bond half the time.
    SetAll(*b, {{"K_TDB(TDB,1,MON,TSEG)", 2},
                {"MU0(MON,1)", 0.5},
                {"POLSITESEG(TSEG,1,SSFLOW)", 4},
                {"CONC(POL)", 10},
                {"MWS(POL)", 25},
                {"CONC(H2)", 3},
                {"ZN1.TDBF_CTH(CTH,1,MON,H2)", 0.5}});
    // The first is the branch rate, one bond consumed per unit of time, so -1. The second is bonds
    // made less bonds consumed, 0.5 * 0.5 * 3 - 1 = -0.25, with its sign turned. The ratio of
    // scales is written out because the rate's own scale and that of the live chains both enter.
    const struct {
        const char* equation;
        double residual;
    } rows[] = {{"EQL_Eqn99", 0 - (0.001 / 0.001) * (2 * 0.5 * 1)},
                {"EQL_Eqn103", 0 - (0.001 / 0.001) * (0.5 * 1 * 0.5 * 3 - 2 * 0.5 * 1)}};
    for (const auto& r : rows) EXPECT_NEAR(b->ResidualOf(r.equation), r.residual, 1e-9) << r.equation;
}

TEST(ZieglerNattaKinetics, TheInspectorBuildsItOverAStructure) {
    // The arguments that the four rows share. The closing blank matters, since each row's text is
    // appended directly, and the single quotes keep the names with parentheses in one piece. The
    // externals are declared because the kinetics stands alone here, with no reactor to own them.
    const std::string base =
        "ZIEGLERNATTA4 --components CAT,CAT2,MON,POL --structure ZN1=ZNGLOBAL --set ZN=ZN1 --component-option SEGMENTS=SEG "
        "--component-option POLYMER=POL --component-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW "
        "--component-option POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SSMOM,SZMOM --set 'ZN1.CATALYST(1)=CAT' --set 'ZN1.MONOMER(1)=MON' --external "
        "T --external MWS "
        "--external POLSITE --external POLSITESEG --external RI --external RSITE --external RSITESEG ";
    // Each row looks for text that its own option brings out: the propagation law when on, its
    // zero equation when hidden, and an element of the second site when there are two. The bracket
    // after an equation name ends the match, so a longer number cannot pass for it.
    const struct {
        const char* arguments;
        const char* shows;
    } rows[] = {
        {"--component-option SITES=1 --set 'ZN1.REACTION(PROPAGATION)=Yes'", "EQL_Eqn17 [index"},
        {"--component-option SITES=1", "EQL_Eqn61 [index"},
        {"--component-option SITES=1 --set 'ZN1.REACTION(PROPAGATION)=Hide'", "EQL_Eqn16 [index"},
        {"--component-option SITES=2 --set 'ZN1.REACTION(PROPAGATION)=Yes'", "K_CP(CP,2,MON,MON)"},
    };
    for (const auto& r : rows) {
        const kt::Inspected out = kt::RunInspector(base + r.arguments);
        // The exit status comes first and stops the test, with the inspector's whole output in the
        // message, because searching the output of a failed run would only add misleading
        // failures.
        ASSERT_EQ(out.status, 0) << r.arguments << "\n" << out.out;
        // The inspector reports here that the number of equations it counted equals the number
        // emitted. A loop changed in one of the two and not in the other would lose this line.
        EXPECT_NE(out.out.find("conformance: counting and emission agree"), std::string::npos) << r.arguments;
        EXPECT_NE(out.out.find(r.shows), std::string::npos) << r.arguments;
    }
}

}  // namespace zieglernatta4_test
