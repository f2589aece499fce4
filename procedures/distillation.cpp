/*
 * Binds five distillation and conversion procedures to their library routines and compiles their
 * template members here. Each definition lists variable flags for the inputs, then types and
 * dimensions for inputs followed by outputs, and the instance lines repeat the resulting counts.
 */
#include "procedures/distillation.h"

// The counts must match the instance: 10 inputs with one dimension in total and 4 outputs with 1 +
// 2 + 1 + 1 give 10, 4, 6.
EQL_PROCEDURE_DEFINE_LIST(EQLProc_PZOLBIN, "ZQ55IF_zolbin", "Kestrel",
                          (1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                          (5, 2, 4, 4, 4, 4, 4, 4, 4, 5,  4, 4, 4, 4),
                          (0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  1, 2, 1, 1))
EQL_PROCEDURE_DEFINE(EQLProc_PDISTL_FACT, "ZQ55IF_sprecv", "Kestrel", (1, 0), (4, 2, 4), (1, 0, 1))
EQL_PROCEDURE_DEFINE(EQLProc_PDISTL_FEED, "ZQ55IF_spdisf", "Kestrel",
                     (1, 1, 1, 1, 1, 1),
                     (4, 4, 4, 4, 4, 4,  4, 4),
                     (1, 1, 0, 1, 1, 1,  1, 1))
EQL_PROCEDURE_DEFINE(EQLProc_PDISTL_QUAL, "ZQ55IF_spqual", "Kestrel", (1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PCONV, "ZQ55IF_SPPCONV", "Kestrel",
                     (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
                     (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                     ())

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PZOLBIN, 10, 4, 6, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PDISTL_FACT, 2, 1, 2, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PDISTL_FEED, 6, 2, 7, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PDISTL_QUAL, 5, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PCONV, 14, 11, 0, EQL_ProcedureType_F, 2)

