#include "procedures/properties.h"

//                         binding              entry                  library    bIsVar        iTypes           nDims
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PENTH_MOLAR, "ZQ55IF_spenth_molar", "Kestrel", (),           (4, 4, 2, 4),    (0, 0, 0, 1))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCRIT_PRESS, "ZQ55IF_GPICRP",       "Kestrel", (1, 1),       (4, 2, 4),       (1, 0, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PCRIT_TEMP,  "ZQ55IF_GPICRT",       "Kestrel", (1, 1),       (4, 2, 4),       (1, 0, 0))
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PFKCALC,     "ZQ55IF_SPFKCAL",      "Kestrel", (1, 1, 1, 1), (4, 4, 4, 2, 4), (0, 0, 1, 0, 0))

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PENTH_MOLAR, 3, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PCRIT_PRESS, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PCRIT_TEMP, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PFKCALC, 4, 1, 1, EQL_ProcedureType_F, 1)

