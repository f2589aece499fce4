// The cross-propagation list of the three free-radical mechanisms' second-moment rates, that of the
// live second moment ("LSMOM") and that of the dead polymer's ("SMOM"), and the sum member of the
// first: at one point where every monomer's concentration, first moment, segment fraction and
// propagation constants differ, over one, two and three monomers. With propagation's list, each step
// of segment n onto monomer m counts 2 f_n times the live segments of every monomer; the cross list is
// the part of the other monomers, 2 sum over n, m of kp(n, m) [m] f_n (sum(MU1) - MU1(m)).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frmech.h"
#include "models/polymer/frmech2.h"
#include "models/polymer/pvc_frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/pvc_mechanism.h"

namespace cross_propagation_test {

using kt::Num;

const char* const kMonomers[] = {"MON", "MON2", "MON3"};
const double kConc[] = {1.5, 2.5, 0.7}, kMu1[] = {0.01, 0.03, 0.022}, kFeg[] = {0.4, 0.25, 0.35};
const double kKp[3][3] = {{1000, 900, 1300}, {1200, 1100, 800}, {950, 1450, 1050}};  // [segment n][monomer m]

// Every reaction on, "SMOM", "TMOM" and "LSMOM" selected, over `monomers` monomers.
std::unique_ptr<kt::Built> FirstOrSecond(bool second, int monomers) {
    return kt::Build(kt::FreeRadical("cross", kt::EveryFreeRadicalReaction("Yes"),
                                     {.secondVersion = second,
                                      .twoMonomers = monomers > 1,
                                      .threeMonomers = monomers > 2,
                                      .polymerAttributes = "ZMOM\"SFLOW\"SMOM\"TMOM\"LSMOM\""}));
}
std::unique_ptr<kt::Built> Pvc(int monomers) {
    std::string set;
    kt::Settings given = kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets());
    std::vector<std::string> components = {"I", "C", "A", "H", "S", "K", "P", "N"};
    for (int m = 0; m < monomers; ++m) {
        set += std::string(m == 0 ? "" : ", ") + kMonomers[m];
        components.emplace_back(kMonomers[m]);
        given.emplace_back(std::string("SEGMON(") + kMonomers[m] + ")", std::string("SEG") + kMonomers[m]);
    }
    given.insert(given.end(), {{"MONSET", "{" + set + "}"}, {"CPSET", "{CP}"}, {"ATTS", "{SMOM, TMOM, LSMOM}"}});
    return kt::Build(kt::PvcMechanism("cross", given, {}, components));
}

const struct {
    const char* mechanism;
    std::function<std::unique_ptr<kt::Built>(int monomers)> build;
    const char* live;  // the rate of "LSMOM"
    const char* dead;  // the rate of "SMOM"
    std::function<double(kt::Built&)> member;
} kMechanisms[] = {
    {"FRMECH", [](int n) { return FirstOrSecond(false, n); }, "EQL_Eqn72", "EQL_Eqn76",
     [](kt::Built& b) { return b.As<EQL_FRMECH>().Sigma150569504(); }},
    {"FRMECH2", [](int n) { return FirstOrSecond(true, n); }, "EQL_Eqn66", "EQL_Eqn70",
     [](kt::Built& b) { return b.As<EQL_FRMECH2>().Sigma151131872(); }},
    {"PVC_FRMECH", Pvc, "EQL_Eqn72", "EQL_Eqn76", [](kt::Built& b) { return b.As<EQL_PVC_FRMECH>().Sigma235910816(); }},
};

// The cross list of a rate, its fifth list.
double CrossList(kt::Built& b, const char* equation) {
    const eqx::EquationSet set = b.Equations();
    return eqx::ListValues(set, set.FindAll(equation).at(0)).at(4);
}

// The products of the monomers other than m, as the difference of all of them and m's own.
double Symmetric(int monomers) {
    double mu1 = 0, out = 0;
    for (int p = 0; p < monomers; ++p) mu1 += kMu1[p];
    for (int n = 0; n < monomers; ++n)
        for (int m = 0; m < monomers; ++m) out += 2 * kKp[n][m] * kConc[m] * kFeg[n] * (mu1 - kMu1[m]);
    return out;
}

// The written form: per code, monomer m, segment n, other monomer p and any monomer q, half of
// K_CP(n, m) [m] MU1(p) FEG(n) + K_CP(n, p) [p] MU1(m) FEG(n).
double HalfOverAFifthLoop(int monomers) {
    double out = 0;
    for (int m = 0; m < monomers; ++m)
        for (int n = 0; n < monomers; ++n)
            for (int p = 0; p < monomers; ++p) {
                if (p == m) continue;
                for (int q = 0; q < monomers; ++q)
                    out += 0.5 * (kKp[n][m] * kConc[m] * kMu1[p] * kFeg[n] + kKp[n][p] * kConc[p] * kMu1[m] * kFeg[n]);
            }
    return out;
}

TEST(CrossPropagation, EachMechanismsListAndMemberAreTheSymmetricList) {
    const struct {
        int monomers;
        double expected;
    } rows[] = {
        {3, Symmetric(3)},
        {2, HalfOverAFifthLoop(2)},  // the same as the symmetric list with two
        {1, 0.0},                    // no other monomer: an empty list
    };
    ASSERT_NEAR(HalfOverAFifthLoop(2), Symmetric(2), 1e-12 * Symmetric(2));
    ASSERT_NEAR(HalfOverAFifthLoop(3), 1.5 * Symmetric(3), 1e-12 * Symmetric(3));  // the fifth loop weighs by the monomers
    for (const auto& r : rows) {
        std::vector<double> values;
        for (const auto& mech : kMechanisms) {
            SCOPED_TRACE(std::string(mech.mechanism) + ", " + std::to_string(r.monomers) + " monomers");
            auto b = mech.build(r.monomers);
            for (int n = 0; n < r.monomers; ++n) {
                const std::string segment = kMonomers[n];
                b->Set("CONC(" + segment + ")", Num(kConc[n]));
                b->Set("MU1(" + segment + ")", Num(kMu1[n]));
                b->Set("FEG(" + segment + ")", Num(kFeg[n]));
                for (int m = 0; m < r.monomers; ++m) b->Set("K_CP(CP," + segment + "," + kMonomers[m] + ")", Num(kKp[n][m]));
            }
            const double live = CrossList(*b, mech.live);
            EXPECT_NEAR(live, r.expected, 1e-12 * r.expected);
            EXPECT_NEAR(mech.member(*b), r.expected, 1e-12 * r.expected);
            EXPECT_NEAR(CrossList(*b, mech.dead), r.expected, 1e-12 * r.expected);
            values.push_back(live);
        }
        EXPECT_DOUBLE_EQ(values[0], values[1]) << r.monomers << " monomers";
        EXPECT_DOUBLE_EQ(values[0], values[2]) << r.monomers << " monomers";
    }
}

}  // namespace cross_propagation_test
