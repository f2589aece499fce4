// Square root, matrix and vector products, quotient, minimum, absolute limit and factor bindings.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// The numbers after the class are inputs, outputs and the sum of all argument dimensions; here one
// scalar gives one scalar, so the sum is 0.
class KESTREL_API EQLProc_PSQRT : public EQL_ProcedureTemplate<EQLProc_PSQRT, 1, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PSQRT)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// A matrix and a vector give a vector: dimensions 2 + 1 + 1 make the 4.
class KESTREL_API EQLProc_PMULT2D : public EQL_ProcedureTemplate<EQLProc_PMULT2D, 2, 1, 4, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PMULT2D)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Here the vector comes first and the matrix second, the reverse of PMULT2D, though the sum is
// again 4. Like the other bindings here that end in 2, it does not declare returned derivatives.
class KESTREL_API EQLProc_PPROD : public EQL_ProcedureTemplate<EQLProc_PPROD, 2, 1, 4, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPROD)
};

// Two vectors reduce to one scalar: 1 + 1 + 0 = 2.
class KESTREL_API EQLProc_PPROD1 : public EQL_ProcedureTemplate<EQLProc_PPROD1, 2, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PPROD1)
};

// Dividend / divisor: the liquid split of two liquid phases and molar enthalpy changes.
class KESTREL_API EQLProc_PDIVIDE : public EQL_ProcedureTemplate<EQLProc_PDIVIDE, 2, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDIVIDE)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// The vector is the only argument with a dimension, hence 1; the second input has another type
// code than the values.
class KESTREL_API EQLProc_PMIN : public EQL_ProcedureTemplate<EQLProc_PMIN, 2, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PMIN)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Three inputs, but only the first is marked as a variable in the definition.
class KESTREL_API EQLProc_PLIMIT_ABS : public EQL_ProcedureTemplate<EQLProc_PLIMIT_ABS, 3, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PLIMIT_ABS)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Same shape as PPROD1, two vectors to a scalar, but bound to another routine.
class KESTREL_API EQLProc_PRFAC : public EQL_ProcedureTemplate<EQLProc_PRFAC, 2, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PRFAC)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PSQRT, 1, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PMULT2D, 2, 1, 4, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PPROD, 2, 1, 4, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PPROD1, 2, 1, 2, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PDIVIDE, 2, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PMIN, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PLIMIT_ABS, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PRFAC, 2, 1, 2, EQL_ProcedureType_F, 2)
