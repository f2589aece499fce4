// The column stage's flooding submodels and its own option types: the submodels' properties in
// order with their descriptions, and the options' defaults, valid lists and "VALID" attribute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/column/condenser_types.h"
#include "models/column/pack_flood.h"
#include "models/column/stage_types.h"
#include "models/column/tray_flood.h"

namespace column_submodels_test {

// One property entry cut down to the three things the tables pin. The text is held as std::string
// copies, so a row does not depend on the model it was read from.
struct Registered {
    std::string name, description;
    EQL_PropertyEntry::Kind kind;
    // EXPECT_EQ on two vectors needs this operator. All three members must match, and vectors of
    // different length are unequal, so a missing or extra property fails as surely as a renamed
    // one.
    bool operator==(const Registered&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Registered. Without it a failure would show raw bytes instead of the name, description and kind.
void PrintTo(const Registered& r, std::ostream* os) {
    *os << r.name << " | \"" << r.description << "\" | kind " << static_cast<int>(r.kind);
}

// A model's own registrations (after those of the generic model); `links` flowsheet links first.
std::vector<Registered> OwnRegistrations(const EQL_Container& model) {
    // The count comes from a live generic model rather than a fixed number, so entries added to
    // the base move the starting index with them. This relies on a derived model listing the
    // base's entries before its own.
    const std::size_t host = EQL_GENERICMODEL(true).Properties().size();
    std::vector<Registered> out;
    for (std::size_t i = host; i < model.Properties().size(); ++i) {
        const auto& e = model.Properties()[i];
        out.push_back({e.name, e.description, e.kind});
    }
    return out;
}

// A table row as written in the tests. A null description stands for an entry that registers an
// empty one.
struct Row {
    const char* name;
    const char* description;
};

// Turns a table into the form OwnRegistrations returns, so the two can be compared directly. The
// first `links` rows get the kind Global and the rest Member. With links = 2, rows 0 and 1 are
// Global and row 2 is the first Member.
std::vector<Registered> Expected(const std::vector<Row>& rows, std::size_t links) {
    std::vector<Registered> out;
    // Null is replaced by "" before the string is built, because constructing a std::string from a
    // null pointer is undefined behaviour.
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.push_back({rows[i].name, rows[i].description != nullptr ? rows[i].description : "",
                       i < links ? EQL_PropertyEntry::Global : EQL_PropertyEntry::Member});
    return out;
}

TEST(FloodingSubmodels, TrayFloodingRegistersItsPropertiesInOrder) {
    // Position counts as well as content: a property registered one place earlier or later fails
    // the comparison. Descriptions are compared character for character, so the doubled spaces in
    // "entering  stage" and "leaving  stage" matter.
    const std::vector<Row> rows = {
        {"PI", nullptr},
        {"UCF1", nullptr},
        {"FLOOD_CALC_METH", "Flooding calculation method for simple trays"},
        {"HT", "Tray spacing"},
        {"L_WEIR", "Weir length"},
        {"FLOW_PARAM", "Flow parameter"},
        {"SURFL", "Surface tension"},
        {"HOLE_DIA", "Hole diameter"},
        {"HOLE_DIA2", nullptr},
        {"HOLE_AREA", "Hole area"},
        {"ACTIVE_AREA", "Active area"},
        {"MWV_IN", "Molecular weight of vapor entering stage"},
        {"FV_IN", "Molar flow rate of vapor entering  stage"},
        {"FMV_IN", "Mass flow rate of vapor entering  stage"},
        {"MWL", "Molecular weight of liquid entering stage"},
        {"FL", "Molar flow rate of liquid leaving  stage"},
        {"FML", "Mass flow rate of liquid leaving  stage"},
        {"QV_IN", "Volumetric flow rate of vapor entering stage"},
        {"RHOV_IN", "Molar density of vapor entering the stage"},
        {"RHOMV_IN", "Mass density of vapor entering stage"},
        {"RHOL", "Molar density of liquid leaving the stage"},
        {"RHOML", "Mass density of liquid leaving stage"},
        {"C_SB", "Capacity parameter"},
        {"C_SB_FLOOD", "Capacity parameter at flooding"},
        {"SYS_FOAM_FAC", "System foaming factor"},
        {"AUX1", nullptr},
        {"AUX2", nullptr},
        {"AUX3", nullptr},
        {"HOLE_AREA_CORR", "Correction for hole area"},
        {"SURFL_CORR", "Surface tension correction"},
        {"C1", nullptr},
        {"C2", nullptr},
        {"C3", nullptr},
        {"C4", nullptr},
        {"M_TO_IN", nullptr},
        {"IN_TO_M", nullptr},
        {"N_TO_MN", nullptr},
        {"KG_PER_CUM_TO_LB_PER_CUFT", nullptr},
        {"FT_TO_M", nullptr},
        {"FLOOD_FAC", "Flooding factor"},
        {"H_CT", "Clear liquid height at transition from froth to spray"},
        {"H_CT_H2O", "h_ct for water"},
        {"A_F", "Ratio of hole area to active area"},
        {"Q_L", nullptr},
        {"N", nullptr},
        {"M3_PER_S_TO_GPM", nullptr},
    };
    // The 2 covers PI and UCF1; FLOOD_CALC_METH is the first row expected as a Member. A new link
    // needs both a row among the leading ones and a higher count here.
    EXPECT_EQ(OwnRegistrations(EQL_TRAY_FLOOD(true)), Expected(rows, 2));
}

TEST(FloodingSubmodels, PackFloodingRegistersItsPropertiesInOrder) {
    // This table repeats many names of the tray table, but its order and its links differ, so
    // neither can stand in for the other.
    const std::vector<Row> rows = {
        {"EPS", nullptr},
        {"T_MAX", "Temperature upper limit (C)"},
        {"T_MIN", "Temperature lower limit (C)"},
        {"UCF1", nullptr},
        {"UCF7", nullptr},
        {"WATERID", "Water component ID"},
        {"FLOOD_CALC_METH", "Flooding calculation method for packed stages"},
        {"PRESSFLOW", "Pressure drop/ flow relationship to be used with Kister-Gill correlation"},
        {"T", "Temperature"},
        {"P", "Pressure"},
        {"Z_H2O", nullptr},
        {"PACK_FAC", "Packing factor"},
        {"FLOW_PARAM", "Flow parameter"},
        {"ACTIVE_AREA", "Active area"},
        {"HT", "Height of theoretical plate"},
        {"MWV_IN", "Molecular weight of vapor entering stage"},
        {"FV_IN", "Molar flow rate of vapor entering  stage"},
        {"FV_IN_FLOOD", "Molar flow rate of vapor entering  stage at flood point"},
        {"FMV_IN", "Mass flow rate of vapor entering  stage"},
        {"MWL", "Molecular weight of liquid entering stage"},
        {"FL", "Molar flow rate of liquid leaving  stage"},
        {"FML", "Mass flow rate of liquid leaving  stage"},
        {"VISCL", "Viscosity of liquid leaving stage"},
        {"RHOV_IN", "Molar density of vapor entering the stage"},
        {"RHOMV_IN", "Mass density of vapor entering stage"},
        {"RHOL", "Molar density of liquid leaving the stage"},
        {"RHOML", "Mass density of liquid leaving stage"},
        {"RHOM_H2O", "Mass density of water"},
        {"SYS_FOAM_FAC", "System foaming factor"},
        {"C1", nullptr},
        {"C2", nullptr},
        {"C3", nullptr},
        {"C4", nullptr},
        {"C5", nullptr},
        {"C6", nullptr},
        {"X", "Abcissa(log) on Eckert GPDC"},
        {"Y", "Ordinate(log) on Eckert GPDC"},
        {"Y_FLOOD", nullptr},
        {"G_FLOOD", "Vapor mass flow rate per unit area at flood point"},
        {"G_FLOOD2", nullptr},
        {"G", "Vapor mass flow rate per unit area"},
        {"VEL", "Superficial vapor velocity"},
        {"VEL_FLOOD", "Superficial vapor velocity at flooding"},
        {"CS", "Capacity factor"},
        {"CS_FLOOD", "Capacity factor at flooding"},
        {"XUB", nullptr},
        {"XLB", nullptr},
        {"CALC_RHOM_H2O", "Use rigorously computed water density"},
        {"PHI", "Ratio of water mass density to liquid mass density"},
        {"FLOOD_FAC", "Flooding factor"},
        {"IN_TO_M", nullptr},
        {"FT_TO_M", nullptr},
        {"P_DROP_FLOOD_IN_H2O_PER_FT", "Pressure drop in inches water per foot of packed ht"},
        {"P_DROP_FLOOD", "Pressure drop at flood point"},
        {"C0", "Orifice coefficient"},
        {"C2LEVA", "Dry friction factor coefficient in Leva correlation"},
        {"UGFLOOD", "Vapor velocity at flood point"},
    };
    // Six links lead here, EPS to WATERID, and FLOOD_CALC_METH at index 6 is the first Member.
    EXPECT_EQ(OwnRegistrations(EQL_PACK_FLOOD(true)), Expected(rows, 6));
}

TEST(FloodingSubmodels, IdentityIgnoresCase) {
    EQL_TRAY_FLOOD tray(false);
    EQL_PACK_FLOOD pack(false);
    // The identity is one string: the word Model, the type name, a tab and the version. A change
    // to any part of it, the tab included, breaks the match.
    EXPECT_STREQ(EQL_TRAY_FLOOD::EQL_ContainerId(), "Model TRAY_FLOOD\tV8.0");
    EXPECT_STREQ(EQL_PACK_FLOOD::EQL_ContainerId(), "Model PACK_FLOOD\tV8.0");
    EXPECT_TRUE(tray.ContainerDerivesFrom("model tray_flood\tv8.0"));
    EXPECT_TRUE(pack.ContainerDerivesFrom("MODEL PACK_FLOOD\tV8.0"));
    // Ignoring case must not loosen the rest: another model's identity is refused, and so is the
    // bare type name without its prefix and version.
    EXPECT_FALSE(tray.ContainerDerivesFrom("Model PACK_FLOOD\tV8.0"));
    EXPECT_FALSE(pack.ContainerDerivesFrom("PACK_FLOOD"));
}

TEST(FloodingSubmodels, PressureFlowOption) {
    EQL_PRESSFLOWPARAM_PACK_FLOOD option(true);
    EXPECT_STREQ(option.String(), "KS");
    EXPECT_EQ(option.EQL_VALIDValue().SetSize(), 2);
    // The lower-case spelling is deliberate, as Assign has to match the valid list without regard
    // to case. "Ergun" is outside the list and must give something other than EQL_Assign_Ok.
    EQL_Value leva("leva", 1, 0, 0), other("Ergun", 1, 0, 0);
    EXPECT_EQ(option.Assign(&leva), EQL_Assign_Ok);
    EXPECT_NE(option.Assign(&other), EQL_Assign_Ok);
    // The default valid list must compare equal between this option, already assigned to, and a
    // newly made one, so it cannot depend on an object's current value.
    EXPECT_EQ(option.EQL_DefaultVALID(), EQL_PRESSFLOWPARAM_PACK_FLOOD(true).EQL_DefaultVALID());
}

// ---- the option types of the stage and the condenser ----

struct StringOption {
    const char* type;
    // A plain function pointer lets one table hold options of unrelated classes; each call makes a
    // new object.
    EQL_STRINGPARAMETER* (*make)();
    // What String() gives before anything is assigned.
    const char* fresh;
    // The whole valid list, since its length is compared with the option's own as well as each
    // word being tried.
    std::vector<const char*> valid;
};

// Gives each option class the same signature, so its address fits StringOption::make. The caller
// owns the result and deletes it through the base pointer.
template <class T>
EQL_STRINGPARAMETER* Make() {
    return new T(true);
}

TEST(StageOptions, StringOptionsHoldTheirDefaultAndTakeOnlyTheirValues) {
    const StringOption options[] = {
        {"EQL_SCOPTTYPE_STAGE", &Make<EQL_SCOPTTYPE_STAGE>, "None", {"None", "Reflux", "Reflux-and-Distillate"}},
        {"EQL_REACVAL_STAGE", &Make<EQL_REACVAL_STAGE>, "POWERLAW", {"POWERLAW", "USER", "USERREACTION"}},
        {"EQL_FLOWOPTTYPE_STAGE", &Make<EQL_FLOWOPTTYPE_STAGE>, "Adjacent", {"Adjacent", "Total"}},
        // The condenser's.
        {"EQL_HEATOPTTYPE2_CONDENSER",
         &Make<EQL_HEATOPTTYPE2_CONDENSER>,
         "Constant duty",
         {"Constant duty", "Constant temperature", "Evaporating", "LMTD"}},
        {"EQL_HTCTYPE_CONDENSER",
         &Make<EQL_HTCTYPE_CONDENSER>,
         "Fixed",
         {"Film Coefficient", "Fixed", "Power-Law Medium", "Power-Law Process"}},
        {"EQL_FLOWTYPE_CONDENSER", &Make<EQL_FLOWTYPE_CONDENSER>, "Mass", {"Mass", "Mole"}},
        {"EQL_HXTYPE_CONDENSER", &Make<EQL_HXTYPE_CONDENSER>, "Process on shell-side", {"Process on shell-side", "Process on tube-side"}},
    };
    for (const auto& o : options) {
        // Two objects of the same class are made so that their defaults can be compared with each
        // other; the unique_ptrs free both at the end of each round.
        std::unique_ptr<EQL_STRINGPARAMETER> a(o.make()), b(o.make());
        // This has to come before the assignments below, which change the value held by `a`.
        EXPECT_STREQ(a->String(), o.fresh) << o.type;
        // The size check closes the gap left by the loop below: the loop shows that each listed
        // word is accepted, but not that the option has no further ones.
        EXPECT_EQ(a->EQL_VALIDValue().SetSize(), static_cast<int>(o.valid.size())) << o.type;
        EXPECT_EQ(a->EQL_DefaultVALID(), b->EQL_DefaultVALID()) << o.type;
        EXPECT_EQ(a->EQL_DefaultVALUE(), b->EQL_DefaultVALUE()) << o.type;
        for (const char* v : o.valid) {
            EQL_Value value(v, 1, 0, 0);
            EXPECT_EQ(a->Assign(&value), EQL_Assign_Ok) << o.type << " " << v;
        }
        // A word found in none of the lists above, so each option must refuse it.
        EQL_Value bad("Sideways", 1, 0, 0);
        EXPECT_NE(a->Assign(&bad), EQL_Assign_Ok) << o.type;
    }
}

TEST(StageOptions, HoldupBasisIsOneToThreeWithValidAsItsFirstAttribute) {
    EQL_HOLDUPBASIS_STAGE basis(true);
    EXPECT_EQ(basis.Integer(), 1);
    EXPECT_EQ(basis.EQL_VALIDValue().SetSize(), 3);
    // 3 is the top of the range and 4 the first value past it, so the pair pins the upper bound.
    EQL_Value three(3, 1, 0, 0), four(4, 1, 0, 0);
    EXPECT_EQ(basis.Assign(&three), EQL_Assign_Ok);
    EXPECT_NE(basis.Assign(&four), EQL_Assign_Ok);
    // Read after the refused 4: the failed assignment must leave the earlier 3 in place.
    EXPECT_EQ(basis.Integer(), 3);

    // Looked up in lower case here and in upper case below; both spellings must lead to the same
    // attribute.
    EQL_Containable* valid = basis.FindProperty("valid");
    ASSERT_NE(valid, nullptr);
    // Ids count from 1. VALID takes 1, and 2 leads back to the parameter object itself, which is
    // also what the name "value" maps to below.
    EXPECT_EQ(basis.FindPropertyById(1), valid);
    EXPECT_EQ(basis.FindPropertyById(2), static_cast<EQL_Containable*>(&basis));  // the parameter's own first
    int id = 0;
    EXPECT_TRUE(basis.PropertyNameToId("VALID", id));
    EXPECT_EQ(id, 1);
    // Reset so that the 2 expected next can only have been written by this lookup.
    id = 0;
    EXPECT_TRUE(basis.PropertyNameToId("value", id));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(basis.EQL_DefaultVALID(), EQL_HOLDUPBASIS_STAGE(true).EQL_DefaultVALID());
}

}  // namespace column_submodels_test
