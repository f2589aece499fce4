// The ideal homogeneous-equilibrium relief flow method by Simpson integration. The volume fit
// "FIT_SPECVOL" flashes the inlet at constant entropy at three pressures and fits the law
//   v(p) = V_A (1 + SIM_ALPHA ((P1 / p)^SIM_BETA - 1))
// through them; the Kestrel routine integrates the homogeneous flux G^2 = 2 int v dp / v^2 from the
// inlet pressure P down the law and returns the flux, the vena contracta pressure PVC (the throat
// of the largest flux above POUT when the flow chokes, POUT otherwise) and the flag of critical
// flow. A flash of the inlet state at constant entropy at PVC gives the vena contracta's
// temperature, vapour fraction and vapour molar weight, and so its quality X0A = VFA MWVA / MW.
#pragma once

#include "frame/model/protocol.h"
#include "models/relief/parts/reference_flash.h"
#include "models/relief/parts/relief_method.h"
#include "models/relief/parts/volume_fit.h"

#define EQL_PSV_HEMS_MEMBERS(ROW) \
    KESTREL_RELIEF_GLOBALS_MEMBERS(ROW) \
    KESTREL_RELIEF_ENERGY_UNITS_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE, "Valid phases") \
    ROW(MEMBER, P, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, V_V0, EQL_VOL_MASS, "Vapor specific volume") \
    ROW(MEMBER, V_L0, EQL_VOL_MASS, "Liquid specific volume") \
    ROW(MEMBER, V_0, EQL_VOL_MASS, "Specific volume") \
    ROW(MEMBER, X0, EQL_MASSFRACTION, "Vapor mass fraction") \
    KESTREL_RELIEF_FIT_EXIT_MEMBERS(ROW) \
    ROW(MEMBER, P1, EQL_PRESSURE, "Intermediate pressure") \
    ROW(MEMBER, HEM_A, EQL_NOTYPE, "HEM coeffiecient") \
    ROW(MEMBER, G2, EQL_FLUX_MASS, "Mass flux") \
    ROW(MEMBER, GC, EQL_FLUX_MASS, "Mass flux, critical") \
    ROW(MEMBER, PVC, EQL_PRESSURE, "Vena contracta pressure") \
    ROW(MEMBER, TA, EQL_TEMPERATURE, "Vena contracta temperature") \
    ROW(MEMBER, VFA, EQL_FRACTION, "Vena contracta vapor mole fraction") \
    ROW(MEMBER, X0A, EQL_MASSFRACTION, "Vena contracta quality") \
    ROW(MEMBER, MWVA, EQL_MOLWEIGHT, "Vena contracta vapor molar weight") \
    ROW(MEMBER, SIM_ALPHA, EQL_CONSTANT, "Simpson alpha factor") \
    ROW(MEMBER, SIM_BETA, EQL_NOTYPE, "Simpson beta factor") \
    ROW(MEMBER, INTEGRATION_POINTS, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(MEMBER, FIN, EQL_FLOW_MOL, "Internal true flow") \
    ROW(ARRAY, GENVC, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    KESTREL_RELIEF_FIT_MEMBERS(ROW)

class KESTREL_API EQL_PSV_HEMS : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PSV_HEMS)
};

KESTREL_DECLARE_HOLDERS(EQL_PSV_HEMS)

// The relief device holds its method in an array over a conditional set.
KESTREL_DECLARE_ARRAY(I, EQL_PSV_HEMS)
