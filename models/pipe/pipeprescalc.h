// The pressure drop of one pipe section, the element every pipe model holds in an integer-indexed
// array (one per point of a distributed pipe, inlet and outlet of a lumped one). From the section's
// geometry and options, which it reads through its externals, and the velocity, pressure and phase
// properties its holder links to its variables, it gives the mixture viscosity, the gas velocity,
// the phase mass densities, the liquid holdup factor with the frictional and acceleration drops of
// the pipe pressure-drop routine, the frictional drop bounded by the flowsheet limits "DPMIN" and
// "DPMAX", the holdup-weighted mixture density and the elevation drop.
//
// "VALIDPHASES" chooses the viscosity and gas-velocity equations; the leading integer of
// "BLOCKVERSION" chooses the routine (below 20 the 15-input one, from 20 the one with the packed-bed
// inputs); "HLDTYP" chooses the density ("Lockhart-Martinelli": the liquid volume fraction while the
// holdup factor is below it) and the elevation drop ("Slack": none). "FRICTYP" only goes to the
// routine. "ACC", "DP_CONST", "ML_FAC1", "EPS", "GLOBALPDRIVEN" and "PDRIVEN" are in no equation;
// "REYNO" and "FTP" are tied to the holder's Reynolds number and friction factor by the holder.
#pragma once

#include "frame/model/protocol.h"

#define EQL_PIPEPRESCALC_MEMBERS(ROW) \
    ROW(GLOBAL, DPMAX, EQL_REALPARAMETER, 1) \
    ROW(GLOBAL, DPMIN, EQL_REALPARAMETER, 2) \
    ROW(GLOBAL, EPS, EQL_REALPARAMETER, 3) \
    ROW(GLOBAL, GLOBALPDRIVEN, EQL_LOGICALPARAMETER, 4) \
    ROW(GLOBAL, UCF3, EQL_REALPARAMETER, 5) \
    ROW(GLOBAL, UEC1, EQL_REALPARAMETER, 6) \
    ROW(EXTERNAL, ANGLE, EQL_ANGLE_RAD) \
    ROW(EXTERNAL, DIAM, EQL_LENGTH) \
    ROW(EXTERNAL, DX, EQL_LENGTH) \
    ROW(EXTERNAL, EFF, EQL_FRACTION) \
    ROW(EXTERNAL, FRICTYP, EQL_FRICTIONTYPE) \
    ROW(EXTERNAL, HLDTYP, EQL_HOLDUPTYPE) \
    ROW(EXTERNAL, PDRIVEN, EQL_LOGICALPARAMETER) \
    ROW(EXTERNAL, RELRUF, EQL_CONSTANT) \
    ROW(EXTERNAL, VALIDPHASES, EQL_VALIDFWPHASETYPE) \
    ROW(MEMBER, BLOCKVERSION, EQL_STRINGPARAMETER, nullptr) \
    ROW(MEMBER, VOIDAGE, EQL_FRACTION, nullptr) \
    ROW(MEMBER, DIA_PART, EQL_LENGTH, nullptr) \
    ROW(MEMBER, SPHERICITY, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, ACC, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, DP_ACC, EQL_PRESS_DIFF, "Acceleration pressure drop") \
    ROW(MEMBER, DP_ELV, EQL_PRESS_DIFF, "Elevation pressure drop") \
    ROW(MEMBER, DP_FR, EQL_PRESS_DIFF, "Frictional pressure drop") \
    ROW(MEMBER, DP_FRIC_C, EQL_PRESS_DIFF, nullptr) \
    ROW(MEMBER, DP_CONST, EQL_NOTYPE, nullptr) \
    ROW(MEMBER, FTP, EQL_FRICFACTOR, "Friction factor") \
    ROW(MEMBER, LFVOL, EQL_FRACTION, "Liquid volume fraction") \
    ROW(MEMBER, ML_FAC, EQL_FRACTION, nullptr) \
    ROW(MEMBER, ML_FAC1, EQL_FRACTION, nullptr) \
    ROW(MEMBER, MWL, EQL_MOLWEIGHT, "Liquid molar weights") \
    ROW(MEMBER, MWV, EQL_MOLWEIGHT, "Vapor molar weights") \
    ROW(MEMBER, P_OUT, EQL_PRESSURE, "Pressure") \
    ROW(MEMBER, REYNO, EQL_NOTYPE, "Reynolds number") \
    ROW(MEMBER, RHOL, EQL_DENS_MOL_LIQ, "Liquid mole density") \
    ROW(MEMBER, RHOM, EQL_DENS_MASS, nullptr) \
    ROW(MEMBER, RHOML, EQL_DENS_MASS, nullptr) \
    ROW(MEMBER, RHOMV, EQL_DENS_MASS, nullptr) \
    ROW(MEMBER, RHOV, EQL_DENS_MOL_VAP, "Vapor mole density") \
    ROW(MEMBER, SIGMA1, EQL_SURF_TENS, "Surface tension") \
    ROW(MEMBER, VEL, EQL_VELOCITY, "Mixture velocity") \
    ROW(MEMBER, VEL_GAS, EQL_VELOCITY, nullptr) \
    ROW(MEMBER, VISG, EQL_VISC_VAP, "Vapor viscosity") \
    ROW(MEMBER, VISL, EQL_VISC_LIQ, "Liquid viscosity") \
    ROW(MEMBER, VISMX, EQL_VISC_LIQ, "Mixture viscosity")

class KESTREL_API EQL_PIPEPRESCALC : public EQL_GENERICMODEL {
public:
    KESTREL_GENERATED(EQL_PIPEPRESCALC)
};

KESTREL_DECLARE_HOLDERS(EQL_PIPEPRESCALC)

// The pipes hold their pressure-drop elements in arrays of one integer index.
KESTREL_DECLARE_ARRAY(I, EQL_PIPEPRESCALC)
