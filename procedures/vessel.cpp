#include "procedures/vessel.h"

//                         binding              entry              library  bIsVar           iTypes              nDims
EQL_PROCEDURE_DEFINE(     EQLProc_PLEVVES,     "ZQ55IF_splevv",  "Lathe", (1, 1, 1, 1, 1), (4, 4, 4, 5, 5, 4), ())
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PVTVOL,      "ZQ55IF_spvtvol", "Lathe", (1, 1, 1),       (4, 4, 5, 4),       ())
EQL_PROCEDURE_DEFINE(     EQLProc_PWETAREAVES, "ZQ55IF_spwav",   "Lathe", (1, 1, 1, 1, 1), (4, 4, 4, 5, 5, 4), ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PLEVVES, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PVTVOL, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PWETAREAVES, 5, 1, 0, EQL_ProcedureType_F, 1)

