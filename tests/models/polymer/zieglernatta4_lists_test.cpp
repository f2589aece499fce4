// The Ziegler-Natta kinetics' list helpers against the lists their equations emit: two catalysts,
// two sites and two monomers, every reaction on and every operand of every equation at a value of its
// own, each helper at the loop elements of each of its equations equals that equation's list at the
// same position; with every reaction off the reaction sums give 0.0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/zieglernatta4.h"
#include "support/built_model.h"
#include "support/ziegler_natta.h"

namespace zieglernatta4_lists_test {

using Kinetics = EQL_ZIEGLERNATTA4;
using OverString = double (Kinetics::*)(EQL_StringSetIter&);
using OverSite = double (Kinetics::*)(EQL_IntegerSetIter&);
using Whole = double (Kinetics::*)();
using CatalystAndSite = double (Kinetics::*)(EQL_StringSetIter&, EQL_IntegerSetIter&);
using SiteAndString = double (Kinetics::*)(EQL_IntegerSetIter&, EQL_StringSetIter&);
using SiteMonomerPolymer = double (Kinetics::*)(EQL_IntegerSetIter&, EQL_StringSetIter&, EQL_StringSetIter&);

// The helpers' values at the nth equation of a name.
using Helpers = std::function<std::vector<double>(Kinetics&, int nth)>;

// An equation over the string set `set` of the structure, its nth on the set's nth element.
Helpers Over(EQL_STRINGSET EQL_ZNGLOBAL::*set, std::vector<OverString> members) {
    // The captures are copies because the returned function outlives this call. The set is held as
    // a pointer to member and looked up in the model at call time, which lets the table of helpers
    // be built before a model exists.
    return [set, members](Kinetics& m, int nth) {
        EQL_StringSetIter it((*m.ZN).*set);
        // nth counts from zero, so 0 stays on the first element and 1 moves to the second. Nothing
        // here checks for the end of the set, so nth must be below the set's size.
        for (int k = 0; k < nth; ++k) it.Next();
        std::vector<double> out;
        // The members share one iterator, passed by reference. The results belong to the same
        // element as long as no helper moves it.
        for (auto member : members) out.push_back((m.*member)(it));
        return out;
    };
}
// An equation over the sites.
Helpers OverSites(std::vector<OverSite> members) {
    // Same stepping as over a string set, but on the model's own SITES, whose elements are
    // integers.
    return [members](Kinetics& m, int nth) {
        EQL_IntegerSetIter it(m.SITES);
        for (int k = 0; k < nth; ++k) it.Next();
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)(it));
        return out;
    };
}
// An equation over the catalysts and within each over the sites.
Helpers OverCatalystsAndSites(std::vector<CatalystAndSite> members) {
    return [members](Kinetics& m, int nth) {
        // Counts the pairs in loop order, with the site changing fastest. With two catalysts and
        // two sites, nth 2 is the second catalyst at the first site.
        int k = 0;
        std::vector<double> out;
        for (EQL_StringSetIter c((*m.ZN).CATSET); !c.Done(); c.Next())
            for (EQL_IntegerSetIter s(m.SITES); !s.Done(); s.Next())
                if (k++ == nth)
                    for (auto member : members) out.push_back((m.*member)(c, s));
        // An nth beyond the last pair leaves this empty, and the callers' comparison of sizes then
        // fails instead of values being read from a wrong element.
        return out;
    };
}
// An equation over the sites and within each over the string set `set` of the structure.
Helpers OverSitesAnd(EQL_STRINGSET EQL_ZNGLOBAL::*set, std::vector<SiteAndString> members) {
    // The nesting is the reverse of the one over catalysts and sites: the site is the outer loop,
    // so with two of each, nth 1 is the first site with the second element. The nesting has to
    // match the order in which the equation's copies are emitted, or the middle copies are
    // compared with each other's lists.
    return [set, members](Kinetics& m, int nth) {
        int k = 0;
        std::vector<double> out;
        for (EQL_IntegerSetIter s(m.SITES); !s.Done(); s.Next())
            for (EQL_StringSetIter x((*m.ZN).*set); !x.Done(); x.Next())
                if (k++ == nth)
                    for (auto member : members) out.push_back((m.*member)(s, x));
        return out;
    };
}
// An equation over the sites and within each over the model's polymer components.
Helpers OverSitesAndPolymer(std::vector<SiteAndString> members) {
    // The inner set comes from the model itself and not from the structure behind ZN, so no
    // pointer to member is needed. With a single polymer component, nth is simply the position of
    // the site.
    return [members](Kinetics& m, int nth) {
        int k = 0;
        std::vector<double> out;
        for (EQL_IntegerSetIter s(m.SITES); !s.Done(); s.Next())
            for (EQL_StringSetIter y(m.POLYMER); !y.Done(); y.Next())
                if (k++ == nth)
                    for (auto member : members) out.push_back((m.*member)(s, y));
        return out;
    };
}
// An equation over the sites, the monomers and the polymer components.
Helpers OverSitesMonomersAndPolymer(std::vector<SiteMonomerPolymer> members) {
    return [members](Kinetics& m, int nth) {
        // The polymer component changes fastest and the site slowest. With two sites, two monomers
        // and one component, nth 2 is the second site with the first monomer.
        int k = 0;
        std::vector<double> out;
        for (EQL_IntegerSetIter s(m.SITES); !s.Done(); s.Next())
            for (EQL_StringSetIter x((*m.ZN).MONSET); !x.Done(); x.Next())
                for (EQL_StringSetIter y(m.POLYMER); !y.Done(); y.Next())
                    if (k++ == nth)
                        for (auto member : members) out.push_back((m.*member)(s, x, y));
        return out;
    };
}
// An equation without a loop.
Helpers Once(std::vector<Whole> members) {
    // The position is ignored because these helpers take no iterator and so give one value for the
    // whole model.
    return [members](Kinetics& m, int) {
        std::vector<double> out;
        for (auto member : members) out.push_back((m.*member)());
        return out;
    };
}

