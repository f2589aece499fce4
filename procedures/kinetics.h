// User reaction kinetics: the routines that give one reaction rate per component of the caller's
// list, for stirred tanks, column stages and plug-flow reactors. Every call is bracketed on that list.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// ---- stirred tank ----
//
// (block name, reaction id, [valid-phases code, PROPCALC,] volume, reacting volume fraction, T, P,
// overall composition, [further phase compositions,] then the kinetics tail shared with the
// plug-flow routines: molar flow, stoichiometric coefficients (components by reactions), block
// integer and real values, three work-space sizes, reaction integer and real values, two work-space
// sizes, reactor phase type, BETA, VF, LF, VV, VL, unit code) -> component reaction rates.

// No phase code: the tank flashes on its own.
class KESTREL_API EQLProc_PRKUSR : public EQL_ProcedureTemplate<EQLProc_PRKUSR, 25, 1, 8, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PRKUSR)
};

// One phase: the valid-phases code and PROPCALC, no phase composition.
class KESTREL_API EQLProc_PRKUSR1 : public EQL_ProcedureTemplate<EQLProc_PRKUSR1, 27, 1, 8, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PRKUSR1)
};

// Two phases: two phase compositions after the overall one.
class KESTREL_API EQLProc_PRKUSR2 : public EQL_ProcedureTemplate<EQLProc_PRKUSR2, 29, 1, 10, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PRKUSR2)
};

// Three phases: vapour, first liquid and second liquid compositions.
class KESTREL_API EQLProc_PRKUSR3 : public EQL_ProcedureTemplate<EQLProc_PRKUSR3, 30, 1, 11, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PRKUSR3)
};

// ---- column stage ----

// (stage number, block name, reaction id, V, T, P, overall composition, molar flow, coefficients,
// block integer and real values, three work-space sizes, reaction integer and real values, two
// work-space sizes, reactor phase type, BETA, VF, LF, liquid and vapour holdup bases, liquid and
// vapour holdups, liquid and vapour residence times) -> component reaction rates.
class KESTREL_API EQLProc_PQEVKUSER : public EQL_ProcedureTemplate<EQLProc_PQEVKUSER, 28, 1, 8, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PQEVKUSER)
};

// Two-phase stage: (reaction id, stage number, T, P, VF, total flow, liquid and vapour compositions,
// then the stage tail: coefficients, liquid holdup basis, reactive liquid holdup, liquid residence
// time, the same three for the vapour, integer, real, block integer and block real workspaces,
// integer and real work sizes) -> component reaction rates.
class KESTREL_API EQLProc_PQVKUSR : public EQL_ProcedureTemplate<EQLProc_PQVKUSR, 21, 1, 9, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PQVKUSR)
};

// Three-phase stage: (reaction id, stage number, T, P, VF, liquid-1 and liquid-2 fractions, total
// flow, liquid-1, liquid-2 and vapour compositions, then the stage tail) -> component reaction rates.
class KESTREL_API EQLProc_PQVKUS3 : public EQL_ProcedureTemplate<EQLProc_PQVKUS3, 24, 1, 10, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PQVKUS3)
};

// ---- plug-flow reactor ----
//
// (block name, reaction id, [valid-phases code, PROPCALC,] cooling-type code, tube count, reactor
// length, element length, actual distance, diameter, T, P, overall composition, [further phase
// compositions,] then the kinetics tail) -> component reaction rates (per unit length when the
// caller is the plug-flow reaction model).

class KESTREL_API EQLProc_PZVUSR : public EQL_ProcedureTemplate<EQLProc_PZVUSR, 29, 1, 8, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVUSR)
};

class KESTREL_API EQLProc_PZVUSR1 : public EQL_ProcedureTemplate<EQLProc_PZVUSR1, 31, 1, 8, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVUSR1)
};

class KESTREL_API EQLProc_PZVUSR2 : public EQL_ProcedureTemplate<EQLProc_PZVUSR2, 33, 1, 10, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVUSR2)
};

class KESTREL_API EQLProc_PZVUSR3 : public EQL_ProcedureTemplate<EQLProc_PZVUSR3, 34, 1, 11, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZVUSR3)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PRKUSR, 25, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PRKUSR1, 27, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PRKUSR2, 29, 1, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PRKUSR3, 30, 1, 11, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PQEVKUSER, 28, 1, 8, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PQVKUSR, 21, 1, 9, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PQVKUS3, 24, 1, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PZVUSR, 29, 1, 8, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVUSR1, 31, 1, 8, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVUSR2, 33, 1, 10, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PZVUSR3, 34, 1, 11, EQL_ProcedureType_F, 2)
