// Pipe flow: friction factor, sonic velocities, segment pressure drops and momentum terms, and three
// routines of the same family that no model of the library calls.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (Reynolds number, relative roughness) -> friction factor.
class KESTREL_API EQLProc_PPIPCBR : public EQL_ProcedureTemplate<EQLProc_PPIPCBR, 2, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPIPCBR)
};

// (temperature, pressure, mole fractions, molar weight, unit code) -> sonic velocity; calls are
// bracketed on the caller's list.
class KESTREL_API EQLProc_PPSONIC : public EQL_ProcedureTemplate<EQLProc_PPSONIC, 5, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PPSONIC)
};

// As EQLProc_PPSONIC with the molar enthalpy in place of the temperature.
class KESTREL_API EQLProc_PPSONICH : public EQL_ProcedureTemplate<EQLProc_PPSONICH, 5, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PPSONICH)
};

// As EQLProc_PPSONICH with three polymer attributes after the unit code (the middle one a vector over
// the segments).
class KESTREL_API EQLProc_PPSONICHP : public EQL_ProcedureTemplate<EQLProc_PPSONICHP, 8, 1, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PPSONICHP)
};

// (diameter, segment length, efficiency, inclination, relative roughness, mixture velocity, pressure,
// liquid volume fraction, liquid and vapour mass densities, surface tension, liquid and vapour
// viscosities, holdup correlation, friction correlation) -> (liquid holdup fraction, frictional
// pressure drop before limiting, acceleration pressure drop).
class KESTREL_API EQLProc_PPIPINT : public EQL_ProcedureTemplate<EQLProc_PPIPINT, 15, 3, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPIPINT)
};

// As EQLProc_PPIPINT with bed voidage, particle diameter and particle sphericity after the roughness.
class KESTREL_API EQLProc_PPIPINT3 : public EQL_ProcedureTemplate<EQLProc_PPIPINT3, 18, 3, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPIPINT3)
};

// (diameter, element length, efficiency, inclination, relative roughness, mixture velocity, mixture
// mass flow, vapour mass flow fraction, pressure, liquid volumetric flow fraction, liquid and vapour
// mass densities, surface tension, liquid and vapour viscosities, holdup correlation, friction
// correlation) -> (liquid volume fraction, coefficient of the frictional pressure drop). Its pre-call
// calls the routine.
class KESTREL_API EQLProc_PPIPMOM : public EQL_ProcedureTemplate<EQLProc_PPIPMOM, 17, 2, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPIPMOM)
    EQL_PROCEDURE_PRECALL
};

// Holdup: twelve reals and a string -> one real.
class KESTREL_API EQLProc_PHLD : public EQL_ProcedureTemplate<EQLProc_PHLD, 13, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PHLD)
};

// Pressure-drop coefficient: seventeen reals and two strings -> one real.
class KESTREL_API EQLProc_PDPCONST : public EQL_ProcedureTemplate<EQLProc_PDPCONST, 19, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDPCONST)
};

// Frictional pressure gradient: seventeen reals and two strings -> one real.
class KESTREL_API EQLProc_PDPDZFR : public EQL_ProcedureTemplate<EQLProc_PDPDZFR, 19, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDPDZFR)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PPIPCBR, 2, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PPSONIC, 5, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPSONICH, 5, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPSONICHP, 8, 1, 2, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPIPINT, 15, 3, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PPIPINT3, 18, 3, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PPIPMOM, 17, 2, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PHLD, 13, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PDPCONST, 19, 1, 0, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PDPDZFR, 19, 1, 0, EQL_ProcedureType_F, 2)
