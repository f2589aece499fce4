// The second free-radical mechanism's list helpers against the lists its equations emit (one table):
// two monomers, every reaction on, every attribute and the distribution on, once with the live
// moments from their attributes and once from their quasi-steady balances, the latter with two
// co-initiators too, every operand at a value of its own and the initiator efficiency's gel factor
// numbered; each helper at the loop elements of
// each of its equations equals that equation's list at the same position. Then the cases of empty
// sets, the numbered gel factor and the lists that stand in several equations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frmech2.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/free_radical_lists.h"

namespace frmech2_lists_test {

using M = EQL_FRMECH2;
using S = EQL_FRGLOBAL2;
using Lists = kt::FreeRadicalLists<M>;
constexpr auto Once = &Lists::Once;
constexpr auto Over = &Lists::Over;
constexpr auto OverCrossBalances = &Lists::OverCrossBalances;
constexpr auto kMonomers = &S::MONSET;

// Per equation its helpers in the order of its lists. The total of the live radicals subtracts its
// inhibition list before the termination lists of its denominator.
const Lists::Row kRows[] = {
    {"EQL_Eqn3", Over(&S::INISET, {&M::Sigma150761472, &M::Sigma150761992})},
    {"EQL_Eqn6", Over(&S::CINISET, {&M::Sigma150763712})},
    {"EQL_Eqn16", Over(&S::AGSET, {&M::Sigma150768112})},
    {"EQL_Eqn22", Over(&S::INHSET, {&M::Sigma150770352})},
    {"EQL_Eqn32", Over(&S::SOLSET, {&M::Sigma150773632})},
    {"EQL_Eqn39", Over(kMonomers, {&M::Sigma150776152, &M::Sigma150778432, &M::Sigma150779232, &M::Sigma150780152})},
    {"EQL_Eqn40", Once({&M::Sigma150781192})},
    {"EQL_Eqn41", Once({&M::Sigma150782152, &M::Sigma150782752, &M::Sigma150783432, &M::Sigma150784032, &M::Sigma150784632})},
    {"EQL_Eqn43", Once({&M::Sigma150785552, &M::Sigma150786472, &M::Sigma150788032, &M::Sigma150789152, &M::Sigma150790232})},
    {"EQL_Eqn44", Over(kMonomers, {&M::Sigma150791312, &M::Sigma150792072, &M::Sigma150792912, &M::Sigma150793672, &M::Sigma150794072,
                                   &M::Sigma150794832})},
    {"EQL_Eqn48", Over(kMonomers, {&M::Sigma150696392})},
    {"EQL_Eqn51", Over(kMonomers, {&M::Sigma150797632, &M::Sigma150798232, &M::Sigma151081192, &M::Sigma151082112, &M::Sigma151083032,
                                   &M::Sigma151084232, &M::Sigma151085152, &M::Sigma151086072, &M::Sigma151086992, &M::Sigma151087752})},
    {"EQL_Eqn52", Over(kMonomers, {&M::Sigma150701672})},
    {"EQL_Eqn53", OverCrossBalances({&M::Sigma151089232, &M::Sigma151089952})},
    {"EQL_Eqn54", Once({&M::Sigma151147344})},
    {"EQL_Eqn55", Over(kMonomers, {&M::Sigma151147696})},
    {"EQL_Eqn56", Once({&M::Sigma151091472, &M::Sigma151092552, &M::Sigma151093792, &M::Sigma151094872, &M::Sigma151095992,
                        &M::Sigma151097552, &M::Sigma151102112, &M::Sigma151099952, &M::Sigma151101032})},
    {"EQL_Eqn59", Over(kMonomers, {&M::Sigma151104512, &M::Sigma151105112, &M::Sigma151107432, &M::Sigma151108352, &M::Sigma151109272,
                                   &M::Sigma151109872, &M::Sigma151110872, &M::Sigma151112112})},
    {"EQL_Eqn60", Once({&M::Sigma151157008})},
    {"EQL_Eqn61", Once({&M::Sigma151113552, &M::Sigma151114272, &M::Sigma151115352, &M::Sigma151116552, &M::Sigma151117272,
                        &M::Sigma151119552, &M::Sigma151120632, &M::Sigma151121712})},
    {"EQL_Eqn62", Over(kMonomers, {&M::Sigma151123152, &M::Sigma151124312})},
    {"EQL_Eqn66", Once({&M::Sigma151126272, &M::Sigma151127032, &M::Sigma151129312, &M::Sigma151130392, &M::Sigma151131872,
                        &M::Sigma151134392, &M::Sigma151134912, &M::Sigma151136552})},
    {"EQL_Eqn67", Once({&M::Sigma151137872, &M::Sigma151138592, &M::Sigma151139672, &M::Sigma151140872, &M::Sigma151141592,
                        &M::Sigma151143872, &M::Sigma151144952, &M::Sigma151146032})},
    {"EQL_Eqn68", Once({&M::Sigma151213384, &M::Sigma151214144, &M::Sigma151216344, &M::Sigma151217424})},
    {"EQL_Eqn69", Over(kMonomers, {&M::Sigma151219824, &M::Sigma151222144, &M::Sigma151223064})},
    {"EQL_Eqn70",
     Once({&M::Sigma151224544, &M::Sigma151225304, &M::Sigma151227584, &M::Sigma151228664, &M::Sigma151230184, &M::Sigma151232464})},
    {"EQL_Eqn71",
     Once({&M::Sigma151234264, &M::Sigma151235024, &M::Sigma151237304, &M::Sigma151238384, &M::Sigma151240224, &M::Sigma151241784})},
    {"EQL_Eqn72", Once({&M::Sigma151243584})},
    {"EQL_Eqn73", Once({&M::Sigma151245144})},
    {"EQL_Eqn75", Once({&M::Sigma151246424, &M::Sigma151247584, &M::Sigma151248664, &M::Sigma151249824, &M::Sigma151250904,
                        &M::Sigma151252024, &M::Sigma151253104})},
    {"EQL_Eqn76", Once({&M::Sigma151254064, &M::Sigma151255144})},
};

const char* const kFromAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"LEFLOW\"LSFLOW\"LSMOM\"";
const char* const kQuasiSteady = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"";
const kt::Settings kNumberedEfficiency = {{"FR1.NGEL", "2"}, {"FR1.GEL_EFF(ID,INI)", "2"}};

std::unique_ptr<kt::Built> Spread(const std::string& attributes, kt::FreeRadicalShape shape = {}) {
    shape.secondVersion = true;
    return Lists::Spread(attributes, true, shape, kNumberedEfficiency);
}

TEST(NumberedGelLists, EachHelperIsItsEquationsListAtTheSameValues) {
    std::vector<std::unique_ptr<kt::Built>> builds;
    builds.push_back(Spread(kFromAttributes));
    builds.push_back(Spread(kQuasiSteady));
    builds.push_back(Spread(kQuasiSteady, {.twoCoInitiators = true}));
    Lists::ExpectEachHelperIsItsList(kRows, builds);
}

TEST(NumberedGelLists, EmptySetsTheNumberedGelFactorAndTheListsOfSeveralEquations) {
    auto b = Spread(kQuasiSteady);
    M& m = b->As<M>();
    // The radicals formed read GF at the number GEL_EFF(ID,INI) holds: NRAD EFF GF(2) K_ID CONC.
    const double gf0 = 0.25, gf2 = 0.75;
    b->Set("GF(0)", kt::Num(gf0));
    b->Set("GF(2)", kt::Num(gf2));
    const double formed = 2 * (*m.FR).EFF("INI").Real() * gf2 * m.K_ID("ID", "INI").Real() * m.CONC("INI").Real();
    EXPECT_NEAR(m.Sigma150786472(), formed, 1e-12 * formed);
    EXPECT_EQ(m.Sigma150786472(), m.Sigma151095992());
    // The termination by combination of the fractions, in the total of the radicals twice and in the
    // quasi-steady first and second moments.
    for (const double other : {m.Sigma151099952(), m.Sigma151114272(), m.Sigma151138592()}) EXPECT_EQ(other, m.Sigma151093792());
    EXPECT_NE(m.Sigma151093792(), 0.0);
    // A monomer outside the monomers of co-initiation has none of it; without such monomers the
    // threshold's sum is 0.
    const kt::Settings on = kt::EveryFreeRadicalReaction("Yes");
    auto single = kt::Build(kt::FreeRadical("one co-initiated", on, {.secondVersion = true, .twoMonomers = true}));
    M& one = single->As<M>();
    EQL_StringSetIter mon2((*one.FR).MONSET);
    mon2.Next();
    ASSERT_STREQ(mon2.String(), "MON2");
    for (double (M::*member)(EQL_StringSetIter&) : {&M::Sigma150776152, &M::Sigma150798232, &M::Sigma151105112, &M::Sigma151219824})
        EXPECT_EQ((one.*member)(mon2), 0.0);
    auto none = kt::Build(kt::FreeRadical("no co-initiated", kt::With(on, {{"FR1.N_SI", "0"}}), {.secondVersion = true}));
    M& without = none->As<M>();
    EQL_StringSetIter cini((*without.FR).CINISET);
    EXPECT_EQ(without.Sigma176251592(cini), 0.0);
}

}  // namespace frmech2_lists_test