// Rows are found by equation name, so their order is free. Within a row the order is binding: the
// helper at index l is compared with list l of the equation, so a new helper must go at the
// position its list has in the equation's program.
const struct {
    const char* equation;
    // Called with the model and the zero-based position of the equation's copy; returns one value
    // for each list of that copy.
    Helpers helpers;
} kRows[] = {
    {"EQL_Eqn60", Over(&EQL_ZNGLOBAL::PRECATSET, {&Kinetics::Sigma151608064})},
    {"EQL_Eqn61", Over(&EQL_ZNGLOBAL::CATSET, {&Kinetics::Sigma151609384})},
    {"EQL_Eqn62", Over(&EQL_ZNGLOBAL::H2SET, {&Kinetics::Sigma151610904, &Kinetics::Sigma151612064, &Kinetics::Sigma151613624,
                                              &Kinetics::Sigma151615304, &Kinetics::Sigma151616544})},
    {"EQL_Eqn63", Over(&EQL_ZNGLOBAL::COCATSET,
                       {&Kinetics::Sigma151617864, &Kinetics::Sigma151619424, &Kinetics::Sigma151621264, &Kinetics::Sigma151622504})},
    {"EQL_Eqn64", Over(&EQL_ZNGLOBAL::DONSET, {&Kinetics::Sigma151623664, &Kinetics::Sigma151625224, &Kinetics::Sigma151626864})},
    {"EQL_Eqn65", Over(&EQL_ZNGLOBAL::AGSET, {&Kinetics::Sigma151628424})},
    {"EQL_Eqn66", Over(&EQL_ZNGLOBAL::SOLSET, {&Kinetics::Sigma151900424})},
    {"EQL_Eqn67", Over(&EQL_ZNGLOBAL::BYPSET, {&Kinetics::Sigma151902384})},
    {"EQL_Eqn68", Over(&EQL_ZNGLOBAL::POISET,
                       {&Kinetics::Sigma151903864, &Kinetics::Sigma151904984, &Kinetics::Sigma151906224, &Kinetics::Sigma151907464})},
    {"EQL_Eqn69", Over(&EQL_ZNGLOBAL::MONSET, {&Kinetics::Sigma151908464, &Kinetics::Sigma151910024, &Kinetics::Sigma151911904,
                                               &Kinetics::Sigma151913544, &Kinetics::Sigma151914784})},
    {"EQL_Eqn70", OverSites({&Kinetics::Sigma151852936})},
    {"EQL_Eqn71", Once({&Kinetics::Sigma151916224})},
    {"EQL_Eqn72", Once({&Kinetics::Sigma151917064, &Kinetics::Sigma151917664, &Kinetics::Sigma151918344, &Kinetics::Sigma151918944,
                        &Kinetics::Sigma151919544, &Kinetics::Sigma151920144, &Kinetics::Sigma151920744})},
    {"EQL_Eqn77", Over(&EQL_ZNGLOBAL::CATSET, {&Kinetics::Sigma151922664, &Kinetics::Sigma151923984, &Kinetics::Sigma151925544,
                                               &Kinetics::Sigma151927104, &Kinetics::Sigma151928664, &Kinetics::Sigma151930224})},
    {"EQL_Eqn78", Over(&EQL_ZNGLOBAL::CATSET, {&Kinetics::Sigma151931944, &Kinetics::Sigma151933584, &Kinetics::Sigma151935304,
                                               &Kinetics::Sigma151936944, &Kinetics::Sigma151938624, &Kinetics::Sigma151940264})},
    {"EQL_Eqn80",
     OverCatalystsAndSites({&Kinetics::Sigma151942504, &Kinetics::Sigma151943984, &Kinetics::Sigma151945544, &Kinetics::Sigma151947024,
                            &Kinetics::Sigma151948504, &Kinetics::Sigma151949504, &Kinetics::Sigma151950944, &Kinetics::Sigma151952984,
                            &Kinetics::Sigma151954944, &Kinetics::Sigma151956984, &Kinetics::Sigma151958944, &Kinetics::Sigma151960904,
                            &Kinetics::Sigma151961944, &Kinetics::Sigma151963344, &Kinetics::Sigma151964744, &Kinetics::Sigma151966040,
                            &Kinetics::Sigma151967440, &Kinetics::Sigma151968840, &Kinetics::Sigma151970080, &Kinetics::Sigma151971480,
                            &Kinetics::Sigma151972880, &Kinetics::Sigma151974280})},
    {"EQL_Eqn81", OverSites({&Kinetics::Sigma151877608})},
    {"EQL_Eqn82", OverSitesAnd(&EQL_ZNGLOBAL::CATSET, {&Kinetics::Sigma151975760, &Kinetics::Sigma151977160, &Kinetics::Sigma151978400,
                                                       &Kinetics::Sigma151979800})},
    {"EQL_Eqn84", OverSites({&Kinetics::Sigma151880488})},
    {"EQL_Eqn86", OverSitesAnd(&EQL_ZNGLOBAL::MONSET,
                               {&Kinetics::Sigma151981840, &Kinetics::Sigma151983000, &Kinetics::Sigma151984240, &Kinetics::Sigma151985400,
                                &Kinetics::Sigma151986640, &Kinetics::Sigma151987800, &Kinetics::Sigma151988240, &Kinetics::Sigma151989560,
                                &Kinetics::Sigma151990960, &Kinetics::Sigma151992280, &Kinetics::Sigma151993680, &Kinetics::Sigma151995000,
                                &Kinetics::Sigma151996320})},
    {"EQL_Eqn88", OverSitesAnd(&EQL_ZNGLOBAL::MONSET, {&Kinetics::Sigma151997880, &Kinetics::Sigma151999040, &Kinetics::Sigma152000600,
                                                       &Kinetics::Sigma152002160})},
    {"EQL_Eqn90", OverSitesMonomersAndPolymer({&Kinetics::Sigma152005280, &Kinetics::Sigma152006440, &Kinetics::Sigma152008000,
                                               &Kinetics::Sigma152009560, &Kinetics::Sigma152010480, &Kinetics::Sigma152011680})},
    {"EQL_Eqn91", OverSitesAnd(&EQL_ZNGLOBAL::MONSET, {&Kinetics::Sigma152013520, &Kinetics::Sigma152014680, &Kinetics::Sigma152016240})},
    {"EQL_Eqn92", OverSitesAnd(&EQL_ZNGLOBAL::MONSET, {&Kinetics::Sigma151895848})},
    {"EQL_Eqn93",
     OverSitesAndPolymer({&Kinetics::Sigma152018640, &Kinetics::Sigma152019960, &Kinetics::Sigma152021720, &Kinetics::Sigma152024000,
                          &Kinetics::Sigma152027800, &Kinetics::Sigma152029040})},
    {"EQL_Eqn97", OverSites({&Kinetics::Sigma152161440})},
    {"EQL_Eqn98", OverSites({&Kinetics::Sigma152163760, &Kinetics::Sigma152165560, &Kinetics::Sigma152167280, &Kinetics::Sigma152169080,
                             &Kinetics::Sigma152170800, &Kinetics::Sigma152172600, &Kinetics::Sigma152174320, &Kinetics::Sigma152175240,
                             &Kinetics::Sigma152176960, &Kinetics::Sigma152178600, &Kinetics::Sigma152180160, &Kinetics::Sigma152181800,
                             &Kinetics::Sigma152183360, &Kinetics::Sigma152184120})},
    {"EQL_Eqn94",
     OverSitesAndPolymer({&Kinetics::Sigma152131680, &Kinetics::Sigma152133000, &Kinetics::Sigma152134800, &Kinetics::Sigma152136000})},
    {"EQL_Eqn95",
     OverSitesAndPolymer({&Kinetics::Sigma152137320, &Kinetics::Sigma152138640, &Kinetics::Sigma152140440, &Kinetics::Sigma152142160,
                          &Kinetics::Sigma152144520, &Kinetics::Sigma152145720, &Kinetics::Sigma152146080})},
    {"EQL_Eqn96",
     OverSitesAndPolymer({&Kinetics::Sigma152148120, &Kinetics::Sigma152149440, &Kinetics::Sigma152151240, &Kinetics::Sigma152154080,
                          &Kinetics::Sigma152156440, &Kinetics::Sigma152157680, &Kinetics::Sigma152158040, &Kinetics::Sigma152160040})},
    {"EQL_Eqn99", OverSites({&Kinetics::Sigma152186240})},
    {"EQL_Eqn101", Once({&Kinetics::Sigma152087176, &Kinetics::Sigma152087432})},
    {"EQL_Eqn103", OverSitesAnd(&EQL_ZNGLOBAL::TDBSEG, {&Kinetics::Sigma152189560, &Kinetics::Sigma152191760, &Kinetics::Sigma152194040,
                                                        &Kinetics::Sigma152196296, &Kinetics::Sigma152198576, &Kinetics::Sigma152200776,
                                                        &Kinetics::Sigma152202016, &Kinetics::Sigma152204216})},
};

