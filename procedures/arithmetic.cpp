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
