// Plug-flow user routines: the coolant's heat flux, and the pressure-gradient, holdup and profile
// routines that no model of the library calls. Every call is bracketed on the caller's list.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (block name, coolant type code, tube length, tube diameter, position of the point, inclination,
// change in elevation, wall roughness, condensed area fraction, tube count, bed voidage, particle
// diameter and sphericity; process T, P, mole fractions, molar flow, vapour fraction, mass density,
// mass enthalpy and molecular weight at point 0 and at the point; coolant inlet T, P, mole fractions
// (over the inlet port's list), molar flow, vapour fraction, mass density, mass enthalpy, coolant
// molecular weight; coolant T, P, vapour fraction, mass density and mass enthalpy at the point;
// integer and real user constants; integer and real work lengths) -> (heat flux at the point, the
// point's user variables).
class KESTREL_API EQLProc_PZVQFLUX_USER : public EQL_ProcedureTemplate<EQLProc_PZVQFLUX_USER, 46, 2, 6, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVQFLUX_USER)
};

// Pressure gradient: a string, two integers, reals with five real vectors among them, two integers
// -> two reals and a real vector.
class KESTREL_API EQLProc_PZVDPDZ_USER : public EQL_ProcedureTemplate<EQLProc_PZVDPDZ_USER, 47, 3, 6, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVDPDZ_USER)
};

// Holdup: a string, reals with three real vectors among them, two integers -> one real.
class KESTREL_API EQLProc_PZVHLD_USER : public EQL_ProcedureTemplate<EQLProc_PZVHLD_USER, 25, 1, 3, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVHLD_USER)
};

// Profile: a real and two real vectors -> one real. Its library is named in lower case.
class KESTREL_API EQLProc_PZVPROFILE : public EQL_ProcedureTemplate<EQLProc_PZVPROFILE, 3, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVPROFILE)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PZVQFLUX_USER, 46, 2, 6, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVDPDZ_USER, 47, 3, 6, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVHLD_USER, 25, 1, 3, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVPROFILE, 3, 1, 2, EQL_ProcedureType_F, 2)
