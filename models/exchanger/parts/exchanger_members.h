// Runs of member-table rows that the exchanger side (ondrixside.h) and the exchanger stream
// (zondrixstream.h) share, each written once and used in each table where it stands. Every block
// takes the table's ROW (frame/model/members.h).
#pragma once

#include "models/common/stream_copies.h"

// The flowsheet globals both tables open with, each with the statement that assigns it; the
// pressure and temperature limits that follow are each table's own (the stream links P_MAX too).
#define KESTREL_EXCHANGER_FIRST_GLOBALS_MEMBERS(ROW) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 5) \
    ROW(GLOBAL, KTC, EQL_REALPARAMETER, 6)

// The feed's values, forward and reverse, and the product's forward values, as members of their own.
#define KESTREL_EXCHANGER_PORT_COPY_MEMBERS(ROW) \
    KESTREL_FEED_COPY_MEMBERS(ROW) \
    ROW(MEMBER, IN_F_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, IN_F_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, IN_F_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, IN_F_AVREV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, IN_F_V, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, OUT_P_F, EQL_FLOW_MOL_REV, nullptr) \
    ROW(MEMBER, OUT_P_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, OUT_P_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, OUT_P_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_H, EQL_ENTH_MOL, nullptr)

// The product's reverse-flow twins.
#define KESTREL_EXCHANGER_PRODUCT_REVERSE_MEMBERS(ROW) \
    ROW(MEMBER, OUT_P_TREV, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, OUT_P_HREV, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, OUT_P_ZREV, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_P_AVREV, EQL_FRACTION, nullptr)

// The free-water draw's values after its flow, whose row each table writes itself.
#define KESTREL_EXCHANGER_DRAW_MEMBERS(ROW) \
    ROW(MEMBER, OUT_WD_P, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, OUT_WD_T, EQL_TEMPERATURE, nullptr) \
    ROW(ARRAY, OUT_WD_Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, OUT_WD_H, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, OUT_WD_AV, EQL_FRACTION, nullptr) \
    ROW(MEMBER, OUT_WD_V, EQL_VOL_MOL, nullptr)

// The electrolyte chemistry: its identifier, the true stream's flow, enthalpy and composition, the
// generation rates, the simulation approach and the chemistry's global structure.
#define KESTREL_EXCHANGER_CHEMISTRY_MEMBERS(ROW) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, F_T, EQL_FLOW_MOL_REV, "True total mole flow") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, H_T, EQL_ENTH_MOL, "True stream molar enthalpy") \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, Z_T, S, EQL_MOLEFRACTION_WIDE, "True components molefraction", COMPONENTS) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information")

// The inlet's property sub-models, element 1 of the one the phase set chooses.
#define KESTREL_EXCHANGER_INLET_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PSOL_IN, I, EQL_PROPS_SOLID, nullptr, 1, EQL_PSOL_IN_SET1) \
    ROW(RANGED, PVAP_IN, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_IN_SET1) \
    ROW(RANGED, PLIQ_IN, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_IN_SET1) \
    ROW(RANGED, PELIQ_IN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_IN_SET1) \
    ROW(RANGED, PLIQW_IN, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQW_IN_SET1) \
    ROW(RANGED, PFLASH2_IN, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_IN_SET1) \
    ROW(RANGED, PEFLASH2_IN, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_IN_SET1) \
    ROW(RANGED, PFLASH2W_IN, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W_IN_SET1) \
    ROW(RANGED, PFLASH3_IN, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_IN_SET1)

// Whether the property models carry polymer, the segments, and the moments' components.
#define KESTREL_EXCHANGER_POLYMER_MEMBERS(ROW) \
    ROW(MEMBER, POLYMERPROP, EQL_LOGICALPARAMETER, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ZMOMC, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC, EQL_SMOM_MASS, nullptr)
