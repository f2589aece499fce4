// The free-radical mechanism's list helpers against the lists its equations emit: two monomers, every
// reaction on, every attribute and the distribution on, once with the live moments from their
// attributes and once from their quasi-steady balances, every operand at a value of its own; each
// helper at the loop elements of each of its equations equals that equation's list at the same
// position. With a single monomer the cross-propagation sums are empty.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/free_radical_lists.h"

namespace frmech_lists_test {

using Mechanism = EQL_FRMECH;
using Lists = kt::FreeRadicalLists<Mechanism>;
// These aliases hold pointers to static functions, so the parameter types are already fixed and
// the rows below can pass plain braced lists of helpers. Once is for an equation that stands a
// single time and whose helpers take no loop element: EQL_Eqn62 has nine helpers, each matched to
// one list.
constexpr auto Once = &Lists::Once;
// For an equation repeated over a set: the helpers are taken at each element of the set given
// first. With two monomers EQL_Eqn68 stands twice, so each of its two helpers has two lists to
// match, one at MON and one at MON2.
constexpr auto Over = &Lists::Over;
// EQL_Eqn59 needs its own form because it stands for each monomer except the one AMON names. Two
// monomers give one such equation, not two, and Over(kMonomers) would ask for a position that does
// not exist.
constexpr auto OverCrossBalances = &Lists::OverCrossBalances;

// A pointer to member names the set without binding it to an object, so the same table serves
// several builds, each with its own globals.
constexpr auto kMonomers = &EQL_FRGLOBAL::MONSET;

// Per equation its helpers in the order of its lists. The total of the live radicals subtracts its
// inhibition list before the termination lists of its denominator.
const Lists::Row kRows[] = {
    {"EQL_Eqn3", Over(&EQL_FRGLOBAL::INISET, {&Mechanism::Sigma150453416, &Mechanism::Sigma150453936})},
    {"EQL_Eqn9", Over(&EQL_FRGLOBAL::CINISET, {&Mechanism::Sigma150456136})},
    {"EQL_Eqn21", Over(&EQL_FRGLOBAL::AGSET, {&Mechanism::Sigma150460536})},
    {"EQL_Eqn26", Over(&EQL_FRGLOBAL::INHSET, {&Mechanism::Sigma150462256})},
    {"EQL_Eqn39", Over(&EQL_FRGLOBAL::SOLSET, {&Mechanism::Sigma150466056})},
    {"EQL_Eqn45",
     Over(kMonomers, {&Mechanism::Sigma150468056, &Mechanism::Sigma150470336, &Mechanism::Sigma150471136, &Mechanism::Sigma150472056})},
    {"EQL_Eqn46", Once({&Mechanism::Sigma150473096})},
    {"EQL_Eqn47", Once({&Mechanism::Sigma150474056, &Mechanism::Sigma150474656, &Mechanism::Sigma150475336, &Mechanism::Sigma150475936,
                        &Mechanism::Sigma150476536})},
    {"EQL_Eqn49", Once({&Mechanism::Sigma150477456, &Mechanism::Sigma150478296, &Mechanism::Sigma150479616, &Mechanism::Sigma150480736,
                        &Mechanism::Sigma150481816})},
    {"EQL_Eqn50", Over(kMonomers, {&Mechanism::Sigma150482896, &Mechanism::Sigma150483656, &Mechanism::Sigma150484496,
                                   &Mechanism::Sigma150485256, &Mechanism::Sigma150485656, &Mechanism::Sigma150486416})},
    {"EQL_Eqn54", Over(kMonomers, {&Mechanism::Sigma150433680})},
    {"EQL_Eqn57",
     Over(kMonomers, {&Mechanism::Sigma150489216, &Mechanism::Sigma150489816, &Mechanism::Sigma150492136, &Mechanism::Sigma150493056,
                      &Mechanism::Sigma150493976, &Mechanism::Sigma150495176, &Mechanism::Sigma150496096, &Mechanism::Sigma150497016,
                      &Mechanism::Sigma150497936, &Mechanism::Sigma150498696})},
    {"EQL_Eqn58", Over(kMonomers, {&Mechanism::Sigma150438960})},
    {"EQL_Eqn59", OverCrossBalances({&Mechanism::Sigma150500176, &Mechanism::Sigma150500896})},
    {"EQL_Eqn60", Once({&Mechanism::Sigma150440176})},
    {"EQL_Eqn61", Over(kMonomers, {&Mechanism::Sigma150440528})},
    {"EQL_Eqn62", Once({&Mechanism::Sigma150502416, &Mechanism::Sigma150503496, &Mechanism::Sigma150504736, &Mechanism::Sigma150505816,
                        &Mechanism::Sigma150506936, &Mechanism::Sigma150508256, &Mechanism::Sigma150539744, &Mechanism::Sigma150510656,
                        &Mechanism::Sigma150538664})},
    {"EQL_Eqn65",
     Over(kMonomers, {&Mechanism::Sigma150542144, &Mechanism::Sigma150542744, &Mechanism::Sigma150545064, &Mechanism::Sigma150545984,
                      &Mechanism::Sigma150546904, &Mechanism::Sigma150547504, &Mechanism::Sigma150548504, &Mechanism::Sigma150549744})},
    {"EQL_Eqn66", Once({&Mechanism::Sigma150640488})},
    {"EQL_Eqn67", Once({&Mechanism::Sigma150551184, &Mechanism::Sigma150551904, &Mechanism::Sigma150552984, &Mechanism::Sigma150554184,
                        &Mechanism::Sigma150554904, &Mechanism::Sigma150557184, &Mechanism::Sigma150558264, &Mechanism::Sigma150559344})},
    {"EQL_Eqn68", Over(kMonomers, {&Mechanism::Sigma150560784, &Mechanism::Sigma150561944})},
    {"EQL_Eqn72", Once({&Mechanism::Sigma150563904, &Mechanism::Sigma150564664, &Mechanism::Sigma150566944, &Mechanism::Sigma150568024,
                        &Mechanism::Sigma150569504, &Mechanism::Sigma150572024, &Mechanism::Sigma150572544, &Mechanism::Sigma150574184})},
    {"EQL_Eqn73", Once({&Mechanism::Sigma150575504, &Mechanism::Sigma150576224, &Mechanism::Sigma150577304, &Mechanism::Sigma150578504,
                        &Mechanism::Sigma150579224, &Mechanism::Sigma150581504, &Mechanism::Sigma150582584, &Mechanism::Sigma150583664})},
    {"EQL_Eqn74", Once({&Mechanism::Sigma150585424, &Mechanism::Sigma150586184, &Mechanism::Sigma150588384, &Mechanism::Sigma150589464})},
    {"EQL_Eqn75", Over(kMonomers, {&Mechanism::Sigma150591864, &Mechanism::Sigma150594184, &Mechanism::Sigma150595104})},
    {"EQL_Eqn76", Once({&Mechanism::Sigma150596584, &Mechanism::Sigma150597344, &Mechanism::Sigma150599624, &Mechanism::Sigma150600704,
                        &Mechanism::Sigma150602224, &Mechanism::Sigma150735632})},
    {"EQL_Eqn77", Once({&Mechanism::Sigma150737432, &Mechanism::Sigma150738192, &Mechanism::Sigma150740472, &Mechanism::Sigma150741552,
                        &Mechanism::Sigma150743392, &Mechanism::Sigma150744952})},
    {"EQL_Eqn78", Once({&Mechanism::Sigma150746752})},
    {"EQL_Eqn79", Once({&Mechanism::Sigma150748312})},
    {"EQL_Eqn81", Once({&Mechanism::Sigma150749592, &Mechanism::Sigma150750752, &Mechanism::Sigma150751832, &Mechanism::Sigma150752992,
                        &Mechanism::Sigma150754072, &Mechanism::Sigma150755192, &Mechanism::Sigma150756272})},
    {"EQL_Eqn82", Once({&Mechanism::Sigma150757232, &Mechanism::Sigma150758312})},
};

// The caller owns the build. Values that differ between operands matter here: a helper that took
// the wrong operand would still give the right sum if the two were equal.
std::unique_ptr<kt::Built> Spread(const std::string& attributes, bool twoMonomers = true) { return Lists::Spread(attributes, twoMonomers); }

// With "LEFLOW", "LSFLOW" and "LSMOM" beside "TMOM" the mechanism makes EQL_Eqn57, 58, 65, 66 and
// 72. "ZMOM" has to stay in any selection, since the rates name its scale and the build throws
// without it.
const char* const kFromAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"LEFLOW\"LSFLOW\"LSMOM\"";
// Leaving out the three live attributes makes EQL_Eqn59 to 62, 67, 68 and 73 in their place.
const char* const kQuasiSteady = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"";

TEST(FreeRadicalLists, EachHelperIsItsEquationsListAtTheSameValues) {
    // Filled by push_back because a braced list would have to copy the unique_ptrs.
    std::vector<std::unique_ptr<kt::Built>> builds;
    builds.push_back(Spread(kFromAttributes));
    builds.push_back(Spread(kQuasiSteady));
    // Both builds go in together because neither has all the equations of the table: EQL_Eqn57
    // stands only in the first, EQL_Eqn59 only in the second.
    Lists::ExpectEachHelperIsItsList(kRows, builds);
}

TEST(FreeRadicalLists, TheCrossPropagationSumsOfASingleMonomerAreEmpty) {
    auto b = Spread(kFromAttributes, false);
    Mechanism& m = b->As<Mechanism>();
    // The three sums are the fifth helpers of EQL_Eqn76, 72 and 77. The comparison is exact, not
    // within a tolerance, because a sum with no terms has nothing to round.
    EXPECT_EQ(m.Sigma150602224(), 0.0);
    EXPECT_EQ(m.Sigma150569504(), 0.0);
    EXPECT_EQ(m.Sigma150743392(), 0.0);
    // The fourth helper of EQL_Eqn76, on the same build, is the control: were its operands all 0,
    // the three checks above would pass without showing that the sums are empty.
    EXPECT_NE(m.Sigma150600704(), 0.0);  // propagation itself is not
}

}  // namespace frmech_lists_test
