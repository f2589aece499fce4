// Column stage hydraulics and one efficiency routine.
#pragma once

#include "eqxexp/procedure_template.h"
#include "frame/library.h"
#include "procedures/binding_instances.h"

// (block id, stage, section, option type, diameter, pressure, liquid and vapour flows, densities,
// molecular weights, viscosities, surface tension) -> (pressure difference, liquid volume, four
// flooding factors, four downcomer backups).
class KESTREL_API EQLProc_PHYDRA : public EQL_ProcedureTemplate<EQLProc_PHYDRA, 15, 10, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PHYDRA)
};

// As EQLProc_PHYDRA with the column number after the block id.
class KESTREL_API EQLProc_PHYDRAP : public EQL_ProcedureTemplate<EQLProc_PHYDRAP, 16, 10, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PHYDRAP)
};

class KESTREL_API EQLProc_PEFFP : public EQL_ProcedureTemplate<EQLProc_PEFFP, 3, 1, 0, EQL_ProcedureType_F, 1> {
    EQL_PROCEDURE_DECLARE(EQLProc_PEFFP)
    EQL_PROCEDURE_RETURNS_DERIVATIVES
};

// Compiled once, in the family's source.
KESTREL_BINDING_EXTERN(EQLProc_PHYDRA, 15, 10, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PHYDRAP, 16, 10, 0, EQL_ProcedureType_F, 1)
KESTREL_BINDING_EXTERN(EQLProc_PEFFP, 3, 1, 0, EQL_ProcedureType_F, 1)
