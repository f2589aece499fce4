// The lumped pipe, second version: a pipe submodel of a pipe block outside the library, with no
// ports. The block hands it its geometry, heat-transfer, friction and phase settings through
// externals bound by equal name; the values at its two ends are its own variables ("IN_F_..." at the
// inlet, "OUT_P_..." at the outlet), with reverse-flow copies and the polymer moments and segment
// flows.
//
// Physical properties come from one inlet and one outlet property model of the base library, chosen
// by "VALIDPHASES" among six pairs of conditional arrays ("PVAPI"/"PVAPO" ... "PFLASH3I"/"PFLASH3O",
// element 1; RANGED rows: each set is declared after its array and registered before it). The
// pressure drops come from two elements of "PCALC" (1 at the inlet, 2 at the outlet), whose "DX"
// binds to this pipe's "L_EQV" and whose other externals bind by equal name. "POLYMERPROP" adds the
// polymer attributes and polymer liquid properties; "PFREFFECT" a plug-flow delay.
#pragma once

#include "frame/model/protocol.h"
#include "models/pipe/parts/lumped_pipe_members.h"
#include "models/pipe/parts/pipe_ends.h"
#include "models/pipe/pipe_cdp2_lists.h"
#include "models/pipe/pipeprescalc.h"

KESTREL_DECLARE_ARRAY(I, EQL_PIPEPRESCALC)

#define EQL_PIPE_CDP2_MEMBERS(ROW) \
    KESTREL_LUMPED_PIPE_GLOBALS(ROW) \
    ROW(EXTERNAL, ANGLE, EQL_ANGLE_RAD) \
    ROW(EXTERNAL, CERO_VEL, EQL_CONSTANT) \
    ROW(EXTERNAL, DIAM, EQL_LENGTH) \
    ROW(EXTERNAL, EFF, EQL_FRACTION) \
    ROW(EXTERNAL, FRICTYP, EQL_FRICTIONTYPE) \
    ROW(EXTERNAL, HFLUX, EQL_YESNO) \
    ROW(EXTERNAL, HLDTYP, EQL_HOLDUPTYPE) \
    ROW(EXTERNAL, HTOPT, EQL_PIPHTOPTION) \
    ROW(EXTERNAL, HTSPEC, EQL_YESNO) \
    ROW(EXTERNAL, L, EQL_LENGTH) \
    ROW(EXTERNAL, L_EQV, EQL_LENGTH) \
    ROW(EXTERNAL, PDRIVEN, EQL_LOGICALPARAMETER) \
    ROW(EXTERNAL, QAD, EQL_HEAT_FLUX_LIN) \
    ROW(EXTERNAL, RUFF, EQL_LENGTH) \
    ROW(EXTERNAL, TAMB_IN, EQL_TEMPERATURE) \
    ROW(EXTERNAL, TAMB_OUT, EQL_TEMPERATURE) \
    ROW(EXTERNAL, U, EQL_HEAT_TRANS_COEFF) \
    ROW(EXTERNAL, VALIDPHASES, EQL_VALIDFWPHASETYPE) \
    KESTREL_LUMPED_PIPE_STATES(ROW) \
    ROW(MEMBER, VEL, EQL_VELOCITY_REV, "Outlet velocity") \
    ROW(MEMBER, VEL_IN, EQL_VELOCITY_REV, "Inlet velocity") \
    KESTREL_LUMPED_PIPE_COMPOSITIONS(ROW) \
    KESTREL_PIPE_END_MEMBERS(ROW) \
    ROW(RANGED, PVAPI, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPI_SET1) \
    ROW(RANGED, PVAPO, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPO_SET1) \
    ROW(RANGED, PLIQI, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQI_SET1) \
    ROW(RANGED, PLIQO, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQO_SET1) \
    ROW(RANGED, PLIQWI, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQWI_SET1) \
    ROW(RANGED, PLIQWO, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQWO_SET1) \
    ROW(RANGED, PFLASH2I, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2I_SET1) \
    ROW(RANGED, PFLASH2O, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2O_SET1) \
    KESTREL_LUMPED_PIPE_FLASH_MODELS_AND_DROP_ELEMENTS(ROW) \
    KESTREL_LUMPED_PIPE_POLYMER(ROW)

class KESTREL_API EQL_PIPE_CDP2 : public EQL_GENERICMODEL {
public:
    // List helpers (pipe_cdp2_lists.h).
    EQL_PIPE_CDP2_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PIPE_CDP2)
};

KESTREL_DECLARE_HOLDERS(EQL_PIPE_CDP2)
