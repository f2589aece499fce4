// Control-valve characteristic from a user table, and the relief device's viscosity correction and
// flow integrations along the expansion path.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (number of table points, table of openings, table of values, current opening, lower limit, upper
// limit, calculation option) -> the tabulated quantity at the current opening.
class KESTREL_API EQLProc_PUSRVAL : public EQL_ProcedureTemplate<EQLProc_PUSRVAL, 7, 1, 2, EQL_ProcedureType_F, 2> {
    EQL_PROCEDURE_DECLARE(EQLProc_PUSRVAL)
};

// (Reynolds number) -> viscosity correction factor. The Reynolds number is never written back.
class KESTREL_API EQLProc_PVISCCORR : public EQL_ProcedureTemplate<EQLProc_PVISCCORR, 1, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PVISCCORR)
};

// (inlet pressure, saturation pressure, end pressure, specific volume, fit alpha and beta, area,
// coefficient, viscosity coefficient, critical-flow request 1 or 0, integration points) -> (mass
// flux, throat pressure, area ratio). Only the first four inputs may be written back.
class KESTREL_API EQLProc_PDIENER_INTEGRATION
    : public EQL_ProcedureTemplate<EQLProc_PDIENER_INTEGRATION, 11, 3, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PDIENER_INTEGRATION)
};

// (inlet pressure, first fit pressure, outlet pressure, specific volume, fit alpha and beta,
// integration points) -> (mass flux, vena contracta pressure, critical-flow flag 1 or 0). Only the
// first four inputs may be written back.
class KESTREL_API EQLProc_PSIMPSON_INTEGRATION
    : public EQL_ProcedureTemplate<EQLProc_PSIMPSON_INTEGRATION, 7, 3, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PSIMPSON_INTEGRATION)
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PUSRVAL, 7, 1, 2, EQL_ProcedureType_F, 2)
KESTREL_BINDING_EXTERN(EQLProc_PVISCCORR, 1, 1, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PDIENER_INTEGRATION, 11, 3, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PSIMPSON_INTEGRATION, 7, 3, 0, EQL_ProcedureType_F, 1)
