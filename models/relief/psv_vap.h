// The compressible vapour relief flow method: the isentropic nozzle of an ideal gas of constant
// exponent. The base library gives the vapour's molar heat capacities at the inlet; their ratio,
// held at 1.00001 or more, is the exponent K, from which the critical pressure ratio
// (2 / (1 + K))^(K / (K - 1)) and the critical pressure follow. While the exit pressure ratio
// "ETA_A" does not exceed the critical one the flow is critical ("CRITICAL_FLOW" 1) at the critical
// ratio, otherwise sub-critical at "ETA_A". The flow function
//   PSI_SQ = K / (K - 1) (ETA^(2/K) - ETA^((K + 1)/K))
// gives the mass flux: FLUX |FLUX + EPS| (1 - AREA_RATIO^2) UCF8 = 2 PSI_SQ P RHO MW.
// The device ties "RHO", "MW", "AREA_RATIO", "T", "P", "Y" and "ETA_A" and reads "FLUX" and
// "CRITICAL_FLOW".
#pragma once

#include "frame/model/protocol.h"

#define EQL_PSV_VAP_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 4) \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, RHO, EQL_DENS_MOL, nullptr) \
    ROW(MEMBER, AREA_RATIO, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, K, EQL_POSITIVE, "Isentropic exponent") \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, CP_V, EQL_CP_MOL, "Molar vapor heat capacity, con P") \
    ROW(MEMBER, CV_V, EQL_CV_MOL, "Molar vapor heat capacity, con V") \
    ROW(MEMBER, ETA, EQL_POSITIVE, "Pressure ratio") \
    ROW(MEMBER, ETA_CRIT, EQL_FRACTION, "Critical pressure ratio") \
    ROW(MEMBER, ETA_A, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical pressure") \
    ROW(MEMBER, PSI_SQ, EQL_POS_LARGE, "Flow function")

class KESTREL_API EQL_PSV_VAP : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_VAP)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_VAP)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_VAP)
