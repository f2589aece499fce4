// Draw actually taken from a holdup and the holdup's overflow.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (requested draw, measure, F_MAX, lower end, upper end, lower limit, upper limit, 1 volume / 0 pressure)
// -> (draw taken, overflow flow).
class KESTREL_API EQLProc_PCHAIRX : public EQL_ProcedureTemplate<EQLProc_PCHAIRX, 8, 2, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PCHAIRX)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
    // The routine is called on every request.
    static bool AlwaysCall() { return true; }
};

// (requested draw, own liquid volume, other liquid volume, F_MAX, total volume, own lower limit,
// upper limit) -> (draw taken, overflow flow).
class KESTREL_API EQLProc_PL12CHAIRX : public EQL_ProcedureTemplate<EQLProc_PL12CHAIRX, 7, 2, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PL12CHAIRX)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
    // The routine is called on every request.
    static bool AlwaysCall() { return true; }
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PCHAIRX, 8, 2, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PL12CHAIRX, 7, 2, 0, EQL_ProcedureType_F, 1)
