// The Schmidt-Westphal relief flow method, an omega method for a two-phase inlet. From the inlet's
// phase data it forms the liquid and vapour specific volumes, the vapour mass fraction from the
// vapour volume fraction "E0", the mixture volume "V_0", the heat of evaporation "DH_V0" (MJ/kg),
// the absolute temperature "T0" and the liquid's heat capacity (the base library's; with vapour
// only the vapour's), the inlet vapour pressure "P_T0" from the phase factors of the device's flash
// and the degree of subcooling "ETA_S" = P_T0 / P. The compressibility factor
//   OMIGA = X0 (V_V0 - V_L0) / V_0 + ETA_S CP_L0 KJ_TO_J P UCF3 T0 / V_0 ((V_V0 - V_L0) / (DH_V0 MJ_TO_J))^2
// sets the minimum subcooling "ETA_SMIN" = 2 OMIGA / (1 + 2 OMIGA). At run time the regime gives
// the critical ratio and the flow function: liquid while ETA_S is below ETA_SMIN, vapour while ETA_S
// exceeds 1.001, two-phase between them (the two-phase ratio the root of an implicit omega
// equation). The flow is critical while "ETA_A" does not exceed the critical ratio, and the flux is
// FLUX = (2 PSI_SQ P UCF3 / V_0)^0.5.
//
// "FlowFunction_2p" carries no guard of its own: its logarithm and divisions rely on the lower bound
// 0.0001 of "ETA" and on a positive "ETA_S".
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/relief_method.h"

#define EQL_PSV_SW_MEMBERS(ROW) \
    KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    KESTREL_RELIEF_OPTION_MEMBERS(ROW) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, P_T0, EQL_PRESSURE, "Inlet vapor pressure") \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, T0, EQL_TEMPERATURE_ABS, "Inlet temperature") \
    ROW(MEMBER, E0, EQL_FRACTION, "Inlet vapor volume fraction") \
    ROW(MEMBER, DH_V0, EQL_ENTH_MASS, "Inlet heat of evaporation") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, V_0, EQL_VOL_MASS, "Specific volume") \
    ROW(MEMBER, X0, EQL_FRACTION, "Vapor mass fraction") \
    KESTREL_RELIEF_PHASE_FACTOR_MEMBERS(ROW) \
    ROW(MEMBER, ETA_S, EQL_POSITIVE, "Degree of subcooling") \
    ROW(MEMBER, OMIGA_GAS, EQL_POS_LARGE, "Gas compressibility factor") \
    ROW(MEMBER, OMIGA, EQL_POS_LARGE, "Compressibility factor") \
    ROW(MEMBER, ETA_SMIN, EQL_POSITIVE, "Minimum subcooling") \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, nullptr) \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, nullptr) \
    KESTREL_RELIEF_INLET_PHASE_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Molar ratio of the first liquid phase to the total liquid mixture") \
    ROW(MEMBER, ETA, EQL_POSITIVE, "Pressure ratio") \
    ROW(MEMBER, ETA_CRIT, EQL_FRACTION, "Critical pressure ratio") \
    ROW(MEMBER, ETA_CRIT_LIQ, EQL_POSITIVE, "Liquid critical pressure ratio") \
    ROW(MEMBER, ETA_CRIT_2P, EQL_FRACTION, "2-phase critical pressure ratio") \
    ROW(MEMBER, ETA_CRIT_VAP, EQL_FRACTION, "Vapor critical pressure ratio") \
    ROW(MEMBER, ETA_A, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical pressure") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, PSI_SQ, EQL_POSITIVE, "Flow function") \
    ROW(MEMBER, PSI_SQ_LIQ, EQL_POSITIVE, "Liquid flow function") \
    ROW(MEMBER, PSI_SQ_2P, EQL_POSITIVE, "2-phase flow function") \
    ROW(MEMBER, PSI_SQ_VAP, EQL_POSITIVE, "Vapor flow function") \
    ROW(MEMBER, K, EQL_POSITIVE, "Isentropic exponent") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, CP_V, EQL_CP_MOL, "Molar vapor heat capacity, const. P") \
    ROW(MEMBER, CV_V, EQL_CV_MOL, "Molar vapor heat capacity, const. V") \
    KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS(ROW) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_RELIEF_LIQUID_HEAT_CAPACITY_MEMBERS(ROW) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_PSV_SW : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_SW)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_SW)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_SW)
