// ZOLBIN, shortcut distillation and conversion bindings.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// Ten inputs and four outputs; the third number, 6, is the sum of the array dimensions over all of
// them. The list form brackets each call on the caller's list.
class KESTREL_API EQLProc_PZOLBIN : public EQL_ProcedureTemplate<EQLProc_PZOLBIN, 10, 4, 6, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PZOLBIN)
};

// Declared without the list form although its arguments carry two dimensions. The counts must
// match the extern line below.
class KESTREL_API EQLProc_PDISTL_FACT : public EQL_ProcedureTemplate<EQLProc_PDISTL_FACT, 2, 1, 2, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDISTL_FACT)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Six inputs and two outputs share seven dimensions, again without the list form.
class KESTREL_API EQLProc_PDISTL_FEED : public EQL_ProcedureTemplate<EQLProc_PDISTL_FEED, 6, 2, 7, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDISTL_FEED)
};

// Five scalar inputs give one scalar output, with derivatives.
class KESTREL_API EQLProc_PDISTL_QUAL : public EQL_ProcedureTemplate<EQLProc_PDISTL_QUAL, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDISTL_QUAL)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Fourteen inputs and eleven outputs, all scalars.
class KESTREL_API EQLProc_PCONV : public EQL_ProcedureTemplate<EQLProc_PCONV, 14, 11, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PCONV)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PZOLBIN, 10, 4, 6, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PDISTL_FACT, 2, 1, 2, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PDISTL_FEED, 6, 2, 7, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PDISTL_QUAL, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PCONV, 14, 11, 0, EQL_ProcedureType_F, 2)
