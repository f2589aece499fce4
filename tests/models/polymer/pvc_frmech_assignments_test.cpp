// The PVC free-radical mechanism's assignments over two monomers with one reaction of every type: the
// defaults of its global links, the bound of the monomer fractions and each starting value of every
// element with the same constant as its scale by the next statement, each by its own statement (the
// attribute scales and the two parameters, statements 11 to 21, are pvc_frmech_test.cpp's); what no
// statement touches; and a scale copied from its global as that stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/built_model.h"
#include "support/pvc_mechanism.h"

namespace pvc_frmech_assignments_test {

std::unique_ptr<kt::Built> Mechanism(const kt::Settings& values = {}) {
    const kt::Settings sets = kt::With(kt::With(kt::PvcEveryReaction(), kt::PvcSpeciesSets()), {{"MONSET", "{M, M2}"}});
    return kt::Build(kt::PvcMechanism("assignments", sets, values, {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"}));
}

TEST(PvcMechanismAssignments, EachStatementGivesEveryElementItsValueAndItsScale) {
    auto b = Mechanism();
    const struct {
        const char* path;       // a member, every element of an array
        const char* attribute;  // what of it the statement assigns: "" for its value
        const char* value;
        int statement;
        bool scaled;  // the next statement gives the same constant as its scale
    } rows[] = {
        {"DISTRIBUTION", "", "\"Off\"", 1, false},
        {"LCB_SCALE", "", "0.001", 2, false},
        {"LEFLOW_SCALE", "", "1e-06", 3, false},
        {"LSFLOW_SCALE", "", "1e-06", 4, false},
        {"LSMOM_SCALE", "", "0.001", 5, false},
        {"SCB_SCALE", "", "0.001", 6, false},
        {"SFLOW_SCALE", "", "0.001", 7, false},
        {"SMOM_SCALE", "", "1", 8, false},
        {"TMOM_SCALE", "", "1000", 9, false},
        {"ZMOM_SCALE", "", "0.001", 10, false},
        {"F", ".UPPER", "10", 22, false},
        {"K_ID", "", "10", 23, false},
        {"K_SI", "", "1e-06", 24, true},
        {"K_CI", "", "1000000", 26, true},
        {"K_CP", "", "1000000", 28, true},
        {"K_CTM", "", "1000", 30, true},
        {"K_TC", "", "1e+10", 32, true},
        {"K_TD", "", "1e+10", 34, true},
        {"K_CTA", "", "1000", 36, true},
        {"K_CX", "", "1000", 38, true},
        {"K_CTP", "", "1000", 40, true},
        {"K_CTS", "", "1000", 42, true},
        {"K_BS", "", "1000000", 44, true},
        {"K_SCB", "", "1000000", 46, true},
        {"MU0", "", "1e-09", 48, true},
        {"MU0_", "", "1e-09", 50, true},
        {"MU1", "", "0.001", 52, true},
        {"SMU1", "", "0.001", 54, true},
        {"LAM2", "", "1000", 56, true},
        {"LAM3", "", "1000000", 58, true},
        {"CONR", "", "1e-12", 60, true},
        {"RPOLY", "", "1000000", 62, true},
        {"ALPHA", "", "1000000", 64, true},
        {"A", "", "1e+12", 66, true},
        {"SMU0", "", "1e-09", 68, true},
        {"SMU0_", "", "1e-09", 70, true},
        {"TAU", "", "0.0001", 72, true},
        {"BETA", "", "0.0001", 74, true},
    };
    for (const auto& r : rows) {
        kt::ExpectEveryElementAssigned(*b, r.path, r.attribute, r.value, r.statement);
        if (r.scaled) kt::ExpectEveryElementAssigned(*b, r.path, ".SCALE", r.value, r.statement + 1);
    }
    // No statement gives these a value (nor the decomposition constants a scale).
    for (const char* u : {"K_ID.SCALE", "K_IDC", "K_IDC.SCALE", "MU2", "LAM1", "CORR", "FEG", "SFRAC", "B", "C", "FPL", "CONC", "VL", "F"})
        kt::ExpectNoStatementAssigns(*b, u);
}

TEST(PvcMechanismAssignments, AScaleCopiesItsGlobalAsItStands) {
    // A user's value of the global outranks the link's default; the scale takes it at the assignment after.
    auto b = Mechanism({{"TMOM_SCALE", "500"}});
    kt::ExpectAssigned(*b, {"POLSCALES(TMOM)", "500", 14});
    kt::ExpectAssigned(*b, {"POLSCALES(SMOM)", "1", 13});
}

}  // namespace pvc_frmech_assignments_test
