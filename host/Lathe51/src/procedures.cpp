#include "Lathe51/procedures.h"

//                    binding           entry               library  bIsVar           iTypes              nDims
EQL_PROCEDURE_DEFINE(EQLProc_PSOLMODE, "ZQ55IF_spsolmode", "Lathe", (),              (4),                ())
EQL_PROCEDURE_DEFINE(EQLProc_PLMTD,    "ZQ55IF_splmtd",    "Lathe", (1, 1, 1, 1, 1), (4, 4, 4, 4, 5, 4), ())
