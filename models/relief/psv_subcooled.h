// The subcooled-liquid relief flow method, the omega method of Leung and Grolmes for a liquid that
// enters subcooled or saturated and flashes in the nozzle. The liquid's molar heat capacity comes from
// the base library (one liquid, or the mean of two weighted by "BETA"; with polymer attributes the
// polymer routine's), with the phases' specific volumes and the latent heat it gives the omega
// parameter
//   OMEGA V_L0 = 0.001 CP_L0 (T + UCF12) P_SAT BAR_TO_N_M2 ((V_V0 - V_L0) / (GJ_TO_KJ dh))^2,
// dh = HV / MWV - HL / MWL, the heat capacity in kJ/(kg K) and the latent heat in kJ/kg. The
// saturation pressure follows from the inlet pressure and the phase factors of the device's flash.
// Below the transition ratio "TEST_CONDITION" = (2 OMEGA - 1) / (2 OMEGA) (high subcooling) the
// flow chokes at the saturation pressure, GC^2 = 2 rho_l (P - P_SAT); above it at a closed-form
// critical ratio with GC^2 = P ETA_CRIT^2 rho_l / (OMEGA ETA_SAT). The sub-critical flux "G2" at
// the exit ratio "ETA" is the all-liquid one, G2^2 = 2 rho_l (P - ETA P), while the exit pressure
// lies above the saturation pressure (ETA_SAT < ETA: the liquid never flashes), otherwise the omega
// form of the flashing nozzle; the two meet at ETA = ETA_SAT. Above the saturation pressure the
// flashing form has no root at or above 0 wherever 1 + OMEGA (ETA_SAT / ETA - 1) is 0 or less (a
// cold liquid: water at 25 C from 10 bar to the atmosphere). The flux is G2 with the flag 0 while
// the critical ratio is below "ETA", GC with the flag 1 otherwise.
//
// The transition ratio is not the published one, 2 OMEGA / (1 + 2 OMEGA): the critical ratio jumps
// from ETA_SAT to 1 where ETA_SAT meets it, and it is negative for OMEGA below 0.5, where the
// low-subcooling form always holds.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/relief_method.h"

#define EQL_PSV_SUBCOOLED_MEMBERS(ROW) \
    ROW(GLOBAL, BAR_TO_N_M2, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, GJ_TO_KJ, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 5) \
    KESTREL_RELIEF_OPTION_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Molar ratio of first liquid phase to total liquid") \
    KESTREL_RELIEF_LIQUID_HEAT_CAPACITY_MEMBERS(ROW) \
    ROW(MEMBER, CRITICAL_FLOW, EQL_REALVARIABLE, "Critical flow flag (1=critical)") \
    ROW(MEMBER, GC, EQL_FLUX_MASS, "Mass flux, critical") \
    ROW(MEMBER, G2, EQL_FLUX_MASS, "Mass flux, sub-critical") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, nullptr) \
    ROW(MEMBER, ETA, EQL_POSITIVE, "Exit pressure ratio") \
    ROW(MEMBER, ETA_CRIT, EQL_POSITIVE, "Critical pressure ratio") \
    ROW(MEMBER, ETA_SAT, EQL_POSITIVE, "Saturation pressure ratio") \
    ROW(MEMBER, FLUX, EQL_FLUX_MASS, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical pressure") \
    ROW(MEMBER, P_SAT, EQL_PRESSURE, "Saturation pressure at inlet conditions") \
    ROW(MEMBER, P_OUT, EQL_PRESSURE, "Exit pressure") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, OMEGA, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Inlet liquid molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Inlet vapor molar enthalpy") \
    KESTREL_RELIEF_LIQUID_COMPOSITIONS_MEMBERS(ROW) \
    KESTREL_RELIEF_PHASE_FACTOR_MEMBERS(ROW) \
    ROW(MEMBER, TEST_CONDITION, EQL_NOTYPE, nullptr) \
    KESTREL_RELIEF_POLYMER_MEMBERS(ROW)

class KESTREL_API EQL_PSV_SUBCOOLED : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_SUBCOOLED)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_SUBCOOLED)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_SUBCOOLED)
