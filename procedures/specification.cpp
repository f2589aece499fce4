#include "procedures/specification.h"

//                    binding            entry               library    bIsVar           iTypes                nDims
EQL_PROCEDURE_DEFINE(EQLProc_PQSPEC,    "ZQ55IF_spqspc",   "Lathe",   (1, 1, 1, 1, 1), (4, 4, 4, 4, 4, 4),  ())
EQL_PROCEDURE_DEFINE(EQLProc_PMINRAMP,  "ZQ55IF_spminrmp", "Lathe",   (1, 1, 1),       (4, 4, 4, 4),        ())
EQL_PROCEDURE_DEFINE(EQLProc_PMINRAMPA, "ZQ55IF_spminarm", "Lathe",   (1, 1, 1, 1),    (4, 4, 4, 4, 4),     ())
EQL_PROCEDURE_DEFINE(EQLProc_PPSPEC,    "ZQ55IF_sppspc",   "Kestrel", (1, 1, 1, 1),    (4, 4, 4, 4, 4),     ())
EQL_PROCEDURE_DEFINE(EQLProc_PRAMP,     "ZQ55IF_spramp",   "Kestrel", (1, 0, 0, 0, 0), (4, 4, 4, 4, 4, 4),  ())
