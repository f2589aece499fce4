// The inter-stage cooler of a multistage compressor, with a liquid knock-out. The feeds of "IN_F"
// are mixed by the forward-flow inlet mixer it derives from into "FIN", "ZIN", "HIN" and "PIN"; the
// cooler takes the mixture to its temperature "T" and to its pressure "P", "PIN" less the drop
// "PDROP" (the specified drop ramped off near the flowsheet's lowest pressure, "PRESOPT" "Fixed",
// or calculated from the coefficient "C0" and the volumetric flows, "Calculated"), at the actual
// duty "Q" that follows the specified duty "QR" within the temperature limits.
//
// One property sub-model of the base library splits the cooled mixture at T and P: the valid phases
// choose it, and the chemistry of the component list whether the vapour-only or two-phase split is
// the electrolyte flash on true components. With "OUT_LK" connected the vapour leaves through
// "OUT_P" and the liquid through "OUT_LK"; otherwise the whole mixture leaves through "OUT_P". Heat
// streams can enter through "IN_HS" and leave through "OUT_HS": what leaves is what enters less the
// specified duty.
//
// The conditional sub-models are arrays over an integer set EQL_<X>_SET1 that the assignments fill
// with {} or {1} (RANGED rows: the set is declared after its array and registered before it).
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/common/phases.h"
#include "models/mixing/inletmixerfwd.h"
#include "models/pump/braxolcooler_lists.h"

// The cooler's phase sets: "Vapor-Liquid" (the default), "Vapor-Liquid-Liquid" or "Vapor-Only", read
// as every phase option is (kestrel::ChoosePhases).
KESTREL_OPTION_TYPE_TEXTS(EQL_VALIDPHASETYPE_BRAXOLCOOLER, "Vapor-Liquid", kestrel::Phases,
                          {{"Vapor-Liquid", kestrel::Phases::VaporLiquid},
                           {"Vapor-Liquid-Liquid", kestrel::Phases::VaporLiquidLiquid},
                           {"Vapor-Only", kestrel::Phases::VaporOnly}});

KESTREL_DECLARE_HOLDERS(EQL_VALIDPHASETYPE_BRAXOLCOOLER)

#define EQL_BRAXOLCOOLER_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 5) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDPHASETYPE_BRAXOLCOOLER, "Valid phases") \
    ROW(MEMBER, PRESOPT, EQL_PRESOPTTYPE, "Pressure drop option") \
    ROW(MEMBER, FRAC_MIN, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, F, EQL_FLOW_MOL, "Calculated molar flow rate") \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Pressure drop coefficient") \
    ROW(MEMBER, PDROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, PDROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Cooler temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Cooler pressure") \
    ROW(MEMBER, HDIFF, EQL_ENTH_MOL, "Enthalpy difference") \
    ROW(MEMBER, LK_PDROP, EQL_PRESS_DIFF, "Pressure drop of liquid knockout stream") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, AVIN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LF, EQL_FRACTION, "Liquid molar fraction fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Liquid 1 molar fraction fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Liquid 2 molar fraction") \
    ROW(MEMBER, VF, EQL_FRACTION, "Vapor molar fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid 1") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Enthalpy of liquid 2") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Enthalpy of vapor") \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 density") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor mol. wt.") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid mol. wt.") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 mol. wt.") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 mol. wt.") \
    ROW(MEMBER, FVOL_OUT, EQL_FLOW_VOL, "Volumetric flow") \
    ROW(MEMBER, FVOLV_OUT, EQL_FLOW_VOL_VAP, "Volumetric vap flow") \
    ROW(MEMBER, FVOLL_OUT, EQL_FLOW_VOL_LIQ, "Volumetric liq flow") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Split fractions") \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(MEMBER, EFLASH, EQL_YESNO, "Flash uses True Components") \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(PORT, OUT_P, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_LK, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PEVAP, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEVAP_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PEFLASH2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1)

class KESTREL_API EQL_BRAXOLCOOLER : public EQL_INLETMIXERFWD {
public:
    // List helpers (braxolcooler_lists.h).
    EQL_BRAXOLCOOLER_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_BRAXOLCOOLER)
};

KESTREL_DECLARE_HOLDERS(EQL_BRAXOLCOOLER)