// The kinetics in the shape of two of each, with the reactions set to `reactions` and every real
// operand of its equations at a value of its own between 0.1 and 0.9.
std::unique_ptr<kt::Built> Spread(const std::string& reactions) {
    // The two-of-each shape makes the loops of the equations run more than once, so a helper that
    // ignored its iterator or mixed up two indices would give a different value from the list.
    kt::ZieglerNattaShape shape;
    shape.sites = 2;
    shape.twoCatalystsAndMonomers = true;
    shape.twoByproducts = true;
    // A double quote closes each name, the last one included.
    shape.catalystAttributes = "CDSFLOW\"CISFLOW\"CPSFLOW\"CVSFLOW\"";
    // The nine names cover the attributes the scaffolds below read: RSITESEG at LSEFLOW, LSSFLOW
    // and SSFLOW, and RSITE at LSSMOM, SATFLOW, SLCB, SSMOM, STMOM and SZMOM.
    shape.polymerAttributes = "LSEFLOW\"LSSFLOW\"LSSMOM\"SATFLOW\"SLCB\"SSFLOW\"SSMOM\"STMOM\"SZMOM\"";
    kt::Settings values = kt::EveryReaction(reactions);
    // Replaces the default of "Off".
    values.emplace_back("DISTRIBUTION", "On");
    auto b = kt::Build(kt::ZieglerNatta("lists", values, shape));
    // Paths already handled. An operand that occurs in several equations gets its value at the
    // first occurrence and keeps it, so the equations agree on it.
    std::set<std::string> done;
    int k = 0;
    const eqx::EquationSet set = b->Equations();
    for (const auto& e : set.Equations())
        for (const auto& t : e.program.tokens) {
            // The order of the two conditions matters: tokens that are not variables are skipped
            // before their path is asked for, and a path that is already in the set makes insert
            // report false.
            if (t.kind != eqx::Token::Var || !done.insert(t.var->Path()).second) continue;
            try {
                // Since 101 is prime, 101 steps in a row give 101 different values: k = 0 gives
                // 0.1, k = 1 about 0.393, k = 2 about 0.686 and k = 3, where 111 wraps to 10,
                // about 0.179. The largest is about 0.892. The counter also moves on when the
                // value is refused, as the argument is computed before the call.
                b->fs.SetValue(t.var->Path(), kt::Num(0.1 + 0.8 * ((k++ * 37) % 101) / 101.0));
            } catch (const EQL_HostError&) {
                // a value its kind refuses keeps its own
            }
        }
    // The caller must keep this pointer for as long as it uses the model reference or the
    // equations taken from it.
    return b;
}

