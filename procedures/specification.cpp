#include "procedures/specification.h"

//                    binding            entry               library    bIsVar           iTypes                nDims
EQL_PROCEDURE_DEFINE(EQLProc_PQSPEC,    "ZQ55IF_spqspc",   "Lathe",   (1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4),  ())
EQL_PROCEDURE_DEFINE(EQLProc_PMINRAMP,  "ZQ55IF_spminrmp", "Lathe",   (1, 1, 1),       (4, 4, 4, 4),        ())
EQL_PROCEDURE_DEFINE(EQLProc_PMINRAMPA, "ZQ55IF_spminarm", "Lathe",   (1, 1, 1, 1),    (4, 4, 4, 4, 4),     ())
EQL_PROCEDURE_DEFINE(EQLProc_PPSPEC,    "ZQ55IF_sppspc",   "Kestrel", (1, 1, 1, 1),    (4, 4, 4, 4, 4),     ())
EQL_PROCEDURE_DEFINE(EQLProc_PRAMP,     "ZQ55IF_spramp",   "Kestrel", (1, 0, 0, 0, 0), (4, 4, 4, 4, 4, 4),  ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PQSPEC, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PMINRAMP, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PMINRAMPA, 4, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPSPEC, 4, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PRAMP, 5, 1, 0, EQL_ProcedureType_F, 1)

