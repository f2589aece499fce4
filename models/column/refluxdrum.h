// The reflux drum of a column: the liquid that enters through "IN_LIQ" is held in a vessel of given
// orientation, heads, diameter and height and leaves as reflux ("OUT_REFLUX"), liquid distillate
// ("OUT_LD", unless at total reflux) and, with free water, a water draw ("OUT_WD"). Each outlet
// draws against the liquid volume and overflows when the drum is full; the overflow flows leave with
// the outlet's liquid. Options add the equipment's heat capacity to the energy holdup, heat loss to
// the environment through the vessel's wall, and the liquid's head to the outlets' pressure.
//
// One liquid ("Vapor-Liquid") takes its properties from "PLIQ"; a liquid with free water
// ("Vapor-Liquid-FreeWater") splits through "PLW" into liquid 1 (the reflux and the distillate)
// and liquid 2 (the water draw), water lying at the bottom. The conditional sub-models are arrays
// over an integer set EQL_<X>_SET1 that the assignments fill with {} or {1}.
#pragma once

#include "frame/model/protocol.h"
#include "models/column/parts/column_members.h"
#include "models/column/refluxdrum_lists.h"

#define EQL_REFLUXDRUM_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, F_MIN, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 7) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, TAMB, EQL_TEMPERATURE, 15, 16) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, UCF2, EQL_REALPARAMETER, 21) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 22) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 23) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 24) \
    ROW(GLOBAL, UEC4, EQL_REALPARAMETER, 25) \
    ROW(GLOBAL, UEC6, EQL_REALPARAMETER, 26) \
    ROW(GLOBAL, UEC7, EQL_REALPARAMETER, 27) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 28) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 29) \
    KESTREL_COLUMN_DRUM_PARAMETERS_MEMBERS(ROW) \
    KESTREL_COLUMN_VESSEL_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, ONEDUM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, ENVHTTRANS, EQL_YESNO, "Model heat transfer with environment") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDZUKFLASHPHASETYPE, "Valid phases") \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, TOTALREFLUX, EQL_YESNO, "Total reflux") \
    ROW(MEMBER, REFLUX_OVER, EQL_FLOW_MOL, "Reflux overflow rate") \
    ROW(MEMBER, LD_OVER, EQL_FLOW_MOL, "Liquid distillate overflow rate") \
    ROW(MEMBER, WD_OVER, EQL_FLOW_MOL, "Water draw overflow rate") \
    KESTREL_COLUMN_VESSEL_STATE_MEMBERS(ROW) \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL_LIQ, "Liquid molar holdup") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    KESTREL_COLUMN_LIQUID_VOLUMES_MEMBERS(ROW) \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, QRT, EQL_ENTHFLOW, "Q after limiting T") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS_LIQ, "Medium specific heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate") \
    ROW(MEMBER, LEVELL1, EQL_LENGTH, "Liquid 1 level") \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, STAGEAREA, EQL_AREA, "Active area") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Diameter of vessel") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of vessel") \
    ROW(MEMBER, P_DIFFV, EQL_PRESS_DIFF, "Pressure drop due to vapor") \
    ROW(MEMBER, P_DIFFVP, EQL_PRESS_DROP, "Positive P_diffv") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS(ROW) \
    ROW(PORT, IN_LIQ, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_REFLUX, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_LD, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, OUT_WD, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PLW, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLW_SET1)

class KESTREL_API EQL_REFLUXDRUM : public EQL_GENERICMODEL {
public:
    // List helpers (refluxdrum_lists.h).
    EQL_REFLUXDRUM_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_REFLUXDRUM)
};

KESTREL_DECLARE_HOLDERS(EQL_REFLUXDRUM)