// Computes the same sums along two paths, once from the equation's program through eqx::ListValues
// and once by calling the model's member functions, and compares them copy by copy and list by
// list.
TEST(ZieglerNattaLists, EachHelperIsItsEquationsListAtTheSameValues) {
    auto b = Spread("Yes");
    Kinetics& m = b->As<Kinetics>();
    const eqx::EquationSet set = b->Equations();
    for (const auto& row : kRows) {
        const std::vector<int> equations = set.FindAll(row.equation);
        // Without this check a misspelt or renamed equation would give no copies, the loop below
        // would not run, and the row would pass without comparing anything.
        ASSERT_FALSE(equations.empty()) << row.equation;
        for (size_t nth = 0; nth < equations.size(); ++nth) {
            const std::vector<double> lists = eqx::ListValues(set, equations[nth]);
            const std::vector<double> helpers = row.helpers(m, static_cast<int>(nth));
            // Has to come before the loop over l, which indexes both vectors by the same number. A
            // failure ends the test here.
            ASSERT_EQ(helpers.size(), lists.size()) << row.equation << " #" << nth;
            for (size_t l = 0; l < lists.size(); ++l) {
                // Two sums that are both zero would agree without showing anything about the
                // helper, so the values and the reaction settings must reach every list.
                EXPECT_NE(lists[l], 0.0) << row.equation << " #" << nth << " list " << l;  // a sum the values reach
                // The tolerance is relative above 1 and absolute below it: a list of 250 may
                // differ by 2.5e-10, a list of 0.02 by 1e-12.
                EXPECT_NEAR(helpers[l], lists[l], 1e-12 * std::max(1.0, std::fabs(lists[l])))
                    << row.equation << " #" << nth << " list " << l;
            }
        }
    }
}

