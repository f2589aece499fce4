// The feed furnace of a column: any number of feeds ("IN_F") mixed, heated by the actual duty "Q"
// that follows the specified duty "QR", and flashed at the heater temperature "T" and pressure "P"
// into a vapour ("OUT_VAP") and a liquid ("OUT_LIQ") product. The valid-phases option chooses the
// flash: vapour and liquid ("PFLASH2"), or vapour, liquid and free water ("PFLASH2W"), whose two
// liquids leave together. A pressure-driven furnace sets its pressure from the highest feed
// pressure less a pressure drop that the coefficient "C0" ties to the flow.
//
// The flash sub-models are arrays over an integer set EQL_<X>_SET1 that the assignments fill with
// {} or {1}; they compute the liquid properties from the furnace's own "T", "P", "X" (or "X1",
// "X2"), which they reach by name.
#pragma once

#include "frame/model/protocol.h"
#include "models/column/furnace_lists.h"
#include "models/column/parts/column_members.h"

#define EQL_FURNACE_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 5) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 9) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(PORT, IN_F, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, PIN, EQL_PRESSURE, "Inlet pressure") \
    ROW(PORT, OUT_VAP, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_LIQ, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Pressure drop coefficient") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, P_DROPC, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, F, EQL_FLOW_MOL, nullptr) \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Total mole fraction", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, RHO, EQL_DENS_MOL, "Molar density") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Heater temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Heater pressure") \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    KESTREL_COLUMN_MOLAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Moles liquid 1 / total moles liquid") \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1)

class KESTREL_API EQL_FURNACE : public EQL_GENERICMODEL {
public:
    // List helpers (furnace_lists.h).
    EQL_FURNACE_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_FURNACE)
};

KESTREL_DECLARE_HOLDERS(EQL_FURNACE)
