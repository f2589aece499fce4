// Runs of member-table rows that several column models share, each written once and used in
// each model's table where it stands. Every block takes the table's ROW (frame/model/members.h).
// The flowsheet-global links are each model's own rows, with the statements of its own pass (the
// petroleum stage's and its reboiler's, alike, in petroleum_stage_members.h).
#pragma once

#include "models/common/exchanger_coefficient.h"

// The flowsheet's temperature range: the bounds of every temperature the column models hold, as
// the view of the temperature limits reads them.
#define KESTREL_COLUMN_TEMPERATURE_LIMITS_MEMBERS(ROW) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER)

// The vessel's orientation and head type, and whether the liquid's head adds to the outlets' pressure.
#define KESTREL_COLUMN_VESSEL_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, ORIENTATION, EQL_VESSTYPE, "Vessel Type") \
    ROW(MEMBER, H_TYPE, EQL_HEADTYPE, "Head type") \
    ROW(MEMBER, LIQUIDHEAD, EQL_YESNO, "Liquid outlet pressure includes hydrostatic head")

// The heat transfer and vessel options, the block's name and section and the hydraulics option type.
#define KESTREL_COLUMN_STAGE_OPTIONS_MEMBERS(ROW) KESTREL_COLUMN_HEATED_STAGE_OPTIONS_MEMBERS(ROW, EQL_HEATOPTTYPE)

// The same with the heat transfer option of a model's own option type.
#define KESTREL_COLUMN_HEATED_STAGE_OPTIONS_MEMBERS(ROW, HEAT_OPTION_TYPE) \
    ROW(MEMBER, HEATOPT, HEAT_OPTION_TYPE, "Heat transfer option") \
    ROW(MEMBER, LMTDFLOWDIR, EQL_LMTDFLOWDIRTYPE, "Flow direction for LMTD calculation") \
    KESTREL_COLUMN_VESSEL_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, BLOCKID, EQL_STRINGPARAMETER, "Name of block") \
    ROW(MEMBER, SECT, EQL_INTEGERPARAMETER, "Section number in column") \
    ROW(MEMBER, TPTYPE, EQL_INTEGERPARAMETER, "JOLVA option type")

// The sizes of the user routines' workspace and work vectors.
#define KESTREL_COLUMN_WORKSPACE_SIZES_MEMBERS(ROW) \
    ROW(MEMBER, NINT, EQL_INTEGERPARAMETER, "Size of integer workspace vector") \
    ROW(MEMBER, NREAL, EQL_INTEGERPARAMETER, "Size of real workspace vector") \
    ROW(MEMBER, NINTB, EQL_INTEGERPARAMETER, "Size of block integer workspace vector") \
    ROW(MEMBER, NREALB, EQL_INTEGERPARAMETER, "Size of block real workspace vector") \
    ROW(MEMBER, NINTW, EQL_INTEGERPARAMETER, "Size of integer work vector") \
    ROW(MEMBER, NREALW, EQL_INTEGERPARAMETER, "Size of real work vector")

// The user routines' work vectors, each over an inline range.
#define KESTREL_COLUMN_WORK_VECTORS_MEMBERS(ROW) \
    ROW(RANGED, INTV, I, EQL_NOTYPE, "Integer vector", 1, EQL_INTV_SET1) \
    ROW(RANGED, REALV, I, EQL_NOTYPE, "Real vector", 1, EQL_REALV_SET1) \
    ROW(RANGED, INTBV, I, EQL_NOTYPE, "Block integer vector", 1, EQL_INTBV_SET1) \
    ROW(RANGED, REALBV, I, EQL_NOTYPE, "Block real vector", 1, EQL_REALBV_SET1)

