// The Diener relief flow method. The volume fit "FIT_SPECVOL" gives the law of the isentropic
// expansion, v(p) = V_A (1 + SIM_ALPHA ((PSAT / p)^SIM_BETA - 1)) below the inlet's saturation
// pressure PSAT; the Kestrel routine integrates along it twice: critically to POUT (the largest flux
// GC, at the critical throat pressure PVC_CRIT) and to the throat pressure PA (the flux G2 there, PVC
// and the ratio SIGMA_STAR2 of the narrowest section to the section at PA). A flash of the inlet
// state at constant entropy at PA gives the throat state. With the qualities x = VF MWV / MW, the
// void fractions
//   eta = 1 - 2 (1 - x)^2 / (1 - 2 (x + EPS) + sqrt(1 + 4 x (1 - x) (rhoL / rhoV - 1)))
// (rho the mass densities) and the separated-flow volumes per kilogram
//   v = x^2 / (rhoV (eta + EPS)) + (1 - x)^2 / (rhoL (1 - eta + EPS))
// at the outlet and the throat, the homogeneous throat volume VHOM_VC, the area ratio SIGMA_STAR
// (SIGMA_STAR2, or "AREA_RATIO" with "CONSTANTSIGMA" other than "No") and the form resistance
//   ZETA_FORM = (A0 s / KV)^2 / C_DIENER + s^2 - 1 + 2 s (1 - s) / D,  D = 1 - (1 - s^0.25)(1 - s)
// (0 with a given area ratio), the momentum balance from the throat to the outlet is
//   POUT = PVC + G2^2 (s (V_VC - s V_OUT) / D - ZETA_FORM VHOM_VC / 2) / UCF3,
// the flux in kg/(m2 s), the volumes in m3/kg, the pressures in bar. The flow is critical, at GC with
// the flag 1, while POUT is below P_CRIT = 2/3 PVC_CRIT; otherwise at G2 with the flag 0.
//
// The divisions by MW, the throat and liquid densities, C_DIENER, KV and D have no guard: D falls to
// 0 with s (bounded below at 1e-06), and a zero divisor is the evaluator's error naming the
// equation. A quality of 0 gives the void fraction -EPS / (1 - EPS), just below 0.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/parts/relief_method.h"
#include "models/relief/parts/volume_fit.h"

#define EQL_PSV_DIENER_MEMBERS(ROW) \
    KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, nullptr) \
    ROW(MEMBER, CONSTANTSIGMA, EQL_YESNO, nullptr) \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, V_0, EQL_VOL_MASS, "Specific volume") \
    ROW(MEMBER, X0, EQL_FRACTION, "Vapor mass fraction") \
    KESTREL_RELIEF_FIT_EXIT_MEMBERS(ROW) \
    ROW(MEMBER, PSAT, EQL_PRESSURE, "Inlet saturation pressure") \
    ROW(MEMBER, PVC, EQL_PRESSURE, "Throat pressure") \
    ROW(MEMBER, PVC_CRIT, EQL_PRESSURE, "Critical throat pressure") \
    ROW(MEMBER, P_CRIT, EQL_PRESSURE, "Critical outlet pressure") \
    ROW(MEMBER, FL, EQL_NOTYPE, "Pressure recovery factor") \
    ROW(MEMBER, C_DIENER, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, KV, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, ZETA_FORM, EQL_NOTYPE, "Form resistance coefficient") \
    ROW(MEMBER, SIGMA_STAR, EQL_NOTYPE, "Area ratio") \
    ROW(MEMBER, SIGMA_STAR2, EQL_NOTYPE, "Area ratio") \
    ROW(MEMBER, SIGMA_STAR_CRIT, EQL_NOTYPE, "Area ratio, critical") \
    ROW(MEMBER, V_OUT, EQL_VOL_MASS, "Specific molar volume") \
    ROW(MEMBER, VHOM_VC, EQL_VOL_MASS, "Specific molar volume") \
    ROW(MEMBER, V_VC, EQL_VOL_MASS, "Specific molar volume") \
    ROW(MEMBER, X0O, EQL_FRACTION, "Outlet quality") \
    ROW(MEMBER, X0A, EQL_FRACTION, "Throat quality") \
    ROW(MEMBER, ETA_OUT, EQL_FRACTION, "Outlet void fraction") \
    ROW(MEMBER, ETA_VC, EQL_FRACTION, "Throat void fraction") \
    ROW(MEMBER, HEM_A, EQL_NOTYPE, "HEM coeffiecient") \
    ROW(MEMBER, G2, EQL_FLUX_MASS, "Mass flux") \
    ROW(MEMBER, GC, EQL_FLUX_MASS, "Mass flux, critical") \
    ROW(MEMBER, A0, EQL_AREA, nullptr) \
    ROW(MEMBER, AREA_RATIO, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, SIM_ALPHA, EQL_NOTYPE, "Simpson alpha factor") \
    ROW(MEMBER, SIM_BETA, EQL_NOTYPE, "Simpson beta factor") \
    ROW(MEMBER, INTEGRATION_POINTS, EQL_NOTYPE, nullptr) \
    KESTREL_RELIEF_THROAT_MEMBERS(ROW) \
    ROW(MEMBER, RHOL1A, EQL_DENS_MOL_LIQ, "Throat liquid density") \
    ROW(MEMBER, RHOL2A, EQL_DENS_MOL_LIQ, "Throat liquid density") \
    ROW(MEMBER, MWVA, EQL_MOLWEIGHT, "Throat molar weight") \
    KESTREL_RELIEF_THROAT_LIQUID_MEMBERS(ROW) \
    ROW(MEMBER, LFO, EQL_FRACTION, "Liquid mole fraction") \
    ROW(MEMBER, VFO, EQL_FRACTION, "Vapor mole fraction") \
    ROW(MEMBER, RHOVO, EQL_DENS_MOL_VAP, "Vapor density") \
    ROW(MEMBER, RHOLO, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, MWVO, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MWLO, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, RHOL1O, EQL_DENS_MOL_LIQ, "Liquid 1 density") \
    ROW(MEMBER, RHOL2O, EQL_DENS_MOL_LIQ, "Liquid 2 density") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(MEMBER, FIN, EQL_FLOW_MOL, "Internal true flow") \
    ROW(ARRAY, GENVC, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    KESTREL_RELIEF_FIT_MEMBERS(ROW)

class KESTREL_API EQL_PSV_DIENER : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_DIENER)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_DIENER)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_DIENER)
