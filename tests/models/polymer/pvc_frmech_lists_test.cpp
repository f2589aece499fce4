// The PVC free-radical mechanism's list-expression evaluators against the lists its equations emit:
// two monomers, every species and reaction type, every attribute and the distribution on, once with
// the live moments from their attributes and once from their balances, every operand at a value of
// its own; each evaluator at the loop elements of each of its equations equals that equation's list
// at the same position, the two inner sums of the live second moment's termination at each pair of
// ends. With every summation set empty they give 0.0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc_frmech.h"
#include "support/built_model.h"
#include "support/pvc_mechanism.h"
#include "support/steady_state.h"

namespace pvc_frmech_lists_test {

using M = EQL_PVC_FRMECH;
using OverString = double (M::*)(EQL_StringSetIter&);
using OverPair = double (M::*)(EQL_StringSetIter&, EQL_StringSetIter&);
using Whole = double (M::*)();
using SetOf = EQL_External<EQL_STRINGSET> M::*;

// The evaluators' values at the nth equation of a name.
using Evaluators = std::function<std::vector<double>(M&, int nth)>;

// An equation over the set `set`, its nth on the set's nth element.
Evaluators Over(SetOf set, std::vector<OverString> members) {
    return [set, members](M& m, int nth) {
        EQL_StringSetIter it(*(m.*set));
        for (int k = 0; k < nth; ++k) it.Next();
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)(it));
        return out;
    };
}
// An equation over the monomers but the one "AMON" names and, within each, over the propagation codes.
Evaluators OverCrossBalances(std::vector<OverPair> members) {
    return [members](M& m, int nth) {
        ZQValue monomers = (*m.MONSET).Contents();
        monomers -= (*m.AMON).String();
        int k = 0;
        std::vector<double> out;
        for (EQL_StringSetIter n(monomers); !n.Done(); n.Next())
            for (EQL_StringSetIter r(*m.CPSET); !r.Done(); r.Next())
                if (k++ == nth)
                    for (auto member : members) out.push_back((m.*member)(n, r));
        return out;
    };
}
// An equation without a loop.
Evaluators Once(std::vector<Whole> members) {
    return [members](M& m, int) {
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)());
        return out;
    };
}

constexpr SetOf kMonomers = &M::MONSET;

