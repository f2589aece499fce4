// The coolant side of a plug-flow reactor as profiles along the tube. The length domain "XLEN" (of
// length 1, its nodes 0 to "ENDNODE"; node 0 is the reactor's inlet end) carries the coolant's molar
// enthalpy "H" and pressure "P" as distributions, and, for an electrolyte coolant on true
// components, its component molar flows "FC"(1, c) and its enthalpy flow "FH"(1); derivatives along
// the tube are the domain's over the tube length "L". The coolant enters through "IN_C" at node 0
// ("Co-Cool") or at the last node ("Counter-Cool") and leaves through "OUT_C" at the other end. At
// every node it takes up the heat flux "Q_FLUX" of the process stream, "U" times a temperature
// difference "LMTD" ("Point", log-mean "LMTD" or "Approximate-LMTD") or from the user's routine
// ("USERQ_FLUX"). The pressure falls evenly by "P_DROP" along the flow unless "PRESOPT" is "User".
// At every node one property submodel, chosen by "CVALIDPHASES" and "TRUECOMPS", ties the
// coolant's temperature, pressure, composition and enthalpy to its densities and phase fractions.
//
// The property submodels are arrays over the sets EQL_<X>_SET1, which the assignments fill with every
// node for the chosen one and leave empty for the others; "FC" and "FH" exist ({1}) only on true
// components. The profiles bind their domain "XDOMAIN" to "XLEN" through their rename lists.
#pragma once

#include "Lathe51/coolant_options.h"
#include "frame/model/protocol.h"
#include "models/coolant/zvenna_coolant1_lists.h"
#include "models/coolant/zvenna_coolant1_profiles.h"

