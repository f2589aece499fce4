// Component property bindings: each carries the component list of its caller.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (temperature, pressure, phase 0 liquid / 1 vapour) -> molar enthalpy of every component of the list.
class KESTREL_API EQLProc_PENTH_MOLAR : public EQL_ProcedureTemplate<EQLProc_PENTH_MOLAR, 3, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PENTH_MOLAR)
};

class KESTREL_API EQLProc_PCRIT_PRESS : public EQL_ProcedureTemplate<EQLProc_PCRIT_PRESS, 2, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCRIT_PRESS)
};

class KESTREL_API EQLProc_PCRIT_TEMP : public EQL_ProcedureTemplate<EQLProc_PCRIT_TEMP, 2, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PCRIT_TEMP)
};

class KESTREL_API EQLProc_PFKCALC : public EQL_ProcedureTemplate<EQLProc_PFKCALC, 4, 1, 1, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE_LIST(EQLProc_PFKCALC)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PENTH_MOLAR, 3, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PCRIT_PRESS, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PCRIT_TEMP, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PFKCALC, 4, 1, 1, EQL_ProcedureType_F, 1)
