// The free-radical mechanism's assignments with every reaction of its structure on: the defaults of
// its global links, its sets and parameters, the bound of the monomer fractions, and each starting
// value with, where its statement pair has one, the same constant as its scale, each by its own
// statement.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/polymer/frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"

namespace frmech_assignments_test {

TEST(FreeRadicalAssignments, EachStatementGivesItsValueAndItsScale) {
    auto b = kt::Build(kt::FreeRadical("assignments", kt::EveryFreeRadicalReaction("Yes")));
    const struct {
        const char* path;
        const char* value;
        int statement;
        bool scaled;  // the next statement gives the same constant as its scale
    } rows[] = {
        {"ATTSET", "{FRAGFLOW, HTHFLOW, LCB, LSMOM, SCB, SMOM, TMOM, ZMOM}", 1, false},
        {"DISTRIBUTION", "\"Off\"", 2, false},
        {"LCB_SCALE", "0.001", 3, false},
        {"LEFLOW_SCALE", "1e-06", 4, false},
        {"LSFLOW_SCALE", "1e-06", 5, false},
        {"LSMOM_SCALE", "0.001", 6, false},
        {"SCB_SCALE", "0.001", 7, false},
        {"SEGATTSET", "{CIS-FLOW, LEFLOW, LSFLOW, SFLOW, TDBFLOW, TRANSFLO, XFLOW}", 8, false},
        {"SFLOW_SCALE", "0.001", 9, false},
        {"SMOM_SCALE", "1", 10, false},
        {"TMOM_SCALE", "1000", 11, false},
        {"ZMOM_SCALE", "0.001", 12, false},
        {"POLYMER", "{POL}", 13, false},
        {"SEGMENTS", "{SEG, SEG2}", 14, false},
        {"POLYATTSEL", "{ZMOM, SFLOW, SMOM}", 15, false},
        {"RMIN", "1e-05", 27, false},
        {"EPS", "1e-30", 28, false},
        {"RGAS", "8.31439e-06", 29, false},
        {"F(MON).UPPER", "10", 30, false},
        {"K_ID(ID,INI)", "10", 31, false},
        {"K_SI(SI,MON,CINI)", "1e-06", 32, true},
        {"K_CI(CI,MON)", "1000000", 34, true},
        {"K_CP(CP,MON,MON)", "1000000", 36, true},
        {"K_CTM(CTM,MON,MON)", "1000", 38, true},
        {"K_TC(TC,MON,MON)", "1e+10", 40, true},
        {"K_TD(TD,MON,MON)", "1e+10", 42, true},
        {"K_CTA(CTA,MON,AG)", "1000", 44, true},
        {"K_CX(CX,MON,INH)", "1000", 46, true},
        {"K_CTP(CTP,MON,MON)", "1000", 48, true},
        {"K_CTS(CTS,MON,SOL)", "1000", 50, true},
        {"K_BS(BS,MON)", "1000000", 52, true},
        {"K_SCB(SCB,MON,MON)", "1000000", 54, true},
        {"MU0(MON)", "1e-09", 56, true},
        {"MU0_(MON)", "1e-09", 58, true},
        {"MU1(MON)", "0.001", 60, true},
        {"SMU1", "0.001", 62, true},
        {"LAM2", "1000", 64, true},
        {"LAM3", "1000000", 66, true},
        {"CONR", "1e-12", 68, true},
        {"RPOLY", "1000000", 70, true},
        {"ALPHA(MON)", "1000000", 72, true},
        {"A", "1e+12", 74, true},
        {"SMU0", "1e-09", 76, true},
        {"TAU", "0.0001", 78, true},
        {"BETA", "0.0001", 80, true},
    };
    for (const auto& r : rows) {
        kt::ExpectAssigned(*b, {r.path, r.value, r.statement});
        if (r.scaled) kt::ExpectAssigned(*b, {std::string(r.path) + ".SCALE", r.value, r.statement + 1});
    }
}

}  // namespace frmech_assignments_test