// Per equation its evaluators in the order of its lists.
const struct {
    const char* equation;
    Evaluators evaluators;
} kRows[] = {
    {"EQL_Eqn3", Over(&M::INISET, {&M::Sigma235409560, &M::Sigma235410000})},
    {"EQL_Eqn9", Over(&M::CINISET, {&M::Sigma235412080})},
    {"EQL_Eqn21", Over(&M::AGSET, {&M::Sigma235415760})},
    {"EQL_Eqn26", Over(&M::INHSET, {&M::Sigma235417320})},
    {"EQL_Eqn39", Over(&M::SOLSET, {&M::Sigma235420960})},
    {"EQL_Eqn45", Over(kMonomers, {&M::Sigma235422800, &M::Sigma235424120, &M::Sigma235424840, &M::Sigma235425600})},
    {"EQL_Eqn46", Once({&M::Sigma235426480})},
    {"EQL_Eqn47", Once({&M::Sigma235427280, &M::Sigma235427640, &M::Sigma235428080, &M::Sigma235428440, &M::Sigma235428800})},
    {"EQL_Eqn49", Once({&M::Sigma235429480, &M::Sigma235430160, &M::Sigma235431160, &M::Sigma235432040, &M::Sigma235432880})},
    {"EQL_Eqn50", Over(kMonomers, {&M::Sigma235433800, &M::Sigma235434400, &M::Sigma235435080, &M::Sigma235435680, &M::Sigma235436000,
                                   &M::Sigma235436600})},
    {"EQL_Eqn54", Over(kMonomers, {&M::Sigma235807320})},
    {"EQL_Eqn57", Over(kMonomers, {&M::Sigma235873416, &M::Sigma235873936, &M::Sigma235875296, &M::Sigma235876056, &M::Sigma235876816,
                                   &M::Sigma235877856, &M::Sigma235878616, &M::Sigma235879376, &M::Sigma235879976})},
    {"EQL_Eqn58", Over(kMonomers, {&M::Sigma235811864})},
    {"EQL_Eqn59", OverCrossBalances({&M::Sigma235881296, &M::Sigma235881936})},
    {"EQL_Eqn60", Once({&M::Sigma235813080})},
    {"EQL_Eqn61", Over(kMonomers, {&M::Sigma235813368})},
    {"EQL_Eqn62", Once({&M::Sigma235883376, &M::Sigma235884216, &M::Sigma235885216, &M::Sigma235886056, &M::Sigma235886936,
                        &M::Sigma235887936, &M::Sigma235891216, &M::Sigma235889536, &M::Sigma235890376})},
    {"EQL_Eqn65", Over(kMonomers, {&M::Sigma235893136, &M::Sigma235893656, &M::Sigma235895016, &M::Sigma235895776})},
    {"EQL_Eqn66", Once({&M::Sigma235820216})},
    {"EQL_Eqn67", Once({&M::Sigma235896736, &M::Sigma235897216, &M::Sigma235898056, &M::Sigma235899016, &M::Sigma235899576,
                        &M::Sigma235901056, &M::Sigma235901896, &M::Sigma235902736})},
    {"EQL_Eqn68", Over(kMonomers, {&M::Sigma235903936, &M::Sigma235904856})},
    {"EQL_Eqn72", Once({&M::Sigma235906656, &M::Sigma235907256, &M::Sigma235908736, &M::Sigma235909576, &M::Sigma235910816,
                        &M::Sigma235912936, &M::Sigma235913376, &M::Sigma235914696})},
    {"EQL_Eqn73", Once({&M::Sigma235915776, &M::Sigma235916256, &M::Sigma235917096, &M::Sigma235918056, &M::Sigma235918616,
                        &M::Sigma235920096, &M::Sigma235920936, &M::Sigma235921776})},
    {"EQL_Eqn74", Once({&M::Sigma235923296, &M::Sigma235923896, &M::Sigma235925296, &M::Sigma235926136})},
    {"EQL_Eqn75", Over(kMonomers, {&M::Sigma235928216, &M::Sigma235929576, &M::Sigma235930336})},
    {"EQL_Eqn76",
     Once({&M::Sigma235931656, &M::Sigma235932256, &M::Sigma235933736, &M::Sigma235934576, &M::Sigma235935856, &M::Sigma235937872})},
    {"EQL_Eqn77",
     Once({&M::Sigma235939432, &M::Sigma235940032, &M::Sigma235941512, &M::Sigma235942352, &M::Sigma235943952, &M::Sigma235945192})},
    {"EQL_Eqn78", Once({&M::Sigma235946752})},
    {"EQL_Eqn79", Once({&M::Sigma235948072})},
    {"EQL_Eqn80", Once({&M::Sigma235949032, &M::Sigma235949952, &M::Sigma235950792, &M::Sigma235951712, &M::Sigma235952552,
                        &M::Sigma235953432, &M::Sigma235954272})},
    {"EQL_Eqn81", Once({&M::Sigma235955072, &M::Sigma235955912})},
};

