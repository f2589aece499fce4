// The relief device's unconditional assignments over three components: the defaults of its global
// links, its options and parameters, and its own variables' values, bounds, records and
// specifications, each by its own statement.
#include <gtest/gtest.h>

#include <memory>

#include "models/relief/psv_base.h"
#include "support/built_model.h"

namespace psv_base_assignments_test {

// Runs the relief device once over three components and compares what its assignment statements
// left behind with two tables of expected results. The first table holds values, bounds and
// records, the second specifications, and each row carries the number of the statement it stands
// for. The numbers run through both tables together, so a variable may appear in each: D0 is fixed
// by statement 70 and valued by statement 71. Both tables are read from the same built device
// after its single run.
TEST(PsvBaseAssignments, EachUnconditionalStatementGivesItsValue) {
    // The rows that expect 0.3333333333 are an even split over these three components, so a longer
    // or shorter list changes what they must say.
    auto b = std::make_unique<kt::Built>("PSV_BASE", kt::Names{"A", "B", "C"});
    b->Connect("IN_F", {"S1"}).Connect("OUT_P", {"S2"});
    // An empty list sets no option, so the values found below are those the device gives by
    // itself.
    b->Run({});
    // A path with a suffix, such as T0.UPPER or P0.RECORD, reads an attribute and not the value.
    // Variables held per component are sampled at one component each, as X at A, Y at B and Z at
    // C.
    const kt::Assigned values[] = {
        {"ATTSET", "{FRAGFLOW, HTHFLOW, LCB, LSMOM, SCB, SMOM, TMOM, ZMOM}", 1},
        {"C_TO_K", "273.15", 2},
        {"CATATTSET", "{CDSFLOW, CPSFLOW}", 3},
        {"CATSITEATTSET", "{CIONFLOW, CISFLOW, CVSFLOW, P0FLOW, PT0FLOW}", 4},
        {"DISTRIBUTION", "\"Off\"", 5},
        {"DPMAX", "5000", 6},
        {"DPMIN", "0", 7},
        {"EPS", "1e-05", 8},
        {"GLOBALPDRIVEN", "false", 9},
        {"GLOBALRFLOW", "false", 10},
        {"HR_TO_S", "3600", 11},
        {"LARGE", "1e+30", 12},
        {"NPTSMWD", "100", 13},
        {"ONE", "1", 14},
        {"PI", "3.141593", 15},
        {"SEGATTSET", "{CIS-FLOW, LEFLOW, LSFLOW, SFLOW, TDBFLOW, TRANSFLO, XFLOW}", 16},
        {"SFLOW_SCALE", "0.001", 17},
        {"SITEATTSET", "{ASSMOM, ASTMOM, DSSMOM, DSTMOM, LSSMOM, LSTMOM, SATFLOW, SLCB, SSCB, SSMOM, STMOM, SZMOM}", 18},
        {"SITESEGATTSET", "{ASEFLOW, ASSFLOW, DSEFLOW, DSSFLOW, LSEFLOW, LSSFLOW, SSFLOW}", 19},
        {"SMOM_SCALE", "1", 20},
        {"T_MAX", "9726.85", 21},
        {"T_MIN", "-253.15", 22},
        {"UCF8", "1e-05", 23},
        {"UPPER", "100000", 24},
        {"ZERO", "0", 25},
        {"ZMOM_SCALE", "0.001", 26},
        {"VALIDPHASES", "\"Vapor-Liquid\"", 56},
        {"POLYMER_IN_FEED", "\"No\"", 57},
        {"VISCCORR", "\"No\"", 58},
        {"PROPUSER_LIQVISC", "\"No\"", 59},
        {"PROPUSER_VAPVISC", "\"No\"", 60},
        {"CONSTANTSIGMA", "\"No\"", 61},
        {"PDRIVEN", "false", 62},
        {"INLETSTAGPRESSURE", "\"Yes\"", 63},
        {"STAGCALC", "\"Shortcut\"", 64},
        {"T0.UPPER", "9726.85", 65},
        {"T0.LOWER", "-253.15", 66},
        {"P0.RECORD", "true", 67},
        {"ETA_A.LOWER", "0.0001", 68},
        {"FM.RECORD", "true", 69},
        {"D0", "0.125", 71},
        {"DI", "0.125", 73},
        {"D_O", "0.125", 75},
        {"AREA_RATIO", "0.8", 76},
        {"HEM_ETA", "0.7", 78},
        {"ALPHA_V", "0.81", 80},
        {"ALPHA_L", "0.57", 82},
        {"C_DIENER", "3.858e-10", 84},
        {"KV_DIENER", "1", 86},
        {"INTEGRATION_POINTS", "40", 88},
        {"T.UPPER", "9726.85", 89},
        {"T.LOWER", "-253.15", 90},
        {"Z(C)", "0.3333333333", 91},
        {"T_OUT.UPPER", "9726.85", 92},
        {"T_OUT.LOWER", "-253.15", 93},
        {"Z_OUT(C)", "0.3333333333", 94},
        {"X(A)", "0.3333333333", 98},
        {"Y(B)", "0.3333333333", 101},
        {"F_PURGE", "0.0001", 102},
        {"T_PURGE", "25", 104},
        {"T_PURGE.UPPER", "9726.85", 106},
        {"T_PURGE.LOWER", "-253.15", 107},
        {"Z_TRACE(C)", "0.3333333333", 109},
        {"FLUXABS.LOWER", "0", 110},
        {"CP_V", "1", 111},
        {"CV_V", "1", 112},
        {"K.LOWER", "1.00001", 113},
        {"GENVCS(C)", "0", 116},
    };
    for (const auto& v : values) kt::ExpectAssigned(*b, v);
    // The order of value and specification is not the same for each variable: F_PURGE gets its
    // value in statement 102 and is fixed in 103, the reverse of D0. VISCA, VISCB and VAPVISC
    // appear only here, fixed by statements 95 to 97 with no row in the table of values.
    const kt::Specified specs[] = {
        {"D0", EQL_SpecType_Fixed, 70},       {"DI", EQL_SpecType_Fixed, 72},        {"D_O", EQL_SpecType_Fixed, 74},
        {"HEM_ETA", EQL_SpecType_Fixed, 77},  {"ALPHA_V", EQL_SpecType_Fixed, 79},   {"ALPHA_L", EQL_SpecType_Fixed, 81},
        {"C_DIENER", EQL_SpecType_Fixed, 83}, {"KV_DIENER", EQL_SpecType_Fixed, 85}, {"INTEGRATION_POINTS", EQL_SpecType_Fixed, 87},
        {"VISCA", EQL_SpecType_Fixed, 95},    {"VISCB", EQL_SpecType_Fixed, 96},     {"VAPVISC", EQL_SpecType_Fixed, 97},
        {"F_PURGE", EQL_SpecType_Fixed, 103}, {"T_PURGE", EQL_SpecType_Fixed, 105},
    };
    for (const auto& s : specs) kt::ExpectSpec(*b, s);
}

}  // namespace psv_base_assignments_test
