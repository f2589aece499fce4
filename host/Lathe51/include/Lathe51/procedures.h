// Procedure bindings of the base model library: the solution mode of the run and the log-mean
// temperature difference of a heat exchange. Their routines are in the procedure library "Lathe".
#pragma once

#include "Lathe51/Lathe51.h"
#include "eqxexp/procedure_template.h"

// () -> the runtime's solution mode, as a number.
class LATHE51_API EQLProc_PSOLMODE : public EQL_ProcedureTemplate<EQLProc_PSOLMODE, 0, 1, 0, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PSOLMODE)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// (process inlet temperature, medium inlet temperature, process outlet temperature, medium outlet
// temperature, flow scheme) -> log-mean temperature difference, medium minus process.
class LATHE51_API EQLProc_PLMTD : public EQL_ProcedureTemplate<EQLProc_PLMTD, 5, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PLMTD)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};