// Repeats the comparison with the reactions set to "No", this time without asking for lists other
// than zero, and then checks eight of the sums for zero directly.
TEST(ZieglerNattaLists, ReactionSumsAreZeroWithEveryReactionOff) {
    auto b = Spread("No");
    Kinetics& m = b->As<Kinetics>();
    const eqx::EquationSet set = b->Equations();
    for (const auto& row : kRows) {
        // There is no check for an empty result here, so an equation without copies in this model
        // is passed over.
        const std::vector<int> equations = set.FindAll(row.equation);
        for (size_t nth = 0; nth < equations.size(); ++nth) {
            const std::vector<double> lists = eqx::ListValues(set, equations[nth]);
            const std::vector<double> helpers = row.helpers(m, static_cast<int>(nth));
            ASSERT_EQ(helpers.size(), lists.size()) << row.equation;
            for (size_t l = 0; l < lists.size(); ++l)
                EXPECT_NEAR(helpers[l], lists[l], 1e-12 * std::max(1.0, std::fabs(lists[l])))
                    << row.equation << " #" << nth << " list " << l;
        }
    }
    // The reaction sums themselves, at the first element of their loops.
    EQL_StringSetIter h((*m.ZN).H2SET), k((*m.ZN).COCATSET), p((*m.ZN).POISET), x((*m.ZN).MONSET), q((*m.ZN).PRECATSET);
    // These are list 0 of EQL_Eqn60, lists 0 to 2 of EQL_Eqn62, list 3 of EQL_Eqn63, list 2 of
    // EQL_Eqn68 and lists 2 and 4 of EQL_Eqn69. The comparison is exact, without a tolerance,
    // because a sum to which nothing is added stays at 0.0.
    for (double value : {m.Sigma151608064(q), m.Sigma151610904(h), m.Sigma151612064(h), m.Sigma151613624(h), m.Sigma151622504(k),
                         m.Sigma151906224(p), m.Sigma151911904(x), m.Sigma151914784(x)})
        EXPECT_EQ(value, 0.0);
}

