// The runs of member rows that the lumped pipes (second and third version, pipe_cdp2.h and
// pipe_cdp3.h) share, each a table of its own called from both member tables where its rows stand
// (frame/model/members.h): the flowsheet-global links with their statements (the constants among
// them linked by the first lumped pipe, pipe_cdp.h, too); the end states, phase properties, pressure
// drops and transport values up to the cumulative volumes; the absolute velocities, viscosities and
// end compositions; the free-water and three-phase flash models and the pressure-drop elements; the
// polymer sets, moments, segment flows and polymer liquid properties.
#pragma once

#include "models/pipe/parts/pipe_ends.h"

// The flowsheet-global constants from PI to the unit conversions, statements 6 to 14, that every
// lumped pipe (pipe_cdp.h, pipe_cdp2.h, pipe_cdp3.h) links after its first five globals.
#define KESTREL_LUMPED_PIPE_CONSTANT_GLOBALS(ROW) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 14)

// The fourteen flowsheet-global links, each with the statement that assigns it; both pipes' tables
// open with them, and the view of the shared blocks reads them.
#define KESTREL_LUMPED_PIPE_GLOBALS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 5) \
    KESTREL_LUMPED_PIPE_CONSTANT_GLOBALS(ROW)

// The options, end states, pressure drops and phase properties, from the time scale to the
// cumulative volumes.
#define KESTREL_LUMPED_PIPE_STATES(ROW) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr) \
    ROW(MEMBER, PFREFFECT, EQL_YESNO, "Model pipe time delay assuming plug flow") \
    ROW(MEMBER, AREA_PIPE, EQL_AREA, "Pipe area") \
    ROW(MEMBER, BETA_IN, EQL_FRACTION, "Inlet liquid molar ratio") \
    ROW(MEMBER, BETA_OUT, EQL_FRACTION, "Outlet liquid molar ratio") \
    ROW(MEMBER, DP_ACC, EQL_PRESS_DIFF, "Acceleration pressure drop") \
    ROW(MEMBER, DP_ACC_IN, EQL_PRESS_DIFF, "Inlet acceleration pressure drop") \
    ROW(MEMBER, DP_ACC_OUT, EQL_PRESS_DIFF, "Outlet acceleration pressure drop") \
    ROW(MEMBER, DP_FR, EQL_PRESS_DIFF, "Frictional pressure drop") \
    ROW(MEMBER, DP_FR_IN, EQL_PRESS_DIFF, "Inlet frictional pressure drop") \
    ROW(MEMBER, DP_FR_OUT, EQL_PRESS_DIFF, "Outlet frictional pressure drop") \
    ROW(MEMBER, DP_ELV, EQL_PRESS_DIFF, "Elevation pressure drop") \
    ROW(MEMBER, DP_ELV_IN, EQL_PRESS_DIFF, "Inlet elevation pressure drop") \
    ROW(MEMBER, DP_ELV_OUT, EQL_PRESS_DIFF, "Outlet elevation pressure drop") \
    ROW(MEMBER, ERO_VEL, EQL_VELOCITY, "Erosion velocity") \
    ROW(MEMBER, FTP_IN, EQL_FRICFACTOR, nullptr) \
    ROW(MEMBER, FTP, EQL_FRICFACTOR, "Two phase factor") \
    ROW(MEMBER, FVOL, EQL_FLOW_VOL_REV, "Volumetric flow rate") \
    ROW(MEMBER, FVOL_ABS, EQL_FLOW_VOL, nullptr) \
    ROW(MEMBER, FVOL0, EQL_FLOW_VOL, "Inlet volumetric flow rate") \
    ROW(MEMBER, HDELAY, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, H_IN, EQL_ENTH_MOL, "Inlet mixture enthalpy") \
    ROW(MEMBER, H_OUT, EQL_ENTH_MOL, "Outlet mixture enthalpy") \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid molar enthalpy") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 2 molar enthalpy") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Inlet vapor molar enthalpy") \
    ROW(MEMBER, HL_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid molar enthalpy") \
    ROW(MEMBER, HL1_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid 2 molar enthalpy") \
    ROW(MEMBER, HV_OUT, EQL_ENTH_MOL_VAP, "Outlet vapor molar enthalpy") \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Inlet liqud phase molar faction") \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Inlet liquid 1 phase molar fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Inlet liquid 2 phase molar fraction") \
    ROW(MEMBER, LF_OUT, EQL_FRACTION, "Outlet liqud phase molar faction") \
    ROW(MEMBER, LF1_OUT, EQL_FRACTION, "Outlet liquid 1 phase molar fraction") \
    ROW(MEMBER, LF2_OUT, EQL_FRACTION, "Outlet liquid 2 phase molar fraction") \
    ROW(MEMBER, LFVOL_IN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LFVOL, EQL_FRACTION, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Inlet total molweight") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MW_OUT, EQL_MOLWEIGHT, "Outlet total molweight") \
    ROW(MEMBER, MWL_OUT, EQL_MOLWEIGHT, "Outlet liquid molar weight") \
    ROW(MEMBER, MWL1_OUT, EQL_MOLWEIGHT, "Outlet liquid 1 molar weight") \
    ROW(MEMBER, MWL2_OUT, EQL_MOLWEIGHT, "Outlet liquid 2 molar weight") \
    ROW(MEMBER, MWV_OUT, EQL_MOLWEIGHT, "Outlet vapor molar weight") \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, PDROP1, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, PDROP2, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, P_IN, EQL_PRESSURE, "Inlet pressure") \
    ROW(MEMBER, P_OUT, EQL_PRESSURE, "Outlet pressure") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual heat duty") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified heat duty") \
    ROW(MEMBER, RELRUF, EQL_CONSTANT, "Pipe relative roughness") \
    ROW(MEMBER, REYNO, EQL_NOTYPE, "Outlet Reynolds number") \
    ROW(MEMBER, REYNO_IN, EQL_NOTYPE, "Inlet Reynolds number") \
    ROW(MEMBER, REYNO_ABS, EQL_POSITIVE, nullptr) \
    ROW(MEMBER, REYNO_IN_ABS, EQL_POSITIVE, nullptr) \
    ROW(MEMBER, RHO_IN, EQL_DENS_MOL, "Inlet mixture molar density") \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid molar density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, RHO_OUT, EQL_DENS_MOL, "Outlet mixture molar density") \
    ROW(MEMBER, RHOL_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid molar density") \
    ROW(MEMBER, RHOL1_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 2 molar density") \
    ROW(MEMBER, RHOM_OUT, EQL_DENS_MASS, "Mixture mass density") \
    ROW(MEMBER, RHOV_OUT, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, SIGMA1_IN, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SIGMA1, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SOLMODE, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, T_IN, EQL_TEMPERATURE, "Inlet temperature") \
    ROW(MEMBER, T_OUT, EQL_TEMPERATURE, "Outlet temperature") \
    ROW(MEMBER, TAU, EQL_TIME_, "Time constant") \
    ROW(MEMBER, V_PIPE, EQL_VOLUME, "Pipe volume") \
    ROW(MEMBER, V, EQL_VOLUME, "Equivalent volume") \
    ROW(MEMBER, VCUM, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, VCUM_OLD, EQL_POS_LARGE, nullptr)

