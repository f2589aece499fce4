// The lumped pipe: a whole pipe as one segment between an inlet state (the inlet port's) and an
// outlet state (the outlet port's). Most point quantities stand twice, an inlet value ("RHO_IN",
// "VISG_IN" ...) and an outlet value ("RHO_OUT", "VISG" ...). Transport through the pipe is the time
// constant "TAU" over the clock "MTIME", the cumulative volume "VCULM" and its delayed value
// "VCULM_OLD".
//
// Physical properties come from property sub-models of the base library chosen by "VALIDPHASES":
// one for the inlet state and one for the outlet state of each phase set, each a conditional array
// over an integer set the assignments fill with {1} or {} (RANGED rows: the set is declared after
// its array and registered before it). The pressure drop is the mean of two pressure-drop elements,
// "PCALC"(1) at the inlet end and "PCALC"(2) at the outlet end, whose externals bind to this pipe's
// members of the same names except the section length "DX", which reads the pipe's "L_EQV".
#pragma once

#include "frame/model/protocol.h"
#include "models/pipe/parts/lumped_pipe_members.h"
#include "models/pipe/pipeprescalc.h"

// Declares a pipe model as a list of rows, one for each member, handed to whichever macro is
// passed as ROW. A row gives the member's kind, name and type, then what that kind needs: a
// number, a description, an index or a set. The list runs from globals through options, end
// states, flows, pressure drops and geometry to the ports, property models and pressure-drop
// elements. A RANGED row also names the integer set that decides which elements exist, so options
// change the model's structure through those sets. Backslashes join the rows into one logical
// line, so a line comment among them would swallow the rows after it.
#define EQL_PIPE_CDP_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 4) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 5) \
    KESTREL_LUMPED_PIPE_CONSTANT_GLOBALS(ROW) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, HLDTYP, EQL_HOLDUPTYPE, "Holdup correlation") \
    ROW(MEMBER, FRICTYP, EQL_FRICTIONTYPE, "Frictional correlation") \
    ROW(MEMBER, HTOPT, EQL_PIPHTOPTION, "Thermal specification type") \
    ROW(MEMBER, HTSPEC, EQL_YESNO, "Include ambient heat transfer?") \
    ROW(MEMBER, HFLUX, EQL_YESNO, "Include heat flux?") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, FVOL, EQL_FLOW_VOL, "Volumetric flow rate") \
    ROW(MEMBER, FVOL0, EQL_FLOW_VOL, "Inlet volumetric flow rate") \
    ROW(MEMBER, MTIME, EQL_TIME_, "Time") \
    ROW(MEMBER, TAU, EQL_TIME_, "Time constant") \
    ROW(MEMBER, RHOM_OUT, EQL_DENS_MASS, "Mixture mass density") \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, "Inlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, "Inlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, "Inlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, "Inlet vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, RHO_IN, EQL_DENS_MOL, "Inlet mixture molar density") \
    ROW(MEMBER, RHOL_IN, EQL_DENS_MOL_LIQ, "Inlet liquid molar density") \
    ROW(MEMBER, RHOL1_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_IN, EQL_DENS_MOL_LIQ, "Inlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_IN, EQL_DENS_MOL_VAP, "Inlet vapor molar density") \
    ROW(MEMBER, HV_IN, EQL_ENTH_MOL_VAP, "Inlet vapor molar enthalpy") \
    ROW(MEMBER, HL_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid molar enthalpy") \
    ROW(MEMBER, HL1_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_IN, EQL_ENTH_MOL_LIQ, "Inlet liquid 2 molar enthalpy") \
    ROW(ARRAY, X_OUT, S, EQL_MOLEFRACTION, "Outlet liquid mole fraction", COMPONENTS) \
    ROW(ARRAY, X1_OUT, S, EQL_MOLEFRACTION, "Outlet liquid 1 mole fraction", COMPONENTS) \
    ROW(ARRAY, X2_OUT, S, EQL_MOLEFRACTION, "Outlet liquid 2 mole fraction", COMPONENTS) \
    ROW(ARRAY, Y_OUT, S, EQL_MOLEFRACTION, "Outlet vapor mole fraction", COMPONENTS) \
    ROW(MEMBER, RHO_OUT, EQL_DENS_MOL, "Outlet mixture molar density") \
    ROW(MEMBER, RHOL_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid molar density") \
    ROW(MEMBER, RHOL1_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 1 molar density") \
    ROW(MEMBER, RHOL2_OUT, EQL_DENS_MOL_LIQ, "Outlet liquid 2 molar density") \
    ROW(MEMBER, RHOV_OUT, EQL_DENS_MOL_VAP, "Outlet vapor molar density") \
    ROW(MEMBER, HV_OUT, EQL_ENTH_MOL_VAP, "Outlet vapor molar enthalpy") \
    ROW(MEMBER, HL_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid molar enthalpy") \
    ROW(MEMBER, HL1_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid 1 molar enthalpy") \
    ROW(MEMBER, HL2_OUT, EQL_ENTH_MOL_LIQ, "Outlet liquid 2 molar enthalpy") \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weight") \
    ROW(MEMBER, MWL1, EQL_MOLWEIGHT, "Liquid 1 molar weight") \
    ROW(MEMBER, MWL2, EQL_MOLWEIGHT, "Liquid 2 molar weight") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weight") \
    ROW(MEMBER, MWL_OUT, EQL_MOLWEIGHT, "Outlet liquid molar weight") \
    ROW(MEMBER, MWL1_OUT, EQL_MOLWEIGHT, "Outlet liquid 1 molar weight") \
    ROW(MEMBER, MWL2_OUT, EQL_MOLWEIGHT, "Outlet liquid 2 molar weight") \
    ROW(MEMBER, MWV_OUT, EQL_MOLWEIGHT, "Outlet vapor molar weight") \
    ROW(MEMBER, LF_IN, EQL_FRACTION, "Inlet liqud phase molar faction") \
    ROW(MEMBER, LF1_IN, EQL_FRACTION, "Inlet liquid 1 phase molar fraction") \
    ROW(MEMBER, LF2_IN, EQL_FRACTION, "Inlet liquid 2 phase molar fraction") \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet vapor phase molar fraction") \
    ROW(MEMBER, BETA_IN, EQL_FRACTION, "Inlet liquid molar ratio") \
    ROW(MEMBER, LF_OUT, EQL_FRACTION, "Outlet liqud phase molar faction") \
    ROW(MEMBER, LF1_OUT, EQL_FRACTION, "Outlet liquid 1 phase molar fraction") \
    ROW(MEMBER, LF2_OUT, EQL_FRACTION, "Outlet liquid 2 phase molar fraction") \
    ROW(MEMBER, VF_OUT, EQL_FRACTION, "Outlet vapor phase molar fraction") \
    ROW(MEMBER, BETA_OUT, EQL_FRACTION, "Outlet liquid molar ratio") \
    ROW(MEMBER, FINS, EQL_FLOW_MOL, "Inlet mole flow") \
    ROW(MEMBER, RELRUF, EQL_CONSTANT, "Pipe relative roughness") \
    ROW(MEMBER, ZAVG, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, LFVOL_IN, EQL_FRACTION, nullptr) \
    ROW(MEMBER, LFVOL, EQL_FRACTION, nullptr) \
    ROW(MEMBER, FTP_IN, EQL_FRICFACTOR, nullptr) \
    ROW(MEMBER, FTP, EQL_FRICFACTOR, "Two phase factor") \
    ROW(MEMBER, SIGMA1_IN, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, SIGMA1, EQL_SURF_TENS, nullptr) \
    ROW(MEMBER, VISG_IN, EQL_VISC_VAP, "Inlet vapor viscosity") \
    ROW(MEMBER, VISL_IN, EQL_VISC_LIQ, "Inlet liquid viscosity") \
    ROW(MEMBER, VISMX_IN, EQL_VISC_LIQ, "Inlet mixture viscosity") \
    ROW(MEMBER, VISG, EQL_VISC_VAP, "Outlet vapor viscosity") \
    ROW(MEMBER, VISL, EQL_VISC_LIQ, "Outlet liquid viscosity") \
    ROW(MEMBER, VISMX, EQL_VISC_LIQ, "Outlet mixture viscosity") \
    ROW(MEMBER, VEL_IN, EQL_VELOCITY, "Inlet velocity") \
    ROW(MEMBER, VEL, EQL_VELOCITY, "Outlet velocity") \
    ROW(MEMBER, Q, EQL_ENTHFLOW, "Actual heat duty") \
    ROW(MEMBER, QR, EQL_ENTHFLOW, "Specified heat duty") \
    ROW(MEMBER, PDROP1, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, PDROP2, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Pressure drop") \
    ROW(MEMBER, P_DROPR, EQL_PRESS_DIFF, "Specified pressure drop") \
    ROW(MEMBER, DP_FR_IN, EQL_PRESS_DIFF, "Inlet frictional pressure drop") \
    ROW(MEMBER, DP_ELV_IN, EQL_PRESS_DIFF, "Inlet elevation pressure drop") \
    ROW(MEMBER, DP_ACC_IN, EQL_PRESS_DIFF, "Inlet acceleration pressure drop") \
    ROW(MEMBER, DP_FR, EQL_PRESS_DIFF, "Outlet frictional pressure drop") \
    ROW(MEMBER, DP_ELV, EQL_PRESS_DIFF, "Outlet elevation pressure drop") \
    ROW(MEMBER, DP_ACC, EQL_PRESS_DIFF, "Outlet acceleration pressure drop") \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Inlet total molweight") \
    ROW(MEMBER, MW_OUT, EQL_MOLWEIGHT, "Outlet total molweight") \
    ROW(MEMBER, VCULM, EQL_POS_LARGE, "Cumulative volume") \
    ROW(MEMBER, VCULM_OLD, EQL_POS_LARGE, nullptr) \
    ROW(MEMBER, V_PIPE, EQL_VOLUME, "Pipe volume") \
    ROW(MEMBER, V, EQL_VOLUME, "Equivalent volume") \
    ROW(MEMBER, REYNO_IN, EQL_POSITIVE, "Inlet reynold's number") \
    ROW(MEMBER, REYNO, EQL_POSITIVE, "Outlet reynold's number") \
    ROW(MEMBER, ERO_VEL, EQL_VELOCITY, "Erosion velocity") \
    ROW(MEMBER, CERO_VEL, EQL_CONSTANT, "Erosion velocity coefficient") \
    ROW(MEMBER, L, EQL_LENGTH, "Pipe length") \
    ROW(MEMBER, L_EQV, EQL_LENGTH, nullptr) \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Pipe diameter") \
    ROW(MEMBER, ANGLE, EQL_ANGLE_RAD, "Pipe angle") \
    ROW(MEMBER, EFF, EQL_FRACTION, "Pipe efficiency") \
    ROW(MEMBER, AREA_PIPE, EQL_AREA, "Pipe area") \
    ROW(MEMBER, RUFF, EQL_LENGTH, "Pipe roughness") \
    ROW(MEMBER, TAMB_IN, EQL_TEMPERATURE, "Inlet ambient temperature") \
    ROW(MEMBER, TAMB_OUT, EQL_TEMPERATURE, "Outlet ambient temperature") \
    ROW(MEMBER, U, EQL_HEAT_TRANS_COEFF, "Overall heat transfer coefficient") \
    ROW(MEMBER, QAD, EQL_HEAT_FLUX_LIN, "Heat flux") \
    ROW(PORT, IN_F, EQL_MATERIALPORTR, nullptr, Input, Material) \
    ROW(PORT, OUT_P, EQL_MATERIALPORTR, nullptr, Output, Material) \
    ROW(RANGED, PVAPI, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPI_SET1) \
    ROW(RANGED, PVAPO, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPO_SET1) \
    ROW(RANGED, PLIQI, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQI_SET1) \
    ROW(RANGED, PLIQO, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQO_SET1) \
    ROW(RANGED, PFLASH2I, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2I_SET1) \
    ROW(RANGED, PFLASH2O, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2O_SET1) \
    ROW(RANGED, PFLASH3I, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3I_SET1) \
    ROW(RANGED, PFLASH3O, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3O_SET1) \
    ROW(MAPPED_RANGED, PCALC, I, EQL_PIPEPRESCALC, nullptr, "DX\0L_EQV\0", 1, EQL_PCALC_SET1)

