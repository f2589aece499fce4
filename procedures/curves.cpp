/*
 * Binds the two performance-curve procedures to their library routines and compiles their template
 * members once for the whole program.
 */
#include "procedures/curves.h"

// The wider gap separates inputs from outputs: 14 + 3 types, and dimensions that add up to the 10
// in the instance.
EQL_PROCEDURE_DEFINE(EQLProc_PPCURVE, "ZQ55IF_sppcurve", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5,  4, 4, 4),
                     (0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0,  0, 0, 0))
EQL_PROCEDURE_DEFINE(EQLProc_PPUMPCURVE, "ZQ55IF_sppumpcurve", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 5,  4),
                     (0, 0, 0, 1, 0, 1, 2, 2, 2, 0, 0,  0))

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PPCURVE, 14, 3, 10, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPUMPCURVE, 11, 1, 8, EQL_ProcedureType_F, 1)

