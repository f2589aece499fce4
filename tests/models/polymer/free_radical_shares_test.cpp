// Each monomer's share of the live moments in the three free-radical mechanisms (the part
// models/polymer/parts/free_radical_moments.h they share): without the live-end and live-segment
// attributes the live radicals on each monomer's ends are its end fraction of the total,
// MU0(m) = FEG(m) SMU0, and its live first moment its propagation fraction of theirs,
// MU1(m) = FPL(m) SMU1; at a point of two monomers whose monomer fractions F, end fractions FEG and
// propagation fractions FPL all differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/pvc_mechanism.h"

namespace free_radical_shares_test {

using kt::Num;

TEST(FreeRadicalShares, EachMonomersLiveMomentsAreItsFractionsOfTheTotals) {
    const struct {
        const char* label;
        std::function<std::unique_ptr<kt::Built>()> build;
        std::string monomers[2];
        const char* radicals;  // MU0(m) = FEG(m) SMU0, scaled by 1e8
        const char* first;     // MU1(m) = FPL(m) SMU1, scaled by 1e5
    } mechanisms[] = {
        {"FRMECH",
         [] {
             return kt::Build(kt::FreeRadical("shares", {{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.twoMonomers = true}));
         },
         {"MON", "MON2"},
         "EQL_Eqn63",
         "EQL_Eqn70"},
        {"FRMECH2",
         [] {
             return kt::Build(
                 kt::FreeRadical("shares", {{"FR1.REACTION(PROPAGATION)", "Yes"}}, {.secondVersion = true, .twoMonomers = true}));
         },
         {"MON", "MON2"},
         "EQL_Eqn57",
         "EQL_Eqn64"},
        {"PVC_FRMECH",
         [] {
             return kt::Build(
                 kt::PvcMechanism("shares", {{"MONSET", "{M, M2}"}, {"AMON", "M2"}, {"CPSET", "{RCP}"}}, {}, {"I", "M", "M2", "P"}));
         },
         {"M", "M2"},
         "EQL_Eqn63",
         "EQL_Eqn70"},
    };
    const double f[] = {0.45, 0.55}, feg[] = {0.4, 0.6}, fpl[] = {0.3, 0.7}, mu0[] = {1e-8, 1.5e-8}, mu1[] = {2e-3, 3e-3};
    const double smu0 = 2e-8, smu1 = 5e-3;
    for (const auto& m : mechanisms) {
        SCOPED_TRACE(m.label);
        auto b = m.build();
        b->Set("SMU0", Num(smu0));
        b->Set("SMU1", Num(smu1));
        for (int i = 0; i < 2; ++i) {
            const std::string& n = m.monomers[i];
            for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{{"F(" + n + ")", f[i]},
                                                                                         {"FEG(" + n + ")", feg[i]},
                                                                                         {"FPL(" + n + ")", fpl[i]},
                                                                                         {"MU0(" + n + ")", mu0[i]},
                                                                                         {"MU1(" + n + ")", mu1[i]}})
                b->Set(path, Num(value));
        }
        for (int i = 0; i < 2; ++i) {
            // 1e8 (1e-8 - 0.4 2e-8) = 0.2 and 1e8 (1.5e-8 - 0.6 2e-8) = 0.3; 1e5 (2e-3 - 0.3 5e-3) = 50 and
            // 1e5 (3e-3 - 0.7 5e-3) = -50.
            EXPECT_NEAR(b->ResidualOf(m.radicals, i), 1e8 * (mu0[i] - feg[i] * smu0), 1e-9) << m.monomers[i];
            EXPECT_NEAR(b->ResidualOf(m.first, i), 1e5 * (mu1[i] - fpl[i] * smu1), 1e-9) << m.monomers[i];
        }
    }
}

}  // namespace free_radical_shares_test
