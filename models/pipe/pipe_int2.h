// The distributed pipe, second version: a pipe submodel of a pipe block outside the library, with no
// ports. The segment is cut into "NPTS" intervals with points 0 (the inlet end) to NPTS (the outlet
// end); quantities of every point run over "NRANGE" (0..NPTS), the holdups, cell volumes and
// momentum of the interior points over "NPOINTS" (1..NPTS-1). Flows may reverse: a flow of point j
// runs towards point j + 1 when positive.
//
// The block hands the pipe its geometry, heat-transfer data and every option through externals bound
// by equal name; the values at its two ends are the pipe's own variables ("IN_F_..." at the inlet
// end, "OUT_P_..." at the outlet end). Physical properties come from one property model of the base
// library per point, chosen by "VALIDPHASES" among six conditional arrays over {0..NPTS} (RANGED rows:
// each set is declared after its array and registered before it). "POLYMERPROP" adds the polymer
// attributes and polymer properties.
#pragma once

#include "frame/model/protocol.h"
#include "models/pipe/parts/pipe_ends.h"
#include "models/pipe/pipe_int2_lists.h"

// The set at the end of an ARRAY row bounds the valid subscripts. With NPTS = 4, Z_ has points 0
// to 4 but MC_ only 1 to 3. The balances at point 1 read F_(0) and Z_(0, c), and in reverse flow
// those at point 3 read F_(4), so whatever a balance takes from a neighbour must run over NRANGE.
// The polymer holdups MZMOM_, MSMOM_ and MSEG_ run over NRANGE too, unlike MC_ and E_. The GLOBAL
// rows use numbers 1 to 21 and the assignments in pipe_int2.cpp continue at 22, so a new global
// must not reuse a number.
#define EQL_PIPE_INT2_MEMBERS(ROW) \
    ROW(GLOBAL, DELTA_T, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALRFLOW, EQL_LOGICALPARAMETER, 4) \
    ROW(GLOBAL, GLOBALTIMESCALER, EQL_TIMESCALERPARAMETER, 5) \
    ROW(GLOBAL, LARGE, EQL_REALPARAMETER, 6) \
    ROW(GLOBAL, ONE, EQL_REALPARAMETER, 7) \
    ROW(GLOBAL, P_MAX, EQL_REALPARAMETER, 8) \
    ROW(GLOBAL, PI, EQL_REALPARAMETER, 9) \
    ROW(GLOBAL, T_MAX, EQL_REALPARAMETER, 10) \
    ROW(GLOBAL, T_MIN, EQL_REALPARAMETER, 11) \
    ROW(GLOBAL, UCF1, EQL_REALPARAMETER, 12) \
    ROW(GLOBAL, UCF12, EQL_REALPARAMETER, 13) \
    ROW(GLOBAL, UCF13, EQL_REALPARAMETER, 14) \
    ROW(GLOBAL, UCF15, EQL_REALPARAMETER, 15) \
    ROW(GLOBAL, UCF18, EQL_REALPARAMETER, 16) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 17) \
    ROW(GLOBAL, UCF5, EQL_REALPARAMETER, 18) \
    ROW(GLOBAL, UCF6, EQL_REALPARAMETER, 19) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 20) \
    ROW(GLOBAL, ZERO, EQL_REALPARAMETER, 21) \
    ROW(EXTERNAL, ANGLE, EQL_ANGLE_RAD) \
    ROW(EXTERNAL, CERO_VEL, EQL_CONSTANT) \
    ROW(EXTERNAL, DIAM, EQL_LENGTH) \
    ROW(EXTERNAL, EFF, EQL_FRACTION) \
    ROW(EXTERNAL, EQHEATCAP, EQL_YESNO) \
    ROW(EXTERNAL, EQUIPCP, EQL_CP_MASS) \
    ROW(EXTERNAL, EQUIPMASS, EQL_MASS) \
    ROW(EXTERNAL, FITCALC, EQL_YESNO) \
    ROW(EXTERNAL, FLOWREVBASIS, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, FRICTYP, EQL_FRICTIONTYPE) \
    ROW(EXTERNAL, HFLUX, EQL_YESNO) \
    ROW(EXTERNAL, HLDTYP, EQL_HOLDUPTYPE) \
    ROW(EXTERNAL, HTOPT, EQL_PIPHTOPTION) \
    ROW(EXTERNAL, HTSPEC, EQL_YESNO) \
    ROW(EXTERNAL, INITIALIZE, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, L, EQL_LENGTH) \
    ROW(EXTERNAL, L_EQV, EQL_LENGTH) \
    ROW(EXTERNAL, MOMCALC, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, MOMTYPE, EQL_STRINGPARAMETER) \
    ROW(EXTERNAL, NPTS, EQL_INTEGERPARAMETER) \
    ROW(EXTERNAL, PDRIVEN, EQL_LOGICALPARAMETER) \
    ROW(EXTERNAL, QAD, EQL_HEAT_FLUX_LIN) \
    ROW(EXTERNAL, RUFF, EQL_LENGTH) \
    ROW(EXTERNAL, TAMB_IN, EQL_TEMPERATURE) \
    ROW(EXTERNAL, TAMB_OUT, EQL_TEMPERATURE) \
    ROW(EXTERNAL, U, EQL_HEAT_TRANS_COEFF) \
    ROW(EXTERNAL, UENV, EQL_HEAT_TRANS_COEFF) \
    ROW(EXTERNAL, UWALL, EQL_HEAT_TRANS_COEFF) \
    ROW(EXTERNAL, VALIDPHASES, EQL_VALIDFWPHASETYPE) \
    ROW(MEMBER, TIMESCALER, EQL_TIMESCALERPARAMETER, nullptr) \
    ROW(MEMBER, POLYMERPROP, EQL_YESNO, nullptr) \
    ROW(MEMBER, PROPUSER_LIQVISC, EQL_YESNO, "User expression for liquid viscosity") \
    ROW(MEMBER, PROPUSER_VAPVISC, EQL_YESNO, "User expression for vapor viscosity") \
    ROW(MEMBER, UOM, EQL_INTEGERPARAMETER, nullptr) \
    ROW(MEMBER, NPOINTS, EQL_INTEGERSET, nullptr) \
    ROW(MEMBER, NRANGE, EQL_INTEGERSET, nullptr) \
    ROW(ARRAY, AREA_, I, EQL_AREA, "Cross sectional area of element", NRANGE) \
    ROW(ARRAY, BETA_, I, EQL_FRACTION, "Moles liquid 1/ total moles liquid", NRANGE) \
    ROW(ARRAY, DIAM_, I, EQL_LENGTH, "Pipe internal diameter", NRANGE) \
    ROW(MEMBER, DIAM_OUT, EQL_LENGTH, "Pipe outlet internal diameter") \
    ROW(MEMBER, DPIN, EQL_PRESS_DIFF, nullptr) \
    ROW(ARRAY, DP_CONST_, I, EQL_NOTYPE, nullptr, NRANGE) \
    ROW(ARRAY, DP_CONST_TORN_, I, EQL_NOTYPE, nullptr, NRANGE) \
    ROW(MEMBER, DPACC, EQL_PRESS_DIFF, "Acceleration pressure drop") \
    ROW(MEMBER, DPELV, EQL_PRESS_DIFF, "Elevation pressure drop") \
    ROW(MEMBER, DPFRC, EQL_PRESS_DIFF, "Frictional pressure drop") \
    ROW(MEMBER, DPTOT, EQL_PRESS_DIFF, "Total pressure drop") \
    ROW(ARRAY, DP_ACC_, I, EQL_PRESS_DIFF, "Incremental acceleration pressure drop", NRANGE) \
    ROW(ARRAY, DP_ELV_, I, EQL_PRESS_DIFF, "Incremental elevation pressure drop", NRANGE) \
    ROW(ARRAY, DP_FR_, I, EQL_PRESS_DIFF, "Incremental friction pressure drop", NRANGE) \
    ROW(ARRAY, DV_, I, EQL_VOLUME, nullptr, NPOINTS) \
    ROW(MEMBER, DX, EQL_LENGTH, nullptr) \
    ROW(MEMBER, DXL, EQL_LENGTH, nullptr) \
    ROW(ARRAY, E_, I, EQL_HOLDUP_HEAT, "Internal energy holdup", NPOINTS) \
    ROW(ARRAY, ERO_VEL_, I, EQL_VELOCITY, "Erosion velocity", NPOINTS) \
    ROW(ARRAY, F_, I, EQL_FLOW_MOL_REV, "Mixture molar flow rate", NRANGE) \
    ROW(MEMBER, F_MAX, EQL_FLOW_MOL_REV, nullptr) \
    ROW(ARRAY, FL_, I, EQL_FLOW_MOL_LIQ_REV, "Liquid molar flow rate", NRANGE) \
    ROW(ARRAY, FM_, I, EQL_FLOW_MASS_REV, "Mixture mass flow rate", NRANGE) \
    ROW(ARRAY, FV_, I, EQL_FLOW_MOL_VAP_REV, "Vapor molar flow rate", NRANGE) \
    ROW(ARRAY, H_, I, EQL_ENTH_MOL, "Mixture molar enthalpy", NRANGE) \
    ROW(ARRAY, HL_, I, EQL_ENTH_MOL_LIQ, "Liquid molar enthalpy", NRANGE) \
    ROW(ARRAY, HL1_, I, EQL_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy", NRANGE) \
    ROW(ARRAY, HL2_, I, EQL_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy", NRANGE) \
    ROW(ARRAY, HV_, I, EQL_ENTH_MOL_VAP, "Vapor molar enthalpy", NRANGE) \
    ROW(ARRAY, L_PROF, I, EQL_LENGTH, nullptr, NRANGE) \
    ROW(ARRAY, LAMBDA, I, EQL_FRACTION, "Liquid volumetric flow fraction", NRANGE) \
    ROW(ARRAY, LF_, I, EQL_FRACTION, "Liquid phase molar fraction", NRANGE) \
    ROW(ARRAY, LF1_, I, EQL_FRACTION, "Liquid 1 phase molar fraction", NRANGE) \
    ROW(ARRAY, LF2_, I, EQL_FRACTION, "Liquid 2 phase molar fraction", NRANGE) \
    ROW(ARRAY, LFVOL_, I, EQL_FRACTION, "Liquid volume fraction", NRANGE) \
    ROW(ARRAY, M_, I, EQL_HOLDUP_MOL, "Total molar holdup", NPOINTS) \
    ROW(ARRAY, ML_, I, EQL_HOLDUP_MOL, "Liquid molar holdup", NPOINTS) \
    ROW(ARRAY, ML1_, I, EQL_HOLDUP_MOL, "Liquid 1 molar holdup", NPOINTS) \
    ROW(ARRAY, ML2_, I, EQL_HOLDUP_MOL, "Liquid 2 molar holdup", NPOINTS) \
    ROW(ARRAY, MV_, I, EQL_HOLDUP_MOL, "Vapor molar holdup", NPOINTS) \
    ROW(ARRAY, MC_, IS, EQL_HOLDUP_MOL, "Component molar holdup", NPOINTS, COMPONENTS) \
    ROW(ARRAY, ML_FAC1_, I, EQL_FRACTION, "Liquid volume fraction", NRANGE) \
    ROW(ARRAY, MOM_, I, EQL_MOMENTUM, "Mixture momentum", NPOINTS) \
    ROW(ARRAY, MW_, I, EQL_MOLWEIGHT, "Mixture molar weight", NRANGE) \
    ROW(ARRAY, MWL_, I, EQL_MOLWEIGHT, "Liquid molar weight", NRANGE) \
    ROW(ARRAY, MWL1_, I, EQL_MOLWEIGHT, "Liquid 1 molar weight", NRANGE) \
    ROW(ARRAY, MWL2_, I, EQL_MOLWEIGHT, "Liquid 2 molar weight", NRANGE) \
    ROW(ARRAY, MWV_, I, EQL_MOLWEIGHT, "Vapor molar weight", NRANGE) \
    ROW(ARRAY, P_, I, EQL_PRESSURE, "Pressure", NRANGE) \
    ROW(ARRAY, P_DROP_, I, EQL_PRESS_DIFF, "Pressure drop", NRANGE) \
    ROW(ARRAY, Q_, I, EQL_ENTHFLOW, "Actual duty", NRANGE) \
    ROW(ARRAY, QENV_, I, EQL_ENTHFLOW, "Rate of heat transfer from vessel wall to environment", NRANGE) \
    ROW(ARRAY, QR_, I, EQL_ENTHFLOW, "Required duty", NRANGE) \
    ROW(ARRAY, RELRUF_, I, EQL_NOTYPE, "Relative roughness", NRANGE) \
    ROW(ARRAY, REYNO_, I, EQL_NOTYPE, "Reynolds number", NRANGE) \
    ROW(ARRAY, RHO_, I, EQL_DENS_MOL, "Mixture molar density", NRANGE) \
    ROW(ARRAY, RHOL_, I, EQL_DENS_MOL_LIQ, "Liquid molar density", NRANGE) \
    ROW(ARRAY, RHOL1_, I, EQL_DENS_MOL_LIQ, "Liquid 1 molar density", NRANGE) \
    ROW(ARRAY, RHOL2_, I, EQL_DENS_MOL_LIQ, "Liquid 2 molar density", NRANGE) \
    ROW(ARRAY, RHOM_, I, EQL_DENS_MASS, "Mixture mass density", NRANGE) \
    ROW(ARRAY, RHOML_, I, EQL_DENS_MASS_LIQ, "Liquid mass density", NRANGE) \
    ROW(ARRAY, RHOML1_, I, EQL_DENS_MASS_LIQ, "Liquid 1 mass density", NRANGE) \
    ROW(ARRAY, RHOML2_, I, EQL_DENS_MASS_LIQ, "Liquid 2 mass density", NRANGE) \
    ROW(ARRAY, RHOMV_, I, EQL_DENS_MASS_VAP, "Vapor mass density", NRANGE) \
    ROW(ARRAY, RHOV_, I, EQL_DENS_MOL_VAP, "Vapor molar density", NRANGE) \
    ROW(ARRAY, SIGMA1_, I, EQL_SURF_TENS, nullptr, NRANGE) \
    ROW(ARRAY, SLIP_, I, EQL_POS_LARGE, "Slip ratio", NRANGE) \
    ROW(MEMBER, SONIC_VEL_IN, EQL_VELOCITY, "Sonic velocity at inlet conditions") \
    ROW(MEMBER, SONIC_VEL_OUT, EQL_VELOCITY, "Sonic velocity at outlet conditions") \
    ROW(ARRAY, T_, I, EQL_TEMPERATURE, "Temperature", NRANGE) \
    ROW(ARRAY, TWALL_, I, EQL_TEMPERATURE, "Wall temperature", NRANGE) \
    ROW(ARRAY, V_, I, EQL_VOLUME, "Total volume", NPOINTS) \
    ROW(ARRAY, VL_, I, EQL_VOLUME, "Liquid volume", NPOINTS) \
    ROW(ARRAY, VL1_, I, EQL_VOLUME, "Liquid 1 volume", NPOINTS) \
    ROW(ARRAY, VL2_, I, EQL_VOLUME, "Liquid 2 volume", NPOINTS) \
    ROW(ARRAY, VV_, I, EQL_VOLUME, "Vapor volume", NPOINTS) \
    ROW(MEMBER, VAPVISC, EQL_VISC_VAP, "Fixed vapor viscosity") \
    ROW(ARRAY, VEL_, I, EQL_VELOCITY_REV, "Mixture velocity", NRANGE) \
    ROW(MEMBER, VELFRACIN, EQL_FRACTIONPOSNEG, nullptr) \
    ROW(MEMBER, VELFRACOUT, EQL_FRACTIONPOSNEG, nullptr) \
    ROW(ARRAY, VELL_, I, EQL_VELOCITY_REV, "Liquid velocity", NRANGE) \
    ROW(ARRAY, VELV_, I, EQL_VELOCITY_REV, "Vapor velocity", NRANGE) \
    ROW(ARRAY, VF_, I, EQL_FRACTION, "Vapor phase molar fraction", NRANGE) \
    ROW(MEMBER, VISCA, EQL_NOTYPE, "Viscosity fitting constant") \
    ROW(MEMBER, VISCB, EQL_NOTYPE, "Viscosity fitting constant") \
    ROW(ARRAY, VISL_, I, EQL_VISC_LIQ, "Liquid viscosity", NRANGE) \
    ROW(ARRAY, VISMX_, I, EQL_VISC_LIQ, nullptr, NRANGE) \
    ROW(ARRAY, VISG_, I, EQL_VISC_VAP, "Vapor viscosity", NRANGE) \
    ROW(ARRAY, X_, IS, EQL_MOLEFRACTION, "Liquid mole fraction", NRANGE, COMPONENTS) \
    ROW(ARRAY, X1_, IS, EQL_MOLEFRACTION, "Liquid 1 mole fraction", NRANGE, COMPONENTS) \
    ROW(ARRAY, X2_, IS, EQL_MOLEFRACTION, "Liquid 2 mole fraction", NRANGE, COMPONENTS) \
    ROW(ARRAY, XDOT_, I, EQL_FRACTION, "Vapor mass flow fraction", NRANGE) \
    ROW(ARRAY, Y_, IS, EQL_MOLEFRACTION, "Vapor mole fraction", NRANGE, COMPONENTS) \
    ROW(ARRAY, Z_, IS, EQL_MOLEFRACTION, "Mixture mole fraction", NRANGE, COMPONENTS) \
    KESTREL_PIPE_END_MEMBERS(ROW) \
    ROW(RANGED, PVAP_, I, EQL_PROPS_VAPOR, nullptr, 1, EQL_PVAP__SET1) \
    ROW(RANGED, PLIQ_, I, EQL_PROPS_LIQUID, nullptr, 1, EQL_PLIQ__SET1) \
    ROW(RANGED, PLIQW_, I, EQL_PROPS_LWE, nullptr, 1, EQL_PLIQW__SET1) \
    ROW(RANGED, PFLASH2_, I, EQL_PROPS_FLASH2, nullptr, 1, EQL_PFLASH2__SET1) \
    ROW(RANGED, PFLASH2W_, I, EQL_PROPS_FLASH2W, nullptr, 1, EQL_PFLASH2W__SET1) \
    ROW(RANGED, PFLASH3_, I, EQL_PROPS_FLASH3, nullptr, 1, EQL_PFLASH3__SET1) \
    ROW(MEMBER, POLYMER, EQL_STRINGSET, nullptr) \
    ROW(MEMBER, SEGMENTS, EQL_STRINGSET, nullptr) \
    ROW(ARRAY, PS, S, EQL_REALPARAMETER, "Polymer parachor", SEGMENTS) \
    ROW(ARRAY, ZMOMC_, I, EQL_ZMOM_MASS, nullptr, NRANGE) \
    ROW(ARRAY, SFLOWC_, IS, EQL_SEG_MASS, nullptr, NRANGE, SEGMENTS) \
    ROW(ARRAY, SMOMC_, I, EQL_SMOM_MASS, nullptr, NRANGE) \
    ROW(ARRAY, MWC, S, EQL_MOLWEIGHT, nullptr, COMPONENTS) \
    ROW(ARRAY, MZMOM_, I, EQL_POLATTRIBUTES, nullptr, NRANGE) \
    ROW(ARRAY, MSMOM_, I, EQL_POLATTRIBUTES, nullptr, NRANGE) \
    ROW(ARRAY, MSEG_, IS, EQL_POLATTRIBUTES, nullptr, NRANGE, SEGMENTS) \
    ROW(ARRAY, SIGMA_NP_, I, EQL_SURF_TENS, nullptr, NRANGE) \
    ROW(ARRAY, SIGMA_P_, I, EQL_SURF_TENS, nullptr, NRANGE) \
    ROW(ARRAY, RHOPOL_, I, EQL_DENS_MOL, nullptr, NRANGE) \
    ROW(ARRAY, X_NP_, IS, EQL_MOLEFRACTION, nullptr, NRANGE, COMPONENTS) \
    ROW(ARRAY, X_P_, S, EQL_MOLEFRACTION, nullptr, COMPONENTS) \
    ROW(ARRAY, WP, I, EQL_MASSFRACTION, nullptr, NRANGE) \
    KESTREL_PIPE_POLYMER_END_MEMBERS(ROW)

// ExecuteAssignments0 and Equations each call Intervals and build PipeInt2Options for themselves,
// so both must see the same option values or specifications and equations stop matching. Intervals
// demands NPTS of at least 2 because cell volumes divide by NPTS - 1: NPTS = 2 leaves one interior
// point, NPTS = 1 would divide by zero. In the assignments, Parameters must fill NPOINTS and
// NRANGE before any loop over them. Unconditional gives MC_ and E_ the specification RateInitial
// and HoldupStates follows with Free in the first stages of a staged start, so keep that order.
class KESTREL_API EQL_PIPE_INT2 : public EQL_GENERICMODEL {
public:
    // List helpers (pipe_int2_lists.h).
    EQL_PIPE_INT2_LIST_MEMBERS(KESTREL_LIST_DECLARATION)

    KESTREL_GENERATED(EQL_PIPE_INT2)
};

// This stands outside the class because it takes the finished type's name; its counterpart is the
// KESTREL_HOLDERS line at the end of pipe_int2.cpp, and the two must name the same class.
KESTREL_DECLARE_HOLDERS(EQL_PIPE_INT2)