// The absolute velocities, the viscosities and the compositions at both ends, after the two
// velocities.
#define KESTREL_LUMPED_PIPE_COMPOSITIONS(ROW) \
    ROW(MEMBER, VEL_ABS, EQL_VELOCITY, nullptr) \
    ROW(MEMBER, VEL_IN_ABS, EQL_VELOCITY, nullptr) \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet vapor phase molar fraction") \
    ROW(MEMBER, VF_OUT, EQL_FRACTION, "Outlet vapor phase molar fraction") \
    ROW(MEMBER, VISG, EQL_VISC_VAP, "Outlet vapor viscosity") \
    ROW(MEMBER, VISG_IN, EQL_VISC_VAP, "Inlet vapor viscosity") \
    ROW(MEMBER, VISL, EQL_VISC_LIQ, "Outlet liquid viscosity") \
    ROW(MEMBER, VISL_IN, EQL_VISC_LIQ, "Inlet liquid viscosity") \
    ROW(MEMBER, VISMX, EQL_VISC_LIQ, "Outlet mixture viscosity") \
    ROW(MEMBER, VISMX_IN, EQL_VISC_LIQ, "Inlet mixture viscosity") \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, X_OUT, S, EQL_MOLEFRACTION, "Outlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_OUT, S, EQL_MOLEFRACTION, "Outlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_OUT, S, EQL_MOLEFRACTION, "Outlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_OUT, S, EQL_MOLEFRACTION, "Outlet vapor mole fraction", COMPONENTS) \
    ROW(ARRAY, ZDELAY, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, "Inlet mixture mole fraction", COMPONENTS) \
    ROW(ARRAY, Z_OUT, S, EQL_MOLEFRACTION, "Outlet mixture mole fraction", COMPONENTS)

