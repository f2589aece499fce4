// The free-radical mechanism's list helpers against the lists its equations emit: two monomers, every
// reaction on, every attribute and the distribution on, once with the live moments from their
// attributes and once from their quasi-steady balances, every operand at a value of its own; each
// helper at the loop elements of each of its equations equals that equation's list at the same
// position. The builds have the shapes of the conformance rows of two monomers, so that an operand
// at a position of those rows is one of these lists'. With a single monomer the cross-propagation
// sums are empty.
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

namespace frmech_lists_test {

using Mechanism = EQL_FRMECH;
using OverString = double (Mechanism::*)(EQL_StringSetIter&);
using OverPair = double (Mechanism::*)(EQL_StringSetIter&, EQL_StringSetIter&);
using Whole = double (Mechanism::*)();

// The helpers' values at the nth equation of a name.
using Helpers = std::function<std::vector<double>(Mechanism&, int nth)>;

// An equation over the string set `set` of the structure, its nth on the set's nth element.
Helpers Over(EQL_STRINGSET EQL_FRGLOBAL::*set, std::vector<OverString> members) {
    return [set, members](Mechanism& m, int nth) {
        EQL_StringSetIter it((*m.FR).*set);
        for (int k = 0; k < nth; ++k) it.Next();
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)(it));
        return out;
    };
}
// An equation over the monomers but the one "AMON" names and, within each, over the propagation codes.
Helpers OverCrossBalances(std::vector<OverPair> members) {
    return [members](Mechanism& m, int nth) {
        EQL_FRGLOBAL& fr = *m.FR;
        ZQValue monomers = fr.MONSET.Contents();
        monomers -= fr.AMON.String();
        int k = 0;
        std::vector<double> out;
        for (EQL_StringSetIter n(monomers); !n.Done(); n.Next())
            for (EQL_StringSetIter r(fr.CPSET); !r.Done(); r.Next())
                if (k++ == nth)
                    for (auto member : members) out.push_back((m.*member)(n, r));
        return out;
    };
}
// An equation without a loop.
Helpers Once(std::vector<Whole> members) {
    return [members](Mechanism& m, int) {
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)());
        return out;
    };
}

constexpr auto kMonomers = &EQL_FRGLOBAL::MONSET;

// Per equation its helpers in the order of its lists. The total of the live radicals subtracts its
// inhibition list before the termination lists of its denominator.
const struct {
    const char* equation;
    Helpers helpers;
} kRows[] = {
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

// The mechanism with every reaction on, the special initiation above its threshold, the attributes
// `attributes` and the distribution on, and every operand of its equations at a value of its own
// between 0.1 and 0.9.
std::unique_ptr<kt::Built> Spread(const std::string& attributes, bool twoMonomers = true) {
    const kt::Settings values = kt::With(kt::EveryFreeRadicalReaction("Yes"), {{"FR1.A_SI(MON)", "1.5"}, {"DISTRIBUTION", "On"}});
    auto b = kt::Build(kt::FreeRadical("lists", values, {.twoMonomers = twoMonomers, .polymerAttributes = attributes}));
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
    return b;
}

// The lists of special initiation onto the second monomer, which is no monomer of it: empty.
bool OntoMON2BySpecialInitiation(const std::string& equation, int nth, int list) {
    const struct {
        const char* equation;
        int list;
    } empty[] = {{"EQL_Eqn45", 0}, {"EQL_Eqn57", 1}, {"EQL_Eqn65", 1}, {"EQL_Eqn75", 0}};
    for (const auto& e : empty)
        if (equation == e.equation && nth == 1 && list == e.list) return true;
    return false;
}

const char* const kFromAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"LEFLOW\"LSFLOW\"LSMOM\"";
const char* const kQuasiSteady = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"";

TEST(FreeRadicalLists, EachHelperIsItsEquationsListAtTheSameValues) {
    std::unique_ptr<kt::Built> builds[] = {Spread(kFromAttributes), Spread(kQuasiSteady)};
    for (const auto& row : kRows) {
        int seen = 0;
        for (auto& b : builds) {
            Mechanism& m = b->As<Mechanism>();
            const eqx::EquationSet set = b->Equations();
            const std::vector<int> equations = set.FindAll(row.equation);
            for (size_t nth = 0; nth < equations.size(); ++nth, ++seen) {
                const std::vector<double> lists = eqx::ListValues(set, equations[nth]);
                const std::vector<double> helpers = row.helpers(m, static_cast<int>(nth));
                ASSERT_EQ(helpers.size(), lists.size()) << row.equation << " #" << nth;
                for (size_t l = 0; l < lists.size(); ++l) {
                    if (!OntoMON2BySpecialInitiation(row.equation, static_cast<int>(nth), static_cast<int>(l))) {
                        EXPECT_NE(lists[l], 0.0) << row.equation << " #" << nth << " list " << l;  // a sum the values reach
                    }
                    EXPECT_NEAR(helpers[l], lists[l], 1e-12 * std::max(1.0, std::fabs(lists[l])))
                        << row.equation << " #" << nth << " list " << l;
                }
            }
        }
        EXPECT_GT(seen, 0) << row.equation << " is in neither build";
    }
}

TEST(FreeRadicalLists, TheCrossPropagationSumsOfASingleMonomerAreEmpty) {
    auto b = Spread(kFromAttributes, false);
    Mechanism& m = b->As<Mechanism>();
    EXPECT_EQ(m.Sigma150602224(), 0.0);
    EXPECT_EQ(m.Sigma150569504(), 0.0);
    EXPECT_EQ(m.Sigma150743392(), 0.0);
    EXPECT_NE(m.Sigma150600704(), 0.0);  // propagation itself is not
}

}  // namespace frmech_lists_test
