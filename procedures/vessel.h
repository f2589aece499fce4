// Vessel geometry: liquid volume below a level, total volume, wetted wall area.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (level, height or length, diameter, orientation, head type) -> volume below the level.
class KESTREL_API EQLProc_PLEVVES : public EQL_ProcedureTemplate<EQLProc_PLEVVES, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PLEVVES)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (height or length, diameter, head type) -> total volume; calls are bracketed on the caller's list.
class KESTREL_API EQLProc_PVTVOL : public EQL_ProcedureTemplate<EQLProc_PVTVOL, 3, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PVTVOL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (level, height, diameter, orientation, head type) -> wall area wetted up to the level.
class KESTREL_API EQLProc_PWETAREAVES : public EQL_ProcedureTemplate<EQLProc_PWETAREAVES, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PWETAREAVES)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PLEVVES, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PVTVOL, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PWETAREAVES, 5, 1, 0, EQL_ProcedureType_F, 1)