// The class body declares nothing by hand, so a new quantity goes into the row list and not here.
// Geometry, options and heat-transfer settings such as "L", "DIAM", "HTOPT" and "U" are MEMBER
// rows, so this pipe holds them itself, where EQL_PIPE_CDP2 takes the same names as EXTERNAL rows.
// Its ends are the two port rows "IN_F" and "OUT_P", where the second version has plain variables.
// It has four inlet and outlet pairs of property models: vapour, liquid, two-phase flash and
// three-phase flash. The list macro's name is the class name followed by _MEMBERS, so rename the
// two together.
class KESTREL_API EQL_PIPE_CDP : public EQL_GENERICMODEL {
public:
    // The last row carries its name mapping in one literal, "DX\0L_EQV\0": two characters, a zero
    // byte, five characters, a zero byte and the literal's own terminator, 10 bytes in all. Plain
    // string functions stop at the first zero byte and see a length of 2, so an edit has to keep
    // both separators in place. When adding a pair, note that a name starting with a digit from 0
    // to 7 straight after \0 would be read as part of the octal escape.
    KESTREL_GENERATED(EQL_PIPE_CDP)
};

// Stands outside the class and after it, where the type is complete. This is the declaring half;
// the second version shows the pairing, with KESTREL_DECLARE_HOLDERS in its header and
// KESTREL_HOLDERS in its source file. Because the header may be included in many places, the
// defining half belongs in one source file.
KESTREL_DECLARE_HOLDERS(EQL_PIPE_CDP)
