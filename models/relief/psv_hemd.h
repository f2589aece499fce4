// The ideal homogeneous-equilibrium relief flow method (DIERS), in its two-point form. A flash of
// the base library holds the reference state at PA = HEM_ETA P, the inlet composition and the inlet
// molar entropy (isentropic from the inlet); the mass-specific volumes of the inlet "V_0" and of the
// reference state "V_A" give the HEM coefficient
//   HEM_A1 = (V_A / V_0 - 1) HEM_ETA / max(EPS, 1 - HEM_ETA),   HEM_A = max(1e-05, HEM_A1),
// the critical pressure ratio is the root of
//   (eta + a (1 - eta))^2 = -2 a (a ln eta + (a - 1)(1 - eta)),
// and the fluxes at the exit ratio and at the critical ratio are
//   G2^2 = -2 P UCF3 (a ln ETA_A + (a - 1)(1 - ETA_A)) / (V_0 (1 + a ((1 - ETA_A) + EPS) / ETA_A)^2),
//   GC^2 = P UCF3 ETA_CRIT^2 / (a V_0).
// The flow is critical, at GC with the flag 1, unless ETA_CRIT is below ETA_A. With a = omega the
// critical ratio is that of the omega method, eta^2 + (w^2 - 2w)(1 - eta)^2 + 2 w^2 ln eta +
// 2 w^2 (1 - eta) = 0. "INITIALIZE" "Stage1" fixes G2 and GC instead of their equations.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/parts/relief_method.h"

class KESTREL_API EQL_INITMETHODS_PSV_HEMD : public kestrel::relief::StartOptionType<EQL_INITMETHODS_PSV_HEMD> {
public:
    explicit EQL_INITMETHODS_PSV_HEMD(bool init = true);
    ~EQL_INITMETHODS_PSV_HEMD() override;
};

KESTREL_DECLARE_HOLDERS(EQL_INITMETHODS_PSV_HEMD)

#define EQL_PSV_HEMD_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 4) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(MEMBER, INITIALIZE, EQL_INITMETHODS_PSV_HEMD, nullptr) \
    ROW(MEMBER, T, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, V_0, EQL_VOL_MASS, "Specific volume") \
    ROW(MEMBER, X0, EQL_FRACTION, "Vapor mass fraction") \
    KESTREL_RELIEF_INLET_PHASE_MEMBERS(ROW) \
    ROW(MEMBER, ETA_A, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS(ROW) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, S_IN, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, SV0, EQL_ENTR_MOL, "Vapor entropy") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid") \
    ROW(MEMBER, HEM_A, EQL_NOTYPE, "HEM a coefficient") \
    ROW(MEMBER, HEM_A1, EQL_NOTYPE, "HEM a coefficient") \
    ROW(MEMBER, HEM_ETA, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, G2, EQL_FLUX_MASS, "Mass flux") \
    ROW(MEMBER, GC, EQL_FLUX_MASS, "Critical mass flux") \
    ROW(MEMBER, V_A, EQL_VOL_MASS, "Mass specific volume") \
    ROW(MEMBER, ETA_CRIT, EQL_FRACTION, "Critical pressure ratio") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical pressure") \
    ROW(MEMBER, XA, EQL_FRACTION, "Vapor mass fraction") \
    ROW(MEMBER, V_VA, EQL_VOL_MASS, "Vapor mass specific volume") \
    ROW(MEMBER, V_LA, EQL_VOL_MASS, "Liquid mass specific volume") \
    ROW(MEMBER, TA, EQL_TEMPERATURE, "Reference temperature") \
    ROW(MEMBER, PA, EQL_PRESSURE, "Reference pressure") \
    ROW(MEMBER, LFA, EQL_FRACTION, "Reference liquid molar fraction") \
    ROW(MEMBER, LF1A, EQL_FRACTION, "Reference liquid 1 molar fraction") \
    ROW(MEMBER, LF2A, EQL_FRACTION, "Reference liquid 2 molar fraction") \
    ROW(MEMBER, VFA, EQL_FRACTION, "Reference vapor fraction") \
    ROW(MEMBER, RHOVA, EQL_DENS_MOL_VAP, "Reference vapor density") \
    ROW(MEMBER, RHOLA, EQL_DENS_MOL_LIQ, "Reference liquid density") \
    ROW(MEMBER, RHOL1A, EQL_DENS_MOL_LIQ, "Reference liquid 1 density") \
    ROW(MEMBER, RHOL2A, EQL_DENS_MOL_LIQ, "Reference liquid 2 density") \
    ROW(MEMBER, MWVA, EQL_MOLWEIGHT, "Reference vapor molar wt.") \
    ROW(MEMBER, MWLA, EQL_MOLWEIGHT, "Reference liquid molar wt.") \
    ROW(MEMBER, MWL1A, EQL_MOLWEIGHT, "Reference liquid 1 molar wt.") \
    ROW(MEMBER, MWL2A, EQL_MOLWEIGHT, "Reference liquid 2 molar wt.") \
    ROW(MEMBER, BETAA, EQL_FRACTION, "Reference molar ratio of first liquid phase to total liquid") \
    KESTREL_RELIEF_REFERENCE_FLASH_MEMBERS(ROW) \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_PSV_HEMD : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_HEMD)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_HEMD)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_HEMD)
