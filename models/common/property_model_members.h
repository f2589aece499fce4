// Member-table rows of the property sub-models that the exchanger side (exchanger/ondrixside.h), the
// dynamic exchanger volume (exchanger_volume/ondrixdynvol.h) and the tank reactor with solids
// (reactor/reactorbase2.h) hold alike. The blocks take the table's ROW (frame/model/members.h).
#pragma once

// The property sub-models of the outlet for the phase sets of one or two phases (solid, vapour,
// liquid, electrolyte liquid, liquid with free water, flash, electrolyte flash): element 1 of the
// one the phase set chooses.
#define KESTREL_ONE_AND_TWO_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PSOL, I, EQL_PROPS_SOLID, nullptr, 1, EQL_PSOL_SET1) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PELIQ, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_SET1) \
    ROW(RANGED, PLIQW, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQW_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PEFLASH2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_SET1)

// Those, then the flash with free water and the three-phase flash.
#define KESTREL_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    KESTREL_ONE_AND_TWO_PHASE_PROPERTY_MODELS_MEMBERS(ROW) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1)
