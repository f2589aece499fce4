// The list helpers of a free-radical mechanism against the lists its equations emit: the helpers of
// one equation at its nth copy, the mechanism built with every operand at a value of its own, and the
// check that each helper equals its equation's list at the same position.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"

namespace kt {

template <class Mechanism>
struct FreeRadicalLists {
    using Scheme = std::remove_reference_t<decltype(*std::declval<Mechanism&>().FR)>;
    using OverString = double (Mechanism::*)(EQL_StringSetIter&);
    using OverPair = double (Mechanism::*)(EQL_StringSetIter&, EQL_StringSetIter&);
    using Whole = double (Mechanism::*)();
    // The helpers' values at the nth equation of a name.
    using Helpers = std::function<std::vector<double>(Mechanism&, int nth)>;
    struct Row {
        const char* equation;
        Helpers helpers;
    };

    // An equation over the string set `set` of the structure, its nth on the set's nth element.
    static Helpers Over(EQL_STRINGSET Scheme::*set, std::vector<OverString> members) {
        return [set, members](Mechanism& m, int nth) {
            EQL_StringSetIter it((*m.FR).*set);
            for (int k = 0; k < nth; ++k) it.Next();
            std::vector<double> out;
            for (auto member : members) out.push_back((m.*member)(it));
            return out;
        };
    }
    // An equation over the monomers but the one "AMON" names and, within each, over the propagation codes.
    static Helpers OverCrossBalances(std::vector<OverPair> members) {
        return [members](Mechanism& m, int nth) {
            Scheme& fr = *m.FR;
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
    static Helpers Once(std::vector<Whole> members) {
        return [members](Mechanism& m, int) {
            std::vector<double> out;
            for (auto member : members) out.push_back((m.*member)());
            return out;
        };
    }

    // The mechanism with every reaction on, the co-initiation of every monomer above its
    // threshold, the attributes `attributes` and the distribution on, and every operand of its
    // equations at a value of its own between 0.1 and 0.9; `more` values after those.
    static std::unique_ptr<Built> Spread(const std::string& attributes, bool twoMonomers, FreeRadicalShape shape = {},
                                         const Settings& more = {}) {
        Settings values = With(EveryFreeRadicalReaction("Yes"), {{"FR1.A_SI(MON)", "1.5"}, {"DISTRIBUTION", "On"}});
        values.insert(values.end(), more.begin(), more.end());
        // both monomers of co-initiation, so that no list over one of them is empty
        if (twoMonomers) values.insert(values.end(), {{"FR1.N_SI", "2"}, {"FR1.MONSI(2)", "MON2"}});
        shape.twoMonomers = twoMonomers;
        shape.polymerAttributes = attributes;
        auto b = Build(FreeRadical("lists", values, shape));
        std::set<std::string> done;
        int k = 0;
        const eqx::EquationSet set = b->Equations();
        for (const auto& e : set.Equations())
            for (const auto& t : e.program.tokens) {
                if (t.kind != eqx::Token::Var || !done.insert(t.var->Path()).second) continue;
                try {
                    b->fs.SetValue(t.var->Path(), Num(0.1 + 0.8 * ((k++ * 37) % 101) / 101.0));
                } catch (const EQL_HostError&) {
                    // a value its kind refuses keeps its own
                }
            }
        return b;
    }

    // Each helper of each row at the loop elements of each of its equations in `builds` equals that
    // equation's list at the same position, a sum the values reach; every row's equation is in one
    // build at least.
    template <class Rows>
    static void ExpectEachHelperIsItsList(const Rows& rows, std::vector<std::unique_ptr<Built>>& builds) {
        for (const auto& row : rows) {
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
                        EXPECT_NE(lists[l], 0.0) << row.equation << " #" << nth << " list " << l;
                        EXPECT_NEAR(helpers[l], lists[l], 1e-12 * std::max(1.0, std::fabs(lists[l])))
                            << row.equation << " #" << nth << " list " << l;
                    }
                }
            }
            EXPECT_GT(seen, 0) << row.equation << " is in neither build";
        }
    }
};

}  // namespace kt
