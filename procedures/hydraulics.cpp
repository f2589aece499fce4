#include "procedures/hydraulics.h"

// Every input variable; a string, integers, then reals.
EQL_PROCEDURE_DEFINE(EQLProc_PHYDRA, "ZQ55IF_sphydr", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PHYDRAP, "ZQ55IF_sphydrp", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (5, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                     ())
EQL_PROCEDURE_DEFINE(EQLProc_PEFFP, "ZQ55IF_speffp", "Kestrel", (1, 1, 1), (4, 4, 4, 4), ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PHYDRA, 15, 10, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PHYDRAP, 16, 10, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PEFFP, 3, 1, 0, EQL_ProcedureType_F, 1)

