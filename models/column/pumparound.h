// The pumparound of a column: a stream drawn from a stage ("PUMPIN") passes a heater (or cooler) at
// the heater temperature "T" and pressure "P", with the actual duty "Q" that follows the specified
// duty "QR" and the pressure drop "P_DROP" that follows the specified drop "P_DROPR", and returns to
// the column as vapour ("VAPOUT") and liquid ("LIQOUT"). Heat streams can enter through "IN_HS" and
// leave through "OUT_HS": what leaves is what enters less the specified duty.
//
// One property sub-model of the base library splits the heated stream at the heater conditions; the
// valid-phases option chooses it (and, for liquid-only and vapour-liquid operation, whether the
// component list works on true components with an electrolyte chemistry). The conditional sub-models
// are arrays over an integer set EQL_<X>_SET1 that the assignments fill with {} or {1} (RANGED rows:
// the set is declared after its array and registered before it).
#pragma once

#include "frame/model/option_type.h"
#include "frame/model/protocol.h"
#include "models/column/parts/column_members.h"
#include "models/column/pumparound_lists.h"

// Where a return stream goes: a stage ("STAGE", the default), the condenser or the decanter.
KESTREL_OPTION_TYPE(EQL_DESTPARAMETER_PUMPAROUND, "STAGE", "CONDENSER\"DECANTER\"STAGE\"");

KESTREL_DECLARE_HOLDERS(EQL_DESTPARAMETER_PUMPAROUND)

#define EQL_PUMPAROUND_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 5) \
    ROW(MEMBER, SOURCESTAGE, EQL_INTEGERPARAMETER, "Source draw stage") \
    ROW(MEMBER, SOURCEPHASE, EQL_VALIDSHORTPHASETYPE, "Source phase") \
    ROW(MEMBER, DESTVAP, EQL_INTEGERPARAMETER, "Vapor destination stage") \
    ROW(MEMBER, DESTVAPTYPE, EQL_DESTPARAMETER_PUMPAROUND, "Vapor destination type") \
    ROW(MEMBER, DESTLIQ, EQL_INTEGERPARAMETER, "Liquid destination stage") \
    ROW(MEMBER, DESTLIQTYPE, EQL_DESTPARAMETER_PUMPAROUND, "Liquid destination type") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, LIQIDMETHOD, EQL_LIQIDMETHODPARAM, "Liquid phase identification method") \
    ROW(MEMBER, KEYCOMPS, EQL_STRINGSET, "Key components") \
    KESTREL_COLUMN_DRAW_HEAT_PORTS_MEMBERS(ROW) \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty") \
    KESTREL_COLUMN_PHASE_SPLIT_STATE_MEMBERS(ROW) \
    KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor molar density") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Heater temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Heater pressure") \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    KESTREL_COLUMN_TRUE_COMPONENT_CHEMISTRY_MEMBERS(ROW) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PELIQ, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_SET1) \
    ROW(RANGED, PLIQW, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQW_SET1) \
    KESTREL_COLUMN_FLASHES_MEMBERS(ROW)

class KESTREL_API EQL_PUMPAROUND : public EQL_GENERICMODEL {
public:
    // List helpers (pumparound_lists.h).
    EQL_PUMPAROUND_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PUMPAROUND)
};

KESTREL_DECLARE_HOLDERS(EQL_PUMPAROUND)
