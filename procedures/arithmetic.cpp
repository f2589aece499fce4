#include "procedures/arithmetic.h"

//                    binding             entry                 library    bIsVar     iTypes        nDims
EQL_PROCEDURE_DEFINE(EQLProc_PSQRT,      "ZQ55IF_spsqrt",     "Kestrel", (1),       (4, 4),       ())
EQL_PROCEDURE_DEFINE(EQLProc_PMULT2D,    "ZQ55IF_spmatr",     "Kestrel", (1, 1),    (4, 4, 4),    (2, 1, 1))
EQL_PROCEDURE_DEFINE(EQLProc_PPROD,      "ZQ55IF_spprod",     "Kestrel", (1, 1),    (4, 4, 4),    (1, 2, 1))
EQL_PROCEDURE_DEFINE(EQLProc_PPROD1,     "ZQ55IF_spprd1",     "Kestrel", (1, 1),    (4, 4, 4),    (1, 1, 0))
EQL_PROCEDURE_DEFINE(EQLProc_PDIVIDE,    "ZQ55IF_spdivi",     "Lathe",   (1, 1),    (4, 4, 4),    ())
EQL_PROCEDURE_DEFINE(EQLProc_PMIN,       "ZQ55IF_sppmin",     "Kestrel", (1, 1),    (4, 2, 4),    (1, 0, 0))
EQL_PROCEDURE_DEFINE(EQLProc_PLIMIT_ABS, "ZQ55IF_splim_abs",  "Kestrel", (1, 0, 0), (4, 4, 4, 4), ())
EQL_PROCEDURE_DEFINE(EQLProc_PRFAC,      "ZQ55IF_sprfac",     "Kestrel", (1, 1),    (4, 4, 4),    (1, 1, 0))

// The template instances of the bindings above.
KESTREL_BINDING_INSTANCE(EQLProc_PSQRT, 1, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PMULT2D, 2, 1, 4, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PPROD, 2, 1, 4, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PPROD1, 2, 1, 2, EQL_ProcedureType_F, 2)
KESTREL_BINDING_INSTANCE(EQLProc_PDIVIDE, 2, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PMIN, 2, 1, 1, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PLIMIT_ABS, 3, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_INSTANCE(EQLProc_PRFAC, 2, 1, 2, EQL_ProcedureType_F, 2)