// The free-water and three-phase flash models at the inlet and the outlet, element 1 of the one the
// phase set chooses, and the two pressure-drop elements ("DX" bound to "L_EQV").
#define KESTREL_LUMPED_PIPE_FLASH_MODELS_AND_DROP_ELEMENTS(ROW) \
    ROW(RANGED, PFLASH2WI, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WI_SET1) \
    ROW(RANGED, PFLASH2WO, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2WO_SET1) \
    ROW(RANGED, PFLASH3I, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3I_SET1) \
    ROW(RANGED, PFLASH3O, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3O_SET1) \
    ROW(MAPPED_RANGED, PCALC, I, EQL_PIPEPRESCALC, nullptr, "DX\0L_EQV\0", 1, EQL_PCALC_SET1)

// The polymer sets, moments and segment flows, the polymer liquid properties and the end
// attributes, last in each table.
#define KESTREL_LUMPED_PIPE_POLYMER(ROW) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, PS, S, EQL_REALPARAMETER, "Polymer parachor", SEGMENTS) \
    ROW(MEMBER, ZMOMC_IN, EQL_ZMOM_MASS, nullptr) \
    ROW(MEMBER, ZMOMC_OUT, EQL_ZMOM_MASS, nullptr) \
    ROW(MEMBER, ZMOMDELAY, EQL_ZMOM_MASS, nullptr) \
    ROW(ARRAY, SFLOWC_IN, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(ARRAY, SFLOWC_OUT, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(ARRAY, SFLOWDELAY, S, EQL_SEG_MASS, nullptr, SEGMENTS) \
    ROW(MEMBER, SMOMC_IN, EQL_SMOM_MASS, nullptr) \
    ROW(MEMBER, SMOMC_OUT, EQL_SMOM_MASS, nullptr) \
    ROW(MEMBER, SMOMDELAY, EQL_SMOM_MASS, nullptr) \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(MEMBER, SIGMA_NP_IN, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SIGMA_NP_OUT, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SIGMA_P_IN, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SIGMA_P_OUT, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, RHOPOL_IN, EQL_DENS_MOL, nullptr) \
    ROW(MEMBER, RHOPOL_OUT, EQL_DENS_MOL, nullptr) \
    ROW(ARRAY, X_NP_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X_NP_OUT, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X_P_, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, WPIN, EQL_MASSFRACTION, nullptr) \
    ROW(MEMBER, WPOUT, EQL_MASSFRACTION, nullptr) \
    KESTREL_PIPE_POLYMER_END_MEMBERS(ROW)
