#include "procedures/valves.h"

EQL_PROCEDURE_DEFINE(EQLProc_PUSRVAL, "ZQ55IF_spvalve", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1),
                     (2, 4, 4, 4, 4, 4, 2,  4),
                     (0, 1, 1, 0, 0, 0, 0,  0))
// The Reynolds number is no variable input.
EQL_PROCEDURE_DEFINE(EQLProc_PVISCCORR, "ZQ55IF_spvisccorr", "Kestrel", (0), (4, 4), ())

// Every input real and scalar; only the first four are variable inputs.
EQL_PROCEDURE_DEFINE(EQLProc_PDIENER_INTEGRATION, "ZQ55IF_pdienerint", "Kestrel",
                     (1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0),
                     (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PSIMPSON_INTEGRATION, "ZQ55IF_psimpint", "Kestrel",
                     (1, 1, 1, 1, 0, 0, 0),
                     (4, 4, 4, 4, 4, 4, 4,  4, 4, 4),
                     ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PUSRVAL, 7, 1, 2, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PVISCCORR, 1, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PDIENER_INTEGRATION, 11, 3, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PSIMPSON_INTEGRATION, 7, 3, 0, EQL_ProcedureType_F, 1)

