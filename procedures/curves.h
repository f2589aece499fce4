// Pump and compressor performance curves. The routines return the derivatives of their outputs with
// respect to every input value, and the pre-call calls the routine.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (curve format, number of curves, maximum points per curve, points of each curve, extrapolate
// beyond surge and stonewall, shaft speed, shaft speed of each curve, tabulated quantity (curves by
// points), tabulated flow (curves by points), polynomial coefficients (curves by coefficients), surge
// and stonewall value of each polynomial curve, flow, interpolation method) -> (the curve quantity,
// percentage above surge, percentage below stonewall).
class KESTREL_API EQLProc_PPCURVE : public EQL_ProcedureTemplate<EQLProc_PPCURVE, 14, 3, 10, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPCURVE)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
    EQL_PROCEDURE_PRECALL
};

// The compressor's call without the surge-and-stonewall option, the surge and stonewall vectors and
// their two outputs; the coefficient matrix has four columns.
class KESTREL_API EQLProc_PPUMPCURVE : public EQL_ProcedureTemplate<EQLProc_PPUMPCURVE, 11, 1, 8, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPUMPCURVE)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
    EQL_PROCEDURE_PRECALL
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PPCURVE, 14, 3, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPUMPCURVE, 11, 1, 8, EQL_ProcedureType_F, 1)
