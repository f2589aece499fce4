// One stream of a multi-stream exchanger: a chain of exchanger sides, the zones "ZONE"(i) over
// "ZONES", numbered from "N0" (the zone that takes the feed) to "NZ" (the zone that delivers the
// product and the water draw); either end may be the larger number. The stream has no ports: the
// enclosing exchanger reaches its feed ("IN_F_..."), product ("OUT_P_...") and water draw
// ("OUT_WD_...") variables and its zone duties "Q".
//
// The equations tie the feed to zone "N0", the product and draw to zone "NZ", each zone of "INDEX"
// to the zone below it, split the stream's pressure change over the zones by "DP_RATIO" and add up
// the duties. With the pressure drop calculated and the inlet evaluated by the stream itself, one
// inlet property model of the kind "VALIDPHASES" names exists: nine conditional arrays (RANGED
// rows: each set is declared after its array and registered before it), element 1 only.
// "FEEDFLASH" belongs to the enclosing model, and the zones bind theirs to it.
#pragma once

#include "frame/model/protocol.h"
#include "models/exchanger/ondrixside.h"
#include "models/exchanger/zondrixstream_lists.h"

#define EQL_ZONDRIXSTREAM_MEMBERS(ROW) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 5) \
    ROW(GLOBAL, KTC, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 10) \
    ROW(EXTERNAL, FEEDFLASH, EQL_YESNO) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, N0, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NZ, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, ZONES, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, INDEX, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "The model is pressure driven") \
    ROW(MEMBER, PRESOPT, EQL_PRESOPTTYPE, "Pressure drop option") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, DECANT, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF, "Pressure drop coefficient") \
    ROW(ARRAY, DP_RATIO, I, EQL_FRACTION, nullptr, ZONES) \
    ROW(MEMBER, F, EQL_FLOW_MOL_REV, "Molar flow rate") \
    ROW(MEMBER, PDROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, PDROPC, EQL_PRESS_DIFF, "Clipped pressure drop, clip to zero") \
    ROW(MEMBER, PDROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(ARRAY, Q, I, EQL_ENTHFLOW, "Zone duty", ZONES) \
    ROW(MEMBER, QTOTAL, EQL_ENTHFLOW, "Total Stream Duty") \
    ROW(MEMBER, BETA_IN, EQL_FRACTION, "Inlet split fractions") \
    ROW(MEMBER, H_IN, EQL_ENTH_MOL, "Inlet mixture molar enthalpy") \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid 1") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Inlet enthalpy of liquid 2") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Inlet enthalpy of vapor") \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Inlet liquid fraction") \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Inlet liquid 1 fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Inlet liquid 2 fraction") \
    ROW(MEMBER, MW_IN, EQL_MOLWEIGHT, "Inlet total mol. wt.") \
    ROW(MEMBER, MWL_IN, EQL_MOLWEIGHT, "Inlet liquid mol. wt.") \
    ROW(MEMBER, MWL1_IN, EQL_MOLWEIGHT, "Inlet liquid 1 mol. wt.") \
    ROW(MEMBER, MWL2_IN, EQL_MOLWEIGHT, "Inlet liquid 2 mol. wt.") \
    ROW(MEMBER, MWV_IN, EQL_MOLWEIGHT, "Inlet vapor mol. wt.") \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Outlet mixture density") \
    ROW(MEMBER, RHO_IN, EQL_DENS_MOL, "Inlet mixture density") \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor density") \
    ROW(MEMBER, TIN, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet vapor fraction") \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, "Inlet mixture mole fraction", COMPONENTS) \
    ROW(MEMBER, IN_F_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, IN_F_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, IN_F_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, IN_F_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, IN_F_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, IN_F_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, IN_F_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, IN_F_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, IN_F_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, IN_F_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, IN_F_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, OUT_P_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, OUT_P_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, OUT_P_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, OUT_P_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, OUT_P_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_P_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, OUT_P_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, OUT_P_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, OUT_P_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_WD_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, OUT_WD_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, OUT_WD_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, OUT_WD_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_WD_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, OUT_WD_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_WD_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, F_T, EQL_FLOW_MOL_REV, "True total mole flow") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, H_T, EQL_ENTH_MOL, "True stream molar enthalpy") \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, Z_T, S, EQL_MOLEFRACTION_WIDE, "True components molefraction", COMPONENTS) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(ARRAY, ZONE, I, EQL_ONDRIXSIDE, nullptr, ZONES) \
    ROW(RANGED, PSOL_IN, I, EQL_PROPS_SOLID, nullptr, 1, EQL_PSOL_IN_SET1) \
    ROW(RANGED, PVAP_IN, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_IN_SET1) \
    ROW(RANGED, PLIQ_IN, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_IN_SET1) \
    ROW(RANGED, PELIQ_IN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_IN_SET1) \
    ROW(RANGED, PLIQW_IN, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQW_IN_SET1) \
    ROW(RANGED, PFLASH2_IN, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_IN_SET1) \
    ROW(RANGED, PEFLASH2_IN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_IN_SET1) \
    ROW(RANGED, PFLASH2W_IN, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W_IN_SET1) \
    ROW(RANGED, PFLASH3_IN, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_IN_SET1) \
    ROW(MEMBER, POLYMERPROP, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr)

KESTREL_DECLARE_ARRAY(I, EQL_ONDRIXSIDE)

class KESTREL_API EQL_ZONDRIXSTREAM : public EQL_GENERICMODEL {
public:
    // List helper (zondrixstream_lists.h).
    EQL_ZONDRIXSTREAM_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ZONDRIXSTREAM)
};

KESTREL_DECLARE_HOLDERS(EQL_ZONDRIXSTREAM)