// The residual of an equation's copy at the last elements of its loops (site 2, the second catalyst,
// monomer or by-product, the last component) from its lists L, in program order, and the values V of
// its operands outside them, as its residual reads: the lists are the helpers' (above), so each
// operand, scale and operator around them shows here.
using Value = std::function<double(const char*)>;
using Around = std::function<double(const std::vector<double>& L, const Value& V)>;

// Written as the left side less the right side, with a leading factor such as 100 or 0.001 applied
// to both. EQL_Eqn74, EQL_Eqn87, EQL_Eqn89 and EQL_Eqn104 have no lists and so no row among the
// helpers; they are covered here alone.
const struct {
    const char* equation;
    // The number of lists the residual expects. It is compared before the residual runs, since the
    // lambdas index L without a bounds check.
    size_t lists;
    Around residual;
} kScaffolds[] = {
    {"EQL_Eqn62", 5, [](auto& L, auto& V) { return 100 * V("RATES(H2)") - 100 * (L[0] - ((L[1] + L[2]) + (L[3] + L[4]))); }},
    {"EQL_Eqn63", 4, [](auto& L, auto& V) { return (L[0] + L[1]) + (V("RATES(COC)") + (L[2] + L[3])); }},
    {"EQL_Eqn65", 1, [](auto& L, auto& V) { return 100 * V("RATES(AG)") + 100 * L[0]; }},
    {"EQL_Eqn66", 1, [](auto& L, auto& V) { return 100 * V("RATES(SOL)") + 100 * L[0]; }},
    {"EQL_Eqn68", 4, [](auto& L, auto& V) { return 100000 * V("RATES(POI)") - 100000 * ((L[0] - (L[1] + L[2])) - L[3]); }},
    {"EQL_Eqn69", 5, [](auto& L, auto& V) { return (L[0] + L[1]) + (V("RATES(MON2)") + ((L[2] + L[3]) + L[4])); }},
    {"EQL_Eqn74", 0, [](auto&, auto& V) { return 100000 * V("CVS(CAT2,2)") - 100000 * (V("SUMCVS(2)") * V("FRACCVS(CAT2,2)")); }},
    {"EQL_Eqn80", 22,
     [](auto& L, auto& V) {
         // Activation, less initiation, plus the transfers' freed sites at the catalyst's share, less
         // deactivation and inhibition, plus release.
         const double f = V("FRACCVS(CAT2,2)");
         // Lists 0 to 4 add up and list 5 is taken off, all unweighted. Lists 6 to 11 are
         // multiplied by f, so this catalyst receives its fraction of them and not the whole.
         const double made = (((L[0] + L[1]) + ((L[2] + L[3]) + L[4])) - L[5]) + L[6] * f +
                             ((L[7] * f + L[8] * f) + ((L[9] * f + L[10] * f) + L[11] * f));
         // Of the ten lists 12 to 21, only 14 and 17 are added; the other eight are subtracted.
         // Swapping two helpers of unlike sign in the table above would change the meaning of this
         // line.
         const double net = ((((((((((made - L[12]) - L[13]) + L[14]) - L[15]) - L[16]) + L[17]) - L[18]) - L[19]) - L[20]) - L[21]);
         // RCATSITE is held divided by the attribute's scale, so the net rate is divided by
         // POLSCALES(CVSFLOW) before the common factor of 0.001 applies.
         return 0.001 * V("RCATSITE(CAT2,2,CVSFLOW)") - (0.001 / V("POLSCALES(CVSFLOW)")) * net;
     }},
    {"EQL_Eqn81", 1, [](auto& L, auto& V) { return 1e9 * V("SUMCIS(2)") - 1e9 * L[0]; }},
    {"EQL_Eqn84", 1, [](auto& L, auto& V) { return 100000 * V("CAS(2)") - 100000 * (L[0] + V("SUMCVS(2)")); }},
    {"EQL_Eqn87", 0,
     [](auto&, auto& V) {
         // Multiplied out, MU0 is the scaled attribute times its scale, CONC and MWS. The scale
         // stands as a divisor on the left instead, which changes the size of the residual but not
         // its root.
         return V("MU0(MON2,2)") / V("POLSCALES(LSEFLOW)") - (V("POLSITESEG(SEG2,2,LSEFLOW)") * V("CONC(POL)")) * V("MWS(POL)");
     }},
    {"EQL_Eqn88", 4,
     [](auto& L, auto& V) {
         // The last term, ALPHA times MU0, is not a list but a product of two operands, so the
         // comparison of helpers does not see it and a wrong sign or index would show here.
         return 0.001 * V("RSITESEG(SEG2,2,LSEFLOW)") -
                (0.001 / V("POLSCALES(LSEFLOW)")) * ((L[0] + L[1] + L[2]) - L[3] - V("ALPHA(MON2,2)") * V("MU0(MON2,2)"));
     }},
    {"EQL_Eqn89", 0,
     [](auto&, auto& V) {
         return V("MU1(MON2,2)") / V("POLSCALES(LSSFLOW)") - (V("POLSITESEG(SEG2,2,LSSFLOW)") * V("CONC(POL)")) * V("MWS(POL)");
     }},
    {"EQL_Eqn90", 6,
     [](auto& L, auto& V) {
         // List 5 sums scaled SSFLOW values, so it is first multiplied by the SSFLOW scale, CONC
         // and MWS. The division by the LSSFLOW scale on the next line belongs to the equation's
         // own attribute; the two scales must not be exchanged.
         const double added = L[4] * V("FTDBS") * ((L[5] * V("POLSCALES(SSFLOW)")) * (V("CONC(POL)") * V("MWS(POL)")));
         return 0.001 * V("RSITESEG(SEG2,2,LSSFLOW)") - (0.001 / V("POLSCALES(LSSFLOW)")) * ((L[0] + L[1] + L[2]) - L[3] + added);
     }},
    {"EQL_Eqn91", 3,
     [](auto& L, auto& V) { return 0.001 * V("RSITESEG(SEG2,2,SSFLOW)") - (0.001 / V("POLSCALES(SSFLOW)")) * (L[0] + L[1] + L[2]); }},
    {"EQL_Eqn93", 6,
     [](auto& L, auto& V) {
         // List 4 acts on the site's own LSSMOM, which is read as an operand and brought to full
         // size with its scale, CONC and MWS. It is subtracted, while list 5 is added after it.
         const double stopped = L[4] * V("POLSITE(2,LSSMOM)") * (V("POLSCALES(LSSMOM)") * V("CONC(POL)") * V("MWS(POL)"));
         return 0.001 * V("RSITE(2,LSSMOM)") - (0.001 / V("POLSCALES(LSSMOM)")) * ((L[0] + L[1]) + (L[2] + L[3]) - stopped + L[5]);
     }},
    {"EQL_Eqn94", 4,
     [](auto& L, auto& V) {
         // The same build as in EQL_Eqn90, with list 3 a sum of scaled SZMOM values. Here the
         // scale inside the term and the one dividing the whole are the same.
         const double added = L[2] * V("FTDBS") * ((L[3] * V("POLSCALES(SZMOM)")) * (V("CONC(POL)") * V("MWS(POL)")));
         return 0.001 * V("RSITE(2,SZMOM)") - (0.001 / V("POLSCALES(SZMOM)")) * ((L[0] + L[1]) + added);
     }},
    {"EQL_Eqn95", 7,
     [](auto& L, auto& V) {
         const double mass = V("CONC(POL)") * V("MWS(POL)");
         // Lists 5 and 6 are two scaled attributes multiplied together, so each needs its own
         // scale and the mass factor enters squared. With one factor too few, the term would be
         // off by CONC times MWS.
         const double added = 2 * (L[4] * V("FTDBS") * ((L[5] * L[6]) * (V("POLSCALES(LSSFLOW)") * V("POLSCALES(SSFLOW)")) * (mass * mass)));
         return 0.001 * V("RSITE(2,SSMOM)") - (0.001 / V("POLSCALES(SSMOM)")) * ((L[0] + L[1]) + ((L[2] + L[3]) + added));
     }},
    {"EQL_Eqn96", 8,
     [](auto& L, auto& V) {
         const double mass = V("CONC(POL)") * V("MWS(POL)");
         const double live = (L[5] * L[6]) * (V("POLSCALES(LSSFLOW)") * V("POLSCALES(SSMOM)")) * (mass * mass);
         // Unlike the product above, this one has a single list, 7; its other factor is the site's
         // LSSMOM, read directly. The mass factor again enters twice, once for each attribute.
         const double dead = (V("POLSITE(2,LSSMOM)") * V("POLSCALES(LSSMOM)")) * mass * (L[7] * V("POLSCALES(SSFLOW)")) * mass;
         const double added = 3 * (L[4] * V("FTDBS") * (live + dead));
         return 0.001 * V("RSITE(2,STMOM)") - (0.001 / V("POLSCALES(STMOM)")) * ((L[0] + L[1]) + ((L[2] + L[3]) + added));
     }},
    {"EQL_Eqn97", 1, [](auto& L, auto& V) { return 0.001 * V("RSITE(2,SATFLOW)") - (0.001 / V("POLSCALES(SATFLOW)")) * L[0]; }},
    {"EQL_Eqn98", 14,
     [](auto& L, auto& V) {
         // List 0 is kept out of this sum because it is the divisor below; lists 1 to 13 are
         // added.
         double stopping = 0;
         for (size_t l = 1; l < L.size(); ++l) stopping += L[l];
         // The 1e-10 keeps the quotient finite when list 0 is zero: the factor is then 10000 /
         // 1e-10, or 1e14, instead of a division by zero.
         return 10000 * V("TAU(2)") - (10000 / (1e-10 + L[0])) * stopping;
     }},
    {"EQL_Eqn99", 1, [](auto& L, auto& V) { return 0.001 * V("RSITE(2,SLCB)") - (0.001 / V("POLSCALES(SLCB)")) * L[0]; }},
    {"EQL_Eqn101", 2, [](auto& L, auto& V) { return V("FTDBS") - (L[0] * V("POLSCALES(SSFLOW)")) / (L[1] * V("POLSCALES(SZMOM)")); }},
    {"EQL_Eqn103", 8,
     [](auto& L, auto& V) {
         // Seven lists add up and list 7 is taken off in the next line. The brackets follow the
         // equation's grouping, which affects rounding but not the sum.
         const double left = (L[0] + L[1]) + ((L[2] + L[3]) + ((L[4] + L[5]) + L[6]));
         return 0.001 * V("RSITESEG(TSEG,2,SSFLOW)") - (0.001 / V("POLSCALES(SSFLOW)")) * (left - L[7]);
     }},
    {"EQL_Eqn104", 0, [](auto&, auto& V) { return V("RI(INERT)") - V("RATES(INERT)") * V("MWS(INERT)"); }},
};

