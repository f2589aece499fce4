// The Ziegler-Natta kinetics' assignments over one site: the defaults of its global links, the sets
// it takes from the component list's options and cuts by those globals, and each starting value
// with, where its statement pair has one, the same constant as its scale by the next statement.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/polymer/zieglernatta4.h"
#include "support/built_model.h"
#include "support/ziegler_natta.h"

namespace zieglernatta4_assignments_test {

// The rows follow statement order and show how the selections are cut. The catalyst selection
// {CDSFLOW, CPSFLOW, CVSFLOW} of statement 58 gives CATATTS as its part in CATATTSET, and
// CATSITEATTS as its part in CATSITEATTSET. The polymer selection of statement 57 splits the same
// way into SITEATTS and SITESEGATTS, so a change to one of the global sets can also change a set
// further down the table.
TEST(ZieglerNattaAssignments, EachStatementGivesItsValueAndItsScale) {
    auto b = kt::Build(kt::ZieglerNatta("assignments", kt::EveryReaction("Yes")));
    const struct {
        const char* path;
        const char* value;
        // The statement's position in the model's own order. Adding or dropping a statement there
        // shifts the numbers of the rows behind it and of the specs checked after the loop.
        int statement;
        bool scaled;  // the next statement gives the same constant as its scale
    } rows[] = {
        {"CATATTSET", "{CDSFLOW, CPSFLOW}", 1, false},
        {"CATSITEATTSET", "{CIONFLOW, CISFLOW, CVSFLOW, P0FLOW, PT0FLOW}", 2, false},
        {"CDSFLOW_SCALE", "1e-06", 3, false},
        {"CISFLOW_SCALE", "1e-06", 4, false},
        {"CPSFLOW_SCALE", "1e-06", 5, false},
        {"CVSFLOW_SCALE", "1e-06", 6, false},
        {"DISTRIBUTION", "\"Off\"", 7, false},
        {"GLOBALMAX_SITES", "1", 8, false},
        {"LCB_SCALE", "0.001", 10, false},
        {"LEFLOW_SCALE", "1e-06", 11, false},
        {"LSFLOW_SCALE", "1e-06", 12, false},
        {"LSMOM_SCALE", "0.001", 13, false},
        {"SATFLOW_SCALE", "0.001", 14, false},
        {"SCB_SCALE", "0.001", 15, false},
        {"SFLOW_SCALE", "0.001", 16, false},
        {"SITEATTSET", "{ASSMOM, ASTMOM, DSSMOM, DSTMOM, LSSMOM, LSTMOM, SATFLOW, SLCB, SSCB, SSMOM, STMOM, SZMOM}", 17, false},
        {"SITESEGATTSET", "{ASEFLOW, ASSFLOW, DSEFLOW, DSSFLOW, LSEFLOW, LSSFLOW, SSFLOW}", 18, false},
        {"SMOM_SCALE", "1", 19, false},
        {"T_MAX", "9726.85", 20, false},
        {"T_MIN", "-253.15", 21, false},
        {"TMOM_SCALE", "1000", 22, false},
        {"ZMOM_SCALE", "0.001", 23, false},
        {"NSITES", "1", 53, false},
        {"SITES", "{1}", 54, false},
        {"POLYMER", "{POL}", 55, false},
        {"SEGMENTS", "{SEG, SEG2, TSEG, FREE}", 56, false},
        {"POLYATTSEL", "{LSEFLOW, LSSFLOW, SSFLOW, SSMOM, SZMOM}", 57, false},
        {"CATATTSEL", "{CDSFLOW, CPSFLOW, CVSFLOW}", 58, false},
        {"SITEATTS", "{SSMOM, SZMOM}", 60, false},
        {"SITESEGATTS", "{LSEFLOW, LSSFLOW, SSFLOW}", 61, false},
        {"CATATTS", "{CDSFLOW, CPSFLOW}", 62, false},
        {"CATSITEATTS", "{CVSFLOW}", 63, false},
        {"RMIN", "1e-05", 78, false},
        {"MU0(MON,1)", "1e-06", 81, true},
        {"MU1(MON,1)", "0.001", 83, true},
        {"CPS(CAT)", "1e-06", 85, true},
        {"CVS(CAT,1)", "1e-06", 87, true},
        {"FRACCVS(CAT,1)", "0", 89, false},
        {"SUMCVS(1)", "1e-06", 90, true},
        {"CAS(1)", "1e-06", 92, true},
        {"CIS(CAT,1)", "1e-06", 94, true},
        {"FRACCIS(CAT,1)", "0", 96, false},
        {"SUMCIS(1)", "1e-06", 97, true},
        {"CDS(CAT)", "1e-06", 99, true},
        {"FEG(MON,1)", "0", 101, false},
        {"MAX_SITES", "1", 103, false},
        {"TAU(1)", "0.0001", 104, true},
        {"RGAS", "8.31439e-06", 106, false},
    };
    for (const auto& r : rows) {
        kt::ExpectAssigned(*b, {r.path, r.value, r.statement});
        // The scale's number is derived from the row: MU0(MON,1) at 81 expects MU0(MON,1).SCALE to
        // be 1e-06 from statement 82. The number after a scaled row is therefore absent from the
        // table.
        if (r.scaled) kt::ExpectAssigned(*b, {std::string(r.path) + ".SCALE", r.value, r.statement + 1});
    }
    // Specs take statement numbers too and fill two of the gaps in the table. GLOBALMAX_SITES gets
    // its value at 8 and is freed at 9, while MAX_SITES is fixed at 102, before its value arrives
    // at 103.
    kt::ExpectSpec(*b, {"GLOBALMAX_SITES", EQL_SpecType_Free, 9});
    kt::ExpectSpec(*b, {"MAX_SITES", EQL_SpecType_Fixed, 102});
}

}  // namespace zieglernatta4_assignments_test