#define EQL_ZVENNA_COOLANT1_MEMBERS(ROW) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 10) \
    ROW(MEMBER, CVALIDPHASES, EQL_VALIDPHASETYPE, "Coolant phase type") \
    ROW(MEMBER, CTYPE, EQL_COOLTYPEOPT, "Mode of heat transfer") \
    ROW(MEMBER, TEMPDIFFMODEL, EQL_TEMPDIFFMODELTYPE, "Temperature difference driving force model") \
    ROW(MEMBER, PRESOPT, EQL_PRESOPTION, "Option for calculating the pressure profile") \
    ROW(MEMBER, XLEN, EQL_EQL_VXLEN_ZVENNA_COOLANT1, nullptr) \
    ROW(MAPPED, H, EQL_EQL_VH_ZVENNA_COOLANT1, nullptr, "XDOMAIN\0XLEN\0") \
    ROW(MAPPED, P, EQL_EQL_VP_ZVENNA_COOLANT1, nullptr, "XDOMAIN\0XLEN\0") \
    ROW(MEMBER, NRANGE, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, ENDNODE, EQL_INTEGERPARAMETER, nullptr) \
    ROW(ARRAY, T, I, EQL_TEMPERATURE, "Temperature", NRANGE) \
    ROW(ARRAY, HL, I, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy", NRANGE) \
    ROW(ARRAY, HL1, I, EQL_ENTH_MOL_LIQ, "Liquid1 molar enthalpy", NRANGE) \
    ROW(ARRAY, HL2, I, EQL_ENTH_MOL_LIQ, "Liquid2 molar enthalpy", NRANGE) \
    ROW(ARRAY, HV, I, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy", NRANGE) \
    ROW(ARRAY, HM, I, EQL_ENTH_MASS, "Mass enthalpy", NRANGE) \
    ROW(MEMBER, HM_IN, EQL_ENTH_MASS, "Inlet mass enthalpy") \
    ROW(ARRAY, RHO, I, EQL_DENS_MOL, "Molar density", NRANGE) \
    ROW(ARRAY, RHOM, I, EQL_DENS_MASS, "Mass density", NRANGE) \
    ROW(MEMBER, RHOM_IN, EQL_DENS_MASS, "Inlet mass density") \
    ROW(ARRAY, RHOL, I, EQL_DENS_MOL_LIQ, "Liquid molar density", NRANGE) \
    ROW(ARRAY, RHOL1, I, EQL_DENS_MOL_LIQ, "Liquid1 molar density", NRANGE) \
    ROW(ARRAY, RHOL2, I, EQL_DENS_MOL_LIQ, "Liquid2 molar density", NRANGE) \
    ROW(ARRAY, RHOV, I, EQL_DENS_MOL_VAP, "Vapor molar density", NRANGE) \
    ROW(ARRAY, VF, I, EQL_FRACTION, "Molar vapor fraction", NRANGE) \
    ROW(MEMBER, VF_IN, EQL_FRACTION, "Inlet molar vapor fraction") \
    ROW(ARRAY, LF, I, EQL_FRACTION, "Molar liquid fraction", NRANGE) \
    ROW(ARRAY, LF1, I, EQL_FRACTION, "Molar liquid1 fraction", NRANGE) \
    ROW(ARRAY, LF2, I, EQL_FRACTION, "Molar liquid2 fraction", NRANGE) \
    ROW(MEMBER, MW, EQL_MOLWEIGHT, "Molecular weight") \
    ROW(ARRAY, Z, SI, EQL_MOLEFRACTION, "Mole fractions", COMPONENTS, NRANGE) \
    ROW(ARRAY, F, I, EQL_FLOW_MOL, "Coolant molar flow", NRANGE) \
    ROW(ARRAY, T_PROCESS, I, EQL_TEMPERATURE, "Process stream temperature", NRANGE) \
    ROW(ARRAY, P_PROCESS, I, EQL_PRESSURE, "Process stream pressure", NRANGE) \
    ROW(ARRAY, Z_PROCESS, SI, EQL_MOLEFRACTION, "Process stream mole fraction", COMPONENTS, NRANGE) \
    ROW(ARRAY, F_PROCESS, I, EQL_FLOW_MOL, "Process stream molar flow rate", NRANGE) \
    ROW(ARRAY, VF_PROCESS, I, EQL_FRACTION, "Process stream molar vapor fraction", NRANGE) \
    ROW(ARRAY, RHOM_PROCESS, I, EQL_DENS_MASS, "Process stream mass density", NRANGE) \
    ROW(ARRAY, HM_PROCESS, I, EQL_ENTH_MASS, "Process stream mass enthalpy", NRANGE) \
    ROW(ARRAY, MW_PROCESS, I, EQL_MOLWEIGHT, "Process stream molecular weight", NRANGE) \
    ROW(ARRAY, DTL, I, EQL_TEMP_DIFF, nullptr, NRANGE) \
    ROW(ARRAY, DTR, I, EQL_TEMP_DIFF, nullptr, NRANGE) \
    ROW(ARRAY, L_FAC, I, EQL_NOTYPE, nullptr, NRANGE) \
    ROW(ARRAY, R_FAC, I, EQL_NOTYPE, nullptr, NRANGE) \
    ROW(MEMBER, P_DROP, EQL_PRESS_DIFF, "Total pressure drop") \
    ROW(MEMBER, P_DROP_IN, EQL_PRESS_DIFF, "Inlet pressure drop") \
    ROW(MEMBER, U, EQL_HEAT_TRANS_COEFF, "Heat transfer coefficient") \
    ROW(ARRAY, DIAM_, I, EQL_LENGTH, "Reactor tube diameter", NRANGE) \
    ROW(MEMBER, L, EQL_LENGTH, "Reactor tube length") \
    ROW(ARRAY, L_PROFILE, I, EQL_LENGTH, "Location of profile points from reactor inlet", NRANGE) \
    ROW(ARRAY, Q_FLUX, I, EQL_HEAT_FLUX, "Heat flux from process stream", NRANGE) \
    ROW(MEMBER, NTUBE, EQL_CONSTANT, "Number of tubes") \
    ROW(MEMBER, DX, EQL_LENGTH, nullptr) \
    ROW(ARRAY, LMTD, I, EQL_TEMP_DIFF, nullptr, NRANGE) \
    ROW(MEMBER, RHO_OUT, EQL_DENS_MOL, "Coolant outlet molar density") \
    ROW(MEMBER, VF_OUT, EQL_FRACTION, "Coolant outlet mlolar vapor fraction") \
    ROW(MEMBER, ANGLE, EQL_ANGLE_RAD, "Angle of inclination with horizontal") \
    ROW(MEMBER, ELEVATION, EQL_LENGTH, "Change in elevation") \
    ROW(MEMBER, ROUGHNESS, EQL_LENGTH, "Wall roughness") \
    ROW(MEMBER, AFRAC, EQL_CONSTANT, "Fraction of XS area occupied by condensed phases") \
    ROW(MEMBER, VOIDAGE, EQL_FRACTION, "Reactor bed voidage") \
    ROW(MEMBER, DIA_PART, EQL_LENGTH, "Particle diameter. Used for Ergun pressure drop calculation") \
    ROW(MEMBER, SPHERICITY, EQL_NOTYPE, "Particle sphericity. Used for Ergun pressure drop calculation") \
    ROW(MEMBER, NUVAR, EQL_INTEGERPARAMETER, "Number of user variables") \
    ROW(RANGED, UVARS, II, EQL_NOTYPE, "User variables", 2, NRANGE, EQL_UVARS_SET2) \
    ROW(MEMBER, USERQ_FLUX, EQL_YESNO, "Heat flux from coolant is calculated in a user subroutine?") \
    ROW(MEMBER, BLOCKID, EQL_STRINGPARAMETER, "Name of block") \
    ROW(MEMBER, ICOOL_TYPE, EQL_INTEGERPARAMETER, "Integer indicating coolant type") \
    ROW(MEMBER, NREALQ, EQL_INTEGERPARAMETER, "Number of real user constants for user heat flux calculations") \
    ROW(MEMBER, NINTQ, EQL_INTEGERPARAMETER, "Number of integer user constants for user heat flux calculations") \
    ROW(MEMBER, NIWORKQ, EQL_INTEGERPARAMETER, "Length of integer work vector for user heat flux calculations") \
    ROW(MEMBER, NRWORKQ, EQL_INTEGERPARAMETER, "Length of real work vector for user heat flux calculations") \
    ROW(RANGED, REALQ, I, EQL_NOTYPE, "Block real values for user heat flux calculations", 1, EQL_REALQ_SET1) \
    ROW(RANGED, INTQ, I, EQL_NOTYPE, "Block integer values for user heat flux calculations", 1, EQL_INTQ_SET1) \
    ROW(MEMBER, TRUECOMPS, EQL_YESNO, "Flash uses True Components?") \
    ROW(ARRAY, RATEELEC, SI, EQL_REACTION, "Electrolyte chemistry component generation rate", COMPONENTS, NRANGE) \
    ROW(MEMBER, CHEMID, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, GLOBALCHEM, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SIMAPP, EQL_STRINGSET, "Simulation approach") \
    ROW(MEMBER, SSIMAPP, EQL_STRINGPARAMETER, nullptr) \
    ROW(STRUCTURE, CHEMISTRYNAME, EQL_CHEMISTRY, "Name of the Global Structure of Electrolyte Chemistry Information") \
    ROW(MAPPED_RANGED, FC, IS, EQL_EQL_VFC_ZVENNA_COOLANT1, nullptr, "XDOMAIN\0XLEN\0", 1, EQL_FC_SET1, COMPONENTS) \
    ROW(MAPPED_RANGED, FH, I, EQL_EQL_VFH_ZVENNA_COOLANT1, nullptr, "XDOMAIN\0XLEN\0", 1, EQL_FH_SET1) \
    ROW(PORT, IN_C, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_C, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(RANGED, PVAP, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP_SET1) \
    ROW(RANGED, PLIQ, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ_SET1) \
    ROW(RANGED, PELIQ, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PELIQ_SET1) \
    ROW(RANGED, PFLASH2, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2_SET1) \
    ROW(RANGED, PEFLASH2, I, EQL_PROPS_EFLASH, nullptr, 1, EQL_PEFLASH2_SET1) \
    ROW(RANGED, PFLASH3, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3_SET1)

class KESTREL_API EQL_ZVENNA_COOLANT1 : public EQL_GENERICMODEL {
public:
    // List helpers (zvenna_coolant1_lists.h).
    EQL_ZVENNA_COOLANT1_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_ZVENNA_COOLANT1)
};

KESTREL_DECLARE_HOLDERS(EQL_ZVENNA_COOLANT1)
