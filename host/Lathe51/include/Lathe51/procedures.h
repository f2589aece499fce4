// Procedure bindings of the base model library: the solution mode of the run, the log-mean
// temperature difference of a heat exchange, simple limits and factors, and the component
// properties (molecular weights, viscosities, surface tension, liquid mass density) over the
// caller's component list, and the enthalpies and densities of nonconventional and
// conventional-inert solids. Their routines are in the procedure library "Lathe", whose laws are
// those of component_laws.h.
#pragma once

#include "Lathe51/Lathe51.h"
#include "eqxexp/procedure_template.h"

// () -> the runtime's solution mode, as a number.
class LATHE51_API EQLProc_PSOLMODE : public EQL_ProcedureTemplate<EQLProc_PSOLMODE, 0, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PSOLMODE)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (process inlet temperature, medium inlet temperature, process outlet temperature, medium outlet
// temperature, flow scheme) -> log-mean temperature difference, medium minus process.
class LATHE51_API EQLProc_PLMTD : public EQL_ProcedureTemplate<EQLProc_PLMTD, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PLMTD)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// () -> the molecular weight of every component of the list (a vector over the list).
class LATHE51_API EQLProc_PMOLWEIGHTS : public EQL_ProcedureTemplate<EQLProc_PMOLWEIGHTS, 0, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PMOLWEIGHTS)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (mole fractions over the list) -> mean molecular weight.
class LATHE51_API EQLProc_PMOLWEIGHT : public EQL_ProcedureTemplate<EQLProc_PMOLWEIGHT, 1, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PMOLWEIGHT)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (flow, reference flow) -> phase factor of a pressure drop.
class LATHE51_API EQLProc_PPHASEFAC : public EQL_ProcedureTemplate<EQLProc_PPHASEFAC, 2, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPHASEFAC)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (value, lower limit, upper limit) -> the value limited to [lower, upper].
class LATHE51_API EQLProc_PLIMIT : public EQL_ProcedureTemplate<EQLProc_PLIMIT, 3, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PLIMIT)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> liquid viscosity.
class LATHE51_API EQLProc_PVISC_LIQ : public EQL_ProcedureTemplate<EQLProc_PVISC_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PVISC_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, vapour mole fractions over the list) -> vapour viscosity.
class LATHE51_API EQLProc_PVISC_VAP : public EQL_ProcedureTemplate<EQLProc_PVISC_VAP, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PVISC_VAP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> surface tension of the liquid.
class LATHE51_API EQLProc_PSURF_TENS : public EQL_ProcedureTemplate<EQLProc_PSURF_TENS, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PSURF_TENS)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions, vapour mole fractions, both over the list) ->
// surface tension of the liquid against the vapour.
class LATHE51_API EQLProc_PSURF_TENSY : public EQL_ProcedureTemplate<EQLProc_PSURF_TENSY, 4, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PSURF_TENSY)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> liquid mass density.
class LATHE51_API EQLProc_PDENS_MASS_LIQ : public EQL_ProcedureTemplate<EQLProc_PDENS_MASS_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MASS_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> liquid molar density, kmol/m3.
class LATHE51_API EQLProc_PDENS_MOL_LIQ : public EQL_ProcedureTemplate<EQLProc_PDENS_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MOL_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, vapour mole fractions over the list) -> vapour molar density, kmol/m3.
class LATHE51_API EQLProc_PDENS_MOL_VAP : public EQL_ProcedureTemplate<EQLProc_PDENS_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MOL_VAP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> liquid molar enthalpy, GJ/kmol.
class LATHE51_API EQLProc_PENTH_MOL_LIQ : public EQL_ProcedureTemplate<EQLProc_PENTH_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PENTH_MOL_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> liquid thermal conductivity,
// W/(m K).
class LATHE51_API EQLProc_PCOND_LIQ : public EQL_ProcedureTemplate<EQLProc_PCOND_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCOND_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// () -> the molecular weight of every polymer segment of the caller's (a vector over its segments,
// the outputs' size).
class LATHE51_API EQLProc_PMOLWEIGHTS_SEG : public EQL_ProcedureTemplate<EQLProc_PMOLWEIGHTS_SEG, 0, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PMOLWEIGHTS_SEG)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature) -> the vapour pressure of every component of the list (a vector over the list).
class LATHE51_API EQLProc_PVAP_PRESSURES : public EQL_ProcedureTemplate<EQLProc_PVAP_PRESSURES, 1, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PVAP_PRESSURES)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The three-phase flash at temperature and vapour fraction: (temperature, vapour fraction, overall
// mole fractions over the list, rigour text) -> (pressure, vapour, liquid-1 and liquid-2 mole
// fractions over the list, the fraction of the mixture in liquid 2, the molar enthalpies of the
// vapour, liquid 1 and liquid 2).
class LATHE51_API EQLProc_PFLASH3TV : public EQL_ProcedureTemplate<EQLProc_PFLASH3TV, 4, 8, 4, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PFLASH3TV)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, NC mass fractions over the list, proximate, ultimate, sulfur and general
// analyses, each a matrix of components by attribute elements) -> NC mass enthalpy.
class LATHE51_API EQLProc_PENTH_MASS_NCSOLID : public EQL_ProcedureTemplate<EQLProc_PENTH_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PENTH_MASS_NCSOLID)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The same seven inputs -> NC mass density (kg/L).
class LATHE51_API EQLProc_PDENS_MASS_NCSOLID : public EQL_ProcedureTemplate<EQLProc_PDENS_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MASS_NCSOLID)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, CI mole fractions over the list) -> CI molar enthalpy.
class LATHE51_API EQLProc_PENTH_MOL_CISOL : public EQL_ProcedureTemplate<EQLProc_PENTH_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PENTH_MOL_CISOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, CI mole fractions over the list) -> CI molar density.
class LATHE51_API EQLProc_PDENS_MOL_CISOL : public EQL_ProcedureTemplate<EQLProc_PDENS_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MOL_CISOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, mole fractions over the list, polymer zeroth moment, segment flows over the
// caller's segments, polymer second moment) -> viscosity of the polymer-containing liquid.
class LATHE51_API EQLProc_PVISC_MOL_LIQP : public EQL_ProcedureTemplate<EQLProc_PVISC_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PVISC_MOL_LIQP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The same six inputs -> molar density of the polymer-containing liquid.
class LATHE51_API EQLProc_PDENS_MOL_LIQP : public EQL_ProcedureTemplate<EQLProc_PDENS_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PDENS_MOL_LIQP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, vapour mole fractions over the list) -> molar heat capacity of the vapour
// at constant pressure, kJ/(kmol K).
class LATHE51_API EQLProc_PCP_MOL_VAP : public EQL_ProcedureTemplate<EQLProc_PCP_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCP_MOL_VAP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The same three inputs -> molar heat capacity of the vapour at constant volume, kJ/(kmol K).
class LATHE51_API EQLProc_PCV_MOL_VAP : public EQL_ProcedureTemplate<EQLProc_PCV_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCV_MOL_VAP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature, pressure, liquid mole fractions over the list) -> molar heat capacity of the liquid,
// kJ/(kmol K).
class LATHE51_API EQLProc_PCP_MOL_LIQ : public EQL_ProcedureTemplate<EQLProc_PCP_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCP_MOL_LIQ)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The six inputs of EQLProc_PVISC_MOL_LIQP -> molar heat capacity of the polymer-containing liquid,
// kJ/(kmol K).
class LATHE51_API EQLProc_PCP_MOL_LIQP : public EQL_ProcedureTemplate<EQLProc_PCP_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCP_MOL_LIQP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The polymer reaction rates of a plug-flow polymer reactor: (temperature, pressure, mole fractions
// over the list, the polymer attribute arrays of the kind of kinetics, the reaction texts) -> the
// component mass rates over the list and the rate of every attribute element, one output array per
// attribute array. An array argument of several keys passes its elements with the first key fastest.
//
// Chain kinetics without sites: (T, P, z, scalar attributes, segment attributes (segments x
// attributes), reactions) -> (mass rates, scalar attribute rates, segment attribute rates).
class LATHE51_API EQLProc_PREACTIONP_MOL : public EQL_ProcedureTemplate<EQLProc_PREACTIONP_MOL, 6, 3, 9, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PREACTIONP_MOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Ziegler-Natta kinetics: (T, P, z, site attributes (sites x attributes), site-segment attributes
// (segments x sites x attributes), catalyst attributes, catalyst site attributes (sites x
// attributes), reactions) -> (mass rates, and the rates of the four attribute arrays).
class LATHE51_API EQLProc_PREACTIONPZN_MOL : public EQL_ProcedureTemplate<EQLProc_PREACTIONPZN_MOL, 8, 5, 19, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PREACTIONPZN_MOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Site kinetics without catalyst attributes: the inputs of EQLProc_PREACTIONPZN_MOL without the
// catalyst attributes -> (mass rates, and the rates of the three attribute arrays).
class LATHE51_API EQLProc_PREACTIONPIO_MOL : public EQL_ProcedureTemplate<EQLProc_PREACTIONPIO_MOL, 7, 4, 17, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PREACTIONPIO_MOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (a value) -> the same value: a copy that the solver may tear from the value it copies.
class LATHE51_API EQLProc_PCOPY1 : public EQL_ProcedureTemplate<EQLProc_PCOPY1, 1, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PCOPY1)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Each binding's template members are compiled once, in the base library (procedures.cpp), rather
// than again in every source of a library that calls it.
#define LATHE51_BINDING_EXTERN(P, ...) extern template class EQL_ProcedureTemplate<P, __VA_ARGS__>;
LATHE51_BINDING_EXTERN(EQLProc_PSOLMODE, 0, 1, 0, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PLMTD, 5, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_EXTERN(EQLProc_PMOLWEIGHTS, 0, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PMOLWEIGHT, 1, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PPHASEFAC, 2, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_EXTERN(EQLProc_PLIMIT, 3, 1, 0, EQL_ProcedureType_F, 1)
LATHE51_BINDING_EXTERN(EQLProc_PVISC_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PVISC_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PSURF_TENS, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PSURF_TENSY, 4, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MASS_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PENTH_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCOND_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PMOLWEIGHTS_SEG, 0, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PVAP_PRESSURES, 1, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PFLASH3TV, 4, 8, 4, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PENTH_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MASS_NCSOLID, 7, 1, 9, EQL_ProcedureType_F, 4)
LATHE51_BINDING_EXTERN(EQLProc_PENTH_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MOL_CISOL, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PVISC_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PDENS_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCP_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCV_MOL_VAP, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCP_MOL_LIQ, 3, 1, 1, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCP_MOL_LIQP, 6, 1, 2, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PREACTIONP_MOL, 6, 3, 9, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PREACTIONPZN_MOL, 8, 5, 19, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PREACTIONPIO_MOL, 7, 4, 17, EQL_ProcedureType_F, 2)
LATHE51_BINDING_EXTERN(EQLProc_PCOPY1, 1, 1, 0, EQL_ProcedureType_F, 1)
