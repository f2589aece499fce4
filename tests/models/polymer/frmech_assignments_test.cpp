// Both free-radical mechanisms' assignments over two monomers and two co-initiators with every
// reaction of their structure on and every attribute selected: the defaults of their global links,
// their sets and parameters, the bound of the monomer fractions, and each starting value of every
// element with, where its statement pair has one, the same constant as its scale, each by its own
// statement (the second version numbers as the first up to its "EPSMON", 29, and one more from there);
// what no statement touches; and the scales copied from their globals as these stand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/polymer/frmech.h"
#include "support/built_model.h"
#include "support/free_radical.h"

namespace frmech_assignments_test {

const char* const kEveryAttribute = "ZMOM\"SFLOW\"SMOM\"TMOM\"LCB\"SCB\"LSFLOW\"LEFLOW\"LSMOM\"";

std::unique_ptr<kt::Built> Mechanism(bool secondVersion, const kt::Settings& values = {}) {
    return kt::Build(kt::FreeRadical("assignments", kt::With(kt::EveryFreeRadicalReaction("Yes"), values),
                                     {.secondVersion = secondVersion,
                                      .twoMonomers = true,
                                      .twoCoInitiators = true,
                                      .polymerAttributes = kEveryAttribute}));
}

TEST(FreeRadicalAssignments, EachStatementGivesEveryElementItsValueAndItsScale) {
    const struct {
        const char* path;       // a member, every element of an array
        const char* attribute;  // what of it the statement assigns: "" for its value
        const char* value;
        int first, second;  // the statement of each version, 0 where it has none
        bool scaled;        // the next statement gives the same constant as its scale
    } rows[] = {
        {"ATTSET", "", "{FRAGFLOW, HTHFLOW, LCB, LSMOM, SCB, SMOM, TMOM, ZMOM}", 1, 1, false},
        {"DISTRIBUTION", "", "\"Off\"", 2, 2, false},
        {"LCB_SCALE", "", "0.001", 3, 3, false},
        {"LEFLOW_SCALE", "", "1e-06", 4, 4, false},
        {"LSFLOW_SCALE", "", "1e-06", 5, 5, false},
        {"LSMOM_SCALE", "", "0.001", 6, 6, false},
        {"SCB_SCALE", "", "0.001", 7, 7, false},
        {"SEGATTSET", "", "{CIS-FLOW, LEFLOW, LSFLOW, SFLOW, TDBFLOW, TRANSFLO, XFLOW}", 8, 8, false},
        {"SFLOW_SCALE", "", "0.001", 9, 9, false},
        {"SMOM_SCALE", "", "1", 10, 10, false},
        {"TMOM_SCALE", "", "1000", 11, 11, false},
        {"ZMOM_SCALE", "", "0.001", 12, 12, false},
        {"POLYMER", "", "{POL}", 13, 13, false},
        {"SEGMENTS", "", "{SEG, SEG2}", 14, 14, false},
        {"POLYATTSEL", "", "{ZMOM, SFLOW, SMOM, TMOM, LCB, SCB, LSFLOW, LEFLOW, LSMOM}", 15, 15, false},
        // the selection in its own order, within each global's list
        {"ATTS", "", "{ZMOM, SMOM, TMOM, LCB, SCB, LSMOM}", 16, 16, false},
        {"SEGATTS", "", "{SFLOW, LSFLOW, LEFLOW}", 17, 17, false},
        {"POLSCALES(ZMOM)", "", "0.001", 18, 18, false},
        {"POLSCALES(SFLOW)", "", "0.001", 19, 19, false},
        {"POLSCALES(SMOM)", "", "1", 20, 20, false},
        {"POLSCALES(TMOM)", "", "1000", 21, 21, false},
        {"POLSCALES(LCB)", "", "0.001", 22, 22, false},
        {"POLSCALES(SCB)", "", "0.001", 23, 23, false},
        {"POLSCALES(LSFLOW)", "", "1e-06", 24, 24, false},
        {"POLSCALES(LEFLOW)", "", "1e-06", 25, 25, false},
        {"POLSCALES(LSMOM)", "", "0.001", 26, 26, false},
        {"RMIN", "", "1e-05", 27, 27, false},
        {"EPS", "", "1e-30", 28, 28, false},
        {"EPSMON", "", "1e-05", 0, 29, false},
        {"RGAS", "", "8.31439e-06", 29, 30, false},
        {"F", ".UPPER", "10", 30, 31, false},
        {"K_ID", "", "10", 31, 32, false},
        {"K_SI", "", "1e-06", 32, 33, true},
        {"K_CI", "", "1000000", 34, 35, true},
        {"K_CP", "", "1000000", 36, 37, true},
        {"K_CTM", "", "1000", 38, 39, true},
        {"K_TC", "", "1e+10", 40, 41, true},
        {"K_TD", "", "1e+10", 42, 43, true},
        {"K_CTA", "", "1000", 44, 45, true},
        {"K_CX", "", "1000", 46, 47, true},
        {"K_CTP", "", "1000", 48, 49, true},
        {"K_CTS", "", "1000", 50, 51, true},
        {"K_BS", "", "1000000", 52, 53, true},
        {"K_SCB", "", "1000000", 54, 55, true},
        {"MU0", "", "1e-09", 56, 57, true},
        {"MU0_", "", "1e-09", 58, 59, true},
        {"MU1", "", "0.001", 60, 61, true},
        {"SMU1", "", "0.001", 62, 63, true},
        {"LAM2", "", "1000", 64, 65, true},
        {"LAM3", "", "1000000", 66, 67, true},
        {"CONR", "", "1e-12", 68, 69, true},
        {"RPOLY", "", "1000000", 70, 71, true},
        {"ALPHA", "", "1000000", 72, 73, true},
        {"A", "", "1e+12", 74, 75, true},
        {"SMU0", "", "1e-09", 76, 77, true},
        {"TAU", "", "0.0001", 78, 79, true},
        {"BETA", "", "0.0001", 80, 81, true},
    };
    // No statement gives these a value (nor the decomposition constants a scale).
    const char* const untouched[] = {"K_ID.SCALE", "K_IDC",      "K_IDC.SCALE", "CONC", "F",   "LAM1", "MU2", "CORR",
                                     "FEG",        "SFRAC",      "FPL",         "B",    "C",   "VL"};
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "FRMECH2" : "FRMECH");
        auto b = Mechanism(second);
        for (const auto& r : rows) {
            const int statement = second ? r.second : r.first;
            if (statement == 0) continue;
            kt::ExpectEveryElementAssigned(*b, r.path, r.attribute, r.value, statement);
            if (r.scaled) kt::ExpectEveryElementAssigned(*b, r.path, ".SCALE", r.value, statement + 1);
        }
        for (const char* u : untouched) kt::ExpectNoStatementAssigns(*b, u);
    }
}

TEST(FreeRadicalAssignments, TheScalesCopyTheirGlobalsAsTheyStand) {
    // A user's values of the globals outrank the links' defaults; the scales take them at the
    // assignment after.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "FRMECH2" : "FRMECH");
        auto b = Mechanism(second, {{"TMOM_SCALE", "500"}, {"LSFLOW_SCALE", "2e-05"}});
        kt::ExpectAssigned(*b, {"POLSCALES(TMOM)", "500", 21});
        kt::ExpectAssigned(*b, {"POLSCALES(LSFLOW)", "2e-05", 24});
        kt::ExpectAssigned(*b, {"POLSCALES(SMOM)", "1", 20});
    }
}

}  // namespace frmech_assignments_test
