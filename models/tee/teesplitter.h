// The pipe tee splitter: one feed "IN_F" split into a straight-line product "OUT_P" and a leg
// product "OUT_LEG". The straight line and the leg each take their phase properties from a property
// sub-model chosen by "VALIDPHASES" (element 1 of one of "PVAP" ... "PFLASH3" and of "PVAPLEG" ...
// "PFLASH3LEG"); the leg loses a number of velocity heads ("KHEAD" forward, "KHEADREV" reverse)
// through the minimum-pressure ramp; polymer and catalyst attributes and an optional molecular-weight
// distribution pass through to both products.
//
// The per-product arrays run over sets of the names "leg" and "product" (NAMED rows: the set is
// declared after its array and registered before it); the equations address the elements as "LEG"
// and "PRODUCT" too, which the host's lookup by name finds whatever the case.
#pragma once

#include "frame/model/protocol.h"
#include "models/tee/parts/tee_members.h"
#include "models/tee/teesplitter_lists.h"

#define EQL_TEESPLITTER_MEMBERS(ROW) \
    KESTREL_TEE_GLOBALS_MEMBERS(ROW) \
    ROW(MEMBER, NS, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven?") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    /* the description of IN_F has no closing parenthesis, as the host has always shown it */ \
    ROW(PORT, IN_F, EQL_MATERIALPORTRPREV, "Feed (Required", Input, MaterialPolymer) \
    ROW(PORT, OUT_P, EQL_MATERIALPORTRPREV, "Product to straight line (Required)", Output, MaterialPolymer) \
    ROW(PORT, OUT_LEG, EQL_MATERIALPORTRPREV, "Product to leg (Required)", Output, MaterialPolymer) \
    ROW(MEMBER, AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, F_IN, EQL_FLOW_MOL, "Total molar flowrate of inlet streams") \
    ROW(NAMED, FMASS, S, EQL_FLOW_MASS_REV, "Mass flowrate", 1, EQL_FMASS_SET1) \
    ROW(NAMED, FOUT, S, EQL_FLOW_MOL_REV, "Molar flowrate", 1, EQL_FOUT_SET1) \
    ROW(NAMED, FVLSTD, S, EQL_FLOW_VOL_REV, "Standard liquid volume flow", 1, EQL_FVLSTD_SET1) \
    ROW(NAMED, FVOL, S, EQL_FLOW_VOL_REV, "Volumetric flowrate", 1, EQL_FVOL_SET1) \
    KESTREL_TEE_ENTHALPY_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_AV, EQL_FRACTION, nullptr) \
    KESTREL_TEE_FRACTION_WEIGHT_MEMBERS(ROW) \
    ROW(MEMBER, OUT_P_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_LEG_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop through the leg") \
    ROW(MEMBER, P_DROPC, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(NAMED, SF, S, EQL_FRACTION, "Material stream split fraction", 1, EQL_SF_SET1) \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    KESTREL_TEE_DENSITY_MEMBERS(ROW) \
    ROW(NAMED, RHOML_STD, S, EQL_DENS_MASS_LIQ, "Standard liquid volume mass density", 1, EQL_RHOML_STD_SET1) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, VF, EQL_FRACTION, "Molar vapor fraction") \
    KESTREL_TEE_COMPOSITION_MEMBERS(ROW) \
    /* the leg: geometry, velocity heads and velocity */ \
    KESTREL_TEE_LEG_GEOMETRY_MEMBERS(ROW) \
    /* the leg stream */ \
    ROW(MEMBER, HLEG, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, ZLEG, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, LF_LEG, EQL_FRACTION, "leg liquid molar fraction") \
    ROW(MEMBER, LF1_LEG, EQL_FRACTION, "leg liquid 1 molar fraction") \
    ROW(MEMBER, LF2_LEG, EQL_FRACTION, "leg liquid 2 molar fraction") \
    ROW(MEMBER, RHO_LEG, EQL_DENS_MOL, "leg mixed molar density") \
    ROW(MEMBER, RHOL_LEG, EQL_DENS_MOL_LIQ, "leg liquid molar density") \
    ROW(MEMBER, RHOL1_LEG, EQL_DENS_MOL_LIQ, "leg liquid 1 molar density") \
    ROW(MEMBER, RHOL2_LEG, EQL_DENS_MOL_LIQ, "leg liquid 2 molar density") \
    ROW(MEMBER, RHOV_LEG, EQL_DENS_MOL_VAP, "leg vapor molar density") \
    ROW(MEMBER, VF_LEG, EQL_FRACTION, "leg vapor molar fraction") \
    ROW(MEMBER, MWL_LEG, EQL_MOLWEIGHT, "leg Liquid molar weight") \
    ROW(MEMBER, MWL1_LEG, EQL_MOLWEIGHT, "leg Liquid 1 molar weight") \
    ROW(MEMBER, MWL2_LEG, EQL_MOLWEIGHT, "leg Liquid 2 molar weight") \
    ROW(MEMBER, MWV_LEG, EQL_MOLWEIGHT, "leg Vapor molar weight") \
    ROW(MEMBER, MW_LEG, EQL_MOLWEIGHT, "leg Mixture molar weight") \
    ROW(MEMBER, RHOML_LEG, EQL_DENS_MASS_LIQ, "leg Liquid mass density") \
    ROW(MEMBER, RHOML1_LEG, EQL_DENS_MASS_LIQ, "leg Liquid 1 mass density") \
    ROW(MEMBER, RHOML2_LEG, EQL_DENS_MASS_LIQ, "leg Liquid 2 mass density") \
    /* the property sub-models of the straight line and of the leg */ \
    KESTREL_TEE_PROPERTY_MODELS_MEMBERS(ROW) \
    /* polymer and catalyst */ \
    ROW(MEMBER, POLYMER_IN_FEED, EQL_YESNO, "Yes if feed stream contains any polymer") \
    ROW(MEMBER, CATALYST_IN_FEED, EQL_YESNO, "Yes if feed stream contains any ZN catalyst") \
    KESTREL_TEE_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_TEESPLITTER : public EQL_GENERICMODEL {
public:
    // List helpers (teesplitter_lists.h).
    EQL_TEESPLITTER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_TEESPLITTER)
};

KESTREL_DECLARE_HOLDERS(EQL_TEESPLITTER)
