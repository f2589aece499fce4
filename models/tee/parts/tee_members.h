// Runs of member-table rows that both pipe tees (teemixer.h and teesplitter.h) share, each written
// once and used in each tee's table where it stands. Every block takes the table's ROW
// (frame/model/members.h).
#pragma once

#include "models/common/polymer_members.h"

// The flowsheet globals both tees link, each with the statement that assigns it (TAMB, a variable,
// with two: its value's and its specification's).
#define KESTREL_TEE_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, ATTSET, EQL_STRINGSET, 1) \
    ROW(GLOBAL, CATATTSET, EQL_STRINGSET, 2) \
    ROW(GLOBAL, CATSITEATTSET, EQL_STRINGSET, 3) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, DISTRIBUTION, EQL_ONOFF, 9) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 14) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 15) \
    ROW(GLOBAL, NPTSMWD, EQL_INTEGERPARAMETER, 16) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, SEGATTSET, EQL_STRINGSET, 21) \
    ROW(GLOBAL, SFLOW_SCALE, EQL_REALPARAMETER, 22) \
    ROW(GLOBAL, SITEATTSET, EQL_STRINGSET, 23) \
    ROW(GLOBAL, SITESEGATTSET, EQL_STRINGSET, 24) \
    ROW(GLOBAL, SMOM_SCALE, EQL_REALPARAMETER, 25) \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 26) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 27) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 28) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 29, 30) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 31) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 32) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 33) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 34) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 35) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 36) \
    ROW(GLOBAL, UPPER, EQL_INTEGERPARAMETER, 37) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 38) \
    ROW(GLOBAL, ZMOM_SCALE, EQL_REALPARAMETER, 39)

// The molar enthalpies of the mixture at the outlet and the inlet, and of the phases.
#define KESTREL_TEE_ENTHALPY_MEMBERS(ROW) \
    ROW(MEMBER, H, EQL_ENTH_MOL, "Mixture molar enthalpy") \
    ROW(MEMBER, H_IN, EQL_ENTH_MOL, "Mixture inlet molar enthalpy") \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy")

// The liquid fractions and the molar weights of the mixture and the phases.
#define KESTREL_TEE_FRACTION_WEIGHT_MEMBERS(ROW) \
    ROW(MEMBER, LF, EQL_FRACTION, "Molar liquid fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Molar liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Molar liquid 2 fraction") \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Mixture molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight")

// The molar densities of the mixture and the liquids, and the liquids' mass densities.
#define KESTREL_TEE_DENSITY_MEMBERS(ROW) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Mixture molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density")

// The components' standard liquid volumes, and the compositions of the phases and of the mixture at
// the outlet and the inlet.
#define KESTREL_TEE_COMPOSITION_MEMBERS(ROW) \
    ROW(ARRAY, VLSTDC, S, EQL_VOL_MOL_LIQ, "Component standard liquid volume", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid equilibrium mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 equilibrium mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 equilibrium mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor equilibrium mole fraction", COMPONENTS) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Mixture outlet mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, "Mixture inlet mole fraction", COMPONENTS)

// The leg's geometry, its velocity heads forward, in reverse and in use, and the velocity in it.
#define KESTREL_TEE_LEG_GEOMETRY_MEMBERS(ROW) \
    ROW(MEMBER, A, EQL_AREA, "Cross-sectional area for flow") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Effective diameter") \
    ROW(MEMBER, KHEAD, EQL_CONSTANT, "Number of velocity heads") \
    ROW(MEMBER, KHEADREV, EQL_CONSTANT, "Number of velocity heads for reverse flow") \
    ROW(MEMBER, KH, EQL_CONSTANT, "Number of velocity heads to use in equation (depending on forward or reverse flow)") \
    ROW(MEMBER, VEL, EQL_VELOCITY_REV, "Velocity")

// The property sub-models of the main stream and of the leg, element 1 of the one the phase set
// chooses.
#define KESTREL_TEE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PVAPLEG, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPLEG_SET1) \
    ROW(RANGED, PLIQLEG, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQLEG_SET1) \
    ROW(RANGED, PFLASH2LEG, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2LEG_SET1) \
    ROW(RANGED, PFLASH3LEG, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3LEG_SET1)

// The polymer and catalyst of the components, their attribute sets and scales, the moments' scales,
// the tee's inlet attributes, and the molecular-weight distribution: its sampling points and the
// fractions at them.
#define KESTREL_TEE_POLYMER_MEMBERS(ROW) \
    KESTREL_POLYMER_SELECTION_MEMBERS(ROW) \
    ROW(ARRAY, POLSCALAR_IN, S, EQL_POLATTRIBUTES, nullptr, ATTS) \
    ROW(ARRAY, POLSEG_IN, SS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SEGATTS) \
    ROW(ARRAY, POLSITE_IN, IS, EQL_POLATTRIBUTES, nullptr, SITES, SITEATTS) \
    ROW(ARRAY, POLSITESEG_IN, SIS, EQL_POLATTRIBUTES, nullptr, SEGMENTS, SITES, SITESEGATTS) \
    ROW(ARRAY, CATSCALAR_IN, S, EQL_POLATTRIBUTES, nullptr, CATATTS) \
    ROW(ARRAY, CATSITE_IN, IS, EQL_POLATTRIBUTES, nullptr, SITES, CATSITEATTS) \
    ROW(MEMBER, RSET, EQL_INTEGERSET, nullptr) \
    ROW(RANGED, RARRAY, I, EQL_INTEGERPARAMETER, nullptr, 1, EQL_RARRAY_SET1) \
    ROW(ARRAY, W, I, EQL_POS_LARGE, nullptr, RSET)