// The mechanism over two monomers with every species and reaction type, special initiation above its
// threshold, the attribute sets `given` and the distribution on, and every operand of its equations at
// a value of its own between 0.1 and 0.9.
std::unique_ptr<kt::Built> Spread(const kt::Settings& given) {
    const kt::Settings sets = kt::With(kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets()), {{"MONSET", "{M, M2}"}, {"AMON", "M2"}});
    auto b = kt::Build(kt::PvcMechanism("lists", kt::With(sets, given), {{"A_SI", "1.5"}, {"DISTRIBUTION", "On"}},
                                        {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"}));
    std::set<std::string> done;
    int k = 0;
    const eqx::EquationSet set = b->Equations();
    for (const auto& e : set.Equations())
        for (const auto& t : e.program.tokens) {
            if (t.kind != eqx::Token::Var || !done.insert(t.var->Path()).second) continue;
            try {
                b->fs.SetValue(t.var->Path(), kt::Num(0.1 + 0.8 * std::fmod(0.6180339887498949 * k++, 1.0)));  // no two alike
            } catch (const EQL_HostError&) {
                // a value its kind refuses keeps its own
            }
        }
    b->Set("NRAD(I)", "2");  // an integer: two radicals per initiator
    return b;
}

const kt::Settings kFromAttributes = {{"SEGATTS", "{LEFLOW, LSFLOW}"}, {"ATTS", "{SMOM, TMOM, LCB, SCB, LSMOM}"}};
const kt::Settings kFromBalances = {{"ATTS", "{SMOM, TMOM, LCB, SCB}"}};

TEST(PvcMechanismLists, EachEvaluatorIsItsEquationsListAtTheSameValues) {
    std::unique_ptr<kt::Built> builds[] = {Spread(kFromAttributes), Spread(kFromBalances)};
    for (const auto& row : kRows) {
        int seen = 0;
        for (auto& b : builds) {
            M& m = b->As<M>();
            const eqx::EquationSet set = b->Equations();
            const std::vector<int> equations = set.FindAll(row.equation);
            for (size_t nth = 0; nth < equations.size(); ++nth, ++seen) {
                const std::vector<double> lists = eqx::ListValues(set, equations[nth]);
                const std::vector<double> evaluators = row.evaluators(m, static_cast<int>(nth));
                ASSERT_EQ(evaluators.size(), lists.size()) << row.equation << " #" << nth;
                for (size_t l = 0; l < lists.size(); ++l) {
                    EXPECT_NE(lists[l], 0.0) << row.equation << " #" << nth << " list " << l;  // a sum the values reach
                    EXPECT_NEAR(evaluators[l], lists[l], 1e-12 * std::max(1.0, std::fabs(lists[l])))
                        << row.equation << " #" << nth << " list " << l;
                }
            }
        }
        EXPECT_GT(seen, 0) << row.equation << " is in neither build";
    }
}

TEST(PvcMechanismLists, TheEquationsCombineTheirListsAsWritten) {
    // At the same values, each equation's residual from its lists (the evaluators, each its list) and
    // the operands outside them, the scales of the attributes other than the residual's 0.001.
    auto a = Spread(kFromAttributes);
    auto q = Spread(kFromBalances);
    M& m = a->As<M>();
    M& n = q->As<M>();
    const auto at = [&a](const std::string& path) { return kt::Read(*a, path); };
    EQL_StringSetIter first(*m.MONSET);  // at M
    const double ends = ((((((((m.Sigma235873416(first) + m.Sigma235873936(first)) + (m.Sigma235875296(first) + m.Sigma235876056(first))) -
                              m.Sigma235876816(first)) -
                             (at("ALPHA(M)") * at("MU0(M)"))) -
                            m.Sigma235877856(first)) -
                           m.Sigma235878616(first)) +
                          m.Sigma235879376(first)) -
                         m.Sigma235879976(first));
    const double secondMoment =
        (((((m.Sigma235906656() + m.Sigma235907256()) + ((m.Sigma235908736() + m.Sigma235909576()) + m.Sigma235910816())) -
           m.Sigma235912936()) -
          m.Sigma235913376()) +
         m.Sigma235914696());
    const double balance = kt::Read(*q, "MU2") * (n.Sigma235915776() + kt::Read(*q, "SMU0") * (n.Sigma235916256() + n.Sigma235917096())) -
                           (((n.Sigma235918056() * kt::Read(*q, "CONR")) + n.Sigma235918616()) +
                            ((n.Sigma235920096() + n.Sigma235920936()) + n.Sigma235921776()));
    const struct {
        kt::Built* b;
        const char* equation;
        double residual;
    } rows[] = {
        {a.get(), "EQL_Eqn56", at("MU0(M)") / at("POLSCALES(LEFLOW)") - (at("POLSEG(SEGM,LEFLOW)") * at("CONC(P)")) * at("MWS(P)")},
        {a.get(), "EQL_Eqn57", 0.001 * at("RSEG(SEGM,LEFLOW)") - (0.001 / at("POLSCALES(LEFLOW)")) * ends},
        {a.get(), "EQL_Eqn58", at("FEG(M)") * m.Sigma235811864(first) - at("MU0(M)")},
        {a.get(), "EQL_Eqn64", at("MU1(M)") / at("POLSCALES(LSFLOW)") - (at("POLSEG(SEGM,LSFLOW)") * at("CONC(P)")) * at("MWS(P)")},
        {a.get(), "EQL_Eqn65",
         0.001 * at("RSEG(SEGM,LSFLOW)") - (0.001 / at("POLSCALES(LSFLOW)")) * ((m.Sigma235893136(first) + m.Sigma235893656(first)) +
                                                                                (m.Sigma235895016(first) + m.Sigma235895776(first)))},
        {a.get(), "EQL_Eqn66", at("SMU1") - m.Sigma235820216()},
        {a.get(), "EQL_Eqn71", at("MU2") / at("POLSCALES(LSMOM)") - (at("POLSCALAR(LSMOM)") * at("CONC(P)")) * at("MWS(P)")},
        {a.get(), "EQL_Eqn72", 0.001 * at("RSCALAR(LSMOM)") - (0.001 / at("POLSCALES(LSMOM)")) * secondMoment},
        {a.get(), "EQL_Eqn78", 0.001 * at("RSCALAR(LCB)") - (0.001 / at("POLSCALES(LCB)")) * m.Sigma235946752()},
        {a.get(), "EQL_Eqn79", 0.001 * at("RSCALAR(SCB)") - (0.001 / at("POLSCALES(SCB)")) * m.Sigma235948072()},
        {q.get(), "EQL_Eqn73", balance},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(r.b->ResidualOf(r.equation), r.residual, 1e-12 * std::max(1.0, std::fabs(r.residual))) << r.equation;
}

TEST(PvcMechanismLists, TheInnerSumsOfTheTerminationAreTheConstantsAtAPairOfEnds) {
    auto b = Spread(kFromAttributes);
    M& m = b->As<M>();
    EQL_StringSetIter a(*m.MONSET);
    EQL_StringSetIter c(*m.MONSET);
    c.Next();  // at M2
    EXPECT_EQ(m.Sigma235913896(a, c), m.K_TC("RTC", "M", "M2").Real());
    EXPECT_EQ(m.Sigma235914256(c, a), m.K_TD("RTD", "M2", "M").Real());
    EXPECT_NE(m.K_TC("RTC", "M", "M2").Real(), m.K_TC("RTC", "M2", "M").Real());
}

TEST(PvcMechanismLists, WithEverySummationSetEmptyEveryEvaluatorIsZero) {
    // No species, reaction or monomer: every summation set is empty; the arguments stand at M.
    auto b = kt::Build(kt::PvcMechanism("empty", {{"INISET", "{}"}, {"MONSET", "{}"}, {"POLYMER", "{}"}}));
    M& m = b->As<M>();
    EQL_StrSetValue at(nullptr);
    at += "M";
    EQL_StringSetIter i(at), j(at);
#define KESTREL_PVC_ZERO(KIND, N, TERM) KESTREL_PVC_ZERO_##KIND(N)
#define KESTREL_PVC_ZERO_SUM(N) EXPECT_EQ(m.Sigma##N(), 0.0) << #N;
#define KESTREL_PVC_ZERO_SUM_S(N) EXPECT_EQ(m.Sigma##N(i), 0.0) << #N;
#define KESTREL_PVC_ZERO_SUM_SS(N) EXPECT_EQ(m.Sigma##N(i, j), 0.0) << #N;
    EQL_PVC_FRMECH_LIST_MEMBERS(KESTREL_PVC_ZERO)
#undef KESTREL_PVC_ZERO_SUM_SS
#undef KESTREL_PVC_ZERO_SUM_S
#undef KESTREL_PVC_ZERO_SUM
#undef KESTREL_PVC_ZERO
}

}  // namespace pvc_frmech_lists_test