// The duty, energy, temperature and pressure of the holdup and the liquid head at its outlets.
#define KESTREL_COLUMN_VESSEL_STATE_MEMBERS(ROW) \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty ") \
    ROW(MEMBER, E, EQL_HOLDUP_HEAT, "Internal energy") \
    ROW(MEMBER, T, EQL_TEMPERATURE, "Temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, PHEAD, EQL_PRESS_RISE, "Liquid head pressure") \
    ROW(MEMBER, VESHEAD, EQL_LENGTH, "Outlet stream elevation change")

// The overall, vapour and liquid molar holdups.
#define KESTREL_COLUMN_MOLAR_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, M, EQL_HOLDUP_MOL, "Overall molar holdup") \
    ROW(MEMBER, MV, EQL_HOLDUP_MOL_VAP, "Vapor molar holdup") \
    ROW(MEMBER, ML, EQL_HOLDUP_MOL_LIQ, "Liquid molar holdup")

// The volumes of the liquid and of both liquids.
#define KESTREL_COLUMN_LIQUID_VOLUMES_MEMBERS(ROW) \
    ROW(MEMBER, VL, EQL_VOLUME, "Liquid volume") \
    ROW(MEMBER, VL1, EQL_VOLUME, "Liquid 1 volume") \
    ROW(MEMBER, VL2, EQL_VOLUME, "Liquid 2 volume")

// The compositions and molar enthalpies of the liquid, both liquids and the vapour.
#define KESTREL_COLUMN_PHASE_STATE_MEMBERS(ROW) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy")

// The fractions of the liquid and of both liquids.
#define KESTREL_COLUMN_LIQUID_FRACTIONS_MEMBERS(ROW) \
    ROW(MEMBER, LF, EQL_FRACTION, "Liquid fraction") \
    ROW(MEMBER, LF1, EQL_FRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_FRACTION, "Liquid 2 fraction")

// The molar densities of the liquid and of both liquids.
#define KESTREL_COLUMN_LIQUID_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density")

// The molar weights of the mixture, the vapour, the liquid and both liquids.
#define KESTREL_COLUMN_MOLAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Mixed molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight")

// The heat medium's temperatures, their log mean difference, its heat capacity and flow.
#define KESTREL_COLUMN_HEAT_MEDIUM_MEMBERS(ROW) \
    ROW(MEMBER, TMED_IN, EQL_TEMPERATURE, "Inlet medium temperature") \
    ROW(MEMBER, TMED_OUT, EQL_TEMPERATURE, "Outlet medium temperature") \
    ROW(MEMBER, LMTD, EQL_TEMP_DIFF, "Log mean temperature difference") \
    ROW(MEMBER, HEATCP, EQL_CP_MASS_LIQ, "Medium specific heat capacity") \
    ROW(MEMBER, FL_MED, EQL_FLOW_MASS, "Medium flow rate")

// The overall heat-transfer coefficient's film and power-law data and the tube's geometry:
// KESTREL_COLUMN_HEAT_TRANSFER_COEFFICIENT_MEMBERS, in models/common/exchanger_coefficient.h with the
// law that reads it.
// The equipment's heat capacity and its heat loss to the environment.
#define KESTREL_COLUMN_EQUIPMENT_HEAT_MEMBERS(ROW) \
    ROW(MEMBER, EQUIPMASS, EQL_MASS, "Mass of stage") \
    ROW(MEMBER, EQUIPCP, EQL_CP_MASS, "Specific heat capacity of stage") \
    ROW(MEMBER, QENV, EQL_ENTHFLOW, "Rate of heat transfer to environment") \
    ROW(MEMBER, UENV, EQL_HEAT_TRANS_COEFF, "Heat trans. coeff. for heat transfer to environment") \
    ROW(MEMBER, AENV, EQL_AREA, "Area for heat transfer to environment")

// Liquid draining through the tray below the normal vapour flow, and the tray's weir.
#define KESTREL_COLUMN_WEEPING_MEMBERS(ROW) \
    ROW(MEMBER, FL_WEEP, EQL_FLOW_MOL, "Drain liquid flow rate") \
    ROW(MEMBER, DP_RHO, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_FV_INX, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_FV_IN, EQL_RATIO_, nullptr) \
    ROW(MEMBER, RATIO_P_DIFFVX, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, RATIO_P_DIFFV, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, P_DIFFV_NORM, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, COF_WEEP_PT, EQL_RATIO_, "Onset coefficient for draining") \
    ROW(MEMBER, COF_WEEP_RATE, EQL_POS_LARGE, "Coefficient for drain rate") \
    ROW(MEMBER, FV_IN_NORM, EQL_FLOW_MOL, "Normal vapor inlet flow rate") \
    ROW(MEMBER, HT_WEIR, EQL_LENGTH, "Weir height") \
    ROW(MEMBER, L_WEIR, EQL_LENGTH, "Weir length")

// Each hydraulic pass's weir, areas, level, flow and downcomer backup (and the overall efficiency).
#define KESTREL_COLUMN_TRAY_PANELS_MEMBERS(ROW) \
    ROW(ARRAY, HT_WEIRM, I, EQL_LENGTH, "Weir height", HYPASS) \
    ROW(ARRAY, A_ACTFRACM, I, EQL_FRACTION, "Active area per panel", HYPASS) \
    ROW(ARRAY, L_WEIRM, I, EQL_LENGTH, "Weir length", HYPASS) \
    ROW(ARRAY, DCE_AREAM, I, EQL_AREA, "Downcomer escape area", HYPASS) \
    ROW(MEMBER, EFFO, EQL_FRACTION, "Overall VLE efficiency") \
    ROW(ARRAY, LEVELPM, I, EQL_LENGTH, "Liquid level", HYPASS) \
    ROW(ARRAY, LEVELPM0, I, EQL_LENGTH, "Liquid level at time 0", HYPASS) \
    ROW(ARRAY, QL_OUTM, I, EQL_FLOW_VOL, "Liquid volumetric flow rate per panel", HYPASS) \
    ROW(ARRAY, VLP, I, EQL_VOLUME, "Volume of liquid per panel", HYPASS) \
    ROW(ARRAY, HT_BACKUPM, I, EQL_LENGTH, "Liquid backup in downcomer", HYPASS) \
    ROW(ARRAY, HT_BACKUP_FRACM, I, EQL_REALVARIABLE, "Liquid backup in downcomer as fraction of tray spacing", HYPASS) \
    ROW(ARRAY, HT_DOWNCOMERM, I, EQL_LENGTH, "Liquid head loss in downcomer", HYPASS) \
    ROW(ARRAY, FLOOD_FACM, I, EQL_REALVARIABLE, "Flooding factor", HYPASS)

// The flooding factor and the downcomer backup of the panels A to D.
#define KESTREL_COLUMN_PANEL_FLOODING_MEMBERS(ROW) \
    ROW(MEMBER, FLOOD_FACA, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACB, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACC, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, FLOOD_FACD, EQL_REALVARIABLE, nullptr) \
    ROW(MEMBER, HT_BACKUPA, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPB, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPC, EQL_LENGTH, nullptr) \
    ROW(MEMBER, HT_BACKUPD, EQL_LENGTH, nullptr)

// The tray's vapour pressure drop and the inputs of the hydraulic correlation.
#define KESTREL_COLUMN_TRAY_PRESSURE_DROP_MEMBERS(ROW) \
    ROW(MEMBER, C0, EQL_PRESS_DROP_COEFF2, "Orifice coefficient") \
    ROW(MEMBER, REV_COF, EQL_POS_LARGE, "C0 Multiplier for reverse flow") \
    ROW(MEMBER, C1, EQL_PRESS_DROP_COEFF2, "Switch for delPL") \
    ROW(MEMBER, P_DIFFV, EQL_PRESS_DIFF, "Pressure drop due to vapor") \
    ROW(MEMBER, P_DIFFVP, EQL_PRESS_DROP, "Positive P_diffv") \
    ROW(MEMBER, FL_HYT, EQL_FLOW_MOL_LIQ, "Liquid flow for JOLVA calculation") \
    ROW(MEMBER, FFACTOR, EQL_POS_LARGE, "Reduced F Factor") \
    ROW(MEMBER, FLOWPARAM, EQL_POS_LARGE, "Hydraulic flow parameter") \
    ROW(MEMBER, VL_HYD, EQL_VOLUME, "Liquid volume from JOLVA calculation") \
    ROW(MEMBER, VISCL, EQL_VISC_LIQ, "Liquid viscosity") \
    ROW(MEMBER, VISCVHYT, EQL_VISC_VAP, "Vapor viscosity") \
    ROW(MEMBER, SURFL, EQL_SURF_TENS, "Liquid surface tension")

// The vapour the hydraulic correlation sees: flow, composition, state and properties.
#define KESTREL_COLUMN_HYDRAULIC_VAPOUR_MEMBERS(ROW) \
    ROW(MEMBER, FV_HYT, EQL_FLOW_MOL_VAP, nullptr) \
    ROW(ARRAY, Y_HYT, S, EQL_MOLEFRACTION, nullptr, COMPJOLVA) \
    ROW(MEMBER, TV_HYT, EQL_TEMPERATURE, nullptr) \
    ROW(MEMBER, PV_HYT, EQL_PRESSURE, nullptr) \
    ROW(MEMBER, HV_HYT, EQL_ENTH_MOL_VAP, nullptr) \
    ROW(MEMBER, RHOVHYT, EQL_DENS_MOL_VAP, nullptr) \
    ROW(MEMBER, MWVHYT, EQL_MOLWEIGHT, nullptr) \
    ROW(MEMBER, ZFACTOR, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, F_FAC, EQL_PHASEFACTOR, nullptr)

// The vapour of the feeds above the stage: flow, composition, enthalpy and phase fractions.
#define KESTREL_COLUMN_ABOVE_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, FV_AB, S, EQL_FLOW_MOL_VAP, nullptr, ABOVES) \
    ROW(ARRAY, Y_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HV_AB, S, EQL_ENTH_MOL_VAP, nullptr, ABOVES) \
    ROW(ARRAY, VFAB, S, EQL_VAPFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LFAB, S, EQL_LIQFRACTION, nullptr, ABOVES)

// The split, enthalpy, temperature and pressure of the feeds above the stage.
#define KESTREL_COLUMN_ABOVE_FEED_STATE_MEMBERS(ROW) \
    ROW(ARRAY, BETAAB, S, EQL_FRACTION, nullptr, ABOVES) \
    ROW(ARRAY, H_ABC, S, EQL_ENTH_MOL, nullptr, ABOVES) \
    ROW(ARRAY, T_ABC, S, EQL_TEMPERATURE, nullptr, ABOVES) \
    ROW(ARRAY, P_ABC, S, EQL_PRESSURE, nullptr, ABOVES) \
    ROW(ARRAY, P_RATAB, S, EQL_POS_LARGE, nullptr, ABOVES)

// The vapour of the feeds on the stage: flow, composition, enthalpy and phase fractions.
#define KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, FV_ON, S, EQL_FLOW_MOL_VAP, nullptr, ONS) \
    ROW(ARRAY, Y_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HV_ON, S, EQL_ENTH_MOL_VAP, nullptr, ONS) \
    ROW(ARRAY, VFON, S, EQL_VAPFRACTION, nullptr, ONS) \
    ROW(ARRAY, LFON, S, EQL_LIQFRACTION, nullptr, ONS)

// The split, enthalpy, temperature and pressure of the feeds on the stage.
#define KESTREL_COLUMN_ON_FEED_STATE_MEMBERS(ROW) \
    ROW(ARRAY, BETAON, S, EQL_FRACTION, nullptr, ONS) \
    ROW(ARRAY, H_ONC, S, EQL_ENTH_MOL, nullptr, ONS) \
    ROW(ARRAY, T_ONC, S, EQL_TEMPERATURE, nullptr, ONS) \
    ROW(ARRAY, P_RATON, S, EQL_POS_LARGE, nullptr, ONS) \
    ROW(ARRAY, P_ONC, S, EQL_PRESSURE, nullptr, ONS)

// The electrolyte chemistry: its ID, the simulation approach and the global structure.
#define KESTREL_COLUMN_CHEMISTRY_MEMBERS(ROW) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information")

// The conditional flashes: two-phase, electrolyte, three-phase and with free water.
#define KESTREL_COLUMN_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PEFLASH2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W_SET1)

// The stage's volumes and phase fractions, its pressure difference and the inlet vapour's density and molecular weight.
#define KESTREL_COLUMN_STAGE_VOLUME_FRACTION_MEMBERS(ROW) \
    ROW(MEMBER, V, EQL_VOLUME, "Total volume") \
    ROW(MEMBER, VV, EQL_VOLUME, "Vapor volume") \
    KESTREL_COLUMN_LIQUID_VOLUMES_MEMBERS(ROW) \
    ROW(MEMBER, VF, EQL_VAPFRACTION, "Vapor fraction") \
    ROW(MEMBER, VF_EQ, EQL_VAPFRACTION, "Equilibrium vapor fraction") \
    ROW(MEMBER, LF, EQL_LIQFRACTION, "Liquid fraction") \
    ROW(MEMBER, LF_EQ, EQL_LIQFRACTION, "Equilibrium liquid fraction") \
    ROW(MEMBER, LF1, EQL_LIQFRACTION, "Liquid 1 fraction") \
    ROW(MEMBER, LF1_EQ, EQL_LIQFRACTION, "Equilibrium liquid 1 fraction") \
    ROW(MEMBER, LF2, EQL_LIQFRACTION, "Liquid 2 fraction") \
    ROW(MEMBER, LF2_EQ, EQL_LIQFRACTION, "Equilibrium liquid 2 fraction") \
    ROW(MEMBER, P_DIFF, EQL_PRESS_DIFF, "Pressure difference") \
    ROW(MEMBER, RHOVIN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, MWVIN, EQL_MOLWEIGHT, "Inlet vapor molecular weight")

// The sets of the feeds onto the stage and of those with vapour, with the feeds' liquid flows and mole fractions.
#define KESTREL_COLUMN_ON_FEED_SETS_MEMBERS(ROW) \
    ROW(MEMBER, ONS_TOT, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONS, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, ONSVAP, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_ON, S, EQL_FLOW_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, X_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS)

// The two component subsets, and whether the equipment's heat capacity and the heat transfer with the environment are modelled.
#define KESTREL_COLUMN_COMPONENT_SUBSETS_HEAT_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, COMPJOLVA, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, COMPSUB, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, EQHEATCAP, EQL_YESNO, "Model equipment heat capacity") \
    ROW(MEMBER, ENVHTTRANS, EQL_YESNO, "Model heat transfer with environment")

// The workspace sizes, the hydraulics and efficiency options, the component subsets and the heat options of a rigorous stage.
#define KESTREL_COLUMN_HYDRAULICS_EFFICIENCY_OPTIONS_MEMBERS(ROW) \
    KESTREL_COLUMN_WORKSPACE_SIZES_MEMBERS(ROW) \
    ROW(MEMBER, ONEDUM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NHYPASS, EQL_INTEGERPARAMETER, "JOLVA Hydraulics Option") \
    ROW(MEMBER, HYPASS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, EFFTYPE, EQL_EFFICTYPE, "Efficiency type") \
    ROW(MEMBER, THERMALEFFTYPE, EQL_THERMALEFFICTYPE, "Thermal efficiency type") \
    KESTREL_COLUMN_COMPONENT_SUBSETS_HEAT_OPTIONS_MEMBERS(ROW)

// The equilibrium vapour's molar density and the liquids' molar and equilibrium densities.
#define KESTREL_COLUMN_EQUILIBRIUM_DENSITIES_MEMBERS(ROW) \
    ROW(MEMBER, RHOV_EQ, EQL_DENS_MOL_VAP, "Equilibrium vapor molar density") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid molar density") \
    ROW(MEMBER, RHOL_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid molar density") \
    ROW(MEMBER, RHOL1, EQL_DENS_MOL_LIQ, "Liquid 1 molar density") \
    ROW(MEMBER, RHOL1_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 1 molar density") \
    ROW(MEMBER, RHOL2, EQL_DENS_MOL_LIQ, "Liquid 2 molar density") \
    ROW(MEMBER, RHOL2_EQ, EQL_DENS_MOL_LIQ, "Equilibrium liquid 2 molar density")

// The liquids' mole fractions, each with its equilibrium value.
#define KESTREL_COLUMN_LIQUID_MOLE_FRACTIONS_MEMBERS(ROW) \
    ROW(ARRAY, X, S, EQL_MOLEFRACTION, "Liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1, S, EQL_MOLEFRACTION, "Liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2, S, EQL_MOLEFRACTION, "Liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_EQ, S, EQL_MOLEFRACTION, "Equilibrium liquid 2 mole fraction", COMPONENTS)

// The stage's flashes, two-phase and with free water, each with its equilibrium flash.
#define KESTREL_COLUMN_STAGE_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2_EXT, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PFLASH2EQ, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2EQ_SET1) \
    ROW(RANGED, PFLASH2W, I, EQL_PROPS_FLASH2W_EXT, nullptr, 1, EQL_PFLASH2W_SET1) \
    ROW(RANGED, PFLASH2WEQ, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WEQ_SET1)

// The flashes of the feeds from above and onto the stage, two-phase and with free water.
#define KESTREL_COLUMN_FEED_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, PFLASH2AB, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2AB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2WAB, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WAB_SET1, ABOVES) \
    ROW(RANGED, PFLASH2ON, IS, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2ON_SET1, ONS) \
    ROW(RANGED, PFLASH2WON, IS, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WON_SET1, ONS)

// The feeds onto the stage: their sets, their liquids' mole fractions, enthalpies and fractions, their vapour and their flashed state.
#define KESTREL_COLUMN_ON_FEED_LIQUIDS_MEMBERS(ROW) \
    KESTREL_COLUMN_ON_FEED_SETS_MEMBERS(ROW) \
    ROW(ARRAY, X1_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, X2_ON, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ONS) \
    ROW(ARRAY, HL_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL1_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    ROW(ARRAY, HL2_ON, S, EQL_ENTH_MOL_LIQ, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, LF1ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    ROW(ARRAY, LF2ON, S, EQL_LIQFRACTION, nullptr, ONS) \
    KESTREL_COLUMN_ON_FEED_STATE_MEMBERS(ROW)

// The vapour's and the liquids' molecular weights, at the outlet and at equilibrium.
#define KESTREL_COLUMN_STAGE_MOLECULAR_WEIGHTS_MEMBERS(ROW) \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molecular weight") \
    ROW(MEMBER, MW_OUT_VAP, EQL_MOLWEIGHT, "Outlet vapor molecular weight") \
    ROW(MEMBER, MWV_EQ, EQL_MOLWEIGHT, "Equilibrium vapor molecular weight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molecular weight") \
    ROW(MEMBER, MWL_EQ, EQL_MOLWEIGHT, "Equilibrium liquid molecular weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molecular weight") \
    ROW(MEMBER, MWL1_EQ, EQL_MOLWEIGHT, "Equilibrium liquid 1 molecular weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molecular weight")

// The liquids' and the vapour's molar enthalpies, each with its equilibrium value.
#define KESTREL_COLUMN_STAGE_ENTHALPIES_MEMBERS(ROW) \
    ROW(MEMBER, HL, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy") \
    ROW(MEMBER, HL_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid Molar enthalpy") \
    ROW(MEMBER, HL1, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy") \
    ROW(MEMBER, HL1_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy") \
    ROW(MEMBER, HL2_EQ, EQL_ENTH_MOL_LIQ, "Equilibrium liquid 2 molar enthalpy") \
    ROW(MEMBER, HV, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy") \
    ROW(MEMBER, HV_EQ, EQL_ENTH_MOL_VAP, "Equilibrium vapor molar enthalpy")

// The time scaler, the energy conversion and the valid phases of a model whose flashes may find free
// water.
#define KESTREL_COLUMN_FREE_WATER_OPTIONS_MEMBERS(ROW) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, MJ_TO_GJ, EQL_REALPARAMETER, nullptr) \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWFLASHPHASETYPE, "Valid phases")

// The port of the feeds from above, their set, and their liquids' flows, mole fractions and enthalpy.
#define KESTREL_COLUMN_ABOVE_FEED_LIQUIDS_MEMBERS(ROW) \
    ROW(PORT, FAB, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material) \
    ROW(MEMBER, ABOVES, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, FL_AB, S, EQL_FLOW_MOL_LIQ, nullptr, ABOVES) \
    ROW(ARRAY, X_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X1_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, X2_AB, SS, EQL_MOLEFRACTION, nullptr, COMPONENTS, ABOVES) \
    ROW(ARRAY, HL_AB, S, EQL_ENTH_MOL_LIQ, nullptr, ABOVES)

// The vapour, liquid and relief draws with the overflow rates of the liquid, vapour and water draws.
#define KESTREL_COLUMN_DRAWS_OVERFLOWS_MEMBERS(ROW) \
    ROW(PORT, VAPDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, LIQDRAW, EQL_EQL_MOMATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, RELIEF, EQL_EQL_MOMATERIALPORTR, nullptr, Output, Material) \
    ROW(ARRAY, FL_OVER, S, EQL_FLOW_MOL, "Liquid draw overflow rate", LIQDRAW.ConnectionSet()) \
    ROW(ARRAY, FV_OVER, S, EQL_FLOW_MOL, "Vapor draw overflow rate", VAPDRAW.ConnectionSet()) \
    ROW(MEMBER, WD_OVER, EQL_FLOW_MOL, "Water draw overflow rate")

// The specified and actual duty, the heat from the medium, its temperature, and the exchanger's coefficient and area.
#define KESTREL_COLUMN_EXCHANGER_DUTY_MEMBERS(ROW) \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified duty") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual duty") \
    ROW(MEMBER, QHT, EQL_ENTHFLOW, "Heat transfered from evaporating medium") \
    ROW(MEMBER, QL, EQL_ENTHFLOW, "Heat transfered from medium assuming complete evaporation") \
    ROW(MEMBER, TMED, EQL_TEMPERATURE, "Cooling medium temperature") \
    ROW(MEMBER, UA, EQL_HT_COEF_AREA, "Overall heat transfer coefficient x area") \
    ROW(MEMBER, A_EXCH, EQL_AREA, "Exchanger area")

// The heat ports, the stage's flashes and the property calls of its outlets.
#define KESTREL_COLUMN_STAGE_HEAT_PORTS_FLASHES_MEMBERS(ROW) \
    ROW(PORT, IN_HS, EQL_EQL_MIHEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat) \
    KESTREL_COLUMN_STAGE_FLASHES_MEMBERS(ROW) \
    ROW(RANGED, PVAPOUT, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT_SET1) \
    ROW(RANGED, PVAPOUT2, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPOUT2_SET1) \
    ROW(RANGED, PLIQOUT, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQOUT_SET1)

// The vapour, the liquids' fractions and the flashed state of the feeds from above, and the port of the feeds onto the stage.
#define KESTREL_COLUMN_ABOVE_FEED_PHASES_MEMBERS(ROW) \
    KESTREL_COLUMN_ABOVE_FEED_VAPOUR_MEMBERS(ROW) \
    ROW(ARRAY, LF1AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    ROW(ARRAY, LF2AB, S, EQL_LIQFRACTION, nullptr, ABOVES) \
    KESTREL_COLUMN_ABOVE_FEED_STATE_MEMBERS(ROW) \
    ROW(PORT, FON, EQL_EQL_MIMATERIALPORT, nullptr, Input, Material)

// The second liquid's level, the stage's active and hole areas, the hole diameter and the volumetric liquid flow.
#define KESTREL_COLUMN_TRAY_HOLES_MEMBERS(ROW) \
    ROW(MEMBER, LEVELL2, EQL_LENGTH, "Liquid 2 level") \
    ROW(MEMBER, STAGEAREA, EQL_AREA, "Active area") \
    ROW(MEMBER, HOLE_AREA, EQL_AREA, "Hole area") \
    ROW(MEMBER, HOLE_DIA, EQL_LENGTH, "Hole diameter") \
    ROW(MEMBER, QL_OUT, EQL_FLOW_VOL, "Volumetric flow")

// The draw inlet, the liquid and vapour outlets and the heat ports of a pumped loop.
#define KESTREL_COLUMN_DRAW_HEAT_PORTS_MEMBERS(ROW) \
    ROW(PORT, PUMPIN, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, LIQOUT, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, VAPOUT, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(PORT, IN_HS, EQL_HEATPORT, nullptr, Input, Heat) \
    ROW(PORT, OUT_HS, EQL_HEATPORT, nullptr, Output, Heat)

// Whether the flash uses true components, the chemistry's generation rates, the total flow and composition, and the chemistry.
#define KESTREL_COLUMN_TRUE_COMPONENT_CHEMISTRY_MEMBERS(ROW) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components") \
    ROW(ARRAY, GEN, S, EQL_FLOW_MOL_, "Electrolyte chemistry component generation rate", COMPONENTS) \
    ROW(MEMBER, FT, EQL_FLOW_MOL_LIQ, nullptr) \
    ROW(ARRAY, ZT, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    KESTREL_COLUMN_CHEMISTRY_MEMBERS(ROW)

// The equilibrium and non-equilibrium outlet temperatures and the pressure.
#define KESTREL_COLUMN_OUTLET_TEMPERATURES_PRESSURE_MEMBERS(ROW) \
    ROW(MEMBER, T_EQ, EQL_TEMPERATURE, "Equilibrium temperature") \
    ROW(MEMBER, TV_OUT, EQL_TEMPERATURE, "Non-equilibrium vapor temperature") \
    ROW(MEMBER, TL_OUT, EQL_TEMPERATURE, "Non-equilibrium liquid temperature") \
    ROW(MEMBER, P, EQL_PRESSURE, "Pressure")

// The molar holdups, those of both liquids and the component holdups.
#define KESTREL_COLUMN_STAGE_HOLDUPS_MEMBERS(ROW) \
    KESTREL_COLUMN_MOLAR_HOLDUPS_MEMBERS(ROW) \
    ROW(MEMBER, ML1, EQL_HOLDUP_MOL_LIQ, "Liquid 1 molar holdup") \
    ROW(MEMBER, ML2, EQL_HOLDUP_MOL_LIQ, "Liquid 2 molar holdup") \
    ROW(ARRAY, MC, S, EQL_HOLDUP_MOL, "Component molar holdups", COMPONENTS)

// The liquid split, the vapour's and the liquids' mole fractions, each with its equilibrium value.
#define KESTREL_COLUMN_STAGE_MOLE_FRACTIONS_MEMBERS(ROW) \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    ROW(ARRAY, Y, S, EQL_MOLEFRACTION, "Vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_EQ, S, EQL_MOLEFRACTION, "Equilibrium vapor mole fraction", COMPONENTS) \
    KESTREL_COLUMN_LIQUID_MOLE_FRACTIONS_MEMBERS(ROW)

// The time scaler and the lower volume limits of both liquids.
#define KESTREL_COLUMN_DRUM_PARAMETERS_MEMBERS(ROW) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, DEL_VL1, EQL_REALPARAMETER, "Lower liquid 1 volume limit (fraction of range)") \
    ROW(MEMBER, DEL_VL2, EQL_REALPARAMETER, "Lower liquid 2 volume limit (fraction of range)")

// The liquid fractions, the vapour fraction, the liquid split and the phase state.
#define KESTREL_COLUMN_PHASE_SPLIT_STATE_MEMBERS(ROW) \
    KESTREL_COLUMN_LIQUID_FRACTIONS_MEMBERS(ROW) \
    ROW(MEMBER, VF, EQL_FRACTION, "Vapor fraction") \
    ROW(MEMBER, BETA, EQL_FRACTION, "Liquid split fraction") \
    KESTREL_COLUMN_PHASE_STATE_MEMBERS(ROW)
