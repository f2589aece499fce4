// The pipe tee mixer: a straight-line feed "IN_F" and a leg feed "IN_LEG" mixed into one product
// "OUT_P". The product and the leg feed each take their phase properties from a property sub-model
// chosen by "VALIDPHASES" (element 1 of one of "PVAP" ... "PFLASH3" and of "PVAPLEG" ...
// "PFLASH3LEG"); the leg feed loses a number of velocity heads ("KHEAD" forward, "KHEADREV" reverse)
// through the minimum-pressure ramp; polymer and catalyst attributes of either feed and an optional
// molecular-weight distribution pass to the product.
#pragma once

#include "frame/model/protocol.h"
#include "models/tee/parts/tee_members.h"
#include "models/tee/teemixer_lists.h"

#define EQL_TEEMIXER_MEMBERS(ROW) \
    KESTREL_TEE_GLOBALS_MEMBERS(ROW) \
    ROW(MEMBER, NC, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven?") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(PORT, IN_F, EQL_MATERIALPORTRPREV, "Feed to straight line (Required)", Input, MaterialPolymer) \
    ROW(PORT, IN_LEG, EQL_MATERIALPORTRPREV, "Feed to leg (Required)", Input, MaterialPolymer) \
    ROW(PORT, OUT_P, EQL_MATERIALPORTRPREV, "Product (Required)", Output, MaterialPolymer) \
    ROW(MEMBER, AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, F_IN, EQL_FLOW_MOL, "Total molar flowrate of inlet streams") \
    ROW(MEMBER, FMASS, EQL_FLOW_MASS_REV, "Mass flowrate") \
    ROW(MEMBER, FOUT, EQL_FLOW_MOL_REV, "Molar flowrate") \
    ROW(MEMBER, FVLSTD, EQL_FLOW_VOL_REV, "Standard liquid volume flow") \
    ROW(MEMBER, FVOL, EQL_FLOW_VOL_REV, "Volumetric flowrate") \
    KESTREL_TEE_ENTHALPY_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, IN_LEG_AV, EQL_FRACTION, nullptr) \
    KESTREL_TEE_FRACTION_WEIGHT_MEMBERS(ROW) \
    ROW(MEMBER, OUT_P_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    KESTREL_TEE_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, RHOML_STD, EQL_DENS_MASS_LIQ, "Standard liquid volume mass density") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, VF, EQL_FRACTION, "Molar vapor fraction") \
    KESTREL_TEE_COMPOSITION_MEMBERS(ROW) \
    /* the leg: geometry, velocity heads, velocity and pressures */ \
    KESTREL_TEE_LEG_GEOMETRY_MEMBERS(ROW) \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop through the leg") \
    ROW(MEMBER, P_DROPC, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, PLEG, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, PSTRAIGHT, EQL_PRESSURE, nullptr) \
    /* the leg feed stream */ \
    ROW(MEMBER, HLEG, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, ZLEG, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, LF_LEG, EQL_FRACTION, "Inlet liquid molar fraction") \
    ROW(MEMBER, LF1_LEG, EQL_FRACTION, "Inlet liquid 1 molar fraction") \
    ROW(MEMBER, LF2_LEG, EQL_FRACTION, "Inlet liquid 2 molar fraction") \
    ROW(MEMBER, RHO_LEG, EQL_DENS_MOL, "Inlet mixed molar density") \
    ROW(MEMBER, RHOL_LEG, EQL_DENS_MOL_LIQ, "Inlet liquid molar density") \
    ROW(MEMBER, RHOL1_LEG, EQL_DENS_MOL_LIQ, "Inlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_LEG, EQL_DENS_MOL_LIQ, "Inlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_LEG, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    /* "Inlet" twice, as the host has always shown it */ \
    ROW(MEMBER, VF_LEG, EQL_FRACTION, "Inlet Inlet vapor molar fraction") \
    ROW(MEMBER, MWL_LEG, EQL_MOLWEIGHT, "Inlet Liquid molar weight") \
    ROW(MEMBER, MWL1_LEG, EQL_MOLWEIGHT, "Inlet Liquid 1 molar weight") \
    ROW(MEMBER, MWL2_LEG, EQL_MOLWEIGHT, "Inlet Liquid 2 molar weight") \
    ROW(MEMBER, MWV_LEG, EQL_MOLWEIGHT, "Inlet Vapor molar weight") \
    ROW(MEMBER, MW_LEG, EQL_MOLWEIGHT, "Inlet Mixture molar weight") \
    ROW(MEMBER, RHOML_LEG, EQL_DENS_MASS_LIQ, "Inlet Liquid mass density") \
    ROW(MEMBER, RHOML1_LEG, EQL_DENS_MASS_LIQ, "Inlet Liquid 1 mass density") \
    ROW(MEMBER, RHOML2_LEG, EQL_DENS_MASS_LIQ, "Inlet Liquid 2 mass density") \
    /* the property sub-models of the product and of the leg feed */ \
    KESTREL_TEE_PROPERTY_MODELS_MEMBERS(ROW) \
    /* polymer and catalyst */ \
    ROW(MEMBER, POLYMER_IN_FEED, EQL_YESNO, "Yes if feed stream contains any polymer") \
    ROW(MEMBER, POLYMER_IN_LEG, EQL_YESNO, "Yes if leg feed stream contains any polymer") \
    ROW(MEMBER, CATALYST_IN_FEED, EQL_YESNO, "Yes if feed stream contains any ZN catalyst") \
    ROW(MEMBER, CATALYST_IN_LEG, EQL_YESNO, "Yes if leg feed stream contains any ZN catalyst") \
    KESTREL_TEE_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_TEEMIXER : public EQL_GENERICMODEL {
public:
    // List helpers (teemixer_lists.h).
    EQL_TEEMIXER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_TEEMIXER)
};

KESTREL_DECLARE_HOLDERS(EQL_TEEMIXER)