// Takes the lists from the equation itself, rebuilds the residual around them from the operands'
// values, and compares it with what eqx::Residual gives for the same copy.
TEST(ZieglerNattaLists, EachResidualIsItsListsInTheirScaffold) {
    auto b = Spread("Yes");
    // Captures the built model by reference and reads on each call, so it gives the spread values
    // the equations are evaluated with.
    const Value value = [&b](const char* path) { return kt::Property(*b, path).v().Real(); };
    const eqx::EquationSet set = b->Equations();
    for (const auto& row : kScaffolds) {
        const std::vector<int> equations = set.FindAll(row.equation);
        ASSERT_FALSE(equations.empty()) << row.equation;
        // The last copy is the one whose indices the scaffolds spell out, such as site 2 with CAT2
        // or MON2. Another copy would be compared with operands that are not its own.
        const std::vector<double> lists = eqx::ListValues(set, equations.back());
        ASSERT_EQ(lists.size(), row.lists) << row.equation;
        const double expected = row.residual(lists, value);
        // The spread values do not solve the equations, so a residual of zero would mean the row
        // shows nothing about its terms.
        EXPECT_NE(expected, 0.0) << row.equation;
        // The relative tolerance is needed for the large factors: with 1e9 in EQL_Eqn81 a residual
        // of 5e8 may differ by 5e-4, where a fixed 1e-12 would be below the rounding of a double.
        EXPECT_NEAR(eqx::Residual(set, equations.back()), expected, 1e-12 * std::max(1.0, std::fabs(expected))) << row.equation;
    }
}

}  // namespace zieglernatta4_lists_test
