#include "procedures/holdup.h"

//                    binding             entry             library  bIsVar                    iTypes                          nDims
EQL_PROCEDURE_DEFINE(EQLProc_PCHAIRX,    "ZQ55IF_spchrx", "Lathe", (0, 1, 1, 1, 0, 1, 1, 0), (4, 4, 4, 4, 4, 4, 4, 2, 4, 4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PL12CHAIRX, "ZQ55IF_spl12x", "Lathe", (0, 1, 1, 1, 1, 1, 1),    (4, 4, 4, 4, 4, 4, 4, 4, 4),    ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PCHAIRX, 8, 2, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PL12CHAIRX, 7, 2, 0, EQL_ProcedureType_F, 1)

