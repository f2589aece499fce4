// The Henry-Fauske relief flow method for frozen (non-equilibrium) two-phase flow. A flash of the
// base library holds the throat state at PA = ETA_CRIT P, the inlet composition and the inlet molar
// entropy. With the throat's vapour mass fraction XA, the liquid's mass heat capacity CP_L0 and the
// vapour's cp = CP_V / MWV (mass based) the polytropic exponent and the flow function are
//   N = ((1 - XA) CP_L0 / cp + 1) / ((1 - XA) CP_L0 / cp + 1 / K),
//   PSI = 1 / N - cp (1 / N - 1 / K) / DS0,   DS0 = SV0 / MWV - SL0 / MWL (kJ/(kg K)),
// the critical ratio is the root of
//   ETA_CRIT^((K - 1) / K) (1 / (2 PSI EA^2) + K / (K - 1)) = (1 - E0) / E0 (1 - ETA_CRIT) + K / (K - 1),
// and the fluxes at the exit ratio and at the critical one are
//   G2^2 = 2 P UCF3 / V2_BAR^2 ((1 - X0) V_L0 (1 - ETA_A) + X0 V_V0 K / (K - 1) (1 - ETA_A^((K - 1) / K))),
//   GC^2 = P_CRIT UCF3 / (X0 (V_VA / N - (V_VA - V_LA) (1 / N - PSI))).
// The flow is critical, at GC with the flag 1, unless ETA_CRIT is below ETA_A. "INITIALIZE" "Stage1"
// fixes G2 and GC instead of their equations.
//
// The heat capacity and the entropies are taken per unit mass, the vapour's molar values divided by
// its molecular weight: multiplied by it (kJ kg / (kmol^2 K)) they put the polytropic exponent off
// by MWV^2 and, at a low-quality inlet, the flow function below zero, where the critical-ratio
// equation has no root. With an all-vapour throat (XA = 1, E0 = EA = 1) N = K, PSI = 1 / K and the
// critical ratio is (2 / (K + 1))^(K / (K - 1)) in either form.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/parts/relief_method.h"

class KESTREL_API EQL_INITMETHODS_PSV_HFF : public kestrel::relief::StartOptionType<EQL_INITMETHODS_PSV_HFF> {
public:
    explicit EQL_INITMETHODS_PSV_HFF(bool init = true);
    ~EQL_INITMETHODS_PSV_HFF() override;
};

KESTREL_DECLARE_HOLDERS(EQL_INITMETHODS_PSV_HFF)

#define EQL_PSV_HFF_MEMBERS(ROW) \
    KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    KESTREL_RELIEF_OPTION_MEMBERS(ROW) \
    ROW(MEMBER, INITIALIZE, EQL_INITMETHODS_PSV_HFF, nullptr) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, E0, EQL_FRACTION, "Inlet vapor volume fraction") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, X0, EQL_FRACTION, "Vapor mass fraction") \
    KESTREL_RELIEF_INLET_PHASE_MEMBERS(ROW) \
    ROW(MEMBER, ETA_A, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, K, EQL_POSITIVE, "Isentropic exponent") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, CP_V, EQL_CP_MOL, "Molar vapor heat capacity, const. P") \
    ROW(MEMBER, CV_V, EQL_CV_MOL, "Molar vapor heat capacity, const. V") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS(ROW) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_RELIEF_LIQUID_HEAT_CAPACITY_MEMBERS(ROW) \
    ROW(MEMBER, S_IN, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, SL0, EQL_ENTR_MOL, "Liquid entropy") \
    ROW(MEMBER, SL10, EQL_ENTR_MOL, "Liquid 1 entropy") \
    ROW(MEMBER, SL20, EQL_ENTR_MOL, "Liquid 2 entropy") \
    ROW(MEMBER, SV0, EQL_ENTR_MOL, "Vapor entropy") \
    ROW(MEMBER, DS0, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid") \
    ROW(MEMBER, PSI, EQL_POSITIVE, "Flow function") \
    ROW(MEMBER, G2, EQL_FLUX_MASS, "Mass flux") \
    ROW(MEMBER, GC, EQL_FLUX_MASS, "Mass flux, critical") \
    ROW(MEMBER, N, EQL_POSITIVE, "Polytropic exponent") \
    ROW(MEMBER, V2_BAR, EQL_VOL_MASS, "Average exit mass volume") \
    ROW(MEMBER, V_A, EQL_VOL_MASS, "Specific mass volume") \
    ROW(MEMBER, ETA_CRIT, EQL_FRACTION, "Critical pressure ratio") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical outlet pressure") \
    ROW(MEMBER, XA, EQL_FRACTION, "Vapor mass fraction") \
    ROW(MEMBER, EA, EQL_FRACTION, "Vapor volume fraction") \
    ROW(MEMBER, V_VA, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_LA, EQL_VOL_MASS, "Liquid specific volume") \
    KESTREL_RELIEF_THROAT_MEMBERS(ROW) \
    ROW(MEMBER, RHOL1A, EQL_DENS_MOL_LIQ, "Throat liquid 1 density") \
    ROW(MEMBER, RHOL2A, EQL_DENS_MOL_LIQ, "Throat liquid 2 density") \
    ROW(MEMBER, SLA, EQL_ENTR_MOL, "Throat liquid entropy") \
    ROW(MEMBER, SL1A, EQL_ENTR_MOL, "Throat liquid 1 entropy") \
    ROW(MEMBER, SL2A, EQL_ENTR_MOL, "Throat liquid 2 entropy") \
    ROW(MEMBER, SVA, EQL_ENTR_MOL, "Throat vapor entropy") \
    ROW(MEMBER, MWVA, EQL_MOLWEIGHT, "Vapor molar weight") \
    KESTREL_RELIEF_THROAT_LIQUID_MEMBERS(ROW) \
    KESTREL_RELIEF_REFERENCE_FLASH_MEMBERS(ROW) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_PSV_HFF : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_HFF)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_HFF)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_HFF)
