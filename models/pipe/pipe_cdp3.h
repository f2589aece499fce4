// The lumped pipe, third version: a pipe submodel of a pipe block outside the library, with no ports
// of its own. The block hands it its two material ports ("IN_F", "OUT_P", reverse-flow ports with
// availability and slip ratio) and its geometry, heat-transfer, particle, friction and phase settings
// through 23 externals bound by equal name.
//
// Physical properties come from one inlet and one outlet property model of the base library, chosen
// by "VALIDPHASES" and, for a liquid or a vapour-liquid pipe, by "TRUECOMPS": with a true-component
// electrolyte chemistry the electrolyte flashes ("PELIQI"/"PELIQO", "PEFLASH2I"/"PEFLASH2O") serve
// instead of the plain ones (RANGED rows: each set is declared after its array and registered before
// it). The pressure drops come from two elements of "PCALC" (1 at the inlet, 2 at the outlet), whose
// "DX" binds to this pipe's "L_EQV" and whose other externals bind by equal name. "POLYMERPROP" adds
// the polymer attributes and polymer liquid properties; "PFREFFECT" a plug-flow delay.
#pragma once

#include "frame/model/protocol.h"
#include "models/pipe/parts/lumped_pipe_members.h"
#include "models/pipe/pipe_cdp3_lists.h"
#include "models/pipe/pipeprescalc.h"

#define EQL_PIPE_CDP3_MEMBERS(ROW) \
    KESTREL_LUMPED_PIPE_GLOBALS(ROW) \
    ROW(EXTERNAL, ANGLE, EQL_ANGLE_RAD) \
    ROW(EXTERNAL, CERO_VEL, EQL_CONSTANT) \
    ROW(EXTERNAL, DIA_PART, EQL_LENGTH) \
    ROW(EXTERNAL, DIAM, EQL_LENGTH) \
    ROW(EXTERNAL, EFF, EQL_FRACTION) \
    ROW(EXTERNAL, FRICTYP, EQL_FRICTIONTYPE) \
    ROW(EXTERNAL, HEATOPT, EQL_PIPHTOPTION) \
    ROW(EXTERNAL, HLDTYP, EQL_HOLDUPTYPE) \
    ROW(EXTERNAL, HTSPEC, EQL_YESNO) \
    ROW(EXTERNAL, IN_F, EQL_MATERIALPORTRPREV) \
    ROW(EXTERNAL, L, EQL_LENGTH) \
    ROW(EXTERNAL, L_EQV, EQL_LENGTH) \
    ROW(EXTERNAL, OUT_P, EQL_MATERIALPORTRPREV) \
    ROW(EXTERNAL, PDRIVEN, EQL_LOGICALPARAMETER) \
    ROW(EXTERNAL, Q_FLUX_L, EQL_HEAT_FLUX_LIN) \
    ROW(EXTERNAL, QFLUXSPEC, EQL_YESNO) \
    ROW(EXTERNAL, RUFF, EQL_LENGTH) \
    ROW(EXTERNAL, SPHERICITY, EQL_NOTYPE) \
    ROW(EXTERNAL, T_AMB_IN, EQL_TEMPERATURE) \
    ROW(EXTERNAL, T_AMB_OUT, EQL_TEMPERATURE) \
    ROW(EXTERNAL, U, EQL_HEAT_TRANS_COEFF) \
    ROW(EXTERNAL, VALIDPHASES, EQL_VALIDFWPHASETYPE) \
    ROW(EXTERNAL, VOIDAGE, EQL_FRACTION) \
    KESTREL_LUMPED_PIPE_STATES(ROW) \
    ROW(MEMBER, VEL, EQL_VELOCITY_REV, "Outlet superficial velocity") \
    ROW(MEMBER, VEL_IN, EQL_VELOCITY_REV, "Inlet superficial velocity") \
    KESTREL_LUMPED_PIPE_COMPOSITIONS(ROW) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components?") \
    ROW(ARRAY, GEN, S, EQL_NOTYPE, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(RANGED, PVAPI, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPI_SET1) \
    ROW(RANGED, PVAPO, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPO_SET1) \
    ROW(RANGED, PLIQI, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQI_SET1) \
    ROW(RANGED, PELIQI, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQI_SET1) \
    ROW(RANGED, PLIQO, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQO_SET1) \
    ROW(RANGED, PELIQO, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQO_SET1) \
    ROW(RANGED, PLIQWI, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQWI_SET1) \
    ROW(RANGED, PLIQWO, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQWO_SET1) \
    ROW(RANGED, PFLASH2I, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2I_SET1) \
    ROW(RANGED, PEFLASH2I, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2I_SET1) \
    ROW(RANGED, PFLASH2O, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2O_SET1) \
    ROW(RANGED, PEFLASH2O, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2O_SET1) \
    KESTREL_LUMPED_PIPE_FLASH_MODELS_AND_DROP_ELEMENTS(ROW) \
    KESTREL_LUMPED_PIPE_POLYMER(ROW)

class KESTREL_API EQL_PIPE_CDP3 : public EQL_GENERICMODEL {
public:
    // List helpers (pipe_cdp3_lists.h).
    EQL_PIPE_CDP3_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PIPE_CDP3)
};

KESTREL_DECLARE_HOLDERS(EQL_PIPE_CDP3)
