// The distributed pipe: a pipe of length "L" and diameter "DIAM" cut into "NPTS" points. Point 0 is
// the inlet point (the feed after the inlet pressure drop and the inlet duty), points 1 to NPTS - 1
// are the elements that hold material and energy, point NPTS is the outlet point. Quantities that
// exist at the inlet point too run over "NRANGE" (0..NPTS), the others over "NPOINTS" (1..NPTS).
//
// Physical properties come from property sub-models of the base library chosen by "VALIDPHASES":
// one for the inlet point ("PVAPI" ... "PFLASH3I", element 1) and one per point 1..NPTS ("PVAP_" ...
// "PFLASH3_"), each a conditional array over an integer set that the assignments fill (RANGED rows:
// the set is declared after its array and registered before it). The pressure drop of the segment
// that begins at each point 0..NPTS is one element of "PCALC_", whose externals bind to this pipe's
// members of the same names.
#pragma once

#include "frame/model/protocol.h"
#include "models/pipe/pipe_int_lists.h"
#include "models/pipe/pipeprescalc.h"

#define EQL_PIPE_INT_MEMBERS(ROW) \
    ROW(GLOBAL, DEL_PL, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DEL_PU, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, DEL_VL, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, DEL_VU, EQL_REALPARAMETER, 4) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, F_MAX, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 8) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 9) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, P_MIN, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, STRAVAIL, EQL_STRINGSET, 13) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 16) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, V_HEEL, EQL_REALPARAMETER, 21) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, PDRIVEN, EQL_LOGICALPARAMETER, "Model is pressure driven") \
    ROW(MEMBER, UOM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, HLDTYP, EQL_HOLDUPTYPE, "Holdup correlation") \
    ROW(MEMBER, FRICTYP, EQL_FRICTIONTYPE, "Friction correlation") \
    ROW(MEMBER, HTOPT, EQL_PIPHTOPTION, "Thermal specification type") \
    ROW(MEMBER, HTSPEC, EQL_YESNO, "Include ambient heat transfer?") \
    ROW(MEMBER, HFLUX, EQL_YESNO, "Include heat flux?") \
    ROW(MEMBER, VALIDPHASES, EQL_VALIDFWPHASETYPE, "Valid phases") \
    ROW(MEMBER, NPTS, EQL_INTEGERPARAMETER, "Number of elements") \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NRANGE, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, AV, S, EQL_FRACTION, nullptr, *STRAVAIL) \
    ROW(ARRAY, Z_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(MEMBER, F_IN, EQL_FLOW_MOL, nullptr) \
    ROW(MEMBER, P_DROPIN, EQL_PRESS_DIFF, nullptr) \
    ROW(ARRAY, X_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X1_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, X2_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, Y_IN, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, T_, I, EQL_TEMPERATURE, "Temperature", NRANGE) \
    ROW(ARRAY, P_, I, EQL_PRESSURE, "Pressure", NRANGE) \
    ROW(ARRAY, F_, I, EQL_FLOW_MOL, "Mixture molar flow rate", NPOINTS) \
    ROW(ARRAY, FM_, I, EQL_FLOW_MASS, "Mixture mass flow rate", NPOINTS) \
    ROW(ARRAY, Z_, IS, EQL_MOLEFRACTION, "Component mole fraction", NPOINTS, COMPONENTS) \
    ROW(ARRAY, MC_, IS, EQL_HOLDUP_MOL, "Component molar holdup", NPOINTS, COMPONENTS) \
    ROW(ARRAY, M_, I, EQL_HOLDUP_MOL, "Total molar holdup", NPOINTS) \
    ROW(ARRAY, H_, I, EQL_ENTH_MOL, "Mixture molar enthalpy", NRANGE) \
    ROW(ARRAY, RHOM_, I, EQL_DENS_MASS, "Mixture mass density", NPOINTS) \
    ROW(ARRAY, FTP_, I, EQL_FRICFACTOR, "Friction factor", NRANGE) \
    ROW(ARRAY, LFVOL_, I, EQL_FRACTION, "Liquid volume fraction", NRANGE) \
    ROW(ARRAY, REYNO_, I, EQL_POSITIVE, "Reynolds number", NRANGE) \
    ROW(ARRAY, RHOM1_, I, EQL_CONSTANT, nullptr, NRANGE) \
    ROW(ARRAY, SIGMA1_, I, EQL_SURF_TENS, nullptr, NRANGE) \
    ROW(ARRAY, VISMX_, I, EQL_VISC_LIQ, nullptr, NRANGE) \
    ROW(ARRAY, ERO_VEL_, I, EQL_VELOCITY, "Erosion velocity", NPOINTS) \
    ROW(ARRAY, SONIC_VEL_, I, EQL_VELOCITY, "Sonic velocity", NPOINTS) \
    ROW(ARRAY, VEL_, I, EQL_VELOCITY, "Mixture velocity", NRANGE) \
    ROW(ARRAY, E_, I, EQL_HOLDUP_HEAT, "Heat holdup", NPOINTS) \
    ROW(ARRAY, Q_, I, EQL_ENTHFLOW, "Actual duty", NPOINTS) \
    ROW(ARRAY, P_DROP_, I, EQL_PRESS_DIFF, "Pressure drop", NRANGE) \
    ROW(ARRAY, DP_FR_, I, EQL_PRESS_DIFF, "Frictional pressure drop", NRANGE) \
    ROW(ARRAY, DP_ELV_, I, EQL_PRESS_DIFF, "Elevation pressure drop", NRANGE) \
    ROW(ARRAY, DP_ACC_, I, EQL_PRESS_DIFF, "Acceleration pressure drop", NRANGE) \
    ROW(ARRAY, MW_, I, EQL_MOLWEIGHT, "Mixture molar weight", NRANGE) \
    ROW(ARRAY, RHO_, I, EQL_DENS_MOL, "Mixture molar density", NRANGE) \
    ROW(ARRAY, V_, I, EQL_VOLUME, "Vapor volume", NPOINTS) \
    ROW(ARRAY, VISG_, I, EQL_VISC_VAP, "Gas viscosity", NRANGE) \
    ROW(ARRAY, VISL_, I, EQL_VISC_LIQ, "Liquid viscosity", NRANGE) \
    ROW(ARRAY, FL_, I, EQL_FLOW_MOL_LIQ, "Liquid molar flow rate", NPOINTS) \
    ROW(ARRAY, FL1_, I, EQL_FLOW_MOL_LIQ, "Liquid 1 molar flow rate", NPOINTS) \
    ROW(ARRAY, FL2_, I, EQL_FLOW_MOL_LIQ, "Liquid 2 molar flow rate", NPOINTS) \
    ROW(ARRAY, FV_, I, EQL_FLOW_MOL_VAP, "Vapor molar flow rate", NPOINTS) \
    ROW(ARRAY, X_, IS, EQL_MOLEFRACTION, "Liquid mole fraction", NPOINTS, COMPONENTS) \
    ROW(ARRAY, X1_, IS, EQL_MOLEFRACTION, "Liquid 1 mole fraction", NPOINTS, COMPONENTS) \
    ROW(ARRAY, X2_, IS, EQL_MOLEFRACTION, "Liquid 2 mole fraction", NPOINTS, COMPONENTS) \
    ROW(ARRAY, Y_, IS, EQL_MOLEFRACTION, "Vapor mole fraction", NPOINTS, COMPONENTS) \
    ROW(ARRAY, ML_, I, EQL_HOLDUP_MOL, "Liquid molar holdup", NPOINTS) \
    ROW(ARRAY, ML1_, I, EQL_HOLDUP_MOL, "Liquid 1 molar holdup", NPOINTS) \
    ROW(ARRAY, ML2_, I, EQL_HOLDUP_MOL, "Liquid 2 molar holdup", NPOINTS) \
    ROW(ARRAY, MV_, I, EQL_HOLDUP_MOL, "Vapor molar holdup", NPOINTS) \
    ROW(ARRAY, BETA_, I, EQL_FRACTION, "Liquid molar ratio", NRANGE) \
    ROW(ARRAY, RHOML_, I, EQL_DENS_MASS_LIQ, "Liquid mass density", NRANGE) \
    ROW(ARRAY, RHOML1_, I, EQL_DENS_MASS_LIQ, "Liquid 1 mass density", NRANGE) \
    ROW(ARRAY, RHOML2_, I, EQL_DENS_MASS_LIQ, "Liquid 2 mass density", NRANGE) \
    ROW(ARRAY, RHOL_, I, EQL_DENS_MOL_LIQ, "Liquid molar density", NRANGE) \
    ROW(ARRAY, RHOL1_, I, EQL_DENS_MOL_LIQ, "Liquid 1 molar density", NRANGE) \
    ROW(ARRAY, RHOL2_, I, EQL_DENS_MOL_LIQ, "Liquid 2 molar density", NRANGE) \
    ROW(ARRAY, RHOV_, I, EQL_DENS_MOL_VAP, "Vapor molar density", NRANGE) \
    ROW(ARRAY, VL_, I, EQL_VOLUME, "Liquid volume", NPOINTS) \
    ROW(ARRAY, VL1_, I, EQL_VOLUME, "Liquid 1 volume", NPOINTS) \
    ROW(ARRAY, VL2_, I, EQL_VOLUME, "Liquid 2 volume", NPOINTS) \
    ROW(ARRAY, VV_, I, EQL_VOLUME, "Vapor volume", NPOINTS) \
    ROW(ARRAY, HV_, I, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy", NRANGE) \
    ROW(ARRAY, HL_, I, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy", NRANGE) \
    ROW(ARRAY, HL1_, I, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy", NRANGE) \
    ROW(ARRAY, HL2_, I, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy", NRANGE) \
    ROW(ARRAY, MWL_, I, EQL_MOLWEIGHT, "Liquid molar weight", NRANGE) \
    ROW(ARRAY, MWL1_, I, EQL_MOLWEIGHT, "Liquid 1 molar weight", NRANGE) \
    ROW(ARRAY, MWL2_, I, EQL_MOLWEIGHT, "Liquid 2 molar weight", NRANGE) \
    ROW(ARRAY, MWV_, I, EQL_MOLWEIGHT, "Vapor molar weight", NRANGE) \
    ROW(ARRAY, LF_, I, EQL_FRACTION, "Liquid phase molar fraction", NRANGE) \
    ROW(ARRAY, LF1_, I, EQL_FRACTION, "Liquid 1 phase molar fraction", NRANGE) \
    ROW(ARRAY, LF2_, I, EQL_FRACTION, "Liquid 2 phase molar fraction", NRANGE) \
    ROW(ARRAY, VF_, I, EQL_FRACTION, "Vapor fraction", NRANGE) \
    ROW(ARRAY, P_DROPR_, I, EQL_PRESS_DIFF, "Pressure drop", NRANGE) \
    ROW(ARRAY, QR_, I, EQL_ENTHFLOW, "Required duty", NPOINTS) \
    ROW(MEMBER, RELRUF, EQL_CONSTANT, "Relative roughness") \
    ROW(MEMBER, ZAVG, EQL_CONSTANT, nullptr) \
    ROW(MEMBER, DX, EQL_LENGTH, nullptr) \
    ROW(MEMBER, QIN, EQL_ENTHFLOW, nullptr) \
    ROW(MEMBER, QINR, EQL_ENTHFLOW, "Required inlet duty") \
    ROW(MEMBER, H_DIFF, EQL_ENTH_MOL, nullptr) \
    ROW(ARRAY, L_PROF, I, EQL_LENGTH, nullptr, NRANGE) \
    ROW(MEMBER, TAMB_IN, EQL_TEMPERATURE, "Inlet ambient temperature") \
    ROW(MEMBER, TAMB_OUT, EQL_TEMPERATURE, "Outlet ambient temperature") \
    ROW(MEMBER, U, EQL_NOTYPE, "Overall heat transfer coefficient") \
    ROW(MEMBER, QAD, EQL_NOTYPE, "Heat flux") \
    ROW(MEMBER, DV, EQL_VOLUME, "Element volume") \
    ROW(MEMBER, V_PIPE, EQL_VOLUME, "Pipe volume") \
    ROW(MEMBER, CERO_VEL, EQL_CONSTANT, "Erosion velocity constant") \
    ROW(MEMBER, L, EQL_LENGTH, "Pipe specified length") \
    ROW(MEMBER, DIAM, EQL_LENGTH, "Pipe diameter") \
    ROW(MEMBER, ANGLE, EQL_ANGLE_RAD, "Pipe angle") \
    ROW(MEMBER, EFF, EQL_FRACTION, "Pipe efficiency") \
    ROW(MEMBER, AREA_PIPE, EQL_AREA, "Pipe area") \
    ROW(MEMBER, RUFF, EQL_LENGTH, "Pipe roughness") \
    ROW(PORT, IN_F, EQL_MATERIALPORT, nullptr, Input, Material) \
    ROW(PORT, OUT_P, EQL_MATERIALPORT, nullptr, Output, Material) \
    ROW(RANGED, PVAPI, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAPI_SET1) \
    ROW(RANGED, PLIQI, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQI_SET1) \
    ROW(RANGED, PFLASH2I, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2I_SET1) \
    ROW(RANGED, PFLASH3I, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3I_SET1) \
    ROW(RANGED, PVAP_, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP__SET1) \
    ROW(RANGED, PLIQ_, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ__SET1) \
    ROW(RANGED, PFLASH2_, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2__SET1) \
    ROW(RANGED, PFLASH3_, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3__SET1) \
    ROW(ARRAY, PCALC_, I, EQL_PIPEPRESCALC, nullptr, NRANGE)

// Holds the state of one pipe, the quantities of the table above, and takes its declarations from
// the two macros in its body; ExecuteAssignments0, defined in the .cpp, is declared through them
// as well. Each RANGED row brings a set member such as "EQL_PVAPI_SET1", and each of these sets
// has its own InitialiseIndexSet call in the .cpp, so a new RANGED row needs a new call there.
// With "NPTS" at 10 a pipe has 11 property models of the chosen phase case, 1 for the inlet and 10
// for the points after it, beside 11 elements of "PCALC_".
class KESTREL_API EQL_PIPE_INT : public EQL_GENERICMODEL {
public:
    // List helpers (pipe_int_lists.h).
    EQL_PIPE_INT_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PIPE_INT)
};

// Placed after the class, where the type is complete. It goes together with KESTREL_HOLDERS in the
// .cpp, and both must name the same class.
KESTREL_DECLARE_HOLDERS(EQL_PIPE_INT)
