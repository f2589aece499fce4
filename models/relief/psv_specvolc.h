// The volume fit of the integral relief methods. The inlet state (pressure P, composition Z, molar
// entropy S_IN, or on true components the true flow FIN, composition ZIN and entropy S_INO) is
// flashed at constant entropy at three pressures below the inlet:
//   P1 = min(P, P_T0), P_T0 the inlet's vapour pressure from the phase factors;
//   P3 = P1 / 2 while POUT < P1 / 2, else max(P1 - 0.1, 0.001) while P1 - POUT < 0.1, else POUT;
//   P2 = (P1 + P3) / 2.
// Each point's molar volume V_Ek = LFEk / RHOLEk + VFEk / RHOVEk gives the two factors of the law
//   v(p) = V_E1 (1 + alpha ((P1 / p)^beta - 1))
// through the three points: DV1 = V_E2 - V_E1 and DV2 = V_E3 - V_E1 (floored at EPS and DV1 + EPS)
// fix alpha from point 2 and beta as the root of
//   RESID = -[((P1 / P2)^beta - 1) - (DV1 / DV2) ((P1 / P3)^beta - 1)] = 0
// at which RESID does not fall with beta (DERIV >= 0): |RESID| + max(-DERIV, 0) = 0. The root beta
// = 0 that every data has is thus left out where RESID falls there. The holder reads the factors
// SIM_ALPHA and SIM_BETA (copies of SIM_ALPHA_X and SIM_BETA_X by the base library's copy), the
// volume per kilogram at point 1, V_A = V_E1 / MW, and P1. Apart from the floors of DV1 and DV2 no
// divisor is guarded (the densities, MW and the pressures); a zero one is the evaluator's error.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/parts/relief_method.h"
#include "models/relief/psv_specvolc_lists.h"

// The variables of one point of the fit.
#define KESTREL_VOLUME_FIT_POINT_MEMBERS(ROW, P, T, V_E, LFE, LF1E, LF2E, VFE, RHOVE, RHOLE, RHOL1E, RHOL2E, BETAE) \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, V_E, EQL_VOL_MOL, "Specific molar volume") \
    ROW(MEMBER, LFE, EQL_FRACTION, "Liquid fraction") \
    ROW(MEMBER, LF1E, EQL_FRACTION, "Liquid fraction") \
    ROW(MEMBER, LF2E, EQL_FRACTION, "Liquid fraction") \
    ROW(MEMBER, VFE, EQL_FRACTION, "Vapor fraction") \
    ROW(MEMBER, RHOVE, EQL_DENS_MOL_VAP, "Vapor density") \
    ROW(MEMBER, RHOLE, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, RHOL1E, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, RHOL2E, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, BETAE, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid")

// The flash triad of one point, each array before its index set.
#define KESTREL_VOLUME_FIT_FLASH_MEMBERS(ROW, A2, EA2, A3, A2SET, EA2SET, A3SET) \
    ROW(RANGED, A2, I, EQL_PROPS_FLASH2_ENTR, nullptr, 1, A2SET) \
    ROW(RANGED, EA2, I, EQL_PROPS_EFLASH, nullptr, 1, EA2SET) \
    ROW(RANGED, A3, I, EQL_PROPS_FLASH3_ENTR, nullptr, 1, A3SET)

#define EQL_PSV_SPECVOLC_MEMBERS(ROW) \
    KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, S_IN, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, POUT, EQL_PRESSURE, "Outlet pressure") \
    ROW(MEMBER, P_T0, EQL_PRESSURE, "Inlet vapor pressure") \
    KESTREL_RELIEF_PHASE_FACTOR_MEMBERS(ROW) \
    ROW(MEMBER, SIM_ALPHA, EQL_CONSTANT, "Simpson alpha factor") \
    ROW(MEMBER, SIM_BETA, EQL_NOTYPE, "Simpson beta factor") \
    ROW(MEMBER, SIM_ALPHA_X, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, SIM_BETA_X, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, V_E0, EQL_VOL_MOL, "Specific molar volume") \
    ROW(MEMBER, V_A, EQL_VOL_MASS, "Specific mass volume") \
    ROW(MEMBER, DV1_X, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, DV2_X, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, DV1, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, DV2, EQL_VOL_MOL, nullptr) \
    ROW(MEMBER, DERIV, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RESID, EQL_NOTYPE, nullptr) \
    KESTREL_VOLUME_FIT_POINT_MEMBERS(ROW, P1, T1, V_E1, LFE1, LF1E1, LF2E1, VFE1, RHOVE1, RHOLE1, RHOL1E1, RHOL2E1, BETAE1) \
    KESTREL_VOLUME_FIT_POINT_MEMBERS(ROW, P2, T2, V_E2, LFE2, LF1E2, LF2E2, VFE2, RHOVE2, RHOLE2, RHOL1E2, RHOL2E2, BETAE2) \
    KESTREL_VOLUME_FIT_POINT_MEMBERS(ROW, P3, T3, V_E3, LFE3, LF1E3, LF2E3, VFE3, RHOVE3, RHOLE3, RHOL1E3, RHOL2E3, BETAE3) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(MEMBER, FP1, EQL_FLOW_MOL, "Internal true flow at point 1") \
    ROW(MEMBER, FP2, EQL_FLOW_MOL, "Internal true flow at point 2") \
    ROW(MEMBER, FP3, EQL_FLOW_MOL, "Internal true flow at point 3") \
    ROW(MEMBER, FIN, EQL_FLOW_MOL, "Internal true flow") \
    ROW(ARRAY, GENP1, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate at point 1", COMPONENTS) \
    ROW(ARRAY, GENP2, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate at point 2", COMPONENTS) \
    ROW(ARRAY, GENP3, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate at point 3", COMPONENTS) \
    ROW(MEMBER, S_INO, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, S_INP1, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, S_INP2, EQL_ENTR_MOL, nullptr) \
    ROW(MEMBER, S_INP3, EQL_ENTR_MOL, nullptr) \
    ROW(ARRAY, ZIN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, ZP1, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, ZP2, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, ZP3, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_VOLUME_FIT_FLASH_MEMBERS(ROW, ENTR_2P1, ENTR_2EP1, ENTR_3P1, EQL_ENTR_2P1_SET1, EQL_ENTR_2EP1_SET1, EQL_ENTR_3P1_SET1) \
    KESTREL_VOLUME_FIT_FLASH_MEMBERS(ROW, ENTR_2P2, ENTR_2EP2, ENTR_3P2, EQL_ENTR_2P2_SET1, EQL_ENTR_2EP2_SET1, EQL_ENTR_3P2_SET1) \
    KESTREL_VOLUME_FIT_FLASH_MEMBERS(ROW, ENTR_2P3, ENTR_2EP3, ENTR_3P3, EQL_ENTR_2P3_SET1, EQL_ENTR_2EP3_SET1, EQL_ENTR_3P3_SET1) \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_PSV_SPECVOLC : public EQL_GENERICMODEL {
public:
    // List helpers (psv_specvolc_lists.h).
    EQL_PSV_SPECVOLC_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PSV_SPECVOLC)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_SPECVOLC)
