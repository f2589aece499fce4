// The decanter of a column: liquid enters through "LIQIN" and any number of feeds through "FON",
// splits into two liquids in a vessel of given orientation, heads, diameter and height, and leaves
// through a draw of each liquid per return stream ("LIQ1DRAW"(k), "LIQ2DRAW"(k), k in "SMAXRET")
// and, when connected, through "LIQDRAW", which carries the first return stream of both liquids
// together. Liquid 2 lies at the bottom: the whole liquid stands at "LEVEL", liquid 2 at "LEVELL2".
// Each draw takes its liquid against the liquid's volume and overflows when the vessel is full; the
// duty "Q" follows the specified duty "QR" and the pressure drop "P_DROP" the specified "P_DROPR".
//
// The split comes from "PLLE" (two liquids) or "PLWE" (a liquid and free water), arrays over an
// integer set EQL_<X>_SET1 that the assignments fill with {} or {1} from the valid phases.
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/column/decanterqev_lists.h"
#include "models/column/parts/column_members.h"

namespace kestrel::column {
// The liquids a decanter splits into: two liquid phases, a liquid and free water, or (a text that
// names neither) no split.
enum class DecanterLiquids { Two, WithFreeWater, Other };
}  // namespace kestrel::column

// The phases a decanter holds: two liquids ("Liquid-Liquid", the default) or a liquid and free water.
KESTREL_OPTION_TYPE_TEXTS(EQL_VALIDDECPHASETYPE_DECANTERQEV, "Liquid-Liquid", kestrel::column::DecanterLiquids,
                          {{"Liquid-FreeWater", kestrel::column::DecanterLiquids::WithFreeWater},
                           {"Liquid-Liquid", kestrel::column::DecanterLiquids::Two}});

KESTREL_DECLARE_HOLDERS(EQL_VALIDDECPHASETYPE_DECANTERQEV)

#define EQL_DECANTERQEV_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALLIQHEAD, EQL_YESNO, 5) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 6) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 7) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, UCF8, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 13) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, MAXRET, EQL_INTEGERPARAMETER, "Maximum number of return streams") \
    ROW(MEMBER, SMAXRET, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit") \
    KESTREL_COLUMN_VESSEL_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDDECPHASETYPE_DECANTERQEV, "Valid phases") \
    ROW(MEMBER, VF, EQL_FRACTION, "Vapor fraction") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Actual pressure drop") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, PHEAD2, EQL_PRESS_RISE, "Liquid  2 head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Liquid outlet stream elevation change") \
    ROW(MEMBER, VESHEAD2, EQL_LENGTH, "Liquid 2 outlet stream elevation change") \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL, "Overall molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS) \
    ROW(ARRAY, Z, S, EQL_MOLEFRACTION, "Overall mole fraction", COMPONENTS) \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Energy holdup") \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, RHOML, EQL_DENS_MASS_LIQ, "Liquid mass density") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Diameter of vessel") \
    ROW(MEMBER, HT, EQL_LENGTH, "Height of vessel") \
    ROW(MEMBER, LEVEL, EQL_LENGTH, "Liquid level") \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Liquid 1 fraction") \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOML1, EQL_DENS_MASS_LIQ, "Liquid 1 mass density") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL, "Liquid 1 molar holdup") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, FL1_DRAWR, EQL_FLOW_MOL_LIQ, "Required Liquid 1 draw flow") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Liquid 2 fraction") \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOML2, EQL_DENS_MASS_LIQ, "Liquid 2 mass density") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL, "Liquid 2 molar holdup") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume") \
    ROW(MEMBER, FL2_DRAWR, EQL_FLOW_MOL_LIQ, "Required Liquid 2 draw flow") \
    ROW(MEMBER, LF1_OUT, EQL_FRACTION, "Specified outlet stream liquid split fraction") \
    ROW(PORT, LIQIN, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(PORT_ARRAY, LIQ1DRAW, I, EQL_MATERIALPORT, nullptr, Output, SMAXRET) \
    ROW(PORT_ARRAY, LIQ2DRAW, I, EQL_MATERIALPORT, nullptr, Output, SMAXRET) \
    ROW(PORT, LIQDRAW, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(ARRAY, FL1_OVER, I, EQL_FLOW_MOL_LIQ, "Liquid 1 draw overflow rate", SMAXRET) \
    ROW(ARRAY, FL2_OVER, I, EQL_FLOW_MOL_LIQ, "Liquid 2 draw overflow rate", SMAXRET) \
    ROW(RANGED, PLLE, I, EQL_PROPS_LLE, nullptr, 1, EQL_PLLE_SET1) \
    ROW(RANGED, PLWE, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLWE_SET1)

class KESTREL_API EQL_DECANTERQEV : public EQL_GENERICMODEL {
public:
    // List helpers (decanterqev_lists.h).
    EQL_DECANTERQEV_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_DECANTERQEV)
};

KESTREL_DECLARE_HOLDERS(EQL_DECANTERQEV)
