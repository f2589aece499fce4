// Duty specification limited on temperature, ramps near a minimum, duty cut back on liquid volume.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (specified duty, temperature, T_MIN, T_MAX, DELTA_T) -> actual duty.
class KESTREL_API EQLProc_PQSPEC : public EQL_ProcedureTemplate<EQLProc_PQSPEC, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PQSPEC)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
    // The routine is called on every request.
    static bool AlwaysCall() { return true; }
};

// (value, variable, its minimum) -> ramped value.
class KESTREL_API EQLProc_PMINRAMP : public EQL_ProcedureTemplate<EQLProc_PMINRAMP, 3, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PMINRAMP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (temperature-limited duty, liquid volume, DEL_VL, total volume) -> actual duty.
class KESTREL_API EQLProc_PMINRAMPA : public EQL_ProcedureTemplate<EQLProc_PMINRAMPA, 4, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PMINRAMPA)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

class KESTREL_API EQLProc_PPSPEC : public EQL_ProcedureTemplate<EQLProc_PPSPEC, 4, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPSPEC)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

class KESTREL_API EQLProc_PRAMP : public EQL_ProcedureTemplate<EQLProc_PRAMP, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PRAMP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PQSPEC, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PMINRAMP, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PMINRAMPA, 4, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPSPEC, 4, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PRAMP, 5, 1, 0, EQL_ProcedureType_F, 1)
